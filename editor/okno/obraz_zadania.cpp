// The boundary edges of the mesh and the task picture.
#include <algorithm>
#include <climits>
#include <cmath>
#include <numbers>
#include <map>
#include <vector>

#include "editor/edytor.h"
#include "common/typ_modelu.h"
#include "editor/okno/geometria_elementow.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"
#include "ui/bitmap.h"

namespace qd6::edytor {

namespace {

// The corners of the mesh: each edge of exactly two elements (removed ones
// left out, hidden ones counted) where the line between the two element
// centres leaves the first element's plane by more than the sine of the
// corner angle times half its length.
void ObliczNarozaPlaskich(Edytor& e) {
  StanRysunku& s = e.Rysunek;
  if (s.UstawieniaBrzegow.KatNarozy == 0) s.UstawieniaBrzegow.KatNarozy = std::numbers::pi / 4;
  const double kat = s.UstawieniaBrzegow.KatNarozy > 0 ? s.UstawieniaBrzegow.KatNarozy : std::numbers::pi / 6;
  struct Krawedz {
    std::int32_t e1 = 0, e2 = 0;
    bool odrzucona = false;  // a third element: no corner
  };
  std::map<std::pair<std::int32_t, std::int32_t>, Krawedz> krawedzie;
  const auto liczba = static_cast<std::int32_t>(e.ElementyPlaskie.size());
  for (std::int32_t n = 1; n <= liczba; ++n) {
    const auto& w = e.ElementyPlaskie[n - 1].Wezly;
    if (w[0] <= 0) continue;
    std::vector<std::int32_t> rogi;
    for (int k = 0; k < 5 && w[k] > 0; ++k) rogi.push_back(w[k]);
    for (std::size_t i = 0; i < rogi.size(); ++i) {
      const std::int32_t a = rogi[i], b = rogi[(i + 1) % rogi.size()];
      Krawedz& r = krawedzie[{std::min(a, b), std::max(a, b)}];
      if (r.e1 == 0) r.e1 = n;
      else if (r.e2 == 0) r.e2 = n;
      else r.odrzucona = true;
    }
  }
  if (e.SrodkiPlaskich.size() < e.ElementyPlaskie.size()) {
    std::vector<std::int32_t> wszystkie(liczba);
    for (std::int32_t n = 1; n <= liczba; ++n) wszystkie[n - 1] = n;
    ObliczSrodkiPlaskich(e, wszystkie);
  }
  for (const auto& [k, r] : krawedzie) {
    if (r.odrzucona || r.e2 == 0) continue;
    TMacierz3 osie;
    if (!OsieLokalnePlaskiego(e, r.e1, osie)) continue;
    const TPunkt3& c1 = e.SrodkiPlaskich[r.e1 - 1];
    const TPunkt3& c2 = e.SrodkiPlaskich[r.e2 - 1];
    const double d[3] = {c2.x - c1.x, c2.y - c1.y, c2.z - c1.z};
    const double D = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]) / 2;
    const double wyjscie = d[0] * osie[0][2] + d[1] * osie[1][2] + d[2] * osie[2][2];
    if (std::fabs(wyjscie) > std::sin(kat) * D) s.NarozaPlaskich.push_back(k);
  }
}

}  // namespace

