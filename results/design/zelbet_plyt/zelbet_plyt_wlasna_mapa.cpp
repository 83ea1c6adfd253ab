// "Własne przedziały": the own interval boundaries of a reinforcement map.
#include "results/design/zelbet_plyt/zelbet_plyt_wlasna_mapa.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "results/czytanie_zadania.h"
#include "results/zestaw_okien/klawisze_dialogow.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/rejestracja_formy.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

namespace {

constexpr int kNajwiecej = 19;  // intervals

std::string PoleZelbetPlytWlasnaMapa(const Wyniki& w, double v) { return FormatujLiczbe(w.Liczby, 0, v) + " mm2/m"; }

PlikZadania PlikWZB(Wyniki& w) { return w.Plik("WZB", sizeof(TWlasnaMapa)); }

}  // namespace

std::uint8_t WarstwaWlasnejMapy(Wyniki& w) {
  const TMenuZelbetu& m = w.ZelbetPlyt.Menu;
  if (w.TypModelu() == TypModeluZadania::Tarcza) return m.TarczaY ? 2 : 1;
  return m.PlytaDY ? 2 : m.PlytaGX ? 3 : m.PlytaGY ? 4 : 1;
}

bool ZapiszWlasnaMapa(Wyniki& w) {
  const std::uint8_t k = WarstwaWlasnejMapy(w);
  std::vector<TWlasnaMapa> rekordy, nowe;
  static_cast<void>(CzytajPlik(w, PlikWZB(w), rekordy));  // its message is shown
  for (const TWlasnaMapa& r : rekordy)
    if (r.Warstwa != k) nowe.push_back(r);
  for (double g : w.WlasnaLegendaZbrojenia) {
    TWlasnaMapa r{};
    r.Warstwa = k;
    r.Granica = g;
    nowe.push_back(r);
  }
  return ZapisUdany(w, PlikWZB(w), PlikWZB(w).ZapiszWszystkie(nowe));
}

TFormWlasnaMapa::TFormWlasnaMapa(Wyniki& w) : Form("TFormWlasnaMapa"), w_(w) {
  SetCaption("Własne przedziały");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  Pola = {&Edit1,  &Edit2,  &Edit3,  &Edit4,  &Edit5,  &Edit6,  &Edit7,  &Edit8,  &Edit9,  &Edit10,
          &Edit11, &Edit12, &Edit13, &Edit14, &Edit15, &Edit16, &Edit17, &Edit18, &Edit19, &Edit20};
  LabelLiczba.SetCaption("Liczba przedziałów");
  for (int i = 0; i < 20; ++i) {
    Pola[static_cast<std::size_t>(i)]->SetVisible(i < 2);
  }
  Edit1.SetReadOnly(true);
  Edit1.SetColor(ui::clInfoBk);
  LabelJedna.SetCaption("Jest tylko jedna wartość");
  LabelJedna.GetFont().Color = ui::clRed;
  LabelJedna.SetVisible(false);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.GetFont().Color = ui::clRed;
  LabelEnter.SetVisible(false);
  CheckBoxZadane.SetCaption("Przyjmij jako zbrojenie zadane");
  CheckBoxMin.SetCaption("Przyjmij zbrojenie minimalne");
  CheckBoxMin.SetVisible(false);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zamykanie okna i przyjęcie przedziałów");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  SpeedButtonHelp.SetCaption("?");
  // The count of intervals (or the note that there is one value) over the
  // column of the bounds; the Enter prompt, the two options and the
  // buttons beside it.
  std::vector<ui::Item> granice;
  for (ui::Edit* e : Pola) granice.push_back(ui::Chars(*e, 13));
  ui::Describe(*this, {ui::Stack{ui::Row{&LabelLiczba, ui::Spin(EditLiczba, UpDownLiczba, 4)}, ui::Fill(LabelJedna)},
                       ui::Row{ui::Column{granice}.Gap(1),
                               ui::Column{&LabelEnter, &CheckBoxZadane, &CheckBoxMin, ui::Stretch(),
                                          ui::Item(&ButtonOK).MinWidth(66).Fill(),
                                          ui::Row{ui::Item(&SpeedButtonHelp).MinWidth(22),
                                                  ui::Item(&SpeedButtonAnuluj).MinWidth(66).Fill()}}}});

  OnShow = [this](ui::Component*) { FormActivate(); };
  EditLiczba.OnChange = [this](ui::Component*) { EditLiczbaChange(); };
  EditLiczba.OnKeyPress = [&w, this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      LabelEnter.SetVisible(false);
      const long n = std::lround(TekstNaLiczbe(w.Liczby, EditLiczba.Text()));
      if (n <= 0) EditLiczba.SetText("1");
      if (n > kNajwiecej) EditLiczba.SetText(std::to_string(kNajwiecej));
      k = 0;
      ButtonOK.SetFocus();
      return;
    }
    if (k == 8) return;
    if (k < '0' || k > '9') {
      k = 0;
      return;
    }
    LabelEnter.SetVisible(true);
  };
  UpDownLiczba.OnClick = [&w, this](ui::Component*, ui::UDBtnType b) {
    // A step drops the stored boundaries: the intervals become even.
    w_.WlasnaLegendaZbrojenia.clear();
    zWlasnych_ = false;
    const long n = std::lround(TekstNaLiczbe(w.Liczby, EditLiczba.Text())) + (b == ui::btNext ? 1 : -1);
    EditLiczba.SetText(std::to_string(std::clamp<long>(n, 1, kNajwiecej)));
  };
  for (int i = 1; i < 19; ++i)
    Pola[static_cast<std::size_t>(i)]->OnKeyPress = [this, i](ui::Component*, ui::KeyChar& k) {
      if (KlawiszPolaLiczby(k, LabelEnter)) PoleEnter(i);
    };
  CheckBoxZadane.OnClick = [this](ui::Component*) { CheckBoxMin.SetVisible(CheckBoxZadane.Checked()); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == 8) {
      PokazOpisHasla(w_.Sufler, 2, "Żelbet/Własne przedziały");
      return;
    }
    if (w_.Sufler.ButtonZamknijKeyPress) w_.Sufler.ButtonZamknijKeyPress(k);
  };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) {
    w_.WlasnaLegendaZbrojenia.clear();
    SetModalResult(ui::mrAbort);
  };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 2, "Żelbet/Własne przedziały"); };
}

