#pragma once
// What the start dialogs of the wall, shell and plate families share: the
// region kinds with their cell and shape fields, the circle types and
// sweeps, the concrete class list, the thickness, the option range "M", the
// checks of "OK" (the mesh-size question and the pick tolerance); and the
// making of the first region of a new model from what the dialog collected,
// through the region meshes of editor/siatka.
#include <array>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "common/rekordy_modelu.h"
#include "editor/edytor.h"
#include "editor/okno/nowy/podklad_cad_okna.h"
#include "editor/podklad_dxf.h"
#include "editor/siatka/parametry.h"
#include "ui/dialogi.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/opis_formularza.h"
#include "ui/pojemniki.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

// The region kinds by the codes the openers read from the dialogs.
enum class KodObszaru : int {
  Prosty = 0,
  Czworokat = 1,
  Trojkat = 2,
  Lukowy = 3,
  Kolowy = 4,
  KolowyKula = 5,  // the circle of the sphere generator (its own circle types)
  Eliptyczny = 6,
  ZPlikow = 8,
  // The 3-D objects of the shell start.
  Walec = 11,
  Stozek = 12,
  Kula = 13,
  Skrzynia = 14,
};

// The control names of the seven region buttons, from "Prosty" to
// "Z plików" (they differ between the dialogs).
using NazwyObszarow = std::array<const char*, 7>;

// The 14 concrete classes of the start dialogs (to EN 1992-1-1).
extern const std::array<const char*, 14> KlasyBetonuEN;

// What the opener hands to the making of the first region.
struct WyborObszaru {
  KodObszaru kod = KodObszaru::Prosty;
  double X = 0, Y = 0, Kat = 0;  // shape fields: m, m, degrees or m (upper side)
  double dX = 0, dY = 0;         // mesh cells, m
  std::int32_t PodzialLuku = 0, PodzialPromienia = 0;  // the arched region
  PlaszczyznaObszaru Plaszczyzna = PlaszczyznaObszaru::XY;
  TParametryKola Kolo{};         // circles; the ellipse's sweep in Kolo.Kat
  // The sphere generator's disc (radius, sweep, divisions in Kolo), with
  // the constant division of type A.
  bool KoloKuli = false, StalyPodzial = false;
  // The model's materials: the concrete of the class chosen, and the
  // default steel after it where the dialog offers steel; the elements
  // take MaterialElementow (2, the steel, when steel is chosen).
  std::vector<TMaterial> Materialy;
  std::uint8_t MaterialElementow = 1;
  TGrubosc Grubosc{};            // the model's single thickness group
  bool ZapiszGrubosc = true;
  // A model the dialog builds on its own instead of a region (the plate's
  // punching fragment); empty for the regions.
  std::function<bool(Edytor&)> Model;
};

