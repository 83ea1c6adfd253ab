#include "editor/okno/obciazenia/ruchome/okno_pojazdu.h"

#include <cmath>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/zestaw_okien/pola_liczbowe.h"
#include "editor/porady.h"

namespace qd6::edytor {

namespace {

// The model types that offer an arc track, and the force model of a wheel.
bool LukDozwolony(int typ) {
  return typ == Krata3D || typ == Ruszt || typ == Rama3D || typ == Plyta || typ == Powloka;
}
bool PlytaLubPowloka(int typ) { return typ == Plyta || typ == Powloka; }

}  // namespace

double TFormPojazdu::Liczba(const ui::Edit& p) const {
  const double v = TekstNaLiczbe(e_.Liczby, p.Text());
  return std::isfinite(v) ? v : 0;
}

std::string TFormPojazdu::Wartosc(double v, const char* jednostka) const {
  return FormatujWartosc(e_.Liczby, 0, 4, 4, v) + jednostka;
}

TFormPojazdu::TFormPojazdu(Edytor& e, const char* klasa, const char* nazwaLuku, const char* podpisLuku,
                           const char* hamowanie, const TObcDrogowe& d)
    : Form(klasa), RadioButtonLuk(&GroupBox4, nazwaLuku), e_(e), typ_(e.Naglowek().TypModelu) {
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  auto doOK = [this] { ButtonOK.SetFocus(); };
  auto format = [this](const char* j) { return [this, j](double v) { return Wartosc(v, j); }; };
  auto tekst = [this](double v) { return FormatujLiczbe(e_.Liczby, -1, v); };

  LabelOpis.SetCaption("Opis");
  EditOpis.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') k = 0, ButtonOK.SetFocus();
  };

  GroupBox3.SetCaption(" Współczynniki ");
  LabelObc.SetCaption("Mnożnik obciążenia");
  EditObc.SetText("1,2");
  LabelDyn.SetCaption("Wsp. dynamiczny");
  EditDyn.SetText("1,5");
  CheckBoxHam.SetCaption("Siły hamowania");
  EditHam.SetText(hamowanie);
  EditHam.SetEnabled(false);
  UpDownHam.SetEnabled(false);
  CheckBoxHam.OnClick = [this](ui::Component*) {
    EditHam.SetEnabled(CheckBoxHam.Checked());
    UpDownHam.SetEnabled(CheckBoxHam.Checked());
  };
  LabelOd.SetCaption("Odchyłka wyboru");
  const double odchylka = d.Odchylka > 0 ? d.Odchylka : e.Naglowek().Odchylka;
  EditOd.SetText(Wartosc(odchylka > 0 ? odchylka : 0.01, " m"));

  LabelKrok.SetCaption("Długość kroku");
  EditKrok.SetText("1 m");

  GroupBox4.SetCaption(" Tor jazdy ");
  RadioButtonProsty.SetCaption("Prosty");
  RadioButtonProsty.SetChecked(true);
  RadioButtonLuk.SetCaption(podpisLuku);
  RadioButtonProsty.OnClick = [doOK](ui::Component*) { doOK(); };
  RadioButtonLuk.OnClick = [doOK](ui::Component*) { doOK(); };

  GroupBox5.SetCaption(" Model oddziaływania siły ");
  ComboBoxLiczbaSil.Style = ui::csDropDownList;
  for (const char* s : {"1 siła", "4 siły", "9 sił", "16 sił", "25 sił"}) ComboBoxLiczbaSil.Items().Add(s);
  ComboBoxLiczbaSil.SetItemIndex(0);
  LabelBok.SetCaption("Bok");
  EditPole.SetText("0,1 m");
  LabelPola.SetCaption("pola");
  SpeedButtonMod.SetCaption("?");
  SpeedButtonMod.SetHint("Ruchome/Model siły");
  SpeedButtonMod.OnClick = [this](ui::Component*) { PokazPorade(e_, 0, "Ruchome/Model siły"); };
  auto polePokazane = [this] {
    const bool pole = ComboBoxLiczbaSil.ItemIndex() > 0;
    for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelBok, &EditPole, &UpDownPole, &LabelPola})
      c->SetVisible(pole);
  };
  ComboBoxLiczbaSil.OnChange = [polePokazane](ui::Component*) { polePokazane(); };
  polePokazane();

  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.SetCaption("OK");

  // Keys and arrows: signed reals in the braking field, unsigned ones in
  // the others; Enter writes the value back with its unit.
  UstawPoleLiczbowe(e_, EditObc, LabelEnter, false, tekst, doOK);
  UstawPoleLiczbowe(e_, EditDyn, LabelEnter, false, tekst, doOK);
  UstawPoleLiczbowe(e_, EditHam, LabelEnter, true, format("%"), doOK);
  UstawPoleLiczbowe(e_, EditKrok, LabelEnter, false, format(" m"), doOK);
  UstawPoleLiczbowe(e_, EditOd, LabelEnter, false, format(" m"), doOK);
  UstawPoleLiczbowe(e_, EditPole, LabelEnter, false, format(" m"), doOK);
  StrzalkiPola(e_, UpDownObc, EditObc, 0.1, 0.1, tekst, ButtonOK);
  StrzalkiPola(e_, UpDownDyn, EditDyn, 0.1, 0.1, tekst, ButtonOK);
  StrzalkiPola(e_, UpDownHam, EditHam, 1, std::nullopt, format("%"), ButtonOK);
  StrzalkiPola(e_, UpDownKrok, EditKrok, 1, 1.0, format(" m"), ButtonOK);
  StrzalkiPola(e_, UpDownOd, EditOd, 0.01, 0.01, format(" m"), ButtonOK, 0.5);
  StrzalkiPola(e_, UpDownPole, EditPole, 0.1, 0.1, format(" m"), ButtonOK);

  // By model type: the force model on plates and shells only, where the
  // deviation is not asked for; no braking on grillages and plates; the
  // arc where the track may leave a line.
  GroupBox5.SetVisible(PlytaLubPowloka(typ_));
  LabelOd.SetVisible(!PlytaLubPowloka(typ_));
  EditOd.SetVisible(!PlytaLubPowloka(typ_));
  UpDownOd.SetVisible(!PlytaLubPowloka(typ_));
  const bool ham = typ_ != Ruszt && typ_ != Plyta;
  CheckBoxHam.SetVisible(ham);
  EditHam.SetVisible(ham);
  UpDownHam.SetVisible(ham);
  RadioButtonLuk.SetVisible(LukDozwolony(typ_));
}

