// The steel design layer as a user sees it: the task solved by the real
// Kalder6, the results window opened, "Wymiar" clicked, the layer's items
// chosen in the steel menu and the read-outs picked by clicks on the
// picture; the colours, labels and values read from the drawn picture.
// Expected utilisations are hand calculations with published section
// values.
#include <algorithm>
#include <memory>
#include <sstream>

#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "platform/kodowanie.h"
#include "results/design/stal/stal_forma_male.h"
#include "results/design/stal/stal_forma_odczyt_nosnosci.h"
#include "results/listy/okno_listy.h"
#include "results/okno/tests/porady_listy.h"
#include "results/okno/dialogi_widoku.h"
#include "results/okno/wymiarowanie/legendy_projektu_okna.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/design/stal/tests/stal_zadanie.h"
#include "results/okno/tests/wymiarowanie_testowe.h"
#include "results/rysunki/rysunek.h"
#include "results/okno/prety/prety_okna.h"

namespace qd6::wyniki::testy {
namespace {

class WarstwaStali : public DrogaStali {
 protected:
  // The steel assumptions confirmed with the multiplier 1.0.
  std::unique_ptr<TFormWyniki> Otworz() {
    Akcja<TFormStaleSt>("TFormStaleSt", [](TFormStaleSt& d) {
      Wpisz(d.EditMn, "1\r");
      d.ButtonOK.Click();
    });
    auto f = OtworzOkno(folder_);
    f->SpeedButtonWymiar.Click();
    EXPECT_TRUE(Stan().Stal.TrybStali) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
    return f;
  }
  // An HEB 200 column of two bars, 2 m and 4 m, held at both ends, 300 kN
  // down at the joint: bar 1 compressed, bar 2 tensioned; solved. Bar 2
  // is a double bar of the same steel and section with `podwojny`.
  void Slup(bool podwojny = false) {
    Stal({HEB200()});
    TPret drugi = Pret(2, 3);
    if (podwojny) drugi.Material2 = 1, drugi.Przekroj2 = 1;
    Zapisz(4, {{0, 0, 0}, {0, 0, 2}, {0, 0, 6}}, {Pret(1, 2), drugi}, {},
           {Podpora(1, 1, {0, 2}), Podpora(3, 1, {0, 2})});
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    Schematy({s});
    ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {0, 0, -300})}), StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Licz());
  }
  // The thick lines of the colour map (the map's default width 5).
  static std::vector<const ui::DrawOp*> LinieMapy(TFormWyniki& f) {
    std::vector<const ui::DrawOp*> v;
    for (const ui::DrawOp* op : Rysunek(f).OfKind(ui::DrawKind::LineTo))
      if (op->Pen.Width == 5) v.push_back(op);
    return v;
  }
  // A colour of the window's colour table as the scale holds it (palette
  // relative).
  static ui::Color KolorTablicy(int r, int g, int b) {
    return static_cast<ui::Color>(0x02000000u | static_cast<std::uint32_t>(ui::RGB(r, g, b)));
  }
  static ui::TPoint Wezel(std::int32_t n) { return Stan().Rysunek.PunktyEkranu[static_cast<std::size_t>(n - 1)]; }
  static bool Dotyka(const ui::DrawOp* op, ui::TPoint p) {
    return std::any_of(op->Points.begin(), op->Points.end(), [p](ui::TPoint q) { return q.X == p.X && q.Y == p.Y; });
  }
  // The capacity diagrams of the steel layer, the list profile confirmed
  // with the distances shown, the capacity list's lines kept in `linie`.
  void PrzygotujListeNosnosci(TFormWyniki& f, std::vector<std::string>& linie) {
    f.SpeedButtonMenu.Click();
    f.MenuWym.NosnosciSt.Click();
    Akcja<TFormProfil>("TFormProfil", [](TFormProfil& d) {
      d.CheckBoxOdc.SetChecked(true);
      d.ButtonOK.Click();
    });
    Akcja<TFormListy>("TFormListy", [&linie](TFormListy& l) {
      linie = l.Lista.Max;
      l.ButtonOK.Click();
    });
  }
  // A click at point p of the picture.
  static void Klik(TFormWyniki& f, ui::TPoint p) {
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, p.X, p.Y);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, p.X, p.Y);
  }
  // A left click at the fraction t of bar n on the picture.
  static void Kliknij(TFormWyniki& f, std::int32_t n, double t) {
    const TPret& p = Stan().ElementyPretowe[static_cast<std::size_t>(n - 1)];
    const ui::TPoint a = Wezel(p.Wezel1), b = Wezel(p.Wezel2);
    const int x = a.X + static_cast<int>(t * (b.X - a.X)), y = a.Y + static_cast<int>(t * (b.Y - a.Y));
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, x, y);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, x, y);
  }
};

