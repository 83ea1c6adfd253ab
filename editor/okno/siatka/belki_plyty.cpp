#include "editor/okno/siatka/belki_plyty.h"

#include <algorithm>
#include <cstdlib>
#include <cmath>
#include <memory>

#include "common/liczby.h"
#include "common/rekordy_plikow.h"
#include "editor/przekroje/grubosci.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/komunikaty.h"
#include "editor/model.h"
#include "editor/porady.h"
#include "platform/pliki.h"
#include "ui/kolory.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

void BezZnakowBelki(TElementPlaski& el) {
  el.ZlicowanaDolem = 0;
  el.SzerokoscPolki = 0;
  el.BelkaWPlycie = 0;
  el.SzerokoscBelki = 0;
}

// The elements and the header written after their beam marks changed.
void ZapiszElementyBelek(Edytor& e) {
  e.Naglowek().ModelZmieniony = 1;
  ZapiszPlaskie(e);
  ZapiszNaglowekZadania(e);
}

// The records written back, .BLP deleted when none is left.
void ZapiszBelki(Edytor& e, const std::vector<TBelkaWPlycie>& belki) {
  const PlikZadania& blp = e.Pliki().BLP;
  if (belki.empty()) {
    if (blp.Istnieje()) static_cast<void>(ZapisUdany(e, blp, blp.Usun()));  // its message is shown
  } else {
    static_cast<void>(ZapisUdany(e, blp, blp.ZapiszWszystkie(belki)));  // its message is shown
  }
}

}  // namespace

std::string OpisBelkiWMenu(int j, const TBelkaWPlycie& b) {
  const std::string nazwa = b.Nazwa.Tekst();
  return std::to_string(j) + "." + (nazwa.empty() ? "Belka" : nazwa);
}

int NumerBelkiZOpisu(std::string opis) {
  if (const auto a = opis.find('&'); a != std::string::npos) opis.erase(a, 1);
  const std::string liczba = opis.substr(0, opis.find('.'));
  if (liczba.empty() || liczba.find_first_not_of("0123456789") != std::string::npos || liczba.size() > 9) return 0;
  return std::atoi(liczba.c_str());
}

bool BelkaUzyta(const Edytor& e, int j) {
  for (const TElementPlaski& el : e.ElementyPlaskie)
    if (el.Wezly[0] > 0 && el.BelkaWPlycie == j) return true;
  return false;
}

bool UsunBelkeWPlycie(Edytor& e, int n) {
  std::vector<TBelkaWPlycie> belki = CzytajBelkiWPlycie(e);
  if (n < 1 || n > static_cast<int>(belki.size())) return false;
  for (TElementPlaski& el : e.ElementyPlaskie) {
    if (el.BelkaWPlycie == n) BezZnakowBelki(el);
    else if (el.BelkaWPlycie > n) --el.BelkaWPlycie;
  }
  ZapiszElementyBelek(e);
  belki.erase(belki.begin() + (n - 1));
  ZapiszBelki(e, belki);
  return true;
}

void UsunZbedneBelkiWPlycie(Edytor& e) {
  const std::vector<TBelkaWPlycie> belki = CzytajBelkiWPlycie(e);
  if (belki.empty()) return;
  std::vector<TBelkaWPlycie> zostaja;
  std::vector<int> nowy(belki.size() + 1, 0);
  for (std::size_t j = 1; j <= belki.size(); ++j)
    if (BelkaUzyta(e, static_cast<int>(j))) {
      zostaja.push_back(belki[j - 1]);
      nowy[j] = static_cast<int>(zostaja.size());
    }
  if (zostaja.size() == belki.size()) return;
  for (TElementPlaski& el : e.ElementyPlaskie)
    if (el.BelkaWPlycie >= 1 && el.BelkaWPlycie <= belki.size()) el.BelkaWPlycie = static_cast<std::uint8_t>(nowy[el.BelkaWPlycie]);
  ZapiszElementyBelek(e);
  ZapiszBelki(e, zostaja);
}

void UsunWszystkieBelkiWPlycie(Edytor& e) {
  for (TElementPlaski& el : e.ElementyPlaskie) BezZnakowBelki(el);
  ZapiszElementyBelek(e);
  ZapiszBelki(e, {});
}

