// "Wymiarowanie stalowej powloki (PN-EN 1993-1-6)": the data of one
// steel-shell design place (TFormStalPow).
#include <algorithm>
#include <cmath>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/rekordy_solvera.h"
#include "results/design/stal/stal_powloka.h"
#include "results/czytanie_zadania.h"
#include "results/design/stal/stal_wytrzymalosci.h"
#include "results/warianty.h"
#include "results/rejestracja_formy.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

namespace {

constexpr int GatunekInnyPowloki = 8;

}  // namespace

TFormStalPow::TFormStalPow(Wyniki& wyniki) : Form("TFormStalPow"), w_(wyniki) {
  SetCaption("Wymiarowanie stalowej powloki (PN-EN 1993-1-6)");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  LabelOpis.SetCaption("Opis:");
  EditOpis.SetMaxLength(40);
  GroupBoxGatunek.SetCaption(" Gatunek ");
  ComboBoxStal.Style = ui::csDropDownList;
  LabelOpisFy.SetCaption("Opis");
  EditOpisFy.SetText("Inna");
  EditOpisFy.SetMaxLength(40);
  LabelFy.SetCaption("fy");
  EditFy.SetText("300 MPa");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelOpisFy, &EditOpisFy, &LabelFy, &EditFy, &UpDownFy})
    c->SetVisible(false);
  LabelM0.SetCaption("gamma M0");
  EditM0.SetText("1,0");
  GroupBoxSgn.SetCaption(" SGN ");
  RadioButtonWar.SetCaption("Wariant");
  RadioButtonObw.SetCaption("Obwiednia");
  ComboBoxWar.Style = ui::csDropDownList;
  ComboBoxObw.Style = ui::csDropDownList;
  // The envelope's list shares the variant's place; the activation shows
  // the one chosen.
  ComboBoxObw.SetVisible(false);
  LabelMn_1.SetCaption("Mnożnik obciążenia");
  SpeedButtonLista.SetCaption("Lista");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
  SpeedButtonHelp.SetCaption("?");
  ButtonOK.SetCaption("OK");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  // The description; the grade with its strength (a steel of the user's
  // own with its description and fy) and the partial factor under it,
  // beside the ultimate limit state's variant or envelope, its multiplier
  // and "Lista"; the Enter prompt and the buttons.
  ui::Describe(
      *this,
      {ui::Row{&LabelOpis, ui::Chars(EditOpis, 32)},
       ui::Row{ui::Column{ui::Group(GroupBoxGatunek, {ui::Chars(ComboBoxStal, 12), ui::Item(&Label_fy).Texts({"fy= 1234,5 MPa"}),
                                                      ui::Grid(2, {&LabelOpisFy, ui::Chars(EditOpisFy, 14), &LabelFy,
                                                                   ui::Spin(EditFy, UpDownFy, 8)})}),
                          ui::Row{&LabelM0, ui::Chars(EditM0, 6)}},
               ui::Column{ui::Group(GroupBoxSgn, {ui::Row{&RadioButtonWar, &RadioButtonObw},
                                                  ui::Stack{ui::Chars(ComboBoxWar, 20), ui::Chars(ComboBoxObw, 20)},
                                                  &LabelMn_1, ui::Spin(EditMnoz, UpDownMnoz, 6)}),
                          &SpeedButtonLista}},
       &LabelEnter, ui::Buttons{&SpeedButtonHelp, ui::Stretch(), &ButtonOK, &SpeedButtonAnuluj}});

  OnActivate = [this](ui::Component*) { FormActivate(); };
  ComboBoxStal.OnChange = [this](ui::Component*) { ComboBoxStalChange(); };
  EditFy.OnChange = [&wyniki, this](ui::Component*) {
    if (EditFy.Visible()) Label_fy.SetCaption(FormatujWartosc(wyniki.Liczby, 0, 4, 4, TekstNaLiczbe(wyniki.Liczby, EditFy.Text())) + " MPa");
  };
  auto liczba = [this](ui::Edit& e, std::function<void()> enter) {
    e.OnKeyPress = [this, enter](ui::Component*, ui::KeyChar& k) {
      if (k == 13) {
        k = 0;
        LabelEnter.SetVisible(false);
        enter();
        ButtonOK.SetFocus();
        return;
      }
      FiltrujZnakLiczby(false, false, k);
      LabelEnter.SetVisible(true);
    };
  };
  liczba(EditFy, [&wyniki, this] { EditFy.SetText(FormatujLiczbe(wyniki.Liczby, 0, TekstNaLiczbe(wyniki.Liczby, EditFy.Text())) + " MPa"); });
  liczba(EditM0, [] {});
  liczba(EditMnoz, [&wyniki, this] { EditMnoz.SetText(FormatujWartosc(wyniki.Liczby, 0, 4, 4, TekstNaLiczbe(wyniki.Liczby, EditMnoz.Text()))); });
  UpDownFy.OnClick = [&wyniki, this](ui::Component*, ui::UDBtnType b) {
    const double v = std::max(10.0, TekstNaLiczbe(wyniki.Liczby, EditFy.Text()) + (b == ui::btNext ? 10 : -10));
    EditFy.SetText(FormatujLiczbe(wyniki.Liczby, 0, v) + " MPa");
  };
  UpDownMnoz.OnClick = [&wyniki, this](ui::Component*, ui::UDBtnType b) {
    const double v = std::max(0.1, TekstNaLiczbe(wyniki.Liczby, EditMnoz.Text()) + (b == ui::btNext ? 0.1 : -0.1));
    EditMnoz.SetText(FormatujWartosc(wyniki.Liczby, 0, 4, 4, v));
  };
  RadioButtonWar.OnClick = [this](ui::Component*) { RadioButtonWarClick(); };
  RadioButtonObw.OnClick = [this](ui::Component*) { RadioButtonObwClick(); };
  ComboBoxWar.OnChange = [this](ui::Component*) {
    SpeedButtonLista.SetVisible(ComboBoxWar.ItemIndex() + 1 > w_.LiczbaBazowych());
  };
  SpeedButtonLista.OnClick = [this](ui::Component*) { SpeedButtonListaClick(); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    PokazOpisHasla(w_.Sufler, 2, "Stal/Powłoki");
    ButtonOK.SetFocus();
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
}

