// The results program's part of the message dialog belongs to its state:
// "Nie pytaj więcej" ticked in the real dialog marks the state the question
// was shown for and runs that state's header writing; the fresh state after
// the reset starts unmarked, with none of the old hooks. A file-status
// message (a failed write, a damaged file) is one of the state's messages:
// a key typed into it reaches the main window's handler.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_formy.h"
#include "results/wyniki.h"
#include "testy_wsparcie/folder_testu.h"
#include "ui/aplikacja.h"

namespace qd6::wyniki {
namespace {

TEST(StanWynikow, NiePytajWiecejNalezyDoStanuIZnikaPoResecie) {
  std::vector<bool> zPolem;  // each question in turn: "Nie pytaj więcej" offered
  ui::App().ModalHandler = [&zPolem](ui::Form& f) {
    auto& d = dynamic_cast<TFormMojBlad&>(f);
    zPolem.push_back(d.CheckBoxPytaj.Visible());
    if (d.CheckBoxPytaj.Visible()) d.CheckBoxPytaj.Click();
    d.SpeedButtonNie.Click();
  };
  const char* pytanie = "Czy jest to płyta fundamentowa?";
  NowyStan();
  Wyniki& w = Stan();
  int zapisy = 0;
  w.OknoKomunikatow.PokazPytaj = true;
  w.OknoKomunikatow.ZapiszNaglowekZadania = [&zapisy] { ++zapisy; };
  EXPECT_FALSE(Komunikat(w, KomunikatPytanie, pytanie, "", "Tak", "Nie"));
  EXPECT_TRUE(w.OknoKomunikatow.NiePytajOPlycieFundamentowej);
  EXPECT_EQ(zapisy, 1);

  NowyStan();
  Wyniki& f = Stan();
  EXPECT_FALSE(f.OknoKomunikatow.NiePytajOPlycieFundamentowej);
  // Without its own switch the fresh state's question offers no box.
  EXPECT_FALSE(Komunikat(f, KomunikatPytanie, pytanie, "", "Tak", "Nie"));
  f.OknoKomunikatow.PokazPytaj = true;
  EXPECT_FALSE(Komunikat(f, KomunikatPytanie, pytanie, "", "Tak", "Nie"));
  ui::App().ModalHandler = nullptr;
  EXPECT_TRUE(f.OknoKomunikatow.NiePytajOPlycieFundamentowej);
  EXPECT_EQ(zapisy, 1) << "the old state's header writing went with it";
  EXPECT_EQ(zPolem, (std::vector<bool>{true, false, true}));
}

// A write into a folder that does not exist fails; a file of 5 bytes with
// records of 4 is damaged. Each message is shown through the real dialog,
// a typed "a" and Escape go to the main window's key handler of the state
// the message was shown for, and Enter closes the dialog.
TEST(StanWynikow, KomunikatStanuPlikuPrzekazujeKlawiszeOknuGlownemu) {
  test::FolderTestu folder;
  const std::filesystem::path zly = folder.Sciezka() / "zly.dat";
  { std::ofstream(zly, std::ios::binary) << "12345"; }
  NowyStan();
  Wyniki& w = Stan();
  std::u32string klawisze;
  w.OknoKomunikatow.ButtonZamknijKeyPress = [&klawisze](ui::KeyChar& k) { klawisze += k; };
  std::vector<ui::MessageDescription> pokazane;
  ui::App().ModalHandler = [&pokazane](ui::Form& f) {
    ui::MessageDescription d;
    ASSERT_TRUE(f.DescribeMessage(d));
    pokazane.push_back(d);
    f.PressKey(f.ActiveControl(), 'A', 0, U'a');
    f.PressKey(f.ActiveControl(), ui::VK_ESCAPE, 0, 27);
    EXPECT_EQ(f.GetModalResult(), ui::mrNone) << "the keys do not close the message";
    f.PressKey(f.ActiveControl(), ui::VK_RETURN, 0, U'\r');
  };
  struct Przypadek {
    const char* nazwa;
    std::function<bool()> wywolanie;
    const char* tekst;
    const char* plik;
  };
  const PlikZadania brakFolderu((folder.Sciezka() / "brak" / "ZADANIE.WAR").string(), 4);
  const PlikZadania zniszczony(zly.string(), 4);
  const std::vector<std::int32_t> rekordy{1, 2};
  const Przypadek przypadki[] = {
      {"zapis", [&] { return ZapisUdany(w, brakFolderu, brakFolderu.ZapiszWszystkie(rekordy)); }, "Błąd zapisu pliku",
       "ZADANIE.WAR"},
      {"odczyt", [&] {
         std::vector<std::int32_t> r;
         return CzytajPlik(w, zniszczony, r);
       },
       "Zadanie zniszczone", "zly.dat"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    klawisze.clear();
    pokazane.clear();
    EXPECT_FALSE(p.wywolanie());
    ASSERT_EQ(pokazane.size(), 1u);
    const auto& linie = pokazane[0].Lines;
    EXPECT_NE(std::find(linie.begin(), linie.end(), p.tekst), linie.end());
    EXPECT_NE(std::find(linie.begin(), linie.end(), p.plik), linie.end());
    EXPECT_EQ(klawisze, U"a\x1b");
  }
  ui::App().ModalHandler = nullptr;
  NowyStan();
}

}  // namespace
}  // namespace qd6::wyniki
