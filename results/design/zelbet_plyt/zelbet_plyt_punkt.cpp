#include "results/design/zelbet_plyt/zelbet_plyt_punkt.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/tensory_plaskie.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy.h"
#include "results/design/zelbet_plyt/zelbet_plyt_tablice.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/obwiednia.h"
#include "results/sily_plaskie.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

void NaprezeniaGlowne(double p, double q, double t, double& s1, double& s2, double& theta) {
  WartosciGlowneTensora(p, q, t, s1, s2, theta);
}

MomentyWarstw MomentyWKierunkachZbrojenia(double Mxy, double Mx, double My, double alfa, bool zmodyfikowana,
                                         int wykladnik) {
  const double c = std::cos(alfa), s = std::sin(alfa);
  const double mx = Mx * c * c + My * s * s + 2 * Mxy * s * c;
  const double my = Mx * s * s + My * c * c - 2 * Mxy * s * c;
  double t = s * c * (My - Mx) + Mxy * (c * c - s * s);
  if (zmodyfikowana) {
    double s1 = 0, s2 = 0, theta = 0;
    NaprezeniaGlowne(my, mx, -t, s1, s2, theta);
    const double a = std::fabs(theta * 180 / M_PI);
    const auto stopnie = [](double x) { return x * M_PI / 180; };
    double f = -1;
    if (a <= 15 || (a >= 75 && a <= 105) || a >= 165)
      t = 0;
    else if ((a >= 30 && a <= 60) || (a >= 120 && a <= 150))
      f = -1;
    else if (a < 30)
      f = std::sin(6 * stopnie(a - 15));
    else if (a < 75)
      f = std::sin(6 * stopnie(75 - a));
    else if (a < 120)
      f = std::sin(6 * stopnie(a - 105));
    else
      f = std::sin(6 * stopnie(165 - a));
    if (f >= 0) t *= std::pow(f, wykladnik);
  }
  MomentyWarstw m{};
  const double T = std::fabs(t);
  if (mx >= my) {
    if (my >= -T) {
      m[0] = mx + T;
      m[1] = my + T;
    } else {
      m[0] = mx + t * t / std::fabs(my);
    }
    if (T >= mx) {
      m[2] = mx - T;
      m[3] = my - T;
    } else {
      m[3] = my - t * t / std::fabs(mx);
    }
  } else {
    if (mx >= -T) {
      m[0] = mx + T;
      m[1] = my + T;
    } else {
      m[1] = my + t * t / std::fabs(mx);
    }
    if (T >= my) {
      m[2] = mx - T;
      m[3] = my - T;
    } else {
      m[2] = mx - t * t / std::fabs(my);
    }
  }
  return m;
}

MomentyWarstw TransformujDoKierunku(double theta, double m2, double m1) {
  const double s2 = std::sin(theta) * std::sin(theta), c2 = std::cos(theta) * std::cos(theta);
  MomentyWarstw m{};
  auto rozloz = [&](double p, double q, double& dol, double& gora) {
    for (double x : {p, q}) {
      if (x > 0) dol += x;
      if (x < 0) gora += x;
    }
  };
  rozloz(m1 * s2, m2 * c2, m[0], m[2]);
  rozloz(m1 * c2, m2 * s2, m[1], m[3]);
  return m;
}

MomentyWarstw MomentyProjektowe(std::uint8_t metoda, int wykladnik, bool pojedynczo, double Mx, double My,
                                double Mxy) {
  const bool env = metoda == 1 || (metoda == 2 && (pojedynczo || Mxy != 0));
  if (env) return MomentyWKierunkachZbrojenia(Mxy, Mx, My, 0, metoda == 2, wykladnik > 0 ? wykladnik : 1000);
  double m1 = 0, m2 = 0, theta = 0;
  NaprezeniaGlowne(My, Mx, -Mxy, m1, m2, theta);
  return TransformujDoKierunku(theta, m2, m1);
}

