// The wall run and the membrane design that walls and shells share.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/klasy_betonu.h"
#include "common/liczby.h"
#include "results/czytanie_zadania.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_punkt.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy.h"
#include "results/design/zelbet_plyt/zelbet_plyt_tablice.h"
#include "results/design/zelbet_plyt/zelbet_plyt_tarcza.h"
#include "results/design/zelbet_plyt/zelbet_plyt_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/obwiednia.h"
#include "results/sily_plaskie.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

TSilyTarczy SilyZbrojeniaTarczyPNB(double a, double b, double c, double ni, double fcd) {
  TSilyTarczy f;
  const double C = std::fabs(c);
  if (!(a <= 0 && b <= 0 && a * b > c * c)) {
    if (b >= a) {
      if (a >= -C) {
        f = {a + C, b + C, 2 * C};
      } else {
        if (std::fabs(a) < 1e-6) a = 1e-6;
        f = {0, b + c * c / std::fabs(a), std::fabs(a) * (1 + (c / a) * (c / a))};
      }
    }
    if (a >= b) {
      if (b >= -C) {
        f = {a + C, b + C, 2 * C};
      } else {
        if (std::fabs(b) < 1e-6) b = 1e-6;
        f = {a + c * c / std::fabs(b), 0, std::fabs(b) * (1 + (c / b) * (c / b))};
      }
    }
  }
  f.Fx = std::max(f.Fx, 0.0);
  f.Fy = std::max(f.Fy, 0.0);
  if (a < 0 && -a > fcd) f.Fx = -1;
  if (b < 0 && -b > fcd) f.Fy = -1;
  double s1 = 0, s2 = 0, theta = 0;
  NaprezeniaGlowne(a, b, c, s1, s2, theta);
  if (theta > M_PI / 2) theta -= M_PI / 2;
  if (theta < -M_PI / 2) theta += M_PI / 2;
  if (std::fabs(theta) > 0.26 && theta < 1.31 && f.Fc > ni * fcd) f.Fc = -1;
  return f;
}

TSilyTarczy SilyZbrojeniaTarczyEN(double a, double b, double c, double ni, double fcd) {
  TSilyTarczy f;
  double t = 0;
  const double C = std::fabs(c);
  if (!(a <= 0 && b <= 0 && a * b >= c * c)) {
    if (b >= a) {
      if (a >= -C) {
        f = {a + C, b + C, 2 * C};
      } else {
        f.Fx = 0;
        f.Fy = b + c * c / std::fabs(a);
        const double s = std::fabs(a) * (1 + (c / a) * (c / a));
        (C / std::fabs(a) > 0.3 ? f.Fc : t) = s;
      }
    } else {
      if (b >= -C) {
        f = {a + C, b + C, 2 * C};
      } else {
        f.Fy = 0;
        f.Fx = a + c * c / std::fabs(b);
        const double s = std::fabs(b) * (1 + (c / b) * (c / b));
        (C / std::fabs(b) > 0.3 ? f.Fc : t) = s;
      }
    }
  }
  f.Fx = std::max(f.Fx, 0.0);
  f.Fy = std::max(f.Fy, 0.0);
  if (a < 0 && -a > fcd) f.Fx = -1;
  if (b < 0 && -b > fcd) f.Fy = -1;
  double s1 = 0, s2 = 0, theta = 0;
  NaprezeniaGlowne(a, b, c, s1, s2, theta);
  if (theta > M_PI / 4) theta -= M_PI / 2;
  if (theta < -M_PI / 4) theta += M_PI / 2;
  if (std::fabs(theta) > 0.26) {
    if (f.Fc > ni * fcd) f.Fc = -3;
  } else if (t > 0.85 * fcd) {
    f.Fc = a < b ? -1 : -2;
  }
  return f;
}

double WspolczynnikNi(Wyniki& w) {
  const TZbrojenieObszaru& z = w.ZelbetPlyt.AktualneDaneZelb;
  const double fck = z.Fck != 0 ? z.Fck : FckWgKostki(z.WytrzKlasy);
  return 0.6 * (1 - fck / 250);
}

