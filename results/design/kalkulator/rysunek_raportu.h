#pragma once
// The limit-state report of a picked section as pictures: the reinforcement
// scheme of the section (its outline, bars and stirrup legs), the screen
// form with the reinforcement in coloured boxes and the checks below, and
// the paper form in two columns with frame and footer. The content comes
// from TrescRaportu; only its placement is here.
#include <string>
#include <vector>

#include "results/design/kalkulator/rysowanie.h"
#include "results/design/zelbet/raport_przekroju.h"
#include "results/design/zelbet/strakon_biblioteka.h"
#include "ui/canvas.h"

namespace qd6::zelbet {

// The reinforcement scheme of the section on a canvas W x H in its square
// (left 0.05·W, top q + 0.2·H, side 0.6·H): outline and caption, the axes of
// a column, the bottom and top bars, the side bars of a column's My design
// and the stirrup with its inner legs.
void RysujSchematZbrojenia(ui::Canvas& c, int W, int H, const TCel& cel, const TDaneRaportu& d,
                           const TFunkcjeStrakon& f);

// The report on the window's image for combination z: the scheme at
// 220 x 220, the reinforcement boxes and the limit-state lines. Returns the
// height the image needs (470 or more, by whole lines).
int RysujRaportNaEkranie(ui::Canvas& c, TDaneRaportu& d, int z, char separator, const TFunkcjeStrakon& f,
                         int wysokoscObrazu);

// The paper form of the report on a canvas W x H (printer quarter or the
// clipboard bitmap); `podpis` is the window's caption for the footer.
void RysujRaport(ui::Canvas& c, int W, int H, const TCel& cel, TDaneRaportu& d, int z, const std::string& podpis,
                 const TFunkcjeStrakon& f);

// The paper text of the report, one line a row (CR LF), for the clipboard.
std::string TekstRaportu(TDaneRaportu& d, int z, const std::string& podpis, char separator,
                         const TFunkcjeStrakon& f);

}  // namespace qd6::zelbet
