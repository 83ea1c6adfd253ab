// "Wiatr na walec.." and "Wiatr na kopułę..": the wind dialog, its data
// made a continuous-load type, then the arc of three nodes on a horizontal
// section of the cylinder or dome, from which the pressures are laid.
#include <vector>

#include "editor/cofanie.h"
#include "editor/edycja/okno/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/obciazenia/wiatr.h"
#include "editor/okno/obciazenia_okna.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/okno_wiatru.h"
#include "editor/okno/panel_obciazen.h"

namespace qd6::edytor {

namespace ob = obciazenia;

bool ObciazeniaOkna::ZadajWiatr(Edytor& e, bool kopula) {
  if (e.AktualnySchemat < 1 || e.Naglowek().TypModelu != TypModeluZadania::Powloka) return false;
  okno_.KoniecTrybuEdycji(false, false);
  if (okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->WlaczPrzyciski(false);
  {
    TFormWiatr d(e_, kopula, DaneWiatru, PokazCisnien().Klawisz);
    d.SetBounds(okno_.PozycjaOkna.X, okno_.PozycjaOkna.Y, d.Width(), d.Height());
    const bool ok = d.ShowModal() == ui::mrOk;
    okno_.PozycjaOkna = {d.Left(), d.Top()};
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
        std::vector<TPunkt3> p;
        for (const TPunktWyboru& w : e.Edycja.PunktyWyboru) p.push_back({w.x, w.y, w.z});
        if (p.size() < 3) return;
        // Each arc starts from no points, after a refused one too.
        e.Edycja.PunktyWyboru.clear();
        ob::CisnieniaWiatru w;
        const ob::DaneWiatru d = DaneWiatru;
        KrokObciazenia(e, [&] {
          const bool policzone = kopula ? ob::LiczWiatrNaKopule(e, p[0], p[1], p[2], d, w)
                                        : ob::LiczWiatrNaWalcu(e, p[0], p[1], p[2], d, w);
          if (!policzone || !ob::PrzylozWiatr(e, w, numer)) return false;
          ob::ZapiszSchemat(e);
          return true;
        });
        okno_.PaintBoxSzkic.Invalidate();
      });
}

}  // namespace qd6::edytor
