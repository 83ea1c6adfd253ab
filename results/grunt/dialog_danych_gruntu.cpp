#include "results/grunt/dialog_danych_gruntu.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/liczby_delphi.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

namespace {

constexpr const char* kHaslo = "Grunt/Założenia";

// The area the plate spans: the grid's kept extent while the grid is shown.
std::array<double, 4> ZakresPlyty(const Wyniki& w) {
  if (w.SiatkaGruntu) return w.Grunt.ZakresPlyty;
  return {w.ZakresModelu[0], w.ZakresModelu[1], w.ZakresModelu[2], w.ZakresModelu[3]};
}

}  // namespace

TFormDaneGrunt::TFormDaneGrunt(Wyniki& w, std::function<void()> rysuj)
    : Form("TFormDaneGrunt"), w_(w), rysuj_(std::move(rysuj)) {
  SetCaption("Dane do analizy gruntowej");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  struct Wiersz {
    ui::Label& l;
    const char* napis;
    ui::Edit& e;
    ui::UpDown& u;
    const char* podpowiedz;
  } wiersze[] = {{LabelX, "Wymiar poziomy", EditX, UpDownX, "Szerokość obszaru do analizy gruntowej"},
                 {LabelY, "Wymiar pionowy", EditY, UpDownY, "Wysokość obszaru do analizy gruntowej"},
                 {LabelOczko, "Wymiar oczka", EditOczko, UpDownOczko, "Wymiar oczka siatki gruntowej"},
                 {LabelH, "Głębokość", EditH, UpDownH, "Początkowa głebokość"}};
  for (Wiersz& r : wiersze) {
    r.l.SetCaption(r.napis);
    r.e.SetHint(r.podpowiedz);
  }
  EditOczko.SetText("1 m");
  EditH.SetText("1 m");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.GetFont().Color = ui::clRed;
  LabelEnter.SetVisible(false);
  GroupBoxCo.SetCaption(" Co pokazać ");
  RadioButtonOsiad.SetCaption("Osiadanie");
  RadioButtonSigma.SetCaption("Naprężenia");
  GroupBoxJak.SetCaption(" Jak pokazać ");
  const std::pair<ui::RadioButton*, const char*> jak[] = {
      {&RadioButtonMapy, "Mapy"}, {&RadioButtonLinie, "Izolinie"}, {&RadioButtonWidoki, "Widoki"}, {&RadioButtonLiczby, "Liczby"}};
  for (const auto& [b, napis] : jak) {
    b->SetCaption(napis);
    // The drawing kind is taken on OK: its choice only hands the focus on.
    b->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  }
  SpeedButtonRysuj.SetCaption("Rysuj");
  SpeedButtonRysuj.SetHint("Rysowanie siatki gruntowej");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Utworzenie siatki dla analizy gruntowej");
  ui::Describe(*this, {
      ui::Row{ui::Column{ui::Grid(2, {&LabelX, ui::Spin(EditX, UpDownX, 8), &LabelY, ui::Spin(EditY, UpDownY, 8),
                                      &LabelOczko, ui::Spin(EditOczko, UpDownOczko, 8), &LabelH,
                                      ui::Spin(EditH, UpDownH, 8)}),
                         &LabelEnter},
              ui::Column{ui::Group(GroupBoxCo, {&RadioButtonOsiad, &RadioButtonSigma}),
                         ui::Group(GroupBoxJak, {&RadioButtonMapy, &RadioButtonLinie, &RadioButtonWidoki,
                                                 &RadioButtonLiczby})}},
      ui::Buttons{&SpeedButtonRysuj, &SpeedButtonHelp, ui::Stretch(), &SpeedButtonAnuluj, &ButtonOK},
  });

  OnActivate = [this](ui::Component*) { FormActivate(); };
  Pole(EditX, true);
  Pole(EditY, true);
  Pole(EditOczko, false);
  Pole(EditH, false);
  // The area never shrinks below the plate, the mesh below 0,1 m, the depth
  // of stresses below 1 m and of settlements below the surface.
  UpDownX.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    Pokaz(EditX, std::max(szerokoscPlyty_, Wartosc(EditX) + (b == ui::btNext ? 1 : -1)));
  };
  UpDownY.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    Pokaz(EditY, std::max(wysokoscPlyty_, Wartosc(EditY) + (b == ui::btNext ? 1 : -1)));
  };
  UpDownOczko.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    Pokaz(EditOczko, std::max(0.1, Wartosc(EditOczko) + (b == ui::btNext ? 0.1 : -0.1)));
  };
  UpDownH.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    const double min = RadioButtonSigma.Checked() ? 1 : 0;
    Pokaz(EditH, std::max(min, Wartosc(EditH) + (b == ui::btNext ? 1 : -1)));
  };
  RadioButtonOsiad.OnClick = [this](ui::Component*) { EditH.SetText("0 m"); };
  RadioButtonSigma.OnClick = [this](ui::Component*) { EditH.SetText("1 m"); };
  SpeedButtonRysuj.OnClick = [this](ui::Component*) {
    if (rysuj_) rysuj_();
    ButtonOK.SetFocus();
  };
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    PokazOpisHasla(w_.Sufler, 2, kHaslo);
    ButtonOK.SetFocus();
  };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    PrzekazKlawiszOK(w_.Sufler, k, [this] { PokazOpisHasla(w_.Sufler, 2, kHaslo); });
  };
}

double TFormDaneGrunt::Wartosc(const ui::Edit& e) const { return TekstNaLiczbe(w_.Liczby, e.Text()); }

