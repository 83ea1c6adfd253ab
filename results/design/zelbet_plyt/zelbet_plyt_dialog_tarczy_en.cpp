// The EN data dialog of a wall set: its controls, its opening, the storing
// of the set, OK and the trial design. The editing handlers are in
// zelbet_plyt_dialog_tarczy_en_pola.cpp.
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_tarczy_en.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "common/komunikat.h"
#include "common/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/rodzaj_obliczen.h"
#include "results/czytanie_zadania.h"
#include "results/zestaw_okien/klawisze_dialogow.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en_beton.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi_en_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_otulenia_tarczy.h"
#include "results/design/zelbet_plyt/zelbet_plyt_tablice.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/opis_wariantu.h"
#include "results/projekt_miejsca.h"
#include "results/warianty.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

const char* const kPlikPreferencji = "PN-EN_T.dat";
constexpr int kDomyslnyGatunek = 7;  // "RB500W"
constexpr int kBajtObliczeniaWymuszonego = 362;  // task header: the design is to be recomputed

std::string Wartosc4(const Wyniki& w, double v) { return FormatujWartosc(w.Liczby, 0, 4, 4, v); }

void Lista(ui::ComboBox& c, std::initializer_list<const char*> pozycje, int x, int y, int szer,
           ui::ComboBoxStyle styl = ui::csDropDownList) {
  c.Style = styl;
  for (const char* p : pozycje) c.Items().Add(p);
  c.SetBounds(x, y, szer, 21);
}

void Napis(ui::Label& l, const char* t, int x, int y, int szer = 90) {
  l.SetCaption(t);
  l.SetBounds(x, y, szer, 13);
}

void Przycisk(ui::SpeedButton& b, const char* t, int x, int y, int szer = 18) {
  b.SetCaption(t);
  b.SetBounds(x, y, szer, 21);
}

}  // namespace

std::vector<std::string> LiniePreferencjiTarczy(const Wyniki& w, const TZbrojenieObszaru& z, const std::string& fiX,
                                                const std::string& fiY, const std::string& acc,
                                                const std::string& act, const std::array<double, 6>& minima) {
  std::vector<std::string> l = {std::to_string(z.Stal[0]), std::to_string(z.Stal[1]), fiX, fiY,
                                std::to_string(z.EkspozycjaTarczy), acc, act};
  for (double m : minima) l.push_back(Wartosc4(w, m));
  return l;
}

TFormDaneZelbT_EN::TFormDaneZelbT_EN(Wyniki& w) : Form("TFormDaneZelbT_EN"), w_(w) {
  SetCaption("Dane do zbrojenia tarczy żelbetowej  wg PN-EN 1992:2008");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SetClientSize(760, 600);
  minima_ = {&EditProcX, &EditProcY, &EditPoleX, &EditPoleY, &EditRozstawX, &EditRozstawY, &EditBetX, &EditBetY};
  strzalkiMinimow_ = {&UpDownProcX,    &UpDownProcY,    &UpDownPoleX, &UpDownPoleY,
                      &UpDownRozstawX, &UpDownRozstawY, &UpDownBetX,  &UpDownBetY};
  Zbuduj();
  ZbudujBeton();
  ZbudujStal();
  ZbudujMinima();
  ZbudujPrzyciski();
  PodlaczNaglowek();
  PodlaczBeton();
  PodlaczStal();
  PodlaczMinima();
  PodlaczPrzyciski();
  PodlaczRysy();
}

TStanZelbetuPlyt& TFormDaneZelbT_EN::S() { return w_.ZelbetPlyt; }
TZbrojenieObszaru& TFormDaneZelbT_EN::Z() { return w_.ZelbetPlyt.AktualneDaneZelb; }

