#include "editor/okno/belki_plyty.h"

#include <cstdlib>
#include <cmath>

#include "common/liczby.h"
#include "common/rekordy_plikow.h"
#include "editor/przekroje/grubosci.h"
#include "editor/komunikaty.h"
#include "editor/model.h"
#include "platform/pliki.h"
#include "ui/kolory.h"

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
    if (blp.Istnieje()) ZapisUdany(blp, blp.Usun());
  } else {
    ZapisUdany(blp, blp.ZapiszWszystkie(belki));
  }
}

}  // namespace

std::vector<TBelkaWPlycie> CzytajBelkiWPlycie(Edytor& e) {
  std::vector<TBelkaWPlycie> b;
  const PlikZadania& blp = e.Pliki().BLP;
  if (blp.Istnieje() && !OdczytUdany(blp, blp.CzytajWszystkie(b))) b.clear();
  return b;
}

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

TFormDaneBel::TFormDaneBel(Edytor& e, int n) : ui::Form("TFormDaneBel"), e_(e), n_(n) {
  const std::vector<TBelkaWPlycie> belki = CzytajBelkiWPlycie(e);
  SetCaption("Belka w płycie: " + std::to_string(n) + "/" + std::to_string(belki.size()));
  SetBorderStyle(ui::bsDialog);
  SetClientSize(330, 250);
  TBelkaWPlycie b{};
  if (n >= 1 && n <= static_cast<int>(belki.size())) b = belki[n - 1];
  auto pole = [](ui::Label& l, const char* opis, ui::Edit& p, int y) {
    l.SetCaption(opis);
    l.SetBounds(12, y + 4, 150, 16);
    p.SetBounds(170, y, 140, 24);
    p.SetReadOnly(true);
    p.SetColor(ui::clYellow);
  };
  pole(LabelNazwa, "Nazwa belki", EditNazwa, 10);
  EditNazwa.SetText(b.Nazwa.Tekst());
  // The height: the group's first value in ordinary and filigree plates,
  // its second in the other kinds.
  double wysokosc = 0;
  std::vector<TGrubosc> g;
  if (e.Pliki().GRU.Istnieje() && OdczytUdany(e.Pliki().GRU, e.Pliki().GRU.CzytajWszystkie(g)) && b.Grubosc >= 1 &&
      b.Grubosc <= static_cast<std::int32_t>(g.size())) {
    const std::uint8_t rodzaj = e.zadanie.Naglowek.RodzajPlyty;
    wysokosc = rodzaj == 0 || rodzaj == 2 ? g[b.Grubosc - 1].h : g[b.Grubosc - 1].T;
  }
  auto metry = [](double v) { return FormatujWartosc(0, 4, 4, v) + " m"; };
  pole(LabelWys, "Wysokość belki", EditWysR, 40);
  EditWysR.SetText(metry(wysokosc));
  pole(LabelSzer, "Szerokość belki (B)", EditSzerR, 70);
  EditSzerR.SetText(metry(b.Szerokosc / 100.0));
  pole(LabelPolka, "Szerokość płyty (P)", EditPolkaR, 100);
  EditPolkaR.SetText(metry(b.SzerokoscPolki / 100.0));
  RadioButtonGora.SetCaption("Zlicowana górą");
  RadioButtonGora.SetBounds(12, 132, 140, 20);
  RadioButtonDol.SetCaption("Zlicowana dołem");
  RadioButtonDol.SetBounds(170, 132, 140, 20);
  CheckBoxKrzyzowa.SetCaption("Belka krzyżowa");
  CheckBoxKrzyzowa.SetBounds(12, 156, 140, 20);
  // A beam without flange shows "Belka krzyżowa" ticked; otherwise only its
  // own flush side, ticked.
  const bool krzyzowa = b.Szerokosc == b.SzerokoscPolki;
  CheckBoxKrzyzowa.SetVisible(krzyzowa);
  CheckBoxKrzyzowa.SetChecked(krzyzowa);
  CheckBoxKrzyzowa.SetEnabled(false);
  RadioButtonGora.SetVisible(!krzyzowa && b.ZlicowanaDolem == 0);
  RadioButtonDol.SetVisible(!krzyzowa && b.ZlicowanaDolem != 0);
  RadioButtonGora.SetChecked(b.ZlicowanaDolem == 0);
  RadioButtonDol.SetChecked(b.ZlicowanaDolem != 0);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Koniec pokazywania belek");
  ButtonOK.SetBounds(12, 200, 70, 28);
  ButtonOK.OnClick = [this](ui::Component*) {
    if (zmiana_ && !ZapiszZmiane()) return;
    SetModalResult(ui::mrOk);
  };
  SpeedButtonZmien.SetCaption("Zmień");
  SpeedButtonZmien.SetBounds(240, 166, 70, 28);
  SpeedButtonZmien.OnClick = [this](ui::Component*) { Zmien(); };
  SpeedButtonUsun.SetCaption("Usuń");
  SpeedButtonUsun.SetBounds(88, 200, 70, 28);
  SpeedButtonUsun.OnClick = [this](ui::Component*) {
    const std::vector<TBelkaWPlycie> bb = CzytajBelkiWPlycie(e_);
    if (n_ < 1 || n_ > static_cast<int>(bb.size())) return;
    if (!KomunikatEdytora("PYTANIE", "Usunąć belkę: " + bb[n_ - 1].Nazwa.Tekst() + "?", "(Opis belki i miejsce w płycie)",
                          "Tak", "Nie"))
      return;
    if (platform::FileExists(e_.zadanie.Sciezka("ZBO")))
      KomunikatEdytora("INFORMACJA", "Trzeba usunąć zbrojenie i obliczyć na nowo", "", "OK");
    UsunBelkeWPlycie(e_, n_);
    e_.Obszary.BiezacaBelkaWPlycie = 0;
    if (Rysuj) Rysuj();
    SetModalResult(ui::mrOk);
  };
  SpeedButtonRys.SetCaption("Rysuj");
  SpeedButtonRys.SetBounds(164, 200, 70, 28);
  SpeedButtonRys.OnClick = [this](ui::Component*) {
    if (Rysuj) Rysuj();
  };
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetBounds(240, 200, 70, 28);
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
}

