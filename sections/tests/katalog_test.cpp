// The rolled profiles as the catalogue generators give them, against the
// values the steel makers' catalogues publish: area, second moments about
// both axes, torsion and warping constants within 1 %, plastic moduli
// within 0.5 %. One table per family.
#include <cmath>
#include <string>

#include "sections/tests/pomoc.h"

namespace qd6::sekvio::testy {
namespace {

struct Katalog {
  const char* nazwa;
  double A, Iy, Iz, It, Iw, Wply, Wplz;  // cm², cm⁴, cm⁴, cm⁴, cm⁶, cm³, cm³ (0: not checked)
};

class Katalogowe : public StanSekcji {
 protected:
  // The profile built by its generator from the size list's text.
  void Sprawdz(int rodzaj, int rodzina, int wariant, const Katalog& k, double tolIt = 0.01) {
    SCOPED_TRACE(k.nazwa);
    Sekvio().RodzajPrzekroju = static_cast<StronaPrzekroju>(rodzaj);
    const Parametry& P = Zbuduj(Wybor(rodzaj, rodzina, wariant, {std::string(" ") + k.nazwa}));
    ASSERT_GT(P.A, 0);
    auto blisko = [](double x, double wzor, double tol, const char* co) {
      if (wzor > 0) {
        EXPECT_NEAR(x, wzor, tol * wzor) << co;
      }
    };
    blisko(P.A, k.A, 0.01, "A");
    blisko(P.Jx, k.Iy, 0.01, "Iy");
    blisko(P.Jy, k.Iz, 0.01, "Iz");
    blisko(P.Jt, k.It, tolIt, "It");
    blisko(P.Jw, k.Iw, 0.01, "Iw");
    blisko(P.Wplx, k.Wply, 0.005, "Wpl,y");
    blisko(P.Wply, k.Wplz, 0.005, "Wpl,z");
  }
};

TEST_F(Katalogowe, IPE) {
  for (const Katalog& k : {Katalog{"100", 10.32, 171.0, 15.92, 1.20, 351, 39.41, 9.15},
                           Katalog{"200", 28.48, 1943, 142.4, 6.98, 12990, 220.6, 44.61},
                           Katalog{"300", 53.81, 8356, 603.8, 20.12, 125900, 628.4, 125.2},
                           Katalog{"400", 84.46, 23130, 1318, 51.08, 490000, 1307, 229.0},
                           Katalog{"600", 156.0, 92080, 3387, 165.4, 2846000, 3512, 485.6}})
    Sprawdz(0, 0, 1, k);
}

TEST_F(Katalogowe, HEA) {
  for (const Katalog& k : {Katalog{"100", 21.24, 349.2, 133.8, 5.24, 2581, 83.01, 41.14},
                           Katalog{"200", 53.83, 3692, 1336, 20.98, 108000, 429.5, 203.8},
                           Katalog{"240", 76.84, 7763, 2769, 41.55, 328500, 744.6, 351.7},
                           Katalog{"400", 159.0, 45070, 8564, 189.0, 2942000, 2562, 872.9}})
    Sprawdz(0, 0, 3, k);
}

TEST_F(Katalogowe, HEB) {
  // The base keeps the warping constants of this series in thousands of
  // cm⁶; the generator gives cm⁶.
  for (const Katalog& k : {Katalog{"100", 26.04, 449.5, 167.3, 9.25, 3375, 104.2, 51.42},
                           Katalog{"200", 78.08, 5696, 2003, 59.28, 171100, 642.5, 305.8},
                           Katalog{"300", 149.1, 25170, 8563, 185.0, 1688000, 1869, 870.1}})
    Sprawdz(0, 0, 4, k);
}

TEST_F(Katalogowe, HEM) {
  for (const Katalog& k : {Katalog{"200", 131.3, 10640, 3651, 259.4, 346300, 1135, 543.2},
                           Katalog{"300", 303.1, 59200, 19400, 1408, 4386000, 4078, 1913}})
    Sprawdz(0, 0, 5, k);
}

TEST_F(Katalogowe, HEAA) {
  for (const Katalog& k : {Katalog{"200", 44.13, 2944, 1068, 12.69, 0, 0, 0},
                           Katalog{"300", 88.91, 13800, 4734, 49.35, 0, 0, 0}})
    Sprawdz(0, 0, 2, k);
}

// The normal I-sections with sloped flanges: the catalogues' torsion
// constants come from a fillet formula, which the integrals of the tapered
// flanges, the web and the junctions reproduce within 2 %.
TEST_F(Katalogowe, IPN) {
  for (const Katalog& k : {Katalog{"100", 10.6, 171, 12.2, 1.60, 0, 39.8, 0},
                           Katalog{"200", 33.4, 2140, 117, 13.5, 0, 0, 0},
                           Katalog{"300", 69.0, 9800, 451, 56.8, 0, 762, 0},
                           Katalog{"400", 118, 29210, 1160, 170, 0, 1714, 0}})
    Sprawdz(0, 0, 0, k, 0.02);
}

}  // namespace
}  // namespace qd6::sekvio::testy
