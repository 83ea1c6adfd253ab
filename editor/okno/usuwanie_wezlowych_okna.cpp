// Deleting the temperatures and the forced displacements of the open case
// from their menus: all of them after a question, or those of the nodes
// picked next.
#include <vector>

#include "editor/cofanie.h"
#include "editor/edycja/okno/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/obciazenia/usuwanie_wezlowych.h"
#include "editor/okno/obciazenia_okna.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/panel_obciazen.h"
#include "editor/porady.h"

namespace qd6::edytor {

namespace ob = obciazenia;

void ObciazeniaOkna::PodlaczUsuwanieWezlowych() {
  UsunWszedzieT.OnClick = [this](ui::Component*) { UsunTemperatury(e_, true); };
  UsunWybraneT.OnClick = [this](ui::Component*) { UsunTemperatury(e_, false); };
  UsunAllPrzem.OnClick = [this](ui::Component*) { UsunPrzemieszczenia(e_, true); };
  UsunWybranePrzem.OnClick = [this](ui::Component*) { UsunPrzemieszczenia(e_, false); };
}

bool ObciazeniaOkna::UsunTemperatury(Edytor& e, bool wszystkie) {
  if (e.AktualnySchemat < 1) return false;
  if (wszystkie) {
    PokazPorade(1, "Temperatura/Usuń wszystko");
    if (!KomunikatEdytora("PYTANIE", "Usunąć całe pole temperatur?", "(W tym schemacie)", "Tak", "Nie")) return false;
    KrokObciazenia(e, [&] {
      ob::UsunWszystkieTemperatury(e);
      ob::ZapiszSchemat(e);
      return true;
    });
    if (okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->PokazPrzyciski();
    okno_.Przerysuj();
    return true;
  }
  PokazPorade(1, "Temperatura/Usuń");
  okno_.KoniecTrybuEdycji(false, false);
  auto znaczniki = [](Edytor& e) {
    std::vector<std::uint8_t>& w = e.Edycja.WezelDoWyboru;
    w.assign(e.WidoczneWezly.size(), 0);
    for (const TTemperatura& t : e.Obciazenia.Temperatury) {
      const std::size_t n = static_cast<std::size_t>(t.Wezel < 0 ? -t.Wezel : t.Wezel);
      if (n >= 1 && n <= w.size()) w[n - 1] = e.WidoczneWezly[n - 1];
    }
  };
  okno_.EdycjaGeometrii->RozpocznijWyborWezlow("Usuwanie temperatur - Wybierz węzły", [this, &e, znaczniki] {
    const std::vector<std::int32_t> wybrane = e.ZbiorWyboru;
    if (!KrokObciazenia(e, [&] { return ob::UsunWybraneTemperatury(e, wybrane); })) return;
    ob::ZapiszSchemat(e);
    if (e.Obciazenia.Temperatury.empty()) {
      // The last one gone (the case record written without the flag), the
      // pick ends.
      TFormDane& okno = okno_;
      okno.SpeedButtonZakoncz.Click();
      okno.Przerysuj();
      return;
    }
    znaczniki(e);
    okno_.Przerysuj();
  });
  znaczniki(e);
  e.ZbiorWyboru.clear();
  okno_.Przerysuj();
  return true;
}

bool ObciazeniaOkna::UsunPrzemieszczenia(Edytor& e, bool wszystkie) {
  if (e.AktualnySchemat < 1) return false;
  if (wszystkie) {
    PokazPorade(1, "Przemieszczenia wstępne/Usuń wszystkie");
    if (!KomunikatEdytora("PYTANIE", "Usunąć wszystkie przemieszczenia?", "(W tym schemacie)", "Tak", "Nie"))
      return false;
    KrokObciazenia(e, [&] {
      ob::UsunWszystkiePrzemieszczenia(e);
      ob::ZapiszSchemat(e);
      return true;
    });
    if (okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->PokazPrzyciski();
    okno_.Przerysuj();
    return true;
  }
  PokazPorade(1, "Przemieszczenia wstępne/Usuń wybrane");
  okno_.KoniecTrybuEdycji(false, false);
  okno_.EdycjaGeometrii->RozpocznijWyborWezlow("Usuwanie przemieszczeń - wybierz węzły podparte", [this, &e] {
    const std::vector<std::int32_t> wybrane = e.ZbiorWyboru;
    if (!KrokObciazenia(e, [&] { return ob::UsunWybranePrzemieszczenia(e, wybrane); })) return;
    ob::ZapiszSchemat(e);
    e.Edycja.WezelDoWyboru = ob::WezlyZPrzemieszczeniami(e);
    okno_.Przerysuj();
  });
  e.Edycja.WezelDoWyboru = ob::WezlyZPrzemieszczeniami(e);
  e.ZbiorWyboru.clear();
  okno_.Przerysuj();
  return true;
}

}  // namespace qd6::edytor
