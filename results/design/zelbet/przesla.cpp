// Span preparation and the values of forces and deflections at any abscissa
// of the member, interpolated between the handed places.
#include <cmath>

#include "results/design/zelbet/kalkulator_model.h"

namespace qd6::zelbet {

std::int32_t TKalkulator::ZnajdzPrzeslo() {
  const int n = std::max<std::int32_t>(1, std::min<std::int32_t>(LiczbaPrzesel, LiczbaMiejscMax - 1));
  // Points beyond the member are taken at its nearest end.
  double x = XBiezace;
  if (x < KoniecPrzesla[0]) x = KoniecPrzesla[0];
  if (x > KoniecPrzesla[static_cast<std::size_t>(n)]) x = KoniecPrzesla[static_cast<std::size_t>(n)];
  int j = n;
  for (int i = 1; i <= n; ++i) {
    if (KoniecPrzesla[static_cast<std::size_t>(i - 1)] <= x && x <= KoniecPrzesla[static_cast<std::size_t>(i)]) {
      j = i;
      break;
    }
  }
  NumerPrzeslaBiez = j;
  DlugoscPrzeslaBiez = KoniecPrzesla[static_cast<std::size_t>(j)] - KoniecPrzesla[static_cast<std::size_t>(j - 1)];
  LiczbaOdcinkow = static_cast<std::int32_t>(OstatnieMiejscePrzesla[static_cast<std::size_t>(j)] -
                                             OstatnieMiejscePrzesla[static_cast<std::size_t>(j - 1)] - 1);
  XWPrzesle = x - KoniecPrzesla[static_cast<std::size_t>(j - 1)];
  return LiczbaOdcinkow;
}

// The value of a place array at the current point: the places of the span
// are taken as equally spaced.
double TKalkulator::Interpoluj(const std::vector<double>& v) const {
  const int j = NumerPrzeslaBiez;
  const int odc = std::max<std::int32_t>(LiczbaOdcinkow, 1);
  const double s = DlugoscPrzeslaBiez / odc;
  const int pierwsze = static_cast<int>(OstatnieMiejscePrzesla[static_cast<std::size_t>(j - 1)]);
  if (s <= 0) return v[static_cast<std::size_t>(std::clamp(pierwsze, 0, LiczbaMiejscMax - 1))];
  int n = static_cast<int>(std::floor(XWPrzesle / s)) + 1;
  while (n > 1 && (n - 1) * s > XWPrzesle) --n;
  while (n * s <= XWPrzesle) ++n;
  const int dolne = std::clamp(pierwsze + n - 1, 0, LiczbaMiejscMax - 1);
  const int gorne = std::clamp(dolne + 1, 0, LiczbaMiejscMax - 1);
  const double g = (n - 1) * s;
  const double vd = v[static_cast<std::size_t>(dolne)];
  if (XWPrzesle == g) return vd;
  return vd + (v[static_cast<std::size_t>(gorne)] - vd) / s * (XWPrzesle - g);
}

void TKalkulator::SilyWPunkcie() {
  ZnajdzPrzeslo();
  const bool calk = Opcje.CharakterystyczneCalkowite;
  TSilyPunktu& p = PunktBiezacy.Sily;
  auto Grupa = [&](const TGrupaSil& g, double& minChar, double& maxChar, double& minObl, double& maxObl) {
    maxChar = Interpoluj(calk ? g.MaxCalk : g.MaxDlug);
    minChar = Interpoluj(calk ? g.MinCalk : g.MinDlug);
    maxObl = Interpoluj(g.MaxObl);
    minObl = Interpoluj(g.MinObl);
  };
  Grupa(GrupaM, p.MMinChar, p.MMaxChar, p.MMinObl, p.MMaxObl);
  Grupa(GrupaMs, p.MsMinChar, p.MsMaxChar, p.MsMinObl, p.MsMaxObl);
  Grupa(GrupaT, p.TMinChar, p.TMaxChar, p.TMinObl, p.TMaxObl);
  Grupa(GrupaN, p.NMinChar, p.NMaxChar, p.NMinObl, p.NMaxObl);
  std::vector<double> skladowa(LiczbaMiejscMax);
  for (int c = 0; c < LiczbaKombinacji; ++c) {
    for (int u = 0; u < 3; ++u) {
      for (int m = 0; m < LiczbaMiejscMax; ++m) {
        const TKombinacja& k = SilyKombinacji[static_cast<std::size_t>(m)][static_cast<std::size_t>(c)];
        skladowa[static_cast<std::size_t>(m)] = u == 0 ? k.N : (u == 1 ? k.My : k.Mz);
      }
      const double v = Interpoluj(skladowa);
      TKombinacja& d = PunktBiezacy.KombinacjePunktu[static_cast<std::size_t>(c)];
      (u == 0 ? d.N : (u == 1 ? d.My : d.Mz)) = v;
    }
  }
}

void TKalkulator::ObliczUgiecieWPunkcie() {
  ZnajdzPrzeslo();
  const TPrzekrojPoczatkowy& p = PrzekrojPoczatkowy;
  const TPrzekrojZelbetowy& z = PrzekrojZelbetowy;
  double y = 0, I = 0;
  F.MomentBezwladnosciI(p.Bw, p.BeffG, p.BeffD, p.H, p.Hg, p.Hd, z.Cd, z.Cg, z.FiD, z.FiG, 0, 0, 10.0, &y, &I);
  TDaneUgiecia& u = PunktBiezacy.Ugiecie;
  u.MomentBezwladnosciBiez = I;
  u.EcmPunktu = Beton.Ecm;
  UgiecieGraniczneBiez = UgiecieGraniczne[static_cast<std::size_t>(NumerPrzeslaBiez)];
  const double a = Interpoluj(Opcje.CharakterystyczneCalkowite ? GrupaU.MaxCalk : GrupaU.MaxDlug);
  u.UgiecieWPunkcie = a * u.EcmPunktu * u.MomentBezwladnosciBiez;
  u.UgiecieWPunkcieKopia = u.UgiecieWPunkcie;
}

bool TKalkulator::CzyPretZginany() {
  const double N1 = PunktBiezacy.Sily.NMinObl, N2 = PunktBiezacy.Sily.NMaxObl;
  if (N1 > 0 || N2 > 0) ObliczeniaDozwolone = 0;
  const TPrzekrojZelbetowy& s = PrzekrojZelbetowy;
  const double Ac = (s.H - s.Hd - s.Hg) * s.Bw + s.Hd * s.BeffD + s.Hg * s.BeffG;
  return 0.08 * Beton.Fck >= std::max(std::fabs(N1), std::fabs(N2)) / Ac;
}

void TKalkulator::PrzygotujPrzesla() {
  RodzajPreta = 1;
  const int n = std::min<std::int32_t>(LiczbaPrzesel, LiczbaMiejscMax - 1);
  for (int j = 1; j <= n; ++j) {
    const auto J = static_cast<std::size_t>(j);
    const double L = KoniecPrzesla[J] - KoniecPrzesla[J - 1];
    double alim = 0.03;
    if (L <= 6) alim = L / 200.0;
    if (L >= 7.5) alim = L / 250.0;
    UgiecieGraniczne[J] = alim;
    const int pierwsze = std::clamp(static_cast<int>(OstatnieMiejscePrzesla[J - 1]), 0, LiczbaMiejscMax - 1);
    const int ostatnie = std::clamp(static_cast<int>(OstatnieMiejscePrzesla[J]) - 1, 0, LiczbaMiejscMax - 1);
    const TPolozenieMiejsca& mp = PolozeniaMiejsc[static_cast<std::size_t>(pierwsze)];
    const TPolozenieMiejsca& mk = PolozeniaMiejsc[static_cast<std::size_t>(ostatnie)];
    double Lc = L, przesuniecie = 0;
    if (Opcje.SilyKrawedziowe) {
      if (mp.PodporaPrawa >= 0) {
        Lc -= mp.PodporaPrawa;
        przesuniecie = mp.PodporaPrawa;
      }
      if (mk.PodporaLewa >= 0) Lc -= mk.PodporaLewa;
    }
    const double e = Lc / 25.0;
    PunktyRobocze[J].assign(PunktowPrzesla, TWynikPunktu{});
    PunktySkrecania[J].assign(PunktowPrzesla, TWynikPunktu{});
    double mMax = -1e20;
    double f[PunktowPrzesla];
    for (int p = 0; p < PunktowPrzesla; ++p) {
      double x = p * e + przesuniecie;
      if (p == 0) x += 0.00001;
      if (p == 25) x -= 0.00001;
      XBiezace = x + KoniecPrzesla[J - 1];
      TWynikPunktu& r = PunktyRobocze[J][static_cast<std::size_t>(p)];
      r.X = XBiezace;
      r.Obliczony = 0;
      r.Poprawny = 1;
      SilyWPunkcie();
      if (PunktBiezacy.Sily.MMaxChar > mMax) {
        mMax = PunktBiezacy.Sily.MMaxChar;
        XUgiecia[J] = XBiezace;
      }
      if (!CzyPretZginany()) RodzajPreta = 0;
      ObliczUgiecieWPunkcie();
      f[p] = -PunktBiezacy.Ugiecie.UgiecieWPunkcie;
    }
    double k = (f[25] - f[0]) / L, b = f[0];
    if (mp.PodporaPrawa < 0) {
      k = 0;
      b = f[25];
    }
    if (mk.PodporaLewa < 0) {
      k = 0;
      b = f[0];
    }
    MaxUgiecieWzgl[J] = 0;
    for (int p = 0; p < PunktowPrzesla; ++p) {
      const double r = f[p] - p * k * L / 25.0 - b;
      if (std::fabs(r) > std::fabs(MaxUgiecieWzgl[J])) {
        MaxUgiecieWzgl[J] = r;
        XMaxUgieciaWzgl[J] = L * p / 25.0 + KoniecPrzesla[J - 1];
      }
    }
    if (!(mMax > 0.000001)) {
      double mMin = 1e20;
      for (int p = 0; p < PunktowPrzesla; ++p) {
        XBiezace = PunktyRobocze[J][static_cast<std::size_t>(p)].X;
        SilyWPunkcie();
        if (PunktBiezacy.Sily.MMinChar < mMin) {
          mMin = PunktBiezacy.Sily.MMinChar;
          XUgiecia[J] = XBiezace;
        }
      }
    }
    PunktyWyniku[J] = PunktyRobocze[J];
    PunktyWynikuY[J] = PunktyRobocze[J];
  }
  DlugoscPrzeslaBiez = KoniecPrzesla[1];
  ZmianaDanych();
  DaneZmienione = 1;
}

}  // namespace qd6::zelbet
