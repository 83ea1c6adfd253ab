// "Własne zbrojenie belki w płycie": the count, diameter and cover of own
// bars across a beam strip. The proposal covers the largest need of the
// picked elements (required or already given) over the beam's width; a
// part of the beam picked keeps the diameter and cover of the whole beam
// until "Cała belka" is ticked.
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_belki.h"

#include <algorithm>
#include <cmath>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_zadaj.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_kalkulator.h"
#include "results/design/zelbet_plyt/zelbet_plyt_tablice.h"
#include "results/design/zelbet_plyt/zelbet_plyt_wlasne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/rejestracja_formy.h"
#include "results/wyniki.h"
#include "results/zestaw_okien/klawisze_dialogow.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

namespace {

constexpr double kPiBelki = 3.14159265358979323846;
double PolePretaBelki(double d) { return kPiBelki * d * d / 4; }
// The EN bars; the grade of the layer gives how many of them are offered.
constexpr double kSredniceBelkiEN[9] = {6, 8, 10, 12, 14, 16, 20, 25, 32};
std::string SztukBelki(const Wyniki& w, double n) { return FormatujLiczbe(w.Liczby, 0, n) + " szt."; }

}  // namespace

TFormZadajZelbBel::TFormZadajZelbBel(Wyniki& w) : Form("TFormZadajZelbBel"), w_(w) {
  SetCaption("Własne zbrojenie belki w płycie");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  LabelNr.SetCaption("Belka nr: ");
  LabelLiczba.SetCaption("Liczba wkładek");
  LabelFi.SetCaption("Średnica");
  ComboBoxFi.Style = ui::csDropDownList;
  LabelOtul.SetCaption("Otulenie");
  CheckBoxOdRys.SetCaption("Pozwól na zmniejszenie zbrojenia zadanego");
  CheckBoxOdRys.SetVisible(false);
  CheckBoxCala.SetCaption("Cała belka");
  CheckBoxCala.SetVisible(false);
  CheckBoxWieloPole.SetCaption("Zadaj to zbrojenie w wielu belkach");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.GetFont().Color = ui::clRed;
  LabelEnter.SetVisible(false);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonKalk.SetCaption("Kalkulator");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  ui::Describe(*this, {
      ui::Item(&LabelNr).Texts({"Belka nr: 999"}),
      ui::Row{&LabelLiczba, ui::Spin(EditLiczba, UpDownLiczba, 8)},
      ui::Row{&LabelFi, ui::Item(&ComboBoxFi).Chars(8)},
      ui::Row{&LabelOtul, ui::Spin(EditOtul, UpDownOtul, 8)},
      ui::Item(&CheckBoxOdRys).Collapse(),
      ui::Item(&CheckBoxCala).Collapse(),
      &CheckBoxWieloPole,
      &LabelEnter,
      ui::Buttons{&SpeedButtonHelp, &SpeedButtonKalk, ui::Stretch(), &SpeedButtonAnuluj, &ButtonOK},
  });

  // The count: whole numbers; Enter writes the number alone (0 gives 2).
  EditLiczba.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      LabelEnter.SetVisible(false);
      const double n = std::nearbyint(TekstNaLiczbe(w_.Liczby, EditLiczba.Text()));
      EditLiczba.SetText(FormatujLiczbe(w_.Liczby, 0, n == 0 ? 2 : n));
      ButtonOK.SetFocus();
      return;
    }
    FiltrujZnakLiczby(true, false, k);
    if (k != 0) LabelEnter.SetVisible(true);
  };
  UpDownLiczba.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    EditLiczba.SetText(SztukBelki(w_, LiczbaPoStrzalce(w_, EditLiczba.Text(), b == ui::btNext)));
    ButtonOK.SetFocus();
  };
  ComboBoxFi.OnChange = [this](ui::Component*) {
    LabelEnter.SetVisible(false);
    const double c = OtulinaMinimalnaWkladek();
    if (TekstNaLiczbe(w_.Liczby, EditOtul.Text()) < c) EditOtul.SetText(Mm(w_, c));
    EditLiczba.SetFocus();
  };
  // The cover keeps the least of the code: EN the set's minimum of the
  // layer; PN-B that of the bars (arrows) or the set's design cover (Enter).
  UpDownOtul.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    const double dolna = en_ ? w_.ZelbetPlyt.AktualneDaneZelb.OtulinaMin[warstwa_] : OtulinaMinimalnaWkladek();
    EditOtul.SetText(Mm(w_, std::max(TekstNaLiczbe(w_.Liczby, EditOtul.Text()) + (b == ui::btNext ? 1 : -1), dolna)));
  };
  EditOtul.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      LabelEnter.SetVisible(false);
      const TZbrojenieObszaru& z = w_.ZelbetPlyt.AktualneDaneZelb;
      const double dolna = en_ ? z.OtulinaMin[warstwa_] : z.Otulina[warstwa_];
      EditOtul.SetText(Mm(w_, std::max(TekstNaLiczbe(w_.Liczby, EditOtul.Text()), dolna)));
      ButtonOK.SetFocus();
      return;
    }
    FiltrujZnakLiczby(false, false, k);
    if (k != 0) LabelEnter.SetVisible(true);
  };
  // Either state: the count proposed for the largest required area alone.
  CheckBoxOdRys.OnClick = [this](ui::Component*) {
    double A = 0;
    for (std::int32_t j : w_.Rysunek.ZbiorWyboru)
      if (j >= 1 && static_cast<std::size_t>(j) <= w_.ZelbetPlyt.ZbrojenieWPunktach.size())
        A = std::max(A, static_cast<double>(w_.ZelbetPlyt.ZbrojenieWPunktach[static_cast<std::size_t>(j - 1)].Pola[warstwa_]));
    // Over the beam's width, as the activation counts it.
    A_ = std::trunc(A * Szerokosc() / 100);
    static_cast<void>(OtulinaMinimalnaWkladek());
    ButtonOK.SetFocus();
  };
  CheckBoxCala.OnClick = [this](ui::Component*) { Zablokuj(false); };
  CheckBoxWieloPole.OnClick = [this](ui::Component*) {
    LabelEnter.SetVisible(false);
    ButtonOK.SetFocus();
  };
  SpeedButtonKalk.OnClick = [this](ui::Component*) { PokazKalkulatorWkladek(w_); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazPomoc(); };
  // Backspace on OK opens the advice; other keys are the main window's.
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszPrzyciskuOK(w_, k, [this] { PokazPomoc(); }); };
  OnShow = [this](ui::Component*) {
    // The calculator's "Zadaj" filled the boxes: they stay.
    if (!w_.ZelbetPlyt.PrzejeteZKalkulatora) FormActivate();
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) {
    w_.ZelbetPlyt.PrzejeteZKalkulatora = false;
    SetModalResult(ui::mrAbort);
  };
}

