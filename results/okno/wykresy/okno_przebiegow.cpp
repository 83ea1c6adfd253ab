#include "results/okno/wykresy/okno_przebiegow.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/obroty.h"
#include "results/listy/lista.h"
#include "results/listy/okno_listy.h"
#include "results/rysunki/rysunek.h"
#include "results/rysunki/wiersz_przebiegu.h"
#include "results/rysunki/wydruk.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

namespace {

constexpr int WysokoscWiersza = 45;  // pixels a row
constexpr int Rzedna = 22;           // the longest ordinate
constexpr int KrokKreskowania = 4;
// The paint box of the long window and of the short one.
constexpr int SzerokoscDluga = 520, SzerokoscKrotka = 289;

int Miejsca(const Wyniki& w) { return w.Liczby.MiejscaDziesietneRysunku; }

// Rows by model type: plane beams and frames N, V, M; grillages V, T, M;
// space frames every force, the y and z components exchanged in a task of
// EN axes.
std::vector<std::pair<std::string, int>> WierszeSil(const Wyniki& w) {
  const TypModeluZadania t = w.TypModelu();
  if (t == TypModeluZadania::BelkaProsta || t == TypModeluZadania::RamaPlaska) return {{"N", 0}, {"V", 1}, {"M", 5}};
  if (t == TypModeluZadania::Ruszt) return {{"V", 1}, {"T", 3}, {"M", 5}};
  const bool en = w.Menu.UkladOsiEN;
  return {{"N", 0}, {"Vy", en ? 2 : 1}, {"Vz", en ? 1 : 2}, {"T", 3}, {"My", en ? 5 : 4}, {"Mz", en ? 4 : 5}};
}

// Rows of stresses: the minus side above the plus side, then the shears
// the model type has. A grillage's shear comes from its one transverse
// force, the shear that plane frames show.
std::vector<std::pair<std::string, int>> WierszeNaprezen(const Wyniki& w) {
  const TypModeluZadania t = w.TypModelu();
  if (t == TypModeluZadania::BelkaProsta || t == TypModeluZadania::RamaPlaska) return {{"n-", 1}, {"n+", 0}, {"t", 2}};
  if (t == TypModeluZadania::Ruszt) return {{"n-", 1}, {"n+", 0}, {"tz", 2}, {"ts", 4}};
  return {{"n-", 1}, {"n+", 0}, {"ty", 2}, {"tz", 3}, {"ts", 4}};
}

// Rows of a beam across plane elements, by model type, of the components
// chosen: walls their in-plane N, V, M; plates V, T, M; shells all six.
std::vector<std::pair<std::string, int>> WierszeBelki(TypModeluZadania t, const std::array<std::uint8_t, 6>& skladowe) {
  std::vector<std::pair<std::string, int>> w;
  if (t == TypModeluZadania::Tarcza || t == TypModeluZadania::OsiowaSymetria)
    w = {{"N", 0}, {"V", 1}, {"M", 5}};
  else if (t == TypModeluZadania::Plyta)
    w = {{"V", 2}, {"T", 3}, {"M", 4}};
  else
    w = {{"N", 0}, {"Vy", 1}, {"Vz", 2}, {"T", 3}, {"My", 4}, {"Mz", 5}};
  std::vector<std::pair<std::string, int>> wybrane;
  for (const auto& r : w)
    if (skladowe[static_cast<std::size_t>(r.second)] != 0) wybrane.push_back(r);
  return wybrane;
}

// The walk of the hatch over the result points of the chain's bars (their
// ends and the inner points the analysis gave them) with a line every 4
// pixels, each stretch between two points getting at least one: false when
// the lines run past the window's right margin. The even samples the window
// adds for drawing do not count: the points of the analysis decide.
bool KrokAnalizyWystarcza(const Wyniki& w, const TPrzebiegi& p, int W) {
  std::vector<double> s;
  for (std::size_t j = 0; j < p.Prety.size() && j + 1 < p.Poczatki.size(); ++j) {
    const std::int32_t b = p.Prety[j];
    const std::int32_t n =
        b >= 1 && static_cast<std::size_t>(b - 1) < w.PunktyPosrednie.size() ? w.PunktyPosrednie[b - 1] : 0;
    const double a = p.Poczatki[j], d = p.Poczatki[j + 1] - a;
    for (std::int32_t k = 0; k <= n + 1; ++k) s.push_back(a + d * k / (n + 1));
  }
  if (s.size() < 2 || W <= 30) return true;
  const double x0 = s.front(), L = p.Dlugosc;
  int q = 0;
  for (std::size_t i = 1; i < s.size(); ++i) {
    if (!(s[i] > s[i - 1])) continue;
    double g;
    do {
      q += 4;
      if (q > W - 22) return false;
      g = x0 + (L - x0) * q / (W - 30);
    } while (!(g > s[i]));
  }
  return true;
}

std::string MiejsceTekst(const Wyniki& w, double x) {
  std::string t = FormatujWartosc(w.Liczby, 0, 4, 4, x);
  t += " m";
  return t;
}

// The caption's tail: the kind of values and, for the envelope, which
// extremes and, for a beam's, the force that governs it (`wg` as the beam
// dialog codes it; the bar envelopes name none: their governing component
// is the task's, not the beam dialog's).
std::string OpisWartosci(const Wyniki& w, std::uint8_t wg = 0) {
  const UstawieniaWynikow& m = w.Menu;
  if (w.BiezacyWariant >= 1) {
    if (w.BiezacyWariant > w.LiczbaBazowych()) return " (def.)";
    return m.CharakterWar ? " (char.)" : " (obl.)";
  }
  std::string t = m.MaxObw ? " (Max" : m.MinObw ? " (Min" : " (Max/Min";
  const TypModeluZadania typ = w.TypModelu();
  const std::vector<const char*> sily = typ == TypModeluZadania::Plyta ? std::vector<const char*>{"V", "T", "M"}
                                        : typ == TypModeluZadania::Tarcza || typ == TypModeluZadania::OsiowaSymetria
                                            ? std::vector<const char*>{"N", "V", "M"}
                                            : std::vector<const char*>{"N", "Vy", "Vz", "T", "My", "Mz"};
  if (wg >= 1 && wg <= sily.size()) t += std::string(" wg ") + sily[wg - 1u];
  t += ')';
  t += m.CharakterObw ? " (char.)" : " (obl.)";
  return t;
}

}  // namespace

