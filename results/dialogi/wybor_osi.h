#pragma once
// The check-list dialog of the fragments by construction axes and levels
// (the records of .OSP) and by element groups (the names of .GRP). Unlike
// the other fragment dialogs it forms the fragment itself on "OK": it sets
// the node, bar and plane-element flags and leaves the showing to its
// opener. In the group mode a group can be renamed (TFormOpis), which
// rewrites .GRP.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"
#include "results/fragmenty.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/pola.h"

namespace qd6::wyniki {

struct Wyniki;

// The name dialog of a group ("Opis grupy").
class TFormOpis : public ui::Form {
 public:
  ui::Edit EditOpis{this, "EditOpis"};
  ui::Button ButtonOk{this, "ButtonOk"};
  TFormOpis();
};

class TFormWyborOsi : public ui::Form {
 public:
  ui::CheckListBox CheckListBox{this, "CheckListBox"};
  ui::UpDown UpDown{this, "UpDown"};
  ui::SpeedButton SpeedButtonNazwa{this, "SpeedButtonNazwa"};
  ui::SpeedButton SpeedButtonHelpWybor{this, "SpeedButtonHelpWybor"};
  ui::SpeedButton SpeedButtonZamiana{this, "SpeedButtonZamiana"};
  ui::SpeedButton SpeedButtonOsZ{this, "SpeedButtonOsZ"};
  ui::RadioButton RadioButtonZostaw{this, "RadioButtonZostaw"};
  ui::RadioButton RadioButtonUsun{this, "RadioButtonUsun"};
  ui::Bevel Bevel1{this, "Bevel1"};
  ui::Panel Panel1{this, "Panel1"};
  ui::SpeedButton SpeedButtonAnuluj{&Panel1, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{&Panel1, "SpeedButtonHelp"};
  ui::Button ButtonOK{&Panel1, "ButtonOK"};

  // `rodzaj`: OsieIPoziomy or Grupy; `pamiec`: the ticks of the last "OK"
  // of this mode (one byte per item), restored now and stored on "OK";
  // `zostaw`: the main window's keep/remove switch, followed by the radio
  // buttons.
  TFormWyborOsi(Wyniki& w, RodzajFragmentu rodzaj, std::vector<std::uint8_t>& pamiec, bool zostaw);

  // While ticking: the nodes of the ticked planes (axes) or the numbers of
  // the ticked groups, for the preview on the picture.
  std::function<void(const std::vector<std::uint8_t>& wezly, const std::vector<std::int32_t>& grupy)> Podglad;
  // "Oś Z": the main window's vertical Z axis.
  std::function<void()> OsZ;

  void CheckListBoxClick();
  void ButtonOKClick();
  void SpeedButtonNazwaClick();

  // After "OK": the ticked group numbers (groups) and the keep choice.
  std::vector<std::int32_t> WybraneGrupy() const { return grupy_; }
  bool Zostaw() const { return zostaw_; }

  // Set by the opener while the groups choose the elements of a new RC
  // design place: no renaming; "OK" lists the plane elements (1-based) of
  // the ticked groups and, with one group ticked, takes its name as the
  // description of the place; "Anuluj" ends the assignment.
  bool PrzypisanieZbrojenia = false;
  const std::vector<std::int32_t>& ElementyPrzypisania() const { return elementy_; }
  const std::string& OpisGrupy() const { return opisGrupy_; }

 private:
  // The nodes on the ticked planes, one byte per node; "Trzy węzły w jednej
  // linii" for each ticked record that spans no plane.
  std::vector<std::uint8_t> WezlyWybranych() const;
  std::vector<std::int32_t> NumeryWybranych() const;
  void Uloz();
  void Strzalka(bool wDol);
  Wyniki& w_;
  RodzajFragmentu rodzaj_;
  std::vector<std::uint8_t>& pamiec_;
  bool zostaw_;
  std::string haslo_;
  std::vector<TOsKonstrukcyjna> osie_;
  std::vector<std::int32_t> grupy_;
  std::vector<std::int32_t> elementy_;
  std::string opisGrupy_;
  std::vector<char> zaznaczenia_;
};

}  // namespace qd6::wyniki
