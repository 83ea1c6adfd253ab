#include "editor/okno/podpory/dialog_polprzestrzeni.h"
#include "common/liczby_pola.h"

#include <cmath>

#include "common/komunikat.h"
#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/podpory/dialog_winklera.h"

namespace qd6::edytor {

namespace {

std::string Liczba(const Edytor& e, double v) { return FormatujPole(e.Liczby, 0, 4, 4, v); }

}  // namespace

TFormBusines::TFormBusines(Edytor& e, const TPodloze& t, bool powloka, bool pelne, bool zmiana)
    : Form("TFormBusines"), e_(e), tarcieBezPola_(zmiana && powloka) {
  SetCaption("Podłoże jednorodne");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SetClientSize(300, 200);
  WierszOpisu(Label1, EditOpis, SpeedButton1, ButtonOK);
  EditOpis.SetText("Jednorodne");
  const PoleDialogu wiersze[4] = {
      {&LabelE, &EditE, &UpDownE, "Moduł ściśliwości", "10 MPa", "Moduł ściśliwości E podłoża jednorodnego"},
      {&LabelNi, &EditNi, &UpDownNi, "Liczba Poisson`a", "0,2", "Liczba Poisson`a dla podłoża jednorodnego"},
      {&LabelGa, &EditGa, &UpDownGa, "Ciężar właściwy", "16 kN/m3", "Ciężar właściwy podłoża jednorodnego"},
      {&LabelStyczne, &EditStyczne, &UpDownStyczne, "Sztywność styczna", "0,5", ""}};
  for (int i = 0; i < 4; ++i) {
    const int y = 40 + 28 * i;
    wiersze[i].Ustaw({8, y + 3, 128, y + 19}, 140, y, 100);
  }
  PoleLiczbowe(e_, EditE, UpDownE, LabelEnter, ButtonOK, false, 10, [](double v) { return v < 10 ? 10.0 : v; },
               [this](double v) { return Liczba(e_, v) + " MPa"; },
               [this](ui::Edit& p) {
                 double v = TekstNaLiczbe(e_.Liczby, p.Text());
                 if (v == 0) v = 10;
                 p.SetText(Liczba(e_, v) + " MPa");
               });
  PoleLiczbowe(e_, EditNi, UpDownNi, LabelEnter, ButtonOK, false, 0.01, [](double v) { return v < 0.01 ? 0.01 : v; },
               [this](double v) { return Liczba(e_, v); }, [](ui::Edit&) {});
  PoleLiczbowe(e_, EditGa, UpDownGa, LabelEnter, ButtonOK, false, 1,
               [this](double v) { return std::fabs(v) < 1e-6 ? 0.0 : v; }, [this](double v) { return Liczba(e_, v) + " kN/m3"; },
               [this](ui::Edit& p) { p.SetText(Liczba(e_, TekstNaLiczbe(e_.Liczby, p.Text())) + " kN/m3"); });
  PoleLiczbowe(e_, EditStyczne, UpDownStyczne, LabelEnter, ButtonOK, false, 0.1,
               [](double v) { return v < 0.1 ? 0.1 : v; }, [this](double v) { return Liczba(e_, v); }, [](ui::Edit&) {});
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelStyczne, &EditStyczne, &UpDownStyczne})
    c->SetVisible(powloka);

  PrzyciskiDialogu(LabelEnter, ButtonOK, SpeedButtonAnuluj, 150, "Przyjęcie danych i zamykanie okna.", "Zamykanie okna bez przyjęcia danych");
  PoradaPodloza(e_, *this, SpeedButtonHelp, ButtonOK, "Podłoże jednorodne/Opis", true, 200, 168);
  ButtonOK.OnClick = [this](ui::Component*) {
    TPodloze r;
    if (OpisPolprzestrzeni(e_, Dane(), r)) SetModalResult(ui::mrOk);
  };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  Nielin.Zbuduj(e_, LabelEnter, ButtonOK, pelne, 270, 40, 150, "Graniczna wartość ujemnego odporu",
                "Nośność graniczna podłoża", [this] { Uklad(); });
  Nielin.CheckBoxTar.SetVisible(powloka);
  Nielin.SpeedButtonUsun.OnClick = [this](ui::Component*) {
    if (KomunikatEdytora(e_, "PYTANIE", "Usunąć opis nieliniowy?", "", "Tak", "Nie")) Nielin.Usun();
    ButtonOK.SetFocus();
  };

  if (t.C > 0) {
    EditOpis.SetText(t.Opis.Tekst());
    EditE.SetText(Liczba(e_, t.C) + "MPa");
    EditNi.SetText(Liczba(e_, t.Wartosc52));
    EditGa.SetText(Liczba(e_, t.CiezarObjetosciowy));
    EditStyczne.SetText(Liczba(e_, t.Wartosc68));
    // "M" stays up: the settings wait in the group.
    Nielin.Pokaz(e_, CechyZRekordu(t));
  }
  Uklad();
}

void TFormBusines::Uklad() {
  const bool m = Nielin.Wlaczona();
  Nielin.GroupBoxNielin.SetVisible(m);
  // The buttons' row below the main group, or below the shown group.
  const int y = m ? 270 : 150;
  LabelEnter.SetTop(y);
  ButtonOK.SetTop(y + 18);
  SpeedButtonAnuluj.SetTop(y + 18);
  SpeedButtonHelp.SetTop(y + 18);
  SetClientSize(m ? 430 : 300, y + 50);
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

}  // namespace qd6::edytor