double PoleZbrojeniaTarczy(Wyniki& w, int kierunek, const TZbrojeniePlyty& R, double maksRozstaw, double minPole,
                           double procentBetonu, double procentMin, double h, double F) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TZbrojenieObszaru& z = s.AktualneDaneZelb;
  const int d = kierunek == 2 ? 1 : 0;
  // A bar force below a pascal is the solver's round-off of a zero stress:
  // it needs no bars, else the minimum steel would follow the round-off's
  // sign and differ from one machine to the next.
  if (F < 1e-6) return 0;
  double A = z.Fyd[d] > 0 ? F * h / z.Fyd[d] * 1e6 : 0;
  if (!z.Ekspert && A > 40000 * h) s.FlagaLimitu4 = true;
  if (A < procentBetonu * h * 1e6) return 0;
  const double m = procentMin != 0 ? procentMin : 0.002;
  A = std::max(A, m * h * 1e6);
  if (NormaENZelbetu(w)) {
    A = std::max(A, minPole);
    const double fi = R.Srednice[d];
    // A set without a spacing limit has no spacing rule.
    if (maksRozstaw > 0 && A > 0 && 1000 * M_PI * fi * fi / (4 * A) > maksRozstaw)
      A = M_PI * fi * fi * 1000 / (4 * maksRozstaw);
  }
  return A;
}

namespace {

TSilyTarczy RegulaTarczy(Wyniki& w, double sx, double sy, double txy, double ni) {
  const double fcd = w.ZelbetPlyt.AktualneDaneZelb.Fcd;
  return NormaENZelbetu(w) ? SilyZbrojeniaTarczyEN(sx, sy, txy, ni, fcd) : SilyZbrojeniaTarczyPNB(sx, sy, txy, ni, fcd);
}

void ZaznaczBeton(Wyniki& w, TZbrojeniePlyty& R, double Fc) {
  if (!(Fc < 0)) return;
  if (!NormaENZelbetu(w)) {
    R.Pola[2] = -1;
  } else if (Fc == -1) {
    R.Pola[0] = -1;
  } else if (Fc == -2) {
    R.Pola[1] = -1;
  } else if (Fc == -3) {
    R.Pola[2] = -1;
  }
}

void PoleKierunku(Wyniki& w, TZbrojeniePlyty& R, int k, double F, double h) {
  const TZbrojenieObszaru& z = w.ZelbetPlyt.AktualneDaneZelb;
  if (F < 0) {
    R.Pola[k] = -1;
  } else if (F > 0 && R.Pola[k] >= 0) {
    const double A =
        k == 0 ? PoleZbrojeniaTarczy(w, 1, R, z.MinRozstawX, z.MinPoleX, z.MinProcBetX / 100, z.MinProcX / 100, h, F)
               : PoleZbrojeniaTarczy(w, 2, R, z.MinRozstawY, z.MinPoleY, z.MinProcBetY / 100, z.MinProcY / 100, h, F);
    R.Pola[k] = static_cast<float>(std::max<double>(R.Pola[k], A));
  }
}

double Mnoznik(const std::vector<double>& t, std::int32_t v) {
  return v >= 1 && v <= static_cast<std::int32_t>(t.size()) ? t[v - 1] : 1.0;
}

}  // namespace

void ZbrojenieTarczyDlaSil(Wyniki& w, TZbrojeniePlyty& R, double sx, double sy, double txy, double h, double ni) {
  const TSilyTarczy f = RegulaTarczy(w, sx, sy, txy, ni);
  PoleKierunku(w, R, 0, f.Fx, h);
  PoleKierunku(w, R, 1, f.Fy, h);
  ZaznaczBeton(w, R, f.Fc);
}

bool NaprezeniaTarczy(Wyniki& w, std::int32_t v, std::int32_t j, double& sx, double& sy, double& txy) {
  TWynikPlaskiego r{};
  if (!CzytajWynikPlaskiego(w, v, j, r)) return false;
  sx = r.Naprezenia[0], sy = r.Naprezenia[1], txy = r.Naprezenia[3];
  if (!std::isfinite(sx) || !std::isfinite(sy) || !std::isfinite(txy)) {
    std::string& b = w.ZelbetPlyt.BledneDaneWynikow;
    if (b.empty()) b = "Naprężenie w tarczy (element " + std::to_string(j) + ")";
    return false;
  }
  // Into the axes of the bars laid at KatZbrojenia to the global X axis,
  // or of a shell's polar bars: radial and circumferential.
  const TZbrojenieObszaru& z = w.ZelbetPlyt.AktualneDaneZelb;
  const bool polarne = w.TypModelu() == TypModeluZadania::Powloka && z.Biegunowe == 1;
  const double u = polarne ? -KatPromieniaPowloki(w, j) : -z.KatZbrojenia * M_PI / 180;
  if (u != 0) {
    const double c = std::cos(u), s = std::sin(u);
    const double a = sx * c * c - 2 * txy * s * c + sy * s * s;
    const double b = sx * s * s + 2 * txy * s * c + sy * c * c;
    const double t = -((sx - sy) * s * c + txy * (c * c - s * s));
    sx = a, sy = b, txy = t;
  }
  return true;
}

