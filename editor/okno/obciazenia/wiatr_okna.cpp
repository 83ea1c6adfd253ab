// "Wiatr na walec.." and "Wiatr na kopułę..": the wind dialog, its data
// made a continuous-load type, then the arc of three nodes on a horizontal
// section of the cylinder or dome, from which the pressures are laid.
#include <vector>

#include "editor/cofanie.h"
#include "editor/edycja/edycja.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/obciazenia/wiatr.h"
#include "editor/okno/obciazenia/obciazenia_okna.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/obciazenia/okno_wiatru.h"
#include "editor/okno/obciazenia/panel_obciazen.h"

namespace qd6::edytor {

namespace ob = obciazenia;

bool ObciazeniaOkna::ZadajWiatr(Edytor& e, bool kopula) {
  if (e.AktualnySchemat < 1 || e.Naglowek().TypModelu != TypModeluZadania::Powloka) return false;
  okno_.KoniecTrybuEdycji(false, false);
  if (okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->WlaczPrzyciski(false);
  {
    TFormWiatr d(e_, kopula, DaneWiatru, PokazCisnien().Klawisz);
    const bool ok = okno_.PokazDialog(d) == ui::mrOk;
    if (!ok) {
      okno_.KoniecTrybuEdycji(true, true);
      if (okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->WlaczPrzyciski(true);
      return false;
    }
    DaneWiatru = d.Dane;
  }
  // The type made current before the pick, as a load step of its own.
  ZapamietajObciazenia(e);
  BiezacyTypCiaglego = ob::TypWiatru(DaneWiatru, BiezacyTypCiaglego);
  NumerTypuCiaglego = ob::DodajTypObcCiaglego(e, BiezacyTypCiaglego);
  if (NumerTypuCiaglego == 0) {
    PorzucKrokObciazen(e);
    okno_.KoniecTrybuEdycji(true, true);
    return false;
  }
  UstawMenuTypowCiaglych(e);
  WybierzLukWiatru(e, kopula);
  return true;
}

void ObciazeniaOkna::WybierzLukWiatru(Edytor& e, bool kopula) {
  const std::int32_t numer = NumerTypuCiaglego;
  okno_.EdycjaGeometrii->RozpocznijWyborTrzechWezlow(
      kopula ? "Wybierz poziomy łuk na kopule" : "Wybierz łuk na przekroju walca", [this, &e, kopula, numer] {
        // The shown nodes that the arc pick finds on the arc, in their order
        // from its first point: the first three give the circle.
        WykonajWybor(e);
        std::vector<TPunkt3> p;
        for (std::size_t k = 0; k < e.ZbiorWyboru.size() && p.size() < 3; ++k) {
          const std::int32_t n = e.ZbiorWyboru[k];
          if (n < 1 || n > static_cast<std::int32_t>(e.WspolrzedneWezlow.size())) continue;
          const TWezel& q = e.WspolrzedneWezlow[static_cast<std::size_t>(n - 1)];
          p.push_back({q.x, q.y, q.z});
        }
        e.ZbiorWyboru.clear();
        // Each arc starts from no points, after a refused one too.
        e.Edycja.PunktyWyboru.clear();
        if (p.size() < 3) return;
        ob::CisnieniaWiatru w;
        const ob::DaneWiatru d = DaneWiatru;
        KrokObciazenia(e, [&] {
          const bool policzone = kopula ? ob::LiczWiatrNaKopule(e, p[0], p[1], p[2], d, w)
                                        : ob::LiczWiatrNaWalcu(e, p[0], p[1], p[2], d, w);
          if (!policzone || !ob::PrzylozWiatr(e, w, numer)) return false;
          ob::ZapiszSchemat(e);
          // The pressure button tells that a generator laid pressures.
          if (okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->SpeedButtonCis.GetFont().Color = ui::clPurple;
          return true;
        });
        okno_.PaintBoxSzkic.Invalidate();
      });
}

}  // namespace qd6::edytor
