#pragma once
// The attribute and the EN 1990 factors of one load variant or of several
// at once.
#include <cstdint>

#include "results/dialogi/opis_obciazenia.h"

namespace qd6::wyniki {

class TFormOpisObcEN final : public TFormAtrybutuWariantu {
 public:
  ui::Label LabelMn{&GroupBoxMnozniki, "LabelMn"};
  ui::Edit EditMn{&GroupBoxMnozniki, "EditMn"};
  ui::UpDown UpDownMn{&GroupBoxMnozniki, "UpDownMn"};
  ui::Label LabelRed{&GroupBoxMnozniki, "LabelRed"};
  ui::Edit EditRed{&GroupBoxMnozniki, "EditRed"};
  ui::UpDown UpDownRed{&GroupBoxMnozniki, "UpDownRed"};
  ui::Label LabelTez{&GroupBoxMnozniki, "LabelTez"};
  ui::CheckBox CheckBoxKorzystne{&GroupBoxMnozniki, "CheckBoxKorzystne"};
  ui::CheckBox CheckBoxWiodacy{&GroupBoxMnozniki, "CheckBoxWiodacy"};
  ui::CheckBox CheckBoxScianki{&GroupBoxMnozniki, "CheckBoxScianki"};
  ui::Label LabelDyn{&GroupBoxMnozniki, "LabelDyn"};
  ui::Edit EditDyn{&GroupBoxMnozniki, "EditDyn"};
  ui::UpDown UpDownDyn{&GroupBoxMnozniki, "UpDownDyn"};

  explicit TFormOpisObcEN(Wyniki& w);
  void FormShow() override;
  void RadioButtonStalyClick() override;
  void RadioButtonZmiennyClick() override;
  void RadioButtonWarunkowyClick() override;
  void RadioButtonZaleznyClick() override;
  void CheckBoxKorzystneClick();
  void CheckBoxSciankiClick();
  void ButtonTabelaClick() override;
  void PoleKeyPress(ui::KeyChar& klawisz, bool czynnik);
  // kind 0 load factor, 1 reduction factor, 2 dynamic multiplier.
  void Strzalka(ui::Edit& pole, int rodzaj, bool wGore);
  void ZapiszAtrybutWariantuEN();

 private:
  bool Zapisz() override {
    ZapiszAtrybutWariantuEN();
    return true;
  }
  // The variant whose values the fields show and whose defaults the choices
  // fill in.
  std::int32_t Wzorcowy() const;
  // Clears "Obciążenie korzystne" without proposing factors.
  void WyczyscKorzystne();
  void PokazCzynniki(bool staly);
  bool ciszaScianek_ = false;
  bool ciszaKorzystne_ = false;
};

}  // namespace qd6::wyniki
