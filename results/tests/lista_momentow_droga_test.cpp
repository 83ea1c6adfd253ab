// The list of plate moments at picked places through the whole road: the
// simply supported square plate solved by the real Kalder6 through the
// editor's calculate path, its moment layer shown, the list of the
// elements at the centre and at a corner built, saved as text and read
// back against Navier's series.
#include <algorithm>
#include <cmath>
#include <sstream>

#include "common/plik_tekstowy.h"
#include "results/czytanie_zadania.h"
#include "results/listy/otwieracze.h"
#include "results/listy/wyjscie.h"
#include "results/tests/plyta_navier.h"
#include "results/warstwy_plaskie.h"
#include "results/wyniki.h"

namespace qd6::droga {
namespace {

class ListaMomentow : public TestPlytyNaviera {
 protected:
  static double Liczba(std::string s) {
    std::replace(s.begin(), s.end(), ',', '.');
    return std::stod(s);
  }
};

TEST_F(ListaMomentow, MomentsAtTheCentreAndACornerFollowNavier) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  ASSERT_NO_FATAL_FAILURE(Licz());
  using namespace wyniki;
  NowyStan();
  ASSERT_TRUE(OtworzZadanie(Stan(), folder_.string(), "Test"));
  ASSERT_TRUE(CzytajZadanieIWyniki(Stan()));
  wyniki::Wyniki& w = wyniki::Stan();
  w.BiezacyWariant = 1;
  w.Menu.CharakterWar = true;
  // Without the moment layer there is nothing to list.
  TDaneListy d;
  EXPECT_FALSE(DaneListyPlaskich(w, RodzajListy::Momenty, {1}, d));
  w.Warstwa.MomentyPlyt = true;
  w.Plaskie.Menu.Momenty = Prezentacja::Mapy;
  ASSERT_TRUE(OdswiezWarstwePlaska(w));
  const int srodek = ElementW(w, 2.75, 2.75), naroze = ElementW(w, 0.25, 0.25);
  ASSERT_TRUE(DaneListyPlaskich(w, RodzajListy::Momenty, {srodek, naroze}, d));
  TLista l;
  BudujListePlaskich(w, d, KierunkiWynikow(w, RodzajListy::Momenty), RodzajListy::Momenty, l);
  const std::string plik = (folder_ / "momenty.TXT").string();
  ASSERT_TRUE(ZapiszListeDoPliku(w, l, plik));
  std::vector<std::string> linie;
  ASSERT_TRUE(CzytajPlikTekstowy(plik, linie));
  ASSERT_EQ(linie.size(), 9u);
  EXPECT_EQ(linie[0], "Varnel6 Płyty  wersja 6.24");
  EXPECT_EQ(linie[5], "Lista momentów [kNm/m] (char.); wariant: 1 (charakterystyczne)");
  auto slowa = [](const std::string& s) {
    std::istringstream in(s);
    std::vector<std::string> v;
    for (std::string x; in >> x;) v.push_back(x);
    return v;
  };
  EXPECT_EQ(slowa(linie[6]), (std::vector<std::string>{"Nr", "mX", "mY", "mS", "m1", "m2", "al[°]"}));
  const auto c = slowa(linie[7]), r = slowa(linie[8]);
  ASSERT_EQ(c.size(), 7u);
  ASSERT_EQ(r.size(), 7u);
  EXPECT_EQ(c[0], std::to_string(srodek));
  EXPECT_EQ(r[0], std::to_string(naroze));
  // The 12 x 12 mesh: 3 % at the centre, 6 % for the corner's twisting
  // moment; at the centre mX = mY, no twist, so m1 = m2 = mX.
  const MomentyNaviera n = Navier(2.75, 2.75), k = Navier(0.25, 0.25);
  EXPECT_NEAR(Liczba(c[1]), n.Mx, 0.03 * n.Mx);
  EXPECT_NEAR(Liczba(c[2]), n.My, 0.03 * n.My);
  EXPECT_NEAR(Liczba(c[3]), 0, 0.03 * n.Mx);
  EXPECT_NEAR(Liczba(c[4]), n.Mx, 0.03 * n.Mx);
  EXPECT_NEAR(Liczba(r[3]) * Liczba(r[3]), k.Mxy * k.Mxy, 0.13 * k.Mxy * k.Mxy);
  // Near the corner the twist dominates: the principal moments are about
  // ±|mxy| and their direction is near 45°.
  EXPECT_NEAR(std::fabs(std::fmod(Liczba(r[6]), 90.0)), 45, 10);
}

}  // namespace
}  // namespace qd6::droga
