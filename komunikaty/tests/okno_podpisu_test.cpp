// The shared picture dialogs: the caption's rules, the proposed file name,
// the own size limits, the printed scale and the places of a page, and the
// page of pictures printed into one job.
#include "komunikaty/okno_podpisu.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "komunikaty/okno_strony.h"
#include "common/rejestr.h"
#include "platform/pliki.h"
#include "ui/aplikacja.h"
#include "ui/skrypt.h"

namespace fs = std::filesystem;
using namespace qd6;

namespace {

class OknoPodpisu : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    folder_ = fs::path(QD6_TEST_WORK_DIR) / "okno_podpisu" / info->name();
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    ::setenv("QD6_UI", "headless", 1);
    ::setenv("QD6_REGISTRY", (folder_ / "registry.ini").c_str(), 1);
    ::unsetenv("QD6_SCRIPT");
    ui::Script::Reset();
    o_.Podpis = &podpis_;
    o_.Strona = &strona_;
    o_.Naglowek = &naglowek_;
    o_.CzcionkaOpisow = &opisy_;
    o_.CzcionkaOdczytow = &odczyty_;
    o_.CzcionkaLiczb = &liczby_;
    o_.Komunikat = [this](const TrescKomunikatu& k) {
      komunikaty_.push_back(k.Naglowek + ": " + k.Linia1 + " / " + k.Linia2);
      return odpowiedz_;
    };
    podpis_.Katalog = folder_.string();
  }
  void TearDown() override { ui::App().ModalHandler = nullptr; }

  fs::path folder_;
  TPodpisRysunku podpis_;
  StanStronyRysunkow strona_;
  TNaglowekZadania naglowek_{};
  int opisy_ = 4, odczyty_ = 4, liczby_ = 4;
  OtoczenieWydruku o_;
  std::vector<std::string> komunikaty_;
  bool odpowiedz_ = true;
};

TEST(PodpisRysunku, CaptionBuilderKeepsTheTextAfterTheLastPoint) {
  struct Przypadek {
    const char* podpis;
    bool zNumerem;
    const char* wynik;
  };
  const Przypadek przypadki[] = {
      {"Rys.2.Momenty", true, "Rys.3.Momenty"},
      {"Rys.2.Plan 1.5", true, "Rys.3.5"},
      {"Momenty", true, "Rys.3.Momenty"},
      {"Rys.2.Momenty", false, "Rys.Momenty"},
  };
  for (const auto& p : przypadki) EXPECT_EQ(PodpisZPrefiksem(p.podpis, "Rys.", p.zNumerem, "3"), p.wynik) << p.podpis;
}

TEST(PodpisRysunku, TheNextFileName) {
  const std::pair<const char*, const char*> przypadki[] = {
      {"", "Rys"}, {"Rys", "Rys1"}, {"Rys6", "Rys7"}, {"Rys12", "Rys13"}, {"Rysunek", "Rys1"}, {"Widok", "Widok"}};
  for (const auto& [ostatnia, nastepna] : przypadki) EXPECT_EQ(NastepnaNazwaPliku(ostatnia), nastepna) << ostatnia;
}

TEST(StronaRysunkow, StandardAndSmallestScales) {
  const std::pair<int, int> normowe[] = {{3, 5}, {7, 10}, {12, 20}, {22, 25}, {79, 100}, {260, 500}, {20, 20}};
  for (const auto& [m, r] : normowe) EXPECT_EQ(SkalaNormowa(m), r) << m;
  // A 12 m wide model on a 180 mm picture filled to 0.85: trunc(12000/153)+1.
  EXPECT_EQ(SkalaMinimalna(12, 1, 180, 100, 0.85), 79);
  EXPECT_EQ(SkalaMinimalna(1, 6, 180, 100, 0.85), 71);
}

TEST(StronaRysunkow, PlacesOfAPage) {
  using V = std::vector<std::string>;
  EXPECT_EQ(PolozeniaNaStronie(0, 0, 7, 7), (V{"Góra", "Dół"}));  // A5
  EXPECT_EQ(PolozeniaNaStronie(1, 0, 7, 7), (V{"Góra"}));         // A4
  // An own height of 60 mm with margins of 7 mm: (302 - 14) div 65 = 4.
  EXPECT_EQ(PolozeniaNaStronie(5, 60, 7, 7), (V{"1", "2", "3", "4"}));
  EXPECT_EQ(PolozeniaNaStronie(5, 90, 7, 7), (V{"Góra", "Środ.", "Dół"}));
  EXPECT_EQ(PolozeniaNaStronie(5, 300, 7, 7), V{});
}

