#include "editor/okno/siatka/z_tekstu.h"

#include <algorithm>
#include <cmath>

#include "common/typ_modelu.h"
#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/geometria.h"
#include "editor/komunikaty.h"
#include "editor/model.h"
#include "editor/plaskie.h"
#include "editor/okno/okno_dane.h"
#include "editor/zestaw_okien/pola_liczbowe.h"
#include "platform/pliki.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"
#include "editor/porady.h"

namespace qd6::edytor {

namespace {

std::string DoPrawejZTekstu(const std::string& t, std::size_t szerokosc) {
  // Width in characters: UTF-8 continuation bytes take no place.
  std::size_t znaki = 0;
  for (unsigned char c : t) znaki += (c & 0xC0) != 0x80;
  return znaki >= szerokosc ? t : std::string(szerokosc - znaki, ' ') + t;
}

std::string NazwaPlikuZTekstu(const std::string& sciezka) {
  const auto k = sciezka.find_last_of('/');
  return k == std::string::npos ? sciezka : sciezka.substr(k + 1);
}

std::string FolderPlikuZTekstu(const std::string& sciezka) {
  const auto k = sciezka.find_last_of('/');
  return k == std::string::npos ? std::string() : sciezka.substr(0, k);
}

void PokazBlad(const Edytor& e, const std::string& sciezka, const BladTekstu& blad) {
  KomunikatEdytora(e, KomunikatBlad, "Błędny plik " + NazwaPlikuZTekstu(sciezka), blad.Opis());
}

}  // namespace

TFormZtxt::TFormZtxt(Edytor& e, TFormDane& okno) : TFormZtxt(e, &okno) {}

TFormZtxt::TFormZtxt(Edytor& e, TFormDane* okno) : Form("TFormZtxt"), okno_(okno), e_(e) {
  SetCaption("Czytanie modelu z plików tekstowych");
  SetBorderStyle(ui::bsDialog);
  SpeedButtonWezly.SetCaption("Węzły");
  SpeedButtonBelki.SetCaption("Pręty");
  SpeedButtonPlaskie.SetCaption("Płaskie");
  CheckBoxPrz.SetCaption("Wykorzystaj istniejące");
  LabelPrz.SetCaption("przekroje");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Utworzenie modelu");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonHelp.SetCaption("?");
  // " Model ": the extents, the move by a value along each axis, the move
  // of the minimum corner to the origin and the scale of the coordinates.
  GroupBoxModel.SetCaption(" Model ");
  GroupBoxModel.SetVisible(false);
  LabelPrzesuw.SetCaption("Przesuwanie modelu");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  struct Os {
    ui::Label* zakres;
    ui::Edit* pole;
    ui::UpDown* strzalki;
    ui::SpeedButton* do_;
    const char* tekst;
  };
  const Os osie[] = {{&LabelX, &EditX, &UpDownX, &SpeedButtonX, "Do X"},
                     {&LabelY, &EditY, &UpDownY, &SpeedButtonY, "Do Y"},
                     {&LabelZ, &EditZ, &UpDownZ, &SpeedButtonZ, "Do Z"}};
  for (int i = 0; i < 3; ++i) {
    const Os& o = osie[i];
    o.pole->SetText("0,0 m");
    o.strzalki->Min = -1000000;
    o.strzalki->Max = 1000000;
    o.do_->SetCaption(o.tekst);
    o.do_->SetEnabled(false);
    ui::Edit* pole = o.pole;
    ui::SpeedButton* przycisk = o.do_;
    auto dostepny = [pole, przycisk, this] { przycisk->SetEnabled(TekstNaLiczbe(e_.Liczby, pole->Text()) != 0); };
    UstawPoleLiczbowe(e_, *pole, LabelEnter, true, -1, " m", dostepny);
    o.strzalki->OnClick = [pole, dostepny, this](ui::Component*, ui::UDBtnType b) {
      pole->SetText(FormatujLiczbe(e_.Liczby, -1, TekstNaLiczbe(e_.Liczby, pole->Text()) + (b == ui::btNext ? 1 : -1)) + " m");
      dostepny();
    };
    o.do_->OnClick = [this, i, pole, przycisk](ui::Component*) {
      const double v = TekstNaLiczbe(e_.Liczby, pole->Text());
      Przeksztalc(i == 0 ? v : 0, i == 1 ? v : 0, i == 2 ? v : 0, 1);
      pole->SetText("0,0 m");
      przycisk->SetEnabled(false);
    };
  }
  SpeedButton0_0.SetCaption("0,0,0");
  SpeedButton0_0.OnClick = [this](ui::Component*) {
    if (wezly_.Wezly.empty()) return;
    double x0 = wezly_.Wezly[0].x, y0 = wezly_.Wezly[0].y, z0 = wezly_.Wezly[0].z;
    for (const TWezel& w : wezly_.Wezly) x0 = std::min(x0, w.x), y0 = std::min(y0, w.y), z0 = std::min(z0, w.z);
    Przeksztalc(-x0, -y0, -z0, 1);
  };
  LabelJedn.SetCaption("Skala wsp.");
  for (const char* t : {"1,0", "0,1", "0,01", "0,001"}) ComboBoxJedn.Items().Add(t);
  ComboBoxJedn.SetItemIndex(0);
  SpeedButtonZmiana.SetCaption("Zmiana wsp.");
  SpeedButtonZmiana.SetEnabled(false);
  // A factor chosen from the list applies at once, each choice again; a
  // typed one waits for "Zmiana wsp.".
  ComboBoxJedn.OnSelect = [this](ui::Component*) {
    if (SpeedButtonZmiana.Enabled()) return;
    Przeksztalc(0, 0, 0, TekstNaLiczbe(e_.Liczby, ComboBoxJedn.Text()));
  };
  ComboBoxJedn.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    FiltrujZnakLiczby(false, false, k);
    if (k != 0) SpeedButtonZmiana.SetEnabled(true);
  };
  SpeedButtonZmiana.OnClick = [this](ui::Component*) {
    const double k = TekstNaLiczbe(e_.Liczby, ComboBoxJedn.Text());
    if (std::isfinite(k) && k != 0) Przeksztalc(0, 0, 0, k);
    SpeedButtonZmiana.SetEnabled(false);
  };
  OpenDialog.Filter = "Pliki tekstowe|*.TXT";
  OpenDialog.DefaultExt = "*.txt";
  for (ui::Control* c : {static_cast<ui::Control*>(&LabelBelki), static_cast<ui::Control*>(&LabelPlaskie),
                         static_cast<ui::Control*>(&SpeedButtonBelki), static_cast<ui::Control*>(&SpeedButtonPlaskie)})
    c->SetVisible(false);
  SpeedButtonWezly.OnClick = [this](ui::Component*) { WezlyClick(); };
  SpeedButtonBelki.OnClick = [this](ui::Component*) { BelkiClick(); };
  SpeedButtonPlaskie.OnClick = [this](ui::Component*) { PlaskieClick(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { AnulujClick(); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    PokazPorade(e_, 2, porada_);
    ButtonOK.SetFocus();
  };
  // Backspace on OK is the hint; other keys are the main window's.
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\b') {
      k = 0;
      PokazPorade(e_, 2, porada_);
      return;
    }
    if (okno_ != nullptr) okno_->ButtonZamknijKeyPress(k);
  };
  CheckBoxFormat.SetCaption("Stały");
  LabelFormat.SetCaption("format");
  ComboBoxFormat.Style = ui::csDropDownList;
  for (const char* t : {"0", "1", "2", "3", "4", "5", "6"}) ComboBoxFormat.Items().Add(t);
  LabelMiejsc.SetCaption("miejsc po");
  LabelPrzecinku.SetCaption("przecinku");
  // The first tick takes two decimals.
  CheckBoxFormat.OnClick = [this](ui::Component*) {
    if (CheckBoxFormat.Checked() && ComboBoxFormat.ItemIndex() < 0) ComboBoxFormat.SetItemIndex(2);
    PokazWezly();
  };
  ComboBoxFormat.OnChange = [this](ui::Component*) { PokazWezly(); };
  // Nodes at the left; at the right the element lists, one above the
  // other for bars and shells, else the one read standing as high as the
  // node list; under them the model's extents, move and scale.
  const auto lista = [](ui::ListBox& l) { return ui::Item(&l).Chars(34).Lines(8).Fill().Grow().Collapse(); };
  ui::Describe(
      *this,
      {ui::Grid(2, {ui::Row{&SpeedButtonWezly, ui::Item(&LabelWezly).Texts({"Węzłów: 99999/99999"})},
                    ui::Row{ui::Item(&CheckBoxPrz).Texts({"Wykorzystaj istniejące", "Elementy pięciowęzłowe"}),
                            &LabelPrz},
                    ui::Row{&SpeedButtonBelki, ui::Item(&LabelBelki).Texts({"Prętów: 99999"})},
                    ui::Row{&SpeedButtonPlaskie, ui::Item(&LabelPlaskie).Texts({"Płaskich: 99999"})},
                    ui::Item(&ListBoxWezly).Chars(34).Lines(17).Grow(),
                    ui::Column{lista(ListBoxPrety), lista(ListBoxPlaskie)},
                    ui::Row{&CheckBoxFormat, &LabelFormat, ui::Chars(ComboBoxFormat, 3), &LabelMiejsc, &LabelPrzecinku},
                    ui::Empty()}),
       ui::Item(ui::Group(GroupBoxModel,
                          ui::Grid(5, {&LabelEnter, &LabelPrzesuw, ui::Empty(), ui::Empty(), &LabelJedn,
                                       ui::Item(&LabelX).Texts({"X - (-99999,99 / -99999,99)m"}),
                                       ui::Spin(EditX, UpDownX, 9), &SpeedButtonX, &SpeedButton0_0,
                                       ui::Chars(ComboBoxJedn, 8),
                                       ui::Item(&LabelY).Texts({"Y - (-99999,99 / -99999,99)m"}),
                                       ui::Spin(EditY, UpDownY, 9), &SpeedButtonY, ui::Empty(), &SpeedButtonZmiana,
                                       ui::Item(&LabelZ).Texts({"Z - (-99999,99 / -99999,99)m"}),
                                       ui::Spin(EditZ, UpDownZ, 9), &SpeedButtonZ, ui::Empty(), ui::Empty()})))
           .Fill(),
       ui::Buttons{&SpeedButtonHelp, ui::Stretch(), &SpeedButtonAnuluj, &ButtonOK}});
  OnActivate = [this](ui::Component*) { FormActivate(); };
  SetColor(KolorTlaOkien());
}

