// Small routines shared by the bar layers and the picking: one ordinate of a
// bar diagram and the bookkeeping of the extremes, the aqua labels of the
// extremes, the local axes of a bar in view coordinates and of the first
// picked bar, the steel and timber design layers' entry, and the pick
// crosshair.
#include <cmath>
#include <cstdlib>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/obroty.h"
#include "results/przemieszczenia.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/warstwa_stali.h"
#include "results/rysunki/rysunek.h"
#include "results/rysunki/warstwy_pretow.h"

namespace qd6::wyniki {

namespace {

bool NaStronie(const Wyniki& w) { return w.Rysunek.Cel == CelRysunku::Strona; }

bool Krata(const Wyniki& w) { return w.TypModelu() == TypModeluZadania::KrataPlaska || w.TypModelu() == TypModeluZadania::Krata3D; }

ui::TPoint SrodekPreta(const Wyniki& w, std::int32_t pret) {
  const auto& s = w.Rysunek.SrodkiPretowEkranu;
  return pret >= 1 && pret <= static_cast<std::int32_t>(s.size()) ? s[pret - 1] : ui::TPoint{};
}

}  // namespace

ui::TPoint PunktOpisuPreta(const Wyniki& w, std::int32_t pret) {
  ui::TPoint m = SrodekPreta(w, pret);
  if (pret < 1 || pret > static_cast<std::int32_t>(w.ElementyPretowe.size())) return m;
  const TPret& p = w.ElementyPretowe[static_cast<std::size_t>(pret - 1)];
  const auto& P = w.Rysunek.PunktyEkranu;
  const std::int32_t a = std::abs(p.Wezel1), b = std::abs(p.Wezel2);
  if (a < 1 || b < 1 || a > static_cast<std::int32_t>(P.size()) || b > static_cast<std::int32_t>(P.size())) return m;
  const ui::TPoint A = P[static_cast<std::size_t>(a - 1)], B = P[static_cast<std::size_t>(b - 1)];
  m.X += Zaokraglij(0.4 * (A.X - B.X));
  m.Y += Zaokraglij(0.4 * (A.Y - B.Y));
  return m;
}

void NotujEkstrema(TEkstrema& e, std::int32_t pret, ui::TPoint punkt, double wartosc) {
  if (wartosc >= e.Najwieksza) {
    e.Najwieksza = wartosc;
    e.PunktNajwiekszej = punkt;
    e.PretNajwiekszej = pret;
  }
  if (wartosc <= e.Najmniejsza) {
    e.Najmniejsza = wartosc;
    e.PunktNajmniejszej = punkt;
    e.PretNajmniejszej = pret;
  }
}

std::array<double, 9> OsiePretaWWidoku(const Wyniki& w, std::int32_t pret) {
  std::array<double, 9> R;
  WspolrzedneLokalnePreta(w, pret, R);
  const double* V = w.NaglowekZadania.MacierzWidoku;
  std::array<double, 9> o{};
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) o[3 * i + k] = V[3 * k] * R[3 * i] + V[3 * k + 1] * R[3 * i + 1] + V[3 * k + 2] * R[3 * i + 2];
  return o;
}

