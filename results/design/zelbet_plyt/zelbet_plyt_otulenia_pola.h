#pragma once
// The number boxes that every cover dialog has alike: the allowance for
// deviation Δc_dev and the allowance boxes of a face (the safety element
// and the two reductions), with the tick that opens each of them, the keys
// they take, the limits of Enter and of the arrows.
#include <array>
#include <cstdint>
#include <functional>
#include <string>

#include "common/liczby.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "ui/opis_formularza.h"
#include "ui/pojemniki.h"

namespace qd6::wyniki {

struct Wyniki;

// The Δc_dev box of a cover dialog: Enter limits the value to Min … Max
// (whole millimetres when `Calkowite`, else as typed) and moves the focus
// to OK; an arrow steps by 1 within Min … Max. `Prefabrykaty` (when there
// is one) is shown while the value is below 5 mm.
struct PoleOdchylki {
  ui::Edit& Edit;
  ui::UpDown& Strzalki;
  ui::Label* Prefabrykaty;
  ui::Label& Enter;
  ui::WinControl& OK;
  double Min = 0, Max = 10;
  bool Calkowite = false;
  std::function<void()> Przelicz;
};
void PodlaczPoleOdchylki(const UstawieniaLiczb& u, const PoleOdchylki& p);
// The box opened for typing (window colour, arrows) or shut on "10 mm"
// (read-only on the information colour, no arrows, the precast label off).
void OtworzPoleOdchylki(ui::Edit& e, ui::UpDown* strzalki, ui::Label* prefabrykaty, bool otwarte);
// The Δc_dev of the box limited to min … max; a value outside is written
// back as the limit and " mm" unless `przepisz` is false (while it is being
// typed: a rewrite under the caret would turn a typed "3" into "35 mm").
double OdchylkaZPola(const UstawieniaLiczb& u, ui::Edit& e, double min, double max, bool przepisz = true);

// The kinds of an allowance box: the safety element (at least 1 mm on
// Enter, arrows not below 0), a reduction (entered negative: a positive
// value v becomes −v, arrows not above 0), the bottom concrete protection
// (a positive entry becomes −1 mm).
enum class RodzajDodatku { Bezpieczenstwo, Redukcja, RedukcjaDolna };
struct PoleDodatku {
  ui::CheckBox& Tick;
  ui::Edit& Edit;
  ui::UpDown& Strzalki;
  RodzajDodatku Rodzaj;
};
// The tick opens its box (window colour, arrows) or shuts it on "0 mm";
// `przelicz` runs after a tick, `zmiana` on every change of the box's text
// (Enter and the arrows rewrite it).
void PodlaczPoleDodatku(const UstawieniaLiczb& u, const PoleDodatku& p, ui::Label& enter, ui::WinControl& ok,
                        const std::function<void()>& przelicz, const std::function<void()>& zmiana);
// A stored allowance into its box and tick (nothing for 0): the number,
// turned negative for a reduction, and " mm".
void WpiszDodatek(const UstawieniaLiczb& u, const PoleDodatku& p, int v);
// The allowance of a ticked box as a whole number of millimetres (a
// reduction, typed negative, as its size); 0 when not ticked.
std::uint8_t DodatekZPola(const UstawieniaLiczb& u, const PoleDodatku& p);

// The concrete class that the exposure chosen in `lista` asks for, against
// the current set's class: "Zamienić beton na C…?" — "Tak" raises the set's
// class (true), "Nie" puts the list back to `zapisana` (with `wczytywanie`
// raised, so that its change handler does nothing) and gives false.
bool ProponujKlaseBetonu(Wyniki& w, ui::ComboBox& lista, int zapisana, bool& wczytywanie);
// "C" and the class name of the set's concrete, "Inny" for the typed one.
std::string NazwaBetonuZestawu(int beton);

// The inputs that the plate and shell cover dialogs share: the two faces'
// exposure lists and allowances, the uneven surface, abrasion, the precast
// bottom and the group of the whole element.
struct TPolaOtulin {
  ui::ComboBox &EksG, &EksD;
  std::array<PoleDodatku, 6> Dodatki;  // top (+) safety, steel, concrete; bottom (−) the same
  ui::CheckBox &NierPow, &Scier;
  ui::ComboBox& ListaScier;
  ui::Edit& EditScier;
  ui::CheckBox& Pref;
  ui::GroupBox& Element;
  ui::Label &LabelDKrusz, &LabelObiekt, &LabelPodloze;
  ui::ComboBox &DKrusz, &Obiekt, &Podloze;
  ui::CheckBox &Plyta, &Kontrol, &Lat100, &KontroOdch;
  ui::Edit& EditKontroOdch;
  ui::UpDown& StrzalkiKontroOdch;
  ui::Label& Prefabrykaty;
};
// The "?" of the inputs that the plate and shell cover dialogs share.
struct TPomoceOtulin {
  ui::SpeedButton &Bezp, &OchSt, &OchBet, &NierPow, &Scier, &Pref, &Plyta, &Kontrol, &Lat100, &Odch, &Obiekt;
};
// A face of a cover dialog: its group's caption, "Klasa ekspozycji" with
// the eleven classes, the group " Dodatki " with the three allowances (the
// steel one captioned `stal`).
void UstawStrone(ui::GroupBox& grupa, const char* napis, ui::Label& etykieta, ui::ComboBox& klasy,
                 ui::GroupBox& dodatki, const PoleDodatku* pola, const char* stal);
// The abrasion tick with its list and box (hidden until ticked).
void UstawScieranie(const TPolaOtulin& p);
// The lists and ticks of the whole element's group.
void UstawGrupeElementu(const TPolaOtulin& p);
// Where they stand, each "?" beside its input: the top (+) face (its class
// and "Opis klas", the allowances, the uneven surface, abrasion), the bottom
// (−) face (its class, the allowances, the precast bottom), and the whole
// element (the lists at the left, the ticks at the right; a shell's "in
// the ground" tick below them).
ui::Item OpisGornejStrony(ui::GroupBox& grupa, ui::Label& etykieta, ui::ComboBox& klasy, ui::SpeedButton& opisKlas,
                          ui::GroupBox& dodatki, const TPolaOtulin& p, const TPomoceOtulin& h);
ui::Item OpisDolnejStrony(ui::GroupBox& grupa, ui::Label& etykieta, ui::ComboBox& klasy, ui::GroupBox& dodatki,
                          const TPolaOtulin& p, const TPomoceOtulin& h);
ui::Item OpisGrupyElementu(const TPolaOtulin& p, const TPomoceOtulin& h, ui::CheckBox* grunt = nullptr,
                           ui::SpeedButton* pomocGrunt = nullptr);
// "Obiekt": the subsoil only for "Fundament", the hint of the drying.
void ZmianaObiektu(const TPolaOtulin& p);
// Abrasion: the tick shows its list and box (XM1 and "5 mm" unless the set
// is being shown), an XM class its allowance; both recompute.
void PodlaczScieranie(const TPolaOtulin& p, const bool& wczytywanie, const std::function<void()>& przelicz);
// The inputs into the set (exposures, allowances, member data, object and
// subsoil, aggregate); the Δc_dev of the box, at most 10 mm, returned.
double PobierzWyboryOtulin(const UstawieniaLiczb& u, const TPolaOtulin& p, TZbrojenieObszaru& z);
// Activation: a set without concrete data takes the defaults of a dry
// interior (X0 for C12/15, else XC1; "Strop A", "Gruntowe", XM1, "10 mm"),
// otherwise every stored choice fills its input.
void WpiszWyboryOtulin(const UstawieniaLiczb& u, const TPolaOtulin& p, const TZbrojenieObszaru& z);

// The eleven exposure classes "X0" … "XS3" into a drop-down list.
void WypelnijEkspozycje(ui::ComboBox& c);

}  // namespace qd6::wyniki
