// "Dodaj spiralę..": three points picked with the arc tool — the start of
// the spiral (so its radius) and two points of its axis — then the spiral
// dialog, and the new nodes and bars along the spiral.
#include <algorithm>

#include "editor/edycja/edycja.h"
#include "editor/okno/edycja/dialog_spirali.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edycja/spirale.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/siatka/powiel_plaskie.h"
#include "editor/cofanie.h"

namespace qd6::edytor {

void EdycjaOkna::ZadajSpirale() {
  DodajSpirale.SetChecked(true);
  RozpocznijWyborPunktow("Wybieranie promienia i osi spirali", true, [this] {
    StanEdycji& s = e_.Edycja;
    if (s.PunktyWyboru.size() < 3) return;
    auto punkt = [this, &s](std::size_t i) { return PunktWyboru(e_, s.PunktyWyboru[i]); };
    const TPunkt3 start = punkt(0), osA = punkt(1), osB = punkt(2);
    TMacierz3 m{};
    bool ok = NormalnaTrojkata(osA, osB, start, m);
    if (!ok) {
      KomunikatEdytora(e_, "BŁĄD", "Trzy węzły na prostej", "", "OK");
    } else {
      // The radius proposed: the start's distance from the axis, along the
      // frame's second axis.
      const double promien = (start.x - osA.x) * m[0][1] + (start.y - osA.y) * m[1][1] + (start.z - osA.z) * m[2][1];
      e_.Rysunek.OpisWyboru.clear();
      TFormSpirala d(e_, ParametrySpirali, promien);
      ok = PokazDialog(d);
      if (ok) GenerujSpirale(e_, ParametrySpirali, start, osA, osB);
    }
    DodajSpirale.SetChecked(false);
    okno_.SpeedButtonZakoncz.Click();
    PoZmianie(e_);
  });
  TylkoNarzedziePolecenia();
  // Every node may be a point of the spiral.
  e_.Edycja.WezelDoWyboru.assign(std::max(e_.LiczbaWezlow(), 0), 1);
}

void EdycjaOkna::ZakonczWyborSpirali(Edytor& e) {
  StanEdycji& s = e.Edycja;
  auto punkt = [&e, &s](std::size_t i) { return PunktWyboru(e, s.PunktyWyboru[i]); };
  const TPunkt3 start = punkt(0), osA = punkt(1), osB = punkt(2);
  TMacierz3 m{};
  if (!NormalnaTrojkata(osA, osB, start, m)) {
    KomunikatEdytora(e, "BŁĄD", "Trzy węzły na prostej", "", "OK");
    s.PunktyWyboru.clear();
    RysujWybrane();
    return;
  }
  const double promien = (start.x - osA.x) * m[0][1] + (start.y - osA.y) * m[1][1] + (start.z - osA.z) * m[2][1];
  e.Rysunek.OpisWyboru.clear();
  TFormSpirala d(e, ParametrySpirali, promien, true);
  if (PokazDialog(d)) {
    const std::vector<std::int32_t> plaskie = s.PlaskieZebrane;
    if (!plaskie.empty() && e.NumerKroku == 0) ZapamietajKrok(e);
    if (ZapiszPowielenieMotywu(e, PowielMotywSpiralnie(e, s.MotywObrotu, plaskie, ParametrySpirali, start, osA, osB),
                               !plaskie.empty()))
      e.Naglowek().ModelZmieniony = 1;
  }
  // The spiral ends the command.
  okno_.SpeedButtonZakoncz.Click();
  PoZmianie(e);
}

}  // namespace qd6::edytor
