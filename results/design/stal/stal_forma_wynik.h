#pragma once
// "Nośność elementu stalowego": the result of a member check (the section
// and member utilisations, the deflection, the slenderness, whether
// lateral-torsional buckling was included) and the change of the member's
// section: to another section of the model, to a section computed by the
// section program or read from the profile base, in the whole model, at the
// designed place or in the shown fragment.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"
#include "common/rekordy_przekroju.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {

struct Wyniki;

// The bar-section record built from a section description file's records
// (record 0 and the outlines), turned by the position code of the designed
// bar: the properties, the centroid and angle, the extreme points.
TPrzekroj RekordPrzekrojuZOpisu(const std::vector<TRekordPrzekrojuPlik>& rek, std::uint8_t kodObrotu);

// The extreme points of the outlines for the axis (0 x, 1 y) and the
// largest or the smallest value, in the order the record keeps them.
std::array<std::array<double, 2>, 2> PunktySkrajne(const std::vector<std::vector<std::array<double, 2>>>& zarysy,
                                                   int os, bool najwieksza);

class TFormWynikSt : public ui::Form {
 public:
  ui::Panel Panel1{this, "Panel1"};
  ui::Label LabelPrzNapis{&Panel1, "LabelPrzNapis"};
  ui::Label LabelPrz{&Panel1, "LabelPrz"};
  ui::Label LabelEleNapis{&Panel1, "LabelEleNapis"};
  ui::Label LabelEle{&Panel1, "LabelEle"};
  ui::Label LabelUg{&Panel1, "LabelUg"};
  ui::Label LabelSmuk{&Panel1, "LabelSmuk"};
  ui::Label LabelWS{&Panel1, "LabelWS"};
  ui::Label LabelZwich{&Panel1, "LabelZwich"};
  ui::GroupBox GroupBoxZmiana{this, "GroupBoxZmiana"};
  ui::RadioButton RadioButtonCaly{&GroupBoxZmiana, "RadioButtonCaly"};
  ui::RadioButton RadioButtonWybrane{&GroupBoxZmiana, "RadioButtonWybrane"};
  ui::RadioButton RadioButtonFragment{&GroupBoxZmiana, "RadioButtonFragment"};
  ui::Label LabelModel{&GroupBoxZmiana, "LabelModel"};
  ui::ComboBox ComboBoxPrz{&GroupBoxZmiana, "ComboBoxPrz"};
  ui::Button SpeedButtonSekvio{&GroupBoxZmiana, "SpeedButtonSekvio"};
  ui::Button SpeedButtonBaza{&GroupBoxZmiana, "SpeedButtonBaza"};
  ui::Button SpeedButtonRysuj{this, "SpeedButtonRysuj"};
  ui::Button SpeedButtonLista{this, "SpeedButtonLista"};
  ui::Button SpeedButtonZapis{this, "SpeedButtonZapis"};
  ui::Button SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Button SpeedButtonWroc{this, "SpeedButtonWroc"};
  ui::Button ButtonOK{this, "ButtonOK"};

  explicit TFormWynikSt(Wyniki& w);
  void FormActivate();
  void ButtonOKClick();
  void LabelWrocClick();
  void LabelListaClick();
  void SpeedButtonRysujClick();
  void LabelSekvioClick();
  void LabelBazaClick();
  void ComboBoxPrzChange();
  void RadioButtonWybraneClick();
  void SpeedButtonZapisClick();
  // Writes the bar-section record of the section file into .PRZ at the
  // current section number; false (nothing written) when the file cannot be
  // read or holds no outline.
  bool WczytajPrzekrojZPliku(const std::string& plik);

  bool Drewno = false;  // the timber design's result (yellow panel)

 private:
  bool Pytanie();
  void ZmienPrzekrojeBarow(std::int32_t poprzedni, bool zBelkami);
  // What every section change ends with: the bars take the new section
  // (and .BEL with them when asked), the task is marked changed, the new
  // section is read and the dialog returns to the member dialog.
  void ZmienionoPrzekroj(std::int32_t poprzedni, bool zBelkami);
  bool aktywowany_ = false;
  Wyniki& w_;
};

// Fills the result dialog from the member check (captions, utilisations,
// deflection, slenderness, lateral-torsional buckling).
void WypelnijWynikStali(Wyniki& w, TFormWynikSt& r);

}  // namespace qd6::wyniki
