#include "editor/zestaw_okien/enter_dialogu.h"

#include <algorithm>
#include <functional>
#include <memory>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/porady.h"
#include "ui/pola.h"

namespace qd6::edytor {

namespace {

// Every edit the form holds, also inside its panels and group boxes.
void Pola(const ui::Component& c, std::vector<ui::Edit*>& pola) {
  for (ui::Component* k : c.Components()) {
    if (auto* e = dynamic_cast<ui::Edit*>(k); e && !e->WantsReturn() && std::find(pola.begin(), pola.end(), e) == pola.end())
      pola.push_back(e);
    Pola(*k, pola);
  }
}

}  // namespace

void EnterKonczyPola(ui::Form& f, ui::Button& ok) {
  ok.SetDefault(false);
  // The fields' own handlers are set after this call in the dialogs'
  // constructors, so they are wrapped when the dialog is shown.
  auto owiniete = std::make_shared<bool>(false);
  auto wczesniej = f.OnShow;
  f.OnShow = [&f, &ok, owiniete, wczesniej](ui::Component* s) {
    if (wczesniej) wczesniej(s);
    if (*owiniete) return;
    *owiniete = true;
    std::vector<ui::Edit*> pola;
    Pola(f, pola);
    for (ui::Edit* p : pola) {
      auto wlasny = p->OnKeyPress;
      p->OnKeyPress = [&ok, wlasny](ui::Component* z, ui::KeyChar& k) {
        if (wlasny) wlasny(z, k);
        if (k == '\r' && ok.Showing() && ok.Enabled()) {
          k = 0;
          ok.SetFocus();
        }
      };
    }
  };
}

void KlawiszeOK(const Edytor& e, ui::Form& f, ui::WinControl& ok, ui::SpeedButton& pomoc, std::function<void(ui::KeyChar&)> skroty,
                const std::string& haslo, std::function<void()> aktywacja) {
  KlawiszeNaOK(e, ok, pomoc, std::move(skroty));
  f.OnActivate = [haslo, aktywacja, raz = false, &e](ui::Component*) mutable {
    if (!raz) {
      raz = true;
      Sufler(e, haslo);
    }
    if (aktywacja) aktywacja();
  };
}

void PoleZEnterem(ui::WinControl& pole, ui::Label& enter, ui::WinControl& ok, bool calkowite, bool ujemne,
                  std::function<void()> poEnter) {
  pole.OnKeyPress = [&enter, &ok, calkowite, ujemne, poEnter = std::move(poEnter)](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      if (poEnter) poEnter();
      enter.SetVisible(false);
      ok.SetFocus();
      return;
    }
    enter.SetVisible(true);
    FiltrujZnakLiczby(calkowite, ujemne, k);
  };
}

void KlawiszeNaOK(const Edytor& e, ui::WinControl& ok, ui::SpeedButton& pomoc, std::function<void(ui::KeyChar&)> skroty) {
  ok.OnKeyPress = [&e, &pomoc, skroty = std::move(skroty)](ui::Component*, ui::KeyChar& k) {
    if (k == 8) pomoc.Click();
    else if (skroty) skroty(k);
    else if (e.OknoKomunikatow.ButtonZamknijKeyPress) e.OknoKomunikatow.ButtonZamknijKeyPress(k);
  };
}

void KlawiszeOKDoOkna(const Edytor& e, ui::WinControl& ok) {
  ok.OnKeyPress = [&e](ui::Component*, ui::KeyChar& k) {
    if (e.OknoKomunikatow.ButtonZamknijKeyPress) e.OknoKomunikatow.ButtonZamknijKeyPress(k);
  };
}

}  // namespace qd6::edytor
