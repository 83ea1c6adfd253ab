#include "solver/prety/dane_pretow.h"

#include <cmath>

#include "common/typ_modelu.h"
#include "common/osie_preta.h"
#include "solver/przekroje.h"
#include "solver/transformacje.h"

namespace qd6::kalder {

void ObciazeniaSchematu::Przygotuj(int wezly, int schematy) {
  Wezly.assign(static_cast<std::size_t>(std::max(0, wezly)), {0, 0, 0, 0, 0, 0});
  if (static_cast<int>(Sumy.size()) < schematy) Sumy.resize(static_cast<std::size_t>(schematy), {0, 0, 0, 0, 0, 0});
}

void ObciazeniaSchematu::DodajSile(int n, const long double F[3]) {
  if (n < 1 || n > static_cast<int>(Wezly.size())) return;
  for (int k = 0; k < 3; ++k) Wezly[n - 1][k] += F[k];
}

void ObciazeniaSchematu::DodajMoment(int n, const long double M[3]) {
  if (n < 1 || n > static_cast<int>(Wezly.size())) return;
  for (int k = 0; k < 3; ++k) Wezly[n - 1][3 + k] += M[k];
}

void ObciazeniaSchematu::DodajDoSum(int v, int pierwsza, const long double W[3]) {
  if (v < 1) return;
  if (static_cast<int>(Sumy.size()) < v) Sumy.resize(static_cast<std::size_t>(v), {0, 0, 0, 0, 0, 0});
  for (int k = 0; k < 3; ++k) Sumy[v - 1][pierwsza + k] += static_cast<float>(W[k]);
}

void UstawWspolczynnikiSchematu(ObciazeniaSchematu& o, int liczbaSchematow, int v) {
  o.Wspolczynniki.assign(static_cast<std::size_t>(std::max(liczbaSchematow, v)), 0.0);
  if (v >= 1) o.Wspolczynniki[v - 1] = 1.0;
}

bool TabliceMaterialow::CzytajMaterialy(const Solver& s) {
  const StanPliku st = PlikZadania(s.Plik("MAT"), sizeof(TMaterial)).CzytajWszystkie(materialy);
  return st == StanPliku::Ok || st == StanPliku::Brak;
}

bool TabliceMaterialow::CzytajPrzekroje(const Solver& s) {
  const StanPliku st = PlikZadania(s.Plik("PRZ"), sizeof(TPrzekroj)).CzytajWszystkie(przekroje);
  return st == StanPliku::Ok || st == StanPliku::Brak;
}

long double TabliceMaterialow::E(int m) const {
  return Istnieje(m) ? static_cast<long double>(materialy[m - 1].E) * 1000.0L : 0.0L;
}

long double TabliceMaterialow::Ciezar(int m) const {
  return Istnieje(m) ? static_cast<long double>(materialy[m - 1].CiezarObjetosciowy) : 0.0L;
}

long double TabliceMaterialow::A(int n) const {
  return IstniejePrzekroj(n) ? static_cast<long double>(przekroje[n - 1].A) / 10000.0L : 0.0L;
}

bool PretyPrzebiegu::Czytaj(const Solver& s) {
  bes.clear();
  indeksy.clear();
  const StanPliku st = PlikZadania(s.Plik("BES"), sizeof(TDaneSolveraBES)).CzytajWszystkie(bes);
  if (st != StanPliku::Ok && st != StanPliku::Brak) return false;
  const int n = std::max(0, s.Naglowek().LiczbaPretowSolvera);
  if (static_cast<int>(bes.size()) < n) return false;
  bes.resize(static_cast<std::size_t>(n));
  // The map grows to the largest bar number met, within the model's bars:
  // a damaged number must not size it, and a number beyond them names no
  // bar of the model either way.
  const TNaglowekZadania& h = s.Naglowek();
  const PlikZadania bel(s.Plik("BEL"), sizeof(TPret));
  const std::int64_t numery =
      NajwiekszyNumer(h.LiczbaPretow, h.LiczbaPretowDodanych, bel.Istnieje() ? bel.LiczbaRekordow() : -1, n);
  std::int32_t najwiekszy = 0;
  for (const auto& b : bes)
    if (b.Pret <= numery) najwiekszy = std::max(najwiekszy, b.Pret);
  indeksy.assign(static_cast<std::size_t>(najwiekszy) + 1, 0);
  for (int i = 0; i < n; ++i)
    if (bes[i].Pret >= 1 && bes[i].Pret <= najwiekszy && indeksy[bes[i].Pret] == 0) indeksy[bes[i].Pret] = i + 1;
  return true;
}

void ZarejestrujElement(Solver& s, const std::int32_t* rownania, int n) {
  std::int32_t najmniejsze = 32000000, najwieksze = 0;
  for (int k = 0; k < n; ++k)
    if (rownania[k] > 0) {
      najmniejsze = std::min(najmniejsze, rownania[k]);
      najwieksze = std::max(najwieksze, rownania[k]);
    }
  auto& e = s.elementy;
  ++e.LicznikElementow;
  if (static_cast<int>(e.ZakresRownan.size()) < e.LicznikElementow)
    e.ZakresRownan.resize(static_cast<std::size_t>(e.LicznikElementow), {0, 0});
  e.ZakresRownan[e.LicznikElementow - 1] = {najmniejsze, najwieksze};
  if (najwieksze > 0) s.rownania.BAND = std::max(s.rownania.BAND, najwieksze - najmniejsze + 1);
  if (e.KrokPostepu > 0 && e.LicznikElementow % e.KrokPostepu == 0) {
    const double calosc = std::max<double>(1.0, static_cast<double>(e.LiczbaElementowPostepu));
    s.Okno().Postep(EtapObliczen::MacierzeElementow, e.LicznikElementow / calosc);
    s.Okno().PrzetworzKomunikaty();
  }
}

bool ZapiszElement(Solver& s, const std::int32_t* rownania, int n, std::initializer_list<RekordElementu> rekordy,
                   const char* plikBledu) {
  ZarejestrujElement(s, rownania, n);
  for (const RekordElementu& r : rekordy)
    if (!r.plik.Dopisz(r.rekord)) return PrzerwijObliczenia(s, "BŁĄD", "Błąd zapisu pliku", plikBledu);
  return true;
}

bool WektorPreta(const Solver& s, const TDaneSolveraBES& pret, long double d[3]) {
  const auto& w = s.wezly.Wspolrzedne;
  const std::int32_t a = pret.Dane.Wezel1, b = pret.Dane.Wezel2;
  if (a < 1 || b < 1 || a > static_cast<std::int32_t>(w.size()) || b > static_cast<std::int32_t>(w.size())) {
    d[0] = d[1] = d[2] = 0;
    return false;
  }
  for (int k = 0; k < 3; ++k) d[k] = static_cast<long double>(w[b - 1][k]) - w[a - 1][k];
  return true;
}

void Jednostkowa(Macierz3 R) {
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) R[i][j] = i == j ? 1.0L : 0.0L;
}

