#include "editor/okno/podpory/okno_szablonu.h"
#include "common/liczby_pola.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <numbers>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/zadanie_pliki.h"
#include "editor/cofanie.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/model.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/okno/edycja/odczyty_wspolrzednych.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/widok.h"
#include "editor/okno/podpory/dialog_winklera.h"
#include "editor/okno/podpory/dialogi_podpor.h"
#include "editor/okno/podpory/podpory_okna.h"
#include "editor/okno/podpory/rysunek_szablonu.h"
#include "editor/podpory/szablon.h"
#include "editor/typy.h"
#include "platform/pliki.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

std::size_t ZnakiOknoSzablonu(const std::string& s) {
  return static_cast<std::size_t>(std::count_if(s.begin(), s.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

std::string Wyrownaj(const std::string& s, std::size_t n, bool doPrawej) {
  const std::size_t z = ZnakiOknoSzablonu(s);
  if (z >= n) return s;
  return doPrawej ? std::string(n - z, ' ') + s : s + std::string(n - z, ' ');
}

// The first n characters of a UTF-8 text.
std::string Poczatek(const std::string& s, std::size_t n) {
  std::size_t i = 0, z = 0;
  while (i < s.size() && z < n) {
    ++i;
    while (i < s.size() && (s[i] & 0xC0) == 0x80) ++i;
    ++z;
  }
  return s.substr(0, i);
}

void PrzywrocWspolrzedne(Edytor& e) {
  auto& kopia = e.Podpory.Szablon.KopiaWspolrzednych;
  if (kopia.empty()) return;
  std::copy(kopia.begin(), kopia.begin() + std::min(kopia.size(), e.WspolrzedneWezlow.size()),
            e.WspolrzedneWezlow.begin());
  ZapiszWezly(e);
  kopia.clear();
  ObliczRzutyWszystkichWezlow(e);
}

// The supports given (.POD rewritten), with their count in the header.
void PrzywrocPodpory(Edytor& e, TFormDane& okno, std::vector<TPodpora> podpory) {
  e.PodporyWezlow = std::move(podpory);
  PrzepiszPodpory(e);
  e.Naglowek().LiczbaPodpor = static_cast<std::int32_t>(e.PodporyWezlow.size());
  ZapiszNaglowekZadania(e);
  if (e.PodporyWezlow.empty()) okno.SpeedButtonPodp.GetFont().Color = ui::clBlue;
  if (e.Pliki().TYP.Istnieje()) UsunNieuzywaneTypy(e);
}

// The sketch redrawn under a template form (none without the main window).
void PrzerysujSzkicSzablonu(TFormDane* okno) {
  if (okno) okno->Przerysuj();
}

// A base record in the column or wall dialog: read-only (edycja false) or
// to be changed; after OK of a change the record takes the dialog's values.
bool OpisWOknie(Edytor& e, TFormDane& okno, TOpisSlupaSciany& r, double& kat, const std::string& tytul,
                bool edycja) {
  e.BiezacyTypPodpory = TypZPozycji(r, e.TypModelu());
  e.Podpory.KatObrotuSlupa = kat;
  bool zmieniony = false;
  const auto pokaz = [&](auto& d) {
    d.SetCaption(tytul);
    d.SetLeft(okno.PozycjaOkna.X);
    d.SetTop(okno.PozycjaOkna.Y);
    d.EditOpis.SetText(edycja ? std::string() : r.Opis.Tekst());
    d.SpeedButtonZapisz.SetVisible(false);
    d.SpeedButtonCzytaj.SetVisible(false);
    if (!edycja) {
      d.EditOpis.SetReadOnly(true);
      d.EditOpis.SetColor(ui::clYellow);
    }
    if (d.ShowModal() == ui::mrOk && edycja) {
      TOpisSlupaSciany n = TypNaPozycjeSzablonu(e, d.Typ());
      n.Opis.Ustaw(d.EditOpis.Text().empty() ? d.Typ().Nazwa.Tekst() : d.EditOpis.Text());
      n.KatObrotu = kat = e.Podpory.KatObrotuSlupa;
      r = n;
      zmieniony = true;
    }
    okno.PozycjaOkna = {d.Left(), d.Top()};
  };
  if (r.Slup) {
    TFormSlup d(e, !edycja);
    pokaz(d);
  } else {
    TFormSciana d(e, !edycja);
    pokaz(d);
  }
  return zmieniony;
}

}  // namespace

bool UstawPodporySzablonu(Edytor& e, TFormDane& okno) {
  auto& sz = e.Podpory.Szablon;
  sz.PrzyjetoSzablon = false;
  if (sz.KopiaWspolrzednych.empty()) sz.KopiaWspolrzednych = e.WspolrzedneWezlow;
  std::vector<TPodpora> przed = e.PodporyWezlow;
  ZadajPodporySzablonu(e, sz.PozycjeSzablonu, sz.OdchylkaSzablonu);
  ObliczRzutyWszystkichWezlow(e);
  okno.SpeedButtonPodp.GetFont().Color = ui::clPurple;
  okno.PokazIkonyPodpor.SetChecked(true);
  okno.Przerysuj();
  if (KomunikatEdytora(e, "PYTANIE", "Dobre?", "", "Tak", "Nie")) {
    sz.PrzyjetoSzablon = true;
    sz.KopiaWspolrzednych.clear();
    PrzepiszPodpory(e);
    ZapiszNaglowekZadania(e);
    if (e.Pliki().TYP.Istnieje()) UsunNieuzywaneTypy(e);
    return true;
  }
  PrzywrocPodpory(e, okno, std::move(przed));
  PrzywrocWspolrzedne(e);
  // The undo steps of the placement lead back here.
  ZapamietajKrok(e);
  okno.Przerysuj();
  return false;
}

// --- The template form -----------------------------------------------------

TFormSzablon::TFormSzablon(Edytor& e, TFormDane* okno, bool nowy, bool edytowany)
    : Form("TFormSzablon"), e_(e), okno_(okno), nowy_(nowy), edytowany_(edytowany) {
  SetCaption("Szablon podpór");
  SetBorderStyle(ui::bsDialog);
  FormStyle = ui::fsStayOnTop;
  SetColor(KolorTlaOkien());
  if (okno) {
    SetLeft(okno->PozycjaOkna.X);
    SetTop(okno->PozycjaOkna.Y);
  }
  CheckListBox.SetColor(ui::clInfoBk);
  CheckListBox.SetHint("Dwuklik wiersza - zmiana danych");
  CheckListBox.GetFont().Name = "Courier New";
  CheckListBox.GetFont().Size = 10;
  SpeedButtonEdytuj.SetCaption("Edytuj");
  SpeedButtonEdytuj.SetHint("wybrane pozycje");
  SpeedButtonDodaj.SetCaption("Dodaj");
  SpeedButtonDodaj.SetHint("nową podporę");
  SpeedButtonUsun.SetCaption("Usuń");
  SpeedButtonUsun.SetHint("wybrane pozycje");
  SpeedButtonZamien.SetCaption("Z");
  SpeedButtonZamien.SetHint("zaznaczenia w pierwszej kolumnie");
  SpeedButtonPokaz.SetCaption("Pokaż");
  SpeedButtonPokaz.SetHint("wybrany słup/ścianę");
  CheckBoxOpis.SetCaption("Opis");
  CheckBoxOpis.SetChecked(e.Podpory.Szablon.OpisySzablonu);
  LabelShift.SetCaption("Shift + Klik");
  SpeedButtonZadaj.SetCaption("Zadaj");
  Label1.SetCaption("Odchyłka wyboru dla ");
  EditOdc.SetText("0,1 m");
  SpeedButtonPrzesun.SetCaption("Przesuń");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");

  const auto metry = [this](double v) { return FormatujPole(e_.Liczby, 0, 4, 4, v) + " m"; };
  PoleLiczbowe(e_, 
      EditOdc, UpDownOdc, LabelEnter, ButtonOK, false, 0.05, [](double v) { return v < 0.01 ? 0.01 : v; }, metry,
      [metry, this](ui::Edit& p) { p.SetText(metry(TekstNaLiczbe(e_.Liczby, p.Text()))); });

  CheckListBox.OnKeyDown = [this](ui::Component*, ui::Word&, ui::ShiftState s) { zakres_ = s == ui::ssShift; };
  CheckListBox.OnKeyUp = [this](ui::Component*, ui::Word&, ui::ShiftState) { zakres_ = false; };
  CheckListBox.OnClick = [this](ui::Component*) { Klik(); };
  CheckListBox.OnClickCheck = [this](ui::Component*) { Klik(); };
  SpeedButtonZamien.OnClick = [this](ui::Component*) {
    for (int i = 0; i < CheckListBox.Items().Count(); ++i) CheckListBox.SetChecked(i, !CheckListBox.Checked(i));
    Klik();
  };
  CheckBoxOpis.OnClick = [this](ui::Component*) {
    e_.Podpory.Szablon.OpisySzablonu = CheckBoxOpis.Checked();
    OpiszPozycje();
  };
  SpeedButtonEdytuj.OnClick = [this](ui::Component*) { Edytuj(); };
  CheckListBox.OnDblClick = [this](ui::Component*) { Edytuj(); };
  SpeedButtonDodaj.OnClick = [this](ui::Component*) { Dodaj(); };
  SpeedButtonUsun.OnClick = [this](ui::Component*) { Usun(); };
  SpeedButtonPokaz.OnClick = [this](ui::Component*) { Pokaz(); };
  SpeedButtonZadaj.OnClick = [this](ui::Component*) { Zadaj(); };
  SpeedButtonPrzesun.OnClick = [this](ui::Component*) { Przesun(); };
  ButtonOK.OnClick = [this](ui::Component*) { OK(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { Anuluj(); };
  // Keys typed on OK are the main window's shortcuts.
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (okno_) okno_->ButtonZamknijKeyPress(k);
  };
  // The close box ends the work on the template as it stands.
  OnClose = [this](ui::Component*, ui::CloseAction&) {
    if (!otwarty_) return;
    e_.Podpory.Szablon.PokazujSzablon = false;
    UsunOpisySzablonu(e_);
    Zakoncz();
  };
  OnActivate = [this](ui::Component*) {
    if (e_.Podpory.Szablon.OdchylkaSzablonu > 0) EditOdc.SetText(FormatujPole(e_.Liczby, 0, 4, 4, e_.Podpory.Szablon.OdchylkaSzablonu) + " m");
    WypelnijListe();
    e_.Podpory.Szablon.PokazujSzablon = true;
    PrzerysujSzkicSzablonu(okno_);
    ButtonOK.SetFocus();
  };
  WypelnijListe();
}

void TFormSzablon::WypelnijListe() {
  const auto& poz = e_.Podpory.Szablon.PozycjeSzablonu;
  const bool kat = std::any_of(poz.begin(), poz.end(), [](const TPozycjaSzablonu& p) {
    return p.Rodzaj == kPozycjaSlup && p.Kat != 0;
  });
  const bool sciany = std::any_of(poz.begin(), poz.end(), [](const TPozycjaSzablonu& p) {
    return p.Rodzaj == kPozycjaSciana;
  });
  const auto liczba = [this](double v) { return FormatujWartosc(e_.Liczby, 0, 4, 4, v); };
  const std::size_t K = kat ? 6 : 5;
  std::vector<std::vector<std::string>> wiersze;
  for (std::size_t n = 0; n < poz.size(); ++n) {
    const TPozycjaSzablonu& p = poz[n];
    const bool slup = p.Rodzaj == kPozycjaSlup;
    std::vector<std::string> c = {std::to_string(n + 1) + " ", slup ? " Słup " : " Ściana ",
                                  " " + liczba(p.X) + "/" + liczba(p.Y) + " ",
                                  slup ? " " : " " + liczba(p.Xk) + "/" + liczba(p.Yk) + " ",
                                  " " + Poczatek(p.Opis.Opis.Tekst(), 42) + " "};
    if (kat) c.push_back(" " + (slup ? FormatujLiczbe(e_.Liczby, 0, p.Kat) + "°" : std::string()));
    wiersze.push_back(std::move(c));
  }
  HeaderControl.Sections.clear();
  const char* naglowki[] = {"Nr", "Rodzaj", "Xp/Yp", "Xk/Yk", "Opis", "Kąt"};
  const int szerokosci[] = {30, 60, 90, 90, 120, 40};
  constexpr int znak = 8;  // the pitch of Courier New at 10 points
  std::vector<std::size_t> dl(K, 0);
  for (std::size_t k = 0; k < K; ++k) {
    for (const auto& w : wiersze) dl[k] = std::max(dl[k], ZnakiOknoSzablonu(w[k]));
    const bool waska = k == 3 && !sciany;
    if (waska) dl[k] = 1;
    else
      while (static_cast<int>(dl[k]) * znak < szerokosci[k]) ++dl[k];
    HeaderControl.AddSection(waska ? "" : naglowki[k], waska ? 10 : static_cast<int>(dl[k]) * znak);
  }
  HeaderControl.UpdateLefts();
  ui::Strings& lista = CheckListBox.Items();
  lista.Clear();
  for (const auto& w : wiersze) {
    std::string t;
    for (std::size_t k = 0; k < K; ++k) t += Wyrownaj(w[k], dl[k], k == 0 || k == 2 || k == 3);
    lista.Add(t);
  }
  // A refilled list has no check marks.
  Wybrane();
  int szer = 0;
  for (const auto& s : HeaderControl.Sections) szer += s.Width;
  const int wys = 16 * (static_cast<int>(poz.size()) + 1);
  const int lw = std::min(wys, 700);
  // The list as wide as the header and 25 pixels more (15 more for the
  // scroll bar of a list cut at 700 pixels); the panel with OK and "Anuluj"
  // grows with it, "Anuluj" ending at its half height, yet under OK (a
  // short list would put it on OK) and inside the panel.
  const int szerListy = szer + 25 + (wys > 700 ? 15 : 0);
  const int anuluj = std::max(std::min(lw + 20, 700) / 2 - 25, 8 + 25 + 6);
  const int panel = std::max(std::min(lw + 20, 700), anuluj + 25 + 8);
  ui::Describe(*this,
               {ui::Row{ui::Column{ui::Column{ui::Fixed(HeaderControl, szer, 20), ui::Fixed(CheckListBox, szerListy, lw)}.Gap(0),
                                   ui::Row{&SpeedButtonZamien, &SpeedButtonEdytuj, &SpeedButtonDodaj, &SpeedButtonUsun,
                                           &SpeedButtonPokaz, &CheckBoxOpis, &LabelShift},
                                   ui::Row{&SpeedButtonZadaj, &Label1, ui::Spin(EditOdc, UpDownOdc, 8), &SpeedButtonPrzesun},
                                   &LabelEnter},
                        ui::Fixed(Panel, 90, panel)}},
               {&ButtonOK, &SpeedButtonAnuluj});
  ButtonOK.SetBounds(8, 8, 74, 25);
  SpeedButtonAnuluj.SetBounds(8, anuluj, 74, 25);
  SpeedButtonPrzesun.SetVisible(!nowy_);
  ZadajWidoczne(!nowy_ && !edytowany_);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&CheckBoxOpis, &SpeedButtonEdytuj, &SpeedButtonUsun, &SpeedButtonPokaz})
    c->SetVisible(false);
}

void TFormSzablon::ZadajWidoczne(bool v) {
  for (ui::Control* c : std::initializer_list<ui::Control*>{&SpeedButtonZadaj, &EditOdc, &UpDownOdc, &Label1})
    c->SetVisible(v);
}

void TFormSzablon::Wroc() {
  WypelnijListe();
  SetVisible(true);
  e_.Podpory.Szablon.PokazujSzablon = true;
  PrzerysujSzkicSzablonu(okno_);
}

std::vector<int> TFormSzablon::Wybrane() {
  std::vector<int> w;
  auto& numery = e_.Podpory.Szablon.WybranePozycje;
  numery.clear();
  for (int i = 0; i < CheckListBox.Items().Count(); ++i)
    if (CheckListBox.Checked(i)) {
      w.push_back(i);
      numery.push_back(i + 1);
    }
  return w;
}

void TFormSzablon::Klik() {
  const int k = CheckListBox.ItemIndex();
  if (zakres_ && k >= 0) {
    // The nearest other checked row (the upper one on a tie) to the click.
    int od = -1;
    for (int i : Wybrane())
      if (i != k && (od < 0 || std::abs(i - k) < std::abs(od - k))) od = i;
    if (od >= 0)
      for (int i = std::min(od, k); i <= std::max(od, k); ++i) CheckListBox.SetChecked(i, true);
  }
  zakres_ = false;
  const bool nic = Wybrane().empty();
  CheckBoxOpis.SetVisible(true);
  SpeedButtonEdytuj.SetVisible(true);
  SpeedButtonDodaj.SetVisible(nic);
  SpeedButtonPokaz.SetVisible(nic);
  SpeedButtonUsun.SetVisible(true);
  OpiszPozycje();
  if (CheckBoxOpis.Checked()) e_.Podpory.Szablon.OpisySzablonu = true;
  PrzerysujSzkicSzablonu(okno_);
}

void TFormSzablon::OpiszPozycje() {
  UsunOpisySzablonu(e_);
  const auto& poz = e_.Podpory.Szablon.PozycjeSzablonu;
  if (CheckBoxOpis.Checked()) {
    std::vector<int> k = Wybrane();
    if (k.empty() && CheckListBox.ItemIndex() >= 0) k.push_back(CheckListBox.ItemIndex());
    for (int i : k) {
      if (i < 0 || i >= static_cast<int>(poz.size())) continue;
      const TPozycjaSzablonu& p = poz[i];
      const bool slup = p.Rodzaj == kPozycjaSlup;
      TOdczytRysunku o{};
      o.Rodzaj = kOdczytSzablonu;
      o.Numer = slup ? 1 : 0;
      o.DrugiNumer = i + 1;
      o.Wartosc1 = slup ? p.X : (p.X + p.Xk) / 2;
      o.Wartosc2 = slup ? p.Y : (p.Y + p.Yk) / 2;
      e_.Opisy.OdczytyRysunku.push_back(o);
    }
  }
  PrzerysujSzkicSzablonu(okno_);
}

void TFormSzablon::Usun() {
  auto& sz = e_.Podpory.Szablon;
  const std::vector<int> wybrane = Wybrane();
  const int biezacy = CheckListBox.ItemIndex();
  if (wybrane.empty() && (biezacy < 0 || biezacy >= static_cast<int>(sz.PozycjeSzablonu.size()))) return;
  const bool tak =
      wybrane.empty()
          ? KomunikatEdytora(e_, "PYTANIE", "Czy usunąć pozycję: " + std::to_string(biezacy + 1) + "?",
                             sz.PozycjeSzablonu[biezacy].Opis.Opis.Tekst(), "Tak", "Nie")
          : KomunikatEdytora(e_, "PYTANIE", "Czy usunąć wybrane pozycje (" + std::to_string(wybrane.size()) + ")?", "",
                             "Tak", "Nie");
  bool zamknij = false;
  if (tak) {
    std::vector<TPozycjaSzablonu> zostaja;
    for (int i = 0; i < static_cast<int>(sz.PozycjeSzablonu.size()); ++i) {
      const bool usun = wybrane.empty() ? i == biezacy : std::find(wybrane.begin(), wybrane.end(), i) != wybrane.end();
      if (!usun) zostaja.push_back(sz.PozycjeSzablonu[i]);
    }
    sz.ZmianaSzablonu = true;
    sz.PozycjeSzablonu = std::move(zostaja);
    if (!sz.PozycjeSzablonu.empty()) {
      WypelnijListe();
    } else {
      if (!sz.Plik.empty() &&
          KomunikatEdytora(e_, "PYTANIE", "Usunąć szablon: ", std::filesystem::path(sz.Plik).filename().string(), "Tak",
                           "Nie"))
        std::filesystem::remove(sz.Plik);
      zamknij = true;
    }
  }
  if (zamknij) {
    Anuluj();
    return;
  }
  ZadajWidoczne(!nowy_ && !edytowany_ ? true : SpeedButtonZadaj.Visible() || sz.ZmianaSzablonu);
  for (ui::Control* c :
       std::initializer_list<ui::Control*>{&CheckBoxOpis, &SpeedButtonEdytuj, &SpeedButtonUsun, &SpeedButtonPokaz})
    c->SetVisible(false);
  UsunOpisySzablonu(e_);
  PrzerysujSzkicSzablonu(okno_);
  ButtonOK.SetFocus();
}

void TFormSzablon::Pokaz() {
  if (!okno_) return;  // a form made without the main window is only shown
  const auto& poz = e_.Podpory.Szablon.PozycjeSzablonu;
  const int k = CheckListBox.ItemIndex();
  if (k < 0 || k >= static_cast<int>(poz.size())) return;
  TPozycjaSzablonu p = poz[k];
  OpisWOknie(e_, *okno_, p.Opis, p.Kat, (p.Opis.Slup ? "Słup: " : "Ściana: ") + std::to_string(k + 1), false);
  ButtonOK.SetFocus();
}

void TFormSzablon::Edytuj() {
  if (!okno_) return;  // a form made without the main window is only shown
  auto& sz = e_.Podpory.Szablon;
  const std::vector<int> wybrane = Wybrane();
  const int k = CheckListBox.ItemIndex();
  if (wybrane.empty() && (k < 0 || k >= static_cast<int>(sz.PozycjeSzablonu.size()))) return;
  for (int i : wybrane)
    if (sz.PozycjeSzablonu[i].Rodzaj != sz.PozycjeSzablonu[wybrane[0]].Rodzaj) {
      KomunikatEdytora(e_, "UWAGA", "Wybrane podpory muszą być", "tego samego rodzaju", "OK");
      for (int j : wybrane) CheckListBox.SetChecked(j, false);
      return;
    }
  TFormEdycjaSzablonu d(e_, okno_, k, static_cast<int>(wybrane.size()), false);
  d.SetLeft(okno_->PozycjaOkna.X + 50);
  d.SetTop(okno_->PozycjaOkna.Y + 50);
  if (d.ShowModal() == ui::mrOk) {
    sz.ZmianaSzablonu = true;
    const auto nadaj = [&](TPozycjaSzablonu& p) {
      p.Opis = d.EdytowanaPozycja;
      p.Rodzaj = d.EdytowanaPozycja.Slup ? kPozycjaSlup : kPozycjaSciana;
      p.Kat = d.EdytowanaPozycja.Slup ? d.EdytowanaPozycja.KatObrotu : 0;
    };
    if (!wybrane.empty()) {
      for (int i : wybrane) nadaj(sz.PozycjeSzablonu[i]);
    } else {
      TPozycjaSzablonu& p = sz.PozycjeSzablonu[k];
      nadaj(p);
      p.X = TekstNaLiczbe(e_.Liczby, d.EditX.Text());
      p.Y = TekstNaLiczbe(e_.Liczby, d.EditY.Text());
      if (d.EditXk.Visible()) p.Xk = TekstNaLiczbe(e_.Liczby, d.EditXk.Text()), p.Yk = TekstNaLiczbe(e_.Liczby, d.EditYk.Text());
      if (d.EditKat.Visible()) p.Kat = TekstNaLiczbe(e_.Liczby, d.EditKat.Text());
    }
    WypelnijListe();
    OpiszPozycje();
  }
  ZadajWidoczne(true);
  PrzerysujSzkicSzablonu(okno_);
  ButtonOK.SetFocus();
}

void TFormSzablon::Dodaj() {
  if (!okno_) return;  // a form made without the main window is only shown
  TFormEdycjaSzablonu d(e_, okno_, -1, 0, true);
  d.SetLeft(okno_->PozycjaOkna.X + 50);
  d.SetTop(okno_->PozycjaOkna.Y + 50);
  if (d.ShowModal() == ui::mrOk) {
    WypelnijListe();
    e_.Podpory.Szablon.ZmianaSzablonu = true;
    ZadajWidoczne(true);
  }
  PrzerysujSzkicSzablonu(okno_);
  ButtonOK.SetFocus();
}

void TFormSzablon::Zadaj() {
  if (!okno_) return;  // a form made without the main window is only shown
  e_.Podpory.Szablon.OdchylkaSzablonu = TekstNaLiczbe(e_.Liczby, EditOdc.Text());
  SetVisible(false);
  if (UstawPodporySzablonu(e_, *okno_)) {
    Zamknij();
    return;
  }
  SetVisible(true);
  ZadajWidoczne(true);
  e_.Podpory.Szablon.PokazujSzablon = true;
  PrzerysujSzkicSzablonu(okno_);
}

void TFormSzablon::Przesun() {
  if (!okno_) return;  // a form made without the main window is only shown
  auto& sz = e_.Podpory.Szablon;
  sz.OdchylkaSzablonu = TekstNaLiczbe(e_.Liczby, EditOdc.Text());
  sz.KopiaSzablonu = sz.PozycjeSzablonu;
  SetVisible(false);
  okno_->Podpory->PrzesunSzablonPodpor(this);
}

// A template that can be placed is placed first; whatever the answer, the
// work on the template then ends.
void TFormSzablon::OK() {
  if (!okno_) return;  // a form made without the main window is only shown
  if (SpeedButtonZadaj.Visible()) {
    e_.Podpory.Szablon.OdchylkaSzablonu = TekstNaLiczbe(e_.Liczby, EditOdc.Text());
    SetVisible(false);
    UstawPodporySzablonu(e_, *okno_);
  }
  Zamknij();
}

// The end of the work on the template: a changed template offered to the
// base, the template released.
void TFormSzablon::Zamknij() {
  if (!okno_) return;  // a form made without the main window is only shown
  auto& sz = e_.Podpory.Szablon;
  if (sz.ZmianaSzablonu && !sz.PozycjeSzablonu.empty()) {
    const std::string folder = FolderBazySzablonow(e_.Obliczenia.FolderProgramu);
    const std::string biezacy = platform::GetCurrentFolder();
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    SaveDialogSzablon.InitialDir = folder;
    SaveDialogSzablon.DefaultExt = "sza";
    SaveDialogSzablon.Filter = "Szablony podpór|*.sza";
    SaveDialogSzablon.FileName = "Szablon";
    if (SaveDialogSzablon.Execute()) {
      std::filesystem::path plik(SaveDialogSzablon.FileName);
      std::string nazwa = plik.filename().string();
      std::transform(nazwa.begin(), nazwa.end(), nazwa.begin(), [](unsigned char c) { return std::toupper(c); });
      if (nazwa.find(".SZA") == std::string::npos) nazwa += ".SZA";
      plik = plik.parent_path() / nazwa;
      if (!std::filesystem::exists(plik) || KomunikatEdytora(e_, "PYTANIE", "Taki opis już jest", "Zastąpić?", "Tak", "Nie"))
        static_cast<void>(ZapisUdany(e_, PlikZadania(plik.string(), sizeof(TPozycjaSzablonu)), ZapiszSzablon(plik.string(), sz.PozycjeSzablonu)));  // its message is shown
    }
    static_cast<void>(platform::SetCurrentFolder(biezacy));  // the folder restored; one gone meanwhile leaves the current one
  }
  sz.PozycjeSzablonu.clear();
  sz.ZmianaSzablonu = false;
  sz.PokazujSzablon = false;
  sz.KopiaWspolrzednych.clear();
  okno_->PozycjaOkna = {Left(), Top()};
  UsunOpisySzablonu(e_);
  SetVisible(false);
  Zakoncz();
}

void TFormSzablon::Zakoncz() {
  if (!okno_) return;  // a form made without the main window is only shown
  otwarty_ = false;
  okno_->KoniecTrybuEdycji(true, true);
  PrzerysujSzkicSzablonu(okno_);
}

void TFormSzablon::Anuluj() {
  if (!okno_) return;  // a form made without the main window is only shown
  auto& sz = e_.Podpory.Szablon;
  UsunOpisySzablonu(e_);
  // The supports as .POD holds them: a placement not accepted has put them
  // back already.
  std::vector<TPodpora> pod;
  if (e_.Pliki().POD.Istnieje()) static_cast<void>(CzytajRekordy(e_.Pliki().POD, pod));  // read only: a damaged file gives its whole records
  PrzywrocPodpory(e_, *okno_, std::move(pod));
  if (!sz.KopiaWspolrzednych.empty()) {
    PrzywrocWspolrzedne(e_);
    UstawKierunekWidoku(e_, false, 3);
  }
  e_.ZbiorWyboru.clear();
  sz.PozycjeSzablonu.clear();
  sz.ZmianaSzablonu = false;
  sz.PokazujSzablon = false;
  SetVisible(false);
  Zakoncz();
}

// --- The entry dialog ------------------------------------------------------

TFormEdycjaSzablonu::TFormEdycjaSzablonu(Edytor& e, TFormDane* okno, int biezacy, int wybrane, bool dodanie)
    : Form("TFormEdycjaSzablonu"), e_(e), okno_(okno), wybrane_(wybrane), dodanie_(dodanie) {
  SetCaption(dodanie ? "Dodanie pozycji" : "Edycja szablonu");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  const auto metry = [this](double v) { return FormatujPole(e_.Liczby, 0, 4, 4, v) + " m"; };
  const auto stopnie = [this](double v) { return FormatujPole(e_.Liczby, 0, 4, 4, v) + "°"; };
  const auto enter = [this](std::function<std::string(double)> f) {
    return [f, this](ui::Edit& p) { p.SetText(f(TekstNaLiczbe(e_.Liczby, p.Text()))); };
  };
  struct Pole {
    ui::Label* l;
    ui::Edit* p;
    ui::UpDown* u;
    const char* napis;
  };
  const Pole pola[] = {{&LabelX, &EditX, &UpDownX, "Wsp.X"},
                       {&LabelY, &EditY, &UpDownY, "Wsp.Y"},
                       {&LabelXk, &EditXk, &UpDownXk, "Wsp.Xk"},
                       {&LabelYk, &EditYk, &UpDownYk, "Wsp.Yk"},
                       {&LabelKat, &EditKat, &UpDownKat, "Kąt obrotu"}};
  std::vector<ui::Item> wiersze;
  for (const Pole& q : pola) {
    q.l->SetCaption(q.napis);
    wiersze.push_back(q.l);
    wiersze.push_back(ui::Spin(*q.p, *q.u, 9));
    const bool kat = q.p == &EditKat;
    q.p->SetText(kat ? "0,0" : "0 m");
    PoleLiczbowe(e_, *q.p, *q.u, LabelEnter, ButtonOK, true, kat ? 5 : 0.01, [](double v) { return v; },
                 kat ? std::function<std::string(double)>(stopnie) : metry, enter(kat ? std::function<std::string(double)>(stopnie) : metry));
  }
  CheckBoxWsp.SetCaption("Zmiana współrzędnych");
  CheckBoxWsp.SetChecked(true);
  CheckBoxWsp.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  CheckBoxPar.SetCaption("Zmiana parametrów");
  CheckBoxPar.OnClick = [this](ui::Component*) { PokazPola(); };
  LabelZadanie.SetCaption("Zdefiniowane w zadaniu");
  ComboBoxZadanie.Style = ui::csDropDownList;
  ComboBoxZadanie.OnChange = [this](ui::Component*) { WybierzTyp(); };
  SpeedButtonBaza.SetCaption("Wybierz z bazy");
  SpeedButtonBaza.OnClick = [this](ui::Component*) { WybierzZBazy(); };
  OpenDialog.Filter = "Słupy/Ściany|*.slp";
  OpenDialog.DefaultExt = "slp";
  SpeedButtonPokaz.SetCaption("Pokaż");
  SpeedButtonPokaz.OnClick = [this](ui::Component*) { PokazOpis(false); };
  SpeedButtonEdytuj.SetCaption("Edytuj");
  SpeedButtonEdytuj.OnClick = [this](ui::Component*) { PokazOpis(true); };
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  ButtonOK.SetCaption("OK");
  ButtonOK.OnClick = [this](ui::Component*) { OK(); };
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  // The place and the angle at the left; the changes, the description from
  // the task or the base and its "Pokaż"/"Edytuj" at the right.
  ui::Describe(*this, {ui::Row{ui::Grid(2, wiersze),
                               ui::Column{&CheckBoxWsp, &CheckBoxPar,
                                          ui::Item(&LabelZadanie).Texts({"W zadaniu nie ma podpór"}),
                                          ui::Item(&ComboBoxZadanie).Chars(20).Fill(), ui::Fill(SpeedButtonBaza),
                                          ui::Row{ui::Fill(SpeedButtonPokaz), ui::Fill(SpeedButtonEdytuj)}}},
                       &LabelEnter, ui::Buttons{&SpeedButtonAnuluj, &ButtonOK}});
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelZadanie, &ComboBoxZadanie, &SpeedButtonBaza,
                                                            &SpeedButtonPokaz, &SpeedButtonEdytuj})
    c->SetVisible(false);

  const auto& poz = e.Podpory.Szablon.PozycjeSzablonu;
  if (dodanie) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelX, &EditX, &UpDownX, &LabelY, &EditY, &UpDownY,
                                                              &LabelXk, &EditXk, &UpDownXk, &LabelYk, &EditYk,
                                                              &UpDownYk, &LabelKat, &EditKat, &UpDownKat, &CheckBoxWsp})
      c->SetVisible(false);
    CheckBoxPar.SetChecked(true);
  } else if (wybrane >= 2) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelX, &EditX, &UpDownX, &LabelY, &EditY, &UpDownY,
                                                              &LabelXk, &EditXk, &UpDownXk, &LabelYk, &EditYk,
                                                              &UpDownYk, &LabelKat, &EditKat, &UpDownKat, &CheckBoxWsp})
      c->SetVisible(false);
    CheckBoxPar.SetChecked(true);
    if (biezacy >= 0 && biezacy < static_cast<int>(poz.size())) EdytowanaPozycja = poz[biezacy].Opis;
  } else if (biezacy >= 0 && biezacy < static_cast<int>(poz.size())) {
    const TPozycjaSzablonu& p = poz[biezacy];
    EdytowanaPozycja = p.Opis;
    EdytowanaPozycja.KatObrotu = p.Kat;
    EditX.SetText(metry(p.X));
    EditY.SetText(metry(p.Y));
    const bool slup = p.Rodzaj == kPozycjaSlup;
    if (slup) EditKat.SetText(FormatujLiczbe(e_.Liczby, 0, p.Kat) + "°");
    else EditXk.SetText(metry(p.Xk)), EditYk.SetText(metry(p.Yk));
    PokazPolaRodzaju(slup, !slup);
  }
  // Nodes marked on the sketch by the coordinate read-out: the newest gives
  // the point, the newest of another node the wall's end.
  const auto& odczyty = e.Opisy.OdczytyRysunku;
  std::int32_t pierwszy = 0;
  for (auto o = odczyty.rbegin(); o != odczyty.rend(); ++o) {
    if (o->Rodzaj != kOdczytWspolrzednych || o->PunktAlternatywny || o->Numer < 1 || o->Numer > e.LiczbaWezlow() ||
        static_cast<std::size_t>(o->Numer) > e.WspolrzedneWezlow.size() || o->Numer == pierwszy)
      continue;
    const TWezel& w = e.WspolrzedneWezlow[o->Numer - 1];
    if (pierwszy == 0) {
      pierwszy = o->Numer;
      EditX.SetText(metry(w.x));
      EditY.SetText(metry(w.y));
      continue;
    }
    EditXk.SetText(metry(w.x));
    EditYk.SetText(metry(w.y));
    break;
  }
  std::vector<TTypPodpory> typy;
  if (e.Pliki().TYP.Istnieje()) static_cast<void>(CzytajRekordy(e.Pliki().TYP, typy));  // read only: a damaged file gives its whole records
  for (std::size_t n = 0; n < typy.size(); ++n)
    ComboBoxZadanie.Items().Add(std::to_string(n + 1) + "." + typy[n].Nazwa.Tekst());
  if (typy.empty()) LabelZadanie.SetCaption("W zadaniu nie ma podpór");
  PokazPola();
  OnActivate = [this](ui::Component*) { ButtonOK.SetFocus(); };
}

