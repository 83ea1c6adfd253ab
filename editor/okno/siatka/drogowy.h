#pragma once
// "Drogowy": the dialog "Jezdnia" (TFormDrogowy) with one segment of a
// carriageway slab, and the command that meshes it: at once from the origin
// along +X for a straight segment in a model without plane elements, else
// on two picked points (straight) or three (arc and transitions).
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/menu.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"

namespace qd6::edytor {

class TFormDane;
struct Edytor;

class TFormDrogowy : public ui::Form {
 public:
  ui::GroupBox GroupBoxOdcinek{this, "GroupBoxOdcinek"};
  ui::RadioButton RadioButtonProsty{&GroupBoxOdcinek, "RadioButtonProsty"};
  ui::RadioButton RadioButtonProstyLuk{&GroupBoxOdcinek, "RadioButtonProstyLuk"};
  ui::RadioButton RadioButtonLukProsty{&GroupBoxOdcinek, "RadioButtonLukProsty"};
  ui::RadioButton RadioButtonLuk{&GroupBoxOdcinek, "RadioButtonLuk"};
  ui::GroupBox GroupBoxOs{this, "GroupBoxOs"};
  ui::Label LabelDlugosc{&GroupBoxOs, "LabelDlugosc"};
  ui::Edit EditDlugosc{&GroupBoxOs, "EditDlugosc"};
  ui::UpDown UpDownDlugosc{&GroupBoxOs, "UpDownDlugosc"};
  ui::Label LabelPodzialOsi{&GroupBoxOs, "LabelPodzialOsi"};
  ui::Edit EditPodzialOsi{&GroupBoxOs, "EditPodzialOsi"};
  ui::UpDown UpDownPodzialOsi{&GroupBoxOs, "UpDownPodzialOsi"};
  ui::Label LabelPromien{&GroupBoxOs, "LabelPromien"};
  ui::Edit EditPromien{&GroupBoxOs, "EditPromien"};
  ui::UpDown UpDownPromien{&GroupBoxOs, "UpDownPromien"};
  ui::Label LabelKatPromienia1{&GroupBoxOs, "LabelKatPromienia1"};
  ui::Label LabelKatPromienia2{&GroupBoxOs, "LabelKatPromienia2"};
  ui::Edit EditKatPromienia{&GroupBoxOs, "EditKatPromienia"};
  ui::UpDown UpDownKatPromienia{&GroupBoxOs, "UpDownKatPromienia"};
  ui::GroupBox GroupBoxSzerokosc{this, "GroupBoxSzerokosc"};
  ui::Label LabelSzerokosc{&GroupBoxSzerokosc, "LabelSzerokosc"};
  ui::Edit EditSzerokosc{&GroupBoxSzerokosc, "EditSzerokosc"};
  ui::UpDown UpDownSzerokosc{&GroupBoxSzerokosc, "UpDownSzerokosc"};
  ui::Label LabelPodzial{&GroupBoxSzerokosc, "LabelPodzial"};
  ui::Edit EditPodzial{&GroupBoxSzerokosc, "EditPodzial"};
  ui::UpDown UpDownPodzial{&GroupBoxSzerokosc, "UpDownPodzial"};
  ui::GroupBox GroupBoxKaty{this, "GroupBoxKaty"};
  ui::Label LabelWejscie{&GroupBoxKaty, "LabelWejscie"};
  ui::Edit EditWejscie{&GroupBoxKaty, "EditWejscie"};
  ui::UpDown UpDownWejscie{&GroupBoxKaty, "UpDownWejscie"};
  ui::Label LabelZejscie{&GroupBoxKaty, "LabelZejscie"};
  ui::Edit EditZejscie{&GroupBoxKaty, "EditZejscie"};
  ui::UpDown UpDownZejscie{&GroupBoxKaty, "UpDownZejscie"};
  ui::Label LabelMaterial{this, "LabelMaterial"};
  ui::ComboBox ComboBoxMaterial{this, "ComboBoxMaterial"};
  ui::Label LabelGrubosc{this, "LabelGrubosc"};
  ui::ComboBox ComboBoxGrubosc{this, "ComboBoxGrubosc"};
  ui::Label LabelGrubosci{this, "LabelGrubosci"};
  ui::Memo MemoGrubosci{this, "MemoGrubosci"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  explicit TFormDrogowy(Edytor& e);

 private:
  Edytor& e_;
  void Rodzaj();
  void ListaGrubosci();
  void Aktywacja();
  void OK();
};

// "Drogowy..": the dialog, then the segment at once or the pick of its
// points. False when the dialog was cancelled.
bool NowaJezdnia(Edytor& e, TFormDane& okno);

// The item "Drogowy.." of the plane-element menu (3-D objects, "M" down)
// and its command.
class JezdniaOkna {
 public:
  JezdniaOkna(Edytor& e, TFormDane& okno);
  ui::MenuItem DodajDrogowy;

 private:
  Edytor& e_;
  TFormDane& okno_;
  ui::NotifyEvent popupPoprzedni_;
};

}  // namespace qd6::edytor
