// "Siły w paśmie" / "Siły w belce" in the results window, on tasks written
// through the editor's store and solved by the real Kalder6: the options
// dialog, the axis clicked node by node on the picture, and the courses
// window read back from what it drew.
//
// The wall column: 1 m wide, 4 m high, 0.25 m thick, 2 x 4 elements, held
// at its foot, under its own weight γ = 24 kN/m³. Cut at height y its
// strip carries the weight above: N(y) = -γ·t·B·(H - y) = -6·(4 - y) kN,
// so -21, -15, -9, -3 kN at the stations 0.5 .. 3.5 m (the middles of the
// node pairs up the middle line); symmetric about that line it carries no
// shear and no moment.
//
// The plate: the simply supported square of the Navier tests (6 m, 12 x 12
// elements, q = 10 kN/m²). A beam along y = 3 on element edges sums the two
// elements at each edge, 0.5 m wide each: its moment is Navier's mx at
// the element centres (y = 2.75) times 1 m.
#include <QImage>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "komunikaty/okno_podpisu.h"
#include "results/okno/prety/dialog_sily_belki.h"
#include "results/okno/wykresy/okno_przebiegow.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/okno/tests/przebiegi_testowe.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/okno/prety/prety_okna.h"

namespace qd6::droga {
namespace {

using wyniki::TFormPrzebiegSW;
using wyniki::TFormSilyBelki;
using namespace wyniki::przebiegi_testy;

constexpr double kBSilyBelkiDroga = 1, kWysSilyBelkiDroga = 4, kTSilyBelkiDroga = 0.25, kGam = 24;

class SilyBelkiWOknie : public PlytaWOknie {
 protected:
  void SetUp() override {
    PlytaWOknie::SetUp();
    auto komunikat = ui::App().ModalHandler;
    ui::App().ModalHandler = [this, komunikat](ui::Form& f) {
      if (auto* d = dynamic_cast<TFormSilyBelki*>(&f)) {
        tytuly.push_back(d->Caption());
        d->RadioButtonChar.Click();
        if (ustaw) ustaw(*d);
        // "Ostatnie belki" closes the dialog itself.
        if (d->GetModalResult() != 0) return;
        if (anuluj)
          d->SpeedButtonAnuluj.Click();
        else
          d->ButtonOK.Click();
        return;
      }
      if (auto* p = dynamic_cast<TFormPrzebiegSW*>(&f)) {
        ++okna;
        tytulyOkien.push_back(p->Caption());
        if (czytaj) czytaj(*p);
        p->ButtonOK.Click();
        return;
      }
      komunikat(f);
    };
  }
  void Sciana() {
    TarczaPodCiezarem(kBSilyBelkiDroga, kWysSilyBelkiDroga, kTSilyBelkiDroga, kGam, 2, 4);
    ASSERT_NO_FATAL_FAILURE(Licz());
    Otworz(false);
  }
  void Zacznij() {
    // The button belongs to the full menu.
    if (!okno->SpeedButtonMenu.Down()) okno->SpeedButtonMenu.Click();
    ASSERT_TRUE(okno->SpeedButtonEuler.Visible());
    okno->SpeedButtonEuler.Click();
  }
  // The wall's middle line, its plane fixed by the foot's left corner.
  void OsSrodkiem() {
    KliknijWezel(0.5, 0);
    KliknijWezel(0.5, kWysSilyBelkiDroga);
    KliknijWezel(0, 0);
  }
  // Row values read out at every station of the wall column (N, V, M).
  void CzytajSciane(TFormPrzebiegSW& d) {
    wiersze = d.Wiersze();
    for (double y : {0.5, 1.5, 2.5, 3.5}) odczyty.push_back(Odczyt(d, y, 3));
  }
  void SprawdzSciane() {
    ASSERT_EQ(wiersze.size(), 3u);
    EXPECT_EQ(wiersze[0].first, "N");
    EXPECT_EQ(wiersze[1].first, "V");
    EXPECT_EQ(wiersze[2].first, "M");
    ASSERT_EQ(odczyty.size(), 4u);
    for (std::size_t s = 0; s < 4; ++s) {
      const double y = 0.5 + static_cast<double>(s);
      SCOPED_TRACE(y);
      EXPECT_NEAR(odczyty[s][0], -kGam * kTSilyBelkiDroga * kBSilyBelkiDroga * (kWysSilyBelkiDroga - y), 0.06);
      EXPECT_NEAR(odczyty[s][1], 0, 0.06);
      EXPECT_NEAR(odczyty[s][2], 0, 0.06);
    }
  }
  // The plate beam along y = 3 picked by its two end nodes and its course
  // opened: V, T and M read at the kN element centres along it.
  void BelkaWzdluzSrodka(std::vector<std::vector<double>>& v) {
    czytaj = [&](TFormPrzebiegSW& d) {
      wiersze = d.Wiersze();
      for (int i = 0; i < kN; ++i) v.push_back(Odczyt(d, 0.25 + 0.5 * i, 3));
    };
    ASSERT_NO_FATAL_FAILURE(Zacznij());
    EXPECT_EQ(wyniki::Stan().Rysunek.KomunikatRysunku, "Wybierz oś belki");
    // Two nodes make a plate's straight axis; the pop-up then offers its
    // course or a further piece.
    KliknijWezel(0, 3);
    KliknijWezel(kA, 3);
    EXPECT_EQ(okna, 0);
    okno->WykresSW.Click();
    ASSERT_EQ(okna, 1) << (komunikaty.empty() ? "" : komunikaty[0]);
    ASSERT_EQ(wiersze.size(), 3u);
    EXPECT_EQ(wiersze[0].first, "V");
    EXPECT_EQ(wiersze[1].first, "T");
    EXPECT_EQ(wiersze[2].first, "M");
    ASSERT_EQ(v.size(), static_cast<std::size_t>(kN));
  }
  std::function<void(TFormSilyBelki&)> ustaw;
  std::function<void(TFormPrzebiegSW&)> czytaj;
  bool anuluj = false;
  int okna = 0;
  std::vector<std::string> tytuly, tytulyOkien;
  std::vector<std::pair<std::string, int>> wiersze;
  std::vector<std::vector<double>> odczyty;
};

TEST_F(SilyBelkiWOknie, WallColumnPickedUpItsMiddleShowsTheWeightAboveEachStation) {
  ASSERT_NO_FATAL_FAILURE(Sciana());
  EXPECT_EQ(okno->SpeedButtonEuler.Caption(), "Siły w paśmie");
  czytaj = [this](TFormPrzebiegSW& d) {
    CzytajSciane(d);
    // The extremes written beside the N row: the foot's and the top's.
    const std::vector<Opis> n = Opisy(d, 1, "kN");
    ASSERT_EQ(n.size(), 2u);
    EXPECT_NEAR(n[0].wartosc, -21, 0.06);
    EXPECT_NEAR(n[1].wartosc, -3, 0.06);
  };
  ASSERT_NO_FATAL_FAILURE(Zacznij());
  ASSERT_EQ(tytuly, std::vector<std::string>{"Siły w paśmie"});
  EXPECT_TRUE(okno->SpeedButtonZakoncz.Visible());
  EXPECT_EQ(wyniki::Stan().Rysunek.KomunikatRysunku, "Wybierz oś belki i punkt kierunkowy");
  OsSrodkiem();
  ASSERT_EQ(okna, 1) << (komunikaty.empty() ? "" : komunikaty[0]);
  EXPECT_EQ(tytulyOkien[0], "Przebiegi sił wewnętrznych (char.)");
  SprawdzSciane();
  EXPECT_TRUE(komunikaty.empty());
  // OK leaves the pick on for the next beam, its button marked purple;
  // "Zakończ" ends it and gives the button its resting blue again.
  EXPECT_TRUE(okno->Prety->WyborOsiBelki);
  EXPECT_EQ(okno->SpeedButtonEuler.GetFont().Color, ui::clPurple);
  okno->SpeedButtonZakoncz.Click();
  EXPECT_FALSE(okno->Prety->WyborOsiBelki);
  EXPECT_TRUE(okno->SpeedButtonEuler.Enabled());
  EXPECT_EQ(okno->SpeedButtonEuler.GetFont().Color, ui::clBlue);
}

// The strips of "Siły w paśmie" stay on the picture while their course is
// shown and the next axis is picked. After the wall column's middle line
// the repainted picture hatches, with the diagonal cross, each of the
// column's eight elements once (every station sums the element on each
// side of the line), draws the line three pixels wide through the middles
// of its consecutive nodes (y = 0.5 .. 3.5 m on x = 0.5 m), a yellow
// square about the first middle and the label "1" there. A second axis up
// the left edge, from its foot, is strip "2" at the middle of its first
// two nodes. "Zakończ" takes the strips off.
TEST_F(SilyBelkiWOknie, StripsSummedStayDrawnWithTheirNumbersUntilTheEnd) {
  ASSERT_NO_FATAL_FAILURE(Sciana());
  ASSERT_NO_FATAL_FAILURE(Zacznij());
  OsSrodkiem();
  ASSERT_EQ(okna, 1) << (komunikaty.empty() ? "" : komunikaty[0]);
  const wyniki::Wyniki& w = wyniki::Stan();
  auto punkt = [&w](double x, double y) { return w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(WezelW(x, y) - 1)); };
  auto srodek = [&](double x, double y0, double y1) {
    const ui::TPoint a = punkt(x, y0), b = punkt(x, y1);
    return ui::TPoint{(a.X + b.X) / 2, (a.Y + b.Y) / 2};
  };
  auto kreskowane = [this] {
    std::vector<const ui::DrawOp*> k;
    for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::Polygon))
      if (op->Brush.Style == ui::bsDiagCross) k.push_back(op);
    return k;
  };
  // The label box holding `t` whose corner is at p (left of and above it).
  auto etykieta = [this](const std::string& t, ui::TPoint p) {
    const ui::DrawOp* op = Rysunek().FindText(t);
    return op != nullptr && op->Points[0].X < p.X && op->Points[0].Y < p.Y;
  };

  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  const std::vector<const ui::DrawOp*> k = kreskowane();
  ASSERT_EQ(k.size(), 8u) << Rysunek().Listing().substr(0, 4000);
  for (const ui::DrawOp* op : k) {
    EXPECT_EQ(op->Points.size(), 5u);  // four corners, closed
    EXPECT_EQ(op->Points.front(), op->Points.back());
  }
  std::vector<ui::TPoint> linia;
  for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::LineTo))
    if (op->Pen.Width == 3) linia.push_back(op->Points[1]);
  EXPECT_EQ(linia, (std::vector<ui::TPoint>{srodek(0.5, 1, 2), srodek(0.5, 2, 3), srodek(0.5, 3, 4)}));
  const ui::TPoint p1 = srodek(0.5, 0, 1);
  bool kwadrat = false;
  for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::Rectangle))
    kwadrat |= op->Brush.Color == ui::clYellow && op->Rect.Left == p1.X - 4 && op->Rect.Top == p1.Y - 4 &&
               op->Rect.Right == p1.X + 4 && op->Rect.Bottom == p1.Y + 4;
  EXPECT_TRUE(kwadrat);
  EXPECT_TRUE(etykieta("1", p1));
  EXPECT_EQ(Rysunek().FindText("2"), nullptr);

  // The left edge, its plane fixed by the right foot corner.
  KliknijWezel(0, 0);
  KliknijWezel(0, kWysSilyBelkiDroga);
  KliknijWezel(1, 0);
  ASSERT_EQ(okna, 2) << (komunikaty.empty() ? "" : komunikaty[0]);
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  EXPECT_TRUE(etykieta("2", srodek(0, 0, 1)));
  EXPECT_TRUE(etykieta("1", p1));
  EXPECT_EQ(kreskowane().size(), 8u);

  okno->SpeedButtonZakoncz.Click();
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  EXPECT_TRUE(kreskowane().empty());
  EXPECT_EQ(Rysunek().FindText("1"), nullptr);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// While the strips of the wall column are shown, the picture's caption
