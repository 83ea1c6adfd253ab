// The property list window: what each label shows, value overrides, the
// torsion switch, the half section, the other coordinate system and the text
// blocks of the printout.
#include "sections/okno/lista.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "sections/okno/okno_sekvio.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"
#include "ui/aplikacja.h"

namespace qd6::sekvio {

double CzytajLiczbeEtykiety(const std::string& tekst) {
  std::string t;
  for (char c : tekst) {
    t.push_back(c);
    if (!((c >= '0' && c <= '9') || c == ',' || c == '-' || c == '.')) break;
  }
  const std::size_t p = t.find(',');
  if (p != std::string::npos) t[p] = '.';
  while (!t.empty() && (t.back() == ' ' || !((t.back() >= '0' && t.back() <= '9') || t.back() == '.'))) t.pop_back();
  if (t.empty()) return 0;
  char* koniec = nullptr;
  const double v = std::strtod(t.c_str(), &koniec);
  return koniec == t.c_str() ? 0 : v;
}

namespace {

std::string W(const TStanSekvio& st, double x, const char* j) { return FormatujWartoscZJednostka(st, -1, j, x); }
std::string W2(const TStanSekvio& st, double x, const char* j) { return FormatujWartoscZJednostka(st, 2, j, x); }

// The value labels of the three pages: name, caption (Polish axes), caption
// under the EN flag, and the caption label's own name.
struct TWiersz {
  const char* Nazwa;
  const char* Opis;
  const char* OpisEN;
  const char* NazwaOpisu;
};

const TWiersz kStatyka[] = {
    {"LabelA", "Pole przekroju A: ", nullptr, "TekstA"},
    {"LabelAvy", "Pole na ścinanie Ay: ", nullptr, "TekstAvy"},
    {"LabelAvx", "Pole na ścinanie Az: ", nullptr, "TekstAvx"},
    {"LabelJt", "Moment na skręcanie Js: ", nullptr, "TekstJt"},
    {"LabelJy", "Główny centralny moment bezwład. Jy: ", nullptr, "TekstJy"},
    {"LabelJx", "Główny centralny moment bezwład. Jz: ", nullptr, "TekstJx"},
    {"LabelWt", "Wskaźnik na skręcanie Ws: ", nullptr, "TekstWt"},
    {"LabelWy", "Wskaźnik na zginanie Wy: ", nullptr, "TekstWy"},
    {"LabelWx", "Wskaźnik na zginanie Wz: ", nullptr, "TekstWx"},
    {"LabelObz", "Obwód zewnętrzny: ", nullptr, "TekstObz"},
    {"LabelObw", "Obwód wewnętrzny: ", nullptr, "TekstObw"},
};

const TWiersz kWymiarowanie[] = {
    {"LabelStA", "Pole A: ", nullptr, "TekstStA"},
    {"LabelStxS", "xS/pl:", "YS/pl: ", "TekstStxS"},
    {"LabelStyS", "yS/pl:", "ZS/pl: ", "TekstStyS"},
    {"LabelStAlfa", "Kąt osi głównych: ", nullptr, "TekstStAlfa"},
    {"LabelStAvx", "na ścinanie Avx:", "na ścinanie Avy: ", "TekstStAvx"},
    {"LabelStAvy", "Avy:", "Avz: ", "TekstStAvy"},
    {"LabelStIvx", "Ivx: ", "Ivy: ", "TekstStIvx"},
    {"LabelStIvy", "Ivy: ", "Ivz: ", "TekstStIvy"},
    {"LabelStWcx", "Wskaźnik  Wcx: ", "Wskaźnik Wcy: ", "TekstStWcx"},
    {"LabelStWcy", "Wcy: ", "Wcz: ", "TekstStWcy"},
    {"LabelStWtx", "Wskaźnik  Wtx: ", "Wskaźnik Wty: ", "TekstStWtx"},
    {"LabelStWty", "Wty: ", "Wtz: ", "TekstStWty"},
    {"LabelStWplx", "Wskaźnik Wplx: ", "Wskaźnik Wply: ", "TekstStWplx"},
    {"LabelStWply", "Wply: ", "Wplz: ", "TekstStWply"},
    {"LabelStJx", "Moment Jx: ", "Moment Jy: ", "TekstStJx"},
    {"LabelStJy", "Jy: ", "Jz: ", "TekstStJy"},
    {"LabelStix", "Promień ix:", "Promień iy: ", "TekstStix"},
    {"LabelStiy", "iy: ", "iz: ", "TekstStiy"},
    {"LabelStxT", "Środek xT: ", "Środek yT: ", "TekstStxT"},
    {"LabelStyT", "yT: ", "zT: ", "TekstStyT"},
    {"LabelStw1", "Pole wycinkowe w1: ", nullptr, "TekstStw1"},
    {"LabelStw2", "Pole wycinkowe w2: ", nullptr, "TekstStw2"},
    {"LabelStJw", "Moment wycinkowy Jw: ", nullptr, "TekstStJw"},
};

const TWiersz kGeometria[] = {
    {"LabelGA", "Pole przekroju A: ", nullptr, "TekstGA"},
    {"LabelGxS", "XS: ", "YS: ", "TekstGxS"},
    {"LabelGyS", "YS: ", "ZS: ", "TekstGyS"},
    {"LabelGAlfa", "Kąt osi głównych: ", nullptr, "TekstGAlfa"},
    {"LabelGSx", "Moment statyczny SX: ", "Moment statyczny SY: ", "TekstGSx"},
    {"LabelGSy", "Moment statyczny SY: ", "Moment statyczny SZ: ", "TekstGSy"},
    {"LabelGJ1", "Moment główny centralny Jx: ", "Moment główny centralny Jy: ", "TekstGJ1"},
    {"LabelGJ2", "Moment główny centralny Jy: ", "Moment główny centralny Jz: ", "TekstGJ2"},
    {"LabelGJx", "Moment bezwł.centralny Jx0: ", "Moment bezwł.centralny Jy0: ", "TekstGJx"},
    {"LabelGJy", "Moment bezwł.centralny Jy0: ", "Moment bezwł.centralny Jz0: ", "TekstGJy"},
    {"LabelGJxy", "Moment dewiacji centr. Jxy0: ", "Moment dewiacji centr.Jyz0: ", "TekstGJxy"},
    {"LabelMasa", "Masa: ", nullptr, "TekstMasa"},
    {"LabelGamma", "Masa właściwa ", nullptr, "TekstGamma"},
};

}  // namespace

// ------------------------------------------------------------ value dialog --

TFormZmiana::TFormZmiana() : Form("TFormZmiana") {
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorOkienSekvio());
  Label4.SetCaption("Nazwa musi zawierać słowo Zespolony");
  Label4.Hide();
  ButtonOK.SetCaption("OK");
  ButtonOK.SetModalResult(ui::mrOk);
  LabelAnuluj.SetCaption("Anuluj");
  LabelAnuluj.SetModalResult(ui::mrAbort);
  // Three values under the captions the caller gives them.
  const auto napis = [](ui::Label& l) { return ui::Item(&l).MinWidth(150); };
  ui::Describe(*this, {ui::Grid(2, {napis(Label1), ui::Chars(Edit1, 20), napis(Label2), ui::Chars(Edit2, 20), napis(Label3),
                                    ui::Chars(Edit3, 20)}),
                       &Label4, ui::Buttons{&ButtonOK, &LabelAnuluj}});
  OnActivate = [this](ui::Component*) { FormActivate(); };
  auto dalej = [this](ui::Edit* nastepny) {
    return [this, nastepny](ui::Component*, ui::KeyChar& k) {
      if (k != 13) return;
      k = 0;
      if (nastepny && nastepny->Visible())
        nastepny->SetFocus();
      else
        ButtonOK.Click();
    };
  };
  Edit1.OnKeyPress = dalej(&Edit2);
  Edit2.OnKeyPress = dalej(&Edit3);
  Edit3.OnKeyPress = dalej(nullptr);
}

