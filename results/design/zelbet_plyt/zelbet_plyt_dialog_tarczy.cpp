// "Dane do zbrojenia tarczy żelbetowej  wg PN-B-03264:2002": the design data
// of one place of a wall.
#include <algorithm>
#include <cmath>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "results/zestaw_okien/klawisze_dialogow.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_tablice.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/dialogi/odchylka.h"
#include "results/rejestracja_formy.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/opis_wariantu.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

namespace {

const char* const kPlikPreferencjiZelbetPlytDialogTarczy = "PN2002T.dat";
std::string ProcentZelbetPlytDialogTarczy(const Wyniki& w, double v, int cyfry = 4) { return FormatujWartosc(w.Liczby, 0, cyfry, 2, v) + "%"; }

}  // namespace

TStanZelbetuPlyt& TFormDaneZelbT::S() { return w_.ZelbetPlyt; }
TZbrojenieObszaru& TFormDaneZelbT::Z() { return w_.ZelbetPlyt.AktualneDaneZelb; }

TFormDaneZelbT::TFormDaneZelbT(Wyniki& w) : Form("TFormDaneZelbT"), w_(w) {
  SetCaption("Dane do zbrojenia tarczy żelbetowej  wg PN-B-03264:2002");
  SetBorderStyle(ui::bsDialog);
  SetColor(ui::clBtnFace);
  ZbudujNaglowek();
  ZbudujPolaBetonuIStali();
  ZbudujPolaKlasyIKata();
  ZbudujPolaSytuacjiIWymuszenia();
  ZbudujPoleWarunkowPozaNorma();
  ZbudujPrzyciski();
  Opisz();
  PodlaczPrzyciski();
  PodlaczPolaMaterialow();
  PodlaczPolaZalozen();
  PodlaczPodstaweObciazen();
}

// The number and description of the set and the load basis.
void TFormDaneZelbT::ZbudujNaglowek() {
  LabelNr.SetCaption("Nr");
  EditNr.SetReadOnly(true);
  EditOpis.SetHint("Opis zestawu danych do zbrojenia");
  UstawGrupeObciazen(GroupBoxObc, Obciazenia());
  ComboBoxNrWar.SetHint("Opis wariantu");
}

// " Beton " and the horizontal and vertical bars.
void TFormDaneZelbT::ZbudujPolaBetonuIStali() {
  GroupBoxBeton.SetCaption(" Beton ");
  ComboBoxBet.Style = ui::csDropDownList;
  ComboBoxBet.SetHint("Gatunek betonu");
  ComboBoxKrusz.Style = ui::csDropDownList;
  ComboBoxKrusz.SetHint("Gatunek kruszywa");
  for (const char* k : RodzajeKruszywaPNB) ComboBoxKrusz.Items().Add(k);
  for (ui::ComboBox* c : {&ComboBoxCc, &ComboBoxCt}) {
    c->Items().Add("1,0");
    c->Items().Add("0,85");
  }
  Editeff.SetHint("Średnia wytrzymałość betonu na rozciąganie w chwili zarysowania");

  GroupBoxX.SetCaption(" Zbrojenie poziome ");
  GroupBoxY.SetCaption(" Zbrojenie pionowe ");
  for (ui::ComboBox* c : {&ComboBoxStX, &ComboBoxStY}) {
    c->Style = ui::csDropDownList;
    c->SetHint("Gatunek stali");
  }
  ComboBoxFiX.Style = ComboBoxFiY.Style = ui::csDropDownList;
}

// The exposure class, the cover tolerance and the bar angle.
void TFormDaneZelbT::ZbudujPolaKlasyIKata() {
  GroupBoxKlasa.SetCaption(" Klasa ekspozycji ");
  ComboBoxKlasa.Style = ui::csDropDownList;
  ComboBoxKlasa.SetHint("Klasa ekspozycji");
  for (const TKlasaEkspozycji& k : KlasyEkspozycji) ComboBoxKlasa.Items().Add(k.Nazwa);
  ComboBoxRysa.Style = ui::csDropDownList;
  ComboBoxRysa.SetHint("Dopuszczalna rozwartość rysy");
  ComboBoxRysa.Items().Add("0,3mm");
  ComboBoxRysa.Items().Add("0,2mm");
  LabelDc.SetCaption("Odchyłka otulenia");
  EditDc.SetText("5 mm");
  CheckBoxMonolit.SetCaption("Monolityczna");
  CheckBoxMonolit.SetChecked(true);
  SpeedButtonEks.SetCaption("Opis");

  LabelKat.SetCaption("Kąt obrotu");
  EditKat.SetText("0");
  EditKat.SetHint("Kat nachylenia zbrojenia poziomego do osi X");
}

void TFormDaneZelbT::ZbudujPolaSytuacjiIWymuszenia() {
  UstawGrupeSytuacji(GroupBoxSytuacja, RadioButtonTrwala, RadioButtonWyjatkowa, SpeedButtonSyt);
  RadioButtonTrwala.SetChecked(true);

  CheckBoxWym.SetCaption("Wymuszenie");
  GroupBoxWym.SetVisible(false);
  UstawRodzajWymuszenia(RadioButtonZew, RadioButtonWew);
  RadioButtonZew.SetChecked(true);
  CheckBoxX.SetCaption("X");
  CheckBoxX.SetHint("Kierunek działania wymuszenia");
  CheckBoxY.SetCaption("Y");
  CheckBoxY.SetHint("Kierunek działania wymuszenia");
  CheckBoxX.SetChecked(true);
  CheckBoxY.SetChecked(true);
  SpeedButtonWym.SetCaption("Opis");
}

