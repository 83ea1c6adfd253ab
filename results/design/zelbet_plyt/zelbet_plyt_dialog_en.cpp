// "Dane do zbrojenia płyty żelbetowej wg PN-EN 1992-1-1:2008": the EN
// design data of one place of a plate. The window, its activation, the
// concrete and the load source are here; the layers, their covers and the
// bar layout are in zelbet_plyt_dialog_en_warstwy.cpp. The file is long
// because the dialog is one window of some hundred controls.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <vector>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/rejestr.h"
#include "common/rodzaj_obliczen.h"
#include "results/zestaw_okien/klawisze_dialogow.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en_beton.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi_en_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_pozar.h"
#include "results/design/zelbet_plyt/zelbet_plyt_tablice.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/dialogi/odchylka.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/opis_wariantu.h"
#include "results/rejestracja_formy.h"
#include "results/warianty.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

const char* const kPlikPreferencji = "PN-EN_P.dat";
// The load multiplier of the chosen variant, in hundredths.
const char* const kObwiednie[4] = {"Automat wg EN", "Kombinacje wg EN", "Przez sumowanie", "Wybór ze stałych"};

RodzajObliczenZadania Rodzaj(const Wyniki& w) { return RodzajObliczen(w.NaglowekZadania); }

// The load basis of the plate, with the "?" of the envelope and of the
// layered subsoil beside the lists.
TPolaObciazenEN PolaObciazen(TFormDaneZelbEN& f) {
  TPolaObciazenEN p = PolaObciazenEN(f, f.SpeedButtonListaObw);
  p.PomocObw = &f.SpeedButtonObw;
  p.PomocWar = &f.SpeedButtonWarst;
  return p;
}

}  // namespace

TStanZelbetuPlyt& TFormDaneZelbEN::S() { return w_.ZelbetPlyt; }
TZbrojenieObszaru& TFormDaneZelbEN::Z() { return w_.ZelbetPlyt.AktualneDaneZelb; }

TFormDaneZelbEN::TFormDaneZelbEN(Wyniki& w) : Form("TFormDaneZelbEN"), w_(w) {
  SetCaption("Dane do zbrojenia płyty żelbetowej wg PN-EN 1992-1-1:2008");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  grupa_ = {&GroupBoxDx, &GroupBoxDy, &GroupBoxGx, &GroupBoxGy};
  stal_ = {&ComboBoxStDx, &ComboBoxStDy, &ComboBoxStGx, &ComboBoxStGy};
  fi_ = {&ComboBoxFiDx, &ComboBoxFiDy, &ComboBoxFiGx, &ComboBoxFiGy};
  otulina_ = {&EditDx, &EditDy, &EditGx, &EditGy};
  upDown_ = {&UpDownDx, &UpDownDy, &UpDownGx, &UpDownGy};
  etykietaStali_ = {&LabelSDx, &LabelSDy, &LabelSGx, &LabelSGy};
  c_ = {&Label19, &Label21, &Label23, &Label25};
  nom_ = {&Label10, &Label14, &Label15, &Label18};
  otul_ = {&Label13, &Label20, &Label22, &Label24};
  ZbudujNaglowekIObciazenia();
  ZbudujBetonIKruszywo();
  ZbudujMetodeISytuacje();
  ZbudujWarstwy();
  ZbudujUkladIOpcje();
  ZbudujPrzyciski();
  ZbudujSkurcz();
  ZbudujRysy();
  Opisz();
  PodlaczBeton();
  PodlaczObciazenia();
  PodlaczWarstwy();
  PodlaczUkladIOpcje();
}

void TFormDaneZelbEN::ZbudujNaglowekIObciazenia() {
  Label1.SetCaption("Zestaw");
  Label2.SetCaption("danych");
  EditNr.SetHint("Numer aktualnego zestawu danych");
  EditNr.SetReadOnly(true);
  EditNr.SetColor(ui::clYellow);
  EditOpis.SetText("Płyta");
  EditOpis.SetHint("Słowny opis zestawu danych do wymiarowania");

  UstawObciazeniaEN(PolaObciazen(*this));
  ComboBoxNrWar.SetHint("Opis wariantu");
  SpeedButtonListaObw.SetHint("'Lista mnożników i atrybutów'");
  SpeedButtonListaWar.SetHint("'Lista składników dodatkowego wariantu'");
  SpeedButtonObw.SetCaption("?");
  SpeedButtonWarst.SetCaption("?");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&SpeedButtonListaWar, &SpeedButtonObw, &SpeedButtonWarst,
                                                             &ComboBoxNrWar, &ComboBoxObw, &EditMn, &UpDownMn})
    c->SetVisible(false);
}

void TFormDaneZelbEN::ZbudujBetonIKruszywo() {
  GroupBoxBeton.SetCaption(" Beton ");
  ComboBoxBet.Style = ui::csDropDownList;
  ComboBoxBet.SetHint("Gatunek betonu");
  Label3.SetCaption("Acc");
  Label4.SetCaption("Act");
  ComboBoxAcc.SetHint("Współczynnik korekcyjny wytrzymałości na ściskanie");
  ComboBoxAct.SetHint("Współczynnik korekcyjny wytrzymałości na rozciąganie");
  for (ui::ComboBox* c : {&ComboBoxAcc, &ComboBoxAct}) {
    c->Items().Add("1,0");
    c->Items().Add("0,8");
  }
  LabelKt.SetCaption("Kt");
  ComboBoxKt.SetHint("Współczynnik zależny od czasu");
  ComboBoxKt.Items().Add("1,0");
  ComboBoxKt.Items().Add("0,85");
  for (ui::SpeedButton* b : {&SpeedButtonAcc, &SpeedButtonAct, &SpeedButtonKt, &SpeedButtonHelpCem}) b->SetCaption("?");
  Label5.SetCaption("Wiek betonu");
  Label12.SetCaption("(obciążenie)");
  EditCzas.SetText("28 dni");
  EditCzas.SetHint("Wiek betonu w chwili obciążenia");
  Label6.SetCaption("Cement");
  ComboBoxCem.Style = ui::csDropDownList;
  ComboBoxCem.SetHint("Rodzaj cementu");
  for (const char* k : {"klasa R", "klasa N", "klasa S"}) ComboBoxCem.Items().Add(k);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelKt, &ComboBoxKt, &SpeedButtonKt}) c->SetVisible(false);

  GroupBoxKon.SetCaption(" Kruszywo ");
  Label7.SetCaption("Konstrukcja");
  Label8.SetCaption("Kruszywo");
  Label9.SetCaption("Średnica kruszywa");
  ComboBoxKonst.Style = ui::csDropDownList;
  ComboBoxKonst.Items().Add("Monolityczna");
  ComboBoxKonst.Items().Add("Prefabrykowana");
  ComboBoxKrusz.Style = ui::csDropDownList;
  ComboBoxKrusz.SetHint("Rodzaj kruszywa użytego do betonu");
  for (const char* k : {"Bazaltowe", "Kwarcowe", "Wapienne", "Piaskowcowe"}) ComboBoxKrusz.Items().Add(k);
  ComboBoxDKrusz.Style = ui::csDropDownList;
  for (const char* k : {"4 mm", "8 mm", "16 mm", "31,5 mm", "63 mm"}) ComboBoxDKrusz.Items().Add(k);
}

