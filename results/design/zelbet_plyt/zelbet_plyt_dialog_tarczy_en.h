#pragma once
// "Dane do zbrojenia tarczy żelbetowej  wg PN-EN 1992:2008"
// (TFormDaneZelbT_EN): the design data of one EN set of a wall: the load
// basis, the concrete and its design values, the situation, the steel and
// bars of the directions X and Y, the angle of the bars, the minimum
// reinforcement of both faces together, expert design and the
// crack-driven added bars; OK writes the set to .ZBO, "Oblicz" designs the
// wall on trial with the dialog open. Also the wall's preference file.
#include <array>
#include <string>
#include <vector>

#include "common/rekordy_zbrojenia_plyt.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi_en_wspolne.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"

namespace qd6::wyniki {

struct Wyniki;
struct TStanZelbetuPlyt;

// The 13 lines of the wall preference file PN-EN_T.dat: the two grade rows,
// the two diameter texts, the exposure (0-based), the texts of αcc and αct,
// then the six minimum values (ratio X, Y, area X, Y, spacing X, Y) without
// their units.
std::vector<std::string> LiniePreferencjiTarczy(const Wyniki& w, const TZbrojenieObszaru& z,
                                                const std::string& fiX, const std::string& fiY,
                                                const std::string& acc, const std::string& act,
                                                const std::array<double, 6>& minima);

class TFormDaneZelbT_EN : public ui::Form {
 public:
  ui::Label LabelOpis{this, "LabelOpis"}, LabelNr{this, "LabelNr"}, LabelSuma{this, "LabelSuma"};
  ui::Edit EditOpis{this, "EditOpis"}, EditNr{this, "EditNr"};
  // " Dla obciążeń z "
  ui::GroupBox GroupBoxObc{this, "GroupBoxObc"};
  ui::RadioButton RadioButtonObw{&GroupBoxObc, "RadioButtonObw"}, RadioButtonWar{&GroupBoxObc, "RadioButtonWar"};
  ui::ComboBox ComboBoxObw{&GroupBoxObc, "ComboBoxObw"}, ComboBoxNrWar{&GroupBoxObc, "ComboBoxNrWar"};
  ui::Edit EditMn{&GroupBoxObc, "EditMn"};
  ui::UpDown UpDownMn{&GroupBoxObc, "UpDownMn"};
  ui::SpeedButton SpeedButtonListaObw{&GroupBoxObc, "SpeedButtonListaObw"},
      SpeedButtonListaWar{&GroupBoxObc, "SpeedButtonListaWar"};
  // " Beton "
  ui::GroupBox GroupBoxBeton{this, "GroupBoxBeton"};
  ui::ComboBox ComboBoxBet{&GroupBoxBeton, "ComboBoxBet"}, ComboBoxNi{&GroupBoxBeton, "ComboBoxNi"},
      ComboBoxCem{&GroupBoxBeton, "ComboBoxCem"}, ComboBoxAcc{&GroupBoxBeton, "ComboBoxAcc"},
      ComboBoxAct{&GroupBoxBeton, "ComboBoxAct"}, ComboBoxKt{&GroupBoxBeton, "ComboBoxKt"},
      ComboBoxKrusz{&GroupBoxBeton, "ComboBoxKrusz"};
  ui::Label LabelBet{&GroupBoxBeton, "LabelBet"}, LabelNi{&GroupBoxBeton, "LabelNi"},
      LabelCzas{&GroupBoxBeton, "LabelCzas"}, LabelCem{&GroupBoxBeton, "LabelCem"},
      LabelAcc{&GroupBoxBeton, "LabelAcc"}, LabelAct{&GroupBoxBeton, "LabelAct"}, LabelKt{&GroupBoxBeton, "LabelKt"},
      LabelKrusz{&GroupBoxBeton, "LabelKrusz"};
  ui::Edit EditCzas{&GroupBoxBeton, "EditCzas"};
  ui::UpDown UpDownCzas{&GroupBoxBeton, "UpDownCzas"};
  ui::Label LabelEcm{&GroupBoxBeton, "LabelEcm"}, LabelFck{&GroupBoxBeton, "LabelFck"},
      LabelFcd{&GroupBoxBeton, "LabelFcd"}, LabelFctm{&GroupBoxBeton, "LabelFctm"},
      LabelFctk{&GroupBoxBeton, "LabelFctk"}, LabelAlfa{&GroupBoxBeton, "LabelAlfa"};
  ui::SpeedButton SpeedButtonAcc{&GroupBoxBeton, "SpeedButtonAcc"}, SpeedButtonAct{&GroupBoxBeton, "SpeedButtonAct"},
      SpeedButtonKt{&GroupBoxBeton, "SpeedButtonKt"}, SpeedButtonCem{&GroupBoxBeton, "SpeedButtonCem"};
  // " Sytuacja       "
  ui::GroupBox GroupBoxSytuacja{this, "GroupBoxSytuacja"};
  ui::RadioButton RadioButtonTrwala{&GroupBoxSytuacja, "RadioButtonTrwala"},
      RadioButtonWyjatkowa{&GroupBoxSytuacja, "RadioButtonWyjatkowa"},
      RadioButtonPozar{&GroupBoxSytuacja, "RadioButtonPozar"};
  ui::CheckBox CheckBoxRP{&GroupBoxSytuacja, "CheckBoxRP"};
  ui::SpeedButton SpeedButtonSyt{&GroupBoxSytuacja, "SpeedButtonSyt"};
  // " Kierunek X ", " Kierunek Y "
  ui::GroupBox GroupBoxX{this, "GroupBoxX"}, GroupBoxY{this, "GroupBoxY"};
  ui::ComboBox ComboBoxStX{&GroupBoxX, "ComboBoxStX"}, ComboBoxStY{&GroupBoxY, "ComboBoxStY"};
  ui::ComboBox ComboBoxFiX{&GroupBoxX, "ComboBoxFiX"}, ComboBoxFiY{&GroupBoxY, "ComboBoxFiY"};
  ui::Label LabelX{&GroupBoxX, "LabelX"}, LabelY{&GroupBoxY, "LabelY"};
  // Covers and exposure.
  ui::Label LabelCMin{this, "LabelCMin"}, LabelCNom{this, "LabelCNom"}, LabelEksp{this, "LabelEksp"};
  ui::Edit EditCMin{this, "EditCMin"}, EditCNom{this, "EditCNom"}, EditEksp{this, "EditEksp"};
  ui::SpeedButton SpeedButtonOtul{this, "SpeedButtonOtul"}, SpeedButtonOpis{this, "SpeedButtonOpis"};
  // The angle of the reinforcement directions.
  ui::Label LabelKat{this, "LabelKat"};
  ui::Edit EditKat{this, "EditKat"};
  ui::UpDown UpDownKat{this, "UpDownKat"};
  ui::SpeedButton SpeedButton1{this, "SpeedButton1"}, SpeedButtonUkos{this, "SpeedButtonUkos"};
  // " Minimalne zbrojenie "
  ui::GroupBox GroupBoxMin{this, "GroupBoxMin"};
  ui::Label LabelProc{&GroupBoxMin, "LabelProc"}, LabelPole{&GroupBoxMin, "LabelPole"},
      LabelRoz{&GroupBoxMin, "LabelRoz"}, LabelNaStrone{&GroupBoxMin, "LabelNaStrone"},
      LabelRozX{&GroupBoxMin, "LabelRozX"}, LabelRozY{&GroupBoxMin, "LabelRozY"},
      LabelBetX{&GroupBoxMin, "LabelBetX"}, LabelBetY{&GroupBoxMin, "LabelBetY"},
      LabelProj{&GroupBoxMin, "LabelProj"};
  ui::Edit EditProcX{&GroupBoxMin, "EditProcX"}, EditProcY{&GroupBoxMin, "EditProcY"},
      EditPoleX{&GroupBoxMin, "EditPoleX"}, EditPoleY{&GroupBoxMin, "EditPoleY"},
      EditRozstawX{&GroupBoxMin, "EditRozstawX"}, EditRozstawY{&GroupBoxMin, "EditRozstawY"},
      EditBetX{&GroupBoxMin, "EditBetX"}, EditBetY{&GroupBoxMin, "EditBetY"};
  ui::UpDown UpDownProcX{&GroupBoxMin, "UpDownProcX"}, UpDownProcY{&GroupBoxMin, "UpDownProcY"},
      UpDownPoleX{&GroupBoxMin, "UpDownPoleX"}, UpDownPoleY{&GroupBoxMin, "UpDownPoleY"},
      UpDownRozstawX{&GroupBoxMin, "UpDownRozstawX"}, UpDownRozstawY{&GroupBoxMin, "UpDownRozstawY"},
      UpDownBetX{&GroupBoxMin, "UpDownBetX"}, UpDownBetY{&GroupBoxMin, "UpDownBetY"};
  ui::CheckBox CheckBoxBeton{&GroupBoxMin, "CheckBoxBeton"};
  ui::SpeedButton SpeedButtonPN{&GroupBoxMin, "SpeedButtonPN"}, SpeedButtonMin{&GroupBoxMin, "SpeedButtonMin"};
  // Crack-driven added reinforcement.
  ui::GroupBox GroupBoxRysa{this, "GroupBoxRysa"};
  ui::CheckBox CheckBoxRysa{&GroupBoxRysa, "CheckBoxRysa"};
  ui::ComboBox ComboBoxRysa{&GroupBoxRysa, "ComboBoxRysa"};
  ui::Label LabelGraniczna{&GroupBoxRysa, "LabelGraniczna"}, LabelRozwarcia{&GroupBoxRysa, "LabelRozwarcia"},
      LabelNrRys{&GroupBoxRysa, "LabelNrRys"}, LabelWariant{&GroupBoxRysa, "LabelWariant"};
  ui::SpeedButton SpeedButtonRysa{&GroupBoxRysa, "SpeedButtonRysa"},
      SpeedButtonRysy{&GroupBoxRysa, "SpeedButtonRysy"};
  // Switches and buttons.
  ui::CheckBox CheckBoxEx{this, "CheckBoxEx"};
  ui::Label LabelEx{this, "LabelEx"};
  ui::SpeedButton SpeedButtonEksp{this, "SpeedButtonEksp"};
  ui::CheckBox CheckBoxUsun{this, "CheckBoxUsun"};
  ui::SpeedButton SpeedButtonZapisz{this, "SpeedButtonZapisz"}, SpeedButtonUsun{this, "SpeedButtonUsun"};
  ui::Label LabelProbne{this, "LabelProbne"}, LabelLiczenie{this, "LabelLiczenie"};
  ui::SpeedButton SpeedButtonOblicz{this, "SpeedButtonOblicz"}, SpeedButtonX{this, "SpeedButtonX"},
      SpeedButtonY{this, "SpeedButtonY"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::Label LabelEnter{this, "LabelEnter"};

  explicit TFormDaneZelbT_EN(Wyniki& w);
  void FormActivate();
  void ButtonOKClick();
  void SpeedButtonObliczClick();
  // The controls into the set, the set into .ZBO; false when the EN
  // combinations it asks for are missing (nothing stored then).
  bool ZapiszDaneZelb();
  // The concrete values of the set and their labels.
  void PoliczWlasnosciBetonu();
  void PokazWlasnosciBetonu();
  // The bars of direction 1 (X) or 2 (Y) by its grade.
  void WypelnijSrednice(int kierunek);

 private:
  TStanZelbetuPlyt& S();
  TZbrojenieObszaru& Z();
  void Zbuduj();
  void ZbudujBeton();
  void ZbudujStal();
  void ZbudujMinima();
  TPolaMinimowTarczy Minima();
  // The captions of the minimum group.
  static const TNapisyMinimowTarczy kNapisyMinimow;
  void ZbudujPrzyciski();
  void Opisz();
  void PodlaczNaglowek();
  void PodlaczBeton();
  void PodlaczStal();
  void PodlaczMinima();
  void PodlaczPrzyciski();
  void PodlaczRysy();
  // Activation, in its steps.
  void WybierzMaterial(const TMaterial*& mat);
  void UstawPodstawe();
  void WypelnijPola();
  void UstawTrybPodgladu();
  // Handlers.
  // The controls of the envelope or of one variant as the load basis.
  void PodstawaObciazen(bool obwiednia);
  void ObwKlik();
  void WarKlik();
  void KrokWariantu();
  void MetodaObwiedniZmiana();
  void ListaObwClick();
  void ListaWarClick();
  void BetonZmiana();
  bool ZadajInnyBeton();
  void CzasZmiana();
  void WspolczynnikiZmiana();
  void SytuacjaKlik();
  void GatunekZmiana(int kierunek);
  void KatEnter();
  void OtulClick();
  void EkspertKlik();
  void RysaKlik();
  void WypelnijGraniceRys();
  void ZnajdzWariantyRys();
  void PokazWariantRys();
  void DaneDoRys();
  void ZapiszClick();
  void UsunClick();
  Wyniki& w_;
  bool aktywowany_ = false;
  bool wczytywanie_ = false;
  bool probneLiczenie_ = false;  // a trial design ran since activation
  std::array<ui::Edit*, 8> minima_{};
  std::array<ui::UpDown*, 8> strzalkiMinimow_{};
};

// Create, place, show modally, free; the modal result (1 when OK stored the set).
int PokazDaneZelbTarczyEN(Wyniki& w);

}  // namespace qd6::wyniki