// " Warunki poza normą ": own minimum percentages and a concrete wall.
void TFormDaneZelbT::ZbudujPoleWarunkowPozaNorma() {
  GroupBoxPoza.SetCaption(" Warunki poza normą ");
  GroupBoxPoza.SetHint("Na odpowiedzialność projektanta");
  EditMinX.SetHint("Procent zbrojenia poziomego");
  EditMinY.SetHint("Procent zbrojenia pionowego");
  EditMinX.SetText("0,2%");
  EditMinY.SetText("0,2%");
  SpeedButtonPN.SetCaption("Zadaj wg PN");
  SpeedButtonPN.SetHint("Zbrojenie minimalne wg PN (0,4%)");
  SpeedButtonPN.SetEnabled(false);
  CheckBoxBeton.SetCaption("Tarcza betonowa (min.zbrojenie)");
  CheckBoxBeton.SetHint("Możliwość tarczy bez zbrojenia");
  LabelBetX.SetCaption("X");
  LabelBetY.SetCaption("Y");
  EditBetX.SetText("0,1%");
  EditBetY.SetText("0,1%");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&EditBetX, &UpDownBetX, &LabelBetX, &EditBetY, &UpDownBetY, &LabelBetY})
    c->SetEnabled(false);
}

void TFormDaneZelbT::ZbudujPrzyciski() {
  CheckBoxEx.SetCaption("Eks-");
  CheckBoxEx.SetHint("Obliczenia eksperckie");
  CheckBoxUsun.SetCaption("Usuń zadane zbrojenie");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.GetFont().Color = ui::clRed;
  LabelEnter.SetVisible(false);
  ButtonOK.SetCaption("OK");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonOblicz.SetCaption("Oblicz");
  SpeedButtonOblicz.SetHint("Obliczenie zbrojenia dla aktualnych danych");
  SpeedButtonX.SetCaption("X");
  SpeedButtonX.SetHint("Zbrojenie poziome");
  SpeedButtonY.SetCaption("Y");
  SpeedButtonY.SetHint("Zbrojenie pionowe");
  UstawPrzyciskiPreferencji(SpeedButtonZapisz, SpeedButtonUsun, SpeedButtonHelp);
}

// The number, the description and the load basis at the top; the concrete
// and the bars of both directions at the left, the exposure, the angle and
// the restraint at the right; the situation; the conditions beyond the
// code; the switches and the buttons. The labels the dialog writes later
// are measured with the longest they show.
void TFormDaneZelbT::Opisz() {
  const std::initializer_list<std::string> stal = {"A-IIIN/420 MPa", "-/1000 MPa"};
  ui::Describe(
      *this,
      {
          ui::Row{ui::Column{ui::Row{&LabelNr, ui::Chars(EditNr, 3), ui::Chars(EditOpis, 36)},
                             ui::Group(GroupBoxBeton,
                                       {ui::Row{ui::Chars(ComboBoxBet, 8), &ComboBoxKrusz, ui::Chars(ComboBoxCc, 4),
                                                ui::Chars(ComboBoxCt, 4)},
                                        ui::Grid(2, {ui::Item(&LabelFcd).Texts({"fcd = 100,00 MPa"}),
                                                     ui::Item(&LabelEcm).Texts({"Ecm: 40000 MPa"}),
                                                     ui::Item(&LabelFck).Texts({"fck = 100,00 MPa"}),
                                                     ui::Item(&LabelNi).Texts({"ni: 0,167"})}),
                                        ui::Chars(Editeff, 9)}),
                             ui::Row{ui::Group(GroupBoxX, {ui::Chars(ComboBoxStX, 14), ui::Item(&LabelX).Texts(stal),
                                                           ui::Chars(ComboBoxFiX, 6),
                                                           ui::Item(&LabelOx).Texts({"100 mm"})}),
                                     ui::Group(GroupBoxY, {ui::Chars(ComboBoxStY, 14), ui::Item(&LabelY).Texts(stal),
                                                           ui::Chars(ComboBoxFiY, 6),
                                                           ui::Item(&LabelOy).Texts({"100 mm"})})}},
                  ui::Column{OpisGrupyObciazen(GroupBoxObc, Obciazenia()),
                             ui::Group(GroupBoxKlasa,
                                       {ui::Row{ui::Chars(ComboBoxKlasa, 6), ui::Chars(ComboBoxRysa, 6), &SpeedButtonEks},
                                        ui::Row{&LabelDc, ui::Spin(EditDc, UpDownDc, 6)}, &CheckBoxMonolit}),
                             ui::Row{&LabelKat, ui::Spin(EditKat, UpDownKat, 6)}, &CheckBoxWym,
                             ui::Group(GroupBoxWym, ui::Row{ui::Column{&RadioButtonZew, &RadioButtonWew},
                                                            ui::Column{&CheckBoxX, &CheckBoxY}, &SpeedButtonWym})}},
          OpisGrupySytuacji(GroupBoxSytuacja, RadioButtonTrwala, RadioButtonWyjatkowa, SpeedButtonSyt),
          ui::Group(GroupBoxPoza, {ui::Row{ui::Spin(EditMinX, UpDownMinX, 6), ui::Spin(EditMinY, UpDownMinY, 6),
                                           &SpeedButtonPN},
                                   &CheckBoxBeton,
                                   ui::Row{&LabelBetX, ui::Spin(EditBetX, UpDownBetX, 6), &LabelBetY,
                                           ui::Spin(EditBetY, UpDownBetY, 6)}}),
          ui::Row{&CheckBoxEx, &CheckBoxUsun, &LabelEnter},
          ui::Buttons{&SpeedButtonZapisz, &SpeedButtonUsun, &SpeedButtonHelp, ui::Stretch(), &SpeedButtonX, &SpeedButtonY,
                      &SpeedButtonOblicz, &SpeedButtonAnuluj, &ButtonOK},
      });
}

