#pragma once
// The plate of the road tests designed for reinforcement in the results
// window.
#include <cmath>
#include <functional>
#include <vector>

#include "results/design/zelbet_plyt_zestawy.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/okno/zelbet_okna.h"

namespace qd6::droga {

class PlytaZelbetowaWOknie : public PlytaWOknie {
 protected:
  // The plate under `razy` times its weight, solved and opened in the
  // window; the design entry of the results window names the concrete of
  // the designed elements before the RC command runs.
  TFormWyniki& PlytaRozwiazana(double razy) {
    Plyta();
    std::vector<TMaterial> mat;
    EXPECT_EQ(P_().MAT.CzytajWszystkie(mat), StanPliku::Ok);
    mat[0].CiezarObjetosciowy = static_cast<float>(razy * kGamma);
    EXPECT_EQ(P_().MAT.ZapiszWszystkie(mat), StanPliku::Ok);
    Licz();
    TFormWyniki& f = Otworz(false);
    wyniki::UstawMaterialZelbetu(1);
    return f;
  }
  // The same designed by one press of "Żelbet SGN": the data dialog's OK
  // designs it, and the same press then shows the reinforcement layer and
  // pops its menu up.
  TFormWyniki& PlytaZaprojektowana(double razy) {
    TFormWyniki& f = PlytaRozwiazana(razy);
    wyniki::Wyniki& w = wyniki::Stan();
    wyniki::ZelbetOkna& Z = *P().Zelbet;
    int menu = 0;
    Z.Menu.Menu.OnPopup = [&menu](::ui::Component*) { ++menu; };
    f.SpeedButtonZelbet.Click();
    Z.Menu.Menu.OnPopup = nullptr;
    EXPECT_FALSE(w.ZelbetPlyt.ZbrojenieWPunktach.empty()) << (komunikaty.empty() ? "" : komunikaty.front());
    EXPECT_TRUE(w.Warstwa.Zbrojenie);
    EXPECT_EQ(menu, 1);
    return f;
  }
  // The designed plate's map of the required bottom X steel areas.
  void MapaDolnychX() {
    wyniki::ZelbetOkna& Z = *P().Zelbet;
    for (const char* n : {"PlytaDX", "NiezbedneZbr", "PolaZbrojenia", "MapyZelb"}) Z.Pozycja(n)->Click();
  }
  // A click on the menu item with the dialog of type D answered by
  // `odpowiedz` (the other dialogs as the fixture answers them); how many
  // dialogs of that type opened.
  template <class D>
  int KlikZDialogiem(ui::MenuItem& pozycja, const std::function<void(D&)>& odpowiedz) {
    auto poprzedni = ui::App().ModalHandler;
    int dialogi = 0;
    ui::App().ModalHandler = [&](ui::Form& f) {
      if (auto* d = dynamic_cast<D*>(&f)) {
        ++dialogi;
        odpowiedz(*d);
        return;
      }
      poprzedni(f);
    };
    pozycja.Click();
    ui::App().ModalHandler = poprzedni;
    return dialogi;
  }
  // The hand design of the bottom steel at the centre of the plate under
  // `razy` times its weight: B25 / B500SP, 8 mm bars under a 25 mm cover:
  // d = 0.171 m, the rectangular stress block: μ = M / (b d² fcd),
  // ξ = 1 − √(1 − 2μ), A = M / (fyd d (1 − ξ/2)) in mm²/m.
  static double PoleSrodka(double razy) {
    const double Mx = razy * Navier(2.75, 2.75).Mx;
    const double d = kH - 0.029, fcd = 20 / 1.5;
    const double mi = Mx / (d * d * fcd * 1000), xi = 1 - std::sqrt(1 - 2 * mi);
    return Mx * 1000 / (d * 420 * (1 - xi / 2));
  }
};

}  // namespace qd6::droga
