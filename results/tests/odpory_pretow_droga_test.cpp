// The subgrade under bars: a free beam of a plane frame (in XZ) or of a
// space frame 4 m long,
// four bars of 1 m, of a rectangular section 400 mm wide and 200 mm deep,
// resting on Winkler springs of k = 10 MPa/m and loaded by node forces of
// q = 10 kN/m (qL/2 at the ends, qL inside), so that it settles rigidly;
// one space-frame beam takes the same load sideways as well.
// Written through the editor's store, solved by the real Kalder6 and read
// by the results program's subgrade reader: at both ends of every bar the
// pressure across the bar is the Winkler law k·w with the settlement w of
// the node, whatever the section's two widths, and nothing acts along the
// bar; the bars' forces sum to the load.
#include <algorithm>
#include <cmath>
#include <vector>

#include "komunikaty/komunikat_formy.h"
#include "results/czytanie_zadania.h"
#include "results/odpory_podloza.h"
#include "results/warianty.h"
#include "results/wyniki.h"
#include "solver/tests/droga/droga.h"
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
  // `bokiem` adds the same load along -Y (space frames), on a bed of
  // `kz` MPa/m across the bar's z' (0: the same k).
  void Belka(int model, std::vector<TPodpora> podpory, bool bokiem = false, double kz = 0);
  // The four bars on the bed, without loads.
  void Podklad(int model, std::vector<TPodpora> podpory, double kz);
  // The node forces of q [kN/m] down the beam in case `schemat`.
  static std::vector<TSilaSkupiona> Sily(double q, int schemat) {
    std::vector<TSilaSkupiona> sily;
    for (int n = 1; n <= 5; ++n)
      sily.push_back(Sila(n, {0, 0, -static_cast<float>(q * (n == 1 || n == 5 ? 0.5 : 1.0))}, {}, schemat));
    return sily;
  }
  // The solved task read by the results program, its messages recorded.
  void CzytajWyniki();
  std::vector<std::string> komunikaty;
};

// A plane frame: the beam held along X at its first node.
TEST_F(OdporyPretow, PressureUnderABeamOfAPlaneFrameIsTheWinklerLaw) { Belka(4, {Podpora(1, 1, {0})}); }

// A space frame: the beam held along X and Y and about its axis at its
// first node.
TEST_F(OdporyPretow, PressureUnderABeamOfASpaceFrameIsTheWinklerLaw) { Belka(6, {Podpora(1, 1, {0, 1, 3})}); }

// A grillage: the beam held about its axis at its first node.
TEST_F(OdporyPretow, PressureUnderABeamOfAGrillageIsTheWinklerLaw) { Belka(5, {Podpora(1, 1, {3})}); }

// A space frame loaded down and sideways at once, on 10 MPa/m across y'
// (up) and 25 MPa/m across z' (level): both cross pressures follow the law,
// each with its own k and its own face, and the level sum carries the
// sideways load. The beam is held along X and about its axis only.
TEST_F(OdporyPretow, BothCrossPressuresUnderASlantLoadedBeamAreTheWinklerLaw) {
  Belka(6, {Podpora(1, 1, {0, 3})}, true, 25);
}

void OdporyPretow::Podklad(int model, std::vector<TPodpora> podpory, double kz) {
  Wlasciwosci(30000, 0.2, 0, 800, 26667, 106667, 26667);
  std::vector<TPrzekroj> prz;
  ASSERT_EQ(P().PRZ.CzytajWszystkie(prz), StanPliku::Ok);
  prz.at(0).LiczbaPunktow = 4;
  const double obrys[4][2] = {{-200, -100}, {200, -100}, {200, 100}, {-200, 100}};
  for (int k = 0; k < 4; ++k) prz[0].Punkty[k][0] = obrys[k][0], prz[0].Punkty[k][1] = obrys[k][1];
  ASSERT_EQ(P().PRZ.ZapiszWszystkie(prz), StanPliku::Ok);
  H().RodzajPodloza = 3;
  Zapisz(model, {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}, {Pret(1, 2), Pret(2, 3), Pret(3, 4), Pret(4, 5)},
         {}, podpory);
  TPodloze typ{};
  typ.Numer = 1;
  typ.C = static_cast<float>(kK);
  typ.Wartosc56 = static_cast<float>(kz);
  ASSERT_EQ(P().TGR.ZapiszWszystkie(std::vector<TPodloze>{typ}), StanPliku::Ok);
  std::vector<TPodlozeElementu> egr(4);
  for (int b = 0; b < 4; ++b) egr[b].Element = b + 1, egr[b].Opis = 1;
  ASSERT_EQ(P().EGR.ZapiszWszystkie(egr), StanPliku::Ok);
}