// dialog offers "Rysunek modelu", ticked; a picture file then carries the
// strip (the red line, 3 pixels wide, through the middles of the column's
// middle nodes from y = 0.5 to 3.5 m, about 3 m at some 125 pixels a metre)
// with it ticked and not without it. After "Zakończ" the item is gone.
TEST_F(SilyBelkiWOknie, APictureFileCarriesTheStripsOnlyWithTheModelPicture) {
  ASSERT_NO_FATAL_FAILURE(Sciana());
  ASSERT_NO_FATAL_FAILURE(Zacznij());
  OsSrodkiem();
  ASSERT_EQ(okna, 1) << (komunikaty.empty() ? "" : komunikaty[0]);
  bool widoczny = false, zaznaczony = false, model = true;
  std::string nazwa;
  const auto dalej = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& f) {
    if (auto* d = dynamic_cast<TFormPodpis*>(&f)) {
      widoczny = d->CheckBoxModel.Visible();
      zaznaczony = d->CheckBoxModel.Checked();
      d->CheckBoxModel.SetChecked(model);
      d->RadioButtonPlik.Click();
      d->RadioButtonBMP.Click();
      d->CheckBoxKolor.SetChecked(true);
      d->EditPlik.SetText(nazwa);
      d->ButtonOk.Click();
      return;
    }
    dalej(f);
  };
  // The strongly red pixels of a written picture.
  auto czerwone = [this](const std::string& plik) {
    const QImage o(QString::fromStdString((folder_ / (plik + ".BMP")).string()));
    EXPECT_FALSE(o.isNull()) << plik;
    int n = 0;
    for (int y = 0; y < o.height(); ++y)
      for (int x = 0; x < o.width(); ++x) {
        const QRgb p = o.pixel(x, y);
        n += qRed(p) > 200 && qGreen(p) < 80 && qBlue(p) < 80;
      }
    return n;
  };
  nazwa = "ZPasmem";
  okno->SpeedButtonRys.Click();
  EXPECT_TRUE(widoczny);
  EXPECT_TRUE(zaznaczony);
  nazwa = "BezPasma";
  model = false;
  okno->SpeedButtonRys.Click();
  EXPECT_GT(czerwone("ZPasmem"), czerwone("BezPasma") + 3 * 200);

  okno->SpeedButtonZakoncz.Click();
  nazwa = "PoKoncu";
  okno->SpeedButtonRys.Click();
  EXPECT_FALSE(widoczny);
}