TFormPrzebiegSW::TFormPrzebiegSW(Wyniki& w, const TPrzebiegi& przebiegi, int wierszUgiec)
    : Form("TFormPrzebiegSW"), p_(przebiegi), w_(w) {
  SetColor(KolorTlaOkien());
  if (wierszUgiec >= UgiecieX && wierszUgiec <= UgiecieZ) {
    const char* nazwy[3] = {"uX", "uY", "uZ"};
    wiersze_ = {{nazwy[wierszUgiec - UgiecieX], wierszUgiec}};
    SetCaption("Przebieg ugięć" + OpisWartosci(w_));
  } else if (p_.Rodzaj == RodzajPrzebiegu::Naprezenia) {
    wiersze_ = WierszeNaprezen(w_);
    SetCaption("Przebiegi naprężeń [MPa]" + OpisWartosci(w_));
  } else if (p_.Rodzaj == RodzajPrzebiegu::Belka) {
    wiersze_ = WierszeBelki(w.TypModelu(), p_.SkladoweBelki);
    SetCaption("Przebiegi sił wewnętrznych" + OpisWartosci(w_, p_.ObwiedniaBelkiWg));
  } else {
    wiersze_ = WierszeSil(w_);
    SetCaption("Przebiegi sił wewnętrznych" + OpisWartosci(w_));
  }
  // The panels are as tall as the rows need, at least as the buttons, "OK"
  // below "Rysuj" or at the bottom.
  const int P = static_cast<int>(wiersze_.size()) * WysokoscWiersza + 40;
  const int panel = std::max(P, 154 + 25 + 1 + 25 + 1);
  PaintBoxSW.SetHint("Kliknij aby poznać wartości");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  SpeedButtonMax.SetCaption("M");
  SpeedButtonMax.SetGroupIndex(1);
  SpeedButtonMax.SetAllowAllUp(true);
  Label1.SetCaption("Stała skala");
  SpeedButtonOdczyt.SetCaption("Odczyt");
  SpeedButtonOdczyt.SetHint("Odczyt wartości w zadanym miejscu");
  SpeedButtonLista.SetCaption("Lista");
  SpeedButtonLista.SetHint("Lista wartości");
  // The list carries forces or stresses; a displacement course has none.
  SpeedButtonLista.SetVisible(p_.Rodzaj != RodzajPrzebiegu::Ugiecia &&
                              !(wiersze_.size() == 1 && wiersze_[0].second >= UgiecieX));
  SpeedButtonRys.SetCaption("Rysuj");
  SpeedButtonRys.SetHint("Rysowanie przebiegu");
  EditX.SetHint("Współrzędna miejsca odczytu");
  UpDownX.Min = -1000000;
  UpDownX.Max = 1000000;
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zamykanie okna");
  // The course's picture (its documented width, as tall as its rows) with
  // "1:1" in its corner; the tools beside it, OK at the foot.
  ui::Describe(*this, {ui::Row{ui::Group(Panel1, {ui::Fixed(PaintBoxSW, SzerokoscDluga, panel)}),
                               ui::Group(Panel2, {ui::Row{&SpeedButtonHelp, &SpeedButtonMax}, ui::Row{&Label1, &CheckBoxSkala},
                                                  ui::Fill(SpeedButtonOdczyt), ui::Spin(EditX, UpDownX, 10),
                                                  ui::Fill(SpeedButtonLista), ui::Fill(SpeedButtonRys), ui::Stretch(),
                                                  ui::Fill(ButtonOK)})}
                           .Gap(10)},
               {&SpeedButton1_1});

  OnActivate = [this](ui::Component*) { FormActivate(); };
  PaintBoxSW.OnPaint = [this](ui::Component*) { PaintBoxSWPaint(); };
  PaintBoxSW.OnMouseMove = [this](ui::Component*, ui::ShiftState, int x, int) { PaintBoxSWMouseMove(x); };
  PaintBoxSW.OnMouseUp = [this](ui::Component*, ui::MouseButton, ui::ShiftState, int x, int) {
    PaintBoxSWMouseUp(x);
  };
  CheckBoxSkala.OnClick = [this](ui::Component*) {
    PaintBoxSWPaint();
    ButtonOK.SetFocus();
  };
  SpeedButtonOdczyt.OnClick = [this](ui::Component*) { SpeedButtonCzytajClick(); };
  SpeedButtonLista.OnClick = [this](ui::Component*) { LabelListaClick(); };
  SpeedButtonRys.OnClick = [this](ui::Component*) { SpeedButtonRysClick(); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    PokazOpisHasla(w_.Sufler, 2, Haslo());
    ButtonOK.SetFocus();
  };
  SpeedButtonMax.OnClick = [this](ui::Component*) {
    SpeedButtonMaxClick();
    PaintBoxSWPaint();
  };
  EditX.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { EditXKeyPress(k); };
  UpDownX.OnClick = [this](ui::Component*, ui::UDBtnType b) { UpDownXClick(b); };
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  // "1:1" in the picture's corner while the main picture is zoomed.
  SpeedButton1_1.SetCaption("1:1");
  SpeedButton1_1.SetVisible(false);
  SpeedButton1_1.OnClick = [this](ui::Component*) {
    if (JedenDoJeden) JedenDoJeden();
    SpeedButton1_1.SetVisible(false);
    ButtonOK.SetFocus();
  };
}

