#pragma once
// "Zapisz do plików" of the plane-element menu: the dialog "Pliki tekstowe"
// (TFormPliki) writes the model's nodes, bars and plane elements to three
// text files that the editor's text import reads back.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/canvas.h"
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
  // A flat part of a shell: its plane elements in pick order and the
  // three points of its plane; written as a plate (x, y kept) or as a wall
  // (in the plane's own axes), z = 0.
  bool Fragment = false;
  bool FragmentJakoTarcza = false;
  std::vector<std::int32_t> ElementyFragmentu;
  double P[3][3] = {};
};

// What the dialog keeps for the rest of the run once a shell's flat part
// was asked for: the comments, the file names, the kind and plane chosen
// and the coordinate's text.
struct UstawieniaEksportuTekstowego {
  std::string KomentarzWezly, KomentarzPrety, KomentarzPlaskie;
  std::string PlikWezly, PlikPrety, PlikPlaskie;
  bool Obiekt = false, Plyta = false, Tarcza = false, XZ = false, YZ = false;
  std::string Wspolrzedna;
};

// The lines of the three files (the comment first).
std::vector<std::string> LinieWezlow(const Edytor& e, const EksportTekstowy& x);
std::vector<std::string> LiniePretow(const Edytor& e, const EksportTekstowy& x);
std::vector<std::string> LiniePlaskich(const Edytor& e, const EksportTekstowy& x);
// A coordinate as the node file writes it: 3 decimals, trailing zeros cut,
// "0,0" (or "0.0") for zero.
std::string WspolrzednaTekstu(const Edytor& e, double v);

// While a flat part of a shell is picked for the export: the outline of
// every plane element of the selection set, pen 2 pixels fuchsia.
void RysujPlaskieWybrane(const Edytor& e, ui::Canvas& c);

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

  // `zapisane` the settings kept for the run (filled when a shell's flat
  // part is asked for), `fragment` the picked part on the second opening.
  explicit TFormPliki(Edytor& e, std::optional<UstawieniaEksportuTekstowego>* zapisane = nullptr,
                      const EksportTekstowy* fragment = nullptr);
  // Set when "Płyta" or "Tarcza" of a shell closed the dialog: the flat
  // part is to be picked, then the dialog opens again.
  bool ProsbaOFragment = false;

 private:
  Edytor& e_;
  std::optional<UstawieniaEksportuTekstowego>* zapisane_;
  const EksportTekstowy* fragment_;
  std::string folder_;
  void Zachowaj();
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
  std::optional<UstawieniaEksportuTekstowego> zapisane_;
  void Otworz(const EksportTekstowy* fragment);
  void WybierzFragment();
};

}  // namespace qd6::edytor
