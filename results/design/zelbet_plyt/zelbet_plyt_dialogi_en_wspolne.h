#pragma once
// What the EN data dialogs of plates, walls and shells share: the load
// multiplier of a load case chosen as the design's variant, the limits of
// αcc, αct and kt, the cement hint, the EN steel grades with the bars they
// offer, and the rules of the membrane minimum boxes of walls and shells.
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "common/liczby.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

struct Wyniki;
struct TStanZelbetuPlyt;

// Task-header byte of the chosen variant's load multiplier, in hundredths.
inline constexpr int kBajtMnoznikaWariantu = 194;

// The load basis of the set shown: the envelope (`obwiednia`) or one
// variant. The chosen radio button stands out, the controls of that basis
// are shown and those of the other hidden, and its list takes the set's
// envelope kind or variant (the first item when the stored one is not in
// the list).
void PokazPodstaweObciazen(const TZbrojenieObszaru& z, bool obwiednia, ui::RadioButton& obw, ui::RadioButton& war,
                           ui::ComboBox& listaObw, ui::ComboBox& listaWar, std::initializer_list<ui::Control*> doObwiedni,
                           std::initializer_list<ui::Control*> doWariantu);

// The multiplier box: Enter (MnoznikWariantuPoEnter, then OK has the
// focus), the arrows, the keys of a number and the Enter label meanwhile.
void PodlaczPoleMnoznika(Wyniki& w, ui::Edit& mn, ui::UpDown& strzalki, ui::Label& enter, ui::WinControl& ok);
// The set designed for variant `wariant` (1-based): the multiplier of the
// header (hundredths) becomes both factors (+) and (−) of that variant, and
// the task header is written.
void ZapiszMnoznikWariantu(Wyniki& w, std::size_t wariant);
// Enter in the multiplier box: the value in hundredths into the header;
// above 2,55 it says "Przyjęto mnożnik obciążenia: 2,55" and takes 2,55.
void MnoznikWariantuPoEnter(Wyniki& w, ui::Edit& mn);
// An arrow of the multiplier: the hundredths one up or down within 10 … 255.
void MnoznikWariantuPoStrzalce(Wyniki& w, ui::Edit& mn, bool wGore);
// The multiplier of variant `wariant` (1-based) chosen in the list: with
// `jedynka` (an added variant, or any variant where the dialog says so)
// it shows "1,0", read-only on yellow without arrows, and the header takes
// 100; a load case takes the rule of MnoznikPrzypadku and is editable on
// `tlo` with arrows.
void MnoznikWybranegoWariantu(Wyniki& w, std::int32_t wariant, bool jedynka, ui::Edit& mn, ui::UpDown& strzalki,
                              ui::Color tlo);

// αcc (above 1 becomes 1, between 0 and 0,8 becomes 0,8 and the box says
// so), αct as typed and kt (above 1 becomes 1, between 0 and 0,85 becomes
// 0,85) from their boxes into the set.
void WspolczynnikiBetonuZPol(const UstawieniaLiczb& u, ui::ComboBox& acc, ui::ComboBox& act, ui::ComboBox& kt,
                             TZbrojenieObszaru& z);
// The age typed in days, at least 3 (a smaller value is written back as "3 dni").
int WiekBetonuZPola(const UstawieniaLiczb& u, ui::Edit& czas);
// The concrete boxes that the EN data dialogs of walls and shells wire
// alike: the class list (a change runs `beton`), the age in days (a change
// runs `czas`; Enter writes the set's age with " dni", the arrows step it),
// αcc, αct, kt and ν (a change or Enter runs `wspolczynniki`), the cement
// class and "dla Polski" into the set (then `przelicz`), the cements of the
// class under its "?"; each ends with OK focused.
struct PolaBetonuEN {
  ui::ComboBox& Bet;
  ui::SpeedButton& PomocCementu;
  ui::Edit& Czas;
  ui::UpDown& StrzalkiCzasu;
  ui::ComboBox &Acc, &Act, &Kt, &Ni, &Cem;
  ui::CheckBox& RP;
  ui::Label& Enter;
  ui::WinControl& OK;
};
void PodlaczPolaBetonuEN(Wyniki& w, const PolaBetonuEN& p, const std::function<void()>& beton,
                         const std::function<void()>& czas, const std::function<void()>& wspolczynniki,
                         const std::function<void()>& przelicz);
