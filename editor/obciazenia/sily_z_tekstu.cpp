#include "editor/obciazenia/sily_z_tekstu.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/geometria.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/obciazenia/pola_obciazen.h"

namespace qd6::edytor::obciazenia {

namespace {

std::vector<std::string> Podziel(const std::string& linia, bool tab) {
  std::vector<std::string> pola;
  if (tab) {
    std::size_t p = 0;
    while (true) {
      const std::size_t q = linia.find('\t', p);
      pola.push_back(linia.substr(p, q == std::string::npos ? std::string::npos : q - p));
      if (q == std::string::npos) break;
      p = q + 1;
    }
    return pola;
  }
  std::size_t p = 0;
  while (p < linia.size()) {
    while (p < linia.size() && (linia[p] == ' ' || linia[p] == '\t')) ++p;
    if (p >= linia.size()) break;
    std::size_t q = p;
    while (q < linia.size() && linia[q] != ' ' && linia[q] != '\t') ++q;
    pola.push_back(linia.substr(p, q - p));
    p = q;
  }
  return pola;
}

bool Separator(const std::string& t) { return t.find('.') != std::string::npos || t.find(',') != std::string::npos; }

std::int32_t Calkowita(const Edytor& e, const std::string& t) {
  return static_cast<std::int32_t>(std::lround(TekstNaLiczbe(e.Liczby, t)));
}

bool Zerowe(const TSilaImportowana& s) {
  return s.P[0] == 0 && s.P[1] == 0 && s.P[2] == 0 && s.M[0] == 0 && s.M[1] == 0 && s.M[2] == 0;
}

// One force of a TAB line; false when the line ends before PZ.
bool CzytajLinieTab(const Edytor& e, const std::vector<std::string>& f, TSilaImportowana& s, double& a, double& b) {
  if (f.size() < 8) return false;
  auto v = [&](std::size_t i) { return i < f.size() ? TekstNaLiczbe(e.Liczby, f[i]) : 0.0; };
  s.Numer = Calkowita(e, f[0]);
  s.Schemat = Calkowita(e, f[1]);
  s.x = v(2), s.y = v(3), s.z = v(4);
  for (int k = 0; k < 3; ++k) s.P[k] = v(5 + k);
  // The moments stand after a TAB that follows PZ, the column after one
  // that follows MZ.
  if (f.size() > 8)
    for (int k = 0; k < 3; ++k) s.M[k] = v(8 + k);
  if (f.size() > 11) {
    const std::int32_t id = Calkowita(e, f[11]);
    s.Slup = static_cast<std::uint8_t>(std::clamp(id, 0, 255));
    if (s.Slup != 0) a = v(12), b = v(13);
  }
  return true;
}

// One force of a blank-separated line; false when the line ends before
// PZ or between MX and MZ.
bool CzytajLinieSpacji(const Edytor& e, const std::vector<std::string>& f, TSilaImportowana& s) {
  std::size_t i = 0;
  if (i < f.size() && !Separator(f[i])) {
    s.Numer = Calkowita(e, f[i++]);
    if (i < f.size() && !Separator(f[i])) s.Schemat = Calkowita(e, f[i++]);
  }
  const std::size_t n = f.size() - std::min(i, f.size());
  if (n < 6 || (n > 6 && n < 9)) return false;
  auto v = [&](std::size_t k) { return TekstNaLiczbe(e.Liczby, f[i + k]); };
  s.x = v(0), s.y = v(1), s.z = v(2);
  if (e.Naglowek().TypModelu == Plyta) s.z = 0;
  for (int k = 0; k < 3; ++k) s.P[k] = v(3 + k);
  if (n >= 9)
    for (int k = 0; k < 3; ++k) s.M[k] = v(6 + k);
  return true;
}

std::string Pole(const std::string& t, std::size_t szer) {
  return t.size() >= szer ? t : std::string(szer - t.size(), ' ') + t;
}

std::string Wsp(double v) {
  char b[64];
  std::snprintf(b, sizeof b, "%.3f", v);
  return b;
}

}  // namespace

SilyZTekstu CzytajSilyZTekstu(const Edytor& e, const std::vector<std::string>& linie, std::vector<TSilaZTekstu> slupy,
                              double tolerancja) {
  SilyZTekstu w;
  w.Slupy = std::move(slupy);
  if (linie.empty()) return w;
  w.Opis = linie.front();
  for (std::size_t k = 1; k < linie.size(); ++k) {
    const std::string& l = linie[k];
    const bool tab = l.find('\t') != std::string::npos;
    const std::vector<std::string> f = Podziel(l, tab);
    if (f.empty()) break;
    TSilaImportowana s;
    double a = 0, b = 0;
    if (!(tab ? CzytajLinieTab(e, f, s, a, b) : CzytajLinieSpacji(e, f, s))) break;
    if (Zerowe(s)) continue;
    if (s.Slup != 0) {
      const bool jest = std::any_of(w.Slupy.begin(), w.Slupy.end(), [&](const TSilaZTekstu& c) {
        return std::fabs(s.x - c.x) < tolerancja && std::fabs(s.y - c.y) < tolerancja;
      });
      if (!jest) {
        TSilaZTekstu c{};
        c.Slup = s.Slup;
        c.x = s.x, c.y = s.y, c.a = a, c.b = b;
        w.Slupy.push_back(c);
      }
    }
    if (s.M[0] != 0 || s.M[1] != 0 || s.M[2] != 0) w.Momenty = true;
    w.Sily.push_back(s);
  }
  return w;
}

std::array<bool, 6> SkladoweTypu(std::uint8_t typ) {
  switch (typ) {
    case KrataPlaska:
    case RamaPlaska: return {true, false, true, false, false, false};
    case Krata3D: return {true, true, true, false, false, false};
    case BelkaProsta:
    case Tarcza: return {true, true, false, false, false, false};
    case Ruszt:
    case Plyta: return {false, false, true, true, true, false};
    case Rama3D:
    case Powloka: return {true, true, true, true, true, true};
    default: return {false, false, false, false, false, false};
  }
}

void SprowadzSily(SilyZTekstu& s, double X0, double Y0, double dz, double alfaStopnie, double px, double py) {
  const double a = alfaStopnie * 3.14159265358979323846 / 180, c = std::cos(a), sn = std::sin(a);
  auto obroc = [&](double& x, double& y) {
    const double dx = x - px, dy = y - py;
    x = X0 + c * dx - sn * dy;
    y = Y0 + sn * dx + c * dy;
  };
  for (TSilaImportowana& f : s.Sily) {
    obroc(f.x, f.y);
    f.z += dz;
  }
  for (TSilaZTekstu& k : s.Slupy) obroc(k.x, k.y);
}

void ZastapMomenty(SilyZTekstu& s, double a) {
  std::vector<TSilaImportowana> nowe;
  for (const TSilaImportowana& f : s.Sily) {
    if (f.M[0] == 0 && f.M[1] == 0) {
      nowe.push_back(f);
      continue;
    }
    // The force itself stays where it acts, without the moments it had.
    TSilaImportowana sama = f;
    sama.M[0] = sama.M[1] = 0;
    if (!Zerowe(sama)) nowe.push_back(sama);
    auto para = [&](double dx, double dy, double pz) {
      TSilaImportowana p;
      p.Numer = f.Numer, p.Schemat = f.Schemat;
      p.x = f.x + dx, p.y = f.y + dy, p.z = f.z;
      p.P[2] = pz;
      nowe.push_back(p);
    };
    if (f.M[0] != 0) {
      para(0, a / 2, f.M[0] / a);
      para(0, -a / 2, -f.M[0] / a);
    }
    if (f.M[1] != 0) {
      para(a / 2, 0, -f.M[1] / a);
      para(-a / 2, 0, f.M[1] / a);
    }
  }
  s.Sily = std::move(nowe);
  s.Momenty = std::any_of(s.Sily.begin(), s.Sily.end(), [](const TSilaImportowana& f) {
    return f.M[0] != 0 || f.M[1] != 0 || f.M[2] != 0;
  });
}

WynikUmieszczenia UmiescSilyPolowe(Edytor& e, const std::vector<TSilaImportowana>& sily, double skala,
                                   double tolerancja) {
  WynikUmieszczenia w;
  const std::array<bool, 6> bierze = SkladoweTypu(e.Naglowek().TypModelu);
  const double zero = e.Naglowek().LiczbaMinimalna;
  std::vector<TSilaPola>& lista = e.Obciazenia.SilyPolowe;
  int dodane = 0;
  for (const TSilaImportowana& f : sily) {
    if (f.Numer == 0) continue;
    if (std::fabs(f.P[0]) <= zero && std::fabs(f.P[1]) <= zero && std::fabs(f.P[2]) <= zero) continue;
    TSilaPola r{};
    for (int k = 0; k < 3; ++k) r.P[k] = bierze[k] ? f.P[k] * skala : 0;
    r.Punkt[0] = f.x, r.Punkt[1] = f.y, r.Punkt[2] = f.z;
    if (ZnajdzMiejscePunktu(e, f.x, f.y, f.z, tolerancja).Numer == 0) {
      r.Schemat = 0;
      e.Obciazenia.SilyPolowePominiete.push_back(r);
      ++w.Poza;
      continue;
    }
    auto tam = std::find_if(lista.begin(), lista.end(), [&](const TSilaPola& s) {
      if (s.Schemat <= 0) return false;
      const double dx = s.Punkt[0] - f.x, dy = s.Punkt[1] - f.y, dz = s.Punkt[2] - f.z;
      return std::sqrt(dx * dx + dy * dy + dz * dz) <= tolerancja;
    });
    if (tam != lista.end()) {
      for (int k = 0; k < 3; ++k)
        if (bierze[k]) tam->P[k] += r.P[k];
      ++w.Zsumowane;
      continue;
    }
    r.Schemat = e.AktualnySchemat;
    lista.push_back(r);
    ++dodane;
  }
  // With no case open the forces placed carry case 0: they count as placed.
  w.Umieszczone = static_cast<int>(std::count_if(lista.begin(), lista.end(), [](const TSilaPola& s) { return s.Schemat > 0; }));
  if (e.AktualnySchemat < 1) w.Umieszczone += dodane;
  return w;
}

namespace {
// The node nearest (3-D) to the force's point, the first on a tie; 0 for a
// model without nodes. `d` gets its distance.
std::int32_t NajblizszyWezel(const Edytor& e, const TSilaImportowana& f, double& d) {
  std::int32_t najblizszy = 0;
  d = 1e20;
  for (std::size_t i = 0; i < e.WspolrzedneWezlow.size(); ++i) {
    const TWezel& p = e.WspolrzedneWezlow[i];
    const double r = std::sqrt((p.x - f.x) * (p.x - f.x) + (p.y - f.y) * (p.y - f.y) + (p.z - f.z) * (p.z - f.z));
    if (r < d) d = r, najblizszy = static_cast<std::int32_t>(i + 1);
  }
  return najblizszy;
}
}  // namespace

WynikUmieszczenia UmiescSilySkupione(Edytor& e, const std::vector<TSilaImportowana>& sily, double tolerancja,
                                     bool wezlyDoSil) {
  WynikUmieszczenia w;
  const std::array<bool, 6> bierze = SkladoweTypu(e.Naglowek().TypModelu);
  std::vector<TSilaSkupiona>& lista = e.Obciazenia.SilySkupione;
  for (const TSilaImportowana& f : sily) {
    if (f.Numer == 0) continue;
    double d = 0;
    const std::int32_t najblizszy = NajblizszyWezel(e, f, d);
    if (najblizszy == 0 || d > tolerancja) {
      ++w.Poza;
      continue;
    }
    if (wezlyDoSil && d > 1e-10) {
      TWezel& p = e.WspolrzedneWezlow[najblizszy - 1];
      p.x = f.x, p.y = f.y, p.z = f.z;
      ++w.Przesuniete;
      e.Naglowek().ModelZmieniony = 1;
    }
    auto tam = std::find_if(lista.begin(), lista.end(), [&](const TSilaSkupiona& s) {
      return s.Wezel == najblizszy && s.Schemat == e.AktualnySchemat;
    });
    if (tam == lista.end()) {
      TSilaSkupiona s{};
      s.Wezel = najblizszy;
      s.Schemat = e.AktualnySchemat;
      for (int k = 0; k < 3; ++k) {
        s.P[k] = bierze[k] ? static_cast<float>(f.P[k]) : 0.0f;
        s.M[k] = bierze[3 + k] ? static_cast<float>(f.M[k]) : 0.0f;
      }
      lista.push_back(s);
      continue;
    }
    for (int k = 0; k < 3; ++k) {
      if (bierze[k]) tam->P[k] = static_cast<float>(tam->P[k] + f.P[k]);
      if (bierze[3 + k]) tam->M[k] = static_cast<float>(tam->M[k] + f.M[k]);
    }
  }
  return w;
}

WynikUmieszczenia UmiescPrzemieszczenia(Edytor& e, const std::vector<TSilaImportowana>& wartosci, double tolerancja) {
  WynikUmieszczenia w;
  // Each line's node first: nothing changes when none of them is a
  // supported node of the model.
  std::vector<std::pair<std::int32_t, const TSilaImportowana*>> cele;
  for (const TSilaImportowana& f : wartosci) {
    if (f.Numer == 0) continue;
    double d = 0;
    const std::int32_t n = NajblizszyWezel(e, f, d);
    if (n == 0 || d > tolerancja || WezlyPodparte(e, {n}).empty()) {
      ++w.Poza;
      continue;
    }
    cele.emplace_back(n, &f);
  }
  if (cele.empty() || e.BiezacySchemat.Przemieszczenia > 1) return w;
  // The file's values take the place of the case's own.
  for (TPrzemieszczenieWymuszone& r : e.Obciazenia.Przemieszczenia)
    if (r.Schemat == e.AktualnySchemat) r.Wezel = 0;
  for (const auto& [n, f] : cele) {
    WartosciPrzemieszczen u{};
    for (int k = 0; k < 3; ++k) u[k] = static_cast<float>(f->P[k]);
    if (UstawPrzemieszczeniaWezlow(e, u, {n}, {})) ++w.Umieszczone;
  }
  return w;
}

std::vector<std::string> LinieEksportuSil(const Edytor& e, const std::string& opis, bool skupione) {
  std::vector<std::string> linie{opis};
  const double zero = e.Naglowek().LiczbaMinimalna;
  const std::string nic = e.Liczby.KropkaDziesietna ? "0.0" : "0,0";
  auto skladowa = [&](double v) {
    return Pole(std::fabs(v) <= zero ? nic : FormatujWartosc(e.Liczby, 0, 4, 4, v), 10);
  };
  auto widoczny = [&](std::int32_t w) {
    return w >= 1 && static_cast<std::size_t>(w) <= e.WidoczneWezly.size() && e.WidoczneWezly[w - 1] &&
           w <= static_cast<std::int32_t>(e.WspolrzedneWezlow.size());
  };
  auto poczatek = [&](double x, double y, double z) {
    return Pole(std::to_string(linie.size()), 6) + Pole(std::to_string(e.AktualnySchemat), 6) + Pole(Wsp(x), 10) +
           Pole(Wsp(y), 10) + Pole(Wsp(z), 10);
  };
  if (skupione) {
    for (const TSilaSkupiona& s : e.Obciazenia.SilySkupione) {
      if (s.Schemat != e.AktualnySchemat || !widoczny(s.Wezel)) continue;
      const TWezel& p = e.WspolrzedneWezlow[s.Wezel - 1];
      std::string t = poczatek(p.x, p.y, p.z);
      for (float v : s.P) t += skladowa(v);
      for (float v : s.M) t += skladowa(v);
      linie.push_back(t);
    }
    return linie;
  }
  double lo[3] = {1e10, 1e10, 1e10}, hi[3] = {-1e10, -1e10, -1e10};
  for (std::int32_t w = 1; w <= static_cast<std::int32_t>(e.WspolrzedneWezlow.size()); ++w) {
    if (!widoczny(w)) continue;
    const TWezel& p = e.WspolrzedneWezlow[w - 1];
    const double x[3] = {p.x, p.y, p.z};
    for (int k = 0; k < 3; ++k) lo[k] = std::min(lo[k], x[k]), hi[k] = std::max(hi[k], x[k]);
  }
  const double tol = e.Naglowek().Odchylka;
  const std::string momenty = e.Liczby.KropkaDziesietna ? "     0.0    0.0    0.0" : "      0,0    0,0    0,0";
  for (const TSilaPola& s : e.Obciazenia.SilyPolowe) {
    if (s.Schemat <= 0) continue;
    bool w = true;
    for (int k = 0; k < 3; ++k) w = w && s.Punkt[k] > lo[k] - tol && s.Punkt[k] < hi[k] + tol;
    if (!w) continue;
    std::string t = poczatek(s.Punkt[0], s.Punkt[1], s.Punkt[2]);
    for (double v : s.P) t += skladowa(v);
    linie.push_back(t + momenty);
  }
  return linie;
}

std::string NazwaEksportuSil(const std::string& nazwa) {
  if (nazwa.find("TXT") != std::string::npos || nazwa.find("txt") != std::string::npos) return nazwa;
  return nazwa + ".TXT";
}

std::vector<std::string> LinieObciazenWezlowych(const Edytor& e, const std::string& opis, double skala,
                                                const std::string& skalaTekst) {
  const auto& wezly = e.WspolrzedneWezlow;
  std::vector<std::array<double, 3>> F(wezly.size(), {0, 0, 0});
  auto dodaj = [&F](std::int32_t w, int k, double v) {
    if (w >= 1 && static_cast<std::size_t>(w) <= F.size()) F[static_cast<std::size_t>(w - 1)][static_cast<std::size_t>(k)] += v;
  };
  const TObciazeniaSchematu& o = e.Obciazenia;
  for (const TSilaSkupiona& s : o.SilySkupione)
    if (s.Wezel >= 1)
      for (int k = 0; k < 3; ++k) dodaj(s.Wezel, k, s.P[k]);
  const PlikiZadania& pl = e.zadanie.Pliki;
  if (!o.LinioweNaKrawedziach.empty()) {
    std::vector<TTypLinii> typy;
    if (pl.TYL.Istnieje()) static_cast<void>(pl.TYL.CzytajWszystkie(typy));  // read only: a damaged file gives its whole records
    for (const TObcLiniowe& r : o.LinioweNaKrawedziach) {
      if (r.Wezel1 < 1 || r.Wezel2 < 1 || static_cast<std::size_t>(std::max(r.Wezel1, r.Wezel2)) > wezly.size()) continue;
      if (r.Typ < 1 || static_cast<std::size_t>(r.Typ) > typy.size()) continue;
      const TTypLinii& t = typy[static_cast<std::size_t>(r.Typ - 1)];
      if (t.Rodzaj != TRodzajLinii::rlCiezar) continue;
      const TWezel& a = wezly[static_cast<std::size_t>(r.Wezel1 - 1)];
      const TWezel& b = wezly[static_cast<std::size_t>(r.Wezel2 - 1)];
      const double L = std::sqrt((b.x - a.x) * (b.x - a.x) + (b.y - a.y) * (b.y - a.y) + (b.z - a.z) * (b.z - a.z));
      const double q1 = t.PoczatekSily[2], q2 = t.KoniecSily[2];
      const double u = q1 + (q2 - q1) * r.Pozycja1, v = q1 + (q2 - q1) * r.Pozycja2;
      dodaj(r.Wezel1, 2, (3 * u + v) * L / 8);
      dodaj(r.Wezel2, 2, (u + 3 * v) * L / 8);
    }
  }
  if (!o.Cisnienia.empty()) {
    std::vector<TTypObcCiaglego> typy;
    if (pl.TYC.Istnieje()) static_cast<void>(pl.TYC.CzytajWszystkie(typy));  // read only: a damaged file gives its whole records
    for (const TCisnienie& c : o.Cisnienia) {
      if (c.Element < 1 || static_cast<std::size_t>(c.Element) > e.ElementyPlaskie.size()) continue;
      if (c.Typ < 1 || static_cast<std::size_t>(c.Typ) > typy.size()) continue;
      const TTypObcCiaglego& t = typy[static_cast<std::size_t>(c.Typ - 1)];
      const TElementPlaski& el = e.ElementyPlaskie[static_cast<std::size_t>(c.Element - 1)];
      bool zdegenerowany = false;
      const double A = std::fabs(GeometriaElementuPlaskiego(e, el.Wezly, zdegenerowany));
      const double p0 = t.P[0], p1 = t.P[1], kod = t.P[3], tp = c.Polozenie;
      const double Q = kod == 0 && p1 == 0 ? p0 * A : kod == 2 ? (p0 + p1 * tp) * A : (p0 + (p1 - p0) * tp) * A;
      const int k = el.Wezly[4] > 0 ? 5 : el.Wezly[3] > 0 ? 4 : 3;
      for (int i = 0; i < k; ++i)
        if (el.Wezly[i] > 0) dodaj(el.Wezly[i], 2, Q / k);
    }
  }
  auto prawo = [](const std::string& t, std::size_t w) { return t.size() >= w ? t : std::string(w - t.size(), ' ') + t; };
  std::vector<std::string> linie{skala != 1 ? opis + " (Skala=" + skalaTekst + ")" : opis};
  int nr = 0;
  for (std::size_t i = 0; i < F.size(); ++i) {
    if (F[i][0] == 0 && F[i][1] == 0 && F[i][2] == 0) continue;
    std::string l = prawo(std::to_string(++nr), 5) + prawo(std::to_string(e.AktualnySchemat), 5) + "   ";
    for (double x : {wezly[i].x, wezly[i].y, wezly[i].z}) l += prawo(FormatujLiczbe(e.Liczby, 3, x), 10);
    for (int k = 0; k < 3; ++k) l += prawo(FormatujWartosc(e.Liczby, 0, 8, 4, F[i][static_cast<std::size_t>(k)] * skala), 15);
    linie.push_back(l);
  }
  return linie;
}

}  // namespace qd6::edytor::obciazenia
