// The derived analyses on a real task: the plate of the road tests solved
// by the real Kalder6 and designed by "Żelbet SGN", then "Metoda iteracyjna"
// of the deflections menu. The dialog of the derived analyses opens in its
// cracked-plate form, is answered as a user does, and the derived task is
// read back from its files; the solver is started on it and the old
// header does not overwrite the new one.
#include <filesystem>
#include <vector>

#include "common/naglowek_zadania.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "platform/procesy.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_dialog.h"
#include "results/okno/dialog_nielin.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/okno/ugiecia_zelb_okna.h"

namespace qd6::droga {
namespace {

namespace fs = std::filesystem;

class PrzypadekPochodnyDroga : public PlytaZelbetowaWOknie {
 protected:
  void TearDown() override {
    platform::Shell::setHook({});
    PlytaZelbetowaWOknie::TearDown();
  }
  template <class T>
  std::vector<T> Rekordy(const std::string& plik) {
    std::vector<T> r;
    EXPECT_EQ(PlikZadania((folder_ / plik).string(), sizeof(T)).CzytajWszystkie(r), StanPliku::Ok) << plik;
    return r;
  }
  std::vector<std::uint8_t> Bajty(const std::string& plik) {
    std::vector<std::uint8_t> b;
    EXPECT_EQ(PlikZadania((folder_ / plik).string(), 1).CzytajSurowe(b), StanPliku::Ok) << plik;
    return b;
  }
};

TEST_F(PrzypadekPochodnyDroga, MetodaIteracyjnaTworzyZadanieUgiecZarysowanejPlytyDlaSolvera) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  (void)f;
  okno.reset();
  TFormWyniki& g = Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::UstawMaterialZelbetu(w, 1);
  g.SpeedButtonMenu.SetDown(true);
  wyniki::UgieciaZelbOkna& U = *P().UgieciaZelb;
  U.Menu.Menu.OnPopup = [](::ui::Component*) {};
  g.SpeedButtonUg.Click();
  U.Menu.Menu.OnPopup = nullptr;
  ASSERT_TRUE(U.Pozycja("MetodaIteracyjna")->Visible());
  const std::vector<std::uint8_t> oglZrodla = Bajty("Test.OGL");
  const std::string temat = w.NaglowekZadania.Temat.Tekst();

  std::vector<platform::ProcessStart> starty;
  platform::Shell::setHook([&starty](const platform::ProcessStart& s, std::string&) {
    starty.push_back(s);
    return true;
  });
  struct Widok {
    std::string podpis, opis, zadanie, iter, dok;
    bool rysy = false, rysyWidoczne = false, drugiRzadWidoczny = true, elementyWidoczne = true, zalozenia = false,
         charakterystyczne = false, okWlaczone = false;
    std::vector<std::string> warianty;
  } v;
  int dialogi = 0;
  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& form) {
    if (auto* d = dynamic_cast<wyniki::TFormRysyPlyty*>(&form)) {
      d->ButtonOK.Click();
      return;
    }
    if (auto* d = dynamic_cast<wyniki::TFormNielin*>(&form)) {
      ++dialogi;
      v.podpis = d->Caption();
      v.opis = d->EditOpis.Text();
      v.zadanie = d->EditZadanie.Text();
      v.iter = d->EditIter.Text();
      v.dok = d->EditDok.Text();
      v.rysy = d->RadioButtonRysy.Checked();
      v.rysyWidoczne = d->RadioButtonRysy.Visible();
      v.drugiRzadWidoczny = d->RadioButtonIIgi.Visible();
      v.elementyWidoczne = d->GroupBoxElementy.Visible();
      v.zalozenia = d->SpeedButtonDane.Visible();
      v.charakterystyczne = d->RadioButtonChar.Checked();
      v.okWlaczone = d->ButtonOK.Enabled();
      for (int i = 0; i < d->CheckListBox.Items().Count(); ++i) v.warianty.push_back(d->CheckListBox.Items()[i]);
      // The user: one more iteration, one per cent more, the only variant
      // ticked, OK.
      d->UpDownIter.UserClick(ui::btNext);
      d->UpDownDok.UserClick(ui::btNext);
      if (!d->CheckListBox.Checked(0)) d->CheckListBox.UserToggle(0);
      d->ButtonOK.Click();
      return;
    }
    poprzedni(form);
  };
  U.Pozycja("MetodaIteracyjna")->Click();
  ui::App().ModalHandler = poprzedni;

