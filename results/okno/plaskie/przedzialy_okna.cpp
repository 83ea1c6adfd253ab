// "Przedział.." of the reaction menu and of the deflection map: the range
// dialog on the reactions of one component (only the arrows' scale and the
// arrows drawn change) or on the mean deflections of the plane elements
// (the map keeps the elements with a value in the range).
#include <algorithm>
#include <cmath>

#include "komunikaty/komunikat_sufler.h"
#include "results/czytanie_zadania.h"
#include "results/okno/plaskie/dialog_przedzialu.h"
#include "results/okno/dialogi_widoku.h"
#include "results/okno/okno_wynikow.h"

namespace qd6::wyniki {

void TFormWyniki::PrzedzialReakcjiClick() {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  // The first component shown (RX when none) over every reaction record.
  int k = 0;
  while (k < 6 && !w.SkladoweReakcji[k]) ++k;
  if (k == 6) k = 0;
  double maks = -1e20, min = 1e20;
  for (const TReakcjaWariantu& x : w.ReakcjeWariantu) {
    maks = std::max(maks, x.Skladowe[k]);
    min = std::min(min, x.Skladowe[k]);
  }
  if (maks < min) return;
  const bool zakres = r.ZakresWlaczony && r.ZakresPokazany[0] > -1e10 && r.ZakresPokazany[1] < 1e10;
  UstawDostepPrzyciskow(false);
  TFormOd_do d(w, maks, min, zakres ? r.ZakresPokazany[0] : maks, zakres ? r.ZakresPokazany[1] : min,
               TFormOd_do::Obraz::Reakcje);
  if (PokazWMiejscu(w_, d) == ui::mrOk) {
    r.ZakresWlaczony = !d.Caly;
    r.ZakresPominiety = d.Usun;
    r.ZakresPokazany = {d.Gorna, d.Dolna};
    PaintBoxSzkicPaint();
  }
  UstawDostepPrzyciskow(true);
}

void TFormWyniki::PrzedzialUgiecClick() {
  Wyniki& w = w_;
  TStanPlaskich& p = w.Plaskie;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Przedział");
  const std::size_t E = w.ElementyPlaskie.size();
  if (E == 0 || p.WartosciElementowMapy.size() != E + 1) return;
  double maks = -1e20, min = 1e20;
  for (std::size_t e = 1; e <= E; ++e) {
    maks = std::max(maks, p.WartosciElementowMapy[e]);
    min = std::min(min, p.WartosciElementowMapy[e]);
  }
  const double gorna = p.PrzedzialAktywny ? p.PrzedzialWartosci[0] : maks;
  const double dolna = p.PrzedzialAktywny ? p.PrzedzialWartosci[1] : min;
  UstawDostepPrzyciskow(false);
  TFormOd_do d(w, maks, min, gorna, dolna, TFormOd_do::Obraz::Ugiecia);
  if (PokazWMiejscu(w_, d) == ui::mrOk) {
    p.PrzedzialAktywny = !d.Caly;
    p.PrzedzialWartosci = {d.Gorna, d.Dolna};
    // The shown elements whose value passes the range stay on the map; a
    // thousandth of the typed range is the slack at its ends.
    const double t = std::fabs(d.TypowanaGorna - d.TypowanaDolna) / 1000;
    p.ElementyWPrzedziale.assign(E + 1, 0);
    for (std::size_t e = 1; e <= E; ++e) {
      const double v = p.WartosciElementowMapy[e];
      bool jest = true;
      if (!d.Caly)
        jest = d.Dodatnie  ? v > 0
               : d.Ujemne  ? v < 0
                           : v >= d.TypowanaDolna - t && v <= d.TypowanaGorna + t;
      p.ElementyWPrzedziale[e] = jest && ElementPlaskiWidoczny(w, static_cast<std::int32_t>(e));
    }
    PaintBoxSzkicPaint();
  }
  UstawDostepPrzyciskow(true);
}

}  // namespace qd6::wyniki
