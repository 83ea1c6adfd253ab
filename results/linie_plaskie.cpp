// The lines of a diagram of plane-element results: the check that the
// picked elements form a chain, their widths along the path, and the
// readers of moments, membrane forces, transverse forces, stresses and
// strains. Each reader takes the values through the services the surface
// layers and their read-outs use, so a diagram shows what the map shows.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "common/tensory_plaskie.h"
#include "results/belki_plaskie.h"
#include "results/czytanie_zadania.h"
#include "results/linie_wykresu.h"
#include "results/linie_gruntu.h"
#include "results/obwiednia.h"
#include "results/odpory_podloza.h"
#include "results/sily_plaskie.h"
#include "results/sily_pretow.h"
#include "results/wartosci_zbrojenia.h"
#include "results/warstwy_plaskie.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

// The shown variant, the envelope's side, the active layer and the design
// values switch as they were; restored when the reading ends. The services
// are read for characteristic values: a diagram applies its own factors.
struct ZachowanyStan {
  Wyniki& w;
  std::int32_t wariant;
  bool maks, tarczowe, obliczeniowe;
  explicit ZachowanyStan(Wyniki& w_)
      : w(w_),
        wariant(w_.BiezacyWariant),
        maks(w_.Menu.MaxObw),
        tarczowe(w_.Warstwa.SilyTarczowe),
        obliczeniowe(w_.Menu.ObliczenWar) {
    w.Menu.ObliczenWar = false;
  }
  ~ZachowanyStan() {
    w.BiezacyWariant = wariant;
    w.Menu.MaxObw = maks;
    w.Warstwa.SilyTarczowe = tarczowe;
    w.Menu.ObliczenWar = obliczeniowe;
  }
};

// How a diagram turns a characteristic value of a variant into a design
// value. No diagram takes the dynamic factor.
enum class MnozenieWykresu {
  Momenty,   // PN-B by the value's sign; PN-EN: the permanent factor of a permanent variant, else the variable one
  WgZnaku,   // PN-B by the value's sign under either code (membrane forces, stresses)
  Dodatnie,  // the PN-B (+) factor whatever the sign (transverse forces)
};

// The factor of value x of variant v by "Obliczeniowe" as it stood before
// the reading, and by "Charakterystyczne" for the transverse forces.
double MnoznikWykresu(const Wyniki& w, bool obliczeniowe, int v, double x, MnozenieWykresu m) {
  if (v < 1) return 1.0;
  if (m == MnozenieWykresu::Dodatnie) return w.Menu.CharakterWar ? 1.0 : MnoznikPNB(w, v, 1.0);
  if (!obliczeniowe) return 1.0;
  if (m == MnozenieWykresu::Momenty && w.Menu.WgPNEN) {
    const bool staly = v <= static_cast<int>(w.AtrybutyWariantow.size()) && w.AtrybutyWariantow[v - 1] == AtrStaly;
    const TWspolczynnikiEN e = v <= static_cast<int>(w.MnoznikiWariantowEN.size())
                                   ? w.MnoznikiWariantowEN[v - 1]
                                   : TWspolczynnikiEN{1.35, 0.85, 1.5, 0.7};
    return staly ? std::fabs(e.GammaStale) : e.GammaZmienne;
  }
  return MnoznikPNB(w, v, x);
}

// Fills the newest line (or the pair) by the selector a: for a variant
// `wartosc(e, 0)` with that variant shown, for the envelope `wartosc(e, 1)`
// the maximum and `wartosc(e, -1)` the minimum with the envelope shown.
template <class F>
bool WypelnijLinie(Wyniki& w, std::int32_t a, F wartosc) {
  const std::vector<std::int32_t>& Z = w.Rysunek.ZbiorWyboru;
  TPunktWykresu *linia = nullptr, *pierwsza = nullptr;
  double dlugosc = 0;
  if (!StacjeLinii(w, a, linia, pierwsza, dlugosc)) return false;
  ZachowanyStan stan(w);
  w.BiezacyWariant = a >= 1 ? a : 0;
  for (std::size_t k = 0; k < Z.size(); ++k) {
    const int e = Z[k];
    if (a >= 1) {
      linia[k].Wartosc = wartosc(e, 0);
    } else if (a == LiniaMaksimum) {
      linia[k].Wartosc = wartosc(e, 1);
    } else if (a == LiniaMinimum) {
      linia[k].Wartosc = wartosc(e, -1);
    } else {
      pierwsza[k].Wartosc = wartosc(e, 1);
      linia[k].Wartosc = wartosc(e, -1);
    }
  }
  return true;
}