bool TFormWlasnaMapa::WieleWartosci() const { return w_.Plaskie.WartosciDoSortowania.size() > 2; }

void TFormWlasnaMapa::FormActivate() {
  if (aktywowany_) return;
  aktywowany_ = true;
  const std::vector<double>& S = w_.Plaskie.WartosciDoSortowania;
  if (!WieleWartosci()) {
    // One value leaves nothing to divide.
    LabelJedna.SetVisible(true);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelLiczba, &EditLiczba, &UpDownLiczba, &Edit1, &Edit2,
                                                               &CheckBoxZadane, &CheckBoxMin})
      c->SetVisible(false);
    ButtonOK.SetFocus();
    return;
  }
  if (PlikWZB(w_).Istnieje()) CzytajLegendeWlasna(w_, WarstwaWlasnejMapy(w_));
  const std::vector<double>& W = w_.WlasnaLegendaZbrojenia;
  if (W.size() >= 2) {
    zWlasnych_ = true;
    EditLiczba.SetText(std::to_string(std::min<std::size_t>(W.size() - 1, kNajwiecej)));
    EditLiczbaChange();
    zWlasnych_ = false;
  } else {
    Edit1.SetText(PoleZelbetPlytWlasnaMapa(w_, S[1]));
    Edit2.SetText(PoleZelbetPlytWlasnaMapa(w_, S.back()));
    EditLiczba.SetText("1");
    EditLiczbaChange();
  }
  CheckBoxZadane.SetVisible(!w_.ZelbetPlyt.Menu.ProcentZbr && w_.ZelbetPlyt.NrMiejsca > 0);
  CheckBoxMin.SetVisible(CheckBoxZadane.Visible() && CheckBoxZadane.Checked());
  ButtonOK.SetFocus();
}

void TFormWlasnaMapa::EditLiczbaChange() {
  const long n = std::lround(TekstNaLiczbe(w_.Liczby, EditLiczba.Text()));
  if (n < 1 || n > kNajwiecej) return;
  const std::vector<double>& W = w_.WlasnaLegendaZbrojenia;
  const std::vector<double>& S = w_.Plaskie.WartosciDoSortowania;
  if (W.size() < 2 && S.size() < 2) return;
  // The stored ends were widened by 1 on saving: the fields show them back.
  const double L = W.size() >= 2 ? W.front() + 1 : S[1];
  const double U = W.size() >= 2 ? W.back() - 1 : S.back();
  Edit1.SetText(PoleZelbetPlytWlasnaMapa(w_, L));
  for (long i = 2; i <= 20; ++i) {
    ui::Edit& e = *Pola[static_cast<std::size_t>(i - 1)];
    e.SetVisible(i <= n + 1);
    if (i > n + 1) continue;
    const bool wlasna = zWlasnych_ && i <= n && static_cast<std::size_t>(i) <= W.size();
    const double g = i == n + 1 ? U : wlasna ? W[static_cast<std::size_t>(i - 1)] : L + (i - 1) * (U - L) / n;
    e.SetText(PoleZelbetPlytWlasnaMapa(w_, g));
    e.SetReadOnly(i == n + 1 && n == 1);
    e.SetColor(i == n + 1 && n == 1 ? ui::clInfoBk : ui::clWindow);
  }
}

