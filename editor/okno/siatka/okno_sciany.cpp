// The wall dialog "Ściana".
#include "editor/okno/siatka/okno_sciany.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/rejestr.h"
#include "common/rekordy_plikow.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/materialy/materialy.h"
#include "editor/materialy/materialy_pelne.h"
#include "editor/okno/materialy/dialogi_materialow.h"
#include "editor/okno/siatka/obszar_ksztaltow.h"
#include "editor/okno/siatka/obszar_prostokata.h"
#include "ui/aplikacja.h"
#include "editor/porady.h"
#include "editor/zestaw_okien/miejsce_dialogu.h"
#include "ui/opis_formularza.h"
#include "ui/rejestr_formularzy.h"

namespace qd6::edytor {

namespace {

std::string MetryOknoSciany(const Edytor& e, double v) { return FormatujLiczbe(e.Liczby, 3, v) + " m"; }

// The pick tolerance of the task (the straightening's default distance).
double OdchylkaWyboru(const Edytor& e) {
  const double d = e.zadanie.Naglowek.Odchylka;
  return d > 0 ? d : 0.001;
}

}  // namespace

std::int32_t TFormScianaPow::ProponowanyPodzial(double wysokosc) {
  return static_cast<std::int32_t>(std::floor(std::fabs(wysokosc) / 0.3)) + 1;
}

TFormScianaPow::TFormScianaPow(Edytor& e) : Form("TFormScianaPow"), e_(e) {
  UlozPola();
  WypelnijPola();
  PodlaczPola();
  PodlaczPrzyciski();
}

// The controls' captions and hints, and their places.
void TFormScianaPow::UlozPola() {
  SetCaption("Ściana");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  LabelH.SetCaption("Wysokość");
  EditH.SetHint("Wysokość ściany");
  LabelP1.SetCaption("Podział");
  LabelP2.SetCaption("wysokości");
  LabelGr.SetCaption("Grubość");
  ComboBoxGr.SetHint("Grubość nowych elementów");
  LabelMat.SetCaption("Materiał ściany");
  ComboBoxMat.Style = ui::csDropDownList;
  ComboBoxMat.SetHint("Materiał nowych elementów");
  SpeedButton1.SetCaption("Nowy materiał");
  GroupBoxSposob.SetCaption(" Sposób zadawania ");
  GroupBoxSposob.SetHint("Sposób zadawania ściany");
  ui::RadioButton* sposoby[] = {&RadioButtonOdcinek, &RadioButtonLamana, &RadioButtonLukiem};
  const char* opisy[] = {"Odcinkiem", "Linią łamaną", "Łukiem"};
  for (int i = 0; i < 3; ++i) {
    sposoby[i]->SetCaption(opisy[i]);
    sposoby[i]->SetHint("Sposób zadawania ściany");
    sposoby[i]->OnClick = [this](ui::Component*) { Sposob(); };
  }
  CheckBoxProsta.SetCaption("Wyprostuj linię ściany");
  LabelOd1.SetCaption("Odchyłka");
  LabelOd2.SetCaption("wyboru");
  EditOdLinii.SetHint("Maksymalna odległość węzłów sprowadzanych do linii ściany");
  CheckBoxLinieScian.SetCaption("Pokaż poprzednie linie ścian");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonHelp.SetHint("Porada");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Przyjęcie danych i wybór węzłów");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
  // Height, division, thickness and material at the left; the way of
  // input, the straightening and its tolerance at the right.
  const auto pole = [](ui::Edit& p, ui::UpDown& u) { return ui::Spin(p, u, 11); };
  ui::Describe(
      *this,
      {ui::Row{ui::Column{ui::Grid(2, {&LabelH, pole(EditH, UpDownH), ui::Column{&LabelP1, &LabelP2}.Gap(0),
                                       pole(EditP, UpDownP), &LabelGr, ui::Fill(ComboBoxGr)}),
                          &LabelMat, ui::Item(&ComboBoxMat).Chars(22).Fill(), &SpeedButton1},
               ui::Column{ui::Group(GroupBoxSposob, {&RadioButtonOdcinek, &RadioButtonLamana, &RadioButtonLukiem}),
                          &CheckBoxProsta,
                          ui::Row{ui::Column{&LabelOd1, &LabelOd2}.Gap(0), pole(EditOdLinii, UpDownOdLinii)}}},
       &CheckBoxLinieScian,
       ui::Buttons{&LabelEnter, ui::Stretch(), &SpeedButtonHelp, &ButtonOK, &SpeedButtonAnuluj}});
}

// Opening: earlier wall lines, the lists, the last wall's values.
void TFormScianaPow::WypelnijPola() {
  const TParametrySciany& p = e_.Obszary.Sciana;
  CheckBoxLinieScian.SetVisible(!e_.Obszary.PoprzednieLinieScian.empty());
  CheckBoxLinieScian.SetChecked(true);
  std::vector<TGrubosc> g;
  if (CzytajPlik<&PlikiZadania::GRU>(e_.zadanie.Pliki, g))
    for (const TGrubosc& r : g) ComboBoxGr.Items().Add(MetryOknoSciany(e_, r.h));
  ComboBoxGr.SetItemIndex(ComboBoxGr.Items().Count() > 0 ? 0 : -1);
  if (ComboBoxGr.Items().Count() == 0) ComboBoxGr.SetText(MetryOknoSciany(e_, 0.25));
  WypelnijMaterialy(true);
  EditH.SetText("3 m");
  EditP.SetText("10");
  if (p.Wysokosc > 0) {
    EditH.SetText(MetryOknoSciany(e_, p.Wysokosc));
    EditP.SetText(std::to_string(p.Podzial));
    if (p.Material >= 1 && p.Material <= ComboBoxMat.Items().Count()) ComboBoxMat.SetItemIndex(p.Material - 1);
    if (p.Grubosc >= 1 && p.Grubosc <= ComboBoxGr.Items().Count()) ComboBoxGr.SetItemIndex(p.Grubosc - 1);
  }
  EditOdLinii.SetText(MetryOknoSciany(e_, p.OdchylkaProstowania != 0 ? p.OdchylkaProstowania : OdchylkaWyboru(e_)));
  RadioButtonOdcinek.SetChecked(true);
  CheckBoxProsta.SetChecked(true);
  Sposob();
}

// Field input: Enter rewrites the value and moves to OK.
void TFormScianaPow::PodlaczPola() {
  auto koniec = [this] {
    LabelEnter.SetVisible(false);
    ButtonOK.SetFocus();
  };
  EditH.OnKeyPress = [this, koniec](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      double h = TekstNaLiczbe(e_.Liczby, EditH.Text());
      if (!std::isfinite(h) || h == 0) h = 3;
      EditH.SetText(MetryOknoSciany(e_, h));
      EditP.SetText(std::to_string(ProponowanyPodzial(h)));
      koniec();
      return;
    }
    FiltrujZnakLiczby(false, true, k);
    LabelEnter.SetVisible(true);
  };
  UpDownH.OnClick = [this, koniec](ui::Component*, ui::UDBtnType b) {
    double h = TekstNaLiczbe(e_.Liczby, EditH.Text());
    if (!std::isfinite(h)) h = 0;
    h += b == ui::btNext ? 0.1 : -0.1;
    if (std::fabs(h) < 0.001) h = 0;
    EditH.SetText(MetryOknoSciany(e_, h));
    EditP.SetText(std::to_string(ProponowanyPodzial(h)));
    koniec();
  };
  EditP.OnKeyPress = [this, koniec](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      const std::int32_t n = PodzialZPola(e_, EditP.Text());
      EditP.SetText(std::to_string(n == 0 ? 10 : n));
      koniec();
      return;
    }
    FiltrujZnakLiczby(true, false, k);
    LabelEnter.SetVisible(true);
  };
  UpDownP.OnClick = [this, koniec](ui::Component*, ui::UDBtnType b) {
    const std::int32_t n = PodzialZPola(e_, EditP.Text()) + (b == ui::btNext ? 1 : -1);
    EditP.SetText(std::to_string(std::max(n, 1)));
    koniec();
  };
  ComboBoxGr.OnKeyPress = [this, koniec](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      double t = TekstNaLiczbe(e_.Liczby, ComboBoxGr.Text());
      if (!std::isfinite(t) || t == 0) t = 0.25;
      ComboBoxGr.SetText(MetryOknoSciany(e_, std::fabs(t)));
      koniec();
      return;
    }
    FiltrujZnakLiczby(false, false, k);
    LabelEnter.SetVisible(true);
  };
  EditOdLinii.OnKeyPress = [this, koniec](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      double d = TekstNaLiczbe(e_.Liczby, EditOdLinii.Text());
      if (!std::isfinite(d) || d == 0) d = OdchylkaWyboru(e_);
      EditOdLinii.SetText(MetryOknoSciany(e_, std::fabs(d)));
      koniec();
      return;
    }
    FiltrujZnakLiczby(false, false, k);
    LabelEnter.SetVisible(true);
  };
  UpDownOdLinii.OnClick = [this, koniec](ui::Component*, ui::UDBtnType b) {
    double d = TekstNaLiczbe(e_.Liczby, EditOdLinii.Text());
    if (!std::isfinite(d)) d = 0;
    EditOdLinii.SetText(MetryOknoSciany(e_, std::max(d + (b == ui::btNext ? 0.01 : -0.01), 0.01)));
    koniec();
  };
  CheckBoxProsta.OnClick = [this](ui::Component*) {
    const bool v = CheckBoxProsta.Checked();
    LabelOd1.SetVisible(v);
    LabelOd2.SetVisible(v);
    EditOdLinii.SetVisible(v);
    UpDownOdLinii.SetVisible(v);
  };
}