void TFormZtxt::FormActivate() {
  if (aktywowany_) return;
  UstawPliki();
  WezlyClick();
}

void TFormZtxt::UstawPliki() {
  aktywowany_ = true;
  Sufler(e_, "Czytanie z plików");
  folder_ = platform::GetCurrentFolder();
  const TypModeluZadania typ = e_.TypModelu();
  if (typ == TypModeluZadania::Plyta) porada_ = "Płyta/Czytana z plików";
  czytaPrety_ =
      typ < TypModeluZadania::OsiowaSymetria || (typ == TypModeluZadania::Powloka && okno_ != nullptr && okno_->TylkoBelki.Checked());
  czytaPlaskie_ = !czytaPrety_;
  if (czytaPlaskie_ && typ == TypModeluZadania::Powloka && e_.Naglowek().PretyIPowloki != 0) {
    // Bars and shells: both files, the two lists one above the other, the
    // box keeping the bars' sections beside its label.
    czytaPrety_ = true;
  } else if (czytaPrety_) {
    // The one list of elements stands level with the node list (the
    // other collapses and this one takes the height).
    ListBoxPlaskie.SetVisible(false);
  } else {
    CheckBoxPrz.SetCaption("Elementy pięciowęzłowe");
    CheckBoxPrz.SetChecked(true);
    LabelPrz.SetVisible(false);
    ListBoxPrety.SetVisible(false);
  }
  // A move along Y only where the model's nodes may differ in Y.
  const bool zY = typ == TypModeluZadania::Krata3D || typ >= TypModeluZadania::Ruszt;
  for (ui::Control* c : {static_cast<ui::Control*>(&EditY),
                         static_cast<ui::Control*>(&UpDownY), static_cast<ui::Control*>(&SpeedButtonY)})
    c->SetVisible(zY);
}

