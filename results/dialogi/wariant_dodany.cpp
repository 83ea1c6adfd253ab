#include "results/dialogi/wariant_dodany.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <initializer_list>
#include <map>
#include <set>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/plik_zadania.h"
#include "common/rekordy_obciazen.h"
#include "results/dialogi/lista_atrybutow.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/rekordy_kombinacji.h"
#include "results/rekordy_zmiennosci.h"
#include "results/warianty.h"
#include "results/rejestracja_formy.h"
#include "results/warianty_dodane.h"
#include "ui/aplikacja.h"
#include "ui/klawisze.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

namespace {

double Z(const std::vector<double>& t, std::int32_t v, double brak) {
  return v >= 1 && v <= static_cast<std::int32_t>(t.size()) ? t[static_cast<std::size_t>(v - 1)] : brak;
}

std::int32_t NumerPrzedWariantu(const std::string& s, char znak) {
  return static_cast<std::int32_t>(std::atoi(s.substr(0, s.find(znak)).c_str()));
}

constexpr const char* kTryby[5] = {"Wybranym", "Wszystkim", "Stałym", "Zmiennym", "Zadaj"};

// The height of the three lists of components up to 15 of them; more make
// the lists one line a component.
constexpr int kWysokoscSkladnikow = 240;

}  // namespace

TFormNowy::TFormNowy(Wyniki& w, const TSkladnikiNowegoWariantu* preset) : Form("TFormNowy"), w_(w) {
  if (preset) {
    preset_ = preset->Warianty;
    presetowany_ = true;
    maks_ = preset->StronaMaksimum;
    wzor610a_ = preset->Rownanie610a;
  }
  SetCaption("Wariant dodany");
  SetBorderStyle(ui::bsDialog);
  PrzygotujDialog(w_, *this);
  ZbudujWyborWariantow();
  ZbudujListeSkladnikow();
  ZbudujPoleMnoznikow();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&EditUdzial, &UpDownU, &ComboBoxWar, &SpeedButtonZadaj,
                                                            &LabelEnter, &SpeedButtonUsun, &LabelOpis1, &LabelOpis2,
                                                            &SpeedButtonDodajW, &ComboBoxTylkoWar, &CheckBoxRea})
    c->SetVisible(false);
  ZbudujOpisIPrzyciski();
  Opisz();
  OnActivate = [this](ui::Component*) { FormActivate(); };
  PodlaczWyborWariantow();
  PodlaczListeSkladnikow();
  PodlaczPoleMnoznikow();
  PodlaczOpisIPrzyciski();
}

// The typed variants and the buttons that fill the list from them, from
// every variant, the permanent or variable ones, or a list.
void TFormNowy::ZbudujWyborWariantow() {
  Label2.SetCaption("Warianty:");
  EditWybrane.SetHint("Lista składników nowego wariantu");
  SpeedButtonWybrane.SetCaption("Wpisane");
  SpeedButtonWybrane.SetHint("Wprowadzenie wybranych wariantów do okna po lewej");
  SpeedButtonWybrane.SetEnabled(false);
  SpeedButtonAll.SetCaption("Wszystkie warianty");
  SpeedButtonAll.SetHint("Wprowadzenie wszystkich wariantów do okna po lewej");
  SpeedButtonStale.SetCaption("Tylko Stałe");
  SpeedButtonZmienne.SetCaption("Tylko Zmienne");
  SpeedButtonLista.SetCaption("Z listy");
}

// The list of components with their multipliers and attributes, and its
// buttons.
void TFormNowy::ZbudujListeSkladnikow() {
  LabelOpis1.SetCaption("Sta - stały; Zmi - zmienny");
  LabelOpis2.SetCaption("War - warunkowy; Zal - zależny");
  SpeedButtonUsun.SetCaption("Usuń wybrany wariant");
  SpeedButtonZamien.SetCaption("Z");
  SpeedButtonDodajW.SetCaption("Dodaj wariant  warunkowy");
}

// The kind of multipliers and the own multiplier.
void TFormNowy::ZbudujPoleMnoznikow() {
  const std::pair<ui::RadioButton*, const char*> tryby[] = {{&RadioButtonChar, "Charakterystyczne"},
                                                            {&RadioButtonOblPl, "Obliczeniowe (+)"},
                                                            {&RadioButtonOblMi, "Obliczeniowe (-)"},
                                                            {&RadioButtonENa, "Wg Automatu EN (6.10a)"},
                                                            {&RadioButtonENb, "Wg Automatu EN (6.10b)"},
                                                            {&RadioButtonUdzial, "Mnożniki własne"}};
  for (const auto& [b, t] : tryby) {
    b->SetCaption(t);
    b->OnClick = [this](ui::Component*) { TrybMnoznikow(); };
  }
  RadioButtonChar.SetHint("Bez mnożników obciążenie");
  RadioButtonOblPl.SetHint("Mnożniki udziału takie same jak mnożniki obciążenia");
  RadioButtonUdzial.SetHint("Własne mnożniki udziału w nowym wariancie");
  EditUdzial.SetText("1,0");
  EditUdzial.SetHint("Wartość mnożnika udziału w nowym wariancie");
  for (const char* t : kTryby) ComboBoxWar.Items().Add(t);
  SpeedButtonZadaj.SetCaption("Zadaj");
  LabelEnter.SetCaption("Zakończ Enter");
}

// The description of the new variant and the closing buttons.
void TFormNowy::ZbudujOpisIPrzyciski() {
  EditOpis.SetHint("Słowny opis nowego wariantu");
  CheckBoxRea.SetCaption("Przejdź do reakcji");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
}

