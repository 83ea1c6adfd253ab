// The launcher headless: the tasks of a family folder, a new task, the
// starts of the other programs with their arguments and working folder (the
// process-start hook records them), the settings and colour files that the
// editor reads back, and the task note.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_formy.h"
#include "common/liczby.h"
#include "common/naglowek_zadania.h"
#include "common/rejestr.h"
#include "launcher/vyr.h"
#include "platform/kodowanie.h"
#include "platform/pliki.h"
#include "platform/procesy.h"
#include "ui/aplikacja.h"
#include "ui/skrypt.h"
#include "ui/tests/folder_testu.h"
#include "editor/cofanie.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/obliczenia/obliczenia.h"
#include "editor/okno/szkic.h"
#include "editor/okno/zamykanie.h"

namespace qd6::vyr {
namespace {

namespace fs = std::filesystem;

class Launcher : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = ui::testy::FolderTestu("vyr");
    fs::create_directories(folder_ / "bin");
    EXPECT_TRUE(ZapiszTekstRejestru(Klucz("BEAM"), "Roboczy", folder_.string()));
    EXPECT_TRUE(ZapiszTekstRejestru(Klucz("BEAM"), "Miejsce", (folder_ / "bin").string()));
    platform::Shell::setHook([this](const platform::ProcessStart& s, std::string&) {
      starty_.push_back(s);
      return true;
    });
    ui::App().ModalHandler = [this](ui::Form& f) {
      if (auto* m = dynamic_cast<wyniki::TFormMojBlad*>(&f)) {
        wiadomosci_.push_back(m->PanelOpis.Caption());
        f.SetModalResult(ui::mrOk);
        return;
      }
      auto it = dzialania_.find(f.ClassName());
      if (it != dzialania_.end()) it->second(f);
    };
  }
  void TearDown() override {
    platform::Shell::setHook(nullptr);
    ui::App().ModalHandler = nullptr;
    ui::App().DialogHandler = nullptr;
  }
  static std::string Klucz(const char* rodzina) { return std::string(KluczBazowy) + "\\" + rodzina; }
  void Zadanie(const std::string& nazwa, int typ) {
    TNaglowekZadania h{};
    h.TypModelu = static_cast<std::uint8_t>(typ);
    PlikZadania ogl((folder_ / (nazwa + ".OGL")).string(), sizeof h);
    ASSERT_EQ(ZapiszNaglowekZadania(ogl, h), StanPliku::Ok);
  }
  std::vector<std::string> Lista(const TFormVyr& f) const { return f.ListBoxZadania.Items().Items(); }
  bool Byla(const std::string& t) const { return std::find(wiadomosci_.begin(), wiadomosci_.end(), t) != wiadomosci_.end(); }
  static std::string Plik(const fs::path& p) {
    std::ifstream f(p, std::ios::binary);
    std::stringstream s;
    s << f.rdbuf();
    return s.str();
  }

  fs::path folder_;
  std::vector<platform::ProcessStart> starty_;
  std::vector<std::string> wiadomosci_;
  std::map<std::string, std::function<void(ui::Form&)>> dzialania_;
};

TEST_F(Launcher, ListsTheTasksOfTheChosenFamily) {
  Zadanie("Rama", 4);
  Zadanie("Krata", 1);
  Zadanie("Strop", 9);
  std::ofstream(folder_ / "Zly.OGL") << "krotki";
  std::ofstream(folder_ / "Rama.WEZ") << "";
  TFormVyr f;
  EXPECT_EQ(Lista(f), (std::vector<std::string>{"Krata", "Rama"}));
  f.RadioGroupRodzina.UserSelect(2);  // "Płyty": its own working folder is not set, the current one is used
  f.EditFolder.SetText(folder_.string());
  f.PressKey(&f.EditFolder, ui::VK_RETURN, {}, U'\r');
  EXPECT_EQ(Lista(f), std::vector<std::string>{"Strop"});
  EXPECT_TRUE(wiadomosci_.empty());
}

TEST_F(Launcher, AMissingFamilyFolderIsReportedAndNotStored) {
  const std::string brak = (folder_ / "nie_ma").string();
  EXPECT_TRUE(ZapiszTekstRejestru(Klucz("BEAM"), "Roboczy", brak));
  TFormVyr f;
  EXPECT_TRUE(Byla("Nie ma takiego folderu"));
  EXPECT_TRUE(Lista(f).empty());
  // A missing folder typed in is not made the working folder.
  EXPECT_TRUE(ZapiszTekstRejestru(Klucz("BEAM"), "Roboczy", folder_.string()));
  f.EditFolder.SetText(brak);
  f.PressKey(&f.EditFolder, ui::VK_RETURN, {}, U'\r');
  std::string roboczy;
  ASSERT_TRUE(CzytajTekstRejestru(Klucz("BEAM"), "Roboczy", roboczy));
  EXPECT_EQ(roboczy, folder_.string());
  f.ButtonNowe.Click();
  EXPECT_TRUE(starty_.empty());
}

