// The crack map of the plate of the road tests: the plate solved by the
// real Kalder6 and designed by "Żelbet SGN", then "Rysy" pressed. Without
// crack data the command asks for them in "Dane do zarysowania płyt"; its
// OK writes the one record of .RYP and the map follows. The width at the
// centre is worked by hand from Navier's moment and the hand design of the
// bars.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "common/plik_tekstowy.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_dialog.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_granice.h"
#include "results/okno/zelbet/rysy_okna.h"
#include "results/design/zelbet_plyt/zelbet_plyt_wybor_miejsc.h"
#include "results/listy/okno_listy.h"
#include "results/okno/okno_zestawienia.h"
#include "common/rekordy_obciazen.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "testy_wsparcie/klawisze_dialogu.h"

namespace qd6::droga {
namespace {

class RysyPlytyDroga : public PlytaZelbetowaWOknie {
 protected:
  // "Rysy" pressed with the crack data dialog answered: short-term load
  // ("Krótkotrwałe") and OK. The number of crack dialogs shown.
  int RysyKrotkotrwale(TFormWyniki& f) {
    return ZDialogiem<wyniki::TFormRysyPlyty>([&f] { f.SpeedButtonRysy.Click(); },
                                             [](wyniki::TFormRysyPlyty& d) {
                                               d.RadioButtonKrotko.Click();
                                               d.ButtonOK.Click();
                                             });
  }
  // The item of the crack menu's submenu `menu` with the caption, among
  // the items shown; null when there is none.
  ui::MenuItem* PozycjaPodmenu(const std::string& menu, const std::string& napis) {
    const ui::MenuItem* m = P().Rysy->Pozycja(menu);
    for (int i = 0; i < m->Count(); ++i)
      if (m->Items(i)->Visible() && m->Items(i)->Caption() == napis) return m->Items(i);
    return nullptr;
  }
  std::vector<std::string> PodpisyPodmenu(const std::string& menu) {
    std::vector<std::string> t;
    const ui::MenuItem* m = P().Rysy->Pozycja(menu);
    for (int i = 0; i < m->Count(); ++i)
      if (m->Items(i)->Visible()) t.push_back(m->Items(i)->Caption());
    return t;
  }
  // "Lista" of the crack menu clicked; the texts of the summary window's
  // lines.
  std::vector<std::string> ListaRysZMenu() {
    std::vector<std::string> linie;
    const int okna = ZDialogiem<wyniki::TFormListaSt>([this] { P().Rysy->Pozycja("ListaRys")->Click(); },
                                                     [&linie](wyniki::TFormListaSt& l) {
                                                       // Each line is framed by a blank before and two after.
                                                       for (int i = 0; i < l.ListBox.Items().Count(); ++i) {
                                                         const std::string t = l.ListBox.Items()[i];
                                                         linie.push_back(t.size() >= 3 ? t.substr(1, t.size() - 3) : t);
                                                       }
                                                       l.ButtonOK.Click();
                                                     });
    EXPECT_EQ(okna, 1);
    return linie;
  }
  static TZbrojenieObszaru Zestaw() {
    std::vector<TZbrojenieObszaru> z;
    EXPECT_EQ(wyniki::Stan().Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(z), StanPliku::Ok);
    return z.empty() ? TZbrojenieObszaru{} : z.front();
  }
};

// One bottom layer in the crack check of a short-term load, no top steel
// (moments positive): the uncracked section transformed by αe = Es/Ecm,
//   A = h + αe·As, y = (h²/2 + αe·As·a)/A, II = (h−y)³/3 + y³/3 + αe·As·(y−a)², W = II/y,
// the cracked one: x = −αe·As + √((αe·As)² + 2αe·As·d), III = x³/3 + αe·As·(d−x)²;
// the spacing srm = 50 + 0.25·k1·k2·φ/ρr (k1 = 0.8 ribbed bars, k2 = 0.5,
// ρr = As / min(2.5a, (h−x)/3)); σsr = αe·W·fct·(d−x)/III, σs = σsr·M/(W·fct·1000),
// εsm = (1 − β1β2(σsr/σs)²)·σs/Es with β1 = β2 = 1, at least 0.4·σs/Es.
struct WarstwaDolna {
  double As, a, fi;  // m²/m, m, mm
  double W = 0, x = 0, III = 0, srm = 0;
};
void PoliczWarstwe(WarstwaDolna& L, double h, double alfa) {
  const double A = h + alfa * L.As, y = (h * h / 2 + alfa * L.As * L.a) / A, g = h - y;
  L.W = (g * g * g / 3 + y * y * y / 3 + alfa * L.As * (y - L.a) * (y - L.a)) / y;
  const double d = h - L.a, n = alfa * L.As;
  L.x = -n + std::sqrt(n * n + 2 * n * d);
  L.III = L.x * L.x * L.x / 3 + n * (d - L.x) * (d - L.x);
  const double act = std::min(2.5 * L.a, 0.333 * (h - L.x));
  L.srm = 50 + 0.25 * 0.8 * 0.5 * L.fi / (L.As / act);
}
double SzerokoscWarstwy(const WarstwaDolna& L, double s, double h, double alfa, double fct, double M) {
  const double Es = 200000, Mcr = L.W * fct;
  const double ssr = alfa * Mcr * (h - L.x - L.a) / L.III, ss = ssr * M / 1000 / Mcr;
  const double eps = std::max((1 - (ssr / ss) * (ssr / ss)) * ss / Es, 0.4 * ss / Es);
  return 1.7 * s * eps;
}

// The hand widths of the bottom X and Y layers at the centre for a moment
// M (kNm/m) in both directions: each layer's steel by the rectangular
// stress block, the spacing across the crack the mean of the two layers'.
struct SzerokosciSrodka {
  WarstwaDolna X, Y;
  double wX = 0, wY = 0;
};
SzerokosciSrodka PoliczSrodek(const TZbrojenieObszaru& z, double M, double fct) {
  const double alfa = 200000 / z.Ecm;
  SzerokosciSrodka r{{0, (z.Srednica[0] / 2 + z.Otulina[0]) / 1000, z.Srednica[0]},
                     {0, (z.Srednica[1] / 2 + z.Otulina[1]) / 1000, z.Srednica[1]}};
  for (WarstwaDolna* L : {&r.X, &r.Y}) {
    const double d = kH - L->a, mi = M / (d * d * 20 / 1.5 * 1000), xi = 1 - std::sqrt(1 - 2 * mi);
    L->As = M / (d * 420 * (1 - xi / 2)) / 1000;
    PoliczWarstwe(*L, kH, alfa);
  }
  const double s = (r.X.srm + r.Y.srm) / 2;
  r.wX = SzerokoscWarstwy(r.X, s, kH, alfa, fct, M);
  r.wY = SzerokoscWarstwy(r.Y, s, kH, alfa, fct, M);
  return r;
}

// Three times the weight: Mx = My = 3·15.726 kNm/m at (2.75, 2.75) by
// Navier, the twisting moment there small, so the principal directions lie
// at 45° to the bars: the layer moments are both Mx and the spacing across
// the crack is the mean of the two layers' spacings.
TEST_F(RysyPlytyDroga, SzerokoscWSrodkuPlytyZDanychDialogu) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  wyniki::Wyniki& w = wyniki::Stan();
  komunikaty.clear();
  ASSERT_FALSE(w.Plik("RYP", sizeof(TRysaPlyty)).Istnieje());
  ASSERT_EQ(RysyKrotkotrwale(f), 1);
  EXPECT_NE(std::find(komunikaty.begin(), komunikaty.end(), "Wybierz lub zdefiniuj"), komunikaty.end());
  EXPECT_TRUE(w.Warstwa.Rysy);

