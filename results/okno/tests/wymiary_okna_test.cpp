// "Wymiary" and "[O]Pokaż osie" of the "Pokaż" menu on the solved portal
// frame (feet 1 at (0,0,0) and 4 at (6,0,0), corners 2 at (0,0,3) and 3 at
// (6,0,3)), seen in the plane XZ: nodes clicked on the picture, the lines
// and labels read back from what the picture drew.
#include <cmath>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "common/rekordy_modelu.h"
#include "results/okno/menu_widoku_okna.h"
#include "results/okno/menu_pokazu_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/okno_testowe.h"
#include "ui/canvas_recording.h"

namespace qd6::wyniki::test {
namespace {

class WymiaryOkna : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_NO_FATAL_FAILURE(Rozwiazana());
  }
  std::unique_ptr<TFormWyniki> Otworz() {
    auto f = OtworzOknoWynikow<TFormWyniki>(folder_);
    if (Stan().NaglowekZadania.RzutPlaski != 2) f->MenuWidoku->RzutNaXZ.Click();
    // The overall dimensions write their lengths as the dimension lines do.
    if (f->Gabaryty.Checked()) f->Gabaryty.Click();
    return f;
  }
  static ui::TPoint Wezel(std::int32_t n) { return Stan().Rysunek.PunktyEkranu.at(static_cast<std::size_t>(n - 1)); }
  static ui::RecordingCanvas& Rysunek(TFormWyniki& f) { return RysunekOkna(f); }
  static std::vector<const ui::DrawOp*> Odcinki(TFormWyniki& f) {
    return Rysunek(f).OfKind(ui::DrawKind::LineTo);
  }
  // Whether the fresh picture draws a segment from a to b (either way) in
  // the pen colour given.
  static bool JestOdcinek(TFormWyniki& f, ui::TPoint a, ui::TPoint b, ui::Color kolor, int tolerancja = 0) {
    auto blisko = [tolerancja](ui::TPoint p, ui::TPoint q) {
      return std::abs(p.X - q.X) <= tolerancja && std::abs(p.Y - q.Y) <= tolerancja;
    };
    for (const ui::DrawOp* op : Odcinki(f)) {
      if (op->Points.size() != 2 || op->Pen.Color != kolor) continue;
      const ui::TPoint p = op->Points[0], q = op->Points[1];
      if ((blisko(p, a) && blisko(q, b)) || (blisko(p, b) && blisko(q, a))) return true;
    }
    return false;
  }
  static void Przerysuj(TFormWyniki& f) {
    Rysunek(f).Clear();
    f.PaintBoxSzkicPaint();
  }
  // The numbers written as dimension texts (" value ").
  static std::vector<double> Teksty(TFormWyniki& f) {
    std::vector<double> v;
    for (const ui::DrawOp* op : Rysunek(f).OfKind(ui::DrawKind::TextOut)) {
      const std::string& t = op->Text;
      if (t.size() < 3 || t.front() != ' ' || t.back() != ' ') continue;
      v.push_back(TekstNaLiczbe(Stan().Liczby, t.substr(1, t.size() - 2)));
    }
    return v;
  }
  static double Skala() { return Stan().Rysunek.SkalaRysunku * Stan().Rysunek.Powiekszenie; }
  // A new dimension between nodes a and b, placed by a click at `miejsce`
  // (the pointer moved there first).
  static void NowyWymiar(TFormWyniki& f, std::int32_t a, std::int32_t b) {
    f.DodajWym.Click();
    KliknijRysunek(f, Wezel(a));
    KliknijRysunek(f, Wezel(b));
  }
};