void TFormDaneZelbT::PodlaczPrzyciski() {
  OnShow = [this](ui::Component*) { FormActivate(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszPrzyciskuOK(w_, k, "Żelbet/Wymiarowanie tarczy"); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  PodlaczObliczTarczy(w_, SpeedButtonOblicz, SpeedButtonX, SpeedButtonY, [this] { SpeedButtonObliczClick(); });
  auto porada = [this](const char* haslo) {
    PokazOpisHasla(w_.Sufler, 2, haslo);
    ButtonOK.SetFocus();
  };
  SpeedButtonSyt.OnClick = [porada](ui::Component*) { porada("Żelbet/Sytuacja"); };
  SpeedButtonWym.OnClick = [porada](ui::Component*) { porada("Żelbet/Wymuszenie"); };
  SpeedButtonEks.OnClick = [porada](ui::Component*) { porada("Żelbet/Klasa ekspozycji"); };
  SpeedButtonHelp.OnClick = [porada](ui::Component*) { porada("Żelbet/Wymiarowanie tarczy"); };
  SpeedButtonZapisz.OnClick = [this](ui::Component*) { SpeedButtonZapiszClick(); };
  SpeedButtonUsun.OnClick = [this](ui::Component*) { SpeedButtonUsunClick(); };
  for (ui::WinControl* c : std::initializer_list<ui::WinControl*>{&CheckBoxMonolit, &RadioButtonZew, &RadioButtonWew,
                                                                 &CheckBoxX, &CheckBoxY, &CheckBoxUsun})
    c->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
}

// The concrete, the aggregate, the factors, the steels and the bars.
void TFormDaneZelbT::PodlaczPolaMaterialow() {
  ComboBoxBet.OnChange = [this](ui::Component*) { ComboBoxBetChange(); };
  ComboBoxKrusz.OnChange = [this](ui::Component*) {
    Z().RodzajKruszywa = static_cast<std::uint8_t>(std::max(0, ComboBoxKrusz.ItemIndex()));
    ComboBoxBetChange();
  };
  ComboBoxCc.OnChange = [this](ui::Component*) {
    Z().AlfaCC = static_cast<float>(TekstNaLiczbe(w_.Liczby, ComboBoxCc.Text()));
    ComboBoxBetChange();
  };
  ComboBoxCt.OnChange = [this](ui::Component*) {
    Z().AlfaCT = static_cast<float>(TekstNaLiczbe(w_.Liczby, ComboBoxCt.Text()));
    ComboBoxBetChange();
  };
  for (ui::WinControl* c : std::initializer_list<ui::WinControl*>{&ComboBoxCc, &ComboBoxCt, &Editeff})
    c->OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
      if (KlawiszPolaLiczby(k, LabelEnter)) ButtonOK.SetFocus();
    };
  ComboBoxStX.OnChange = [this](ui::Component*) { ComboBoxStChange(1); };
  ComboBoxStY.OnChange = [this](ui::Component*) { ComboBoxStChange(2); };
  ComboBoxFiX.OnChange = [this](ui::Component*) {
    Z().Srednica[0] = TekstNaLiczbe(w_.Liczby, ComboBoxFiX.Text());
    PoliczOtuleniaTarczy(1);
  };
  ComboBoxFiY.OnChange = [this](ui::Component*) {
    Z().Srednica[1] = TekstNaLiczbe(w_.Liczby, ComboBoxFiY.Text());
    PoliczOtuleniaTarczy(2);
  };
  RadioButtonTrwala.OnClick = [this](ui::Component*) { RadioButtonTrwalaClick(); };
  RadioButtonWyjatkowa.OnClick = [this](ui::Component*) { RadioButtonTrwalaClick(); };
  ComboBoxKlasa.OnChange = [this](ui::Component*) { ComboBoxKlasaChange(); };
}

// The description, the restraint, the expert switch, the minimum percentages, the angle and the cover tolerance.
void TFormDaneZelbT::PodlaczPolaZalozen() {
  EditOpis.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      ButtonOK.SetFocus();
    }
  };
  CheckBoxWym.OnClick = [this](ui::Component*) {
    if (S().TylkoPodglad && CheckBoxWym.Checked() != (Z().Wymuszenie != 0)) {
      CheckBoxWym.SetChecked(Z().Wymuszenie != 0);
      return;
    }
    GroupBoxWym.SetVisible(CheckBoxWym.Checked());
  };
  PodlaczWymiarowanieEksperckie(w_, CheckBoxEx);
  CheckBoxBeton.OnClick = [this](ui::Component*) {
    const bool b = CheckBoxBeton.Checked();
    for (ui::Control* c : std::initializer_list<ui::Control*>{&EditBetX, &UpDownBetX, &LabelBetX, &EditBetY, &UpDownBetY, &LabelBetY})
      c->SetEnabled(b);
  };
  for (ui::Edit* e : {&EditMinX, &EditMinY})
    e->OnKeyPress = [this, e](ui::Component*, ui::KeyChar& k) {
      if (KlawiszPolaLiczby(k, LabelEnter)) MinimumEnter(*e);
    };
  UpDownMinX.OnClick = [this](ui::Component*, ui::UDBtnType b) { MinimumKrok(EditMinX, b == ui::btNext, 0.1); };
  UpDownMinY.OnClick = [this](ui::Component*, ui::UDBtnType b) { MinimumKrok(EditMinY, b == ui::btNext, 0.1); };
  for (ui::Edit* e : {&EditBetX, &EditBetY})
    e->OnKeyPress = [this, e](ui::Component*, ui::KeyChar& k) {
      if (!KlawiszPolaLiczby(k, LabelEnter)) return;
      e->SetText(ProcentZelbetPlytDialogTarczy(w_, TekstNaLiczbe(w_.Liczby, e->Text())));
      ButtonOK.SetFocus();
    };
  auto betonKrok = [this](ui::Edit& e, bool wGore) {
    LabelEnter.SetVisible(false);
    double v = TekstNaLiczbe(w_.Liczby, e.Text()) + (wGore ? 0.1 : -0.1);
    if (v < 1e-6) v = 0;
    e.SetText(ProcentZelbetPlytDialogTarczy(w_, v));
    ButtonOK.SetFocus();
  };
  UpDownBetX.OnClick = [this, betonKrok](ui::Component*, ui::UDBtnType b) { betonKrok(EditBetX, b == ui::btNext); };
  UpDownBetY.OnClick = [this, betonKrok](ui::Component*, ui::UDBtnType b) { betonKrok(EditBetY, b == ui::btNext); };
  SpeedButtonPN.OnClick = [this](ui::Component*) {
    EditMinX.SetText(FormatujLiczbe(w_.Liczby, 1, 0.2) + "%");
    EditMinY.SetText(FormatujLiczbe(w_.Liczby, 1, 0.2) + "%");
    SpeedButtonPN.SetEnabled(false);
  };
  auto kat = [this](double v) {
    LabelEnter.SetVisible(false);
    EditKat.SetText(G4(w_, std::clamp(v, -45.0, 45.0)) + "°");
    ButtonOK.SetFocus();
  };
  EditKat.OnKeyPress = [this, kat](ui::Component*, ui::KeyChar& k) {
    if (KlawiszPolaLiczby(k, LabelEnter, true)) kat(TekstNaLiczbe(w_.Liczby, EditKat.Text()));
  };
  UpDownKat.OnClick = [this, kat](ui::Component*, ui::UDBtnType b) {
    kat(TekstNaLiczbe(w_.Liczby, EditKat.Text()) + (b == ui::btNext ? 5 : -5));
  };
  UpDownDc.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    double v = TekstNaLiczbe(w_.Liczby, EditDc.Text()) + (b == ui::btNext ? 1 : -1);
    v = CheckBoxMonolit.Checked() ? std::clamp(v, 5.0, 10.0) : std::clamp(v, 0.0, 5.0);
    if (v < 1e-6) v = 0;
    EditDc.SetText(Mm(w_, v));
    ButtonOK.SetFocus();
  };
}