void TFormZmiana::FormActivate() {
  if (Edit1.Visible())
    Edit1.SetFocus();
  else
    Edit2.SetFocus();
}

// ---------------------------------------------------------------- the list --

TFormLista::TFormLista(TSekvio& okno) : Form("TFormLista"), okno_(okno), st_(okno.StanSekcji()) {
  SetCaption(" ");
  SetBorderStyle(ui::bsDialog);
  Uloz();
  // Creation.
  SetColor(KolorOkienSekvio());
  SpeedButtonSchowek.SetEnabled(true);
  OpisZmieniony = false;
  LabelInny.SetVisible(!st_.PrzekrojZastepczy);
  OnActivate = [this](ui::Component*) { FormActivate(); };
}

TFormLista::~TFormLista() = default;

void TFormLista::DodajEtykiete(ui::WinControl* rodzic, const char* nazwa, const char* opis, const char* opisEN,
                               const char* nazwaOpisu, std::vector<ui::Item>& tabela) {
  const std::string n = nazwa;
  auto o = std::make_unique<ui::Label>(rodzic, nazwaOpisu ? std::string(nazwaOpisu) : "Tekst" + n.substr(5));
  o->SetAutoSize(false);
  o->SetAlignment(ui::taRightJustify);
  o->SetCaption(opis);
  auto w = std::make_unique<ui::Label>(rodzic, n);
  w->SetAutoSize(false);
  // The caption is as wide as the longest of its column (Polish or EN axes),
  // right-aligned against its value; the value has room for a number with
  // its unit.
  ui::Item napis = ui::Item(o.get()).Fill();
  if (opisEN) napis.Texts({opis, opisEN});
  tabela.push_back(napis);
  tabela.push_back(ui::Item(w.get()).MinWidth(140));
  etykiety_.push_back(std::move(o));
  etykiety_.push_back(std::move(w));
}

ui::Label& TFormLista::Wartosc(const std::string& nazwa) {
  for (auto& l : etykiety_)
    if (l->Name() == nazwa) return *l;
  throw std::runtime_error("Brak etykiety " + nazwa);
}

ui::Label& TFormLista::Opis(const std::string& nazwa) { return Wartosc(nazwa); }

