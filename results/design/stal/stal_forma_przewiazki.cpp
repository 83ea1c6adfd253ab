#include "results/design/stal/stal_forma_przewiazki.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/plik_zadania.h"
#include "common/rekordy_przekroju.h"
#include "platform/pliki.h"
#include "results/design/stal/stal_forma_wspolne.h"
#include "results/design/stal/stal_opis_przekroju.h"
#include "results/design/stal/stal_stan.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/rejestracja_formy.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

namespace {

double WartoscPrzewiazki(const Wyniki& w, const ui::Edit& e) { return TekstNaLiczbe(w.Liczby, e.Text()); }

constexpr const char* kStopien = "°";
constexpr const char* kCm2 = " cm^2";

}  // namespace

TFormPrzewiazki::TFormPrzewiazki(Wyniki& wyniki) : Form("TFormPrzewiazki"), w_(wyniki) {
  SetCaption("Przewiązki");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  int rodzaj = 1;
  for (ui::SpeedButton* b : {&SpeedButton1, &SpeedButton2, &SpeedButton3, &SpeedButton4}) {
    b->SetGroupIndex(1);
    b->OnClick = [this, rodzaj](ui::Component*) { SpeedButtonClick(rodzaj); };
    ++rodzaj;
  }
  SpeedButton1.SetCaption("I I");
  SpeedButton2.SetCaption("|/|");
  SpeedButton3.SetCaption("/\\/");
  SpeedButton4.SetCaption("X X");
  SpeedButton1.SetDown(true);
  Edit1.SetText("1 m");
  Edit2.SetText("100 mm");
  Edit3.SetText("6 mm");
  Label3.SetCaption("Grubość");
  ButtonOK.SetCaption("OK");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  // The four kinds as square buttons, the kind's values with their arrows
  // (labels wide enough for the captions of either kind), the buttons at the
  // foot.
  auto rodzajPrzewiazek = [](ui::SpeedButton& b) { return ui::Item(&b).MinWidth(40).Height(40); };
  ui::Describe(*this, {ui::Row{rodzajPrzewiazek(SpeedButton1), rodzajPrzewiazek(SpeedButton2),
                               rodzajPrzewiazek(SpeedButton3), rodzajPrzewiazek(SpeedButton4)}
                           .Gap(4),
                       ui::Grid(2, {ui::Item(&Label1).Texts({"L1 - osiowy rozstaw przewiązek",
                                                             "a - kąt między osiami krzyżulca i gałęzi"}),
                                    ui::Spin(Edit1, UpDown1, 10),
                                    ui::Item(&Label2).Texts({"b - szerokość", "Pole przekroju krzyżulców (AD)",
                                                             "Pole przekroju krzyżulca (AD)"}),
                                    ui::Spin(Edit2, UpDown2, 10), &Label3, ui::Spin(Edit3, UpDown3, 10)}),
                       ui::Buttons{&SpeedButtonAnuluj, &ButtonOK}});

  // Number fields: real numbers only; Enter writes the value back with
  // its unit (4 digits).
  auto pole = [this](ui::Edit& e, std::function<std::string(double)> tekst, bool fokusNaOK) {
    e.OnKeyPress = [this, &e, tekst, fokusNaOK](ui::Component*, ui::KeyChar& k) {
      FiltrujKlawiszStali(k, false);
      if (k != KlawiszEnter) return;
      k = 0;
      e.SetText(tekst(WartoscPrzewiazki(w_, e)));
      if (fokusNaOK) ButtonOK.SetFocus();
    };
  };
  pole(Edit1, [this](double v) { return G4d4(w_, v) + (Przewiazki() ? " m" : kStopien); }, true);
  pole(Edit2, [this](double v) { return G4d4(w_, v) + (Przewiazki() ? " mm" : kCm2); }, false);
  pole(Edit3, [this](double v) { return G4d4(w_, v) + " mm"; }, false);
  UpDown1.OnClick = [this](ui::Component*, ui::UDBtnType b) { Strzalka1(b); };
  UpDown2.OnClick = [this](ui::Component*, ui::UDBtnType b) { Strzalka2(b); };
  UpDown3.OnClick = [this](ui::Component*, ui::UDBtnType b) { Strzalka3(b); };

  OnActivate = [this](ui::Component*) {
    if (!aktywowany_) FormActivate();
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
}

void TFormPrzewiazki::FormActivate() {
  aktywowany_ = true;
  blok_ = w_.Stal.OpisPrzekrojuStali.Przewiazki;
  const ui::SpeedButton* b[4] = {&SpeedButton1, &SpeedButton2, &SpeedButton3, &SpeedButton4};
  for (int i = 0; i < 4; ++i)
    if (b[i]->Down()) SpeedButtonClick(i + 1);
}

// What the fields mean follows the kind: spacing, width and thickness of
// battens; angle and area of a lacing bar. Values of the same family of
// kinds are shown as stored, others start from the defaults.
void TFormPrzewiazki::SpeedButtonClick(int rodzaj) {
  const RodzajPrzewiazek zapisany = blok_.Rodzaj;
  if (rodzaj == 1) {
    Label1.SetCaption("L1 - osiowy rozstaw przewiązek");
    Label2.SetCaption("b - szerokość");
    if (zapisany == RodzajPrzewiazek::Przewiazki) {
      Edit1.SetText(G4(w_, blok_.Wartosc1) + " m");
      Edit2.SetText(G4(w_, blok_.Wartosc2) + " mm");
      Edit3.SetText(G4(w_, blok_.Wartosc3) + " mm");
    } else {
      Edit1.SetText("1 m");
      Edit2.SetText("100 mm");
    }
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Label3, &Edit3, &UpDown3}) c->SetVisible(true);
  } else {
    if (BezKrzyzulcow(zapisany)) {
      Edit1.SetText(std::string("45") + kStopien);
      Edit2.SetText(std::string("10") + kCm2);
    } else {
      Edit1.SetText(G4(w_, blok_.Wartosc1) + kStopien);
      Edit2.SetText(G4(w_, blok_.Wartosc2) + kCm2);
    }
    Label1.SetCaption("a - kąt między osiami krzyżulca i gałęzi");
    Label2.SetCaption(rodzaj == 4 ? "Pole przekroju krzyżulców (AD)" : "Pole przekroju krzyżulca (AD)");
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Label3, &Edit3, &UpDown3}) c->SetVisible(false);
  }
  blok_.Rodzaj = static_cast<RodzajPrzewiazek>(rodzaj);
}

