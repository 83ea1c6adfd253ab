// Stresses across the thickness at a read-out place: the face stresses of
// a plate or shell element and the sketch of the slab piece they are drawn
// on.
#include "results/rysunki/naprezenia_grubosci.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_wynikow.h"
#include "results/belki_plaskie.h"
#include "results/obwiednia.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"
#include "results/sily_plaskie.h"
#include "results/sily_pretow.h"
#include "results/warstwy_plaskie.h"

namespace qd6::wyniki {

namespace {

// The fibre factors (MPa per kNm/m) of the top (x, y, xy) and the bottom
// face of element e.
struct CzynnikiLic {
  double ax = 0, ay = 0, axy = 0, bx = 0, by = 0, bxy = 0;
};

bool CzynnikiElementu(const Wyniki& w, const TElementPlaski& el, CzynnikiLic& k) {
  std::vector<TMnoznikGrubosci> mnozniki;
  if (!CzytajPlik(w, w.Plik("MNG", sizeof(TMnoznikGrubosci)), mnozniki)) mnozniki.clear();
  double mG = 1, mD = 1;
  for (const TMnoznikGrubosci& r : mnozniki)
    if (r.Material == el.Material && r.Grupa == el.Grubosc) mG = r.Gorny, mD = r.Dolny;
  const bool zebrowana = w.TypModelu() == TypModeluZadania::Plyta && w.NaglowekZadania.RodzajPlyty == 1;
  if (zebrowana) {
    // A ribbed slab bends about each axis with its own fibre distances:
    // z1, z2 (top, bottom) about X and z3, z4 about Y, over the smaller
    // depth's 12 / h³.
    std::vector<TGruboscZebrowana> grw;
    if (!CzytajPlik(w, w.Plik("GRW", sizeof(TGruboscZebrowana)), grw)) return false;
    const auto g = std::find_if(grw.begin(), grw.end(), [&](const TGruboscZebrowana& r) { return r.Grupa == el.Grubosc; });
    if (g == grw.end()) return false;
    const double z1 = g->WloknaX[0], z2 = g->WloknaX[1], z3 = g->WloknaY[0], z4 = g->WloknaY[1];
    const double h = std::min(z1 + z2, z3 + z4);
    if (!(h > 0)) return false;
    const double c = 12 / (h * h * h);
    k.ax = mG * c * z3 / 1000, k.ay = mG * c * z1 / 1000;
    k.bx = mD * c * z4 / 1000, k.by = mD * c * z2 / 1000;
    k.axy = std::sqrt(k.ax * k.ay), k.bxy = std::sqrt(k.bx * k.by);
    return true;
  }
  const double t = CzytajDaneGrubosci(w).Grubosc(el.Grubosc);
  if (!(t > 0)) return false;
  const double f = 6 / (t * t) / 1000;
  k.ax = k.ay = k.axy = mG * f;
  k.bx = k.by = k.bxy = mD * f;
  return true;
}

// The top and bottom (σx, σy, τxy) of one .SWP record.
void LicaRekordu(const TWynikPlaskiego& r, const CzynnikiLic& k, std::array<double, 3>& g, std::array<double, 3>& d) {
  const double* n = r.Naprezenia;
  const double* m = r.Momenty;
  g = {n[0] / 1000 - m[0] * k.ax, n[1] / 1000 - m[1] * k.ay, n[3] / 1000 - m[2] * k.axy};
  d = {n[0] / 1000 + m[0] * k.bx, n[1] / 1000 + m[1] * k.by, n[3] / 1000 + m[2] * k.bxy};
}

ui::TPoint SrodekElementu(const Wyniki& w, std::int32_t e) {
  const auto& S = w.Rysunek.SrodkiPlaskichEkranu;
  return e >= 1 && e <= static_cast<std::int32_t>(S.size()) ? S[static_cast<std::size_t>(e - 1)] : ui::TPoint{0, 0};
}

// The axes (columns x`, y`, z` in global coordinates) the sketch shows:
// those of the common coordinate system when it is in force, else the
// element's own (the global ones of a plate).
bool OsieSzkicu(const Wyniki& w, std::int32_t e, Osie9& osie) {
  const auto& U = w.Plaskie.WspolnyUklad;
  if (U.size() >= 3) return NormalnaTrojkata(U[0], U[1], U[2], osie);
  if (w.TypModelu() != TypModeluZadania::Powloka) {
    osie = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    return true;
  }
  std::array<double, 9> wiersze{};
  if (!OsieElementuWUkladzie(w, e, {}, wiersze)) return false;
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) osie[static_cast<std::size_t>(3 * i + k)] = wiersze[static_cast<std::size_t>(3 * k + i)];
  return true;
}

}  // namespace

