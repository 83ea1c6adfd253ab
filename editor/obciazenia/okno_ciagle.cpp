#include "editor/obciazenia/okno_ciagle.h"

#include <cmath>

#include "common/komunikat.h"
#include "common/liczby.h"
#include "editor/komunikaty.h"
#include "editor/okno/pola_liczbowe.h"

namespace qd6::edytor {

namespace ob = obciazenia;

namespace {

// The up-down of a value field: +-1 from the number the field holds.
void Strzalki(ui::UpDown& u, ui::Edit& pole, const char* jednostka, bool odleglosc, ui::Button& ok) {
  u.OnClick = [&pole, &ok, jednostka, odleglosc](ui::Component*, ui::UDBtnType b) {
    double v = TekstNaLiczbe(pole.Text());
    if (!std::isfinite(v)) v = 0;
    v += b == ui::btNext ? 1 : -1;
    // A distance never drops below 1 in magnitude; a value near 0 shows 0.
    if (odleglosc && std::fabs(v) < 1) v = 1;
    if (!odleglosc && std::fabs(v) < 1e-6) v = 0;
    pole.SetText(FormatujWartosc(0, 4, 2, v) + jednostka);
    ok.SetFocus();
  };
}

}  // namespace

TFormCiagle::TFormCiagle(const std::string& podpis, ob::StanObcCiaglego& stan, bool obiekt3D)
    : Form("TFormCiagle"), stan_(stan) {
  SetCaption(podpis);
  SetBorderStyle(ui::bsDialog);
  Label6.SetBounds(8, 8, 40, 16);
  Label6.SetCaption("Opis");
  EditOpis.SetBounds(50, 4, 250, 21);
  EditOpis.OnChange = [this](ui::Component*) { SpeedButton1.SetVisible(!EditOpis.Text().empty()); };
  EditOpis.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') k = 0, ButtonOK.SetFocus();
  };
  SpeedButton1.SetBounds(302, 4, 21, 21);
  SpeedButton1.SetCaption("Z");
  SpeedButton1.SetVisible(false);
  SpeedButton1.OnClick = [this](ui::Component*) { EditOpis.SetText(""); };

  GroupBox1.SetBounds(8, 32, 200, 150);
  GroupBox1.SetCaption(" Ciśnienia ");
  LabelPocz.SetBounds(8, 18, 90, 16);
  EditPocz.SetBounds(8, 36, 90, 21);
  EditPocz.SetHint("Wartość na początku odcinka wyboru lub na linii I-J przy wyborze płaszczyzną");
  UpDownPocz.SetBounds(98, 36, 16, 21);
  LabelWar.SetBounds(8, 62, 90, 16);
  LabelWar.SetCaption("Wartość");
  EditWar.SetBounds(8, 80, 90, 21);
  EditWar.SetHint("Wartość na końcu odcinka wyboru lub w punkcie K przy wyborze płaszczyzną");
  UpDownWar.SetBounds(98, 80, 16, 21);
  LabelOdl.SetBounds(120, 62, 76, 16);
  LabelOdl.SetCaption("w odległości");
  EditOdl.SetBounds(120, 80, 60, 21);
  UpDownOdl.SetBounds(180, 80, 16, 21);
  Label7.SetBounds(120, 104, 76, 16);
  Label7.SetCaption("od początku");
  Label8.SetBounds(8, 124, 185, 16);
  Label8.SetCaption("(Linii odniesienia)");

  GroupBox2.SetBounds(216, 32, 200, 134);
  GroupBox2.SetCaption(" Sposób zadawania ");
  RadioButtonStale.SetBounds(8, 18, 185, 17);
  RadioButtonStale.SetCaption("Wartość stała w obszarze");
  RadioButtonOdc.SetBounds(8, 40, 185, 17);
  RadioButtonOdc.SetCaption("Wartość zmienna w odcinku");
  RadioButtonLuk.SetBounds(8, 62, 185, 17);
  RadioButtonLuk.SetCaption("Wartość zmienna po łuku");
  RadioButtonLinia.SetBounds(8, 84, 185, 17);
  RadioButtonLinia.SetCaption("Linia odniesienia");
  RadioButtonPlaszcz.SetBounds(8, 106, 185, 17);
  RadioButtonPlaszcz.SetCaption("Płaszczyzna odniesienia");
  RadioButtonPlaszcz.SetVisible(obiekt3D);
  RadioButtonStale.OnClick = [this](ui::Component*) { UstawRegule(ob::rwStala); };
  RadioButtonOdc.OnClick = [this](ui::Component*) { UstawRegule(ob::rwOdcinek); };
  RadioButtonLuk.OnClick = [this](ui::Component*) { UstawRegule(ob::rwLuk); };
  RadioButtonLinia.OnClick = [this](ui::Component*) { UstawRegule(ob::rwLinia); };
  RadioButtonPlaszcz.OnClick = [this](ui::Component*) { UstawRegule(ob::rwPlaszczyzna); };

