#pragma once
// The read-outs at picked nodes: the displacement read-out dialog
// TFormOdczytU and the reaction read-out dialog TFormOdczytR, which keep
// their choices in the kind's TOpcjeOdczytu record, the defaults the
// commands fill in without the dialogs, and the marks a finished pick
// leaves on the picture for the label painters.
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "results/wyniki.h"
#include "ui/formularz.h"
#include "ui/geometria.h"
#include "ui/kontrolki.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

// The main window's side of a read-out dialog: its characteristic/design
// items (true = "Charakterystyczne") and the repaint after "Usuń".
struct OknoOdczytu {
  std::function<void(bool charakterystyczne)> UstawRodzajWartosci;
  std::function<void()> Przerysuj;
};

// Shows a small dialog modally at the dialogs' common place and keeps the
// place it was left at for the next one; the modal result.
int PokazWMiejscuDialogow(Wyniki& w, ui::Form& f);

// The distance from the node after one step of its arrows: the edit's
// number 0.1 m up or down; below the task's minimum number it is 0.
double KrokOdleglosciOdWezla(const Wyniki& w, const std::string& tekst, bool wGore);

// The read-out marks of a kind on the picture; removes them.
bool SaOdczytyRodzaju(const Wyniki& w, RodzajMiejsca rodzaj);
void UsunOdczytyRodzaju(Wyniki& w, RodzajMiejsca rodzaj);

// The check marks of the design read-outs that only the window's menus
// keep ("Pokaż odczyty" of the steel class and of the timber data).
struct OdczytyProjektuPokazane {
  bool KlasyStali = false;
  bool Drewno = false;
};
// Key "E": erases the read-out marks of the kinds that are shown (each
// kind with its layer and its "Pokaż odczyty" mark), the marks of no layer
// always, and never the line places and pairs by kind; the computed
// points, line places and pairs go whole. The regions labelled by an
// erased mark are dropped, the others follow their mark's new place.
void UsunWszystkieOdczyty(Wyniki& w, const OdczytyProjektuPokazane& projekt);

// The four buttons at the right of a read-out dialog: "?" at the top,
// "Usuń", "Anuluj" and "OK" at the foot; their column, with the dialog's
// groups beside it.
struct TPrzyciskiOdczytu {
  ui::SpeedButton& Help;
  ui::SpeedButton& Usun;
  ui::SpeedButton& Anuluj;
  ui::Button& OK;
};
ui::Column OpisPrzyciskowOdczytu(const TPrzyciskiOdczytu& p);

// The default displacement components of the read-out command when the
// dialog is not shown and the record holds none, by model type.
void DomyslneSkladoweUgiec(Wyniki& w);
// The reaction read-out without the dialog: the record cleared, the node
// systems on and, when all components are shown, the restrained directions.
void ZaznaczSkladoweReakcji(Wyniki& w, bool razem);

// The marks of a finished pick: one per picked node (displacements: with
// "Od węzła" one on every shown bar meeting the node at the kept distance
// from it; reactions: only supported nodes). False when nothing was marked.
bool DodajOdczytyWezlow(Wyniki& w, RodzajOdczytuWezlow rodzaj, const std::vector<std::int32_t>& wezly);
// "Od węzła" picked by a segment from node `poczatek`: one displacement
// mark on every shown bar of the chain, at the kept distance from the
// bar's first node when the segment began there, else at the bar's length
// less that distance. False when nothing was marked.
bool DodajOdczytyUgiecLancucha(Wyniki& w, const std::vector<std::int32_t>& prety, std::int32_t poczatek);
// A click on a bar away from its nodes: a displacement mark at the clicked
// place, or with "Od węzła" at the kept distance from the nearer end node.
// False when no bar is under the click.
bool DodajOdczytUgieciaPodKliknieciem(Wyniki& w, ui::TPoint klik);
// The bar under a click and the place t (0..1) on it that the displacement
// read-out takes there; 0 when no bar is under the click.
std::int32_t MiejsceUgieciaPodKliknieciem(Wyniki& w, ui::TPoint klik, double& t);

// Walls among the supports of a wall, plate or shell task: some support
// whose type is of kind 4, 6 or 41 (the reaction read-out).
bool ScianyWsrodPodpor(const Wyniki& w);
// Columns under a wall, plate or shell: a support whose type is a column
// or a wall (kind 3 or 4) with both an upper and a lower height above 0.
bool SlupyWsrodPodpor(const Wyniki& w);
// Walls under a plate: some support type of kind 4 (the reaction list).
bool ScianyPodPlyta(const Wyniki& w);
// The reaction component boxes X, Y, Z, Xx, Yy, Zz shown: with the wall's
// or node's system offered (`zUkladem`) by the model type, rotations only
// when one is restrained; otherwise each by its restrained direction.
void PokazBoksyReakcji(const Wyniki& w, const std::array<ui::CheckBox*, 6>& b, bool zUkladem);
// The boxes in the global (captions "Reakcja X" ... "MomUtw.Z") or the
// wall's or node's own axes ("Reakcja x`" ...), shown by the model type.
void UkladBoksowReakcji(const Wyniki& w, const std::array<ui::CheckBox*, 6>& b, bool wezlowy);

