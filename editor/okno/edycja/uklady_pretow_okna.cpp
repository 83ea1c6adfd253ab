// "Obróć układ wsp." of the bars menu: a bar pick that turns the local
// systems of the picked bars about x', y' or z' after every pick, until
// "Zakończ". Each pick that changed a bar writes the bars (and the reference
// points) with an undo step.
#include "editor/edycja/edycja.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edycja/uklady_pretow.h"
#include "editor/edytor.h"
#include "editor/okno/okno_dane.h"
#include "editor/komunikaty.h"
#include "editor/porady.h"

namespace qd6::edytor {

void EdycjaOkna::PodlaczObrotUkladow() {
  auto obroc = [this](OsObrotuUkladu os) {
    Sufler(e_, "Obrót układu belki");
    // The axes being turned are shown: "[V] Układy wsp.prętów" ticked.
    if (!okno_.UkladyBelek.Checked()) okno_.UkladyBelekClick();
    RozpocznijWyborPretow("Obrót układu wsp.belki", [this, os] {
      const std::vector<std::int32_t> wybrane = e_.ZbiorWyboru;
      e_.ZbiorWyboru.clear();
      if (wybrane.empty()) return;
      if (ObrocUkladyPretow(e_, wybrane, os).Prety > 0) ZapiszGeometrieIKrok(e_);
      PoZmianie(e_);
    });
  };
  WokolOsiX.OnClick = [obroc](ui::Component*) { obroc(OsObrotuUkladu::X); };
  WokolOsiY.OnClick = [obroc](ui::Component*) { obroc(OsObrotuUkladu::Y); };
  WokolOsiZ.OnClick = [obroc](ui::Component*) { obroc(OsObrotuUkladu::Z); };
}

}  // namespace qd6::edytor
