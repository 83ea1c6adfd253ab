#pragma once
// "Przebicie płyty" (TFormPrzebicie): the modeless punching dialog of one
// place. It shows the place and the verdict of the check and lets
// the user change the concrete class, the design situation, the plate
// thickness (typed, chosen from the task's thicknesses or stepped), the
// column size, K2, the covers and bar diameters and the test force; every
// change recomputes the place. In the stirrup class the stirrup steel and
// diameter are chosen and "Oblicz strzemiona" computes the stirrups. "Lista"
// shows the report of the place in the list window, "Wybór" starts the pick
// of a new place, "Koniec" remembers the place and closes the dialog.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/rekordy_zbrojenia_plyt.h"

#include "results/design/zelbet/przebicie.h"
#include "results/design/zelbet/przebicie_raport.h"
#include "ui/dialogi.h"
#include "ui/formularz.h"
#include "ui/menu.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/pola.h"
#include "ui/pojemniki.h"

namespace qd6::wyniki {

struct Wyniki;

// What a pick of contour points in the picture does when it ends.
enum class EdycjaKonturu { Brak, Dodaj, Usun, Przesun, Odczyt };

class TFormPrzebicie : public ui::Form {
 public:
  TFormPrzebicie(Wyniki& w, zelbet::Przebicie& p);