bool ZmienBelkeWPlycie(Edytor& e, int n, const std::string& nazwa, std::int32_t grubosc, std::int32_t szerokosc,
                       std::int32_t polka, bool dolem) {
  std::vector<TBelkaWPlycie> belki = CzytajBelkiWPlycie(e);
  if (n < 1 || n > static_cast<int>(belki.size())) return false;
  TBelkaWPlycie& b = belki[n - 1];
  b.Nazwa.Ustaw(nazwa);
  b.Grubosc = grubosc, b.Szerokosc = szerokosc, b.SzerokoscPolki = polka;
  b.ZlicowanaDolem = dolem ? 1 : 0;
  for (TElementPlaski& el : e.ElementyPlaskie)
    if (el.Wezly[0] > 0 && el.BelkaWPlycie == n) {
      el.Grubosc = static_cast<std::uint8_t>(grubosc);
      el.SzerokoscBelki = static_cast<std::uint8_t>(szerokosc);
      el.SzerokoscPolki = static_cast<std::uint16_t>(polka);
      el.ZlicowanaDolem = dolem ? 1 : 0;
    }
  ZapiszElementyBelek(e);
  ZapiszBelki(e, belki);
  return true;
}

TFormDaneBel::TFormDaneBel(Edytor& e, int n, OknoBelki rodzaj)
    : ui::Form("TFormDaneBel"), e_(e), n_(n), rodzaj_(rodzaj) {
  SetBorderStyle(ui::bsDialog);
  LabelNazwa.SetCaption("Nazwa belki");
  LabelWys.SetCaption("Wysokość belki");
  LabelSzer.SetCaption("Szerokość belki (B)");
  LabelPolka.SetCaption("Szerokość płyty (P)");
  RadioButtonGora.SetCaption("Zlicowana górą");
  RadioButtonDol.SetCaption("Zlicowana dołem");
  CheckBoxKrzyzowa.SetCaption("Belka krzyżowa");
  PokazTyp();
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Koniec pokazywania belek");
  ButtonOK.OnClick = [this](ui::Component*) {
    if (rodzaj_ == OknoBelki::Nowa && !ZapiszNowa()) return;
    if (zmiana_ && !ZapiszZmiane()) return;
    if (zadaj_ && !ZapiszTyp(EditWysR, EditSzerR, CheckBoxKrzyzowa.Checked() ? EditSzerR.Text() : EditPolkaR.Text(), false))
      return;
    if (rodzaj_ == OknoBelki::PoKolei) e_.Obszary.BiezacaBelkaWPlycie = 0;
    SetModalResult(ui::mrOk);
  };
  SpeedButtonZmien.SetCaption("Zmień");
  SpeedButtonZmien.OnClick = [this](ui::Component*) { Zmien(); };
  // "Zadaj": the type's places are picked after OK, in the way chosen.
  SpeedButtonZadaj.SetCaption("Zadaj");
  SpeedButtonZadaj.OnClick = [this](ui::Component*) { Zadaj(); };
  SpeedButtonUsun.SetCaption("Usuń");
  SpeedButtonUsun.OnClick = [this](ui::Component*) {
    const std::vector<TBelkaWPlycie> bb = CzytajBelkiWPlycie(e_);
    if (n_ < 1 || n_ > static_cast<int>(bb.size())) return;
    if (!KomunikatEdytora(e_, "PYTANIE", "Usunąć belkę: " + bb[n_ - 1].Nazwa.Tekst() + "?", "(Opis belki i miejsce w płycie)",
                          "Tak", "Nie"))
      return;
    if (platform::FileExists(e_.zadanie.Sciezka("ZBO")))
      KomunikatEdytora(e_, "INFORMACJA", "Trzeba usunąć zbrojenie i obliczyć na nowo", "", "OK");
    UsunBelkeWPlycie(e_, n_);
    e_.Obszary.BiezacaBelkaWPlycie = 0;
    if (Rysuj) Rysuj();
    SetModalResult(ui::mrOk);
  };
  SpeedButtonRys.SetCaption("Rysuj");
  SpeedButtonRys.OnClick = [this](ui::Component*) {
    if (Rysuj) Rysuj();
  };
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) {
    zadaj_ = false;
    SetModalResult(ui::mrAbort);
  };
  GroupBoxSposob.SetVisible(false);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&SpeedButtonZ, &ComboBoxWys, &ComboBoxSzer, &ComboBoxPolka,
                                                            &SpeedButtonHelp, &LabelEnter})
    c->SetVisible(false);
  UpDownBelki.SetVisible(false);
  SpeedButtonWiecej.SetVisible(false);
  Opisz();
  if (rodzaj_ == OknoBelki::PoKolei) Przegladaj();
  if (rodzaj_ != OknoBelki::Nowa) return;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&SpeedButtonZ, &ComboBoxWys, &ComboBoxSzer, &ComboBoxPolka,
                                                            &SpeedButtonHelp, &GroupBoxSposob})
    c->SetVisible(true);
  Nowa();
}