bool TFormZtxt::Wybierz(const char* tytul) {
  OpenDialog.Title = tytul;
  if (OpenDialog.InitialDir.empty()) OpenDialog.InitialDir = platform::GetCurrentFolder();
  if (!OpenDialog.Execute()) return false;
  OpenDialog.InitialDir = FolderPlikuZTekstu(OpenDialog.FileName);
  return true;
}

void TFormZtxt::WezlyClick() {
  if (!Wybierz("Pliki ze współrzędnymi węzłów")) return;
  const TypModeluZadania typ = e_.TypModelu();
  const std::string plik = OpenDialog.FileName;
  BladTekstu blad;
  saWezly_ = false;
  ListBoxWezly.Items().Clear();
  for (ui::Control* c : {static_cast<ui::Control*>(&SpeedButtonBelki), static_cast<ui::Control*>(&SpeedButtonPlaskie),
                         static_cast<ui::Control*>(&LabelWezly), static_cast<ui::Control*>(&GroupBoxModel)})
    c->SetVisible(false);
  if (!CzytajWezlyZTekstu(plik, ModelPlaski(typ), wezly_, blad)) {
    wezly_ = {};
    PokazBlad(e_, plik, blad);
    return;
  }
  PokazWezly();
  const std::size_t n = wezly_.Wezly.size();
  // Models in one plane.
  auto wPlaszczyznie = [&](double TWezel::*os) {
    for (const TWezel& w : wezly_.Wezly)
      if (std::fabs(w.*os - wezly_.Wezly[0].*os) > 0.001) return false;
    return true;
  };
  if (n > 0 && (typ == TypModeluZadania::KrataPlaska || typ == TypModeluZadania::RamaPlaska) &&
      !wPlaszczyznie(&TWezel::y)) {
    KomunikatEdytora(e_, KomunikatBlad, "Węzły muszą być w płaszczyźnie XZ", "");
    return;
  }
  if (n > 0 &&
      (typ == TypModeluZadania::Ruszt || typ == TypModeluZadania::OsiowaSymetria || typ == TypModeluZadania::Plyta) &&
      !wPlaszczyznie(&TWezel::z)) {
    KomunikatEdytora(e_, KomunikatBlad, "Węzły muszą być w płaszczyźnie XY", "");
    return;
  }
  saWezly_ = n > 0;
  LabelWezly.SetCaption("Węzłów: " + std::to_string(n) +
                        (wezly_.Punkty.empty() ? std::string() : "/" + std::to_string(wezly_.Punkty.size())));
  LabelWezly.SetVisible(true);
  GroupBoxModel.SetVisible(true);
  SpeedButtonBelki.SetVisible(czytaPrety_);
  SpeedButtonPlaskie.SetVisible(czytaPlaskie_);
  if (czytaPlaskie_)
    SpeedButtonPlaskie.SetCaption(typ == TypModeluZadania::OsiowaSymetria ? "Elementy"
                                  : typ == TypModeluZadania::Tarcza       ? "Tarcze"
                                  : typ == TypModeluZadania::Plyta        ? "Płyty"
                                                                          : "Powłoki");
}

