// "Lepkość cieczy..": the tangential load asked, then the arc of three
// nodes on a section of the cylinder, on which the viscosity run lays the
// load over the drawn plane elements.
#include <string>
#include <vector>

#include "common/liczby.h"
#include "komunikaty/okno_wartosci.h"
#include "editor/cofanie.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/obciazenia/lepkosc.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/okno/obciazenia/obciazenia_okna.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/opcje_wartosci.h"
#include "editor/okno/obciazenia/panel_obciazen.h"

namespace qd6::edytor {

namespace ob = obciazenia;

bool ObciazeniaOkna::ZadajLepkoscCieczy(Edytor& e) {
  if (e.AktualnySchemat < 1 || e.Naglowek().TypModelu != TypModeluZadania::Powloka) return false;
  okno_.KoniecTrybuEdycji(false, false);
  if (okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->WlaczPrzyciski(false);
  const double p = BiezacyTypCiaglego.P[0] != 0 ? BiezacyTypCiaglego.P[0] : 1.0;
  std::string tekst = FormatujWartosc(e.Liczby, 0, 4, 4, p) + " kPa";
  if (!PokazOknoWartosci(OpcjeWartosci(e_, okno_), kWartoscCisnienia, "Lepkość cieczy", "Obc.styczne", tekst,
                         okno_.PozycjaOkna)) {
    okno_.KoniecTrybuEdycji(true, true);
    if (okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->WlaczPrzyciski(true);
    return false;
  }
  BiezacyTypCiaglego.Rodzaj = TRodzajObcCiaglego::rcLepkosc;
  BiezacyTypCiaglego.P[0] = static_cast<float>(TekstNaLiczbe(e.Liczby, tekst));
  WybierzLukLepkosci(e);
  return true;
}

void ObciazeniaOkna::WybierzLukLepkosci(Edytor& e) {
  okno_.EdycjaGeometrii->RozpocznijWyborTrzechWezlow("Wybierz łuk na przekroju walca", [this, &e] {
    std::vector<TPunkt3> punkty;
    for (const TPunktWyboru& p : e.Edycja.PunktyWyboru) punkty.push_back({p.x, p.y, p.z});
    if (punkty.size() < 3) return;
    // Each arc starts from no points, after a refused one too.
    e.Edycja.PunktyWyboru.clear();
    std::int32_t numer = 0;
    TTypObcCiaglego typ = BiezacyTypCiaglego;
    const bool zadano = KrokObciazenia(e, [&] {
      if (ob::LiczLepkoscCieczy(e, punkty, typ, numer) != ob::WynikLepkosci::Zadano) return false;
      ob::ZapiszSchemat(e);
      return true;
    });
    if (zadano) {
      BiezacyTypCiaglego = typ;
      NumerTypuCiaglego = numer;
    }
    okno_.PaintBoxSzkic.Invalidate();
  });
}

}  // namespace qd6::edytor