// The envelope kind `rodzaj` of an EN set stored (1 "Automat wg EN", 2 the
// EN combinations of .DEN, 3 summation, 4 choice from the permanent
// loads): the envelope items of the results window follow it and the
// warnings of the kind are said. False, with "Nie ma zdefiniowanych
// kombinacji wg EN", when kind 2 has no .DEN file.
bool ZapiszObwiedniaEN(Wyniki& w, std::uint8_t rodzaj);
// The load basis of a wall or shell EN set from its group: the envelope of
// the kind chosen (false when the EN combinations it asks for are missing)
// or one variant (1 … 255) with its multiplier stored.
bool PobierzPodstaweObciazenEN(Wyniki& w, bool obwiednia, int obwiedniaIndeks, int wariantIndeks);
// A class chosen in the concrete list: fck from its name ("30" of
// "C30/37"), or for "Inny" asked by `zadajInny` until it is not zero (a
// cancel ends the asking); the set's class the item + 1.
void KlasaBetonuZListy(Wyniki& w, ui::ComboBox& klasy, const std::function<bool()>& zadajInny);
// The cover of layer k (0 dX … 3 gY) after an arrow: the first arrow of a
// face (bottom, top: `pierwszy`) steps by the bar of the face's other layer
// (the covers of the two directions differ by one bar), later ones by 1 mm.
double OtulinaPoStrzalceEN(const UstawieniaLiczb& u, const std::array<ui::Edit*, 4>& otuliny,
                           const std::array<ui::ComboBox*, 4>& srednice, bool (&pierwszy)[2], int k, bool wGore);
// The last step of taking an EN data dialog's layers into the set: without
// expert design a cover below its minimum is raised to it ("INFORMACJA"
// "Zwiększono niektóre otulenia"), two layers of one face in one place are
// warned of, the expert switch is stored and fct,eff takes fctm where the
// set has none.
void ZakonczWarstwyEN(Wyniki& w, TZbrojenieObszaru& z, bool ekspert);
// The map of the in-plane stresses, when shown, switched off by OK or
// "Anuluj" of a data dialog: its values dropped and the picture repainted.
void UkryjMapeNaprezen(TStanZelbetuPlyt& s);
// Each "?" button shows the help text of its keyword; then OK has the focus.
void PodlaczPomoce(Wyniki& w, ui::WinControl& ok, std::initializer_list<std::pair<ui::SpeedButton*, const char*>> pomoce);
// "INFORMACJA" "Cementy" with the cements of class `klasa` (0 R, 1 N, 2 S).
void PokazCementy(const Wyniki& w, int klasa);

// The EN grades "35G2Y" … "B500B" (0-based rows 0 … 8) with fyk in MPa as
// text; "Inna stal" (row 9) and beyond have none (nullptr).
const char* FykGatunkuEN(int wiersz);
// fyk of a row of the wall list, which has no strength dialog: the grades
// of `FykGatunkuEN` and "Inna stal" (row 9) taken as 500 MPa.
const char* FykGatunkuTarczyEN(int wiersz);
// The bars "6 mm" … "32 mm" that grade row `wiersz` (0-based) offers:
// "35G2Y" the first 6, "34GS" and "20G2VYb" the first 8, the others 9.
void WypelnijSredniceGatunkuEN(ui::ComboBox& lista, int wiersz);

// The membrane minimum boxes of a wall or shell set (both faces together):
// ratio in %, area in mm2/m, largest spacing in mm, ratio of a plain
// concrete member in %.
enum class MinimumTarczy { Procent, Pole, Rozstaw, Beton };
// The value after Enter (a plain-concrete ratio below 1e-6 becomes 0) or
// after an arrow (steps 0,1 %, 10 mm2/m, 1 mm, 0,1 %; not below 0,1 %, 28
// mm2/m, 20 mm, 0).
double MinimumTarczyPoEnter(MinimumTarczy r, double v);
double MinimumTarczyPoStrzalce(MinimumTarczy r, double v, bool wGore);
// Whether the value differs from the EN minimum (0,2 %, 300 mm2/m, 150 mm;
// within 1e-6), and whether it is weaker than it (a ratio below 0,19999, an
// area below 299,999, a spacing above 150,0001): on the designer's
// responsibility. A plain-concrete ratio is neither.
bool MinimumTarczyInneNizEN(MinimumTarczy r, double v);
bool MinimumTarczySlabszeNizEN(MinimumTarczy r, double v);
// The minimum group of a wall or shell dialog: its eight boxes (ratio X,
// Y, area X, Y, spacing X, Y, plain-concrete ratio X, Y) with their arrows,
// the spacings of a face under the spacing boxes, the plain-concrete tick
// and its boxes, "Minima wg PN-EN", the designer's-responsibility label and
// the group's "?".
struct TPolaMinimowTarczy {
  ui::GroupBox& Grupa;
  std::array<ui::Edit*, 8> Pola;
  std::array<ui::UpDown*, 8> Strzalki;
  ui::Label &RozX, &RozY;
  ui::CheckBox& Beton;
  ui::Label &LabelBetX, &LabelBetY;
  ui::SpeedButton& PN;
  ui::Label& Projekt;
  ui::SpeedButton& Pomoc;
  ui::Label& Enter;
  ui::WinControl& OK;
};
// What the two dialogs write in it differently.
struct TNapisyMinimowTarczy {
  const char* Grupa;
  std::array<const char*, 8> Pola;  // the boxes' first texts
  const char* Beton;                // the plain-concrete tick
  const char* Projekt;              // the designer's-responsibility label
  // The units Enter writes after the ratio, area, spacing and plain-concrete
  // ratio (an arrow writes "%", "mm2/m", " mm", "%").
  std::array<const char*, 4> JednostkiEnter;
  // "Minima wg PN-EN" hides again when a value is the code's (a shell);
  // otherwise it stays once shown (a wall).
  bool PNZnika;
  // An arrow gives the focus to OK (a wall).
  bool StrzalkaDoOK;
};
// The captions and first texts: the code's minima, the spacings of a face
// "300 mm", the plain-concrete boxes, "Minima wg PN-EN" and the label
// hidden, "?".
void UstawMinimaTarczy(const TPolaMinimowTarczy& p, const TNapisyMinimowTarczy& n);
// Enter and an arrow put the value of the box's kind back with its unit and
// drop the Enter prompt; the ratio, area and spacing show "Minima wg PN-EN"
// while the value differs from the code's and the designer's label while it
// is weaker. Enter gives the focus to OK. A spacing shows twice itself, the
// spacing of one face, under its box.
void PodlaczMinimaTarczy(const UstawieniaLiczb& u, const TPolaMinimowTarczy& p, const TNapisyMinimowTarczy& n);
// The spacing of one face under a spacing box: twice the box's value.
void PokazRozstawNaStrone(const UstawieniaLiczb& u, const ui::Edit& rozstaw, ui::Label& naStrone);

