// Degrees of freedom taken away and dependent nodes on the sketch of the
// main window (headless, the sketch recorded): the marks along the node's
// axes (turned ones at a node with a system), the pairs, the read-out
// labels placed by "Odczyt stopni" / "Odczyt zależnych" and the two lists.
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>

#include "common/zadanie_pliki.h"
#include "editor/okno/lista_kolumn.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/przyklad/rama_przykladowa.h"
#include "editor/okno/tests/okno_testowe.h"
#include "editor/okno/podpory/podpory_okna.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

class WiezyNaSzkicu : public TestOkna {
 protected:
  void TearDown() override {
    ui::App().ModalHandler = nullptr;
    TestOkna::TearDown();
  }
  // The example portal (nodes 1 (0,0,0), 2 (0,0,3), 3 (6,0,3), 4 (6,0,0)):
  // X and Zz taken away at node 2, X at node 3 whose system is turned by
  // 90° about Y, nodes 2 and 4 sharing Z.
  std::unique_ptr<TFormDane> Otworz() {
    EXPECT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    PlikiZadania pl = E().Pliki();
    TZwolnienieStopni a{}, b{};
    a.Wezel = 2, a.Stopnie[0] = a.Stopnie[5] = 1;
    b.Wezel = 3, b.Stopnie[0] = 1;
    EXPECT_EQ(pl.WIE.ZapiszWszystkie(std::vector<TZwolnienieStopni>{a, b}), StanPliku::Ok);
    TZaleznoscWezlow z{};
    z.WezelA = 2, z.WezelB = 4, z.Stopnie[2] = 1;
    EXPECT_EQ(pl.ZAL.ZapiszWszystkie(std::vector<TZaleznoscWezlow>{z}), StanPliku::Ok);
    TUkladWezla u{};
    u.Wezel = 3, u.Rodzaj = RodzajUkladuWezla::Katy, u.KatY = 90;
    EXPECT_EQ(pl.KIW.ZapiszWszystkie(std::vector<TUkladWezla>{u}), StanPliku::Ok);
    auto f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f->SetVisible(true);
    return f;
  }
  static ui::RecordingCanvas& Plotno(TFormDane& f) {
    return dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  }
  static ui::TPoint P(int n) { return StanEdytora().Widok.PunktyWezlow[n - 1]; }
  static void KliknijWezel(TFormDane& f, int n) {
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, P(n).X, P(n).Y);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, P(n).X, P(n).Y);
  }
  // The lines of pen width w and colour k that start at point p.
  static std::vector<ui::TPoint> Konce(TFormDane& f, ui::TPoint p, int w, ui::Color k) {
    std::vector<ui::TPoint> v;
    for (const ui::DrawOp* o : Plotno(f).OfKind(ui::DrawKind::LineTo))
      if (o->Pen.Width == w && o->Pen.Color == k && o->Points[0].X == p.X && o->Points[0].Y == p.Y)
        v.push_back(o->Points[1]);
    return v;
  }
  // Whether some end lies `dlugosc` pixels (within a pixel) from p in the
  // direction of the screen vector (dx, dy).
  static bool Wzdluz(const std::vector<ui::TPoint>& konce, ui::TPoint p, double dx, double dy, double dlugosc) {
    const double n = std::hypot(dx, dy);
    for (const ui::TPoint& k : konce)
      if (std::fabs(k.X - (p.X + dx / n * dlugosc)) <= 1.01 && std::fabs(k.Y - (p.Y + dy / n * dlugosc)) <= 1.01)
        return true;
    return false;
  }
  static bool Napis(TFormDane& f, const std::string& t) { return Plotno(f).FindText(t) != nullptr; }
  template <class T>
  static std::vector<T> Rekordy(const PlikZadania& p) {
    std::vector<T> v;
    if (p.Istnieje()) { EXPECT_EQ(p.CzytajWszystkie(v), StanPliku::Ok); }
    return v;
  }
};

