#include "results/design/zelbet_plyt/zelbet_plyt_pozar_belki.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/liczby_delphi.h"
#include "results/design/zelbet_plyt/zelbet_plyt_pozar_tablice.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_pozar.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::wyniki {

namespace {

const char* const kKlasyZelbetPlytPozarBelki[6] = {"R 30", "R 60", "R 90", "R 120", "R 180", "R 240"};

// What both dialogs share: the caption, the class buttons R 30 … R 240 in
// their box beside what the dialog adds, and "Anuluj" and OK at the foot.
void UlozDialogPozarowy(ui::Form& f, ui::GroupBox& g, ui::RadioButton (&r)[6], ui::Button& ok, ui::SpeedButton& anuluj,
                        const ui::Item& obok) {
  f.SetCaption("Pożarowe");
  f.SetBorderStyle(ui::bsDialog);
  f.SetColor(KolorTlaOkien());
  g.SetCaption(" Klasa ");
  std::vector<ui::Item> klasy;
  for (int i = 0; i < 6; ++i) {
    r[i].SetCaption(kKlasyZelbetPlytPozarBelki[i]);
    klasy.emplace_back(&r[i]);
  }
  ok.SetCaption("OK");
  ok.SetDefault(true);
  anuluj.SetCaption("Anuluj");
  anuluj.OnClick = [&f](ui::Component*) { f.SetModalResult(ui::mrAbort); };
  ui::Describe(f, {
      ui::Row{ui::Group(g, ui::Column(klasy)), ui::Column{obok, ui::Stretch()}},
      ui::Buttons{&anuluj, &ok},
  });
}

// The dialog at the dialog place plus 100 pixels right and down; any
// result but OK drops the fire record's class.
template <class Dialog>
bool PokazDialogPozarowy(Wyniki& w, TWarunkiPPoz& ppoz, TZbrojenieBelki& miejsce) {
  Dialog f(w, ppoz, miejsce);
  PrzygotujDialog(w, f, 100, 100);
  const bool ok = f.ShowModal() == ui::mrOk;
  if (!ok) ppoz.Klasa = 0;
  return ok;
}

}  // namespace

// ---------------------------------------------------------------------------
// TFormPpozBelka