void TFormWlasnaMapa::PoleEnter(int i) {
  ui::Edit& e = *Pola[static_cast<std::size_t>(i)];
  e.SetText(PoleZelbetPlytWlasnaMapa(w_, TekstNaLiczbe(w_.Liczby, e.Text())));
  for (int j = i + 1; j < 20; ++j) {
    ui::Edit& nastepne = *Pola[static_cast<std::size_t>(j)];
    if (nastepne.Visible() && !nastepne.ReadOnly()) {
      nastepne.SetFocus();
      return;
    }
  }
  ButtonOK.SetFocus();
}

void TFormWlasnaMapa::ButtonOKClick() {
  if (!WieleWartosci()) {
    SetModalResult(ui::mrOk);
    return;
  }
  const long n = std::clamp<long>(std::lround(TekstNaLiczbe(w_.Liczby, EditLiczba.Text())), 1, kNajwiecej);
  std::vector<double>& W = w_.WlasnaLegendaZbrojenia;
  W.clear();
  for (long i = 0; i <= n; ++i) W.push_back(TekstNaLiczbe(w_.Liczby, Pola[static_cast<std::size_t>(i)]->Text()));
  // The ends widened by 1, so that the map's extreme values fall inside.
  W.front() -= 1;
  W.back() += 1;
  for (std::size_t i = 1; i < W.size(); ++i)
    if (!(W[i] > W[i - 1])) {
      W.clear();
      Komunikat(w_, "BŁĄD", "Wartości muszą narastać", "", "OK");
      return;
    }
  if (!ZapiszWlasnaMapa(w_)) return;
  if (CheckBoxZadane.Visible() && CheckBoxZadane.Checked()) PrzyjmijJakoZadane();
  SetModalResult(ui::mrOk);
}

void TFormWlasnaMapa::PrzyjmijJakoZadane() {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  // The window designs plates and walls; their records are .ZBP and .ZBT.
  const TypModeluZadania typ = w_.TypModelu();
  if (typ != TypModeluZadania::Tarcza && typ != TypModeluZadania::Plyta) return;
  const std::vector<double>& W = w_.WlasnaLegendaZbrojenia;
  const std::size_t j = static_cast<std::size_t>(WarstwaWlasnejMapy(w_) - 1);
  const bool minimum = CheckBoxMin.Visible() && CheckBoxMin.Checked();
  const double srednica = s.AktualneDaneZelb.Srednica[j];
  for (std::size_t e = 0; e < s.ZbrojenieWPunktach.size(); ++e) {
    TZbrojeniePlyty& z = s.ZbrojenieWPunktach[e];
    // The elements of a design place only: the others have no set whose
    // bars they could take.
    if (z.Miejsce == 0 || !ElementPlaskiWidoczny(w_, static_cast<std::int32_t>(e) + 1)) continue;
    const double A = z.Pola[j];
    if (A > 0) {
      // A value on an inner boundary lies in two intervals: the upper wins.
      for (std::size_t k = 1; k < W.size(); ++k) {
        const double dolna = k == 1 ? 0.0 : W[k - 1];
        if (dolna <= A && A <= W[k]) {
          z.Zadane[j] = static_cast<float>(W[k]);
          z.Srednice[j] = static_cast<float>(srednica);
        }
      }
    } else if (A == 0 && minimum) {
      z.Zadane[j] = static_cast<float>(W.front());
      z.Srednice[j] = static_cast<float>(srednica);
    }
  }
  const PlikZadania plik = w_.Plik(typ == TypModeluZadania::Tarcza ? "ZBT" : "ZBP", sizeof(TZbrojeniePlyty));
  if (!ZapisUdany(w_, plik, plik.ZapiszWszystkie(s.ZbrojenieWPunktach))) return;
  UstawFlagiWarstwZbrojenia(w_);
}

bool WlasnePrzedzialyMapy(Wyniki& w) {
  TFormWlasnaMapa f(w);
  return PokazDialogWMiejscu(w, f) == ui::mrOk;
}

namespace {

const ui::FormRegistration kRejestracjaWlasnejMapy = RejestracjaFormy<TFormWlasnaMapa>("TFormWlasnaMapa");

}  // namespace

}  // namespace qd6::wyniki
