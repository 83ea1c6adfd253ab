// "Ciśnienie w otworze..": the load of an opening asked, then its
// perimeter picked node by node as a polyline.
#include <string>
#include <vector>

#include "common/liczby.h"
#include "komunikaty/okno_wartosci.h"
#include "editor/cofanie.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/obciazenia/otwor.h"
#include "editor/okno/obciazenia/obciazenia_okna.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/opcje_wartosci.h"
#include "editor/okno/obciazenia/panel_obciazen.h"
#include "editor/porady.h"

namespace qd6::edytor {

namespace ob = obciazenia;

bool ObciazeniaOkna::ZadajObciazenieNaOtwor(Edytor& e) {
  const int typ = e.Naglowek().TypModelu;
  if (e.AktualnySchemat < 1 || (typ != TypModeluZadania::Plyta && typ != TypModeluZadania::Powloka)) return false;
  PokazPorade(e_, 1, "Obciążenia ciągłe na otwór");
  if (CisnienieOtworu == 0) CisnienieOtworu = -1;
  okno_.KoniecTrybuEdycji(false, false);
  if (okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->WlaczPrzyciski(false);
  std::string tekst = FormatujWartosc(e.Liczby, 0, 4, 4, CisnienieOtworu) + " kPa";
  const bool ok =
      PokazOknoWartosci(OpcjeWartosci(e_, okno_), kWartoscCisnienia, " Otwór", "Ciągłe", tekst, okno_.PozycjaOkna);
  const double p = ok ? TekstNaLiczbe(e.Liczby, tekst) : 0;
  if (ok) CisnienieOtworu = p;
  if (p == 0) {
    okno_.KoniecTrybuEdycji(true, true);
    if (okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->WlaczPrzyciski(true);
    return false;
  }
  okno_.EdycjaGeometrii->RozpocznijWyborWezlow("Wybierz węzły na obwodzie otworu", [this, &e] {
    const auto& punkty = e.Edycja.PunktyWyboru;
    if (punkty.size() < 3) return;
    // The perimeter's nodes in their order; a polyline led back to its
    // first node closes the perimeter.
    std::vector<std::int32_t> wezly = e.ZbiorWyboru;
    if (!wezly.empty() && punkty.front().Numer > 0 && punkty.back().Numer == punkty.front().Numer)
      wezly.push_back(wezly.front());
    ob::WynikOtworu w = ob::WynikOtworu::Nic;
    KrokObciazenia(e, [&] {
      w = ob::LiczObciazenieOtworu(e, wezly, CisnienieOtworu);
      if (w != ob::WynikOtworu::Zadano) return false;
      // In 3-D objects the forces may act the other way.
      if (e.Naglowek().TypModelu == TypModeluZadania::Powloka &&
          !KomunikatEdytora(e_, "PYTANIE", "Odwrotnie?", "", "Nie", "Tak"))
        ob::OdwrocSilyOtworu(e, wezly);
      ob::ZapiszSchemat(e);
      return true;
    });
    okno_.PaintBoxSzkic.Invalidate();
  });
  okno_.EdycjaGeometrii->Narzedzie(static_cast<int>(NarzedzieWyboru::Lamana));
  okno_.PaintBoxSzkic.Invalidate();
  return true;
}

}  // namespace qd6::edytor
