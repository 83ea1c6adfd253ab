// The stresses across the thickness at a stress read-out place: the 6 m
// square of the road tests solved by the real Kalder6, the stress layer
// entered by its button, "Odczyt wartości" of its menu with "M" down, "Na
// grubości elementu" ticked in the read-out dialog and the centre element
// picked; the sketch read back from the recording canvas: the face values
// against σ = n/t ∓ 6 m/t² (m from Navier's series, n by statics), the
// hatch of σx` on the right face linear between them and changing its
// colour where σ passes zero.
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "results/listy/odczyty_plaskie.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/warstwy_plaskie.h"
#include "results/okno/warianty/warianty_okna.h"

namespace qd6::droga {
namespace {

class NaprezeniaNaGrubosci : public PlytaWOknie {
 protected:
  void SetUp() override {
    PlytaWOknie::SetUp();
    auto dalej = ui::App().ModalHandler;
    ui::App().ModalHandler = [this, dalej](ui::Form& f) {
      dalej(f);
      if (auto* d = dynamic_cast<wyniki::TFormOdczytSig*>(&f)) {
        naGrubosci = d->CheckBoxGr.Visible();
        d->CheckBoxGr.SetChecked(true);
        d->ButtonOK.Click();
      }
    };
  }
  // The square as a shell simply supported along its edges under its own
  // weight and pulled along X by n [kN/m] on its edge x = a, its edge x = 0
  // held along X (the first corner also along Y), so that the membrane
  // stress is n/t across the whole shell.
  void PowlokaRozciagana(double n) {
    std::vector<TWezel> wezly;
    std::vector<TElementPlaski> el;
    ASSERT_NO_FATAL_FAILURE(KwadratZPodporami(kN, wezly, el));
    std::vector<TPodpora> podpory;
    std::vector<TSilaSkupiona> sily;
    const double h = kA / kN;
    for (int j = 0; j <= kN; ++j)
      for (int i = 0; i <= kN; ++i) {
        const int nr = j * (kN + 1) + i + 1;
        const bool brzeg = i == 0 || j == 0 || i == kN || j == kN;
        std::vector<int> s{5};
        if (brzeg) s.push_back(2);
        if (i == 0) s.push_back(0);
        if (nr == 1) s.push_back(1);
        podpory.push_back(Podpora(nr, 1, s));
        if (i == kN) sily.push_back(Sila(nr, {static_cast<float>(n * h * (j == 0 || j == kN ? 0.5 : 1.0)), 0, 0}));
      }
    Zapisz(10, wezly, {}, el, podpory);
    TSchematObciazen s = Schemat();
    s.Nazwa.Ustaw("Ciężar i naciąg");
    s.Grawitacja[2] = -1;
    s.SilySkupione = 1;
    s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1;
    Schematy({s});
    ASSERT_EQ(P_().SKU.ZapiszWszystkie(sily), StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Licz());
  }
  // The read-out with "Na grubości elementu" at the centre element: the
  // stress layer, its characteristic values, "M" down for the dialog.
  void OdczytNaGrubosci() {
    if (!okno->SpeedButtonMenu.Down()) okno->SpeedButtonMenu.Click();
    okno->SpeedButtonNaprezenia.Click();
    okno->Warianty->CharakterWar.Click();
    wyniki::Stan().Liczby.MiejscaDziesietneRysunku = 3;
    P().Sig.Pozycja("OdczytSig")->Click();
    e = ElementW(wyniki::Stan(), 2.75, 2.75);
    Wybierz(e);
    Rysunek().Clear();
    okno->PaintBoxSzkicPaint();
  }
  // The values of the label lines that begin with `przedrostek`, top down.
  std::vector<double> Wartosci(const std::string& przedrostek) {
    std::vector<std::pair<int, double>> t;
    for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::TextOut))
      if (op->Text.rfind(przedrostek, 0) == 0) t.push_back({op->Points.at(0).Y, Liczba(op->Text.substr(przedrostek.size()))});
    std::sort(t.begin(), t.end());
    std::vector<double> v;
    for (const auto& [y, x] : t) v.push_back(x);
    return v;
  }
  // The hatch lines of the right face: the strokes starting on the face's
  // middle (60 pixels across the sketch, so 30 right of the centre) between
  // its top and bottom edge (78 and 39 pixels above the centre), by their
  // start from the top, with their signed length and colour.
  struct Kreska {
    int y, dlugosc;
    ui::Color kolor;
  };
  std::vector<Kreska> KreskiPrawe() {
    const ui::TPoint S = wyniki::Stan().Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(e - 1));
    std::vector<Kreska> k;
    for (const ui::DrawOp& op : Rysunek().Ops())
      if (op.Kind == ui::DrawKind::LineTo && op.Points.size() == 2 && op.Points[0].X == S.X + 30 &&
          op.Points[0].Y >= S.Y - 78 && op.Points[0].Y <= S.Y - 39 &&
          op.Points[1].Y - op.Points[0].Y == op.Points[1].X - op.Points[0].X)
        k.push_back({op.Points[0].Y, op.Points[1].X - op.Points[0].X, op.Pen.Color});
    // The labels' leaders drawn later may start on the same rows.
    std::stable_sort(k.begin(), k.end(), [](const Kreska& a, const Kreska& b) { return a.y < b.y; });
    k.erase(std::unique(k.begin(), k.end(), [](const Kreska& a, const Kreska& b) { return a.y == b.y; }), k.end());
    return k;
  }
  // The checks of one sketch against the top and bottom σx` and σy` by
  // hand, `tol` the accuracy of the bending part (MPa).
  void SprawdzSzkic(double gornaX, double dolnaX, double gornaY, double dolnaY, double tol) {
    const std::vector<double> sx = Wartosci("sx`="), sy = Wartosci("sy`=");
    ASSERT_EQ(sx.size(), 2u) << Rysunek().Listing().substr(0, 3000);
    ASSERT_EQ(sy.size(), 2u);
    EXPECT_NEAR(sx[0], gornaX, tol);
    EXPECT_NEAR(sx[1], dolnaX, tol);
    EXPECT_NEAR(sy[0], gornaY, tol);
    EXPECT_NEAR(sy[1], dolnaY, tol);
    // 14 strokes from the top face to the bottom one, 39 pixels apart over
    // 13 steps; each as long as σ there against the sketch's largest
    // stress, which stands 30 pixels long.
    const std::vector<Kreska> k = KreskiPrawe();
    std::string kreski;
    for (const Kreska& x : k) kreski += std::to_string(x.y) + ":" + std::to_string(x.dlugosc) + " ";
    ASSERT_EQ(k.size(), 14u) << kreski;
    const double f = std::max({std::fabs(sx[0]), std::fabs(sx[1]), std::fabs(sy[0]), std::fabs(sy[1])});
    const wyniki::Wyniki& w = wyniki::Stan();
    for (int i = 0; i < 14; ++i) {
      EXPECT_EQ(k[static_cast<std::size_t>(i)].y - k[0].y, 39 * i / 13);
      const double G = sx[0] + (sx[1] - sx[0]) * i / 13;
      EXPECT_NEAR(k[static_cast<std::size_t>(i)].dlugosc, G * 30 / f, 1.01) << "stroke " << i + 1;
      // σ below zero in the text colour, above it in the highlight colour.
      const double Gr = gornaX + (dolnaX - gornaX) * i / 13;
      if (std::fabs(Gr) > 3 * tol) {
        EXPECT_EQ(k[static_cast<std::size_t>(i)].kolor, wyniki::Kolor(w, Gr > 0 ? wyniki::KolorCzerwony : wyniki::KolorNiebieski))
            << "stroke " << i + 1;
      }
    }
  }

  bool naGrubosci = false;
  int e = 0;
};