void TFormDaneZelbEN::ZbudujMetodeISytuacje() {
  GroupBoxPN.SetCaption(" Metoda ");
  ComboBoxMs.Style = ui::csDropDownList;
  for (const char* k : {"Standardowa", "ENV-1992-1-1:1991", "ENV-1992-1-1:1991 mod"}) ComboBoxMs.Items().Add(k);
  EditMs.SetText("1000");
  EditMs.SetVisible(false);
  SpeedButtonMet.SetCaption("?");
  CheckBoxMin.SetCaption("Min.zbrojenie z warunku nośności");
  Label26.SetCaption("przekroju betonowego");
  SpeedButtonMinZbr.SetCaption("?");

  // The form's own state before a set is shown: persistent, for Poland.
  UstawSytuacjeEN(PolaSytuacjiEN(*this, SpeedButtonSyt), " Sytuacja        ", "dla Polski");
  SpeedButtonSyt.SetHint("Definicje sytuacji");
  CheckBoxMcr.SetChecked(true);
}

void TFormDaneZelbEN::ZbudujPrzyciski() {
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.GetFont().Color = ui::clRed;
  LabelEnter.SetVisible(false);
  LabelPr_1.SetCaption("Próbne");
  LabelPr_2.SetCaption("liczenie");
  const char* const warstwy[4] = {"dX", "dY", "gX", "gY"};
  ui::SpeedButton* przyciski[4] = {&SpeedButtonDx, &SpeedButtonDy, &SpeedButtonGx, &SpeedButtonGy};
  for (int k = 0; k < 4; ++k) przyciski[k]->SetCaption(warstwy[k]);
  SpeedButtonOblicz.SetCaption("Oblicz");
  SpeedButtonOblicz.SetHint("Obliczenia zbrojenia niezbędnego");
  SpeedButtonOblicz.SetVisible(false);
  SpeedButtonZapisz.SetCaption("Zapisz");
  SpeedButtonZapisz.SetHint("Zapisz plik preferencji wymiarowania");
  SpeedButtonUsun.SetCaption("Usuń");
  SpeedButtonUsun.SetHint("Usuń plik preferencji wymiarowania");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zapamiętanie danych i obliczenie zbrojenia");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  SpeedButtonAnuluj.SetHint("Zamykanie okna bez dalszych działań");
}

// The set's number and description, the concrete and the aggregate beside
// the load basis, the method and the situation; the four layers with the
// buttons that make two layers alike under them; the exposure beside the
// bar layout; the options; the crack-driven bars beside the shrinkage
// minimum; the buttons. Labels the dialog writes later are measured with
// the longest they show.
void TFormDaneZelbEN::Opisz() {
  // The bottom layers have the buttons of a filigree plate's precast part
  // beside the bar; a cover shows "c nom" or, above the minimum, "Otul".
  ui::SpeedButton* filigran[4][2] = {{&SpeedButtonFiliXPl, &SpeedButtonFiliXMi},
                                     {&SpeedButtonFiliYPl, &SpeedButtonFiliYMi},
                                     {nullptr, nullptr},
                                     {nullptr, nullptr}};
  std::vector<ui::Item> warstwy;
  for (int k = 0; k < 4; ++k) {
    const ui::Item fi = filigran[k][0]
                            ? ui::Item(ui::Row{ui::Chars(*fi_[k], 5), ui::Item(filigran[k][0]).Texts({"+100"}),
                                               ui::Item(filigran[k][1]).Texts({"-100"})}.Gap(2))
                            : ui::Chars(*fi_[k], 5);
    warstwy.push_back(OpisWarstwyEN(*grupa_[k], *stal_[k], *etykietaStali_[k], fi,
                                    ui::Stack{ui::Row{c_[k], nom_[k]}.Gap(1), otul_[k]}, *otulina_[k], *upDown_[k]));
  }
  ui::Describe(
      *this,
      {
          ui::Row{ui::Column{ui::Row{ui::Column{&Label1, &Label2}.Gap(0), ui::Chars(EditNr, 3), ui::Chars(EditOpis, 36)},
                             ui::Group(GroupBoxBeton,
                                       {ui::Grid(4, {ui::Empty(), &Label3, &Label4, &LabelKt, ui::Chars(ComboBoxBet, 8),
                                                     ui::Row{ui::Chars(ComboBoxAcc, 4), &SpeedButtonAcc},
                                                     ui::Row{ui::Chars(ComboBoxAct, 4), &SpeedButtonAct},
                                                     ui::Row{ui::Chars(ComboBoxKt, 4), &SpeedButtonKt}}),
                                        ui::Row{ui::Column{&Label5, &Label12}.Gap(0), ui::Spin(EditCzas, UpDownCzas, 7),
                                                &Label6, &ComboBoxCem, &SpeedButtonHelpCem},
                                        ui::Grid(3, {ui::Item(&LabelEcm).Texts({"Ecm:44000 MPa"}),
                                                     ui::Item(&LabelNi).Texts({"ni:0,2"}),
                                                     ui::Item(&LabelFck).Texts({"fck: 100,00"}),
                                                     ui::Item(&LabelFcd).Texts({"fcd: 100,00"}),
                                                     ui::Item(&LabelFctm).Texts({"fctm: 10,00"}),
                                                     ui::Item(&LabelFctk).Texts({"fctk: 10,00"})})}),
                             ui::Group(GroupBoxKon, ui::Grid(3, {&Label7, &Label8, &Label9, &ComboBoxKonst, &ComboBoxKrusz,
                                                                 &ComboBoxDKrusz}))},
                  ui::Column{OpisObciazenEN(PolaObciazen(*this)),
                             ui::Group(GroupBoxPN, {ui::Row{&ComboBoxMs, ui::Stack{ui::Chars(EditMs, 6), &SpeedButtonMet}},
                                                    ui::Row{&CheckBoxMin, &SpeedButtonMinZbr},
                                                    ui::Row{ui::Space(10, 0), &Label26}}),
                             OpisSytuacjiEN(PolaSytuacjiEN(*this, SpeedButtonSyt))}},
          ui::Grid(4, {warstwy[0], warstwy[1], warstwy[2], warstwy[3], ui::Empty(),
                       ui::Row{&SpeedButtonDolne, &SpeedButtonOtD, &Labelmm}, ui::Empty(),
                       ui::Row{&SpeedButtonGorne, &SpeedButtonOtG}}),
          ui::Row{ui::Group(GroupBoxEksp, ui::Grid(3, {&Label16, ui::Chars(EditGoraEks, 4), &SpeedButtonEkspo, &Label17,
                                                       ui::Chars(EditDolEks, 4), &SpeedButtonOtul})),
                  ui::Group(GroupBoxUklad,
                            ui::Grid(3, {&CheckBoxBiegun, &SpeedButtonBiegun,
                                         ui::Row{&SpeedButtonSc, &LabelXs, ui::Spin(EditXs, UpDownXs, 8), &LabelYs,
                                                 ui::Spin(EditYs, UpDownYs, 8)},
                                         &CheckBoxUkos, &SpeedButtonUkos,
                                         ui::Row{&LabelKat, ui::Spin(EditKat, UpDownKat, 5)}}))},
          ui::Row{ui::Column{&CheckBoxEx, ui::Row{ui::Space(10, 0), &Label11}}.Gap(0), &SpeedButtonEksp,
                  ui::Column{&CheckBoxDodaj, &CheckBoxMcr, ui::Row{&CheckBoxUsun, &SpeedButtonPamiec}}.Gap(2),
                  ui::Column{&CheckBoxPpoz, ui::Row{&SpeedButtonZmienPpoz, &SpeedButtonPokazPpoz}}},
          ui::Row{ui::Column{&CheckBoxRysy,
                             ui::Group(GroupBoxRysy,
                                       ui::Grid(3, {&CheckBoxGora, ui::Chars(ComboBoxGora, 6),
                                                    ui::Row{&SpeedButtonDaneDoRys, &SpeedButtonDoRys, &SpeedButtonHelpNaRyse},
                                                    &CheckBoxDol, ui::Chars(ComboBoxDol, 6),
                                                    ui::Item(&LabelWariant).Texts({"Wariantów do rys: 999"})}))},
                  ui::Group(GroupBoxSkurcz,
                            {ui::Row{&Label27, &SpeedButtonSigma, &SpeedButtonSrednie, &SpeedButtonSkurcz},
                             ui::Row{ui::Column{&CheckBoxSkurczX, &CheckBoxSkurczY}.Gap(2), ui::Chars(ComboBoxRysa, 6),
                                     ui::Chars(ComboBoxNrGraw, 10), &SpeedButtonGraw}})},
          ui::Buttons{&SpeedButtonZapisz, &SpeedButtonUsun, ui::Column{&LabelPr_1, &LabelPr_2}.Gap(0), &SpeedButtonDx,
                      &SpeedButtonDy, &SpeedButtonGx, &SpeedButtonGy, &SpeedButtonOblicz, ui::Stretch(), &LabelEnter,
                      &SpeedButtonAnuluj, &ButtonOK},
      });
}

