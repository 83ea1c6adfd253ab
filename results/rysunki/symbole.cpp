// Scene symbols of every results picture: the arrow with its heads, the
// global axis triad, the support icons with the outlines of columns and
// walls under them, node systems and the overall dimensions.
#include <algorithm>
#include <cmath>

#include "common/liczby.h"
#include "komunikaty/symbole_rysunku.h"
#include "common/rekordy_podpor.h"
#include "common/rekordy_wynikow.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/odczyty_powierzchni.h"
#include "results/rysunki/rysunek.h"
#include "results/czytanie_zadania.h"
#include "results/reakcje.h"
#include "results/sily_pretow.h"
#include "results/widok.h"

namespace qd6::wyniki {

namespace {

bool NaStronieSymboli(const Wyniki& w) { return w.Rysunek.Cel == CelRysunku::Strona; }

using Macierz3 = std::array<double, 9>;

// a·b of two 3 x 3 matrices stored row by row.
Macierz3 Iloczyn(const double* a, const Macierz3& b) {
  Macierz3 m{};
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j) m[3 * i + j] = a[3 * i] * b[j] + a[3 * i + 1] * b[3 + j] + a[3 * i + 2] * b[6 + j];
  return m;
}

Macierz3 ObrotWokolZ(double stopnie) {
  const double a = stopnie * M_PI / 180, c = std::cos(a), s = std::sin(a);
  return {c, -s, 0, s, c, 0, 0, 0, 1};
}

// The node system of a node position, when it has one.
bool UkladWezla(const Wyniki& w, std::int32_t pozycja, Macierz3& M) {
  for (const TUkladWezla& u : w.UkladyWezlow) {
    const std::int32_t m = u.Wezel;
    if (m < 1 || m >= static_cast<std::int32_t>(w.IndeksyWezlow.size()) || w.IndeksyWezlow[m] != pozycja) continue;
    return UkladLokalnyPodpory(w, u, M);
  }
  return false;
}

std::int32_t PozycjaSymbolu(const Wyniki& w, std::int32_t model) {
  if (model < 1 || model >= static_cast<std::int32_t>(w.IndeksyWezlow.size())) return 0;
  return w.IndeksyWezlow[model];
}

bool WezelPokazany(const Wyniki& w, std::int32_t poz) {
  return poz >= 1 && poz <= static_cast<std::int32_t>(w.WidoczneWezly.size()) &&
         poz <= static_cast<std::int32_t>(w.Rysunek.PunktyEkranu.size()) && w.WidoczneWezly[poz - 1] != 0;
}

bool KierunekCzynny(const Wyniki& w, std::int32_t poz, int d) {
  if (poz < 1 || poz > static_cast<std::int32_t>(w.KierunkiPodparcia.size())) return true;
  return w.KierunkiPodparcia[poz - 1][d] != 0;
}

// The outline of a column part or a wall strip under a support: the points
// around the node in the support's axes turned by M, once at the node's
// point and once at the point of the node moved vertically by `poziom`;
// filled, and in an axonometric view joined to the second outline.
void RysujWielokatZarysem(Wyniki& w, ui::Canvas& c, std::int32_t poz, const Macierz3& M,
                          const std::vector<std::array<double, 2>>& obrys, double poziom) {
  const TStanRysunku& r = w.Rysunek;
  const double sz = r.SkalaRysunku * r.Powiekszenie;
  const ui::TPoint srodek = r.PunktyEkranu[poz - 1];
  Punkt3 p = w.WspolrzedneWezlow[poz - 1];
  p[2] += poziom;
  const ui::TPoint nizej = PunktNaEkran(w, p);
  const ui::TPoint drugi{nizej.X + r.LewyMargines, nizej.Y + r.GornyMargines};
  std::vector<ui::TPoint> a, b;
  for (const auto& q : obrys) {
    const double x = M[0] * q[0] + M[1] * q[1], y = M[3] * q[0] + M[4] * q[1];
    a.push_back({srodek.X + Zaokraglij(x * sz), srodek.Y - Zaokraglij(y * sz)});
    b.push_back({drugi.X + Zaokraglij(x * sz), drugi.Y - Zaokraglij(y * sz)});
  }
  c.Polygon(a);
  if (w.NaglowekZadania.RzutPlaski == 0) {
    std::vector<ui::TPoint> zamkniety = b;
    zamkniety.push_back(b.front());
    c.Polyline(zamkniety);
    for (std::size_t i = 0; i < a.size(); ++i) {
      c.MoveTo(a[i].X, a[i].Y);
      c.LineTo(b[i].X, b[i].Y);
    }
  }
}

std::vector<std::array<double, 2>> ObrysSlupa(bool okragly, double a, double b) {
  std::vector<std::array<double, 2>> p;
  if (okragly) {
    for (int i = 1; i <= 16; ++i) {
      const double k = (i - 1) * M_PI / 8;
      p.push_back({a / 2 * std::cos(k), a / 2 * std::sin(k)});
    }
  } else {
    p = {{-a / 2, -b / 2}, {a / 2, -b / 2}, {a / 2, b / 2}, {-a / 2, b / 2}};
  }
  return p;
}

// The support type's sizes by offset: 75 circular lower part, 88 its depth,
// 96 and 104 its sizes; 115 circular upper part, 128 its height, 136 and 144
// its sizes; 152 a head (> 0), drawn 160 by 168.
void RysujZarysSlupa(Wyniki& w, ui::Canvas& c, std::int32_t poz, const TPodpora& p, const TTypPodpory& A,
                     const TTypPodpory& B, const Macierz3& M) {
  const double wysokoscGornej = A.DolnaWysokosc;
  if (A.Rodzaj == TRodzajPodpory::Slup) {
    if (A.ModulC > 0) {
      // The head: a rectangle of 160 x 168 at the upper level, a green outline.
      const ui::Color z = Kolor(w, KolorZielony);
      UstawPioro(w, c, 1, z, ui::psSolid, 8, z, 0, Kolor(w, KolorTla), ui::bsClear);
      RysujWielokatZarysem(w, c, poz, M, ObrysSlupa(false, A.FundamentX, A.FundamentY), -wysokoscGornej);
    }
    UstawPioro(w, c, 1, Kolor(w, KolorZielony), ui::psSolid, 8, Kolor(w, KolorZielony), 0, Kolor(w, KolorSrebrny),
               ui::bsSolid);
    RysujWielokatZarysem(w, c, poz, M, ObrysSlupa(A.DolnyOkragly, A.DolnyWymiarX, A.DolnyWymiarY), -wysokoscGornej);
    if (A.GornyWymiarX > 0)
      RysujWielokatZarysem(w, c, poz, M, ObrysSlupa(A.GornyOkragly, A.GornyWymiarX, A.GornyWymiarY),
                           -A.GornaWysokosc);
    return;
  }
  // A wall: a strip from the node half-way towards each neighbour.
  UstawPioro(w, c, 1, Kolor(w, KolorZielony), ui::psSolid, 8, Kolor(w, KolorZielony), 0, Kolor(w, KolorSrebrny),
             ui::bsSolid);
  for (int k = 0; k < 4; ++k) {
    const std::int32_t sasiad = PozycjaSymbolu(w, p.Wezly[k]);
    if (sasiad < 1 || sasiad > static_cast<std::int32_t>(w.WspolrzedneWezlow.size())) continue;
    const Punkt3 a = w.WspolrzedneWezlow[poz - 1], b = w.WspolrzedneWezlow[sasiad - 1];
    const double dx = b[0] - a[0], dy = b[1] - a[1], L = std::hypot(dx, dy);
    if (L == 0) continue;
    const double h = L / 2, ux = dx / L, uy = dy / L;
    const TTypPodpory& gorny = k == 2 ? B : A;
    const TTypPodpory& dolny = k == 1 || k == 0 ? A : B;
    auto pas = [&](double szer) {
      return std::vector<std::array<double, 2>>{{-uy * szer / 2, ux * szer / 2},
                                                {h * ux - uy * szer / 2, h * uy + ux * szer / 2},
                                                {h * ux + uy * szer / 2, h * uy - ux * szer / 2},
                                                {uy * szer / 2, -ux * szer / 2}};
    };
    // The strips lie along the plan directions to the neighbours.
    const Macierz3 V = Iloczyn(w.NaglowekZadania.MacierzWidoku, {1, 0, 0, 0, 1, 0, 0, 0, 1});
    RysujWielokatZarysem(w, c, poz, V, pas(gorny.DolnyWymiarX), -gorny.DolnaWysokosc);
    if (dolny.GornyWymiarX > 0) RysujWielokatZarysem(w, c, poz, V, pas(dolny.GornyWymiarX), -dolny.GornaWysokosc);
  }
}

}  // namespace

