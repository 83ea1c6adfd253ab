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
#include "common/komunikat.h"
#include "common/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/rodzaj_obliczen.h"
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

namespace qd6::wyniki {

namespace {

const char* const kPlikPreferencji = "PN-EN_O.dat";
const char* const kObwiednie[4] = {"Automat wg EN", "Kombinacje wg EN", "Przez sumowanie", "Wybor ze stałych"};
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
  SetClientSize(900, 640);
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
  PodlaczListyIKlawisze();
}

TStanZelbetuPlyt& TFormDaneZelbO_EN::S() { return w_.ZelbetPlyt; }
TZbrojenieObszaru& TFormDaneZelbO_EN::Z() { return w_.ZelbetPlyt.AktualneDaneZelb; }

namespace {

void Lista(ui::ComboBox& c, std::initializer_list<const char*> pozycje, int x, int y, int szer) {
  c.Style = ui::csDropDownList;
  for (const char* p : pozycje) c.Items().Add(p);
  c.SetBounds(x, y, szer, 21);
}

void Napis(ui::Label& l, const char* t, int x, int y) {
  l.SetCaption(t);
  l.SetBounds(x, y, 90, 13);
}

void Przycisk(ui::SpeedButton& b, const char* t, int x, int y, int szer = 18) {
  b.SetCaption(t);
  b.SetBounds(x, y, szer, 21);
}

}  // namespace

void TFormDaneZelbO_EN::ZbudujNaglowek() {
  Napis(LabelOpis, "Opis", 8, 12);
  EditOpis.SetBounds(40, 8, 360, 21);
  EditOpis.SetMaxLength(60);
  Napis(LabelNr, "Nr", 410, 12);
  EditNr.SetBounds(430, 8, 40, 21);
  EditNr.SetReadOnly(true);
  GroupBoxObc.SetCaption(" Dla obciążeń z ");
  GroupBoxObc.SetBounds(8, 36, 300, 96);
  RadioButtonObw.SetCaption("Obwiedni");
  RadioButtonObw.SetBounds(8, 18, 80, 17);
  RadioButtonWar.SetCaption("Wariantu");
  RadioButtonWar.SetBounds(8, 44, 80, 17);
  ComboBoxObw.Style = ui::csDropDownList;
  ComboBoxObw.SetBounds(96, 16, 150, 21);
  ComboBoxNrWar.Style = ui::csDropDownList;
  ComboBoxNrWar.SetBounds(96, 42, 150, 21);
  EditMn.SetBounds(96, 68, 60, 21);
  EditMn.SetHint("Mnożnik obciążenia");
  UpDownMn.SetBounds(158, 68, 16, 21);
  Przycisk(SpeedButtonLista, "Lista", 250, 16, 40);
  Przycisk(SpeedButtonListaWar, "Lista", 250, 42, 40);
  GroupBoxMetoda.SetCaption(" Metoda ");
  GroupBoxMetoda.SetBounds(316, 36, 260, 96);
  Lista(ComboBoxMs, {"Standardowa", "ENV-1992-1-1:1991", "ENV-1992-1-1:1991 mod"}, 8, 16, 160);
  Napis(LabelMs, "przekroju betonowego", 8, 42);
  EditMs.SetBounds(176, 16, 60, 21);
  EditMs.SetText("1000");
  EditMs.SetVisible(false);
  CheckBoxMin.SetCaption("Min.zbrojenie z warunku nośności");
  CheckBoxMin.SetBounds(8, 66, 220, 17);
  Przycisk(SpeedButtonMinZbr, "?", 232, 64);
}

void TFormDaneZelbO_EN::ZbudujBeton() {
  GroupBoxBeton.SetCaption(" Beton ");
  GroupBoxBeton.SetBounds(8, 136, 568, 110);
  ComboBoxBet.Style = ui::csDropDownList;
  ComboBoxBet.SetBounds(8, 16, 80, 21);
  Napis(LabelAcc, "Acc", 96, 20);
  Lista(ComboBoxAcc, {"1,0", "0,8"}, 120, 16, 50);
  ComboBoxAcc.Style = ui::csDropDown;
  Przycisk(SpeedButtonAcc, "?", 172, 16);
  Napis(LabelAct, "Act", 196, 20);
  Lista(ComboBoxAct, {"1,0", "0,8"}, 220, 16, 50);
  ComboBoxAct.Style = ui::csDropDown;
  Przycisk(SpeedButtonAct, "?", 272, 16);
  Napis(LabelKt, "kt", 296, 20);
  Lista(ComboBoxKt, {"1,0", "0,85"}, 316, 16, 50);
  ComboBoxKt.Style = ui::csDropDown;
  Przycisk(SpeedButtonKt, "?", 368, 16);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelKt, &ComboBoxKt, &SpeedButtonKt}) c->SetVisible(false);
  Napis(LabelCem, "Cement", 8, 46);
  Lista(ComboBoxCem, {"klasa R", "klasa N", "klasa S"}, 56, 42, 80);
  Przycisk(SpeedButtonCem, "?", 138, 42);
  Lista(ComboBoxNi, {"0,2", "0,15", "0,1", "0,05", "0,0"}, 400, 16, 56);
  Napis(LabelCzas, "Wiek betonu", 160, 46);
  Napis(LabelCzas2, "(obciążenie)", 160, 60);
  EditCzas.SetBounds(240, 42, 64, 21);
  EditCzas.SetText("28 dni");
  UpDownCzas.SetBounds(306, 42, 16, 21);
  LabelEcm.SetBounds(8, 86, 100, 13);
  LabelFck.SetBounds(110, 86, 90, 13);
  LabelFcd.SetBounds(200, 86, 90, 13);
  LabelFctm.SetBounds(290, 86, 90, 13);
  LabelFctk.SetBounds(380, 86, 90, 13);
  GroupBoxSytuacja.SetCaption(" Sytuacja ");
  GroupBoxSytuacja.SetBounds(584, 36, 300, 96);
  RadioButtonTrwala.SetCaption("Trwała i przejściowa");
  RadioButtonTrwala.SetBounds(8, 16, 150, 17);
  RadioButtonWyjatkowa.SetCaption("Wyjątkowa");
  RadioButtonWyjatkowa.SetBounds(8, 36, 150, 17);
  RadioButtonPozar.SetCaption("Pożarowa");
  RadioButtonPozar.SetBounds(8, 56, 150, 17);
  RadioButtonTrwala.SetChecked(true);
  CheckBoxRP.SetCaption("dla Polski ");
  CheckBoxRP.SetBounds(170, 16, 100, 17);
  CheckBoxRP.SetChecked(true);
  Przycisk(SpeedButton3, "?", 270, 14);
  GroupBoxSkurcz.SetCaption(" Naprężenia od wpływu skurczu i/lub temperatury");
  GroupBoxSkurcz.SetBounds(584, 136, 300, 110);
  CheckBoxSkurczX.SetCaption("dla kier.Xzbr");
  CheckBoxSkurczX.SetBounds(8, 18, 100, 17);
  CheckBoxSkurczY.SetCaption("dla kier.Yzbr");
  CheckBoxSkurczY.SetBounds(8, 40, 100, 17);
  Lista(ComboBoxRysa, {"0,4 mm", "0,3 mm", "0,2 mm"}, 112, 16, 70);
  Przycisk(SpeedButtonSigma, "Napr.w osi powłoki", 112, 40, 120);
  ComboBoxNrGraw.Style = ui::csDropDownList;
  ComboBoxNrGraw.SetBounds(112, 66, 150, 21);
  Przycisk(SpeedButton4, "?", 270, 16);
  Przycisk(SpeedButtonSrednie, "?", 236, 40);
  Przycisk(SpeedButtonGraw, "?", 266, 66);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&ComboBoxRysa, &SpeedButtonSigma, &SpeedButtonSrednie,
                                                           &ComboBoxNrGraw, &SpeedButtonGraw})
    c->SetVisible(false);
  CheckBoxRysy.SetCaption("Dozbroić ze wzg.na rysę ");
  CheckBoxRysy.SetBounds(584, 252, 200, 17);
}

