// The bar result layers of the results window on the portal frame of the
// suite (6 m span, 3 m high, both feet fixed, one section, self-weight
// only) solved by the real editor and solver. The bending moments worked by
// hand with the slope-deflection method (no sway, the same EI everywhere,
// axial strains neglected): with q the beam's weight per metre,
//   theta_B = qL^2/12 / (4EI/h + 2EI/L) = 1.8 q / EI,
//   corner  M_B = -4EI/h theta_B = -2.4 q   (tension outside, on top),
//   base    M_A = +2EI/h theta_B = +1.2 q   (tension inside),
//   midspan M   = qL^2/8 - 2.4 q = +2.1 q   (tension below).
// Each ordinate is drawn on the fibres in tension, -M along the bar's local
// y; the largest, the corner moment, is 30 pixels long on the screen and
// sets the length of the others.
#include <algorithm>
#include <cstdio>
#include <cmath>
#include <filesystem>
#include <memory>
#include <vector>

#include "common/plik_zadania.h"
#include "common/rekordy_obciazen.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/prety/prety_okna.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/okno/tests/okno_testowe.h"
#include "ui/canvas_recording.h"

namespace qd6::wyniki::test {
namespace {

// An ordinate of a diagram: its foot on a bar, its tip, drawn red
// (positive) or blue (negative).
struct Rzedna {
  ui::TPoint stopa, szczyt;
  ui::Color kolor;
};

class WarstwyPretow : public TestOkna {
 protected:
  // The solved frame with one PN-B factor for its load case whatever the
  // sign of a value: the design values are then the characteristic ones
  // times that factor, and the hand-worked ratios and balances hold. The
  // load file keeps its date, so the results stay newer than the model.
  void RozwiazanaZJednymMnoznikiem() {
    Rozwiazana();
    ZmienRekordy<TSchematObciazen>("Rama", "WAR", [](std::vector<TSchematObciazen>& r) {
      for (auto& s : r) s.Mnoznik[1] = s.Mnoznik[0];
    });
  }
  std::unique_ptr<TFormWyniki> Otworz() {
    auto f = std::make_unique<TFormWyniki>(wyniki::Stan(), std::vector<std::string>{(folder_ / "Rama").string()});
    f->SetVisible(true);
    return f;
  }
  static ui::RecordingCanvas& Rysunek(TFormWyniki& f) {
    return dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  }
  // The ordinates drawn from the points of the segment a-b (excluding its
  // ends' neighbourhood of `margines` pixels along it) across it.
  static std::vector<Rzedna> Rzedne(const ui::RecordingCanvas& c, ui::TPoint a, ui::TPoint b, int margines = 0) {
    std::vector<Rzedna> r;
    const bool pozioma = a.Y == b.Y;
    for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::LineTo)) {
      if (op->Pen.Color != ui::clRed && op->Pen.Color != ui::clBlue) continue;
      const ui::TPoint p = op->Points[0], q = op->Points[1];
      if (p.X == q.X && p.Y == q.Y) continue;
      const bool naOdcinku = pozioma ? p.Y == a.Y && q.X == p.X && p.X >= std::min(a.X, b.X) - margines &&
                                           p.X <= std::max(a.X, b.X) + margines
                                     : p.X == a.X && q.Y == p.Y && p.Y >= std::min(a.Y, b.Y) - margines &&
                                           p.Y <= std::max(a.Y, b.Y) + margines;
      if (naOdcinku) r.push_back({p, q, op->Pen.Color});
    }
    return r;
  }
};

