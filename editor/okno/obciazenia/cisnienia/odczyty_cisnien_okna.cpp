// "Odczyt wartości" and "Lista wartości" of the pressure menu: the values of
// the open case's continuous loads at the places picked next, as labels on
// the sketch or in a list; both last until "Zakończ".
#include <algorithm>
#include <string>
#include <vector>

#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/odczyty_rozne.h"
#include "editor/obciazenia/ciagle.h"
#include "editor/obciazenia/odczyty_cisnien.h"
#include "editor/komunikaty.h"
#include "editor/okno/lista_kolumn.h"
#include "editor/okno/obciazenia/obciazenia_okna.h"
#include "editor/okno/obciazenia/panel_obciazen.h"
#include "editor/okno/odczyty.h"
#include "editor/okno/okno_dane.h"
#include "editor/porady.h"

namespace qd6::edytor {

namespace ob = obciazenia;


bool ObciazeniaOkna::OdczytajCisnienia(Edytor& e, bool lista) {
  if (e.AktualnySchemat < 1 || !e.BiezacySchemat.Ciagle) return false;
  // The load buttons stay off until "Zakończ".
  okno_.KoniecTrybuEdycji(false, false);
  const bool osiowa = e.Naglowek().TypModelu == TypModeluZadania::OsiowaSymetria;
  if (!lista) {
    e.Rysunek.OdczytyCisnienWidoczne = true;
    PokazOdczytyCis.SetChecked(true);
  }
  PokazPorade(e_, 1, lista ? "Ciśnienia/Lista" : "Ciśnienia/Odczyt");
  auto wykonaj = [this, &e, lista, osiowa] {
    // A window over elements picks those whose nodes it holds all.
    const std::vector<std::int32_t> wybrane = osiowa ? e.ZbiorWyboru : ob::ElementyNaWezlach(e, e.ZbiorWyboru);
    e.ZbiorWyboru.clear();
    if (lista) {
      bool silos = false;
      const auto wiersze = ob::WierszeWartosciCisnien(e, wybrane, &silos);
      if (wiersze.empty()) return;
      std::vector<std::string> naglowki{"Nr", " kPa "};
      if (silos) naglowki.push_back(" kPa ");
      PokazListeIZakoncz("TFormListaCisnien", "Lista wartości", naglowki,
                         [&e, &wybrane] { return ob::WierszeWartosciCisnien(e, wybrane, nullptr); });
      return;
    }
    const std::size_t bylo = e.Opisy.OdczytyRysunku.size();
    // The pressure as its label shows it: two items alike read alike.
    const auto rozne = OdczytyRoznychWartosci(e, wybrane, [&](std::int32_t n) {
      std::string k;
      for (const std::string& l : ob::OpisOdczytuCisnien(e, n)) k += l + '\n';
      return k;
    });
    if (DodajOdczyty(e, kOdczytCisnien, rozne,
                     [&](std::int32_t n) { return !ob::OpisOdczytuCisnien(e, n).empty(); })) {
      // The labels made now name their load when "Nazwa" is ticked.
      for (std::size_t k = bylo; k < e.Opisy.OdczytyRysunku.size(); ++k)
        e.Opisy.OdczytyRysunku[k].Zarezerwowany0 = PiszNazweOdczytu ? 1 : 0;
      okno_.Przerysuj();
    }
    if (osiowa) ob::WezlyKrawedziDoWyboru(e);
  };
  okno_.EdycjaGeometrii->RozpocznijWyborDlaPolecenia(
      lista ? "Lista wartości - wybierz miejsca" : "Odczyt wartości - wybierz miejsca", wykonaj, false, false);
  e.Edycja.OdczytObciazen = !lista;
  if (osiowa) ob::WezlyKrawedziDoWyboru(e);
  e.ZbiorWyboru.clear();
  okno_.Przerysuj();
  return true;
}

bool ObciazeniaOkna::PokazListeTypowCiaglych(Edytor& e) {
  if (!e.Pliki().TYC.Istnieje()) return false;
  PokazPorade(e_, 1, "Ciśnienia/Lista typów");
  std::vector<std::string> naglowki;
  std::vector<std::vector<std::string>> wiersze;
  if (!ob::WierszeTypowCisnien(e, naglowki, wiersze))
    KomunikatEdytora(e_, "BŁĄD", "Brak typu obciążenia powierzchniowego", "Usuń wszystkie schem. i zadaj na nowo", "OK");
  if (okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->WlaczPrzyciski(false);
  PokazListeKolumn(e_, okno_.PozycjaOkna, "TFormListaTypowCisnien",
                   e.Naglowek().TypModelu == TypModeluZadania::Plyta ? "Typy ciągłych" : "Typy ciśnień", naglowki, wiersze);
  if (okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->WlaczPrzyciski(true);
  return true;
}

}  // namespace qd6::edytor
