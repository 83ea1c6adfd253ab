#include "results/design/stal/stal_forma_otwory.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "results/design/stal/stal_forma_wspolne.h"
#include "results/design/stal/stal_stan.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

namespace {

constexpr const char* kHasloOtworow = "Stal/Osłabienie otworami";

double WartoscOtworu(const Wyniki& w, const ui::Edit& e) { return TekstNaLiczbe(w.Liczby, e.Text()); }

// A number field's text with its unit, the unit written once.
std::string ZJednostka(std::string t) {
  const std::string mm = " mm";
  if (t.size() >= mm.size() && t.compare(t.size() - mm.size(), mm.size(), mm) == 0) t.erase(t.size() - mm.size());
  return t + mm;
}

// The least spacing of holes of diameter φ (mm): trunc(2.5 φ) + 1.
double NajmniejszyRozstaw(double fi) { return std::trunc(2.5 * fi) + 1; }

}  // namespace

bool DaneMaterialoweOtworow(const Wyniki& w, int gatunek, double t, double& Re, double& Rm) {
  // Re by the thickness bands of the grade: t ≤ 16, ≤ 30 or ≤ 40, ≤ 50 or
  // ≤ 100; a band given as 0 has no data.
  struct Pasma {
    int od, doo;
    double Re16, Re30, Re40, Re50, Re100, Rm;
  };
  static const Pasma pasma[] = {{1, 1, 195, 0, 185, 0, 0, 315},      {2, 6, 235, 0, 225, 0, 215, 375},
                                {7, 10, 255, 0, 245, 0, 0, 410},     {11, 12, 355, 345, 0, 335, 0, 490},
                                {13, 13, 440, 430, 0, 420, 0, 560}};
  struct Stale {
    int gatunek;
    double Re, Rm;
  };
  static const Stale stale[] = {{14, 345, 470}, {16, 345, 470}, {15, 315, 440}, {17, 355, 490},
                                {19, 355, 490}, {21, 355, 490}, {18, 390, 510}, {20, 390, 510}};
  for (const Stale& s : stale)
    if (s.gatunek == gatunek) {
      Re = s.Re, Rm = s.Rm;
      return true;
    }
  for (const Pasma& p : pasma) {
    if (gatunek < p.od || gatunek > p.doo) continue;
    double re = 0;
    if (t <= 16)
      re = p.Re16;
    else if (p.Re30 > 0 && t <= 30)
      re = p.Re30;
    else if (p.Re40 > 0 && t <= 40)
      re = p.Re40;
    else if (p.Re50 > 0 && t <= 50)
      re = p.Re50;
    else if (p.Re100 > 0 && t > 40 && t <= 100)
      re = p.Re100;
    if (re > 0) {
      Re = re, Rm = p.Rm;
      return true;
    }
    break;
  }
  Komunikat(w, "BŁĄD", "Brak danych materiałowych", "", "OK");
  return false;
}

