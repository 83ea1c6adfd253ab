#pragma once
// The EN design data dialog of a plate place ("Dane do zbrojenia płyty
// żelbetowej wg PN-EN 1992-1-1:2008"), the composite bar dialog of its
// layers, and the rules of the dialog that need no window: the minimum
// covers from the exposure data, the design strength of a grade, the age
// arrows.
#include <array>
#include <cstdint>
#include <string>

#include <functional>

#include "common/miejsca_zbrojenia.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "results/design/zelbet_plyt/zelbet_plyt_pozar_danych.h"
#include "ui/dialogi.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/menu.h"

namespace qd6::wyniki {

struct Wyniki;
struct TStanZelbetuPlyt;

// cmin,dur (mm) of EN 1992-1-1 table 4.4N for exposure class x (0 X0 …
// 10 XS3) of the set: structural class 4, one less above the class limit
// of the exposure, one less for slab geometry, one less for special quality
// control, two more for 100 years of working life (kept within 1 … 6).
double OtulinaTrwalosciEN(const TZbrojenieObszaru& z, int x);
// The four minimum covers (reals 496 … 520) from the set's aggregate size,
// exposure classes, allowances and member kind.
void PrzeliczOtuleniaEN(TZbrojenieObszaru& z);
// fyd of an EN grade: fyk / 1.15 to the nearest whole number (a half to
// the even neighbour) in the persistent and transient situation, else fyk.
double FydEN(double fyk, std::uint8_t sytuacja);
// The age at loading after an arrow of the age field (3 … 25500 days).
int WiekPoStrzalce(int t, bool wGore);
// The fyk text of a composite layer typed as `fyk` MPa: "A" and the second
// and third digits from 1000 MPa up, else the first three characters; and
// the value such a text stands for.
std::string TekstFykKompozytu(const std::string& fyk);
double FykZTekstuEN(const std::string& tekst);

// "Parametry" of a composite bar: fyd, fyk, Es and its unit weight.
class TFormInnaStal : public ui::Form {
 public:
  ui::Label LabelFyd{this, "LabelFyd"}, LabelFyk{this, "LabelFyk"}, LabelEs{this, "LabelEs"}, LabelGam{this, "LabelGam"};
  ui::Edit EditFyd{this, "EditFyd"}, EditFyk{this, "EditFyk"}, EditEs{this, "EditEs"}, EditGam{this, "EditGam"};
  ui::UpDown UpDownFyd{this, "UpDownFyd"}, UpDownFyk{this, "UpDownFyk"}, UpDownEs{this, "UpDownEs"},
      UpDownGam{this, "UpDownGam"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonZmien{this, "SpeedButtonZmien"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  explicit TFormInnaStal(Wyniki& w);
  void FormActivate();
  void ButtonOKClick();

 private:
  void Zablokuj(bool zablokowane);
  Wyniki& w_;
  bool aktywowany_ = false;
};

// "Dane do zbrojenia płyty żelbetowej wg PN-EN 1992-1-1:2008".
class TFormDaneZelbEN : public ui::Form {
 public:
  ui::Label Label1{this, "Label1"}, Label2{this, "Label2"};
  ui::Edit EditNr{this, "EditNr"};
  ui::Edit EditOpis{this, "EditOpis"};
  // " Dla obciążeń z "
  ui::GroupBox GroupBoxObc{this, "GroupBoxObc"};
  ui::RadioButton RadioButtonWar{&GroupBoxObc, "RadioButtonWar"}, RadioButtonObw{&GroupBoxObc, "RadioButtonObw"};
  ui::ComboBox ComboBoxNrWar{&GroupBoxObc, "ComboBoxNrWar"}, ComboBoxObw{&GroupBoxObc, "ComboBoxObw"};
  ui::Edit EditMn{&GroupBoxObc, "EditMn"};
  ui::UpDown UpDownMn{&GroupBoxObc, "UpDownMn"};
  ui::SpeedButton SpeedButtonListaObw{&GroupBoxObc, "SpeedButtonListaObw"},
      SpeedButtonListaWar{&GroupBoxObc, "SpeedButtonListaWar"}, SpeedButtonObw{&GroupBoxObc, "SpeedButtonObw"},
      SpeedButtonWarst{&GroupBoxObc, "SpeedButtonWarst"};
  // " Beton "
  ui::GroupBox GroupBoxBeton{this, "GroupBoxBeton"};
  ui::ComboBox ComboBoxBet{&GroupBoxBeton, "ComboBoxBet"};
  ui::Label Label3{&GroupBoxBeton, "Label3"}, Label4{&GroupBoxBeton, "Label4"}, Label5{&GroupBoxBeton, "Label5"},
      Label6{&GroupBoxBeton, "Label6"}, Label12{&GroupBoxBeton, "Label12"}, LabelKt{&GroupBoxBeton, "LabelKt"};
  ui::ComboBox ComboBoxAcc{&GroupBoxBeton, "ComboBoxAcc"}, ComboBoxAct{&GroupBoxBeton, "ComboBoxAct"},
      ComboBoxKt{&GroupBoxBeton, "ComboBoxKt"}, ComboBoxCem{&GroupBoxBeton, "ComboBoxCem"};
  ui::Edit EditCzas{&GroupBoxBeton, "EditCzas"};
  ui::UpDown UpDownCzas{&GroupBoxBeton, "UpDownCzas"};
  ui::SpeedButton SpeedButtonHelpCem{&GroupBoxBeton, "SpeedButtonHelpCem"},
      SpeedButtonAcc{&GroupBoxBeton, "SpeedButtonAcc"}, SpeedButtonAct{&GroupBoxBeton, "SpeedButtonAct"},
      SpeedButtonKt{&GroupBoxBeton, "SpeedButtonKt"};
  ui::Label LabelEcm{&GroupBoxBeton, "LabelEcm"}, LabelNi{&GroupBoxBeton, "LabelNi"},
      LabelFck{&GroupBoxBeton, "LabelFck"}, LabelFcd{&GroupBoxBeton, "LabelFcd"},
      LabelFctm{&GroupBoxBeton, "LabelFctm"}, LabelFctk{&GroupBoxBeton, "LabelFctk"};
  // " Kruszywo "
  ui::GroupBox GroupBoxKon{this, "GroupBoxKon"};
  ui::Label Label7{&GroupBoxKon, "Label7"}, Label8{&GroupBoxKon, "Label8"}, Label9{&GroupBoxKon, "Label9"};
  ui::ComboBox ComboBoxKonst{&GroupBoxKon, "ComboBoxKonst"}, ComboBoxKrusz{&GroupBoxKon, "ComboBoxKrusz"},
      ComboBoxDKrusz{&GroupBoxKon, "ComboBoxDKrusz"};
  // " Metoda "
  ui::GroupBox GroupBoxPN{this, "GroupBoxPN"};
  ui::ComboBox ComboBoxMs{&GroupBoxPN, "ComboBoxMs"};
  ui::Edit EditMs{&GroupBoxPN, "EditMs"};
  ui::CheckBox CheckBoxMin{&GroupBoxPN, "CheckBoxMin"};
  ui::Label Label26{&GroupBoxPN, "Label26"};
  ui::SpeedButton SpeedButtonMet{&GroupBoxPN, "SpeedButtonMet"}, SpeedButtonMinZbr{&GroupBoxPN, "SpeedButtonMinZbr"};
  // " Sytuacja "
  ui::GroupBox GroupBoxSytuacja{this, "GroupBoxSytuacja"};
  ui::RadioButton RadioButtonTrwala{&GroupBoxSytuacja, "RadioButtonTrwala"},
      RadioButtonWyjatkowa{&GroupBoxSytuacja, "RadioButtonWyjatkowa"},
      RadioButtonPozar{&GroupBoxSytuacja, "RadioButtonPozar"};
  ui::CheckBox CheckBoxRP{&GroupBoxSytuacja, "CheckBoxRP"};
  ui::SpeedButton SpeedButtonSyt{&GroupBoxSytuacja, "SpeedButtonSyt"};
  // The four layers dX, dY, gX, gY.
  ui::GroupBox GroupBoxDx{this, "GroupBoxDx"}, GroupBoxDy{this, "GroupBoxDy"}, GroupBoxGx{this, "GroupBoxGx"},
      GroupBoxGy{this, "GroupBoxGy"};
  ui::ComboBox ComboBoxStDx{&GroupBoxDx, "ComboBoxStDx"}, ComboBoxStDy{&GroupBoxDy, "ComboBoxStDy"},
      ComboBoxStGx{&GroupBoxGx, "ComboBoxStGx"}, ComboBoxStGy{&GroupBoxGy, "ComboBoxStGy"};
  ui::ComboBox ComboBoxFiDx{&GroupBoxDx, "ComboBoxFiDx"}, ComboBoxFiDy{&GroupBoxDy, "ComboBoxFiDy"},
      ComboBoxFiGx{&GroupBoxGx, "ComboBoxFiGx"}, ComboBoxFiGy{&GroupBoxGy, "ComboBoxFiGy"};
  ui::Edit EditDx{&GroupBoxDx, "EditDx"}, EditDy{&GroupBoxDy, "EditDy"}, EditGx{&GroupBoxGx, "EditGx"},
      EditGy{&GroupBoxGy, "EditGy"};
  ui::UpDown UpDownDx{&GroupBoxDx, "UpDownDx"}, UpDownDy{&GroupBoxDy, "UpDownDy"}, UpDownGx{&GroupBoxGx, "UpDownGx"},
      UpDownGy{&GroupBoxGy, "UpDownGy"};
  ui::Label LabelSDx{&GroupBoxDx, "LabelSDx"}, LabelSDy{&GroupBoxDy, "LabelSDy"}, LabelSGx{&GroupBoxGx, "LabelSGx"},
      LabelSGy{&GroupBoxGy, "LabelSGy"};
  // "c" and "nom" / "Otul" beside each cover edit.
  ui::Label Label19{&GroupBoxDx, "Label19"}, Label10{&GroupBoxDx, "Label10"}, Label13{&GroupBoxDx, "Label13"};
  ui::Label Label21{&GroupBoxDy, "Label21"}, Label14{&GroupBoxDy, "Label14"}, Label20{&GroupBoxDy, "Label20"};
  ui::Label Label23{&GroupBoxGx, "Label23"}, Label15{&GroupBoxGx, "Label15"}, Label22{&GroupBoxGx, "Label22"};
  ui::Label Label25{&GroupBoxGy, "Label25"}, Label18{&GroupBoxGy, "Label18"}, Label24{&GroupBoxGy, "Label24"};
  ui::SpeedButton SpeedButtonDolne{this, "SpeedButtonDolne"}, SpeedButtonGorne{this, "SpeedButtonGorne"},
      SpeedButtonOtD{this, "SpeedButtonOtD"}, SpeedButtonOtG{this, "SpeedButtonOtG"};
  // The precast part of a filigree plate added to or taken from the bottom covers.
  ui::SpeedButton SpeedButtonFiliXPl{&GroupBoxDx, "SpeedButtonFiliXPl"}, SpeedButtonFiliXMi{&GroupBoxDx, "SpeedButtonFiliXMi"},
      SpeedButtonFiliYPl{&GroupBoxDy, "SpeedButtonFiliYPl"}, SpeedButtonFiliYMi{&GroupBoxDy, "SpeedButtonFiliYMi"};
  ui::Label Labelmm{this, "Labelmm"};
  // " Klasa ekspozycji "
  ui::GroupBox GroupBoxEksp{this, "GroupBoxEksp"};
  ui::Label Label16{&GroupBoxEksp, "Label16"}, Label17{&GroupBoxEksp, "Label17"};
  ui::Edit EditGoraEks{&GroupBoxEksp, "EditGoraEks"}, EditDolEks{&GroupBoxEksp, "EditDolEks"};
  ui::SpeedButton SpeedButtonEkspo{&GroupBoxEksp, "SpeedButtonEkspo"};
  // "Obliczenie otulenia": the cover dialog of the plate.
  ui::SpeedButton SpeedButtonOtul{&GroupBoxEksp, "SpeedButtonOtul"};
  // " Układ wkładek "
  ui::GroupBox GroupBoxUklad{this, "GroupBoxUklad"};
  ui::CheckBox CheckBoxBiegun{&GroupBoxUklad, "CheckBoxBiegun"}, CheckBoxUkos{&GroupBoxUklad, "CheckBoxUkos"};
  ui::SpeedButton SpeedButtonSc{&GroupBoxUklad, "SpeedButtonSc"}, SpeedButtonBiegun{&GroupBoxUklad, "SpeedButtonBiegun"},
      SpeedButtonUkos{&GroupBoxUklad, "SpeedButtonUkos"};
  ui::Label LabelXs{&GroupBoxUklad, "LabelXs"}, LabelYs{&GroupBoxUklad, "LabelYs"}, LabelKat{&GroupBoxUklad, "LabelKat"};
  ui::Edit EditXs{&GroupBoxUklad, "EditXs"}, EditYs{&GroupBoxUklad, "EditYs"}, EditKat{&GroupBoxUklad, "EditKat"};
  ui::UpDown UpDownXs{&GroupBoxUklad, "UpDownXs"}, UpDownYs{&GroupBoxUklad, "UpDownYs"},
      UpDownKat{&GroupBoxUklad, "UpDownKat"};
  // Options.
  ui::CheckBox CheckBoxEx{this, "CheckBoxEx"};
  ui::Label Label11{this, "Label11"};
  ui::SpeedButton SpeedButtonEksp{this, "SpeedButtonEksp"};
  ui::CheckBox CheckBoxDodaj{this, "CheckBoxDodaj"}, CheckBoxMcr{this, "CheckBoxMcr"}, CheckBoxUsun{this, "CheckBoxUsun"};
  ui::SpeedButton SpeedButtonPamiec{this, "SpeedButtonPamiec"};
  // " Min.zbrojenie od wpływu  " of shrinkage and temperature.
  ui::GroupBox GroupBoxSkurcz{this, "GroupBoxSkurcz"};
  ui::Label Label27{&GroupBoxSkurcz, "Label27"};
  ui::CheckBox CheckBoxSkurczX{&GroupBoxSkurcz, "CheckBoxSkurczX"}, CheckBoxSkurczY{&GroupBoxSkurcz, "CheckBoxSkurczY"};
  ui::ComboBox ComboBoxRysa{&GroupBoxSkurcz, "ComboBoxRysa"}, ComboBoxNrGraw{&GroupBoxSkurcz, "ComboBoxNrGraw"};
  ui::SpeedButton SpeedButtonSkurcz{&GroupBoxSkurcz, "SpeedButtonSkurcz"}, SpeedButtonGraw{&GroupBoxSkurcz, "SpeedButtonGraw"},
      SpeedButtonSrednie{&GroupBoxSkurcz, "SpeedButtonSrednie"};
  // "Napręż.w osi płyty": the menu of the in-plane stresses of .SIP.
  ui::SpeedButton SpeedButtonSigma{&GroupBoxSkurcz, "SpeedButtonSigma"};
  ui::PopupMenu PopupMenuSig{this, "PopupMenuSig"};
  ui::MenuItem ZadajSigX{&PopupMenuSig, "ZadajSigX", "Zadaj sigma X"},
      ZadajSigY{&PopupMenuSig, "ZadajSigY", "Zadaj sigma Y"},
      ZadajsigXY{&PopupMenuSig, "ZadajsigXY", "Zadaj sigX i sigY"},
      CzytajSig{&PopupMenuSig, "CzytajSig", "Czytaj z Tarczy"}, N1{&PopupMenuSig, "N1", "-"},
      PokazSigX{&PopupMenuSig, "PokazSigX", "Pokaż sigma X"}, PokazSigY{&PopupMenuSig, "PokazSigY", "Pokaż sigma Y"},
      OdczytSig{&PopupMenuSig, "OdczytSig", "Odczyt wartości"}, UsunSig{&PopupMenuSig, "UsunSig", "Usuń naprężenia"};
  ui::OpenDialog OpenDialogSigmaTarczy{this, "OpenDialogSigmaTarczy"};
  // Fire conditions.
  ui::CheckBox CheckBoxPpoz{this, "CheckBoxPpoz"};
  ui::SpeedButton SpeedButtonZmienPpoz{this, "SpeedButtonZmienPpoz"}, SpeedButtonPokazPpoz{this, "SpeedButtonPokazPpoz"};
  // Extra reinforcement against cracking: the limits of the top and of
  // the bottom and the variants used for cracking.
  ui::CheckBox CheckBoxRysy{this, "CheckBoxRysy"};
  ui::GroupBox GroupBoxRysy{this, "GroupBoxRysy"};
  ui::CheckBox CheckBoxGora{&GroupBoxRysy, "CheckBoxGora"}, CheckBoxDol{&GroupBoxRysy, "CheckBoxDol"};
  ui::ComboBox ComboBoxGora{&GroupBoxRysy, "ComboBoxGora"}, ComboBoxDol{&GroupBoxRysy, "ComboBoxDol"};
  ui::SpeedButton SpeedButtonDaneDoRys{&GroupBoxRysy, "SpeedButtonDaneDoRys"},
      SpeedButtonDoRys{&GroupBoxRysy, "SpeedButtonDoRys"}, SpeedButtonHelpNaRyse{&GroupBoxRysy, "SpeedButtonHelpNaRyse"};
  ui::Label LabelWariant{&GroupBoxRysy, "LabelWariant"};
  // Buttons.
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Label LabelPr_1{this, "LabelPr_1"}, LabelPr_2{this, "LabelPr_2"};
  ui::SpeedButton SpeedButtonDx{this, "SpeedButtonDx"}, SpeedButtonDy{this, "SpeedButtonDy"},
      SpeedButtonGx{this, "SpeedButtonGx"}, SpeedButtonGy{this, "SpeedButtonGy"};
  ui::SpeedButton SpeedButtonOblicz{this, "SpeedButtonOblicz"};
  ui::SpeedButton SpeedButtonZapisz{this, "SpeedButtonZapisz"}, SpeedButtonUsun{this, "SpeedButtonUsun"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};

  explicit TFormDaneZelbEN(Wyniki& w);
  void FormActivate();
  void ButtonOKClick();
  void SpeedButtonObliczClick();
  // The concrete properties of the set recomputed and shown.
  void Wytrzymalosci();
  void PokazWytrzymalosci();
  // Copies the controls into the set; false when it stopped at a message
  // that ends it.
  bool PrzepiszDaneZelb();

 private:
  TStanZelbetuPlyt& S();
  TZbrojenieObszaru& Z();
  // Construction, by group.
  void ZbudujNaglowekIObciazenia();
  void ZbudujBetonIKruszywo();
  void ZbudujMetodeISytuacje();
  void ZbudujWarstwy();
  void ZbudujUkladIOpcje();
  void ZbudujPrzyciski();
  // The description the form is laid out by.
  void Opisz();
  void PodlaczBeton();
  void PodlaczObciazenia();
  void PodlaczWarstwy();
  void PodlaczUkladIOpcje();
  // Activation steps.
  void PokazObciazenia(bool zestawy);
  void PokazBeton();
  void PokazWarstwy();
  void PokazUkladIPrzelaczniki();
  // Read-only showing: the lists and edits yellow, the description read
  // only, what would change or store the set hidden.
  void UstawTylkoOdczyt();
  void UkladObciazenWyjatkowych();
  // Handlers.
  void ComboBoxBetChange();
  void WspolczynnikiZmiana();
  void CzasZmiana();
  void SytuacjaClick();
  void RadioButtonObwClick();
  void ComboBoxObwChange();
  void ComboBoxNrWarChange();
  void MnoznikEnter();
  void GatunekZmiana(int k);
  void OpisStali(int k);
  void UstawListeSrednic(int k);
  void SrednicaZmiana(int k);
  void OtulinaEnter(int k);
  void OtulinaKrok(int k, bool wGore);
  void PokazOtuleniaMinimalne();
  void SpeedButtonOtulClick();
  void UkryjUkladWkladek();
  void CheckBoxBiegunClick();
  void CheckBoxUkosClick();
  void CheckBoxExClick();
  void SpeedButtonZapiszClick();
  void SpeedButtonUsunClick();
  bool PytajFck();

  Wyniki& w_;
  std::array<ui::GroupBox*, 4> grupa_{};
  std::array<ui::ComboBox*, 4> stal_{}, fi_{};
  std::array<ui::Edit*, 4> otulina_{};
  std::array<ui::UpDown*, 4> upDown_{};
  std::array<ui::Label*, 4> etykietaStali_{}, c_{}, nom_{}, otul_{};
  bool aktywowany_ = false;
  bool wypelnianie_ = false;
  bool pierwszyKrok_[2] = {true, true};  // bottom, top
  bool kompozytPotwierdzony_ = false;
  bool probne_ = false;  // a trial design runs
  double gruboscFiligranu_ = 0;  // mm
  void PrzygotujFiligran();
  // Fire conditions: read on activation, the check box, "Zmień".
  TPozarDanych pozar_{w_, CheckBoxPpoz, SpeedButtonZmienPpoz, SpeedButtonPokazPpoz, fi_, otulina_, ButtonOK,
                      [this] { PrzeliczOtulenia(); }};
  void PokazPozar();
  // The minimum covers recomputed (with the fire rule) and shown.
  void PrzeliczOtulenia();
  // The beam place in the plate whose segments all lie in the region: its
  // record (.ZBB), changed with the concrete, steel, bars, covers and
  // situation of the set and written back by OK.
  std::int32_t numerMiejsca_ = 0;
  TZbrojenieBelki miejsce_{};
  bool zmianaMiejsca_ = false;
  void CzytajMiejsceBelki();
  void ZmienMiejsce(const std::function<void(TZbrojenieBelki&)>& zmiana);
  void ZapiszMiejsceBelki();
  // The layer (0 dX .. 3 gY) whose bars the beam place takes: along X or
  // along Y by the place's direction.
  bool WarstwaMiejsca(int k) const;
  // Shrinkage and temperature: the group, the permanent-load variants.
  void ZbudujSkurcz();
  void WypelnijWariantyGrawitacyjne();
  void SkurczClick();
  bool SkurczGotowy();
  void ZbudujMenuNaprezen();
  void CzytajNaprezeniaTarczy();
  int PozycjaWariantuGrawitacyjnego();
  // Cracks: the group, the stored limits checked on activation, the
  // clicks, the label of the crack variants, the apply step.
  void ZbudujRysy();
  void PokazRysy();
  void RysyClick();
  void StronaRysyClick(ui::CheckBox& c, ui::ComboBox& l, std::uint8_t bajt);
  void PokazWariantRys();
  void PrzepiszRysy();
  bool rysyWTrakcie_ = false;
};

// Create, place, show modally, free; the modal result (1 OK).
int PokazDaneZelbPlytyEN(Wyniki& w);

}  // namespace qd6::wyniki
