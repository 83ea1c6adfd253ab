#pragma once
// The start of a wall task: the dialog "Tarcza (PSN)" with the region of the
// first mesh, its cells, the material and thickness, plane strain or
// axisymmetry; and the command that starts the model from it.
#include "editor/okno/nowy/start_obszaru.h"

namespace qd6::edytor {

class TFormStartTarczy : public TFormStartObszaru {
 public:
  ui::Label LabelPr{&GroupBoxMaterial, "LabelPr"};
  ui::Edit EditR{&GroupBoxMaterial, "EditR"};
  ui::UpDown UpDownR{&GroupBoxMaterial, "UpDownR"};
  ui::CheckBox CheckBoxPSO{this, "CheckBoxPSO"};
  ui::CheckBox CheckBoxOS{this, "CheckBoxOS"};

  explicit TFormStartTarczy(Edytor& e);

 protected:
  void WybierzTypKola(int typ) override;
  void ZakresOpcji() override;
  // A the square-core circle, B the sphere generator's, C the fan of
  // sectors, D the rings.
  OpisKola Kolo(int typ) const override { return {typ == 1, typ == 0, typ == 3, false}; }
  bool BudujeKoloKuli() const override { return true; }
  bool ZatwierdzWlasne() override;

 private:
  void FormActivate();
  void Odksztalcenie();
  void Symetria();
};

}  // namespace qd6::edytor
