// Courses along a chain of bars from the results window: "Przebieg" of the
// bar force menu and of the deflection menu start the pick of a chain, two
// nodes clicked on the picture (or several with the polyline tool, ended by
// a right click) give the bars that join the nodes along the picked line,
// the chain is drawn thick and the courses window opens over it. OK keeps
// the segment pick for the next chain; "Anuluj" ends the pick; "Zakończ"
// ends it at any time, and after a deflection course switches the
// deformed model off.
#include <memory>

#include "komunikaty/komunikat_sufler.h"
#include "results/listy/otwieracze.h"
#include "results/okno/wykresy/okno_przebiegow.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/wykresy/wykresy_okna.h"
#include "results/okno/prety/prety_okna.h"
#include "results/przebiegi.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"
#include "results/widok.h"

namespace qd6::wyniki {

namespace {

// Forgets the chain and its picked points.
void ZapomnijLancuch(Wyniki& w) {
  StanWyboru& s = w.WarstwyPretow.Wybor;
  s.PunktyWyboru.clear();
  s.KonceLancucha = {0, 0};
  w.Rysunek.ZbiorWyboru.clear();
}

}  // namespace

WykresyOkna::WykresyOkna(Wyniki& w, TFormWyniki& okno) : w_(w), Okno(okno), Forma(okno) {}

WykresyOkna::~WykresyOkna() = default;

void TFormWyniki::PodlaczPrzebiegi() {
  Prety->PrzebiegSW.OnClick = [this](ui::Component*) {
    if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Siły wewnętrzne/Przebieg");
    Wykresy->WlaczPrzebiegiSil();
  };
  Prety->PrzebiegSB.OnClick = [this](ui::Component*) {
    if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Naprężenia/Przebieg");
    Wykresy->WlaczPrzebiegiSil();
  };
  MenuUgiec->PrzebiegUg.OnClick = [this](ui::Component*) { Wykresy->PrzebiegUgClick(); };
  // "Zakończ" also ends the pick of a chain.
  auto zakoncz = SpeedButtonZakoncz.OnClick;
  SpeedButtonZakoncz.OnClick = [this, zakoncz](ui::Component* c) {
    Wyniki& w = w_;
    TrybyWyboru& t = w.WarstwyPretow.Wybor.Tryby;
    if (t.LancuchPrzebiegow) {
      // A deflection course was picked over the deformed model: it goes
      // with the pick.
      if (Wykresy->WierszPrzebiegu >= 0) w.Warstwa.ModelUgiety = false;
      t.LancuchPrzebiegow = false;
      ZapomnijLancuch(w);
      PokazMenuWyboru(false);
    }
    if (zakoncz) zakoncz(c);
  };
}

void WykresyOkna::WlaczPrzebiegiSil() {
  Wyniki& w = w_;
  if (w.Sufler.PokazSuflera)
    PokazOpisHasla(w.Sufler, 1, w.Warstwa.NaprezeniaPretow ? "Naprężenia/Przebiegi" : "Siły wewnętrzne/Przebiegi");
  Okno.PanelSklad.SetVisible(false);
  WierszPrzebiegu = -1;
  StanWyboru& s = w.WarstwyPretow.Wybor;
  s.Tryby = {};
  s.Tryby.LancuchPrzebiegow = true;
  s.Narzedzie = NarzedzieWyboru::Odcinek;
  // The course is picked node by node.
  s.WybieraneWezly = true;
  s.WybieranePrety = s.WybieraneElementy = false;
  ZapomnijLancuch(w);
  TStanRysunku& r = w.Rysunek;
  r.WyborWToku = true;
  r.Metoda = MetodaWyboru::Odcinek;
  Okno.PokazMenuWyboru(true);
  Okno.OdcinekWybor.SetChecked(true);
  Okno.LamanaWybor.SetChecked(false);
  r.KomunikatRysunku = w.Warstwa.NaprezeniaPretow ? "Przebiegi naprężeń - wybierz odcinek"
                                                  : "Przebiegi sił wewnętrznych - wybierz odcinek";
  Okno.UstawDostepPrzyciskow(false);
  Okno.PaintBoxSzkicPaint();
}

void WykresyOkna::PrzebiegUgClick() {
  Wyniki& w = w_;
  if (!Okno.MenuUgiec->PrzebiegUg.Checked()) {
    Okno.MenuUgiec->SiatkaModelu.SetChecked(true);
    w.Rysunek.Pokaz.SiatkaModelu = true;
    Okno.ZarysDruciany.SetChecked(true);
    w.WarstwyPretow.Pokaz.ZarysDruciany = true;
    Okno.WidokUgiecClick();
  }
  Okno.MenuUgiec->PrzebiegUg.SetChecked(true);
  WlaczPrzebiegiSil();
  if (!Okno.MenuUgiec->XUg.Checked() && !Okno.MenuUgiec->YUg.Checked() && !Okno.MenuUgiec->ZUg.Checked())
    Okno.SkladoweUgiecClick(w.TypModelu() == TypModeluZadania::Plyta ? Okno.MenuUgiec->ZUg : Okno.MenuUgiec->XUg);
  WierszPrzebiegu = Okno.MenuUgiec->ZUg.Checked() ? UgiecieZ : Okno.MenuUgiec->YUg.Checked() ? UgiecieY : UgiecieX;
  w.Rysunek.KomunikatRysunku = "Przebieg ugięć - wybierz odcinek";
  Okno.PaintBoxSzkicPaint();
}

bool WykresyOkna::MyszPrzebiegow(bool wDol, ui::MouseButton b, int x, int y) {
  Wyniki& w = w_;
  StanWyboru& s = w.WarstwyPretow.Wybor;
  if (!s.Tryby.LancuchPrzebiegow || !w.Rysunek.WyborWToku) return false;
  if (wDol) return true;
  const bool lamana = Okno.LamanaWybor.Checked();
  if (b == ui::mbRight) {
    // The polyline ends with a right click.
    if (lamana && s.PunktyWyboru.size() >= 2) PrzebiegiWzdluzPretow();
    return true;
  }
  if (b != ui::mbLeft) return true;
  // A click in empty space picks nothing.
  const std::int32_t n = WezelPrzyPunkcie(w, x, y, TolerancjaKlikniecia());
  if (n == 0) return true;
  DodajPunktWskazany(w, n, x, y);
  if (!lamana && s.PunktyWyboru.size() >= 2) {
    PrzebiegiWzdluzPretow();
    return true;
  }
  Okno.PaintBoxSzkicPaint();
  return true;
}

void WykresyOkna::PrzebiegiWzdluzPretow() {
  Wyniki& w = w_;
  StanWyboru& s = w.WarstwyPretow.Wybor;
  // The pick with the tool in hand: the nodes along each picked segment,
  // then the bars that join them.
  std::vector<std::int32_t> wezly;
  for (std::size_t i = 0; i + 1 < s.PunktyWyboru.size(); ++i) {
    const TPunktWyboru& a = s.PunktyWyboru[i];
    const TPunktWyboru& b = s.PunktyWyboru[i + 1];
    for (std::int32_t n : WezlyNaOdcinku(w, {a.X, a.Y}, {b.X, b.Y}, TolerancjaKlikniecia()))
      if (wezly.empty() || wezly.back() != n) wezly.push_back(n);
  }
  w.Rysunek.ZbiorWyboru = LancuchPretow(w, wezly, s.KonceLancucha);
  TPrzebiegi przebiegi;
  // The course of the layer shown: displacements, stresses or forces.
  const RodzajPrzebiegu rodzaj = WierszPrzebiegu >= 0           ? RodzajPrzebiegu::Ugiecia
                                 : w.Warstwa.NaprezeniaPretow ? RodzajPrzebiegu::Naprezenia
                                                              : RodzajPrzebiegu::Sily;
  if (w.Rysunek.ZbiorWyboru.empty() || !PoliczPrzebiegi(w, w.Rysunek.ZbiorWyboru, s.KonceLancucha[0], rodzaj, przebiegi)) {
    // Nothing picked (or results that cannot be read): no window.
    ZapomnijLancuch(w);
    Okno.PaintBoxSzkicPaint();
    return;
  }
  w.WarstwyPretow.LancuchPokazany = true;
  Okno.PaintBoxSzkicPaint();
  int wynik = ui::mrCancel;
  {
    auto f = std::make_unique<TFormPrzebiegSW>(w, przebiegi, WierszPrzebiegu);
    // The picture alone goes back to its whole view; the chain's pick stays.
    f->JedenDoJeden = [this] {
      wyniki::PowiekszenieJedenDoJeden(w_);
      Okno.PaintBoxSzkicPaint();
    };
    f->SetLeft(w_.Sufler.PolozenieDialogu.X);
    f->SetTop(w_.Sufler.PolozenieDialogu.Y);
    wynik = f->ShowModal();
    w_.Sufler.PolozenieDialogu = {f->Left(), f->Top()};
  }
  w.WarstwyPretow.LancuchPokazany = false;
  ZapomnijLancuch(w);
  if (wynik == ui::mrOk) {
    // The segment pick stays for the next chain.
    for (ui::MenuItem* m : {&Okno.OdcinekWybor, &Okno.OdchylkaWybor, &Okno.ZakonczWybor}) m->SetVisible(true);
    Okno.OdcinekWybor.SetChecked(true);
    Okno.LamanaWybor.SetChecked(false);
    Okno.SpeedButtonZakoncz.SetVisible(true);
    w.Rysunek.KomunikatRysunku = rodzaj == RodzajPrzebiegu::Ugiecia      ? "Przebieg ugięć"
                                 : rodzaj == RodzajPrzebiegu::Naprezenia ? "Przebiegi naprężeń"
                                                                         : "Przebiegi sił wewnętrznych";
    Okno.PaintBoxSzkicPaint();
    return;
  }
  Okno.SpeedButtonZakoncz.Click();
}

}  // namespace qd6::wyniki
