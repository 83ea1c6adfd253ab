#pragma once
// The start of a plate task: the dialog "Płyta" with the region of the
// first mesh, its cells, the plate kind with its thickness and the concrete
// class; and the command that starts the model from it.
#include "editor/okno/nowy/do_przebicia.h"
#include "editor/okno/nowy/start_obszaru.h"

namespace qd6::edytor {

class TFormStartPlyty : public TFormStartObszaru {
 public:
  ui::GroupBox GroupBoxTyp{this, "GroupBoxTyp"};
  ui::RadioButton RadioButtonZwykla{&GroupBoxTyp, "RadioButtonZwykla"};
  ui::RadioButton RadioButtonFili{&GroupBoxTyp, "RadioButtonFili"};
  ui::RadioButton RadioButtonFund{&GroupBoxTyp, "RadioButtonFund"};
  ui::Label LabelGc{&GroupBoxMaterial, "LabelGc"};
  ui::Edit EditGc{&GroupBoxMaterial, "EditGc"};
  ui::UpDown UpDownGc{&GroupBoxMaterial, "UpDownGc"};
  ui::Label LabelRed{&GroupBoxMaterial, "LabelRed"};
  // The orthotropic plate: its kind and the thicknesses about X and Y its
  // dialog gave, shown read-only.
  ui::RadioButton RadioButtonZebra{&GroupBoxTyp, "RadioButtonZebra"};
  ui::Label LabelGx{&GroupBoxMaterial, "LabelGx"};
  ui::Edit EditGx{&GroupBoxMaterial, "EditGx"};
  ui::Label LabelGy{&GroupBoxMaterial, "LabelGy"};
  ui::Edit EditGy{&GroupBoxMaterial, "EditGy"};
  // "Do przebicia": its dialog's OK closes this one at once with the sizes.
  ui::RadioButton RadioButtonProf{&GroupBoxObszar, "RadioButtonProf"};
  bool DoPrzebicia = false;
  WymiaryDoPrzebicia Przebicie;

  explicit TFormStartPlyty(Edytor& e);

  // The plate kind: 0 cross-reinforced, 1 orthotropic, 2 filigree, 3
  // foundation.
  int RodzajPlyty() const {
    return RadioButtonZebra.Checked() ? 1 : RadioButtonFili.Checked() ? 2 : RadioButtonFund.Checked() ? 3 : 0;
  }

 protected:
  void WybierzObszar(KodObszaru k) override;
  void WybierzTypKola(int typ) override;
  void ZakresOpcji() override;
  // A and C the sphere generator's circles, B the square-core circle with
  // its radius in the second row, D the rings.
  OpisKola Kolo(int typ) const override { return {typ == 0 || typ == 2, typ == 1, typ == 3, typ == 1}; }
  bool ZatwierdzWlasne() override;
  bool BudujeKoloKuli() const override { return true; }
  // The plate's underlay may be cut to a fragment of the drawing.
  bool FragmentPodkladuDozwolony() const override { return true; }
  // Type C: the sweep refills the circumference list; the other types
  // take the arc field.
  void WybierzLuk() override;

 private:
  void FormActivate();
  void Porady();
  void Rodzaj();
  // "Ortotropowa": the thickness and rib records preset from the fields,
  // then the orthotropic plate's dialog; its cancel goes back to
  // "Krzyżowo zbrojona".
  void Ortotropowa();
};

}  // namespace qd6::edytor