// The typed list over the components' three lists, their legend and
// buttons at the left; the fillers over the multipliers' group at the right;
// the description and the closing buttons below.
void TFormNowy::Opisz() {
  ui::Describe(
      *this,
      {ui::Row{ui::Column{ui::Row{&Label2, ui::Chars(EditWybrane, 16), &SpeedButtonWybrane},
                          ui::Row{ui::Item(&CheckListBox).Chars(20).Height(kWysokoscSkladnikow),
                                  ui::Item(&ListBoxMn).Chars(5).Height(kWysokoscSkladnikow),
                                  ui::Item(&ListBoxAtr).Chars(3).Height(kWysokoscSkladnikow)}
                              .Gap(2),
                          &LabelOpis1, &LabelOpis2,
                          ui::Row{ui::Item(&SpeedButtonUsun).Texts({"Usuń wybrany wariant", "Usuń wybrane warianty"}),
                                  &SpeedButtonZamien},
                          ui::Row{&SpeedButtonDodajW, ui::Chars(ComboBoxTylkoWar, 10)}},
               ui::Column{ui::Fill(SpeedButtonAll), ui::Fill(SpeedButtonStale), ui::Fill(SpeedButtonZmienne),
                          ui::Fill(SpeedButtonLista),
                          ui::Group(GroupBox1, {&RadioButtonChar, &RadioButtonOblPl, &RadioButtonOblMi, &RadioButtonENa,
                                                &RadioButtonENb, &RadioButtonUdzial,
                                                ui::Row{ui::Spin(EditUdzial, UpDownU, 6), ui::Chars(ComboBoxWar, 9)},
                                                ui::Row{&LabelEnter, ui::Stretch(), &SpeedButtonZadaj}})}},
       ui::Chars(EditOpis, 40).Fill(),
       ui::Buttons{&CheckBoxRea, ui::Stretch(), &SpeedButtonHelp, &SpeedButtonAnuluj, &ButtonOK}});
}

void TFormNowy::PodlaczWyborWariantow() {
  EditWybrane.OnChange = [this](ui::Component*) { SpeedButtonWybrane.SetEnabled(!EditWybrane.Text().empty()); };
  // Enter picks the variants typed: leaving the field picks none.
  EditWybrane.EndsInputOnExit = false;
  EditWybrane.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      SpeedButtonWybraneClick();
      return;
    }
    if (!(std::isdigit(static_cast<unsigned char>(k)) || k == ',' || k == '-' || k == '\b')) k = 0;
  };
  SpeedButtonWybrane.OnClick = [this](ui::Component*) { SpeedButtonWybraneClick(); };
  SpeedButtonAll.OnClick = [this](ui::Component*) { SpeedButtonAllClick(); };
  SpeedButtonStale.OnClick = [this](ui::Component*) { SpeedButtonStaleClick(); };
  SpeedButtonZmienne.OnClick = [this](ui::Component*) { SpeedButtonZmienneClick(); };
  SpeedButtonLista.OnClick = [this](ui::Component*) { SpeedButtonListaClick(); };
  SpeedButtonDodajW.OnClick = [this](ui::Component*) { SpeedButtonDodajWClick(); };
}

void TFormNowy::PodlaczListeSkladnikow() {
  SpeedButtonUsun.OnClick = [this](ui::Component*) { SpeedButtonUsunClick(); };
  SpeedButtonZamien.OnClick = [this](ui::Component*) {
    for (int i = 0; i < CheckListBox.Items().Count(); ++i) CheckListBox.SetChecked(i, !CheckListBox.Checked(i));
    zaznaczenia_ = StanZaznaczen(CheckListBox);
    const int n = LiczbaZaznaczonych(CheckListBox);
    SpeedButtonUsun.SetVisible(n > 0);
    SpeedButtonUsun.SetCaption(n == 1 ? "Usuń wybrany wariant" : "Usuń wybrane warianty");
  };
  // Shift with a click ticks the components between the clicked one and
  // the nearest ticked one.
  CheckListBox.OnKeyDown = [this](ui::Component*, ui::Word& k, ui::ShiftState s) {
    if (k == ui::VK_SHIFT && (s & (ui::ssShift | ui::ssAlt | ui::ssCtrl)) == ui::ssShift)
      w_.Dialogi.ZaznaczanieZakresu = true;
  };
  CheckListBox.OnKeyUp = [this](ui::Component*, ui::Word&, ui::ShiftState) { w_.Dialogi.ZaznaczanieZakresu = false; };
  CheckListBox.OnClickCheck = [this](ui::Component*) {
    ZaznaczZakres(w_, CheckListBox, KliknietaPozycja(CheckListBox, zaznaczenia_));
    zaznaczenia_ = StanZaznaczen(CheckListBox);
    const int n = LiczbaZaznaczonych(CheckListBox);
    SpeedButtonUsun.SetVisible(n > 0);
    SpeedButtonUsun.SetCaption(n == 1 ? "Usuń wybrany wariant" : "Usuń wybrane warianty");
    SpeedButtonZadaj.SetVisible(RadioButtonUdzial.Checked() && n > 0);
  };
  // With "Wybranym" a click on a line gives its component the typed value.
  CheckListBox.OnClick = [this](ui::Component*) {
    if (RadioButtonUdzial.Checked() && ComboBoxWar.ItemIndex() == 0) WlasneMnozniki(false);
  };
}

