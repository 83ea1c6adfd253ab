// The EN data dialog of a shell set: its controls, its opening and OK, and
// the rules of the set that need no window. The editing handlers of the
// concrete, steel, covers and membrane minima are in
// zelbet_plyt_dialog_powloki_en_pola.cpp.
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_powloki_en.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <utility>

#include "common/klasy_betonu.h"
#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/rodzaj_obliczen.h"
#include "results/rejestracja_formy.h"
#include "results/zestaw_okien/klawisze_dialogow.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en_beton.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi_en_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_tablice.h"
#include "results/czytanie_zadania.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/projekt_miejsca.h"
#include "results/warianty.h"
#include "results/wyniki.h"

#include "ui/opis_formularza.h"

namespace qd6::wyniki {

namespace {

const char* const kPlikPreferencjiZelbetPlytDialogPowlokiEn = "PN-EN_O.dat";
const char* const kObwiednieZelbetPlytDialogPowlokiEn[4] = {"Automat wg EN", "Kombinacje wg EN", "Przez sumowanie", "Wybor ze stałych"};
constexpr double kKruszywo[5] = {4, 8, 16, 32, 68};  // bond term of "4 mm" … "63 mm"

}  // namespace

void PodniesDoOtulinyTarczy(TZbrojenieObszaru& z) {
  const double dev = z.KorektaOdchylek != 0 ? z.KorektaOdchylek : 10;
  const double g = kKruszywo[std::min<int>(z.Kruszywo, 4)];
  const double t = std::max({10.0, g, z.DeltaCGamGora + OtulinaTrwalosciEN(z, z.EkspozycjaTarczy) - z.DeltaCStGora -
                                          z.DeltaCAddGora}) +
                   dev;
  z.OtulinaMin[0] = std::max(z.OtulinaMin[0], t);
}

std::vector<std::string> LiniePreferencjiPowloki(const Wyniki& w, const TZbrojenieObszaru& z,
                                                 const std::array<std::string, 4>& srednice,
                                                 const std::array<std::string, 4>& otuliny) {
  std::vector<std::string> l;
  for (int k = 0; k < 4; ++k) l.push_back(std::to_string(z.Stal[k]));
  for (const std::string& s : srednice) l.push_back(s);
  l.push_back(std::to_string(z.EkspozycjaGora));
  l.push_back(std::to_string(z.EkspozycjaDol));
  l.push_back(std::to_string(z.EkspozycjaTarczy));
  for (const std::string& s : otuliny) l.push_back(s);
  l.push_back(std::to_string(z.Kruszywo));
  l.push_back(std::to_string(z.RodzajKruszywa));
  for (int k = 0; k < 4; ++k) l.push_back(FormatujLiczbe(w.Liczby, 0, z.OtulinaMin[k]) + " mm");
  return l;
}

TFormDaneZelbO_EN::TFormDaneZelbO_EN(Wyniki& w) : Form("TFormDaneZelbO_EN"), w_(w) {
  SetCaption("Dane do zbrojenia powłoki żelbetowej wg PN-EN 1992-1-1:2008");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  stal_ = {&ComboBoxStDx, &ComboBoxStDy, &ComboBoxStGx, &ComboBoxStGy};
  fi_ = {&ComboBoxFiDx, &ComboBoxFiDy, &ComboBoxFiGx, &ComboBoxFiGy};
  otulina_ = {&EditDx, &EditDy, &EditGx, &EditGy};
  strzalki_ = {&UpDownDx, &UpDownDy, &UpDownGx, &UpDownGy};
  etykietaStali_ = {&LabelSDx, &LabelSDy, &LabelSGx, &LabelSGy};
  minima_ = {&EditProcX, &EditProcY, &EditPoleX, &EditPoleY, &EditRozX, &EditRozY, &EditBetX, &EditBetY};
  strzalkiMinimow_ = {&UpDownProcX, &UpDownProcY, &UpDownPoleX, &UpDownPoleY,
                      &UpDownRozX,  &UpDownRozY,  &UpDownBetX,  &UpDownBetY};
  ZbudujNaglowek();
  ZbudujBeton();
  ZbudujWarstwy();
  ZbudujMinima();
  ZbudujPrzelaczniki();
  PodlaczNaglowek();
  PodlaczBeton();
  PodlaczWarstwy();
  PodlaczMinima();
  PodlaczPrzelaczniki();
  ZbudujNaprezenia();
  ZbudujRysy();
  ZbudujUklad();
  Opisz();
  PodlaczListyIKlawisze();
}

TStanZelbetuPlyt& TFormDaneZelbO_EN::S() { return w_.ZelbetPlyt; }
TZbrojenieObszaru& TFormDaneZelbO_EN::Z() { return w_.ZelbetPlyt.AktualneDaneZelb; }

void TFormDaneZelbO_EN::ZbudujNaglowek() {
  UstawNaglowekEN(PolaNaglowkaEN(*this));
  EditOpis.SetMaxLength(60);
  UstawObciazeniaEN(PolaObciazenEN(*this, SpeedButtonLista));
  GroupBoxMetoda.SetCaption(" Metoda ");
  WypelnijListeEN(ComboBoxMs, {"Standardowa", "ENV-1992-1-1:1991", "ENV-1992-1-1:1991 mod"});
  LabelMs.SetCaption("przekroju betonowego");
  EditMs.SetText("1000");
  EditMs.SetVisible(false);
  CheckBoxMin.SetCaption("Min.zbrojenie z warunku nośności");
  SpeedButtonMinZbr.SetCaption("?");
}

void TFormDaneZelbO_EN::ZbudujBeton() {
  GroupBoxBeton.SetCaption(" Beton ");
  ComboBoxBet.Style = ui::csDropDownList;
  LabelAcc.SetCaption("Acc");
  WypelnijListeEN(ComboBoxAcc, {"1,0", "0,8"}, ui::csDropDown);
  LabelAct.SetCaption("Act");
  WypelnijListeEN(ComboBoxAct, {"1,0", "0,8"}, ui::csDropDown);
  LabelKt.SetCaption("kt");
  WypelnijListeEN(ComboBoxKt, {"1,0", "0,85"}, ui::csDropDown);
  for (ui::SpeedButton* b : {&SpeedButtonAcc, &SpeedButtonAct, &SpeedButtonKt, &SpeedButtonCem}) b->SetCaption("?");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelKt, &ComboBoxKt, &SpeedButtonKt}) c->SetVisible(false);
  LabelCem.SetCaption("Cement");
  WypelnijListeEN(ComboBoxCem, {"klasa R", "klasa N", "klasa S"});
  WypelnijListeEN(ComboBoxNi, {"0,2", "0,15", "0,1", "0,05", "0,0"});
  LabelCzas.SetCaption("Wiek betonu");
  LabelCzas2.SetCaption("(obciążenie)");
  EditCzas.SetText("28 dni");
  UstawSytuacjeEN(PolaSytuacjiEN(*this, SpeedButton3), " Sytuacja ", "dla Polski ");
  GroupBoxSkurcz.SetCaption(" Naprężenia od wpływu skurczu i/lub temperatury");
  CheckBoxSkurczX.SetCaption("dla kier.Xzbr");
  CheckBoxSkurczY.SetCaption("dla kier.Yzbr");
  WypelnijListeEN(ComboBoxRysa, {"0,4 mm", "0,3 mm", "0,2 mm"});
  SpeedButtonSigma.SetCaption("Napr.w osi powłoki");
  ComboBoxNrGraw.Style = ui::csDropDownList;
  for (ui::SpeedButton* b : {&SpeedButton4, &SpeedButtonSrednie, &SpeedButtonGraw}) b->SetCaption("?");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&ComboBoxRysa, &SpeedButtonSigma, &SpeedButtonSrednie,
                                                           &ComboBoxNrGraw, &SpeedButtonGraw})
    c->SetVisible(false);
  CheckBoxRysy.SetCaption("Dozbroić ze wzg.na rysę ");
}