// The coordinate fields of a column (the angle unless the column is round)
// or of a wall (its end point).
void TFormEdycjaSzablonu::PokazPolaRodzaju(bool slup, bool sciana) {
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelXk, &EditXk, &UpDownXk, &LabelYk, &EditYk, &UpDownYk})
    c->SetVisible(sciana);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelKat, &EditKat, &UpDownKat})
    c->SetVisible(slup && !EdytowanaPozycja.DolnyOkragly);
}

void TFormEdycjaSzablonu::PokazPola() {
  const bool par = CheckBoxPar.Checked();
  SpeedButtonBaza.SetVisible(par && platform::FolderExists(FolderBazyPodpor(e_.Obliczenia.FolderProgramu)));
  const bool lista = par && ComboBoxZadanie.Items().Count() > 0;
  ComboBoxZadanie.SetVisible(lista);
  LabelZadanie.SetVisible(par);
  SpeedButtonPokaz.SetVisible(par && zBazy_);
  SpeedButtonEdytuj.SetVisible(par && zBazy_);
}

// A description chosen: its fields shown as its kind has them.
void TFormEdycjaSzablonu::WybierzTyp() {
  const int i = ComboBoxZadanie.ItemIndex();
  TTypPodpory t{};
  if (i < 0 || !OdczytUdany(e_, e_.Pliki().TYP, e_.Pliki().TYP.Czytaj(i, t))) return;
  const bool slup = t.Rodzaj == kPodporaSlup;
  if (t.Rodzaj != kPodporaSlup && t.Rodzaj != kPodporaSciana && t.Rodzaj != kPodporaScianaDwuwarstwowa) {
    KomunikatEdytora(e_, "UWAGA", "Można wybrać tylko Słup", "", "OK");
    return;
  }
  if (wybrane_ > 0 && slup != (EdytowanaPozycja.Slup != 0)) {
    KomunikatEdytora(e_, "UWAGA", EdytowanaPozycja.Slup ? "Można wybrać tylko Słup" : "Można wybrać tylko Ścianę", "",
                     "OK");
    return;
  }
  e_.BiezacyTypPodpory = t;
  EdytowanaPozycja = TypNaPozycjeSzablonu(e_, t);
  zBazy_ = true;
  PokazPola();
  if (dodanie_)
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelX, &EditX, &UpDownX, &LabelY, &EditY, &UpDownY})
      c->SetVisible(true);
  if (wybrane_ < 2) PokazPolaRodzaju(slup, !slup);
}