void TFormNowy::PodlaczPoleMnoznikow() {
  ComboBoxWar.OnChange = [this](ui::Component*) {
    if (ComboBoxWar.ItemIndex() >= 1 && ComboBoxWar.ItemIndex() <= 3) WlasneMnozniki(false);
  };
  SpeedButtonZadaj.OnClick = [this](ui::Component*) { WlasneMnozniki(true); };
  UpDownU.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    const double m = TekstNaLiczbe(w_.Liczby, EditUdzial.Text()) + (b == ui::btNext ? 0.1 : -0.1);
    EditUdzial.SetText(FormatujWartosc(w_.Liczby, 0, 4, 2, m));
  };
  EditUdzial.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      LabelEnter.SetVisible(false);
      ComboBoxWar.SetFocus();
      return;
    }
    FiltrujZnakLiczby(false, true, k);
    LabelEnter.SetVisible(true);
  };
}

void TFormNowy::PodlaczOpisIPrzyciski() {
  EditOpis.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k != '\r') return;
    k = 0;
    ButtonOK.SetFocus();
  };
  // The main window's "+Ciężar słupów i ścian" rests while the new
  // variant is to go on to its reactions (keys reach it through OK).
  CheckBoxRea.OnClick = [this](ui::Component*) { w_.Dialogi.PrzejdzDoReakcji = PrzejdzDoReakcji = CheckBoxRea.Checked(); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 2, "Wariant dodany/Definicja"); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\b') {
      PokazOpisHasla(w_.Sufler, 2, "Wariant dodany/Definicja");
      return;
    }
    if (w_.Sufler.ButtonZamknijKeyPress) w_.Sufler.ButtonZamknijKeyPress(k);
  };
}

std::int32_t TFormNowy::Kod(std::int32_t v) const {
  return v >= 1 && v <= static_cast<std::int32_t>(w_.AtrybutyWariantow.size()) ? w_.AtrybutyWariantow[v - 1] : 0;
}

std::string TFormNowy::Etykieta(std::int32_t v) {
  LabelOpis1.SetVisible(true);
  LabelOpis2.SetVisible(true);
  switch (std::abs(Kod(v))) {
    case 1:
    case 10: return "  Sta";
    case 2: return "  Zmi";
    case 3: return "  War";
    case 4: return "  Zal";
    default: return "  -";
  }
}

std::string TFormNowy::TekstMnoznika(double m, bool dwaMiejsca) const {
  std::string t = dwaMiejsca ? FormatujLiczbe(w_.Liczby, 2, m) : FormatujWartosc(w_.Liczby, 0, 4, 2, m);
  if (std::fabs(m - 1) <= 0.001) t = std::string("1") + (w_.Liczby.KropkaDziesietna ? ".0" : ",0");
  return " " + t;
}

std::vector<std::int32_t> TFormNowy::Skladniki() const {
  std::vector<std::int32_t> s;
  for (int i = 0; i < CheckListBox.Items().Count(); ++i) s.push_back(NumerPrzedWariantu(CheckListBox.Items()[i], '.'));
  return s;
}

void TFormNowy::Dodaj(std::int32_t v, double mnoznik) {
  const std::string nazwa =
      v >= 1 && v <= static_cast<std::int32_t>(w_.NazwyWariantow.size()) ? w_.NazwyWariantow[static_cast<std::size_t>(v - 1)] : "";
  CheckListBox.Items().Add(std::to_string(v) + "." + nazwa);
  ListBoxMn.Items().Add(TekstMnoznika(mnoznik, presetowany_));
  ListBoxAtr.Items().Add(Etykieta(v));
}

void TFormNowy::Wypelnij(const std::vector<std::int32_t>& warianty) {
  CheckListBox.Items().Clear();
  ListBoxMn.Items().Clear();
  ListBoxAtr.Items().Clear();
  for (std::int32_t v : warianty) Dodaj(v, 1.0);
  GroupBox1.SetVisible(true);
  if (RadioButtonUdzial.Checked()) RadioButtonChar.SetChecked(true);
  DopasujWysokosc();
  TrybMnoznikow();
}

void TFormNowy::DopasujWysokosc() {
  const int n = CheckListBox.Items().Count();
  if (n <= 15) return;
  // The three lists as tall as their lines, at most the screen less 110
  // pixels; what lies below them follows, and the form grows with them.
  const int h = std::max(1, std::min(n * Canvas().TextHeight("A") + 12, ui::Screen().Height() - 110));
  for (ui::Control* l : std::initializer_list<ui::Control*>{&CheckListBox, &ListBoxMn, &ListBoxAtr})
    ui::Resize(*this, *l, 0, h);
  PolozObliczeniowe();
  SetTop(std::max(10, (ui::Screen().Height() - Height()) / 2));
}

void TFormNowy::PolozObliczeniowe() {
  // The single design button stands midway between the places of (+) and
  // (-).
  if (obliczenioweNaSrodku_) RadioButtonOblPl.SetTop((RadioButtonOblPl.Top() + RadioButtonOblMi.Top()) / 2);
}

