#pragma once
// The "Imperfekcje" submenu of the nodes menu: the description dialog and
// the node pick that gives the picked nodes their imperfection, and the
// deletion of all or of the picked ones.
#include <functional>
#include <string>

#include "ui/formularz.h"
#include "ui/menu.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

class TFormDane;
struct Edytor;

// "Opis imperfekcji": the kind, the coordinate system and three values
// (mm, or mm/m for the sway).
class TFormImper : public ui::Form {
 public:
  ui::GroupBox GroupBoxTyp{this, "GroupBoxTyp"};
  ui::RadioButton RadioButtonWektor{&GroupBoxTyp, "RadioButtonWektor"};
  ui::RadioButton RadioButtonPion{&GroupBoxTyp, "RadioButtonPion"};
  ui::RadioButton RadioButtonWygiecie{&GroupBoxTyp, "RadioButtonWygiecie"};
  ui::RadioButton RadioButtonMimosrod{&GroupBoxTyp, "RadioButtonMimosrod"};
  ui::GroupBox GroupBoxUklad{this, "GroupBoxUklad"};
  ui::RadioButton RadioButtonGlowny{&GroupBoxUklad, "RadioButtonGlowny"};
  ui::RadioButton RadioButtonPretowy{&GroupBoxUklad, "RadioButtonPretowy"};
  ui::RadioButton RadioButtonLokalny{&GroupBoxUklad, "RadioButtonLokalny"};
  ui::Label LabeldX{this, "LabeldX"};
  ui::Label LabeldY{this, "LabeldY"};
  ui::Label LabeldZ{this, "LabeldZ"};
  ui::Edit EditX{this, "EditX"};
  ui::Edit EditY{this, "EditY"};
  ui::Edit EditZ{this, "EditZ"};
  ui::UpDown UpDownX{this, "UpDownX"};
  ui::UpDown UpDownY{this, "UpDownY"};
  ui::UpDown UpDownZ{this, "UpDownZ"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::Button ButtonAnuluj{this, "ButtonAnuluj"};
  explicit TFormImper(Edytor& e);

 private:
  void FormActivate();
  void Typ(const char* jednostka, bool lokalny);
  void Uklad();
  void ButtonOKClick();
  std::string Jednostka() const;
  Edytor& e_;
};

// "Skala": the magnification with which the imperfections are drawn.
class TFormSkalaImp : public ui::Form {
 public:
  ui::Label Label1{this, "Label1"};
  ui::Label Label2{this, "Label2"};
  ui::Edit Edit1{this, "Edit1"};
  ui::UpDown UpDown1{this, "UpDown1"};
  ui::Button ButtonOK{this, "ButtonOK"};
  // przerysuj repaints the sketch after each change of the scale.
  TFormSkalaImp(Edytor& e, std::function<void()> przerysuj);

 private:
  void Zapamietaj();
  Edytor& e_;
  std::function<void()> przerysuj_;
};

class ImperfekcjeOkna {
 public:
  explicit ImperfekcjeOkna(TFormDane& okno, Edytor& e);

  ui::MenuItem Imperfekcje;
  ui::MenuItem ZadajImp;
  ui::MenuItem UsunImp;
  ui::MenuItem UsunWImp;
  ui::MenuItem PokazImp;
  ui::MenuItem OdczytWImp;
  ui::MenuItem OdczytTImp;
  ui::MenuItem PokazOdczytyImp;

  void ZadajImperfekcje();
  void UsunWszystkie();
  void WybierzDoUsuniecia();
  // "Pokaż imp.": shown with the scale dialog, or hidden and freed.
  void PokazImpClick();
  // "Odczyt wartości" (wartosci) and "Odczyt typu": picked nodes with an
  // imperfection get labels of their offsets or of its definition.
  void OdczytajImperfekcje(bool wartosci);
  void ZmienSkaleImperfekcji();

 private:
  void PrzypiszWybranym();
  void UstawPokaz(bool pokaz);
  TFormDane& okno_;
  Edytor& e_;
};

}  // namespace qd6::edytor
