#include "editor/przekroje/okno/rysunek_grubosci.h"

#include <vector>

#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/materialy/okno/rysunek_materialow.h"
#include "editor/okno/szkic.h"

namespace qd6::edytor {

double KluczGrubosci(const TGrubosc& g) {
  if (g.h > 0) return g.T > 0 ? g.h + g.T / 100000 : g.h;
  if (g.T > 0) return g.T + g.Y / 100000;
  return 0;
}

void PokazGrubosci(ui::Canvas& c, int szerokosc, int wysokosc) {
  Edytor& e = StanEdytora();
  const PlikZadania& gru = e.Pliki().GRU;
  std::vector<TGrubosc> g;
  // Drawn on every repaint: a missing or damaged file draws nothing here and
  // is reported by the thickness commands that read it.
  if (!gru.Istnieje() || gru.CzytajWszystkie(g) != StanPliku::Ok) return;
  std::vector<double> klucz(g.size() + 1, 0.0);
  for (std::size_t n = 1; n <= g.size(); ++n) klucz[n] = KluczGrubosci(g[n - 1]);
  const StanRysunku& r = Rysunek();
  KlasyElementow k;
  k.Plaski = [&](std::int32_t n) {
    const std::uint8_t grupa = e.ElementyPlaskie[n - 1].Grubosc;
    return grupa < klucz.size() ? klucz[grupa] : 0.0;
  };
  k.Mapa = r.KoloryG;
  PokazKlasyElementow(c, k);
  std::string tytul = "Grubości";
  if (e.Naglowek().RodzajPlyty == 2 && !g.empty())
    tytul += " (prefabrykat=" + FormatujWartosc(0, 4, 4, g.back().Wartosc32) + " m)";
  c.Brush.Style = ui::bsClear;
  c.Font.Color = r.KolorNiebieski;
  c.Font.Style = 0;
  c.TextOut(r.PoczatekRamkiX + 2, r.PoczatekRamkiY + 2, tytul);
  static_cast<void>(szerokosc);
  static_cast<void>(wysokosc);
}

}  // namespace qd6::edytor