void TFormDaneZelbO_EN::ZbudujWarstwy() {
  const char* const podpisy[4] = {" Strona(-)/Kier.Xzbr ", " Strona(-)/Kier.Yzbr ", " Strona(+) Xzbr ",
                                  " Strona(+) Yzbr "};
  ui::GroupBox* grupy[4] = {&GroupBoxDx, &GroupBoxDy, &GroupBoxGx, &GroupBoxGy};
  ui::Label* c[4] = {&LabelCDx, &LabelCDy, &LabelCGx, &LabelCGy};
  for (int k = 0; k < 4; ++k) {
    grupy[k]->SetCaption(podpisy[k]);
    grupy[k]->SetBounds(8 + 142 * k, 252, 138, 120);
    stal_[k]->Style = ui::csDropDownList;
    stal_[k]->SetBounds(8, 16, 90, 21);
    etykietaStali_[k]->SetBounds(8, 40, 120, 13);
    fi_[k]->Style = ui::csDropDownList;
    fi_[k]->SetBounds(8, 58, 70, 21);
    c[k]->SetCaption("c nom");
    c[k]->SetBounds(8, 90, 34, 13);
    otulina_[k]->SetBounds(44, 86, 56, 21);
    strzalki_[k]->SetBounds(102, 86, 16, 21);
  }
  Przycisk(SpeedButtonDol, "=", 290, 372);
  Przycisk(SpeedButtonGora, "=", 574, 372);
  SpeedButtonDol.SetHint("Takie same średnice");
  SpeedButtonGora.SetHint("Takie same średnice");
}

