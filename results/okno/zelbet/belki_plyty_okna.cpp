// The beams of a plate described in the task (.BLP) in the beam mode of
// the results window: "Siły w belce" first asks which beams to read out;
// the elements of the chosen beams become the shown fragment, the strip
// settings follow with two strips (the elements on both sides of the
// beam's axis), then the axis is picked. While the dialog is open the
// ticked beams are filled grey; while an axis is picked the regions of
// the plate thicker than its thinnest part are outlined (with their
// thickness under "Opis grubości").
#include <algorithm>
#include <cmath>
#include <memory>
#include <set>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "results/okno/okno_zestawienia.h"
#include "results/listy/otwieracze.h"
#include "common/bufor_listy.h"
#include "results/odswiezanie.h"
#include "results/okno/zelbet/dialog_belek_plyty.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/prety/prety_okna.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"
#include "results/sily_plaskie.h"
#include "results/widok.h"

namespace qd6::wyniki {

namespace {

// The corners of plane element e (0-based) with a node, as screen points.
std::vector<ui::TPoint> NarozaEkranu(const Wyniki& w, std::size_t e) {
  std::vector<ui::TPoint> p;
  for (int k = 0; k < 4; ++k) {
    const std::int32_t n = w.ElementyPlaskie[e].Wezly[k];
    if (n > 0 && static_cast<std::size_t>(n) <= w.Rysunek.PunktyEkranu.size())
      p.push_back(w.Rysunek.PunktyEkranu[static_cast<std::size_t>(n - 1)]);
  }
  return p;
}

bool Widoczny(const Wyniki& w, std::size_t e) { return e < w.WidocznePlaskie.size() && w.WidocznePlaskie[e] != 0; }

}  // namespace

bool TFormWyniki::WybierzBelkiPlyty() {
  Wyniki& w = w_;
  std::vector<TBelkaWPlycie> blp;
  if (!CzytajPlik(w, w.Plik("BLP", sizeof(TBelkaWPlycie)), blp)) {
    // A damaged file: its message given, the command ends.
    KolorujPrzyciskiWynikow();
    PaintBoxSzkicPaint();
    return false;
  }
  UstawDostepPrzyciskow(false);
  int wynik = ui::mrCancel;
  {
    auto f = std::make_unique<TFormSilyWBelce>(w_, blp, BelkiPokazane, WybraneBelkiPlyty);
    f->Przerysuj = [this] { PaintBoxSzkicPaint(); };
    f->CalaPlyta = [this] { CalaPlytaBelek(); };
    f->CalyModel = [this] {
      Wyniki& s = w_;
      s.Rysunek.Pokaz.CalyModelFrag = !s.Rysunek.Pokaz.CalyModelFrag;
      OdswiezWidok(s);
      PaintBoxSzkicPaint();
    };
    f->PokazOpis = [this](const std::vector<std::string>& linie) {
      Wyniki& s = w_;
      s.BuforListy = {};
      for (const std::string& l : linie) DodajWierszListy(s.BuforListy, l);
      s.Listy.TrybSilWPasmie = true;
      (void)PokazZestawienie(s);  // the summary's modal result is not needed
      s.Listy.TrybSilWPasmie = false;
      s.BuforListy = {};
    };
    const DaneGrubosci g = CzytajDaneGrubosci(w);
    f->Grubosc = [g](std::int32_t n) { return g.Grubosc(n); };
    f->SetLeft(w_.Sufler.PolozenieDialogu.X);
    f->SetTop(w_.Sufler.PolozenieDialogu.Y);
    wynik = f->ShowModal();
    w_.Sufler.PolozenieDialogu = {f->Left(), f->Top()};
  }
  BelkiPokazane.clear();
  if (wynik != ui::mrOk) {
    WybraneBelkiPlyty.clear();
    KolorujPrzyciskiWynikow();
    UstawDostepPrzyciskow(true);
    PaintBoxSzkicPaint();
    return false;
  }
  return true;
}

void TFormWyniki::CalaPlytaBelek() {
  Wyniki& w = w_;
  if (!FragmentBelek) return;
  // Every plane element and its nodes shown again, at scale 1:1.
  std::fill(w.WidocznePlaskie.begin(), w.WidocznePlaskie.end(), 1);
  for (const TElementPlaski& e : w.ElementyPlaskie)
    for (int k = 0; k < 4; ++k)
      if (e.Wezly[k] > 0 && static_cast<std::size_t>(e.Wezly[k]) <= w.WidoczneWezly.size())
        w.WidoczneWezly[static_cast<std::size_t>(e.Wezly[k] - 1)] = 1;
  FragmentBelek = false;
  SpeedButtonFragment.GetFont().Color = ui::clBlue;
  StatusBar1.Panels[6].Text = "Cały";
  wyniki::PowiekszenieJedenDoJeden(w);
  PaintBoxSzkicPaint();
}

void TFormWyniki::PokazBelkiWPlycie() {
  Wyniki& w = w_;
  // The elements of the chosen beams, beam by beam in element order.
  std::vector<std::size_t> elementy;
  for (std::int32_t b : WybraneBelkiPlyty)
    for (std::size_t e = 0; e < w.ElementyPlaskie.size(); ++e)
      if (w.ElementyPlaskie[e].BelkaWPlycie == b) elementy.push_back(e);
  if (elementy.empty()) {
    // Nothing to show: the mode stays until "Zakończ" ends it.
    Komunikat(w_, KomunikatUwaga, "Brak elementów do pokazania");
    Prety->WyborOsiBelki = true;
    SpeedButtonZakoncz.SetVisible(true);
    return;
  }
  std::fill(w.WidocznePlaskie.begin(), w.WidocznePlaskie.end(), 0);
  std::fill(w.WidoczneWezly.begin(), w.WidoczneWezly.end(), 0);
  for (std::size_t e : elementy) {
    if (e < w.WidocznePlaskie.size()) w.WidocznePlaskie[e] = 1;
    for (int k = 0; k < 4; ++k) {
      const std::int32_t n = w.ElementyPlaskie[e].Wezly[k];
      if (n > 0 && static_cast<std::size_t>(n) <= w.WidoczneWezly.size()) w.WidoczneWezly[static_cast<std::size_t>(n - 1)] = 1;
    }
  }
  FragmentBelek = true;
  SpeedButtonFragment.GetFont().Color = ui::clPurple;
  StatusBar1.Panels[6].Text = "Fragment";
  w.Rysunek.Pokaz.ZarysModelu = true;
  WyznaczMaksimaWynikow(w);
  OdswiezWidok(w);
  PaintBoxSzkicPaint();
  // The strip settings with two strips, then the axis.
  BelkiPlytyWToku = true;
  Prety->PokazUstawieniaPasma();
  BelkiPlytyWToku = false;
}

void TFormWyniki::RysujElementyGrupy(ui::Canvas& c) {
  Wyniki& w = w_;
  if (BelkiPokazane.empty()) return;
  // The ticked beams of the dialog filled grey, beam by beam in list
  // order, each element as the polygon of its corners.
  c.Pen.Color = Kolor(w, KolorGranatowy);
  c.Pen.Width = 1;
  c.Pen.Style = ui::psSolid;
  c.Brush.Style = ui::bsSolid;
  c.Brush.Color = ui::clGray;
  c.Font.Color = Kolor(w, KolorNiebieski);
  c.Font.Size = 8;
  for (std::int32_t b : BelkiPokazane)
    for (std::size_t e = 0; e < w.ElementyPlaskie.size(); ++e)
      if (w.ElementyPlaskie[e].BelkaWPlycie == b) {
        const std::vector<ui::TPoint> p = NarozaEkranu(w, e);
        if (p.size() >= 3) c.Polygon(p);
      }
}

void TFormWyniki::RysujBelkiPlyty() {
  Wyniki& w = w_;
  if (Prety->WyborOsiBelki && w.Rysunek.WyborWToku && w.TypModelu() != TypModeluZadania::OsiowaSymetria)
    RysujStrefyGrubosci();
}

void TFormWyniki::RysujStrefyGrubosci() {
  Wyniki& w = w_;
  const DaneGrubosci g = CzytajDaneGrubosci(w);
  const std::size_t E = w.ElementyPlaskie.size();
  std::vector<double> h(E);
  for (std::size_t e = 0; e < E; ++e) h[e] = g.Grubosc(w.ElementyPlaskie[e].Grubosc);
  // The distinct thicknesses of the shown elements; the thinnest region is
  // never outlined.
  std::vector<double> wartosci;
  for (std::size_t e = 0; e < E; ++e)
    if (Widoczny(w, e) && std::none_of(wartosci.begin(), wartosci.end(), [&](double v) { return v == h[e]; }))
      wartosci.push_back(h[e]);
  if (wartosci.size() < 2) return;
  std::sort(wartosci.begin(), wartosci.end());
  wartosci.front() = 0;
  ui::Canvas& c = PaintBoxSzkic.Canvas();
  for (double V : wartosci) {
    if (V == 0) continue;
    // The edges of the region: an edge met twice lies inside it.
    std::set<std::pair<std::int32_t, std::int32_t>> krawedzie;
    std::vector<std::pair<std::int32_t, std::int32_t>> kolejnosc;
    for (std::size_t e = 0; e < E; ++e) {
      if (!Widoczny(w, e) || std::fabs(h[e] - V) > 1e-6) continue;
      const auto& el = w.ElementyPlaskie[e];
      const int n = el.Wezly[3] > 0 ? 4 : 3;
      for (int k = 0; k < n; ++k) {
        const std::int32_t a = el.Wezly[k], b = el.Wezly[(k + 1) % n];
        const std::pair<std::int32_t, std::int32_t> kr{std::min(a, b), std::max(a, b)};
        if (krawedzie.erase(kr) == 0) {
          krawedzie.insert(kr);
          kolejnosc.push_back(kr);
        }
      }
    }
    c.Pen.Color = Kolor(w, KolorCzerwony);
    c.Pen.Width = 2;
    c.Pen.Style = ui::psSolid;
    ui::TPoint etykieta{};
    bool pierwsza = true;
    const auto& P = w.Rysunek.PunktyEkranu;
    for (const auto& kr : kolejnosc) {
      if (krawedzie.count(kr) == 0) continue;
      if (kr.first < 1 || kr.second < 1 || static_cast<std::size_t>(kr.second) > P.size()) continue;
      const ui::TPoint a = P[static_cast<std::size_t>(kr.first - 1)], b = P[static_cast<std::size_t>(kr.second - 1)];
      c.MoveTo(a.X, a.Y);
      c.LineTo(b.X, b.Y);
      if (pierwsza) etykieta = a, pierwsza = false;
    }
    c.Pen.Width = 1;
    if (!pierwsza && Prety->OpcjeSilWBelce.Bajty[2] != 0) {
      DodajLinieEtykiety(w, FormatujWartosc(w.Liczby, 0, 4, 4, V) + "m");
      RysujEtykieteZTlem(w, c, w.Rysunek.SzerokoscRysunku, w.Rysunek.WysokoscRysunku, etykieta, false, true,
                         ui::clAqua);
    }
  }
}

}  // namespace qd6::wyniki