// A simply supported IPE 300 of 6 m (six bars of 1 m) under 20 kN/m:
//   M(x) = 10·x·(6 − x) kNm; the plastic resistance of the class 1 section
//   by PN-EN 1993-1-1, Mc,Rd = Wpl fy/γM0 = 628.4 cm³ · 23.5 kN/cm²
//   = 147.67 kNm.
//   Mid-span (node 4): 90/147.67 = 0.609 → "0,61", the largest value, in
//   the top class of the map; at x = 1.5 m (the middle of bar 2) 67.5/147.67
//   = 0.457 → "0,46"; at the supports M = 0 and only the shear counts,
//   the smallest value, in the lowest class.
TEST_F(WarstwaStali, MapaNosnosciIOdczytyBelki) {
  ASSERT_NO_FATAL_FAILURE(BelkaIPE300());
  auto f = Otworz();
  ASSERT_TRUE(Stan().Stal.TrybStali);
  // The full menu offers the presentation and the read-out of capacities.
  f->SpeedButtonMenu.Click();
  ASSERT_TRUE(f->SpeedButtonMenu.Down());
  Rysunek(*f).Clear();
  f->MenuWym.NosnosciSt.Click();
  EXPECT_TRUE(f->MenuWym.PrzedzialySt.Visible());
  EXPECT_TRUE(f->MenuWym.OdczytSt.Visible());
  // One section, no axial force: only "Wszystkie pręty" is offered.
  EXPECT_TRUE(f->MenuWym.AllPretySt.Visible());
  EXPECT_FALSE(f->MenuWym.TylkoScisSt.Visible());
  EXPECT_FALSE(f->MenuWym.TylkoRozSt.Visible());

  const auto linie = LinieMapy(*f);
  ASSERT_FALSE(linie.empty());
  EXPECT_TRUE(Narysowano(*f, "0,61"));
  // The capacity classes of 0.2: the stretches meeting at mid-span (0.609)
  // lie in the class from 0.6 to 0.8, whose legend box is entry 13 of the
  // window's colour table (0, 59, 255); those at the supports (shear only)
  // in the lowest class, entry 19 (150, 255, 255).
  int srodek = 0, podpory = 0;
  for (const ui::DrawOp* op : linie) {
    if (Dotyka(op, Wezel(4))) {
      EXPECT_EQ(op->Pen.Color, KolorTablicy(0, 59, 255));
      ++srodek;
    }
    if (Dotyka(op, Wezel(1)) || Dotyka(op, Wezel(7))) {
      EXPECT_EQ(op->Pen.Color, KolorTablicy(150, 255, 255));
      ++podpory;
    }
  }
  EXPECT_GE(srodek, 2);
  EXPECT_GE(podpory, 2);

  // "Odczyt nośności" at the click: the middle of bar 2.
  Akcja<TFormOdczytNo>("TFormOdczytNo", [](TFormOdczytNo& d) {
    EXPECT_TRUE(d.RadioButtonKlik.Checked());
    EXPECT_FALSE(d.SpeedButtonUsun.Visible());
    d.ButtonOK.Click();
  });
  f->MenuWym.OdczytSt.Click();
  ASSERT_EQ(Stan().Listy.TrwaOdczyt, RodzajOdczytuWezlow::Nosnosci);
  // The click marks the place and ends the pick.
  Rysunek(*f).Clear();
  Kliknij(*f, 2, 0.5);
  EXPECT_TRUE(Narysowano(*f, "0,46"));
  EXPECT_FALSE(Stan().Rysunek.WyborWToku);

  // At a distance of 0 from the node nearer to the click: the value at the
  // end of bar 3 (mid-span), a place on the bar (no bar number, which
  // places at nodes carry).
  Akcja<TFormOdczytNo>("TFormOdczytNo", [](TFormOdczytNo& d) {
    EXPECT_TRUE(d.SpeedButtonUsun.Visible());
    d.RadioButtonOdl.Click();
    Wpisz(d.EditOdl, "0\r");
    d.ButtonOK.Click();
  });
  f->MenuWym.OdczytSt.Click();
  Rysunek(*f).Clear();
  Kliknij(*f, 3, 0.8);
  EXPECT_FALSE(Narysowano(*f, "ne=3"));
  EXPECT_TRUE(Narysowano(*f, "0,46"));
  const auto teksty = Rysunek(*f).Texts();
  EXPECT_GE(std::count(teksty.begin(), teksty.end(), "0,61"), 2);  // the extreme and the read-out

  // "Pokaż odczyt" takes the read-outs off; "Wykresy rzędnych" replaces the
  // map by diagrams.
  Rysunek(*f).Clear();
  f->MenuWym.PokazOdczytSt.Click();
  EXPECT_FALSE(Narysowano(*f, "0,46"));
  Rysunek(*f).Clear();
  f->MenuWym.WykresySt.Click();
  EXPECT_TRUE(LinieMapy(*f).empty());
  EXPECT_TRUE(Narysowano(*f, "0,61"));
}

// "Plastyczność" (offered when the bars' plastic reserve differs) puts the
// capacities back on the colour map, draws the places of allowed
// yielding and leaves "[M] Miejsca max." as it was, ticked or not.
TEST_F(WarstwaStali, PlasticityTicksTheMapAndLeavesTheMaximaMark) {
  ASSERT_NO_FATAL_FAILURE(BelkaIPE300(20, {IPE300()}, "PN-90/B-03200"));
  auto f = Otworz();
  // The assumptions dialog gives every bar the reserve ticked; bars of
  // another reserve come from a fragment's assumptions, stood in for here.
  Stan().Stal.Menu.PlastycznoscWidoczna = true;
  f->SpeedButtonMenu.Click();
  f->MenuWym.NosnosciSt.Click();
  ASSERT_TRUE(f->MenuWym.Plastycznosc.Visible());
  for (bool maksima : {true, false}) {
    SCOPED_TRACE(maksima);
    if (f->MiejscaMaxPok.Checked() != maksima) f->MiejscaMaxPok.Click();
    if (f->MenuWym.Plastycznosc.Checked()) f->MenuWym.Plastycznosc.Click();
    f->MenuWym.WykresySt.Click();
    ASSERT_TRUE(f->MenuWym.WykresySt.Checked());
    Rysunek(*f).Clear();
    f->MenuWym.Plastycznosc.Click();
    EXPECT_TRUE(f->MenuWym.PrzedzialySt.Checked());
    EXPECT_FALSE(f->MenuWym.WykresySt.Checked());
    EXPECT_TRUE(f->MenuWym.Plastycznosc.Checked());
    EXPECT_TRUE(Narysowano(*f, "Miejsca dopuszczalnego uplastycznienia"));
    EXPECT_FALSE(f->PanelKlasy.Visible());
    EXPECT_EQ(f->MiejscaMaxPok.Checked(), maksima);
  }
  // With the prompter on, "Plastyczność" shows its entry.
  std::vector<std::string> porady;
  akcje["TFormHelp"] = [&](ui::Form& o) {
    porady.push_back(o.Caption());
    static_cast<TFormHelp&>(o).ButtonOk.Click();
  };
  Stan().Sufler.FolderProgramu = folder_.string();
  std::ofstream(folder_ / Stan().Sufler.NazwaPliku, std::ios::binary)
      << platform::Utf8NaCp1250("#Stal/Klasy przekroju\r\nKlasy\r\n#Koniec");
  WypelnijFlagiPorad(Stan().Sufler, true);
  Stan().Sufler.PokazSuflera = true;
  f->MenuWym.Plastycznosc.Click();
  Stan().Sufler.PokazSuflera = false;
  EXPECT_EQ(porady, (std::vector<std::string>{"Sufler: Stal/Klasy przekroju"}));
}

// "Odczyt nośności" offers every pick tool with the window ticked. On the
// IPE 300 beam a window around node 3 (x = 2 m) picks the node and reads
// both bars meeting there at that end: M = 10·2·4 = 80 kNm, 80/147.67 =
// 0.542 → "0,54" under "ne=2" and under "ne=3"; the distance of the dialog
// applies to a clicked bar only.
TEST_F(WarstwaStali, CapacityReadOutWindowReadsEachBarAtThePickedNode) {
  ASSERT_NO_FATAL_FAILURE(BelkaIPE300());
  auto f = Otworz();
  f->SpeedButtonMenu.Click();
  f->MenuWym.NosnosciSt.Click();
  Akcja<TFormOdczytNo>("TFormOdczytNo", [](TFormOdczytNo& d) {
    d.RadioButtonOdl.Click();
    Wpisz(d.EditOdl, "0,5\r");
    d.ButtonOK.Click();
  });
  f->MenuWym.OdczytSt.Click();
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Odczyt nośności - wybierz miejsca");
  for (ui::MenuItem* m : {&f->OknoWybor, &f->OdcinekWybor, &f->LamanaWybor, &f->LukWybor, &f->OdchylkaWybor,
                          &f->ZakonczWybor})
    EXPECT_TRUE(m->Visible()) << m->Caption();
  EXPECT_TRUE(f->OknoWybor.Checked());
  EXPECT_FALSE(f->OdcinekWybor.Checked());
  const ui::TPoint w3 = Wezel(3);
  Rysunek(*f).Clear();
  f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, w3.X - 6, w3.Y - 6);
  f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, w3.X + 6, w3.Y + 6);
  EXPECT_FALSE(Stan().Rysunek.WyborWToku);
  EXPECT_TRUE(Narysowano(*f, "ne=2"));
  EXPECT_TRUE(Narysowano(*f, "ne=3"));
  EXPECT_FALSE(f->OknoWybor.Visible());
  // The labels survive a repaint: one for each bar.
  Rysunek(*f).Clear();
  f->PaintBoxSzkicPaint();
  EXPECT_TRUE(Narysowano(*f, "ne=2"));
  EXPECT_TRUE(Narysowano(*f, "ne=3"));
  EXPECT_FALSE(Narysowano(*f, "ne=1"));
  EXPECT_FALSE(Narysowano(*f, "ne=4"));
  const auto teksty = Rysunek(*f).Texts();
  EXPECT_EQ(std::count(teksty.begin(), teksty.end(), "0,54"), 2);

  // A window over no node leaves the pick on; a click then reads the bar
  // 0.5 m from its nearer node: bar 5 (4 to 5 m) clicked near node 6 reads
  // x = 4.5 m: 10·4.5·1.5 = 67.5 kNm → "0,46".
  f->MenuWym.OdczytSt.Click();
  const ui::TPoint w5 = Wezel(5), w6 = Wezel(6);
  const int xp = (w5.X + w6.X) / 2, yp = (w5.Y + w6.Y) / 2 - 40;
  f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, xp - 5, yp - 5);
  f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, xp + 5, yp + 5);
  EXPECT_TRUE(Stan().Rysunek.WyborWToku);
  Rysunek(*f).Clear();
  Kliknij(*f, 5, 0.9);
  EXPECT_FALSE(Stan().Rysunek.WyborWToku);
  EXPECT_TRUE(Narysowano(*f, "0,46"));
}

