#pragma once
// "Klawisze skrótów", the dialog the editor and the results program share:
// each of the digit keys 1 … 9, 0 gets a command from the program's list,
// the choice is saved in the model family's file of the program folder and
// used at once; "Lista" gives the text list of every key of the program.
// What differs between the programs (their command lists, a few letter
// texts, where the Ctrl column starts, the Esc text, the help, where the
// other keys go and how the list is shown) comes in TOpisOknaKlawiszy.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/klawisze_cyfrowe.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"

namespace qd6 {

// The letter keys A … Z: the text of the plain key and of the key with Ctrl.
struct TOpisKlawisza {
  std::string Zwykly;
  std::string ZCtrl;
};

// The letter texts both programs give the keys; each program changes the
// few it has its own for.
std::array<TOpisKlawisza, 26> LiteryKlawiszy();

// The model family a model type belongs to, as the caption and the list
// name it: frames for 1 to 6, plane models for 7 and 8, plates for 9,
// shells otherwise.
std::string RodzinaKlawiszy(int typModelu);

struct TOpisOknaKlawiszy {
  // The program's commands by number; entry 0 (blanks) is no command.
  std::vector<std::string> NazwyPolecen;
  std::array<TOpisKlawisza, 26> Litery = LiteryKlawiszy();
  // The character position (from 0) where the Ctrl texts of the list start.
  std::size_t KolumnaCtrl = 32;
  std::string Esc;  // "Esc - zamyka moduł …"
  int TypModelu = 1;
  std::string FolderProgramu;
  TKlawiszeCyfrowe* Tabela = nullptr;  // the program's table, used at once
  bool* Otwarte = nullptr;             // the dialog-open switch of the main window
  std::function<void()> Porada;                           // "?" and Backspace
  std::function<void(ui::KeyChar&)> Klawisz;              // the other keys of "OK"
  std::function<void(const std::vector<std::string>&)> PokazListe;
  // A failed write of the family's file: the program's message.
  std::function<void(const std::string& plik, StanPliku stan)> BladZapisu;
};

// The lines of the key list: the family, the Ctrl heading, one line per
// letter, the Esc line, then every digit key that has a command; each line
// at most 80 characters.
std::vector<std::string> ListaKlawiszySkrotow(const TOpisOknaKlawiszy& o, const TKlawiszeCyfrowe& t);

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
  // The letter keys: plain and with Ctrl, a row each; the Esc line last.
  std::vector<ui::Label*> OpisyKlawiszy;

  explicit TFormHotKey(TOpisOknaKlawiszy opis);
  ~TFormHotKey() override;

 private:
  TOpisOknaKlawiszy o_;
  void FormActivate();
  void ComboBox1Change();
  void SpeedButtonZapiszClick();
  void SpeedButtonSkasujClick();
  void SpeedButtonListaClick();
  void ButtonOKClick();
  void ButtonOKKeyPress(ui::KeyChar& k);
};

}  // namespace qd6
