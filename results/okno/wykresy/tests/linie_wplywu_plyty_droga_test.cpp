// Influence lines of plate results: the simply supported square plate of
// the road tests (6 m, 12 x 12 elements, 0.2 m, ν = 0.2) whose own weight
// q = 10 kN/m² is the permanent case, then twice more as the moving
// cases: once as it is and once doubled. The ordinates at an element are
// its value under q and under 2q, Navier's series times 1 and 2.
#include <cmath>
#include <string>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "results/linie_wykresu.h"
#include "results/okno/wykresy/linie_wplywu.h"
#include "results/okno/wykresy/okno_wykresu.h"
#include "results/okno/grunt/podloze_okna.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/okno/wykresy/tests/znaczniki_testowe.h"
#include "results/wyniki.h"
#include "ui/aplikacja.h"
#include "results/okno/warianty/warianty_okna.h"

namespace qd6::droga {
namespace {

class LiniaWplywuPlyty : public PlytaWOknie {
 protected:
  // The model with its weight as the one case.
  virtual void Model() { Plyta(); }
  // The axis the weight acts along: Z of plates, Y of walls.
  virtual int KierunekCiezaru() const { return 2; }
  void SetUp() override {
    PlytaWOknie::SetUp();
    ASSERT_NO_FATAL_FAILURE(Model());
    TSchematObciazen s = Schemat();
    s.Nazwa.Ustaw("Ciężar");
    s.Grawitacja[KierunekCiezaru()] = -1;
    s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1;
    TSchematObciazen raz = s, dwa = s;
    raz.Nazwa.Ustaw("Raz");
    raz.Atrybut = Warunkowy;
    dwa.Nazwa.Ustaw("Dwa");
    dwa.Atrybut = Warunkowy;
    dwa.Grawitacja[KierunekCiezaru()] = -2;
    H().RodzajRuchomego = 1;
    Schematy({s, raz, dwa});
    ASSERT_NO_FATAL_FAILURE(Licz());
    // The dialog of the cases taken as it opens.
    auto poprzedni = ui::App().ModalHandler;
    ui::App().ModalHandler = [this, poprzedni](ui::Form& f) {
      if (auto* d = dynamic_cast<wyniki::TFormLinie*>(&f)) {
        ++dialogi;
        d->ButtonOK.Click();
        return;
      }
      // A plate on subgrade asks whether its weight is a foundation
      // slab's: "Nie", the weight stays a load.
      if (auto* m = dynamic_cast<wyniki::TFormMojBlad*>(&f); m && m->PanelOpis.Caption() == "Czy jest to płyta fundamentowa?") {
        komunikaty.push_back(m->PanelOpis.Caption());
        m->SpeedButtonNie.Click();
        return;
      }
      if (poprzedni) poprzedni(f);
    };
    Otworz(false);
    PelneMenu();
  }
  // The line at the element nearest (x, y), the item of the layer's
  // menu clicked and the element's centre clicked.
  std::vector<double> Linia(wyniki::MenuWarstwyPlaskiej& menu, const char* pozycja, double x = 2.75,
                            double y = 2.75) {
    ui::MenuItem* m = menu.Pozycja(pozycja);
    EXPECT_NE(m, nullptr) << pozycja;
    if (!m) return {};
    EXPECT_TRUE(m->Visible());
    m->Click();
    EXPECT_EQ(dialogi, 1);
    EXPECT_EQ(wyniki::Stan().Rysunek.KomunikatRysunku, "Wybierz miejsce");
    const int e = ElementW(wyniki::Stan(), x, y);
    Klik(wyniki::Stan().Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(e - 1)));
    wyniki::TFormWykres* d = wyniki::OknoWykresu(*okno);
    EXPECT_NE(d, nullptr);
    if (!d) return {};
    okno_ = d;
    std::vector<double> v;
    for (const auto& p : wyniki::Stan().LinieWykresu.PunktyWykresu) v.push_back(p.Wartosc);
    return v;
  }
  int dialogi = 0;
  wyniki::TFormWykres* okno_ = nullptr;
};

TEST_F(LiniaWplywuPlyty, MomentLineAtAnElementScalesWithTheMovingCases) {
  okno->SpeedButtonMomenty.Click();
  if (!wyniki::Stan().Menu.CharakterWar) okno->Warianty->CharakterWar.Click();
  const std::vector<double> m = Linia(P().Mom, "LinieMom");
  ASSERT_EQ(m.size(), 2u);
  const double Mx = Navier(2.75, 2.75).Mx;
  EXPECT_NEAR(std::fabs(m[0]), Mx, 0.05 * Mx);
  EXPECT_NEAR(m[1], 2 * m[0], 1e-9 + 1e-6 * std::fabs(m[0]));
  EXPECT_EQ(okno_->Caption(), "Momenty mX (Linia wpływu)");
  // The picked element's centre is marked on the picture.
  const std::size_t e = static_cast<std::size_t>(ElementW(wyniki::Stan(), 2.75, 2.75) - 1);
  EXPECT_EQ(wyniki::test::ZnacznikiMiejsc(okno->PaintBoxSzkic),
            std::vector<ui::TPoint>{wyniki::Stan().Rysunek.SrodkiPlaskichEkranu.at(e)});
  // The element's other moment: My equals Mx on the diagonal.
  okno_->ComboBoxSklad.UserSelect(1);
  const auto& P = wyniki::Stan().LinieWykresu.PunktyWykresu;
  ASSERT_EQ(P.size(), 2u);
  EXPECT_NEAR(std::fabs(P[0].Wartosc), Navier(2.75, 2.75).My, 0.05 * Mx);
}

// The face stress σx = 6 mx / h² [MPa], under q and 2q; stress lines carry
// no influence suffix in their caption.
TEST_F(LiniaWplywuPlyty, StressLineIsTheFaceStressOfTheMoment) {
  okno->SpeedButtonNaprezenia.Click();
  if (!wyniki::Stan().Menu.CharakterWar) okno->Warianty->CharakterWar.Click();
  const std::vector<double> s = Linia(P().Sig, "LinieSigma");
  ASSERT_EQ(s.size(), 2u);
  EXPECT_EQ(P().Sig.Pozycja("LinieSigma")->Caption(), "Linie wplywu");
  const double sx = 6 * Navier(2.75, 2.75).Mx / (kH * kH) / 1000;
  EXPECT_NEAR(std::fabs(s[0]), sx, 0.05 * sx);
  EXPECT_NEAR(s[1], 2 * s[0], 1e-6 * std::fabs(s[0]) + 1e-9);
  EXPECT_EQ(okno_->Caption().rfind("Naprężenia Sig X", 0), 0u) << okno_->Caption();
  EXPECT_EQ(okno_->Caption().find("Linia wpływu"), std::string::npos);
}

// A free plate 4 m square on Winkler springs (k = 10 MPa/m) and nothing
// else sinks under its weight: the subgrade pushes back q = 10 kPa in the
// first moving case and twice that in the second.
class LiniaWplywuPodloza : public LiniaWplywuPlyty {
 protected:
  void Model() override { PlytaNaPodlozu(4, 4, 10); }
};

TEST_F(LiniaWplywuPodloza, SubgradeLineIsTheLoadOfEachCase) {
  okno->SpeedButtonOdpory.Click();
  ASSERT_TRUE(wyniki::Stan().Warstwa.Podloze);
  if (!wyniki::Stan().Menu.CharakterWar) okno->Warianty->CharakterWar.Click();
  ASSERT_EQ(Linia(okno->Podloze->Odp, "LinieOdporu").size(), 2u);
  // The item closes the layer first, and with it its kind of values: the
  // characteristic ones chosen in the diagram window.
  okno_->RadioButtonChar.Click();
  EXPECT_TRUE(wyniki::Stan().Menu.CharakterWar);
  std::vector<double> p;
  for (const auto& x : wyniki::Stan().LinieWykresu.PunktyWykresu) p.push_back(x.Wartosc);
  ASSERT_EQ(p.size(), 2u);
  // The element pressures of this coarse mesh scatter within 3 % about q
  // (inner elements above, corner ones below; their mean is q).
  EXPECT_NEAR(p[0], 10, 0.3);
  EXPECT_NEAR(p[1], 2 * p[0], 1e-6 * p[0]);
  EXPECT_EQ(okno_->Caption(), "Odpór podłoża");
  EXPECT_EQ(okno_->JednostkaWartosci, "[kPa]");
}

// A wall beam 8 m long, 2 m high, 0.25 m thick (γ = 24 kN/m³, ν = 0) of
// 32 x 8 elements on its bottom corners under its weight: beam theory's
// nx = σx t at the bottom element left of mid-span, σx = M (H/2 − y) / I
// with q = γ t H = 12 kN/m, M = q x (L − x) / 2, I = t H³ / 12 (the mesh is
// within 2 % of it); once and twice in the moving cases.
class LiniaWplywuSciany : public LiniaWplywuPlyty {
 protected:
  void Model() override { BelkaSciana(8, 2, 0.25, 24, 32, 8); }
  int KierunekCiezaru() const override { return 1; }
};

TEST_F(LiniaWplywuSciany, MembraneForceLineIsTheBeamsStressTimesTheThickness) {
  okno->SpeedButtonTnace.Click();
  ASSERT_TRUE(wyniki::Stan().Warstwa.SilyTarczowe);
  if (!wyniki::Stan().Menu.CharakterWar) okno->Warianty->CharakterWar.Click();
  const double x = 4 - 0.125, y = 0.125;
  const std::vector<double> n = Linia(P().Tar, "LinieTar", x, y);
  ASSERT_EQ(n.size(), 2u);
  const double q = 24 * 0.25 * 2, M = q * x * (8 - x) / 2, I = 0.25 * 8.0 / 12;
  const double nx = M * (1 - y) / I * 0.25;
  EXPECT_NEAR(n[0], nx, 0.02 * nx);
  EXPECT_NEAR(n[1], 2 * n[0], 1e-6 * std::fabs(n[0]));
  EXPECT_EQ(okno_->Caption(), "Siły tarczowe nx`");
  EXPECT_EQ(okno_->JednostkaWartosci, "[kN/m]");
}

}  // namespace
}  // namespace qd6::droga
