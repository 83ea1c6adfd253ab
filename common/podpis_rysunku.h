#pragma once
// What the picture output of the editor and of the results program keeps
// for a whole run: the caption and output choice of the last picture
// (TPodpisRysunku, filled by the caption dialog "Podpis rysunku") and the
// page of pictures being printed (filled by the print set-up dialog
// "Rysunek"). Data only; the dialogs are in komunikaty/okno_podpisu.h and
// komunikaty/okno_strony.h.
#include <cstdint>
#include <string>

namespace qd6 {

struct TPodpisRysunku {
  std::string Prefiks;          // put at the start of the caption ("Rys." when empty)
  std::string Opis;             // the caption text (the task's title when empty)
  std::string NazwaPliku;       // picture file name without folder and extension
  std::string Katalog;          // folder of picture files, no closing separator
  bool ZPrefiksem = false;
  bool ZNumerem = false;
  bool DoPlikuLubSchowka = false;  // not to the printer
  bool FormatPCX = false;          // else BMP
  bool DoSchowka = true;
  bool Seria = false;              // the caption dialog is not shown again
  bool Rastry = false;             // maps hatched instead of coloured
  bool Kolor = true;               // the clipboard picture keeps its colours
  bool SchowekTekst = false;
  bool SchowekLokalizacja = false;
  bool SchowekKontur = false;
  bool Lustro = false;             // the file or clipboard picture upside down
  std::int32_t Numer = 0;          // the last picture's number
  std::int32_t Szerokosc = 0;      // pixels of a file or clipboard picture
  std::int32_t Wysokosc = 0;
};

// The page of pictures being printed, kept between pictures of a run.
struct StanStronyRysunkow {
  int RysunkiNaStronie = 0;      // pictures already on the page; 0 a new page
  int MiejscaNaStronie = 0;      // positions of the page
  bool BrakWydruku = true;       // no print job is open
  bool PokazStroneRysunkow = true;  // the set-up dialog is shown before a picture
  bool DrukPionowo = false;      // "Pionowo" of the page being printed
  std::int32_t SkalaMinimalna = 0;
};

// The printer values of the settings (key PRINTER), read once at start;
// each is used where a value is missing or empty as its default here.
struct UstawieniaDrukarki {
  bool Kolorowa = false;  // colour pictures and prints
  bool HP4L = false;      // a full page starts a new page of the same job
  int Lewy = 7, Prawy = 7, Gorny = 7, Dolny = 7;  // smallest margins, mm
  int Szerokosc = 210, Wysokosc = 297;            // page, mm
  int PrintSkala = 197;   // printable width of the page, mm
  int GrLini = 1;         // line width factor of pictures and prints
  bool XP = true;         // prints are painted straight onto the page
};
// Reads them from SOFTWARE\QD6\Setup\PRINTER.
UstawieniaDrukarki CzytajUstawieniaDrukarki();

// The number typed in a field of the picture dialogs: its first number
// (digits with a point or a comma), the unit text after it ignored; 0
// without one.
double LiczbaPola(const std::string& tekst);

// The print font sizes (points) by 1-based index 1..14: 4, 5, 6, 8, 10, 12,
// 14, 16, 18, 20, 22, 24, 26, 28; an index outside gives 8.
int RozmiarCzcionkiWydruku(int indeks);

}  // namespace qd6
