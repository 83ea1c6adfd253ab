#pragma once
// The text-help window of the results program (TFormPPozHelp): a rich-text
// file of the program folder shown with a caption, read-only, confirmed
// with "Tak" (or "OK") or declined with "Nie".
#include <string>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/pola.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormPPozHelp : public ui::Form {
 public:
  ui::RichEdit RichEdit1{this, "RichEdit1"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::Button ButtonNie{this, "ButtonNie"};

  // The text area `wysokosc` x `szerokosc` pixels.
  TFormPPozHelp(const Wyniki& w, int wysokosc, int szerokosc);
};

// The plain text of a rich-text document: control words and the font,
// colour and style tables dropped, \par and \line as line ends, \'xx as
// the code page 1250 character xx; a text that is not rich text is taken
// as plain code page 1250 lines.
std::string TekstDokumentuRtf(const std::string& dokument);

// Shows the file `plik` of the program folder in the text-help window with
// the caption, "Nie" hidden and "Tak" reading "OK", 400 x 600 pixels of
// text, 200 pixels right of and above the saved dialog place. A missing
// file gives "UWAGA", "Brak pliku:" and the file's full path instead. The
// modal result (mrAbort when the file is missing).
int PokazPlikPomocyTekstowej(const Wyniki& w, const std::string& naglowek, const std::string& plik);

}  // namespace qd6::wyniki
