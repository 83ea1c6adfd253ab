// The face items of the temperature menu, "Strona (+)" and "Strona (-)",
// and its read-outs, "Odczyt temperatur", "Lista temperatur" and "Pokaż
// odczyty".
#include <algorithm>
#include <cstdlib>
#include <vector>

#include "common/liczby.h"
#include "common/typ_modelu.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/odczyty_rozne.h"
#include "editor/okno/obciazenia/obciazenia_okna.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/obciazenia/rysunek_obciazen.h"
#include "editor/porady.h"

namespace qd6::edytor {

namespace {

// Only the shown nodes that carry a temperature in the open case are
// offered to the pick.
void WezlyZTemperaturami(Edytor& e) {
  std::vector<std::uint8_t>& w = e.Edycja.WezelDoWyboru;
  w.assign(e.WidoczneWezly.size(), 0);
  for (const TTemperatura& t : e.Obciazenia.Temperatury) {
    const std::size_t n = static_cast<std::size_t>(std::abs(t.Wezel));
    if (n >= 1 && n <= w.size()) w[n - 1] = e.WidoczneWezly[n - 1];
  }
}

// The rows of "Temperatury węzłowe": per picked node its last record; trusses,
// axisymmetric solids and walls have one temperature, the others one per
// face.
std::vector<std::vector<std::string>> WierszeTemperatur(Edytor& e, bool jedna) {
  std::vector<std::vector<std::string>> wiersze;
  const int miejsca = e.Naglowek().MiejscaListy;
  for (std::int32_t n : e.ZbiorWyboru) {
    const auto& t = e.Obciazenia.Temperatury;
    const auto r = std::find_if(t.rbegin(), t.rend(), [n](const TTemperatura& x) { return std::abs(x.Wezel) == n; });
    if (r == t.rend()) continue;
    std::vector<std::string> w{std::to_string(n), FormatujLiczbe(e.Liczby, miejsca, r->TPlus)};
    if (!jedna) w.push_back(FormatujLiczbe(e.Liczby, miejsca, r->TMinus));
    wiersze.push_back(std::move(w));
  }
  return wiersze;
}

}  // namespace

void ObciazeniaOkna::PodlaczStronyTemperatur() {
  for (ui::MenuItem* m : {&StronaPlus, &StronaMinus}) {
    m->SetRadioItem(true);
    m->SetGroupIndex(5);
    m->SetVisible(false);
  }
  // A new window draws the face (+).
  e_.Rysunek.StronaTemperaturPlus = true;
  StronaPlus.SetChecked(true);
  StronaMinus.SetChecked(false);
  auto wybierz = [this](bool plus) {
    e_.Rysunek.StronaTemperaturPlus = plus;
    StronaPlus.SetChecked(plus);
    StronaMinus.SetChecked(!plus);
    okno_.PaintBoxSzkic.Invalidate();
  };
  StronaPlus.OnClick = [wybierz](ui::Component*) { wybierz(true); };
  StronaMinus.OnClick = [wybierz](ui::Component*) { wybierz(false); };
  OdczytTemperatur.OnClick = [this](ui::Component*) {
    PokazPorade(e_, 1, "Temperatura/Odczyt");
    if (e_.AktualnySchemat < 1) return;
    e_.Rysunek.OdczytyTemperaturWidoczne = true;
    okno_.EdycjaGeometrii->RozpocznijWyborWezlow("Odczyt temperatur węzłowych - wybierz węzły", [this] {
      bool dodane = false;
      OdczytyRoznychWartosciWyboru(e_, [this](std::int32_t n) {
        for (const TTemperatura& t : e_.Obciazenia.Temperatury)
          if (std::abs(t.Wezel) == n) return KluczWartosci({t.Wezel < 0 ? -1.0 : 1.0, double(t.TPlus), double(t.TMinus)});
        return std::string();
      });
      for (std::int32_t n : e_.ZbiorWyboru) {
        const bool ma = std::any_of(e_.Obciazenia.Temperatury.begin(), e_.Obciazenia.Temperatury.end(),
                                    [n](const TTemperatura& t) { return std::abs(t.Wezel) == n; });
        const bool jest = std::any_of(e_.Opisy.OdczytyRysunku.begin(), e_.Opisy.OdczytyRysunku.end(),
                                      [&](const TOdczytRysunku& o) {
                                        return o.Rodzaj == kOdczytTemperatur && o.Numer == n &&
                                               o.Klucz == e_.AktualnySchemat;
                                      });
        if (!ma || jest) continue;
        TOdczytRysunku o{};
        o.Rodzaj = kOdczytTemperatur;
        o.Numer = n;
        o.Klucz = e_.AktualnySchemat;
        e_.Opisy.OdczytyRysunku.push_back(o);
        dodane = true;
      }
      if (dodane) okno_.Przerysuj();
    });
    e_.Edycja.OdczytObciazen = true;
    WezlyZTemperaturami(e_);
  };
  ListaTemperatur.OnClick = [this](ui::Component*) {
    PokazPorade(e_, 1, "Temperatura/Lista");
    if (e_.AktualnySchemat < 1) return;
    // One pick lists what it found and ends the command.
    okno_.EdycjaGeometrii->RozpocznijWyborWezlow("Lista temperatur węzłowych - wybierz węzły", [this] {
      const TypModeluZadania typ = e_.TypModelu();
      const bool jedna = typ == TypModeluZadania::KrataPlaska || typ == TypModeluZadania::Krata3D ||
                         typ == TypModeluZadania::OsiowaSymetria || typ == TypModeluZadania::Tarcza;
      const auto wiersze = WierszeTemperatur(e_, jedna);
      if (wiersze.empty()) return;
      std::vector<std::string> naglowki{"Nr"};
      if (jedna) naglowki.push_back(" °C ");
      else naglowki.insert(naglowki.end(), {" (+)°C ", " (-)°C "});
      PokazListeIZakoncz("TFormListaTemperatur", "Temperatury węzłowe", naglowki,
                         [this, jedna] { return WierszeTemperatur(e_, jedna); });
    });
    WezlyZTemperaturami(e_);
  };
  PokazOdczytyTemperatur.OnClick = [this](ui::Component*) {
    e_.Rysunek.OdczytyTemperaturWidoczne = !e_.Rysunek.OdczytyTemperaturWidoczne;
    PokazOdczytyTemperatur.SetChecked(e_.Rysunek.OdczytyTemperaturWidoczne);
    okno_.Przerysuj();
  };
  auto poprzedni = okno_.PopupMenuTermika.OnPopup;
  okno_.PopupMenuTermika.OnPopup = [this, poprzedni](ui::Component* c) {
    if (poprzedni) poprzedni(c);
    const bool widoczne = StronyTemperaturDostepne(e_);
    StronaPlus.SetVisible(widoczne);
    StronaMinus.SetVisible(widoczne);
    const bool prety = e_.LiczbaPretow() > 0, plaskie = e_.LiczbaPlaskich() > 0;
    if (prety && !plaskie) {
      StronaPlus.SetCaption("Na górze +y`");
      StronaMinus.SetCaption("Na dole -y`");
    } else if (prety) {
      StronaPlus.SetCaption("Strona (+)/+y`");
      StronaMinus.SetCaption("Strona (-)/-y`");
    } else {
      StronaPlus.SetCaption("Strona (+)");
      StronaMinus.SetCaption("Strona (-)");
    }
    StronaPlus.SetChecked(e_.Rysunek.StronaTemperaturPlus);
    StronaMinus.SetChecked(!e_.Rysunek.StronaTemperaturPlus);
    const bool trzyma = !e_.Obciazenia.Temperatury.empty();
    OdczytTemperatur.SetVisible(trzyma);
    ListaTemperatur.SetVisible(trzyma);
    PokazOdczytyTemperatur.SetVisible(
        std::any_of(e_.Opisy.OdczytyRysunku.begin(), e_.Opisy.OdczytyRysunku.end(), [this](const TOdczytRysunku& o) {
          return o.Rodzaj == kOdczytTemperatur && o.Klucz == e_.AktualnySchemat;
        }));
    PokazOdczytyTemperatur.SetChecked(e_.Rysunek.OdczytyTemperaturWidoczne);
  };
}

}  // namespace qd6::edytor
