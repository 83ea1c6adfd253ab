#include "editor/okno/obciazenia/okno_szkod.h"

#include <cmath>
#include <memory>
#include <string>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "editor/komunikaty.h"
#include "editor/zestaw_okien/pola_liczbowe.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

const char* Podpis(obciazenia::RodzajSzkody rodzaj) {
  using enum obciazenia::RodzajSzkody;
  return rodzaj == OdksztalceniePoziome ? "Odkształcenia poziome"
         : rodzaj == PromienKrzywizny   ? "Promień krzywizny"
                                        : "Nachylenie";
}

}  // namespace

TFormSzkody::TFormSzkody(Edytor& e, obciazenia::RodzajSzkody rodzaj, int typModelu,
                         const obciazenia::ParametrySzkod& ostatnie)
    : Form("TFormSzkody"), rodzaj_(rodzaj), e_(e) {
  using enum obciazenia::RodzajSzkody;
  SetCaption(Podpis(rodzaj));
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  const std::string jednostka = rodzaj == PromienKrzywizny ? " m" : " mm/m";
  const bool ta = ostatnie.Rodzaj == rodzaj && ostatnie.Wartosc != 0;
  const double wartosc = ta                               ? std::fabs(ostatnie.Wartosc)
                         : rodzaj == OdksztalceniePoziome ? 0.001
                         : rodzaj == PromienKrzywizny     ? 10000
                                                          : 1;

  LabelWart.SetCaption(Podpis(rodzaj));
  EditWart.SetText(FormatujWartosc(e_.Liczby, 0, 4, 4, wartosc) + jednostka);
  // Unsigned values; the spin steps by the kind's step, no lower than its
  // least value.
  UstawPoleLiczbowe(e_, EditWart, LabelEnter, false, 4, jednostka, [this] { ButtonOK.SetFocus(); });
  UpDownWart.OnClick = [this, rodzaj, jednostka](ui::Component*, ui::UDBtnType b) {
    const double krok = rodzaj == OdksztalceniePoziome ? 0.001 : rodzaj == PromienKrzywizny ? 1000 : 1;
    double v = TekstNaLiczbe(e_.Liczby, EditWart.Text());
    if (!std::isfinite(v)) v = 0;
    v += b == ui::btNext ? krok : -krok;
    if (rodzaj == OdksztalceniePoziome && v < 0.001) v = 0.001;
    if (rodzaj == Nachylenie && v < 1) v = 1;
    if (v < 0) v = 0;
    EditWart.SetText(FormatujWartosc(e_.Liczby, 0, 4, 4, v) + jednostka);
  };
  CheckBoxUjemny.SetCaption("Wklęsłość");
  CheckBoxUjemny.SetVisible(rodzaj == PromienKrzywizny);
  CheckBoxUjemny.SetChecked(rodzaj == PromienKrzywizny && ta && ostatnie.Wartosc < 0);

  auto jest = [typModelu](std::initializer_list<int> typy) {
    for (int t : typy)
      if (t == typModelu) return true;
    return false;
  };
  GroupBoxKierunek.SetCaption(" Kierunek ");
  GroupBoxKierunek.SetVisible(rodzaj != Nachylenie);
  RadioButtonX.SetCaption("Oś X");
  RadioButtonY.SetCaption("Oś Y");
  RadioButtonZ.SetCaption("Oś Z");
  RadioButtonX.SetVisible(jest({2, 6, 8, 10}));
  RadioButtonY.SetVisible(jest({2, 6, 8, 10}));
  RadioButtonZ.SetVisible(jest({1, 2, 4, 5, 6, 9, 10}));
  for (ui::RadioButton* r : {&RadioButtonX, &RadioButtonY, &RadioButtonZ}) {
    r->SetHint("Składowa podparcia");
    r->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  }
  ui::RadioButton* osie[3] = {&RadioButtonX, &RadioButtonY, &RadioButtonZ};
  if (ta && ostatnie.Os >= 1 && ostatnie.Os <= 3 && osie[ostatnie.Os - 1]->Visible())
    osie[ostatnie.Os - 1]->SetChecked(true);
  else if (jest({5, 9}))
    RadioButtonZ.SetChecked(true);
  // An axis is always chosen: the first one shown when nothing else applies.
  if (!RadioButtonX.Checked() && !RadioButtonY.Checked() && !RadioButtonZ.Checked())
    for (ui::RadioButton* r : osie)
      if (r->Visible()) {
        r->SetChecked(true);
        break;
      }

  GroupBoxWybor.SetCaption(rodzaj == Nachylenie ? " Wybór osi obrotu " : " Wybór ");
  RadioButtonOdcinek.SetCaption(jest({1, 4, 8}) ? "Węzeł" : "Odcinkiem");
  RadioButtonOdcinek.SetVisible(typModelu != 9);
  RadioButtonPlaszcz.SetCaption("Płaszczyzną");
  RadioButtonPlaszcz.SetVisible(rodzaj != Nachylenie && jest({2, 6, 9, 10}));
  if (rodzaj != Nachylenie && jest({6, 9, 10}))
    RadioButtonPlaszcz.SetChecked(true);
  else
    RadioButtonOdcinek.SetChecked(true);

  LabelOpis.SetCaption("Opis");
  EditOpis.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') k = 0, ButtonOK.SetFocus();
  };
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Przyjęcie danych w wybór podpór");
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ui::Describe(*this, {ui::Row{ui::Column{&LabelWart, ui::Spin(EditWart, UpDownWart, 14)}, &CheckBoxUjemny},
                       ui::Row{ui::Group(GroupBoxKierunek, {&RadioButtonX, &RadioButtonY, &RadioButtonZ}),
                               ui::Column{ui::Group(GroupBoxWybor, {ui::Item(&RadioButtonOdcinek).Texts({"Odcinkiem", "Węzeł"}),
                                                                    &RadioButtonPlaszcz}),
                                          ui::Stretch()}},
                       ui::Row{&LabelOpis, ui::Item(&EditOpis).Chars(32).Fill()}, &LabelEnter,
                       ui::Buttons{&SpeedButtonAnuluj, &ButtonOK}});
  EditOpis.SetFocus();
}