bool ZaprojektujTarczePunktu(Wyniki& w, std::int32_t j, TZbrojeniePlyty& R, double h, double ni) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TZbrojenieObszaru& z = s.AktualneDaneZelb;
  const bool en = NormaENZelbetu(w);
  const std::int32_t V = w.LiczbaWariantow();
  double sx = 0, sy = 0, txy = 0;
  if (z.Wariant != 0 || z.RodzajObwiedni == 2 || z.RodzajObwiedni == 4) {
    TSilyTarczy F;
    std::vector<double> werdykty;
    auto projektuj = [&](double a, double b, double c) {
      const TSilyTarczy f = RegulaTarczy(w, a, b, c, ni);
      for (int k = 0; k < 2; ++k) {
        double& cel = k == 0 ? F.Fx : F.Fy;
        const double nowa = k == 0 ? f.Fx : f.Fy;
        if (cel >= 0) cel = nowa < 0 ? -1 : std::max(cel, nowa);
      }
      if (f.Fc < 0) werdykty.push_back(f.Fc);
    };
    if (z.Wariant != 0) {
      const std::int32_t v = z.Wariant;
      if (!NaprezeniaTarczy(w, v, j, sx, sy, txy)) return false;
      double skal[3] = {sx, sy, txy};
      const std::uint8_t procent = BajtNaglowka(w.NaglowekZadania, 194);
      for (double& x : skal) {
        if (en) {
          double f = 1.0;
          if (procent != 0) {
            f = procent / 100.0;
          } else {
            const std::int32_t kod = v <= static_cast<std::int32_t>(w.AtrybutyWariantow.size()) ? w.AtrybutyWariantow[v - 1] : 0;
            const bool maEN = v <= static_cast<std::int32_t>(w.MnoznikiWariantowEN.size());
            if (kod == 1) f = maEN ? std::fabs(w.MnoznikiWariantowEN[v - 1].GammaStale) : 1.35;
            else if (kod != 0) f = maEN ? w.MnoznikiWariantowEN[v - 1].GammaZmienne : 1.5;
          }
          x *= f;
        } else {
          x *= MnoznikPNB(w, v, x);
        }
        x /= 1000;
      }
      projektuj(skal[0], skal[1], skal[2]);
    } else {
      for (std::int32_t v = 1; v <= V; ++v) {
        const std::int32_t kod = v <= static_cast<std::int32_t>(w.AtrybutyWariantow.size()) ? w.AtrybutyWariantow[v - 1] : 0;
        if (kod != s.KodWyboruObwiedni) continue;
        if (!NaprezeniaTarczy(w, v, j, sx, sy, txy)) return false;
        double skal[3] = {sx, sy, txy};
        for (double& x : skal)
          x = x * MnoznikPNB(w, v, x) * Mnoznik(w.MnoznikiDynamiczne, v) / 1000;
        projektuj(skal[0], skal[1], skal[2]);
      }
    }
    if (F.Fx > 0)
      R.Pola[0] = static_cast<float>(
          PoleZbrojeniaTarczy(w, 1, R, z.MinRozstawX, z.MinPoleX, z.MinProcBetX / 100, z.MinProcX / 100, h, F.Fx));
    if (F.Fx < 0) R.Pola[0] = -1;
    if (F.Fy > 0)
      R.Pola[1] = static_cast<float>(
          PoleZbrojeniaTarczy(w, 2, R, z.MinRozstawY, z.MinPoleY, z.MinProcBetY / 100, z.MinProcY / 100, h, F.Fy));
    if (F.Fy < 0) R.Pola[1] = -1;
    if (!z.Ekspert)
      for (int k = 0; k < 2; ++k)
        if (R.Zadane[k] < R.Pola[k]) R.Zadane[k] = 0;
    for (double fc : werdykty) ZaznaczBeton(w, R, fc);
    return true;
  }
  // The envelope of each stress component with the concurrent ones.
  w.WartosciWariantow.assign(static_cast<std::size_t>(V), Wektor8{});
  for (std::int32_t v = 1; v <= V; ++v) {
    if (!NaprezeniaTarczy(w, v, j, sx, sy, txy)) return false;
    Wektor8& r = w.WartosciWariantow[v - 1];
    r[0] = sx / 1000, r[1] = sy / 1000, r[2] = txy / 1000;
  }
  for (int k = 1; k <= 3; ++k) {
    Wektor8 maks{}, min{};
    PoliczObwiednie(w, 3, k, maks, min);
    ZbrojenieTarczyDlaSil(w, R, maks[0], maks[1], maks[2], h, ni);
    ZbrojenieTarczyDlaSil(w, R, min[0], min[1], min[2], h, ni);
  }
  return true;
}

