#pragma once
// The shared printer page of the RC member calculator: the initial-data
// band, the results picture (two quarters each) and the limit-state reports
// (one quarter each) of one session go onto one page of one printer job,
// divided into four quarters. The slot file "ind.bin" in the task folder, a
// file of one-byte records holding one record, counts the quarters already
// used while a page is open; it does not exist while no page is open.
#include <cstdint>
#include <functional>
#include <string>

#include "ui/canvas.h"

namespace qd6::wyniki {
struct Wyniki;
}

namespace qd6::zelbet {

inline constexpr const char* PlikSlotowStrony = "ind.bin";

// The quarters used of the open page; 0 when the file is missing or
// unreadable.
int CzytajLicznikCwiartek(const std::string& folder);
// Rewrites the file with the count; false when it cannot be written.
bool ZapiszLicznikCwiartek(const std::string& folder, int licznik);
// Erases the file; a missing file is no error.
void UsunLicznikCwiartek(const std::string& folder);

// Draws a picture on the printer canvas: width W, height H, the page offset
// q of its quarter.
using TRysunekStrony = std::function<void(ui::Canvas& c, int W, int H, int q)>;

// A picture of two quarters (the band of the input form, the results
// picture), W = 0.95 of the page width and H = 0.7·W: into quarters 1-2
// after the print dialog (the job begins), into 2-3, or into 3-4 (the page is
// printed); with quarter 4 used the page is printed first and a new one
// begun. False when the print dialog was cancelled or the job failed.
bool DrukujDwieCwiartki(const wyniki::Wyniki& w, const std::string& folder, const TRysunekStrony& rysuj);

// A limit-state report of one quarter, H = 0.35·W: quarter 1 after the print
// dialog (job title "Kalkulator żelbetu - Przekroje"), quarters 2 and 3, and
// quarter 4, after which the page is printed.
bool DrukujCwiartke(const wyniki::Wyniki& w, const std::string& folder, const TRysunekStrony& rysuj);

}  // namespace qd6::zelbet
