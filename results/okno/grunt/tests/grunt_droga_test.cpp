// The soil layer ("Grunt") in the results window as a user meets it: the
// free 6 m × 6 m plate of the road tests (12 × 12 elements, q = 10 kN/m²
// of its own weight) resting on a homogeneous elastic half-space
// (E = 20 MPa, ν = 0,3, γ = 18 kN/m³) under every element, written through
// the editor's store and solved by the real Kalder6; the results window
// opened on it, "M" down, the layer entered by its button, the soil data
// dialog answered, the menu's items clicked; what the picture, the task
// files and the messages show read back.
//
// Independent checks: a free plate carries its whole load on the subsoil,
// Q = q a² = 360 kN; the vertical stress of a point load on a half-space
// spread over any horizontal plane sums to the load (∫ 3P z³/(2π R⁵) dA = P),
// so the soil stresses of a grid wide enough for its depth, times the cell
// area, sum to Q: a grid 100 m wide at z = 5 m misses the tail beyond some
// 47 m, (5/47)³ ≈ 0,1 % of the load.
#include <algorithm>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include "common/naglowek_zadania.h"
#include "komunikaty/okno_formatu.h"
#include "common/rekordy_podpor.h"
#include "common/rekordy_wynikow.h"
#include "results/dialogi/odchylka.h"
#include "results/grunt/rekordy_gruntu.h"
#include "results/okno/grunt/tests/grunt_w_oknie.h"
#include "results/okno/tests/porady_listy.h"