void TFormDaneZelbO_EN::ZbudujWarstwy() {
  const char* const podpisy[4] = {" Strona(-)/Kier.Xzbr ", " Strona(-)/Kier.Yzbr ", " Strona(+) Xzbr ",
                                  " Strona(+) Yzbr "};
  ui::GroupBox* grupy[4] = {&GroupBoxDx, &GroupBoxDy, &GroupBoxGx, &GroupBoxGy};
  ui::Label* c[4] = {&LabelCDx, &LabelCDy, &LabelCGx, &LabelCGy};
  for (int k = 0; k < 4; ++k) {
    grupy[k]->SetCaption(podpisy[k]);
    stal_[k]->Style = ui::csDropDownList;
    fi_[k]->Style = ui::csDropDownList;
    c[k]->SetCaption("c nom");
  }
  SpeedButtonDol.SetCaption("=");
  SpeedButtonGora.SetCaption("=");
  SpeedButtonDol.SetHint("Takie same średnice");
  SpeedButtonGora.SetHint("Takie same średnice");
}

const TNapisyMinimowTarczy TFormDaneZelbO_EN::kNapisyMinimow{" Minimalne zbrojenie dla tarczy ",
                                                 {"0,2%", "0,2%", "300", "300", "150mm", "150mm", "0,2%", "0,2%"},
                                                 "Tarcza betonowa ",
                                                 "Na odpowiedzialność projektanta",
                                                 {"%", "", "mm", "%"},
                                                 true,
                                                 false};

TPolaMinimowTarczy TFormDaneZelbO_EN::Minima() {
  return {GroupBoxMinT, minima_,        strzalkiMinimow_, LabelRozX,     LabelRozY, CheckBoxBetonT, LabelBetX,
          LabelBetY,    SpeedButtonPN,  LabelProj,        SpeedButtonMinT, LabelEnter, ButtonOK};
}

void TFormDaneZelbO_EN::ZbudujMinima() {
  UstawMinimaTarczy(Minima(), kNapisyMinimow);
  LabelPole.SetCaption("Pole zbr. (na stronę) [mm2/m]");
  LabelRoz.SetCaption("Rozstaw");
  LabelBetX.SetCaption("(min.zbrojenie)");
}