const char* TFormPrzebiegSW::Haslo() const {
  if (wiersze_.size() == 1 && wiersze_[0].second >= UgiecieX) return "Ugięcia/Przebieg";
  return p_.Rodzaj == RodzajPrzebiegu::Naprezenia ? "Naprężenia/Przebieg" : "Siły wewnętrzne/Przebieg";
}

void TFormPrzebiegSW::SpeedButtonMaxClick() {
  // A new width drops the read-out line, which no longer stands where it was.
  SpeedButtonOdczyt.SetEnabled(false);
  const bool dlugie = SpeedButtonMax.Down();
  SpeedButtonMax.SetHint(dlugie ? "Krótkie okno" : "Długie okno");
  const int W = dlugie ? SzerokoscDluga : SzerokoscKrotka;
  ui::Resize(*this, PaintBoxSW, W, 0);
  SpeedButton1_1.SetBounds(Panel1.Width() - 27, Panel1.Height() - 27, 25, 25);
  ButtonOK.SetFocus();
}

bool TFormPrzebiegSW::Razem() const { return p_.Obwiednia && w_.Menu.RazemObw; }
bool TFormPrzebiegSW::TylkoMinimum() const {
  return p_.Obwiednia && !w_.Menu.RazemObw && !w_.Menu.MaxObw;
}

