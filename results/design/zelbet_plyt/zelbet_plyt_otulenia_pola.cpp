#include "results/design/zelbet_plyt/zelbet_plyt_otulenia_pola.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <utility>
#include <vector>

#include "common/klasy_betonu.h"
#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "results/projekt_miejsca.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

std::uint8_t BajtZelbetPlytOtuleniaPola(double v) { return static_cast<std::uint8_t>(std::clamp(v, 0.0, 255.0)); }

double Wartosc(const UstawieniaLiczb& u, const ui::Edit& e, bool calkowite) {
  const double v = TekstNaLiczbe(u, e.Text());
  return calkowite ? std::trunc(v) : v;
}

}  // namespace

void OtworzPoleOdchylki(ui::Edit& e, ui::UpDown* strzalki, ui::Label* prefabrykaty, bool otwarte) {
  if (!otwarte) {
    if (prefabrykaty) prefabrykaty->SetVisible(false);
    e.SetText("10 mm");
  }
  e.SetReadOnly(!otwarte);
  e.SetColor(otwarte ? ui::clWindow : ui::clInfoBk);
  if (strzalki) strzalki->SetVisible(otwarte);
}

double OdchylkaZPola(const UstawieniaLiczb& u, ui::Edit& e, double min, double max, bool przepisz) {
  const double v = TekstNaLiczbe(u, e.Text());
  const double g = std::clamp(v, min, max);
  if (g != v && przepisz) e.SetText(FormatujLiczbe(u, 0, g) + " mm");
  return g;
}

void PodlaczPoleOdchylki(const UstawieniaLiczb& u, const PoleOdchylki& p) {
  p.Edit.OnKeyPress = [&u, p](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      p.Enter.SetVisible(false);
      const double v = std::clamp(Wartosc(u, p.Edit, p.Calkowite), p.Min, p.Max);
      if (p.Prefabrykaty) p.Prefabrykaty->SetVisible(v < 5);
      p.Edit.SetText((p.Calkowite ? FormatujLiczbe(u, 0, v) : FormatujWartosc(u, 0, 4, 4, v)) + " mm");
      if (p.Przelicz) p.Przelicz();
      p.OK.SetFocus();
      return;
    }
    FiltrujZnakLiczby(false, false, k);
    p.Enter.SetVisible(true);
  };
  p.Strzalki.OnClick = [&u, p](ui::Component*, ui::UDBtnType b) {
    p.Enter.SetVisible(false);
    const double v = std::clamp(Wartosc(u, p.Edit, p.Calkowite) + (b == ui::btNext ? 1 : -1), p.Min, p.Max);
    if (p.Prefabrykaty) p.Prefabrykaty->SetVisible(v < 5);
    p.Edit.SetText(FormatujLiczbe(u, 0, v) + " mm");
    if (p.Przelicz) p.Przelicz();
  };
}

void PodlaczPoleDodatku(const UstawieniaLiczb& u, const PoleDodatku& p, ui::Label& enter, ui::WinControl& ok,
                        const std::function<void()>& przelicz, const std::function<void()>& zmiana) {
  ui::CheckBox& c = p.Tick;
  ui::Edit& e = p.Edit;
  ui::UpDown& s = p.Strzalki;
  e.SetText("0 mm");
  e.SetReadOnly(true);
  e.SetColor(ui::clInfoBk);
  s.SetVisible(false);
  c.OnClick = [&c, &e, &s, przelicz](ui::Component*) {
    const bool z = c.Checked();
    e.SetReadOnly(!z);
    e.SetColor(z ? ui::clWindow : ui::clInfoBk);
    s.SetVisible(z);
    if (!z) e.SetText("0 mm");
    przelicz();
  };
  e.OnChange = [zmiana](ui::Component*) { zmiana(); };
  const RodzajDodatku rodzaj = p.Rodzaj;
  e.OnKeyPress = [&u, &e, &enter, &ok, rodzaj](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      enter.SetVisible(false);
      double v = TekstNaLiczbe(u, e.Text());
      if (rodzaj == RodzajDodatku::Bezpieczenstwo && v < 1) v = 1;
      if (rodzaj == RodzajDodatku::Redukcja && v > 0) v = -v;
      if (rodzaj == RodzajDodatku::RedukcjaDolna && v > 0) v = -1;
      e.SetText(FormatujWartosc(u, 0, 4, 4, v) + " mm");
      ok.SetFocus();
      return;
    }
    FiltrujZnakLiczby(false, rodzaj != RodzajDodatku::Bezpieczenstwo, k);
    enter.SetVisible(true);
  };
  s.OnClick = [&u, &e, &enter, rodzaj](ui::Component*, ui::UDBtnType b) {
    enter.SetVisible(false);
    double v = TekstNaLiczbe(u, e.Text()) + (b == ui::btNext ? 1 : -1);
    v = rodzaj == RodzajDodatku::Bezpieczenstwo ? std::max(v, 0.0) : std::min(v, 0.0);
    e.SetText(FormatujLiczbe(u, 0, v) + " mm");
  };
}

void WpiszDodatek(const UstawieniaLiczb& u, const PoleDodatku& p, int v) {
  if (v == 0) return;
  p.Edit.SetText(FormatujLiczbe(u, 0, p.Rodzaj == RodzajDodatku::Bezpieczenstwo ? v : -v) + " mm");
  p.Tick.SetChecked(true);
}

std::uint8_t DodatekZPola(const UstawieniaLiczb& u, const PoleDodatku& p) {
  if (!p.Tick.Checked()) return 0;
  const double v = std::trunc(TekstNaLiczbe(u, p.Edit.Text()));
  return BajtZelbetPlytOtuleniaPola(p.Rodzaj == RodzajDodatku::Bezpieczenstwo ? v : -v);
}