void TFormDaneZelbT::PodlaczPodstaweObciazen() {
  RadioButtonObw.OnClick = [this](ui::Component*) { RadioButtonObwClick(); };
  RadioButtonWar.OnClick = [this](ui::Component*) { RadioButtonObwClick(); };
  ComboBoxObw.OnChange = [this](ui::Component*) {
    ComboBoxObwChange();
    ButtonOK.SetFocus();
  };
  ComboBoxNrWar.OnChange = [this](ui::Component*) {
    SpeedButtonLista.SetEnabled(ComboBoxNrWar.ItemIndex() + 1 > w_.LiczbaBazowych());
  };
  SpeedButtonLista.OnClick = [this](ui::Component*) { ListaPodstawyObciazen(w_, Obciazenia()); };
}


void TFormDaneZelbT::PoliczWytrzymalosciTarczy() {
  const TStanZelbetuPlyt& s = S();
  TZbrojenieObszaru& z = Z();
  const bool inny = ComboBoxBet.ItemIndex() == ComboBoxBet.Items().Count() - 1;
  if (!inny) {
    WytrzymalosciPNB(z, z.WytrzKlasy, false, s.ModulBetonuMaterialu);
    return;
  }
  // "Inny" keeps the typed fcd and fck; the rest follows from fck.
  const double fcd = z.Fcd, fck = z.Fck;
  WytrzymalosciPNB(z, fck / 0.8, true, s.ModulBetonuMaterialu);
  z.Fcd = fcd;
  z.Fck = fck;
}

void TFormDaneZelbT::PokazBeton() {
  const TZbrojenieObszaru& z = Z();
  LabelFcd.SetCaption("fcd = " + F(w_, 2, z.Fcd) + " MPa");
  LabelFck.SetCaption("fck = " + F(w_, 2, z.Fck) + " MPa");
  LabelEcm.SetCaption("Ecm: " + F(w_, 0, z.Ecm) + " MPa");
  LabelNi.SetCaption("ni: " + G4(w_, z.Poisson));
}

void TFormDaneZelbT::OpisStali(int k) {
  ui::ComboBox& st = k == 1 ? ComboBoxStX : ComboBoxStY;
  ui::Label& l = k == 1 ? LabelX : LabelY;
  const int w = st.ItemIndex() + 1;
  if (w < 1 || w == kLiczbaGatunkowPNB) return;
  const TGatunekStaliPNB& g = GatunkiStaliPNB[w - 1];
  l.SetCaption(std::string(g.Klasa) + "/" + (RadioButtonTrwala.Checked() ? g.Fyd : g.Fyk) + " MPa");
}

