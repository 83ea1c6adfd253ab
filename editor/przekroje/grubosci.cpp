// Thickness groups of plane elements (.GRU, .GRW) and their assignment.
#include "editor/przekroje/grubosci.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "common/liczby.h"
#include "common/opis_grubosci.h"
#include "editor/cofanie.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/model.h"

namespace qd6::edytor {

namespace {

// Element fields hold group numbers in one byte.
constexpr std::int32_t NajwiecejGrubosci = 255;

bool PlytaIT(const TGrubosc& g) { return g.h > 0 && g.T > 0; }

// The plate-beam fields an assigned thickness clears.
void WyczyscBelke(TElementPlaski& el) {
  el.ZlicowanaDolem = 0;
  el.SzerokoscPolki = 0;
  el.BelkaWPlycie = 0;
  el.SzerokoscBelki = 0;
}

// .PLY and the header written; the undo step of the change stored.
void ZapiszPlaskieIKrok(Edytor& e) {
  e.Naglowek().ModelZmieniony = 1;
  if (!ZapiszPlaskie(e).empty()) return;  // the writer has shown its message
  ZapiszNaglowekZadania(e);
  ZapamietajKrok(e);
}

bool Zapisz(Edytor& e, const std::vector<TGrubosc>& g) {
  const PlikZadania& gru = e.Pliki().GRU;
  if (!ZapisUdany(e, gru, gru.ZapiszWszystkie(g))) return false;
  e.LiczbaGrubosci = static_cast<std::int32_t>(g.size());
  return true;
}

std::vector<TGruboscZebrowana> CzytajZebrowane(Edytor& e) {
  std::vector<TGruboscZebrowana> z;
  const PlikZadania& grw = e.Pliki().GRW;
  if (grw.Istnieje() && !OdczytUdany(e, grw, grw.CzytajWszystkie(z))) z.clear();
  return z;
}

// A new .GRW record for an orthotropic record: the fibre distances halve
// the bending thicknesses, everything else zero.
TGruboscZebrowana NowaZebrowana(const TGrubosc& g) {
  TGruboscZebrowana z{};
  z.WloknaX[0] = z.WloknaX[1] = g.T / 2;
  z.WloknaY[0] = z.WloknaY[1] = g.Y / 2;
  return z;
}

// The group a .GRW record stands for: its own group number, or its
// position in the file when the number is 0 (a record made without one).
std::int32_t GrupaRekordu(const std::vector<TGruboscZebrowana>& z, std::size_t i) {
  return z[i].Grupa != 0 ? z[i].Grupa : static_cast<std::int32_t>(i + 1);
}

// A plain record in an orthotropic plate reads as X = Y = C = h, h = 0.
TGrubosc Ortotropowo(TGrubosc g) {
  if (g.T == 0) {
    g.T = g.Y = g.C = g.h;
    g.h = 0;
  }
  return g;
}

// An orthotropic plate keeps one .GRW record per .GRU record. A .GRW that
// is missing, damaged or of another length leaves group 1 alone: both
// files cut to their first record (a missing rib record built from the
// first group) numbered 1, every element on group 1 without a second
// group, and the user told to check the thicknesses. True when the files were repaired.
bool NaprawZebrowane(Edytor& e, std::vector<TGrubosc>& g) {
  const PlikZadania& grw = e.Pliki().GRW;
  std::vector<TGruboscZebrowana> z;
  if (grw.Istnieje() && grw.CzytajWszystkie(z) != StanPliku::Ok) z.clear();
  if (!z.empty() && z.size() == g.size()) return false;
  g.resize(1);
  if (z.empty()) z.push_back(NowaZebrowana(Ortotropowo(g[0])));
  z.resize(1);
  z[0].Grupa = 1;  // the one record left describes group 1, as every reader expects
  if (!Zapisz(e, g) || !ZapisUdany(e, grw, grw.ZapiszWszystkie(z))) return false;
  for (TElementPlaski& el : e.ElementyPlaskie) {
    el.Grubosc = 1;
    el.Grubosc2 = 0;
  }
  KomunikatEdytora(e, "UWAGA", "Sprawdź grubości", "");
  return true;
}

bool Pelne(const Edytor& e, std::size_t liczba) {
  if (static_cast<std::int32_t>(liczba) < NajwiecejGrubosci) return false;
  KomunikatEdytora(e, "UWAGA", "Model ma już 255 grubości", "Zadaj jedną z istniejących");
  return true;
}

}  // namespace

std::string OpisGrubosci(const Edytor& e, const TGrubosc& g) {
  return qd6::OpisGrubosci(e.zadanie.Naglowek.RodzajPlyty, g,
                           [&e](double v) { return FormatujWartosc(e.Liczby, 0, 4, 4, v); });
}

bool CzytajGrubosci(Edytor& e, std::vector<TGrubosc>& g) {
  g.clear();
  const PlikZadania& gru = e.Pliki().GRU;
  if (!gru.Istnieje()) return true;
  if (!OdczytUdany(e, gru, gru.CzytajWszystkie(g))) {
    g.clear();
    return false;
  }
  return true;
}

bool ZnajdzLubDopiszGrubosc(Edytor& e) {
  StanPrzekrojow& s = e.Przekroje;
  std::vector<TGrubosc> g;
  if (!CzytajGrubosci(e, g)) return false;
  for (std::size_t i = 0; i < g.size(); ++i)
    if (g[i].h == s.AktualnaGrubosc.h && g[i].T == s.AktualnaGrubosc.T) {
      s.NumerGrubosci = static_cast<std::int32_t>(i + 1);
      return true;
    }
  if (Pelne(e, g.size())) return false;
  g.push_back(s.AktualnaGrubosc);
  if (!Zapisz(e, g)) return false;
  s.NumerGrubosci = e.LiczbaGrubosci;
  return true;
}

std::int32_t ZmienGrubosci(Edytor& e, double t) {
  std::vector<TGrubosc> g;
  if (!CzytajGrubosci(e, g)) return 0;
  for (std::size_t i = 0; i < g.size(); ++i)
    if (std::fabs(g[i].h - t) <= 0.001) return static_cast<std::int32_t>(i + 1);
  if (Pelne(e, g.size())) return 0;
  TGrubosc nowa{};
  nowa.h = t;
  g.push_back(nowa);
  if (!Zapisz(e, g)) return 0;
  return e.LiczbaGrubosci;
}

std::int32_t ZapiszGrubosci(Edytor& e, double t) {
  std::vector<TGrubosc> g;
  if (!CzytajGrubosci(e, g)) return 0;
  for (std::size_t i = 0; i < g.size(); ++i)
    if ((g[i].h > 0 && g[i].h == t) || (g[i].h == 0 && g[i].T == t && g[i].Y == t))
      return static_cast<std::int32_t>(i + 1);
  if (Pelne(e, g.size())) return 0;
  // Orthotropic and foundation plates take a plain thickness in the bending
  // places; an orthotropic group also needs its rib record.
  const int rodzaj = e.Naglowek().RodzajPlyty;
  TGrubosc nowa{};
  if (rodzaj == 1 || rodzaj == 3) nowa.T = nowa.Y = nowa.C = t;
  else nowa.h = t;
  g.push_back(nowa);
  if (!Zapisz(e, g)) return 0;
  if (rodzaj == 1) {
    std::vector<TGruboscZebrowana> z = CzytajZebrowane(e);
    TGruboscZebrowana r = NowaZebrowana(nowa);
    r.Grupa = e.LiczbaGrubosci;
    z.push_back(r);
    const PlikZadania& grw = e.Pliki().GRW;
    if (!ZapisUdany(e, grw, grw.ZapiszWszystkie(z))) return 0;
  }
  return e.LiczbaGrubosci;
}

std::vector<TGrubosc> PrzygotujGrubosci(Edytor& e) {
  StanPrzekrojow& s = e.Przekroje;
  TNaglowekZadania& h = e.Naglowek();
  std::vector<TGrubosc> g;
  CzytajGrubosci(e, g);
  e.LiczbaGrubosci = static_cast<std::int32_t>(g.size());
  bool zmiana = false;
  if (h.RodzajPlyty == 1 && !g.empty() && NaprawZebrowane(e, g)) zmiana = true;
  if (g.empty()) {
    // The first thickness of the model goes to every element.
    if (s.AktualnaGrubosc.h <= 0 && s.AktualnaGrubosc.T <= 0) {
      s.AktualnaGrubosc = {};
      s.AktualnaGrubosc.h = 0.16;
    }
    g.push_back(s.AktualnaGrubosc);
    if (!Zapisz(e, g)) return {};
    if (h.RodzajPlyty == 1) {
      TGruboscZebrowana z = s.AktualnaGruboscZebrowana;
      z.Grupa = 1;
      static_cast<void>(ZapisUdany(e, e.Pliki().GRW, e.Pliki().GRW.ZapiszWszystkie(std::vector<TGruboscZebrowana>{z})));  // its message is shown
    }
    for (TElementPlaski& el : e.ElementyPlaskie) el.Grubosc = 1;
    zmiana = true;
  } else if (h.RodzajPlyty != 1) {
    for (TElementPlaski& el : e.ElementyPlaskie)
      if (el.Grubosc == 0) {
        el.Grubosc = 1;
        zmiana = true;
      }
  }
  // The group most live elements use (the first on a tie).
  std::map<std::int32_t, std::int32_t> uzycia;
  std::vector<std::int32_t> kolejnosc;
  for (const TElementPlaski& el : e.ElementyPlaskie) {
    if (el.Wezly[0] <= 0) continue;
    if (uzycia[el.Grubosc]++ == 0) kolejnosc.push_back(el.Grubosc);
  }
  std::int32_t naj = 0, ile = 0;
  for (std::int32_t n : kolejnosc)
    if (uzycia[n] > ile) {
      ile = uzycia[n];
      naj = n;
    }
  s.NajczestszaGrubosc = naj >= 1 && naj <= static_cast<std::int32_t>(g.size()) ? g[naj - 1].h : 0;
  // Records read in the form of the plate kind; plate-and-membrane records
  // whose two thicknesses agree may become plain ones.
  std::vector<TGrubosc> odczytane = g;
  if (h.RodzajPlyty == 1)
    for (TGrubosc& r : odczytane) r = Ortotropowo(r);
  const auto rowneIT = [](const TGrubosc& r) { return PlytaIT(r) && std::fabs(r.h - r.T) < 1e-5; };
  if (std::any_of(odczytane.begin(), odczytane.end(), rowneIT) &&
      KomunikatEdytora(e, "PYTANIE", "Zamienić grubości P/T", "na zwykłe grubości", "Tak", "Nie")) {
    for (TGrubosc& r : odczytane)
      if (rowneIT(r)) r.T = 0;
    if (Zapisz(e, odczytane)) zmiana = true;
  }
  // A foundation plate whose plate-and-membrane groups no live element uses
  // is an ordinary plate again.
  if (h.RodzajPlyty == 3) {
    bool uzyta = false;
    for (std::int32_t n : kolejnosc)
      if (n >= 1 && n <= static_cast<std::int32_t>(odczytane.size()) && PlytaIT(odczytane[n - 1])) uzyta = true;
    if (!uzyta) {
      h.RodzajPlyty = 0;
      zmiana = true;
    }
  }
  if (!odczytane.empty()) s.AktualnaGrubosc = odczytane.back();
  if (zmiana) ZapiszPlaskieIKrok(e);
  return odczytane;
}

bool ZadajGruboscWybranym(Edytor& e) {
  StanPrzekrojow& s = e.Przekroje;
  if (e.ZbiorWyboru.empty() || s.NumerGrubosci < 1) return false;
  if (e.NumerKroku == 0) ZapamietajKrok(e);
  for (std::int32_t n : e.ZbiorWyboru) {
    if (n < 1 || n > static_cast<std::int32_t>(e.ElementyPlaskie.size())) continue;
    TElementPlaski& el = e.ElementyPlaskie[n - 1];
    el.Grubosc = static_cast<std::uint8_t>(s.NumerGrubosci);
    WyczyscBelke(el);
  }
  if (e.Naglowek().RodzajPlyty == 0 && PlytaIT(s.AktualnaGrubosc)) e.Naglowek().RodzajPlyty = 3;
  ZapiszPlaskieIKrok(e);
  return true;
}

void PrzenumerujGrubosci(Edytor& e) {
  std::vector<TGrubosc> g;
  if (!CzytajGrubosci(e, g)) return;
  const std::size_t n = g.size();
  std::vector<std::uint8_t> uzyta(n + 1, 0);
  for (const TElementPlaski& el : e.ElementyPlaskie)
    for (std::uint8_t k : {el.Grubosc, el.Grubosc2})
      if (k >= 1 && k <= n) uzyta[k] = 1;
  std::vector<std::uint8_t> nowy(256, 0);
  std::vector<TGrubosc> zostaja;
  for (std::size_t k = 1; k <= n; ++k)
    if (uzyta[k]) {
      zostaja.push_back(g[k - 1]);
      nowy[k] = static_cast<std::uint8_t>(zostaja.size());
    }
  for (TElementPlaski& el : e.ElementyPlaskie) {
    if (el.Grubosc >= 1 && el.Grubosc <= n) el.Grubosc = nowy[el.Grubosc];
    if (el.Grubosc2 >= 1 && el.Grubosc2 <= n) el.Grubosc2 = nowy[el.Grubosc2];
  }
  const PlikZadania& blp = e.Pliki().BLP;
  std::vector<TBelkaWPlycie> belki;
  if (blp.Istnieje() && OdczytUdany(e, blp, blp.CzytajWszystkie(belki))) {
    for (TBelkaWPlycie& b : belki)
      b.Grubosc = b.Grubosc >= 1 && b.Grubosc <= static_cast<std::int32_t>(n) ? nowy[b.Grubosc] : 0;
    static_cast<void>(ZapisUdany(e, blp, blp.ZapiszWszystkie(belki)));  // its message is shown
  }
  if (e.Pliki().GRW.Istnieje()) {
    const std::vector<TGruboscZebrowana> z = CzytajZebrowane(e);
    std::vector<TGruboscZebrowana> zz;
    for (std::size_t k = 1; k <= n && k <= z.size(); ++k)
      if (uzyta[k]) {
        zz.push_back(z[k - 1]);
        zz.back().Grupa = nowy[k];
      }
    static_cast<void>(ZapisUdany(e, e.Pliki().GRW, e.Pliki().GRW.ZapiszWszystkie(zz)));  // its message is shown
  }
  Zapisz(e, zostaja);
}

void UsunZbedneGrubosci(Edytor& e, bool usun) {
  if (e.NumerKroku == 0) ZapamietajKrok(e);
  if (usun) PrzenumerujGrubosci(e);
  ZapiszPlaskieIKrok(e);
}

void ZamienGrubosc(Edytor& e, std::int32_t z, std::int32_t na, bool usunZbedne) {
  if (e.NumerKroku == 0) ZapamietajKrok(e);
  if (z != na && z >= 1 && na >= 1) {
    for (TElementPlaski& el : e.ElementyPlaskie) {
      if (el.Grubosc == z) el.Grubosc = static_cast<std::uint8_t>(na);
      if (el.Grubosc2 == z) el.Grubosc2 = static_cast<std::uint8_t>(na);
    }
    if (usunZbedne) PrzenumerujGrubosci(e);
  }
  ZapiszPlaskieIKrok(e);
}

void JednaGrubosc(Edytor& e) {
  StanPrzekrojow& s = e.Przekroje;
  const std::uint8_t rodzaj = e.Naglowek().RodzajPlyty;
  if (rodzaj == 2 || rodzaj == 3) return;
  if (e.NumerKroku == 0) ZapamietajKrok(e);
  if (!Zapisz(e, {s.AktualnaGrubosc})) return;
  if (rodzaj == 1) {
    TGruboscZebrowana z = s.AktualnaGruboscZebrowana;
    z.Grupa = 1;
    static_cast<void>(ZapisUdany(e, e.Pliki().GRW, e.Pliki().GRW.ZapiszWszystkie(std::vector<TGruboscZebrowana>{z})));  // its message is shown
  }
  for (TElementPlaski& el : e.ElementyPlaskie) {
    el.Grubosc = 1;
    WyczyscBelke(el);
  }
  if (e.Pliki().BLP.Istnieje()) static_cast<void>(ZapisUdany(e, e.Pliki().BLP, e.Pliki().BLP.Usun()));  // its message is shown
  s.NumerGrubosci = 0;
  ZapiszPlaskieIKrok(e);
}

bool ZapiszGrubosc(Edytor& e, std::int32_t n) {
  StanPrzekrojow& s = e.Przekroje;
  std::vector<TGrubosc> g;
  if (!CzytajGrubosci(e, g) || n < 1 || n > static_cast<std::int32_t>(g.size())) return false;
  g[n - 1] = s.AktualnaGrubosc;
  if (!Zapisz(e, g)) return false;
  if (e.Naglowek().RodzajPlyty == 1) {
    std::vector<TGruboscZebrowana> z = CzytajZebrowane(e);
    TGruboscZebrowana r = s.AktualnaGruboscZebrowana;
    r.Grupa = n;
    std::size_t i = 0;
    while (i < z.size() && GrupaRekordu(z, i) != n) ++i;
    if (i < z.size()) z[i] = r;
    else z.push_back(r);
    static_cast<void>(ZapisUdany(e, e.Pliki().GRW, e.Pliki().GRW.ZapiszWszystkie(z)));  // its message is shown
  }
  e.Naglowek().ModelZmieniony = 1;
  ZapiszNaglowekZadania(e);
  return true;
}

bool ZapiszGruboscOrtotropowa(Edytor& e) {
  StanPrzekrojow& s = e.Przekroje;
  const TGrubosc& a = s.AktualnaGrubosc;
  std::vector<TGrubosc> g;
  if (!CzytajGrubosci(e, g)) return false;
  std::size_t i = 0;
  while (i < g.size() && !(g[i].T == a.T && g[i].Y == a.Y && g[i].C == a.C)) ++i;
  if (i == g.size()) {
    if (Pelne(e, g.size())) return false;
    g.push_back(a);
    if (!Zapisz(e, g)) return false;
  }
  s.NumerGrubosci = static_cast<std::int32_t>(i + 1);
  std::vector<TGruboscZebrowana> z = CzytajZebrowane(e);
  TGruboscZebrowana r = s.AktualnaGruboscZebrowana;
  r.Grupa = s.NumerGrubosci;
  // Groups before this one without a record of their own get a new one.
  while (static_cast<std::int32_t>(z.size()) < s.NumerGrubosci - 1) {
    z.push_back(NowaZebrowana(g[z.size()]));
    z.back().Grupa = static_cast<std::int32_t>(z.size());
  }
  if (static_cast<std::int32_t>(z.size()) >= s.NumerGrubosci) z[s.NumerGrubosci - 1] = r;
  else z.push_back(r);
  return ZapisUdany(e, e.Pliki().GRW, e.Pliki().GRW.ZapiszWszystkie(z));
}

TGruboscZebrowana GruboscZebrowanaGrupy(Edytor& e, std::int32_t n) {
  const std::vector<TGruboscZebrowana> z = CzytajZebrowane(e);
  for (std::size_t i = 0; i < z.size(); ++i)
    if (GrupaRekordu(z, i) == n) return z[i];
  return z.empty() ? TGruboscZebrowana{} : z.back();
}

namespace {

TPunkt3 SrodekPlaskiego(const Edytor& e, const TElementPlaski& el) {
  TPunkt3 c{};
  int n = 0;
  for (std::int32_t w : el.Wezly) {
    w = std::abs(w);
    if (w < 1 || w > e.LiczbaWezlow()) continue;
    const TWezel& p = e.WspolrzedneWezlow[w - 1];
    c.x += p.x, c.y += p.y, c.z += p.z;
    ++n;
  }
  if (n > 0) c.x /= n, c.y /= n, c.z /= n;
  return c;
}

double Iloczyn(const TPunkt3& a, const TMacierz3& m, int k) { return a.x * m[0][k] + a.y * m[1][k] + a.z * m[2][k]; }

}  // namespace

bool ZadajGruboscZmienna(Edytor& e, const TPunkt3& I, const TPunkt3& J, const TPunkt3& K) {
  ParametryGruboscZmiennej& z = e.Przekroje.GruboscZmienna;
  std::vector<std::int32_t> wybrane;
  for (std::int32_t n : e.ZbiorWyboru)
    if (n >= 1 && n <= static_cast<std::int32_t>(e.ElementyPlaskie.size())) wybrane.push_back(n);
  if (wybrane.empty()) return false;
  const int sposob = z.Sposob == 0 ? 1 : z.Sposob;
  TMacierz3 osie{};
  if ((sposob == 3 || sposob == 4) && !NormalnaTrojkata(I, J, K, osie)) {
    KomunikatEdytora(e, "BŁĄD", "Trzy węzły na prostej", "");
    return false;
  }
  std::vector<TGrubosc> g;
  if (!CzytajGrubosci(e, g)) return false;
  std::vector<double> poziomy;
  for (const TGrubosc& r : g) poziomy.push_back(r.h);
  const double zero = std::fabs(static_cast<double>(e.Naglowek().LiczbaMinimalna));
  if (z.N > 0 && wybrane.size() <= z.N) z.N = 0;
  auto bliski = [&](double t) {
    for (std::size_t j = 0; j < poziomy.size(); ++j)
      if (std::fabs(poziomy[j] - t) < zero) return static_cast<std::int32_t>(j + 1);
    return std::int32_t{0};
  };
  if (z.N > 0) {
    for (int k = 1; k <= z.N; ++k) {
      const double t = z.N == 1 ? z.P : z.P + (z.K - z.P) * (k - 1) / (z.N - 1);
      if (bliski(t) == 0) poziomy.push_back(t);
    }
  }
  // The level of each element for its thickness t.
  std::vector<std::pair<std::int32_t, double>> wartosci;
  if (sposob == 3) {
    const double L = std::sqrt((J.x - I.x) * (J.x - I.x) + (J.y - I.y) * (J.y - I.y) + (J.z - I.z) * (J.z - I.z));
    const TPunkt3 ik{K.x - I.x, K.y - I.y, K.z - I.z};
    const double D = Iloczyn(ik, osie, 1);
    const double tolerancja = e.Naglowek().Odchylka;
    for (std::int32_t n : wybrane) {
      const TPunkt3 c = SrodekPlaskiego(e, e.ElementyPlaskie[n - 1]);
      const TPunkt3 ic{c.x - I.x, c.y - I.y, c.z - I.z};
      const double a = Iloczyn(ic, osie, 0), b = Iloczyn(ic, osie, 1), h = Iloczyn(ic, osie, 2);
      if (a < 0 || a > L || b < 0 || b > D || std::fabs(h) >= tolerancja) continue;
      wartosci.push_back({n, z.P + (z.K - z.P) * b / D});
    }
  } else if (sposob == 4) {
    // The reference plane I, J, K measures the elements by the distance of
    // their centres from it; no thickness follows from that distance, so
    // an element on the positive side of the plane stops the command with
    // a warning and the elements as the file holds them, and a model wholly
    // on the plane or behind it only gets the levels written. The picked
    // set of this way is every shown element.
    for (std::int32_t n : wybrane) {
      const TPunkt3 c = SrodekPlaskiego(e, e.ElementyPlaskie[n - 1]);
      if (Iloczyn(TPunkt3{c.x - I.x, c.y - I.y, c.z - I.z}, osie, 2) > 0) {
        KomunikatEdytora(e, "UWAGA", "Za dużo grubości", "Zwiększ rozdzielczość");
        std::vector<TElementPlaski> el;
        if (e.Pliki().PLY.CzytajWszystkie(el) == StanPliku::Ok) e.ElementyPlaskie = std::move(el);
        return true;
      }
    }
  } else {
    std::vector<double> d(wybrane.size(), 0);
    TPunkt3 poprzedni = SrodekPlaskiego(e, e.ElementyPlaskie[wybrane[0] - 1]);
    for (std::size_t i = 1; i < wybrane.size(); ++i) {
      const TPunkt3 c = SrodekPlaskiego(e, e.ElementyPlaskie[wybrane[i] - 1]);
      d[i] = d[i - 1] + std::sqrt((c.x - poprzedni.x) * (c.x - poprzedni.x) + (c.y - poprzedni.y) * (c.y - poprzedni.y) +
                                  (c.z - poprzedni.z) * (c.z - poprzedni.z));
      poprzedni = c;
    }
    const double droga = d.back();
    for (std::size_t i = 0; i < wybrane.size(); ++i)
      wartosci.push_back({wybrane[i], droga > 0 ? z.P + (z.K - z.P) * d[i] / droga : z.P});
  }
  std::vector<std::pair<std::int32_t, std::int32_t>> przydzial;
  for (const auto& [n, t] : wartosci) {
    std::int32_t j = 0;
    if (z.N > 0) {
      double najblizej = 0;
      for (std::size_t k = 0; k < poziomy.size(); ++k)
        if (j == 0 || std::fabs(poziomy[k] - t) < najblizej) {
          j = static_cast<std::int32_t>(k + 1);
          najblizej = std::fabs(poziomy[k] - t);
        }
    } else {
      j = bliski(t);
      if (j == 0) {
        poziomy.push_back(t);
        j = static_cast<std::int32_t>(poziomy.size());
      }
    }
    przydzial.push_back({n, j});
  }
  // One byte holds the group of an element.
  if (poziomy.size() > static_cast<std::size_t>(NajwiecejGrubosci) && Pelne(e, poziomy.size())) return false;
  if (e.NumerKroku == 0) ZapamietajKrok(e);
  std::vector<TGrubosc> nowe(poziomy.size());
  for (std::size_t k = 0; k < poziomy.size(); ++k) nowe[k].h = poziomy[k];
  if (!Zapisz(e, nowe)) return false;
  for (const auto& [n, j] : przydzial) e.ElementyPlaskie[n - 1].Grubosc = static_cast<std::uint8_t>(j);
  e.Przekroje.NumerGrubosci = 0;
  ZapiszPlaskieIKrok(e);
  return true;
}

}  // namespace qd6::edytor
