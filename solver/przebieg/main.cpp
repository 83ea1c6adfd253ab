// Kalder6: the solver of the suite.
#include "common/opcje_programu.h"
#include "solver/przebieg/forma_solvera.h"
#include "solver/rozklad_rzadki.h"

int main(int argc, char** argv) {
  if (qd6::OdpowiedzNaOpcje("Kalder6", argc, argv)) return 0;
  // Before any other thread exists: the numerical libraries get the thread
  // count of the settings (one by default), also in their environment.
  qd6::kalder::UstawSrodowiskoWatkow(qd6::kalder::WatkiZUstawien());
  return qd6::kalder::UruchomKalder6(argc, argv);
}
