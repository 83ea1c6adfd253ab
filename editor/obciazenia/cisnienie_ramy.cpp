#include "editor/obciazenia/cisnienie_ramy.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "common/liczby.h"
#include "editor/geometria.h"
#include "editor/komunikaty.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/obciazenia/typy_linii.h"

namespace qd6::edytor::obciazenia {

namespace {

struct PretRzedu {
  std::int32_t Pret;
  double Pozycja;      // s of a perpendicular bar, t of a parallel one
  double t1 = 0, t2 = 0;  // ordinates of its nodes (perpendicular bars)
};

struct Rzad {
  double Pozycja;
  double Dlugosc = 0;
};

// Rows of bars within `tol` of each other, sorted, each with its length.
std::vector<Rzad> Rzedy(const std::vector<PretRzedu>& prety, double tol) {
  std::vector<Rzad> rzedy;
  for (const PretRzedu& b : prety) {
    auto it = std::find_if(rzedy.begin(), rzedy.end(), [&](const Rzad& r) { return std::fabs(r.Pozycja - b.Pozycja) <= tol; });
    if (it == rzedy.end()) it = rzedy.insert(rzedy.end(), Rzad{b.Pozycja});
    it->Dlugosc += std::fabs(b.t1 - b.t2);
  }
  std::sort(rzedy.begin(), rzedy.end(), [](const Rzad& a, const Rzad& b) { return a.Pozycja < b.Pozycja; });
  return rzedy;
}

double Szerokosc(const std::vector<Rzad>& r, std::size_t m) {
  const std::size_t n = r.size();
  if (n < 2) return 0;
  if (m == 0) return (r[1].Pozycja - r[0].Pozycja) / 2;
  if (m == n - 1) return (r[n - 1].Pozycja - r[n - 2].Pozycja) / 2;
  return (r[m + 1].Pozycja - r[m - 1].Pozycja) / 2;
}

}  // namespace

TTypLinii WzorCisnieniaRamy(const Edytor& e, TRodzajLinii rodzaj, int os, double poczatek, double koniec, const std::string& opis) {
  TTypLinii t{};
  t.Rodzaj = rodzaj;
  t.PoczatekSily[os] = static_cast<float>(poczatek);
  t.KoniecSily[os] = static_cast<float>(koniec);
  std::string o = opis;
  if (o.empty()) {
    o = "Z parcia:" + FormatujWartosc(e.Liczby, 0, 4, 4, poczatek);
    if (std::fabs(koniec - poczatek) > 0.001) o += "/" + FormatujWartosc(e.Liczby, 0, 4, 4, koniec);
    o += "kPa";
  }
  t.Opis.Ustaw(o);  // the record keeps 40 characters
  return t;
}

bool RozlozCisnienieNaPrety(Edytor& e, const ParametryCisnieniaRamy& p, const TPunkt3& I, const TPunkt3& J,
                            const TPunkt3& K) {
  TMacierz3 osie{};
  if (!NormalnaTrojkata(I, J, K, osie)) return false;
  const TNaglowekZadania& h = e.Naglowek();
  const double tol = h.Odchylka > 0 ? h.Odchylka : 0.01;
  const double zero = h.LiczbaMinimalna;
  auto rzut = [&](const TWezel& w, int os) {
    const double v = (w.x - I.x) * osie[0][os] + (w.y - I.y) * osie[1][os] + (w.z - I.z) * osie[2][os];
    return std::fabs(v) < zero ? 0.0 : v;
  };
  const double dlugoscIJ = std::sqrt((J.x - I.x) * (J.x - I.x) + (J.y - I.y) * (J.y - I.y) + (J.z - I.z) * (J.z - I.z));
  const double hK = (K.x - I.x) * osie[0][1] + (K.y - I.y) * osie[1][1] + (K.z - I.z) * osie[2][1];
  const std::int32_t lw = e.LiczbaWezlow();
  std::vector<char> przyjety(static_cast<std::size_t>(std::max(lw, 0)), 0);
  std::vector<double> s(przyjety.size()), t(przyjety.size());
  for (std::int32_t n = 1; n <= lw; ++n) {
    const TWezel& w = e.WspolrzedneWezlow[n - 1];
    s[n - 1] = rzut(w, 0), t[n - 1] = rzut(w, 1);
    bool ok = std::fabs(rzut(w, 2)) < tol;
    if (p.OgraniczenieIJ) ok = ok && s[n - 1] >= -tol && s[n - 1] <= dlugoscIJ + tol;
    if (p.OgraniczenieJK) ok = ok && t[n - 1] >= -tol && t[n - 1] <= hK + tol;
    przyjety[n - 1] = ok;
  }
  // The shown bars of the plane.
  std::vector<std::int32_t> plaszczyzna;
  for (std::size_t b = 0; b < e.ElementyPretowe.size(); ++b) {
    const TPret& r = e.ElementyPretowe[b];
    if (r.Wezel1 <= 0 || r.Wezel2 < 1 || r.Wezel1 > lw || r.Wezel2 > lw) continue;
    if (b < e.WidocznePrety.size() && !e.WidocznePrety[b]) continue;
    auto wPlaszczyznie = [&](std::int32_t n) { return std::fabs(rzut(e.WspolrzedneWezlow[n - 1], 2)) <= tol; };
    if (wPlaszczyznie(r.Wezel1) && wPlaszczyznie(r.Wezel2)) plaszczyzna.push_back(static_cast<std::int32_t>(b + 1));
  }
  if (plaszczyzna.empty()) {
    KomunikatEdytora(e, "UWAGA", "W wybranej płaszczyźnie", "nie ma prętów", "OK");
    return false;
  }
  std::vector<PretRzedu> prostopadle, rownolegle;
  for (std::int32_t b : plaszczyzna) {
    const TPret& r = e.ElementyPretowe[b - 1];
    const std::size_t a = static_cast<std::size_t>(r.Wezel1 - 1), c = static_cast<std::size_t>(r.Wezel2 - 1);
    if (!przyjety[a] || !przyjety[c]) continue;
    if (p.Prostopadle && std::fabs(s[a] - s[c]) <= tol) prostopadle.push_back({b, s[a], t[a], t[c]});
    if (p.Rownolegle && std::fabs(t[a] - t[c]) <= tol) rownolegle.push_back({b, t[a]});
  }
  if (p.Prostopadle && prostopadle.empty()) {
    KomunikatEdytora(e, "UWAGA", "Nie ma prętów prostopadłych", "do odcinka IJ", "OK");
    if (!p.Rownolegle) return false;
  }
  if (p.Rownolegle && rownolegle.empty()) {
    KomunikatEdytora(e, "UWAGA", "Nie ma prętów równoległych", "do odcinka IJ", "OK");
    if (!p.Prostopadle || prostopadle.empty()) return false;
  }
  if (prostopadle.empty() && rownolegle.empty()) return false;
  const double f = !prostopadle.empty() && !rownolegle.empty() ? 0.5 : 1.0;
  const bool stale = std::fabs(p.Koniec - p.Poczatek) < 0.001;
  std::vector<TObcLiniowe>& lista = e.Obciazenia.LinioweNaPretach;

  // One family: a type per row, and its bars' records.
  auto rodzina = [&](const std::vector<PretRzedu>& prety, bool poprzeczna) {
    const std::vector<Rzad> rzedy = Rzedy(prety, tol);
    for (std::size_t m = 0; m < rzedy.size(); ++m) {
      // A lone row collects no strip (it has no neighbour to share with).
      const double w = Szerokosc(rzedy, m);
      if (w == 0) continue;
      const double q0 = p.Poczatek * w * f;
      const double q1 = poprzeczna && !stale ? p.Koniec * w * f : q0;
      TTypLinii typ = p.Wzor;
      // The template's loaded axes take the row's values (a start of 0 in
      // the template still marks its axis when the end is not 0).
      for (int c = 0; c < 3; ++c)
        if (typ.PoczatekSily[c] != 0 || typ.KoniecSily[c] != 0) {
          typ.PoczatekSily[c] = static_cast<float>(q0);
          typ.KoniecSily[c] = static_cast<float>(q1);
        }
      // Wind along the bars' y' or z' under the EN axis convention: the
      // stored axes are the other way round, so Y and Z change places
      // (never for wind along the global Z, whose value stays in Z).
      if (WiatrEN(e.Naglowek().TypModelu, typ.Rodzaj, e.Materialy.UkladWspEN)) {
        std::swap(typ.PoczatekSily[1], typ.PoczatekSily[2]);
        std::swap(typ.KoniecSily[1], typ.KoniecSily[2]);
      }
      const std::int32_t numer = DodajTypLinii(e, typ);
      if (numer == 0) return;
      for (const PretRzedu& b : prety) {
        if (std::fabs(b.Pozycja - rzedy[m].Pozycja) > tol) continue;
        auto it = p.Dodac ? lista.end()
                          : std::find_if(lista.begin(), lista.end(),
                                         [&](const TObcLiniowe& r) { return r.Element == b.Pret; });
        TObcLiniowe& r = it != lista.end() ? *it : lista.emplace_back();
        r.Element = b.Pret;
        r.Schemat = e.AktualnySchemat;
        r.Typ = numer;
        const bool zmienna = poprzeczna && !stale && rzedy[m].Dlugosc > 0;
        r.Pozycja1 = static_cast<float>(zmienna ? b.t1 / rzedy[m].Dlugosc : 1.0);
        r.Pozycja2 = static_cast<float>(zmienna ? b.t2 / rzedy[m].Dlugosc : 1.0);
      }
    }
  };
  if (!prostopadle.empty()) rodzina(prostopadle, true);
  if (!rownolegle.empty()) rodzina(rownolegle, false);

  e.SchematZmieniony = true;
  e.Naglowek().ModelZmieniony = 1;
  const bool sa = std::any_of(lista.begin(), lista.end(), [](const TObcLiniowe& r) { return r.Element != 0; });
  e.BiezacySchemat.LinioweNaPretach = sa ? 1 : 0;
  if (sa && e.BiezacySchemat.Nazwa.Tekst().empty()) e.BiezacySchemat.Nazwa.Ustaw("Liniowe z parcia");
  return true;
}

}  // namespace qd6::edytor::obciazenia
