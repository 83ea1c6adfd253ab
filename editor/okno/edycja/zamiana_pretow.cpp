#include "editor/okno/edycja/zamiana_pretow.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "editor/edycja/edycja.h"
#include "editor/okno/edycja/edycja_okna.h"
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

}  // namespace qd6::edytor
