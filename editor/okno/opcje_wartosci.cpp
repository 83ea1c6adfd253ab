// The editor's additions to the one-value dialog.
#include "editor/okno/opcje_wartosci.h"

#include <string>
#include <vector>

#include "common/rejestr.h"
#include "editor/edytor.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/wydruk_szkicu.h"
#include "editor/przekroje/grubosci.h"

namespace qd6::edytor {

OpcjeOknaWartosci OpcjeWartosci(Edytor& e, TFormDane& okno) {
  OpcjeOknaWartosci o(e.Liczby);
  CzytajFlageRejestru(std::string(KluczBazowy) + "\\CLOSE", "HotKey", o.FokusNaOK);
  o.Klawisz = [&okno](ui::KeyChar& k) { okno.ButtonZamknijKeyPress(k); };
  o.Rysuj = [&e, &okno] { DrukujSzkic(e, okno); };
  // "Anuluj" is the user's "Zakończ" of the pick that runs, if one does.
  o.KoniecWyboru = [&okno] {
    if (okno.SpeedButtonZakoncz.Visible()) okno.SpeedButtonZakoncz.Click();
  };
  return o;
}

OpcjeOknaWartosci OpcjeListyGrubosci(Edytor& e, TFormDane& okno) {
  OpcjeOknaWartosci o = OpcjeWartosci(e, okno);
  std::vector<TGrubosc> g;
  if (CzytajGrubosci(e, g))
    for (const TGrubosc& r : g) o.Grubosci.push_back(r.h);
  return o;
}

}  // namespace qd6::edytor