// Foot 1 and corner 2 share a screen vertical: the line is vertical without
// a question and measures |Δz| = 3 m. It follows the pointer in not-XOR
// (a second drawing at the same point takes it off) until the click 40
// pixels left of the nodes, which fixes the offset −40 px / (scale × zoom)
// and ticks "Pokaż wymiary"; the picture then has the line at x1 − 40 with
// its extension lines and the text 3.
TEST_F(WymiaryOkna, VerticalLineOfTwoNodesOnOneScreenVerticalMeasuresTheirHeight) {
  auto f = Otworz();
  f->DodajWym.Click();
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Wymiary - wybierz węzły");
  EXPECT_TRUE(f->OdcinekWybor.Checked());
  EXPECT_TRUE(f->SpeedButtonZakoncz.Visible());
  const ui::TPoint A = Wezel(1), B = Wezel(2);
  ASSERT_EQ(A.X, B.X);
  KliknijRysunek(*f, A);
  KliknijRysunek(*f, B);
  ASSERT_EQ(Stan().Rysunek.WymiaryRysunku.size(), 1u);
  EXPECT_TRUE(Stan().Rysunek.WymiaryRysunku[0].Pionowy);
  EXPECT_FALSE(Stan().Rysunek.WymiaryRysunku[0].Poziomy);
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Ustal miejsce wymiaru");

  Rysunek(*f).Clear();
  const int X = A.X - 40;
  f->PaintBoxSzkic.MouseMove({}, X, (A.Y + B.Y) / 2);
  // The line drawn at the placing's start is drawn again (taken off), then
  // the new one: A → (X, yA) → (X, yB) → B.
  int xor_ = 0, przezX = 0;
  for (const ui::DrawOp* op : Odcinki(*f)) {
    if (op->Pen.Mode != ui::pmNotXor || op->Pen.Color != ui::clGray) continue;
    ++xor_;
    przezX += op->Points.size() == 2 && (op->Points[0].X == X || op->Points[1].X == X);
  }
  EXPECT_EQ(xor_, 6) << Rysunek(*f).Listing();
  EXPECT_EQ(przezX, 3);
  EXPECT_FALSE(f->PokazWym.Checked());

  f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, X, (A.Y + B.Y) / 2);
  f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, X, (A.Y + B.Y) / 2);
  const TWymiar d = Stan().Rysunek.WymiaryRysunku.at(0);
  EXPECT_EQ(d.Widok, 2);
  EXPECT_NEAR(d.Odsuniecie, -40 / Skala(), 1e-9);
  EXPECT_NEAR(d.Wartosc, 3.0, 1e-9);
  EXPECT_TRUE(f->PokazWym.Checked());
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Wymiary - wybierz węzły");
  EXPECT_EQ(Stan().Rysunek.WymiaryRysunku.size(), 1u) << "the release of the placing click picks no node";

  Przerysuj(*f);
  const ui::Color model = Stan().KoloryRysunku[KolorGranatowy];
  EXPECT_TRUE(JestOdcinek(*f, {X, A.Y}, {X, B.Y}, model)) << Rysunek(*f).Listing();
  EXPECT_TRUE(JestOdcinek(*f, A, {X - 5, A.Y}, model)) << "the extension line 5 px past the line";
  EXPECT_EQ(Teksty(*f), std::vector<double>{3.0});
  // "Pokaż wymiary" unticked: no dimension drawn.
  f->PokazWym.Click();
  Przerysuj(*f);
  EXPECT_TRUE(Teksty(*f).empty());
  EXPECT_FALSE(JestOdcinek(*f, {X, A.Y}, {X, B.Y}, model));
}

// Foot 1 and corner 3 are aligned neither way: the pick asks with
// "Poziomo"/"Pionowo"; "Poziomo" makes a horizontal line of |Δx| = 6 m
// placed 30 px below node 1. It is not drawn in the plan view XY (made in
// another projection), and again when the view XZ comes back.
TEST_F(WymiaryOkna, SkewNodesAskTheDirectionAndTheLineKeepsToItsView) {
  auto f = Otworz();
  NowyWymiar(*f, 1, 3);
  ASSERT_EQ(Stan().Rysunek.WymiaryRysunku.size(), 1u);
  EXPECT_FALSE(Stan().Rysunek.WymiaryRysunku[0].Pionowy);
  EXPECT_FALSE(Stan().Rysunek.WymiaryRysunku[0].Poziomy);
  EXPECT_NE(Stan().Rysunek.KomunikatRysunku, "Ustal miejsce wymiaru") << "waits for the direction";
  f->MenuPokazu->WymiarPoziomy.Click();
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Ustal miejsce wymiaru");
  const ui::TPoint A = Wezel(1), C = Wezel(3);
  KliknijRysunek(*f, {(A.X + C.X) / 2, A.Y + 30});
  const TWymiar d = Stan().Rysunek.WymiaryRysunku.at(0);
  EXPECT_TRUE(d.Poziomy);
  EXPECT_NEAR(d.Wartosc, 6.0, 1e-9);
  EXPECT_NEAR(d.Odsuniecie, 30 / Skala(), 1e-9);
  f->SpeedButtonZakoncz.Click();
  Przerysuj(*f);
  const ui::Color model = Stan().KoloryRysunku[KolorGranatowy];
  EXPECT_TRUE(JestOdcinek(*f, {A.X, A.Y + 30}, {C.X, A.Y + 30}, model)) << Rysunek(*f).Listing();
  EXPECT_EQ(Teksty(*f), std::vector<double>{6.0});

  f->MenuWidoku->RzutNaXY.Click();
  ASSERT_EQ(Stan().NaglowekZadania.RzutPlaski, 3);
  Przerysuj(*f);
  EXPECT_TRUE(Teksty(*f).empty());
  f->MenuWidoku->RzutNaXZ.Click();
  Przerysuj(*f);
  EXPECT_EQ(Teksty(*f), std::vector<double>{6.0});
}