// The wall-lines box, the new-material menu, OK, "Anuluj", the hint and
// the focus on activation.
void TFormScianaPow::PodlaczPrzyciski() {
  CheckBoxLinieScian.OnClick = [this](ui::Component*) { e_.Obszary.PoprzednieLinieScian.clear(); };
  SpeedButton1.OnClick = [this](ui::Component*) {
    WypelnijBaze();
    const ui::TPoint m = ui::Mouse().CursorPos();
    PopupMenuMatSciany.Popup(m.X, m.Y);
  };
  MatStal.OnClick = [this](ui::Component*) { NowyMaterial(0); };
  MatBeton.OnClick = [this](ui::Component*) { NowyMaterial(1); };
  MatDrewno.OnClick = [this](ui::Component*) { NowyMaterial(2); };
  MatInny.OnClick = [this](ui::Component*) { NowyMaterial(3); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  PodlaczPorade(e_, SpeedButtonHelp, ButtonOK, "Dodaj ściany");
  OnActivate = [this, raz = false](ui::Component*) mutable {
    // Closing the hint activates the dialog again: once is enough.
    if (!raz) {
      raz = true;
      Sufler(e_, "Dodaj ściany");
    }
    bool naOK = false;
    CzytajFlageRejestru(std::string(KluczBazowy) + "\\CLOSE", "HotKey", naOK);
    if (naOK && ButtonOK.Enabled()) ButtonOK.SetFocus();
    else EditH.SetFocus();
  };
}

void TFormScianaPow::WypelnijMaterialy(bool ostatni) {
  ComboBoxMat.Items().Clear();
  std::vector<TMaterial> m;
  if (CzytajPlik<&PlikiZadania::MAT>(e_.zadanie.Pliki, m))
    for (const TMaterial& r : m) ComboBoxMat.Items().Add(r.Nazwa.Tekst());
  const int n = ComboBoxMat.Items().Count();
  ComboBoxMat.SetItemIndex(n == 0 ? -1 : ostatni ? n - 1 : 0);
}

// Only the segment way may straighten its line.
void TFormScianaPow::Sposob() {
  const bool odcinek = RadioButtonOdcinek.Checked();
  CheckBoxProsta.SetEnabled(odcinek);
  CheckBoxProsta.SetChecked(odcinek);
  if (CheckBoxProsta.OnClick) CheckBoxProsta.OnClick(&CheckBoxProsta);
}

// A material of the kind made in its dialog as a new record of the task;
// the list then ends with it, selected.
void TFormScianaPow::NowyMaterial(int rodzaj) {
  TMaterial wynik{};
  if (NowyMaterialRodzaju(e_, rodzaj, wynik)) WypelnijMaterialy(true);
}

void TFormScianaPow::WypelnijBaze() {
  MenuBazyMaterialow(e_, MatZBazy, &MatKreska, [this] { WypelnijMaterialy(true); });
}

void TFormScianaPow::ButtonOKClick() {
  const std::int32_t podzial = PodzialZPola(e_, EditP.Text());
  if (podzial == 0) {
    KomunikatEdytora(e_, "UWAGA", "Podział nie może być zerowy", "", "OK");
    EditP.SetText("10");
    return;
  }
  const double h = TekstNaLiczbe(e_.Liczby, EditH.Text());
  if (!std::isfinite(h) || h == 0) {
    KomunikatEdytora(e_, "UWAGA", "Wysokość nie może być zerowa", "", "OK");
    EditH.SetText("3 m");
    return;
  }
  std::int32_t material = 1, grubosc = 1;
  if (!NumeryMaterialuIGrubosci(e_, ComboBoxMat, ComboBoxGr, material, grubosc)) return;
  TParametrySciany& p = e_.Obszary.Sciana;
  const bool odcinek = RadioButtonOdcinek.Checked();
  p.Wysokosc = odcinek ? h : std::fabs(h);
  p.Grubosc = grubosc;
  p.Podzial = podzial;
  p.Material = ComboBoxMat.Items().Count() > 0 ? material : 0;
  p.Odcinkiem = odcinek ? 1 : 0;
  p.Lamana = RadioButtonLamana.Checked() ? 1 : 0;
  p.Lukiem = RadioButtonLukiem.Checked() ? 1 : 0;
  const double d = TekstNaLiczbe(e_.Liczby, EditOdLinii.Text());
  p.OdchylkaProstowania = std::isfinite(d) ? std::fabs(d) : 0;
  p.Wyprostuj = odcinek && CheckBoxProsta.Checked() ? 1 : 0;
  SetModalResult(ui::mrOk);
}

bool DaneSciany(Edytor& e, ui::TPoint& pozycja) {
  TFormScianaPow d(e);
  return PokazWMiejscu(d, pozycja) == ui::mrOk;
}

namespace {

const ui::FormRegistration kRejestracjaSciany{"Tobrin6", "TFormScianaPow", [] {
  return ui::MakeSample<Edytor>([](Edytor& e) {
    e.Obszary.PoprzednieLinieScian.resize(1);
    return std::make_unique<TFormScianaPow>(e);
  });
}};

}  // namespace

}  // namespace qd6::edytor