void GrotStrzalki(const Wyniki& w, ui::Canvas& c, int x, int y, double& polozenie, double dlugosc, double dx,
                  double dy, double dlugoscGrotu, double polszerokosc) {
  const double h = dlugosc < 0 ? -dlugoscGrotu : dlugoscGrotu;
  const int szer = c.Pen.Width;
  const ui::Color kolor = c.Pen.Color;
  // The shaft under the head is erased first.
  c.Pen.Color = Kolor(w, KolorTla);
  const int tx = x + Zaokraglij(h * dx), ty = y - Zaokraglij(dy * h);
  c.MoveTo(x, y);
  c.LineTo(tx, ty);
  c.Pen.Color = kolor;
  c.Pen.Width = 1;
  const int ax = x - Zaokraglij(dy * polszerokosc), ay = y - Zaokraglij(polszerokosc * dx);
  const int bx = x + Zaokraglij(dy * polszerokosc), by = y + Zaokraglij(polszerokosc * dx);
  c.Polyline({{tx, ty}, {ax, ay}, {bx, by}, {tx, ty}});
  c.Pen.Width = szer;
  polozenie += h;
}

void RysujStrzalkeOsi(const Wyniki& w, ui::Canvas& c, int& x, int& y, double dlugosc, double dx, double dy, int groty,
                      const std::string& tekst, bool duzy, bool kolkoPlyty, bool moment) {
  const double S = w.Rysunek.SkalaStrony;
  const bool strona = NaStronieSymboli(w);
  c.Brush.Style = ui::bsClear;
  const int e = strona ? Zaokraglij(S) : (duzy ? 5 : 3);
  const int szer = c.Pen.Width;
  if (std::fabs(dx) <= 1e-6 && std::fabs(dy) <= 1e-6) {
    // The direction is perpendicular to the screen.
    if (kolkoPlyty && w.TypModelu() == TypModeluZadania::Plyta) {
      c.Pen.Width = 2;
      const int r = strona ? Zaokraglij(S / 2) : w.NaglowekZadania.IkonyPodpor;
      if (strona)
        c.Rectangle(x - r, y - r, x + r, y + r);
      else
        c.Ellipse(x - r, y - r, x + r, y + r);
    } else if (!moment) {
      if (c.Pen.Width > 1) c.Pen.Width = strona ? 4 : 2;
      RysujKrzyzyk(c, x, y, e);
    } else {
      const int r = Zaokraglij(std::fabs(dlugosc)) == 0 ? 3 : Zaokraglij(std::fabs(dlugosc));
      RysujSymbolMomentu(c, x, y, r, (dlugosc > 0) != (w.NaglowekZadania.RzutPlaski == 2));
    }
    c.Pen.Width = szer;
    return;
  }
  c.MoveTo(x, y);
  c.LineTo(x + Zaokraglij(dx * dlugosc), y - Zaokraglij(dy * dlugosc));
  double p = Zaokraglij(dlugosc);
  if (c.Pen.Width > 1) p = Zaokraglij(dlugosc) + (dlugosc > 0 ? 1 : -1);
  double dl, pol;
  if (strona) {
    dl = groty == 1 && duzy ? Zaokraglij(3 * S) : Zaokraglij(2 * S);
    pol = groty == 1 && duzy ? Zaokraglij(S) : duzy ? Zaokraglij(4.0 / 3 * S) : Zaokraglij(2.0 / 3 * S);
  } else {
    dl = groty == 1 && duzy ? 12 : 6;
    pol = duzy ? 4 : 2;
  }
  int ox = x, oy = y;
  bool jest = false;
  for (int i = 0; i < groty; ++i) {
    ox = x + Zaokraglij(dx * p);
    oy = y - Zaokraglij(dy * p);
    jest = true;
    GrotStrzalki(w, c, ox, oy, p, dlugosc, dx, dy, dl, pol);
  }
  if (!tekst.empty()) {
    p += (dlugosc < 0 ? -1 : 1) * (strona ? Zaokraglij(2 * S) : 7);
    ox = x + Zaokraglij(dx * p);
    oy = y - Zaokraglij(dy * p);
    const ui::TSize r = c.TextExtent(tekst);
    c.TextOut(ox - r.cx / 2, oy - r.cy / 2, tekst);
    jest = true;
  }
  if (jest) {
    x = ox;
    y = oy;
  }
}

