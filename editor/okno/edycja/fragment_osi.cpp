#include "editor/okno/edycja/fragment_osi.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "komunikaty/komunikat.h"
#include "editor/edycja/fragmenty.h"
#include "editor/edytor.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/komunikaty.h"
#include "editor/model.h"
#include "editor/okno/okno_dane.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

TFormWyborOsi::TFormWyborOsi(Edytor& e, std::vector<TOsKonstrukcyjna> osie, const std::vector<std::uint8_t>& wybrane,
                             bool usun, std::function<void(const std::vector<std::uint8_t>&)> podglad,
                             std::function<void(ui::KeyChar&)> klawisze)
    : Form("TFormWyborOsi"), e_(e), osie_(std::move(osie)), usun_(usun), podglad_(std::move(podglad)) {
  std::vector<std::string> pozycje;
  for (const TOsKonstrukcyjna& o : osie_) pozycje.push_back(o.Nazwa.Tekst());
  Uloz(pozycje, wybrane, std::move(klawisze));
}

TFormWyborOsi::TFormWyborOsi(Edytor& e, bool usun, std::function<void()> podglad,
                             std::function<void(ui::KeyChar&)> klawisze)
    : Form("TFormWyborOsi"), e_(e), usun_(usun) {
  grupy_ = true;
  haslo_ = "Fragment/Grupy elementów";
  podgladGrup_ = std::move(podglad);
  kopia_ = e_.GrupyElementow;
  std::vector<std::string> pozycje;
  std::vector<std::uint8_t> wybrane;
  for (std::size_t i = 0; i < e_.GrupyElementow.size(); ++i) {
    pozycje.push_back(std::to_string(i + 1) + "." + e_.GrupyElementow[i].Nazwa.Tekst());
    wybrane.push_back(e_.GrupyElementow[i].Oznaczona != 0 ? 1 : 0);
  }
  Uloz(pozycje, wybrane, std::move(klawisze));
  SetCaption("Wybór grup elementów");
  SpeedButtonNazwa.SetVisible(true);
  SpeedButtonNazwa.SetEnabled(false);
  SpeedButtonNazwa.OnClick = [this](ui::Component*) { ZmienNazwe(); };
  CheckListBox.OnDblClick = [this](ui::Component*) { ZmienNazwe(); };
  // "Anuluj" leaves the groups' choice as it was.
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) {
    e_.GrupyElementow = kopia_;
    SetModalResult(ui::mrCancel);
  };
}

void TFormWyborOsi::Uloz(const std::vector<std::string>& pozycje, const std::vector<std::uint8_t>& wybrane,
                         std::function<void(ui::KeyChar&)> klawisze) {
  SetCaption("Wybór osi i poziomów");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  CheckListBox.SetHint("Lista osi i poziomów konstrukcyjnych");
  std::size_t szer = 0;
  for (std::size_t i = 0; i < pozycje.size(); ++i) {
    CheckListBox.Items().Add(pozycje[i]);
    CheckListBox.SetChecked(static_cast<int>(i), i < wybrane.size() && wybrane[i] != 0);
    szer = std::max(szer, pozycje[i].size());
  }
  // As wide as the widest item (at least the arrows and the rename
  // button); with more than 5 items as high as the items.
  const int w = std::max(static_cast<int>(szer) * 8 + 30, 150);
  const int n = static_cast<int>(pozycje.size());
  const int h = n > 5 ? std::min(n * 16 + 8, 500) : 96;
  SpeedButtonHelpWybor.SetCaption("?");
  SpeedButtonHelpWybor.OnClick = [this](ui::Component*) { PokazPorade(e_, 2, "Wybór z listy"); };
  SpeedButtonZamiana.SetCaption("Z");
  UpDown.Min = -1000000;
  UpDown.Max = 1000000;
  RadioButtonZostaw.SetCaption("Zostawić");
  RadioButtonZostaw.SetChecked(true);
  RadioButtonUsun.SetCaption("Usunąć");
  SpeedButtonNazwa.SetCaption("Zmień nazwę");
  SpeedButtonNazwa.SetHint("Zmiana nazwy wyróżnionej osi lub poziomu");
  // Renaming is a command of element groups, not of axes.
  SpeedButtonNazwa.SetVisible(false);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazPorade(e_, 2, haslo_); };
  ButtonOK.SetCaption("OK");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  // The list sized by its items with its buttons beside it, what to do
  // with the rest, the rename of groups (no room for axes), the buttons.
  ui::Describe(*this, {ui::Row{ui::Fixed(CheckListBox, w, h),
                               ui::Column{&SpeedButtonHelpWybor, &SpeedButtonZamiana, ui::Fixed(UpDown, 25, 32), ui::Stretch()}},
                       ui::Row{&RadioButtonZostaw, &RadioButtonUsun}, ui::Item(&SpeedButtonNazwa).Collapse(),
                       ui::Buttons{&SpeedButtonHelp, &ButtonOK, &SpeedButtonAnuluj, ui::Stretch()}});

  const int c = LiczbaWybranych();
  UpDown.SetEnabled(c == 1);
  RadioButtonZostaw.SetEnabled(c != n);
  RadioButtonUsun.SetEnabled(c != n);

  lista_.Podlacz([this] { ListClick(); });
  CheckListBox.OnClick = [this](ui::Component*) { ListClick(); };
  CheckListBox.OnClickCheck = [this](ui::Component*) {
    lista_.ZakresShift(CheckListBox.ItemIndex());
    ListClick();
  };
  // The arrows move the one check to the next (lower arrow) or the
  // previous (upper arrow) line, round at both ends.
  UpDown.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    const int n = CheckListBox.Items().Count();
    int i = 0;
    while (i < n && !CheckListBox.Checked(i)) ++i;
    if (n == 0 || i == n) return;
    CheckListBox.SetChecked(i, false);
    const int j = b == ui::btNext ? (i == 0 ? n - 1 : i - 1) : (i + 1 == n ? 0 : i + 1);
    CheckListBox.SetChecked(j, true);
    CheckListBox.SetItemIndex(j);
    ListClick();
    ButtonOK.SetFocus();
  };
  SpeedButtonZamiana.OnClick = [this](ui::Component*) {
    for (int i = 0; i < CheckListBox.Items().Count(); ++i) CheckListBox.SetChecked(i, !CheckListBox.Checked(i));
    ListClick();
  };
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrCancel); };
  KlawiszeOK(e_, *this, ButtonOK, SpeedButtonHelp, std::move(klawisze), haslo_, [this] { ButtonOK.SetFocus(); });
}

