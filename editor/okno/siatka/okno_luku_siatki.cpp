// The dialogs "Ustaw na łuku" and "Węzły na prostej".
#include "editor/okno/siatka/okno_luku_siatki.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

std::string MetryOknoLukuSiatki(const Edytor& e, double v) { return FormatujLiczbe(e.Liczby, 3, v) + " m"; }

void Przycisk(ui::Button& ok, ui::SpeedButton& anuluj, ui::SpeedButton& pomoc) {
  pomoc.SetCaption("?");
  ok.SetCaption("OK");
  anuluj.SetCaption("Anuluj");
}

}  // namespace

void PoleOdleglosciWezlow(const Edytor& e, ui::Edit& pole, ui::UpDown& strzalki, ui::WinControl& ok) {
  pole.OnKeyPress = [&e, &pole, &ok](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      const double d = TekstNaLiczbe(e.Liczby, pole.Text());
      pole.SetText(MetryOknoLukuSiatki(e, std::isfinite(d) ? std::fabs(d) : 0));
      ok.SetFocus();
      return;
    }
    FiltrujZnakLiczby(false, false, k);
  };
  strzalki.OnClick = [&e, &pole, &ok](ui::Component*, ui::UDBtnType b) {
    double d = TekstNaLiczbe(e.Liczby, pole.Text());
    if (!std::isfinite(d)) d = 0;
    d += b == ui::btNext ? 0.01 : -0.01;
    if (std::fabs(d) < 0.01) d = 0.01;
    pole.SetText(FormatujLiczbe(e.Liczby, 2, d) + " m");
    ok.SetFocus();
  };
}

// ---- "Ustaw na łuku" ----

TFormUstNaLuku::TFormUstNaLuku(Edytor& e) : Form("TFormUstNaLuku"), e_(e) {
  SetCaption("Ustaw na łuku");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  GroupBoxCo.SetCaption(" Co zrobić ");
  RadioButtonZew.SetCaption("Usunąć elem. na zewnątrz łuku");
  RadioButtonWew.SetCaption("Usunąć elem..wewnątrz łuku");
  RadioButtonUstaw.SetCaption("Tylko wprowadzić  łuk");
  GroupBoxPodzial.SetCaption(" Podział łuku ");
  RadioButtonDom.SetCaption("Domyślny");
  RadioButtonRowny.SetCaption("Równy");
  LabelOd1.SetCaption("Przesuń węzły odległe ");
  LabelOd2.SetCaption("od łuku o mniej niż:");
  GroupBoxSposob.SetCaption(" Sposób wyboru łuku ");
  RadioButton3W.SetCaption("Przez trzy węzły");
  SpeedButton3W.SetCaption("?");
  RadioButtonSPK.SetCaption("Środek, początek i koniec");
  SpeedButtonSPK.SetCaption("?");
  Przycisk(ButtonOK, SpeedButtonAnuluj, SpeedButtonHelp);
  // What to do and the distance of the nodes moved onto the arc at the
  // left; the division and the way of picking at the right.
  ui::Describe(*this, {ui::Row{ui::Column{ui::Group(GroupBoxCo, {&RadioButtonZew, &RadioButtonWew, &RadioButtonUstaw}),
                                          ui::Column{&LabelOd1, &LabelOd2}.Gap(0), ui::Spin(EditOd, UpDownOd, 11)},
                               ui::Column{ui::Group(GroupBoxPodzial, {&RadioButtonDom, &RadioButtonRowny}),
                                          ui::Group(GroupBoxSposob, ui::Grid(2, {&RadioButton3W, &SpeedButton3W, &RadioButtonSPK,
                                                                                 &SpeedButtonSPK}))}},
                       ui::Buttons{&SpeedButtonHelp, &ButtonOK, &SpeedButtonAnuluj}});

  // The last arc's values, or the first arc's defaults.
  const TParametryLukuSiatki& p = e.Obszary.LukSiatki;
  RadioButtonDom.SetChecked(true);
  RadioButton3W.SetChecked(true);
  if (p.Odleglosc > 0) {
    // After "Tylko wprowadzić  łuk" no button of " Co zrobić " is checked.
    RadioButtonZew.SetChecked(p.UsunNaZewnatrz != 0);
    RadioButtonWew.SetChecked(p.UsunWewnatrz != 0);
    if (p.PodzialRowny) RadioButtonRowny.SetChecked(true);
    EditOd.SetText(MetryOknoLukuSiatki(e_, p.Odleglosc));
    if (p.SposobLuku == 5) RadioButtonSPK.SetChecked(true);
  } else {
    RadioButtonZew.SetChecked(true);
    const double d = e.zadanie.Naglowek.Odchylka;
    EditOd.SetText(MetryOknoLukuSiatki(e_, d > 0 ? d : 0.001));
  }
  PoleOdleglosciWezlow(e_, EditOd, UpDownOd, ButtonOK);
  PodlaczPorade(e_, SpeedButton3W, ButtonOK, "Łuk przez trzy punkty");
  PodlaczPorade(e_, SpeedButtonSPK, ButtonOK, "Łuk o zadanym środku");
  PodlaczPorade(e_, SpeedButtonHelp, ButtonOK, "Dodaj łuk do siatki");
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  OnActivate = [this, raz = false](ui::Component*) mutable {
    // Closing the hint activates the dialog again: once is enough.
    if (!raz) {
      raz = true;
      Sufler(e_, "Dodaj łuk do siatki");
    }
    ButtonOK.SetFocus();
  };
}