// Of two lines, a window about the middle of the first deletes it alone;
// "Usuń wszystkie" answered "Nie" keeps the other and draws nothing anew,
// "Tak" removes it.
TEST_F(WymiaryOkna, WindowDeletesTheLineWhoseMiddleItHoldsAndAllGoOnTak) {
  auto f = Otworz();
  const ui::TPoint A = Wezel(1), B = Wezel(2), D = Wezel(4);
  NowyWymiar(*f, 1, 2);  // vertical, 40 px left of the left column
  KliknijRysunek(*f, {A.X - 40, (A.Y + B.Y) / 2});
  KliknijRysunek(*f, Wezel(1));  // the horizontal of the two feet
  KliknijRysunek(*f, Wezel(4));
  KliknijRysunek(*f, {(A.X + D.X) / 2, A.Y + 25});
  f->SpeedButtonZakoncz.Click();
  ASSERT_EQ(Stan().Rysunek.WymiaryRysunku.size(), 2u);

  f->UsunWym.Click();
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Usuwanie wymiarów - wybierz wielkość wymiaru");
  EXPECT_TRUE(f->OknoWybor.Checked());
  // The first line's middle is (x1 − 40, (y1 + y2) / 2).
  const ui::TPoint s{A.X - 40, (A.Y + B.Y) / 2};
  f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, s.X - 3, s.Y - 3);
  f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, s.X + 3, s.Y + 3);
  ASSERT_EQ(Stan().Rysunek.WymiaryRysunku.size(), 1u);
  EXPECT_TRUE(Stan().Rysunek.WymiaryRysunku[0].Poziomy);
  f->SpeedButtonZakoncz.Click();

  Przerysuj(*f);
  odpowiedzi = {true};  // "Nie"
  f->UsunAllWym.Click();
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].Naglowek, "PYTANIE");
  EXPECT_EQ(wiadomosci[0].Tekst, "Usunąć wszystkie wymiary?");
  EXPECT_EQ(Stan().Rysunek.WymiaryRysunku.size(), 1u);
  EXPECT_EQ(Teksty(*f), std::vector<double>{6.0}) << "the picture as it was";
  odpowiedzi = {false};  // "Tak"
  f->UsunAllWym.Click();
  EXPECT_TRUE(Stan().Rysunek.WymiaryRysunku.empty());
  Przerysuj(*f);
  EXPECT_TRUE(Teksty(*f).empty());
}

// The construction axes of .OSP in the view XZ: the plane x = 3 stands as a
// vertical line midway between the columns, the level z = 1,5 as a
// horizontal line midway up, the plane y = 0 lies in the view and shows
// nothing, the skew plane through nodes 1 and 3 (and the Y axis) is a
// segment along the diagonal. The task opens with the item ticked; the
// item and the key O switch the axes off and on.
class OsieKonstrukcyjne : public WymiaryOkna {
 protected:
  static TOsKonstrukcyjna Os(const std::string& nazwa, Punkt3 a, Punkt3 b, Punkt3 c) {
    TOsKonstrukcyjna o{};
    o.Nazwa.Ustaw(nazwa);
    for (int k = 0; k < 3; ++k) o.Punkty[0][k] = a[k], o.Punkty[1][k] = b[k], o.Punkty[2][k] = c[k];
    return o;
  }
  void ZapiszOsie() {
    PlikZadania p(Sciezka("Rama", "OSP"), sizeof(TOsKonstrukcyjna));
    ASSERT_EQ(p.ZapiszWszystkie(std::vector<TOsKonstrukcyjna>{
                  Os("B", {3, 0, 0}, {3, 1, 0}, {3, 0, 1}), Os("+1,50", {0, 0, 1.5}, {1, 0, 1.5}, {0, 1, 1.5}),
                  Os("XZ", {0, 0, 0}, {1, 0, 0}, {0, 0, 1}), Os("S", {0, 0, 0}, {6, 0, 3}, {0, 1, 0})}),
              StanPliku::Ok);
  }
  std::vector<const ui::DrawOp*> Przerywane(TFormWyniki& f) {
    std::vector<const ui::DrawOp*> v;
    for (const ui::DrawOp* op : Odcinki(f))
      if (op->Pen.Color == ui::clFuchsia && op->Pen.Style == ui::psDash && op->Points.size() == 2) v.push_back(op);
    return v;
  }
  bool Napis(TFormWyniki& f, const std::string& t) {
    for (const ui::DrawOp* op : Rysunek(f).OfKind(ui::DrawKind::TextOut))
      if (op->Text == t) return true;
    return false;
  }
};