int TFormPrzebiegSW::Kolumna(double x) const {
  const int W = PaintBoxSW.Width();
  return p_.Dlugosc > 0 ? 10 + Zaokraglij(x * (W - 32) / p_.Dlugosc) : 10;
}

double TFormPrzebiegSW::Miejsce(int u) const {
  const int W = PaintBoxSW.Width();
  u = std::clamp(u, 10, W - 22);
  return p_.Dlugosc * (u - 10) / (W - 32);
}

void TFormPrzebiegSW::FormActivate() {
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, Haslo());
  // The window opens long.
  SpeedButtonMax.SetDown(true);
  SpeedButtonMaxClick();
  SpeedButton1_1.SetVisible(w_.Rysunek.Powiekszenie != 1);
  // In the envelope shown with both extremes there is no read-out.
  const bool odczyt = !Razem();
  EditX.SetVisible(odczyt);
  UpDownX.SetVisible(odczyt);
  SpeedButtonOdczyt.SetVisible(odczyt);
  PaintBoxSW.SetCursor(ui::crDefault);
  if (!odczyt) PaintBoxSW.SetHint("");
  EditX.SetText(MiejsceTekst(w_, p_.Polozenia.empty() ? 0 : p_.Polozenia.front()));
  PaintBoxSWPaint();
  ButtonOK.SetFocus();
}