void TFormDaneZelbT::WypelnijSredniceTarczy() {
  TZbrojenieObszaru& z = Z();
  WypelnijSredniceZestawu(w_.Liczby, ComboBoxFiX, ComboBoxStX.ItemIndex() + 1, true, z.Srednica[0]);
  WypelnijSredniceZestawu(w_.Liczby, ComboBoxFiY, ComboBoxStY.ItemIndex() + 1, true, z.Srednica[1]);
  z.Srednica[0] = TekstNaLiczbe(w_.Liczby, ComboBoxFiX.Text());
  z.Srednica[1] = TekstNaLiczbe(w_.Liczby, ComboBoxFiY.Text());
}

void TFormDaneZelbT::PoliczOtuleniaTarczy(int kierunek) {
  TStanZelbetuPlyt& s = S();
  const TZbrojenieObszaru& z = Z();
  const TKlasaEkspozycji& e = KlasyEkspozycji[std::clamp(ComboBoxKlasa.ItemIndex(), 0, 10)];
  const double r = e.BetonPonad > 0 && z.Beton > e.BetonPonad ? 5 : 0;
  if (kierunek == 0 || kierunek == 1) {
    s.OtulinaTarczy[0] = std::max(e.CminDur, TekstNaLiczbe(w_.Liczby, ComboBoxFiX.Text())) - r;
    LabelOx.SetCaption(Mm(w_, s.OtulinaTarczy[0]));
  }
  if (kierunek == 0 || kierunek == 2) {
    s.OtulinaTarczy[1] = std::max(e.CminDur, TekstNaLiczbe(w_.Liczby, ComboBoxFiY.Text())) - r;
    LabelOy.SetCaption(Mm(w_, s.OtulinaTarczy[1]));
  }
}

void TFormDaneZelbT::SprawdzPN() {
  const double x = TekstNaLiczbe(w_.Liczby, EditMinX.Text()), y = TekstNaLiczbe(w_.Liczby, EditMinY.Text());
  SpeedButtonPN.SetEnabled(!(std::fabs(x - 0.2) < 1e-6 && std::fabs(y - 0.2) < 1e-6));
}

void TFormDaneZelbT::MinimumEnter(ui::Edit& e) {
  e.SetText(ProcentZelbetPlytDialogTarczy(w_, TekstNaLiczbe(w_.Liczby, e.Text())));
  SprawdzPN();
  ButtonOK.SetFocus();
}

void TFormDaneZelbT::MinimumKrok(ui::Edit& e, bool wGore, double dolna) {
  LabelEnter.SetVisible(false);
  e.SetText(ProcentZelbetPlytDialogTarczy(w_, std::max(dolna, TekstNaLiczbe(w_.Liczby, e.Text()) + (wGore ? 0.1 : -0.1))));
  SprawdzPN();
  ButtonOK.SetFocus();
}

void TFormDaneZelbT::FormActivate() {
  if (aktywowany_) return;
  aktywowany_ = true;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Żelbet/Wymiarowanie tarczy");
  CzytajPreferencjeMiejsca();
  UstawTrybPrzyciskow();
  PokazPodstaweIOpis();
  PokazBetonMaterialu();
  PokazStaleISytuacje();
  PokazWymuszenie();
  PokazKruszywoIOtulenia();
  PokazWarunkiPozaNorma();
  ZablokujWPodgladzie();
  if (w_.Dialogi.FokusNaOK)
    ButtonOK.SetFocus();
  else
    EditOpis.SetFocus();
}

// The preferences file is read for a new place or when the task has no sets.
void TFormDaneZelbT::CzytajPreferencjeMiejsca() {
  static_cast<void>(CzytajPreferencjeDialogu(w_, kPlikPreferencjiZelbetPlytDialogTarczy, SpeedButtonZapisz, SpeedButtonUsun));
}

// The angle of a wall, the read-only mode of the buttons and the direction pressed.
void TFormDaneZelbT::UstawTrybPrzyciskow() {
  Wyniki& w = w_;
  TStanZelbetuPlyt& s = S();
  const bool ro = s.TylkoPodglad;
  s.PoliczonoWOknie = false;
  const bool tarcza = w.TypModelu() == TypModeluZadania::Tarcza;
  LabelKat.SetVisible(tarcza);
  EditKat.SetVisible(tarcza);
  UpDownKat.SetVisible(tarcza);
  if (ro) ButtonOK.SetHint("Zamykanie okna");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&SpeedButtonOblicz, &SpeedButtonX, &SpeedButtonY})
    c->SetVisible(!ro);
  if (s.Menu.TarczaX)
    SpeedButtonX.SetDown(true);
  else if (s.Menu.TarczaY)
    SpeedButtonY.SetDown(true);
}

// The load basis, the number and description of the place and the bar angle.
void TFormDaneZelbT::PokazPodstaweIOpis() {
  TStanZelbetuPlyt& s = S();
  TZbrojenieObszaru& z = Z();
  // The load basis.
  WypelnijListeWariantow(w_, ComboBoxNrWar, ".");
  UstawPodstaweObciazen(w_, Obciazenia());
  EditNr.SetText(std::to_string(s.NrMiejsca));
  EditOpis.SetText(z.Opis.Tekst());
  z.Opis.Ustaw("");
  EditKat.SetText(G4(w_, z.KatZbrojenia) + "°");
}

