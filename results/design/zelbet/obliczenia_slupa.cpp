// The column path of the calculation driver: moment magnification of slender
// storeys with creep, the design of every point in the Z and Y directions and
// the biaxial check by the reciprocal formula.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "results/design/zelbet/kalkulator_model.h"
#include "results/design/zelbet/sprawdzenia.h"

namespace qd6::zelbet {

namespace {

// Magnified moment of a combination: (|M/N| + ea)·N·f. A combination without
// axial force keeps its moment (the limit of the formula as N goes to 0).
double Powiekszony(double M, double N, double ea, double f) {
  if (N == 0) return std::fabs(M) * f;
  return (std::fabs(M / N) + ea) * N * f;
}
}  // namespace

// The storey's 26 points in three zones: the magnified moment grows from the ends to the middle third (the whole
// storey with sway nodes).
int TKalkulator::ObszarSlupa(int k) const {
  const double a = Opcje.WezlyPrzesuwne ? 0.0 : 1.0 / 3.0;
  const double b = Opcje.WezlyPrzesuwne ? 1.0 : 2.0 * (1.0 / 3.0);
  return k < 25.0 * a ? 0 : (k <= 25.0 * b ? 1 : 2);
}

bool TKalkulator::SciezkaSlupa() {
  const int n = std::min<std::int32_t>(LiczbaPrzesel, LiczbaMiejscMax - 1);
  for (int i = 1; i <= n; ++i) {
    const auto I = static_cast<std::size_t>(i);
    if (PunktyRobocze[I].size() != PunktowPrzesla) PunktyRobocze[I].assign(PunktowPrzesla, TWynikPunktu{});
    PunktyWyniku[I].resize(PunktowPrzesla);
    PunktyWynikuY[I].resize(PunktowPrzesla);
    int zMy = 0, zMz = 0;
    WspolczynnikiPowiekszeniaSlupa(i, zMy, zMz);
    for (int k = 0; k < PunktowPrzesla; ++k) {
      if (!WymiarujPunktSlupa(i, k, zMy, zMz)) return false;
      Postep = (i - 1) * PunktowPrzesla + k + 1;
    }
  }
  return true;
}

// The magnification factors η of storey i in both directions, from the critical force with creep of each
// compressed combination in the middle zone of a slender storey; counts the combinations without My and Mz.
void TKalkulator::WspolczynnikiPowiekszeniaSlupa(int i, int& zMy, int& zMz) {
  const TPrzekrojZelbetowy& p = PrzekrojZelbetowy;
  const auto I = static_cast<std::size_t>(i);
  // Distance of the bar centroid from the face for the critical force.
  const double aPretow = p.Cd + p.FiD / 2.0;
  double yc = 0, Ic = 0;
  F.MomentBezwladnosciI(p.Bw, p.BeffG, p.BeffD, p.H, p.Hg, p.Hd, 0.02, 0.02, 0.02, 0.02, 0, 0, 1.0, &yc, &Ic);
  const double A = p.BeffG * p.Hg + p.BeffD * p.Hd + (p.H - p.Hg - p.Hd) * p.Bw;
  const double ig = std::sqrt(Ic / A);
  EtaZ[I] = EtaY[I] = 1.0;
  for (int k = 0; k < PunktowPrzesla; ++k) {
    XBiezace = PunktyRobocze[I][static_cast<std::size_t>(k)].X;
    SilyWPunkcie();
    for (const TKombinacja& c : PunktBiezacy.KombinacjePunktu) {
      if (c.My == 0) ++zMy;
      if (c.Mz == 0) ++zMz;
    }
    if (ObszarSlupa(k) != 1) continue;
    TSciskanie sc(*this);
    sc.Inicjuj(p, Beton, StalPodluzna, PunktBiezacy.Sily, PunktBiezacy.KombinacjePunktu, 0, 0, "Z");
    const double AsMinZ = sc.ZbrojenieMinimalne(p.Bw, p.BeffD, p.H, p.Hd, p.FiD, p.Cd, 0);
    const double AsMinY = sc.ZbrojenieMinimalne(p.H, p.BeffD, p.Bw, p.Hd, p.FiD, p.Cd, 0);
    const double L = DlugoscPrzeslaBiez;
    if (!(WspWyboczeniaZ[I] * L / ig > 25 || WspWyboczeniaY[I] * L / ig > 25)) continue;
    const TParametrySGU& g = ParametrySGU;
    for (const TKombinacja& c : PunktBiezacy.KombinacjePunktu) {
      const double N = c.N;
      if (N <= 0) continue;  // no compression: nothing to magnify
      double Nlt = -PunktBiezacy.Sily.NMinChar;
      if (Nlt > N) Nlt = N;
      {
        const double e0 = std::fabs(c.Mz / N) + MimosrodNiezamZ[I];
        const double fi = F.WspolczynnikPelzania(p.Bw, p.H, p.BeffG, p.Hg, p.BeffD, p.Hd, g.T0, g.CzasObciazenia,
                                                 g.RH, g.RodzajCementu, Beton.Fck);
        const double klt = 1.0 + 0.5 * (Nlt / N) * fi;
        const double Ncr = F.SilaKrytyczna(p.Bw, p.H, WspWyboczeniaZ[I] * L, AsMinZ, AsMinZ, aPretow, aPretow, klt,
                                           e0, Beton.Fcd, Beton.Ecm);
        const double eta = 1.0 / (1.0 - N / Ncr);
        if (eta > EtaZ[I]) EtaZ[I] = eta;
      }
      {
        const double e0 = std::fabs(c.My / N) + MimosrodNiezamY[I];
        const double fi = F.WspolczynnikPelzania(p.H, p.Bw, p.H, p.Hg, p.H, p.Hd, g.T0, g.CzasObciazenia, g.RH,
                                                 g.RodzajCementu, Beton.Fck);
        const double klt = 1.0 + 0.5 * (Nlt / N) * fi;
        const double Ncr = F.SilaKrytyczna(p.H, p.Bw, WspWyboczeniaY[I] * L, AsMinY, AsMinY, aPretow, aPretow, klt,
                                           e0, Beton.Fcd, Beton.Ecm);
        const double eta = 1.0 / (1.0 - N / Ncr);
        if (eta > EtaY[I]) EtaY[I] = eta;
      }
    }
  }
}

// Point k of storey i: the moments magnified by the zone's factor, the design in the Z and Y directions, then the
// biaxial check unless one direction carries no moment at most points. False when the bars do not fit.
bool TKalkulator::WymiarujPunktSlupa(int i, int k, int zMy, int zMz) {
  const auto I = static_cast<std::size_t>(i);
  TWynikPunktu& r = PunktyRobocze[I][static_cast<std::size_t>(k)];
  XBiezace = r.X;
  const double s = i >= 2 && PunktyRobocze[I - 1].size() == PunktowPrzesla ? r.X - PunktyRobocze[I - 1][25].X : r.X;
  SilyWPunkcie();
  const double L = DlugoscPrzeslaBiez;
  auto Mnoznik = [&](double eta) {
    switch (ObszarSlupa(k)) {
      case 0: return 1.0 + 3.0 * (eta - 1.0) * s / L;
      case 1: return eta;
      default: return 1.0 + 3.0 * (eta - 1.0) * (L - s) / L;
    }
  };
  const double fZ = Mnoznik(EtaZ[I]), fY = Mnoznik(EtaY[I]);
  for (TKombinacja& c : PunktBiezacy.KombinacjePunktu) {
    c.Mz = Powiekszony(c.Mz, c.N, MimosrodNiezamZ[I], fZ);
    c.My = Powiekszony(c.My, c.N, MimosrodNiezamY[I], fY);
  }
  for (const char* kierunek : {"Z", "Y"}) {
    if (!PrzyjmijWynikPunktu(r, WymiarujPrzekrojSciskany(kierunek))) return false;
    const std::int32_t dSkr = r.LiczbaDolnychZeSkrecania, gSkr = r.LiczbaGornychZeSkrecania;
    RejestrujWynikPunktu(r);
    r.LiczbaDolnychZeSkrecania = dSkr;
    r.LiczbaGornychZeSkrecania = gSkr;
    (kierunek[0] == 'Z' ? PunktyWyniku : PunktyWynikuY)[I][static_cast<std::size_t>(k)] = r;
  }
  // Biaxial stage.
  bool dwukierunkowe = true;
  if (zMy >= 468 && zMy != zMz) {
    PrzypadekSciskania = 2;
    dwukierunkowe = false;
  } else if (zMz >= 468 && zMz != zMy) {
    PrzypadekSciskania = 1;
    dwukierunkowe = false;
  }
  if (dwukierunkowe) return SprawdzSlupDwukierunkowo(I, k);
  return true;
}

// The biaxial check by the reciprocal formula 1/NRd = 1/NRdz + 1/NRdy − 1/NRd0: a bar is added to the direction of
// the larger relative eccentricity until the section carries N. False when the bars no longer fit.
bool TKalkulator::SprawdzSlupDwukierunkowo(std::size_t I, int k) {
  const TPrzekrojZelbetowy& p = PrzekrojZelbetowy;
  const double ksi = F.Ksi(StalPodluzna.Fyd / 1000.0);
  TWynikPunktu& wz = PunktyWyniku[I][static_cast<std::size_t>(k)];
  TWynikPunktu& wy = PunktyWynikuY[I][static_cast<std::size_t>(k)];
  const bool multi = Opcje.RozmiescPrety;
  auto Uklad = [&](double szer, int n, std::int32_t* r2) {
    std::int32_t nn = 0, r1 = 0, r3 = 0;
    double y = 0;
    F.RozmiescPrety(szer, szer, 0, p.FiD, p.Cd, n * std::numbers::pi * p.FiD * p.FiD / 4.0, multi, &nn, &r1, r2, &r3, &y);
    return y;
  };
  // Resistance of one direction: the first force from N upwards, in
  // steps of 1 kN, whose resisting moment about the centre no longer
  // exceeds the moment.
  auto NRd = [&](double szer, double wys, int liczba, double M, double N) {
    std::int32_t r2 = 0;
    const double As = liczba * std::numbers::pi * p.FiD * p.FiD / 4.0;
    const double aa = Uklad(szer, liczba, &r2);
    const double N0 = Beton.AlfaC * Beton.Fcd * szer * wys + 2.0 * StalPodluzna.Fyd * As;
    const double granica = std::max(N, N0) + 1.0;
    double Np = N;
    for (;;) {
      const double x = F.XeffPrzySciskaniu(szer, wys, aa, aa, As, As, ksi, StalPodluzna.Fyd, Beton.Fcd,
                                           Beton.AlfaC, Np);
      const double es = F.MaksymalnyMimosrodPrzySciskaniu(szer, wys, aa, aa, As, As, x, StalPodluzna.Fyd,
                                                          Beton.Fcd, Beton.AlfaC, Np);
      const double e = 2.0 * aa > x ? es - aa + wys / 2.0 : es + aa - wys / 2.0;
      if (Np * e <= std::fabs(M) || Np > granica) break;
      Np += 1.0;
    }
    return Np;
  };
  for (const TKombinacja& c : PunktBiezacy.KombinacjePunktu) {
    const double N = c.N;
    if (N <= 0) continue;  // no compression: the section carries it
    for (;;) {
      const double NRdz = NRd(p.Bw, p.H, wz.LiczbaDolnych, c.Mz, N);
      const double NRdy = NRd(p.H, p.Bw, wy.LiczbaDolnych, c.My, N);
      if (PrzypadekSciskania != 0) {
        PrzypadekSciskania = 0;
        const double rr = (c.Mz / N / p.H) / (c.My / N / p.Bw);
        if (rr > 5 || rr < 0.2)
          PrzypadekSciskania = (c.My / N / p.Bw >= c.Mz / N / p.H) ? 1 : 2;
      }
      if (PrzypadekSciskania != 0) break;
      std::int32_t r2z = 0, r2y = 0;
      Uklad(p.Bw, wz.LiczbaDolnych + 1, &r2z);
      Uklad(p.H, wy.LiczbaDolnych + 1, &r2y);
      if (r2z > 0 || r2y > 0) return false;
      const double NRd0 = Beton.AlfaC * Beton.Fcd * p.Bw * p.H +
                          2.0 * StalPodluzna.Fyd *
                              (wz.LiczbaDolnych * std::numbers::pi * p.FiD * p.FiD / 4.0 +
                               wy.LiczbaDolnych * std::numbers::pi * p.FiD * p.FiD / 4.0);
      const double NRdc = 1.0 / (1.0 / NRdz + 1.0 / NRdy - 1.0 / NRd0);
      if (NRdc >= N) break;
      TWynikPunktu& cel = std::fabs(c.Mz / N / p.H) > std::fabs(c.My / N / p.Bw) ? wz : wy;
      ++cel.LiczbaDolnych;
      ++cel.LiczbaGornych;
      // More bars than a face can take end the run as a failure.
      if (cel.LiczbaDolnych >= 300 || cel.LiczbaGornych >= 300) return false;
    }
  }
  return true;
}

}  // namespace qd6::zelbet