void RysujUkladOsi(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  const TStanRysunku& r = w.Rysunek;
  const bool strona = NaStronieSymboli(w);
  const int d = strona ? Zaokraglij(r.SkalaStrony * 10) : Zaokraglij(szerokosc * 0.0425);
  const int e = strona ? Zaokraglij(r.SkalaStrony * 6.5) : Zaokraglij(szerokosc * 0.02);
  const int f = r.Cel == CelRysunku::Ekran && r.Powiekszenie != 1 ? 17 : 0;
  const double* m = w.NaglowekZadania.MacierzWidoku;
  const char* litery[3] = {w.TypModelu() == TypModeluZadania::OsiowaSymetria ? "R" : "X", "Y", "Z"};
  for (int k = 0; k < 3; ++k) {
    if (r.OsObrotuRolki[k])
      UstawPioro(w, c, 3, Kolor(w, KolorCzerwony), ui::psSolid, 8, Kolor(w, KolorCzerwony), 0, Kolor(w, KolorTla),
                 ui::bsSolid);
    else
      UstawPioro(w, c, 1, Kolor(w, KolorNiebieski), ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorTla),
                 ui::bsSolid);
    int x = r.LewyMargines + szerokosc - d - f, y = r.GornyMargines + wysokosc - d - 5;
    RysujStrzalkeOsi(w, c, x, y, e, m[k], m[3 + k], 0, litery[k], true, false, false);
  }
  // A plane model seen in its plane: the turned axes its surface results
  // are given in, drawn in navy at the triad.
  const TypModeluZadania typ = w.TypModelu();
  if ((typ == TypModeluZadania::OsiowaSymetria || typ == TypModeluZadania::Tarcza || typ == TypModeluZadania::Plyta) &&
      w.NaglowekZadania.RzutPlaski != 0) {
    double kat = 0;
    const auto& u = w.Plaskie.WspolnyUklad;
    if (u.size() >= 2 && (w.Warstwa.MomentyPlyt || w.Warstwa.SilyTarczowe || w.Warstwa.NaprezeniaPowierzchni)) {
      kat = std::atan2(u[1][1] - u[0][1], u[1][0] - u[0][0]) * 180 / M_PI;
    } else {
      // Else the angle of the plate list whose places are being picked.
      switch (w.Listy.TrwaLista) {
        case RodzajListy::Momenty: kat = w.Listy.OpcjeListyMomentow.Kat; break;
        case RodzajListy::SilyTarczowe: kat = w.Listy.OpcjeListySilTarczowych.Kat; break;
        case RodzajListy::NaprezeniaPlaskie: kat = w.Listy.OpcjeListyNaprezen.Kat; break;
        default: break;
      }
    }
    if (kat != 0)
      RysujKierunekGlowny(w, c, szerokosc, wysokosc, r.LewyMargines + szerokosc - d - f,
                          r.GornyMargines + wysokosc - d - 5, kat, false, Kolor(w, KolorGranatowy));
  }
  if (w.TypModelu() == TypModeluZadania::OsiowaSymetria) {
    UstawPioro(w, c, 1, Kolor(w, KolorNiebieski), ui::psSolid, 8, Kolor(w, KolorCzerwony), ui::fsBold,
               Kolor(w, KolorTla), ui::bsSolid);
    const std::string t = "Osiowa Symetria (Rmin= " + FormatujWartosc(w.Liczby, 0, 4, 4, w.NajmniejszyPromien) + " m)";
    c.TextOut(PrawaKrawedzRysunku(w, szerokosc) - c.TextWidth(t + "   "), r.GornyMargines + wysokosc - 2 * c.TextHeight(t),
              t);
  }
}