// One description for the three ways the dialog opens: the type shown (or
// browsed with the arrows), a new type, and a type's places picked ("Zadaj"
// shows the way of picking, which then takes its room over the buttons).
// A control the way never shows gives its room up; one it shows and hides
// keeps its place, so that nothing jumps while the user types.
void TFormDaneBel::Opisz() {
  const bool nowa = rodzaj_ == OknoBelki::Nowa;
  const auto tu = [](bool pokazywany, ui::Control& c) { return pokazywany ? ui::Item(&c) : ui::Item(&c).Collapse(); };
  // The captions of the new type's controls, so that the layout measures
  // them whatever way opens.
  SpeedButtonZ.SetCaption("Z");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  SpeedButtonWiecej.SetCaption("Więcej możliwości");
  SpeedButtonHelp.SetCaption("?");
  SposobWyboru();
  const auto pole = [](ui::Edit& p, ui::ComboBox& c) { return ui::Stack{ui::Chars(p, 16), ui::Chars(c, 16)}; };
  ui::Describe(*this, {ui::Grid(2, {&LabelNazwa, ui::Row{ui::Item(&EditNazwa).Chars(14).Fill(), tu(nowa, SpeedButtonZ)},
                                    &LabelWys, pole(EditWysR, ComboBoxWys), &LabelSzer, pole(EditSzerR, ComboBoxSzer),
                                    &LabelPolka, pole(EditPolkaR, ComboBoxPolka)}),
                       ui::Row{ui::Grid(2, {&RadioButtonGora, &RadioButtonDol, &CheckBoxKrzyzowa, ui::Empty()}),
                               ui::Stretch(), ui::Column{tu(!nowa, SpeedButtonZadaj), tu(!nowa, SpeedButtonZmien)}},
                       ui::Item(ui::Group(GroupBoxSposob, {&RadioButtonElementy, &RadioButtonProsta, &RadioButtonLukowa}))
                           .Fill()
                           .Collapse(),
                       tu(nowa, LabelEnter),
                       ui::Row{&ButtonOK, tu(!nowa, SpeedButtonUsun), tu(nowa, SpeedButtonWiecej), tu(!nowa, SpeedButtonRys),
                               tu(nowa, SpeedButtonHelp), &SpeedButtonAnuluj, tu(rodzaj_ == OknoBelki::PoKolei, UpDownBelki)}});
}