  ui::Label LabelOpis{this, "LabelOpis"};
  // The free description of the place, the first line of its report.
  ui::Edit EditOpis{this, "EditOpis"};
  ui::GroupBox GroupBoxObc{this, "GroupBoxObc"};
  // The test force and its two moments.
  ui::Label LabelSilaPZ{&GroupBoxObc, "LabelSilaPZ"};
  ui::Edit EditSilaPZ{&GroupBoxObc, "EditSilaPZ"};
  ui::Label LabelMomX{&GroupBoxObc, "LabelMomX"};
  ui::Edit EditMomX{&GroupBoxObc, "EditMomX"};
  ui::Label LabelMomY{&GroupBoxObc, "LabelMomY"};
  ui::Edit EditMomY{&GroupBoxObc, "EditMomY"};
  ui::UpDown UpDownSilaPZ{&GroupBoxObc, "UpDownSilaPZ"};
  ui::UpDown UpDownMomX{&GroupBoxObc, "UpDownMomX"};
  ui::UpDown UpDownMomY{&GroupBoxObc, "UpDownMomY"};
  ui::GroupBox GroupBoxKrok{&GroupBoxObc, "GroupBoxKrok"};
  ui::RadioButton RadioButtonKrok1{&GroupBoxKrok, "RadioButtonKrok1"};
  ui::RadioButton RadioButtonKrok10{&GroupBoxKrok, "RadioButtonKrok10"};
  ui::RadioButton RadioButtonKrok100{&GroupBoxKrok, "RadioButtonKrok100"};
  // The variant of a column: one variant or the envelope, and the list.
  ui::RadioButton RadioButtonWariant{&GroupBoxObc, "RadioButtonWariant"};
  ui::RadioButton RadioButtonObwiednia{&GroupBoxObc, "RadioButtonObwiednia"};
  ui::ComboBox ComboBoxWar{&GroupBoxObc, "ComboBoxWar"};
  // A point force: its load cases, its value and its place.
  ui::Label LabelWarSily{&GroupBoxObc, "LabelWarSily"};
  ui::Label LabelSilaP{&GroupBoxObc, "LabelSilaP"};
  ui::Label LabelPunkt{&GroupBoxObc, "LabelPunkt"};
  // The factors of the envelope or the components of an added variant.
  ui::Button ButtonMnozniki{&GroupBoxObc, "ButtonMnozniki"};
  // The concrete and the design situation.
  ui::GroupBox GroupBoxBeton{this, "GroupBoxBeton"};
  ui::ComboBox ComboBoxB{&GroupBoxBeton, "ComboBoxB"};
  ui::RadioButton RadioButtonTrwala{&GroupBoxBeton, "RadioButtonTrwala"};
  ui::RadioButton RadioButtonWyjatkowa{&GroupBoxBeton, "RadioButtonWyjatkowa"};
  // The plate thickness: typed with Enter or one of the task's thicknesses.
  ui::ComboBox ComboBoxGr{this, "ComboBoxGr"};
  ui::UpDown UpDownGr{this, "UpDownGr"};
  ui::Label LabelGr{this, "LabelGr"};
  // Shown while the contour passes through plates of different thickness.
  ui::Label LabelGrub{this, "LabelGrub"};
  // The reinforcement of the place: its layer, the X and Y ratios, and
  // "Różne" in place of a diameter list or cover box when the elements
  // differ.
  ui::Label LabelZbr{this, "LabelZbr"};
  ui::Label LabelZbX{this, "LabelZbX"};
  ui::Label LabelZbY{this, "LabelZbY"};
  ui::Label LabelFiX{this, "LabelFiX"};
  ui::Label LabelFiY{this, "LabelFiY"};
  ui::Label LabelOtX{this, "LabelOtX"};
  ui::Label LabelOtY{this, "LabelOtY"};
  // The column: its group, the round box and the size labels.
  ui::GroupBox GroupBoxSlup{this, "GroupBoxSlup"};
  ui::CheckBox CheckBoxOkragly{&GroupBoxSlup, "CheckBoxOkragly"};
  ui::Label LabelBx{&GroupBoxSlup, "LabelBx"};
  ui::Label LabelXY{&GroupBoxSlup, "LabelXY"};
  ui::Edit EditBx{this, "EditBx"};
  ui::UpDown UpDownBx{this, "UpDownBx"};
  ui::Edit EditBy{this, "EditBy"};
  ui::UpDown UpDownBy{this, "UpDownBy"};
  ui::Edit EditK2{this, "EditK2"};
  ui::UpDown UpDownK2{this, "UpDownK2"};
  ui::ComboBox ComboBoxFiX{this, "ComboBoxFiX"};
  ui::ComboBox ComboBoxFiY{this, "ComboBoxFiY"};
  ui::Edit EditOtX{this, "EditOtX"};
  ui::UpDown UpDownOtX{this, "UpDownOtX"};
  ui::Edit EditOtY{this, "EditOtY"};
  ui::UpDown UpDownOtY{this, "UpDownOtY"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::Label LabelFctd{&GroupBoxBeton, "LabelFctd"};
  // The check by EN 1992-1-1 6.4: its quantities, each with its clause.
  ui::ListBox ListBoxEN{this, "ListBoxEN"};
  ui::Label LabelWynik1{this, "LabelWynik1"};
  ui::Label LabelWynik2{this, "LabelWynik2"};
  ui::Label LabelWynik3{this, "LabelWynik3"};
  ui::GroupBox GroupBoxStrz{this, "GroupBoxStrz"};
  ui::ComboBox ComboBoxStS{&GroupBoxStrz, "ComboBoxStS"};
  ui::ComboBox ComboBoxFiS{&GroupBoxStrz, "ComboBoxFiS"};
  ui::Button ButtonStrzemiona{&GroupBoxStrz, "ButtonStrzemiona"};
  // The place handed to the outside punching-reinforcement program: its
  // file written, the program started, or both.
  ui::Button ButtonJordahl{&GroupBoxStrz, "ButtonJordahl"};
  ui::PopupMenu PopupMenuJor{this, "PopupMenuJor"};
  ui::MenuItem ZapiszJor{&PopupMenuJor, "ZapiszJor", "Zapisz do pliku"};
  ui::MenuItem ZapiszObliczJor{&PopupMenuJor, "ZapiszObliczJor", "Zapisz i oblicz"};
  ui::MenuItem ObliczeniaJor{&PopupMenuJor, "ObliczeniaJor", "Obliczenia"};
  ui::SaveDialog SaveDialogJor{this, "SaveDialogJor"};
  ui::Button ButtonLista{this, "ButtonLista"};
  ui::Button ButtonWybor{this, "ButtonWybor"};
  ui::Button ButtonKoniec{this, "ButtonKoniec"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  // The contour points picked in the picture: added again, taken out,
  // moved, read; the openings.
  ui::Button ButtonDodaj{this, "ButtonDodaj"};
  ui::Button ButtonUsun{this, "ButtonUsun"};
  ui::Button ButtonPrzesun{this, "ButtonPrzesun"};
  ui::Button ButtonOdczyt{this, "ButtonOdczyt"};
  ui::Button ButtonOtwory{this, "ButtonOtwory"};

  // Fills the lists and fields from the place record, runs the check
  // (Wypelnij) and shows the dialog.
  void Pokaz();
  void Wypelnij();
  // Runs when "Koniec" has remembered the place.
  std::function<void()> PoKoncu;
  // Runs when "Wybór" has remembered the place: the pick of the next one.
  std::function<void()> NoweMiejsce;
  // Reads the load of the place for a variant (0 the envelope); false when
  // the check cannot take it (the place is left as it was).
  std::function<bool(std::int32_t)> Obciazenia;
  // Starts the clicks of an opening in the picture.
  std::function<void()> WyborOtworu;
  // Writes a warning in red in the middle of the main window's picture.
  std::function<void(const std::string&)> NapisNaRysunku;
  // Repaints the main window's picture after a check.
  std::function<void()> OdswiezRysunek;
  // Starts the pick of contour points in the picture.
  std::function<void(EdycjaKonturu)> WyborPunktowKonturu;
  // Shows the dialog again after a pick of contour points, which has
  // changed their flags: the section properties and the check anew.
  void PokazOkno();
  // The stirrup class was found and its stirrups are not computed yet.
  bool StrzemionaOczekuja = false;
  // The code of the design set (EN or PN-B) and the steels of its X and Y
  // bars, which bound the bar diameter lists.
  bool NormaEN = false;
  std::array<int, 2> StalPretow{};
  // The column's size comes from its support type (no round box then).
  bool DaneSlupa = false;
  // The shown plane elements with their thickness groups.
  std::vector<zelbet::ElementPrzebicia> ElementyPlyty;
  // The task's plate thicknesses [m], one per thickness group.
  std::vector<double> Grubosci;
  // The design set's concrete: the class item (1-based), its strength
  // number [MPa] and the whole set, from which a changed class computes
  // fctd.
  TZbrojenieObszaru ZestawBetonu{};
  // Of the design set of the place: the concrete class, the reinforcement
  // label and the nominal covers of the X and Y layers in use [mm].
  std::string KlasaBetonu;
  std::string Zbrojenie;
  // The reinforcement gathered over the place's elements.
  zelbet::ZbrojenieMiejscaPrzebicia ZbrojenieMiejsca;
  std::array<double, 2> OtulinaNominalna{};
  std::string Opis;  // the description the place starts with
  // Shows (or hides) the fields of the test force.
  void PokazSileTestowa(bool pokaz);
  // The load group of a point force: `wariant` the line of its cases
  // (empty hides the three labels), P [kN] and the place.
  void PokazSileSkupiona(const std::string& wariant);
  // The cases chosen for a point force, for the report.
  std::vector<zelbet::SchematPrzebicia> Schematy;

 private:
  Wyniki& w_;
  zelbet::Przebicie& p_;
  // Recomputes the place and shows the verdict.
  void Przelicz();
  void PokazWynik();
  // The verdict and the quantities of the check by EN 6.4; bad input said
  // once (dialog_przebicia_en.cpp).
  void PokazWynikEN();
  // The stirrups chosen by EN (6.52): the check again with their fywd.
  void PoliczStrzemionaEN();
  std::string OstatnieBledneDane_;
  // Enter in a numeric field: `ustaw` takes the number read.
  void PoleLiczby(ui::WinControl& e, std::function<void(double)> ustaw);
  // An up-down of a field: `krok` takes +1 or −1.
  void Strzalki(ui::UpDown& u, std::function<void(int)> krok);
  void Rozmiesc();
  // "Dodaj" only while some contour point takes no part.
  void PokazDodaj();
  // A contour of no area: said on the picture, nothing else changes.
  void ZerowePole();
  void PokazGruboscKonturu();
  // The column group by the kind of column and its round flag.
  void PokazSlup(bool poZaznaczeniu);
  void WypelnijListy();
  void WypelnijSredniceStrzemion();
  void PokazZbrojenie();
  void WypelnijSredniceX(ui::ComboBox& c, int stal, int numer);
  void PokazGrubosc();
  void ZmianaBetonu();
  void ZmianaStaliStrzemion();
  void ObliczStrzemiona();
  // fyd of the chosen stirrup steel in the situation of the place.
  double FydWybranejStali() const;
  // The column or pier variant: ticked radio and the list.
  void PokazWarianty();
  void ZmianaWariantu(std::int32_t wariant);
  double FydInnej_ = 0;
  double WytrzymaloscInnego_ = 0;
  bool Wypelnione_ = false;
  std::string EtykietaKlasy_;  // the design set's class as the list shows it
};

}  // namespace qd6::wyniki
