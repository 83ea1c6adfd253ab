// "Pokaż typ" of the pressure menu in the real Tobrin6: each stored
// continuous-load type of a shell opens the dialog that defines its kind,
// filled from the record; a kind without a dialog opens none, and a
// description changed in the dialogs that have one is stored under the
// type's number.
#include <cstring>

#include "editor/okno/tests/obszar_testowy.h"
#include "editor/schematy.h"

namespace qd6::edytor::test {
namespace {

class PokazTypuCiaglego : public TestObszaru {
 protected:
  // A shell task of one vertical square (z = 0 .. 3 m) and one load case,
  // with the types `typy` in .TYC.
  void SetUp() override {
    TestObszaru::SetUp();
    std::vector<TWezel> w(4);
    const double xz[4][2] = {{0, 0}, {2, 0}, {2, 3}, {0, 3}};
    for (int i = 0; i < 4; ++i) w[i].x = xz[i][0], w[i].z = xz[i][1];
    TElementPlaski el{};
    for (int i = 0; i < 4; ++i) el.Wezly[i] = i + 1;
    el.Material = el.Grubosc = el.Grupa = 1;
    ASSERT_NO_FATAL_FAILURE(Zadanie(w, {el}));
    TNaglowekZadania h = NaglowekZPliku();
    h.TypModelu = 10;
    h.LiczbaSchematow = 1;
    h.MiejscaSzkicu = -1;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    ASSERT_EQ(E().Pliki().WAR.ZapiszWszystkie(std::vector<TSchematObciazen>{NowyRekordSchematu()}), StanPliku::Ok);
  }
  static TTypObcCiaglego Typ(TRodzajObcCiaglego rodzaj, const char* opis, std::initializer_list<float> p) {
    TTypObcCiaglego t{};
    t.Rodzaj = rodzaj;
    t.Opis.Ustaw(opis);
    int k = 0;
    for (float v : p) t.P[k++] = v;
    return t;
  }
  std::vector<TTypObcCiaglego> Typy() {
    std::vector<TTypObcCiaglego> t;
    EXPECT_EQ(E().Pliki().TYC.CzytajWszystkie(t), StanPliku::Ok);
    return t;
  }
  // The case opened with the full range of loads ("M") down, then for each
  // number the pressure button's menu and its item "Pokaż typ" n.
  static std::string Pokaz(std::initializer_list<int> numery) {
    std::string s = "click TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonObc\n";
    for (int n : numery)
      s += "click TFormDane.SpeedButtonCis\nclick TFormDane.PokazTypCis" + std::to_string(n) + "\n";
    return s;
  }
};

// A table of the kinds: what the dialog of each shows of its record. The
// weight layer of 2,5 kPa downwards; a constant pressure of -4 kPa in the
// one-value viewer; a linear pressure from -2 to -10 kPa over 4 m in
// "Zmienne"; a hydrostatic type of level 2,5 m and 12 kN/m³ with its
// gravity; one whose unit weight equals its level (no stored level: the
// top of the shown nodes, 3 m, and the form's 10 kN/m³); an element-system
// type of p z' = 7 kPa.
TEST_F(PokazTypuCiaglego, EachKindOpensItsOwnDialogFilledFromTheRecord) {
  ASSERT_EQ(E().Pliki().TYC.ZapiszWszystkie(std::vector<TTypObcCiaglego>{
                Typ(TRodzajObcCiaglego::rcCiezar, "Ciężar(Z) 2,5 kPa", {2.5f, 2.5f, 0, 0, 0, 0, -1}),
                Typ(TRodzajObcCiaglego::rcCisnienie, "Ciśnienie (-4 kPa)", {-4}),
                Typ(TRodzajObcCiaglego::rcCisnienie, "Zmienne (-2/-10 kPa)", {-2, -10, 4, 1}),
                Typ(TRodzajObcCiaglego::rcHydro, "Zbiornik", {2.5f, 12, 0, 1, 0, 0, 0.5f}),
                Typ(TRodzajObcCiaglego::rcHydro, "Hydro (5 m)", {5, 5}),
                Typ(TRodzajObcCiaglego::rcElementowe, "Elementowe", {0, 0, 0, 0, 0, 0, 7}),
            }),
            StanPliku::Ok);
  struct Przypadek {
    int numer;
    std::string linie;
  };
  const Przypadek przypadki[] = {
      {1, "expect TFormWarstwa.EditWar 2,5 kPa\nexpect TFormWarstwa.EditOpis Ciężar(Z) 2,5 kPa\n"
          "expect TFormWarstwa.EditZ -1\nclick TFormWarstwa.ButtonOK\n"},
      {2, "expect TFormOdchylka.EditOdchylka -4 kPa\n"
          "click TFormOdchylka.ButtonOK\n"},
      {3, "expect TFormZmienne.EditStart 2 kPa\nexpect TFormZmienne.EditEnd 10 kPa\nexpect TFormZmienne.EditOdl 4 m\n"
          "expect TFormZmienne.EditOpis Zmienne (-2/-10 kPa)\nclick TFormZmienne.ButtonOK\n"},
      {4, "expect TFormHydro.EditH 2,5 m\nexpect TFormHydro.EditGam 12 kN/m^3\nexpect TFormHydro.EditZ -0,5\n"
          "expect TFormHydro.EditOpis Zbiornik\nexpect TFormHydro.RadioButtonPlus 1\nclick TFormHydro.ButtonOK\n"},
      {5, "expect TFormHydro.EditH 3 m\nexpect TFormHydro.EditGam 10 kN/m^3\nclick TFormHydro.ButtonOK\n"},
      {6, "expect TFormCiagle.EditpZ 7 kPa\nclick TFormCiagle.ButtonOK\n"},
  };
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE("type " + std::to_string(p.numer));
    EXPECT_EQ(UruchomEdytor(Pokaz({p.numer}) + p.linie), 0) << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  }
  // Nothing was changed: every record as written.
  const std::vector<TTypObcCiaglego> t = Typy();
  ASSERT_EQ(t.size(), 6u);
  EXPECT_EQ(t[2].Opis.Tekst(), "Zmienne (-2/-10 kPa)");
  EXPECT_EQ(t[3].Opis.Tekst(), "Zbiornik");
}

// A kind without a dialog of its own opens none: a liquid-viscosity type
// (7) (the next line acts on the main window, which it could not while a
// dialog waited). The description typed into "Zmienne" is stored over the
// linear type's record, its values kept, and the other types untouched.
TEST_F(PokazTypuCiaglego, ViscosityShowsNoneAndANewDescriptionIsStored) {
  const std::vector<TTypObcCiaglego> przed{
      Typ(TRodzajObcCiaglego::rcLepkosc, "Oś Z p=2kPa", {2, 0, 0, 1, 0, 0, 1}),
      Typ(TRodzajObcCiaglego::rcCisnienie, "Zmienne (-2/-10 kPa)", {-2, -10, 4, 1}),
      Typ(TRodzajObcCiaglego::rcCisnienie, "Ciśnienie (-4 kPa)", {-4}),
  };
  ASSERT_EQ(E().Pliki().TYC.ZapiszWszystkie(przed), StanPliku::Ok);
  ASSERT_EQ(UruchomEdytor(Pokaz({1, 2}) + "set TFormZmienne.EditOpis Parcie gruntu\n"
                          "key TFormZmienne.EditOpis Enter\nclick TFormZmienne.ButtonOK\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const std::vector<TTypObcCiaglego> po = Typy();
  ASSERT_EQ(po.size(), 3u);
  EXPECT_EQ(po[1].Opis.Tekst(), "Parcie gruntu");
  EXPECT_EQ(po[1].Rodzaj, TRodzajObcCiaglego::rcCisnienie);
  EXPECT_EQ(std::memcmp(po[1].P, przed[1].P, sizeof po[1].P), 0);
  for (int k : {0, 2}) EXPECT_EQ(std::memcmp(&po[k], &przed[k], sizeof po[k]), 0) << "type " << k + 1;
}

// Only the description is taken back from a shown layer type: a gravity
// nudged there (which the layer definition answers by emptying the
// description) leaves the stored name, value and gravity as they were. A
// description changed in "Zmienne" is a load step: "Cofnij" of the load
// menu brings the old one back into .TYC.
TEST_F(PokazTypuCiaglego, GravityLeavesTheNameAndANewNameIsUndone) {
  const std::vector<TTypObcCiaglego> przed{
      Typ(TRodzajObcCiaglego::rcCiezar, "Ciężar(Z) 2,5 kPa", {2.5f, 2.5f, 0, 0, 0, 0, -1}),
      Typ(TRodzajObcCiaglego::rcCisnienie, "Zmienne (-2/-10 kPa)", {-2, -10, 4, 1}),
  };
  ASSERT_EQ(E().Pliki().TYC.ZapiszWszystkie(przed), StanPliku::Ok);
  ASSERT_EQ(UruchomEdytor(Pokaz({1}) + "set TFormWarstwa.EditZ -0,5\nexpect TFormWarstwa.EditOpis Ciężar(Z) 2,5 kPa\n"
                          "click TFormWarstwa.ButtonOK\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  std::vector<TTypObcCiaglego> po = Typy();
  ASSERT_EQ(po.size(), 2u);
  EXPECT_EQ(std::memcmp(&po[0], &przed[0], sizeof po[0]), 0);

  ASSERT_EQ(UruchomEdytor(Pokaz({2}) + "set TFormZmienne.EditOpis Parcie gruntu\nclick TFormZmienne.ButtonOK\n"
                          "click TFormDane.CofnijObc\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  po = Typy();
  ASSERT_EQ(po.size(), 2u);
  EXPECT_EQ(po[1].Opis.Tekst(), "Zmienne (-2/-10 kPa)");
}

}  // namespace
}  // namespace qd6::edytor::test
