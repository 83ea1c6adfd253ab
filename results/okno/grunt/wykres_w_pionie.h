#pragma once
// "W pionie" of the soil layer: the dialog "Rozkład naprężeń w gruncie"
// (the depth range of the diagram, the primary stress line and its ratio),
// then the pick of one cell on the picture; the diagram window shows the
// vertical profile of the additional stress below the cell's centre, with
// the primary stress times the ratio beside it when asked for.
#include <string>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/pojemniki.h"
#include "ui/przyciski.h"

namespace qd6::wyniki {

struct Wyniki;
class TFormWyniki;

class TFormWGlab : public ui::Form {
 public:
  ui::GroupBox GroupBoxGlebokosci{this, "GroupBoxGlebokosci"};
  ui::Label LabelMin{&GroupBoxGlebokosci, "LabelMin"};
  ui::Edit EditMin{&GroupBoxGlebokosci, "EditMin"};
  ui::UpDown UpDownMin{&GroupBoxGlebokosci, "UpDownMin"};
  ui::Label LabelMax{&GroupBoxGlebokosci, "LabelMax"};
  ui::Edit EditMax{&GroupBoxGlebokosci, "EditMax"};
  ui::UpDown UpDownMax{&GroupBoxGlebokosci, "UpDownMax"};
  ui::GroupBox GroupBoxRysuj{this, "GroupBoxRysuj"};
  ui::CheckBox CheckBoxPierw{&GroupBoxRysuj, "CheckBoxPierw"};
  ui::Label LabelStosunek{&GroupBoxRysuj, "LabelStosunek"};
  ui::Label LabelNaprezen{&GroupBoxRysuj, "LabelNaprezen"};
  ui::Edit EditSt{&GroupBoxRysuj, "EditSt"};
  ui::UpDown UpDownSt{&GroupBoxRysuj, "UpDownSt"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Panel Panel1{this, "Panel1"};
  ui::SpeedButton SpeedButtonHelp{&Panel1, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonAnuluj{&Panel1, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{&Panel1, "ButtonOK"};

  explicit TFormWGlab(Wyniki& w);

  void FormActivate();
  // Enter in a field: the value held within its bounds and shown again,
  // the focus to "OK".
  void EditMinEnter();
  void EditMaxEnter();
  void EditStEnter();
  void UpDownMinClick(bool wGore);
  void UpDownMaxClick(bool wGore);
  void UpDownStClick(bool wGore);
  // The ratio is offered only while the primary stresses are ticked.
  void CheckBoxPierwClick();
  // The depths, the ratio and the tick kept for the diagram.
  void ButtonOKClick();

 private:
  double Wartosc(const ui::Edit& e) const;
  void PokazGlebokosc(ui::Edit& e, double v);
  void PokazStosunek(double v);
  void KlawiszPola(ui::KeyChar& k, void (TFormWGlab::*enter)());
  Wyniki& w_;
};

// "W pionie": the dialog at the common dialog place (the result buttons
// disabled meanwhile; cancelled, they come back and nothing else
// happens), then the pick of a cell: "Wykres w pionie - wybierz miejsce".
void WykresWPionie(TFormWyniki& f);

// The clicks of that pick on the main picture: a click on a cell or a
// window about one ends the pick and opens the diagram window with the
// profile below it. False when no such pick runs.
bool MyszWykresuWPionie(TFormWyniki& f, bool wDol, int przycisk, int x, int y);

// Ends the pick: the cells' marks go, the buttons come back.
void ZakonczWykresWPionie(TFormWyniki& f);
// "Zakończ" (the button and the pick menu's item) ends that pick too.
void PodlaczWykresWPionie(TFormWyniki& f);

}  // namespace qd6::wyniki
