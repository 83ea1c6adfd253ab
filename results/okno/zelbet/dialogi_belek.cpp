// The load sets of the RC beam design and the support widths of a picked
// beam: the two dialogs shown before a beam goes to the member calculator.
#include "results/okno/zelbet/dialogi_belek.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/plik_zadania.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/sily_pretow.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

namespace {

PlikZadania PlikZestawow(const Wyniki& w) { return w.Plik("ZBR", sizeof(TZestawWymiarowaniaBelki)); }

std::string OpisZestawu(const TZestawWymiarowaniaBelki& z) {
  const std::string t = z.Opis.Tekst();
  return t.empty() ? "Bez opisu" : t;
}

// The lines of the variant lists: the number, "." and the name.
std::vector<std::string> PozycjeWariantow(const Wyniki& w) {
  std::vector<std::string> v;
  for (std::int32_t i = 1; i <= w.LiczbaWariantow(); ++i) {
    const std::size_t k = static_cast<std::size_t>(i - 1);
    v.push_back(std::to_string(i) + "." + (k < w.NazwyWariantow.size() ? w.NazwyWariantow[k] : std::string()));
  }
  return v;
}

}  // namespace

// ---- "Wymiarowanie belek żelbetowych" ----

TFormZelbBelek::TFormZelbBelek(Wyniki& w) : Form("TFormZelbBelek"), w_(w) {
  SetCaption("Wymiarowanie belek żelbetowych");
  SetColor(KolorTlaOkien());
  GroupBoxNos.SetCaption(" Nośność ");
  RadioButtonObw.SetCaption("Obwiednia");
  RadioButtonWar.SetCaption("Wariant");
  ComboBoxNos.Style = ui::csDropDownList;
  CheckBoxUgiecia.SetCaption("Warunek ugięć");
  LabelDlug.SetCaption("Obciążenia długotrwałe");
  ComboBoxDlug.Style = ui::csDropDownList;
  LabelCal.SetCaption("Obciążenia całkowite");
  ComboBoxCal.Style = ui::csDropDownList;
  LabelOpis.SetCaption("Opis:");
  EditOpis.SetMaxLength(20);
  ButtonOK.SetCaption("OK");
  ButtonAnuluj.SetCaption("Anuluj");

  OnActivate = [this](ui::Component*) { FormActivate(); };
  RadioButtonObw.OnClick = [this](ui::Component*) { RadioButtonNosClick(); };
  RadioButtonWar.OnClick = [this](ui::Component*) { RadioButtonNosClick(); };
  // A variant chosen in any list makes a set that can be added.
  ComboBoxNos.OnChange = [this](ui::Component*) {
    Biezacy.WariantNosnosci = ComboBoxNos.ItemIndex() + 1;
    UstawPrzyciskiWariantow();
    if (ZmienWariant) ZmienWariant(Biezacy.WariantNosnosci);
  };
  ComboBoxDlug.OnChange = [this](ui::Component*) {
    Biezacy.WariantDlugotrwaly = std::max(ComboBoxDlug.ItemIndex(), 0);
    ButtonDodaj.SetEnabled(true);
    UstawPrzyciskiWariantow();
  };
  ComboBoxCal.OnChange = [this](ui::Component*) {
    Biezacy.WariantCalkowity = std::max(ComboBoxCal.ItemIndex(), 0);
    ButtonDodaj.SetEnabled(true);
    UstawPrzyciskiWariantow();
  };
  CheckBoxUgiecia.OnClick = [this](ui::Component*) { CheckBoxUgieciaClick(); };
  ListBoxZestawy.OnClick = [this](ui::Component*) { ListBoxZestawyClick(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  UlozKontrolkiZestawow();
}

int TFormZelbBelek::SzerokoscTekstu(const std::string& t) {
  // Widths are compared at 120 pixels per inch whatever the screen's.
  ui::Canvas& c = Canvas();
  c.Font.Name = ListBoxZestawy.GetFont().Name;
  c.Font.Size = ListBoxZestawy.GetFont().Size;
  return c.TextWidth(t) * 120 / ui::Screen().PixelsPerInch();
}

void TFormZelbBelek::UstawNaglowek() {
  auto& s = HeaderControlZestawy.Sections;
  s.clear();
  int reszta = HeaderControlZestawy.Width();
  const char* const teksty[3] = {"  Nośność  ", "    Dług.    ", "    Całk.    "};
  ui::Canvas& c = Canvas();
  c.Font.Name = HeaderControlZestawy.GetFont().Name;
  c.Font.Size = HeaderControlZestawy.GetFont().Size;
  std::vector<int> szer;
  for (const char* t : teksty) {
    szer.push_back(c.TextWidth(t));
    reszta -= szer.back();
  }
  HeaderControlZestawy.AddSection("", std::max(reszta, 0));
  for (int i = 0; i < 3; ++i) HeaderControlZestawy.AddSection(teksty[i], szer[static_cast<std::size_t>(i)]);
  HeaderControlZestawy.UpdateLefts();
}

std::string TFormZelbBelek::Linia(std::size_t nr, const TZestawWymiarowaniaBelki& z) {
  if (HeaderControlZestawy.Sections.size() != 4) UstawNaglowek();
  // Blanks added, or whole characters taken off, to the section's width.
  auto dopasuj = [this](std::string t, std::size_t sekcja) {
    const int szer = HeaderControlZestawy.Sections[sekcja].Width;
    while (!t.empty() && SzerokoscTekstu(t) > szer) {
      while (!t.empty() && (static_cast<unsigned char>(t.back()) & 0xC0) == 0x80) t.pop_back();
      if (!t.empty()) t.pop_back();
    }
    while (SzerokoscTekstu(t + " ") <= szer) t += ' ';
    return t;
  };
  auto wariant = [](std::int32_t v, const char* brak) { return v == 0 ? std::string(brak) : std::to_string(v); };
  return dopasuj(std::to_string(nr) + "." + OpisZestawu(z), 0) +
         dopasuj(" " + wariant(z.WariantNosnosci, " Obw"), 1) + dopasuj(wariant(z.WariantDlugotrwaly, "-"), 2) +
         wariant(z.WariantCalkowity, "-");
}

TZestawWymiarowaniaBelki TFormZelbBelek::CzytajLinie(const std::string& linia) {
  TZestawWymiarowaniaBelki z{};
  const std::size_t kropka = linia.find('.'), podwojna = linia.find("  ");
  std::string opis = linia.substr(kropka == std::string::npos ? 0 : kropka + 1,
                                  podwojna == std::string::npos ? std::string::npos : podwojna - kropka - 1);
  while (!opis.empty() && opis.back() == ' ') opis.pop_back();
  z.Opis.Ustaw(opis.substr(0, 20));
  std::vector<std::string> slowa;
  std::string slowo;
  for (std::size_t i = podwojna == std::string::npos ? linia.size() : podwojna; i <= linia.size(); ++i) {
    if (i == linia.size() || linia[i] == ' ') {
      if (!slowo.empty()) slowa.push_back(slowo);
      slowo.clear();
    } else {
      slowo += linia[i];
    }
  }
  auto liczba = [](const std::string& t) { return t == "Obw" || t == "-" ? 0 : std::atoi(t.c_str()); };
  std::int32_t* pola[3] = {&z.WariantNosnosci, &z.WariantDlugotrwaly, &z.WariantCalkowity};
  for (std::size_t i = 0; i < 3 && i < slowa.size(); ++i) *pola[i] = liczba(slowa[i]);
  return z;
}

void TFormZelbBelek::FormActivate() {
  if (aktywowany_) return;
  aktywowany_ = true;
  Wyniki& w = w_;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Wymiarowanie belek żelbetowych");
  CheckBoxBezT.SetChecked(BezSilTWSlupach && *BezSilTWSlupach);
  UstawNaglowek();
  // The places of the beam follow the result points at 0.5 m.
  if (w.OdlegloscRobocza != 0.5) {
    Komunikat(w_, "INFORMACJA", "Przyjęto krok analizy 0,5m");
    w.OdlegloscRobocza = 0.5;
    UtworzPunktyPosrednie(w);
  }
  WypelnijListyWariantow();
  const std::int32_t V = w.LiczbaWariantow();
  // The stored sets; a set naming a deflection variant the task no longer
  // has is not listed.
  Biezacy = TZestawWymiarowaniaBelki{};
  std::vector<TZestawWymiarowaniaBelki> zapisane;
  // A damaged set file is reported and its whole sets offered.
  static_cast<void>(CzytajPlik(w, PlikZestawow(w), zapisane));  // its message is shown
  for (TZestawWymiarowaniaBelki z : zapisane) {
    Biezacy = z;
    if (z.WariantDlugotrwaly > V || z.WariantCalkowity > V || z.WariantNosnosci > V) {
      Biezacy.WariantDlugotrwaly = Biezacy.WariantCalkowity = 0;
      continue;
    }
    zestawy_.push_back(z);
    ListBoxZestawy.Items().Add(Linia(zestawy_.size(), z));
  }
  // An envelope method not yet chosen is the summation.
  std::uint8_t& metoda = BajtNaglowka(w.NaglowekZadania, OgMetodaObwiedniBelek);
  if (metoda != ObwWyborStalych) metoda = ObwSumowanie;
  if (V <= 1) {
    RadioButtonObw.SetEnabled(false);
    RadioButtonWar.SetChecked(true);
    Biezacy.WariantNosnosci = 1;
  } else {
    (Biezacy.WariantNosnosci == 0 ? RadioButtonObw : RadioButtonWar).SetChecked(true);
  }
  RadioButtonNosClick();
  CheckBoxUgiecia.SetChecked(Biezacy.WariantDlugotrwaly > 0 || Biezacy.WariantCalkowity > 0);
  CheckBoxUgieciaClick();
  if (!zestawy_.empty()) ListBoxZestawy.SetItemIndex(static_cast<int>(zestawy_.size()) - 1);
  LabelKrok.SetCaption("Krok analizy (" + FormatujWartosc(w.Liczby, 0, 4, 2, w.OdlegloscRobocza) + "m)");
  AktywujZestawy();
  // With the shortcut keys on the dialog answers from OK at once.
  if (w.Dialogi.FokusNaOK)
    ButtonOK.SetFocus();
  else
    EditOpis.SetFocus();
}

void TFormZelbBelek::RadioButtonNosClick() {
  const bool wariant = RadioButtonWar.Checked();
  if (!wariant)
    Biezacy.WariantNosnosci = 0;
  else if (Biezacy.WariantNosnosci == 0)
    Biezacy.WariantNosnosci = 1;
  ComboBoxNos.SetEnabled(wariant);
  ComboBoxNos.SetItemIndex(wariant ? Biezacy.WariantNosnosci - 1 : -1);
  ButtonDodaj.SetEnabled(true);
  PokazMetodeObwiedni();
  UstawPrzyciskiWariantow();
  // The results window shows the set's variant; the envelope is built by
  // the method pressed.
  if (!wariant)
    UstawMetodeObwiedni(BajtNaglowka(w_.NaglowekZadania, OgMetodaObwiedniBelek));
  else if (ZmienWariant)
    ZmienWariant(Biezacy.WariantNosnosci);
}

void TFormZelbBelek::CheckBoxUgieciaClick() {
  const bool ug = CheckBoxUgiecia.Checked();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelDlug, &ComboBoxDlug, &LabelCal, &ComboBoxCal})
    c->SetEnabled(ug);
  if (!ug) Biezacy.WariantDlugotrwaly = Biezacy.WariantCalkowity = 0;
  ComboBoxDlug.SetItemIndex(Biezacy.WariantDlugotrwaly);
  ComboBoxCal.SetItemIndex(Biezacy.WariantCalkowity);  UstawPrzyciskiWariantow();
}

