#pragma once
// "Dane do zbrojenia belki żelbetowej wg PN-EN 1992-1-1:2008"
// (TFormDaneZelbR_EN): the design data of one RC bar place — concrete and
// its strengths, the design situation, the steels, diameters and covers of
// the bottom and top bars and of the stirrups, bar lengths, the ULS
// variant or envelope and the SLS variants. OK stores the place in .ZBB
// (and, for a new place, its bars in .ZBE once) and designs it; a design
// that stops keeps the dialog open.
#include <string>

#include "results/miejsce_preta.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"

namespace qd6::wyniki {

class TFormDaneZelbR_EN : public ui::Form {
 public:
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::Label LabelDl{this, "LabelDl"};
  ui::GroupBox GroupBoxBeton{this, "GroupBoxBeton"};
  ui::ComboBox ComboBoxBet{&GroupBoxBeton, "ComboBoxBet"};
  ui::ComboBox ComboBoxAcc{&GroupBoxBeton, "ComboBoxAcc"};
  ui::ComboBox ComboBoxAct{&GroupBoxBeton, "ComboBoxAct"};
  ui::CheckBox CheckBoxRP{&GroupBoxBeton, "CheckBoxRP"};
  ui::Label LabelEcm{&GroupBoxBeton, "LabelEcm"};
  ui::Label LabelNi{&GroupBoxBeton, "LabelNi"};
  ui::Label LabelFck{&GroupBoxBeton, "LabelFck"};
  ui::Label LabelFcd{&GroupBoxBeton, "LabelFcd"};
  ui::Label LabelFctm{&GroupBoxBeton, "LabelFctm"};
  ui::Label LabelFctk{&GroupBoxBeton, "LabelFctk"};
  ui::Button ButtonOtulenia{this, "ButtonOtulenia"};
  ui::Label LabelEksp{this, "LabelEksp"};
  ui::Label LabelExpG{this, "LabelExpG"};
  ui::Label LabelExpD{this, "LabelExpD"};
  ui::GroupBox GroupBoxSytuacja{this, "GroupBoxSytuacja"};
  ui::RadioButton RadioButtonTrwala{&GroupBoxSytuacja, "RadioButtonTrwala"};
  ui::RadioButton RadioButtonWyjatkowa{&GroupBoxSytuacja, "RadioButtonWyjatkowa"};
  ui::RadioButton RadioButtonPozarowa{&GroupBoxSytuacja, "RadioButtonPozarowa"};
  ui::GroupBox GroupBoxDolne{this, "GroupBoxDolne"};
  ui::ComboBox ComboBoxStD{&GroupBoxDolne, "ComboBoxStD"};
  ui::Label LabelFydD{&GroupBoxDolne, "LabelFydD"};
  ui::ComboBox ComboBoxFiD{&GroupBoxDolne, "ComboBoxFiD"};
  ui::Edit EditOtD{&GroupBoxDolne, "EditOtD"};
  ui::UpDown UpDownOtD{&GroupBoxDolne, "UpDownOtD"};
  ui::Edit EditDlugD{&GroupBoxDolne, "EditDlugD"};
  ui::Edit EditDoPodp{&GroupBoxDolne, "EditDoPodp"};
  ui::GroupBox GroupBoxGorne{this, "GroupBoxGorne"};
  ui::ComboBox ComboBoxStG{&GroupBoxGorne, "ComboBoxStG"};
  ui::Label LabelFydG{&GroupBoxGorne, "LabelFydG"};
  ui::ComboBox ComboBoxFiG{&GroupBoxGorne, "ComboBoxFiG"};
  ui::Edit EditOtG{&GroupBoxGorne, "EditOtG"};
  ui::UpDown UpDownOtG{&GroupBoxGorne, "UpDownOtG"};
  ui::Edit EditDlugG{&GroupBoxGorne, "EditDlugG"};
  ui::GroupBox GroupBoxStrzemiona{this, "GroupBoxStrzemiona"};
  ui::ComboBox ComboBoxStS{&GroupBoxStrzemiona, "ComboBoxStS"};
  ui::Label LabelFydS{&GroupBoxStrzemiona, "LabelFydS"};
  ui::ComboBox ComboBoxFiS{&GroupBoxStrzemiona, "ComboBoxFiS"};
  ui::ComboBox ComboBoxCiete{&GroupBoxStrzemiona, "ComboBoxCiete"};
  ui::Edit EditGrS{&GroupBoxStrzemiona, "EditGrS"};
  ui::CheckBox CheckBoxEx{this, "CheckBoxEx"};
  ui::Label LabelOtul{this, "LabelOtul"};
  ui::GroupBox GroupBoxSGN{this, "GroupBoxSGN"};
  ui::RadioButton RadioButtonWariant{&GroupBoxSGN, "RadioButtonWariant"};
  ui::RadioButton RadioButtonObwiednia{&GroupBoxSGN, "RadioButtonObwiednia"};
  ui::ComboBox ComboBoxWar{&GroupBoxSGN, "ComboBoxWar"};
  ui::ComboBox ComboBoxObw{&GroupBoxSGN, "ComboBoxObw"};
  ui::Edit EditMn{&GroupBoxSGN, "EditMn"};
  ui::UpDown UpDownMn{&GroupBoxSGN, "UpDownMn"};
  ui::GroupBox GroupBoxSGU{this, "GroupBoxSGU"};
  ui::ComboBox ComboBoxDlug{&GroupBoxSGU, "ComboBoxDlug"};
  ui::ComboBox ComboBoxCalk{&GroupBoxSGU, "ComboBoxCalk"};
  ui::Label LabelKrok{this, "LabelKrok"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::Button ButtonAnuluj{this, "ButtonAnuluj"};

  // `m` is the place (its record, number and bars); `nowe` marks a place
  // just built, whose bars go to .ZBE with the first OK.
  TFormDaneZelbR_EN(Wyniki& w, TMiejscePreta& m, bool nowe);

  void FormActivate();
  void ButtonOKClick();
  void ButtonOtuleniaClick();
  // The strengths recomputed from fck and the lists, and shown.
  void Wytrzymalosci();

  // The code of the last design (0 success).
  std::uint8_t KodProjektu = 0;

 private:
  void ZmianaStali(ui::ComboBox& c, std::uint8_t& bajt, std::int32_t& fyk, ui::Label& l, ui::ComboBox& fi);
  void ZmianaSrednicy(bool dolna);
  void WybierzWariant(bool wariant);
  void PokazEkspozycje();
  std::string Pozycja(std::int32_t n) const;
  Wyniki& w_;
  TMiejscePreta& m_;
  bool nowe_;
  bool zapisanePrety_ = false;
  bool wypelnianie_ = false;
};

}  // namespace qd6::wyniki
