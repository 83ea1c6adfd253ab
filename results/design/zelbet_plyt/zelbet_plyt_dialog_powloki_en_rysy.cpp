// The EN shell data dialog's in-plane stresses from shrinkage or
// temperature (the directions, the crack limit, the permanent-load variant
// and the menu of "Napr.w osi powłoki" over .SIP) and its crack-driven
// reinforcement (the limits of side (+), side (−) and the membrane, the
// crack variant of .RYS).
#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/rekordy_obciazen.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_powloki_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_menu_naprezen.h"
#include "results/design/zelbet_plyt/zelbet_plyt_polecenie.h"
#include "results/design/zelbet_plyt/zelbet_plyt_stan.h"
#include "results/design/zelbet_plyt/zelbet_plyt_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_powloki_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_warianty_do_rys.h"
#include "results/design/zelbet_plyt/zelbet_plyt_wybor_wariantu.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/wyniki.h"
#include "ui/aplikacja.h"

namespace qd6::wyniki {

namespace {

PlikZadania PlikRys(Wyniki& w) { return w.Plik("RYS", sizeof(TRysaPlyty)); }

}  // namespace

// ---- in-plane stresses ----

void TFormDaneZelbO_EN::ZbudujNaprezenia() {
  for (ui::CheckBox* c : {&CheckBoxSkurczX, &CheckBoxSkurczY}) c->OnClick = [this](ui::Component*) { SkurczKlik(); };
  SpeedButtonSigma.OnClick = [this](ui::Component*) { SigmaClick(); };
  ZadajSigX.OnClick = [this](ui::Component*) { ZadajNaprezenia(1); };
  ZadajSigY.OnClick = [this](ui::Component*) { ZadajNaprezenia(2); };
  ZadajSigXY.OnClick = [this](ui::Component*) { ZadajNaprezenia(3); };
  PokazSigX.OnClick = [this](ui::Component*) { PokazNaprezenia(1); };
  PokazSigY.OnClick = [this](ui::Component*) { PokazNaprezenia(2); };
  OdczytSig.OnClick = [this](ui::Component*) { OdczytNaprezen(); };
  UsunSig.OnClick = [this](ui::Component*) { UsunNaprezenia(); };
  CzytajSig.OnClick = [this](ui::Component*) {
    if (S().Okno.WyborWariantuNaprezen) (void)S().Okno.WyborWariantuNaprezen();
    else (void)PokazWyborWariantuNaprezen(w_);  // the dialog's modal result is not needed
  };
}

void TFormDaneZelbO_EN::SkurczKlik() {
  const bool skurcz = CheckBoxSkurczX.Checked() || CheckBoxSkurczY.Checked();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&ComboBoxRysa, &SpeedButtonSigma, &SpeedButtonSrednie,
                                                           &ComboBoxNrGraw, &SpeedButtonGraw})
    c->SetVisible(skurcz);
  const int i = Z().SchematGrawitacyjny - 1;
  ComboBoxNrGraw.SetItemIndex(i >= 0 && i < ComboBoxNrGraw.Items().Count() ? i : 0);
}

// The items of the menu by the stresses stored and the directions ticked,
// then the menu at the mouse.
void TFormDaneZelbO_EN::SigmaClick() {
  PokazMenuNaprezen(w_, {PopupMenuSig, ZadajSigX, ZadajSigY, ZadajSigXY, CzytajSig, PokazSigX, PokazSigY, OdczytSig, UsunSig},
                    CheckBoxSkurczX.Checked(), CheckBoxSkurczY.Checked(), true);
}

// Typing stresses for picked elements: the set written with the input
// pending (the next OK does not ask to recompute), the dialog closed for
// the pick.
void TFormDaneZelbO_EN::ZadajNaprezenia(std::uint8_t skladowa) {
  const bool zapisany = ZadajNaprezeniaWOsi(w_, skladowa, [this] {
    PobierzDaneZelb();
    Z().NaprezeniaZadane = 1;
    return ZapiszZestawDanych();
  });
  if (zapisany) SetModalResult(ui::mrOk);
}

void TFormDaneZelbO_EN::PokazNaprezenia(std::uint8_t skladowa) { PokazNaprezeniaWOsi(w_, skladowa); }