// The parts of the EN data dialogs of walls and shells that are laid out
// alike: what a dialog's constructor sets (Ustaw…, before the handlers are
// connected, so that no handler runs for the first state) and the
// description of the part (Opis…).
// A list's items and style.
void WypelnijListeEN(ui::ComboBox& c, std::initializer_list<const char*> pozycje,
                     ui::ComboBoxStyle styl = ui::csDropDownList);
// "Opis", the set's description, "Nr" and its number (read only).
struct TPolaNaglowkaEN {
  ui::Label& Opis;
  ui::Edit& EditOpis;
  ui::Label& Nr;
  ui::Edit& EditNr;
};
void UstawNaglowekEN(const TPolaNaglowkaEN& p);
ui::Row OpisNaglowkaEN(const TPolaNaglowkaEN& p);
// " Dla obciążeń z ": the envelope and its list, the variant, its
// multiplier and its list.
struct TPolaObciazenEN {
  ui::GroupBox& Grupa;
  ui::RadioButton& Obw;
  ui::RadioButton& War;
  ui::ComboBox& ListaObw;
  ui::ComboBox& NrWar;
  ui::Edit& Mn;
  ui::UpDown& StrzalkiMn;
  ui::SpeedButton& Lista;
  ui::SpeedButton& ListaWar;
  // The "?" of the envelope and of the variant, where a dialog has them.
  ui::SpeedButton* PomocObw = nullptr;
  ui::SpeedButton* PomocWar = nullptr;
};
void UstawObciazeniaEN(const TPolaObciazenEN& p);
ui::Group OpisObciazenEN(const TPolaObciazenEN& p);
// The situation: persistent and transient, accidental, fire, "dla Polski"
// and its advice; the captions of group and box as the dialog writes them.
struct TPolaSytuacjiEN {
  ui::GroupBox& Grupa;
  ui::RadioButton& Trwala;
  ui::RadioButton& Wyjatkowa;
  ui::RadioButton& Pozar;
  ui::CheckBox& RP;
  ui::SpeedButton& Pomoc;
};
void UstawSytuacjeEN(const TPolaSytuacjiEN& p, const char* podpis, const char* rp);
ui::Group OpisSytuacjiEN(const TPolaSytuacjiEN& p);
// The design values of the concrete in a row, as wide as the longest they
// show.
// The parts of a dialog whose controls bear these names (the wall's and
// the shell's); the buttons named apart in each are given.
template <class F>
TPolaNaglowkaEN PolaNaglowkaEN(F& f) {
  return {f.LabelOpis, f.EditOpis, f.LabelNr, f.EditNr};
}
template <class F>
TPolaObciazenEN PolaObciazenEN(F& f, ui::SpeedButton& lista) {
  return {f.GroupBoxObc, f.RadioButtonObw, f.RadioButtonWar, f.ComboBoxObw, f.ComboBoxNrWar,
          f.EditMn,      f.UpDownMn,       lista,            f.SpeedButtonListaWar};
}
template <class F>
TPolaSytuacjiEN PolaSytuacjiEN(F& f, ui::SpeedButton& pomoc) {
  return {f.GroupBoxSytuacja, f.RadioButtonTrwala, f.RadioButtonWyjatkowa, f.RadioButtonPozar, f.CheckBoxRP, pomoc};
}
ui::Row OpisWytrzymalosciBetonuEN(ui::Label& ecm, ui::Label& fck, ui::Label& fcd, ui::Label& fctm, ui::Label& fctk);
// One of the four layers: its grade, the grade's fyd, the bar (with what a
// dialog puts beside it) and the cover with its label.
ui::Group OpisWarstwyEN(ui::GroupBox& grupa, ui::ComboBox& stal, ui::Label& fyd, const ui::Item& srednica,
                        const ui::Item& etykietaOtuliny, ui::Edit& otulina, ui::UpDown& strzalki);

}  // namespace qd6::wyniki