void TFormLista::Uloz() {
  PaintBox1.SetColor(ui::clWhite);
  EditOpis.SetReadOnly(true);
  TabSheetStatyka.SetCaption("   Statyka   ");
  TabSheetWymiarowanie.SetCaption("  Wymiarowanie   ");
  TabSheetGeometria.SetCaption("  Parametry geometryczne ");
  // Static page: the values in four groups, three rows each (two of the
  // perimeters).
  GroupBoxPola.SetCaption("Pola przekroju");
  GroupBoxMomenty.SetCaption("Momenty bezwładności");
  GroupBoxWskaz.SetCaption("Wskaźniki przekroju");
  GroupBoxObwody.SetCaption("Obwody");
  ui::GroupBox* grupy[] = {&GroupBoxPola, &GroupBoxMomenty, &GroupBoxWskaz, &GroupBoxObwody};
  std::vector<ui::Item> statyka[4];
  for (std::size_t i = 0; i < std::size(kStatyka); ++i) {
    const auto& w = kStatyka[i];
    DodajEtykiete(grupy[i / 3], w.Nazwa, w.Opis, w.OpisEN, w.NazwaOpisu, statyka[i / 3]);
  }
  CheckBoxJs.SetCaption("Jt wg PN");
  SpeedButtonPol.SetCaption("Połowa");
  SpeedButtonPol.SetHint("Dla belki w płaszczyźnie symetrii");
  // Design page: the table, the warping values in their group under it.
  GroupBoxJw.SetCaption("Parametry wycinkowe");
  std::vector<ui::Item> wymiarowanie, wycinkowe;
  for (const auto& w : kWymiarowanie) {
    const std::string n = w.Nazwa;
    const bool jw = n == "LabelStw1" || n == "LabelStw2" || n == "LabelStJw";
    DodajEtykiete(jw ? static_cast<ui::WinControl*>(&GroupBoxJw) : &TabSheetWymiarowanie, w.Nazwa, w.Opis, w.OpisEN,
                  w.NazwaOpisu, jw ? wycinkowe : wymiarowanie);
  }
  // Geometric page.
  std::vector<ui::Item> geometria;
  for (const auto& w : kGeometria) DodajEtykiete(&TabSheetGeometria, w.Nazwa, w.Opis, w.OpisEN, w.NazwaOpisu, geometria);
  LabelInny.SetCaption("Inny układ współrzędnych");
  LabelInny.GetFont().Color = ui::clBlue;
  LabelInny.GetFont().Style = ui::fsUnderline;
  // Tools and output.
  const char* przyciski[] = {"Wymiary", "Moment Jt", "Drukuj", "Do schowka", "Do pliku", "Zamknij"};
  ui::Button* b[] = {&LabelWymiary, &LabelSkr, &LabelDrukuj, &SpeedButtonSchowek, &LabelZapisz, &ButtonListaZamk};
  for (int i = 0; i < 6; ++i) b[i]->SetCaption(przyciski[i]);
  // The sketch keeps its 403 pixels square (the list's drawing and its
  // dimension tools work in them); the pages stand beside it, the section's
  // description and the buttons under both.
  const auto tabela = [](const std::vector<ui::Item>& wiersze) { return ui::Grid(2, wiersze).Gap(2); };
  ui::Describe(
      *this,
      {ui::Row{ui::Fixed(PaintBox1, 403, 403),
               ui::Item(ui::Tabs(PageControlLista,
                                 {{&TabSheetStatyka,
                                   ui::Column{ui::Group(GroupBoxPola, tabela(statyka[0])),
                                              ui::Group(GroupBoxMomenty, tabela(statyka[1])),
                                              ui::Group(GroupBoxWskaz, tabela(statyka[2])),
                                              ui::Group(GroupBoxObwody, tabela(statyka[3])),
                                              ui::Row{&CheckBoxJs, &SpeedButtonPol}}},
                                  {&TabSheetWymiarowanie,
                                   ui::Column{tabela(wymiarowanie),
                                              ui::Group(GroupBoxJw, tabela(wycinkowe))}},
                                  {&TabSheetGeometria, ui::Column{tabela(geometria), &LabelInny}}}))
                   .Fill()},
       ui::Buttons{ui::Chars(EditOpis, 28), ui::Stretch(), &LabelWymiary, &LabelSkr, &LabelDrukuj, &SpeedButtonSchowek,
                   &LabelZapisz, &ButtonListaZamk}});
  LabelWymiary.GetFont().Color = ui::clBlue;
  LabelSkr.GetFont().Color = ui::clBlue;
  // Events.
  ButtonListaZamk.OnClick = [this](ui::Component*) { ButtonListaZamkClick(); };
  CheckBoxJs.OnClick = [this](ui::Component*) { CheckBoxJsClick(); };
  SpeedButtonPol.OnClick = [this](ui::Component*) { SpeedButtonPolClick(); };
  LabelInny.OnClick = [this](ui::Component*) { LabelInnyClick(); };
  EditOpis.OnClick = [this](ui::Component*) { EditOpisClick(); };
  PageControlLista.OnChange = [this](ui::Component*) { PageControlListaChange(); };
  auto klik = [this](ui::Control& c, void (TFormLista::*h)()) { c.OnClick = [this, h](ui::Component*) { (this->*h)(); }; };
  klik(GroupBoxPola, &TFormLista::GroupBoxPolaClick);
  klik(GroupBoxMomenty, &TFormLista::MomentyClick);
  klik(GroupBoxWskaz, &TFormLista::GroupBoxWskazClick);
  klik(GroupBoxObwody, &TFormLista::GroupBoxObwodyClick);
  klik(GroupBoxJw, &TFormLista::GroupBoxJwClick);
  for (const char* n : {"LabelA", "LabelAvx", "LabelAvy"}) klik(Wartosc(n), &TFormLista::GroupBoxPolaClick);
  for (const char* n : {"LabelJt", "LabelJx", "LabelJy"}) klik(Wartosc(n), &TFormLista::MomentyClick);
  for (const char* n : {"LabelWt", "LabelWx", "LabelWy"}) klik(Wartosc(n), &TFormLista::GroupBoxWskazClick);
  for (const char* n : {"LabelObz", "LabelObw"}) klik(Wartosc(n), &TFormLista::GroupBoxObwodyClick);
  for (const char* n : {"LabelStw1", "LabelStw2", "LabelStJw"}) klik(Wartosc(n), &TFormLista::GroupBoxJwClick);
  for (const char* n : {"LabelStWcx", "LabelStWtx"}) klik(Wartosc(n), &TFormLista::LabelStWcxClick);
  for (const char* n : {"LabelStWcy", "LabelStWty"}) klik(Wartosc(n), &TFormLista::LabelStWcyClick);
  for (const char* n : {"LabelStWplx", "LabelStWply"}) klik(Wartosc(n), &TFormLista::LabelStWplxClick);
  for (const char* n : {"LabelStJx", "LabelStJy"}) klik(Wartosc(n), &TFormLista::LabelStJxClick);
  for (const char* n : {"LabelStIvx", "LabelStIvy"}) klik(Wartosc(n), &TFormLista::LabelStIvyClick);
  PaintBox1.OnPaint = [this](ui::Component*) { PaintBox1Paint(); };
  PaintBox1.OnMouseDown = [this](ui::Component*, ui::MouseButton b, ui::ShiftState, int x, int y) {
    PaintBox1MouseDown(b, x, y);
  };
  PaintBox1.OnMouseMove = [this](ui::Component*, ui::ShiftState, int x, int y) { PaintBox1MouseMove(x, y); };
  PaintBox1.OnMouseUp = [this](ui::Component*, ui::MouseButton b, ui::ShiftState, int x, int y) {
    PaintBox1MouseUp(b, x, y);
  };
  LabelWymiary.OnClick = [this](ui::Component*) { LabelWymiaryClick(); };
  LabelSkr.OnClick = [this](ui::Component*) { LabelSkrClick(); };
  Poziomy1.OnClick = [this](ui::Component*) { UstalKierunek(1); };
  Pionowy1.OnClick = [this](ui::Component*) { UstalKierunek(0); };
  LabelDrukuj.OnClick = [this](ui::Component*) { LabelDrukujClick(); };
  SpeedButtonSchowek.OnClick = [this](ui::Component*) { SpeedButtonSchowekClick(); };
  LabelZapisz.OnClick = [this](ui::Component*) { LabelZapiszClick(); };
}

