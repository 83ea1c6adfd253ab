#include "editor/okno/zamiana_pretow.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "editor/edycja/edycja.h"
#include "editor/edycja/okno/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/model.h"
#include "editor/obliczenia/obliczenia.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"
#include "ui/aplikacja.h"

namespace qd6::edytor {

void PodzielNaDwie(Edytor& e) {
  UstawPodzialNaPol(e);
  PodzielPrety(e);
  const StanWidoku& w = e.Widok;
  ObliczRzutyWszystkichWezlow(e);
  DopasujRysunek(e, w.SrodekXc, w.SrodekYc, w.SrodekDu, w.SrodekDv);
}

void UsunSchematyBezObciazen(Edytor& e) {
  const std::vector<std::int32_t>& puste = e.Obliczenia.PrzypadkiBezObciazen;
  const std::int32_t n = e.Naglowek().LiczbaSchematow;
  if (puste.empty() || n < 1) return;
  if (e.Pliki().DOD.Istnieje() &&
      !KomunikatEdytora(e, "PYTANIE", "Dodatkowe warianty zostaną usunięte", "Kontynuować?", "Tak", "Nie"))
    return;
  std::vector<std::int32_t> znaczniki(static_cast<std::size_t>(n), 0);
  for (std::int32_t s : puste)
    if (s >= 1 && s <= n) znaczniki[s - 1] = 1;
  for (const char* r : {"DOD", "DEN", "ZBO", "WZB", "WA0", "WA1", "WA2", "WA3", "WA4", "WA5", "PRS"})
    std::filesystem::remove(e.zadanie.Sciezka(r));
  obciazenia::UsunIPrzenumerujSchematy(e, znaczniki);
}

}  // namespace qd6::edytor