void TFormDaneZelbO_EN::ZbudujMinima() {
  GroupBoxMinT.SetCaption(" Minimalne zbrojenie dla tarczy ");
  GroupBoxMinT.SetBounds(8, 400, 568, 150);
  const char* const teksty[8] = {"0,2%", "0,2%", "300", "300", "150mm", "150mm", "0,2%", "0,2%"};
  for (int i = 0; i < 8; ++i) {
    const int x = 8 + 140 * (i / 2), y = 18 + 28 * (i % 2);
    minima_[i]->SetBounds(x, y, 64, 21);
    minima_[i]->SetText(teksty[i]);
    strzalkiMinimow_[i]->SetBounds(x + 66, y, 16, 21);
  }
  LabelPole.SetCaption("Pole zbr. (na stronę) [mm2/m]");
  LabelPole.SetBounds(148, 76, 140, 13);
  LabelRoz.SetCaption("Rozstaw");
  LabelRoz.SetBounds(288, 76, 60, 13);
  LabelRozX.SetBounds(370, 22, 60, 13);
  LabelRozY.SetBounds(370, 50, 60, 13);
  LabelRozX.SetCaption("300 mm");
  LabelRozY.SetCaption("300 mm");
  CheckBoxBetonT.SetCaption("Tarcza betonowa ");
  CheckBoxBetonT.SetBounds(428, 96, 120, 17);
  LabelBetX.SetCaption("(min.zbrojenie)");
  LabelBetX.SetBounds(428, 76, 100, 13);
  LabelBetY.SetBounds(428, 62, 100, 13);
  for (ui::Control* k : std::initializer_list<ui::Control*>{&EditBetX, &EditBetY, &UpDownBetX, &UpDownBetY, &LabelBetX,
                                                           &LabelBetY})
    k->SetVisible(false);
  Przycisk(SpeedButtonPN, "Minima wg PN-EN", 8, 100, 110);
  LabelProj.SetCaption("Na odpowiedzialność projektanta");
  LabelProj.SetBounds(124, 104, 200, 13);
  SpeedButtonPN.SetVisible(false);
  LabelProj.SetVisible(false);
  Przycisk(SpeedButtonMinT, "?", 540, 16);
}