std::unique_ptr<ui::FormSample> ProbkaPojazdu(
    std::function<std::unique_ptr<ui::Form>(Edytor&, TObcDrogowe&, const std::vector<TObcDrogowe>&)> zrob) {
  struct Stan {
    Edytor e;
    TObcDrogowe d{};
    std::vector<TObcDrogowe> dru;
  };
  return ui::MakeSample<Stan>([&zrob](Stan& s) {
    s.e.Naglowek().TypModelu = TypModeluZadania::Powloka;
    return zrob(s.e, s.d, s.dru);
  });
}

void TFormPojazdu::Opisz(std::vector<ui::Item> opis, std::vector<ui::Item> pojazd, std::vector<ui::Item> tor) {
  const auto pole = [](ui::Edit& e, ui::UpDown& u) { return ui::Spin(e, u, 6); };
  std::vector<ui::Item> wiersz{&LabelOpis, ui::Chars(EditOpis, 32)};
  for (const ui::Item& i : opis) wiersz.push_back(i);
  std::vector<ui::Item> prawa{&LabelKrok, pole(EditKrok, UpDownKrok), ui::Group(GroupBox4, {&RadioButtonProsty, &RadioButtonLuk})};
  for (const ui::Item& i : tor) prawa.push_back(i);
  std::vector<ui::Item> kolumna{ui::Row(wiersz)};
  for (const ui::Item& i : pojazd) kolumna.push_back(i);
  kolumna.push_back(ui::Row{ui::Group(GroupBox3, ui::Grid(2, {&LabelObc, pole(EditObc, UpDownObc), &LabelDyn,
                                                              pole(EditDyn, UpDownDyn), &CheckBoxHam, pole(EditHam, UpDownHam),
                                                              &LabelOd, pole(EditOd, UpDownOd)})),
                            ui::Column(prawa)});
  kolumna.push_back(ui::Item(ui::Group(GroupBox5, ui::Row{ui::Chars(ComboBoxLiczbaSil, 6), &LabelBok, pole(EditPole, UpDownPole),
                                                          &LabelPola, ui::Stretch(), &SpeedButtonMod}))
                        .Collapse());
  kolumna.push_back(ui::Buttons{&LabelEnter, ui::Stretch(), &SpeedButtonAnuluj, &ButtonOK});
  ui::Describe(*this, ui::Column(kolumna));
}

bool TFormPojazdu::ModelSilyPoprawny() {
  if (ComboBoxLiczbaSil.ItemIndex() > 0 && Liczba(EditPole) == 0) {
    KomunikatEdytora(e_, "BŁĄD", "Nie może być zerowe pole", "oddziaływania siły ruchomej", "OK");
    EditPole.SetText("0,1 m");
    return false;
  }
  return true;
}

void TFormPojazdu::ZapiszWspolne(TObcDrogowe& d) {
  d.MnoznikObciazenia = Liczba(EditObc);
  d.WspolczynnikDynamiczny = Liczba(EditDyn);
  d.Hamowanie = CheckBoxHam.Checked() && CheckBoxHam.Visible() ? Liczba(EditHam) : 0;
  d.Odchylka = Liczba(EditOd);
  d.ModelSil = static_cast<std::uint8_t>(std::max(ComboBoxLiczbaSil.ItemIndex(), 0));
  if (d.ModelSil > 0) d.BokPola = Liczba(EditPole);
  d.Krok = Liczba(EditKrok);
  d.LiczbaTorow = 1;
  d.ProstyTor[0] = RadioButtonProsty.Checked() ? 1 : 0;
}

void TFormPojazdu::PokazWspolne(const TObcDrogowe& d) {
  EditObc.SetText(FormatujLiczbe(e_.Liczby, -1, d.MnoznikObciazenia));
  EditDyn.SetText(FormatujLiczbe(e_.Liczby, -1, d.WspolczynnikDynamiczny));
  EditHam.SetText(Wartosc(d.Hamowanie, "%"));
  if (d.Krok > 0) EditKrok.SetText(Wartosc(d.Krok, " m"));
  if (d.ModelSil <= 4) ComboBoxLiczbaSil.SetItemIndex(d.ModelSil);
  if (d.ModelSil > 0) EditPole.SetText(Wartosc(d.BokPola, " m"));
  if (ComboBoxLiczbaSil.OnChange) ComboBoxLiczbaSil.OnChange(&ComboBoxLiczbaSil);
}

}  // namespace qd6::edytor