// The column's left edge as the axis, its plane fixed by the right foot
// corner: the same N acts 0.5 m off the axis, to the axis' right, so the
// beam's in-plane moment is M = -N·0.5; with V switched off in the dialog
// the window draws N and M only.
TEST_F(SilyBelkiWOknie, WallEdgeAxisCarriesTheMomentOfTheOffsetWeight) {
  ASSERT_NO_FATAL_FAILURE(Sciana());
  ustaw = [](TFormSilyBelki& d) { d.CheckBoxVy.Click(); };  // V off: rows N, M
  std::vector<std::vector<double>> v;
  czytaj = [&](TFormPrzebiegSW& d) {
    wiersze = d.Wiersze();
    for (double y : {0.5, 1.5, 2.5, 3.5}) v.push_back(Odczyt(d, y, 2));
  };
  ASSERT_NO_FATAL_FAILURE(Zacznij());
  KliknijWezel(0, 0);
  KliknijWezel(0, kWysSilyBelkiDroga);
  KliknijWezel(1, 0);
  ASSERT_EQ(okna, 1);
  ASSERT_EQ(wiersze.size(), 2u);
  EXPECT_EQ(wiersze[0].first, "N");
  EXPECT_EQ(wiersze[1].first, "M");
  ASSERT_EQ(v.size(), 4u);
  for (std::size_t s = 0; s < 4; ++s) {
    const double N = -kGam * kTSilyBelkiDroga * kBSilyBelkiDroga * (kWysSilyBelkiDroga - 0.5 - static_cast<double>(s));
    SCOPED_TRACE(s);
    EXPECT_NEAR(v[s][0], N, 0.06);
    EXPECT_NEAR(v[s][1], -N * 0.5, 0.06);
  }
}

