#include "editor/okno/edycja/dialog_obrotu.h"

#include <algorithm>
#include <memory>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/okno/edycja/dialogi_edycji.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/porady.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

std::string StopnieDialogObrotu(const Edytor& e, int cyfry, double v) { return FormatujWartosc(e.Liczby, 0, 4, cyfry, v) + "°"; }

}  // namespace

TFormObrocWez::TFormObrocWez(Edytor& e, std::vector<std::int32_t> wezly, const TOsObrotu& os,
                             std::function<void()> poKroku)
    : Form("TFormObrocWez"), e_(e), wezly_(std::move(wezly)), os_(os), poKroku_(std::move(poKroku)) {
  SetCaption("Obracanie węzłów");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  LabelKat.SetCaption("Wielkość obrotu");
  EditKat.SetReadOnly(true);
  UpDownKat.Orientation = ui::udHorizontal;
  LabeldKat.SetCaption("Krok");
  RadioButtonPromien.SetCaption("Promień");
  RadioButtonX.SetCaption("Współrzędną X");
  RadioButtonY.SetCaption("Współrzędną Y");
  RadioButtonZ.SetCaption("Współrzędną Z");
  CheckBoxCAD.SetCaption("Z podkładem CAD");
  ButtonOK.SetCaption("OK");
  EnterKonczyPola(*this, ButtonOK);
  ui::Describe(*this, {ui::Grid(2, {&LabelKat, ui::Spin(EditKat, UpDownKat, 9), &LabeldKat, ui::Spin(EditdKat, UpDowndKat, 9)}),
                       ui::Group(GroupBoxSposob, {&RadioButtonPromien, &RadioButtonX,
                                                  ui::Item(&RadioButtonY).Texts({"Współrzędną y`"}),
                                                  ui::Item(&RadioButtonZ).Texts({"Współrzędną z`"})}),
                       &CheckBoxCAD, ui::Buttons{&ButtonOK}});

  // Space models keep a local coordinate of the axis' system; plane models
  // their x or their second axis (z in the X-Z models, y in the X-Y ones).
  if (ModelPrzestrzenny(e.TypModelu())) {
    RadioButtonX.SetVisible(false);
    RadioButtonY.SetCaption("Współrzędną y`");
    RadioButtonZ.SetCaption("Współrzędną z`");
  } else {
    const TOsObrotu o = OsObrotu(e, {});
    const bool pion = o.p2.y != 0;  // the axis along y: the X-Z models
    (pion ? RadioButtonY : RadioButtonZ).SetVisible(false);
  }
  RadioButtonPromien.SetChecked(true);

  // The underlay turns with the model only when every node turns.
  std::vector<std::uint8_t> jest(std::max(e.LiczbaWezlow(), 0), 0);
  for (std::int32_t k : wezly_)
    if (k >= 1 && k <= e.LiczbaWezlow()) jest[k - 1] = 1;
  podklad_ = e.Pliki().CAD.Istnieje() && std::count(jest.begin(), jest.end(), 1) == e.LiczbaWezlow();
  CheckBoxCAD.SetVisible(podklad_);
  RadioButtonPromien.OnClick = [this](ui::Component*) { CheckBoxCAD.SetVisible(podklad_); };
  for (ui::RadioButton* r : {&RadioButtonX, &RadioButtonY, &RadioButtonZ})
    r->OnClick = [this](ui::Component*) { CheckBoxCAD.SetVisible(false); };

  EditKat.SetText("0°");
  const double krok = e.Edycja.KatObrotu;
  EditdKat.SetText(krok != 0 ? StopnieDialogObrotu(e_, 4, krok) : "10°");
  UstawLicznikStrzalek(UpDownKat);
  UstawLicznikStrzalek(UpDowndKat);
  EditdKat.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      EditdKat.SetText(StopnieDialogObrotu(e_, 4, TekstNaLiczbe(e_.Liczby, EditdKat.Text())));
      ButtonOK.SetFocus();
      return;
    }
    FiltrujZnakLiczby(false, true, k);
  };
  UpDowndKat.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    if (!StrzalkaPoliczona(UpDowndKat, licznikKroku_)) return;
    const double v = TekstNaLiczbe(e_.Liczby, EditdKat.Text()) + (b == ui::btNext ? 10 : -10);
    EditdKat.SetText(StopnieDialogObrotu(e_, 2, std::max(v, 10.0)));
  };
  UpDownKat.OnClick = [this](ui::Component*, ui::UDBtnType b) { Krok(b); };
  ButtonOK.OnClick = [this](ui::Component*) {
    e_.Edycja.KatObrotu = TekstNaLiczbe(e_.Liczby, EditdKat.Text());
    SetModalResult(ui::mrOk);
  };
  OtwarcieDialogu(e_, *this, "Węzły/Obracaj", ButtonOK, EditKat);
}

SposobObrotu TFormObrocWez::Sposob() const {
  if (RadioButtonPromien.Checked()) return SposobObrotu::Promien;
  // The first coordinate shown keeps l2: x of plane models, y` in space.
  const bool l2 = RadioButtonX.Checked() || (RadioButtonY.Checked() && !RadioButtonX.Visible());
  return l2 ? SposobObrotu::ZachowajL2 : SposobObrotu::ZachowajL3;
}

// One step: the step field's angle, negative for the left arrow.
void TFormObrocWez::Krok(ui::UDBtnType b) {
  if (!StrzalkaPoliczona(UpDownKat, licznikKata_)) return;
  const double a = TekstNaLiczbe(e_.Liczby, EditdKat.Text()) * (b == ui::btNext ? 1 : -1);
  kat_ += a;
  EditKat.SetText(StopnieDialogObrotu(e_, 2, kat_));
  KrokObrotu(e_, wezly_, os_, Sposob(), a, CheckBoxCAD.Visible() && CheckBoxCAD.Checked());
  obrocono_ = true;
  if (poKroku_) poKroku_();
  ButtonOK.SetFocus();
}

namespace {

// Nodes of a space frame turned about an axis.
const ui::FormRegistration kRejestracjaObrotuWezlow{"Tobrin6", "TFormObrocWez", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Naglowek().TypModelu = TypModeluZadania::Rama3D;
    return std::make_unique<TFormObrocWez>(e, std::vector<std::int32_t>{}, TOsObrotu{}, nullptr);
  });
}};

}  // namespace

}  // namespace qd6::edytor
