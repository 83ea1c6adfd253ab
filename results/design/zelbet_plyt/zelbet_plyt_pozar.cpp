// The fire protection dialogs of a slab design place.
#include "results/design/zelbet_plyt/zelbet_plyt_pozar.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <sstream>
#include <vector>

#include "common/bufor_listy.h"
#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/plik_zadania.h"
#include "results/design/zelbet_plyt/zelbet_plyt_pozar_tablice.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"
#include "results/czytanie_zadania.h"
#include "results/zestaw_okien/klawisze_dialogow.h"
#include "results/design/zelbet_plyt/zelbet_plyt_stan.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/wyniki.h"
#include "results/rejestracja_formy.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

namespace {

// Minimum thickness (m) and axis distance (mm) by class R 30 .. R 240.
constexpr double kHminJednopolowej[6] = {0.06, 0.08, 0.10, 0.12, 0.15, 0.175};
constexpr double kHminSlupowej[6] = {0.15, 0.18, 0.20, 0.20, 0.20, 0.20};
constexpr int kJednokierunkowa[6] = {10, 20, 30, 40, 55, 65};     // also two-way on 2 or 3 edges
constexpr int kNa4Ponizej15[6] = {10, 10, 15, 20, 30, 40};
constexpr int kNa4Do2[6] = {10, 15, 20, 25, 40, 50};
constexpr int kNa4Ponad2[6] = {10, 20, 30, 40, 55, 65};
constexpr int kCiagla[6] = {10, 10, 15, 20, 30, 40};
constexpr int kSlupowaSpelnia[6] = {10, 15, 25, 35, 45, 50};
constexpr int kSlupowa[6] = {10, 20, 30, 40, 55, 65};

const char* const kKlasy[6] = {"R 30", "R 60", "R 90", "R 120", "R 180", "R 240"};

std::string Metry(const Wyniki& w, double v) { return G4(w, v) + " m"; }

// The help texts: file, caption.
struct PlikPomocy {
  const char* Plik;
  const char* Tytul;
};
constexpr PlikPomocy kPomocZelbetPlytPozar[7] = {{"PPoz1.rtf", "Płyty ciągłe zbrojone jednokierunkowo lub krzyżowo"},
                             {"PPoz2.rtf", "Płyty układów płytowo-słupowych"},
                             {"PPoz3.rtf", "Ciągłe belki teowe"},
                             {"PPoz4.rtf", "Budynki"},
                             {"PPoz5.rtf", "Przeznaczenie"},
                             {"PPoz6.rtf", "Kategoria zagrożenia"},
                             {"PPoz7.rtf", "Maksymalna gęstość obciążenia ogniowego"}};

int Pomoc(Wyniki& w, int rodzaj) {
  const PlikPomocy& p = kPomocZelbetPlytPozar[rodzaj - 1];
  return PokazPomocPPoz(w, rodzaj, p.Plik, p.Tytul);
}

class TFormPPozHelp : public ui::Form {
 public:
  ui::RichEdit RichEdit1{this, "RichEdit1"};
  ui::Button ButtonTak{this, "ButtonTak"};
  ui::SpeedButton SpeedButtonNie{this, "SpeedButtonNie"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};

  TFormPPozHelp(Wyniki& w, int rodzaj, const std::string& tytul, const std::string& tekst) : Form("TFormPPozHelp") {
    SetCaption(tytul);
    SetBorderStyle(ui::bsDialog);
    SetColor(KolorTlaOkien());
    static constexpr int kRozmiar[8][2] = {{900, 550}, {220, 600}, {810, 850}, {320, 600},
                                           {260, 600}, {420, 850}, {270, 500}, {400, 600}};
    const int wys = kRozmiar[rodzaj - 1][0], szer = kRozmiar[rodzaj - 1][1];
    RichEdit1.SetReadOnly(true);
    RichEdit1.SetText(tekst);
    const bool pytanie = rodzaj <= 3;
    ButtonTak.SetCaption(pytanie ? "Tak" : "OK");
    SpeedButtonNie.SetCaption("Nie");
    SpeedButtonNie.SetVisible(pytanie);
    SpeedButtonHelp.SetCaption("?");
    // The text area of the size its kind fixes; "?" at the left under it,
    // the answers at the right.
    ui::Describe(*this, {ui::Fixed(RichEdit1, szer, wys), ui::Buttons{&SpeedButtonHelp, ui::Stretch(), &ButtonTak, &SpeedButtonNie}});
    ButtonTak.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
    SpeedButtonNie.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
    SpeedButtonHelp.OnClick = [&w](ui::Component*) { PokazOpisHasla(w.Sufler, 2, "Współczynnik redukcji"); };
    ButtonTak.OnKeyPress = [&w](ui::Component*, ui::KeyChar& k) {
      if (w.Sufler.ButtonZamknijKeyPress) w.Sufler.ButtonZamknijKeyPress(k);
    };
  }
};

}  // namespace