// "fy= " and the strength of the grade for the shell's thicknesses: the
// band of 16 mm and thinner, the next band when every wall is thicker, both
// joined by "/" when the shell has walls on either side of 16 mm. Every
// grade of the list takes its table (S460Q too: the record of a new place
// holds no strength that could stand for it).
void TFormStalPow::UstawEtykieteFy() {
  TStanStali& s = w_.Stal;
  const int g = ComboBoxStal.ItemIndex() + 1;
  if (g >= GatunekInnyPowloki) {
    Label_fy.SetCaption("fy= " + FormatujLiczbe(w_.Liczby, 0, DaneStaliPowloki.Fy) + " MPa");
    return;
  }
  UstawWytrzymalosciEN(w_, s, g, 0);
  const auto& T = s.TablicaWytrzymalosci;
  // The thickness that ends the first band of the grade's table.
  const double granica = T[0][0];
  std::string t;
  if (gruboscMin_ * 1000 > granica)
    t = FormatujLiczbe(w_.Liczby, 0, T[1][1]);
  else if (gruboscMax_ * 1000 > granica)
    t = FormatujLiczbe(w_.Liczby, 0, T[0][1]) + "/" + FormatujLiczbe(w_.Liczby, 0, T[1][1]);
  else
    t = FormatujLiczbe(w_.Liczby, 0, T[0][1]);
  Label_fy.SetCaption("fy= " + t + " MPa");
}

