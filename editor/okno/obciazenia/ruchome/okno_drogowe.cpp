#include "editor/okno/obciazenia/ruchome/okno_drogowe.h"

#include <array>

#include "editor/edytor.h"
#include "editor/obciazenia/ruchome.h"
#include "editor/porady.h"

namespace qd6::edytor {

namespace ob = obciazenia;

TFormDrogowe::TFormDrogowe(Edytor& e, TObcDrogowe& d, bool zPliku)
    : TFormPojazdu(e, "TFormDrogowe", "RadioButtonLukowy", "Łukowy", "20%", d), d_(d) {
  SetCaption("Obciążenie drogowe");
  GroupBox1.SetCaption(" Rodzaj pojazdu ");
  const std::array<ui::RadioButton*, 5> typy{&RadioButtonK, &RadioButtonS, &RadioButton100, &RadioButton150,
                                             &RadioButtonTr};
  const char* podpisy[5] = {"Typ K", "Typ S", "Klasy 100", "Klasy 150", "Tramwaje"};
  for (int i = 0; i < 5; ++i) {
    typy[i]->SetCaption(podpisy[i]);
  }
  GroupBox2.SetCaption(" Klasa obciążeń ");
  const std::array<ui::RadioButton*, 5> klasy{&RadioButtonA, &RadioButtonB, &RadioButtonC, &RadioButtonD,
                                              &RadioButtonE};
  for (int i = 0; i < 5; ++i) {
    klasy[i]->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  }
  CheckBoxTenSam.SetCaption("Ten sam pojazd");
  CheckBoxTenSam.SetVisible(false);
  RadioButtonK.SetChecked(true);
  RadioButtonKClick();
  for (ui::RadioButton* r : typy) r->OnClick = [this](ui::Component*) { RadioButtonKClick(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };

  // The vehicle last read or defined, when the task has one.
  if (zPliku) {
    PokazWspolne(d);
    if (d.TypPojazdu >= 1 && d.TypPojazdu <= 5) typy[d.TypPojazdu - 1]->SetChecked(true);
    RadioButtonKClick();
    if (d.Klasa >= 1 && d.Klasa <= 5) klasy[d.Klasa - 1]->SetChecked(true);
    CheckBoxTenSam.SetVisible(d.TypPojazdu == ob::PojazdS && d.NumerPojazdu > 0);
  }
  OtwarcieDialogu(e_, *this, "", ButtonOK, EditOpis);
  PoradaDialogu(e_, *this, SpeedButtonHelp, ButtonOK, "Drogowe", "Drogowe");
  // The class captions follow the vehicle's kind: room for the widest.
  std::vector<ui::Item> klasyOpis;
  for (ui::RadioButton* r : klasy) klasyOpis.push_back(ui::Item(r).Texts({"A (K=800 kN)", "A (S=300 kN)"}));
  // The vehicle's kind beside its load class (only for K and S vehicles);
  // "Ten sam pojazd" under the track.
  Opisz({ui::Stretch(), &SpeedButtonHelp},
        {ui::Row{ui::Group(GroupBox1, ui::Column(std::vector<ui::Item>(typy.begin(), typy.end())).Gap(0)),
                 ui::Group(GroupBox2, ui::Column(klasyOpis).Gap(0))}},
        {&CheckBoxTenSam});
}

void TFormDrogowe::RadioButtonKClick() {
  const bool K = RadioButtonK.Checked(), S = RadioButtonS.Checked();
  GroupBox2.SetVisible(K || S);
  static const char* const podpisK[5] = {"A (K=800 kN)", "B (K=600 kN)", "C (K=400 kN)", "D (K=320 kN)",
                                         "E (K=240 kN)"};
  static const char* const podpisS[5] = {"A (S=300 kN)", "B (S=300 kN)", "C (S=300 kN)", "D (S=200 kN)",
                                         "E (S=150 kN)"};
  ui::RadioButton* klasy[5] = {&RadioButtonA, &RadioButtonB, &RadioButtonC, &RadioButtonD, &RadioButtonE};
  if (K || S) {
    for (int i = 0; i < 5; ++i) klasy[i]->SetCaption(K ? podpisK[i] : podpisS[i]);
    RadioButtonA.SetChecked(true);
  }
}

void TFormDrogowe::ButtonOKClick() {
  if (!ModelSilyPoprawny()) return;
  e_.Naglowek().RodzajRuchomego = PojazdDrogowy;
  const std::uint8_t numer = d_.NumerPojazdu;
  d_ = TObcDrogowe{};
  d_.NumerPojazdu = numer;
  const ob::TypPojazduDrogowego typ = RadioButtonK.Checked()    ? ob::PojazdK
                                      : RadioButtonS.Checked()  ? ob::PojazdS
                                      : RadioButton100.Checked() ? ob::Klasy100
                                      : RadioButton150.Checked() ? ob::Klasy150
                                                                 : ob::Tramwaje;
  int klasa = 0;
  if (typ == ob::PojazdK || typ == ob::PojazdS) {
    const ui::RadioButton* klasy[5] = {&RadioButtonA, &RadioButtonB, &RadioButtonC, &RadioButtonD, &RadioButtonE};
    for (int i = 0; i < 5; ++i)
      if (klasy[i]->Checked()) klasa = i + 1;
  }
  d_.Opis.Ustaw(EditOpis.Text().empty() ? ob::OpisPojazduDrogowego(typ, klasa) : EditOpis.Text());
  d_.Rodzina = PojazdDrogowy;
  d_.TypPojazdu = typ;
  d_.Klasa = static_cast<std::uint8_t>(klasa);
  ZapiszWspolne(d_);
  ob::ZapiszKola(d_, ob::KolaPojazduDrogowego(typ, klasa), ob::ModelPlaskiRuchomych(typ_), d_.Hamowanie);
  d_.NumerPojazdu = CheckBoxTenSam.Visible() && CheckBoxTenSam.Checked() ? 1 : static_cast<std::uint8_t>(numer + 1);
  SetModalResult(ui::mrOk);
}

namespace {

const ui::FormRegistration kRejestracjaDrogowego{"Tobrin6", "TFormDrogowe", [] {
  return ProbkaPojazdu([](Edytor& e, TObcDrogowe& d, const std::vector<TObcDrogowe>&) { return std::make_unique<TFormDrogowe>(e, d, false); });
}};

}  // namespace

}  // namespace qd6::edytor
