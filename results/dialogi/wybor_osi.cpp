#include "results/dialogi/wybor_osi.h"

#include <algorithm>
#include <cstdlib>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/osie_konstrukcyjne.h"
#include "results/dialogi/atrybut_wariantu.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/dialogi/stan_uzytkowalnosci.h"
#include "results/wyniki.h"
#include "ui/klawisze.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

TFormOpis::TFormOpis() : Form("TFormOpis") {
  SetCaption("Opis grupy");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SetShowHint(true);
  ButtonOk.SetCaption("OK");
  ButtonOk.SetHint("Akceptacja nowego opisu");
  ui::Describe(*this, {ui::Chars(EditOpis, 58).Fill(), ui::Buttons{ui::Item(&ButtonOk).MinWidth(72)}});
  ButtonOk.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  EditOpis.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == ui::VK_RETURN) {
      k = 0;
      SetModalResult(ui::mrOk);
    }
  };
}

namespace {

// The number in front of an item's first ".", and the text after it.
std::int32_t NumerPozycji(const std::string& t) { return std::atoi(t.substr(0, t.find('.')).c_str()); }
std::string TekstPozycji(const std::string& t) {
  const std::size_t k = t.find('.');
  return k == std::string::npos ? t : t.substr(k + 1);
}

}  // namespace

TFormWyborOsi::TFormWyborOsi(Wyniki& w, RodzajFragmentu rodzaj, std::vector<std::uint8_t>& pamiec, bool zostaw)
    : Form("TFormWyborOsi"), w_(w), rodzaj_(rodzaj), pamiec_(pamiec), zostaw_(zostaw) {
  const bool grupy = rodzaj_ == RodzajFragmentu::Grupy;
  haslo_ = grupy ? "Fragment/Grupy elementów" : "Fragment/Osie i poziomy";
  SetCaption(grupy ? "Wybór grup elementów" : "Wybór osi i poziomów");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SetShowHint(true);
  CheckListBox.SetHint("Lista osi i poziomów konstrukcyjnych");
  SpeedButtonNazwa.SetCaption("Zmień nazwę");
  SpeedButtonNazwa.SetHint("Zmiana nazwy wyróżnionej osi lub poziomu");
  SpeedButtonHelpWybor.SetCaption("?");
  SpeedButtonZamiana.SetCaption("Z");
  SpeedButtonOsZ.SetCaption("Oś Z");
  RadioButtonZostaw.SetCaption("Zostawić");
  RadioButtonUsun.SetCaption("Usunąć");
  RadioButtonZostaw.SetChecked(zostaw);
  RadioButtonUsun.SetChecked(!zostaw);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonHelp.SetCaption("?");
  ButtonOK.SetCaption("OK");

  // The items: the axes and levels by name, the groups as number, "." and
  // name; a missing file gives an empty list.
  if (grupy) {
    std::vector<TNazwaGrupy> g;
    const PlikZadania p = w_.Plik("GRP", sizeof(TNazwaGrupy));
    if (p.Istnieje()) (void)CzytajPlik(w_, p, g);  // its message is shown
    for (std::size_t i = 0; i < g.size(); ++i) CheckListBox.Items().Add(std::to_string(i + 1) + "." + g[i].Nazwa.Tekst());
  } else {
    const PlikZadania p = w_.Plik("OSP", sizeof(TOsKonstrukcyjna));
    if (p.Istnieje()) (void)CzytajPlik(w_, p, osie_);  // its message is shown
    for (const TOsKonstrukcyjna& o : osie_) CheckListBox.Items().Add(o.Nazwa.Tekst());
  }
  for (int i = 0; i < CheckListBox.Items().Count(); ++i)
    CheckListBox.SetChecked(i, static_cast<std::size_t>(i) < pamiec_.size() && pamiec_[static_cast<std::size_t>(i)] == 1);
  SpeedButtonNazwa.SetVisible(grupy);
  const TypModeluZadania typ = w_.TypModelu();
  SpeedButtonOsZ.SetVisible((typ == TypModeluZadania::Rama3D || typ == TypModeluZadania::Powloka) &&
                            w_.NaglowekZadania.RzutPlaski != 0);
  Uloz();

  CheckListBox.OnClickCheck = [this](ui::Component*) { CheckListBoxClick(); };
  CheckListBox.OnDblClick = [this](ui::Component*) { SpeedButtonNazwaClick(); };
  KlawiszeListyZakresu(w_, CheckListBox, [this] { CheckListBoxClick(); });
  CheckListBox.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == U'?') PokazOpisHasla(w_.Sufler, 0, "Wybór z listy");
  };
  SpeedButtonHelpWybor.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 0, "Wybór z listy"); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 0, haslo_); };
  SpeedButtonZamiana.OnClick = [this](ui::Component*) {
    ui::Word z = 'Z';
    KlawiszZaznaczen(CheckListBox, z);
    CheckListBoxClick();
  };
  UpDown.OnClick = [this](ui::Component*, ui::UDBtnType b) { Strzalka(b == ui::btPrev); };
  SpeedButtonOsZ.OnClick = [this](ui::Component*) {
    if (OsZ) OsZ();
  };
  SpeedButtonNazwa.OnClick = [this](ui::Component*) { SpeedButtonNazwaClick(); };
  RadioButtonZostaw.OnClick = RadioButtonUsun.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) {
    PrzypisanieZbrojenia = false;
    SetModalResult(ui::mrAbort);
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == U'?') {
      PokazOpisHasla(w_.Sufler, 2, haslo_);
      k = 0;
      return;
    }
    KlawiszPrzyciskuOK(w_, k, haslo_.c_str());
  };
  OnActivate = [this](ui::Component*) {
    zaznaczenia_ = StanZaznaczen(CheckListBox);
    const int n = LiczbaZaznaczonych(CheckListBox);
    RadioButtonZostaw.SetVisible(n > 0);
    RadioButtonUsun.SetVisible(n > 0);
    UpDown.SetVisible(n == 1);
    if (rodzaj_ == RodzajFragmentu::Grupy) SpeedButtonNazwa.SetVisible(!PrzypisanieZbrojenia);
    if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, haslo_);
    ButtonOK.SetFocus();
  };
}