void TFormDaneZelbT::PokazBetonMaterialu() {
  TStanZelbetuPlyt& s = S();
  TZbrojenieObszaru& z = Z();
  // The concrete of the material.
  TMaterial mat{};
  CzytajMaterial(w_, s.MaterialBiezacy, mat);
  const std::string nazwa = mat.Nazwa.Tekst();
  const std::string nazwa15 = nazwa.size() > 1 ? nazwa.substr(1, 15) : "";
  const bool en = mat.Rodzaj == TRodzajMaterialu::BetonEN;
  ComboBoxBet.Items().Clear();
  for (const std::string& k : KlasyBetonu(en)) ComboBoxBet.Items().Add(k);
  ComboBoxBet.SetItemIndex(std::max(0, static_cast<int>(s.KlasaBetonuMaterialu) - 1));
  if (z.DeltaC > 0) EditDc.SetText(Mm(w_, z.DeltaC));
  const bool bezWytrzymalosci = en ? z.Fck == 0 : z.WytrzKlasy == 0;
  const bool inny = ComboBoxBet.ItemIndex() == ComboBoxBet.Items().Count() - 1;
  if (bezWytrzymalosci) {
    if (inny) {
      ComboBoxBetChange();
    } else if (en) {
      const std::size_t p = nazwa15.find('/');
      if (p != std::string::npos) z.WytrzKlasy = TekstNaLiczbe(w_.Liczby, nazwa15.substr(p + 1));
    } else {
      const std::size_t p = nazwa15.rfind('B');
      if (p != std::string::npos) z.WytrzKlasy = TekstNaLiczbe(w_.Liczby, nazwa15.substr(p + 1, 2));
    }
  }
  PoliczWytrzymalosciTarczy();
  PokazBeton();
}

void TFormDaneZelbT::PokazStaleISytuacje() {
  TZbrojenieObszaru& z = Z();
  // Steels and the situation.
  for (ui::ComboBox* c : {&ComboBoxStX, &ComboBoxStY}) {
    c->Items().Clear();
    for (const TGatunekStaliPNB& g : GatunkiStaliPNB) c->Items().Add(g.Nazwa);
  }
  ComboBoxStX.SetItemIndex(std::clamp<int>(z.Stal[0], 1, kLiczbaGatunkowPNB) - 1);
  ComboBoxStY.SetItemIndex(std::clamp<int>(z.Stal[1], 1, kLiczbaGatunkowPNB) - 1);
  OpisStali(1);
  OpisStali(2);
  if (z.Stal[0] == kLiczbaGatunkowPNB) LabelX.SetCaption("-/" + Mpa(w_, z.Fyd[0]));
  if (z.Stal[1] == kLiczbaGatunkowPNB) LabelY.SetCaption("-/" + Mpa(w_, z.Fyd[1]));
  if (z.Sytuacja == 0) RadioButtonWyjatkowa.SetChecked(true);
}

// The restraint and the crack width limit.
void TFormDaneZelbT::PokazWymuszenie() {
  TZbrojenieObszaru& z = Z();
  CheckBoxWym.SetChecked(z.Wymuszenie != 0);
  GroupBoxWym.SetVisible(z.Wymuszenie != 0);
  CheckBoxX.SetChecked(z.RysaGora > 0);
  CheckBoxY.SetChecked(z.RysaDol > 0);
  (z.WymuszenieZewnetrzne ? RadioButtonZew : RadioButtonWew).SetChecked(true);
  ComboBoxRysa.SetItemIndex(std::min<int>(z.RysaGraniczna, 1));
}

// The aggregate, the correction factors, the bars and the covers.
void TFormDaneZelbT::PokazKruszywoIOtulenia() {
  TZbrojenieObszaru& z = Z();
  if (z.RodzajKruszywa > 3) z.RodzajKruszywa = 0;
  ComboBoxKrusz.SetItemIndex(z.RodzajKruszywa);
  if (z.AlfaCC == 0) z.AlfaCC = 1;
  if (z.AlfaCT == 0) z.AlfaCT = 1;
  ComboBoxCc.SetText(G4(w_, z.AlfaCC));
  ComboBoxCt.SetText(G4(w_, z.AlfaCT));
  WypelnijSredniceTarczy();
  if (z.KlasaEkspozycji > 10) z.KlasaEkspozycji = 3;
  ComboBoxKlasa.SetItemIndex(z.KlasaEkspozycji);
  PoliczOtuleniaTarczy(0);
}

// " Warunki poza normą ", the expert switch and the tensile strength at cracking.
void TFormDaneZelbT::PokazWarunkiPozaNorma() {
  TZbrojenieObszaru& z = Z();
  EditMinX.SetText(z.MinProcX > 0 ? ProcentZelbetPlytDialogTarczy(w_, z.MinProcX, 2) : "0,2%");
  EditMinY.SetText(z.MinProcY > 0 ? ProcentZelbetPlytDialogTarczy(w_, z.MinProcY, 2) : "0,2%");
  if (z.MinProcBetX > 0 || z.MinProcBetY > 0) {
    CheckBoxBeton.SetChecked(true);
    EditBetX.SetText(ProcentZelbetPlytDialogTarczy(w_, z.MinProcBetX));
    EditBetY.SetText(ProcentZelbetPlytDialogTarczy(w_, z.MinProcBetY));
  }
  CheckBoxEx.SetChecked(z.Ekspert != 0);
  if (z.MinProcX > 0 && z.MinProcY > 0) SprawdzPN();
  Editeff.SetText(Mpa(w_, z.FctEff != 0 ? z.FctEff : z.Fctm));
}