double TFormZadajZelbBel::Szerokosc() const { return w_.ZelbetPlyt.SzerokoscBelki; }

double TFormZadajZelbBel::Srednica() const {
  const int i = ComboBoxFi.ItemIndex();
  return i >= 0 && static_cast<std::size_t>(i) < srednice_.size() ? srednice_[static_cast<std::size_t>(i)] : 0;
}

void TFormZadajZelbBel::PokazPomoc() {
  PokazOpisHasla(w_.Sufler, 2, "Żelbet/Zadawanie zbrojenia w belkach");
  ButtonOK.SetFocus();
}

// Only part of the beam picked: the diameter and cover of the whole beam
// are kept (yellow) until "Cała belka" frees them.
void TFormZadajZelbBel::Zablokuj(bool tak) {
  EditOtul.SetReadOnly(tak);
  EditOtul.SetColor(tak ? ui::clYellow : ui::clWindow);
  UpDownOtul.SetVisible(!tak);
  ComboBoxFi.SetColor(tak ? ui::clYellow : ui::clWindow);
  ComboBoxFi.SetEnabled(!tak);
  CheckBoxCala.SetVisible(tak);
}

void TFormZadajZelbBel::FormActivate() {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  const TZbrojenieObszaru& z = s.AktualneDaneZelb;
  en_ = NormaENZelbetu(w_);
  LabelNr.SetCaption("Belka nr: " + std::to_string(s.NumerBelki));
  warstwa_ = static_cast<std::size_t>(std::clamp(WarstwaWlasnegoZbrojenia(w_), 1, 4) - 1);
  EditOtul.SetText(Mm(w_, z.Otulina[warstwa_]));
  // The diameters the layer's steel comes in.
  srednice_.clear();
  etykiety_.clear();
  const int stal = z.Stal[warstwa_];
  if (en_) {
    const std::size_t n = stal == 1 ? 6 : (stal >= 2 && stal <= 5) ? 8 : 9;
    for (std::size_t i = 0; i < n; ++i) {
      srednice_.push_back(kSredniceBelkiEN[i]);
      etykiety_.push_back(FormatujLiczbe(w_.Liczby, 0, kSredniceBelkiEN[i]));
    }
  } else {
    const auto [od, doWiersza] = WierszeSrednicDlaStali(false, stal);
    for (int i = od; i <= doWiersza; ++i) {
      srednice_.push_back(SrednicaWiersza(false, i));
      etykiety_.push_back(EtykietaSrednicy(false, i));
    }
  }
  ComboBoxFi.Items().Clear();
  for (const std::string& e : etykiety_) ComboBoxFi.Items().Add(e + " mm");
  // The largest need of the picked elements, required or already given
  // (its bar then proposed).
  double d0 = z.Srednica[warstwa_];
  A_ = 0;
  bool wlasne = false;
  for (std::int32_t j : w_.Rysunek.ZbiorWyboru) {
    if (j < 1 || static_cast<std::size_t>(j) > s.ZbrojenieWPunktach.size()) continue;
    const TZbrojeniePlyty& r = s.ZbrojenieWPunktach[static_cast<std::size_t>(j - 1)];
    wlasne = wlasne || r.Zadane[warstwa_] > 0;
    if (r.Pola[warstwa_] > A_) A_ = r.Pola[warstwa_];
    if (r.Zadane[warstwa_] > A_) A_ = r.Zadane[warstwa_], d0 = r.Srednice[warstwa_];
  }
  CheckBoxOdRys.SetVisible(wlasne);
  // Part of the beam picked.
  std::size_t belki = 0;
  for (const TElementPlaski& e : w_.ElementyPlaskie) belki += e.BelkaWPlycie == s.NumerBelki;
  Zablokuj(belki != w_.Rysunek.ZbiorWyboru.size());
  // Nothing needed: two bars of the set's diameter.
  if (A_ == 0) A_ = 2 * PolePretaBelki(d0);
  A_ = std::trunc(A_ * Szerokosc() / 100);
  // The item of the proposed bar, none when the code's table lacks it.
  int wybrany = -1;
  const std::string tekst = EtykietaSrednicy(en_, NumerSrednicyPreta(en_, d0));
  for (std::size_t i = 0; i < etykiety_.size() && !tekst.empty(); ++i)
    if (etykiety_[i] == tekst) wybrany = static_cast<int>(i);
  ComboBoxFi.SetItemIndex(wybrany);
  EditLiczba.SetText(SztukBelki(w_, d0 > 0 ? std::trunc(A_ / PolePretaBelki(d0)) + 1 : 2));
  LabelEnter.SetVisible(false);
  ButtonOK.SetFocus();
}

