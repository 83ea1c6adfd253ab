// The column dialog "Słup".
#include "editor/okno/siatka/okno_slupa.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/rekordy_plikow.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/siatka/obszar_ksztaltow.h"
#include "editor/okno/siatka/obszar_prostokata.h"
#include "editor/porady.h"
#include "editor/przekroje/przekroje.h"
#include "ui/aplikacja.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

std::string MetryOknoSlupa(const Edytor& e, double v) { return FormatujWartosc(e.Liczby, 0, 4, 4, v) + " m"; }
}  // namespace

TFormSlupPow::TFormSlupPow(Edytor& e, TParametrySlupa& p) : Form("TFormSlupPow"), e_(e), p_(p) {
  SetCaption("Słup");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  UlozPola();
  PodlaczPola();
  Otworz();
}

void TFormSlupPow::UlozPola() {
  LabelH.SetCaption("Wysokość H");
  LabelH2.SetCaption("(H<0 w dół)");
  LabelP1.SetCaption("Podział");
  LabelP2.SetCaption("wysokości");
  LabelMat.SetCaption("Materiał");
  ComboBoxMat.Style = ui::csDropDownList;
  LabelPrz.SetCaption("Przekroj");
  ComboBoxPrz.Style = ui::csDropDownList;
  LabelOs.SetCaption("Oś y` przek.skierowana'");
  RadioButtonX.SetCaption("osi X");
  RadioButtonY.SetCaption("osi Y");
  GroupBoxPrzeguby.SetCaption(" Przeguby na końcach słupa ");
  CheckBoxDol.SetCaption("Na dole słupa");
  CheckBoxGora.SetCaption("Na górze słupa");
  CheckBoxKoniec.SetCaption("Sprawdź węzeł na drugim końcu");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  ButtonOK.SetCaption("OK");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  // Height, division, material and section at the left; the section's
  // axis, the hinges and the check of the far end at the right.
  const auto pole = [](ui::Edit& p, ui::UpDown& u) { return ui::Spin(p, u, 11); };
  const auto dwa = [](ui::Label& a, ui::Label& b) { return ui::Column{&a, &b}.Gap(0); };
  ui::Describe(
      *this,
      {ui::Row{ui::Column{ui::Grid(2, {dwa(LabelH, LabelH2), pole(EditH, UpDownH), dwa(LabelP1, LabelP2), pole(EditP, UpDownP)}),
                          &LabelMat, ui::Item(&ComboBoxMat).Chars(24).Fill(), &LabelPrz, ui::Item(&ComboBoxPrz).Chars(24).Fill()},
               ui::Column{&LabelOs, ui::Row{&RadioButtonX, &RadioButtonY},
                          ui::Group(GroupBoxPrzeguby, {&CheckBoxDol, &CheckBoxGora}), &CheckBoxKoniec}},
       ui::Buttons{&LabelEnter, ui::Stretch(), &SpeedButtonHelp, &ButtonOK, &SpeedButtonAnuluj}});
}

void TFormSlupPow::PodlaczPola() {
  auto koniec = [this] {
    LabelEnter.SetVisible(false);
    if (ButtonOK.Enabled()) ButtonOK.SetFocus();
  };
  EditH.OnKeyPress = [this, koniec](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      double h = TekstNaLiczbe(e_.Liczby, EditH.Text());
      if (!std::isfinite(h) || h == 0) h = 3;
      EditH.SetText(MetryOknoSlupa(e_, h));
      koniec();
      return;
    }
    LabelEnter.SetVisible(true);
    FiltrujZnakLiczby(false, true, k);
  };
  UpDownH.OnClick = [this, koniec](ui::Component*, ui::UDBtnType b) {
    double h = TekstNaLiczbe(e_.Liczby, EditH.Text());
    if (!std::isfinite(h)) h = 0;
    h += b == ui::btNext ? 0.1 : -0.1;
    if (std::fabs(h) < 0.001) h = 0;
    EditH.SetText(MetryOknoSlupa(e_, h));
    koniec();
  };
  EditP.OnKeyPress = [this, koniec](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      EditP.SetText(std::to_string(std::max(PodzialZPola(e_, EditP.Text()), 1)));
      koniec();
      return;
    }
    LabelEnter.SetVisible(true);
    FiltrujZnakLiczby(true, false, k);
  };
  UpDownP.OnClick = [this, koniec](ui::Component*, ui::UDBtnType b) {
    EditP.SetText(std::to_string(std::max(PodzialZPola(e_, EditP.Text()) + (b == ui::btNext ? 1 : -1), 1)));
    koniec();
  };
  for (ui::CheckBox* c : {&CheckBoxDol, &CheckBoxGora}) c->OnClick = [koniec](ui::Component*) { koniec(); };
  ComboBoxMat.OnClick = [this](ui::Component*) {
    if (ComboBoxMat.Text() != "Nowy") return;
    const ui::TPoint m = ui::Mouse().CursorPos();
    PopupMenuMat.Popup(m.X, m.Y);
  };
  MatStal.OnClick = [this](ui::Component*) { NowyMaterial(0); };
  MatBeton.OnClick = [this](ui::Component*) { NowyMaterial(1); };
  MatDrewno.OnClick = [this](ui::Component*) { NowyMaterial(2); };
  MatInny.OnClick = [this](ui::Component*) { NowyMaterial(3); };
  ComboBoxPrz.OnClick = [this](ui::Component*) {
    if (ComboBoxPrz.Text() == "Nowy") NowyPrzekroj();
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  PodlaczPorade(e_, SpeedButtonHelp, ButtonOK, "Dodaj słupy");
  if (e_.Materialy.UkladWspEN) LabelOs.SetCaption("Oś z` przekroju skierowana");
  OtwarcieDialogu(e_, *this, "Dodaj słupy", ButtonOK, EditH);
}

