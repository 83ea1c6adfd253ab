#pragma once
// The one route of the editor's messages and questions. Every procedure of the
// editor calls KomunikatEdytora, which shows the editor's message dialog
// (PokazKomunikatEdytora); tests bind a recorder instead.
#include <functional>
#include <string>

#include "common/plik_zadania.h"
#include "common/tresc_komunikatu.h"

namespace qd6::edytor {

// The one message of every program (caption, two lines, two buttons).
using Komunikat = TrescKomunikatu;

// Returns true when the first button was chosen.
using ObslugaKomunikatow = std::function<bool(const Komunikat&)>;

struct Edytor;

// The message through the route bound in the state `e` (the editor's message
// dialog when none is bound).
bool KomunikatEdytora(const Edytor& e, const Komunikat& k);
bool KomunikatEdytora(const Edytor& e, const std::string& naglowek, const std::string& linia1,
                      const std::string& linia2, const std::string& przycisk1 = "OK",
                      const std::string& przycisk2 = "");

// The question whether bars or plane elements ("Wybierz powłoki lub pręty",
// buttons "Pręty" and "Powłoki", or "Powłoki" and "Pręty" where a command
// asks with the shells first) in the message dialog's choice mode: its
// buttons switch the main window to "tylko Pręty" or "tylko Powłoki"
// themselves, and closing it chooses nothing. A route other than the dialog
// answers by its result (true for the first button) and the same switch is
// made here; such a route cannot close the question.
enum class WyborRodzajuElementow { Zamkniete, Prety, Powloki };
enum class PierwszyPrzycisk { Prety, Powloki };
WyborRodzajuElementow ZapytajPretyLubPowloki(Edytor& e, PierwszyPrzycisk pierwszy = PierwszyPrzycisk::Prety);

// The state of a write to a task file: on failure "Błąd zapisu pliku" with
// the file's name; true when the write went through.
[[nodiscard]] bool ZapisUdany(const Edytor& e, const PlikZadania& plik, StanPliku stan);
// The state of a read of a task file: "Zadanie zniszczone" with the file's
// name when the file is damaged or unreadable; true otherwise (a missing
// file reads as no records).
[[nodiscard]] bool OdczytUdany(const Edytor& e, const PlikZadania& plik, StanPliku stan);

// Binds another route in the editor's state `e` (tests record the messages);
// an empty function restores the editor's message dialog. A fresh state has
// none bound.
void UstawObslugeKomunikatow(Edytor& e, ObslugaKomunikatow obsluga);

}  // namespace qd6::edytor