void ObrocMomenty(double u, double& Mx, double& My, double& Mxy) {
  if (u == 0) return;
  const double c = std::cos(u), s = std::sin(u);
  const double mx = Mx * c * c + My * s * s + 2 * Mxy * s * c;
  const double my = Mx * s * s + My * c * c - 2 * Mxy * s * c;
  const double mxy = (Mx - My) * s * c - Mxy * (c * c - s * s);
  Mx = mx, My = my, Mxy = mxy;
}

bool MomentyElementu(Wyniki& w, std::int32_t v, std::int32_t j, double& Mx, double& My, double& Mxy) {
  TWynikPlaskiego r{};
  if (!CzytajWynikPlaskiego(w, v, j, r)) return false;
  Mx = r.Momenty[0], My = r.Momenty[1], Mxy = r.Momenty[2];
  if (!std::isfinite(Mx) || !std::isfinite(My) || !std::isfinite(Mxy)) {
    std::string& b = w.ZelbetPlyt.BledneDaneWynikow;
    if (b.empty()) b = "Moment zginający (element " + std::to_string(j) + ")";
    return false;
  }
  const std::int32_t dno = w.NaglowekZadania.WariantFundamentu;
  if (dno != 0 && v == dno) {
    const auto& f = w.ZelbetPlyt.ElementyDnaFundamentu;
    const bool flaga = f.empty() ? w.TypModelu() == TypModeluZadania::Plyta
                                 : (j >= 1 && j <= static_cast<std::int32_t>(f.size()) && f[j - 1] != 0);
    if (flaga) Mx = My = Mxy = 0;
  }
  return true;
}

double KatPromieniaPowloki(const Wyniki& w, std::int32_t j) {
  const TZbrojenieObszaru& z = w.ZelbetPlyt.AktualneDaneZelb;
  if (j < 1 || j > static_cast<std::int32_t>(w.SrodkiPlaskich.size())) return 0;
  std::array<double, 9> o{};
  if (!OsieElementuWUkladzie(w, j, {}, o)) return 0;
  const Punkt3& c = w.SrodkiPlaskich[static_cast<std::size_t>(j - 1)];
  const double r[3] = {c[0] - z.XsBiegun, c[1] - z.YsBiegun, c[2] - z.ZsBiegun};
  const double rx = r[0] * o[0] + r[1] * o[1] + r[2] * o[2], ry = r[0] * o[3] + r[1] * o[4] + r[2] * o[5];
  return rx == 0 && ry == 0 ? 0 : std::atan2(ry, rx);
}

double MnoznikPNB(Wyniki& w, std::int32_t v, double wartosc) {
  auto m = [](const std::vector<double>& t, std::int32_t v) {
    return v >= 1 && v <= static_cast<std::int32_t>(t.size()) ? t[v - 1] : 1.0;
  };
  const double plus = m(w.MnoznikiDodatnie, v), minus = m(w.MnoznikiUjemne, v);
  if (plus == 0 && minus == 0) return 1.0;
  return wartosc > 0 ? plus : minus;
}