int PokazPomocPPoz(Wyniki& w, int rodzaj, const std::string& plik, const std::string& tytul) {
  const std::filesystem::path sciezka =
      std::filesystem::path(w.Sufler.FolderProgramu.empty() ? std::string(".") : w.Sufler.FolderProgramu) / plik;
  std::ifstream f(sciezka, std::ios::binary);
  if (!f) {
    Komunikat(w, "UWAGA", "Brak pliku:", sciezka.string(), "OK");
    return -1;
  }
  std::ostringstream tekst;
  tekst << f.rdbuf();
  TFormPPozHelp h(w, rodzaj, tytul, tekst.str());
  return PokazDialogWMiejscu(w, h);
}

// ---------------------------------------------------------------------------
// TFormPPoz

TFormPPoz::TFormPPoz(Wyniki& w, TWarunkiPPoz& r) : Form("TFormPPoz"), w_(w), r_(r) {
  SetCaption("Zabezpieczenie pożarowe");
  SetBorderStyle(ui::bsDialog);
  if (NormaENZelbetu(w)) SetColor(KolorTlaOkien());
  GroupBoxR.SetCaption(" Klasa odporności ogniowej ");
  for (int i = 0; i < 6; ++i) {
    RadioButtonR[i].SetCaption(kKlasy[i]);
    RadioButtonR[i].OnClick = [this](ui::Component*) { r_.KlasaWyznaczona = 0; };
  }
  SpeedButtonKlasa.SetCaption("Określenie klasy odporności ogniowej");
  GroupBoxElement.SetCaption(" Element ");
  ui::RadioButton* e[4] = {&RadioButtonJednopolowe, &RadioButtonCiagle, &RadioButtonSlupowe, &RadioButtonBelki};
  const char* const t[4] = {"Płyty jednopolowe swobodnie podparte", "Płyty ciągłe zbrojone jednokierunkowo lub krzyżowo",
                            "Płyty układów płytowo-słupowych", "Belki teowe o żebrach prostokątnych lub teowych"};
  for (int i = 0; i < 4; ++i) {
    e[i]->SetCaption(t[i]);
    e[i]->OnClick = [this](ui::Component*) { ElementClick(); };
  }
  GroupBoxPodparcie.SetCaption(" Podparcie ");
  const char* const p[4] = {"zbrojone jednokierunkowo", "zbrojone krzyżowo podparte na 2 krawędziach",
                            "zbrojone krzyżowo podparte na 3 krawędziach", "zbrojone krzyżowo podparte na 4 krawędziach"};
  for (int i = 0; i < 4; ++i) RadioButtonPodparcie[i].SetCaption(p[i]);
  LabelDluzszy.SetCaption("Dłuższy bok");
  LabelKrotszy.SetCaption("Krótszy bok");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.GetFont().Color = ui::clRed;
  LabelEnter.SetVisible(false);
  GroupBoxBelka.SetCaption(" Belka ");
  ComboBoxB.Style = ui::csDropDownList;
  RadioButtonSwobodnie.SetCaption("swobodnie podparte");
  RadioButtonCiagla.SetCaption("ciągłe");
  RadioButtonCiagla.OnClick = [this](ui::Component*) { BelkaClick(); };
  ButtonOK.SetCaption("OK");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  // The support of a plate and the beam share one place: the element
  // chosen shows one of them.
  ui::Describe(
      *this,
      {ui::Row{ui::Column{ui::Group(GroupBoxR, {&RadioButtonR[0], &RadioButtonR[1], &RadioButtonR[2], &RadioButtonR[3],
                                               &RadioButtonR[4], &RadioButtonR[5]}),
                          &SpeedButtonKlasa},
               ui::Column{ui::Group(GroupBoxElement, {e[0], e[1], e[2], e[3]}),
                          ui::Stack{ui::Group(GroupBoxPodparcie, {&RadioButtonPodparcie[0], &RadioButtonPodparcie[1],
                                                                         &RadioButtonPodparcie[2], &RadioButtonPodparcie[3]}),
                                    ui::Group(GroupBoxBelka, {ui::Chars(ComboBoxB, 12), &RadioButtonSwobodnie,
                                                              &RadioButtonCiagla})},
                          ui::Row{&LabelDluzszy, ui::Chars(EditDluzszy, 10), &LabelKrotszy, ui::Chars(EditKrotszy, 10)},
                          &LabelEnter}},
       ui::Buttons{&SpeedButtonAnuluj, &ButtonOK}});

  OnShow = [this](ui::Component*) { FormActivate(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (w_.Sufler.ButtonZamknijKeyPress) w_.Sufler.ButtonZamknijKeyPress(k);
  };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  EditDluzszy.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszWymiaru(EditDluzszy, k); };
  EditKrotszy.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszWymiaru(EditKrotszy, k); };
  SpeedButtonKlasa.OnClick = [this](ui::Component*) {
    TFormPPozKlasa k(w_, r_);
    (void)PokazDialogWMiejscu(w_, k);  // the dialog acts through its own buttons
    const int i = r_.Klasa;
    if (i == 1 || i == 2 || i == 4 || i == 6) RadioButtonR[i - 1].SetChecked(true);
    r_.KlasaWyznaczona = 1;
  };
}