void RysujPodpory(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  const TStanRysunku& r = w.Rysunek;
  const TNaglowekZadania& h = w.NaglowekZadania;
  if (!r.Pokaz.PokazIkonyPodpor && !r.Pokaz.PokazSlupy) return;
  if (w.Warstwa.NaprezeniaGruntu || h.LiczbaOpisowPodpor + h.Solver324 == 0 || r.PunktyEkranu.empty()) return;
  (void)szerokosc;  // unused here; the signature is shared
  (void)wysokosc;  // unused here; the signature is shared
  const bool strona = NaStronieSymboli(w);
  const int s = r.RozmiarIkonyPodpory;
  const int grubosc = strona ? r.GruboscMapy : 3;
  const double* V = h.MacierzWidoku;
  auto strzalka = [&](std::int32_t poz, const Macierz3& M, int k, double dlugosc, ui::Color kolor) {
    UstawPioro(w, c, grubosc, kolor, ui::psSolid, 8, kolor, 0, Kolor(w, KolorTla), ui::bsSolid);
    int x = r.PunktyEkranu[poz - 1].X, y = r.PunktyEkranu[poz - 1].Y;
    RysujStrzalkeOsi(w, c, x, y, dlugosc * r.SkalaSymboli, M[k], M[3 + k], 0, "", true, true, false);
  };
  const double dlSprezyny = strona ? Zaokraglij(s * r.SkalaStrony / 5) : s;
  const double dlObrotu = strona ? Zaokraglij(s * r.SkalaStrony / 10) : s;
  const double dlPrzesuwu = strona ? Zaokraglij(2 * s * r.SkalaStrony / 15) : (2 * s) / 3;

  // Elastic supports: the springs of rotations in blue, of translations in green.
  std::vector<TOpisPodpory> ptx;
  if (w.Plik("PTX", sizeof(TOpisPodpory)).CzytajWszystkie(ptx) == StanPliku::Ok) {
    for (const TOpisPodpory& p : ptx) {
      const std::int32_t poz = PozycjaSymbolu(w, p.Wezel);
      if (!WezelPokazany(w, poz)) continue;
      Macierz3 U{1, 0, 0, 0, 1, 0, 0, 0, 1};
      UkladWezla(w, poz, U);
      const Macierz3 M = Iloczyn(V, U);
      for (int k = 0; k < 3; ++k)
        if (p.Sztywnosci[3 + k] != 0)
          strzalka(poz, M, k, dlSprezyny,
                   KierunekCzynny(w, poz, 3 + k) ? Kolor(w, KolorNiebieski) : Kolor(w, KolorSrebrny));
      for (int k = 0; k < 3; ++k)
        if (p.Sztywnosci[k] != 0)
          strzalka(poz, M, k, dlPrzesuwu, KierunekCzynny(w, poz, k) ? Kolor(w, KolorZielony) : Kolor(w, KolorSrebrny));
    }
  }

  // Rigid supports with the outlines of columns and walls under them.
  std::vector<TPodpora> pod;
  if (w.Plik("POD", sizeof(TPodpora)).CzytajWszystkie(pod) != StanPliku::Ok) return;
  std::vector<TTypPodpory> typy;
  if (w.Plik("TYP", sizeof(TTypPodpory)).CzytajWszystkie(typy) != StanPliku::Ok) typy.clear();
  const TTypPodpory zero{};
  for (const TPodpora& p : pod) {
    const std::int32_t poz = PozycjaSymbolu(w, p.Wezel);
    if (!WezelPokazany(w, poz)) continue;
    const TTypPodpory& A = p.Typ >= 1 && p.Typ <= typy.size() ? typy[p.Typ - 1] : zero;
    const TTypPodpory& B = p.Typ2 >= 1 && p.Typ2 <= typy.size() ? typy[p.Typ2 - 1] : zero;
    Macierz3 U{1, 0, 0, 0, 1, 0, 0, 0, 1};
    if (p.Scienna != 0)
      U = ObrotWokolZ(p.Kat);
    else
      UkladWezla(w, poz, U);
    const Macierz3 M = Iloczyn(V, U);
    if (r.Pokaz.PokazSlupy && SlupLubSciana(A.Rodzaj)) RysujZarysSlupa(w, c, poz, p, A, B, M);
    if (!r.Pokaz.PokazIkonyPodpor) continue;
    bool usunieta = false;
    for (int k = 0; k < 3; ++k) {
      if (!p.Stopnie[3 + k]) continue;
      const bool czynny = KierunekCzynny(w, poz, 3 + k);
      usunieta = usunieta || !czynny;
      strzalka(poz, M, k, dlObrotu, czynny ? Kolor(w, KolorNiebieski) : Kolor(w, KolorSrebrny));
    }
    if (r.Pokaz.PokazOpisPodpor && usunieta) {
      DodajLinieEtykiety(w, "Usunięta");
      RysujEtykieteZTlem(w, c, szerokosc, wysokosc, r.PunktyEkranu[poz - 1], false, true, ui::clAqua);
    }
    for (int k = 0; k < 3; ++k) {
      if (!p.Stopnie[k]) continue;
      strzalka(poz, M, k, -dlPrzesuwu,
               KierunekCzynny(w, poz, k) ? Kolor(w, KolorFuksja) : Kolor(w, KolorSrebrny));
    }
  }
}