TEST_F(WarstwyPretow, MomentDiagramOfThePortalFrameStandsOnTheTensionSideAtTheHandWorkedOrdinates) {
  RozwiazanaZJednymMnoznikiem();
  auto f = Otworz();
  f->PressKey(&f->ButtonZamknij, 'U', ui::ssCtrl, 21);  // the undeformed model
  Rysunek(*f).Clear();  // only what the force layer draws is read back
  f->SpeedButtonSily.Click();
  Wyniki& w = Stan();
  ASSERT_TRUE(w.Warstwa.SilyPretow);
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
  const ui::RecordingCanvas& c = Rysunek(*f);
  // The title of the layer names the bending moment.
  ASSERT_NE(c.FindText("Momenty gnące Mg [kNm]"), nullptr) << c.Listing();

  const auto& P = w.Rysunek.PunktyEkranu;  // nodes: feet 1 and 4, corners 2 and 3
  ASSERT_GE(P.size(), 4u);
  const ui::TPoint A = P[0], B = P[1], C = P[2], D = P[3];
  ASSERT_EQ(B.Y, C.Y);
  ASSERT_EQ(A.X, B.X);

  // The beam: blue ordinates upwards near the corners, red ones downwards
  // in the middle, the deepest at midspan, 2.1/2.4 of the corner's.
  const auto belka = Rzedne(c, B, C);
  ASSERT_GT(belka.size(), 10u) << c.Listing();
  const Rzedna* najwyzsza = nullptr;
  const Rzedna* najnizsza = nullptr;
  for (const Rzedna& r : belka) {
    if (!najwyzsza || r.szczyt.Y < najwyzsza->szczyt.Y) najwyzsza = &r;
    if (!najnizsza || r.szczyt.Y > najnizsza->szczyt.Y) najnizsza = &r;
    if (r.szczyt.Y < B.Y) {
      EXPECT_EQ(r.kolor, ui::clBlue);
    }
    if (r.szczyt.Y > B.Y) {
      EXPECT_EQ(r.kolor, ui::clRed);
    }
  }
  const double naroze = B.Y - najwyzsza->szczyt.Y, srodek = najnizsza->szczyt.Y - B.Y;
  EXPECT_TRUE(najwyzsza->stopa.X - B.X <= 4 || C.X - najwyzsza->stopa.X <= 4);
  // Whole pixels make the flat top of the parabola some 80 pixels wide:
  // its middle is the midspan.
  int lewy = C.X, prawy = B.X;
  for (const Rzedna& r : belka) {
    if (r.szczyt.Y != najnizsza->szczyt.Y) continue;
    lewy = std::min(lewy, r.stopa.X);
    prawy = std::max(prawy, r.stopa.X);
  }
  EXPECT_NEAR((lewy + prawy) / 2.0, (B.X + C.X) / 2.0, 4);
  // The largest magnitude is drawn 30 pixels long (scale factor 1).
  EXPECT_NEAR(naroze, 30, 1);
  EXPECT_NEAR(srodek / naroze, 2.1 / 2.4, 0.04);
  // The zero of the moment lies where qx(L-x)/2 = 2.4 q: x = 3 - sqrt(4.2).
  const double zero = (3 - std::sqrt(4.2)) / 6;
  for (const Rzedna& r : belka) {
    const double t = double(r.stopa.X - B.X) / (C.X - B.X);
    if (t < zero - 0.03 || (t > zero + 0.03 && t < 1 - zero - 0.03) || t > 1 - zero + 0.03) {
      EXPECT_EQ(r.szczyt.Y < B.Y, t < zero || t > 1 - zero) << "at " << t;
    }
  }

  // The columns, one drawn upwards (1-2) and one downwards (3-4): at the
  // corners the ordinates stand outside the frame, at the feet inside, half
  // as long as at the corners; the picture is symmetric.
  for (const auto& [dol, gora, nazwa] : {std::tuple{A, B, "left"}, std::tuple{D, C, "right"}}) {
    const auto slup = Rzedne(c, dol, gora);
    ASSERT_GT(slup.size(), 5u) << nazwa;
    const int naZewnatrz = dol.X == A.X ? -1 : 1;
    const Rzedna* przyNarozu = nullptr;
    const Rzedna* przyStopie = nullptr;
    for (const Rzedna& r : slup) {
      if (!przyNarozu || std::abs(r.stopa.Y - gora.Y) < std::abs(przyNarozu->stopa.Y - gora.Y)) przyNarozu = &r;
      if (!przyStopie || std::abs(r.stopa.Y - dol.Y) < std::abs(przyStopie->stopa.Y - dol.Y)) przyStopie = &r;
    }
    const int zewn = (przyNarozu->szczyt.X - przyNarozu->stopa.X) * naZewnatrz;
    const int wewn = -(przyStopie->szczyt.X - przyStopie->stopa.X) * naZewnatrz;
    EXPECT_NEAR(zewn, naroze, 2) << nazwa << " column at the corner";
    EXPECT_NEAR(wewn / naroze, 1.2 / 2.4, 0.04) << nazwa << " column at the foot";
  }
}

