// The critical-force read-out on the picture: the mode shape of the chosen
// plane along the member's bars as a bar diagram, and a label with the
// critical forces and the buckling-length coefficients of both planes.
#include <algorithm>

#include "common/liczby.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"
#include "results/rysunki/warstwy_pretow.h"

namespace qd6::wyniki {

void RysujWynikiWyboczenia(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  const TStanWyboczenia& s = w.Wyboczenie;
  RysujModel(w, c, szerokosc, wysokosc);
  const auto& P = s.PostacWyboczenia;
  if (s.ZbiorWyboru.empty() || P.empty()) return;
  RysujOsiePretaWybranego(w, c, s.ZbiorWyboru.front());
  const std::size_t W = w.ElementyPretowe.size();
  const std::size_t plaszczyzna = s.PlaszczyznaPostaci == 2 ? 1 : 0;
  if (P.size() > 1) {
    TStanWarstwPretow& b = w.WarstwyPretow;
    const std::size_t punkty = static_cast<std::size_t>(std::max(0, w.LiczbaPunktowPosrednich));
    b.WartosciPretow.assign(2 * W + punkty, 0.0);
    b.PretyPokazane.assign(W, 0);
    for (std::int32_t n : s.ZbiorWyboru) b.PretyPokazane[static_cast<std::size_t>(n - 1)] = 1;
    double maks = -1e-20, min = 1e20;
    for (const auto& p : P) {
      maks = std::max(maks, -p[plaszczyzna]);
      min = std::min(min, -p[plaszczyzna]);
    }
    if (maks == 0 && min == 0) {
      PokazKomunikatNaRysunku(w, c, szerokosc, wysokosc / 2 - 10, Kolor(w, KolorCzerwony), " Wartości zerowe ");
      return;
    }
    w.MaksimumWyniku = w.MaksimumSkali = maks;
    w.MinimumWyniku = w.MinimumSkali = min;
    // Each bar takes its ordinates from the end it is entered at.
    std::vector<std::size_t> poczatekPunktow(W + 1, 0);
    for (std::size_t i = 0; i < W; ++i)
      poczatekPunktow[i + 1] = poczatekPunktow[i] + static_cast<std::size_t>(
                                                        std::max(0, i < w.PunktyPosrednie.size() ? w.PunktyPosrednie[i] : 0));
    std::int32_t wezel = s.PierwszyWezelPreta;
    std::size_t h = 0;
    auto punkt = [&](std::size_t k) { return k < P.size() ? -P[k][plaszczyzna] : 0.0; };
    for (std::int32_t n : s.ZbiorWyboru) {
      const std::size_t i = static_cast<std::size_t>(n - 1);
      const TPret& p = w.ElementyPretowe[i];
      const std::size_t m = poczatekPunktow[i + 1] - poczatekPunktow[i];
      const bool wprzod = p.Wezel1 == wezel;
      double* wewn = m > 0 ? &b.WartosciPretow[2 * W + poczatekPunktow[i]] : nullptr;
      b.WartosciPretow[2 * i + (wprzod ? 0 : 1)] = punkt(h);
      for (std::size_t j = 0; j < m; ++j) wewn[wprzod ? j : m - 1 - j] = punkt(h + 1 + j);
      h += m + 1;
      b.WartosciPretow[2 * i + (wprzod ? 1 : 0)] = punkt(h);
      wezel = wprzod ? p.Wezel2 : p.Wezel1;
    }
    RysujWykresyPretow(w, c, szerokosc, wysokosc);
  }
  // The label: y and z of the European code are planes 1 and 2, the other
  // way round otherwise.
  const TWynikWyboczenia& r = s.WynikWyboczenia;
  const bool en = w.Menu.UkladOsiEN;
  const int d = w.Liczby.MiejscaDziesietneRysunku;
  auto F = [&w, d](double v) { return FormatujLiczbe(w.Liczby, d, v); };
  w.Rysunek.LinieEtykiety.clear();
  if (r.MuY != 0 || r.MuZ != 0) {
    const double Py = en ? r.NcrY : r.NcrZ, my = en ? r.MuY : r.MuZ;
    const double Pz = en ? r.NcrZ : r.NcrY, mz = en ? r.MuZ : r.MuY;
    DodajLinieEtykiety(w, "Pey=" + F(Py) + "kN");
    DodajLinieEtykiety(w, "my=" + F(my));
    DodajLinieEtykiety(w, "Pez=" + F(Pz) + "kN");
    DodajLinieEtykiety(w, "mz=" + F(mz));
  } else {
    DodajLinieEtykiety(w, std::string(en ? "Pez=" : "Pey=") + F(r.NcrZ) + "kN");
    DodajLinieEtykiety(w, std::string(en ? "Pey=" : "Pez=") + F(r.NcrY) + "kN");
    DodajLinieEtykiety(w, "Różne dane");
    DodajLinieEtykiety(w, "w prętach");
  }
  const auto& E = w.Rysunek.PunktyEkranu;
  auto ekran = [&E](std::int32_t n) {
    return n >= 1 && static_cast<std::size_t>(n) <= E.size() ? E[static_cast<std::size_t>(n - 1)] : ui::TPoint{};
  };
  const ui::TPoint a = ekran(s.PierwszyWezelPreta), b = ekran(s.OstatniWezelPreta);
  RysujEtykieteZTlem(w, c, szerokosc, wysokosc, {(a.X + b.X) / 2, (a.Y + b.Y) / 2}, false, true, ui::clAqua);
}

}  // namespace qd6::wyniki