void TFormDaneZelbT_EN::Zbuduj() {
  Napis(LabelOpis, "Opis", 8, 12, 30);
  EditOpis.SetBounds(40, 8, 360, 21);
  Napis(LabelNr, "Nr", 410, 12, 20);
  EditNr.SetBounds(430, 8, 40, 21);
  EditNr.SetReadOnly(true);
  Napis(LabelSuma, "Dane i wyniki dotyczą zbrojenia sumarycznego z obu stron tarczy", 8, 34, 460);
  GroupBoxObc.SetCaption(" Dla obciążeń z ");
  GroupBoxObc.SetBounds(8, 52, 360, 74);
  RadioButtonObw.SetCaption("Obwiedni");
  RadioButtonObw.SetBounds(8, 18, 100, 17);
  RadioButtonWar.SetCaption("Wariantu");
  RadioButtonWar.SetBounds(8, 44, 100, 17);
  ComboBoxObw.Style = ui::csDropDownList;
  ComboBoxObw.SetBounds(112, 16, 150, 21);
  ComboBoxNrWar.Style = ui::csDropDownList;
  ComboBoxNrWar.SetBounds(112, 42, 150, 21);
  EditMn.SetBounds(266, 42, 44, 21);
  EditMn.SetHint("Mnożnik obciążenia");
  UpDownMn.SetBounds(310, 42, 16, 21);
  Przycisk(SpeedButtonListaObw, "Lista", 266, 16, 40);
  Przycisk(SpeedButtonListaWar, "Lista", 328, 42, 30);
  GroupBoxSytuacja.SetCaption(" Sytuacja       ");
  GroupBoxSytuacja.SetBounds(376, 52, 376, 74);
  RadioButtonTrwala.SetCaption("Trwała i przejściowa");
  RadioButtonTrwala.SetBounds(8, 16, 150, 17);
  RadioButtonWyjatkowa.SetCaption("Wyjątkowa");
  RadioButtonWyjatkowa.SetBounds(8, 34, 150, 17);
  RadioButtonPozar.SetCaption("Pożarowa");
  RadioButtonPozar.SetBounds(8, 52, 150, 17);
  RadioButtonTrwala.SetChecked(true);
  CheckBoxRP.SetCaption("dla Polski");
  CheckBoxRP.SetBounds(170, 16, 100, 17);
  CheckBoxRP.SetChecked(true);
  Przycisk(SpeedButtonSyt, "?", 300, 14);
}

void TFormDaneZelbT_EN::ZbudujBeton() {
  GroupBoxBeton.SetCaption(" Beton ");
  GroupBoxBeton.SetBounds(8, 132, 744, 116);
  Napis(LabelBet, "Gatunek betonu", 8, 20);
  ComboBoxBet.Style = ui::csDropDownList;
  ComboBoxBet.SetBounds(100, 16, 80, 21);
  Napis(LabelNi, "ni", 190, 20, 16);
  Lista(ComboBoxNi, {"0,2", "0,15", "0,1", "0,05", "0,0"}, 208, 16, 56, ui::csDropDown);
  Napis(LabelCzas, "Wiek betonu", 276, 20, 70);
  EditCzas.SetBounds(348, 16, 64, 21);
  EditCzas.SetText("28 dni");
  UpDownCzas.SetBounds(412, 16, 16, 21);
  Napis(LabelCem, "Cement", 440, 20, 44);
  Lista(ComboBoxCem, {"klasa R", "klasa N", "klasa S"}, 486, 16, 80);
  Przycisk(SpeedButtonCem, "?", 568, 16);
  Napis(LabelAcc, "Acc", 8, 48, 24);
  Lista(ComboBoxAcc, {"1,0", "0,8"}, 34, 44, 50, ui::csDropDown);
  Przycisk(SpeedButtonAcc, "?", 86, 44);
  Napis(LabelAct, "Act", 112, 48, 24);
  Lista(ComboBoxAct, {"1,0", "0,5"}, 138, 44, 50, ui::csDropDown);
  Przycisk(SpeedButtonAct, "?", 190, 44);
  Napis(LabelKt, "kt", 216, 48, 16);
  Lista(ComboBoxKt, {"1,0", "0,85"}, 234, 44, 50, ui::csDropDown);
  Przycisk(SpeedButtonKt, "?", 286, 44);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelKt, &ComboBoxKt, &SpeedButtonKt}) c->SetVisible(false);
  Napis(LabelKrusz, "Kruszywo", 316, 48, 60);
  Lista(ComboBoxKrusz, {"Bazaltowe", "Kwarcowe", "Wapienne", "Piaskowcowe"}, 378, 44, 110);
  LabelEcm.SetBounds(8, 84, 110, 13);
  LabelFck.SetBounds(120, 84, 90, 13);
  LabelFcd.SetBounds(212, 84, 90, 13);
  LabelFctm.SetBounds(304, 84, 90, 13);
  LabelFctk.SetBounds(396, 84, 90, 13);
  LabelAlfa.SetBounds(500, 84, 140, 13);
}