void TFormZtxt::PokazWezly() {
  ListBoxWezly.Items().Clear();
  ListBoxWezly.Items().Add(wezly_.Tytul);
  const std::size_t n = wezly_.Wezly.size();
  const std::size_t szer = n <= 98 ? 3 : n <= 998 ? 4 : n <= 9998 ? 5 : 6;
  const int miejsca = CheckBoxFormat.Checked() ? std::max(ComboBoxFormat.ItemIndex(), 0) : -1;
  // Fixed decimals keep their trailing zeros, as in a listing.
  UstawieniaLiczb staly = e_.Liczby;
  staly.TrybListy = true;
  auto liczba = [&](double v) { return miejsca < 0 ? FormatujWartosc(e_.Liczby, 0, 4, 2, v) : FormatujLiczbe(staly, miejsca, v); };
  auto wiersz = [&](std::size_t i, double x, double y, double z) {
    ListBoxWezly.Items().Add(DoPrawejZTekstu(std::to_string(i), szer) + DoPrawejZTekstu(liczba(x), 10) + DoPrawejZTekstu(liczba(y), 10) +
                             DoPrawejZTekstu(liczba(z), 10));
  };
  for (std::size_t i = 0; i < n; ++i) wiersz(i + 1, wezly_.Wezly[i].x, wezly_.Wezly[i].y, wezly_.Wezly[i].z);
  for (std::size_t i = 0; i < wezly_.Punkty.size(); ++i)
    wiersz(i + 1, wezly_.Punkty[i].x, wezly_.Punkty[i].y, wezly_.Punkty[i].z);
  if (n == 0) return;
  auto zakres = [&](ui::Label& l, const char* os, double TWezel::*wsp) {
    double a = wezly_.Wezly[0].*wsp, b = a;
    for (const TWezel& w : wezly_.Wezly) a = std::min(a, w.*wsp), b = std::max(b, w.*wsp);
    l.SetCaption(std::string(os) + " - (" + FormatujWartosc(e_.Liczby, 0, 4, 2, a) + " / " + FormatujWartosc(e_.Liczby, 0, 4, 2, b) + ")m");
  };
  zakres(LabelX, "X", &TWezel::x);
  zakres(LabelY, "Y", &TWezel::y);
  zakres(LabelZ, "Z", &TWezel::z);
}

