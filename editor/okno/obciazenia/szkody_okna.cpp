// The window side of mining damage: "Szkody górni." items, their dialog
// and the one pick of supported nodes that lays the damage.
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
#include "editor/okno/okno_dane.h"
#include "editor/okno/obciazenia/okno_szkod.h"

namespace qd6::edytor {

namespace ob = obciazenia;

bool ObciazeniaOkna::ZadajSzkodyGornicze(Edytor& e, ob::RodzajSzkody rodzaj) {
  if (e.AktualnySchemat < 1) return false;
  okno_.KoniecTrybuEdycji(false, false);
  const int typModelu = e.Naglowek().TypModelu;
  bool plaszczyzna = false;
  {
    TFormSzkody d(e_, rodzaj, typModelu, ParametrySzkod);
    if (!Dialog(d)) return false;
    if (d.Parametry.Wartosc == 0) {
      okno_.KoniecTrybuEdycji(true, true);
      return false;
    }
    ParametrySzkod = d.Parametry;
    plaszczyzna = d.Plaszczyzna;
  }
  const ob::ParametrySzkod p = ParametrySzkod;
  const bool przestrzenny = typModelu == 2 || typModelu == 6 || typModelu == 10;
  std::string prompt;
  if (rodzaj == ob::RodzajSzkody::OdksztalceniePoziome)
    prompt = std::string("Odkształcenia poziome w kierunku ") + (p.Os == 1 ? "X" : "Y") + " - wybierz węzły";
  else if (rodzaj == ob::RodzajSzkody::PromienKrzywizny)
    prompt = p.Wartosc > 0 ? "Wypukłość - wybierz węzły" : "Wklęsłość - wybierz węzły";
  else
    prompt = przestrzenny ? "Nachylenie - wybierz węzły osi obrotu" : "Nachylenie - wybierz węzeł osi obrotu";
  // The first completed pick lays the damage and ends the pick.
  auto wykonaj = [this, &e, p, plaszczyzna, przestrzenny] {
    std::vector<TPunkt3> punkty;
    for (const auto& w : e.Edycja.PunktyWyboru) punkty.push_back({w.x, w.y, w.z});
    if (plaszczyzna || p.Rodzaj == ob::RodzajSzkody::Nachylenie) {
      // The plane tool hands over its three points; its nodes are those
      // lying in their plane.
      if (e.Edycja.Narzedzie == NarzedzieWyboru::Plaszczyzna) WykonajWybor(e);
    }
    std::vector<std::int32_t> wezly = e.ZbiorWyboru;
    // A plane model turns about the picked node itself.
    if (p.Rodzaj == ob::RodzajSzkody::Nachylenie && !przestrzenny) punkty.clear();
    if (p.Rodzaj == ob::RodzajSzkody::Nachylenie && punkty.empty())
      for (std::int32_t n : wezly) {
        const TWezel& w = e.WspolrzedneWezlow.at(n - 1);
        punkty.push_back({w.x, w.y, w.z});
      }
    if (p.Rodzaj != ob::RodzajSzkody::Nachylenie && ob::WezlyListyPodpor(e, wezly).empty()) return;
    if (p.Rodzaj == ob::RodzajSzkody::Nachylenie && punkty.empty()) return;
    KrokObciazenia(e, [&] { return ob::PrzylozSzkodyGornicze(e, p, wezly, punkty, plaszczyzna); });
    ob::ZapiszSchemat(e);
    // "Zakończ" frees this very handler: nothing it holds is used after.
    TFormDane& okno = okno_;
    okno.PaintBoxSzkic.Invalidate();
    okno.SpeedButtonZakoncz.Click();
  };
  if (rodzaj != ob::RodzajSzkody::Nachylenie && plaszczyzna)
    okno_.EdycjaGeometrii->RozpocznijWyborPlaszczyzna(prompt, wykonaj);
  else
    okno_.EdycjaGeometrii->RozpocznijWyborDlaPolecenia(prompt, wykonaj, false,
                                                       rodzaj != ob::RodzajSzkody::Nachylenie || przestrzenny);
  return true;
}

}  // namespace qd6::edytor
