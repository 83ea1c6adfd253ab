#pragma once
// The window side of supports and subgrade per load case: the "Struktura"
// menu of the load panel, the dialogs "Zbędna podpora" (which components)
// and "Co dalej?" (this case or chosen cases), and the picks whose end
// ("Zakończ") writes the current case's changes.
#include <cstdint>
#include <functional>
#include <vector>

#include "editor/podpory/podpory.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/menu.h"
#include "ui/pojemniki.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

class TFormDane;
struct Edytor;

// "Zbędna podpora" / "Przywracanie podpór": the components of the picked
// supports; only the boxes of `pokazane` are shown, all of them checked.
// Removing, the change may go straight into cases chosen from the list
// ("W wybranych schematach"): they are left in WybraneSchematy (empty: the
// caller asks where). Keys on "OK" other than Backspace go to the main
// window's shortcuts.
class TFormSkladUs : public ui::Form {
 public:
  ui::GroupBox GroupBoxSkladowe{this, "GroupBoxSkladowe"};
  ui::CheckBox CheckBoxX{&GroupBoxSkladowe, "CheckBoxX"};
  ui::CheckBox CheckBoxY{&GroupBoxSkladowe, "CheckBoxY"};
  ui::CheckBox CheckBoxZ{&GroupBoxSkladowe, "CheckBoxZ"};
  ui::CheckBox CheckBoxXx{&GroupBoxSkladowe, "CheckBoxXx"};
  ui::CheckBox CheckBoxYy{&GroupBoxSkladowe, "CheckBoxYy"};
  ui::CheckBox CheckBoxZz{&GroupBoxSkladowe, "CheckBoxZz"};
  ui::SpeedButton SpeedButtonW{this, "SpeedButtonW"};
  ui::SpeedButton SpeedButtonJeden{this, "SpeedButtonJeden"};
  ui::SpeedButton SpeedButtonWiele{this, "SpeedButtonWiele"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  std::vector<std::int32_t> WybraneSchematy;

  TFormSkladUs(Edytor& e, const Skladowe& pokazane, bool przywracanie, int wysokoscSzkicu);
  // The shown boxes that are checked.
  Skladowe Wybrane() const;

 private:
  bool przywracanie_;
  void KliknietoPole();
};

// "Co dalej?": the change goes into this case ("W tym schemacie") or into
// the cases chosen in "Lista schematów" ("W wybranych schematach"); the
// chosen cases are left in WybraneSchematy (empty: this case).
class TFormCoDalej : public ui::Form {
 public:
  ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
  ui::SpeedButton SpeedButton2{this, "SpeedButton2"};
  std::vector<std::int32_t> WybraneSchematy;

  // podloze: a subgrade change (asks about .ZMG), else supports (.ZMP).
  TFormCoDalej(Edytor& e, bool podloze, int wysokoscSzkicu);
};

class ZmiennyUkladOkna {
 public:
  ZmiennyUkladOkna(TFormDane& okno, Edytor& e);

  ui::PopupMenu PopupMenuPodpObc;
  ui::MenuItem PodpZbedne;
  ui::MenuItem PodpWroc;
  ui::MenuItem PodpAllObc;
  ui::MenuItem PodpAll;
  ui::MenuItem PodlozeZbedne;
  ui::MenuItem PodlozeWroc;
  ui::MenuItem PodlozeAllObc;
  ui::MenuItem PodlozeAll;
  // "Własności materiału": the modulus multipliers of the case.
  ui::MenuItem ZmianaMater;
  // "Lista zmian", "Usuń zmiany": the material changes of the cases (.ZMM),
  // the same commands as "Lista zmienności" and "Usuń zmienności" of the
  // materials menu.
  ui::MenuItem ListaZmianMater;
  ui::MenuItem UsunZmianyMater;
  // "Usuń zbędne elementy", "Przywróć elementy": picks of the elements the
  // open case leaves out or takes back; "Wszystkie elementy": the case
  // holds every element again.
  ui::MenuItem ElemZbedne;
  ui::MenuItem ElemWroc;
  ui::MenuItem ElemAllObc;
  // "Stała struktura modelu": no case switches elements or subgrade.
  ui::MenuItem ElemAll;
  // "Usuń zbędne podpory": the pick of supports to take out of the case
  // (also "Usuń wybrane dla obc." of the supports menu).
  void UsunZbednePodpory();

 private:
  enum class Tryb { Brak, Podpory, Podloze, Elementy };
  TFormDane& okno_;
  Edytor& e_;
  Tryb tryb_ = Tryb::Brak;
  // The items shown for the task and the open case.
  void MenuZmiennegoUkladu();
  void PrzywrocPodpory();
  void UsunZbednePodloze();
  void PrzywrocPodloze();
  // The pick of the elements whose subgrade the case drops (usuwanie) or
  // takes back.
  void WyborPodloza(bool usuwanie);
  // "Co dalej?" after a removal: with cases chosen, `usun` writes the
  // change into them and the pick ends (true); false leaves the change to
  // the current case.
  bool DoWybranychSchematow(bool podloze, const std::function<void(const std::vector<std::int32_t>&)>& usun,
                            std::vector<std::int32_t> wybrane = {});
  void UsunZbedneElementy();
  void PrzywrocElementy();
  // The pickable bars and plane elements: those still in the case for the
  // removal, those left out for the restoring.
  void ElementyDoWyboru(bool usuniete);
  // The end of a pick: the current case's changes written.
  void Zakoncz();
  // Ends the pick from inside its handler.
  static void KoniecWyboru(ZmiennyUkladOkna& self);
  void Pokaz(ui::Form& d);
};

}  // namespace qd6::edytor