TFormOtwory::TFormOtwory(Wyniki& wyniki, int gatunek)
    : Form("TFormOtwory"),
      w_(wyniki),
      gatunek_(gatunek),
      pasy_{SpeedButtonPas1, SpeedButtonPas2, LabelFiPas,  LabelLiczbaPas, LabelAPas,      EditFiPas,
            EditLiczbaPas,   EditAPas,        UpDownFiPas, UpDownLiczbaPas, UpDownAPas,    true},
      srodnik_{SpeedButtonSrod1, SpeedButtonSrod2,  LabelFiStojka,  LabelLiczbaStojka, LabelAStojka,      EditFiStojka,
               EditLiczbaStojka, EditAStojka,       UpDownFiStojka, UpDownLiczbaStojka, UpDownAStojka, false} {
  SetCaption("Osłabienie otworami na łączniki");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  int grupa = 1;
  for (Grupa* g : {&pasy_, &srodnik_}) {
    ui::Label& naglowek = g->pas ? LabelPasy : LabelStojka;
    naglowek.SetCaption(g->pas ? "Otwory w pasach" : "Otwory w środniku");
    // At most one button of a pair down; both may be up.
    for (ui::SpeedButton* b : {&g->wLinii, &g->przestawione}) {
      b->SetGroupIndex(grupa);
      b->SetAllowAllUp(true);
    }
    g->lFi.SetCaption("Średnica otworów");
    g->fi.SetHint("Średnica otworów pod łączniki");
    g->fi.SetText("16 mm");
    g->lLiczba.SetCaption("Liczba szeregów");
    g->liczba.SetHint("Liczba szeregów otworów");
    g->liczba.SetText("2");
    g->lA.SetCaption("Odstęp a");
    g->a.SetHint("Odstęp pomiędzy osiami otworów");
    for (auto [l, e, u] : {std::tuple{&g->lFi, &g->fi, &g->uFi}, std::tuple{&g->lLiczba, &g->liczba, &g->uLiczba},
                           std::tuple{&g->lA, &g->a, &g->uA}}) {
      l->SetEnabled(false);
      e->SetEnabled(false);
      u->SetEnabled(false);
    }
    Podlacz(*g);
    ++grupa;
  }
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zamykanie okna i przyjęcie danych");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  // Each part of the section under its heading: the two patterns' buttons
  // (their pictures 40 pixels square) beside the diameter, the rows and the
  // spacing; the Enter prompt and the buttons at the foot.
  const auto czesc = [](ui::Label& naglowek, Grupa& g) {
    return ui::Column{&naglowek,
                      ui::Row{ui::Fixed(g.wLinii, 40, 40), ui::Fixed(g.przestawione, 40, 40),
                              ui::Grid(2, {&g.lFi, ui::Spin(g.fi, g.uFi, 7), &g.lLiczba, ui::Spin(g.liczba, g.uLiczba, 7),
                                           &g.lA, ui::Spin(g.a, g.uA, 7)})}};
  };
  ui::Describe(*this, {czesc(LabelPasy, pasy_), czesc(LabelStojka, srodnik_), &LabelEnter,
                       ui::Buttons{ui::Item(&SpeedButtonHelp).Size(28, 28), ui::Stretch(),
                                   ui::Item(&SpeedButtonAnuluj).MinWidth(80).Height(28), ui::Item(&ButtonOK).MinWidth(80).Height(28)}});
  OnActivate = [this](ui::Component*) {
    if (!aktywowany_) FormActivate();
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 2, kHasloOtworow); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    KlawiszPrzyciskuOK(w_, k, [this] { PokazOpisHasla(w_.Sufler, 2, kHasloOtworow); });
  };
}

double TFormOtwory::Szerokosc(const Grupa& g) const {
  return g.pas ? w_.Stal.SzerokoscPasa : w_.Stal.SzerokoscSrodnika;
}

int TFormOtwory::Parowanie(const Grupa& g) const { return g.pas ? std::max(1, w_.Stal.ParowanieOtworow) : 1; }

// The diameter and the rows while either button is down, the spacing
// while the staggered one is.
void TFormOtwory::Dostepnosc(const Grupa& g) {
  const bool uzyte = g.wLinii.Down() || g.przestawione.Down(), rozstaw = g.przestawione.Down();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&g.lFi, &g.fi, &g.uFi, &g.lLiczba, &g.liczba, &g.uLiczba})
    c->SetEnabled(uzyte);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&g.lA, &g.a, &g.uA}) c->SetEnabled(rozstaw);
}

// φ within the free width of the rows; the spacing follows a larger φ.
void TFormOtwory::OgraniczSrednice(const Grupa& g, double fi) {
  const int p = Parowanie(g);
  const int k = static_cast<int>(std::lround(WartoscOtworu(w_, g.liczba))) / p;
  const double granica = Szerokosc(g) / (2.5 * k + 0.5);
  if (fi > granica) fi = std::trunc(granica);
  g.fi.SetText(ZJednostka(F(w_, 0, fi)));
  if (2.5 * fi > WartoscOtworu(w_, g.a)) g.a.SetText(ZJednostka(F(w_, 0, NajmniejszyRozstaw(fi))));
}

// The rows within the free width (in pairs for paired flange holes); a
// single row of staggered holes goes in line.
void TFormOtwory::OgraniczLiczbe(const Grupa& g, int n) {
  const int p = Parowanie(g);
  const double fi = WartoscOtworu(w_, g.fi), W = Szerokosc(g);
  if (g.pas) {
    if (p == 2 && n % 2 != 0) n -= 1;
    const int najwiecej = fi > 0 ? static_cast<int>(std::trunc((W - 0.5 * fi) / (2.5 * fi))) * p : n;
    if (n > najwiecej) n = najwiecej;
  } else if (fi > 0 && n > (W - 0.5 * fi) / (2.5 * fi)) {
    n = static_cast<int>(std::trunc((W - 0.5 * fi) / (2.5 * fi)));
  }
  g.liczba.SetText(std::to_string(n));
  if (g.przestawione.Down() && n < 2) g.wLinii.SetDown(true);
  Dostepnosc(g);
}

void TFormOtwory::PoprawRozstaw(const Grupa& g) {
  const double fi = WartoscOtworu(w_, g.fi);
  double a = WartoscOtworu(w_, g.a);
  if (a < 2.5 * fi) a = NajmniejszyRozstaw(fi);
  if (a > 200) a = 200;
  g.a.SetText(ZJednostka(F(w_, 0, a)));
}