// Colour bands chosen over the envelope shown with both extremes ("Pokaż
// razem", the full menu): a band shows one extreme, so "Tylko maximum"
// takes over and "Pokaż razem" leaves the envelope menu, also when that
// menu is opened again; "Wykresy rzędnych" offers "Pokaż razem" again.
TEST_F(WarstwyPretow, ColourBandsOfTheEnvelopeShowTheMaximumAloneAndOrdinatesOfferBothAgain) {
  Rozwiazana();
  auto f = Otworz();
  if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  f->SpeedButtonSily.Click();
  f->SpeedButtonObwiednia.Click();
  ASSERT_EQ(Stan().BiezacyWariant, 0);
  if (!f->Warianty->RazemObw.Checked()) f->Warianty->RazemObw.Click();
  ASSERT_TRUE(Stan().Menu.RazemObw);
  f->SpeedButtonSily.Click();
  ASSERT_TRUE(f->Prety->KolorySW.Visible());
  f->Prety->KolorySW.Click();
  EXPECT_TRUE(f->Prety->KolorySW.Checked());
  EXPECT_FALSE(f->Prety->WykresySW.Checked());
  EXPECT_TRUE(f->Warianty->MaxObw.Checked());
  EXPECT_TRUE(Stan().Menu.MaxObw);
  EXPECT_FALSE(Stan().Menu.RazemObw);
  EXPECT_FALSE(f->Warianty->RazemObw.Visible());
  f->SpeedButtonObwiednia.Click();
  EXPECT_FALSE(f->Warianty->RazemObw.Visible());
  EXPECT_FALSE(Stan().Menu.RazemObw);
  f->SpeedButtonSily.Click();
  f->Prety->WykresySW.Click();
  EXPECT_TRUE(f->Prety->WykresySW.Checked());
  EXPECT_FALSE(f->Prety->KolorySW.Checked());
  EXPECT_TRUE(f->Warianty->RazemObw.Visible());
}

// The reactions of the same frame: each foot carries half of the weight,
// 2·3 m of column and 6 m of beam at q, 12 q / 2 = 6 q up, and the thrust
// of the columns' shear (2.4 q + 1.2 q)/3 m = 1.2 q, inwards; the sums
// equal the loads: Z = 12 q, X = 0.
TEST_F(WarstwyPretow, ReactionLayerSumsBalanceTheSelfWeight) {
  RozwiazanaZJednymMnoznikiem();
  auto f = Otworz();
  f->SpeedButtonReakcje.Click();
  Wyniki& w = Stan();
  ASSERT_TRUE(w.Warstwa.Reakcje);
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
  EXPECT_EQ(f->SpeedButtonReakcje.GetFont().Color, ui::clPurple);
  const ui::RecordingCanvas& c = Rysunek(*f);
  ASSERT_NE(c.FindText("Reakcje: X Z"), nullptr) << c.Listing();
  std::string suma;
  for (const std::string& t : c.Texts())
    if (t.rfind("Suma", 0) == 0) suma = t;
  ASSERT_FALSE(suma.empty()) << c.Listing();
  std::replace(suma.begin(), suma.end(), ',', '.');  // the decimal comma
  // q = 25 kN/m3 · 0.12 m2 = 3 kN/m; the variant shows design values, the
  // self-weight's factor 1.1.
  const double q = 3.0 * 1.1;
  double x = 1e9, z = 1e9;
  ASSERT_EQ(std::sscanf(suma.c_str(), "Suma: X=%lf: Z=%lfkN", &x, &z), 2) << suma;
  EXPECT_NEAR(x, 0, 0.01);
  EXPECT_NEAR(z, 12 * q, 0.05);
  // The arrows at the feet: red (positive) and blue (negative) lines; the
  // longest, the vertical reaction 6 q, is drawn at both feet alike.
  const auto& P = w.Rysunek.PunktyEkranu;
  int pionowe = 0, poziome = 0;
  for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::LineTo)) {
    if (op->Pen.Color != ui::clRed && op->Pen.Color != ui::clBlue) continue;
    const ui::TPoint a = op->Points[0], b = op->Points[1];
    for (int stopa : {0, 3}) {
      if (a != P[stopa]) continue;
      if (a.X == b.X) ++pionowe;
      if (a.Y == b.Y) ++poziome;
    }
  }
  EXPECT_EQ(pionowe, 2) << c.Listing();
  EXPECT_EQ(poziome, 2) << c.Listing();
}

}  // namespace
}  // namespace qd6::wyniki::test
