// "Obc.pow.wpływu" of the deflection menu as a user meets it: the simply
// supported plate of the road tests solved by the real Kalder6, the
// deflections shown with "M" down, the item clicked, the dialog
// "Obciążenia ciągłe" answered and the two text files of the task read
// back against the plate's antisymmetry.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "common/plik_tekstowy.h"
#include "results/dialogi/obciazenie_ciagle.h"
#include "results/okno/tests/plyta_w_oknie.h"

namespace qd6::droga {
namespace {

class PowierzchniaWplywu : public PlytaWOknie {
 protected:
  void SetUp() override {
    PlytaWOknie::SetUp();
    PrzechwytujDialog<wyniki::TFormObcCiagle>(dialogi, praca, [](wyniki::TFormObcCiagle& d) { d.SpeedButtonAnuluj.Click(); });
  }
  // The plate of 12 x 12 elements, no weight, pushed up by P at (1.5; 3)
  // and down by P at (4.5; 3): its deflection is antisymmetric about x = 3,
  // up on the left half and down on the right.
  void PlytaAntysymetryczna() {
    std::vector<TWezel> wezly;
    std::vector<TElementPlaski> el;
    ASSERT_NO_FATAL_FAILURE(KwadratZPodporami(kN, wezly, el));
    auto W = [](int i, int j) { return j * (kN + 1) + i + 1; };
    std::vector<TPodpora> podpory;
    for (int j = 0; j <= kN; ++j)
      for (int i = 0; i <= kN; ++i)
        if (i == 0 || j == 0 || i == kN || j == kN) podpory.push_back(Podpora(W(i, j), 1, {2}));
    Zapisz(9, wezly, {}, el, podpory);
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1;
    Schematy({s});
    ASSERT_EQ(P_().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(W(3, 6), {0, 0, 10}), Sila(W(9, 6), {0, 0, -10})}),
              StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Licz());
  }
  // The deflections shown with "M" down and the item clicked.
  void Kliknij() {
    if (!okno->SpeedButtonMenu.Down()) okno->SpeedButtonMenu.Click();
    okno->SpeedButtonUgiecia.Click();
    ASSERT_TRUE(wyniki::Stan().Warstwa.Ugiecia);
    ui::MenuItem* m = okno->PopupMenuUgiecia.Find("ObcPowWplywu");
    ASSERT_NE(m, nullptr);
    ASSERT_TRUE(m->Visible());
    m->Click();
  }
  std::vector<std::string> Linie(const char* roz) {
    std::vector<std::string> l;
    EXPECT_TRUE(CzytajPlikTekstowy((folder_ / (std::string("Test.") + roz)).string(), l)) << roz;
    return l;
  }
  int dialogi = 0;
  std::function<void(wyniki::TFormObcCiagle&)> praca;
};

// OK with the defaults writes the description and one line per element of
// each half: the 72 elements left of x = 3 to .PWP, the 72 right of it to
// .PWM, each "x y -1" of its centre in fields of ten with three decimals,
// ended by CR LF; then says so. The main window answers afterwards.
TEST_F(PowierzchniaWplywu, EachHalfOfAnAntisymmetricPlateGoesToItsFile) {
  ASSERT_NO_FATAL_FAILURE(PlytaAntysymetryczna());
  Otworz(false);
  praca = [](wyniki::TFormObcCiagle& d) {
    EXPECT_EQ(d.Caption(), "Obciążenia ciągłe");
    EXPECT_EQ(d.EditOpis.Text(), "Ciągłe do powierzchni wpływu");
    EXPECT_EQ(d.EditObc.Text(), "-1 kPa");
    EXPECT_EQ(d.Label3.Caption(), "Test.PWP");
    EXPECT_EQ(d.Label4.Caption(), "Test.PWM");
    d.ButtonOK.Click();
  };
  ASSERT_NO_FATAL_FAILURE(Kliknij());
  ASSERT_EQ(dialogi, 1);
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Obciążenie zapisane do plików"});
  for (const char* roz : {"PWP", "PWM"}) {
    SCOPED_TRACE(roz);
    const std::vector<std::string> l = Linie(roz);
    ASSERT_EQ(l.size(), 73u);
    EXPECT_EQ(l[0], "Ciągłe do powierzchni wpływu");
    std::vector<std::string> oczekiwane;
    // Elements row by row, 0.5 m each: centres at 0.25 + 0.5 i.
    for (int j = 0; j < kN; ++j)
      for (int i = 0; i < kN; ++i) {
        const bool lewa = i < kN / 2;
        if (lewa != (std::string(roz) == "PWP")) continue;
        char b[64];
        std::snprintf(b, sizeof b, "%10.3f%10.3f%10.3f", 0.25 + 0.5 * i, 0.25 + 0.5 * j, -1.0);
        oczekiwane.push_back(b);
      }
    EXPECT_EQ(std::vector<std::string>(l.begin() + 1, l.end()), oczekiwane);
  }
  // The files are code page 1250 with CR LF: the description's "ą" is one
  // byte, the first line ends with "\r\n".
  std::ifstream f(folder_ / "Test.PWP", std::ios::binary);
  const std::string surowy((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_EQ(surowy.substr(0, 30), std::string("Ci\xB9g\xB3""e do powierzchni wp\xB3ywu\r\n", 30));
  EXPECT_TRUE(okno->SpeedButtonUgiecia.Enabled()) << "the result buttons come back";

  // Files present: "Nie" keeps them and the dialog stays; "Anuluj" ends.
  komunikaty.clear();
  tak = true;  // the question's second button, "Nie"
  praca = [](wyniki::TFormObcCiagle& d) {
    d.EditObc.SetText("-5 kPa");
    d.ButtonOK.Click();
    EXPECT_EQ(d.GetModalResult(), 0) << "the dialog stays open";
    d.SpeedButtonAnuluj.Click();
  };
  ASSERT_NO_FATAL_FAILURE(Kliknij());
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Takie pliki już są"});
  EXPECT_EQ(Linie("PWP").at(1).substr(20), "    -1.000");
  // "Tak" rewrites them with the new load.
  komunikaty.clear();
  tak = false;
  praca = [](wyniki::TFormObcCiagle& d) {
    d.EditObc.SetText("-5 kPa");
    d.ButtonOK.Click();
  };
  ASSERT_NO_FATAL_FAILURE(Kliknij());
  EXPECT_EQ(komunikaty, (std::vector<std::string>{"Takie pliki już są", "Obciążenie zapisane do plików"}));
  EXPECT_EQ(Linie("PWM").at(1).substr(20), "    -5.000");
}

// A free plate on a Winkler subsoil under its weight sinks at every node:
// no zero line, refused before the dialog, no file written. (The simply
// supported plate would not do: its corners lift a little on the stiff
// springs of its supports.)
TEST_F(PowierzchniaWplywu, DeflectionOfOneSignIsRefused) {
  ASSERT_NO_FATAL_FAILURE(PlytaNaPodlozu(6, 6, 10));
  ASSERT_NO_FATAL_FAILURE(Licz());
  Otworz(false);
  komunikaty.clear();  // the start's question whether it is a foundation slab
  ASSERT_NO_FATAL_FAILURE(Kliknij());
  EXPECT_EQ(dialogi, 0);
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Nie ma linii zerowej"});
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Test.PWP"));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Test.PWM"));
}

}  // namespace
}  // namespace qd6::droga