void TFormDaneZelbO_EN::ZbudujPrzelaczniki() {
  GroupBoxKonst.SetBounds(584, 340, 300, 96);
  Napis(LabelKonst, "Konstrukcja", 8, 16);
  Lista(ComboBoxKonst, {"Monolityczna", "Prefabrykowana"}, 110, 12, 120);
  Napis(LabelKrusz, "Kruszywo", 8, 42);
  Lista(ComboBoxKrusz, {"Bazaltowe", "Kwarcowe", "Wapienne", "Piaskowcowe"}, 110, 38, 120);
  Napis(LabelDKrusz, "Średnica kruszywa", 8, 68);
  Lista(ComboBoxDKrusz, {"4 mm", "8 mm", "16 mm", "31,5 mm", "63 mm"}, 110, 64, 80);
  Przycisk(SpeedButtonOtul, "Otulenia/klasy ekspozycji", 584, 440, 170);
  Napis(LabelGoraEks, "Strona(+)", 584, 470);
  EditGoraEks.SetBounds(650, 466, 50, 21);
  EditGoraEks.SetColor(ui::clYellow);
  Napis(LabelDolEks, "Strona(-)", 710, 470);
  EditDolEks.SetBounds(776, 466, 50, 21);
  EditDolEks.SetColor(ui::clLime);
  for (ui::Edit* e : {&EditGoraEks, &EditDolEks}) e->SetReadOnly(true);
  EditGoraEks.SetText("XC3");
  EditDolEks.SetText("XC3");
  Label16.SetCaption("nom");
  Label17.SetCaption("nom");
  Label16.SetVisible(false);
  Label17.SetVisible(false);
  CheckBoxEx.SetCaption("Eks-");
  CheckBoxEx.SetBounds(8, 560, 50, 17);
  Label36.SetCaption("pertyza");
  Label36.SetBounds(58, 562, 50, 13);
  Label36.SetVisible(false);
  Przycisk(SpeedButtonEksp, "?", 110, 558);
  CheckBoxPpoz.SetCaption("Warunki pożarowe");
  CheckBoxPpoz.SetBounds(140, 560, 130, 17);
  Przycisk(SpeedButtonPokazPpoz, "Pokaż", 272, 558, 44);
  Przycisk(SpeedButtonZmienPpoz, "Zmień", 318, 558, 44);
  SpeedButtonPokazPpoz.SetVisible(false);
  SpeedButtonZmienPpoz.SetVisible(false);
  CheckBoxUsun.SetCaption("Usuń zadane zbrojenie");
  CheckBoxUsun.SetBounds(8, 584, 160, 17);
  Przycisk(SpeedButtonPamiec, "Pamiętaj", 170, 582, 60);
  SpeedButtonPamiec.SetHint("Zapamięta stan przełącznik Usuń zadane zbrojenie");
  Przycisk(SpeedButtonUsun, "?", 232, 582);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&CheckBoxUsun, &SpeedButtonPamiec, &SpeedButtonUsun})
    c->SetVisible(false);
  CheckBoxMcr.SetCaption("Uwzględnić Mcr");
  CheckBoxMcr.SetBounds(260, 584, 120, 17);
  CheckBoxMcr.SetChecked(true);
  CheckBoxDodaj.SetCaption("Zadać wkładki w miejscach bez zbrojenia SGN (Płyta)");
  CheckBoxDodaj.SetBounds(8, 608, 330, 17);
  CheckBoxUkl.SetCaption("Pokaz układy w elementach");
  CheckBoxUkl.SetBounds(380, 584, 180, 17);
  CheckBoxUkl.SetVisible(false);
  Przycisk(SpeedButtonZapisz, "Zapisz", 584, 600, 56);
  Przycisk(SpeedButtonUsunDat, "Usuń", 644, 600, 56);
  SpeedButtonUsunDat.SetVisible(false);
  Przycisk(SpeedButtonAnuluj, "Anuluj", 720, 600, 70);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetBounds(800, 600, 80, 25);
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetBounds(584, 580, 150, 13);
  LabelEnter.SetVisible(false);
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
  EditOpis.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      ButtonOK.SetFocus();
    }
  };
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
  for (const char* o : kObwiednie) ComboBoxObw.Items().Add(o);
  ComboBoxObw.SetItemIndex(0);
  // Fire data belong to a stored set only.
  pozar_.Czytaj();
  const bool preferencje = IstniejePlikPreferencji(w, kPlikPreferencji);
  SpeedButtonUsunDat.SetVisible(preferencje);
  if ((s.DefiniowanieMiejsca || !PlikZestawow(w).Istnieje()) && preferencje) {
    CzytajPreferencjeZelb(w, SciezkaPreferencji(w, kPlikPreferencji));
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
  s.KodWyboruObwiedni = 1;
  if (RadioButtonObw.Checked()) {
    z.Wariant = 0;
    z.RodzajObwiedni = static_cast<std::uint8_t>(std::max(0, ComboBoxObw.ItemIndex()) + 1);
    if (!ZapiszObwiedniaEN(w, z.RodzajObwiedni)) return;
  } else {
    z.Wariant = static_cast<std::uint8_t>(std::clamp(ComboBoxNrWar.ItemIndex() + 1, 1, 255));
    ZapiszMnoznikWariantu(w, z.Wariant);
  }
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
  if (!CheckBoxEx.Checked()) {
    bool podniesione = false;
    for (int k = 0; k < 4; ++k)
      if (z.Otulina[k] < z.OtulinaMin[k]) {
        z.Otulina[k] = z.OtulinaMin[k];
        podniesione = true;
      }
    if (podniesione) Komunikat(w, "INFORMACJA", "Zwiększono niektóre otulenia");
  }
  const double c[4] = {z.Otulina[0], z.Otulina[1], z.Otulina[2], z.Otulina[3]};
  const double fi[4] = {z.Srednica[0], z.Srednica[1], z.Srednica[2], z.Srednica[3]};
  OstrzezOWarstwachWJednymMiejscu(w, c, fi);
  z.Ekspert = CheckBoxEx.Checked() ? 1 : 0;
  if (z.FctEff == 0) z.FctEff = static_cast<float>(z.Fctm);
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

}  // namespace qd6::wyniki
