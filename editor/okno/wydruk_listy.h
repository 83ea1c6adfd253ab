#pragma once
// The print of a listing: the dialog "Opis tabeli" (the table description,
// the number of the first page, the lines of a page and those waiting on
// the open page, "Drukuj z bufora", "Ustaw stronę"), then the lines on the
// pages of the line printer, headed by the version line, the date line and
// the description, the window caption and the column headings.
#include <string>
#include <vector>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

struct Edytor;

class TFormNumerStr : public ui::Form {
 public:
  ui::Edit EditOpis{this, "EditOpis"};
  ui::Label LabelLiczba{this, "LabelLiczba"};
  ui::Label LabelNumer{this, "LabelNumer"};
  ui::Edit EditNumer{this, "EditNumer"};
  ui::UpDown UpDownNumer{this, "UpDownNumer"};
  ui::Label LabelNaStronie{this, "LabelNaStronie"};
  ui::Label LabelWBuforze{this, "LabelWBuforze"};
  ui::CheckBox CheckBoxRys{this, "CheckBoxRys"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonUstaw{this, "SpeedButtonUstaw"};
  ui::SpeedButton SpeedButtonBufor{this, "SpeedButtonBufor"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // `liniiTabeli`: the lines the table will take (for the split warning).
  TFormNumerStr(Edytor& e, int liniiTabeli);

 private:
  void PokazStrone();
  Edytor& e_;
  int liniiTabeli_;
};

// What a listing prints: the window caption, the heading line of the page
// header (heading 0 without its first character), the heading line above
// the list and the lines of the list.
struct TabelaWydruku {
  std::string Podpis;
  std::string NaglowekStrony;
  std::string NaglowekTabeli;
  std::vector<std::string> Linie;
  // A line that begins without a blank is printed bold (the list buffer's
  // headings).
  bool GrubeBezOdstepu = false;
};

// The heading line of a print: each heading that is not empty padded on the
// left to its column's width, except `wyrozniony` ("Opis" over the list,
// "Atrybut" in the page header), which gets one blank in front; with
// `ciag` heading 0 loses its first character.
std::string LiniaNaglowkowDruku(const std::vector<std::string>& naglowki, const std::vector<std::size_t>& szerokosci,
                                const std::string& wyrozniony, bool ciag);

// "Drukuj" of a listing: the dialog, then the table on the pages. False
// when nothing was printed (cancelled, the waiting page printed from the
// dialog, or the printer could not begin).
bool DrukujListe(Edytor& e, const TabelaWydruku& t);

// "Drukuj" of the hint window: after "Czy wydrukować opis tej opcji" the
// listing's page header, the window's caption and the hint's lines on
// pages of 65 lines (the task's own number of lines a page is kept), the
// page ended after it. False when the answer was "Nie" or nothing could
// be printed.
bool DrukujPorade(Edytor& e, const std::string& podpis, const std::vector<std::string>& linie);

// The closing of the editor: a print job of listings still open (pages
// waiting, or full pages going on with "HP4L") is ended.
void ZakonczWydrukList(Edytor& e);

}  // namespace qd6::edytor
