// "Szukaj przekroju..": the search dialog lists the sections whose names hold
// the typed text, letter case as typed; in the real Tobrin6 the section
// found and chosen is then assigned to the bars picked on the sketch.
#include <cstring>

#include "common/rekordy_modelu.h"
#include "common/rekordy_przekroju.h"
#include "common/zadanie.h"
#include "editor/okno/przyklad/rama_przykladowa.h"
#include "editor/okno/tests/okno_testowe.h"
#include "editor/okno/przekroje/dialogi_przekrojow.h"
#include "platform/tests/uruchom_program.h"

namespace qd6::edytor::test {
namespace {

class SzukajPrzekroju : public TestOkna {
 protected:
  // The portal frame with twelve sections: S1..S10, "IPE 200" (11) and
  // "ipe 300" (12).
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    std::vector<TPrzekroj> p;
    ASSERT_EQ(E().Pliki().PRZ.CzytajWszystkie(p), StanPliku::Ok);
    ASSERT_EQ(p.size(), 1u);
    const TPrzekroj wzor = p[0];
    p.clear();
    for (int i = 1; i <= 12; ++i) {
      TPrzekroj r = wzor;
      r.Nazwa.Ustaw(i == 11 ? "IPE 200" : i == 12 ? "ipe 300" : "S" + std::to_string(i));
      p.push_back(r);
    }
    ASSERT_EQ(E().Pliki().PRZ.ZapiszWszystkie(p), StanPliku::Ok);
  }
};

TEST_F(SzukajPrzekroju, ListaWgTekstuZWielkosciaLiter) {
  TFormSzukajPrz d(E());
  struct Przypadek {
    const char* tekst;
    std::vector<std::string> wiersze;
  };
  for (const Przypadek& p : {Przypadek{"IPE", {"11.IPE 200"}}, Przypadek{"ipe", {"12.ipe 300"}},
                             Przypadek{"S1", {"1.S1", "10.S10"}}, Przypadek{"", {}}}) {
    d.EditNazwa.SetText(p.tekst);
    std::vector<std::string> w;
    for (int i = 0; i < d.ListBoxPrz.Items().Count(); ++i) w.push_back(d.ListBoxPrz.Items()[i]);
    EXPECT_EQ(w, p.wiersze) << p.tekst;
    EXPECT_EQ(d.Label2.Visible(), *p.tekst != 0) << p.tekst;
  }
}

// A line clicked shows the outline of its section when it has one: "IPE
// 200" with a description file of a 200 × 200 outline, "S1" without one.
TEST_F(SzukajPrzekroju, KliknietyPrzekrojPokazujeZarys) {
  std::vector<TPrzekroj> p;
  ASSERT_EQ(E().Pliki().PRZ.CzytajWszystkie(p), StanPliku::Ok);
  p[10].MaZarys = 1;
  ASSERT_EQ(E().Pliki().PRZ.ZapiszWszystkie(p), StanPliku::Ok);
  std::vector<TRekordPrzekrojuPlik> r(2);
  std::memset(static_cast<void*>(r.data()), 0, r.size() * sizeof(TRekordPrzekrojuPlik));
  r[0].UstawRodzajPrzekroju(StronaPrzekroju::Proste);
  const double rogi[5][2] = {{-100, -100}, {100, -100}, {100, 100}, {-100, 100}, {-100, -100}};
  for (int i = 0; i < 5; ++i) r[1].Zarys[i] = {rogi[i][0], rogi[i][1]};
  r[1].LiczbaPunktow = 5;
  ASSERT_EQ(PlikZadania(E().zadanie.PlikWFolderze(NazwaPlikuNumerowana("Test", 11)), sizeof(TRekordPrzekrojuPlik))
                .ZapiszWszystkieSurowe(r.data(), 2),
            StanPliku::Ok);
  TFormSzukajPrz d(E());
  d.EditNazwa.SetText("IPE");
  d.ListBoxPrz.SetItemIndex(0);
  d.ListBoxPrz.Click();
  EXPECT_EQ(E().NumerPrzekroju, 11);
  EXPECT_TRUE(d.PaintBoxPrz.Visible());
  EXPECT_FALSE(E().ZarysPrzekroju.empty());
  d.EditNazwa.SetText("S1");
  d.ListBoxPrz.SetItemIndex(0);
  d.ListBoxPrz.Click();
  EXPECT_EQ(E().NumerPrzekroju, 1);
  EXPECT_FALSE(d.PaintBoxPrz.Visible());
}

// "IPE" typed, its one line chosen, OK, then every bar picked by a window:
// all three bars get section 11.
TEST_F(SzukajPrzekroju, ZnalezionyPrzekrojZadanyWybranymPretom) {
  const auto w = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {"Test"}, folder_.string(),
                                       "program Tobrin6\n"
                                       "set TFormDane.SpeedButtonMenu 1\n"
                                       "click TFormDane.SpeedButtonPrzek\n"
                                       "click TFormDane.SzukajPrz\n"
                                       "set TFormSzukajPrz.EditNazwa IPE\n"
                                       "choose TFormSzukajPrz.ListBoxPrz 0\n"
                                       "click TFormSzukajPrz.ButtonOK\n"
                                       "mouse TFormDane.PaintBoxSzkic down 2 2\n"
                                       "mouse TFormDane.PaintBoxSzkic up 1500 1000\n"
                                       "click TFormDane.SpeedButtonZakoncz\n");
  ASSERT_EQ(w.Kod, 0) << w.Bledy << w.Niewykonane;
  std::vector<TPret> b;
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(b), StanPliku::Ok);
  ASSERT_EQ(b.size(), 3u);
  for (const TPret& p : b) EXPECT_EQ(p.Przekroj, 11);
}

}  // namespace
}  // namespace qd6::edytor::test
