#include "komunikaty/komunikat.h"

#include <algorithm>
#include <charconv>
#include <initializer_list>

#include "komunikaty/komunikat_formy.h"
#include "common/rejestr.h"
#include "ui/aplikacja.h"
#include "platform/procesy.h"
#include "ui/clipboard.h"
#include "ui/klawisze.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6 {

std::string UtnijZnaki(const std::string& tekst, std::size_t n) {
  std::u32string z = ui::DecodeUtf8(tekst);
  if (z.size() <= n) return tekst;
  z.resize(n);
  return ui::EncodeUtf8(z);
}

std::string UtnijDrugaLinie(const std::string& linia) {
  return UtnijZnaki(linia, static_cast<std::size_t>(DlugoscDrugiejLinii));
}

namespace {

// A component of the colour: the integer cut to its low byte; 250 when the
// value is missing, empty or not an integer.
int SkladowaKoloru(const std::string& klucz, const char* nazwa) {
  std::string v;
  if (!CzytajTekstRejestru(klucz, nazwa, v)) return 250;
  std::size_t a = v.find_first_not_of(' ');
  std::size_t b = v.find_last_not_of(' ');
  if (a == std::string::npos) return 250;
  v = v.substr(a, b - a + 1);
  if (!v.empty() && v[0] == '+') v.erase(0, 1);
  long long n = 0;
  auto [p, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
  if (ec != std::errc() || p != v.data() + v.size()) return 250;
  return static_cast<int>(static_cast<unsigned long long>(n) & 0xFF);
}

}  // namespace

ui::Color KolorTlaOkien() { return KolorTlaOkien(std::string(KluczBazowy) + "\\VURODA"); }

ui::Color KolorTlaOkien(const std::string& klucz) {
  std::string kolor;
  if (!CzytajTekstRejestru(klucz, "Kolor", kolor) || kolor != "2") return ui::clBtnFace;
  int r = SkladowaKoloru(klucz, "Red");
  int g = SkladowaKoloru(klucz, "Green");
  int b = SkladowaKoloru(klucz, "Blue");
  return static_cast<ui::Color>(0x02000000 | ui::RGB(r, g, b));
}

KoloryKomunikatu KoloryWgNaglowka(const std::string& naglowek) {
  if (naglowek == KomunikatBlad) return {ui::clRed, false, ui::clBlack};
  if (naglowek == KomunikatInformacja) return {ui::clLime, true, ui::clBlack};
  if (naglowek == KomunikatUwaga) return {ui::clYellow, true, ui::clMaroon};
  return {ui::clAqua, true, ui::clNavy};
}

void UstawKoloryKomunikatu(ui::Panel& panel, ui::Label& linia2, const std::string& naglowek) {
  KoloryKomunikatu k = KoloryWgNaglowka(naglowek);
  panel.SetColor(k.Panel);
  if (k.ZmienTekst) {
    panel.GetFont().Color = k.Tekst;
    linia2.GetFont().Color = k.Tekst;
  }
}

void PokazDrugaLinie(ui::Panel& panel, ui::Label& linia2, const std::string& tekst) {
  if (tekst.empty()) {
    linia2.Hide();
    return;
  }
  linia2.SetCaption(tekst);
  linia2.SetLeft(panel.Width() / 2 - linia2.Width() / 2);
  linia2.Show();
}

namespace {

// The panel of a message: lowered, its caption the first line in a bold
// 17-pixel yellow font, the second line 79 pixels below its top.
void UstawPanel(ui::Panel& panel, ui::Label& linia2) {
  panel.BevelOuter = ui::bvLowered;
  panel.BevelWidth = 2;
  ui::Font& f = panel.GetFont();
  f.Style = ui::fsBold;
  f.Color = ui::clYellow;
  f.SetHeight(-17);
  linia2.SetBounds(0, 79, 10, 17);
  linia2.SetParentFont(true);
  linia2.SetTransparent(true);
}

// The panel of the description: its size as the program's documentation
// gives it, the check box (when the form has one) in its lower left corner.
// The second line and the contact link are placed by the program.
ui::Item Panel(ui::Panel& panel, int szerokosc, int wysokosc, ui::CheckBox* pytaj = nullptr) {
  if (!pytaj) return ui::Item(ui::Group(panel, {ui::Stretch()})).Size(szerokosc, wysokosc);
  return ui::Item(ui::Group(panel, {ui::Stretch(), pytaj})).Size(szerokosc, wysokosc);
}

// The first line must show whole: a line wider than the panel widens the
// panel and the window, the buttons right of the panel moving with its
// edge, up to the width of the screen; a line wider still wraps in the
// panel (the window layer wraps a panel's caption that does not fit).
void ZmiescPierwszaLinie(ui::Form& f, ui::Panel& panel) {
  constexpr int kMargines = 24;  // bevels and a little air on both sides
  const int potrzeba = ui::MeasureText(panel.EffectiveFont(), panel.Caption()).cx + kMargines;
  const int najwiecej = ui::Screen().Width() - 40 - (f.ClientWidth() - panel.Width());
  const int szerokosc = std::min(potrzeba, najwiecej);
  if (szerokosc > panel.Width()) ui::Resize(f, panel, szerokosc, 0);
}

// The check box of a message: the dialog's font at 11 pixels, on the
// panel's colour.
void UstawPytanie(ui::CheckBox& c, const char* napis) {
  c.SetCaption(napis);
  c.GetFont().Style = 0;
  c.GetFont().SetHeight(-11);
  c.SetParentColor(true);
  c.Hide();
}

void PrzyciskLacze(ui::SpeedButton& b) {
  b.SetFlat(true);
  ui::Font& f = b.GetFont();
  f.Color = ui::clBlue;
  f.Style = ui::fsUnderline;
}

void CzcionkaWyboru(ui::SpeedButton& b) {
  ui::Font& f = b.GetFont();
  f.Size = 10;
  f.Color = ui::clBlue;
  f.Style = ui::fsUnderline;
}

}  // namespace

// =============================================================== editor ===

namespace edytor {

TFormMojBlad::TFormMojBlad(StanKomunikatowEdytora& s) : Form("TFormMojBlad"), s_(s) {
  SetBorderStyle(ui::bsDialog);
  FormStyle = ui::fsStayOnTop;
  Position = ui::poMainFormCenter;
  KeyPreview = true;
  SetColor(KolorTlaOkien());
  UstawPanel(PanelOpis, Label1);
  UstawPytanie(CheckBoxPytaj, "Nie pokazuj więcej");
  SpeedButtonNie.SetCaption("Nie");
  SpeedButtonNie.SetHint("Przerwanie działań");
  SpeedButtonNie.SetShowHint(true);
  SpeedButtonNie.SetFlat(true);
  SpeedButtonOK.SetCaption("OK");
  // The buttons, as wide as the wider of them, stand at the panel's top and
  // bottom.
  ui::Describe(*this, ui::Row{Panel(PanelOpis, 465, 137, &CheckBoxPytaj),
                              ui::Column{ui::Item(&SpeedButtonNie).MinWidth(68).Height(33).Fill(), ui::Stretch(),
                                         ui::Item(&SpeedButtonOK).MinWidth(68).Height(33).Fill()}},
               {&Label1});
  OnActivate = [this](ui::Component*) { FormActivate(); };
  OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { FormKeyPress(k); };
  SpeedButtonOK.OnClick = [this](ui::Component*) { SpeedButtonOKClick(); };
  SpeedButtonNie.OnClick = [this](ui::Component*) { SpeedButtonNieClick(); };
}

void TFormMojBlad::FormActivate() {
  auto& s = s_;
  if (Caption() == KomunikatInformacja && s.PokazujInformacje) CheckBoxPytaj.Show();
  ui::Screen().SetCursor(ui::crDefault);
  if (s.WyborPretyPowloki) {
    SpeedButtonNie.SetFlat(false);
    SpeedButtonNie.SetHint(s.PowlokiPierwsze ? "Tylko pręty" : "Tylko powłoki");
    CzcionkaWyboru(SpeedButtonOK);
    SpeedButtonOK.SetHint(s.PowlokiPierwsze ? "Tylko powłoki" : "Tylko pręty");
    SpeedButtonOK.SetShowHint(true);
  }
}

// The choice mode's answers: the bars alone or the plane elements alone are
// shown, and the pick targets keep only that kind.
void TFormMojBlad::WybierzPrety() {
  auto& s = s_;
  if (s.TylkoBelkiClick) s.TylkoBelkiClick();
  s.WyborPretyPowloki = false;
  if (s.WybieranePrety && s.WybieranePlaskie) s.WybieranePlaskie = false;
}

void TFormMojBlad::WybierzPlaskie() {
  auto& s = s_;
  if (s.WybieranePrety && s.WybieranePlaskie) s.WybieranePrety = false;
  if (s.TylkoPlytyClick) s.TylkoPlytyClick();
  s.WyborPretyPowloki = false;
}

void TFormMojBlad::SpeedButtonOKClick() {
  auto& s = s_;
  if (s.WyborPretyPowloki) {
    if (s.PowlokiPierwsze)
      WybierzPlaskie();
    else
      WybierzPrety();
  }
  // Any message closed with its first button turns the information switch
  // on again, unless "Nie pokazuj więcej" was ticked.
  s.PokazujInformacje = !CheckBoxPytaj.Checked();
  SetModalResult(ui::mrOk);
}

void TFormMojBlad::SpeedButtonNieClick() {
  auto& s = s_;
  if (s.WyborPretyPowloki) {
    if (s.PowlokiPierwsze)
      WybierzPrety();
    else
      WybierzPlaskie();
    SetModalResult(ui::mrOk);
    return;
  }
  SetModalResult(ui::mrAbort);
}

void TFormMojBlad::FormKeyPress(ui::KeyChar& klawisz) {
  if (klawisz == U'\r') {
    klawisz = 0;
    SpeedButtonOK.Click();
    return;
  }
  auto& s = s_;
  if (s.ButtonZamknijKeyPress) s.ButtonZamknijKeyPress(klawisz);
}

bool TFormMojBlad::DescribeMessage(ui::MessageDescription& d) {
  d.Caption = Caption();
  d.Lines = {PanelOpis.Caption(), Label1.Visible() ? Label1.Caption() : std::string()};
  d.Buttons = {&SpeedButtonOK};
  if (SpeedButtonNie.Visible()) d.Buttons.push_back(&SpeedButtonNie);
  return true;
}

}  // namespace edytor

namespace {

// The answer of a message that its buttons did not answer (closed by its
// frame, or by "Anuluj" beside two answers): the refusing answer. A question
// that puts "Nie" first ("Usunąć …?", "Nie", "Tak") would otherwise take the
// close for its second button, "Tak", and delete what the user never agreed
// to delete; any other question is refused by its second button, as before.
bool OdpowiedzBezPrzycisku(const TrescKomunikatu& k) { return k.Przycisk1 == "Nie"; }

// Fills a message form: its caption, colours, first line and buttons (the
// second hidden without a text); lays it out for them (the buttons as wide
// as their captions, the panel as its first line) and places the second
// line.
template <class F>
void WypelnijKomunikat(F& f, ui::Control& pierwszy, ui::Control& drugi, const TrescKomunikatu& k) {
  f.SetCaption(k.Naglowek);
  UstawKoloryKomunikatu(f.PanelOpis, f.Label1, k.Naglowek);
  f.PanelOpis.SetCaption(k.Linia1);
  pierwszy.SetCaption(k.Przycisk1);
  if (k.Przycisk2.empty())
    drugi.Hide();
  else
    drugi.SetCaption(k.Przycisk2);
  f.Relayout();
  ZmiescPierwszaLinie(f, f.PanelOpis);
  PokazDrugaLinie(f.PanelOpis, f.Label1, UtnijDrugaLinie(k.Linia2));
}

// A message for display in the registry of forms: an information with a
// second line and two buttons, the check box offered.
const TrescKomunikatu kKomunikatDoPokazu{KomunikatInformacja, "Zakończ zadanie w module WYNIKI",
                                         "Model zmieniony od ostatnich obliczeń", "OK", "Nie"};

const ui::FormRegistration kRejestracjaKomunikatuEdytora{"Tobrin6", "TFormMojBlad", [] {
  return ui::MakeSample<StanKomunikatowEdytora>([](StanKomunikatowEdytora& s) {
    s.PokazujInformacje = true;
    auto f = std::make_unique<edytor::TFormMojBlad>(s);
    WypelnijKomunikat(*f, f->SpeedButtonOK, f->SpeedButtonNie, kKomunikatDoPokazu);
    f->FormActivate();
    return f;
  });
}};

}  // namespace

bool PokazKomunikatEdytora(StanKomunikatowEdytora& s, const TrescKomunikatu& k) {
  edytor::TFormMojBlad f(s);
  WypelnijKomunikat(f, f.SpeedButtonOK, f.SpeedButtonNie, k);
  const int wynik = f.ShowModal();
  if (wynik == ui::mrOk || wynik == ui::mrAbort) return wynik == ui::mrOk;
  return OdpowiedzBezPrzycisku(k);
}

// =============================================================== solver ===

namespace solver {

TFormMojBlad::TFormMojBlad() : Form("TFormMojBlad") {
  SetBorderStyle(ui::bsDialog);
  FormStyle = ui::fsStayOnTop;
  Position = ui::poMainFormCenter;
  UstawPanel(PanelOpis, Label1);
  ButtonTak.SetCaption("Tak");
  ButtonTak.SetModalResult(ui::mrAbort);
  ButtonTak.SetTabOrder(1);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetModalResult(ui::mrOk);
  // Each button in its bevel, at the panel's top and bottom.
  ui::Describe(*this,
               ui::Row{Panel(PanelOpis, 465, 137),
                       ui::Column{ui::Stack{ui::Item(&Bevel1).Fill().Height(41), &ButtonTak}, ui::Stretch(),
                                  ui::Stack{ui::Item(&Bevel2).Fill().Height(41), &ButtonOK}}},
               {&Label1});
  // The bevels are as wide as their buttons and a little more.
  ui::Resize(*this, Bevel1, ButtonTak.Width() + 12, 0);
  ui::Resize(*this, Bevel2, ButtonOK.Width() + 12, 0);
  ButtonOK.SetTabOrder(0);
  FormCreate();
}

void TFormMojBlad::FormCreate() { SetColor(KolorTlaOkien()); }

bool TFormMojBlad::DescribeMessage(ui::MessageDescription& d) {
  d.Caption = Caption();
  d.Lines = {PanelOpis.Caption(), Label1.Visible() ? Label1.Caption() : std::string()};
  d.Buttons = {&ButtonOK};
  if (ButtonTak.Visible()) d.Buttons.push_back(&ButtonTak);
  return true;
}

}  // namespace solver

bool PokazKomunikatObliczen(const TrescKomunikatu& k) {
  ui::Screen().SetCursor(ui::crDefault);
  solver::TFormMojBlad f;
  WypelnijKomunikat(f, f.ButtonOK, f.ButtonTak, k);
  const int wynik = f.ShowModal();
  if (wynik == ui::mrOk || wynik == ui::mrAbort) return wynik == ui::mrOk;
  return OdpowiedzBezPrzycisku(k);
}

namespace {
const ui::FormRegistration kRejestracjaKomunikatuObliczen{"Kalder6", "TFormMojBlad", [] {
  return ui::MakeSample<int>([](int&) {
    auto f = std::make_unique<solver::TFormMojBlad>();
    WypelnijKomunikat(*f, f->ButtonOK, f->ButtonTak, kKomunikatDoPokazu);
    return f;
  });
}};
}  // namespace

// ============================================================== results ===

namespace wyniki {

TFormMojBlad::TFormMojBlad(StanKomunikatowWynikow& s) : Form("TFormMojBlad"), s_(s) {
  SetBorderStyle(ui::bsDialog);
  FormStyle = ui::fsStayOnTop;
  Position = ui::poMainFormCenter;
  KeyPreview = true;
  UstawPanel(PanelOpis, Label1);
  UstawPytanie(CheckBoxPytaj, "Nie pytaj więcej");
  SpeedButtonKontakt.SetCaption("Kontakt");
  PrzyciskLacze(SpeedButtonKontakt);
  SpeedButtonKontakt.Hide();
  SpeedButtonNie.SetCaption("Nie");
  SpeedButtonNie.SetHint("Przerwanie działań");
  SpeedButtonNie.SetShowHint(true);
  PrzyciskLacze(SpeedButtonNie);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  PrzyciskLacze(SpeedButtonAnuluj);
  SpeedButtonAnuluj.Hide();
  SpeedButtonOK.SetCaption("OK");
  SpeedButtonKontakt.SetBounds(0, 76, 100, 22);
  // The buttons one under another right of the panel, as wide as the widest.
  auto przycisk = [](ui::SpeedButton& b) { return ui::Item(&b).MinWidth(85).Height(40).Fill(); };
  ui::Describe(*this,
               ui::Row{Panel(PanelOpis, 557, 137, &CheckBoxPytaj),
                       ui::Column{przycisk(SpeedButtonNie), przycisk(SpeedButtonAnuluj), przycisk(SpeedButtonOK)}.Gap(4)},
               {&Label1, &SpeedButtonKontakt});
  OnActivate = [this](ui::Component*) { FormActivate(); };
  OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { FormKeyPress(k); };
  SpeedButtonOK.OnClick = [this](ui::Component*) { SpeedButtonOKClick(); };
  SpeedButtonNie.OnClick = [this](ui::Component*) { SpeedButtonNieClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SpeedButtonAnulujClick(); };
  SpeedButtonKontakt.OnClick = [this](ui::Component*) { SpeedButtonKontaktClick(); };
  CheckBoxPytaj.OnClick = [this](ui::Component*) { CheckBoxPytajClick(); };
  FormCreate();
}

void TFormMojBlad::FormCreate() { SetColor(KolorTlaOkien()); }

void TFormMojBlad::FormActivate() {
  auto& s = s_;
  CheckBoxPytaj.SetVisible(s.PokazPytaj);
  if (DrugaLinia == "Kontakt") {
    SpeedButtonKontakt.Show();
    Label1.Hide();
  }
  SpeedButtonAnuluj.SetVisible(SpeedButtonNie.Visible() && SpeedButtonNie.Caption() != "Nie");
  if (s.WyborPretyPowloki) {
    SpeedButtonNie.SetFlat(SpeedButtonNie.Caption() == "Nie");
    CzcionkaWyboru(SpeedButtonOK);
  }
}

void TFormMojBlad::SpeedButtonOKClick() {
  auto& s = s_;
  if (s.WyborPretyPowloki) {
    if (s.TylkoBelkiClick) s.TylkoBelkiClick();
    s.WyborPretyPowloki = false;
  }
  SetModalResult(ui::mrOk);
}

void TFormMojBlad::SpeedButtonNieClick() {
  auto& s = s_;
  if (s.WyborPretyPowloki) {
    if (s.TylkoPlaskieClick) s.TylkoPlaskieClick();
    s.WyborPretyPowloki = false;
    SetModalResult(ui::mrOk);
    return;
  }
  OdpowiedzDrugim = true;
  SetModalResult(ui::mrAbort);
}

void TFormMojBlad::SpeedButtonAnulujClick() { SetModalResult(ui::mrAbort); }

void TFormMojBlad::CheckBoxPytajClick() {
  // Every click, whatever the box's new state, sets the flag and writes the
  // task header.
  auto& s = s_;
  s.NiePytajOPlycieFundamentowej = true;
  if (s.ZapiszNaglowekZadania) s.ZapiszNaglowekZadania();
}

void TFormMojBlad::FormKeyPress(ui::KeyChar& klawisz) {
  if (klawisz == U'\r') {
    klawisz = 0;
    SpeedButtonOK.Click();
    return;
  }
  auto& s = s_;
  if (s.ButtonZamknijKeyPress) s.ButtonZamknijKeyPress(klawisz);
}

void TFormMojBlad::SpeedButtonKontaktClick() { platform::Shell::open(std::string("mailto:") + AdresPomocy); }

bool TFormMojBlad::DescribeMessage(ui::MessageDescription& d) {
  d.Caption = Caption();
  d.Lines = {PanelOpis.Caption(), Label1.Visible() ? Label1.Caption() : std::string()};
  d.Buttons = {&SpeedButtonOK};
  if (SpeedButtonNie.Visible()) d.Buttons.push_back(&SpeedButtonNie);
  if (SpeedButtonAnuluj.Visible()) d.Buttons.push_back(&SpeedButtonAnuluj);
  return true;
}

}  // namespace wyniki

bool PokazKomunikat(StanKomunikatowWynikow& s, const TrescKomunikatu& k) {
  wyniki::TFormMojBlad f(s);
  WypelnijKomunikat(f, f.SpeedButtonOK, f.SpeedButtonNie, k);
  // The contact link stays in the middle of the panel (228 of 557 as designed).
  f.SpeedButtonKontakt.SetLeft(f.PanelOpis.Width() / 2 - f.SpeedButtonKontakt.Width() / 2);
  f.DrugaLinia = UtnijDrugaLinie(k.Linia2);
  if (f.ShowModal() == ui::mrOk) return true;
  return !f.OdpowiedzDrugim && OdpowiedzBezPrzycisku(k);
}

namespace {
const ui::FormRegistration kRejestracjaKomunikatuWynikow{"Varnel6", "TFormMojBlad", [] {
  return ui::MakeSample<StanKomunikatowWynikow>([](StanKomunikatowWynikow& s) {
    s.PokazPytaj = true;
    auto f = std::make_unique<wyniki::TFormMojBlad>(s);
    WypelnijKomunikat(*f, f->SpeedButtonOK, f->SpeedButtonNie, kKomunikatDoPokazu);
    f->FormActivate();
    return f;
  });
}};
const ui::FormRegistration kRejestracjaListyBledow{"Kalder6", "TFormListaBledow", [] {
  return ui::MakeSample<int>([](int&) {
    auto f = std::make_unique<TFormListaBledow>();
    for (const char* b : {"Belka 12", "Belka 135", "Belka 1024"}) f->ListBox.Items().Add(b);
    return f;
  });
}};
}  // namespace

bool PokazKomunikat(const TrescKomunikatu& k) {
  StanKomunikatowWynikow bezStanu;
  return PokazKomunikat(bezStanu, k);
}

// ========================================================== faulty bars ===

TFormListaBledow::TFormListaBledow() : Form("TFormListaBledow") {
  SetBorderStyle(ui::bsDialog);
  Position = ui::poMainFormCenter;
  SetCaption("Belki");
  ListBox.ItemHeight = 20;
  ListBox.GetFont().SetHeight(-17);
  SpeedButtonSchowek.SetCaption("Schowek");
  PrzyciskLacze(SpeedButtonSchowek);
  ButtonOK.SetCaption("OK");
  ui::Describe(*this, {ui::Item(&ListBox).Chars(14).Lines(7).Fill(), ui::Buttons{&SpeedButtonSchowek, ui::Stretch(), &ButtonOK}});
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonSchowek.OnClick = [this](ui::Component*) { SpeedButtonSchowekClick(); };
  FormCreate();
}

void TFormListaBledow::FormCreate() { SetColor(KolorTlaOkien()); }

void TFormListaBledow::ButtonOKClick() { SetModalResult(ui::mrOk); }

void TFormListaBledow::SpeedButtonSchowekClick() {
  std::string t;
  for (const std::string& s : ListBox.Items()) t += s + "\r\n";
  ui::GetClipboard().SetAsText(t);
  SetModalResult(ui::mrOk);
}

}  // namespace qd6