void TFormDaneZelbT_EN::ZbudujStal() {
  GroupBoxX.SetCaption(" Kierunek X ");
  GroupBoxX.SetBounds(8, 254, 180, 96);
  GroupBoxY.SetCaption(" Kierunek Y ");
  GroupBoxY.SetBounds(196, 254, 180, 96);
  for (auto [st, fi, l] : {std::tuple{&ComboBoxStX, &ComboBoxFiX, &LabelX}, std::tuple{&ComboBoxStY, &ComboBoxFiY, &LabelY}}) {
    st->Style = ui::csDropDownList;
    st->SetBounds(8, 16, 100, 21);
    for (int g = 0; g < 10; ++g) st->Items().Add(GatunkiStaliEN[static_cast<std::size_t>(g)]);
    l->SetBounds(8, 42, 120, 13);
    fi->Style = ui::csDropDownList;
    fi->SetBounds(8, 62, 80, 21);
  }
  Napis(LabelCMin, "c min", 384, 262, 40);
  EditCMin.SetBounds(426, 258, 60, 21);
  Napis(LabelCNom, "c nom", 384, 288, 40);
  EditCNom.SetBounds(426, 284, 60, 21);
  Napis(LabelEksp, "Klasa ekspozycji", 494, 262, 100);
  EditEksp.SetBounds(596, 258, 50, 21);
  for (ui::Edit* e : {&EditCMin, &EditCNom, &EditEksp}) {
    e->SetReadOnly(true);
    e->SetColor(ui::clInfoBk);
  }
  Przycisk(SpeedButtonOpis, "?", 648, 258);
  Przycisk(SpeedButtonOtul, "Otulenia / klasa eksp.", 494, 284, 160);
  Napis(LabelKat, "Kąt kierunków zbrojenia", 384, 322, 140);
  EditKat.SetBounds(526, 318, 56, 21);
  EditKat.SetText("0°");
  UpDownKat.SetBounds(582, 318, 16, 21);
  Przycisk(SpeedButton1, "Z", 600, 318);
  SpeedButton1.SetHint("Zerowanie");
  Przycisk(SpeedButtonUkos, "?", 620, 318);
}

void TFormDaneZelbT_EN::ZbudujMinima() {
  GroupBoxMin.SetCaption(" Minimalne zbrojenie ");
  GroupBoxMin.SetBounds(8, 356, 560, 130);
  const char* const teksty[8] = {"0,2%", "0,2%", "300 mm2/m", "300 mm2/m", "150 mm", "150 mm", "0,2%", "0,2%"};
  for (int i = 0; i < 8; ++i) {
    const int x = 8 + 130 * (i / 2), y = 34 + 28 * (i % 2);
    minima_[i]->SetBounds(x, y, 84, 21);
    minima_[i]->SetText(teksty[i]);
    strzalkiMinimow_[i]->SetBounds(x + 86, y, 16, 21);
  }
  Napis(LabelProc, "Procent", 8, 18, 60);
  Napis(LabelPole, "Pole [mm2/m]", 138, 18, 90);
  Napis(LabelRoz, "Rozstaw", 268, 18, 60);
  Napis(LabelNaStrone, "(na stronę)", 330, 18, 70);
  Napis(LabelRozX, "300 mm", 372, 38, 60);
  Napis(LabelRozY, "300 mm", 372, 66, 60);
  CheckBoxBeton.SetCaption("Tarcza betonowa (min.zbrojenie)");
  CheckBoxBeton.SetBounds(398, 100, 156, 17);
  Napis(LabelBetX, "X", 512, 38, 12);
  Napis(LabelBetY, "Y", 512, 66, 12);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&EditBetX, &EditBetY, &UpDownBetX, &UpDownBetY, &LabelBetX,
                                                           &LabelBetY})
    c->SetVisible(false);
  Przycisk(SpeedButtonPN, "Minima wg PN-EN", 8, 98, 110);
  Napis(LabelProj, " Na odpowiedzialność projektanta ", 124, 102, 200);
  LabelProj.GetFont().Color = ui::clRed;
  SpeedButtonPN.SetVisible(false);
  LabelProj.SetVisible(false);
  Przycisk(SpeedButtonMin, "?", 536, 14);
}