// A plane truss of two HEB 200 ties in one line, 4 m each, pulled at the
// far end by 300 kN: the steel capacity read-out marks the three nodes
// with their icons while it picks, and no bar middle.
TEST_F(WarstwaStali, TrussCapacityReadOutMarksTheNodes) {
  Stal({HEB200()});
  Zapisz(1, {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}}, {Pret(1, 2), Pret(2, 3)}, {},
         {Podpora(1, 1, {0, 2}), Podpora(2, 1, {2}), Podpora(3, 1, {2})});
  TSchematObciazen s = Schemat();
  s.SilySkupione = 1;
  Schematy({s});
  ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(3, {300, 0, 0})}), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Licz());
  auto f = Otworz();
  f->SpeedButtonMenu.Click();
  f->MenuWym.NosnosciSt.Click();
  ASSERT_TRUE(f->MenuWym.OdczytSt.Visible());
  Rysunek(*f).Clear();
  f->MenuWym.OdczytSt.Click();
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Odczyt nośności - wybierz miejsca");
  EXPECT_TRUE(f->OknoWybor.Checked());
  Rysunek(*f).Clear();
  f->PaintBoxSzkicPaint();
  auto srodkiem = [&](ui::TPoint p) {
    int n = 0;
    for (const ui::DrawOp* op : Rysunek(*f).OfKind(ui::DrawKind::Rectangle))
      if ((op->Rect.Left + op->Rect.Right) / 2 == p.X && (op->Rect.Top + op->Rect.Bottom) / 2 == p.Y) ++n;
    return n;
  };
  for (std::int32_t k = 1; k <= 3; ++k) EXPECT_GE(srodkiem(Wezel(k)), 1) << "node " << k;
  for (std::int32_t k = 1; k <= 2; ++k) {
    const ui::TPoint a = Wezel(k), b = Wezel(k + 1);
    EXPECT_EQ(srodkiem({(a.X + b.X) / 2, (a.Y + b.Y) / 2}), 0) << "bar " << k;
  }
  f->SpeedButtonZakoncz.Click();
}

// The same beam under 40 kN/m: M(x) = 20·x·(6 − x) kNm reaches MR =
// 147.67 kNm at x = 3 ∓ √(9 − 147.67/20) = 1.729 and 4.271 m, and 180 kNm
// at mid-span: 180/147.67 = 1.219 → "1,22". The overloaded middle of the
// beam is drawn in the class above 1.0 (the capacity legend's last box,
// entry 5 of the colour table, 255, 60, 0), the rest of the beam below it.
TEST_F(WarstwaStali, PrzeciazonaBelkaWKlasiePonadJeden) {
  ASSERT_NO_FATAL_FAILURE(BelkaIPE300(40));
  auto f = Otworz();
  ASSERT_TRUE(Stan().Stal.TrybStali);
  f->SpeedButtonMenu.Click();
  Rysunek(*f).Clear();
  f->MenuWym.NosnosciSt.Click();
  const ui::Color ponad = KolorTablicy(255, 60, 0);
  int srodek = 0, podpory = 0;
  for (const ui::DrawOp* op : LinieMapy(*f)) {
    if (Dotyka(op, Wezel(4))) {
      EXPECT_EQ(op->Pen.Color, ponad);
      ++srodek;
    }
    if (Dotyka(op, Wezel(1)) || Dotyka(op, Wezel(7))) {
      EXPECT_NE(op->Pen.Color, ponad);
      ++podpory;
    }
  }
  EXPECT_GE(srodek, 2);
  EXPECT_GE(podpory, 2);
  EXPECT_TRUE(Narysowano(*f, "1,22"));
  // Bar 2 (1 to 2 m) has its places at 1, 1.5 and 2 m, where it uses
  // 100, 135 and 160 kNm of 147.67; the map interpolates between places, so
  // the overload class starts at 1.5 + 0.5 · (1 − 0.91418)/(1.08347 −
  // 0.91418) = 1.753 m, 75.3 % along the bar.
  const ui::TPoint a = Wezel(2), b = Wezel(3);
  bool poczatek = false;
  for (const ui::DrawOp* op : LinieMapy(*f)) {
    if (op->Pen.Color != ponad || op->Points.size() != 2) continue;
    for (const ui::TPoint& p : op->Points)
      if (p.Y == a.Y && std::abs(p.X - (a.X + 0.753 * (b.X - a.X))) <= 1) poczatek = true;
  }
  EXPECT_TRUE(poczatek);
}

