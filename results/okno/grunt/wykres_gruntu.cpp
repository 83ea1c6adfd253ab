#include "results/okno/grunt/wykres_gruntu.h"

#include <cstdint>
#include <string>
#include <vector>

#include "komunikaty/komunikat_sufler.h"
#include "results/linie_przebiegu.h"
#include "results/linie_wykresu.h"
#include "results/okno/grunt/grunt_okna.h"
#include "results/okno/wykresy/okno_wykresu.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/wykresy/wykresy_okna.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

// The pick of a course line: segments clicked anywhere on the picture, the
// grid nodes near each one its points (the course commands of the window
// end it).
void NowyWyborPrzebiegu(Wyniki& w, TFormWyniki& f, const std::string& komunikat) {
  // A running diagram pick gives way.
  if (w.LinieWykresu.WyborLiniiWykresu) {
    ZamknijOknoWykresu(f);
    w.LinieWykresu.WyborLiniiWykresu = false;
  }
  w.Plaskie.WyborLiniiPrzebiegu = true;
  ZacznijWyborWezlowOdcinkiem(w, f);
  w.Rysunek.KomunikatRysunku = komunikat;
}

}  // namespace

void WykresGruntu(TFormWyniki& f, bool wykres) {
  Wyniki& w = f.w_;
  if (w.Sufler.PokazSuflera) PokazOpisHasla(w.Sufler, 1, "Grunt/Wykres");
  const std::string co = w.Grunt.Naprezenia ? " naprężeń - wybierz odcinek" : " osiadania - wybierz odcinek";
  if (wykres) {
    // A running course pick gives way; its courses stay drawn.
    w.Plaskie.WyborLiniiPrzebiegu = false;
    NowyWyborLiniiWykresu(w, f, false, "Wykres" + co);
    TLinieWykresu& l = w.LinieWykresu;
    l.Rodzaj = RodzajLinii::NaprezeniaGruntu;
    l.SkladowaWykresu = 1;
  } else {
    NowyWyborPrzebiegu(w, f, "Przebieg" + co);
  }
  // The segment, ticked; the polyline and the arc for the diagram window
  // only; the deviation and "&Zakończ".
  for (ui::MenuItem* m : {&f.UsunStareOdc, &f.OknoWybor, &f.WielokatWybor, &f.PlaszczWybor}) m->SetVisible(false);
  for (ui::MenuItem* m : {&f.OdcinekWybor, &f.OdchylkaWybor, &f.ZakonczWybor}) m->SetVisible(true);
  f.LamanaWybor.SetVisible(wykres);
  f.LukWybor.SetVisible(wykres);
  f.LukWybor.SetChecked(false);
  f.SpeedButtonZakoncz.SetVisible(true);
  // Every shown grid node may be picked; they are marked.
  const std::vector<std::uint8_t> m = WybieralneLinii(w);
  w.Rysunek.IkonyPlaskich.clear();
  w.Rysunek.IkonyWezlow.assign(m.begin() + 1, m.end());
  w.Rysunek.WyborWezla = true;
  f.PaintBoxSzkicPaint();
}

void DodajWykresyGruntu(GruntOkna& g) {
  TFormWyniki& f = g.Okno;
  g.Gr.Dodaj(nullptr, "WykresyGrunt", "Wykresy")->OnClick = [&f](ui::Component*) { WykresGruntu(f, true); };
  // The courses are the fifth way of drawing the soil values: over the
  // grid, along the picked segments.
  g.Gr.Dodaj(nullptr, "PrzebiegGrunt", "Przebiegi", 2)->OnClick = [&g, &f](ui::Component*) {
    Wyniki& w = f.w_;
    w.Rysunek.TrybWykresu = false;
    f.PanelLegenda.SetVisible(false);
    f.PanelWLegenda.SetVisible(false);
    w.Grunt.Pokaz = PokazGruntu::Przebiegi;
    g.ZaznaczMenu();
    WykresGruntu(f, false);
  };
  ui::MenuItem* wyglad = g.Gr.Dodaj(nullptr, "WygladGrunt", "Wygląd..");
  wyglad->SetVisible(false);
  wyglad->OnClick = [&f](ui::Component*) { f.Wykresy->WygladPrzebiegowClick(); };
  // The old soil list gives the distance along its nodes while ticked; the
  // menu comes back for the next choice.
  g.Gr.Dodaj(nullptr, "OdlegloscGrunt", "Odległość")->OnClick = [&g, &f](ui::Component*) {
    Wyniki& w = f.w_;
    if (w.Sufler.PokazSuflera) PokazOpisHasla(w.Sufler, 1, "Odległość");
    w.Grunt.Odleglosc = !w.Grunt.Odleglosc;
    g.ZaznaczMenu();
    g.Gr.Menu.Popup(f.PunktMenu.X, f.PunktMenu.Y);
  };
}

void ZaznaczWykresyGruntu(GruntOkna& g) {
  const TStanGruntu& G = g.Okno.w_.Grunt;
  const bool przebiegi = G.Pokaz == PokazGruntu::Przebiegi;
  g.Gr.Pozycja("PrzebiegGrunt")->SetChecked(przebiegi);
  g.Gr.Pozycja("WygladGrunt")->SetVisible(przebiegi);
  g.Gr.Pozycja("OdlegloscGrunt")->SetChecked(G.Odleglosc);
}

}  // namespace qd6::wyniki
