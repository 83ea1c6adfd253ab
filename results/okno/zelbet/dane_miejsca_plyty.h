#pragma once
// What the EN data dialogs of a beam in a plate ("Belka w płycie") and of a
// column under a plate ("Słup w płycie") share: the concrete with its
// factors, cement, age and strengths, the design situation and the Polish
// annex, the steels, diameters and covers of the two faces and of the
// stirrups, the numbers of bar lengths, the "=" buttons, the cover dialog,
// the fire box and the "SGN" group of the place's variant.
//
// The dialog edits the current place record in memory: every control
// writes its field as soon as it changes. What the place shares with the
// plate around it is also copied into the plate's current design set
// (AktualneDaneZelb) and marks that set changed, except while the
// activation fills the controls.
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "common/miejsca_zbrojenia.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/opis_formularza.h"
#include "ui/pojemniki.h"

namespace qd6::wyniki {

struct Wyniki;

// The design strengths of a place from its concrete, steels, situation and
// factors (γc, γs, fcd, fcm, fctm, fctk,0.05, fctd, fbd, the steels' fyd)
// and its Ecm from the class and the aggregate.
void WytrzymalosciMiejsca(TZbrojenieBelki& r);

// The buttons of a column beside a group box, each level with a row of the
// group's column: one entry per row of the group, the button at its level
// or none, and whether the row is a label's (a field's otherwise). The
// rows of the group are labels and fields (edits, lists, an edit with its
// arrows, a field with a button of a field's height).
struct WierszGrupy {
  ui::Control* Przycisk = nullptr;
  bool Etykieta = false;
};
ui::Column PrzyciskiPrzyGrupie(const ui::GroupBox& g, std::initializer_list<WierszGrupy> wiersze);
// The height of a field (edit, list) in the control's font, as the layout
// gives it; a button beside fields takes it to stand level with them.
int WysokoscPola(const ui::Control& c);

// The lists of the data dialogs of places: a fixed list (not to be typed
// in), the EN concrete classes with "Inny", the EN steels.
void WypelnijListe(ui::ComboBox& c, std::initializer_list<const char*> t);
void WypelnijBetonyEN(ui::ComboBox& c);
void WypelnijStaleEN(ui::ComboBox& c);

// "Inna stal": fyd and fyk [MPa] typed in the strengths dialog
// ("Wytrzymałości", "fyd", "fyk") 100 pixels right of and below (x, y),
// showing the current values (210 MPa for one of 0) and taking the typed
// ones rounded; false, the strengths unchanged, when it is left without OK.
bool WytrzymalosciInnejStali(Wyniki& w, int x, int y, std::int32_t& fyd, std::int32_t& fyk);

// A place record for the registry's samples of the place data dialogs: of
// kind `rodzaj`, `dlugosc` metres long, C25/30 with B500 bars of 16 mm and
// stirrups of 8 mm, covers of 30 mm, one length a face, one stirrup zone,
// two bars to the support, the first variant.
TZbrojenieBelki MiejscePrzykladowe(TRodzajMiejscaZbrojenia rodzaj, double dlugosc);

class TFormDaneMiejscaPlyty : public ui::Form {
 public:
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::Label LabelDl{this, "LabelDl"};
  ui::Label LabelExp{this, "LabelExp"};
  ui::GroupBox GroupBoxBeton{this, "GroupBoxBeton"};
  ui::ComboBox ComboBoxBet{&GroupBoxBeton, "ComboBoxBet"};
  ui::Label LabelAcc{&GroupBoxBeton, "LabelAcc"};
  ui::ComboBox ComboBoxAcc{&GroupBoxBeton, "ComboBoxAcc"};
  ui::SpeedButton SpeedButtonAcc{&GroupBoxBeton, "SpeedButtonAcc"};
  ui::Label LabelAct{&GroupBoxBeton, "LabelAct"};
  ui::ComboBox ComboBoxAct{&GroupBoxBeton, "ComboBoxAct"};
  ui::SpeedButton SpeedButtonAct{&GroupBoxBeton, "SpeedButtonAct"};
  ui::ComboBox ComboBoxCem{&GroupBoxBeton, "ComboBoxCem"};
  ui::SpeedButton SpeedButtonCem{&GroupBoxBeton, "SpeedButtonCem"};
  ui::Label LabelWiek{&GroupBoxBeton, "LabelWiek"};
  ui::Edit EditWiek{&GroupBoxBeton, "EditWiek"};
  ui::UpDown UpDownWiek{&GroupBoxBeton, "UpDownWiek"};
  ui::Label LabelEcm{&GroupBoxBeton, "LabelEcm"};
  ui::Label LabelNi{&GroupBoxBeton, "LabelNi"};
  ui::Label LabelFck{&GroupBoxBeton, "LabelFck"};
  ui::Label LabelFcd{&GroupBoxBeton, "LabelFcd"};
  ui::Label LabelFctm{&GroupBoxBeton, "LabelFctm"};
  ui::Label LabelFctk{&GroupBoxBeton, "LabelFctk"};
  ui::Button ButtonOtulenia{this, "ButtonOtulenia"};
  ui::GroupBox GroupBoxSytuacja{this, "GroupBoxSytuacja"};
  ui::RadioButton RadioButtonTrwala{&GroupBoxSytuacja, "RadioButtonTrwala"};
  ui::RadioButton RadioButtonWyj{&GroupBoxSytuacja, "RadioButtonWyj"};
  ui::RadioButton RadioButtonPozar{&GroupBoxSytuacja, "RadioButtonPozar"};
  ui::CheckBox CheckBoxRP{this, "CheckBoxRP"};
  // The bottom (or main) bars, the top (or other face's) bars, the stirrups.
  ui::GroupBox GroupBoxD{this, "GroupBoxD"};
  ui::ComboBox ComboBoxStD{&GroupBoxD, "ComboBoxStD"};
  ui::Label LabelStD{&GroupBoxD, "LabelStD"};
  ui::ComboBox ComboBoxFiD{&GroupBoxD, "ComboBoxFiD"};
  ui::Label LabelOtD{&GroupBoxD, "LabelOtD"};
  ui::Edit EditOtD{&GroupBoxD, "EditOtD"};
  ui::UpDown UpDownD{&GroupBoxD, "UpDownD"};
  ui::Label LabelDlugD{&GroupBoxD, "LabelDlugD"};
  ui::Edit EditDlugD{&GroupBoxD, "EditDlugD"};
  ui::UpDown UpDownDlugD{&GroupBoxD, "UpDownDlugD"};
  ui::GroupBox GroupBoxG{this, "GroupBoxG"};
  ui::ComboBox ComboBoxStG{&GroupBoxG, "ComboBoxStG"};
  ui::Label LabelStG{&GroupBoxG, "LabelStG"};
  ui::ComboBox ComboBoxFiG{&GroupBoxG, "ComboBoxFiG"};
  ui::Label LabelOtG{&GroupBoxG, "LabelOtG"};
  ui::Edit EditOtG{&GroupBoxG, "EditOtG"};
  ui::UpDown UpDownG{&GroupBoxG, "UpDownG"};
  ui::Label LabelDlugG{&GroupBoxG, "LabelDlugG"};
  ui::Edit EditDlugG{&GroupBoxG, "EditDlugG"};
  ui::UpDown UpDownDlugG{&GroupBoxG, "UpDownDlugG"};
  ui::GroupBox GroupBoxSt{this, "GroupBoxSt"};
  ui::ComboBox ComboBoxStS{&GroupBoxSt, "ComboBoxStS"};
  ui::Label LabelStS{&GroupBoxSt, "LabelStS"};
  ui::ComboBox ComboBoxFiS{&GroupBoxSt, "ComboBoxFiS"};
  ui::ComboBox ComboBoxCiete{&GroupBoxSt, "ComboBoxCiete"};
  ui::SpeedButton SpeedButtonFi{this, "SpeedButtonFi"};
  // "=": the steels, the diameters, the covers, the numbers of lengths.
  ui::SpeedButton SpeedButtonRowneSt{this, "SpeedButtonRowneSt"};
  ui::SpeedButton SpeedButtonRowneFi{this, "SpeedButtonRowneFi"};
  ui::SpeedButton SpeedButtonRowneOt{this, "SpeedButtonRowneOt"};
  ui::SpeedButton SpeedButtonRowneDl{this, "SpeedButtonRowneDl"};
  ui::CheckBox CheckBoxPpoz{this, "CheckBoxPpoz"};
  ui::GroupBox GroupBoxSGN{this, "GroupBoxSGN"};
  ui::Label LabelSGN{&GroupBoxSGN, "LabelSGN"};
  ui::Label LabelWar{&GroupBoxSGN, "LabelWar"};
  ui::Label LabelObw{&GroupBoxSGN, "LabelObw"};
  ui::SpeedButton SpeedButtonLista{&GroupBoxSGN, "SpeedButtonLista"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Panel PanelPrzyciski{this, "PanelPrzyciski"};
  ui::SpeedButton SpeedButtonPomoc{&PanelPrzyciski, "SpeedButtonPomoc"};
  ui::Button ButtonOK{&PanelPrzyciski, "ButtonOK"};
  ui::Button ButtonAnuluj{&PanelPrzyciski, "ButtonAnuluj"};

  // The results window's services: the variant shown changed; the list of
  // the envelope's attributes or of an added variant's components.
  std::function<void()> ZmienWariant;
  std::function<void()> ListaAtrybutow;
  std::function<void(std::int32_t)> ListaSkladowych;
  // The current place was deleted (an fck of 0 at activation).
  std::function<void()> UsunMiejsce;

  // The design strengths of the place recomputed and shown.
  void Wytrzymalosci();

 protected:
  // `r` is the current place record, `numer` its number (from 1).
  TFormDaneMiejscaPlyty(Wyniki& w, TZbrojenieBelki& r, std::int32_t numer, const char* klasa, const char* tytul);

  // What a dialog adds to the shared description: rows under the header,
  // label and field pairs in the bottom and top groups, rows in the
  // stirrups' group (pairs), controls beside the fire box, rows at the
  // bottom; the longest text the length label shows.
  struct Dodatki {
    std::vector<ui::Item> Naglowek, Dolne, Gorne, Strzemiona, PodGrupami, Dol;
    std::string Dlugosc;
  };
  // Lays the dialog out; the derived dialog calls it once its controls exist.
  void Opisz(const Dodatki& d);

  // Activation steps both dialogs take: the check of fck (false: the place
  // was deleted), the "SGN" group, the materials and the covers.
  bool SprawdzBeton();
  void PokazGrupeSGN(bool obliczeniowe);
  void WypelnijMaterialy();
  // The record's field shared with the plate written into the plate's set
  // (not during activation); `dol` and `gora` are the set's layers of the
  // place's bottom and top bars.
  void Lustro(const std::function<void(TZbrojenieObszaru& z, int dol, int gora)>& zmiana);
  // What a dialog adds to a change of a face's cover or diameter.
  virtual void PoZmianieOtuliny(bool dolna) { (void)dolna; }  // the default adds nothing
  virtual void PoZmianieSrednicy(bool dolna) { (void)dolna; }  // the default adds nothing
  // The fire dialog of the dialog's member and what precedes it (false
  // stops before the dialog).
  virtual bool PrzedDialogiemPozarowym() { return true; }
  virtual bool DialogPozarowy() = 0;
  // The "Tak" of "Usunąć warunki pożarowe?" beyond the shared part.
  virtual void PoUsunieciuPozaru() {}
  void PokazRowne();
  void PokazRowny(ui::SpeedButton& b, bool dolna, bool rozne);
  std::string Mm(double v) const;
  // The place's concrete class and its strengths copied into the plate's set.
  void BetonZestawu(TZbrojenieObszaru& z) const;
  int Liczba(const ui::Edit& e) const;
  // A number box typed and confirmed with Enter: the keys filtered (whole
  // numbers; a minus sign with `ujemne`), "Zakończ klawiszem Enter" while
  // typing; Enter runs `potwierdz`, hides the label and gives OK the focus.
  void PoleEnter(ui::Edit& e, bool calkowite, bool ujemne, std::function<void()> potwierdz);
  // A count box: digits only, "Zakończ klawiszem Enter" while typing, Enter
  // clamps to min … max, rewrites the box with `jednostka` and gives OK the
  // focus; the arrows step by 1 within amin … amax. `zapisz` stores it.
  void PodlaczLicznik(ui::Edit& e, ui::UpDown& u, int min, int max, int amin, int amax, const std::string& jednostka,
                      const std::function<void(int)>& zapisz);
  // A place written as record (number − 1) of .ZBB, the file created when
  // missing; false after the write's message.
  bool ZapiszMiejsce();

  Wyniki& w_;
  TZbrojenieBelki& r_;
  std::int32_t numer_;
  bool aktywacja_ = false;
  // The form is activated again whenever a dialog it opened closes; its
  // controls are filled once a showing, from the record it then edits.
  bool wypelniony_ = false;

 private:
  void ZbudujPola(const char* tytul);
  void PodlaczBeton();
  void PodlaczZbrojenie();
  void PodlaczPozar();
  void ZmianaBetonu();
  void ZmianaStali(int strona);
  void WypelnijSrednice(int strona);
  void ZmianaSrednicy(bool dolna);
  void ZmianaOtuliny(bool dolna);
  void OtuleniaClick();
  void CheckBoxPpozClick();
  void NapisPozaru();
  void PokazEkspozycje();
};

}  // namespace qd6::wyniki