// ---- the concrete ----

void TFormDaneZelbEN::PodlaczBeton() {
  OnShow = [this](ui::Component*) { FormActivate(); };
  auto porada = [this](const char* haslo) {
    PokazOpisHasla(w_.Sufler, 2, haslo);
    ButtonOK.SetFocus();
  };
  ComboBoxBet.OnChange = [this](ui::Component*) { ComboBoxBetChange(); };
  ComboBoxCem.OnChange = [this](ui::Component*) {
    Z().KlasaCementu = static_cast<std::uint8_t>(std::max(0, ComboBoxCem.ItemIndex()));
    Wytrzymalosci();
    PokazWytrzymalosci();
    ZmienMiejsce([this](TZbrojenieBelki& b) { b.KlasaCementu = Z().KlasaCementu; });
  };
  for (ui::ComboBox* c : {&ComboBoxAcc, &ComboBoxAct, &ComboBoxKt}) {
    c->OnClick = [this](ui::Component*) { WspolczynnikiZmiana(); };
    c->OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
      if (KlawiszPolaLiczby(k, LabelEnter)) WspolczynnikiZmiana();
    };
  }
  EditCzas.OnChange = [this](ui::Component*) { CzasZmiana(); };
  EditCzas.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      LabelEnter.SetVisible(false);
      EditCzas.SetText(std::to_string(Z().WiekBetonu) + " dni");
      ButtonOK.SetFocus();
    } else if (k == '\b' || (k >= '0' && k <= '9')) {
      LabelEnter.SetVisible(true);
    } else {
      k = 0;
    }
  };
  UpDownCzas.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    const int t = static_cast<int>(std::nearbyint(TekstNaLiczbe(w_.Liczby, EditCzas.Text())));
    EditCzas.SetText(std::to_string(WiekPoStrzalce(t, b == ui::btNext)) + " dni");
    ButtonOK.SetFocus();
  };
  SpeedButtonHelpCem.OnClick = [this](ui::Component*) {
    PokazCementy(w_, ComboBoxCem.ItemIndex());
  };
  SpeedButtonAcc.OnClick = [porada](ui::Component*) { porada("Żelbet/Acc"); };
  SpeedButtonAct.OnClick = [porada](ui::Component*) { porada("Żelbet/Act"); };
  SpeedButtonKt.OnClick = [porada](ui::Component*) { porada("Żelbet/Kt"); };
  ComboBoxKrusz.OnChange = [this](ui::Component*) {
    Z().RodzajKruszywa = static_cast<std::uint8_t>(std::max(0, ComboBoxKrusz.ItemIndex()));
    Wytrzymalosci();
    PokazWytrzymalosci();
  };
  ComboBoxDKrusz.OnChange = [this](ui::Component*) {
    Z().Kruszywo = static_cast<std::uint8_t>(std::max(0, ComboBoxDKrusz.ItemIndex()));
    PrzeliczOtulenia();
  };
}

void TFormDaneZelbEN::Wytrzymalosci() { WytrzymalosciBetonuEN(Z(), Z().Fck); }

void TFormDaneZelbEN::PokazWytrzymalosci() {
  PokazWytrzymalosciBetonu(w_, {LabelEcm, LabelFck, LabelFcd, LabelFctm, LabelFctk});
  LabelNi.SetCaption("ni:" + FormatujWartosc(w_.Liczby, 0, 4, 0, Z().Poisson));
}

// "Inny": the strength asked until it is given; false when the prompt was
// cancelled (the list is back at the stored class).
bool TFormDaneZelbEN::PytajFck() { return ZadajInnyBeton(w_, ComboBoxBet); }

