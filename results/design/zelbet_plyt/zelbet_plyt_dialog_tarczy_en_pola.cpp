// The editing handlers of the EN wall data dialog: the load basis and its
// multiplier, the concrete and its design values, the situation, the steel
// and bars, the angle, the minimum reinforcement, the cover dialog, expert
// design and the crack-driven added bars.
#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "common/klasy_betonu.h"
#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/rekordy_obciazen.h"
#include "results/zestaw_okien/klawisze_dialogow.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en_beton.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_tarczy_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi_en_listy.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi_en_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_otulenia_tarczy.h"
#include "results/design/zelbet_plyt/zelbet_plyt_polecenie.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_tarczy_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_stan.h"
#include "results/design/zelbet_plyt/zelbet_plyt_tablice.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/projekt_miejsca.h"
#include "results/warianty.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

// ---- load basis ----

void TFormDaneZelbT_EN::PodlaczNaglowek() {
  OnShow = [this](ui::Component*) { FormActivate(); };
  RadioButtonObw.OnClick = [this](ui::Component*) {
    if (RadioButtonObw.Checked()) ObwKlik();
  };
  RadioButtonWar.OnClick = [this](ui::Component*) {
    if (RadioButtonWar.Checked()) WarKlik();
  };
  ComboBoxNrWar.OnChange = [this](ui::Component*) { KrokWariantu(); };
  ComboBoxObw.OnChange = [this](ui::Component*) { MetodaObwiedniZmiana(); };
  SpeedButtonListaObw.OnClick = [this](ui::Component*) { ListaObwClick(); };
  SpeedButtonListaWar.OnClick = [this](ui::Component*) { ListaWarClick(); };
  PodlaczPoleMnoznika(w_, EditMn, UpDownMn, LabelEnter, ButtonOK);
  EditOpis.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszOpisu(k, ButtonOK); };
}

void TFormDaneZelbT_EN::PodstawaObciazen(bool obwiednia) {
  PokazPodstaweObciazen(Z(), obwiednia, RadioButtonObw, RadioButtonWar, ComboBoxObw, ComboBoxNrWar,
                        {&ComboBoxObw, &SpeedButtonListaObw}, {&ComboBoxNrWar, &SpeedButtonListaWar, &EditMn, &UpDownMn});
}

void TFormDaneZelbT_EN::ObwKlik() { PodstawaObciazen(true); }

// The list button of the variant follows its kind (KrokWariantu).
void TFormDaneZelbT_EN::WarKlik() {
  const TZbrojenieObszaru& z = Z();
  if (z.Wariant >= 1 && z.Wariant <= w_.LiczbaBazowych())
    RadioButtonWar.SetCaption("Wariantu * " + G4(w_, BajtNaglowka(w_.NaglowekZadania, kBajtMnoznikaWariantu) / 100.0));
  PodstawaObciazen(false);
  KrokWariantu();
}

// An added variant shows its list button and the multiplier 1,0; a load
// case takes the multiplier of its attribute.
void TFormDaneZelbT_EN::KrokWariantu() {
  const std::int32_t v = ComboBoxNrWar.ItemIndex() + 1;
  const bool dodany = v > w_.LiczbaBazowych();
  SpeedButtonListaWar.SetVisible(dodany);
  MnoznikWybranegoWariantu(w_, v, dodany, EditMn, UpDownMn, GetColor());
}

void TFormDaneZelbT_EN::MetodaObwiedniZmiana() {
  if (wczytywanie_) return;
  const int i = ComboBoxObw.ItemIndex();
  if (i == 0 && !SaWariantyZmienne(w_)) Komunikat(w_, "UWAGA", "Nie ma obciążeń zmiennych");
  if (i == 1 && !w_.Plik("DEN", 1).Istnieje()) {
    Komunikat(w_, "UWAGA", "Nie ma kombinacji wg PN-EN");
    ComboBoxObw.SetItemIndex(0);
  }
  ButtonOK.SetFocus();
}

void TFormDaneZelbT_EN::ListaObwClick() {
  TOknoZelbetu& o = S().Okno;
  if (ComboBoxObw.ItemIndex() == 1) {
    if (o.ListaKombinacjiEN) o.ListaKombinacjiEN(0);
  } else {
    CzytajMnoznikiEN(w_);
    if (o.ListaAtrybutowPNEN) o.ListaAtrybutowPNEN();
  }
  if (S().MapaRys.Okno.UkryjSklad) S().MapaRys.Okno.UkryjSklad();
}