// Component c (1..5) of the three forces of a layer: the three as they
// stand, then the principal values of the tensor.
double SkladowaSil(const std::array<double, 3>& A, int c) {
  if (c >= 1 && c <= 3) return A[static_cast<std::size_t>(c - 1)];
  double s1 = 0, s2 = 0, kat = 0;
  WartosciGlowneTensora(A[0], A[1], A[2], s1, s2, kat);
  return c == 4 ? s1 : c == 5 ? s2 : 0;
}

bool CzytajLinieSil(Wyniki& w, std::int32_t a, bool tarczowe) {
  const int c = w.LinieWykresu.SkladowaWykresu;
  const DaneGrubosci d = CzytajDaneGrubosci(w);
  const bool obliczeniowe = w.Menu.ObliczenWar;
  const MnozenieWykresu m = tarczowe ? MnozenieWykresu::WgZnaku : MnozenieWykresu::Momenty;
  return WypelnijLinie(w, a, [&](int e, int strona) {
    w.Warstwa.SilyTarczowe = tarczowe;
    std::array<double, 3> A{}, B{};
    const double h = tarczowe ? GruboscElementu(w, e) : d.Grubosc(w.ElementyPlaskie[e - 1].Grubosc);
    SilyPlaskieWPunkcie(w, e, false, 0, h, A, B);
    const int v = w.BiezacyWariant;
    if (v >= 1)
      for (double& x : A) x *= MnoznikWykresu(w, obliczeniowe, v, x, m);
    return SkladowaSil(strona < 0 ? B : A, c);
  });
}

// The model's own number of the plane element at position e: the number
// whose entry of the numbering table holds e.
std::int32_t NumerModeluPlaskiego(const Wyniki& w, std::int32_t e) {
  const std::vector<std::int32_t>& I = w.IndeksyPlaskich;
  if (e >= 1 && static_cast<std::size_t>(e) < I.size() && I[static_cast<std::size_t>(e)] == e) return e;
  for (std::size_t m = 1; m < I.size(); ++m)
    if (I[m] == e) return static_cast<std::int32_t>(m);
  return e;
}

bool Przestrzenne(TypModeluZadania t) { return t == TypModeluZadania::OsiowaSymetria || t == TypModeluZadania::Tarcza; }

}  // namespace

bool CzytajLinieMomentow(Wyniki& w, std::int32_t a) { return CzytajLinieSil(w, a, false); }

bool CzytajLinieSilTarczowych(Wyniki& w, std::int32_t a) { return CzytajLinieSil(w, a, true); }

bool CzytajLinieSilPoprzecznych(Wyniki& w, std::int32_t a) {
  const std::size_t c = static_cast<std::size_t>(std::clamp<int>(w.LinieWykresu.SkladowaWykresu, 1, 3) - 1);
  return WypelnijLinie(w, a, [&](int e, int strona) {
    const int v = w.BiezacyWariant;
    if (v >= 1) return SilyTnaceWariantu(w, e, v)[c] * MnoznikWykresu(w, false, v, 1.0, MnozenieWykresu::Dodatnie);
    // The envelope of the three values over every variant, led by none.
    const int V = std::max(0, w.LiczbaWariantow());
    w.WartosciWariantow.assign(static_cast<std::size_t>(V), Wektor8{});
    for (int x = 1; x <= V; ++x) {
      const std::array<double, 3> t = SilyTnaceWariantu(w, e, x);
      for (std::size_t i = 0; i < 3; ++i) w.WartosciWariantow[static_cast<std::size_t>(x - 1)][i] = t[i];
    }
    Wektor8 mx{}, mn{};
    PoliczObwiednie(w, 3, 0, mx, mn);
    return strona < 0 ? mn[c] : mx[c];
  });
}

