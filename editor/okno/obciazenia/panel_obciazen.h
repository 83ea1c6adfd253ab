#pragma once
// The load panel of the main window, shown while a load case is open: the
// case number with its arrows, "Koniec obc.", and one button per load kind
// that opens the menu of its kind or starts the definition at once; the
// button "Struktura" opens the case's structure menu (supports and subgrade
// per case). Which buttons show and their colours follow the model type and
// what the case holds.
#include "ui/kontrolki.h"
#include "ui/menu.h"
#include "ui/pojemniki.h"

namespace qd6::edytor {

class TFormDane;
struct Edytor;

class PanelObciazen {
 public:
  PanelObciazen(TFormDane& okno, Edytor& e);

  ui::Label LabelNrObc;
  ui::UpDown UpDownNrObc;
  ui::Button ButtonKoniecObc;
  ui::SpeedButton SpeedButtonTakieS;
  ui::SpeedButton SpeedButtonSilyS;
  ui::SpeedButton SpeedButtonSilyL;
  ui::SpeedButton SpeedButtonCis;
  ui::SpeedButton SpeedButtonTermika;
  ui::SpeedButton SpeedButtonSkurcz;
  ui::SpeedButton SpeedButtonMont;
  ui::SpeedButton SpeedButtonSzkody;
  // "Obroty": the mass forces of rotating motion; with them in the case
  // its menu ("Zadaj nowe", "Pokaż dane", "Usuń obroty").
  ui::SpeedButton SpeedButtonObroty;
  ui::PopupMenu PopupMenuObrot;
  ui::MenuItem ZadajObr, PokazObr, UsunObr;
  ui::SpeedButton SpeedButtonCW;
  ui::SpeedButton SpeedButtonNowy;
  ui::SpeedButton SpeedButtonOpisObc;

  // After a case was opened: the number label, the buttons, the panel shown
  // and the editor's close button disabled.
  void Pokaz();
  // The panel hidden, the close button enabled again.
  void Ukryj();
  // The buttons the model type and the case allow, blue, or purple when the
  // edited case holds loads of the kind; the panel hidden when no case is
  // open any more (a command may have closed it).
  void PokazPrzyciski();
  // "Koniec obc.": the case saved when changed and closed.
  void KoniecObc();
  // The case-number arrows: the next or previous case, cyclic.
  void KrokNumeru(bool nastepny);
  // The load-kind buttons, "Takie samo"/"Struktura" and "Opis obciąż." on
  // or off while a dialog or a pick of a command runs; "Nowy" on only when
  // the case holds something.
  void WlaczPrzyciski(bool wlacz);
  // "Opis obciąż.": the case's name in "Słowny opis schematu", written to
  // its record of .WAR at once when the case is stored there.
  void LabelOpisObc();
  // The open new case took over the loads of another ("Takie samo").
  bool Przejety = false;
  // An accidental-load task opened read-only: the panel is only the row of
  // the case number and its arrows (over "Elementy" and "Węzły", which such
  // a task does not show); the arrows step the case whose support changes
  // the sketch shows. Current case 1 when none is.
  void PokazNumerWyjatkowych();
  bool TylkoNumer = false;
  // The support changes of case n of .ZMP into the editor's state (none
  // kept when no flag of the case is set) and its number on the label.
  void ZmianyPodporWyjatkowych(std::int32_t n);

 private:
  void LabelSilyS();
  void LabelSilyL();
  void LabelCis();
  void LabelTermika();
  void LabelSkurcz();
  void LabelMont();
  void LabelSzkody();
  void LabelSilyObr();
  void LabelTakieS();
  void LabelCW();
  void SpeedButtonNowyClick();
  void MenuPrzyKursorze(ui::PopupMenu& m);
  // The whole panel with its buttons again after the number-only row.
  void PrzywrocPanel();
  TFormDane& okno_;
  Edytor& e_;
  // "Obroty" reads "Zapisz": it writes the case's loads to a text file.
  bool zapisObciazen_ = false;
};

}  // namespace qd6::edytor