bool NaprezeniaLicowElementu(Wyniki& w, std::int32_t e, NaprezeniaLica& gora, NaprezeniaLica& dol) {
  gora.fill(0);
  dol.fill(0);
  if (e < 1 || e > static_cast<std::int32_t>(w.ElementyPlaskie.size())) return false;
  CzynnikiLic k;
  if (!CzynnikiElementu(w, w.ElementyPlaskie[static_cast<std::size_t>(e - 1)], k)) return false;
  const int v = w.BiezacyWariant;
  if (v >= 1) {
    TWynikPlaskiego r{};
    if (!RekordPlaskiego(w, v, e, r)) return false;
    std::array<double, 3> g{}, d{};
    LicaRekordu(r, k, g, d);
    // The design values take the variant's factor of each value's sign.
    for (int i = 0; i < 3; ++i) {
      gora[static_cast<std::size_t>(i)] = WartoscObliczeniowa(w, v, g[static_cast<std::size_t>(i)]);
      dol[static_cast<std::size_t>(i)] = WartoscObliczeniowa(w, v, d[static_cast<std::size_t>(i)]);
    }
    return true;
  }
  // The envelope of each face over every base and added variant, led by
  // the stress component of the task's settings.
  const int V = std::max(0, w.LiczbaWariantow());
  std::vector<std::array<double, 3>> G(static_cast<std::size_t>(V)), D(static_cast<std::size_t>(V));
  for (int x = 1; x <= V; ++x) {
    TWynikPlaskiego r{};
    if (!RekordPlaskiego(w, x, e, r)) return false;
    LicaRekordu(r, k, G[static_cast<std::size_t>(x - 1)], D[static_cast<std::size_t>(x - 1)]);
  }
  const int wiodaca = BajtNaglowka(w.NaglowekZadania, OgWiodacaNaprezen);
  auto obwiednia = [&](const std::vector<std::array<double, 3>>& L, NaprezeniaLica& wynik) {
    w.WartosciWariantow.assign(static_cast<std::size_t>(V), Wektor8{});
    for (int x = 0; x < V; ++x)
      for (int i = 0; i < 3; ++i) w.WartosciWariantow[static_cast<std::size_t>(x)][static_cast<std::size_t>(i)] =
          L[static_cast<std::size_t>(x)][static_cast<std::size_t>(i)];
    Wektor8 mx{}, mn{};
    PoliczObwiednie(w, 3, wiodaca, mx, mn);
    for (int i = 0; i < 3; ++i) {
      wynik[static_cast<std::size_t>(i)] = mx[static_cast<std::size_t>(i)];
      wynik[static_cast<std::size_t>(i + 3)] = mn[static_cast<std::size_t>(i)];
    }
  };
  obwiednia(G, gora);
  obwiednia(D, dol);
  return true;
}

