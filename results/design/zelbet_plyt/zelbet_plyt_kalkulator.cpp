// The bar calculator of the RC design ("Kalkulator wkładek").
#include "results/design/zelbet_plyt/zelbet_plyt_kalkulator.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "results/zestaw_okien/klawisze_dialogow.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_belki.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_zadaj.h"
#include "results/design/zelbet_plyt/zelbet_plyt_stan.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/rejestracja_formy.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

namespace {

// The single bar diameters, mm (the stirrups take the first five).
constexpr double kPojedyncze[10] = {6, 8, 10, 12, 14, 16, 20, 25, 32, 40};
// The plate items: one diameter, or two in turn with the equivalent
// diameter √((d1² + d2²)/2).
struct SrednicaPlyty {
  const char* Tekst;
  double d;
};
constexpr SrednicaPlyty kPlytowe[19] = {
    {"6", 6.0},     {"6/8", 7.07},  {"8", 8.0},     {"8/10", 9.05},   {"10", 10.0},  {"10/12", 11.04}, {"10/16", 13.34},
    {"12", 12.0},   {"14", 14.0},   {"12/16", 14.14}, {"16", 16.0},  {"16/20", 18.11}, {"20", 20.0},   {"20/25", 22.64},
    {"25", 25.0},   {"25/32", 28.7}, {"32", 32.0},  {"8/12", 10.2},  {"40", 40.0}};
// The whole part of a count, not lost to the rounding of a quotient that
// is whole by hand (8 bars of 125 mm).
int CalkowiteZelbetPlytKalkulator(double x) { return static_cast<int>(std::trunc(x + 1e-9)); }
// The largest aggregate items, mm.
constexpr double kKruszywoZelbetPlytKalkulator[5] = {4, 8, 16, 31.5, 63};

// The own-bars dialogs open while the calculator is shown.
TFormZadajZelb* OtwartyDialogPlyty() { return dynamic_cast<TFormZadajZelb*>(ui::Form::FindForm("TFormZadajZelb")); }
TFormZadajZelbBel* OtwartyDialogBelki() {
  return dynamic_cast<TFormZadajZelbBel*>(ui::Form::FindForm("TFormZadajZelbBel"));
}
// The text of an edit up to the first `znak` (all of it without one).
std::string DoZnaku(const std::string& t, char znak) { return t.substr(0, t.find(znak)); }
// The beam width of the place in metres, not below the field's 0.1 m.
std::string SzerokoscBelkiM(const Wyniki& w) {
  return G4(w, std::max(0.1, w.ZelbetPlyt.SzerokoscBelki / 100.0)) + " m";
}
// Selects in `do_` the item that reads as the selected item of `z`: the two
// lists are of the same diameters but need not hold them in one order, and
// the same item by its place would be another bar. Nothing changes when
// `do_` has no such item. Setting the index fires nothing.
void WybierzTakaSama(const ui::ComboBox& z, ui::ComboBox& do_) {
  if (z.ItemIndex() < 0) return;
  const int i = do_.Items().IndexOf(z.Items()[z.ItemIndex()]);
  if (i >= 0) do_.SetItemIndex(i);
}

}  // namespace

