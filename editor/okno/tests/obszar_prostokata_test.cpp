// The rectangle region of a new plate task in the real Tobrin6: the dialog
// "Prostokąt" driven by a script, the mesh read back through the record
// layer; a cell of 0 refused with its message and nothing written; the
// region undone back to the empty model.
#include <cmath>
#include <fstream>
#include <iterator>

#include "common/rekordy_plikow.h"
#include "editor/cofanie.h"
#include "editor/okno/obszar_prostokata.h"
#include "editor/okno/tests/okno_testowe.h"
#include "editor/okno/tests/siatka_testowa.h"
#include "platform/tests/uruchom_program.h"
#include "ui/skrypt.h"

namespace qd6::edytor::test {
namespace {

class ObszarProstokata : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    TNaglowekZadania h{};
    h.TypModelu = 9;  // plate
    h.LiczbaMinimalna = 1e-6f;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    std::vector<TMaterial> m(2);
    m[0].Nazwa.Ustaw("Beton C20/25");
    m[1].Nazwa.Ustaw("Beton C30/37");
    ASSERT_EQ(E().Pliki().MAT.ZapiszWszystkie(m), StanPliku::Ok);
  }
  int Uruchom(const std::string& skrypt) {
    wynik_ = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {"Test"}, folder_.string(),
                                   "program Tobrin6\n" + skrypt);
    return wynik_.Kod;
  }
  std::vector<std::uint8_t> Bajty(const std::string& ext) { return BajtyPliku(Plik(ext)); }
  static double Pole(const std::vector<TWezel>& w, const TElementPlaski& el) { return PoleElementu(w, el); }
  testy::WynikProgramu wynik_;
  const std::string d_ = "TFormProstokat.";
};

// 6 m x 4 m in cells of 0.5 m: 12 x 8 quadrilaterals on 13 x 9 nodes, every
// node on the grid of 0.5 m, the areas adding up to 24 m², every element of
// the chosen second material and of the thickness typed, which becomes the
// task's only thickness group.
TEST_F(ObszarProstokata, DialogMeshesTheRectangleWithTheChosenMaterialAndThickness) {
  const std::string s = "set " + d_ + "EditB 6 m\nset " + d_ + "EditH 4 m\nset " + d_ + "EditdX 0,5 m\nset " + d_ +
                        "EditdY 0,5 m\nchoose " + d_ + "ComboBoxMat \"Beton C30/37\"\nset " + d_ +
                        "ComboBoxGr 0,25 m\nclick " + d_ + "ButtonOK\n";
  ASSERT_EQ(Uruchom(s), 0) << wynik_.Bledy;
  std::vector<TWezel> w;
  std::vector<TElementPlaski> el;
  std::vector<TGrubosc> g;
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::WEZ>(E().Pliki(), w));
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::PLY>(E().Pliki(), el));
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::GRU>(E().Pliki(), g));
  EXPECT_EQ(w.size(), 13u * 9u);
  ASSERT_EQ(el.size(), 12u * 8u);
  for (const TWezel& p : w) {
    EXPECT_NEAR(p.x * 2, std::round(p.x * 2), 1e-12);
    EXPECT_NEAR(p.y * 2, std::round(p.y * 2), 1e-12);
    EXPECT_TRUE(p.x >= -1e-12 && p.x <= 6 + 1e-12 && p.y >= -1e-12 && p.y <= 4 + 1e-12);
  }
  double pole = 0;
  for (const TElementPlaski& e : el) {
    EXPECT_GT(e.Wezly[3], 0);
    EXPECT_EQ(e.Material, 2);
    EXPECT_EQ(e.Grubosc, 1);
    EXPECT_NEAR(std::fabs(Pole(w, e)), 0.25, 1e-12);
    pole += std::fabs(Pole(w, e));
  }
  EXPECT_NEAR(pole, 24.0, 1e-12);
  ASSERT_EQ(g.size(), 1u);
  EXPECT_DOUBLE_EQ(g[0].h, 0.25);
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  EXPECT_FLOAT_EQ(h.OczkoX, 0.5f);
  EXPECT_EQ(h.LiczbaPlaskich, 96);
}

// A cell of 0 is refused with the meshes' message: no node, element or
// thickness file appears and the general record keeps its bytes.
TEST_F(ObszarProstokata, ZeroCellIsRefusedAndNothingIsWritten) {
  const auto ogl = Bajty("OGL");
  const std::string s = "set " + d_ + "EditdX 0\nclick " + d_ + "ButtonOK\n" +
                        "answer \"Krok siatki musi być dodatni\" OK\n";
  ASSERT_EQ(Uruchom(s), 0) << wynik_.Bledy;
  EXPECT_FALSE(Istnieje("WEZ"));
  EXPECT_FALSE(Istnieje("PLY"));
  EXPECT_FALSE(Istnieje("GRU"));
  EXPECT_EQ(Bajty("OGL"), ogl);
}

// The first region is one undo step: undoing it leaves the empty model.
TEST_F(ObszarProstokata, UndoTakesTheRegionBackToTheEmptyModel) {
  const fs::path skrypt = folder_ / "skrypt.txt";
  std::ofstream(skrypt) << "set " + d_ + "EditB 2 m\nset " + d_ + "EditH 1 m\nset " + d_ + "EditdX 0,5 m\nset " + d_ +
                               "EditdY 0,5 m\nclick " + d_ + "ButtonOK\n";
  ::setenv("QD6_SCRIPT", skrypt.c_str(), 1);
  ui::Script::Reset();
  ASSERT_TRUE(CzytajNaglowekZadania());
  ASSERT_TRUE(ObszarProstokatny(E()));
  ::unsetenv("QD6_SCRIPT");
  ui::Script::Reset();
  EXPECT_EQ(E().LiczbaPlaskich(), 4 * 2);
  EXPECT_EQ(E().LiczbaWezlow(), 5 * 3);
  CofnijKrok();
  EXPECT_EQ(E().LiczbaWezlow(), 0);
  EXPECT_EQ(E().LiczbaPlaskich(), 0);
}

}  // namespace
}  // namespace qd6::edytor::test
