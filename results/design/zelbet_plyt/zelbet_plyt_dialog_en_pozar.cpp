// The fire conditions of the EN data dialogs of plates and shells: the fire
// record of the place (its record of .PPO), its check box with "Zmień" and
// "Pokaż", and the covers of the bottom bars that the fire class asks for.
#include <algorithm>
#include <vector>

#include "common/liczby.h"
#include "results/design/zelbet_plyt/zelbet_plyt_pozar_danych.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en.h"
#include "results/czytanie_zadania.h"
#include "results/design/zelbet_plyt/zelbet_plyt_pozar.h"
#include "results/design/zelbet_plyt/zelbet_plyt_stan.h"
#include "komunikaty/komunikat.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/wyniki.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi_wspolne.h"

namespace qd6::wyniki {

namespace {

constexpr int kRei[6] = {30, 60, 90, 120, 180, 240};

}  // namespace

TPozarDanych::TPozarDanych(Wyniki& w, ui::CheckBox& ppoz, ui::SpeedButton& zmien, ui::SpeedButton& pokaz,
                           const std::array<ui::ComboBox*, 4>& fi, const std::array<ui::Edit*, 4>& otulina,
                           ui::WinControl& ok, std::function<void()> przelicz)
    : w_(w), ppoz_(ppoz), zmien_(zmien), pokaz_(pokaz), fi_(fi), otulina_(otulina), ok_(ok),
      przelicz_(std::move(przelicz)) {}

// Activation: the place's stored class, dropped when its record lost the
// element data (a new region starts without one).
void TPozarDanych::Czytaj() {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  TZbrojenieObszaru& z = s.AktualneDaneZelb;
  s.WarunkiPPoz = TWarunkiPPoz{};
  if (s.DefiniowanieMiejsca) {
    z.Pozar = 0;
    return;
  }
  const PlikZadania plik = PlikPPoz(w_);
  if (!plik.Istnieje()) return;
  std::vector<TWarunkiPPoz> ppo;
  if (!CzytajPlik(w_, plik, ppo) || ppo.empty()) return;
  const std::size_t n = static_cast<std::size_t>(std::max(1, s.NrMiejsca));
  s.WarunkiPPoz = n <= ppo.size() ? ppo[n - 1] : ppo.front();
  z.Pozar = static_cast<std::uint8_t>(std::clamp(s.WarunkiPPoz.Klasa, 0, 6));
  if (z.Pozar != 0 && s.WarunkiPPoz.Element == 0) {
    Komunikat(w_, "UWAGA", "Zadaj na nowo", "warunki p-pożarowe");
    z.Pozar = 0;
  }
}

// Later in the activation: a foundation has no fire conditions; a stored
// class ticks the box (which runs its action).
void TFormDaneZelbEN::PokazPozar() {
  const TZbrojenieObszaru& z = Z();
  if (z.Obiekt == 1) {
    CheckBoxPpoz.SetVisible(false);
  } else {
    CheckBoxPpoz.SetChecked(z.Pozar != 0);
  }
  pozar_.Opis();
}

void TPozarDanych::Opis() {
  const std::uint8_t klasa = w_.ZelbetPlyt.AktualneDaneZelb.Pozar;
  ppoz_.SetCaption(klasa != 0 ? "REI " + std::to_string(kRei[klasa - 1]) : "Zabezp. pożarowe");
  ppoz_.GetFont().Style = klasa != 0 ? ui::FontStyles{ui::fsBold} : ui::FontStyles{0};
  zmien_.SetVisible(klasa != 0);
  pokaz_.SetVisible(klasa != 0);
}

void TPozarDanych::Pokaz() {
  PokazWarunkiPPozMiejsca(w_);
  ok_.SetFocus();
}

void TPozarDanych::Klik() {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  TZbrojenieObszaru& z = s.AktualneDaneZelb;
  if (wTrakcie_) return;
  wTrakcie_ = true;
  int grupa = -1;
  bool jedna = true;
  for (std::int32_t e = 1; e <= static_cast<std::int32_t>(w_.ElementyPlaskie.size()); ++e) {
    if (!ElementPlaskiWidoczny(w_, e)) continue;
    const int g = w_.ElementyPlaskie[static_cast<std::size_t>(e - 1)].Grubosc;
    if (grupa >= 0 && g != grupa) jedna = false;
    grupa = g;
  }
  std::int32_t klasa = z.Pozar;
  if (!jedna) {
    Komunikat(w_, "UWAGA", "Wymiarowany obszar musi", "mieć jedną grubość");
    ppoz_.SetChecked(false);
    klasa = 0;
  } else if (ppoz_.Checked()) {
    // A first protection is offered the class of the last place.
    std::vector<TWarunkiPPoz> ppo;
    if (s.WarunkiPPoz.Klasa == 0 && PlikPPoz(w_).Istnieje() && CzytajPlik(w_, PlikPPoz(w_), ppo) && !ppo.empty())
      s.WarunkiPPoz.Klasa = ppo.back().Klasa;
    klasa = WarunkiPPozMiejsca(w_);
    z.Pozar = static_cast<std::uint8_t>(klasa);
    OtulinaPozarowa();
    if (klasa == 0) ppoz_.SetChecked(false);
  } else if (z.Pozar != 0) {
    if (Komunikat(w_, "PYTANIE", "Usunąć warunki pożarowe?", "", "Nie", "Tak")) {
      ppoz_.SetChecked(true);
    } else {
      klasa = 0;
      s.WarunkiPPoz.Klasa = 0;
      s.WarunkiPPoz.OdlegloscOsi = 0;
      z.Pozar = 0;
      przelicz_();
      OtulinaPozarowa();
      if (PlikPPoz(w_).Istnieje()) (void)ZapiszWarunkiPPozMiejsca(w_);  // its message is shown
    }
  }
  z.Pozar = static_cast<std::uint8_t>(std::clamp(klasa, 0, 6));
  Opis();
  wTrakcie_ = false;
}

// "Zmień": the fire dialog again, its "Anuluj" removing the conditions.
void TPozarDanych::Zmien() {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  TZbrojenieObszaru& z = s.AktualneDaneZelb;
  TFormPPoz f(w_, s.WarunkiPPoz);
  PrzygotujDialog(w_, f, 100, 100);
  f.SpeedButtonAnuluj.SetCaption("Usuń");
  if (PokazDialogWMiejscu(w_, f) != ui::mrOk) {
    s.WarunkiPPoz.Klasa = 0;
    s.WarunkiPPoz.OdlegloscOsi = 0;
  }
  z.Pozar = static_cast<std::uint8_t>(std::clamp(s.WarunkiPPoz.Klasa, 0, 6));
  przelicz_();
  OtulinaPozarowa();
  if (z.Pozar == 0) {
    wTrakcie_ = true;
    ppoz_.SetChecked(false);
    wTrakcie_ = false;
    Opis();
    ppoz_.SetCaption("Zabez. pożarowe");
  }
  if (PlikPPoz(w_).Istnieje()) (void)ZapiszWarunkiPPozMiejsca(w_);  // its message is shown
  ok_.SetFocus();
}

void TPozarDanych::OtulinaPozarowa() {
  TZbrojenieObszaru& z = w_.ZelbetPlyt.AktualneDaneZelb;
  const double a = w_.ZelbetPlyt.WarunkiPPoz.OdlegloscOsi;
  for (int k = 0; k < 2; ++k) {
    if (a > 0) {
      const double c = a - TekstNaLiczbe(w_.Liczby, fi_[k]->Text()) / 2;
      if (c > z.OtulinaMin[k]) z.OtulinaMin[k] = c;
      if (z.Otulina[k] < c) z.Otulina[k] = c;
      else if (z.OtulinaMin[k] < z.Otulina[k]) z.Otulina[k] = z.OtulinaMin[k];
    } else {
      z.Otulina[k] = z.OtulinaMin[k];
    }
    // The inner bottom layer lies on the outer one, not at its depth.
    if (k == 1)
      z.Otulina[1] = OtulinaWarstwyWewnetrznej(z.Otulina[1], z.Otulina[0], TekstNaLiczbe(w_.Liczby, fi_[0]->Text()));
    otulina_[k]->SetText(FormatujLiczbe(w_.Liczby, 0, z.Otulina[k]) + " mm");
  }
}

void TFormDaneZelbEN::PrzeliczOtulenia() {
  PrzeliczOtuleniaEN(Z());
  if (Z().Pozar != 0) pozar_.OtulinaPozarowa();
  PokazOtuleniaMinimalne();
  ButtonOK.SetFocus();
}

}  // namespace qd6::wyniki
