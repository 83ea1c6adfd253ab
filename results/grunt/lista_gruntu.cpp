// The soil list of picked grid nodes.
#include "results/grunt/lista_gruntu.h"

#include <cmath>

#include "results/listy/okno_listy.h"
#include "ui/formularz.h"

namespace qd6::wyniki {

bool DaneListyGruntu(Wyniki& w, const std::vector<std::int32_t>& wezly, bool odleglosc, TDaneListy& d) {
  const std::vector<double>& V = w.Plaskie.WartosciMapy;
  const TStanGruntu& G = w.Grunt;
  // The node values of the grid (1-based); while soils are assigned the
  // map holds soil numbers, not results.
  const std::size_t N = static_cast<std::size_t>(G.Nx + 1) * static_cast<std::size_t>(G.Ny + 1);
  if (!w.SiatkaGruntu || !w.Warstwa.NaprezeniaGruntu || G.Nx < 1 || G.Ny < 1 || V.size() < N + 1 ||
      w.WspolrzedneWezlow.size() < N) {
    Komunikat(w, "UWAGA", "Brak wyników");
    return false;
  }
  double s = 0;
  std::int32_t poprzedni = 0;
  for (std::int32_t n : wezly) {
    if (n < 1 || static_cast<std::size_t>(n) > N) continue;
    if (odleglosc) {
      if (poprzedni > 0) {
        const Punkt3& a = w.WspolrzedneWezlow[static_cast<std::size_t>(poprzedni - 1)];
        const Punkt3& b = w.WspolrzedneWezlow[static_cast<std::size_t>(n - 1)];
        s += std::hypot(b[0] - a[0], b[1] - a[1]);
      }
      d.Odleglosci.push_back(s);
    }
    poprzedni = n;
    d.Numery.push_back(n);
    Wiersz11 v{};
    v[0] = V[static_cast<std::size_t>(n)];
    d.Wartosci.push_back(v);
  }
  return true;
}

void StaraListaGruntu(Wyniki& w, const std::vector<std::int32_t>& wezly) {
  if (wezly.empty()) {
    if (w.Okno.DostepPrzyciskow) w.Okno.DostepPrzyciskow(true);
    return;
  }
  w.Listy.OstatnieWezlyGruntu = wezly;
  TDaneListy d;
  if (!DaneListyGruntu(w, wezly, w.Grunt.Odleglosc, d)) return;
  const std::string tytul = w.Grunt.Naprezenia ? "Lista naprężeń" : "Lista osiadań";
  TFormListy f(w, [&w, &d, &tytul](TLista& l) {
    BudujListeGruntu(w, d, l);
    l.Tytul = tytul;
  });
  f.CheckBoxNumery.SetVisible(false);
  if (f.ShowModal() != ui::mrOk) return;
  w.Listy.TrwaLista = RodzajListy::Brak;
  w.Rysunek.ZbiorWyboru.clear();
}

}  // namespace qd6::wyniki
