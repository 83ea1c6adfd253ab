// The task's note: "Notka" of "Ogólne" (with "M" down) opens the note
// window on the task's `.NOT` (code page 1250, CR LF lines), a new note
// starts with "Zadanie: <name>  (<date and time>)"; "Anuluj" after a change
// asks whether to save; "Zakończ" makes the note at once when the family's
// "Utwórz od razu Notkę" is set and the task has none.
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "komunikaty/okno_notki.h"
#include "editor/okno/tests/okno_testowe.h"
#include "platform/kodowanie.h"
#include "ui/clipboard.h"

namespace qd6::edytor::test {
namespace {

class Notka : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  }
  void TearDown() override {
    ui::App().ModalHandler = nullptr;
    TestOkna::TearDown();
  }
  std::string Bajty(const std::string& ext) const {
    std::ifstream f(Plik(ext), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  // The note window as the user works it: `dzialanie` on the open window.
  void WNotce(std::function<void(TFormNotka&)> dzialanie) {
    ui::App().ModalHandler = [dzialanie](ui::Form& f) {
      auto* n = dynamic_cast<TFormNotka*>(&f);
      ASSERT_NE(n, nullptr) << f.ClassName();
      dzialanie(*n);
    };
  }
};

const std::regex kPierwszaLinia(R"(Zadanie: Test  \(\d{4}-\d{2}-\d{2} \d{2}:\d{2}\))");

TEST_F(Notka, NowaNotkaZapisanaWStronieKodowej1250) {
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  if (f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  f.SpeedButtonOgolne.Click();
  EXPECT_FALSE(f.Notka.Visible()) << "only with \"M\" down";
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  f.SpeedButtonOgolne.Click();
  ASSERT_TRUE(f.Notka.Visible());

  std::vector<std::string> pokazane;
  WNotce([&](TFormNotka& n) {
    pokazane = n.RichEditNotka.Lines().Items();
    n.RichEditNotka.SetText(n.RichEditNotka.Text() + "\r\nŁuk żelbetowy, śnieg");
    n.ButtonOK.Click();
  });
  f.Notka.Click();
  ASSERT_EQ(pokazane.size(), 1u);
  EXPECT_TRUE(std::regex_match(pokazane[0], kPierwszaLinia)) << pokazane[0];
  // The file: two lines, each CR LF ended, the Polish letters in 1250.
  const std::string b = Bajty("NOT");
  EXPECT_EQ(b, pokazane[0] + "\r\n" + "\xA3uk \xBF" "elbetowy, \x9C" "nieg\r\n");
  EXPECT_TRUE(komunikaty_.empty());

  // Opened again it shows what the file holds.
  WNotce([&](TFormNotka& n) {
    pokazane = n.RichEditNotka.Lines().Items();
    n.SpeedButtonAnuluj.Click();
  });
  f.Notka.Click();
  EXPECT_EQ(pokazane, (std::vector<std::string>{pokazane[0], "Łuk żelbetowy, śnieg"}));
  EXPECT_TRUE(komunikaty_.empty()) << "nothing changed: no question";
}

// "Anuluj" after a change asks "Zapisać zmiany w notce?": "Nie" leaves the
// file as it was, "Tak" saves. "Dodaj datę" adds the date as a line, "Do
// schowka" puts the text on the clipboard.
TEST_F(Notka, AnulujPytaODodajDateIDoSchowka) {
  std::ofstream(Plik("NOT"), std::ios::binary) << "Stara notka\r\n";
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  WNotce([](TFormNotka& n) {
    n.SpeedButtonData.Click();
    n.SpeedButtonAnuluj.Click();
  });
  odpowiedzi_ = {false};
  f.NotkaClick();
  ASSERT_EQ(komunikaty_.size(), 1u);
  EXPECT_EQ(komunikaty_[0].Linia1, "Zapisać zmiany w notce?");
  EXPECT_EQ(Bajty("NOT"), "Stara notka\r\n");

  std::string schowek;
  WNotce([&](TFormNotka& n) {
    n.SpeedButtonData.Click();
    n.SpeedButtonSchowek.Click();
    schowek = ui::GetClipboard().AsText();
    n.SpeedButtonAnuluj.Click();
  });
  odpowiedzi_ = {true};
  f.NotkaClick();
  ASSERT_EQ(komunikaty_.size(), 2u);
  const std::string b = Bajty("NOT");
  EXPECT_TRUE(std::regex_match(b, std::regex(R"(Stara notka\r\n\d{4}-\d{2}-\d{2} \d{2}:\d{2}\r\n)"))) << b;
  EXPECT_EQ(schowek + "\r\n", b) << "the clipboard holds the note's text";
}

// "Zakończ" of any pick makes the note when the family says "1" and the
// task has none; an existing note is never changed; with "0" none is made.
TEST_F(Notka, ZakonczTworzyNotkeGdyRodzinaTegoChce) {
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  const std::string klucz = std::string(KluczBazowy) + "\\BEAM";
  ASSERT_TRUE(ZapiszTekstRejestru(klucz, "Notka", "0"));
  f.SpeedButtonZakoncz.Click();
  EXPECT_FALSE(Istnieje("NOT"));
  ASSERT_TRUE(ZapiszTekstRejestru(klucz, "Notka", "1"));
  f.SpeedButtonZakoncz.Click();
  ASSERT_TRUE(Istnieje("NOT"));
  std::string b = Bajty("NOT");
  ASSERT_GE(b.size(), 2u);
  EXPECT_EQ(b.substr(b.size() - 2), "\r\n");
  EXPECT_TRUE(std::regex_match(b.substr(0, b.size() - 2), kPierwszaLinia)) << b;
  std::ofstream(Plik("NOT"), std::ios::binary | std::ios::trunc) << "Moja\r\n";
  f.SpeedButtonZakoncz.Click();
  EXPECT_EQ(Bajty("NOT"), "Moja\r\n");
}

}  // namespace
}  // namespace qd6::edytor::test
