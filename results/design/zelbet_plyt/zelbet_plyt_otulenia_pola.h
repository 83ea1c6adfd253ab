#pragma once
// The number boxes that every cover dialog has alike: the allowance for
// deviation Δc_dev and the allowance boxes of a face (the safety element
// and the two reductions), with the tick that opens each of them, the keys
// they take, the limits of Enter and of the arrows.
#include <array>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <utility>

#include "common/liczby.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "ui/formularz.h"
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

// The eleven exposure classes "X0" … "XS3" into a drop-down list.
void WypelnijEkspozycje(ui::ComboBox& c);

// The group " Dodatki " of a face: the safety element and the two
// reductions, each a tick, its box and its arrows; the names of each
// allowance's three controls are "CheckBox", "Edit" and "UpDown" with the
// stem the dialog gives it.
struct TDodatkiOtulin {
  TDodatkiOtulin(ui::WinControl* rodzic, const char* grupa, const std::array<const char*, 3>& rdzenie);
  ui::GroupBox Grupa;
  ui::CheckBox CheckBoxBezp, CheckBoxOchSt, CheckBoxOchBet;
  ui::Edit EditBezp, EditOchSt, EditOchBet;
  ui::UpDown UpDownBezp, UpDownOchSt, UpDownOchBet;
  // The captions: " Dodatki ", "Bezpieczeństwo", `stal`, "Ochrona betonu".
  void Ustaw(const char* stal);
  // The three boxes as allowance fields of the kinds given.
  std::array<PoleDodatku, 3> Pola(RodzajDodatku stal, RodzajDodatku beton);
  // The boxes with their arrows, each "?" beside its box.
  ui::Item Opis(ui::SpeedButton* pomocBezp, ui::SpeedButton* pomocStal, ui::SpeedButton* pomocBetonu);
};

// What every cover dialog has: the set it writes, the concrete class and
// the Enter prompt at its foot, OK and "Anuluj" (last in the tab order,
// where they stand), the "?" of its inputs and its showing at a place.
class TFormOtulin : public ui::Form {
 public:
  ui::Label LabelBet{this, "LabelBet"}, LabelEnter{this, "LabelEnter"};
  ui::Button ButtonOK{this, "ButtonOK"}, ButtonAnuluj{this, "ButtonAnuluj"};

  // The inputs filled from the set when the form shows.
  virtual void FormActivate() = 0;
  // Every input into the set, then the covers computed and shown.
  virtual void PrzeliczOtulenia() = 0;
  virtual void ButtonOKClick() = 0;
  // Shown modally at the given place; the modal result.
  int PokazW(int lewo, int gora);

 protected:
  TFormOtulin(Wyniki& w, const char* nazwa, const char* tytul);
  TZbrojenieObszaru& Z();
  // "Anuluj": a layer still without a cover takes 30 mm, the dialog ends
  // with mrAbort.
  virtual void ButtonAnulujClick();
  // Each button opens its topic of the prompter and gives the focus back to
  // OK; a button without a caption of its own shows "?".
  void PodlaczPomoce(std::initializer_list<std::pair<ui::SpeedButton*, const char*>> pomoce);
  // The result boxes: read-only on the information colour.
  static void UstawWyniki(std::initializer_list<ui::Edit*> pola);
  void PokazBeton();
  Wyniki& w_;
  bool wczytywanie_ = false;
};

}  // namespace qd6::wyniki
