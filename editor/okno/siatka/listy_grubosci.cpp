// The thickness boxes of the surface generators' dialogs.
#include "editor/okno/siatka/listy_grubosci.h"

#include <cmath>
#include <vector>

#include "common/liczby.h"
#include "common/liczby_pola.h"
#include "common/rekordy_plikow.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"

namespace qd6::edytor {

std::string WartoscPola(const Edytor& e, double v) { return FormatujPole(e.Liczby, 0, 4, 4, v); }

std::string MetryPola(const Edytor& e, double v) { return WartoscPola(e, v) + " m"; }
std::string StopniePola(const Edytor& e, double v) { return WartoscPola(e, v) + "°"; }

std::string GruboscListy(const Edytor& e, double h) { return MetryPola(e, h); }

bool GruboscZPola(Edytor& e, const ui::ComboBox& gr, int pierwszy, double& t, std::int32_t& numer) {
  numer = 0;
  const int i = gr.ItemIndex();
  if (i >= pierwszy && i < gr.Items().Count() && gr.Text() == gr.Items()[i]) {
    std::vector<TGrubosc> g;
    const PlikZadania& gru = e.Pliki().GRU;
    if (!OdczytUdany(e, gru, gru.CzytajWszystkie(g))) return false;
    if (static_cast<std::size_t>(i - pierwszy) < g.size()) {
      numer = i - pierwszy + 1;
      t = g[numer - 1].h;
    } else {
      t = TekstNaLiczbe(e.Liczby, gr.Text());
    }
  } else {
    t = TekstNaLiczbe(e.Liczby, gr.Text());
  }
  if (std::isfinite(t) && t > 0) return true;
  KomunikatEdytora(e, "UWAGA", "Grubość musi być dodatnia", "", "OK");
  return false;
}

}  // namespace qd6::edytor