void TFormZelbBelek::ListBoxZestawyClick() {
  const int i = ListBoxZestawy.ItemIndex();
  if (i < 0 || i >= static_cast<int>(zestawy_.size())) return;
  Biezacy = zestawy_[static_cast<std::size_t>(i)];
  (Biezacy.WariantNosnosci == 0 ? RadioButtonObw : RadioButtonWar).SetChecked(true);
  RadioButtonNosClick();
  CheckBoxUgiecia.SetChecked(Biezacy.WariantDlugotrwaly > 0 || Biezacy.WariantCalkowity > 0);
  CheckBoxUgieciaClick();
  // The set read from the list is not a new one.
  ButtonDodaj.SetEnabled(false);
  UstawPrzyciskiListy();
}

void TFormZelbBelek::ButtonOKClick() {
  std::vector<TZestawWymiarowaniaBelki> zapis = zestawy_;
  const std::string opis = EditOpis.Text().substr(0, 20);
  if (!opis.empty()) Biezacy.Opis.Ustaw(opis);
  if (Biezacy.Opis.Tekst().empty()) Biezacy.Opis.Ustaw("Bez opisu");
  // The set in hand is offered while it was not added ("Dodaj kolejny
  // zestaw" still enabled); "Tak" is the second button.
  if (zapis.empty())
    zapis.push_back(Biezacy);
  else if (ButtonDodaj.Enabled() && !Komunikat(w_, "PYTANIE", "Zapisać ostatni zestaw?", "", "Nie", "Tak"))
    zapis.push_back(Biezacy);
  if (PlikZestawow(w_).ZapiszWszystkie(zapis) != StanPliku::Ok) {
    Komunikat(w_, "BŁĄD", "Błąd zapisu pliku", w_.NazwaZadania + ".ZBR");
    return;
  }
  if (BezSilTWSlupach) *BezSilTWSlupach = CheckBoxBezT.Checked();
  SetModalResult(ui::mrOk);
}