// -------------------------------------------------------------- activation --

void TFormLista::FormActivate() {
  const Parametry& P = st_.ParametryPrzekroju;
  // 1. Zoom 1 and no pan for the list's own drawing.
  zapisanaSkala_ = st_.SkalaSzkicu;
  zapisanePowiekszenie_ = st_.PowiekszenieSzkicu;
  zapisanyX_ = st_.PrzesuniecieSzkicuX;
  zapisanyY_ = st_.PrzesuniecieSzkicuY;
  st_.PowiekszenieSzkicu = 1.0;
  st_.PrzesuniecieSzkicuX = st_.PrzesuniecieSzkicuY = 0;
  DopasujSzkic(st_, PaintBox1.Width(), PaintBox1.Height(), 0, P.yS, P.xS);
  UlozLinieWymiarowe(st_);
  Inny = TInnyUklad{};
  const double a = P.Alfa, c = std::cos(a), s = std::sin(a);
  Jx0 = c * c * P.Jx + s * s * P.Jy;
  Jy0 = s * s * P.Jx + c * c * P.Jy;
  Jxy0 = s * (P.Jy - P.Jx) * c;
  // 2.
  SetCaption(Sklej(" ", qd6::sekvio::Opis(P)));
  LabelSkr.SetVisible(st_.RodzajPrzekroju == StronaPrzekroju::Zlozone || st_.RodzajPrzekroju == StronaPrzekroju::Dowolne);
  CheckBoxJs.SetEnabled(!(P.JtPN == 0 || st_.RodzajPrzekroju == StronaPrzekroju::Uzebrowanie));
  CheckBoxJs.SetChecked(okno_.Stan.JtWgPN);
  EditOpis.SetText(qd6::sekvio::Opis(P));
  // 5. Axis names of the European code.
  const bool en = okno_.Stan.TrybEN;
  for (const auto* tab : {&kWymiarowanie}) (void)tab;  // the table is named for the reader only
  for (const auto& w : kWymiarowanie)
    if (w.OpisEN) Opis(w.NazwaOpisu).SetCaption(en ? w.OpisEN : w.Opis);
  for (const auto& w : kGeometria)
    if (w.OpisEN) Opis(w.NazwaOpisu).SetCaption(en ? w.OpisEN : w.Opis);
  PokazWartosci();
  // 7.
  if (okno_.Stan.StronaListy == 1 && st_.PrzekrojZastepczy) okno_.Stan.StronaListy = 2;
  PageControlLista.SetActivePageIndex(okno_.Stan.StronaListy);
}

void TFormLista::PokazStatyke() {
  const Parametry& P = st_.ParametryPrzekroju;
  const bool pn = CheckBoxJs.Checked();
  Wartosc("LabelA").SetCaption(W(st_, P.A, " cm^2"));
  Wartosc("LabelAvx").SetCaption(W(st_, P.Avx, " cm^2"));
  Wartosc("LabelAvy").SetCaption(W(st_, P.Avy, " cm^2"));
  Wartosc("LabelJt").SetCaption(pn ? W(st_, P.Jt, " cm^4(PN)") : W(st_, P.JtPN, " cm^4"));
  Wartosc("LabelWt").SetCaption(pn ? W(st_, P.Wt, " cm^3") : W(st_, P.WtPN, " cm^3"));
  std::string jx = W(st_, P.Jx, " cm^4"), jy = W(st_, P.Jy, " cm^4");
  std::string wx = W(st_, std::min(P.Wcx, P.Wtx), " cm^3"), wy = W(st_, std::min(P.Wcy, P.Wty), " cm^3");
  if (okno_.Stan.TrybEN) {
    std::swap(jx, jy);
    std::swap(wx, wy);
  }
  Wartosc("LabelJx").SetCaption(jx);
  Wartosc("LabelJy").SetCaption(jy);
  Wartosc("LabelWx").SetCaption(wx);
  Wartosc("LabelWy").SetCaption(wy);
  Wartosc("LabelObz").SetCaption(W(st_, P.ObwodZewn / 10, " cm"));
  Wartosc("LabelObw").SetCaption(W(st_, P.ObwodWewn / 10, " cm"));
  EditOpis.SetText(qd6::sekvio::Opis(P));
}

