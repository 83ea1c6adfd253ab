#pragma once
// "Siły w belce" of a plate whose task describes its beams (.BLP): the
// user ticks the beams whose forces are read out along strips, or takes
// the whole plate. The ticked beams are shown on the picture while the
// dialog is open; with exactly one ticked the arrows step to the next or
// the previous beam, wrapping at both ends.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/pola.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormSilyWBelce : public ui::Form {
 public:
  ui::CheckListBox CheckListBox{this, "CheckListBox"};
  ui::UpDown UpDownZmiana{this, "UpDownZmiana"};
  ui::SpeedButton SpeedButtonCala{this, "SpeedButtonCala"};
  ui::SpeedButton SpeedButtonOpis{this, "SpeedButtonOpis"};
  ui::SpeedButton SpeedButtonModel{this, "SpeedButtonModel"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // `belki`: the records of .BLP; `pokazane` the beams shown while the
  // dialog is open and `wybrane` the beams chosen by OK (1-based record
  // numbers, both emptied here before they are filled).
  TFormSilyWBelce(const Wyniki& w, std::vector<TBelkaWPlycie> belki, std::vector<std::int32_t>& pokazane,
                  std::vector<std::int32_t>& wybrane);

  void FormActivate();
  void CheckListBoxClick();
  void UpDownZmianaClick(ui::UDBtnType przycisk);
  void SpeedButtonCalaClick();
  void SpeedButtonOpisClick();
  void ButtonOKClick();

  // The main window's services: the picture again; the whole plate shown
  // again at scale 1:1 when only a fragment is shown; "Cały"; the strip
  // read-out marks cleared; the beam's description shown as a list.
  std::function<void()> Przerysuj;
  std::function<void()> CalaPlyta;
  std::function<void()> CalyModel;
  std::function<void()> UsunOdczytyPasma;
  std::function<void(const std::vector<std::string>& linie)> PokazOpis;
  // The thickness of thickness group g (m), for the description.
  std::function<double(std::int32_t g)> Grubosc;

 private:
  const Wyniki& w_;
  std::vector<TBelkaWPlycie> belki_;
  std::vector<std::int32_t>& pokazane_;
  std::vector<std::int32_t>& wybrane_;
  bool aktywowany_ = false;
};

// "Grubość półki": a beam strip that crosses plate parts of different
// thicknesses; the user chooses the thickness of its flange among the
// thickness groups. OK stores the chosen group (1-based) in `grupa`;
// "Anuluj" closes with Abort and leaves it unchanged.
class TFormGrPolki : public ui::Form {
 public:
  ui::Label Label1{this, "Label1"};
  ui::Label Label2{this, "Label2"};
  ui::Label Label3{this, "Label3"};
  ui::ComboBox ComboBoxGr{this, "ComboBoxGr"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};

  // `grubosci`: the thickness of every group (m), `grupa` the group the
  // list starts at.
  TFormGrPolki(const Wyniki& w, const std::vector<double>& grubosci, std::uint8_t& grupa);

 private:
  const Wyniki& w_;
  std::uint8_t& grupa_;
};

// The description lines of beam `numer` (1-based) as "Opis" lists them.
std::vector<std::string> OpisBelkiWPlycie(const Wyniki& w, std::int32_t numer, const TBelkaWPlycie& b, double grubosc);

}  // namespace qd6::wyniki
