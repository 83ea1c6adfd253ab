// "Przedział.." of the stress map: the range dialog on the values of the
// map's elements. The colour scale takes the bounds; the map keeps the
// elements of one sign ("Dodatnie" from 0 up, "Ujemne" from 0 down), or
// those strictly between the bounds ("Od - do"), or with "Usunąć" every
// other one; "Cały" gives the whole map back.
#include <algorithm>

#include "komunikaty/komunikat_sufler.h"
#include "results/okno/plaskie/dialog_przedzialu.h"
#include "results/okno/dialogi_widoku.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/rysunki/powierzchnie_pomocnicze.h"

namespace qd6::wyniki {

void PowierzchnieOkna::PrzedzialMapy() {
  Wyniki& w = w_;
  TStanPlaskich& p = w.Plaskie;
  if (w.Sufler.PokazSuflera) PokazOpisHasla(w.Sufler, 1, "Przedział");
  ZapewnijFlagiMapy(w);
  const std::size_t E = std::min(p.ElementyNaMapie.size(), p.WartosciElementowMapy.size());
  double maks = -1e20, min = 1e20;
  for (std::size_t e = 1; e < E; ++e) {
    if (!p.ElementyNaMapie[e]) continue;
    maks = std::max(maks, p.WartosciElementowMapy[e]);
    min = std::min(min, p.WartosciElementowMapy[e]);
  }
  if (maks < min) return;  // no element has a value
  const double gorna = p.PrzedzialAktywny ? p.PrzedzialWartosci[0] : maks;
  const double dolna = p.PrzedzialAktywny ? p.PrzedzialWartosci[1] : min;
  Okno.UstawDostepPrzyciskow(false);
  TFormOd_do d(w, maks, min, gorna, dolna);
  if (PokazWMiejscu(w, d) == ui::mrOk) {
    p.PrzedzialAktywny = !d.Caly;
    p.PrzedzialWartosci = {d.Gorna, d.Dolna};
    for (std::size_t e = 1; e < E; ++e) {
      const double v = p.WartosciElementowMapy[e];
      bool jest = true;
      if (!d.Caly) {
        jest = d.Dodatnie ? v >= 0 : d.Ujemne ? v <= 0 : v > d.Dolna && v < d.Gorna;
        if (d.Usun) jest = !jest;
      }
      p.ElementyWPrzedziale[e] = jest;
    }
    Okno.PaintBoxSzkicPaint();
  }
  Okno.UstawDostepPrzyciskow(true);
}

}  // namespace qd6::wyniki