  // .RYP holds the one record of the dialog: variant 1, short-term load,
  // normal cement, the default ages and history.
  // The humidity of neither "Zewnątrz" nor "Wewnątrz": the box's 80 %.
  ASSERT_NO_FATAL_FAILURE(SprawdzJedenRekordRys(1, 28, 25528, 80, 0));

  // The set's materials: B25 (fck = 20 MPa, fctm = 2.2 MPa of
  // PN-B-03264:2002 table 2), ribbed bars, the covers and diameters of the
  // set.
  const TZbrojenieObszaru z = Zestaw();
  const double fct = 2.2;
  ASSERT_NEAR(z.Fctm, fct, 1e-9);
  ASSERT_GE(z.Stal[0], 6);
  ASSERT_GE(z.Stal[1], 6);
  const double M = 3 * Navier(2.75, 2.75).Mx;
  const SzerokosciSrodka reczne = PoliczSrodek(z, M, fct);
  ASSERT_GT(M, (reczne.X.W + reczne.Y.W) / 2 * fct * 1000) << "the centre is cracked";
  const double wX = reczne.wX, wY = reczne.wY;

  const int e = ElementW(w, 2.75, 2.75);
  const wyniki::TMapaRys& r = w.ZelbetPlyt.MapaRys;
  ASSERT_EQ(r.WartosciMapyRys.size(), static_cast<std::size_t>(kN * kN));
  // "Dolne X" is the layer of the map's values.
  EXPECT_NEAR(r.WartosciMapyRys[e - 1], wX, 0.02 * wX);
  EXPECT_NEAR(r.SzerokosciWarstw[e - 1][1], wY, 0.02 * wY);
  EXPECT_EQ(r.SzerokosciWarstw[e - 1][2], 0) << "no top crack under a positive moment";
  // Both bottom layers cracked: two directions, the larger width drawn.
  EXPECT_NE(r.KierunkiRys[e - 1].Kierunek1, 0);
  EXPECT_NE(r.KierunkiRys[e - 1].Kierunek2, 0);
  EXPECT_TRUE(r.WarstwaZarysowana[0] && r.WarstwaZarysowana[1]);
  // The corners lift: at (0.25, 0.25) Navier gives Mx = My = 3·0.70 and
  // Mxy = −3·12.85 kNm/m, so m2 = 2.1 − 38.6 = −36.5 and each top layer
  // carries m2/2 = −18.2 kNm/m at 45°, above the top cracking moment
  // (about 0.2²/6·2.2·1000 = 14.7): the top face cracks there.
  const int rog = ElementW(w, 0.25, 0.25);
  EXPECT_GT(r.SzerokosciWarstw[rog - 1][2], 0);
  EXPECT_GT(r.SzerokosciWarstw[rog - 1][3], 0);
  EXPECT_TRUE(r.WarstwaZarysowana[2] && r.WarstwaZarysowana[3]);
  EXPECT_TRUE(r.Menu.NaDole);
  EXPECT_GE(r.MaksimaRys.Dol, r.WartosciMapyRys[e - 1]);

  // "Szerokości rys": the widths written in hundredths of a millimetre.
  Rysunek().Clear();
  P().Rysy->Pozycja("RozwarciaRys")->Click();
  EXPECT_TRUE(r.Menu.RozwarciaRys);
  const ui::TPoint c = w.Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(e - 1));
  bool napis = false;
  for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::TextOut)) {
    if (std::abs(op->Points.at(0).X - c.X) > 20 || std::abs(op->Points.at(0).Y - c.Y) > 10) continue;
    napis = napis || std::fabs(std::atof(op->Text.c_str()) - 100 * wX) <= 1.0;
  }
  EXPECT_TRUE(napis) << "the centre's width " << 100 * wX << " in hundredths of a millimetre";
}

// A width in mm as a label writes it, two decimals and a comma.
std::string DwaMiejsca(double v) {
  char t[32];
  std::snprintf(t, sizeof t, "%.2f", v);
  std::string r = t;
  std::replace(r.begin(), r.end(), '.', ',');
  return r;
}