void TFormZelbBelek::WypelnijListyWariantow() {
  const std::vector<std::string> warianty = PozycjeWariantow(w_);
  for (ui::ComboBox* c : {&ComboBoxNos, &ComboBoxDlug, &ComboBoxCal}) c->Items().Clear();
  for (const std::string& t : warianty) ComboBoxNos.Items().Add(t);
  for (ui::ComboBox* c : {&ComboBoxDlug, &ComboBoxCal}) {
    c->Items().Add("Bez wyboru");
    for (const std::string& t : warianty) c->Items().Add(t);
  }
}

void TFormZelbBelek::ButtonUsunWszystkieClick() {
  // "Tak" is the second button.
  if (Komunikat(w_, "PYTANIE", "Usunąć wszystkie zestawy?", "", "Nie", "Tak")) return;
  zestawy_.clear();
  ListBoxZestawy.Items().Clear();
  if (PlikZestawow(w_).Istnieje() && !UsunPlik(w_, PlikZestawow(w_))) return;
  UstawPrzyciskiListy();
}

// ---- "Szerokości podpór" ----

TFormSzerPod::TFormSzerPod(Wyniki& w) : Form("TFormSzerPod"), w_(w) {
  SetCaption("Szerokości podpór");
  SetColor(KolorTlaOkien());
  GroupBoxDane.SetCaption(" Dane dla wybranej podpory ");
  LabelL.SetCaption("Przed osią");
  LabelP.SetCaption("Za osią");
  ButtonZadaj.SetCaption("Zadaj");
  ButtonZerowanie.SetCaption("Zerowanie");
  LabelOpis.SetCaption("Opis:");
  EditOpis.SetMaxLength(80);
  ButtonOK.SetCaption("OK");
  ButtonAnuluj.SetCaption("Anuluj");

  CheckListBox.OnClick = [this](ui::Component*) { CheckListBoxClick(); };
  CheckListBox.OnClickCheck = [this](ui::Component*) { CheckListBoxClick(); };
  ButtonZadaj.OnClick = [this](ui::Component*) { ButtonZadajClick(); };
  ButtonZerowanie.OnClick = [this](ui::Component*) { ButtonZerowanieClick(); };
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  ButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  PolaczKlawisze();
  // The supports' list; beside it the chosen support's distances with
  // "Zadaj", "Zerowanie" and the list's "?"; the section's sketch of
  // 192 x 192 with its name and the outline's switch and scale; the member's
  // description across and the buttons under it.
  const auto odleglosc = [](ui::Edit& e, ui::UpDown& u) { return ui::Spin(e, u, 10); };
  ui::Describe(
      *this,
      {ui::Row{ui::Item(&CheckListBox).Chars(20).Lines(12),
               ui::Column{ui::Group(GroupBoxDane, {ui::Grid(2, {&LabelL, odleglosc(EditL, UpDownL), &LabelP,
                                                                odleglosc(EditP, UpDownP), ui::Empty(), &ButtonZadaj}),
                                                   &LabelEnter}),
                          &ButtonZerowanie, ui::Stretch(), ui::Item(&SpeedButtonHelpLista).MinWidth(25)},
               ui::Column{ui::Fixed(PaintBoxPrz, 192, 192), ui::Item(&LabelPrz).Width(192),
                          ui::Row{&CheckBoxZarys, ui::Chars(ComboBoxSkala, 4)}}},
       ui::Row{&LabelOpis, ui::Chars(EditOpis, 40).Fill()},
       ui::Buttons{ui::Item(&SpeedButtonHelp).MinWidth(25), ui::Stretch(), &ButtonOK, &ButtonAnuluj}});
}

