#pragma once
// The read-out of bar internal forces and of bar stresses: the dialog
// TFormOdczytSW, which keeps its choices in OpcjeOdczytuSil or
// OpcjeOdczytuNaprezenPretow, and the marks a finished pick leaves on the
// picture (kind 2 for forces, 6 for stresses) for the label painters.
#include <array>
#include <cstdint>
#include <vector>

#include "results/listy/odczyty.h"
#include "results/wyniki.h"
#include "ui/formularz.h"
#include "ui/geometria.h"
#include "ui/kontrolki.h"

namespace qd6::wyniki {

// The shown bar drawn nearest to the screen point within the click slack:
// its number (1-based) and the relative place of the point along it; 0
// when no bar is there.
std::int32_t PretPodKliknieciem(const Wyniki& w, ui::TPoint punkt, double& polozenie);

// The relative place of a read-out at `d` metres from the end node of bar
// `pret` nearer to the clicked place `t` (0..1): d/L before the bar's
// middle, (L - d)/L from it on, kept within the bar.
double PolozenieOdWezla(const Wyniki& w, std::int32_t pret, double t, double d);

// Whole bars are picked (trusses and the zero places of forces), else
// nodes.
bool OdczytCalychPretow(const Wyniki& w, bool sily);

// The marks of a finished pick. `elementy` holds the picked nodes (or bars
// when whole bars are picked); when it is empty the bar under `klik` gets a
// mark at the clicked place, or with "Wartość przy węźle" at the kept
// distance from its nearer end node. A picked node gives one mark for every
// shown bar meeting it, read at that end. False when nothing was marked.
bool DodajOdczytyPretow(Wyniki& w, bool sily, const std::vector<std::int32_t>& elementy, ui::TPoint klik);

// The same marks of any kind read along bars (forces, stresses,
// capacities): `calych` when `elementy` holds whole bars, `odleglosc` the
// distance from the nearer end node a clicked bar is read at (below 0: at
// the clicked place).
bool DodajMiejscaPretow(Wyniki& w, RodzajMiejsca rodzaj, bool calych, double odleglosc,
                        const std::vector<std::int32_t>& elementy, ui::TPoint klik);

class TFormOdczytSW : public ui::Form {
 public:
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonUsun{this, "SpeedButtonUsun"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::Label Label3{this, "Label3"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::RadioButton RadioButtonOdczyt{&GroupBox1, "RadioButtonOdczyt"};
  ui::RadioButton RadioButtonPelny{&GroupBox1, "RadioButtonPelny"};
  ui::RadioButton RadioButtonZera{&GroupBox1, "RadioButtonZera"};
  ui::RadioButton RadioButtonLista{&GroupBox1, "RadioButtonLista"};
  ui::RadioButton RadioButtonZmienne{&GroupBox1, "RadioButtonZmienne"};
  ui::CheckBox CheckBoxPrzyW{this, "CheckBoxPrzyW"};
  ui::Edit EditOdW{this, "EditOdW"};
  ui::UpDown UpDownD{this, "UpDownD"};
  ui::Label Label1{this, "Label1"};
  ui::Label Label2{this, "Label2"};
  ui::GroupBox GroupBox2{this, "GroupBox2"};
  ui::SpeedButton SpeedButtonZmien{&GroupBox2, "SpeedButtonZmien"};
  ui::CheckBox CheckBoxX{&GroupBox2, "CheckBoxX"};
  ui::CheckBox CheckBoxY{&GroupBox2, "CheckBoxY"};
  ui::CheckBox CheckBoxZ{&GroupBox2, "CheckBoxZ"};
  ui::CheckBox CheckBoxXx{&GroupBox2, "CheckBoxXx"};
  ui::CheckBox CheckBoxYy{&GroupBox2, "CheckBoxYy"};
  ui::CheckBox CheckBoxZz{&GroupBox2, "CheckBoxZz"};
  ui::CheckBox CheckBoxRys{&GroupBox2, "CheckBoxRys"};
  ui::GroupBox GroupBox3{this, "GroupBox3"};
  ui::RadioButton RadioButtonChar{&GroupBox3, "RadioButtonChar"};
  ui::RadioButton RadioButtonObl{&GroupBox3, "RadioButtonObl"};

  // `sily`: the bar-force read-out, else the bar-stress read-out.
  TFormOdczytSW(Wyniki& w, bool sily, OknoOdczytu okno);
  void FormActivate();
  void ButtonOKClick();

 private:
  std::array<ui::CheckBox*, 6> Boksy() const;
  // The record field (1..6) the box k (0..5) stands for; 0 none.
  int PoleBoksu(int k) const;
  bool Zamiana() const;
  bool Obwiednia() const { return w_.BiezacyWariant <= 0; }
  void OdblokujSkladowe();
  // The constructor's steps, by groups of controls.
  void ZbudujPrzyciski();
  void Opisz();
  void ZbudujTrybyOdczytu();
  void ZbudujPoleOdleglosci();
  void ZbudujSkladowe();
  void PodlaczPrzyciski();
  void PodlaczTrybyOdczytu();
  void PodlaczPoleOdleglosci();
  void PodlaczSkladowe();
  void Usun();
  TOpcjeOdczytu& Rekord() const;
  Wyniki& w_;
  bool sily_;
  OknoOdczytu okno_;
};

}  // namespace qd6::wyniki
