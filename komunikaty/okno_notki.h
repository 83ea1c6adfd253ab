#pragma once
// The task's note (TFormNotka, "Notka"): the text file `.NOT` of the task,
// lines in code page 1250, edited in one window that the editor and the
// results program open from their menus; the note file's reading and
// writing serve the launcher's note window too. Without the file the note starts
// with the line "Zadanie: " + task name + "  (" + date and time + ")".
#include <functional>
#include <string>
#include <vector>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/pola.h"

namespace qd6 {

// The first line of a new note.
std::string NaglowekNotki(const std::string& nazwaZadania);

// Creates the note with its first line when it does not exist yet; an
// existing note is never changed. False when it could not be written.
[[nodiscard]] bool UtworzNotke(const std::string& sciezka, const std::string& nazwaZadania);

// A note file as read: its lines (UTF-8) and how the file ends them, so that
// a note written back keeps the line ends it had. A missing file reads as no
// lines with CR LF ends.
struct TekstNotki {
  std::vector<std::string> Linie;
  std::string KoniecLinii = "\r\n";  // CR LF, LF or CR: the one the file uses most
  bool KoniecPoOstatniej = true;       // the last line ends with a line end
  bool Istnieje = false;
};

// The note's lines split at CR LF, LF or a lone CR, as the note window shows
// them, and the form of the file.
TekstNotki CzytajTekstNotki(const std::string& sciezka);
// The note's lines (UTF-8); empty when the file is missing.
std::vector<std::string> CzytajNotke(const std::string& sciezka);
// Writes the lines in code page 1250 with the line ends of `forma` (every
// line ended, or all but the last). False on a write error; a failed write
// leaves the old note whole.
[[nodiscard]] bool ZapiszNotke(const std::string& sciezka, const std::vector<std::string>& linie,
                               const TekstNotki& forma);
// The same with CR LF after every line (a new note).
[[nodiscard]] bool ZapiszNotke(const std::string& sciezka, const std::vector<std::string>& linie);

class TFormNotka : public ui::Form {
 public:
  ui::RichEdit RichEditNotka{this, "RichEditNotka"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonData{this, "SpeedButtonData"};
  ui::SpeedButton SpeedButtonSchowek{this, "SpeedButtonSchowek"};

  // `sciezka` is the task's `.NOT` file; `pytaj` asks "Zapisać zmiany w
  // notce?" with the program's own message dialog (true for "Tak").
  TFormNotka(std::string sciezka, std::string nazwaZadania,
             std::function<bool(const std::string& pytanie)> pytaj);

  // A failed write of the note: the path of the file, else empty.
  const std::string& BladZapisu() const { return bladZapisu_; }

 private:
  std::string sciezka_, nazwa_;
  std::function<bool(const std::string&)> pytaj_;
  // The note as read: "OK" with its lines unchanged writes nothing, so the
  // file keeps its bytes; a changed note is written in its form.
  TekstNotki wczytany_;
  std::string bladZapisu_;
  void Wczytaj();
  bool Zmieniona() const;
  void Zapisz();
};

// Shows the note modally at `miejsce` and keeps its place there. True when
// it was closed with "OK"; `bladZapisu` is the note's path when it could
// not be written (the caller tells the user), else empty.
bool PokazNotke(const std::string& sciezka, const std::string& nazwaZadania,
                std::function<bool(const std::string& pytanie)> pytaj, ui::TPoint& miejsce,
                std::string& bladZapisu);

}  // namespace qd6