// "Odczyt wartości" of the crack menu: a window dragged over the centre
// element labels it with the bottom widths of the face shown, "sX=" and
// "sY=" (the hand widths of the centre as above, two decimals, "mm"); the
// pick ends, "Pokaż odczyty" is offered and ticked, and a click on it
// takes the labels off the picture. On the top face the corner, cracked
// on top by the twisting moment, is labelled with its top widths.
TEST_F(RysyPlytyDroga, OdczytSzerokosciRysWMiejscu) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(RysyKrotkotrwale(f), 1);
  const TZbrojenieObszaru z = Zestaw();
  const double fct = 2.2;  // B25, PN-B-03264:2002 table 2
  const SzerokosciSrodka reczne = PoliczSrodek(z, 3 * Navier(2.75, 2.75).Mx, fct);
  const double wX = reczne.wX, wY = reczne.wY;

  ui::MenuItem* odczyt = P().Rysy->Pozycja("OdczytRozwarcia");
  ASSERT_TRUE(odczyt->Visible());
  EXPECT_FALSE(P().Rysy->Pozycja("PokazOdczytyRys")->Visible()) << "no read-out yet";
  odczyt->Click();
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz miejsce");
  ASSERT_TRUE(f.SpeedButtonZakoncz.Visible());
  Rysunek().Clear();
  OknoWyboru(2.75, 2.75, 2.75, 2.75);
  EXPECT_FALSE(w.Rysunek.WyborWToku) << "a window that labels ends the pick";
  auto napisy = [this] {
    std::vector<std::string> t;
    for (const std::string& x : Rysunek().Texts())
      if (x.rfind("s", 0) == 0 && x.find("mm") != std::string::npos) t.push_back(x);
    return t;
  };
  const std::vector<std::string> etykiety = napisy();
  // Hand and map agree to 2 %, and the label writes two decimals: its value
  // lies within 2 % and half a hundredth of the hand width.
  ASSERT_FALSE(etykiety.empty());
  auto wartosc = [&etykiety](const std::string& poczatek) {
    for (const std::string& e : etykiety)
      if (e.rfind(poczatek, 0) == 0 && e.size() > poczatek.size() + 2 && e.substr(e.size() - 2) == "mm") {
        std::string t = e.substr(poczatek.size(), e.size() - poczatek.size() - 2);
        std::replace(t.begin(), t.end(), ',', '.');
        EXPECT_EQ(e, poczatek + DwaMiejsca(std::atof(t.c_str())) + "mm") << "two decimals";
        return std::atof(t.c_str());
      }
    return -1.0;
  };
  EXPECT_NEAR(wartosc("sX="), wX, 0.02 * wX + 0.005) << etykiety.front();
  EXPECT_NEAR(wartosc("sY="), wY, 0.02 * wY + 0.005);
  EXPECT_TRUE(P().Rysy->Pozycja("PokazOdczytyRys")->Visible());
  EXPECT_TRUE(P().Rysy->Pozycja("PokazOdczytyRys")->Checked());

  // The labels are read-outs over the layer: written after the node
  // numbers ("Węzłów"), which stand over the widths.
  if (!f.NumeryWezlow.Checked()) f.NumeryWezlow.Click();
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  {
    const std::vector<ui::DrawOp>& ops = Rysunek().Ops();
    const std::string ostatni = std::to_string((kN + 1) * (kN + 1));
    std::size_t numer = ops.size(), etykieta = ops.size();
    for (std::size_t i = 0; i < ops.size(); ++i) {
      if (ops[i].Kind != ui::DrawKind::TextOut) continue;
      if (ops[i].Text == ostatni) numer = i;
      if (ops[i].Text.rfind("sX=", 0) == 0 && etykieta == ops.size()) etykieta = i;
    }
    ASSERT_LT(numer, ops.size()) << "the node numbers";
    ASSERT_LT(etykieta, ops.size()) << "the crack label";
    EXPECT_LT(numer, etykieta);
  }
  f.NumeryWezlow.Click();

  // "Pokaż odczyty" unticked: the picture has no crack labels.
  Rysunek().Clear();
  P().Rysy->Pozycja("PokazOdczytyRys")->Click();
  EXPECT_TRUE(napisy().empty());
  P().Rysy->Pozycja("PokazOdczytyRys")->Click();

  // The top face: the corner's labels are its top widths.
  P().Rysy->Pozycja("NaGorze")->Click();
  odczyt->Click();
  Rysunek().Clear();
  OknoWyboru(0.25, 0.25, 0.25, 0.25);
  const int rog = ElementW(w, 0.25, 0.25);
  const auto& sz = w.ZelbetPlyt.MapaRys.SzerokosciWarstw.at(static_cast<std::size_t>(rog - 1));
  ASSERT_GT(sz[2], 0);
  const std::vector<std::string> gorne = napisy();
  EXPECT_NE(std::find(gorne.begin(), gorne.end(), "sX=" + DwaMiejsca(sz[2]) + "mm"), gorne.end());
  EXPECT_NE(std::find(gorne.begin(), gorne.end(), "sY=" + DwaMiejsca(sz[3]) + "mm"), gorne.end());
  EXPECT_EQ(std::find(gorne.begin(), gorne.end(), "sX=" + DwaMiejsca(wX) + "mm"), gorne.end())
      << "the centre shows no top widths";

  // Over the plate moments the crack labels go, and come back, the same
  // widths, once "Różne odczyty" of the show menu is ticked.
  const std::string gornyX = "sX=" + DwaMiejsca(sz[2]) + "mm";
  auto zOdczytem = [&] {
    Rysunek().Clear();
    f.PaintBoxSzkicPaint();
    const std::vector<std::string> t = napisy();
    return std::find(t.begin(), t.end(), gornyX) != t.end();
  };
  f.SpeedButtonMomenty.Click();
  ASSERT_TRUE(w.Warstwa.MomentyPlyt);
  EXPECT_FALSE(zOdczytem());
  f.SpeedButtonPokaz.Click();
  ASSERT_TRUE(f.RozneOdczyty.Visible());
  f.RozneOdczyty.Click();
  EXPECT_TRUE(zOdczytem());
  f.RozneOdczyty.Click();
  EXPECT_FALSE(zOdczytem());
}

// "Dozbroić do rozwarcia <=" of "Założenia..": after the first map the
// dialog offers the limits; a bottom limit typed (which ticks the check)
// and "Oblicz" add bars at the centre until both bottom layers' widths fit.
// By hand, one pass after another on the layers of the hand design: a
// layer wider than the limit first takes two bars more than its required
// area holds whole (n = ⌊As/a1⌋, a1 = π·φ²/4 per metre), then one bar a
// pass, the widths worked again from the areas of both layers each pass.
// A tighter limit gives more bars, each time as the hand passes predict;
// the areas reach .ZBP and the map's width fits the limit.
struct ZadaneSrodka {
  double X = 0, Y = 0;
};
ZadaneSrodka DozbrojenieReczne(const TZbrojenieObszaru& z, double M, double fct, double granica) {
  const double alfa = 200000 / z.Ecm;
  SzerokosciSrodka r = PoliczSrodek(z, M, fct);
  const double As0[2] = {r.X.As, r.Y.As};
  double zadane[2] = {0, 0};
  for (int przebieg = 0; przebieg < 100; ++przebieg) {
    WarstwaDolna* L[2] = {&r.X, &r.Y};
    for (int k = 0; k < 2; ++k) {
      L[k]->As = zadane[k] > 0 ? zadane[k] * 1e-6 : As0[k];
      PoliczWarstwe(*L[k], kH, alfa);
    }
    const double sr = (r.X.srm + r.Y.srm) / 2;
    const double w[2] = {SzerokoscWarstwy(r.X, sr, kH, alfa, fct, M), SzerokoscWarstwy(r.Y, sr, kH, alfa, fct, M)};
    bool dodano = false;
    for (int k = 0; k < 2; ++k) {
      if (!(w[k] > granica)) continue;
      const double a1 = M_PI * L[k]->fi * L[k]->fi / 4;
      zadane[k] = zadane[k] != 0 ? zadane[k] + a1 : (std::floor(As0[k] * 1e6 / a1) + 2) * a1;
      dodano = true;
    }
    if (!dodano) break;
  }
  return {zadane[0], zadane[1]};
}