bool ProponujKlaseBetonu(Wyniki& w, ui::ComboBox& lista, int zapisana, bool& wczytywanie) {
  TZbrojenieObszaru& z = w.ZelbetPlyt.AktualneDaneZelb;
  const int min = MinimalnaKlasaBetonu(std::max(lista.ItemIndex(), 0));
  if (min == 0 || z.Beton >= min) return true;
  if (Komunikat(w, "PYTANIE", "Zamienić beton na " + NazwaBetonuEN(min) + "?", "", "Tak", "Nie")) {
    z.Beton = static_cast<std::uint8_t>(min);
    return true;
  }
  wczytywanie = true;
  lista.SetItemIndex(zapisana);
  wczytywanie = false;
  return false;
}

std::string NazwaBetonuZestawu(int beton) {
  return BetonEN(beton) ? NazwaBetonuEN(beton) : std::string("Inny");
}

namespace {

}  // namespace

TDodatkiOtulin::TDodatkiOtulin(ui::WinControl* rodzic, const char* grupa, const std::array<const char*, 3>& r)
    : Grupa(rodzic, grupa),
      CheckBoxBezp(&Grupa, std::string("CheckBox") + r[0]),
      CheckBoxOchSt(&Grupa, std::string("CheckBox") + r[1]),
      CheckBoxOchBet(&Grupa, std::string("CheckBox") + r[2]),
      EditBezp(&Grupa, std::string("Edit") + r[0]),
      EditOchSt(&Grupa, std::string("Edit") + r[1]),
      EditOchBet(&Grupa, std::string("Edit") + r[2]),
      UpDownBezp(&Grupa, std::string("UpDown") + r[0]),
      UpDownOchSt(&Grupa, std::string("UpDown") + r[1]),
      UpDownOchBet(&Grupa, std::string("UpDown") + r[2]) {}

void TDodatkiOtulin::Ustaw(const char* stal) {
  Grupa.SetCaption(" Dodatki ");
  CheckBoxBezp.SetCaption("Bezpieczeństwo");
  CheckBoxOchSt.SetCaption(stal);
  CheckBoxOchBet.SetCaption("Ochrona betonu");
}

std::array<PoleDodatku, 3> TDodatkiOtulin::Pola(RodzajDodatku stal, RodzajDodatku beton) {
  return {PoleDodatku{CheckBoxBezp, EditBezp, UpDownBezp, RodzajDodatku::Bezpieczenstwo},
          {CheckBoxOchSt, EditOchSt, UpDownOchSt, stal},
          {CheckBoxOchBet, EditOchBet, UpDownOchBet, beton}};
}

ui::Item TDodatkiOtulin::Opis(ui::SpeedButton* pomocBezp, ui::SpeedButton* pomocStal, ui::SpeedButton* pomocBetonu) {
  std::vector<ui::Item> komorki{&CheckBoxBezp, ui::Spin(EditBezp, UpDownBezp, 6)};
  if (pomocBezp) komorki.emplace_back(pomocBezp);
  komorki.insert(komorki.end(), {&CheckBoxOchSt, ui::Spin(EditOchSt, UpDownOchSt, 6)});
  if (pomocStal) komorki.emplace_back(pomocStal);
  komorki.insert(komorki.end(), {&CheckBoxOchBet, ui::Spin(EditOchBet, UpDownOchBet, 6)});
  if (pomocBetonu) komorki.emplace_back(pomocBetonu);
  return ui::Group(Grupa, ui::Grid(pomocBezp ? 3 : 2, komorki));
}

TFormOtulin::TFormOtulin(Wyniki& w, const char* nazwa, const char* tytul) : Form(nazwa), w_(w) {
  SetCaption(tytul);
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  ButtonOK.SetCaption("OK");
  ButtonAnuluj.SetCaption("Anuluj");
  // Made before the inputs, the buttons are still the last stops of Tab.
  ButtonOK.SetTabOrder(1);
  ButtonAnuluj.SetTabOrder(1);
  // Filled once when shown: a question closing must not refill the lists.
  OnShow = [this](ui::Component*) { FormActivate(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonAnuluj.OnClick = [this](ui::Component*) { ButtonAnulujClick(); };
}

TZbrojenieObszaru& TFormOtulin::Z() { return w_.ZelbetPlyt.AktualneDaneZelb; }

void TFormOtulin::ButtonAnulujClick() {
  for (double& o : Z().OtulinaMin)
    if (o == 0) o = 30;
  SetModalResult(ui::mrAbort);
}

void TFormOtulin::PodlaczPomoce(std::initializer_list<std::pair<ui::SpeedButton*, const char*>> pomoce) {
  for (const auto& [b, h] : pomoce) {
    const std::string haslo = h;
    if (b->Caption().empty()) b->SetCaption("?");
    b->OnClick = [this, haslo](ui::Component*) {
      PokazOpisHasla(w_.Sufler, 2, haslo);
      ButtonOK.SetFocus();
    };
  }
}

void TFormOtulin::UstawWyniki(std::initializer_list<ui::Edit*> pola) {
  for (ui::Edit* e : pola) {
    e->SetReadOnly(true);
    e->SetColor(ui::clInfoBk);
  }
}

void TFormOtulin::PokazBeton() { LabelBet.SetCaption(NazwaBetonuZestawu(Z().Beton)); }

int TFormOtulin::PokazW(int lewo, int gora) {
  SetLeft(lewo);
  SetTop(gora);
  return ShowModal();
}

void WypelnijEkspozycje(ui::ComboBox& c) {
  c.Style = ui::csDropDownList;
  for (const char* n : NazwyEkspozycji) c.Items().Add(n);
}

}  // namespace qd6::wyniki
