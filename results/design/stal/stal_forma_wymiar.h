#pragma once
// "Wymiarowanie elementu stalowego": the design data of one steel member
// (the picked chain of bars) reviewed and changed before its check: grade,
// plastic reserve, welding and cold-forming, weakening by holes,
// lateral-torsional buckling, buckling lengths and factors, the deflection
// limit, the moment coefficients β and Δ, the stiffener spacing of class 4,
// and the outline of the section. Its OK writes the records of the member's
// bars, checks the member and shows the result.
#include <functional>
#include <string>

#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {

struct Wyniki;
struct RekordStali;

// The member's description for the documentation ("Słup (…)", "Rygiel (…)",
// "Belka (…)", "Cięgno (…)"); true for a column.
bool OpiszElementStalowy(const Wyniki& w, std::string& opis);

class TFormWymiarSt : public ui::Form {
 public:
  ui::Edit EditOpis{this, "EditOpis"};
  ui::Label Label7{this, "Label7"};
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::ComboBox ComboBoxStal{&GroupBox1, "ComboBoxStal"};
  ui::CheckBox CheckBoxRezerwa{&GroupBox1, "CheckBoxRezerwa"};

  ui::Panel Panel1{this, "Panel1"};
  ui::Button SpeedButtonHelp{&Panel1, "SpeedButtonHelp"};
  ui::Button SpeedButton1{&Panel1, "SpeedButton1"};
  ui::Button SpeedButtonLista{&Panel1, "SpeedButtonLista"};
  ui::Button SpeedButtonUsun{&Panel1, "SpeedButtonUsun"};
  ui::Button ButtonOK{&Panel1, "ButtonOK"};
  ui::CheckBox CheckBoxPelna{&Panel1, "CheckBoxPelna"};
  ui::Label LabelWar{&Panel1, "LabelWar"};
  ui::Label LabelNr{&Panel1, "LabelNr"};
  ui::Label Label1{&Panel1, "Label1"};
  ui::Label LabelL{&Panel1, "LabelL"};

  ui::GroupBox GroupBox3{this, "GroupBox3"};
  ui::CheckBox CheckBoxZwich{&GroupBox3, "CheckBoxZwich"};
  ui::Label LabelZwich{&GroupBox3, "LabelZwich"};
  ui::Edit EditZwich{&GroupBox3, "EditZwich"};
  ui::UpDown UpDownZwich{&GroupBox3, "UpDownZwich"};
  ui::Label LabelfiL{&GroupBox3, "LabelfiL"};
  ui::Edit EditFiL{&GroupBox3, "EditFiL"};
  ui::UpDown UpDownFiL{&GroupBox3, "UpDownFiL"};
  ui::Label LabelDziel{&GroupBox3, "LabelDziel"};
  ui::Edit EditDziel{&GroupBox3, "EditDziel"};
  ui::UpDown UpDownDziel{&GroupBox3, "UpDownDziel"};

  ui::GroupBox GroupBox4{this, "GroupBox4"};
  ui::Label LabelOslabienie{&GroupBox4, "LabelOslabienie"};
  ui::Label LabelRozciagane{&GroupBox4, "LabelRozciagane"};
  ui::Edit EditOtwory{&GroupBox4, "EditOtwory"};
  ui::UpDown UpDownOslab{&GroupBox4, "UpDownOslab"};
  ui::Button SpeedButtonOtwory{&GroupBox4, "SpeedButtonOtwory"};

  ui::GroupBox GroupBox5{this, "GroupBox5"};
  ui::CheckBox CheckBoxZimnoG{&GroupBox5, "CheckBoxZimnoG"};
  ui::CheckBox CheckBoxSpawMech{&GroupBox5, "CheckBoxSpawMech"};
  ui::CheckBox CheckBoxSpawRecz{&GroupBox5, "CheckBoxSpawRecz"};

  ui::GroupBox GroupBox6{this, "GroupBox6"};
  ui::Label LabelKlasa{&GroupBox6, "LabelKlasa"};
  ui::Label LabelDc{&GroupBox6, "LabelDc"};
  ui::Button SpeedButtonKlasaSt{&GroupBox6, "SpeedButtonKlasaSt"};
  ui::Label Label4{&GroupBox6, "Label4"};
  ui::Button SpeedButtonPsi{&GroupBox6, "SpeedButtonPsi"};
  ui::Label LabelZebra{&GroupBox6, "LabelZebra"};
  ui::Edit EditZebra{&GroupBox6, "EditZebra"};
  ui::UpDown UpDownZebra{&GroupBox6, "UpDownZebra"};
  ui::CheckBox CheckBoxBez{&GroupBox6, "CheckBoxBez"};