TEST_F(RysyPlytyDroga, GranicaRozwarciaDozbrajaSrodekJakRecznie) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(RysyKrotkotrwale(f), 1);
  const TZbrojenieObszaru z = Zestaw();
  const double fct = z.Fctm, M = 3 * Navier(2.75, 2.75).Mx;
  const SzerokosciSrodka reczne = PoliczSrodek(z, M, fct);
  const int e = ElementW(w, 2.75, 2.75);
  // The limits below the centre's widths, two decimals as typed.
  const double w0 = std::min(reczne.wX, reczne.wY);
  const double granice[] = {std::floor(80 * w0) / 100, std::floor(50 * w0) / 100};
  double poprzednie = 0;
  for (double granica : granice) {
    SCOPED_TRACE(granica);
    ASSERT_GT(granica, 0.05);
    bool widoczna = false, zaznaczonaPrzedWpisaniem = true, zaznaczona = false;
    const int okna = ZDialogiem<wyniki::TFormRysyPlyty>(
        [this] { P().Rysy->Pozycja("ZalozeniaRys")->Click(); }, [&](wyniki::TFormRysyPlyty& d) {
          widoczna = d.GroupBoxRysa.Visible() && d.EditRysaD.Visible();
          zaznaczonaPrzedWpisaniem = d.CheckBoxRysa.Checked();
          testy::WpiszZEnterem(d.EditRysaD, DwaMiejsca(granica));
          zaznaczona = d.CheckBoxRysa.Checked();
          d.SpeedButtonOblicz.Click();
          d.ButtonOK.Click();
        });
    ASSERT_EQ(okna, 1);
    EXPECT_TRUE(widoczna);
    EXPECT_FALSE(zaznaczonaPrzedWpisaniem && granica == granice[0]) << "the filled box does not tick the check";
    EXPECT_TRUE(zaznaczona);
    EXPECT_NEAR(w.ZelbetPlyt.GranicaDozbrojeniaDol, granica, 1e-9);

    const ZadaneSrodka hand = DozbrojenieReczne(z, M, fct, granica);
    ASSERT_GT(hand.X, 0);
    std::vector<TZbrojeniePlyty> zbp;
    ASSERT_EQ(w.Plik("ZBP", sizeof(TZbrojeniePlyty)).CzytajWszystkie(zbp), StanPliku::Ok);
    ASSERT_GE(zbp.size(), static_cast<std::size_t>(e));
    const TZbrojeniePlyty& R = zbp[static_cast<std::size_t>(e - 1)];
    EXPECT_NEAR(R.Zadane[0], hand.X, 1e-3 * hand.X);
    EXPECT_NEAR(R.Zadane[1], hand.Y, 1e-3 * std::max(hand.Y, 1.0));
    EXPECT_GT(R.Zadane[0], poprzednie) << "a tighter limit adds bars";
    poprzednie = R.Zadane[0];
    EXPECT_LE(w.ZelbetPlyt.MapaRys.SzerokosciWarstw[static_cast<std::size_t>(e - 1)][0], granica + 1e-9);
    EXPECT_LE(w.ZelbetPlyt.MapaRys.SzerokosciWarstw[static_cast<std::size_t>(e - 1)][1], granica + 1e-9);
  }
}

// A bottom limit of 0 (the arrows reach it): no bars can hold a crack to
// no width, so no bottom bars are added and the bottom layers in .ZBP stay
// as the design wrote them (the top limit is the box's largest top width).
TEST_F(RysyPlytyDroga, GranicaZeroNieDozbraja) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(RysyKrotkotrwale(f), 1);
  auto zbp = [&w] {
    std::vector<TZbrojeniePlyty> r;
    EXPECT_EQ(w.Plik("ZBP", sizeof(TZbrojeniePlyty)).CzytajWszystkie(r), StanPliku::Ok);
    return r;
  };
  const std::vector<TZbrojeniePlyty> przed = zbp();
  ASSERT_FALSE(przed.empty());
  const int okna = ZDialogiem<wyniki::TFormRysyPlyty>([this] { P().Rysy->Pozycja("ZalozeniaRys")->Click(); },
                                                     [](wyniki::TFormRysyPlyty& d) {
                                                       testy::WpiszZEnterem(d.EditRysaD, "0");
                                                       EXPECT_TRUE(d.CheckBoxRysa.Checked());
                                                       d.SpeedButtonOblicz.Click();
                                                       d.ButtonOK.Click();
                                                     });
  ASSERT_EQ(okna, 1);
  EXPECT_EQ(w.ZelbetPlyt.GranicaDozbrojeniaDol, 0);
  const std::vector<TZbrojeniePlyty> po = zbp();
  ASSERT_EQ(po.size(), przed.size());
  for (std::size_t i = 0; i < po.size(); ++i)
    for (int k = 0; k < 2; ++k) EXPECT_EQ(po[i].Zadane[k], przed[i].Zadane[k]) << "element " << i + 1;
  const int e = ElementW(w, 2.75, 2.75);
  EXPECT_GT(w.ZelbetPlyt.MapaRys.SzerokosciWarstw[static_cast<std::size_t>(e - 1)][0], 0) << "the widths stay";
}

// "Graniczne.." of the crack menu: before a limit the dialog proposes the
// largest bottom width of the map ("Na dole" shown), two decimals and
// " mm"; a typed value is rewritten with Enter, the arrows step 0,01 mm
// and stop at 0,01. OK keeps the limit and the ticks, and the dialog
// shows them when it opens again; "Anuluj" keeps what was there.
TEST_F(RysyPlytyDroga, GraniczneRozwarcieZapamietane) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(RysyKrotkotrwale(f), 1);
  const wyniki::TMaksimaRys& m = w.ZelbetPlyt.MapaRys.MaksimaRys;
  ASSERT_GT(m.Dol, 0);
  ASSERT_TRUE(w.ZelbetPlyt.MapaRys.Menu.NaDole);
  std::string proponowane;
  int okna = ZDialogiem<wyniki::TFormGranRysy>([this] { P().Rysy->Pozycja("Graniczne")->Click(); },
                                              [&](wyniki::TFormGranRysy& d) {
                                                EXPECT_EQ(d.Caption(), "Zarysowanie");
                                                proponowane = d.EditMax.Text();
                                                testy::WpiszZEnterem(d.EditMax, "0,02");
                                                EXPECT_EQ(d.EditMax.Text(), "0,02 mm");
                                                d.UpDownMax.UserClick(ui::btPrev);
                                                d.UpDownMax.UserClick(ui::btPrev);
                                                EXPECT_EQ(d.EditMax.Text(), "0,01 mm");
                                                d.CheckBoxMniejsze.Click();
                                                d.ButtonOK.Click();
                                              });
  ASSERT_EQ(okna, 1);
  EXPECT_EQ(proponowane, DwaMiejsca(m.Dol) + " mm");
  EXPECT_NEAR(m.Granica, 0.01, 1e-12);
  EXPECT_TRUE(m.Wieksze);
  EXPECT_FALSE(m.Mniejsze);
  okna = ZDialogiem<wyniki::TFormGranRysy>([this] { P().Rysy->Pozycja("Graniczne")->Click(); },
                                          [](wyniki::TFormGranRysy& d) {
                                            EXPECT_EQ(d.EditMax.Text(), "0,01 mm");
                                            EXPECT_TRUE(d.CheckBoxWieksze.Checked());
                                            EXPECT_FALSE(d.CheckBoxMniejsze.Checked());
                                            testy::WpiszZEnterem(d.EditMax, "0,3");
                                            d.SpeedButtonAnuluj.Click();
                                          });
  ASSERT_EQ(okna, 1);
  EXPECT_NEAR(m.Granica, 0.01, 1e-12) << "Anuluj keeps the limit";
}

