#include "results/okno/grunt/wykres_w_pionie.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "results/zestaw_okien/klawisze_dialogow.h"
#include "results/grunt/naprezenia_gruntu.h"
#include "results/linie_gruntu.h"
#include "results/linie_przebiegu.h"
#include "results/linie_wykresu.h"
#include "results/okno/dialogi_widoku.h"
#include "results/okno/wykresy/linie_wplywu.h"
#include "results/okno/wykresy/okno_wykresu.h"
#include "results/okno/okno_wynikow.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

namespace {

constexpr char kHasloWykresWPionie[] = "Grunt/Wykres w pionie";
constexpr double kMinStosunek = 0.1, kMaxStosunek = 1.0;

}  // namespace

TFormWGlab::TFormWGlab(Wyniki& w) : Form("TFormWGlab"), w_(w) {
  SetCaption("Rozkład naprężeń w gruncie");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  GroupBoxGlebokosci.SetCaption(" Głębokości ");
  LabelMin.SetCaption("Minimalna");
  EditMin.SetText("1 m");
  EditMin.SetHint("Głębokość początkowa wykresu");
  LabelMax.SetCaption("Maksymalna");
  EditMax.SetText("20 m");
  EditMax.SetHint("Głębokość końcowa wykresu");
  GroupBoxRysuj.SetCaption("Rysuj też ");
  CheckBoxPierw.SetCaption("Naprężenia pierwotne");
  LabelStosunek.SetCaption("Stosunek");
  LabelNaprezen.SetCaption("naprężeń");
  EditSt.SetText("0,3");
  EditSt.SetHint("Stosunek naprężeń pierwotnych do wtórnych");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.GetFont().Color = ui::clRed;
  LabelEnter.SetVisible(false);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zamykanie okna i wybór miejsca");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&EditMin, &EditMax, &EditSt, &ButtonOK}) c->SetShowHint(true);
  // The two labels of the ratio stand over each other beside its edit.
  ui::Describe(*this, {
      ui::Row{ui::Group(GroupBoxGlebokosci, {&LabelMin, ui::Spin(EditMin, UpDownMin, 10), &LabelMax,
                                             ui::Spin(EditMax, UpDownMax, 10)}),
              ui::Group(GroupBoxRysuj, {&CheckBoxPierw,
                                        ui::Row{ui::Column{&LabelStosunek, &LabelNaprezen}.Gap(2),
                                                ui::Spin(EditSt, UpDownSt, 5)}})},
      &LabelEnter,
      ui::Group(Panel1, ui::Buttons{&SpeedButtonHelp, ui::Stretch(), &SpeedButtonAnuluj, &ButtonOK}),
  });

  OnActivate = [this](ui::Component*) { FormActivate(); };
  EditMin.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszPola(k, &TFormWGlab::EditMinEnter); };
  EditMax.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszPola(k, &TFormWGlab::EditMaxEnter); };
  EditSt.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszPola(k, &TFormWGlab::EditStEnter); };
  UpDownMin.OnClick = [this](ui::Component*, ui::UDBtnType b) { UpDownMinClick(b == ui::btNext); };
  UpDownMax.OnClick = [this](ui::Component*, ui::UDBtnType b) { UpDownMaxClick(b == ui::btNext); };
  UpDownSt.OnClick = [this](ui::Component*, ui::UDBtnType b) { UpDownStClick(b == ui::btNext); };
  CheckBoxPierw.OnClick = [this](ui::Component*) { CheckBoxPierwClick(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 2, kHasloWykresWPionie); };
  // Backspace on "OK" opens the help, other keys go to the results
  // window's shortcuts.
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszPrzyciskuOK(w_, k, kHasloWykresWPionie); };
}

double TFormWGlab::Wartosc(const ui::Edit& e) const { return TekstNaLiczbe(w_.Liczby, e.Text()); }

void TFormWGlab::PokazGlebokosc(ui::Edit& e, double v) { e.SetText(FormatujWartosc(w_.Liczby, 0, 4, 4, v) + " m"); }

void TFormWGlab::PokazStosunek(double v) { EditSt.SetText(FormatujWartosc(w_.Liczby, 0, 4, 4, v)); }

