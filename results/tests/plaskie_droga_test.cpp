// Plate results through the whole road: a simply supported square plate
// under a uniform load written through the editor's store, solved by the
// real Kalder6 through the editor's calculate path, opened by the results
// program and shown as the moment layer. The layer's moments at the centre
// and the twisting moment at a corner against Navier's series, the principal
// moments against the closed form of the plane tensor, and the .SWP cache
// that the layers and the plate design share.
#include <cmath>
#include <filesystem>
#include <numbers>

#include "komunikaty/komunikat_formy.h"
#include "results/czytanie_zadania.h"
#include "results/reakcje.h"
#include "results/sily_plaskie.h"
#include "results/warstwy_plaskie.h"
#include "results/wyniki.h"
#include "results/tests/plyta_navier.h"
#include "ui/aplikacja.h"

namespace qd6::droga {
namespace {

const double kPi = std::numbers::pi;

class PlytaWWynikach : public TestPlytyNaviera {
 protected:
  // The plate solved by the real programs and opened by the results
  // program with its only variant shown.
  void Otworz() {
    ASSERT_NO_FATAL_FAILURE(Plyta());
    ASSERT_NO_FATAL_FAILURE(Licz());
    wyniki::NowyStan();
    ASSERT_TRUE(wyniki::OtworzZadanie(wyniki::Stan(), folder_.string(), "Test"));
    ASSERT_TRUE(wyniki::CzytajZadanieIWyniki(wyniki::Stan()));
    wyniki::Stan().BiezacyWariant = 1;
  }
};

TEST_F(PlytaWWynikach, WarstwaMomentowWedlugNaviera) {
  ASSERT_NO_FATAL_FAILURE(Otworz());
  using namespace wyniki;
  wyniki::Wyniki& w = Stan();
  ASSERT_EQ(w.ElementyPlaskie.size(), static_cast<std::size_t>(kN * kN));
  w.Warstwa.MomentyPlyt = true;
  w.Plaskie.Menu.Momenty = Prezentacja::Mapy;
  ASSERT_TRUE(OdswiezWarstwePlaska(w));
  const auto& R = w.Plaskie.WynikiElementowPlaskich;
  ASSERT_EQ(R.size(), static_cast<std::size_t>(kN * kN));

  // The 12 x 12 mesh of four-node elements: 3 % at the centre (the
  // element centroid at 2.75, 2.75), 6 % for the twisting moment of the
  // corner element (centroid 0.25, 0.25), where the field changes fastest.
  const int c = ElementW(w, 2.75, 2.75);
  const MomentyNaviera n = Navier(2.75, 2.75);  // Mx = My ≈ 0.0429 q a² = 15.4 kNm/m
  EXPECT_NEAR(R[c - 1][0], n.Mx, 0.03 * n.Mx) << "mX at the centre";
  EXPECT_NEAR(R[c - 1][1], n.My, 0.03 * n.My) << "mY at the centre";
  EXPECT_NEAR(R[c - 1][2], 0, 0.03 * n.Mx) << "twisting moment near the centre";
  for (auto [x, y] : {std::pair{0.25, 0.25}, {5.75, 0.25}, {0.25, 5.75}, {5.75, 5.75}}) {
    const int k = ElementW(w, x, y);
    const MomentyNaviera r = Navier(x, y);
    EXPECT_NEAR(std::fabs(R[k - 1][2]), std::fabs(r.Mxy), 0.06 * std::fabs(r.Mxy)) << x << ", " << y;
    // Opposite corners twist alike, neighbouring corners the other way.
    EXPECT_EQ(std::signbit(R[k - 1][2]) == std::signbit(R[ElementW(w, 0.25, 0.25) - 1][2]),
              std::signbit(r.Mxy) == std::signbit(Navier(0.25, 0.25).Mxy))
        << x << ", " << y;
  }

  // Principal moments of an element off the axes of symmetry against the
  // closed form of the plane tensor: m1,2 = (mx + my)/2 ± √(((mx − my)/2)² + mxy²)
  // and the direction of m1 turning the tensor to diagonal.
  const auto& f = R[ElementW(w, 1.25, 4.25) - 1];
  const double sr = (f[0] + f[1]) / 2, pr = std::hypot((f[0] - f[1]) / 2, f[2]);
  EXPECT_NEAR(f[4], sr + pr, 1e-9 * (1 + pr));
  EXPECT_NEAR(f[5], sr - pr, 1e-9 * (1 + pr));
  ASSERT_GT(std::fabs(f[2]), 0.1);
  for (const double kat : {f[6], f[6] + kPi / 2}) {
    // One of the two directions the layer may report (the layer turns the
    // angle by a right angle for the moment vector) carries m1 with no
    // twisting moment.
    const double c2 = std::cos(2 * kat), s2 = std::sin(2 * kat);
    const double mn = sr + (f[0] - f[1]) / 2 * c2 + f[2] * s2;
    const double mt = -(f[0] - f[1]) / 2 * s2 + f[2] * c2;
    if (std::fabs(mn - f[4]) < 1e-6 * (1 + pr)) {
      EXPECT_NEAR(mt, 0, 1e-6 * (1 + pr));
      return;
    }
  }
  ADD_FAILURE() << "no principal direction carries m1 = " << f[4];
}

// The layer and the plate design read .SWP through one cache: a record read
// for the design equals the layer's moment, and a damaged file gives the
// message and no numbers.
TEST_F(PlytaWWynikach, JednaPamiecSWPIUszkodzonyPlik) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  ASSERT_NO_FATAL_FAILURE(Licz());
  using namespace wyniki;
  NowyStan();
  std::vector<std::string> komunikaty;
  ::ui::App().ModalHandler = [&komunikaty](::ui::Form& f) {
    if (auto* m = dynamic_cast<TFormMojBlad*>(&f)) {
      komunikaty.push_back(m->PanelOpis.Caption());
      m->SpeedButtonOK.Click();
    }
  };
  ASSERT_TRUE(OtworzZadanie(Stan(), folder_.string(), "Test"));
  ASSERT_TRUE(CzytajZadanieIWyniki(Stan()));
  wyniki::Wyniki& w = Stan();
  w.BiezacyWariant = 1;
  w.Warstwa.MomentyPlyt = true;
  ASSERT_TRUE(OdswiezWarstwePlaska(w));
  const int c = ElementW(w, 2.75, 2.75);
  TWynikPlaskiego r{};
  ASSERT_TRUE(CzytajWynikPlaskiego(Stan(), 1, c, r));
  EXPECT_EQ(r.Momenty[0], w.Plaskie.WynikiElementowPlaskich[c - 1][0]);
  EXPECT_GT(w.SilyPlaskie.Liczba, 0);

