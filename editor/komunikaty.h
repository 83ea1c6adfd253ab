#pragma once
// The one route of the editor's messages and questions. Every procedure of the
// editor calls KomunikatEdytora, which shows the editor's message dialog
// (PokazKomunikatEdytora); tests bind a recorder instead.
#include <functional>
#include <string>

namespace qd6::edytor {

struct Komunikat {
  std::string Naglowek;   // "BŁĄD", "INFORMACJA", "UWAGA", "PYTANIE"
  std::string Linia1;
  std::string Linia2;
  std::string Przycisk1;  // "OK" or "Tak"
  std::string Przycisk2;  // "Nie", or empty for one button
};

// Returns true when the first button was chosen.
using ObslugaKomunikatow = std::function<bool(const Komunikat&)>;

bool KomunikatEdytora(const std::string& naglowek, const std::string& linia1, const std::string& linia2,
                      const std::string& przycisk1 = "OK", const std::string& przycisk2 = "");

// Binds another route in the editor's state (tests record the messages); an
// empty function restores the editor's message dialog. NowyStanEdytora()
// unbinds it.
void UstawObslugeKomunikatow(ObslugaKomunikatow obsluga);

}  // namespace qd6::edytor
