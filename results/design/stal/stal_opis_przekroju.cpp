#include "results/design/stal/stal_opis_przekroju.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/pliki.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

std::string NazwaPlikuNumerowana(const Wyniki& w, std::int32_t przekroj) {
  std::string n = std::to_string(przekroj);
  if (przekroj < 10)
    n = "00" + n;
  else if (przekroj < 100)
    n = "0" + n;
  return w.Sciezka(n);
}

namespace {
struct Kody {
  StronaPrzekroju f;
  std::int32_t t, v, c, u, w;
};

Kody KodyRekordu(const TRekordPrzekrojuPlik& r) {
  Kody k{r.RodzajPrzekroju(), r.KodyRodzaju[1], r.KodyRodzaju[2], r.KodyRodzaju[3], r.KodyRodzaju[4], r.KodyRodzaju[5]};
  // Repeated tubes carry their count in the subtype.
  if ((k.f == StronaPrzekroju::Walcowane && k.t == 8) || (k.f == StronaPrzekroju::Giete && (k.t == 10 || k.t == 11)) ||
      (k.f == StronaPrzekroju::Proste && k.t == 2))
    k.v += 10 * k.c;
  return k;
}

std::uint8_t KodZTablicy(const Kody& k) {
  using enum StronaPrzekroju;
  const StronaPrzekroju f = k.f;
  const std::int32_t t = k.t, v = k.v, c = k.c, w = k.w;
  if (f == Walcowane && t == 0) return 1;
  if (f == Spawane && t < 4) return 15;
  if (f == Proste && t == 4 && v == 0) return 19;
  if (f == Proste && t == 4 && v == 1) return 20;
  if (f == Walcowane && t == 1) return 21;
  if (f == Giete && t < 2) return 27;
  if (f == Giete && t == 2) return 28;
  if (f == Zestawy && t == 1 && c == 0) return 121;
  if (f == Proste && t == 6) return 26;
  if (f == Walcowane && t == 2) return 41;
  if (f == Giete && (t == 3 || t == 4)) return 43;
  if (f == Giete && t == 7) return 44;
  if (f == Zestawy && t == 2 && c == 0) return 141;
  if (f == Walcowane && t == 3) return 42;
  if (f == Giete && (t == 5 || t == 6)) return 45;
  if (f == Proste && t == 9) return 242;
  if (f == Zestawy && t == 3 && c == 0) return 142;
  if (f == Walcowane && t == 4) return 61;
  if (f == Walcowane && t == 5) return 62;
  if (f == Walcowane && t == 6) return 63;
  if (f == Proste && t == 7) return 66;
  if ((f == Walcowane && t == 8 && v == 0) || (f == Spawane && t == 6) || (f == Proste && t == 2 && v == 0 && c == 0))
    return 81;
  if (f == Zestawy && t == 4) return 181;
  if ((f == Giete && t == 11 && c == 0) || (f == Proste && t == 2 && v == 2 && c == 0)) return 82;
  if (f == Zestawy && t == 5) return 182;
  if ((f == Giete && t == 12 && c == 0) || (f == Proste && t == 2 && v == 3 && c == 0)) return 83;
  if (f == Zestawy && t == 6) return 183;
  if (f == Zestawy && t == 0 && w == 1) return 85;
  if (f == Zestawy && t == 0 && w == 2) return 101;
  if (f == Zestawy && t == 1 && w == 1) return 84;
  if (f == Proste && t == 5 && v == 0) return 86;
  if (f == Proste && t == 5 && v == 1) return 87;
  if (f == Zestawy && t == 0 && w == 3) return 88;
  if (f == Proste && t == 8) return v == 0 ? 89 : v == 1 ? 90 : 0;
  if ((f == Walcowane && t == 8 && v == 10) || (f == Giete && t == 9 && c > 0) ||
      (f == Proste && t == 2 && v == 10 && c > 0))
    return 91;
  if ((f == Giete && t == 10 && c > 0) || (f == Proste && t == 2 && v == 12 && c > 0)) return 92;
  if ((f == Giete && t == 11 && c > 0) || (f == Proste && t == 2 && v == 13 && c > 0)) return 93;
  if (f == Proste && t == 0) return 96;
  return 0;
}

// The lowest outline coordinates of the record, for positions measured
// from the section's edges.
void NajmniejszeWspolrzedne(const TRekordPrzekrojuPlik& r, double& xmin, double& ymin) {
  xmin = ymin = 0;
  const int n = std::clamp(r.LiczbaPunktow, 0, 37);
  if (n == 0) return;
  xmin = ymin = 1e20;
  for (int i = 0; i < n; ++i) {
    xmin = std::min(xmin, r.Zarys[i].x);
    ymin = std::min(ymin, r.Zarys[i].y);
  }
}
}  // namespace

std::uint8_t KodProfilu(const TRekordPrzekrojuPlik& r) {
  const Kody k = KodyRekordu(r);
  if (k.f == StronaPrzekroju::Proste && k.t == 1 && k.v == 0 && k.c == 0) return 97;
  return KodZTablicy(k);
}