// The envelope of the wall column's weight and half of it (two cases),
// "Tylko minimum" of the main window and "Wg N" of the beam dialog: the
// window names the extreme and the governing force, "(Min wg N)"; the
// minimum course is compressed at least by the weight above each station.
TEST_F(SilyBelkiWOknie, EnvelopeCaptionNamesTheGoverningForce) {
  TarczaPodCiezarem(kBSilyBelkiDroga, kWysSilyBelkiDroga, kTSilyBelkiDroga, kGam, 2, 4);
  DwaWarianty(1, {1, 1, 1}, {1, 1, 1});
  ASSERT_NO_FATAL_FAILURE(Licz());
  Otworz(false);
  okno->Warianty->MinObw.Click();
  ustaw = [](TFormSilyBelki& d) {
    ASSERT_TRUE(d.RadioButtonObw.Visible());
    d.RadioButtonObw.Click();
    d.RadioButtonN.Click();
  };
  czytaj = [this](TFormPrzebiegSW& d) {
    for (double y : {0.5, 1.5, 2.5, 3.5}) odczyty.push_back(Odczyt(d, y, 3));
  };
  ASSERT_NO_FATAL_FAILURE(Zacznij());
  ASSERT_NO_FATAL_FAILURE(OsSrodkiem());
  ASSERT_EQ(okna, 1) << (komunikaty.empty() ? "" : komunikaty[0]);
  ASSERT_EQ(wyniki::Stan().BiezacyWariant, 0);
  ASSERT_TRUE(wyniki::Stan().Menu.MinObw);
  EXPECT_EQ(tytulyOkien[0], std::string("Przebiegi sił wewnętrznych (Min wg N)") +
                                (wyniki::Stan().Menu.CharakterObw ? " (char.)" : " (obl.)"));
  ASSERT_EQ(odczyty.size(), 4u);
  for (std::size_t s = 0; s < 4; ++s) {
    const double y = 0.5 + static_cast<double>(s);
    SCOPED_TRACE(y);
    EXPECT_LE(odczyty[s][0], -kGam * kTSilyBelkiDroga * kBSilyBelkiDroga * (kWysSilyBelkiDroga - y) + 0.06);
  }
}