void TFormDaneBel::PokazTyp() {
  const std::vector<TBelkaWPlycie> belki = CzytajBelkiWPlycie(e_);
  SetCaption("Belka w płycie: " + std::to_string(n_) + "/" + std::to_string(belki.size()));
  TBelkaWPlycie b{};
  if (n_ >= 1 && n_ <= static_cast<int>(belki.size())) b = belki[n_ - 1];
  for (ui::Edit* p : {&EditNazwa, &EditWysR, &EditSzerR, &EditPolkaR}) {
    p->SetReadOnly(true);
    p->SetColor(ui::clYellow);
  }
  EditNazwa.SetText(b.Nazwa.Tekst());
  // The height: the group's first value in ordinary and filigree plates,
  // its second in the other kinds.
  double wysokosc = 0;
  std::vector<TGrubosc> g;
  if (e_.Pliki().GRU.Istnieje() && OdczytUdany(e_, e_.Pliki().GRU, e_.Pliki().GRU.CzytajWszystkie(g)) && b.Grubosc >= 1 &&
      b.Grubosc <= static_cast<std::int32_t>(g.size())) {
    const std::uint8_t rodzaj = e_.zadanie.Naglowek.RodzajPlyty;
    wysokosc = rodzaj == 0 || rodzaj == 2 ? g[b.Grubosc - 1].h : g[b.Grubosc - 1].T;
  }
  // Metres with up to 4 decimals whatever the sketch's decimals are.
  auto metry = [this](double v) { return FormatujLiczbe(e_.Liczby, 4, v) + " m"; };
  EditWysR.SetText(metry(wysokosc));
  EditSzerR.SetText(metry(b.Szerokosc / 100.0));
  EditPolkaR.SetText(metry(b.SzerokoscPolki / 100.0));
  // A beam without flange shows "Belka krzyżowa" ticked; otherwise only its
  // own flush side, ticked.
  const bool krzyzowa = b.Szerokosc == b.SzerokoscPolki;
  CheckBoxKrzyzowa.OnClick = nullptr;
  CheckBoxKrzyzowa.SetVisible(krzyzowa);
  CheckBoxKrzyzowa.SetChecked(krzyzowa);
  CheckBoxKrzyzowa.SetEnabled(false);
  RadioButtonGora.SetVisible(!krzyzowa && b.ZlicowanaDolem == 0);
  RadioButtonDol.SetVisible(!krzyzowa && b.ZlicowanaDolem != 0);
  RadioButtonGora.SetChecked(b.ZlicowanaDolem == 0);
  RadioButtonDol.SetChecked(b.ZlicowanaDolem != 0);
  EditPolkaR.SetVisible(true);
}

void TFormDaneBel::Przegladaj() {
  SpeedButtonUsun.SetVisible(false);
  SpeedButtonZadaj.SetVisible(false);
  SpeedButtonAnuluj.SetVisible(false);
  UpDownBelki.SetVisible(true);
  UpDownBelki.OnClick = [this](ui::Component*, ui::UDBtnType k) {
    // A changed type is written before the next one is shown.
    if (zmiana_ && !ZapiszZmiane()) return;
    const int liczba = static_cast<int>(CzytajBelkiWPlycie(e_).size());
    if (liczba < 1) return;
    n_ = k == ui::btNext ? (n_ >= liczba ? 1 : n_ + 1) : (n_ <= 1 ? liczba : n_ - 1);
    e_.Obszary.BiezacaBelkaWPlycie = n_;
    PokazTyp();
    SpeedButtonZmien.SetVisible(true);
    if (NaLiscie) NaLiscie(n_);
    if (Rysuj) Rysuj();
  };
}

void TFormDaneBel::Zmien() {
  zmiana_ = true;
  SpeedButtonUsun.SetVisible(false);
  SpeedButtonZmien.SetVisible(false);
  SpeedButtonZadaj.SetVisible(false);
  SpeedButtonAnuluj.SetVisible(true);
  for (ui::Edit* p : {&EditNazwa, &EditWysR, &EditSzerR, &EditPolkaR}) {
    p->SetReadOnly(false);
    p->SetColor(ui::clWhite);
  }
  CheckBoxKrzyzowa.SetEnabled(true);
  CheckBoxKrzyzowa.SetVisible(true);
  const bool krzyzowa = CheckBoxKrzyzowa.Checked();
  // The flush buttons only where web and flange differ; both unticked for
  // a beam without flange.
  RadioButtonGora.SetVisible(!krzyzowa);
  RadioButtonDol.SetVisible(!krzyzowa);
  if (krzyzowa) RadioButtonGora.SetChecked(false), RadioButtonDol.SetChecked(false);
  CheckBoxKrzyzowa.OnClick = [this](ui::Component*) {
    const bool k = CheckBoxKrzyzowa.Checked();
    RadioButtonGora.SetVisible(!k);
    RadioButtonDol.SetVisible(!k);
    EditPolkaR.SetVisible(!k);
    ButtonOK.SetFocus();
  };
  EditNazwa.SetFocus();
}

double MetryZPola(const Edytor& e, const std::string& t) {
  const double v = TekstNaLiczbe(e.Liczby, t);
  return std::isfinite(v) ? std::fabs(v) : 0.0;
}

// The web width in whole centimetres; -1 after "Za duża szerokość belki"
// for 256 cm and more (one byte of the element holds it).
long SzerokoscBelkiCm(const Edytor& e, const std::string& t) {
  const long b = std::lround(MetryZPola(e, t) * 100);
  if (b >= 256) {
    KomunikatEdytora(e, "BŁĄD", "Za duża szerokość belki", "", "OK");
    return -1;
  }
  return b;
}

