#include "editor/okno/przekroje/okno_grubosci_zmiennej.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "common/liczby.h"
#include "common/liczby_pola.h"
#include "editor/edytor.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/porady.h"
#include "editor/okno/przekroje/dialogi_przekrojow.h"
#include "editor/okno/edycja/dialogi_edycji.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {
std::string MGruboscZmiennaOkno(const Edytor& e, double v) { return FormatujPole(e.Liczby, 0, 4, 4, v) + " m"; }
double LGruboscZmiennaOkno(const Edytor& e, const ui::Edit& p) { return TekstNaLiczbe(e.Liczby, p.Text()); }
}  // namespace

TFormZmiennaGr::TFormZmiennaGr(Edytor& e, ParametryGruboscZmiennej& p, double ostatnia, bool powloka)
    : Form("TFormZmiennaGr"), p_(p), e_(e) {
  SetCaption("Zmienna grubość");
  if (p.P == 0) p.P = ostatnia;
  if (p.K == 0) p.K = p.P + 0.1;
  LabelGrubosc.SetCaption("Grubość ");
  struct Pole {
    ui::Label& l;
    ui::Edit& e;
    ui::UpDown& u;
    const char* napis;
    const char* podpowiedz;
    double v;
  };
  for (const Pole& f : {Pole{LabelP, EditP, UpDownP, "Na początku",
                             "Wartość na początku odcinka wyboru lub na linii I-J przy wyborze płaszczyzną", p.P},
                        Pole{LabelK, EditK, UpDownK, "Na końcu",
                             "Wartość na końcu odcinka wyboru lub w punkcie K przy wyborze płaszczyzną", p.K}}) {
    f.l.SetCaption(f.napis);
    f.e.SetHint(f.podpowiedz);
    f.e.SetText(MGruboscZmiennaOkno(e_, f.v));
    ui::Edit* e = &f.e;
    f.u.OnClick = [e, this](ui::Component*, ui::UDBtnType b) {
      e->SetText(MGruboscZmiennaOkno(e_, std::max(0.001, LGruboscZmiennaOkno(e_, *e) + (b == ui::btNext ? 0.1 : -0.1))));
    };
    f.e.OnKeyPress = [this, e](ui::Component*, ui::KeyChar& k) {
      if (k == '\r') {
        k = 0;
        e->SetText(MGruboscZmiennaOkno(e_, LGruboscZmiennaOkno(e_, *e)));
        LabelEnter.SetVisible(false);
        ButtonOK.SetFocus();
        return;
      }
      LabelEnter.SetVisible(true);
      FiltrujZnakLiczby(false, true, k);
    };
  }
  RadioButtonLiczba.SetCaption("Liczba grubości");
  RadioButtonLiczba.SetChecked(true);
  EditNg.SetText(std::to_string(p.N > 0 ? p.N : 10));
  UpDownNg.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    const int n = std::atoi(EditNg.Text().c_str()) + (b == ui::btNext ? 1 : -1);
    EditNg.SetText(std::to_string(std::max(2, n)));
  };
  EditNg.OnKeyPress = [](ui::Component*, ui::KeyChar& k) { FiltrujZnakLiczby(true, false, k); };
  RadioButtonWybor.SetCaption("Z wyboru elementów");
  auto liczba = [this](ui::Component*) {
    EditNg.SetVisible(RadioButtonLiczba.Checked());
    UpDownNg.SetVisible(RadioButtonLiczba.Checked());
  };
  RadioButtonLiczba.OnClick = liczba;
  RadioButtonWybor.OnClick = liczba;
  LabelSposob.SetVisible(false);
  GroupBoxSposob.SetCaption(" Sposób wyboru ");
  RadioButtonOdcinek.SetCaption("Odcinkiem");
  RadioButtonLuk.SetCaption("Łukiem");
  RadioButtonLinia.SetCaption("Linia odniesienia");
  RadioButtonPlaszczyzna.SetCaption("Płaszczyzna odniesienia");
  RadioButtonPlaszczyzna.SetVisible(powloka);
  // The stored way; the reference plane outside shells reads as a segment.
  ui::RadioButton* sposoby[4] = {&RadioButtonOdcinek, &RadioButtonLuk, &RadioButtonLinia, &RadioButtonPlaszczyzna};
  const int sposob = p.Sposob >= 1 && p.Sposob <= 4 && (p.Sposob != 4 || powloka) ? p.Sposob : 1;
  sposoby[sposob - 1]->SetChecked(true);
  for (ui::RadioButton* r : sposoby) r->OnClick = [this](ui::Component*) { Sposob(); };
  Sposob();
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  PrzyciskiDialogu(*this, ButtonOK, SpeedButtonAnuluj);
  SetBorderStyle(ui::bsDialog);
  // The focus on OK when the settings ask for it, else in the start value;
  // "?" and Backspace on OK the hint, other keys on OK the main window's.
  OtwarcieDialogu(e_, *this, "", ButtonOK, EditP);
  PoradaDialogu(e_, *this, SpeedButtonHelp, ButtonOK, "Grubości/Zmienne", "");
  KlawiszeNaOK(e_, ButtonOK, SpeedButtonHelp);
  ButtonOK.SetHint("Przyjęcie danych i wybór miejsca");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  // The two values under their heading, the count of thicknesses or the
  // elements' own, the way of picking, the buttons.
  const auto pole = [](ui::Edit& p, ui::UpDown& u, int n) { return ui::Spin(p, u, n); };
  ui::Describe(*this, {&LabelGrubosc,
                       ui::Row{ui::Space(8, 0), ui::Grid(2, {&LabelP, pole(EditP, UpDownP, 12), &LabelK, pole(EditK, UpDownK, 12),
                                                             &RadioButtonLiczba, pole(EditNg, UpDownNg, 6), &RadioButtonWybor,
                                                             &LabelSposob})},
                       ui::Group(GroupBoxSposob, {&RadioButtonOdcinek, &RadioButtonLuk, &RadioButtonLinia, &RadioButtonPlaszczyzna}),
                       &LabelEnter, ui::Buttons{&ButtonOK, &SpeedButtonAnuluj, ui::Stretch(), &SpeedButtonHelp}});
}

