// The dialogs "Płaszczyzna" and the side choice after a cut by a plane.
#include "editor/okno/siatka/okno_plaszczyzny.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/liczby_pola.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

std::string LiczbaOknoPlaszczyzny(const Edytor& e, double v, const char* jednostka) { return FormatujLiczbe(e.Liczby, -1, v) + jednostka; }
std::string WartoscOknoPlaszczyzny(const Edytor& e, double v, const char* jednostka) { return FormatujPole(e.Liczby, 0, 4, 4, v) + jednostka; }

}  // namespace

TFormPlaszcz::TFormPlaszcz(Edytor& e, TParametryPlaszczyzny& p, double tolerancja) : Form("TFormPlaszcz"), p_(p), e_(e) {
  SetCaption("Płaszczyzna");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  const struct {
    ui::RadioButton* przycisk;
    const char* napis;
  } rodzaje[] = {{&RadioButtonXY, "Prostopadła do XY"},
                 {&RadioButtonYZ, "Prostopadła do YZ"},
                 {&RadioButtonZX, "Prostopadła do XZ"},
                 {&RadioButtonIJK, "Przez trzy punkty"}};
  for (const auto& r : rodzaje) {
    r.przycisk->SetCaption(r.napis);
    r.przycisk->OnClick = [this](ui::Component*) { RodzajClick(); };
  }
  RadioButtonIJK.SetChecked(true);
  Label1.SetCaption("Węzły leżące:");
  Label2.SetCaption("bliżej niż:");
  Label3.SetCaption("sprowadzić do");
  Label4.SetCaption("płaszczyzny");
  GroupBoxSposob.SetCaption(" Sposób wyboru ");
  GroupBoxSposob.SetVisible(false);
  RadioButtonDwa.SetCaption("Dwa punkty");
  RadioButtonDwa.SetChecked(true);
  RadioButtonKat.SetCaption("Punkt i kąt");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&EditKat, &UpDownKat}) c->SetVisible(false);
  for (ui::RadioButton* r : {&RadioButtonDwa, &RadioButtonKat})
    r->OnClick = [this](ui::Component*) {
      const bool kat = RadioButtonKat.Checked();
      EditKat.SetVisible(kat);
      UpDownKat.SetVisible(kat);
      ButtonOK.SetFocus();
    };
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.GetFont().Color = ui::clRed;
  LabelEnter.SetVisible(false);
  SpeedButtonHelp.SetCaption("?");
  ButtonOK.SetCaption("OK");
  SpeedButton1.SetCaption("Anuluj");
  // The kinds of plane at the left, the distance of the nodes brought onto
  // it at the right; the way of picking a perpendicular plane under them.
  ui::Describe(
      *this,
      {ui::Row{ui::Column{&RadioButtonXY, &RadioButtonYZ, &RadioButtonZX, &RadioButtonIJK},
               ui::Column{ui::Column{&Label1, &Label2}.Gap(0), ui::Spin(EditOdl, UpDownOdl, 12),
                          ui::Column{&Label3, &Label4}.Gap(0)}},
       ui::Group(GroupBoxSposob, ui::Grid(2, {&RadioButtonDwa, ui::Empty(), &RadioButtonKat, ui::Spin(EditKat, UpDownKat, 10),
                                              ui::Empty(),
                                              ui::Item(&Label5).Texts({"obrotu osi X wokół Z", "obrotu osi Y wokół X",
                                                                       "obrotu osi X wokół Y"})})),
       &LabelEnter, ui::Buttons{&SpeedButtonHelp, ui::Stretch(), &ButtonOK, &SpeedButton1}});
  // The distance takes an unsigned real, the angle a signed one; Enter
  // rewrites the number with its unit and moves to OK.
  auto pole = [this](ui::Edit& edit, bool ujemne, const char* jednostka) {
    edit.OnKeyPress = [this, &edit, ujemne, jednostka](ui::Component*, ui::KeyChar& k) {
      if (k == '\r') {
        k = 0;
        LabelEnter.SetVisible(false);
        edit.SetText(WartoscOknoPlaszczyzny(e_, TekstNaLiczbe(e_.Liczby, edit.Text()), jednostka));
        ButtonOK.SetFocus();
        return;
      }
      LabelEnter.SetVisible(true);
      FiltrujZnakLiczby(false, ujemne, k);
    };
  };
  pole(EditOdl, false, "m");
  pole(EditKat, true, "°");
  // The distance never falls below 0,01 m by the arrows; the angle has no
  // bounds.
  UpDownOdl.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    const double d = std::max(0.01, TekstNaLiczbe(e_.Liczby, EditOdl.Text()) + (b == ui::btNext ? 0.01 : -0.01));
    EditOdl.SetText(WartoscOknoPlaszczyzny(e_, d, "m"));
    ButtonOK.SetFocus();
  };
  UpDownKat.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    EditKat.SetText(WartoscOknoPlaszczyzny(e_, TekstNaLiczbe(e_.Liczby, EditKat.Text()) + (b == ui::btNext ? 1 : -1), "°"));
    ButtonOK.SetFocus();
  };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  ButtonOK.OnClick = [this](ui::Component*) { OKClick(); };
  // Backspace on OK is the "?"; the other keys are the main window's.
  KlawiszeNaOK(e_, ButtonOK, SpeedButtonHelp);
  SpeedButton1.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  Wypelnij(tolerancja);
}