// The arrows keep the values within what the rules of built-up members
// take: battens at least 0.2 m apart, a lacing angle of 20° to 70°.
void TFormPrzewiazki::Strzalka1(ui::UDBtnType b) {
  const double z = b == ui::btNext ? 1 : -1;
  if (Przewiazki())
    Edit1.SetText(G4(w_, std::max(0.2, WartoscPrzewiazki(w_, Edit1) + 0.1 * z)) + " m");
  else
    Edit1.SetText(G4(w_, std::clamp(WartoscPrzewiazki(w_, Edit1) + z, 20.0, 70.0)) + kStopien);
}

void TFormPrzewiazki::Strzalka2(ui::UDBtnType b) {
  const double v = WartoscPrzewiazki(w_, Edit2) + (b == ui::btNext ? 1 : -1);
  if (Przewiazki())
    Edit2.SetText(G4(w_, std::max(100.0, v)) + " mm");
  else
    Edit2.SetText(G4(w_, std::max(1.0, v)) + kCm2);
}

void TFormPrzewiazki::Strzalka3(ui::UDBtnType b) {
  Edit3.SetText(G4(w_, std::max(1.0, WartoscPrzewiazki(w_, Edit3) + (b == ui::btNext ? 1 : -1))) + " mm");
}

bool TFormPrzewiazki::ZapiszBlok() {
  const std::int32_t n = w_.Stal.BiezacyPrzekroj;
  const std::string nazwa = NazwaPlikuNumerowana(w_, n);
  if (!platform::FileExists(nazwa)) {
    Komunikat(w_, "BŁĄD", "Brak pliku z opisem przekroju: " + std::to_string(n), "", "OK");
    return false;
  }
  const PlikZadania plik(nazwa, sizeof(TRekordPrzekrojuPlik));
  std::vector<TRekordPrzekrojuPlik> rekordy;
  if (!CzytajPlik(w_, plik, rekordy)) return false;
  // A file without its first record has nowhere to keep the block.
  if (rekordy.empty()) return OdczytUdany(w_, plik, StanPliku::Zniszczony);
  static_assert(sizeof(TPrzewiazki) == sizeof(rekordy[0].Zarezerwowane1720));
  std::memcpy(rekordy[0].Zarezerwowane1720, &blok_, sizeof(TPrzewiazki));
  return ZapisUdany(w_, plik, plik.ZapiszWszystkie(rekordy));
}

void TFormPrzewiazki::ButtonOKClick() {
  if (Przewiazki()) {
    blok_.Rodzaj = RodzajPrzewiazek::Przewiazki;
    blok_.Wartosc1 = WartoscPrzewiazki(w_, Edit1);
    blok_.Wartosc2 = WartoscPrzewiazki(w_, Edit2);
    blok_.Wartosc3 = WartoscPrzewiazki(w_, Edit3);
  } else {
    blok_.Wartosc1 = WartoscPrzewiazki(w_, Edit1);
    blok_.Wartosc2 = WartoscPrzewiazki(w_, Edit2);
  }
  if (!ZapiszBlok()) {
    SetModalResult(ui::mrAbort);
    return;
  }
  w_.Stal.OpisPrzekrojuStali.Przewiazki = blok_;
  SetModalResult(ui::mrOk);
}

namespace {

const ui::FormRegistration kRejestracjaPrzewiazek = RejestracjaFormy<TFormPrzewiazki>("TFormPrzewiazki");

}  // namespace

}  // namespace qd6::wyniki
