#include "results/dialogi/odchylka.h"

#include <algorithm>

#include "common/komunikat.h"
#include "common/liczby.h"
#include "common/okno_wartosci.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

TFormOdchylka::TFormOdchylka(const Wyniki& w) : Form("TFormOdchylka"), w_(w) {
  SetCaption("Odchyłka od linii i łuku");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SetClientSize(200, 90);
  LabelOdchylka.SetCaption("Wartość");
  LabelOdchylka.SetBounds(8, 8, 100, 13);
  EditOdchylka.SetBounds(8, 26, 100, 21);
  UpDownWar.SetBounds(108, 26, 15, 21);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetBounds(8, 50, 150, 13);
  LabelEnter.GetFont().Color = ui::clRed;
  LabelEnter.SetVisible(false);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetBounds(130, 24, 60, 25);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetBounds(130, 56, 60, 25);
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  UpDownWar.OnClick = [this](ui::Component*, ui::UDBtnType b) { UpDownWarClick(b == ui::btNext); };
  EditOdchylka.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { EditOdchylkaKeyPress(k); };
}

std::string TFormOdchylka::Jednostka() const {
  if (Rodzaj == 5 || Rodzaj == 6 || Rodzaj == 8) return " MPa";
  const std::string t = EditOdchylka.Text();
  const std::size_t p = t.find(' ');
  return p == std::string::npos ? "" : t.substr(p);
}

// The kind as the one-value dialogs bound and step it: strengths of kind 5
// from 100 MPa by 10, of kind 6 from 10 MPa by 1, a stress of kind 8 of any
// sign; the rest by 1 without bounds.
RodzajWartosci TFormOdchylka::Opis() const {
  RodzajWartosci r;
  r.Ujemna = Rodzaj == 8;
  if (Rodzaj == 5) r.MinEnter = r.MinKrok = 100, r.Krok = 10;
  if (Rodzaj == 6) r.MinEnter = r.MinKrok = 10;
  r.Jednostka = Jednostka();
  return r;
}

double TFormOdchylka::Wartosc() const { return WartoscPoEnter(Opis(), TekstNaLiczbe(w_.Liczby, EditOdchylka.Text())); }

void TFormOdchylka::Pokaz(double v) { EditOdchylka.SetText(FormatujWartosc(w_.Liczby, 0, 4, 4, v) + Jednostka()); }

void TFormOdchylka::EditOdchylkaKeyPress(ui::KeyChar& k) {
  if (Rodzaj == kRodzajNumeru) {
    if (k == '\r') {
      k = 0;
      LabelEnter.SetVisible(false);
      SetModalResult(ui::mrOk);
      return;
    }
    FiltrujZnakLiczby(true, false, k);
    return;
  }
  if (k == '\r') {
    LabelEnter.SetVisible(false);
    k = 0;
    Pokaz(Wartosc());
    ButtonOK.SetFocus();
    return;
  }
  FiltrujZnakLiczby(false, Opis().Ujemna, k);
  LabelEnter.SetVisible(true);
}

void TFormOdchylka::UpDownWarClick(bool wGore) {
  if (Rodzaj == kRodzajNumeru) return;
  LabelEnter.SetVisible(false);
  Pokaz(WartoscPoKroku(Opis(), TekstNaLiczbe(w_.Liczby, EditOdchylka.Text()), wGore));
  ButtonOK.SetFocus();
}

void TFormOdchylka::ButtonOKClick() {
  if (Rodzaj != kRodzajNumeru) Pokaz(Wartosc());
  SetModalResult(ui::mrOk);
}

}  // namespace qd6::wyniki
