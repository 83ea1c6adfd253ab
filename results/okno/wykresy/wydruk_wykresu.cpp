// Printing and export of the line diagram: the box of the model sketch
// placed by the mouse ("[R]ysuj"), the caption dialog, the printer page
// (pictures 135 mm apart, the page set-up first while places of the page
// are free) or the picture file or the clipboard, and the printed texts and
// sketch that frame the diagram on paper and in a picture.
#include <algorithm>
#include <cstdlib>
#include <optional>
#include <cmath>
#include <string>
#include <vector>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "komunikaty/okno_strony.h"
#include "common/plik_zadania.h"
#include "common/podpis_rysunku.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_podpor.h"
#include "results/linie_wykresu.h"
#include "results/okno/wykresy/okno_wykresu.h"
#include "results/okno/okno_wynikow.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/wydruk.h"
#include "results/sily_pretow.h"
#include "ui/aplikacja.h"
#include "ui/bitmap.h"
#include "ui/printer.h"

namespace qd6::wyniki {

namespace {

int ZaokraglijWydruku(double x) { return static_cast<int>(std::lround(x)); }

// The picture's size on paper (mm): the task's, or 170 x 130 where it has
// none.
int SzerokoscNaPapierze(const TNaglowekZadania& h) { return h.SzerokoscRysunku > 0 ? h.SzerokoscRysunku : 170; }
int WysokoscNaPapierze(const TNaglowekZadania& h) { return h.WysokoscRysunku > 0 ? h.WysokoscRysunku : 130; }

// A lime box with two lines of text, its bottom-right corner at (x, y).
void Etykieta(ui::Canvas& c, int x, int y, const std::string& a, const std::string& b) {
  c.Font.Size = 8;
  c.Font.Style = 0;
  c.Font.Color = ui::clBlack;
  const int h = c.TextHeight("1");
  const int W = std::max(c.TextWidth(a), c.TextWidth(b)) + 8;
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Color = ui::clBlack;
  c.Pen.Width = 1;
  c.Brush.Style = ui::bsSolid;
  c.Brush.Color = ui::clLime;
  c.Rectangle(x - W, y - 2 * h - 6, x, y);
  c.TextOut(x - W + 4, y - 2 * h - 4, a);
  c.TextOut(x - W + 4, y - h - 2, b);
}

}  // namespace

void TFormWykres::SpeedButtonRysujClick() {
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Wykresy/Rysunek");
  Etykieta(PaintBox.Canvas(), PaintBox.Width() - 2, PaintBox.Height() - 2, "Ustaw w polu wykresu",
           "ramkę ze szkicem modelu");
  gumka_ = {-1, -1};
  SpeedButtonRysuj.SetEnabled(false);
}

void TFormWykres::PaintBoxMouseMove(int x, int y) {
  if (SpeedButtonRysuj.Enabled()) return;
  // The rubber band: the last one drawn again to erase it, then the new.
  ui::Canvas& c = PaintBox.Canvas();
  c.Brush.Style = ui::bsClear;
  c.Pen.Color = ui::clBlue;
  c.Pen.Width = 1;
  c.Pen.Mode = ui::pmNotXor;
  const int w = PaintBox.Width() / 4, h = PaintBox.Height() / 4;
  if (gumka_.X >= 0) c.Rectangle(gumka_.X, gumka_.Y, gumka_.X + w, gumka_.Y + h);
  gumka_ = {x, y};
  c.Rectangle(x, y, x + w, y + h);
  c.Pen.Mode = ui::pmCopy;
  c.Brush.Style = ui::bsSolid;
}

void TFormWykres::PaintBoxMouseUp(int x, int y) {
  PaintBox.Canvas().Pen.Mode = ui::pmCopy;
  // The sketch stands where the button was released while it was placed.
  miejsceSzkicu_ = SpeedButtonRysuj.Enabled() ? ui::TPoint{-1, -1} : ui::TPoint{x, y};
  DrukujWykres();
  SpeedButtonRysuj.SetEnabled(true);
  miejsceSzkicu_ = {-1, -1};
  gumka_ = {-1, -1};
  k_ = 1;
  RysujWykres();
}

void TFormWykres::DrukujWykres() {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  auto dostep = [&w](bool wlacz) {
    if (w.Okno.DostepPrzyciskow) w.Okno.DostepPrzyciskow(wlacz);
  };
  OtoczenieWydruku o = OtoczenieWydrukuWynikow(w);
  o.SkalaWidoczna = false;
  dostep(false);
  if (!PodpisRysunkuPrzedWydrukiem(o, w.NaglowekZadania.Temat.Tekst())) {
    dostep(true);
    return;
  }
  o = OtoczenieWydrukuWynikow(w);  // the fonts may have changed
  o.SkalaWidoczna = false;
  o.DrukujObraz = [this] { DrukujWykresNaStronie(); };
  ui::Printer& drukarka = ui::GetPrinter();
  drukarka.Folder = w.Folder;
  if (r.Podpis.DoPlikuLubSchowka) {
    EksportujWykres();
  } else if (!DrukujRysunekNaStronie(o, drukarka)) {
    dostep(true);
    return;
  }
  ui::Screen().SetCursor(ui::crDefault);
}

void TFormWykres::DrukujWykresNaStronie() {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  const TNaglowekZadania& h = w.NaglowekZadania;
  const UstawieniaDrukarki& d = r.Drukarka;
  ui::Printer& drukarka = ui::GetPrinter();
  // Printer pixels per millimetre of the printable width; the pictures of
  // a page stand one under another, 135 mm apart.
  k_ = static_cast<double>(drukarka.PageWidth()) / std::max(1, d.PrintSkala);
  const int miejsce = std::max(1, r.Strona.RysunkiNaStronie);
  lewy_ = ZaokraglijWydruku((25 - d.Lewy) * k_);
  gora_ = ZaokraglijWydruku((15 - d.Gorny + 135 * (miejsce - 1)) * k_);
  gruboscLinii_ = std::max(1, d.GrLini);
  cel_ = CelWykresu::Drukarka;
  PokazWykres(drukarka.Canvas(), ZaokraglijWydruku(SzerokoscNaPapierze(h) * k_), ZaokraglijWydruku(WysokoscNaPapierze(h) * k_),
              false);
  cel_ = CelWykresu::Ekran;
  lewy_ = gora_ = 0;
  RysujWykres();
}

bool TFormWykres::EksportujWykres() {
  const Wyniki& w = w_;
  const TPodpisRysunku& p = w.Rysunek.Podpis;
  int W = 0, H = 0;
  RozmiarEksportu(p, W, H);
  ui::Bitmap obraz(W, H);
  k_ = 5;
  cel_ = CelWykresu::Eksport;
  PokazWykres(obraz.Canvas(), W - 1, H, false);
  cel_ = CelWykresu::Ekran;
  const bool zapisany = OddajObraz(obraz, p, W, H);
  if (!zapisany) Komunikat(w_, "BŁĄD", "Nie można zapisać pliku", SciezkaRysunku(p));
  RysujWykres();
  return zapisany;
}

void TFormWykres::RysujRamkeWydruku(ui::Canvas& c, int W, int H) {
  Wyniki& w = w_;
  const TStanRysunku& r = w.Rysunek;
  const TNaglowekZadania& hz = w.NaglowekZadania;
  const int L0 = lewy_, T0 = gora_;
  c.Font.Size = RozmiarCzcionkiWydruku(r.CzcionkaOpisu);
  c.Font.Style = 0;
  c.Font.Color = ui::clBlack;
  c.Brush.Style = ui::bsSolid;
  c.Brush.Color = ui::clWhite;
  c.Pen.Color = ui::clBlack;
  c.Pen.Width = 1;
  const int h = c.TextHeight("1");
  // The status text at the top right, the caption from a quarter across.
  const std::string status = StatusBar.Panels.empty() ? "" : StatusBar.Panels[0].Text;
  c.TextOut(L0 + W - 5 - c.TextWidth(status), T0 + 3, status);
  c.TextOut(L0 + W / 4, T0 + 3, Caption());
  if (w.BiezacyWariant == 0) {
    const int zestaw = BajtNaglowka(w.NaglowekZadania, OgZestawAtrybutow);
    std::string t = "Bazowy zestaw atrybutów  ";
    TSchematObciazen z{};
    if (zestaw >= 1 && zestaw <= 5 &&
        w.Plik("WA" + std::to_string(zestaw), sizeof(TSchematObciazen)).Czytaj(0, z) == StanPliku::Ok) {
      std::string nazwa = z.Nazwa.Tekst();
      if (nazwa.size() > 58) nazwa.resize(58);
      t = "Zestaw atrybutów (" + nazwa + ")  ";
    }
    c.TextOut(L0 + W - 5 - c.TextWidth(t), T0 + 3 + ZaokraglijWydruku(1.1 * h), t);
  }
  // The task, the model family and the drawing's caption along the bottom.
  const int y = T0 + H - ZaokraglijWydruku(1.1 * h);
  const std::string data = hz.BezDatyNaRysunku ? "" : "(" + DataDzisiejsza() + ")";
  c.TextOut(L0 + ZaokraglijWydruku(k_), y, data + " Zadanie:" + w.NazwaZadania);
  const std::string rodzina = NazwaRodzinyModelu(hz.TypModelu);
  c.TextOut(L0 + W - ZaokraglijWydruku(k_) - c.TextWidth(rodzina), y, rodzina);
  const std::string& podpis = r.Podpis.Opis;
  c.TextOut(L0 + W / 2 - c.TextWidth(podpis) / 2, y, podpis);

  // The model sketch: the bars of frames (and of shells shown as bars
  // only), else the free edges of the plane elements, as the model is
  // seen on the main picture.
  std::vector<std::array<std::int32_t, 2>> krawedzie;
  const int typ = hz.TypModelu;
  if (typ <= 6 || (typ == 10 && w.Plaskie.Menu.TylkoBelki)) {
    for (const TPret& p : w.ElementyPretowe)
      if (p.Wezel1 > 0 && p.Wezel2 > 0) krawedzie.push_back({p.Wezel1, p.Wezel2});
  } else {
    WyznaczKrawedzieBrzegowe(w, false);
    krawedzie = w.KrawedzieSwobodne;
  }
  const std::vector<ui::TPoint>& E = r.PunktyEkranu;
  auto punkt = [&E](std::int32_t n) -> const ui::TPoint* {
    return n >= 1 && static_cast<std::size_t>(n) <= E.size() ? &E[static_cast<std::size_t>(n - 1)] : nullptr;
  };
  double xmin = 1e20, xmax = -1e20, ymin = 1e20, ymax = -1e20;
  for (const auto& k : krawedzie)
    for (std::int32_t n : k)
      if (const ui::TPoint* q = punkt(n)) {
        xmin = std::min<double>(xmin, q->X), xmax = std::max<double>(xmax, q->X);
        ymin = std::min<double>(ymin, q->Y), ymax = std::max<double>(ymax, q->Y);
      }
  if (xmin > xmax) return;
  const double sx = xmax > xmin ? (W / 4.0) / (xmax - xmin) : 1e20;
  const double sy = ymax > ymin ? (H / 4.0) / (ymax - ymin) : 1e20;
  const double s = std::min(sx, sy) < 1e20 ? std::min(sx, sy) : 1.0;
  const int I = std::max(ZaokraglijWydruku((xmax - xmin) * 0.05 * s), ZaokraglijWydruku((ymax - ymin) * 0.05 * s));
  const int bw = ZaokraglijWydruku((xmax - xmin) * s) + 2 * I, bh = ZaokraglijWydruku((ymax - ymin) * s) + 2 * I;
  // The box where it was placed on the paint box, scaled to the output.
  const int pw = std::max(1, PaintBox.Width()), ph = std::max(1, PaintBox.Height());
  int bx = L0, by = T0 + H / 2 - bh / 2;
  if (miejsceSzkicu_.X >= 0) {
    bx = L0 + ZaokraglijWydruku(static_cast<double>(miejsceSzkicu_.X) * W / pw) - ZaokraglijWydruku(3 * k_);
    by = T0 + ZaokraglijWydruku(static_cast<double>(miejsceSzkicu_.Y) * H / ph);
  }
  bx = std::max(L0, std::min(bx, L0 + W - bw - 1));
  by = std::max(T0, std::min(by, T0 + H - 3 * h - bh));
  c.Pen.Color = ui::clWhite;
  c.Brush.Color = ui::clWhite;
  c.Rectangle(bx, by, bx + bw, by + bh);
  c.Pen.Color = ui::clBlack;
  auto naSzkic = [&](const ui::TPoint& q) {
    return ui::TPoint{bx + I + ZaokraglijWydruku((q.X - xmin) * s), by + I + ZaokraglijWydruku((q.Y - ymin) * s)};
  };
  for (const auto& k : krawedzie) {
    const ui::TPoint *a = punkt(k[0]), *b = punkt(k[1]);
    if (!a || !b) continue;
    const ui::TPoint p = naSzkic(*a), q = naSzkic(*b);
    c.MoveTo(p.X, p.Y);
    c.LineTo(q.X, q.Y);
  }
  // Supports: a small square at each supported node.
  std::vector<TPodpora> pod;
  if (w.Plik("POD", sizeof(TPodpora)).Istnieje() && CzytajPlik(w, w.Plik("POD", sizeof(TPodpora)), pod)) {
    const auto& indeksy = w.IndeksyWezlow;
    for (const TPodpora& p : pod) {
      const std::size_t m = static_cast<std::size_t>(std::max(0, p.Wezel));
      const std::int32_t n = p.Wezel >= 1 && m < indeksy.size() && indeksy[m] > 0 ? indeksy[m] : p.Wezel;
      if (const ui::TPoint* q = punkt(n)) {
        const ui::TPoint t = naSzkic(*q);
        c.Rectangle(t.X - 2, t.Y - 2, t.X + 2, t.Y + 2);
      }
    }
  }
  const std::vector<std::int32_t>& Z = r.ZbiorWyboru;
  const TLinieWykresu& l = w.LinieWykresu;
  if (l.RodzajLiniiWplywu > 0) {
    // An influence line marks its point: the node, the plane element's
    // centre, or a truss bar's middle.
    ui::TPoint q;
    if (!PunktLiniiWplywu(w, E, q)) return;
    const ui::TPoint p = naSzkic(q);
    c.Pen.Width = 2;
    c.Brush.Style = ui::bsClear;
    c.Rectangle(p.X - 4, p.Y - 4, p.X + 5, p.Y + 5);
    c.Brush.Style = ui::bsSolid;
    c.Pen.Width = 1;
    return;
  }
  // The diagram's line, its first item marked.
  c.Pen.Width = 4;
  for (std::size_t i = 0; i + 1 < Z.size(); ++i) {
    const ui::TPoint *a = punkt(Z[i]), *b = punkt(Z[i + 1]);
    if (!a || !b) continue;
    const ui::TPoint p = naSzkic(*a), q = naSzkic(*b);
    c.MoveTo(p.X, p.Y);
    c.LineTo(q.X, q.Y);
  }
  c.Pen.Width = 1;
  if (!Z.empty())
    if (const ui::TPoint* a = punkt(Z[0])) {
      const ui::TPoint p = naSzkic(*a);
      c.Brush.Style = ui::bsClear;
      c.Rectangle(p.X - 3, p.Y - 3, p.X + 3, p.Y + 3);
      c.Brush.Style = ui::bsSolid;
    }
}

}  // namespace qd6::wyniki