namespace qd6::droga {
namespace {

// Entering the layer without soil data proposes twice the plate's extent,
// 12 m × 12 m, and a mesh of Round(100·√(144/1000))/100 = Round(37,95)/100
// = 0,38 m; the depth keeps "1 m".
TEST_F(GruntWOknie, FirstEntryProposesTwiceThePlateAndAThousandCells) {
  ASSERT_NO_FATAL_FAILURE(PlytaNaPolprzestrzeni());
  std::string x, y, oczko, h, tytul;
  bool rysuj = true;
  OdpowiadajDanymGruntu([&](wyniki::TFormDaneGrunt& d) {
    tytul = d.Caption();
    x = d.EditX.Text(), y = d.EditY.Text(), oczko = d.EditOczko.Text(), h = d.EditH.Text();
    rysuj = d.SpeedButtonRysuj.Visible();
    d.SpeedButtonAnuluj.Click();
  });
  okno->SpeedButtonGrunt.Click();
  EXPECT_EQ(tytul, "Dane do analizy gruntowej");
  EXPECT_EQ(x, "12 m");
  EXPECT_EQ(y, "12 m");
  EXPECT_EQ(oczko, "0,38 m");
  EXPECT_EQ(h, "1 m");
  // "Rysuj" only for a layered subsoil with soil data.
  EXPECT_FALSE(rysuj);
  // Cancelled: no grid, no data, no soil file.
  const wyniki::Wyniki& w = wyniki::Stan();
  EXPECT_FALSE(w.SiatkaGruntu);
  EXPECT_EQ(w.NaglowekZadania.SzerokoscGruntu, 0);
  EXPECT_FALSE(w.Plik("SGR", sizeof(wyniki::TGruntKomorki)).Istnieje());
}

// The dialog's own rules: Enter re-shows a value in metres, the arrows
// keep the area above the plate and the mesh above 0,1 m, "Osiadanie"
// sets the depth to 0 m even after a typed depth, "Naprężenia" to 1 m and
// the depth arrow then stops at 1 m; a mesh of 0 is refused with a message.
TEST_F(GruntWOknie, DataDialogKeepsItsValuesWithinTheirBounds) {
  ASSERT_NO_FATAL_FAILURE(PlytaNaPolprzestrzeni());
  struct {
    std::string x, oczko, h1, h2, h3, y;
    bool otwarte = false;
  } r;
  OdpowiadajDanymGruntu([&](wyniki::TFormDaneGrunt& d) {
    d.EditX.SetText("7");
    d.PressKey(&d.EditX, 0x0D, 0, '\r');
    d.UpDownX.UserClick(ui::btPrev);  // 6 m: the plate's width
    d.UpDownX.UserClick(ui::btPrev);
    r.x = d.EditX.Text();
    d.EditOczko.SetText("0,15 m");
    d.UpDownOczko.UserClick(ui::btPrev);
    d.UpDownOczko.UserClick(ui::btPrev);
    r.oczko = d.EditOczko.Text();
    d.EditH.SetText("7,5 m");
    d.RadioButtonOsiad.SetChecked(true);
    r.h1 = d.EditH.Text();
    d.RadioButtonSigma.SetChecked(true);
    r.h2 = d.EditH.Text();
    d.UpDownH.UserClick(ui::btPrev);
    r.h3 = d.EditH.Text();
    d.EditOczko.SetText("0 m");
    d.ButtonOK.Click();
    r.otwarte = d.GetModalResult() == ui::mrNone;
    d.SpeedButtonAnuluj.Click();
  });
  okno->SpeedButtonGrunt.Click();
  EXPECT_EQ(r.x, "6 m");
  EXPECT_EQ(r.oczko, "0,1 m");
  EXPECT_EQ(r.h1, "0 m");
  EXPECT_EQ(r.h2, "1 m");
  EXPECT_EQ(r.h3, "1 m");
  EXPECT_TRUE(r.otwarte);
  ASSERT_EQ(komunikaty.size(), 1u);
}

// Stresses at 5 m on a grid of 100 m × 100 m in cells of 1 m: the cells'
// stresses times 1 m² sum to the plate's 360 kN within 0,5 %; the title
// names the additional stresses at 5 m; the half-space gets its .SGR of one
// 1,0 per grid node (101 × 101) without a word.
TEST_F(GruntWOknie, StressesAtDepthCarryTheWholeLoad) {
  ASSERT_NO_FATAL_FAILURE(PlytaNaPolprzestrzeni());
  Dane("100 m", "100 m", "1 m", "5 m");
  okno->SpeedButtonGrunt.Click();
  const wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.SiatkaGruntu);
  EXPECT_EQ(w.Grunt.Nx, 100);
  EXPECT_EQ(w.Grunt.Ny, 100);
  EXPECT_NEAR(SumaNaprezen(), kQ * kA * kA, 0.005 * kQ * kA * kA);
  EXPECT_TRUE(Napis("Naprężenia [kPa] (dodatkowe) w gruncie na głębokości: 5 m"));
  std::vector<wyniki::TGruntKomorki> sgr;
  ASSERT_EQ(w.Plik("SGR", sizeof(wyniki::TGruntKomorki)).CzytajWszystkie(sgr), StanPliku::Ok);
  ASSERT_EQ(sgr.size(), 101u * 101u);
  for (const auto& r : sgr) ASSERT_EQ(r.Numer, 1.0);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  // The soil data stay in the task record.
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(w.Plik("OGL", sizeof(TNaglowekZadania)), h), StanPliku::Ok);
  EXPECT_EQ(h.SzerokoscGruntu, 100.0f);
  EXPECT_EQ(h.OczkoGruntu, 1.0f);
  EXPECT_EQ(h.GlebokoscGruntu, 5.0f);

  // "+ pierwotne" adds γ z = 18·5 = 90 kPa to every cell: the sum grows by
  // 90 kPa × 10000 m².
  const double dodatkowe = SumaNaprezen();
  Pozycja("RazemGrunt").Click();
  EXPECT_NEAR(SumaNaprezen() - dodatkowe, 90.0 * 10000, 1e-3);
  EXPECT_TRUE(Napis("Naprężenia [kPa] (całkowite) w gruncie na głębokości: 5 m"));
}