void TFormDaneBel::Zmien() {
  zmiana_ = true;
  SpeedButtonUsun.SetVisible(false);
  SpeedButtonZmien.SetVisible(false);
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

bool TFormDaneBel::ZapiszZmiane() {
  auto metry = [](const ui::Edit& p) {
    const double v = TekstNaLiczbe(p.Text());
    return std::isfinite(v) ? std::fabs(v) : 0.0;
  };
  const double h = metry(EditWysR);
  const std::uint8_t rodzaj = e_.zadanie.Naglowek.RodzajPlyty;
  const bool zwykla = rodzaj == 0 || rodzaj == 2;
  std::vector<TGrubosc> g;
  if (e_.Pliki().GRU.Istnieje()) OdczytUdany(e_.Pliki().GRU, e_.Pliki().GRU.CzytajWszystkie(g));
  const double odchylka = e_.zadanie.Naglowek.Odchylka;
  if (g.size() == 1 && std::fabs(h - (zwykla ? g[0].h : g[0].T)) < odchylka) {
    KomunikatEdytora("UWAGA", "Belka musi mieć większą wysokość od grubości płyty", "", "OK");
    EditWysR.SetFocus();
    return false;
  }
  if (!(h > 0)) {
    KomunikatEdytora("UWAGA", "Wpisz grubość", "Popraw");
    EditWysR.SetFocus();
    return false;
  }
  const long b = std::lround(metry(EditSzerR) * 100);
  if (b >= 256) {
    KomunikatEdytora("BŁĄD", "Za duża szerokość belki", "", "OK");
    EditSzerR.SetFocus();
    return false;
  }
  long p = CheckBoxKrzyzowa.Checked() ? b : std::lround(metry(EditPolkaR) * 100);
  if (p < b) p = b;
  p = std::min(p, 65535L);
  // The height names the thickness group (the plate's thickness in ordinary
  // and filigree plates, the full height in the others), found or appended.
  StanPrzekrojow& s = e_.Przekroje;
  const TGrubosc przed = s.AktualnaGrubosc;
  s.AktualnaGrubosc = TGrubosc{};
  if (zwykla) s.AktualnaGrubosc.h = h;
  else s.AktualnaGrubosc.T = h;
  const bool jest = ZnajdzLubDopiszGrubosc(e_);
  s.AktualnaGrubosc = przed;
  if (!jest) return false;
  const bool dolem = !CheckBoxKrzyzowa.Checked() && RadioButtonDol.Checked();
  ZmienBelkeWPlycie(e_, n_, EditNazwa.Text().substr(0, 80), s.NumerGrubosci, static_cast<std::int32_t>(b),
                    static_cast<std::int32_t>(p), dolem);
  zmiana_ = false;
  if (Rysuj) Rysuj();
  return true;
}

}  // namespace qd6::edytor