void TFormDaneZelbT_EN::ZbudujPrzyciski() {
  GroupBoxRysa.SetBounds(576, 356, 176, 130);
  CheckBoxRysa.SetCaption("Dozbroić ze wzg.na rysę");
  CheckBoxRysa.SetBounds(8, 12, 160, 17);
  Napis(LabelGraniczna, "Graniczna", 8, 34, 60);
  Napis(LabelRozwarcia, "wartość rozwarcia", 8, 48, 100);
  ComboBoxRysa.Style = ui::csDropDownList;
  ComboBoxRysa.SetBounds(108, 38, 60, 21);
  Przycisk(SpeedButtonRysa, "?", 150, 10);
  Napis(LabelNrRys, "Wariant do rys", 8, 70, 100);
  Napis(LabelWariant, "", 8, 86, 160);
  Przycisk(SpeedButtonRysy, "Dane do rys", 8, 104, 80);
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelGraniczna, &LabelRozwarcia, &ComboBoxRysa,
                                                           &SpeedButtonRysa, &LabelNrRys, &LabelWariant,
                                                           &SpeedButtonRysy})
    c->SetVisible(false);
  CheckBoxEx.SetCaption("Eks-");
  CheckBoxEx.SetBounds(8, 496, 44, 17);
  Napis(LabelEx, "pertyza", 52, 498, 50);
  Przycisk(SpeedButtonEksp, "?", 104, 494);
  CheckBoxUsun.SetCaption("Usuń zadane zbrojenie");
  CheckBoxUsun.SetBounds(140, 496, 160, 17);
  CheckBoxUsun.SetVisible(false);
  Przycisk(SpeedButtonZapisz, "Zapisz", 8, 560, 56);
  Przycisk(SpeedButtonUsun, "Usuń", 68, 560, 56);
  SpeedButtonUsun.SetVisible(false);
  Napis(LabelProbne, "Próbne", 320, 556, 50);
  Napis(LabelLiczenie, "liczenie", 320, 570, 50);
  Przycisk(SpeedButtonOblicz, "Oblicz", 372, 560, 56);
  Przycisk(SpeedButtonX, "X", 430, 560, 24);
  Przycisk(SpeedButtonY, "Y", 456, 560, 24);
  Przycisk(SpeedButtonAnuluj, "Anuluj", 580, 560, 70);
  ButtonOK.SetCaption("OK");
  ButtonOK.SetBounds(660, 558, 90, 25);
  Napis(LabelEnter, "Zakończ klawiszem Enter", 140, 530, 150);
  LabelEnter.SetVisible(false);
}

// ---- activation ----

