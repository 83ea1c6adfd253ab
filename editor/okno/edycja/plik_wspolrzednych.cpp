// "Zapisz do pliku", "Czytaj z pliku" and "Usuń plik ze wsp." of the
// coordinate submenu: the nodes of the coordinate read-outs kept in the
// task's .WSP (one node number a record), so that the same read-outs can
// be put on the sketch again in a later session.
#include <cstdint>
#include <memory>
#include <vector>

#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/odczyty_wspolrzednych.h"
#include "editor/okno/okno_dane.h"

namespace qd6::edytor {

void EdycjaOkna::PodlaczPlikWspolrzednych(ui::MenuItem& wspolrzedne) {
  WspDoPliku = std::make_unique<ui::MenuItem>(&wspolrzedne, "WspDoPliku", "Zapisz do pliku");
  WspZPliku = std::make_unique<ui::MenuItem>(&wspolrzedne, "WspZPliku", "Czytaj z pliku");
  UsunPlikWsp = std::make_unique<ui::MenuItem>(&wspolrzedne, "UsunPlikWsp", "Usuń plik ze wsp.");
  // The node of every coordinate read-out, in the order of the list.
  WspDoPliku->OnClick = [this](ui::Component*) {
    std::vector<std::int32_t> wezly;
    for (const TOdczytRysunku& o : e_.Opisy.OdczytyRysunku)
      if (o.Rodzaj == kOdczytWspolrzednych) wezly.push_back(o.Numer);
    const PlikZadania& plik = e_.Pliki().WSP;
    static_cast<void>(ZapisUdany(e_, plik, plik.ZapiszWszystkie(wezly)));  // its message is shown
  };
  // A read-out for each node of the file that the model has.
  WspZPliku->OnClick = [this](ui::Component*) {
    const PlikZadania& plik = e_.Pliki().WSP;
    std::vector<std::int32_t> wezly;
    if (!plik.Istnieje() || !OdczytUdany(e_, plik, plik.CzytajWszystkie(wezly))) return;
    for (std::int32_t n : wezly) {
      if (n < 1 || n > e_.LiczbaWezlow()) continue;
      TOdczytRysunku o{};
      o.Rodzaj = kOdczytWspolrzednych;
      o.Numer = n;
      e_.Opisy.OdczytyRysunku.push_back(o);
    }
    PokazWsp->SetChecked(true);
    e_.Rysunek.PokazWsp = true;
    okno_.Przerysuj();
  };
  UsunPlikWsp->OnClick = [this](ui::Component*) {
    if (!KomunikatEdytora(e_, "PYTANIE", "Usunąć plik ze współrzędnymi węzłów?", "", "Tak", "Nie")) return;
    const PlikZadania& plik = e_.Pliki().WSP;
    if (plik.Istnieje()) static_cast<void>(ZapisUdany(e_, plik, plik.Usun()));  // its message is shown
  };
}

}  // namespace qd6::edytor