// A depth of 0,5 m asked with stresses shown: "Przyjęto głębokość = 1 m"
// and the stresses at 1 m; the one-value dialog proposed the depth + 1 m.
TEST_F(GruntWOknie, ShallowDepthOfStressesBecomesOneMetre) {
  ASSERT_NO_FATAL_FAILURE(PlytaNaPolprzestrzeni());
  Dane("30 m", "30 m", "1 m", "5 m");
  okno->SpeedButtonGrunt.Click();
  std::string proponowana, naglowek;
  auto stary = ui::App().ModalHandler;
  ui::App().ModalHandler = [&, stary](ui::Form& f) {
    auto* d = dynamic_cast<wyniki::TFormOdchylka*>(&f);
    if (!d) return stary(f);
    naglowek = d->Caption();
    proponowana = d->EditOdchylka.Text();
    d->EditOdchylka.SetText("0,5 m");
    d->ButtonOK.Click();
  };
  Pozycja("GlebokoscGrunt").Click();
  EXPECT_EQ(naglowek, "Głębokość");
  EXPECT_EQ(proponowana, "6 m");
  ASSERT_EQ(komunikaty.size(), 1u);
  EXPECT_EQ(komunikaty[0].find("Przyjęto głębokość = 1 m") != std::string::npos, true) << komunikaty[0];
  EXPECT_EQ(wyniki::Stan().NaglowekZadania.GlebokoscGruntu, 1.0f);
  EXPECT_TRUE(Napis("Naprężenia [kPa] (dodatkowe) w gruncie na głębokości: 1 m"));
}

// "Osiadanie" shows the settlements at the surface, scaled so that their
// deepest node is the plate's largest settlement of the solution (1000 ×
// the least uz of .PRS, mm); "Głebokość.." is hidden meanwhile. The title's
// depth is the results' number format of a zero, "0,0".
TEST_F(GruntWOknie, SurfaceSettlementMatchesThePlatesDeepestSettlement) {
  ASSERT_NO_FATAL_FAILURE(PlytaNaPolprzestrzeni());
  Dane("30 m", "30 m", "1 m", "5 m");
  okno->SpeedButtonGrunt.Click();
  Pozycja("OsiadanieGrunt").Click();
  const wyniki::Wyniki& w = wyniki::Stan();
  EXPECT_EQ(w.NaglowekZadania.GlebokoscGruntu, 0.0f);
  EXPECT_FALSE(Pozycja("GlebokoscGrunt").Visible());
  std::vector<TWynikSchematu> prs;
  ASSERT_EQ(w.Plik("PRS", sizeof(TWynikSchematu)).CzytajWszystkie(prs), StanPliku::Ok);
  double uz = 0;
  for (const auto& r : prs) uz = std::min(uz, r.Przemieszczenia[2]);
  ASSERT_LT(uz, 0);
  double najnizej = 0;
  for (std::size_t n = 1; n < w.Plaskie.WartosciMapy.size(); ++n) najnizej = std::min(najnizej, w.Plaskie.WartosciMapy[n]);
  EXPECT_NEAR(najnizej, 1000 * uz, 1e-9 * std::fabs(uz) * 1000);
  EXPECT_EQ(w.Plaskie.JednostkaMapy, "mm");
  EXPECT_TRUE(Napis("Osiadania [mm] na głębokości: 0,0 m"));
}

// "Odczyt" at the grid node over the plate's centre (3 m, 3 m): the grid of
// 30 m from −12 m in cells of 1 m has it in column 16 and row 16, node
// 16 + 31·15 = 481. A window dragged about its screen point labels it with
// its stress followed directly by "kPa" (compression under the plate, above
// 0); "Zakończ" ends the pick and "Pokaż odczyty" then hides and shows the
// label.
TEST_F(GruntWOknie, ReadOutLabelsAPickedGridNode) {
  ASSERT_NO_FATAL_FAILURE(PlytaNaPolprzestrzeni());
  Dane("30 m", "30 m", "1 m", "2 m");
  okno->SpeedButtonGrunt.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_NEAR(w.WspolrzedneWezlow.at(480)[0], 3, 1e-9);
  ASSERT_NEAR(w.WspolrzedneWezlow.at(480)[1], 3, 1e-9);
  Pozycja("OdczytyGrunt").Click();
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Odczyt naprężeń - wybierz węzły");
  ASSERT_TRUE(okno->SpeedButtonZakoncz.Visible());
  const ui::TPoint p = w.Rysunek.PunktyEkranu.at(480);
  okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, p.X - 3, p.Y - 3);
  okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, p.X + 3, p.Y + 3);
  const double v = Wartosc("", "kPa");
  ASSERT_FALSE(std::isnan(v)) << Rysunek().Listing().substr(0, 2000);
  EXPECT_GT(v, 0);
  EXPECT_NEAR(v, w.Plaskie.WartosciMapy.at(481), 5e-4 * v);
  okno->SpeedButtonZakoncz.Click();
  EXPECT_FALSE(w.Rysunek.WyborWToku);
  EXPECT_TRUE(Pozycja("PokazOdczytyGrunt").Visible());
  // Each toggle paints the picture anew.
  Rysunek().Clear();
  Pozycja("PokazOdczytyGrunt").Click();
  EXPECT_TRUE(std::isnan(Wartosc("", "kPa")));
  Rysunek().Clear();
  Pozycja("PokazOdczytyGrunt").Click();
  EXPECT_NEAR(Wartosc("", "kPa"), v, 1e-9 * v);
}