void TFormZtxt::Przeksztalc(double dx, double dy, double dz, double k) {
  for (TWezel& w : wezly_.Wezly) w.x = (w.x + dx) * k, w.y = (w.y + dy) * k, w.z = (w.z + dz) * k;
  for (TWektorOdniesienia& w : wezly_.Punkty) w.x = (w.x + dx) * k, w.y = (w.y + dy) * k, w.z = (w.z + dz) * k;
  PokazWezly();
}

void TFormZtxt::BelkiClick() {
  const bool saPrzekroje = e_.Pliki().PRZ.Istnieje() && e_.Pliki().PRZ.LiczbaRekordow() > 0;
  CheckBoxPrz.SetVisible(saPrzekroje);
  LabelPrz.SetVisible(saPrzekroje);
  if (!Wybierz("Pliki z opisem prętów")) return;
  const std::string plik = OpenDialog.FileName;
  BladTekstu blad;
  ListBoxPrety.Items().Clear();
  LabelBelki.SetVisible(false);
  if (!CzytajPretyZTekstu(plik, prety_, blad)) {
    prety_ = {};
    PokazBlad(e_, plik, blad);
    return;
  }
  ListBoxPrety.Items().Add(prety_.Tytul);
  for (std::size_t i = 0; i < prety_.Prety.size(); ++i) {
    const TPret& p = prety_.Prety[i];
    std::string w = DoPrawejZTekstu(std::to_string(i + 1), 5);
    for (int v : {p.Wezel1, p.Wezel2, p.WektorKIE, static_cast<int>(p.KodOsi), static_cast<int>(p.Material),
                  static_cast<int>(p.Przekroj)})
      w += DoPrawejZTekstu(std::to_string(v), 7);
    ListBoxPrety.Items().Add(w);
  }
  LabelBelki.SetCaption("Prętów: " + std::to_string(prety_.Prety.size()));
  LabelBelki.SetVisible(true);
}