// A vertical HEB 200 of one section fixed against vertical movement at
// both ends, 300 kN down at 2 m above the base: the lower 2 m and the upper
// 4 m share the load by their axial stiffnesses EA/2 and EA/4, so the lower
// bar carries 200 kN in compression and the upper 100 kN in tension.
// NR = 78.08 cm² · 23.5 kN/cm² = 1834.9 kN: 200/1834.9 = 0.109 → "0,11",
// 100/1834.9 = 0.0545 → "0,05". "Tylko ściskane" draws the lower bar alone,
// "Tylko rozciągane" the upper, each named at the top of the picture.
TEST_F(WarstwaStali, FiltryZnakuSilyOsiowej) {
  ASSERT_NO_FATAL_FAILURE(Slup());
  auto f = Otworz();
  ASSERT_TRUE(Stan().Stal.TrybStali);
  EXPECT_TRUE(f->MenuWym.TylkoScisSt.Visible());
  EXPECT_TRUE(f->MenuWym.TylkoRozSt.Visible());
  EXPECT_TRUE(f->MenuWym.AllPretySt.Checked());
  f->MenuWym.NosnosciSt.Click();

  // Which bar a map line lies on: by its screen height between the nodes.
  auto naPrecie = [](const ui::DrawOp* op, std::int32_t pret) {
    const int a = Wezel(pret).Y, b = Wezel(pret + 1).Y;
    return std::all_of(op->Points.begin(), op->Points.end(),
                       [&](ui::TPoint p) { return p.Y >= std::min(a, b) && p.Y <= std::max(a, b); });
  };
  auto policz = [&](std::int32_t pret) {
    const auto l = LinieMapy(*f);
    return std::count_if(l.begin(), l.end(), [&](const ui::DrawOp* op) { return naPrecie(op, pret); });
  };
  Rysunek(*f).Clear();
  f->MenuWym.AllPretySt.Click();
  EXPECT_GT(policz(1), 0);
  EXPECT_GT(policz(2), 0);
  EXPECT_TRUE(Narysowano(*f, "0,11"));
  EXPECT_TRUE(Narysowano(*f, "0,05"));

  EXPECT_FALSE(Narysowano(*f, "Pręty ściskane"));
  EXPECT_FALSE(Narysowano(*f, "Pręty rozciągane"));

  Rysunek(*f).Clear();
  f->MenuWym.TylkoScisSt.Click();
  EXPECT_GT(policz(1), 0);
  EXPECT_EQ(policz(2), 0);
  EXPECT_TRUE(Narysowano(*f, "0,11"));
  EXPECT_FALSE(Narysowano(*f, "0,05"));
  // The filter named at the top of the picture.
  const ui::DrawOp* scisk = Rysunek(*f).FindText("Pręty ściskane");
  ASSERT_NE(scisk, nullptr);
  EXPECT_EQ(scisk->Points[0].Y, 4);

  Rysunek(*f).Clear();
  f->MenuWym.TylkoRozSt.Click();
  EXPECT_EQ(policz(1), 0);
  EXPECT_GT(policz(2), 0);
  EXPECT_FALSE(Narysowano(*f, "0,11"));
  EXPECT_TRUE(Narysowano(*f, "0,05"));
  EXPECT_TRUE(Narysowano(*f, "Pręty rozciągane"));
  EXPECT_FALSE(Narysowano(*f, "Pręty ściskane"));
}

// The same column's capacity map: bar 2 is drawn by the map's thick line
// alone in a plain task; with bar 2 a double bar (a second set of the same
// steel and section) the model is drawn first, so its thin line between
// nodes 2 and 3 lies under the map.
class WarstwaStaliPodwojne : public WarstwaStali, public ::testing::WithParamInterface<bool> {};

TEST_P(WarstwaStaliPodwojne, ModelPodMapaTylkoZPretamiPodwojnymi) {
  const bool podwojne = GetParam();
  ASSERT_NO_FATAL_FAILURE(Slup(podwojne));
  auto f = Otworz();
  ASSERT_TRUE(Stan().Stal.TrybStali);
  ASSERT_EQ(Stan().SaDrugiePrety, podwojne);
  Rysunek(*f).Clear();
  f->MenuWym.NosnosciSt.Click();
  const ui::TPoint a = Wezel(2), b = Wezel(3);
  // The map's own lines (width 5) run between class limits; a model line
  // joins the two nodes.
  int model = 0;
  for (const ui::DrawOp* op : Rysunek(*f).OfKind(ui::DrawKind::LineTo))
    if (op->Pen.Width != 5 && Dotyka(op, a) && Dotyka(op, b)) ++model;
  EXPECT_FALSE(LinieMapy(*f).empty());
  if (podwojne)
    EXPECT_GT(model, 0);
  else
    EXPECT_EQ(model, 0);
}

INSTANTIATE_TEST_SUITE_P(PretyPojedynczeIPodwojne, WarstwaStaliPodwojne, ::testing::Bool());

// The section classes are drawn as colour bands only: "Klasy przekrojów"
// chosen while the capacities were ordinates ticks "Rozkład kolorowy", so
// the capacities shown again afterwards are colour bands too.
TEST_F(WarstwaStali, ClassesTickTheColourBands) {
  ASSERT_NO_FATAL_FAILURE(Slup());
  auto f = Otworz();
  ASSERT_TRUE(Stan().Stal.TrybStali);
  f->SpeedButtonMenu.Click();
  f->MenuWym.NosnosciSt.Click();
  f->MenuWym.WykresySt.Click();
  ASSERT_TRUE(f->MenuWym.WykresySt.Checked());
  Rysunek(*f).Clear();
  f->MenuWym.NosnosciSt.Click();
  ASSERT_TRUE(LinieMapy(*f).empty()) << "the capacities as ordinates";
  f->MenuWym.KlasySt.Click();
  EXPECT_TRUE(f->MenuWym.PrzedzialySt.Checked());
  EXPECT_FALSE(f->MenuWym.WykresySt.Checked());
  EXPECT_TRUE(Stan().Stal.Menu.PrzedzialySt);
  Rysunek(*f).Clear();
  f->MenuWym.NosnosciSt.Click();
  EXPECT_FALSE(LinieMapy(*f).empty()) << "the capacities as colour bands";
}

// "Wymiarowanie prętów" of the design menu on the same column: with a
// double bar it asks "Pierwsze" or "Drugie" first, and "Drugie" ticks "Drugie pręty" of both the force
// and the stress menu; a plain task is designed at once, never asked.
TEST_P(WarstwaStaliPodwojne, BarDesignAsksForTheBarsOfAPairOnly) {
  const bool podwojne = GetParam();
  ASSERT_NO_FATAL_FAILURE(Slup(podwojne));
  auto f = Otworz();
  int pytania = 0;
  f->MenuWym.PopupMenuDwa.OnPopup = [&pytania](ui::Component*) { ++pytania; };
  f->PunktMenu = {500, 300};
  f->MenuWym.PretyZbr.Click();
  EXPECT_EQ(pytania, podwojne ? 1 : 0);
  EXPECT_TRUE(Stan().Stal.TrybStali);
  if (!podwojne) return;
  f->MenuWym.DrugieDwa.Click();
  EXPECT_TRUE(f->Prety->DrugieSW.Checked());
  EXPECT_TRUE(f->Prety->DrugieSigB.Checked());
  f->MenuWym.PierwszeDwa.Click();
  EXPECT_FALSE(f->Prety->DrugieSW.Checked());
  EXPECT_FALSE(f->Prety->DrugieSigB.Checked());
}

