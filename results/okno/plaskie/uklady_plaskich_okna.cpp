// The items that show the local axes of plane elements over the picture,
// and the V and Ctrl+V keys, which show the axes of bars, of plane elements
// or of both.
#include "results/okno/okno_wynikow.h"
#include "results/rysunki/uklady_plaskich.h"

namespace qd6::wyniki {

void TFormWyniki::PodlaczUkladyPlaskich() {
  // Switched on, the axes are drawn over the present picture; switched off,
  // the picture is drawn again without them.
  auto pokaz = [this](ui::MenuItem& pozycja, bool& przelacznik) {
    Przelacz(pozycja, przelacznik);
    if (przelacznik)
      RysujUkladyPlaskich(w_, PaintBoxSzkic.Canvas());
    else
      PaintBoxSzkicPaint();
  };
  UkladyPlaskich.OnClick = [this, pokaz](ui::Component*) { pokaz(UkladyPlaskich, w_.Rysunek.Pokaz.UkladyPlaskich); };
  TylkoOsZ.OnClick = [this, pokaz](ui::Component*) { pokaz(TylkoOsZ, w_.Rysunek.Pokaz.TylkoOsZ); };
}

void TFormWyniki::KlawiszOsi(bool tylkoZ) {
  Wyniki& w = w_;
  const std::uint8_t typ = w.NaglowekZadania.TypModelu;
  if (typ < 3 || typ > 11) return;
  const bool prety = w.LiczbaPretow() > 0, plaskie = w.LiczbaPlaskich() > 0;
  if (prety) (tylkoZ ? TylkoZBelek : UkladyBelek).Click();
  if (plaskie) (tylkoZ ? TylkoOsZ : UkladyPlaskich).Click();
  // With both kinds the two kinds of axes go on and off together.
  if (prety && plaskie && !UkladyPlaskich.Checked() && UkladyBelek.Checked()) {
    Przelacz(UkladyBelek, w.WarstwyPretow.Pokaz.UkladyBelek);
    PaintBoxSzkicPaint();
  }
}

}  // namespace qd6::wyniki