class TFormOdczytU : public ui::Form {
 public:
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonUsun{this, "SpeedButtonUsun"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::SpeedButton SpeedButtonZamien{&GroupBox1, "SpeedButtonZamien"};
  ui::CheckBox CheckBoxX{&GroupBox1, "CheckBoxX"};
  ui::CheckBox CheckBoxY{&GroupBox1, "CheckBoxY"};
  ui::CheckBox CheckBoxZ{&GroupBox1, "CheckBoxZ"};
  ui::CheckBox CheckBoxXx{&GroupBox1, "CheckBoxXx"};
  ui::CheckBox CheckBoxYy{&GroupBox1, "CheckBoxYy"};
  ui::CheckBox CheckBoxZz{&GroupBox1, "CheckBoxZz"};
  ui::CheckBox CheckBoxUklad{&GroupBox1, "CheckBoxUklad"};
  ui::Label LabelUklad{&GroupBox1, "LabelUklad"};
  ui::GroupBox GroupBox2{this, "GroupBox2"};
  ui::RadioButton RadioButtonSklad{&GroupBox2, "RadioButtonSklad"};
  ui::RadioButton RadioButtonPelnaL{&GroupBox2, "RadioButtonPelnaL"};
  ui::RadioButton RadioButtonZmienne{&GroupBox2, "RadioButtonZmienne"};
  ui::CheckBox CheckBoxOdl{this, "CheckBoxOdl"};
  ui::Edit EditOdl{this, "EditOdl"};
  ui::UpDown UpDownOdl{this, "UpDownOdl"};
  ui::CheckBox CheckBoxPrg{this, "CheckBoxPrg"};
  ui::CheckBox CheckBoxKat{this, "CheckBoxKat"};
  ui::Edit EditKat{this, "EditKat"};
  ui::UpDown UpDownKat{this, "UpDownKat"};
  ui::GroupBox GroupBox3{this, "GroupBox3"};
  ui::RadioButton RadioButtonChar{&GroupBox3, "RadioButtonChar"};
  ui::RadioButton RadioButtonObl{&GroupBox3, "RadioButtonObl"};

  TFormOdczytU(Wyniki& w, OknoOdczytu okno);
  void FormActivate();
  void UstawSkladowe();
  void ButtonOKClick();
  // Some shown component box is ticked (the read-out goes on only then).
  bool SaWybrane() const;

 private:
  std::array<ui::CheckBox*, 6> Boksy() const;
  void PokazKat();
  Wyniki& w_;
  OknoOdczytu okno_;
};

class TFormOdczytR : public ui::Form {
 public:
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonUsun{this, "SpeedButtonUsun"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::GroupBox GroupBox1{this, "GroupBox1"};
  ui::RadioButton RadioButtonGlob{&GroupBox1, "RadioButtonGlob"};
  ui::RadioButton RadioButtonWez{&GroupBox1, "RadioButtonWez"};
  ui::GroupBox GroupBox2{this, "GroupBox2"};
  ui::SpeedButton SpeedButtonZmiana{&GroupBox2, "SpeedButtonZmiana"};
  ui::CheckBox CheckBoxX{&GroupBox2, "CheckBoxX"};
  ui::CheckBox CheckBoxY{&GroupBox2, "CheckBoxY"};
  ui::CheckBox CheckBoxZ{&GroupBox2, "CheckBoxZ"};
  ui::CheckBox CheckBoxXx{&GroupBox2, "CheckBoxXx"};
  ui::CheckBox CheckBoxYy{&GroupBox2, "CheckBoxYy"};
  ui::CheckBox CheckBoxZz{&GroupBox2, "CheckBoxZz"};
  ui::CheckBox CheckBoxSklad{&GroupBox2, "CheckBoxSklad"};
  ui::GroupBox GroupBox3{this, "GroupBox3"};
  ui::RadioButton RadioButtonSklad{&GroupBox3, "RadioButtonSklad"};
  ui::RadioButton RadioButtonPelny{&GroupBox3, "RadioButtonPelny"};
  ui::RadioButton RadioButtonSlupy{&GroupBox3, "RadioButtonSlupy"};
  ui::RadioButton RadioButtonZm{&GroupBox3, "RadioButtonZm"};
  ui::RadioButton RadioButtonLista{&GroupBox3, "RadioButtonLista"};
  ui::RadioButton RadioButtonWypad{&GroupBox3, "RadioButtonWypad"};
  ui::RadioButton RadioButtonSrednie{&GroupBox3, "RadioButtonSrednie"};
  ui::Label LabelDod{this, "LabelDod"};
  ui::SpeedButton SpeedButtonDod{this, "SpeedButtonDod"};
  ui::Edit EditDod{this, "EditDod"};
  ui::UpDown UpDownDod{this, "UpDownDod"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::GroupBox GroupBox4{this, "GroupBox4"};
  ui::RadioButton RadioButtonChar{&GroupBox4, "RadioButtonChar"};
  ui::RadioButton RadioButtonObl{&GroupBox4, "RadioButtonObl"};
  ui::CheckBox CheckBoxCws{this, "CheckBoxCws"};
  ui::Bevel Bevel1{this, "Bevel1"};
  ui::Bevel Bevel2{this, "Bevel2"};

  TFormOdczytR(Wyniki& w, OknoOdczytu okno);
  void FormActivate();
  void ButtonOKClick();

 private:
  // The frames, the buttons and the window's height after the shown groups.
  void Uloz();
  std::array<ui::CheckBox*, 6> Boksy() const;
  void UkladClick(bool wezlowy);
  void SrednieClick();
  void BezScian();
  void PokazDodac(bool pokaz);
  // "Momenty góra/dół" enabled while "MomUtw.X" or "MomUtw.Y" is ticked.
  void DostepMomentowSlupow();
  void MomentyJakWKierunkach();
  Wyniki& w_;
  OknoOdczytu okno_;
};

}  // namespace qd6::wyniki