void TFormWGlab::FormActivate() {
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, kHasloWykresWPionie);
  const TLinieWykresu& l = w_.LinieWykresu;
  // What the dialog set last time; its own defaults before that.
  if (l.GlebokoscPoczatkowa > 0) PokazGlebokosc(EditMin, l.GlebokoscPoczatkowa);
  if (l.GlebokoscKoncowa > 0) PokazGlebokosc(EditMax, l.GlebokoscKoncowa);
  if (l.StosunekNaprezen > 0) {
    PokazStosunek(l.StosunekNaprezen);
    CheckBoxPierw.SetChecked(l.RysujNaprezeniaPierwotne);
  }
  CheckBoxPierwClick();
  if (w_.Dialogi.FokusNaOK)
    ButtonOK.SetFocus();
  else
    EditMin.SetFocus();
}

void TFormWGlab::KlawiszPola(ui::KeyChar& k, void (TFormWGlab::*enter)()) {
  if (k == '\r') {
    k = 0;
    LabelEnter.SetVisible(false);
    (this->*enter)();
    ButtonOK.SetFocus();
    return;
  }
  FiltrujZnakLiczby(false, false, k);
  if (k != 0) LabelEnter.SetVisible(true);
}

void TFormWGlab::EditMinEnter() {
  const double v = std::max(1.0, Wartosc(EditMin));
  PokazGlebokosc(EditMin, v);
  if (!(v < Wartosc(EditMax))) PokazGlebokosc(EditMax, v + 10);
}

void TFormWGlab::EditMaxEnter() {
  double v = Wartosc(EditMax);
  const double zmin = Wartosc(EditMin);
  if (!(zmin < v)) v = zmin + 1;
  PokazGlebokosc(EditMax, v);
}

void TFormWGlab::EditStEnter() { PokazStosunek(std::clamp(Wartosc(EditSt), kMinStosunek, kMaxStosunek)); }

void TFormWGlab::UpDownMinClick(bool wGore) {
  LabelEnter.SetVisible(false);
  double v = std::max(1.0, Wartosc(EditMin) + (wGore ? 1 : -1));
  const double zmax = Wartosc(EditMax);
  if (v > zmax - 1) v = zmax - 1;
  PokazGlebokosc(EditMin, v);
}

void TFormWGlab::UpDownMaxClick(bool wGore) {
  LabelEnter.SetVisible(false);
  PokazGlebokosc(EditMax, std::max(Wartosc(EditMin) + 1, Wartosc(EditMax) + (wGore ? 1 : -1)));
}

void TFormWGlab::UpDownStClick(bool wGore) {
  LabelEnter.SetVisible(false);
  // Tenths counted whole, so that steps land on 0,1 … 1 exactly.
  const double dziesiate = std::round(Wartosc(EditSt) * 10) + (wGore ? 1 : -1);
  PokazStosunek(std::clamp(dziesiate / 10, kMinStosunek, kMaxStosunek));
}

void TFormWGlab::CheckBoxPierwClick() {
  const bool t = CheckBoxPierw.Checked();
  for (ui::Control* c : std::initializer_list<ui::Control*>{&EditSt, &UpDownSt, &LabelStosunek, &LabelNaprezen})
    c->SetEnabled(t);
}

void TFormWGlab::ButtonOKClick() {
  TLinieWykresu& l = w_.LinieWykresu;
  l.GlebokoscPoczatkowa = Wartosc(EditMin);
  l.GlebokoscKoncowa = Wartosc(EditMax);
  l.StosunekNaprezen = Wartosc(EditSt);
  l.RysujNaprezeniaPierwotne = CheckBoxPierw.Checked();
  SetModalResult(ui::mrOk);
}

