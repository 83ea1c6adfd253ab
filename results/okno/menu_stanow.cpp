// The items that mark the states of a non-linear run on the picture:
// switched-off cables, inactive, non-linear and sliding supports and
// subgrade. Each toggles its mark and names it in the picture's caption.
#include "komunikaty/komunikat_sufler.h"
#include "results/okno/menu_rozne_okna.h"
#include "results/okno/okno_wynikow.h"

namespace qd6::wyniki {

void MenuRozneOkna::PodlaczStanyNieliniowe() {
  struct Pozycja {
    ui::MenuItem* pozycja;
    bool PrzelacznikiWarstwPretow::*przelacznik;
    const char* haslo;
  };
  const Pozycja pozycje[] = {
      {&Okno.WylaczoneCiegna, &PrzelacznikiWarstwPretow::WylaczoneCiegna, "Pokaż/Cięgna"},
      {&Okno.NieczynnePodpory, &PrzelacznikiWarstwPretow::NieczynnePodpory, "Pokaż/Nieczynne podpory"},
      {&Okno.PodporyNieliniowe, &PrzelacznikiWarstwPretow::PodporyNieliniowe, "Pokaż/Nieczynne podpory"},
      {&Okno.PodporyzTarciem, &PrzelacznikiWarstwPretow::PodporyzTarciem, "Pokaż/Podpory z tarciem"},
      {&Okno.NieczynnePodloze, &PrzelacznikiWarstwPretow::NieczynnePodloze, "Pokaż/Nieczynne podłoże"},
      {&Okno.PodlozeNieliniowe, &PrzelacznikiWarstwPretow::PodlozeNieliniowe, "Pokaż/Podłoże nieliniowe"},
      {&Okno.PodlozezTarciem, &PrzelacznikiWarstwPretow::PodlozezTarciem, "Pokaż/Podłoże z tarciem"},
  };
  for (const Pozycja& p : pozycje)
    p.pozycja->OnClick = [this, p](ui::Component*) {
      Wyniki& w = w_;
      if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, p.haslo);
      bool& przelacznik = w.WarstwyPretow.Pokaz.*p.przelacznik;
      przelacznik = !przelacznik;
      p.pozycja->SetChecked(przelacznik);
      if (przelacznik)
        w.Rysunek.KomunikatRysunku = p.pozycja->Caption();
      else
        w.Rysunek.KomunikatRysunku.clear();
      Okno.PaintBoxSzkicPaint();
    };
}

}  // namespace qd6::wyniki