void TFormEdycjaSzablonu::WybierzZBazy() {
  const std::string folder = platform::GetCurrentFolder();
  OpenDialog.InitialDir = FolderBazyPodpor(e_.Obliczenia.FolderProgramu);
  OpenDialog.FileName.clear();
  if (OpenDialog.Execute()) {
    TOpisSlupaSciany r{};
    const StanPliku st = CzytajOpisPodpory(OpenDialog.FileName, r);
    if (st != StanPliku::Ok) {
      static_cast<void>(OdczytUdany(e_, PlikZadania(OpenDialog.FileName, sizeof r), st));  // its message is shown
    } else if (!dodanie_ && (r.Slup != 0) != (EdytowanaPozycja.Slup != 0)) {
      KomunikatEdytora(e_, "UWAGA", EdytowanaPozycja.Slup ? "Można wybrać tylko Słup" : "Można wybrać tylko Ścianę", "",
                       "OK");
    } else {
      EdytowanaPozycja = r;
      zBazy_ = true;
      SpeedButtonBaza.SetCaption(r.Opis.Tekst());
      PokazPola();
      for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelX, &EditX, &UpDownX, &LabelY, &EditY, &UpDownY})
        c->SetVisible(wybrane_ < 2);
      if (wybrane_ < 2) PokazPolaRodzaju(r.Slup != 0, r.Slup == 0);
    }
  }
  static_cast<void>(platform::SetCurrentFolder(folder));  // the folder restored; one gone meanwhile leaves the current one
  ButtonOK.SetFocus();
}

