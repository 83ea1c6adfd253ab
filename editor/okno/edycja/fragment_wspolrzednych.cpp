#include "editor/okno/edycja/fragment_wspolrzednych.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/rejestr.h"
#include "common/typ_modelu.h"
#include "editor/edytor.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/komunikaty.h"
#include "editor/okno/widok.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

const char* const kHaslo = "Fragment/Współrzędne";

}  // namespace

TFormWyborXYZ::TFormWyborXYZ(Edytor& e, bool usun, std::function<void(ui::KeyChar&)> klawisze)
    : Form("TFormWyborXYZ"), e_(e) {
  SetCaption("Współrzędne");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  osie_ = {Os{&LabelXmin, &EditXmin, &UpDownXmin, &SpeedButton1, &SpeedButtonXmin, &LabelXmax, &EditXmax, &UpDownXmax,
              &SpeedButtonXmax, &SpeedButton2, &LabelOdchX, &EditOdchX, &UpDowndX},
           Os{&LabelYmin, &EditYmin, &UpDownYmin, &SpeedButton3, &SpeedButtonYmin, &LabelYmax, &EditYmax, &UpDownYmax,
              &SpeedButtonYmax, &SpeedButton4, &LabelOdchY, &EditOdchY, &UpDowndY},
           Os{&LabelZmin, &EditZmin, &UpDownZmin, &SpeedButton5, &SpeedButtonZmin, &LabelZmax, &EditZmax, &UpDownZmax,
              &SpeedButtonZmax, &SpeedButton6, &LabelOdchZ, &EditOdchZ, &UpDowndZ}};
  const char* const litery[3] = {"X", "Y", "Z"};
  const char* const podpowiedzi[3] = {"Dopuszczalna odchyłka od płaszczyzny YZ", "Dopuszczalna odchyłka od płaszczyzny XZ",
                                      "Dopuszczalna odchyłka od płaszczyzny XY"};
  for (int k = 0; k < 3; ++k) {
    Os& o = osie_[k];
    const std::string mn = std::string(litery[k]) + "min", mx = std::string(litery[k]) + "max";
    o.LabelMin->SetCaption(mn);
    o.EditMin->SetText("0 m");
    o.ZakresMin->SetCaption(mn);
    o.KopiaMin->SetCaption(mx);
    o.LabelMax->SetCaption(mx);
    o.EditMax->SetText("0 m");
    o.ZakresMax->SetCaption(mx);
    o.KopiaMax->SetCaption(mn);
    o.LabelOdch->SetCaption("Odchyłka ");
    o.EditOdch->SetText("0.01 m");
    o.EditOdch->SetHint(podpowiedzi[k]);
    for (ui::UpDown* u : {o.UpDownMin, o.UpDownMax, o.UpDownOdch}) {
      u->Min = -1000000;
      u->Max = 1000000;
    }
    PokazOdchylke(o, false);
    PodlaczOs(k);
  }
  RadioButtonZos.SetCaption("Zostawić");
  RadioButtonUsu.SetCaption("Usunąć");
  (usun ? RadioButtonUsu : RadioButtonZos).SetChecked(true);
  for (ui::RadioButton* r : {&RadioButtonZos, &RadioButtonUsu})
    r->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazPorade(e_, 2, kHaslo); };
  ButtonOK.SetCaption("OK");
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrCancel); };
  // Each axis: the least and the greatest value with the extent and copy
  // buttons, and under it the tolerance a copy shows.
  std::vector<ui::Item> wiersze;
  for (Os& o : osie_) {
    wiersze.insert(wiersze.end(),
                   {o.LabelMin, ui::Row{ui::Spin(*o.EditMin, *o.UpDownMin, 10), o.ZakresMin, o.KopiaMin}, o.LabelMax,
                    ui::Row{ui::Spin(*o.EditMax, *o.UpDownMax, 10), o.ZakresMax, o.KopiaMax}, ui::Empty(),
                    ui::Row{o.LabelOdch, ui::Spin(*o.EditOdch, *o.UpDownOdch, 8)}, ui::Empty(), ui::Empty()});
  }
  ui::Describe(*this, {ui::Grid(4, wiersze), ui::Row{&RadioButtonZos, &RadioButtonUsu, &LabelEnter},
                       ui::Buttons{&SpeedButtonHelp, &ButtonOK, &SpeedButtonAnuluj}});
  KlawiszeOK(e_, *this, ButtonOK, SpeedButtonHelp, std::move(klawisze), kHaslo, [this] { FormActivate(); });
}