void RysujRzedna(Wyniki& w, ui::Canvas& c, std::int32_t pret, const std::array<double, 9>& osie, TEkstrema& e,
                 int skladowa, int& x, int& y, double wartosc) {
  const TStanWarstwPretow& s = w.WarstwyPretow;
  const bool stal = w.Warstwa.KlasyStali;
  const int B = NaStronie(w) ? Zaokraglij(10 * w.Rysunek.SkalaStrony) : 30;
  // A buckling mode is drawn in blue whatever its sign.
  const bool wyboczenie = w.Warstwa.Wyboczenie;
  UstawPioro(w, c, 1, Kolor(w, wartosc > 0 && !wyboczenie ? KolorCzerwony : KolorNiebieski), ui::psSolid, 8,
             Kolor(w, KolorCzerwony), 0, Kolor(w, KolorTla), ui::bsSolid);
  c.Pen.Width = stal && wartosc > 1.0 ? 3 : 1;
  // The value drawn: on one side, or on the side chosen for the bar.
  double v = wartosc;
  double K = 1;
  if (wyboczenie) {
    K = w.Wyboczenie.SkalaPostaciWyboczenia;
  } else if (w.Warstwa.SilyPretow) {
    K = s.SkalaRzednychSW;
    if (s.Pokaz.JednaStrona) v = std::fabs(v);
  } else if (w.Warstwa.NaprezeniaPretow) {
    K = s.SkalaRzednychSB;
  } else if (w.Warstwa.Drewno && !w.Warstwa.KlasyStali) {
    K = s.SkalaRzednychDr;
  } else if (w.Warstwa.KlasyStali) {
    K = s.SkalaRzednychSt;
  }
  const bool strona = (w.Warstwa.SilyPretow && s.Pokaz.ZmianaStrony && !s.Pokaz.JednaStrona) ||
                      (w.Warstwa.NaprezeniaPretow && s.Pokaz.StronaSB);
  if (strona && pret >= 1 && pret <= static_cast<std::int32_t>(s.StronyPretow.size())) v *= s.StronyPretow[pret - 1];
  NotujEkstrema(e, pret, Krata(w) ? SrodekPreta(w, pret) : ui::TPoint{x, y}, wartosc);
  const double R = s.SkalaOdniesienia;
  const double L = R > 0 ? static_cast<double>(Zaokraglij(-v / R * B * K)) : 0.0;
  // A buckling mode lies along the axis of its plane (component 2 y', 3
  // z'); plane models draw along y', spatial ones along z' for Tz and My.
  const TypModeluZadania t = w.TypModelu();
  const bool plaski = t <= TypModeluZadania::RamaPlaska || t == TypModeluZadania::Tarcza;
  const int os = wyboczenie ? (skladowa == 3 ? 2 : 1) : !plaski && (skladowa == 3 || skladowa == 5) ? 2 : 1;
  const double ax = osie[3 * os], ay = osie[3 * os + 1];
  if (std::fabs(ax) < 1e-6 && std::fabs(ay) < 1e-6) {
    int px = x, py = y;
    RysujStrzalkeOsi(w, c, px, py, 1, 0, 0, 0, "", false, false, false);
    return;
  }
  const int kx = x + Zaokraglij(ax * L), ky = y - Zaokraglij(ay * L);
  c.MoveTo(x, y);
  c.LineTo(kx, ky);
  x = kx;
  y = ky;
}

bool WartoscWPrzedziale(const Wyniki& w, double v) {
  const TStanRysunku& r = w.Rysunek;
  if (!r.ZakresWlaczony || r.ZakresPokazany[0] < -1e10 || r.ZakresPokazany[1] > 1e10) return true;
  const double maks = r.ZakresPokazany[0], min = r.ZakresPokazany[1];
  return r.ZakresPominiety ? v <= min || v >= maks : v >= min && v <= maks;
}

void ZakresWartosci(const Wyniki& w, double& maksimum, double& minimum) {
  const auto& z = w.Rysunek.ZakresPokazany;
  if (z[0] < -1e10 || z[1] > 1e10) {
    maksimum = w.MaksimumSkali;
    minimum = w.MinimumSkali;
  } else {
    maksimum = z[0];
    minimum = z[1];
  }
}

void OpiszEkstremum(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, ui::TPoint punkt, double wartosc,
                    bool odwrotnie, bool dwaMiejsca) {
  const int u = w.Rysunek.PolozeniePlakietek;
  bool wGore = u == 0 || u == 1, wLewo = u == 0 || u == 2;
  if (odwrotnie) wGore = !wGore, wLewo = !wLewo;
  const std::string t = dwaMiejsca ? FormatujLiczbe(w.Liczby, 2, wartosc)
                                   : FormatujLiczbe(w.Liczby, w.Liczby.MiejscaDziesietneRysunku, wartosc) +
                                         w.WarstwyPretow.JednostkaLegendy;
  DodajLinieEtykiety(w, t);
  RysujEtykieteZTlem(w, c, szerokosc, wysokosc, punkt, wLewo, wGore, ui::clAqua);
}

