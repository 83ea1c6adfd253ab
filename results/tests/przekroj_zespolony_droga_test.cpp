// A composite section in the bar stresses: a simply supported beam of a
// plane frame (in XZ) 4 m long, two bars of 2 m, under a point load of
// P = 10 kN at mid-span, written through the editor's store and solved by
// the real Kalder6. Its section is named "Zespolony"; its record holds the
// corners (±150, ±150) mm and its description file one square part with
// the same corners and the weight 0.5. At mid-span M = PL/4 = 10 kNm and,
// with J = 10000 cm⁴, the fibre at 150 mm carries 100·150·10/10000 = 15 MPa
// by the record's points; the description's weight halves it to 7.5 MPa.
#include <cmath>
#include <vector>

#include "komunikaty/komunikat_formy.h"
#include "common/rekordy_przekroju.h"
#include "results/czytanie_zadania.h"
#include "results/sily_pretow.h"
#include "results/wyniki.h"
#include "solver/tests/droga/droga.h"
#include "ui/aplikacja.h"

namespace qd6::droga {
namespace {

class PrzekrojZespolonyWDrodze : public TestDrogi {
 protected:
  void TearDown() override {
    ::ui::App().ModalHandler = nullptr;
    TestDrogi::TearDown();
  }
};

TEST_F(PrzekrojZespolonyWDrodze, CompositeSectionTakesTheWeightsOfItsDescription) {
  Wlasciwosci(210000, 0.3, 0, 900, 10000, 10000, 10000);
  std::vector<TPrzekroj> prz;
  ASSERT_EQ(P().PRZ.CzytajWszystkie(prz), StanPliku::Ok);
  prz.at(0).Nazwa.Ustaw("Zespolony 1");
  prz[0].LiczbaPunktow = 4;
  const double rogi[4][2] = {{150, 150}, {-150, 150}, {-150, -150}, {150, -150}};
  for (int k = 0; k < 4; ++k) prz[0].Punkty[k][0] = rogi[k][0], prz[0].Punkty[k][1] = rogi[k][1];
  ASSERT_EQ(P().PRZ.ZapiszWszystkie(prz), StanPliku::Ok);
  Zapisz(4, {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}}, {Pret(1, 2), Pret(2, 3)}, {},
         {Podpora(1, 1, {0, 2}), Podpora(3, 1, {2})});
  TSchematObciazen s = Schemat();
  s.SilySkupione = 1;
  s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1;
  Schematy({s});
  ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {0, 0, -10})}), StanPliku::Ok);
  // The description: record 0 (centroid at the origin, no turn), one part.
  std::vector<TRekordPrzekrojuPlik> opis(2);
  opis[0].LiczbaCzesci = 1;
  for (int k = 0; k < 4; ++k) opis[1].Zarys[k] = {rogi[k][0], rogi[k][1]};
  opis[1].Zarys[4] = opis[1].Zarys[0];
  opis[1].LiczbaPunktow = 5;
  opis[1].Parametry.WagaE = 0.5;
  ASSERT_EQ(PlikZadania((folder_ / "Test.001").string(), sizeof(TRekordPrzekrojuPlik)).ZapiszWszystkie(opis),
            StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Licz());

  std::vector<std::string> komunikaty;
  ::ui::App().ModalHandler = [&komunikaty](::ui::Form& f) {
    if (auto* m = dynamic_cast<wyniki::TFormMojBlad*>(&f)) {
      komunikaty.push_back(m->PanelOpis.Caption());
      m->SpeedButtonOK.Click();
    }
  };
  wyniki::NowyStan();
  ASSERT_TRUE(wyniki::OtworzZadanie(wyniki::Stan(), folder_.string(), "Test"));
  ASSERT_TRUE(wyniki::CzytajZadanieIWyniki(wyniki::Stan()));
  wyniki::Wyniki& w = wyniki::Stan();
  w.BiezacyWariant = 1;
  w.Menu.CharakterWar = true, w.Menu.ObliczenWar = false;
  wyniki::Naprezenia5 A{}, B{};
  ASSERT_TRUE(wyniki::NaprezeniaPretaWzdluz(wyniki::Stan(), 1, 1.0, A, B)) << (komunikaty.empty() ? "" : komunikaty.front());
  EXPECT_NEAR(A[0], 7.5, 0.01) << "the greatest normal stress at mid-span";
  EXPECT_NEAR(A[1], -7.5, 0.01) << "the least";
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

}  // namespace
}  // namespace qd6::droga
