// "Dane do zbrojenia płyty żelbetowej (PN-B-03264:2002)": the design data
// of one place of a plate. This file is long because the dialog is one
// window with some sixty controls; its handlers follow the order of the
// window's groups.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/rejestr.h"
#include "common/rodzaj_obliczen.h"
#include "results/czytanie_zadania.h"
#include "results/rejestracja_formy.h"
#include "results/zestaw_okien/klawisze_dialogow.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi.h"
#include "results/design/zelbet_plyt/zelbet_plyt_pozar.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_tablice.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/dialogi/odchylka.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/fragmenty.h"
#include "results/opis_wariantu.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

namespace {

const char* const kPlikPreferencjiZelbetPlytDialogPlyty = "PN2002P.dat";
const char* const kPlikPreferencjiPowloki = "PN2002S.dat";
const std::string kKluczClose = std::string(KluczBazowy) + "\\CLOSE";
// Items of "Obiekt" and the stored values, in item order.
const std::uint8_t kObiekt[3] = {0, 2, 1};
int PozycjaObiektu(std::uint8_t obiekt) { return obiekt == 2 ? 1 : (obiekt == 1 ? 2 : 0); }

// The strengths of the set from the class number, for the material's code
// family.
void Wytrzymalosci(Wyniki& w) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  TZbrojenieObszaru& z = w.ZelbetPlyt.AktualneDaneZelb;
  WytrzymalosciPNB(z, z.WytrzKlasy, z.Beton == KlasaInnegoBetonu(s.MaterialBetonEN), s.ModulBetonuMaterialu);
}

void Fiolet(ui::SpeedButton& b) { b.GetFont().Color = ui::clPurple; }

}  // namespace

TStanZelbetuPlyt& TFormDaneZelb::S() { return w_.ZelbetPlyt; }
TZbrojenieObszaru& TFormDaneZelb::Z() { return w_.ZelbetPlyt.AktualneDaneZelb; }

TFormDaneZelb::TFormDaneZelb(Wyniki& w) : TFormDaneZelb(w, "TFormDaneZelb", false) {}

TFormDaneZelb::TFormDaneZelb(Wyniki& w, const char* nazwa, bool powloka) : Form(nazwa), w_(w), powloka_(powloka) {
  SetCaption(powloka ? "Dane do zbrojenia powłoki żelbetowej (PN-B-03264:2002)"
                     : "Dane do zbrojenia płyty żelbetowej (PN-B-03264:2002)");
  SetBorderStyle(ui::bsDialog);
  // The shell dialog keeps the system's button face.
  SetColor(powloka ? ui::clBtnFace : KolorTlaOkien());
  GroupBoxWarstwy = {&GroupBoxDx, &GroupBoxDy, &GroupBoxGx, &GroupBoxGy};
  stal_ = {&ComboBoxStDx, &ComboBoxStDy, &ComboBoxStGx, &ComboBoxStGy};
  fi_ = {&ComboBoxFiDx, &ComboBoxFiDy, &ComboBoxFiGx, &ComboBoxFiGy};
  otulina_ = {&EditDx, &EditDy, &EditGx, &EditGy};
  etykietaStali_ = {&LabelSDx, &LabelSDy, &LabelSGx, &LabelSGy};
  upDown_ = {&UpDownDx, &UpDownDy, &UpDownGx, &UpDownGy};

  ZbudujNaglowek();
  ZbudujPoleBetonu();
  ZbudujPolaZalozen();
  ZbudujPolaWarstw();
  ZbudujPolaKlasyIObiektu();
  ZbudujPoleUkladu();
  // The centre and the angle of the bars wait for a set that asks for them,
  // as a set's showing leaves them (they share one place).
  PrzywrocUkladProsty();
  ZbudujPolaPPozIZadanego();
  ZbudujPrzyciski();
  // A shell's dialog describes itself with what it adds.
  if (!powloka) Opisz(OpisUkladuWkladek(), ui::Empty(), {});
  PodlaczPrzyciski();
  PodlaczPolaMaterialow();
  PodlaczPolaObciazenIObiektu();
  PodlaczPolaZalozen();
  PodlaczPolaLiczb();
}

// The number and description of the set and the load basis.
void TFormDaneZelb::ZbudujNaglowek() {
  LabelNr.SetCaption("Nr");
  EditNr.SetHint("Numer aktualnego zestawu danych");
  EditNr.SetReadOnly(true);
  EditOpis.SetHint("Słowny opis zestawu danych do wymiarowania");

  UstawGrupeObciazen(GroupBoxObc, Obciazenia());
}

// " Beton ": the class, the correction factors, the properties and the aggregate.
void TFormDaneZelb::ZbudujPoleBetonu() {
  GroupBoxBeton.SetCaption(" Beton ");
  ComboBoxBet.Style = ui::csDropDownList;
  ComboBoxBet.SetHint("Gatunek betonu");
  ComboBoxAcc.SetHint("Współczynnik korekcyjny wytrzymałości na ściskanie");
  ComboBoxAct.SetHint("Współczynnik korekcyjny wytrzymałości na rozciąganie");
  for (ui::ComboBox* c : {&ComboBoxAcc, &ComboBoxAct}) {
    c->Items().Add("1,0");
    c->Items().Add("0,85");
  }
  Editeff.SetHint("Średnia wytrzymałość betonu na rozciąganie w chwili zarysowania");
  ComboBoxDKrusz.Style = ui::csDropDownList;
  for (const char* k : KruszywoPNB) ComboBoxDKrusz.Items().Add(k);
  ComboBoxKrusz.Style = ui::csDropDownList;
  ComboBoxKrusz.SetHint("Gatunek kruszywa");
  for (const char* k : RodzajeKruszywaPNB) ComboBoxKrusz.Items().Add(k);
}

// The torsion method, the situation, the restraint, the minimum and expert switches.
void TFormDaneZelb::ZbudujPolaZalozen() {
  GroupBoxMs.SetCaption(" Momenty skręcające ");
  ComboBoxMs.Style = ui::csDropDownList;
  for (const char* k : {"Tradycyjnie (wektorowo)", "ENV-1992-1-1:1991", "ENV-1992-1-1:1991 mod"}) ComboBoxMs.Items().Add(k);
  LabelMs.SetCaption("Wykładnik");

  UstawGrupeSytuacji(GroupBoxSytuacja, RadioButtonTrwala, RadioButtonWyjatkowa, SpeedButtonSyt);

  CheckBoxWym.SetCaption("Wymuszenie");
  UstawRodzajWymuszenia(RadioButtonZew, RadioButtonWew);
  CheckBoxGora.SetCaption("Góra");
  CheckBoxGora.SetHint("Obszar działania wymuszenia");
  CheckBoxDol.SetCaption("Dół");
  CheckBoxDol.SetHint("Obszar działania wymuszenia");
  ComboBoxRysa.Style = ui::csDropDownList;
  ComboBoxRysa.Items().Add("0,3 mm");
  ComboBoxRysa.Items().Add("0,2 mm");
  SpeedButtonWym.SetCaption("Opis");
  CheckBoxMin.SetCaption("Min. zbrojenie z warunku");
  // The form's own state before a set is shown: a set then changes what
  // differs, running the handlers (the warnings and questions).
  CheckBoxMin.SetChecked(true);
  CheckBoxGora.SetChecked(true);
  CheckBoxDol.SetChecked(true);
  RadioButtonTrwala.SetChecked(true);
  RadioButtonZew.SetChecked(true);
  CheckBoxEx.SetCaption("Eks-");
  LabelEx.SetCaption("pertyza");
  CheckBoxDodaj.SetCaption("Zadać wkładki w miejscach bez zbrojenia z warunku SGN");
}

// The four layers: steel, bar diameter and cover.
void TFormDaneZelb::ZbudujPolaWarstw() {
  static const char* const warstwy[4] = {" Dolne X ", " Dolne Y ", " Górne X ", " Górne Y "};
  for (int k = 0; k < 4; ++k) {
    ui::GroupBox& g = *GroupBoxWarstwy[k];
    g.SetCaption(warstwy[k]);
    stal_[k]->Style = ui::csDropDownList;
    stal_[k]->SetHint("Gatunek stali");
    fi_[k]->SetHint("Średnica wkładek");
    otulina_[k]->SetHint("Wielkość otulenia");
  }
}