bool CzytajLinieNaprezen(Wyniki& w, std::int32_t a) {
  const int c = w.LinieWykresu.SkladowaWykresu;
  // The place of component c in the stress service's result: σx, σy, σz,
  // τxy, σ1, σ2, the angle, τmax, σred, the two soil values. Plates and
  // shells have no σz among their components.
  static constexpr int kPrzestrzenne[11] = {-1, 0, 1, 2, 3, 4, 5, 7, 8, 9, 10};
  static constexpr int kPlaskie[8] = {-1, 0, 1, 3, 4, 5, 7, 8};
  const bool p = Przestrzenne(w.TypModelu());
  const int i = p ? (c >= 1 && c <= 10 ? kPrzestrzenne[c] : -1) : (c >= 1 && c <= 7 ? kPlaskie[c] : -1);
  if (i < 0) return false;
  const bool obliczeniowe = w.Menu.ObliczenWar;
  return WypelnijLinie(w, a, [&](int e, int strona) {
    double wsp = 0, fx = 0, fy = 0, fxy = 0;
    CzynnikiLicaElementu(w, e, wsp, fx, fy, fxy);
    w.Menu.MaxObw = strona >= 0;
    std::array<double, 11> s{};
    NaprezeniaPlaskieWPunkcie(w, e, false, 0, wsp, fx, fy, fxy, s);
    const double x = s[static_cast<std::size_t>(i)];
    return x * MnoznikWykresu(w, obliczeniowe, w.BiezacyWariant, x, MnozenieWykresu::WgZnaku);
  });
}

namespace {

// The subgrade at the picked nodes: a layered subsoil's soil value of
// each node's spring, whatever the component and the side of the envelope;
// else the pressures of the supported edges as the layer reads a node, the
// normal one or with "Odpór T" the tangential one.
bool CzytajLinieOdporowWezlow(Wyniki& w, std::int32_t a) {
  const std::vector<std::int32_t>& Z = w.Rysunek.ZbiorWyboru;
  TPunktWykresu *linia = nullptr, *pierwsza = nullptr;
  double dlugosc = 0;
  if (!StacjeLinii(w, a, linia, pierwsza, dlugosc)) return false;
  if (PodlozeWarstwowe(w)) {
    std::vector<double> k;
    if (!WartosciWarstwyWezlow(w, k)) return false;
    for (std::size_t i = 0; i < Z.size(); ++i) {
      const auto n = static_cast<std::size_t>(Z[i]);
      linia[i].Wartosc = n < k.size() ? k[n] : 0;
      if (pierwsza) pierwsza[i].Wartosc = linia[i].Wartosc;
    }
    return true;
  }
  const std::size_t c = w.Plaskie.Menu.StycznyX ? 1 : 0;
  for (std::size_t i = 0; i < Z.size(); ++i) {
    OdporWezlaKrawedzi o;
    if (!OdporKrawedziWWezle(w, Z[i], o)) continue;
    if (pierwsza) pierwsza[i].Wartosc = o.Max[c];
    linia[i].Wartosc = a == LiniaMinimum || pierwsza ? o.Min[c] : o.Max[c];
  }
  return true;
}

}  // namespace

bool CzytajLinieOdporow(Wyniki& w, std::int32_t a) {
  if (w.LinieWykresu.OdporyWezlow()) return CzytajLinieOdporowWezlow(w, a);
  // The component the subgrade layer ticks: the normal pressure, or a
  // tangential one (y before x), as its map shows it.
  const MenuPowierzchni& m = w.Plaskie.Menu;
  const std::size_t c = m.StycznyY ? 1 : m.StycznyX ? 0 : 2;
  const bool obliczeniowe = w.Menu.ObliczenWar;
  // The layer's sums and resultant stay those of the shown variant.
  const TMomentOdporow moment = w.Plaskie.MomentOdporow;
  const auto sumy = w.Plaskie.SumaOdporow;
  const bool ok = WypelnijLinie(w, a, [&](int e, int strona) {
    const std::int32_t r =
        NumerRekorduPodloza(w, w.NaglowekZadania.LiczbaPretow + NumerModeluPlaskiego(w, e));
    if (r < 1) return 0.0;
    // The service gives the values of the map, with its design factors.
    w.Menu.ObliczenWar = obliczeniowe;
    std::array<double, 3> A{}, B{};
    if (OdporyGruntuWariantu(w, false, r, B, A) <= 0) return 0.0;
    return strona < 0 ? B[c] : A[c];
  });
  w.Plaskie.MomentOdporow = moment;
  w.Plaskie.SumaOdporow = sumy;
  return ok;
}

