#include "editor/okno/edycja/osie_plaskich.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "editor/edytor.h"
#include "editor/okno/geometria_elementow.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"
#include "editor/okno/przekroje/zarysy_na_pretach.h"

namespace qd6::edytor {


namespace {

// The element's centre in the model (the mean of its nodes), from which its
// axes are projected; false when it has no node.
bool SrodekWModelu(const Edytor& e, const TElementPlaski& el, TPunkt3& s) {
  s = {};
  int w = 0;
  for (std::int32_t q : el.Wezly)
    if (q >= 1 && q <= e.LiczbaWezlow()) {
      const TWezel& p = e.WspolrzedneWezlow[q - 1];
      s.x += p.x, s.y += p.y, s.z += p.z;
      ++w;
    }
  if (w == 0) return false;
  s = {s.x / w, s.y / w, s.z / w};
  return true;
}

// The sketch direction of axis i (column i of `osie`) at model point s.
ui::TPoint KierunekOsi(Edytor& e, const TPunkt3& s, const TMacierz3& osie, int i) {
  // A metre along the axis, projected: the direction on the sketch.
  constexpr double L = 1000;
  const ui::TPoint a = RzutujPunkt(e, s);
  const ui::TPoint b = RzutujPunkt(e, {s.x + L * osie[0][i], s.y + L * osie[1][i], s.z + L * osie[2][i]});
  return {b.X - a.X, b.Y - a.Y};
}

}  // namespace

void RysujOsiePlaskichWybranych(Edytor& e, ui::Canvas& c) {
  const auto& srodki = e.Widok.PunktySrodkowPlaskich;
  bool pioro = false;
  for (const TOdczytRysunku& o : e.Opisy.OdczytyRysunku) {
    if (o.Rodzaj != kOdczytUkladuPlaskiego || o.Numer < 1 || o.Numer > static_cast<std::int32_t>(e.ElementyPlaskie.size()) ||
        o.Numer > static_cast<std::int32_t>(srodki.size()) || !ElementPlaskiWidoczny(e, o.Numer))
      continue;
    TPunkt3 s{};
    TMacierz3 osie{};
    if (!SrodekWModelu(e, e.ElementyPlaskie[o.Numer - 1], s) || !OsieLokalnePlaskiego(e, o.Numer, osie)) continue;
    if (!pioro) {
      c.Pen.Mode = ui::pmCopy;
      c.Pen.Style = ui::psSolid;
      c.Pen.Width = 1;
      c.Pen.Color = e.Rysunek.KolorNiebieski;
      c.Font.Color = e.Rysunek.KolorNiebieski;
      c.Brush.Style = ui::bsClear;
      pioro = true;
    }
    const char* nazwy[3] = {"x`", "y`", "z`"};
    for (int i = 0; i < 3; ++i) {
      const ui::TPoint d = KierunekOsi(e, s, osie, i);
      RysujStrzalkeOsi(c, srodki[o.Numer - 1], d.X, d.Y, 20, nazwy[i]);
    }
  }
}

void RysujOsiePlaskich(Edytor& e, ui::Canvas& c) {
  const StanRysunku& r = e.Rysunek;
  const auto& srodki = e.Widok.PunktySrodkowPlaskich;
  const bool powloka = e.TypModelu() == TypModeluZadania::Powloka;
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Style = ui::psSolid;
  c.Pen.Width = 1;
  c.Pen.Color = r.KolorNiebieski;
  c.Font.Color = r.KolorNiebieski;
  c.Brush.Style = ui::bsClear;
  const std::string nazwyLokalne[3] = {"x`", "y`", "z`"}, nazwyGlobalne[3] = {"x", "y", "z"};
  // Most elements of a mesh show their axes in one sketch direction: the
  // arrow's shape is worked out again only when the direction changes.
  struct OstatniaStrzalka {
    ui::TPoint Kierunek{};
    int Dlugosc = -1;
    KsztaltStrzalkiOsi Ksztalt;
  } ostatnie[3];
  for (std::size_t k = 0; k < e.ElementyPlaskie.size() && k < srodki.size(); ++k) {
    const auto n = static_cast<std::int32_t>(k + 1);
    if (!ElementPlaskiWidoczny(e, n)) continue;
    TPunkt3 s{};
    if (!SrodekWModelu(e, e.ElementyPlaskie[k], s)) continue;
    TMacierz3 osie{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    const bool lokalne = powloka && OsieLokalnePlaskiego(e, n, osie);
    if (powloka && !lokalne) continue;
    const std::string* nazwy = lokalne ? nazwyLokalne : nazwyGlobalne;
    for (int i = 0; i < 3; ++i) {
      if (!r.OsiePlaskich[i]) continue;
      const ui::TPoint d = KierunekOsi(e, s, osie, i);
      // A shell's z` grows with the axis size of the "+"/"-" keys.
      const int dl = lokalne && i == 2 ? 20 * std::max(r.PowiekszenieOsi, 1) : 20;
      OstatniaStrzalka& o = ostatnie[i];
      if (o.Dlugosc != dl || o.Kierunek.X != d.X || o.Kierunek.Y != d.Y) o = {d, dl, KsztaltStrzalki(d.X, d.Y, dl)};
      RysujStrzalkeOsi(c, srodki[k], o.Ksztalt, nazwy[i]);
    }
  }
}

void RysujOsiePretow(Edytor& e, ui::Canvas& c) {
  if (e.ElementyPretowe.empty()) return;
  const StanRysunku& r = e.Rysunek;
  const int dl = (r.CelRysunku == 2 ? Zaokraglij(5 * r.PunktyNaMilimetr) : 20) * std::max(r.PowiekszenieOsi, 1);
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Style = ui::psSolid;
  c.Pen.Width = 1;
  c.Pen.Color = r.KolorNiebieski;
  c.Font.Color = r.KolorNiebieski;
  c.Font.Size = 8;
  c.Brush.Style = ui::bsClear;
  std::vector<std::int32_t> lista;
  if (e.Opisy.RodzajListy == 2) lista = e.Opisy.ListaBiezaca;
  if (lista.empty())
    for (std::int32_t n = 1; n <= static_cast<std::int32_t>(e.ElementyPretowe.size()); ++n) lista.push_back(n);
  for (std::int32_t n : lista) {
    if (n < 1 || n > static_cast<std::int32_t>(e.ElementyPretowe.size()) || !PretWidoczny(e, n)) continue;
    const TPret& b = e.ElementyPretowe[n - 1];
    TMacierz3 osie{};
    ui::TPoint p1, p2;
    if (b.Wezel1 <= 0 || !OsieLokalnePreta(e, b, osie) || !PunktyPreta(e, n, p1, p2)) continue;
    if (b.Wezel2 <= 0 || std::max(b.Wezel1, b.Wezel2) > e.LiczbaWezlow()) continue;
    const TWezel& a = e.WspolrzedneWezlow[b.Wezel1 - 1];
    const TWezel& z = e.WspolrzedneWezlow[b.Wezel2 - 1];
    const TPunkt3 s{(a.x + z.x) / 2, (a.y + z.y) / 2, (a.z + z.z) / 2};
    const ui::TPoint m{(p1.X + p2.X) / 2, (p1.Y + p2.Y) / 2};
    const ui::TPoint ms = RzutujPunkt(e, s);
    for (int i = 0; i < 3; ++i) {
      if (!r.OsiePretow[i]) continue;
      constexpr double L = 1000;
      const ui::TPoint k = RzutujPunkt(e, {s.x + L * osie[0][i], s.y + L * osie[1][i], s.z + L * osie[2][i]});
      RysujStrzalkeOsi(c, m, k.X - ms.X, k.Y - ms.Y, dl, i == 0 ? "x`" : NazwaOsiPrzekroju(e, i + 1));
    }
  }
}

}  // namespace qd6::edytor
