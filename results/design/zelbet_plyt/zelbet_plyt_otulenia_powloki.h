#pragma once
// "Otulenia dla powłoki (PN-EN 1992-1-1:2008)" (TFormOtulenia_O): the
// exposure classes and cover allowances of the (+) and (−) sides of a
// shell, the member data of the whole element and the colour of its upper
// side; the nominal covers of the two layer pairs, c_min of the membrane
// and the shell's exposure class written straight into the current set.
#include <array>

#include "common/rekordy_zbrojenia_plyt.h"
#include "results/design/zelbet_plyt/zelbet_plyt_otulenia_pola.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"

namespace qd6::wyniki {

struct Wyniki;

// The fire raise of the (−) side: the axis distance `a` (mm) of the fire
// record less half the bar of each layer (φx, φy, mm).
struct TOsiePozarowe {
  double a = 0, FiX = 0, FiY = 0;
};
// The covers of the shell cover dialog from the choices stored in the set
// and the deviation allowance `dev` (mm): the (+) side's c_nom in both
// layers of pair `paraPlus` (3 the top pair gX, gY; 1 the bottom pair dX,
// dY), the (−) side's in the other pair, raised by the fire rule when the
// set has fire conditions; byte 623 the later of the two exposure classes.
// Returns c_min of the membrane: the larger c_min of the two sides, the
// (−) side's before its 10-mm and foundation rules.
double PrzeliczOtuleniaPowloki(TZbrojenieObszaru& z, double dev, int paraPlus, const TOsiePozarowe& pozar);

class TFormOtulenia_O : public ui::Form {
 public:
  // " Wspólne ": the (+) side.
  ui::GroupBox GroupBoxWspolne{this, "GroupBoxWspolne"};
  ui::Label LabelEksG{&GroupBoxWspolne, "LabelEksG"};
  ui::ComboBox ComboBoxEksG{&GroupBoxWspolne, "ComboBoxEksG"};
  ui::SpeedButton SpeedButtonOpisKlas{&GroupBoxWspolne, "SpeedButtonOpisKlas"};
  ui::GroupBox GroupBoxDodatkiG{&GroupBoxWspolne, "GroupBoxDodatkiG"};
  ui::CheckBox CheckBoxBezp{&GroupBoxDodatkiG, "CheckBoxBezp"}, CheckBoxOchrSt{&GroupBoxDodatkiG, "CheckBoxOchrSt"},
      CheckBoxOchBet{&GroupBoxDodatkiG, "CheckBoxOchBet"};
  ui::Edit EditBezp{&GroupBoxDodatkiG, "EditBezp"}, EditOchrSt{&GroupBoxDodatkiG, "EditOchrSt"},
      EditOchBet{&GroupBoxDodatkiG, "EditOchBet"};
  ui::UpDown UpDownBezp{&GroupBoxDodatkiG, "UpDownBezp"}, UpDownOchrSt{&GroupBoxDodatkiG, "UpDownOchrSt"},
      UpDownOchBet{&GroupBoxDodatkiG, "UpDownOchBet"};
  ui::CheckBox CheckBoxNierPow{&GroupBoxWspolne, "CheckBoxNierPow"}, CheckBoxScier{&GroupBoxWspolne, "CheckBoxScier"};
  ui::ComboBox ComboBoxScier{&GroupBoxWspolne, "ComboBoxScier"};
  ui::Edit EditScier{&GroupBoxWspolne, "EditScier"};
  // " Strona (-) "
  ui::GroupBox GroupBoxMinus{this, "GroupBoxMinus"};
  ui::Label LabelEksD{&GroupBoxMinus, "LabelEksD"};
  ui::ComboBox ComboBoxEksD{&GroupBoxMinus, "ComboBoxEksD"};
  ui::GroupBox GroupBoxDodatkiD{&GroupBoxMinus, "GroupBoxDodatkiD"};
  ui::CheckBox CheckBoxBezpD{&GroupBoxDodatkiD, "CheckBoxBezpD"}, CheckBoxOchrStD{&GroupBoxDodatkiD, "CheckBoxOchrStD"},
      CheckBoxOchBetD{&GroupBoxDodatkiD, "CheckBoxOchBetD"};
  ui::Edit EditBezpD{&GroupBoxDodatkiD, "EditBezpD"}, EditOchrStD{&GroupBoxDodatkiD, "EditOchrStD"},
      EditOchBetD{&GroupBoxDodatkiD, "EditOchBetD"};
  ui::UpDown UpDownBezpD{&GroupBoxDodatkiD, "UpDownBezpD"}, UpDownOchrStD{&GroupBoxDodatkiD, "UpDownOchrStD"},
      UpDownOchBetD{&GroupBoxDodatkiD, "UpDownOchBetD"};
  ui::CheckBox CheckBoxPref{&GroupBoxMinus, "CheckBoxPref"};
  // The whole element.
  ui::GroupBox GroupBoxElement{this, "GroupBoxElement"};
  ui::Label LabelDKrusz{&GroupBoxElement, "LabelDKrusz"}, LabelObiekt{&GroupBoxElement, "LabelObiekt"},
      LabelPodloze{&GroupBoxElement, "LabelPodloze"};
  ui::ComboBox ComboBoxDKrusz{&GroupBoxElement, "ComboBoxDKrusz"}, ComboBoxObiekt{&GroupBoxElement, "ComboBoxObiekt"},
      ComboBoxPodloze{&GroupBoxElement, "ComboBoxPodloze"};
  ui::CheckBox CheckBoxPlyta{&GroupBoxElement, "CheckBoxPlyta"}, CheckBoxKontrol{&GroupBoxElement, "CheckBoxKontrol"},
      CheckBox100Lat{&GroupBoxElement, "CheckBox100Lat"}, CheckBoxKontroOdch{&GroupBoxElement, "CheckBoxKontroOdch"},
      CheckBoxGrunt{&GroupBoxElement, "CheckBoxGrunt"};
  ui::Edit EditKontroOdch{&GroupBoxElement, "EditKontroOdch"};
  ui::UpDown UpDownKontroOdch{&GroupBoxElement, "UpDownKontroOdch"};
  ui::Label LabelPrefabrykaty{&GroupBoxElement, "LabelPrefabrykaty"};
  // The "?" of each input.
  ui::SpeedButton SpeedButtonBezp{&GroupBoxDodatkiG, "SpeedButtonBezp"},
      SpeedButtonOchSt{&GroupBoxDodatkiG, "SpeedButtonOchSt"}, SpeedButtonOchBet{&GroupBoxDodatkiG, "SpeedButtonOchBet"},
      SpeedButtonNierPow{&GroupBoxWspolne, "SpeedButtonNierPow"}, SpeedButtonScier{&GroupBoxWspolne, "SpeedButtonScier"},
      SpeedButtonPref{&GroupBoxMinus, "SpeedButtonPref"}, SpeedButtonPlyta{&GroupBoxElement, "SpeedButtonPlyta"},
      SpeedButtonKontrol{&GroupBoxElement, "SpeedButtonKontrol"},
      SpeedButton100lat{&GroupBoxElement, "SpeedButton100lat"}, SpeedButtonOdch{&GroupBoxElement, "SpeedButtonOdch"},
      SpeedButtonObiekt{&GroupBoxElement, "SpeedButtonObiekt"}, SpeedButtonGrunt{&GroupBoxElement, "SpeedButtonGrunt"},
      SpeedButtonKolor{this, "SpeedButtonKolor"};
  // Results and the colour of the upper side.
  ui::Label LabelOtulenia{this, "LabelOtulenia"}, LabelZginanie{this, "LabelZginanie"},
      LabelTarcza{this, "LabelTarcza"};
  ui::Label LabelGora{this, "LabelGora"}, LabelNomG{this, "LabelNomG"}, LabelDol{this, "LabelDol"},
      LabelNomD{this, "LabelNomD"}, LabelMin{this, "LabelMin"}, LabelMinMin{this, "LabelMinMin"};
  ui::Edit EditGora{this, "EditGora"}, EditDol{this, "EditDol"}, EditMin{this, "EditMin"};
  ui::Label LabelKolor{this, "LabelKolor"};
  ui::ComboBox ComboBoxKolor{this, "ComboBoxKolor"};
  ui::Label LabelBet{this, "LabelBet"}, LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"}, ButtonAnuluj{this, "ButtonAnuluj"};

  // φx and φy are the bars of the (−) side's layers for the fire rule.
  TFormOtulenia_O(Wyniki& w, double fiX, double fiY);
  void FormActivate();
  // Every control into the set, then the covers computed and shown.
  void PrzeliczOtulenia();
  void ButtonOKClick();
  // The layer pairs of the (+) and (−) sides (3 top, 1 bottom).
  int WarstwaStronyPlus = 3, WarstwaStronyMinus = 1;

 private:
  TZbrojenieObszaru& Z();
  void Zbuduj();
  void ZbudujMinus();
  void ZbudujElement();
  void ZbudujWyniki();
  void PodlaczPomoce();
  void Opisz();
  void Podlacz();
  std::array<PoleDodatku, 6> Dodatki();
  TPolaOtulin Pola();
  void ObiektZmiana();
  void KolorZmiana();
  void PokazKolor();
  Wyniki& w_;
  double fiX_, fiY_;
  bool wczytywanie_ = false;
};

// The shell cover dialog at the given place, shown modally; the modal
// result. The fire rule takes the bars φx, φy (mm) of the (−) side.
int PokazOtuleniaPowloki(Wyniki& w, int lewo, int gora, double fiX, double fiY);

}  // namespace qd6::wyniki
