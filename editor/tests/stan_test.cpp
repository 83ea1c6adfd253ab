// The editor's one state object: the number procedures read the settings it
// holds, and one reset leaves nothing of the previous case behind.
#include <gtest/gtest.h>

#include <vector>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_formy.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/model.h"
#include "ui/aplikacja.h"

namespace qd6::edytor::test {
namespace {

TEST(StanEdytora, LiczbyCzytajaUstawieniaStanu) {
  NowyStanEdytora();
  UstawieniaLiczb& u = StanEdytora().Liczby;
  u.LiczbaMinimalna = 1e-3f;
  u.KropkaDziesietna = true;
  // Below the zero threshold of 0.001: zero with the chosen decimal point.
  EXPECT_EQ(FormatujLiczbe(StanEdytora().Liczby, -1, 0.0005), "0.0");
  EXPECT_EQ(FormatujWartosc(StanEdytora().Liczby, ffGeneral, 4, 2, 1.25), "1.25");
  EXPECT_EQ(TekstNaLiczbe(StanEdytora().Liczby, "0,0005"), 0.0);
  EXPECT_EQ(TekstNaLiczbe(StanEdytora().Liczby, "2,5"), 2.5);
  // A fresh state reads with a comma and no threshold.
  NowyStanEdytora();
  EXPECT_EQ(FormatujWartosc(StanEdytora().Liczby, ffGeneral, 4, 2, 1.25), "1,25");
  EXPECT_EQ(TekstNaLiczbe(StanEdytora().Liczby, "0,0005"), 0.0005);
}

void PrzeliczTermikeTestowo(Edytor&) {}

TEST(StanEdytora, JedenResetCzysciWszystkieCzesci) {
  Edytor& e = NowyStanEdytora();
  int wyslane = 0;
  UstawObslugeKomunikatow(e, [&](const Komunikat&) {
    ++wyslane;
    return true;
  });
  e.Obliczenia.WezelPierwotny = {1, 2};
  e.Obliczenia.FolderProgramu = "/opt";
  e.Widok.Powiekszenie = 4;
  e.Rysunek.NumeryWezlow = true;
  e.Opisy.EtykietyLiczb = {"1,5"};
  e.SzerokosciBelek = {30};
  e.Liczby.MiejscaSzkicu = 2;
  e.Naprawy.PrzeliczTermike = &PrzeliczTermikeTestowo;
  e.MiejsceOknaGrubosci = {120, 80};
  e.Przekroje.PokazanaGrupa = 3;
  e.Przekroje.OdczytyPrzekrojow = false;
  e.MiejscePorad = [] { return ui::TPoint{10, 20}; };
  e.PoZmianieSuflera = [](bool) {};
  e.OknoKomunikatow.PokazujInformacje = false;
  e.Sufler.PokazSuflera = false;
  e.Sufler.FlagiPorad = {0, 0};
  ASSERT_TRUE(KomunikatEdytora(e, "UWAGA", "a", "b"));
  ASSERT_EQ(wyslane, 1);

  Edytor& f = NowyStanEdytora();
  EXPECT_TRUE(f.Obliczenia.WezelPierwotny.empty());
  EXPECT_TRUE(f.Obliczenia.FolderProgramu.empty());
  EXPECT_EQ(f.Widok.Powiekszenie, 1);
  EXPECT_FALSE(f.Rysunek.NumeryWezlow);
  EXPECT_TRUE(f.Opisy.EtykietyLiczb.empty());
  EXPECT_TRUE(f.SzerokosciBelek.empty());
  EXPECT_EQ(f.Liczby.MiejscaSzkicu, -1);
  EXPECT_EQ(f.Naprawy.PrzeliczTermike, nullptr);
  EXPECT_EQ(f.MiejsceOknaGrubosci, (ui::TPoint{-1, -1}));
  EXPECT_EQ(f.Przekroje.PokazanaGrupa, 0);
  EXPECT_TRUE(f.Przekroje.OdczytyPrzekrojow);
  EXPECT_FALSE(static_cast<bool>(f.MiejscePorad));
  EXPECT_FALSE(static_cast<bool>(f.PoZmianieSuflera));
  EXPECT_FALSE(static_cast<bool>(f.Komunikaty));
  EXPECT_TRUE(f.OknoKomunikatow.PokazujInformacje);
  EXPECT_TRUE(f.Sufler.PokazSuflera);
  EXPECT_TRUE(f.Sufler.FlagiPorad.empty());
  // The state fetched again is the fresh object.
  EXPECT_EQ(&StanEdytora().Naprawy, &f.Naprawy);
  EXPECT_EQ(wyslane, 1);
}

// "Nie pokazuj więcej" ticked in an information box of the real dialog
// holds for the state it was ticked in only: another state, and the fresh
// state after the reset, offer the box again.
TEST(StanEdytora, NiePokazujWiecejNalezyDoStanuIZnikaPoResecie) {
  std::vector<bool> zPolem;  // each box in turn: "Nie pokazuj więcej" offered
  ui::App().ModalHandler = [&zPolem](ui::Form& f) {
    auto& d = dynamic_cast<TFormMojBlad&>(f);
    zPolem.push_back(d.CheckBoxPytaj.Visible());
    if (d.CheckBoxPytaj.Visible()) d.CheckBoxPytaj.Click();
    d.SpeedButtonOK.Click();
  };
  Edytor& e = NowyStanEdytora();
  EXPECT_TRUE(KomunikatEdytora(e, KomunikatInformacja, "Wybierz węzeł", "", "OK", ""));
  EXPECT_FALSE(e.OknoKomunikatow.PokazujInformacje);
  {
    Edytor inny;
    EXPECT_TRUE(KomunikatEdytora(inny, KomunikatInformacja, "Wybierz węzeł", "", "OK", ""));
  }
  EXPECT_TRUE(KomunikatEdytora(e, KomunikatInformacja, "Wybierz pręt", "", "OK", ""));
  Edytor& f = NowyStanEdytora();
  EXPECT_TRUE(f.OknoKomunikatow.PokazujInformacje);
  EXPECT_TRUE(KomunikatEdytora(f, KomunikatInformacja, "Wybierz węzeł", "", "OK", ""));
  ui::App().ModalHandler = nullptr;
  EXPECT_EQ(zPolem, (std::vector<bool>{true, true, false, true}));
}

}  // namespace
}  // namespace qd6::edytor::test