void TFormPlaszcz::Wypelnij(double tolerancja) {
  if (p_.Rodzaj == TRodzajPlaszczyzny::NieWybrana) {
    // The first use: the pick tolerance as the distance, 10° as the angle.
    EditOdl.SetText(LiczbaOknoPlaszczyzny(e_, tolerancja, "m"));
    EditKat.SetText("10°");
    ButtonOK.SetFocus();
    return;
  }
  ui::RadioButton* rodzaje[4] = {&RadioButtonXY, &RadioButtonYZ, &RadioButtonZX, &RadioButtonIJK};
  const TRodzajPlaszczyzny r =
      std::clamp(p_.Rodzaj, TRodzajPlaszczyzny::ProstopadlaDoXY, TRodzajPlaszczyzny::PrzezTrzyPunkty);
  rodzaje[static_cast<int>(r) - 1]->SetChecked(true);
  RodzajClick();
  EditOdl.SetText(LiczbaOknoPlaszczyzny(e_, p_.Odleglosc, "m"));
  if (p_.DwaPunkty) {
    RadioButtonDwa.SetChecked(true);
  } else {
    RadioButtonKat.SetChecked(true);
    EditKat.SetVisible(true);
    UpDownKat.SetVisible(true);
    EditKat.SetText(LiczbaOknoPlaszczyzny(e_, p_.Kat, "°"));
  }
  // A stored "Dwa punkty" leaves the angle of the first use for a switch
  // to "Punkt i kąt".
  if (EditKat.Text().empty()) EditKat.SetText("10°");
  ButtonOK.SetFocus();
}

void TFormPlaszcz::RodzajClick() {
  const bool kwadrat = !RadioButtonIJK.Checked();
  GroupBoxSposob.SetVisible(kwadrat);
  if (RadioButtonXY.Checked()) Label5.SetCaption("obrotu osi X wokół Z");
  else if (RadioButtonYZ.Checked()) Label5.SetCaption("obrotu osi Y wokół X");
  else if (RadioButtonZX.Checked()) Label5.SetCaption("obrotu osi X wokół Y");
  ButtonOK.SetFocus();
}

void TFormPlaszcz::OKClick() {
  using enum TRodzajPlaszczyzny;
  p_.Rodzaj = RadioButtonXY.Checked()   ? ProstopadlaDoXY
              : RadioButtonYZ.Checked() ? ProstopadlaDoYZ
              : RadioButtonZX.Checked() ? ProstopadlaDoXZ
                                        : PrzezTrzyPunkty;
  p_.DwaPunkty = RadioButtonDwa.Checked() ? 1 : 0;
  if (!RadioButtonDwa.Checked()) p_.Kat = TekstNaLiczbe(e_.Liczby, EditKat.Text());
  p_.Odleglosc = TekstNaLiczbe(e_.Liczby, EditOdl.Text());
  SetModalResult(ui::mrOk);
}

TFormUsuwanie::TFormUsuwanie() : Form("TFormUsuwanie") {
  SetCaption("Podział płaszczyzną");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  const struct {
    ui::SpeedButton* przycisk;
    const char* napis;
    Wybor wybor;
  } przyciski[] = {{&SpeedButton1, "Cofnąć podział", Cofnij},
                   {&SpeedButton2, "Usunąć zaznaczone", UsunZaznaczone},
                   {&SpeedButton3, "Zostawić zaznaczone", ZostawZaznaczone},
                   {&SpeedButton4, "Zakończyć", Zakoncz}};
  for (const auto& p : przyciski) {
    p.przycisk->SetCaption(p.napis);
    p.przycisk->OnClick = [this, w = p.wybor](ui::Component*) {
      Wybrany = w;
      SetModalResult(ui::mrOk);
    };
  }
  ui::Describe(*this, {ui::Fill(SpeedButton1), ui::Fill(SpeedButton2), ui::Fill(SpeedButton3), ui::Fill(SpeedButton4)});
}

namespace {

// A plane perpendicular to XY, picked by a point and an angle.
const ui::FormRegistration kRejestracjaPlaszczyzny{"Tobrin6", "TFormPlaszcz", [] {
  struct Stan {
    Edytor e;
    TParametryPlaszczyzny p{};
  };
  return ui::MakeSample<Stan>([](Stan& s) {
    s.p.Rodzaj = TRodzajPlaszczyzny::ProstopadlaDoXY;
    s.p.Kat = 30;
    s.p.Odleglosc = 0.05;
    return std::make_unique<TFormPlaszcz>(s.e, s.p, 0.01);
  });
}};
const ui::FormRegistration kRejestracjaUsuwania{"Tobrin6", "TFormUsuwanie",
                                                [] { return ui::MakeSample<TFormUsuwanie>(); }};

}  // namespace

}  // namespace qd6::edytor