void TFormDaneZelbO_EN::OdczytNaprezen() {
  PobierzDaneZelb();
  OdczytNaprezenWOsi(w_);
  SetModalResult(ui::mrOk);
}

void TFormDaneZelbO_EN::UsunNaprezenia() {
  if (!UsunNaprezeniaWOsi(w_)) return;
  CheckBoxSkurczX.SetChecked(false);
  CheckBoxSkurczY.SetChecked(false);
}

// ---- crack-driven reinforcement ----

void TFormDaneZelbO_EN::ZbudujRysy() {
  const struct {
    ui::CheckBox* c;
    const char* napis;
    ui::ComboBox* l;
    ui::Color kolor;
  } strony[] = {{&CheckBoxGora, "Strona(+)", &ComboBoxGora, ui::clYellow},
                {&CheckBoxDol, "Strona(-)", &ComboBoxDol, ui::clLime},
                {&CheckBoxTarcza, "Tarcza", &ComboBoxTarcza, ui::clWindow}};
  for (const auto& s : strony) {
    s.c->SetCaption(s.napis);
    s.l->Style = ui::csDropDownList;
    s.l->SetColor(s.kolor);
    s.c->SetVisible(false);
    s.l->SetVisible(false);
  }
  for (ui::ComboBox* l : {&ComboBoxGora, &ComboBoxDol})
    for (const char* t : {"0,1mm", "0,2mm", "0,3mm", "0,4mm"}) l->Items().Add(t);
  GroupBoxRysa.SetVisible(true);
  SpeedButtonDaneDoRys.SetCaption("Dane do zarysowania");
  SpeedButtonDoRys.SetCaption("Lista");
  SpeedButtonDoRys.SetHint("Lista wariantów do zarysowania");
  SpeedButtonHelpNaRyse.SetCaption("?");
  for (ui::Control* c :
       std::initializer_list<ui::Control*>{&SpeedButtonDaneDoRys, &SpeedButtonDoRys, &SpeedButtonHelpNaRyse, &LabelWariant})
    c->SetVisible(false);
  CheckBoxRysy.OnClick = [this](ui::Component*) { RysyKlik(); };
  CheckBoxGora.OnClick = [this](ui::Component*) { StronaRysyKlik(CheckBoxGora, ComboBoxGora, Z().RysaGora); };
  CheckBoxDol.OnClick = [this](ui::Component*) { StronaRysyKlik(CheckBoxDol, ComboBoxDol, Z().RysaDol); };
  CheckBoxTarcza.OnClick = [this](ui::Component*) {
    ComboBoxTarcza.SetVisible(CheckBoxTarcza.Checked());
    StronaRysyKlik(CheckBoxTarcza, ComboBoxTarcza, 0);
  };
  // The membrane limit never exceeds a side limit.
  for (ui::ComboBox* l : {&ComboBoxGora, &ComboBoxDol})
    l->OnChange = [this, l](ui::Component*) {
      if (l->ItemIndex() < ComboBoxTarcza.ItemIndex()) ComboBoxTarcza.SetItemIndex(l->ItemIndex());
    };
  SpeedButtonDaneDoRys.OnClick = [this](ui::Component*) {
    (void)(S().Okno.DialogRysPowlokiEN ? S().Okno.DialogRysPowlokiEN() : PokazRysyPowlokiEN(w_));
    PokazWariantRys();
  };
  SpeedButtonDoRys.OnClick = [this](ui::Component*) {
    if (ListaWariantowDoRys(w_, [this](const std::string& t) { EditOpis.SetText(EditOpis.Text() + t); }))
      PokazWariantRys();
  };
  SpeedButtonHelpNaRyse.OnClick = [this](ui::Component*) {
    PokazOpisHasla(w_.Sufler, 2, "Żelbet/Szerokość rozwarcia rys");
    ButtonOK.SetFocus();
  };
}

// A side's list follows its box at the stored limit (the third, 0,3 mm,
// when none is stored); no side ticked unticks the group.
void TFormDaneZelbO_EN::StronaRysyKlik(ui::CheckBox& c, ui::ComboBox& l, std::uint8_t bajt) {
  l.SetVisible(c.Checked());
  if (&l != &ComboBoxTarcza) l.SetItemIndex(bajt >= 1 && bajt <= 4 ? bajt - 1 : 2);
  if (!CheckBoxGora.Checked() && !CheckBoxDol.Checked() && !CheckBoxTarcza.Checked()) CheckBoxRysy.SetChecked(false);
}