void TFormDaneZelbEN::ComboBoxBetChange() {
  TZbrojenieObszaru& z = Z();
  const int i = ComboBoxBet.ItemIndex();
  if (i < 0) return;
  const std::string klasa = ComboBoxBet.Items()[i];
  if (klasa != "Inny") {
    z.Fck = TekstNaLiczbe(w_.Liczby, klasa.substr(1, 2));
  } else {
    // A cancelled prompt leaves the class the set had; the loop ends only
    // on a strength, or on a cancel while the stored class has one.
    for (;;) {
      (void)PytajFck();  // the loop looks at the strength it left
      if (z.Fck != 0) break;
      Komunikat(w_, "INFORMACJA", "Wytrzymałość fck", "nie może być zerowa");
    }
  }
  if (ComboBoxBet.ItemIndex() == i) z.Beton = static_cast<std::uint8_t>(i + 1);
  Wytrzymalosci();
  PokazWytrzymalosci();
  // A new class may change the structural class of the covers.
  SpeedButtonOtulClick();
  ZmienMiejsce([&z](TZbrojenieBelki& b) { b.KlasaBetonu = z.Beton; });
}

// αcc, αct and kt from their texts, held to their lower limits.
void TFormDaneZelbEN::WspolczynnikiZmiana() {
  WspolczynnikiBetonuZPol(w_.Liczby, ComboBoxAcc, ComboBoxAct, ComboBoxKt, Z());
  Wytrzymalosci();
  PokazWytrzymalosci();
  // The items of the two factors, 255 for a typed value of neither.
  auto pozycja = [](const ui::ComboBox& c) -> std::uint8_t {
    for (int i = 0; i < c.Items().Count(); ++i)
      if (c.Items()[i] == c.Text()) return static_cast<std::uint8_t>(i);
    return 255;
  };
  ZmienMiejsce([&](TZbrojenieBelki& b) {
    b.AlfaCc = pozycja(ComboBoxAcc);
    b.AlfaCt = pozycja(ComboBoxAct);
  });
}

void TFormDaneZelbEN::CzasZmiana() {
  TZbrojenieObszaru& z = Z();
  int t = static_cast<int>(std::nearbyint(TekstNaLiczbe(w_.Liczby, EditCzas.Text())));
  if (t < 3) {
    t = 3;
    EditCzas.SetText("3 dni");
  }
  const bool kt = t > 28;
  for (ui::Control* c : std::initializer_list<ui::Control*>{&ComboBoxKt, &LabelKt, &SpeedButtonKt}) c->SetVisible(kt);
  z.WiekBetonu = t;
  Wytrzymalosci();
  PokazWytrzymalosci();
  ZmienMiejsce([t](TZbrojenieBelki& b) { b.WiekBetonu = static_cast<std::uint8_t>(t & 0xFF); });
}

// ---- the load source ----

void TFormDaneZelbEN::PodlaczObciazenia() {
  RadioButtonWar.OnClick = [this](ui::Component*) { RadioButtonObwClick(); };
  RadioButtonObw.OnClick = [this](ui::Component*) { RadioButtonObwClick(); };
  ComboBoxObw.OnChange = [this](ui::Component*) { ComboBoxObwChange(); };
  ComboBoxNrWar.OnChange = [this](ui::Component*) { ComboBoxNrWarChange(); };
  EditMn.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (KlawiszPolaLiczby(k, LabelEnter)) MnoznikEnter();
  };
  UpDownMn.OnClick = [this](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    MnoznikWariantuPoStrzalce(w_, EditMn, b == ui::btNext);
    ButtonOK.SetFocus();
  };
  SpeedButtonListaObw.OnClick = [this](ui::Component*) {
    TOknoZelbetu& o = S().Okno;
    const int i = ComboBoxObw.ItemIndex();
    const std::string t = i >= 0 ? ComboBoxObw.Items()[i] : "";
    if (Rodzaj(w_) <= RodzajObliczenZadania::StatykaWielokrotna) {
      w_.BiezacyWariant = 0;
      if (t == "Automat wg EN") {
        w_.Menu.AutomatEN = true;
        if (o.ListaAtrybutowPNEN) o.ListaAtrybutowPNEN();
        return;
      }
      if (t == "Kombinacje wg EN") {
        if (o.ListaKombinacjiEN) o.ListaKombinacjiEN(0);
        return;
      }
      w_.Menu.SumujObw = true;
    }
    if (o.ListaAtrybutowPNB) o.ListaAtrybutowPNB();
  };
  SpeedButtonListaWar.OnClick = [this](ui::Component*) {
    w_.BiezacyWariant = ComboBoxNrWar.ItemIndex() + 1;
    if (S().Okno.ListaSkladowychWariantu) S().Okno.ListaSkladowychWariantu(w_.BiezacyWariant);
  };
  SpeedButtonObw.OnClick = [this](ui::Component*) {
    static const char* const hasla[4] = {"Obwiednia/Automat wg EN", "Obwiednia/Kombinacje EN", "Obwiednia/Sumowanie",
                                         "Obwiednia/Wybór ze stałych"};
    const int i = ComboBoxObw.ItemIndex();
    const std::string t = i >= 0 ? ComboBoxObw.Items()[i] : "";
    for (int k = 0; k < 4; ++k)
      if (t == kObwiednie[k]) PokazOpisHasla(w_.Sufler, 2, hasla[k]);
    ButtonOK.SetFocus();
  };
  SpeedButtonWarst.OnClick = [this](ui::Component*) {
    PokazOpisHasla(w_.Sufler, 2, "Wyniki dla podłoża uwarstwionego");
    w_.NaglowekZadania.Bajt259 = 1;
    (void)ZapiszNaglowekZadania(w_);  // not reported: the file keeps its last header
  };
}

void TFormDaneZelbEN::RadioButtonObwClick() {
  const bool obw = RadioButtonObw.Checked();
  PokazPodstaweObciazen(Z(), obw, RadioButtonObw, RadioButtonWar, ComboBoxObw, ComboBoxNrWar,
                        {&ComboBoxObw, &SpeedButtonObw, &SpeedButtonListaObw},
                        {&ComboBoxNrWar, &SpeedButtonListaWar, &EditMn, &UpDownMn});
  if (!obw) ComboBoxNrWarChange();
}

void TFormDaneZelbEN::ComboBoxObwChange() {
  const int i = ComboBoxObw.ItemIndex();
  const std::string t = i >= 0 ? ComboBoxObw.Items()[i] : "";
  if (t == "Przez sumowanie" && Rodzaj(w_) == RodzajObliczenZadania::StatykaLiniowa)
    Komunikat(w_, "UWAGA", "Nie zalecany sposób liczenia", "obwiedni");
  if (t == "Kombinacje wg EN" && !w_.Plik("DEN", 1).Istnieje()) {
    Komunikat(w_, "UWAGA", "Nie ma kombinacji wg PN-EN");
    ComboBoxObw.SetItemIndex(0);
    ButtonOK.SetFocus();
    return;
  }
  if ((t == "Automat wg EN" || t == "Przez sumowanie") && !SaWariantyZmienne(w_))
    Komunikat(w_, "UWAGA", "Nie ma obciążeń zmiennych");
  if (t == "Wybór ze stałych") {
    const int stale = LiczbaWariantowStalych(w_);
    if (stale < 2) {
      Komunikat(w_, "UWAGA", "Za mało obciążeń stałych", "(" + std::to_string(stale) + ")");
      RadioButtonWar.SetChecked(true);
    }
  }
  ButtonOK.SetFocus();
}

