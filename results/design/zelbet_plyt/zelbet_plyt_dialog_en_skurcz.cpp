// The minimum reinforcement of the EN plate data dialog from shrinkage
// and temperature: the directions, the crack width it is sized for and the
// variant of the permanent gravity loads whose in-plane stresses it takes.
#include <algorithm>
#include <filesystem>
#include <vector>

#include "komunikaty/komunikat_sufler.h"
#include "common/rekordy_obciazen.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_menu_naprezen.h"
#include "results/design/zelbet_plyt/zelbet_plyt_stan.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/dialogi/stan_uzytkowalnosci.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

void TFormDaneZelbEN::ZbudujSkurcz() {
  GroupBoxSkurcz.SetCaption(" Min.zbrojenie od wpływu  ");
  Label27.SetCaption("skurczu i/lub temperatury");
  CheckBoxSkurczX.SetCaption("dla kierunku X");
  CheckBoxSkurczY.SetCaption("dla kierunku Y");
  ComboBoxRysa.Style = ui::csDropDownList;
  for (const char* k : {"0,4mm", "0,3mm", "0,2mm"}) ComboBoxRysa.Items().Add(k);
  ComboBoxNrGraw.Style = ui::csDropDownList;
  ComboBoxNrGraw.SetHint("Stałe obciążenia grawitacyjne");
  for (ui::SpeedButton* b : {&SpeedButtonSkurcz, &SpeedButtonGraw, &SpeedButtonSrednie}) b->SetCaption("?");
  SpeedButtonSigma.SetCaption("Napręż.w osi płyty");
  SpeedButtonSigma.SetHint("Naprężenia w osi płyty: zadanie, odczyt, usunięcie");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&ComboBoxRysa, &ComboBoxNrGraw, &SpeedButtonGraw,
                                                             &SpeedButtonSrednie, &SpeedButtonSigma})
    c->SetVisible(false);
  for (ui::CheckBox* c : {&CheckBoxSkurczX, &CheckBoxSkurczY}) c->OnClick = [this](ui::Component*) { SkurczClick(); };
  // "Nowy": a variant of the long-term loads is made in the serviceability
  // dialog as the next added variant; after its OK the list is built again
  // and the item before "Nowy" chosen.
  ComboBoxNrGraw.OnChange = [this](ui::Component*) {
    if (ComboBoxNrGraw.Text() != "Nowy") return;
    w_.Dialogi.TrybGrawitacyjny = true;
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
  ZbudujMenuNaprezen();
}

// The menu of "Napręż.w osi płyty": typing at picked elements (the dialog
// closes for the pick), a wall's stresses, the maps, the read-out, the
// removal.
void TFormDaneZelbEN::ZbudujMenuNaprezen() {
  SpeedButtonSigma.OnClick = [this](ui::Component*) {
    PokazMenuNaprezen(w_, {PopupMenuSig, ZadajSigX, ZadajSigY, ZadajsigXY, CzytajSig, PokazSigX, PokazSigY, OdczytSig,
                           UsunSig},
                      CheckBoxSkurczX.Checked(), CheckBoxSkurczY.Checked(),
                      !S().TylkoPodglad && !S().TylkoOdczytDanych);
  };
  auto zadaj = [this](std::uint8_t skladowa) {
    const bool zapisany = ZadajNaprezeniaWOsi(w_, skladowa, [this] {
      if (!PrzepiszDaneZelb()) return false;
      Z().NaprezeniaZadane = 1;
      return ZapiszZestaw(w_, std::max(1, S().NrMiejsca), Z());
    });
    if (!zapisany) return;
    SetModalResult(ui::mrOk);
  };
  ZadajSigX.OnClick = [zadaj](ui::Component*) { zadaj(1); };
  ZadajSigY.OnClick = [zadaj](ui::Component*) { zadaj(2); };
  ZadajsigXY.OnClick = [zadaj](ui::Component*) { zadaj(3); };
  PokazSigX.OnClick = [this](ui::Component*) { PokazNaprezeniaWOsi(w_, 1); };
  PokazSigY.OnClick = [this](ui::Component*) { PokazNaprezeniaWOsi(w_, 2); };
  OdczytSig.OnClick = [this](ui::Component*) {
    // Read only, the set shown is the stored one.
    if (!S().TylkoOdczytDanych) (void)PrzepiszDaneZelb();  // its message is shown where it stops
    OdczytNaprezenWOsi(w_);
    SetModalResult(ui::mrOk);
  };
  UsunSig.OnClick = [this](ui::Component*) {
    if (!UsunNaprezeniaWOsi(w_)) return;
    CheckBoxSkurczX.SetChecked(false);
    CheckBoxSkurczY.SetChecked(false);
    SkurczClick();
  };
  OpenDialogSigmaTarczy.Filter = "Napreżenia|*.SIT";
  CzytajSig.OnClick = [this](ui::Component*) { CzytajNaprezeniaTarczy(); };
}

// A wall's stresses of the same mesh (.SIT, one record an element) as the
// plate's, with both signs turned, shown as the σx map.
void TFormDaneZelbEN::CzytajNaprezeniaTarczy() {
  OpenDialogSigmaTarczy.InitialDir = std::filesystem::current_path().string();
  if (!OpenDialogSigmaTarczy.Execute()) return;
  const PlikZadania sit(OpenDialogSigmaTarczy.FileName, sizeof(TNaprezeniaPlyty));
  std::vector<TNaprezeniaPlyty> r;
  if (!CzytajPlik(w_, sit, r)) return;
  if (static_cast<std::int64_t>(r.size()) != w_.LiczbaPlaskich()) {
    Komunikat(w_, "UWAGA", "Różna liczba elementów", "płyty i tarczy");
    return;
  }
  for (TNaprezeniaPlyty& n : r) {
    n.SigmaX = -n.SigmaX;
    n.SigmaY = -n.SigmaY;
  }
  const PlikZadania sip = w_.Plik("SIP", sizeof(TNaprezeniaPlyty));
  if (!ZapisUdany(w_, sip, sip.ZapiszWszystkie(r))) return;
  PokazNaprezeniaWOsi(w_, 1);
}

// The load cases and added variants of permanent or no attribute, then
// "Nowy".
void TFormDaneZelbEN::WypelnijWariantyGrawitacyjne() {
  std::vector<TSchematObciazen> war;
  (void)CzytajPlik(w_, w_.Plik("WAR", sizeof(TSchematObciazen)), war);  // its message is shown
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
                                                             &SpeedButtonGraw, &SpeedButtonSigma})
    c->SetVisible(skurcz);
  // Purple: the task has stresses in the plate axis.
  SpeedButtonSigma.GetFont().Color = w_.Plik("SIP", sizeof(TNaprezeniaPlyty)).Istnieje() ? ui::clPurple : ui::clWindowText;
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