double TFormZadajZelbBel::OtulinaMinimalnaWkladek() {
  const double d = Srednica();
  EditLiczba.SetText(SztukBelki(w_, d > 0 ? std::trunc(1.2 * A_ / PolePretaBelki(d)) : 0));
  return OtulinaWlasnychPretow(w_, d);
}

bool TFormZadajZelbBel::WkladkiMieszczaSie() const {
  const double c = TekstNaLiczbe(w_.Liczby, EditOtul.Text());
  const double n = std::nearbyint(TekstNaLiczbe(w_.Liczby, EditLiczba.Text()));
  return c + n * (c + Srednica()) <= 1000;
}

void TFormZadajZelbBel::ButtonOKClick() {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  const double d = Srednica();
  if (!(d > 0)) {
    Komunikat(w_, "BŁĄD", "Źle przyjęta średnica wkładki", "Popraw");
    return;
  }
  const double n = std::nearbyint(TekstNaLiczbe(w_.Liczby, EditLiczba.Text()));
  if (!(n >= 1) || !(Szerokosc() > 0)) {
    Komunikat(w_, "BŁĄD", "Źle przyjęte pole zbrojenia", "Popraw");
    return;
  }
  if (!WkladkiMieszczaSie()) {
    Komunikat(w_, "UWAGA", "Zwiększ średnicę wkładki", "", "OK");
    EditLiczba.SetFocus();
    return;
  }
  TOpcjaZbrojenia o;
  o.Pole = n * PolePretaBelki(d) / (Szerokosc() / 100);
  o.Srednica = d;
  o.Otulina = TekstNaLiczbe(w_.Liczby, EditOtul.Text());
  o.KodPreta = static_cast<std::int32_t>(n);
  o.Nazwa = etykiety_[static_cast<std::size_t>(ComboBoxFi.ItemIndex())];
  s.OpcjeZbrojeniaZadanego = {o};
  s.ZachowajWiekszeZadane = !CheckBoxOdRys.Checked();
  s.TylkoPolaZeZbrojeniemSGN = false;
  s.ZadajWWieluPolach = CheckBoxWieloPole.Checked();
  PrzygotujHistorieZadanego(w_, en_);
  s.PrzejeteZKalkulatora = false;
  SetModalResult(ui::mrOk);
}

int PokazZadajZelbBel(Wyniki& w) {
  TFormZadajZelbBel f(w);
  return PokazDialogWMiejscu(w, f);
}

namespace {

const ui::FormRegistration kRejestracjaWlasnychBelki = RejestracjaFormy<TFormZadajZelbBel>("TFormZadajZelbBel");

}  // namespace

}  // namespace qd6::wyniki
