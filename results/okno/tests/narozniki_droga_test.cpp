// The folds of a shell drawn with its free edges, as "Narożniki modelu"
// (Ctrl+B) sets them: the square shell of the road tests folded along its
// middle row, its upper half rising at 45°, solved by the real Kalder6.
//
// By hand, for an edge of the fold with elements of side h: the centre of
// the flat element is (x, y0 − h/2, 0), of the rising one (x, y0 + h/2,
// h/2); their distance d = h·√1,25, D = d/2 = 0,559 h, and the flat
// element's normal takes 0,5 h of it. The edge is a fold while 0,5 h >
// sin θ · 0,559 h, i.e. for a corner angle θ below 63,4°: 30° keeps all
// 12 edges of the fold, 80° none; with the corners unticked there are none
// whatever the angle.
#include <cstdint>
#include <string>
#include <vector>

#include "results/okno/okno_brzegu.h"
#include "results/okno/tests/plyta_w_oknie.h"

namespace qd6::droga {
namespace {

class NaroznikiPowloki : public PlytaWOknie {
 protected:
  static constexpr int kRzadZalamania = kN / 2;
  void PowlokaZalamana() {
    std::vector<TWezel> wezly;
    std::vector<TElementPlaski> el;
    ASSERT_NO_FATAL_FAILURE(KwadratZPodporami(kN, wezly, el));
    const double h = kA / kN;
    for (int j = kRzadZalamania + 1; j <= kN; ++j)
      for (int i = 0; i <= kN; ++i) wezly[j * (kN + 1) + i].z = (j - kRzadZalamania) * h;
    Zapisz(10, wezly, {}, el, PodporyPowloki());
    StalyIZmienny(2);
  }
  // The shown edges lying on the fold's row of nodes.
  static int KrawedzieZalamania(const wyniki::Wyniki& w) {
    auto naZalamaniu = [](std::int32_t n) { return (n - 1) / (kN + 1) == kRzadZalamania; };
    int ile = 0;
    for (const auto& k : w.KrawedzieSwobodne) ile += naZalamaniu(k[0]) && naZalamaniu(k[1]);
    return ile;
  }
};

TEST_F(NaroznikiPowloki, TheCornerAngleAndSwitchDecideWhichFoldsAreDrawn) {
  ASSERT_NO_FATAL_FAILURE(PowlokaZalamana());
  Licz();
  TFormWyniki& f = Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  const struct {
    const char* kat;
    bool naroza;
    int krawedzie;
  } przypadki[] = {{"30", true, kN}, {"80", true, 0}, {"30", false, 0}, {"60", true, kN}};
  for (const auto& c : przypadki) {
    SCOPED_TRACE(std::string(c.kat) + (c.naroza ? " with corners" : " without corners"));
    int otwarte = 0;
    const auto dalej = ui::App().ModalHandler;
    ui::App().ModalHandler = [&](ui::Form& forma) {
      auto* d = dynamic_cast<wyniki::TFormBrzeg*>(&forma);
      if (!d) return dalej(forma);
      ++otwarte;
      d->CheckBoxNar.SetChecked(c.naroza);
      d->EditKat.SetText(c.kat);
      d->ButtonOK.Click();
    };
    if (!f.PokazBrzegi.Checked()) f.PokazBrzegi.Click();
    f.PressKey(&f.ButtonZamknij, 'B', ui::ssCtrl, 2);
    ui::App().ModalHandler = dalej;
    EXPECT_EQ(otwarte, 1);
    EXPECT_FALSE(f.PokazBrzegi.Checked()) << "OK switches the edges off";
    f.PokazBrzegi.Click();
    f.PaintBoxSzkicPaint();
    EXPECT_EQ(KrawedzieZalamania(w), c.krawedzie);
  }
}

}  // namespace
}  // namespace qd6::droga