// The flange width in whole centimetres, never below the web.
long SzerokoscPolkiCm(const Edytor& e, const std::string& t, long b) { return std::min(std::max(std::lround(MetryZPola(e, t) * 100), b), 65535L); }

void DopiszSzerokosc(std::vector<std::int32_t>& lista, std::int32_t v) {
  if (std::find(lista.begin(), lista.end(), v) == lista.end()) lista.push_back(v);
}


std::int32_t GrupaWysokosciBelki(Edytor& e, double h) {
  const std::uint8_t rodzaj = e.zadanie.Naglowek.RodzajPlyty;
  const bool zwykla = rodzaj == 0 || rodzaj == 2;
  std::vector<TGrubosc> g;
  if (e.Pliki().GRU.Istnieje()) static_cast<void>(OdczytUdany(e, e.Pliki().GRU, e.Pliki().GRU.CzytajWszystkie(g)));  // its message is shown
  const double odchylka = e.zadanie.Naglowek.Odchylka;
  if (g.size() == 1 && std::fabs(h - (zwykla ? g[0].h : g[0].T)) < odchylka) {
    KomunikatEdytora(e, "UWAGA", "Belka musi mieć większą wysokość od grubości płyty", "", "OK");
    return 0;
  }
  if (!(h > 0)) {
    KomunikatEdytora(e, "UWAGA", "Wpisz grubość", "Popraw");
    return 0;
  }
  // The height names the thickness group (the plate's thickness in ordinary
  // and filigree plates, the full height in the others), found or appended.
  StanPrzekrojow& s = e.Przekroje;
  const TGrubosc przed = s.AktualnaGrubosc;
  s.AktualnaGrubosc = TGrubosc{};
  if (zwykla) s.AktualnaGrubosc.h = h;
  else s.AktualnaGrubosc.T = h;
  const bool jest = ZnajdzLubDopiszGrubosc(e);
  s.AktualnaGrubosc = przed;
  return jest ? s.NumerGrubosci : 0;
}

bool TFormDaneBel::ZapiszZmiane() {
  const std::int32_t grupa = GrupaWysokosciBelki(e_, MetryZPola(e_, EditWysR.Text()));
  if (grupa == 0) {
    EditWysR.SetFocus();
    return false;
  }
  const long b = SzerokoscBelkiCm(e_, EditSzerR.Text());
  if (b < 0) {
    EditSzerR.SetFocus();
    return false;
  }
  const long p = CheckBoxKrzyzowa.Checked() ? b : SzerokoscPolkiCm(e_, EditPolkaR.Text(), b);
  const bool dolem = !CheckBoxKrzyzowa.Checked() && RadioButtonDol.Checked();
  ZmienBelkeWPlycie(e_, n_, EditNazwa.Text().substr(0, 80), grupa, static_cast<std::int32_t>(b),
                    static_cast<std::int32_t>(p), dolem);
  zmiana_ = false;
  if (Rysuj) Rysuj();
  return true;
}