  ui::GroupBox GroupBox7{this, "GroupBox7"};
  ui::Label Label5{&GroupBox7, "Label5"};
  ui::Label Label6{&GroupBox7, "Label6"};
  ui::Label Label8{&GroupBox7, "Label8"};
  ui::Label LabelLx{&GroupBox7, "LabelLx"};
  ui::Edit EditLx{&GroupBox7, "EditLx"};
  ui::UpDown UpDownLx{&GroupBox7, "UpDownLx"};
  ui::Label Labelmx{&GroupBox7, "Labelmx"};
  ui::Edit EditMx{&GroupBox7, "EditMx"};
  ui::UpDown UpDownMx{&GroupBox7, "UpDownMx"};
  ui::Label LabelLy{&GroupBox7, "LabelLy"};
  ui::Edit EditLy{&GroupBox7, "EditLy"};
  ui::UpDown UpDownLy{&GroupBox7, "UpDownLy"};
  ui::Edit EditMy{&GroupBox7, "EditMy"};
  ui::UpDown UpDownMy{&GroupBox7, "UpDownMy"};
  ui::Label LabelErrorMx{&GroupBox7, "LabelErrorMx"};
  ui::Label LabelErrorMy{&GroupBox7, "LabelErrorMy"};
  ui::Label LabelStopa{&GroupBox7, "LabelStopa"};
  ui::Label LabelCiegno{&GroupBox7, "LabelCiegno"};
  ui::Button SpeedButtonPrzewiazki{&GroupBox7, "SpeedButtonPrzewiazki"};
  ui::Button SpeedButtonMx{&GroupBox7, "SpeedButtonMx"};
  ui::Button SpeedButtonMy{&GroupBox7, "SpeedButtonMy"};

  ui::GroupBox GroupBox2{this, "GroupBox2"};
  ui::ComboBox ComboBoxUg{&GroupBox2, "ComboBoxUg"};
  ui::Label Label3{&GroupBox2, "Label3"};
  ui::Button SpeedButtonOpis{&GroupBox2, "SpeedButtonOpis"};
  ui::CheckBox CheckBoxWspornik{&GroupBox2, "CheckBoxWspornik"};
  ui::Label LabelDlP1{&GroupBox2, "LabelDlP1"};
  ui::Label LabelDlP2{&GroupBox2, "LabelDlP2"};
  ui::Edit EditDlP{&GroupBox2, "EditDlP"};
  ui::UpDown UpDownDlP{&GroupBox2, "UpDownDlP"};

  ui::GroupBox GroupBoxBeta{this, "GroupBoxBeta"};
  ui::Label LabelMgMax{&GroupBoxBeta, "LabelMgMax"};
  ui::Label LabelMgMin{&GroupBoxBeta, "LabelMgMin"};
  ui::Label LabelBetaXmax{&GroupBoxBeta, "LabelBetaXmax"};
  ui::Edit EditBetaXmax{&GroupBoxBeta, "EditBetaXmax"};
  ui::UpDown UpDownBetaXmax{&GroupBoxBeta, "UpDownBetaXmax"};
  ui::Label LabelBetaYmax{&GroupBoxBeta, "LabelBetaYmax"};
  ui::Edit EditBetaYmax{&GroupBoxBeta, "EditBetaYmax"};
  ui::UpDown UpDownBetaYmax{&GroupBoxBeta, "UpDownBetaYmax"};
  ui::Label LabelDxMax{&GroupBoxBeta, "LabelDxMax"};
  ui::Edit EditDxmax{&GroupBoxBeta, "EditDxmax"};
  ui::UpDown UpDownDxmax{&GroupBoxBeta, "UpDownDxmax"};
  ui::Label LabelDyMax{&GroupBoxBeta, "LabelDyMax"};
  ui::Edit EditDymax{&GroupBoxBeta, "EditDymax"};
  ui::UpDown UpDownDymax{&GroupBoxBeta, "UpDownDymax"};
  ui::Label LabelBetaXmin{&GroupBoxBeta, "LabelBetaXmin"};
  ui::Edit EditBetaXmin{&GroupBoxBeta, "EditBetaXmin"};
  ui::UpDown UpDownBetaXmin{&GroupBoxBeta, "UpDownBetaXmin"};
  ui::Label LabelBetaYmin{&GroupBoxBeta, "LabelBetaYmin"};
  ui::Edit EditBetaYmin{&GroupBoxBeta, "EditBetaYmin"};
  ui::UpDown UpDownBetaYmin{&GroupBoxBeta, "UpDownBetaYmin"};
  ui::Label LabelDxMin{&GroupBoxBeta, "LabelDxMin"};
  ui::Edit EditDxMin{&GroupBoxBeta, "EditDxMin"};
  ui::UpDown UpDownDxMin{&GroupBoxBeta, "UpDownDxMin"};
  ui::Label LabelDyMin{&GroupBoxBeta, "LabelDyMin"};
  ui::Edit EditDyMin{&GroupBoxBeta, "EditDyMin"};
  ui::UpDown UpDownDyMin{&GroupBoxBeta, "UpDownDyMin"};
  ui::Button SpeedButtonObliczBeta{&GroupBoxBeta, "SpeedButtonObliczBeta"};

