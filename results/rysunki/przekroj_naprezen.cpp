// The section window of a bar-stress read-out place.
#include "results/rysunki/przekroj_naprezen.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/obroty.h"
#include "common/rekordy_przekroju.h"
#include "common/zadanie.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"
#include "results/przekroj_zmienny.h"
#include "results/sily_pretow.h"

namespace qd6::wyniki {

namespace {

// One closed contour of the outline: its points (mm) and whether it is
// material (an outer outline) or a hole.
struct Kontur {
  int numer = 0;
  bool material = true;
  std::vector<std::array<double, 2>> punkty;
};

// The contours of the section's description file, in its principal axes
// about the centroid, a tapered section grown by J (mm) at the place;
// false when the file cannot be read.
bool CzytajKontury(const Wyniki& w, std::int32_t przekroj, double J, std::vector<Kontur>& kontury) {
  const std::string nazwa = NazwaPlikuNumerowana("", przekroj);
  const PlikZadania plik = w.Plik(nazwa.substr(nazwa.find('.') + 1), sizeof(TRekordPrzekrojuPlik));
  std::vector<TRekordPrzekrojuPlik> r;
  if (plik.CzytajWszystkie(r) != StanPliku::Ok || r.empty()) return false;
  const TRekordPrzekrojuPlik& r0 = r[0];
  const double x0 = r0.Parametry.xS, y0 = r0.Parametry.yS, fi = r0.Parametry.Alfa;
  const double cs = std::cos(fi), sn = std::sin(fi);
  auto obrot = [&](double x, double y) {
    return std::array<double, 2>{(x - x0) * cs + (y - y0) * sn, -(x - x0) * sn + (y - y0) * cs};
  };
  const StronaPrzekroju rodzaj = r0.RodzajPrzekroju();
  const std::int32_t kod1 = r0.KodyRodzaju[1], kod2 = r0.KodyRodzaju[2];
  const bool wlasneNumery = rodzaj == StronaPrzekroju::Dowolne && kod1 == -1;
  const std::size_t czesci = wlasneNumery ? r.size() - 1 : std::min<std::size_t>(r0.LiczbaCzesci, r.size() - 1);
  // A round tube is drawn from its diameter and wall (a grown circle too).
  const bool rura = (J != 0 && kod1 == 1) || (kod1 == 2 && kod2 == 0);
  // A grown outline: each coordinate away from the axes moves out by J.
  const bool rosnie = J != 0 && kod1 == 2 && kod2 == 2;
  auto wzrost = [&](double x, double y) {
    auto o = [&](double v) { return v > 0.001 ? v + J : v < -0.001 ? v - J : v; };
    return rosnie ? std::array<double, 2>{o(x), o(y)} : std::array<double, 2>{x, y};
  };
  int numer = 0;
  for (std::size_t k = 1; k <= czesci; ++k) {
    // Of a section of kind 7 only its second part is drawn.
    if (!wlasneNumery && rodzaj == StronaPrzekroju::Uzebrowanie && k != 2) continue;
    const TRekordPrzekrojuPlik& z = r[k];
    const int zewn = std::clamp(z.LiczbaPunktow - 1, 0, 37), wewn = std::clamp(z.LiczbaPunktowOtworu, 0, 37);
    Kontur a, b;
    a.material = true;
    b.material = false;
    if (rura && !wlasneNumery) {
      const double D = r0.Parametry.WymiaryProfilu[0], t = r0.Parametry.WymiaryProfilu[2];
      for (int i = 0; i < zewn; ++i) {
        const double kat = 2 * std::numbers::pi * i / zewn;
        a.punkty.push_back({(D / 2 + J) * std::cos(kat), (D / 2 + J) * std::sin(kat)});
      }
      for (int i = 0; i < wewn; ++i) {
        const double kat = 2 * std::numbers::pi * i / wewn;
        b.punkty.push_back({(D / 2 - t + J) * std::cos(kat), (D / 2 - t + J) * std::sin(kat)});
      }
    } else {
      for (int i = 0; i < zewn; ++i) {
        const auto g = wzrost(z.Zarys[i].x, z.Zarys[i].y);
        a.punkty.push_back(obrot(g[0], g[1]));
      }
      for (int i = 0; i < wewn; ++i) {
        const auto g = wzrost(z.Otwor[i].x, z.Otwor[i].y);
        b.punkty.push_back(obrot(g[0], g[1]));
      }
    }
    if (wlasneNumery) {
      a.numer = b.numer = z.KodyRodzaju[2];
    } else {
      a.numer = ++numer;
      b.numer = ++numer;
    }
    if (!a.punkty.empty()) kontury.push_back(std::move(a));
    if (!b.punkty.empty()) kontury.push_back(std::move(b));
  }
  std::stable_sort(kontury.begin(), kontury.end(), [](const Kontur& x, const Kontur& y) { return x.numer < y.numer; });
  return true;
}

}  // namespace

bool NaprezeniaWPunktachMiejsca(Wyniki& w, const TMiejsceOdczytu& miejsce, TNaprezeniaWPunktach& n,
                                std::int32_t& przekroj) {
  if (miejsce.Element < 1 || miejsce.Element > static_cast<std::int32_t>(w.ElementyPretowe.size())) return false;
  const TPret& p = w.ElementyPretowe[static_cast<std::size_t>(miejsce.Element - 1)];
  przekroj = w.Menu.DrugiePrety ? p.Przekroj2 : p.Przekroj;
  std::vector<TPrzekroj> prz;
  if (przekroj < 1 || !CzytajPlik(w, w.Plik("PRZ", sizeof(TPrzekroj)), prz) ||
      przekroj > static_cast<std::int32_t>(prz.size()))
    return false;
  TPrzekroj t = prz[static_cast<std::size_t>(przekroj - 1)];
  // A tapered section grows along the bar from its description: the record
  // and the stress points of the place are computed there.
  n.Wzrost = 0;
  w.PunktyNaprezen.clear();
  PrzekrojeZmienne zmienne(w);
  if (zmienne.Zmienny(przekroj, t)) {
    const double L = DlugoscPreta(w, miejsce.Element);
    const double x = miejsce.Wezel > 0 ? (miejsce.Wezel == p.Wezel1 ? 0.0 : L) : miejsce.Polozenie * L;
    n.Wzrost = PolowaPrzyrostu(w, p, t.Zbieznosc, x);
    const TPrzekroj baza = t;
    if (!zmienne.WMiejscu(p, przekroj, baza, x, t)) return false;
  } else {
    // The section's stress points (at most eight), each of weight 1.
    for (int i = 0; i < std::clamp(t.LiczbaPunktow, 0, 8); ++i) w.PunktyNaprezen.push_back({t.Punkty[i][0], t.Punkty[i][1], 1.0});
  }
  n.Liczba = static_cast<int>(w.PunktyNaprezen.size());
  for (int i = 0; i < n.Liczba; ++i) {
    const auto& q = w.PunktyNaprezen[static_cast<std::size_t>(i)];
    n.Punkty[static_cast<std::size_t>(i)] = {q[0], q[1]};
  }
  // The forces at the place: of the variant, or of the envelope's maximum
  // and minimum states.
  Sily6 A{}, B{};
  const bool ok = miejsce.Wezel > 0 ? SilyPretaWariantu(w, miejsce.Element, miejsce.Wezel == p.Wezel1, A, B)
                                    : SilyPretaWzdluz(w, miejsce.Element, miejsce.Polozenie, A, B);
  std::array<double, 3> dalsze{};
  double H = 0, G = 0;
  std::int32_t liczba = 0;
  bool jest = ok && NaprezeniaWPrzekroju(w, A, t, n.Max, dalsze, H, G, liczba);
  if (jest && w.BiezacyWariant <= 0) jest = NaprezeniaWPrzekroju(w, B, t, n.Min, dalsze, H, G, liczba);
  w.PunktyNaprezen.clear();
  return jest;
}

void RysujNaprezeniaWPrzekroju(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, const TNaprezeniaWPunktach& n,
                               std::int32_t przekroj, ui::TPoint punkt, int indeks, TMiejsceOdczytu& miejsce) {
  TStanRysunku& r = w.Rysunek;
  if (punkt.X < 0 || punkt.X > szerokosc || punkt.Y < 0 || punkt.Y > wysokosc) return;
  {
    const std::string nazwa = NazwaPlikuNumerowana("", przekroj);
    if (przekroj < 1 || !w.Plik(nazwa.substr(nazwa.find('.') + 1), 1).Istnieje()) return;
  }
  const bool strona = r.Cel == CelRysunku::Strona;
  const int A = strona ? Zaokraglij(14 * r.SkalaStrony) : 120;
  std::vector<Kontur> kontury;
  if (!CzytajKontury(w, przekroj, n.Wzrost, kontury)) {
    Komunikat(w, "BŁĄD", "Zły opis przekroju");
    return;
  }
  // The scale: the outline fills nine tenths of the width and leaves two
  // text lines in the height.
  const ui::Color czarny = ui::clBlack;
  UstawPioro(w, c, 1, czarny, ui::psSolid, 8, czarny, 0, strona ? ui::clWhite : ui::clYellow, ui::bsSolid);
  const int h = c.TextHeight("1");
  double xmin = std::numeric_limits<double>::max(), xmax = -xmin, ymin = xmin, ymax = -xmin;
  for (const Kontur& k : kontury)
    for (const auto& p : k.punkty) {
      xmin = std::min(xmin, p[0]), xmax = std::max(xmax, p[0]);
      ymin = std::min(ymin, p[1]), ymax = std::max(ymax, p[1]);
    }
  if (kontury.empty()) xmin = xmax = ymin = ymax = 0;
  const double cx = xmax > xmin ? 0.9 * A / (xmax - xmin) : std::numeric_limits<double>::max();
  const double cy = ymax > ymin ? 0.95 * (A - 2 * h) / (ymax - ymin) : std::numeric_limits<double>::max();
  double skala = std::min(cx, cy);
  if (skala == std::numeric_limits<double>::max()) skala = 1;
  const double sx = (xmin + xmax) / 2, sy = (ymin + ymax) / 2;
  // The corner: kept from an earlier paint, else stepped by the place's
  // order; always inside the frame.
  ui::TPoint rog;
  if (miejsce.SzerokoscEtykiety != 0) {
    rog = {punkt.X + miejsce.OdsuniecieX, punkt.Y + miejsce.OdsuniecieY};
  } else {
    const int G = strona ? Zaokraglij(2 * r.SkalaStrony) : 10;
    rog = {punkt.X + indeks * G, punkt.Y + indeks * G};
  }
  const int L = r.LewyMargines, T = r.GornyMargines;
  if (rog.X < L) rog.X = L + 1;
  if (rog.X + A > L + szerokosc - 3) rog.X = L + szerokosc - A - 5;
  if (rog.Y < T) rog.Y = T + 1;
  if (rog.Y + A > T + wysokosc) rog.Y = T + wysokosc - A - 2;
  miejsce.OdsuniecieX = rog.X - punkt.X;
  miejsce.OdsuniecieY = rog.Y - punkt.Y;
  miejsce.SzerokoscEtykiety = A;
  miejsce.WysokoscEtykiety = A;
  // The square and the leader to its nearest corner.
  c.Rectangle(rog.X, rog.Y, rog.X + A, rog.Y + A);
  {
    const ui::TPoint rogi[4] = {rog, {rog.X + A, rog.Y}, {rog.X, rog.Y + A}, {rog.X + A, rog.Y + A}};
    const ui::TPoint* najblizszy = &rogi[0];
    for (const ui::TPoint& p : rogi)
      if (std::hypot(p.X - punkt.X, p.Y - punkt.Y) < std::hypot(najblizszy->X - punkt.X, najblizszy->Y - punkt.Y))
        najblizszy = &p;
    if (Kolor(w, KolorTla) != ui::clWhite) c.Pen.Color = ui::clWhite;
    c.MoveTo(punkt.X, punkt.Y);
    c.LineTo(najblizszy->X, najblizszy->Y);
    c.Pen.Color = czarny;
  }
  auto ekran = [&](const std::array<double, 2>& p, int wyzej) {
    return ui::TPoint{rog.X + A / 2 + Zaokraglij(skala * (p[0] - sx)), rog.Y + A / 2 - Zaokraglij(skala * (p[1] - sy)) - wyzej};
  };
  // The contours: material hatched black, holes yellow.
  for (const Kontur& k : kontury) {
    std::vector<ui::TPoint> wielokat;
    for (const auto& p : k.punkty) wielokat.push_back(ekran(p, 0));
    c.Brush.Color = k.material ? czarny : ui::clYellow;
    c.Brush.Style = k.material ? ui::bsBDiagonal : ui::bsSolid;
    c.Polygon(wielokat);
  }
  // The extremes of the shown sets at their points (drawn 21 pixels higher
  // than the outline).
  const bool obwiednia = w.BiezacyWariant <= 0;
  const bool razem = obwiednia && w.Menu.RazemObw;
  std::vector<const std::array<double, 8>*> zestawy;
  if (!obwiednia || w.Menu.MaxObw || razem) zestawy.push_back(&n.Max);
  if (obwiednia && (w.Menu.MinObw || razem)) zestawy.push_back(&n.Min);
  const int ile = std::clamp(n.Liczba, 0, 8);
  double H = -std::numeric_limits<double>::max(), G = std::numeric_limits<double>::max();
  ui::TPoint pH{}, pG{};
  std::string tH, tG;
  const int miejsca = w.Liczby.MiejscaDziesietneRysunku;
  for (const auto* z : zestawy) {
    double h1 = -std::numeric_limits<double>::max(), g1 = std::numeric_limits<double>::max();
    for (int i = 0; i < ile; ++i) {
      const double s = (*z)[static_cast<std::size_t>(i)];
      const ui::TPoint p = ekran(n.Punkty[static_cast<std::size_t>(i)], 21);
      if (s > H) H = s, pH = p;
      if (s < G) G = s, pG = p;
      h1 = std::max(h1, s);
      g1 = std::min(g1, s);
    }
    if (ile == 0) continue;
    tH += (tH.empty() ? "" : "/") + FormatujLiczbe(w.Liczby, miejsca, h1);
    tG += (tG.empty() ? "" : "/") + FormatujLiczbe(w.Liczby, miejsca, g1);
  }
  c.Brush.Style = ui::bsClear;
  if (ile > 0 && !zestawy.empty()) {
    const std::string gora = (pH.Y <= pG.Y ? tH : tG) + "MPa", dol = (pH.Y <= pG.Y ? tG : tH) + "MPa";
    c.TextOut(rog.X + (A - c.TextWidth(gora)) / 2, rog.Y + 1, gora);
    c.TextOut(rog.X + (A - c.TextWidth(dol)) / 2, rog.Y + A - h - 1, dol);
  }
  // The bar number in the middle, the square once more over the hatching.
  const std::string nr = " " + std::to_string(NumerWlasny(w, w.IndeksyPretow, miejsce.Element)) + " ";
  c.Brush.Color = strona ? ui::clWhite : ui::clYellow;
  c.Brush.Style = ui::bsSolid;
  c.TextOut(rog.X + (A - c.TextWidth(nr)) / 2, rog.Y + (A - c.TextHeight(nr)) / 2, nr);
  c.Brush.Style = ui::bsClear;
  c.Rectangle(rog.X, rog.Y, rog.X + A, rog.Y + A);
  // The neutral axis of bending about one axis, from the first four
  // points of the variant's (maximum) set.
  // The axis lies H/(H - G) of the way from the greatest stress's fibre to
  // the least's, so u of the depth from the middle towards the least's
  // side: below the middle when the greatest is on top (a hogging moment,
  // or tension added to a sagging one), above it when at the bottom.
  if (razem || ile < 4 || H <= G) return;
  const auto& s = n.Max;
  const double u = H / (H - G) - 0.5;
  if (s[0] * s[2] < 0 && std::fabs(s[0] - s[1]) < 1e-4) {
    const int strona = pH.Y < pG.Y ? 1 : -1;
    const int y = rog.Y + A / 2 + strona * Zaokraglij(u * std::abs(pH.Y - pG.Y));
    c.MoveTo(rog.X, y);
    c.LineTo(rog.X + A, y);
  } else if (s[0] * s[1] < 0 && std::fabs(s[0] - s[3]) < 1e-4) {
    const int strona = pH.X < pG.X ? 1 : -1;
    const int x = rog.X + A / 2 + strona * Zaokraglij(u * std::abs(pH.X - pG.X));
    c.MoveTo(x, rog.Y + c.TextHeight("A"));
    c.LineTo(x, rog.Y + A - c.TextHeight("A"));
  }
}

}  // namespace qd6::wyniki
