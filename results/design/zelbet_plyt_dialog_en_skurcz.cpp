// The minimum reinforcement of the EN plate data dialog from shrinkage
// and temperature: the directions, the crack width it is sized for and the
// variant of the permanent gravity loads whose in-plane stresses it takes.
#include <algorithm>
#include <vector>

#include "common/komunikat_sufler.h"
#include "common/rekordy_obciazen.h"
#include "results/design/zelbet_plyt_dialog_en.h"
#include "results/dialogi/stan_uzytkowalnosci.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

void TFormDaneZelbEN::ZbudujSkurcz() {
  GroupBoxSkurcz.SetCaption(" Min.zbrojenie od wpływu  ");
  GroupBoxSkurcz.SetBounds(376, 500, 276, 62);
  Label27.SetCaption("skurczu i/lub temperatury");
  Label27.SetBounds(8, 14, 160, 13);
  CheckBoxSkurczX.SetCaption("dla kierunku X");
  CheckBoxSkurczX.SetBounds(8, 30, 100, 17);
  CheckBoxSkurczY.SetCaption("dla kierunku Y");
  CheckBoxSkurczY.SetBounds(8, 44, 100, 17);
  ComboBoxRysa.Style = ui::csDropDownList;
  for (const char* k : {"0,4mm", "0,3mm", "0,2mm"}) ComboBoxRysa.Items().Add(k);
  ComboBoxRysa.SetBounds(112, 30, 60, 21);
  ComboBoxNrGraw.Style = ui::csDropDownList;
  ComboBoxNrGraw.SetHint("Stałe obciążenia grawitacyjne");
  ComboBoxNrGraw.SetBounds(176, 30, 76, 21);
  for (ui::SpeedButton* b : {&SpeedButtonSkurcz, &SpeedButtonGraw, &SpeedButtonSrednie}) b->SetCaption("?");
  SpeedButtonSkurcz.SetBounds(252, 10, 15, 17);
  SpeedButtonGraw.SetBounds(252, 30, 15, 21);
  SpeedButtonSrednie.SetBounds(176, 10, 15, 17);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&ComboBoxRysa, &ComboBoxNrGraw, &SpeedButtonGraw,
                                                             &SpeedButtonSrednie})
    c->SetVisible(false);
  for (ui::CheckBox* c : {&CheckBoxSkurczX, &CheckBoxSkurczY}) c->OnClick = [this](ui::Component*) { SkurczClick(); };
  // "Nowy": a variant of the long-term loads is made in the serviceability
  // dialog as the next added variant; after its OK the list is built again
  // and the item before "Nowy" chosen.
  ComboBoxNrGraw.OnChange = [this](ui::Component*) {
    if (ComboBoxNrGraw.Text() != "Nowy") return;
    w_.DefiniowanyWariant = w_.LiczbaWariantow() + 1;
    TFormStanU d(w_);
    d.SetCaption("Obciążenia długotrwałe");
    d.SetLeft(Left() + 50);
    d.SetTop(Top() + 50);
    if (d.ShowModal() != ui::mrOk) return;
    WypelnijWariantyGrawitacyjne();
    ComboBoxNrGraw.SetItemIndex(std::max(0, ComboBoxNrGraw.Items().Count() - 2));
  };
  auto porada = [this](const char* haslo) {
    PokazOpisHasla(w_.Sufler, 2, haslo);
    ButtonOK.SetFocus();
  };
  SpeedButtonSkurcz.OnClick = [porada](ui::Component*) { porada("Żelbet/Skurcz i temperatury"); };
  SpeedButtonGraw.OnClick = [porada](ui::Component*) { porada("Żelbet/Obciążenia grawitacyjne"); };
  SpeedButtonSrednie.OnClick = [porada](ui::Component*) { porada("Żelbet/Naprężenia w osi płyty"); };
}

// The load cases and added variants of permanent or no attribute, then
// "Nowy".
void TFormDaneZelbEN::WypelnijWariantyGrawitacyjne() {
  std::vector<TSchematObciazen> war;
  (void)CzytajPlik(w_, w_.Plik("WAR", sizeof(TSchematObciazen)), war);
  ComboBoxNrGraw.Items().Clear();
  const std::int32_t V = w_.LiczbaWariantow();
  for (std::int32_t v = 1; v <= V && v <= static_cast<std::int32_t>(war.size()); ++v) {
    const TSchematObciazen& r = war[static_cast<std::size_t>(v - 1)];
    if (r.Atrybut != Wylaczony && r.Atrybut != Staly) continue;
    ComboBoxNrGraw.Items().Add(std::to_string(v) + "." + r.Nazwa.Tekst());
  }
  ComboBoxNrGraw.Items().Add("Nowy");
  const int i = PozycjaWariantuGrawitacyjnego();
  ComboBoxNrGraw.SetItemIndex(i >= 0 ? i : ComboBoxNrGraw.Items().Count() - 1);
}

// The item of the set's permanent-load variant (by its number), -1 none.
int TFormDaneZelbEN::PozycjaWariantuGrawitacyjnego() {
  const std::uint8_t v = Z().SchematGrawitacyjny;
  if (v == 0) return -1;
  const std::string p = std::to_string(v) + ".";
  for (int i = 0; i < ComboBoxNrGraw.Items().Count(); ++i)
    if (ComboBoxNrGraw.Items()[i].rfind(p, 0) == 0) return i;
  return -1;
}

void TFormDaneZelbEN::SkurczClick() {
  const bool skurcz = CheckBoxSkurczX.Checked() || CheckBoxSkurczY.Checked();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&ComboBoxRysa, &SpeedButtonSrednie, &ComboBoxNrGraw,
                                                             &SpeedButtonGraw})
    c->SetVisible(skurcz);
  CheckBoxDodaj.SetVisible(!skurcz);
  if (skurcz) CheckBoxDodaj.SetChecked(false);
  const int i = PozycjaWariantuGrawitacyjnego();
  ComboBoxNrGraw.SetItemIndex(i >= 0 ? i : 0);
}

// OK with shrinkage reinforcement needs the in-plane stresses and a
// permanent-load variant; false keeps the dialog open.
bool TFormDaneZelbEN::SkurczGotowy() {
  if (!CheckBoxSkurczX.Checked() && !CheckBoxSkurczY.Checked()) return true;
  if (!w_.Plik("SIP", sizeof(TNaprezeniaPlyty)).Istnieje()) {
    Komunikat(w_, "UWAGA", "Nie ma naprężeń w osi płyty", "Zadaj lub wczytaj");
    return false;
  }
  if (ComboBoxNrGraw.Text() == "Nowy") {
    Komunikat(w_, "UWAGA", "Wybierz wariant obciążeń grawitacyjnych", "o wartościach charakterystycznych");
    ComboBoxNrGraw.SetFocus();
    return false;
  }
  return true;
}

}  // namespace qd6::wyniki