// A segment or arc pick offers one level per value and checks it; a
// reference line or plane needs the count.
void TFormZmiennaGr::Sposob() {
  const bool odcinek = RadioButtonOdcinek.Checked() || RadioButtonLuk.Checked();
  RadioButtonWybor.SetVisible(odcinek);
  (odcinek ? RadioButtonWybor : RadioButtonLiczba).SetChecked(true);
  EditNg.SetVisible(!odcinek);
  UpDownNg.SetVisible(!odcinek);
}

void TFormZmiennaGr::ButtonOKClick() {
  p_.P = LGruboscZmiennaOkno(e_, EditP);
  p_.K = LGruboscZmiennaOkno(e_, EditK);
  const int n = std::atoi(EditNg.Text().c_str());
  p_.N = RadioButtonWybor.Checked() && RadioButtonWybor.Visible() ? 0 : static_cast<std::uint8_t>(n);
  p_.Sposob = RadioButtonLuk.Checked()                                          ? 2
              : RadioButtonLinia.Checked()                                      ? 3
              : RadioButtonPlaszczyzna.Checked() && RadioButtonPlaszczyzna.Visible() ? 4
                                                                                  : 1;
  SetModalResult(ui::mrOk);
}

namespace {

// A shell's varying thickness: the reference plane offered.
const ui::FormRegistration kRejestracjaGrubosciZmiennej{"Tobrin6", "TFormZmiennaGr", [] {
  struct Stan {
    Edytor e;
    ParametryGruboscZmiennej p{};
  };
  return ui::MakeSample<Stan>([](Stan& s) { return std::make_unique<TFormZmiennaGr>(s.e, s.p, 0.2, true); });
}};

}  // namespace

}  // namespace qd6::edytor