void TFormLista::PokazWartosci() {
  const Parametry& P = st_.ParametryPrzekroju;
  PokazStatyke();
  // Design page.
  const double a = P.Alfa, c = std::cos(a), s = std::sin(a);
  const double xpl = P.xS - (c * P.PrzesuniecieX - s * P.PrzesuniecieY);
  const double ypl = P.yS - (s * P.PrzesuniecieX + c * P.PrzesuniecieY);
  Wartosc("LabelStA").SetCaption(W(st_, P.A, " cm^2"));
  Wartosc("LabelStxS").SetCaption(W2(st_, P.xS / 10, "") + "/" + W2(st_, xpl / 10, " cm"));
  Wartosc("LabelStyS").SetCaption(W2(st_, P.yS / 10, "") + "/" + W2(st_, ypl / 10, " cm"));
  Wartosc("LabelStAlfa").SetCaption(W(st_, a * 180 / M_PI, "°"));
  Wartosc("LabelStAvx").SetCaption(W(st_, P.Avx, " cm^2"));
  Wartosc("LabelStAvy").SetCaption(W(st_, P.Avy, " cm^2"));
  Wartosc("LabelStIvx").SetCaption(W(st_, P.Ivx, " cm^4"));
  Wartosc("LabelStIvy").SetCaption(W(st_, P.Ivy, " cm^4"));
  for (const auto& [n, v] : {std::pair<const char*, double>{"LabelStWcx", P.Wcx}, {"LabelStWcy", P.Wcy},
                              {"LabelStWtx", P.Wtx}, {"LabelStWty", P.Wty}, {"LabelStWplx", P.Wplx},
                              {"LabelStWply", P.Wply}})
    Wartosc(n).SetCaption(W(st_, v, " cm^3"));
  Wartosc("LabelStJx").SetCaption(W(st_, P.Jx, " cm^4"));
  Wartosc("LabelStJy").SetCaption(W(st_, P.Jy, " cm^4"));
  Wartosc("LabelStix").SetCaption(W(st_, P.A > 0 ? std::sqrt(P.Jx / P.A) : 0, " cm"));
  Wartosc("LabelStiy").SetCaption(W(st_, P.A > 0 ? std::sqrt(P.Jy / P.A) : 0, " cm"));
  Wartosc("LabelStxT").SetCaption(W(st_, P.xT / 10, " cm"));
  Wartosc("LabelStyT").SetCaption(W(st_, P.yT / 10, " cm"));
  Wartosc("LabelStw1").SetCaption(W(st_, P.w1, " cm^2"));
  Wartosc("LabelStw2").SetCaption(W(st_, P.w2, " cm^2"));
  Wartosc("LabelStJw").SetCaption(W(st_, P.Jw, " cm^6"));
  // Geometric page.
  Wartosc("LabelGA").SetCaption(W(st_, P.A, " cm^2"));
  Wartosc("LabelGxS").SetCaption(W(st_, P.xS / 10, " cm"));
  Wartosc("LabelGyS").SetCaption(W(st_, P.yS / 10, " cm"));
  Wartosc("LabelGAlfa").SetCaption(W(st_, a * 180 / M_PI, "°"));
  Wartosc("LabelGSx").SetCaption(W(st_, P.A * P.yS / 10, " cm^3"));
  Wartosc("LabelGSy").SetCaption(W(st_, P.A * P.xS / 10, " cm^3"));
  Wartosc("LabelGJ1").SetCaption(W(st_, P.Jx, " cm^4"));
  Wartosc("LabelGJ2").SetCaption(W(st_, P.Jy, " cm^4"));
  Wartosc("LabelGJx").SetCaption(W(st_, Jx0, " cm^4"));
  Wartosc("LabelGJy").SetCaption(W(st_, Jy0, " cm^4"));
  Wartosc("LabelGJxy").SetCaption(W(st_, Jxy0, " cm^4"));
  const bool masa = !st_.PrzekrojZastepczy;
  for (const char* n : {"LabelMasa", "TekstMasa", "LabelGamma", "TekstGamma"}) Wartosc(n).SetVisible(masa);
  Wartosc("LabelMasa").SetCaption(okno_.TekstMasy());
  Wartosc("LabelGamma").SetCaption(okno_.SpeedButtonMat.Caption());
}

void TFormLista::ButtonListaZamkClick() {
  std::string o = EditOpis.Text();
  UstawOpis(st_.ParametryPrzekroju, o);
  Element(st_, 0).Parametry.Opis = st_.ParametryPrzekroju.Opis;
  if (OpisZmieniony) st_.Okno.NazwaUzytkownika = o;
  st_.SkalaSzkicu = zapisanaSkala_;
  st_.PowiekszenieSzkicu = zapisanePowiekszenie_;
  st_.PrzesuniecieSzkicuX = zapisanyX_;
  st_.PrzesuniecieSzkicuY = zapisanyY_;
  okno_.Stan.StronaListy = PageControlLista.ActivePageIndex();
  okno_.Stan.JtWgPN = CheckBoxJs.Checked();
  SetModalResult(ui::mrOk);
}

// ---------------------------------------------------------------- switches --

void TFormLista::CheckBoxJsClick() {
  okno_.Stan.JtWgPN = CheckBoxJs.Checked();
  PokazStatyke();
}

void TFormLista::SpeedButtonPolClick() {
  Parametry& P = st_.ParametryPrzekroju;
  double* v[] = {&P.A, &P.Avx, &P.Avy, &P.Jx, &P.Jy, &P.Jt, &P.JtPN};
  if (SpeedButtonPol.Caption() == "Połowa") {
    UstawOpis(P, Sklej("1/2", qd6::sekvio::Opis(P)));
    for (double* x : v) *x /= 2;
    SpeedButtonPol.SetCaption("Cały");
    SpeedButtonPol.SetHint("");
  } else {
    std::string o = qd6::sekvio::Opis(P);
    UstawOpis(P, o.size() >= 3 ? o.substr(3) : std::string());
    for (double* x : v) *x *= 2;
    SpeedButtonPol.SetCaption("Połowa");
    SpeedButtonPol.SetHint("Dla belki w płaszczyźnie symetrii");
  }
  Element(st_, 0).Parametry = P;
  PokazStatyke();
}