void TFormDaneZelbT_EN::FormActivate() {
  if (aktywowany_) return;
  aktywowany_ = true;
  Wyniki& w = w_;
  TStanZelbetuPlyt& s = S();
  TZbrojenieObszaru& z = Z();
  wczytywanie_ = true;
  // 1. Covers not confirmed yet come first.
  if (z.WytrzKlasy == 0) OtulClick();
  // 2. The preference file of new sets.
  const bool preferencje = IstniejePlikPreferencji(w, kPlikPreferencji);
  SpeedButtonUsun.SetVisible(preferencje);
  const bool zbo = PlikZestawow(w).Istnieje();
  if ((s.DefiniowanieMiejsca || !zbo) && preferencje) {
    CzytajPreferencjeZelb(w, SciezkaPreferencji(w, kPlikPreferencji));
    SpeedButtonZapisz.GetFont().Color = ui::clPurple;
  }
  // 3.
  ComboBoxObw.Items().Clear();
  for (const char* o : {"Automat wg EN", "Kombinacje wg EN"}) ComboBoxObw.Items().Add(o);
  ComboBoxObw.SetItemIndex(0);
  probneLiczenie_ = false;
  s.PoliczonoWOknie = false;
  s.SkladowaNaprezenPowloki = 1;
  LabelAlfa.SetCaption("alfa=0,00001/°C");
  // 4. One thickness over the shown elements.
  {
    int grubosc = -1;
    s.JednaGrubosc = true;
    for (std::int32_t e = 1; e <= static_cast<std::int32_t>(w.ElementyPlaskie.size()); ++e) {
      if (!ElementPlaskiWidoczny(w, e)) continue;
      const int g = w.ElementyPlaskie[static_cast<std::size_t>(e - 1)].Grubosc;
      if (grubosc >= 0 && g != grubosc) s.JednaGrubosc = false;
      grubosc = g;
    }
  }
  // 5. The design material: the last one ticked for the fragment shown,
  // else the current one, else the first of the set's class.
  TMaterial mat{};
  const std::vector<std::uint8_t> fragment = s.Okno.MaterialyFragmentu ? s.Okno.MaterialyFragmentu()
                                                                        : std::vector<std::uint8_t>{};
  for (std::size_t m = fragment.size(); m-- > 0;)
    if (fragment[m] != 0) {
      s.MaterialBiezacy = static_cast<std::uint8_t>(m + 1);
      break;
    }
  bool jest = s.MaterialBiezacy > 0 && CzytajMaterial(w, s.MaterialBiezacy, mat);
  if (!jest) {
    for (std::int32_t m = 1; CzytajMaterial(w, m, mat); ++m) {
      jest = true;
      s.MaterialBiezacy = static_cast<std::uint8_t>(m);
      if (mat.Klasa == z.Beton) break;
    }
  }
  // 6. The concrete classes and the variants.
  ComboBoxBet.Items().Clear();
  for (const std::string& k : KlasyBetonu(true)) ComboBoxBet.Items().Add(k);
  WypelnijListeWariantow(w, ComboBoxNrWar, ".");
  // 7. Without preferences: RB500W and 8 mm bars in both directions.
  if (!preferencje) {
    z.Stal[0] = z.Stal[1] = kDomyslnyGatunek;
    z.Srednica[0] = z.Srednica[1] = 8;
  }
  // 9. A stored set is read back; its class follows the design material.
  if (zbo) {
    const std::int32_t n = std::max(1, s.NrMiejsca);
    if (!CzytajZestaw(w, std::min<std::int32_t>(n, static_cast<std::int32_t>(LiczbaZestawow(w))), z))
      Komunikat(w, "UWAGA", "Zadanie zniszczone");
    if (jest && mat.Klasa >= 1) z.Beton = mat.Klasa;
  }
  // 8. The load basis.
  UstawPodstawe();
  // 10. The class and its strength.
  ComboBoxBet.SetItemIndex(std::clamp<int>(z.Beton, 1, 15) - 1);
  if (jest && mat.Nazwa.Tekst().find("Inny") != std::string::npos) {
    while (ZadajInnyBeton() && z.Fck == 0) Komunikat(w, "INFORMACJA", "Wytrzymałość fck", "nie może być zerowa");
  } else if (ComboBoxBet.ItemIndex() >= 0 && ComboBoxBet.ItemIndex() < 14) {
    z.Fck = TekstNaLiczbe(w.Liczby, ComboBoxBet.Items()[ComboBoxBet.ItemIndex()].substr(1, 2));
  }
  // 11. Fixed at every opening.
  z.WiekBetonu = 28;
  if (z.AlfaCC == 0) z.AlfaCC = 1;
  if (z.AlfaCT == 0) z.AlfaCT = 1;
  if (z.Kt == 0) z.Kt = 1;
  z.KlasaCementu = 1;
  if (jest) z.RodzajKruszywa = mat.Kruszywo;
  z.Sytuacja = 1;
  s.ZadaniaWyboru = static_cast<std::uint8_t>(s.ZadaniaWyboru & ~ZwSrodekLuku);
  // 12 … 15.
  WypelnijPola();
  // 16, 17.
  UstawTrybPodgladu();
  wczytywanie_ = false;
  // 18.
  if (w.Dialogi.FokusNaOK) ButtonOK.SetFocus();
  else EditOpis.SetFocus();
}

// A task with one load case designs for its variant, else the set's basis;
// once .ZBO holds more than the first set the basis is fixed for all sets.
void TFormDaneZelbT_EN::UstawPodstawe() {
  Wyniki& w = w_;
  TZbrojenieObszaru& z = Z();
  if (z.RodzajObwiedni == 0 && w.LiczbaBazowych() == 1) {
    z.Wariant = 1;
    RadioButtonWar.SetChecked(true);
    RadioButtonObw.SetVisible(false);
  } else if (z.Wariant == 0) {
    RadioButtonObw.SetChecked(true);
  } else {
    RadioButtonWar.SetChecked(true);
  }
  if (RadioButtonObw.Checked()) ObwKlik();
  else WarKlik();
  const std::int64_t n = PlikZestawow(w).Istnieje() ? LiczbaZestawow(w) : 0;
  if (n > 1 || (n == 1 && S().NrMiejsca > 1)) {
    if (z.Wariant == 0) {
      RadioButtonWar.SetVisible(false);
      ComboBoxObw.SetEnabled(false);
    } else {
      RadioButtonObw.SetVisible(false);
      ComboBoxNrWar.SetEnabled(false);
    }
  } else if (n == 0 && RodzajObliczen(w.NaglowekZadania) == RodzajObliczenZadania::StatykaNieliniowa) {
    ComboBoxObw.SetItemIndex(-1);
  }
}