void TFormNowy::FormActivate() {
  if (aktywowany_) return;
  aktywowany_ = true;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Wariant dodany/Definicja");
  w_.Dialogi.PrzejdzDoReakcji = PrzejdzDoReakcji = tylkoStale_ = tylkoZmienne_ = false;
  const int B = w_.LiczbaBazowych(), A = w_.LiczbaDodanych();
  const std::int32_t n = w_.DefiniowanyWariant;
  if (!presetowany_) {
    bool zmienne = false;
    for (std::int32_t v = 1; v <= B + A; ++v) zmienne = zmienne || std::abs(Kod(v)) == 2 || std::abs(Kod(v)) == 3;
    SpeedButtonZmienne.SetVisible(zmienne);
  } else {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&EditWybrane, &Label2, &SpeedButtonWybrane,
                                                              &SpeedButtonAll, &SpeedButtonStale, &SpeedButtonZmienne,
                                                              &SpeedButtonLista})
      c->SetVisible(false);
  }
  if (BezWyboruRodzaju) {
    SpeedButtonStale.SetVisible(false);
    SpeedButtonZmienne.SetVisible(false);
  }
  ComboBoxWar.SetItemIndex(0);
  // Opened for the total-load list of a bar place's EN design data.
  const bool calkowite = w_.Dialogi.WariantZDanychZelbetu.Ustawione && w_.Dialogi.WariantZDanychZelbetu.Calkowite;
  if (calkowite) EditOpis.SetText("Całkowite");
  // Once the plate's EN design data asked for a variant of the permanent
  // gravity loads, a new variant is proposed as that one: characteristic,
  // no design or own multipliers.
  const bool grawitacyjny = !calkowite && w_.Dialogi.TrybGrawitacyjny;
  if (grawitacyjny) EditOpis.SetText("Grawitacyjne");
  // The design factor buttons: (+) and (-) where a permanent variant has
  // two different factors; none where no base variant has a factor other
  // than 1.
  bool dwa = false;
  int inne = 0;
  for (std::int32_t v = 1; v <= B; ++v) {
    const double p = Z(w_.MnoznikiDodatnie, v, 1), m = Z(w_.MnoznikiUjemne, v, 1);
    if (Kod(v) == AtrStaly && std::fabs(p - m) > 0.001) dwa = true;
    if (std::fabs(p - 1) > 0.01 || std::fabs(m - 1) > 0.01) ++inne;
  }
  if (grawitacyjny) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&RadioButtonOblPl, &RadioButtonOblMi, &RadioButtonUdzial,
                                                              &ComboBoxWar, &EditUdzial, &UpDownU})
      c->SetVisible(false);
  } else if (!presetowany_) {
    if (inne == 0) {
      RadioButtonOblPl.SetVisible(false);
      RadioButtonOblMi.SetVisible(false);
    } else if (!dwa) {
      RadioButtonOblPl.SetCaption("Obliczeniowe");
      obliczenioweNaSrodku_ = true;
      PolozObliczeniowe();
      RadioButtonOblMi.SetVisible(false);
    }
  }
  if (n > B + A) {
    // A new variant.
    RadioButtonOblPl.SetChecked(true);
    if (EditOpis.Text().empty() && presetowany_) {
      if (preset_.size() >= 10) {
        EditOpis.SetText("Dodatkowy");
      } else {
        std::string t;
        for (std::int32_t v : preset_) t += (t.empty() ? "" : "+") + std::to_string(std::abs(v));
        EditOpis.SetText(t);
      }
    }
    SetCaption("Definicja wariantu dodanego (" + std::to_string(n - B) + "/" + std::to_string(n) + ")");
    ComboBoxTylkoWar.Items().Clear();
    for (std::int32_t v = 1; v <= B + A; ++v)
      if (std::abs(Kod(v)) == AtrWarunkowy)
        ComboBoxTylkoWar.Items().Add(std::to_string(v) + "." + w_.NazwyWariantow.at(static_cast<std::size_t>(v - 1)));
    if (ComboBoxTylkoWar.Items().Count() > 0) ComboBoxTylkoWar.SetItemIndex(0);
  }
  if (n > B + A && presetowany_) {
    // The variants of one extreme of the envelope with their factors.
    RadioButtonOblPl.SetCaption("Obliczeniowe");
    obliczenioweNaSrodku_ = true;
    PolozObliczeniowe();
    for (ui::Control* c : std::initializer_list<ui::Control*>{&RadioButtonOblMi, &RadioButtonENa, &RadioButtonENb})
      c->SetVisible(false);
    EditOpis.SetText(EditOpis.Text() + (w_.Menu.AutomatEN && w_.Dialogi.SkladowaListy != 0
                                            ? (wzor610a_ ? " (6.10a)" : " (6.10b)")
                                            : " (Obl.)"));
    for (std::int32_t e : preset_) {
      const std::int32_t v = std::abs(e);
      double m = 1;
      if (w_.Menu.SumujObw) {
        m = maks_ ? Z(w_.MnoznikiDodatnie, v, 1) : Z(w_.MnoznikiUjemne, v, 1);
      } else {
        const TWspolczynnikiEN f = v >= 1 && v <= static_cast<std::int32_t>(w_.MnoznikiWariantowEN.size())
                                       ? w_.MnoznikiWariantowEN[static_cast<std::size_t>(v - 1)]
                                       : TWspolczynnikiEN{1.35, 0.85, 1.5, 0.7};
        const std::int32_t k = Kod(v);
        if (k == AtrStaly) m = e < 0 ? 1.0 : wzor610a_ ? std::fabs(f.GammaStale) : std::fabs(f.GammaStale) * f.Ksi;
        else if (k == AtrStaly1) m = 1.0;
        else m = !wzor610a_ && e < 0 ? f.GammaZmienne : f.GammaZmienne * f.Psi0;
      }
      Dodaj(v, m);
    }
    GroupBox1.SetVisible(true);
  } else if (n <= B + A) {
    // Redefinition: the stored components with their multipliers.
    std::vector<TWariantDodany> dod;
    static_cast<void>(CzytajPlik(w_, w_.Plik("DOD", sizeof(TWariantDodany)), dod));  // its message is shown
    for (const TWariantDodany& r : dod) {
      if (r.Wariant > n) break;
      if (r.Wariant == n) Dodaj(r.Skladnik, r.Mnoznik);
    }
    SpeedButtonUsun.SetVisible(false);
    EditOpis.SetText(n >= 1 && n <= static_cast<std::int32_t>(w_.NazwyWariantow.size())
                         ? w_.NazwyWariantow[static_cast<std::size_t>(n - 1)]
                         : "");
    SetCaption("Wariant dodany - redefinicja (" + std::to_string(n - B) + "/" + std::to_string(n) + ")");
  } else {
    RadioButtonChar.SetChecked(true);
  }
  DopasujWysokosc();
  if (w_.Dialogi.FokusNaOK)
    ButtonOK.SetFocus();
  else
    EditWybrane.SetFocus();
}