TFormKalkulator::TFormKalkulator(Wyniki& w) : Form("TFormKalkulator"), w_(w) {
  SetCaption("Kalkulator wkładek");
  SetBorderStyle(ui::bsDialog);
  FormStyle = ui::fsStayOnTop;
  SetColor(KolorTlaOkien());
  SpeedButtonZadaj.SetCaption("Zadaj");
  SpeedButtonZadaj.SetVisible(false);
  ButtonOK.SetCaption("OK");
  TabSheet1.SetCaption("   Liczba wkładek w rzędzie    ");
  TabSheet2.SetCaption("  Pola, średnice, liczba, rozstaw   ");

  // The first page.
  const char* const podpisy[5] = {"Szerokość belki", "Średnica kruszywa", "Średnica wkładki", "Otulenie boczne",
                                  "Średnica strzemion"};
  ui::Label* l[5] = {&Label6, &Label7, &Label8, &Label9, &Label16};
  for (int i = 0; i < 5; ++i) {
    l[i]->SetCaption(podpisy[i]);
  }
  EditB.SetText("0,4 m");
  ComboBoxKr.Style = ui::csDropDownList;
  for (const char* t : {"4 mm", "8 mm", "16 mm", "31,5 mm", "63 mm"}) ComboBoxKr.Items().Add(t);
  ComboBoxFi.Style = ui::csDropDownList;
  EditOt.SetText("20 mm");
  ComboBoxSts.Style = ui::csDropDownList;
  SpeedButtonOblicz.SetCaption("Oblicz");
  LabelLiczba.SetCaption("Liczba wkładek");
  LabelLiczba.SetVisible(false);
  Label15.SetVisible(false);
  Label_Enter.SetCaption("Zakończ klawiszem Enter");
  Label_Enter.GetFont().Color = ui::clRed;
  Label_Enter.SetVisible(false);

  // The second page.
  Label1.SetCaption("Pole");
  Label2.SetCaption("zbrojenia");
  Label3.SetCaption("Średnice");
  Label4.SetCaption("wkładek");
  Label5.SetCaption("Liczba");
  Label10.SetCaption("wkładek");
  Label11.SetCaption("Rozstaw");
  Label12.SetCaption("wkładek");
  Label13.SetCaption("/mb");
  Label14.SetCaption("w 1mb");
  ui::Label* gora[4] = {&Label1, &Label3, &Label5, &Label11};
  ui::Label* dol[4] = {&Label2, &Label4, &Label10, &Label12};
  ui::RadioButton* r[4] = {&RadioButtonPo, &RadioButtonSr, &RadioButtonLw, &RadioButtonRw};
  ComboBoxSr.Style = ui::csDropDownList;
  EditLw.SetText("10");
  LabelDOK.SetCaption("1,0");
  LabelDOK.SetVisible(false);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.GetFont().Color = ui::clRed;
  LabelEnter.SetVisible(false);

  // The first page: the five data in a table, "Oblicz" and the count of
  // bars beside them; the second: each quantity under its two-line name
  // with the button that keeps it and its unit; "Zadaj" and OK in the
  // panel under the pages. For a beam the ratio moves up into the row of
  // the count, whose unit then is hidden (PageControl1Change).
  const auto nazwa = [&](int i) { return ui::Column{gora[i], dol[i]}.Gap(0); };
  ui::Describe(
      *this,
      {ui::Tabs(PageControl1,
                {{&TabSheet1,
                  ui::Column{ui::Row{ui::Grid(2, {&Label6, ui::Spin(EditB, UpDownB, 10), &Label7, ui::Chars(ComboBoxKr, 11),
                                                  &Label8, ui::Chars(ComboBoxFi, 11), &Label9, ui::Spin(EditOt, UpDownOt, 10),
                                                  &Label16, ui::Chars(ComboBoxSts, 11)}),
                                     ui::Column{ui::Item(&SpeedButtonOblicz).MinWidth(72), &LabelLiczba,
                                                ui::Item(&Label15).Texts({" 999  "})}},
                             &Label_Enter}},
                 {&TabSheet2,
                  ui::Column{ui::Grid(4, {nazwa(0), ui::Spin(EditPo, UpDownPo, 10), r[0], &Label13,
                                          nazwa(1), ui::Chars(ComboBoxSr, 12), r[1], ui::Empty(),
                                          nazwa(2), ui::Spin(EditLw, UpDownLw, 10), r[2], &Label14,
                                          nazwa(3), ui::Spin(EditRw, UpDownRw, 10), r[3], &LabelDOK}),
                             &LabelEnter}}}),
       ui::Group(Panel1, ui::Buttons{ui::Item(&SpeedButtonZadaj).MinWidth(72), ui::Stretch(),
                                     ui::Item(&ButtonOK).MinWidth(72)})});

  OnShow = [this](ui::Component*) { FormActivate(); };
  ButtonOK.OnClick = [this](ui::Component*) { SetVisible(false); };
  SpeedButtonZadaj.OnClick = [this](ui::Component*) { SpeedButtonZadajClick(); };
  SpeedButtonOblicz.OnClick = [this](ui::Component*) { SpeedButtonObliczClick(); };
  for (ui::ComboBox* c : {&ComboBoxKr, &ComboBoxFi, &ComboBoxSts})
    c->OnChange = [this](ui::Component*) { SpeedButtonObliczClick(); };
  UpDownB.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    const double v = std::max(0.1, TekstNaLiczbe(w_.Liczby, EditB.Text()) + (b == ui::btNext ? 0.1 : -0.1));
    EditB.SetText(G4(w_, v) + " m");
    SpeedButtonObliczClick();
  };
  UpDownOt.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    const double v = std::max(1.0, TekstNaLiczbe(w_.Liczby, EditOt.Text()) + (b == ui::btNext ? 1 : -1));
    EditOt.SetText(FormatujLiczbe(w_.Liczby, 0, v) + " mm");
    SpeedButtonObliczClick();
  };
  EditB.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (!KlawiszPolaLiczby(k, Label_Enter)) return;
    const double v = TekstNaLiczbe(w_.Liczby, EditB.Text());
    EditB.SetText(G4(w_, v == 0 ? 0.1 : v) + " m");
    SpeedButtonObliczClick();
  };
  EditOt.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (!KlawiszPolaLiczby(k, Label_Enter)) return;
    EditOt.SetText(FormatujLiczbe(w_.Liczby, 0, TekstNaLiczbe(w_.Liczby, EditOt.Text())) + " mm");
    SpeedButtonObliczClick();
  };

  RadioButtonPo.OnClick = [this](ui::Component*) { UstawStala(Wielkosc::Pole); };
  RadioButtonSr.OnClick = [this](ui::Component*) { UstawStala(Wielkosc::Srednica); };
  RadioButtonLw.OnClick = [this](ui::Component*) { UstawStala(Wielkosc::Liczba); };
  RadioButtonRw.OnClick = [this](ui::Component*) { UstawStala(Wielkosc::Rozstaw); };
  ComboBoxSr.OnChange = [this](ui::Component*) { Zmiana(Wielkosc::Srednica); };
  UpDownPo.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    A_ = std::max(100.0, TekstNaLiczbe(w_.Liczby, EditPo.Text()) + (b == ui::btNext ? 10 : -10));
    EditPo.SetText(FormatujLiczbe(w_.Liczby, 0, A_) + " mm^2");
    Zmiana(Wielkosc::Pole);
  };
  UpDownLw.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    int n = static_cast<int>(TekstNaLiczbe(w_.Liczby, EditLw.Text())) + (b == ui::btNext ? 1 : -1);
    if (n <= 1) n = 2;
    n_ = n;
    EditLw.SetText(std::to_string(n));
    Zmiana(Wielkosc::Liczba);
  };
  UpDownRw.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    s_ = std::max(10.0, TekstNaLiczbe(w_.Liczby, EditRw.Text()) + (b == ui::btNext ? 1 : -1));
    EditRw.SetText(FormatujLiczbe(w_.Liczby, 0, s_) + " mm");
    Zmiana(Wielkosc::Rozstaw);
  };
  EditPo.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (!KlawiszPolaLiczby(k, LabelEnter)) return;
    A_ = std::max(100.0, TekstNaLiczbe(w_.Liczby, EditPo.Text()));
    EditPo.SetText(G4(w_, A_) + " mm^2");
    Zmiana(Wielkosc::Pole);
  };
  EditLw.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (!KlawiszPolaLiczby(k, LabelEnter)) return;
    n_ = static_cast<int>(TekstNaLiczbe(w_.Liczby, EditLw.Text()));
    if (n_ == 0) {
      n_ = 2;
      EditLw.SetText("2");
    }
    Zmiana(Wielkosc::Liczba);
  };
  EditRw.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (!KlawiszPolaLiczby(k, LabelEnter)) return;
    s_ = TekstNaLiczbe(w_.Liczby, EditRw.Text());
    EditRw.SetText(G4(w_, s_) + " mm");
    Zmiana(Wielkosc::Rozstaw);
  };
  TabSheet2.OnShow = [this](ui::Component*) { TabSheet2Show(); };
  PageControl1.OnChange = [this](ui::Component*) { PageControl1Change(); };
}

