#pragma once
// The rotation dialog "Obroty" (TFormWokol) that the editor and the results
// program open to turn the view about the model's axes X, Y and Z in steps
// of a chosen angle. Each press of an axis arrow turns at once (right arrow
// by +step, left by -step) through the program's own turn, which rotates the
// view matrix with MacierzObrotu and repaints; "OK" hands the step back.
#include <functional>
#include <string>

#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6 {

struct ObslugaObrotow {
  // Turns the view about model axis 1..3 by kat degrees and repaints.
  std::function<void(int os, double kat)> Obroc;
  // The main window's key handler: the keys typed on "OK" go there.
  std::function<void(char32_t& klawisz)> Skroty;
  // The advice of the dialog ("?" and Backspace on "OK"); may be empty.
  std::function<void()> Porada;
  // The prompter entry shown when the dialog is activated; may be empty.
  std::function<void()> Sufler;
  // The program's number reading and writing (its decimal sign and zero
  // threshold): the number at the start of a text, and a value in the
  // general format of precision 4 with that many digits.
  std::function<double(const std::string& tekst)> Czytaj;
  std::function<std::string(int cyfry, double wartosc)> Formatuj;
};

class TFormWokol : public ui::Form {
 public:
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::Label Label2{&GroupBox1, "Label2"};
  ui::Label Label3{&GroupBox1, "Label3"};
  ui::Label Label4{&GroupBox1, "Label4"};
  ui::UpDown UpDownX{&GroupBox1, "UpDownX"};
  ui::UpDown UpDownY{&GroupBox1, "UpDownY"};
  ui::UpDown UpDownZ{&GroupBox1, "UpDownZ"};
  ui::Label Label1{this, "Label1"};
  ui::Label Label5{this, "Label5"};
  ui::Edit EditKat{this, "EditKat"};
  ui::UpDown UpDownKat{this, "UpDownKat"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::Bevel Bevel1{this, "Bevel1"};
  ui::Bevel Bevel2{this, "Bevel2"};

  // krok: the stored step in degrees (0 means 10); Czytaj and Formatuj
  // must be set.
  TFormWokol(float krok, ObslugaObrotow obsluga);
  // The step as the edit holds it.
  double Krok() const;

 private:
  void Obroc(int os, ui::UDBtnType przycisk);
  ObslugaObrotow obsluga_;
};

// Shows the dialog modally at miejsce and keeps its place there. True when
// it was closed by "OK"; krok is then the step of the edit. The turns made
// meanwhile stand however it was closed.
bool PokazOknoObrotow(float& krok, ObslugaObrotow obsluga, ui::TPoint& miejsce);

}  // namespace qd6