bool CzytajLinieOdksztalcen(Wyniki& w) {
  const std::vector<std::int32_t>& Z = w.Rysunek.ZbiorWyboru;
  TPunktWykresu *linia = nullptr, *pierwsza = nullptr;
  double dlugosc = 0;
  if (!StacjeLinii(w, 1, linia, pierwsza, dlugosc)) return false;
  if (w.BiezacyWariant < 1) return true;
  auto& O = w.Plaskie.OdksztalceniaElementow;
  if (O.size() < w.ElementyPlaskie.size() && !PoliczOdksztalceniaElementow(w)) return false;
  const int c = std::clamp<int>(w.LinieWykresu.SkladowaWykresu, 1, 7);
  for (std::size_t k = 0; k < Z.size(); ++k) {
    const std::size_t e = static_cast<std::size_t>(Z[k] - 1);
    linia[k].Wartosc = e < O.size() ? O[e][static_cast<std::size_t>(c - 1)] : 0;
  }
  return true;
}

namespace {

// A wall (a shell in its membrane state) has one layer per direction: the
// record's slots 3 and 4 hold the concrete's mark and the thickness, not a
// top face, and the second line stays at 0.
bool DwieStronyZbrojenia(const Wyniki& w) {
  const TypModeluZadania t = w.TypModelu();
  return t != TypModeluZadania::Tarcza && !(t == TypModeluZadania::Powloka && !w.ZelbetPlyt.Menu.StanPlytowy);
}

}  // namespace

bool ZbrojenieZadaneNaLinii(const Wyniki& w) {
  const std::vector<TZbrojeniePlyty>& Z = w.ZelbetPlyt.ZbrojenieWPunktach;
  const std::size_t d = static_cast<std::size_t>(std::clamp<int>(w.LinieWykresu.SkladowaWykresu, 1, 2));
  const bool dwie = DwieStronyZbrojenia(w);
  for (const std::int32_t e : w.Rysunek.ZbiorWyboru)
    if (e >= 1 && static_cast<std::size_t>(e) <= Z.size() &&
        (Z[e - 1].Zadane[d - 1] > 0 || (dwie && Z[e - 1].Zadane[d + 1] > 0)))
      return true;
  return false;
}