void TFormPrzebiegSW::PaintBoxSWPaint() {
  ui::Canvas& c = PaintBoxSW.Canvas();
  const int W = PaintBoxSW.Width(), H = PaintBoxSW.Height();
  const ui::Color granat = ui::clNavy;
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Color = ui::clAqua;
  c.Pen.Style = ui::psSolid;
  c.Brush.Color = ui::clAqua;
  c.Brush.Style = ui::bsSolid;
  c.Rectangle(0, 0, W, H);
  // The distance axis with the chain's length at its end.
  c.Pen.Color = granat;
  c.Pen.Width = 1;
  c.MoveTo(10, 20);
  c.LineTo(W - 20, 20);
  c.Font.Size = 8;
  c.Font.Style = 0;
  c.Font.Color = granat;
  const double L = p_.Dlugosc;
  std::string dl = FormatujLiczbe(w_.Liczby, Miejsca(w_), L);
  dl += 'm';
  c.TextOut(W - c.TextWidth(dl) - 12, 0, dl);
  c.MoveTo(W - 20, 12);
  c.LineTo(W - 20, 19);
  const double krok = KrokPodzialki(L);
  if (krok > 0) {
    const int n = static_cast<int>(std::trunc(L / krok + 1e-9));
    for (int i = 1; i <= n; ++i) {
      const int q = 10 + Zaokraglij((W - 30) * i * krok / L);
      const std::string t = FormatujWartosc(w_.Liczby, 0, 4, 2, i * krok);
      c.Pen.Color = granat;
      c.Pen.Style = ui::psSolid;
      c.TextOut(q - c.TextWidth(t) / 2, 0, t);
      c.MoveTo(q, 12);
      c.LineTo(q, 19);
      c.Pen.Color = ui::clSilver;
      c.Pen.Style = ui::psDot;
      c.MoveTo(q, 19);
      c.LineTo(q, H);
    }
  }
  c.Pen.Style = ui::psSolid;
  if (!KrokAnalizyWystarcza(w_, p_, W)) {
    // Every place along the chain needs a line of its own, 4 pixels apart:
    // too many places for the window's width.
    c.Font.Style = ui::fsBold;
    c.Font.Size = 10;
    c.Font.Color = ui::clRed;
    const std::string t1 = "Zwiększ krok analizy", t2 = "lub zwiększ szerokość okna";
    c.TextOut(W / 2 - c.TextWidth(t1) / 2, H / 2, t1);
    c.TextOut(W / 2 - c.TextWidth(t2) / 2, H / 2 + c.TextHeight(t1), t2);
    c.Font.Style = 0;
    c.Font.Size = 8;
    return;
  }
  for (std::size_t r = 0; r < wiersze_.size(); ++r)
    RysujPrzebieg(c, static_cast<int>(r) + 1, wiersze_[r].second, wiersze_[r].first);
}

void TFormPrzebiegSW::RysujPrzebieg(ui::Canvas& c, int r, int k, const std::string& nazwa) {
  const int W = PaintBoxSW.Width();
  TUkladWiersza u;
  u.Lewo = 10;
  u.Prawo = W - 22;
  u.Zero = WysokoscWiersza * r - 1;
  u.Rzedna = Rzedna;
  u.Krok = KrokKreskowania;
  u.Srodek = W / 2;
  c.Brush.Color = ui::clAqua;
  RysujWierszPrzebiegu(w_, c, p_, k, nazwa, {Razem(), TylkoMinimum(), CheckBoxSkala.Checked()}, u);
}

void TFormPrzebiegSW::PokazOdczytPrzebiegu(int p, double x) {
  WartosciPrzebiegu A{}, B{};
  if (!WartosciWMiejscu(w_, p_, x, A, B)) return;
  ui::Canvas& c = PaintBoxSW.Canvas();
  const int W = PaintBoxSW.Width();
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Color = ui::clNavy;
  c.Pen.Width = 1;
  c.Pen.Style = ui::psSolid;
  c.MoveTo(p, 0);
  c.LineTo(p, W);
  c.Font.Style = 0;
  c.Font.Color = ui::clNavy;
  c.Brush.Style = ui::bsClear;
  auto napisz = [&](int y, const std::string& t) {
    const int tw = c.TextWidth(t);
    c.TextOut(p + 1 + tw > W ? W - tw : p + 1, y, t);
  };
  napisz(0, FormatujWartosc(w_.Liczby, 0, 4, 4, x));
  const bool minimum = TylkoMinimum();
  for (std::size_t j = 0; j < wiersze_.size(); ++j) {
    const std::size_t k = static_cast<std::size_t>(wiersze_[j].second);
    napisz(WysokoscWiersza * static_cast<int>(j) + 41, FormatujLiczbe(w_.Liczby, Miejsca(w_), minimum ? B[k] : A[k]));
  }
  c.Brush.Style = ui::bsSolid;
  XOdczytu = x;
}

void TFormPrzebiegSW::PaintBoxSWMouseMove(int u) {
  if (Razem()) return;
  EditX.SetText(MiejsceTekst(w_, Miejsce(u)));
}

void TFormPrzebiegSW::PaintBoxSWMouseUp(int u) {
  if (Razem()) return;
  const int W = PaintBoxSW.Width();
  u = std::clamp(u, 10, W - 22);
  PaintBoxSWPaint();
  PokazOdczytPrzebiegu(u, Miejsce(u));
}