TEST_F(Launcher, ANewTaskStartsTheEditorWithItsModelKeyword) {
  Zadanie("Rama", 4);
  TFormVyr f;
  std::string nazwa = "Hala";
  dzialania_["TFormNowe"] = [&nazwa](ui::Form& fo) {
    auto& n = static_cast<TFormNowe&>(fo);
    n.EditNazwa.SetText(nazwa);
    n.RadioGroupTyp.UserSelect(n.RadioGroupTyp.Items().IndexOf("Rama płaska"));
    n.ButtonOK.Click();
  };
  f.ButtonNowe.Click();
  ASSERT_EQ(starty_.size(), 1u);
  EXPECT_EQ(starty_[0].program, (folder_ / "bin" / "Tobrin6").string());
  EXPECT_EQ(starty_[0].arguments, (std::vector<std::string>{(folder_ / "Hala").string(), "Rama2D"}));
  EXPECT_EQ(starty_[0].workingFolder, folder_.string());
  std::string ostatnie;
  CzytajTekstRejestru(Klucz("BEAM"), "Ostatnie", ostatnie);
  EXPECT_EQ(ostatnie, "Hala");
  // Names that would leave the folder or break the file names, and a name
  // already taken, start nothing.
  for (const char* zla : {"../Hala", "Ha la", "a.b", ""}) {
    nazwa = zla;
    f.ButtonNowe.Click();
    EXPECT_TRUE(Byla("Niedozwolona nazwa zadania")) << zla;
  }
  nazwa = "Rama";
  f.ButtonNowe.Click();
  EXPECT_TRUE(Byla("Takie zadanie już jest"));
  EXPECT_EQ(starty_.size(), 1u);
}

TEST_F(Launcher, StartsEachProgramWithTheArgumentsOfTheOverview) {
  Zadanie("Rama", 4);
  TFormVyr f;
  f.ListBoxZadania.UserSelect(0);
  f.ButtonDane.Click();
  f.ButtonWyniki.Click();  // no results yet
  EXPECT_TRUE(Byla("Zadanie nie ma wyników"));
  std::ofstream(folder_ / "Rama.PRD") << "";
  f.ButtonWyniki.Click();
  std::ofstream(folder_ / "Rama.PRS") << "";
  f.ButtonWyniki.Click();
  f.ButtonSekvio.Click();
  const std::string bin = (folder_ / "bin").string(), rama = (folder_ / "Rama").string();
  ASSERT_EQ(starty_.size(), 4u);
  const std::vector<std::pair<std::string, std::vector<std::string>>> oczekiwane = {
      {bin + "/Tobrin6", {rama, "Stare"}},
      {bin + "/Varnel6", {rama + ".PRD"}},
      {bin + "/Varnel6", {rama + ".PRS"}},
      {bin + "/Sekvio6", {}}};
  for (std::size_t i = 0; i < oczekiwane.size(); ++i) {
    EXPECT_EQ(starty_[i].program, oczekiwane[i].first) << i;
    EXPECT_EQ(starty_[i].arguments, oczekiwane[i].second) << i;
    EXPECT_EQ(starty_[i].workingFolder, folder_.string()) << i;
  }
}

TEST_F(Launcher, TheNoteIsKeptInCodePage1250) {
  Zadanie("Rama", 4);
  TFormVyr f;
  f.ListBoxZadania.UserSelect(0);
  dzialania_["TFormNotka"] = [](ui::Form& fo) {
    auto& n = static_cast<TFormNotka&>(fo);
    n.RichEditNotka.SetText("Żółta gęś\r\nStrop nad parterem");
    n.ButtonOK.Click();
  };
  f.ButtonNotka.Click();
  EXPECT_EQ(Plik(folder_ / "Rama.NOT"), platform::Utf8NaCp1250("Żółta gęś\r\nStrop nad parterem\r\n"));
  std::string odczyt;
  dzialania_["TFormNotka"] = [&odczyt](ui::Form& fo) { odczyt = static_cast<TFormNotka&>(fo).RichEditNotka.Lines()[0]; };
  f.ButtonNotka.Click();
  EXPECT_EQ(odczyt, "Żółta gęś");
}


