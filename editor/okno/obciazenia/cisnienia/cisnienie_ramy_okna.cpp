// The window side of the pressure on frame bars: "Ciśnienie w Ramie3D"
// and the picks of three nodes that lay it.
#include <cmath>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "editor/cofanie.h"
#include "editor/edycja/edycja.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/okno/obciazenia/obciazenia_okna.h"
#include "editor/okno/obciazenia/cisnienia/okno_cisnienia_ramy.h"
#include "editor/okno/okno_dane.h"

namespace qd6::edytor {

namespace ob = obciazenia;

bool ObciazeniaOkna::ZadajCisnienieRamy(Edytor& e) {
  if (e.AktualnySchemat < 1) return false;
  okno_.KoniecTrybuEdycji(false, false);
  {
    bool saLiniowe = false;
    for (const TObcLiniowe& r : e.Obciazenia.LinioweNaPretach) saLiniowe = saLiniowe || r.Element != 0;
    TFormCisRama d(e_, ParametryRamy, saLiniowe, e.Naglowek().DodacDoIstniejacego != 0);
    if (!Dialog(d)) return false;
    ParametryRamy = d.Parametry;
  }
  const ob::ParametryCisnieniaRamy p = ParametryRamy;
  e.Naglowek().DodacDoIstniejacego = p.Dodac ? 1 : 0;
  if ((p.Poczatek == 0 && p.Koniec == 0) || (!p.Prostopadle && !p.Rownolegle)) {
    okno_.KoniecTrybuEdycji(true, true);
    return false;
  }
  std::string prompt = std::string(e.Naglowek().TypModelu == TypModeluZadania::Plyta ? "Ciągłe (" : "Ciśnienie (") +
                       FormatujWartosc(e_.Liczby, 0, 4, 4, p.Poczatek);
  if (std::fabs(p.Koniec - p.Poczatek) > 0.001) prompt += "/" + FormatujWartosc(e_.Liczby, 0, 4, 4, p.Koniec);
  prompt += "kPa) - wybierz trzy węzły";
  okno_.EdycjaGeometrii->RozpocznijWyborTrzechWezlow(prompt, [this, &e] {
    // The values as "Nowa wartość" last left them.
    const ob::ParametryCisnieniaRamy p = ParametryRamy;
    auto& w = e.Edycja.PunktyWyboru;
    if (w.size() < 3) return;
    const TPunkt3 I{w[0].x, w[0].y, w[0].z}, J{w[1].x, w[1].y, w[1].z}, K{w[2].x, w[2].y, w[2].z};
    // The next three nodes start a new plane.
    w.clear();
    if (!KrokObciazenia(e, [&] { return ob::RozlozCisnienieNaPrety(e, p, I, J, K); })) return;
    ob::ZapiszSchemat(e);
    okno_.PaintBoxSzkic.Invalidate();
  });
  // "Nowa wartość": the points picked so far dropped, the two pressures
  // changed; the pick goes on.
  okno_.EdycjaGeometrii->UstawNowaWartosc("Nowa wartość", [this, &e] {
    e.Edycja.PunktyWyboru.clear();
    TFormNowyCis d(e_, ParametryRamy);
    const bool ok = okno_.PokazDialog(d) == ui::mrOk;
    if (!ok) return;
    ParametryRamy.Poczatek = d.Poczatek;
    ParametryRamy.Koniec = d.Koniec;
  });
  return true;
}

}  // namespace qd6::edytor
