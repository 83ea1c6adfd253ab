// The map and isoline items of the deflection menu: one displacement
// component over the plane elements as colour classes with their legend or
// as isolines, in place of the deformed model; the correction vector of
// the displacements.
#include <array>

#include "common/komunikat_sufler.h"
#include "results/dialogi/wektor_korekty.h"
#include "results/odswiezanie.h"
#include "results/okno/okno_wynikow.h"
#include "results/widok.h"

namespace qd6::wyniki {

void TFormWyniki::PodlaczMenuUgiec() {
  MapaUgiec.OnClick = [this](ui::Component*) { MapaUgiecClick(false); };
  WarstwiceUgiec.OnClick = [this](ui::Component*) { MapaUgiecClick(true); };
  // "Dodaj wektor..": the correction vector added to every displacement;
  // on OK the picture is fitted and centred again.
  ui::MenuItem* dodaj = PopupMenuUgiecia.Add("DodajUgiecie", "Dodaj wektor..");
  dodaj->OnClick = [this](ui::Component*) {
    if (!PokazWektorKorekty(w_)) return;
    OdswiezWidok(w_);
    PaintBoxSzkicPaint();
  };
  PodlaczAnimacje();
}

void TFormWyniki::MapaUgiecClick(bool izolinie) {
  Wyniki& w = w_;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, izolinie ? "Ugięcia/Izolinie" : "Ugięcia/Mapa");
  OtworzUgieciaPonownie();
  // The map shows the whole range of the component.
  w.Plaskie.PrzedzialAktywny = false;
  w.Plaskie.ElementyWPrzedziale.clear();
  w.Plaskie.LegendaMapy = true;
  w.Warstwa.ModelUgiety = false;
  PrzelacznikiWarstwPretow& s = w.WarstwyPretow.Pokaz;
  s.WidokUgiec = false;
  s.MapaUgiec = !izolinie;
  s.WarstwiceUgiec = izolinie;
  WidokUgiec.SetChecked(false);
  MapaUgiec.SetChecked(!izolinie);
  WarstwiceUgiec.SetChecked(izolinie);
  SprawdzPlikiWynikow(w);
  OdswiezWidok(w);
  PaintBoxSzkicPaint();
  // The painter may have chosen Z for a plate and the maxima of an
  // envelope shown together.
  ZaznaczSkladowaUgiec();
  ZnakiRadiowe();
  OpiszWariant();
  OpiszPanelSkladowychPretow();
}

std::array<ui::MenuItem*, 10> TFormWyniki::PozycjeSkladowychUgiec() {
  return {&XYZUg, &XYUg, &YZUg, &ZXUg, &XUg, &YUg, &ZUg, &XxUg, &YyUg, &ZzUg};
}

void TFormWyniki::ZaznaczSkladowaUgiec() {
  const std::array<ui::MenuItem*, 10> pozycje = PozycjeSkladowychUgiec();
  const std::uint8_t k = w_.WarstwyPretow.Pokaz.SkladowaUgiec;
  for (std::size_t i = 0; i < pozycje.size(); ++i) pozycje[i]->SetChecked(i == k);
}

}  // namespace qd6::wyniki
