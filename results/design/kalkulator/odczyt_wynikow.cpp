// The read-out of the results picture: the bars, the stirrup spacing and the
// forces at an abscissa of the member, from the group and spacing tables of
// the last computation, and the snapshot of a limit-state report there.
#include <algorithm>
#include <cmath>

#include "results/design/kalkulator/rysunek_wynikow.h"

namespace qd6::zelbet {

namespace {
std::size_t UOdczytu(int i) { return static_cast<std::size_t>(i); }

// The count at a point with point p0 just left of the place and p1 the first
// point beyond it: the count at p0, or the smaller count at p1 when the place
// lies strictly between them.
template <class F>
int LiczbaMiedzy(F liczba, int p0, int p1, bool pomiedzy) {
  const int a = liczba(p0);
  if (!pomiedzy) return a;
  const int b = liczba(p1);
  return b < a ? b : a;
}
}  // namespace

double TRysunekWynikow::XZPiksela(int x) const { return Skala > 0 ? double(x - PoczatekX) / Skala - d0_ : 0.0; }

bool TRysunekWynikow::NaElemencie(int x, int y) const {
  // Nothing drawn, no member under the cursor.
  return Skala > 0 && x >= PoczatekX && x <= PoczatekX + R(Skala * DlugoscRysunku) && y >= GoraBelki - 5 &&
         y <= GoraBelki + R(Skala * W.PrzekrojZelbetowy.H) + 5;
}

void TRysunekWynikow::ZnajdzPrzesloWyniku() {
  const int n = std::max(W.LiczbaPrzesel, 1);
  int i = n;
  for (int j = 1; j <= n; ++j)
    if (W.KoniecPrzesla[UOdczytu(j - 1)] <= XWybrane && XWybrane <= W.KoniecPrzesla[UOdczytu(j)]) {
      i = j;
      break;
    }
  PrzesloWybrane = i;
  OdcinkiWybrane = std::max(1, R(W.OstatnieMiejscePrzesla[UOdczytu(i)] - W.OstatnieMiejscePrzesla[UOdczytu(i - 1)]) - 1);
  if (W.SilyKrawedziowe && UOdczytu(i) < ObszaryPrzesel.size())
    XWybrane = std::clamp(XWybrane, ObszaryPrzesel[UOdczytu(i)][0], std::max(ObszaryPrzesel[UOdczytu(i)][0], ObszaryPrzesel[UOdczytu(i)][1]));
  XLokalne = XWybrane - W.KoniecPrzesla[UOdczytu(i - 1)];
}

void TRysunekWynikow::ZnajdzStrefyWyniku() {
  auto Strefa = [&](const TStrefy& s) {
    int z = -1;
    for (int j = 1; j <= s.Liczba; ++j)
      if (s.Poczatek[UOdczytu(j)] <= XWybrane && XWybrane <= s.Koniec[UOdczytu(j)]) z = j;
    if (z > 0) XLokalne = XWybrane - s.Poczatek[UOdczytu(z)];
    return z;
  };
  StrefaGornaWybrana = Strefa(G.StrefyGorne);
  StrefaDolnaWybrana = Strefa(G.StrefyDolne);
}

// The count of a zone's bars at the merged points around the place: every
// group present at the point adds its bar count (its largest value over the
// zone). The merged points are absolute abscissae, so the place is compared
// with them directly, whichever face's zone starts where.
int TRysunekWynikow::LiczWPunkcieStrefy(const TStrefy& strefy, const TPunktyScalone& punkty,
                                        const std::vector<TGrupyStrefy>& grupy, int strefa, int m) {
  if (strefa < 1 || UOdczytu(strefa) >= grupy.size()) return 0;
  const int n = static_cast<int>(punkty.X.size());
  if (n == 0) return 0;
  int j1 = 0, j2 = n - 1;
  while (j1 < n && punkty.X[UOdczytu(j1)] != strefy.Poczatek[UOdczytu(strefa)]) ++j1;
  for (int j = j1; j < n; ++j)
    if (punkty.X[UOdczytu(j)] == strefy.Koniec[UOdczytu(strefa)]) {
      j2 = j;
      break;
    }
  const TGrupyStrefy& t = grupy[UOdczytu(strefa)];
  std::array<int, GrupMax> licznosc{};
  for (int g = 0; g < m && g < GrupMax; ++g)
    for (int j = j1; j <= j2 && j < n; ++j) licznosc[UOdczytu(g)] = std::max(licznosc[UOdczytu(g)], t[UOdczytu(g)][UOdczytu(j)]);
  auto liczba = [&](int j) {
    int s = 0;
    for (int g = 0; g < m && g < GrupMax; ++g)
      if (t[UOdczytu(g)][UOdczytu(j)] > 0) s += licznosc[UOdczytu(g)];
    return s;
  };
  int p1 = 0;
  while (p1 < n && !(punkty.X[UOdczytu(p1)] > XWybrane)) ++p1;
  p1 = std::clamp(p1, 1, n - 1);
  const int p0 = p1 - 1;
  return LiczbaMiedzy(liczba, p0, p1, XWybrane > punkty.X[UOdczytu(p0)] && XWybrane < punkty.X[UOdczytu(p1)]);
}

int TRysunekWynikow::LiczPretyDolneWPunkcie() {
  ZnajdzPrzesloWyniku();
  if (W.RodzajPreta == 0) {
    ZnajdzStrefyWyniku();
    return LiczWPunkcieStrefy(G.StrefyDolne, G.PunktyDolne, G.GrupyStrefDolnych, StrefaDolnaWybrana, W.GrupyDolem);
  }
  const int i = PrzesloWybrane;
  if (UOdczytu(i) >= G.GrupyPrzesla.size()) return 0;
  const double L = W.KoniecPrzesla[UOdczytu(i)] - W.KoniecPrzesla[UOdczytu(i - 1)];
  const TGrupyPunktow& t = G.GrupyPrzesla[UOdczytu(i)];
  std::array<int, GrupMax> licznosc{};
  for (int g = 0; g < W.GrupyDolem && g < GrupMax; ++g)
    licznosc[UOdczytu(g)] = *std::max_element(t[UOdczytu(g)].begin(), t[UOdczytu(g)].end());
  auto liczba = [&](int j) {
    int s = 0;
    for (int g = 0; g < W.GrupyDolem && g < GrupMax; ++g)
      if (t[UOdczytu(g)][UOdczytu(j)] > 0) s += licznosc[UOdczytu(g)];
    return s;
  };
  int p1 = 0;
  while (p1 < PunktowPrzesla && !(p1 * L / 25 > XLokalne)) ++p1;
  p1 = std::clamp(p1, 1, PunktowPrzesla - 1);
  const int p0 = p1 - 1;
  return LiczbaMiedzy(liczba, p0, p1, XLokalne > p0 * L / 25 && XLokalne < p1 * L / 25);
}

int TRysunekWynikow::LiczPretyGorneWPunkcie() {
  ZnajdzPrzesloWyniku();
  ZnajdzStrefyWyniku();
  return LiczWPunkcieStrefy(G.StrefyGorne, G.PunktyGorne, G.GrupyStrefGornych, StrefaGornaWybrana, W.GrupyGora);
}

double TRysunekWynikow::RozstawWPunkcie() {
  ZnajdzPrzesloWyniku();
  const int i = PrzesloWybrane;
  if (UOdczytu(i) >= G.RozstawPunktow.size() || UOdczytu(i) >= ObszaryPrzesel.size()) return 1.0;
  const double start = W.KoniecPrzesla[UOdczytu(i - 1)];
  const double b = W.SilyKrawedziowe ? ObszaryPrzesel[UOdczytu(i)][1] - ObszaryPrzesel[UOdczytu(i)][0]
                                     : W.KoniecPrzesla[UOdczytu(i)] - start;
  auto polozenie = [&](int k) { return ObszaryPrzesel[UOdczytu(i)][0] - start + k * b / 25; };
  int p1 = 0;
  while (p1 < PunktowPrzesla && !(polozenie(p1) > XLokalne)) ++p1;
  p1 = std::clamp(p1, 1, PunktowPrzesla - 1);
  const int p0 = p1 - 1;
  const auto& S = G.RozstawPunktow[UOdczytu(i)];
  const bool pomiedzy = XLokalne > polozenie(p0) && XLokalne < polozenie(p1);
  return pomiedzy && S[UOdczytu(p1)] > S[UOdczytu(p0)] ? S[UOdczytu(p1)] : S[UOdczytu(p0)];
}

TPunktBiezacy TRysunekWynikow::SilyWPunkcieWyniku() {
  ZnajdzPrzesloWyniku();
  const int i = PrzesloWybrane;
  const double b = (W.KoniecPrzesla[UOdczytu(i)] - W.KoniecPrzesla[UOdczytu(i - 1)]) / OdcinkiWybrane;
  int m = 0;
  while (!(m * b > XLokalne) && m <= OdcinkiWybrane) ++m;
  // A place at the very end of the span takes the span's last interval.
  m = std::clamp(m, 1, OdcinkiWybrane);
  const double f = (m - 1) * b;
  const int L = std::clamp(R(W.OstatnieMiejscePrzesla[UOdczytu(i - 1)]) + m - 1, 0, LiczbaMiejscMax - 2);
  auto wartosc = [&](auto v) {
    const double a = v(L);
    return XLokalne == f || !(b > 0) ? a : a + (v(L + 1) - a) * (XLokalne - f) / b;
  };
  auto z = [&](const std::vector<double>& t) { return wartosc([&](int k) { return t[UOdczytu(k)]; }); };
  TPunktBiezacy p;
  TSilyPunktu& s = p.Sily;
  const bool calk = W.CharakterystyczneCalkowite;
  auto grupa = [&](const TGrupaSil& g, double& minChar, double& maxChar, double& minObl, double& maxObl) {
    minChar = z(calk ? g.MinCalk : g.MinDlug);
    maxChar = z(calk ? g.MaxCalk : g.MaxDlug);
    minObl = z(g.MinObl);
    maxObl = z(g.MaxObl);
  };
  grupa(W.GrupaM, s.MMinChar, s.MMaxChar, s.MMinObl, s.MMaxObl);
  grupa(W.GrupaMs, s.MsMinChar, s.MsMaxChar, s.MsMinObl, s.MsMaxObl);
  grupa(W.GrupaT, s.TMinChar, s.TMaxChar, s.TMinObl, s.TMaxObl);
  grupa(W.GrupaN, s.NMinChar, s.NMaxChar, s.NMinObl, s.NMaxObl);
  s.MnoznikPunktu = 1.0;
  for (int c = 0; c < LiczbaKombinacji; ++c) {
    TKombinacja& k = p.KombinacjePunktu[UOdczytu(c)];
    k.N = wartosc([&](int q) { return W.SilyKombinacji[UOdczytu(q)][UOdczytu(c)].N; });
    k.My = wartosc([&](int q) { return W.SilyKombinacji[UOdczytu(q)][UOdczytu(c)].My; });
    k.Mz = wartosc([&](int q) { return W.SilyKombinacji[UOdczytu(q)][UOdczytu(c)].Mz; });
  }
  return p;
}

TDaneRaportu TRysunekWynikow::DaneRaportu(double x) {
  XWybrane = std::clamp(x, 0.0, W.KoniecPrzesla[UOdczytu(std::max(W.LiczbaPrzesel, 0))]);
  const TPunktBiezacy sily = SilyWPunkcieWyniku();
  TDaneRaportu d;
  d.XPrzekroju = XWybrane;
  const bool belka = W.RodzajPreta == 1;
  std::vector<TBuforPunktow>& r = W.PunktyRobocze;
  auto Odczyt = [&](int& dolne, int& gorne, double& rozstaw) {
    G.UstalRozstawStrzemion(r);
    dolne = LiczPretyDolneWPunkcie();
    gorne = LiczPretyGorneWPunkcie();
    rozstaw = RozstawWPunkcie();
  };
  // The main design state.
  G.ZerujTabliceGrup();
  for (int i = 1; i <= W.LiczbaPrzesel; ++i) r[UOdczytu(i)] = W.PunktyWyniku[UOdczytu(i)];
  if (belka) {
    G.GrupujPretyDolne(r);
    G.GrupujPretyGorne(r);
  } else {
    G.GrupujPretyDolneSlupa(r);
    G.GrupujPretyGorneSlupa(r);
  }
  Odczyt(d.LiczbaDolnych, d.LiczbaGornych, d.RozstawStrzemion);
  int dolne = d.LiczbaDolnych, gorne = d.LiczbaGornych;
  double rozstaw = d.RozstawStrzemion;
  // The torsion design of a beam.
  if (belka && W.SgnSkrecanie) {
    G.ZerujTabliceGrup();
    for (int i = 1; i <= W.LiczbaPrzesel; ++i) r[UOdczytu(i)] = W.PunktySkrecania[UOdczytu(i)];
    G.GrupujPretySkretne(r);
    G.UstalRozstawStrzemionSkretnych(r);
    dolne = LiczPretyDolneWPunkcie();
    gorne = LiczPretyGorneWPunkcie();
    rozstaw = RozstawWPunkcie();
  }
  d.LiczbaDolnychSkrecania = dolne;
  d.LiczbaPretowSkrecania = gorne;
  d.RozstawStrzemionSkrecania = rozstaw > 0.998 ? 1e200 : rozstaw;
  // The design of a column in the My plane.
  if (!belka) {
    G.ZerujTabliceGrup();
    for (int i = 1; i <= W.LiczbaPrzesel; ++i) r[UOdczytu(i)] = W.PunktyWynikuY[UOdczytu(i)];
    G.GrupujPretyDolneSlupa(r);
    G.GrupujPretyGorneSlupa(r);
    Odczyt(dolne, gorne, rozstaw);
  }
  d.LiczbaDolnychY = dolne;
  d.LiczbaGornychY = gorne;
  if (!belka && rozstaw < d.RozstawStrzemion) d.RozstawStrzemion = rozstaw;

  const int i = PrzesloWybrane;
  d.PrzekrojZelbetowy = W.PrzekrojZelbetowy;
  d.RozmieszczeniePretow = W.RozmiescPrety;
  d.SprawdzRysy = W.SguRysy;
  d.SprawdzUgiecie = W.SguUgiecie;
  d.SilyPrzekroju = sily.Sily;
  d.Beton = W.Beton;
  d.StalPodluzna = W.StalPodluzna;
  d.StalPoprzeczna = W.StalPoprzeczna;
  d.ParametrySGU = W.ParametrySGU;
  d.XUgiecia = W.XUgiecia[UOdczytu(i)];
  d.XMaxUgieciaWzgl = W.XMaxUgieciaWzgl[UOdczytu(i)];
  d.UgiecieObliczone = W.UgiecieObliczone[UOdczytu(i)];
  d.UgiecieGraniczne = W.UgiecieGraniczne[UOdczytu(i)];
  d.KatKrzyzulcow = W.KatKrzyzulcow;
  d.RodzajPreta = W.RodzajPreta;
  d.KombinacjePunktu = sily.KombinacjePunktu;
  d.PlaszczyznaMz = true;
  d.PrzypadekSciskania = W.PrzypadekSciskania;
  d.SprawdzSkrecanie = W.SgnSkrecanie;
  d.TytulElementu = W.TytulElementu;
  d.ProcentDoPodpory = 0;
  return d;
}

}  // namespace qd6::zelbet
