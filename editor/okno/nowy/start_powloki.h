#pragma once
// The start of a shell task: the dialog "Obiekt3D" with the region of the
// first surface and its working plane, the walls-only switch, the mixed
// bars-and-shells model and the hand-over to a space frame; and the command
// that starts the model from it.
#include "editor/okno/nowy/start_obszaru.h"

namespace qd6::edytor {

class TFormStartPowloki : public TFormStartObszaru {
 public:
  ui::GroupBox GroupBoxXYZ{this, "GroupBoxXYZ"};
  ui::RadioButton RadioButtonXY{&GroupBoxXYZ, "RadioButtonXY"};
  ui::RadioButton RadioButtonXZ{&GroupBoxXYZ, "RadioButtonXZ"};
  ui::RadioButton RadioButtonYZ{&GroupBoxXYZ, "RadioButtonYZ"};
  ui::SpeedButton SpeedButtonTarcza{this, "SpeedButtonTarcza"};
  ui::SpeedButton SpeedButtonRama{this, "SpeedButtonRama"};
  ui::CheckBox CheckBoxZebra{this, "CheckBoxZebra"};
  // "Drogowy": the dialog closes at once and the carriageway slab follows.
  ui::RadioButton RadioButtonDr{&GroupBoxObszar, "RadioButtonDr"};
  bool Drogowy = false;
  // " Obiekty 3D ": each opens its object's dialog, whose OK completes the
  // start at once.
  ui::GroupBox GroupBox3D{this, "GroupBox3D"};
  ui::RadioButton RadioButtonWal{&GroupBox3D, "RadioButtonWal"};
  ui::RadioButton RadioButtonSto{&GroupBox3D, "RadioButtonSto"};
  ui::RadioButton RadioButtonKul{&GroupBox3D, "RadioButtonKul"};
  ui::RadioButton RadioButtonSkr{&GroupBox3D, "RadioButtonSkr"};
  // The object whose dialog ended with OK (Prosty: none); the opener
  // takes it.
  KodObszaru Obiekt = KodObszaru::Prosty;

  // okno: the main window whose element button and "tylko Pręty" the
  // switches set (none in tests of the dialog alone).
  explicit TFormStartPowloki(Edytor& e, TFormDane* okno = nullptr);

  // The working plane chosen: 3 XY, 2 XZ, 1 YZ.
  int Plaszczyzna() const { return RadioButtonYZ.Checked() ? 1 : RadioButtonXZ.Checked() ? 2 : 3; }
  // "Powłoki i pręty" as the record's marker of a model of bars and shells.
  void ZapiszWybor(TNaglowekZadania& h) const override;

 protected:
  void WybierzObszar(KodObszaru k) override;
  void WybierzTypKola(int typ) override;
  void WybierzLuk() override;
  void Material() override;
  bool ZeStalaDomyslna() const override { return true; }
  // A and C the sphere generator's circles, B the square-core circle, D
  // the rings.
  OpisKola Kolo(int typ) const override { return {typ == 0 || typ == 2, typ == 1, typ == 3, false}; }
  bool BudujeKoloKuli() const override { return true; }
  bool ZatwierdzWlasne() override;
  void ZakresOpcji() override;
  // The shell's underlay lies in its working plane; "M" stays as it is.
  int PlaszczyznaPodkladu() const override { return Plaszczyzna(); }
  bool PodkladZPelnymZakresem() const override { return false; }
  void PodkladPrzyjety() override;
  bool BudujeObszar() const override { return Obiekt == KodObszaru::Prosty; }

 private:
  void FormActivate();
  void Porady();
  void EtykietyPlaszczyzny();
  void Tarcza(bool wlacz);
  void Obiekt3D(KodObszaru k);
  // The region, cell, shape and plane groups and the thickness field,
  // which an object hides.
  void PokazPolaObszaru(bool pokaz, bool zGruboscia);
  TFormDane* okno_;
};

}  // namespace qd6::edytor