void TFormDaneBel::Nowa() {
  TParametryBelki& b = e_.Obszary.Belka;
  SetCaption("Belka w płycie (" + std::to_string(n_) + ")");
  for (ui::Edit* p : {&EditWysR, &EditSzerR, &EditPolkaR}) p->SetVisible(false);
  EditNazwa.SetReadOnly(false);
  EditNazwa.SetColor(ui::clWhite);
  EditNazwa.SetText("Belka nr: " + std::to_string(n_));
  SpeedButtonZ.SetHint("Nazwa z wymiarów belki");
  // The height list: each thickness group cut before its first "/".
  std::vector<TGrubosc> g;
  if (e_.Pliki().GRU.Istnieje()) static_cast<void>(OdczytUdany(e_, e_.Pliki().GRU, e_.Pliki().GRU.CzytajWszystkie(g)));  // its message is shown
  for (const TGrubosc& r : g) {
    const std::string t = OpisGrubosci(e_, r);
    ComboBoxWys.Items().Add(t.substr(0, t.find('/')) + " m");
  }
  if (b.Grubosc >= 1 && b.Grubosc <= static_cast<int>(g.size())) ComboBoxWys.SetItemIndex(b.Grubosc - 1);
  for (auto [c, lista] : {std::pair{&ComboBoxSzer, &e_.SzerokosciBelek}, std::pair{&ComboBoxPolka, &e_.SzerokosciPolek}}) {
    for (std::int32_t v : *lista) c->Items().Add(FormatujLiczbe(e_.Liczby, 2, v / 100.0) + " m");
    if (!lista->empty()) c->SetItemIndex(0);
  }
  RadioButtonGora.SetVisible(true);
  RadioButtonDol.SetVisible(true);
  RadioButtonGora.SetChecked(!b.ZlicowanaDolem);
  RadioButtonDol.SetChecked(b.ZlicowanaDolem);
  CheckBoxKrzyzowa.SetVisible(true);
  CheckBoxKrzyzowa.SetEnabled(true);
  CheckBoxKrzyzowa.SetChecked(false);
  CheckBoxKrzyzowa.OnClick = [this](ui::Component*) {
    // A beam without flange: its flange box shows the web width.
    const bool k = CheckBoxKrzyzowa.Checked();
    RadioButtonGora.SetVisible(!k);
    RadioButtonDol.SetVisible(!k);
    ComboBoxPolka.SetVisible(!k);
    EditPolkaR.SetVisible(k);
    EditPolkaR.SetText(ComboBoxSzer.Text());
    ButtonOK.SetFocus();
  };
  SposobWyboru();
  LabelEnter.SetVisible(false);
  // Enter in a number box writes it in metres with 4 decimals and moves to
  // OK; Enter in the web box keeps the flange of a beam without flange
  // equal to it.
  for (ui::ComboBox* c : {&ComboBoxWys, &ComboBoxSzer, &ComboBoxPolka})
    c->OnKeyPress = [this, c](ui::Component*, ui::KeyChar& k) {
      if (k == '\r') {
        k = 0;
        c->SetText(FormatujLiczbe(e_.Liczby, 4, MetryZPola(e_, c->Text())) + " m");
        if (c == &ComboBoxSzer && CheckBoxKrzyzowa.Checked()) EditPolkaR.SetText(c->Text());
        LabelEnter.SetVisible(false);
        ButtonOK.SetFocus();
        return;
      }
      LabelEnter.SetVisible(true);
      // Typing the beam's data leaves only the ways of this dialog.
      SpeedButtonWiecej.SetVisible(false);
      FiltrujZnakLiczby(false, false, k);
    };
  SpeedButtonZ.OnClick = [this](ui::Component*) {
    const std::string nazwa = EditNazwa.Text();
    if (nazwa.find("Belka nr:") == std::string::npos) {
      EditNazwa.SetText("Belka nr: " + std::to_string(n_));
      return;
    }
    auto cm = [this](const std::string& t) { return std::to_string(std::lround(MetryZPola(e_, t) * 100)); };
    const std::string polka = CheckBoxKrzyzowa.Checked() ? ComboBoxSzer.Text() : ComboBoxPolka.Text();
    EditNazwa.SetText("Bel " + cm(ComboBoxSzer.Text()) + "x" + cm(ComboBoxWys.Text()) + "x" + cm(polka));
  };
  EditNazwa.OnChange = [this](ui::Component*) { SpeedButtonZ.SetVisible(!EditNazwa.Text().empty()); };
  ButtonOK.SetHint("Przyjęcie danych i przejście do wyboru miejsca");
  SpeedButtonUsun.SetVisible(false);
  SpeedButtonRys.SetVisible(false);
  SpeedButtonZmien.SetVisible(false);
  SpeedButtonZadaj.SetVisible(false);
  SpeedButtonAnuluj.SetVisible(true);
  SpeedButtonWiecej.SetHint("Belka łukowa, krawędziowa itp.");
  SpeedButtonWiecej.SetVisible(true);
  SpeedButtonWiecej.OnClick = [this](ui::Component*) {
    wiecej_ = true;
    SetModalResult(ui::mrAbort);
  };
  SpeedButtonHelp.SetHint("Porada");
  PodlaczPorade(e_, SpeedButtonHelp, ButtonOK, "Belka teowa");
  // Backspace on OK is the "?"; any other key is the main window's.
  KlawiszeNaOK(e_, ButtonOK, SpeedButtonHelp);
  OtwarcieDialogu(e_, *this, "Belka teowa", ButtonOK, EditNazwa);
}