void TFormDaneZelbT_EN::ListaWarClick() { ListaWariantuEN(w_, ComboBoxNrWar); }

// ---- concrete ----

void TFormDaneZelbT_EN::PoliczWlasnosciBetonu() { WytrzymalosciBetonuEN(Z(), Z().Fck); }

void TFormDaneZelbT_EN::PokazWlasnosciBetonu() {
  PokazWytrzymalosciBetonu(w_, {LabelEcm, LabelFck, LabelFcd, LabelFctm, LabelFctk});
}

void TFormDaneZelbT_EN::PodlaczBeton() {
  PodlaczPolaBetonuEN(w_,
                      {ComboBoxBet, SpeedButtonCem, EditCzas, UpDownCzas, ComboBoxAcc, ComboBoxAct, ComboBoxKt, ComboBoxNi,
                       ComboBoxCem, CheckBoxRP, LabelEnter, ButtonOK},
                      [this] { BetonZmiana(); }, [this] { CzasZmiana(); }, [this] { WspolczynnikiZmiana(); },
                      [this] {
                        PoliczWlasnosciBetonu();
                        PokazWlasnosciBetonu();
                      });
  ComboBoxKrusz.OnChange = [this](ui::Component*) {
    Z().RodzajKruszywa = static_cast<std::uint8_t>(std::max(ComboBoxKrusz.ItemIndex(), 0));
    PoliczWlasnosciBetonu();
    PokazWlasnosciBetonu();
    ButtonOK.SetFocus();
  };
  for (ui::RadioButton* r : {&RadioButtonTrwala, &RadioButtonWyjatkowa, &RadioButtonPozar})
    r->OnClick = [this, r](ui::Component*) {
      if (r->Checked()) SytuacjaKlik();
    };
  PodlaczPomoce(w_, ButtonOK,
                {{&SpeedButtonSyt, "Żelbet/Sytuacja"},
                 {&SpeedButtonAcc, "Żelbet/Acc"},
                 {&SpeedButtonAct, "Żelbet/Act"},
                 {&SpeedButtonKt, "Żelbet/Kt"},
                 {&SpeedButtonUkos, "Żelbet/Ukośnie"},
                 {&SpeedButtonEksp, "Żelbet/Ekspertyza"},
                 {&SpeedButtonMin, "Żelbet/Minimalne zbrojenie"},
                 {&SpeedButtonOpis, "Żelbet/Klasa ekspozycji"},
                 {&SpeedButtonRysa, "Żelbet/Szerokość rozwarcia rys"}});
}

// A class gives fck from its name ("30" of "C30/37"); "Inny" asks for it
// until it is not zero. Then the cover dialog opens on the new class.
void TFormDaneZelbT_EN::BetonZmiana() {
  if (wczytywanie_) return;
  KlasaBetonuZListy(w_, ComboBoxBet, [this] { return ZadajInnyBeton(); });
  PoliczWlasnosciBetonu();
  PokazWlasnosciBetonu();
  OtulClick();
}

// The one-value dialog of the plate and shell dialogs; the real at 192 is
// the wall's cover confirmation, which the strength must not overwrite.
bool TFormDaneZelbT_EN::ZadajInnyBeton() {
  const double potwierdzenie = Z().WytrzKlasy;
  const bool ok = qd6::wyniki::ZadajInnyBeton(w_, ComboBoxBet);
  Z().WytrzKlasy = potwierdzenie;
  return ok;
}

void TFormDaneZelbT_EN::CzasZmiana() {
  // A box emptied for typing holds no age yet.
  if (wczytywanie_ || EditCzas.Text().empty()) return;
  const int t = WiekBetonuZPola(w_.Liczby, EditCzas);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&ComboBoxKt, &LabelKt, &SpeedButtonKt}) c->SetVisible(t > 28);
  if (t > 28) CheckBoxRysa.SetChecked(false);
  CheckBoxRysa.SetVisible(t <= 28);
  Z().WiekBetonu = t;
  PoliczWlasnosciBetonu();
  PokazWlasnosciBetonu();
}

void TFormDaneZelbT_EN::WspolczynnikiZmiana() {
  if (wczytywanie_) return;
  WspolczynnikiBetonuZPol(w_.Liczby, ComboBoxAcc, ComboBoxAct, ComboBoxKt, Z());
  PoliczWlasnosciBetonu();
  PokazWlasnosciBetonu();
}

