#pragma once
// The line printer of text prints (lists, reports): lines 4 mm apart on
// portrait pages, the first at the task's top margin; a full page ends, with
// the numbered footer when pages are numbered, and the next page begins
// with the header its owner prints. A job begins with the first page after
// the last job ended; with "HP4L" full pages go on in the same job, else
// each page is a job of its own. The editor and the results program print
// through it, each with its own page header and its own print state.
#include <cstdint>
#include <functional>
#include <string>

#include "common/naglowek_zadania.h"
#include "common/podpis_rysunku.h"
#include "ui/printer.h"

namespace qd6 {

// Where the footer line stands: on the last line place of the page counted
// from the page's top margin (the editor), or on the bottom strip of the
// paper (the results program).
enum class PolozenieStopki { OdGory, OdDolu };

// The program's print state, which outlives each print.
struct StanWydrukuLinii {
  std::int32_t& LiniiWBuforze;  // lines printed on the open page; 0: none open
  bool& NowyDokument;           // the next page begins a new job
  bool& StronaZakonczona;       // the next line begins a new page of the job
  double& PikseleNaMm;          // printer pixels per mm of the job
};

class WydrukLinii {
 public:
  // `domyslnieLinii`: the lines of a page while the task holds 0.
  WydrukLinii(StanWydrukuLinii s, TNaglowekZadania& h, const UstawieniaDrukarki& d, ui::Printer& p,
              int domyslnieLinii, PolozenieStopki stopka);

  // Prints the header of a page that a page break opened; unset: none.
  std::function<bool()> NaglowekCiagu;

  int LiniiStrony() const;
  // Begins the job when a new one is due (portrait, the pixels per mm of
  // its page), else the page after a finished one; false when the job
  // cannot begin.
  bool PoczatekStrony();
  // Prints a line (empty: a blank line) at the next line place in the given
  // font; a full page ends and the next begins with its header.
  bool Linia(const std::string& tekst, const std::string& kroj = "Courier New", bool gruby = false);
  // `n` line places taken by something else (a picture) on the page.
  bool Odstep(int n);
  // The footer: dashes to 180 mm and the page number; the number goes up
  // and the page ends.
  void StopkaStrony();
  // Ends the page: the next page of the job with "HP4L", else the job ends.
  void KoniecStrony();
  // The left margin and the top of line `linia` in printer pixels.
  int Lewo() const;
  int Gora(int linia) const;

 private:
  bool DalejNaStronie();
  StanWydrukuLinii s_;
  TNaglowekZadania& h_;
  const UstawieniaDrukarki& d_;
  ui::Printer& p_;
  int domyslnieLinii_;
  PolozenieStopki stopka_;
};

}  // namespace qd6