void TFormKalkulator::WypelnijSrednice(ui::ComboBox& c) {
  c.Items().Clear();
  srednice_.clear();
  if (belka_) {
    for (double d : kPojedyncze) {
      c.Items().Add(FormatujLiczbe(w_.Liczby, 0, d) + " mm");
      srednice_.push_back(d);
    }
  } else {
    for (const SrednicaPlyty& p : kPlytowe) {
      c.Items().Add(std::string(p.Tekst) + " mm");
      srednice_.push_back(p.d);
    }
  }
  c.SetItemIndex(belka_ ? 0 : 2);
}

void TFormKalkulator::FormActivate() {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  const TMenuZelbetu& m = s.Menu;
  belka_ = s.SzerokoscBelki > 0;
  // The largest aggregate of the task's first design set.
  std::vector<TZbrojenieObszaru> zbo;
  if (w_.Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo) == StanPliku::Ok && !zbo.empty() &&
      zbo[0].Kruszywo < 5)
    ComboBoxKr.SetItemIndex(zbo[0].Kruszywo);
  WypelnijSrednice(ComboBoxFi);
  WypelnijSrednice(ComboBoxSr);
  ComboBoxSts.Items().Clear();
  for (int i = 0; i < 5; ++i) ComboBoxSts.Items().Add(FormatujLiczbe(w_.Liczby, 0, kPojedyncze[i]) + " mm");
  ComboBoxSts.SetItemIndex(0);
  // The layer of the reinforcement menu.
  const bool plyta = w_.TypModelu() == TypModeluZadania::Plyta ||
                     (w_.TypModelu() == TypModeluZadania::Powloka && m.StanPlytowy);
  const int k = plyta ? (m.PlytaDY ? 2 : m.PlytaGX ? 3 : m.PlytaGY ? 4 : 1) : (m.TarczaY ? 2 : 1);
  // An open own-bars dialog gives the starting values, and "Zadaj" hands
  // the result back to it; else the set of the place gives the layer's bar
  // and cover.
  Label13.SetVisible(true);
  if (TFormZadajZelb* dp = OtwartyDialogPlyty()) {
    PrzejmijZDialoguPlyty(*dp);
    return;
  }
  if (TFormZadajZelbBel* db = OtwartyDialogBelki()) {
    PrzejmijZDialoguBelki(*db);
    return;
  }
  SpeedButtonZadaj.SetVisible(false);
  const TZbrojenieObszaru& z = s.AktualneDaneZelb;
  const double d = z.Srednica[k - 1], c = z.Otulina[k - 1];
  if (d > 0)
    for (std::size_t i = 0; i < srednice_.size(); ++i)
      if (std::fabs(srednice_[i] - d) < 1e-6) {
        ComboBoxFi.SetItemIndex(static_cast<int>(i));
        ComboBoxSr.SetItemIndex(static_cast<int>(i));
        break;
      }
  if (c > 0) EditOt.SetText(FormatujLiczbe(w_.Liczby, 0, c) + " mm");
}