// The exposure class, the kind of construction and the object.
void TFormDaneZelb::ZbudujPolaKlasyIObiektu() {
  GroupBoxKlasa.SetCaption(" Klasa ekspozycji ");
  ComboBoxKlasa.Style = ui::csDropDownList;
  for (const TKlasaEkspozycji& k : KlasyEkspozycji) ComboBoxKlasa.Items().Add(k.Nazwa);
  EditDc.SetText("5 mm");
  EditDc.SetHint("Dopuszczalna odchyłka otulenia");
  SpeedButtonEks.SetCaption("Opis");

  GroupBoxKonst.SetCaption(" Konstrukcja ");
  ComboBoxKonst.Style = ui::csDropDownList;
  ComboBoxKonst.Items().Add("Monolityczna");
  ComboBoxKonst.Items().Add("Prefabrykowana");
  GroupBoxObiekt.SetCaption(" Obiekt ");
  ComboBoxObiekt.Style = ui::csDropDownList;
  for (const char* k : {"Strop A", "Strop B", "Fundament"}) ComboBoxObiekt.Items().Add(k);
  LabelPod.SetCaption("Podłoże");
  ComboBoxPod.Style = ui::csDropDownList;
  ComboBoxPod.Items().Add("Gruntowe");
  ComboBoxPod.Items().Add("Betonowe");
  SpeedButtonObiekt.SetCaption("?");
}

// " Układ wkładek ": polar or rotated bars.
void TFormDaneZelb::ZbudujPoleUkladu() {
  GroupBoxUklad.SetCaption(" Układ wkładek ");
  CheckBoxBiegun.SetCaption("Biegunowy");
  CheckBoxUkos.SetCaption("Obrócony");
  SpeedButtonSzukaj.SetCaption("Szukaj środka");
  LabelXs.SetCaption("Środek Xs");
  LabelYs.SetCaption("Ys");
  LabelKat.SetCaption("o kąt do X");
  EditKat.SetHint("Kąt nachylenia zbrojenia");
}

// Fire protection and the removal of provided reinforcement.
void TFormDaneZelb::ZbudujPolaPPozIZadanego() {
  CheckBoxPPoz.SetCaption("Zabezpieczenie");
  LabelPPoz.SetCaption("p-pożarowe");
  SpeedButtonZmienPPoz.SetCaption("Zmień");
  SpeedButtonPokazPPoz.SetCaption("Pokaż");
  CheckBoxUsun.SetCaption("Usuń zadane zbrojenie");
  SpeedButtonPamietaj.SetCaption("Pamiętaj");
  SpeedButtonPamietaj.SetHint("Zapamięta stan przełącznik Usuń zadane zbrojenie");
}

void TFormDaneZelb::ZbudujPrzyciski() {
  LabelEnter.SetCaption("Zakończ Enter");
  LabelEnter.GetFont().Color = ui::clRed;
  LabelEnter.SetVisible(false);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zapamiętanie danych i obliczenie zbrojenia");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonOblicz.SetCaption("Oblicz");
  SpeedButtonOblicz.SetHint("Obliczenia zbrojenia niezbędnego");
  const char* const przyciski[4][2] = {{"gX", "Zbrojenie górne X"},
                                        {"gY", "Zbrojenie górne Y"},
                                        {"dX", "Zbrojenie dolne X"},
                                        {"dY", "Zbrojenie dolne Y"}};
  const std::array<ui::SpeedButton*, 4> run = PrzyciskiWarstw();
  for (int k = 0; k < 4; ++k) {
    run[k]->SetCaption(przyciski[k][0]);
    run[k]->SetHint(przyciski[k][1]);
  }
  UstawPrzyciskiPreferencji(SpeedButtonZapisz, SpeedButtonUsun, SpeedButtonHelp);
}

ui::Item TFormDaneZelb::OpisUkladuWkladek() {
  // The centre of a polar layout and the angle of a rotated one share the
  // place of "Szukaj środka".
  return ui::Group(GroupBoxUklad,
                   ui::Row{&CheckBoxBiegun, &CheckBoxUkos,
                           ui::Stack{&SpeedButtonSzukaj, ui::Row{&LabelKat, ui::Spin(EditKat, UpDownKat, 6)}},
                           ui::Column{&LabelXs, ui::Spin(EditXs, UpDownXs, 7)}.Gap(0),
                           ui::Column{&LabelYs, ui::Spin(EditYs, UpDownYs, 7)}.Gap(0)});
}

// The number, the description, the concrete and the torsion method at the
// left, the load basis, the situation and the restraint at the right; the
// switches; the four layers; the exposure, construction and object; the
// bar layout (the plate's, or the shell's) beside the fire protection; what
// a shell adds; the provided bars; the buttons. The labels the dialog
// writes later are measured with the longest they show.
void TFormDaneZelb::Opisz(const ui::Item& uklad, const ui::Item& dodatek, std::initializer_list<ui::Control*> placed) {
  const std::initializer_list<std::string> stal = {"A-IIIN/420 MPa", "Inna/1000 MPa"};
  std::vector<ui::Item> warstwy;
  for (std::size_t k = 0; k < 4; ++k)
    warstwy.push_back(ui::Group(*GroupBoxWarstwy[k], {ui::Chars(*stal_[k], 14), ui::Item(etykietaStali_[k]).Texts(stal),
                                                      ui::Chars(*fi_[k], 6), ui::Spin(*otulina_[k], *upDown_[k], 6)}));
  const std::array<ui::SpeedButton*, 4> run = PrzyciskiWarstw();
  ui::Describe(
      *this,
      {
          ui::Row{ui::Column{ui::Row{&LabelNr, ui::Chars(EditNr, 3), ui::Chars(EditOpis, 42)},
                             ui::Group(GroupBoxBeton,
                                       {ui::Row{ui::Chars(ComboBoxBet, 8), ui::Chars(ComboBoxAcc, 4),
                                                ui::Chars(ComboBoxAct, 4), ui::Chars(Editeff, 8)},
                                        ui::Grid(2, {ui::Item(&LabelEcm).Texts({"Ecm: 40000 MPa"}),
                                                     ui::Item(&LabelFctd).Texts({"fctd: 100,00 MPa"}),
                                                     ui::Item(&LabelNi).Texts({"ni: 0,167"}),
                                                     ui::Item(&LabelFcdG).Texts({"fcd*: 100,00 MPa"}),
                                                     ui::Item(&LabelFcd).Texts({"fcd: 100,00 MPa"}),
                                                     ui::Item(&LabelFctdG).Texts({"fctd*: 100,00 MPa"})}),
                                        ui::Row{ui::Chars(ComboBoxDKrusz, 8), &ComboBoxKrusz}}),
                             ui::Group(GroupBoxMs, ui::Row{&ComboBoxMs, &LabelMs, ui::Chars(EditMs, 6)})},
                  ui::Column{OpisGrupyObciazen(GroupBoxObc, Obciazenia()),
                             OpisGrupySytuacji(GroupBoxSytuacja, RadioButtonTrwala, RadioButtonWyjatkowa, SpeedButtonSyt),
                             &CheckBoxWym,
                             ui::Group(GroupBoxWymuszenie,
                                       ui::Row{ui::Column{&RadioButtonZew, &RadioButtonWew},
                                               ui::Column{&CheckBoxGora, &CheckBoxDol},
                                               ui::Column{ui::Chars(ComboBoxRysa, 6), &SpeedButtonWym}}),
                             ui::Row{&CheckBoxMin, ui::Stretch(), ui::Row{&CheckBoxEx, &LabelEx}.Gap(0)}}},
          ui::Row{warstwy[0], warstwy[1], warstwy[2], warstwy[3]},
          ui::Row{ui::Group(GroupBoxKlasa,
                            ui::Grid(2, {ui::Chars(ComboBoxKlasa, 6), &SpeedButtonEks, ui::Spin(EditDc, UpDownDc, 6),
                                         ui::Empty()})),
                  ui::Group(GroupBoxKonst, {&ComboBoxKonst}),
                  ui::Group(GroupBoxObiekt, ui::Row{ui::Chars(ComboBoxObiekt, 10), &LabelPod, ui::Chars(ComboBoxPod, 10),
                                                    &SpeedButtonObiekt})},
          ui::Row{uklad, ui::Column{ui::Row{&CheckBoxPPoz, &LabelPPoz}.Gap(0),
                                    ui::Row{&SpeedButtonZmienPPoz, &SpeedButtonPokazPPoz}}},
          dodatek,
          &CheckBoxDodaj,
          ui::Row{&CheckBoxUsun, &SpeedButtonPamietaj, &LabelEnter},
          ui::Buttons{&SpeedButtonZapisz, &SpeedButtonUsun, &SpeedButtonHelp, ui::Stretch(), run[0], run[1], run[2], run[3],
                      &SpeedButtonOblicz, &SpeedButtonAnuluj, &ButtonOK},
      },
      placed);
}