std::string TFormSzerPod::Linia(std::size_t nr, double przed, double za) const {
  return std::to_string(nr) + "." + FormatujWartosc(w_.Liczby, 2, 4, 2, przed) + "/" + FormatujWartosc(w_.Liczby, 2, 4, 2, za) + " m";
}

void TFormSzerPod::UstawPodpory(const std::vector<TSzerokoscPodpory>& podpory) {
  CheckListBox.Items().Clear();
  for (std::size_t i = 0; i < podpory.size(); ++i) {
    CheckListBox.Items().Add(Linia(i + 1, podpory[i].Przed, podpory[i].Za));
    CheckListBox.SetChecked(static_cast<int>(i), podpory[i].Uwzglednij);
  }
  CheckListBoxClick();
}

std::vector<TSzerokoscPodpory> TFormSzerPod::Podpory() const {
  std::vector<TSzerokoscPodpory> v;
  for (int i = 0; i < CheckListBox.Items().Count(); ++i) {
    // The running number ends at the first "."; the distances follow,
    // parted by "/" (a decimal point of the numbers is not taken for it).
    const std::string t = CheckListBox.Items()[i];
    const std::size_t kropka = t.find('.'), ukosnik = t.find('/');
    TSzerokoscPodpory p;
    p.Uwzglednij = CheckListBox.Checked(i);
    if (kropka != std::string::npos && ukosnik != std::string::npos && ukosnik > kropka) {
      p.Przed = TekstNaLiczbe(w_.Liczby, t.substr(kropka + 1, ukosnik - kropka - 1));
      p.Za = TekstNaLiczbe(w_.Liczby, t.substr(ukosnik + 1));
    }
    v.push_back(p);
  }
  return v;
}

