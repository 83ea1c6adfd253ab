#pragma once
// "Podkład CAD": the placement of a freshly imported CAD underlay. The
// dialog changes the drawing's unit, turns it, moves it, sets the working
// level and the pick radius and the size of the CAD point squares, and can
// import another drawing or the same one again (lines only). OK writes the
// placed lines to the task's .CAD, takes the working level and shows the
// nodes of the working plane alone.
#include <functional>
#include <string>

#include "editor/podklad_dxf.h"
#include "ui/dialogi.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"

namespace qd6::edytor {

struct Edytor;

class TFormCAD : public ui::Form {
 public:
  ui::Label LabelDx{this, "LabelDx"};
  ui::Edit EditDx{this, "EditDx"};
  ui::Label LabelDy{this, "LabelDy"};
  ui::Edit EditDy{this, "EditDy"};
  ui::Label Label1{this, "Label1"};
  ui::Label Label2{this, "Label2"};
  ui::ComboBox ComboBoxJedn{this, "ComboBoxJedn"};
  ui::Edit EditKat{this, "EditKat"};
  ui::UpDown UpDownKat{this, "UpDownKat"};
  ui::SpeedButton SpeedButtonKat{this, "SpeedButtonKat"};
  ui::Label LabelX{this, "LabelX"};
  ui::Edit EditX{this, "EditX"};
  ui::UpDown UpDownX{this, "UpDownX"};
  ui::Label LabelY{this, "LabelY"};
  ui::Edit EditY{this, "EditY"};
  ui::UpDown UpDownY{this, "UpDownY"};
  ui::Label LabelZ{this, "LabelZ"};
  ui::Edit EditZ{this, "EditZ"};
  ui::UpDown UpDownZ{this, "UpDownZ"};
  ui::SpeedButton SpeedButtonPrzesun{this, "SpeedButtonPrzesun"};
  ui::Label Label3{this, "Label3"};
  ui::Label Label4{this, "Label4"};
  ui::Edit EditR{this, "EditR"};
  ui::UpDown UpDownR{this, "UpDownR"};
  ui::Label Label5{this, "Label5"};
  ui::Label Label6{this, "Label6"};
  ui::Edit EditPkt{this, "EditPkt"};
  ui::UpDown UpDownPkt{this, "UpDownPkt"};
  ui::SpeedButton SpeedButtonNowy{this, "SpeedButtonNowy"};
  ui::SpeedButton SpeedButtonPopraw{this, "SpeedButtonPopraw"};
  ui::SpeedButton SpeedButtonFrag{this, "SpeedButtonFrag"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::OpenDialog OpenDialog{this, "OpenDialog"};

  // plik: the drawing just imported; przerysuj repaints the sketch.
  TFormCAD(Edytor& e, std::string plik, std::function<void()> przerysuj);

  // The unit factor of the box (a text that reads as 0 counts as 1).
  double Mnoznik() const;
  // "Fragment" closed the dialog: a window on the sketch is to cut the
  // drawing, in the unit chosen.
  bool Fragment = false;

 private:
  void ZbudujPoleZakresu();
  void ZbudujPoleObrotu();
  void ZbudujPolePrzesuniecia();
  void ZbudujPoleWyboru();
  void ZbudujPrzyciski();
  void PodlaczPrzyciski();
  void Aktywuj();
  void PokazZakres();
  void ZmianaJednostki();
  void Obroc();
  void Przesun();
  void Przyjmij();
  void InnyPodklad();
  void Popraw();
  // The underlay read again from the file and the sketch fitted on it.
  void Dopasuj();
  void UstawPrzesun();
  // Enter in a shift box: the value rewritten and stored.
  void ZapiszPrzesuniecie(ui::Edit& pole);
  Edytor& e_;
  std::string plik_;
  std::function<void()> przerysuj_;
  ZakresPodkladu zakres_{};
};

}  // namespace qd6::edytor