TFormPpozBelka::TFormPpozBelka(Wyniki& w, TWarunkiPPoz& ppoz, TZbrojenieBelki& miejsce)
    : Form("TFormPpozBelka"), w_(w), ppoz_(ppoz), miejsce_(miejsce) {
  RadioButtonSwobodnie.SetCaption("swobodnie");
  RadioButtonCiagla.SetCaption("ciągła");
  // The box's caption names the beam's width when it shows.
  GroupBoxBelka.SetCaption(" Belka szer. cm ");
  UlozDialogPozarowy(*this, GroupBoxR, RadioButtonR, ButtonOK, SpeedButtonAnuluj,
                     ui::Group(GroupBoxBelka, {ui::Item(&RadioButtonSwobodnie).MinWidth(140), &RadioButtonCiagla}));
  RadioButtonCiagla.OnClick = [this](ui::Component*) { CiaglaClick(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  // The support condition is not stored: every opening starts simply
  // supported.
  RadioButtonSwobodnie.SetChecked(true);
  OnShow = [this](ui::Component*) {
    ppoz_.Klasa = miejsce_.KlasaOgniowa != 0 ? miejsce_.KlasaOgniowa : 1;
    RadioButtonR[std::clamp(ppoz_.Klasa, 1, 6) - 1].SetChecked(true);
    GroupBoxBelka.SetCaption(" Belka szer." + G4(w_, miejsce_.B) + " cm ");
  };
}

void TFormPpozBelka::CiaglaClick() {
  if (!RadioButtonCiagla.Checked()) return;
  ppoz_.BelkaCiaglaSpelnia = PokazPomocPPoz(w_, 3, "PPoz3.rtf", "Ciągłe belki teowe") == ui::mrOk ? 1 : 0;
  ButtonOK.SetFocus();
}

void TFormPpozBelka::ButtonOKClick() {
  int k = 1;
  for (int i = 0; i < 6; ++i)
    if (RadioButtonR[i].Checked()) k = i + 1;
  ppoz_.Klasa = k;
  const double b = miejsce_.B / 100;
  const TablicaBelki& t = TablicaPozarowaBelki(k, RadioButtonCiagla.Checked() && ppoz_.BelkaCiaglaSpelnia == 1);
  const int a = OdlegloscOsiBelki(t, b);
  if (a == 0) {
    Komunikat(w_, "UWAGA", "Za mała szerokość belki", std::string("Bmin = ") + t.Bmin + " m", "OK");
    ppoz_.Klasa = 0;
    return;
  }
  ppoz_.OdlegloscOsi = a;
  miejsce_.KlasaOgniowa = static_cast<std::uint8_t>(k);
  SetModalResult(ui::mrOk);
}

// ---------------------------------------------------------------------------
// TFormPpozSlup

TFormPpozSlup::TFormPpozSlup(Wyniki& w, TWarunkiPPoz& ppoz, TZbrojenieBelki& miejsce)
    : Form("TFormPpozSlup"), w_(w), ppoz_(ppoz), miejsce_(miejsce) {
  CheckBoxJedna.SetCaption("Nagrzewanie z");
  LabelJedna.SetCaption("jednej strony");
  // The label goes on with the box's caption, under it and past its box.
  UlozDialogPozarowy(*this, GroupBoxR, RadioButtonR, ButtonOK, SpeedButtonAnuluj,
                     ui::Column{&CheckBoxJedna, ui::Row{ui::Space(10, 0), &LabelJedna}}.Gap(2));
  RadioButtonR[5].SetVisible(false);
  for (int i = 0; i < 6; ++i)
    RadioButtonR[i].OnClick = [this, i](ui::Component*) {
      if (RadioButtonR[i].Checked()) KlasaClick(i + 1);
    };
  CheckBoxJedna.OnClick = [this](ui::Component*) {
    const bool jedna = CheckBoxJedna.Checked();
    RadioButtonR[5].SetVisible(jedna);
    ButtonOK.SetEnabled(true);
    ButtonOK.SetFocus();
    // The heated side changes what the checked class needs: it is checked
    // again, so that OK never accepts a column the class refuses. R 240
    // goes with the one-sided heating.
    if (!jedna && RadioButtonR[5].Checked()) {
      RadioButtonR[5].SetChecked(false);
      ButtonOK.SetEnabled(false);
      return;
    }
    for (int i = 0; i < 6; ++i)
      if (RadioButtonR[i].Checked()) KlasaClick(i + 1);
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  OnShow = [this](ui::Component*) {
    // A rectangle by its smaller side, a round column by its diameter; cm.
    d_ = 10 * (miejsce_.Ksztalt != 0 ? std::min(miejsce_.B, miejsce_.H) : miejsce_.B);
    const int k = std::clamp<int>(miejsce_.KlasaOgniowa != 0 ? miejsce_.KlasaOgniowa : 1, 1, 6);
    ppoz_.Klasa = k;
    if (k == 6) CheckBoxJedna.SetChecked(true);
    RadioButtonR[k - 1].SetChecked(true);
  };
}

void TFormPpozSlup::KlasaClick(int k) {
  ButtonOK.SetEnabled(true);
  const WymaganiaSlupa s = WymaganiaPozaroweSlupa(k, CheckBoxJedna.Checked() || k == 6, d_);
  if (s.Odmowa != 0) {
    const std::string wymiar = std::to_string(s.Odmowa) + " mm";
    if (miejsce_.Ksztalt != 0)
      Komunikat(w_, "UWAGA", "Bok musi być większy od " + wymiar, "Wybierz Anuluj", "OK");
    else
      Komunikat(w_, "UWAGA", "Średnica musi być większa od " + wymiar, "", "OK");
    ButtonOK.SetEnabled(false);
    return;
  }
  ppoz_.OdlegloscOsi = s.a;
  ppoz_.GestoscPM = static_cast<std::uint8_t>(s.Prety);
  ppoz_.Klasa = k;
  ButtonOK.SetFocus();
}

void TFormPpozSlup::ButtonOKClick() {
  if (!ButtonOK.Enabled()) return;
  for (int i = 0; i < 5; ++i)
    if (RadioButtonR[i].Checked()) ppoz_.Klasa = i + 1;
  miejsce_.KlasaOgniowa = static_cast<std::uint8_t>(ppoz_.Klasa);
  miejsce_.PretyOgniowe = ppoz_.GestoscPM;
  SetModalResult(ui::mrOk);
}

bool PokazPpozBelki(Wyniki& w, TWarunkiPPoz& ppoz, TZbrojenieBelki& miejsce) {
  return PokazDialogPozarowy<TFormPpozBelka>(w, ppoz, miejsce);
}

bool PokazPpozSlupa(Wyniki& w, TWarunkiPPoz& ppoz, TZbrojenieBelki& miejsce) {
  return PokazDialogPozarowy<TFormPpozSlup>(w, ppoz, miejsce);
}

void OtulinaPozarowa(TZbrojenieBelki& miejsce, int a, int fi) {
  if (a == 0) {
    miejsce.OtulinaDolna = miejsce.CnomDol;
    return;
  }
  const auto c = static_cast<std::uint8_t>(std::clamp<std::int64_t>(Round(a - fi / 2.0), 0, 255));
  miejsce.OtulinaDolna = std::max(miejsce.OtulinaDolna, c);
  miejsce.CnomDol = std::max(miejsce.CnomDol, c);
}

namespace {

const ui::FormRegistration kRejestracjaPozaruBelki{"Varnel6", "TFormPpozBelka", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) {
    static TWarunkiPPoz ppoz{};
    TZbrojenieBelki& r = w.ProjektMiejscaPreta.Rekord;
    r.B = 30;
    auto f = std::make_unique<TFormPpozBelka>(w, ppoz, r);
    if (f->OnShow) f->OnShow(f.get());
    return f;
  });
}};

const ui::FormRegistration kRejestracjaPozaruSlupa{"Varnel6", "TFormPpozSlup", [] {
  return ui::MakeSample<Wyniki>([](Wyniki& w) {
    static TWarunkiPPoz ppoz{};
    TZbrojenieBelki& r = w.ProjektMiejscaPreta.Rekord;
    r.Ksztalt = 1;
    r.B = r.H = 40;
    return std::make_unique<TFormPpozSlup>(w, ppoz, r);
  });
}};

}  // namespace

}  // namespace qd6::wyniki