namespace {

// The axes x`, y`, z` of system U (columns) at shown node position poz, in
// red.
void RysujUkladWWezle(Wyniki& w, ui::Canvas& c, std::int32_t poz, const Macierz3& U) {
  const TStanRysunku& r = w.Rysunek;
  const ui::Color k = Kolor(w, KolorCzerwony);
  const Macierz3 M = Iloczyn(w.NaglowekZadania.MacierzWidoku, U);
  UstawPioro(w, c, 1, k, ui::psSolid, 8, k, 0, Kolor(w, KolorTla), ui::bsSolid);
  const char* litery[3] = {"x`", "y`", "z`"};
  for (int j = 0; j < 3; ++j) {
    int x = r.PunktyEkranu[poz - 1].X, y = r.PunktyEkranu[poz - 1].Y;
    RysujStrzalkeOsi(w, c, x, y, 20.0 * r.WielkoscOsi, M[j], M[3 + j], 1, litery[j], false, false, false);
  }
}

}  // namespace

void RysujUkladyWezlowe(Wyniki& w, ui::Canvas& c) {
  for (const TUkladWezla& u : w.UkladyWezlow) {
    const std::int32_t poz = PozycjaSymbolu(w, u.Wezel);
    if (!WezelPokazany(w, poz)) continue;
    Macierz3 U;
    if (!UkladLokalnyPodpory(w, u, U)) continue;
    RysujUkladWWezle(w, c, poz, U);
  }
}

void RysujUkladyScian(Wyniki& w, ui::Canvas& c) {
  std::vector<TPodpora> pod;
  if (w.Plik("POD", sizeof(TPodpora)).CzytajWszystkie(pod) != StanPliku::Ok) return;
  for (const TPodpora& p : pod) {
    if (p.Scienna == 0) continue;
    const std::int32_t poz = PozycjaSymbolu(w, p.Wezel);
    if (!WezelPokazany(w, poz)) continue;
    RysujUkladWWezle(w, c, poz, ObrotWokolZ(p.Kat));
  }
}

void GrotPoziomy(const Wyniki& w, ui::Canvas& c, int x, int y, bool naprzod) {
  const int zn = naprzod ? 1 : -1;
  if (NaStronieSymboli(w)) {
    for (int i = 1; i <= 6; ++i)
      for (int s : {-1, 1}) {
        c.MoveTo(x + zn * 6 * i, y + s * i);
        c.LineTo(x + zn * 38, y + s * i);
      }
  } else {
    for (int i = 1; i <= 2; ++i)
      for (int s : {-1, 1}) {
        c.MoveTo(x + zn * 4 * i, y + s * i);
        c.LineTo(x + zn * 12, y + s * i);
      }
  }
}