TOpisPrzekrojuStali OpisZRekordu(const TRekordPrzekrojuPlik& r, double x, std::uint8_t& kod) {
  TOpisPrzekrojuStali o;
  const Kody k = KodyRekordu(r);
  kod = KodProfilu(r);
  o.Nazwa = r.Parametry.Opis.Tekst();
  o.Rodzina = static_cast<std::int32_t>(k.f);
  o.Typ = k.t;
  o.Podtyp = k.v;
  o.WariantU = k.u;
  o.WariantW = k.w;
  o.LiczbaGalezi = k.c;
  if (kod == 84 || kod == 85 || kod == 88) o.Podtyp = k.u;
  if (kod == 86 || kod == 87) o.Podtyp = 1;
  if (kod == 101) o.Rodzina = k.u;
  if (kod == 121) o.Rodzina = 0;
  if (kod == 141 || kod == 142 || kod == 181 || kod == 182 || kod == 183) {
    o.Rodzina = 0;
    o.Podtyp = k.w;
  }
  const TParametryPrzekroju& P = r.Parametry;
  const double* d = P.WymiaryProfilu;
  double przyrost = P.Wartosc360;
  if (std::fabs(przyrost) < 0.1) przyrost = 0;
  if (kod != 97) {
    if (d[0] == 0) {
      kod = 0;
    } else {
      o.h = d[0];
      o.b = d[1];
      o.tw = d[2];
      o.tf = d[3] > 0 ? d[3] : d[2];
      o.r = d[4];
      o.u = d[5];
      o.v = d[6];
    }
  }
  if (k.f == StronaPrzekroju::Proste && k.t != 9 && przyrost != 0) {
    o.Zbiezny = true;
    o.WysokoscBazowa = o.h;
    o.PrzyrostWysokosci = przyrost;
    o.h = o.WysokoscBazowa + x * przyrost;
  }
  // Second flanges of the monosymmetric welded kinds.
  if (kod == 20 || kod == 26 || kod == 86 || kod == 87 || kod == 90) {
    o.b2 = o.u;
    o.t2 = o.v;
  }
  o.A = P.A;
  o.Av1 = P.Avx;
  o.Av2 = P.Avy;
  o.I1 = P.Jx;
  o.I2 = P.Jy;
  o.Iv1 = P.Ivx;
  o.Iv2 = P.Ivy;
  o.It = P.Jt;
  o.Iw = P.Jw;
  o.Wc1 = P.Wcx;
  o.Wt1 = P.Wtx;
  o.Wc2 = P.Wcy;
  o.Wt2 = P.Wty;
  o.Wpl1 = P.Wplx;
  o.Wpl2 = P.Wply;
  // Channels and tees lose the torsion constant of their open part.
  if (kod == 21 || kod == 26) o.It = 0;
  double xmin = 0, ymin = 0;
  NajmniejszeWspolrzedne(r, xmin, ymin);
  o.yc = P.xS - xmin;
  o.zc = kod == 20 || kod == 87 ? P.yS - (ymin + o.h / 2) : P.yS - ymin;
  o.yp = o.yc;
  o.zp = o.zc;
  std::memcpy(&o.Przewiazki, r.Zarezerwowane1720, sizeof(TPrzewiazki));
  if (o.Zbiezny) CharakterystykiProfilu(o);
  return o;
}

double PromienBezwladnosciGalezi(const TRekordPrzekrojuPlik& r) {
  // The area moments of a closed polygon (Green's theorem); the sign of the
  // area follows the direction of the points and is taken out at the end.
  struct Momenty {
    double A = 0, Sx = 0, Sy = 0, Ixx = 0, Iyy = 0, Ixy = 0;
  };
  auto wielokat = [](const TPunktPrzekroju* p, int n) {
    Momenty m;
    for (int i = 0; i + 1 < n; ++i) {
      const double x0 = p[i].x, y0 = p[i].y, x1 = p[i + 1].x, y1 = p[i + 1].y;
      const double c = x0 * y1 - x1 * y0;
      m.A += c / 2;
      m.Sx += (x0 + x1) * c / 6;
      m.Sy += (y0 + y1) * c / 6;
      m.Iyy += (x0 * x0 + x0 * x1 + x1 * x1) * c / 12;
      m.Ixx += (y0 * y0 + y0 * y1 + y1 * y1) * c / 12;
      m.Ixy += (x0 * y1 + 2 * x0 * y0 + 2 * x1 * y1 + x1 * y0) * c / 24;
    }
    if (m.A < 0) m = {-m.A, -m.Sx, -m.Sy, -m.Ixx, -m.Iyy, -m.Ixy};
    return m;
  };
  const int c1 = std::clamp(r.LiczbaPunktow, 0, 37), c2 = std::clamp(r.LiczbaPunktowOtworu, 0, 37);
  Momenty m = wielokat(r.Zarys, c1);
  if (c2 > 1) {
    // A hole: its outline closed back to its first point.
    TPunktPrzekroju h[38];
    std::copy(r.Otwor, r.Otwor + c2, h);
    h[c2] = r.Otwor[0];
    const Momenty o = wielokat(h, c2 + 1);
    m = {m.A - o.A, m.Sx - o.Sx, m.Sy - o.Sy, m.Ixx - o.Ixx, m.Iyy - o.Iyy, m.Ixy - o.Ixy};
  }
  if (m.A <= 0) return 0;
  const double xc = m.Sx / m.A, yc = m.Sy / m.A;
  const double Ix = m.Ixx - m.A * yc * yc, Iy = m.Iyy - m.A * xc * xc, Ixy = m.Ixy - m.A * xc * yc;
  // The least principal moment: the branch buckles between its ties about
  // its weakest own axis.
  const double Imin = (Ix + Iy) / 2 - std::sqrt((Ix - Iy) * (Ix - Iy) / 4 + Ixy * Ixy);
  return Imin > 0 ? std::sqrt(Imin / m.A) / 10 : 0;
}