// The membrane limits: 0,1 … 0,3 mm, and 0,4 mm unless the membrane's
// exposure is worse than XC1.
void TFormDaneZelbO_EN::WypelnijRyseTarczy() {
  ComboBoxTarcza.Items().Clear();
  const int n = Z().EkspozycjaTarczy > 1 ? 3 : 4;
  for (int i = 1; i <= n; ++i) ComboBoxTarcza.Items().Add(FormatujLiczbe(w_.Liczby, 1, i / 10.0) + " mm");
  const int b = Z().RysaTarczy;
  ComboBoxTarcza.SetItemIndex(b >= 1 && b <= n ? b - 1 : 2);
}

std::string TFormDaneZelbO_EN::TekstWariantuRys() { return TekstWariantowDoRys(w_); }

void TFormDaneZelbO_EN::PokazWariantRys() {
  LabelWariant.SetCaption(TekstWariantuRys());
  LabelWariant.SetVisible(true);
}

void TFormDaneZelbO_EN::RysyKlik() {
  if (rysyWTrakcie_) return;
  rysyWTrakcie_ = true;
  TStanZelbetuPlyt& s = S();
  TZbrojenieObszaru& z = Z();
  const bool r = CheckBoxRysy.Checked();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&SpeedButtonDoRys, &LabelWariant, &CheckBoxGora, &CheckBoxDol,
                                                           &CheckBoxTarcza, &SpeedButtonHelpNaRyse, &SpeedButtonDaneDoRys})
    c->SetVisible(r);
  for (ui::CheckBox* c : {&CheckBoxGora, &CheckBoxDol, &CheckBoxTarcza}) c->SetChecked(r);
  WypelnijRyseTarczy();
  rysyWTrakcie_ = false;
  if (!r) {
    if (CheckBoxUsun.Visible() &&
        Komunikat(w_, "PYTANIE", "Usunąć dodane/zadane zbrojenie?", "", "Tak", "Nie"))
      CheckBoxUsun.SetChecked(true);
    s.WariantyDoRys.clear();
    z.RysaGora = z.RysaDol = 0;
    return;
  }
  // The crack variant of the set's record of .RYS (the last one when the
  // file is shorter).
  s.RysaPlyty = TRysaPlyty{};
  const PlikZadania rys = PlikRys(w_);
  const bool jest = rys.Istnieje();
  if (jest) {
    const std::int64_t n = rys.LiczbaRekordow();
    if (n > 0) (void)rys.Czytaj(std::min<std::int64_t>(std::max(1, s.NrMiejsca), n) - 1, s.RysaPlyty);  // a record not read leaves the one shown
  }
  s.WariantyDoRys.clear();
  const std::int32_t v = s.RysaPlyty.Wariant;
  if (v > 0) {
    s.WariantyDoRys = {v};
    std::vector<TSchematObciazen> war;
    (void)CzytajPlik(w_, w_.Plik("WAR", sizeof(TSchematObciazen)), war);  // its message is shown
    if (v <= static_cast<std::int32_t>(war.size())) s.MapaRys.NazwaWariantuRys = war[static_cast<std::size_t>(v - 1)].Nazwa.Tekst();
  }
  if (!s.WariantyDoRys.empty()) {
    if (CheckBoxDol.Checked()) z.RysaDol = static_cast<std::uint8_t>(ComboBoxDol.ItemIndex() + 1);
    if (CheckBoxGora.Checked()) z.RysaGora = static_cast<std::uint8_t>(ComboBoxGora.ItemIndex() + 1);
  }
  if (!jest) {
    LabelWariant.SetVisible(false);
    const int wynik = s.Okno.DialogRysPowlokiEN ? s.Okno.DialogRysPowlokiEN() : PokazRysyPowlokiEN(w_);
    s.MapaRys.RysyPoliczone = false;
    if (wynik != ui::mrOk) {
      if (!s.WariantyDoRys.empty()) PokazWariantRys();
      else CheckBoxRysy.SetChecked(false);
      return;
    }
  }
  s.MapaRys.RysyPoliczone = false;
  PokazWariantRys();
  ButtonOK.SetFocus();
}

}  // namespace qd6::wyniki