void TFormPPoz::KlawiszWymiaru(ui::Edit& e, ui::KeyChar& k) {
  if (KlawiszPolaLiczby(k, LabelEnter)) e.SetText(Metry(w_, TekstNaLiczbe(w_.Liczby, e.Text())));
}

void TFormPPoz::FormActivate() {
  // The T-beams while the elements have more than one thickness: the
  // widths of the plate's beams.
  std::set<std::uint8_t> grupy;
  for (const TElementPlaski& e : w_.ElementyPlaskie) grupy.insert(e.Grubosc);
  std::vector<TBelkaWPlycie> blp;
  if (grupy.size() > 1) {
    const PlikZadania plik = w_.Plik("BLP", sizeof(TBelkaWPlycie));
    if (plik.Istnieje() && plik.CzytajWszystkie(blp) != StanPliku::Ok) blp.clear();
  }
  std::vector<double> szerokosci;
  int wybrana = 0;
  const std::int32_t miejsce = w_.ZelbetPlyt.NrMiejsca;
  for (std::size_t i = 0; i < w_.ElementyPlaskie.size(); ++i) {
    const std::size_t b = w_.ElementyPlaskie[i].BelkaWPlycie;
    if (b < 1 || b > blp.size() || blp[b - 1].Szerokosc <= 0) continue;
    const double s = blp[b - 1].Szerokosc / 100.0;
    auto it = std::find(szerokosci.begin(), szerokosci.end(), s);
    if (it == szerokosci.end()) it = szerokosci.insert(szerokosci.end(), s);
    if (i < w_.ZelbetPlyt.ZbrojenieWPunktach.size() && w_.ZelbetPlyt.ZbrojenieWPunktach[i].Miejsce == miejsce)
      wybrana = static_cast<int>(it - szerokosci.begin());
  }
  ComboBoxB.Items().Clear();
  for (double s : szerokosci) ComboBoxB.Items().Add(FormatujWartosc(w_.Liczby, 0, 15, 0, s) + " m");
  RadioButtonBelki.SetVisible(!szerokosci.empty());
  if (!szerokosci.empty()) ComboBoxB.SetItemIndex(wybrana);
  // The slab's sides: the extents of the model.
  double x0 = 1e30, x1 = -1e30, y0 = 1e30, y1 = -1e30;
  for (const Punkt3& p : w_.WspolrzedneWezlow) {
    x0 = std::min(x0, p[0]), x1 = std::max(x1, p[0]);
    y0 = std::min(y0, p[1]), y1 = std::max(y1, p[1]);
  }
  const double dx = x1 > x0 ? x1 - x0 : 0, dy = y1 > y0 ? y1 - y0 : 0;
  EditDluzszy.SetText(Metry(w_, std::max(dx, dy)));
  EditKrotszy.SetText(Metry(w_, std::min(dx, dy)));
  // The T-beam, when offered, is the starting choice.
  RadioButtonJednopolowe.SetChecked(true);
  RadioButtonPodparcie[3].SetChecked(true);
  RadioButtonSwobodnie.SetChecked(true);
  if (RadioButtonBelki.Visible()) RadioButtonBelki.SetChecked(true);
  ElementClick();
  if (r_.Klasa > 0 && r_.Klasa <= 6) {
    RadioButtonR[r_.Klasa - 1].SetChecked(true);
    switch (r_.Element) {
      case 1:
        RadioButtonJednopolowe.SetChecked(true);
        RadioButtonPodparcie[r_.Podparcie >= 1 && r_.Podparcie <= 3 ? r_.Podparcie - 1 : 3].SetChecked(true);
        break;
      case 2: RadioButtonCiagle.SetChecked(true); break;
      case 3: RadioButtonSlupowe.SetChecked(true); break;
      case 4:
      case 5:
        if (RadioButtonBelki.Visible()) {
          RadioButtonBelki.SetChecked(true);
          (r_.Element == 4 ? RadioButtonSwobodnie : RadioButtonCiagla).SetChecked(true);
        }
        break;
      default: break;
    }
  }
  ButtonOK.SetFocus();
}

