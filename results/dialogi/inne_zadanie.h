#pragma once
// "Inne zadanie": the deflections of one load variant of another task of
// the same model, times a scale, added to the deflections shown; the
// dialog shows the other task's description and variants and takes the
// variant and the scale, the procedures below check the other task and
// read its displacements.
#include <string>

#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/przyciski.h"

namespace qd6::wyniki {

struct Wyniki;

class TFormInne : public ui::Form {
 public:
  ui::Label Label1{this, "Label1"};
  ui::Edit EditOpis{this, "EditOpis"};
  ui::Label Label2{this, "Label2"};
  ui::ComboBox ComboBoxWar{this, "ComboBoxWar"};
  ui::Label Label3{this, "Label3"};
  ui::Edit EditSkala{this, "EditSkala"};
  ui::UpDown UpDownSkala{this, "UpDownSkala"};
  ui::SpeedButton SpeedButton1{this, "SpeedButton1"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::Button ButtonOK{this, "ButtonOK"};

  explicit TFormInne(Wyniki& w);
  void FormActivate();
  void ButtonOKClick();

 private:
  Wyniki& w_;
};

// The other task `sciezka` (path without extension) checked against the
// open one: the system's message and false when it is the open task and
// the user does not go on, when its header cannot be read ("Nie można
// otworzyć zadania"), when its node count differs ("Różna liczba węzłów")
// or when it has no statics results ("To nie są wyniki statyki"). On
// success ZadanieInne and DaneInnegoZadania (description, load cases) are
// set.
bool SprawdzInneZadanie(Wyniki& w, const std::string& sciezka);

// The dialog for the checked task; on OK the chosen variant's node
// displacements of its .PRS times the scale become UgieciaInnegoZadania.
// True when they did.
bool WybierzUgieciaInnegoZadania(Wyniki& w);

// The companion task `sciezka` (path without extension) of the open
// cracked plate (analysis kind 5) or of its shrinkage run (kind 6) checked
// and taken: its header must be read ("Nie można otworzyć zadania"), of
// the other kind ("To nie są ugięcia od skurczu" / "To nie są ugięcia
// płyty zarysowanej"), of the same nodes and plane elements ("Różna liczba
// węzłów/elementów") and reinforcement ("Różne zbrojenia", "Powtórz
// obliczenia …"); then the displacements of all its cases become
// UgieciaDodanegoZadania and ZadanieDodanychUgiec is set. False after the
// message, both left empty.
bool DodajUgieciaZadaniaTowarzyszacego(Wyniki& w, const std::string& sciezka);

}  // namespace qd6::wyniki