void TFormNowy::SpeedButtonWybraneClick() {
  const int B = w_.LiczbaBazowych();
  std::vector<std::int32_t> z;
  std::string t = EditWybrane.Text();
  std::size_t p = 0;
  while (p <= t.size()) {
    const std::size_t k = t.find(',', p);
    const std::string kawalek = t.substr(p, k == std::string::npos ? std::string::npos : k - p);
    p = k == std::string::npos ? t.size() + 1 : k + 1;
    if (kawalek.empty()) continue;
    const std::size_t m = kawalek.find('-');
    const std::int32_t a = std::atoi(kawalek.substr(0, m).c_str());
    const std::int32_t b = m == std::string::npos ? a : std::atoi(kawalek.substr(m + 1).c_str());
    for (std::int32_t x : {a, b})
      if (x > B) {
        Komunikat(w_, "BŁĄD", "Numer " + std::to_string(x) + " większy od",
                  "liczby schematów bazowych (" + std::to_string(B) + ")");
        Wypelnij({});
        LabelOpis1.SetVisible(false);
        LabelOpis2.SetVisible(false);
        return;
      }
    if (m == std::string::npos) {
      if (a >= 1) z.push_back(a);
      continue;
    }
    // A range takes the permanent, variable and dependent variants in it.
    for (std::int32_t v = std::max(1, a); v <= b; ++v) {
      const std::int32_t c = Kod(v);
      if (c == AtrStaly || c == AtrZmienny || c == AtrZalezny || c == AtrStaly1) z.push_back(v);
    }
  }
  tylkoStale_ = tylkoZmienne_ = false;
  Wypelnij(z);
  SpeedButtonDodajW.SetVisible(ComboBoxTylkoWar.Items().Count() > 0);
  ComboBoxTylkoWar.SetVisible(ComboBoxTylkoWar.Items().Count() > 0);
}

void TFormNowy::SpeedButtonAllClick() {
  std::vector<std::int32_t> z;
  for (std::int32_t v = 1; v <= w_.LiczbaBazowych(); ++v)
    if (std::abs(Kod(v)) != AtrWarunkowy) z.push_back(v);
  tylkoStale_ = tylkoZmienne_ = false;
  Wypelnij(z);
  SpeedButtonDodajW.SetVisible(ComboBoxTylkoWar.Items().Count() > 0);
  ComboBoxTylkoWar.SetVisible(ComboBoxTylkoWar.Items().Count() > 0);
}

void TFormNowy::SpeedButtonStaleClick() {
  std::vector<std::int32_t> z;
  for (std::int32_t v = 1; v <= w_.LiczbaBazowych(); ++v)
    if (Kod(v) == AtrStaly) z.push_back(v);
  if (z.empty()) {
    Komunikat(w_, "UWAGA", "Nie ma obciążeń stałych");
    Wypelnij({});
    return;
  }
  tylkoStale_ = true;
  tylkoZmienne_ = false;
  CheckBoxRea.SetVisible(true);
  CheckBoxRea.SetChecked(true);
  w_.Dialogi.PrzejdzDoReakcji = PrzejdzDoReakcji = true;
  SpeedButtonDodajW.SetVisible(false);
  ComboBoxTylkoWar.SetVisible(false);
  Wypelnij(z);
}

void TFormNowy::SpeedButtonZmienneClick() {
  if (Komunikat(w_, "PYTANIE", "Lepiej wybierz menu Obwiednia - Niższa kondygnacja", "Kontynuować?", "Tak", "Nie") ==
      false) {
    SetModalResult(ui::mrAbort);
    return;
  }
  std::vector<std::int32_t> z;
  for (std::int32_t v = 1; v <= w_.LiczbaBazowych(); ++v)
    if (std::abs(Kod(v)) == AtrZmienny || std::abs(Kod(v)) == AtrWarunkowy) z.push_back(v);
  tylkoZmienne_ = true;
  tylkoStale_ = false;
  CheckBoxRea.SetVisible(false);
  SpeedButtonDodajW.SetVisible(false);
  ComboBoxTylkoWar.SetVisible(false);
  Wypelnij(z);
}

