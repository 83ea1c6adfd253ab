// The verdict of the punching dialog when the check is by EN 1992-1-1 6.4
// (see dialog_przebicia.h): the quantities with their clauses in the list,
// the verdict labels, and the stirrup group where reinforcement is needed.
#include <array>
#include <string>

#include "komunikaty/komunikat.h"
#include "results/design/zelbet/przebicie_raport.h"
#include "results/okno/przebicie/dialog_przebicia.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

void TFormPrzebicie::PokazWynikEN() {
  const zelbet::WynikPrzebiciaEN& e = p_.WynikEN;
  ListBoxEN.Items().Clear();
  for (const std::string& l : zelbet::WierszeDialoguEN(p_, w_.Liczby)) ListBoxEN.Items().Add(l);
  std::array<std::string, 3> teksty{};
  ui::Color kolor = ui::clGreen;
  if (!e.Policzone) {
    teksty = {"Niepoprawne", "dane", ""};
    kolor = ui::clRed;
  } else if (e.Klasa == zelbet::KlasaPrzebicia::ZmianaParametrow) {
    teksty = {"Potrzebna", "zmiana", "parametrów"};
    kolor = ui::clRed;
  } else if (e.Klasa == zelbet::KlasaPrzebicia::StrefaOk) {
    teksty = {"Strefa OK", "", ""};
  }
  ui::Label* l[3] = {&LabelWynik1, &LabelWynik2, &LabelWynik3};
  for (int i = 0; i < 3; ++i) {
    l[i]->SetCaption(teksty[static_cast<std::size_t>(i)]);
    l[i]->GetFont().Color = kolor;
  }
  // Where reinforcement is needed the stirrups are chosen and computed
  // before "Lista" and "Wybór", as by the Polish code.
  const bool strzemiona = e.Policzone && e.Klasa == zelbet::KlasaPrzebicia::Strzemiona;
  StrzemionaOczekuja = strzemiona;
  GroupBoxStrz.SetVisible(strzemiona);
  ButtonStrzemiona.SetEnabled(strzemiona);
  ButtonLista.SetEnabled(!strzemiona);
  ButtonWybor.SetEnabled(!strzemiona);
  // Bad input is said once, with its field; nothing is designed.
  if (!e.Policzone && !e.BledneDane.empty() && e.BledneDane != OstatnieBledneDane_)
    Komunikat(w_, "UWAGA", "Niepoprawne dane", e.BledneDane);
  OstatnieBledneDane_ = e.Policzone ? std::string() : e.BledneDane;
  if (OdswiezRysunek && Visible()) OdswiezRysunek();
}

void TFormPrzebicie::PoliczStrzemionaEN() {
  zelbet::PrzeliczKontur(p_);
  ListBoxEN.Items().Clear();
  for (const std::string& l : zelbet::WierszeDialoguEN(p_, w_.Liczby)) ListBoxEN.Items().Add(l);
}

}  // namespace qd6::wyniki