void TFormDaneZelb::PodlaczPrzyciski() {
  const std::array<ui::SpeedButton*, 4> run = PrzyciskiWarstw();
  OnShow = [this](ui::Component*) { FormActivate(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszPrzyciskuOK(w_, k, HasloPomocy()); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  SpeedButtonOblicz.OnClick = [this](ui::Component*) { SpeedButtonObliczClick(); };
  bool TMenuZelbetu::*warstwa[4] = {&TMenuZelbetu::PlytaGX, &TMenuZelbetu::PlytaGY, &TMenuZelbetu::PlytaDX,
                                     &TMenuZelbetu::PlytaDY};
  for (int k = 0; k < 4; ++k) {
    bool TMenuZelbetu::*pole = warstwa[k];
    run[k]->OnClick = [this, pole](ui::Component*) {
      TMenuZelbetu& m = S().Menu;
      m.PlytaDX = m.PlytaDY = m.PlytaGX = m.PlytaGY = false;
      m.*pole = true;
      SpeedButtonObliczClick();
    };
  }
  auto porada = [this](const char* haslo) {
    PokazOpisHasla(w_.Sufler, 2, haslo);
    ButtonOK.SetFocus();
  };
  SpeedButtonHelp.OnClick = [this, porada](ui::Component*) { porada(HasloPomocy()); };
  SpeedButtonSyt.OnClick = [porada](ui::Component*) { porada("Żelbet/Sytuacja"); };
  SpeedButtonWym.OnClick = [porada](ui::Component*) { porada("Żelbet/Wymuszenie"); };
  SpeedButtonEks.OnClick = [porada](ui::Component*) { porada("Żelbet/Klasa ekspozycji"); };
  SpeedButtonObiekt.OnClick = [porada](ui::Component*) { porada("Żelbet/Wysychanie obiektu"); };
  SpeedButtonZapisz.OnClick = [this](ui::Component*) { SpeedButtonZapiszClick(); };
  SpeedButtonUsun.OnClick = [this](ui::Component*) { SpeedButtonUsunClick(); };
  SpeedButtonPamietaj.OnClick = [this](ui::Component*) {
    static_cast<void>(ZapiszFlageRejestru(kKluczClose, "UsunZad", CheckBoxUsun.Checked()));  // a setting: a failed write keeps the stored one
  };
}

// The concrete, the steels, the bars, the covers and the aggregate.
void TFormDaneZelb::PodlaczPolaMaterialow() {
  ComboBoxBet.OnChange = [this](ui::Component*) { ComboBoxBetChange(); };
  for (int k = 0; k < 4; ++k) {
    stal_[k]->OnChange = [this, k](ui::Component*) { ComboBoxStalChange(k); };
    fi_[k]->OnChange = [this, k](ui::Component*) {
      Z().Srednica[k] = TekstNaLiczbe(w_.Liczby, fi_[k]->Text());
      PoliczOtulenia(k + 1);
      if (k < 2 && S().WarunkiPPoz.Klasa > 0) OtulinyPozarowe(k + 1);
    };
    fi_[k]->OnKeyPress = [this, k](ui::Component*, ui::KeyChar& c) {
      if (KlawiszPolaLiczby(c, LabelEnter)) {
        fi_[k]->SetText(Mm(w_, TekstNaLiczbe(w_.Liczby, fi_[k]->Text())));
        Z().Srednica[k] = TekstNaLiczbe(w_.Liczby, fi_[k]->Text());
        PoliczOtulenia(k + 1);
        if (k < 2 && S().WarunkiPPoz.Klasa > 0) OtulinyPozarowe(k + 1);
      }
    };
    otulina_[k]->OnKeyPress = [this, k](ui::Component*, ui::KeyChar& c) {
      if (KlawiszPolaLiczby(c, LabelEnter)) OtulinaEnter(k);
    };
    upDown_[k]->OnClick = [this, k](ui::Component*, ui::UDBtnType b) { OtulinaKrok(k, b == ui::btNext); };
  }
  ComboBoxDKrusz.OnChange = [this](ui::Component*) {
    Z().Kruszywo = static_cast<std::uint8_t>(std::max(0, ComboBoxDKrusz.ItemIndex()));
    PoliczOtulenia(0);
  };
  ComboBoxKrusz.OnChange = [this](ui::Component*) {
    Z().RodzajKruszywa = static_cast<std::uint8_t>(std::max(0, ComboBoxKrusz.ItemIndex()));
    Wytrzymalosci(w_);
    PokazWlasnosciBetonu();
  };
  Editeff.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (!KlawiszPolaLiczby(k, LabelEnter)) return;
    Editeff.SetText(Mpa(w_, TekstNaLiczbe(w_.Liczby, Editeff.Text())));
    ButtonOK.SetFocus();
  };
  // A choice from the list (not each typed key) or Enter.
  ComboBoxAcc.OnClick = [this](ui::Component*) { AlfaZmiana(true); };
  ComboBoxAct.OnClick = [this](ui::Component*) { AlfaZmiana(false); };
  ComboBoxAcc.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (KlawiszPolaLiczby(k, LabelEnter)) AlfaZmiana(true);
  };
  ComboBoxAct.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (KlawiszPolaLiczby(k, LabelEnter)) AlfaZmiana(false);
  };
}

void TFormDaneZelb::PodlaczPolaObciazenIObiektu() {
  RadioButtonTrwala.OnClick = [this](ui::Component*) { RadioButtonTrwalaClick(); };
  RadioButtonWyjatkowa.OnClick = [this](ui::Component*) { RadioButtonTrwalaClick(); };
  RadioButtonObw.OnClick = [this](ui::Component*) { RadioButtonObwClick(); };
  RadioButtonWar.OnClick = [this](ui::Component*) { RadioButtonObwClick(); };
  ComboBoxObw.OnChange = [this](ui::Component*) { ComboBoxObwChange(); };
  ComboBoxNrWar.OnChange = [this](ui::Component*) {
    SpeedButtonLista.SetEnabled(ComboBoxNrWar.ItemIndex() + 1 > w_.LiczbaBazowych());
  };
  SpeedButtonLista.OnClick = [this](ui::Component*) { ListaPodstawyObciazen(w_, Obciazenia()); };
  ComboBoxKlasa.OnChange = [this](ui::Component*) { ComboBoxKlasaChange(); };
  ComboBoxObiekt.OnChange = [this](ui::Component*) { ComboBoxObiektChange(); };
  ComboBoxPod.OnChange = [this](ui::Component*) {
    Z().Obiekt = kObiekt[std::max(0, ComboBoxObiekt.ItemIndex())];
    Z().Podloze = static_cast<std::uint8_t>(std::max(0, ComboBoxPod.ItemIndex()));
    for (double& o : Z().Otulina) o = 0;
    PoliczOtulenia(0);
  };
  ComboBoxKonst.OnChange = [this](ui::Component*) { EditDc.SetText("5 mm"); };
}

void TFormDaneZelb::PodlaczPolaZalozen() {
  ComboBoxMs.OnChange = [this](ui::Component*) {
    const bool mod = ComboBoxMs.ItemIndex() == 2;
    LabelMs.SetVisible(mod);
    EditMs.SetVisible(mod);
  };
  EditMs.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      ButtonOK.SetFocus();
    }
  };
  EditOpis.OnKeyPress = EditMs.OnKeyPress;
  CheckBoxBiegun.OnClick = [this](ui::Component*) { CheckBoxBiegunClick(); };
  CheckBoxUkos.OnClick = [this](ui::Component*) { CheckBoxUkosClick(); };
  SpeedButtonSzukaj.OnClick = [this](ui::Component*) {
    if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Żelbet/Środek zbrojenia");
    S().ZadaniaWyboru |= ZwSrodekLuku;
    SetModalResult(ui::mrOk);
  };
  CheckBoxWym.OnClick = [this](ui::Component*) { Wymuszenie(); };
  PodlaczWymiarowanieEksperckie(w_, CheckBoxEx);
  CheckBoxMin.OnClick = [this](ui::Component*) {
    if (S().TylkoPodglad) {
      if (CheckBoxMin.Checked() != (Z().BezMinimum == 0)) CheckBoxMin.SetChecked(Z().BezMinimum == 0);
      return;
    }
    if (!CheckBoxMin.Checked()) Komunikat(w_, "UWAGA", "Minimalne zbrojenie będzie obliczone", "na odpowiedzialność projektanta");
  };
  CheckBoxGora.OnClick = [this](ui::Component*) {
    if (!CheckBoxGora.Checked() && !CheckBoxDol.Checked()) CheckBoxDol.SetChecked(true);
  };
  CheckBoxDol.OnClick = [this](ui::Component*) {
    if (!CheckBoxDol.Checked() && !CheckBoxGora.Checked()) CheckBoxGora.SetChecked(true);
  };
  for (ui::RadioButton* r : {&RadioButtonZew, &RadioButtonWew})
    r->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
  for (ui::CheckBox* c : {&CheckBoxUsun, &CheckBoxDodaj}) c->OnClick = [this](ui::Component*) { ButtonOK.SetFocus(); };
}