// "Przedziały nośności" on the same beam: the largest utilisation 0.609
// offers the intervals from "od 0,6 do 0,8" down (the two above it stay
// hidden) and presets that one; OK draws the map only where
// 10·x·(6 − x)/147.67 lies between 0.6 and 0.8, for x from 2.626 m to
// 3.374 m: inside bars 3 and 4, all in the class from 0.6 to 0.8.
TEST_F(WarstwaStali, PrzedzialNosnosciOgraniczaMape) {
  ASSERT_NO_FATAL_FAILURE(BelkaIPE300());
  auto f = Otworz();
  ASSERT_TRUE(Stan().Stal.TrybStali);
  f->SpeedButtonMenu.Click();
  f->MenuWym.NosnosciSt.Click();
  ASSERT_TRUE(f->MenuWym.PrzedzialSt.Visible());
  std::vector<bool> widoczne;
  Akcja<TFormPrzedNos>("TFormPrzedNos", [&](TFormPrzedNos& d) {
    for (ui::RadioButton* r : {&d.RadioButton1, &d.RadioButton2, &d.RadioButton3, &d.RadioButton4, &d.RadioButton5,
                               &d.RadioButton6})
      widoczne.push_back(r->Visible());
    EXPECT_TRUE(d.RadioButton3.Checked());
    EXPECT_EQ(d.EditOd.Text(), "0,61");
    d.ButtonOK.Click();
  });
  Rysunek(*f).Clear();
  f->MenuWym.PrzedzialSt.Click();
  EXPECT_EQ(widoczne, (std::vector<bool>{false, false, true, true, true, true}));
  EXPECT_DOUBLE_EQ(Stan().Stal.PrzedzialWytezenia[0], 0.8);
  EXPECT_DOUBLE_EQ(Stan().Stal.PrzedzialWytezenia[1], 0.6);

  int narysowane = 0;
  const int od = Wezel(3).X, doX = Wezel(5).X;
  for (const ui::DrawOp* op : LinieMapy(*f)) {
    // Parts of no length at a class limit are left out of the count.
    if (op->Points.size() == 2 && op->Points[0].X == op->Points[1].X && op->Points[0].Y == op->Points[1].Y) continue;
    ++narysowane;
    EXPECT_EQ(op->Pen.Color, KolorTablicy(0, 59, 255));
    for (ui::TPoint p : op->Points) {
      EXPECT_GT(p.X, od);
      EXPECT_LT(p.X, doX);
    }
  }
  EXPECT_GE(narysowane, 2);
  EXPECT_TRUE(Narysowano(*f, "0,61"));
}

// "Lista nośności" along the beam picked bar by bar, with the distance
// column of its profile: the nodes 1 to 7 at 0 to 6 m with M/MR =
// 10·x·(6 − x)/147.67 — 0.34 at 1 and 5 m, 0.54 at 2 and 4 m, 0.61 at
// mid-span — and equal values at the two supports. "Stara lista" lists the
// same chain again.
TEST_F(WarstwaStali, ListaNosnosciWzdluzBelki) {
  ASSERT_NO_FATAL_FAILURE(BelkaIPE300());
  auto f = Otworz();
  ASSERT_TRUE(Stan().Stal.TrybStali);
  f->SpeedButtonMenu.Click();
  f->MenuWym.NosnosciSt.Click();
  ASSERT_TRUE(f->MenuWym.ListaSt.Visible());
  EXPECT_FALSE(f->MenuWym.ListaOldSt.Visible());
  Akcja<TFormProfil>("TFormProfil", [](TFormProfil& d) {
    EXPECT_EQ(d.Caption(), "Lista nośności");
    EXPECT_FALSE(d.GroupBox3.Visible());
    d.CheckBoxOdc.SetChecked(true);
    d.ButtonOK.Click();
  });
  std::string tytul;
  std::vector<std::string> naglowki, linie;
  std::vector<std::vector<std::string>> porady;
  std::vector<std::int32_t> wybrane;
  PlikPoradList(Stan(), folder_);
  auto lista = [&](TFormListy& l) {
    tytul = l.Caption();
    wybrane = Stan().Rysunek.ZbiorWyboru;
    porady.push_back(PoradyListy(l));
    naglowki.clear();
    for (int i = 0; i < l.Lista.LiczbaKolumn; ++i) naglowki.push_back(l.Lista.Naglowki[static_cast<std::size_t>(i)]);
    linie = l.Lista.Max;
    l.ButtonOK.Click();
  };
  Akcja<TFormListy>("TFormListy", lista);
  f->MenuWym.ListaSt.Click();
  ASSERT_EQ(f->MenuWym.Wybor, WyborWymiarowania::ListaNosnosci);
  for (std::int32_t n = 1; n <= 6; ++n) KliknijPret(*f, n);
  f->SpeedButtonZakoncz.Click();
  EXPECT_EQ(tytul, "Nośność przekroju");
  // While the list was open the selection held the listed nodes; its OK
  // let them go.
  EXPECT_EQ(wybrane, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7}));
  EXPECT_TRUE(Stan().Rysunek.ZbiorWyboru.empty());
  EXPECT_EQ(naglowki, (std::vector<std::string>{"Nr", " L[m]", " N-p"}));
  ASSERT_EQ(linie.size(), 7u);
  const double MR = 147.674;
  std::vector<double> podpory;
  for (std::size_t i = 0; i < linie.size(); ++i) {
    std::istringstream s(linie[i]);
    std::string nr, l, v;
    s >> nr >> l >> v;
    EXPECT_EQ(nr, std::to_string(i + 1));
    EXPECT_NEAR(TekstNaLiczbe(Stan().Liczby, l), static_cast<double>(i), 1e-9) << linie[i];
    const double x = static_cast<double>(i);
    if (i == 0 || i == 6)
      podpory.push_back(TekstNaLiczbe(Stan().Liczby, v));
    else
      EXPECT_EQ(v, FormatujWartosc(Stan().Liczby, 2, 4, 2, 10 * x * (6 - x) / MR)) << linie[i];
  }
  ASSERT_EQ(podpory.size(), 2u);
  EXPECT_EQ(podpory[0], podpory[1]);
  EXPECT_LT(podpory[0], 0.2);

  // The menu offers the old list; it lists the chain again without a pick.
  f->SpeedButtonWymiar.Click();
  EXPECT_TRUE(f->MenuWym.ListaOldSt.Visible());
  linie.clear();
  Akcja<TFormListy>("TFormListy", lista);
  f->MenuWym.ListaOldSt.Click();
  EXPECT_EQ(linie.size(), 7u);
  const std::vector<std::string> porada = {"Porada: Stal/Lista nośności"};
  EXPECT_EQ(porady, (std::vector<std::vector<std::string>>{porada, porada}));
}

}  // namespace
}  // namespace qd6::wyniki::testy