void TFormLista::PageControlListaChange() {
  SpeedButtonSchowek.SetEnabled(true);
  if (st_.PrzekrojZastepczy && PageControlLista.ActivePageIndex() == 1) PageControlLista.SetActivePageIndex(2);
  okno_.Stan.StronaListy = PageControlLista.ActivePageIndex();
}

// --------------------------------------------------------------- overrides --

bool TFormLista::Zmien(const std::string& tytul, const std::vector<std::string>& pola,
                       const std::vector<std::string>& teksty, std::vector<double>& wartosci) {
  TFormZmiana f;
  f.SetCaption(tytul);
  if (!okno_.Stan.PolozenieZmiany) {
    okno_.Stan.ZmianaX = Left() + 20;
    okno_.Stan.ZmianaY = Top() + 20;
  }
  f.SetBounds(okno_.Stan.ZmianaX, okno_.Stan.ZmianaY, f.Width(), f.Height());
  ui::Label* l[] = {&f.Label1, &f.Label2, &f.Label3};
  ui::Edit* e[] = {&f.Edit1, &f.Edit2, &f.Edit3};
  for (std::size_t i = 0; i < 3; ++i) {
    const bool jest = i < pola.size() && !pola[i].empty();
    l[i]->SetVisible(jest);
    e[i]->SetVisible(jest);
    if (jest) {
      l[i]->SetCaption(pola[i]);
      e[i]->SetText(i < teksty.size() ? teksty[i] : std::string());
    }
  }
  if (f.ShowModal() != ui::mrOk) return false;
  okno_.Stan.PolozenieZmiany = true;
  okno_.Stan.ZmianaX = f.Left();
  okno_.Stan.ZmianaY = f.Top();
  wartosci.clear();
  for (auto* x : e) wartosci.push_back(CzytajLiczbeEtykiety(x->Text()));
  return true;
}

namespace {
std::string Tekst(TFormLista& f, const char* n) { return f.Wartosc(n).Caption(); }
}  // namespace

void TFormLista::GroupBoxPolaClick() {
  std::vector<double> v;
  if (!Zmien("Pola przekroju", {"poprzeczne A", "na ścinanie Ay", "na ścinanie Az"},
             {Tekst(*this, "LabelA"), Tekst(*this, "LabelAvy"), Tekst(*this, "LabelAvx")}, v))
    return;
  Parametry& P = st_.ParametryPrzekroju;
  P.A = v[0];
  P.Avy = v[1];
  P.Avx = v[2];
  Element(st_, 0).Parametry = P;
  PokazWartosci();
  okno_.PokazWyniki();
}

void TFormLista::MomentyClick() {
  std::vector<double> v;
  if (!Zmien("Momenty bezwładności", {"na skręcanie Jt", "główny Jy", "główny Jz"},
             {Tekst(*this, "LabelJt"), Tekst(*this, "LabelJy"), Tekst(*this, "LabelJx")}, v))
    return;
  Parametry& P = st_.ParametryPrzekroju;
  P.Jt = v[0];
  P.Jy = v[1];
  P.Jx = v[2];
  Element(st_, 0).Parametry = P;
  PokazWartosci();
  okno_.PokazWyniki();
}

void TFormLista::GroupBoxJwClick() {
  std::vector<double> v;
  if (!Zmien("Parametry wycinkowe", {"Pole - w1", "Pole - w2", "Moment - Jw"},
             {Tekst(*this, "LabelStw1"), Tekst(*this, "LabelStw2"), Tekst(*this, "LabelStJw")}, v))
    return;
  Parametry& P = st_.ParametryPrzekroju;
  P.w1 = v[0];
  P.w2 = v[1];
  P.Jw = v[2];
  Element(st_, 0).Parametry = P;
  PokazWartosci();
}

void TFormLista::GroupBoxWskazClick() {
  std::vector<double> v;
  if (!Zmien("Wskaźniki przekroju", {"na skręcanie Wt", "na zginanie Wy", "na zginanie Wz"},
             {Tekst(*this, "LabelWt"), Tekst(*this, "LabelWy"), Tekst(*this, "LabelWx")}, v))
    return;
  Parametry& P = st_.ParametryPrzekroju;
  P.Wt = v[0];
  P.Wcy = P.Wty = v[1];
  P.Wcx = P.Wtx = v[2];
  Element(st_, 0).Parametry = P;
  PokazWartosci();
  okno_.PokazWyniki();
}

void TFormLista::GroupBoxObwodyClick() {
  std::vector<double> v;
  const bool jeden = st_.FlagiWynikow[7];
  if (!Zmien("Obwody", {"Zewnętrzny", jeden ? "" : "Wewnętrzny"}, {Tekst(*this, "LabelObz"), Tekst(*this, "LabelObw")},
             v))
    return;
  Parametry& P = st_.ParametryPrzekroju;
  P.ObwodZewn = v[0] * 10;
  if (!jeden) P.ObwodWewn = v[1] * 10;
  Element(st_, 0).Parametry = P;
  PokazWartosci();
}

namespace {
void DwaPola(TStanSekvio& st, TFormLista& f, const char* tytul, const char* a, const char* b, const char* la,
             const char* lb, double& x, double& y) {
  std::vector<double> v;
  if (!f.Zmien(tytul, {a, b}, {Tekst(f, la), Tekst(f, lb)}, v)) return;
  x = v[0];
  y = v[1];
  Element(st, 0).Parametry = st.ParametryPrzekroju;
  f.PokazWartosci();
}
}  // namespace