// The multiplier follows the chosen variant: a permanent one is designed
// with 1.35, any other with 1.50, unless the user gave another factor.
void TFormDaneZelbEN::ComboBoxNrWarChange() {
  const std::int32_t v = ComboBoxNrWar.ItemIndex() + 1;
  const RodzajObliczenZadania r = Rodzaj(w_);
  const bool lista = v > w_.LiczbaBazowych() || r == RodzajObliczenZadania::StatykaNieliniowa ||
                     r == RodzajObliczenZadania::PlytaZarysowana;
  SpeedButtonListaWar.SetVisible(lista);
  EditMn.SetVisible(true);
  MnoznikWybranegoWariantu(w_, v, lista, EditMn, UpDownMn, ui::clWhite);
}

void TFormDaneZelbEN::MnoznikEnter() {
  MnoznikWariantuPoEnter(w_, EditMn);
  ButtonOK.SetFocus();
}

// ---- activation ----

void TFormDaneZelbEN::FormActivate() {
  if (aktywowany_) return;
  aktywowany_ = true;
  Wyniki& w = w_;
  TStanZelbetuPlyt& s = S();
  TZbrojenieObszaru& z = Z();
  if (w.Sufler.PokazSuflera) PokazOpisHasla(w.Sufler, 1, "Żelbet/Wymiarowanie płyt");
  const bool uwarstwione = w.NaglowekZadania.RodzajPodloza == 1;
  SpeedButtonWarst.SetVisible(uwarstwione);
  CzytajMiejsceBelki();
  wypelnianie_ = true;
  pierwszyKrok_[0] = pierwszyKrok_[1] = true;
  const bool zbo = PlikZestawow(w).Istnieje();
  const bool nowy = !zbo || s.DefiniowanieMiejsca;
  const bool preferencje = IstniejePlikPreferencji(w, kPlikPreferencji);
  const bool tylkoOdczyt = s.TylkoOdczytDanych;
  SpeedButtonZapisz.SetVisible(!tylkoOdczyt);
  SpeedButtonUsun.SetVisible(!tylkoOdczyt && preferencje);
  if (nowy && preferencje) SpeedButtonZapisz.GetFont().Color = ui::clPurple;
  ComboBoxObw.Items().Clear();
  if (Rodzaj(w) > RodzajObliczenZadania::StatykaWielokrotna) {
    ComboBoxObw.Items().Add("Wybór ze stałych");
  } else {
    for (const char* k : kObwiednie) ComboBoxObw.Items().Add(k);
  }
  ComboBoxObw.SetItemIndex(0);
  // The material of the region.
  TMaterial mat{};
  CzytajMaterial(w, s.MaterialBiezacy, mat);
  ComboBoxBet.Items().Clear();
  for (const std::string& k : KlasyBetonu(true)) ComboBoxBet.Items().Add(k);
  ComboBoxBet.SetItemIndex(z.Beton - 1);
  RadioButtonObw.SetVisible(w.LiczbaBazowych() > 1);
  WypelnijListeWariantow(w, ComboBoxNrWar, ".");
  if (!zbo) {
    z.Beton = mat.Klasa;
    z.WiekBetonu = 28;
    z.AlfaCC = z.AlfaCT = 1;
    z.Kt = 1;
    z.KlasaCementu = 1;
    z.RodzajKruszywa = mat.Kruszywo;
    z.Sytuacja = 1;
    z.PlytaBelka = 1;
  } else {
    // A pole just picked in the drawing outlives the set read again.
    const double xs = z.XsBiegun, ys = z.YsBiegun;
    const std::int64_t n = LiczbaZestawow(w);
    (void)CzytajZestaw(w, static_cast<std::int32_t>(std::min<std::int64_t>(std::max(1, s.NrMiejsca), n)), z);  // a set the file does not hold leaves the data as they were
    if (s.ZadaniaWyboru & ZwSrodekLuku) {
      z.Biegunowe = 1;
      z.XsBiegun = xs;
      z.YsBiegun = ys;
    }
  }
  if (nowy) CzytajPreferencjeZelb(w, SciezkaPreferencji(w, kPlikPreferencji));
  pozar_.Czytaj();
  PrzygotujFiligran();
  PokazObciazenia(zbo);
  PokazBeton();
  PokazWarstwy();
  WypelnijWariantyGrawitacyjne();
  ComboBoxRysa.SetItemIndex(zbo ? std::clamp(4 - z.RysaGraniczna, 0, 2) : 1);
  CheckBoxSkurczX.SetChecked(z.SkurczX != 0);
  CheckBoxSkurczY.SetChecked(z.SkurczY != 0);
  PokazUkladIPrzelaczniki();
  PokazRysy();
  PokazPozar();
  if (Rodzaj(w) == RodzajObliczenZadania::ObciazeniaWyjatkowe) UkladObciazenWyjatkowych();
  if (tylkoOdczyt) UstawTylkoOdczyt();
  wypelnianie_ = false;
  if (w.NaglowekZadania.Bajt259 == 0 && uwarstwione) SpeedButtonWarst.Click();
  if (w.Dialogi.FokusNaOK)
    ButtonOK.SetFocus();
  else
    EditOpis.SetFocus();
}

// The load source of the set: a new set takes the one load case of the
// task when there is one, else the envelope.
void TFormDaneZelbEN::PokazObciazenia(bool zestawy) {
  Wyniki& w = w_;
  TZbrojenieObszaru& z = Z();
  const RodzajObliczenZadania r = Rodzaj(w);
  if (!zestawy) {
    if (z.RodzajObwiedni != 0) {
      (z.Wariant != 0 ? RadioButtonWar : RadioButtonObw).SetChecked(true);
    } else if (w.LiczbaBazowych() == 1) {
      z.Wariant = 1;
      RadioButtonWar.SetChecked(true);
      RadioButtonObw.SetVisible(false);
      w.Menu.ObliczenWar = true;
    } else {
      RadioButtonObw.SetChecked(true);
    }
  } else if (r == RodzajObliczenZadania::PlytaZarysowana) {
    z.Wariant = w.LiczbaBazowych() == 1 ? 1 : 0;
    (z.Wariant != 0 ? RadioButtonWar : RadioButtonObw).SetChecked(true);
    GroupBoxObc.SetEnabled(true);
    SpeedButtonListaWar.SetVisible(true);
  } else {
    (z.Wariant != 0 ? RadioButtonWar : RadioButtonObw).SetChecked(true);
    if (r != RodzajObliczenZadania::StatykaNieliniowa)
      GroupBoxObc.SetEnabled(LiczbaZestawow(w) == 1 && std::max(1, S().NrMiejsca) == 1);
  }
  // A radio button already checked by the form's own state runs no click:
  // the group is shown for the set either way.
  RadioButtonObwClick();
}

