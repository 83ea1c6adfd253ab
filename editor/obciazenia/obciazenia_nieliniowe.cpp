#include "editor/obciazenia/obciazenia_nieliniowe.h"

#include <cmath>
#include <numbers>

#include "common/plik_zadania.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/geometria.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/srodki.h"

namespace qd6::edytor::obciazenia {

namespace {

constexpr double kGrawitacja = 9.81;

template <class T>
std::vector<T> Wszystkie(const PlikZadania& p) {
  std::vector<T> r;
  if (p.Istnieje()) static_cast<void>(p.CzytajWszystkie(r));  // read only: a damaged file gives its whole records
  return r;
}

template <class T>
const T* Rekord(const std::vector<T>& v, std::int32_t k) {
  return k >= 1 && static_cast<std::size_t>(k) <= v.size() ? &v[static_cast<std::size_t>(k - 1)] : nullptr;
}

TPunkt3 PunktWezla(const Edytor& e, std::int32_t w) {
  if (w < 1 || static_cast<std::size_t>(w) > e.WspolrzedneWezlow.size()) return {};
  const TWezel& p = e.WspolrzedneWezlow[static_cast<std::size_t>(w - 1)];
  return {p.x, p.y, p.z};
}

// The mean intensity of a component with start and end values q1, q2 over
// the part a..b of the bar (relative positions).
double Srednia(double q1, double q2, double a, double b) { return q1 == q2 ? q1 : q1 + (q2 - q1) * (a + b) / 2; }

}  // namespace

std::vector<double> MnoznikiNieliniowe(const Edytor& e, std::int32_t n) {
  const std::int32_t N = e.Naglowek().LiczbaSchematowPrzyObliczeniach;
  std::vector<double> m(static_cast<std::size_t>(std::max(N, 0)), 0.0);
  if (N <= 0 || n < 1) return m;
  const PlikZadania def(e.zadanie.Sciezka("DEF"), sizeof(double));
  for (std::int32_t k = 0; k < N; ++k) {
    double v = 0;
    if (def.Czytaj(static_cast<std::int64_t>(n - 1) * N + k, v) == StanPliku::Ok) m[static_cast<std::size_t>(k)] = v;
  }
  return m;
}

SumyNieliniowe PoliczSumyNieliniowe(Edytor& e, std::int32_t n) {
  SumyNieliniowe s;
  const TNaglowekZadania& h = e.Naglowek();
  PlikiZadania& pl = e.Pliki();
  const std::vector<double> mn = MnoznikiNieliniowe(e, n);
  for (std::size_t k = 0; k < mn.size(); ++k)
    if (mn[k] != 0) s.Mnozniki.emplace_back(static_cast<std::int32_t>(k + 1), mn[k]);
  // The multiplier of a record of primary case k.
  auto m = [&mn](std::int32_t k) { return k >= 1 && static_cast<std::size_t>(k) <= mn.size() ? mn[static_cast<std::size_t>(k - 1)] : 0.0; };

  TSchematObciazen w{};
  if (n >= 1) static_cast<void>(pl.WAR.Czytaj(n - 1, w));  // a case beyond the file names no load
  const std::array<float, 3> g{w.Grawitacja[0], w.Grawitacja[1], w.Grawitacja[2]};
  auto& r = s.Rodzaje;
  r[NlCiezar] = g[0] != 0 || g[1] != 0 || g[2] != 0;
  r[NlSkupione] = w.SilySkupione != 0;
  r[NlPolowe] = w.SilyRuchome != 0 || w.SilyPolowe != 0;
  r[NlLiniowe] = w.LinioweNaPretach != 0 || w.LinioweNaKrawedziach != 0;
  r[NlCiagle] = w.Ciagle != 0;
  r[NlTermiczne] = w.TemperaturyStare != 0 || w.TemperaturyPretow != 0 || w.TemperaturyPlyt != 0;
  r[NlSkurczowe] = w.SkurczPretow != 0 || w.SkurczPlaskich != 0;
  r[NlMontazowe] = w.Naciagi != 0;
  r[NlPrzemieszczenia] = w.Przemieszczenia != 0;

  const auto mat = Wszystkie<TMaterial>(pl.MAT);
  const auto prz = Wszystkie<TPrzekroj>(pl.PRZ);
  const auto gru = Wszystkie<TGrubosc>(pl.GRU);
  auto gamma = [&](std::int32_t k) { const TMaterial* p = Rekord(mat, k); return p ? double{p->CiezarObjetosciowy} : 0.0; };
  auto pole = [&](std::int32_t k) { const TPrzekroj* p = Rekord(prz, k); return p ? p->A / 10000 : 0.0; };
  auto grubosc = [&](std::int32_t k) {
    const TGrubosc* p = Rekord(gru, k);
    return p ? (h.RodzajPlyty == 1 ? p->C : p->h) : 0.0;
  };
  auto dlugosc = [&](const TPret& p, double& dx, double& dy, double& dz) {
    const TPunkt3 a = PunktWezla(e, std::abs(p.Wezel1)), b = PunktWezla(e, p.Wezel2);
    dx = b.x - a.x, dy = b.y - a.y, dz = b.z - a.z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
  };

  // 1. Self weight.
  if (r[NlCiezar]) {
    double W = 0;
    PolaPretowZmiennych zmienne(e);
    for (const TPret& p : e.ElementyPretowe) {
      if (p.Wezel1 <= 0) continue;
      double dx, dy, dz;
      const double L = dlugosc(p, dx, dy, dz);
      const TPrzekroj* q = Rekord(prz, p.Przekroj);
      if (q && q->WartoscOpisu > 0) {
        W += L * q->WartoscOpisu * kGrawitacja / 1000;
        continue;
      }
      double A = pole(p.Przekroj);
      if (q && q->Zmienny != 0 && std::fabs(q->Zbieznosc) >= 0.1 && !zmienne.Pole(p, q->Zbieznosc, A)) return s;
      W += L * gamma(p.Material) * A;
      if (p.Material2 != 0 && p.Przekroj2 != 0) W += L * gamma(p.Material2) * pole(p.Przekroj2);
    }
    const bool osiowa = h.TypModelu == OsiowaSymetria;
    for (const TElementPlaski& el : e.ElementyPlaskie) {
      if (el.Wezly[0] <= 0) continue;
      bool zdegenerowany = false;
      const double A = std::fabs(GeometriaElementuPlaskiego(e, el.Wezly, zdegenerowany));
      if (osiowa) {
        W += A * gamma(el.Material) * 2 * std::numbers::pi * SrodekElementu(e, el).x;
        continue;
      }
      W += A * gamma(el.Material) * grubosc(el.Grubosc);
      if (el.Material2 != 0 && el.Grubosc2 != 0) W += A * gamma(el.Material2) * grubosc(el.Grubosc2);
    }
    if (w.CiezarMasSkupionych != 0)
      for (const TMasa& x : Wszystkie<TMasa>(pl.MAS)) W += x.Masa * kGrawitacja / 1000;
    for (int k = 0; k < 3; ++k) s.Sumy[0][k] = W * g[k];
  }
  // 2. Point forces.
  if (r[NlSkupione])
    for (const TSilaSkupiona& f : Wszystkie<TSilaSkupiona>(pl.SKU))
      for (int k = 0; k < 3; ++k) s.Sumy[1][k] += m(f.Schemat) * f.P[k];
  // 3. Field and moving forces.
  if (r[NlPolowe])
    for (const PlikZadania* p : {&pl.SRU, &pl.SPR})
      for (const TSilaPola& f : Wszystkie<TSilaPola>(*p))
        for (int k = 0; k < 3; ++k) s.Sumy[2][k] += m(f.Schemat) * f.P[k];
  // 4. Line loads on bars and on plate edges.
  if (r[NlLiniowe]) {
    const auto tyl = Wszystkie<TTypLinii>(pl.TYL);
    for (const TObcLiniowe& o : Wszystkie<TObcLiniowe>(pl.LIB)) {
      const TTypLinii* t = Rekord(tyl, o.Typ);
      const TPret* p = Rekord(e.ElementyPretowe, o.Element);
      if (!t || !p || p->Wezel1 <= 0) continue;
      double d[3];
      const double L = dlugosc(*p, d[0], d[1], d[2]);
      const double mo = m(o.Schemat);
      double q[3];
      for (int k = 0; k < 3; ++k) q[k] = Srednia(t->PoczatekSily[k], t->KoniecSily[k], o.Pozycja1, o.Pozycja2);
      switch (t->Rodzaj) {
        case TRodzajLinii::rlCiezar:
          for (int k = 0; k < 3; ++k) s.Sumy[3][k] += mo * L * q[k];
          break;
        case TRodzajLinii::rlSnieg:
          for (int k = 0; k < 3; ++k) {
            const double a = d[(k + 1) % 3], b = d[(k + 2) % 3];
            s.Sumy[3][k] += mo * std::sqrt(a * a + b * b) * q[k];
          }
          break;
        case TRodzajLinii::rlLod: {
          const TPrzekroj* z = Rekord(prz, p->Przekroj);
          const double G = L * (z ? z->Obwod : 0.0) / 100 * t->KoniecSily[0] * t->KoniecSily[1];
          for (int k = 0; k < 3; ++k) s.Sumy[3][k] += mo * G * t->PoczatekSily[k];
          break;
        }
        case TRodzajLinii::rlWiatr: {
          TMacierz3 osie{};
          if (!OsieLokalnePreta(e, *p, osie)) break;
          for (int k = 0; k < 3; ++k)
            for (int i = 0; i < 3; ++i) s.Sumy[3][k] += mo * L * q[i] * osie[i][k];
          break;
        }
        default:
          break;
      }
    }
    for (const TObcLiniowe& o : Wszystkie<TObcLiniowe>(pl.LIP)) {
      const TTypLinii* t = Rekord(tyl, o.Typ);
      if (!t) continue;
      const TPunkt3 a = PunktWezla(e, o.Wezel1), b = PunktWezla(e, o.Wezel2);
      const double L = std::hypot(b.x - a.x, b.y - a.y);
      s.Sumy[3][2] += m(o.Schemat) * L * Srednia(t->PoczatekSily[2], t->KoniecSily[2], o.Pozycja1, o.Pozycja2);
    }
  }
  // 5. Continuous loads.
  if (r[NlCiagle]) {
    const auto tyc = Wszystkie<TTypObcCiaglego>(pl.TYC);
    for (const TCisnienie& c : Wszystkie<TCisnienie>(pl.CIS)) {
      const TTypObcCiaglego* t = Rekord(tyc, c.Typ);
      const TElementPlaski* el = Rekord(e.ElementyPlaskie, c.Element);
      if (!t || !el || el->Wezly[0] <= 0) continue;
      bool zdegenerowany = false;
      const double A = std::fabs(GeometriaElementuPlaskiego(e, el->Wezly, zdegenerowany));
      s.Sumy[4][2] += m(c.Schemat) * A * (t->P[0] + (t->P[1] - t->P[0]) * c.Polozenie);
    }
  }
  s.Policzone = true;
  return s;
}

}  // namespace qd6::edytor::obciazenia
