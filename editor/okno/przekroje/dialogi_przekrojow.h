#pragma once
// The dialogs of thicknesses and sections: the shell thickness ("Powłoka"),
// the orthotropic plate thickness ("Płyta ortotropowa") and the section
// parameters ("Parametry przekrojowe"). Each fills itself from the editor's
// current records, refuses zero values with the system's message and
// stays open, and on OK leaves what was typed in the current records.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "editor/przekroje/przekroje.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/plotna.h"
#include "ui/pola.h"

namespace qd6::edytor {

struct Edytor;

// P, T and C of AktualnaGrubosc; OK needs P or T non-zero.
class TFormGrubPow : public ui::Form {
 public:
  ui::Label LabelGp{this, "LabelGp"};
  ui::Edit EditGp{this, "EditGp"};
  ui::Label LabelGt{this, "LabelGt"};
  ui::Edit EditGt{this, "EditGt"};
  ui::Label LabelGc{this, "LabelGc"};
  ui::Edit EditGc{this, "EditGc"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::UpDown UpDownGp{this, "UpDownGp"};
  ui::UpDown UpDownGt{this, "UpDownGt"};
  ui::UpDown UpDownGc{this, "UpDownGc"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  explicit TFormGrubPow(Edytor& e);

 private:
  Edytor& e_;
  void ButtonOKClick();
};

// X, Y, C and the torsional reduction of AktualnaGrubosc, the description,
// the fibre distances and the rib angle of AktualnaGruboscZebrowana.
class TFormGrZebro : public ui::Form {
 public:
  // The two bending groups and what each holds: the thickness, the
  // "Odległości" "od osi obojętnej" labels, the fibre distances and the
  // button copying the other group's distances. A review disables the
  // groups, so that nothing in them takes the focus.
  ui::GroupBox GroupBoxX{this, "GroupBoxX"};
  ui::GroupBox GroupBoxY{this, "GroupBoxY"};
  ui::Label LabelOdlX1{&GroupBoxX, "LabelOdlX1"};
  ui::Label LabelOdlX2{&GroupBoxX, "LabelOdlX2"};
  ui::Label LabelOdlY1{&GroupBoxY, "LabelOdlY1"};
  ui::Label LabelOdlY2{&GroupBoxY, "LabelOdlY2"};
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::Label LabelGx{&GroupBoxX, "LabelGx"};
  ui::Edit EditGx{&GroupBoxX, "EditGx"};
  ui::Label LabelPx{&GroupBoxX, "LabelPx"};
  ui::Edit EditPx{&GroupBoxX, "EditPx"};
  ui::Label LabelMx{&GroupBoxX, "LabelMx"};
  ui::Edit EditMx{&GroupBoxX, "EditMx"};
  ui::Label LabelGy{&GroupBoxY, "LabelGy"};
  ui::Edit EditGy{&GroupBoxY, "EditGy"};
  ui::Label LabelPy{&GroupBoxY, "LabelPy"};
  ui::Edit EditPy{&GroupBoxY, "EditPy"};
  ui::Label LabelMy{&GroupBoxY, "LabelMy"};
  ui::Edit EditMy{&GroupBoxY, "EditMy"};
  ui::Label LabelGc{this, "LabelGc"};
  ui::Edit EditGc{this, "EditGc"};
  ui::Label LabelKat{this, "LabelKat"};
  ui::Edit EditKat{this, "EditKat"};
  ui::Label LabelMs{this, "LabelMs"};
  ui::Edit EditMs{this, "EditMs"};
  ui::CheckBox CheckBoxZwykla{this, "CheckBoxZwykla"};
  ui::SpeedButton SpeedButtonJakY{&GroupBoxX, "SpeedButtonJakY"};
  ui::SpeedButton SpeedButtonJakX{&GroupBoxY, "SpeedButtonJakX"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::UpDown UpDownGx{&GroupBoxX, "UpDownGx"};
  ui::UpDown UpDownPx{&GroupBoxX, "UpDownPx"};
  ui::UpDown UpDownMx{&GroupBoxX, "UpDownMx"};
  ui::UpDown UpDownGy{&GroupBoxY, "UpDownGy"};
  ui::UpDown UpDownPy{&GroupBoxY, "UpDownPy"};
  ui::UpDown UpDownMy{&GroupBoxY, "UpDownMy"};
  ui::UpDown UpDownGc{this, "UpDownGc"};
  ui::UpDown UpDownKat{this, "UpDownKat"};
  ui::UpDown UpDownMs{this, "UpDownMs"};
  // The number arrows of a review of the groups.
  ui::UpDown UpDownNr{this, "UpDownNr"};
  // The advice of each value.
  ui::SpeedButton SpeedButtonPomocGx{&GroupBoxX, "SpeedButtonPomocGx"};
  ui::SpeedButton SpeedButtonPomocGy{&GroupBoxY, "SpeedButtonPomocGy"};
  ui::SpeedButton SpeedButtonPomocOdlX{&GroupBoxX, "SpeedButtonPomocOdlX"};
  ui::SpeedButton SpeedButtonPomocOdlY{&GroupBoxY, "SpeedButtonPomocOdlY"};
  ui::SpeedButton SpeedButtonPomocGc{this, "SpeedButtonPomocGc"};
  ui::SpeedButton SpeedButtonPomocKat{this, "SpeedButtonPomocKat"};
  ui::SpeedButton SpeedButtonPomocMs{this, "SpeedButtonPomocMs"};
  ui::SpeedButton SpeedButtonPomocZwykla{this, "SpeedButtonPomocZwykla"};
  // With `testIzotropii` a group of equal X and Y opens as isotropic.
  TFormGrZebro(Edytor& e, bool testIzotropii);
  // The group shown only: every value read-only in yellow, the buttons that
  // change values hidden, OK alone closing it.
  void TylkoOdczyt();
  // The group `numer` of `liczba` in a review: read-only, "Anuluj" hidden.
  // Stepping through the groups (`poKolei`), the number arrows move `numer`
  // round them and close with OK; OK itself calls `koniec` and closes with
  // Abort.
  void Przeglad(std::int32_t& numer, std::int32_t liczba, bool poKolei, std::function<void()> koniec);

 private:
  Edytor& e_;
  bool plyta_ = false;  // the rib angle is asked in plates only
  void Izotropowa();
  void ButtonOKClick();
  // The value fields' keys and arrows.
  void PodlaczPola();
};

// The values of a section typed or shown; `nowy` opens an empty new section.
class TFormPrzekroj : public ui::Form {
 public:
  // The value groups, each holding its labels and fields.
  ui::GroupBox GroupBoxPola{this, "GroupBoxPola"};
  ui::GroupBox GroupBoxMB{this, "GroupBoxMB"};
  ui::GroupBox GroupBoxMim{this, "GroupBoxMim"};
  // "Bez zarysu": the place of the outline of a new section.
  ui::Panel Panel1{this, "Panel1"};
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::Label LabelA{&GroupBoxPola, "LabelA"};
  ui::Edit EditA{&GroupBoxPola, "EditA"};
  ui::Label LabelAy{&GroupBoxPola, "LabelAy"};
  ui::Edit EditAy{&GroupBoxPola, "EditAy"};
  ui::Label LabelAz{&GroupBoxPola, "LabelAz"};
  ui::Edit EditAz{&GroupBoxPola, "EditAz"};
  ui::Label LabelJs{&GroupBoxMB, "LabelJs"};
  ui::Edit EditJs{&GroupBoxMB, "EditJs"};
  ui::Label LabelJy{&GroupBoxMB, "LabelJy"};
  ui::Edit EditJy{&GroupBoxMB, "EditJy"};
  ui::Label LabelJz{&GroupBoxMB, "LabelJz"};
  ui::Edit EditJz{&GroupBoxMB, "EditJz"};
  ui::Label LabelObw{this, "LabelObw"};
  ui::Edit EditObw{this, "EditObw"};
  ui::Label LabelEyp{&GroupBoxMim, "LabelEyp"};
  ui::Edit EditEyp{&GroupBoxMim, "EditEyp"};
  ui::Label LabelEym{&GroupBoxMim, "LabelEym"};
  ui::Edit EditEym{&GroupBoxMim, "EditEym"};
  ui::Label LabelEzp{&GroupBoxMim, "LabelEzp"};
  ui::Edit EditEzp{&GroupBoxMim, "EditEzp"};
  ui::Label LabelEzm{&GroupBoxMim, "LabelEzm"};
  ui::Edit EditEzm{&GroupBoxMim, "EditEzm"};
  // "Zakończ klawiszem Enter", shown while a value is typed.
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonSekvio{this, "SpeedButtonMom"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  // "Następny"/"Poprzedni": while sections are stepped through, each arrow
  // makes the next or previous section current (wrapping past the last to
  // the first and back) and closes the dialog with OK.
  ui::UpDown UpDownNr{this, "UpDownNr"};
  ui::Label LabelNast{this, "LabelNast"};
  ui::Label LabelPoprz{this, "LabelPoprz"};
  // The outline of a section from the section program, with its axes.
  ui::PaintBox PaintBoxPrzP{&Panel1, "PaintBoxPrzP"};
  // With an outline: the magnification of the outlines along the bars, the
  // bars' axes, "M" (down all values, up the outline alone; its caption
  // the section's number and name) and "Rysuj" (the model redrawn).
  ui::ComboBox ComboBoxSkala{this, "ComboBoxSkala"};
  ui::CheckBox CheckBoxUklad{this, "CheckBoxUklad"};
  ui::SpeedButton SpeedButtonPrz{this, "SpeedButtonPrz"};
  ui::SpeedButton SpeedButtonRys{this, "SpeedButtonRys"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  // The main window's redraw, which the callers set.
  std::function<void()> Przerysuj;
  // `obroconyPret`: the section as seen at a picked bar that turns it by one
  // or three quarter turns (the full read-out): y′ and z′ exchanged once
  // more.
  TFormPrzekroj(Edytor& e, bool nowy, bool obroconyPret = false);
  // Shows the arrows (instead of "Sekvio") for stepping through the sections.
  void Krokowanie();
  // The full read-out of a picked bar: its own prompter and "Rysuj".
  void PelnyOdczyt();
  // `tekst` follows the section's number and name on "M" (the materials of
  // its bars).
  void DopiszDoOpisu(const std::string& tekst) { SpeedButtonPrz.SetCaption(SpeedButtonPrz.Caption() + tekst); }
  // An arrow closed the dialog: NumerPrzekroju is the section to show next.
  bool Krok = false;
  // What was typed, read on OK.
  WartosciPrzekroju Wartosci;
  // Whether a name or a value was typed since the dialog opened.
  bool Zmieniony = false;
  // "Sekvio" closed the dialog: the caller computes the section instead.
  bool Sekvio = false;

 private:
  Edytor& e_;
  // The y′ and z′ values shown and typed exchanged against the record's
  // offsets: the EN axis convention, or a quarter-turned bar, not both.
  bool osieEN_;
  // The fields the model type shows, which "M" hides and shows again.
  std::map<ui::Control*, bool> widoczne_;
  // The text each value field was opened with and the record's value it
  // shows.
  std::map<const ui::Edit*, std::pair<std::string, double>> pokazane_;
  void UlozZarys(bool zarys);
  void ButtonOKClick();
  // The field's value: the record's own while the text is as shown.
  double Wartosc(const ui::Edit& f) const;
};

// "Długość konstrukcyjna": the construction length of a timber member,
// starting with `dlugosc` (m); "Belka ciągła" and "Wspornik" exclude each
// other and give the factor the caller applies.
class TFormDlDrewna : public ui::Form {
 public:
  ui::Label LabelDl{this, "LabelDl"};
  ui::Edit EditDl{this, "EditDl"};
  ui::UpDown UpDownDl{this, "UpDownDl"};
  ui::CheckBox CheckBoxCiagla{this, "CheckBoxCiagla"};
  ui::CheckBox CheckBoxWspornik{this, "CheckBoxWspornik"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  explicit TFormDlDrewna(Edytor& e, double dlugosc);
  // The length typed times 0,8 for a continuous beam, 2,0 for a cantilever.
  double Dlugosc() const;
  Edytor& e_;
};

// "Szukanie przekroju ": the sections whose names hold the typed text
// (letter case as typed); a click on a line makes its section current in
// NumerPrzekroju, OK or a double click keeps it, "Anuluj" clears it.
class TFormSzukajPrz : public ui::Form {
 public:
  ui::Label Label1{this, "Label1"};
  ui::Label Label2{this, "Label2"};
  ui::Label Label3{this, "Label3"};
  ui::Edit EditNazwa{this, "EditNazwa"};
  ui::ListBox ListBoxPrz{this, "ListBoxPrz"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  // The outline of the section clicked, when it has one.
  ui::PaintBox PaintBoxPrz{this, "PaintBoxPrz"};
  explicit TFormSzukajPrz(Edytor& e);

 private:
  Edytor& e_;
  std::vector<std::string> nazwy_;
  void Szukaj();
  void Wybierz();
};

// "Obracanie przekrojów": every button turns the picked bars at once
// through `dzialanie` (the action and, for a turn by an angle, its radians);
// the turns stay whatever the answer. `modelPrzestrzenny` offers the turn
// by an angle and "Razem z ukł.wsp." (models of type 6 and above).
class TFormObrocPrz : public ui::Form {
 public:
  enum class Obrot { O90, OKat, WokolY, WokolZ };
  ui::Label LabelObrot{this, "LabelObrot"};
  ui::SpeedButton SpeedButton90{this, "SpeedButton90"};
  ui::SpeedButton SpeedButtonKat{this, "SpeedButtonKat"};
  ui::Edit EditKat{this, "EditKat"};
  ui::UpDown UpDownKat{this, "UpDownKat"};
  ui::CheckBox CheckBoxUklad{this, "CheckBoxUklad"};
  ui::Label Label180{this, "Label180"};
  ui::SpeedButton SpeedButtonY{this, "SpeedButtonY"};
  ui::SpeedButton SpeedButtonZ{this, "SpeedButtonZ"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  // The section scale ("0x" to "40x") and "Rysuj układy wsp." (key V on
  // OK): both act on the drawing at once.
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Label LabelSkala{this, "LabelSkala"};
  ui::ComboBox ComboBoxSkala{this, "ComboBoxSkala"};
  ui::CheckBox CheckBoxRysuj{this, "CheckBoxRysuj"};
  TFormObrocPrz(Edytor& e, bool modelPrzestrzenny, double katGlowny,
                std::function<void(Obrot, double, bool)> dzialanie);
  // Binds the scale box and "Rysuj układy wsp." to the section scale and
  // the bar-axes flag of the drawing; `przerysuj` redraws the model.
  void Rysowanie(int& skala, bool& uklady, std::function<void()> przerysuj);

 private:
  std::function<void(Obrot, double, bool)> dzialanie_;
  double Stopnie() const;
  void OKat();
  Edytor& e_;
};

// "Oś y' ": the direction of y′ for the picked bars; a global direction
// along which all of them lie is not offered. `kod` preselects (0 "Węzła").
class TFormUstawPrz : public ui::Form {
 public:
  ui::Label LabelKierunek{this, "LabelKierunek"};
  ui::RadioButton RadioButtonWezel{this, "RadioButtonWezel"};
  ui::RadioButton RadioButtonXp{this, "RadioButtonXp"};
  ui::RadioButton RadioButtonYp{this, "RadioButtonYp"};
  ui::RadioButton RadioButtonZp{this, "RadioButtonZp"};
  ui::RadioButton RadioButtonXm{this, "RadioButtonXm"};
  ui::RadioButton RadioButtonYm{this, "RadioButtonYm"};
  ui::RadioButton RadioButtonZm{this, "RadioButtonZm"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  // The section scale ("1x" to "40x") and "[V] Rysuj układy wsp." (key V
  // on OK): both act on the drawing at once.
  ui::Label LabelSkala{this, "LabelSkala"};
  ui::ComboBox ComboBoxSkala{this, "ComboBoxSkala"};
  ui::CheckBox CheckBoxRysuj{this, "CheckBoxRysuj"};
  TFormUstawPrz(Edytor& e, bool x, bool y, bool z, int kod);
  // As in "Obracanie przekrojów".
  void Rysowanie(int& skala, bool& uklady, std::function<void()> przerysuj);
  // 0 toward a node, 1..6 +X, +Y, +Z, -X, -Y, -Z.
  int Kierunek() const;
  Edytor& e_;
};

}  // namespace qd6::edytor
