#include "results/projekt_miejsca.h"

#include <algorithm>
#include <functional>
#include <cmath>
#include <numbers>

#include "common/klasy_betonu.h"
#include "common/bufor_listy.h"
#include "common/liczby.h"
#include "common/rekordy_modelu.h"
#include "results/sily_pretow.h"

namespace qd6::wyniki {

namespace {


std::size_t U(std::int32_t n) { return static_cast<std::size_t>(n); }

// EN 1992-1-1 table 4.4N: c_min,dur (mm) by structural class S1..S6 and the
// exposure columns X0, XC1, XC2/XC3, XC4, XD1/XS1, XD2/XS2, XD3/XS3.
constexpr int TablicaCminDur[6][7] = {
    {10, 10, 10, 15, 20, 25, 30}, {10, 10, 15, 20, 25, 30, 35}, {10, 10, 20, 25, 30, 35, 40},
    {10, 15, 25, 30, 35, 40, 45}, {15, 20, 30, 35, 40, 45, 50}, {20, 25, 35, 40, 45, 50, 55},
};

// The column of table 4.4N of each exposure class.
constexpr int KolumnaEkspozycji[11] = {0, 1, 2, 2, 3, 4, 5, 6, 4, 5, 6};


double Pole(double fi) { return std::numbers::pi * fi * fi / 400; }  // cm² of a bar of fi mm

std::string Ogolny(const Wyniki& w, double v) { return FormatujWartosc(w.Liczby, 0, 4, 4, v); }
std::string Dziesietne(const Wyniki& w, int k, double v) { return FormatujLiczbe(w.Liczby, k, v); }

}  // namespace

const char* const NazwyEkspozycji[11] = {"X0", "XC1", "XC2", "XC3", "XC4", "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
const char* const StaleEN[11] = {"",       "35G2Y", "34GS",   "RB400", "RB400W", "20G2VYb",
                                 "RB500", "RB500W", "B500SP", "B500B", "Inna stal"};

int FykStaliEN(int stal) {
  static constexpr int fyk[11] = {0, 410, 410, 400, 400, 490, 500, 500, 500, 500, 0};
  return stal >= 1 && stal <= 10 ? fyk[stal] : 0;
}

std::vector<int> SrednicePretowStali(int stal) {
  static const std::vector<int> wszystkie{6, 8, 10, 12, 14, 16, 20, 25, 32};
  std::size_t n = 9;
  if (stal == 1) n = 6;
  if (stal == 2 || stal == 5) n = 8;
  return {wszystkie.begin(), wszystkie.begin() + static_cast<std::ptrdiff_t>(n)};
}

// The structural class is lowered by one (EN 1992-1-1 table 4.3N) from
// C30/37 for X0 and XC1, from C35/45 for XC2 and XC3, from C40/50 for XC4,
// XD1, XD2 and XS1, from C45/55 for XD3, XS2 and XS3.
int KlasaObnizajacaEN(int e) {
  static constexpr int granica[11] = {4, 4, 5, 5, 6, 6, 6, 7, 6, 7, 7};
  return granica[std::clamp(e, 0, 10)];
}

double CminDurEN(int S, int e) {
  return TablicaCminDur[std::clamp(S, 1, 6) - 1][KolumnaEkspozycji[std::clamp(e, 0, 10)]];
}

double OtulinaMinimalnaTrwalosc(const TZbrojenieBelki& r, int e) {
  e = std::clamp(e, 0, 10);
  int S = 4;
  if (r.KlasaBetonu > KlasaObnizajacaEN(e)) --S;
  if (r.Okres100Lat) S += 2;
  if (r.KontrolaJakosci) --S;
  return CminDurEN(S, e);
}

int MinimalnaKlasaBetonu(int e) {
  static constexpr int klasa[11] = {0, 3, 4, 5, 5, 5, 5, 6, 5, 6, 6};
  return e >= 0 && e <= 10 ? klasa[e] : 0;
}

void PrzeliczOtuliny(TZbrojenieBelki& r) {
  if (r.OdchylkaCdev > 10) r.OdchylkaCdev = 10;
  const double dev = r.OdchylkaCdev;
  const double dg = r.Kruszywo;
  // Corrections: [0] top, [1] bottom of each pair; reductions positive.
  auto kor = [&](int k) { return static_cast<double>(std::abs(r.KorektyOtulin[k])); };
  double g = kor(0) + OtulinaMinimalnaTrwalosc(r, r.EkspozycjaGora) - kor(2) - kor(4);
  if (r.KlasaScierania >= 1 && r.KlasaScierania <= 3) g += 5.0 * r.KlasaScierania;
  if (r.NierownaPowierzchnia) g += 5;
  g = std::max({g, dg, 10.0});
  double d = kor(1) + OtulinaMinimalnaTrwalosc(r, r.EkspozycjaDol) - kor(3) - kor(5);
  d = std::max({d, dg, 10.0});
  r.CnomGora = static_cast<std::uint8_t>(std::clamp(std::nearbyint(g + dev), 0.0, 255.0));
  r.CnomDol = static_cast<std::uint8_t>(std::clamp(std::nearbyint(d + dev), 0.0, 255.0));
}

bool SaWlasneNaOdcinkach(const std::vector<TOdcinekBelki>& odcinki, std::int32_t TOdcinekBelki::* pole) {
  return std::any_of(odcinki.begin(), odcinki.end(), [pole](const TOdcinekBelki& l) { return l.*pole > 0; });
}

void PrzeliczWytrzymalosci(TZbrojenieBelki& r) {
  const bool trwala = r.Sytuacja == 0;
  r.GammaC = trwala ? (r.ZalacznikKrajowy ? 1.4 : 1.5) : (r.Sytuacja == 1 ? 1.2 : 1.0);
  r.GammaS = trwala ? 1.15 : 1.0;
  const double fck = r.Fck;
  const double acc = r.AlfaCc == 1 ? 0.8 : 1.0, act = r.AlfaCt == 1 ? 0.8 : 1.0;
  r.Fcd = acc * fck / r.GammaC;
  r.Fcm = fck + 8;
  // fctm and fctk,0,05 of the class from EN 1992-1-1 table 3.1.
  const TWartosciBetonu b = WartosciBetonuEN(fck);
  r.Fctm = b.Fctm;
  r.Fctk005 = b.Fctk;
  r.Fctd = act * r.Fctk005 / r.GammaC;
  r.Fbd = 2.25 * r.Fctd;
  // "Inna stal" (10) keeps the fyd typed for it.
  auto fyd = [&](std::uint8_t stal, std::int32_t fyk, std::int32_t& wynik) {
    if (stal != 10) wynik = static_cast<std::int32_t>(std::nearbyint(fyk / r.GammaS));
  };
  fyd(r.StalDolna, r.FykDol, r.FydDol);
  fyd(r.StalGorna, r.FykGora, r.FydGora);
  fyd(r.StalStrzemion, r.FykStrzemion, r.FydStrzemion);
}


std::int32_t LiczbaPretowWRzedzie(const TZbrojenieBelki& r, double c, double fiS, double fi, double szer) {
  const double w = szer >= 1 ? 10 * szer : 1000 * szer;
  const double s = std::max({20.0, fi, r.Kruszywo + 5.0});
  return static_cast<std::int32_t>(std::trunc((w + s - 2 * c - 2 * fiS) / (fi + s)));
}

void KomunikatWymiarowania(const Wyniki& w, std::uint8_t kod) {
  const char* const zmien = "Zmień przekrój lub klase betonu";
  switch (kod) {
    case 1: Komunikat(w, "BŁĄD", "Pręt rozciągany"); break;
    case 2: Komunikat(w, "BŁĄD", "Nie da się dobrać zbrojenia podłużnego", zmien); break;
    case 3: Komunikat(w, "BŁĄD", "Nie da się dobrać zbrojenia poprzecznego", zmien); break;
    case 4: Komunikat(w, "BŁĄD", "W słupie nie może być zbrojenie wielowarstwowe", zmien); break;
    case 5: Komunikat(w, "BŁĄD", "W słupie zbrojenie będzie większe od 4%", zmien); break;
    case 6: Komunikat(w, "BŁĄD", "Za mała nośność słupa", "Zwiększ średnice wkładek lub klasę betonu"); break;
    case 7: Komunikat(w, "BŁĄD", "Za mała szerokość słupa. Zmień:", "średnicę wkładek, przekrój lub klasę betonu"); break;
    case 8: Komunikat(w, "BŁĄD", "Liczba warstw prętów >4", "Zmień średnicę wkładek lub klasę betonu"); break;
    case 10: Komunikat(w, "BŁĄD", "Za duża smukłość słupa", zmien); break;
    default: break;
  }
}

namespace {

// The shear design of one section with the last pass's values (mm, cm, cm²).
std::uint8_t WymiarujScinanie(const TZbrojenieBelki& r, TPrzekrojMiejsca& s, double N, double h, double b,
                              double d1, double a1, double As2, double As1) {
  const double fck = r.Fck, fcd = r.Fcd;
  const double VEd = std::max(std::fabs(s.VMax), std::fabs(s.VMin));
  const double d = 10 * h - a1;
  const double scp = std::min(N * 10 / (b * h), 0.2 * fcd);
  const double rho = std::min(As1 / (b * d / 10), 0.02);
  const double k = std::min(1 + std::sqrt(200 / d1), 2.0);
  const double vmin = 0.035 * std::pow(k, 1.5) * std::sqrt(fck) + 0.15 * scp;
  const double gc = r.GammaC > 0 ? r.GammaC : 1.5;
  const double vrdc = rho != 0 ? 0.15 * scp + (0.18 / gc) * k * std::cbrt(100 * rho * fck) : 0;
  const double VRdc = b * d * std::max(vrdc, vmin) / 100;
  double smax = std::min(0.75 * d, 400.0);
  if (MiejsceSlupa(r)) {
    smax = std::min({smax, 15.0 * r.SrednicaDolna, 10 * h});
    if (r.Ksztalt == 1) smax = std::min(smax, 10 * std::min(b, h));
  }
  if (VEd < VRdc) {
    const auto c = static_cast<std::int32_t>(std::nearbyint(std::nearbyint(smax) / 10));
    if (s.Rozstaw == 0 || s.Rozstaw > c) s.Rozstaw = c;
    return 0;
  }
  const double z = 0.9 * d;
  const int ns = r.CieteStrzemion == 1 ? 4 : (r.CieteStrzemion == 2 ? 6 : 2);
  const double nu1 = 0.6 * (1 - fck / 250);
  const double VRdmax1 = b * nu1 * fcd * z / 100;
  if (VEd > 0.5 * VRdmax1) return 3;
  const double fiS = r.SrednicaStrzemion;
  const double Asw = ns * std::numbers::pi * (fiS / 2) * (fiS / 2) / 100;
  double cot = 2;
  if (!(VEd < 0.4 * VRdmax1)) {
    const double u = 0.5 * VRdmax1 / VEd;
    cot = u + std::sqrt(u * u - 1);
  }
  const double fyds = r.FydStrzemion;
  double sp = std::nearbyint(std::min(fyds * Asw * z * cot / (VEd * 10), smax));
  if (s.Rozstaw == 0 || s.Rozstaw * 10 > sp) {
    if (As1 > 0 && As2 > 0) sp = std::min(sp, 15.0 * r.SrednicaDolna);
    while (sp > 1 && cot * Asw * z * fyds / (sp * 10) < VEd) sp -= 1;
    s.z = z;
    s.cotTheta = cot;
    s.Rozstaw = static_cast<std::int32_t>(std::nearbyint(sp / 10));
    s.VEd = VEd;
    s.VRds = cot * Asw * z * fyds / (sp * 10);
  }
  return 0;
}

}  // namespace

std::uint8_t WymiarujPrzekroj(const TZbrojenieBelki& r, TPrzekrojMiejsca& s, double prog, double& eta, double t) {
  const int przejscia = s.MMax * s.MMin >= 0 ? 1 : 2;
  const double b = r.B, h = r.H;
  double bf = b, hf = h;
  if (r.Ksztalt == 2) bf = r.BeffGora, hf = r.HfGora;
  if (r.Ksztalt == 3) bf = r.BeffDol, hf = r.HfDol;
  if (std::fabs(s.MMax) > std::fabs(s.MMin)) {
    s.MDuzy = s.MMax, s.MMaly = s.MMin;
  } else {
    s.MDuzy = s.MMin, s.MMaly = s.MMax;
  }
  const double M1 = s.MDuzy;
  // A flange on the tension side is not part of the compression block.
  if (M1 > 0 && r.Ksztalt == 3) bf = b;
  if (M1 <= 0 && r.Ksztalt == 2) bf = b;

  const double fck = r.Fck, fcd = r.Fcd;
  double lambda = 0.8;
  eta = 1.0;
  if (fck > 50) {
    lambda = 0.8 - (fck - 50) / 400;
    eta = 1 - (fck - 50) / 200;
  }
  const double ecu3 = OdksztalcenieGraniczneEN(fck);
  const double Es = r.Es > 0 ? r.Es : 200;
  const double fydD = r.FydDol, fydG = r.FydGora;
  const double xiLim = Es * ecu3 / (Es * ecu3 + fydD);
  const double omegaLim = lambda * eta * xiLim;

  int i = 1, j = 1;
  double N = 0, a1 = 0, d1 = 0, a2 = 0, d2 = 0, As1 = 0, As2 = 0, B = 0, n = 0, om1 = 0, om2 = 0;
  for (int p = 0; p < przejscia; ++p) {
    const double M = p == 0 ? M1 : s.MMaly;
    N = p == 0 ? s.NMax : s.NMin;
    const bool dol = M > 0;
    const double fi1 = dol ? r.SrednicaDolna : r.SrednicaGorna, c1 = dol ? r.OtulinaDolna : r.OtulinaGorna;
    const double fi2 = dol ? r.SrednicaGorna : r.SrednicaDolna, c2 = dol ? r.OtulinaGorna : r.OtulinaDolna;
    const double s1 = std::max({20.0, fi1, r.Kruszywo + 5.0}), s2 = std::max({20.0, fi2, r.Kruszywo + 5.0});
    const int dane1 = dol ? r.PretowWRzedzieDol : r.PretowWRzedzieGora;
    const int dane2 = dol ? r.PretowWRzedzieGora : r.PretowWRzedzieDol;
    const std::int32_t r1 = dane1 ? dane1 : LiczbaPretowWRzedzie(r, c1, r.SrednicaStrzemion, fi1, b);
    const std::int32_t r2 = dane2 ? dane2 : LiczbaPretowWRzedzie(r, c2, r.SrednicaStrzemion, fi2, b);
    const bool zero = std::fabs(M) < prog && std::fabs(N) < prog;
    // The offset of a plate beam's centroid lengthens the tension face's lever.
    const double ts = dol ? t : -t;
    std::int32_t nb1 = 0, nb2 = 0;
    for (;;) {
      a1 = c1 + i * fi1 / 2 + (i - 1) * s1;
      d1 = 10 * h - a1 + ts;
      a2 = c2 + j * fi2 / 2 + (j - 1) * s2;
      d2 = 10 * h - a2 - ts;
      B = (bf > b ? bf : b) * d1 * fcd / 100;
      n = N / B;
      const double mu = std::fabs(M) * 1000 / (B * d1);
      const double mus = mu + 0.5 * n * (1 - a1 / d1);
      if (mus < 0) return 1;
      if (2 * eta * mus > eta * eta) return 2;
      const double omega = eta - std::sqrt(eta * eta - 2 * eta * mus);
      if (bf > b) {
        s.Teownik = 1;
        const double Mf = (bf - b) * hf * (d1 / 10 - hf / 2) * eta * fcd / 1000;
        // The overhangs' steel: their compression force over fyd (cm²).
        const double Asf = (bf - b) * hf * eta * fcd / fydD;
        const double mup = (std::fabs(M) - Mf) * 1000 / ((d1 / 10) * (d1 / 10) * b * fcd);
        if (2 * eta * mup > eta * eta) return 2;
        const double omp = eta - std::sqrt(eta * eta - 2 * eta * mup);
        const double Asw = omp * b * (d1 / 10) * fcd / fydD;
        if (omega * d1 / eta > 10 * hf)
          As1 = Asf + Asw;
        else
          As1 = (omega - n) * bf * (d1 / 10) * fcd / fydD;
        As2 = 0;
        om1 = omega - n, om2 = 0;
        if (zero) As1 = 0;
        if (As1 > 0.04 * h * b) return 2;
      } else {
        const double muLim = omegaLim * (1 - 0.5 * lambda * xiLim);
        const double MLim = d1 * d1 * muLim * b * fcd / 100000;
        const double omMin = 0.5 * std::max(0.002 * (1 + a1 / d1) * fydD / fcd, 0.1 * n);
        om2 = (mus - muLim) / (1 - a1 / d1);
        const double om2Min = std::fabs(M) > MLim ? omMin : 0;
        om1 = om2 >= om2Min ? omegaLim - n + om2 : omega - n;
        if (std::fabs(M) > MLim) om1 = omegaLim + om2;
        if (om1 <= omMin) om1 = omMin;
        As1 = om1 * B * 10 / (dol ? fydD : fydG);
        if (zero) As1 = 0;
        if (As1 > 0.04 * h * b) return 2;
        om2 = std::max(om2, om2Min);
        As2 = om2 * B * 10 / (dol ? fydG : fydD);
        if (zero) As2 = 0;
        if (As2 > 0.04 * h * b) return 2;
      }
      nb1 = As1 >= prog ? static_cast<std::int32_t>(std::trunc(As1 / Pole(fi1))) + 1 : 0;
      nb2 = As2 > 0 ? static_cast<std::int32_t>(std::trunc(As2 / Pole(fi2))) + 1 : 0;
      bool wiersz = false;
      if (!s.JednaWarstwa && i * r1 < nb1) {
        if (++i > 4) return 8;
        wiersz = true;
      }
      if (j * r2 < nb2) {
        if (++j > 4) return 8;
        wiersz = true;
      }
      if (!wiersz) break;
    }
    if (dol) {
      s.AsDol = std::max(s.AsDol, As1), s.AsGora = std::max(s.AsGora, As2);
      s.nDol = std::max(s.nDol, nb1), s.nGora = std::max(s.nGora, nb2);
      s.rzedyDol = std::max(s.rzedyDol, i), s.rzedyGora = std::max(s.rzedyGora, j);
      s.naRzadDol = r1, s.naRzadGora = r2;
      s.dDol = d1;
    } else {
      s.AsGora = std::max(s.AsGora, As1), s.AsDol = std::max(s.AsDol, As2);
      s.nGora = std::max(s.nGora, nb1), s.nDol = std::max(s.nDol, nb2);
      s.rzedyGora = std::max(s.rzedyGora, i), s.rzedyDol = std::max(s.rzedyDol, j);
      s.naRzadGora = r1, s.naRzadDol = r2;
      s.dDol = d2;
    }
  }
  if (const std::uint8_t k = WymiarujScinanie(r, s, N, h, b, d1, a1, As2, As1)) return k;

  // Resistance of the last pass.
  const double Mostatni = przejscia == 2 ? s.MMaly : M1;
  s.MRd = std::fabs(Mostatni);
  const double xi = (n + om1 - om2) / (lambda * eta);
  if (xi != 0) {
    const double muRd = lambda * eta * xi * (1 - 0.5 * lambda * xi) + (1 - a2 / d2) * om2;
    const double MRd = (muRd - 0.5 * n * (1 - a1 / d1)) * B * d1 / 1000;
    s.MRd = std::max(s.MRd, MRd);
  }
  if (s.nDol == 1) s.nDol = 2;
  if (s.nGora == 1) s.nGora = 2;
  return 0;
}

bool PrzekrojeMiejscaPretowego(Wyniki& w, const TZbrojenieBelki& r, const std::vector<TPretMiejsca>& prety,
                               std::vector<TPrzekrojMiejsca>& przekroje) {
  przekroje.clear();
  const std::int32_t v = r.WariantNosnosci;
  const std::int32_t staryWariant = w.BiezacyWariant;
  UstawWartosciObliczeniowe(w, v);
  if (v >= 1) {
    // The place's multiplier stands for the variant's factor.
    if (w.MnoznikiWariantowEN.size() < U(v)) w.MnoznikiWariantowEN.resize(U(v), TWspolczynnikiEN{1.35, 0.85, 1.5, 0.7});
    const std::int32_t kod = U(v) <= w.AtrybutyWariantow.size() ? w.AtrybutyWariantow[U(v - 1)] : 0;
    if (kod == 1)
      w.MnoznikiWariantowEN[U(v - 1)].GammaStale = r.Mnoznik;
    else
      w.MnoznikiWariantowEN[U(v - 1)].GammaZmienne = r.Mnoznik;
  }
  const double prog = w.ProgZera();
  const double krok = w.OdlegloscRobocza > 0 ? w.OdlegloscRobocza : 0.5;
  double x0 = 0;
  bool ok = true;
  for (const TPretMiejsca& p : prety) {
    if (p.Pret < 1 || U(p.Pret) > w.ElementyPretowe.size()) continue;
    const double L = DlugoscPreta(w, p.Pret);
    const auto punkty = static_cast<std::int32_t>(std::trunc(L / krok)) + 1;
    const double dx = punkty > 1 ? L / (punkty - 1) : L;
    const std::int32_t ile = punkty > 1 ? punkty : 2;
    double wyl1 = p.BezPrzekrojow1, wyl2 = p.BezPrzekrojow2;
    if (p.Odwrocony) std::swap(wyl1, wyl2);
    for (std::int32_t k = 1; k <= ile; ++k) {
      const double xm = (k - 1) * dx;
      double xb = p.Odwrocony ? L - xm : xm;
      xb = std::clamp(xb, std::min(wyl1, L), std::max(L - wyl2, 0.0));
      Sily6 A{}, Bm{};
      if (!SilyPretaWzdluz(w, p.Pret, L > 0 ? xb / L : 0, A, Bm)) {
        ok = false;
        break;
      }
      for (double& f : A)
        if (std::fabs(f) < prog) f = 0;
      for (double& f : Bm)
        if (std::fabs(f) < prog) f = 0;
      TPrzekrojMiejsca s;
      const bool obw = v < 1;
      s.NMax = -A[0];
      s.NMin = obw ? -Bm[0] : s.NMax;
      if (r.PlaszczyznaZginania == 0) {
        s.VMax = A[1], s.VMin = obw ? Bm[1] : A[1];
        s.MMax = A[5], s.MMin = obw ? Bm[5] : A[5];
      } else {
        s.VMax = A[2], s.VMin = obw ? Bm[2] : A[2];
        s.MMax = r.ZnakMomentu * A[4], s.MMin = obw ? r.ZnakMomentu * Bm[4] : s.MMax;
        if (s.MMax < s.MMin) std::swap(s.MMax, s.MMin);
      }
      if (obw && s.NMax < s.NMin) std::swap(s.NMax, s.NMin);
      s.x = x0 + xm;
      s.Element1 = p.Pret;
      auto koniec = [&](std::uint8_t kodKonca, double szer) {
        if (kodKonca == 1 || kodKonca == 2) {
          s.Podpora = 1;
          s.SzerPodpory = szer;
          if (kodKonca == 2) s.PodporaFlaga2 = 1;
        } else if (kodKonca == 3 || kodKonca == 4) {
          s.Podpora = 2;
          if (kodKonca == 3) s.PodporaFlaga1 = 1;
        }
      };
      // The bar's end codes by the place's direction.
      const std::uint8_t kPocz = p.Odwrocony ? p.Koniec2 : p.Koniec1;
      const std::uint8_t kKon = p.Odwrocony ? p.Koniec1 : p.Koniec2;
      const double wPocz = p.Odwrocony ? p.PolSzerokosci2 : p.PolSzerokosci1;
      const double wKon = p.Odwrocony ? p.PolSzerokosci1 : p.PolSzerokosci2;
      if (k == 1) koniec(kPocz, wPocz);
      if (k == ile) koniec(kKon, wKon);
      przekroje.push_back(s);
    }
    if (!ok) break;
    x0 += L;
  }
  w.BiezacyWariant = staryWariant;
  return ok;
}

std::uint8_t ObliczMiejscePreta(Wyniki& w, TZbrojenieBelki& r, const std::vector<TPretMiejsca>& prety) {
  StanProjektuMiejsca& st = w.ProjektMiejscaPreta;
  st.Przekroje.clear();
  // A run's labels are those of its largest moment and shear.
  st.Odczyty.clear();
  st.EtykietyMaxMT = true;
  if (!PrzekrojeMiejscaPretowego(w, r, prety, st.Przekroje)) return 9;
  const double prog = w.ProgZera();
  double mMax = -1, vMax = -1;
  for (std::size_t k = 0; k < st.Przekroje.size(); ++k) {
    TPrzekrojMiejsca& s = st.Przekroje[k];
    if (const std::uint8_t kod = WymiarujPrzekroj(r, s, prog, st.Eta)) {
      KomunikatWymiarowania(w, kod);
      return kod;
    }
    const double m = std::max(std::fabs(s.MDuzy), std::fabs(s.MMaly));
    const double v = std::max(std::fabs(s.VMax), std::fabs(s.VMin));
    if (m > mMax) mMax = m, st.XMaxM = s.x;
    if (v > vMax) vMax = v, st.XMaxV = s.x;
  }
  StrzemionaIPretyDoPodpor(r, st.Przekroje);
  st.Rekord = r;
  return 0;
}

void StrzemionaIPretyDoPodpor(TZbrojenieBelki& r, std::vector<TPrzekrojMiejsca>& P) {
  // The stirrups of an end section reach the section next to it.
  if (P.size() >= 2) {
    if (std::abs(P[0].Rozstaw) < std::abs(P[1].Rozstaw)) P[1].Rozstaw = P[0].Rozstaw;
    const std::size_t n = P.size();
    if (std::abs(P[n - 1].Rozstaw) < std::abs(P[n - 2].Rozstaw)) P[n - 2].Rozstaw = P[n - 1].Rozstaw;
  }
  // Bars carried to the supports.
  if (P.empty()) return;
  const bool gorne = r.GornePrzyPodporze != 0;
  std::int32_t n = 0;
  for (const TPrzekrojMiejsca& s : P) n = std::max(n, gorne ? s.nGora : s.nDol);
  n = std::max<std::int32_t>(n / 3, r.DoPodpory);
  if (P.front().Podpora != 0 || P.back().Podpora != 0)
    for (TPrzekrojMiejsca& s : P) {
      std::int32_t& c = gorne ? s.nGora : s.nDol;
      c = std::max(c, n);
    }
  if (!gorne) r.DoPodpory = static_cast<std::uint8_t>(std::min(n, 255));
}

void UstawWartosciObliczeniowe(Wyniki& w, std::int32_t v) {
  if (v < 1) {
    w.Menu.AutomatEN = true;
    w.Menu.WyborKombEN = w.Menu.SumujObw = w.Menu.WyborObw = false;
    w.Menu.ObliczenObw = true;
    w.Menu.CharakterObw = false;
    w.BiezacyWariant = 0;
    return;
  }
  w.Menu.ObliczenWar = true;
  w.Menu.CharakterWar = false;
  w.Menu.WgPNEN = true;
  w.Menu.WgPNB = false;
  w.BiezacyWariant = v;
}

TPrzekrojMiejsca InterpolujPrzekrojBelki(const std::vector<TPrzekrojMiejsca>& P, double x, double tol) {
  TPrzekrojMiejsca wynik;
  for (std::size_t k = 0; k + 1 < P.size(); ++k) {
    const TPrzekrojMiejsca& a = P[k];
    const TPrzekrojMiejsca& b = P[k + 1];
    if (!(a.x <= x && x <= b.x)) continue;
    if (std::fabs(x - a.x) < tol) {
      wynik = a;
      continue;
    }
    if (std::fabs(x - b.x) < tol) {
      wynik = b;
      continue;
    }
    if (a.nGora + b.nGora < a.nDol + b.nDol)
      wynik = a.nDol > b.nDol ? a : b;
    else
      wynik = a.nGora > b.nGora ? a : b;
    const double t = b.x > a.x ? (x - a.x) / (b.x - a.x) : 0;
    auto li = [&](double p, double q) { return p + (q - p) * t; };
    wynik.NMax = li(a.NMax, b.NMax), wynik.NMin = li(a.NMin, b.NMin);
    wynik.VMax = li(a.VMax, b.VMax), wynik.VMin = li(a.VMin, b.VMin);
    wynik.MMax = li(a.MMax, b.MMax), wynik.MMin = li(a.MMin, b.MMin);
    wynik.MDuzy = li(a.MDuzy, b.MDuzy), wynik.MMaly = li(a.MMaly, b.MMaly);
    wynik.x = x;
  }
  if (P.size() == 1 && std::fabs(x - P[0].x) < tol) wynik = P[0];
  return wynik;
}

double ObjetoscStrzemienia(const TZbrojenieBelki& r) {
  const int ns = r.CieteStrzemion == 1 ? 4 : (r.CieteStrzemion == 2 ? 6 : 2);
  const double fi = r.SrednicaStrzemion / 10.0;
  return std::numbers::pi / 4 * fi * fi *
         (2 * (r.B - 2 * r.OtulinaDolna / 10.0) + (r.H - r.OtulinaDolna / 10.0 - r.OtulinaGorna / 10.0) * ns);
}

double DlugoscZakotwienia(const TZbrojenieBelki& r, const std::vector<TPrzekrojMiejsca>& P, bool slabaPrzyczepnosc,
                          double x) {
  // The section of the first pair round x that lies nearer, the later one
  // on a tie.
  const TPrzekrojMiejsca* s = nullptr;
  for (std::size_t k = 0; k + 1 < P.size() && !s; ++k)
    if (P[k].x <= x && x <= P[k + 1].x) s = x - P[k].x < P[k + 1].x - x ? &P[k] : &P[k + 1];
  if (!s) return 0;
  // The shift of the tension force by the shear.
  const double al = s->VRds <= 0 ? s->dDol / 1000 : 0.5 * s->z * s->cotTheta / 1000;
  const double fi = r.SrednicaDolna;
  const double eta1 = slabaPrzyczepnosc ? 0.7 : 1.0;
  const double eta2 = fi > 32 ? (132 - fi) / 100 : 1.0;
  const double A = std::max(s->AsGora, s->AsDol);
  const double fbd = 2.25 * eta1 * eta2 * r.Fctd;
  const double lbrqd = A == 0 || fbd <= 0 ? 0 : fi / 4 * (10 * s->VEd / A) / fbd;  // mm
  const double lbmin = std::max({0.3 * lbrqd, 10 * fi, 100.0});
  return std::max(lbrqd, lbmin) / 1000 + al;
}

bool PretMiejscaWPunkcie(const Wyniki& w, const std::vector<TPretMiejsca>& prety, double x, std::int32_t& pret,
                         double& polozenie) {
  double x0 = 0;
  for (const TPretMiejsca& p : prety) {
    if (p.Pret < 1 || U(p.Pret) > w.ElementyPretowe.size()) continue;
    const double L = DlugoscPreta(w, p.Pret);
    if (x <= x0 + L + 1e-9 && L > 0) {
      const double u = std::clamp((x - x0) / L, 0.0, 1.0);
      pret = p.Pret;
      polozenie = p.Odwrocony ? 1 - u : u;
      return true;
    }
    x0 += L;
  }
  return false;
}

namespace {

// A combination of the envelope as the report writes it: its caption with
// the equation, then "(" and each variant as number*factor joined by " + ",
// broken into lines of about 40 characters, the last closed by ")".
void LinieKombinacji(const Wyniki& w, const std::function<void(const std::string&)>& linia, const char* podpis,
                     const KombinacjaRaportu& k) {
  if (!k.Jest) {
    linia(podpis);
    return;
  }
  linia(std::string(podpis) + (k.Wzor610a ? "(6.10a)" : "(6.10b)"));
  std::string t = "(";
  for (std::size_t i = 0; i < k.Przypadki.size(); ++i) {
    std::string m = FormatujLiczbe(w.Liczby, 2, k.Przypadki[i].second);
    if (m == "1") m = w.Liczby.KropkaDziesietna ? "1.0" : "1,0";
    t += std::to_string(std::abs(k.Przypadki[i].first)) + "*" + m + " + ";
    if (t.size() > 40 && i + 1 < k.Przypadki.size()) {
      linia("   " + t);
      t.clear();
    }
  }
  if (t.size() >= 3 && t.compare(t.size() - 3, 3, " + ") == 0) t.erase(t.size() - 3);
  linia("   " + t + ")");
}

// The title, the member kind and, in the full report, the end nodes and bars of the place.
// The model number of a node held at position k.
std::int32_t NumerWezla(const Wyniki& w, std::int32_t k) {
  for (std::size_t i = 0; i < w.IndeksyWezlow.size(); ++i)
    if (w.IndeksyWezlow[i] == k) return static_cast<std::int32_t>(i);
  return k;
}

void NaglowekRaportuMiejsca(Wyniki& w, const TZbrojenieBelki& r, const std::vector<TPretMiejsca>& prety, bool pelna) {
  auto linia = [&](const std::string& t) { DodajWierszListy(w.BuforListy, t); };
  static const char* const rodzaje[] = {"", "Belka", "Wspornik", "Słup", "Zastrzał"};
  const char* rodzaj = r.Rodzaj >= TRodzajMiejscaZbrojenia::Belka && r.Rodzaj <= TRodzajMiejscaZbrojenia::Zastrzal
                           ? rodzaje[static_cast<std::size_t>(r.Rodzaj)]
                           : "Belka";
  linia("     Wymiarowanie belki w płycie żelbetowej");
  linia("            wg PN-EN 1992-1-1:2008");
  linia(" ");
  linia(r.Opis.Tekst() + " (" + rodzaj + ")");
  auto numer = [&](std::int32_t k) { return NumerWezla(w, k); };
  if (pelna) {
    // The two nodes that belong to one bar of the place only, in order met.
    std::vector<std::int32_t> konce;
    for (const TPretMiejsca& p : prety)
      for (std::int32_t k : {p.Wezel1, p.Wezel2}) {
        int ile = 0;
        for (const TPretMiejsca& q : prety) ile += (q.Wezel1 == k) + (q.Wezel2 == k);
        if (ile == 1 && std::find(konce.begin(), konce.end(), k) == konce.end()) konce.push_back(k);
      }
    if (konce.size() >= 2)
      linia("  Od węzła: " + std::to_string(numer(konce[0])) + " do węzła: " + std::to_string(numer(konce[1])));
    std::string numery;
    for (const TPretMiejsca& p : prety) {
      if (!numery.empty()) numery += ',';
      numery += std::to_string(p.Pret);
    }
    if (prety.size() < 5) {
      linia("  Liczba elementów: " + std::to_string(prety.size()) + " (" + numery + ")");
    } else {
      linia("  Liczba elementów: " + std::to_string(prety.size()));
      std::string t = "(";
      for (std::size_t i = 0; i < prety.size(); ++i) {
        t += std::to_string(prety[i].Pret);
        if (i + 1 < prety.size()) t += ',';
        if (t.size() > 40 && i + 1 < prety.size()) {
          linia("   " + t);
          t.clear();
        }
      }
      linia("   " + t + ")");
    }
    linia("Odległość między przekrojami: " + Ogolny(w, w.OdlegloscRobocza) + " m");
  }
}

// The section from the task's section file, the design situation and the concrete.
void BetonMiejsca(Wyniki& w, const TZbrojenieBelki& r, bool pelna);

// The header of a beam in a plate: its description, its nodes and
// segments, its beam with the section from .BLP and .GRU.
void NaglowekBelkiWPlycie(Wyniki& w, const TZbrojenieBelki& r, const std::vector<TOdcinekBelki>& odcinki, bool pelna) {
  auto linia = [&](const std::string& t) { DodajWierszListy(w.BuforListy, t); };
  linia("     Wymiarowanie belki w płycie żelbetowej");
  linia("            wg PN-EN 1992-1-1:2008");
  linia(" ");
  linia(r.Opis.Tekst());
  if (pelna && !odcinki.empty()) {
    linia("  Od węzła: " + std::to_string(NumerWezla(w, odcinki.front().WezelPoczatkowy)) +
          " do węzła: " + std::to_string(NumerWezla(w, odcinki.back().WezelKoncowy)));
    linia("  Liczba elementów: " + std::to_string(odcinki.size()));
  }
  linia("Belka nr: " + std::to_string(r.NumerOpisu) + " (L= " + Ogolny(w, r.Dlugosc) + " m)");
  if (!pelna) return;
  std::vector<TBelkaWPlycie> blp;
  std::vector<TGrubosc> gru;
  TBelkaWPlycie b{};
  if (w.Plik("BLP", sizeof(TBelkaWPlycie)).CzytajWszystkie(blp) == StanPliku::Ok && r.NumerOpisu >= 1 &&
      r.NumerOpisu <= blp.size())
    b = blp[r.NumerOpisu - 1];
  (void)w.Plik("GRU", sizeof(TGrubosc)).CzytajWszystkie(gru);  // a damaged file gives its whole records
  auto grubosc = [&](std::int32_t g) { return g >= 1 && U(g) <= gru.size() ? gru[U(g - 1)].h : 0.0; };
  linia("Wysokość belki : " + Ogolny(w, grubosc(b.Grubosc)) + " m");
  linia("Szerokość belki: " + Ogolny(w, b.Szerokosc / 100.0) + " m");
  linia("Szerokość półki: " + Ogolny(w, b.SzerokoscPolki / 100.0) + " m");
  linia("Grubość półki  : " + Ogolny(w, grubosc(r.GruboscPolki)) + " m");
  linia(b.ZlicowanaDolem ? "Belka zlicowana dołem" : "Belka zlicowana górą");
}

void PrzekrojIBetonMiejsca(Wyniki& w, const TZbrojenieBelki& r, bool pelna, bool plyta) {
  auto linia = [&](const std::string& t) { DodajWierszListy(w.BuforListy, t); };
  if (plyta) return BetonMiejsca(w, r, pelna);
  TPrzekroj prz{};
  const PlikZadania plikPrz = w.Plik("PRZ", sizeof(TPrzekroj));
  const bool jestPrz = r.NumerOpisu >= 1 && plikPrz.Czytaj(r.NumerOpisu - 1, prz) == StanPliku::Ok;
  const std::string nazwa = jestPrz ? prz.Nazwa.Tekst() : std::string();
  linia("Przekrój nr: " + std::to_string(r.NumerOpisu) + " (" + nazwa + ")");
  if (pelna) {
    linia("  Opis: " + nazwa.substr(0, 48));
    linia("         Pole przekroju A: " + Ogolny(w, prz.A) + " cm^2");
    linia("  Moment bezwładności Jy`: " + Ogolny(w, prz.Jy) + " cm^4");
    linia("  Moment bezwładności Jz`: " + Ogolny(w, prz.Jz) + " cm^4");
  }
  BetonMiejsca(w, r, pelna);
}

// The design situation and the concrete of the place.
void BetonMiejsca(Wyniki& w, const TZbrojenieBelki& r, bool pelna) {
  auto linia = [&](const std::string& t) { DodajWierszListy(w.BuforListy, t); };
  linia(" ");
  static const char* const sytuacje[] = {"Sytuacja trwała i przejściowa", "Sytuacja wyjątkowa", "Sytuacja pożarowa"};
  linia(sytuacje[std::min<int>(r.Sytuacja, 2)]);
  if (pelna) {
    linia("  Gamma_c: " + Ogolny(w, r.GammaC) + (r.ZalacznikKrajowy ? "   (Polska)" : "   (EU)"));
    linia("  Gamma_s: " + Ogolny(w, r.GammaS));
  }
  linia(r.KlasaBetonu >= 1 && r.KlasaBetonu <= 14 ? std::string("Beton: C") + BetonEN(r.KlasaBetonu)->Nazwa
                                                  : std::string("Beton: Inny"));
  linia("  Moduł E_cm: " + Ogolny(w, r.Ecm) + " MPa");
  if (pelna) {
    static const char* const kruszywa[] = {"bazaltowe", "kwarcowe", "wapienne", "piaskowcowe"};
    linia(std::string("  Kruszywo ") + kruszywa[std::min<int>(r.RodzajKruszywa, 3)] + " (" +
          std::to_string(r.Kruszywo) + " mm)");
    linia("  f_cd: " + Ogolny(w, r.Fcd) + " MPa");
    linia("  f_cm: " + Ogolny(w, r.Fcm) + " MPa");
    linia("  f_ck: " + Ogolny(w, r.Fck) + " MPa");
    linia("  f_ctm: " + Ogolny(w, r.Fctm) + " MPa");
    linia("  f_ctk_05: " + Ogolny(w, r.Fctk005) + " MPa");
    linia("  f_ctd: " + Ogolny(w, r.Fctd) + " MPa");
    linia("  f_bd: " + Ogolny(w, r.Fbd) + " MPa");
  }
}

// The results at the section read: the combinations, the top and bottom bars and the stirrups.
void WynikiPrzekrojuMiejsca(Wyniki& w, const TZbrojenieBelki& r, const TPrzekrojMiejsca& s, bool pelna,
                            const KombinacjeRaportu& kombinacje) {
  auto linia = [&](const std::string& t) { DodajWierszListy(w.BuforListy, t); };
  linia(" ");
  linia("Wyniki dla przekroju o wsp.: " + Ogolny(w, s.x) + " m");
  linia(" ");
  if (r.WariantNosnosci == 0) {
    if (s.MDuzy > 0 && r.ZnakMomentu > 0) LinieKombinacji(w, linia, "Obwiednia (max): Automat EN ", kombinacje.Maks);
    if (s.MMaly < 0) LinieKombinacji(w, linia, "Obwiednia (min): Automat EN ", kombinacje.Min);
  } else {
    linia("Wariant: " + std::to_string(r.WariantNosnosci) + " (*" + Ogolny(w, r.Mnoznik) + ")");
  }
  auto stal = [](int k) { return k >= 1 && k <= 10 ? std::string(StaleEN[k]) : std::string("Kompozyt"); };
  auto blok = [&](bool gora) {
    const std::int32_t ile = gora ? s.nGora : s.nDol;
    if (ile <= 0) return;
    const double fi = gora ? r.SrednicaGorna : r.SrednicaDolna;
    const double As = gora ? s.AsGora : s.AsDol;
    linia(" ");
    linia(gora ? "Zbrojenie na górze" : "Zbrojenie na dole");
    linia(std::string(" Klasa ekspozycji: ") + NazwyEkspozycji[std::min<int>(gora ? r.EkspozycjaGora : r.EkspozycjaDol, 10)]);
    linia(" Stal: " + stal(gora ? r.StalGorna : r.StalDolna));
    if (pelna) {
      linia("  f_yd: " + std::to_string(gora ? r.FydGora : r.FydDol) + " MPa");
      linia("  f_yk: " + std::to_string(gora ? r.FykGora : r.FykDol) + " MPa");
    }
    linia(" Średnica: " + Dziesietne(w, 0, fi) + " mm");
    const bool obliczone = gora ? s.MDuzy < 0 : s.MDuzy > 0;
    if (obliczone) {
      const double prov = ile * Pole(fi);
      linia(" Moment obliczeniowy: " + Ogolny(w, s.MDuzy) + " kNm");
      linia(" Zbrojenie SGN: " + Ogolny(w, As) + " cm^2");
      linia(" Zbrojenie przyjęte: " + std::to_string(ile) + "#" + Dziesietne(w, 0, fi) + " (" +
            Dziesietne(w, 1, 100 * As / prov) + "%)");
      if (pelna) {
        linia("  Liczba rzędów: " + std::to_string(gora ? s.rzedyGora : s.rzedyDol));
        linia(" Warunek nośności: " + Ogolny(w, s.MRd) + " kNm (" +
              Dziesietne(w, 1, s.MRd > 0 ? 100 * std::fabs(s.MDuzy) / s.MRd : 0) + "%)");
      }
    } else {
      linia(" Zbrojenie konstrukcyjne: " + std::to_string(ile) + "#" + Dziesietne(w, 0, fi));
    }
  };
  blok(true);
  blok(false);
  linia(" ");
  static const char* const ciete[] = {"dwucięte", "czterocięte", "sześciocięte"};
  linia(std::string("Strzemiona  (") + ciete[std::min<int>(r.CieteStrzemion, 2)] + ")");
  linia(" Stal: " + stal(r.StalStrzemion));
  if (pelna) {
    linia("  f_yd: " + std::to_string(r.FydStrzemion) + " MPa");
    linia("  f_yk: " + std::to_string(r.FykStrzemion) + " MPa");
  }
  linia(" Średnica: " + Dziesietne(w, 0, r.SrednicaStrzemion) + " mm ");
  const double V = std::max(std::fabs(s.VMax), std::fabs(s.VMin));
  linia(" Siła tnąca: " + Ogolny(w, V) + " kN");
  if (s.VRds == 0) {
    linia(" Konstrukcyjne co: " + Dziesietne(w, 0, s.Rozstaw) + " cm");
  } else {
    linia(" Rozstaw co: " + Dziesietne(w, 0, std::abs(s.Rozstaw)) + " cm");
    linia(" Warunek nośności: " + Ogolny(w, s.VRds) + " kN (" + Dziesietne(w, 1, 100 * V / s.VRds) + "%)");
  }
}

// The reinforcement ratio at the section, the concrete and the steel of the whole place.
void IlosciMaterialowMiejsca(Wyniki& w, const TZbrojenieBelki& r, const TPrzekrojMiejsca& s) {
  auto linia = [&](const std::string& t) { DodajWierszListy(w.BuforListy, t); };
  const auto& P = w.ProjektMiejscaPreta.Przekroje;
  linia("--------------------------");
  const double Ac = r.Ac;
  linia("Pole powierzchni przekroju: " + Ogolny(w, Ac / 10000) + " m^2");
  const double Aprov = s.nGora * Pole(r.SrednicaGorna) + s.nDol * Pole(r.SrednicaDolna);
  linia("Stopień zbrojenia: " + Dziesietne(w, 2, Ac > 0 ? 100 * Aprov / Ac : 0) + "%");
  linia("--------------------------");
  const double Vc = Ac / 10000 * r.Dlugosc;
  linia("Beton (objętość/masa): " + Ogolny(w, Vc) + " m^3 /" + Ogolny(w, Vc * r.Gestosc) + " t");
  // Steel volumes along the place: each stretch between sections carries
  // the bars of its more heavily reinforced end and its stirrups.
  double Vs = 0, Vst = 0;
  const double Vjedno = ObjetoscStrzemienia(r);
  for (std::size_t k = 0; k + 1 < P.size(); ++k) {
    const double dx = (P[k + 1].x - P[k].x) * 100;
    const double g = std::max(P[k].nGora, P[k + 1].nGora) * Pole(r.SrednicaGorna);
    const double d = std::max(P[k].nDol, P[k + 1].nDol) * Pole(r.SrednicaDolna);
    Vs += (g + d) * dx;
    const int roz = std::min(std::abs(P[k].Rozstaw), std::abs(P[k + 1].Rozstaw));
    if (roz > 0) Vst += dx / roz * Vjedno;
  }
  const double ms = (Vs + Vst) / 1000 * 7.5;
  linia("Masa stali: " + Ogolny(w, ms) + " kg");
  linia("Masa stali w m^3 betonu: " + Ogolny(w, Vc > 0 ? ms / Vc : 0) + " kg/m^3");
}

}  // namespace

namespace {

// The report of the section at x: the header written by `naglowek`, then
// the concrete, the section's results and the quantities.
void RaportMiejsca(Wyniki& w, const TZbrojenieBelki& r, int poziom, double x, bool plyta,
                   const KombinacjeRaportu& kombinacje, const std::function<void(bool)>& naglowek) {
  w.BuforListy.Linie.clear();
  if (poziom <= 0) return;
  const bool pelna = poziom >= 2;
  const double tol = w.NaglowekZadania.Odchylka > 0 ? w.NaglowekZadania.Odchylka : 0.001;
  const TPrzekrojMiejsca s = InterpolujPrzekrojBelki(w.ProjektMiejscaPreta.Przekroje, x, tol);
  naglowek(pelna);
  PrzekrojIBetonMiejsca(w, r, pelna, plyta);
  WynikiPrzekrojuMiejsca(w, r, s, pelna, kombinacje);
  IlosciMaterialowMiejsca(w, r, s);
}

}  // namespace

void RaportMiejscaPreta(Wyniki& w, const TZbrojenieBelki& r, const std::vector<TPretMiejsca>& prety, int poziom,
                        double x, const KombinacjeRaportu& kombinacje) {
  RaportMiejsca(w, r, poziom, x, false, kombinacje, [&](bool pelna) { NaglowekRaportuMiejsca(w, r, prety, pelna); });
}

void RaportBelkiWPlycie(Wyniki& w, const TZbrojenieBelki& r, const std::vector<TOdcinekBelki>& odcinki, int poziom,
                        double x, const KombinacjeRaportu& kombinacje) {
  RaportMiejsca(w, r, poziom, x, true, kombinacje, [&](bool pelna) { NaglowekBelkiWPlycie(w, r, odcinki, pelna); });
}

}  // namespace qd6::wyniki