void TFormSzkody::ButtonOKClick() {
  using enum obciazenia::RodzajSzkody;
  double v = 0;
  if (!WartoscPola(e_, EditWart, "parametru", v)) return;
  v = std::fabs(v);
  const std::string jednostka = rodzaj_ == PromienKrzywizny ? " m" : " mm/m";
  EditWart.SetText(FormatujWartosc(e_.Liczby, 0, 4, 4, v) + jednostka);
  obciazenia::ParametrySzkod p;
  p.Rodzaj = rodzaj_;
  p.Wartosc = rodzaj_ == PromienKrzywizny && CheckBoxUjemny.Checked() ? -v : v;
  p.Os = RadioButtonX.Checked() ? 1 : RadioButtonY.Checked() ? 2 : 3;
  p.Opis = EditOpis.Text();
  if (p.Opis.empty())
    p.Opis = std::string(rodzaj_ == OdksztalceniePoziome ? "Odkształ.poziome: "
                         : rodzaj_ == PromienKrzywizny   ? "Promień krzywizny: "
                                                         : "Nachylenie: ") +
             EditWart.Text();
  if (p.Opis.size() > 40) p.Opis.resize(40);
  Parametry = p;
  Plaszczyzna = RadioButtonPlaszcz.Visible() && RadioButtonPlaszcz.Checked();
  SetModalResult(ui::mrOk);
}

namespace {

// The curvature of a mining ground in a space frame.
const ui::FormRegistration kRejestracjaSzkod{"Tobrin6", "TFormSzkody", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    return std::make_unique<TFormSzkody>(e, obciazenia::RodzajSzkody::PromienKrzywizny, 6,
                                         obciazenia::ParametrySzkod{});
  });
}};

}  // namespace

}  // namespace qd6::edytor
