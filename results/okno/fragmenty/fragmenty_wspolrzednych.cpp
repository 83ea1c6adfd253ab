// The fragment of the results window by a box of coordinate ranges.
#include <algorithm>
#include <limits>

#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/dialogi/wybor_xyz.h"
#include "results/fragmenty.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

void FragmentyOkna::FragWspolrzedneClick() {
  FragWspolrzedne.SetChecked(true);
  (void)FragmentWgWspolrzednych();  // a dialog left without OK makes no fragment
}

bool FragmentyOkna::FragmentWgWspolrzednych() {
  Wyniki& w = w_;
  Okno.UstawDostepPrzyciskow(false);
  // The model's extents over its nodes (the bar points lie between them).
  std::array<double, 6> zakres{};
  const std::size_t N = std::min<std::size_t>(
      w.WspolrzedneWezlow.size(), w.LiczbaWezlow() > 0 ? static_cast<std::size_t>(w.LiczbaWezlow()) : w.WspolrzedneWezlow.size());
  for (int k = 0; k < 3; ++k) {
    double lo = std::numeric_limits<double>::max(), hi = std::numeric_limits<double>::lowest();
    for (std::size_t i = 0; i < N; ++i) {
      lo = std::min(lo, w.WspolrzedneWezlow[i][static_cast<std::size_t>(k)]);
      hi = std::max(hi, w.WspolrzedneWezlow[i][static_cast<std::size_t>(k)]);
    }
    zakres[static_cast<std::size_t>(2 * k)] = N ? lo : 0;
    zakres[static_cast<std::size_t>(2 * k + 1)] = N ? hi : 0;
  }
  bool ok = false, zostaw = true;
  std::array<double, 6> b{};
  {
    TFormWyborXYZ d(w, zakres, ZostawFrag.Checked());
    d.SetLeft(MiejsceDialogow(w).X);
    d.SetTop(MiejsceDialogow(w).Y);
    ok = d.ShowModal() == ui::mrOk;
    if (ok) {
      b = d.Zakres();
      zostaw = d.Zostaw();
    }
    MiejsceDialogow(w) = ui::TPoint{d.Left(), d.Top()};
  }
  if (ok) {
    (zostaw ? ZostawFrag : UsunFrag).SetChecked(true);
    ZapamietajFragment(w);
    // Every node, shown or not, inside the box widened by the accuracy.
    const double t = w.NaglowekZadania.Odchylka;
    std::vector<std::uint8_t> s(w.WspolrzedneWezlow.size(), 0);
    for (std::size_t i = 0; i < N; ++i) {
      bool wewnatrz = true;
      for (std::size_t k = 0; k < 3; ++k) {
        const double x = w.WspolrzedneWezlow[i][k];
        wewnatrz = wewnatrz && b[2 * k] - t <= x && x <= b[2 * k + 1] + t;
      }
      s[i] = wewnatrz ? 1 : 0;
    }
    ZastosujWezlyFragmentu(w, s, zostaw);
    w.Rysunek.StanFragmentu = static_cast<std::uint8_t>(RodzajFragmentu::Plaszczyzna);
    OznaczFragment("Fragment");
    w.Rysunek.KomunikatRysunku.clear();
    Odswiez();
  }
  Okno.UstawDostepPrzyciskow(true);
  return ok;
}

}  // namespace qd6::wyniki