// The typed numbers with their arrows, and the fire class.
void TFormDaneZelb::PodlaczPolaLiczb() {
  EditDc.OnChange = [this](ui::Component*) { DcZmieniony(); };
  EditDc.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (KlawiszPolaLiczby(k, LabelEnter)) UstawDc(TekstNaLiczbe(w_.Liczby, EditDc.Text()));
  };
  UpDownDc.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    UstawDc(TekstNaLiczbe(w_.Liczby, EditDc.Text()) + (b == ui::btNext ? 1 : -1));
    ButtonOK.SetFocus();
  };
  PodlaczKatZbrojenia(w_, EditKat, UpDownKat, LabelEnter, ButtonOK);
  for (ui::Edit* e : {&EditXs, &EditYs}) {
    e->OnKeyPress = [this, e](ui::Component*, ui::KeyChar& k) {
      if (!KlawiszPolaLiczby(k, LabelEnter, true)) return;
      e->SetText(FormatujLiczbe(w_.Liczby, -1, TekstNaLiczbe(w_.Liczby, e->Text())) + " m");
      ButtonOK.SetFocus();
    };
  }
  UpDownXs.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    EditXs.SetText(FormatujLiczbe(w_.Liczby, -1, TekstNaLiczbe(w_.Liczby, EditXs.Text()) + (b == ui::btNext ? 1 : -1)) + " m");
    ButtonOK.SetFocus();
  };
  UpDownYs.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    EditYs.SetText(FormatujLiczbe(w_.Liczby, -1, TekstNaLiczbe(w_.Liczby, EditYs.Text()) + (b == ui::btNext ? 1 : -1)) + " m");
    ButtonOK.SetFocus();
  };
  CheckBoxPPoz.OnClick = [this](ui::Component*) { CheckBoxPPozClick(); };
  SpeedButtonZmienPPoz.OnClick = [this](ui::Component*) {
    klasaPPoz_ = static_cast<std::uint8_t>(WarunkiPPozMiejsca(w_));
    PoliczOtulenia(1);
    PoliczOtulenia(2);
    if (klasaPPoz_ > 0) OtulinyPozarowe(0);
    if (PlikPPoz(w_).Istnieje()) (void)ZapiszWarunkiPPoz();  // its message is shown
    Z().Pozar = klasaPPoz_;
    SpeedButtonZmienPPoz.SetVisible(klasaPPoz_ != 0);
    SpeedButtonPokazPPoz.SetVisible(klasaPPoz_ != 0);
  };
  SpeedButtonPokazPPoz.OnClick = [this](ui::Component*) { PokazWarunkiPPoz(); };
}

void TFormDaneZelb::PokazWarunkiPPoz() {
  PokazWarunkiPPozMiejsca(w_);
  ButtonOK.SetFocus();
}

void TFormDaneZelb::PokazWlasnosciBetonu() {
  const TZbrojenieObszaru& z = Z();
  LabelEcm.SetCaption("Ecm: " + F(w_, 0, z.Ecm) + " MPa");
  LabelNi.SetCaption("ni: " + G4(w_, z.Poisson));
  LabelFcd.SetCaption("fcd: " + F(w_, 2, z.Fcd) + " MPa");
  LabelFctd.SetCaption("fctd: " + F(w_, 2, z.Fctd) + " MPa");
  LabelFcdG.SetCaption("fcd*: " + F(w_, 2, z.FcdG) + " MPa");
  LabelFctdG.SetCaption("fctd*: " + F(w_, 2, z.FctdG) + " MPa");
  Editeff.SetText(F(w_, 2, z.Fctm) + " MPa");
}

void TFormDaneZelb::OpisStali(int k) {
  const TStanZelbetuPlyt& s = S();
  const TZbrojenieObszaru& z = Z();
  const int w = stal_[k]->ItemIndex() + 1;
  const bool trwala = RadioButtonTrwala.Checked();
  if (w == kLiczbaGatunkowPNB) {
    etykietaStali_[k]->SetCaption("Inna/" + (trwala ? G4(w_, z.Fyd[k]) : z.NazwaStali[k].Tekst()) + " MPa");
  } else if (w >= 1) {
    etykietaStali_[k]->SetCaption(std::string(GatunkiStaliPNB[w - 1].Klasa) + "/" +
                                  (trwala ? s.KolumnaFyd[w - 1] : s.KolumnaFyk[w - 1]) + " MPa");
  }
}

void TFormDaneZelb::WypelnijSrednice() {
  TZbrojenieObszaru& z = Z();
  for (int k = 0; k < 4; ++k) {
    WypelnijSredniceZestawu(w_.Liczby, *fi_[k], stal_[k]->ItemIndex() + 1, false, z.Srednica[k]);
    z.Srednica[k] = TekstNaLiczbe(w_.Liczby, fi_[k]->Text());
  }
}

void TFormDaneZelb::PoliczOtulenia(int warstwa) {
  TStanZelbetuPlyt& s = S();
  TZbrojenieObszaru& z = Z();
  const int klasa = std::clamp(ComboBoxKlasa.ItemIndex(), 0, 10);
  const double dc = TekstNaLiczbe(w_.Liczby, EditDc.Text());
  const bool fundament = ComboBoxObiekt.ItemIndex() == 2;
  for (int k = 0; k < 4; ++k) {
    // An outer layer's cover moves the proposal of the inner layer on it.
    if (warstwa != 0 && warstwa != k + 1 && !(WarstwaWewnetrzna(k) && warstwa == k)) continue;
    const double fi = TekstNaLiczbe(w_.Liczby, fi_[k]->Text());
    s.OtulinaNominalna[k] = OtulinaNominalnaPNB(klasa, z.Beton, fi, ComboBoxDKrusz.ItemIndex(), fundament && k < 2,
                                                ComboBoxPod.ItemIndex(), dc);
    // A stored cover above the nominal one is the engineer's and stays;
    // otherwise the dialog proposes the nominal cover, for an inner layer
    // on the bars of the outer one.
    double c = s.OtulinaNominalna[k];
    if (z.Otulina[k] > c)
      c = z.Otulina[k];
    else if (WarstwaWewnetrzna(k))
      c = OtulinaWarstwyWewnetrznej(c, TekstNaLiczbe(w_.Liczby, otulina_[k - 1]->Text()),
                                    TekstNaLiczbe(w_.Liczby, fi_[k - 1]->Text()));
    otulina_[k]->SetText(Mm(w_, c));
  }
}

void TFormDaneZelb::OtulinaEnter(int k) {
  double v = TekstNaLiczbe(w_.Liczby, otulina_[k]->Text());
  if (!CheckBoxEx.Checked()) v = std::max(v, S().OtulinaNominalna[k]);
  otulina_[k]->SetText(Mm(w_, v));
  ButtonOK.SetFocus();
}

void TFormDaneZelb::OtulinaKrok(int k, bool wGore) {
  LabelEnter.SetVisible(false);
  double v = TekstNaLiczbe(w_.Liczby, otulina_[k]->Text()) + (wGore ? 1 : -1);
  if (v < 1e-6) v = 0;
  otulina_[k]->SetText(Mm(w_, v));
  OtulinaEnter(k);
}

void TFormDaneZelb::DcZmieniony() {
  for (double& o : Z().Otulina) o = 0;
  PoliczOtulenia(0);
}

void TFormDaneZelb::UstawDc(double v) {
  if (ComboBoxKonst.ItemIndex() == 1)
    v = std::clamp(v, 0.0, 5.0);
  else
    v = std::clamp(v, 5.0, 10.0);
  EditDc.SetText(Mm(w_, v));
}

