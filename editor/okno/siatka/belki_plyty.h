#pragma once
// The beam types of a plate (.BLP) as the plane-element menu lists them:
// the item captions, the number an item stands for, and the deletion of one
// type, of the types no element uses and of them all, each keeping every
// element's beam number pointing at its own record. The dialog "Belka w
// płycie" showing one type with its "Usuń".
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"
#include "editor/edytor.h"
#include "editor/siatka/miejsca_belek.h"
#include "ui/formularz.h"
#include "ui/listy.h"
#include "ui/kontrolki.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"

namespace qd6::edytor {

// The caption of the item of type j: "j.name", or "j.Belka" for no name.
std::string OpisBelkiWMenu(int j, const TBelkaWPlycie& b);
// The type an item caption stands for: the first "&" taken out, the number
// before the first "."; 0 when there is none.
int NumerBelkiZOpisu(std::string opis);
// True when some live element carries type j.
bool BelkaUzyta(const Edytor& e, int j);

// Type n deleted: its elements lose the beam marks (bytes 25 to 29; their
// material and thickness stay), the types above it move down one; .BLP
// keeps the other records in order (gone with the last one), the elements,
// the model-changed mark and the header are written. False with nothing
// changed for a number outside the file.
bool UsunBelkeWPlycie(Edytor& e, int n);
// Only the types some element carries are kept, renumbered in order.
void UsunZbedneBelkiWPlycie(Edytor& e);
// .BLP deleted and every element's beam marks cleared.
void UsunWszystkieBelkiWPlycie(Edytor& e);

// How "Belka w płycie" is opened: for a new type (editable, with the way
// its places are picked), showing one type, or stepping through the types
// with its arrows ("Pokaż belki po kolei").
enum class OknoBelki { Nowa, Jedna, PoKolei };

// "Belka w płycie" showing type n read-only: its name, height (of its
// thickness group), web and flange widths and flush side; "Usuń" deletes
// it after the question, "Rysuj" repaints the sketch. For a new type (n the
// number it will get) the boxes are editable: the name with "Z", the height
// from the thickness list, the web and flange from the width lists, the
// flush side or "Belka krzyżowa", and " Sposób wyboru "; OK writes the type
// to .BLP as a new record and leaves its places to be picked.
class TFormDaneBel : public ui::Form {
 public:
  ui::SpeedButton SpeedButtonZ{this, "SpeedButtonZ"};
  ui::ComboBox ComboBoxWys{this, "ComboBoxWys"};
  ui::ComboBox ComboBoxSzer{this, "ComboBoxSzer"};
  ui::ComboBox ComboBoxPolka{this, "ComboBoxPolka"};
  ui::GroupBox GroupBoxSposob{this, "GroupBoxSposob"};
  ui::RadioButton RadioButtonElementy{&GroupBoxSposob, "RadioButtonElementy"};
  ui::RadioButton RadioButtonProsta{&GroupBoxSposob, "RadioButtonProsta"};
  ui::RadioButton RadioButtonLukowa{&GroupBoxSposob, "RadioButtonLukowa"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::UpDown UpDownBelki{this, "UpDownBelki"};
  ui::Label LabelNazwa{this, "LabelNazwa"};
  ui::Edit EditNazwa{this, "EditNazwa"};
  ui::Label LabelWys{this, "LabelWys"};
  ui::Edit EditWysR{this, "EditWysR"};
  ui::Label LabelSzer{this, "LabelSzer"};
  ui::Edit EditSzerR{this, "EditSzerR"};
  ui::Label LabelPolka{this, "LabelPolka"};
  ui::Edit EditPolkaR{this, "EditPolkaR"};
  ui::RadioButton RadioButtonGora{this, "RadioButtonGora"};
  ui::RadioButton RadioButtonDol{this, "RadioButtonDol"};
  ui::CheckBox CheckBoxKrzyzowa{this, "CheckBoxKrzyzowa"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonUsun{this, "SpeedButtonUsun"};
  ui::SpeedButton SpeedButtonRys{this, "SpeedButtonRys"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  // "Zmień": the type's values become editable; OK writes them to its
  // record and to every element of the type.
  ui::SpeedButton SpeedButtonZmien{this, "SpeedButtonZmien"};
  // "Zadaj": OK writes the type with " Sposób wyboru " and its places are
  // picked next (Zadaj() true).
  ui::SpeedButton SpeedButtonZadaj{this, "SpeedButtonZadaj"};
  bool ZadajMiejsca() const { return zadaj_; }
  // "Więcej możliwości" of a new type: the dialog closes with Abort and the
  // beam-placement dialog is to follow.
  ui::SpeedButton SpeedButtonWiecej{this, "SpeedButtonWiecej"};
  bool WiecejMozliwosci() const { return wiecej_; }

  std::function<void()> Rysuj;
  // The type shown changed (the review's arrows): its line of the main
  // window's list of beams is to be selected.
  std::function<void(int)> NaLiscie;

  TFormDaneBel(Edytor& e, int n, OknoBelki rodzaj = OknoBelki::Jedna);

 private:
  Edytor& e_;
  int n_;
  bool zmiana_ = false;
  OknoBelki rodzaj_;
  void Zmien();
  // The boxes of a new type.
  void Nowa();
  // The new type written as a record of .BLP; false keeps the dialog open.
  bool ZapiszNowa();
  // The type written from the boxes given (a new record, or over type n),
  // with the way of its places; false keeps the dialog open.
  bool ZapiszTyp(ui::WinControl& wys, ui::WinControl& szer, const std::string& polka, bool nowa);
  bool zadaj_ = false;
  bool wiecej_ = false;
  void Zadaj();
  void SposobWyboru();
  // The read-only view of type n_ and the caption "n/N".
  void PokazTyp();
  // The layout of the dialog for the way it opens.
  void Opisz();
  // The review's arrows, from the last type to the first and back.
  void Przegladaj();
  // The changed type written; false keeps the dialog open.
  bool ZapiszZmiane();
};

// Type n takes the name, thickness group, web and flange widths (cm) and
// flush side given: its .BLP record and the marks and thickness of every
// element of the type; the model-changed mark and the header written.
bool ZmienBelkeWPlycie(Edytor& e, int n, const std::string& nazwa, std::int32_t grubosc, std::int32_t szerokosc,
                       std::int32_t polka, bool dolem);

// The thickness group of a beam's full height h: the plate's thickness in
// ordinary and filigree plates, the full height in the other kinds, found
// among the groups or appended; 0 after the message when h is not positive,
// equals the plate's only thickness or the file cannot be written (the box
// named gets the focus back).
std::int32_t GrupaWysokosciBelki(Edytor& e, double h);

// The metres of a number box (its absolute value, 0 for no number).
double MetryZPola(const Edytor& e, const std::string& t);
// The web width of a box in whole centimetres; -1 after "Za duża szerokość
// belki" for 256 cm and more (one byte of the element holds it).
long SzerokoscBelkiCm(const Edytor& e, const std::string& t);
// The flange width of a box in whole centimetres, never below the web b.
long SzerokoscPolkiCm(const Edytor& e, const std::string& t, long b);
// Appends a width (cm) to a width list unless it is there.
void DopiszSzerokosc(std::vector<std::int32_t>& lista, std::int32_t v);

}  // namespace qd6::edytor