void TFormOtwory::Podlacz(Grupa& g) {
  Grupa* p = &g;
  PoleLiczbyStali(g.fi, LabelEnter, ButtonOK, false, [this, p] { OgraniczSrednice(*p, WartoscOtworu(w_, p->fi)); });
  g.uFi.OnClick = [this, p](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    OgraniczSrednice(*p, std::max(3.0, WartoscOtworu(w_, p->fi) + (b == ui::btNext ? 1 : -1)));
    ButtonOK.SetFocus();
  };
  PoleLiczbyStali(g.liczba, LabelEnter, ButtonOK, true,
                  [this, p] { OgraniczLiczbe(*p, static_cast<int>(std::lround(WartoscOtworu(w_, p->liczba)))); });
  g.uLiczba.OnClick = [this, p](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    const int krok = Parowanie(*p);
    const int n = static_cast<int>(std::lround(WartoscOtworu(w_, p->liczba))) + (b == ui::btNext ? krok : -krok);
    OgraniczLiczbe(*p, std::max(p->pas ? krok : 1, n));
    ButtonOK.SetFocus();
  };
  PoleLiczbyStali(g.a, LabelEnter, ButtonOK, false, [this, p] { PoprawRozstaw(*p); });
  g.uA.OnClick = [this, p](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    const double fi = WartoscOtworu(w_, p->fi);
    const double a = std::clamp(WartoscOtworu(w_, p->a) + (b == ui::btNext ? 1 : -1), NajmniejszyRozstaw(fi), 200.0);
    p->a.SetText(ZJednostka(F(w_, 0, a)));
    ButtonOK.SetFocus();
  };
  for (ui::SpeedButton* b : {&g.wLinii, &g.przestawione})
    b->OnClick = [this, p](ui::Component*) {
      Dostepnosc(*p);
      ButtonOK.SetFocus();
    };
}

// The defaults of a group: the largest diameter the rows leave room for
// when it is below 16 mm, and the least spacing of that diameter.
void TFormOtwory::DomyslneGrupy(const Grupa& g) {
  const int n = static_cast<int>(std::lround(WartoscOtworu(w_, g.liczba)));
  const int k = n / Parowanie(g);
  const double fiMax = Szerokosc(g) / (2.5 * k + 0.5);
  if (fiMax > 0 && fiMax < 16) g.fi.SetText(F(w_, 0, std::trunc(fiMax)) + " mm");
  g.a.SetText(F(w_, 0, NajmniejszyRozstaw(WartoscOtworu(w_, g.fi))) + " mm");
}

void TFormOtwory::FormActivate() {
  aktywowany_ = true;
  TStanStali& s = w_.Stal;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, kHasloOtworow);
  const TOpisPrzekrojuStali& o = s.OpisPrzekrojuStali;
  const double h = o.h, b = o.b, tw = o.tw, tf = o.tf, r = o.r;
  s.ParowanieOtworow = 1;
  switch (s.KsztaltPrzekroju) {
    case 1: case 15: case 19: case 20: case 101:
      s.ParowanieOtworow = 2;
      s.SzerokoscPasa = b / 2 - tw / 2 - r;
      s.SzerokoscSrodnika = h - 2 * (r + tf);
      break;
    case 21: case 121:
      s.SzerokoscPasa = b - tw - r;
      s.SzerokoscSrodnika = h - 2 * (r + tf);
      break;
    case 41:
      LabelPasy.SetCaption("Łącznik na ramieniu");
      LabelStojka.SetCaption("Łącznik na ramieniu");
      s.SzerokoscPasa = s.SzerokoscSrodnika = b - tw - r;
      break;
    case 42:
      LabelPasy.SetCaption("Na krótkim ramieniu");
      LabelStojka.SetCaption("Na długim ramieniu");
      s.SzerokoscPasa = b - tw - r;
      s.SzerokoscSrodnika = h - tw - r;
      break;
    case 61: case 62:
      LabelPasy.SetCaption("Łącznik na pasie");
      s.ParowanieOtworow = 2;
      s.SzerokoscPasa = b / 2 - tw / 2 - r;
      break;
    case 63: case 66:
      LabelPasy.SetCaption("Łącznik na pasie");
      s.ParowanieOtworow = 2;
      s.SzerokoscPasa = b / 2 - tw / 2 - r;
      s.SzerokoscSrodnika = h / 2 - tf - r;
      break;
    case 84:
      LabelStojka.SetCaption("Łączniki na stójkach");
      s.SzerokoscPasa = b - 2 * (tw + r);
      s.SzerokoscSrodnika = h - 2 * (tf - r);
      break;
    case 92:
      LabelPasy.SetCaption("Łącznik");
      s.SzerokoscPasa = h;
      break;
    default:
      break;
  }
  // Sections of one flange part alone have no web group.
  const std::uint8_t k = s.KsztaltPrzekroju;
  const bool bezSrodnika = k == 61 || k == 62 || k == 92;
  for (ui::Control* c : std::initializer_list<ui::Control*>{
           &LabelStojka, &SpeedButtonSrod1, &SpeedButtonSrod2, &LabelFiStojka, &EditFiStojka, &UpDownFiStojka,
           &LabelLiczbaStojka, &EditLiczbaStojka, &UpDownLiczbaStojka, &LabelAStojka, &EditAStojka, &UpDownAStojka})
    c->SetVisible(!bezSrodnika);
  DomyslneGrupy(pasy_);
  DomyslneGrupy(srodnik_);
  ButtonOK.SetFocus();
}