double TFormWyborXYZ::Wartosc(const ui::Edit& p) const {
  const double v = TekstNaLiczbe(e_.Liczby, p.Text());
  return std::isfinite(v) ? v : 0;
}

void TFormWyborXYZ::Pisz(ui::Edit& p, double v, int cyfry) {
  pisze_ = true;
  p.SetText(FormatujWartosc(e_.Liczby, 0, 4, cyfry, v) + " m");
  pisze_ = false;
}

void TFormWyborXYZ::PokazOdchylke(Os& o, bool pokaz) {
  for (ui::Control* c : std::initializer_list<ui::Control*>{o.LabelOdch, o.EditOdch, o.UpDownOdch})
    c->SetVisible(pokaz);
}

void TFormWyborXYZ::FormActivate() {
  // Closing the hint activates the dialog again: the values stay.
  if (!aktywowany_) {
    aktywowany_ = true;
    ObliczZakresWezlow(e_);
    zakres_ = e_.Widok.ZakresWezlow;
    for (int k = 0; k < 3; ++k) {
      Pisz(*osie_[k].EditMin, zakres_[2 * k], 2);
      Pisz(*osie_[k].EditMax, zakres_[2 * k + 1], 2);
    }
    // A beam has x alone; the flat models without z have no z row.
    const TypModeluZadania t = e_.TypModelu();
    const bool bezY = t == TypModeluZadania::BelkaProsta;
    const bool bezZ = bezY || t == TypModeluZadania::KrataPlaska || t == TypModeluZadania::RamaPlaska ||
                      t == TypModeluZadania::Ruszt || t == TypModeluZadania::OsiowaSymetria ||
                      t == TypModeluZadania::Tarcza || t == TypModeluZadania::Plyta;
    for (int k = 1; k < 3; ++k) {
      const bool widoczny = !(k == 1 ? bezY : bezZ);
      const Os& o = osie_[k];
      for (ui::Control* c : std::initializer_list<ui::Control*>{o.LabelMin, o.EditMin, o.UpDownMin, o.ZakresMin,
                                                                o.KopiaMin, o.LabelMax, o.EditMax, o.UpDownMax,
                                                                o.ZakresMax, o.KopiaMax})
        c->SetVisible(widoczny);
    }
    if (t == TypModeluZadania::OsiowaSymetria) {
      const Os& o = osie_[0];
      o.LabelMin->SetCaption("Rmin");
      o.LabelMax->SetCaption("Rmax");
      o.ZakresMin->SetCaption("Rmin");
      o.KopiaMax->SetCaption("Rmin");
      o.ZakresMax->SetCaption("Rmax");
      o.KopiaMin->SetCaption("Rmax");
    }
  }
  bool naOK = false;
  CzytajFlageRejestru(std::string(KluczBazowy) + "\\CLOSE", "HotKey", naOK);
  if (naOK && ButtonOK.Enabled()) ButtonOK.SetFocus();
  else EditXmin.SetFocus();
}

