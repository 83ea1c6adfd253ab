// The soil menu's lists: "Lista" starts the pick of grid nodes, each pick
// that ends lists them (the window's pick of list places hands them to the
// soil list); "Stara lista" lists the last picked nodes again.
#include "komunikaty/komunikat_sufler.h"
#include "results/grunt/lista_gruntu.h"
#include "results/okno/grunt/grunt_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/rysunki/malarze.h"

namespace qd6::wyniki {

void GruntOkna::ListaGruntu() {
  Wyniki& w = w_;
  TFormWyniki& F = Okno;
  TStanRysunku& r = w.Rysunek;
  if (w.Sufler.PokazSuflera) PokazOpisHasla(w.Sufler, 1, "Grunt/Lista");
  F.PanelSklad.SetVisible(false);
  w.Listy.TrwaLista = RodzajListy::Grunt;
  w.Listy.TrwaOdczyt = RodzajOdczytuWezlow::Brak;
  w.WarstwyPretow.Wybor.PunktyWyboru.clear();
  F.PunktyOdcinka.clear();
  // The nodes along a segment between two clicked grid nodes, or in a
  // window; the segment first.
  F.PokazMenuWyboru(false);
  for (ui::MenuItem* m : {&F.OknoWybor, &F.OdcinekWybor, &F.OdchylkaWybor, &F.ZakonczWybor}) m->SetVisible(true);
  for (ui::MenuItem* m : {&F.OknoWybor, &F.OdcinekWybor, &F.LamanaWybor, &F.LukWybor, &F.WielokatWybor, &F.PlaszczWybor})
    m->SetChecked(m == &F.OdcinekWybor);
  r.WyborWToku = true;
  r.Metoda = MetodaWyboru::Odcinek;
  w.WarstwyPretow.Wybor.Narzedzie = NarzedzieWyboru::Odcinek;
  F.SpeedButtonZakoncz.SetVisible(true);
  // Every grid node can be picked: their icons show them.
  r.Pokaz.IkonyWezlow = true;
  F.IkonyWezlow.SetChecked(true);
  r.KomunikatRysunku = w.Grunt.Naprezenia ? "Lista naprężeń - wybierz węzły" : "Lista osiadań - wybierz węzły";
  F.UstawDostepPrzyciskow(false);
  F.PaintBoxSzkicPaint();
  OpisTrybuWyboru(w, F.PaintBoxSzkic.Canvas(), r.SzerokoscRysunku, r.WysokoscRysunku, r.KomunikatRysunku);
}

void GruntOkna::StaraListaGruntClick() {
  Wyniki& w = w_;
  const std::vector<std::int32_t> wezly = w.Listy.OstatnieWezlyGruntu;
  if (wezly.empty()) return;
  // The last nodes are the selection again; a pick that runs goes on.
  w.Listy.TrwaLista = RodzajListy::Grunt;
  w.Rysunek.ZbiorWyboru = wezly;
  StaraListaGruntu(w, wezly);
  Okno.PaintBoxSzkicPaint();
}

}  // namespace qd6::wyniki