void TFormDaneZelbEN::PokazBeton() {
  Wyniki& w = w_;
  TStanZelbetuPlyt& s = S();
  TZbrojenieObszaru& z = Z();
  TMaterial mat{};
  CzytajMaterial(w, s.MaterialBiezacy, mat);
  const std::string nazwa = mat.Nazwa.Tekst();
  ComboBoxBet.SetItemIndex(z.Beton - 1);
  if (nazwa.find("Inny") == std::string::npos) {
    const std::size_t c = nazwa.find('C'), u = nazwa.find('/');
    if (c != std::string::npos) z.Fck = TekstNaLiczbe(w.Liczby, nazwa.substr(c + 1, 2));
    // The cube strength is the whole number after "/" (C90/105: 105).
    if (u != std::string::npos) z.WytrzKlasy = std::atof(nazwa.c_str() + u + 1);
  } else {
    (void)PytajFck();  // a cancelled prompt leaves the class the set had
  }
  if (z.EkspozycjaGora != 0 && z.EkspozycjaDol != 0) {
    static const char* const klasy[11] = {"X0", "XC1", "XC2", "XC3", "XC4", "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
    EditGoraEks.SetText(klasy[std::min<int>(z.EkspozycjaGora, 10)]);
    EditDolEks.SetText(klasy[std::min<int>(z.EkspozycjaDol, 10)]);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&EditGoraEks, &EditDolEks, &Label16, &Label17})
      c->SetVisible(true);
  }
  ComboBoxDKrusz.SetItemIndex(std::min<int>(z.Kruszywo, 4));
  CheckBoxEx.SetChecked(z.Ekspert != 0);
  if (!s.NazwaFragmentu.empty()) EditOpis.SetText(s.NazwaFragmentu);
  else if (!z.Opis.Tekst().empty()) EditOpis.SetText(z.Opis.Tekst());
  EditNr.SetText(std::to_string(std::max(1, s.NrMiejsca)));
  if (z.WiekBetonu <= 0) z.WiekBetonu = 28;
  EditCzas.SetText(std::to_string(z.WiekBetonu) + " dni");
  CzasZmiana();
  ComboBoxCem.SetItemIndex(std::min<int>(z.KlasaCementu, 2));
  auto pokaz = [this](ui::ComboBox& c, double v) {
    if (v != 1 && v != 0) c.SetText(G4(w_, v));
    else c.SetItemIndex(0);
  };
  pokaz(ComboBoxAcc, z.AlfaCC);
  pokaz(ComboBoxAct, z.AlfaCT);
  pokaz(ComboBoxKt, z.Kt);
  ComboBoxKrusz.SetItemIndex(std::min<int>(z.RodzajKruszywa, 3));
  CheckBoxRP.SetChecked(z.BezZalacznikaPL == 0);
  Wytrzymalosci();
  PokazWytrzymalosci();
  ComboBoxKonst.SetItemIndex(std::min<int>(z.Konstrukcja, 1));
  ComboBoxMs.SetItemIndex(std::min<int>(z.MetodaMomentow, 2));
  if (z.MetodaMomentow == 2) ComboBoxMs.OnChange(&ComboBoxMs);
}

void TFormDaneZelbEN::PokazUkladIPrzelaczniki() {
  TStanZelbetuPlyt& s = S();
  TZbrojenieObszaru& z = Z();
  CheckBoxBiegun.SetChecked(z.Biegunowe == 1);
  if (z.Biegunowe == 0) CheckBoxUkos.SetChecked(z.KatZbrojenia != 0);
  (z.Sytuacja == 1 ? RadioButtonTrwala : (z.Sytuacja == 2 ? RadioButtonPozar : RadioButtonWyjatkowa)).SetChecked(true);
  SytuacjaClick();
  CheckBoxMin.SetChecked(z.BezMinimum == 0);
  // Provided reinforcement of an earlier design may be kept or removed.
  PokazUsunZadane(w_, CheckBoxUsun, SpeedButtonPamiec, nullptr);
  if (s.TylkoPodglad) {
    for (ui::Control* c : std::initializer_list<ui::Control*>{&UpDownCzas, &UpDownDx, &UpDownDy, &UpDownGx, &UpDownGy,
                                                               &LabelPr_1, &LabelPr_2, &SpeedButtonDx, &SpeedButtonDy,
                                                               &SpeedButtonGx, &SpeedButtonGy, &UpDownXs, &UpDownYs})
      c->SetVisible(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&GroupBoxBeton, &GroupBoxObc, &GroupBoxPN, &GroupBoxDx,
                                                               &GroupBoxDy, &GroupBoxGx, &GroupBoxGy, &GroupBoxUklad,
                                                               &GroupBoxKon, &GroupBoxSytuacja, &CheckBoxDodaj,
                                                               &GroupBoxRysy})
      c->SetEnabled(false);
    EditOpis.SetReadOnly(true);
    ButtonOK.SetHint("Zamykanie okna");
  }
  CheckBoxDodaj.SetChecked(z.DodajWkladki != 0);
  CheckBoxMcr.SetChecked(z.BezMcr == 0);
}

void TFormDaneZelbEN::UstawTylkoOdczyt() {
  std::vector<ui::Component*> doObejrzenia{this};
  while (!doObejrzenia.empty()) {
    ui::Component* c = doObejrzenia.back();
    doObejrzenia.pop_back();
    for (ui::Component* d : c->Components()) doObejrzenia.push_back(d);
    if (c == &EditNr) continue;
    if (auto* e = dynamic_cast<ui::Edit*>(c)) e->SetColor(ui::clYellow);
    if (auto* l = dynamic_cast<ui::ComboBox*>(c)) l->SetColor(ui::clYellow);
  }
  EditOpis.SetReadOnly(true);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&CheckBoxDodaj, &CheckBoxUsun, &SpeedButtonPamiec,
                                                             &CheckBoxRysy, &SpeedButtonDaneDoRys, &SpeedButtonOblicz})
    c->SetVisible(false);
  // The fire conditions are shown ("Pokaż"), not changed.
  for (ui::Control* c : std::initializer_list<ui::Control*>{&CheckBoxEx, &CheckBoxSkurczX, &CheckBoxSkurczY, &CheckBoxMcr,
                                                             &CheckBoxPpoz, &SpeedButtonZmienPpoz})
    c->SetEnabled(false);
  SpeedButtonAnuluj.SetVisible(!S().TylkoPodglad);
}

// ---- the situation ----

