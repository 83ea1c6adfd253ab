// Plain shapes (rectangle, circle, ellipse, elliptical tube, arc) and the
// sections described by their plates (angle, welded I, box, channel, tee, cross).
#include <cmath>
#include <cstdlib>

#include "sections/drewno_zlozone.h"
#include "sections/sekvio.h"
#include "sections/wspolne.h"

namespace qd6::sekvio {

using namespace wspolne;

namespace {
double Wymiar(const TWyborPrzekroju& w, int k) {
  double v = LiczbaZTekstu(w, k);
  return (w.Rodzaj == StronaPrzekroju::Drewniane || w.Rodzaj == StronaPrzekroju::Zelbetowe) ? v * 10 : v;
}
}  // namespace

void ZarysProstokata(TStanSekvio& st, TWyborPrzekroju w, Parametry& P, double& Hout, double& Bout) {
  double H = Wymiar(w, 1), B = Wymiar(w, 2);
  Hout = H;
  Bout = B;
  UstawOpis(P, std::string(st.RodzajPrzekroju == StronaPrzekroju::Zelbetowe ? "Żelb." : "") + TekstBezJednostki(w, 2) + "x" +
                   TekstBezJednostki(w, 1));
  Rekord& e0 = Element(st, 0);
  UstawZarys(e0, 1, B / 2, H / 2);
  UstawZarys(e0, 2, -B / 2, H / 2);
  UstawZarys(e0, 3, -B / 2, -H / 2);
  UstawZarys(e0, 4, B / 2, -H / 2);
  UstawZarys(e0, 5, 0, 0);
  e0.LiczbaPunktow = 5;
  double mn = std::min(B, H), mx = std::max(B, H);
  P.WymiaryProfilu[0] = H;
  P.WymiaryProfilu[3] = B;
  const TDeska d = DeskaProstokatna(H, B);
  P.A = d.A;
  P.Avx = P.Avy = 0.9 * P.A;
  P.Jx = d.Jx;
  P.Jy = d.Jy;
  P.Jt = d.Jt;
  P.Wt = mx * mn * mn / 3000;
  double wt = 0;
  P.JtPN = SkrecanieProstokata(wt, H, B) / 10000;
  P.WtPN = wt;
  P.Ivx = std::pow(0.9 * H, 3) * B / 120000;
  P.Ivy = std::pow(0.9 * B, 3) * H / 120000;
  P.ObwodZewn = 2 * (H + B);
  e0.GruboscMaks = e0.GruboscMin = mn / 10;
  const StronaPrzekroju k = st.RodzajPrzekroju;
  if (k == StronaPrzekroju::Proste || (k == StronaPrzekroju::Drewniane && w.Rodzina == 0) || (k == StronaPrzekroju::Zelbetowe && (w.Rodzina == 0 || w.Rodzina == 1)))
    WskaznikiPrzekroju(st, 0, 0, P);
  e0.Parametry = P;
  UstawLinie(st, {{0, 1, 0, 4, 0, 15, H}, {1, 3, 0, 4, 0, 15, B}});
  st.FlagiWynikow[7] = true;
  st.ZmianaNiezapisana = true;
}

void ZarysKola(TStanSekvio& st, TWyborPrzekroju w, Parametry& P) {
  double D = Wymiar(w, 1);
  UstawOpis(P, std::string(st.RodzajPrzekroju == StronaPrzekroju::Zelbetowe ? "Żelb." : "") + "Fi " + TekstBezJednostki(w, 1));
  bool scisle = st.Okno.CheckBoxScisle;
  int sloty = scisle ? 36 : std::clamp(std::atoi(st.Okno.EditGg.c_str()), 3, 36) + 1;
  Rekord& e0 = Element(st, 0);
  for (int i = 0; i < sloty; ++i) {
    double f = 2 * M_PI * i / (sloty - 1);
    UstawZarys(e0, i + 1, std::cos(f) * D / 2, std::sin(f) * D / 2);
  }
  UstawZarys(e0, sloty, 0, 0);
  e0.LiczbaPunktow = sloty;
  P.WymiaryProfilu[0] = D;
  if (scisle) {
    P.A = M_PI * D * D / 400;
    P.Avx = P.Avy = P.A;
    P.Jx = P.Jy = M_PI * std::pow(D, 4) / 640000;
    P.Jt = 2 * P.Jx;
    P.Wcx = P.Wtx = P.Wcy = P.Wty = D > 0 ? P.Jx / (D / 20) : 0;
    P.Wplx = P.Wply = D * D * D / 6000;
    P.Wt = D > 0 ? P.Jt / (D / 20) : 0;
    P.ObwodZewn = M_PI * D;
    UstawLinie(st, {{1, 1, 0, 19, 0, 200, D}});
    st.FlagiWynikow[7] = true;
  } else {
    PoliczCharakterystyki(st, P);
    P.Avx = P.Avy = P.A;
    P.Jt = P.Jx + P.Jy;
    P.Wt = P.Jt / D * 20;
    P.ObwodZewn = ObwodZarysu(st, true);
    WskaznikiPrzekroju(st, 0, 0, P);
    st.LinieWymiarowe.clear();
  }
  e0.GruboscMaks = e0.GruboscMin = 0;
  e0.Parametry = P;
  st.ZmianaNiezapisana = true;
}

namespace {
// The polar angles (degrees) of the nine graded slots after (a, 0).
void KatyElipsy(double a, double b, double fi[10]) {
  float g = static_cast<float>(10 * std::min(a, b) / std::max(a, b));
  float h = (10 - g) / 4;
  fi[0] = 0;
  for (int i = 1; i <= 8; ++i)
    fi[i] = a >= b ? i * g + i * (i - 1) * h / 2 : i * (20 - g) - i * (i - 1) * h / 2;
  fi[9] = 90;
}

// The 36 slots of an ellipse from the given polar angles into the outline or the hole.
void Elipsa(Rekord& e, double a, double b, const double fi[10], bool otwor) {
  TPunktP q[37];
  for (int i = 0; i < 10; ++i) {
    double f = fi[i] * M_PI / 180;
    double x, y;
    if (i == 0) {
      x = a;
      y = 0;
    } else if (i == 9) {
      x = 0;
      y = b;
    } else {
      x = a * b * std::cos(f) / std::sqrt(std::pow(b * std::cos(f), 2) + std::pow(a * std::sin(f), 2));
      y = x * std::tan(f);
    }
    q[i + 1] = {x, y};
  }
  for (int i = 11; i <= 19; ++i) q[i] = {-q[20 - i].x, q[20 - i].y};
  for (int i = 20; i <= 36; ++i) q[i] = {q[38 - i].x, -q[38 - i].y};
  for (int i = 1; i <= 36; ++i) {
    if (otwor)
      UstawOtwor(e, i, q[i].x, q[i].y);
    else
      UstawZarys(e, i, q[i].x, q[i].y);
  }
}
}  // namespace

void ZarysElipsy(TStanSekvio& st, TWyborPrzekroju w, Parametry& P) {
  double a = LiczbaZTekstu(w, 1) / 2, b = LiczbaZTekstu(w, 2) / 2;
  UstawOpis(P, "E " + TekstBezJednostki(w, 1) + "/" + TekstBezJednostki(w, 2));
  double fi[10];
  KatyElipsy(a, b, fi);
  Rekord& e0 = Element(st, 0);
  Elipsa(e0, a, b, fi, false);
  UstawZarys(e0, 37, 0, 0);
  e0.LiczbaPunktow = 37;
  P.A = M_PI * a * b / 100;
  P.Jx = M_PI * a * b * b * b / 40000;
  P.Jy = M_PI * b * a * a * a / 40000;
  P.Jt = M_PI * a * a * a * b * b * b / (a * a + b * b) / 10000;
  if (st.RodzajPrzekroju == StronaPrzekroju::Proste) WskaznikiPrzekroju(st, 0, 0, P);
  P.Wcx = P.Wtx = P.Jx / (b / 10);
  P.Wcy = P.Wty = P.Jy / (a / 10);
  P.Wt = a <= b ? M_PI * a * a * b / 2000 : M_PI * a * b * b / 2000;
  P.ObwodZewn = ObwodZarysu(st, true);
  e0.GruboscMaks = e0.GruboscMin = 0;
  e0.Parametry = P;
  UstawLinie(st, {{1, 1, 0, 19, 0, 200, 2 * a}, {0, 10, 0, 28, 0, 200, 2 * b}});
  st.FlagiWynikow[7] = true;
  st.ZmianaNiezapisana = true;
}

void ZarysRuryEliptycznej(TStanSekvio& st, TWyborPrzekroju w, Parametry& P) {
  double a = LiczbaZTekstu(w, 1) / 2, b = LiczbaZTekstu(w, 2) / 2, t = LiczbaZTekstu(w, 5);
  UstawOpis(P, "E " + TekstBezJednostki(w, 1) + "/" + TekstBezJednostki(w, 2) + "/" + TekstBezJednostki(w, 5));
  double fi[10];
  KatyElipsy(a, b, fi);
  Rekord& e0 = Element(st, 0);
  Elipsa(e0, a, b, fi, false);
  UstawZarys(e0, 37, a - t / 2, 0);
  e0.LiczbaPunktow = 37;
  Elipsa(e0, a - t, b - t, fi, true);
  e0.LiczbaPunktowOtworu = 36;
  double ai = a - t, bi = b - t;
  P.A = M_PI * (a * b - ai * bi) / 100;
  P.Jx = M_PI * (a * b * b * b - ai * bi * bi * bi) / 40000;
  P.Jy = M_PI * (b * a * a * a - bi * ai * ai * ai) / 40000;
  if (st.RodzajPrzekroju == StronaPrzekroju::Proste) WskaznikiPrzekroju(st, 0, 0, P);
  P.Wcx = P.Wtx = P.Jx / (b / 10);
  P.Wcy = P.Wty = P.Jy / (a / 10);
  P.xS = P.yS = P.Alfa = 0;
  P.ObwodZewn = ObwodZarysu(st, true);
  P.ObwodWewn = ObwodZarysu(st, false);
  double Am = M_PI * (a - t / 2) * (b - t / 2);
  P.Jt = 8 * Am * Am * t / (P.ObwodZewn + P.ObwodWewn) / 10000;
  P.Wt = 2 * Am * t / 1000;
  e0.GruboscMaks = e0.GruboscMin = 0;
  e0.Parametry = P;
  UstawLinie(st, {{1, 1, 0, 19, 0, 200, 2 * a}, {0, 10, 0, 28, 0, 200, 2 * b}});
  st.ZmianaNiezapisana = true;
}

void ZarysLuku(TStanSekvio& st, TWyborPrzekroju w, Parametry& P) {
  double R = LiczbaZTekstu(w, 1), t = LiczbaZTekstu(w, 2), alfaSt = LiczbaZTekstu(w, 3);
  UstawOpis(P, "Łuk" + FormatG4(R) + "/" + FormatG4(t) + "/" + FormatG4(alfaSt) + "°");
  double al = alfaSt * M_PI / 180;
  Rekord& e0 = Element(st, 0);
  for (int j = 1; j <= 18; ++j) {
    double f = (j - 1) * al / 17;
    UstawZarys(e0, j, (R + t) * std::cos(f), (R + t) * std::sin(f));
  }
  for (int j = 1; j <= 18; ++j) {
    double f = al - (j - 1) * al / 17;
    UstawZarys(e0, 18 + j, R * std::cos(f), R * std::sin(f));
  }
  UstawZarys(e0, 37, R + t / 2, t / 2);
  e0.LiczbaPunktow = 37;
  PoliczCharakterystyki(st, P);
  if (st.RodzajPrzekroju == StronaPrzekroju::Proste) WskaznikiPrzekroju(st, 0, 0, P);
  P.Jt = t * t * t * (R + t / 2) * al / 30000;
  P.Wt = P.Jt / (t / 10);
  double be = al / 2, D = std::sin(be) - be * std::cos(be), m = be - std::sin(be) * std::cos(be);
  P.Jw = (2.0 / 3.0) * std::pow(R, 5) * t * (al * al * al / 4 - 6 * D * D / m) / 1e6;
  double e = 2 * R * D / m;
  P.xT = e * std::cos(be);
  P.yT = e * std::sin(be);
  P.ObwodZewn = ObwodZarysu(st, true);
  e0.GruboscMaks = e0.GruboscMin = t / 10;
  e0.TekstyWymiarow[1].Ustaw(FormatujWartoscZJednostka(st, -1, "", t));
  e0.TekstyWymiarow[2].Ustaw(FormatujWartoscZJednostka(st, -1, "", alfaSt));
  e0.TekstyWymiarow[3].Ustaw(FormatujWartoscZJednostka(st, -1, "", R));
  e0.Parametry = P;
  UstawLinie(st, {{1, 1, 0, 36, 0, 15, t}});
  st.FlagiWynikow[7] = true;
  st.ZmianaNiezapisana = true;
}

namespace {
// Last steps of a plate section: thicknesses and the copy into element 0.
void ZakonczBlachy(TStanSekvio& st, Parametry& P, double tmax, double tmin) {
  Rekord& e0 = Element(st, 0);
  e0.GruboscMaks = tmax / 10;
  e0.GruboscMin = tmin / 10;
  e0.Parametry = P;
  st.ZmianaNiezapisana = true;
}
}  // namespace

void ZarysKatownika(TStanSekvio& st, TWyborPrzekroju w, Parametry& P) {
  double H = LiczbaZTekstu(w, 1), tv = LiczbaZTekstu(w, 2), B = LiczbaZTekstu(w, 3), th = LiczbaZTekstu(w, 5);
  std::string o = Sklej("L", TekstBezJednostki(w, 1), "x", TekstBezJednostki(w, 3), "x", TekstBezJednostki(w, 2));
  if (th != tv) o = Sklej(o, "x", TekstBezJednostki(w, 5));
  UstawOpis(P, o);
  P.WymiaryProfilu[0] = H;
  P.WymiaryProfilu[1] = B;
  P.WymiaryProfilu[2] = tv;
  P.WymiaryProfilu[3] = th;
  Rekord& e0 = Element(st, 0);
  UstawZarys(e0, 1, 0, 0);
  UstawZarys(e0, 2, B, 0);
  UstawZarys(e0, 3, B, th);
  UstawZarys(e0, 4, tv, th);
  UstawZarys(e0, 5, tv, H);
  UstawZarys(e0, 6, 0, H);
  UstawZarys(e0, 7, 0, 0);
  e0.LiczbaPunktow = 7;
  PoliczCharakterystyki(st, P);
  WskaznikiPrzekroju(st, 0, 0, P);
  P.Avx = H * tv / 100;
  P.Avy = B * th / 100;
  P.Jt = (tv * tv * tv * H + th * th * th * B) / 30000;
  P.Wt = P.Jt / (std::min(tv, th) / 10);
  P.xT = tv / 2;
  P.yT = th / 2;
  P.ObwodZewn = ObwodZarysu(st, true);
  st.FlagiWynikow[7] = true;
  ZakonczBlachy(st, P, std::max(tv, th), std::min(tv, th));
  UstawLinie(st, {{0, 1, 0, 6, 0, -15, H}, {1, 1, 0, 2, 0, 15, B}, {1, 5, 0, 6, 0, -15, tv}, {0, 2, 0, 3, 0, 15, th}});
}

namespace {
// Plate dimensions of the welded I and the box; a missing value takes the symmetric one.
struct TBlachy {
  double H, tw, Bt, Bb, tft, tfb, ut = 0, ub = 0, at = 0, ab = 0;
};
TBlachy CzytajBlachy(const TWyborPrzekroju& w, bool skrzynka) {
  TBlachy b{};
  b.H = LiczbaZTekstu(w, 1);
  b.tw = LiczbaZTekstu(w, 2);
  b.Bt = LiczbaZTekstu(w, 3);
  b.tft = LiczbaZTekstu(w, 5);
  if (w.Wariant == 0) {
    b.Bb = b.Bt;
    b.tfb = b.tft;
    if (skrzynka) b.at = b.ab = LiczbaZTekstu(w, 7);
  } else {
    b.Bb = LiczbaZTekstu(w, 4);
    b.tfb = LiczbaZTekstu(w, 6);
    if (skrzynka) {
      b.at = LiczbaZTekstu(w, 7);
      b.ab = LiczbaZTekstu(w, 8);
    } else if (w.Wariant == 2) {
      b.ut = LiczbaZTekstu(w, 7);
      b.ub = LiczbaZTekstu(w, 8);
    }
  }
  return b;
}
}  // namespace

void ZarysDwuteownikaSpawanego(TStanSekvio& st, TWyborPrzekroju w, Parametry& P) {
  TBlachy p = CzytajBlachy(w, false);
  double H = p.H, tw = p.tw, Bt = p.Bt, Bb = p.Bb, tft = p.tft, tfb = p.tfb;
  Rekord& e0 = Element(st, 0);
  UstawZarys(e0, 1, Bb / 2, -H / 2);
  UstawZarys(e0, 2, Bb / 2, -H / 2 + tfb);
  UstawZarys(e0, 3, tw / 2, -H / 2 + tfb + p.ub);
  UstawZarys(e0, 4, tw / 2, H / 2 - tft - p.ut);
  UstawZarys(e0, 5, Bt / 2, H / 2 - tft);
  UstawZarys(e0, 6, Bt / 2, H / 2);
  OdbijPunkty(e0, 7, 12, 13, Odbicie::OsY);
  UstawZarys(e0, 13, 0, -H / 2 + tfb / 2);
  e0.LiczbaPunktow = 13;
  if (P.Opis.dlugosc == 0)
    UstawOpis(P, w.Wariant == 0 ? "Bisymetryczny" : w.Wariant == 1 ? "Monosymetryczny" : "Żelbetowy");
  PoliczCharakterystyki(st, P);
  if (st.RodzajPrzekroju == StronaPrzekroju::Proste) WskaznikiPrzekroju(st, 0, 0, P);
  double hs = H - tft / 2 - tfb / 2, hw = H - tft - tfb;
  P.Avx = (Bt * tft + Bb * tfb) / 100;
  P.Avy = hw * tw / 100;
  P.Jt = (Bt * std::pow(tft, 3) + Bb * std::pow(tfb, 3) + hs * std::pow(tw, 3)) / 30000;
  P.JtPN = (SkrecanieProstokata(Bt, tft) + SkrecanieProstokata(Bb, tfb) + SkrecanieProstokata(hs, tw)) / 10000;
  double e = P.yS - (tfb - tft) / 2;
  P.Ivx = (tw * hw * hw * hw / 12 + hw * tw * e * e) / 10000;
  P.Ivy = (tft * Bt * Bt * Bt + tfb * Bb * Bb * Bb) / 120000;
  P.ObwodZewn = ObwodZarysu(st, true);
  st.FlagiWynikow[7] = true;
  double tmax = std::max({tw, tft, tfb}), tmin = std::min({tw, tft, tfb});
  P.Wt = P.Jt / (tmax / 10);
  P.WtPN = P.JtPN / (tmax / 10);
  if (w.Wariant == 0) {
    P.w1 = (H - tft) * Bt / 400;
    P.w2 = -P.w1;
    P.Jw = (H - tft) * (H - tft) * P.Jy / 400;
  } else {
    double d = H / 2 - tft / 2 - P.yS;
    double Itop = tft * Bt * Bt * Bt / 12, Ibot = tfb * Bb * Bb * Bb / 12;
    P.yT = (d * Itop - (hs - d) * Ibot) / (P.Jy * 10000);
    // Distance from the shear centre to the top flange's mid-plane.
    double dt = d - P.yT;
    P.w1 = Bt * dt / 200;
    P.w2 = (hs - dt) * Bb / 200;
    double I1 = tft * Bt * Bt * Bt / 120000, I2 = tfb * Bb * Bb * Bb / 120000;
    P.Jw = I1 + I2 > 0 ? I1 * I2 * hs * hs / (I1 + I2) / 100 : 0;
  }
  ZakonczBlachy(st, P, tmax, tmin);
  UstawLinie(st, {{0, 1, 0, 6, 0, 15, H},
              {1, 1, 0, 12, 0, 15, Bb},
              {1, 6, 0, 7, 0, -15, Bt},
              {0, 12, 0, 11, 0, -15, tfb},
              {0, 7, 0, 8, 0, -15, tft},
              {1, 3, 0, 10, 0, -20, tw}});
}

void ZarysSkrzynki(TStanSekvio& st, TWyborPrzekroju w, Parametry& P) {
  TBlachy p = CzytajBlachy(w, true);
  double H = p.H, tw = p.tw, Bt = p.Bt, Bb = p.Bb, tft = p.tft, tfb = p.tfb, at = p.at, ab = p.ab;
  if (Bt - 2 * tw < at || (w.Wariant != 0 && Bb - 2 * tw < ab)) {
    BladOK(st, "Za duży rozstaw");
    return;
  }
  Rekord& e0 = Element(st, 0);
  UstawZarys(e0, 1, Bb / 2, -H / 2);
  UstawZarys(e0, 2, Bb / 2, -H / 2 + tfb);
  UstawZarys(e0, 3, ab / 2 + tw, -H / 2 + tfb);
  UstawZarys(e0, 4, at / 2 + tw, H / 2 - tft);
  UstawZarys(e0, 5, Bt / 2, H / 2 - tft);
  UstawZarys(e0, 6, Bt / 2, H / 2);
  OdbijPunkty(e0, 7, 12, 13, Odbicie::OsY);
  UstawZarys(e0, 13, 0, -H / 2 + tfb / 2);
  e0.LiczbaPunktow = 13;
  UstawOtwor(e0, 1, at / 2, H / 2 - tft);
  UstawOtwor(e0, 2, ab / 2, -H / 2 + tfb);
  UstawOtwor(e0, 3, -ab / 2, -H / 2 + tfb);
  UstawOtwor(e0, 4, -at / 2, H / 2 - tft);
  e0.LiczbaPunktowOtworu = 4;
  if (P.Opis.dlugosc == 0) UstawOpis(P, w.Wariant == 0 ? "Bisymetryczna" : "Monosymetryczna");
  PoliczCharakterystyki(st, P);
  if (st.RodzajPrzekroju == StronaPrzekroju::Proste) WskaznikiPrzekroju(st, 0, 0, P);
  double hs = H - tft / 2 - tfb / 2, hw = H - tft - tfb;
  P.Avx = (Bb * tfb + Bt * tft) / 100;
  P.Avy = 2 * hw * tw / 100;
  double Am = hs * (2 * tw + at + ab) / 2;
  P.Jt = 4 * Am * Am /
         ((ab + tw) / tfb + (at + tw) / tft + 2 * std::sqrt(hs * hs + (at - ab) * (at - ab) / 4) / tw) / 10000;
  double tmax = std::max({tw, tft, tfb}), tmin = std::min({tw, tft, tfb});
  P.Wt = 2 * Am * tmin / 1000;
  P.Ivx = (2 * tw * hw * hw * hw / 12 + 2 * tw * hw * P.yS * P.yS) / 10000;
  P.Ivy = (tft * Bt * Bt * Bt + tfb * Bb * Bb * Bb) / 120000;
  P.ObwodZewn = ObwodZarysu(st, true);
  P.ObwodWewn = ObwodZarysu(st, false);
  ZakonczBlachy(st, P, tmax, tmin);
  UstawLinie(st, {{0, 1, 0, 6, 0, 15, H},
              {1, 1, 0, 12, 0, 15, Bb},
              {1, 6, 0, 7, 0, -15, Bt},
              {0, 12, 0, 11, 0, -15, tfb},
              {0, 7, 0, 8, 0, -15, tft},
              {1, 3, 0, 10, 0, -40, tw},
              {1, 14, 0, 17, 0, 20, at},
              {1, 15, 0, 16, 0, -20, ab}});
}

void ZarysCeownika(TStanSekvio& st, TWyborPrzekroju w, Parametry& P) {
  double H = LiczbaZTekstu(w, 1), tw = LiczbaZTekstu(w, 2), B = LiczbaZTekstu(w, 3), c = LiczbaZTekstu(w, 4),
         tf = LiczbaZTekstu(w, 5);
  if (B - tw < c) {
    BladOK(st, "Za duże wcięcie");
    return;
  }
  Rekord& e0 = Element(st, 0);
  double X[6] = {B - c - tw, 0, 0, B, B, B - c};
  double Y[6] = {-H / 2 + tf, -H / 2 + tf, -H / 2, -H / 2, -H / 2 + tf, -H / 2 + tf};
  for (int i = 1; i <= 6; ++i) UstawZarys(e0, i, X[i - 1], Y[i - 1]);
  OdbijPunkty(e0, 7, 12, 13, Odbicie::OsX);
  UstawZarys(e0, 13, B / 2, -H / 2 + tf / 2);
  e0.LiczbaPunktow = 13;
  PoliczCharakterystyki(st, P);
  if (st.RodzajPrzekroju == StronaPrzekroju::Proste) WskaznikiPrzekroju(st, 0, 0, P);
  P.Avx = 2 * B * tf / 100;
  P.Avy = (H - 2 * tf) * tw / 100;
  P.Jt = (2 * B * tf * tf * tf + (H - 2 * tf) * tw * tw * tw) / 30000;
  P.JtPN = (2 * SkrecanieProstokata(B, tf) + SkrecanieProstokata(H - tw, tw)) / 10000;
  P.Ivx = std::pow(H - 2 * tf, 3) * tw / 120000;
  P.Ivy = 2 * tf * B * B * B / 120000;
  P.ObwodZewn = ObwodZarysu(st, true);
  st.FlagiWynikow[7] = true;
  if (c < 0.1) {
    double If = ((B - tw) * tf * tf * tf / 12 + (H / 2 - tf / 2) * (H / 2 - tf / 2) * (B - tw) * tf) / 10000;
    double Iw = tw * H * H * H / 12 / 10000, bp = B / 10 - tw / 20;
    P.Jw = (If * If + 2 * If * Iw) * bp * bp / (3 * P.Jx);
    P.xT = tw / 2 - B * (B * tf * (H / 2 - tf / 2) * (H / 2 - tf / 2) + B * tf * tf * tf / 12) / (P.Jx * 10000);
    P.w1 = (H - tf) * (-P.xT) / 200;
    P.w2 = (B + P.xT) * (H - tf) / 200;
  } else {
    st.FlagiWynikow[3] = true;
  }
  double tmax = std::max(tf, tw), tmin = std::min(tf, tw);
  P.Wt = P.Jt / (tmax / 10);
  P.WtPN = P.JtPN / (tmax / 10);
  ZakonczBlachy(st, P, tmax, tmin);
  UstawLinie(st, {{0, 4, 0, 9, 0, 15, H}, {1, 3, 0, 4, 0, 15, B}, {0, 2, 0, 3, 0, -15, tf}, {1, 1, 0, 6, 0, -20, tw},
              {1, 6, 0, 5, 0, -20, c}});
}

void ZarysTeownika(TStanSekvio& st, TWyborPrzekroju w, Parametry& P) {
  double H = LiczbaZTekstu(w, 1), tw = LiczbaZTekstu(w, 2), B = LiczbaZTekstu(w, 3), tf = LiczbaZTekstu(w, 5);
  Rekord& e0 = Element(st, 0);
  UstawZarys(e0, 1, B / 2, -H / 2);
  UstawZarys(e0, 2, B / 2, -H / 2 + tf);
  UstawZarys(e0, 3, tw / 2, -H / 2 + tf);
  UstawZarys(e0, 4, tw / 2, H / 2);
  OdbijPunkty(e0, 5, 8, 9, Odbicie::OsY);
  UstawZarys(e0, 9, 0, tf / 2);
  e0.LiczbaPunktow = 9;
  PoliczCharakterystyki(st, P);
  if (st.RodzajPrzekroju == StronaPrzekroju::Proste) WskaznikiPrzekroju(st, 0, 0, P);
  P.Avx = B * tf / 100;
  P.Avy = H * tw / 100;
  P.Jt = (B * tf * tf * tf + (H - tf) * tw * tw * tw) / 30000;
  P.JtPN = (SkrecanieProstokata(B, tf) + SkrecanieProstokata(H - tf, tw)) / 10000;
  double tmax = std::max(tf, tw), tmin = std::min(tf, tw);
  P.Wt = P.Jt / (tmax / 10);
  P.WtPN = P.JtPN / (tmax / 10);
  P.Ivx = (tw * H * (H / 2 + P.yS) * (H / 2 + P.yS) + tw * H * H * H / 12) / 10000;
  P.Ivy = tf * B * B * B / 120000;
  P.yT = -H / 2 + tf / 2;
  P.ObwodZewn = ObwodZarysu(st, true);
  st.FlagiWynikow[7] = true;
  ZakonczBlachy(st, P, tmax, tmin);
  UstawLinie(st, {{0, 1, 0, 4, 0, 15, H}, {1, 1, 0, 8, 0, 15, B}, {0, 7, 0, 8, 0, -15, tf}, {1, 4, 0, 5, 0, -15, tw}});
}

void ZarysKrzyza(TStanSekvio& st, TWyborPrzekroju w, Parametry& P) {
  double H = LiczbaZTekstu(w, 1), tv = LiczbaZTekstu(w, 2), B = LiczbaZTekstu(w, 3), th = LiczbaZTekstu(w, 5);
  Rekord& e0 = Element(st, 0);
  double tmax, tmin;
  if (w.Wariant == 0) {
    UstawOpis(P, "Krzyż prosty");
    double X[6] = {tv / 2, tv / 2, B / 2, B / 2, tv / 2, tv / 2};
    double Y[6] = {-H / 2, -th / 2, -th / 2, th / 2, th / 2, H / 2};
    for (int i = 1; i <= 6; ++i) UstawZarys(e0, i, X[i - 1], Y[i - 1]);
    OdbijPunkty(e0, 7, 12, 13, Odbicie::OsY);
    UstawZarys(e0, 13, 0, 0);
    e0.LiczbaPunktow = 13;
    P.Jt = (H * tv * tv * tv + B * th * th * th) / 30000;
    P.JtPN = (SkrecanieProstokata(B, th) + SkrecanieProstokata(H, tv)) / 10000;
    tmax = std::max(tv, th);
    tmin = std::min(tv, th);
    UstawLinie(
        st, {{0, 1, 0, 6, 0, -200, H}, {1, 3, 0, 10, 0, 200, B}, {0, 3, 0, 4, 0, -15, th}, {1, 1, 0, 12, 0, -15, tv}});
  } else {
    UstawOpis(P, "Krzyż złożony");
    double bf = LiczbaZTekstu(w, 4), tf = LiczbaZTekstu(w, 6), hf = LiczbaZTekstu(w, 7), tf2 = LiczbaZTekstu(w, 8);
    double X[7] = {bf / 2, bf / 2, tv / 2, tv / 2, B / 2 - tf2, B / 2 - tf2, B / 2};
    double Y[7] = {-H / 2, -H / 2 + tf, -H / 2 + tf, -th / 2, -th / 2, -hf / 2, -hf / 2};
    for (int i = 1; i <= 7; ++i) UstawZarys(e0, i, X[i - 1], Y[i - 1]);
    OdbijPunkty(e0, 8, 14, 15, Odbicie::OsX);
    OdbijPunkty(e0, 15, 28, 29, Odbicie::OsY);
    UstawZarys(e0, 29, 0, 0);
    e0.LiczbaPunktow = 29;
    P.Jt = (4 * bf * tf * tf * tf + H * tv * tv * tv + B * th * th * th) / 30000;
    P.JtPN = (SkrecanieProstokata(H, tv) + SkrecanieProstokata(B, th) + 4 * SkrecanieProstokata(bf, tf)) / 10000;
    tmax = std::max({tv, th, tf});
    tmin = std::min({tv, th, tf});
    st.LinieWymiarowe.clear();
  }
  PoliczCharakterystyki(st, P);
  if (st.RodzajPrzekroju == StronaPrzekroju::Proste) WskaznikiPrzekroju(st, 0, 0, P);
  P.Avx = B * th / 100;
  P.Avy = H * tv / 100;
  P.Ivx = tv * H * H * H / 120000;
  P.Ivy = th * B * B * B / 120000;
  P.ObwodZewn = ObwodZarysu(st, true);
  st.FlagiWynikow[7] = true;
  P.Wt = P.Jt / (tmax / 10);
  P.WtPN = P.JtPN / (tmax / 10);
  ZakonczBlachy(st, P, tmax, tmin);
}

}  // namespace qd6::sekvio