void TFormDaneZelbO_EN::ZbudujPrzelaczniki() {
  LabelKonst.SetCaption("Konstrukcja");
  WypelnijListeEN(ComboBoxKonst, {"Monolityczna", "Prefabrykowana"});
  LabelKrusz.SetCaption("Kruszywo");
  WypelnijListeEN(ComboBoxKrusz, {"Bazaltowe", "Kwarcowe", "Wapienne", "Piaskowcowe"});
  LabelDKrusz.SetCaption("Średnica kruszywa");
  WypelnijListeEN(ComboBoxDKrusz, {"4 mm", "8 mm", "16 mm", "31,5 mm", "63 mm"});
  SpeedButtonOtul.SetCaption("Otulenia/klasy ekspozycji");
  LabelGoraEks.SetCaption("Strona(+)");
  EditGoraEks.SetColor(ui::clYellow);
  LabelDolEks.SetCaption("Strona(-)");
  EditDolEks.SetColor(ui::clLime);
  for (ui::Edit* e : {&EditGoraEks, &EditDolEks}) e->SetReadOnly(true);
  EditGoraEks.SetText("XC3");
  EditDolEks.SetText("XC3");
  Label16.SetCaption("nom");
  Label17.SetCaption("nom");
  Label16.SetVisible(false);
  Label17.SetVisible(false);
  CheckBoxEx.SetCaption("Eks-");
  Label36.SetCaption("pertyza");
  Label36.SetVisible(false);
  SpeedButtonEksp.SetCaption("?");
  CheckBoxPpoz.SetCaption("Warunki pożarowe");
  SpeedButtonPokazPpoz.SetCaption("Pokaż");
  SpeedButtonZmienPpoz.SetCaption("Zmień");
  SpeedButtonPokazPpoz.SetVisible(false);
  SpeedButtonZmienPpoz.SetVisible(false);
  CheckBoxUsun.SetCaption("Usuń zadane zbrojenie");
  SpeedButtonPamiec.SetCaption("Pamiętaj");
  SpeedButtonPamiec.SetHint("Zapamięta stan przełącznik Usuń zadane zbrojenie");
  SpeedButtonUsun.SetCaption("?");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&CheckBoxUsun, &SpeedButtonPamiec, &SpeedButtonUsun})
    c->SetVisible(false);
  CheckBoxMcr.SetCaption("Uwzględnić Mcr");
  CheckBoxMcr.SetChecked(true);
  CheckBoxDodaj.SetCaption("Zadać wkładki w miejscach bez zbrojenia SGN (Płyta)");
  CheckBoxUkl.SetCaption("Pokaz układy w elementach");
  CheckBoxUkl.SetVisible(false);
  SpeedButtonZapisz.SetCaption("Zapisz");
  SpeedButtonUsunDat.SetCaption("Usuń");
  SpeedButtonUsunDat.SetVisible(false);
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
}

