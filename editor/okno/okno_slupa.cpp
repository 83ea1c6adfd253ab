// The column dialog "Słup".
#include "editor/okno/okno_slupa.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/komunikat.h"
#include "common/liczby.h"
#include "common/rekordy_plikow.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/obszar_ksztaltow.h"
#include "editor/okno/obszar_prostokata.h"
#include "editor/porady.h"
#include "editor/przekroje/przekroje.h"
#include "ui/aplikacja.h"

namespace qd6::edytor {

namespace {

std::string Metry(const Edytor& e, double v) { return FormatujWartosc(e.Liczby, 0, 4, 4, v) + " m"; }
}  // namespace

TFormSlupPow::TFormSlupPow(Edytor& e, TParametrySlupa& p) : Form("TFormSlupPow"), e_(e), p_(p) {
  SetCaption("Słup");
  SetBorderStyle(ui::bsDialog);
  SetClientSize(420, 250);
  SetColor(KolorTlaOkien());
  UlozPola();
  PodlaczPola();
  Otworz();
}

void TFormSlupPow::UlozPola() {
  LabelH.SetBounds(8, 10, 80, 16);
  LabelH.SetCaption("Wysokość H");
  LabelH2.SetBounds(8, 26, 80, 14);
  LabelH2.SetCaption("(H<0 w dół)");
  EditH.SetBounds(92, 10, 90, 21);
  UpDownH.SetBounds(182, 10, 16, 21);
  LabelP1.SetBounds(8, 46, 80, 14);
  LabelP1.SetCaption("Podział");
  LabelP2.SetBounds(8, 60, 80, 14);
  LabelP2.SetCaption("wysokości");
  EditP.SetBounds(92, 48, 90, 21);
  UpDownP.SetBounds(182, 48, 16, 21);
  LabelMat.SetBounds(8, 82, 80, 16);
  LabelMat.SetCaption("Materiał");
  ComboBoxMat.SetBounds(8, 98, 190, 21);
  ComboBoxMat.Style = ui::csDropDownList;
  LabelPrz.SetBounds(8, 126, 80, 16);
  LabelPrz.SetCaption("Przekroj");
  ComboBoxPrz.SetBounds(8, 142, 190, 21);
  ComboBoxPrz.Style = ui::csDropDownList;
  LabelOs.SetBounds(212, 8, 200, 16);
  LabelOs.SetCaption("Oś y` przek.skierowana'");
  RadioButtonX.SetBounds(212, 26, 90, 20);
  RadioButtonX.SetCaption("osi X");
  RadioButtonY.SetBounds(306, 26, 90, 20);
  RadioButtonY.SetCaption("osi Y");
  GroupBoxPrzeguby.SetBounds(212, 54, 200, 66);
  GroupBoxPrzeguby.SetCaption(" Przeguby na końcach słupa ");
  CheckBoxDol.SetBounds(8, 18, 180, 20);
  CheckBoxDol.SetCaption("Na dole słupa");
  CheckBoxGora.SetBounds(8, 40, 180, 20);
  CheckBoxGora.SetCaption("Na górze słupa");
  CheckBoxKoniec.SetBounds(212, 128, 200, 20);
  CheckBoxKoniec.SetCaption("Sprawdź węzeł na drugim końcu");
  LabelEnter.SetBounds(8, 226, 150, 14);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonHelp.SetBounds(236, 212, 25, 28);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  ButtonOK.SetBounds(266, 212, 70, 28);
  ButtonOK.SetCaption("OK");
  SpeedButtonAnuluj.SetBounds(340, 212, 72, 28);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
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
      EditH.SetText(Metry(e_, h));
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
    EditH.SetText(Metry(e_, h));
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
  EditH.SetText(Metry(e_, p_.Wysokosc));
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

}  // namespace qd6::edytor
