#pragma once
// The program-wide values of the results program's variant dialogs (the
// focus rule, the range ticking of check lists, the offered new group) and
// the links to the windows that open them. It is a member group of the
// results program's state (`Wyniki`).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace qd6::wyniki {

struct OtoczenieDialogow {
  // The CLOSE flag "HotKey" read at the program's start: dialogs put the
  // focus on their "OK" button when they open.
  bool FokusNaOK = false;
  // The height of the main window's drawing panel; lists of dialogs grow up
  // to it less 100 pixels.
  int WysokoscSzkicu = 600;
  // Shift is held in a check list: a click ticks the range up to the
  // nearest ticked item.
  bool ZaznaczanieZakresu = false;
  // Set by "Nowa grupa" of the exclusion table for the rest of the run: the
  // table then always offers one empty column.
  bool NowaGrupaOferowana = false;
  // Raised by the added-variant dialog while it opens the list of
  // attributes to pick its components: the list then offers the base
  // variants alone and OK leaves the checked ones in WariantyEdytowane.
  bool WyborSkladnikowWariantu = false;
  // "Przejdź do reakcji" of the added-variant dialog closed with OK: its
  // opener shows the new variant's reactions with the column weights.
  bool PrzejdzDoReakcji = false;
  // Set by an RC design-data dialog while its "Nowy" opens the
  // added-variant dialog: that one opens 50 pixels right of and below the
  // design-data dialog (at X, Y) and leaves the shared place of dialogs as
  // it was; `Calkowite` names the new variant "Całkowite" (the total-load
  // list of a bar place's EN design data).
  struct TWariantZDanychZelbetu {
    bool Ustawione = false;
    int X = 0, Y = 0;
    bool Calkowite = false;
  } WariantZDanychZelbetu;
  // Set for the rest of the run once "Nowy" of the permanent gravity-load
  // list of the EN plate design data has been chosen: the added-variant
  // dialog then proposes the name "Grawitacyjne" and offers no design or
  // own multipliers.
  bool TrybGrawitacyjny = false;
  // The component of the last list of the envelope's values at a place
  // (bar forces: the force shown, 1 N .. 6 Mz), 0 before any: only then
  // does an added variant of an automatic EN envelope's extreme carry the
  // suffix of its formula, 6.10a or 6.10b, in its name.
  std::uint8_t SkladowaListy = 0;
  // The program's list of chosen numbers, handed to the list window.
  std::vector<std::int32_t> WybraneNumery;
  // The list of attributes, when it is open: refills its list, hides its
  // button "Edytuj".
  std::function<void()> OdswiezListeAtrybutow;
  std::function<void()> UkryjEdytujListyAtrybutow;
  // The list window in its mode for the variants of an exclusion group
  // (WybraneNumery), shown modally with the caption; its modal result.
  std::function<int(const std::string& naglowek)> PokazListeWariantowGrupy;
};

}  // namespace qd6::wyniki
