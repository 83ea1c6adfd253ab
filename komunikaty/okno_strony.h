#pragma once
// The print set-up of a page of pictures "Rysunek" (TFormDrukuj) that the
// editor and the results program share: printer, margins, picture format and
// size, printed scale and the place of the next picture on the page; its
// "OK" prints the picture into the print job, which stays open until the
// page is full. The page settings live in the task header, the page counters
// in the program's StanStronyRysunkow.
#include <cstdint>
#include <string>
#include <vector>

#include "komunikaty/okno_podpisu.h"
#include "ui/printer.h"

namespace qd6 {

// Picture formats A5..A1 (mm, short and long side); 5 is "Inny".
inline constexpr int FormatyRysunku[5][2] = {{148, 210}, {210, 297}, {297, 420}, {420, 594}, {594, 840}};

// The smallest scale denominator at which an extent of ex by ey metres fits
// a picture of szerokosc by wysokosc mm filled to the share f.
std::int32_t SkalaMinimalna(double ex, double ey, int szerokosc, int wysokosc, double f);
// The standard scale at or above the denominator (20, 25, 50, 100 times a
// power of ten): 3 gives 5, 7 gives 10, 12 gives 20, 22 gives 25, 260 gives
// 500.
std::int32_t SkalaNormowa(std::int32_t m);
// The positions offered on a page: for A5..A1 "Góra" (and "Dół" for A5); for
// an own size of `wysokosc` mm n = (302 - top - bottom) div (height + 5) of
// them (at most 4).
std::vector<std::string> PolozeniaNaStronie(int format, int wysokosc, int gorny, int dolny);

// Begins the job when none is open, takes the place and the scale, prints
// the picture through OtoczenieWydruku::DrukujObraz. False (with a message)
// when the job cannot begin.
bool DrukujNaStronie(OtoczenieWydruku& o, ui::Printer& drukarka, int polozenie, int miejsc, bool pionowo,
                     std::int32_t skala);
// Ends the page: a new page of the same job with HP4L, else the job ends.
// False (after the message, the job dropped) when its pages could not be
// put out.
bool ZamknijStrone(OtoczenieWydruku& o, ui::Printer& drukarka);
// After a picture is printed: the page ends when it is full or asked to,
// else a job of a file writes its file with the pages so far. False (after
// the message "Wydruk nie został zapisany" with the file, the job dropped)
// when the file could not be written.
bool PoObrazieNaStronie(OtoczenieWydruku& o, ui::Printer& drukarka, bool zamknijStrone);

// The steps of the drawing command "[R]ysuj" that both programs take.
// The caption: "Rys." and `temat` where the record has none, then the
// caption dialog at the dialog place, unless a series runs, when a numbered
// series takes its next number. False when the dialog is not confirmed.
bool PodpisRysunkuPrzedWydrukiem(OtoczenieWydruku& o, const std::string& temat);
// The printer: the page set-up dialog while a picture of the page is still
// to be placed (false when it is not confirmed), else the picture printed
// at once into the job, begun when none is open (false, with a message,
// when it cannot begin), and the page ended when it is full.
bool DrukujRysunekNaStronie(OtoczenieWydruku& o, ui::Printer& drukarka);
// The path of the picture file of the caption record (folder, name and the
// extension of its format).
std::string SciezkaRysunku(const TPodpisRysunku& p);

class TFormDrukuj : public ui::Form {
 public:
  ui::GroupBox GroupBoxFormat{this, "GroupBoxFormat"};
  ui::ComboBox ComboBoxFormat{&GroupBoxFormat, "ComboBoxFormat"};
  ui::CheckBox CheckBoxPion{&GroupBoxFormat, "CheckBoxPion"};
  ui::Label LabelWys{&GroupBoxFormat, "LabelWys"};
  ui::Edit EditWys{&GroupBoxFormat, "EditWys"};
  ui::UpDown UpDownWys{&GroupBoxFormat, "UpDownWys"};
  ui::Label LabelSzer{&GroupBoxFormat, "LabelSzer"};
  ui::Edit EditSzer{&GroupBoxFormat, "EditSzer"};
  ui::UpDown UpDownSzer{&GroupBoxFormat, "UpDownSzer"};
  ui::GroupBox GroupBoxMarginesy{this, "GroupBoxMarginesy"};
  ui::Label LabelGorny{&GroupBoxMarginesy, "LabelGorny"};
  ui::Edit EditGorny{&GroupBoxMarginesy, "EditGorny"};
  ui::UpDown UpDownGorny{&GroupBoxMarginesy, "UpDownGorny"};
  ui::Label LabelLewy{&GroupBoxMarginesy, "LabelLewy"};
  ui::Edit EditLewy{&GroupBoxMarginesy, "EditLewy"};
  ui::UpDown UpDownLewy{&GroupBoxMarginesy, "UpDownLewy"};
  ui::CheckBox CheckBoxSkala{this, "CheckBoxSkala"};
  ui::Label LabelSkala{this, "LabelSkala"};
  ui::Edit EditSkala{this, "EditSkala"};
  ui::UpDown UpDownSkala{this, "UpDownSkala"};
  ui::RadioGroup RadioGroupPolozenie{this, "RadioGroupPolozenie"};
  ui::SpeedButton SpeedButtonKonfig{this, "SpeedButtonKonfig"};
  ui::CheckBox CheckBoxPlik{this, "CheckBoxPlik"};
  ui::CheckBox CheckBoxNie{this, "CheckBoxNie"};
  ui::SpeedButton SpeedButtonDrukuj{this, "SpeedButtonDrukuj"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Label LabelEnter{this, "LabelEnter"};

  TFormDrukuj(OtoczenieWydruku& o, ui::Printer& drukarka);

  void FormActivate();
  void WymiaryZFormatu();
  void PoliczSkaleMinimalna();
  void UstawPolozenia();
  void ButtonOKClick();
  void LabelDrukujClick();
  void ZapiszUstawieniaStrony();

 private:
  OtoczenieWydruku& o_;
  ui::Printer& drukarka_;
  bool aktywowany_ = false;
  int Pole(const ui::Edit& e) const;
  void UstawPole(ui::Edit& e, int mm);
  void OgraniczWysokosc();
  void OgraniczSzerokosc();
  void CheckBoxSkalaClick();
  void PolePola(ui::Edit& e, ui::KeyChar& k, const std::function<void()>& poEnter);
  void Wydrukuj(bool zamknijStrone);
  // The constructor's groups of controls and their handlers.
  void UlozPolaFormatu();
  void UlozMarginesyISkale();
  void UlozPrzyciski();
  void Opisz();
  void PodlaczMarginesy();
  void PodlaczWymiary();
  void PodlaczSkale();
  void PodlaczPrzyciski();
};

}  // namespace qd6