// The presentations of the soil values at 2 m: "Izolinie" name the unit
// "kPa" of the stresses (and "mm" of the settlements) in the legend;
// "Liczby" write one number a grid node (31 × 31), framed by blanks and
// centred on the node, not on the cells: under (3 m, 3 m) and (6 m, 3 m)
// the point-load sums of the half-space, to the unit.
TEST_F(GruntWOknie, SoilValuesStandAtTheGridNodesAndIsolinesNameTheirUnit) {
  ASSERT_NO_FATAL_FAILURE(PlytaNaPolprzestrzeni());
  Dane("30 m", "30 m", "1 m", "2 m");
  okno->SpeedButtonGrunt.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.SiatkaGruntu);
  Pozycja("LinieGrunt").Click();
  EXPECT_EQ(P().LabelWjedn->Caption(), "kPa");
  Rysunek().Clear();
  Pozycja("LiczbyGrunt").Click();
  // The numbers: texts framed by blanks, each centred on a node (6 pixels
  // a character, 13 high on the recording canvas).
  std::map<std::pair<int, int>, std::string> liczby;
  for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::TextOut)) {
    const std::string& t = op->Text;
    if (t.size() < 3 || t.front() != ' ' || t.back() != ' ' ||
        t.find_first_not_of("-0123456789", 1) != t.size() - 1)
      continue;
    liczby[{op->Points[0].X + static_cast<int>(t.size()) * 3, op->Points[0].Y + 6}] = t;
  }
  // (The overall dimensions of the grid are framed so too, away from its
  // nodes.)
  int przyWezlach = 0;
  for (const ui::TPoint& n : w.Rysunek.PunktyEkranu)
    for (int dx = -1; dx <= 1; ++dx)
      for (int dy = -1; dy <= 1; ++dy) przyWezlach += static_cast<int>(liczby.count({n.X + dx, n.Y + dy}));
  EXPECT_EQ(przyWezlach, 31 * 31);
  for (std::int32_t n : {481, 484}) {
    const ui::TPoint p = Wezel(n);
    auto t = liczby.end();
    for (int dx = -1; dx <= 1 && t == liczby.end(); ++dx)
      for (int dy = -1; dy <= 1 && t == liczby.end(); ++dy) t = liczby.find({p.X + dx, p.Y + dy});
    ASSERT_NE(t, liczby.end()) << "no number at node " << n;
    const double s = Boussinesq(n, 2);
    EXPECT_NEAR(Liczba(t->second), s, 0.5 + 5e-4 * s) << t->second;
  }
  Pozycja("OsiadanieGrunt").Click();
  Pozycja("LinieGrunt").Click();
  EXPECT_EQ(P().LabelWjedn->Caption(), "mm");
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// Two load variants (the weight and half of it variable): "Obwiednia" is
// shown, the soil layer hides it, and "Odpory" entered after it has it back.
TEST_F(GruntWOknie, EnvelopeButtonComesBackOnLeavingTheSoil) {
  ASSERT_NO_FATAL_FAILURE(PlytaNaPolprzestrzeni(true));
  ASSERT_EQ(wyniki::Stan().LiczbaWariantow(), 2);
  EXPECT_TRUE(okno->SpeedButtonObwiednia.Visible());
  Dane("30 m", "30 m", "1 m", "2 m");
  okno->SpeedButtonGrunt.Click();
  EXPECT_FALSE(okno->SpeedButtonObwiednia.Visible());
  ASSERT_TRUE(okno->SpeedButtonOdpory.Visible());
  okno->SpeedButtonOdpory.Click();
  EXPECT_TRUE(okno->SpeedButtonObwiednia.Visible());
}

