// The EN crack data dialog of walls: the shell dialog's controls moved down
// for the exposure class and the crack width, the wall's own crack file,
// the humidity place read from the stored humidity, and OK without a
// variant deleting the crack data.
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_tarczy_en.h"

#include <algorithm>
#include <memory>

#include "common/rekordy_zbrojenia_plyt.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi_en_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_stan.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/opis_wariantu.h"
#include "results/projekt_miejsca.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

namespace {

// The header byte set when a shell task is designed as a wall.
constexpr int kPowlokaTarczowa = 195;

void Pokaz(ui::Edit& e, const std::string& t) {
  e.SetText(t);
  e.SetReadOnly(true);
  e.SetColor(ui::clInfoBk);
}

}  // namespace

TFormRysyTarczyEN::TFormRysyTarczyEN(Wyniki& w, const std::string& ekspozycja) : TFormRysyPowEN(w, "TFormRysyTarczyEN") {
  SetCaption("Zarysowanie tarcz wg PN-EN 1992-1-1:2008");
  LabelEksp.SetCaption("Klasa");
  LabelEksp2.SetCaption("ekspozycji");
  Pokaz(EditEksp, ekspozycja);
  SpeedButtonOpis.SetCaption("Opis");
  LabelRysa.SetCaption("Szerokość ");
  LabelRysa2.SetCaption("rozwarcia rysy");
  Pokaz(EditRysa, "0,3 mm");
  GroupBoxBet.SetCaption(" Średnia wytrzymałość  betonu ");
  RadioButtonZbrZew.SetCaption("Od stron zewnętrznych tarczy");
  RadioButtonZbrWew.SetCaption("Od środka tarczy");
  PodlaczPomoce(w_, ButtonOK, {{&SpeedButtonOpis, "Żelbet/Klasa ekspozycji"}});
  // The exposure class and the crack width take a row above the rest.
  Opisz({{ui::Column{&LabelEksp, &LabelEksp2}.Gap(0), ui::Chars(EditEksp, 6), &SpeedButtonOpis, ui::Space(16, 0),
          ui::Column{&LabelRysa, &LabelRysa2}.Gap(0), ui::Chars(EditRysa, 6)},
         {},
         {}});
}

// A shell designed as a wall keeps its crack records in .RYS, where the
// shell's crack map reads them; the dialog reads them there too.
PlikZadania TFormRysyTarczyEN::PlikOdczytu() {
  const bool powloka = BajtNaglowka(w_.NaglowekZadania, kPowlokaTarczowa) != 0;
  return w_.Plik(powloka ? "RYS" : "RYT", sizeof(TRysaPlyty));
}

void TFormRysyTarczyEN::FormActivate() {
  if (aktywowany_) return;
  const bool bylPlik = PlikOdczytu().Istnieje() && PlikOdczytu().LiczbaRekordow() > 0;
  TFormRysyPowEN::FormActivate();
  if (!bylPlik) {
    if (w_.LiczbaDodanych() > 0) SpeedButtonUsunDodane.SetVisible(true);
    return;
  }
  // The place of the stored humidity, the humidity itself left as stored.
  const std::string wilgotnosc = EditWilg.Text();
  wczytywanie_ = true;
  (w_.ZelbetPlyt.RysaPlyty.Wilgotnosc < 51 ? RadioButtonWew : RadioButtonZew).SetChecked(true);
  EditWilg.SetText(wilgotnosc);
  wczytywanie_ = false;
  ButtonOK.SetFocus();
}

// Without a chosen variant OK deletes the task's crack data (asked first
// when there are any) and every variant's crack mark.
void TFormRysyTarczyEN::ButtonOKClick() {
  if (!w_.ZelbetPlyt.WariantyDoRys.empty()) {
    TFormRysyPowEN::ButtonOKClick();
    return;
  }
  if (UsunDaneBezWariantu()) SetModalResult(ui::mrOk);
}

std::string EkspozycjaTarczy(const Wyniki& w) {
  return NazwyEkspozycji[std::min<int>(w.ZelbetPlyt.AktualneDaneZelb.EkspozycjaTarczy, 10)];
}

namespace {

// On OK the crack variant is the shown one.
bool PoDialoguRys(Wyniki& w, int wynik) {
  if (wynik != ui::mrOk) return false;
  const std::int32_t v = w.ZelbetPlyt.RysaPlyty.Wariant;
  if (v >= 1) w.BiezacyWariant = v;
  (void)ZmienWariant(w);  // called for the variant menu it settles
  return true;
}

}  // namespace

int PokazRysyTarczyEN(Wyniki& w, const std::string& ekspozycja) {
  TFormRysyTarczyEN f(w, ekspozycja);
  return PokazDialogWMiejscu(w, f);
}

bool DaneRysTarczyEN(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  if (s.Okno.UstawDostepPrzyciskow) s.Okno.UstawDostepPrzyciskow(false);
  const int wynik = PokazRysyTarczyEN(w, EkspozycjaTarczy(w));
  if (s.Okno.UstawDostepPrzyciskow) s.Okno.UstawDostepPrzyciskow(true);
  return PoDialoguRys(w, wynik);
}

bool DaneRysTarczyENPowloki(Wyniki& w) {
  TFormRysyTarczyEN f(w, EkspozycjaTarczy(w));
  PrzygotujDialog(w, f, 50, 50);
  return PoDialoguRys(w, f.ShowModal());
}

namespace {

// The wall's dialog with its exposure class.
const ui::FormRegistration kRejestracjaRysTarczyEN{"Varnel6", "TFormRysyTarczyEN", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) { return std::make_unique<TFormRysyTarczyEN>(w, "XC3"); });
}};

}  // namespace

}  // namespace qd6::wyniki
