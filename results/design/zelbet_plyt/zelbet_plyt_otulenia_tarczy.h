#pragma once
// "Otulenia dla tarczy (PN-EN 1992-1-1:2008)" (TFormOtulenia_T): the one
// face of a wall loaded in its plane: exposure class, allowance for
// deviation, aggregate, allowances and the structural-class corrections;
// c_min and c_nom of the wall written straight into the current set.
#include "common/rekordy_zbrojenia_plyt.h"
#include "results/design/zelbet_plyt/zelbet_plyt_otulenia_pola.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"

namespace qd6::wyniki {

struct Wyniki;

// c_min,dur (mm) of table 4.4N of a wall for exposure x (0 X0 … 10 XS3):
// structural class 4, one lower from C30/37 (X0, XC1), C35/45 (XC2, XC3),
// C40/50 (XC4, XD1, XD2, XS1, XS2) or C45/55 (XD3, XS3), one lower for the
// slab geometry (always set for a wall) and for quality control, two higher
// for 100 years.
double OtulinaTrwalosciTarczy(const TZbrojenieObszaru& z, int x);
// The wall's covers from the set's choices and Δc_dev `dev` (mm): c_min
// into the real at 496, c_nom = c_min + Δc_dev (at least 40 in the ground)
// into the real at 504, the two other layer covers cleared.
void PrzeliczOtuleniaTarczy(TZbrojenieObszaru& z, double dev, bool wGruncie);

class TFormOtulenia_T final : public TFormOtulin {
 public:
  ui::Label LabelEksp{this, "LabelEksp"}, LabelOdch{this, "LabelOdch"}, LabelDKrusz{this, "LabelDKrusz"};
  ui::ComboBox ComboBoxEksp{this, "ComboBoxEksp"}, ComboBoxOdch{this, "ComboBoxOdch"},
      ComboBoxDKrusz{this, "ComboBoxDKrusz"};
  ui::SpeedButton SpeedButtonOpisKlas{this, "SpeedButtonOpisKlas"};
  ui::Edit EditCdev{this, "EditCdev"};
  ui::UpDown UpDownCdev{this, "UpDownCdev"};
  // " Dodatki ": the three allowances of the one face, typed positive.
  TDodatkiOtulin Dodatki{this, "GroupBoxDodatki", {"CdurG", "OchSt", "OchBet"}};
  // The lower group.
  ui::GroupBox GroupBoxWarunki{this, "GroupBoxWarunki"};
  ui::CheckBox CheckBoxKontrol{&GroupBoxWarunki, "CheckBoxKontrol"}, CheckBox100lat{&GroupBoxWarunki, "CheckBox100lat"},
      CheckBoxGrunt{&GroupBoxWarunki, "CheckBoxGrunt"};
  // The "?" of each input, beside it.
  ui::SpeedButton SpeedButtonBezp{&Dodatki.Grupa, "SpeedButtonBezp"},
      SpeedButtonOchSt{&Dodatki.Grupa, "SpeedButtonOchSt"}, SpeedButtonOchBet{&Dodatki.Grupa, "SpeedButtonOchBet"},
      SpeedButtonKontrol{&GroupBoxWarunki, "SpeedButtonKontrol"},
      SpeedButton100lat{&GroupBoxWarunki, "SpeedButton100lat"}, SpeedButtonOdch{this, "SpeedButtonOdch"},
      SpeedButtonGrunt{&GroupBoxWarunki, "SpeedButtonGrunt"};
  // Results.
  ui::Label LabelOtulenia{this, "LabelOtulenia"}, LabelCMin{this, "LabelCMin"}, LabelMin{this, "LabelMin"},
      LabelCNom{this, "LabelCNom"}, LabelNom{this, "LabelNom"};
  ui::Edit EditCMin{this, "EditCMin"}, EditCNom{this, "EditCNom"};

  explicit TFormOtulenia_T(Wyniki& w);
  void FormActivate() override;
  void PrzeliczOtulenia() override;
  void ButtonOKClick() override;

 private:
  void Zbuduj();
  void Opisz();
  void Podlacz();
  // The exposure list and the inputs that share its handler: the class
  // check, the covers, the concrete label.
  void Zmiana();
  bool pisanie_ = false;  // the Δc_dev box is being typed in
};

// The wall cover dialog at the given place, shown modally; the modal result.
int PokazOtuleniaTarczy(Wyniki& w, int lewo, int gora);

}  // namespace qd6::wyniki
