#include "results/reakcje.h"

#include <cmath>
#include <numbers>

#include "common/rekordy_podpor.h"
#include "results/obwiednia.h"
#include "results/pliki_wynikow.h"
#include "results/sily_pretow.h"

namespace qd6::wyniki {

namespace {

double WartoscReakcji(const std::vector<double>& t, int v, double dom) {
  return v >= 1 && v <= static_cast<int>(t.size()) ? t[v - 1] : dom;
}


Punkt3 PolozenieWezlaModelu(const Wyniki& w, std::int32_t model) {
  if (model < 1 || model >= static_cast<std::int32_t>(w.IndeksyWezlow.size())) return {0, 0, 0};
  std::int32_t p = w.IndeksyWezlow[model];
  if (p < 1 || p > static_cast<std::int32_t>(w.WspolrzedneWezlow.size())) return {0, 0, 0};
  return w.WspolrzedneWezlow[p - 1];
}

// Half the plan distances from a wall or column support's node to its two
// neighbours.
double PolowyOdleglosci(const Wyniki& w, const TPodpora& p) {
  Punkt3 a = PolozenieWezlaModelu(w, p.Wezel);
  double s = 0;
  for (int i = 0; i < 2; ++i) {
    if (p.Wezly[i] == 0) continue;
    Punkt3 b = PolozenieWezlaModelu(w, p.Wezly[i]);
    s += std::hypot(b[0] - a[0], b[1] - a[1]) / 2;
  }
  return s;
}

double CiezarTypu(const Wyniki& w, int typ) {
  return typ >= 1 && typ <= static_cast<int>(w.CiezarySlupow.size()) ? w.CiezarySlupow[typ - 1] : 0.0;
}

bool SlupPodPlyta(const Wyniki& w, const TPodpora& p) {
  TypModeluZadania t = w.TypModelu();
  return (t == TypModeluZadania::Tarcza || t == TypModeluZadania::Plyta || t == TypModeluZadania::Powloka) && p.Scienna != 0;
}

// The .POD record of the support at a model node (nullptr when none): a
// reaction record names its support by its node, never by its position,
// since the solver writes no record for a support outside the run.
const TPodpora* PodporaWezla(const std::vector<TPodpora>& pod, std::int32_t wezel) {
  for (const TPodpora& p : pod)
    if (p.Wezel == wezel) return &p;
  return nullptr;
}

// The column or wall weight that stands on a support (before the factor):
// per unit length times the half distances to the neighbours for a column
// or wall under a plate, the type's weight for a column support.
double CiezarNaPodporze(const Wyniki& w, const TPodpora& p, const std::vector<TTypPodpory>& typy, bool kazdyTyp) {
  double ciezar = CiezarTypu(w, p.Typ);
  if (SlupPodPlyta(w, p)) return ciezar * PolowyOdleglosci(w, p);
  if (kazdyTyp) return ciezar;
  return p.Typ >= 1 && p.Typ <= typy.size() && typy[p.Typ - 1].Rodzaj == TRodzajPodpory::Slup ? ciezar : 0.0;
}

// The record of block x (0-based) that belongs to the same support as
// record r of the first block: found by its node number, so that a block
// listing the supports in another order still pairs them rightly. A block
// without that node gives nullptr.
const TWynikReakcji* TaSamaPodpora(const std::vector<TWynikReakcji>& rek, std::int32_t R, int x, std::int32_t r) {
  const std::size_t od = static_cast<std::size_t>(x) * R;
  const TWynikReakcji& z = rek[od + r];
  if (z.Wezel == rek[r].Wezel) return &z;
  for (std::int32_t k = 0; k < R; ++k)
    if (rek[od + k].Wezel == rek[r].Wezel) return &rek[od + k];
  return nullptr;
}

}  // namespace

bool PoliczCiezaryPodpor(Wyniki& w) {
  w.CiezarySlupow.clear();
  const TypModeluZadania t = w.TypModelu();
  if (t != TypModeluZadania::Plyta && t != TypModeluZadania::Powloka) return false;
  const PlikZadania plik = w.Plik("TYP", sizeof(TTypPodpory));
  if (!plik.Istnieje() || w.Menu.BezStalych) return false;
  std::vector<TTypPodpory> typy;
  if (!CzytajPlik(w, plik, typy)) return false;  // its message is shown
  bool slupy = false;
  for (const TTypPodpory& p : typy) {
    const double g = p.CiezarDolnego, H = p.DolnaWysokosc, a = p.DolnyWymiarX, b = p.DolnyWymiarY;
    double c = 0;
    switch (p.Rodzaj) {
      case TRodzajPodpory::Slup: c = p.DolnyOkragly != 0 ? g * H * std::numbers::pi * a * a / 4 : g * H * a * b; break;
      case TRodzajPodpory::Sciana: c = g * H * a; break;
      // The upper layer: height, thickness and unit weight.
      case TRodzajPodpory::ScianaDwuwarstwowa: c = g * H * a + p.GornaWysokosc * p.GornyWymiarX * p.GornyWymiarY; break;
      default: break;
    }
    slupy = slupy || SlupLubSciana(p.Rodzaj);
    w.CiezarySlupow.push_back(c);
  }
  return slupy;
}

double CzynnikReakcji(const Wyniki& w, int v, double R, bool pnb) {
  double d = w.Menu.WspDynamiczny ? WartoscReakcji(w.MnoznikiDynamiczne, v, 1.0) : 1.0;
  if (pnb) return d * (R > 0 ? WartoscReakcji(w.MnoznikiDodatnie, v, 1.0) : WartoscReakcji(w.MnoznikiUjemne, v, 1.0));
  std::int32_t kod = v >= 1 && v <= static_cast<int>(w.AtrybutyWariantow.size()) ? w.AtrybutyWariantow[v - 1] : 0;
  TWspolczynnikiEN e{1.35, 0.85, 1.5, 0.7};
  if (v >= 1 && v <= static_cast<int>(w.MnoznikiWariantowEN.size())) e = w.MnoznikiWariantowEN[v - 1];
  return d * (KodStaly(kod) ? std::fabs(e.GammaStale) : e.GammaZmienne);
}

double CzynnikObliczeniowyReakcji(const Wyniki& w, int v, double R) {
  if (w.MnoznikObciazeniaMiejsca != 0)
    return (w.Menu.WspDynamiczny ? WartoscReakcji(w.MnoznikiDynamiczne, v, 1.0) : 1.0) * w.MnoznikObciazeniaMiejsca;
  return CzynnikReakcji(w, v, R, w.Menu.WgPNB);
}

std::int32_t RekordowReakcjiNaWariant(const Wyniki& w, int offsetDalszych) {
  std::int32_t dalsze = 0;
  std::memcpy(&dalsze, reinterpret_cast<const std::uint8_t*>(&w.NaglowekZadania) + offsetDalszych, 4);
  const std::int32_t V = std::max(1, w.LiczbaWariantow());
  // The count comes from the file when it divides into whole blocks; the
  // header's support count must fit into it.
  std::int64_t n = w.Plik("SWR", sizeof(TWynikReakcji)).LiczbaRekordow();
  if (n > 0 && n % V == 0 && n / V >= w.LiczbaReakcji()) return static_cast<std::int32_t>(n / V);
  return w.LiczbaReakcji() + std::max(0, dalsze);
}

bool ReakcjePodporWariantu(Wyniki& w) {
  w.ReakcjeWariantu.clear();
  const std::int32_t R = RekordowReakcjiNaWariant(w, 216);
  const std::int32_t V = std::max(0, w.LiczbaWariantow());
  const int v = w.BiezacyWariant;
  if (R <= 0) return true;
  if (!SprawdzPlikWynikow(w, "SWR", sizeof(TWynikReakcji), R, v >= 1 ? v : V)) return false;
  std::vector<TWynikReakcji> rek;
  if (w.Plik("SWR", sizeof(TWynikReakcji)).CzytajWszystkie(rek) != StanPliku::Ok) return false;

  std::vector<TWynikReakcji> dodane;
  if (!w.ZadanieDodane.empty()) {
    static_cast<void>(CzytajPlik(w, PlikZadania(w.ZadanieDodane + ".SWR", sizeof(TWynikReakcji)), dodane));  // its message is shown
    if (static_cast<std::int32_t>(dodane.size()) > w.LiczbaReakcji()) dodane.resize(std::max(0, w.LiczbaReakcji()));
  }
  // The added task's reaction at the same node.
  auto dodana = [&](std::int32_t r, std::int32_t wezel) -> const TWynikReakcji* {
    if (r < static_cast<std::int32_t>(dodane.size()) && dodane[r].Wezel == wezel) return &dodane[r];
    for (const TWynikReakcji& d : dodane)
      if (d.Wezel == wezel) return &d;
    return nullptr;
  };

  std::vector<TPodpora> pod;
  static_cast<void>(CzytajPlik(w, w.Plik("POD", sizeof(TPodpora)), pod));  // its message is shown
  std::vector<std::int32_t> slupy;  // model nodes of columns and walls under plates
  for (const TPodpora& p : pod)
    if (SlupPodPlyta(w, p)) slupy.push_back(p.Wezel);
  auto slup = [&](std::int32_t wezel) -> std::uint8_t {
    for (std::int32_t s : slupy)
      if (s == wezel) return 1;
    return 0;
  };
  const double prog = w.ProgZera();

  if (v >= 1) {
    w.ReakcjeWariantu.resize(R);
    for (std::int32_t r = 0; r < R; ++r) {
      const TWynikReakcji& z = rek[static_cast<std::size_t>(v - 1) * R + r];
      TReakcjaWariantu& c = w.ReakcjeWariantu[r];
      c.Wezel = z.Wezel;
      std::memcpy(&c.Pole4, &z.KatPodpory, 4);
      c.Slup = slup(z.Wezel);
      const TWynikReakcji* d = dodana(r, z.Wezel);
      for (int k = 0; k < 6; ++k) {
        c.Kierunki[k] = z.Stan[k];
        c.Skladowe[k] = z.Reakcje[k];
        if (d) c.Skladowe[k] += d->Reakcje[k];
        if (w.Menu.ObliczenWar) c.Skladowe[k] *= CzynnikReakcji(w, v, c.Skladowe[k], !w.Menu.WgPNEN);
        if (std::fabs(c.Skladowe[k]) < prog) c.Skladowe[k] = 0;
      }
    }
  } else {
    w.ReakcjeWariantu.resize(2 * static_cast<std::size_t>(R));
    w.WartosciWariantow.assign(V, Wektor8{});
    for (std::int32_t r = 0; r < R; ++r) {
      std::array<std::uint8_t, 6> kier{};
      for (int x = 0; x < V; ++x) {
        const TWynikReakcji* z = TaSamaPodpora(rek, R, x, r);
        for (int k = 0; k < 6; ++k) {
          w.WartosciWariantow[x][k] = z ? z->Reakcje[k] : 0.0;
          if (z && z->Stan[k] != 0) kier[k] = 1;
        }
      }
      Wektor8 mx{}, mn{};
      PoliczObwiednie(w, 6, BajtNaglowka(w.NaglowekZadania, OgWiodacaReakcji), mx, mn);
      const TWynikReakcji& z0 = rek[r];
      for (int h = 0; h < 2; ++h) {
        TReakcjaWariantu& c = w.ReakcjeWariantu[h * R + r];
        c.Wezel = z0.Wezel;
        std::memcpy(&c.Pole4, &z0.KatPodpory, 4);
        c.Slup = slup(z0.Wezel);
        if (h == 0) c.Kierunki = kier;
        for (int k = 0; k < 6; ++k) c.Skladowe[k] = h == 0 ? mx[k] : mn[k];
      }
    }
    w.WartosciWariantow.clear();
  }

  if (w.Menu.CiezarSlupow) {
    // The weights' multiplier belongs to design values; characteristic
    // reactions take the weights as they are.
    const bool projekt = v >= 1 ? w.Menu.ObliczenWar : w.Menu.ObliczenObw;
    const float fn = SingleNaglowka(w.NaglowekZadania, OgMnoznikCiezaruSlupow);
    const double f = projekt && fn > 0 ? fn : 1.0;
    std::vector<TTypPodpory> typy;
    static_cast<void>(CzytajPlik(w, w.Plik("TYP", sizeof(TTypPodpory)), typy));  // its message is shown
    for (std::int32_t r = 0; r < R; ++r) {
      const TPodpora* p = PodporaWezla(pod, w.ReakcjeWariantu[r].Wezel);
      if (!p) continue;
      const double dodatek = f * CiezarNaPodporze(w, *p, typy, false);
      w.ReakcjeWariantu[r].Skladowe[2] += dodatek;
      if (v < 1) w.ReakcjeWariantu[R + r].Skladowe[2] += dodatek;
    }
  }
  return true;
}

bool ReakcjaPodporyObwiednia(Wyniki& w, bool obliczeniowe, bool lokalnie, std::array<double, 6>& A, std::array<double, 6>& B,
                             std::int32_t rekord, const std::array<std::array<double, 3>, 3>& osie) {
  A.fill(0);
  B.fill(0);
  w.CiezarSlupaDodany = 0;
  const std::int32_t R = RekordowReakcjiNaWariant(w, 276);
  if (rekord < 1 || rekord > R) return false;
  const std::int32_t V = std::max(0, w.LiczbaWariantow());
  const int v = w.BiezacyWariant;
  if (!SprawdzPlikWynikow(w, "SWR", sizeof(TWynikReakcji), R, v >= 1 ? v : V)) return false;
  PlikZadania swr = w.Plik("SWR", sizeof(TWynikReakcji));
  if (v >= 1) {
    TWynikReakcji z;
    if (swr.Czytaj(static_cast<std::int64_t>(v - 1) * R + rekord - 1, z) != StanPliku::Ok) return false;
    for (int k = 0; k < 6; ++k) {
      double Rk = z.Reakcje[k];
      if (!obliczeniowe)
        A[k] = Rk;
      else
        A[k] = CzynnikObliczeniowyReakcji(w, v, Rk) * Rk;
    }
  } else {
    const double prog = w.ProgZera();
    w.WartosciWariantow.assign(V, Wektor8{});
    for (int x = 1; x <= V; ++x) {
      TWynikReakcji z;
      if (swr.Czytaj(static_cast<std::int64_t>(x - 1) * R + rekord - 1, z) != StanPliku::Ok) return false;
      for (int k = 0; k < 6; ++k)
        if (std::fabs(z.Reakcje[k]) > prog) w.WartosciWariantow[x - 1][k] = z.Reakcje[k];
    }
    Wektor8 mx{}, mn{};
    PoliczObwiednie(w, 6, BajtNaglowka(w.NaglowekZadania, OgWiodacaReakcji), mx, mn);
    for (int k = 0; k < 6; ++k) {
      A[k] = mx[k];
      B[k] = mn[k];
    }
    w.WartosciWariantow.clear();
  }
  if (lokalnie) {
    auto obroc = [&](std::array<double, 6>& t) {
      std::array<double, 6> r{};
      for (int g = 0; g < 2; ++g)
        for (int i = 0; i < 3; ++i)
          r[g * 3 + i] = osie[i][0] * t[g * 3] + osie[i][1] * t[g * 3 + 1] + osie[i][2] * t[g * 3 + 2];
      t = r;
    };
    obroc(A);
    obroc(B);
  }
  if (w.Menu.CiezarSlupow) {
    // The support of the record's node (the record names it; its position
    // in .SWR need not be that of .POD).
    TWynikReakcji z;
    std::vector<TPodpora> pod;
    static_cast<void>(CzytajPlik(w, w.Plik("POD", sizeof(TPodpora)), pod));  // its message is shown
    const TPodpora* p = nullptr;
    if (swr.Czytaj(rekord - 1, z) == StanPliku::Ok) p = PodporaWezla(pod, z.Wezel);
    if (p) {
      bool projekt = v >= 1 ? w.Menu.ObliczenWar : w.Menu.ObliczenObw;
      float fn = SingleNaglowka(w.NaglowekZadania, OgMnoznikCiezaruSlupow);
      double f = projekt && fn > 0 ? fn : 1.0;
      const double ciezar = CiezarNaPodporze(w, *p, {}, true);
      A[2] += f * ciezar;
      if (v < 1) B[2] += f * ciezar;
      w.CiezarSlupaDodany = ciezar;
    }
  }
  return true;
}

std::int64_t RekordReakcjiPodpory(const Wyniki& w, std::int32_t wezel, std::int64_t Rn, std::int64_t zapasowy) {
  const PlikZadania swr = w.Plik("SWR", sizeof(TWynikReakcji));
  for (std::int64_t i = 0; i < Rn; ++i) {
    TWynikReakcji z{};
    if (swr.Czytaj(i, z) == StanPliku::Ok && z.Wezel == wezel) return i;
  }
  return zapasowy;
}

std::int32_t RekordReakcjiWezla(const Wyniki& w, std::int32_t wezel) {
  // The records name the model's node; the picks give its position, which
  // differs where the nodes were renumbered.
  const auto& indeksy = w.IndeksyWezlow;
  auto pozycja = [&indeksy](std::int32_t m) {
    return m >= 1 && m < static_cast<std::int32_t>(indeksy.size()) && indeksy[m] > 0 ? indeksy[m] : m;
  };
  const std::int32_t R = RekordowReakcjiNaWariant(w, 276);
  for (std::int32_t r = 1; r <= R && r <= static_cast<std::int32_t>(w.ReakcjeWariantu.size()); ++r)
    if (pozycja(w.ReakcjeWariantu[r - 1].Wezel) == wezel) return r;
  return 0;
}

std::array<std::array<double, 3>, 3> OsieReakcjiWezla(const Wyniki& w, std::int32_t wezel, bool lokalnie,
                                                       bool* wlasne) {
  std::array<std::array<double, 3>, 3> osie{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
  if (wlasne) *wlasne = false;
  if (!lokalnie) return osie;
  for (const TUkladWezla& u : w.UkladyWezlow) {
    std::array<double, 9> M;
    if (u.Wezel < 1 || u.Wezel >= static_cast<std::int32_t>(w.IndeksyWezlow.size()) ||
        w.IndeksyWezlow[u.Wezel] != wezel || !UkladLokalnyPodpory(w, u, M))
      continue;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) osie[i][j] = M[i * 3 + j];
    if (wlasne) *wlasne = true;
    break;
  }
  return osie;
}

}  // namespace qd6::wyniki
