#include "editor/podpory/okno/dialog_polprzestrzeni.h"

#include <cmath>

#include "common/komunikat.h"
#include "common/liczby.h"
#include "editor/podpory/okno/dialog_winklera.h"

namespace qd6::edytor {

namespace {

std::string Liczba(double v) { return FormatujWartosc(0, 4, 4, v); }

}  // namespace

TFormBusines::TFormBusines(const TPodloze& t, bool powloka) : Form("TFormBusines") {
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
  PoleLiczbowe(EditE, UpDownE, LabelEnter, ButtonOK, false, 10, [](double v) { return v < 10 ? 10.0 : v; },
               [](double v) { return Liczba(v) + " MPa"; },
               [](ui::Edit& p) {
                 double v = TekstNaLiczbe(p.Text());
                 if (v == 0) v = 10;
                 p.SetText(Liczba(v) + " MPa");
               });
  PoleLiczbowe(EditNi, UpDownNi, LabelEnter, ButtonOK, false, 0.01, [](double v) { return v < 0.01 ? 0.01 : v; },
               Liczba, [](ui::Edit&) {});
  PoleLiczbowe(EditGa, UpDownGa, LabelEnter, ButtonOK, false, 1,
               [](double v) { return std::fabs(v) < 1e-6 ? 0.0 : v; }, [](double v) { return Liczba(v) + " kN/m3"; },
               [](ui::Edit& p) { p.SetText(Liczba(TekstNaLiczbe(p.Text())) + " kN/m3"); });
  PoleLiczbowe(EditStyczne, UpDownStyczne, LabelEnter, ButtonOK, false, 0.1,
               [](double v) { return v < 0.1 ? 0.1 : v; }, Liczba, [](ui::Edit&) {});
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelStyczne, &EditStyczne, &UpDownStyczne})
    c->SetVisible(powloka);

  PrzyciskiDialogu(LabelEnter, ButtonOK, SpeedButtonAnuluj, 150, "Przyjęcie danych i zamykanie okna.", "Zamykanie okna bez przyjęcia danych");
  ButtonOK.OnClick = [this](ui::Component*) {
    TPodloze r;
    if (OpisPolprzestrzeni(Dane(), r)) SetModalResult(ui::mrOk);
  };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };

  if (t.C > 0) {
    EditOpis.SetText(t.Opis.Tekst());
    EditE.SetText(Liczba(t.C) + "MPa");
    EditNi.SetText(Liczba(t.Wartosc52));
    EditGa.SetText(Liczba(t.CiezarObjetosciowy));
    EditStyczne.SetText(Liczba(t.Wartosc68));
  }
}

DanePolprzestrzeni TFormBusines::Dane() const {
  DanePolprzestrzeni d;
  d.Opis = EditOpis.Text();
  d.E = TekstNaLiczbe(EditE.Text());
  d.Ni = TekstNaLiczbe(EditNi.Text());
  d.Ciezar = TekstNaLiczbe(EditGa.Text());
  d.Styczna = EditStyczne.Visible() ? TekstNaLiczbe(EditStyczne.Text()) : 0;
  return d;
}

}  // namespace qd6::edytor
