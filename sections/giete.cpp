// Cold-formed profiles: plain and lipped channels, angles, lipped angles,
// lipped Z-sections, hat and sigma sections.
#include <cmath>
#include <cstring>

#include "sections/sekvio.h"
#include "sections/wspolne.h"

namespace qd6::sekvio {

using namespace wspolne;

namespace {
void WyczyscOstatni(TStanSekvio& st) { std::memset(static_cast<void*>(&st.OstatniProfil), 0, sizeof(TProfilBazy)); }

// Element 1 receives element 0's slots with x negated (the second profile of a pair).
void DrugiProfil(TStanSekvio& st, int sloty) {
  Element(st, 1);
  st.CzesciPrzekroju.resize(2);
  Rekord& e1 = st.CzesciPrzekroju[1];
  const Rekord& e0 = st.CzesciPrzekroju[0];
  e1.LiczbaPunktow = sloty;
  for (int i = 1; i <= sloty; ++i) UstawZarys(e1, i, -e0.Zarys[i - 1].x, e0.Zarys[i - 1].y);
}

void Grubosci(TStanSekvio& st, double t) {
  Rekord& e0 = Element(st, 0);
  e0.GruboscMaks = e0.GruboscMin = t / 10;
}
}  // namespace

void ZarysCeownikaGietego(TStanSekvio& st, TWyborPrzekroju w, Parametry& P, double& bOut) {
  std::string nazwa = TekstBezJednostki(w, 1);
  if (st.Okno.TrybWymiarow) {
    WyczyscOstatni(st);
    Wym(st, 0) = float(LiczbaZTekstu(w, 4));
    Wym(st, 1) = float(LiczbaZTekstu(w, 3));
    Wym(st, 2) = float(LiczbaZTekstu(w, 2));
    Wym(st, 4) = float(LiczbaZTekstu(w, 7));
  } else if (!Szukaj(st, w.Wariant != 0 ? "CGb" : "CGa", nazwa, P)) {
    return;
  }
  double h = Wym(st, 0), b = Wym(st, 1), t = Wym(st, 2), r = Wym(st, 4), R = t + r, y0 = -h / 2;
  UstawOpis(P, "Cg" + nazwa);
  bOut = b;
  Wym(st, 3) = float(t);
  Rekord& e0 = Element(st, 0);
  double X[10] = {0, 0.134 * R, 0.5 * R, R, b, b, R, t + 0.5 * r, t + 0.134 * r, t};
  double Y[10] = {y0 + R, y0 + 0.5 * R, y0 + 0.134 * R, y0, y0, y0 + t, y0 + t, y0 + t + 0.134 * r, y0 + t + 0.5 * r,
                  y0 + R};
  for (int i = 1; i <= 10; ++i) UstawZarys(e0, i, X[i - 1], Y[i - 1]);
  OdbijPunkty(e0, 11, 20, 21, Odbicie::OsX);
  UstawZarys(e0, 21, (R + b) / 2, y0 + t / 2);
  e0.LiczbaPunktow = 21;
  TekstyGiete(st, t, b, h, r);
  if (e0.KodyRodzaju[5] >= 1) {
    PoliczCharakterystyki(st, P);
    P.WymiaryProfilu[0] = h;
    P.WymiaryProfilu[1] = b;
    P.WymiaryProfilu[2] = t;
    P.WymiaryProfilu[4] = r;
  }
  P.Avx = 2 * (b - t - r) * t / 100;
  P.Avy = (h - 2 * r - 2 * t) * t / 100;
  if (st.OstatniProfil.Jt != 0) {
    P.Wt = st.OstatniProfil.Jt / (t / 10);
  } else {
    P.Jt = (t * t * t * (h - t) + 2 * t * t * t * (b - t)) / 30000;
    P.Wt = P.Jt / (t / 10);
    st.OstatniProfil.Jt = float(P.Jt);
  }
  P.JtPN = (2 * SkrecanieProstokata(b - t, t) + SkrecanieProstokata(h - t, t)) / 10000;
  P.WtPN = P.JtPN / (t / 10);
  double If = ((h / 2 - t / 2) * (h / 2 - t / 2) * (b - t) * t + t * t * t * (b - t) / 12) / 10000;
  double Iw = std::pow(h - 2 * t, 3) * t / 120000;
  if (P.Jw == 0) P.Jw = (If * If + 2 * If * Iw) * (b / 10 - t / 20) * (b / 10 - t / 20) / (3 * P.Jx);
  if (st.RodzajPrzekroju == StronaPrzekroju::Giete) WskaznikiPrzekroju(st, 0, 0, P);
  double e = st.OstatniProfil.xS;
  P.Ivx = h * h * h * t / 120000;
  P.Ivy = ((b / 2 - e) * (b / 2 - e) * 2 * t * b + 2 * t * b * b * b / 12) / 10000;
  if (st.OstatniProfil.xT != 0)
    P.xT = -st.OstatniProfil.xT;
  else
    P.xT = -(b - t / 2) * If / P.Jx;
  if (P.w1 == 0) {
    P.w1 = -P.xT * (h - t) / 200;
    P.w2 = (b + P.xT) * (h - t) / 200;
  }
  P.ObwodZewn = ObwodZarysu(st, true);
  st.FlagiWynikow[7] = true;
  Grubosci(st, t);
  e0.Parametry = P;
  UstawLinie(st, {{0, 5, 0, 16, 0, 15, h}, {1, 5, 0, 1, 0, 15, b}, {1, 1, 0, 10, 0, -20, t}});
}

void ZarysCeownikaCzterogietego(TStanSekvio& st, TWyborPrzekroju w, Parametry& P, double& bOut) {
  if (TekstWyboru(w, 1).empty()) return;
  bool wymiary = st.Okno.TrybWymiarow && w.Rodzaj == StronaPrzekroju::Giete;
  if (wymiary) {
    WyczyscOstatni(st);
    Wym(st, 0) = float(LiczbaZTekstu(w, 4));
    Wym(st, 1) = float(LiczbaZTekstu(w, 3));
    Wym(st, 3) = float(LiczbaZTekstu(w, 7));
    Wym(st, 2) = float(LiczbaZTekstu(w, 2));
    Wym(st, 4) = float(LiczbaZTekstu(w, 6) * Wym(st, 2));
  } else {
    std::string nazwa = TekstBezJednostki(w, 1) + "x" + TekstBezJednostki(w, 2);
    if (!Szukaj(st, "CG4", nazwa, P)) return;
    Wym(st, 4) = 1.5f * Wym(st, 2);
    UstawOpis(P, "Cg" + nazwa);
  }
  double h = Wym(st, 0), b = Wym(st, 1), t = Wym(st, 2), c = Wym(st, 3), r = Wym(st, 4), R = t + r, y0 = -h / 2;
  bOut = b;
  Rekord& e0 = Element(st, 0);
  double X[18] = {0, 0.134 * R, 0.5 * R, R, b - R, b - 0.5 * R, b - 0.134 * R, b, b, b - t, b - t,
                  b - t - 0.134 * r, b - t - 0.5 * r, b - R, R, t + 0.5 * r, t + 0.134 * r, t};
  double Y[18] = {y0 + R, y0 + 0.5 * R, y0 + 0.134 * R, y0, y0, y0 + 0.134 * R, y0 + 0.5 * R, y0 + R, y0 + c, y0 + c,
                  y0 + R, y0 + t + 0.5 * r, y0 + t + 0.134 * r, y0 + t, y0 + t, y0 + t + 0.134 * r, y0 + t + 0.5 * r,
                  y0 + R};
  for (int i = 1; i <= 18; ++i) UstawZarys(e0, i, X[i - 1], Y[i - 1]);
  OdbijPunkty(e0, 19, 36, 37, Odbicie::OsX);
  e0.LiczbaPunktow = 37;
  if (wymiary) {
    PoliczCharakterystyki(st, P);
    std::string t1 = TekstWyboru(w, 1);
    UstawOpis(P, "Cg" + t1.substr(0, std::min<std::size_t>(t1.size(), 16)));
    P.WymiaryProfilu[0] = h;
    P.WymiaryProfilu[1] = b;
    P.WymiaryProfilu[3] = c;
    P.WymiaryProfilu[2] = t;
  }
  P.WymiaryProfilu[4] = r;
  if (w.OpcjaA == 1) {
    st.LiczbaCzesci = 1;
    DrugiProfil(st, 37);
    if (w.Rodzina == 1) {
      P.A = 2 * P.A;
      P.Jx = 2 * P.Jx;
      P.Jy = 2 * P.Jy + P.A * (P.xS / 10) * (P.xS / 10);
    }
    P.xS = 0;
    P.Jt = (8 * t * t * t * (h - t) + 4 * t * t * t * ((c - t / 2) + (b - t))) / 30000;
    P.Wt = P.Jt / (2 * t / 10);
  } else {
    e0.LiczbaPunktowOtworu = 0;
    if (st.Okno.RadioButtonArkady()) {
      P.A = P.A / 2;
      P.Jx = P.Jx / 2;
      P.Jy = st.OstatniProfil.Dodatkowe[0];
    }
    P.Jt = t * t * t * (2 * (c - t / 2) + 2 * (b - t) + (h - t)) / 30000;
    P.Wt = P.Jt / (t / 10);
  }
  WskaznikiPrzekroju(st, 0, w.OpcjaA != 0 ? 1 : 0, P);
  P.ObwodZewn = ObwodZarysu(st, true) * (w.OpcjaA == 1 ? 2 : 1);
  st.FlagiWynikow[7] = true;
  st.FlagiWynikow[3] = true;
  Grubosci(st, t);
  Element(st, 0).Parametry = P;
  if (w.OpcjaA == 1)
    UstawLinie(
        st, {{0, 5, 0, 32, 0, 30, h}, {1, 29, 0, 65, 0, 30, 2 * b}, {1, 28, 0, 27, 0, 10, t}, {0, 9, 0, 5, 0, 10, c}});
  else
    UstawLinie(st,
               {{0, 5, 0, 32, 0, 30, h}, {1, 29, 0, 36, 0, 30, b}, {1, 28, 0, 27, 0, 10, t}, {0, 9, 0, 5, 0, 10, c}});
}

void ZarysKatownikaGietego(TStanSekvio& st, TWyborPrzekroju w, Parametry& P, double& bOut, double& tOut, double& hOut) {
  std::string nazwa = TekstBezJednostki(w, 1) + "x" + TekstBezJednostki(w, 2);
  bool rowny = (w.Rodzaj == StronaPrzekroju::Giete && w.Wariant < 5) || (w.Rodzaj == StronaPrzekroju::Zestawy && w.Rodzina == 2);
  bool wymiary = st.Okno.TrybWymiarow && w.Rodzaj == StronaPrzekroju::Giete;
  if (wymiary) {
    Wym(st, 0) = float(LiczbaZTekstu(w, 1));
    Wym(st, 1) = float(LiczbaZTekstu(w, 4));
    Wym(st, 2) = float(LiczbaZTekstu(w, 2));
    Wym(st, 4) = float(LiczbaZTekstu(w, 5));
    if (st.Okno.RadioGroupGiete == 5)
      nazwa = FormatG4(Wym(st, 0)) + "x" + FormatG4(Wym(st, 1)) + "x" + FormatG4(Wym(st, 2));
  } else {
    std::string kod;
    if (w.Rodzaj == StronaPrzekroju::Giete) {
      static const char* k[4] = {"KRga", "KRgb", "KNga", "KNgb"};
      kod = (w.Wariant >= 3 && w.Wariant <= 6) ? k[w.Wariant - 3] : "KRga";
    } else {
      kod = w.Rodzina == 2 ? (w.Wariant == 0 ? "KRga" : "KRgb") : (w.Wariant == 0 ? "KNga" : "KNgb");
    }
    if (!Szukaj(st, kod, nazwa, P)) return;
    if (rowny) Wym(st, 1) = Wym(st, 0);
  }
  double h = Wym(st, 0), b = Wym(st, 1), t = Wym(st, 2), r = Wym(st, 4), R = t + r;
  UstawOpis(P, "Lg" + nazwa);
  bOut = b;
  tOut = t;
  hOut = h;
  Rekord& e0 = Element(st, 0);
  double X[6] = {0.5 * R, R, b, b, R, t + 0.5 * r};
  double Y[6] = {0.134 * R, 0, 0, t, t, t + 0.134 * r};
  for (int i = 1; i <= 6; ++i) UstawZarys(e0, i, X[i - 1], Y[i - 1]);
  OdbijPunkty(e0, 7, 12, 13, Odbicie::Przekatna);
  if (!rowny) {
    e0.Zarys[8].y = h;
    e0.Zarys[9].y = h;
  }
  UstawZarys(e0, 13, (R + b) / 2, t / 2);
  e0.LiczbaPunktow = 13;
  if (wymiary) {
    PoliczCharakterystyki(st, P);
    P.WymiaryProfilu[0] = h;
    P.WymiaryProfilu[1] = b;
    P.WymiaryProfilu[2] = t;
    P.WymiaryProfilu[4] = r;
  }
  P.Jt = t * t * t * (b + h) / 30000;
  P.Wt = P.Jt / (t / 10);
  if (w.OpcjaC == 0 || w.OpcjaC == 3) {
    if (rowny) {
      P.yS = P.xS;
      P.Alfa = M_PI / 4;
    } else {
      std::swap(P.xS, P.yS);
      PoliczCharakterystyki(st, P);
    }
  }
  P.ObwodZewn = ObwodZarysu(st, true);
  st.FlagiWynikow[7] = true;
  P.xT = P.yT = t / 2;
  if (st.RodzajPrzekroju == StronaPrzekroju::Giete) WskaznikiPrzekroju(st, 0, 0, P);
  Grubosci(st, t);
  e0.Parametry = P;
  TekstyGiete(st, t, b, h, r);
  UstawLinie(st, {{0, 3, 0, 9, 0, 15, h}, {1, 3, 0, 11, 0, 15, b}, {1, 9, 0, 10, 0, 20, t}});
}

void ZarysKatownikaTrojgietego(TStanSekvio& st, TWyborPrzekroju w, Parametry& P) {
  std::string nazwa = TekstBezJednostki(w, 1) + "x" + TekstBezJednostki(w, 2);
  bool wymiary = st.Okno.TrybWymiarow;
  if (wymiary) {
    Wym(st, 0) = float(LiczbaZTekstu(w, 1));
    Wym(st, 2) = float(LiczbaZTekstu(w, 2));
    Wym(st, 1) = float(LiczbaZTekstu(w, 3));
    Wym(st, 4) = float(LiczbaZTekstu(w, 5));
    nazwa = FormatG4(Wym(st, 0)) + "x" + FormatG4(Wym(st, 1)) + "x" + FormatG4(Wym(st, 2));
  } else if (!Szukaj(st, "K3G", nazwa, P)) {
    return;
  }
  double a = Wym(st, 0), c = Wym(st, 1), t = Wym(st, 2), r = Wym(st, 4), R = t + r;
  Rekord& e0 = Element(st, 0);
  double X[14] = {0.5 * R, R, a - R, a - 0.5 * R, a - 0.134 * R, a, a, a - t, a - t, a - t - 0.134 * r,
                  a - t - 0.5 * r, a - R, R, t + 0.5 * r};
  double Y[14] = {0.134 * R, 0, 0, 0.134 * R, 0.5 * R, R, c, c, R, t + 0.5 * r, t + 0.134 * r, t, t, t + 0.134 * r};
  for (int i = 1; i <= 14; ++i) UstawZarys(e0, i, X[i - 1], Y[i - 1]);
  OdbijPunkty(e0, 15, 28, 29, Odbicie::Przekatna);
  UstawZarys(e0, 29, a / 2, t / 2);
  e0.LiczbaPunktow = 29;
  UstawOpis(P, "Lg " + nazwa);
  if (wymiary) {
    PoliczCharakterystyki(st, P);
    P.WymiaryProfilu[0] = a;
    P.WymiaryProfilu[1] = c;
    P.WymiaryProfilu[2] = t;
    P.WymiaryProfilu[4] = r;
  }
  P.Jt = 2 * t * t * t * (a + c) / 30000;
  P.Wt = P.Jt / (t / 10);
  P.xT = P.xS - std::cos(M_PI / 4) * P.xT;
  P.yT = P.xT;
  P.yS = P.xS;
  P.Alfa = M_PI / 4;
  P.ObwodZewn = ObwodZarysu(st, true);
  st.FlagiWynikow[7] = true;
  if (st.RodzajPrzekroju == StronaPrzekroju::Giete) WskaznikiPrzekroju(st, 0, 0, P);
  Grubosci(st, t);
  e0.Parametry = P;
  TekstyGiete(st, t, c, a, r);
  UstawLinie(st, {{1, 22, 0, 26, 0, -15, c}, {1, 7, 0, 27, 0, -15, a}, {1, 7, 0, 8, 0, 20, t}});
}

void ZarysZetownikaCzterogietego(TStanSekvio& st, TWyborPrzekroju w, Parametry& P) {
  std::string grubosc = TekstBezJednostki(w, 2);
  if (grubosc == "1,75") grubosc = "1";
  else if (grubosc == "2,75") grubosc = "2";
  else if (grubosc == "3,75") grubosc = "3";
  std::string nazwa = TekstBezJednostki(w, 1) + "x" + grubosc;
  bool wymiary = st.Okno.TrybWymiarow;
  auto& d = st.OstatniProfil.Wymiary;
  auto& x = st.OstatniProfil;
  if (wymiary) {
    d[0] = float(LiczbaZTekstu(w, 1));
    d[2] = float(LiczbaZTekstu(w, 2));
    d[6] = float(LiczbaZTekstu(w, 3));  // c2
    x.w2 = float(LiczbaZTekstu(w, 5));  // b2 (single 52)
    x.w1 = float(LiczbaZTekstu(w, 6));  // b1 (single 48)
    d[5] = float(LiczbaZTekstu(w, 7));  // c1
    d[4] = float(LiczbaZTekstu(w, 8) * d[2]);
    nazwa = FormatG4(d[0]) + "x" + FormatG4(x.w1) + "x" + FormatG4(x.w2) + "x" + FormatG4(d[5]) + "x" + FormatG4(d[2]);
    std::string t0 = TekstWyboru(w, 1) + "x" + TekstWyboru(w, 6) + "x" + TekstWyboru(w, 5);
    Element(st, 0).TekstyWymiarow[0].Ustaw(t0.substr(0, 10));
  } else {
    if (!Szukaj(st, w.OpcjaA == 0 ? "Z4G" : "Z4G2", nazwa, P)) return;
    x.w1 = d[1];
    x.w2 = d[3];
    d[6] = d[5];
  }
  double h = d[0], t = d[2], r = d[4], c1 = d[5], c2 = d[6], b1 = x.w1, b2 = x.w2, R = t + r, y0 = -h / 2;
  UstawOpis(P, "Zg" + nazwa);
  Rekord& e0 = Element(st, 0);
  double X[28] = {0, 0.293 * R, R, b1 - R, b1 - 0.293 * R, b1, b1, b1 - t, b1 - t, b1 - t - 0.293 * r, b1 - R, R,
                  t + 0.293 * r, t, t, 0.707 * R - r, -r, -(b2 - 2 * t - r), -(b2 - t - 0.293 * R), -(b2 - t),
                  -(b2 - t), -(b2 - 2 * t), -(b2 - 2 * t), -(b2 - 2 * t - 0.293 * r), -(b2 - 2 * t - r), -r,
                  -0.293 * r, 0};
  double Y[28] = {y0 + R, y0 + 0.293 * R, y0, y0, y0 + 0.293 * R, y0 + R, y0 + c1, y0 + c1, y0 + R,
                  y0 + t + 0.293 * r, y0 + t, y0 + t, y0 + t + 0.293 * r, y0 + R, h / 2 - R, h / 2 - 0.293 * R, h / 2,
                  h / 2, h / 2 - 0.293 * R, h / 2 - R, h / 2 - c2, h / 2 - c2, h / 2 - R, h / 2 - t - 0.293 * r,
                  h / 2 - t, h / 2 - t, h / 2 - t - 0.293 * r, h / 2 - t - r};
  for (int i = 1; i <= 28; ++i) UstawZarys(e0, i, X[i - 1], Y[i - 1]);
  UstawZarys(e0, 29, 0, h / 2 - R);
  e0.LiczbaPunktow = 29;
  bool para = w.OpcjaA == 1;
  if (para) {
    for (int i = 0; i < 28; ++i) {
      e0.Zarys[i].x -= t / 2;
      e0.Zarys[i].y -= t / 2;
    }
    for (int k = 1; k <= 28; ++k) UstawOtwor(e0, k, -e0.Zarys[k - 1].x, -e0.Zarys[k - 1].y);
    e0.LiczbaPunktowOtworu = 28;
    P.xS = P.yS = 0;
    P.ObwodZewn = 2 * ObwodZarysu(st, true);
    P.Jt = (8 * t * t * t * h + t * t * t * (2 * (c1 + c2) + 2 * (b1 + b2))) / 30000;
    P.Wt = P.Jt / (2 * t / 10);
  } else {
    if (st.Okno.RadioButtonArkady()) {
      P.xS = P.xS - (b2 - t / 2);
      P.yS = h / 2 - P.yS;
    } else {
      PoliczCharakterystyki(st, P);
    }
    P.ObwodZewn = ObwodZarysu(st, true);
    P.Jt = t * t * t * (c1 + c2 + h + b1 + b2) / 30000;
    P.Wt = P.Jt / (t / 10);
  }
  st.FlagiWynikow[7] = true;
  st.FlagiWynikow[3] = true;
  if (st.RodzajPrzekroju == StronaPrzekroju::Giete) WskaznikiPrzekroju(st, 0, 0, P);
  Grubosci(st, t);
  e0.Parametry = P;
  e0.TekstyWymiarow[3].Ustaw(FormatujWartoscZJednostka(st, 1, "", r));
  e0.TekstyWymiarow[1].Ustaw(FormatujWartoscZJednostka(st, 1, "", t));
  e0.TekstyWymiarow[4].Ustaw(FormatujWartoscZJednostka(st, 1, "", b2));
  e0.TekstyWymiarow[5].Ustaw(FormatujWartoscZJednostka(st, 1, "", b1));
  e0.TekstyWymiarow[6].Ustaw(FormatujWartoscZJednostka(st, -1, "", c2));
  e0.TekstyWymiarow[2].Ustaw(FormatujWartoscZJednostka(st, -1, "", c1));
  e0.TekstyWymiarow[7].Ustaw(RdoT(st, r, t));
  if (para)
    st.LinieWymiarowe.clear();
  else
    UstawLinie(st, {{0, 4, 0, 17, 0, 50, h},
                    {1, 7, 0, 1, 0, -15, b1},
                    {0, 7, 0, 4, 0, 15, c1},
                    {1, 22, 0, 21, 0, 15, t},
                    {1, 21, 0, 15, 0, 30, b2},
                    {0, 21, 0, 18, 0, -30, c2}});
}

void ZarysProfiluKapeluszowego(TStanSekvio& st, TWyborPrzekroju w, Parametry& P) {
  std::string nazwa = TekstBezJednostki(w, 1) + "x" + TekstBezJednostki(w, 2);
  if (st.Okno.TrybWymiarow) {
    Wym(st, 0) = float(LiczbaZTekstu(w, 1));
    Wym(st, 2) = float(LiczbaZTekstu(w, 2));
    Wym(st, 1) = float(LiczbaZTekstu(w, 3));
    Wym(st, 3) = float(LiczbaZTekstu(w, 4));
    Wym(st, 4) = float(LiczbaZTekstu(w, 8) * Wym(st, 2));
    nazwa = FormatG4(Wym(st, 0)) + "x" + FormatG4(Wym(st, 1)) + "x" + FormatG4(Wym(st, 3)) + "x" + FormatG4(Wym(st, 2));
  } else if (!Szukaj(st, "KAP", nazwa, P)) {
    return;
  }
  double h = Wym(st, 0), b = Wym(st, 1), t = Wym(st, 2), c = Wym(st, 3), r = Wym(st, 4), R = t + r;
  UstawOpis(P, "Kg" + nazwa);
  P.yT = P.yS + P.xT;
  P.xT = 0;
  Rekord& e0 = Element(st, 0);
  double X[14] = {b / 2 - t - r, b / 2 - t - 0.293 * r, b / 2 - t, b / 2 - t, b / 2 - t + 0.293 * R, b / 2 + r,
                  b / 2 - t + c, b / 2 - t + c, b / 2 + r, b / 2 + 0.293 * r, b / 2, b / 2, b / 2 - 0.293 * R,
                  b / 2 - t - r};
  double Y[14] = {h - t, h - t - 0.293 * r, h - t - r, t + r, 0.293 * R, 0, 0, t, t, t + 0.293 * r, t + r, h - t - r,
                  h - 0.293 * R, h};
  for (int i = 1; i <= 14; ++i) UstawZarys(e0, i, X[i - 1], Y[i - 1]);
  OdbijPunkty(e0, 15, 28, 29, Odbicie::OsY);
  UstawZarys(e0, 29, b / 2 + r, t / 2);
  e0.LiczbaPunktow = 29;
  if (!st.Okno.RadioButtonArkady()) PoliczCharakterystyki(st, P);
  P.ObwodZewn = ObwodZarysu(st, true);
  st.FlagiWynikow[7] = true;
  if (st.RodzajPrzekroju == StronaPrzekroju::Giete) WskaznikiPrzekroju(st, 0, 0, P);
  P.Jt = t * t * t * (2 * c + 2 * h + b) / 30000;
  P.Wt = P.Jt / (t / 10);
  Grubosci(st, t);
  e0.Parametry = P;
  e0.TekstyWymiarow[0].Ustaw(FormatujWartoscZJednostka(st, -1, "", h));
  e0.TekstyWymiarow[2].Ustaw(FormatujWartoscZJednostka(st, -1, "", b));
  e0.TekstyWymiarow[3].Ustaw(FormatujWartoscZJednostka(st, -1, "", c));
  e0.TekstyWymiarow[1].Ustaw(FormatujWartoscZJednostka(st, 1, "", t));
  e0.TekstyWymiarow[7].Ustaw(RdoT(st, r, t));
  UstawLinie(st,
             {{0, 7, 0, 14, 0, 20, h}, {1, 12, 0, 17, 0, -30, b}, {1, 7, 0, 4, 0, 15, c}, {0, 21, 0, 22, 0, -15, t}});
}

void ZarysProfiluSigma(TStanSekvio& st, TWyborPrzekroju w, Parametry& P) {
  std::string nazwa = TekstBezJednostki(w, 1) + "x" + TekstBezJednostki(w, 2);
  double h, t, b, s, c, d, r;
  if (st.Okno.TrybWymiarow) {
    h = LiczbaZTekstu(w, 1);
    t = LiczbaZTekstu(w, 2);
    b = LiczbaZTekstu(w, 3);
    s = LiczbaZTekstu(w, 4);
    c = LiczbaZTekstu(w, 5);
    d = LiczbaZTekstu(w, 6);
    r = LiczbaZTekstu(w, 8);
    nazwa = FormatG4(h) + "x" + FormatG4(t);
  } else {
    h = LiczbaZTekstu(w, 1);
    t = LiczbaZTekstu(w, 2);
    b = 70;
    r = 5;
    c = 25;
    d = 16;
    std::string t1 = TekstWyboru(w, 1);
    s = t1 == " 140" ? 30 : t1 == " 170" ? 60 : t1 == " 200" ? 90 : t1 == " 230" ? 120 : t1 == " 260" ? 150
        : t1 == " 300" ? 190 : 240;
  }
  WyczyscOstatni(st);
  TProfilBazy& o = st.OstatniProfil;
  o.Rodzina.Ustaw("Sigm");
  o.Nazwa.Ustaw(nazwa);
  o.Wymiary[0] = float(h);
  o.Wymiary[1] = float(b);
  o.Wymiary[2] = float(t);
  o.Wymiary[3] = float(s);
  o.Wymiary[4] = float(r);
  o.w1 = float(c);
  o.w2 = float(d);
  UstawOpis(P, "Sigma" + nazwa);
  double R = t + r;
  Rekord& e0 = Element(st, 0);
  double X[18] = {t + c, t, t, t + 0.293 * r, t + r, b - t - r, b - t - 0.293 * r, b - t, b - t, b, b,
                  b - 0.293 * R, b - R, R, 0.293 * R, 0, 0, c};
  double Y[18] = {s / 2 + 0.35 * t, s / 2 + 20 + 0.35 * t, h / 2 - t - r, h / 2 - t - 0.293 * r, h / 2 - t, h / 2 - t,
                  h / 2 - t - 0.293 * r, h / 2 - t - r, h / 2 - d, h / 2 - d, h / 2 - R, h / 2 - 0.293 * R, h / 2,
                  h / 2, h / 2 - 0.293 * R, h / 2 - R, s / 2 + 20, s / 2};
  for (int i = 1; i <= 18; ++i) UstawZarys(e0, i, X[i - 1], Y[i - 1]);
  OdbijPunkty(e0, 19, 36, 37, Odbicie::OsX);
  e0.LiczbaPunktow = 37;
  PoliczCharakterystyki(st, P);
  // Thin-walled open section: t³·L/3 over the mid-line, taken as half the
  // outline (the outline runs round both faces of the wall).
  double obwod = ObwodZarysu(st, true), L = obwod / 2;
  P.Jt = t * t * t * L / 30000;
  P.Wt = P.Jt / (t / 10);
  P.ObwodZewn = obwod;
  WskaznikiPrzekroju(st, 0, 0, P);
  if (w.OpcjaA == 1) {
    st.LiczbaCzesci = 2;
    DrugiProfil(st, 37);
    P.A = 2 * P.A;
    P.Jx = 2 * P.Jx;
    P.Jy = 2 * P.Jy + P.A * (P.xS / 10) * (P.xS / 10);
    P.xS = 0;
    // The two webs act as one plate 2t thick; the rest of both walls as before.
    double Lsrodnik = std::max(0.0, h - t);
    double Lreszta = std::max(0.0, L - Lsrodnik);
    P.Jt = (8 * t * t * t * Lsrodnik + 2 * t * t * t * Lreszta) / 30000;
    P.Wt = P.Jt / (2 * t / 10);
    P.ObwodZewn = 2 * P.ObwodZewn;
    WskaznikiPrzekroju(st, 0, 1, P);
  }
  st.FlagiWynikow[7] = true;
  Grubosci(st, t);
  Element(st, 0).Parametry = P;
  Rekord& e = Element(st, 0);
  e.TekstyWymiarow[0].Ustaw(FormatujWartoscZJednostka(st, -1, "", h));
  e.TekstyWymiarow[2].Ustaw(FormatujWartoscZJednostka(st, -1, "", b));
  e.TekstyWymiarow[3].Ustaw(FormatujWartoscZJednostka(st, -1, "", s));
  e.TekstyWymiarow[4].Ustaw(FormatujWartoscZJednostka(st, -1, "", c));
  e.TekstyWymiarow[5].Ustaw(FormatujWartoscZJednostka(st, -1, "", d));
  e.TekstyWymiarow[1].Ustaw(FormatujWartoscZJednostka(st, 1, "", t));
  e.TekstyWymiarow[7].Ustaw(FormatujWartoscZJednostka(st, 1, "", r));
  UstawLinie(st,
             {{0, 13, 0, 24, 0, 40, h}, {1, 11, 0, 16, 0, -40, b}, {0, 1, 0, 36, 0, 25, s}, {1, 9, 0, 10, 0, 15, t}});
}

}  // namespace qd6::sekvio