class TFormStartObszaru : public ui::Form {
 public:
  ui::GroupBox GroupBoxObszar{this, "GroupBoxObszar"};
  ui::RadioButton RadioProsty, RadioCzworokat, RadioTrojkat, RadioLuk, RadioKolo, RadioElipsa, RadioPliki;
  ui::ComboBox ComboBoxTyp{&GroupBoxObszar, "ComboBoxTyp"};
  ui::GroupBox GroupBoxOczko{this, "GroupBoxOczko"};
  ui::Label Label1{&GroupBoxOczko, "Label1"};
  ui::Label Label2{&GroupBoxOczko, "Label2"};
  ui::Edit EditdX{&GroupBoxOczko, "EditdX"};
  ui::Edit EditdY{&GroupBoxOczko, "EditdY"};
  ui::UpDown UpDowndX{&GroupBoxOczko, "UpDowndX"};
  ui::UpDown UpDowndY{&GroupBoxOczko, "UpDowndY"};
  ui::ComboBox ComboBoxPodz{&GroupBoxOczko, "ComboBoxPodz"};
  ui::GroupBox GroupBoxKsztalt{this, "GroupBoxKsztalt"};
  ui::Label LabelX{&GroupBoxKsztalt, "LabelX"};
  ui::Label LabelY{&GroupBoxKsztalt, "LabelY"};
  ui::Label LabelKat{&GroupBoxKsztalt, "LabelKat"};
  ui::Edit EditX{&GroupBoxKsztalt, "EditX"};
  ui::Edit EditY{&GroupBoxKsztalt, "EditY"};
  ui::Edit EditKat{&GroupBoxKsztalt, "EditKat"};
  ui::UpDown UpDownX{&GroupBoxKsztalt, "UpDownX"};
  ui::UpDown UpDownY{&GroupBoxKsztalt, "UpDownY"};
  ui::UpDown UpDownKat{&GroupBoxKsztalt, "UpDownKat"};
  ui::ComboBox ComboBoxKat{&GroupBoxKsztalt, "ComboBoxKat"};
  ui::GroupBox GroupBoxMaterial{this, "GroupBoxMaterial"};
  ui::ComboBox ComboBoxBeton{&GroupBoxMaterial, "ComboBoxBeton"};
  ui::SpeedButton SpeedButtonStal{&GroupBoxMaterial, "SpeedButtonStal"};
  ui::Label LabelPN{&GroupBoxMaterial, "LabelPN"};
  ui::Label LabelPNa{&GroupBoxMaterial, "LabelPNa"};
  ui::Label LabelGr{&GroupBoxMaterial, "LabelGr"};
  ui::Edit EditGr{&GroupBoxMaterial, "EditGr"};
  ui::UpDown UpDownGr{&GroupBoxMaterial, "UpDownGr"};
  ui::SpeedButton SpeedButtonMax{this, "SpeedButtonMax"};
  ui::CheckBox CheckBoxNotka{this, "CheckBoxNotka"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  // "Podkład CAD": a DXF drawing imported and placed under the new model.
  ui::SpeedButton SpeedButtonCAD{this, "SpeedButtonCAD"};
  ui::OpenDialog OpenDialogCAD{this, "OpenDialogCAD"};
  // Imports the drawing and places it by its dialog (offering "Fragment"
  // when asked); the extents after its OK. And the placement dialog of the
  // task's underlay again. Both set by the command that opens the dialog.
  std::function<UmieszczeniePodkladu(const std::string& plik, ZakresPodkladu& zakres, bool zFragmentem)>
      ImportujPodklad;
  std::function<bool(ZakresPodkladu& zakres)> UmiescPodklad;
  // An underlay was placed by this dialog (its file goes when the start is
  // cancelled); "Fragment" of its placement closed the dialog.
  bool PodkladWczytany = false;
  bool FragmentPodkladu = false;

  // The dialog's own "?": its start hint.
  ui::SpeedButton SpeedButtonHelp;
  // The "?" beside control c (null when it has none).
  ui::SpeedButton* PrzyciskPorady(const ui::Control& c) const;

  // e: the editor whose task the dialog starts; klasa: the form's class
  // name; nazwy: the region buttons' names; klucz: the family's settings
  // key.
  TFormStartObszaru(Edytor& e, const char* klasa, const NazwyObszarow& nazwy, std::string klucz);

  // The region button checked.
  KodObszaru Obszar() const;
  // The circle type chosen: 0 A .. 3 D.
  int TypKola() const { return ComboBoxTyp.ItemIndex() < 0 ? 0 : ComboBoxTyp.ItemIndex(); }
  // The sweep of the angle list: 360, 180 or 90.
  int Luk() const;
  // Steel chosen by the material button.
  bool Stal() const { return SpeedButtonStal.Down(); }
  // The region, its fields, the circle, the material and the thickness as
  // the dialog holds them; the cells from the general record h (the dialog's
  // "OK" put them there).
  WyborObszaru Wybor(const TNaglowekZadania& h) const;
  // The concrete class chosen, 1-based.
  int KlasaBetonu() const { return ComboBoxBeton.ItemIndex() + 1; }
  // The whole number of an edit (0 for no number).
  int Calkowita(const ui::Edit& p) const;
  // The arc divisions of a circle raised to a multiple of 4 (360°) or of 2
  // (180°).
  int PodzialKola(int n) const;
  // What the dialog writes into the general record h for every region it
  // starts, the one read from text files included (the reader offers the
  // element kinds by it).
  virtual void ZapiszWybor(TNaglowekZadania& h) const { (void)h; }  // the default start keeps the header as it is

 protected:
  // The region button's caption, cell and shape fields (the region table of
  // the wall dialog, which the others follow).
  virtual void WybierzObszar(KodObszaru k);
  // The circle type chosen in the type list: the shape group's caption
  // " Kołowy typ A" .. " Kołowy typ D", then the dialog's fields of the
  // type.
  void TypKolaWybrany(int typ);
  virtual void WybierzTypKola(int typ) = 0;
  // The sweep chosen in the angle list.
  virtual void WybierzLuk();
  // The division list round the circle: doubling counts from 8 round the
  // full circle, 4 round the half, 2 round the quarter; the fourth chosen.
  void PodzialyObwodu();
  // "M" pressed or raised.
  virtual void ZakresOpcji();
  // The plane of an underlay (3 XY, 2 XZ, 1 YZ), and whether "M" is
  // pressed once it is placed.
  virtual int PlaszczyznaPodkladu() const { return 3; }
  virtual bool PodkladZPelnymZakresem() const { return true; }
  // Whether the placement offers "Fragment" (the plate's start).
  virtual bool FragmentPodkladuDozwolony() const { return false; }
  // "Podkład CAD": the drawing placed, the shape fields its extents, the
  // kinds that cannot lie on it disabled.
  void PodkladCADClick();
  // What the dialog changes once an underlay is placed.
  virtual void PodkladPrzyjety() {}
  // Whether "OK" builds the region of the region fields (not an object of
  // the dialog's own).
  virtual bool BudujeObszar() const { return true; }
  // The material button: steel down, concrete up.
  virtual void Material();
  // Whether the default steel follows the concrete in the new model even
  // while the concrete is chosen.
  virtual bool ZeStalaDomyslna() const { return false; }
  // What circle type `typ` of the dialog is in the meshes' terms.
  struct OpisKola {
    bool kula;         // the sphere generator's circle: "OK" refuses it where the dialog does not build it
    bool rdzen;        // the square-core circle of the sweep (arc divisions raised to its multiple)
    bool pierscienie;  // rings of the central angle
    bool promienY;     // the radius stands in the second shape row
  };
  virtual OpisKola Kolo(int typ) const = 0;
  bool KoloKuli() const { return Kolo(TypKola()).kula; }
  // The dialogs whose sphere-generator circles are built (the plate's).
  virtual bool BudujeKoloKuli() const { return false; }
  // The divisions round the sweep of the sphere generator's circle: the
  // arc field, or the circumference list where the dialog shows it for
  // the chosen type.
  int ObwodKolaKuli() const;
  // "OK": the common checks, then the dialog's own steps; the dialog stays
  // open when they refuse.
  void Zatwierdz();
  virtual bool ZatwierdzWlasne() = 0;

  // The constructor's groups of controls, built in this order.
  void ZbudujRodzajeObszaru();
  void ZbudujOczkoIKsztalt();
  void ZbudujMaterial();
  void ZbudujPrzyciski();
  void PodlaczPolaLiczb();
  // A row of the cell or shape fields: its label's caption, the field's
  // text and the arrows' range; and the row shown or hidden.
  void Wiersz(ui::Label& l, const char* etykieta, ui::Edit& p, const std::string& tekst, ui::UpDown& u);
  void PokazWiersz(ui::Label& l, ui::Edit& p, ui::UpDown& u, bool pokaz);
  // The sweep list with "360°", "180°", "90°" and the first chosen.
  void ListaKatow();

  // True at the first activation only: the dialog is activated again when
  // a message closes or a refused region shows it again, and keeps what
  // the user chose.
  bool PierwszaAktywacja() { return !std::exchange(aktywowany_, true); }

  // The "?" buttons. Each stands right of its control (in the same group),
  // shows the hint of its keyword on request and gives the focus back to
  // OK; it is shown while its control is and the keyword is not empty.
  // `miejsce` (default: the control itself) is what the "?" stands right of.
  void DodajPorade(ui::Control& obok, const std::string& nazwa, std::function<std::string()> haslo,
                   const ui::Control* miejsce = nullptr);
  void ZmienPorade(const ui::Control& obok, std::function<std::string()> haslo);
  // The "?" shown as their controls are now (after every change of what
  // the dialog shows).
  void PokazPorady();
  // An item with the "?" of control `obok` at its right (the item alone
  // when the control has none).
  ui::Item ZPorada(const ui::Item& it, const ui::Control& obok) const;
  ui::Item ZPorada(ui::Control& c) const { return ZPorada(ui::Item(&c), c); }
  // The "?" of a control for a column of "?" (an empty cell when it has
  // none).
  ui::Item PoradaPola(const ui::Control& pole) const {
    ui::SpeedButton* b = PrzyciskPorady(pole);
    return b ? ui::Item(b) : ui::Empty();
  }

  // What a form of the family adds to the description the family shares:
  // rows of two (the control and its "?" or ui::Empty()) under the region
  // kinds in their group; rows of three (label,
  // field, "?" or ui::Empty()) under the thickness in the material group;
  // items under the regions and the cells, across both; items in the right
  // column under "M".
  struct DodatkiOpisu {
    std::vector<ui::Item> Obszary, Grubosci, Pod, Prawa;
  };
  // Lays the form out from the family's description with the form's
  // additions; the last step of each form's constructor, once every "?"
  // exists.
  void Opisz(const DodatkiOpisu& d);
  // The keyword of the dialog's own "?" (the family's start hint).
  std::string HasloStartowe;

  Edytor& e_;
  std::string klucz_;
  bool aktywowany_ = false;

 private:
  struct Porada {
    std::unique_ptr<ui::SpeedButton> przycisk;
    ui::Control* obok;
    const ui::Control* miejsce;
    std::function<std::string()> haslo;
  };
  std::vector<Porada> porady_;
  void ZbudujPorady();

 protected:
  // The cell and shape fields hold whole division counts (arc, circle).
  bool Podzialy() const;
  // Number keys of the fields: filter, Enter reformats.
  void KlawiszPola(ui::Edit& p, ui::KeyChar& k, bool calkowite, bool ujemne, const char* jednostka);
  void Strzalka(ui::Edit& p, ui::UDBtnType b, double krok, double minimum, const char* jednostka, int miejsca);
};


// The registry's sample of a start dialog F of the family: the full range
// of options ("M" down), then `dalej` brings it into the state the sample
// shows.
template <class F>
std::unique_ptr<ui::FormSample> ProbkaStartu(void (*dalej)(F&) = nullptr) {
  return ui::MakeSample<Edytor>([dalej](Edytor& e) {
    auto f = std::make_unique<F>(e);
    f->SpeedButtonMax.Click();
    if (dalej) dalej(*f);
    return f;
  });
}

// The steel of the start dialogs (E 210000 MPa, nu 0.3, 77 kN/m³, alpha
// 1.2e-5); their concrete is DomyslnyBeton of EN (editor/materialy).
TMaterial DomyslnaStal();

// Writes the start's materials as the whole of .MAT and counts them. The
// default EN concrete first marks the task's concrete code EN (header byte
// 237) and makes the editor's concrete settings EN with its aggregate.
bool ZapiszMaterialyStartu(Edytor& e, const std::vector<TMaterial>& materialy);
inline bool ZapiszMaterialyStartu(Edytor& e, const WyborObszaru& w) { return ZapiszMaterialyStartu(e, w.Materialy); }
// Gives the elements of the material 1 the start's chosen material and
// writes them, when that is another one.
void NadajMaterialStartu(Edytor& e, const WyborObszaru& w);

// The mesh cell sizes and the pick tolerance from the cells (the smaller
// over 10, 0.01 m for none) with its information above 0.1 m; the mesh-size
// question of a parallelogram region above 100000 cells (false on "Nie").
float OdchylkaWyboru(const Edytor& e, double dX, double dY);
bool RozmiarSiatkiPrzyjety(const Edytor& e, double n);

// Meshes the first region of a new model from the choice: zero cells
// become 0.3 m with the notices, the region's sizes are checked (the
// meshes' messages, or "Za duży krok siatki" for a cell larger than the
// region), the mesh replaces the empty model, and the single material and
// thickness group are written with the general record. A refused region
// leaves the header in memory and every file as they were. True when a
// mesh was made.
bool UtworzObszarStartowy(Edytor& e, const WyborObszaru& w);

}  // namespace qd6::edytor

namespace qd6::edytor {

class TFormDane;

// The opener of a start dialog: the menu panel hidden while it is open, the
// dialog shown again after a region the meshes refused (the general record
// as before it), "Z plików" handed to the text-file reader with the
// dialog's cells; `wybor` reads the dialog into the choice (false: show the
// dialog again). A cancelled dialog ends the start (the editor then
// closes) with the general record as it was. True when a model was made.
bool StartObszaru(Edytor& e, TFormDane& okno, TFormStartObszaru& d, const std::function<bool(WyborObszaru&)>& wybor);

}  // namespace qd6::edytor