void TFormKalkulator::PrzejmijZDialoguPlyty(const TFormZadajZelb& d) {
  SpeedButtonZadaj.SetVisible(true);
  WybierzTakaSama(d.ComboBoxFi, ComboBoxSr);
  d_ = Srednica(ComboBoxSr);
  // The quantity the dialog gives is the one held here.
  if (d.RadioButtonLiczba.Checked())
    RadioButtonLw.SetChecked(true);
  else if (d.RadioButtonRozstaw.Checked())
    RadioButtonRw.SetChecked(true);
  else
    RadioButtonPo.SetChecked(true);
  UstawStala(Stala());
  PageControl1.SetActivePage(&TabSheet2);
  EditB.SetText(SzerokoscBelkiM(w_));
  EditPo.SetText(DoZnaku(d.EditPole.Text(), '/'));
  EditLw.SetText(DoZnaku(d.EditLiczba.Text(), ' '));
  EditRw.SetText(d.EditRozstaw.Text());
  A_ = TekstNaLiczbe(w_.Liczby, EditPo.Text());
  n_ = static_cast<int>(TekstNaLiczbe(w_.Liczby, EditLw.Text()));
  s_ = TekstNaLiczbe(w_.Liczby, EditRw.Text());
}

void TFormKalkulator::PrzejmijZDialoguBelki(const TFormZadajZelbBel& d) {
  SpeedButtonZadaj.SetVisible(true);
  belka_ = true;
  WypelnijSrednice(ComboBoxFi);
  WypelnijSrednice(ComboBoxSr);
  WybierzTakaSama(d.ComboBoxFi, ComboBoxFi);
  WybierzTakaSama(d.ComboBoxFi, ComboBoxSr);
  RadioButtonLw.SetChecked(true);
  UstawStala(Wielkosc::Liczba);
  PageControl1.SetActivePage(&TabSheet1);
  EditB.SetText(SzerokoscBelkiM(w_));
  EditLw.SetText(DoZnaku(d.EditLiczba.Text(), ' '));
  n_ = static_cast<int>(TekstNaLiczbe(w_.Liczby, EditLw.Text()));
  d_ = Srednica(ComboBoxSr);
  A_ = PoleWkladki() * n_;
  EditPo.SetText(FormatujLiczbe(w_.Liczby, 0, A_) + " mm^2");
  Label13.SetVisible(false);
}