// The list as wide as its widest item (at least the arrows and the rename
// button), as tall as its items beyond five (within the picture); the
// buttons, the radio buttons and the panel below it.
void TFormWyborOsi::Uloz() {
  const int n = CheckListBox.Items().Count();
  int szer = 0;
  for (int i = 0; i < n; ++i) szer = std::max(szer, static_cast<int>(CheckListBox.Items()[i].size()) * 7 + 24);
  const int strzalki = 8, nazwa = 100;
  szer = std::max(szer, strzalki + 25 + nazwa - 8);
  int wys = 96;
  if (n > 5) {
    wys = 16 * n + 8;
    const int najwyzej = std::max(96, w_.Rysunek.WysokoscRysunku - 100);
    if (wys > najwyzej) {
      wys = najwyzej;
      SetTop(40);
    }
  }
  CheckListBox.SetBounds(8, 8, szer, wys);
  SpeedButtonHelpWybor.SetBounds(szer + 12, 8, 25, 25);
  SpeedButtonZamiana.SetBounds(szer + 12, 36, 25, 25);
  const int y = 8 + wys + 4;
  UpDown.SetBounds(strzalki, y, 25, 25);
  SpeedButtonNazwa.SetBounds(strzalki + 25 + 4, y, nazwa, 25);
  SpeedButtonOsZ.SetBounds(8 + szer - 40, y, 40, 25);
  RadioButtonZostaw.SetBounds(8, y + 29, 90, 20);
  RadioButtonUsun.SetBounds(100, y + 29, 90, 20);
  const int prawa = szer + 12 + 25;
  Bevel1.SetBounds(prawa + 4, 8, 4, y + 49 - 8);
  Panel1.SetBounds(prawa + 12, 8, 80, y + 49 - 8);
  SpeedButtonAnuluj.SetBounds(4, 4, 72, 25);
  SpeedButtonHelp.SetBounds(4, 33, 72, 25);
  ButtonOK.SetBounds(4, Panel1.Height() - 29, 72, 28);
  SetClientSize(Panel1.Left() + Panel1.Width() + 12, y + 49 + 50 - 8);
}

std::vector<std::int32_t> TFormWyborOsi::NumeryWybranych() const {
  std::vector<std::int32_t> r;
  for (int i = 0; i < CheckListBox.Items().Count(); ++i)
    if (CheckListBox.Checked(i)) r.push_back(NumerPozycji(CheckListBox.Items()[i]));
  return r;
}

std::vector<std::uint8_t> TFormWyborOsi::WezlyWybranych() const {
  const std::size_t liczba = w_.WspolrzedneWezlow.size();
  std::vector<std::uint8_t> wezly(liczba, 0), jednej;
  for (std::size_t i = 0; i < osie_.size(); ++i) {
    if (!CheckListBox.Checked(static_cast<int>(i))) continue;
    const bool plaszczyzna = WezlyNaOsiKonstrukcyjnej(
        osie_[i], liczba, [this](std::size_t k) { return w_.WspolrzedneWezlow[k]; },
        w_.NaglowekZadania.Odchylka, jednej);
    if (!plaszczyzna) {
      Komunikat(w_, "BŁĄD", "Trzy węzły w jednej linii", "", "OK");
      continue;
    }
    for (std::size_t k = 0; k < liczba; ++k) wezly[k] = wezly[k] || jednej[k];
  }
  return wezly;
}