void TFormEdycjaSzablonu::PokazOpis(bool edycja) {
  if (!okno_) return;  // a form made without the main window is only shown
  double kat = EditKat.Visible() ? TekstNaLiczbe(e_.Liczby, EditKat.Text()) : 0;
  const std::string nazwa = EdytowanaPozycja.Opis.Tekst();
  const std::string tytul = EdytowanaPozycja.Slup ? "Słup: " + Poczatek(nazwa, 46) : "Ściana: " + Poczatek(nazwa, 48);
  if (OpisWOknie(e_, *okno_, EdytowanaPozycja, kat, tytul, edycja) && EdytowanaPozycja.Slup)
    EditKat.SetText(FormatujLiczbe(e_.Liczby, 0, kat) + "°");
  ButtonOK.SetFocus();
}

void TFormEdycjaSzablonu::OK() {
  if (EditKat.Visible()) EdytowanaPozycja.KatObrotu = TekstNaLiczbe(e_.Liczby, EditKat.Text());
  if (dodanie_) {
    // A new entry needs a description to be placed with.
    if (!zBazy_) {
      SetModalResult(ui::mrAbort);
      return;
    }
    TPozycjaSzablonu p{};
    p.Opis = EdytowanaPozycja;
    p.Rodzaj = EdytowanaPozycja.Slup ? kPozycjaSlup : kPozycjaSciana;
    p.X = TekstNaLiczbe(e_.Liczby, EditX.Text());
    p.Y = TekstNaLiczbe(e_.Liczby, EditY.Text());
    if (p.Rodzaj == kPozycjaSciana) p.Xk = TekstNaLiczbe(e_.Liczby, EditXk.Text()), p.Yk = TekstNaLiczbe(e_.Liczby, EditYk.Text());
    else if (EditKat.Visible()) p.Kat = TekstNaLiczbe(e_.Liczby, EditKat.Text());
    e_.Podpory.Szablon.PozycjeSzablonu.push_back(p);
  }
  SetModalResult(ui::mrOk);
}