void TFormZtxt::PlaskieClick() {
  if (!Wybierz("Pliki z opisem elementów płaskich")) return;
  const std::string plik = OpenDialog.FileName;
  BladTekstu blad;
  ListBoxPlaskie.Items().Clear();
  LabelPlaskie.SetVisible(false);
  if (!CzytajPlaskieZTekstu(plik, !czytaPrety_ && CheckBoxPrz.Checked(), plaskie_, blad)) {
    plaskie_ = {};
    PokazBlad(e_, plik, blad);
    return;
  }
  ListBoxPlaskie.Items().Add(plaskie_.Tytul);
  for (std::size_t i = 0; i < plaskie_.Elementy.size(); ++i) {
    const TElementPlaski& p = plaskie_.Elementy[i];
    std::string w = DoPrawejZTekstu(std::to_string(i + 1), 5);
    for (int k = 0; k < 5; ++k) w += DoPrawejZTekstu(std::to_string(p.Wezly[k]), 7);
    w += DoPrawejZTekstu(FormatujWartosc(e_.Liczby, 0, 4, 3, plaskie_.Grubosci[p.Grubosc - 1]), 7);
    ListBoxPlaskie.Items().Add(w);
  }
  LabelPlaskie.SetCaption("Płaskich: " + std::to_string(plaskie_.Elementy.size()));
  LabelPlaskie.SetVisible(true);
}

void TFormZtxt::ButtonOKClick() {
  if (!saWezly_) {
    KomunikatEdytora(e_, KomunikatUwaga, "Brak węzłów", "Wczytaj plik węzłów");
    return;
  }
  // 1. Every node and reference point the elements name must be read.
  std::int32_t najwyzszy = 0, najnizszy = 1, punkt = 0;
  for (const TPret& p : prety_.Prety) {
    najwyzszy = std::max({najwyzszy, p.Wezel1, p.Wezel2});
    najnizszy = std::min({najnizszy, p.Wezel1, p.Wezel2});
    punkt = std::max(punkt, p.WektorKIE);
    najnizszy = std::min(najnizszy, p.WektorKIE + 1);
  }
  for (const TElementPlaski& p : plaskie_.Elementy)
    for (int k = 0; k < 5; ++k) {
      najwyzszy = std::max(najwyzszy, p.Wezly[k]);
      if (k < 3) najnizszy = std::min(najnizszy, p.Wezly[k]);
      else najnizszy = std::min(najnizszy, p.Wezly[k] + 1);
    }
  const auto wczytane = static_cast<std::int32_t>(wezly_.Wezly.size());
  if (najnizszy < 1) {
    KomunikatEdytora(e_, KomunikatUwaga, "Błędny numer węzła", "Numery węzłów zaczynają się od 1");
    return;
  }
  if (najwyzszy > wczytane) {
    KomunikatEdytora(e_, KomunikatUwaga, "Za mało węzłów", "Potrzeba: " + std::to_string(najwyzszy));
    return;
  }
  if (punkt > static_cast<std::int32_t>(wezly_.Punkty.size())) {
    KomunikatEdytora(e_, KomunikatUwaga, "Za mało punktów odniesienia", "Potrzeba: " + std::to_string(punkt));
    return;
  }
  for (const TPret& p : prety_.Prety)
    if (p.Wezel1 == p.Wezel2) {
      KomunikatEdytora(e_, KomunikatUwaga, "Pręt o jednakowych węzłach", "Węzeł: " + std::to_string(p.Wezel1));
      return;
    }
  if (najwyzszy < wczytane)
    KomunikatEdytora(e_, KomunikatInformacja, "Za dużo węzłów w stosunku", "do opisu elementów");
  // 2.
  static_cast<void>(platform::SetCurrentFolder(folder_));  // the folder restored; one gone meanwhile leaves the current one
  Dolacz();
  SetModalResult(ui::mrOk);
}