// A shell under bending m (Navier's Mx, My at the centre) and tension
// n = 230 kN/m along X (n/t = 1,15 MPa, half of 6 m/t²): σx` = n/t ∓ 6 m/t²
// at the faces, so σx` passes zero a quarter of the thickness below the top
// face, between the 4th and the 5th stroke; σy` = ∓ 6 My/t².
TEST_F(NaprezeniaNaGrubosci, ShellUnderBendingAndTensionShowsTheLinearStressBetweenItsFaces) {
  constexpr double n = 230;
  ASSERT_NO_FATAL_FAILURE(PowlokaRozciagana(n));
  Otworz(false);
  ASSERT_NO_FATAL_FAILURE(OdczytNaGrubosci());
  ASSERT_TRUE(naGrubosci) << "a shell offers the stresses across the thickness";
  const MomentyNaviera m = Navier(2.75, 2.75);
  const double sn = n / kH / 1000, sm = 6 * m.Mx / (kH * kH) / 1000, smy = 6 * m.My / (kH * kH) / 1000;
  ASSERT_NO_FATAL_FAILURE(SprawdzSzkic(sn - sm, sn + sm, -smy, smy, 0.03 * sm));
  const std::vector<Kreska> k = KreskiPrawe();
  const wyniki::Wyniki& w = wyniki::Stan();
  for (int i = 0; i < 14; ++i)
    EXPECT_EQ(k.at(static_cast<std::size_t>(i)).kolor, wyniki::Kolor(w, i < 4 ? wyniki::KolorNiebieski : wyniki::KolorCzerwony))
        << "stroke " << i + 1;
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// A plate whose thickness multipliers (.MNG) make its top face 1,5 times
// as stressed: σx` = −1,5 · 6 Mx/t² on top, 6 Mx/t² at the bottom; zero at
// 3/5 of the depth, between the 8th and the 9th stroke, whatever Mx is.
TEST_F(NaprezeniaNaGrubosci, PlateWithThicknessMultiplierScalesItsTopFace) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  ASSERT_NO_FATAL_FAILURE(Licz());
  ASSERT_EQ(PlikZadania((folder_ / "Test.MNG").string(), sizeof(wyniki::TMnoznikGrubosci))
                .ZapiszWszystkie(std::vector<wyniki::TMnoznikGrubosci>{{1, 1, 1.5, 1.0, 1.0}}),
            StanPliku::Ok);
  Otworz(false);
  ASSERT_NO_FATAL_FAILURE(OdczytNaGrubosci());
  ASSERT_TRUE(naGrubosci) << "a plate with thickness multipliers offers it";
  const MomentyNaviera m = Navier(2.75, 2.75);
  const double sm = 6 * m.Mx / (kH * kH) / 1000, smy = 6 * m.My / (kH * kH) / 1000;
  ASSERT_NO_FATAL_FAILURE(SprawdzSzkic(-1.5 * sm, sm, -1.5 * smy, smy, 0.03 * 1.5 * sm));
  const std::vector<Kreska> k = KreskiPrawe();
  const wyniki::Wyniki& w = wyniki::Stan();
  for (int i = 0; i < 14; ++i)
    EXPECT_EQ(k.at(static_cast<std::size_t>(i)).kolor, wyniki::Kolor(w, i < 8 ? wyniki::KolorNiebieski : wyniki::KolorCzerwony))
        << "stroke " << i + 1;
}

}  // namespace
}  // namespace qd6::droga