// "Lista" of the stresses at 2 m: the pick runs along a segment (the
// window tool offered beside it), every grid node's icon shown. Clicks on
// the grid nodes over (3 m, 3 m) and (6 m, 3 m) — nodes 481 and 484 of the
// 31 × 31 nodes from (−12 m, −12 m) — list the four nodes of that row in
// their order, numbered 1 to 4, each with its stress: the half-space's
// point-load sum over the plate's soil loads, meaned over the four cells
// about the node. The list is saved with "Zapisz" and read back; it has no
// "Numer" box. "OK" ends the list mode and empties the selection; the next
// "Grunt" offers "Stara lista", which with "Odległość" lists the same
// nodes again with their distances 0, 1, 2, 3 m.
TEST_F(GruntWOknie, StressListAlongAGridLineFollowsBoussinesq) {
  ASSERT_NO_FATAL_FAILURE(PlytaNaPolprzestrzeni());
  Dane("30 m", "30 m", "1 m", "2 m");
  okno->SpeedButtonGrunt.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.SiatkaGruntu);
  EXPECT_FALSE(Pozycja("StaraListaGrunt").Visible());
  ZapisujListy();
  Pozycja("ListaGrunt").Click();
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Lista naprężeń - wybierz węzły");
  EXPECT_TRUE(okno->OdcinekWybor.Visible() && okno->OdcinekWybor.Checked());
  EXPECT_TRUE(okno->OknoWybor.Visible() && !okno->OknoWybor.Checked());
  EXPECT_TRUE(okno->OdchylkaWybor.Visible());
  EXPECT_TRUE(okno->ZakonczWybor.Visible());
  EXPECT_FALSE(okno->LukWybor.Visible());
  EXPECT_TRUE(okno->SpeedButtonZakoncz.Visible());
  EXPECT_TRUE(okno->IkonyWezlow.Checked());
  for (std::int32_t n : {481, 484}) ASSERT_NEAR(w.WspolrzedneWezlow.at(static_cast<std::size_t>(n - 1))[1], 3, 1e-9);
  Klik(Wezel(481));
  EXPECT_EQ(listy, 0);
  Klik(Wezel(484));
  ASSERT_EQ(listy, 1);
  EXPECT_FALSE(numerWidoczny);
  EXPECT_EQ(Podpis().rfind("Lista naprężeń", 0), 0u) << Podpis();
  EXPECT_EQ(Naglowki(), (std::vector<std::string>{"Nr", "[kPa]"}));
  NaprezeniaWierszy(Wiersze(), 481, 4, 2);
  EXPECT_EQ(w.Listy.TrwaLista, wyniki::RodzajListy::Brak);
  EXPECT_TRUE(w.Rysunek.ZbiorWyboru.empty());

  okno->SpeedButtonZakoncz.Click();
  okno->SpeedButtonGrunt.Click();
  ASSERT_TRUE(Pozycja("StaraListaGrunt").Visible());
  // "Odległość" of the soil menu.
  w.Grunt.Odleglosc = true;
  Pozycja("StaraListaGrunt").Click();
  ASSERT_EQ(listy, 2);
  EXPECT_EQ(Naglowki(), (std::vector<std::string>{"Nr", "[m]", "[kPa]"}));
  const auto wiersze = Wiersze();
  NaprezeniaWierszy(wiersze, 481, 4, 3);
  for (std::size_t i = 0; i < wiersze.size(); ++i) EXPECT_NEAR(Liczba(wiersze[i].at(1)), static_cast<double>(i), 1e-9);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// A list closed by its close box leaves the soil list mode on: the picture