// The situation sets γc of the concrete and fyd of both directions.
void TFormDaneZelbT_EN::SytuacjaKlik() {
  TZbrojenieObszaru& z = Z();
  z.Sytuacja = RadioButtonTrwala.Checked() ? 1 : (RadioButtonWyjatkowa.Checked() ? 0 : 2);
  ui::Label* const etykiety[2] = {&LabelX, &LabelY};
  for (int k = 0; k < 2; ++k) {
    z.Fyd[k] = FydEN(FykZTekstuEN(z.NazwaStali[k].Tekst()), z.Sytuacja);
    etykiety[k]->SetCaption("fyd= " + FormatujLiczbe(w_.Liczby, 0, z.Fyd[k]) + " MPa");
  }
  PoliczWlasnosciBetonu();
  PokazWlasnosciBetonu();
  if (!wczytywanie_) ButtonOK.SetFocus();
}

// ---- steel ----

void TFormDaneZelbT_EN::PodlaczStal() {
  ComboBoxStX.OnChange = [this](ui::Component*) { GatunekZmiana(1); };
  ComboBoxStY.OnChange = [this](ui::Component*) { GatunekZmiana(2); };
  for (ui::ComboBox* c : {&ComboBoxFiX, &ComboBoxFiY})
    c->OnChange = [this](ui::Component*) {
      if (CheckBoxRysa.Checked()) CheckBoxUsun.SetChecked(true);
      ButtonOK.SetFocus();
    };
  EditKat.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (KlawiszPolaLiczby(k, LabelEnter, true)) KatEnter();
  };
  UpDownKat.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    const double kat = TekstNaLiczbe(w_.Liczby, EditKat.Text()) + (b == ui::btNext ? 5 : -5);
    EditKat.SetText(G4(w_, std::clamp(kat, -45.0, 45.0)) + "°");
    ButtonOK.SetFocus();
  };
  SpeedButton1.OnClick = [this](ui::Component*) {
    EditKat.SetText("0°");
    ButtonOK.SetFocus();
  };
  SpeedButtonOtul.OnClick = [this](ui::Component*) { OtulClick(); };
}

// A grade's fyk and fyd (fyk / 1,15 in the persistent situation) and its
// bars; the X grade goes to Y as well.
void TFormDaneZelbT_EN::GatunekZmiana(int kierunek) {
  if (wczytywanie_) return;
  TZbrojenieObszaru& z = Z();
  const int k = kierunek - 1;
  ui::ComboBox& lista = k == 0 ? ComboBoxStX : ComboBoxStY;
  ui::Label& etykieta = k == 0 ? LabelX : LabelY;
  const int g = lista.ItemIndex();
  if (const char* fyk = FykGatunkuTarczyEN(g)) z.NazwaStali[k].Ustaw(fyk);
  z.Fyd[k] = FydEN(FykZTekstuEN(z.NazwaStali[k].Tekst()), RadioButtonTrwala.Checked() ? 1 : 0);
  etykieta.SetCaption("fyd= " + FormatujLiczbe(w_.Liczby, 0, z.Fyd[k]) + " MPa");
  WypelnijSrednice(kierunek);
  if (k != 0) return;
  const bool w = wczytywanie_;
  wczytywanie_ = true;
  ComboBoxStY.SetItemIndex(g);
  wczytywanie_ = w;
  z.NazwaStali[1] = z.NazwaStali[0];
  z.Fyd[1] = z.Fyd[0];
  LabelY.SetCaption(etykieta.Caption());
  WypelnijSrednice(2);
}

// A fresh list selects 6 mm for "B500SP" and 8 mm for the other grades.
void TFormDaneZelbT_EN::WypelnijSrednice(int kierunek) {
  ui::ComboBox& lista = kierunek == 1 ? ComboBoxStX : ComboBoxStY;
  ui::ComboBox& c = kierunek == 1 ? ComboBoxFiX : ComboBoxFiY;
  const int g = std::clamp(lista.ItemIndex(), 0, 9);
  WypelnijSredniceGatunkuEN(c, g);
  c.SetItemIndex(std::string(GatunkiStaliEN[static_cast<std::size_t>(g)]) == "B500SP" ? 0 : 1);
}