void TFormDaneZelbT_EN::WypelnijPola() {
  Wyniki& w = w_;
  TStanZelbetuPlyt& s = S();
  TZbrojenieObszaru& z = Z();
  EditOpis.SetText(z.Opis.Tekst());
  EditNr.SetText(std::to_string(std::max(1, s.NrMiejsca)));
  EditCzas.SetText(std::to_string(z.WiekBetonu) + " dni");
  ComboBoxCem.SetItemIndex(std::min<int>(z.KlasaCementu, 2));
  if (z.Poisson == 0 || std::abs(z.Poisson - 0.2) < 1e-9) ComboBoxNi.SetItemIndex(0);
  else ComboBoxNi.SetText(G4(w, z.Poisson));
  ComboBoxAcc.SetItemIndex(z.AlfaCC == 1 ? 0 : -1);
  if (z.AlfaCC != 1) ComboBoxAcc.SetText(G4(w, z.AlfaCC));
  ComboBoxAct.SetItemIndex(z.AlfaCT == 1 ? 0 : -1);
  if (z.AlfaCT != 1) ComboBoxAct.SetText(G4(w, z.AlfaCT));
  ComboBoxKt.SetItemIndex(0);
  EditCMin.SetText(FormatujLiczbe(w.Liczby, 0, z.OtulinaMin[0]) + " mm");
  EditCNom.SetText(FormatujLiczbe(w.Liczby, 0, z.OtulinaMin[1]) + " mm");
  EditEksp.SetText(NazwyEkspozycji[std::min<int>(z.EkspozycjaTarczy, 10)]);
  EditKat.SetText(G4(w, z.KatZbrojenia) + "°");
  const double minima[8] = {z.MinProcX,    z.MinProcY,    z.MinPoleX,    z.MinPoleY,
                            z.MinRozstawX, z.MinRozstawY, z.MinProcBetX, z.MinProcBetY};
  const char* const jednostki[8] = {"%", "%", " mm2/m", " mm2/m", " mm", " mm", "%", "%"};
  for (int i = 0; i < 8; ++i)
    if (minima[i] > 0) minima_[i]->SetText(Wartosc4(w, minima[i]) + jednostki[i]);
  PokazNaStrone(0);
  PokazNaStrone(1);
  CheckBoxBeton.SetChecked(z.MinProcBetX > 0 || z.MinProcBetY > 0);
  wczytywanie_ = false;
  CheckBoxEx.SetChecked(z.Ekspert != 0);
  wczytywanie_ = true;
  CheckBoxRP.SetChecked(z.BezZalacznikaPL == 0);
  // 13. The concrete values, the situation, the grades and their bars.
  PoliczWlasnosciBetonu();
  PokazWlasnosciBetonu();
  RadioButtonTrwala.SetChecked(z.Sytuacja == 1);
  RadioButtonWyjatkowa.SetChecked(z.Sytuacja == 0);
  RadioButtonPozar.SetChecked(z.Sytuacja == 2);
  const double fi[2] = {z.Srednica[0], z.Srednica[1]};
  ComboBoxStX.SetItemIndex(std::clamp<int>(z.Stal[0], 1, 10) - 1);
  ComboBoxStY.SetItemIndex(std::clamp<int>(z.Stal[1], 1, 10) - 1);
  wczytywanie_ = false;
  GatunekZmiana(1);
  GatunekZmiana(2);
  wczytywanie_ = true;
  ComboBoxKrusz.SetItemIndex(std::min<int>(z.RodzajKruszywa, 3));
  for (int k = 0; k < 2; ++k) {
    ui::ComboBox& c = k == 0 ? ComboBoxFiX : ComboBoxFiY;
    const std::string t = FormatujLiczbe(w.Liczby, 0, fi[k]) + " mm";
    c.SetItemIndex(c.Items().Count() - 1);
    for (int n = c.Items().Count() - 1; n >= 0; --n)
      if (c.Items()[n] == t) c.SetItemIndex(n);
  }
  // 14. The EN minima hide their button.
  auto en = [](double a, double b, double v) { return !(a > 0 && b > 0) || (std::abs(a - v) < 1e-6 && std::abs(b - v) < 1e-6); };
  SpeedButtonPN.SetVisible(!(en(z.MinProcX, z.MinProcY, 0.2) && en(z.MinPoleX, z.MinPoleY, 300) &&
                             en(z.MinRozstawX, z.MinRozstawY, 150)));
  // 15. Crack-driven bars.
  if (z.RysaTarczy > 0) {
    const int granica = z.RysaTarczy;
    wczytywanie_ = false;
    CheckBoxRysa.SetChecked(true);
    wczytywanie_ = true;
    if (CheckBoxRysa.Checked() && granica - 1 < ComboBoxRysa.Items().Count()) ComboBoxRysa.SetItemIndex(granica - 1);
  }
}