  ui::CheckBox CheckBoxOsie{this, "CheckBoxOsie"};
  ui::CheckBox CheckBoxPrz{this, "CheckBoxPrz"};
  ui::ComboBox ComboBoxSkala{this, "ComboBoxSkala"};
  ui::Panel PanelPrz{this, "PanelPrz"};
  ui::PaintBox PaintBoxPrz{&PanelPrz, "PaintBoxPrz"};
  ui::Label LabelEnter{this, "LabelEnter"};

  explicit TFormWymiarSt(Wyniki& w);
  void FormActivate();
  // OK and the buttons (their names as the form's).
  void ButtonOKClick();
  void ComboBoxStalChange();
  void LabelListaClick();
  void SpeedButtonUsunClick();
  void LabelAnulujClick();
  void SpeedButtonObliczBetaClick();
  void SpeedButtonPsiClick();
  // "Oblicz" of the tension group: the holes dialog; its weakening goes to
  // the first bar's record and into the field.
  void SpeedButtonOtworyClick();
  void SpeedButtonKlasaStClick();
  void SpeedButtonPrzewiazkiClick();
  // The section sketch on any canvas of the paint box's size.
  void RysujPrzekrojStali();

  bool BezZeber = false;
  std::uint8_t KlasaPokazana = 0;

 private:
  // The weakening shown in its field, whole percent; the value behind it
  // stays as computed while the field keeps that text.
  void PokazOslabienie(double x, const std::string& tekst);
  double Oslabienie() const;
  double oslabienie_ = 0;
  std::string tekstOslabienia_;
  // The groups of controls, built in the constructor.
  void ZbudujNaglowekIPrzyciski();
  void ZbudujGrupyZwichrzeniaIRozciagania();
  void ZbudujGrupyNaprezenIElementu();
  void ZbudujGrupeWyboczenia();
  void ZbudujGrupeUgiec();
  void ZbudujGrupeBeta();
  void ZbudujZarysPrzekroju();
  // The description the form is laid out by.
  void Opisz();
  void PodlaczPrzyciski();
  void PodlaczPolaZwichrzeniaIOslabienia();
  void PodlaczPolaWyboczenia();
  void PodlaczPolaBeta();
  void PoleLiczby(ui::Edit& e, bool calkowite, std::function<void()> enter);
  void StrzalkiPola(ui::UpDown& u, std::function<void(double)> krok);
  // The steps of filling the form.
  bool PokazOpisIMaterial(const RekordStali& r);
  void PokazKlaseGatunekIUgiecie(const RekordStali& r);
  void PokazSpawanieZwichrzenieIRozciaganie(const RekordStali& r);
  void PokazWyboczenieIMomenty(bool slup);
  void PokazWariantIDaneOsobne(std::int32_t pierwszy);
  void Wypelnij();
  void PokazWyboczenie();
  void ZmianaZwich();
  void PokazFiL();
  Wyniki& w_;
  bool wypelnianie_ = false;
  std::string nazwaPrzekroju_;
};

}  // namespace qd6::wyniki
