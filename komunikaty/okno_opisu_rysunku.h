#pragma once
// "Opis rysunku": the date in the name line of printed and saved pictures,
// for the editor and the results program alike. "Bez daty" and "Bieżąca"
// set the task's no-date switch (saved with the task header); "Inna" takes
// a date typed by the user for the rest of the run, which then stands in
// place of today's.
#include <cstdint>
#include <functional>
#include <string>

#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6 {

struct TrescKomunikatu;

// What the dialog asks of its program: the writing of the task header, the
// program's key handler (keys on OK) and its message dialog.
struct ObslugaOpisuRysunku {
  std::function<bool()> ZapiszNaglowek;
  std::function<void(ui::KeyChar&)> Klawisze;
  std::function<void(const TrescKomunikatu&)> Komunikat;
};

class TFormUstaw : public ui::Form {
 public:
  ui::GroupBox GroupBoxData{this, "GroupBoxData"};
  ui::RadioButton RadioButtonBez{&GroupBoxData, "RadioButtonBez"};
  ui::RadioButton RadioButtonBiez{&GroupBoxData, "RadioButtonBiez"};
  ui::RadioButton RadioButtonInna{&GroupBoxData, "RadioButtonInna"};
  ui::Edit EditData{&GroupBoxData, "EditData"};
  ui::Label Label3{&GroupBoxData, "Label3"};
  ui::Label Label5{&GroupBoxData, "Label5"};
  ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // bezDaty: the task header's no-date switch; data: the other date of
  // this run ("" none).
  TFormUstaw(std::uint8_t& bezDaty, std::string& data, ObslugaOpisuRysunku obsluga);

 private:
  void ButtonOKClick();
  std::uint8_t& bezDaty_;
  std::string& data_;
  ObslugaOpisuRysunku obsluga_;
};

// A typed date in the short date format ("2026-03-05"): the year, month
// and day as ISO or "dd.mm.yyyy"; false for a text that is no date.
bool DataKrotka(const std::string& tekst, std::string& data);

// Shows the dialog modally at miejsce and stores its place back there.
void PokazOpisRysunku(std::uint8_t& bezDaty, std::string& data, ui::TPoint& miejsce, ObslugaOpisuRysunku obsluga);

}  // namespace qd6
