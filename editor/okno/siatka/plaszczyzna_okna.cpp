// "Płaszczyzna.." of the plane-element menu: the plane dialog, the picks
// the plane kind asks for, the cut of the mesh and the choice of the side
// to keep.
#include <cstdlib>
#include <vector>

#include "editor/cofanie.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/model.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/siatka/okno_plaszczyzny.h"
#include "editor/okno/siatka/siatka_okna.h"
#include "editor/okno/szkic.h"
#include "editor/siatka/siatka.h"

namespace qd6::edytor {

namespace {

// The mesh as it stood before the cut: "Cofnąć podział" puts it back (no
// file was written since the command began).
struct SiatkaPrzedCieciem {
  std::vector<TWezel> wezly;
  std::vector<TElementPlaski> plaskie;
  std::vector<std::uint8_t> aktywne, widoczne, uzyte, widocznePlaskie, doWyboruPlaskie;
  explicit SiatkaPrzedCieciem(const Edytor& e)
      : wezly(e.WspolrzedneWezlow),
        plaskie(e.ElementyPlaskie),
        aktywne(e.AktywneWezly),
        widoczne(e.WidoczneWezly),
        uzyte(e.UzyteWezly),
        widocznePlaskie(e.WidocznePlaskie),
        doWyboruPlaskie(e.DoWyboruPlaskie) {}
  void Przywroc(Edytor& e) const {
    e.WspolrzedneWezlow = wezly;
    e.ElementyPlaskie = plaskie;
    e.AktywneWezly = aktywne;
    e.WidoczneWezly = widoczne;
    e.UzyteWezly = uzyte;
    e.WidocznePlaskie = widocznePlaskie;
    e.DoWyboruPlaskie = doWyboruPlaskie;
    e.Naglowek().LiczbaWezlow = static_cast<std::int32_t>(wezly.size());
    e.Naglowek().LiczbaPlaskich = static_cast<std::int32_t>(plaskie.size());
    e.RzutNieaktualny = true;
  }
};

// The picked points, a picked node taken where it stands.
std::vector<TPunkt3> PunktyWyboru(const Edytor& e) {
  std::vector<TPunkt3> p;
  for (const TPunktWyboru& w : e.Edycja.PunktyWyboru) {
    if (w.Numer >= 1 && w.Numer <= e.LiczbaWezlow()) {
      const TWezel& n = e.WspolrzedneWezlow[w.Numer - 1];
      p.push_back({n.x, n.y, n.z});
    } else {
      p.push_back({w.x, w.y, w.z});
    }
  }
  return p;
}

// Removes the elements marked in `usun` and shows only the nodes of the
// elements left.
void UsunOznaczone(Edytor& e, const std::vector<std::uint8_t>& usun, bool pokazWezly) {
  for (std::size_t i = 0; i < e.ElementyPlaskie.size() && i < usun.size(); ++i)
    if (usun[i] && e.ElementyPlaskie[i].Wezly[0] > 0) e.ElementyPlaskie[i].Wezly[0] = -e.ElementyPlaskie[i].Wezly[0];
  if (!pokazWezly) return;
  e.WidoczneWezly.assign(static_cast<std::size_t>(std::max(e.LiczbaWezlow(), 0)), 0);
  for (const TElementPlaski& el : e.ElementyPlaskie) {
    if (el.Wezly[0] <= 0) continue;
    for (std::int32_t n : el.Wezly)
      if (n >= 1 && n <= e.LiczbaWezlow()) e.WidoczneWezly[static_cast<std::size_t>(n - 1)] = 1;
  }
}

}  // namespace

void SiatkaOkna::NowaPlaszczyzna() {
  okno_.KoniecTrybuEdycji(false, false);
  TFormPlaszcz d(e_, plaszczyzna_, e_.Naglowek().Odchylka);
  if (PokazDialog(d) != ui::mrOk) {
    okno_.KoniecTrybuEdycji(true, true);
    return;
  }
  EdycjaOkna& g = *okno_.EdycjaGeometrii;
  auto wykonaj = [this] { WykonajPlaszczyzne(e_); };
  if (plaszczyzna_.Rodzaj == TRodzajPlaszczyzny::PrzezTrzyPunkty)
    g.RozpocznijWyborPlaszczyzna("Wybierz trzy węzły", wykonaj);
  else if (plaszczyzna_.DwaPunkty) g.RozpocznijWyborDlaPolecenia("Wybierz dwa węzły", wykonaj, false, true);
  else g.RozpocznijWyborDlaPolecenia("Wybierz jeden węzeł", wykonaj, false, false);
  e_.Edycja.PunktyWyboru.clear();
  okno_.Przerysuj();
}

void SiatkaOkna::WykonajPlaszczyzne(Edytor& e) {
  std::vector<TPunkt3> punkty = PunktyWyboru(e);
  // One node of a window pick: the node picked.
  if (plaszczyzna_.Rodzaj != TRodzajPlaszczyzny::PrzezTrzyPunkty && !plaszczyzna_.DwaPunkty && !e.ZbiorWyboru.empty()) {
    const std::int32_t n = e.ZbiorWyboru.front();
    if (n >= 1 && n <= e.LiczbaWezlow()) {
      const TWezel& w = e.WspolrzedneWezlow[n - 1];
      punkty = {{w.x, w.y, w.z}};
    }
  }
  if (e.NumerKroku == 0) ZapamietajKrok(e);
  const SiatkaPrzedCieciem przed(e);
  const CiecieSiatki c = PodzielPlaszczyzna(e, plaszczyzna_, punkty);
  switch (c.Wynik) {
    case WynikCiecia::ZaMaloPunktow:
      return;
    case WynikCiecia::BrakPlaszczyzny:
      KomunikatEdytora(e_, "BŁĄD", "Nie można wyznaczyć płaszczyzny", "", "OK");
      return;
    case WynikCiecia::NaProstej:
      KomunikatEdytora(e_, "BŁĄD", "Trzy węzły na prostej", "", "OK");
      return;
    case WynikCiecia::BrakElementow:
      if (!c.Przesuniete) KomunikatEdytora(e_, "UWAGA", "Brak elementów do podziału", "", "OK");
      e.Naglowek().ModelZmieniony = 1;
      ZapiszWezly(e);
      ZapamietajKrok(e);
      okno_.SpeedButtonZakoncz.Click();
      okno_.Przerysuj();
      return;
    case WynikCiecia::Pieciowezlowe:
      // Nothing divided; the five-node elements in the plane's way are
      // labelled on the sketch (the nodes moved onto it stay moved).
      KomunikatEdytora(e_, "UWAGA", "W strefie płaszczyzny są elementy", "pięciowęzłowe. Trzeba je podzielić", "OK");
      for (std::int32_t n : c.Pieciowezlowe) {
        TOdczytRysunku o{};
        o.Rodzaj = kPlaskiZnaleziony;
        o.Numer = n;
        e.Opisy.OdczytyRysunku.push_back(o);
      }
      e.Rysunek.PokazOdczytyPl = true;
      okno_.SpeedButtonZakoncz.Click();
      okno_.Przerysuj();
      return;
    case WynikCiecia::Podzielono:
      break;
  }
  e.RzutNieaktualny = true;
  okno_.Przerysuj();
  TFormUsuwanie d;
  PokazDialog(d);
  switch (d.Wybrany) {
    case TFormUsuwanie::Cofnij:
      przed.Przywroc(e);
      okno_.SpeedButtonZakoncz.Click();
      okno_.Przerysuj();
      return;
    case TFormUsuwanie::UsunZaznaczone:
      UsunOznaczone(e, c.Dodatnie, true);
      break;
    case TFormUsuwanie::ZostawZaznaczone:
      UsunOznaczone(e, c.Ujemne, false);
      break;
    default:
      break;
  }
  // The pieces take the records attached to the element they came from.
  for (const auto& [element, nowy] : c.NowePlaskie) KopiujDaneElementu(e, element, {nowy});
  e.Naglowek().ModelZmieniony = 1;
  ZapiszPlaskie(e);
  ZapiszWezly(e);
  ZapiszNaglowekZadania(e);
  ZapamietajKrok(e);
  okno_.SpeedButtonZakoncz.Click();
  okno_.Przerysuj();
}

}  // namespace qd6::edytor