namespace {


// The angle of the bars at element j: for a plate the turned X axis, or
// the radius of polar bars through the element's centre; for a shell with
// polar bars that radius in the element's own axes (its moments are
// there); otherwise none.
double KatPretow(Wyniki& w, std::int32_t j, double znak) {
  const TZbrojenieObszaru& z = w.ZelbetPlyt.AktualneDaneZelb;
  if (w.TypModelu() == TypModeluZadania::Powloka) return z.Biegunowe == 1 ? znak * KatPromieniaPowloki(w, j) : 0;
  if (w.TypModelu() != TypModeluZadania::Plyta) return 0;
  if (z.Biegunowe == 0) return znak * z.KatZbrojenia * M_PI / 180;
  Punkt3 c{0, 0, 0};
  if (j >= 1 && j <= static_cast<std::int32_t>(w.SrodkiPlaskich.size())) c = w.SrodkiPlaskich[j - 1];
  return znak * std::atan2(c[1] - z.YsBiegun, c[0] - z.XsBiegun);
}

// The crack-driven bars of a PN-EN point (a crack limit set on a face
// whose layers need bars).
void DozbrojDoRys(Wyniki& w, std::int32_t j, TZbrojeniePlyty& R) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TZbrojenieObszaru& z = s.AktualneDaneZelb;
  const bool gora = z.RysaGora != 0 && (R.Pola[2] > 0 || R.Pola[3] > 0);
  const bool dol = z.RysaDol != 0 && (R.Pola[0] > 0 || R.Pola[1] > 0);
  if (!gora && !dol) return;
  const bool powloka = w.TypModelu() == TypModeluZadania::Powloka;
  if (powloka) {
    const std::int32_t miejsce = s.BiezaceMiejsca.empty() ? 1 : s.BiezaceMiejsca.front();
    if (!CzytajRysyMiejsca(w, "RYS", miejsce)) return;
  } else if (!CzytajRysyMiejsca(w, "RYP", 1)) {
    return;
  }
  if (s.WariantyDoRys.empty()) UstalWariantyDoRys(w, s.RysaPlyty.Wariant);
  s.GranicaDozbrojeniaGora = z.RysaGora ? z.RysaGora / 10.0 : -1;
  s.GranicaDozbrojeniaDol = z.RysaDol ? z.RysaDol / 10.0 : -1;
  const TElementPlaski& e = w.ElementyPlaskie[j - 1];
  for (std::int32_t v : s.WariantyDoRys) {
    double Mx = 0, My = 0, Mxy = 0;
    if (!MomentyElementu(w, v, j, Mx, My, Mxy)) return;
    const double u = powloka ? 0.0 : KatPretow(w, j, +1);
    double m1 = 0, m2 = 0, theta = 0;
    NaprezeniaGlowne(My, Mx, -Mxy, m1, m2, theta);
    if (powloka) theta = -theta;
    const MomentyWarstw m =
        z.MetodaMomentow != 0
            ? MomentyWKierunkachZbrojenia(Mxy, Mx, My, u, z.MetodaMomentow == 2, z.Wykladnik > 0 ? z.Wykladnik : 1000)
            : TransformujDoKierunku(theta + u, m2, m1);
    RysaWPunkcie(w, j, e.Material, theta + u, e.Grubosc, m, R);
  }
}

}  // namespace