// Wrong axes are refused with the program's message and no course; the
// pick goes on, and a right axis afterwards still gives the course.
TEST_F(SilyBelkiWOknie, WrongAxesAreRefusedAndThePickGoesOn) {
  ASSERT_NO_FATAL_FAILURE(Sciana());
  ASSERT_NO_FATAL_FAILURE(Zacznij());
  struct Przypadek {
    const char* opis;
    std::vector<std::array<double, 2>> wezly;
    const char* komunikat;
  };
  const std::vector<Przypadek> przypadki = {
      {"one element's edge: no node between", {{0.5, 0}, {0.5, 1}, {0, 0}}, "Nie ma osi belki"},
      {"direction node on the axis", {{0.5, 0}, {0.5, kWysSilyBelkiDroga}, {0.5, 2}}, "Trzy węzły na prostej"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    komunikaty.clear();
    for (const auto& n : p.wezly) KliknijWezel(n[0], n[1]);
    ASSERT_EQ(komunikaty.size(), 1u);
    EXPECT_EQ(komunikaty[0], p.komunikat);
    EXPECT_EQ(okna, 0);
    EXPECT_TRUE(okno->Prety->WyborOsiBelki);
  }
  komunikaty.clear();
  czytaj = [this](TFormPrzebiegSW& d) { CzytajSciane(d); };
  OsSrodkiem();
  ASSERT_EQ(okna, 1);
  SprawdzSciane();
}

// Four elements asked across a column two elements wide: "Źle wybrana
// belka", no course window. The dialog keeps the choice for its next
// opening; "Anuluj" there ends the command with the buttons enabled.
TEST_F(SilyBelkiWOknie, TooManyStripsAreRefusedAndTheChoiceIsKept) {
  ASSERT_NO_FATAL_FAILURE(Sciana());
  ustaw = [](TFormSilyBelki& d) { d.RadioButton4.Click(); };
  ASSERT_NO_FATAL_FAILURE(Zacznij());
  OsSrodkiem();
  EXPECT_EQ(okna, 0);
  ASSERT_EQ(komunikaty.size(), 1u);
  EXPECT_EQ(komunikaty[0], "Źle wybrana belka");
  okno->SpeedButtonZakoncz.Click();
  bool cztery = false;
  ustaw = [&](TFormSilyBelki& d) { cztery = d.RadioButton4.Checked(); };
  anuluj = true;
  okno->SpeedButtonEuler.Click();
  EXPECT_TRUE(cztery);
  EXPECT_FALSE(okno->Prety->WyborOsiBelki);
  EXPECT_TRUE(okno->SpeedButtonSily.Enabled() || !okno->SpeedButtonSily.Visible());
  EXPECT_TRUE(okno->SpeedButtonEuler.Enabled());
}

// "Ostatnie belki" shows the beam of the last run at once, with no pick.
TEST_F(SilyBelkiWOknie, LastBeamsOpenTheCourseAtOnce) {
  ASSERT_NO_FATAL_FAILURE(Sciana());
  ASSERT_NO_FATAL_FAILURE(Zacznij());
  OsSrodkiem();
  ASSERT_EQ(okna, 1);
  okno->SpeedButtonZakoncz.Click();
  bool widoczny = false;
  ustaw = [&](TFormSilyBelki& d) {
    widoczny = d.SpeedButtonOstatnie.Visible();
    d.SpeedButtonOstatnie.Click();
  };
  czytaj = [this](TFormPrzebiegSW& d) { CzytajSciane(d); };
  okno->SpeedButtonEuler.Click();
  EXPECT_TRUE(widoczny);
  ASSERT_EQ(okna, 2);
  SprawdzSciane();
  EXPECT_FALSE(okno->Prety->WyborOsiBelki);
  EXPECT_TRUE(okno->SpeedButtonEuler.Enabled());
}

// An arched beam asks for three points on its axis, with the arc tool.
TEST_F(SilyBelkiWOknie, ArchedBeamAsksForThreePointsOnItsAxis) {
  ASSERT_NO_FATAL_FAILURE(Sciana());
  ustaw = [](TFormSilyBelki& d) { d.RadioButtonLukowa.Click(); };
  ASSERT_NO_FATAL_FAILURE(Zacznij());
  EXPECT_EQ(wyniki::Stan().Rysunek.KomunikatRysunku, "Wybierz trzy punkty na osi belki");
  EXPECT_TRUE(okno->LukWybor.Checked());
  // Two nodes are not yet an arc.
  KliknijWezel(0, 0);
  KliknijWezel(0.5, 1);
  EXPECT_EQ(okna, 0);
  EXPECT_TRUE(komunikaty.empty());
  okno->SpeedButtonZakoncz.Click();
  EXPECT_FALSE(okno->Prety->WyborOsiBelki);
}

TEST_F(SilyBelkiWOknie, PlateBeamOnElementEdgesFollowsNavier) {
  Otworz();
  EXPECT_EQ(okno->SpeedButtonEuler.Caption(), "Siły w belce");
  std::vector<std::vector<double>> v;
  ASSERT_NO_FATAL_FAILURE(BelkaWzdluzSrodka(v));
  const double Mc = Navier(2.75, 2.75).Mx;
  for (int i = 0; i < kN; ++i) {
    const double x = 0.25 + 0.5 * i;
    SCOPED_TRACE(x);
    EXPECT_NEAR(v[static_cast<std::size_t>(i)][2], Navier(x, 2.75).Mx * 1.0, 0.03 * Mc);
    EXPECT_NEAR(v[static_cast<std::size_t>(i)][1], 0, 0.01 * Mc + 0.01);
  }
}

}  // namespace
}  // namespace qd6::droga

