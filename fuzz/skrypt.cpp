// The automation script: every line parsed, and each line that parses
// carried out against a small form holding a control of every kind whose
// value a line gives as a number. A failing line ends the input (as it ends
// a program with code 3) instead of the process.
#include <stdexcept>
#include <string>

#include "fuzz/wspolne.h"
#include "ui/aplikacja.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/skrypt.h"

namespace {

struct KoniecLinii : std::runtime_error {
  using std::runtime_error::runtime_error;
};

[[noreturn]] void Przerwij(const std::string& gdzie, const std::string& dlaczego) {
  throw KoniecLinii(gdzie + ": " + dlaczego);
}

class TFormFuzz : public ui::Form {
 public:
  ui::Edit EditA{this, "EditA"};
  ui::UpDown UpDownA{this, "UpDownA"};
  ui::ScrollBar ScrollBarA{this, "ScrollBarA"};
  ui::ComboBox ComboBoxA{this, "ComboBoxA"};
  ui::ListBox ListBoxA{this, "ListBoxA"};
  ui::CheckBox CheckBoxA{this, "CheckBoxA"};
  ui::Button ButtonA{this, "ButtonA"};
  ui::PageControl PageControlA{this, "PageControlA"};
  TFormFuzz() : Form("TFormFuzz") {
    ComboBoxA.Items().Add("a");
    ListBoxA.Items().Add("b");
  }
};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  qd6::fuzz::Folder();
  ui::Script::SetFailHook(&Przerwij);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dane, std::size_t rozmiar) {
  static TFormFuzz* forma = [] {
    auto* f = new TFormFuzz;
    f->Show();
    return f;
  }();
  const std::string tekst(reinterpret_cast<const char*>(dane), rozmiar);
  std::size_t od = 0;
  int numer = 0;
  while (od <= tekst.size()) {
    std::size_t koniec = tekst.find('\n', od);
    if (koniec == std::string::npos) koniec = tekst.size();
    ui::ScriptLine linia;
    std::string powod;
    if (ui::ParseScriptLine(tekst.substr(od, koniec - od), linia, powod)) {
      linia.number = ++numer;
      // Lines that would wait (wait) or leave the form are not carried out.
      if (linia.command != "wait" && linia.command != "close" && linia.command != "program") {
        try {
          ui::ExecuteScriptLine(linia, nullptr);
        } catch (const KoniecLinii&) {
        }
      }
    }
    od = koniec + 1;
  }
  (void)forma;  // the form name is not looked at here
  return 0;
}
