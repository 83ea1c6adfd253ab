// Kalder6: the solver of the suite.
#include "solver/przebieg/forma_solvera.h"

int main(int argc, char** argv) { return qd6::kalder::UruchomKalder6(argc, argv); }
