// "Silos kołowy..": the silo dialog, the pick of the silo's ring and the
// silo run on the picked nodes.
#include <vector>

#include "editor/cofanie.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/obciazenia/silos.h"
#include "editor/okno/obciazenia/obciazenia_okna.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/obciazenia/panel_obciazen.h"
#include "editor/okno/obciazenia/cisnienia/okno_silosu.h"
#include "editor/widocznosc.h"

namespace qd6::edytor {

namespace ob = obciazenia;

bool ObciazeniaOkna::ZadajSilosKolowy(Edytor& e) {
  if (e.AktualnySchemat < 1 || e.Naglowek().TypModelu != TypModeluZadania::Powloka) return false;
  if (okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->WlaczPrzyciski(false);
  okno_.KoniecTrybuEdycji(false, false);
  bool walec = true;
  {
    TFormSilos d(e_, BiezacyTypCiaglego);
    if (!Dialog(d)) {
      if (okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->WlaczPrzyciski(true);
      return false;
    }
    e.Silos.LiczDnoPlaskie = d.RadioButtonPlaskie.Checked();
    walec = d.RadioButtonWalec.Checked();
    BiezacyTypCiaglego = d.Typ;
  }
  const TTypObcCiaglego typ = BiezacyTypCiaglego;
  auto run = [this, &e, typ] {
    // The picked nodes in their order; a closed polyline's last point is
    // its first again.
    std::vector<TPunkt3> punkty;
    for (const TPunktWyboru& p : e.Edycja.PunktyWyboru) {
      if (!punkty.empty() && p.Numer > 0 && p.Numer == e.Edycja.PunktyWyboru.front().Numer) break;
      punkty.push_back({p.x, p.y, p.z});
    }
    if (punkty.size() < 3) return;
    ob::WynikSilosu w = ob::WynikSilosu::Nic;
    std::int32_t numer = 0;
    KrokObciazenia(e, [&] {
      w = ob::LiczParcieSilosu(e, punkty, typ, numer);
      return w == ob::WynikSilosu::Zadano;
    });
    if (w == ob::WynikSilosu::NieSmukly || w == ob::WynikSilosu::Smukly) {
      // Not the silo the dialog said: load editing ends.
      okno_.SpeedButtonZakoncz.Click();
      if (okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->ButtonKoniecObc.Click();
      return;
    }
    if (w != ob::WynikSilosu::Zadano) return;
    NumerTypuCiaglego = numer;
    ob::ZapiszSchemat(e);
    okno_.SpeedButtonZakoncz.Click();
  };
  if (walec)
    okno_.EdycjaGeometrii->RozpocznijWyborTrzechWezlow("Wybierz trzy węzły na promieniu walca", run);
  else {
    okno_.EdycjaGeometrii->RozpocznijWyborWezlow("Wybierz trzy węzły na łuku stożka i czwarty na tworzącej", run);
    okno_.EdycjaGeometrii->Narzedzie(static_cast<int>(NarzedzieWyboru::Lamana));
  }
  // Only the nodes of the drawn plane elements may be picked.
  std::vector<std::uint8_t>& doWyboru = e.Edycja.WezelDoWyboru;
  doWyboru.assign(static_cast<std::size_t>(std::max(e.LiczbaWezlow(), 0)), 0);
  for (std::size_t k = 0; k < e.ElementyPlaskie.size(); ++k) {
    if (!ElementPlaskiWidoczny(e, static_cast<std::int32_t>(k + 1))) continue;
    for (std::int32_t n : e.ElementyPlaskie[k].Wezly)
      if (n > 0 && static_cast<std::size_t>(n) <= doWyboru.size()) doWyboru[n - 1] = 1;
  }
  okno_.PaintBoxSzkic.Invalidate();
  return true;
}

bool ObciazeniaOkna::SkalujParcieSilosu(Edytor& e, const ob::MnoznikiSilosu& m) {
  okno_.KoniecTrybuEdycji(false, false);
  ob::MnoznikiSilosu nowe;
  bool ok = false;
  {
    TFormSkalaSilosu d(e_, m);
    ok = okno_.PokazDialog(d) == ui::mrOk;
    nowe = d.Mnozniki;
  }
  if (ok) KrokObciazenia(e, [&] { return ob::ZapiszMnoznikiSilosu(e, nowe); });
  okno_.KoniecTrybuEdycji(true, true);
  okno_.PaintBoxSzkic.Invalidate();
  return ok;
}

}  // namespace qd6::edytor