void TFormDaneZelbEN::SytuacjaClick() {
  TZbrojenieObszaru& z = Z();
  z.Sytuacja = RadioButtonTrwala.Checked() ? 1 : (RadioButtonPozar.Checked() ? 2 : 0);
  CheckBoxRP.SetVisible(z.Sytuacja == 1);
  Wytrzymalosci();
  PokazWytrzymalosci();
  for (int k = 0; k < 4; ++k) {
    z.Fyd[k] = FydEN(FykZTekstuEN(z.NazwaStali[k].Tekst()), z.Sytuacja);
    etykietaStali_[k]->SetCaption("fyd= " + FormatujLiczbe(w_.Liczby, 0, z.Fyd[k]) + " MPa");
  }
  // The place counts its situations otherwise: 0 persistent, 1 accidental.
  ZmienMiejsce([&z](TZbrojenieBelki& b) { b.Sytuacja = z.Sytuacja == 1 ? 0 : (z.Sytuacja == 0 ? 1 : 2); });
}

// ---- storing ----

bool TFormDaneZelbEN::PrzepiszDaneZelb() {
  Wyniki& w = w_;
  TStanZelbetuPlyt& s = S();
  TZbrojenieObszaru& z = Z();
  const UstawieniaLiczb& u = w.Liczby;
  s.KodWyboruObwiedni = 1;
  if (s.KompozytZadany.empty()) z.EsStaliInnej = 0;
  if (RadioButtonObw.Checked()) {
    z.Wariant = 0;
    z.RodzajObwiedni = Rodzaj(w) <= RodzajObliczenZadania::StatykaWielokrotna
                           ? static_cast<std::uint8_t>(std::max(0, ComboBoxObw.ItemIndex()) + 1)
                           : 4;
    if (!ZapiszObwiedniaEN(w, z.RodzajObwiedni)) return false;
  } else {
    z.Wariant = static_cast<std::uint8_t>(ComboBoxNrWar.ItemIndex() + 1);
    ZapiszMnoznikWariantu(w, z.Wariant);
  }
  z.Biegunowe = CheckBoxBiegun.Checked() ? 1 : 0;
  if (z.Biegunowe) {
    z.XsBiegun = TekstNaLiczbe(u, EditXs.Text());
    z.YsBiegun = TekstNaLiczbe(u, EditYs.Text());
  }
  z.Beton = static_cast<std::uint8_t>(ComboBoxBet.ItemIndex() + 1);
  z.WiekBetonu = static_cast<std::int32_t>(std::nearbyint(TekstNaLiczbe(u, EditCzas.Text())));
  z.KlasaCementu = static_cast<std::uint8_t>(std::max(0, ComboBoxCem.ItemIndex()));
  z.AlfaCC = static_cast<float>(TekstNaLiczbe(u, ComboBoxAcc.Text()));
  z.AlfaCT = static_cast<float>(TekstNaLiczbe(u, ComboBoxAct.Text()));
  z.Kt = TekstNaLiczbe(u, ComboBoxKt.Text());
  z.MetodaMomentow = static_cast<std::uint8_t>(std::max(0, ComboBoxMs.ItemIndex()));
  if (z.MetodaMomentow == 2) {
    z.Wykladnik = static_cast<std::int32_t>(std::nearbyint(TekstNaLiczbe(u, EditMs.Text())));
    if (z.Wykladnik == 0) {
      Komunikat(w, "UWAGA", "Przyjęto wykładnik = 1000");
      EditMs.SetText("1000");
      z.Wykladnik = 1000;
    }
  }
  z.Sytuacja = RadioButtonTrwala.Checked() ? 1 : (RadioButtonPozar.Checked() ? 2 : 0);
  z.BezZalacznikaPL = CheckBoxRP.Checked() ? 0 : 1;
  z.BezMinimum = CheckBoxMin.Checked() ? 0 : 1;
  z.Konstrukcja = static_cast<std::uint8_t>(std::max(0, ComboBoxKonst.ItemIndex()));
  z.RodzajKruszywa = static_cast<std::uint8_t>(std::max(0, ComboBoxKrusz.ItemIndex()));
  z.Kruszywo = static_cast<std::uint8_t>(std::max(0, ComboBoxDKrusz.ItemIndex()));
  for (int k = 0; k < 4; ++k) {
    z.Stal[k] = static_cast<std::uint8_t>(stal_[k]->ItemIndex() + 1);
    z.Srednica[k] = TekstNaLiczbe(u, fi_[k]->Text());
    z.Otulina[k] = TekstNaLiczbe(u, otulina_[k]->Text());
  }
  z.KatZbrojenia = CheckBoxUkos.Checked() ? TekstNaLiczbe(u, EditKat.Text()) : 0;
  z.DodajWkladki = CheckBoxDodaj.Visible() && CheckBoxDodaj.Checked() ? 1 : 0;
  z.SkurczX = CheckBoxSkurczX.Checked() ? 1 : 0;
  z.SkurczY = CheckBoxSkurczY.Checked() ? 1 : 0;
  z.RysaGraniczna = static_cast<std::uint8_t>(4 - std::max(0, ComboBoxRysa.ItemIndex()));
  // The variant's own number (the design reads it as one), not its place
  // in the list of permanent variants.
  z.SchematGrawitacyjny = ComboBoxNrGraw.Text() == "Nowy"
                              ? 0
                              : static_cast<std::uint8_t>(std::atoi(ComboBoxNrGraw.Text().c_str()));
  z.BezMcr = CheckBoxMcr.Checked() ? 0 : 1;
  PrzepiszRysy();
  z.Opis.Ustaw(OpisZestawu(EditOpis.Text(), std::max(1, s.NrMiejsca)));
  ZakonczWarstwyEN(w, z, CheckBoxEx.Checked());
  return true;
}

