#include "solver/solver.h"

#include "solver/pliki_tymczasowe.h"
#include "solver/watki.h"

namespace qd6::kalder {

namespace {
std::unique_ptr<Solver>& Instancja() {
  static std::unique_ptr<Solver> s = std::make_unique<Solver>();
  return s;
}
}  // namespace

Solver& StanSolvera() { return *Instancja(); }

Solver& NowyStanSolvera() {
  Instancja() = std::make_unique<Solver>();
  return *Instancja();
}

SciezkaRobocza Solver::PlikTymczasowy(const char* nazwa) const {
  return SciezkaRobocza{SciezkaTymczasowa(DyskTymczasowy, SciezkaZadania(), nazwa), magazyn.get()};
}

void Solver::UsunPlikiTymczasowe() const {
  // While another live run holds the lock, the work folder is its own.
  if (Blokada.Obca()) return;
  magazyn->Wyczysc();
  kalder::UsunPlikiTymczasowe(DyskTymczasowy, SciezkaZadania());
}

int Solver::Watki() const { return rownania.watki > 0 ? rownania.watki : WatkiZUstawien(nullptr); }

void UstawZadanie(Solver& s, const std::string& sciezka) {
  std::string folder, nazwa;
  RozbierzSciezkeZadania(sciezka, folder, nazwa);
  PrzypiszPlikiZadania(s.zadanie, folder, nazwa);
}

}  // namespace qd6::kalder