// Half the weight: Mx = 0.5·15.726 = 7.9 kNm/m stays below the cracking
// moment of the 0.2 m slab (about W·fctm = 0.2²/6·2.21·1000 = 14.7 kNm/m):
// nothing cracks, no stroke is drawn and the picture says so with both
// cracking moments.
TEST_F(RysyPlytyDroga, PlytaBezRys) {
  TFormWyniki& f = PlytaZaprojektowana(0.5);
  wyniki::Wyniki& w = wyniki::Stan();
  Rysunek().Clear();
  ASSERT_EQ(RysyKrotkotrwale(f), 1);
  const wyniki::TMapaRys& r = w.ZelbetPlyt.MapaRys;
  EXPECT_FALSE(r.WarstwaZarysowana[0] || r.WarstwaZarysowana[1] || r.WarstwaZarysowana[2] || r.WarstwaZarysowana[3]);
  EXPECT_EQ(r.MaksimaRys.Dol, 0);
  bool brak = false;
  for (const std::string& t : Rysunek().Texts())
    brak = brak || (t.rfind(" Brak zarysowania płyty (Mcr d/g=", 0) == 0 && t.find(" kNm/m)") != std::string::npos);
  EXPECT_TRUE(brak);
  // The cracking moment of the bottom lies between the plain slab's
  // 0.2²/6·fctm and the same with both layers' steel, far above M.
  const double fct = 0.3 * std::pow(20.0, 2.0 / 3.0);
  EXPECT_GT(w.ZelbetPlyt.MinMomentRysujacyDol, 0.2 * 0.2 / 6 * fct * 1000 * 0.99);
  EXPECT_LT(w.ZelbetPlyt.MinMomentRysujacyDol, 0.2 * 0.2 / 6 * fct * 1000 * 1.2);
}

// A record naming a variant the task does not have is erased and the
// dialog asked again; pressed again, the data fit and no dialog shows.
TEST_F(RysyPlytyDroga, PlikDanychZlegoWariantuUsuniety) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  wyniki::Wyniki& w = wyniki::Stan();
  TRysaPlyty zly{};
  zly.Wariant = 7;
  zly.Trwanie = 1, zly.Dzialanie = 1, zly.Cement = 1, zly.T0 = 28, zly.T = 100, zly.Wilgotnosc = 80;
  ASSERT_EQ(w.Plik("RYP", sizeof(TRysaPlyty)).ZapiszWszystkie(std::vector<TRysaPlyty>{zly}), StanPliku::Ok);
  ASSERT_EQ(RysyKrotkotrwale(f), 1) << "the variant 7 of a task of one load case is no crack data";
  std::vector<TRysaPlyty> ryp;
  ASSERT_EQ(w.Plik("RYP", sizeof(TRysaPlyty)).CzytajWszystkie(ryp), StanPliku::Ok);
  ASSERT_EQ(ryp.size(), 1u);
  EXPECT_EQ(ryp[0].Wariant, 1);
  // Pressed again while the layer is on: the data fit, no dialog.
  EXPECT_EQ(RysyKrotkotrwale(f), 0);
  EXPECT_FALSE(w.ZelbetPlyt.MapaRys.WartosciMapyRys.empty());
}


// "Zadaj wkładki" of the crack menu: own bars for the crack check given in
// the reinforcement layer (its bottom X layer, as the crack menu shows),
// and the crack map computed again with them. 1500 mm²/m of the set's
// 8 mm bars under its cover at the centre: the X layer of the hand check
// takes As = 1500 mm²/m (the Y layer keeps its required steel).
TEST_F(RysyPlytyDroga, WlasneWkladkiLiczaRysyNaNowo) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(RysyKrotkotrwale(f), 1);
  const int e = ElementW(w, 2.75, 2.75);
  const double przed = w.ZelbetPlyt.MapaRys.WartosciMapyRys.at(e - 1);
  const TZbrojenieObszaru z = Zestaw();
  wyniki::TStanZelbetuPlyt& s = w.ZelbetPlyt;
  s.Okno.DialogZadajZelb = [&s, &z] {
    wyniki::TOpcjaZbrojenia o;
    o.Pole = 1500, o.Srednica = z.Srednica[0], o.Otulina = z.Otulina[0], o.Nazwa = "8";
    s.OpcjeZbrojeniaZadanego = {o};
    return static_cast<int>(ui::mrOk);
  };
  P().Rysy->Pozycja("ZmienWkladki")->Click();
  EXPECT_TRUE(s.MapaRys.EdycjaWkladek);
  EXPECT_TRUE(w.Warstwa.Zbrojenie);
  EXPECT_TRUE(s.Menu.PlytaDX && s.Menu.ZadajZbr && s.Menu.LiczbyWkladek);
  OknoWyboru(2.75, 2.75, 2.75, 2.75);
  EXPECT_FALSE(s.MapaRys.EdycjaWkladek) << "the entry of own bars ends";
  ASSERT_EQ(s.ZbrojenieWPunktach.at(e - 1).Zadane[0], 1500);

  const double fct = 0.3 * std::pow(20.0, 2.0 / 3.0), alfa = 200000 / z.Ecm;
  const double M = 3 * Navier(2.75, 2.75).Mx;
  WarstwaDolna X{1500e-6, (z.Srednica[0] / 2 + z.Otulina[0]) / 1000, z.Srednica[0]};
  WarstwaDolna Y{0, (z.Srednica[1] / 2 + z.Otulina[1]) / 1000, z.Srednica[1]};
  {
    const double d = kH - Y.a, mi = M / (d * d * 20 / 1.5 * 1000), xi = 1 - std::sqrt(1 - 2 * mi);
    Y.As = M / (d * 420 * (1 - xi / 2)) / 1000;
  }
  PoliczWarstwe(X, kH, alfa);
  PoliczWarstwe(Y, kH, alfa);
  const double wX = SzerokoscWarstwy(X, (X.srm + Y.srm) / 2, kH, alfa, fct, M);
  EXPECT_NEAR(s.MapaRys.WartosciMapyRys.at(e - 1), wX, 0.02 * wX);
  EXPECT_LT(wX, przed);
}

