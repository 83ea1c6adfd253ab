#pragma once
// "Przewiązki": how the chords of a built-up member are tied together,
// battens or one of three lacing patterns, with their dimensions. OK
// stores the 32-byte block in the first record of the member's section
// description file, where the buckling of the built-up member reads it.
#include "results/design/stal/stal_rekordy.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormPrzewiazki : public ui::Form {
 public:
  // Battens, lacing with posts and diagonals, diagonals alone, double
  // diagonals (kinds 1 to 4 of the block).
  ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
  ui::SpeedButton SpeedButton2{this, "SpeedButton2"};
  ui::SpeedButton SpeedButton3{this, "SpeedButton3"};
  ui::SpeedButton SpeedButton4{this, "SpeedButton4"};
  ui::Label Label1{this, "Label1"};
  ui::Edit Edit1{this, "Edit1"};
  ui::UpDown UpDown1{this, "UpDown1"};
  ui::Label Label2{this, "Label2"};
  ui::Edit Edit2{this, "Edit2"};
  ui::UpDown UpDown2{this, "UpDown2"};
  ui::Label Label3{this, "Label3"};
  ui::Edit Edit3{this, "Edit3"};
  ui::UpDown UpDown3{this, "UpDown3"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};

  explicit TFormPrzewiazki(Wyniki& w);
  void FormActivate();
  // The kind buttons: 1 battens, 2 to 4 the lacing patterns.
  void SpeedButtonClick(int rodzaj);
  void ButtonOKClick();

  // The block as the dialog holds it; the section's description gets it
  // once the file took it.
  const TPrzewiazki& Blok() const { return blok_; }

 private:
  bool Przewiazki() const { return BezKrzyzulcow(blok_.Rodzaj); }
  void Strzalka1(ui::UDBtnType b);
  void Strzalka2(ui::UDBtnType b);
  void Strzalka3(ui::UDBtnType b);
  // Writes the block into record 0 of the section file; false after the
  // message (the file unchanged).
  bool ZapiszBlok();
  Wyniki& w_;
  TPrzewiazki blok_{};
  bool aktywowany_ = false;
};

}  // namespace qd6::wyniki
