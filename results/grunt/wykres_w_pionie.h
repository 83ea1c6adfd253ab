#pragma once
// "W pionie" of the soil menu: the vertical stress diagram at a picked
// cell of the soil grid.

namespace qd6::wyniki {

class TFormWyniki;

void WykresWPionie(TFormWyniki& okno);

}  // namespace qd6::wyniki