void TFormDaneGrunt::Pokaz(ui::Edit& e, double v) { e.SetText(FormatujWartosc(w_.Liczby, 0, 4, 4, v) + " m"); }

// Whole metres in the area's edits, unsigned reals in the others; Enter
// re-shows the value in metres and hands the focus to "OK".
void TFormDaneGrunt::Pole(ui::Edit& e, bool calkowite) {
  e.OnKeyPress = [this, &e, calkowite](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      LabelEnter.SetVisible(false);
      Pokaz(e, Wartosc(e));
      ButtonOK.SetFocus();
      return;
    }
    FiltrujZnakLiczby(calkowite, false, k);
    if (k != 0) LabelEnter.SetVisible(true);
  };
}

void TFormDaneGrunt::FormActivate() {
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, kHaslo);
  const TNaglowekZadania& h = w_.NaglowekZadania;
  const TStanGruntu& G = w_.Grunt;
  const std::array<double, 4> z = ZakresPlyty(w_);
  szerokoscPlyty_ = z[1] - z[0];
  wysokoscPlyty_ = z[3] - z[2];
  const bool dane = h.SzerokoscGruntu != 0;
  SpeedButtonRysuj.SetVisible(h.RodzajPodloza == 1 && dane);
  if (dane) {
    Pokaz(EditX, h.SzerokoscGruntu);
    Pokaz(EditY, h.WysokoscGruntu);
    EditOczko.SetText(FormatujWartosc(w_.Liczby, 0, 4, 4, h.OczkoGruntu));
    EditH.SetText(FormatujWartosc(w_.Liczby, 0, 4, 4, h.GlebokoscGruntu));
    (G.Naprezenia ? RadioButtonSigma : RadioButtonOsiad).SetChecked(true);
  } else {
    // Twice the plate's extent, and a mesh giving about a thousand cells.
    const double X = 2 * szerokoscPlyty_, Y = 2 * wysokoscPlyty_;
    Pokaz(EditX, X);
    Pokaz(EditY, Y);
    Pokaz(EditOczko, static_cast<double>(Round(100 * std::sqrt(X * Y / 1000))) / 100);
    // The depth keeps its "1 m"; the choice of what is shown follows the
    // menu without touching it.
    auto& b = G.Naprezenia ? RadioButtonSigma : RadioButtonOsiad;
    const auto zdarzenie = b.OnClick;
    b.OnClick = nullptr;
    b.SetChecked(true);
    b.OnClick = zdarzenie;
  }
  ui::RadioButton* jak[] = {&RadioButtonMapy, &RadioButtonLinie, &RadioButtonWidoki, &RadioButtonLiczby};
  for (ui::RadioButton* b : jak) {
    const auto zdarzenie = b->OnClick;
    b->OnClick = nullptr;
    if (b == jak[static_cast<int>(G.Pokaz)]) b->SetChecked(true);
    b->OnClick = zdarzenie;
  }
  if (w_.Dialogi.FokusNaOK)
    ButtonOK.SetFocus();
  else
    EditX.SetFocus();
}

void TFormDaneGrunt::ButtonOKClick() {
  const double X = Wartosc(EditX), Y = Wartosc(EditY), oczko = Wartosc(EditOczko), H = Wartosc(EditH);
  // A grid needs a positive mesh no larger than the area.
  if (!(oczko > 0) || X < oczko || Y < oczko) {
    Komunikat(w_, "UWAGA", "Wymiar oczka musi być dodatni", "i nie większy od wymiarów obszaru");
    EditOczko.SetFocus();
    return;
  }
  // The file's record holds the model's own counts; the record in memory
  // may hold the grid's, which stay while the grid is shown.
  TNaglowekZadania h{};
  const PlikZadania ogl = w_.Plik("OGL", sizeof(TNaglowekZadania));
  if (!OdczytUdany(w_, ogl, CzytajNaglowekZadania(ogl, h))) return;
  h.SzerokoscGruntu = static_cast<float>(X);
  h.WysokoscGruntu = static_cast<float>(Y);
  h.OczkoGruntu = static_cast<float>(oczko);
  h.GlebokoscGruntu = static_cast<float>(H);
  TStanGruntu& G = w_.Grunt;
  G.Naprezenia = RadioButtonSigma.Checked();
  G.Pokaz = RadioButtonLinie.Checked()    ? PokazGruntu::Izolinie
            : RadioButtonWidoki.Checked() ? PokazGruntu::Widoki
            : RadioButtonLiczby.Checked() ? PokazGruntu::Liczby
                                          : PokazGruntu::Mapy;
  if (!ZapisUdany(w_, ogl, ZapiszNaglowekZadania(ogl, h))) return;
  TNaglowekZadania& m = w_.NaglowekZadania;
  m.SzerokoscGruntu = h.SzerokoscGruntu;
  m.WysokoscGruntu = h.WysokoscGruntu;
  m.OczkoGruntu = h.OczkoGruntu;
  m.GlebokoscGruntu = h.GlebokoscGruntu;
  SetModalResult(ui::mrOk);
}

namespace {

const ui::FormRegistration kRejestracjaDanychGruntu{"Varnel6", "TFormDaneGrunt", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) {
    w.ZakresModelu = {0, 12, 0, 8, 0, 0};
    auto f = std::make_unique<TFormDaneGrunt>(w, [] {});
    f->FormActivate();
    return f;
  });
}};

}  // namespace

}  // namespace qd6::wyniki