bool CzytajLinieZbrojenia(Wyniki& w, bool zadane) {
  TLinieWykresu& l = w.LinieWykresu;
  const std::vector<std::int32_t>& Z = w.Rysunek.ZbiorWyboru;
  const std::size_t m = Z.size();
  l.PunktyWykresu.clear();
  l.LiczbyPunktowWykresu.clear();
  std::vector<TZbrojenieObszaru> zestawy;
  if (!CzytajPlik(w, w.Plik("ZBO", sizeof(TZbrojenieObszaru)), zestawy)) return false;
  std::vector<TGrubosc> grubosci;
  if (!CzytajPlik(w, w.Plik("GRU", sizeof(TGrubosc)), grubosci)) return false;
  if (m < 2) return true;
  const std::size_t n = 2 * m - 2;
  l.PunktyWykresu.assign(2 * n, TPunktWykresu{});
  l.LiczbyPunktowWykresu = {static_cast<std::int32_t>(n), static_cast<std::int32_t>(n)};
  std::vector<double> stacje(m, 0);
  for (std::size_t k = 1; k < m; ++k) {
    const Punkt3 a = SrodekPlaskiego(w, Z[k - 1]), b = SrodekPlaskiego(w, Z[k]);
    stacje[k] = stacje[k - 1] + std::sqrt((b[0] - a[0]) * (b[0] - a[0]) + (b[1] - a[1]) * (b[1] - a[1]) +
                                          (b[2] - a[2]) * (b[2] - a[2]));
  }
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const int d = std::clamp<int>(l.SkladowaWykresu, 1, 2);
  const bool dwieStrony = DwieStronyZbrojenia(w);
  // The element's record of the design and its thickness.
  auto element = [&](std::int32_t e, TZbrojeniePlyty& z, double& h) {
    if (e >= 1 && static_cast<std::size_t>(e) <= s.ZbrojenieWPunktach.size()) z = s.ZbrojenieWPunktach[e - 1];
    const std::size_t g = e >= 1 && static_cast<std::size_t>(e) <= w.ElementyPlaskie.size()
                              ? static_cast<std::size_t>(w.ElementyPlaskie[e - 1].Grubosc)
                              : 0;
    h = g >= 1 && g <= grubosci.size() ? grubosci[g - 1].h : 0;
  };
  // The value of one face (layer 1..4) of element record z and the bar
  // diameter it takes. The required steel: the bars of the element's own
  // record while the required steel is not shown and the face needs some,
  // else those of its design set. The provided steel: its own bars, those
  // of the set when it has none.
  auto strona = [&](const TZbrojeniePlyty& z, double h, int warstwa, bool zadana, double& srednica) {
    const std::size_t i = static_cast<std::size_t>(warstwa - 1);
    double sr = z.Srednice[i], otulina = z.Otuliny[i];
    const bool zZestawu = zadana ? !(sr > 0) : s.Menu.NiezbedneZbr || !(z.Pola[i] > 0);
    if (zZestawu && z.Miejsce >= 1 && z.Miejsce <= zestawy.size())
      sr = zestawy[z.Miejsce - 1].Srednica[i], otulina = zestawy[z.Miejsce - 1].Otulina[i];
    srednica = sr;
    if (!zadana) return WartoscZbrojeniaElementu(w, z, warstwa, h, otulina, sr);
    return std::max(0.0, PrzeliczPoleZbrojenia(w, z.Zadane[i] > 0 ? z.Zadane[i] : 0, h, otulina, sr, z.Pola[i],
                                               z.Zadane[i]));
  };
  // The bottom and the top face of element e in the diagram's direction.
  struct Strony {
    double Dol = 0, Gora = 0, SrednicaDol = 0, SrednicaGora = 0;
  };
  auto strony = [&](std::int32_t e, bool zadana) {
    TZbrojeniePlyty z{};
    double h = 0;
    element(e, z, h);
    Strony r;
    r.Dol = strona(z, h, d, zadana, r.SrednicaDol);
    if (dwieStrony) r.Gora = strona(z, h, d + 2, zadana, r.SrednicaGora);
    return r;
  };
  for (std::size_t j = 0; j + 1 < m; ++j) {
    const Strony f = strony(Z[j], false);
    const double dol = f.Dol, gora = f.Gora, dDol = f.SrednicaDol, dGora = f.SrednicaGora;
    TPunktWykresu* p = &l.PunktyWykresu[2 * j];
    TPunktWykresu* q = &l.PunktyWykresu[n + 2 * j];
    p[0] = {stacje[j], -dol, dDol};
    p[1] = {stacje[j + 1], -dol, 0};
    q[0] = {stacje[j], gora, dGora};
    q[1] = {stacje[j + 1], gora, dGora};
  }
  if (!zadane) return true;
  // The provided steel, element by element at its centre.
  l.PunktyWykresu.resize(2 * n + 2 * m);
  l.LiczbyPunktowWykresu.push_back(static_cast<std::int32_t>(m));
  l.LiczbyPunktowWykresu.push_back(static_cast<std::int32_t>(m));
  for (std::size_t k = 0; k < m; ++k) {
    const Strony f = strony(Z[k], true);
    l.PunktyWykresu[2 * n + k] = {stacje[k], -f.Dol, f.SrednicaDol};
    l.PunktyWykresu[2 * n + m + k] = {stacje[k], f.Gora, f.SrednicaGora};
  }
  return true;
}

std::uint8_t KierunekLiniiZbrojenia(const Wyniki& w) {
  const TMenuZelbetu& m = w.ZelbetPlyt.Menu;
  const TypModeluZadania t = w.TypModelu();
  const bool tarcza = t == TypModeluZadania::Tarcza || (t == TypModeluZadania::Powloka && !m.StanPlytowy);
  if (tarcza) return m.TarczaY ? 2 : 1;
  return m.PlytaDY || m.PlytaGY ? 2 : 1;
}

