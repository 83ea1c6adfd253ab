#include "common/opcje_programu.h"

#include <cstdio>
#include <cstring>

#ifndef QD6_WERSJA
#error "QD6_WERSJA: the version of the suite comes from the build (project VERSION)"
#endif

namespace qd6 {
namespace {

struct TOpisProgramu {
  const char* Program;
  const char* Wywolanie;   // the arguments, after the program's name
  const char* Cel;         // what the program does
  const char* Argumenty;   // one line per argument
};

// The programs' own arguments, as their command lines take them.
const TOpisProgramu kProgramy[] = {
    {"Tobrin6", "[ZADANIE [MODEL]]", "Edytor modelu konstrukcji pakietu QD6.",
     "  ZADANIE  ścieżka zadania, bez rozszerzenia lub z .OGL; \"$$$\" to nowe\n"
     "           zadanie bez nazwy (Bez_nazwy)\n"
     "  MODEL    model nowego zadania: Krata2D, Krata3D, Belka, Rama2D, Ruszt,\n"
     "           Rama3D, Tarcza, Plyta lub Powloka (\"Stare\" dla istniejącego)\n"},
    {"Kalder6", "ZADANIE", "Obliczenia statyczne i dynamiczne zadania pakietu QD6 (solver).",
     "  ZADANIE  ścieżka zadania bez rozszerzenia\n"},
    {"Varnel6", "ZADANIE", "Wyniki obliczeń i wymiarowanie elementów pakietu QD6.",
     "  ZADANIE  ścieżka zadania; rozszerzenie .PRD otwiera wyniki dynamiki,\n"
     "           każde inne (lub jego brak) wyniki statyki\n"},
    {"Sekvio6", "[PLIK_PRZEKROJU [STRONA]]", "Charakterystyki przekrojów prętów pakietu QD6.",
     "  PLIK_PRZEKROJU  plik przekroju do otwarcia\n"
     "  STRONA          strona wybrana na początku\n"},
    {"Vyr6", "", "Menedżer zadań pakietu QD6: wybór zadania i uruchamianie programów.", ""},
};

const TOpisProgramu* Znajdz(const std::string& program) {
  for (const TOpisProgramu& p : kProgramy)
    if (program == p.Program) return &p;
  return nullptr;
}

}  // namespace

const char* WersjaPakietu() { return QD6_WERSJA; }

std::string OpisWywolania(const std::string& program) {
  const TOpisProgramu* p = Znajdz(program);
  if (!p) return {};
  std::string t = std::string("Użycie: ") + p->Program + (*p->Wywolanie ? " " : "") + p->Wywolanie + "\n" + p->Cel +
                  "\n\n" + p->Argumenty + (*p->Argumenty ? "\n" : "") +
                  "Opcje:\n"
                  "  --help     ten opis\n"
                  "  --version  wersja programu\n";
  return t;
}

bool OdpowiedzNaOpcje(const std::string& program, int argc, char** argv) {
  if (argc < 2 || !argv[1]) return false;
  std::string tekst;
  if (std::strcmp(argv[1], "--help") == 0) tekst = OpisWywolania(program);
  else if (std::strcmp(argv[1], "--version") == 0) tekst = program + " (QD6) " + WersjaPakietu() + "\n";
  else return false;
  std::fputs(tekst.c_str(), stdout);
  std::fflush(stdout);
  return true;
}

}  // namespace qd6
