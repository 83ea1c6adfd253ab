#include "editor/okno/podpory/dialog_polprzestrzeni.h"
#include "common/liczby_pola.h"

#include <cmath>
#include <memory>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/podpory/dialog_winklera.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

std::string LiczbaDialogPolprzestrzeni(const Edytor& e, double v) { return FormatujPole(e.Liczby, 0, 4, 4, v); }

}  // namespace

TFormBusines::TFormBusines(Edytor& e, const TPodloze& t, bool powloka, bool pelne, bool zmiana)
    : Form("TFormBusines"), e_(e), tarcieBezPola_(zmiana && powloka) {
  SetCaption("Podłoże jednorodne");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  WierszOpisu(Label1, EditOpis, SpeedButton1, ButtonOK);
  EditOpis.SetText("Jednorodne");
  const PoleDialogu wiersze[4] = {
      {&LabelE, &EditE, &UpDownE, "Moduł ściśliwości", "10 MPa", "Moduł ściśliwości E podłoża jednorodnego"},
      {&LabelNi, &EditNi, &UpDownNi, "Liczba Poisson`a", "0,2", "Liczba Poisson`a dla podłoża jednorodnego"},
      {&LabelGa, &EditGa, &UpDownGa, "Ciężar właściwy", "16 kN/m3", "Ciężar właściwy podłoża jednorodnego"},
      {&LabelStyczne, &EditStyczne, &UpDownStyczne, "Sztywność styczna", "0,5", ""}};
  for (const PoleDialogu& w : wiersze) w.UstawTeksty();
  PoleLiczbowe(e_, EditE, UpDownE, LabelEnter, ButtonOK, false, 10, [](double v) { return v < 10 ? 10.0 : v; },
               [this](double v) { return LiczbaDialogPolprzestrzeni(e_, v) + " MPa"; },
               [this](ui::Edit& p) {
                 double v = TekstNaLiczbe(e_.Liczby, p.Text());
                 if (v == 0) v = 10;
                 p.SetText(LiczbaDialogPolprzestrzeni(e_, v) + " MPa");
               });
  PoleLiczbowe(e_, EditNi, UpDownNi, LabelEnter, ButtonOK, false, 0.01, [](double v) { return v < 0.01 ? 0.01 : v; },
               [this](double v) { return LiczbaDialogPolprzestrzeni(e_, v); }, [](ui::Edit&) {});
  PoleLiczbowe(e_, EditGa, UpDownGa, LabelEnter, ButtonOK, false, 1,
               [](double v) { return std::fabs(v) < 1e-6 ? 0.0 : v; }, [this](double v) { return LiczbaDialogPolprzestrzeni(e_, v) + " kN/m3"; },
               [this](ui::Edit& p) { p.SetText(LiczbaDialogPolprzestrzeni(e_, TekstNaLiczbe(e_.Liczby, p.Text())) + " kN/m3"); });
  PoleLiczbowe(e_, EditStyczne, UpDownStyczne, LabelEnter, ButtonOK, false, 0.1,
               [](double v) { return v < 0.1 ? 0.1 : v; }, [this](double v) { return LiczbaDialogPolprzestrzeni(e_, v); }, [](ui::Edit&) {});
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelStyczne, &EditStyczne, &UpDownStyczne})
    c->SetVisible(powloka);

  PrzyciskiDialogu(LabelEnter, ButtonOK, SpeedButtonAnuluj, "Przyjęcie danych i zamykanie okna.", "Zamykanie okna bez przyjęcia danych");
  PoradaPodloza(e_, *this, SpeedButtonHelp, ButtonOK, "Podłoże jednorodne/Opis", true);
  ButtonOK.OnClick = [this](ui::Component*) {
    TPodloze r;
    if (OpisPolprzestrzeni(e_, Dane(), r)) SetModalResult(ui::mrOk);
  };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  Nielin.Zbuduj(e_, LabelEnter, ButtonOK, pelne, "Graniczna wartość ujemnego odporu", "Nośność graniczna podłoża",
                [this] { Uklad(); });
  Nielin.CheckBoxTar.SetVisible(powloka);
  Nielin.SpeedButtonUsun.OnClick = [this](ui::Component*) {
    if (KomunikatEdytora(e_, "PYTANIE", "Usunąć opis nieliniowy?", "", "Tak", "Nie")) Nielin.Usun();
    ButtonOK.SetFocus();
  };

  // The description, the four values with "M" beside the first, the
  // non-linear group while "M" is down (the window grows by it), the
  // buttons.
  const auto pole = [](ui::Edit& p, ui::UpDown& u) { return ui::Spin(p, u, 13); };
  ui::Describe(*this, {ui::Row{&Label1, ui::Chars(EditOpis, 28), &SpeedButton1},
                       ui::Grid(3, {&LabelE, pole(EditE, UpDownE), &Nielin.SpeedButtonNielin, &LabelNi, pole(EditNi, UpDownNi),
                                    ui::Empty(), &LabelGa, pole(EditGa, UpDownGa), ui::Empty(), &LabelStyczne,
                                    pole(EditStyczne, UpDownStyczne), ui::Empty()}),
                       Nielin.Opis(), &LabelEnter, ui::Buttons{&ButtonOK, &SpeedButtonAnuluj, ui::Stretch(), &SpeedButtonHelp}});

  if (t.C > 0) {
    EditOpis.SetText(t.Opis.Tekst());
    EditE.SetText(LiczbaDialogPolprzestrzeni(e_, t.C) + "MPa");
    EditNi.SetText(LiczbaDialogPolprzestrzeni(e_, t.Wartosc52));
    EditGa.SetText(LiczbaDialogPolprzestrzeni(e_, t.CiezarObjetosciowy));
    EditStyczne.SetText(LiczbaDialogPolprzestrzeni(e_, t.Wartosc68));
    // "M" stays up: the settings wait in the group.
    Nielin.Pokaz(e_, CechyZRekordu(t));
  }
  Uklad();
}

void TFormBusines::Uklad() {
  const bool m = Nielin.Wlaczona();
  // The group takes its room under the values and gives it up again.
  Nielin.GroupBoxNielin.SetVisible(m);
}

DanePolprzestrzeni TFormBusines::Dane() const {
  DanePolprzestrzeni d;
  d.Opis = EditOpis.Text();
  d.E = TekstNaLiczbe(e_.Liczby, EditE.Text());
  d.Ni = TekstNaLiczbe(e_.Liczby, EditNi.Text());
  d.Ciezar = TekstNaLiczbe(e_.Liczby, EditGa.Text());
  d.Styczna = EditStyczne.Visible() ? TekstNaLiczbe(e_.Liczby, EditStyczne.Text()) : 0;
  d.Nieliniowe = Nielin.Cechy(e_, tarcieBezPola_);
  return d;
}

namespace {

// A shell's half-space with the full option range: the non-linear group
// shown.
const ui::FormRegistration kRejestracjaPolprzestrzeni{"Tobrin6", "TFormBusines", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Powloka;
    auto f = std::make_unique<TFormBusines>(e, TPodloze{}, true, true, false);
    f->Nielin.SpeedButtonNielin.Click();
    return f;
  });
}};

}  // namespace

}  // namespace qd6::edytor