// The lists of the task, then the last confirmed column.
void TFormSlupPow::Otworz() {
  std::vector<TPrzekroj> prz;
  if (e_.Pliki().PRZ.Istnieje()) static_cast<void>(CzytajPlik<&PlikiZadania::PRZ>(e_.zadanie.Pliki, prz));  // read only: a damaged file gives its whole records
  for (std::size_t i = 0; i < prz.size(); ++i)
    ComboBoxPrz.Items().Add(PozycjaPrzekroju(static_cast<int>(i + 1), prz[i]));
  ComboBoxPrz.Items().Add("Nowy");
  const std::int32_t nowych = e_.Edycja.PrzekrojNowychPretow;
  ComboBoxPrz.SetItemIndex(nowych >= 1 && nowych <= static_cast<std::int32_t>(prz.size()) ? nowych - 1 : 0);
  std::vector<TMaterial> mat;
  if (e_.Pliki().MAT.Istnieje()) static_cast<void>(CzytajPlik<&PlikiZadania::MAT>(e_.zadanie.Pliki, mat));  // read only: a damaged file gives its whole records
  for (const TMaterial& m : mat) ComboBoxMat.Items().Add(m.Nazwa.Tekst());
  ComboBoxMat.Items().Add("Nowy");
  ComboBoxMat.SetItemIndex(std::max(static_cast<int>(mat.size()) - 1, 0));
  EditH.SetText("3 m");
  EditP.SetText("1");
  RadioButtonX.SetChecked(true);
  CheckBoxKoniec.SetChecked(true);
  if (p_.Podzial <= 0) return;
  EditH.SetText(MetryOknoSlupa(e_, p_.Wysokosc));
  EditP.SetText(std::to_string(p_.Podzial));
  if (p_.Przekroj >= 1 && p_.Przekroj < ComboBoxPrz.Items().Count()) ComboBoxPrz.SetItemIndex(p_.Przekroj - 1);
  if (p_.Material >= 1 && p_.Material < ComboBoxMat.Items().Count()) ComboBoxMat.SetItemIndex(p_.Material - 1);
  CheckBoxDol.SetChecked(p_.PrzegubDol);
  CheckBoxGora.SetChecked(p_.PrzegubGora);
  (p_.OsYWzdluzX ? RadioButtonX : RadioButtonY).SetChecked(true);
  CheckBoxKoniec.SetChecked(p_.SprawdzDrugiKoniec);
}

void TFormSlupPow::NowyMaterial(int rodzaj) { NowyMaterialListy(e_, ComboBoxMat, rodzaj); }

void TFormSlupPow::NowyPrzekroj() { NowyPrzekrojListy(e_, ComboBoxPrz, std::max(ComboBoxMat.ItemIndex(), 0) + 1); }

void TFormSlupPow::ButtonOKClick() {
  if (ComboBoxMat.Text() == "Nowy") {
    const ui::TPoint m = ui::Mouse().CursorPos();
    PopupMenuMat.Popup(m.X, m.Y);
    if (ComboBoxMat.Text() == "Nowy") return;
  }
  if (ComboBoxPrz.Text() == "Nowy") {
    NowyPrzekroj();
    if (ComboBoxPrz.Text() == "Nowy") return;
  }
  const std::int32_t podzial = PodzialZPola(e_, EditP.Text());
  if (podzial == 0) {
    KomunikatEdytora(e_, "UWAGA", "Podział nie może być zerowy", "", "OK");
    EditP.SetText("1");
    return;
  }
  const double h = TekstNaLiczbe(e_.Liczby, EditH.Text());
  if (!std::isfinite(h) || h == 0) {
    KomunikatEdytora(e_, "UWAGA", "Wysokość nie może być zerowa", "", "OK");
    EditH.SetText("3 m");
    return;
  }
  p_.Wysokosc = h;
  p_.Podzial = podzial;
  p_.Material = ComboBoxMat.ItemIndex() + 1;
  p_.Przekroj = ComboBoxPrz.ItemIndex() + 1;
  p_.PrzegubDol = CheckBoxDol.Checked();
  p_.PrzegubGora = CheckBoxGora.Checked();
  p_.OsYWzdluzX = RadioButtonX.Checked();
  p_.SprawdzDrugiKoniec = CheckBoxKoniec.Checked();
  SetModalResult(ui::mrOk);
}

namespace {

const ui::FormRegistration kRejestracjaSlupa{"Tobrin6", "TFormSlupPow", [] {
  struct Stan {
    Edytor e;
    TParametrySlupa p{};
  };
  return ui::MakeSample<Stan>([](Stan& s) { return std::make_unique<TFormSlupPow>(s.e, s.p); });
}};

}  // namespace

}  // namespace qd6::edytor