// marks the picked nodes 481 and 482, each by a blue filled square from
// (x − 1, y − 1) to (x + 2, y + 2) of its screen point and its number framed
// by blanks (" 481 ": 5 characters of 6 pixels, 13 high on the recording
// canvas) centred above it at (x − 15, y − 13 − 2). The next segment of the
// same pick lists its nodes, 483 and 484, in turn; once a list is closed
// with OK no mark is left.
TEST_F(GruntWOknie, ListClosedByItsCloseBoxListsTheNextSegmentToo) {
  ASSERT_NO_FATAL_FAILURE(PlytaNaPolprzestrzeni());
  Dane("30 m", "30 m", "1 m", "2 m");
  okno->SpeedButtonGrunt.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  ZapisujListy();
  zamknijOkno = true;
  Pozycja("ListaGrunt").Click();
  Klik(Wezel(481));
  Klik(Wezel(482));
  ASSERT_EQ(listy, 1);
  EXPECT_EQ(w.Listy.TrwaLista, wyniki::RodzajListy::Grunt);
  const auto znaki = [this] {
    std::vector<std::string> v;
    for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::Rectangle))
      if (op->Brush.Color == ui::clBlue && op->Brush.Style == ui::bsSolid)
        v.push_back(std::to_string(op->Rect.Left) + "," + std::to_string(op->Rect.Top) + "," +
                    std::to_string(op->Rect.Right) + "," + std::to_string(op->Rect.Bottom));
    return v;
  };
  std::vector<std::string> oczekiwane;
  for (std::int32_t n : {481, 482}) {
    const ui::TPoint p = Wezel(n);
    oczekiwane.push_back(std::to_string(p.X - 1) + "," + std::to_string(p.Y - 1) + "," + std::to_string(p.X + 2) +
                         "," + std::to_string(p.Y + 2));
    const ui::DrawOp* t = Rysunek().FindText(" " + std::to_string(n) + " ");
    ASSERT_NE(t, nullptr) << n;
    EXPECT_EQ(t->Points.at(0).X, p.X - 15);
    EXPECT_EQ(t->Points.at(0).Y, p.Y - 15);
  }
  EXPECT_EQ(znaki(), oczekiwane);
  Klik(Wezel(483));
  Klik(Wezel(484));
  ASSERT_EQ(listy, 2);
  NaprezeniaWierszy(Wiersze(), 483, 2, 2);
  zamknijOkno = false;
  Klik(Wezel(483));
  Klik(Wezel(484));
  ASSERT_EQ(listy, 3);
  EXPECT_EQ(w.Listy.TrwaLista, wyniki::RodzajListy::Brak);
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  EXPECT_TRUE(znaki().empty());
  EXPECT_EQ(Rysunek().FindText(" 483 "), nullptr);
}

// The settlements at the surface: "Lista osiadań - wybierz węzły"; the
// window tool chosen in the menu. A window over no node lists nothing and
// says nothing; the result buttons come back. A window dragged about the
// node over the plate's centre (node 481) in a new pick lists its
// settlement, the plate's largest of the solution, 1000 × the least uz of
// .PRS in mm.
TEST_F(GruntWOknie, SettlementListAtAPickedNode) {
  ASSERT_NO_FATAL_FAILURE(PlytaNaPolprzestrzeni());
  Dane("30 m", "30 m", "1 m", "2 m");
  okno->SpeedButtonGrunt.Click();
  Pozycja("OsiadanieGrunt").Click();
  wyniki::Wyniki& w = wyniki::Stan();
  std::vector<TWynikSchematu> prs;
  ASSERT_EQ(w.Plik("PRS", sizeof(TWynikSchematu)).CzytajWszystkie(prs), StanPliku::Ok);
  double uz = 0;
  for (const auto& r : prs) uz = std::min(uz, r.Przemieszczenia[2]);
  ASSERT_LT(uz, 0);
  ZapisujListy();
  Pozycja("ListaGrunt").Click();
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Lista osiadań - wybierz węzły");
  okno->OknoWybor.Click();
  // Halfway between two grid nodes' screen points: no node inside.
  const ui::TPoint a = Wezel(481), b = Wezel(482);
  const int mx = (a.X + b.X) / 2, my = (a.Y + b.Y) / 2;
  ASSERT_GT(std::abs(b.X - a.X) + std::abs(b.Y - a.Y), 12);
  okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, mx - 1, my - 1);
  okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, mx + 1, my + 1);
  EXPECT_EQ(listy, 0);
  EXPECT_TRUE(komunikaty.empty());
  EXPECT_TRUE(okno->SpeedButtonGrunt.Enabled());
  EXPECT_FALSE(okno->SpeedButtonZakoncz.Visible());
  Pozycja("ListaGrunt").Click();
  okno->OknoWybor.Click();
  okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, a.X - 3, a.Y - 3);
  okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, a.X + 3, a.Y + 3);
  ASSERT_EQ(listy, 1);
  EXPECT_EQ(Podpis().rfind("Lista osiadań", 0), 0u) << Podpis();
  EXPECT_EQ(Naglowki(), (std::vector<std::string>{"Nr", "[mm]"}));
  const auto wiersze = Wiersze();
  ASSERT_EQ(wiersze.size(), 1u);
  ASSERT_EQ(wiersze[0].size(), 2u);
  EXPECT_EQ(wiersze[0][0], "1");
  EXPECT_NEAR(Liczba(wiersze[0][1]), 1000 * uz, 5e-4 * std::fabs(1000 * uz) + 5e-4);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// The same plate on a layered subsoil: profile 1 (E = 20 MPa, ν = 0,3,