bool MinimumWymuszeniaTarczy(Wyniki& w, TZbrojeniePlyty& R, double h, bool wX, bool wY) {
  const TZbrojenieObszaru& z = w.ZelbetPlyt.AktualneDaneZelb;
  static const double fi[12] = {5.5, 6, 8, 10, 12, 14, 16, 20, 22, 25, 28, 32};
  static const double s03[12] = {450, 400, 360, 320, 280, 260, 240, 220, 210, 200, 180, 160};
  static const double s02[12] = {360, 320, 280, 260, 240, 220, 200, 180, 160, 160, 0, 0};
  bool dobre = true;
  for (int k = 0; k < 2; ++k) {
    if (!(k == 0 ? wX : wY) || R.Pola[k] < 0) continue;
    int i = 0;
    while (i < 12 && std::fabs(fi[i] - R.Srednice[k]) > 1e-3) ++i;
    double sigma = i < 12 ? (z.RysaGraniczna == 1 ? s02[i] : s03[i]) : 0;
    // No admissible stress for the bar: the restraint minimum cannot be
    // given (the caller reports it).
    if (sigma <= 0) {
      dobre = false;
      continue;
    }
    const double fyk = TekstNaLiczbe(w.Liczby, z.NazwaStali[k].Tekst());
    if (fyk > 0) sigma = std::min(sigma, fyk);
    double kw = 1.0;
    if (!z.WymuszenieZewnetrzne) kw = h <= 0.3 ? 0.8 : (h >= 0.8 ? 0.5 : 0.8 - 0.6 * (h - 0.3));
    R.Pola[k] = static_cast<float>(std::max<double>(R.Pola[k], kw * z.FctEff * h / sigma * 1e6));
  }
  return dobre;
}

bool DozbrojTarczeEN(Wyniki& w, std::int32_t j, TZbrojeniePlyty& R, std::int32_t wariant, double h, std::int32_t grupa,
                     bool& niepelne) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TZbrojenieObszaru& z = s.AktualneDaneZelb;
  if (wariant < 1) return true;
  const double wLim = z.RysaTarczy / 10.0;
  TWynikPlaskiego r{};
  if (!CzytajWynikPlaskiego(w, wariant, j, r)) return false;
  const double sx = r.Naprezenia[0] / 1000, sy = r.Naprezenia[1] / 1000, txy = r.Naprezenia[3] / 1000;
  double s1 = 0, s2 = 0, theta = 0;
  NaprezeniaGlowne(sx, sy, txy, s1, s2, theta);
  double fi = 0;
  const std::int32_t m = s.MaterialBiezacy, G = s.LiczbaGrubosciHistorii;
  if (m >= 1 && m <= s.LiczbaMaterialowHistorii && grupa >= 1 && grupa <= G)
    fi = s.DaneHistoriiObciazen[static_cast<std::size_t>((m - 1) * G + (grupa - 1))][4];
  const double cap = 40000 * h;
  TZbrojeniePlyty C = R;
  std::array<double, 2> wk{};
  for (int i = 0; i < 100; ++i) {
    wk = SzerokoscRysTarczyEN(w, s1, s2, txy, C, theta, fi, h);
    for (int k = 0; k < 2; ++k)
      if (wk[k] > wLim) {
        const double f = C.Srednice[k];
        C.Pola[k] += static_cast<float>(M_PI * f * f / 4);
        if (!z.Ekspert) C.Pola[k] = static_cast<float>(std::min<double>(C.Pola[k], cap));
      }
    if (!z.Ekspert && (C.Pola[0] >= cap || C.Pola[1] >= cap)) break;
    if (wk[0] <= wLim && wk[1] <= wLim) break;
  }
  for (int k = 0; k < 2; ++k) {
    if (C.Pola[k] >= cap && wk[k] > wLim) niepelne = true;
    if (C.Pola[k] > R.Pola[k]) R.Zadane[k] = C.Pola[k];
  }
  return true;
}