void OdporyPretow::CzytajWyniki() {
  ::ui::App().ModalHandler = [this](::ui::Form& f) {
    if (auto* m = dynamic_cast<wyniki::TFormMojBlad*>(&f)) {
      komunikaty.push_back(m->PanelOpis.Caption());
      m->SpeedButtonOK.Click();
    }
  };
  wyniki::NowyStan();
  ASSERT_TRUE(wyniki::OtworzZadanie(wyniki::Stan(), folder_.string(), "Test"));
  ASSERT_TRUE(wyniki::CzytajZadanieIWyniki(wyniki::Stan()));
}

// The envelope of a permanent case q and a variable case 2q on the same
// beam: the sums of the subgrade forces carry the permanent load 4q as
// their minimum and both loads, 4q + 8q, as their maximum (statics: the
// bed carries whatever the free beam carries).
TEST_F(OdporyPretow, EnvelopeSumsOfTheBedCarryThePermanentAndTheGoverningVariableLoad) {
  ASSERT_NO_FATAL_FAILURE(Podklad(4, {Podpora(1, 1, {0})}, 0));
  TSchematObciazen g = Schemat(), q = Schemat();
  g.SilySkupione = q.SilySkupione = 1;
  for (int k = 0; k < 3; ++k) g.Mnoznik[k] = q.Mnoznik[k] = 1;
  g.Atrybut = Staly;
  q.Atrybut = Zmienny;
  Schematy({g, q});
  std::vector<TSilaSkupiona> sily = Sily(kQL, 1), zmienne = Sily(2 * kQL, 2);
  sily.insert(sily.end(), zmienne.begin(), zmienne.end());
  ASSERT_EQ(P().SKU.ZapiszWszystkie(sily), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Licz());
  ASSERT_NO_FATAL_FAILURE(CzytajWyniki());
  // The variants' attributes, as the window reads them on opening.
  wyniki::CzytajAtrybutyWariantow(wyniki::Stan());
  wyniki::Wyniki& w = wyniki::Stan();
  w.BiezacyWariant = 0;
  w.Menu.CharakterObw = true, w.Menu.ObliczenObw = false;
  ASSERT_TRUE(wyniki::OdporyPodlozaWarstwy(w)) << (komunikaty.empty() ? "" : komunikaty.front());
  ASSERT_EQ(w.Plaskie.OdporyPretow.size(), 4u);
  const auto& S = w.Plaskie.SumaOdporow;
  EXPECT_NEAR(std::fabs(S[2]), 12 * kQL, 1e-3 * 12 * kQL);
  EXPECT_NEAR(std::fabs(S[5]), 4 * kQL, 1e-3 * 4 * kQL);
  EXPECT_NEAR(S[0], 0, 1e-6);
  EXPECT_NEAR(S[3], 0, 1e-6);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// The task's .ZMG switches the bed of bar 2 off in variant 1 and that of
// bar 3 in a variant the task does not have: the layer of variant 1 hides
// bar 2's pressures alone; the envelope hides nothing.
TEST_F(OdporyPretow, TheVariantsSwitchOffHidesTheBedOfItsBarOnly) {
  ASSERT_NO_FATAL_FAILURE(Podklad(4, {Podpora(1, 1, {0})}, 0));
  TSchematObciazen s = Schemat();
  s.SilySkupione = 1;
  s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1;
  Schematy({s});
  ASSERT_EQ(P().SKU.ZapiszWszystkie(Sily(kQL, 1)), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Licz());
  struct Zmiana {
    std::int32_t Element, Wariant;
  };
  ASSERT_EQ(PlikZadania((folder_ / "Test.ZMG").string(), sizeof(Zmiana)).ZapiszWszystkie(std::vector<Zmiana>{{2, 1}, {3, 2}}),
            StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(CzytajWyniki());
  wyniki::Wyniki& w = wyniki::Stan();
  w.BiezacyWariant = 1;
  w.Menu.CharakterWar = true, w.Menu.ObliczenWar = false;
  ASSERT_TRUE(wyniki::OdporyPodlozaWarstwy(w)) << (komunikaty.empty() ? "" : komunikaty.front());
  ASSERT_EQ(w.Plaskie.OdporyPretow.size(), 4u);
  for (const wyniki::TOdporPreta& o : w.Plaskie.OdporyPretow) EXPECT_EQ(o.Pokazany, o.Pret == 2 ? 0 : 1) << o.Pret;
  w.BiezacyWariant = 0;
  w.Menu.CharakterObw = true, w.Menu.ObliczenObw = false;
  ASSERT_TRUE(wyniki::OdporyPodlozaWarstwy(w));
  for (const wyniki::TOdporPreta& o : w.Plaskie.OdporyPretow) EXPECT_EQ(o.Pokazany, 1) << o.Pret;
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

void OdporyPretow::Belka(int model, std::vector<TPodpora> podpory, bool bokiem, double kz) {
  ASSERT_NO_FATAL_FAILURE(Podklad(model, podpory, kz));
  TSchematObciazen s = Schemat();
  s.SilySkupione = 1;
  s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1;
  Schematy({s});
  std::vector<TSilaSkupiona> sily;
  for (int n = 1; n <= 5; ++n) {
    const float F = static_cast<float>(kQL * (n == 1 || n == 5 ? 0.5 : 1.0));
    sily.push_back(Sila(n, {0, bokiem ? -F : 0, -F}));
  }
  ASSERT_EQ(P().SKU.ZapiszWszystkie(sily), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Licz());

  ASSERT_NO_FATAL_FAILURE(CzytajWyniki());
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
      // The Winkler law k·w of the node's settlement across the bar, and
      // nothing else.
      const TWynikSchematu& u = prs.at((konce == &o.A1 ? o.Wezel1 : o.Wezel2) - 1);
      std::vector<double> oczekiwane{kK * 1000 * std::fabs(u.Przemieszczenia[2])};
      if (bokiem) oczekiwane.push_back(kz * 1000 * std::fabs(u.Przemieszczenia[1]));
      std::vector<double> wartosci;
      for (double x : *konce)
        if (std::fabs(x) > 1e-6 * oczekiwane[0]) wartosci.push_back(std::fabs(x));
      std::sort(oczekiwane.begin(), oczekiwane.end());
      std::sort(wartosci.begin(), wartosci.end());
      ASSERT_EQ(wartosci.size(), oczekiwane.size());
      for (std::size_t i = 0; i < wartosci.size(); ++i) EXPECT_NEAR(wartosci[i], oczekiwane[i], 1e-3 * oczekiwane[i]);
    }
  }
  // The vertical sum of the subgrade forces carries the load 4 q.
  EXPECT_NEAR(std::fabs(w.Plaskie.SumaOdporow[2]), 4 * kQL, 1e-3 * 4 * kQL);
  EXPECT_NEAR(w.Plaskie.SumaOdporow[0], 0, 1e-6);
  if (bokiem) {
    EXPECT_NEAR(std::fabs(w.Plaskie.SumaOdporow[1]), 4 * kQL, 1e-3 * 4 * kQL);
  }
}

}  // namespace
}  // namespace qd6::droga
