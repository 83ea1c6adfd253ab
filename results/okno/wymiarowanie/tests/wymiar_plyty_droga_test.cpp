// "Wymiar" on the solved plate of the road tests, pressed as a user
// presses it: the beam data of a plate without RC design data go, and a
// PN-B design says which code it works to.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/wyniki.h"

namespace qd6::droga {
namespace {

namespace fs = std::filesystem;

class WymiarPlyty : public PlytaZelbetowaWOknie {
 protected:
  void Zapisz(const char* ext) {
    std::ofstream o(folder_ / (std::string("Test.") + ext), std::ios::binary);
    const std::string zera(456, '\0');
    o.write(zera.data(), static_cast<std::streamsize>(zera.size()));
  }
};

// Without .ZBO the beams' .ZBB and .ZBD are deleted; no message, since no
// RC design data exist yet.
TEST_F(WymiarPlyty, BezDanychZelbetuUsuwaDaneBelek) {
  TFormWyniki& f = PlytaRozwiazana(3);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_FALSE(fs::exists(folder_ / "Test.ZBO"));
  Zapisz("ZBB");
  Zapisz("ZBD");
  komunikaty.clear();
  f.SpeedButtonWymiar.Click();
  EXPECT_FALSE(fs::exists(folder_ / "Test.ZBB"));
  EXPECT_FALSE(fs::exists(folder_ / "Test.ZBD"));
  EXPECT_TRUE(std::find(komunikaty.begin(), komunikaty.end(), "Wymiarowanie żelbetu wg PN-B") == komunikaty.end());
}

// The designed PN-B plate: "Wymiar" first says the code, and the beam
// data stay with the RC data.
TEST_F(WymiarPlyty, ZDanymiPNBInformujeIZachowujeBelki) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(fs::exists(folder_ / "Test.ZBO"));
  ASSERT_EQ(wyniki::Stan().NaglowekZadania.KodBetonu, 0);
  Zapisz("ZBB");
  komunikaty.clear();
  f.SpeedButtonWymiar.Click();
  ASSERT_FALSE(komunikaty.empty());
  EXPECT_EQ(komunikaty[0], "Wymiarowanie żelbetu wg PN-B");
  EXPECT_TRUE(fs::exists(folder_ / "Test.ZBB"));
}


// The reinforcement map's heading names the set in force, then its fire
// class and the expertise flag.
TEST_F(WymiarPlyty, NaglowekZbrojeniaNazywaZestawIKlaseOgniowa) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Warstwa.Zbrojenie);
  ASSERT_GT(w.ZelbetPlyt.NrMiejsca, 0);
  TZbrojenieObszaru& z = w.ZelbetPlyt.AktualneDaneZelb;
  const std::string zestaw = std::to_string(w.ZelbetPlyt.NrMiejsca) + "." + z.Opis.Tekst();
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  EXPECT_NE(Rysunek().FindText(zestaw), nullptr) << Rysunek().Listing().substr(0, 2000);
  z.Pozar = 5;
  z.Ekspert = 1;
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  EXPECT_NE(Rysunek().FindText(zestaw + " REI 180 EKSPERTYZA"), nullptr) << Rysunek().Listing().substr(0, 2000);
}

}  // namespace
}  // namespace qd6::droga