void RysujNaprezeniaNaGrubosci(Wyniki& w, TMiejsceOdczytu& miejsce, ui::Canvas& c, std::int32_t e, int szerokosc,
                               int wysokosc) {
  NaprezeniaLica gora, dol;
  if (!NaprezeniaLicowElementu(w, e, gora, dol)) return;
  const TOpcjeOdczytu& u = w.Listy.OpcjeOdczytuNaprezenPlaskich;
  const TStanRysunku& r = w.Rysunek;
  const bool obrocony = u.Pola[20] != 0;
  const bool elementowy = !obrocony && u.Pola[18] != 0;
  const ui::TPoint S = SrodekElementu(w, e);
  // The element's own or turned system sets the common one aside for the
  // sketch, and puts it back at the end.
  struct Odlozony {
    std::vector<std::array<double, 3>>& uklad;
    std::vector<std::array<double, 3>> zachowany;
    ~Odlozony() { uklad = std::move(zachowany); }
  } odlozony{w.Plaskie.WspolnyUklad, elementowy || obrocony ? std::move(w.Plaskie.WspolnyUklad)
                                                            : w.Plaskie.WspolnyUklad};
  if (elementowy || obrocony) w.Plaskie.WspolnyUklad.clear();

  // A turned or common system: each half of both faces turned to it; the
  // turned one names its angle at the element's centre.
  if (!elementowy) {
    const double kat = u.Kat * std::numbers::pi / 180;
    for (NaprezeniaLica* l : {&gora, &dol})
      for (int h = 0; h < 2; ++h) {
        double* s = l->data() + 3 * h;
        double x = 0, y = 0, t = 0;
        RzutujSilyNaPrzekroj(w, e, x, kat, s[0], s[1], s[2], y, t);
        s[0] = x, s[1] = y, s[2] = t;
      }
    if (obrocony) {
      DodajLinieEtykiety(w, FormatujWartosc(w.Liczby, 0, 4, 4, u.Kat) + "°");
      RysujEtykiete(w, c, szerokosc, wysokosc, 1, S, miejsce, ui::clAqua);
    }
  }

  // The axes: the element's own unless the common system is chosen.
  UstawPioro(w, c, 1, ui::clLime, ui::psSolid, 8, ui::clLime, 0, Kolor(w, KolorTla), ui::bsClear);
  Osie9 osie{};
  if (OsieSzkicu(w, e, osie)) {
    const double* V = w.NaglowekZadania.MacierzWidoku;
    static const char* const litery[3] = {"x`", "y`", "z`"};
    for (int k = 0; k < 3; ++k) {
      const double a = osie[static_cast<std::size_t>(k)], b = osie[static_cast<std::size_t>(3 + k)],
                   g = osie[static_cast<std::size_t>(6 + k)];
      int x = S.X, y = S.Y;
      RysujStrzalkeOsi(w, c, x, y, 15, V[0] * a + V[1] * b + V[2] * g, V[3] * a + V[4] * b + V[5] * g, 1, litery[k],
                       false, false, false);
    }
  }

  // The slab piece above the place: d across, e high, in isometric view.
  const bool strona = r.Cel == CelRysunku::Strona;
  const int d = strona ? static_cast<int>(std::trunc(10 * r.SkalaStrony)) : 60;
  const int eh = strona ? static_cast<int>(std::trunc(6 * r.SkalaStrony)) : 39;
  const int p = S.X, o = S.Y, o1 = o - d / 3;
  const ui::Color siatka = Kolor(w, KolorSrebrny);
  UstawPioro(w, c, 1, siatka, ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, ui::clWhite, ui::bsSolid);
  c.Polygon({{p, o1}, {p, o1 - eh}, {p - d, o1 - 2 * eh}, {p - d, o1 - eh}});
  c.Polygon({{p, o1}, {p, o1 - eh}, {p + d, o1 - 2 * eh}, {p + d, o1 - eh}});
  c.Brush.Color = ui::clSilver;
  c.Polygon({{p, o1 - eh}, {p + d, o1 - 2 * eh}, {p, o1 - 3 * eh}, {p - d, o1 - 2 * eh}});

  // The hatch: 14 lines from the top face down to the bottom face, each as
  // long as the stress there against the largest of the sketch.
  double f = 0;
  for (int i : {0, 1, 3, 4}) f = std::max({f, std::fabs(gora[static_cast<std::size_t>(i)]), std::fabs(dol[static_cast<std::size_t>(i)])});
  const int yG = o1 - eh / 2 - eh, yD = o1 - eh / 2;
  const int xP = p + d / 2, xL = p - d / 2;
  const bool obwiednia = w.BiezacyWariant <= 0;
  const bool pierwsze = !obwiednia || w.Menu.MaxObw, drugie = obwiednia && w.Menu.MinObw;
  auto kreskuj = [&](int polowa) {
    for (int sciana = 0; sciana < 2; ++sciana) {
      // σx` on the right face, σy` on the left.
      const std::size_t j = static_cast<std::size_t>(3 * polowa + sciana);
      const int x = sciana == 0 ? xP : xL, zwrot = sciana == 0 ? 1 : -1;
      for (int i = 1; i <= 14; ++i) {
        const double G = gora[j] + (dol[j] - gora[j]) * (i - 1) / 13;
        const int y = yG + eh * (i - 1) / 13;
        const int g = static_cast<int>(std::trunc(G * d / 2 / f));
        const ui::Color k = G > 0 ? Kolor(w, KolorCzerwony) : Kolor(w, KolorNiebieski);
        UstawPioro(w, c, 1, k, ui::psSolid, 8, k, 0, Kolor(w, KolorTla), ui::bsClear);
        c.MoveTo(x, y);
        c.LineTo(x + zwrot * g, y + g);
      }
    }
  };
  if (f > 0) {
    if (pierwsze) kreskuj(0);
    if (drugie) kreskuj(1);
  }
  UstawPioro(w, c, 1, ui::clBlack, ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorTla), ui::bsClear);
  for (int x : {xP, xL}) {
    c.MoveTo(x, yG);
    c.LineTo(x, yD);
  }

  // The face values beside the faces: σx` right, σy` left, the top values
  // above and the bottom ones below.
  auto opis = [&](const char* przedrostek, std::size_t j, const NaprezeniaLica& lico, ui::TPoint punkt, bool wLewo,
                  bool wGore) {
    if (pierwsze) DodajOpisWartosci(w, przedrostek, "", lico[j]);
    if (drugie) DodajOpisWartosci(w, przedrostek, "", lico[j + 3]);
    if (r.LinieEtykiety.empty()) return;
    RysujEtykieteZTlem(w, c, szerokosc, wysokosc, punkt, wLewo, wGore, ui::clAqua);
  };
  opis("sx`=", 0, gora, {xP, yG}, false, true);
  opis("sx`=", 0, dol, {xP, yD}, false, false);
  opis("sy`=", 1, gora, {xL, yG}, true, true);
  opis("sy`=", 1, dol, {xL, yD}, true, false);

  // The leader to the place, and the top face's name.
  UstawPioro(w, c, 1, ui::clBlack, ui::psSolid, 8, Kolor(w, KolorCzarny), 0, ui::clSilver, ui::bsSolid);
  c.MoveTo(p, o1);
  c.LineTo(p, o);
  c.Pen.Color = ui::clWhite;
  c.MoveTo(p + 1, o1);
  c.LineTo(p + 1, o);
  const std::string z = "+z`";
  c.TextOut(p - 2 * c.TextWidth(z) / 3, o1 - 2 * eh - c.TextHeight(z) / 2, z);
}

}  // namespace qd6::wyniki