// After a change of the ticks: the range of a Shift-held tick, the radio
// buttons by the main window's switch when something is ticked, the
// arrows and the rename for a single tick, and the preview.
void TFormWyborOsi::CheckListBoxClick() {
  ZaznaczZakres(w_, CheckListBox, KliknietaPozycja(CheckListBox, zaznaczenia_));
  zaznaczenia_ = StanZaznaczen(CheckListBox);
  const int n = LiczbaZaznaczonych(CheckListBox);
  RadioButtonZostaw.SetVisible(n > 0);
  RadioButtonUsun.SetVisible(n > 0);
  if (n > 0) (zostaw_ ? RadioButtonZostaw : RadioButtonUsun).SetChecked(true);
  UpDown.SetVisible(n == 1);
  if (rodzaj_ == RodzajFragmentu::Grupy) SpeedButtonNazwa.SetVisible(n == 1 && !PrzypisanieZbrojenia);
  if (!Podglad) return;
  if (rodzaj_ == RodzajFragmentu::Grupy)
    Podglad({}, NumeryWybranych());
  else
    Podglad(WezlyWybranych(), {});
}

// The arrows move the single tick to the previous item (up; the last after
// the first or with nothing ticked) or the next (down; the first after the
// last or with nothing ticked).
void TFormWyborOsi::Strzalka(bool wDol) {
  const int n = CheckListBox.Items().Count();
  if (n == 0) return;
  int i = -1;
  for (int k = 0; k < n && i < 0; ++k)
    if (CheckListBox.Checked(k)) i = k;
  const int j = wDol ? (i < 0 || i == n - 1 ? 0 : i + 1) : (i <= 0 ? n - 1 : i - 1);
  for (int k = 0; k < n; ++k) CheckListBox.SetChecked(k, k == j);
  CheckListBox.SetItemIndex(j);
  zaznaczenia_ = StanZaznaczen(CheckListBox);
  CheckListBoxClick();
}

void TFormWyborOsi::SpeedButtonNazwaClick() {
  const int i = CheckListBox.ItemIndex();
  if (rodzaj_ != RodzajFragmentu::Grupy || i < 0 || i >= CheckListBox.Items().Count()) return;
  const std::string pozycja = CheckListBox.Items()[i];
  TFormOpis d;
  d.SetCaption("Opis grupy elementów");
  d.EditOpis.SetText(TekstPozycji(pozycja));
  if (d.ShowModal() == ui::mrOk) {
    const std::int32_t g = NumerPozycji(pozycja);
    ShortString<80> nazwa;
    nazwa.Ustaw(d.EditOpis.Text());
    CheckListBox.Items()[i] = std::to_string(g) + "." + nazwa.Tekst();
    // The whole file read, the group's record renamed and written back.
    const PlikZadania p = w_.Plik("GRP", sizeof(TNazwaGrupy));
    std::vector<TNazwaGrupy> grupy;
    if (CzytajPlik(w_, p, grupy) && g >= 1 && static_cast<std::size_t>(g) <= grupy.size()) {
      grupy[static_cast<std::size_t>(g - 1)].Nazwa = nazwa;
      (void)ZapisUdany(w_, p, p.ZapiszWszystkie(grupy));  // its message is shown
    }
  }
  ButtonOK.SetFocus();
}

void TFormWyborOsi::ButtonOKClick() {
  Wyniki& w = w_;
  if (Podglad) Podglad({}, {});
  const int n = CheckListBox.Items().Count();
  pamiec_.assign(static_cast<std::size_t>(n), 0);
  for (int i = 0; i < n; ++i) pamiec_[static_cast<std::size_t>(i)] = CheckListBox.Checked(i) ? 1 : 0;
  if (rodzaj_ == RodzajFragmentu::Grupy) {
    grupy_ = NumeryWybranych();
    const std::int32_t najwyzsza = grupy_.empty() ? 0 : *std::max_element(grupy_.begin(), grupy_.end());
    std::vector<std::uint8_t> wybrane(static_cast<std::size_t>(std::max(0, najwyzsza)), 0);
    for (std::int32_t g : grupy_)
      if (g >= 1) wybrane[static_cast<std::size_t>(g - 1)] = 1;
    FragmentWgGrup(w, wybrane);
    // A new RC place of the plane elements of the groups, named after its
    // one group.
    elementy_.clear();
    opisGrupy_.clear();
    if (PrzypisanieZbrojenia) {
      for (std::size_t e = 0; e < w.ElementyPlaskie.size(); ++e)
        if (w.ElementyPlaskie[e].Grupa >= 1 && w.ElementyPlaskie[e].Grupa <= najwyzsza &&
            wybrane[static_cast<std::size_t>(w.ElementyPlaskie[e].Grupa - 1)])
          elementy_.push_back(static_cast<std::int32_t>(e + 1));
      if (grupy_.size() == 1)
        for (int i = 0; i < n; ++i)
          if (CheckListBox.Checked(i)) opisGrupy_ = TekstPozycji(CheckListBox.Items()[i]);
    }
  } else {
    FragmentNaWezlach(w, WezlyWybranych());
  }
  zostaw_ = !RadioButtonUsun.Checked();
  if (!zostaw_) OdwrocFragment(w);
  SetModalResult(ui::mrOk);
}

namespace {

const ui::FormRegistration kRejestracjaOpisuGrupy{"Varnel6", "TFormOpis", [] { return ui::MakeSample<TFormOpis>(); }};

}  // namespace

}  // namespace qd6::wyniki