void TFormZtxt::Dolacz() {
  TNaglowekZadania& h = e_.Naglowek();
  const TypModeluZadania typ = TypModelu(h);
  // 3, 4. Nodes and reference points after the existing ones.
  const std::int32_t wezlyPrzed = std::max(h.LiczbaWezlow, 0);
  e_.WspolrzedneWezlow.resize(wezlyPrzed);
  e_.WspolrzedneWezlow.insert(e_.WspolrzedneWezlow.end(), wezly_.Wezly.begin(), wezly_.Wezly.end());
  h.LiczbaWezlow = static_cast<std::int32_t>(e_.WspolrzedneWezlow.size());
  const auto punktyPrzed = static_cast<std::int32_t>(e_.WektoryKIE.size());
  e_.WektoryKIE.insert(e_.WektoryKIE.end(), wezly_.Punkty.begin(), wezly_.Punkty.end());
  // 5. Bars.
  if (!prety_.Prety.empty()) {
    const std::int32_t przekrojePrzed =
        e_.Pliki().PRZ.Istnieje() ? static_cast<std::int32_t>(e_.Pliki().PRZ.LiczbaRekordow()) : 0;
    std::int32_t przekroje = przekrojePrzed;
    e_.ElementyPretowe.resize(std::max(h.LiczbaPretow, 0));
    for (TPret p : prety_.Prety) {
      p.Wezel1 += wezlyPrzed;
      p.Wezel2 += wezlyPrzed;
      if (p.WektorKIE > 0) p.WektorKIE += punktyPrzed;
      if (p.Przekroj > 0 && !CheckBoxPrz.Checked())
        p.Przekroj = static_cast<std::uint8_t>(std::min(p.Przekroj + przekrojePrzed, 255));
      przekroje = std::max<std::int32_t>(przekroje, p.Przekroj);
      if (typ > TypModeluZadania::Krata3D && p.WektorKIE == 0 && p.KodOsi == 0) {
        const TWezel& a = e_.WspolrzedneWezlow[p.Wezel1 - 1];
        const TWezel& b = e_.WspolrzedneWezlow[p.Wezel2 - 1];
        p.KodOsi = std::fabs(a.x - b.x) < 0.01 && std::fabs(a.y - b.y) < 0.01 ? 1 : 3;
      }
      e_.ElementyPretowe.push_back(p);
    }
    h.LiczbaPretow = static_cast<std::int32_t>(e_.ElementyPretowe.size());
    e_.LiczbaPrzekrojow = przekroje;
    e_.WidocznePrety.assign(e_.ElementyPretowe.size(), 1);
    for (std::int32_t k = przekrojePrzed + 1; k <= przekroje; ++k) {
      TPrzekroj s{};
      s.Nazwa.Ustaw("Nr: " + std::to_string(k));
      s.A = s.Jx = s.Jy = s.Jz = k;
      static_cast<void>(ZapisUdany(e_, e_.Pliki().PRZ, e_.Pliki().PRZ.Dopisz(s)));  // its message is shown
    }
    ZapiszPrety(e_);
  }
  // 6, 7. Plane elements and their thickness groups.
  if (!plaskie_.Elementy.empty()) {
    const std::int32_t grubosciPrzed =
        e_.Pliki().GRU.Istnieje() ? static_cast<std::int32_t>(e_.Pliki().GRU.LiczbaRekordow()) : 0;
    e_.ElementyPlaskie.resize(std::max(h.LiczbaPlaskich, 0));
    int nieobrocone = 0;
    double dx = h.OczkoX, dy = h.OczkoY;
    for (TElementPlaski p : plaskie_.Elementy) {
      for (std::int32_t& w : p.Wezly)
        if (w > 0) w += wezlyPrzed;
      if (p.Wezly[4] > 0) {
        // The fifth node onto the side from the fourth to the first.
        auto punkt = [&](int k) {
          const TWezel& w = e_.WspolrzedneWezlow[p.Wezly[k] - 1];
          return TPunkt3{w.x, w.y, w.z};
        };
        int obroty = 0;
        while (obroty < 5 && std::fabs(KatMiedzyOdcinkami(punkt(4), punkt(0), punkt(3)) - M_PI) > 1) {
          const std::int32_t pierwszy = p.Wezly[0];
          for (int k = 0; k < 4; ++k) p.Wezly[k] = p.Wezly[k + 1];
          p.Wezly[4] = pierwszy;
          ++obroty;
        }
        if (obroty == 5) ++nieobrocone;
      }
      p.Grubosc = static_cast<std::uint8_t>(std::min(p.Grubosc + grubosciPrzed, 255));
      bool zdegenerowany = false;
      if (typ < TypModeluZadania::Powloka && GeometriaElementuPlaskiego(e_, p.Wezly, zdegenerowany) < 0) {
        const int n = p.Wezly[4] > 0 ? 5 : p.Wezly[3] > 0 ? 4 : 3;
        std::reverse(p.Wezly, p.Wezly + n);
      }
      if (typ == TypModeluZadania::Plyta) {
        double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
        for (std::int32_t w : p.Wezly)
          if (w > 0) {
            const TWezel& q = e_.WspolrzedneWezlow[w - 1];
            x0 = std::min(x0, q.x), x1 = std::max(x1, q.x), y0 = std::min(y0, q.y), y1 = std::max(y1, q.y);
          }
        dx = std::max(dx, x1 - x0), dy = std::max(dy, y1 - y0);
      }
      e_.ElementyPlaskie.push_back(p);
    }
    h.OczkoX = static_cast<float>(dx);
    h.OczkoY = static_cast<float>(dy);
    if (nieobrocone > 0) KomunikatEdytora(e_, KomunikatUwaga, "Zamknij zadanie", "i otwórz na nowo");
    h.LiczbaPlaskich = static_cast<std::int32_t>(e_.ElementyPlaskie.size());
    e_.WidocznePlaskie.assign(e_.ElementyPlaskie.size(), 1);
    for (double g : plaskie_.Grubosci) {
      TGrubosc t{};
      t.h = g;
      static_cast<void>(ZapisUdany(e_, e_.Pliki().GRU, e_.Pliki().GRU.Dopisz(t)));  // its message is shown
    }
    e_.LiczbaGrubosci = grubosciPrzed + static_cast<std::int32_t>(plaskie_.Grubosci.size());
    ZapiszPlaskie(e_);
  }
  // 8.
  UstawFlagiWezlow(e_);
  e_.WidoczneWezly.assign(e_.WspolrzedneWezlow.size() + 1, 1);
  h.ModelZmieniony = 1;
  ZapiszWezly(e_);
  ZapiszNaglowekZadania(e_);
  wezly_ = {};
  prety_ = {};
  plaskie_ = {};
}

