#pragma once
// What the PN-B data dialogs of plates and walls share: numbers with their
// units, the variant list of the load basis, the checks of the envelope
// kinds, and the preference file buttons.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "ui/kontrolki.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

struct Wyniki;

std::string Mm(const Wyniki& w, double v);
// The arrows of a bar-count box: the rounded count one up or down, not
// below 2 bars; of a spacing box: one millimetre, within 30 … 500 mm.
int LiczbaPoStrzalce(const Wyniki& w, const std::string& tekst, bool wyzej);
double RozstawPoStrzalce(const Wyniki& w, const std::string& tekst, bool wyzej);
std::string Mpa(const Wyniki& w, double v);

// The variant list: each load case "i" + separator + name, each added
// variant "n/m" + separator + name (n its number, m = n less the load cases).
void WypelnijListeWariantow(Wyniki& w, ui::ComboBox& lista, const std::string& separator);

// The load cases by attribute: permanent (codes 1 and 10) and variable
// (2, 3, 4 of either sign); whether a variant of code 1..4 has a factor
// other than 1.
int LiczbaWariantowStalych(Wyniki& w);
// The load multiplier (hundredths) of a load case chosen as the design's
// variant: none yet (0 or 100) gives 135 for a permanent case and 150
// otherwise; 135 on a case that is not permanent becomes 150 and 150 on a
// permanent one 135; a value of the user's own stays.
int MnoznikPrzypadku(int mnoznik, bool staly);
bool SaWariantyZmienne(Wyniki& w);
bool SaMnoznikiObciazenia(Wyniki& w);

// The warnings of an envelope kind when it is chosen (0 "Przez sumowanie",
// 1 "Wybór ze stałych"), with the count in brackets for the latter.
void OstrzezenieObwiedni(Wyniki& w, int indeks);
// The warnings of an envelope kind when the set is stored; the envelope
// items of the results window follow the kind.
void ZapiszObwiednieZestawu(Wyniki& w, int indeks);

// "Zapisz" of a preference file: a question when it exists; true when it
// was written.
bool ZapiszPlikPreferencji(Wyniki& w, const std::string& nazwa, const std::vector<std::string>& linie);
// "Usuń": true when the file was deleted.
bool UsunPlikPreferencji(Wyniki& w, const std::string& nazwa);
bool IstniejePlikPreferencji(Wyniki& w, const std::string& nazwa);
// Captions and hints of "Zapisz", "Usuń" and "?".
void UstawPrzyciskiPreferencji(ui::SpeedButton& zapisz, ui::SpeedButton& usun, ui::SpeedButton& pomoc);
// The preference file `nazwa` of a PN-B data dialog on its activation:
// "Usuń" shown while it exists; read into the set for a new place or a task
// without sets, "Zapisz" then purple. True when the task has sets.
bool CzytajPreferencjeDialogu(Wyniki& w, const std::string& nazwa, ui::SpeedButton& zapisz, ui::SpeedButton& usun);
// The bars of grade row `gatunek` (1-based) of a plate or of a wall
// (`tarcza`) in mm in the list; the set's bar `srednica` chosen when the
// list has it, else the grade's usual one.
void WypelnijSredniceZestawu(const UstawieniaLiczb& u, ui::ComboBox& lista, int gatunek, bool tarcza, double srednica);
// "Wymiarowanie eksperckie": while the set is only shown the tick keeps the
// set's choice; ticked, it asks "Kontynuować?" and "Nie" unticks it.
void PodlaczWymiarowanieEksperckie(Wyniki& w, ui::CheckBox& ekspert);

// The load-basis group " Dla obciążeń z " of a data dialog.
struct KontrolkiObciazen {
  ui::RadioButton& Obw;   // "Obwiedni"
  ui::RadioButton& War;   // "Wariantu"
  ui::ComboBox& ListaObw;
  ui::ComboBox& ListaWar;
  ui::SpeedButton& Lista;
};
// The captions and items of the group's controls (Ustaw…) and the group's
// description (Opis…).
void UstawGrupeObciazen(ui::GroupBox& grupa, const KontrolkiObciazen& k);
ui::Group OpisGrupyObciazen(ui::GroupBox& grupa, const KontrolkiObciazen& k);
// " Sytuacja ": "Trwała i przejściowa", "Wyjątkowa" and "Opis".
void UstawGrupeSytuacji(ui::GroupBox& grupa, ui::RadioButton& trwala, ui::RadioButton& wyjatkowa, ui::SpeedButton& opis);
ui::Group OpisGrupySytuacji(ui::GroupBox& grupa, ui::RadioButton& trwala, ui::RadioButton& wyjatkowa,
                            ui::SpeedButton& opis);
// The restraint pair "Zewnętrzne" / "Wewnętrzne" with their hints.
void UstawRodzajWymuszenia(ui::RadioButton& zew, ui::RadioButton& wew);
// At activation: the basis of the stored set, or for a task without sets
// the variant when there is one load case, else the envelope; a basis fixed
// once the task has another place.
void UstawPodstaweObciazen(Wyniki& w, const KontrolkiObciazen& k);
// Read-only, or a place other than the first: only the set's basis shows.
void PokazTylkoPodstaweZestawu(Wyniki& w, const KontrolkiObciazen& k);
// The click of either radio button.
void PodstawaObciazenKlik(Wyniki& w, const KontrolkiObciazen& k);
// "Lista": the attributes of the envelope or the parts of an added variant.
void ListaPodstawyObciazen(Wyniki& w, const KontrolkiObciazen& k);
// Stores the basis into the set (the envelope checks of the store).
void ZapiszPodstaweObciazen(Wyniki& w, const KontrolkiObciazen& k);

