#include "editor/obciazenia/szkody.h"

#include <algorithm>
#include <cmath>
#include <set>

#include "common/liczby.h"
#include "common/zadanie_pliki.h"
#include "editor/geometria.h"
#include "editor/komunikaty.h"

namespace qd6::edytor::obciazenia {

namespace {

TPunkt3 Wspolrzedne(const Edytor& e, std::int32_t n) {
  const TWezel& w = e.WspolrzedneWezlow.at(n - 1);
  return {w.x, w.y, w.z};
}

double SkladowaPunktu(const TPunkt3& p, int os) { return os == 1 ? p.x : os == 2 ? p.y : p.z; }

double Odleglosc(const TPunkt3& a, const TPunkt3& b) {
  return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) + (a.z - b.z) * (a.z - b.z));
}

// The rise (mm) of an arc of radius R over a chord of length L at t from
// its start; negative for a concave ground (R below 0).
double Strzalka(double R, double L, double t) {
  const double h = std::sqrt(R * R - L * L / 4);
  const double w = (std::sqrt(R * R - (t - L / 2) * (t - L / 2)) - h) * 1000;
  return R < 0 ? -w : w;
}

}  // namespace

std::vector<std::int32_t> WezlyListyPodpor(Edytor& e, const std::vector<std::int32_t>& wezly) {
  std::vector<TPodpora> pod;
  static_cast<void>(CzytajRekordy(e.Pliki().POD, pod));  // read only: a damaged file gives its whole records
  std::set<std::int32_t> podparte;
  for (const TPodpora& p : pod)
    if (p.Wezel >= 1 && p.Wezel <= e.LiczbaWezlow()) podparte.insert(p.Wezel);
  std::vector<std::int32_t> wynik;
  for (std::int32_t n : wezly)
    if (podparte.count(n) && std::find(wynik.begin(), wynik.end(), n) == wynik.end()) wynik.push_back(n);
  return wynik;
}