void TFormWyborOsi::ZmienNazwe() {
  if (!grupy_) return;
  ZmienNazweGrupy(e_, CheckListBox, podgladGrup_);
  ButtonOK.SetFocus();
}

int TFormWyborOsi::LiczbaWybranych() const {
  int c = 0;
  for (int i = 0; i < CheckListBox.Items().Count(); ++i) c += CheckListBox.Checked(i) ? 1 : 0;
  return c;
}

void TFormWyborOsi::ListClick() {
  const int c = LiczbaWybranych();
  RadioButtonZostaw.SetEnabled(c >= 1);
  RadioButtonUsun.SetEnabled(c >= 1);
  if (c >= 1) (usun_ ? RadioButtonUsun : RadioButtonZostaw).SetChecked(true);
  UpDown.SetEnabled(c == 1);
  if (grupy_) {
    SpeedButtonNazwa.SetEnabled(CheckListBox.ItemIndex() >= 0);
    for (std::size_t i = 0; i < e_.GrupyElementow.size(); ++i)
      e_.GrupyElementow[i].Oznaczona = CheckListBox.Checked(static_cast<int>(i)) ? 1 : 0;
    if (podgladGrup_) podgladGrup_();
    return;
  }
  if (podglad_) podglad_(WezlyWybranych());
}

std::vector<std::uint8_t> TFormWyborOsi::Wybrane() const {
  std::vector<std::uint8_t> w(osie_.size(), 0);
  for (std::size_t i = 0; i < w.size(); ++i) w[i] = CheckListBox.Checked(static_cast<int>(i)) ? 1 : 0;
  return w;
}

std::vector<std::uint8_t> TFormWyborOsi::WezlyWybranych() const {
  std::vector<std::uint8_t> wezly(e_.WspolrzedneWezlow.size(), 0), jednej;
  bool wspolliniowe = false;
  for (std::size_t i = 0; i < osie_.size(); ++i) {
    if (!CheckListBox.Checked(static_cast<int>(i))) continue;
    if (!WezlyWPlaszczyznieOsi(e_, osie_[i], jednej)) {
      wspolliniowe = true;
      continue;
    }
    for (std::size_t k = 0; k < wezly.size() && k < jednej.size(); ++k) wezly[k] = wezly[k] || jednej[k];
  }
  if (wspolliniowe) KomunikatEdytora(e_, "BŁĄD", "Trzy węzły w jednej linii", "");
  return wezly;
}

namespace {

// The axes and levels of a model, two of three chosen.
const ui::FormRegistration kRejestracjaWyboruOsi{"Tobrin6", "TFormWyborOsi", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    std::vector<TOsKonstrukcyjna> osie(3);
    osie[0].Nazwa.Ustaw("Oś A x=0 m");
    osie[1].Nazwa.Ustaw("Oś B x=6 m");
    osie[2].Nazwa.Ustaw("Poziom +3,20 m");
    return std::make_unique<TFormWyborOsi>(e, std::move(osie), std::vector<std::uint8_t>{1, 1, 0}, false, nullptr, nullptr);
  });
}};

}  // namespace

}  // namespace qd6::edytor
