// The envelope's components of a plane element: its plate moments, membrane
// and transverse forces and surface stresses gathered, and their value
// lists.
#include <algorithm>
#include <array>
#include <numbers>
#include <vector>

#include "results/obwiednia.h"
#include "results/okno/warianty/dialog_skladnikow_obwiedni.h"
#include "results/okno/warianty/skladniki_wspolne.h"
#include "results/sily_plaskie.h"
#include "results/warstwy_plaskie.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace skladniki {

// The envelope of the plate moments or membrane forces of a plane element
// (in the element's axes), each variant's own components kept. The
// membrane layer's envelope keeps nxy in its fourth slot; here it is the
// third, as the window numbers it. The leading component of the task's
// header (membrane code 4 for nxy; a component of the other layer leads
// none here).
bool SkladnikiPlaskie(Wyniki& w, const TMiejsceOdczytu& m, bool tarczowe, TSkladnikiMiejsca& s) {
  const std::int32_t e = m.Element;
  if (e < 1 || e > static_cast<std::int32_t>(w.ElementyPlaskie.size()) || w.BiezacyWariant >= 1) return false;
  bool& warstwa = w.Warstwa.SilyTarczowe;
  const bool bylaWarstwa = warstwa;
  warstwa = tarczowe;
  std::array<double, 3> A{}, B{};
  SilyPlaskieWPunkcie(w, e, true, 0, GruboscElementu(w, e), A, B);
  warstwa = bylaWarstwa;
  const std::size_t c3 = tarczowe ? 3 : 2;
  auto tabela = [c3](const std::vector<Warianty8>& t) {
    std::vector<std::array<std::int32_t, 8>> r;
    for (const Warianty8& x : t) r.push_back({x[0], x[1], x[c3], 0, 0, 0, 0, 0});
    return r;
  };
  s.Maks = tabela(w.WariantyMaksimum);
  s.Min = tabela(w.WariantyMinimum);
  s.WzorMaks = {w.WzorMaksimum[0], w.WzorMaksimum[1], w.WzorMaksimum[c3], 0, 0, 0, 0, 0};
  s.WzorMin = {w.WzorMinimum[0], w.WzorMinimum[1], w.WzorMinimum[c3], 0, 0, 0, 0, 0};
  s.Plaskie.clear();
  for (const Wektor8& x : w.WartosciWariantow) s.Plaskie.push_back({x[0], x[1], x[c3], 0.0});
  const int L = BajtNaglowka(w.NaglowekZadania, tarczowe ? OgWiodacaSilTarczowych : OgWiodacaMomentow);
  s.Wiodaca = tarczowe ? (L == 1 || L == 2 ? L : L == 4 ? 3 : 0) : (L >= 1 && L <= 3 ? L : 0);
  return true;
}

// The envelope of a plane element's transverse forces (qx, qy and their
// shear stress, each variant's as the layer takes them), of the transverse
// nodal forces summed at a node, or of its surface stresses (sx, sy, sz,
// txy at the face and angle of the stress read-out), each variant's own
// components kept. Only the stresses have a leading component.
bool SkladnikiPowierzchni(Wyniki& w, const TMiejsceOdczytu& m, bool tnace, TSkladnikiMiejsca& s) {
  if (w.BiezacyWariant >= 1) return false;
  int n = 4;
  if (tnace && m.Wezel > 0) {
    double A = 0, B = 0;
    if (!SumujSilyWezlowe(w, m.Wezel, A, B)) return false;
    n = 1;
  } else {
    const std::int32_t e = m.Element;
    if (e < 1 || e > static_cast<std::int32_t>(w.ElementyPlaskie.size())) return false;
    if (tnace) {
      const int V = std::max(0, w.LiczbaWariantow());
      std::vector<Wektor8> wartosci(static_cast<std::size_t>(V), Wektor8{});
      for (int v = 1; v <= V; ++v) {
        const std::array<double, 3> q = SilyTnaceWariantu(w, e, v);
        std::copy(q.begin(), q.end(), wartosci[static_cast<std::size_t>(v - 1)].begin());
      }
      w.WartosciWariantow = std::move(wartosci);
      Wektor8 mx{}, mn{};
      PoliczObwiednie(w, 3, 0, mx, mn);
      n = 3;
    } else {
      double wsp = 0, fx = 0, fy = 0, fxy = 0;
      if (!CzynnikiLicaElementu(w, e, wsp, fx, fy, fxy)) return false;
      const TOpcjeOdczytu& o = w.Listy.OpcjeOdczytuNaprezenPlaskich;
      std::array<double, 11> wynik{};
      NaprezeniaPlaskieWPunkcie(w, e, o.Pole(19) != 0, o.Kat * std::numbers::pi / 180, wsp, fx, fy, fxy, wynik);
      const int L = BajtNaglowka(w.NaglowekZadania, OgWiodacaNaprezen);
      s.Wiodaca = L >= 1 && L <= 4 ? L : 0;
    }
  }
  const std::size_t k = static_cast<std::size_t>(n);
  auto tabela = [k](const std::vector<Warianty8>& t) {
    std::vector<std::array<std::int32_t, 8>> r;
    for (const Warianty8& x : t) {
      std::array<std::int32_t, 8> y{};
      std::copy(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(k), y.begin());
      r.push_back(y);
    }
    return r;
  };
  s.Maks = tabela(w.WariantyMaksimum);
  s.Min = tabela(w.WariantyMinimum);
  s.WzorMaks = {};
  s.WzorMin = {};
  for (std::size_t c = 0; c < k; ++c) s.WzorMaks[c] = w.WzorMaksimum[c], s.WzorMin[c] = w.WzorMinimum[c];
  s.Plaskie.clear();
  for (const Wektor8& x : w.WartosciWariantow) {
    std::array<double, 4> r{};
    std::copy(x.begin(), x.begin() + static_cast<std::ptrdiff_t>(k), r.begin());
    s.Plaskie.push_back(r);
  }
  return true;
}

}  // namespace skladniki