// The description and number; the load basis, the method and the
// situation; the concrete beside the shrinkage stresses; the four layers
// and the membrane minima at the left, the crack-driven bars, the
// reinforcement system, the construction and the exposure at the right;
// the switches and the buttons. The labels the dialog writes later are
// measured with the longest they show.
void TFormDaneZelbO_EN::Opisz() {
  ui::GroupBox* grupy[4] = {&GroupBoxDx, &GroupBoxDy, &GroupBoxGx, &GroupBoxGy};
  ui::Label* c[4] = {&LabelCDx, &LabelCDy, &LabelCGx, &LabelCGy};
  std::vector<ui::Item> warstwy;
  for (int k = 0; k < 4; ++k)
    warstwy.push_back(OpisWarstwyEN(*grupy[k], *stal_[k], *etykietaStali_[k], ui::Chars(*fi_[k], 5), c[k], *otulina_[k],
                                    *strzalki_[k]));
  const std::initializer_list<std::string> rozstaw = {"300 mm", "1000 mm"};
  ui::Describe(
      *this,
      {
          OpisNaglowkaEN(PolaNaglowkaEN(*this)),
          ui::Row{OpisObciazenEN(PolaObciazenEN(*this, SpeedButtonLista)),
                  ui::Group(GroupBoxMetoda, {ui::Row{ui::Chars(ComboBoxMs, 22), ui::Chars(EditMs, 6)}, &LabelMs,
                                             ui::Row{&CheckBoxMin, &SpeedButtonMinZbr}}),
                  OpisSytuacjiEN(PolaSytuacjiEN(*this, SpeedButton3))},
          ui::Row{ui::Group(GroupBoxBeton,
                            {ui::Row{ui::Chars(ComboBoxBet, 8), &LabelAcc, ui::Chars(ComboBoxAcc, 4), &SpeedButtonAcc,
                                     &LabelAct, ui::Chars(ComboBoxAct, 4), &SpeedButtonAct, &LabelKt,
                                     ui::Chars(ComboBoxKt, 4), &SpeedButtonKt, ui::Chars(ComboBoxNi, 5)},
                             ui::Row{&LabelCem, &ComboBoxCem, &SpeedButtonCem, ui::Column{&LabelCzas, &LabelCzas2}.Gap(0),
                                     ui::Spin(EditCzas, UpDownCzas, 7)},
                             OpisWytrzymalosciBetonuEN(LabelEcm, LabelFck, LabelFcd, LabelFctm, LabelFctk)}),
                  ui::Group(GroupBoxSkurcz, ui::Grid(3, {&CheckBoxSkurczX, ui::Chars(ComboBoxRysa, 7), &SpeedButton4,
                                                         &CheckBoxSkurczY, &SpeedButtonSigma, &SpeedButtonSrednie,
                                                         ui::Empty(), ui::Chars(ComboBoxNrGraw, 20), &SpeedButtonGraw}))},
          ui::Row{
              ui::Column{
                  ui::Grid(4, {warstwy[0], warstwy[1], warstwy[2], warstwy[3], ui::Empty(), &SpeedButtonDol, ui::Empty(),
                               &SpeedButtonGora}),
                  ui::Group(GroupBoxMinT,
                            {ui::Grid(6, {ui::Spin(EditProcX, UpDownProcX, 6), ui::Spin(EditPoleX, UpDownPoleX, 6),
                                          ui::Spin(EditRozX, UpDownRozX, 6), ui::Item(&LabelRozX).Texts(rozstaw),
                                          ui::Spin(EditBetX, UpDownBetX, 6), &SpeedButtonMinT,
                                          ui::Spin(EditProcY, UpDownProcY, 6), ui::Spin(EditPoleY, UpDownPoleY, 6),
                                          ui::Spin(EditRozY, UpDownRozY, 6), ui::Item(&LabelRozY).Texts(rozstaw),
                                          ui::Spin(EditBetY, UpDownBetY, 6), ui::Empty()}),
                             ui::Row{&LabelPole, &LabelRoz, ui::Stretch(), ui::Column{&LabelBetY, &LabelBetX, &CheckBoxBetonT}},
                             ui::Row{&SpeedButtonPN, &LabelProj}})},
              ui::Column{&CheckBoxRysy,
                         ui::Group(GroupBoxRysa,
                                   ui::Grid(3, {&CheckBoxGora, ui::Chars(ComboBoxGora, 6), &SpeedButtonDaneDoRys,
                                                &CheckBoxDol, ui::Chars(ComboBoxDol, 6),
                                                ui::Row{&SpeedButtonDoRys, &SpeedButtonHelpNaRyse},
                                                &CheckBoxTarcza, ui::Chars(ComboBoxTarcza, 6),
                                                ui::Item(&LabelWariant).Texts({"Liczba wariantów do rys: 99"})})),
                         ui::Row{&LabelUklad, ui::Item(&LabelBieg).Texts({"biegunowy", "stożkowy"}), &SpeedButtonBieg},
                         ui::Row{ui::Chars(EditXs, 12), ui::Chars(EditYs, 12), ui::Chars(EditZs, 12)},
                         ui::Group(GroupBoxKonst, ui::Grid(2, {&LabelKonst, &ComboBoxKonst, &LabelKrusz, &ComboBoxKrusz,
                                                               &LabelDKrusz, &ComboBoxDKrusz})),
                         &SpeedButtonOtul,
                         ui::Row{&LabelGoraEks, ui::Chars(EditGoraEks, 5), &Label16, &LabelDolEks,
                                 ui::Chars(EditDolEks, 5), &Label17}}},
          ui::Row{ui::Row{&CheckBoxEx, &Label36}.Gap(0), &SpeedButtonEksp, &CheckBoxPpoz, &SpeedButtonPokazPpoz,
                  &SpeedButtonZmienPpoz, ui::Stretch(), &LabelEnter},
          ui::Row{&CheckBoxUsun, &SpeedButtonPamiec, &SpeedButtonUsun, &CheckBoxMcr, &CheckBoxUkl},
          ui::Buttons{&CheckBoxDodaj, ui::Column{ui::Item(&Label23).Texts({"oś x` - oś elementowa"}),
                                                 ui::Item(&Label24).Texts({"oś y` - zbrojenie po południku (P)"})}.Gap(0),
                      ui::Stretch(), &SpeedButtonZapisz, &SpeedButtonUsunDat, ui::Space(16, 0), &SpeedButtonAnuluj,
                      &ButtonOK},
      });
}

void TFormDaneZelbO_EN::PodlaczNaglowek() {
  OnShow = [this](ui::Component*) { FormActivate(); };
  RadioButtonObw.OnClick = [this](ui::Component*) { ObciazeniaKlik(); };
  RadioButtonWar.OnClick = [this](ui::Component*) { ObciazeniaKlik(); };
  ComboBoxNrWar.OnChange = [this](ui::Component*) { WariantZmiana(); };
  ComboBoxObw.OnChange = [this](ui::Component*) {
    const int i = ComboBoxObw.ItemIndex();
    const std::string t = i >= 0 ? ComboBoxObw.Items()[i] : "";
    const RodzajObliczenZadania r = RodzajObliczen(w_.NaglowekZadania);
    if ((i == 2 || i == 3) && r == RodzajObliczenZadania::StatykaLiniowa)
      Komunikat(w_, "UWAGA", "Nie zalecany sposób liczenia", "obwiedni");
    if ((i == 0 || i == 2) && !SaWariantyZmienne(w_)) Komunikat(w_, "UWAGA", "Nie ma obciążeń zmiennych");
    if (i == 1 && !w_.Plik("DEN", 1).Istnieje()) {
      Komunikat(w_, "UWAGA", "Nie ma kombinacji wg PN-EN");
      SetModalResult(ui::mrAbort);
      return;
    }
    if (i == 3) {
      const int n = LiczbaWariantowStalych(w_);
      if (n < 2) Komunikat(w_, "UWAGA", "Za mało obciążeń stałych", "(" + std::to_string(n) + ")");
    }
  };
  PodlaczPoleMnoznika(w_, EditMn, UpDownMn, LabelEnter, ButtonOK);
  EditOpis.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszOpisu(k, ButtonOK); };
  ComboBoxMs.OnChange = [this](ui::Component*) { EditMs.SetVisible(ComboBoxMs.ItemIndex() == 2); };
}

