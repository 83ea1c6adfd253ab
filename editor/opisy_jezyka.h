#pragma once
// The option descriptions: the Polish phrases the editor prints on pictures
// and prints (OPISY.POL of the program folder, one a line, grown by every
// phrase printed for the first time) and their translations in the chosen
// language (OPISY.ANG, OPISY.NIE, OPISY.INN: line n translates line n).
#include <string>

namespace qd6::edytor {

struct Edytor;

// The text to print for a phrase: phrase + suffix, or its translation +
// suffix while a picture or print is made in a language other than Polish
// (a missing translation sets BrakTlumaczenia and keeps the phrase).
std::string CzytajOpisOpcji(const Edytor& e, const std::string& fraza, const std::string& przyrostek);
// A phrase on the drawing: as it stands on the screen, through
// CzytajOpisOpcji on pictures and prints.
std::string OpisNaRysunku(const Edytor& e, const std::string& fraza, const std::string& przyrostek = "");
// Chooses the language of the descriptions (0 Polish, 1 English, 2 German,
// 3 other) and writes the task header; false with the system's message when
// its file is missing (nothing written) or holds no text (the language is
// taken all the same).
bool CzytajOpisyJezyka(Edytor& e, int jezyk);
// The file of a language, in the program folder.
std::string PlikOpisow(const Edytor& e, int jezyk);

// After a picture, print or saved list: "Brak opisu niektórych haseł" when
// a phrase had no translation; the mark is cleared.
void OstrzezOBrakuTlumaczenia(Edytor& e);

// While a picture or print is made: the phrases are translated.
struct TlumaczenieWydruku {
  explicit TlumaczenieWydruku(Edytor& e);
  ~TlumaczenieWydruku();
  TlumaczenieWydruku(const TlumaczenieWydruku&) = delete;
  TlumaczenieWydruku& operator=(const TlumaczenieWydruku&) = delete;
  Edytor& e_;
  bool poprzednie;
};

}  // namespace qd6::edytor
