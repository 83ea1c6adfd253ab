#pragma once
// "Dane do zbrojenia belki żelbetowej wg PN-EN 1992-1-1:2008"
// (TFormDaneZelbR_EN): the design data of one RC bar place — concrete and
// its strengths, the design situation, the steels, diameters and covers of
// the bottom and top bars and of the stirrups, bar lengths, the ULS
// variant or envelope and the SLS variants. OK stores the place in .ZBB
// (and, for a new place, its bars in .ZBE once) and designs it; a design
// that stops keeps the dialog open.
#include <functional>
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
  ui::SpeedButton SpeedButtonAcc{&GroupBoxBeton, "SpeedButtonAcc"};
  ui::SpeedButton SpeedButtonAct{&GroupBoxBeton, "SpeedButtonAct"};
  ui::ComboBox ComboBoxCem{&GroupBoxBeton, "ComboBoxCem"};
  ui::SpeedButton SpeedButtonCem{&GroupBoxBeton, "SpeedButtonCem"};
  ui::Edit EditWiek{&GroupBoxBeton, "EditWiek"};
  ui::UpDown UpDownWiek{&GroupBoxBeton, "UpDownWiek"};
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
  ui::UpDown UpDownDlugD{&GroupBoxDolne, "UpDownDlugD"};
  ui::Edit EditDoPodp{&GroupBoxDolne, "EditDoPodp"};
  ui::UpDown UpDownDoPodp{&GroupBoxDolne, "UpDownDoPodp"};
  ui::SpeedButton SpeedButtonFi{&GroupBoxDolne, "SpeedButtonFi"};
  ui::GroupBox GroupBoxGorne{this, "GroupBoxGorne"};
  ui::ComboBox ComboBoxStG{&GroupBoxGorne, "ComboBoxStG"};
  ui::Label LabelFydG{&GroupBoxGorne, "LabelFydG"};
  ui::ComboBox ComboBoxFiG{&GroupBoxGorne, "ComboBoxFiG"};
  ui::Edit EditOtG{&GroupBoxGorne, "EditOtG"};
  ui::UpDown UpDownOtG{&GroupBoxGorne, "UpDownOtG"};
  ui::Edit EditDlugG{&GroupBoxGorne, "EditDlugG"};
  ui::UpDown UpDownDlugG{&GroupBoxGorne, "UpDownDlugG"};
  ui::GroupBox GroupBoxStrzemiona{this, "GroupBoxStrzemiona"};
  ui::ComboBox ComboBoxStS{&GroupBoxStrzemiona, "ComboBoxStS"};
  ui::Label LabelFydS{&GroupBoxStrzemiona, "LabelFydS"};
  ui::ComboBox ComboBoxFiS{&GroupBoxStrzemiona, "ComboBoxFiS"};
  ui::ComboBox ComboBoxCiete{&GroupBoxStrzemiona, "ComboBoxCiete"};
  ui::Edit EditGrS{&GroupBoxStrzemiona, "EditGrS"};
  ui::UpDown UpDownGrS{&GroupBoxStrzemiona, "UpDownGrS"};
  // The "=" buttons: the steels, the diameters, the covers, the lengths.
  ui::SpeedButton SpeedButtonRowneStal{this, "SpeedButtonRowneStal"};
  ui::SpeedButton SpeedButtonRowneFi{this, "SpeedButtonRowneFi"};
  ui::SpeedButton SpeedButtonRowneOt{this, "SpeedButtonRowneOt"};
  ui::SpeedButton SpeedButtonRowneDl{this, "SpeedButtonRowneDl"};
  ui::CheckBox CheckBoxEx{this, "CheckBoxEx"};
  ui::Label LabelOtul{this, "LabelOtul"};
  ui::GroupBox GroupBoxSGN{this, "GroupBoxSGN"};
  ui::RadioButton RadioButtonWariant{&GroupBoxSGN, "RadioButtonWariant"};
  ui::RadioButton RadioButtonObwiednia{&GroupBoxSGN, "RadioButtonObwiednia"};
  ui::ComboBox ComboBoxWar{&GroupBoxSGN, "ComboBoxWar"};
  ui::ComboBox ComboBoxObw{&GroupBoxSGN, "ComboBoxObw"};
  ui::Edit EditMn{&GroupBoxSGN, "EditMn"};
  ui::UpDown UpDownMn{&GroupBoxSGN, "UpDownMn"};
  ui::SpeedButton SpeedButtonListaWar{&GroupBoxSGN, "SpeedButtonListaWar"};
  ui::SpeedButton SpeedButtonListaObw{&GroupBoxSGN, "SpeedButtonListaObw"};
  ui::SpeedButton SpeedButtonObw{&GroupBoxSGN, "SpeedButtonObw"};
  ui::GroupBox GroupBoxSGU{this, "GroupBoxSGU"};
  ui::Label LabelDlug{&GroupBoxSGU, "LabelDlug"};
  ui::ComboBox ComboBoxDlug{&GroupBoxSGU, "ComboBoxDlug"};
  ui::SpeedButton SpeedButtonListaD{&GroupBoxSGU, "SpeedButtonListaD"};
  ui::SpeedButton SpeedButtonNowyD{&GroupBoxSGU, "SpeedButtonNowyD"};
  ui::Label LabelGranD1{&GroupBoxSGU, "LabelGranD1"};
  ui::Edit EditUgD{&GroupBoxSGU, "EditUgD"};
  ui::UpDown UpDownUgD{&GroupBoxSGU, "UpDownUgD"};
  ui::CheckBox CheckBoxWspor{&GroupBoxSGU, "CheckBoxWspor"};
  ui::Label LabelCalk{&GroupBoxSGU, "LabelCalk"};
  ui::ComboBox ComboBoxCalk{&GroupBoxSGU, "ComboBoxCalk"};
  ui::SpeedButton SpeedButtonListaC{&GroupBoxSGU, "SpeedButtonListaC"};
  ui::SpeedButton SpeedButtonNowyC{&GroupBoxSGU, "SpeedButtonNowyC"};
  ui::Label LabelGranC1{&GroupBoxSGU, "LabelGranC1"};
  ui::Edit EditUgC{&GroupBoxSGU, "EditUgC"};
  ui::UpDown UpDownUgC{&GroupBoxSGU, "UpDownUgC"};
  ui::CheckBox CheckBoxDoRys{&GroupBoxSGU, "CheckBoxDoRys"};
  // The crack group, shown while "Dozbroić ze wzg.na rysę" is ticked.
  ui::GroupBox GroupBoxRysy{this, "GroupBoxRysy"};
  ui::CheckBox CheckBoxGora{&GroupBoxRysy, "CheckBoxGora"};
  ui::ComboBox ComboBoxRysaG{&GroupBoxRysy, "ComboBoxRysaG"};
  ui::CheckBox CheckBoxDol{&GroupBoxRysy, "CheckBoxDol"};
  ui::ComboBox ComboBoxRysaD{&GroupBoxRysy, "ComboBoxRysaD"};
  ui::Label LabelObc{&GroupBoxRysy, "LabelObc"};
  ui::Panel PanelCzas{&GroupBoxRysy, "PanelCzas"};
  ui::RadioButton RadioButtonKrotko{&PanelCzas, "RadioButtonKrotko"};
  ui::RadioButton RadioButtonSrednio{&PanelCzas, "RadioButtonSrednio"};
  ui::RadioButton RadioButtonDlugo{&PanelCzas, "RadioButtonDlugo"};
  ui::Label LabelCzas1{&GroupBoxRysy, "LabelCzas1"};
  ui::Label LabelCzas2{&GroupBoxRysy, "LabelCzas2"};
  ui::Edit EditCzas{&GroupBoxRysy, "EditCzas"};
  ui::UpDown UpDownCzas{&GroupBoxRysy, "UpDownCzas"};
  ui::Label LabelFct{&GroupBoxRysy, "LabelFct"};
  ui::Edit EditFct_eff{&GroupBoxRysy, "EditFct_eff"};
  ui::UpDown UpDownFct{&GroupBoxRysy, "UpDownFct"};
  ui::GroupBox GroupBoxRH{this, "GroupBoxRH"};
  ui::Edit EditRH{&GroupBoxRH, "EditRH"};
  ui::UpDown UpDownRH{&GroupBoxRH, "UpDownRH"};
  ui::SpeedButton SpeedButtonZewn{&GroupBoxRH, "SpeedButtonZewn"};
  ui::SpeedButton SpeedButtonWewn{&GroupBoxRH, "SpeedButtonWewn"};
  ui::GroupBox GroupBoxCement{this, "GroupBoxCement"};
  ui::RadioButton RadioButtonCemN{&GroupBoxCement, "RadioButtonCemN"};
  ui::RadioButton RadioButtonCemS{&GroupBoxCement, "RadioButtonCemS"};
  ui::RadioButton RadioButtonCemR{&GroupBoxCement, "RadioButtonCemR"};
  ui::Bevel Bevel1{this, "Bevel1"};
  ui::Panel PanelPrzyciski{this, "PanelPrzyciski"};
  ui::SpeedButton SpeedButtonKrok{&PanelPrzyciski, "SpeedButtonKrok"};
  ui::Label LabelKrok{&PanelPrzyciski, "LabelKrok"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonZmien{&PanelPrzyciski, "ButtonZmien"};
  ui::Button ButtonOK{&PanelPrzyciski, "ButtonOK"};
  ui::Button ButtonAnuluj{&PanelPrzyciski, "ButtonAnuluj"};

  // `m` is the place (its record, number and bars); `nowe` marks a place
  // just built, whose bars go to .ZBE with the first OK.
  TFormDaneZelbR_EN(Wyniki& w, TMiejscePreta& m, bool nowe);

  void FormActivate();
  void ButtonOKClick();
  void ButtonOtuleniaClick();
  // The strengths recomputed from fck and the lists, and shown.
  void Wytrzymalosci();

  // The SLS part: the two SLS lists and their buttons, the deflection
  // limits, the crack box and its groups.
  void ZmianaDlugotrwalego();
  void ZmianaCalkowitego();
  void NowyDlugotrwalyClick();
  void NowyCalkowityClick();
  void CheckBoxDoRysClick();
  void SpeedButtonKrokClick();
  void ButtonZmienClick();
  void ListaWariantuClick();
  void ListaObwiedniClick();
  // Enabled groups, shown arrows and the yellow of a read-only dialog.
  void UstawEdycje();

  // The code of the last design (0 success).
  std::uint8_t KodProjektu = 0;

  // Set by the opener: the data of a stored place may be changed, and
  // "Zmień" is offered (a read-only dialog until it is pressed).
  bool ZmianaDanychDozwolona = false;
  bool PrzyciskZmienWidoczny = false;

  // The results window's services: a new serviceability variant of the
  // long-term (1) or the total (2) list, true when one was added; the
  // components of a variant; the attribute or combination list of an
  // envelope method (the item of the envelope list); the step of the
  // design sections.
  std::function<bool(int lista)> NowyWariant;
  std::function<void(std::int32_t)> ListaSkladowych;
  std::function<void(int metoda)> ListaObwiedni;
  std::function<void()> UstawKrok;
  // The results window shows the variant chosen (or the envelope).
  std::function<void()> ZmienWariant;

 private:
  // The groups of controls and their handlers, built in the constructor.
  void ZbudujPolaBetonu();
  void Opisz();
  void ZbudujPolaZbrojenia();
  void ZbudujPoleSGN();
  void PodlaczPolaBetonu();
  void PodlaczPolaZbrojenia();
  void PodlaczPoleSGN();
  void NowyWariantSGU(int lista);
  void UtworzSGU();
  void UtworzRysy();
  void UtworzStrzalki();
  void PokazSGU();
  void PokazRowne();
  void WypelnijListyWariantow();
  void ZmianaStali(ui::ComboBox& c, std::uint8_t& bajt, std::int32_t& fyk, ui::Label& l, ui::ComboBox& fi);
  void ZmianaSrednicy(bool dolna);
  void WybierzWariant(bool wariant);
  void PokazEkspozycje();
  std::string Pozycja(std::int32_t n) const;
  // The whole number of a box (its fraction dropped).
  int Calkowita(const ui::Edit& e) const;
  Wyniki& w_;
  TMiejscePreta& m_;
  bool nowe_;
  bool zapisanePrety_ = false;
  bool wypelnianie_ = false;
  bool blokadaRys_ = false;
};

}  // namespace qd6::wyniki