// "Pokaż symetrie": the screen directions of X and Z are those of the beam
// (node 2 to 3) and of the column (node 1 to 2). At node 2 the taken-away
// rotation about Z is a blue line of 20 pixels along Z, the taken-away X a
// navy line of 12 pixels pointing against X. At node 3 the system turned
// by 90° about Y has its x along −Z, so its X mark points up along +Z.
// Without the item nothing is drawn.
TEST_F(WiezyNaSzkicu, MarksFollowTheAxesOfTheNodeOrItsSystem) {
  auto f = Otworz();
  ASSERT_FALSE(f->KoniecProgramu);
  const StanRysunku& s = StanEdytora().Rysunek;
  Plotno(*f).Clear();
  f->Przerysuj();
  EXPECT_TRUE(Konce(*f, P(2), 3, s.KolorNiebieski).empty());

  f->Podpory->Wiezy.PokazWiezy.Click();
  EXPECT_TRUE(f->Podpory->Wiezy.PokazWiezy.Checked());
  Plotno(*f).Clear();
  f->Przerysuj();
  const double xX = P(3).X - P(2).X, xY = P(3).Y - P(2).Y;  // +X on the screen
  const double zX = P(2).X - P(1).X, zY = P(2).Y - P(1).Y;  // +Z on the screen
  EXPECT_TRUE(Wzdluz(Konce(*f, P(2), 3, s.KolorNiebieski), P(2), zX, zY, 20));
  EXPECT_TRUE(Wzdluz(Konce(*f, P(2), 3, s.KolorGranatowy), P(2), -xX, -xY, 12));
  EXPECT_TRUE(Wzdluz(Konce(*f, P(3), 3, s.KolorGranatowy), P(3), zX, zY, 12));
  EXPECT_FALSE(Wzdluz(Konce(*f, P(3), 3, s.KolorGranatowy), P(3), -xX, -xY, 12));
}

// A node system of two points on the beam's own line through node 3
// ((7,0,3) and (8,0,3)) gives no axes: node 3 keeps no mark at all, in
// neither the turned nor the global direction, while node 2 keeps its two.
TEST_F(WiezyNaSzkicu, NodeWhoseSystemGivesNoAxesIsNotMarked) {
  auto f = Otworz();
  ASSERT_FALSE(f->KoniecProgramu);
  f.reset();
  TUkladWezla u{};
  u.Wezel = 3, u.Rodzaj = RodzajUkladuWezla::DwaPunkty;
  u.Punkt1[0] = 7, u.Punkt1[2] = 3;
  u.Punkt2[0] = 8, u.Punkt2[2] = 3;
  ASSERT_EQ(E().Pliki().KIW.ZapiszWszystkie(std::vector<TUkladWezla>{u}), StanPliku::Ok);
  f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f->SetVisible(true);
  ASSERT_FALSE(f->KoniecProgramu);
  const StanRysunku& s = StanEdytora().Rysunek;
  f->Podpory->Wiezy.PokazWiezy.Click();
  Plotno(*f).Clear();
  f->Przerysuj();
  EXPECT_TRUE(Konce(*f, P(3), 3, s.KolorGranatowy).empty());
  EXPECT_TRUE(Konce(*f, P(3), 3, s.KolorNiebieski).empty());
  EXPECT_EQ(Konce(*f, P(2), 3, s.KolorGranatowy).size(), 1u);
  EXPECT_EQ(Konce(*f, P(2), 3, s.KolorNiebieski).size(), 1u);
}

// "Odczyt stopni": only nodes with a record are taken (a click on node 1
// adds nothing); node 2 reads "X/Zz", node 3 with its system "x". The
// labels go with "Pokaż odczyty" off and come back with it on.
TEST_F(WiezyNaSzkicu, ReadOutsNameTheComponentsInTheNodesAxes) {
  auto f = Otworz();
  ASSERT_FALSE(f->KoniecProgramu);
  OknoWiezow& w = f->Podpory->Wiezy;
  w.OdczytStopni.Click();
  for (int n : {1, 2, 3}) KliknijWezel(*f, n);
  f->SpeedButtonZakoncz.Click();
  int wpisy = 0;
  for (const TOdczytRysunku& o : E().Opisy.OdczytyRysunku) wpisy += o.Rodzaj == kOdczytStopni;
  EXPECT_EQ(wpisy, 2);
  Plotno(*f).Clear();
  f->Przerysuj();
  EXPECT_TRUE(Napis(*f, "X/Zz"));
  EXPECT_TRUE(Napis(*f, "x"));
  f->SpeedButtonWiezy.Click();  // the menu shows "Pokaż odczyty" now
  ASSERT_TRUE(w.PokazOdczytyStopni.Visible());
  w.PokazOdczytyStopni.Click();
  Plotno(*f).Clear();
  f->Przerysuj();
  EXPECT_FALSE(Napis(*f, "X/Zz"));
  w.PokazOdczytyStopni.Click();
  Plotno(*f).Clear();
  f->Przerysuj();
  EXPECT_TRUE(Napis(*f, "X/Zz"));
}