void TFormWyborXYZ::PodlaczOs(int k) {
  Os& o = osie_[k];
  Os* os = &o;
  // The extent buttons take the visible nodes' extent (no tolerance); the
  // copies make a plane (with its tolerance).
  o.ZakresMin->OnClick = [this, os, k](ui::Component*) {
    Pisz(*os->EditMin, zakres_[2 * k], 2);
    PokazOdchylke(*os, false);
  };
  o.ZakresMax->OnClick = [this, os, k](ui::Component*) {
    Pisz(*os->EditMax, zakres_[2 * k + 1], 2);
    PokazOdchylke(*os, false);
  };
  o.KopiaMin->OnClick = [this, os](ui::Component*) {
    pisze_ = true;
    os->EditMin->SetText(os->EditMax->Text());
    pisze_ = false;
    PokazOdchylke(*os, true);
  };
  o.KopiaMax->OnClick = [this, os](ui::Component*) {
    pisze_ = true;
    os->EditMax->SetText(os->EditMin->Text());
    pisze_ = false;
    PokazOdchylke(*os, true);
  };
  const auto znak = [this](bool ujemne) {
    return [this, ujemne](ui::Component*, ui::KeyChar& k) {
      if (k == '\r') return;
      FiltrujZnakLiczby(false, ujemne, k);
      LabelEnter.SetVisible(true);
    };
  };
  // Enter in the minimum: the value again, copied into the maximum, a
  // plane with its tolerance; in the maximum: at least the minimum.
  o.EditMin->OnKeyPress = [this, os, znak](ui::Component* z, ui::KeyChar& k) {
    if (k != '\r') return znak(true)(z, k);
    k = 0;
    LabelEnter.SetVisible(false);
    Pisz(*os->EditMin, Wartosc(*os->EditMin), 4);
    pisze_ = true;
    os->EditMax->SetText(os->EditMin->Text());
    pisze_ = false;
    PokazOdchylke(*os, true);
    ButtonOK.SetFocus();
  };
  o.EditMax->OnKeyPress = [this, os, znak](ui::Component* z, ui::KeyChar& k) {
    if (k != '\r') return znak(true)(z, k);
    k = 0;
    LabelEnter.SetVisible(false);
    const double mn = Wartosc(*os->EditMin), mx = std::max(Wartosc(*os->EditMax), mn);
    Pisz(*os->EditMax, mx, 4);
    PokazOdchylke(*os, mx == mn);
    ButtonOK.SetFocus();
  };
  o.EditOdch->OnKeyPress = [this, os, znak](ui::Component* z, ui::KeyChar& k) {
    if (k != '\r') return znak(false)(z, k);
    k = 0;
    LabelEnter.SetVisible(false);
    Pisz(*os->EditOdch, Wartosc(*os->EditOdch), 4);
    ButtonOK.SetFocus();
  };
  // A minimum typed is copied into the maximum at once: typing the
  // minimum first makes a plane.
  o.EditMin->OnChange = [this, os](ui::Component*) {
    if (pisze_) return;
    pisze_ = true;
    os->EditMax->SetText(os->EditMin->Text());
    pisze_ = false;
    PokazOdchylke(*os, true);
  };
  const auto strzalka = [this, os](ui::Edit* pole, bool minimum) {
    return [this, os, pole, minimum](ui::Component*, ui::UDBtnType b) {
      const double krok = b == ui::btNext ? 1 : -1;
      const double mn = Wartosc(*os->EditMin), mx = Wartosc(*os->EditMax);
      const double v = minimum ? std::min(mn + krok, mx) : std::max(mx + krok, mn);
      Pisz(*pole, v, 2);
      PokazOdchylke(*os, Wartosc(*os->EditMin) == Wartosc(*os->EditMax));
      LabelEnter.SetVisible(false);
      ButtonOK.SetFocus();
    };
  };
  o.UpDownMin->OnClick = strzalka(o.EditMin, true);
  o.UpDownMax->OnClick = strzalka(o.EditMax, false);
  o.UpDownOdch->OnClick = [this, os](ui::Component*, ui::UDBtnType b) {
    const double v = Wartosc(*os->EditOdch) + (b == ui::btNext ? 0.01 : -0.01);
    Pisz(*os->EditOdch, v < 0.01 ? 0.01 : v, 2);
    LabelEnter.SetVisible(false);
    ButtonOK.SetFocus();
  };
}

void TFormWyborXYZ::ButtonOKClick() {
  bool poprawione = false;
  for (Os& o : osie_)
    if (Wartosc(*o.EditMin) > Wartosc(*o.EditMax)) {
      pisze_ = true;
      o.EditMax->SetText(o.EditMin->Text());
      pisze_ = false;
      PokazOdchylke(o, true);
      poprawione = true;
    }
  if (!poprawione) SetModalResult(ui::mrOk);
}

std::array<double, 6> TFormWyborXYZ::Zakres() const {
  std::array<double, 6> z{};
  for (int k = 0; k < 3; ++k) {
    z[2 * k] = Wartosc(*osie_[k].EditMin);
    z[2 * k + 1] = Wartosc(*osie_[k].EditMax);
  }
  return z;
}

std::array<double, 3> TFormWyborXYZ::Odchylki() const {
  std::array<double, 3> d{};
  for (int k = 0; k < 3; ++k) d[k] = Wartosc(*osie_[k].EditOdch);
  return d;
}

namespace {

// A space frame, the tolerance of X shown as after a copy.
const ui::FormRegistration kRejestracjaWyboruXYZ{"Tobrin6", "TFormWyborXYZ", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Rama3D;
    auto f = std::make_unique<TFormWyborXYZ>(e, false, nullptr);
    for (ui::Control* c : {static_cast<ui::Control*>(&f->LabelOdchX), static_cast<ui::Control*>(&f->EditOdchX),
                           static_cast<ui::Control*>(&f->UpDowndX)})
      c->SetVisible(true);
    return f;
  });
}};

}  // namespace

}  // namespace qd6::edytor