TEST_F(OsieKonstrukcyjne, AxesLevelsAndASkewPlaneInTheViewXZ) {
  ASSERT_NO_FATAL_FAILURE(ZapiszOsie());
  auto f = Otworz();
  f->SpeedButtonPokaz.Click();
  EXPECT_TRUE(f->PokazOsie.Visible());
  EXPECT_TRUE(f->PokazOsie.Checked());
  Przerysuj(*f);
  const ui::TPoint A = Wezel(1), B = Wezel(2), C = Wezel(3), D = Wezel(4);
  const std::vector<const ui::DrawOp*> linie = Przerywane(*f);
  ASSERT_EQ(linie.size(), 3u) << Rysunek(*f).Listing();
  bool pion = false, poziom = false, skos = false;
  for (const ui::DrawOp* op : linie) {
    const ui::TPoint p = op->Points[0], q = op->Points[1];
    if (p.X == q.X) pion = std::abs(p.X - (A.X + D.X) / 2) <= 1;
    if (p.Y == q.Y) poziom = std::abs(p.Y - (A.Y + B.Y) / 2) <= 1;
    if (p.X != q.X && p.Y != q.Y) {
      // Both ends on the screen line through nodes 1 and 3.
      auto naProstej = [&](ui::TPoint r) {
        const double k = double(C.Y - A.Y) / (C.X - A.X);
        return std::abs(A.Y + k * (r.X - A.X) - r.Y) <= 1.5;
      };
      skos = naProstej(p) && naProstej(q);
    }
  }
  EXPECT_TRUE(pion);
  EXPECT_TRUE(poziom);
  EXPECT_TRUE(skos);
  EXPECT_TRUE(Napis(*f, "B"));
  EXPECT_TRUE(Napis(*f, "+1,50"));
  EXPECT_TRUE(Napis(*f, "S"));
  EXPECT_FALSE(Napis(*f, "XZ"));

  f->PokazOsie.Click();
  EXPECT_FALSE(f->PokazOsie.Checked());
  Przerysuj(*f);
  EXPECT_TRUE(Przerywane(*f).empty());
  ui::KeyChar o = 'O';
  f->ButtonZamknijKeyPress(o);
  EXPECT_TRUE(f->PokazOsie.Checked());
  Przerysuj(*f);
  EXPECT_EQ(Przerywane(*f).size(), 3u);
}

// A damaged .OSP (not a whole record) is told at opening with the system's
// message, the item stays unticked, nothing is drawn, and the file is
// left as it was.
TEST_F(OsieKonstrukcyjne, DamagedFileIsToldAndLeftIntact) {
  {
    std::ofstream p(Sciezka("Rama", "OSP"), std::ios::binary);
    p << std::string(50, 'x');
  }
  const auto przed = Pliki("Rama");
  auto f = Otworz();
  EXPECT_TRUE(BylaWiadomosc("Zadanie zniszczone"));
  EXPECT_FALSE(f->PokazOsie.Checked());
  Przerysuj(*f);
  EXPECT_TRUE(Przerywane(*f).empty());
  wiadomosci.clear();
  f->PokazOsie.Click();
  EXPECT_TRUE(BylaWiadomosc("Zadanie zniszczone"));
  EXPECT_FALSE(f->PokazOsie.Checked());
  EXPECT_EQ(Pliki("Rama").at("Rama.OSP"), przed.at("Rama.OSP"));
}

}  // namespace
}  // namespace qd6::wyniki::test
