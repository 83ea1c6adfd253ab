#include "solver/przebieg/zbieznosc.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "common/plik_tekstowy.h"
#include "common/rodzaj_obliczen.h"
#include "solver/plaskie/podloze_uwarstwione.h"
#include "solver/plik_roboczy.h"
#include "solver/pliki_tymczasowe.h"
#include "solver/prety/iteracja_pretow.h"
#include "solver/procedury_numeryczne.h"

namespace qd6::kalder {

bool SprawdzZbieznosc(Solver& s, StanPrzebiegu& p) {
  const TNaglowekZadania& h = s.Naglowek();
  // A selection of cable tensions measures how far the cables are from
  // their forces, from the second solution on.
  if (RodzajObliczen(h) == RodzajObliczenZadania::NaciagiCiegien && p.NumerIteracji > 0) {
    const double wpis = 100 * s.OdchylkaCiegien;
    p.HistoriaDokladnosci.push_back(wpis);
    return wpis < h.DokladnoscIteracji && p.NumerIteracji >= 2;
  }
  const int NEQ = std::max(0, h.LiczbaRownan);
  std::vector<long double> u;
  CzytajPrzemieszczeniaIteracji(s, u);
  long double najwieksze = 0;
  for (const auto& rownania : s.wezly.Rownania)
    for (int d = 0; d < 3; ++d) {
      const std::int32_t e = rownania[d];
      if (e >= 1 && e <= NEQ) najwieksze = std::max(najwieksze, std::fabs(u[e - 1]));
    }
  if (p.NumerIteracji == 0) {
    if (RodzajObliczen(h) == RodzajObliczenZadania::PlytaZarysowana) p.HistoriaDokladnosci.assign(1, 0.0);
    p.PoprzednieMaksimum = najwieksze;
    return false;
  }
  double wpis = 0;
  if (p.PoprzednieMaksimum != 0)
    wpis = static_cast<double>(std::fabs(p.PoprzednieMaksimum - najwieksze) * 100 / p.PoprzednieMaksimum);
  // The springs of the layered subsoil stand for the soil only once the
  // settlement their pressures give in it is the plate's own. The largest
  // displacement alone can stop changing while they are still far from
  // it: where a plate lifts in part, an element loses its spring while the
  // soil under it still settles and a far one pulls; where neighbouring
  // elements reach down to different active depths, the soil under one
  // settles by more than the plate can follow between its neighbours, and
  // its spring shrinks pass by pass. The run is as accurate as the worse
  // of the two, and says so where that stays above the accuracy asked
  // for. In the non-linear statics the nodes the tension cut-off lets go
  // are free of the soil, and their elements are not compared.
  const RodzajObliczenZadania rodzaj = RodzajObliczen(h);
  const bool nieliniowa = rodzaj == RodzajObliczenZadania::StatykaNieliniowa;
  const bool uwarstwione = h.RodzajPodloza == 1 && (rodzaj == RodzajObliczenZadania::StatykaLiniowa ||
                                                    rodzaj == RodzajObliczenZadania::StatykaWielokrotna || nieliniowa);
  double niezgodnosc = 0;
  if (uwarstwione && NiezgodnoscPodlozaUwarstwionego(s, niezgodnosc, nieliniowa))
    wpis = std::max(wpis, 100 * niezgodnosc);
  if (p.PoprzednieMaksimum != 0 || uwarstwione) {
    if (wpis < p.NajlepszaDokladnosc) {
      p.NajlepszaDokladnosc = wpis;
      p.IteracjaNajlepszej = p.NumerIteracji;
    }
  }
  p.HistoriaDokladnosci.push_back(wpis);
  p.PoprzednieMaksimum = najwieksze;
  const bool zbiezny = !(wpis > h.DokladnoscIteracji);
  // A pass that released a support under forced displacements changed the
  // loads of the case: its solution is not the last.
  return zbiezny && p.NumerIteracji >= 2 && !(s.ZnacznikPrzemieszczen > 0 && s.PodporaZwolnionaPrzyWymuszonych);
}

std::string LiniaPrzebieguIteracji(int przebieg, int iteracje, const std::vector<double>& historia, int kod) {
  char b[96];
  if (kod != 0 || historia.empty()) {
    std::snprintf(b, sizeof b, "%5d%5d  Za duże", przebieg, iteracje);
    return b;
  }
  const std::size_t L = historia.size();
  std::snprintf(b, sizeof b, "%5d%5d%9.2f", przebieg, iteracje, historia.back());
  std::string linia = b;
  // The best of the entries 1 .. L - 1 (counted from 0), when it is not the
  // last one.
  std::size_t najlepsza = 0;
  for (std::size_t k = 1; k < L; ++k)
    if (najlepsza == 0 || historia[k] < historia[najlepsza]) najlepsza = k;
  if (najlepsza >= 1 && najlepsza + 1 < L) {
    std::snprintf(b, sizeof b, "%9.2f/%zu", historia[najlepsza], najlepsza);
    linia += b;
  }
  return linia;
}

bool ZapiszPrzebiegIteracji(const Solver& s, const StanPrzebiegu& p, int kod, int przebieg) {
  std::vector<std::string> linie;
  if (przebieg > 1) static_cast<void>(CzytajPlikTekstowy(s.Plik("ITE"), linie));  // an unreadable log starts anew
  linie.push_back(LiniaPrzebieguIteracji(przebieg, p.NumerIteracji, p.HistoriaDokladnosci, kod));
  return ZapiszPlikTekstowy(s.Plik("ITE"), linie);
}

}  // namespace qd6::kalder
