#include "results/dialogi/obciazenie_ciagle.h"

#include <algorithm>
#include <filesystem>
#include <memory>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/liczby_delphi.h"
#include "common/plik_tekstowy.h"
#include "results/czytanie_zadania.h"
#include "results/wyniki.h"
#include "results/zestaw_okien/klawisze_dialogow.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

namespace {

// The vertical displacement of the node at results position n (1-based).
bool UgiecieWezla(const Wyniki& w, std::int32_t n, double& u) {
  if (n < 1 || n > static_cast<std::int32_t>(w.PrzemieszczeniaPunktow.size())) return false;
  u = w.PrzemieszczeniaPunktow[static_cast<std::size_t>(n - 1)][2];
  return true;
}

}  // namespace

TFormObcCiagle::TFormObcCiagle(Wyniki& w) : Form("TFormObcCiagle"), w_(w) {
  SetCaption("Obciążenia ciągłe");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  Label1.SetCaption("Opis");
  EditOpis.SetText("Ciągłe do powierzchni wpływu");
  Label2.SetCaption("Ciągłe");
  EditObc.SetText("-1 kPa");
  UpDown1.Min = -1000;
  UpDown1.Max = 1000;
  LabelPlus.SetCaption("Plik z obciążeniami dla miejsc wypukłych (plus)");
  LabelMinus.SetCaption("Plik z obciążeniami dla miejsc wklęsłych (minus)");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  // The file names are set at activation; room for a long task name.
  const std::string dlugaNazwa(48, 'W');
  ui::Describe(*this, {
                          ui::Grid(2, {&Label1, ui::Chars(EditOpis, 36), &Label2, ui::Spin(EditObc, UpDown1, 10)}),
                          &LabelPlus,
                          ui::Item(&Label3).Texts({dlugaNazwa + ".PWP"}),
                          &LabelMinus,
                          ui::Item(&Label4).Texts({dlugaNazwa + ".PWM"}),
                          ui::Buttons{&LabelEnter, ui::Stretch(), &ButtonOK, &SpeedButtonAnuluj},
                      });
  OnActivate = [this](ui::Component*) { FormActivate(); };
  EditOpis.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszOpisu(k, ButtonOK); };
  EditObc.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      LabelEnter.SetVisible(false);
      EditObc.SetText(FormatujWartosc(w_.Liczby, 0, 4, 4, TekstNaLiczbe(w_.Liczby, EditObc.Text())) + " kPa");
      ButtonOK.SetFocus();
      k = 0;
      return;
    }
    FiltrujKlawiszMnoznika(k, true);  // a signed real
    LabelEnter.SetVisible(true);
  };
  // The arrows step the load by 1 kPa.
  UpDown1.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    const double q = TekstNaLiczbe(w_.Liczby, EditObc.Text()) + (b == ui::btNext ? 1 : -1);
    EditObc.SetText(FormatujWartosc(w_.Liczby, 0, 4, 4, q) + " kPa");
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    KlawiszPrzyciskuOK(w_, k, [this] { ButtonOK.SetFocus(); });
  };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
}

void TFormObcCiagle::FormActivate() {
  Label3.SetCaption(w_.NazwaZadania + ".PWP");
  Label4.SetCaption(w_.NazwaZadania + ".PWM");
  ButtonOK.SetFocus();
}

void LinieObciazenPowierzchni(const Wyniki& w, const std::string& opis, double obciazenie,
                              std::vector<std::string>& plus, std::vector<std::string>& minus) {
  plus.assign(1, opis);
  minus.assign(1, opis);
  for (std::size_t i = 0; i < w.ElementyPlaskie.size(); ++i) {
    const std::int32_t e = static_cast<std::int32_t>(i + 1);
    if (!ElementPlaskiWidoczny(w, e) || i >= w.SrodkiPlaskich.size()) continue;
    double suma = 0;
    int n = 0;
    for (std::int32_t wezel : w.ElementyPlaskie[i].Wezly) {
      double u = 0;
      if (wezel > 0 && UgiecieWezla(w, wezel, u)) suma += u, ++n;
    }
    if (n == 0) continue;
    const double srednia = suma / n;
    if (srednia == 0) continue;
    const auto& s = w.SrodkiPlaskich[i];
    (srednia > 0 ? plus : minus).push_back(Format("%10.3f%10.3f%10.3f", {s[0], s[1], obciazenie}));
  }
}

void TFormObcCiagle::ButtonOKClick() {
  const PlikZadania pwp = w_.Plik("PWP", 1), pwm = w_.Plik("PWM", 1);
  if ((pwp.Istnieje() || pwm.Istnieje()) && !Komunikat(w_, "PYTANIE", "Takie pliki już są", "Zmienić?", "Tak", "Nie"))
    return;
  std::vector<std::string> plus, minus;
  LinieObciazenPowierzchni(w_, EditOpis.Text(), TekstNaLiczbe(w_.Liczby, EditObc.Text()), plus, minus);
  for (const auto& [plik, linie] : {std::pair{&pwp, &plus}, std::pair{&pwm, &minus}})
    if (!ZapiszPlikTekstowy(plik->Nazwa(), *linie)) {
      Komunikat(w_, "BŁĄD", "Błąd zapisu pliku", plik->Nazwa());
      return;
    }
  Komunikat(w_, "INFORMACJA", "Obciążenie zapisane do plików");
  SetModalResult(ui::mrOk);
}

bool ObciazeniePowierzchniWplywu(Wyniki& w) {
  double najmniejsze = 0, najwieksze = 0;
  bool jest = false;
  const std::int32_t N = std::min<std::int32_t>(w.LiczbaWezlow(), static_cast<std::int32_t>(w.PrzemieszczeniaPunktow.size()));
  for (std::int32_t n = 1; n <= N; ++n) {
    double u = 0;
    if (!UgiecieWezla(w, n, u)) continue;
    najmniejsze = jest ? std::min(najmniejsze, u) : u;
    najwieksze = jest ? std::max(najwieksze, u) : u;
    jest = true;
  }
  if (najmniejsze * najwieksze >= 0) {
    Komunikat(w, "UWAGA", "Nie ma linii zerowej");
    return false;
  }
  TFormObcCiagle d(w);
  return PokazDialogWMiejscu(w, d) == ui::mrOk;
}

namespace {

const ui::FormRegistration kRejestracjaObcCiaglego{"Varnel6", "TFormObcCiagle", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) {
    w.NazwaZadania = "Plyta";
    auto f = std::make_unique<TFormObcCiagle>(w);
    f->FormActivate();
    return f;
  });
}};

}  // namespace

}  // namespace qd6::wyniki
