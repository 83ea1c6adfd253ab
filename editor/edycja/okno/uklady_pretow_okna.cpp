// "Obróć układ wsp." of the bars menu: a bar pick that turns the local
// systems of the picked bars about x', y' or z' after every pick, until
// "Zakończ". Each pick that changed a bar writes the bars (and the reference
// points) with an undo step.
#include "editor/edycja/edycja.h"
#include "editor/edycja/okno/edycja_okna.h"
#include "editor/edycja/okno/rysunek_pretow.h"
#include "editor/edycja/uklady_pretow.h"
#include "editor/edytor.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/szkic.h"
#include "editor/przekroje/okno/zarysy_na_pretach.h"
#include "editor/komunikaty.h"
#include "editor/porady.h"

namespace qd6::edytor {

void RysujOsiePretow(Edytor& e, ui::Canvas& c) {
  std::vector<std::int32_t> prety = e.Opisy.ListaBiezaca;
  if (prety.empty())
    for (std::int32_t n = 1; n <= static_cast<std::int32_t>(e.ElementyPretowe.size()); ++n) prety.push_back(n);
  for (std::int32_t n : prety)
    if (n >= 1 && n <= static_cast<std::int32_t>(e.ElementyPretowe.size()) && PretWidoczny(e, n))
      RysujOsiePreta(e, c, n);
}

void EdycjaOkna::PodlaczObrotUkladow() {
  UkladyBelek = std::make_unique<ui::MenuItem>(&okno_.PopupMenuPokaz, "UkladyBelek", "Układy wsp.prętów");
  UkladyBelek->OnClick = [this](ui::Component*) {
    Edytor& e = e_;
    StanRysunku& r = e.Rysunek;
    r.OsiePretow = !r.OsiePretow;
    UkladyBelek->SetChecked(r.OsiePretow);
    okno_.Przerysuj();
    if (!r.OsiePretow) return;
    // Bars whose axes cannot be formed are drawn without them.
    for (const TPret& p : e.ElementyPretowe) {
      TMacierz3 osie{};
      if (p.Wezel1 > 0 && !OsieLokalnePreta(e, p, osie)) {
        KomunikatEdytora("UWAGA", "Są pręty bez układu wsp.", "Zadaj w nich przekroje", "OK");
        break;
      }
    }
  };
  auto obroc = [this](OsObrotuUkladu os) {
    Sufler("Obrót układu belki");
    // The axes being turned are shown.
    e_.Rysunek.OsiePretow = true;
    UkladyBelek->SetChecked(true);
    RozpocznijWyborPretow("Obrót układu wsp.belki", [this, os] {
      Edytor& e = e_;
      const std::vector<std::int32_t> wybrane = e.ZbiorWyboru;
      e.ZbiorWyboru.clear();
      if (wybrane.empty()) return;
      if (ObrocUkladyPretow(e, wybrane, os).Prety > 0) ZapiszGeometrieIKrok(e);
      PoZmianie(e);
    });
  };
  WokolOsiX.OnClick = [obroc](ui::Component*) { obroc(OsObrotuUkladu::X); };
  WokolOsiY.OnClick = [obroc](ui::Component*) { obroc(OsObrotuUkladu::Y); };
  WokolOsiZ.OnClick = [obroc](ui::Component*) { obroc(OsObrotuUkladu::Z); };
}

}  // namespace qd6::edytor