void TFormKalkulator::SpeedButtonZadajClick() {
  w_.ZelbetPlyt.PrzejeteZKalkulatora = true;
  const bool drugaStrona = PageControl1.ActivePage() == &TabSheet2;
  if (TFormZadajZelb* d = OtwartyDialogPlyty(); d && drugaStrona) {
    d->EditPole.SetText(EditPo.Text() + "/m");
    d->EditLiczba.SetText(EditLw.Text() + " szt/m");
    d->EditRozstaw.SetText(EditRw.Text());
    WybierzTakaSama(ComboBoxSr, d->ComboBoxFi);
  }
  if (TFormZadajZelbBel* d = OtwartyDialogBelki()) {
    if (drugaStrona) {
      d->EditLiczba.SetText(EditLw.Text() + " szt");
      WybierzTakaSama(ComboBoxSr, d->ComboBoxFi);
    } else {
      WybierzTakaSama(ComboBoxFi, d->ComboBoxFi);
    }
  }
  SpeedButtonZadaj.SetVisible(false);
  SetVisible(false);
}

double TFormKalkulator::Srednica(const ui::ComboBox& c) const {
  const int i = c.ItemIndex();
  return i >= 0 && static_cast<std::size_t>(i) < srednice_.size() ? srednice_[static_cast<std::size_t>(i)] : 0;
}

double TFormKalkulator::PoleWkladki() const { return M_PI * d_ * d_ / 4; }

void TFormKalkulator::SpeedButtonObliczClick() {
  const double B = TekstNaLiczbe(w_.Liczby, EditB.Text());
  const int kr = ComboBoxKr.ItemIndex();
  const double dg = kr >= 0 && kr < 5 ? kKruszywoZelbetPlytKalkulator[kr] : 0;
  const double d = Srednica(ComboBoxFi), c = TekstNaLiczbe(w_.Liczby, EditOt.Text());
  const int st = ComboBoxSts.ItemIndex();
  const double ds = st >= 0 && st < 5 ? kPojedyncze[st] : 0;
  // The clear spacing of the bars: 20 mm, the bar, the aggregate + 5 mm.
  const double s = std::max({20.0, d, dg + 5});
  const int n = CalkowiteZelbetPlytKalkulator((1000 * B - 2 * c - 2 * ds + s) / (d + s));
  Label15.SetCaption(" " + std::to_string(n) + "  ");
  Label15.SetVisible(true);
  LabelLiczba.SetVisible(true);
  SpeedButtonOblicz.SetVisible(false);
}

TFormKalkulator::Wielkosc TFormKalkulator::Stala() const {
  if (RadioButtonPo.Checked()) return Wielkosc::Pole;
  if (RadioButtonLw.Checked()) return Wielkosc::Liczba;
  if (RadioButtonRw.Checked()) return Wielkosc::Rozstaw;
  return Wielkosc::Srednica;
}

