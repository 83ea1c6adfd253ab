#pragma once
// The report list of the design parts of the results program: the lines of
// one text report (a steel or timber member report, a reinforced-concrete
// summary, a punching or foundation report), at most 80 characters each,
// which the list window shows, prints, saves and copies; and the
// documentation files (.WST of steel design, .WDR of timber design) into
// which saved reports go, one analysis after another, each closed by a
// separator of 40 "=".
#include <string>
#include <vector>

namespace qd6 {

// The longest line of a report, in characters.
inline constexpr std::size_t DlugoscWierszaListy = 80;

struct TBuforListy {
  std::vector<std::string> Linie;  // UTF-8, in the order written
};

// Appends a text as one or more lines: pieces of 77 characters, each framed
// by one blank before and two after, so that no character of the text is
// lost to the 80-character line. An empty text adds nothing.
void DodajWierszListy(TBuforListy& bufor, const std::string& tekst);
// Appends a text as one line as it stands, cut to 80 characters; an empty
// text adds an empty line.
void DodajWierszOpisu(TBuforListy& bufor, const std::string& tekst);

// The first n characters (not bytes) of a UTF-8 text.
std::string PierwszeZnaki(const std::string& tekst, std::size_t n);
// The length of a UTF-8 text in characters.
std::size_t LiczbaZnakow(const std::string& tekst);
// The text with blanks appended until it has at least n characters.
std::string Dopelnij(const std::string& tekst, std::size_t n);
// The text with blanks in front until it has at least n characters.
std::string DopelnijZLewej(const std::string& tekst, std::size_t n);

// ---- documentation files ----
// The separator that opens the file and closes every analysis.
std::string SeparatorDokumentacji();

// Appends an analysis: the file is created with its first separator when
// missing; then the lines and one separator.
[[nodiscard]] bool DopiszAnalize(const std::string& sciezka, const std::vector<std::string>& linie);

// The analyses of a file: every line after the first that begins with "="
// closes one. An empty line marks the file as damaged. A missing file has
// none.
int LiczbaAnaliz(const std::string& sciezka, bool& uszkodzony);

// The analyses saved in a file, counted by its separator lines alone (the
// first opens the file, every other closes one analysis); empty lines are
// ordinary lines here. A missing file has none.
int ZapisaneAnalizy(const std::string& sciezka);

// The titles of the analyses for the menu: for every line that begins with
// "=" and is not the last line, the next line without its text up to the
// first colon and the one character behind it.
std::vector<std::string> TytulyAnaliz(const std::string& sciezka);

// The lines of analysis k (1-based): the lines after the k-th separator up
// to the next one or the end of the file, each cut to 80 characters. False
// when the file cannot be read or holds fewer than k separators.
[[nodiscard]] bool CzytajAnalize(const std::string& sciezka, int k, std::vector<std::string>& linie);

// Rewrites the file without analysis k (1-based) and the separator in front
// of it; every kept line cut to 80 characters.
[[nodiscard]] bool UsunAnalize(const std::string& sciezka, int k);

}  // namespace qd6
