#pragma once
// "Obciążenie ruchome definiowane": a vehicle of the user's own, up to 80
// forces (vertical, along and across the travel) at their places in the
// vehicle's frame, with the factors, the step, the track and the crane
// option; filled into the definition on OK.
#include <vector>

#include "editor/okno/obciazenia/ruchome/okno_pojazdu.h"
#include "ui/dialogi.h"

namespace qd6::edytor {

class TFormRuchDow : public TFormPojazdu {
 public:
  ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::Label LabelZs{&GroupBox1, "LabelZs"};
  ui::Edit EditZs{&GroupBox1, "EditZs"};
  ui::UpDown UpDownZs{&GroupBox1, "UpDownZs"};
  ui::Label LabelXs{&GroupBox1, "LabelXs"};
  ui::Edit EditXs{&GroupBox1, "EditXs"};
  ui::UpDown UpDownXs{&GroupBox1, "UpDownXs"};
  ui::Label LabelYs{&GroupBox1, "LabelYs"};
  ui::Edit EditYs{&GroupBox1, "EditYs"};
  ui::UpDown UpDownYs{&GroupBox1, "UpDownYs"};
  ui::Label LabelX{&GroupBox1, "LabelX"};
  ui::Edit EditX{&GroupBox1, "EditX"};
  ui::UpDown UpDownX{&GroupBox1, "UpDownX"};
  ui::Label LabelY{&GroupBox1, "LabelY"};
  ui::Edit EditY{&GroupBox1, "EditY"};
  ui::UpDown UpDownY{&GroupBox1, "UpDownY"};
  ui::SpeedButton SpeedButtonDodaj{this, "SpeedButtonDodaj"};
  ui::SpeedButton SpeedButtonUsun{this, "SpeedButtonUsun"};
  ui::ListBox ListBox{this, "ListBox"};
  ui::SpeedButton SpeedButtonToSamo{this, "SpeedButtonToSamo"};
  // A vehicle exchanged with a file of one definition record.
  ui::SpeedButton SpeedButtonZapisz{this, "SpeedButtonZapisz"};
  ui::SpeedButton SpeedButtonCzytaj{this, "SpeedButtonCzytaj"};
  ui::SaveDialog SaveDialog{this, "SaveDialog"};
  ui::OpenDialog OpenDialog{this, "OpenDialog"};
  ui::CheckBox CheckBoxEN{this, "CheckBoxEN"};
  ui::CheckBox CheckBoxSuwnica{this, "CheckBoxSuwnica"};
  ui::CheckBox CheckBoxNowy{this, "CheckBoxNowy"};

  // `d` is the definition held in memory, replaced on OK; `dru` the
  // task's definitions (.DRU), empty without the file.
  TFormRuchDow(Edytor& e, TObcDrogowe& d, const std::vector<TObcDrogowe>& dru);

  // One listed force: vertical (down), along, across the travel (kN) at
  // (Xr, Yr) m.
  struct Sila {
    double V, H1, H2, Xr, Yr;
  };
  const std::vector<Sila>& Sily() const { return sily_; }

 private:
  void SpeedButtonDodajClick();
  void SpeedButtonUsunClick();
  void SpeedButtonToSamoClick();
  void WypiszSilyPojazdu();
  void PrzeliczHamowanie();
  void ButtonOKClick();
  void SpeedButtonZapiszClick();
  void SpeedButtonCzytajClick();
  // The vehicle as the dialog shows it: description, factors, step,
  // deviation, force model and the listed forces, numbered as the task's
  // last definition.
  void ZapamietajPojazd(TObcDrogowe& d);
  void PokazPojazd(const TObcDrogowe& d);
  TObcDrogowe& d_;
  const std::vector<TObcDrogowe>& dru_;
  std::vector<Sila> sily_;
};

}  // namespace qd6::edytor