// The chosen load basis in bold red, the other plain; the lists of the choice.
void TFormDaneZelbO_EN::ObciazeniaKlik() {
  const bool obw = RadioButtonObw.Checked();
  PokazPodstaweObciazen(Z(), obw, RadioButtonObw, RadioButtonWar, ComboBoxObw, ComboBoxNrWar,
                        {&ComboBoxObw, &SpeedButtonLista}, {&ComboBoxNrWar, &SpeedButtonListaWar, &EditMn, &UpDownMn});
  if (!obw) WariantZmiana();
}

// An added variant takes the multiplier 1,0; a load case 1,35 when
// permanent and 1,5 otherwise, a stored other value staying.
void TFormDaneZelbO_EN::WariantZmiana() {
  const std::int32_t v = ComboBoxNrWar.ItemIndex() + 1;
  const bool dodany = v > w_.LiczbaBazowych();
  SpeedButtonListaWar.SetVisible(dodany);
  MnoznikWybranegoWariantu(w_, v, dodany, EditMn, UpDownMn, GetColor());
}

void TFormDaneZelbO_EN::FormActivate() {
  if (aktywowany_) return;
  aktywowany_ = true;
  Wyniki& w = w_;
  TStanZelbetuPlyt& s = S();
  TZbrojenieObszaru& z = Z();
  wczytywanie_ = true;
  pierwszyKrok_[0] = pierwszyKrok_[1] = true;
  ComboBoxObw.Items().Clear();
  for (const char* o : kObwiednieZelbetPlytDialogPowlokiEn) ComboBoxObw.Items().Add(o);
  ComboBoxObw.SetItemIndex(0);
  // Fire data belong to a stored set only.
  pozar_.Czytaj();
  const bool preferencje = IstniejePlikPreferencji(w, kPlikPreferencjiZelbetPlytDialogPowlokiEn);
  SpeedButtonUsunDat.SetVisible(preferencje);
  if ((s.DefiniowanieMiejsca || !PlikZestawow(w).Istnieje()) && preferencje) {
    CzytajPreferencjeZelb(w, SciezkaPreferencji(w, kPlikPreferencjiZelbetPlytDialogPowlokiEn));
    SpeedButtonZapisz.GetFont().Color = ui::clPurple;
  }
  // The concrete: the classes, the strength of the element's material.
  ComboBoxBet.Items().Clear();
  for (int k = 1; k <= LiczbaKlasBetonuEN; ++k) ComboBoxBet.Items().Add(NazwaBetonuEN(k));
  ComboBoxBet.Items().Add("Inny");
  ComboBoxRysa.SetItemIndex(1);
  TMaterial mat{};
  const bool jest = CzytajMaterial(w, s.MaterialBiezacy, mat);
  const std::string nazwa = jest ? mat.Nazwa.Tekst() : "";
  if (nazwa.find("Inny") == std::string::npos) {
    const std::size_t c = nazwa.find('C');
    if (c != std::string::npos) {
      z.Fck = std::atof(nazwa.substr(c + 1, 2).c_str());
      const std::size_t u = nazwa.find('/', c);
      if (u != std::string::npos) z.WytrzKlasy = std::atof(nazwa.substr(u + 1).c_str());
    }
  } else {
    (void)ZadajInnyBeton();  // the class goes back to the set's own when not OK
  }
  // Fixed at every opening.
  z.WiekBetonu = 28;
  z.AlfaCC = z.AlfaCT = 1;
  z.Kt = 1;
  z.KlasaCementu = 1;
  if (jest) z.RodzajKruszywa = mat.Kruszywo;
  z.Sytuacja = 1;
  z.PlytaBelka = 1;
  // The load basis.
  WypelnijListeWariantow(w, ComboBoxNrWar, ".");
  ComboBoxNrGraw.Items().Clear();
  for (std::size_t i = 0; i < w.SchematyWariantow.size(); ++i)
    if (w.SchematyWariantow[i].Atrybut <= 1)
      ComboBoxNrGraw.Items().Add(std::to_string(i + 1) + "." + w.SchematyWariantow[i].Nazwa.Tekst());
  ComboBoxNrGraw.Items().Add("Nowy");
  if (w.LiczbaBazowych() == 1) {
    z.Wariant = 1;
    RadioButtonWar.SetChecked(true);
    RadioButtonObw.SetVisible(false);
    ComboBoxNrWar.SetEnabled(true);
    ComboBoxNrWar.SetItemIndex(0);
    SpeedButtonLista.SetVisible(false);
  } else if (z.Wariant == 0) {
    RadioButtonObw.SetChecked(true);
  } else {
    RadioButtonWar.SetChecked(true);
  }
  ObciazeniaKlik();
  if (RodzajObliczen(w.NaglowekZadania) == RodzajObliczenZadania::StatykaNieliniowa) ComboBoxObw.SetItemIndex(3);
  PokazEkspozycje();
  CheckBoxEx.SetChecked(z.Ekspert != 0);
  CheckBoxDodaj.SetChecked(z.DodajWkladki != 0);
  CheckBoxMcr.SetChecked(z.BezMcr == 0);
  EditOpis.SetText(z.Opis.Tekst());
  EditNr.SetText(std::to_string(std::max(1, s.NrMiejsca)));
  // The concrete controls.
  ComboBoxBet.SetItemIndex(std::clamp<int>(z.Beton, 1, 15) - 1);
  EditCzas.SetText(std::to_string(z.WiekBetonu) + " dni");
  ComboBoxCem.SetItemIndex(std::min<int>(z.KlasaCementu, 2));
  ComboBoxNi.SetItemIndex(std::abs(z.Poisson - 0.2) < 1e-5 || z.Poisson == 0 ? 0 : ComboBoxNi.ItemIndex());
  ComboBoxAcc.SetItemIndex(0);
  ComboBoxAct.SetItemIndex(0);
  ComboBoxKt.SetItemIndex(0);
  ComboBoxKrusz.SetItemIndex(std::min<int>(z.RodzajKruszywa, 3));
  CheckBoxRP.SetChecked(z.BezZalacznikaPL == 0);
  Wytrzymalosci();
  PokazWytrzymalosci();
  ComboBoxKonst.SetItemIndex(std::min<int>(z.Konstrukcja, 1));
  ComboBoxDKrusz.SetItemIndex(std::min<int>(z.Kruszywo, 4));
  ComboBoxMs.SetItemIndex(std::min<int>(z.MetodaMomentow, 2));
  EditMs.SetVisible(ComboBoxMs.ItemIndex() == 2);
  EditMs.SetText(std::to_string(z.Wykladnik != 0 ? z.Wykladnik : 1000));
  UkladZbrojenia();
  RadioButtonTrwala.SetChecked(true);
  CheckBoxSkurczX.SetChecked(z.SkurczX != 0);
  CheckBoxSkurczY.SetChecked(z.SkurczY != 0);
  // A limit outside 0,2 … 0,4 mm (a new set has none) keeps 0,3 mm.
  if (z.RysaGraniczna >= 2 && z.RysaGraniczna <= 4) ComboBoxRysa.SetItemIndex(4 - z.RysaGraniczna);
  // Crack-driven flags need the crack data of a variant of the task.
  if (z.RysaGora != 0 || z.RysaDol != 0) {
    const PlikZadania rys = w.Plik("RYS", sizeof(TRysaPlyty));
    TRysaPlyty r{};
    if (!rys.Istnieje() || rys.Czytaj(0, r) != StanPliku::Ok || r.Wariant > w.LiczbaWariantow()) {
      z.RysaGora = z.RysaDol = 0;
    } else {
      s.RysaPlyty = r;
    }
  }
  wczytywanie_ = false;
  CheckBoxRysy.SetChecked(z.RysaGora != 0 || z.RysaDol != 0);
  wczytywanie_ = true;
  CheckBoxMin.SetChecked(z.BezMinimum != 0);
  // The stored fire class ticks the box without asking for the conditions.
  const auto klik = CheckBoxPpoz.OnClick;
  CheckBoxPpoz.OnClick = nullptr;
  CheckBoxPpoz.SetChecked(z.Pozar != 0);
  CheckBoxPpoz.OnClick = klik;
  pozar_.Opis();
  // The steel: the dX grade goes to every layer.
  for (int k = 0; k < 4; ++k) {
    stal_[k]->Items().Clear();
    for (int g = 0; g < 10; ++g) stal_[k]->Items().Add(GatunkiStaliEN[static_cast<std::size_t>(g)]);
    stal_[k]->SetItemIndex(std::clamp<int>(z.Stal[k], 1, 10) - 1);
  }
  wczytywanie_ = false;
  for (int k = 0; k < 4; ++k) GatunekZmiana(k);
  wczytywanie_ = true;
  for (int k = 0; k < 4; ++k) UstawSrednice(*fi_[k], z.Srednica[k]);
  // The covers: the stored cover when the required one is below it.
  for (int k = 0; k < 4; ++k) {
    const bool wlasna = z.OtulinaMin[k] > 0 && z.OtulinaMin[k] < z.Otulina[k];
    const double c = wlasna ? z.Otulina[k] : PropozycjaOtuliny(w, otulina_, fi_, k, z.OtulinaMin[k]);
    otulina_[k]->SetText(FormatujLiczbe(w.Liczby, 0, c) + " mm");
  }
  // The membrane minima as stored.
  const double minima[8] = {z.MinProcX, z.MinProcY, z.MinPoleX, z.MinPoleY, z.MinRozstawX, z.MinRozstawY, z.MinProcBetX,
                            z.MinProcBetY};
  const char* const jednostki[8] = {"%", "%", "", "", "mm", "mm", "%", "%"};
  for (int i = 0; i < 8; ++i)
    if (minima[i] > 0) minima_[i]->SetText(FormatujWartosc(w.Liczby, 0, 4, 4, minima[i]) + jednostki[i]);
  CheckBoxBetonT.SetChecked(z.MinProcBetX > 0 || z.MinProcBetY > 0);
  PokazUsunZadane(w, CheckBoxUsun, SpeedButtonPamiec, &SpeedButtonUsun);
  if (s.TylkoPodglad) {
    SpeedButtonAnuluj.SetVisible(false);
    UpDownCzas.SetVisible(false);
    for (ui::UpDown* u : strzalki_) u->SetVisible(false);
    EditOpis.SetReadOnly(true);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&GroupBoxBeton, &GroupBoxObc, &GroupBoxMetoda, &GroupBoxDx,
                                                             &GroupBoxDy, &GroupBoxGx, &GroupBoxGy, &GroupBoxKonst,
                                                             &GroupBoxSytuacja, &GroupBoxSkurcz, &GroupBoxMinT,
                                                             &GroupBoxRysa, &CheckBoxRysy})
      c->SetEnabled(false);
    ButtonOK.SetHint("Zamykanie okna");
  }
  wczytywanie_ = false;
  if (w.Dialogi.FokusNaOK) ButtonOK.SetFocus();
  else EditOpis.SetFocus();
}

