#include "results/grunt/wykres_w_pionie.h"

#include "results/okno/okno_wynikow.h"

namespace qd6::wyniki {

void WykresWPionie(TFormWyniki& okno) { Komunikat(okno.w_, "INFORMACJA", "W opracowaniu"); }

}  // namespace qd6::wyniki
