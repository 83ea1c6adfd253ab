#pragma once
// "Klawisze skrótów": the commands of the digit keys 1 … 9, 0 chosen from
// the editor's list of commands, saved per model family in the program
// folder and used by the key table at once; and the list of every key of
// the editor, shown in a text window.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/klawisze_cyfrowe.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"

namespace qd6::edytor {

struct Edytor;

class TFormDane;

// The editor's commands a digit key can run, by number; entry 0 (blanks)
// is no command.
inline constexpr int LiczbaPolecenSkrotu = 84;
extern const std::array<const char*, LiczbaPolecenSkrotu> NazwyPolecen;

// The family a model type belongs to, as the dialog's caption and the list
// name it.
std::string RodzinaKlawiszy(int typModelu);

// The lines of the key list: the family, the Ctrl heading, one line per
// letter (the Ctrl text from the 32nd character), Esc, then every digit key
// that has a command.
std::vector<std::string> ListaKlawiszySkrotow(int typModelu, const TKlawiszeCyfrowe& t);

class TFormHotKey : public ui::Form {
 public:
  // The digit keys in the order 1, 2, … 9, 0.
  std::array<ui::ComboBox*, 10> Listy{};
  std::array<ui::Label*, 10> Cyfry{};
  ui::SpeedButton SpeedButtonZapisz{this, "SpeedButtonZapisz"};
  ui::SpeedButton SpeedButtonSkasuj{this, "SpeedButtonSkasuj"};
  ui::SpeedButton SpeedButtonLista{this, "SpeedButtonLista"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Button ButtonOK{this, "ButtonOK"};
  // The letter keys: plain and with Ctrl, a row each.
  std::vector<ui::Label*> OpisyKlawiszy;

  TFormHotKey(Edytor& e, TFormDane& okno);
  ~TFormHotKey() override;

 private:
  TFormDane& okno_;
  void FormActivate();
  void ComboBox1Change();
  void SpeedButtonZapiszClick();
  void SpeedButtonSkasujClick();
  void SpeedButtonListaClick();
  void ButtonOKKeyPress(ui::KeyChar& k);
  Edytor& e_;
};

}  // namespace qd6::edytor
