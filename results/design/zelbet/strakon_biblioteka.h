#pragma once
// The reinforced-concrete formula library Strakon as Varnel6 uses it: loaded
// once from the program folder by its file name, its functions bound by name.
// Varnel6 does not start without the first eight; the last three are bound
// when present. Nothing crosses the boundary but doubles, integers and bools.
#include <cstdint>
#include <string>

namespace qd6::zelbet {

struct TFunkcjeStrakon {
  using TRozmiescPrety = void (*)(double, double, double, double, double, double, bool, std::int32_t*,
                                  std::int32_t*, std::int32_t*, std::int32_t*, double*);
  using TMomentBezwladnosci = void (*)(double, double, double, double, double, double, double, double, double,
                                       double, double, double, double, double*, double*);
  using TKsi = double (*)(double);
  using TFunkcja11 = double (*)(double, double, double, double, double, double, double, double, double, double,
                                double);
  using TNosnoscMrd = void (*)(double, double, double, double, double, double, double, double, double, double,
                               double, double, double, double*, double*, bool*);
  using TReakcjaQ = void (*)(double, double, double, double, double, double, double*, double*);
  using TMomentQ = double (*)(double, double, double, double, double, double, double);

  TRozmiescPrety RozmiescPrety = nullptr;
  TMomentBezwladnosci MomentBezwladnosciI = nullptr;
  TMomentBezwladnosci MomentBezwladnosciII = nullptr;
  TKsi Ksi = nullptr;
  TFunkcja11 XeffPrzySciskaniu = nullptr;
  TFunkcja11 MaksymalnyMimosrodPrzySciskaniu = nullptr;
  TFunkcja11 SilaKrytyczna = nullptr;
  TFunkcja11 WspolczynnikPelzania = nullptr;
  TNosnoscMrd NosnoscMrd = nullptr;
  TReakcjaQ ReakcjaQ = nullptr;
  TMomentQ MomentQ = nullptr;

  bool Kompletne() const;  // the first eight are bound
};

// File name of the library in the program folder.
inline constexpr const char* PlikBibliotekiStrakon = "libStrakon.so";

// The folder of the running program.
std::string FolderProgramu();

// Loads libStrakon.so from `folder` (the program folder when empty) and binds
// its functions. On failure returns false with the system's message in
// `komunikat` ("Brak biblioteki libStrakon.so", or the missing function) and
// leaves no library loaded; the caller shows the message. A second call
// releases the library loaded before.
bool ZaladujStrakon(std::string& komunikat, const std::string& folder = std::string());
// Releases the library; the functions are unbound.
void ZwolnijStrakon();
// The bound functions (all null until ZaladujStrakon succeeded).
const TFunkcjeStrakon& Strakon();

}  // namespace qd6::zelbet