TEST_F(OknoPodpisu, OwnSizeIsKeptWithin6000By4000) {
  TFormRozdziel f(o_);
  f.EditPoziom.SetText("6001");
  f.EditPion.SetText("4000");
  f.ButtonOK.Click();
  EXPECT_EQ(f.GetModalResult(), ui::mrNone);
  EXPECT_EQ(f.EditPoziom.Text(), "6000");
  f.EditPion.SetText("0");
  f.ButtonOK.Click();
  EXPECT_EQ(f.GetModalResult(), ui::mrNone);
  EXPECT_EQ(f.EditPion.Text(), "1200");
  f.ButtonOK.Click();
  EXPECT_EQ(f.GetModalResult(), ui::mrOk);
  EXPECT_EQ(komunikaty_, (std::vector<std::string>{"UWAGA: Rozdzielczość większa od 6000 / ",
                                                   "UWAGA: Rozdzielczość nie może być zerem / "}));
}

TEST_F(OknoPodpisu, OpensAtTheClipboardUnlessTheLastOutputWasPrintedAndProposesTheNextName) {
  podpis_.NazwaPliku = "Rys6";
  podpis_.Numer = 2;
  {
    TFormPodpis f(o_);
    f.FormActivate();
    EXPECT_TRUE(f.RadioButtonSchowek.Checked());
    EXPECT_FALSE(f.GroupBoxPlik.Visible());
    EXPECT_TRUE(f.ComboBoxRozd.Visible());
    EXPECT_EQ(f.ComboBoxRozd.Text(), "800x600");
    EXPECT_EQ(f.EditPlik.Text(), "Rys7");
    EXPECT_EQ(f.EditNumer.Text(), "3");
  }
  EXPECT_TRUE(ZapiszFlageRejestru(std::string(KluczBazowy) + "\\PRINTER", "Drukarka", true));
  TFormPodpis f(o_);
  f.FormActivate();
  EXPECT_TRUE(f.RadioButtonDruk.Checked());
  EXPECT_FALSE(f.ComboBoxRozd.Visible());
  EXPECT_FALSE(f.CheckBoxLustro.Visible());
}

TEST_F(OknoPodpisu, AnExistingFileIsReplacedOnlyOnYes) {
  std::ofstream(folder_ / "Rys.BMP") << "x";
  TFormPodpis f(o_);
  f.FormActivate();
  f.RadioButtonPlik.Click();
  f.RadioButtonBMP.Click();
  f.ComboBoxRozd.UserSelect(2);
  odpowiedz_ = false;
  f.ButtonOk.Click();
  EXPECT_EQ(f.GetModalResult(), ui::mrNone);
  ASSERT_EQ(komunikaty_.size(), 1u);
  EXPECT_EQ(komunikaty_[0], "PYTANIE: Plik Rys.BMP istnieje / Zmienić go?");
  odpowiedz_ = true;
  f.ButtonOk.Click();
  EXPECT_EQ(f.GetModalResult(), ui::mrOk);
  EXPECT_EQ(podpis_.NazwaPliku, "Rys");
  EXPECT_EQ(podpis_.Szerokosc, 1024);
  EXPECT_EQ(podpis_.Wysokosc, 768);
  std::string rozmiar;
  CzytajTekstRejestru(std::string(KluczBazowy) + "\\PRINTER", "DoPliku", rozmiar);
  EXPECT_EQ(rozmiar, "1024x768");
}

TEST_F(OknoPodpisu, APcxFileIsAlwaysHatched) {
  TFormPodpis f(o_);
  f.FormActivate();
  f.RadioButtonPlik.Click();
  f.RadioButtonPCX.Click();
  EXPECT_FALSE(f.LabelPodglad.Enabled());
  f.ButtonOk.Click();
  EXPECT_TRUE(podpis_.Rastry);
}

// A5 pages hold two pictures: the first opens the print job, the second
// fills the page and ends it (without HP4L), so that one PDF page with both
// is written.
TEST_F(OknoPodpisu, TwoA5PicturesFillOnePageOfOneJob) {
  ui::Printer drukarka;
  drukarka.FileName = (folder_ / "strona.pdf").string();
  std::vector<int> miejsca;
  o_.DrukujObraz = [&] { miejsca.push_back(strona_.RysunkiNaStronie); };
  naglowek_.FormatPapieru = 0;
  for (int i = 0; i < 2; ++i) {
    TFormDrukuj f(o_, drukarka);
    f.FormActivate();
    ASSERT_EQ(f.RadioGroupPolozenie.Items().Count(), 2);
    EXPECT_EQ(f.RadioGroupPolozenie.ItemIndex(), i);
    EXPECT_EQ(f.GroupBoxFormat.Enabled(), i == 0) << "the format is fixed in the middle of a page";
    f.ButtonOK.Click();
    EXPECT_EQ(f.GetModalResult(), ui::mrOk);
    EXPECT_EQ(strona_.BrakWydruku, i == 1);
  }
  EXPECT_EQ(miejsca, (std::vector<int>{1, 2}));
  EXPECT_EQ(strona_.RysunkiNaStronie, 0);
  EXPECT_TRUE(fs::exists(folder_ / "strona.pdf"));
  // The settings of the page stay with the task.
  EXPECT_EQ(naglowek_.FormatPapieru, 0);
  EXPECT_EQ(naglowek_.WysokoscRysunku, 148 - 7 - 7);
  EXPECT_EQ(naglowek_.SzerokoscRysunku, 210 - 7 - 7);
}

}  // namespace