bool TFormDaneBel::ZapiszNowa() {
  return ZapiszTyp(ComboBoxWys, ComboBoxSzer, CheckBoxKrzyzowa.Checked() ? ComboBoxSzer.Text() : ComboBoxPolka.Text(), true);
}

bool TFormDaneBel::ZapiszTyp(ui::WinControl& wys, ui::WinControl& szer, const std::string& polka, bool nowa) {
  auto tekst = [](ui::WinControl& c) {
    if (auto* p = dynamic_cast<ui::Edit*>(&c)) return p->Text();
    if (auto* p = dynamic_cast<ui::ComboBox*>(&c)) return p->Text();
    return std::string();
  };
  const std::int32_t grupa = GrupaWysokosciBelki(e_, MetryZPola(e_, tekst(wys)));
  if (grupa == 0) {
    wys.SetFocus();
    return false;
  }
  const long b = SzerokoscBelkiCm(e_, tekst(szer));
  if (b < 0) {
    szer.SetFocus();
    return false;
  }
  const long p = SzerokoscPolkiCm(e_, polka, b);
  TParametryBelki& r = e_.Obszary.Belka;
  r.KsztaltOsi = RadioButtonElementy.Checked() ? 0 : RadioButtonProsta.Checked() ? 1 : 2;
  r.Nazwa = EditNazwa.Text().substr(0, 80);
  r.Grubosc = static_cast<std::uint8_t>(grupa);
  r.Szerokosc = static_cast<std::int32_t>(b);
  r.SzerokoscPolki = static_cast<std::int32_t>(p);
  r.ZlicowanaDolem = !CheckBoxKrzyzowa.Checked() && RadioButtonDol.Checked();
  DopiszSzerokosc(e_.SzerokosciBelek, r.Szerokosc);
  DopiszSzerokosc(e_.SzerokosciPolek, r.SzerokoscPolki);
  e_.ZbiorWyboru.clear();
  if (!nowa) e_.Obszary.BiezacaBelkaWPlycie = n_;
  return ZapiszBelke(e_, nowa);
}

void TFormDaneBel::Zadaj() {
  zadaj_ = true;
  SposobWyboru();
  GroupBoxSposob.SetVisible(true);
  SpeedButtonZmien.SetVisible(false);
  SpeedButtonZadaj.SetVisible(false);
  SpeedButtonUsun.SetVisible(false);
  SpeedButtonAnuluj.SetVisible(true);
  ButtonOK.SetFocus();
}

void TFormDaneBel::SposobWyboru() {
  GroupBoxSposob.SetCaption(" Sposób wyboru ");
  const char* sposoby[] = {"Elementy (bez zmiany szerokości)", "Oś prosta (z korektą szerokości) ",
                           "Oś łukowa (z korektą szerokości) "};
  ui::RadioButton* r[] = {&RadioButtonElementy, &RadioButtonProsta, &RadioButtonLukowa};
  for (int i = 0; i < 3; ++i) {
    r[i]->SetCaption(sposoby[i]);
    r[i]->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  }
  r[std::min<int>(e_.Obszary.Belka.KsztaltOsi, 2)]->SetChecked(true);
}

namespace {

const ui::FormRegistration kRejestracjaBelkiPokazanej{"Tobrin6", "TFormDaneBel/jedna", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) { return std::make_unique<TFormDaneBel>(e, 1, OknoBelki::Jedna); });
}};
const ui::FormRegistration kRejestracjaBelekPoKolei{"Tobrin6", "TFormDaneBel/po kolei", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) { return std::make_unique<TFormDaneBel>(e, 1, OknoBelki::PoKolei); });
}};
// "Zadaj" pressed: the way of picking shown over the buttons.
const ui::FormRegistration kRejestracjaMiejscBelki{"Tobrin6", "TFormDaneBel/zadaj", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    auto d = std::make_unique<TFormDaneBel>(e, 1, OknoBelki::Jedna);
    d->SpeedButtonZadaj.OnClick(&d->SpeedButtonZadaj);
    return d;
  });
}};
const ui::FormRegistration kRejestracjaNowejBelki{"Tobrin6", "TFormDaneBel/nowa", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) { return std::make_unique<TFormDaneBel>(e, 1, OknoBelki::Nowa); });
}};

}  // namespace

}  // namespace qd6::edytor