void TFormStalPow::FormActivate() {
  Wyniki& w = w_;
  TStanStali& s = w.Stal;
  // The thinnest and the thickest wall of the shell.
  std::vector<TGrubosc> grupy;
  static_cast<void>(CzytajPlik(w, w.Plik("GRU", sizeof(TGrubosc)), grupy));  // its message is shown
  gruboscMin_ = 1e10;
  gruboscMax_ = 0;
  for (const TElementPlaski& e : w.ElementyPlaskie) {
    if (e.Grubosc < 1 || e.Grubosc > grupy.size()) continue;
    const double t = grupy[e.Grubosc - 1].h;
    gruboscMin_ = std::min(gruboscMin_, t);
    gruboscMax_ = std::max(gruboscMax_, t);
  }
  // Loads only for the whole shell.
  GroupBoxSgn.SetEnabled(s.NumerMiejscaStalPow == 0);
  ComboBoxStal.Items().Clear();
  for (int g = 1; g <= 7; ++g) ComboBoxStal.Items().Add(NazwaGatunkuStaliEN(s, g));
  ComboBoxStal.Items().Add("Inna");
  DaneStaliPowloki = TDaneStaliPowloki{};
  const PlikZadania stp = w.Plik("STP", sizeof(TDaneStaliPowloki));
  if (s.NumerMiejscaStalPow > 0 && stp.Istnieje()) {
    std::int64_t n = 0;
    (void)stp.LiczbaRekordow(n);  // the count holds the whole records in every state
    const std::int64_t nr = std::min<std::int64_t>(s.NumerMiejscaStalPow - 1, n - 1);
    if (nr >= 0 && stp.Czytaj(nr, DaneStaliPowloki) == StanPliku::Ok && nr == s.NumerMiejscaStalPow - 1)
      EditOpis.SetText(DaneStaliPowloki.Opis.Tekst());
  }
  if (DaneStaliPowloki.Gatunek == 0) DaneStaliPowloki.Gatunek = 1;
  ComboBoxStal.SetItemIndex(std::min<int>(DaneStaliPowloki.Gatunek, 8) - 1);
  ComboBoxStalChange();
  if (DaneStaliPowloki.GammaM0 > 0) {
    std::string t = FormatujLiczbe(w.Liczby, 1, DaneStaliPowloki.GammaM0);
    if (t == "1") t = "1,0";
    EditM0.SetText(t);
  }
  ComboBoxWar.Items().Clear();
  for (std::int32_t n = 1; n <= w.LiczbaWariantow(); ++n) {
    std::string t = std::to_string(n) + ".";
    if (n > w.LiczbaBazowych()) t += std::to_string(n - w.LiczbaBazowych()) + ".";
    if (static_cast<std::size_t>(n) <= w.NazwyWariantow.size()) t += w.NazwyWariantow[static_cast<std::size_t>(n - 1)];
    ComboBoxWar.Items().Add(t);
  }
  const int mn = BajtNaglowka(w.NaglowekZadania, OgMnoznikWariantuStali);
  EditMnoz.SetText(mn == 0 ? "1,35" : FormatujLiczbe(w.Liczby, 2, mn / 100.0));
  ComboBoxObw.Items().Clear();
  ComboBoxObw.Items().Add("Automat wg EN");
  if (w.Plik("DEN", 1).Istnieje()) ComboBoxObw.Items().Add("Kombinacje EN");
  ComboBoxObw.SetItemIndex(0);
  RadioButtonObw.SetVisible(w.LiczbaBazowych() > 1);
  if (DaneStaliPowloki.Wariant != 0 || w.LiczbaBazowych() < 2) {
    RadioButtonWar.SetChecked(true);
    RadioButtonWarClick();
  } else {
    RadioButtonObw.SetChecked(true);
    RadioButtonObwClick();
  }
  ButtonOK.SetFocus();
}

void TFormStalPow::ComboBoxStalChange() {
  const bool inna = ComboBoxStal.ItemIndex() + 1 == GatunekInnyPowloki;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelOpisFy, &EditOpisFy, &LabelFy, &EditFy, &UpDownFy})
    c->SetVisible(inna);
  Label_fy.SetVisible(!inna);
  if (!inna) UstawEtykieteFy();
}

void TFormStalPow::RadioButtonWarClick() {
  RadioButtonWar.GetFont().Color = ui::clRed;
  RadioButtonObw.GetFont().Color = ui::clBlack;
  ComboBoxWar.SetItemIndex(std::max(DaneStaliPowloki.Wariant, 1) - 1);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&ComboBoxWar, &LabelMn_1, &EditMnoz, &UpDownMnoz})
    c->SetVisible(true);
  ComboBoxObw.SetVisible(false);
  SpeedButtonLista.SetVisible(ComboBoxWar.ItemIndex() + 1 > w_.LiczbaBazowych());
}

void TFormStalPow::RadioButtonObwClick() {
  RadioButtonObw.GetFont().Color = ui::clRed;
  RadioButtonWar.GetFont().Color = ui::clBlack;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&ComboBoxWar, &LabelMn_1, &EditMnoz, &UpDownMnoz})
    c->SetVisible(false);
  ComboBoxObw.SetVisible(true);
  SpeedButtonLista.SetVisible(true);
}