bool SprawdzLinieElementow(Wyniki& w) {
  TLinieWykresu& l = w.LinieWykresu;
  std::vector<std::int32_t>& Z = w.Rysunek.ZbiorWyboru;
  const std::size_t m = Z.size();
  l.SzerokosciElementowWykresu.assign(m, 0);
  if (w.TypModelu() == TypModeluZadania::Tarcza) {
    l.SzerokosciElementowWykresu.assign(m, 0.3);
    return true;
  }
  auto element = [&w](std::int32_t e) -> const TElementPlaski* {
    return e >= 1 && static_cast<std::size_t>(e) <= w.ElementyPlaskie.size() ? &w.ElementyPlaskie[e - 1] : nullptr;
  };
  auto wezel = [&w](std::int32_t n) {
    const std::size_t q = static_cast<std::size_t>(n - 1);
    return n >= 1 && q < w.WspolrzedneWezlow.size() ? w.WspolrzedneWezlow[q] : Punkt3{0, 0, 0};
  };
  // The width from the axes of (centre a, centre b, first common node):
  // twice the mean of the x row of the axes times the vectors from centre
  // a to the common nodes.
  auto szerokosc = [&](const Punkt3& a, const Punkt3& b, const std::vector<std::int32_t>& wspolne) {
    Osie9 R{};
    if (wspolne.empty() || !NormalnaTrojkata(a, b, wezel(wspolne[0]), R)) return 0.0;
    double s = 0;
    for (std::int32_t n : wspolne) {
      const Punkt3 p = wezel(n);
      s += R[0] * (p[0] - a[0]) + R[1] * (p[1] - a[1]) + R[2] * (p[2] - a[2]);
    }
    return 2 * std::fabs(s) / static_cast<double>(wspolne.size());
  };
  std::vector<std::int32_t> wspolne;
  for (std::size_t i = 0; i + 1 < m; ++i) {
    const TElementPlaski* A = element(Z[i]);
    const TElementPlaski* B = element(Z[i + 1]);
    wspolne.clear();
    if (A && B)
      for (std::int32_t n : A->Wezly) {
        if (n <= 0) continue;
        for (std::int32_t q : B->Wezly)
          if (q > 0 && WezlyPokrywajaSie(w, n, q)) {
            wspolne.push_back(n);
            break;
          }
      }
    if (wspolne.empty()) {
      Komunikat(w, "BŁĄD", "Źle wybrana linia wykresu", "", "OK");
      Z.clear();
      l.SzerokosciElementowWykresu.clear();
      return false;
    }
    l.SzerokosciElementowWykresu[i] = szerokosc(SrodekPlaskiego(w, Z[i]), SrodekPlaskiego(w, Z[i + 1]), wspolne);
  }
  // The last element: the nodes of the last pair, the axes from its own
  // centre towards the centre before it.
  if (m >= 2)
    l.SzerokosciElementowWykresu[m - 1] =
        szerokosc(SrodekPlaskiego(w, Z[m - 1]), SrodekPlaskiego(w, Z[m - 2]), wspolne);
  return true;
}

bool CzytajLinieWykresu(Wyniki& w, std::int32_t a) {
  switch (w.LinieWykresu.Rodzaj) {
    case RodzajLinii::Ugiecia:
      return CzytajLinieUgiec(w, a);
    case RodzajLinii::Reakcje:
      return CzytajLinieReakcji(w, a);
    case RodzajLinii::Momenty:
      return CzytajLinieMomentow(w, a);
    case RodzajLinii::SilyTarczowe:
      return CzytajLinieSilTarczowych(w, a);
    case RodzajLinii::SilyPoprzeczne:
      return CzytajLinieSilPoprzecznych(w, a);
    case RodzajLinii::Naprezenia:
      return CzytajLinieNaprezen(w, a);
    case RodzajLinii::Zbrojenie:
      return CzytajLinieZbrojenia(w);
    case RodzajLinii::Odksztalcenia:
      return CzytajLinieOdksztalcen(w);
    case RodzajLinii::NaprezeniaGruntu:
      return CzytajLinieNaprezenGruntu(w);
    case RodzajLinii::ProfilGruntu:
      return ProfilNaprezenWGruncie(w, w.Grunt.Obciazenia);
    case RodzajLinii::Odpory:
      return CzytajLinieOdporow(w, a);
  }
  return false;
}

std::uint8_t PierwszaSkladowaLinii(const Wyniki& w) {
  const TStanPlaskich& p = w.Plaskie;
  // The layer's component codes (3 or 4 the shear, 5 and 6 the principal
  // values) to the diagram's 1..5; the envelope offers the first three.
  auto zLayer = [&w](int kod, int scinanie) {
    int k = kod == scinanie ? 3 : kod == 5 ? 4 : kod == 6 ? 5 : kod;
    if (k < 1 || k > 5 || (w.BiezacyWariant < 1 && k > 3)) k = 1;
    return static_cast<std::uint8_t>(k);
  };
  switch (w.LinieWykresu.Rodzaj) {
    case RodzajLinii::Momenty:
      return zLayer(p.Menu.SkladowaMomentu, 3);
    case RodzajLinii::SilyTarczowe:
      return zLayer(p.Menu.SkladowaTarczowa, 4);
    default:
      return 1;
  }
}

}  // namespace qd6::wyniki