void TFormDaneZelbO_EN::PokazEkspozycje() {
  const TZbrojenieObszaru& z = Z();
  if (z.EkspozycjaGora == 0 || z.EkspozycjaDol == 0) return;
  EditGoraEks.SetText(NazwyEkspozycji[std::min<int>(z.EkspozycjaGora, 10)]);
  EditDolEks.SetText(NazwyEkspozycji[std::min<int>(z.EkspozycjaDol, 10)]);
  EditGoraEks.SetVisible(true);
  EditDolEks.SetVisible(true);
}

void TFormDaneZelbO_EN::PobierzDaneZelb() {
  Wyniki& w = w_;
  TStanZelbetuPlyt& s = S();
  TZbrojenieObszaru& z = Z();
  const UstawieniaLiczb& u = w.Liczby;
  if (!PobierzPodstaweObciazenEN(w, RadioButtonObw.Checked(), ComboBoxObw.ItemIndex(), ComboBoxNrWar.ItemIndex()))
    return;
  z.Beton = static_cast<std::uint8_t>(ComboBoxBet.ItemIndex() + 1);
  z.WiekBetonu = static_cast<std::int32_t>(std::nearbyint(TekstNaLiczbe(u, EditCzas.Text())));
  z.KlasaCementu = static_cast<std::uint8_t>(std::max(ComboBoxCem.ItemIndex(), 0));
  z.AlfaCC = static_cast<float>(TekstNaLiczbe(u, ComboBoxAcc.Text()));
  z.AlfaCT = static_cast<float>(TekstNaLiczbe(u, ComboBoxAct.Text()));
  z.Kt = TekstNaLiczbe(u, ComboBoxKt.Text());
  z.MetodaMomentow = static_cast<std::uint8_t>(std::max(ComboBoxMs.ItemIndex(), 0));
  z.Wykladnik = static_cast<std::int32_t>(std::nearbyint(TekstNaLiczbe(u, EditMs.Text())));
  z.Sytuacja = RadioButtonTrwala.Checked() ? 1 : (RadioButtonWyjatkowa.Checked() ? 0 : 2);
  z.BezZalacznikaPL = CheckBoxRP.Checked() ? 0 : 1;
  z.SkurczX = CheckBoxSkurczX.Checked() ? 1 : 0;
  z.SkurczY = CheckBoxSkurczY.Checked() ? 1 : 0;
  z.RysaGraniczna = static_cast<std::uint8_t>(4 - ComboBoxRysa.ItemIndex());
  z.SchematGrawitacyjny = static_cast<std::uint8_t>(ComboBoxNrGraw.ItemIndex() + 1);
  z.BezMinimum = CheckBoxMin.Checked() ? 1 : 0;
  z.Konstrukcja = static_cast<std::uint8_t>(std::max(ComboBoxKonst.ItemIndex(), 0));
  z.RodzajKruszywa = static_cast<std::uint8_t>(std::max(ComboBoxKrusz.ItemIndex(), 0));
  z.Kruszywo = static_cast<std::uint8_t>(std::max(ComboBoxDKrusz.ItemIndex(), 0));
  for (int k = 0; k < 4; ++k) {
    z.Stal[k] = static_cast<std::uint8_t>(stal_[k]->ItemIndex() + 1);
    if (z.Stal[k] < 10) z.Fyd[k] = FydEN(FykZTekstuEN(z.NazwaStali[k].Tekst()), z.Sytuacja);
    z.Srednica[k] = TekstNaLiczbe(u, fi_[k]->Text());
    z.Otulina[k] = TekstNaLiczbe(u, otulina_[k]->Text());
  }
  z.MinProcX = TekstNaLiczbe(u, EditProcX.Text());
  z.MinProcY = TekstNaLiczbe(u, EditProcY.Text());
  z.MinPoleX = TekstNaLiczbe(u, EditPoleX.Text());
  z.MinPoleY = TekstNaLiczbe(u, EditPoleY.Text());
  z.MinRozstawX = TekstNaLiczbe(u, EditRozX.Text());
  z.MinRozstawY = TekstNaLiczbe(u, EditRozY.Text());
  const bool beton = CheckBoxBetonT.Checked();
  z.MinProcBetX = beton ? TekstNaLiczbe(u, EditBetX.Text()) : 0;
  z.MinProcBetY = beton ? TekstNaLiczbe(u, EditBetY.Text()) : 0;
  z.RysaGora = z.RysaDol = z.RysaTarczy = 0;
  if (CheckBoxRysy.Checked()) {
    if (CheckBoxDol.Checked()) z.RysaDol = static_cast<std::uint8_t>(ComboBoxDol.ItemIndex() + 1);
    if (CheckBoxGora.Checked()) z.RysaGora = static_cast<std::uint8_t>(ComboBoxGora.ItemIndex() + 1);
    if (CheckBoxTarcza.Checked()) z.RysaTarczy = static_cast<std::uint8_t>(ComboBoxTarcza.ItemIndex() + 1);
  }
  // Bytes 544-551 are cleared; a common axis system keeps its three nodes.
  z.KatZbrojenia = 0;
  if (s.PunktyUkladuWspolnego.size() >= 3) {
    z.WezelOsiA = s.PunktyUkladuWspolnego[0].Wezel;
    z.WezelOsiB = s.PunktyUkladuWspolnego[1].Wezel;
    z.WezelOsiC = s.PunktyUkladuWspolnego[2].Wezel;
  }
  z.Opis.Ustaw(OpisZestawu(EditOpis.Text(), std::max(1, s.NrMiejsca)));
  z.DodajWkladki = CheckBoxDodaj.Checked() ? 1 : 0;
  z.BezMcr = CheckBoxMcr.Checked() ? 0 : 1;
  ZakonczWarstwyEN(w, z, CheckBoxEx.Checked());
}

