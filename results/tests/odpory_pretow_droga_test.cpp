// The subgrade under bars: a free beam of a plane frame (in XZ) 4 m long,
// four bars of 1 m, of a rectangular section 400 mm wide and 200 mm deep,
// resting on Winkler springs of k = 10 MPa/m and loaded by node forces of
// q = 10 kN/m (qL/2 at the ends, qL inside), so that it settles rigidly.
// Written through the editor's store, solved by the real Kalder6 and read
// by the results program's subgrade reader: at both ends of every bar the
// pressure across the bar is the Winkler law k·w with the settlement w of
// the node, whatever the section's two widths, and nothing acts along the
// bar; the bars' forces sum to the load.
#include <cmath>
#include <vector>

#include "common/komunikat_formy.h"
#include "results/czytanie_zadania.h"
#include "results/odpory_podloza.h"
#include "results/wyniki.h"
#include "solver/droga/droga.h"
#include "ui/aplikacja.h"

namespace qd6::droga {
namespace {

constexpr double kK = 10;  // MPa/m
constexpr double kQL = 10;  // kN/m

class OdporyPretow : public TestDrogi {
 protected:
  void TearDown() override {
    ::ui::App().ModalHandler = nullptr;
    TestDrogi::TearDown();
  }
};

TEST_F(OdporyPretow, PressureUnderABeamOnSpringsIsTheWinklerLaw) {
  Wlasciwosci(30000, 0.2, 0, 800, 26667, 106667, 26667);
  std::vector<TPrzekroj> prz;
  ASSERT_EQ(P().PRZ.CzytajWszystkie(prz), StanPliku::Ok);
  prz.at(0).LiczbaPunktow = 4;
  const double obrys[4][2] = {{-200, -100}, {200, -100}, {200, 100}, {-200, 100}};
  for (int k = 0; k < 4; ++k) prz[0].Punkty[k][0] = obrys[k][0], prz[0].Punkty[k][1] = obrys[k][1];
  ASSERT_EQ(P().PRZ.ZapiszWszystkie(prz), StanPliku::Ok);
  H().RodzajPodloza = 3;
  Zapisz(4, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}, {Pret(1, 2), Pret(2, 3), Pret(3, 4), Pret(4, 5)}, {},
         {Podpora(1, 1, {0})});
  TPodloze typ{};
  typ.Numer = 1;
  typ.C = static_cast<float>(kK);
  ASSERT_EQ(P().TGR.ZapiszWszystkie(std::vector<TPodloze>{typ}), StanPliku::Ok);
  std::vector<TPodlozeElementu> egr(4);
  for (int b = 0; b < 4; ++b) egr[b].Element = b + 1, egr[b].Opis = 1;
  ASSERT_EQ(P().EGR.ZapiszWszystkie(egr), StanPliku::Ok);
  TSchematObciazen s = Schemat();
  s.SilySkupione = 1;
  s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1;
  Schematy({s});
  std::vector<TSilaSkupiona> sily;
  for (int n = 1; n <= 5; ++n) sily.push_back(Sila(n, {0, 0, static_cast<float>(-kQL * (n == 1 || n == 5 ? 0.5 : 1.0))}));
  ASSERT_EQ(P().SKU.ZapiszWszystkie(sily), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Licz());

  std::vector<std::string> komunikaty;
  ::ui::App().ModalHandler = [&komunikaty](::ui::Form& f) {
    if (auto* m = dynamic_cast<wyniki::TFormMojBlad*>(&f)) {
      komunikaty.push_back(m->PanelOpis.Caption());
      m->SpeedButtonOK.Click();
    }
  };
  wyniki::NowyStan();
  ASSERT_TRUE(wyniki::OtworzZadanie(folder_.string(), "Test"));
  ASSERT_TRUE(wyniki::CzytajZadanieIWyniki());
  wyniki::Wyniki& w = wyniki::Stan();
  w.BiezacyWariant = 1;
  w.Menu.CharakterWar = true, w.Menu.ObliczenWar = false;
  std::vector<TWynikSchematu> prs;
  ASSERT_EQ(PlikZadania((folder_ / "Test.PRS").string(), sizeof(TWynikSchematu)).CzytajWszystkie(prs), StanPliku::Ok);
  ASSERT_EQ(prs.size(), 5u);
  // The settlement, by the whole load over the whole bed: some 0.25 to 0.5 mm.
  const double osiadanie = std::fabs(prs[2].Przemieszczenia[2]);
  ASSERT_GT(osiadanie, 1e-5);

  ASSERT_TRUE(wyniki::OdporyPodlozaWarstwy(w)) << (komunikaty.empty() ? "" : komunikaty.front());
  const auto& O = w.Plaskie.OdporyPretow;
  ASSERT_EQ(O.size(), 4u);
  for (const wyniki::TOdporPreta& o : O) {
    SCOPED_TRACE(o.Pret);
    const TPret& b = w.ElementyPretowe.at(o.Pret - 1);
    EXPECT_EQ(o.Wezel1, b.Wezel1);
    EXPECT_EQ(o.Wezel2, b.Wezel2);
    for (const auto* konce : {&o.A1, &o.A2}) {
      const std::int32_t wezel = konce == &o.A1 ? o.Wezel1 : o.Wezel2;
      const double p = kK * 1000 * std::fabs(prs.at(wezel - 1).Przemieszczenia[2]);  // kPa
      double najwieksza = 0, pozostale = 0;
      for (double x : *konce)
        if (std::fabs(x) > std::fabs(najwieksza)) pozostale += std::fabs(najwieksza), najwieksza = x;
        else pozostale += std::fabs(x);
      EXPECT_NEAR(std::fabs(najwieksza), p, 1e-3 * p);
      EXPECT_NEAR(pozostale, 0, 1e-6 * p);
    }
  }
  // The vertical sum of the subgrade forces carries the load 4 q.
  EXPECT_NEAR(std::fabs(w.Plaskie.SumaOdporow[2]), 4 * kQL, 1e-3 * 4 * kQL);
  EXPECT_NEAR(w.Plaskie.SumaOdporow[0], 0, 1e-6);
}

}  // namespace
}  // namespace qd6::droga