TEST_F(Launcher, TheEditorReadsBackThePackerAndTheClosingOptions) {
  Zadanie("Rama", 4);
  TFormVyr f;
  dzialania_["TFormKonfig"] = [](ui::Form& fo) {
    auto& k = static_cast<TFormKonfig&>(fo);
    k.EditSciezkaPak.SetText("/usr/bin/pakuj");
    k.EditParamPak.SetText("-q \"-9 x\"");
    k.EditExtPak.SetText(".zip");
    k.EditKroki.SetText("25");
    k.CheckBoxArchiw.SetChecked(true);
    k.CheckBoxKropka.SetChecked(true);
    k.RadioGroupKolor.UserSelect(1);
    k.EditRed.SetText("200");
    k.EditGreen.SetText("210");
    k.EditBlue.SetText("300");
    k.ButtonOK.Click();
  };
  f.ButtonKonfig.Click();
  bool archiwum = false;
  ASSERT_TRUE(CzytajFlageRejestru(Klucz("CLOSE"), "Archiw", archiwum));
  EXPECT_TRUE(archiwum);
  EXPECT_TRUE(CzytajKropkeDziesietna());
  // A component above 255 is cut to 255 where it is typed.
  EXPECT_EQ(KolorTlaOkien(), static_cast<ui::Color>(0x02000000u | ui::RGB(200, 210, 255)));
  edytor::Edytor& e = edytor::NowyStanEdytora();
  edytor::UstawZadanie(e, (folder_ / "Rama").string());
  edytor::CzytajUstawieniaCofania(e);
  EXPECT_EQ(e.LimitKrokow, 25);
  // Archiving runs the packer of the settings in the task folder.
  edytor::UstawObslugeKomunikatow(e, [](const edytor::Komunikat&) { return true; });
  const std::string biezacy = platform::GetCurrentFolder();
  EXPECT_TRUE(platform::SetCurrentFolder(folder_.string()));
  starty_.clear();
  EXPECT_FALSE(edytor::ZamknijZadanie(edytor::StanEdytora(), [] { return false; }));
  EXPECT_TRUE(platform::SetCurrentFolder(biezacy));
  edytor::UstawObslugeKomunikatow(e, nullptr);
  ASSERT_EQ(starty_.size(), 1u);
  EXPECT_EQ(starty_[0].program, "/usr/bin/pakuj");
  // The task's one file is named: no wildcard is left for the packer.
  EXPECT_EQ(starty_[0].arguments, (std::vector<std::string>{"-q", "-9 x", "Rama.zip", "Rama.OGL"}));
}

TEST_F(Launcher, ColourFilesAreReadByTheColourScale) {
  TFormVyr f;
  const fs::path bin = folder_ / "bin";
  std::ofstream(bin / "Kolory.map") << "krotki";  // damaged: shown as the built-in scale, left as it is
  dzialania_["TFormKonfig"] = [&](ui::Form& fo) {
    auto& k = static_cast<TFormKonfig&>(fo);
    EXPECT_EQ(k.Skale[0], SkalaWbudowana());
    k.ButtonAnuluj.Click();
  };
  f.ButtonKonfig.Click();
  EXPECT_EQ(Plik(bin / "Kolory.map"), "krotki");
  // "Kolory domyślne" writes the three files; then slot 20 of "Kolo20.map"
  // is changed with the colour dialog and kept by OK.
  dzialania_["TFormKonfig"] = [](ui::Form& fo) {
    auto& k = static_cast<TFormKonfig&>(fo);
    k.ButtonDomyslne.Click();
    k.RadioGroupSkala.UserSelect(1);
    ui::App().DialogHandler = [](ui::CommonDialog& d) {
      static_cast<ui::ColorDialog&>(d).Color = ui::RGB(1, 2, 3);
      return true;
    };
    k.PaintBoxSkala.MouseDown(ui::mbLeft, 0, 5, 2);  // the top cell: slot 20
    k.ButtonOK.Click();
  };
  f.ButtonKonfig.Click();
  for (const char* p : {"Kolory.map", "Kolo20.map", "KoloZbr.map"}) EXPECT_EQ(fs::file_size(bin / p), 60u) << p;
  // The first record of a file holds slot 20, the last slot 1.
  const std::string domyslne = Plik(bin / "Kolory.map");
  EXPECT_EQ(domyslne.substr(0, 3), std::string("\xFF\xFF\x00", 3));
  EXPECT_EQ(domyslne.substr(57, 3), std::string("\x96\xFF\xFF", 3));
  edytor::NowyStanEdytora().Obliczenia.FolderProgramu = bin.string();
  edytor::CzytajMapyKolorow(edytor::StanEdytora(), false);
  const auto& s = edytor::StanEdytora().Rysunek.SkalaKolorow;
  EXPECT_EQ(s[20], 0x02000000u | ui::RGB(1, 2, 3));
  EXPECT_EQ(s[19], 0x02000000u | ui::RGB(255, 210, 0));
  EXPECT_EQ(s[1], 0x02000000u | ui::RGB(150, 255, 255));
  edytor::CzytajMapyKolorow(edytor::StanEdytora(), true);
  EXPECT_EQ(s[20], 0x02000000u | ui::RGB(255, 255, 0));
}


}  // namespace
}  // namespace qd6::vyr
