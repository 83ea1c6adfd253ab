#pragma once
// The initial-data band of the calculator's input form: one page band with
// the element's title, the cross-section with its dimensions, the materials
// with their strengths and the parameters of both limit states, drawn on the
// printer (two quarters of the shared page) or on a clipboard bitmap.
#include <string>

#include "results/design/kalkulator/rysowanie.h"
#include "results/design/zelbet/kalkulator_model.h"
#include "ui/canvas.h"

namespace qd6::zelbet {

// What the band shows beside the model: the texts and values of the form's
// controls, as the form holds them.
struct TPolaDanych {
  std::string StalPodluzna, StalPoprzeczna, RodzajCementu;  // the chosen list items
  std::string SrednicaDolna, SrednicaGorna, SrednicaStrzemion;  // mm
  std::string OtulinaDolna, OtulinaGorna;                      // m
  std::string SzerokoscRysy, WiekBetonu, CzasObciazenia, Wilgotnosc;
  int ProcentDoPodpory = 33, CietaStrzemion = 2, KatKrzyzulcow = 45;
  bool SilyKrawedziowe = true;
};

// Draws the band W x H on the canvas (paper: font size 7 and the offset of
// its quarter).
void RysujDanePoczatkowe(ui::Canvas& c, int W, int H, const TCel& cel, const TKalkulator& k, const TPolaDanych& pola);

}  // namespace qd6::zelbet