void TFormPPoz::ElementClick() {
  if (zmiana_) return;
  zmiana_ = true;
  auto jednopolowa = [this] {
    RadioButtonJednopolowe.SetChecked(true);
    RadioButtonPodparcie[0].SetChecked(true);
  };
  if (RadioButtonCiagle.Checked()) {
    const int o = Pomoc(w_, 1);
    if (o == -1) jednopolowa();
    else if (o != ui::mrOk) RadioButtonJednopolowe.SetChecked(true);
  } else if (RadioButtonSlupowe.Checked()) {
    const int o = Pomoc(w_, 2);
    if (o == -1) jednopolowa();
    else r_.PlytaSlupowaSpelnia = o == ui::mrOk ? 1 : 0;
  }
  const bool jedno = RadioButtonJednopolowe.Checked(), belka = RadioButtonBelki.Checked();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelDluzszy, &LabelKrotszy, &EditDluzszy, &EditKrotszy,
                                                            &GroupBoxPodparcie})
    c->SetVisible(jedno);
  GroupBoxBelka.SetVisible(belka);
  ButtonOK.SetEnabled(true);
  ButtonOK.SetFocus();
  zmiana_ = false;
}

void TFormPPoz::BelkaClick() {
  if (!RadioButtonCiagla.Checked()) return;
  const int o = Pomoc(w_, 3);
  r_.BelkaCiaglaSpelnia = o == ui::mrOk ? 1 : 0;
}