int TFormSzerPod::JedynyZaznaczony() const {
  int jedyny = -1, ile = 0;
  for (int i = 0; i < CheckListBox.Items().Count(); ++i)
    if (CheckListBox.Checked(i)) {
      jedyny = i;
      ++ile;
    }
  return ile == 1 ? jedyny : -1;
}

void TFormSzerPod::CheckListBoxClick() {
  // The distances of a support are given only while one support is ticked.
  const int i = JedynyZaznaczony();
  const bool jeden = i >= 0;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&GroupBoxDane, &LabelL, &EditL, &LabelP, &EditP, &ButtonZadaj})
    c->SetEnabled(jeden);
  if (!jeden) {
    EditL.SetText("0 m");
    EditP.SetText("0 m");
    return;
  }
  // The boxes show the distances of the line the user selected (any line,
  // ticked or not); with no line selected, those of the one ticked.
  const int wybrana = CheckListBox.ItemIndex();
  const int pokazana = wybrana >= 0 && wybrana < CheckListBox.Items().Count() ? wybrana : i;
  const TSzerokoscPodpory p = Podpory()[static_cast<std::size_t>(pokazana)];
  EditL.SetText(FormatujWartosc(w_.Liczby, 2, 4, 2, p.Przed) + " m");
  EditP.SetText(FormatujWartosc(w_.Liczby, 2, 4, 2, p.Za) + " m");
}

