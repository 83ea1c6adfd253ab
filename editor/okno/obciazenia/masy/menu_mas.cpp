// The menu of the "Masy" button: the lumped masses of .MAS shown on the
// sketch, and their read-out, which labels each picked node's masses.
#include <algorithm>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/obciazenia/masy/masy_okna.h"
#include "editor/okno/obciazenia/masy/masy_szkicu.h"
#include "editor/okno/odczyty.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/edycja/rysunek_przegubow.h"
#include "editor/porady.h"
#include "ui/aplikacja.h"

namespace qd6::edytor {

void TFormDane::PodlaczMenuMas() {
  SpeedButtonMasy.OnClick = [this](ui::Component*) { PokazMenuMas(); };
  PokazMasy.OnClick = [this](ui::Component*) { PokazMasyClick(); };
  OdczytMasSkup.OnClick = [this](ui::Component*) {
    Sufler(e_, "Odczyt masy");
    Sufler(e_, "Masy skupione/Odczyt");
    StanRysunku& r = e_.Rysunek;
    r.PokazMasy = true;
    r.PokazOdczytyMas = true;
    IkonyMasy.SetChecked(true);
    PokazMasy.SetChecked(true);
    PokazOdczytyMas.SetChecked(true);
    Przerysuj();
    OdczytajMasySkupione();
  };
  PokazOdczytyMas.OnClick = [this](ui::Component*) {
    bool& p = e_.Rysunek.PokazOdczytyMas;
    p = !p;
    PokazOdczytyMas.SetChecked(p);
    Przerysuj();
  };
  PokazOdczytyMas.SetVisible(false);
}

void TFormDane::PokazMenuMas() {
  const bool jest = e_.Pliki().MAS.Istnieje();
  // A damaged file is told here, once.
  std::vector<TMasa> masy;
  const bool czytelny = !jest || OdczytUdany(e_, e_.Pliki().MAS, e_.Pliki().MAS.CzytajWszystkie(masy));
  if (!czytelny) masy.clear();
  // A task with masses has them shown; one without has nothing to show.
  StanRysunku& r = e_.Rysunek;
  if (r.PokazMasy != jest) {
    r.PokazMasy = jest;
    Przerysuj();
  }
  PokazMasy.SetVisible(jest);
  PokazMasy.SetChecked(jest);
  IkonyMasy.SetChecked(jest);
  OdczytMasSkup.SetVisible(jest);
  const auto& l = e_.Opisy.OdczytyRysunku;
  PokazOdczytyMas.SetVisible(
      std::any_of(l.begin(), l.end(), [](const TOdczytRysunku& o) { return o.Rodzaj == kOdczytMasy; }));
  PokazOdczytyMas.SetChecked(r.PokazOdczytyMas);
  if (Masy) {
    Masy->PrzygotujMenu(jest, masy);
    // A file that cannot be read is left as it is: nothing offers to write it.
    for (ui::MenuItem* m : {&Masy->ZadajMasySkup, &Masy->UsunMasyWybrane, &Masy->EdycjaMasSkup, &Masy->ZamianaMasSkup,
                            &Masy->MasaWlasna})
      if (!czytelny) m->SetVisible(false);
    if (czytelny) Masy->ZadajMasySkup.SetVisible(true), Masy->MasaWlasna.SetVisible(true);
  }
  const ui::TPoint p = ui::Mouse().CursorPos();
  PopupMenuMasy.Popup(p.X, p.Y);
}

void TFormDane::OdczytajMasySkupione() {
  if (!EdycjaGeometrii) return;
  EdycjaGeometrii->RozpocznijWyborWezlow("Odczyt mas skupionych - Wybierz węzły", [this] {
    DodajOdczytyWybranych(e_, kOdczytMasy);
    e_.ZbiorWyboru.clear();
    Przerysuj();
  });
  // Only the shown nodes that carry a mass above zero may be picked.
  auto& w = e_.Edycja.WezelDoWyboru;
  w.assign(std::max(e_.LiczbaWezlow(), 0), 0);
  for (const TMasa& m : CzytajMasySkupione(e_))
    if (m.Masa > 0 && m.Wezel >= 1 && static_cast<std::size_t>(m.Wezel) <= w.size() &&
        static_cast<std::size_t>(m.Wezel) <= e_.WidoczneWezly.size() && e_.WidoczneWezly[m.Wezel - 1])
      w[m.Wezel - 1] = 1;
  Przerysuj();
}

void TFormDane::RysujOdczytyMas(ui::Canvas& c) {
  if (!e_.Rysunek.PokazOdczytyMas) return;
  auto& l = e_.Opisy.OdczytyRysunku;
  if (std::none_of(l.begin(), l.end(), [](const TOdczytRysunku& o) { return o.Rodzaj == kOdczytMasy; })) return;
  // Read quietly: the menu that started the read-out told of a damaged file.
  std::vector<TMasa> masy;
  if (e_.Pliki().MAS.CzytajWszystkie(masy) != StanPliku::Ok) return;
  const auto& pw = e_.Widok.PunktyWezlow;
  c.Font.Size = 8;
  c.Font.Style = 0;
  for (TOdczytRysunku& o : l) {
    const std::int32_t n = o.Numer;
    if (o.Rodzaj != kOdczytMasy || n < 1 || n > e_.LiczbaWezlow() || static_cast<std::size_t>(n) > pw.size() ||
        static_cast<std::size_t>(n) > e_.WidoczneWezly.size() || !e_.WidoczneWezly[n - 1])
      continue;
    for (const TMasa& m : masy)
      if (m.Wezel == n)
        RysujEtykieteOdczytu(e_, c, pw[n - 1], {"M=" + FormatujWartosc(e_.Liczby, 0, 4, 4, m.Masa) + " kg"}, o,
                             ui::clSilver);
  }
}

}  // namespace qd6::edytor