namespace qd6::droga {
namespace {

// The plate as a cantilever: clamped along x = 0, free elsewhere, its
// material without Poisson's ratio, a line load p = 10 kN/m down along the
// free edge x = a given as node forces. Each strip along x then bends as a
// beam: m_x(x) = -p·(a - x) per metre (hogging, the sign of Navier's
// sagging moment turned), uniform across the width, the shear p per metre
// and no twist.
// The beam along y = 3 on element edges takes the two elements beside it,
// 1 m in all: M(x) = ∫ m_x dy = -p·(a - x)·1 m at the element centres.
class PasmoWspornika : public SilyBelkiWOknie {};

TEST_F(PasmoWspornika, StripOfACantileverPlateCarriesTheIntegralOfItsLinearMoment) {
  constexpr double p = 10;
  ASSERT_NO_FATAL_FAILURE(WspornikPlyty());
  auto W = [](int i, int j) { return j * (kN + 1) + i + 1; };
  SchematSilWezlowych("Krawędź");
  const double h = kA / kN;
  std::vector<TSilaSkupiona> sily;
  for (int j = 0; j <= kN; ++j)
    sily.push_back(Sila(W(kN, j), {0, 0, static_cast<float>(-p * h * (j == 0 || j == kN ? 0.5 : 1.0))}));
  ASSERT_EQ(P_().SKU.ZapiszWszystkie(sily), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Licz());
  Otworz(false);
  std::vector<std::vector<double>> v;
  ASSERT_NO_FATAL_FAILURE(BelkaWzdluzSrodka(v));
  for (int i = 0; i < kN; ++i) {
    const double x = 0.25 + 0.5 * i;
    SCOPED_TRACE(x);
    EXPECT_NEAR(v[static_cast<std::size_t>(i)][2], -p * (kA - x), 0.01 * p * kA);
    EXPECT_NEAR(std::fabs(v[static_cast<std::size_t>(i)][0]), p, 0.03 * p);  // V: the load beyond the cut
    EXPECT_NEAR(v[static_cast<std::size_t>(i)][1], 0, 0.01 * p * kA);         // T: no twist

  }
}

}  // namespace
}  // namespace qd6::droga
