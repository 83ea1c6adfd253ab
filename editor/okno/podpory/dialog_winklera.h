#pragma once
// "Podłoże Winklera": one normal stiffness (MPa/m), the tangential value,
// the greatest bar length (bars only), the side of a shell and, behind "M",
// the non-linear features (one-sided, limited, friction). OK checks the
// stiffness (a refused value gets its message and the dialog stays open);
// Dane() gives what the shown fields hold.
#include <functional>
#include <string>
#include <vector>

#include "editor/podpory/podloze_plaskich.h"
#include "ui/dialogi.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/pola.h"

namespace qd6::edytor {

struct Edytor;

// The description row of the subsoil dialogs: the label "Opis", the field
// (Enter moves to OK) and "Z", shown while the field holds text, which
// clears it.
void WierszOpisu(ui::Label& napis, ui::Edit& opis, ui::SpeedButton& zeruj, ui::Button& ok);

// A numeric field with its arrows: keys filtered (a minus with `ujemne`),
// "Zakończ klawiszem Enter" (napis) shown while typing; Enter runs `enter`
// on the field, an arrow adds or takes the step, `granica` bounds the
// result and `pokaz` writes it back; both end with the focus on OK.
void PoleLiczbowe(const Edytor& e, ui::Edit& pole, ui::UpDown& strzalki, ui::Label& napis, ui::Button& ok, bool ujemne, double krok,
                  std::function<double(double)> granica, std::function<std::string(double)> pokaz,
                  std::function<void(ui::Edit&)> enter);
// A field of the decimals of a list ("Stały" format) with its arrows:
// digits only, ±1 and never below -1; the arrows and Enter relist
// (`wypisz`) and put the focus on OK.
void PoleMiejscDziesietnych(const Edytor& e, ui::Edit& pole, ui::UpDown& strzalki, ui::Label& napis, ui::Button& ok,
                            std::function<void()> wypisz);

// The limit fields of a subsoil's " Nieliniowe " group, in kPa: the two
// lift-off limits (never positive: Enter negates a positive value, an arrow
// result above -prog is 0) and the bearing limit (at least 1); and the
// friction coefficient (at least 0,1).
struct PolaGranicPodloza {
  ui::Edit& Jg;
  ui::UpDown& UpDownJg;
  ui::Edit& Og;
  ui::UpDown& UpDownOg;
  ui::Edit& Od;
  ui::UpDown& UpDownOd;
  ui::Edit& Mi;
  ui::UpDown& UpDownMi;
  void Ustaw(const Edytor& e, ui::Label& napis, ui::Button& ok, double prog) const;
};

// "?": the advice of `haslo`, then the focus on OK; the prompter text of
// `haslo` when the dialog first shows. On OK Backspace is the "?" where
// `backspace`; every other key goes to the main window's shortcuts.
void PoradaPodloza(const Edytor& e, ui::Form& f, ui::SpeedButton& pomoc, ui::Button& ok, const char* haslo,
                   bool backspace);

// "Zakończ klawiszem Enter" (hidden), OK (where Enter in a field moves the
// focus; not a default button) and "Anuluj" with their hints, of a dialog
// laid out by its description, which places them.
void PrzyciskiDialogu(ui::Label& napis, ui::Button& ok, ui::SpeedButton& anuluj, const char* podpowiedzOK,
                      const char* podpowiedzAnuluj);

// A numeric field of a subsoil dialog with its label and arrows (a
// described form places them): the label's caption, the field's default
// text and hint.
struct PoleDialogu {
  ui::Label* l;
  ui::Edit* e;
  ui::UpDown* u;
  const char* napis;
  const char* tekst;
  const char* podpowiedz;
  void UstawTeksty() const;
};

// What the dialog adapts to: the model type's choices the caller makes.
struct UkladDialoguWinklera {
  bool Prety = false;          // the greatest bar length is asked
  bool Styczna = false;        // "Sztywność styczna" is offered
  bool StycznaZaznaczona = false;
  bool Strony = false;         // the shell side buttons
  bool Nieliniowe = false;     // "M" is offered
  // "Czytaj z pliku" is offered when set: it makes the element numbers
  // those of the current model and gives the plane-element count.
  std::function<int()> Czytaj;
  double ProgZera = 1e-6;      // the zero threshold of the number settings
  // A stored description is changed: the tangential value starts at its
  // ratio to C, and with more than one description (WieleOpisow) "Dla
  // wszystkich opisów" is offered.
  bool Zmiana = false;
  bool WieleOpisow = false;
};

class TFormWinkler : public ui::Form {
 public:
  ui::Label Label1{this, "Label1"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
  ui::Label Label2{this, "Label2"};
  ui::Edit EditC{this, "EditC"};
  ui::UpDown UpDownC{this, "UpDownC"};
  ui::Label Label3{this, "Label3"};
  ui::Edit EditMin{this, "EditMin"};
  ui::UpDown UpDownMin{this, "UpDownMin"};
  ui::CheckBox CheckBoxStyczna{this, "CheckBoxStyczna"};
  ui::Edit EditSt{this, "EditSt"};
  ui::UpDown UpDownSt{this, "UpDownSt"};
  ui::RadioButton RadioButtonYellow{this, "RadioButtonYellow"};
  ui::RadioButton RadioButtonGreen{this, "RadioButtonGreen"};
  ui::SpeedButton SpeedButtonNielin{this, "SpeedButtonNielin"};
  ui::GroupBox GroupBoxNielin{this, "GroupBoxNielin"};
  ui::RadioButton RadioButtonJedno{&GroupBoxNielin, "RadioButtonJedno"};
  ui::RadioButton RadioButtonOgran{&GroupBoxNielin, "RadioButtonOgran"};
  ui::Label LabelGora{&GroupBoxNielin, "LabelGora"};
  ui::Label LabelDol{&GroupBoxNielin, "LabelDol"};
  ui::Edit EditJg{&GroupBoxNielin, "EditJg"};
  ui::UpDown UpDownJg{&GroupBoxNielin, "UpDownJg"};
  ui::Edit EditOg{&GroupBoxNielin, "EditOg"};
  ui::UpDown UpDownOg{&GroupBoxNielin, "UpDownOg"};
  ui::Edit EditOd{&GroupBoxNielin, "EditOd"};
  ui::UpDown UpDownOd{&GroupBoxNielin, "UpDownOd"};
  ui::CheckBox CheckBoxZtarciem{&GroupBoxNielin, "CheckBoxZtarciem"};
  ui::Edit EditMi{&GroupBoxNielin, "EditMi"};
  ui::UpDown UpDownMi{&GroupBoxNielin, "UpDownMi"};
  ui::SpeedButton SpeedButtonUsun{&GroupBoxNielin, "SpeedButtonUsun"};
  ui::SpeedButton SpeedButtonCzytaj{this, "SpeedButtonCzytaj"};
  ui::CheckBox CheckBoxAll{this, "CheckBoxAll"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::OpenDialog OpenDialog{this, "OpenDialog"};

  // Filled by "Czytaj z pliku": the stiffness in MPa/m of every plane
  // element (index = number - 1), 0 for none; empty when nothing was read.
  std::vector<double> SztywnosciElementow;

  // Starts from biezace when it holds a subsoil (C above 0).
  TFormWinkler(Edytor& e, const TPodloze& biezace, const UkladDialoguWinklera& uklad);
  DanePodlozaWinklera Dane() const;

 private:
  double prog_;
  void ZbudujPoleSztywnosci();
  void ZbudujPoleDlugosci(const UkladDialoguWinklera& u);
  void ZbudujPoleStycznej(const UkladDialoguWinklera& u);
  void ZbudujStrony(const UkladDialoguWinklera& u);
  void ZbudujGrupeNieliniowa(const UkladDialoguWinklera& u);
  void PodlaczPrzyciski(const UkladDialoguWinklera& u);
  void WypelnijZOpisu(const TPodloze& t, const UkladDialoguWinklera& u);
  // The " Nieliniowe " group follows "M".
  void Uklad();
  // The fields of the kind buttons and of friction follow their state.
  void Nieliniowe();
  // "Czytaj z pliku": the description and the stiffness of every element
  // from a text file; a line of no element keeps the dialog open.
  void Czytaj();
  std::function<int()> czytaj_;
  Edytor& e_;
};

}  // namespace qd6::edytor