void TFormDaneZelb::AlfaZmiana(bool cc) {
  TZbrojenieObszaru& z = Z();
  ui::ComboBox& c = cc ? ComboBoxAcc : ComboBoxAct;
  double v = TekstNaLiczbe(w_.Liczby, c.Text());
  if (cc) {
    if (v > 1) v = 1;
    if (v > 0 && v < 0.85) v = 0.85;
    c.SetText(G4(w_, v));
    z.AlfaCC = static_cast<float>(v);
  } else {
    z.AlfaCT = static_cast<float>(v);
  }
  Wytrzymalosci(w_);
  PokazWlasnosciBetonu();
  PoliczOtulenia(0);
}

void TFormDaneZelb::Wymuszenie() {
  if (S().TylkoPodglad && CheckBoxWym.Checked() != (Z().Wymuszenie != 0)) {
    CheckBoxWym.SetChecked(Z().Wymuszenie != 0);
    return;
  }
  const bool w = CheckBoxWym.Checked();
  GroupBoxWymuszenie.SetVisible(w);
  CheckBoxDodaj.SetVisible(!w);
  if (w) CheckBoxDodaj.SetChecked(false);
}

void TFormDaneZelb::PrzywrocUkladProsty() {
  for (ui::Control* c : std::initializer_list<ui::Control*>{&SpeedButtonSzukaj, &EditXs, &EditYs, &LabelXs, &LabelYs,
                                                           &UpDownXs, &UpDownYs, &EditKat, &LabelKat, &UpDownKat})
    c->SetVisible(false);
  NazwijWarstwy("X", "Y");
}

// The four layers' groups and run buttons named by the two directions of
// the reinforcement (X, Y; R, O of a polar system).
void TFormDaneZelb::NazwijWarstwy(const std::string& a, const std::string& b) {
  const std::string g[4] = {" Dolne " + a + " ", " Dolne " + b + " ", " Górne " + a + " ", " Górne " + b + " "};
  for (int k = 0; k < 4; ++k) GroupBoxWarstwy[k]->SetCaption(g[k]);
  SpeedButtonGx.SetCaption("g" + a);
  SpeedButtonGy.SetCaption("g" + b);
  SpeedButtonDx.SetCaption("d" + a);
  SpeedButtonDy.SetCaption("d" + b);
}

void TFormDaneZelb::CheckBoxBiegunClick() {
  PrzywrocUkladProsty();
  if (!CheckBoxBiegun.Checked()) return;
  const bool ro = S().TylkoPodglad;
  CheckBoxUkos.SetChecked(false);
  SpeedButtonSzukaj.SetVisible(!ro);
  EditXs.SetText(FormatujLiczbe(w_.Liczby, -1, Z().XsBiegun) + " m");
  EditYs.SetText(FormatujLiczbe(w_.Liczby, -1, Z().YsBiegun) + " m");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&EditXs, &EditYs, &LabelXs, &LabelYs}) c->SetVisible(true);
  UpDownXs.SetVisible(!ro);
  UpDownYs.SetVisible(!ro);
  NazwijWarstwy("R", "O");
}

void TFormDaneZelb::CheckBoxUkosClick() {
  PrzywrocUkladProsty();
  if (!CheckBoxUkos.Checked()) return;
  CheckBoxBiegun.SetChecked(false);
  EditKat.SetText(G4(w_, Z().KatZbrojenia) + "°");
  EditKat.SetVisible(true);
  LabelKat.SetVisible(true);
  UpDownKat.SetVisible(!S().TylkoPodglad);
}

const char* TFormDaneZelb::PlikPreferencji() const { return powloka_ ? kPlikPreferencjiPowloki : kPlikPreferencjiZelbetPlytDialogPlyty; }

const char* TFormDaneZelb::HasloPomocy() const {
  return powloka_ ? "Żelbet/Wymiarowanie powłok" : "Żelbet/Wymiarowanie płyt";
}

void TFormDaneZelb::FormActivate() {
  if (aktywowany_) return;
  aktywowany_ = true;
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Żelbet/Wymiarowanie płyt");
  OstrzezOPrefabrykacie();
  const bool zestawy = CzytajPreferencjeMiejsca();
  PokazPozarMiejsca();
  SprawdzJednaGrubosc();
  UstawTrybIGatunki();
  PokazPodstaweObciazen(zestawy);
  PokazOpisIMomenty();
  PokazBetonMaterialu();
  PokazStaleIWkladki();
  PokazSytuacjeIPrzelaczniki();
  PokazKlaseIObiekt();
  PokazOtuleniaIUklad();
  ZablokujWPodgladzie();
  PokazPPozIZadane();
  PokazPolaPowloki();
  if (w_.Dialogi.FokusNaOK)
    ButtonOK.SetFocus();
  else
    EditOpis.SetFocus();
}

// A prefabricated plate: the thickness of the precast part is named before the data.
void TFormDaneZelb::OstrzezOPrefabrykacie() {
  Wyniki& w = w_;
  if (w.NaglowekZadania.RodzajPlyty == 2) {
    std::vector<TGrubosc> gru;
    static_cast<void>(CzytajPlik(w, w.Plik("GRU", sizeof(TGrubosc)), gru));  // its message is shown
    for (const TGrubosc& g : gru)
      if (g.Wartosc32 > 0) {
        Komunikat(w_, "UWAGA", "Grubość prefabrykatu (" + G4(w, g.Wartosc32 * 1000) + "mm)");
        break;
      }
  }
}

// The preferences file is read for a new place or when the task has no sets; whether it has sets.
bool TFormDaneZelb::CzytajPreferencjeMiejsca() {
  return CzytajPreferencjeDialogu(w_, PlikPreferencji(), SpeedButtonZapisz, SpeedButtonUsun);
}

// A new place starts without fire protection.
void TFormDaneZelb::PokazPozarMiejsca() {
  TStanZelbetuPlyt& s = S();
  TZbrojenieObszaru& z = Z();
  s.WarunkiPPoz = TWarunkiPPoz{};
  if (s.DefiniowanieMiejsca) {
    z.Pozar = 0;
  } else if (z.Pozar != 0 && PlikPPoz(w_).Istnieje()) {
    std::vector<TWarunkiPPoz> ppo;
    const std::size_t n = static_cast<std::size_t>(std::max(1, s.NrMiejsca));
    if (CzytajPlik(w_, PlikPPoz(w_), ppo) && n <= ppo.size()) s.WarunkiPPoz = ppo[n - 1];
    z.Pozar = static_cast<std::uint8_t>(s.WarunkiPPoz.Klasa);
    if (z.Pozar != 0 && s.WarunkiPPoz.Element == 0) {
      Komunikat(w_, "UWAGA", "Zadaj na nowo", "warunki p-pożarowe", "OK");
      z.Pozar = 0;
    }
  }
  klasaPPoz_ = z.Pozar;
}

// Whether the shown elements have one thickness.
void TFormDaneZelb::SprawdzJednaGrubosc() {
  Wyniki& w = w_;
  TStanZelbetuPlyt& s = S();
  s.PoliczonoWOknie = false;
  {
    int grupa = -1;
    s.JednaGrubosc = true;
    for (std::int32_t j = 1; j <= static_cast<std::int32_t>(w.ElementyPlaskie.size()); ++j) {
      if (!ElementPlaskiWidoczny(w, j)) continue;
      const int g = w.ElementyPlaskie[j - 1].Grubosc;
      if (grupa >= 0 && g != grupa) s.JednaGrubosc = false;
      grupa = g;
    }
  }
}

// The read-only mode of the buttons and the strength columns of the steels.
void TFormDaneZelb::UstawTrybIGatunki() {
  TStanZelbetuPlyt& s = S();
  const bool ro = s.TylkoPodglad;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&SpeedButtonOblicz, &SpeedButtonGx, &SpeedButtonGy,
                                                           &SpeedButtonDx, &SpeedButtonDy})
    c->SetVisible(!ro);
  if (ro) ButtonOK.SetHint("Zamykanie okna");
  for (int i = 0; i < kLiczbaGatunkowPNB; ++i) {
    s.KolumnaFyk[i] = GatunkiStaliPNB[i].Fyk;
    s.KolumnaFyd[i] = GatunkiStaliPNB[i].Fyd;
  }
  LabelEx.SetVisible(CheckBoxEx.Visible());
}

void TFormDaneZelb::PokazPodstaweObciazen(bool zestawy) {
  Wyniki& w = w_;
  WypelnijListeWariantow(w_, ComboBoxNrWar, ". ");
  UstawPodstaweObciazen(w_, Obciazenia());
  if (!zestawy && RodzajObliczen(w.NaglowekZadania) == RodzajObliczenZadania::StatykaNieliniowa)
    ComboBoxObw.SetItemIndex(1);
}

