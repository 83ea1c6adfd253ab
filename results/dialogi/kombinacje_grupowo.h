#pragma once
// Two small dialogs of the EN combination dialog: the deletion of stored
// combinations ("Usuwanie kombinacji wg EN", TFormUsunKombi) and the choice
// of the variable variants that shall each lead a 6.10b combination
// ("Grupowo", TFormGrupowo). Their check lists tick everything with Ctrl and
// a range with Shift and a click (the group-wise list only); "Zamiana"
// inverts the ticks.
#include <cstdint>
#include <vector>

#include "results/wyniki.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::wyniki {

class TFormUsunKombi : public ui::Form {
 public:
  ui::CheckListBox CheckListBoxKomb{this, "CheckListBoxKomb"};
  ui::SpeedButton SpeedButtonUsun{this, "SpeedButtonUsun"};
  ui::SpeedButton SpeedButtonLista{this, "SpeedButtonLista"};
  ui::SpeedButton SpeedButtonZamiana{this, "SpeedButtonZamiana"};
  ui::SpeedButton SpeedButtonHelpWybor{this, "SpeedButtonHelpWybor"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};

  explicit TFormUsunKombi(Wyniki& w);
  void FormActivate();
  // The combinations of .WAR: "v/n." and the name, n counting them.
  void WypelnijListe();
  void CheckListBoxKombClick();
  // After the question the ticked combinations go (the later ones and the
  // other added variants renumbered); the list shows what remains, or the
  // dialog closes when none does.
  void SpeedButtonUsunClick();
  void SpeedButtonListaClick();

 private:
  Wyniki& w_;
  bool aktywowany_ = false;
};

class TFormGrupowo : public ui::Form {
 public:
  ui::CheckListBox CheckListBox{this, "CheckListBox"};
  ui::Label LabelDodaj{this, "LabelDodaj"};
  ui::Edit EditDodaj{this, "EditDodaj"};
  ui::Label LabelNumer{this, "LabelNumer"};
  ui::SpeedButton SpeedButtonZamiana{this, "SpeedButtonZamiana"};
  ui::SpeedButton SpeedButtonHelpWybor{this, "SpeedButtonHelpWybor"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};

  explicit TFormGrupowo(Wyniki& w);
  // The variable and conditional variants that lead no stored 6.10b
  // combination yet; the warning when every one does.
  void FormActivate();
  // The ticked entries: their 1-based positions and variant numbers.
  std::vector<std::pair<int, std::int32_t>> Zaznaczone() const;

 private:
  Wyniki& w_;
  std::vector<char> zaznaczenia_;
  bool aktywowany_ = false;
};

}  // namespace qd6::wyniki
