// Non-linear model data in a linear run along the whole road: cables,
// one-sided supports and one-sided subsoil are worked as linear elements,
// and the run says so once before it computes.
#include "solver/tests/droga/droga.h"

namespace qd6::droga {
namespace {

class Nieliniowe : public TestDrogi {};

// The triangular truss (model type 1, in XZ) of nodes 1 (0,0,0), 2 (4,0,0),
// 3 (2,0,3), pinned at 1 and held along Z at 2, P = 10 kN down at node 3;
// statically determinate, so each support takes P/2 whatever the elements.
// Each row adds non-linear data: a bar of kind 2 (a cable, here in
// compression), a support of kind 7 (one-sided, 1000 kN/mm each way) at
// node 2, a Winkler subsoil description with the one-sided flag under bar
// 1. A linear run ("Statyka liniowa") shows one "UWAGA" naming what it
// works linearly (the script answers it by that line, and fails on any
// message it does not expect), then computes and starts the results.
TEST_F(Nieliniowe, StatykaLiniowaOstrzegaRazIPolicza) {
  struct Przypadek {
    const char* nazwa;
    bool ciegno, podpora, podloze;
    const char* linia;  // nullptr: no message
  } przypadki[] = {
      {"none", false, false, false, nullptr},
      {"cable", true, false, false, "cięgna"},
      {"one-sided support", false, true, false, "podpory"},
      {"one-sided subsoil", false, false, true, "podłoże"},
      {"all three", true, true, true, "cięgna, podpory, podłoże"},
  };
  const double P = 10;
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    TearDown();
    SetUp();
    ASSERT_NO_FATAL_FAILURE(KratownicaTrojkatna(p.ciegno, p.podpora));
    if (p.podloze) {
      TPodloze t{};
      t.Numer = 1;
      t.C = 10;
      t.Jednostronne = 1;
      EXPECT_EQ(this->P().TGR.ZapiszWszystkie(std::vector<TPodloze>{t}), StanPliku::Ok);
      TPodlozeElementu g{};
      g.Element = 1;
      g.Opis = 1;
      EXPECT_EQ(this->P().EGR.ZapiszWszystkie(std::vector<TPodlozeElementu>{g}), StanPliku::Ok);
      H().RodzajPodloza = 3;
    }
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    Schematy({s});
    EXPECT_EQ(this->P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(3, {0, 0, -static_cast<float>(P)})}), StanPliku::Ok);

    ASSERT_NO_FATAL_FAILURE(Oblicz());
    fs::current_path(starty_.at(0).workingFolder);
    std::string skrypt = "program Kalder6\nclick TFormSolver.ButtonLicz\n";
    if (p.linia) skrypt += "answer \"" + std::string(p.linia) + "\" OK\n";
    const auto k = kalder::test::UruchomKalder6(starty_[0].arguments, skrypt);
    ASSERT_EQ(k.kod, 0) << k.bledy;
    // The answer was taken: the message came (a message with no answer
    // left would have failed the run).
    const std::vector<int> wykonane = p.linia ? std::vector<int>{2, 3} : std::vector<int>{2};
    EXPECT_EQ(WykonaneLinie(), wykonane);
    EXPECT_EQ(PlikiTymczasowe(), std::vector<std::string>{});
    const Wyniki w = Wczytaj(1);
    EXPECT_TRUE(Blisko(w.R(1, 2), P / 2));
    EXPECT_TRUE(Blisko(w.R(2, 2), P / 2));
    EXPECT_TRUE(Blisko(w.Pret(2).SilyKoniec[0], -P * std::sqrt(13.0) / 6));
    w.Rownowaga(1, {0, 0, -P}, 1e-5);
  }
}

}  // namespace
}  // namespace qd6::droga
