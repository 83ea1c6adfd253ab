#pragma once
// A task: a folder and a base name. Each kind of data of the task is one file
// in that folder, named by the base name, a point and an upper-case extension.
// PlikiZadania binds one file variable to each of the 82 files with the record
// size that is part of the format; binding opens nothing.
#include <cstdint>
#include <string>
#include <vector>

#include "common/naglowek_zadania.h"
#include "common/plik_zadania.h"

namespace qd6 {

// The 82 files in the order of binding: extension and record size in bytes.
// Text files and files the editor never opens with a record size are bound
// with a size of 1 byte.
#define QD6_PLIKI_ZADANIA(X) \
  X(WSP, 4) X(IMP, 72) X(SKV, 1) X(GRP, 81) X(OSP, 96) X(FRA, 1) X(OGL, 528) X(NOT, 1) \
  X(CAD, 32) X(WEZ, 24) X(KIE, 24) X(KIZ, 24) X(KIW, 72) X(KIG, 72) X(BEL, 40) X(PLY, 44) \
  X(BLP, 100) X(MAT, 180) X(MAP, 288) X(GRU, 48) X(GRW, 168) X(TYP, 192) X(POD, 36) X(PTX, 152) \
  X(NPD, 160) X(ZPD, 128) X(SLU, 40) X(TGR, 84) X(EGR, 16) X(SGR, 1) X(WIE, 16) X(ZAL, 40) \
  X(PRZ, 320) X(TYG, 68) X(KON, 24) X(ZMS, 16) X(PGP, 24) X(PGO, 12) X(MAS, 8) X(MAW, 8) \
  X(WAR, 232) X(DOD, 1) X(DEN, 1) X(AEN, 32) X(DEF, 8) X(DRU, 4840) X(SRU, 56) X(SPR, 56) \
  X(SKU, 32) X(TYL, 92) X(LIB, 28) X(LIS, 28) X(LIP, 28) X(TYC, 72) X(CIS, 24) X(LIC, 28) \
  X(TEM, 16) X(TEN, 16) X(TEO, 16) X(TEW, 12) X(TEB, 16) X(TEP, 16) X(SKB, 12) X(SKP, 12) \
  X(MON, 16) X(PRW, 36) X(ZMM, 16) X(ZMB, 8) X(ZMC, 8) X(ZME, 8) X(ZMG, 8) X(ZMP, 16) \
  X(ROW, 24) X(NUR, 24) X(WES, 32) X(BES, 48) X(PLS, 48) X(ZBT, 104) X(ZBP, 104) X(ZB3, 128) \
  X(PWP, 1) X(PWM, 1)

struct PlikiZadania {
#define QD6_POLE_PLIKU(ext, rozmiar) PlikZadania ext;
  QD6_PLIKI_ZADANIA(QD6_POLE_PLIKU)
#undef QD6_POLE_PLIKU

  // Every bound file with its extension, in the order of binding.
  struct Wpis {
    const char* rozszerzenie;
    std::size_t rozmiarRekordu;
    PlikZadania PlikiZadania::*plik;
  };
  static const std::vector<Wpis>& Tabela();
};

inline constexpr int LiczbaPlikowZadania = 82;

// The untitled task: the argument "$$$" names the files "Bez_nazwy".
inline constexpr const char* ZadanieBezNazwy = "$$$";
inline constexpr const char* NazwaBezNazwy = "Bez_nazwy";

// The task as the programs hold it: folder, base name, bound files and the
// general record in memory.
struct Zadanie {
  std::string Folder;  // empty: the current folder
  std::string Nazwa;   // base name without folder and extension
  PlikiZadania Pliki;
  TNaglowekZadania Naglowek{};

  // Folder plus name plus "." plus the extension.
  std::string Sciezka(const std::string& rozszerzenie) const;
  // Folder plus a file name of the task folder.
  std::string PlikWFolderze(const std::string& nazwaPliku) const;
};

// Splits a command-line task path into folder and base name: `/` separates
// folders (a `\` is a character of a name, as Linux has it), an extension is
// cut, and "$$$" gives "Bez_nazwy".
void RozbierzSciezkeZadania(const std::string& argument, std::string& folder, std::string& nazwa);

// Binds the 82 file variables to the task's folder and name; replaces the
// previous binding; opens nothing.
void PrzypiszPlikiZadania(Zadanie& zadanie);
void PrzypiszPlikiZadania(Zadanie& zadanie, const std::string& folder, const std::string& nazwa);

// The name of section description file n: the task name followed by ".00" and
// n for n <= 9, "." and n for n >= 100, and ".0" and n otherwise.
std::string NazwaPlikuNumerowana(const std::string& nazwaZadania, std::int32_t numer);

}  // namespace qd6
