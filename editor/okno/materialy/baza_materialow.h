#pragma once
// The material base browser "Opisy materiałowe": the entries of one base of
// the program folder ("BazaMaterialow" or "BazaDlaPowlok") listed by name,
// shown in their dialogs and removed; OK writes back what is left (deletes
// the base when nothing is), "Anuluj" leaves the base as it was.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::edytor {

struct Edytor;

class TFormBazaMat : public ui::Form {
 public:
  // powloki: the shell base; pokaz shows the current record of the editor's
  // material state (Biezacy, or BiezacyPowloki for the shell base) in its
  // dialog.
  TFormBazaMat(Edytor& e, const std::string& folder, bool powloki, std::function<void()> pokaz);
  ui::ListBox ListBox1;
  ui::SpeedButton SpeedButtonOpis;
  ui::SpeedButton SpeedButtonUsun;
  ui::SpeedButton SpeedButtonAnuluj;
  ui::SpeedButton SpeedButtonHelp;
  ui::Button ButtonOK;
  // False when the base could not be read whole: the browser is not shown.
  bool Przeczytana() const { return przeczytana_; }

 private:
  Edytor& e_;
  std::string folder_;
  bool powloki_;
  std::function<void()> pokaz_;
  bool przeczytana_ = false;
  std::vector<TMaterial> materialy_;
  std::vector<TMaterialPowloki> powlokowe_;
  void Wybor(bool jest);
  void Usun();
  void ButtonOKClick();
};

}  // namespace qd6::edytor
