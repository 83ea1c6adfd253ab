// Forces of a beam across plane elements from the results window: in
// plate, wall and shell models the buckling button reads "Siły w belce"
// ("Siły w paśmie" in walls). Its options dialog comes first; then the
// user clicks the beam's axis on the picture (two nodes in a plate, two
// axis nodes and a direction node elsewhere, three nodes on an arc) and
// the courses window shows the beam's forces summed across the strip of
// elements at each station. OK there starts the pick of the next beam;
// "Anuluj" or "Zakończ" ends the mode.
#include <algorithm>
#include <cmath>
#include <memory>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "results/belki_plaskie.h"
#include "results/czytanie_zadania.h"
#include "results/listy/listy_kombinacji.h"
#include "results/listy/otwieracze.h"
#include "results/okno/prety/dialog_sily_belki.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/okno/wykresy/okno_przebiegow.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/prety/prety_okna.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/przebiegi.h"
#include "results/rysunki/rysunek.h"
#include "results/widok.h"

namespace qd6::wyniki {

namespace {

bool PlytaModel(const Wyniki& w) { return w.TypModelu() == TypModeluZadania::Plyta; }

// The nodes the axis needs: two for a straight beam in a plate, three
// otherwise.
std::size_t WezlyPotrzebne(const Wyniki& w, const TOpcjeSilWBelce& o) { return o.Bajty[0] != 0 && PlytaModel(w) ? 2 : 3; }

// The governing component of the envelope (1..6 N .. Mz) of the dialog's
// code, which counts the components the model type has.
std::uint8_t WiodacaSkladowa(const Wyniki& w, std::uint8_t kod) {
  const TypModeluZadania t = w.TypModelu();
  if (kod == 0) return 0;
  if (t == TypModeluZadania::Plyta) return kod == 1 ? 3 : kod == 2 ? 4 : 5;
  if (t == TypModeluZadania::Tarcza || t == TypModeluZadania::OsiowaSymetria) return kod == 1 ? 1 : kod == 2 ? 2 : 6;
  return kod;
}

}  // namespace

void PretyOkna::PodlaczSilyWBelce() {
  // The buckling button of bar models carries the beam command in models
  // of plane elements.
  auto wyboczenie = Okno.SpeedButtonEuler.OnClick;
  Okno.SpeedButtonEuler.OnClick = [this, wyboczenie](ui::Component* c) {
    if (Okno.SpeedButtonEuler.Caption() != "Wyboczenie") {
      Okno.PunktMenu = Okno.Mysz();
      Okno.ZakonczTrybWyboru();
      // The beam runs across plane elements: a fragment that shows bars
      // beside them keeps the plane elements alone.
      Wyniki& w = w_;
      bool prety = false, plaskie = false;
      for (std::int32_t i = 1; !prety && i <= static_cast<std::int32_t>(w.ElementyPretowe.size()); ++i)
        prety = PretWidoczny(w, i);
      for (std::int32_t i = 1; !plaskie && i <= static_cast<std::int32_t>(w.ElementyPlaskie.size()); ++i)
        plaskie = ElementPlaskiWidoczny(w, i);
      if (prety && plaskie && Okno.Fragmenty) Okno.Fragmenty->TylkoPlaskieClick();
      PokazSilyWBelce();
      Okno.PanelSklad.SetVisible(false);
      return;
    }
    if (wyboczenie) wyboczenie(c);
  };
  Okno.WykresSW.OnClick = [this](ui::Component*) { PokazPrzebiegSil(); };
  // The next piece of the same beam: its nodes are picked as the first.
  Okno.NastepnaBelkaOs.OnClick = [this](ui::Component*) {
    WezlyOsi.clear();
    Okno.PaintBoxSzkicPaint();
  };
  auto zakoncz = Okno.SpeedButtonZakoncz.OnClick;
  Okno.SpeedButtonZakoncz.OnClick = [this, zakoncz](ui::Component* c) {
    if (WyborOsiBelki) ZakonczSilyWBelce();
    if (zakoncz) zakoncz(c);
  };
}

void PretyOkna::ZakonczSilyWBelce() {
  Wyniki& w = w_;
  WyborOsiBelki = false;
  WezlyOsi.clear();
  OsieBelki.clear();
  w.Rysunek.WyborWToku = false;
  w.Rysunek.PasmaPokazane = false;
  w.Warstwa.SilyWPasmie = false;
  w.Rysunek.KomunikatRysunku.clear();
  Okno.PokazMenuWyboru(false);
  Okno.KolorujPrzyciskiWynikow();
  Okno.UstawDostepPrzyciskow(true);
  Okno.PaintBoxSzkicPaint();
}

void PretyOkna::PokazSilyWBelce() {
  Wyniki& w = w_;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Siły w belce");
  Okno.ZamknijWynikiWidoku();
  OsieBelki.clear();
  WezlyOsi.clear();
  w.Warstwa.ModelUgiety = false;
  Okno.KolorujPrzyciskiWynikow();
  Okno.SpeedButtonEuler.GetFont().Color = ui::clPurple;
  Okno.PaintBoxSzkicPaint();
  // A plate describing its beams asks which of them first.
  if (PlytaModel(w) && w.Plik("BLP", sizeof(TBelkaWPlycie)).Istnieje()) {
    if (!Okno.WybierzBelkiPlyty()) return;
    if (!Okno.WybraneBelkiPlyty.empty()) {
      Okno.PokazBelkiWPlycie();
      return;
    }
  }
  PokazUstawieniaPasma();
}

void PretyOkna::PokazUstawieniaPasma() {
  Wyniki& w = w_;
  Okno.UstawDostepPrzyciskow(false);
  int wynik = ui::mrCancel;
  std::int32_t wariant = w.BiezacyWariant;
  int regula = 0;
  bool charakter = false;
  {
    const int ticked = Okno.Warianty->WyborKombEN.Checked() ? 1 : Okno.Warianty->SumujObw.Checked() ? 2 : Okno.Warianty->WyborObw.Checked() ? 3 : 0;
    const bool obw = w.BiezacyWariant == 0;
    auto f = std::make_unique<TFormSilyBelki>(w, OpcjeSilWBelce, !OstatnieOsieBelki.empty(), ticked,
                                              obw ? Okno.Warianty->CharakterObw.Checked() : Okno.Warianty->CharakterWar.Checked(),
                                              obw ? Okno.Warianty->ObliczenObw.Checked() : Okno.Warianty->ObliczenWar.Checked());
    if (w.TypModelu() == TypModeluZadania::Tarcza) f->SetCaption("Siły w paśmie");
    f->BelkiPlyty = Okno.BelkiPlytyWToku;
    f->ListaBelekPlyty = !Okno.WybraneBelkiPlyty.empty();
    f->LiczbaGrubosci = w.Plik("GRU", 48).LiczbaRekordow();
    f->PokazGrubosci = [this] { Okno.PaintBoxSzkicPaint(); };
    f->ListaSkladowychWariantu = [this](std::int32_t) {
      if (Okno.ListaSkladowychWariantu) Okno.ListaSkladowychWariantu();
    };
    // Under "Wybór z komb.EN" with a .DEN the envelope's "Lista" shows every
    // EN combination, as the other envelope lists do (count 0).
    f->ListaKombinacjiEN = [this] { ListaKombinacjiEN(w_, 0); };
    if (Okno.BelkiPlytyWToku && w.TypModelu() != TypModeluZadania::Tarcza) {
      // The chosen beams' numbers between the parentheses.
      std::string numery;
      for (std::int32_t b : Okno.WybraneBelkiPlyty) numery += (numery.empty() ? "" : ",") + std::to_string(b);
      f->SetCaption(f->Caption() + " (" + numery + ")");
    }
    f->SetLeft(w_.Sufler.PolozenieDialogu.X);
    f->SetTop(w_.Sufler.PolozenieDialogu.Y);
    wynik = f->ShowModal();
    w_.Sufler.PolozenieDialogu = {f->Left(), f->Top()};
    wariant = f->Wariant;
    regula = f->RegulaObwiedni;
    charakter = f->Charakterystyczne;
  }
  if (wynik != ui::mrOk) {
    Okno.KolorujPrzyciskiWynikow();
    Okno.UstawDostepPrzyciskow(true);
    return;
  }
  // The result chosen: a variant, or the envelope by its rule, and the
  // kind of values.
  if (wariant == 0) {
    ui::MenuItem* reguly[4] = {&Okno.Warianty->AutomatEN, &Okno.Warianty->WyborKombEN, &Okno.Warianty->SumujObw, &Okno.Warianty->WyborObw};
    if (!reguly[regula]->Checked()) Okno.Warianty->ZmienTrybObwiedni(*reguly[regula]);
  }
  if (w.BiezacyWariant != wariant) {
    w.BiezacyWariant = wariant;
    Okno.OdswiezWariant();
  }
  ui::MenuItem& rodzaj = wariant == 0 ? (charakter ? Okno.Warianty->CharakterObw : Okno.Warianty->ObliczenObw) : (charakter ? Okno.Warianty->CharakterWar : Okno.Warianty->ObliczenWar);
  if (!rodzaj.Checked()) Okno.ZmienRodzajWartosci(rodzaj);
  // The beam-forces mode is the picture's result kind until the pick ends.
  WlaczWarstwe(w.Warstwa, WarstwaRysunku::SilyWPasmie);
  // The beams of a plate are always picked anew.
  if (Okno.BelkiPlytyWToku) OpcjeSilWBelce.Bajty[3] = 0;
  if (OpcjeSilWBelce.Bajty[3] != 0) {
    // The beams of the last run at once.
    OsieBelki = OstatnieOsieBelki;
    PokazPrzebiegSil();
    return;
  }
  WybierzOsPasma();
}

void PretyOkna::WybierzOsPasma() {
  Wyniki& w = w_;
  w.Warstwa.ModelUgiety = false;
  WyborOsiBelki = true;
  WezlyOsi.clear();
  StanWyboru& s = w.WarstwyPretow.Wybor;
  s.WybieraneWezly = true;
  s.WybieranePrety = s.WybieraneElementy = false;
  TStanRysunku& r = w.Rysunek;
  r.WyborWToku = true;
  Okno.UstawDostepPrzyciskow(false);
  Okno.PokazMenuWyboru(true);
  const bool prosta = OpcjeSilWBelce.Bajty[0] != 0;
  Okno.OdcinekWybor.SetChecked(prosta && PlytaModel(w));
  Okno.PlaszczWybor.SetChecked(prosta && !PlytaModel(w));
  Okno.LukWybor.SetChecked(!prosta);
  Okno.SpeedButtonZakoncz.SetVisible(true);
  r.KomunikatRysunku = !prosta        ? "Wybierz trzy punkty na osi belki"
                       : PlytaModel(w) ? "Wybierz oś belki"
                                      : "Wybierz oś belki i punkt kierunkowy";
  Okno.PaintBoxSzkicPaint();
}

bool PretyOkna::MyszOsiBelki(bool wDol, ui::MouseButton b, int x, int y) {
  Wyniki& w = w_;
  if (!WyborOsiBelki || !w.Rysunek.WyborWToku) return false;
  if (wDol || b != ui::mbLeft) return true;
  // A click in empty space picks nothing.
  const std::int32_t n = WezelPrzyPunkcie(w, x, y, TolerancjaKlikniecia());
  if (n == 0) return true;
  Okno.PunktOsiBelki = {x, y};
  WezlyOsi.push_back(n);
  if (WezlyOsi.size() >= WezlyPotrzebne(w, OpcjeSilWBelce)) {
    ZakonczWyborOsiBelki();
    return true;
  }
  Okno.PaintBoxSzkicPaint();
  return true;
}

void PretyOkna::ZakonczWyborOsiBelki() {
  Wyniki& w = w_;
  TOsBelki os;
  os.Prosta = OpcjeSilWBelce.Bajty[0] != 0 ? 1 : 0;
  for (std::size_t i = 0; i < WezlyOsi.size() && i < 3; ++i) os.Wezly[i] = WezlyOsi[i];
  WezlyOsi.clear();
  // Three points on one line give no plane for the beam's axes (nor an
  // arc).
  bool naProstej = false;
  if (os.Wezly[2] != 0) {
    Osie9 osie{};
    const auto& X = w.WspolrzedneWezlow;
    naProstej = !NormalnaTrojkata(X[static_cast<std::size_t>(os.Wezly[0] - 1)],
                                  X[static_cast<std::size_t>(os.Wezly[1] - 1)],
                                  X[static_cast<std::size_t>(os.Wezly[2] - 1)], osie);
  }
  if (!(naProstej && os.Prosta == 0) && WezlyOsiBelki(w, os).size() <= 2) {
    Komunikat(w_, "UWAGA", "Nie ma osi belki");
    Okno.PaintBoxSzkicPaint();
    return;
  }
  if (naProstej) {
    Komunikat(w_, "UWAGA", "Trzy węzły na prostej");
    Okno.PaintBoxSzkicPaint();
    return;
  }
  OsieBelki.push_back(os);
  if (OsieBelki.size() > 1) Okno.WykresSW.SetCaption("Wykres sił w belkach");
  // A plate beam over two strips may go on in further pieces: the choice
  // pops up where the axis ended.
  const std::uint8_t pasma = OpcjeSilWBelce.Bajty[4] != 0 ? OpcjeSilWBelce.Bajty[4] : 2;
  if (PlytaModel(w) && pasma == 2) {
    Okno.PopupMenuOsBelki.Popup(Okno.PunktOsiBelki.X, Okno.PunktOsiBelki.Y);
    return;
  }
  PokazPrzebiegSil();
}

void PretyOkna::PokazPrzebiegSil() {
  Wyniki& w = w_;
  TUstawieniaBelki u;
  u.Prosta = OpcjeSilWBelce.Bajty[0] != 0 ? 1 : 0;
  u.LiczbaPasm = OpcjeSilWBelce.Bajty[4] != 0 ? OpcjeSilWBelce.Bajty[4] : 2;
  u.ObwiedniaWg = WiodacaSkladowa(w, OpcjeSilWBelce.Bajty[5]);
  const bool ostatnie = OpcjeSilWBelce.Bajty[3] != 0;
  TPrzebiegBelki belka;
  TPrzebiegi p;
  const bool policzone = PoliczPrzebiegBelki(w, OsieBelki, u, belka) && !belka.Stacje.empty();
  if (policzone) {
    p.Rodzaj = RodzajPrzebiegu::Belka;
    p.Obwiednia = w.BiezacyWariant == 0;
    p.Polozenia = belka.Stacje;
    p.Dlugosc = OsieBelki.back().KoniecPrzebiegu;
    auto wiersze = [](const std::vector<SilyBelki6>& z) {
      std::vector<WartosciPrzebiegu> v;
      for (const SilyBelki6& s : z) {
        WartosciPrzebiegu r{};
        for (std::size_t k = 0; k < 6; ++k) r[k] = s[k];
        v.push_back(r);
      }
      return v;
    };
    p.Wartosci = wiersze(belka.Max);
    p.Minima = p.Obwiednia && w.Menu.RazemObw ? wiersze(belka.Min) : p.Wartosci;
    if (OpcjeSilWBelce.Skladowe.size() >= 6)
      for (std::size_t k = 0; k < 6; ++k) p.SkladoweBelki[k] = OpcjeSilWBelce.Skladowe[k];
    p.ObwiedniaBelkiWg = OpcjeSilWBelce.Bajty[5];
  }
  int wynik = ui::mrCancel;
  if (policzone && !PlytaModel(w)) {
    // The strips summed are shown while their course is and while further
    // axes are picked, numbered in the order summed: their lines and the
    // elements they covered.
    TStanRysunku& r = w.Rysunek;
    if (!r.PasmaPokazane) r.LiniePasm.clear(), r.ElementyPasma.clear();
    r.LiniePasm.insert(r.LiniePasm.end(), OsieBelki.begin(), OsieBelki.end());
    r.ElementyPasma.insert(r.ElementyPasma.end(), belka.Elementy.begin(), belka.Elementy.end());
    std::sort(r.ElementyPasma.begin(), r.ElementyPasma.end());
    r.ElementyPasma.erase(std::unique(r.ElementyPasma.begin(), r.ElementyPasma.end()), r.ElementyPasma.end());
    r.ZbiorWyboru = WezlyOsiBelki(w, OsieBelki.back());
    r.PasmaPokazane = true;
  }
  if (policzone) {
    Okno.PaintBoxSzkicPaint();
    auto f = std::make_unique<TFormPrzebiegSW>(w, p);
    f->JedenDoJeden = [this] {
      wyniki::PowiekszenieJedenDoJeden(w_);
      Okno.PaintBoxSzkicPaint();
    };
    f->SetLeft(w_.Sufler.PolozenieDialogu.X);
    f->SetTop(w_.Sufler.PolozenieDialogu.Y);
    wynik = f->ShowModal();
    w_.Sufler.PolozenieDialogu = {f->Left(), f->Top()};
  }
  // The beams of this run are the last beams of the next one.
  if (policzone) OstatnieOsieBelki = OsieBelki;
  OsieBelki.clear();
  Okno.WykresSW.SetCaption("Wykres sił  w belce");
  Okno.SpeedButtonWariant.SetEnabled(true);
  Okno.SpeedButtonObwiednia.SetEnabled(true);
  if (wynik == ui::mrOk && !ostatnie) {
    // The next beam's axis.
    WybierzOsPasma();
    return;
  }
  if (!WyborOsiBelki && !ostatnie && !policzone) {
    // "Źle wybrana belka" before the pick ever began.
    Okno.KolorujPrzyciskiWynikow();
    Okno.UstawDostepPrzyciskow(true);
    Okno.PaintBoxSzkicPaint();
    return;
  }
  if (WyborOsiBelki && !policzone) {
    // A wrong axis: the pick of another one goes on.
    Okno.PaintBoxSzkicPaint();
    return;
  }
  ZakonczSilyWBelce();
}

}  // namespace qd6::wyniki
