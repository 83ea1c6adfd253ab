#include "editor/okno/siatka/osiowa_symetria.h"

#include <algorithm>
#include <cmath>

#include "common/liczby.h"
#include "common/liczby_pola.h"
#include "komunikaty/okno_wartosci.h"
#include "editor/cofanie.h"
#include "editor/model.h"
#include "editor/zestaw_okien/miejsce_dialogu.h"

namespace qd6::edytor {

namespace {

constexpr double PromienNajmniejszy = 0.1;  // m, the least value of the box

// The smallest x of the model's nodes (0 for a model without nodes).
double NajmniejszyPromien(const Edytor& e) {
  double rmin = 1e20;
  for (std::int32_t i = 0; i < e.LiczbaWezlow() && i < static_cast<std::int32_t>(e.WspolrzedneWezlow.size()); ++i)
    rmin = std::min(rmin, static_cast<double>(e.WspolrzedneWezlow[i].x));
  return rmin == 1e20 ? 0 : rmin;
}

}  // namespace

double PrzesunNaPromien(Edytor& e, double r) {
  if (r < 0) r = PromienNajmniejszy;
  const double dx = r - NajmniejszyPromien(e);
  for (std::int32_t i = 0; i < e.LiczbaWezlow() && i < static_cast<std::int32_t>(e.WspolrzedneWezlow.size()); ++i)
    e.WspolrzedneWezlow[i].x += dx;
  return dx;
}

void UstawOsiowaSymetrie(Edytor& e, ui::TPoint& miejsce) {
  // A model left of the axis is offered at the axis.
  const double rmin = NajmniejszyPromien(e);
  // Enter keeps the radius at least 0,1 m.
  TFormOdchylka d(e.Liczby, 6, " OsiowaSymetria", "Promień minimalny",
                  FormatujPole(e.Liczby, 0, 4, 2, std::max(rmin, 0.0)) + " m");
  d.SpeedButtonAnuluj.SetVisible(false);
  d.SpeedButtonAnuluj.SetCancel(false);
  const int wynik = PokazWMiejscu(d, miejsce);
  // Closed without "OK" (by the window's frame) a model left of the axis
  // still goes onto it: no radius may be negative.
  if (wynik == ui::mrOk) PrzesunNaPromien(e, TekstNaLiczbe(e.Liczby, d.EditOdchylka.Text()));
  else if (rmin < 0) PrzesunNaPromien(e, 0);
  else return;
  ZapiszWezly(e);
  ZapamietajKrok(e);
}

}  // namespace qd6::edytor
