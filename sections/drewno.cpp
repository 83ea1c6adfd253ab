// Timber sections: jointed tee, I and box sections of rectangular boards
// (glued or mechanically fastened, the γ method) and spaced boards.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "common/klasy_drewna.h"
#include "common/liczby_delphi.h"
#include "sections/drewno_zlozone.h"
#include "sections/sekvio.h"
#include "sections/wspolne.h"

namespace qd6::sekvio {

using namespace wspolne;

namespace {

// The class of a caption of a class button; a caption without a row of the
// common table reads as C24.
const TKlasaDrewna& Klasa(const std::string& nazwa) {
  const TKlasaDrewna* k = KlasaDrewna(KodKlasyDrewna(nazwa));
  return k ? *k : *KlasaDrewna(KodKlasyDrewna("C24"));
}

std::string Cm(double x) { return FormatujWymiar(0, 0, 0, x); }

// Builds one board (height and width texts in cm) into element 0 and returns
// its height and width in mm.
// The property record keeps what the last board put in it (dimensions,
// refined torsion, perimeter); the jointed routine replaces the rest.
void Deska(TStanSekvio& st, const TWyborPrzekroju& w, Parametry& P, const std::string& h, const std::string& b,
           double& H, double& B) {
  TWyborPrzekroju lok = w;
  UstawTekstWyboru(lok, 1, h);
  UstawTekstWyboru(lok, 2, b);
  std::memset(static_cast<void*>(&P), 0, sizeof P);
  ZarysProstokata(st, lok, P, H, B);
}

void Czesci(TStanSekvio& st, int n) {
  st.LiczbaCzesci = n;
  Element(st, n);
  st.CzesciPrzekroju.resize(n + 1);
}

void Kopiuj(TStanSekvio& st, int czesc) { st.CzesciPrzekroju[czesc] = st.CzesciPrzekroju[0]; }

void Przesun(TStanSekvio& st, int czesc, double x, double y) { PrzeksztalcCzesc(st, czesc, false, false, x, y, 0); }

TModulyDrewna Moduly(const TKlasaDrewna& k) { return {k.E0mean, k.E005, k.rhok}; }

// The γ factor of a joint whose fastener texts are typed on the main window
// (the span too).
double Gamma(const TStanSekvio& st, double A1, const TKlasaDrewna& kPasa, const TKlasaDrewna& kSrodnika,
             const std::string& tD, const std::string& tS, bool otwory, bool polowa) {
  return GammaLaczenia(A1, Moduly(kPasa), Moduly(kSrodnika), TekstNaLiczbeObliczen(tD), TekstNaLiczbeObliczen(tS),
                       otwory, TekstNaLiczbeObliczen(st.Okno.EditDl), polowa);
}

}  // namespace

int GestoscKlasyDrewna(const std::string& klasa) { return Klasa(klasa).rhok; }

std::uint8_t IndeksKlasyDrewna(const std::string& klasa) { return KodKlasyDrewna(Klasa(klasa).Nazwa); }

void CharakterystykiDrewnaZlozonego(TStanSekvio& st, Parametry& P) {
  int rodz = st.WyborPrzekroju.Rodzina;
  int n = std::min<int>(st.LiczbaCzesci, static_cast<int>(st.CzesciPrzekroju.size()) - 1);
  std::array<TDeska, 6> cz{};
  for (int i = 1; i <= n && i <= 5; ++i) {
    const Parametry& c = st.CzesciPrzekroju[i].Parametry;
    cz[i] = {c.A, c.Jx, c.Jy, c.Jt, c.WymiaryProfilu[0], c.WymiaryProfilu[3]};
  }
  const auto& ok = st.Okno;
  std::string nGora = ok.SpeedButtonKlasa1, nSrodnik = ok.SpeedButtonKlasaDr, nDol = nSrodnik;
  double g1 = 1, g3 = 1;
  bool polowa = rodz >= 4 && rodz <= 6;
  double Adol = rodz == 3 ? cz[3].A : cz[4].A;
  if (ok.RadioButtonGwozdzie) {
    g1 = Gamma(st, cz[1].A, Klasa(nGora), Klasa(nSrodnik), ok.EditD1, ok.EditS1, ok.CheckBoxOtw1, polowa);
    if (rodz == 2) {
      g3 = 0;
    } else {
      nDol = ok.SpeedButtonKlasa3;
      g3 = Gamma(st, Adol, Klasa(nDol), Klasa(nSrodnik), ok.EditD3, ok.EditS3, ok.CheckBoxOtw3, polowa);
    }
  }
  double szczelina = st.CzesciPrzekroju.size() > 2 ? st.CzesciPrzekroju[2].Parametry.WymiaryProfilu[1] : 0;
  TPrzekrojZlaczony z = PrzekrojZlaczony(rodz, cz, Moduly(Klasa(nGora)), Moduly(Klasa(nSrodnik)),
                                         Moduly(Klasa(nDol)), g1, g3, szczelina);
  bool rozne = rodz == 2 ? nGora != nSrodnik : (nGora != nSrodnik || nGora != nDol);
  P.yS = z.a2 * 10;
  P.A = z.A;
  P.Avx = z.Avx;
  P.Avy = z.Avy;
  P.Jx = z.Jx;
  P.Wcx = z.Wcx;
  P.Wtx = z.Wtx;
  P.Jy = z.Jy;
  P.Wcy = z.Wcy;
  P.Jt = z.Jt;
  if (rozne) P.Masa = z.Masa;
  P.Wty = P.Wcy;
  P.Wt = z.Wt;
  P.Wplx = P.Wply = P.Ivx = P.Ivy = 0;
  P.xS = 0;
  P.Alfa = 0;
}

TDeska DeskaProstokatna(double H, double B) {
  double mn = std::min(B, H), mx = std::max(B, H);
  return {B * H / 100, B * H * H * H / 120000, H * B * B * B / 120000, mn * mn * mn * mx / 30000, H, B};
}

double GammaLaczenia(double A1, const TModulyDrewna& pas, const TModulyDrewna& srodnik, double d, double s,
                     bool otwory, double L, bool polowa) {
  double rm = std::sqrt(double(pas.Gestosc) * srodnik.Gestosc);
  double Kser = otwory ? std::pow(rm, 1.5) * d / 20 : std::pow(rm, 1.5) * std::pow(d, 0.8) / 25;
  double Ku = 2 * Kser / 3;
  double mian = L * L * Ku;
  // No fastener, no span: the flange carries nothing with the web.
  if (!(mian > 0)) return 0;
  // E05 in GPa, A in cm², s in mm, L in m: the factor 0.1 makes the units agree.
  double t = M_PI * M_PI * 0.1 * A1 * pas.E05 * s / mian;
  if (polowa) t /= 2;
  return 1 / (1 + t);
}

TPrzekrojZlaczony PrzekrojZlaczony(int rodz, const std::array<TDeska, 6>& cz, const TModulyDrewna& kg,
                                   const TModulyDrewna& ks, const TModulyDrewna& kd, double g1, double g3,
                                   double szczelina) {
  double A[6], I[6], Jy[6], Jt[6], h[6], b[6];
  for (int i = 0; i < 6; ++i) {
    A[i] = cz[i].A;
    I[i] = cz[i].Jx;
    Jy[i] = cz[i].Jy;
    Jt[i] = cz[i].Jt;
    h[i] = cz[i].h;
    b[i] = cz[i].b;
  }
  TPrzekrojZlaczony z;
  double r1 = kg.E / ks.E, r3 = kd.E / ks.E;
  z.r1 = r1;
  z.r3 = r3;
  double a1p = 0, a3p = 0;
  if (rodz == 2 || rodz == 3 || rodz == 5) a1p = (h[1] + h[2]) / 2;
  if (rodz == 4 || rodz == 6) a1p = (h[3] - h[1]) / 2;
  if (rodz == 3) a3p = (h[2] + h[3]) / 2;
  if (rodz == 4 || rodz == 6) a3p = (h[3] - h[4]) / 2;
  if (rodz == 5) a3p = (h[3] + h[4]) / 2;
  double a2 = 0;
  if (rodz == 2)
    a2 = g1 * kg.E * A[1] * a1p / (g1 * kg.E * A[1] + ks.E * A[2]);
  else if (rodz == 3)
    a2 = (g1 * kg.E * A[1] * a1p - g3 * kd.E * A[3] * a3p) / (g1 * kg.E * A[1] + ks.E * A[2] + g3 * kd.E * A[3]);
  else if (rodz == 4)
    a2 = (2 * g1 * kg.E * A[1] * a1p - 2 * g3 * kd.E * A[4] * a3p) /
         (2 * g1 * kg.E * A[1] + ks.E * A[3] + 2 * g3 * kd.E * A[4]);
  else
    a2 = (g1 * kg.E * A[1] * a1p - g3 * kd.E * A[4] * a3p) / (g1 * kg.E * A[1] + 2 * ks.E * A[3] + g3 * kd.E * A[4]);
  a2 /= 10;
  double a1 = a1p / 10 - a2, a3 = a3p / 10 + a2;
  z.a1 = a1;
  z.a2 = a2;
  z.a3 = a3;
  double tmax = 0;
  switch (rodz) {
    case 2:
      z.A = r1 * A[1] + A[2];
      z.Avx = r1 * A[1];
      z.Avy = A[2];
      z.Jx = r1 * (I[1] + g1 * A[1] * a1 * a1) + I[2] + A[2] * a2 * a2;
      z.Wcx = z.Jx / (h[1] / 20 + a1);
      z.Wtx = z.Jx / (h[2] / 20 + a2);
      z.Jy = r1 * Jy[1] + Jy[2];
      z.Wcy = z.Jy / (b[1] / 20);
      z.Jt = r1 * Jt[1] + Jt[2];
      z.Masa = (kg.Gestosc * A[1] + ks.Gestosc * A[2]) / 10000.0;
      tmax = std::max(h[1], b[2]);
      break;
    case 3:
      z.A = r1 * A[1] + A[2] + r3 * A[3];
      z.Avx = 2 * r1 * A[1];
      z.Avy = A[2];
      z.Jx = r1 * (I[1] + g1 * A[1] * a1 * a1) + I[2] + A[2] * a2 * a2 + r3 * (I[3] + g3 * A[3] * a3 * a3);
      z.Wcx = z.Jx / (h[1] / 20 + a1);
      z.Wtx = z.Jx / (h[3] / 20 + a3);
      z.Jy = r1 * Jy[1] + Jy[2] + r3 * Jy[3];
      z.Wcy = z.Jy / (std::max(b[1], b[3]) / 20);
      z.Jt = r1 * Jt[1] + Jt[2] + r3 * Jt[3];
      z.Masa = (kg.Gestosc * A[1] + ks.Gestosc * A[2] + kd.Gestosc * A[3]) / 10000.0;
      tmax = std::max({h[1], b[2], h[3]});
      break;
    case 4: {
      z.A = 2 * r1 * A[1] + A[3] + 2 * r3 * A[4];
      z.Avx = 2 * r1 * A[1] + 2 * r3 * A[4];
      z.Avy = A[3];
      z.Jx = 2 * r1 * (I[1] + g1 * A[1] * a1 * a1) + I[3] + A[3] * a2 * a2 + 2 * r3 * (I[4] + g3 * A[4] * a3 * a3);
      z.Wcx = z.Jx / (h[1] / 20 + a1);
      z.Wtx = z.Jx / (h[4] / 20 + a3);
      double c1 = (b[3] / 2 + b[1] / 2) / 10, c3 = (b[3] / 2 + b[4] / 2) / 10;
      z.c1 = c1;
      z.c3 = c3;
      z.Jy = 2 * r1 * (Jy[1] + g1 * A[1] * c1 * c1) + Jy[3] + 2 * r3 * (Jy[4] + g3 * A[4] * c3 * c3);
      z.Wcy = z.Jy / (std::max(b[1], b[4]) / 20);
      z.Jt = 2 * r1 * Jt[1] + Jt[3] + 2 * r3 * Jt[4];
      z.Masa = (2 * kg.Gestosc * A[1] + ks.Gestosc * A[3] + 2 * kd.Gestosc * A[4]) / 10000.0;
      tmax = std::max({h[1], b[3], h[4]});
      break;
    }
    default: {  // boxes 5 and 6
      z.A = r1 * A[1] + 2 * A[2] + r3 * A[4];
      z.Avx = r1 * A[1] + r3 * A[4];
      z.Avy = 2 * A[2];
      z.Jx = r1 * (I[1] + g1 * A[1] * a1 * a1) + 2 * (I[2] + A[2] * a2 * a2) + r3 * (I[4] + g3 * A[4] * a3 * a3);
      z.Wcx = z.Jx / (h[1] / 20 + a1);
      z.Wtx = z.Jx / (h[4] / 20 + a3);
      double c = rodz == 5 ? (szczelina / 2 + b[2] / 2) / 10 : (b[1] / 2 + b[2] / 2) / 10;
      z.c1 = z.c3 = c;
      z.Jy = 2 * (Jy[2] + ((g1 + g3) / 2) * A[2] * c * c) + r1 * Jy[1] + r3 * Jy[4];
      z.Wcy = rodz == 5 ? z.Jy / (b[1] / 20) : z.Jy / (b[1] / 20 + b[2] / 20);
      z.Jt = std::pow(2 * b[2], 3) * h[2] / 30000 + r1 * Jt[1] + r3 * Jt[4];
      z.Masa = (kg.Gestosc * A[1] + 2 * ks.Gestosc * A[3] + kd.Gestosc * A[4]) / 10000.0;
      tmax = std::max({h[1], b[2], h[4]});
      break;
    }
  }
  z.Wt = tmax > 0 ? z.Jt / tmax * 10 : 0;
  return z;
}

namespace {
// Builds the boards of a jointed section into the store and names it.
void Drewno(TStanSekvio& st, const TWyborPrzekroju& w, Parametry& P) {
  int rodz = w.Rodzina;
  std::string H1 = TekstWyboru(w, 1), B1 = TekstWyboru(w, 2), H2 = TekstWyboru(w, 3), B2 = TekstWyboru(w, 4);
  std::string B3 = TekstWyboru(w, 6), H3 = TekstWyboru(w, 8);
  double h1v = LiczbaZTekstu(w, 1), b1v = LiczbaZTekstu(w, 2), h2v = LiczbaZTekstu(w, 3), b2v = LiczbaZTekstu(w, 4);
  double b3v = LiczbaZTekstu(w, 6), h3v = LiczbaZTekstu(w, 8), av = LiczbaZTekstu(w, 9);
  double hh1, bb1, hh2, bb2, hh3, bb3;  // mm
  switch (rodz) {
    case 2:
      Czesci(st, 2);
      Deska(st, w, P, H1, B1, hh1, bb1);
      Kopiuj(st, 1);
      Deska(st, w, P, H2, B2, hh2, bb2);
      Kopiuj(st, 2);
      Przesun(st, 1, 0, (hh1 + hh2) / 2);
      UstawOpis(P, Sklej("T", TekstBezJednostki(w, 2), "x", TekstBezJednostki(w, 1), "/", TekstBezJednostki(w, 4), "x",
                         TekstBezJednostki(w, 3)));
      break;
    case 3:
      Czesci(st, 3);
      Deska(st, w, P, H1, B1, hh1, bb1);
      Kopiuj(st, 1);
      Deska(st, w, P, H2, B2, hh2, bb2);
      Kopiuj(st, 2);
      Deska(st, w, P, H3, B3, hh3, bb3);
      Kopiuj(st, 3);
      Przesun(st, 1, 0, (hh1 + hh2) / 2);
      Przesun(st, 3, 0, -(hh2 + hh3) / 2);
      UstawOpis(P, "2T3-" + Cm(h1v + h2v + h3v) + "x" + Cm(b1v) + "/" + Cm(b3v));
      break;
    case 4:
      Czesci(st, 5);
      Deska(st, w, P, H1, Cm(b1v / 2), hh1, bb1);
      Kopiuj(st, 1);
      Kopiuj(st, 2);
      Deska(st, w, P, H2, B2, hh2, bb2);
      Kopiuj(st, 3);
      Deska(st, w, P, H3, Cm(b3v / 2), hh3, bb3);
      Kopiuj(st, 4);
      Kopiuj(st, 5);
      Przesun(st, 1, -(bb1 + bb2) / 2, (hh2 - hh1) / 2);
      Przesun(st, 2, (bb1 + bb2) / 2, (hh2 - hh1) / 2);
      Przesun(st, 4, -(bb3 + bb2) / 2, -(hh2 - hh3) / 2);
      Przesun(st, 5, (bb3 + bb2) / 2, -(hh2 - hh3) / 2);
      UstawOpis(P, "2T5-" + Cm(h2v) + "x" + Cm(b1v + b2v) + "/" + Cm(b3v + b2v));
      break;
    case 5:
    case 6: {
      Czesci(st, 4);
      Deska(st, w, P, H1, B1, hh1, bb1);
      Kopiuj(st, 1);
      Deska(st, w, P, H2, Cm(b2v / 2), hh2, bb2);
      Kopiuj(st, 2);
      Kopiuj(st, 3);
      Deska(st, w, P, H3, B3, hh3, bb3);
      Kopiuj(st, 4);
      double a = av * 10;
      if (rodz == 5) {
        Przesun(st, 1, 0, (hh1 + hh2) / 2);
        Przesun(st, 2, -(a + bb2) / 2, 0);
        Przesun(st, 3, (a + bb2) / 2, 0);
        Przesun(st, 4, 0, -(hh2 + hh3) / 2);
        st.CzesciPrzekroju[2].Parametry.WymiaryProfilu[1] = a;
      } else {
        Przesun(st, 1, 0, (hh2 - hh1) / 2);
        Przesun(st, 2, -(bb1 + bb2) / 2, 0);
        Przesun(st, 3, (bb1 + bb2) / 2, 0);
        Przesun(st, 4, 0, -(hh2 - hh3) / 2);
      }
      UstawOpis(P, "SkD" + Cm(h1v + h2v + h3v) + "x" + Cm(b1v) + "/" + Cm(b3v));
      break;
    }
  }
}

// A glued section of several members: its outline, then its properties.
void DrewnoZlozone(TStanSekvio& st, const TWyborPrzekroju& w, Parametry& P) {
  Drewno(st, w, P);
  CharakterystykiDrewnaZlozonego(st, P);
}

// A dimension as a text of the description: up to seven significant digits
// with a decimal comma, as a user types it.
std::string TekstLiczby(double x) {
  std::string t = FloatToStrF(x, ffGeneral, 7, 0);
  for (char& c : t)
    if (c == '.') c = ',';
  return t;
}
}  // namespace

void OpisDrewnaDlaCzytelnikow(TStanSekvio& st, const TWyborPrzekroju& w, Parametry& P) {
  if (w.Rodzaj != StronaPrzekroju::Drewniane) return;
  Rekord& e0 = Element(st, 0);
  const int r = w.Rodzina;
  const TOknoSekvio& ok = st.Okno;
  auto cm = [&](int k) { return TekstLiczby(LiczbaZTekstu(w, k)); };
  for (auto& t : e0.TekstyWymiarow) t.Ustaw("");
  std::fill(std::begin(e0.KodyRodzaju) + 2, std::end(e0.KodyRodzaju), 0);
  e0.Zarezerwowane1232 = 0;
  P.RozstawWewnetrzny = 0;
  enum { b1, h1, b2, h2, b3, h3, d1, d3 };
  if (r == 0 || r >= 7) {
    // A board, or the board of spaced boards: the readers' rectangle b2 × h2.
    e0.TekstyWymiarow[b2].Ustaw(cm(2));
    e0.TekstyWymiarow[h2].Ustaw(cm(1));
    if (r >= 7) P.RozstawWewnetrzny = LiczbaZTekstu(w, 9);
    e0.Parametry.RozstawWewnetrzny = P.RozstawWewnetrzny;
    return;
  }
  if (r == 1) {
    e0.TekstyWymiarow[b2].Ustaw(cm(1));
    e0.TekstyWymiarow[h2].Ustaw(cm(1));
    return;
  }
  e0.TekstyWymiarow[b1].Ustaw(cm(2));
  e0.TekstyWymiarow[h1].Ustaw(cm(1));
  e0.TekstyWymiarow[b2].Ustaw(cm(4));
  e0.TekstyWymiarow[h2].Ustaw(cm(3));
  if (r >= 3) {
    e0.TekstyWymiarow[b3].Ustaw(cm(6));
    e0.TekstyWymiarow[h3].Ustaw(cm(8));
  }
  if (r == 5) P.RozstawWewnetrzny = LiczbaZTekstu(w, 9);
  e0.Parametry.RozstawWewnetrzny = P.RozstawWewnetrzny;
  // The classes the properties were computed with: a glued section's
  // bottom part is of the web's class.
  const bool mechaniczne = ok.RadioButtonGwozdzie;
  e0.KodyRodzaju[2] = mechaniczne ? 1 : 0;
  e0.KodyRodzaju[3] = IndeksKlasyDrewna(ok.SpeedButtonKlasa1);
  e0.KodyRodzaju[4] = IndeksKlasyDrewna(ok.SpeedButtonKlasaDr);
  if (r >= 3) e0.KodyRodzaju[5] = IndeksKlasyDrewna(mechaniczne ? ok.SpeedButtonKlasa3 : ok.SpeedButtonKlasaDr);
  e0.GruboscMaks = e0.GruboscMin = 0;
  if (!mechaniczne) return;
  e0.TekstyWymiarow[d1].Ustaw(TekstLiczby(TekstNaLiczbeObliczen(ok.EditD1)));
  e0.GruboscMaks = TekstNaLiczbeObliczen(ok.EditS1);
  e0.KodyRodzaju[7] = ok.CheckBoxOtw1 ? 1 : 0;
  if (r >= 3) {
    e0.TekstyWymiarow[d3].Ustaw(TekstLiczby(TekstNaLiczbeObliczen(ok.EditD3)));
    e0.GruboscMin = TekstNaLiczbeObliczen(ok.EditS3);
    e0.Zarezerwowane1232 = ok.CheckBoxOtw3 ? 1 : 0;
  }
}

void DrewnoTeowe(TStanSekvio& st, TWyborPrzekroju w, Parametry& P) { DrewnoZlozone(st, w, P); }
void DrewnoDwuteowe3(TStanSekvio& st, TWyborPrzekroju w, Parametry& P) { DrewnoZlozone(st, w, P); }
void DrewnoDwuteowe5(TStanSekvio& st, TWyborPrzekroju w, Parametry& P) { DrewnoZlozone(st, w, P); }
void DrewnoSkrzynkowe(TStanSekvio& st, TWyborPrzekroju w, Parametry& P) { DrewnoZlozone(st, w, P); }
void DrewnoSkrzynkowe2(TStanSekvio& st, TWyborPrzekroju w, Parametry& P) { DrewnoZlozone(st, w, P); }

void DrewnoWielokrotne(TStanSekvio& st, TWyborPrzekroju w, Parametry& P, int deski) {
  double H = 0, B = 0;
  Deska(st, w, P, TekstWyboru(w, 1), TekstWyboru(w, 2), H, B);
  Parametry jedna = Element(st, 0).Parametry;
  Czesci(st, deski);
  for (int i = 1; i <= deski; ++i) Kopiuj(st, i);
  double s = LiczbaZTekstu(w, 9) * 10 + B;  // axis distance of neighbouring boards
  if (deski == 2) {
    Przesun(st, 1, -s / 2, 0);
    Przesun(st, 2, s / 2, 0);
  } else if (deski == 3) {
    Przesun(st, 1, -s, 0);
    Przesun(st, 2, s, 0);
  } else {
    Przesun(st, 1, -1.5 * s, 0);
    Przesun(st, 2, -0.5 * s, 0);
    Przesun(st, 3, 0.5 * s, 0);
    Przesun(st, 4, 1.5 * s, 0);
  }
  P = jedna;
  UstawOpis(P, std::to_string(deski) + "-" + Cm(LiczbaZTekstu(w, 1)) + "x" + Cm(LiczbaZTekstu(w, 2)));
  CharakterystykiZlozone(st, true, P);
  WskaznikiPrzekroju(st, 1, st.LiczbaCzesci, P);
  P.Avx = jedna.A;
  P.Avy = deski * jedna.A;
  P.Jt = deski * jedna.Jt;
  P.Wplx = P.Wply = P.Ivx = P.Ivy = 0;
}

}  // namespace qd6::sekvio
