#pragma once
// "Zapisz do plików" of the plane-element menu: the dialog "Pliki tekstowe"
// (TFormPliki) writes the model's nodes, bars and plane elements to three
// text files that the editor's text import reads back.
#include <string>
#include <vector>

#include "ui/dialogi.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/menu.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"

namespace qd6::edytor {

class TFormDane;
struct Edytor;

// What is written and where: the comment lines, the file paths, the
// element kinds, and for a wall or plate placed in space ("Obiekt") its
// plane and the coordinate it lies at.
struct EksportTekstowy {
  std::string KomentarzWezly, KomentarzPrety, KomentarzPlaskie;
  std::string PlikWezly, PlikPrety, PlikPlaskie;
  bool Prety = false, Plaskie = false;
  bool Obiekt = false;
  bool PlaszczyznaYZ = false;  // a wall's plane: XZ when false
  double Wspolrzedna = 0;
};

// The lines of the three files (the comment first).
std::vector<std::string> LinieWezlow(const Edytor& e, const EksportTekstowy& x);
std::vector<std::string> LiniePretow(const Edytor& e, const EksportTekstowy& x);
std::vector<std::string> LiniePlaskich(const Edytor& e, const EksportTekstowy& x);
// A coordinate as the node file writes it: 3 decimals, trailing zeros cut,
// "0,0" (or "0.0") for zero.
std::string WspolrzednaTekstu(const Edytor& e, double v);

class TFormPliki : public ui::Form {
 public:
  ui::Label LabelWezly{this, "LabelWezly"};
  ui::Edit EditWezly{this, "EditWezly"};
  ui::Label LabelPlikWezly{this, "LabelPlikWezly"};
  ui::Edit EditPlikWezly{this, "EditPlikWezly"};
  ui::SpeedButton SpeedButtonWezly{this, "SpeedButtonWezly"};
  ui::Label LabelBelki{this, "LabelBelki"};
  ui::Edit EditBelki{this, "EditBelki"};
  ui::Label LabelPlikBelki{this, "LabelPlikBelki"};
  ui::Edit EditPlikBelki{this, "EditPlikBelki"};
  ui::Label LabelPlyty{this, "LabelPlyty"};
  ui::Edit EditPlyty{this, "EditPlyty"};
  ui::Label LabelPlikPlyty{this, "LabelPlikPlyty"};
  ui::Edit EditPlikPlyty{this, "EditPlikPlyty"};
  ui::GroupBox GroupBoxRodzaj{this, "GroupBoxRodzaj"};
  ui::RadioButton RadioButtonRama{&GroupBoxRodzaj, "RadioButtonRama"};
  ui::RadioButton RadioButtonPlyta{&GroupBoxRodzaj, "RadioButtonPlyta"};
  ui::RadioButton RadioButtonTarcza{&GroupBoxRodzaj, "RadioButtonTarcza"};
  ui::RadioButton RadioButtonObiekt{&GroupBoxRodzaj, "RadioButtonObiekt"};
  ui::GroupBox GroupBoxPl{this, "GroupBoxPl"};
  ui::RadioButton RadioButtonXZ{&GroupBoxPl, "RadioButtonXZ"};
  ui::RadioButton RadioButtonYZ{&GroupBoxPl, "RadioButtonYZ"};
  ui::Label LabelWsp{this, "LabelWsp"};
  ui::Edit EditWsp{this, "EditWsp"};
  ui::UpDown UpDownWsp{this, "UpDownWsp"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAbort{this, "SpeedButtonAbort"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SaveDialog SaveDialog{this, "SaveDialog"};

  explicit TFormPliki(Edytor& e);

 private:
  Edytor& e_;
  std::string folder_;
  void Rodzaj();
  void ZmienMiejsce();
  void OK();
};

// The item "Zapisz do plików" of the plane-element menu and its command.
class PlikiTekstoweOkna {
 public:
  PlikiTekstoweOkna(TFormDane& okno, Edytor& e);
  ui::MenuItem PlikiPlaskich;

 private:
  TFormDane& okno_;
  Edytor& e_;
  ui::NotifyEvent popupPoprzedni_;
};

}  // namespace qd6::edytor