void TFormPPoz::ButtonOKClick() {
  // The place's slab thickness: the group of the first shown element.
  double h = 0;
  std::vector<TGrubosc> gru;
  (void)w_.Plik("GRU", sizeof(TGrubosc)).CzytajWszystkie(gru);  // a damaged file gives its whole records
  for (std::size_t i = 0; i < w_.ElementyPlaskie.size(); ++i) {
    if (!ElementPlaskiWidoczny(w_, static_cast<std::int32_t>(i + 1))) continue;
    const std::size_t g = w_.ElementyPlaskie[i].Grubosc;
    if (g >= 1 && g <= gru.size()) h = gru[g - 1].h;
    break;
  }
  const bool jedno = RadioButtonJednopolowe.Checked(), belka = RadioButtonBelki.Checked();
  double L = 0, B = 0;
  if (jedno) {
    L = TekstNaLiczbe(w_.Liczby, EditDluzszy.Text());
    B = TekstNaLiczbe(w_.Liczby, EditKrotszy.Text());
    if (L == 0 || B == 0) {
      Komunikat(w_, "UWAGA", "Nie mogą być zerowe wymiary", "", "OK");
      return;
    }
    if (L < B) {
      std::swap(L, B);
      EditDluzszy.SetText(Metry(w_, L));
      EditKrotszy.SetText(Metry(w_, B));
      Komunikat(w_, "INFORMACJA", "Zamieniono wymiary płyty", "", "OK");
    }
  }
  for (int i = 0; i < 6; ++i)
    if (RadioButtonR[i].Checked()) r_.Klasa = i + 1;
  const int k = r_.Klasa;
  int podparcie = 4;
  for (int i = 0; i < 4; ++i)
    if (RadioButtonPodparcie[i].Checked()) podparcie = i + 1;
  // A T-beam keeps its kind and width also without a class.
  if (belka) {
    const int c = ComboBoxB.ItemIndex();
    const double b = c >= 0 ? TekstNaLiczbe(w_.Liczby, ComboBoxB.Items()[c]) : 0;
    if (k >= 1 && k <= 6) {
      const bool ciagla = RadioButtonCiagla.Checked() && r_.BelkaCiaglaSpelnia;
      const TablicaBelki& t = TablicaPozarowaBelki(k, ciagla);
      const int a = OdlegloscOsiBelki(t, b);
      if (a == 0) {
        Komunikat(w_, "UWAGA", "Za mała szerokość belki", std::string("Bmin = ") + t.Bmin + " m", "OK");
        r_.Klasa = 0;
        return;
      }
      r_.OdlegloscOsi = a;
    }
    r_.Element = RadioButtonCiagla.Checked() ? 5 : 4;
    r_.SzerokoscBelki = b;
    SetModalResult(ui::mrOk);
    return;
  }
  if (k >= 1 && k <= 6) {
    const std::size_t j = static_cast<std::size_t>(k - 1);
    if (jedno) {
      r_.GruboscMin = kHminJednopolowej[j];
      if (podparcie < 4) {
        r_.OdlegloscOsi = kJednokierunkowa[j];
      } else {
        const double s = L / B;
        r_.OdlegloscOsi = s < 1.5 ? kNa4Ponizej15[j] : s <= 2 ? kNa4Do2[j] : kNa4Ponad2[j];
      }
    } else if (RadioButtonCiagle.Checked()) {
      r_.OdlegloscOsi = kCiagla[j];
    } else if (RadioButtonSlupowe.Checked()) {
      r_.GruboscMin = kHminSlupowej[j];
      r_.OdlegloscOsi = (r_.PlytaSlupowaSpelnia ? kSlupowaSpelnia : kSlupowa)[j];
    }
    if (r_.GruboscMin > h + 1e-9) {
      Komunikat(w_, "UWAGA", "Za mała grubość płyty", "hmin=" + G4(w_, r_.GruboscMin) + " m", "OK");
      r_.Klasa = 0;
    }
  }
  r_.Element = jedno ? 1 : RadioButtonCiagle.Checked() ? 2 : 3;
  if (jedno) {
    r_.Podparcie = static_cast<std::uint8_t>(podparcie);
    r_.DluzszyBok = L;
    r_.KrotszyBok = B;
  }
  SetModalResult(ui::mrOk);
}

// ---------------------------------------------------------------------------
// TFormPPozKlasa