void TFormNowy::SpeedButtonListaClick() {
  // The list of attributes picks the components: the EN one where the
  // task's materials follow the EN code or an EN mode is ticked.
  bool& wybor = w_.Dialogi.WyborSkladnikowWariantu;
  const bool poprzedni = wybor;
  wybor = true;
  const bool en = w_.Menu.UkladOsiEN || RadioButtonENa.Checked() || RadioButtonENb.Checked();
  (void)(en ? ListaAtrybutowPNEN(w_, false) : ListaAtrybutowPNB(w_, false));  // the list's modal result is not needed
  wybor = poprzedni;
  if (w_.WariantyEdytowane.empty()) return;
  const std::vector<std::int32_t> z = w_.WariantyEdytowane;
  w_.WariantyEdytowane.clear();
  tylkoStale_ = tylkoZmienne_ = false;
  Wypelnij(z);
  SpeedButtonDodajW.SetVisible(ComboBoxTylkoWar.Items().Count() > 0);
  ComboBoxTylkoWar.SetVisible(ComboBoxTylkoWar.Items().Count() > 0);
}

void TFormNowy::SpeedButtonDodajWClick() {
  const int i = ComboBoxTylkoWar.ItemIndex();
  if (i < 0) return;
  const std::int32_t v = NumerPrzedWariantu(ComboBoxTylkoWar.Items()[i], '.');
  for (std::int32_t s : Skladniki())
    if (s == v) {
      Komunikat(w_, "UWAGA", "Wariant: " + std::to_string(v) + " już jest", "Wybierz inny");
      return;
    }
  std::vector<std::int32_t> z = Skladniki();
  z.push_back(v);
  Wypelnij(z);
}

void TFormNowy::ZaznaczoneUsun() {
  std::vector<std::int32_t> z;
  for (int i = 0; i < CheckListBox.Items().Count(); ++i)
    if (!CheckListBox.Checked(i)) z.push_back(NumerPrzedWariantu(CheckListBox.Items()[i], '.'));
  Wypelnij(z);
}

void TFormNowy::SpeedButtonUsunClick() {
  ZaznaczoneUsun();
  SpeedButtonUsun.SetVisible(false);
  ButtonOK.SetFocus();
}

void TFormNowy::TrybMnoznikow() {
  const bool wlasne = RadioButtonUdzial.Checked();
  for (int i = 0; i < CheckListBox.Items().Count(); ++i) CheckListBox.SetChecked(i, false);
  zaznaczenia_ = StanZaznaczen(CheckListBox);
  CheckListBox.SetItemIndex(-1);
  SpeedButtonUsun.SetVisible(false);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&EditUdzial, &UpDownU, &ComboBoxWar})
    c->SetVisible(wlasne && CheckListBox.Items().Count() > 0);
  SpeedButtonZadaj.SetVisible(false);
  if (!wlasne) {
    const std::vector<std::int32_t> z = Skladniki();
    ListBoxMn.Items().Clear();
    for (std::int32_t v : z) {
      const std::int32_t k = Kod(v);
      const TWspolczynnikiEN f = v >= 1 && v <= static_cast<std::int32_t>(w_.MnoznikiWariantowEN.size())
                                     ? w_.MnoznikiWariantowEN[static_cast<std::size_t>(v - 1)]
                                     : TWspolczynnikiEN{1.35, 0.85, 1.5, 0.7};
      double m = 1;
      bool en = false;
      if (RadioButtonOblPl.Checked()) m = Z(w_.MnoznikiDodatnie, v, 1);
      else if (RadioButtonOblMi.Checked()) m = Z(w_.MnoznikiUjemne, v, 1);
      else if (RadioButtonENa.Checked() || RadioButtonENb.Checked()) {
        en = true;
        const bool b = RadioButtonENb.Checked();
        if (k == AtrStaly1) m = 1;
        else if (k == AtrStaly) m = b ? std::fabs(f.GammaStale) * f.Ksi : std::fabs(f.GammaStale);
        else m = f.GammaZmienne * f.Psi0;
      }
      ListBoxMn.Items().Add(TekstMnoznika(m, en || presetowany_));
    }
  }
  OpiszWariant();
}

void TFormNowy::WlasneMnozniki(bool doZaznaczonych) {
  const std::string t = " " + EditUdzial.Text();
  const int tryb = ComboBoxWar.ItemIndex();
  for (int i = 0; i < CheckListBox.Items().Count() && i < ListBoxMn.Items().Count(); ++i) {
    const std::int32_t v = NumerPrzedWariantu(CheckListBox.Items()[i], '.');
    bool tak = false;
    if (doZaznaczonych) tak = CheckListBox.Checked(i);
    else if (tryb == 0) tak = i == CheckListBox.ItemIndex();
    else if (tryb == 1) tak = true;
    else if (tryb == 2) tak = Kod(v) == AtrStaly;
    else if (tryb == 3) tak = Kod(v) != AtrStaly;
    if (tak) ListBoxMn.Items()[i] = t;
  }
  if (doZaznaczonych) {
    for (int i = 0; i < CheckListBox.Items().Count(); ++i) CheckListBox.SetChecked(i, false);
    zaznaczenia_ = StanZaznaczen(CheckListBox);
  }
}

void TFormNowy::OpiszWariant() {
  const std::vector<std::int32_t> z = Skladniki();
  if (z.empty()) {
    LabelOpis1.SetVisible(false);
    LabelOpis2.SetVisible(false);
    return;
  }
  std::string t = tylkoStale_ ? "Stałe " : tylkoZmienne_ ? "Zmienne " : "";
  std::string numery;
  for (std::int32_t v : z) numery += (numery.empty() ? "" : "+") + std::to_string(v);
  t += numery;
  bool ciag = z.size() >= 2;
  for (std::size_t i = 1; i < z.size() && ciag; ++i) ciag = z[i] == z[i - 1] + 1;
  if (ciag) {
    const std::string od = std::to_string(z.front()), doo = std::to_string(z.back());
    if (tylkoStale_) t = "Stałe od " + od + " do " + doo;
    else if (tylkoZmienne_) t = "Zmienne od " + od + " do " + doo;
    else if (z.back() - z.front() > 5) t = "od " + od + " do " + doo;
  }
  t += RadioButtonChar.Checked()     ? " (Char.)"
       : RadioButtonUdzial.Checked() ? " (Własne)"
       : RadioButtonENa.Checked()    ? " (ENa)"
       : RadioButtonENb.Checked()    ? " (ENb)"
                                     : " (Obl.)";
  EditOpis.SetText(t);
}