bool PrzylozSzkodyGornicze(Edytor& e, const ParametrySzkod& p, const std::vector<std::int32_t>& wezly,
                           const std::vector<TPunkt3>& punkty, bool plaszczyzna) {
  const double v = p.Wartosc;
  const int os = p.Os >= 1 && p.Os <= 3 ? p.Os : 3;
  // The nodes reached and the component each gets.
  std::vector<std::pair<std::int32_t, double>> wartosci;
  int skladowa = os;
  std::string nazwa;
  switch (p.Rodzaj) {
    case RodzajSzkody::OdksztalceniePoziome: {
      const std::vector<std::int32_t> w = WezlyListyPodpor(e, wezly);
      if (w.empty()) return false;
      double mn = 0, mx = 0;
      for (std::size_t i = 0; i < w.size(); ++i) {
        const double x = SkladowaPunktu(Wspolrzedne(e, w[i]), os);
        mn = i == 0 ? x : std::min(mn, x);
        mx = i == 0 ? x : std::max(mx, x);
      }
      const double c = (mn + mx) / 2;
      for (std::int32_t n : w) wartosci.emplace_back(n, (SkladowaPunktu(Wspolrzedne(e, n), os) - c) * v);
      nazwa = std::string("Odksz.poziome e") + (os == 1 ? "X" : "Y") + "=" + FormatujLiczbe(e.Liczby, 4, v) + " mm/m";
      break;
    }
    case RodzajSzkody::PromienKrzywizny: {
      const std::vector<std::int32_t> w = WezlyListyPodpor(e, wezly);
      if (w.empty()) return false;
      std::vector<double> t;
      double L = 0;
      if (plaszczyzna) {
        TMacierz3 osie{};
        if (punkty.size() < 3 || !NormalnaTrojkata(punkty[0], punkty[1], punkty[2], osie)) {
          KomunikatEdytora(e, "BŁĄD", "Trzy węzły na prostej", "", "OK");
          return false;
        }
        std::vector<double> s;
        for (std::int32_t n : w) {
          const TPunkt3 X = Wspolrzedne(e, n);
          s.push_back(osie[0][0] * (punkty[0].x - X.x) + osie[1][0] * (punkty[0].y - X.y) +
                      osie[2][0] * (punkty[0].z - X.z));
        }
        const double mn = *std::min_element(s.begin(), s.end());
        L = *std::max_element(s.begin(), s.end()) - mn;
        for (double si : s) t.push_back(si - mn);
      } else {
        const TPunkt3 a = Wspolrzedne(e, w.front());
        L = Odleglosc(Wspolrzedne(e, w.back()), a);
        for (std::int32_t n : w) t.push_back(Odleglosc(Wspolrzedne(e, n), a));
      }
      if (!(std::fabs(v) > L / 2)) {
        KomunikatEdytora(e, "BŁĄD", "Promień krzywizny za mały", "Musi przekraczać połowę cięciwy", "OK");
        return false;
      }
      for (std::size_t i = 0; i < w.size(); ++i) {
        // By a segment the end nodes of the chord stay where they are.
        if (!plaszczyzna && (i == 0 || i + 1 == w.size())) continue;
        const double u = Strzalka(v, L, t[i]);
        if (std::fabs(u) > 0.01) wartosci.emplace_back(w[i], u);
      }
      nazwa = (v < 0 ? "Wklęśnięcie R=" : "Wybrzuszenie R=") + FormatujLiczbe(e.Liczby, 0, std::fabs(v)) + " m";
      break;
    }
    case RodzajSzkody::Nachylenie: {
      if (punkty.empty()) return false;
      const int typ = e.Naglowek().TypModelu;
      std::vector<TPodpora> pod;
      static_cast<void>(CzytajRekordy(e.Pliki().POD, pod));  // read only: a damaged file gives its whole records
      const TPunkt3 P1 = punkty[0];
      if (typ == 2 || typ == 6 || typ == 10) {
        if (punkty.size() < 2) return false;
        const double dx = punkty[1].x - P1.x, dy = punkty[1].y - P1.y, m = std::hypot(dx, dy);
        if (m == 0) return false;
        const double nx = -dy / m, ny = dx / m;
        const double tol = e.Naglowek().Odchylka;
        for (const TPodpora& s : pod) {
          if (s.Wezel < 1 || s.Wezel > e.LiczbaWezlow()) continue;
          const TPunkt3 X = Wspolrzedne(e, s.Wezel);
          if (!(std::fabs(X.z - P1.z) < tol)) continue;
          wartosci.emplace_back(s.Wezel, std::fabs(nx * (X.x - P1.x) + ny * (X.y - P1.y)) * v);
        }
        skladowa = 3;
      } else if (typ == 1 || typ == 4 || typ == 8) {
        for (const TPodpora& s : pod)
          if (s.Wezel >= 1 && s.Wezel <= e.LiczbaWezlow())
            wartosci.emplace_back(s.Wezel, (Wspolrzedne(e, s.Wezel).x - P1.x) * v);
        skladowa = typ == 8 ? 2 : 3;
      }
      nazwa = "Nachylenie T=" + FormatujLiczbe(e.Liczby, 4, v) + " mm/m";
      TSchematObciazen& sch = e.BiezacySchemat;
      sch.PunktyOsi = static_cast<std::uint8_t>(static_cast<long>(std::lround(v)) & 0xFF);
      sch.PunktA[0] = P1.x, sch.PunktA[1] = P1.y, sch.PunktA[2] = P1.z;
      if (punkty.size() > 1) sch.PunktB[0] = punkty[1].x, sch.PunktB[1] = punkty[1].y, sch.PunktB[2] = punkty[1].z;
      break;
    }
    default:
      return false;
  }
  e.SchematZmieniony = true;
  e.Naglowek().ModelZmieniony = 1;
  e.BiezacySchemat.Przemieszczenia = static_cast<std::uint8_t>(p.Rodzaj);
  e.BiezacySchemat.Nazwa.Ustaw(nazwa);
  std::vector<TPrzemieszczenieWymuszone>& lista = e.Obciazenia.Przemieszczenia;
  for (const auto& [n, u] : wartosci) {
    auto it = std::find_if(lista.begin(), lista.end(), [n = n](const TPrzemieszczenieWymuszone& r) { return r.Wezel == n; });
    TPrzemieszczenieWymuszone& r = it != lista.end() ? *it : lista.emplace_back();
    r.Wezel = n;
    r.Schemat = e.AktualnySchemat;
    r.Rodzaj = static_cast<TRodzajPrzemieszczenia>(p.Rodzaj);
    r.U[skladowa - 1] = static_cast<float>(u);
  }
  return true;
}

}  // namespace qd6::edytor::obciazenia