TFormPPozKlasa::TFormPPozKlasa(Wyniki& w, TWarunkiPPoz& r) : Form("TFormPPozKlasa"), w_(w), r_(r) {
  SetCaption("Określenie klasy odporności ogniowej");
  SetBorderStyle(ui::bsDialog);
  if (NormaENZelbetu(w)) SetColor(KolorTlaOkien());
  GroupBoxBudynek.SetCaption(" Budynki ");
  const char* const b[5] = {"1 kondygnacja", "niskie", "średnio wysokie", "wysokie", "wysokościowe"};
  for (int i = 0; i < 5; ++i) RadioButtonWysokosc[i].SetCaption(b[i]);
  GroupBoxPrzeznaczenie.SetCaption(" Przeznaczenie ");
  RadioButtonZL.SetCaption("Mieszkalne, użyteczności publicznej");
  RadioButtonPM.SetCaption("Produkcyjne, magazynowe");
  RadioButtonZL.OnClick = [this](ui::Component*) { PrzeznaczenieClick(); };
  RadioButtonPM.OnClick = [this](ui::Component*) { PrzeznaczenieClick(); };
  GroupBoxRola.SetCaption(" Element ");
  const char* const r4[4] = {"Główna nośna", "Dach", "Strop będący częścią głównej konstrukcji nośnej",
                             "Strop NIE będący częścią głównej konstrukcji nośnej"};
  for (int i = 0; i < 4; ++i) RadioButtonRola[i].SetCaption(r4[i]);
  for (int i = 0; i < 4; ++i) {
    SpeedButtonOpis[i].SetCaption("Opis");
    SpeedButtonOpis[i].OnClick = [this, i](ui::Component*) {
      (void)Pomoc(w_, 4 + i);  // the help service says itself when it cannot open
    };
  }
  ButtonOK.SetCaption("OK");
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (w_.Sufler.ButtonZamknijKeyPress) w_.Sufler.ButtonZamknijKeyPress(k);
  };
  RadioButtonZL.SetChecked(true);
  PrzeznaczenieClick();
  // The building and the element's role at the left, the use and its
  // category in the middle (measured with both captions they take), the
  // advice buttons and OK at the right.
  ui::Describe(
      *this,
      {ui::Row{ui::Column{ui::Group(GroupBoxBudynek, {&RadioButtonWysokosc[0], &RadioButtonWysokosc[1], &RadioButtonWysokosc[2],
                                                      &RadioButtonWysokosc[3], &RadioButtonWysokosc[4]}),
                          ui::Group(GroupBoxRola, {&RadioButtonRola[0], &RadioButtonRola[1], &RadioButtonRola[2],
                                                   &RadioButtonRola[3]})},
               ui::Column{ui::Group(GroupBoxPrzeznaczenie, {&RadioButtonZL, &RadioButtonPM}),
                          ui::Group(GroupBoxKategoria,
                                    {ui::Column{ui::Item(&LabelKategoria1).Texts({"Gęstość obciążenia"}),
                                                ui::Item(&LabelKategoria2).Texts({" ogniowego "})}
                                         .Gap(0),
                                     &RadioButtonKategoria[0], &RadioButtonKategoria[1], &RadioButtonKategoria[2],
                                     &RadioButtonKategoria[3], &RadioButtonKategoria[4]})},
               ui::Column{&SpeedButtonOpis[0], &SpeedButtonOpis[1], &SpeedButtonOpis[2], &SpeedButtonOpis[3], ui::Stretch(),
                          &ButtonOK}}});
}

void TFormPPozKlasa::PrzeznaczenieClick() {
  const bool zl = RadioButtonZL.Checked();
  LabelKategoria1.SetCaption(zl ? "Kategoria" : "Gęstość obciążenia");
  LabelKategoria2.SetCaption(zl ? " zagrożenia " : " ogniowego ");
  static const char* const rzymskie[5] = {"I", "II", "III", "IV", "V"};
  for (int i = 0; i < 5; ++i) {
    RadioButtonKategoria[i].SetCaption(std::string(zl ? "ZL " : "PM ") + rzymskie[i]);
  }
}