void GrotPionowy(const Wyniki& w, ui::Canvas& c, int x, int y, bool naprzod) {
  const int zn = naprzod ? 1 : -1;
  if (NaStronieSymboli(w)) {
    for (int i = 1; i <= 6; ++i)
      for (int s : {-1, 1}) {
        c.MoveTo(x + s * i, y + zn * 6 * i);
        c.LineTo(x + s * i, y + zn * 38);
      }
  } else {
    for (int i = 1; i <= 2; ++i)
      for (int s : {-1, 1}) {
        c.MoveTo(x + s * i, y + zn * 4 * i);
        c.LineTo(x + s * i, y + zn * 12);
      }
  }
}

void RysujGabaryty(Wyniki& w, ui::Canvas& c) {
  const TStanRysunku& r = w.Rysunek;
  const TNaglowekZadania& h = w.NaglowekZadania;
  const int rzut = h.RzutPlaski;
  if (r.Powiekszenie != 1 || rzut == 0 || h.StopienWypelnienia > 0.9f) return;
  double zakres[6] = {1e20, -1e20, 1e20, -1e20, 1e20, -1e20};
  int l = 1 << 30, b = -(1 << 30), t = 1 << 30, m = -(1 << 30);
  const std::size_t N = std::min<std::size_t>(std::max(0, w.LiczbaWezlow()), r.PunktyEkranu.size());
  for (std::size_t i = 0; i < N; ++i) {
    if (i >= w.WidoczneWezly.size() || !w.WidoczneWezly[i]) continue;
    for (int k = 0; k < 3; ++k) {
      zakres[2 * k] = std::min(zakres[2 * k], w.WspolrzedneWezlow[i][k]);
      zakres[2 * k + 1] = std::max(zakres[2 * k + 1], w.WspolrzedneWezlow[i][k]);
    }
    l = std::min(l, r.PunktyEkranu[i].X);
    b = std::max(b, r.PunktyEkranu[i].X);
    t = std::min(t, r.PunktyEkranu[i].Y);
    m = std::max(m, r.PunktyEkranu[i].Y);
  }
  if (l > b) return;
  const double poziomy = rzut == 1 ? zakres[3] - zakres[2] : zakres[1] - zakres[0];
  const double pionowy = rzut == 3 ? zakres[3] - zakres[2] : zakres[5] - zakres[4];
  const ui::Color g = Kolor(w, KolorGranatowy);
  UstawPioro(w, c, 1, g, ui::psSolid, 8, g, 0, Kolor(w, KolorTla), ui::bsClear);
  const double u = NaStronieSymboli(w) ? r.SkalaStrony / 3 : 1;
  const int A = Zaokraglij(30 * u);
  const int miejsca = w.NaglowekZadania.MiejscaDziesietne;
  const std::string tp = " " + FormatujLiczbe(w.Liczby, miejsca, poziomy) + " ";
  if (b - l > c.TextWidth(tp) + A) {
    for (int x : {l, b}) {
      c.MoveTo(x, t - Zaokraglij(5 * u));
      c.LineTo(x, t - Zaokraglij(22 * u));
    }
    const int y3 = t - Zaokraglij(17 * u);
    c.MoveTo(l, y3);
    c.LineTo(b, y3);
    GrotPoziomy(w, c, l, y3, true);
    GrotPoziomy(w, c, b, y3, false);
    c.TextOut((b + l) / 2 - c.TextWidth(tp) / 2 - 2, y3 - c.TextHeight(tp), tp);
  }
  const std::string tv = " " + FormatujLiczbe(w.Liczby, miejsca, pionowy) + " ";
  if (m - t > c.TextWidth(tv) + A) {
    for (int y : {t, m}) {
      c.MoveTo(b + Zaokraglij(15 * u), y);
      c.LineTo(b + Zaokraglij(35 * u), y);
    }
    const int x3 = b + A;
    c.MoveTo(x3, t);
    c.LineTo(x3, m);
    GrotPionowy(w, c, x3, t, true);
    GrotPionowy(w, c, x3, m, false);
    const int stara = c.Font.Orientation;
    c.Font.Orientation = 900;
    c.TextOut(x3 - c.TextHeight(tv), (t + m) / 2 + c.TextWidth(tv) / 2, tv);
    c.Font.Orientation = stara;
  }
}

// ---- the states of a non-linear run ----