// --- The shift dialog ------------------------------------------------------

TFormPrzesunPdp::TFormPrzesunPdp(Edytor& e, TFormDane* okno, TFormSzablon* formularz)
    : Form("TFormPrzesunPdp"), e_(e), okno_(okno), formularz_(formularz) {
  SetCaption("Przesuwanie szablonu");
  SetBorderStyle(ui::bsDialog);
  FormStyle = ui::fsStayOnTop;
  SetColor(KolorTlaOkien());
  if (okno) {
    SetLeft(okno->PozycjaOkna.X);
    SetTop(okno->PozycjaOkna.Y);
  }
  struct Strzalka {
    ui::SpeedButton* b;
    int kx, ky;
  };
  const Strzalka strzalki[] = {{&SpeedButtonLG, -1, 1}, {&SpeedButtonG, 0, 1},  {&SpeedButtonPG, 1, 1},
                               {&SpeedButtonL, -1, 0},  {&SpeedButtonP, 1, 0},  {&SpeedButtonDL, -1, -1},
                               {&SpeedButtonD, 0, -1},  {&SpeedButtonDP, 1, -1}};
  for (const Strzalka& s : strzalki) {
    s.b->OnClick = [this, kx = s.kx, ky = s.ky](ui::Component*) { Krok(kx, ky); };
  }
  Label1.SetCaption("Krok");
  for (const char* k : {"0,001 m", "0,01 m", "0,1 m", "1 m"}) ComboBoxKrok.Items().Add(k);
  ComboBoxKrok.SetItemIndex(2);
  ComboBoxKrok.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    LabeleNTER.SetVisible(k != '\r');
    if (k == '\r') {
      k = 0;
      ButtonOK.SetFocus();
      return;
    }
    FiltrujZnakLiczby(false, false, k);
  };
  Label2.SetCaption("Oś obrotu");
  Label4.SetCaption("X");
  EditX.SetText("0 m");
  Label5.SetCaption("Y");
  EditY.SetText("0 m");
  Label3.SetCaption("o kąt");
  EditKat.SetText("10°");
  SpeedButtonObrot.SetCaption("Obróć");
  Label7.SetCaption("Ikona");
  SpeedButtonZero.SetCaption("Sprowadź");
  Label8.SetCaption("Odchyłka");
  Label9.SetCaption("wyboru");
  EditOdc.SetText("0,1 m");
  SpeedButtonSpr.SetCaption("Sprawdź");
  Label6.SetCaption("podpory");
  LabeleNTER.SetCaption("Zakończ klawiszem Enter");
  LabeleNTER.SetVisible(false);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  // The eight arrows round an empty middle; the step, the axis of the turn
  // and its angle beside them; the icon size, the return to the model's
  // corner and the check of the supports under them.
  ui::Describe(*this, {ui::Row{ui::Grid(3, {&SpeedButtonLG, &SpeedButtonG, &SpeedButtonPG, &SpeedButtonL, ui::Empty(),
                                            &SpeedButtonP, &SpeedButtonDL, &SpeedButtonD, &SpeedButtonDP})
                                   .Gap(2),
                               ui::Column{ui::Row{&Label1, ui::Chars(ComboBoxKrok, 7)}, &Label2,
                                          ui::Row{&Label4, ui::Spin(EditX, UpDownX, 8), &Label5, ui::Spin(EditY, UpDownY, 8)},
                                          ui::Row{&Label3, ui::Spin(EditKat, UpDownKat, 6), &SpeedButtonObrot}}},
                       ui::Row{&Label7, &UpDownIkona, &SpeedButtonZero},
                       ui::Row{ui::Column{&Label8, &Label9}.Gap(0), ui::Spin(EditOdc, UpDownOdc, 8), &SpeedButtonSpr, &Label6},
                       &LabeleNTER, ui::Buttons{&SpeedButtonAnuluj, &ButtonOK}});

  const auto metry = [this](double v) { return FormatujPole(e_.Liczby, 0, 4, 4, v) + " m"; };
  const auto stopnie = [this](double v) { return FormatujPole(e_.Liczby, 0, 4, 4, v) + "°"; };
  const auto enter = [this](std::function<std::string(double)> f) {
    return [f, this](ui::Edit& p) { p.SetText(f(TekstNaLiczbe(e_.Liczby, p.Text()))); };
  };
  const auto krok = [this] { return TekstNaLiczbe(e_.Liczby, ComboBoxKrok.Text()); };
  PoleLiczbowe(e_, EditX, UpDownX, LabeleNTER, ButtonOK, true, 0, [](double v) { return v; }, metry, enter(metry));
  PoleLiczbowe(e_, EditY, UpDownY, LabeleNTER, ButtonOK, true, 0, [](double v) { return v; }, metry, enter(metry));
  // The axis arrows step by the step list's value.
  for (auto [p, u] : {std::pair{&EditX, &UpDownX}, std::pair{&EditY, &UpDownY}})
    u->OnClick = [this, p = p, krok, metry](ui::Component*, ui::UDBtnType b) {
      LabeleNTER.SetVisible(false);
      p->SetText(metry(TekstNaLiczbe(e_.Liczby, p->Text()) + (b == ui::btNext ? krok() : -krok())));
      ButtonOK.SetFocus();
    };
  PoleLiczbowe(e_, EditKat, UpDownKat, LabeleNTER, ButtonOK, true, 1, [](double v) { return v; }, stopnie,
               enter(stopnie));
  PoleLiczbowe(e_, 
      EditOdc, UpDownOdc, LabeleNTER, ButtonOK, false, 0.05, [](double v) { return v < 0.01 ? 0.01 : v; }, metry,
      enter(metry));
  UpDownIkona.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    std::int32_t& w = e_.Podpory.Szablon.WielkoscZnakuSzablonu;
    w = std::max(1, w + (b == ui::btNext ? 1 : -1));
    PrzerysujSzkicSzablonu(okno_);
    ButtonOK.SetFocus();
  };
  SpeedButtonObrot.OnClick = [this](ui::Component*) { Obroc(); };
  SpeedButtonZero.OnClick = [this](ui::Component*) { Sprowadz(); };
  SpeedButtonSpr.OnClick = [this](ui::Component*) { Sprawdz(); };
  ButtonOK.OnClick = [this](ui::Component*) { OK(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { Anuluj(); };
  // Keys typed on OK are the main window's shortcuts.
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (okno_) okno_->ButtonZamknijKeyPress(k);
  };
  // The close box as "Anuluj": the template form, when it opened this one,
  // comes back.
  OnClose = [this](ui::Component*, ui::CloseAction&) {
    if (otwarty_) Anuluj();
  };
  OnActivate = [this, metry](ui::Component*) {
    if (e_.Podpory.Szablon.OdchylkaSzablonu > 0) EditOdc.SetText(metry(e_.Podpory.Szablon.OdchylkaSzablonu));
    ButtonOK.SetFocus();
  };
  e_.Podpory.Szablon.PokazujSzablon = true;
}