void TFormStalPow::SpeedButtonListaClick() {
  Wyniki& w = w_;
  TOknoStali& o = w.Stal.Okno;
  if (RadioButtonWar.Checked()) {
    w.BiezacyWariant = ComboBoxWar.ItemIndex() + 1;
    if (o.ListaSkladowychWariantu) o.ListaSkladowychWariantu();
  } else if (o.ListaAtrybutow) {
    o.ListaAtrybutow();
  }
}

void TFormStalPow::ButtonOKClick() {
  Wyniki& w = w_;
  TStanStali& s = w.Stal;
  TDaneStaliPowloki& r = DaneStaliPowloki;
  std::string opis = EditOpis.Text().substr(0, 40);
  if (opis.empty()) opis = s.NumerMiejscaStalPow == 0 ? "Powłoka" : "Miejsce " + std::to_string(s.NumerMiejscaStalPow);
  r.Opis.Ustaw(opis);
  r.Gatunek = static_cast<std::uint8_t>(ComboBoxStal.ItemIndex() + 1);
  if (r.Gatunek == GatunekInnyPowloki) {
    r.OpisStali.Ustaw(EditOpisFy.Text().substr(0, 40));
    // Not below the 10 MPa the arrows stop at: a strength of 0 would
    // divide the utilisation by nothing.
    r.Fy = std::max(10.0, TekstNaLiczbe(w.Liczby, EditFy.Text()));
  } else {
    // The strength after "fy= ", the first band's when two are shown.
    const std::string t = Label_fy.Caption();
    const std::size_t i = t.find(' ');
    r.Fy = TekstNaLiczbe(w.Liczby, i == std::string::npos ? t : t.substr(i + 1));
  }
  r.GammaM0 = TekstNaLiczbe(w.Liczby, EditM0.Text());
  if (RadioButtonWar.Checked()) {
    r.Wariant = ComboBoxWar.ItemIndex() + 1;
    r.Mnoznik = TekstNaLiczbe(w.Liczby, EditMnoz.Text());
  } else {
    r.Wariant = 0;
    r.TrybObwiedni = static_cast<std::uint8_t>(ComboBoxObw.ItemIndex() + 1);
  }
  const PlikZadania stp = w.Plik("STP", sizeof(TDaneStaliPowloki));
  std::int64_t n = 0;
  if (!stp.Istnieje())
    s.NumerMiejscaStalPow = 1;
  else
    (void)stp.LiczbaRekordow(n);  // the count holds the whole records in every state
  const std::int64_t nr = s.NumerMiejscaStalPow == 0 ? 0 : std::min<std::int64_t>(s.NumerMiejscaStalPow - 1, n);
  if (!ZapisUdany(w, stp, stp.ZapiszRekordSurowy(nr, &r))) return;
  s.MiejsceStalPow = r;
  // The shown elements take the place; .PLS keeps it with the solver's
  // copy of each element.
  const std::uint8_t miejsce = static_cast<std::uint8_t>(std::clamp(s.NumerMiejscaStalPow, 0, 255));
  for (std::size_t e = 0; e < w.ElementyPlaskie.size(); ++e)
    if (ElementPlaskiWidoczny(w, static_cast<std::int32_t>(e + 1))) MiejsceStaliPowloki(w.ElementyPlaskie[e]) = miejsce;
  const PlikZadania pls = w.Plik("PLS", sizeof(TDaneSolveraPLS));
  std::vector<TDaneSolveraPLS> rekordy;
  if (!OdczytUdany(w, pls, pls.CzytajWszystkie(rekordy))) return;
  for (TDaneSolveraPLS& p : rekordy)
    if (p.Element >= 1 && static_cast<std::size_t>(p.Element) <= w.ElementyPlaskie.size())
      MiejsceStaliPowloki(p.Dane) = MiejsceStaliPowloki(w.ElementyPlaskie[static_cast<std::size_t>(p.Element - 1)]);
  if (!ZapisUdany(w, pls, pls.ZapiszWszystkie(rekordy))) return;
  SetModalResult(ui::mrOk);
}

namespace {

const ui::FormRegistration kRejestracjaStaliPowloki = RejestracjaFormy<TFormStalPow>("TFormStalPow");

}  // namespace

}  // namespace qd6::wyniki