namespace qd6::wyniki::testy {
namespace {

// The farthest end of a red or blue line from the line of a horizontal
// beam between nodes a and b (the ordinates of the diagrams).
int NajdalszaRzedna(TFormWyniki& f, std::int32_t a, std::int32_t b) {
  Wyniki& w = Stan();
  const ui::Color czerwony = static_cast<ui::Color>(w.KoloryRysunku[KolorCzerwony]);
  const ui::Color niebieski = static_cast<ui::Color>(w.KoloryRysunku[KolorNiebieski]);
  const ui::TPoint A = w.Rysunek.PunktyEkranu[static_cast<std::size_t>(a - 1)];
  const ui::TPoint B = w.Rysunek.PunktyEkranu[static_cast<std::size_t>(b - 1)];
  int d = 0;
  for (const ui::DrawOp* op : Rysunek(f).OfKind(ui::DrawKind::LineTo)) {
    if (op->Pen.Color != czerwony && op->Pen.Color != niebieski) continue;
    for (const ui::TPoint& p : op->Points)
      if (p.X >= std::min(A.X, B.X) && p.X <= std::max(A.X, B.X)) d = std::max(d, std::abs(p.Y - A.Y));
  }
  return d;
}

// "Skala rzędnych.." of the steel layer's diagrams: the largest
// utilisation (mid-span of the IPE 300 beam) stands 30 pixels from the
// beam at multiplier 1 (the ordinate is value / largest value · 30 px · K),
// 75 pixels at 2,5; a text that is not a positive number keeps the
// multiplier. The item is offered with diagrams only.
TEST_F(WarstwaStali, SkalaRzednychWykresowNosnosci) {
  ASSERT_NO_FATAL_FAILURE(BelkaIPE300());
  auto f = Otworz();
  ASSERT_TRUE(Stan().Stal.TrybStali);
  f->SpeedButtonMenu.Click();
  f->MenuWym.NosnosciSt.Click();
  f->MenuWym.PrzedzialySt.Click();
  EXPECT_FALSE(f->MenuWym.SkalaSt.Visible());
  Rysunek(*f).Clear();
  f->MenuWym.WykresySt.Click();
  EXPECT_TRUE(f->MenuWym.SkalaSt.Visible());
  EXPECT_NEAR(NajdalszaRzedna(*f, 1, 7), 30, 1) << Rysunek(*f).Listing();
  std::string tekst;
  Akcja<TFormSkalaU>("TFormSkalaU", [&](TFormSkalaU& d) {
    EXPECT_EQ(d.Caption(), "Skala rzędnych");
    d.EditSkala.SetText(tekst);
    d.ButtonOk.Click();
  });
  for (const auto& [t, odleglosc] : {std::pair<std::string, int>{"2,5", 75}, {"-1", 75}, {"x", 75}, {"0,5", 15}}) {
    SCOPED_TRACE(t);
    tekst = t;
    Rysunek(*f).Clear();
    f->MenuWym.SkalaSt.Click();
    EXPECT_NEAR(NajdalszaRzedna(*f, 1, 7), odleglosc, 1);
  }
  // The bar force layer keeps its own multiplier.
  EXPECT_EQ(Stan().WarstwyPretow.SkalaRzednychSW, 1);
}

}  // namespace
}  // namespace qd6::wyniki::testy

namespace qd6::wyniki::testy {
namespace {

// The lines of the capacity list as (node, distance, value) texts.
struct WierszListy {
  std::string nr;
  double l;
  std::string v;
};
std::vector<WierszListy> WierszeNosnosci(const std::vector<std::string>& linie) {
  std::vector<WierszListy> v;
  for (const std::string& t : linie) {
    std::istringstream s(t);
    WierszListy r;
    std::string l;
    s >> r.nr >> l >> r.v;
    r.l = TekstNaLiczbe(Stan().Liczby, l);
    v.push_back(r);
  }
  return v;
}

// The capacity list of a frame with the full menu offers the tools it
// takes there: the segment (ticked), the arc, the tolerance and the end;
// the window, the polyline, the polygon and the plane are not offered.
TEST_F(WarstwaStali, CapacityListOffersOnlyTheToolsItTakes) {
  ASSERT_NO_FATAL_FAILURE(Slup());
  auto f = Otworz();
  std::vector<std::string> linie;
  PrzygotujListeNosnosci(*f, linie);
  ASSERT_TRUE(f->SpeedButtonMenu.Down());
  f->MenuWym.ListaSt.Click();
  ASSERT_EQ(f->MenuWym.Wybor, WyborWymiarowania::ListaNosnosci);
  EXPECT_TRUE(f->OdcinekWybor.Visible());
  EXPECT_TRUE(f->OdcinekWybor.Checked());
  EXPECT_TRUE(f->LukWybor.Visible());
  EXPECT_TRUE(f->OdchylkaWybor.Visible());
  EXPECT_TRUE(f->ZakonczWybor.Visible());
  EXPECT_FALSE(f->OknoWybor.Visible());
  EXPECT_FALSE(f->LamanaWybor.Visible());
  EXPECT_FALSE(f->WielokatWybor.Visible());
  EXPECT_FALSE(f->PlaszczWybor.Visible());
  f->SpeedButtonZakoncz.Click();
  EXPECT_EQ(f->MenuWym.Wybor, WyborWymiarowania::Brak);
}

// The capacity list of a plane truss: two HEB 200 ties in one line, 4 m
// each, pulled by 100 kN at the middle node and 300 kN at the far end, so
// bar 1 carries 400 kN and bar 2 300 kN in tension. NR = 78.08 cm² · 23.5
// kN/cm² = 1834.9 kN: 400/1834.9 = 0.218 → "0,22", 300/1834.9 = 0.163 →
// "0,16". The list takes no profile dialog, starts with the window ticked,
// and a window round both bars lists them.
TEST_F(WarstwaStali, TrussCapacityListByAWindowListsEachBar) {
  Stal({HEB200()});
  Zapisz(1, {{0, 0, 0}, {4, 0, 0}, {8, 0, 0}}, {Pret(1, 2), Pret(2, 3)}, {},
         {Podpora(1, 1, {0, 2}), Podpora(2, 1, {2}), Podpora(3, 1, {2})});
  TSchematObciazen s = Schemat();
  s.SilySkupione = 2;
  Schematy({s});
  ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {100, 0, 0}), Sila(3, {300, 0, 0})}),
            StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Licz());
  auto f = Otworz();
  ASSERT_TRUE(Stan().Stal.TrybStali);
  f->SpeedButtonMenu.Click();
  f->MenuWym.NosnosciSt.Click();
  ASSERT_TRUE(f->MenuWym.ListaSt.Visible());
  int profile = 0;
  Akcja<TFormProfil>("TFormProfil", [&profile](TFormProfil& d) {
    ++profile;
    d.ButtonOK.Click();
  });
  std::vector<std::string> linie;
  Akcja<TFormListy>("TFormListy", [&linie](TFormListy& l) {
    linie = l.Lista.Max;
    l.ButtonOK.Click();
  });
  f->MenuWym.ListaSt.Click();
  EXPECT_EQ(profile, 0) << "a truss has no list profile";
  ASSERT_EQ(f->MenuWym.Wybor, WyborWymiarowania::ListaNosnosci);
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Lista nośności - wybierz miejsca");
  EXPECT_TRUE(f->OknoWybor.Visible());
  EXPECT_TRUE(f->OknoWybor.Checked());
  EXPECT_FALSE(f->OdcinekWybor.Checked());
  EXPECT_FALSE(f->LukWybor.Visible());
  EXPECT_FALSE(f->LamanaWybor.Visible());
  EXPECT_FALSE(f->WielokatWybor.Visible());
  EXPECT_FALSE(f->PlaszczWybor.Visible());
  EXPECT_TRUE(f->ZakonczWybor.Visible());
  // A window round nothing leaves the pick on.
  const ui::TPoint a = Wezel(1), c = Wezel(3);
  f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, a.X + 2, a.Y - 40);
  f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, a.X + 10, a.Y - 30);
  EXPECT_TRUE(linie.empty());
  EXPECT_EQ(f->MenuWym.Wybor, WyborWymiarowania::ListaNosnosci);
  // A window round both bars.
  f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, std::min(a.X, c.X) - 10, std::min(a.Y, c.Y) - 10);
  f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, std::max(a.X, c.X) + 10, std::max(a.Y, c.Y) + 10);
  EXPECT_EQ(f->MenuWym.Wybor, WyborWymiarowania::Brak);
  // One line per bar: its number and N/NR.
  std::vector<std::pair<std::string, std::string>> wiersze;
  for (const std::string& t : linie) {
    std::istringstream z(t);
    std::string nr, v;
    z >> nr >> v;
    wiersze.push_back({nr, v});
  }
  const double NR = 78.08 * 23.5;
  EXPECT_EQ(wiersze, (std::vector<std::pair<std::string, std::string>>{
                         {"1", FormatujWartosc(Stan().Liczby, 2, 4, 2, 400 / NR)},
                         {"2", FormatujWartosc(Stan().Liczby, 2, 4, 2, 300 / NR)}}));
  EXPECT_EQ(wiersze.at(0).second, "0,22");
  EXPECT_EQ(wiersze.at(1).second, "0,16");
}

