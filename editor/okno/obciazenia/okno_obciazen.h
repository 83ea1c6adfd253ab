#pragma once
// The load-case dialogs of the main window: "Nowe obciążenie" (the number
// under which a new case is made) and the item of the load menu that opens
// it.
#include <string>

#include "editor/obciazenia/obciazenia.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/pola.h"

namespace qd6::edytor {

struct Edytor;
class TFormDane;

class TFormNowySch : public ui::Form {
 public:
  ui::Label LabelJako{this, "LabelJako"};
  ui::Edit EditNr{this, "EditNr"};
  ui::UpDown UpDownNr{this, "UpDownNr"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Button ButtonOK{this, "ButtonOK"};

  explicit TFormNowySch(Edytor& e);

 private:
  void EnterNr();
  void Strzalka(ui::UDBtnType b);
  void ButtonOKClick();
  Edytor& e_;
};

// "Skalowanie": the multiplier of one load kind of the open case, and the
// line of the task note that records the scaling.
class TFormSkalaObc : public ui::Form {
 public:
  ui::Label Label1{this, "Label1"};
  ui::Edit EditSkala{this, "EditSkala"};
  ui::UpDown UpDownSkala{this, "UpDownSkala"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::CheckBox CheckBoxZapisz{this, "CheckBoxZapisz"};
  ui::SpeedButton SpeedButtonNotka{this, "SpeedButtonNotka"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  TFormSkalaObc(Edytor& e, obciazenia::RodzajSkalowania rodzaj);

 private:
  void ButtonOKClick();
  Edytor& e_;
  obciazenia::RodzajSkalowania rodzaj_;
};

// The line the note gets for scaling the loads of `rodzaj` of the open case
// by m: the count and the sums of the loads at the shown nodes, before the
// scaling; empty when the kind writes no line or the case holds none of it.
std::string LiniaNotkiSkalowania(Edytor& e, obciazenia::RodzajSkalowania rodzaj, double m);

// "Lista obciążeń": one line a case ("n. name"); the row of the last case
// shown preselected; a double click or OK accepts.
class TFormListy : public ui::Form {
 public:
  ui::ListBox ListBox1{this, "ListBox1"};
  ui::SpeedButton SpeedButtonFormat{this, "SpeedButtonFormat"};
  ui::Button ButtonOK{this, "ButtonOK"};

  explicit TFormListy(Edytor& e);
};

// "Skaluj.." of a load-kind menu: the dialog, then the kind scaled and the
// case saved. False when no case is open or the dialog was cancelled.
bool SkalujZDialogiem(TFormDane& okno, Edytor& e, obciazenia::RodzajSkalowania rodzaj);

// "Edycja obciążeń": the case chosen from the list (case 1 of a task with
// fewer than two) opened for editing. False when nothing was chosen.
bool EdycjaSchematu(TFormDane& okno, Edytor& e);
// "Pokaż obciążenia": the case chosen as "Edycja obciążeń" chooses it,
// opened to be shown only (its loads drawn and summed, nothing defined).
bool PokazObciazenia(TFormDane& okno, Edytor& e);
// Case n opened in the window, to be edited or only shown: the panel shown
// and the sketch drawn. False for a number beyond the cases.
bool OtworzSchematWOknie(TFormDane& okno, Edytor& e, std::int32_t n, TrybSchematu tryb);

// "Nowe obciążenie..": the number dialog, then a new case after the last one
// or in place of the number chosen (the later cases move up). False when
// the dialog was closed without a number or the case could not be made.
bool NowySchematPodNumerem(TFormDane& okno, Edytor& e);
// Case n opened as a new case with the load panel.
bool OtworzNowySchemat(TFormDane& okno, Edytor& e, std::int32_t n);
// "Kolejne obciążenie  (" and Ctrl+W: the case after the last one opened new.
bool KolejnySchemat(TFormDane& okno, Edytor& e);

}  // namespace qd6::edytor