void NapisSrodkowy(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, const std::string& tekst) {
  UstawPioro(w, c, 1, Kolor(w, KolorNiebieski), ui::psSolid, 12, Kolor(w, KolorCzerwony), ui::fsBold,
             Kolor(w, KolorTla), ui::bsSolid);
  c.TextOut(szerokosc / 2 - c.TextWidth(tekst) / 2, wysokosc / 2 - 10, tekst);
}

void RysujWarstweStali(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  if (w.WarstwyPretow.RysujWarstweStali)
    w.WarstwyPretow.RysujWarstweStali(c, szerokosc, wysokosc);
  else
    RysujWarstweStaliWymiarowania(w, c, szerokosc, wysokosc);
}

void RysujWarstweDrewna(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  if (w.WarstwyPretow.RysujWarstweDrewna)
    w.WarstwyPretow.RysujWarstweDrewna(c, szerokosc, wysokosc);
  else
    RysujWarstweDrewnaWymiarowania(w, c, szerokosc, wysokosc);
}

void RysujProstokatWyboru(Wyniki& w, ui::Canvas& c) {
  const TStanRysunku& r = w.Rysunek;
  const StanWyboru& s = w.WarstwyPretow.Wybor;
  const int x = s.PunktKursora[0], y = s.PunktKursora[1];
  c.Pen.Mode = ui::pmNotXor;
  c.Pen.Color = s.KolorNici;
  c.Pen.Width = 1;
  c.Pen.Style = ui::psSolid;
  if (!s.WyborPrzekrojuBelki) {
    c.MoveTo(0, y);
    c.LineTo(r.SzerokoscRysunku, y);
  }
  c.MoveTo(x, 0);
  c.LineTo(x, r.WysokoscRysunku);
  // The rubber line from the node taken last: the segment has begun.
  if (!s.PunktyGumki.empty()) {
    c.MoveTo(s.PunktyGumki.back()[0], s.PunktyGumki.back()[1]);
    c.LineTo(x, y);
  }
  c.Brush.Style = ui::bsSolid;
  c.Brush.Color = Kolor(w, KolorTla);
  const int d = s.TolerancjaKlikniecia / 2 + 1;
  c.Rectangle(x - d, y - d, x + d, y + d);
  c.Pen.Mode = ui::pmCopy;
}

void RysujOsiePretaWybranego(Wyniki& w, ui::Canvas& c, std::int32_t pret) {
  const TStanRysunku& r = w.Rysunek;
  if (r.ZbiorWyboru.empty()) return;
  const double L = NaStronie(w) ? Zaokraglij(5 * r.SkalaStrony) * r.WielkoscOsi : 20.0 * r.WielkoscOsi;
  const std::array<double, 9> o = OsiePretaWWidoku(w, r.ZbiorWyboru.front());
  const bool en = w.Menu.UkladOsiEN;
  const ui::TPoint m = SrodekPreta(w, pret);
  const ui::Color n = Kolor(w, KolorNiebieski);
  UstawPioro(w, c, 1, n, ui::psSolid, 8, n, 0, Kolor(w, KolorTla), ui::bsSolid);
  int x = m.X, y = m.Y;
  RysujStrzalkeOsi(w, c, x, y, L, o[3], o[4], 1, en ? "z" : "y", false, false, false);
  const TypModeluZadania t = w.TypModelu();
  if (t != TypModeluZadania::Rama3D && t != TypModeluZadania::Powloka && !w.Warstwa.Wyboczenie) return;
  std::string litera = en ? "y" : "z";
  if (!w.WarstwyPretow.LancuchPokazany) {
    const ui::Color f = Kolor(w, KolorFioletowy);
    UstawPioro(w, c, 1, f, ui::psSolid, 8, f, 0, Kolor(w, KolorTla), ui::bsSolid);
    if (!en && w.Warstwa.KlasyStali) litera = "x";
  }
  x = m.X, y = m.Y;
  RysujStrzalkeOsi(w, c, x, y, L, o[6], o[7], 1, litera, false, false, false);
}

}  // namespace qd6::wyniki
