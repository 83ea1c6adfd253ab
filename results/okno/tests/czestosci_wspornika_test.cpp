// "Lista częstości" of the results window on a cantilever whose natural
// frequencies the real Kalder6 solved: steel, L = 4 m in 40 bars, E =
// 200000 MPa, J = 3000 cm4 (EI = 6000 kNm2), A = 100 cm2, γ = 78.5 kN/m3,
// so m = 0.785 / 9.81 t/m. Euler–Bernoulli: ω_n = (β_n L)² √(EI / (m L⁴))
// with β_n L = 1.875104, 4.694091, 7.854757; f = ω / 2π, T = 2π / ω.
// The list is read from the window as it opens and from the file it
// saves; .ITD (the solver's frequencies) is read here line by line.
#include <cmath>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

#include "results/design/kalkulator/tests/zadanie_kalkulatora.h"
#include "results/listy/okno_listy.h"
#include "results/okno/tests/porady_listy.h"
#include "results/okno/tests/wymiarowanie_testowe.h"

namespace qd6::wyniki::testy {
namespace {

double LiczbaCzestosci(std::string s) {
  for (char& c : s)
    if (c == ',') c = '.';
  return std::stod(s);
}

std::vector<std::string> SlowaCzestosci(const std::string& linia) {
  std::istringstream s(linia);
  std::vector<std::string> w;
  for (std::string x; s >> x;) w.push_back(x);
  return w;
}

class CzestosciWspornika : public zelbet::test::ZadanieKalkulatora {
 protected:
  void SetUp() override {
    ZadanieKalkulatora::SetUp();
    Wlasciwosci(200000, 0.3, 78.5, 100, 1000, 3000, 3000);
    const int n = 40;
    std::vector<TWezel> wezly;
    std::vector<TPret> prety;
    for (int i = 0; i <= n; ++i) wezly.push_back(TWezel{kL * i / n, 0, 0});
    for (int i = 1; i <= n; ++i) prety.push_back(Pret(i, i + 1));
    Zapisz(4, wezly, prety, {}, {Podpora(1, 1, {0, 2, 4})});
    OpcjeObliczen(RodzajObliczenZadania::StatykaLiniowa, 60, "0,0001", 3);
    ASSERT_NO_FATAL_FAILURE(Licz("", "Test.PRD"));
    ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
    f = OtworzOkno(folder_);
    // The lists with five decimals.
    Stan().NaglowekZadania.MiejscaListy = 5;
  }
  void TearDown() override {
    f.reset();
    ZadanieKalkulatora::TearDown();
  }
  // The first number of every line of .ITD, as the solver printed it.
  std::vector<double> Itd() const {
    std::ifstream in(folder_ / "Test.ITD");
    std::vector<double> v;
    for (std::string l; std::getline(in, l);) {
      const std::vector<std::string> s = SlowaCzestosci(l);
      if (!s.empty()) v.push_back(LiczbaCzestosci(s[0]));
    }
    return v;
  }
  static constexpr double kL = 4;
  std::unique_ptr<TFormWyniki> f;
};

TEST_F(CzestosciWspornika, ListedFrequenciesAreTheSolversAndFollowEulerBernoulli) {
  const double skala = std::sqrt(6000 / (78.5 * 0.01 / 9.81 * std::pow(kL, 4)));
  const double bL[3] = {1.875104, 4.694091, 7.854757};
  const std::vector<double> itd = Itd();
  ASSERT_EQ(itd.size(), 3u);
  std::vector<std::string> linie, zapisane;
  std::string tytul;
  const std::filesystem::path plik = folder_ / "czestosci";
  akcje["TFormListy"] = [&](ui::Form& forma) {
    auto& l = static_cast<TFormListy&>(forma);
    tytul = l.Caption();
    for (int i = 0; i < l.ListBoxMax.Items().Count(); ++i) linie.push_back(l.ListBoxMax.Items()[i]);
    zapisane = LinieZapisanejListy(l, plik.string());
    l.ButtonOK.Click();
  };
  f->Dynamika.Click();
  f->SpeedButtonRozne.Click();
  ASSERT_TRUE(f->DaneOIteracjach.Visible());
  ASSERT_EQ(f->DaneOIteracjach.Caption(), "Lista częstości");
  f->DaneOIteracjach.Click();
  EXPECT_EQ(tytul, "Częstości drgań własnych");
  ASSERT_EQ(linie.size(), 3u);
  ASSERT_FALSE(zapisane.empty());
  for (std::size_t k = 0; k < 3; ++k) {
    SCOPED_TRACE(k + 1);
    const std::vector<std::string> s = SlowaCzestosci(linie[k]);
    ASSERT_EQ(s.size(), 5u) << linie[k];
    EXPECT_EQ(s[0], std::to_string(k + 1));
    const double w = LiczbaCzestosci(s[1]);
    EXPECT_DOUBLE_EQ(w, itd[k]) << s[1];
    const double eb = bL[k] * bL[k] * skala;
    EXPECT_NEAR(w, eb, 0.01 * eb);
    EXPECT_NEAR(LiczbaCzestosci(s[2]), w / (2 * std::numbers::pi), 0.51e-5) << s[2];
    EXPECT_NEAR(LiczbaCzestosci(s[3]), 2 * std::numbers::pi / w, 0.51e-5) << s[3];
    // The saved file holds the line as the window shows it.
    bool zapisana = false;
    for (const std::string& z : zapisane) zapisana = zapisana || SlowaCzestosci(z) == s;
    EXPECT_TRUE(zapisana) << linie[k];
  }
}

// In dynamics the window describes the shown mode: "[W]Nr:" and its
// number, the arrows' hint "Zmiana wektora własnego", and in the status
// bar ω, f = ω/2π and T = 2π/ω of the mode (Euler–Bernoulli within 1 %)
// and its error; the arrow up shows the second mode.
TEST_F(CzestosciWspornika, TheShownModeIsDescribedByItsFrequencies) {
  const double skala = std::sqrt(6000 / (78.5 * 0.01 / 9.81 * std::pow(kL, 4)));
  const double bL[2] = {1.875104, 4.694091};
  f->Dynamika.Click();
  ASSERT_FALSE(Stan().Menu.Statyka);
  // The mode shapes are shown as displacements.
  EXPECT_TRUE(Stan().Warstwa.Ugiecia);
  EXPECT_FALSE(f->Statyka.Checked());
  auto liczbaPanelu = [this](int i, const std::string& przed, const std::string& za) {
    const std::string t = f->StatusBar1.Panels[static_cast<std::size_t>(i)].Text;
    EXPECT_EQ(t.rfind(przed, 0), 0u) << t;
    EXPECT_GE(t.size(), przed.size() + za.size()) << t;
    if (t.size() < przed.size() + za.size()) return 0.0;
    EXPECT_EQ(t.substr(t.size() - za.size()), za) << t;
    return LiczbaCzestosci(t.substr(przed.size(), t.size() - przed.size() - za.size()));
  };
  for (int n = 1; n <= 2; ++n) {
    SCOPED_TRACE(n);
    ASSERT_EQ(Stan().BiezacyWariant, n);
    EXPECT_EQ(f->LabelNrWar.Caption(), "[W]Nr:" + std::to_string(n));
    EXPECT_EQ(f->UpDownNrWar.Hint(), "Zmiana wektora własnego");
    const double eb = bL[n - 1] * bL[n - 1] * skala;
    const double w = liczbaPanelu(0, "w: ", " 1/s");
    EXPECT_NEAR(w, eb, 0.01 * eb);
    EXPECT_NEAR(liczbaPanelu(1, "f: ", " Hz"), eb / (2 * std::numbers::pi), 0.01 * eb / (2 * std::numbers::pi));
    EXPECT_NEAR(liczbaPanelu(2, "T: ", " sek"), 2 * std::numbers::pi / eb, 0.01 * 2 * std::numbers::pi / eb);
    liczbaPanelu(3, "Błąd: ", " %");
    f->UpDownNrWar.UserClick(ui::btNext);
  }
  // Back to the statics: its first variant, the variant button shown; and
  // the dynamics again from the third mode: the first mode, its ω anew.
  f->Statyka.Click();
  EXPECT_TRUE(Stan().Menu.Statyka);
  EXPECT_TRUE(f->Statyka.Checked());
  EXPECT_FALSE(f->Dynamika.Checked());
  EXPECT_EQ(Stan().BiezacyWariant, 1);
  EXPECT_TRUE(f->SpeedButtonWariant.Visible());
  f->Dynamika.Click();
  f->UpDownNrWar.UserClick(ui::btNext);
  f->UpDownNrWar.UserClick(ui::btNext);
  ASSERT_EQ(Stan().BiezacyWariant, 3);
  f->Dynamika.Click();
  EXPECT_EQ(Stan().BiezacyWariant, 1);
  const double e1 = bL[0] * bL[0] * skala;
  EXPECT_NEAR(liczbaPanelu(0, "w: ", " 1/s"), e1, 0.01 * e1);
}

}  // namespace
}  // namespace qd6::wyniki::testy
