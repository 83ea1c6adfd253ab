// The description language of the "Pokaż" menu, "O programie" and the
// computing time of the "Różne" menu, on the portal frame in the results
// window. The program folder holds the
// Polish and English description files and an empty German one; the
// file of the other language is missing.
#include <fstream>
#include <memory>
#include <string>

#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/okno_testowe.h"

namespace qd6::wyniki::test {
namespace {

class OpisyOkna : public TestOkna {
 protected:
  // The language stored in the task's header file.
  std::int32_t JezykWPliku() {
    std::vector<TNaglowekZadania> h;
    EXPECT_EQ(PlikZadania(Sciezka("Rama", "OGL"), sizeof(TNaglowekZadania)).CzytajWszystkie(h), StanPliku::Ok);
    return h.empty() ? -1 : h[0].JezykOpisow;
  }
};

TEST_F(OpisyOkna, OProgramiePodajeWersje) {
  Rozwiazana();
  auto f = OtworzOknoWynikow<TFormWyniki>(folder_);
  wiadomosci.clear();
  f->SpeedButtonPokaz.Click();
  f->Oprogramie.Click();
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].Naglowek, "INFORMACJA");
  EXPECT_EQ(wiadomosci[0].Tekst, "Wersja 6.24 z: 2024-02-15");
  EXPECT_EQ(wiadomosci[0].Linia2, "");
}

// Each language item in turn: English is taken and written; German is
// taken and written with the message that its file is empty; the other
// language is missing: the message names the file, the window keeps the
// language but the header file keeps German; Polish again is written.
// The menu ticks the language the window holds.
TEST_F(OpisyOkna, JezykOpisowZapisanyWNaglowku) {
  Rozwiazana();
  auto f = OtworzOknoWynikow<TFormWyniki>(folder_);
  const std::string program = (folder_ / "program").string();
  fs::create_directories(program);
  std::ofstream(program + "/OPISY.POL") << "Beton\n";
  std::ofstream(program + "/OPISY.ANG") << "Concrete\n";
  std::ofstream(program + "/OPISY.NIE") << "\n\n";
  Stan().Sufler.FolderProgramu = program;
  const struct {
    ui::MenuItem TFormWyniki::*pozycja;
    std::int32_t wOknie, wPliku;
    std::string tekst, linia2;
  } przypadki[] = {
      {&TFormWyniki::AngielskiOpis, 1, 1, "", ""},
      {&TFormWyniki::NiemieckiOpis, 2, 2, "Plik " + program + "/OPISY.NIE", "jest pusty"},
      {&TFormWyniki::InnyOpis, 3, 2, "Nie ma pliku:", program + "/OPISY.INN"},
      {&TFormWyniki::PolskiOpis, 0, 0, "", ""},
  };
  ui::MenuItem TFormWyniki::*wszystkie[] = {&TFormWyniki::PolskiOpis, &TFormWyniki::AngielskiOpis,
                                            &TFormWyniki::NiemieckiOpis, &TFormWyniki::InnyOpis};
  for (const auto& p : przypadki) {
    wiadomosci.clear();
    f->SpeedButtonPokaz.Click();
    ((*f).*p.pozycja).Click();
    EXPECT_EQ(Stan().NaglowekZadania.JezykOpisow, p.wOknie) << p.wOknie;
    EXPECT_EQ(JezykWPliku(), p.wPliku) << p.wOknie;
    if (p.tekst.empty()) {
      EXPECT_TRUE(wiadomosci.empty()) << p.wOknie;
    } else {
      ASSERT_EQ(wiadomosci.size(), 1u) << p.wOknie;
      EXPECT_EQ(wiadomosci[0].Naglowek, "UWAGA");
      EXPECT_EQ(wiadomosci[0].Tekst, p.tekst);
      EXPECT_EQ(wiadomosci[0].Linia2, p.linia2.substr(0, 45));
    }
    f->SpeedButtonPokaz.Click();
    for (int j = 0; j < 4; ++j) EXPECT_EQ(((*f).*wszystkie[j]).Checked(), j == p.wOknie) << p.wOknie << " " << j;
  }
}

// "Czas obliczeń" of the "Różne" menu with the static run's time the
// solver left in the task header: none (the item is not offered), 59 s,
// 60 s and 1 h 2 min 5 s.
// The component panel of the deflections goes when "Różne" opens its menu,
// so that it does not stand over the menu's items.
TEST_F(OpisyOkna, RozneHidesTheComponentPanel) {
  Rozwiazana();
  auto f = OtworzOknoWynikow<TFormWyniki>(folder_);
  f->SpeedButtonUgiecia.Click();
  ASSERT_TRUE(f->PanelSklad.Visible());
  f->SpeedButtonRozne.Click();
  EXPECT_FALSE(f->PanelSklad.Visible());
}

TEST_F(OpisyOkna, CzasObliczenZNaglowka) {
  Rozwiazana();
  const struct {
    std::int32_t sekundy;
    const char* tekst;
  } przypadki[] = {
      {0, ""},
      {59, "Czas obliczeń: 59 sek."},
      {60, "Czas obliczeń: 1:0 min."},
      {3725, "Czas obliczeń: 1:2:5 godz."},
  };
  for (const auto& p : przypadki) {
    ZmienRekordy<TNaglowekZadania>("Rama", "OGL",
                                   [&](std::vector<TNaglowekZadania>& h) { h.at(0).Solver220 = p.sekundy; });
    auto f = OtworzOknoWynikow<TFormWyniki>(folder_);
    wiadomosci.clear();
    f->SpeedButtonRozne.Click();
    // Offered only once the solver has recorded a time.
    EXPECT_EQ(f->CzasObliczen.Visible(), p.sekundy > 0) << p.sekundy;
    f->CzasObliczen.Click();
    if (p.sekundy == 0) {
      EXPECT_TRUE(wiadomosci.empty());
      continue;
    }
    ASSERT_EQ(wiadomosci.size(), 1u) << p.sekundy;
    EXPECT_EQ(wiadomosci[0].Naglowek, "INFORMACJA");
    EXPECT_EQ(wiadomosci[0].Tekst, p.tekst);
    EXPECT_EQ(wiadomosci[0].Linia2, "");
  }
}

}  // namespace
}  // namespace qd6::wyniki::test