// "Pokaż zależne": a maroon line 3 pixels wide from node 2 to node 4 and a
// 5-pixel square at each. "Odczyt zależnych" at node 4: the pair again in
// blue, 2 pixels wide, and the label "Z".
TEST_F(WiezyNaSzkicu, PairIsDrawnAndReadAtEitherNode) {
  auto f = Otworz();
  ASSERT_FALSE(f->KoniecProgramu);
  OknoWiezow& w = f->Podpory->Wiezy;
  w.PokazZalezne.Click();
  Plotno(*f).Clear();
  f->Przerysuj();
  const auto bordowe = Konce(*f, P(2), 3, ui::clMaroon);
  ASSERT_EQ(bordowe.size(), 1u);
  EXPECT_EQ(bordowe[0].X, P(4).X);
  EXPECT_EQ(bordowe[0].Y, P(4).Y);
  int kwadraty = 0;
  for (const ui::DrawOp* o : Plotno(*f).OfKind(ui::DrawKind::Rectangle))
    for (int n : {2, 4})
      if (o->Pen.Color == ui::clMaroon && o->Rect.Left == P(n).X - 2 && o->Rect.Top == P(n).Y - 2 &&
          o->Rect.Right == P(n).X + 3 && o->Rect.Bottom == P(n).Y + 3)
        ++kwadraty;
  EXPECT_EQ(kwadraty, 2);

  w.OdczytZaleznych.Click();
  KliknijWezel(*f, 4);
  f->SpeedButtonZakoncz.Click();
  Plotno(*f).Clear();
  f->Przerysuj();
  EXPECT_TRUE(Napis(*f, "Z"));
  const auto niebieskie = Konce(*f, P(2), 2, StanEdytora().Rysunek.KolorNiebieski);
  ASSERT_FALSE(niebieskie.empty());
  EXPECT_EQ(niebieskie[0].X, P(4).X);
  EXPECT_EQ(niebieskie[0].Y, P(4).Y);
}

// "Lista stopni" and "Lista zależnych": one pick lists the picked nodes
// that carry records, then the command ends. The released degrees of
// freedom of a plane frame are listed in the columns X, Y and Zz: node 2
// has X and Zz taken away in the global system ("G"), node 3 its X in its
// own system ("w"). The dependent nodes list the pair of node 4, 2 with
// master 4, in the one column a pair of the task shares (Z); while that
// list is open the sketch numbers both nodes of the pair above them.
TEST_F(WiezyNaSzkicu, ListsShowThePickedNodesRecords) {
  auto f = Otworz();
  ASSERT_FALSE(f->KoniecProgramu);
  std::vector<std::string> wiersze;
  std::string tytul;
  bool numeryNaSzkicu = false;
  // Node n's number written 14 pixels above it.
  auto nad = [&f](int n) {
    for (const ui::DrawOp* o : Plotno(*f).OfKind(ui::DrawKind::TextOut))
      if (o->Text == std::to_string(n) && o->Points[0].X == P(n).X && o->Points[0].Y == P(n).Y - 14) return true;
    return false;
  };
  ui::App().ModalHandler = [&](ui::Form& d) {
    if (d.Name() != "TFormListaWiezow") return;
    tytul = d.Caption();
    auto* l = dynamic_cast<TFormListaKolumn*>(&d);
    ASSERT_NE(l, nullptr);
    // "Numer", offered by the released degrees of freedom alone, ticked:
    // the rows carry the node numbers.
    EXPECT_EQ(l->CheckBoxNumery.Visible(), d.Caption() == "Odebrane stopnie swobody");
    EXPECT_FALSE(l->SpeedButtonFormat.Visible());
    if (l->CheckBoxNumery.Visible() && !l->CheckBoxNumery.Checked()) l->CheckBoxNumery.Click();
    wiersze = l->LinieZNaglowkiem();
    numeryNaSzkicu = nad(2) && nad(4);
    d.SetModalResult(ui::mrOk);
  };
  auto slowa = [](const std::string& linia) {
    std::istringstream r(linia);
    return std::vector<std::string>(std::istream_iterator<std::string>(r), {});
  };
  using Slowa = std::vector<std::string>;
  OknoWiezow& w = f->Podpory->Wiezy;
  w.ListaStopni.Click();
  // A window round nodes 2 and 3 (the beam of the portal).
  f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, P(2).X - 10, P(2).Y - 10);
  f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, P(3).X + 10, P(3).Y + 10);
  EXPECT_EQ(tytul, "Odebrane stopnie swobody");
  ASSERT_EQ(wiersze.size(), 3u);
  EXPECT_EQ(slowa(wiersze[0]), (Slowa{"Nr", "X", "Y", "Zz"}));
  EXPECT_EQ(slowa(wiersze[1]), (Slowa{"2", "G", "-", "G"}));
  EXPECT_EQ(slowa(wiersze[2]), (Slowa{"3", "w", "-", "-"}));
  EXPECT_FALSE(f->SpeedButtonZakoncz.Visible());

  w.ListaWezlowZal.Click();
  KliknijWezel(*f, 4);
  EXPECT_EQ(tytul, "Wezły zależne");
  ASSERT_EQ(wiersze.size(), 2u);
  EXPECT_EQ(slowa(wiersze[0]), (Slowa{"Nr", "NrZ", "Z"}));
  EXPECT_EQ(slowa(wiersze[1]), (Slowa{"2", "4", "*"}));
  EXPECT_TRUE(numeryNaSzkicu);
  // Closed, the numbers go with the list.
  Plotno(*f).Clear();
  f->Przerysuj();
  EXPECT_FALSE(nad(4));
}

