// A support taken out in one load case along the whole road: a two-span
// beam whose middle support is released in case 2 only, through the
// editor's per-case support command, the calculate command with
// "Zmienna struktura" and the real Kalder6.
//
// Beam (model type 3, along X, loads along Y): spans L = 6 m, nodes 1 (0),
// 2 (6, middle support), 3 (12); pinned at 1, on rollers at 2 and 3.
// E = 200000 MPa, Jz = 3000 cm4: EI = 6000 kNm2. Both cases: q = 10 kN/m
// down on the whole beam. Rigid supports are 1e10 springs.
#include "editor/edytor.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/podpory/zmienny_uklad.h"
#include "editor/schematy.h"
#include "solver/tests/droga/droga.h"

namespace qd6::droga {
namespace {

namespace ob = edytor::obciazenia;

class PodporaWSchemacie : public TestDrogi {};

TEST_F(PodporaWSchemacie, SrodkowaUsunietaWDrugimSchemacie) {
  const double q = 10, L = 6, EI = 6000;
  Wlasciwosci(200000, 0.3, 0, 600, 1000, 3000, 3000);
  Zapisz(3, {{0, 0, 0}, {L, 0, 0}, {2 * L, 0, 0}}, {Pret(1, 2), Pret(2, 3)}, {},
         {Podpora(1, 1, {0, 1}), Podpora(2, 1, {1}), Podpora(3, 1, {1})});
  auto& e = E();
  TTypLinii t{};
  t.Rodzaj = TRodzajLinii::rlCiezar;
  t.PoczatekSily[1] = t.KoniecSily[1] = static_cast<float>(-q);
  for (int v : {1, 2}) {
    ASSERT_TRUE(ob::NowySchemat(e, v));
    ASSERT_TRUE(ob::PrzylozSilyLiniowe(e, {1, 2}, ob::DodajTypLinii(e, t)));
    ob::ZapiszSchemat(e);
  }
  edytor::ZakonczObciazenia(edytor::StanEdytora());

  // Case 2: the middle support's Y taken out, written when the pick ends.
  ASSERT_TRUE(ob::OtworzSchemat(e, 2));
  const edytor::Skladowe Y{false, true, false, false, false, false};
  ASSERT_TRUE(edytor::UsunZbedneWezlom(e, {2}, Y, {}));
  ASSERT_TRUE(edytor::ZapiszZmianyPodpor(e));
  edytor::ZakonczObciazenia(edytor::StanEdytora());
  // Case 1 opens with every support, case 2 with its change.
  ASSERT_TRUE(ob::OtworzSchemat(e, 1));
  EXPECT_TRUE(e.Obciazenia.ZmianyPodporSchematu.empty());
  ASSERT_TRUE(ob::OtworzSchemat(e, 2));
  ASSERT_EQ(e.Obciazenia.ZmianyPodporSchematu.size(), 18u);
  EXPECT_EQ(e.Obciazenia.ZmianyPodporSchematu[6 + 1], -1);
  edytor::ZakonczObciazenia(edytor::StanEdytora());

  // "Statyka liniowa" with "Zmienna struktura", which the options dialog
  // ticks by itself when .ZMP exists.
  edytor::StanEdytora().Obliczenia.Okno.PelneOpcje = [] { return true; };
  edytor::StanEdytora().Obliczenia.Okno.DialogOpcji = [](edytor::OpcjeObliczen& o) {
    o.Rodzaj = RodzajObliczenZadania::StatykaLiniowa;
    o.ZmiennaStruktura = true;
    return true;
  };
  ASSERT_NO_FATAL_FAILURE(Licz());
  ASSERT_EQ(NaglowekZPliku().RodzajObliczen, 1);
  const Wyniki w = Wczytaj(2);

  // 1: two spans: R_A = R_C = 3qL/8, R_B = 10qL/8, M_B = -qL^2/8.
  EXPECT_TRUE(Blisko(w.R(1, 1, 1), 3 * q * L / 8, 1e-5));
  EXPECT_TRUE(Blisko(w.R(2, 1, 1), 10 * q * L / 8, 1e-5));
  EXPECT_TRUE(Blisko(w.R(3, 1, 1), 3 * q * L / 8, 1e-5));
  EXPECT_TRUE(Blisko(w.Pret(1, 1).SilyKoniec[5], -q * L * L / 8, 1e-5));
  w.Rownowaga(1, {0, -2 * q * L, 0}, 1e-4);

  // 2: one span L' = 2L: R_A = R_C = qL'/2, nothing at the middle, which
  // carries M = qL'^2/8 and sags by 5qL'^4/(384 EI).
  const double L2 = 2 * L;
  EXPECT_TRUE(Blisko(w.R(1, 1, 2), q * L2 / 2, 1e-5));
  EXPECT_TRUE(Blisko(w.R(3, 1, 2), q * L2 / 2, 1e-5));
  EXPECT_NEAR(w.R(2, 1, 2), 0.0, 1e-6 * q * L2);
  EXPECT_TRUE(Blisko(w.Pret(1, 2).SilyKoniec[5], q * L2 * L2 / 8, 1e-5));
  EXPECT_TRUE(Blisko(w.U(2, 1, 2), -5 * q * L2 * L2 * L2 * L2 / (384 * EI), 1e-5));
  w.Rownowaga(2, {0, -q * L2, 0}, 1e-4);
}

}  // namespace
}  // namespace qd6::droga
