#pragma once
// The PN-B design data dialogs of plates and walls, the strength and
// steel-property dialogs and the reinforcement read-out dialog.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "common/rekordy_zbrojenia_plyt.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi_wspolne.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

struct Wyniki;
struct TStanZelbetuPlyt;

// "Dane do zbrojenia płyty żelbetowej (PN-B-03264:2002)".
class TFormDaneZelb : public ui::Form {
 public:
  ui::Label LabelNr{this, "LabelNr"};
  ui::Edit EditNr{this, "EditNr"};
  ui::Edit EditOpis{this, "EditOpis"};
  // " Dla obciążeń z "
  ui::GroupBox GroupBoxObc{this, "GroupBoxObc"};
  ui::RadioButton RadioButtonObw{&GroupBoxObc, "RadioButtonObw"};
  ui::RadioButton RadioButtonWar{&GroupBoxObc, "RadioButtonWar"};
  ui::ComboBox ComboBoxObw{&GroupBoxObc, "ComboBoxObw"};
  ui::ComboBox ComboBoxNrWar{&GroupBoxObc, "ComboBoxNrWar"};
  ui::SpeedButton SpeedButtonLista{&GroupBoxObc, "SpeedButtonLista"};
  // " Beton "
  ui::GroupBox GroupBoxBeton{this, "GroupBoxBeton"};
  ui::ComboBox ComboBoxBet{&GroupBoxBeton, "ComboBoxBet"};
  ui::ComboBox ComboBoxAcc{&GroupBoxBeton, "ComboBoxAcc"};
  ui::ComboBox ComboBoxAct{&GroupBoxBeton, "ComboBoxAct"};
  ui::Label LabelEcm{&GroupBoxBeton, "LabelEcm"};
  ui::Label LabelNi{&GroupBoxBeton, "LabelNi"};
  ui::Label LabelFcd{&GroupBoxBeton, "LabelFcd"};
  ui::Label LabelFctd{&GroupBoxBeton, "LabelFctd"};
  ui::Label LabelFcdG{&GroupBoxBeton, "LabelFcdG"};
  ui::Label LabelFctdG{&GroupBoxBeton, "LabelFctdG"};
  ui::Edit Editeff{&GroupBoxBeton, "Editeff"};
  ui::ComboBox ComboBoxDKrusz{&GroupBoxBeton, "ComboBoxDKrusz"};
  ui::ComboBox ComboBoxKrusz{&GroupBoxBeton, "ComboBoxKrusz"};
  // The torsional-moment group.
  ui::GroupBox GroupBoxMs{this, "GroupBoxMs"};
  ui::ComboBox ComboBoxMs{&GroupBoxMs, "ComboBoxMs"};
  ui::Label LabelMs{&GroupBoxMs, "LabelMs"};
  ui::Edit EditMs{&GroupBoxMs, "EditMs"};
  // " Sytuacja "
  ui::GroupBox GroupBoxSytuacja{this, "GroupBoxSytuacja"};
  ui::RadioButton RadioButtonTrwala{&GroupBoxSytuacja, "RadioButtonTrwala"};
  ui::RadioButton RadioButtonWyjatkowa{&GroupBoxSytuacja, "RadioButtonWyjatkowa"};
  ui::SpeedButton SpeedButtonSyt{&GroupBoxSytuacja, "SpeedButtonSyt"};
  // Restraint.
  ui::CheckBox CheckBoxWym{this, "CheckBoxWym"};
  ui::GroupBox GroupBoxWymuszenie{this, "GroupBoxWymuszenie"};
  ui::RadioButton RadioButtonZew{&GroupBoxWymuszenie, "RadioButtonZew"};
  ui::RadioButton RadioButtonWew{&GroupBoxWymuszenie, "RadioButtonWew"};
  ui::CheckBox CheckBoxGora{&GroupBoxWymuszenie, "CheckBoxGora"};
  ui::CheckBox CheckBoxDol{&GroupBoxWymuszenie, "CheckBoxDol"};
  ui::ComboBox ComboBoxRysa{&GroupBoxWymuszenie, "ComboBoxRysa"};
  ui::SpeedButton SpeedButtonWym{&GroupBoxWymuszenie, "SpeedButtonWym"};
  ui::CheckBox CheckBoxMin{this, "CheckBoxMin"};
  ui::CheckBox CheckBoxEx{this, "CheckBoxEx"};
  ui::Label LabelEx{this, "LabelEx"};
  ui::CheckBox CheckBoxDodaj{this, "CheckBoxDodaj"};
  // The four layers dX, dY, gX, gY.
  std::array<ui::GroupBox*, 4> GroupBoxWarstwy{};
  ui::GroupBox GroupBoxDx{this, "GroupBoxDx"}, GroupBoxDy{this, "GroupBoxDy"}, GroupBoxGx{this, "GroupBoxGx"},
      GroupBoxGy{this, "GroupBoxGy"};
  ui::ComboBox ComboBoxStDx{&GroupBoxDx, "ComboBoxStDx"}, ComboBoxStDy{&GroupBoxDy, "ComboBoxStDy"},
      ComboBoxStGx{&GroupBoxGx, "ComboBoxStGx"}, ComboBoxStGy{&GroupBoxGy, "ComboBoxStGy"};
  ui::Label LabelSDx{&GroupBoxDx, "LabelSDx"}, LabelSDy{&GroupBoxDy, "LabelSDy"}, LabelSGx{&GroupBoxGx, "LabelSGx"},
      LabelSGy{&GroupBoxGy, "LabelSGy"};
  ui::ComboBox ComboBoxFiDx{&GroupBoxDx, "ComboBoxFiDx"}, ComboBoxFiDy{&GroupBoxDy, "ComboBoxFiDy"},
      ComboBoxFiGx{&GroupBoxGx, "ComboBoxFiGx"}, ComboBoxFiGy{&GroupBoxGy, "ComboBoxFiGy"};
  ui::Edit EditDx{&GroupBoxDx, "EditDx"}, EditDy{&GroupBoxDy, "EditDy"}, EditGx{&GroupBoxGx, "EditGx"},
      EditGy{&GroupBoxGy, "EditGy"};
  ui::UpDown UpDownDx{&GroupBoxDx, "UpDownDx"}, UpDownDy{&GroupBoxDy, "UpDownDy"}, UpDownGx{&GroupBoxGx, "UpDownGx"},
      UpDownGy{&GroupBoxGy, "UpDownGy"};
  // " Klasa " "ekspozycji"
  ui::GroupBox GroupBoxKlasa{this, "GroupBoxKlasa"};
  ui::ComboBox ComboBoxKlasa{&GroupBoxKlasa, "ComboBoxKlasa"};
  ui::Edit EditDc{&GroupBoxKlasa, "EditDc"};
  ui::UpDown UpDownDc{&GroupBoxKlasa, "UpDownDc"};
  ui::SpeedButton SpeedButtonEks{&GroupBoxKlasa, "SpeedButtonEks"};
  // Structure, object and base.
  ui::GroupBox GroupBoxKonst{this, "GroupBoxKonst"};
  ui::ComboBox ComboBoxKonst{&GroupBoxKonst, "ComboBoxKonst"};
  ui::GroupBox GroupBoxObiekt{this, "GroupBoxObiekt"};
  ui::ComboBox ComboBoxObiekt{&GroupBoxObiekt, "ComboBoxObiekt"};
  ui::Label LabelPod{&GroupBoxObiekt, "LabelPod"};
  ui::ComboBox ComboBoxPod{&GroupBoxObiekt, "ComboBoxPod"};
  ui::SpeedButton SpeedButtonObiekt{&GroupBoxObiekt, "SpeedButtonObiekt"};
  // " Układ wkładek "
  ui::GroupBox GroupBoxUklad{this, "GroupBoxUklad"};
  ui::CheckBox CheckBoxBiegun{&GroupBoxUklad, "CheckBoxBiegun"};
  ui::CheckBox CheckBoxUkos{&GroupBoxUklad, "CheckBoxUkos"};
  ui::SpeedButton SpeedButtonSzukaj{&GroupBoxUklad, "SpeedButtonSzukaj"};
  ui::Label LabelXs{&GroupBoxUklad, "LabelXs"}, LabelYs{&GroupBoxUklad, "LabelYs"}, LabelKat{&GroupBoxUklad, "LabelKat"};
  ui::Edit EditXs{&GroupBoxUklad, "EditXs"}, EditYs{&GroupBoxUklad, "EditYs"}, EditKat{&GroupBoxUklad, "EditKat"};
  ui::UpDown UpDownXs{&GroupBoxUklad, "UpDownXs"}, UpDownYs{&GroupBoxUklad, "UpDownYs"}, UpDownKat{&GroupBoxUklad, "UpDownKat"};
  // Fire protection.
  ui::CheckBox CheckBoxPPoz{this, "CheckBoxPPoz"};
  ui::Label LabelPPoz{this, "LabelPPoz"};
  ui::SpeedButton SpeedButtonZmienPPoz{this, "SpeedButtonZmienPPoz"};
  ui::SpeedButton SpeedButtonPokazPPoz{this, "SpeedButtonPokazPPoz"};
  // Provided reinforcement.
  ui::CheckBox CheckBoxUsun{this, "CheckBoxUsun"};
  ui::SpeedButton SpeedButtonPamietaj{this, "SpeedButtonPamietaj"};
  // Buttons.
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonOblicz{this, "SpeedButtonOblicz"};
  ui::SpeedButton SpeedButtonGx{this, "SpeedButtonGx"}, SpeedButtonGy{this, "SpeedButtonGy"},
      SpeedButtonDx{this, "SpeedButtonDx"}, SpeedButtonDy{this, "SpeedButtonDy"};
  ui::SpeedButton SpeedButtonZapisz{this, "SpeedButtonZapisz"};
  ui::SpeedButton SpeedButtonUsun{this, "SpeedButtonUsun"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  explicit TFormDaneZelb(Wyniki& w);
  void FormActivate();
  void ButtonOKClick();
  void SpeedButtonObliczClick();
  void ComboBoxBetChange();
  void ComboBoxStalChange(int warstwa);
  void RadioButtonTrwalaClick();
  void RadioButtonObwClick();
  void ComboBoxObwChange();
  void ComboBoxKlasaChange();
  void ComboBoxObiektChange();
  void CheckBoxBiegunClick();
  void CheckBoxUkosClick();
  void CheckBoxPPozClick();
  void SpeedButtonZapiszClick();
  void SpeedButtonUsunClick();
  // Stores the controls into the set and writes it (and the fire record).
  void ZapiszDaneZelb();
  // The nominal cover: 0 all layers, 1..4 dX, dY, gX, gY.
  void PoliczOtulenia(int warstwa);
  void OtulinyPozarowe(int warstwa);
  bool ZapiszWarunkiPPoz();
  void PokazWarunkiPPoz();
  void WypelnijSrednice();
  void PokazWlasnosciBetonu();
  virtual ~TFormDaneZelb() = default;

 protected:
  // The shell dialog of the same code: its own window name, caption,
  // preference file and help keyword, without the layer run buttons.
  TFormDaneZelb(Wyniki& w, const char* nazwa, bool powloka);
  // What the shell dialog adds: shown after the set, stored before it is written.
  virtual void PokazPolaPowloki() {}
  virtual void ZapiszPolaPowloki(TZbrojenieObszaru&) {}
  // The form's description with its bar-layout group and what a shell adds
  // (a row before the provided bars); controls the dialog never shows in
  // its kind are named as placed.
  void Opisz(const ui::Item& uklad, const ui::Item& dodatek, std::initializer_list<ui::Control*> placed);
  ui::Item OpisUkladuWkladek();

 private:
  KontrolkiObciazen Obciazenia() {
    return {RadioButtonObw, RadioButtonWar, ComboBoxObw, ComboBoxNrWar, SpeedButtonLista};
  }
  const char* PlikPreferencji() const;
  const char* HasloPomocy() const;
  std::array<ui::ComboBox*, 4> stal_{}, fi_{};
  std::array<ui::Edit*, 4> otulina_{};
  std::array<ui::Label*, 4> etykietaStali_{};
  std::array<ui::UpDown*, 4> upDown_{};
  bool aktywowany_ = false;
  bool ppozWTrakcie_ = false;
  std::uint8_t klasaPPoz_ = 0;
  void PrzywrocUkladProsty();
  void NazwijWarstwy(const std::string& a, const std::string& b);
  void OpisStali(int k);
  void OtulinaEnter(int k);
  void OtulinaKrok(int k, bool wGore);
  // The warning when the covers put the two layers of a face in one place.
  void OstrzezOWarstwach();
  void DcZmieniony();
  void UstawDc(double v);
  void AlfaZmiana(bool cc);
  void Wymuszenie();
  TStanZelbetuPlyt& S();
  TZbrojenieObszaru& Z();
  std::array<ui::SpeedButton*, 4> PrzyciskiWarstw() {
    return {&SpeedButtonGx, &SpeedButtonGy, &SpeedButtonDx, &SpeedButtonDy};
  }
  // The groups of controls, built and connected in the window's order.
  void ZbudujNaglowek();
  void ZbudujPoleBetonu();
  void ZbudujPolaZalozen();
  void ZbudujPolaWarstw();
  void ZbudujPolaKlasyIObiektu();
  void ZbudujPoleUkladu();
  void ZbudujPolaPPozIZadanego();
  void ZbudujPrzyciski();
  void PodlaczPrzyciski();
  void PodlaczPolaMaterialow();
  void PodlaczPolaObciazenIObiektu();
  void PodlaczPolaZalozen();
  void PodlaczPolaLiczb();
  // The steps of showing a set.
  void OstrzezOPrefabrykacie();
  bool CzytajPreferencjeMiejsca();
  void PokazPozarMiejsca();
  void SprawdzJednaGrubosc();
  void UstawTrybIGatunki();
  void PokazPodstaweObciazen(bool zestawy);
  void PokazOpisIMomenty();
  void PokazBetonMaterialu();
  void PokazStaleIWkladki();
  void PokazSytuacjeIPrzelaczniki();
  void PokazKlaseIObiekt();
  void PokazOtuleniaIUklad();
  void ZablokujWPodgladzie();
  void PokazPPozIZadane();
  Wyniki& w_;
  bool powloka_ = false;
};

// "Dane do zbrojenia powłoki żelbetowej (PN-B-03264:2002)": the plate
// dialog's four layers with the membrane restraint directions and the
// minimum membrane reinforcement of a shell.
class TFormDaneZelbO : public TFormDaneZelb {
 public:
  // " Wymuszenie w tarczy ", shown with the restraint group.
  ui::GroupBox GroupBoxWymT{this, "GroupBoxWymT"};
  ui::CheckBox CheckBoxX{&GroupBoxWymT, "CheckBoxX"}, CheckBoxY{&GroupBoxWymT, "CheckBoxY"};
  ui::Label LabelWymT{&GroupBoxWymT, "LabelWymT"}, LabelEff{&GroupBoxWymT, "LabelEff"},
      LabelRysa{&GroupBoxWymT, "LabelRysa"};
  // " Warunki poza normą "
  ui::GroupBox GroupBoxPoza{this, "GroupBoxPoza"};
  ui::Label LabelMin{&GroupBoxPoza, "LabelMin"};
  ui::Edit EditMinX{&GroupBoxPoza, "EditMinX"}, EditMinY{&GroupBoxPoza, "EditMinY"};
  ui::UpDown UpDownMinX{&GroupBoxPoza, "UpDownMinX"}, UpDownMinY{&GroupBoxPoza, "UpDownMinY"};
  ui::SpeedButton SpeedButtonPN{&GroupBoxPoza, "SpeedButtonPN"};
  ui::CheckBox CheckBoxBeton{&GroupBoxPoza, "CheckBoxBeton"};
  ui::Label LabelBetX{&GroupBoxPoza, "LabelBetX"}, LabelBetY{&GroupBoxPoza, "LabelBetY"};
  ui::Edit EditBetX{&GroupBoxPoza, "EditBetX"}, EditBetY{&GroupBoxPoza, "EditBetY"};
  ui::UpDown UpDownBetX{&GroupBoxPoza, "UpDownBetX"}, UpDownBetY{&GroupBoxPoza, "UpDownBetY"};
  // The reinforcement system of the place in GroupBoxUklad: the centre of
  // a polar system (EditXs, EditYs of the plate's group and EditZs), or
  // "Pokaż układy w elementach" with the axis labels.
  ui::Edit EditZs{&GroupBoxUklad, "EditZs"};
  ui::CheckBox CheckBoxUkl{&GroupBoxUklad, "CheckBoxUkl"};
  ui::Label Label23{&GroupBoxUklad, "Label23"}, Label24{&GroupBoxUklad, "Label24"};