// The definitions start with what the task holds shown: "Definicja
// stopni.." checks "Pokaż symetrie" and "Węzły zależne.." "Pokaż zależne",
// also when their dialog is then cancelled (nothing is stored).
TEST_F(WiezyNaSzkicu, DefinitionsShowTheRecordsAlreadyGiven) {
  auto f = Otworz();
  ASSERT_FALSE(f->KoniecProgramu);
  const std::string wie = [&] {
    std::ifstream p(folder_ / "Test.WIE", std::ios::binary);
    return std::string{std::istreambuf_iterator<char>(p), {}};
  }();
  std::vector<std::string> dialogi;
  ui::App().ModalHandler = [&](ui::Form& d) {
    dialogi.push_back(d.Name());
    d.SetModalResult(ui::mrCancel);
  };
  OknoWiezow& w = f->Podpory->Wiezy;
  ASSERT_FALSE(w.PokazWiezy.Checked());
  ASSERT_FALSE(w.PokazZalezne.Checked());
  w.Definicja.Click();
  EXPECT_TRUE(w.PokazWiezy.Checked());
  EXPECT_FALSE(w.PokazZalezne.Checked());
  w.WezlyZalezne.Click();
  EXPECT_TRUE(w.PokazZalezne.Checked());
  EXPECT_EQ(dialogi, (std::vector<std::string>{"TFormOpisSym", "TFormOpisPrg"}));
  std::ifstream p(folder_ / "Test.WIE", std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(p), {}), wie);
  EXPECT_EQ(Rekordy<TZaleznoscWezlow>(E().Pliki().ZAL).size(), 1u);
}

// "Usuń wybrane" renews the read-outs shown: the labels of "Odczyt stopni"
// (nodes 2 and 3) and of "Odczyt zależnych" (node 4) go with a deletion
// of their kind; the record of the picked node alone goes from the file.
TEST_F(WiezyNaSzkicu, DeletingAtPickedNodesTakesTheReadOutsOff) {
  auto f = Otworz();
  ASSERT_FALSE(f->KoniecProgramu);
  auto ile = [this](RodzajOdczytu rodzaj) {
    int n = 0;
    for (const TOdczytRysunku& o : E().Opisy.OdczytyRysunku) n += o.Rodzaj == rodzaj;
    return n;
  };
  OknoWiezow& w = f->Podpory->Wiezy;
  w.OdczytStopni.Click();
  for (int n : {2, 3}) KliknijWezel(*f, n);
  f->SpeedButtonZakoncz.Click();
  w.OdczytZaleznych.Click();
  KliknijWezel(*f, 4);
  f->SpeedButtonZakoncz.Click();
  ASSERT_EQ(ile(kOdczytStopni), 2);
  ASSERT_EQ(ile(kOdczytZaleznych), 1);

  w.UsunWybraneSt.Click();
  KliknijWezel(*f, 3);
  f->SpeedButtonZakoncz.Click();
  EXPECT_EQ(ile(kOdczytStopni), 0);
  EXPECT_EQ(ile(kOdczytZaleznych), 0) << "every ticked kind of read-out is renewed";
  const auto wie = Rekordy<TZwolnienieStopni>(E().Pliki().WIE);
  ASSERT_EQ(wie.size(), 1u);
  EXPECT_EQ(wie[0].Wezel, 2);

  w.OdczytZaleznych.Click();
  KliknijWezel(*f, 2);
  f->SpeedButtonZakoncz.Click();
  ASSERT_EQ(ile(kOdczytZaleznych), 1);
  w.UsunWezlyZalWyb.Click();
  KliknijWezel(*f, 4);
  f->SpeedButtonZakoncz.Click();
  EXPECT_EQ(ile(kOdczytZaleznych), 0);
  EXPECT_FALSE(E().Pliki().ZAL.Istnieje());
}

}  // namespace
}  // namespace qd6::edytor::test
