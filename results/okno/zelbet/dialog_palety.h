#pragma once
// "Kolory": the palette dialog of the reinforcement maps. Its 25 colour
// boxes give the clicked legend swatch a new colour at once; OK writes the
// twenty colours of the shown reinforcement layer into its task file
// (".KGX", ".KGY", ".KDX", ".KDY" of the plate faces, ".KTX", ".KTY" of the
// membrane directions), "Usuń" erases that file, the copy buttons take the
// colours of another face, "Anuluj" writes nothing.
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "ui/formularz.h"
#include "ui/pojemniki.h"
#include "ui/przyciski.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormPaleta : public ui::Form {
 public:
  // For the legend swatch `pole`, number p (1 … 20) of the legend.
  TFormPaleta(Wyniki& w, ui::Panel& pole, int p);

  std::vector<std::unique_ptr<ui::Panel>> Panele;  // Panel1 … Panel25 at 0 … 24
  ui::Bevel Bevel1{this, "Bevel1"};
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::SpeedButton SpeedButtonGX{&GroupBox1, "SpeedButtonGX"};
  ui::SpeedButton SpeedButtonGY{&GroupBox1, "SpeedButtonGY"};
  ui::SpeedButton SpeedButtonDX{&GroupBox1, "SpeedButtonDX"};
  ui::SpeedButton SpeedButtonDY{&GroupBox1, "SpeedButtonDY"};
  ui::GroupBox GroupBox2{this, "GroupBox2"};
  ui::SpeedButton SpeedButtonUsun{&GroupBox2, "SpeedButtonUsun"};
  ui::SpeedButton SpeedButtonAnuluj{&GroupBox2, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{&GroupBox2, "ButtonOK"};

  // The extension of the palette file of the checked reinforcement layer.
  std::string RozszerzeniePalety() const;

 private:
  void FormActivate();
  void ButtonOKClick();
  void SpeedButtonUsunClick();
  void KopiujPalete(const char* zrodlo);
  // Membrane maps: swatch p is entry p and the defaults lie reversed.
  bool Tarczowa() const;
  Wyniki& w_;
  ui::Panel& pole_;
  int p_;
};

// The swatch click of the RC layer: swatch `pole` (number p) grey while the
// palette dialog is open at the tool dialogs' place; true (the picture to
// be repainted) when it ends with OK, else the swatch gets its colour back.
bool PokazOknoKolorow(Wyniki& w, ui::Panel& pole, int p);

}  // namespace qd6::wyniki