void TFormPPozKlasa::ButtonOKClick() {
  auto wybrany = [](const ui::RadioButton* r, int n) {
    for (int i = 0; i < n; ++i)
      if (r[i].Checked()) return i + 1;
    return 0;
  };
  const int wys = wybrany(RadioButtonWysokosc, 5), kat = wybrany(RadioButtonKategoria, 5), rola = wybrany(RadioButtonRola, 4);
  const bool zl = RadioButtonZL.Checked();
  static constexpr int kZL[4][5] = {{2, 2, 3, 3, 3}, {2, 2, 2, 3, 2}, {2, 2, 2, 2, 2}, {1, 1, 1, 1, 1}};
  static constexpr int kPM[4][5] = {{5, 4, 3, 2, 1}, {4, 4, 3, 2, 1}, {3, 3, 3, 2, 1}, {2, 2, 2, -1, -1}};
  int c = 0;
  if (wys >= 1 && kat >= 1) {
    if (zl) {
      c = kZL[wys <= 2 ? 0 : wys - 2][kat - 1];
    } else {
      c = kPM[wys >= 4 ? 3 : wys - 1][kat - 1];
      if (c < 0) {
        Komunikat(w_, "UWAGA", "Zmienić obciążenie ogniowe", "", "OK");
        return;
      }
    }
  }
  static constexpr int kKlasa[4][4] = {{6, 1, 6, 4}, {4, 1, 4, 2}, {2, 1, 2, 2}, {1, 0, 1, 1}};
  r_.Klasa = c >= 1 && c <= 4 && rola >= 1 ? kKlasa[c - 1][rola - 1] : 0;
  if (r_.Klasa > 0) {
    if (wys) r_.Wysokosc = static_cast<std::uint8_t>(wys);
    if (rola) r_.Rola = static_cast<std::uint8_t>(rola);
    r_.Przeznaczenie = zl ? 1 : 2;
    if (kat) (zl ? r_.KategoriaZL : r_.GestoscPM) = static_cast<std::uint8_t>(kat);
  }
  SetModalResult(ui::mrOk);
}

void OpisWarunkowPPoz(Wyniki& w, const TWarunkiPPoz& r) {
  static const char* const rzymskie[5] = {"I", "II", "III", "IV", "V"};
  static const char* const klasy[6] = {"30", "60", "90", "120", "180", "240"};
  auto linia = [&w](const std::string& t) { DodajWierszOpisu(w.BuforListy, t); };
  auto z = [](const char* const* t, int n, int k) { return k >= 1 && k <= n ? std::string(t[k - 1]) : std::string(); };
  auto m = [&w](double v) { return FormatujWartosc(w.Liczby, 0, 4, 2, v); };
  if (r.KlasaWyznaczona != 0) {
    static const char* const budynki[5] = {"Budynek jednokondygnacyjny", "Budynek niski", "Budynek średnio wysoki",
                                           "Budynek wysoki", "Wysokościowiec"};
    static const char* const role[4] = {"Konstrukcja główna nośna", "Dach",
                                        "Strop będący częścią głównej konstrukcji nośnej",
                                        "Stro NIE będący częścią głównej konstrukcji nośnej"};
    linia(z(budynki, 5, r.Wysokosc));
    linia(z(role, 4, r.Rola));
    if (r.Przeznaczenie == 1) {
      linia("Mieszkalne, użyteczności publicznej");
      linia("Kategoria zagrożenia ZL " + z(rzymskie, 5, r.KategoriaZL));
    } else if (r.Przeznaczenie == 2) {
      linia("Produkcyjne, magazynowe");
      linia("Gęstość obciążenia ogniowego PM " + z(rzymskie, 5, r.GestoscPM));
    }
    linia("");
  }
  switch (r.Element) {
    case 1: {
      static const char* const podparcia[4] = {"zbrojona jednokierunkowo", "zbrojona krzyżowo podparta na 2 krawędziach",
                                               "zbrojona krzyżowo podparta na 3 krawędziach",
                                               "zbrojona krzyżowo podparta na 4 krawędziach"};
      linia("Płyta jednopolowa swobodnie podparta o wymiarach:");
      linia("Dłuższy bok = " + m(r.DluzszyBok) + " m;   Krótszy bok = " + m(r.KrotszyBok) + " m");
      linia(z(podparcia, 4, r.Podparcie));
      break;
    }
    case 2:
      linia("Płyta ciągła zbrojona jednokierunkowo lub krzyżowo");
      break;
    case 3:
      linia("Płyta układu płytowo-słupowego");
      linia("");
      break;
    case 4:
    case 5:
      linia("Belka teowa o żebrach prostokątnych lub teowych");
      linia("Szerokość belki = " + m(r.SzerokoscBelki) + " m - " + (r.Element == 4 ? "swobodnie podparta" : "ciągła"));
      break;
    default:
      break;
  }
  linia("");
  linia("Odporność ogniowa REI " + z(klasy, 6, r.Klasa));
  linia("");
  linia("Otulenie do osi wkładki = " + std::to_string(r.OdlegloscOsi) + " mm");
}