void RysujStanPodpor(Wyniki& w, ui::Canvas& c, int, int) {
  const PrzelacznikiWarstwPretow& m = w.WarstwyPretow.Pokaz;
  const TStanRysunku& r = w.Rysunek;
  const TNaglowekZadania& h = w.NaglowekZadania;
  if (!(m.NieczynnePodpory || m.PodporyNieliniowe || m.PodporyzTarciem) || r.PunktyEkranu.empty()) return;
  // The reaction records of the shown variant (the first one's for the envelope).
  const std::int32_t S = h.Solver324, R = RekordowReakcjiNaWariant(w, 216);
  if (S <= 0 || R < S) return;
  const int v = std::max(1, w.BiezacyWariant);
  std::vector<TWynikReakcji> swr(static_cast<std::size_t>(S));
  if (w.Plik("SWR", sizeof(TWynikReakcji)).CzytajZakres(static_cast<std::int64_t>(v - 1) * R, S, swr.data()) !=
      StanPliku::Ok)
    return;
  std::vector<std::array<bool, 6>> znaki(swr.size());
  for (std::size_t t = 0; t < swr.size(); ++t)
    for (int i = 0; i < 6; ++i) {
      const std::uint8_t st = swr[t].Stan[i];
      znaki[t][i] = (m.NieczynnePodpory && st != 0 && swr[t].Reakcje[i] == 0) || (m.PodporyNieliniowe && st == 2) ||
                    (m.PodporyzTarciem && st == 3);
    }
  const int A = 2 *
                (r.Cel == CelRysunku::Strona ? Zaokraglij(r.RozmiarIkonyPodpory * r.SkalaStrony / 5)
                                             : r.RozmiarIkonyPodpory) *
                r.SkalaSymboli;
  UstawPioro(w, c, 5, ui::clPurple, ui::psSolid, 8, ui::clPurple, 0, Kolor(w, KolorTla), ui::bsSolid);
  const double* V = h.MacierzWidoku;
  // One support: rotations along their axes, translations against them.
  auto rysuj = [&](std::size_t k, std::int32_t wezel, const Macierz3& U, auto podparty) {
    if (k >= znaki.size()) return;
    const std::int32_t poz = PozycjaSymbolu(w, wezel);
    if (!WezelPokazany(w, poz)) return;
    const Macierz3 M = Iloczyn(V, U);
    for (int i = 0; i < 6; ++i) {
      if (!znaki[k][i] || !podparty(i)) continue;
      const int os = i % 3;
      int x = r.PunktyEkranu[poz - 1].X, y = r.PunktyEkranu[poz - 1].Y;
      RysujStrzalkeOsi(w, c, x, y, i >= 3 ? A : -A, M[os], M[3 + os], 0, "", false, false, false);
    }
  };
  std::vector<TPodpora> pod;
  if (w.Plik("POD", sizeof(TPodpora)).CzytajWszystkie(pod) != StanPliku::Ok) pod.clear();
  std::size_t k = 0;
  for (const TPodpora& p : pod) {
    Macierz3 U{1, 0, 0, 0, 1, 0, 0, 0, 1};
    if (p.Scienna != 0)
      U = ObrotWokolZ(p.Kat);
    else
      UkladWezla(w, PozycjaSymbolu(w, p.Wezel), U);
    rysuj(k++, p.Wezel, U, [&](int i) { return p.Stopnie[i] != 0; });
  }
  std::vector<TOpisPodpory> ptx;
  if (w.Plik("PTX", sizeof(TOpisPodpory)).CzytajWszystkie(ptx) != StanPliku::Ok) ptx.clear();
  for (const TOpisPodpory& p : ptx) {
    Macierz3 U{1, 0, 0, 0, 1, 0, 0, 0, 1};
    UkladWezla(w, PozycjaSymbolu(w, p.Wezel), U);
    rysuj(k++, p.Wezel, U, [&](int i) { return p.Sztywnosci[i] != 0; });
  }
}

void RysujWylaczoneCiegna(Wyniki& w, ui::Canvas& c, int, int) {
  const TStanRysunku& r = w.Rysunek;
  const int v = w.BiezacyWariant;
  if (v < 1 || r.PunktyEkranu.empty()) return;
  const std::int32_t B = w.LiczbaPretow();
  std::vector<TWynikPreta> swb(static_cast<std::size_t>(std::max(0, B)));
  if (B <= 0 || w.Plik("SWB", sizeof(TWynikPreta)).CzytajZakres(static_cast<std::int64_t>(v - 1) * B, B, swb.data()) !=
                    StanPliku::Ok)
    return;
  UstawPioro(w, c, 3, ui::clFuchsia, ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorTla), ui::bsSolid);
  const bool ugiety = w.Warstwa.ModelUgiety && !r.PunktyEkranuUgiete.empty();
  const std::vector<ui::TPoint>& P = ugiety ? r.PunktyEkranuUgiete : r.PunktyEkranu;
  for (std::int32_t b = 1; b <= B && b <= static_cast<std::int32_t>(w.ElementyPretowe.size()); ++b) {
    const TPret& p = w.ElementyPretowe[b - 1];
    if ((p.RodzajPreta != 2 && p.RodzajPreta != 3) || !PretWidoczny(w, b)) continue;
    Obciazenia12 q;
    Sily6 a, e;
    CzytajSilyPreta(swb[b - 1], q, a, e);
    if (a[0] != 0) continue;
    const std::int32_t n1 = std::abs(p.Wezel1), n2 = std::abs(p.Wezel2);
    if (n1 < 1 || n2 < 1 || n1 > static_cast<std::int32_t>(P.size()) || n2 > static_cast<std::int32_t>(P.size()))
      continue;
    c.MoveTo(P[n1 - 1].X, P[n1 - 1].Y);
    c.LineTo(P[n2 - 1].X, P[n2 - 1].Y);
  }
}

