#pragma once
// "Otulenia dla płyty (PN-EN 1992-1-1:2008)" (TFormOtulenia_P): the exposure
// classes and cover allowances of the two faces of a plate, the member
// data of the whole element, and the nominal covers of the four layers
// computed after every change and written straight into the current set.
#include <array>
#include <string>

#include "common/rekordy_zbrojenia_plyt.h"
#include "results/design/zelbet_plyt/zelbet_plyt_otulenia_pola.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"

namespace qd6::wyniki {

struct Wyniki;

// c_min,dur (mm) of table 4.4N for exposure x (0 X0 … 10 XS3) of a plate
// set in the cover dialogs: structural class 4, one lower from C30/37 (X0,
// XC1), C35/45 (XC2 … XC4), C40/50 (XD1 … XD3, XS1) or C45/55 (XS2, XS3),
// one lower for slab geometry and for quality control, two higher for 100
// years (kept within 1 … 6).
double OtulinaMinimalnaTrwalosci(const TZbrojenieObszaru& z, int x);
// c_min (mm) of the top (shell: (+)) face and of the bottom ((−)) face
// from the choices stored in the set: max(10, bond term, c_min,dur with the
// allowances; abrasion and an uneven surface on the top only); the bottom
// is 0 on a precast element.
struct TOtulinyMinimalne {
  double Gora = 0, Dol = 0;
};
TOtulinyMinimalne OtulinyMinimalne(const TZbrojenieObszaru& z);
// c_nom of the bottom face: c_min + Δc_dev, at least 10, on a foundation at
// least 75 ("Gruntowe") or 40 ("Betonowe").
double OtulinaNominalnaDolu(const TZbrojenieObszaru& z, double cmin, double dev);
// The covers of the plate cover dialog from the choices stored in the set
// and the deviation allowance `dev` (mm): gX, gY from the top face, dX, dY
// from the bottom face.
void PrzeliczOtuleniaPlyty(TZbrojenieObszaru& z, double dev);

class TFormOtulenia_P : public ui::Form {
 public:
  // " Góra płyty "
  ui::GroupBox GroupBoxGora{this, "GroupBoxGora"};
  ui::Label LabelEksG{&GroupBoxGora, "LabelEksG"};
  ui::ComboBox ComboBoxEksG{&GroupBoxGora, "ComboBoxEksG"};
  ui::SpeedButton SpeedButtonOpisKlas{&GroupBoxGora, "SpeedButtonOpisKlas"};
  ui::GroupBox GroupBoxDodatkiG{&GroupBoxGora, "GroupBoxDodatkiG"};
  ui::CheckBox CheckBoxBezpG{&GroupBoxDodatkiG, "CheckBoxBezpG"}, CheckBoxOchStG{&GroupBoxDodatkiG, "CheckBoxOchStG"},
      CheckBoxOchBetG{&GroupBoxDodatkiG, "CheckBoxOchBetG"};
  ui::Edit EditBezpG{&GroupBoxDodatkiG, "EditBezpG"}, EditOchStG{&GroupBoxDodatkiG, "EditOchStG"},
      EditOchBetG{&GroupBoxDodatkiG, "EditOchBetG"};
  ui::UpDown UpDownBezpG{&GroupBoxDodatkiG, "UpDownBezpG"}, UpDownOchStG{&GroupBoxDodatkiG, "UpDownOchStG"},
      UpDownOchBetG{&GroupBoxDodatkiG, "UpDownOchBetG"};
  ui::CheckBox CheckBoxNierPow{&GroupBoxGora, "CheckBoxNierPow"}, CheckBoxScier{&GroupBoxGora, "CheckBoxScier"};
  ui::ComboBox ComboBoxScier{&GroupBoxGora, "ComboBoxScier"};
  ui::Edit EditScier{&GroupBoxGora, "EditScier"};
  // "Dół płyty "
  ui::GroupBox GroupBoxDol{this, "GroupBoxDol"};
  ui::Label LabelEksD{&GroupBoxDol, "LabelEksD"};
  ui::ComboBox ComboBoxEksD{&GroupBoxDol, "ComboBoxEksD"};
  ui::GroupBox GroupBoxDodatkiD{&GroupBoxDol, "GroupBoxDodatkiD"};
  ui::CheckBox CheckBoxBezpD{&GroupBoxDodatkiD, "CheckBoxBezpD"}, CheckBoxOchStD{&GroupBoxDodatkiD, "CheckBoxOchStD"},
      CheckBoxOchBetD{&GroupBoxDodatkiD, "CheckBoxOchBetD"};
  ui::Edit EditBezpD{&GroupBoxDodatkiD, "EditBezpD"}, EditOchStD{&GroupBoxDodatkiD, "EditOchStD"},
      EditOchBetD{&GroupBoxDodatkiD, "EditOchBetD"};
  ui::UpDown UpDownBezpD{&GroupBoxDodatkiD, "UpDownBezpD"}, UpDownOchStD{&GroupBoxDodatkiD, "UpDownOchStD"},
      UpDownOchBetD{&GroupBoxDodatkiD, "UpDownOchBetD"};
  ui::CheckBox CheckBoxPref{&GroupBoxDol, "CheckBoxPref"};
  // The whole element.
  ui::GroupBox GroupBoxElement{this, "GroupBoxElement"};
  ui::Label LabelDKrusz{&GroupBoxElement, "LabelDKrusz"}, LabelObiekt{&GroupBoxElement, "LabelObiekt"},
      LabelPodloze{&GroupBoxElement, "LabelPodloze"};
  ui::ComboBox ComboBoxDKrusz{&GroupBoxElement, "ComboBoxDKrusz"}, ComboBoxObiekt{&GroupBoxElement, "ComboBoxObiekt"},
      ComboBoxPodloze{&GroupBoxElement, "ComboBoxPodloze"};
  ui::CheckBox CheckBoxPlyta{&GroupBoxElement, "CheckBoxPlyta"}, CheckBoxKontrol{&GroupBoxElement, "CheckBoxKontrol"},
      CheckBox100lat{&GroupBoxElement, "CheckBox100lat"}, CheckBoxKontroOdch{&GroupBoxElement, "CheckBoxKontroOdch"};
  ui::Edit EditKontroOdch{&GroupBoxElement, "EditKontroOdch"};
  ui::UpDown UpDownKontroOdch{&GroupBoxElement, "UpDownKontroOdch"};
  ui::Label LabelPrefabrykaty{&GroupBoxElement, "LabelPrefabrykaty"};
  // The "?" of each input.
  ui::SpeedButton SpeedButtonBezp{&GroupBoxDodatkiG, "SpeedButtonBezp"},
      SpeedButtonOchSt{&GroupBoxDodatkiG, "SpeedButtonOchSt"}, SpeedButtonOchBet{&GroupBoxDodatkiG, "SpeedButtonOchBet"},
      SpeedButtonNierPow{&GroupBoxGora, "SpeedButtonNierPow"}, SpeedButtonScier{&GroupBoxGora, "SpeedButtonScier"},
      SpeedButtonPref{&GroupBoxDol, "SpeedButtonPref"}, SpeedButtonPlyta{&GroupBoxElement, "SpeedButtonPlyta"},
      SpeedButtonKontrol{&GroupBoxElement, "SpeedButtonKontrol"},
      SpeedButton100lat{&GroupBoxElement, "SpeedButton100lat"}, SpeedButtonOdch{&GroupBoxElement, "SpeedButtonOdch"},
      SpeedButtonObiekt{&GroupBoxElement, "SpeedButtonObiekt"};
  // Results.
  ui::Label LabelGora{this, "LabelGora"}, LabelNomG{this, "LabelNomG"}, LabelDol{this, "LabelDol"},
      LabelNomD{this, "LabelNomD"}, LabelBet{this, "LabelBet"}, LabelEnter{this, "LabelEnter"};
  ui::Edit EditGora{this, "EditGora"}, EditDol{this, "EditDol"};
  ui::Button ButtonOK{this, "ButtonOK"}, ButtonAnuluj{this, "ButtonAnuluj"};

  explicit TFormOtulenia_P(Wyniki& w);
  void FormActivate();
  // Every control into the set, then the covers computed and shown.
  void PrzeliczOtulenia();
  void ButtonOKClick();

 private:
  TZbrojenieObszaru& Z();
  void Zbuduj();
  void ZbudujDol();
  void ZbudujElement();
  void PodlaczPomoce();
  TPomoceOtulin Pomoce();
  void Opisz();
  void Podlacz();
  // The six allowance boxes: top safety, steel, concrete; bottom the same.
  std::array<PoleDodatku, 6> Dodatki();
  TPolaOtulin Pola();
  bool ProponujKlaseBetonu(bool gora);
  void ZmianaGory();
  void ObiektZmiana();
  void PokazBeton();
  void Odchylka(int v);
  Wyniki& w_;
  bool wczytywanie_ = false;
};

// The cover dialog at the given place, shown modally; the modal result.
int PokazOtuleniaPlyty(Wyniki& w, int lewo, int gora);

}  // namespace qd6::wyniki