void TFormDaneZelbT_EN::KatEnter() {
  LabelEnter.SetVisible(false);
  const double kat = std::clamp(TekstNaLiczbe(w_.Liczby, EditKat.Text()), -45.0, 45.0);
  EditKat.SetText(G4(w_, kat) + "°");
  ButtonOK.SetFocus();
}

// ---- minimum reinforcement ----

void TFormDaneZelbT_EN::PodlaczMinima() {
  PodlaczMinimaTarczy(w_.Liczby, Minima(), kNapisyMinimow);
  CheckBoxBeton.OnClick = [this](ui::Component*) {
    const bool b = CheckBoxBeton.Checked();
    for (ui::Control* c : std::initializer_list<ui::Control*>{&EditBetX, &EditBetY, &UpDownBetX, &UpDownBetY,
                                                             &LabelBetX, &LabelBetY})
      c->SetVisible(b);
    LabelProj.SetVisible(b);
    if (!wczytywanie_) ButtonOK.SetFocus();
  };
  SpeedButtonPN.OnClick = [this](ui::Component*) {
    for (ui::Edit* e : {&EditProcX, &EditProcY}) e->SetText("0,2%");
    for (ui::Edit* e : {&EditPoleX, &EditPoleY}) e->SetText("300 mm2/m");
    for (ui::Edit* e : {&EditRozstawX, &EditRozstawY}) e->SetText("150 mm");
    SpeedButtonPN.SetVisible(false);
    LabelProj.SetVisible(false);
    ButtonOK.SetFocus();
  };
}

// ---- covers, expert design, buttons ----

// The wall cover dialog on the current class; the exposure and the class
// it may have raised come back, and the crack-driven bars are unticked.
void TFormDaneZelbT_EN::OtulClick() {
  TZbrojenieObszaru& z = Z();
  if (ComboBoxBet.ItemIndex() >= 0) z.Beton = static_cast<std::uint8_t>(ComboBoxBet.ItemIndex() + 1);
  const ui::TPoint p = MiejsceDialogow(w_);
  if (PokazOtuleniaTarczy(w_, p.X + 50, p.Y + 50) == ui::mrOk)
    EditEksp.SetText(NazwyEkspozycji[std::min<int>(z.EkspozycjaTarczy, 10)]);
  EditCMin.SetText(FormatujLiczbe(w_.Liczby, 0, z.OtulinaMin[0]) + " mm");
  EditCNom.SetText(FormatujLiczbe(w_.Liczby, 0, z.OtulinaMin[1]) + " mm");
  const bool w = wczytywanie_;
  wczytywanie_ = true;
  if (ComboBoxBet.Items().Count() > 0) {
    ComboBoxBet.SetItemIndex(std::clamp<int>(z.Beton, 1, 15) - 1);
    if (const TBetonEN* b = BetonEN(z.Beton)) z.Fck = b->Fck;
  }
  CheckBoxRysa.SetChecked(false);
  wczytywanie_ = w;
  PoliczWlasnosciBetonu();
  PokazWlasnosciBetonu();
  if (!wczytywanie_) ButtonOK.SetFocus();
}

void TFormDaneZelbT_EN::EkspertKlik() {
  if (S().DaneTarczyDoOdczytu()) {
    if (CheckBoxEx.Checked() != (Z().Ekspert != 0)) CheckBoxEx.SetChecked(Z().Ekspert != 0);
    return;
  }
  if (CheckBoxEx.Checked() && !Komunikat(w_, "PYTANIE", "Wymiarowanie eksperckie", "Kontynuować?", "Tak", "Nie"))
    CheckBoxEx.SetChecked(false);
}

void TFormDaneZelbT_EN::PodlaczPrzyciski() {
  CheckBoxEx.OnClick = [this](ui::Component*) { EkspertKlik(); };
  LabelEx.OnClick = [this](ui::Component*) { CheckBoxEx.SetChecked(!CheckBoxEx.Checked()); };
  CheckBoxUsun.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  SpeedButtonZapisz.OnClick = [this](ui::Component*) { ZapiszClick(); };
  SpeedButtonUsun.OnClick = [this](ui::Component*) { UsunClick(); };
  PodlaczObliczTarczy(w_, SpeedButtonOblicz, SpeedButtonX, SpeedButtonY, [this] { SpeedButtonObliczClick(); });
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszPrzyciskuOK(w_, k, "Żelbet/Ekspertyza"); };
}

// ---- crack-driven added reinforcement ----

