#pragma once
// The state of the thickness and section commands kept in the editor's
// state object: the current thickness record and its orthotropic companion,
// the number being assigned, the current section record and the flags of
// the section hand-off.
#include <array>
#include <cstdint>
#include <vector>

#include "common/rekordy_modelu.h"

namespace qd6::edytor {

// The values of a variable thickness, kept between uses of the command:
// the thickness at the start and at the end, the number of equally spaced
// levels (0 one level per distinct value) and the way of picking (1 along
// a segment, 2 along an arc, 3 from a reference line).
struct ParametryGruboscZmiennej {
  double P = 0, K = 0;
  std::uint8_t N = 10;
  std::uint8_t Sposob = 1;
};

// The taper of the section whose outline was read last: the depth's change
// in mm per m (0 for a constant section) and whether the width grows with
// it (the description's codes 4, 2 and 0 or 2).
struct ZbieznoscZarysu {
  double Zbieznosc = 0;
  bool Szerokosc = false;
};

struct StanPrzekrojow {
  // Thicknesses: the record the commands fill before a dialog and read back
  // after it, the orthotropic second record, the number being assigned,
  // edited or shown (0 none) and the thickness most elements use.
  TGrubosc AktualnaGrubosc{};
  TGruboscZebrowana AktualnaGruboscZebrowana{};
  std::int32_t NumerGrubosci = 0;
  double NajczestszaGrubosc = 0;
  ParametryGruboscZmiennej GruboscZmienna;
  // Sections: a copy of the current section (every record written is also
  // copied here) and, for dialogs of other commands, a section that is only
  // stored and not assigned.
  TPrzekroj BiezacyPrzekroj{};
  bool PrzekrojDlaGeneratora = false;
  // Whether the orientation of assigned sections is asked and the direction
  // code chosen last (0 keeps the bars' axes).
  bool PytajOKierunek = true;
  std::uint8_t KodKierunku = 0;
  // Typed last in the orientation dialog: the construction length of a
  // timber section and the longest part a variable section's bars are
  // divided into (0 no division), m.
  double DlugoscKonstrukcyjna = 0;
  double MaksymalnaDlugosc = 0;
  // Which sections of bars with two are meant: 1 the first, 2 the second,
  // 0 both; and the angle of the last turn of local axes (radians).
  int WyborPrzekrojowPodwojnych = 0;
  double KatObrotu = 0;
  // The items the brief read-out labels a picked bar with: the section
  // number, the section name, the bar's material.
  std::array<bool, 3> OpcjeOdczytuPrzekroju{true, true, false};
  // Showing sections: the cross-section magnification, all sections shown
  // together, in colours, and the bar axes drawn with them.
  int SkalaPrzekroju = 1;
  bool PrzekrojeRazem = false;
  bool PrzekrojeKolorami = false;
  // A section is being given to picked bars (from the start of the pick to
  // "Zakończ").
  bool ZadawaniePrzekroju = false;
  bool UkladyWspPretow = false;
  // Half the growth (mm) of the variable section read out at a picked bar:
  // while it is not 0 the section's outline is read grown by it, as the
  // section stands at that bar (0: the outline as described).
  double WzrostZarysu = 0;
  // The bars of the section being shown (PretyPrzekroju).
  std::vector<std::int32_t> PretyPrzekroju;
  // The sketch's section displays: the thickness read-outs, the thickness
  // group under review (0: none) and whether the groups are walked one by
  // one, the timber members, their length read-outs and the section
  // read-outs.
  bool OdczytyGrubosci = false;
  std::int32_t PokazanaGrupa = 0;
  bool PokazPoKolei = false;
  // The parameters dialog steps through the chosen sections.
  bool KrokowaniePrzekrojow = false;
  bool CzlonyDrewna = false;
  bool OdczytyDlugosciDrewna = false;
  bool OdczytyPrzekrojow = true;
  // The section list window is open (its numbers are drawn on the bars),
  // and the last state of "M" of the section dialog: all values (down) or
  // the outline alone.
  bool ListaOtwarta = false;
  bool PelnyZakresPrzekroju = true;
  // The outlines on the bars: whether the last bar drawn with its section
  // outline turns it, and the taper of the outline read last.
  bool OstatniObrocony = false;
  ZbieznoscZarysu Zbieznosc;
};

}  // namespace qd6::edytor