// The description, the number of the place and the torsion method.
void TFormDaneZelb::PokazOpisIMomenty() {
  TStanZelbetuPlyt& s = S();
  TZbrojenieObszaru& z = Z();
  EditOpis.SetText(z.Opis.Tekst().empty() ? s.NazwaFragmentu : z.Opis.Tekst());
  EditNr.SetText(std::to_string(s.NrMiejsca));
  s.ZadaniaWyboru &= static_cast<std::uint8_t>(~ZwSrodekLuku);
  ComboBoxMs.SetItemIndex(std::min<int>(z.MetodaMomentow, 2));
  EditMs.SetText(z.Wykladnik == 0 ? "1000" : std::to_string(z.Wykladnik));
  LabelMs.SetVisible(z.MetodaMomentow == 2);
  EditMs.SetVisible(z.MetodaMomentow == 2);
}

void TFormDaneZelb::PokazBetonMaterialu() {
  TStanZelbetuPlyt& s = S();
  TZbrojenieObszaru& z = Z();
  // While a fragment by material is shown the highest-numbered of its materials is the place's.
  if (w_.Rysunek.StanFragmentu == static_cast<std::uint8_t>(RodzajFragmentu::Materialy)) {
    std::uint8_t najwyzszy = 0;
    for (std::int32_t e = 1; e <= static_cast<std::int32_t>(w_.ElementyPlaskie.size()); ++e)
      if (ElementPlaskiWidoczny(w_, e)) najwyzszy = std::max(najwyzszy, w_.ElementyPlaskie[static_cast<std::size_t>(e - 1)].Material);
    if (najwyzszy > 0 && najwyzszy != s.MaterialBiezacy) UstawMaterialZelbetu(w_, najwyzszy);
  }
  // The concrete of the element material.
  TMaterial mat{};
  CzytajMaterial(w_, s.MaterialBiezacy, mat);
  z.Beton = mat.Klasa;
  z.Ecm = mat.E;
  z.Fck = 0;
  ComboBoxBet.Items().Clear();
  for (const std::string& k : KlasyBetonu(s.MaterialBetonEN)) ComboBoxBet.Items().Add(k);
  ComboBoxBet.SetItemIndex(z.Beton - 1);
  const std::string nazwa = mat.Nazwa.Tekst();
  if (s.MaterialBetonEN) {
    if (z.Beton == KlasaInnegoBetonu(true)) {
      ComboBoxBetChange();
    } else {
      const std::size_t p = nazwa.find('/');
      if (p != std::string::npos) z.WytrzKlasy = TekstNaLiczbe(w_.Liczby, nazwa.substr(p + 1));
    }
  } else if (z.WytrzKlasy == 0) {
    const std::size_t p = nazwa.rfind('B');
    if (p != std::string::npos) z.WytrzKlasy = TekstNaLiczbe(w_.Liczby, nazwa.substr(p + 1));
  }
  Wytrzymalosci(w_);
  ComboBoxAcc.SetText(z.AlfaCC != 0 && z.AlfaCC != 1 ? G4(w_, z.AlfaCC) : "1,0");
  ComboBoxAct.SetText(z.AlfaCT != 0 && z.AlfaCT != 1 ? G4(w_, z.AlfaCT) : "1,0");
  PokazWlasnosciBetonu();
}

void TFormDaneZelb::PokazStaleIWkladki() {
  TZbrojenieObszaru& z = Z();
  // Steels and bars.
  for (int k = 0; k < 4; ++k) {
    stal_[k]->Items().Clear();
    for (const TGatunekStaliPNB& g : GatunkiStaliPNB) stal_[k]->Items().Add(g.Nazwa);
    stal_[k]->SetItemIndex(std::clamp<int>(z.Stal[k], 1, kLiczbaGatunkowPNB) - 1);
  }
  WypelnijSrednice();
}

void TFormDaneZelb::PokazSytuacjeIPrzelaczniki() {
  TZbrojenieObszaru& z = Z();
  // Situation, restraint and the check boxes (each runs its handler).
  (z.Sytuacja == 1 ? RadioButtonTrwala : RadioButtonWyjatkowa).SetChecked(true);
  RadioButtonTrwalaClick();
  CheckBoxWym.SetChecked(z.Wymuszenie != 0);
  Wymuszenie();
  (z.WymuszenieZewnetrzne ? RadioButtonZew : RadioButtonWew).SetChecked(true);
  ComboBoxRysa.SetItemIndex(std::min<int>(z.RysaGraniczna, 1));
  CheckBoxMin.SetChecked(z.BezMinimum == 0);
  CheckBoxEx.SetChecked(z.Ekspert != 0);
  if (z.RysaGora || z.RysaDol) {
    CheckBoxGora.SetChecked(z.RysaGora != 0);
    CheckBoxDol.SetChecked(z.RysaDol != 0);
  } else {
    CheckBoxGora.SetChecked(true);
    CheckBoxDol.SetChecked(true);
  }
}

// The construction, the object, the exposure class and the aggregate.
void TFormDaneZelb::PokazKlaseIObiekt() {
  TZbrojenieObszaru& z = Z();
  ComboBoxKonst.SetItemIndex(std::min<int>(z.Konstrukcja, 1));
  ComboBoxObiekt.SetItemIndex(PozycjaObiektu(z.Obiekt));
  ComboBoxObiekt.SetHint(z.Obiekt == 0 ? "Obustronne wysychanie" : "Jednostronne wysychanie");
  const int klasa = z.KlasaEkspozycji <= 10 ? z.KlasaEkspozycji : 3;
  ComboBoxKlasa.SetItemIndex(klasa);
  ComboBoxKlasa.SetHint(KlasyEkspozycji[klasa].Opis);
  ComboBoxDKrusz.SetItemIndex(std::min<int>(z.Kruszywo, 4));
  ComboBoxKrusz.SetItemIndex(z.RodzajKruszywa <= 3 ? z.RodzajKruszywa : 0);
  ComboBoxPod.SetItemIndex(std::min<int>(z.Podloze, 1));
  LabelPod.SetVisible(z.Obiekt == 1);
  ComboBoxPod.SetVisible(z.Obiekt == 1);
}

void TFormDaneZelb::PokazOtuleniaIUklad() {
  TStanZelbetuPlyt& s = S();
  TZbrojenieObszaru& z = Z();
  // Covers: the stored ones, else the nominal ones.
  for (int k = 0; k < 4; ++k) otulina_[k]->SetText(Mm(w_, z.Otulina[k] > 0 ? z.Otulina[k] : s.OtulinaNominalna[k]));
  if (z.DeltaC > 0) EditDc.SetText(Mm(w_, z.DeltaC));
  PoliczOtulenia(0);
  // The layout of the bars.
  PrzywrocUkladProsty();
  if (z.Biegunowe == 1)
    CheckBoxBiegun.SetChecked(true);
  else if (z.KatZbrojenia != 0)
    CheckBoxUkos.SetChecked(true);
  Editeff.SetText(Mpa(w_, z.FctEff != 0 ? z.FctEff : z.Fctm));
}

void TFormDaneZelb::ZablokujWPodgladzie() {
  Wyniki& w = w_;
  TStanZelbetuPlyt& s = S();
  const bool ro = s.TylkoPodglad;
  // Read-only mode and the place.
  EditOpis.SetReadOnly(ro);
  EditDc.SetReadOnly(ro);
  for (ui::UpDown* u : upDown_) u->SetVisible(!ro);
  UpDownDc.SetVisible(!ro);
  GroupBoxObc.SetEnabled(!ro && s.NrMiejsca == 1);
  if (ro || s.NrMiejsca > 1) PokazTylkoPodstaweZestawu(w_, Obciazenia());
  for (ui::Control* g : std::initializer_list<ui::Control*>{
           &GroupBoxBeton, &GroupBoxMs, &GroupBoxSytuacja, &GroupBoxWymuszenie, &GroupBoxDx, &GroupBoxDy, &GroupBoxGx,
           &GroupBoxGy, &GroupBoxKlasa, &GroupBoxUklad, &GroupBoxKonst, &GroupBoxObiekt})
    g->SetEnabled(!ro);
  GroupBoxUklad.SetVisible(w.TypModelu() == TypModeluZadania::Plyta);
  SpeedButtonAnuluj.SetVisible(!ro && !PrzeliczZbrojenie(w_));
}