void WykresWPionie(TFormWyniki& f) {
  Wyniki& w = f.w_;
  f.UstawDostepPrzyciskow(false);
  int wynik = ui::mrCancel;
  {
    TFormWGlab d(w);
    wynik = PokazWMiejscu(w, d);
  }
  if (wynik != ui::mrOk) {
    f.UstawDostepPrzyciskow(true);
    return;
  }
  ZamknijOknoWykresu(f);
  TLinieWykresu& l = w.LinieWykresu;
  l.Wyczysc();
  l.Rodzaj = RodzajLinii::ProfilGruntu;
  l.SkladowaWykresu = 1;
  l.Reakcje = false;
  l.WyborProfiluGruntu = true;
  w.Rysunek.ZbiorWyboru.clear();
  w.Rysunek.WyborWToku = true;
  w.Rysunek.Metoda = MetodaWyboru::Okno;
  // The shown cells may be picked; they are marked.
  const std::vector<std::uint8_t> m = WybieralneLinii(w);
  w.Rysunek.IkonyWezlow.clear();
  w.Rysunek.IkonyPlaskich.assign(m.begin() + (m.empty() ? 0 : 1), m.end());
  w.Rysunek.WyborWezla = false;
  f.PokazMenuWyboru(true);
  f.OknoWybor.SetChecked(true);
  f.ZakonczWybor.SetVisible(true);
  f.SpeedButtonZakoncz.SetVisible(true);
  f.SpeedButtonZakoncz.SetEnabled(true);
  w.Rysunek.KomunikatRysunku = "Wykres w pionie - wybierz miejsce";
  f.PaintBoxSzkicPaint();
}

void ZakonczWykresWPionie(TFormWyniki& f) {
  Wyniki& w = f.w_;
  TLinieWykresu& l = w.LinieWykresu;
  if (!l.WyborProfiluGruntu) return;
  l.WyborProfiluGruntu = false;
  w.Rysunek.WyborWToku = false;
  w.Rysunek.IkonyPlaskich.clear();
  w.Rysunek.KomunikatRysunku.clear();
  f.PokazMenuWyboru(false);
  f.SpeedButtonZakoncz.SetVisible(false);
  f.UstawDostepPrzyciskow(true);
  f.PaintBoxSzkicPaint();
}

bool MyszWykresuWPionie(TFormWyniki& f, bool wDol, int przycisk, int x, int y) {
  Wyniki& w = f.w_;
  TLinieWykresu& l = w.LinieWykresu;
  if (!l.WyborProfiluGruntu || !w.Rysunek.WyborWToku) return false;
  if (wDol) {
    ZamknijOknoWykresu(f);
    l.PoczatekWyboruX = x;
    l.PoczatekWyboruY = y;
    return true;
  }
  if (przycisk != ui::mbLeft) return true;
  const std::int32_t e = ElementMiejscaWyboru(w, l.PoczatekWyboruX, l.PoczatekWyboruY, x, y);
  if (e <= 0) return true;
  // One cell makes the diagram: the pick ends and the cells' marks go.
  ZakonczWykresWPionie(f);
  w.Rysunek.ZbiorWyboru = {e};
  l.Rodzaj = RodzajLinii::ProfilGruntu;
  // The soil layer keeps the subsoil forces of its variant; read them when
  // the layer has not yet.
  if (w.Grunt.Obciazenia.empty() && !OdporWezlowWariantu(w)) return true;
  if (ProfilNaprezenWGruncie(w, w.Grunt.Obciazenia)) PokazOknoWykresu(w, f);
  return true;
}

void PodlaczWykresWPionie(TFormWyniki& f) {
  auto zakoncz = f.SpeedButtonZakoncz.OnClick;
  f.SpeedButtonZakoncz.OnClick = [&f, zakoncz](ui::Component* c) {
    ZakonczWykresWPionie(f);
    if (zakoncz) zakoncz(c);
  };
  auto zakonczWybor = f.ZakonczWybor.OnClick;
  f.ZakonczWybor.OnClick = [&f, zakonczWybor](ui::Component* c) {
    if (f.w_.LinieWykresu.WyborProfiluGruntu) return ZakonczWykresWPionie(f);
    if (zakonczWybor) zakonczWybor(c);
  };
}

namespace {

const ui::FormRegistration kRejestracjaWykresuWPionie{"Varnel6", "TFormWGlab", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) {
    auto f = std::make_unique<TFormWGlab>(w);
    f->FormActivate();
    return f;
  });
}};

}  // namespace

}  // namespace qd6::wyniki
