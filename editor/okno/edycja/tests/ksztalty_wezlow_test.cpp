// Nodes moved onto an ellipse, a cylinder and a plane from the nodes menu
// of the headless main window, on small space frames seen from above; the
// node file read back after each command. Expected coordinates by hand.
#include <cmath>

#include "komunikaty/okno_wartosci.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/ksztalty_wezlow_okna.h"
#include "editor/okno/edycja/tests/okno_portalu.h"
#include "editor/okno/przekroje/tests/plyta_dwoch_grubosci.h"

namespace qd6::edytor::test {
namespace {

class KsztaltyWezlow : public OknoPortalu {
 public:
  std::string Folder() const { return folder_.string(); }
  std::unique_ptr<TFormDane> OtworzZadanie() { return Otworz(false); }
};

// Centre (0, 0), R = 1 onto A = 2, B = 1, then R = 1.005 onto a circle of
// 3: a node at 45° goes along its ray to x = y = 1/√(1/4 + 1); (0, 1) stays
// (the end of B); (−1, 0) goes to (−2, 0); (1, 0), on both circles within
// the tolerance 0.01, is taken by the first row only: (2, 0), not (3, 0);
// (3, 0) lies on neither. z is kept. Lists of different lengths leave "OK"
// off; a zero in list B is refused with the dialog kept open.
TEST_F(KsztaltyWezlow, CirclesBecomeEllipsesAlongTheRaysFromTheCentre) {
  const double s = std::sqrt(0.5);
  auto f = OtworzRameZGory({{s, s, 4}, {0, 1, 0}, {-1, 0, 0}, {1, 0, 0}, {3, 0, 0}});
  KsztaltyWezlowOkna& k = *f->EdycjaGeometrii->KsztaltyWezlow;
  f->EdycjaGeometrii->PopupMenuWezly.Popup(0, 0);
  EXPECT_TRUE(k.NaElipsie.Visible());
  int pokazy = 0;
  ui::App().ModalHandler = [&](ui::Form& okno) {
    auto* d = dynamic_cast<TFormElipsy*>(&okno);
    if (d == nullptr) return;
    ++pokazy;
    EXPECT_EQ(d->EditDok.Text(), "0,01 m");
    d->MemoR.SetText("1\r\n1,005");
    d->MemoA.SetText("2\r\n3");
    d->MemoB.SetText("1");
    EXPECT_FALSE(d->ButtonOK.Enabled());
    d->MemoB.SetText("1\r\n0");
    ASSERT_TRUE(d->ButtonOK.Enabled());
    d->ButtonOK.Click();
    EXPECT_EQ(IleKomunikatow("Promień nie może być zerem"), 1);
    EXPECT_EQ(d->GetModalResult(), 0);
    d->MemoB.SetText("1\r\n3");
    d->ButtonOK.Click();
  };
  k.NaElipsie.Click();
  EXPECT_EQ(pokazy, 1);
  const auto w = Wez();
  ASSERT_EQ(w.size(), 5u);
  const double l = 1 / std::sqrt(0.25 + 1);
  Punkt(w[0], l, l, 4);
  Punkt(w[1], 0, 1, 0);
  Punkt(w[2], -2, 0, 0);
  Punkt(w[3], 2, 0, 0);
  Punkt(w[4], 3, 0, 0);
  // Every moved node satisfies (x/2)² + y² = 1.
  EXPECT_NEAR(w[0].x * w[0].x / 4 + w[0].y * w[0].y, 1, 1e-12);
}

// The cylinder through nodes 1–3 (radius 2 about the Z axis, all at z = 0):
// node 4 at 2.53 mm off the surface at z = 3 goes radially onto it at its
// own height and is counted; node 5, 0.05 mm off (below a hundredth of the
// 10 mm tolerance), moves but is not counted; node 6, 0.5 m off, stays.
// Three nodes with no common coordinate first give the message and move
// nothing. "Cofnij o krok" gives the nodes back.
TEST_F(KsztaltyWezlow, NodesNearACylinderOfAGlobalAxisGoOntoIt) {
  const std::vector<TWezel> wezly = {{2, 0, 0}, {0, 2, 0}, {-2, 0, 0}, {1.416, 1.416, 3}, {2.00005, 0, 5}, {2.5, 0, 0}};
  auto f = OtworzRameZGory(wezly);
  KsztaltyWezlowOkna& k = *f->EdycjaGeometrii->KsztaltyWezlow;
  f->EdycjaGeometrii->PopupMenuWezly.Popup(0, 0);
  ASSERT_TRUE(k.WezlyNaWalcu.Visible());
  EXPECT_FALSE(k.ZmienPromien.Visible());

  k.WezlyNaWalcu.Click();
  EXPECT_EQ(f->TekstPolecenia, "Wybierz trzy węzły łuku");
  for (int n : {1, 4, 6}) KliknijWezel(*f, n);
  EXPECT_EQ(IleKomunikatow("Opcja działa tylko dla głównych osi"), 1);
  auto w = Wez();
  Punkt(w[3], 1.416, 1.416, 3);

  for (int n : {1, 2, 3}) KliknijWezel(*f, n);
  EXPECT_EQ(IleKomunikatow("Liczba zmienionych węzłów: 1"), 1);
  EXPECT_EQ(f->TekstPolecenia, "");
  w = Wez();
  const double r = std::sqrt(2.0);
  Punkt(w[3], r, r, 3);
  Punkt(w[4], 2, 0, 5);
  Punkt(w[5], 2.5, 0, 0);
  Punkt(w[1], 0, 2, 0);

  f->EdycjaGeometrii->PopupMenuWezly.Popup(0, 0);
  ASSERT_TRUE(f->EdycjaGeometrii->CofnijWezly.Visible());
  f->EdycjaGeometrii->CofnijWezly.Click();
  EXPECT_DOUBLE_EQ(E().WspolrzedneWezlow[3].x, 1.416);
  EXPECT_DOUBLE_EQ(E().WspolrzedneWezlow[4].x, 2.00005);
}

// The cylinder of radius 2 about the Z axis through nodes 1–3 with node 4
// 0.5 m off it: no node moves, so no undo step is stored, the model is not
// marked changed and no count is shown; the command still ends.
TEST_F(KsztaltyWezlow, ACylinderThatMovesNoNodeStoresNoUndoStep) {
  auto f = OtworzRameZGory({{2, 0, 0}, {0, 2, 0}, {-2, 0, 0}, {2.5, 0, 0}});
  KsztaltyWezlowOkna& k = *f->EdycjaGeometrii->KsztaltyWezlow;
  const auto krok = E().NumerKroku;
  const auto zmieniony = E().Naglowek().ModelZmieniony;
  f->EdycjaGeometrii->PopupMenuWezly.Popup(0, 0);
  k.WezlyNaWalcu.Click();
  for (int n : {1, 2, 3}) KliknijWezel(*f, n);
  EXPECT_EQ(f->TekstPolecenia, "");
  EXPECT_EQ(E().NumerKroku, krok);
  TNaglowekZadania h{};
  ASSERT_EQ(qd6::CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  EXPECT_EQ(h.ModelZmieniony, zmieniony);
  for (const auto& m : komunikaty_) EXPECT_EQ(m.Linia1.rfind("Liczba zmienionych", 0), std::string::npos);
  const auto w = Wez();
  Punkt(w[3], 2.5, 0, 0);
}

// The plane z = 0 of nodes 1–3 with the distance 0.5 m typed: node 4 at
// 0.2 m above goes to its foot (1, 1, 0); node 5 on the plane is neither
// moved nor counted; node 6 at 3 m stays. Three nodes on a line give the
// message and ask nothing.
TEST_F(KsztaltyWezlow, NodesNearAPlaneGoToTheirFootOnIt) {
  auto f = OtworzRameZGory({{0, 0, 0}, {4, 0, 0}, {0, 4, 0}, {1, 1, 0.2}, {2, 3, 0}, {3, 3, 3}, {2, 0, 0}});
  KsztaltyWezlowOkna& k = *f->EdycjaGeometrii->KsztaltyWezlow;
  int pytania = 0;
  ui::App().ModalHandler = [&](ui::Form& okno) {
    auto* d = dynamic_cast<TFormOdchylka*>(&okno);
    if (d == nullptr) return;
    ++pytania;
    EXPECT_EQ(d->Caption(), " Węzły na płasko");
    d->EditOdchylka.SetText("0,5");
    d->ButtonOK.Click();
  };
  k.WezlyNaPlasko.Click();
  EXPECT_EQ(f->TekstPolecenia, "Wybierz trzy punkty płaszczyzny");
  for (int n : {1, 7, 2}) KliknijWezel(*f, n);
  EXPECT_EQ(IleKomunikatow("Nie można wyznaczyć płaszczyzny"), 1);
  EXPECT_EQ(pytania, 0);
  for (int n : {1, 2, 3}) KliknijWezel(*f, n);
  EXPECT_EQ(pytania, 1);
  EXPECT_EQ(IleKomunikatow("Liczba przesuniętych węzłów: 1"), 1);
  const auto w = Wez();
  Punkt(w[3], 1, 1, 0);
  Punkt(w[4], 2, 3, 0);
  Punkt(w[5], 3, 3, 3);
}

// "Zmień promień" in a wall: the arc of radius 2 about the origin through
// nodes 1, 2 (45°) and 3 (90°). The dialog opens at "2 m"; 0.015 typed
// and a step down of "0,01 m" gives 0.01, not 0.005; 3 typed with Enter
// puts the three arc nodes at radius 3 along their rays; node 4 at 135°
// (beyond the arc) and node 5 stay. The pick goes on: the next arc's
// "Anuluj" puts its nodes back and ends the command.
TEST_F(KsztaltyWezlow, ArcNodesTakeTheNewRadiusAboutTheCentre) {
  const double s = std::sqrt(2.0);
  auto f = OtworzRameZGory({{2, 0, 0}, {s, s, 0}, {0, 2, 0}, {-s, s, 0}, {5, 5, 0}}, TypModeluZadania::Tarcza);
  KsztaltyWezlowOkna& k = *f->EdycjaGeometrii->KsztaltyWezlow;
  f->EdycjaGeometrii->PopupMenuWezly.Popup(0, 0);
  ASSERT_TRUE(k.ZmienPromien.Visible());
  EXPECT_FALSE(k.WezlyNaWalcu.Visible());
  bool anuluj = false;
  std::vector<double> promienie;
  ui::App().ModalHandler = [&](ui::Form& okno) {
    auto* d = dynamic_cast<TFormZmianaPr*>(&okno);
    if (d == nullptr) return;
    if (anuluj) {
      d->UpDownR.UserClick(ui::btNext);
      d->SpeedButtonAnuluj.Click();
      return;
    }
    EXPECT_EQ(d->EditR.Text(), "2 m");
    EXPECT_EQ(d->ComboBoxD.Text(), "0,01 m");
    d->EditR.SetText("0,015");
    d->PressKey(&d->EditR, 13, 0, '\r');
    d->UpDownR.UserClick(ui::btPrev);
    promienie.push_back(std::hypot(E().WspolrzedneWezlow[1].x, E().WspolrzedneWezlow[1].y));
    d->EditR.SetText("3");
    d->PressKey(&d->EditR, 13, 0, '\r');
    d->ButtonOK.Click();
  };
  k.ZmienPromien.Click();
  EXPECT_EQ(f->TekstPolecenia, "Wybierz trzy węzły na łuku");
  for (int n : {1, 2, 3}) KliknijWezel(*f, n);
  ASSERT_EQ(promienie.size(), 1u);
  EXPECT_NEAR(promienie[0], 0.01, 1e-12);
  auto w = Wez();
  Punkt(w[0], 3, 0, 0);
  Punkt(w[1], 3 / s, 3 / s, 0);
  Punkt(w[2], 0, 3, 0);
  Punkt(w[3], -s, s, 0);
  Punkt(w[4], 5, 5, 0);

  anuluj = true;
  EXPECT_EQ(f->TekstPolecenia, "Wybierz trzy węzły na łuku");
  for (int n : {1, 2, 3}) KliknijWezel(*f, n);
  EXPECT_NEAR(E().WspolrzedneWezlow[1].x, 3 / s, 1e-12);
  EXPECT_EQ(E().Edycja.Polecenie, PolecenieEdycji::Brak);
  w = Wez();
  Punkt(w[0], 3, 0, 0);
}

// A model of plane elements seen from above: the nodes and the corners of
// each element (node 4 = 0 for a triangle) written, the window opened.
std::unique_ptr<TFormDane> OtworzPlaskie(KsztaltyWezlow& t, TypModeluZadania typ, const std::vector<TWezel>& w,
                                         const std::vector<std::array<std::int32_t, 4>>& rogi) {
  Zadanie z;
  PrzypiszPlikiZadania(z, t.Folder(), "Test");
  std::vector<TElementPlaski> el(rogi.size());
  for (std::size_t i = 0; i < rogi.size(); ++i)
    for (int k = 0; k < 4; ++k) el[i].Wezly[k] = rogi[i][k];
  TNaglowekZadania h{};
  h.TypModelu = typ;
  h.LiczbaWezlow = static_cast<std::int32_t>(w.size());
  h.LiczbaPlaskich = static_cast<std::int32_t>(el.size());
  NaglowekWidokuZGory(h);
  EXPECT_EQ(z.Pliki.WEZ.ZapiszWszystkie(w), StanPliku::Ok);
  EXPECT_EQ(z.Pliki.PLY.ZapiszWszystkie(el), StanPliku::Ok);
  EXPECT_EQ(qd6::ZapiszNaglowekZadania(z.Pliki.OGL, h), StanPliku::Ok);
  return t.OtworzZadanie();
}

// A band of four quadrilaterals of a wall along the axis y = 0 of nodes
// 1, 2, 3 (x = 0, 1, 2): upper corners 4–6 at y = 0,5; 0,7; 0,4 and lower
// corners 7–9 at y = −0,2; −0,5; −0,3. Width 0,3 m typed: the upper
// corners go to y = 0,15 and the lower to y = −0,15, each at its own x;
// the axis nodes stay, and so do the corners 11, 12 of the triangle
// (3, 10, 11), which has only node 3 on the axis. The command stays on:
// a second axis along x = 0 from node 7 to node 4 (through node 1) moves
// the corners 2 and 5 of the quadrilateral (1, 2, 5, 4) and 8 of (7, 8,
// 2, 1) to x = ±0,15. The width is offered again by the next command.
TEST_F(KsztaltyWezlow, CornersAlongABandAxisGoToHalfTheWidthOnTheirSide) {
  const std::vector<TWezel> w = {{0, 0, 0},  {1, 0, 0},    {2, 0, 0},    {0, 0.5, 0},  {1, 0.7, 0}, {2, 0.4, 0},
                                 {0, -0.2, 0}, {1, -0.5, 0}, {2, -0.3, 0}, {3, 1, 0},    {3, -1, 0}};
  auto f = OtworzPlaskie(*this, TypModeluZadania::Tarcza, w,
                         {{1, 2, 5, 4}, {2, 3, 6, 5}, {7, 8, 2, 1}, {8, 9, 3, 2}, {3, 10, 11, 0}});
  KsztaltyWezlowOkna& k = *f->EdycjaGeometrii->KsztaltyWezlow;
  f->EdycjaGeometrii->PopupMenuWezly.Popup(0, 0);
  ASSERT_TRUE(k.UstawSzerokosc.Visible());
  EXPECT_FALSE(k.PromienMin.Visible());
  std::vector<std::string> oferty;
  ui::App().ModalHandler = [&](ui::Form& okno) {
    auto* d = dynamic_cast<TFormOdchylka*>(&okno);
    if (d == nullptr) return;
    EXPECT_EQ(d->Caption(), "Pasmo");
    EXPECT_EQ(d->Label1.Caption(), "Szerokość");
    oferty.push_back(d->EditOdchylka.Text());
    d->EditOdchylka.SetText(oferty.size() == 1 ? "0,3" : "0");
    d->ButtonOK.Click();
  };
  k.UstawSzerokosc.Click();
  ASSERT_EQ(oferty.size(), 1u);
  EXPECT_EQ(oferty[0], "0,3 m");
  EXPECT_EQ(f->TekstPolecenia, "Wybierz oś pasma");
  KliknijWezel(*f, 1);
  KliknijWezel(*f, 3);
  auto p = Wez();
  ASSERT_EQ(p.size(), 11u);
  for (int i : {0, 1, 2}) Punkt(p[i], i, 0, 0);
  for (int i : {3, 4, 5}) Punkt(p[i], i - 3, 0.15, 0);
  for (int i : {6, 7, 8}) Punkt(p[i], i - 6, -0.15, 0);
  Punkt(p[9], 3, 1, 0);
  Punkt(p[10], 3, -1, 0);

  EXPECT_EQ(f->TekstPolecenia, "Wybierz oś pasma");
  KliknijWezel(*f, 7);
  KliknijWezel(*f, 4);
  p = Wez();
  Punkt(p[1], 0.15, 0, 0);
  Punkt(p[4], 0.15, 0.15, 0);
  Punkt(p[7], 0.15, -0.15, 0);
  Punkt(p[2], 2, 0, 0);
  f->SpeedButtonZakoncz.Click();

  // Typed 0: the command ends before any pick.
  k.UstawSzerokosc.Click();
  ASSERT_EQ(oferty.size(), 2u);
  EXPECT_EQ(oferty[1], "0,3 m");
  EXPECT_EQ(E().Edycja.Polecenie, PolecenieEdycji::Brak);
}

// "Minimalny promień" of an axisymmetric model whose nodes lie at radii
// 0,5 to 1,5: the dialog offers 0,5 m; 0,2 typed moves every node by
// −0,3 along x and leaves y; typed again as the least radius it moves
// nothing and stores no undo step.
TEST_F(KsztaltyWezlow, TheLeastRadiusShiftsTheWholeModelAlongTheRadius) {
  auto f = OtworzPlaskie(*this, TypModeluZadania::OsiowaSymetria, {{0.5, 0, 0}, {1.5, 0, 0}, {1.5, 2, 0}, {0.5, 2, 0}},
                         {{1, 2, 3, 4}});
  KsztaltyWezlowOkna& k = *f->EdycjaGeometrii->KsztaltyWezlow;
  f->EdycjaGeometrii->PopupMenuWezly.Popup(0, 0);
  ASSERT_TRUE(k.PromienMin.Visible());
  ASSERT_TRUE(k.UstawSzerokosc.Visible());
  std::vector<std::string> oferty;
  std::string wpis = "0,2";
  ui::App().ModalHandler = [&](ui::Form& okno) {
    auto* d = dynamic_cast<TFormOdchylka*>(&okno);
    if (d == nullptr) return;
    EXPECT_EQ(d->Caption(), "Minimalny promień");
    oferty.push_back(d->EditOdchylka.Text());
    d->EditOdchylka.SetText(wpis);
    d->ButtonOK.Click();
  };
  k.PromienMin.Click();
  ASSERT_EQ(oferty.size(), 1u);
  EXPECT_EQ(oferty[0], "0,5 m");
  auto p = Wez();
  ASSERT_EQ(p.size(), 4u);
  Punkt(p[0], 0.2, 0, 0);
  Punkt(p[1], 1.2, 0, 0);
  Punkt(p[2], 1.2, 2, 0);
  Punkt(p[3], 0.2, 2, 0);
  const auto krok = E().NumerKroku;
  k.PromienMin.Click();
  ASSERT_EQ(oferty.size(), 2u);
  EXPECT_EQ(oferty[1], "0,2 m");
  EXPECT_EQ(E().NumerKroku, krok);
  Punkt(Wez()[1], 1.2, 0, 0);
}

}  // namespace
}  // namespace qd6::edytor::test