PlikZadania PlikPPoz(const Wyniki& w) { return w.Plik("PPO", sizeof(TWarunkiPPoz)); }

bool ZapiszWarunkiPPozMiejsca(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  std::vector<TWarunkiPPoz> ppo;
  const PlikZadania plik = PlikPPoz(w);
  if (plik.Istnieje() && !CzytajPlik(w, plik, ppo)) return false;
  std::vector<TZbrojenieObszaru> zbo;
  (void)w.Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo);  // a damaged file gives its whole records
  const std::size_t n = static_cast<std::size_t>(std::max(1, s.NrMiejsca));
  ppo.resize(std::max({ppo.size(), zbo.size(), n}), TWarunkiPPoz{});
  ppo[n - 1] = s.WarunkiPPoz;
  return ZapisUdany(w, plik, plik.ZapiszWszystkie(ppo));
}

void PokazWarunkiPPozMiejsca(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const PlikZadania plik = PlikPPoz(w);
  const bool jestPlik = plik.Istnieje();
  if (!jestPlik && s.WarunkiPPoz.Klasa == 0) return;
  if (jestPlik) {
    std::vector<TWarunkiPPoz> ppo;
    const std::size_t n = static_cast<std::size_t>(std::max(1, s.NrMiejsca));
    if (!CzytajPlik(w, plik, ppo)) return;
    if (n <= ppo.size()) s.WarunkiPPoz = ppo[n - 1];
  }
  w.BuforListy.Linie.clear();
  OpisWarunkowPPoz(w, s.WarunkiPPoz);
  // The summary window sizes itself for the table by this switch and
  // clears it when it closes.
  w.Listy.TrybPozarowy = true;
  if (s.Okno.PokazZestawienie) s.Okno.PokazZestawienie();
  w.Listy.TrybPozarowy = false;
  w.BuforListy.Linie.clear();
}

int WarunkiPPozMiejsca(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  TFormPPoz f(w, s.WarunkiPPoz);
  if (PokazDialogWMiejscu(w, f) != ui::mrOk) s.WarunkiPPoz.Klasa = 0;
  return s.WarunkiPPoz.Klasa;
}

namespace {

// The fire dialogs on the plate's fire conditions of a new place, the
// fire dialog as it shows (a single-span slab: the support group, not the
// beam's).
const ui::FormRegistration kRejestracjaPozaru{"Varnel6", "TFormPPoz", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) {
    auto f = std::make_unique<TFormPPoz>(w, w.ZelbetPlyt.WarunkiPPoz);
    f->FormActivate();
    return f;
  });
}};
// The tallest explanation, a question, and a note of the shorter kinds.
template <int Rodzaj>
std::unique_ptr<ui::FormSample> ProbkaPomocyPPoz() {
  return ui::MakeSample<Wyniki>([](Wyniki& w) {
    return std::make_unique<TFormPPozHelp>(w, Rodzaj, kPomocZelbetPlytPozar[Rodzaj - 1].Tytul, "Wyjaśnienie");
  });
}
const ui::FormRegistration kRejestracjaPomocyPPozPytania{"Varnel6", "TFormPPozHelp/pytanie", ProbkaPomocyPPoz<1>};
const ui::FormRegistration kRejestracjaPomocyPPozUwagi{"Varnel6", "TFormPPozHelp/uwaga", ProbkaPomocyPPoz<4>};
const ui::FormRegistration kRejestracjaKlasyPozaru{"Varnel6", "TFormPPozKlasa", [] {
  return ui::MakeSample<Wyniki>(
      [](Wyniki& w) { return std::make_unique<TFormPPozKlasa>(w, w.ZelbetPlyt.WarunkiPPoz); });
}};

}  // namespace

}  // namespace qd6::wyniki