void TFormLista::LabelStWcxClick() {
  Parametry& P = st_.ParametryPrzekroju;
  DwaPola(st_, *this, "Wskaźniki przekroju", "Wcx", "Wtx", "LabelStWcx", "LabelStWtx", P.Wcx, P.Wtx);
}
void TFormLista::LabelStWcyClick() {
  Parametry& P = st_.ParametryPrzekroju;
  DwaPola(st_, *this, "Wskaźniki przekroju", "Wcy", "Wty", "LabelStWcy", "LabelStWty", P.Wcy, P.Wty);
}
void TFormLista::LabelStWplxClick() {
  Parametry& P = st_.ParametryPrzekroju;
  DwaPola(st_, *this, "Wskaźniki przekroju", "Wplx", "Wply", "LabelStWplx", "LabelStWply", P.Wplx, P.Wply);
}
void TFormLista::LabelStJxClick() {
  Parametry& P = st_.ParametryPrzekroju;
  DwaPola(st_, *this, "Momenty bezwładności", "Jx", "Jy", "LabelStJx", "LabelStJy", P.Jx, P.Jy);
  okno_.PokazWyniki();
}
void TFormLista::LabelStIvyClick() {
  Parametry& P = st_.ParametryPrzekroju;
  DwaPola(st_, *this, "Momenty bezwładności", "Ivx", "Ivy", "LabelStIvx", "LabelStIvy", P.Ivx, P.Ivy);
}

void TFormLista::EditOpisClick() {
  TFormZmiana f;
  f.SetCaption("Opis przekroju");
  f.Label1.Hide();
  f.Edit1.Hide();
  f.Label3.Hide();
  f.Edit3.Hide();
  f.Label2.SetCaption("Opis");
  f.Edit2.SetText(EditOpis.Text());
  ui::Resize(f, f.Edit2, 250, f.Edit2.Height());
  if (f.ShowModal() != ui::mrOk) return;
  Parametry& P = st_.ParametryPrzekroju;
  UstawOpis(P, f.Edit2.Text());
  Element(st_, 0).Parametry.Opis = P.Opis;
  OpisZmieniony = true;
  const std::string o = qd6::sekvio::Opis(P);
  SetCaption(Sklej(" ", o));
  EditOpis.SetText(o);
  okno_.LabelNazwa.SetCaption(o);
}

// -------------------------------------------------------------- other axes --

void TFormLista::LabelInnyClick() {
  const bool en = okno_.Stan.TrybEN;
  std::vector<double> v;
  if (!Zmien("Nowy układ współrzędnych",
             {en ? "początek Y0" : "początek X0", en ? "początek Z0" : "początek Y0", "kąt obrotu"},
             {FormatujWartoscZJednostka(st_, 2, " mm", Inny.X0), FormatujWartoscZJednostka(st_, 2, " mm", Inny.Y0),
              FormatujWartoscZJednostka(st_, 1, "°", Inny.Fi)},
             v))
    return;
  Inny.X0 = v[0];
  Inny.Y0 = v[1];
  Inny.Fi = v[2];
  Inny.Pokaz = true;
  const Parametry& P = st_.ParametryPrzekroju;
  const double A = P.A, dy = (P.yS - Inny.Y0) / 10, dx = (P.xS - Inny.X0) / 10;
  const double Ix = Jx0 + A * dy * dy, Iy = Jy0 + A * dx * dx, Ixy = Jxy0 + A * dx * dy;
  const double f = Inny.Fi * M_PI / 180, c = std::cos(f), s = std::sin(f);
  const double Ju = c * c * Ix + s * s * Iy - 2 * s * c * Ixy;
  const double Jv = s * s * Ix + c * c * Iy + 2 * s * c * Ixy;
  const double Juv = s * c * (Ix - Iy) + (c * c - s * s) * Ixy;
  Wartosc("LabelGJx").SetCaption(W(st_, Ju, " cm^4"));
  Wartosc("LabelGJy").SetCaption(W(st_, Jv, " cm^4"));
  Wartosc("LabelGJxy").SetCaption(W(st_, Juv, " cm^4"));
  Wartosc("LabelGSx").SetCaption(W(st_, (P.yS - Inny.Y0) * A / 10, " cm^3"));
  Wartosc("LabelGSy").SetCaption(W(st_, (P.xS - Inny.X0) * A / 10, " cm^3"));
  Opis("TekstGJx").SetCaption("Moment bezwładności Jx: ");
  Opis("TekstGJy").SetCaption("Moment bezwładności Jy: ");
  Opis("TekstGJxy").SetCaption("Moment dewiacji Jxy: ");
  for (const char* n : {"TekstGJx", "TekstGJy", "TekstGJxy", "TekstGSx", "TekstGSy"})
    Opis(n).GetFont().Color = ui::clBlue;
  PaintBox1.Invalidate();
}

// ------------------------------------------------------------ text blocks --

