#pragma once
// The result files of a solver run read back through the record layer and
// looked up by model numbers: what every end-to-end test of a calculation
// reads.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "common/plik_zadania.h"
#include "common/rekordy_solvera.h"
#include "common/rekordy_wynikow.h"

namespace qd6::droga {

namespace fs = std::filesystem;

// a within rel of b (relative to |b|, or absolute below 1e-12).
inline ::testing::AssertionResult Blisko(double a, double b, double wzgl = 1e-6) {
  if (std::fabs(a - b) <= wzgl * std::max(std::fabs(b), 1e-12)) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a << " vs " << b << " (rel " << (a - b) / (b == 0 ? 1 : b) << ")";
}

// The result files of one run, read back through the record layer, with
// the solver's node and bar orders taken from .WES and .BES so that the
// values are looked up by model numbers.
struct Wyniki {
  std::vector<TDaneSolveraWES> wes;
  std::vector<TDaneSolveraBES> bes;
  std::vector<TWynikSchematu> prs;
  std::vector<TWynikPreta> swb;
  std::vector<TWynikReakcji> swr;
  std::vector<std::array<float, 6>> sumy;
  int schematy = 0;

  explicit Wyniki(const fs::path& folder, int liczbaSchematow) : schematy(liczbaSchematow) {
    auto sciezka = [&](const char* ext) { return (folder / (std::string("Test.") + ext)).string(); };
    EXPECT_EQ(PlikZadania(sciezka("WES"), sizeof(TDaneSolveraWES)).CzytajWszystkie(wes), StanPliku::Ok);
    // A model of plane elements only has neither solver bars nor bar results.
    const StanPliku stanBes = PlikZadania(sciezka("BES"), sizeof(TDaneSolveraBES)).CzytajWszystkie(bes);
    EXPECT_TRUE(stanBes == StanPliku::Ok || stanBes == StanPliku::Brak);
    EXPECT_EQ(PlikZadania(sciezka("PRS"), sizeof(TWynikSchematu)).CzytajWszystkie(prs), StanPliku::Ok);
    EXPECT_EQ(PlikZadania(sciezka("SWB"), sizeof(TWynikPreta)).CzytajWszystkie(swb),
              bes.empty() ? StanPliku::Brak : StanPliku::Ok);
    EXPECT_EQ(PlikZadania(sciezka("SWR"), sizeof(TWynikReakcji)).CzytajWszystkie(swr), StanPliku::Ok);
    std::vector<std::uint8_t> b;
    EXPECT_EQ(PlikZadania(sciezka("SUM"), 24).CzytajSurowe(b), StanPliku::Ok);
    sumy.resize(b.size() / 24);
    if (!sumy.empty()) std::memcpy(sumy.data(), b.data(), sumy.size() * 24);
    EXPECT_EQ(prs.size(), wes.size() * static_cast<std::size_t>(schematy));
    EXPECT_EQ(swb.size(), bes.size() * static_cast<std::size_t>(schematy));
    EXPECT_EQ(swr.size() % static_cast<std::size_t>(schematy), 0u);
    EXPECT_EQ(sumy.size(), static_cast<std::size_t>(schematy));
  }
  std::size_t WezelSolvera(int wezelModelu) const {
    for (std::size_t i = 0; i < wes.size(); ++i)
      if (wes[i].Wezel == wezelModelu) return i;
    ADD_FAILURE() << "node " << wezelModelu << " not in .WES";
    return 0;
  }
  std::size_t PretSolvera(int pretModelu) const {
    for (std::size_t i = 0; i < bes.size(); ++i)
      if (bes[i].Pret == pretModelu) return i;
    ADD_FAILURE() << "bar " << pretModelu << " not in .BES";
    return 0;
  }
  // Component c (0 ux .. 5 rz) of model node n in case v.
  double U(int n, int c, int v = 1) const {
    return prs.at(static_cast<std::size_t>(v - 1) * wes.size() + WezelSolvera(n)).Przemieszczenia[c];
  }
  const TWynikPreta& Pret(int b, int v = 1) const {
    return swb.at(static_cast<std::size_t>(v - 1) * bes.size() + PretSolvera(b));
  }
  std::size_t PodporNaSchemat() const { return schematy ? swr.size() / schematy : 0; }
  // The support record of model node n in case v, found by its node.
  const TWynikReakcji& Reakcja(int n, int v = 1) const {
    const std::size_t k = PodporNaSchemat();
    for (std::size_t i = 0; i < k; ++i)
      if (swr.at((v - 1) * k + i).Wezel == n) return swr[(v - 1) * k + i];
    ADD_FAILURE() << "no reaction at node " << n;
    static TWynikReakcji zero{};
    return zero;
  }
  double R(int n, int c, int v = 1) const { return Reakcja(n, v).Reakcje[c]; }
  // .SUM holds the applied loads of the case along X, Y, Z (`oczekiwane`),
  // and the reactions of every support balance them.
  void Rownowaga(int v, std::array<double, 3> oczekiwane, double tol) const {
    ASSERT_GE(static_cast<int>(sumy.size()), v);
    const std::size_t k = PodporNaSchemat();
    for (int c = 0; c < 3; ++c) {
      EXPECT_NEAR(sumy[v - 1][c], oczekiwane[c], tol) << ".SUM component " << c << " case " << v;
      double r = 0;
      for (std::size_t i = 0; i < k; ++i) r += swr.at((v - 1) * k + i).Reakcje[c];
      EXPECT_NEAR(r + sumy[v - 1][c], 0.0, tol) << "reactions, component " << c << " case " << v;
    }
  }
};

}  // namespace qd6::droga