void BudujListeSkladnikowPlaskich(const Wyniki& w, const std::vector<std::int32_t>& warianty,
                                  const std::vector<std::array<double, 6>>& wartosci, bool tarczowe, int skladowa,
                                  bool maks, bool wzor610a, TLista& l) {
  l.Naglowki.fill("");
  l.Naglowki[0] = "Nr";
  const char* const sily[3] = {" nx`", " ny`", " nx`y`"};
  if (tarczowe && BajtNaglowka(w.NaglowekZadania, OgWiodacaSilTarczowych) != 0) {
    // By one component: every ticked component of each variant.
    const TOpcjeOdczytu& o = w.Listy.OpcjeOdczytuTarczowych;
    std::vector<std::size_t> k;
    std::vector<std::string> tytuly;
    for (std::size_t c = 0; c < 3; ++c)
      if (o.Pole(static_cast<int>(c) + 1)) {
        k.push_back(c);
        tytuly.push_back(sily[c]);
      }
    skladniki::ListaWszystkichSkladowych(w, warianty, wartosci, k, tytuly, wzor610a, l);
    return;
  }
  const bool powloka = w.TypModelu() == TypModeluZadania::Powloka;
  const char* const momenty[3] = {powloka ? " mx`" : " mX", powloka ? " my`" : " mY", " mS"};
  if (skladowa >= 1 && skladowa <= 3) l.Naglowki[1] = (tarczowe ? sily : momenty)[skladowa - 1];
  l.Naglowki[2] = " Mnoż.";
  l.Naglowki[3] = " Oblicz.";
  l.Naglowki[4] = " Atrybut";
  std::vector<double> v;
  for (const auto& r : wartosci) v.push_back(skladowa >= 1 && skladowa <= 3 ? r[static_cast<std::size_t>(skladowa - 1)] : 0.0);
  skladniki::ListaJednejSkladowej(w, warianty, v, [&](std::int32_t e) { return MnoznikSkladnika(w, e, maks, wzor610a); },
                       wzor610a, false, tarczowe ? " kN/m" : " kNm", l);
}

void BudujListeSkladnikowPowierzchni(const Wyniki& w, const std::vector<std::int32_t>& warianty,
                                     const std::vector<double>& wartosci, const std::string& naglowek,
                                     const std::string& jednostka, bool maks, bool wzor610a, TLista& l) {
  l.Naglowki.fill("");
  l.Naglowki[0] = "Nr";
  l.Naglowki[1] = " " + naglowek;
  l.Naglowki[2] = " Mnoż.";
  l.Naglowki[3] = " Oblicz.";
  l.Naglowki[4] = " Atrybut";
  skladniki::ListaJednejSkladowej(w, warianty, wartosci, [&](std::int32_t e) { return MnoznikSkladnika(w, e, maks, wzor610a); },
                       wzor610a, false, " " + jednostka, l);
}

}  // namespace qd6::wyniki
