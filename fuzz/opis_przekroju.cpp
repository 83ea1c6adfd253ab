// The three readers of a section description file (1792-byte records): the
// editor's outline for drawing, the solver's variable section, and the
// section program reading its own file back.
#include "common/naglowek_zadania.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "fuzz/wspolne.h"
#include "sections/plik_przekroju.h"
#include "sections/sekvio.h"
#include "solver/przekroje.h"
#include "solver/solver.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qd6::fuzz::Folder();
  qd6::edytor::UstawObslugeKomunikatow(qd6::edytor::StanEdytora(), [](const qd6::edytor::Komunikat& k) { return k.Przycisk2.empty(); });
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  using namespace qd6;
  const auto folder = fuzz::PustyFolderZadania();
  fuzz::ZapiszPlik(folder / "T.001", {dane, rozmiar});

  edytor::NowyStanEdytora();
  edytor::UstawZadanie(edytor::StanEdytora(), (folder / "T").string());
  edytor::StanEdytora().NumerPrzekroju = 1;
  TRekordPrzekrojuPlik naglowek{};
  edytor::CzytajOpisPrzekroju(edytor::StanEdytora(), naglowek);

  kalder::Solver& s = kalder::NowyStanSolvera();
  kalder::UstawZadanie(s, (folder / "T").string());
  s.wezly.Wspolrzedne = {{0, 0, 0}, {3, 0, 0}};
  if (kalder::CzytajPrzekrojZPliku(s, 1)) {
    kalder::TPrzekrojObliczeniowy p{};
    kalder::PrzekrojZmiennyWPunkcie(s, 1, 2, 0, 10.0, p);
  }

  sekvio::NowyStanSekvio();
  // Every state of the read is an answer; the target looks for crashes.
  (void)sekvio::CzytajPlikPrzekroju(sekvio::Sekvio(), (folder / "T.001").string());  // every state is an answer
  return 0;
}