// The capacity list of the IPE 300 beam picked by a segment between two
// nodes. M/MR = 10·x·(6 − x)/147.67: 0.34 at 1 m,
// 0.54 at 2 m, 0.61 at 3 m. A segment from node 2 to node 4 lists nodes 2,
// 3, 4 at 0, 1, 2 m; one from node 7 to node 1 starts at node 7. The list's
// numbers take the task's list decimals, set to 2 by the list whatever
// they were.
TEST_F(WarstwaStali, ListaNosnosciOdcinkiem) {
  ASSERT_NO_FATAL_FAILURE(BelkaIPE300());
  auto f = Otworz();
  ASSERT_TRUE(Stan().Stal.TrybStali);
  std::vector<std::string> linie;
  PrzygotujListeNosnosci(*f, linie);
  auto klik = [&](ui::TPoint p) { Klik(*f, p); };
  const double MR = 147.674;
  auto wartosc = [MR](double x) { return FormatujWartosc(Stan().Liczby, 2, 4, 2, 10 * x * (6 - x) / MR); };

  Stan().NaglowekZadania.MiejscaListy = 4;
  f->MenuWym.ListaSt.Click();
  EXPECT_TRUE(f->OdcinekWybor.Checked());
  EXPECT_TRUE(f->OdcinekWybor.Visible());
  klik(Wezel(2));
  EXPECT_TRUE(linie.empty());
  klik(Wezel(4));
  EXPECT_EQ(f->MenuWym.Wybor, WyborWymiarowania::Brak);
  EXPECT_EQ(Stan().NaglowekZadania.MiejscaListy, 2);
  auto w = WierszeNosnosci(linie);
  ASSERT_EQ(w.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(w[i].nr, std::to_string(i + 2));
    EXPECT_NEAR(w[i].l, static_cast<double>(i), 1e-9);
    EXPECT_EQ(w[i].v, wartosc(static_cast<double>(i + 1)));
  }

  // Against the bars' direction: from node 7.
  linie.clear();
  f->MenuWym.ListaSt.Click();
  klik(Wezel(7));
  klik(Wezel(1));
  w = WierszeNosnosci(linie);
  ASSERT_EQ(w.size(), 7u);
  EXPECT_EQ(w.front().nr, "7");
  EXPECT_EQ(w.back().nr, "1");
  EXPECT_NEAR(w[1].l, 1, 1e-9);
  EXPECT_EQ(w[3].v, wartosc(3));
  // "Stara lista" keeps the chain's start.
  linie.clear();
  f->SpeedButtonWymiar.Click();
  f->MenuWym.ListaOldSt.Click();
  ASSERT_EQ(WierszeNosnosci(linie).size(), 7u);
  EXPECT_EQ(WierszeNosnosci(linie).front().nr, "7");

  // The window is not offered in a beam.
  f->MenuWym.ListaSt.Click();
  EXPECT_FALSE(f->OknoWybor.Visible());
  f->SpeedButtonZakoncz.Click();
}

}  // namespace
}  // namespace qd6::wyniki::testy

namespace qd6::wyniki::testy {
namespace {

// The capacity list picked along an arc: four HEB 200 bars on a half
// circle of R = 3 m in the XZ plane (nodes at 180°, 135°, 90°, 45° and 0°,
// the feet pinned, 100 kN down at the crown). "Łukiem" and clicks on
// nodes 1, 3 and 5 pick the chain of the four bars in order from node 1:
// the list names nodes 1 to 5 at the chord lengths 2·3·sin 22.5° =
// 2.2961 m apart (distances shown). A click beside every node counts for
// nothing. The nodes carry their icons while the pick runs.
TEST_F(WarstwaStali, ListaNosnosciLukiem) {
  Stal({HEB200()});
  const double R = 3, pi = 3.14159265358979323846;
  std::vector<TWezel> wezly;
  for (int k = 0; k <= 4; ++k) {
    const double a = pi - k * pi / 4;
    wezly.push_back({R * std::cos(a), 0, R * std::sin(a)});
  }
  Zapisz(4, wezly, {Pret(1, 2), Pret(2, 3), Pret(3, 4), Pret(4, 5)}, {},
         {Podpora(1, 1, {0, 2}), Podpora(5, 1, {0, 2})});
  TSchematObciazen s = Schemat();
  s.SilySkupione = 1;
  Schematy({s});
  ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(3, {0, 0, -100})}), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Licz());
  auto f = Otworz();
  ASSERT_TRUE(Stan().Stal.TrybStali);
  std::vector<std::string> linie;
  PrzygotujListeNosnosci(*f, linie);
  auto klik = [&](ui::TPoint p) { Klik(*f, p); };
  Rysunek(*f).Clear();
  f->MenuWym.ListaSt.Click();
  // The five nodes carry their icons while the pick runs.
  auto ikony = [&] {
    int n = 0;
    for (const ui::DrawOp* op : Rysunek(*f).OfKind(ui::DrawKind::Rectangle))
      for (std::int32_t k = 1; k <= 5; ++k)
        if ((op->Rect.Left + op->Rect.Right) / 2 == Wezel(k).X && (op->Rect.Top + op->Rect.Bottom) / 2 == Wezel(k).Y) ++n;
    return n;
  };
  EXPECT_EQ(ikony(), 5);
  ASSERT_TRUE(f->LukWybor.Visible());
  EXPECT_EQ(f->LukWybor.Caption(), "Łukiem");
  f->LukWybor.Click();
  EXPECT_TRUE(f->LukWybor.Checked());
  EXPECT_FALSE(f->OdcinekWybor.Checked());
  klik(Wezel(1));
  klik({(Wezel(1).X + Wezel(2).X) / 2 + 40, (Wezel(1).Y + Wezel(2).Y) / 2 + 40});
  klik(Wezel(3));
  EXPECT_TRUE(linie.empty());
  klik(Wezel(5));
  // A node between two bars of other utilisations is listed with each.
  std::vector<WierszListy> w;
  for (const WierszListy& r : WierszeNosnosci(linie))
    if (w.empty() || w.back().nr != r.nr) w.push_back(r);
  ASSERT_EQ(w.size(), 5u);
  const double cieciwa = 2 * R * std::sin(pi / 8);
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(w[i].nr, std::to_string(i + 1));
    EXPECT_NEAR(w[i].l, static_cast<double>(i) * cieciwa, 0.01);
  }
  // The icons go with the pick.
  Rysunek(*f).Clear();
  f->PaintBoxSzkicPaint();
  EXPECT_EQ(ikony(), 0);
}