void TFormDaneZelbT_EN::PodlaczRysy() {
  CheckBoxRysa.OnClick = [this](ui::Component*) { RysaKlik(); };
  ComboBoxRysa.OnChange = [this](ui::Component*) { ButtonOK.SetFocus(); };
  SpeedButtonRysy.OnClick = [this](ui::Component*) { DaneDoRys(); };
}

// The limits by the wall's exposure: X0 and XC1 0,1 … 0,4 mm (0,4 chosen),
// the other classes 0,1 … 0,3 mm (0,3 chosen).
void TFormDaneZelbT_EN::WypelnijGraniceRys() {
  const bool sucha = Z().EkspozycjaTarczy <= 1;
  ComboBoxRysa.Items().Clear();
  for (const char* g : {"0,1 mm", "0,2 mm", "0,3 mm", "0,4 mm"}) ComboBoxRysa.Items().Add(g);
  if (!sucha) ComboBoxRysa.Items().Delete(3);
  ComboBoxRysa.SetItemIndex(ComboBoxRysa.Items().Count() - 1);
}

void TFormDaneZelbT_EN::RysaKlik() {
  const bool r = CheckBoxRysa.Checked();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelNrRys, &SpeedButtonRysa, &LabelGraniczna,
                                                           &LabelRozwarcia, &ComboBoxRysa, &SpeedButtonRysy})
    c->SetVisible(r);
  LabelWariant.SetVisible(r && w_.Plik("RYT", sizeof(TRysaPlyty)).Istnieje());
  if (!r) return;
  WypelnijGraniceRys();
  ZnajdzWariantyRys();
  if (S().WariantyDoRys.empty()) {
    // No crack variant: the crack-driven bars have nothing to work on.
    CheckBoxRysa.SetChecked(false);
    return;
  }
  PokazWariantRys();
  if (!wczytywanie_) ButtonOK.SetFocus();
}

// The variants flagged for cracks in .WAR; without crack data the crack
// data dialog is asked for; a stored crack variant that is none of the
// task's is erased with its file.
void TFormDaneZelbT_EN::ZnajdzWariantyRys() {
  Wyniki& w = w_;
  TStanZelbetuPlyt& s = S();
  s.WariantyDoRys.clear();
  const PlikZadania ryt = w.Plik("RYT", sizeof(TRysaPlyty));
  if (ryt.Istnieje()) {
    std::vector<TSchematObciazen> war;
    (void)CzytajPlik(w, w.Plik("WAR", sizeof(TSchematObciazen)), war);  // its message is shown
    for (std::size_t i = 0; i < war.size(); ++i)
      if (war[i].Rysy != 0) s.WariantyDoRys.push_back(static_cast<std::int32_t>(i + 1));
  } else {
    DaneDoRys();
  }
  if (!s.WariantyDoRys.empty() || !ryt.Istnieje()) return;
  TRysaPlyty r{};
  if (ryt.Czytaj(0, r) != StanPliku::Ok || r.Wariant <= 0 || r.Wariant > w.LiczbaWariantow()) {
    static_cast<void>(UsunPlik(w, ryt));  // its message is shown
    DaneDoRys();
    return;
  }
  s.RysaPlyty = r;
  s.WariantyDoRys = {r.Wariant};
}

void TFormDaneZelbT_EN::PokazWariantRys() {
  const std::vector<std::int32_t>& v = S().WariantyDoRys;
  LabelWariant.SetVisible(true);
  if (v.size() == 1) {
    const std::int32_t n = v.front();
    std::string t = std::to_string(n) + "/" + std::to_string(n - w_.LiczbaBazowych()) + ".";
    TSchematObciazen war{};
    if (n >= 1 && w_.Plik("WAR", sizeof(TSchematObciazen)).Czytaj(n - 1, war) == StanPliku::Ok) t += war.Nazwa.Tekst();
    LabelWariant.SetCaption(t);
    LabelNrRys.SetVisible(true);
  } else {
    LabelWariant.SetCaption("Liczba wariantów do rys: " + std::to_string(v.size()));
  }
}

// "Dane do rys": the EN crack data dialog of walls.
void TFormDaneZelbT_EN::DaneDoRys() {
  (void)(S().Okno.DialogRysTarczyEN ? S().Okno.DialogRysTarczyEN() : PokazRysyTarczyEN(w_, EditEksp.Text()));
}

}  // namespace qd6::wyniki
