// "Elementy" of a shell holding bars and plane elements, in the real Tobrin6
// driven by a script: the element-kind menu asks "Pręty" or "Powłoki"; the
// plane elements are reached through "Powłoki" once a material exists.
#include "editor/okno/tests/okno_testowe.h"

namespace qd6::edytor::test {
namespace {

class MenuElementow : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  }
  // The portal's three bars and one plane element on its four nodes, as a
  // shell; without materials when `materialy` is false.
  void Powloka(bool materialy) {
    Zadanie z;
    PrzypiszPlikiZadania(z, folder_.string(), "Test");
    TElementPlaski el{};
    el.Wezly[0] = 1, el.Wezly[1] = 2, el.Wezly[2] = 3, el.Wezly[3] = 4;
    el.Material = el.Grubosc = el.Grupa = 1;
    ASSERT_EQ(z.Pliki.PLY.ZapiszWszystkie(std::vector<TElementPlaski>{el}), StanPliku::Ok);
    std::vector<TGrubosc> g(1);
    g[0].h = 0.2;
    ASSERT_EQ(z.Pliki.GRU.ZapiszWszystkie(g), StanPliku::Ok);
    if (!materialy) fs::remove(Plik("MAT"));
    TNaglowekZadania h{};
    ASSERT_EQ(CzytajNaglowekZadania(z.Pliki.OGL, h), StanPliku::Ok);
    h.TypModelu = static_cast<std::uint8_t>(TypModeluZadania::Powloka);
    h.LiczbaPlaskich = 1;
    h.OczkoX = h.OczkoY = 0.5f;  // the mesh cell is known: no question at the start
    ASSERT_EQ(ZapiszNaglowekZadania(z.Pliki.OGL, h), StanPliku::Ok);
  }
};

// "Powłoki", then "Usuń wybrane" of the plane-element menu with a window
// over the sketch and "Skasuj ukryte": the plane element is gone from .PLY,
// the bars are not.
TEST_F(MenuElementow, ShellOfBothKindsReachesItsPlaneElements) {
  ASSERT_NO_FATAL_FAILURE(Powloka(true));
  ASSERT_EQ(UruchomEdytor("set TFormDane.SpeedButtonMenu 1\n"
                          "click TFormDane.SpeedButtonElem\n"
                          "click TFormDane.TylkoPlaskieElem\n"
                          "click TFormDane.UsunPlaskie\n"
                          "mouse TFormDane.PaintBoxSzkic down 2 2\n"
                          "mouse TFormDane.PaintBoxSzkic up 1200 900\n"
                          "click TFormDane.SpeedButtonZakoncz\n"
                          "click TFormDane.SpeedButtonElem\n"
                          "click TFormDane.TylkoPlaskieElem\n"
                          "click TFormDane.SkasujPlaskie\n"
                          "answer \"Ta opcja usuwa elementy bezpowrotnie\" Tak\n"),
            0)
      << wynikEdytora_.Bledy;
  std::vector<TElementPlaski> el;
  if (Istnieje("PLY")) { EXPECT_EQ(E().Pliki().PLY.CzytajWszystkie(el), StanPliku::Ok); }
  EXPECT_TRUE(el.empty());
  std::vector<TPret> b;
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(b), StanPliku::Ok);
  ASSERT_EQ(b.size(), 3u);
  for (const TPret& p : b) EXPECT_GT(p.Wezel1, 0);
}

// Without a material "Powłoki" says so and opens the materials instead;
// "Pręty" opens the bars menu.
TEST_F(MenuElementow, PlaneElementsNeedAMaterialFirst) {
  ASSERT_NO_FATAL_FAILURE(Powloka(false));
  ASSERT_EQ(UruchomEdytor("answer \"Nie ma pliku z opisem materiału\" OK\n"
                          "click TFormDane.SpeedButtonElem\n"
                          "click TFormDane.TylkoPlaskieElem\n"
                          "answer \"Zadaj najpierw materiał\" OK\n"
                          "click TFormDane.SpeedButtonElem\n"
                          "click TFormDane.TylkoPretyElem\n"
                          "click TFormDane.UsunBelki\n"
                          "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynikEdytora_.Bledy;
}

// "Zapisz do plików" of the element-kind menu (with "M") writes the nodes,
// the bars and the plane element of the shell: three files; without "M" it
// is not offered.
TEST_F(MenuElementow, BothKindsWrittenToTextFiles) {
  ASSERT_NO_FATAL_FAILURE(Powloka(true));
  UruchomEdytor("click TFormDane.SpeedButtonElem\nclick TFormDane.ZapiszDoPlikowOb\n");
  EXPECT_NE(wynikEdytora_.Bledy.find("ZapiszDoPlikowOb jest niedostępna"), std::string::npos) << wynikEdytora_.Bledy;
  ASSERT_EQ(UruchomEdytor("set TFormDane.SpeedButtonMenu 1\n"
                          "click TFormDane.SpeedButtonElem\n"
                          "click TFormDane.ZapiszDoPlikowOb\n"
                          "click TFormPliki.ButtonOK\n"
                          "answer \"Zapisano trzy pliki TXT do folderu:\" OK\n"),
            0)
      << wynikEdytora_.Bledy;
  for (const char* plik : {"Wezly-Test.txt", "Prety-Test.txt", "Plaskie-Test.txt"})
    EXPECT_TRUE(fs::exists(folder_ / plik)) << plik << "\n" << wynikEdytora_.Bledy;
}

// A shell whose only plane element is removed has nothing for the
// division line to cut: "Dodaj linię.." is not offered; the removed
// element can still be deleted for good.
TEST_F(MenuElementow, RemovedElementsOfferNoDivisionLine) {
  ASSERT_NO_FATAL_FAILURE(Powloka(true));
  std::vector<TElementPlaski> el;
  ASSERT_EQ(E().Pliki().PLY.CzytajWszystkie(el), StanPliku::Ok);
  ASSERT_EQ(el.size(), 1u);
  el[0].Wezly[0] = -el[0].Wezly[0];
  ASSERT_EQ(E().Pliki().PLY.ZapiszWszystkie(el), StanPliku::Ok);
  UruchomEdytor("set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonElem\n"
                "click TFormDane.TylkoPlaskieElem\nclick TFormDane.DodajLinie\n");
  EXPECT_NE(wynikEdytora_.Bledy.find("DodajLinie jest niedostępna"), std::string::npos) << wynikEdytora_.Bledy;
  ASSERT_EQ(UruchomEdytor("set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonElem\n"
                          "click TFormDane.TylkoPlaskieElem\nclick TFormDane.SkasujPlaskie\n"
                          "answer \"Ta opcja usuwa elementy bezpowrotnie\" Tak\n"),
            0)
      << wynikEdytora_.Bledy;
  el.clear();
  if (Istnieje("PLY")) { EXPECT_EQ(E().Pliki().PLY.CzytajWszystkie(el), StanPliku::Ok); }
  EXPECT_TRUE(el.empty());
}

}  // namespace
}  // namespace qd6::edytor::test