// The free edges of the shown plane elements. With "Pokaż krawędzie
// przecięcia" every side of an element toggles its far node in the
// neighbour list of each of its two nodes (a side of two elements leaves no
// trace); the edges are the nodes in order, each with the neighbours left in
// its list. Otherwise an edge is a side used once, in the order of its two
// nodes. The toggles are gathered node by node in one pass (a mesh of
// 160,000 elements has 1.3 million of them) and each node's few worked in
// their order, as a list per node would have them.
void ObliczRzutModelu(Edytor& e) {
  StanRysunku& s = e.Rysunek;
  s.BrzegiPlaskich.clear();
  const bool przeciecia = s.UstawieniaBrzegow.KrawedziePrzeciecia;
  const auto liczba = static_cast<std::int32_t>(e.ElementyPlaskie.size());
  // The corners of shown element n (1-based): its nodes, at most five.
  auto Rogi = [&](std::int32_t n, std::int32_t rogi[5]) {
    const auto& w = e.ElementyPlaskie[n - 1].Wezly;
    int m = 0;
    for (int k = 0; k < 5; ++k) {
      const std::int32_t v = k == 0 ? std::abs(w[0]) : w[k];
      if (v == 0) {
        if (k < 4) continue;
        break;
      }
      rogi[m++] = v;
    }
    return m;
  };
  // Each side's toggles (a, b) with the order they come in: node a's list
  // of b's, nodes counted from the lowest one. Pass 1 counts them by node,
  // pass 2 fills them in.
  std::int64_t najmniejszy = INT32_MAX, najwiekszy = INT32_MIN;
  for (std::int32_t n = 1; n <= liczba; ++n) {
    if (!ElementPlaskiWidoczny(e, n)) continue;
    std::int32_t rogi[5];
    const int m = Rogi(n, rogi);
    for (int i = 0; i < m; ++i) {
      najmniejszy = std::min<std::int64_t>(najmniejszy, rogi[i]);
      najwiekszy = std::max<std::int64_t>(najwiekszy, rogi[i]);
    }
  }
  if (najwiekszy < najmniejszy) najmniejszy = najwiekszy = 0;
  std::vector<std::int64_t> poczatki(static_cast<std::size_t>(najwiekszy - najmniejszy) + 2, 0);
  std::vector<std::int32_t> sasiedzi;
  for (int przejscie = 0; przejscie < 2; ++przejscie) {
    if (przejscie == 1) {
      for (std::size_t k = 1; k < poczatki.size(); ++k) poczatki[k] += poczatki[k - 1];
      sasiedzi.resize(static_cast<std::size_t>(poczatki.back()));
    }
    std::vector<std::int64_t> wolne;
    if (przejscie == 1) wolne.assign(poczatki.begin(), poczatki.end() - 1);
    auto Dodaj = [&](std::int32_t a, std::int32_t b) {
      const auto k = static_cast<std::size_t>(a - najmniejszy);
      if (przejscie == 0)
        ++poczatki[k + 1];
      else
        sasiedzi[static_cast<std::size_t>(wolne[k]++)] = b;
    };
    for (std::int32_t n = 1; n <= liczba; ++n) {
      if (!ElementPlaskiWidoczny(e, n)) continue;
      std::int32_t rogi[5];
      const int m = Rogi(n, rogi);
      for (int i = 0; i < m; ++i) {
        const std::int32_t a = rogi[i], b = rogi[(i + 1) % m];
        if (przeciecia) {
          Dodaj(a, b);
          Dodaj(a, rogi[(i + m - 1) % m]);
        } else {
          Dodaj(std::min(a, b), std::max(a, b));
        }
      }
    }
  }
  std::vector<std::int32_t> lista;
  for (std::int64_t k = 0; k + najmniejszy <= najwiekszy; ++k) {
    const auto a = static_cast<std::int32_t>(k + najmniejszy);
    const auto od = sasiedzi.begin() + poczatki[k], do_ = sasiedzi.begin() + poczatki[k + 1];
    if (od == do_) continue;
    lista.clear();
    if (przeciecia) {
      for (auto q = od; q != do_; ++q) {
        const auto it = std::find(lista.begin(), lista.end(), *q);
        if (it != lista.end()) lista.erase(it);
        else lista.push_back(*q);
      }
      for (std::int32_t b : lista) s.BrzegiPlaskich.push_back({a, b});
    } else {
      lista.assign(od, do_);
      std::sort(lista.begin(), lista.end());
      for (std::size_t i = 0; i < lista.size();) {
        std::size_t j = i;
        while (j < lista.size() && lista[j] == lista[i]) ++j;
        if (j - i == 1) s.BrzegiPlaskich.push_back({a, lista[i]});
        i = j;
      }
    }
  }
  s.NarozaPlaskich.clear();
  if (s.UstawieniaBrzegow.PokazNaroza) ObliczNarozaPlaskich(e);
}