  explicit TFormDaneZelbO(Wyniki& w);

 protected:
  void PokazPolaPowloki() override;
  void ZapiszPolaPowloki(TZbrojenieObszaru& z) override;

 private:
  void ZbudujPolaPowloki();
  void PodlaczPolaPowloki();
  void PokazWymuszenieTarczy();
  void SprawdzPN();
  void PokazUkladWkladek();
  Wyniki& wo_;
  std::uint8_t uklad_ = 0;  // the reinforcement system of the set, kept
};

// "Dane do zbrojenia tarczy żelbetowej  wg PN-B-03264:2002".
class TFormDaneZelbT : public ui::Form {
 public:
  ui::Label LabelNr{this, "LabelNr"};
  ui::Edit EditNr{this, "EditNr"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::GroupBox GroupBoxObc{this, "GroupBoxObc"};
  ui::RadioButton RadioButtonObw{&GroupBoxObc, "RadioButtonObw"};
  ui::RadioButton RadioButtonWar{&GroupBoxObc, "RadioButtonWar"};
  ui::ComboBox ComboBoxObw{&GroupBoxObc, "ComboBoxObw"};
  ui::ComboBox ComboBoxNrWar{&GroupBoxObc, "ComboBoxNrWar"};
  ui::SpeedButton SpeedButtonLista{&GroupBoxObc, "SpeedButtonLista"};
  ui::GroupBox GroupBoxBeton{this, "GroupBoxBeton"};
  ui::ComboBox ComboBoxBet{&GroupBoxBeton, "ComboBoxBet"};
  ui::ComboBox ComboBoxKrusz{&GroupBoxBeton, "ComboBoxKrusz"};
  ui::ComboBox ComboBoxCc{&GroupBoxBeton, "ComboBoxCc"};
  ui::ComboBox ComboBoxCt{&GroupBoxBeton, "ComboBoxCt"};
  ui::Label LabelFcd{&GroupBoxBeton, "LabelFcd"}, LabelFck{&GroupBoxBeton, "LabelFck"},
      LabelEcm{&GroupBoxBeton, "LabelEcm"}, LabelNi{&GroupBoxBeton, "LabelNi"};
  ui::Edit Editeff{&GroupBoxBeton, "Editeff"};
  ui::GroupBox GroupBoxX{this, "GroupBoxX"}, GroupBoxY{this, "GroupBoxY"};
  ui::ComboBox ComboBoxStX{&GroupBoxX, "ComboBoxStX"}, ComboBoxStY{&GroupBoxY, "ComboBoxStY"};
  ui::Label LabelX{&GroupBoxX, "LabelX"}, LabelY{&GroupBoxY, "LabelY"};
  ui::ComboBox ComboBoxFiX{&GroupBoxX, "ComboBoxFiX"}, ComboBoxFiY{&GroupBoxY, "ComboBoxFiY"};
  ui::Label LabelOx{&GroupBoxX, "LabelOx"}, LabelOy{&GroupBoxY, "LabelOy"};
  ui::GroupBox GroupBoxKlasa{this, "GroupBoxKlasa"};
  ui::ComboBox ComboBoxKlasa{&GroupBoxKlasa, "ComboBoxKlasa"};
  ui::ComboBox ComboBoxRysa{&GroupBoxKlasa, "ComboBoxRysa"};
  ui::Label LabelDc{&GroupBoxKlasa, "LabelDc"};
  ui::Edit EditDc{&GroupBoxKlasa, "EditDc"};
  ui::UpDown UpDownDc{&GroupBoxKlasa, "UpDownDc"};
  ui::CheckBox CheckBoxMonolit{&GroupBoxKlasa, "CheckBoxMonolit"};
  ui::SpeedButton SpeedButtonEks{&GroupBoxKlasa, "SpeedButtonEks"};
  ui::Label LabelKat{this, "LabelKat"};
  ui::Edit EditKat{this, "EditKat"};
  ui::UpDown UpDownKat{this, "UpDownKat"};
  ui::GroupBox GroupBoxSytuacja{this, "GroupBoxSytuacja"};
  ui::RadioButton RadioButtonTrwala{&GroupBoxSytuacja, "RadioButtonTrwala"};
  ui::RadioButton RadioButtonWyjatkowa{&GroupBoxSytuacja, "RadioButtonWyjatkowa"};
  ui::SpeedButton SpeedButtonSyt{&GroupBoxSytuacja, "SpeedButtonSyt"};
  ui::CheckBox CheckBoxWym{this, "CheckBoxWym"};
  ui::GroupBox GroupBoxWym{this, "GroupBoxWym"};
  ui::RadioButton RadioButtonZew{&GroupBoxWym, "RadioButtonZew"};
  ui::RadioButton RadioButtonWew{&GroupBoxWym, "RadioButtonWew"};
  ui::CheckBox CheckBoxX{&GroupBoxWym, "CheckBoxX"};
  ui::CheckBox CheckBoxY{&GroupBoxWym, "CheckBoxY"};
  ui::SpeedButton SpeedButtonWym{&GroupBoxWym, "SpeedButtonWym"};
  // "Warunki poza normą"
  ui::GroupBox GroupBoxPoza{this, "GroupBoxPoza"};
  ui::Edit EditMinX{&GroupBoxPoza, "EditMinX"}, EditMinY{&GroupBoxPoza, "EditMinY"};
  ui::UpDown UpDownMinX{&GroupBoxPoza, "UpDownMinX"}, UpDownMinY{&GroupBoxPoza, "UpDownMinY"};
  ui::SpeedButton SpeedButtonPN{&GroupBoxPoza, "SpeedButtonPN"};
  ui::CheckBox CheckBoxBeton{&GroupBoxPoza, "CheckBoxBeton"};
  ui::Label LabelBetX{&GroupBoxPoza, "LabelBetX"}, LabelBetY{&GroupBoxPoza, "LabelBetY"};
  ui::Edit EditBetX{&GroupBoxPoza, "EditBetX"}, EditBetY{&GroupBoxPoza, "EditBetY"};
  ui::UpDown UpDownBetX{&GroupBoxPoza, "UpDownBetX"}, UpDownBetY{&GroupBoxPoza, "UpDownBetY"};
  ui::CheckBox CheckBoxEx{this, "CheckBoxEx"};
  ui::CheckBox CheckBoxUsun{this, "CheckBoxUsun"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonOblicz{this, "SpeedButtonOblicz"};
  ui::SpeedButton SpeedButtonX{this, "SpeedButtonX"}, SpeedButtonY{this, "SpeedButtonY"};
  ui::SpeedButton SpeedButtonZapisz{this, "SpeedButtonZapisz"};
  ui::SpeedButton SpeedButtonUsun{this, "SpeedButtonUsun"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  explicit TFormDaneZelbT(Wyniki& w);
  void FormActivate();
  void ButtonOKClick();
  void SpeedButtonObliczClick();
  void ComboBoxBetChange();
  void ComboBoxStChange(int kierunek);
  void RadioButtonTrwalaClick();
  void RadioButtonObwClick();
  void ComboBoxObwChange();
  void ComboBoxKlasaChange();
  void SpeedButtonZapiszClick();
  void SpeedButtonUsunClick();
  void ZapiszDaneTarczy();
  void PoliczOtuleniaTarczy(int kierunek);
  void WypelnijSredniceTarczy();
  void PoliczWytrzymalosciTarczy();

 private:
  bool aktywowany_ = false;
  KontrolkiObciazen Obciazenia() {
    return {RadioButtonObw, RadioButtonWar, ComboBoxObw, ComboBoxNrWar, SpeedButtonLista};
  }
  void PokazBeton();
  void OpisStali(int k);
  void SprawdzPN();
  void MinimumEnter(ui::Edit& e);
  void MinimumKrok(ui::Edit& e, bool wGore, double dolna);
  TStanZelbetuPlyt& S();
  TZbrojenieObszaru& Z();
  // The groups of controls, built and connected in the window's order.
  void ZbudujNaglowek();
  void ZbudujPolaBetonuIStali();
  void ZbudujPolaKlasyIKata();
  void ZbudujPolaSytuacjiIWymuszenia();
  void ZbudujPoleWarunkowPozaNorma();
  void ZbudujPrzyciski();
  void Opisz();
  void PodlaczPrzyciski();
  void PodlaczPolaMaterialow();
  void PodlaczPolaZalozen();
  void PodlaczPodstaweObciazen();
  // The steps of showing a set.
  void CzytajPreferencjeMiejsca();
  void UstawTrybPrzyciskow();
  void PokazPodstaweIOpis();
  void PokazBetonMaterialu();
  void PokazStaleISytuacje();
  void PokazWymuszenie();
  void PokazKruszywoIOtulenia();
  void PokazWarunkiPozaNorma();
  void ZablokujWPodgladzie();
  Wyniki& w_;
};

// "Wytrzymałości": two values (design and characteristic strengths, two
// stresses) or one angle of another coordinate system.
class TFormFcdFck : public ui::Form {
 public:
  ui::Label Label1{this, "Label1"};
  ui::Edit EditFcd{this, "EditFcd"};
  ui::UpDown UpDownFcd{this, "UpDownFcd"};
  ui::Label Label2{this, "Label2"};
  ui::Edit EditFck{this, "EditFck"};
  ui::UpDown UpDownFck{this, "UpDownFck"};
  ui::SpeedButton SpeedButtonWybor{this, "SpeedButtonWybor"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};

  explicit TFormFcdFck(Wyniki& w);
  void ButtonOKClick();

 private:
  bool Kat() const { return SpeedButtonWybor.Visible(); }
  bool Naprezenia() const { return Caption() == "Naprężenia"; }
  void Enter(ui::Edit& e);
  void Krok(ui::Edit& e, bool wGore, bool pierwsze);
 private:
  Wyniki& w_;  // the results state the dialog works on
};

// "Właściwości stali": a user-defined structural steel.
class TFormDaneStali : public ui::Form {
 public:
  ui::Label LabelFy1{this, "LabelFy1"}, LabelFy2{this, "LabelFy2"};
  ui::Edit EditFy{this, "EditFy"};
  ui::UpDown UpDownFy{this, "UpDownFy"};
  ui::Label LabelFu1{this, "LabelFu1"}, LabelFu2{this, "LabelFu2"};
  ui::Edit EditFu{this, "EditFu"};
  ui::UpDown UpDownFu{this, "UpDownFu"};
  ui::RadioButton RadioButtonGoraco{this, "RadioButtonGoraco"};
  ui::RadioButton RadioButtonZimno{this, "RadioButtonZimno"};
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};

  // 1 PN-EN 1993 (fy, fu, description), 0 PN-90/B-03200 (fd only).
  std::uint8_t NormaStaliEN = 1;

  explicit TFormDaneStali(const Wyniki& w);
  void FormActivate();
  void ButtonOKClick();

 private:
  const Wyniki& w_;
  bool aktywowany_ = false;
};

// "Odczyt zbrojenia żelbetu".
class TFormOdczytZelb : public ui::Form {
 public:
  ui::GroupBox GroupBoxSkladowe{this, "GroupBoxSkladowe"};
  ui::CheckBox CheckBoxDx{&GroupBoxSkladowe, "CheckBoxDx"}, CheckBoxDy{&GroupBoxSkladowe, "CheckBoxDy"},
      CheckBoxGx{&GroupBoxSkladowe, "CheckBoxGx"}, CheckBoxGy{&GroupBoxSkladowe, "CheckBoxGy"};
  ui::SpeedButton SpeedButton1{&GroupBoxSkladowe, "SpeedButton1"};
  ui::GroupBox GroupBoxWielkosc{this, "GroupBoxWielkosc"};
  ui::RadioButton RadioButtonMom{&GroupBoxWielkosc, "RadioButtonMom"}, RadioButtonPola{&GroupBoxWielkosc, "RadioButtonPola"},
      RadioButtonLiczba{&GroupBoxWielkosc, "RadioButtonLiczba"}, RadioButtonRozstaw{&GroupBoxWielkosc, "RadioButtonRozstaw"},
      RadioButtonProc{&GroupBoxWielkosc, "RadioButtonProc"};
  ui::SpeedButton SpeedButton3{&GroupBoxWielkosc, "SpeedButton3"};
  ui::GroupBox GroupBoxZalozenia{this, "GroupBoxZalozenia"};
  ui::CheckBox CheckBoxFi{&GroupBoxZalozenia, "CheckBoxFi"}, CheckBoxOtul{&GroupBoxZalozenia, "CheckBoxOtul"},
      CheckBoxGat{&GroupBoxZalozenia, "CheckBoxGat"}, CheckBoxFyd{&GroupBoxZalozenia, "CheckBoxFyd"};
  ui::SpeedButton SpeedButton2{&GroupBoxZalozenia, "SpeedButton2"};
  ui::CheckBox CheckBoxPelnaLista{this, "CheckBoxPelnaLista"};
  ui::CheckBox CheckBoxSrednie{this, "CheckBoxSrednie"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonUsun{this, "SpeedButtonUsun"};

  // Whether the read-out list holds reinforcement read-outs (kind 10), and
  // their removal; set by the caller.
  bool SaOdczyty = false;
  std::function<void()> UsunOdczyty;

  explicit TFormOdczytZelb(Wyniki& w);
  void FormActivate();
  void ButtonOKClick();

 private:
  bool aktywowany_ = false;
 private:
  Wyniki& w_;  // the results state the dialog works on
};

// Create, place, show modally, free; the saved dialog place is kept. The
// modal result (1 OK, 3 otherwise).
int PokazDaneZelbPlyty(Wyniki& w);
int PokazDaneZelbTarczy(Wyniki& w);
int PokazDaneZelbPowloki(Wyniki& w);
int PokazOdczytZelb(Wyniki& w);

}  // namespace qd6::wyniki
