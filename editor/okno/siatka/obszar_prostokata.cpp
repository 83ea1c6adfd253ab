#include "editor/okno/siatka/obszar_prostokata.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "common/liczby.h"
#include "common/liczby_pola.h"
#include "common/opis_grubosci.h"
#include "common/rekordy_plikow.h"
#include "editor/cofanie.h"
#include "editor/komunikaty.h"
#include "editor/przekroje/grubosci.h"
#include "editor/siatka/siatka.h"

namespace qd6::edytor {

namespace {

std::string MetryObszarProstokata(const Edytor& e, double v) { return FormatujLiczbe(e.Liczby, 3, v) + " m"; }

// The thickness groups of the task (none when .GRU is missing or unreadable).
std::vector<TGrubosc> Grubosci(const Edytor& e) {
  std::vector<TGrubosc> g;
  if (!CzytajPlik<&PlikiZadania::GRU>(e.zadanie.Pliki, g)) g.clear();
  return g;
}

}  // namespace

// The group's short text in the field format, so that the entry reads back
// as the stored thickness whatever the sketch's decimals.
std::string PozycjaGrubosci(const Edytor& e, const TGrubosc& g) {
  return qd6::OpisGrubosci(e.Naglowek().RodzajPlyty, g, [&e](double v) { return FormatujPole(e.Liczby, 0, 4, 4, v); }) +
         " m";
}

void UlozMaterialIGrubosc(Edytor& e, ui::Form& f, ui::Label& labelMat, ui::Label& labelGr, ui::ComboBox& mat,
                          ui::ComboBox& gr, ui::Button& ok, ui::SpeedButton& anuluj) {
  labelMat.SetCaption("Materiał");
  mat.Style = ui::csDropDownList;
  mat.SetHint("Materiał nowych elementów");
  labelGr.SetCaption("Grubość");
  gr.SetHint("Grubość nowych elementów");
  // The lists: the task's materials and thickness groups in file order; a
  // task without groups is offered 0,2 m.
  std::vector<TMaterial> m;
  if (CzytajPlik<&PlikiZadania::MAT>(e.zadanie.Pliki, m))
    for (const TMaterial& r : m) mat.Items().Add(r.Nazwa.Tekst());
  const TParametryObszaru& p = e.Obszary.Obszar;
  const int im = p.Material - 1;
  mat.SetItemIndex(mat.Items().Count() == 0 ? -1 : im >= 0 && im < mat.Items().Count() ? im : 0);
  const auto g = Grubosci(e);
  for (const TGrubosc& r : g) gr.Items().Add(PozycjaGrubosci(e, r));
  if (g.empty()) gr.Items().Add(MetryObszarProstokata(e, 0.2));
  const int ig = p.Grubosc - 1;
  gr.SetItemIndex(ig >= 0 && ig < gr.Items().Count() ? ig : 0);
  ok.SetCaption("OK");
  ok.SetHint("Przyjęcie danych i utworzenie siatki");
  ok.OnClick = [&f](ui::Component*) { f.SetModalResult(ui::mrOk); };
  anuluj.SetCaption("Anuluj");
  anuluj.SetHint("Zamknięcie okna bez dalszych działań");
  anuluj.OnClick = [&f](ui::Component*) { f.SetModalResult(ui::mrAbort); };
}

bool NumeryMaterialuIGrubosci(Edytor& e, const ui::ComboBox& mat, const ui::ComboBox& gr, std::int32_t& material,
                              std::int32_t& grubosc) {
  material = std::max(mat.ItemIndex() + 1, 1);
  if (e.Naglowek().RodzajPlyty == 3) {
    grubosc = std::max(gr.ItemIndex() + 1, 1);
    return true;
  }
  const double h = TekstNaLiczbe(e.Liczby, gr.Text());
  if (!std::isfinite(h) || !(h > 0)) {
    KomunikatEdytora(e, "UWAGA", "Wpisz grubość", "Popraw");
    return false;
  }
  StanPrzekrojow& p = e.Przekroje;
  const TGrubosc przed = p.AktualnaGrubosc;
  p.AktualnaGrubosc = TGrubosc{};
  p.AktualnaGrubosc.h = h;
  const bool jest = ZnajdzLubDopiszGrubosc(e);
  p.AktualnaGrubosc = przed;
  if (!jest) return false;
  grubosc = p.NumerGrubosci;
  return true;
}

std::int32_t PodzialZPola(const Edytor& e, const std::string& tekst) {
  const double v = TekstNaLiczbe(e.Liczby, tekst);
  if (!std::isfinite(v) || v < 1 || v > 1e6) return 0;
  return static_cast<std::int32_t>(std::trunc(v));
}

}  // namespace qd6::edytor
