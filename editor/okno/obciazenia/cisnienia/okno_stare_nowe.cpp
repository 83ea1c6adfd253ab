#include "editor/okno/obciazenia/cisnienia/okno_stare_nowe.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

bool UstawSposobZmiennych(Edytor& e, bool stary) {
  std::vector<TTypObcCiaglego> typy;
  if (!CzytajRekordy(e.Pliki().TYC, typy)) return false;
  const std::vector<std::int32_t>& lista = e.Obciazenia.TypyZmienneDoUstalenia;
  for (std::size_t n = 1; n <= typy.size(); ++n) {
    TTypObcCiaglego& t = typy[n - 1];
    const bool wybrany = lista.empty() ? t.Rodzaj == TRodzajObcCiaglego::rcCiezar && t.P[1] != 0
                                       : std::find(lista.begin(), lista.end(), static_cast<std::int32_t>(n)) != lista.end();
    if (wybrany) t.P[3] = stary ? 2.0f : 1.0f;
  }
  if (e.Pliki().TYC.ZapiszWszystkie(typy) != StanPliku::Ok) return false;
  e.Naglowek().ModelZmieniony = 1;
  return ZapiszNaglowekZadania(e);
}

bool ZamienZmienneNaStale(Edytor& e) {
  std::vector<TTypObcCiaglego> typy;
  if (!CzytajRekordy(e.Pliki().TYC, typy)) return false;
  std::vector<std::int32_t> zmienione;
  for (std::size_t n = 1; n <= typy.size(); ++n) {
    TTypObcCiaglego& t = typy[n - 1];
    if (t.P[1] == 0) continue;
    t.P[1] = 0;
    t.P[3] = 2.0f;
    zmienione.push_back(static_cast<std::int32_t>(n));
  }
  if (e.Pliki().TYC.ZapiszWszystkie(typy) != StanPliku::Ok) return false;
  if (e.Pliki().CIS.Istnieje()) {
    std::vector<TCisnienie> cis;
    if (!CzytajRekordy(e.Pliki().CIS, cis)) return false;
    for (TCisnienie& c : cis)
      if (std::find(zmienione.begin(), zmienione.end(), c.Typ) != zmienione.end()) c.Polozenie = 1.0;
    if (e.Pliki().CIS.ZapiszWszystkie(cis) != StanPliku::Ok) return false;
  }
  e.Naglowek().ModelZmieniony = 1;
  return ZapiszNaglowekZadania(e);
}

TFormStareNowe::TFormStareNowe(Edytor& e, std::function<void()> zmieniono, std::function<void(ui::KeyChar&)> klawisz)
    : Form("TFormStareNowe"), e_(e), zmieniono_(std::move(zmieniono)) {
  SetCaption("Obciążenie ciągłe");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  Label1.SetCaption("Wybierz sposób liczenia");
  Label2.SetCaption("zmiennych obciążeń  ciągłych");
  RadioButtonStary.SetCaption("Stary sposób");
  RadioButtonNowy.SetCaption("Nowy sposób");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetFlat(true);
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  ButtonOK.SetCaption("OK");
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  ButtonOK.OnKeyPress = [this, klawisz = std::move(klawisz)](ui::Component*, ui::KeyChar& k) {
    if (k == '\b') {
      k = 0;
      ButtonOK.SetFocus();
      return;
    }
    if (klawisz) klawisz(k);
  };
  ui::Describe(*this, {ui::Column{&Label1, &Label2}.Gap(0), &RadioButtonStary, &RadioButtonNowy,
                       ui::Buttons{&SpeedButtonAnuluj, &SpeedButtonHelp, ui::Stretch(), &ButtonOK}});
  RadioButtonStary.OnClick = [this](ui::Component*) { Wybrano(true); };
  RadioButtonNowy.OnClick = [this](ui::Component*) { Wybrano(false); };
  PokazPorade(e_, 1, "Zmienne obciążenia ciągłe");
  ButtonOK.SetFocus();
}

void TFormStareNowe::Wybrano(bool stary) {
  if (!(stary ? RadioButtonStary : RadioButtonNowy).Checked()) return;
  if (UstawSposobZmiennych(e_, stary) && zmieniono_) zmieniono_();
  ButtonOK.SetFocus();
}

namespace {

const ui::FormRegistration kRejestracjaStaregoINowego{"Tobrin6", "TFormStareNowe", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) { return std::make_unique<TFormStareNowe>(e, nullptr, nullptr); });
}};

}  // namespace

}  // namespace qd6::edytor
