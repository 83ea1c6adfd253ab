// The reaction layer: at every shown supported node an arrow per chosen
// reaction or fixed-end moment component, its length proportional to the
// value, the values as text, marks of the largest and smallest value, and
// the sums in global axes that the layer's title writes and checks against
// the loads.
#include <cmath>

#include "common/liczby.h"
#include "common/rejestr.h"
#include "common/obroty.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"
#include "results/rysunki/warstwy_pretow.h"
#include "results/reakcje.h"
#include "results/sily_pretow.h"

namespace qd6::wyniki {

namespace {

using Macierz3 = std::array<double, 9>;

std::int32_t Pozycja(const Wyniki& w, std::int32_t model) {
  if (model < 1 || model >= static_cast<std::int32_t>(w.IndeksyWezlow.size())) return 0;
  return w.IndeksyWezlow[model];
}

// The support's axes as columns (row by row storage): turned about Z by
// the support's angle, else the node's own system, else the global axes.
Macierz3 OsiePodpory(const Wyniki& w, const TReakcjaWariantu& r) {
  Macierz3 M{1, 0, 0, 0, 1, 0, 0, 0, 1};
  float kat = 0;
  std::memcpy(&kat, &r.Pole4, 4);
  if (kat != 0) {
    TUkladWezla u{};
    u.Rodzaj = RodzajUkladuWezla::Katy;
    u.KatZ = kat;
    UkladLokalnyPodpory(w, u, M);
    return M;
  }
  for (const TUkladWezla& u : w.UkladyWezlow)
    if (u.Wezel == r.Wezel) {
      if (!UkladLokalnyPodpory(w, u, M)) M = {1, 0, 0, 0, 1, 0, 0, 0, 1};
      break;
    }
  return M;
}

// The characteristic value of a reaction of variant v shown in design
// values: divided by the factor that made it.
double Charakterystyczna(const Wyniki& w, int v, double x) {
  if (!w.Menu.ObliczenWar || v < 1) return x;
  double f = 1;
  if (w.Menu.WgPNEN) {
    const std::int32_t kod = v <= static_cast<int>(w.AtrybutyWariantow.size()) ? w.AtrybutyWariantow[v - 1] : 0;
    TWspolczynnikiEN e{1.35, 0.85, 1.5, 0.7};
    if (v <= static_cast<int>(w.MnoznikiWariantowEN.size())) e = w.MnoznikiWariantowEN[v - 1];
    f = std::abs(kod) == AtrStaly ? std::fabs(e.GammaStale) : e.GammaZmienne;
  } else {
    const auto& t = x > 0 ? w.MnoznikiDodatnie : w.MnoznikiUjemne;
    if (v <= static_cast<int>(t.size())) f = t[v - 1];
  }
  return f != 0 ? x / f : x;
}

int DlugoscStrzalki(const Wyniki& w) {
  std::string t;
  if (!CzytajTekstRejestru(std::string(KluczBazowy) + "\\CLOSE", "IkonaSS", t) || t.empty()) t = "30";
  const int s = std::atoi(t.c_str());
  if (w.Rysunek.Cel == CelRysunku::Strona) return Zaokraglij(s * w.Rysunek.SkalaStrony / 3);
  return s * std::max(1, w.Rysunek.SkalaSymboli);
}

}  // namespace

void RysujReakcje(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanWarstwPretow& s = w.WarstwyPretow;
  const TStanRysunku& r = w.Rysunek;
  const bool ugiety = w.Warstwa.ModelUgiety && !r.PunktyEkranuUgiete.empty();
  if (ugiety)
    RysujWidokPowierzchni(w, c, szerokosc, wysokosc);
  else
    RysujModel(w, c, szerokosc, wysokosc);
  double maks, min;
  ZakresWartosci(w, maks, min);
  const bool zakres = !(r.ZakresPokazany[0] < -1e10 || r.ZakresPokazany[1] > 1e10);
  const double M = std::max(std::fabs(maks), std::fabs(min));
  s.SumyReakcji.fill(0);
  s.SumyReakcjiKontrolne.fill(0);
  if (M <= w.ProgZera()) {
    NapisSrodkowy(w, c, szerokosc, wysokosc, " Zerowe wartości ");
    return;
  }
  const bool obwiednia = w.BiezacyWariant <= 0;
  const int od = !obwiednia || w.Menu.RazemObw || w.Menu.MaxObw ? 1 : 2;
  int doZbioru = !obwiednia || w.Menu.MaxObw ? 1 : 2;
  const std::size_t R = obwiednia ? w.ReakcjeWariantu.size() / 2 : w.ReakcjeWariantu.size();
  if (!obwiednia) doZbioru = 1;
  const double L = DlugoscStrzalki(w);
  const double* V = w.NaglowekZadania.MacierzWidoku;
  const bool sily = w.Menu.PokazReakcje;
  const int m = w.Liczby.MiejscaDziesietneRysunku;
  const auto& ekran = ugiety ? r.PunktyEkranuUgiete : r.PunktyEkranu;
  TEkstrema e;
  for (std::size_t i = 0; i < R; ++i) {
    const TReakcjaWariantu& rek = w.ReakcjeWariantu[i];
    const std::int32_t poz = Pozycja(w, rek.Wezel);
    if (poz < 1 || poz > static_cast<std::int32_t>(w.WidoczneWezly.size()) || !w.WidoczneWezly[poz - 1] ||
        poz > static_cast<std::int32_t>(ekran.size()))
      continue;
    const ui::TPoint p = ekran[poz - 1];
    const Macierz3 A = OsiePodpory(w, rek);
    // Screen directions of the support's axes (column j of A).
    double ex[3], ey[3];
    for (int j = 0; j < 3; ++j) {
      ex[j] = V[0] * A[j] + V[1] * A[3 + j] + V[2] * A[6 + j];
      ey[j] = V[3] * A[j] + V[4] * A[3 + j] + V[5] * A[6 + j];
    }
    auto globalne = [&](const double* v, int k) { return A[3 * k] * v[0] + A[3 * k + 1] * v[1] + A[3 * k + 2] * v[2]; };
    std::string tekst;
    auto dopisz = [&](double v) { tekst += (tekst.empty() ? "" : "/") + FormatujLiczbe(w.Liczby, m, v); };
    for (int zb = od; zb <= doZbioru; ++zb) {
      const TReakcjaWariantu& x = zb == 1 ? rek : w.ReakcjeWariantu[R + i];
      const double* F = x.Skladowe.data();
      const std::size_t o = zb == 1 ? 0 : 6;
      if (sily) {
        for (int j = 0; j < 3; ++j) {
          const double v = F[j];
          if (!w.SkladoweReakcji[j] || v == 0) continue;
          const bool wZakresie = !zakres || (v >= min && v <= maks);
          if (wZakresie == r.ZakresPominiety && zakres) continue;
          UstawPioro(w, c, r.GruboscMapy, Kolor(w, v > 0 ? KolorCzerwony : KolorNiebieski), ui::psSolid, 8,
                     Kolor(w, KolorGranatowy), 0, Kolor(w, KolorTla), ui::bsSolid);
          int x0 = p.X, y0 = p.Y;
          RysujStrzalkeOsi(w, c, x0, y0, v / M * L, ex[j], ey[j], 1, "", false, false, false);
          dopisz(v);
          NotujEkstrema(e, 0, p, v);
        }
        if (zb == 1)
          for (int k = 0; k < 3; ++k) {
            double ch[3];
            for (int j = 0; j < 3; ++j) ch[j] = Charakterystyczna(w, w.BiezacyWariant, F[j]);
            s.SumyReakcjiKontrolne[k] += globalne(ch, k);
          }
        for (int k = 0; k < 3; ++k) s.SumyReakcji[o + k] += globalne(F, k);
      } else {
        for (int j = 0; j < 3; ++j) {
          const double v = F[3 + j];
          if (!w.SkladoweReakcji[3 + j] || v == 0) continue;
          if (zakres && (v < min || v > maks)) continue;
          UstawPioro(w, c, r.GruboscMapy, Kolor(w, v > 0 ? KolorCzerwony : KolorNiebieski), ui::psSolid, 8,
                     Kolor(w, KolorGranatowy), 0, Kolor(w, KolorTla), ui::bsSolid);
          int x0 = p.X, y0 = p.Y;
          RysujStrzalkeOsi(w, c, x0, y0, v / M * L, ex[j], ey[j], 2, "", false, false, true);
          dopisz(v);
          for (int k = 0; k < 3; ++k) s.SumyReakcji[o + 3 + k] += A[3 * k + j] * v;
          NotujEkstrema(e, 0, p, v);
        }
      }
    }
    if (s.Pokaz.LiczbyRea && !tekst.empty()) {
      c.Brush.Color = Kolor(w, KolorTla);
      c.Font.Color = Kolor(w, KolorGranatowy);
      c.TextOut(p.X - c.TextWidth(tekst) / 2, p.Y - 14 - c.TextHeight(tekst) / 2, tekst);
    }
  }
  int k = 0;
  for (int j = 0; j < 3; ++j) k += w.SkladoweReakcji[(sily ? 0 : 3) + j] != 0;
  if (s.Pokaz.MiejscaMaxPok && (!s.Pokaz.RazemRea || k == 1) && e.Najwieksza > -1e20) {
    s.JednostkaLegendy = JednostkaReakcji(w);
    OpiszEkstremum(w, c, szerokosc, wysokosc, e.PunktNajwiekszej, e.Najwieksza, false, false);
    if (e.Najwieksza - e.Najmniejsza > 0.01)
      OpiszEkstremum(w, c, szerokosc, wysokosc, e.PunktNajmniejszej, e.Najmniejsza, true, false);
  }
}

void RysujMaksymalnaReakcje(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanRysunku& r = w.Rysunek;
  if (!ReakcjePodporWariantu(w)) return;
  // The envelope's maxima stand first, its minima after them.
  const std::size_t n = w.BiezacyWariant >= 1 ? w.ReakcjeWariantu.size() : w.ReakcjeWariantu.size() / 2;
  double R = 0;
  std::int32_t poz = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const TReakcjaWariantu& x = w.ReakcjeWariantu[i];
    const std::int32_t p = Pozycja(w, x.Wezel);
    if (p < 1 || p > static_cast<std::int32_t>(r.PunktyEkranu.size())) continue;
    if (p > static_cast<std::int32_t>(w.WidoczneWezly.size()) || !w.WidoczneWezly[static_cast<std::size_t>(p - 1)])
      continue;
    if (x.Skladowe[2] > R) R = x.Skladowe[2], poz = p;
  }
  if (poz == 0) return;
  r.LinieEtykiety.clear();
  DodajLinieEtykiety(w, "R=" + FormatujWartosc(w.Liczby, 0, 4, 4, R) + " kN");
  RysujEtykieteZTlem(w, c, szerokosc, wysokosc, r.PunktyEkranu[static_cast<std::size_t>(poz - 1)], false, true,
                     ui::clAqua);
}

}  // namespace qd6::wyniki
