#pragma once
// Distributing a load case into areas from the load menu: "Rozłóż
// obciążenie" (one item a case that can be distributed), the dialogs that
// choose how the areas are numbered or divided, the pick of the areas with
// "Zakończ" accepting them, and "Sumuj rozłożone" (one item a source case).
#include <cstdint>
#include <memory>
#include <vector>

#include "ui/formularz.h"
#include "ui/menu.h"
#include "ui/pojemniki.h"
#include "ui/pola.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

class TFormDane;
struct Edytor;

// "Obciążenia zmienne" of bar models: how the picked areas are numbered.
class TFormWybierzZmienneB : public ui::Form {
 public:
  ui::Label Label1{this, "Label1"};
  ui::GroupBox GroupBoxNumeracja{this, "GroupBoxNumeracja"};
  ui::RadioButton RadioButtonKolejno{&GroupBoxNumeracja, "RadioButtonKolejno"};
  ui::RadioButton RadioButtonWybor{&GroupBoxNumeracja, "RadioButtonWybor"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  TFormWybierzZmienneB();
};

// "Obciążenia zmienne" of plates: areas by picking, or cells between
// dividing lines typed as coordinates.
class TFormWybierzZmienne : public ui::Form {
 public:
  ui::GroupBox GroupBoxSposob{this, "GroupBoxSposob"};
  ui::RadioButton RadioButtonObszar{&GroupBoxSposob, "RadioButtonObszar"};
  ui::RadioButton RadioButtonLinie{&GroupBoxSposob, "RadioButtonLinie"};
  ui::Label LabelX{this, "LabelX"};
  ui::Edit EditX{this, "EditX"};
  ui::Label LabelY{this, "LabelY"};
  ui::Edit EditY{this, "EditY"};
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::GroupBox GroupBoxNumeracja{this, "GroupBoxNumeracja"};
  ui::RadioButton RadioButtonKolejno{&GroupBoxNumeracja, "RadioButtonKolejno"};
  ui::RadioButton RadioButtonWybor{&GroupBoxNumeracja, "RadioButtonWybor"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::SpeedButton SpeedButtonAnuluj{this, "SpeedButtonAnuluj"};
  ui::SpeedButton SpeedButtonPomoc{this, "SpeedButtonPomoc"};
  // With the editor: the coordinates of the nodes that carry coordinate
  // read-outs become the dividing lines; `powrot` after those read-outs
  // were made for the column nodes (the choice of the way is then fixed).
  explicit TFormWybierzZmienne(Edytor* e = nullptr, bool powrot = false);
  // Closed to read the coordinates of the column nodes: the distribution
  // starts again with the dialog.
  bool OdczytSlupow = false;

 private:
  Edytor* e_;
  void UstawSposob();
  void WybranoLinie();
  void ButtonOKClick();
};

// "Rozkład": the area of the next pick, button k reading "k / " the case it
// becomes, "." and the distributed case.
class TFormNumerR : public ui::Form {
 public:
  std::vector<std::unique_ptr<ui::SpeedButton>> Przyciski;
  TFormNumerR(std::int32_t schemat, std::int32_t liczbaPol);
  std::int32_t Wybrany = 0;
};

// " Rozkład obc.": whether the next pick opens the next field or extends
// the last one (the old way of picking fields); "Nie pytaj więcej" keeps
// the choice for the picks that follow.
class TFormNext : public ui::Form {
 public:
  ui::Button ButtonNastepny{this, "ButtonNastepny"};
  ui::Button ButtonTenSam{this, "ButtonTenSam"};
  ui::CheckBox CheckBoxNiePytaj{this, "CheckBoxNiePytaj"};
  explicit TFormNext(bool nastepny);
  bool Nastepny = true;
};

class RozkladOkna {
 public:
  RozkladOkna(TFormDane& okno, Edytor& e);

  ui::MenuItem RozlozSchemat;
  ui::MenuItem SumujRozlozone;
  // "Pokaż rozłożone": one item a distributed case; "Pokaż odczyty": the
  // loads and labels of the distribution shown.
  ui::MenuItem PokazRozlozone;
  ui::MenuItem PokazOdczytyZmienne;
  // "Stary sposób" (PLATE "Rozklad"): plates pick their fields at once and
  // every pick after the first asks whether it opens the next field.
  ui::MenuItem StarySposob;
  // "Zamień obc.ciągłe ": offered in plates whose continuous-load types
  // hold a varying one; makes them constant.
  ui::MenuItem ZamienCiagle;
  // "Sumuj schematy": the labelled field cases joined ("Łączenie
  // zmiennych"); offered while field labels are shown.
  ui::MenuItem PolaczPola;
  // "Rozłóż obciążenie" of shells with bars and plane elements and neither
  // shown alone: which of them to distribute.
  ui::MenuItem RozkladPow;

  // The items of both submenus for the task's cases.
  void UstawMenu(Edytor& e);
  // Starts distributing case s: checks, the dialog, the pick of areas (or
  // the division by lines at once). False when refused or cancelled.
  bool RozpocznijRozkladSchematu(Edytor& e, std::int32_t s);
  // The areas picked so far turned into cases (as "Zakończ" does).
  void Przyjmij(Edytor& e);

  // The state of a running distribution.
  bool RozkladWToku = false;
  std::int32_t SchematRozkladany = 0;
  bool NaPretach = true;
  bool KolejnePola = true;
  std::int32_t NumerPola = 0;
  std::int32_t LiczbaPol = 0;
  std::vector<std::int32_t> SchematyPol;
  std::vector<std::int32_t> PoleElementu;       // area per bar or plane element, 0 none
  std::vector<std::uint8_t> ObciazoneElementy;  // loaded and not yet picked
  bool PytajONastepny = true;

 private:
  TFormDane& okno_;
  Edytor& e_;
  void PrzypiszPoleRozkladu(Edytor& e);
  bool Pokaz(ui::Form& d);
};

}  // namespace qd6::edytor