bool OsiePreta(const Solver& s, const TDaneSolveraBES& pret, Macierz3 R, bool* bezUkladu) {
  if (bezUkladu) *bezUkladu = false;
  long double d[3];
  WektorPreta(s, pret, d);
  const TypModeluZadania typ = TypModelu(s.Naglowek());
  if (std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]) <= 0) return false;
  long double r[3] = {0, 0, 0};
  const bool punkt = pret.Dane.WektorKIE > 0 &&
                     pret.Dane.WektorKIE <= static_cast<std::int32_t>(s.wezly.WektoryKIE.size());
  if (punkt) {
    const auto& p = s.wezly.WektoryKIE[pret.Dane.WektorKIE - 1];
    const auto& x1 = s.wezly.Wspolrzedne[pret.Dane.Wezel1 - 1];
    for (int k = 0; k < 3; ++k) r[k] = static_cast<long double>(p[k]) - x1[k];
  }
  return OsiePretaWModelu(typ, d, pret.Dane.KodOsi, punkt ? r : nullptr, R, bezUkladu);
}

void Obroc(const Macierz3 R, const long double x[3], long double y[3]) {
  long double t[3];
  for (int i = 0; i < 3; ++i) t[i] = R[i][0] * x[0] + R[i][1] * x[1] + R[i][2] * x[2];
  for (int i = 0; i < 3; ++i) y[i] = t[i];
}

void ObrocWstecz(const Macierz3 R, const long double x[3], long double y[3]) {
  long double t[3];
  for (int i = 0; i < 3; ++i) t[i] = R[0][i] * x[0] + R[1][i] * x[1] + R[2][i] * x[2];
  for (int i = 0; i < 3; ++i) y[i] = t[i];
}

bool PrzerwijObliczenia(const Solver& s, const std::string& tytul, const std::string& tekst,
                        const std::string& linia2) {
  s.Okno().Komunikat({tytul, tekst, linia2});
  s.UsunPlikiTymczasowe();
  return false;
}

long double PolePoczatkuPreta::A(Solver& s, const TabliceMaterialow& t, const TDaneSolveraBES& b) {
  const auto& p = b.Dane;
  long double A1 = t.A(p.Przekroj);
  if (t.IstniejePrzekroj(p.Przekroj)) {
    const TPrzekroj& pr = t.przekroje[p.Przekroj - 1];
    // As in the stiffness: only a bar that names its taper start point.
    if (pr.Zmienny != 0 && std::fabs(pr.Zbieznosc) >= 0.1 && p.WektorKIZ >= 1) {
      if (p.Przekroj != czytany) {
        odczytany = CzytajPrzekrojZPliku(s, p.Przekroj);
        czytany = p.Przekroj;
      }
      TPrzekrojObliczeniowy q{};
      if (odczytany && PrzekrojZmiennyWPunkcie(s, p.Wezel1, p.Wezel2, p.WektorKIZ, pr.Zbieznosc, q)) A1 = q.A;
    }
  }
  return A1;
}

}  // namespace qd6::kalder
