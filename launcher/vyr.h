#pragma once
// The launcher Vyr6: the model families and their tasks, a new task, and
// the start of the editor, the results program and the section program on
// the chosen task; its settings dialog TFormKonfig (the values the other
// programs read and the colour-scale files) and the task note TFormNotka.
#include <string>
#include <vector>

#include "common/mapy_kolorow.h"
#include "komunikaty/okno_notki.h"
#include "ui/dialogi.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::vyr {

// A model family: its settings key, caption and the model types with the
// editor's keyword of each.
struct TRodzina {
  const char* Klucz;  // below "SOFTWARE\QD6\Setup"
  const char* Nazwa;
  std::vector<std::pair<int, const char*>> Typy;
};
const std::vector<TRodzina>& Rodziny();

// The state of the launcher.
struct Vyr {
  int Rodzina = 0;                   // index into Rodziny()
  std::string Folder;                // the family's working folder
  std::string FolderProgramu;        // "Miejsce" of the family
  std::vector<std::string> Zadania;  // task names of the folder
  std::string OstatnieWczytane;      // the family's last task when the list was read
  std::string KluczRodziny() const;
};

class TFormVyr : public ui::Form {
 public:
  ui::RadioGroup RadioGroupRodzina{this, "RadioGroupRodzina"};
  ui::Label LabelFolder{this, "LabelFolder"};
  ui::Edit EditFolder{this, "EditFolder"};
  ui::ListBox ListBoxZadania{this, "ListBoxZadania"};
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::Button ButtonNowe{this, "ButtonNowe"};
  ui::Button ButtonDane{this, "ButtonDane"};
  ui::Button ButtonWyniki{this, "ButtonWyniki"};
  ui::Button ButtonSekvio{this, "ButtonSekvio"};
  ui::Button ButtonNotka{this, "ButtonNotka"};
  ui::Button ButtonKonfig{this, "ButtonKonfig"};
  ui::Button ButtonKoniec{this, "ButtonKoniec"};

  TFormVyr();
  ~TFormVyr() override;
  Vyr Stan;

  // Reads the family's settings and lists its tasks.
  void WybierzRodzine(int rodzina);
  // Lists the tasks (files *.OGL of the family's types) of the folder; a
  // missing folder is reported and lists nothing.
  void CzytajZadania();
  // The list read again when the window becomes the active one (a task made
  // or removed by another program meanwhile), the chosen task kept; a
  // folder that is gone is left to the next choice to report.
  void OdswiezZadania();
  std::string WybraneZadanie() const;
  void ButtonNoweClick();
  void ButtonDaneClick();
  void ButtonWynikiClick();
  void ButtonSekvioClick();
  void ButtonNotkaClick();
  void ButtonKonfigClick();
  // Starts a program of the program folder in the working folder; false
  // after the message when it cannot be started.
  bool Uruchom(const std::string& program, const std::vector<std::string>& argumenty);
};

// A new task: its name and model type.
class TFormNowe : public ui::Form {
 public:
  ui::Label LabelNazwa{this, "LabelNazwa"};
  ui::Edit EditNazwa{this, "EditNazwa"};
  ui::RadioGroup RadioGroupTyp{this, "RadioGroupTyp"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::Button ButtonAnuluj{this, "ButtonAnuluj"};
  explicit TFormNowe(const TRodzina& rodzina);
};

// A settings text; the default when the value is missing or empty.
std::string TekstUstawienia(const std::string& klucz, const char* nazwa, const std::string& domyslny = "");

// A task name the launcher accepts: not empty, without folder separators,
// points, commas or blanks (the name becomes part of every file name).
bool PoprawnaNazwaZadania(const std::string& nazwa);

// The settings dialog: packer, window colour, closing options of the editor,
// the decimal point, and the three colour scales.
class TFormKonfig : public ui::Form {
 public:
  ui::PageControl PageControl1{this, "PageControl1"};
  ui::TabSheet TabSheetOgolne{&PageControl1, "TabSheetOgolne"};
  ui::TabSheet TabSheetKolory{&PageControl1, "TabSheetKolory"};
  // Packer.
  ui::Label LabelPak{&TabSheetOgolne, "LabelPak"};
  ui::Edit EditSciezkaPak{&TabSheetOgolne, "EditSciezkaPak"};
  ui::Edit EditParamPak{&TabSheetOgolne, "EditParamPak"};
  ui::Edit EditExtPak{&TabSheetOgolne, "EditExtPak"};
  ui::Label LabelUnPak{&TabSheetOgolne, "LabelUnPak"};
  ui::Edit EditSciezkaUnPak{&TabSheetOgolne, "EditSciezkaUnPak"};
  ui::Edit EditParamUnPak{&TabSheetOgolne, "EditParamUnPak"};
  // Window colour.
  ui::RadioGroup RadioGroupKolor{&TabSheetOgolne, "RadioGroupKolor"};
  ui::Edit EditRed{&TabSheetOgolne, "EditRed"};
  ui::Edit EditGreen{&TabSheetOgolne, "EditGreen"};
  ui::Edit EditBlue{&TabSheetOgolne, "EditBlue"};
  // Closing the editor.
  ui::CheckBox CheckBoxZamknij{&TabSheetOgolne, "CheckBoxZamknij"};
  ui::CheckBox CheckBoxKopia{&TabSheetOgolne, "CheckBoxKopia"};
  ui::CheckBox CheckBoxArchiw{&TabSheetOgolne, "CheckBoxArchiw"};
  ui::CheckBox CheckBoxKropka{&TabSheetOgolne, "CheckBoxKropka"};
  ui::Label LabelKroki{&TabSheetOgolne, "LabelKroki"};
  ui::Edit EditKroki{&TabSheetOgolne, "EditKroki"};
  ui::Label LabelAutoPak{&TabSheetOgolne, "LabelAutoPak"};
  ui::Edit EditAutoPak{&TabSheetOgolne, "EditAutoPak"};
  // Colour scales.
  ui::RadioGroup RadioGroupSkala{&TabSheetKolory, "RadioGroupSkala"};
  ui::PaintBox PaintBoxSkala{&TabSheetKolory, "PaintBoxSkala"};
  ui::Button ButtonDomyslne{&TabSheetKolory, "ButtonDomyslne"};
  ui::ColorDialog ColorDialog1{this, "ColorDialog1"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::Button ButtonAnuluj{this, "ButtonAnuluj"};

  // The colour files are read from and written to the program folder.
  explicit TFormKonfig(std::string folderProgramu);
  void ButtonOKClick();
  // "Kolory domyślne": the built-in scale in all three files at once.
  void ButtonDomyslneClick();
  void PaintBoxSkalaPaint();
  // A click on slot k of the shown scale changes its colour.
  void PaintBoxSkalaMouseDown(int x, int y);
  SkalaKolorow Skale[3];

 private:
  std::string folderProgramu_;
};

// The note of a task (the task's .NOT, text in code page 1250): read on
// opening, written by "OK", with the date button and printing.
class TFormNotka : public ui::Form {
 public:
  ui::RichEdit RichEditNotka{this, "RichEditNotka"};
  ui::Button ButtonData{this, "ButtonData"};
  ui::Button ButtonDrukuj{this, "ButtonDrukuj"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::Button ButtonAnuluj{this, "ButtonAnuluj"};
  explicit TFormNotka(std::string plik);
  void ButtonOKClick();
  void ButtonDataClick();
  void ButtonDrukujClick();

 private:
  std::string plik_;
  // The note as read: its lines tell whether "OK" changes it, its form
  // gives a changed note the line ends it had.
  TekstNotki wczytany_;
};

}  // namespace qd6::vyr