// Read-only mode and the removal of provided steel.
void TFormDaneZelbT::ZablokujWPodgladzie() {
  TStanZelbetuPlyt& s = S();
  const bool ro = s.TylkoPodglad;
  GroupBoxObc.SetEnabled(!ro && s.NrMiejsca == 1);
  if (ro || s.NrMiejsca > 1) PokazTylkoPodstaweZestawu(w_, Obciazenia());
  if (ro) {
    SpeedButtonPN.SetVisible(false);
    for (ui::Control* g : std::initializer_list<ui::Control*>{&GroupBoxX, &GroupBoxY, &GroupBoxSytuacja, &GroupBoxWym,
                                                             &GroupBoxBeton, &GroupBoxKlasa, &GroupBoxPoza})
      g->SetEnabled(false);
  }
  SpeedButtonAnuluj.SetVisible(!ro && !PrzeliczZbrojenie(w_));
  CheckBoxUsun.SetVisible(false);
  if (!ro)
    for (const TZbrojeniePlyty& r : s.ZbrojenieWPunktach)
      if (r.Zadane[0] > 0 || r.Zadane[1] > 0) CheckBoxUsun.SetVisible(true);
}

void TFormDaneZelbT::ComboBoxBetChange() {
  TStanZelbetuPlyt& s = S();
  TZbrojenieObszaru& z = Z();
  const int i = ComboBoxBet.ItemIndex();
  const bool inny = i == ComboBoxBet.Items().Count() - 1;
  if (!inny) {
    z.Beton = static_cast<std::uint8_t>(i + 1);
    z.WytrzKlasy = WytrzymaloscKlasy(w_, ComboBoxBet.Items()[i]);
    PoliczWytrzymalosciTarczy();
  } else {
    TFormFcdFck d(w_);
    PrzygotujDialog(w_, d, 100, 100);
    d.SetCaption("Wytrzymałości");
    d.EditFcd.SetText(z.WytrzKlasy != 0 ? Mpa(w_, z.Fcd) : "10 MPa");
    d.EditFck.SetText(z.WytrzKlasy != 0 ? Mpa(w_, z.Fck) : "10 MPa");
    if (d.ShowModal() == ui::mrOk) {
      z.Fcd = TekstNaLiczbe(w_.Liczby, d.EditFcd.Text());
      z.Fck = TekstNaLiczbe(w_.Liczby, d.EditFck.Text());
      z.Beton = static_cast<std::uint8_t>(i + 1);
      PoliczWytrzymalosciTarczy();
    } else {
      ComboBoxBet.SetItemIndex(z.Beton - 1);
      return;
    }
  }
  (void)s;  // not every path uses it
  PokazBeton();
  Editeff.SetText(Mpa(w_, z.Fctm));
}

void TFormDaneZelbT::ComboBoxStChange(int k) {
  TStanZelbetuPlyt& s = S();
  TZbrojenieObszaru& z = Z();
  ui::ComboBox& st = k == 1 ? ComboBoxStX : ComboBoxStY;
  ui::Label& l = k == 1 ? LabelX : LabelY;
  if (st.ItemIndex() + 1 == kLiczbaGatunkowPNB) {
    if (s.Okno.UstawDostepPrzyciskow) s.Okno.UstawDostepPrzyciskow(false);
    TFormOdchylka d(w_);
    PrzygotujDialog(w_, d, 100, 100);
    d.Rodzaj = k == 1 ? RodzajOdchylki::WytrzymaloscOd10 : RodzajOdchylki::WytrzymaloscOd100;
    d.SetCaption("Wytrz.obliczeniowa");
    d.EditOdchylka.SetText(z.Fyd[k - 1] != 0 ? Mpa(w_, z.Fyd[k - 1]) : "210 MPa");
    if (d.ShowModal() == ui::mrOk) {
      l.SetCaption("-/" + d.EditOdchylka.Text());
      z.Fyd[k - 1] = TekstNaLiczbe(w_.Liczby, d.EditOdchylka.Text());
    } else {
      st.SetItemIndex(std::clamp<int>(z.Stal[k - 1], 1, kLiczbaGatunkowPNB) - 1);
    }
    if (s.Okno.UstawDostepPrzyciskow) s.Okno.UstawDostepPrzyciskow(true);
  } else {
    OpisStali(k);
  }
  WypelnijSredniceTarczy();
  PoliczOtuleniaTarczy(k);
}

void TFormDaneZelbT::RadioButtonTrwalaClick() {
  Z().Sytuacja = RadioButtonTrwala.Checked() ? 1 : 0;
  PoliczWytrzymalosciTarczy();
  PokazBeton();
  OpisStali(1);
  OpisStali(2);
}

void TFormDaneZelbT::ComboBoxKlasaChange() {
  const int k = std::clamp(ComboBoxKlasa.ItemIndex(), 0, 10);
  ComboBoxKlasa.SetHint(KlasyEkspozycji[k].Opis);
  PoliczOtuleniaTarczy(0);
  ComboBoxRysa.SetItemIndex(k > 4 ? 1 : 0);
}

void TFormDaneZelbT::RadioButtonObwClick() { PodstawaObciazenKlik(w_, Obciazenia()); }

void TFormDaneZelbT::ComboBoxObwChange() { OstrzezenieObwiedni(w_, ComboBoxObw.ItemIndex()); }

