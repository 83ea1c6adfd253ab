// Kalder6: the solver of the suite.
#include "solver/przebieg/forma_solvera.h"
#include "solver/rozklad_rzadki.h"

int main(int argc, char** argv) {
  // Before any other thread exists: the numerical libraries get the thread
  // count of the settings (one by default), also in their environment.
  qd6::kalder::UstawSrodowiskoWatkow(qd6::kalder::WatkiZUstawien());
  return qd6::kalder::UruchomKalder6(argc, argv);
}