void TFormSzerPod::ButtonZadajClick() {
  int pierwszy = -1;
  for (int i = 0; i < CheckListBox.Items().Count() && pierwszy < 0; ++i)
    if (CheckListBox.Checked(i)) pierwszy = i;
  if (pierwszy < 0) return;
  const double przed = TekstNaLiczbe(w_.Liczby, EditL.Text()), za = TekstNaLiczbe(w_.Liczby, EditP.Text());
  EditL.SetText(FormatujWartosc(w_.Liczby, 2, 4, 2, przed) + " m");
  EditP.SetText(FormatujWartosc(w_.Liczby, 2, 4, 2, za) + " m");
  CheckListBox.Items()[pierwszy] = Linia(static_cast<std::size_t>(pierwszy + 1), przed, za);
}

void TFormSzerPod::ButtonZerowanieClick() {
  for (int i = 0; i < CheckListBox.Items().Count(); ++i)
    if (CheckListBox.Checked(i))
      CheckListBox.Items()[i] =
          std::to_string(i + 1) + "." + FormatujWartosc(w_.Liczby, 2, 4, 1, 0) + "/" + FormatujWartosc(w_.Liczby, 2, 4, 1, 0) + " m";
  CheckListBoxClick();
}

std::string TFormSzerPod::NazwaElementu(const double a[3], const double b[3], std::uint8_t typModelu) {
  auto rowne = [](double u, double v) { return std::fabs(u - v) < 0.01; };
  if (typModelu > 5) {
    if (rowne(a[2], b[2])) return "Belka";
    if (rowne(a[0], b[0]) && rowne(a[1], b[1])) return "Słup";
    return "Zastrzał";
  }
  if (rowne(a[1], b[1])) return "Belka";
  if (rowne(a[0], b[0])) return "Słup";
  return "Zastrzał";
}

namespace {

// The beam design dialog before its activation fills the variants.
const ui::FormRegistration kRejestracjaZelbetuBelek{"Varnel6", "TFormZelbBelek", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) {
    auto f = std::make_unique<TFormZelbBelek>(w);
    f->LabelKrok.SetCaption("Krok analizy (0,25m)");
    return f;
  });
}};

// The supports of a three-span beam as the dialog opens on them.
const ui::FormRegistration kRejestracjaSzerokosciPodpor{"Varnel6", "TFormSzerPod", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) {
    auto f = std::make_unique<TFormSzerPod>(w);
    f->UstawPodpory({{true, 0.15, 0.15}, {true, 0.2, 0.2}, {false, 0.2, 0.2}, {true, 0.15, 0.15}});
    f->EditOpis.SetText("Belka");
    return f;
  });
}};

}  // namespace

}  // namespace qd6::wyniki
