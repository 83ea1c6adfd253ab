// The order of the last steps of the results picture on the plate of the
// road tests (12 × 12 elements of 0,5 m, solved by the real Kalder6): the
// bar results' title over the node numbers and supports, and the marks
// over the footer — the searched node, the pick crosshair, then the
// hinges — drawn after the output target is reset, the hinges still at
// the size of the page.
#include <algorithm>
#include <string>
#include <vector>

#include "results/okno/menu_widoku_okna.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/rysunki/rysunek.h"
#include "ui/canvas_recording.h"

namespace qd6::droga {
namespace {

class KolejnoscRysunku : public PlytaWOknie {
 protected:
  // The index of the first operation that `pasuje` accepts, or ops.size().
  template <class F>
  static std::size_t Pierwsza(const std::vector<ui::DrawOp>& ops, F pasuje) {
    return static_cast<std::size_t>(std::find_if(ops.begin(), ops.end(), pasuje) - ops.begin());
  }
  // The solved plate with an object hinge at node 5 (.PGO), opened, with
  // "Przeguby" ticked.
  TFormWyniki& PlytaZPrzegubem() {
    Plyta();
    Licz();
    TPrzegubObiektowy p{};
    p.Wezel = kWezel;
    EXPECT_EQ(P_().PGO.ZapiszWszystkie(std::vector<TPrzegubObiektowy>{p}), StanPliku::Ok);
    TFormWyniki& f = Otworz(false);
    if (!f.PrzegubyPokaz.Checked()) f.PrzegubyPokaz.Click();
    EXPECT_TRUE(wyniki::Stan().Rysunek.Pokaz.PrzegubyPokaz);
    return f;
  }
  // The hinge circle: drawn with a pen of width 3 (times the page's line
  // factor on paper) and centred on node 5.
  static bool Przegub(const ui::DrawOp& op, ui::TPoint s) {
    return op.Kind == ui::DrawKind::Ellipse && (op.Rect.Left + op.Rect.Right) / 2 == s.X &&
           (op.Rect.Top + op.Rect.Bottom) / 2 == s.Y;
  }
  static constexpr int kWezel = 5;
};

// On the screen, with the window zoom waiting for its window and the mouse
// over the picture, the searched node's label comes first, then the pick
// crosshair (the XOR lines at the mouse), then the hinge circle over it.
TEST_F(KolejnoscRysunku, ThePickCrosshairStandsBetweenTheSearchedNodeAndTheHinges) {
  TFormWyniki& f = PlytaZPrzegubem();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  const ui::TPoint s = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(Pozycja(kWezel) - 1));
  w.Rysunek.SzukanyWezel = Pozycja(kWezel);
  f.MenuWidoku->ZoomOknem.Click();
  ASSERT_TRUE(w.Rysunek.WyborWToku);
  f.PaintBoxSzkic.MouseMove(0, s.X + 40, s.Y + 30);
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  const std::vector<ui::DrawOp>& ops = Rysunek().Ops();
  const std::size_t wezel = Pierwsza(ops, [](const ui::DrawOp& op) { return op.Text == "Węzeł: 5"; });
  const std::size_t krzyz = Pierwsza(ops, [](const ui::DrawOp& op) {
    return op.Kind == ui::DrawKind::LineTo && op.Pen.Mode == ui::pmNotXor && op.Points.size() == 2 &&
           op.Points[1].X == op.Points[0].X;
  });
  const std::size_t przegub = Pierwsza(ops, [s](const ui::DrawOp& op) { return Przegub(op, s); });
  ASSERT_LT(wezel, ops.size()) << "the searched node's label";
  ASSERT_LT(krzyz, ops.size()) << "the crosshair";
  ASSERT_LT(przegub, ops.size()) << "the hinge";
  EXPECT_EQ(ops[krzyz].Points[0].X, s.X + 40);
  EXPECT_LT(wezel, krzyz);
  EXPECT_LT(krzyz, przegub);
}

// On a page (page pixels per mm 20) the footer's task line comes before
// the searched node's label and the hinge; the hinge keeps the page size
// of the object hinge, round(icon · 20 / 5) div 2, though the target is
// the screen again by then; no crosshair goes onto paper. On the screen
// the circle has the icon size itself.
TEST_F(KolejnoscRysunku, TheHingesOfAPageKeepThePageSizeAfterTheTargetIsReset) {
  TFormWyniki& f = PlytaZPrzegubem();
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  const ui::TPoint s = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(Pozycja(kWezel) - 1));
  w.Rysunek.SzukanyWezel = Pozycja(kWezel);
  f.MenuWidoku->ZoomOknem.Click();
  f.PaintBoxSzkic.MouseMove(0, s.X + 40, s.Y + 30);
  const int ikona = std::max<int>(1, w.NaglowekZadania.IkonyPrzegubow);
  auto maluj = [&w](wyniki::CelRysunku cel) {
    w.Rysunek.Cel = cel;
    ui::RecordingCanvas c(w.Rysunek.SzerokoscRysunku, w.Rysunek.WysokoscRysunku);
    wyniki::RysujWyniki(w, c, w.Rysunek.SzerokoscRysunku, w.Rysunek.WysokoscRysunku);
    return c.Ops();
  };
  const double skala = w.Rysunek.SkalaStrony;
  w.Rysunek.SkalaStrony = 20;
  const std::vector<ui::DrawOp> strona = maluj(wyniki::CelRysunku::Strona);
  w.Rysunek.SkalaStrony = skala;
  EXPECT_EQ(w.Rysunek.Cel, wyniki::CelRysunku::Ekran);
  const std::size_t stopka = Pierwsza(strona, [](const ui::DrawOp& op) {
    return op.Kind == ui::DrawKind::TextOut && op.Text.find("Zadanie: ") != std::string::npos;
  });
  const std::size_t wezel = Pierwsza(strona, [](const ui::DrawOp& op) { return op.Text == "Węzeł: 5"; });
  const std::size_t przegub = Pierwsza(strona, [s](const ui::DrawOp& op) { return Przegub(op, s); });
  ASSERT_LT(stopka, strona.size()) << "the footer on paper";
  ASSERT_LT(przegub, strona.size()) << "the hinge on paper";
  EXPECT_LT(stopka, wezel);
  EXPECT_LT(wezel, przegub);
  EXPECT_EQ(strona[przegub].Rect.Right - strona[przegub].Rect.Left, 2 * ((4 * ikona) / 2));
  EXPECT_TRUE(std::none_of(strona.begin(), strona.end(), [](const ui::DrawOp& op) { return op.Pen.Mode == ui::pmNotXor; }));
  const std::vector<ui::DrawOp> ekran = maluj(wyniki::CelRysunku::Ekran);
  const std::size_t k = Pierwsza(ekran, [s](const ui::DrawOp& op) { return Przegub(op, s); });
  ASSERT_LT(k, ekran.size());
  EXPECT_EQ(ekran[k].Rect.Right - ekran[k].Rect.Left, 2 * ikona);
}

