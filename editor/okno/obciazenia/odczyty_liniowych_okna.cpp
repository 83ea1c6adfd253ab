// "Odczyt liniowych" of the line-load menu: what the labels write, then
// picks that label the open case's line loads until "Zakończ".
#include <string>
#include <vector>

#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/obciazenia/odczyty_liniowych.h"
#include "editor/okno/obciazenia/obciazenia_okna.h"
#include "editor/okno/obciazenia/okno_co_pisac.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/obciazenia/panel_obciazen.h"
#include "editor/okno/szkic.h"

namespace qd6::edytor {

namespace ob = obciazenia;

bool ObciazeniaOkna::OdczytajSilyLiniowe(Edytor& e) {
  if (e.AktualnySchemat < 1) return false;
  // In shells showing both, the read-out goes over bars or over shells.
  if (e.Naglowek().TypModelu == TypModeluZadania::Powloka && !WybierzPretyLubPowloki(okno_, e)) return false;
  e.Rysunek.OdczytyLiniowychWidoczne = true;
  PokazOdczytyLin.SetChecked(true);
  if (okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->WlaczPrzyciski(false);
  okno_.KoniecTrybuEdycji(false, false);
  bool ok;
  {
    TFormCoPisac d(PiszNazweOdczytu, OdczytZDlugoscia);
    ok = okno_.PokazDialog(d) == ui::mrOk;
  }
  okno_.Przerysuj();
  if (!ok) {
    e.Rysunek.OdczytyLiniowychWidoczne = false;
    PokazOdczytyLin.SetChecked(false);
    if (okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->WlaczPrzyciski(true);
    okno_.KoniecTrybuEdycji(true, true);
    return false;
  }
  if (OdczytZDlugoscia) {
    // A run between two picked nodes, by the segment tool.
    okno_.EdycjaGeometrii->RozpocznijWyborDlaPolecenia(
        "Ddczyt sił liniowych - Wybierz dwa węzły",
        [this, &e] {
          const std::vector<std::int32_t> wezly = e.ZbiorWyboru;
          e.ZbiorWyboru.clear();
          switch (ob::DodajOdczytZDlugoscia(e, wezly, PiszNazweOdczytu)) {
            case ob::WynikOdczytuZDlugoscia::Dodany: okno_.Przerysuj(); break;
            case ob::WynikOdczytuZDlugoscia::RozneWartosci:
              KomunikatEdytora(e_, "INFORMACJA", "Tych obciążeń nie czyta z długością", "", "OK");
              OdczytZDlugoscia = false;
              okno_.KoniecTrybuEdycji(true, true);
              break;
            case ob::WynikOdczytuZDlugoscia::Brak: break;
          }
        },
        false, true);
  } else if (e.Naglowek().TypModelu <= TypModeluZadania::Rama3D || okno_.TylkoBelki.Checked()) {
    okno_.EdycjaGeometrii->RozpocznijWyborDlaPolecenia(
        "Odczyt sił liniowych - Wybierz pręty",
        [this, &e] {
          const std::vector<std::int32_t> prety = e.ZbiorWyboru;
          e.ZbiorWyboru.clear();
          if (ob::DodajOdczytyLiniowychPretow(e, prety, PiszNazweOdczytu)) okno_.Przerysuj();
        },
        true, false);
  } else {
    okno_.EdycjaGeometrii->RozpocznijWyborDlaPolecenia(
        "Odczyt sił liniowych - Wybierz węzły",
        [this, &e] {
          const std::vector<std::int32_t> wezly = e.ZbiorWyboru;
          e.ZbiorWyboru.clear();
          if (ob::DodajOdczytyLiniowychWezlow(e, wezly, PiszNazweOdczytu)) okno_.Przerysuj();
        },
        false, false);
  }
  e.Edycja.OdczytObciazen = true;
  e.ZbiorWyboru.clear();
  okno_.Przerysuj();
  return true;
}

}  // namespace qd6::edytor