// "Oblicz" of a wall's data dialog runs `oblicz`; "X" and "Y" first make
// their direction the one the trial design shows.
void PodlaczObliczTarczy(Wyniki& w, ui::SpeedButton& oblicz, ui::SpeedButton& x, ui::SpeedButton& y,
                         const std::function<void()>& licz);
// OK of a place that has a set already: "Obliczyć na nowo zbrojenie?"; the
// own reinforcement map goes. With `mapaKazdegoMiejsca` (plates) the map
// goes whenever the task has sets, also for a new place. False when the
// answer was "Nie".
bool PotwierdzNoweObliczenie(Wyniki& w, bool mapaKazdegoMiejsca = false);
// "Oblicz": the envelope items of the set's kind and "Pokaż razem",
// "Obliczeniowe" ticked in the results window.
void ZaznaczObwiedniePoZestawie(Wyniki& w);
// "Oblicz" of a plate's or a wall's data dialog, the dialog staying open:
// the dialog's data stored (zapiszDane), the reinforcement mode on with the
// envelope items of the set (and "Obliczeniowe" of the variants with
// `wariantyObliczeniowe`), the variant of the set, the design of the
// structure (zbroj: ZbrojPlyte or ZbrojTarcze) with its layer flags, and the
// window redrawn with the design panel over its result buttons.
void ObliczWDialogu(Wyniki& w, const std::function<void()>& zapiszDane, void (*zbroj)(Wyniki&),
                    bool wariantyObliczeniowe = false);

// The angle of rotated bars ("Obrócony"): Enter keeps the typed value
// within −90 … 90° and the arrows step it by 5°; then OK has the focus.
void PodlaczKatZbrojenia(const Wyniki& w, ui::Edit& kat, ui::UpDown& strzalki, ui::Label& enter, ui::Button& ok);
// The checks of a design and a characteristic strength typed in two
// fields (neither zero, the design one not above the other): the first
// failing one is said and its field gets the focus; true when both pass.
bool WytrzymalosciPoprawne(const Wyniki& w, ui::Edit& obliczeniowa, ui::Edit& charakterystyczna);
// The strength fck of a typed concrete ("Inny") asked in the one-value
// dialog ("Wytrzymałość fck", seeded "10 MPa"), the result buttons of the
// results window off meanwhile: on OK fck and the cube strength fck / 0,8
// into the current set; otherwise `klasy` goes back to the set's class.
bool ZadajInnyBeton(Wyniki& w, ui::ComboBox& klasy);
// "Usuń zadane zbrojenie" of a data dialog: shown (with "Pamiętaj" and its
// "?") when not only viewing and an earlier design left provided bars in
// any layer of a point, ticked then as the CLOSE flag "UsunZad" remembers;
// "Pamiętaj" writes the tick's state to that flag.
void PokazUsunZadane(Wyniki& w, ui::CheckBox& usun, ui::SpeedButton& pamiec, ui::SpeedButton* pomoc);
void PodlaczPamiecUsunZadane(ui::CheckBox& usun, ui::SpeedButton& pamiec);
// The concrete values of the current EN set in the labels of a data
// dialog: "Ecm:" without decimals, "fck: ", "fcd: ", "fctm: " and "fctk: "
// (fctk,0,05 of the class) with two, each in MPa.
struct EtykietyBetonu {
  ui::Label &Ecm, &Fck, &Fcd, &Fctm, &Fctk;
};
void PokazWytrzymalosciBetonu(const Wyniki& w, const EtykietyBetonu& e);

// The two layers of one face of a plate or a shell (dX and dY below, gX and
// gY above) cannot lie at one depth: the X bars are the outer layer and the
// Y bars lie on them. The cover a data dialog proposes for an inner layer
// (dY, gY) is therefore the outer layer's cover plus the outer bar, or the
// inner layer's own proposal when that is more (mm).
inline bool WarstwaWewnetrzna(int k) { return k == 1 || k == 3; }
double OtulinaWarstwyWewnetrznej(double wlasna, double otulinaZewnetrznej, double fiZewnetrznej);
// The cover a dialog proposes for layer k from its minimum: for an inner
// layer as above, with the outer layer's cover and bar as its cover edit
// and diameter list show them.
double PropozycjaOtuliny(const Wyniki& w, const std::array<ui::Edit*, 4>& otuliny,
                         const std::array<ui::ComboBox*, 4>& srednice, int k, double minimum);
// After the bar of the outer layer k (dX, gX) changed: an inner layer whose
// cover lies inside the outer bars moves onto them; one that the engineer
// put outside them keeps its cover.
void PrzesunWarstweWewnetrzna(const Wyniki& w, const std::array<ui::Edit*, 4>& otuliny,
                              const std::array<ui::ComboBox*, 4>& srednice, int k);
// Whether the bars of two layers of one face, covers c and diameters fi
// (mm), take up the same place: their depths overlap.
bool WarstwyWJednymMiejscu(double c1, double fi1, double c2, double fi2);
// The warning of a data dialog before its design runs, for each face whose
// two layers the covers and diameters (dX, dY, gX, gY) put in one place:
// "UWAGA" "Warstwy dX i dY leżą w jednym miejscu" / "(otulenie dY co
// najmniej " the outer cover + its bar " mm)". The set is stored and
// designed all the same, as after the dialog's other warnings.
void OstrzezOWarstwachWJednymMiejscu(Wyniki& w, const double (&otuliny)[4], const double (&srednice)[4]);
}  // namespace qd6::wyniki