// Two design places across x (below 2 m "A", the rest "B"): the crack
// menu offers "1.A", "2.B" and "Całość" but not "Kilka miejsc". Place 2
// chosen: it is the current place, named in the heading, and the largest
// bottom width is the largest of its own elements (x of the centre at
// least 2 m). Place 1: the largest width lies below x = 2 m, and as the
// plate and its load are symmetric about x = 3 m it equals that of place
// 2. "Całość": no current place, both places
// listed, the items that need one place hidden.
TEST_F(RysyPlytyDroga, MiejsceWybraneWMenuRys) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  ASSERT_NO_FATAL_FAILURE(PodzielNaMiejsca(2));
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(RysyKrotkotrwale(f), 1);
  // Pressed again while the layer is on: the menu of the computed map.
  ASSERT_EQ(RysyKrotkotrwale(f), 0);
  EXPECT_TRUE(P().Rysy->Pozycja("StrefaDanychRys")->Visible());
  EXPECT_EQ(PodpisyPodmenu("StrefaDanychRys"), (std::vector<std::string>{"1.A", "2.B", "Całość"}));
  // Both places carry .RYP records: the file was padded to the places.
  EXPECT_EQ(w.Plik("RYP", sizeof(TRysaPlyty)).LiczbaRekordow(), 2);

  const wyniki::TMapaRys& r = w.ZelbetPlyt.MapaRys;
  Rysunek().Clear();
  PozycjaPodmenu("StrefaDanychRys", "2.B")->Click();
  EXPECT_EQ(w.ZelbetPlyt.NrMiejsca, 2);
  EXPECT_EQ(w.ZelbetPlyt.BiezaceMiejsca, std::vector<std::int32_t>{2});
  EXPECT_TRUE(PozycjaPodmenu("StrefaDanychRys", "2.B")->Checked());
  EXPECT_FALSE(PozycjaPodmenu("StrefaDanychRys", "1.A")->Checked());
  const std::vector<std::string> napisy = Rysunek().Texts();
  EXPECT_NE(std::find(napisy.begin(), napisy.end(), "2.B"), napisy.end()) << "the place in the heading";
  // The largest bottom width over the elements with centres in x >= 2.
  auto najwieksza = [&](bool prawa) {
    double m = 0;
    for (std::size_t i = 0; i < r.SzerokosciWarstw.size(); ++i)
      if ((w.SrodkiPlaskich.at(i)[0] >= 2.0) == prawa)
        m = std::max({m, r.SzerokosciWarstw[i][0], r.SzerokosciWarstw[i][1]});
    return m;
  };
  ASSERT_GT(r.MaksimaRys.ElementDol, 0);
  const double x2 = w.SrodkiPlaskich.at(static_cast<std::size_t>(r.MaksimaRys.ElementDol - 1))[0];
  EXPECT_GE(x2, 2.0);
  EXPECT_EQ(r.MaksimaRys.Dol, najwieksza(true));
  EXPECT_LT(r.MaksimaRys.Dol, najwieksza(false) * 1.001) << "no wider crack in the other place";
  const double wMiejsca2 = r.MaksimaRys.Dol;
  EXPECT_TRUE(P().Rysy->Pozycja("ZalozeniaRys")->Visible());

  PozycjaPodmenu("StrefaDanychRys", "1.A")->Click();
  EXPECT_EQ(w.ZelbetPlyt.NrMiejsca, 1);
  EXPECT_TRUE(PozycjaPodmenu("StrefaDanychRys", "1.A")->Checked());
  ASSERT_GT(r.MaksimaRys.ElementDol, 0);
  const double x1 = w.SrodkiPlaskich.at(static_cast<std::size_t>(r.MaksimaRys.ElementDol - 1))[0];
  EXPECT_LT(x1, 2.0);
  EXPECT_EQ(r.MaksimaRys.Dol, najwieksza(false));
  EXPECT_NEAR(r.MaksimaRys.Dol, wMiejsca2, 1e-3 * wMiejsca2) << "the mirrored place";

  PozycjaPodmenu("StrefaDanychRys", "Całość")->Click();
  EXPECT_EQ(w.ZelbetPlyt.NrMiejsca, 0);
  EXPECT_EQ(w.ZelbetPlyt.BiezaceMiejsca, (std::vector<std::int32_t>{1, 2}));
  EXPECT_TRUE(PozycjaPodmenu("StrefaDanychRys", "Całość")->Checked());
  EXPECT_NEAR(r.MaksimaRys.Dol, wMiejsca2, 1e-3 * wMiejsca2);
  EXPECT_FALSE(P().Rysy->Pozycja("ZalozeniaRys")->Visible()) << "the assumptions belong to one place";
  EXPECT_FALSE(P().Rysy->Pozycja("ZmienWkladki")->Visible()) << "own bars belong to one place";
}

// Three places: "Kilka miejsc" comes before "Całość", unless the crack
// records mix the flagged crack variants (variant 0) with single variants;
// then neither choice of several places is offered.
TEST_F(RysyPlytyDroga, WyborKilkuMiejscZaleznyOdZapisowRys) {
  struct Przypadek {
    const char* nazwa;
    std::vector<std::int32_t> warianty;
    std::vector<std::string> pozycje;
  };
  const std::vector<Przypadek> przypadki = {
      {"jeden wariant", {1, 1, 1}, {"1.A", "2.B", "3.C", "Kilka miejsc", "Całość"}},
      {"flagowane i pojedyncze", {1, 0, 1}, {"1.A", "2.B", "3.C"}},
  };
  TFormWyniki& f = PlytaZaprojektowana(3);
  ASSERT_NO_FATAL_FAILURE(PodzielNaMiejsca(3));
  wyniki::Wyniki& w = wyniki::Stan();
  // The one load case carries the crack flag, so a record of variant 0 is
  // valid crack data too.
  std::vector<TSchematObciazen> war;
  ASSERT_EQ(w.Plik("WAR", sizeof(TSchematObciazen)).CzytajWszystkie(war), StanPliku::Ok);
  war.at(0).Rysy = 1;
  ASSERT_EQ(w.Plik("WAR", sizeof(TSchematObciazen)).ZapiszWszystkie(war), StanPliku::Ok);
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    std::vector<TRysaPlyty> ryp;
    for (std::int32_t v : p.warianty) {
      TRysaPlyty z{};
      z.Wariant = v, z.Trwanie = 1, z.Dzialanie = 1, z.Cement = 1, z.T0 = 28, z.T = 25528, z.Wilgotnosc = 80;
      z.Okresy[0] = 28, z.Temperatury[0] = 20;
      ryp.push_back(z);
    }
    ASSERT_EQ(w.Plik("RYP", sizeof(TRysaPlyty)).ZapiszWszystkie(ryp), StanPliku::Ok);
    w.ZelbetPlyt.MapaRys.WarstwaRysAktywna = false;
    w.Warstwa.Rysy = false;
    EXPECT_EQ(RysyKrotkotrwale(f), 0) << "the records are valid crack data";
    EXPECT_EQ(PodpisyPodmenu("StrefaDanychRys"), p.pozycje);
  }
}