void TFormDaneZelbT_EN::UstawTrybPodgladu() {
  Wyniki& w = w_;
  TStanZelbetuPlyt& s = S();
  const TZbrojenieObszaru& z = Z();
  const bool ro = s.TylkoPodglad;
  if (ro) {
    RadioButtonObw.SetVisible(z.Wariant == 0);
    RadioButtonWar.SetVisible(z.Wariant != 0);
    if (z.Wariant != 0) ComboBoxNrWar.SetItemIndex(std::min(z.Wariant - 1, ComboBoxNrWar.Items().Count() - 1));
    for (ui::Control* c : std::initializer_list<ui::Control*>{&GroupBoxX, &GroupBoxY, &GroupBoxSytuacja, &GroupBoxBeton,
                                                             &GroupBoxRysa, &GroupBoxMin, &GroupBoxObc, &CheckBoxEx})
      c->SetEnabled(false);
    for (ui::Control* c : std::initializer_list<ui::Control*>{&SpeedButtonX, &SpeedButtonY, &LabelProbne,
                                                             &LabelLiczenie, &SpeedButtonOblicz, &UpDownMn, &UpDownCzas,
                                                             &UpDownKat, &SpeedButtonAnuluj})
      c->SetVisible(false);
    for (ui::UpDown* u : strzalkiMinimow_) u->SetVisible(false);
    EditKat.SetReadOnly(true);
    ButtonOK.SetHint("Zamykanie okna");
  }
  if (BajtNaglowka(w.NaglowekZadania, kBajtObliczeniaWymuszonego) != 0) SpeedButtonAnuluj.SetVisible(false);
  // "Usuń zadane zbrojenie" when an earlier design left provided bars.
  const bool zadane = std::any_of(s.ZbrojenieWPunktach.begin(), s.ZbrojenieWPunktach.end(),
                                  [](const TZbrojeniePlyty& p) { return p.Zadane[0] > 0 || p.Zadane[1] > 0; });
  CheckBoxUsun.SetVisible(!ro && zadane);
}

// ---- storing ----

bool TFormDaneZelbT_EN::ZapiszDaneZelb() {
  Wyniki& w = w_;
  TStanZelbetuPlyt& s = S();
  TZbrojenieObszaru& z = Z();
  const UstawieniaLiczb& u = w.Liczby;
  // 1 … 3. The load basis.
  s.KodWyboruObwiedni = 1;
  if (RadioButtonObw.Checked()) {
    z.Wariant = 0;
    z.RodzajObwiedni = static_cast<std::uint8_t>(std::max(0, ComboBoxObw.ItemIndex()) + 1);
    if (!ZapiszObwiedniaEN(w, z.RodzajObwiedni)) return false;
  } else {
    z.Wariant = static_cast<std::uint8_t>(std::clamp(ComboBoxNrWar.ItemIndex() + 1, 1, 255));
    ZapiszMnoznikWariantu(w, z.Wariant);
  }
  // 4, 5.
  z.Beton = static_cast<std::uint8_t>(ComboBoxBet.ItemIndex() + 1);
  z.Sytuacja = RadioButtonTrwala.Checked() ? 1 : (RadioButtonWyjatkowa.Checked() ? 0 : 2);
  z.BezZalacznikaPL = CheckBoxRP.Checked() ? 0 : 1;
  z.KatZbrojenia = TekstNaLiczbe(u, EditKat.Text());
  z.RysaTarczy = CheckBoxRysa.Checked() ? static_cast<std::uint8_t>(ComboBoxRysa.ItemIndex() + 1) : 0;
  ui::ComboBox* const stal[2] = {&ComboBoxStX, &ComboBoxStY};
  ui::ComboBox* const fi[2] = {&ComboBoxFiX, &ComboBoxFiY};
  for (int k = 0; k < 2; ++k) {
    const int g = stal[k]->ItemIndex();
    z.Stal[k] = static_cast<std::uint8_t>(g + 1);
    if (const char* fyk = FykGatunkuEN(g)) z.NazwaStali[k].Ustaw(fyk);
    z.Fyd[k] = FydEN(FykZTekstuEN(z.NazwaStali[k].Tekst()), z.Sytuacja);
    // 6.
    z.Srednica[k] = TekstNaLiczbe(u, fi[k]->Text());
    z.Otulina[k] = TekstNaLiczbe(u, EditCNom.Text());
  }
  double* const minima[6] = {&z.MinProcX, &z.MinProcY, &z.MinPoleX, &z.MinPoleY, &z.MinRozstawX, &z.MinRozstawY};
  for (int i = 0; i < 6; ++i) *minima[i] = TekstNaLiczbe(u, minima_[i]->Text());
  const bool beton = CheckBoxBeton.Checked();
  z.MinProcBetX = beton ? TekstNaLiczbe(u, EditBetX.Text()) : 0;
  z.MinProcBetY = beton ? TekstNaLiczbe(u, EditBetY.Text()) : 0;
  z.Ekspert = CheckBoxEx.Checked() ? 1 : 0;
  z.RodzajKruszywa = static_cast<std::uint8_t>(std::max(ComboBoxKrusz.ItemIndex(), 0));
  z.AlfaCC = static_cast<float>(TekstNaLiczbe(u, ComboBoxAcc.Text()));
  z.AlfaCT = static_cast<float>(TekstNaLiczbe(u, ComboBoxAct.Text()));
  // 7.
  z.Opis.Ustaw(OpisZestawu(EditOpis.Text(), std::max(1, s.NrMiejsca)));
  // 8. A common axis system keeps its three nodes.
  if (s.PunktyUkladuWspolnego.size() >= 3) {
    z.WezelOsiA = s.PunktyUkladuWspolnego[0].Wezel;
    z.WezelOsiB = s.PunktyUkladuWspolnego[1].Wezel;
    z.WezelOsiC = s.PunktyUkladuWspolnego[2].Wezel;
  }
  return ZapiszZestaw(w, std::max(1, s.NrMiejsca), z);
}

