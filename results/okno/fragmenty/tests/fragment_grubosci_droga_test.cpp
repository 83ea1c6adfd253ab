// "Grubości.." of the fragment menu on a plate of three thickness groups,
// solved by the real Kalder6 and opened in the results window: the plate
// of the road tests (12 x 12 elements) whose four left columns are 0,25 m
// thick (group 2) and four right columns 0,3 m (group 3). The check list
// answered as a user ticks it; the fragment holds exactly the elements
// that the task's model file gives the ticked group, read back record by
// record.
#include <functional>
#include <vector>

#include "results/czytanie_zadania.h"
#include "results/dialogi/frag_mat.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/okno/tests/plyta_w_oknie.h"

namespace qd6::droga {
namespace {

class FragmentGrubosci : public PlytaWOknie {
 protected:
  void SetUp() override {
    PlytaWOknie::SetUp();
    PrzechwytujDialog<wyniki::TFormFragMat>(dialogi, praca, [](wyniki::TFormFragMat& d) { d.SpeedButtonAnuluj.Click(); });
  }
  void PlytaTrzechGrubosci() {
    std::vector<TWezel> wezly;
    std::vector<TElementPlaski> el;
    ASSERT_NO_FATAL_FAILURE(KwadratZPodporami(kN, wezly, el));
    std::vector<TGrubosc> g(3);
    g[0].h = kH, g[1].h = 0.25, g[2].h = 0.3;
    ASSERT_EQ(P_().GRU.ZapiszWszystkie(g), StanPliku::Ok);
    for (int j = 0; j < kN; ++j)
      for (int i = 0; i < kN; ++i) el[static_cast<std::size_t>(j * kN + i)].Grubosc = i < 4 ? 2 : i >= 8 ? 3 : 1;
    ASSERT_NO_FATAL_FAILURE(PodpartaPodCiezarem(wezly, el));
  }
  // The thickness group of each plane element as the task's file holds it.
  std::vector<int> GrupyZPliku() {
    std::vector<TElementPlaski> el;
    EXPECT_EQ(P_().PLY.CzytajWszystkie(el), StanPliku::Ok);
    std::vector<int> g;
    for (const TElementPlaski& e : el) g.push_back(e.Grubosc);
    return g;
  }
  // Which model elements the window shows.
  std::vector<bool> Pokazane(std::size_t n) {
    const wyniki::Wyniki& w = wyniki::Stan();
    std::vector<bool> p;
    for (std::size_t k = 1; k <= n; ++k) p.push_back(wyniki::ElementPlaskiWidoczny(w, w.IndeksyPlaskich.at(k)));
    return p;
  }
  void Fragment() {
    okno->SpeedButtonFragment.Click();
    ASSERT_TRUE(okno->Fragmenty->FragGrub.Visible());
    okno->Fragmenty->FragGrub.Click();
  }
  int dialogi = 0;
  std::function<void(wyniki::TFormFragMat&)> praca;
};

// Group 2 alone ticked and "Zostawić": the 48 elements of group 2 and no
// other; then the same group with "Usunąć" from the whole model: the 96
// others.
TEST_F(FragmentGrubosci, FragmentHoldsExactlyTheElementsOfTheTickedThickness) {
  ASSERT_NO_FATAL_FAILURE(PlytaTrzechGrubosci());
  Otworz(false);
  const std::vector<int> grupy = GrupyZPliku();
  ASSERT_EQ(grupy.size(), static_cast<std::size_t>(kN * kN));
  int wGrupie2 = 0;
  for (int g : grupy) wGrupie2 += g == 2;
  ASSERT_EQ(wGrupie2, 48);

  praca = [](wyniki::TFormFragMat& d) {
    ASSERT_EQ(d.CheckListBoxMater.Items().Count(), 3);
    for (int i = 0; i < 3; ++i)
      if (d.CheckListBoxMater.Checked(i) != (i == 1)) d.CheckListBoxMater.UserToggle(i);
    d.RadioButtonZostaw.Click();
    d.ButtonOK.Click();
  };
  ASSERT_NO_FATAL_FAILURE(Fragment());
  ASSERT_EQ(dialogi, 1);
  const std::vector<bool> p = Pokazane(grupy.size());
  for (std::size_t k = 0; k < grupy.size(); ++k) EXPECT_EQ(p[k], grupy[k] == 2) << "element " << k + 1;

  okno->SpeedButtonFragment.Click();
  okno->Fragmenty->CalyModelFrag.Click();
  praca = [](wyniki::TFormFragMat& d) {
    for (int i = 0; i < 3; ++i)
      if (d.CheckListBoxMater.Checked(i) != (i == 1)) d.CheckListBoxMater.UserToggle(i);
    d.RadioButtonUsun.Click();
    d.ButtonOK.Click();
  };
  ASSERT_NO_FATAL_FAILURE(Fragment());
  ASSERT_EQ(dialogi, 2);
  const std::vector<bool> q = Pokazane(grupy.size());
  for (std::size_t k = 0; k < grupy.size(); ++k) EXPECT_EQ(q[k], grupy[k] != 2) << "element " << k + 1;
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

}  // namespace
}  // namespace qd6::droga