void RysujStanPodloza(Wyniki& w, ui::Canvas& c, int, int) {
  const PrzelacznikiWarstwPretow& m = w.WarstwyPretow.Pokaz;
  const TStanRysunku& r = w.Rysunek;
  const std::int32_t G = w.NaglowekZadania.LiczbaPodlozySolvera;
  if (!(m.NieczynnePodloze || m.PodlozeNieliniowe || m.PodlozezTarciem) || G <= 0 || r.PunktyEkranu.empty()) return;
  const int v = std::max(1, w.BiezacyWariant);
  std::vector<TWynikPodloza> swg(static_cast<std::size_t>(G));
  if (w.Plik("SWG", sizeof(TWynikPodloza)).CzytajZakres(static_cast<std::int64_t>(v - 1) * G, G, swg.data()) !=
      StanPliku::Ok)
    return;
  const TypModeluZadania t = w.TypModelu();
  const int stan = t >= TypModeluZadania::Plyta ? 2 : 1;
  const bool tarcza = t == TypModeluZadania::Tarcza || t == TypModeluZadania::OsiowaSymetria;
  UstawPioro(w, c, 5, ui::clPurple, ui::psSolid, 8, ui::clPurple, 0, Kolor(w, KolorTla), ui::bsSolid);
  const auto& P = r.PunktyEkranu;
  auto punkt = [&](std::int32_t n, ui::TPoint& q) {
    if (n < 1 || n > static_cast<std::int32_t>(P.size()) || !WezelPokazany(w, n)) return false;
    q = P[n - 1];
    return true;
  };
  for (const TWynikPodloza& g : swg) {
    const bool pret = g.Rodzaj == PodlozePreta;
    const int tarcie = tarcza ? 0 : pret ? 2 : 1;
    auto zaznaczony = [&](int i) {
      const std::uint8_t* b = &g.Stany[3 * i];
      return (m.NieczynnePodloze && b[stan] == 1) || (m.PodlozeNieliniowe && b[stan] == 2) ||
             (m.PodlozezTarciem && (b[0] == 3 || b[tarcie] == 3));
    };
    if (pret) {
      const std::int32_t b = std::abs(g.Element);
      const std::int32_t poz = b >= 1 && b < static_cast<std::int32_t>(w.IndeksyPretow.size()) ? w.IndeksyPretow[b] : 0;
      if (poz < 1 || poz > static_cast<std::int32_t>(w.ElementyPretowe.size())) continue;
      const TPret& p = w.ElementyPretowe[poz - 1];
      ui::TPoint a, e;
      if (!punkt(std::abs(p.Wezel1), a) || !punkt(std::abs(p.Wezel2), e)) continue;
      const ui::TPoint s{(a.X + e.X) / 2, (a.Y + e.Y) / 2};
      for (int i = 0; i < 2; ++i) {
        if (!zaznaczony(i)) continue;
        const ui::TPoint k = i == 0 ? a : e;
        c.MoveTo(s.X, s.Y);
        c.LineTo(k.X, k.Y);
      }
      continue;
    }
    if (g.Rodzaj != PodlozeElementu) continue;
    const std::int32_t el = std::abs(g.Element);
    const std::int32_t poz = el >= 1 && el < static_cast<std::int32_t>(w.IndeksyPlaskich.size()) ? w.IndeksyPlaskich[el] : 0;
    if (poz < 1 || poz > static_cast<std::int32_t>(w.ElementyPlaskie.size())) continue;
    const TElementPlaski& e = w.ElementyPlaskie[poz - 1];
    std::array<std::int32_t, 5> n{};
    int liczba = 0;
    for (int i = 0; i < 5; ++i) {
      const std::int32_t x = i == 0 ? std::abs(e.Wezly[0]) : e.Wezly[i];
      if (x > 0) n[liczba++] = x;
    }
    for (int j = 0; j < liczba; ++j) {
      ui::TPoint a, b, d;
      if (!zaznaczony(j) || !punkt(n[j], b) || !punkt(n[(j + liczba - 1) % liczba], a) ||
          !punkt(n[(j + 1) % liczba], d))
        continue;
      c.MoveTo((a.X + b.X) / 2, (a.Y + b.Y) / 2);
      c.LineTo(b.X, b.Y);
      c.LineTo((b.X + d.X) / 2, (b.Y + d.Y) / 2);
    }
  }
}

}  // namespace qd6::wyniki