// Fire protection of a floor of kind A and the removal of the provided steel of the points.
void TFormDaneZelb::PokazPPozIZadane() {
  TStanZelbetuPlyt& s = S();
  TZbrojenieObszaru& z = Z();
  const bool ro = s.TylkoPodglad;
  CheckBoxDodaj.SetChecked(z.DodajWkladki != 0);
  const bool stropA = z.Obiekt == 0;
  CheckBoxPPoz.SetVisible(stropA);
  LabelPPoz.SetVisible(stropA);
  if (stropA && klasaPPoz_ != 0) CheckBoxPPoz.SetChecked(true);
  SpeedButtonZmienPPoz.SetVisible(CheckBoxPPoz.Checked());
  SpeedButtonPokazPPoz.SetVisible(CheckBoxPPoz.Checked());
  // Provided reinforcement of the points.
  bool zadane = false;
  for (const TZbrojeniePlyty& r : s.ZbrojenieWPunktach)
    for (float a : r.Zadane) zadane = zadane || a > 0;
  CheckBoxUsun.SetVisible(!ro && zadane);
  SpeedButtonPamietaj.SetVisible(CheckBoxUsun.Visible());
  if (CheckBoxUsun.Visible()) {
    bool usun = false;
    if (CzytajFlageRejestru(kKluczClose, "UsunZad", usun)) CheckBoxUsun.SetChecked(usun);
  }
}

void TFormDaneZelb::ComboBoxBetChange() {
  TStanZelbetuPlyt& s = S();
  TZbrojenieObszaru& z = Z();
  const int i = ComboBoxBet.ItemIndex();
  const std::string klasa = i >= 0 ? ComboBoxBet.Items()[i] : "";
  if (klasa != "Inny") {
    z.WytrzKlasy = WytrzymaloscKlasy(w_, klasa);
    z.Beton = static_cast<std::uint8_t>(i + 1);
  } else {
    if (s.Okno.UstawDostepPrzyciskow) s.Okno.UstawDostepPrzyciskow(false);
    TFormOdchylka d(w_);
    PrzygotujDialog(w_, d, 100, 100);
    d.SetCaption("Wytrz.gwarantowana");
    d.EditOdchylka.SetText(z.WytrzKlasy != 0 ? Mpa(w_, z.WytrzKlasy) : "10 MPa");
    if (d.ShowModal() == ui::mrOk) {
      z.WytrzKlasy = TekstNaLiczbe(w_.Liczby, d.EditOdchylka.Text());
      z.Beton = static_cast<std::uint8_t>(i + 1);
    } else {
      ComboBoxBet.SetItemIndex(z.Beton - 1);
    }
    if (s.Okno.UstawDostepPrzyciskow) s.Okno.UstawDostepPrzyciskow(true);
  }
  Wytrzymalosci(w_);
  PokazWlasnosciBetonu();
  PoliczOtulenia(0);
  ButtonOK.SetFocus();
}

void TFormDaneZelb::ComboBoxStalChange(int k) {
  TStanZelbetuPlyt& s = S();
  TZbrojenieObszaru& z = Z();
  const int w = stal_[k]->ItemIndex() + 1;
  if (w == kLiczbaGatunkowPNB) {
    TFormFcdFck d(w_);
    PrzygotujDialog(w_, d, 100, 100);
    d.SetCaption("Wytrzymałości");
    d.Label1.SetCaption("fyd");
    d.Label2.SetCaption("fyk");
    d.EditFcd.SetText(z.Fyd[k] != 0 ? Mpa(w_, z.Fyd[k]) : "210 MPa");
    d.EditFck.SetText(!z.NazwaStali[k].Tekst().empty() ? z.NazwaStali[k].Tekst() + " MPa" : "210 MPa");
    if (d.ShowModal() == ui::mrOk) {
      const std::string fyd = std::to_string(static_cast<long>(TekstNaLiczbe(w_.Liczby, d.EditFcd.Text()))).substr(0, 3);
      const std::string fyk = std::to_string(static_cast<long>(TekstNaLiczbe(w_.Liczby, d.EditFck.Text()))).substr(0, 3);
      s.KolumnaFyd[20] = fyd;
      s.KolumnaFyk[20] = fyk;
      z.Fyd[k] = TekstNaLiczbe(w_.Liczby, d.EditFcd.Text());
      z.NazwaStali[k].Ustaw(fyk);
      z.Stal[k] = static_cast<std::uint8_t>(w);
    } else {
      stal_[k]->SetItemIndex(std::clamp<int>(z.Stal[k], 1, kLiczbaGatunkowPNB) - 1);
    }
  }
  OpisStali(k);
  WypelnijSrednice();
  PoliczOtulenia(k + 1);
  ButtonOK.SetFocus();
}

void TFormDaneZelb::RadioButtonTrwalaClick() {
  Z().Sytuacja = RadioButtonTrwala.Checked() ? 1 : 0;
  Wytrzymalosci(w_);
  PokazWlasnosciBetonu();
  for (int k = 0; k < 4; ++k) OpisStali(k);
}

void TFormDaneZelb::RadioButtonObwClick() { PodstawaObciazenKlik(w_, Obciazenia()); }

void TFormDaneZelb::ComboBoxObwChange() { OstrzezenieObwiedni(w_, ComboBoxObw.ItemIndex()); }

void TFormDaneZelb::ComboBoxKlasaChange() {
  const int k = std::clamp(ComboBoxKlasa.ItemIndex(), 0, 10);
  for (double& o : Z().Otulina) o = 0;
  ComboBoxKlasa.SetHint(KlasyEkspozycji[k].Opis);
  PoliczOtulenia(0);
  ComboBoxRysa.SetItemIndex(k > 4 ? 1 : 0);
}

void TFormDaneZelb::ComboBoxObiektChange() {
  TZbrojenieObszaru& z = Z();
  const int i = std::max(0, ComboBoxObiekt.ItemIndex());
  z.Obiekt = kObiekt[i];
  ComboBoxObiekt.SetHint(z.Obiekt == 0 ? "Obustronne wysychanie" : "Jednostronne wysychanie");
  const bool fundament = i == 2;
  ComboBoxPod.SetVisible(fundament);
  LabelPod.SetVisible(fundament);
  z.Podloze = static_cast<std::uint8_t>(std::max(0, ComboBoxPod.ItemIndex()));
  CheckBoxPPoz.SetChecked(false);
  for (double& o : z.Otulina) o = 0;
  PoliczOtulenia(0);
  CheckBoxPPoz.SetVisible(!fundament);
  LabelPPoz.SetVisible(!fundament);
}

void TFormDaneZelb::CheckBoxPPozClick() {
  TStanZelbetuPlyt& s = S();
  TZbrojenieObszaru& z = Z();
  if (ppozWTrakcie_) return;
  ppozWTrakcie_ = true;
  if (!s.JednaGrubosc) {
    Komunikat(w_, "UWAGA", "Wymiarowany obszar musi", "mieć jedną grubość");
    CheckBoxPPoz.SetChecked(false);
    ppozWTrakcie_ = false;
    return;
  }
  if (CheckBoxPPoz.Checked()) {
    // A first protection starts from the class of the last place.
    std::vector<TWarunkiPPoz> ppo;
    if (s.WarunkiPPoz.Klasa == 0 && PlikPPoz(w_).Istnieje() && CzytajPlik(w_, PlikPPoz(w_), ppo) && !ppo.empty())
      s.WarunkiPPoz.Klasa = ppo.back().Klasa;
    klasaPPoz_ = static_cast<std::uint8_t>(WarunkiPPozMiejsca(w_));
    if (klasaPPoz_ == 0) {
      CheckBoxPPoz.SetChecked(false);
      PoliczOtulenia(0);
    } else {
      OtulinyPozarowe(0);
    }
  } else if (z.Pozar != 0) {
    if (Komunikat(w_, "PYTANIE", "Usunąć warunki pożarowe?", "", "Tak", "Nie")) {
      klasaPPoz_ = 0;
      s.WarunkiPPoz.Klasa = 0;
      z.Otulina[0] = z.Otulina[1] = 0;
      PoliczOtulenia(1);
      PoliczOtulenia(2);
    } else {
      CheckBoxPPoz.SetChecked(true);
    }
  }
  z.Pozar = klasaPPoz_;
  SpeedButtonZmienPPoz.SetVisible(klasaPPoz_ != 0);
  SpeedButtonPokazPPoz.SetVisible(klasaPPoz_ != 0);
  ppozWTrakcie_ = false;
}