  ASSERT_EQ(dialogi, 1) << (komunikaty.empty() ? "" : komunikaty.back());
  EXPECT_EQ(v.podpis, "Ugięcia zarysowanej płyty");
  EXPECT_TRUE(v.rysy);
  EXPECT_TRUE(v.rysyWidoczne);
  EXPECT_FALSE(v.drugiRzadWidoczny) << "a plate has no second-order run";
  EXPECT_FALSE(v.elementyWidoczne);
  EXPECT_TRUE(v.zalozenia);
  EXPECT_TRUE(v.charakterystyczne);
  EXPECT_EQ(v.opis, temat + " (ugięcia zarysowanej płyty)");
  EXPECT_EQ(v.zadanie, "Test_U");
  EXPECT_EQ(v.iter, "5");
  EXPECT_EQ(v.dok, "5%");
  ASSERT_EQ(v.warianty.size(), 1u);
  EXPECT_EQ(v.warianty[0].rfind("1.", 0), 0u) << v.warianty[0];

  // The derived task: cracked-plate run of 6 iterations to 6 %, its one
  // load case with the characteristic factor 1, the old results gone.
  ASSERT_TRUE(fs::exists(folder_ / "Test_U.OGL"));
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(PlikZadania((folder_ / "Test_U.OGL").string(), sizeof(TNaglowekZadania)), h),
            StanPliku::Ok);
  EXPECT_EQ(h.RodzajObliczen, 5);
  EXPECT_EQ(h.LiczbaIteracji, 6);
  EXPECT_FLOAT_EQ(h.DokladnoscIteracji, 6.0f);
  EXPECT_EQ(h.Temat.Tekst(), temat + " (ugięcia zarysowanej płyty)");
  EXPECT_EQ(h.LiczbaSchematow, 1);
  EXPECT_EQ(Rekordy<TSchematObciazen>("Test_U.WAR").size(), 1u);
  EXPECT_EQ(Rekordy<double>("Test_U.DEF"), std::vector<double>{1.0});
  EXPECT_FALSE(fs::exists(folder_ / "Test_U.PRS"));
  EXPECT_FALSE(fs::exists(folder_ / "Test_U.SWP"));
  EXPECT_EQ(Bajty("Test_U.ZBP"), Bajty("Test.ZBP")) << "the design goes with the task";
  EXPECT_EQ(Bajty("Test_U.RYP"), Bajty("Test.RYP"));
  EXPECT_TRUE(fs::exists(folder_ / "Test.PRS")) << "the solved task keeps its results";

  // The solver on the new task, then the program ends; the window's task
  // is the new one.
  ASSERT_EQ(starty.size(), 1u);
  EXPECT_NE(starty[0].program.find("Kalder6"), std::string::npos) << starty[0].program;
  EXPECT_EQ(starty[0].arguments, std::vector<std::string>{"Test_U"});
  EXPECT_TRUE(ui::App().Terminated());
  EXPECT_EQ(g.NazwaZadania, "Test_U");
  // Whatever writes the header while the program ends leaves both tasks'
  // general records as made.
  const std::vector<std::uint8_t> oglNowego = Bajty("Test_U.OGL");
  (void)wyniki::ZapiszNaglowekZadania(w);
  okno.reset();
  EXPECT_EQ(Bajty("Test_U.OGL"), oglNowego);
  EXPECT_EQ(Bajty("Test.OGL"), oglZrodla);
}

}  // namespace
}  // namespace qd6::droga
