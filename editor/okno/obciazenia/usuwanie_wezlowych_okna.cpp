// Deleting the temperatures and the forced displacements of the open case
// from their menus (all of them after a question, or those of the nodes
// picked next), and the read-outs and the list of pretension.
#include <algorithm>
#include <string>
#include <vector>

#include "editor/cofanie.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/odczyty_rozne.h"
#include "common/liczby.h"
#include "editor/obciazenia/naciagi.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/obciazenia/usuwanie_wezlowych.h"
#include "editor/okno/lista_kolumn.h"
#include "editor/okno/obciazenia/obciazenia_okna.h"
#include "editor/okno/odczyty.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/obciazenia/panel_obciazen.h"
#include "editor/porady.h"

namespace qd6::edytor {

namespace ob = obciazenia;

void ObciazeniaOkna::PodlaczUsuwanieWezlowych() {
  UsunWszedzieT.OnClick = [this](ui::Component*) { UsunTemperatury(e_, true); };
  UsunWybraneT.OnClick = [this](ui::Component*) { UsunTemperatury(e_, false); };
  UsunAllPrzem.OnClick = [this](ui::Component*) { UsunPrzemieszczenia(e_, true); };
  UsunWybranePrzem.OnClick = [this](ui::Component*) { UsunPrzemieszczenia(e_, false); };
  OdczytWartPrzem.OnClick = [this](ui::Component*) { OdczytajPrzemieszczenia(e_, false); };
  ListaWarPrzem.OnClick = [this](ui::Component*) { OdczytajPrzemieszczenia(e_, true); };
  EdytujPrzem.OnClick = [this](ui::Component*) { EdytujPrzemieszczeniaWstepne(e_); };
  PokazOdczytyWst.OnClick = [this](ui::Component*) {
    e_.Rysunek.OdczytyPrzemieszczenWidoczne = !e_.Rysunek.OdczytyPrzemieszczenWidoczne;
    PokazOdczytyWst.SetChecked(e_.Rysunek.OdczytyPrzemieszczenWidoczne);
    okno_.Przerysuj();
  };
  OdczytNaciagow.OnClick = [this](ui::Component*) { OdczytajNaciagi(e_, false); };
  ListaNaciagow.OnClick = [this](ui::Component*) { OdczytajNaciagi(e_, true); };
  PokazOdczytyMont.OnClick = [this](ui::Component*) {
    e_.Rysunek.OdczytyNaciagowWidoczne = !e_.Rysunek.OdczytyNaciagowWidoczne;
    PokazOdczytyMont.SetChecked(e_.Rysunek.OdczytyNaciagowWidoczne);
    okno_.Przerysuj();
  };
}

bool ObciazeniaOkna::OdczytajPrzemieszczenia(Edytor& e, bool lista) {
  if (e.AktualnySchemat < 1 || e.Obciazenia.Przemieszczenia.empty()) return false;
  okno_.KoniecTrybuEdycji(false, false);
  if (!lista) {
    PokazPorade(e_, 1, "Przemieszczenia wstępne/Odczyt");
    e.Rysunek.OdczytyPrzemieszczenWidoczne = true;
  }
  okno_.EdycjaGeometrii->RozpocznijWyborWezlow(
      lista ? "Lista przemieszczeń wstępnych - wybierz węzły" : "Odczyt przemieszczeń wstępnych - wybierz węzły",
      [this, &e, lista] {
        const std::vector<std::int32_t> wybrane = e.ZbiorWyboru;
        e.ZbiorWyboru.clear();
        auto rekord = [&](std::int32_t w) -> const TPrzemieszczenieWymuszone* {
          const TPrzemieszczenieWymuszone* ostatni = nullptr;
          for (const TPrzemieszczenieWymuszone& p : e.Obciazenia.Przemieszczenia)
            if (p.Wezel == w) ostatni = &p;
          return ostatni;
        };
        auto skladowa = [](const TPrzemieszczenieWymuszone& p, int k) { return k < 3 ? p.U[k] : p.Obrot[k - 3]; };
        if (lista) {
          // A column for each component that some record of the case has.
          std::vector<int> kolumny;
          for (int k = 0; k < 6; ++k)
            if (std::any_of(e.Obciazenia.Przemieszczenia.begin(), e.Obciazenia.Przemieszczenia.end(),
                            [&](const TPrzemieszczenieWymuszone& p) { return p.Wezel > 0 && skladowa(p, k) != 0; }))
              kolumny.push_back(k);
          std::vector<std::string> naglowki{"Nr"};
          for (int k : kolumny) naglowki.push_back(okno_.OsieModelu[k] + (k < 3 ? " [mm] " : " [°] "));
          // The values in the list decimals of the task, as every listing
          // writes its numbers.
          auto zbuduj = [&] {
            std::vector<std::vector<std::string>> wiersze;
            const TrybListyLiczb tryb(e_.Liczby);
            for (std::int32_t w : wybrane) {
              const TPrzemieszczenieWymuszone* p = rekord(w);
              if (!p) continue;
              std::vector<std::string> wiersz{std::to_string(w)};
              for (int k : kolumny)
                wiersz.push_back(skladowa(*p, k) == 0
                                     ? "-"
                                     : FormatujLiczbe(e_.Liczby, e_.Naglowek().MiejscaListy, skladowa(*p, k)));
              wiersze.push_back(wiersz);
            }
            return wiersze;
          };
          if (zbuduj().empty()) return;
          PokazListeIZakoncz("TFormListaPrzemieszczen", "Przemieszczenia wstępne", naglowki, zbuduj);
          return;
        }
        const auto rozne = OdczytyRoznychWartosci(
            e, wybrane, [&](std::int32_t w) { return KluczWartosci({rekord(w) != nullptr ? 1.0 : 0.0}); });
        if (DodajOdczyty(e, kOdczytPrzemieszczen, rozne, [&](std::int32_t w) { return rekord(w) != nullptr; }))
          okno_.Przerysuj();
        e.Edycja.WezelDoWyboru = ob::WezlyZPrzemieszczeniami(e);
      });
  e.Edycja.OdczytObciazen = !lista;
  e.Edycja.WezelDoWyboru = ob::WezlyZPrzemieszczeniami(e);
  okno_.Przerysuj();
  return true;
}

bool ObciazeniaOkna::OdczytajNaciagi(Edytor& e, bool lista) {
  if (e.AktualnySchemat < 1 || e.Obciazenia.Naciagi.empty()) return false;
  okno_.KoniecTrybuEdycji(false, false);
  if (!lista) {
    PokazPorade(e_, 1, "Naciagi/Odczyt");
    e.Rysunek.OdczytyNaciagowWidoczne = true;
  }
  okno_.EdycjaGeometrii->RozpocznijWyborDlaPolecenia(
      lista ? "Lista naciągów - wybierz elementy" : "Odczyt naciagów - wybierz elementy",
      [this, &e, lista] {
        const std::vector<std::int32_t> wybrane = e.ZbiorWyboru;
        e.ZbiorWyboru.clear();
        auto naciag = [&](std::int32_t pret) -> const TNaciag* {
          const TNaciag* ostatni = nullptr;
          for (const TNaciag& n : e.Obciazenia.Naciagi)
            if (n.Pret == pret) ostatni = &n;
          return ostatni;
        };
        if (lista) {
          auto zbuduj = [&] {
            std::vector<std::vector<std::string>> wiersze;
            const TrybListyLiczb tryb(e_.Liczby);
            for (std::int32_t b : wybrane)
              if (const TNaciag* n = naciag(b))
                wiersze.push_back({std::to_string(b),
                                   FormatujLiczbe(e_.Liczby, e_.Naglowek().MiejscaListy, n->Wartosc) +
                                       (n->Sila ? " kN" : " mm")});
            return wiersze;
          };
          if (zbuduj().empty()) return;
          PokazListeIZakoncz("TFormListaNaciagow", "Lista naciągów", {"Nr", " Wart. "}, zbuduj);
          return;
        }
        const auto rozne = OdczytyRoznychWartosci(e, wybrane, [&](std::int32_t b) {
          const TNaciag* n = naciag(b);
          return n ? KluczWartosci({double(n->Sila), double(n->Wartosc)}) : std::string();
        });
        if (DodajOdczyty(e, kOdczytNaciagu, rozne, [&](std::int32_t b) { return naciag(b) != nullptr; }))
          okno_.Przerysuj();
        OgraniczDoPretowZNaciagiem(e);
      },
      true, false);
  // The read-out's labels take the sketch's title line.
  e.Edycja.OdczytObciazen = !lista;
  OgraniczDoPretowZNaciagiem(e);
  okno_.Przerysuj();
  return true;
}

bool ObciazeniaOkna::UsunTemperatury(Edytor& e, bool wszystkie) {
  if (e.AktualnySchemat < 1) return false;
  if (wszystkie) {
    PokazPorade(e_, 1, "Temperatura/Usuń wszystko");
    if (!UsunWszystkie(e, "Usunąć całe pole temperatur?", ob::UsunWszystkieTemperatury)) return false;
    if (okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->PokazPrzyciski();
    return true;
  }
  PokazPorade(e_, 1, "Temperatura/Usuń");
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
    PokazPorade(e_, 1, "Przemieszczenia wstępne/Usuń wszystkie");
    if (!UsunWszystkie(e, "Usunąć wszystkie przemieszczenia?", ob::UsunWszystkiePrzemieszczenia)) return false;
    if (okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->PokazPrzyciski();
    return true;
  }
  PokazPorade(e_, 1, "Przemieszczenia wstępne/Usuń wybrane");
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