// Both load cases of the plate flagged for cracks (the weight, and half of
// it as "Użytkowe") and the crack record naming variant 0: the crack menu
// offers the two variants, captioned with the number, "/", the number less
// the two load cases, "." and the name, and the variant arrows show. The
// first is the map's variant; the second chosen, the centre's width is the
// hand width of its moment 1.5·Mx (three times the weight, halved) with the
// bars of the point record. The arrows step through the items and wrap.
TEST_F(RysyPlytyDroga, WariantDoRysZMenu) {
  przedObliczeniem = [this] { StalyIZmienny(2); };
  TFormWyniki& f = PlytaZaprojektowana(3, [this] {
    std::vector<TSchematObciazen> war;
    ASSERT_EQ(P_().WAR.CzytajWszystkie(war), StanPliku::Ok);
    ASSERT_EQ(war.size(), 2u);
    war[0].Rysy = war[1].Rysy = 1;
    ASSERT_EQ(P_().WAR.ZapiszWszystkie(war), StanPliku::Ok);
  });
  wyniki::Wyniki& w = wyniki::Stan();
  TRysaPlyty z{};
  z.Wariant = 0, z.Trwanie = 1, z.Dzialanie = 1, z.Cement = 1, z.T0 = 28, z.T = 25528, z.Wilgotnosc = 80;
  z.Okresy[0] = 28, z.Temperatury[0] = 20;
  ASSERT_EQ(w.Plik("RYP", sizeof(TRysaPlyty)).ZapiszWszystkie(std::vector<TRysaPlyty>{z}), StanPliku::Ok);
  ASSERT_EQ(RysyKrotkotrwale(f), 0);
  ASSERT_TRUE(P().Rysy->Pozycja("WariantRys")->Visible());
  EXPECT_EQ(PodpisyPodmenu("WariantRys"), (std::vector<std::string>{"1/-1.Ciężar własny", "2/0.Użytkowe"}));
  EXPECT_TRUE(f.UpDownNrWar.Visible());
  const wyniki::TMapaRys& r = w.ZelbetPlyt.MapaRys;
  EXPECT_EQ(r.WariantZarysowania, 1);

  // The hand width of the centre for a moment M with the record's bars.
  const int e = ElementW(w, 2.75, 2.75);
  const TZbrojeniePlyty& punkt = w.ZelbetPlyt.ZbrojenieWPunktach.at(e - 1);
  ASSERT_EQ(punkt.Pola[2], 0);
  ASSERT_EQ(punkt.Pola[3], 0);
  const TZbrojenieObszaru zb = Zestaw();
  const double fct = 0.3 * std::pow(20.0, 2.0 / 3.0), alfa = 200000 / zb.Ecm;
  WarstwaDolna X{punkt.Pola[0] * 1e-6, (zb.Srednica[0] / 2 + zb.Otulina[0]) / 1000, zb.Srednica[0]};
  WarstwaDolna Y{punkt.Pola[1] * 1e-6, (zb.Srednica[1] / 2 + zb.Otulina[1]) / 1000, zb.Srednica[1]};
  PoliczWarstwe(X, kH, alfa);
  PoliczWarstwe(Y, kH, alfa);
  const double sr = (X.srm + Y.srm) / 2;
  auto szerokosc = [&](double M) { return SzerokoscWarstwy(X, sr, kH, alfa, fct, M); };
  const double w1 = szerokosc(3 * Navier(2.75, 2.75).Mx), w2 = szerokosc(1.5 * Navier(2.75, 2.75).Mx);
  ASSERT_GT(w1, w2);
  EXPECT_NEAR(r.WartosciMapyRys.at(e - 1), w1, 0.02 * w1);

  PozycjaPodmenu("WariantRys", "2/0.Użytkowe")->Click();
  EXPECT_EQ(w.BiezacyWariant, 2);
  EXPECT_EQ(r.WariantZarysowania, 2);
  EXPECT_EQ(r.NazwaWariantuRys, "2/0.Użytkowe");
  EXPECT_TRUE(PozycjaPodmenu("WariantRys", "2/0.Użytkowe")->Checked());
  EXPECT_NEAR(r.WartosciMapyRys.at(e - 1), w2, 0.02 * w2);

  // The arrow forward from the second item wraps to the first.
  f.UpDownNrWar.UserClick(ui::btNext);
  EXPECT_EQ(f.LabelNrWar.Caption(), "[W]Nr: 1");
  EXPECT_EQ(r.WariantZarysowania, 1);
  EXPECT_NEAR(r.WartosciMapyRys.at(e - 1), w1, 0.02 * w1);
  f.UpDownNrWar.UserClick(ui::btPrev);
  EXPECT_EQ(f.LabelNrWar.Caption(), "[W]Nr: 2");
  EXPECT_EQ(r.WariantZarysowania, 2);
}

