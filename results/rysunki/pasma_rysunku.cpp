// The strips of the strip sums and the numbers of the listed design places:
// overlays that show what the user chose, not results; and the filling of
// one plane element that they and the RC design draw with.
#include <algorithm>
#include <cstdlib>
#include <string>

#include "results/belki_plaskie.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"

namespace qd6::wyniki {

namespace {

bool PunktWezla(const Wyniki& w, std::int32_t n, ui::TPoint& p) {
  const auto& E = w.Rysunek.PunktyEkranu;
  if (n < 1 || n > static_cast<std::int32_t>(E.size())) return false;
  p = E[static_cast<std::size_t>(n - 1)];
  return true;
}

// The middle of two screen points, halves truncated toward zero.
ui::TPoint Srodek(ui::TPoint a, ui::TPoint b) { return {(a.X + b.X) / 2, (a.Y + b.Y) / 2}; }

// The y` and z` axes of the plane through a shell strip's three defining
// nodes, 20 pixels long at p; none when the nodes span no plane.
void OsiePlaszczyznyPasma(Wyniki& w, ui::Canvas& c, const TOsBelki& os, ui::TPoint p) {
  const auto& X = w.WspolrzedneWezlow;
  for (std::int32_t n : os.Wezly)
    if (n < 1 || n > static_cast<std::int32_t>(X.size())) return;
  Osie9 o{};
  if (!NormalnaTrojkata(X[static_cast<std::size_t>(os.Wezly[0] - 1)], X[static_cast<std::size_t>(os.Wezly[1] - 1)],
                        X[static_cast<std::size_t>(os.Wezly[2] - 1)], o))
    return;
  const double* V = w.NaglowekZadania.MacierzWidoku;
  const ui::Color k = Kolor(w, KolorCzerwony);
  UstawPioro(w, c, 1, k, ui::psSolid, 8, k, 0, Kolor(w, KolorTla), ui::bsClear);
  const char* litery[2] = {"y`", "z`"};
  for (int j = 1; j <= 2; ++j) {
    const double d[3] = {o[static_cast<std::size_t>(j)], o[static_cast<std::size_t>(3 + j)], o[static_cast<std::size_t>(6 + j)]};
    int x = p.X, y = p.Y;
    RysujStrzalkeOsi(w, c, x, y, 20, V[0] * d[0] + V[1] * d[1] + V[2] * d[2], V[3] * d[0] + V[4] * d[1] + V[5] * d[2], 1,
                     litery[j - 1], false, false, false);
  }
}

}  // namespace

void WypelnijElement(const Wyniki& w, ui::Canvas& c, std::int32_t e) {
  if (e < 1 || e > static_cast<std::int32_t>(w.ElementyPlaskie.size())) return;
  std::vector<ui::TPoint> p;
  for (std::int32_t n : w.ElementyPlaskie[static_cast<std::size_t>(e - 1)].Wezly) {
    ui::TPoint q;
    if (n > 0 && PunktWezla(w, n, q)) p.push_back(q);
  }
  if (p.size() < 3) return;
  p.push_back(p.front());
  c.Polygon(p);
}

void ZakreskujElementy(const Wyniki& w, ui::Canvas& c, const std::vector<std::int32_t>& elementy) {
  const ui::Color tekst = Kolor(w, KolorNiebieski);
  UstawPioro(w, c, 1, tekst, ui::psSolid, 8, tekst, 0, tekst, ui::bsDiagCross);
  for (std::int32_t e : elementy) WypelnijElement(w, c, e);
}

void RysujNumeryMiejsc(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  c.Pen.Mode = ui::pmCopy;
  int k = 0;
  for (std::int32_t n : w.Rysunek.MiejscaWymiarowania) {
    ++k;
    ui::TPoint p;
    if (!PunktWezla(w, std::abs(n), p)) continue;
    DodajLinieEtykiety(w, std::to_string(k));
    TMiejsceOdczytu m{};
    RysujEtykiete(w, c, szerokosc, wysokosc, 1, p, m, n < 0 ? ui::clLime : ui::clInfoBk);
  }
}

void RysujPasmo(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanRysunku& r = w.Rysunek;
  if (r.ZbiorWyboru.empty()) return;
  const ui::Color tekst = Kolor(w, KolorNiebieski);
  ZakreskujElementy(w, c, r.ElementyPasma);

  StanWyboru& s = w.WarstwyPretow.Wybor;
  const bool powloka = w.TypModelu() == TypModeluZadania::Powloka;
  int numer = 0;
  for (const TOsBelki& os : r.LiniePasm) {
    ++numer;
    // The pick of the line's nodes, as the segment or arc tool makes it.
    r.ZbiorWyboru.clear();
    s.PunktyWyboru.clear();
    s.WybieraneWezly = true;
    s.Narzedzie = os.Prosta ? NarzedzieWyboru::Odcinek : NarzedzieWyboru::Luk;
    r.Metoda = os.Prosta ? MetodaWyboru::Odcinek : MetodaWyboru::TrzyWezly;
    for (int j = 0; j < (os.Prosta ? 2 : 3); ++j) {
      TPunktWyboru q;
      q.Numer = os.Wezly[j];
      ui::TPoint p;
      if (PunktWezla(w, q.Numer, p)) q.X = p.X, q.Y = p.Y;
      if (q.Numer >= 1 && q.Numer <= w.LiczbaWezlow()) q.P = w.WspolrzedneWezlow[static_cast<std::size_t>(q.Numer - 1)];
      s.PunktyWyboru.push_back(q);
    }
    r.ZbiorWyboru = WezlyOsiBelki(w, os);
    std::vector<ui::TPoint> srodki;
    for (std::size_t j = 0; j + 1 < r.ZbiorWyboru.size(); ++j) {
      ui::TPoint a, b;
      if (PunktWezla(w, r.ZbiorWyboru[j], a) && PunktWezla(w, r.ZbiorWyboru[j + 1], b)) srodki.push_back(Srodek(a, b));
    }
    if (srodki.empty()) continue;
    const ui::Color wyroznienie = Kolor(w, KolorCzerwony), model = Kolor(w, KolorGranatowy);
    UstawPioro(w, c, 3, wyroznienie, ui::psSolid, 8, tekst, 0, Kolor(w, KolorTla), ui::bsSolid);
    c.MoveTo(srodki.front().X, srodki.front().Y);
    for (std::size_t j = 1; j < srodki.size(); ++j) c.LineTo(srodki[j].X, srodki[j].Y);
    const ui::TPoint p = srodki.front();
    UstawPioro(w, c, 1, model, ui::psSolid, 8, tekst, 0, ui::clYellow, ui::bsSolid);
    c.Rectangle(p.X - 4, p.Y - 4, p.X + 4, p.Y + 4);
    DodajLinieEtykiety(w, std::to_string(numer));
    RysujEtykieteZTlem(w, c, szerokosc, wysokosc, p, true, true, ui::clAqua);
    // A straight line has no third point for a plane: no axes.
    if (powloka && !os.Prosta) OsiePlaszczyznyPasma(w, c, os, p);
  }
}

}  // namespace qd6::wyniki