// The title of the reactions ("Reakcje: ..." or "Momenty utwierdzenia:
// ...") is written at the top left after the node numbers ("Węzłów") and
// the supports, not under them with the layer.
TEST_F(KolejnoscRysunku, TheTitleOfTheReactionsStandsOverTheNodeNumbers) {
  TFormWyniki& f = Otworz();
  wyniki::Wyniki& w = wyniki::Stan();
  if (!f.NumeryWezlow.Checked()) f.NumeryWezlow.Click();
  f.SpeedButtonReakcje.Click();
  ASSERT_TRUE(w.Warstwa.Reakcje);
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  const std::vector<ui::DrawOp>& ops = Rysunek().Ops();
  const ui::TPoint lewyGorny{w.Rysunek.LewyMargines + 3, w.Rysunek.GornyMargines + 3};
  const std::size_t tytul = Pierwsza(ops, [lewyGorny](const ui::DrawOp& op) {
    return op.Kind == ui::DrawKind::TextOut && op.Points.size() == 1 && op.Points[0] == lewyGorny &&
           (op.Text.rfind("Reakcje: ", 0) == 0 || op.Text.rfind("Momenty utwierdzenia: ", 0) == 0);
  });
  const std::string ostatni = std::to_string((kN + 1) * (kN + 1));
  std::size_t numer = ops.size();
  for (std::size_t i = 0; i < ops.size(); ++i)
    if (ops[i].Kind == ui::DrawKind::TextOut && ops[i].Text == ostatni) numer = i;
  ASSERT_LT(tytul, ops.size()) << Rysunek().Listing().substr(0, 2000);
  ASSERT_LT(numer, ops.size()) << "the node numbers";
  EXPECT_LT(numer, tytul);
}

}  // namespace
}  // namespace qd6::droga