void TFormPrzesunPdp::Krok(double kx, double ky) {
  const double s = TekstNaLiczbe(e_.Liczby, ComboBoxKrok.Text());
  auto& sz = e_.Podpory.Szablon;
  sz.ZmianaSzablonu = true;
  for (TPozycjaSzablonu& p : sz.PozycjeSzablonu) {
    p.X += kx * s, p.Xk += kx * s;
    p.Y += ky * s, p.Yk += ky * s;
  }
  PrzerysujSzkicSzablonu(okno_);
  ButtonOK.SetFocus();
}

void TFormPrzesunPdp::Obroc() {
  auto& sz = e_.Podpory.Szablon;
  sz.ZmianaSzablonu = true;
  const double xa = TekstNaLiczbe(e_.Liczby, EditX.Text()), ya = TekstNaLiczbe(e_.Liczby, EditY.Text());
  const double a = TekstNaLiczbe(e_.Liczby, EditKat.Text()) * std::numbers::pi / 180;
  const double ca = std::cos(a), sa = std::sin(a);
  const auto obroc = [&](double& x, double& y) {
    const double dx = x - xa, dy = y - ya;
    x = xa + ca * dx - sa * dy;
    y = ya + sa * dx + ca * dy;
  };
  for (TPozycjaSzablonu& p : sz.PozycjeSzablonu) {
    obroc(p.X, p.Y);
    if (p.Rodzaj == kPozycjaSciana) obroc(p.Xk, p.Yk);
  }
  PrzerysujSzkicSzablonu(okno_);
  ButtonOK.SetFocus();
}

