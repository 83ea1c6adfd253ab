#pragma once
// The two options every program of the suite answers before it reads its
// command line: "--help" prints how the program is started and "--version"
// its version, both in Polish on standard output; the program then ends
// with exit code 0 without reading or writing anything. Any other first
// argument is the program's own (a task, a section file).
#include <string>

namespace qd6 {

// The version of the suite, as the package names it ("6.24.0").
const char* WersjaPakietu();

// The text of "--help" of a program of the suite ("Tobrin6", "Kalder6",
// "Varnel6", "Sekvio6", "Vyr6"); empty for another name.
std::string OpisWywolania(const std::string& program);

// True when the first argument is "--help" or "--version": the text is
// printed and the caller ends with exit code 0.
bool OdpowiedzNaOpcje(const std::string& program, int argc, char** argv);

}  // namespace qd6