void TFormDaneZelbT_EN::ButtonOKClick() {
  Wyniki& w = w_;
  TStanZelbetuPlyt& s = S();
  s.DefiniowanieMiejsca = false;
  if (s.TylkoPodglad || probneLiczenie_) {
    SetModalResult(ui::mrAbort);
    return;
  }
  // A set stored before is designed afresh only when asked so.
  const bool ponownie = PlikZestawow(w).Istnieje() && LiczbaZestawow(w) >= std::max(1, s.NrMiejsca);
  if (!PotwierdzNoweObliczenie(w, true)) {
    SetModalResult(ui::mrAbort);
    return;
  }
  if (ponownie) BajtNaglowka(w.NaglowekZadania, kBajtObliczeniaWymuszonego) = 1;
  w.BiezacyWariant = RadioButtonObw.Checked() ? 0 : ComboBoxNrWar.ItemIndex() + 1;
  s.ZachowajDanePunktow = CheckBoxUsun.Visible() && !CheckBoxUsun.Checked();
  (void)ZapiszDaneZelb();
  if (Z().RysaTarczy > 0) s.Menu.ZadaneZbr = true;
  (void)ZmienWariant(w);  // called for the variant menu it settles
  SetModalResult(ui::mrOk);
}

// "Oblicz": the set stored and the wall designed with the dialog open; OK
// then closes without designing again.
void TFormDaneZelbT_EN::SpeedButtonObliczClick() {
  probneLiczenie_ = true;
  ObliczWDialogu(w_, [this] { (void)ZapiszDaneZelb(); }, ZbrojTarcze, true);
}

// ---- the preference file ----

void TFormDaneZelbT_EN::ZapiszClick() {
  TZbrojenieObszaru& z = Z();
  z.Stal[0] = static_cast<std::uint8_t>(ComboBoxStX.ItemIndex() + 1);
  z.Stal[1] = static_cast<std::uint8_t>(ComboBoxStY.ItemIndex() + 1);
  std::array<double, 6> minima{};
  for (int i = 0; i < 6; ++i) minima[static_cast<std::size_t>(i)] = TekstNaLiczbe(w_.Liczby, minima_[i]->Text());
  const std::vector<std::string> linie =
      LiniePreferencjiTarczy(w_, z, ComboBoxFiX.Text(), ComboBoxFiY.Text(), ComboBoxAcc.Text(), ComboBoxAct.Text(), minima);
  if (ZapiszPlikPreferencji(w_, kPlikPreferencji, linie)) {
    SpeedButtonZapisz.GetFont().Color = ui::clPurple;
    SpeedButtonUsun.SetVisible(true);
    Komunikat(w_, "INFORMACJA", "Plik preferencji do zbrojenia tarczy", SciezkaPreferencji(w_, kPlikPreferencji));
  }
  ButtonOK.SetFocus();
}

void TFormDaneZelbT_EN::UsunClick() {
  if (UsunPlikPreferencji(w_, kPlikPreferencji)) SpeedButtonUsun.SetVisible(false);
  ButtonOK.SetFocus();
}

int PokazDaneZelbTarczyEN(Wyniki& w) {
  TFormDaneZelbT_EN f(w);
  return PokazDialogWMiejscu(w, f);
}

}  // namespace qd6::wyniki