bool DaneLukuSiatki(Edytor& e) {
  TFormUstNaLuku d(e);
  if (d.ShowModal() != ui::mrOk) return false;
  TParametryLukuSiatki& p = e.Obszary.LukSiatki;
  p = TParametryLukuSiatki{};
  p.PodzialRowny = d.RadioButtonRowny.Checked() ? 1 : 0;
  p.UsunNaZewnatrz = d.RadioButtonZew.Checked() ? 1 : 0;
  p.UsunWewnatrz = d.RadioButtonWew.Checked() ? 1 : 0;
  p.TylkoLuk = p.UsunWewnatrz;
  p.SposobLuku = d.RadioButtonSPK.Checked() ? 5 : 1;
  const double od = TekstNaLiczbe(e.Liczby, d.EditOd.Text());
  p.Odleglosc = std::isfinite(od) ? std::fabs(od) : 0;
  return true;
}

// ---- "Węzły na prostej" ----

TFormNaProstej::TFormNaProstej(Edytor& e, const std::vector<TPunkt3>& punkty, bool luk, std::uint8_t tryb)
    : Form("TFormNaProstej") {
  SetCaption(luk ? "Węzły na łuku" : "Węzły na prostej");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  GroupBoxPolozenie.SetCaption(" Położenie ");
  GroupBoxPolozenie.SetHint("Warunki ustawienia");
  ui::RadioButton* przyciski[] = {&RadioButtonP, &RadioButtonX, &RadioButtonY, &RadioButtonZ, &RadioButtonR};
  const bool osiowa = e.TypModelu() == TypModeluZadania::OsiowaSymetria;
  const char* opisy[] = {"Prostopadle", osiowa ? "Ten sam R" : "Te same X", "Te same Y", "Te same Z", "Równo"};
  for (int i = 0; i < 5; ++i) przyciski[i]->SetCaption(opisy[i]);
  // A coordinate the direction points share cannot place a node.
  auto wspolna = [&](auto wsp) {
    const std::size_t n = std::min<std::size_t>(punkty.size(), luk ? 3 : 2);
    if (n < 2) return false;
    for (std::size_t i = 1; i < n; ++i)
      if (std::fabs(wsp(punkty[i]) - wsp(punkty[0])) >= 0.000001) return false;
    return true;
  };
  RadioButtonX.SetEnabled(!wspolna([](const TPunkt3& p) { return p.x; }));
  RadioButtonY.SetEnabled(!wspolna([](const TPunkt3& p) { return p.y; }));
  RadioButtonZ.SetEnabled(!wspolna([](const TPunkt3& p) { return p.z; }));
  przyciski[std::min<int>(tryb, 4)]->SetChecked(true);
  CheckBoxPokaz.SetCaption("Pokaz okno po każdym wyborze");
  CheckBoxPokaz.SetChecked(true);
  Przycisk(ButtonOK, SpeedButtonAnuluj, SpeedButtonHelp);
  ButtonOK.SetHint("Przyjęcie danych i wybór miejsca");
  // Listed as the dialog shows them: "Równo" first, "Prostopadle" last.
  ui::Describe(*this, {ui::Group(GroupBoxPolozenie, {&RadioButtonR, &RadioButtonX, &RadioButtonY, &RadioButtonZ, &RadioButtonP}),
                       &CheckBoxPokaz, ui::Buttons{&SpeedButtonHelp, &ButtonOK, &SpeedButtonAnuluj}});
  const std::string haslo = luk ? "Węzły/Ustaw na łuku" : "Węzły/Ustaw na prostej";
  PodlaczPorade(e, SpeedButtonHelp, ButtonOK, haslo);
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  OnActivate = [this, haslo, raz = false, &e](ui::Component*) mutable {
    // Closing the hint activates the dialog again: once is enough.
    if (!raz) {
      raz = true;
      Sufler(e, haslo);
    }
    ButtonOK.SetFocus();
  };
}

std::uint8_t TFormNaProstej::Tryb() const {
  if (RadioButtonX.Checked()) return 1;
  if (RadioButtonY.Checked()) return 2;
  if (RadioButtonZ.Checked()) return 3;
  if (RadioButtonR.Checked()) return 4;
  return 0;
}

bool DaneUstawieniaWezlow(Edytor& e, const std::vector<TPunkt3>& punkty, bool luk, UstawienieWezlow& u) {
  TFormNaProstej d(e, punkty, luk, u.Tryb);
  if (d.ShowModal() != ui::mrOk) return false;
  u.PokazOkno = d.CheckBoxPokaz.Checked();
  u.Tryb = d.Tryb();
  return true;
}

namespace {

const ui::FormRegistration kRejestracjaLukuSiatki{"Tobrin6", "TFormUstNaLuku", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) { return std::make_unique<TFormUstNaLuku>(e); });
}};
const ui::FormRegistration kRejestracjaNaProstej{"Tobrin6", "TFormNaProstej", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    return std::make_unique<TFormNaProstej>(e, std::vector<TPunkt3>{{0, 0, 0}, {3, 1, 0}}, false, 0);
  });
}};

}  // namespace

}  // namespace qd6::edytor
