#pragma once
// The form that carries the animation's timer (never shown): each tick
// draws one frame of the swinging deformed shape onto the main picture.
#include "results/rysunki/animacja.h"
#include "ui/aplikacja.h"
#include "ui/formularz.h"

namespace qd6::wyniki {

class TFormWyniki;

class TFormAnima : public ui::Form {
 public:
  TFormAnima(Wyniki& w, TFormWyniki& glowne);
  ~TFormAnima() override;
  void Timer1Timer();
  // Stops the timer as the form goes.
  void FormDestroy();

  ui::Timer Timer1{this, "Timer1"};
  TStanAnimacji Animacja;

 private:
  Wyniki& w_;
  TFormWyniki& glowne_;
};

}  // namespace qd6::wyniki
