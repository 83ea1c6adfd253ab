#pragma once
// The results window on a task designed to PN-EN: the shell (the square
// plate as a shell, simply supported along its edges, its weight permanent
// and half of it variable) of C30/37 on quartzite, solved by the real
// Kalder6; the modal dialogs of the EN design answered by the test's own
// actions, the design sets read back from .ZBO.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_powloki_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_otulenia_powloki.h"
#include "results/design/zelbet_plyt/zelbet_plyt_otulenia_tarczy.h"
#include "results/design/zelbet_plyt/zelbet_plyt_pozar.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "testy_wsparcie/bajty_pliku.h"

namespace qd6::droga {

class DaneZelbetuEN : public PlytaWOknie {
 protected:
  // The one material of the task: concrete C30/37 to PN-EN (class 5 of the
  // EN list) on quartzite aggregate.
  void BetonC3037() { ASSERT_EQ(P_().MAT.ZapiszWszystkie(std::vector<TMaterial>{BetonC3037Materialu()}), StanPliku::Ok); }
  // The shell (the square simply supported along its edges, the weight
  // permanent and half of it variable), solved and opened, its concrete the
  // material of the design.
  TFormWyniki& Powloka() {
    PowlokaPodparta();
    StalyIZmienny(2);
    BetonC3037();
    Licz();
    TFormWyniki& f = Otworz(false);
    wyniki::UstawMaterialZelbetu(wyniki::Stan(), 1);
    return f;
  }
  // The dialogs the choice opens, each answered by its own action; the
  // fixture's messages as before.
  void Dialogi(const std::function<void(wyniki::TFormOtulenia_O&)>& otulenia,
               const std::function<void(wyniki::TFormDaneZelbO_EN&)>& dane) {
    auto poprzedni = ui::App().ModalHandler;
    ui::App().ModalHandler = [this, poprzedni, otulenia, dane](ui::Form& f) {
      if (auto* o = dynamic_cast<wyniki::TFormOtulenia_O*>(&f)) {
        ++otwarte["O"];
        return otulenia(*o);
      }
      if (auto* d = dynamic_cast<wyniki::TFormDaneZelbO_EN*>(&f)) {
        ++otwarte["D"];
        return dane(*d);
      }
      if (auto* t = dynamic_cast<wyniki::TFormOtulenia_T*>(&f)) {
        ++otwarte["T"];
        return otuleniaTarczy(*t);
      }
      if (auto* p = dynamic_cast<wyniki::TFormPPoz*>(&f)) {
        ++otwarte["PPoz"];
        return pozar(*p);
      }
      poprzedni(f);
    };
  }
  // The shell's first EN design with its in-plane stresses: the covers
  // accepted, then the data with "dla kier.Xzbr" ticked and `pozycja` of
  // the stress menu clicked (it must be offered); the data shown again
  // later are cancelled.
  void DaneZMenuNaprezen(ui::MenuItem wyniki::TFormDaneZelbO_EN::* pozycja) {
    Dialogi([](wyniki::TFormOtulenia_O& o) { o.ButtonOK.Click(); },
            [this, pozycja](wyniki::TFormDaneZelbO_EN& d) {
              if (otwarte["D"] > 1) {
                d.SpeedButtonAnuluj.Click();
                return;
              }
              d.CheckBoxSkurczX.Click();
              d.SpeedButtonSigma.Click();
              ASSERT_TRUE((d.*pozycja).Visible());
              (d.*pozycja).Click();
            });
  }
  // The task's design sets as stored, byte by byte.
  std::vector<unsigned char> Zbo() { return testy::BajtyPliku(folder_ / "Test.ZBO"); }
  std::map<std::string, int> otwarte;
  std::function<void(wyniki::TFormOtulenia_T&)> otuleniaTarczy;
  std::function<void(wyniki::TFormPPoz&)> pozar;
};

}  // namespace qd6::droga