void TFormDaneZelbT::ZapiszDaneTarczy() {
  TStanZelbetuPlyt& s = S();
  TZbrojenieObszaru& z = Z();
  ZapiszPodstaweObciazen(w_, Obciazenia());
  z.DeltaC = TekstNaLiczbe(w_.Liczby, EditDc.Text());
  z.Beton = static_cast<std::uint8_t>(ComboBoxBet.ItemIndex() + 1);
  z.Sytuacja = RadioButtonTrwala.Checked() ? 1 : 0;
  z.KlasaEkspozycji = static_cast<std::uint8_t>(std::max(0, ComboBoxKlasa.ItemIndex()));
  z.KatZbrojenia = TekstNaLiczbe(w_.Liczby, EditKat.Text());
  ui::ComboBox* st[2] = {&ComboBoxStX, &ComboBoxStY};
  for (int k = 0; k < 2; ++k) {
    const int w = st[k]->ItemIndex() + 1;
    z.Stal[k] = static_cast<std::uint8_t>(w);
    if (w >= 1 && w < kLiczbaGatunkowPNB) {
      const TGatunekStaliPNB& g = GatunkiStaliPNB[w - 1];
      z.NazwaStali[k].Ustaw(g.Fyk);
      z.Fyd[k] = std::atoi(z.Sytuacja == 1 ? g.Fyd : g.Fyk);
    }
  }
  z.Srednica[0] = TekstNaLiczbe(w_.Liczby, ComboBoxFiX.Text());
  z.Srednica[1] = TekstNaLiczbe(w_.Liczby, ComboBoxFiY.Text());
  z.Otulina[0] = TekstNaLiczbe(w_.Liczby, LabelOx.Caption());
  z.Otulina[1] = TekstNaLiczbe(w_.Liczby, LabelOy.Caption());
  z.MinProcX = TekstNaLiczbe(w_.Liczby, EditMinX.Text());
  z.MinProcY = TekstNaLiczbe(w_.Liczby, EditMinY.Text());
  z.MinProcBetX = CheckBoxBeton.Checked() ? TekstNaLiczbe(w_.Liczby, EditBetX.Text()) : 0;
  z.MinProcBetY = CheckBoxBeton.Checked() ? TekstNaLiczbe(w_.Liczby, EditBetY.Text()) : 0;
  z.Ekspert = CheckBoxEx.Checked();
  z.Wymuszenie = CheckBoxWym.Checked();
  z.RysaGora = CheckBoxX.Checked() ? 1 : 0;
  z.RysaDol = CheckBoxY.Checked() ? 1 : 0;
  z.FctEff = static_cast<float>(TekstNaLiczbe(w_.Liczby, Editeff.Text()));
  z.WymuszenieZewnetrzne = RadioButtonZew.Checked();
  z.RysaGraniczna = static_cast<std::uint8_t>(std::max(0, ComboBoxRysa.ItemIndex()));
  z.RodzajKruszywa = static_cast<std::uint8_t>(std::max(0, ComboBoxKrusz.ItemIndex()));
  z.AlfaCC = static_cast<float>(TekstNaLiczbe(w_.Liczby, ComboBoxCc.Text()));
  z.AlfaCT = static_cast<float>(TekstNaLiczbe(w_.Liczby, ComboBoxCt.Text()));
  z.Opis.Ustaw(OpisZestawu(EditOpis.Text(), s.NrMiejsca));
  ZapiszZestaw(w_, std::max(1, s.NrMiejsca), z);
}

void TFormDaneZelbT::ButtonOKClick() {
  Wyniki& w = w_;
  TStanZelbetuPlyt& s = S();
  s.DefiniowanieMiejsca = false;
  if (s.TylkoPodglad || s.PoliczonoWOknie) {
    SetModalResult(ui::mrAbort);
    return;
  }
  if (!PotwierdzNoweObliczenie(w_)) {
    SetModalResult(ui::mrAbort);
    return;
  }
  w.BiezacyWariant = RadioButtonObw.Checked() ? 0 : ComboBoxNrWar.ItemIndex() + 1;
  s.ZachowajDanePunktow = CheckBoxUsun.Visible() && !CheckBoxUsun.Checked();
  ZapiszDaneTarczy();
  SetModalResult(ui::mrOk);
}

void TFormDaneZelbT::SpeedButtonObliczClick() {
  ObliczWDialogu(w_, [this] { ZapiszDaneTarczy(); }, ZbrojTarcze);
}

void TFormDaneZelbT::SpeedButtonZapiszClick() {
  const std::vector<std::string> l = {std::to_string(ComboBoxStX.ItemIndex() + 1),
                                      std::to_string(ComboBoxStY.ItemIndex() + 1), ComboBoxFiX.Text(),
                                      ComboBoxFiY.Text(), std::to_string(ComboBoxKlasa.ItemIndex())};
  if (!ZapiszPlikPreferencji(w_, kPlikPreferencjiZelbetPlytDialogTarczy, l)) return;
  SpeedButtonZapisz.GetFont().Color = ui::clPurple;
  SpeedButtonUsun.SetVisible(true);
}

void TFormDaneZelbT::SpeedButtonUsunClick() {
  UsunPlikPreferencji(w_, kPlikPreferencjiZelbetPlytDialogTarczy);
  SpeedButtonUsun.SetVisible(false);
}

int PokazDaneZelbTarczy(Wyniki& w) {
  TFormDaneZelbT f(w);
  PrzygotujDialog(w, f);
  f.SetColor(ui::clBtnFace);
  const int wynik = f.ShowModal();
  MiejsceDialogow(w) = {f.Left(), f.Top()};
  return wynik;
}

namespace {

// The wall's PN-B data dialog as a new place opens it, before its set is read.
const ui::FormRegistration kRejestracjaDanychTarczy = RejestracjaFormy<TFormDaneZelbT>("TFormDaneZelbT");

}  // namespace

}  // namespace qd6::wyniki
