#pragma once
// "Dane do zbrojenia powłoki żelbetowej wg PN-EN 1992-1-1:2008"
// (TFormDaneZelbO_EN): the design data of one EN set of a shell: the load
// basis, the concrete and its design values, the situation, the steel, bars
// and covers of the four layers dX, dY, gX, gY, the aggregate, the membrane
// minima and the switches of the design; OK writes the set to .ZBO. Also
// the rules of the set that need no window: the shell's required covers
// and its preference file.
#include <array>
#include <string>
#include <vector>

#include "common/rekordy_zbrojenia_plyt.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi_en_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_pozar_danych.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/menu.h"

namespace qd6::wyniki {

struct Wyniki;
struct TStanZelbetuPlyt;

// The required cover of dX (real 496) raised to the membrane's: max(10,
// bond term, c_min,dur of the membrane class with the (+) side's
// allowances) + Δc_dev; dY is not raised.
void PodniesDoOtulinyTarczy(TZbrojenieObszaru& z);
// The 21 lines of the shell preference file from the set and the texts of
// the four diameter and cover boxes.
std::vector<std::string> LiniePreferencjiPowloki(const Wyniki& w, const TZbrojenieObszaru& z,
                                                 const std::array<std::string, 4>& srednice,
                                                 const std::array<std::string, 4>& otuliny);

class TFormDaneZelbO_EN : public ui::Form {
 public:
  ui::Label LabelOpis{this, "LabelOpis"}, LabelNr{this, "LabelNr"};
  ui::Edit EditOpis{this, "EditOpis"}, EditNr{this, "EditNr"};
  // " Dla obciążeń z "
  ui::GroupBox GroupBoxObc{this, "GroupBoxObc"};
  ui::RadioButton RadioButtonObw{&GroupBoxObc, "RadioButtonObw"}, RadioButtonWar{&GroupBoxObc, "RadioButtonWar"};
  ui::ComboBox ComboBoxObw{&GroupBoxObc, "ComboBoxObw"}, ComboBoxNrWar{&GroupBoxObc, "ComboBoxNrWar"};
  ui::Edit EditMn{&GroupBoxObc, "EditMn"};
  ui::UpDown UpDownMn{&GroupBoxObc, "UpDownMn"};
  ui::SpeedButton SpeedButtonLista{&GroupBoxObc, "SpeedButtonLista"},
      SpeedButtonListaWar{&GroupBoxObc, "SpeedButtonListaWar"};
  // " Metoda "
  ui::GroupBox GroupBoxMetoda{this, "GroupBoxMetoda"};
  ui::ComboBox ComboBoxMs{&GroupBoxMetoda, "ComboBoxMs"};
  ui::Label LabelMs{&GroupBoxMetoda, "LabelMs"};
  ui::Edit EditMs{&GroupBoxMetoda, "EditMs"};
  ui::CheckBox CheckBoxMin{&GroupBoxMetoda, "CheckBoxMin"};
  ui::SpeedButton SpeedButtonMinZbr{&GroupBoxMetoda, "SpeedButtonMinZbr"};
  // " Beton "
  ui::GroupBox GroupBoxBeton{this, "GroupBoxBeton"};
  ui::ComboBox ComboBoxBet{&GroupBoxBeton, "ComboBoxBet"}, ComboBoxAcc{&GroupBoxBeton, "ComboBoxAcc"},
      ComboBoxAct{&GroupBoxBeton, "ComboBoxAct"}, ComboBoxKt{&GroupBoxBeton, "ComboBoxKt"},
      ComboBoxCem{&GroupBoxBeton, "ComboBoxCem"}, ComboBoxNi{&GroupBoxBeton, "ComboBoxNi"};
  ui::Label LabelAcc{&GroupBoxBeton, "LabelAcc"}, LabelAct{&GroupBoxBeton, "LabelAct"}, LabelKt{&GroupBoxBeton, "LabelKt"},
      LabelCem{&GroupBoxBeton, "LabelCem"}, LabelCzas{&GroupBoxBeton, "LabelCzas"}, LabelCzas2{&GroupBoxBeton, "LabelCzas2"};
  ui::Edit EditCzas{&GroupBoxBeton, "EditCzas"};
  ui::UpDown UpDownCzas{&GroupBoxBeton, "UpDownCzas"};
  ui::Label LabelEcm{&GroupBoxBeton, "LabelEcm"}, LabelFck{&GroupBoxBeton, "LabelFck"},
      LabelFcd{&GroupBoxBeton, "LabelFcd"}, LabelFctm{&GroupBoxBeton, "LabelFctm"},
      LabelFctk{&GroupBoxBeton, "LabelFctk"};
  ui::SpeedButton SpeedButtonAcc{&GroupBoxBeton, "SpeedButtonAcc"}, SpeedButtonAct{&GroupBoxBeton, "SpeedButtonAct"},
      SpeedButtonKt{&GroupBoxBeton, "SpeedButtonKt"}, SpeedButtonCem{&GroupBoxBeton, "SpeedButtonCem"};
  // " Sytuacja "
  ui::GroupBox GroupBoxSytuacja{this, "GroupBoxSytuacja"};
  ui::RadioButton RadioButtonTrwala{&GroupBoxSytuacja, "RadioButtonTrwala"},
      RadioButtonWyjatkowa{&GroupBoxSytuacja, "RadioButtonWyjatkowa"},
      RadioButtonPozar{&GroupBoxSytuacja, "RadioButtonPozar"};
  ui::CheckBox CheckBoxRP{&GroupBoxSytuacja, "CheckBoxRP"};
  ui::SpeedButton SpeedButton3{&GroupBoxSytuacja, "SpeedButton3"};
  // Shrinkage and temperature.
  ui::GroupBox GroupBoxSkurcz{this, "GroupBoxSkurcz"};
  ui::CheckBox CheckBoxSkurczX{&GroupBoxSkurcz, "CheckBoxSkurczX"}, CheckBoxSkurczY{&GroupBoxSkurcz, "CheckBoxSkurczY"};
  ui::ComboBox ComboBoxRysa{&GroupBoxSkurcz, "ComboBoxRysa"}, ComboBoxNrGraw{&GroupBoxSkurcz, "ComboBoxNrGraw"};
  ui::SpeedButton SpeedButtonSigma{&GroupBoxSkurcz, "SpeedButtonSigma"}, SpeedButton4{&GroupBoxSkurcz, "SpeedButton4"},
      SpeedButtonSrednie{&GroupBoxSkurcz, "SpeedButtonSrednie"}, SpeedButtonGraw{&GroupBoxSkurcz, "SpeedButtonGraw"};
  // The in-plane stress menu of "Napr.w osi powłoki".
  ui::PopupMenu PopupMenuSig{this, "PopupMenuSig"};
  ui::MenuItem ZadajSigX{&PopupMenuSig, "ZadajSigX", "Zadaj sigmaXzbr"},
      ZadajSigY{&PopupMenuSig, "ZadajSigY", "Zadaj sigmaYzbr"},
      ZadajSigXY{&PopupMenuSig, "ZadajSigXY", "Zadaj sigX i sigY (zbr)"},
      CzytajSig{&PopupMenuSig, "CzytajSig", "Wybierz wariant"}, N1{&PopupMenuSig, "N1", "-"},
      PokazSigX{&PopupMenuSig, "PokazSigX", "Pokaż sigmaXzbr"}, PokazSigY{&PopupMenuSig, "PokazSigY", "Pokaż sigmaYzbr"},
      OdczytSig{&PopupMenuSig, "OdczytSig", "Odczyt wartości"}, UsunSig{&PopupMenuSig, "UsunSig", "Usuń naprężenia"};
  // Crack-driven reinforcement.
  ui::CheckBox CheckBoxRysy{this, "CheckBoxRysy"};
  ui::GroupBox GroupBoxRysa{this, "GroupBoxRysa"};
  ui::CheckBox CheckBoxGora{&GroupBoxRysa, "CheckBoxGora"}, CheckBoxDol{&GroupBoxRysa, "CheckBoxDol"},
      CheckBoxTarcza{&GroupBoxRysa, "CheckBoxTarcza"};
  ui::ComboBox ComboBoxGora{&GroupBoxRysa, "ComboBoxGora"}, ComboBoxDol{&GroupBoxRysa, "ComboBoxDol"},
      ComboBoxTarcza{&GroupBoxRysa, "ComboBoxTarcza"};
  ui::SpeedButton SpeedButtonDaneDoRys{&GroupBoxRysa, "SpeedButtonDaneDoRys"},
      SpeedButtonDoRys{&GroupBoxRysa, "SpeedButtonDoRys"}, SpeedButtonHelpNaRyse{&GroupBoxRysa, "SpeedButtonHelpNaRyse"};
  ui::Label LabelWariant{&GroupBoxRysa, "LabelWariant"};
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
  ui::Label LabelCDx{&GroupBoxDx, "LabelCDx"}, LabelCDy{&GroupBoxDy, "LabelCDy"}, LabelCGx{&GroupBoxGx, "LabelCGx"},
      LabelCGy{&GroupBoxGy, "LabelCGy"};
  ui::SpeedButton SpeedButtonDol{this, "SpeedButtonDol"}, SpeedButtonGora{this, "SpeedButtonGora"};
  // " Minimalne zbrojenie dla tarczy "
  ui::GroupBox GroupBoxMinT{this, "GroupBoxMinT"};
  ui::Edit EditProcX{&GroupBoxMinT, "EditProcX"}, EditProcY{&GroupBoxMinT, "EditProcY"},
      EditPoleX{&GroupBoxMinT, "EditPoleX"}, EditPoleY{&GroupBoxMinT, "EditPoleY"},
      EditRozX{&GroupBoxMinT, "EditRozX"}, EditRozY{&GroupBoxMinT, "EditRozY"}, EditBetX{&GroupBoxMinT, "EditBetX"},
      EditBetY{&GroupBoxMinT, "EditBetY"};
  ui::UpDown UpDownProcX{&GroupBoxMinT, "UpDownProcX"}, UpDownProcY{&GroupBoxMinT, "UpDownProcY"},
      UpDownPoleX{&GroupBoxMinT, "UpDownPoleX"}, UpDownPoleY{&GroupBoxMinT, "UpDownPoleY"},
      UpDownRozX{&GroupBoxMinT, "UpDownRozX"}, UpDownRozY{&GroupBoxMinT, "UpDownRozY"},
      UpDownBetX{&GroupBoxMinT, "UpDownBetX"}, UpDownBetY{&GroupBoxMinT, "UpDownBetY"};
  ui::Label LabelPole{&GroupBoxMinT, "LabelPole"}, LabelRoz{&GroupBoxMinT, "LabelRoz"},
      LabelRozX{&GroupBoxMinT, "LabelRozX"}, LabelRozY{&GroupBoxMinT, "LabelRozY"},
      LabelBetX{&GroupBoxMinT, "LabelBetX"}, LabelBetY{&GroupBoxMinT, "LabelBetY"},
      LabelProj{&GroupBoxMinT, "LabelProj"};
  ui::CheckBox CheckBoxBetonT{&GroupBoxMinT, "CheckBoxBetonT"};
  ui::SpeedButton SpeedButtonPN{&GroupBoxMinT, "SpeedButtonPN"}, SpeedButtonMinT{&GroupBoxMinT, "SpeedButtonMinT"};
  // Construction and aggregate, exposure.
  ui::GroupBox GroupBoxKonst{this, "GroupBoxKonst"};
  ui::Label LabelKonst{&GroupBoxKonst, "LabelKonst"}, LabelKrusz{&GroupBoxKonst, "LabelKrusz"},
      LabelDKrusz{&GroupBoxKonst, "LabelDKrusz"};
  ui::ComboBox ComboBoxKonst{&GroupBoxKonst, "ComboBoxKonst"}, ComboBoxKrusz{&GroupBoxKonst, "ComboBoxKrusz"},
      ComboBoxDKrusz{&GroupBoxKonst, "ComboBoxDKrusz"};
  ui::SpeedButton SpeedButtonOtul{this, "SpeedButtonOtul"};
  ui::Label LabelGoraEks{this, "LabelGoraEks"}, LabelDolEks{this, "LabelDolEks"}, Label16{this, "Label16"},
      Label17{this, "Label17"};
  ui::Edit EditGoraEks{this, "EditGoraEks"}, EditDolEks{this, "EditDolEks"};
  // Switches.
  ui::CheckBox CheckBoxEx{this, "CheckBoxEx"};
  ui::Label Label36{this, "Label36"};
  ui::SpeedButton SpeedButtonEksp{this, "SpeedButtonEksp"};
  ui::CheckBox CheckBoxPpoz{this, "CheckBoxPpoz"};
  ui::SpeedButton SpeedButtonPokazPpoz{this, "SpeedButtonPokazPpoz"}, SpeedButtonZmienPpoz{this, "SpeedButtonZmienPpoz"};
  ui::CheckBox CheckBoxUsun{this, "CheckBoxUsun"};
  ui::SpeedButton SpeedButtonPamiec{this, "SpeedButtonPamiec"}, SpeedButtonUsun{this, "SpeedButtonUsun"};
  ui::CheckBox CheckBoxMcr{this, "CheckBoxMcr"}, CheckBoxDodaj{this, "CheckBoxDodaj"}, CheckBoxUkl{this, "CheckBoxUkl"};
  // The reinforcement system of the place and the centre of a polar,
  // cylindrical or conical one (hidden in the form).
  ui::Label LabelUklad{this, "LabelUklad"}, LabelBieg{this, "LabelBieg"}, Label23{this, "Label23"},
      Label24{this, "Label24"};
  ui::SpeedButton SpeedButtonBieg{this, "SpeedButtonBieg"};
  ui::Edit EditXs{this, "EditXs"}, EditYs{this, "EditYs"}, EditZs{this, "EditZs"};
  ui::SpeedButton SpeedButtonZapisz{this, "SpeedButtonZapisz"}, SpeedButtonUsunDat{this, "SpeedButtonUsunDat"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::Label LabelEnter{this, "LabelEnter"};

  explicit TFormDaneZelbO_EN(Wyniki& w);
  void FormActivate();
  void ButtonOKClick();
  // The controls into the set.
  void PobierzDaneZelb();
  // The set written to .ZBO as its record NumerZestawuZelb − 1.
  bool ZapiszZestawDanych();
  // The concrete values of the set from its fck, and their labels.
  void Wytrzymalosci();
  void PokazWytrzymalosci();

 private:
  TStanZelbetuPlyt& S();
  TZbrojenieObszaru& Z();
  void ZbudujNaglowek();
  void ZbudujBeton();
  void ZbudujWarstwy();
  void ZbudujMinima();
  TPolaMinimowTarczy Minima();
  // The captions of the membrane minimum group.
  static const TNapisyMinimowTarczy kNapisyMinimow;
  void ZbudujPrzelaczniki();
  void Opisz();
  void PodlaczNaglowek();
  void PodlaczBeton();
  void PodlaczWarstwy();
  void PodlaczMinima();
  void PodlaczPrzelaczniki();
  // Handlers.
  void ObciazeniaKlik();
  void WariantZmiana();
  void BetonZmiana();
  bool ZadajInnyBeton();
  void CzasZmiana();
  void WspolczynnikiZmiana();
  void SytuacjaKlik();
  void GatunekZmiana(int k);
  void WypelnijSrednice(int k);
  void UstawSrednice(ui::ComboBox& c, double d);
  void SrednicaZmiana(int k);
  void OtulinaEnter(int k);
  void OtulinaKrok(int k, bool wGore);
  void KruszywoZmiana();
  void OtulClick();
  void PokazEkspozycje();
  void ZapiszClick();
  void UsunDatClick();
  // The in-plane stresses (the shrinkage group and its menu).
  void ZbudujNaprezenia();
  void SkurczKlik();
  void UkryjMapeNaprezen();
  void SigmaClick();
  void ZadajNaprezenia(std::uint8_t skladowa);
  void PokazNaprezenia(std::uint8_t skladowa);
  void OdczytNaprezen();
  void UsunNaprezenia();
  // The reinforcement system (zelbet_plyt_dialog_powloki_en_uklad.cpp): its
  // controls, the system of the place from the shell menu or the set, the
  // element systems drawn; the list buttons and the keys of OK.
  void ZbudujUklad();
  void UkladZbrojenia();
  void UkladyKlik();
  void PodlaczListyIKlawisze();
  // The crack-driven reinforcement group.
  void ZbudujRysy();
  void RysyKlik();
  void StronaRysyKlik(ui::CheckBox& c, ui::ComboBox& l, std::uint8_t bajt);
  void WypelnijRyseTarczy();
  std::string TekstWariantuRys();
  void PokazWariantRys();
  bool rysyWTrakcie_ = false;
  Wyniki& w_;
  std::array<ui::ComboBox*, 4> stal_{}, fi_{};
  std::array<ui::Edit*, 4> otulina_{};
  std::array<ui::UpDown*, 4> strzalki_{};
  std::array<ui::Label*, 4> etykietaStali_{};
  // The membrane minimum boxes: percent X, Y, area X, Y, spacing X, Y, plain concrete X, Y.
  std::array<ui::Edit*, 8> minima_{};
  std::array<ui::UpDown*, 8> strzalkiMinimow_{};
  TPozarDanych pozar_{w_, CheckBoxPpoz, SpeedButtonZmienPpoz, SpeedButtonPokazPpoz, fi_, otulina_, ButtonOK,
                      [this] { PrzeliczOtulenia(); }};
  // The required covers as on a change of the aggregate, with the fire rule.
  void PrzeliczOtulenia();
  bool aktywowany_ = false;
  bool wczytywanie_ = false;
  // The first arrow click on a cover of the (−) and of the (+) side steps by
  // the bar of the other layer of that side.
  bool pierwszyKrok_[2] = {true, true};
};

// Create, place, show modally, free; the modal result (1 OK).
int PokazDaneZelbPowlokiEN(Wyniki& w);

}  // namespace qd6::wyniki
