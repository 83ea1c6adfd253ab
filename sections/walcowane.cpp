// Catalogue generators of rolled and welded profiles: I-sections and their
// halves, channels, angles, tees and Z-sections.
#include <cmath>
#include <cstring>

#include "sections/sekvio.h"
#include "sections/wspolne.h"
#include "sections/zarysy_walcowane.h"

namespace qd6::sekvio {

using namespace wspolne;

namespace {
// The web-to-flange junction term of the refined torsion constant, cm⁴.
double Wezel(double D, double tw, double tf, double r, double k1, double k2) {
  return std::pow(D, 4) * (tw / tf) * (k1 * r / tf + k2) / 10000;
}

// The plastic moduli of a rolled profile of the base from its true outline,
// its radii as arcs: the stored outline replaces each radius by two chords,
// which add material at the roots and raise Wpl by up to 2 %.
void PlastyczneZLukami(Parametry& P, const char* ksztalt, const std::vector<double>& wymiary, double nachylenie = 0) {
  std::vector<std::vector<TPunktP>> w;
  std::string blad;
  if (ZarysWalcowany(ksztalt, wymiary, nachylenie, w, blad)) WskaznikiPlastyczneWielokatow(w, P);
}

// The outline of a doubly symmetric I from the k points (X, Y) of one
// quarter: mirrored about X, the half then mirrored about Y, closed by the
// centre point of the flange at y0 (4k - 1 points).
void ZarysDwuteownika(Rekord& e0, const double* X, const double* Y, int k, double y0, double tf) {
  for (int i = 1; i <= k; ++i) UstawZarys(e0, i, X[i - 1], Y[i - 1]);
  OdbijPunkty(e0, k + 1, 2 * k - 1, 2 * k, Odbicie::OsX);
  OdbijPunkty(e0, 2 * k, 4 * k - 2, 4 * k - 1, Odbicie::OsY);
  UstawZarys(e0, 4 * k - 1, 0, y0 + tf / 2);
  e0.LiczbaPunktow = 4 * k - 1;
}

// The outline of a channel from the k points (X, Y) of its lower half,
// mirrored about X and closed by the point (xs, ys) (2k + 1 points).
void ZarysCeownikaWalcowanego(Rekord& e0, const double* X, const double* Y, int k, double xs, double ys) {
  for (int i = 1; i <= k; ++i) UstawZarys(e0, i, X[i - 1], Y[i - 1]);
  OdbijPunkty(e0, k + 1, 2 * k, 2 * k + 1, Odbicie::OsX);
  UstawZarys(e0, 2 * k + 1, xs, ys);
  e0.LiczbaPunktow = 2 * k + 1;
}
}  // namespace

void ZarysDwuteownikaNormalnego(TStanSekvio& st, TWyborPrzekroju w, Parametry& P, double& bOut) {
  std::string nazwa = TekstBezJednostki(w, 1);
  std::string rodzina = "2TPN";
  if (w.Wariant != 0) {
    rodzina = "2TGO";
  } else if (w.OpcjaA == 1) {
    nazwa += "p";
  }
  if (!Szukaj(st, rodzina, nazwa, P)) return;
  UstawOpis(P, "I" + nazwa);
  if (w.Rodzaj == StronaPrzekroju::Spawane && w.Rodzina == 5) ProfilAzurowy(st, st.OstatniProfil, w, P);
  double h = Wym(st, 0), b = Wym(st, 1), tw = Wym(st, 2), tf = Wym(st, 3), r = Wym(st, 4), r1 = Wym(st, 5);
  double D = SrednicaWpisanaDwuteownika(st.OstatniProfil);
  P.Avx = 2 * b * tf / 100;
  P.Avy = h * tw / 100;
  if (tf > 0) {
    if (P.Jt == 0) {
      P.Jt = (2 * b * tf * tf * tf + (h - 2 * tf) * tw * tw * tw) / 30000;
      P.Wt = P.Jt / (tf / 10);
    } else {
      P.Wt = st.OstatniProfil.Jt / (tf / 10);
    }
    P.JtPN = (2 * SkrecanieProstokata(b, tf) + SkrecanieProstokata(h - tf, tw)) / 10000 +
             Wezel(D, tw, tf, r, 0.1, 0.145);
    P.WtPN = P.JtPN / (tf / 10);
  }
  P.Ivx = h * h * h * tw / 120000;
  P.Ivy = 2 * tf * b * b * b / 120000;
  if (P.Ivy > P.Jy) P.Ivy = P.Jy;
  if (P.Jw == 0) P.Jw = ((h - tf) / 10) * ((h - tf) / 10) * P.Jy / 4;
  if (P.w1 == 0) P.w1 = h * b / 400;
  P.w2 = -P.w1;
  st.FlagiWynikow[7] = true;
  bOut = b;
  Rekord& e0 = Element(st, 0);
  double s = b / 28.56, y0 = -h / 2;
  double X[8] = {b / 2, b / 2, b / 2 - 0.293 * r1, b / 2 - r1, tw / 2 + r, tw / 2 + 0.293 * r, tw / 2, tw / 2};
  double Y[8] = {y0, y0 + tf - s - r1, y0 + tf - s - 0.293 * r1, y0 + tf - s, y0 + tf + s,
                 y0 + tf + s + 0.293 * r, y0 + tf + s + r, 0};
  ZarysDwuteownika(e0, X, Y, 8, y0, tf);
  WskaznikiPrzekroju(st, 0, 0, P);
  if (rodzina == "2TPN") PlastyczneZLukami(P, "dwuteownik_pochylony", {h, b, tw, tf, r, r1}, 14);
  ZakonczKatalog(st, P, tf, tw);
  UstawLinie(
      st, {{0, 1, 0, 15, 0, 15, h}, {1, 1, 0, 30, 0, 15, b}, {0, 30, 0, 27, 26, -15, tf}, {1, 7, 0, 24, 0, -20, tw}});
}

namespace {
std::string RodzinaRownoleglego(const TWyborPrzekroju& w) {
  if (w.Rodzaj == StronaPrzekroju::Spawane && w.Rodzina == 5) return w.Wariant == 2 ? "HEB" : "IPE";
  static const char* kody[13] = {"", "IPE", "HEAA", "HEA", "HEB", "HEM", "HE", "HD", "HL", "HP", "IPE", "IPE", "IPE"};
  if (w.Wariant >= 1 && w.Wariant <= 12) return kody[w.Wariant];
  return "IPE";
}

std::string NazwaRownoleglego(const TWyborPrzekroju& w) {
  std::string n = TekstBezJednostki(w, 1);
  if (w.Wariant == 11) n += "a";
  if (w.Wariant == 12) n = "750x" + n;
  if (w.Wariant >= 6 && w.Wariant <= 9) {
    std::string t2 = TekstBezJednostki(w, 2);
    if (!t2.empty()) n += "x" + t2;
  }
  return n;
}

// Torsion of the parallel-flange and welded families: the base value or the
// thin-wall formula, which is then written back into the last profile.
void SkrecanieRownoleglego(TStanSekvio& st, Parametry& P, double h, double b, double tw, double tf) {
  if (st.OstatniProfil.Jt != 0) {
    P.Wt = st.OstatniProfil.Jt / (tf / 10);
  } else {
    P.Jt = (2 * b * tf * tf * tf + (h - 2 * tf) * tw * tw * tw) / 30000;
    P.Wt = P.Jt / (tf / 10);
    st.OstatniProfil.Jt = static_cast<float>(P.Jt);
  }
}
}  // namespace

void ZarysDwuteownikaRownoleglego(TStanSekvio& st, TWyborPrzekroju w, Parametry& P, double& bOut) {
  std::string rodzina = RodzinaRownoleglego(w), nazwa = NazwaRownoleglego(w);
  if (!Szukaj(st, rodzina, nazwa, P)) return;
  UstawOpis(P, rodzina + nazwa);
  if (w.Rodzaj == StronaPrzekroju::Spawane && w.Rodzina == 5) {
    ProfilAzurowy(st, st.OstatniProfil, w, P);
    P.Jw = 0;  // the base's value is the solid profile's; the castellated height enters below
  }
  double h = Wym(st, 0), b = Wym(st, 1), tw = Wym(st, 2), tf = Wym(st, 3), r = Wym(st, 4);
  double D = SrednicaWpisanaDwuteownika(st.OstatniProfil);
  P.Avx = 2 * b * tf / 100;
  P.Avy = h * tw / 100;
  SkrecanieRownoleglego(st, P, h, b, tw, tf);
  P.JtPN = (2 * SkrecanieProstokata(b, tf) + SkrecanieProstokata(h - tf, tw)) / 10000 + Wezel(D, tw, tf, r, 0.1, 0.145);
  P.WtPN = P.JtPN / (tf / 10);
  P.Ivx = std::pow(h - 2 * tf, 3) * tw / 120000;
  P.Ivy = 2 * tf * b * b * b / 120000;
  if (P.Jw == 0)
    P.Jw = (h - tf) * (h - tf) * P.Jy / 400;
  else if (w.Wariant == 4)
    P.Jw = P.Jw * 1000;
  P.w2 = -P.w1;
  st.FlagiWynikow[7] = true;
  bOut = b;
  Rekord& e0 = Element(st, 0);
  double y0 = -h / 2;
  double X[6] = {b / 2, b / 2, tw / 2 + r, tw / 2 + 0.293 * r, tw / 2, tw / 2};
  double Y[6] = {y0, y0 + tf, y0 + tf, y0 + tf + 0.293 * r, y0 + tf + r, 0};
  ZarysDwuteownika(e0, X, Y, 6, y0, tf);
  WskaznikiPrzekroju(st, 0, 0, P);
  PlastyczneZLukami(P, "dwuteownik", {h, b, tw, tf, r});
  ZakonczKatalog(st, P, tf, tw);
  UstawLinie(st,
             {{0, 1, 0, 11, 0, 15, h}, {1, 1, 0, 22, 0, 15, b}, {0, 22, 0, 21, 0, -15, tf}, {1, 5, 0, 18, 0, -20, tw}});
}

void ZarysBelkiSpawanej(TStanSekvio& st, TWyborPrzekroju w, Parametry& P, double& bOut) {
  static const char* kody[5] = {"IPBS", "HKS", "IKS", "IKSH", "WT"};
  int v = std::clamp(w.Wariant, 0, 4);
  std::string rodzina = kody[v], nazwa = TekstBezJednostki(w, 1);
  if (v >= 1) nazwa = Sklej(nazwa, "-", TekstBezJednostki(w, 2));
  if (!Szukaj(st, rodzina, nazwa, P)) return;
  UstawOpis(P, rodzina + nazwa);
  std::string t1 = TekstWyboru(w, 1), t3 = TekstWyboru(w, 3);
  if (v == 4) {
    Wym(st, 2) = static_cast<float>(TekstNaLiczbeObliczen(t3));
    const auto& d = st.OstatniProfil.Dodatkowe;
    P.Masa = t3 == " 2.0" ? d[0] : t3 == " 2.5" ? d[1] : d[2];
  }
  double h = Wym(st, 0), b = Wym(st, 1), tw = Wym(st, 2), tf = Wym(st, 3);
  P.Avx = 2 * b * tf / 100;
  if (v == 4) {
    int kol = t3 == " 2.0" ? 0 : t3 == " 2.5" ? 1 : 2;
    static const double tab[6][3] = {{8.5, 10.63, 10.63},   {10.63, 13.28, 13.28}, {12.75, 15.94, 19.13},
                                     {17.0, 21.25, 25.5},   {31.88, 26.56, 31.88}, {38.25, 31.88, 38.25}};
    int wiersz = t1 == " 500" ? 0 : t1 == " 625" ? 1 : t1 == " 750" ? 2 : t1 == " 1000" ? 3 : t1 == " 1250" ? 4 : 5;
    P.Avy = tab[wiersz][kol];
  } else {
    P.Avy = (h - 2 * tf) * tw / 100;
  }
  SkrecanieRownoleglego(st, P, h, b, tw, tf);
  P.JtPN = (2 * SkrecanieProstokata(b, tf) + SkrecanieProstokata(h - tf, tw)) / 10000;
  P.WtPN = P.JtPN / (tf / 10);
  P.Ivx = std::pow(h - 2 * tf, 3) * tw / 120000;
  P.Ivy = 2 * tf * b * b * b / 120000;
  if (P.Jw == 0) P.Jw = ((h - tf) / 10) * ((h - tf) / 10) * P.Jy / 4;
  P.w1 = (h - tf) * b / 400;
  P.w2 = -P.w1;
  st.FlagiWynikow[7] = true;
  bOut = b;
  Rekord& e0 = Element(st, 0);
  double y0 = -h / 2;
  UstawZarys(e0, 1, b / 2, y0);
  UstawZarys(e0, 2, b / 2, y0 + tf);
  UstawZarys(e0, 3, tw / 2, y0 + tf);
  OdbijPunkty(e0, 4, 6, 7, Odbicie::OsX);
  OdbijPunkty(e0, 7, 12, 13, Odbicie::OsY);
  UstawZarys(e0, 13, 0, y0 + tf / 2);
  e0.LiczbaPunktow = 13;
  if (st.RodzajPrzekroju == StronaPrzekroju::Spawane) WskaznikiPrzekroju(st, 0, 0, P);
  ZakonczKatalog(st, P, tf, tw);
  if (v == 4) {
    P.ObwodZewn = st.OstatniProfil.Dodatkowe[4] * 1000.0;
    e0.Parametry = P;
  }
  UstawLinie(st,
             {{0, 1, 0, 6, 0, 15, h}, {1, 1, 0, 12, 0, 15, b}, {0, 12, 0, 11, 0, -15, tf}, {1, 3, 0, 10, 0, -20, tw}});
}

namespace {
// Properties of a half I-section that the two half generators share.
void WlasnosciPolowy(TStanSekvio& st, Parametry& P, double h, double b, double tw, double tf, double r, double D,
                     bool ograniczIvy) {
  double A = P.A, Jy = P.Jy;
  P.A = A / 2;
  P.Avx = b * tf / 100;
  P.Avy = (h / 2) * tw / 100;
  // The half has its own centroid, angle and moment about x. Its moment about
  // y is half the profile's; it is set after the integrals so that a flange
  // wider than the half is high cannot push it into Jx when the integrals
  // turn a vertical major axis back to x.
  P.Jx = 0;
  P.Jy = 0;
  P.xS = 0;
  P.yS = 0;
  P.Alfa = 0;
  PoliczCharakterystyki(st, P);
  P.Jy = Jy / 2;
  Element(st, 0).Parametry = P;
  if (st.RodzajPrzekroju == StronaPrzekroju::Walcowane) WskaznikiPrzekroju(st, 0, 0, P);
  P.Jt = (b * tf * tf * tf + (h / 2 - tf) * tw * tw * tw) / 30000;
  P.Wt = P.Jt / (tf / 10);
  P.JtPN = (SkrecanieProstokata(b, tf) + SkrecanieProstokata(h / 2 - tf, tw)) / 10000 + Wezel(D, tw, tf, r, 0.1, 0.145);
  P.WtPN = P.JtPN / (tf / 10);
  P.Ivx = ((h / 4 - P.yS) * (h / 4 - P.yS) * h * tw / 2 + h * h * h * tw / 96) / 10000;
  P.Ivy = b * b * b * tf / 120000;
  if (ograniczIvy && P.Ivy > P.Jy) P.Ivy = P.Jy;
  P.yT = tf / 2;
  P.w1 = P.w2 = P.Jw = 0;
  st.FlagiWynikow[7] = true;
  ZakonczKatalog(st, P, tf, tw);
}
}  // namespace

void ZarysPolowyDwuteownika(TStanSekvio& st, TWyborPrzekroju w, Parametry& P) {
  std::string nazwa = TekstBezJednostki(w, 1), rodzina = "2TPN";
  if (w.Wariant != 0)
    rodzina = "2TGO";
  else if (w.OpcjaA == 1)
    nazwa += "p";
  if (!Szukaj(st, rodzina, nazwa, P)) return;
  UstawOpis(P, "1/2I" + nazwa);
  double h = Wym(st, 0), b = Wym(st, 1), tw = Wym(st, 2), tf = Wym(st, 3), r = Wym(st, 4), r1 = Wym(st, 5);
  double D = SrednicaWpisanaDwuteownika(st.OstatniProfil);
  Rekord& e0 = Element(st, 0);
  double s = b / 28.56, y0 = -h / 2;
  double X[8] = {b / 2, b / 2, b / 2 - 0.293 * r1, b / 2 - r1, tw / 2 + r, tw / 2 + 0.293 * r, tw / 2, tw / 2};
  double Y[8] = {y0, y0 + tf - s - r1, y0 + tf - s - 0.293 * r1, y0 + tf - s, y0 + tf + s,
                 y0 + tf + s + 0.293 * r, y0 + tf + s + r, 0};
  for (int i = 1; i <= 8; ++i) UstawZarys(e0, i, X[i - 1], Y[i - 1]);
  OdbijPunkty(e0, 9, 16, 17, Odbicie::OsY);
  for (int i = 1; i <= 16; ++i) e0.Zarys[i - 1].y += h / 2;
  UstawZarys(e0, 17, 0, tf / 2);
  e0.LiczbaPunktow = 17;
  WlasnosciPolowy(st, P, h, b, tw, tf, r, D, true);
  UstawLinie(
      st,
      {{0, 1, 0, 8, 0, 15, h / 2}, {1, 1, 0, 16, 0, 15, b}, {0, 16, 0, 13, 12, -15, tf}, {1, 7, 0, 10, 0, -20, tw}});
}

void ZarysPolowyDwuteownikaRownoleglego(TStanSekvio& st, TWyborPrzekroju w, Parametry& P) {
  std::string rodzina = RodzinaRownoleglego(w), nazwa = NazwaRownoleglego(w);
  if (!Szukaj(st, rodzina, nazwa, P)) return;
  UstawOpis(P, "1/2" + rodzina + nazwa);
  double h = Wym(st, 0), b = Wym(st, 1), tw = Wym(st, 2), tf = Wym(st, 3), r = Wym(st, 4);
  double D = SrednicaWpisanaDwuteownika(st.OstatniProfil);
  Rekord& e0 = Element(st, 0);
  double y0 = -h / 2;
  double X[6] = {b / 2, b / 2, tw / 2 + r, tw / 2 + 0.293 * r, tw / 2, tw / 2};
  double Y[6] = {y0, y0 + tf, y0 + tf, y0 + tf + 0.293 * r, y0 + tf + r, 0};
  for (int i = 1; i <= 6; ++i) UstawZarys(e0, i, X[i - 1], Y[i - 1]);
  OdbijPunkty(e0, 7, 12, 13, Odbicie::OsY);
  for (int i = 1; i <= 12; ++i) e0.Zarys[i - 1].y += h / 2;
  UstawZarys(e0, 13, 0, tf / 2);
  e0.LiczbaPunktow = 13;
  WlasnosciPolowy(st, P, h, b, tw, tf, r, D, false);
  UstawLinie(
      st, {{0, 1, 0, 6, 0, 15, h / 2}, {1, 1, 0, 12, 0, 15, b}, {0, 12, 0, 11, 0, -15, tf}, {1, 6, 0, 7, 0, 20, tw}});
}

namespace {
void TekstyCeownika(TStanSekvio& st, double tw, double b, double h, double tf) {
  Rekord& e0 = Element(st, 0);
  e0.TekstyWymiarow[1].Ustaw(FormatujWartoscZJednostka(st, -1, "", tw));
  e0.TekstyWymiarow[2].Ustaw(FormatujWartoscZJednostka(st, -1, "", b));
  e0.TekstyWymiarow[3].Ustaw(FormatujWartoscZJednostka(st, -1, "", h));
  e0.TekstyWymiarow[4].Ustaw(FormatujWartoscZJednostka(st, -1, "", tf));
}

// Properties shared by both channel families.
void WlasnosciCeownika(TStanSekvio& st, Parametry& P, double h, double b, double tw, double tf, double r, double k1,
                       double k2, double przesuniecieT) {
  double D = SrednicaWpisanaKatownika(st.OstatniProfil);
  P.Avx = 2 * b * tf / 100;
  P.Avy = h * tw / 100;
  if (st.OstatniProfil.Jt != 0) {
    P.Wt = st.OstatniProfil.Jt / (tf / 10);
  } else {
    P.Jt = (2 * (b - tw) * tf * tf * tf + h * tw * tw * tw) / 30000;
    P.Wt = P.Jt / (tf / 10);
    st.OstatniProfil.Jt = static_cast<float>(P.Jt);
  }
  P.JtPN = (2 * SkrecanieProstokata(b - tw, tf) + SkrecanieProstokata(h, tw)) / 10000 + Wezel(D, tw, tf, r, k1, k2);
  P.WtPN = P.JtPN / (tf / 10);
  double If = (h / 2 - tf / 2) * (h / 2 - tf / 2) * (b - tw) * tf + tf * tf * tf * (b - tw) / 12;
  if (P.Jw == 0) {
    double If1 = If / 10000, Iw = h * h * h * tw / 12 / 10000;
    P.Jw = (If1 * If1 + 2 * If1 * Iw) * (b / 10 - tw / 20) * (b / 10 - tw / 20) / (3 * P.Jx);
  }
  double e = st.OstatniProfil.xS;
  P.Ivx = h * h * h * tw / 120000;
  P.Ivy = ((b / 2 - e) * (b / 2 - e) * 2 * tf * b + 2 * tf * b * b * b / 12) / 10000;
  if (st.OstatniProfil.xT != 0)
    P.xT = st.OstatniProfil.xT;
  else
    P.xT = -(b - tw / 2) * If / (P.Jx * 10000) - przesuniecieT;
  st.FlagiWynikow[7] = true;
}
}  // namespace

void ZarysCeownikaNormalnego(TStanSekvio& st, TWyborPrzekroju w, Parametry& P, double& bOut) {
  std::string rodzina = w.Wariant == 1 ? "CE" : w.Wariant == 4 ? "CGO" : "CPN";
  std::string nazwa = TekstBezJednostki(w, 1);
  if (w.Wariant == 0 && w.OpcjaA == 1) nazwa += "p";
  if (!Szukaj(st, rodzina, nazwa, P)) return;
  UstawOpis(P, (w.Wariant == 0 ? std::string("C") : w.Wariant == 4 ? std::string("GOST") : rodzina) + nazwa);
  double h = Wym(st, 0), b = Wym(st, 1), tw = Wym(st, 2), tf = Wym(st, 3), r = Wym(st, 4), r1 = Wym(st, 5);
  WlasnosciCeownika(st, P, h, b, tw, tf, r, 0.1, 0.145, 0);
  bOut = b;
  Rekord& e0 = Element(st, 0);
  double s = b / 50, y0 = -h / 2;
  double X[8] = {0, b, b, b - 0.293 * r1, b - r1, tw + r, tw + 0.293 * r, tw};
  double Y[8] = {y0, y0, y0 + tf - s - r1, y0 + tf - s - 0.293 * r1, y0 + tf - s, y0 + tf + s, y0 + tf + s + 0.293 * r,
                 y0 + tf + s + r};
  ZarysCeownikaWalcowanego(e0, X, Y, 8, b / 2, y0 + tf / 2);
  if (st.RodzajPrzekroju == StronaPrzekroju::Walcowane) {
    WskaznikiPrzekroju(st, 0, 0, P);
    // The Polish channels' inner flange faces slope by 8 %, above 300 mm by 5 %.
    if (rodzina == "CPN") PlastyczneZLukami(P, "ceownik_pochylony", {h, b, tw, tf, r, r1, h > 300 ? 5.0 : 8.0});
  }
  ZakonczKatalog(st, P, tf, tw);
  TekstyCeownika(st, tw, b, h, tf);
  UstawLinie(st, {{0, 2, 0, 15, 0, 30, h}, {1, 1, 0, 2, 0, 15, b}, {0, 2, 0, 5, 6, 15, tf}, {1, 8, 0, 1, 0, -20, tw}});
}

void ZarysCeownikaRownoleglego(TStanSekvio& st, TWyborPrzekroju w, Parametry& P, double& bOut) {
  std::string rodzina = w.Wariant == 3 ? "UAE" : "UAP";
  std::string nazwa = TekstBezJednostki(w, 1);
  if (!Szukaj(st, rodzina, nazwa, P)) return;
  UstawOpis(P, rodzina + nazwa);
  double h = Wym(st, 0), b = Wym(st, 1), tw = Wym(st, 2), tf = Wym(st, 3), r = Wym(st, 4);
  WlasnosciCeownika(st, P, h, b, tw, tf, r, 0.076, 0.07, tw / 2);
  bOut = b;
  Rekord& e0 = Element(st, 0);
  double y0 = -h / 2;
  double X[6] = {0, b, b, tw + r, tw + 0.293 * r, tw};
  double Y[6] = {y0, y0, y0 + tf, y0 + tf, y0 + tf + 0.293 * r, y0 + tf + r};
  ZarysCeownikaWalcowanego(e0, X, Y, 6, b / 2, y0 + tf / 2);
  if (st.RodzajPrzekroju == StronaPrzekroju::Walcowane) WskaznikiPrzekroju(st, 0, 0, P);
  ZakonczKatalog(st, P, tf, tw);
  TekstyCeownika(st, tw, b, h, tf);
  UstawLinie(st, {{0, 2, 0, 11, 0, 30, h}, {1, 1, 0, 2, 0, 15, b}, {0, 2, 0, 3, 0, 15, tf}, {1, 6, 0, 1, 0, -20, tw}});
}

namespace {
// Properties and outline of a rolled angle; `nierowny` gives the vertical leg its own length.
bool KatownikWalcowany(TStanSekvio& st, const TWyborPrzekroju& w, Parametry& P, bool nierowny) {
  std::string nazwa = TekstBezJednostki(w, 1) + "x" + TekstBezJednostki(w, 2);
  if (!Szukaj(st, nierowny ? "KWN" : "KWR", nazwa, P)) return false;
  UstawOpis(P, "L" + nazwa);
  double h = Wym(st, 0), b = Wym(st, 1), tw = Wym(st, 2), tf = Wym(st, 3), r = Wym(st, 4), r1 = Wym(st, 5);
  double D = SrednicaWpisanaKatownika(st.OstatniProfil);
  Rekord& e0 = Element(st, 0);
  double t = tw;
  double X[7] = {0, b, b, b - 0.293 * r1, b - r1, t + r, t + 0.293 * r};
  double Y[7] = {0, 0, t - r1, t - 0.293 * r1, t, t, t + 0.293 * r};
  for (int i = 1; i <= 7; ++i) UstawZarys(e0, i, X[i - 1], Y[i - 1]);
  if (nierowny) {
    UstawZarys(e0, 8, t, t + r);
    UstawZarys(e0, 9, t, h - r1);
    UstawZarys(e0, 10, t - 0.293 * r1, h - 0.293 * r1);
    UstawZarys(e0, 11, t - r1, h);
    UstawZarys(e0, 12, 0, h);
  } else {
    OdbijPunkty(e0, 8, 12, 14, Odbicie::Przekatna);
  }
  UstawZarys(e0, 13, b / 2, tf / 2);
  e0.LiczbaPunktow = 13;
  P.Avx = b * tf / 100;
  P.Avy = h * tw / 100;
  if (st.OstatniProfil.Jt != 0) {
    P.Wt = st.OstatniProfil.Jt / (tw / 10);
  } else {
    P.Jt = (tw * tw * tw * (h - tf / 2) + tf * tf * tf * (b - tw / 2)) / 30000;
    P.Wt = P.Jt / (tw / 10);
    st.OstatniProfil.Jt = static_cast<float>(P.Jt);
  }
  P.JtPN = (SkrecanieProstokata(b - tw / 2, tf) + SkrecanieProstokata(h - tf / 2, tw)) / 10000 +
           Wezel(D, tw, tf, r, 0.076, 0.07);
  P.WtPN = P.JtPN / (tw / 10);
  P.xT = P.yT = tw / 2;
  st.FlagiWynikow[7] = true;
  if (st.RodzajPrzekroju == StronaPrzekroju::Walcowane) {
    WskaznikiPrzekroju(st, 0, 0, P);
    if (nierowny)
      PlastyczneZLukami(P, "katownik_nierowny", {h, b, tw, r, r1});
    else
      PlastyczneZLukami(P, "katownik", {b, tw, r, r1});
  }
  ZakonczKatalog(st, P, tw, tw);
  return true;
}
}  // namespace

void ZarysKatownikaRownoramiennego(TStanSekvio& st, TWyborPrzekroju w, Parametry& P, double& b, double& tw) {
  if (!KatownikWalcowany(st, w, P, false)) return;
  b = Wym(st, 1);
  tw = Wym(st, 2);
  double h = Wym(st, 0);
  UstawLinie(st, {{0, 1, 0, 12, 0, -15, h}, {1, 1, 0, 2, 0, 15, b}, {0, 2, 0, 5, 0, 15, tw}});
}

void ZarysKatownikaNierownoramiennego(TStanSekvio& st, TWyborPrzekroju w, Parametry& P, double& b, double& tw,
                                      double& h) {
  if (!KatownikWalcowany(st, w, P, true)) return;
  b = Wym(st, 1);
  tw = Wym(st, 2);
  h = Wym(st, 0);
  UstawLinie(st, {{0, 1, 0, 12, 0, -15, h}, {1, 1, 0, 2, 0, 15, b}, {0, 2, 0, 5, 0, 15, tw}});
}

void ZarysTeownikaWalcowanego(TStanSekvio& st, TWyborPrzekroju w, Parametry& P) {
  std::string nazwa = TekstBezJednostki(w, 1);
  if (!Szukaj(st, w.Rodzina == 4 ? "TW" : "TN", nazwa, P)) return;
  UstawOpis(P, "T" + nazwa);
  double h = Wym(st, 0), b = Wym(st, 1), tw = Wym(st, 2), tf = Wym(st, 3), r = Wym(st, 4), r1 = Wym(st, 5),
         r2 = Wym(st, 6);
  double D = SrednicaWpisanaDwuteownika(st.OstatniProfil);
  P.Avx = b * tf / 100;
  P.Avy = h * tw / 100;
  P.Jt = (b * tf * tf * tf + (h - tf) * tw * tw * tw) / 30000;
  P.Wt = P.Jt / (tf / 10);
  P.JtPN = (SkrecanieProstokata(b, tf) + SkrecanieProstokata(h - tf, tw)) / 10000 + Wezel(D, tw, tf, r, 0.1, 0.145);
  P.WtPN = P.JtPN / (tf / 10);
  P.yT = tf / 2;
  double e = st.OstatniProfil.yS;
  P.Ivx = (((h + tf) / 2 - e) * ((h + tf) / 2 - e) * (h - tf) * tw + std::pow(h - tf, 3) * tw / 12) / 10000;
  P.Ivy = b * b * b * tf / 120000;
  Rekord& e0 = Element(st, 0);
  double s = b / 100;
  double X[9] = {b / 2, b / 2, b / 2 - 0.293 * r1, b / 2 - r1, tw / 2 + r, tw / 2 + 0.293 * r, tw / 2,
                 tw / 2 - h / 50, tw / 2 - 0.9 * r2};
  double Y[9] = {0, tw - s - r1, tw - s - 0.293 * r1, tw - s, tw + s, tw + s + 0.293 * r, tw + s + r, h - 0.9 * r2, h};
  for (int i = 1; i <= 9; ++i) UstawZarys(e0, i, X[i - 1], Y[i - 1]);
  OdbijPunkty(e0, 10, 18, 19, Odbicie::OsY);
  UstawZarys(e0, 19, 0, tf / 2);
  e0.LiczbaPunktow = 19;
  if (st.RodzajPrzekroju == StronaPrzekroju::Walcowane) {
    WskaznikiPrzekroju(st, 0, 0, P);
    // The rolled tees' flange and stem faces taper by 2 %.
    if (w.Rodzina == 4) PlastyczneZLukami(P, "teownik", {h, b, tw, r, r1, r2}, 2);
  }
  st.FlagiWynikow[7] = true;
  ZakonczKatalog(st, P, tf, tw);
  UstawLinie(st,
             {{0, 18, 0, 10, 0, -15, h}, {1, 1, 0, 18, 0, 15, b}, {0, 1, 0, 4, 5, 15, tf}, {1, 7, 8, 12, 11, 0, tw}});
}

void ZarysZetownika(TStanSekvio& st, TWyborPrzekroju w, Parametry& P) {
  std::string nazwa = TekstBezJednostki(w, 1);
  if (!Szukaj(st, w.OpcjaA == 1 ? "ZDIN" : "ZPN", nazwa, P)) return;
  UstawOpis(P, "Z" + nazwa);
  double h = Wym(st, 0), b = Wym(st, 1), tw = Wym(st, 2), tf = Wym(st, 3), r = Wym(st, 4), r1 = Wym(st, 5);
  double D = SrednicaWpisanaKatownika(st.OstatniProfil);
  Rekord& e0 = Element(st, 0);
  double y0 = -h / 2;
  double X[8] = {-tw / 2, b - tw / 2, b - tw / 2, b - tw / 2 - 0.293 * r1, b - tw / 2 - r1, tw / 2 + r,
                 tw / 2 + 0.293 * r, tw / 2};
  double Y[8] = {y0, y0, y0 + tf - r1, y0 + tf - 0.293 * r1, y0 + tf, y0 + tf, y0 + tf + 0.293 * r, y0 + tf + r};
  for (int i = 1; i <= 8; ++i) UstawZarys(e0, i, X[i - 1], Y[i - 1]);
  for (int i = 9; i <= 16; ++i) {
    TPunktP p = PunktZarysu(e0, i - 8);
    UstawZarys(e0, i, -p.x, -p.y);
  }
  UstawZarys(e0, 17, (b - tw) / 2, y0 + tf / 2);
  e0.LiczbaPunktow = 17;
  P.Avx = 2 * b * tf / 100;
  P.Avy = h * tw / 100;
  PoliczCharakterystyki(st, P);
  if (P.Jt == 0) P.Jt = (2 * (b - tw / 2) * tf * tf * tf + (h - tf) * tw * tw * tw) / 30000;
  P.Wt = P.Jt / (tf / 10);
  P.JtPN = (2 * SkrecanieProstokata(b - tw / 2, tf) + SkrecanieProstokata(h - tf, tw)) / 10000 +
           Wezel(D, tw, tf, r, 0.1, 0.145);
  P.WtPN = P.JtPN / (tf / 10);
  P.w2 = -P.w2;
  if (P.w1 == 0) {
    double e = ((h - tf) / 2) * std::tan(P.Alfa);
    P.w1 = (b - e) * (h - tf) / 200;
    P.w2 = -e * (h - tf) / 200;
  }
  if (P.Jw == 0)
    P.Jw = (h - tf) * (h - tf) * b * b * b * tw / 12 * (2 * (h - tf) + b) / (2 * b + (h - tf)) / 1e6;
  if (st.RodzajPrzekroju == StronaPrzekroju::Walcowane) WskaznikiPrzekroju(st, 0, 0, P);
  st.FlagiWynikow[7] = true;
  ZakonczKatalog(st, P, tf, tw);
  UstawLinie(st, {{0, 10, 0, 1, 0, -15, h},
              {1, 1, 0, 2, 0, 15, b},
              {0, 5, 0, 2, 0, -15, tf},
              {1, 8, 0, 1, 0, -20, tw},
              {1, 10, 0, 2, 0, -15, 2 * b - tw}});
}

}  // namespace qd6::sekvio
