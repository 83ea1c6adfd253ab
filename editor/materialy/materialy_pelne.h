#pragma once
// Full (anisotropic) materials and shell materials: the records the
// full-description dialogs build, the shell material file of the task (.MAP)
// and the two material bases of the program folder, "BazaMaterialow"
// (180-byte material records) and "BazaDlaPowlok" (288-byte shell material
// records).
#include <cstdint>
#include <string>
#include <vector>

#include "common/plik_zadania.h"
#include "common/rekordy_modelu.h"
#include "editor/edytor.h"

namespace qd6::edytor {

// The values of the full-description dialog of plane and plate models.
struct OpisPelny {
  std::string Nazwa;
  double D[6] = {};       // D11, D12, D13, D22, D23, D33 in MPa
  double Kat = 0;         // the material axis to X, degrees
  double E = 0, Ni = 0;   // the moment (stress) matrix
  double Ciezar = 0;      // kN/m³
  double AlfaX = 0, AlfaY = 0, AlfaZ = 0;
};

// The material record of a full description: the name as typed (at most 80
// characters), the full-description mark, kind 0 and the values.
TMaterial RekordPelny(const OpisPelny& o);
// Its entry of "BazaMaterialow": the record of RekordPelny, with the Z
// coefficient only where the dialog shows it (model types 7 and 8), so
// that an entry taken later is a whole material.
TMaterial WpisBazyPelny(const OpisPelny& o, bool zAlfaZ);

// The values of the shell material dialog.
struct OpisPowloki {
  std::string Nazwa;
  double Dp[6] = {};  // plate matrix, MPa
  double Dt[6] = {};  // membrane matrix, MPa
  double Ciezar = 0;
  double AlfaX = 0, AlfaY = 0;
};
// The 288-byte record: zero but for the name and the values (no own
// number, no axis points).
TMaterialPowloki RekordPowloki(const OpisPowloki& o);
OpisPowloki OpisRekorduPowloki(const TMaterialPowloki& r);

// The folder of the material bases: the program folder the calculation
// knows, else the folder of the running program.
std::string FolderBaz(const Edytor& e);

// The bases of the program folder `folder`.
inline constexpr const char* BazaMaterialow = "BazaMaterialow";
inline constexpr const char* BazaDlaPowlok = "BazaDlaPowlok";
PlikZadania PlikBazy(const std::string& folder, const char* nazwa, std::size_t rozmiar);
// Appends an entry, creating the base when it is missing; false when it
// could not be written.
bool DodajDoBazyMaterialow(const Edytor& e, const std::string& folder, const TMaterial& m);
bool DodajDoBazyPowlok(const Edytor& e, const std::string& folder, const TMaterialPowloki& m);
// The entries of a base; a damaged base (a part record at its end) gives
// its whole records and false.
bool CzytajBazePowlok(const std::string& folder, std::vector<TMaterialPowloki>& wpisy);

// Stores the shell material `m` of the dialog: its own number is the number
// of .MAP records + 1 (1 without the file), it is appended to .MAP, and the
// material record of kind 6 that refers to it (name, class byte = that
// number) is the result. False when .MAP is damaged or cannot be written;
// nothing is written then.
bool ZapiszMaterialPowloki(Edytor& e, TMaterialPowloki& m, TMaterial& wynik);

// The three axis points of the shell material `m` (x, y, z in m each) put
// into it and its record rewritten in .MAP at its own number. False (with
// the message) when the record cannot be written; .MAP keeps what it held.
bool UstawPunktyMaterialuPowloki(Edytor& e, TMaterialPowloki& m, const double (&punkty)[3][3]);

}  // namespace qd6::edytor