void TFormKalkulator::UstawStala(Wielkosc k) {
  auto pole = [](ui::Edit& e, ui::UpDown& u, bool stale) {
    e.SetReadOnly(stale);
    e.SetColor(stale ? ui::clYellow : ui::clWindow);
    u.SetVisible(!stale);
  };
  pole(EditPo, UpDownPo, k == Wielkosc::Pole);
  ComboBoxSr.SetEnabled(k != Wielkosc::Srednica);
  pole(EditLw, UpDownLw, k == Wielkosc::Liczba || k == Wielkosc::Rozstaw);
  pole(EditRw, UpDownRw, k == Wielkosc::Rozstaw || k == Wielkosc::Liczba);
  // The field held fixed is the one marked; the other follows it.
  EditLw.SetColor(k == Wielkosc::Liczba ? ui::clYellow : ui::clWindow);
  EditRw.SetColor(k == Wielkosc::Rozstaw ? ui::clYellow : ui::clWindow);
  if (k == Wielkosc::Pole || k == Wielkosc::Srednica) LabelDOK.SetVisible(false);
}

// The list diameter whose n bars come closest to the area (the first of
// equal ones).
void TFormKalkulator::NajblizszaSrednica() {
  int najlepsza = -1;
  double roznica = 0;
  for (std::size_t i = 0; i < srednice_.size(); ++i) {
    const double r = std::fabs(M_PI * srednice_[i] * srednice_[i] / 4 * n_ - A_);
    if (najlepsza < 0 || r < roznica) najlepsza = static_cast<int>(i), roznica = r;
  }
  if (najlepsza < 0) return;
  const auto zmiana = ComboBoxSr.OnChange;
  ComboBoxSr.OnChange = nullptr;
  ComboBoxSr.SetItemIndex(najlepsza);
  ComboBoxSr.OnChange = zmiana;
  d_ = srednice_[static_cast<std::size_t>(najlepsza)];
}

void TFormKalkulator::Zmiana(Wielkosc co) {
  const Wielkosc st = Stala();
  if (co == Wielkosc::Srednica) d_ = Srednica(ComboBoxSr);
  if (co == st || !(d_ > 0)) return;
  const double p = PoleWkladki();
  auto zPola = [&] {
    const double e = A_ / p;
    s_ = 1000 / e;
    n_ = CalkowiteZelbetPlytKalkulator(e);
  };
  switch (st) {
    case Wielkosc::Pole:
      if (co == Wielkosc::Srednica) {
        zPola();
      } else if (co == Wielkosc::Liczba) {
        s_ = 1000.0 / n_;
      } else {
        const double e = 1000 / s_;
        n_ = CalkowiteZelbetPlytKalkulator(e);
      }
      break;
    case Wielkosc::Srednica:
      if (co == Wielkosc::Pole) {
        zPola();
      } else if (co == Wielkosc::Liczba) {
        A_ = p * n_, s_ = 1000.0 / n_;
      } else {
        A_ = p * 1000 / s_, n_ = CalkowiteZelbetPlytKalkulator(A_ / p);
      }
      break;
    case Wielkosc::Liczba:
      if (co == Wielkosc::Pole) {
        NajblizszaSrednica();
        s_ = 1000 / (A_ / PoleWkladki());
      } else if (co == Wielkosc::Srednica) {
        A_ = p * n_, s_ = 1000.0 / n_;
      } else {
        NajblizszaSrednica();
        A_ = PoleWkladki() * n_;
      }
      break;
    case Wielkosc::Rozstaw:
      if (co == Wielkosc::Pole)
        NajblizszaSrednica();
      else if (co == Wielkosc::Srednica)
        A_ = p * n_;
      break;
  }
  PiszPola();
  PokazStosunek(co);
}

void TFormKalkulator::PiszPola() {
  const Wielkosc st = Stala();
  if (st != Wielkosc::Pole) EditPo.SetText(FormatujLiczbe(w_.Liczby, 0, A_) + " mm^2");
  EditLw.SetText(FormatujLiczbe(w_.Liczby, 0, n_));
  if (st != Wielkosc::Rozstaw) EditRw.SetText(FormatujLiczbe(w_.Liczby, 0, s_) + " mm");
}

