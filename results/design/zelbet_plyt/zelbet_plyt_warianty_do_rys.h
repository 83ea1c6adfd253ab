#pragma once
// "Do zarysowania": the two lists of the variants the EN crack computation
// checks. TFormDoRys ticks the variants of the task and replaces the
// choice (WariantyDoRys, the .WAR marks); TFormListaDoRys lists the chosen
// ones, unmarks one, shows the components of one and can append their
// numbers to the description of the open design data dialog.
#include <functional>
#include <string>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"

namespace qd6::wyniki {

struct Wyniki;

// The number of variant n as the lists show it: n for a load case, "n/k"
// (k = n less the load cases) for an added variant.
std::string NumerWariantuTekst(const Wyniki& w, std::int32_t n);
// The crack variants of the design dialogs' label: the one variant's
// number, "." and its name, else "Wariantów do rys: " and their count.
std::string TekstWariantowDoRys(const Wyniki& w);

class TFormDoRys : public ui::Form {
 public:
  ui::CheckListBox CheckListBox{this, "CheckListBox"};
  ui::SpeedButton SpeedButtonLista{this, "SpeedButtonLista"}, SpeedButtonAnuluj{this, "SpeedButtonAnuluj"},
      SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Button ButtonOK{this, "ButtonOK"};

  explicit TFormDoRys(Wyniki& w);
  void FormActivate();
  void ButtonOKClick();

 private:
  Wyniki& w_;
  bool aktywowany_ = false;
};

class TFormListaDoRys : public ui::Form {
 public:
  ui::ListBox ListBox{this, "ListBox"};
  ui::SpeedButton SpeedButtonUsun{this, "SpeedButtonUsun"}, SpeedButtonLista{this, "SpeedButtonLista"},
      SpeedButtonDodaj{this, "SpeedButtonDodaj"}, SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Button ButtonOK{this, "ButtonOK"};
  // "Dodaj do opisu": the text to append to the description of the design
  // data dialog that opened the list; none hides the button.
  std::function<void(const std::string&)> DodajDoOpisu;

  explicit TFormListaDoRys(Wyniki& w);
  void FormActivate();

 private:
  void Wypelnij();
  void UsunZnacznik();
  Wyniki& w_;
  bool aktywowany_ = false;
};

// The choice at 100 pixels right of and 100 above the dialogs' place.
int PokazWyborWariantowDoRys(Wyniki& w);
// The list of the chosen variants at the middle of the screen.
int PokazListeDoRys(Wyniki& w, const std::function<void(const std::string&)>& dodajDoOpisu);
// "Lista" of a design dialog's crack group: the components of the one
// crack variant, else the list of the chosen; true when that list was shown.
bool ListaWariantowDoRys(Wyniki& w, const std::function<void(const std::string&)>& dodajDoOpisu);

}  // namespace qd6::wyniki