void TFormDaneZelbEN::ButtonOKClick() {
  Wyniki& w = w_;
  TStanZelbetuPlyt& s = S();
  // Read only: nothing is stored and nothing is designed.
  if (s.TylkoOdczytDanych) {
    SetModalResult(ui::mrAbort);
    return;
  }
  const RodzajObliczenZadania r = Rodzaj(w);
  if (r == RodzajObliczenZadania::PlytaZarysowana) {
    BajtNaglowka(w.NaglowekZadania, kBajtMnoznikaWariantu) = 100;
    if (!CheckBoxEx.Checked()) {
      SetModalResult(ui::mrOk);
      return;
    }
    s.TylkoPodglad = false;
  }
  UkryjMapeNaprezen(s);
  if (!SkurczGotowy()) return;
  s.DefiniowanieMiejsca = false;
  (void)PrzepiszDaneZelb();  // its message is shown where it stops
  if (s.TylkoPodglad || probne_) {
    SetModalResult(ui::mrAbort);
    return;
  }
  TZbrojenieObszaru& z = Z();
  const std::int32_t n = std::max(1, s.NrMiejsca);
  if (PlikZestawow(w).Istnieje()) {
    if (!z.NaprezeniaZadane && LiczbaZestawow(w) >= n && r != RodzajObliczenZadania::ObciazeniaWyjatkowe &&
        !Komunikat(w, "PYTANIE", "Obliczyć na nowo zbrojenie?", "", "Tak", "Nie")) {
      SetModalResult(ui::mrAbort);
      return;
    }
    if (w.Plik("HYB", 1).Istnieje()) static_cast<void>(UsunPlik(w, w.Plik("HYB", 1)));  // its message is shown
    // The first set of a cracked-plate task designed again: the task's
    // note window opens.
    if (r == RodzajObliczenZadania::PlytaZarysowana && n == 1 && s.Okno.Notka) s.Okno.Notka();
    if (w.Plik("WZB", 16).Istnieje()) {
      static_cast<void>(UsunPlik(w, w.Plik("WZB", 16)));  // its message is shown
      w.WlasnaLegendaZbrojenia.clear();
    }
  }
  if (!ZapiszZestaw(w, n, z)) {
    SetModalResult(ui::mrAbort);
    return;
  }
  if (z.Pozar != 0) (void)ZapiszWarunkiPPozMiejsca(w);  // its message is shown
  ZapiszMiejsceBelki();
  s.ZachowajDanePunktow = CheckBoxUsun.Visible() && !CheckBoxUsun.Checked();
  s.Menu.IkonyWezlow = false;
  // A crack limit shows the provided steel the crack check adds.
  if (z.RysaGora != 0 || z.RysaDol != 0) s.Menu.ZadaneZbr = true;
  s.BiezaceMiejsca = {n};
  s.ElementyWyroznione.clear();
  // From the EN places the kind of value last stored is shown again.
  if (s.Menu.MiejscaEC && s.Okno.WielkoscZapamietana) s.Okno.WielkoscZapamietana();
  ZmienWariant(w);
  SetModalResult(ui::mrOk);
}

// A trial design of the set while the dialog stays open; the set is
// appended to the task's sets as the run reads it from there.
void TFormDaneZelbEN::SpeedButtonObliczClick() {
  Wyniki& w = w_;
  TStanZelbetuPlyt& s = S();
  if (s.TylkoOdczytDanych) return;  // a trial run stores the set
  probne_ = true;
  if (PrzepiszDaneZelb()) {
    const TZbrojenieObszaru& z = Z();
    if (ZapiszZestaw(w, static_cast<std::int32_t>(LiczbaZestawow(w)) + 1, z)) {
      WlaczTrybZelbetu(s);
      ZaznaczObwiedniePoZestawie(w);
      w.Menu.ObliczenWar = true;
      s.Menu.NiezbedneZbr = true;
      ZmienWariant(w);
      w.BiezacyWariant = z.Wariant;
      ZbrojPlyte(w);
      UstawFlagiWarstwZbrojenia(w);
      if (s.Okno.Odswiez) s.Okno.Odswiez();
      if (s.Okno.PokazPrzyciskPrzebicia) s.Okno.PokazPrzyciskPrzebicia();
    }
  }
  probne_ = false;
  ButtonOK.SetFocus();
}

// ---- the preference file ----

void TFormDaneZelbEN::SpeedButtonZapiszClick() {
  const TZbrojenieObszaru& z = Z();
  std::vector<std::string> l;
  for (int k = 0; k < 4; ++k) l.push_back(std::to_string(stal_[k]->ItemIndex() + 1));
  for (int k = 0; k < 4; ++k) l.push_back(fi_[k]->Text());
  l.push_back(std::to_string(z.EkspozycjaGora));
  l.push_back(std::to_string(z.EkspozycjaDol));
  for (int k = 0; k < 4; ++k) l.push_back(otulina_[k]->Text());
  l.push_back(std::to_string(ComboBoxDKrusz.ItemIndex()));
  l.push_back(std::to_string(ComboBoxKrusz.ItemIndex()));
  for (int k = 0; k < 4; ++k) l.push_back(FormatujLiczbe(w_.Liczby, 0, z.OtulinaMin[k]) + " mm");
  if (ZapiszPlikPreferencji(w_, kPlikPreferencji, l)) {
    SpeedButtonZapisz.GetFont().Color = ui::clPurple;
    SpeedButtonUsun.SetVisible(true);
  }
  ButtonOK.SetFocus();
}

void TFormDaneZelbEN::SpeedButtonUsunClick() {
  (void)UsunPlikPreferencji(w_, kPlikPreferencji);  // its message is shown
  SpeedButtonUsun.SetVisible(false);
  ButtonOK.SetFocus();
}

// Accidental loads are designed for one variant in the accidental
// situation, with the concrete, method, layout and aggregate as they are.
// Laid out after the set is shown, so that no step of the showing (the
// envelope button of a task with several cases, the stored situation)
// undoes it.
void TFormDaneZelbEN::UkladObciazenWyjatkowych() {
  for (ui::Control* c : std::initializer_list<ui::Control*>{&RadioButtonObw, &CheckBoxEx, &Label11, &CheckBoxDodaj,
                                                             &CheckBoxUsun, &GroupBoxRysy, &CheckBoxRysy})
    c->SetVisible(false);
  RadioButtonWar.SetChecked(true);
  RadioButtonWyjatkowa.SetChecked(true);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&GroupBoxSytuacja, &GroupBoxPN, &GroupBoxBeton, &GroupBoxUklad,
                                                             &GroupBoxKon})
    c->SetEnabled(false);
}

namespace {

// The plate's EN data dialog as a new place opens it, before its set is read.
const ui::FormRegistration kRejestracjaDanychPlytyEN = RejestracjaFormy<TFormDaneZelbEN>("TFormDaneZelbEN");

}  // namespace

int PokazDaneZelbPlytyEN(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  // Read only: what the controls changed in memory goes back.
  const TZbrojenieObszaru zestaw = s.AktualneDaneZelb;
  const TRysaPlyty rysa = s.RysaPlyty;
  const std::vector<std::int32_t> wariantyDoRys = s.WariantyDoRys;
  const TWarunkiPPoz pozar = s.WarunkiPPoz;
  const std::int32_t wariant = w.BiezacyWariant;
  int wynik = ui::mrAbort;
  {
    TFormDaneZelbEN f(w);
    wynik = PokazDialogWMiejscu(w, f);
  }
  if (s.TylkoOdczytDanych) {
    s.AktualneDaneZelb = zestaw;
    s.RysaPlyty = rysa;
    s.WariantyDoRys = wariantyDoRys;
    s.WarunkiPPoz = pozar;
    w.BiezacyWariant = wariant;
  }
  return wynik;
}

}  // namespace qd6::wyniki