void TFormDaneZelbO_EN::UkryjMapeNaprezen() { wyniki::UkryjMapeNaprezen(S()); }

bool TFormDaneZelbO_EN::ZapiszZestawDanych() {
  return ZapiszZestaw(w_, std::max(1, S().NrMiejsca), Z());
}

void TFormDaneZelbO_EN::ButtonOKClick() {
  Wyniki& w = w_;
  TStanZelbetuPlyt& s = S();
  TZbrojenieObszaru& z = Z();
  s.Menu.UkladyPlaskich = false;
  UkryjMapeNaprezen();
  // Shrinkage stresses need the stresses of the first shown element.
  if (CheckBoxSkurczX.Checked() || CheckBoxSkurczY.Checked()) {
    std::vector<TNaprezeniaPlyty> sip;
    const PlikZadania plik = w.Plik("SIP", sizeof(TNaprezeniaPlyty));
    std::int32_t pierwszy = 0;
    for (std::int32_t e = 1; e <= static_cast<std::int32_t>(w.ElementyPlaskie.size()) && pierwszy == 0; ++e)
      if (ElementPlaskiWidoczny(w, e)) pierwszy = e;
    const bool jest = plik.Istnieje();
    if (jest) (void)CzytajPlik(w, plik, sip);  // its message is shown
    const bool maRekord = std::any_of(sip.begin(), sip.end(), [pierwszy](const TNaprezeniaPlyty& r) {
      return pierwszy == 0 || r.Element == pierwszy;
    });
    if (!jest || !maRekord) {
      Komunikat(w, "UWAGA", "Nie ma naprężeń w osi płyty");
      if (!jest) {
        CheckBoxSkurczX.SetChecked(false);
        CheckBoxSkurczY.SetChecked(false);
      }
      return;
    }
  }
  s.DefiniowanieMiejsca = false;
  if (s.TylkoPodglad) {
    SetModalResult(ui::mrAbort);
    return;
  }
  PobierzDaneZelb();
  const std::int32_t n = std::max(1, s.NrMiejsca);
  if (PlikZestawow(w).Istnieje()) {
    if (!z.NaprezeniaZadane && LiczbaZestawow(w) >= n &&
        !Komunikat(w, "PYTANIE", "Obliczyć na nowo zbrojenie?", "", "Tak", "Nie")) {
      SetModalResult(ui::mrAbort);
      return;
    }
    z.NaprezeniaZadane = 0;
    if (w.Plik("WZB", 16).Istnieje()) {
      static_cast<void>(UsunPlik(w, w.Plik("WZB", 16)));  // its message is shown
      w.WlasnaLegendaZbrojenia.clear();
    }
  }
  z.PokazUklady = CheckBoxUkl.Visible() && CheckBoxUkl.Checked() ? 1 : 0;
  if (!ZapiszZestawDanych()) return;
  // The crack data follow the sets: a set without its record gets a copy
  // of the last one.
  const PlikZadania rys = w.Plik("RYS", sizeof(TRysaPlyty));
  if (rys.Istnieje() && rys.LiczbaRekordow() > 0 && rys.LiczbaRekordow() < LiczbaZestawow(w)) {
    TRysaPlyty r{};
    if (rys.Czytaj(rys.LiczbaRekordow() - 1, r) == StanPliku::Ok) static_cast<void>(ZapisUdany(w_, rys, rys.Zapisz(rys.LiczbaRekordow(), r)));  // its message is shown
  }
  s.ZachowajDanePunktow = CheckBoxUsun.Visible() && !CheckBoxUsun.Checked();
  if (z.RysaGora || z.RysaDol || z.RysaTarczy) s.Menu.ZadaneZbr = true;
  SetModalResult(ui::mrOk);
}

int PokazDaneZelbPowlokiEN(Wyniki& w) {
  TFormDaneZelbO_EN f(w);
  return PokazDialogWMiejscu(w, f);
}

namespace {

// The shell's EN data dialog as a new place opens it, before its set is read.
const ui::FormRegistration kRejestracjaDanychPowlokiEN = RejestracjaFormy<TFormDaneZelbO_EN>("TFormDaneZelbO_EN");

}  // namespace

}  // namespace qd6::wyniki
