// The solver window at start-up, in-process on the headless backend: what
// it shows of the task, the settings it reads, and its small handlers.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "komunikaty/komunikat_formy.h"
#include "solver/przebieg/forma_solvera.h"
#include "solver/przebieg/tests/pomocnicze.h"
#include "ui/aplikacja.h"

namespace qd6::kalder {
namespace {

using test::FolderTestu;

const std::string kClose = std::string(KluczBazowy) + "\\CLOSE";

struct Forma : ::testing::Test {
  FolderTestu folder;
  test::Model m;
  Forma() {
    NowyStanSolvera();
    m.typ = 4;
    m.DodajWezel(0, 0, 0, {1, 0, 1, 0, 1, 0});
    m.DodajWezel(4, 0, 0, {1, 0, 1, 0, 1, 0});
    m.DodajPret(1, 2, 1, 1);
    for (int c = 0; c < 3; ++c) m.DodajSchemat();
  }
  ~Forma() override { ui::App().ModalHandler = nullptr; }
};

TEST_F(Forma, PowlokaNieliniowaZPodlozemUwarstwionym) {
  m.typ = 10;
  TNaglowekZadania h = m.Naglowek();
  h.RodzajObliczen = 3;
  h.RodzajPodloza = 1;
  h.DokladnoscIteracji = 2.5f;
  h.LiczbaIteracji = 7;
  h.LiczbaPlaskichSolvera = 12;
  m.ZapiszPliki(h);
  m.Zapisz("EGR", std::vector<std::array<std::uint8_t, 16>>(5));
  TFormSolver f(StanSolvera(), {"T"});
  f.Show();
  EXPECT_EQ(f.Caption(), "Statyka nieliniowa (podłoże uwarstwione)");
  EXPECT_EQ(f.EditTypModelu.Text(), "Powłoka");
  EXPECT_EQ(f.EditTemat.Text(), "Belka testowa");
  for (ui::Label* l : {&f.Label15, &f.Label16, &f.LabelDok, &f.LabelIter}) EXPECT_TRUE(l->Visible()) << l->Name();
  EXPECT_EQ(f.LabelDok.Caption(), "2,5%");
  EXPECT_EQ(f.LabelIter.Caption(), "7");
  EXPECT_EQ(f.LabelWezlow.Caption(), "2");
  EXPECT_EQ(f.LabelPretow.Caption(), "1");
  EXPECT_EQ(f.LabelPlyt.Caption(), "12");
  EXPECT_EQ(f.LabelObc.Caption(), "3");
  EXPECT_EQ(f.LabelPodlozy.Caption(), "5");
  EXPECT_EQ(f.LabelRownan.Caption(), "6");
  // "Powłok : " ends where the count begins.
  EXPECT_EQ(f.Label3.Caption(), "Powłok : ");
  EXPECT_EQ(f.Label3.Left() + f.Label3.Width(), f.LabelPlyt.Left());
  EXPECT_TRUE(f.PaintBoxNrWar.Visible());
  EXPECT_FALSE(f.ButtonWyniki.Visible());
  EXPECT_TRUE(f.ButtonLicz.Visible());
  EXPECT_EQ(f.LabelData.Caption(), "Wersja 6.24 z: 2024-02-15");
  EXPECT_EQ(f.PelnaSzerokosc(), f.Bevel6.Width() - 5);
}

TEST_F(Forma, StatykaLiniowaIDynamika) {
  m.ZapiszPliki();
  {
    TFormSolver f(StanSolvera(), {"T"});
    f.Show();
    EXPECT_EQ(f.Caption(), "Statyka liniowa");
    EXPECT_FALSE(f.PaintBoxNrWar.Visible());
    EXPECT_FALSE(f.LabelDok.Visible());
    EXPECT_EQ(f.EditTypModelu.Text(), "Rama płaska");
    EXPECT_EQ(f.Label6.Caption(), "Obciążeń :");
  }
  TNaglowekZadania h = m.Naglowek();
  h.Dynamika = 1;
  h.LiczbaCzestosci = 4;
  m.ZapiszPliki(h);
  NowyStanSolvera();
  TFormSolver f(StanSolvera(), {"T"});
  f.Show();
  EXPECT_EQ(f.Caption(), "Dynamika - częstości");
  EXPECT_EQ(f.LabelPrzem.Caption(), "Wektory własne");
  EXPECT_FALSE(f.LabelSilyWew.Visible());
  EXPECT_FALSE(f.Bevel9.Visible());
  EXPECT_FALSE(f.PanelSW.Visible());
  EXPECT_EQ(f.Label6.Caption(), "Częstości :");
  EXPECT_EQ(f.LabelObc.Caption(), "4");
}

// The temp drive: only "A:" .. "Z:" written exactly name a drive.
TEST_F(Forma, DyskTymczasowyZUstawien) {
  m.ZapiszPliki();
  const std::pair<const char*, int> przypadki[] = {{"D:", 4}, {"d:", 0}, {"A:", 1}, {"Z:", 26}, {"D:\\", 0}, {"", 0}};
  for (auto [tekst, dysk] : przypadki) {
    SCOPED_TRACE(tekst);
    ASSERT_TRUE(ZapiszTekstRejestru(kClose, "Dysk", tekst));
    Solver& s = NowyStanSolvera();
    TFormSolver f(StanSolvera(), {"T"});
    EXPECT_EQ(s.DyskTymczasowy, dysk);
  }
}

TEST_F(Forma, PolozenieOknaIKolorTla) {
  m.ZapiszPliki();
  const std::string vuroda = std::string(KluczBazowy) + "\\VURODA";
  ASSERT_TRUE(ZapiszTekstRejestru(vuroda, "Kolor", "2"));
  ASSERT_TRUE(ZapiszTekstRejestru(vuroda, "Red", "300"));
  ASSERT_TRUE(ZapiszTekstRejestru(vuroda, "Green", "1"));
  ASSERT_TRUE(ZapiszTekstRejestru(vuroda, "Blue", "2"));
  {
    TFormSolver f(StanSolvera(), {"T"});
    const int W = ui::Screen().Width(), H = ui::Screen().Height();
    EXPECT_EQ(f.Left(), W / 2 - f.Width() / 2);
    EXPECT_EQ(f.Top(), H / 2 - f.Height() / 2);
    // Red 300 keeps its low byte, 44; a palette-relative colour.
    EXPECT_EQ(f.GetColor(), static_cast<ui::Color>(0x0202012C));
  }
  ASSERT_TRUE(ZapiszFlageRejestru(kClose, "Double", true));
  TFormSolver f(StanSolvera(), {"T"});
  EXPECT_EQ(f.Left(), ui::Screen().Width() / 4 - f.Width() / 2);
}

// Another live run of the task holds the run lock: the question, and "Tak"
// ends the program before its message loop; the other run's work files are
// left alone.
TEST_F(Forma, InneObliczeniaTegoZadania) {
  m.ZapiszPliki();
  BlokadaPrzebiegu inna;
  ASSERT_TRUE(inna.Zajmij(0, "T"));
  std::filesystem::create_directories("T.$$$");
  { std::ofstream("T.$$$/MacPly.$$$") << "x"; }
  std::vector<std::string> pytania;
  ui::App().ModalHandler = [&](ui::Form& okno) {
    auto* k = dynamic_cast<solver::TFormMojBlad*>(&okno);
    ASSERT_NE(k, nullptr);
    pytania.push_back(k->Caption() + ": " + k->PanelOpis.Caption());
    k->ButtonOK.Click();
  };
  {
    TFormSolver f(StanSolvera(), {"T"});
    EXPECT_TRUE(f.ZakonczonyPrzyStarcie());
  }
  ASSERT_EQ(pytania.size(), 1u);
  EXPECT_EQ(pytania[0], "PYTANIE: Czy trwają już inne obliczenia?");
  EXPECT_TRUE(folder.Istnieje("T.$$$/MacPly.$$$"));
  ui::App().ResetTerminated();
}

// Work files without a live owner were left by a run that died: they go at
// start-up, without a question. Another task's run in the folder is not
// another run of this one.
TEST_F(Forma, PozostalosciZmarlegoPrzebieguBezPytania) {
  m.ZapiszPliki();
  BlokadaPrzebiegu innegoZadania;
  ASSERT_TRUE(innegoZadania.Zajmij(0, "U"));
  std::filesystem::create_directories("T.$$$");
  std::filesystem::create_directories("U.$$$");
  for (const char* n : {"T.$$$/MacBel.$$$", "T.$$$/Disp.$$$", "U.$$$/MacBel.$$$"}) std::ofstream(n) << "x";
  int pytania = 0;
  ui::App().ModalHandler = [&](ui::Form&) { ++pytania; };
  TFormSolver f(StanSolvera(), {"T"});
  EXPECT_FALSE(f.ZakonczonyPrzyStarcie());
  EXPECT_EQ(pytania, 0);
  EXPECT_FALSE(folder.Istnieje("T.$$$"));
  EXPECT_TRUE(folder.Istnieje("U.$$$/MacBel.$$$"));
}

TEST_F(Forma, LiniaPostepuIEscape) {
  m.ZapiszPliki();
  TFormSolver f(StanSolvera(), {"T"});
  f.Show();
  f.LiniaPostepu(2, 0);
  EXPECT_EQ(f.TekstLiniiPostepu(), "Schemat: 2");
  f.LiniaPostepu(2, 3);
  EXPECT_EQ(f.TekstLiniiPostepu(), "Schemat: 2         Iteracja: 3");
  // Escape on "Licz" closes the window.
  f.PressKey(&f.ButtonLicz, ui::VK_ESCAPE, 0, 27);
  EXPECT_FALSE(f.Visible());
}

}  // namespace
}  // namespace qd6::kalder