void TFormPrzebiegSW::SpeedButtonCzytajClick() {
  PaintBoxSWPaint();
  XOdczytu = std::clamp(TekstNaLiczbe(w_.Liczby, EditX.Text()), 0.0, p_.Dlugosc);
  PokazOdczytPrzebiegu(Kolumna(XOdczytu), XOdczytu);
  SpeedButtonOdczyt.SetEnabled(false);
  ButtonOK.SetFocus();
}

void TFormPrzebiegSW::EditXKeyPress(ui::KeyChar& klawisz) {
  SpeedButtonOdczyt.SetEnabled(true);
  if (klawisz == '\r') {
    klawisz = 0;
    XOdczytu = TekstNaLiczbe(w_.Liczby, EditX.Text());
    EditX.SetText(MiejsceTekst(w_, XOdczytu));
    SpeedButtonCzytajClick();
    return;
  }
  FiltrujZnakLiczby(false, false, klawisz);
}

void TFormPrzebiegSW::UpDownXClick(ui::UDBtnType przycisk) {
  SpeedButtonOdczyt.SetEnabled(true);
  XOdczytu = std::clamp(TekstNaLiczbe(w_.Liczby, EditX.Text()) + (przycisk == ui::btNext ? 0.1 : -0.1), 0.0, p_.Dlugosc);
  EditX.SetText(MiejsceTekst(w_, XOdczytu));
  ButtonOK.SetFocus();
}

void TFormPrzebiegSW::LabelListaClick() {
  Wyniki& w = w_;
  auto wiersze = [](const std::vector<WartosciPrzebiegu>& v) {
    std::vector<Wiersz11> r(v.size(), Wiersz11{});
    for (std::size_t i = 0; i < v.size(); ++i) std::copy_n(v[i].begin(), 6, r[i].begin());
    return r;
  };
  const std::vector<Wiersz11> max = wiersze(p_.Wartosci), min = wiersze(p_.Minima);
  const bool dwie = Razem();
  const bool naprezenia = p_.Rodzaj == RodzajPrzebiegu::Naprezenia;
  TFormListy f(w, [&](TLista& l) {
    BudujListePrzebiegu(w, p_.Polozenia, max, min, dwie, naprezenia, l);
    l.Tytul = (naprezenia ? "Lista naprężeń" : "Lista sił wewnętrznych") + PrzyrostekTytulu(w, false, true);
  });
  f.CheckBoxNumery.SetVisible(false);
  f.HaslaSuflera = {"Przebieg/Lista"};
  f.ShowModal();
  ButtonOK.SetFocus();
}

void TFormPrzebiegSW::SpeedButtonRysClick() {
  Wyniki& w = w_;
  // The printed or saved picture carries the courses at this window's place.
  TDrukPrzebiegu& d = w.Rysunek.DrukPrzebiegu;
  d.Przebiegi = &p_;
  d.Lewy = Left();
  d.Gora = Top();
  d.Szerokosc = PaintBoxSW.Width();
  d.SzerokoscPanelu = w.Rysunek.SzerokoscRysunku;
  d.StalaSkala = CheckBoxSkala.Checked();
  d.Razem = Razem();
  d.Minimum = TylkoMinimum();
  d.Wiersze = wiersze_;
  DrukujRysunek(w);
  d = TDrukPrzebiegu{};
  ButtonOK.SetFocus();
}

namespace {

// The force courses of a fresh state, no bar picked yet.
struct StanPrzebiegow {
  Wyniki w;
  TPrzebiegi p;
};

const ui::FormRegistration kRejestracjaPrzebiegow{"Varnel6", "TFormPrzebiegSW", [] {
  return ui::MakeSample<StanPrzebiegow>(
      [](StanPrzebiegow& s) { return std::make_unique<TFormPrzebiegSW>(s.w, s.p, 0); });
}};

}  // namespace

}  // namespace qd6::wyniki