bool TFormNowy::ZmiennaStruktura(const std::vector<std::int32_t>& skladniki, std::int32_t n) {
  Wyniki& w = w_;
  if (!w.Plik("ZME", 1).Istnieje() && !w.Plik("ZMP", 1).Istnieje() && !w.Plik("ZMG", 1).Istnieje()) return true;
  const std::set<std::int32_t> S(skladniki.begin(), skladniki.end());
  // The bars and plane elements switched off in a component are switched
  // off in the added variant too.
  auto rozszerz = [&](const char* e) {
    PlikZadania f = w.Plik(e, sizeof(TWylaczenieWWariancie));
    if (!f.Istnieje()) return;
    std::vector<TWylaczenieWWariancie> r;
    static_cast<void>(CzytajPlik(w, f, r));  // its message is shown
    std::set<std::int32_t> elementy;
    for (const TWylaczenieWWariancie& x : r)
      if (S.count(x.Wariant)) elementy.insert(x.Element);
    for (std::int32_t x : elementy) r.push_back({x, n});
    if (!elementy.empty()) static_cast<void>(ZapisUdany(w, f, f.ZapiszWszystkie(r)));  // its message is shown
  };
  // Whether some item is changed in some components and not in others.
  auto rozne = [&](const std::vector<std::pair<std::int32_t, std::int32_t>>& zmiany) {
    std::map<std::int32_t, std::set<std::int32_t>> w_komponentach;
    for (const auto& [element, wariant] : zmiany)
      if (S.count(wariant)) w_komponentach[element].insert(wariant);
    for (const auto& [element, warianty] : w_komponentach)
      if (warianty.size() != S.size()) return true;
    return false;
  };
  rozszerz("ZMC");
  std::vector<std::pair<std::int32_t, std::int32_t>> zmiany;
  std::vector<TZmianaPodporyWariantu> zmp;
  if (w.Plik("ZMP", 1).Istnieje()) static_cast<void>(CzytajPlik(w, w.Plik("ZMP", sizeof(TZmianaPodporyWariantu)), zmp));  // its message is shown
  for (const TZmianaPodporyWariantu& r : zmp) zmiany.push_back({r.Wezel, r.Wariant});
  bool inne = rozne(zmiany);
  rozszerz("ZME");
  zmiany.clear();
  std::vector<TWylaczenieWWariancie> zmg;
  if (w.Plik("ZMG", 1).Istnieje()) static_cast<void>(CzytajPlik(w, w.Plik("ZMG", sizeof(TWylaczenieWWariancie)), zmg));  // its message is shown
  for (const TWylaczenieWWariancie& r : zmg)
    if (r.Element <= static_cast<std::int32_t>(w.ElementyPlaskie.size())) zmiany.push_back({r.Element, r.Wariant});
  inne = inne || rozne(zmiany);
  return !inne || Komunikat(w_, "PYTANIE", "Różne modele dla wybranych schematów", "Kontynować?", "Tak", "Nie");
}

