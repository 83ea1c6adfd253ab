#pragma once
// The support base: the folder "Baza_Podpor" of the program folder, one
// ".slp" file of one 216-byte record per column or wall description, which
// the column and wall dialogs save ("Zapisz") and read ("Czytaj").
#include <cstdint>
#include <string>

#include "common/plik_zadania.h"
#include "common/rekord.h"

namespace qd6::edytor {

#pragma pack(push, 1)
// A column (offset 56 = 1) or a wall (0); the fields a kind does not use
// and those of unchecked parts are 0.
struct TOpisSlupaSciany {
  ShortString<40> Opis;              // 0
  ShortString<6> KlasaGorna;         // 41: text of the upper class list
  ShortString<6> KlasaDolna;         // 48
  std::uint8_t Zero55;               // 55
  std::uint8_t Slup;                 // 56: 1 column, 0 wall
  std::uint8_t Nad;                  // 57: "Słup NAD" / "Ściana NAD"
  std::uint8_t Fundament;            // 58
  std::uint8_t GornyPrzegubGora;     // 59
  std::uint8_t GornyOkragly;         // 60
  std::uint8_t PodatnyZ;             // 61
  std::uint8_t DolnyOkragly;         // 62
  std::uint8_t DolnyPrzegubGora;     // 63
  std::uint8_t DolnyPrzegubDol;      // 64
  std::uint8_t Pogrubic3x;           // 65
  std::uint8_t DwieWarstwy;          // 66
  std::uint8_t Zero67;               // 67
  std::int32_t IndeksGorny;          // 68
  std::int32_t IndeksDolny;          // 72
  std::uint8_t Zero76[12];           // 76
  double ModulGorny;                 // 88: MPa
  double ModulDolny;                 // 96: MPa
  double ModulC;                     // 104: MPa/m, the footing's subgrade
  double CiezarDolnego;              // 112: kN/m³
  double Redukcja;                   // 120
  double KatObrotu;                  // 128: degrees (columns)
  double CiezarGornego;              // 136: kN/m³ (walls of two layers)
  double Zero144;                    // 144
  double WysokoscGorna;              // 152: m
  double GornyX;                     // 160: size X, diameter, or thickness
  double GornyY;                     // 168
  double WysokoscDolna;              // 176
  double DolnyX;                     // 184
  double DolnyY;                     // 192
  double FundamentX;                 // 200: size X, or a wall footing's width
  double FundamentY;                 // 208
};
#pragma pack(pop)
QD6_ROZMIAR(TOpisSlupaSciany, 216);
QD6_POLE(TOpisSlupaSciany, KlasaGorna, 41);
QD6_POLE(TOpisSlupaSciany, KlasaDolna, 48);
QD6_POLE(TOpisSlupaSciany, Slup, 56);
QD6_POLE(TOpisSlupaSciany, DwieWarstwy, 66);
QD6_POLE(TOpisSlupaSciany, IndeksGorny, 68);
QD6_POLE(TOpisSlupaSciany, IndeksDolny, 72);
QD6_POLE(TOpisSlupaSciany, ModulGorny, 88);
QD6_POLE(TOpisSlupaSciany, CiezarGornego, 136);
QD6_POLE(TOpisSlupaSciany, WysokoscGorna, 152);
QD6_POLE(TOpisSlupaSciany, FundamentY, 208);

// The folder of the base (the program folder given, or the running
// program's).
std::string FolderBazyPodpor(const std::string& folderProgramu);

// The description of a base file: Ok, Brak for a missing file, or
// Zniszczony for a file of another size ("Stara postać pliku").
StanPliku CzytajOpisPodpory(const std::string& plik, TOpisSlupaSciany& r);
// The file made of the one record (created or replaced).
StanPliku ZapiszOpisPodpory(const std::string& plik, const TOpisSlupaSciany& r);

}  // namespace qd6::edytor
