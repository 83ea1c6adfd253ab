#pragma once
// The soil layer ("Grunt") of the results window on the plates of the road
// tests: the soil data dialog answered whenever it opens, the soil menu's
// items, and the stresses of the cells read back.
#include <functional>
#include <string>

#include "results/grunt/dialog_danych_gruntu.h"
#include "results/okno/grunt_okna.h"
#include "results/okno/tests/plyta_w_oknie.h"

namespace qd6::droga {

class GruntWOknie : public PlytaWOknie {
 protected:
  // The soil data dialog answered by `odpowiedz` whenever it opens; any
  // other window as before.
  void OdpowiadajDanymGruntu(std::function<void(wyniki::TFormDaneGrunt&)> odpowiedz) {
    auto stary = ui::App().ModalHandler;
    ui::App().ModalHandler = [stary, odpowiedz](ui::Form& f) {
      auto* d = dynamic_cast<wyniki::TFormDaneGrunt*>(&f);
      if (!d) return stary(f);
      odpowiedz(*d);
    };
  }
  // The dialog set to an area, a mesh and a depth, stresses shown.
  void Dane(const std::string& x, const std::string& y, const std::string& oczko, const std::string& h) {
    OdpowiadajDanymGruntu([=](wyniki::TFormDaneGrunt& d) {
      d.RadioButtonSigma.SetChecked(true);
      d.EditX.SetText(x);
      d.EditY.SetText(y);
      d.EditOczko.SetText(oczko);
      d.EditH.SetText(h);
      d.ButtonOK.Click();
    });
  }
  wyniki::GruntOkna& G() { return *okno->Grunt; }
  ui::MenuItem& Pozycja(const std::string& n) { return *G().Gr.Pozycja(n); }
  // The stresses of the cells times their area.
  double SumaNaprezen() {
    const wyniki::Wyniki& w = wyniki::Stan();
    const double A = w.NaglowekZadania.SzerokoscGruntu / w.Grunt.Nx * (w.NaglowekZadania.WysokoscGruntu / w.Grunt.Ny);
    double s = 0;
    for (double v : w.Grunt.WartosciKomorek) s += v * A;
    return s;
  }
  bool Napis(const std::string& t) {
    for (const std::string& x : Rysunek().Texts())
      if (x == t) return true;
    return false;
  }
};

}  // namespace qd6::droga