void TFormKalkulator::PokazStosunek(Wielkosc co) {
  if (!(A_ > 0) || !(s_ > 0)) return;
  const double p = PoleWkladki();
  const bool stalePole = Stala() == Wielkosc::Pole;
  const double r = stalePole && co != Wielkosc::Rozstaw ? p * n_ / A_ : p * (1000 / s_) / A_;
  LabelDOK.SetCaption(" " + FormatujLiczbe(w_.Liczby, 3, r) + " ");
  LabelDOK.GetFont().Color = ui::clBlack;
  LabelDOK.SetColor(r >= 1 ? ui::clLime : ui::clFuchsia);
  LabelDOK.SetVisible(stalePole || std::fabs(r - 1) > 0.01);
}

void TFormKalkulator::TabSheet2Show() {
  if (OtwartyDialogPlyty() || ComboBoxSr.ItemIndex() < 0) return;
  RadioButtonSr.SetChecked(true);
  d_ = Srednica(ComboBoxSr);
  n_ = static_cast<int>(TekstNaLiczbe(w_.Liczby, EditLw.Text()));
  if (n_ < 1) n_ = 2;
  A_ = PoleWkladki() * n_;
  s_ = 1000.0 / n_;
  if (!belka_) EditPo.SetText(FormatujLiczbe(w_.Liczby, 0, A_) + " mm^2");
  EditRw.SetText(FormatujLiczbe(w_.Liczby, 0, s_) + " mm");
}

void TFormKalkulator::PageControl1Change() {
  if (PageControl1.ActivePage() == &TabSheet1) {
    if (!belka_) SpeedButtonOblicz.SetVisible(false);
    const auto zmiana = ComboBoxFi.OnChange;
    ComboBoxFi.OnChange = nullptr;
    ComboBoxFi.SetItemIndex(ComboBoxSr.ItemIndex());
    ComboBoxFi.OnChange = zmiana;
    return;
  }
  RadioButtonPo.SetChecked(true);
  const auto zmiana = ComboBoxSr.OnChange;
  ComboBoxSr.OnChange = nullptr;
  ComboBoxSr.SetItemIndex(ComboBoxFi.ItemIndex());
  ComboBoxSr.OnChange = zmiana;
  d_ = Srednica(ComboBoxSr);
  if (belka_) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&Label11, &Label12, &Label14, &EditRw, &UpDownRw, &RadioButtonRw})
      c->SetVisible(false);
    LabelDOK.SetTop(EditLw.Top());
    n_ = std::max(1, static_cast<int>(TekstNaLiczbe(w_.Liczby, EditLw.Text())));
    A_ = PoleWkladki() * n_;
  } else {
    // The bars of a row of the beam width, per metre.
    const double B = TekstNaLiczbe(w_.Liczby, EditB.Text());
    SpeedButtonObliczClick();
    const double wRzedzie = TekstNaLiczbe(w_.Liczby, Label15.Caption());
    n_ = std::max(1, static_cast<int>(std::lround(B > 0 ? wRzedzie / B : 0)));
    A_ = PoleWkladki() * n_;
    s_ = 1000.0 / n_;
  }
  // The area is fixed now; the other fields show the values of it.
  EditPo.SetText(FormatujLiczbe(w_.Liczby, 0, A_) + " mm^2");
  EditLw.SetText(FormatujLiczbe(w_.Liczby, 0, n_));
  EditRw.SetText(FormatujLiczbe(w_.Liczby, 0, s_) + " mm");
}

TFormKalkulator* KalkulatorWkladek(Wyniki& w) { return w.ZelbetPlyt.Kalkulator.get(); }

void PokazKalkulatorWkladek(Wyniki& w) {
  auto& k = w.ZelbetPlyt.Kalkulator;
  if (!k) k = std::make_shared<TFormKalkulator>(w);
  k->SetVisible(false);
  k->SetVisible(true);
}

void UkryjKalkulatorWkladek(Wyniki& w) {
  if (w.ZelbetPlyt.Kalkulator) w.ZelbetPlyt.Kalkulator->SetVisible(false);
}

namespace {

const ui::FormRegistration kRejestracjaKalkulatora = RejestracjaFormy<TFormKalkulator>("TFormKalkulator");

}  // namespace

}  // namespace qd6::wyniki