// The layer's title follows its menu: capacities, then classes; a class 4
// section designed without a stiffener spacing of its own is said to take
// the code's spacing, in red under the title, until a bar shown has one.
TEST_F(WarstwaStali, TytulWarstwyWedlugMenuIUsztywnien) {
  ASSERT_NO_FATAL_FAILURE(BelkaIPE300());
  auto f = Otworz();
  ASSERT_TRUE(Stan().Stal.TrybStali);
  f->SpeedButtonMenu.Click();
  f->MenuWym.NosnosciSt.Click();
  EXPECT_TRUE(Narysowano(*f, "Stopień wyczerpania nośności przekroju")) << Rysunek(*f).Listing();
  // IPE 300 in bending is class 1: no second line.
  const char* klasa4 = "W przekrojach klasy 4 przyjęto normowy rozstaw usztywnień";
  EXPECT_FALSE(Narysowano(*f, klasa4));
  TStanStali& st = Stan().Stal;
  st.Klasy.KlasaPrzekroju = 4;
  Rysunek(*f).Clear();
  f->PaintBoxSzkicPaint();
  const ui::DrawOp* linia = Rysunek(*f).FindText(klasa4);
  ASSERT_NE(linia, nullptr);
  EXPECT_EQ(linia->Font.Color, Kolor(Stan(), KolorCzerwony));
  // The beam is designed to PN-EN: its records hold the spacing as typed.
  ASSERT_TRUE(st.NormaStaliEN);
  ASSERT_FALSE(st.DaneStaliEN.empty());
  st.DaneStaliEN[0].RozstawZeber.Ustaw("1,5");
  Rysunek(*f).Clear();
  f->PaintBoxSzkicPaint();
  EXPECT_FALSE(Narysowano(*f, klasa4));
  st.DaneStaliEN[0].RozstawZeber.Ustaw("");
  Rysunek(*f).Clear();
  f->MenuWym.KlasySt.Click();
  EXPECT_TRUE(Narysowano(*f, "Klasy przekroju")) << Rysunek(*f).Listing();
  EXPECT_FALSE(Narysowano(*f, "Stopień wyczerpania nośności przekroju"));
}

// The design legends of the window, and the texts of the picture painted
// for a printer page.
LegendyProjektuOkna& Legendy(TFormWyniki& f) { return *f.Powierzchnie->Projekt; }
std::vector<std::string> TekstyWydruku(TFormWyniki& f) {
  Wyniki& w = Stan();
  ui::RecordingCanvas& c = Rysunek(f);
  c.Clear();
  w.Rysunek.Cel = CelRysunku::Strona;
  RysujWyniki(w, c, w.Rysunek.SzerokoscRysunku, w.Rysunek.WysokoscRysunku);
  return c.Texts();
}
bool JestTekst(const std::vector<std::string>& t, const std::string& s) { return std::find(t.begin(), t.end(), s) != t.end(); }

// The capacities on the colour map show "Nośność" in the colours the map
// draws its classes with: M = qL²/8 = 90 kNm at mid-span against the
// plastic resistance of the class 1 IPE 300, 628.4 cm³ · 235 MPa =
// 147.7 kNm, puts the middle in the class from 0.6 to 0.8 (box 4), the
// supports (shear only) in the lowest (box 1). The top right corner button
// puts the panel at the picture's right edge, top 0, and offers the other
// corners again (its left bottom one started hidden); the painter then
// leaves it there. The close button hides it for good. On paper the
// legend's title and limits are written, and no overload label.
TEST_F(WarstwaStali, CapacityLegendInACornerOfThePicture) {
  ASSERT_NO_FATAL_FAILURE(BelkaIPE300());
  auto f = Otworz();
  ASSERT_TRUE(Stan().Stal.TrybStali);
  f->SpeedButtonMenu.Click();
  Rysunek(*f).Clear();
  f->MenuWym.NosnosciSt.Click();
  ASSERT_TRUE(f->MenuWym.PrzedzialySt.Checked());
  ASSERT_TRUE(f->PanelWymLegenda.Visible());
  EXPECT_FALSE(f->PanelKlasy.Visible());
  EXPECT_EQ(Legendy(*f).LabelWym->Caption(), "Nośność");
  int srodek = 0, podpory = 0;
  for (const ui::DrawOp* op : Rysunek(*f).OfKind(ui::DrawKind::LineTo)) {
    if (op->Pen.Width != 5) continue;
    if (Dotyka(op, Wezel(4))) {
      EXPECT_EQ(op->Pen.Color, Legendy(*f).PanelWym[3]->GetColor());
      ++srodek;
    }
    if (Dotyka(op, Wezel(1)) || Dotyka(op, Wezel(7))) {
      EXPECT_EQ(op->Pen.Color, Legendy(*f).PanelWym[0]->GetColor());
      ++podpory;
    }
  }
  EXPECT_GE(srodek, 2);
  EXPECT_GE(podpory, 2);
  EXPECT_FALSE(Legendy(*f).SpeedButtonWymLd->Visible());

  Legendy(*f).SpeedButtonWymPg->Click();
  const Wyniki& w = Stan();
  EXPECT_EQ(f->PanelWymLegenda.Left(), w.Rysunek.SzerokoscRysunku - f->PanelWymLegenda.Width());
  EXPECT_EQ(f->PanelWymLegenda.Top(), 0);
  EXPECT_FALSE(Legendy(*f).SpeedButtonWymPg->Visible());
  EXPECT_TRUE(Legendy(*f).SpeedButtonWymLd->Visible());
  EXPECT_TRUE(Legendy(*f).SpeedButtonKlasyLd->Visible());
  f->PaintBoxSzkicPaint();
  EXPECT_TRUE(f->PanelWymLegenda.Visible());
  EXPECT_EQ(f->PanelWymLegenda.Top(), 0);

  Legendy(*f).SpeedButtonWymZamknij->Click();
  EXPECT_FALSE(f->PanelWymLegenda.Visible());
  f->PaintBoxSzkicPaint();
  EXPECT_FALSE(f->PanelWymLegenda.Visible());

  const std::vector<std::string> t = TekstyWydruku(*f);
  EXPECT_TRUE(JestTekst(t, "Nośność"));
  for (const char* k : {"1,0", "0,8", "0,6", "0,4", "0,2", "0"}) EXPECT_TRUE(JestTekst(t, k)) << k;
  EXPECT_EQ(std::count_if(t.begin(), t.end(), [](const std::string& x) { return x.rfind("1,", 0) == 0 && x != "1,0"; }),
            0);
}

}  // namespace
}  // namespace qd6::wyniki::testy