// γ = 18 kN/m³, down to 10 m) under every element, and a stiffer
// profile 2 (E = 40 MPa) that no element uses. The grid of 30 m × 30 m in
// cells of 1 m lies with its nodes on the plate's nodes 0 … 6 m, so the
// proposal gives soil 1 to every cell with a corner on the plate (bounds
// included): 8 × 8 = 64 cells, none to the other 836.
class GruntWarstwowy : public GruntWOknie {
 protected:
  int Ile(int grunt) { return static_cast<int>(std::count(wyniki::Stan().Grunt.Grunty.begin(), wyniki::Stan().Grunt.Grunty.end(), grunt)); }
};

// Entering the layer starts the assignment with the proposal; a click on
// the legend's second box makes soil 2 current, a window about the first
// cell's centre gives it soil 2; "Zakończ" gives the cells still without a
// soil the current number with the message, writes .SGR and shows the
// stresses, which carry the plate's 360 kN at 2 m within 1 % (the grid
// misses the tail beyond some 12 m, (2/12)³ ≈ 0,5 %).
TEST_F(GruntWarstwowy, SoilsAssignedToTheGridAroundThePlate) {
  ASSERT_NO_FATAL_FAILURE(PlytaNaWarstwach());
  Dane("30 m", "30 m", "1 m", "2 m");
  okno->SpeedButtonGrunt.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Grunt.Przypisywanie);
  EXPECT_TRUE(w.Warstwa.ZalozeniaGruntu);
  // The picture before the soil data had no values and no legend: the
  // status does not point to it, its boxes get no hints.
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Grunt nr 1 - wybierz miejsce");
  EXPECT_EQ(Ile(1), 64);
  EXPECT_EQ(Ile(0), 900 - 64);
  EXPECT_FALSE(w.Plik("SGR", sizeof(wyniki::TGruntKomorki)).Istnieje());

  // The map of the soils shows the legend; its second box makes soil 2
  // current.
  ui::Panel& pole2 = *okno->Powierzchnie->Pola.at(1);
  EXPECT_EQ(pole2.Hint(), "");
  pole2.Click();
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Grunt nr 2 - wybierz miejsca");
  Wybierz(1);
  EXPECT_EQ(w.Grunt.Grunty.at(0), 2);
  EXPECT_EQ(Ile(2), 1);

  okno->SpeedButtonZakoncz.Click();
  EXPECT_FALSE(w.Grunt.Przypisywanie);
  ASSERT_EQ(komunikaty.size(), 1u);
  EXPECT_EQ(komunikaty[0], "W pozostałych miejscach");
  std::vector<wyniki::TGruntKomorki> sgr;
  ASSERT_EQ(w.Plik("SGR", sizeof(wyniki::TGruntKomorki)).CzytajWszystkie(sgr), StanPliku::Ok);
  ASSERT_EQ(sgr.size(), 900u);
  int jedynki = 0, dwojki = 0;
  for (const auto& r : sgr) jedynki += r.Numer == 1.0, dwojki += r.Numer == 2.0;
  EXPECT_EQ(jedynki, 64);
  EXPECT_EQ(dwojki, 836);
  EXPECT_TRUE(w.Warstwa.NaprezeniaGruntu);
  EXPECT_NEAR(SumaNaprezen(), kQ * kA * kA, 0.01 * kQ * kA * kA);

  // "Założenia.." over the shown stresses, a finer mesh: a new grid and a
  // new assignment, the legend on the screen this time, so the status
  // points to it and its boxes carry the soil numbers.
  komunikaty.clear();
  Dane("30 m", "30 m", "0,5 m", "2 m");
  ASSERT_TRUE(okno->PanelLegenda.Visible());
  Pozycja("ZalozeniaGrunt").Click();
  ASSERT_TRUE(w.Grunt.Przypisywanie);
  EXPECT_EQ(w.Grunt.Nx, 60);
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Grunt nr 1 (zmiana po kliknięciu na legendę)");
  EXPECT_EQ(pole2.Hint(), "Grunt nr 2");
  EXPECT_EQ(okno->Powierzchnie->Pola.at(19)->Hint(), "Grunt nr 20");
  okno->SpeedButtonZakoncz.Click();
  EXPECT_EQ(pole2.Hint(), "");
}