void TFormPrzesunPdp::Sprowadz() {
  auto& sz = e_.Podpory.Szablon;
  double mx = 1e20, my = 1e20, sx = 1e20, sy = 1e20;
  for (std::int32_t w = 1; w <= e_.LiczbaWezlow(); ++w) {
    const TWezel& p = e_.WspolrzedneWezlow[w - 1];
    mx = std::min(mx, p.x), my = std::min(my, p.y);
  }
  for (const TPozycjaSzablonu& p : sz.PozycjeSzablonu) {
    sx = std::min(sx, p.X), sy = std::min(sy, p.Y);
    if (p.Rodzaj == kPozycjaSciana) sx = std::min(sx, p.Xk), sy = std::min(sy, p.Yk);
  }
  for (TPozycjaSzablonu& p : sz.PozycjeSzablonu) {
    p.X += mx - sx, p.Y += my - sy;
    if (p.Rodzaj == kPozycjaSciana) p.Xk += mx - sx, p.Yk += my - sy;
  }
  PrzerysujSzkicSzablonu(okno_);
  ButtonOK.SetFocus();
}

// The template's points that find neither a shown node within the
// tolerance nor an element of the model under them.
void TFormPrzesunPdp::Sprawdz() {
  const double t = TekstNaLiczbe(e_.Liczby, EditOdc.Text());
  int opuszczone = 0;
  const auto naPlycie = [&](double x, double y) { return obciazenia::ZnajdzMiejscePunktu(e_, x, y, 0, t).Numer != 0; };
  for (const TPozycjaSzablonu& p : e_.Podpory.Szablon.PozycjeSzablonu) {
    const bool jest = naPlycie(p.X, p.Y) && (p.Rodzaj != kPozycjaSciana || naPlycie(p.Xk, p.Yk));
    if (!jest) ++opuszczone;
  }
  if (opuszczone == 0) KomunikatEdytora(e_, "INFORMACJA", "Wszystkie podpory są na płycie", "", "OK");
  else KomunikatEdytora(e_, "UWAGA", "Liczba opuszczonych podpór: " + std::to_string(opuszczone), "", "OK");
  ButtonOK.SetFocus();
}