void TFormNowy::ButtonOKClick() {
  Wyniki& w = w_;
  const std::vector<std::int32_t> z = Skladniki();
  if (z.empty()) {
    if (Komunikat(w_, "PYTANIE", "Nie określono składników", "Chcesz skończyć?", "Tak", "Nie")) SetModalResult(ui::mrAbort);
    return;
  }
  const std::int32_t n = w.DefiniowanyWariant;
  const int B = w.LiczbaBazowych(), A = w.LiczbaDodanych();
  std::vector<TWariantDodany> nowe;
  for (int i = 0; i < CheckListBox.Items().Count() && i < ListBoxMn.Items().Count(); ++i)
    nowe.push_back({n, z[static_cast<std::size_t>(i)], static_cast<float>(TekstNaLiczbe(w.Liczby, ListBoxMn.Items()[i]))});
  if (!ZmiennaStruktura(z, n)) return;
  // An added variant the same as another is not saved twice.
  std::vector<TWariantDodany> dod;
  PlikZadania plikDod = w.Plik("DOD", sizeof(TWariantDodany));
  if (plikDod.Istnieje()) static_cast<void>(CzytajPlik(w, plikDod, dod));  // its message is shown
  std::set<std::int32_t> inne;
  for (const TWariantDodany& r : dod)
    if (r.Wariant != n) inne.insert(r.Wariant);
  for (std::int32_t t : inne) {
    std::vector<TWariantDodany> jego;
    for (const TWariantDodany& r : dod)
      if (r.Wariant == t) jego.push_back(r);
    bool rowne = jego.size() == nowe.size();
    for (std::size_t i = 0; i < jego.size() && rowne; ++i)
      rowne = jego[i].Skladnik == nowe[i].Skladnik && std::fabs(jego[i].Mnoznik - nowe[i].Mnoznik) < 1e-5;
    if (rowne) {
      Komunikat(w_, "UWAGA", "Taki wariant już jest");
      SetModalResult(ui::mrAbort);
      return;
    }
  }
  std::vector<TWariantDodany> wszystkie;
  for (const TWariantDodany& r : dod)
    if (r.Wariant < n) wszystkie.push_back(r);
  wszystkie.insert(wszystkie.end(), nowe.begin(), nowe.end());
  for (const TWariantDodany& r : dod)
    if (r.Wariant > n) wszystkie.push_back(r);
  if (!ZapisUdany(w, plikDod, plikDod.ZapiszWszystkie(wszystkie))) return;
  // Self-weight counted more than once along one axis.
  std::vector<TSchematObciazen> war;
  PlikZadania plikWar = w.Plik("WAR", sizeof(TSchematObciazen));
  static_cast<void>(CzytajPlik(w, plikWar, war));  // its message is shown
  std::vector<std::int32_t> rosnaco = z;
  std::sort(rosnaco.begin(), rosnaco.end());
  std::array<double, 3> suma{};
  int razy = 0;
  for (std::int32_t v : rosnaco) {
    if (v < 1 || v > static_cast<std::int32_t>(war.size())) continue;
    const float* g = war[static_cast<std::size_t>(v - 1)].Grawitacja;
    const bool niezerowy = g[0] != 0 || g[1] != 0 || g[2] != 0;
    const bool sumaZero = suma[0] == 0 && suma[1] == 0 && suma[2] == 0;
    if (niezerowy && sumaZero && razy == 0) razy = 1;
    else if (niezerowy && ((g[0] != 0 && suma[0] != 0) || (g[1] != 0 && suma[1] != 0) || (g[2] != 0 && suma[2] != 0)))
      ++razy;
    for (int k = 0; k < 3; ++k) suma[static_cast<std::size_t>(k)] += g[k];
  }
  if (razy > 1) Komunikat(w_, "UWAGA", "Ciężar własny uwzględniony", "wielokrotnie (" + std::to_string(razy) + ")");
  // The variant's record of .WAR: its name, multipliers 1.0.
  TSchematObciazen s{};
  if (n <= B + A && n >= 1 && static_cast<std::size_t>(n) <= war.size()) s = war[static_cast<std::size_t>(n - 1)];
  std::string opis = EditOpis.Text();
  s.Nazwa.Ustaw(opis.substr(0, 40));
  s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1.0f;
  if (n <= B + A && static_cast<std::size_t>(n) <= war.size()) war[static_cast<std::size_t>(n - 1)] = s;
  else war.push_back(s);
  if (!ZapisUdany(w, plikWar, plikWar.ZapiszWszystkie(war))) return;
  if (n > B + A) {
    // The EN factor files get a record of ones for the new variant.
    for (const char* e : {"AEN", "AE0", "AE1", "AE2", "AE3", "AE4", "AE5"}) {
      PlikZadania f = w.Plik(e, sizeof(TWspolczynnikiEN));
      if (std::string(e) != "AE0" && !f.Istnieje()) continue;
      if (std::string(e) == "AE0" && !w.Plik("AEN", sizeof(TWspolczynnikiEN)).Istnieje()) continue;
      std::vector<TWspolczynnikiEN> r;
      static_cast<void>(CzytajPlik(w, f, r));  // its message is shown
      r.resize(static_cast<std::size_t>(B + A), TWspolczynnikiEN{1, 1, 1, 1});
      r.push_back(TWspolczynnikiEN{1, 1, 1, 1});
      static_cast<void>(ZapisUdany(w, f, f.ZapiszWszystkie(r)));  // its message is shown
    }
    w.NaglowekZadania.LiczbaWariantowDodanych += 1;
    ZapiszNaglowekZadania(w);
  }
  if (!PoliczWariantyDodane(w)) return;
  CzytajAtrybutyWariantow(w);
  w.BiezacyWariant = n;
  ZapiszNaglowekZadania(w);
  SetModalResult(ui::mrOk);
}

int PokazWariantDodany(Wyniki& w, const TSkladnikiNowegoWariantu* preset) {
  TFormNowy f(w, preset);
  const auto& zDanych = w.Dialogi.WariantZDanychZelbetu;
  if (zDanych.Ustawione) {
    f.SetLeft(zDanych.X + 50);
    f.SetTop(zDanych.Y + 50);
  }
  const int wynik = f.ShowModal();
  if (!zDanych.Ustawione) MiejsceDialogow(w) = {f.Left(), f.Top()};
  w.Dialogi.PrzejdzDoReakcji = wynik == ui::mrOk && f.PrzejdzDoReakcji;
  return wynik;
}

namespace {

const ui::FormRegistration kRejestracjaWariantuDodanego = RejestracjaFormy<TFormNowy>("TFormNowy");
// Every control shown, as own multipliers of ticked components with a
// conditional variant show them.
const ui::FormRegistration kRejestracjaWariantuDodanegoCalego{"Varnel6", "TFormNowy/wszystko widoczne", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) {
    auto f = std::make_unique<TFormNowy>(w);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&f->EditUdzial, &f->UpDownU, &f->ComboBoxWar,
                                                              &f->SpeedButtonZadaj, &f->LabelEnter, &f->SpeedButtonUsun,
                                                              &f->LabelOpis1, &f->LabelOpis2, &f->SpeedButtonDodajW,
                                                              &f->ComboBoxTylkoWar, &f->CheckBoxRea})
      c->SetVisible(true);
    f->SpeedButtonUsun.SetCaption("Usuń wybrane warianty");
    return f;
  });
}};

}  // namespace

}  // namespace qd6::wyniki