  // .SWP one record short: the layer refuses it with a message.
  const auto swp = folder_ / "Test.SWP";
  fs::resize_file(swp, fs::file_size(swp) - sizeof(TWynikPlaskiego));
  ZapomnijWynikiPlaskie(Stan());
  EXPECT_FALSE(OdswiezWarstwePlaska(w));
  EXPECT_TRUE(w.Plaskie.WynikiElementowPlaskich.empty());
  EXPECT_FALSE(CzytajWynikPlaskiego(Stan(), 1, c, r));
  EXPECT_FALSE(komunikaty.empty());
  ::ui::App().ModalHandler = nullptr;
}


// The transverse forces of the plate (the table the plate design and its
// shear checks read) against Navier's Qx and Qy, and the equilibrium of the
// square through the element centres next to the edges. The element values
// take the twisting part ∂mS/∂y from the moments of neighbouring elements (a
// difference over two elements): its error for the series' leading term is
// about (πh/a)²/6 ≈ 1.2 % at h = a/12, hence 3 %; the part the nodal forces
// give alone would be 30 to 55 % short.
TEST_F(PlytaWWynikach, SilyPoprzeczneWedlugNaviera) {
  ASSERT_NO_FATAL_FAILURE(Otworz());
  using namespace wyniki;
  wyniki::Wyniki& w = Stan();
  w.Menu.CharakterWar = true;
  ASSERT_TRUE(PoliczSilyPlaskieWariantu(w));
  const auto& T = w.Plaskie.SilyPoprzeczneElementow;
  ASSERT_EQ(T.size(), static_cast<std::size_t>(kN * kN));

  // Next to the middle of an edge, at the quarter region and off the axes.
  for (auto [x, y] : {std::pair{0.25, 2.75}, {0.25, 3.25}, {1.25, 1.25}, {1.75, 2.75}, {0.75, 4.75}, {4.75, 1.75}}) {
    const auto& t = T[ElementW(w, x, y) - 1];
    const double qx = QxNaviera(x, y), qy = QxNaviera(y, x);
    // 3 %, with a floor of 0.5 % of the largest value (next to the middle
    // of an edge) where a component nearly vanishes.
    const double dopuszczalne = 0.005 * QxNaviera(0.25, 2.75);
    EXPECT_NEAR(t[1], qx, 0.03 * std::fabs(qx) + dopuszczalne) << "qx at " << x << ", " << y;
    EXPECT_NEAR(t[0], qy, 0.03 * std::fabs(qy) + dopuszczalne) << "qy at " << x << ", " << y;
  }

  // The flux of (qx, qy) out of the square through the centres of the edge
  // elements (h/2 inside the supports) carries the load inside it,
  // q (a − h)² = 302.5 kN: the trapezoidal rule along each side (Navier's
  // own Qx gives 300.2 kN by this rule, 0.8 % short), within 4 %: the rule's
  // 0.8 % and the 3 % of the element values; the nodal-force part alone
  // would carry some 60 %.
  const double h = kA / kN;
  double strumien = 0;
  for (int j = 0; j < kN; ++j) {
    const double waga = (j == 0 || j == kN - 1 ? 0.5 : 1.0) * h;
    const double s = (j + 0.5) * h;
    strumien += waga * (T[ElementW(w, h / 2, s) - 1][1] - T[ElementW(w, kA - h / 2, s) - 1][1] +
                        T[ElementW(w, s, h / 2) - 1][0] - T[ElementW(w, s, kA - h / 2) - 1][0]);
  }
  EXPECT_NEAR(strumien, kQ * (kA - h) * (kA - h), 0.04 * kQ * (kA - h) * (kA - h));

  // The supports carry the whole load, q a² = 360 kN.
  std::vector<std::string> komunikaty;
  ::ui::App().ModalHandler = [&komunikaty](::ui::Form& f) {
    if (auto* m = dynamic_cast<TFormMojBlad*>(&f)) {
      komunikaty.push_back(m->PanelOpis.Caption());
      m->SpeedButtonOK.Click();
    }
  };
  const bool reakcje = ReakcjePodporWariantu(Stan());
  ::ui::App().ModalHandler = nullptr;
  ASSERT_TRUE(reakcje) << (komunikaty.empty() ? "" : komunikaty.front());
  double Rz = 0;
  for (const TReakcjaWariantu& r : w.ReakcjeWariantu) Rz += r.Skladowe[2];
  EXPECT_NEAR(std::fabs(Rz), kQ * kA * kA, 1e-3 * kQ * kA * kA);
}

// The transverse force across an element's centre lines, of one element
// and averaged over a pick: the plate of 12 x 12 elements (ν = 0) as a
// cantilever clamped along x = 0, carrying in its first load case a line
// load p = 10 kN/m across its width at x = 3 and in its second 3p at the
// free edge x = 6 (node forces, the edge nodes half). By statics a strip
// carries V = p per metre left of x = 3 and nothing beyond it in the first
// case, 3p everywhere in the second; nothing runs across the lines y = yc.
// The elements are 0.5 m square, so both mean widths are 0.5 m.
TEST_F(PlytaWWynikach, SilyNaOdcinkuWspornikaZeStatyki) {
  constexpr double p = 10;
  ASSERT_NO_FATAL_FAILURE(WspornikPlyty());
  auto W = [](int i, int j) { return j * (kN + 1) + i + 1; };
  TSchematObciazen s = Schemat();
  s.SilySkupione = 1;
  s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1;
  Schematy({s, s});
  const double h = kA / kN;
  std::vector<TSilaSkupiona> sily;
  for (int j = 0; j <= kN; ++j) {
    const float F = static_cast<float>(p * h * (j == 0 || j == kN ? 0.5 : 1.0));
    sily.push_back(Sila(W(kN / 2, j), {0, 0, -F}, {}, 1));
    sily.push_back(Sila(W(kN, j), {0, 0, -3 * F}, {}, 2));
  }
  ASSERT_EQ(P().SKU.ZapiszWszystkie(sily), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Licz());
  wyniki::NowyStan();
  ASSERT_TRUE(wyniki::OtworzZadanie(wyniki::Stan(), folder_.string(), "Test"));
  ASSERT_TRUE(wyniki::CzytajZadanieIWyniki(wyniki::Stan()));
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(w.LiczbaWariantow(), 2);

  struct Przypadek {
    const char* nazwa;
    bool wybor;  // the elements are picked, else the one asked by number
    int wariant;
    std::vector<std::pair<double, double>> srodki;
    double V;
  };
  const Przypadek przypadki[] = {
      {"lewo od obciazenia", false, 1, {{1.75, 2.25}}, p},
      {"prawo od obciazenia", false, 1, {{4.25, 2.25}}, 0},
      {"krawedz swobodna", false, 2, {{1.75, 2.25}}, 3 * p},
      {"wybor po obu stronach", true, 1, {{1.25, 2.75}, {4.75, 0.25}}, p / 2},
      {"wybor wariantu drugiego", true, 2, {{0.25, 0.25}, {3.75, 5.75}, {5.75, 3.25}}, 3 * p},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    int e = 0;
    w.Rysunek.ZbiorWyboru.clear();
    for (auto [x, y] : c.srodki) {
      if (c.wybor) w.Rysunek.ZbiorWyboru.push_back(ElementW(w, x, y));
      else e = ElementW(w, x, y);
    }
    double a = -1, b = -1, Fa = -1, Fb = -1;
    ASSERT_TRUE(wyniki::SilyPlaskieNaOdcinku(w, e, c.wariant, a, b, Fa, Fb));
    EXPECT_NEAR(a, h, 1e-9);
    EXPECT_NEAR(b, h, 1e-9);
    EXPECT_NEAR(Fb, c.V, 0.03 * 3 * p) << "across x = xc";
    EXPECT_NEAR(Fa, 0, 0.01 * 3 * p) << "across y = yc";
  }

  // Without the result file nothing is read: false and zeros.
  wyniki::ZapomnijWynikiPlaskie(w);
  std::filesystem::remove(folder_ / "Test.SWP");
  double a = -1, b = -1, Fa = -1, Fb = -1;
  EXPECT_FALSE(wyniki::SilyPlaskieNaOdcinku(w, 1, 1, a, b, Fa, Fb));
  EXPECT_EQ(a + b + Fa + Fb, 0);
}

}  // namespace
}  // namespace qd6::droga
