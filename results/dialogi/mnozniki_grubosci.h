#pragma once
// "Mnożniki grubości": the user's multipliers of the surface stresses of
// the plane elements of one material and one thickness group (the top and
// bottom faces of plates, the yellow and green sides and the membrane part
// of shells), kept in the task's .MNG file, one record per pair in the
// order first saved; and their list "Mnożniki naprężeń".
#include <string>
#include <vector>

#include "results/listy/lista.h"
#include "results/warstwy_plaskie.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"

namespace qd6::wyniki {

struct Wyniki;

// The multiplier list: per record its number, the material's name, the
// thickness group's text, the two face multipliers and for shells the
// membrane one.
void BudujListeMnoznikowGrubosci(const Wyniki& w, const std::vector<TMnoznikGrubosci>& mnozniki, TLista& l);

class TFormMnoznikiGrub : public ui::Form {
 public:
  ui::Label LabelMat{this, "LabelMat"};
  ui::ComboBox ComboBoxMat{this, "ComboBoxMat"};
  ui::Label LabelGr{this, "LabelGr"};
  ui::ComboBox ComboBoxGr{this, "ComboBoxGr"};
  ui::Edit EditPP{this, "EditPP"};
  ui::UpDown UpDownPP{this, "UpDownPP"};
  ui::Label LabelGora{this, "LabelGora"};
  ui::Edit EditPM{this, "EditPM"};
  ui::UpDown UpDownPM{this, "UpDownPM"};
  ui::Label LabelDol{this, "LabelDol"};
  ui::Edit EditT{this, "EditT"};
  ui::UpDown UpDownT{this, "UpDownT"};
  ui::Label LabelTar{this, "LabelTar"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonZapisz{this, "SpeedButtonZapisz"};
  ui::SpeedButton SpeedButtonUsun{this, "SpeedButtonUsun"};
  ui::SpeedButton SpeedButtonLista{this, "SpeedButtonLista"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Button ButtonOK{this, "ButtonOK"};

  explicit TFormMnoznikiGrub(Wyniki& w);
  void FormActivate();
  // "Zapisz/Zmień" (and "OK"): the three values into the record of the
  // chosen pair (a new one appended), the whole file written, OK.
  void SpeedButtonZapiszClick();
  void SpeedButtonUsunClick();
  void SpeedButtonListaClick();

  // The records as the dialog holds them.
  std::vector<TMnoznikGrubosci> Mnozniki;

 private:
  // The record of the chosen material and group; -1 when there is none.
  int Rekord() const;
  void Pokaz(const TMnoznikGrubosci& r);
  void ZmianaPary(bool domyslne);
  bool Zapisz();
  void Klawisz(ui::Edit& e, ui::KeyChar& k, ui::WinControl& dalej);
  void Strzalka(ui::Edit& e, bool wGore, double ponizejZera);
  std::string Tekst(double v) const;
  double Wartosc(const ui::Edit& e) const;
  Wyniki& w_;
  bool aktywowany_ = false;
};

// The dialog at the dialogs' place (which it keeps), then the result
// files of the shown layer again.
void PokazMnoznikiGrubosci(Wyniki& w);

}  // namespace qd6::wyniki
