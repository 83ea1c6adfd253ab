// "Masa, pole, środek..": the real Tobrin6 driven by a script on the
// example portal frame, the summary dialog's labels checked.
//
// The portal frame: bars 1 (0,0,0)-(0,0,3), 2 (0,0,3)-(6,0,3),
// 3 (6,0,3)-(6,0,0), 12 m of a 30 × 40 cm section (A = 0,12 m²) of
// concrete of γ = 25 kN/m³.
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "editor/okno/tests/okno_testowe.h"

namespace qd6::edytor::test {
namespace {

class MasaPole : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  }
};

const char* const kOtworz =
    "set TFormDane.SpeedButtonMenu 1\n"
    "click TFormDane.MasaiPole\n";

// With a perimeter of 140 cm and a lumped mass of 400 kg at node 3 (6, 0,
// 3), by hand: ρA = 0,12·25000/9,81 = 305,81 kg/m, so the bars weigh
// 12·0,12·25 = 36 kN and the whole 36 + 0,4·9,81 = 39,924 kN; the mass is
// 12·305,81 + 400 = 4069,7 kg; the bars' surface 12·1,4 = 16,8 m². The
// bars' halves at their ends and the lumped mass give the centre
// Xs = (36ρA + 2400)/(12ρA + 400) = 3,2949 m, Zs = 3(9ρA + 400)/(12ρA +
// 400) = 2,3237 m, and Ys = 0 (written as the number settings write a
// zero). No plane element: its label is hidden.
TEST_F(MasaPole, SummaryOfTheFrameWithALumpedMass) {
  std::vector<TPrzekroj> prz;
  ASSERT_EQ(E().Pliki().PRZ.CzytajWszystkie(prz), StanPliku::Ok);
  prz[0].Obwod = 140;
  ASSERT_EQ(E().Pliki().PRZ.ZapiszWszystkie(prz), StanPliku::Ok);
  ASSERT_EQ(E().Pliki().MAS.ZapiszWszystkie(std::vector<TMasa>{{3, 400.0f}}), StanPliku::Ok);
  ASSERT_EQ(UruchomEdytor(std::string(kOtworz) +
                          "expect TFormMasaPole.LabelCiezar Ciężar: 39,92 kN\n"
                          "expect TFormMasaPole.LabelMasa Masa: 4,07 t\n"
                          "expect TFormMasaPole.LabelSkup Masa skupiona: 400 kg\n"
                          "expect TFormMasaPole.Labelbelki Pole prętów: 16,8 m^2\n"
                          "expect TFormMasaPole.LabelXs Xs= 3,295 m\n"
                          "expect TFormMasaPole.LabelYs Ys= 0,0 m\n"
                          "expect TFormMasaPole.LabelZs Zs= 2,324 m\n"
                          "click TFormMasaPole.ButtonOK\n"),
            0)
      << wynikEdytora_.Bledy;
}

// The fragment of group 2, the beam alone, whose material was taken away:
// the only material is given to it silently and written. 6 m of the
// section weigh 6·0,12·25 = 18 kN, 1834,9 kg (above 1000 kg, in tonnes),
// with the centre at the beam's middle (3, 0, 3).
TEST_F(MasaPole, FragmentAndBarsWithoutAMaterial) {
  std::vector<TPret> b;
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(b), StanPliku::Ok);
  b[1].Material = 0;
  ASSERT_EQ(E().Pliki().BEL.ZapiszWszystkie(b), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(DwieGrupyRamy());
  ASSERT_EQ(UruchomEdytor("key TFormDane.ButtonZamknij J\n"
                          "tick TFormWyborOsi.CheckListBox 1.Słupy\n"
                          "click TFormWyborOsi.ButtonOK\n" +
                          std::string(kOtworz) +
                          "expect TFormMasaPole.LabelCiezar Ciężar: 18 kN\n"
                          "expect TFormMasaPole.LabelMasa Masa: 1,835 t\n"
                          "expect TFormMasaPole.LabelXs Xs= 3 m\n"
                          "expect TFormMasaPole.LabelZs Zs= 3 m\n"
                          "click TFormMasaPole.ButtonOK\n"),
            0)
      << wynikEdytora_.Bledy;
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(b), StanPliku::Ok);
  EXPECT_EQ(b[1].Material, 1);
}

// With two materials a bar without one gets material 1 all the same, and
// the user is told to check it: "Sprawdź materiał", no summary.
TEST_F(MasaPole, SeveralMaterialsAndABarWithoutOneAreToBeChecked) {
  std::vector<TMaterial> m;
  ASSERT_EQ(E().Pliki().MAT.CzytajWszystkie(m), StanPliku::Ok);
  m.push_back(m[0]);
  ASSERT_EQ(E().Pliki().MAT.ZapiszWszystkie(m), StanPliku::Ok);
  std::vector<TPret> b;
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(b), StanPliku::Ok);
  b[1].Material = 0;
  ASSERT_EQ(E().Pliki().BEL.ZapiszWszystkie(b), StanPliku::Ok);
  ASSERT_EQ(UruchomEdytor(std::string(kOtworz) + "answer \"Sprawdź materiał\" OK\n"), 0) << wynikEdytora_.Bledy;
  // The bar has material 1 now, written before the message.
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(b), StanPliku::Ok);
  EXPECT_EQ(b[1].Material, 1);
}

}  // namespace
}  // namespace qd6::edytor::test
