// The Winkler subsoil under the sides of a wall in the real Tobrin6:
// "Podłoże" → "Winklera.." in a wall model, the sides picked with a segment
// over their nodes; the wall on the subsoil is then calculated by the
// editor's calculate command and the real Kalder6.
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>

#include "editor/okno/okno_dane.h"
#include "editor/okno/podpory/podpory_okna.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"
#include "ui/canvas_recording.h"
#include "editor/okno/podpory/tests/okno_podpor_test.h"
#include "solver/tests/droga/wyniki.h"

namespace qd6::edytor::test {
namespace {

// The 2 m x 2 m mesh of four 1 m elements of the plate fixture made a wall
// (model type 8, in XY, 0,2 m thick, E = 30 GPa, ν = 0,2, no weight), with
// no support; in its one load case the top nodes (y = 2) carry
// 10, 20 and 10 kN down: a uniform pressure q = 40 kN / (2 m · 0,2 m) =
// 100 kPa over every horizontal section.
class TarczaNaPodlozu : public PlytaNaSlupach {
 protected:
  TypModeluZadania Model() const override { return Tarcza; }
  void SetUp() override {
    PlytaNaSlupach::SetUp();
    ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\PLANE", "Miejsce", (folder_ / "bin").string()));
    Edytor& e = E();
    PlikiZadania& pl = e.Pliki();
    ASSERT_EQ(pl.CIS.Usun(), StanPliku::Ok);
    std::vector<TSchematObciazen> war;
    ASSERT_EQ(pl.WAR.CzytajWszystkie(war), StanPliku::Ok);
    war[0].Ciagle = 0;
    war[0].SilySkupione = 1;
    ASSERT_EQ(pl.WAR.ZapiszWszystkie(war), StanPliku::Ok);
    std::vector<TSilaSkupiona> sily;
    for (std::int32_t w = 1; w <= e.LiczbaWezlow(); ++w) {
      const TWezel& p = e.WspolrzedneWezlow[w - 1];
      if (std::lround(p.y) == 0) stopa_.push_back(w);
      if (std::lround(p.y) != 2) continue;
      TSilaSkupiona f{};
      f.Wezel = w, f.Schemat = 1;
      f.P[1] = static_cast<float>(-SilaGory(std::lround(p.x)));
      sily.push_back(f);
    }
    ASSERT_EQ(sily.size(), 3u);
    ASSERT_EQ(stopa_.size(), 3u);
    ASSERT_EQ(pl.SKU.ZapiszWszystkie(sily), StanPliku::Ok);
    // The foot's nodes from x = 0 to x = 2.
    std::sort(stopa_.begin(), stopa_.end(),
              [&e](std::int32_t a, std::int32_t b) { return e.WspolrzedneWezlow[a - 1].x < e.WspolrzedneWezlow[b - 1].x; });
  }
  // The downward force at the top node at x (0, 1 or 2 m).
  virtual double SilaGory(long x) const { return x == 1 ? 20 : 10; }
  // Where the editor's sketch draws the nodes.
  std::vector<ui::TPoint> Piksele() {
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    return E().Widok.PunktyWezlow;
  }
  static std::string Klik(const ui::TPoint& p) {
    return "mouse TFormDane.PaintBoxSzkic click " + std::to_string(p.X) + " " + std::to_string(p.Y) + "\n";
  }
  std::vector<std::int32_t> stopa_;
};

const std::string kMenuPodlozaScian =
    "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodloze\nclick TFormDane.Winklera\n";
const std::string kWinklerScian = "TFormWinkler.";

// The foot of the wall on k = 20 MPa/m = 20 000 kN/m³ with the tangential
// stiffness at its default 0,5·k, picked with a segment from one corner to
// the other: one description, a side record for each of the two foot
// elements. Each side of l = 1 m and t = 0,2 m gives its two nodes half
// its area, so the end nodes rest on 0,1 m² and the middle one on 0,2 m²,
// in proportion to the 10, 20 and 10 kN the uniform stress brings down:
// the foot settles by q/k = 100/20 000 = 5 mm at every node, the top by
// σ·H/E = 100 · 2 / 3·10⁷ m more, the subsoil's forces sum to the 40 kN
// of load and each over its node's area is q.
TEST_F(TarczaNaPodlozu, FootSettlesByQOverKAndTheSubsoilCarriesTheLoad) {
  const std::vector<ui::TPoint> px = Piksele();
  ASSERT_EQ(px.size(), 9u);
  ASSERT_EQ(Uruchom("Tobrin6", kMenuPodlozaScian + "expect " + kWinklerScian + "EditC 10 MPa/m\nset " + kWinklerScian + "EditC 20 MPa/m\nset " + kWinklerScian +
                                   "CheckBoxStyczna 1\nclick " + kWinklerScian + "ButtonOK\n" + Klik(px[stopa_[0] - 1]) +
                                   Klik(px[stopa_[2] - 1]) + "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  EXPECT_EQ(h.RodzajPodloza, 3);
  const auto tgr = Rekordy<TPodloze>(E().Pliki().TGR);
  ASSERT_EQ(tgr.size(), 1u);
  EXPECT_EQ(tgr[0].C, 20.0f);
  EXPECT_EQ(tgr[0].Styczne, 1);
  EXPECT_EQ(tgr[0].Wartosc52, 10.0f);
  EXPECT_EQ(tgr[0].Wartosc68, 0.0f);
  EXPECT_EQ(tgr[0].Opis.Tekst(), "Winkler 20/10 MPa/m");
  const auto egr = Rekordy<TPodlozeElementu>(E().Pliki().EGR);
  ASSERT_EQ(egr.size(), 2u);
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(egr[i].Wezel1, stopa_[i]);
    EXPECT_EQ(egr[i].Wezel2, stopa_[i + 1]);
    EXPECT_EQ(egr[i].Opis, 1);
    // The element that has this side.
    const TElementPlaski& el = E().ElementyPlaskie.at(static_cast<std::size_t>(egr[i].Element - 1));
    int wspolne = 0;
    for (std::int32_t w : el.Wezly) wspolne += (w == egr[i].Wezel1) + (w == egr[i].Wezel2);
    EXPECT_EQ(wspolne, 2);
  }

  ASSERT_NO_FATAL_FAILURE(ObliczBezCiezaru());
  const auto wes = Rekordy<TDaneSolveraWES>(PlikZadania((folder_ / "Test.WES").string(), sizeof(TDaneSolveraWES)));
  const auto prs = Rekordy<TWynikSchematu>(PlikZadania((folder_ / "Test.PRS").string(), sizeof(TWynikSchematu)));
  ASSERT_EQ(wes.size(), 9u);
  ASSERT_EQ(prs.size(), 9u);
  const double q = 100, k = 20000, osiadanie = q / k, skrocenie = q * 2 / 3e7;
  // The tangential springs hold the foot's spread by Poisson's ratio (some
  // 0,7 µm at its ends) with forces below 0,001 kN: nothing to see at these
  // tolerances.
  double stopa[3] = {0, 0, 0}, gora[3] = {0, 0, 0};
  for (std::size_t i = 0; i < wes.size(); ++i) {
    const long x = std::lround(wes[i].x), y = std::lround(wes[i].y);
    if (y == 0) stopa[x] = prs[i].Przemieszczenia[1];
    if (y == 2) gora[x] = prs[i].Przemieszczenia[1];
  }
  for (int x = 0; x < 3; ++x) {
    SCOPED_TRACE("x = " + std::to_string(x));
    EXPECT_NEAR(stopa[x], -osiadanie, 1e-4 * osiadanie);
    EXPECT_NEAR(gora[x] - stopa[x], -skrocenie, 1e-2 * skrocenie);
  }
  const auto swg = Rekordy<TWynikPodloza>(PlikZadania((folder_ / "Test.SWG").string(), sizeof(TWynikPodloza)));
  ASSERT_EQ(swg.size(), 2u);
  double suma = 0;
  for (const TWynikPodloza& r : swg)
    for (int n = 0; n < 2; ++n) {
      // The normal force is the side's y component.
      suma += std::fabs(r.Sily[3 * n + 1]);
      EXPECT_NEAR(r.Pola[n], 1 * 0.2 / 2, 1e-9);
      EXPECT_NEAR(std::fabs(r.Sily[3 * n + 1]) / r.Pola[n], q, 1e-4 * q);
    }
  EXPECT_NEAR(suma, 40, 1e-4 * 40);
}

// Undo right after a pick of the foot gives the task's files back byte for
// byte; a pick of one node then makes no side and stores no record.
TEST_F(TarczaNaPodlozu, UndoTakesTheSidesBackAndOneNodeMakesNone) {
  const std::vector<ui::TPoint> px = Piksele();
  ASSERT_EQ(Uruchom("Tobrin6", ""), 0) << wynik_.Bledy;  // the header as the editor writes it
  const std::string ogl = Bajty("OGL");
  const std::string zadaj = kMenuPodlozaScian + "set " + kWinklerScian + "EditC 20 MPa/m\nclick " + kWinklerScian + "ButtonOK\n";
  ASSERT_EQ(Uruchom("Tobrin6", zadaj + Klik(px[stopa_[0] - 1]) + Klik(px[stopa_[2] - 1]) +
                                   "click TFormDane.SpeedButtonZakoncz\nclick TFormDane.CofnijBelki\n"),
            0)
      << wynik_.Bledy;
  EXPECT_FALSE(Istnieje("TGR"));
  EXPECT_FALSE(Istnieje("EGR"));
  EXPECT_EQ(Bajty("OGL"), ogl);
  ASSERT_EQ(Uruchom("Tobrin6", zadaj + Klik(px[stopa_[0] - 1]) + Klik(px[stopa_[0] - 1]) +
                                   "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  EXPECT_FALSE(Istnieje("EGR"));
}

// "Usuń wybrane" with a window round the foot's left element: that
// element's side leaves .EGR, the right one stays with its description.
TEST_F(TarczaNaPodlozu, PickedElementLosesItsSide) {
  const std::vector<ui::TPoint> px = Piksele();
  std::int32_t srodek = 0;  // the node at (1, 1)
  for (std::int32_t w = 1; w <= E().LiczbaWezlow(); ++w)
    if (std::lround(E().WspolrzedneWezlow[w - 1].x) == 1 && std::lround(E().WspolrzedneWezlow[w - 1].y) == 1) srodek = w;
  ASSERT_GT(srodek, 0);
  const ui::TPoint a = px[stopa_[0] - 1], b = px[srodek - 1];
  const std::string okno = "mouse TFormDane.PaintBoxSzkic down " + std::to_string(std::min(a.X, b.X) - 5) + " " +
                           std::to_string(std::min(a.Y, b.Y) - 5) + "\nmouse TFormDane.PaintBoxSzkic up " +
                           std::to_string(std::max(a.X, b.X) + 5) + " " + std::to_string(std::max(a.Y, b.Y) + 5) +
                           "\n";
  ASSERT_EQ(Uruchom("Tobrin6", kMenuPodlozaScian + "set " + kWinklerScian + "EditC 20 MPa/m\nclick " + kWinklerScian + "ButtonOK\n" +
                                   Klik(px[stopa_[0] - 1]) + Klik(px[stopa_[2] - 1]) +
                                   "click TFormDane.SpeedButtonZakoncz\n"
                                   "click TFormDane.SpeedButtonPodloze\nclick TFormDane.UsunWybPodloze\n" +
                                   okno + "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  const auto egr = Rekordy<TPodlozeElementu>(E().Pliki().EGR);
  ASSERT_EQ(egr.size(), 1u);
  EXPECT_EQ(egr[0].Wezel1, stopa_[1]);
  EXPECT_EQ(egr[0].Wezel2, stopa_[2]);
  EXPECT_EQ(egr[0].Opis, 1);
}

// The same mesh as an axisymmetric solid (type 7): a cylinder of radius
// R = 2 m and height 2 m, x the radius. The top carries q = 100 kPa as the
// ring forces of its linear sides, 2π·q·l·(2ra + rb)/6 at node a of each
// side: π/3·q, 2π·q and 5π/3·q at r = 0, 1, 2 m (400π kN in all). The
// foot's sides rest on k = 20 MPa/m with the contact areas of a ring side,
// π·l·(3ra + rb)/4 at node a: π/4, 3π/4 + 5π/4 = 2π and 7π/4 m², πR² in
// all. The springs then carry the whole load and, being k times those
// areas, their settlements weighted by them average q/k = 5 mm exactly; the
// stiff concrete cylinder settles almost as a whole, every node within
// 1 % of it.
class WalecNaPodlozu : public TarczaNaPodlozu {
 protected:
  TypModeluZadania Model() const override { return OsiowaSymetria; }
  double SilaGory(long x) const override {
    const double pi = std::numbers::pi;
    return 100 * (x == 0 ? pi / 3 : x == 1 ? 2 * pi : 5 * pi / 3);
  }
};

TEST_F(WalecNaPodlozu, FootOfACylinderSettlesByQOverK) {
  const std::vector<ui::TPoint> px = Piksele();
  ASSERT_EQ(px.size(), 9u);
  ASSERT_EQ(Uruchom("Tobrin6", kMenuPodlozaScian + "set " + kWinklerScian + "EditC 20 MPa/m\nclick " + kWinklerScian + "ButtonOK\n" +
                                   Klik(px[stopa_[0] - 1]) + Klik(px[stopa_[2] - 1]) +
                                   "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  const auto egr = Rekordy<TPodlozeElementu>(E().Pliki().EGR);
  ASSERT_EQ(egr.size(), 2u);
  ASSERT_NO_FATAL_FAILURE(ObliczBezCiezaru());
  const auto wes = Rekordy<TDaneSolveraWES>(PlikZadania((folder_ / "Test.WES").string(), sizeof(TDaneSolveraWES)));
  const auto prs = Rekordy<TWynikSchematu>(PlikZadania((folder_ / "Test.PRS").string(), sizeof(TWynikSchematu)));
  ASSERT_EQ(wes.size(), 9u);
  ASSERT_EQ(prs.size(), 9u);
  const double pi = std::numbers::pi, q = 100, k = 20000;
  const double pole[3] = {pi / 4, 2 * pi, 7 * pi / 4};
  double srednia = 0;
  for (std::size_t i = 0; i < wes.size(); ++i) {
    if (std::lround(wes[i].y) != 0) continue;
    const long x = std::lround(wes[i].x);
    srednia += pole[x] * prs[i].Przemieszczenia[1] / (4 * pi);
    EXPECT_NEAR(prs[i].Przemieszczenia[1], -q / k, 1e-2 * q / k) << "r = " << x;
  }
  EXPECT_NEAR(srednia, -q / k, 1e-6 * q / k);
  const auto swg = Rekordy<TWynikPodloza>(PlikZadania((folder_ / "Test.SWG").string(), sizeof(TWynikPodloza)));
  ASSERT_EQ(swg.size(), 2u);
  double suma = 0, pola = 0;
  for (const TWynikPodloza& r : swg)
    for (int n = 0; n < 2; ++n) suma += std::fabs(r.Sily[3 * n + 1]), pola += r.Pola[n];
  EXPECT_NEAR(pola, 4 * pi, 1e-9);
  EXPECT_NEAR(suma, 400 * pi, 1e-4 * 400 * pi);
}

// "[T] Podłoże" on the wall's sketch (recorded): the foot's left side on a
// description of 30 MPa/m, its right side on one of 10 MPa/m, and a third
// description of 60 MPa/m used nowhere. Each side gets a purple line every
// 6 pixels along it, pointing away from the wall (down the screen), as long
// as 30 pixels times its value over the largest value of the task's
// descriptions: 15 and 5 pixels. The title names the Winkler subsoil.
// Without the item nothing of it is drawn.
TEST_F(TarczaNaPodlozu, SidesOnTheSubsoilAreDrawnByTheirValues) {
  Edytor& e = E();
  std::vector<TPodloze> tgr(3);
  const float C[3] = {30, 10, 60};
  for (int i = 0; i < 3; ++i) tgr[i].Numer = static_cast<std::uint8_t>(i + 1), tgr[i].C = C[i];
  ASSERT_EQ(e.Pliki().TGR.ZapiszWszystkie(tgr), StanPliku::Ok);
  // The foot elements, each found by its side.
  std::vector<TPodlozeElementu> egr;
  for (int bok = 0; bok < 2; ++bok) {
    const std::int32_t a = stopa_[bok], b = stopa_[bok + 1];
    for (std::size_t el = 0; el < e.ElementyPlaskie.size(); ++el) {
      const auto& w = e.ElementyPlaskie[el].Wezly;
      if (std::find(std::begin(w), std::end(w), a) != std::end(w) && std::find(std::begin(w), std::end(w), b) != std::end(w)) {
        TPodlozeElementu g{};
        g.Element = static_cast<std::int32_t>(el + 1), g.Wezel1 = a, g.Wezel2 = b;
        g.Opis = static_cast<std::uint8_t>(bok + 1);
        egr.push_back(g);
      }
    }
  }
  ASSERT_EQ(egr.size(), 2u);
  ASSERT_EQ(e.Pliki().EGR.ZapiszWszystkie(egr), StanPliku::Ok);
  TNaglowekZadania& h = e.Naglowek();
  h.RodzajPodloza = 3;
  ASSERT_TRUE(ZapiszNaglowekZadania(StanEdytora()));
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  auto& plotno = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  const auto px = StanEdytora().Widok.PunktyWezlow;
  // The lines drawn down from the side between nodes a and b, by length.
  const auto kreski = [&](std::int32_t a, std::int32_t b) {
    std::map<int, int> v;
    const ui::TPoint p = px[a - 1], q = px[b - 1];
    for (const ui::DrawOp* o : plotno.OfKind(ui::DrawKind::LineTo)) {
      if (o->Pen.Color != StanEdytora().Rysunek.KolorFioletowy) continue;
      const ui::TPoint s = o->Points[0], k = o->Points[1];
      if (s.Y != p.Y || s.X < std::min(p.X, q.X) || s.X > std::max(p.X, q.X) || k.X != s.X) continue;
      ++v[k.Y - s.Y];
    }
    return v;
  };
  ASSERT_EQ(px[stopa_[0] - 1].Y, px[stopa_[2] - 1].Y);
  EXPECT_TRUE(kreski(stopa_[0], stopa_[2]).empty());
  EXPECT_EQ(plotno.FindText("Podłoże Winklera"), nullptr);
  plotno.Clear();
  f.Podpory->Podloze.PokazIkonyPodloza.Click();
  EXPECT_NE(plotno.FindText("Podłoże Winklera"), nullptr);
  for (int bok = 0; bok < 2; ++bok) {
    SCOPED_TRACE(bok);
    const ui::TPoint p = px[stopa_[bok] - 1], q = px[stopa_[bok + 1] - 1];
    const int n = static_cast<int>(std::abs(q.X - p.X) / 6) + 1;
    const auto v = kreski(stopa_[bok], stopa_[bok + 1]);
    const int dlugosc = bok == 0 ? 15 : 5;
    ASSERT_TRUE(v.count(dlugosc)) << "no line of " << dlugosc << " px";
    // The shared middle node may carry a line of the other side too.
    EXPECT_GE(v.at(dlugosc), n);
    EXPECT_LE(v.at(dlugosc), n + 1);
  }
}

}  // namespace
}  // namespace qd6::edytor::test
