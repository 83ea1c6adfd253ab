#pragma once
// The regions on three picked nodes besides the quadrilateral: the dialogs
// "Trójkąt", "Równoległobok", "Wycinek" and "Łukowy" with their divisions,
// shape values and the material and thickness of the new elements, and the
// worker that meshes the picked region once the dialog is accepted.
#include <memory>
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

#include "editor/edytor.h"
#include "ui/formularz.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/menu.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"

namespace qd6::edytor {

// What every region dialog on picks holds: the material and thickness group
// with "OK" and "Anuluj", and the numbers OK has read.
// A material made in the dialog of its kind (0 steel, 1 concrete, 2 timber,
// 3 other) and appended to the task's file; false when the dialog is
// abandoned or the file is not written.
bool NowyMaterialRodzaju(Edytor& e, int rodzaj, TMaterial& wynik);
// "Z bazy danych" of a dialog's new-material menu, rebuilt on every press:
// one item "n.name" per entry of the program folder's material base, each
// appending its entry to the task's materials (LiczbaMaterialow follows)
// and then running `dopisany`. Without a base the item (and `kreska`, when
// given) is hidden.
void MenuBazyMaterialow(Edytor& e, ui::MenuItem& zBazy, ui::MenuItem* kreska, std::function<void()> dopisany);
// Shows a region dialog modally at the place of the editor's dialogs, or
// centred on the screen when `naSrodku`, and keeps the place where it was
// left for the next dialog. Returns the modal result.
int PokazDialogObszaru(Edytor& e, ui::Form& d, bool naSrodku);
// "Nowy", the last entry of a material list: the material made in the
// dialog of its kind (as above) takes its place and is selected. False, with
// the first entry selected, when none was made.
bool NowyMaterialListy(Edytor& e, ui::ComboBox& lista, int rodzaj);
// "number.name", the entry of section `numer` (1-based) in a section list.
std::string PozycjaPrzekroju(int numer, const TPrzekroj& p);
// "Nowy", the last entry of a section list: the section program adds a
// section (given to no bar) of material `material` (1-based), whose entry
// takes its place and is selected. False, with the first entry selected,
// when none was added.
bool NowyPrzekrojListy(Edytor& e, ui::ComboBox& lista, std::int32_t material);

// A sample of a region dialog for the registry of forms: the dialog that
// `zrob` makes in a plate of five nodes (corners 1 to 4 a square of 2 m,
// node 5 beyond it, so the material and thickness group shows).
std::unique_ptr<ui::FormSample> ProbkaObszaru(std::function<std::unique_ptr<ui::Form>(Edytor&)> zrob);

class TFormObszaru : public ui::Form {
 public:
  ui::GroupBox GroupBoxMatGr{this, "GroupBoxMatGr"};
  ui::Label LabelMat{&GroupBoxMatGr, "LabelMat"};
  ui::Label LabelGr{&GroupBoxMatGr, "LabelGr"};
  ui::ComboBox ComboBoxMat{&GroupBoxMatGr, "ComboBoxMat"};
  ui::ComboBox ComboBoxGr{&GroupBoxMatGr, "ComboBoxGr"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  // "Nowy" at the end of the material list opens the material kinds.
  ui::PopupMenu PopupMenuMat{this, "PopupMenuMat"};
  ui::MenuItem MatStal{&PopupMenuMat, "MatStal", "Stal.."};
  ui::MenuItem MatBeton{&PopupMenuMat, "MatBeton", "Beton.."};
  ui::MenuItem MatDrewno{&PopupMenuMat, "MatDrewno", "Drewno.."};
  ui::MenuItem MatInny{&PopupMenuMat, "MatInny", "Inny.."};

  std::int32_t Material = 1, Grubosc = 1;

 protected:
  // The triangle and the disc offer no "Nowy".
  bool BezNowegoMaterialu_ = false;
  // The quadrilateral offers "Nowa" only when the task has thickness groups.
  bool CzworokatObszaru_ = false;
  // The first region of a new model (the model holds only its corners):
  // the material and thickness group is hidden, the dialog narrower by it,
  // and OK keeps the numbers the new-model wizard gave.
  void BezMaterialuIGrubosci();
  bool bezMaterialu_ = false;
  // Model types below walls: no thickness list.
  bool bezGrubosci_ = false;
  // The parallelogram of a task without materials: no material list, and
  // the new elements carry material 0 until the first material is given.
  bool bezListyMaterialow_ = false;
  // The material made in the dialog of its kind (0 steel, 1 concrete, 2
  // timber, 3 other) appended to the task's file and put in place of
  // "Nowy", selected; the first material when the dialog is abandoned.
  void NowyMaterial(int rodzaj);
  // "Nowa" at the end of the thickness list: one value asked, appended to
  // .GRU as a new group, the list rebuilt with it selected. False when the
  // value dialog is abandoned (the list stays as it was).
  bool NowaGrubosc();
  bool NumeryRegionu();
  TFormObszaru(Edytor& e, const char* klasa, const char* tytul, int wysokosc);
  // Places the material and thickness group and the buttons; OK runs
  // `sprawdz` (false keeps the dialog open), then reads the two numbers.
  void UlozWspolne(std::function<bool()> sprawdz);
  // "?" at (216, y) with the advice of `haslo`, Backspace on OK the same;
  // the prompter `haslo` as the dialog first opens, the focus then to OK or
  // to `pole` by the settings.
  void PoradaObszaru(ui::SpeedButton& pomoc, const char* haslo, ui::WinControl& pole);
  // The dialog laid out: its own items at the left (`lewa`), at the right
  // the material and thickness group (giving its room up while hidden)
  // over `prawa`, and "?", OK and "Anuluj" at the foot.
  void Opisz(const ui::Item& lewa, ui::SpeedButton& pomoc, std::vector<ui::Item> prawa = {});
  // A label of one or two lines beside its field and arrows.
  static ui::Row WierszPola(ui::Label& l, ui::Label* l2, ui::Edit& p, ui::UpDown* u);
  // A label and its field on the left half.
  void Pole(ui::Label& l, const char* opis, ui::Edit& p, const char* podpowiedz);
  Edytor& e_;
};

// The proposed division of a free base a-b: as a region dialog opens, the
// segment's division by the cell of its slope on the sketch; after a corner
// moved, its length in cells of X (half a metre where the task has none).
std::int32_t PodzialWolnejPodstawy(const Edytor& e, std::int32_t a, std::int32_t b, bool otwarcie = true);

// A field that shows a fixed value: read-only on the info background.
void TylkoDoOdczytu(ui::Edit& p);
// Whether the base a-b of `wezly` nodes keeps its division: it holds inner
// nodes, or it is a side of an existing element (one segment, so the new
// mesh joins that element without a hanging node).
bool StalaPodstawa(const Edytor& e, std::int32_t a, std::int32_t b, std::size_t wezly);
// The arrows of a division field: one more or one fewer, never below
// `minimum` (a read-only field keeps its value); "Zakończ ..." hidden and
// the focus to OK.
void StrzalkiPodzialu(const Edytor& e, ui::UpDown& u, ui::Edit& pole, ui::Label& enter, ui::WinControl& ok,
                      int minimum = 1);

// A division field of the quadrilateral and the triangle with its arrows;
// `staly` where the side already holds inner nodes, whose division it keeps.
struct PolePodzialu {
  ui::Edit& pole;
  ui::UpDown& strzalki;
  bool staly;
};
// The height and base divisions: digits, Enter giving the focus to OK, the
// arrows; a fixed one read-only and without arrows.
void PolaPodzialow(const Edytor& e, PolePodzialu wysokosc, PolePodzialu podstawa, ui::Label& enter,
                   ui::WinControl& ok);

// The zero-division refusals of the quadrilateral and the triangle on OK
// ("Nie może być zerowy podział bazy", then "... wysokości"): the field
// gets "10" back; false keeps the dialog open.
bool PodzialyNiezerowe(const Edytor& e, ui::Edit& podstawa, ui::Edit& wysokosc);

// The triangle on the base A-B and the apex C.
class TFormTrojkat : public TFormObszaru {
 public:
  ui::GroupBox GroupBoxRodzaj{this, "GroupBoxRodzaj"};
  ui::RadioButton RadioButtonRowny{&GroupBoxRodzaj, "RadioButtonRowny"};
  ui::RadioButton RadioButtonRamie{&GroupBoxRodzaj, "RadioButtonRamie"};
  ui::RadioButton RadioButtonA{&GroupBoxRodzaj, "RadioButtonA"};
  ui::RadioButton RadioButtonB{&GroupBoxRodzaj, "RadioButtonB"};
  ui::Label LabelT{this, "LabelT"};
  ui::Edit EditT{this, "EditT"};
  ui::Label LabelB{this, "LabelB"};
  ui::Edit EditB{this, "EditB"};
  ui::GroupBox GroupBoxPrzesun{this, "GroupBoxPrzesun"};
  ui::SpeedButton SpeedButtonA{&GroupBoxPrzesun, "SpeedButtonA"};
  ui::SpeedButton SpeedButtonB{&GroupBoxPrzesun, "SpeedButtonB"};
  ui::SpeedButton SpeedButtonC{&GroupBoxPrzesun, "SpeedButtonC"};
  ui::UpDown UpDownT{this, "UpDownT"};
  ui::UpDown UpDownB{this, "UpDownB"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  std::int32_t PodzialWysokosci = 0, PodzialPodstawy = 0;
  // Which corners the buttons " Przesuń " moved (A, B, C); they stay moved
  // (and written) however the dialog closes.
  std::array<bool, 3> Przesuniety{};

  // The corners are node numbers; the base and second-side node counts fix a
  // division when those sides already hold inner nodes.
  TFormTrojkat(Edytor& e, std::int32_t a, std::int32_t b, std::int32_t c, std::size_t wezlyPodstawy,
               std::size_t wezlyBoku);

 private:
  std::int32_t a_, b_, c_;
  std::size_t wezlyPodstawy_, wezlyBoku_;
  bool stalaPodstawa_;
  void Domyslne(bool otwarcie);
  void Przeksztalc(int rodzaj);
  void PrzesunRog(int rog);
};

// The parallelogram over the base A-B towards the direction node C.
class TFormRomb : public TFormObszaru {
 public:
  ui::GroupBox GroupBoxKierunek{this, "GroupBoxKierunek"};
  ui::RadioButton RadioButtonpT{&GroupBoxKierunek, "RadioButtonpT"};
  ui::RadioButton RadioButtonpN{&GroupBoxKierunek, "RadioButtonpN"};
  ui::RadioButton RadioButtonmT{&GroupBoxKierunek, "RadioButtonmT"};
  ui::RadioButton RadioButtonmN{&GroupBoxKierunek, "RadioButtonmN"};
  ui::RadioButton RadioButtonFi{&GroupBoxKierunek, "RadioButtonFi"};
  ui::Edit EditFi{&GroupBoxKierunek, "EditFi"};
  ui::UpDown UpDownFi{&GroupBoxKierunek, "UpDownFi"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Label LabelBaza{this, "LabelBaza"};
  ui::Edit EditdB{this, "EditdB"};
  ui::Label LabelH{this, "LabelH"};
  ui::Edit EditH{this, "EditH"};
  ui::UpDown UpDownH{this, "UpDownH"};
  ui::Label LabelKat1{this, "LabelKat1"};
  ui::Label LabelKat2{this, "LabelKat2"};
  ui::Edit EditAl{this, "EditAl"};
  ui::UpDown UpDownAl{this, "UpDownAl"};
  ui::SpeedButton SpeedButtonOstatni{this, "SpeedButtonOstatni"};
  ui::GroupBox GroupBoxPodzial{this, "GroupBoxPodzial"};
  ui::Label LabelT{&GroupBoxPodzial, "LabelT"};
  ui::Label Label7{&GroupBoxPodzial, "Label7"};
  ui::Edit EditT{&GroupBoxPodzial, "EditT"};
  ui::UpDown UpDownT{&GroupBoxPodzial, "UpDownT"};
  ui::Label LabelB{&GroupBoxPodzial, "LabelB"};
  ui::Label LabelAB{&GroupBoxPodzial, "LabelAB"};
  ui::Edit EditB{&GroupBoxPodzial, "EditB"};
  ui::UpDown UpDownB{&GroupBoxPodzial, "UpDownB"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  double Wysokosc = 0, Kat = 90, KatKierunku = 0;
  std::int32_t PodzialWysokosci = 0, PodzialPodstawy = 0;

  // `ostatni`: the region parameters of the run, the last parallelogram's
  // values for "Ostatni".
  TFormRomb(Edytor& e, std::int32_t a, std::int32_t b, std::int32_t c, std::size_t wezlyPodstawy,
            std::size_t wezlyBoku, const TParametryObszaru& ostatni);

 private:
  std::int32_t a_ = 0, b_ = 0;
  bool wolnaPodstawa_ = true;
  double h_ = 0;  // the height of C above the base line
  // The height division proposed for a height: the side's own nodes, or
  // the height over the mean mesh cell.
  std::int32_t PodzialDlaWysokosci(double h) const;
  std::int32_t wezlyBoku_ = 0;
  void PodlaczKierunek();
  void PodlaczPola();
  void Ostatni(const TParametryObszaru& p);
  // A base that is a bar between A and B is divided as the base is.
  void PodzielPretPodstawy(std::int32_t n);
};

// The circular sector about the centre B from the rim point A towards C.
class TFormWycinek : public TFormObszaru {
 public:
  ui::Label LabelKat{this, "LabelKat"};
  ui::Label LabelKat2{this, "LabelKat2"};
  ui::Edit EditKat{this, "EditKat"};
  ui::Label LabelPodz{this, "LabelPodz"};
  ui::Label LabelPodz2{this, "LabelPodz2"};
  ui::Edit EditPodz{this, "EditPodz"};
  ui::Label LabelR{this, "LabelR"};
  ui::Edit EditR{this, "EditR"};
  ui::CheckBox CheckBoxPodz{this, "CheckBoxPodz"};
  ui::UpDown UpDownKat{this, "UpDownKat"};
  ui::UpDown UpDownPodz{this, "UpDownPodz"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  double Kat = 0;
  std::int32_t PodzialLuku = 0;

  TFormWycinek(Edytor& e, std::int32_t a, std::int32_t b, std::int32_t c, std::size_t wezlyBoku);

 private:
  double r_ = 0;  // the radius A-B
  // The arc division of a central angle in degrees: the arc length in the
  // mean mesh cell.
  std::int32_t PodzialLukuDla(double katStopnie) const;
};

// The arched region of concentric arcs over the radial side A-B.
class TFormLukowy : public TFormObszaru {
 public:
  ui::Label LabelRw{this, "LabelRw"};
  ui::Label LabelRw2{this, "LabelRw2"};
  ui::Edit EditRw{this, "EditRw"};
  ui::UpDown UpDownRw{this, "UpDownRw"};
  ui::Label LabelRz1{this, "LabelRz1"};
  ui::Label LabelRz2{this, "LabelRz2"};
  ui::Edit EditRz{this, "EditRz"};
  ui::UpDown UpDownRz{this, "UpDownRz"};
  ui::Label LabelPodz{this, "LabelPodz"};
  ui::Label LabelPodz2{this, "LabelPodz2"};
  ui::Edit EditPodz{this, "EditPodz"};
  ui::UpDown UpDownPodz{this, "UpDownPodz"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  double PromienWewnetrzny = 0, Kat = 0, PromienZewnetrzny = 0;
  std::int32_t PodzialLuku = 0;

  // Three points (d = 0): the base A-B, the direction node C, the field
  // "Kąt łuku". Four corners (d given): the outer radius of the arc B-C, the
  // inner one of A-D.
  TFormLukowy(Edytor& e, std::int32_t a, std::int32_t b, std::int32_t c = 0, std::int32_t d = 0);

 private:
  bool cztery_ = false;
  double ab_ = 0, bc_ = 0, ad_ = 0;
  // The arc division proposed for the radii (and the angle) in the fields.
  void Podzial();
  void PodlaczPola();
};

// The disc on a contour: the radial division, material and thickness.
class TFormKolo : public TFormObszaru {
 public:
  ui::Label LabelP{this, "LabelP"};
  ui::Edit EditP{this, "EditP"};
  ui::UpDown UpDownP{this, "UpDownP"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  std::int32_t PodzialPromienia = 0;

  explicit TFormKolo(Edytor& e);
};

// Shows "Koło"; on OK its values go to the circle parameters. True for OK.
bool DaneKolaKonturu(Edytor& e);

// The disc on the contour nodes picked (ZbiorWyboru, any order) with the
// values of the dialog "Koło": nothing with fewer than three nodes; else the
// mesh and the model written as one undo step, or the mesh's message with
// the model unchanged. True when a mesh was made.
bool WykonajKoloKonturu(Edytor& e, const std::vector<std::int32_t>& wezly);

// "Linia podziału": how nodes near the division line are brought onto it,
// their distance, the segment only, the removal of the side picked.
class TFormNowaLinia : public ui::Form {
 public:
  ui::GroupBox GroupBoxPolozenie{this, "GroupBoxPolozenie"};
  ui::RadioButton RadioButtonP{&GroupBoxPolozenie, "RadioButtonP"};
  ui::RadioButton RadioButtonX{&GroupBoxPolozenie, "RadioButtonX"};
  ui::RadioButton RadioButtonY{&GroupBoxPolozenie, "RadioButtonY"};
  ui::RadioButton RadioButtonZ{&GroupBoxPolozenie, "RadioButtonZ"};
  ui::Label LabelOd{this, "LabelOd"};
  ui::Edit EditOd{this, "EditOd"};
  ui::UpDown UpDownOd{this, "UpDownOd"};
  ui::CheckBox CheckBoxOdc{this, "CheckBoxOdc"};
  ui::CheckBox CheckBoxUsun{this, "CheckBoxUsun"};
  ui::Label LabelUsun{this, "LabelUsun"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  explicit TFormNowaLinia(Edytor& e);
};

// The distance of the division line within which nodes are brought onto
// it: the last line's, or the first line's default 0,1 m.
double OdlegloscLiniiPodzialu(const Edytor& e);
// Shows "Linia podziału"; on OK its values go to the division-line record.
// True for OK.
bool DaneLiniiPodzialu(Edytor& e);
// Whether the division line is picked by three points (the third giving the
// plane and the side): in shells and when a side is removed.
bool LiniaPodzialuPrzezTrzyPunkty(const Edytor& e);
// Divides the mesh along the line of the picked points (two, or three with
// the plane and the side) with the division-line record: the model is
// written as one undo step. Nothing with fewer points than the line needs.
void WykonajLiniePodzialu(Edytor& e);

// The worker of the region commands other than the quadrilateral, run after
// each pick: with three picks it refuses collinear ones ("Trzy węzły na
// prostej"), reads the base A-B and the side B-C from the nodes on them,
// shows the shape's dialog and, on OK, meshes the region and writes the
// model as one undo step. The picks are cleared; true when a mesh was made.
bool WykonajSiatkeKsztaltu(Edytor& e);
// The first three picks of a region as its corners: nodes, not on one line
// ("Trzy węzły na prostej" and the picks cleared otherwise).
bool TrzyPunktyLuku(Edytor& e);

}  // namespace qd6::edytor