bool CzytajOpisPrzekrojuStali(Wyniki& w, double x) {
  TStanStali& s = w.Stal;
  const std::int32_t n = s.BiezacyPrzekroj;
  const std::string nazwa = NazwaPlikuNumerowana(w, n);
  s.OpisPrzekrojuStali = TOpisPrzekrojuStali{};
  s.KsztaltPrzekroju = 0;
  if (!platform::FileExists(nazwa)) {
    Komunikat(w, "BŁĄD", "Brak pliku z opisem przekroju: " + std::to_string(n));
    return false;
  }
  TRekordPrzekrojuPlik r{};
  if (PlikZadania(nazwa, sizeof(TRekordPrzekrojuPlik)).Czytaj(0, r) != StanPliku::Ok) return false;
  std::uint8_t kod = 0;
  s.OpisPrzekrojuStali = OpisZRekordu(r, x, kod);
  s.KsztaltPrzekroju = kod;
  // A built-up section: its first part record is one branch.
  TRekordPrzekrojuPlik galaz{};
  if (kod > 100 && kod != 242 && PlikZadania(nazwa, sizeof(TRekordPrzekrojuPlik)).Czytaj(1, galaz) == StanPliku::Ok)
    s.OpisPrzekrojuStali.PromienGalezi = PromienBezwladnosciGalezi(galaz);
  if (kod == 0 && std::find(s.PrzekrojeKlasy3.begin(), s.PrzekrojeKlasy3.end(), n) == s.PrzekrojeKlasy3.end())
    s.PrzekrojeKlasy3.push_back(n);
  return true;
}

void CharakterystykiProfilu(TOpisPrzekrojuStali& o) {
  // A doubly or singly symmetric welded section of depth h: two flanges and
  // a web, thin-walled constants about the section's own centroid.
  const double h = o.h, b = o.b, tw = o.tw, tf = o.tf;
  const double b2 = o.b2 > 0 ? o.b2 : b, t2 = o.t2 > 0 ? o.t2 : tf;
  const double hw = std::max(0.0, h - tf - t2);
  const double Af = b * tf, Aw = hw * tw, A2 = b2 * t2;
  const double A = Af + Aw + A2;
  if (A <= 0) return;
  // Positions from the bottom face.
  const double y2 = t2 / 2, yw = t2 + hw / 2, y1 = h - tf / 2;
  const double yc = (A2 * y2 + Aw * yw + Af * y1) / A;
  const double I1 = b * tf * tf * tf / 12 + Af * (y1 - yc) * (y1 - yc) + tw * hw * hw * hw / 12 +
                    Aw * (yw - yc) * (yw - yc) + b2 * t2 * t2 * t2 / 12 + A2 * (y2 - yc) * (y2 - yc);
  const double I2 = tf * b * b * b / 12 + hw * tw * tw * tw / 12 + t2 * b2 * b2 * b2 / 12;
  o.A = A / 100;
  o.Av2 = h * tw / 100;
  o.Av1 = (Af + A2) / 100;
  o.I1 = I1 / 1e4;
  o.I2 = I2 / 1e4;
  o.Iv1 = tw * hw * hw * hw / 12 / 1e4;
  o.Iv2 = o.I2;
  const double gora = h - yc, dol = yc;
  o.Wc1 = gora > 0 ? I1 / gora / 1e3 : 0;
  o.Wt1 = dol > 0 ? I1 / dol / 1e3 : 0;
  const double bm = std::max(b, b2) / 2;
  o.Wc2 = o.Wt2 = bm > 0 ? I2 / bm / 1e3 : 0;
  o.Wpl1 = (Af * (y1 - yc) + A2 * (yc - y2) + tw * ((h - tf - yc) * (h - tf - yc) + (yc - t2) * (yc - t2)) / 2) / 1e3;
  o.Wpl2 = (tf * b * b / 4 + t2 * b2 * b2 / 4 + hw * tw * tw / 4) / 1e3;
  o.zc = yc - h / 2;
  o.zp = o.zc;
}

}  // namespace qd6::wyniki
