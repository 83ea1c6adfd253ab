// Round, square and rectangular tubes.
#include <cmath>
#include <cstdlib>

#include "common/liczby.h"
#include "sections/sekvio.h"
#include "sections/wspolne.h"

namespace qd6::sekvio {

using namespace wspolne;

namespace {
// Corners of the polygon when the exact formulas are off; the store holds
// 36 corners and the spare slot, so the count is kept within 3..36.
int LiczbaNaroznikow(const TStanSekvio& st) {
  const std::string& t = st.Okno.EditGg;
  int n = std::atoi(t.c_str());
  return std::clamp(n, 3, 36);
}
}  // namespace

void ZarysRuryOkraglej(TStanSekvio& st, TWyborPrzekroju w, Parametry& P, double& Dout) {
  std::string t1 = TekstBezJednostki(w, 1), t2 = TekstBezJednostki(w, 2);
  UstawOpis(P, "R " + t1 + "/" + t2);
  double D = TekstNaLiczbeObliczen(UstawSeparatorDziesietny(t1, true)),
         t = TekstNaLiczbeObliczen(UstawSeparatorDziesietny(t2, true));
  Dout = D;
  if (t > D / 2) {
    BladOK(st, "Za duża grubość");
    return;
  }
  bool scisle = st.Okno.CheckBoxScisle;
  int sloty = scisle ? 36 : LiczbaNaroznikow(st) + 1;
  int n = sloty - 1;
  Rekord& e0 = Element(st, 0);
  for (int i = 1; i <= n; ++i) {
    double f = 2.0 * (i - 1) * M_PI / n;
    UstawZarys(e0, i, D / 2 * std::cos(f), D / 2 * std::sin(f));
  }
  UstawZarys(e0, n + 1, D / 2 - t / 2, 0);
  for (int k = 1; k <= n; ++k) {
    double f = -2.0 * (k - 1) * M_PI / n;
    UstawOtwor(e0, k, (D / 2 - t) * std::cos(f), (D / 2 - t) * std::sin(f));
  }
  e0.LiczbaPunktow = n + 1;
  e0.LiczbaPunktowOtworu = n;
  P.WymiaryProfilu[0] = D;
  P.WymiaryProfilu[2] = t;
  double d = D - 2 * t;
  if (scisle) {
    P.A = (D * D - d * d) * M_PI / 400;
    P.Avx = P.Avy = 2 * t * (D - t) / 100;
    P.Jx = P.Jy = (std::pow(D, 4) - std::pow(d, 4)) * M_PI / 640000;
    P.Wcx = P.Wtx = P.Wcy = P.Wty = D > 0 ? P.Jx / (D / 20) : 0;
    P.Wplx = P.Wply = (D * D * D - d * d * d) / 6000;
    P.Ivx = P.Ivy = 2 * t * std::pow(D - t, 3) / 120000;
    P.Jt = 2 * P.Jx;
    P.Wt = D > 0 ? 2 * P.Jx / (D / 20) : 0;
    P.ObwodZewn = M_PI * D;
    P.ObwodWewn = M_PI * d;
    UstawLinie(st, {{1, 1, 0, 19, 0, 150, D}, {1, 1, 0, 38, 0, 120, t}});
  } else {
    PoliczCharakterystyki(st, P);
    P.Avx = P.Avy = 2 * t * (D - t) / 100;
    P.Jt = P.Jx + P.Jy;
    P.Wt = P.Jt / D * 20;
    P.ObwodZewn = ObwodZarysu(st, true);
    P.ObwodWewn = ObwodZarysu(st, false);
    WskaznikiPrzekroju(st, 0, 0, P);
    st.LinieWymiarowe.clear();
  }
  e0.GruboscMaks = e0.GruboscMin = 0;
  e0.Parametry = P;
  st.ZmianaNiezapisana = true;
}

void ZarysRuryProstokatnej(TStanSekvio& st, TWyborPrzekroju w, Parametry& P, double& bOut, double& hOut) {
  double b = 0, h = 0, t = 0, r = 0;
  bool kwadrat = false;
  if (w.Rodzaj == StronaPrzekroju::Giete && w.OpcjaC != 0) {
    kwadrat = w.Wariant == 11;
    b = LiczbaZTekstu(w, 1);
    t = LiczbaZTekstu(w, 2);
    if (kwadrat) {
      h = b;
      UstawOpis(P, "Rg" + TekstBezJednostki(w, 1) + "x" + TekstBezJednostki(w, 2));
    } else {
      h = LiczbaZTekstu(w, 3);
      UstawOpis(P, "Rg" + TekstBezJednostki(w, 3) + "x" + TekstBezJednostki(w, 1) + "x" + TekstBezJednostki(w, 2));
    }
    r = LiczbaZTekstu(w, 5) * t;
  } else if (w.Rodzaj == StronaPrzekroju::Giete || w.Rodzaj == StronaPrzekroju::Zestawy) {
    std::string nazwa = TekstBezJednostki(w, 1) + "x" + TekstBezJednostki(w, 2);
    bool kw = w.Wariant == 11 || (w.Rodzaj == StronaPrzekroju::Zestawy && w.Rodzina == 5);
    if (!Szukaj(st, kw ? "RKg" : "RPg", nazwa, P)) return;
    UstawOpis(P, "Rg" + nazwa);
    h = Wym(st, 0);
    b = Wym(st, 1);
    t = Wym(st, 2);
    r = Wym(st, 4);
  } else {
    t = LiczbaZTekstu(w, 2);
    r = LiczbaZTekstu(w, 5);
    if (w.Wariant == 2) {
      b = LiczbaZTekstu(w, 1);
      h = b;
      UstawOpis(P, "Rg" + TekstBezJednostki(w, 1) + "x" + TekstBezJednostki(w, 2));
    } else {
      h = LiczbaZTekstu(w, 1);
      b = LiczbaZTekstu(w, 3);
      if (st.Okno.CheckBoxZmienny)
        UstawOpis(P, st.Okno.LabelNazwa);
      else
        UstawOpis(P, "Rg" + TekstBezJednostki(w, 1) + "x" + TekstBezJednostki(w, 3) + "x" + TekstBezJednostki(w, 2));
    }
  }
  P.WymiaryProfilu[0] = h;
  P.WymiaryProfilu[1] = b;
  P.WymiaryProfilu[2] = t;
  P.WymiaryProfilu[4] = r;
  TekstyGiete(st, t, b, h, r);
  Rekord& e0 = Element(st, 0);
  bOut = b;
  hOut = h;
  double R = t + r;
  double X[6] = {0, b / 2 - R, b / 2 - 0.5 * R, b / 2 - 0.134 * R, b / 2, b / 2};
  double Y[6] = {-h / 2, -h / 2, -h / 2 + 0.134 * R, -h / 2 + 0.5 * R, -h / 2 + R, 0};
  for (int i = 1; i <= 6; ++i) UstawZarys(e0, i, X[i - 1], Y[i - 1]);
  OdbijPunkty(e0, 7, 11, 12, Odbicie::OsX);
  OdbijPunkty(e0, 12, 20, 22, Odbicie::OsY);
  UstawZarys(e0, 21, (b / 2 - R) / 2, -h / 2 + t / 2);
  e0.LiczbaPunktow = 21;
  UstawOtwor(e0, 1, b / 2 - t - r, h / 2 - t);
  UstawOtwor(e0, 2, b / 2 - t - 0.5 * r, h / 2 - t - 0.134 * r);
  UstawOtwor(e0, 3, b / 2 - t - 0.134 * r, h / 2 - t - 0.5 * r);
  UstawOtwor(e0, 4, b / 2 - t, h / 2 - t - r);
  for (int k = 5; k <= 8; ++k) {
    TPunktP p = PunktOtworu(e0, 9 - k);
    UstawOtwor(e0, k, p.x, -p.y);
  }
  for (int k = 9; k <= 16; ++k) {
    TPunktP p = PunktOtworu(e0, 17 - k);
    UstawOtwor(e0, k, -p.x, p.y);
  }
  e0.LiczbaPunktowOtworu = 16;
  e0.LiczbaCzesci = 1;
  if (w.Rodzaj == StronaPrzekroju::Proste || (w.Rodzaj == StronaPrzekroju::Giete && w.OpcjaC == 1)) PoliczCharakterystyki(st, P);
  P.Avx = 2 * (b - t) * t / 100;
  P.Avy = 2 * (h - t) * t / 100;
  if (st.RodzajPrzekroju == StronaPrzekroju::Giete || st.RodzajPrzekroju == StronaPrzekroju::Proste) WskaznikiPrzekroju(st, 0, 0, P);
  P.Ivx = 2 * t * std::pow(h - t, 3) / 120000;
  P.Ivy = 2 * t * std::pow(b - t, 3) / 120000;
  double hm = h - t, bm = b - t;
  P.Jt = 4 * (hm * bm) * (hm * bm) / (2 * hm / t + 2 * bm / t) / 10000;
  P.Wt = 2 * hm * bm * t / 1000;
  P.ObwodZewn = ObwodZarysu(st, true);
  P.ObwodWewn = ObwodZarysu(st, false);
  e0.GruboscMaks = e0.GruboscMin = 0;
  e0.Parametry = P;
  UstawLinie(st, {{0, 12, 0, 20, 0, -200, h}, {1, 5, 0, 17, 0, 200, b}, {1, 5, 0, 26, 0, -20, t}});
  st.ZmianaNiezapisana = true;
}

}  // namespace qd6::sekvio