bool TFormOtwory::PoleNetto(const Grupa& g, double& pole) {
  pole = 0;
  if (!g.wLinii.Down() && !g.przestawione.Down()) return true;
  const TStanStali& s = w_.Stal;
  const TOpisPrzekrojuStali& o = s.OpisPrzekrojuStali;
  const int p = Parowanie(g);
  const int n = static_cast<int>(std::lround(WartoscOtworu(w_, g.liczba)));
  const double fi = WartoscOtworu(w_, g.fi), a = WartoscOtworu(w_, g.a);
  const bool przestawione = g.przestawione.Down();
  // Every error that applies is shown; then the dialog stays.
  bool blad = false;
  if (g.pas && n % p != 0) {
    Komunikat(w_, "BŁĄD", "Musi być parzysta liczba rzędów", "", "OK");
    blad = true;
  }
  if (przestawione && n < 2) {
    Komunikat(w_, "BŁĄD", "Nie może być jeden rząd", "", "OK");
    blad = true;
  }
  if (fi > Szerokosc(g) / (2.5 * (n / p) + 0.5)) {
    Komunikat(w_, "BŁĄD", "Za duża średnica otworu", "lub za dużo rzędów", "OK");
    blad = true;
  }
  if (przestawione && 2.5 * fi > a) {
    Komunikat(w_, "BŁĄD", "Za mały rozstaw otworów", "", "OK");
    blad = true;
  }
  if (przestawione && a > 200) Komunikat(w_, "UWAGA", "Za duży rozstaw otworów", "", "OK");
  if (blad) return false;
  const std::uint8_t k = s.KsztaltPrzekroju;
  // The part holed: a flange b × tf, or the web (h − 2 tf) × tw.
  const double t = g.pas ? o.tf : o.tw, szer = g.pas ? o.b : o.h - 2 * o.tf;
  if (!przestawione) {
    pole = szer * t - t * fi * n;
  } else {
    // The zigzag section through all holes, and the straight one through
    // every other row: the smaller one governs.
    const double sRz = (szer - 4 * fi) / (n - 1), gRz = a / 2;
    const double zygzak = t * (4 * fi + (n - 1) * std::sqrt(sRz * sRz + gRz * gRz)) - t * n * fi;
    const double prosty = szer * t - t * fi * (n / 2);
    pole = std::min(zygzak, prosty);
  }
  if (g.pas) {
    if (k == 1 || k == 15 || k == 19 || k == 20 || k == 21 || k == 84) pole *= 2;
    if (k == 101 || k == 121) pole *= 4;
  } else if (k == 84 || k == 101 || k == 121) {
    pole *= 2;
  }
  // The Polish code counts the net section by 0.8 Rm / Re of the steel; a
  // web without material data counts nothing.
  if (!s.NormaStaliEN) {
    double Re = 0, Rm = 0;
    if (DaneMaterialoweOtworow(w_, gatunek_, t, Re, Rm))
      pole *= 0.8 * Rm / Re;
    else if (!g.pas)
      pole = 0;
  }
  return true;
}

void TFormOtwory::ButtonOKClick() {
  TStanStali& s = w_.Stal;
  double Af = 0, Aw = 0;
  if (!PoleNetto(pasy_, Af)) return;
  if (SpeedButtonSrod1.Visible() && !PoleNetto(srodnik_, Aw)) return;
  const double A = s.OpisPrzekrojuStali.A;
  const double netto = std::min(Af / 100 + Aw / 100, A);
  s.OslabienieOtworami = A > 0 ? (1 - netto / A) * 100 : 100;
  SetModalResult(ui::mrOk);
}

namespace {

const ui::FormRegistration kRejestracjaOtworow{"Varnel6", "TFormOtwory", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) { return std::make_unique<TFormOtwory>(w, 1); });
}};

}  // namespace

}  // namespace qd6::wyniki