KodBleduPunktu ZbrojPunkt(Wyniki& w, std::int32_t j, const TWpisGrubosci& G, double sigmaSX, double sigmaSY,
                          double sigmaGX, double sigmaGY, TZbrojeniePlyty& R) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TZbrojenieObszaru& z = s.AktualneDaneZelb;
  const bool en = NormaENZelbetu(w);
  const std::int32_t wariant = z.Wariant;
  const std::uint8_t procent = BajtNaglowka(w.NaglowekZadania, 194);
  const double f = procent != 0 ? procent / 100.0 : 1.0;
  const double u = KatPretow(w, j, -1);

  if (j >= 1 && j <= static_cast<std::int32_t>(s.ZbrojenieWPunktach.size())) {
    TZbrojeniePlyty& zap = s.ZbrojenieWPunktach[j - 1];
    for (int k = 0; k < 4; ++k) {
      if (!(zap.Srednice[k] > 0)) zap.Srednice[k] = static_cast<float>(z.Srednica[k]);
      if (!(zap.Otuliny[k] > 0)) zap.Otuliny[k] = static_cast<float>(z.Otulina[k]);
    }
  }
  for (float& a : R.Pola) a = 0;

  // The sets of concurrent moments (Mx, My, Mxy in the bar axes).
  struct Zestaw {
    double Mx, My, Mxy;
  };
  std::vector<Zestaw> zestawy;
  bool pojedynczo = false;
  auto mnozniki = [&](std::int32_t v, double& Mx, double& My, double& Mxy) {
    for (double* m : {&Mx, &My, &Mxy}) *m *= MnoznikPNB(w, v, *m);
  };
  const std::int32_t V = w.LiczbaWariantow();
  if (wariant > 0) {
    double Mx = 0, My = 0, Mxy = 0;
    if (!MomentyElementu(w, wariant, j, Mx, My, Mxy)) return PunktBrakWynikow;
    if (en) {
      Mx *= f, My *= f, Mxy *= f;
    } else {
      mnozniki(wariant, Mx, My, Mxy);
    }
    ObrocMomenty(u, Mx, My, Mxy);
    zestawy.push_back({Mx, My, Mxy});
  } else if (z.RodzajObwiedni == 2 || z.RodzajObwiedni == 4) {
    pojedynczo = true;
    for (std::int32_t v = 1; v <= V; ++v) {
      const std::int32_t kod = v <= static_cast<std::int32_t>(w.AtrybutyWariantow.size()) ? w.AtrybutyWariantow[v - 1] : 0;
      if (kod != s.KodWyboruObwiedni) continue;
      double Mx = 0, My = 0, Mxy = 0;
      if (!MomentyElementu(w, v, j, Mx, My, Mxy)) return PunktBrakWynikow;
      mnozniki(v, Mx, My, Mxy);
      ObrocMomenty(u, Mx, My, Mxy);
      zestawy.push_back({Mx, My, Mxy});
    }
  } else {
    // The envelope: for each of My, Mx, Mxy the concurrent rows at its
    // maximum and at its minimum.
    w.WartosciWariantow.assign(static_cast<std::size_t>(V), Wektor8{});
    for (std::int32_t v = 1; v <= V; ++v) {
      double Mx = 0, My = 0, Mxy = 0;
      if (!MomentyElementu(w, v, j, Mx, My, Mxy)) return PunktBrakWynikow;
      ObrocMomenty(u, Mx, My, Mxy);
      Wektor8& r = w.WartosciWariantow[v - 1];
      r[0] = My, r[1] = Mx, r[2] = Mxy;
    }
    for (int k = 1; k <= 3; ++k) {
      Wektor8 maks{}, min{};
      PoliczObwiednie(w, 3, k, maks, min);
      zestawy.push_back({maks[1], maks[0], maks[2]});
      zestawy.push_back({min[1], min[0], min[2]});
    }
  }

  TDanePrzekroju p;
  p.G = G;
  p.Xi = s.GraniceXi;
  p.SigmaGX = sigmaGX, p.SigmaGY = sigmaGY, p.SigmaSX = sigmaSX, p.SigmaSY = sigmaSY;
  MomentyWarstw najwieksze{};
  std::array<double, 4> d{};
  KodBleduPunktu blad = PunktBezBledu;
  for (const Zestaw& zs : zestawy) {
    const MomentyWarstw m = MomentyProjektowe(z.MetodaMomentow, z.Wykladnik, pojedynczo, zs.Mx, zs.My, zs.Mxy);
    for (int k = 0; k < 4; ++k) R.Momenty[k] = m[k];
    blad = en ? ZbrojPunktEN(w, z, p, R, d) : ZbrojPunktPNB(w, z, p, R, d);
    for (int k = 0; k < 4; ++k)
      if (std::fabs(m[k]) > std::fabs(najwieksze[k])) najwieksze[k] = m[k];
    if (blad != PunktBezBledu) {
      s.ElementyBledne.push_back(j);
      break;
    }
  }
  for (int k = 0; k < 4; ++k) R.Momenty[k] = najwieksze[k];
  if (blad != PunktBezBledu) return blad;

  if (!z.BezMinimum)
    for (int k = 0; k < 4; ++k) {
      if (!(R.Pola[k] > 0)) continue;
      const double fyk = FykStali(w, z.NazwaStali[k].Tekst(), true);
      const double ro = std::max(fyk > 0 ? 0.26 * z.Fctm / fyk : 0.0, 0.0013);
      R.Pola[k] = static_cast<float>(std::max<double>(R.Pola[k], ro * d[k] * 1e6));
    }
  if (en) DozbrojDoRys(w, j, R);
  return PunktBezBledu;
}

}  // namespace qd6::wyniki