void RysujObrazZadania(Edytor& e, bool standardowy) {
  StanRysunku& s = e.Rysunek;
  const TNaglowekZadania& h = e.Naglowek();
  if (e.WspolrzedneWezlow.empty()) return;
  const std::int32_t lw = std::min<std::int32_t>(h.LiczbaWezlow, static_cast<std::int32_t>(e.WspolrzedneWezlow.size()));
  // Plane models show every node and element; the edges are taken anew,
  // with the corners of a shell of fewer than 10000 nodes.
  if (TypModelu(h) > TypModeluZadania::Rama3D) {
    std::fill(e.WidoczneWezly.begin(), e.WidoczneWezly.end(), 1);
    e.WidocznePlaskie.assign(e.ElementyPlaskie.size(), 1);
    const bool tylkoBelki = s.TylkoBelki, naroza = s.UstawieniaBrzegow.PokazNaroza;
    s.TylkoBelki = false;
    s.UstawieniaBrzegow.PokazNaroza = TypModelu(h) == TypModeluZadania::Powloka && h.LiczbaWezlow < 10000;
    ObliczRzutModelu(e);
    s.TylkoBelki = tylkoBelki;
    s.UstawieniaBrzegow.PokazNaroza = naroza;
  }
  double p[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
  if (!standardowy) {
    std::copy(h.MacierzWidoku, h.MacierzWidoku + 9, p);
  } else if (TypModelu(h) == TypModeluZadania::KrataPlaska || TypModelu(h) == TypModeluZadania::RamaPlaska) {
    const double t[9] = {1, 0, 0, 0, 0, 1, 0, -1, 0};
    std::copy(t, t + 9, p);
  } else if (TypModelu(h) == TypModeluZadania::Krata3D || TypModelu(h) == TypModeluZadania::Rama3D ||
             TypModelu(h) == TypModeluZadania::Powloka) {
    MacierzObrotu(1, p, -60);
    MacierzObrotu(3, p, -40);
  }
  std::vector<std::array<double, 2>> uv(std::max(lw, 0));
  double umin = 1e20, umax = -1e20, vmin = 1e20, vmax = -1e20;
  for (std::int32_t i = 0; i < lw; ++i) {
    const TWezel& w = e.WspolrzedneWezlow[i];
    uv[i] = {p[0] * w.x + p[1] * w.y + p[2] * w.z, p[3] * w.x + p[4] * w.y + p[5] * w.z};
    umin = std::min(umin, uv[i][0]);
    umax = std::max(umax, uv[i][0]);
    vmin = std::min(vmin, uv[i][1]);
    vmax = std::max(vmax, uv[i][1]);
  }
  const double su = umax - umin > 0 ? 130 / (umax - umin) : 1e20;
  const double sv = vmax - vmin > 0 ? 130 / (vmax - vmin) : 1e20;
  const double sk = std::min(su, sv);
  const int ox = (150 - Zaokraglij((umax - umin) * sk)) / 2;
  const int oy = (150 - Zaokraglij((vmax - vmin) * sk)) / 2 + 6;
  std::vector<ui::TPoint> pkt(uv.size());
  for (std::size_t i = 0; i < uv.size(); ++i)
    pkt[i] = {Zaokraglij(sk * (uv[i][0] - umin)) + ox, 150 - Zaokraglij((uv[i][1] - vmin) * sk) - oy};

  ui::Bitmap obraz(150, 150);
  ui::Canvas& c = obraz.Canvas();
  c.Pen.Color = ui::clBlack;
  c.Pen.Width = 1;
  c.Pen.Style = ui::psSolid;
  c.Pen.Mode = ui::pmCopy;
  auto linia = [&](std::int32_t a, std::int32_t b) {
    if (a < 1 || b < 1 || a > lw || b > lw) return;
    c.MoveTo(pkt[a - 1].X, pkt[a - 1].Y);
    c.LineTo(pkt[b - 1].X, pkt[b - 1].Y);
  };
  for (const TPret& b : e.ElementyPretowe)
    if (b.Wezel1 > 0) linia(b.Wezel1, b.Wezel2);
  for (const auto& [a, b] : s.BrzegiPlaskich) linia(a, b);
  for (const auto& [a, b] : s.NarozaPlaskich) linia(a, b);
  // Supports as small red squares.
  const int hk =
      (TypModelu(h) < TypModeluZadania::OsiowaSymetria || (TypModelu(h) == TypModeluZadania::Powloka && s.TylkoBelki))
          ? 2
          : 1;
  c.Pen.Color = ui::clRed;
  c.Brush.Color = ui::clRed;
  c.Brush.Style = ui::bsSolid;
  auto kwadrat = [&](std::int32_t n) {
    if (n < 1 || n > lw) return;
    if (static_cast<std::size_t>(n) > e.UzyteWezly.size() || !e.UzyteWezly[n - 1]) return;
    c.Rectangle(pkt[n - 1].X - hk, pkt[n - 1].Y - hk, pkt[n - 1].X + hk, pkt[n - 1].Y + hk);
  };
  if (e.Pliki().POD.Istnieje())
    for (const TPodpora& pd : e.PodporyWezlow) kwadrat(pd.Wezel);
  if (e.Pliki().PTX.Istnieje()) {
    std::vector<TOpisPodpory> opisy;
    if (e.Pliki().PTX.CzytajWszystkie(opisy) != StanPliku::Ok) return;  // no picture from a damaged file
    for (const TOpisPodpory& o : opisy) kwadrat(o.Wezel);
  }
  c.Brush.Color = ui::clWhite;
  // The topic, cut at its end to 150 pixels.
  std::string temat = h.Temat.Tekst();
  while (!temat.empty() && c.TextWidth(temat) > 150) {
    temat.pop_back();
    while (!temat.empty() && (static_cast<unsigned char>(temat.back()) & 0xC0) == 0x80) temat.pop_back();
  }
  c.Brush.Style = ui::bsClear;
  c.Font.Color = ui::clBlack;
  if (!temat.empty()) c.TextOut(75 - c.TextWidth(temat) / 2, 136, temat);
  obraz.SaveToFile(e.zadanie.Sciezka("BMP"));
}

}  // namespace qd6::edytor
