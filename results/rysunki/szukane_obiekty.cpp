// The objects searched by number: a node, a bar and a plane element marked
// in the highlight pen on every picture while their numbers are set, each
// with a lime label to the right and upwards.
#include <cstddef>
#include <string>

#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"

namespace qd6::wyniki {

namespace {

void PioroSzukanych(Wyniki& w, ui::Canvas& c) {
  const ui::Color k = Kolor(w, KolorCzerwony);
  UstawPioro(w, c, 3, k, ui::psSolid, 8, k, ui::fsBold, Kolor(w, KolorTla), ui::bsSolid);
  c.Pen.Mode = ui::pmCopy;
}

// The screen point of the node at position p (1-based), on the deformed
// model when that is drawn.
const ui::TPoint* PunktPozycji(const Wyniki& w, std::int32_t p) {
  const TStanRysunku& r = w.Rysunek;
  const auto& P = w.Warstwa.ModelUgiety && !r.PunktyEkranuUgiete.empty() ? r.PunktyEkranuUgiete : r.PunktyEkranu;
  return p >= 1 && static_cast<std::size_t>(p) <= P.size() ? &P[static_cast<std::size_t>(p - 1)] : nullptr;
}

}  // namespace

std::string NazwaElementuSzukanego(const Wyniki& w) {
  if (w.Rysunek.StareNazwy) return "Element";
  switch (w.TypModelu()) {
    case TypModeluZadania::Powloka: return "Powłoka";
    case TypModeluZadania::Plyta: return "Płyta";
    default: return "Tarcza";
  }
}

void RysujSzukanyWezel(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  const std::int32_t m = w.Rysunek.SzukanyWezel;
  if (m < 1 || static_cast<std::size_t>(m) >= w.IndeksyWezlow.size()) return;
  const ui::TPoint* p = PunktPozycji(w, w.IndeksyWezlow[static_cast<std::size_t>(m)]);
  if (!p) return;
  PioroSzukanych(w, c);
  w.Rysunek.LinieEtykiety = {"Węzeł: " + std::to_string(m)};
  RysujEtykieteZTlem(w, c, szerokosc, wysokosc, *p, false, true, ui::clLime);
  PioroSzukanych(w, c);
  c.Brush.Style = ui::bsClear;
  c.Rectangle(p->X - 3, p->Y - 3, p->X + 3, p->Y + 3);
}

void RysujSzukanyPret(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  const std::int32_t n = w.Rysunek.SzukanyPret;
  if (n < 1 || static_cast<std::size_t>(n) > w.ElementyPretowe.size()) return;
  const TPret& b = w.ElementyPretowe[static_cast<std::size_t>(n - 1)];
  const ui::TPoint *a = PunktPozycji(w, b.Wezel1), *e = PunktPozycji(w, b.Wezel2);
  if (!a || !e) return;
  PioroSzukanych(w, c);
  c.MoveTo(a->X, a->Y);
  c.LineTo(e->X, e->Y);
  const ui::TPoint srodek{(a->X + e->X) / 2, (a->Y + e->Y) / 2};
  w.Rysunek.LinieEtykiety = {"Pręt: " + std::to_string(n)};
  RysujEtykieteZTlem(w, c, szerokosc, wysokosc, srodek, false, true, ui::clLime);
}

void RysujSzukanyElement(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  const std::int32_t n = w.Rysunek.SzukanyElement;
  if (n < 1 || static_cast<std::size_t>(n) > w.ElementyPlaskie.size()) return;
  const TElementPlaski& el = w.ElementyPlaskie[static_cast<std::size_t>(n - 1)];
  std::vector<ui::TPoint> obrys;
  for (std::int32_t k : el.Wezly)
    if (k > 0)
      if (const ui::TPoint* p = PunktPozycji(w, k)) obrys.push_back(*p);
  if (obrys.size() < 2) return;
  PioroSzukanych(w, c);
  c.MoveTo(obrys[0].X, obrys[0].Y);
  for (std::size_t i = 1; i <= obrys.size(); ++i) c.LineTo(obrys[i % obrys.size()].X, obrys[i % obrys.size()].Y);
  ui::TPoint srodek{0, 0};
  for (const ui::TPoint& p : obrys) srodek.X += p.X, srodek.Y += p.Y;
  srodek.X /= static_cast<int>(obrys.size());
  srodek.Y /= static_cast<int>(obrys.size());
  const auto& S = w.Rysunek.SrodkiPlaskichEkranu;
  if (static_cast<std::size_t>(n) <= S.size()) srodek = S[static_cast<std::size_t>(n - 1)];
  w.Rysunek.LinieEtykiety = {NazwaElementuSzukanego(w) + ": " + std::to_string(n)};
  RysujEtykieteZTlem(w, c, szerokosc, wysokosc, srodek, false, true, ui::clLime);
}

}  // namespace qd6::wyniki