void ZbrojTarcze(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  TZbrojenieObszaru& z = s.AktualneDaneZelb;
  const bool en = NormaENZelbetu(w);
  const std::int32_t E = w.LiczbaPlaskich();
  ZapomnijWynikiPlaskie(w);
  s.BledneDaneWynikow.clear();

  // 1. The load-history table with the mean thicknesses of the groups.
  PrzebudujGrubosciElementow(w, true);
  // 2. The stored results of the same model.
  PlikZadania zbt = w.Plik("ZBT", sizeof(TZbrojeniePlyty));
  if (zbt.Istnieje() && zbt.LiczbaRekordow() == static_cast<std::int64_t>(s.ZbrojenieWPunktach.size()) &&
      !s.ZbrojenieWPunktach.empty())
    static_cast<void>(CzytajPlik(w, zbt, s.ZbrojenieWPunktach));  // its message is shown
  // 3. The set of the place and the load basis it asks for.
  if (PlikZestawow(w).Istnieje()) {
    CzytajZestaw(w, std::max(1, s.NrMiejsca), z);
    UstawObwiedniePoZestawie(w, z, true);
  }
  // 4.
  const double ni = WspolczynnikNi(w);
  // 5. New element records.
  if (s.ZbrojenieWPunktach.empty()) {
    s.ZbrojenieWPunktach.assign(static_cast<std::size_t>(E), TZbrojeniePlyty{});
    std::vector<TZbrojeniePlyty> r;
    static_cast<void>(CzytajPlik(w, zbt, r));  // its message is shown
    std::copy_n(r.begin(), std::min(r.size(), s.ZbrojenieWPunktach.size()), s.ZbrojenieWPunktach.begin());
    for (std::int32_t j = 1; j <= E; ++j) {
      TZbrojeniePlyty& e = s.ZbrojenieWPunktach[j - 1];
      if (!ElementPlaskiWidoczny(w, j) || e.Miejsce != 0) continue;
      e.Miejsce = 1;
      UstawPretyZestawu(e, z, 2);
    }
  }
  s.ZbrojenieWPunktach.resize(static_cast<std::size_t>(E));

  // 6. Crack-driven bars (PN-EN): concretes of the history table and the
  // load history of the place's crack record.
  if (en && z.RysaTarczy > 0) {
    const TZbrojenieObszaru biezacy = z;
    bool jakiekolwiek = false;
    const std::int32_t G = s.LiczbaGrubosciHistorii;
    std::vector<std::uint8_t> miejsca;
    for (std::int32_t j = 1; j <= E; ++j) {
      const std::uint8_t p = s.ZbrojenieWPunktach[j - 1].Miejsce;
      miejsca.push_back(p);
      jakiekolwiek = jakiekolwiek || p != 0;
      // While every place is designed again, elements without one are not shown.
      if (p == 0 && PrzeliczZbrojenie(w) && j <= static_cast<std::int32_t>(w.WidocznePlaskie.size()))
        w.WidocznePlaskie[j - 1] = 0;
    }
    WypelnijBetonyHistorii(w, miejsca);
    if (!jakiekolwiek && s.MaterialBiezacy >= 1 && s.MaterialBiezacy <= s.LiczbaMaterialowHistorii)
      for (std::int32_t g = 0; g < G; ++g) {
        auto& wpis = s.DaneHistoriiObciazen[static_cast<std::size_t>((s.MaterialBiezacy - 1) * G + g)];
        wpis[1] = biezacy.Fcm, wpis[2] = biezacy.Ecm;
      }
    if (w.Plik("RYT", sizeof(TRysaPlyty)).Istnieje()) {
      CzytajRysyMiejsca(w, "RYT", std::max(1, s.NrMiejsca));
      for (std::int32_t m = 1; m <= s.LiczbaMaterialowHistorii; ++m)
        for (std::int32_t g = 1; g <= G; ++g)
          if (s.DaneHistoriiObciazen[static_cast<std::size_t>((m - 1) * G + (g - 1))][2] > 0 &&
              !HistoriaObciazenRysy(w, m, g))
            return;
    }
  }

  // 7. The elements.
  s.FlagaLimitu4 = false;
  bool niepelne = false, bezNaprezenia = false;
  std::int32_t przeczytane = std::max(1, s.NrMiejsca);
  for (std::int32_t j = 1; j <= E; ++j) {
    if (!ElementPlaskiWidoczny(w, j)) continue;
    TZbrojeniePlyty& zap = s.ZbrojenieWPunktach[j - 1];
    TZbrojeniePlyty R{};
    if (PrzeliczZbrojenie(w)) {
      R.Miejsce = zap.Miejsce;
      if (R.Miejsce != 0 && R.Miejsce != przeczytane && CzytajZestaw(w, R.Miejsce, z)) przeczytane = R.Miejsce;
      if (s.ZachowajDanePunktow)
        for (int k = 0; k < 2; ++k) R.Srednice[k] = zap.Srednice[k], R.Otuliny[k] = zap.Otuliny[k];
      else
        UstawPretyZestawu(R, z, 2);
    } else {
      R.Miejsce = static_cast<std::uint8_t>(s.NrMiejsca > 0 ? s.NrMiejsca : (zap.Miejsce != 0 ? zap.Miejsce : 1));
      UstawPretyZestawu(R, z, 2);
    }
    for (int k = 0; k < 2; ++k) R.Zadane[k] = s.ZachowajDanePunktow ? zap.Zadane[k] : 0;
    const TElementPlaski& e = w.ElementyPlaskie[j - 1];
    const double h = e.Grubosc >= 1 && e.Grubosc <= s.GrubosciElementow.size()
                         ? (s.GrubosciElementow[e.Grubosc - 1][0])
                         : 0.0;
    if (!ZaprojektujTarczePunktu(w, j, R, h, ni)) return ZglosBledneDaneWynikow(w);
    if (!en && z.Wymuszenie && !MinimumWymuszeniaTarczy(w, R, h, z.RysaGora != 0, z.RysaDol != 0)) bezNaprezenia = true;
    if (en && z.RysaTarczy > 0 && R.Pola[0] >= 0 && R.Pola[1] >= 0)
      if (!DozbrojTarczeEN(w, j, R, s.RysaPlyty.Wariant, h, e.Grubosc, niepelne)) return ZglosBledneDaneWynikow(w);
    R.Pola[3] = static_cast<float>(h);
    zap = R;
  }
  // 8. Messages of the limits.
  if (!z.Ekspert) {
    if (s.FlagaLimitu4) Komunikat(w, "UWAGA", "Konieczne zbrojenie rozciągane", "przekracza dopuszczalne 4%");
    if (niepelne) Komunikat(w, "UWAGA", "Nie wszędzie udało się dozbroić", "do zadanej szerokości rysy");
  }
  if (bezNaprezenia) Komunikat(w, "BŁĄD", "Niewłaściwa średnica wkładki");
  // 9, 10. Unused places go; the results are written.
  UsunNieuzywaneMiejsca(w);
  static_cast<void>(ZapisUdany(w, zbt, zbt.ZapiszWszystkie(s.ZbrojenieWPunktach)));  // its message is shown
  UstawPrzeliczZbrojenie(w, false);
  ZapiszNaglowekZadania(w);
  // 11. Overloads.
  for (std::int32_t j = 1; j <= E; ++j) {
    const TZbrojeniePlyty& r = s.ZbrojenieWPunktach[j - 1];
    if (ElementPlaskiWidoczny(w, j) && (r.Pola[0] < 0 || r.Pola[1] < 0 || r.Pola[2] < 0)) {
      Komunikat(w, "UWAGA", "Strefy przeciążone");
      s.Menu.DodajOpisStref = true;
      break;
    }
  }
}

}  // namespace qd6::wyniki