// "Lista" of the crack menu after the map of three times the weight: the
// code, the variant with its name, the short-term load, the set's torsion
// rule, the cement, the ages (25500 days after the 28 of loading), the
// humidity, the one history line of 28 days at 20 °C and the closing row
// at t = 25528 days, then the largest widths of both faces, those of the
// map (both faces crack: the centre at the bottom, the corners at the top).
TEST_F(RysyPlytyDroga, ListaRysZMapy) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(RysyKrotkotrwale(f), 1);
  ASSERT_TRUE(P().Rysy->Pozycja("ListaRys")->Visible());
  const std::vector<std::string> l = ListaRysZMenu();
  const TZbrojenieObszaru z = Zestaw();
  const char* skret[3] = {" Moment skręcający uwzględniono wektorowo", " Moment skręcający uwzględniono wg EC-2",
                          " Moment skręcający uwzględniono wg EC-2 mod z wykładnikiem: "};
  const std::vector<std::string> poczatek = {
      " Zarysowanie obliczono wg: PN-B-03264:2002",
      " Wariant: 1 (Ciężar własny)",
      " Obciążenie: krótkotwałe",
      " ",
      z.MetodaMomentow == 2 ? skret[2] + std::to_string(z.Wykladnik) : skret[z.MetodaMomentow == 1 ? 1 : 0],
      " ",
      " Cement zwykły lub szybko twardniejący",
      " ",
      " Wiek obiektu od chwili związania betonu: 25500 dni",
      " Wiek betonu w chwili obciążenia: 28 dni",
      " Wilgotność powietrza w początkowym okresie wiązania betonu: 80%",
      " Czas [dni]     Temperatura [°C]",
      "       28                    20",
      "    25528                    20",
      " ",
  };
  ASSERT_EQ(l.size(), poczatek.size() + 2);
  for (std::size_t i = 0; i < poczatek.size(); ++i) EXPECT_EQ(l[i], poczatek[i]) << "line " << i;
  const wyniki::TMaksimaRys& m = w.ZelbetPlyt.MapaRys.MaksimaRys;
  ASSERT_GT(m.Gora, 0);
  ASSERT_GT(m.Dol, 0);
  const std::string gora = " Maksymalna rozwartość rysy na górze płyty: ", dol = " Maksymalna rozwartość rysy na dole płyty: ";
  ASSERT_EQ(l[poczatek.size()].rfind(gora, 0), 0u) << l[poczatek.size()];
  ASSERT_EQ(l[poczatek.size() + 1].rfind(dol, 0), 0u) << l[poczatek.size() + 1];
  EXPECT_NEAR(Liczba(l[poczatek.size()].substr(gora.size())), m.Gora, 0.005);
  EXPECT_NEAR(Liczba(l[poczatek.size() + 1].substr(dol.size())), m.Dol, 0.005);
  EXPECT_EQ(l[poczatek.size() + 1].substr(l[poczatek.size() + 1].size() - 3), " mm");
}


// The crack summary saved with English chosen for the task's prints: the
// summary window, captioned for a plate, shows the Polish list; its
// "Zapisz" builds the list again in the language of the description files
// before writing it, so that the file after its list header line carries
// "Cracks computed" and "Load" where the screen says "Zarysowanie
// obliczono" and "Obciążenie"; the screen's lines stay Polish.
TEST_F(RysyPlytyDroga, ListaRysZapisanaWJezykuWydrukow) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(RysyKrotkotrwale(f), 1);
  ASSERT_TRUE(ZapiszPlikTekstowy((folder_ / "OPISY.POL").string(), {"Zarysowanie obliczono", "Obciążenie"}));
  ASSERT_TRUE(ZapiszPlikTekstowy((folder_ / "OPISY.ANG").string(), {"Cracks computed", "Load"}));
  w.Sufler.FolderProgramu = folder_.string();
  w.NaglowekZadania.JezykOpisow = 1;
  std::string tytul;
  std::vector<std::string> ekran;
  const int okna = ZDialogiem<wyniki::TFormListaSt>([this] { P().Rysy->Pozycja("ListaRys")->Click(); },
                                                   [&](wyniki::TFormListaSt& l) {
                                                     tytul = l.Caption();
                                                     ui::App().DialogHandler = [this](ui::CommonDialog& d) {
                                                       static_cast<ui::OpenDialog&>(d).Accept((folder_ / "rysy").string());
                                                       return true;
                                                     };
                                                     l.SpeedButtonZapisz.Click();
                                                     ui::App().DialogHandler = nullptr;
                                                     for (int i = 0; i < l.ListBox.Items().Count(); ++i)
                                                       ekran.push_back(l.ListBox.Items()[i]);
                                                     l.ButtonOK.Click();
                                                   });
  ASSERT_EQ(okna, 1);
  EXPECT_EQ(tytul, "Zestawienie zarysowania płyty");
  EXPECT_FALSE(w.Listy.TrybListyRys);
  ASSERT_GE(ekran.size(), 3u);
  // Each line framed by a blank before and two after.
  EXPECT_EQ(ekran[0], "  Zarysowanie obliczono wg: PN-B-03264:2002  ");
  std::vector<std::string> plik;
  ASSERT_TRUE(CzytajPlikTekstowy((folder_ / "rysy.TXT").string(), plik));
  ASSERT_GE(plik.size(), 4u);
  EXPECT_EQ(plik[0].rfind("Data: ", 0), 0u) << plik[0];
  EXPECT_EQ(plik[1], "  Cracks computed wg: PN-B-03264:2002  ");
  EXPECT_EQ(plik[3], "  Load: krótkotwałe  ");
}


// "Kilka miejsc" of the crack menu with three places: place 1 chosen, then
// the place dialog answered by ticking place 3 and OK. Places 1 and 3 are
// listed with no current place, the item ticked, the assumptions (one
// place only) hidden, and the largest bottom width lies in one of the two
// places (x below 2 m or from 4 m on), never in place 2.
TEST_F(RysyPlytyDroga, KilkaMiejscWMenuRys) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  ASSERT_NO_FATAL_FAILURE(PodzielNaMiejsca(3));
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(RysyKrotkotrwale(f), 1);
  ASSERT_EQ(RysyKrotkotrwale(f), 0);
  PozycjaPodmenu("StrefaDanychRys", "1.A")->Click();
  ASSERT_EQ(w.ZelbetPlyt.BiezaceMiejsca, std::vector<std::int32_t>{1});
  ui::MenuItem* kilka = PozycjaPodmenu("StrefaDanychRys", "Kilka miejsc");
  ASSERT_NE(kilka, nullptr);
  const int dialogi = ZDialogiem<wyniki::TFormWyborMiejsc>([kilka] { kilka->Click(); },
                                                         [](wyniki::TFormWyborMiejsc& d) {
                                                           d.FormActivate();
                                                           EXPECT_TRUE(d.CheckListBox1.Checked(0));
                                                           d.CheckListBox1.UserToggle(2);
                                                           d.ButtonOK.Click();
                                                         });
  EXPECT_EQ(dialogi, 1);
  EXPECT_EQ(w.ZelbetPlyt.BiezaceMiejsca, (std::vector<std::int32_t>{1, 3}));
  EXPECT_EQ(w.ZelbetPlyt.NrMiejsca, 0);
  EXPECT_TRUE(PozycjaPodmenu("StrefaDanychRys", "Kilka miejsc")->Checked());
  EXPECT_FALSE(PozycjaPodmenu("StrefaDanychRys", "Całość")->Checked());
  EXPECT_FALSE(P().Rysy->Pozycja("ZalozeniaRys")->Visible());
  const wyniki::TMapaRys& r = w.ZelbetPlyt.MapaRys;
  ASSERT_GT(r.MaksimaRys.ElementDol, 0);
  const double x = w.SrodkiPlaskich.at(static_cast<std::size_t>(r.MaksimaRys.ElementDol - 1))[0];
  EXPECT_TRUE(x < 2.0 || x >= 4.0) << x;
}

}  // namespace
}  // namespace qd6::droga