void TFormDaneZelb::ZapiszDaneZelb() {
  Wyniki& w = w_;
  TStanZelbetuPlyt& s = S();
  TZbrojenieObszaru& z = Z();
  // The load basis.
  ZapiszPodstaweObciazen(w_, Obciazenia());
  if (!RadioButtonObw.Checked()) {
    const std::size_t v = z.Wariant;
    const double p = v >= 1 && v <= w.MnoznikiDodatnie.size() ? w.MnoznikiDodatnie[v - 1] : 1.0;
    const double m = v >= 1 && v <= w.MnoznikiUjemne.size() ? w.MnoznikiUjemne[v - 1] : 1.0;
    if (RodzajObliczen(w.NaglowekZadania) == RodzajObliczenZadania::StatykaLiniowa && p == 1 && m == 1)
      Komunikat(w_, "UWAGA", "Nie ma mnożników obciążenia");
  }
  // The controls.
  z.Beton = static_cast<std::uint8_t>(ComboBoxBet.ItemIndex() + 1);
  z.FctEff = static_cast<float>(TekstNaLiczbe(w.Liczby, Editeff.Text()));
  z.MetodaMomentow = static_cast<std::uint8_t>(std::max(0, ComboBoxMs.ItemIndex()));
  if (z.MetodaMomentow == 2) z.Wykladnik = static_cast<std::int32_t>(TekstNaLiczbe(w.Liczby, EditMs.Text()));
  z.Sytuacja = RadioButtonTrwala.Checked() ? 1 : 0;
  z.Wymuszenie = CheckBoxWym.Checked();
  z.WymuszenieZewnetrzne = RadioButtonZew.Checked();
  z.RysaGora = CheckBoxGora.Checked();
  z.RysaDol = CheckBoxDol.Checked();
  z.RysaGraniczna = static_cast<std::uint8_t>(std::max(0, ComboBoxRysa.ItemIndex()));
  z.BezMinimum = !CheckBoxMin.Checked();
  z.Ekspert = CheckBoxEx.Checked();
  z.DodajWkladki = CheckBoxDodaj.Visible() && CheckBoxDodaj.Checked();
  for (int k = 0; k < 4; ++k) {
    const int wiersz = stal_[k]->ItemIndex() + 1;
    z.Stal[k] = static_cast<std::uint8_t>(wiersz);
    if (wiersz >= 1 && wiersz < kLiczbaGatunkowPNB) {
      z.NazwaStali[k].Ustaw(s.KolumnaFyk[wiersz - 1]);
      z.Fyd[k] = TekstNaLiczbe(w.Liczby, z.Sytuacja == 1 ? s.KolumnaFyd[wiersz - 1] : s.KolumnaFyk[wiersz - 1]);
    }
    z.Srednica[k] = TekstNaLiczbe(w.Liczby, fi_[k]->Text());
    z.Otulina[k] = TekstNaLiczbe(w.Liczby, otulina_[k]->Text());
  }
  z.DeltaC = TekstNaLiczbe(w.Liczby, EditDc.Text());
  z.KlasaEkspozycji = static_cast<std::uint8_t>(std::max(0, ComboBoxKlasa.ItemIndex()));
  z.Konstrukcja = static_cast<std::uint8_t>(std::max(0, ComboBoxKonst.ItemIndex()));
  z.Obiekt = kObiekt[std::max(0, ComboBoxObiekt.ItemIndex())];
  z.Podloze = static_cast<std::uint8_t>(std::max(0, ComboBoxPod.ItemIndex()));
  z.Kruszywo = static_cast<std::uint8_t>(std::max(0, ComboBoxDKrusz.ItemIndex()));
  z.RodzajKruszywa = static_cast<std::uint8_t>(std::max(0, ComboBoxKrusz.ItemIndex()));
  // The layout of the bars.
  z.Biegunowe = CheckBoxBiegun.Checked() ? 1 : 0;
  if (z.Biegunowe) {
    z.XsBiegun = TekstNaLiczbe(w.Liczby, EditXs.Text());
    z.YsBiegun = TekstNaLiczbe(w.Liczby, EditYs.Text());
  } else if (CheckBoxUkos.Checked()) {
    z.KatZbrojenia = TekstNaLiczbe(w.Liczby, EditKat.Text());
  } else {
    z.KatZbrojenia = 0;
  }
  // The description names the place; the set goes to its record.
  ZapiszPolaPowloki(z);
  z.Opis.Ustaw(OpisZestawu(EditOpis.Text(), s.NrMiejsca));
  ZapiszZestaw(w_, std::max(1, s.NrMiejsca), z);
  if (z.Pozar != 0) (void)ZapiszWarunkiPPoz();  // its message is shown
}

// The place's fire record as its record of .PPO; a new file gets as many
// empty records as .ZBO holds.
bool TFormDaneZelb::ZapiszWarunkiPPoz() { return ZapiszWarunkiPPozMiejsca(w_); }

// The bottom covers of dX and/or dY (warstwa 0 both, 1 dX, 2 dY) raised to
// the axis distance of the fire class less half the bar.
void TFormDaneZelb::OtulinyPozarowe(int warstwa) {
  const double a = S().WarunkiPPoz.OdlegloscOsi;
  for (int k = 0; k < 2; ++k) {
    if (warstwa != 0 && warstwa != k + 1) continue;
    const double fi = TekstNaLiczbe(w_.Liczby, fi_[k]->Text());
    if (a - fi / 2 > TekstNaLiczbe(w_.Liczby, otulina_[k]->Text())) otulina_[k]->SetText(Mm(w_, a - fi / 2));
  }
}

void TFormDaneZelb::OstrzezOWarstwach() {
  double c[4], fi[4];
  for (int k = 0; k < 4; ++k) {
    c[k] = TekstNaLiczbe(w_.Liczby, otulina_[k]->Text());
    fi[k] = TekstNaLiczbe(w_.Liczby, fi_[k]->Text());
  }
  OstrzezOWarstwachWJednymMiejscu(w_, c, fi);
}

void TFormDaneZelb::ButtonOKClick() {
  TStanZelbetuPlyt& s = S();
  s.DefiniowanieMiejsca = false;
  if (s.TylkoPodglad || s.PoliczonoWOknie) {
    SetModalResult(ui::mrAbort);
    return;
  }
  if (!PotwierdzNoweObliczenie(w_, true)) {
    SetModalResult(ui::mrAbort);
    return;
  }
  s.ZachowajDanePunktow = CheckBoxUsun.Visible() && !CheckBoxUsun.Checked();
  OstrzezOWarstwach();
  ZapiszDaneZelb();
  s.Menu.IkonyWezlow = false;
  s.BiezaceMiejsca = {std::max(1, s.NrMiejsca)};
  s.ElementyWyroznione.clear();
  SetModalResult(ui::mrOk);
}

void TFormDaneZelb::SpeedButtonObliczClick() {
  ObliczWDialogu(
      w_,
      [this] {
        OstrzezOWarstwach();
        ZapiszDaneZelb();
      },
      ZbrojPlyte);
  ButtonOK.SetFocus();
}

void TFormDaneZelb::SpeedButtonZapiszClick() {
  const TZbrojenieObszaru& z = Z();
  std::vector<std::string> l;
  for (int k = 0; k < 4; ++k) l.push_back(std::to_string(stal_[k]->ItemIndex() + 1));
  for (int k = 0; k < 4; ++k) l.push_back(fi_[k]->Text());
  l.push_back(std::to_string(ComboBoxKlasa.ItemIndex()));
  for (int k = 0; k < 4; ++k) l.push_back(otulina_[k]->Text());
  l.push_back(std::to_string(ComboBoxDKrusz.ItemIndex()));
  l.push_back(std::to_string(ComboBoxKrusz.ItemIndex()));
  (void)z;  // not every path uses it
  if (!ZapiszPlikPreferencji(w_, PlikPreferencji(), l)) return;
  Fiolet(SpeedButtonZapisz);
  SpeedButtonUsun.SetVisible(true);
}

void TFormDaneZelb::SpeedButtonUsunClick() {
  UsunPlikPreferencji(w_, PlikPreferencji());
  SpeedButtonUsun.SetVisible(false);
}

int PokazDaneZelbPlyty(Wyniki& w) {
  TFormDaneZelb f(w);
  return PokazDialogWMiejscu(w, f);
}

namespace {

// The plate's PN-B data dialog as a new place opens it, before its set is read.
const ui::FormRegistration kRejestracjaDanychPlyty = RejestracjaFormy<TFormDaneZelb>("TFormDaneZelb");

}  // namespace

}  // namespace qd6::wyniki