  LabelEnter.SetBounds(8, 214, 150, 16);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonAnuluj.SetBounds(230, 176, 80, 25);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.SetBounds(320, 176, 80, 25);
  ButtonOK.SetCaption("Zadaj");
  ButtonOK.SetHint("Przyjęcie danych i wybór miejsca");
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };

  auto doOk = [this] { ButtonOK.SetFocus(); };
  UstawPoleLiczbowe(EditPocz, LabelEnter, true, 4, " kPa", doOk);
  UstawPoleLiczbowe(EditWar, LabelEnter, true, 4, " kPa", doOk);
  UstawPoleLiczbowe(EditOdl, LabelEnter, false, 4, " m", doOk);
  Strzalki(UpDownPocz, EditPocz, " kPa", false, ButtonOK);
  Strzalki(UpDownWar, EditWar, " kPa", false, ButtonOK);
  Strzalki(UpDownOdl, EditOdl, " m", true, ButtonOK);

  if (stan_.Poczatek == 0) stan_.Poczatek = -1;
  EditPocz.SetText(FormatujWartosc(0, 4, 4, stan_.Poczatek) + " kPa");
  EditWar.SetText(FormatujWartosc(0, 4, 4, stan_.Regula == ob::rwStala && stan_.Koniec == 0 ? 1 : stan_.Koniec) +
                  " kPa");
  EditOdl.SetText(stan_.Odleglosc > 0 ? FormatujWartosc(0, 4, 4, stan_.Odleglosc) + " m" : "1 m");
  // A reference plane kept from a 3-D object is not offered elsewhere.
  const std::uint8_t regula =
      stan_.Regula == ob::rwPlaszczyzna && !obiekt3D ? static_cast<std::uint8_t>(ob::rwStala) : stan_.Regula;
  PrzyciskReguly(regula).SetChecked(true);
  UstawRegule(regula);
  SetClientSize(424, 236);
  SetColor(KolorTlaOkien());
}

ui::RadioButton& TFormCiagle::PrzyciskReguly(std::uint8_t regula) {
  switch (regula) {
    case ob::rwOdcinek: return RadioButtonOdc;
    case ob::rwLuk: return RadioButtonLuk;
    case ob::rwLinia: return RadioButtonLinia;
    case ob::rwPlaszczyzna: return RadioButtonPlaszcz;
    default: return RadioButtonStale;
  }
}

void TFormCiagle::UstawRegule(std::uint8_t regula) {
  const bool zmienna = regula != ob::rwStala;
  LabelPocz.SetCaption(zmienna ? "Początkowe" : "Ciśnienie");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelWar, &EditWar, &UpDownWar, &LabelOdl, &EditOdl,
                                                            &UpDownOdl, &Label7})
    c->SetVisible(zmienna);
  const bool odniesienie = regula == ob::rwLinia || regula == ob::rwPlaszczyzna;
  Label8.SetCaption(regula == ob::rwPlaszczyzna ? "(Płaszczyzna odniesienia)" : "Linia odniesienia");
  Label8.SetVisible(odniesienie);
  ButtonOK.SetFocus();
}

// A value that is not a number, or a distance of 0, is refused with its
// message; the dialog stays open on the field.
void TFormCiagle::ButtonOKClick() {
  ob::StanObcCiaglego s = stan_;
  if (!WartoscPola(EditPocz, "ciśnienia", s.Poczatek) || !WartoscPola(EditWar, "ciśnienia", s.Koniec) ||
      !WartoscPola(EditOdl, "odległości", s.Odleglosc))
    return;
  if (s.Odleglosc == 0) {
    KomunikatEdytora("UWAGA", "Odległość nie może być zerem", "", "OK");
    EditOdl.SetFocus();
    return;
  }
  s.Regula = ob::rwStala;
  for (std::uint8_t r : {ob::rwOdcinek, ob::rwLuk, ob::rwLinia, ob::rwPlaszczyzna})
    if (PrzyciskReguly(r).Checked()) s.Regula = r;
  stan_ = s;
  SetModalResult(ui::mrOk);
}

}  // namespace qd6::edytor
