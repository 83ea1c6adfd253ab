#pragma once
// The output of a list: the text file ("Zapisz"), the clipboard text
// ("Schowek") and the printed pages ("Drukuj") through the line printer,
// which lays lines 4 mm apart on portrait pages, heads each page with the
// module line and ends numbered pages with a footer. The print state and
// the page settings outlive each print: the first in the program's state,
// the second in the task header, written back after every list print.
#include <string>
#include <vector>

#include "komunikaty/wydruk_linii.h"
#include "results/listy/lista.h"
#include "ui/printer.h"

namespace qd6::wyniki {

// The first line of printed pages and saved lists: the module name of the
// model family, "  wersja 6.24". The fixed words of these lines pass the
// output translation: in the task's description language while a list is
// printed, saved or copied.
std::string LiniaModulu(Wyniki& w);

// "Data: …; Czas: …; Zadanie: …; Typ: …".
std::string NaglowekListy(Wyniki& w);

// The heading line of a file: the first ten headings that are not empty,
// each padded on the left to its column width.
std::string LiniaNaglowkowPliku(const TLista& l);
// The heading line of a print: " Atrybut" with exactly one blank in front,
// the others padded; in the continuation form heading 0 loses its first
// character.
std::string LiniaNaglowkowDruku(const TLista& l, bool ciag);

// The caption line of a saved list and of a printed one (which names the
// variant too). A saved full list of all variants has its caption and
// "; "; every other saved list names the shown variant or envelope, also
// those printed under their caption alone.
std::string PodpisPliku(Wyniki& w, const TLista& l);
std::string PodpisDruku(Wyniki& w, const TLista& l);

// The lines of the saved list.
std::vector<std::string> LinieZapisu(Wyniki& w, const TLista& l);
// Writes them in code page 1250 through a temporary file; false when the
// file cannot be written (nothing left under the name).
bool ZapiszListeDoPliku(Wyniki& w, const TLista& l, const std::string& sciezka);

// The clipboard text: the caption (in the output language), the headings joined by TAB, each line's
// words joined by TAB, CR LF after each.
std::string TekstSchowka(Wyniki& w, const TLista& l);

// ---- the line printer ----
// The lines a page holds (0 in the task: 66).
int LiniiStrony(const TNaglowekZadania& h);
// The fewest lines a page must hold for a list to go on from page to
// page: the header of a continuation page (module line, dashes, column
// headings), one line of the list and, on numbered pages, the footer. On
// a smaller page every page would be full with its own header.
int NajmniejLiniiStrony(const TNaglowekZadania& h);

class DrukarkaLinii {
 public:
  DrukarkaLinii(Wyniki& w, ui::Printer& p);
  DrukarkaLinii(const DrukarkaLinii&) = delete;
  DrukarkaLinii& operator=(const DrukarkaLinii&) = delete;
  // Begins the job when a new one is due and prints the page header; with
  // `ciag` (a page break inside a list) the heading line follows it.
  bool NaglowekStrony(bool ciag, const TLista* l);
  // The list whose headings continuation pages repeat.
  void UstawListe(const TLista* l) { lista_ = l; }
  // Prints a line (empty: a blank line) at the next line place in the
  // given font; a full page ends with its footer (numbered pages) and
  // the next one begins with its header.
  bool Linia(const std::string& tekst, const std::string& kroj = "Courier New", bool gruby = false) {
    return druk_.Linia(tekst, kroj, gruby);
  }
  // The picture under the current line (the model alone with
  // `tylkoModel`); its box and 10 mm more take the line places. A picture
  // that reaches the page's last line places ends the page.
  bool Rysunek(bool tylkoModel);
  // The footer: dashes to the right margin and the page number; the page
  // number goes up and the page ends.
  void StopkaStrony() { druk_.StopkaStrony(); }
  // Ends the page: a new page of the job with HP4L, else the job ends.
  void KoniecStrony() { druk_.KoniecStrony(); }

 private:
  // The lines of the page header: the module line, the dashes and, on a
  // continuation page or while the list window is open, the headings.
  bool LinieNaglowka(bool ciag);
  Wyniki& w_;
  WydrukLinii druk_;
  const TLista* lista_ = nullptr;
};

// The beginning of a print, unless it continues the open page: the page
// header (`l` the list whose headings continuation pages repeat), the list
// header line and its dashes unless the task prints none, and "Opis: "
// with the description. False when a line could not be printed.
bool NaglowekWydruku(Wyniki& w, DrukarkaLinii& d, const TLista* l);
// The end of a print, unless prints continue on the page: a numbered page
// ends with its footer, another one with the page end; the task header is
// written back in any case.
void KoniecWydruku(Wyniki& w, DrukarkaLinii& d);

// Prints the list: page header, list header and "Opis" unless the page
// continues, the caption, the headings and the lines (and the minimum
// box); the page ends unless prints continue on it. The task header is
// written back in any case. False when the job could not begin; a page
// too small for the list to go on is not begun.
bool DrukujListe(Wyniki& w, const TLista& l);

}  // namespace qd6::wyniki
