#pragma once
// The steps that both variant attribute dialogs (Polish-code multipliers and
// EN 1990 factors) take alike: the list of edited variants, the attribute
// choice, the exclusion group and dependency steps, the keys of the factor
// fields and of "OK", and the group fields of the record being saved.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "common/rekordy_obciazen.h"
#include "results/atrybuty.h"
#include "results/zestaw_okien/klawisze_dialogow.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {

struct Wyniki;

// The controls of an attribute dialog that the shared steps use.
struct KontrolkiAtrybutu {
  ui::Form& Okno;
  ui::Label& LabelOpis;
  ui::Edit& EditOpis;
  // "Wyłączony", "Stały", "Zmienny", "Warunkowy", "Zależny od".
  std::array<ui::RadioButton*, 5> Wybory;
  ui::GroupBox& GroupBoxMnozniki;
  ui::Label& LabelGrupa;
  ui::ComboBox& ComboBoxGrupa;
  ui::Button& ButtonTabela;
  ui::Label& LabelZalezny;
  ui::Button& ButtonOK;
};

// The shared controls of a dialog `f` whose members bear the names above.
template <class Okno>
KontrolkiAtrybutu KontrolkiOkna(Okno& f) {
  return {f,
          f.LabelOpis,
          f.EditOpis,
          {&f.RadioButtonWylaczony, &f.RadioButtonStaly, &f.RadioButtonZmienny, &f.RadioButtonWarunkowy,
           &f.RadioButtonZalezny},
          f.GroupBoxMnozniki,
          f.LabelGrupa,
          f.ComboBoxGrupa,
          f.ButtonTabela,
          f.LabelZalezny,
          f.ButtonOK};
}

// The record of variant v (1-based) in SchematyWariantow, nullptr outside.
const TSchematObciazen* SchematWariantu(const Wyniki& w, std::int32_t v);
// The variant whose dependency list is edited: the only edited one, else the
// current one.
std::int32_t EdytowanyWariant(const Wyniki& w);

// Captions of the five attribute choices.
void UstawWyboryAtrybutu(KontrolkiAtrybutu& k);
// The attribute chosen (0..4) among the five choices in order, -1 none.
int WybranyAtrybut(const std::array<const ui::RadioButton*, 5>& wybory);
template <class Okno>
int WybranyAtrybutOkna(const Okno& f) {
  return WybranyAtrybut({&f.RadioButtonWylaczony, &f.RadioButtonStaly, &f.RadioButtonZmienny,
                         &f.RadioButtonWarunkowy, &f.RadioButtonZalezny});
}

// The first steps of showing the dialog: the edited variants (the current
// one when none; "Warunkowy" hidden unless it is conditional), the choices
// enabled, the records read afresh. True when the dynamic multiplier is to
// be shown.
bool PrzygotujWarianty(Wyniki& w, KontrolkiAtrybutu& k);
// The description of the only edited variant, or the count of several.
// True for several.
bool PokazOpisWariantow(const Wyniki& w, KontrolkiAtrybutu& k);
// The choice of the first edited variant's attribute ("Zależny od" only for
// one variant).
void ZaznaczAtrybut(const Wyniki& w, KontrolkiAtrybutu& k);
// The focus when the dialog opens.
void UstawFokusOtwarcia(Wyniki& w, KontrolkiAtrybutu& k);

// Hides the dependency and the exclusion group fields and empties the list.
void UkryjZaleznyIGrupe(Wyniki& w, KontrolkiAtrybutu& k);
// "Warunkowy": the dependency list emptied and its label hidden; the label
// of the only variant's groups, or the choice of a
// group for several (the label `podpisListy` when groups exist). The label
// is left shown.
void PokazGrupeWykluczen(Wyniki& w, KontrolkiAtrybutu& k, const char* podpisListy);
// "Zależny od": the dependency dialog for the edited variant's list; an
// empty list falls back to "Zmienny".
void WybierzZaleznosci(Wyniki& w, KontrolkiAtrybutu& k);
// The exclusion table, with the list of attributes refreshed after "OK".
void OtworzTabeleWykluczen(Wyniki& w);

// A key of a factor field: Enter moves to "OK" (false), others are filtered
// and "Zakończ klawiszem Enter" shows (true).
bool KlawiszPolaMnoznika(ui::KeyChar& klawisz, ui::Label& enter, ui::Button& ok);

// The group chosen in the list and whether groups are in use.
void UzupelnijGrupy(const Wyniki& w, EdycjaAtrybutu& e, const ui::ComboBox& grupa);

}  // namespace qd6::wyniki