// The list on the layered subsoil once its soils are given ("Zakończ"
// at once: every cell soil 1): the stresses at 2 m under the two grid
// nodes over (3 m, 3 m) and (4 m, 3 m), clicked as the segment's ends, are
// the point-load sums over the plate's soil loads (the layers change the
// settlement, not this stress).
TEST_F(GruntWarstwowy, StressListAfterTheSoilsAreGiven) {
  ASSERT_NO_FATAL_FAILURE(PlytaNaWarstwach());
  Dane("30 m", "30 m", "1 m", "2 m");
  okno->SpeedButtonGrunt.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Grunt.Przypisywanie);
  okno->SpeedButtonZakoncz.Click();
  ASSERT_TRUE(w.Warstwa.NaprezeniaGruntu);
  komunikaty.clear();
  ZapisujListy();
  Pozycja("ListaGrunt").Click();
  Klik(Wezel(481));
  Klik(Wezel(482));
  ASSERT_EQ(listy, 1);
  NaprezeniaWierszy(Wiersze(), 481, 2, 2);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// Soil numbers that do not fit the profiles (a 3 in .SGR, two profiles):
// "Zadaj na nowo grunt wokół płyty" and the soil data dialog again.
TEST_F(GruntWarstwowy, WrongSoilNumberAsksForTheAssumptions) {
  ASSERT_NO_FATAL_FAILURE(PlytaNaWarstwach());
  TNaglowekZadania h{};
  wyniki::Wyniki& w = wyniki::Stan();
  const PlikZadania ogl = w.Plik("OGL", sizeof(TNaglowekZadania));
  ASSERT_EQ(CzytajNaglowekZadania(ogl, h), StanPliku::Ok);
  h.SzerokoscGruntu = h.WysokoscGruntu = 30;
  h.OczkoGruntu = 1;
  h.GlebokoscGruntu = 2;
  ASSERT_EQ(ZapiszNaglowekZadania(ogl, h), StanPliku::Ok);
  w.NaglowekZadania.SzerokoscGruntu = w.NaglowekZadania.WysokoscGruntu = 30;
  w.NaglowekZadania.OczkoGruntu = 1;
  w.NaglowekZadania.GlebokoscGruntu = 2;
  std::vector<wyniki::TGruntKomorki> sgr(900, wyniki::TGruntKomorki{1.0});
  sgr[450].Numer = 3;
  ASSERT_EQ(w.Plik("SGR", sizeof(wyniki::TGruntKomorki)).ZapiszWszystkie(sgr), StanPliku::Ok);
  int dialogi = 0;
  OdpowiadajDanymGruntu([&](wyniki::TFormDaneGrunt& d) {
    ++dialogi;
    d.SpeedButtonAnuluj.Click();
  });
  okno->SpeedButtonGrunt.Click();
  ASSERT_FALSE(komunikaty.empty());
  EXPECT_EQ(komunikaty[0], "Zadaj na nowo grunt wokół płyty");
  EXPECT_EQ(dialogi, 1);
  // The damaged assignment stays for the user to mend.
  EXPECT_TRUE(w.Plik("SGR", sizeof(wyniki::TGruntKomorki)).Istnieje());
}

}  // namespace
}  // namespace qd6::droga
