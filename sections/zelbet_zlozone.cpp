// Concrete tee and double-tee outlines, composite and free sections, the
// ribbed plate, and the free figures' own integrals.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>

#include "sections/sekvio.h"
#include "sections/wspolne.h"

namespace qd6::sekvio {

using namespace wspolne;

void ZarysZelbetowyTeowy(TStanSekvio& st, TWyborPrzekroju w, Parametry& P) {
  double H = LiczbaZTekstu(w, 1) * 10, bw = LiczbaZTekstu(w, 2) * 10, stp = LiczbaZTekstu(w, 3) * 10,
         sb = LiczbaZTekstu(w, 4) * 10, bt = LiczbaZTekstu(w, 5) * 10, bb = LiczbaZTekstu(w, 6) * 10,
         ht = LiczbaZTekstu(w, 7) * 10, hb = LiczbaZTekstu(w, 8) * 10;
  int rodz = w.Rodzina;
  // Texts a family does not use are ignored.
  if (rodz == 3) bb = hb = 0;
  if (rodz == 4) bt = ht = 0;
  if (rodz != 6) stp = sb = 0;
  if (bt == 0) bt = bw;
  if (bb == 0) bb = bw;
  Rekord& e0 = Element(st, 0);
  double X[6] = {bb / 2, bb / 2, bw / 2, bw / 2, bt / 2, bt / 2};
  double Y[6] = {0, hb, hb + sb, H - ht - stp, H - ht, H};
  for (int i = 1; i <= 6; ++i) UstawZarys(e0, i, X[i - 1], Y[i - 1]);
  OdbijPunkty(e0, 7, 12, 13, Odbicie::OsY);
  UstawZarys(e0, 13, 0, hb / 2);
  e0.LiczbaPunktow = 13;
  static const char* opisy[4] = {"Żelb.T górny", "Żelb.T dolny", "Żelb.2T-A", "Żelb.2T-B"};
  UstawOpis(P, opisy[std::clamp(rodz, 3, 6) - 3]);
  PoliczCharakterystyki(st, P);
  WskaznikiPrzekroju(st, 0, 0, P);
  P.Avx = (bt * ht + bb * hb) / 100;
  P.Avy = H * bw / 100;
  P.Jt = (bt * ht * ht * ht + bb * hb * hb * hb + (H - ht - hb) * bw * bw * bw) / 30000;
  P.JtPN = (SkrecanieProstokata(bt, ht) + SkrecanieProstokata(bb, hb) + SkrecanieProstokata(H - ht - hb, bw)) / 10000;
  P.ObwodZewn = ObwodZarysu(st, true);
  st.FlagiWynikow[7] = true;
  double tmax = std::max({bw, ht, hb}), tmin = std::min({bw, ht, hb});
  P.Wt = tmax > 0 ? P.Jt / (tmax / 10) : 0;
  P.WtPN = tmax > 0 ? P.JtPN / (tmax / 10) : 0;
  e0.GruboscMaks = tmax / 10;
  e0.GruboscMin = tmin / 10;
  e0.Parametry = P;
  std::vector<TOpisLinii> l;
  switch (rodz) {
    case 3:
      l = {{0, 6, 0, 1, 0, 15, H}, {0, 7, 0, 8, 0, -15, ht}, {1, 12, 0, 1, 0, 15, bw}, {1, 6, 0, 7, 0, -15, bt}};
      break;
    case 4:
      l = {{0, 1, 0, 6, 0, 15, H}, {0, 11, 0, 12, 0, -15, hb}, {1, 12, 0, 1, 0, 15, bb}, {1, 6, 0, 7, 0, -15, bw}};
      break;
    default:
      l = {{0, bt > bb ? 6 : 1, 0, bt > bb ? 1 : 6, 0, 15, H},
           {0, 7, 0, 8, 0, -15, ht},
           {0, 11, 0, 12, 0, -15, hb},
           {1, 3, 0, 10, 0, -15, bw},
           {1, 6, 0, 7, 0, -15, bt},
           {1, 1, 0, 12, 0, 15, bb}};
      if (rodz == 6) {
        l.push_back({0, 8, 0, 9, 0, -15, stp});
        l.push_back({0, 11, 0, 10, 0, -15, sb});
      }
  }
  UstawLinie(st, l);
  st.ZmianaNiezapisana = true;
}

void CharakterystykiFigur(TStanSekvio& st, Parametry& P) {
  std::memset(static_cast<void*>(&P), 0, sizeof P);
  UstawOpis(P, "Linia łamana");
  std::map<std::int32_t, std::vector<TPunktP>> figury;
  std::map<std::int32_t, bool> pelne;
  for (const auto& f : st.PunktyFigur) {
    figury[f.Figura].push_back({f.x, f.y});
    pelne[f.Figura] = f.Pelna != 0;
  }
  long double A = 0, Sx = 0, Sy = 0, Ix0 = 0, Iy0 = 0, Ixy0 = 0;
  for (const auto& [nr, pkt] : figury) {
    TCalkiWielokata c = CalkiWielokata(pkt);
    // A figure counts by its own area whichever way it was drawn; a hole takes it away.
    long double z = (c.A < 0 ? -1 : 1) * (pelne[nr] ? 1 : -1);
    A += z * c.A;
    Sx += z * c.Sx;
    Sy += z * c.Sy;
    Ix0 += z * c.Ix0;
    Iy0 += z * c.Iy0;
    Ixy0 += z * c.Ixy0;
  }
  Rekord& e0 = Element(st, 0);
  if (A == 0) {
    BladOK(st, "Zerowe pole przekroju");
    std::memset(static_cast<void*>(&e0.Parametry), 0, sizeof(Parametry));
    return;
  }
  long double xc = Sy / A, yc = Sx / A;
  long double Ix = Ix0 - Sx * Sx / A, Iy = Iy0 - Sy * Sy / A, Ixy = Ixy0 - Sx * Sy / A;
  const TOsieGlowne osie = OsieGlowne(Ix, Iy, Ixy);
  P.A = double(A / 100);
  P.xS = double(xc);
  P.yS = double(yc);
  P.Alfa = double(osie.Alfa);
  P.Jx = double(osie.J1 / 10000);
  P.Jy = double(osie.J2 / 10000);
  e0.Parametry = P;
}

void PrzekrojDowolnyZlozony(TStanSekvio& st, std::int32_t czesc, TWyborPrzekroju w, Parametry& P) {
  double dx, dy, kat;
  CzytajRozstawy(w, dx, dy, kat);
  PrzeksztalcCzesc(st, czesc, w.LustroX != 0, w.LustroY != 0, dx, dy, kat);
  std::memset(static_cast<void*>(&P), 0, sizeof P);
  if (st.RodzajPrzekroju == StronaPrzekroju::Dowolne)
    UstawOpis(P, "Dowolna");
  else
    UstawOpis(P, st.PrzekrojZastepczy ? "Zespolony" : "Złożona");
  if (st.JestPunktyFigur)
    CharakterystykiFigur(st, P);
  else
    CharakterystykiZlozone(st, true, P);
  WskaznikiPrzekroju(st, 1, st.LiczbaCzesci, P);
  if (st.JestPunktyFigur) return;
  double Jt = 0, tmax = 0;
  int n = std::min<int>(st.LiczbaCzesci, static_cast<int>(st.CzesciPrzekroju.size()) - 1);
  for (int i = 1; i <= n; ++i) {
    Jt += st.CzesciPrzekroju[i].Parametry.Jt;
    tmax = std::max(tmax, st.CzesciPrzekroju[i].GruboscMaks);
  }
  P.Jt = Jt;
  if (tmax > 0) P.Wt = Jt / tmax;
  st.ZmianaNiezapisana = true;
  if (st.RodzajPrzekroju == StronaPrzekroju::Zlozone) {
    st.FlagiWynikow.fill(false);
    st.FlagiWynikow[3] = true;
  }
}

void PrzekrojZebra(TStanSekvio& st) {
  Parametry& P = st.ParametryPrzekroju;
  const TWyborPrzekroju& w = st.WyborPrzekroju;
  if (st.CzesciPrzekroju.size() < 3) return;
  double dummy, dy, kat;
  CzytajRozstawy(w, dummy, dy, kat);
  double tp = TekstNaLiczbeObliczen(st.CzesciPrzekroju[1].TekstyWymiarow[0].Tekst());
  if (st.AktywnaCzesc == 2) dy -= tp / 2;
  PrzeksztalcCzesc(st, 2, false, false, 0, dy, kat);
  UstawOpis(P, "Żebro " + Opis(st.CzesciPrzekroju[2].Parametry));
  if (kat == 90) std::swap(st.CzesciPrzekroju[2].Parametry.Avx, st.CzesciPrzekroju[2].Parametry.Avy);
  CharakterystykiZlozone(st, false, P);
  double cel = std::fabs(P.Alfa) < M_PI / 4 ? 0 : M_PI / 2;
  double krok = -2, poprzedni = std::fabs(cel - std::fabs(P.Alfa));
  // The rib slides sideways until the principal axes of the whole are parallel
  // to x and y; the search is bounded so that a section that never gets there
  // cannot hang the program.
  for (int n = 0; n < 10000 && std::fabs(cel - std::fabs(P.Alfa)) > 0.001; ++n) {
    PrzeksztalcCzesc(st, 2, false, false, krok, 0, 0);
    CharakterystykiZlozone(st, false, P);
    if (poprzedni * P.Alfa < 0) krok = -krok / 2;
    poprzedni = P.Alfa;
  }
  if (std::fabs(std::fabs(P.Alfa) - M_PI / 2) < 0.001) {
    P.Alfa = 0;
    std::swap(P.Jx, P.Jy);
  }
  const Rekord& zebro = st.CzesciPrzekroju[2];
  const Parametry& Z = zebro.Parametry;
  P.A = Z.A;
  P.Avx = Z.Avx;
  P.Avy = Z.Avy;
  P.Jy = Z.Jy;
  P.Jt = Z.Jt;
  auto T = [&](int k) { return TekstNaLiczbeObliczen(zebro.TekstyWymiarow[k].Tekst()); };
  const StronaPrzekroju rodzaj = zebro.RodzajPrzekroju();
  int rodzina = zebro.KodyRodzaju[1], wariant = zebro.KodyRodzaju[2];
  bool kapelusz = rodzaj == StronaPrzekroju::Giete && wariant == 9;
  bool luk = rodzaj == StronaPrzekroju::Proste && rodzina == 3;
  bool ceownik = st.Okno.CheckBoxObrZebra &&
                 ((rodzaj == StronaPrzekroju::Walcowane && rodzina == 1) ||
                  (rodzaj == StronaPrzekroju::Giete && (wariant == 0 || wariant == 1 || wariant == 2)));
  bool zamknieta = false;
  if (luk) {
    double t = T(1), a = T(2) * M_PI / 180, R = T(3), Rm = R + t / 2, c = 2 * Rm * std::sin(a / 2);
    double Am = Rm * Rm * (a - std::sin(a)) / 2 + c * tp / 2;
    if (t > 0 && tp > 0) {
      P.Jt = 4 * Am * Am / (c / tp + a * Rm / t) / 10000;
      P.Wt = 2 * Am * std::min(tp, t) / 1000;
      zamknieta = true;
    }
  } else if (kapelusz || ceownik) {
    double q, p;
    if (rodzaj == StronaPrzekroju::Walcowane) {
      q = T(1);
      p = T(4);
    } else {
      q = p = T(1);
    }
    double wys = T(3) - p, B = T(2) + tp / 2 - q / 2;
    if (p > 0 && q > 0 && tp > 0) {
      P.Jt = 4 * (wys * B) * (wys * B) / (2 * B / p + wys / q + wys / tp) / 10000;
      P.Wt = 2 * wys * B * std::min({tp, q, p}) / 1000;
      zamknieta = true;
    }
  }
  if (!zamknieta && zebro.GruboscMaks > 0) P.Wt = P.Jt / zebro.GruboscMaks;
  WskaznikiPrzekroju(st, 2, 2, P);
  P.ObwodZewn = Z.ObwodZewn;
  st.FlagiWynikow.fill(false);
  st.FlagiWynikow[3] = true;
}

}  // namespace qd6::sekvio