std::vector<std::pair<std::string, std::string>> TFormLista::BlokTekstu(bool drukarka) const {
  auto& self = const_cast<TFormLista&>(*this);
  const Parametry& P = st_.ParametryPrzekroju;
  std::vector<std::pair<std::string, std::string>> b;
  auto naglowek = [&b](const std::string& t) { b.push_back({t, ""}); };
  auto linia = [&b](const std::string& l, const std::string& w) { b.push_back({l, w}); };
  const bool pn = CheckBoxJs.Checked();
  switch (PageControlLista.ActivePageIndex()) {
    case 0:
      naglowek(st_.RodzajPrzekroju == StronaPrzekroju::Uzebrowanie ? "Pola przekroju żebra" : "Pola przekroju");
      linia("  poprzecz.A: ", W(st_, P.A, " cm^2"));
      linia("  Ay/Az: ", W(st_, P.Avy, "") + "/" + W(st_, P.Avx, " cm^2"));
      naglowek("Momenty bezwładności");
      linia("  skręcanie Js: ", st_.FlagiWynikow[1] ? "-" : pn ? W(st_, P.Jt, " cm^4") : W(st_, P.JtPN, " cm^4"));
      linia("  zginanie Jy: ", W(st_, P.Jy, " cm^4"));
      linia("  zginanie Jz: ", W(st_, P.Jx, " cm^4"));
      naglowek("Wskaźniki przekroju");
      linia("  na skręcanie Ws: ", st_.FlagiWynikow[1] ? "-" : pn ? W(st_, P.Wt, " cm^3") : W(st_, P.WtPN, " cm^3"));
      linia("  na zginanie Wy: ", W(st_, std::min(P.Wcy, P.Wty), " cm^3"));
      linia("  na zginanie Wz: ", W(st_, std::min(P.Wcx, P.Wtx), " cm^3"));
      linia("Obw.zewnętrzny: ", W(st_, P.ObwodZewn / 10, " cm"));
      break;
    case 1: {
      const int naStronie = okno_.Stan.Druk.RysunkowNaStronie;
      naglowek("Pola przekroju");
      linia("  A/Avx/Avy: ", W(st_, P.A, "") + "/" + W(st_, P.Avx, "") + "/" + W(st_, P.Avy, " cm^2"));
      naglowek("Momenty bezwładności (ścinanie)");
      if (P.Ivx > 0 || P.Ivy > 0) linia("  Ivx/Ivy: ", W(st_, P.Ivx, "") + "/" + W(st_, P.Ivy, " cm^4"));
      naglowek("Wskaźniki przekroju");
      linia("   Wcx/Wcy: ", W(st_, P.Wcx, "") + "/" + W(st_, P.Wcy, " cm^3"));
      linia("   Wtx/Wty: ", W(st_, P.Wtx, "") + "/" + W(st_, P.Wty, " cm^3"));
      linia("  Wplx/Wply: ", W(st_, P.Wplx, "") + "/" + W(st_, P.Wply, " cm^3"));
      naglowek("Momenty bezwładności");
      linia("   Jx/Jy: ", W(st_, P.Jx, "") + "/" + W(st_, P.Jy, " cm^4"));
      naglowek("Środek ciężkości");
      linia("  xS/yS/al: ", W(st_, P.xS, "") + "/" + W(st_, P.yS, " mm") + "/" + W(st_, P.Alfa * 180 / M_PI, "°"));
      if ((P.PrzesuniecieX != 0 || P.PrzesuniecieY != 0) && (!drukarka || naStronie < 5)) {
        const double a = P.Alfa, c = std::cos(a), s = std::sin(a);
        naglowek("Osie zginania plastycznego");
        linia("  xpl/ypl: ", W(st_, P.xS - (c * P.PrzesuniecieX - s * P.PrzesuniecieY), "") + "/" +
                                 W(st_, P.yS - (s * P.PrzesuniecieX + c * P.PrzesuniecieY), " mm"));
      }
      if ((!drukarka || naStronie < 4) && (P.xT != 0 || P.yT != 0)) {
        naglowek("Środek ścinania");
        linia("  xT/yT: ", W(st_, P.xT, "") + "/" + W(st_, P.yT, " mm"));
      }
      naglowek("Promienie bezwładności");
      linia("  ix/iy: ", W(st_, P.A > 0 ? std::sqrt(P.Jx / P.A) : 0, "") + "/" +
                             W(st_, P.A > 0 ? std::sqrt(P.Jy / P.A) : 0, " cm"));
      break;
    }
    default:
      linia("Pole przekroju A: ", W(st_, P.A, " cm^2"));
      naglowek("Środek ciężkości");
      linia("  xS/yS/al: ", W(st_, P.xS, "") + "/" + W(st_, P.yS, " mm") + "/" + W(st_, P.Alfa * 180 / M_PI, "°"));
      naglowek("Momenty statyczne");
      linia("  Sx/Sy: ", self.Wartosc("LabelGSx").Caption() + "/" + self.Wartosc("LabelGSy").Caption());
      naglowek("Główne momenty bezwładności");
      linia("   J1/J2: ", W(st_, P.Jx, "") + "/" + W(st_, P.Jy, " cm^4"));
      naglowek("Momenty bezwładności");
      linia("   Jx: ", self.Wartosc("LabelGJx").Caption());
      linia("   Jy: ", self.Wartosc("LabelGJy").Caption());
      linia("  Jxy: ", self.Wartosc("LabelGJxy").Caption());
      linia(" Masa: ", self.Wartosc("LabelMasa").Caption());
      linia("   ro: ", self.Wartosc("LabelGamma").Caption());
      break;
  }
  // Mechanical connectors of a timber set.
  if (st_.RodzajPrzekroju == StronaPrzekroju::Drewniane && okno_.RadioButtonGwozdzie.Checked() && okno_.RadioButtonGwozdzie.Visible()) {
    naglowek("Łączniki mechaniczne");
    const std::string odstep = drukarka ? "      s/d: " : "s/d: ";
    auto laczniki = [&](const ui::CheckBox& otw, const ui::Edit& s, const ui::Edit& d) {
      linia(odstep, (otw.Checked() ? "Otwory/" : "") + s.Text() + "/" + d.Text());
    };
    laczniki(okno_.CheckBoxOtw1, okno_.EditS1, okno_.EditD1);
    const int r = okno_.RadioGroupDrewno.ItemIndex();
    if (r >= 3 && r <= 6) laczniki(okno_.CheckBoxOtw3, okno_.EditS3, okno_.EditD3);
  }
  return b;
}

}  // namespace qd6::sekvio