void TFormZtxt::AnulujClick() {
  static_cast<void>(platform::SetCurrentFolder(folder_));  // the folder restored; one gone meanwhile leaves the current one
  if (okno_ != nullptr) okno_->PrzerwanyStart = e_.LiczbaWezlow() <= 0;
  SetModalResult(ui::mrAbort);
}

bool CzytajModelZTekstu(Edytor& e, TFormDane& okno) {
  okno.KoniecTrybuEdycji(false, false);
  bool utworzony = false;
  {
    TFormZtxt d(e, okno);
    utworzony = okno.PokazDialog(d) == ui::mrOk;
  }
  okno.KoniecTrybuEdycji(true, true);
  return utworzony;
}

namespace {

// A shell of bars and shells, both element lists one above the other, with
// the " Model " group of nodes read.
const ui::FormRegistration kRejestracjaZtxt{"Tobrin6", "TFormZtxt", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Powloka;
    e.Naglowek().PretyIPowloki = 1;
    auto f = std::make_unique<TFormZtxt>(e);
    f->UstawPliki();
    for (ui::Control* c : {static_cast<ui::Control*>(&f->GroupBoxModel), static_cast<ui::Control*>(&f->SpeedButtonBelki),
                           static_cast<ui::Control*>(&f->SpeedButtonPlaskie)})
      c->SetVisible(true);
    return f;
  });
}};

}  // namespace

}  // namespace qd6::edytor