void TFormPrzesunPdp::OK() {
  if (!okno_) return;  // a form made without the main window is only shown
  auto& sz = e_.Podpory.Szablon;
  otwarty_ = false;
  sz.OdchylkaSzablonu = TekstNaLiczbe(e_.Liczby, EditOdc.Text());
  okno_->PozycjaOkna = {Left(), Top()};
  SetVisible(false);
  if (formularz_) {
    formularz_->EditOdc.SetText(EditOdc.Text());
    sz.KopiaSzablonu.clear();
    formularz_->Wroc();
    return;
  }
  UstawPodporySzablonu(e_, *okno_);
  sz.PozycjeSzablonu.clear();
  sz.PokazujSzablon = false;
  sz.ZmianaSzablonu = false;
  okno_->KoniecTrybuEdycji(true, true);
  PrzerysujSzkicSzablonu(okno_);
}

void TFormPrzesunPdp::Anuluj() {
  if (!okno_) return;  // a form made without the main window is only shown
  auto& sz = e_.Podpory.Szablon;
  otwarty_ = false;
  SetVisible(false);
  if (formularz_) {
    sz.PozycjeSzablonu = sz.KopiaSzablonu;
    sz.KopiaSzablonu.clear();
    formularz_->Wroc();
    return;
  }
  sz.PokazujSzablon = false;
  sz.PozycjeSzablonu.clear();
  sz.KopiaWspolrzednych.clear();
  okno_->KoniecTrybuEdycji(true, true);
  PrzerysujSzkicSzablonu(okno_);
}

namespace {

// A template of a turned column and a wall: every column of the list used.
Edytor& SzablonProbki(Edytor& e) {
  auto& poz = e.Podpory.Szablon.PozycjeSzablonu;
  TPozycjaSzablonu slup{};
  slup.Rodzaj = kPozycjaSlup;
  slup.X = 3, slup.Y = 4, slup.Kat = 30;
  slup.Opis.Slup = 1;
  slup.Opis.Opis.Ustaw("Słup 40x40");
  TPozycjaSzablonu sciana{};
  sciana.Rodzaj = kPozycjaSciana;
  sciana.X = 0, sciana.Y = 0, sciana.Xk = 6, sciana.Yk = 0;
  sciana.Opis.Opis.Ustaw("Ściana 25 cm");
  poz = {slup, sciana};
  return e;
}

const ui::FormRegistration kRejestracjaSzablonu{"Tobrin6", "TFormSzablon", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) { return std::make_unique<TFormSzablon>(SzablonProbki(e), nullptr, false, false); });
}};
// The column entry with "Zmiana parametrów" checked: the task's
// descriptions offered.
const ui::FormRegistration kRejestracjaEdycjiSzablonu{"Tobrin6", "TFormEdycjaSzablonu", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    auto f = std::make_unique<TFormEdycjaSzablonu>(SzablonProbki(e), nullptr, 0, 0, false);
    f->CheckBoxPar.SetChecked(true);
    return f;
  });
}};
const ui::FormRegistration kRejestracjaPrzesunieciaSzablonu{"Tobrin6", "TFormPrzesunPdp", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) { return std::make_unique<TFormPrzesunPdp>(SzablonProbki(e), nullptr, nullptr); });
}};

}  // namespace

}  // namespace qd6::edytor
