#include "results/okno/wydruk_porady.h"

#include "komunikaty/komunikat.h"
#include "results/listy/wyjscie.h"
#include "results/wyniki.h"
#include "ui/printer.h"

namespace qd6::wyniki {

bool DrukujOpisHasla(Wyniki& w, const std::string& podpis, const std::vector<std::string>& linie) {
  if (!Komunikat(w, KomunikatPytanie, "Czy wydrukować opis tej opcji", "", "Tak", "Nie")) return false;
  TNaglowekZadania& h = w.NaglowekZadania;
  // A description prints on pages of 65 lines whatever the task's lists
  // take; the task's own number comes back before the header is written.
  const std::int32_t linii = h.LiniiNaStronie;
  h.LiniiNaStronie = 65;
  DrukarkaLinii d(w, ui::GetPrinter());
  bool ok = NaglowekWydruku(w, d, nullptr) && d.Linia("", "Times New Roman") &&
            d.Linia(podpis, "Times New Roman", true) && d.Linia("", "Times New Roman");
  for (std::size_t i = 0; ok && i < linie.size(); ++i) ok = d.Linia(linie[i]);
  h.LiniiNaStronie = linii;
  KoniecWydruku(w, d);
  return ok;
}

}  // namespace qd6::wyniki
