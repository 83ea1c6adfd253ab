#include "results/okno/zelbet/obszar_powloki_okna.h"

#include <algorithm>
#include <cmath>

#include "common/geometria_fragmentu.h"
#include "results/design/zelbet_plyt/zelbet_plyt_naprezenia_zadane.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obszar_powloki.h"
#include "results/design/zelbet_plyt/zelbet_plyt_polecenie.h"
#include "results/listy/otwieracze.h"
#include "results/okno/menu_widoku_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/zelbet/panel_powloki_okna.h"
#include "results/okno/zelbet/rysy_okna.h"
#include "results/okno/zelbet/zelbet_okna.h"
#include "results/fragmenty.h"
#include "results/przebiegi.h"
#include "results/odswiezanie.h"
#include "results/wybor_luku.h"
#include "results/widok.h"
#include "results/rysunki/malarze.h"
#include "results/wyniki.h"
#include "ui/menu.h"
#include "ui/aplikacja.h"

namespace qd6::wyniki {

namespace {

struct PozycjaRegionu {
  const char* nazwa;
  const char* napis;
  bool TMenuZelbetu::*flaga;
};
constexpr PozycjaRegionu kRegiony[] = {{"Pow_Prosty", "Obszar prosty", &TMenuZelbetu::Pow_Prosty},
                                      {"Pow_Kolowy", "Kołowy", &TMenuZelbetu::Pow_Kolowy},
                                      {"Pow_Walec", "Walec", &TMenuZelbetu::Pow_Walec},
                                      {"Pow_Stozek", "Stożek", &TMenuZelbetu::Pow_Stozek},
                                      {"Pow_Kopula", "Kopuła", &TMenuZelbetu::Pow_Kopula}};
constexpr const char* kKody[] = {"WgPNB_Pow", "WgPNEN_Pow", "InnyAlgor_Pow"};

}  // namespace

ObszarPowlokiOkna::ObszarPowlokiOkna(Wyniki& w, TFormWyniki& okno, ZelbetOkna& zelbet)
    : w_(w), Okno(okno), Zelbet(zelbet), Menu(okno, "PopupMenuBetPow") {
  Menu.Dodaj(nullptr, kKody[0], "Wg PN-B", 1)->OnClick = [this](ui::Component*) { KodClick(0); };
  Menu.Dodaj(nullptr, kKody[1], "Wg PN-EN", 1)->OnClick = [this](ui::Component*) { KodClick(1); };
  Menu.Dodaj(nullptr, kKody[2], "Inny algorytm", 1)->OnClick = [this](ui::Component*) { KodClick(2); };
  Menu.Dodaj(nullptr, "N1", "-", 0);
  Menu.Dodaj(nullptr, kRegiony[0].nazwa, kRegiony[0].napis, 2)->OnClick = [this](ui::Component*) { Pow_ProstyClick(); };
  Menu.Dodaj(nullptr, kRegiony[1].nazwa, kRegiony[1].napis, 2)->OnClick = [this](ui::Component*) { Pow_KolowyClick(); };
  Menu.Dodaj(nullptr, kRegiony[2].nazwa, kRegiony[2].napis, 2)->OnClick = [this](ui::Component*) {
    Pow_PowierzchniaClick(2);
  };
  Menu.Dodaj(nullptr, kRegiony[3].nazwa, kRegiony[3].napis, 2)->OnClick = [this](ui::Component*) {
    Pow_PowierzchniaClick(3);
  };
  Menu.Dodaj(nullptr, kRegiony[4].nazwa, kRegiony[4].napis, 2)->OnClick = [this](ui::Component*) {
    RegionNiezbudowany(&TMenuZelbetu::Pow_Kopula);
  };
  // "Markery": the marked elements designed with the place's data.
  Menu.Dodaj(nullptr, "Pow_MarkeryZelb", "Markery", 0)->OnClick = [this](ui::Component*) { MarkeryZelbClick(); };
  // A new place of a shell's design material from "Nowe miejsce" of the
  // reinforcement menu: a circular region; the cylinder and the cone as
  // their region items.
  ui::MenuItem* nowe = Zelbet.Pozycja("NoweMiejsce");
  Zelbet.Menu.Dodaj(nowe, "ObszarProsty1", "Obszar prosty", 0)->OnClick = [this](ui::Component*) { ObszarProsty1Click(); };
  Zelbet.Menu.Dodaj(nowe, "Kolowy1", "Kołowy", 0)->OnClick = [this](ui::Component*) { Kolowy1Click(); };
  Zelbet.Menu.Dodaj(nowe, "Walec1", "Walec", 0)->OnClick = [this](ui::Component*) { Powierzchnia1Click(2); };
  Zelbet.Menu.Dodaj(nowe, "Stozek1", "Stożek", 0)->OnClick = [this](ui::Component*) { Powierzchnia1Click(3); };
  // The marked elements as the place's of "Nowe miejsce", as from the
  // region menu.
  Zelbet.Menu.Dodaj(nowe, "MarkeryZelb", "Markery", 0)->OnClick = [this](ui::Component*) { MarkeryZelbClick(); };
  w_.ZelbetPlyt.Okno.PokazMenuPowloki = [this] { PokazMenu(false); };
  // A new place of the shell starts the pick of its plane among the
  // elements shown.
  w_.ZelbetPlyt.Okno.RozpocznijWybor = [this](std::uint8_t zadanie) {
    if (zadanie & ZwSrodekLuku)
      WybierzBiegun();
    else if (zadanie & ZwMiejsce)
      WybierzMiejsceZbrojenia();
    else if (zadanie & ZwStrefyNaprezen)
      WybierzNaprezeniaZadane();
    else if (zadanie & ZwOdczytNaprezen)
      WybierzNaprezeniaZadane(true);
  };
  // "Zakończ" completes the region pick once the pick mode has ended.
  auto zakoncz = Okno.SpeedButtonZakoncz.OnClick;
  Okno.SpeedButtonZakoncz.OnClick = [this, zakoncz](ui::Component* c) {
    if (TrwaWybor && Biegun) {
      if (Wezly.size() < 3) return;
      TrwaWybor = false;
      if (zakoncz) zakoncz(c);
      ZakonczBiegun();
      return;
    }
    // A surface pick ended before its surface was found gives no place.
    if (TrwaWybor && Powierzchnia != 0 && !PowierzchniaWybrana) {
      TrwaWybor = false;
      if (zakoncz) zakoncz(c);
      PorzucWyborPowierzchni();
      return;
    }
    const bool obszar = TrwaWybor;
    const bool naprezenia = w_.Listy.TrwaZadawanieNaprezen;
    const bool odczyt = w_.Listy.TrwaOdczytNaprezenWOsi;
    TrwaWybor = false;
    if (zakoncz) zakoncz(c);
    if (obszar) ZakonczWybor();
    if (odczyt || naprezenia) w_.Rysunek.IkonyPlaskich = IkonyPlaskichPrzed;
    // The read-out of the typed stresses ends: its labels and map go and
    // the data of the shell or the plate are shown again.
    if (odczyt) {
      ZakonczPokazNaprezen(w_);
      Okno.PaintBoxSzkicPaint();
      const bool powloka = w_.TypModelu() == TypModeluZadania::Powloka;
      if (powloka ? DaneZbrojeniaPowloki(w_) : DaneZbrojeniaPlyty(w_)) Zelbet.PokazMenuZelbetu();
    }
    // The stresses typed are stored and the data of the shell or the
    // plate shown again.
    if (naprezenia) {
      ZapiszNaprezeniaZadane(w_);
      Okno.PaintBoxSzkicPaint();
      const bool powloka = w_.TypModelu() == TypModeluZadania::Powloka;
      if (powloka ? DaneZbrojeniaPowloki(w_) : DaneZbrojeniaPlyty(w_)) Zelbet.PokazMenuZelbetu();
    }
  };
}

ObszarPowlokiOkna::~ObszarPowlokiOkna() {
  w_.ZelbetPlyt.Okno.PokazMenuPowloki = nullptr;
  w_.ZelbetPlyt.Okno.RozpocznijWybor = nullptr;
}

void ObszarPowlokiOkna::PokazMenu(bool zKodami) {
  const TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  const bool tarcza = w_.NaglowekZadania.TylkoTarcza != 0;
  for (const char* k : kKody) Pozycja(k)->SetVisible(zKodami);
  Pozycja("N1")->SetVisible(zKodami);
  Pozycja("Pow_Prosty")->SetVisible(true);
  Pozycja("Pow_Kolowy")->SetVisible(true);
  // A shell worked as a wall has no cylinder, cone or dome; a code
  // choice offers the dome too.
  Pozycja("Pow_Walec")->SetVisible(!tarcza);
  Pozycja("Pow_Stozek")->SetVisible(!tarcza);
  Pozycja("Pow_Kopula")->SetVisible(zKodami && !tarcza);
  Pozycja("Pow_MarkeryZelb")->SetVisible(!w_.Rysunek.MarkeryElementow.empty() && KodZaznaczony() != 2);
  Pozycja("Pow_MarkeryZelb")->SetChecked(s.Menu.MarkeryZelb);
  const std::uint8_t kod = w_.NaglowekZadania.KodBetonu;
  for (std::uint8_t k = 0; k < 3; ++k) Pozycja(kKody[k])->SetChecked(k == kod);
  const ui::TPoint p = ui::Mouse().CursorPos();
  Menu.Menu.Popup(p.X, p.Y);
}

// The shell data of the place, whose OK designs the marked elements alone
// (the run takes the markers while "Markery" is ticked).
void ObszarPowlokiOkna::MarkeryZelbClick() {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  if (Okno.Powierzchnie && Okno.Powierzchnie->Powloka) Okno.Powierzchnie->Powloka->PanelPowloka.SetVisible(false);
  s.Menu.MarkeryZelb = true;
  Zelbet.Pozycja("MarkeryZelb")->SetChecked(true);
  Pozycja("Pow_MarkeryZelb")->SetChecked(true);
  s.ElementyDoWymiarowania.clear();
  if (DaneZbrojeniaPowloki(w_)) Zelbet.PokazMenuZelbetu();
}

std::uint8_t ObszarPowlokiOkna::KodZaznaczony() const {
  for (std::uint8_t k = 0; k < 3; ++k)
    if (Pozycja(kKody[k])->Visible() && Pozycja(kKody[k])->Checked()) return k;
  return w_.NaglowekZadania.KodBetonu;
}

// A code item: the code ticked and the menu again, with the regions of
// that code.
void ObszarPowlokiOkna::KodClick(std::uint8_t kod) {
  w_.NaglowekZadania.KodBetonu = kod;
  for (std::uint8_t k = 0; k < 3; ++k) Pozycja(kKody[k])->SetChecked(k == kod);
  if (kod == 1 && w_.NaglowekZadania.TylkoTarcza) {
    Pow_ProstyClick();
    return;
  }
  PokazMenu(true);
}

void ObszarPowlokiOkna::ZaznaczRegion(bool TMenuZelbetu::*pozycja) {
  TMenuZelbetu& m = w_.ZelbetPlyt.Menu;
  for (const PozycjaRegionu& r : kRegiony) {
    m.*(r.flaga) = r.flaga == pozycja;
    Pozycja(r.nazwa)->SetChecked(r.flaga == pozycja);
  }
}

// The dome's pick is not built: the choice says so and changes nothing.
void ObszarPowlokiOkna::RegionNiezbudowany(bool TMenuZelbetu::*) { Komunikat(w_, "INFORMACJA", "W opracowaniu"); }

void ObszarPowlokiOkna::Pow_ProstyClick() {
  w_.NaglowekZadania.KodBetonu = KodZaznaczony();
  w_.ZelbetPlyt.ElementyWyroznione.clear();
  ZaznaczRegion(&TMenuZelbetu::Pow_Prosty);
  WybierzMiejsceZbrojenia();
}

// A circular region: the pick of three nodes on an arc, whose centre is
// the pole of the place's polar bars and whose plane is the place's.
void ObszarPowlokiOkna::Pow_KolowyClick() {
  w_.NaglowekZadania.KodBetonu = KodZaznaczony();
  w_.ZelbetPlyt.ElementyWyroznione.clear();
  ZaznaczRegion(&TMenuZelbetu::Pow_Kolowy);
  Okno.PanelSklad.SetVisible(false);
  if (Okno.Powierzchnie && Okno.Powierzchnie->Powloka) Okno.Powierzchnie->Powloka->PanelPowloka.SetVisible(false);
  ZacznijMiejscePowloki(w_);
  WybierzBiegun();
}

// "Kołowy" of "Nowe miejsce": the elements of the design material alone
// are shown, with their nodes, and the circular region is picked among
// them; the new place is the one after the task's last.
void ObszarPowlokiOkna::Kolowy1Click() {
  Wyniki& w = w_;
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const MiejscePrzedWyborem przed{s.NrMiejsca, s.BiezaceMiejsca, s.AktualneDaneZelb};
  Zelbet.PanelZestaw.SetVisible(false);
  Zelbet.Pozycja("Kolowy1")->SetChecked(true);
  s.Menu.StanPlytowy = true;
  s.Menu.StanTarczowy = false;
  Zelbet.PokazTylkoElementyMaterialu();
  Okno.PanelLegenda.SetVisible(false);
  s.ElementyWyroznione.clear();
  ZaznaczRegion(&TMenuZelbetu::Pow_Kolowy);
  Okno.PanelSklad.SetVisible(false);
  if (Okno.Powierzchnie && Okno.Powierzchnie->Powloka) Okno.Powierzchnie->Powloka->PanelPowloka.SetVisible(false);
  ZacznijMiejscePowloki(w);
  WybierzBiegun();
  MiejscePrzed = przed;
  Okno.TylkoNoweZbr.SetVisible(true);
}

// "Walec" or "Stożek" of the region menu: the surface picked on the
// fragment shown, with the code ticked.
void ObszarPowlokiOkna::Pow_PowierzchniaClick(std::uint8_t uklad) {
  w_.NaglowekZadania.KodBetonu = KodZaznaczony();
  ZaznaczRegion(uklad == 2 ? &TMenuZelbetu::Pow_Walec : &TMenuZelbetu::Pow_Stozek);
  ZacznijWyborPowierzchni(uklad);
}

// "Walec" or "Stożek" of "Nowe miejsce": the elements of the design
// material alone are shown and the surface is picked among them; the
// cylinder is picked with the Z axis upright. The new place is the one
// after the task's last.
void ObszarPowlokiOkna::Powierzchnia1Click(std::uint8_t uklad) {
  Wyniki& w = w_;
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const MiejscePrzedWyborem przed{s.NrMiejsca, s.BiezaceMiejsca, s.AktualneDaneZelb};
  Zelbet.PanelZestaw.SetVisible(false);
  Zelbet.Pozycja(uklad == 2 ? "Walec1" : "Stozek1")->SetChecked(true);
  s.Menu.StanPlytowy = true;
  s.Menu.StanTarczowy = false;
  Zelbet.PokazTylkoElementyMaterialu();
  Okno.PanelLegenda.SetVisible(false);
  ZaznaczRegion(uklad == 2 ? &TMenuZelbetu::Pow_Walec : &TMenuZelbetu::Pow_Stozek);
  if (uklad == 2) Okno.MenuWidoku->PionowaZ.Click();
  ZacznijWyborPowierzchni(uklad);
  MiejscePrzed = przed;
  Okno.TylkoNoweZbr.SetVisible(true);
}

// Three nodes on an arc (the tool "Łukiem"), for the cone a fourth on a
// generatrix (the tool "Linią łamaną").
void ObszarPowlokiOkna::ZacznijWyborPowierzchni(std::uint8_t uklad) {
  Wyniki& w = w_;
  w.ZelbetPlyt.ElementyWyroznione.clear();
  Okno.PanelSklad.SetVisible(false);
  if (Okno.Powierzchnie && Okno.Powierzchnie->Powloka) Okno.Powierzchnie->Powloka->PanelPowloka.SetVisible(false);
  ZacznijMiejscePowloki(w);
  MiejscePrzed.reset();
  w.ZelbetPlyt.ZadaniaWyboru &= static_cast<std::uint8_t>(~ZwSrodekLuku);
  ZacznijWyborWezlow(false, uklad == 2 ? Okno.LukWybor : Okno.LamanaWybor,
                     uklad == 2 ? "Wybierz trzy węzły na łuku" : "Wybierz trzy węzły na łuku i węzeł na tworzącej");
  Powierzchnia = uklad;
}

void ObszarPowlokiOkna::PorzucWyborPowierzchni() {
  Wyniki& w = w_;
  Powierzchnia = 0;
  Wezly.clear();
  w.Rysunek.Pokaz.IkonyWezlow = IkonyPrzed;
  w.ZelbetPlyt.DefiniowanieMiejsca = false;
  if (MiejscePrzed) {
    TStanZelbetuPlyt& s = w.ZelbetPlyt;
    s.NrMiejsca = MiejscePrzed->NrMiejsca;
    s.BiezaceMiejsca = MiejscePrzed->BiezaceMiejsca;
    s.AktualneDaneZelb = MiejscePrzed->Dane;
    MiejscePrzed.reset();
  }
  Okno.UstawDostepPrzyciskow(true);
  Okno.PaintBoxSzkicPaint();
}

bool ObszarPowlokiOkna::ZastosujPowierzchnie() {
  Wyniki& w = w_;
  const std::size_t ile = Powierzchnia == 2 ? 3 : 4;
  if (Wezly.size() < ile) return false;
  const std::int32_t N = static_cast<std::int32_t>(w.WspolrzedneWezlow.size());
  std::vector<PunktFragmentu> p;
  for (std::size_t k = 0; k < ile; ++k) {
    const std::int32_t n = Wezly[k];
    if (n < 1 || n > N) {
      Wezly.clear();
      return false;
    }
    const auto& q = w.WspolrzedneWezlow[static_cast<std::size_t>(n - 1)];
    p.push_back({q[0], q[1], q[2]});
  }
  // A cone's reinforcement runs round an upright axis: its base circle
  // lies level.
  if (Powierzchnia == 3 && (std::fabs(p[0][2] - p[1][2]) > 0.001 || std::fabs(p[0][2] - p[2][2]) > 0.001)) {
    Komunikat(w, "UWAGA", "Stożek musi mieć pionową oś");
    Wezly.clear();
    Okno.PaintBoxSzkicPaint();
    return false;
  }
  KoloFragmentu kolo;
  std::vector<std::uint8_t> wezly;
  const WezelFragmentu wezel = [&w](std::size_t i) {
    const auto& q = w.WspolrzedneWezlow[i];
    return PunktFragmentu{q[0], q[1], q[2]};
  };
  const std::size_t liczba = LiczbaWezlowModelu(w);
  const double t = OdchylkaWyboru(w);
  const bool jest = KoloTrzechPunktow(p[0], p[1], p[2], kolo) &&
                    (Powierzchnia == 2 ? WezlyNaWalcu(p[0], p[1], p[2], liczba, wezel, t, wezly)
                                       : WezlyNaStozku(p[0], p[1], p[2], p[3], liczba, wezel, t, wezly));
  if (!jest) {
    Komunikat(w, "UWAGA", "Trzy węzły na prostej");
    Wezly.clear();
    Okno.PaintBoxSzkicPaint();
    return false;
  }
  ZapamietajFragment(w);
  ZastosujWezlyFragmentu(w, wezly, true);
  TZbrojenieObszaru& z = w.ZelbetPlyt.AktualneDaneZelb;
  z.XsBiegun = kolo.O[0];
  z.YsBiegun = kolo.O[1];
  z.ZsBiegun = static_cast<float>(kolo.O[2]);
  z.Biegunowe = Powierzchnia;
  PowierzchniaWybrana = true;
  WyznaczMaksimaWynikow(w);
  OdswiezWidok(w);
  Okno.PaintBoxSzkicPaint();
  return true;
}

void ObszarPowlokiOkna::ObszarProsty1Click() {
  Wyniki& w = w_;
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  Zelbet.PanelZestaw.SetVisible(false);
  s.Menu.StanPlytowy = true;
  s.Menu.StanTarczowy = false;
  ZaznaczRegion(&TMenuZelbetu::Pow_Prosty);
  if (!w.FragmentZelbetowy) Zelbet.PokazTylkoElementyMaterialu();
  w.Rysunek.ModelSam = true;
  Okno.PanelLegenda.SetVisible(false);
  Okno.TylkoNoweZbr.SetVisible(true);
  w.FragmentZelbetowy = false;
  WybierzMiejsceZbrojenia();
}

// The pick of a new shell place by its plane: nodes clicked until
// "Zakończ".
void ObszarPowlokiOkna::WybierzMiejsceZbrojenia() {
  MiejscePrzed.reset();
  Okno.PanelSklad.SetVisible(false);
  if (Okno.Powierzchnie && Okno.Powierzchnie->Powloka) Okno.Powierzchnie->Powloka->PanelPowloka.SetVisible(false);
  ZacznijMiejscePowloki(w_);
  w_.Rysunek.Metoda = MetodaWyboru::Plaszczyzna;
  ZacznijWyborWezlow(false, Okno.PlaszczWybor, "Wybierz płaski fragment (oś X zbrojenia)");
}

// Elements picked by windows, each pick typing its stresses (or reading
// out those typed), until "Zakończ".
void ObszarPowlokiOkna::WybierzNaprezeniaZadane(bool odczyt) {
  TStanList& l = w_.Listy;
  l.TrwaLista = RodzajListy::Brak;
  l.TrwaOdczyt = RodzajOdczytuWezlow::Brak;
  l.TrwaOdczytMomentow = l.TrwaOdczytZbrojenia = l.TrwaWyborMiejscaZbrojenia = false;
  l.TrwaWyborWlasnegoZbrojenia = l.TrwaUsuwanieWlasnegoZbrojenia = l.TrwaDozbrojenieStref = false;
  l.TrwaOdczytPowierzchni.reset();
  l.TrwaZadawanieNaprezen = !odczyt;
  l.TrwaOdczytNaprezenWOsi = odczyt;
  // The elements the pick takes are marked: every element for typing, for
  // the read-out only those with a typed stress of the component shown.
  TStanRysunku& r = w_.Rysunek;
  IkonyPlaskichPrzed = r.IkonyPlaskich;
  if (odczyt)
    r.IkonyPlaskich = ElementyZNaprezeniemWOsi(w_);
  else
    r.IkonyPlaskich.assign(static_cast<std::size_t>(std::max(w_.LiczbaPlaskich(), 0)), 1);
  r.ZbiorWyboru.clear();
  Okno.ZacznijWyborOdczytu("Wybierz miejsce");
}

void ObszarPowlokiOkna::WybierzBiegun() {
  MiejscePrzed.reset();
  w_.ZelbetPlyt.ZadaniaWyboru &= static_cast<std::uint8_t>(~ZwSrodekLuku);
  ZacznijWyborWezlow(true, Okno.LukWybor, "Wybierz trzy węzły na łuku");
}

// Nodes clicked on the model with their icons shown, until "Zakończ"; the
// result buttons locked meanwhile.
void ObszarPowlokiOkna::ZacznijWyborWezlow(bool biegun, ui::MenuItem& sposob, const std::string& komunikat) {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  r.ZbiorWyboru.clear();
  Okno.UstawDostepPrzyciskow(false);
  Wezly.clear();
  TrwaWybor = true;
  Biegun = biegun;
  Powierzchnia = 0;
  PowierzchniaWybrana = false;
  r.WyborWToku = true;
  IkonyPrzed = r.Pokaz.IkonyWezlow;
  r.Pokaz.IkonyWezlow = true;
  sposob.SetVisible(true);
  sposob.SetChecked(true);
  Okno.ZakonczWybor.SetVisible(true);
  Okno.SpeedButtonZakoncz.SetVisible(true);
  r.KomunikatRysunku = komunikat;
  Okno.PaintBoxSzkicPaint();
  OpisTrybuWyboru(w, Okno.PaintBoxSzkic.Canvas(), r.SzerokoscRysunku, r.WysokoscRysunku, r.KomunikatRysunku);
}

bool ObszarPowlokiOkna::ZakonczBiegun() {
  Wyniki& w = w_;
  Biegun = false;
  w.Rysunek.Pokaz.IkonyWezlow = IkonyPrzed;
  w.Rysunek.KomunikatRysunku.clear();
  Okno.LukWybor.SetChecked(false);
  Okno.SpeedButtonZakoncz.SetVisible(false);
  const std::vector<std::int32_t> wezly = Wezly;
  Wezly.clear();
  const WynikBieguna wynik = ZakonczWyborBieguna(w, wezly);
  Okno.UstawDostepPrzyciskow(true);
  // Without a new place the place shown before the pick is current again.
  const std::optional<MiejscePrzedWyborem> przed = MiejscePrzed;
  MiejscePrzed.reset();
  const auto przywroc = [&] {
    if (!przed) return;
    TStanZelbetuPlyt& s = w.ZelbetPlyt;
    s.NrMiejsca = przed->NrMiejsca;
    s.BiezaceMiejsca = przed->BiezaceMiejsca;
    s.AktualneDaneZelb = przed->Dane;
  };
  if (wynik != WynikBieguna::Zapisany) przywroc();
  Okno.PaintBoxSzkicPaint();
  if (wynik != WynikBieguna::Zapisany) {
    if (w.TypModelu() == TypModeluZadania::Powloka) w.ZelbetPlyt.DefiniowanieMiejsca = false;
    return false;
  }
  // A shell's circular region: the place of the arc's plane.
  if (w.TypModelu() == TypModeluZadania::Powloka) {
    const WynikObszaruPowloki r = ZakonczWyborPowloki(w, wezly, 1);
    w.ZelbetPlyt.DefiniowanieMiejsca = false;
    if (Okno.Powierzchnie) Okno.Powierzchnie->ZaznaczUkladWspolny();
    if (r == WynikObszaruPowloki::Zaprojektowany) {
      Zelbet.LabelZestaw.SetCaption(std::to_string(w.ZelbetPlyt.NrMiejsca));
      Zelbet.PokazMenuZelbetu();
    } else {
      przywroc();
      Okno.PaintBoxSzkicPaint();
    }
    return true;
  }
  // The plate data open again with the pole found.
  if (w.TypModelu() == TypModeluZadania::Plyta && DaneZbrojeniaPlyty(w) && !w.ZelbetPlyt.ZbrojenieWPunktach.empty())
    Zelbet.PokazMenuZelbetu();
  return true;
}

// Each click on a shown node adds it; a click beside every node counts
// for nothing.
bool ObszarPowlokiOkna::Mysz(bool wDol, int x, int y) {
  if (!TrwaWybor) return false;
  if (wDol) return true;
  // The applied surface takes no further node.
  if (PowierzchniaWybrana) return true;
  const std::int32_t n = WezelPrzyPunkcie(w_, x, y, TolerancjaKlikniecia());
  if (n != 0) Wezly.push_back(n);
  if (Powierzchnia != 0) ZastosujPowierzchnie();
  return true;
}

void ObszarPowlokiOkna::ZakonczWybor() {
  Wyniki& w = w_;
  w.Rysunek.Pokaz.IkonyWezlow = IkonyPrzed;
  const std::vector<std::int32_t> wezly = Wezly;
  Wezly.clear();
  const std::uint8_t uklad = PowierzchniaWybrana ? Powierzchnia : 0;
  Powierzchnia = 0;
  PowierzchniaWybrana = false;
  const WynikObszaruPowloki wynik = ZakonczWyborPowloki(w, wezly, uklad);
  w.ZelbetPlyt.DefiniowanieMiejsca = false;
  // Without a new place the place shown before a pick of "Nowe miejsce"
  // is current again.
  if (wynik != WynikObszaruPowloki::Zaprojektowany && MiejscePrzed) {
    TStanZelbetuPlyt& s = w.ZelbetPlyt;
    s.NrMiejsca = MiejscePrzed->NrMiejsca;
    s.BiezaceMiejsca = MiejscePrzed->BiezaceMiejsca;
    s.AktualneDaneZelb = MiejscePrzed->Dane;
  }
  MiejscePrzed.reset();
  if (Okno.Powierzchnie) Okno.Powierzchnie->ZaznaczUkladWspolny();
  Okno.UstawDostepPrzyciskow(true);
  // The designed place is shown with its layer and menu.
  if (wynik == WynikObszaruPowloki::Zaprojektowany) {
    Zelbet.LabelZestaw.SetCaption(std::to_string(w.ZelbetPlyt.NrMiejsca));
    Zelbet.PokazMenuZelbetu();
    return;
  }
  Okno.PaintBoxSzkicPaint();
}

bool PowierzchnieOkna::MyszZelbetu(bool wDol, int x, int y) {
  return (ObszarPowloki && ObszarPowloki->Mysz(wDol, x, y)) || (Rysy && Rysy->MyszOdczytu(wDol, x, y));
}

}  // namespace qd6::wyniki
