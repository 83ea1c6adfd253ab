#pragma once
// "Przesuwanie" (TFormPrzesunW): the small modal pad that moves the picked
// points of the punching contour together, one step at a time, in eight
// directions. "Koniec" closes it and ends the pick; "Wybor" closes it with
// the picked list emptied so that more points can be picked.
#include <functional>
#include <vector>

#include "results/design/zelbet/przebicie.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormPrzesunW : public ui::Form {
 public:
  // `kontur` holds the points, `wybrane` their positions (0-based); `krok`
  // is the program's step item, restored on activation and saved on
  // closing; `odswiez` repaints the main window's picture.
  TFormPrzesunW(Wyniki& w, std::vector<zelbet::PunktKonturu>& kontur, std::vector<int>& wybrane, int& krok,
                std::function<void()> odswiez);

  ui::ComboBox ComboBoxKrok{this, "ComboBoxKrok"};
  ui::SpeedButton SpeedButtonP{this, "SpeedButtonP"};
  ui::SpeedButton SpeedButtonL{this, "SpeedButtonL"};
  ui::SpeedButton SpeedButtonG{this, "SpeedButtonG"};
  ui::SpeedButton SpeedButtonD{this, "SpeedButtonD"};
  ui::SpeedButton SpeedButtonPG{this, "SpeedButtonPG"};
  ui::SpeedButton SpeedButtonLG{this, "SpeedButtonLG"};
  ui::SpeedButton SpeedButtonLD{this, "SpeedButtonLD"};
  ui::SpeedButton SpeedButtonPD{this, "SpeedButtonPD"};
  ui::Button ButtonKoniec{this, "ButtonKoniec"};
  ui::Button ButtonWybor{this, "ButtonWybor"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  // "Wybor" closed the pad: the pick goes on.
  bool KolejneWezly = false;

 private:
  Wyniki& w_;
  std::vector<zelbet::PunktKonturu>& kontur_;
  std::vector<int>& wybrane_;
  int& krok_;
  std::function<void()> odswiez_;
  double Krok_ = 0.001;
  // Every picked point by (kx, ky) steps; point 37 follows point 1.
  void Przesun(int kx, int ky);
};

}  // namespace qd6::wyniki
