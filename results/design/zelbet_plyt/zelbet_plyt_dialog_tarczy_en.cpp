// The EN data dialog of a wall set: its controls, its opening, the storing
// of the set, OK and the trial design. The editing handlers are in
// zelbet_plyt_dialog_tarczy_en_pola.cpp.
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_tarczy_en.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/rodzaj_obliczen.h"
#include "results/czytanie_zadania.h"
#include "results/rejestracja_formy.h"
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
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

namespace {

const char* const kPlikPreferencjiZelbetPlytDialogTarczyEn = "PN-EN_T.dat";
constexpr int kDomyslnyGatunek = 7;  // "RB500W"
constexpr int kBajtObliczeniaWymuszonego = 362;  // task header: the design is to be recomputed

std::string Wartosc4(const Wyniki& w, double v) { return FormatujWartosc(w.Liczby, 0, 4, 4, v); }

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
  minima_ = {&EditProcX, &EditProcY, &EditPoleX, &EditPoleY, &EditRozstawX, &EditRozstawY, &EditBetX, &EditBetY};
  strzalkiMinimow_ = {&UpDownProcX,    &UpDownProcY,    &UpDownPoleX, &UpDownPoleY,
                      &UpDownRozstawX, &UpDownRozstawY, &UpDownBetX,  &UpDownBetY};
  Zbuduj();
  ZbudujBeton();
  ZbudujStal();
  ZbudujMinima();
  ZbudujPrzyciski();
  Opisz();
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
  UstawNaglowekEN(PolaNaglowkaEN(*this));
  UstawObciazeniaEN(PolaObciazenEN(*this, SpeedButtonListaObw));
  UstawSytuacjeEN(PolaSytuacjiEN(*this, SpeedButtonSyt), " Sytuacja       ", "dla Polski");
  LabelSuma.SetCaption("Dane i wyniki dotyczą zbrojenia sumarycznego z obu stron tarczy");
}

void TFormDaneZelbT_EN::ZbudujBeton() {
  GroupBoxBeton.SetCaption(" Beton ");
  LabelBet.SetCaption("Gatunek betonu");
  ComboBoxBet.Style = ui::csDropDownList;
  LabelNi.SetCaption("ni");
  WypelnijListeEN(ComboBoxNi, {"0,2", "0,15", "0,1", "0,05", "0,0"}, ui::csDropDown);
  LabelCzas.SetCaption("Wiek betonu");
  EditCzas.SetText("28 dni");
  LabelCem.SetCaption("Cement");
  WypelnijListeEN(ComboBoxCem, {"klasa R", "klasa N", "klasa S"});
  LabelAcc.SetCaption("Acc");
  WypelnijListeEN(ComboBoxAcc, {"1,0", "0,8"}, ui::csDropDown);
  LabelAct.SetCaption("Act");
  WypelnijListeEN(ComboBoxAct, {"1,0", "0,5"}, ui::csDropDown);
  LabelKt.SetCaption("kt");
  WypelnijListeEN(ComboBoxKt, {"1,0", "0,85"}, ui::csDropDown);
  for (ui::SpeedButton* b : {&SpeedButtonCem, &SpeedButtonAcc, &SpeedButtonAct, &SpeedButtonKt}) b->SetCaption("?");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelKt, &ComboBoxKt, &SpeedButtonKt}) c->SetVisible(false);
  LabelKrusz.SetCaption("Kruszywo");
  WypelnijListeEN(ComboBoxKrusz, {"Bazaltowe", "Kwarcowe", "Wapienne", "Piaskowcowe"});
}

void TFormDaneZelbT_EN::ZbudujStal() {
  GroupBoxX.SetCaption(" Kierunek X ");
  GroupBoxY.SetCaption(" Kierunek Y ");
  for (auto [st, fi] : {std::pair{&ComboBoxStX, &ComboBoxFiX}, std::pair{&ComboBoxStY, &ComboBoxFiY}}) {
    st->Style = ui::csDropDownList;
    for (int g = 0; g < 10; ++g) st->Items().Add(GatunkiStaliEN[static_cast<std::size_t>(g)]);
    fi->Style = ui::csDropDownList;
  }
  LabelCMin.SetCaption("c min");
  LabelCNom.SetCaption("c nom");
  LabelEksp.SetCaption("Klasa ekspozycji");
  for (ui::Edit* e : {&EditCMin, &EditCNom, &EditEksp}) {
    e->SetReadOnly(true);
    e->SetColor(ui::clInfoBk);
  }
  SpeedButtonOpis.SetCaption("?");
  SpeedButtonOtul.SetCaption("Otulenia / klasa eksp.");
  LabelKat.SetCaption("Kąt kierunków zbrojenia");
  EditKat.SetText("0°");
  SpeedButton1.SetCaption("Z");
  SpeedButton1.SetHint("Zerowanie");
  SpeedButtonUkos.SetCaption("?");
}

const TNapisyMinimowTarczy TFormDaneZelbT_EN::kNapisyMinimow{
    " Minimalne zbrojenie ",
    {"0,2%", "0,2%", "300 mm2/m", "300 mm2/m", "150 mm", "150 mm", "0,2%", "0,2%"},
    "Tarcza betonowa (min.zbrojenie)",
    " Na odpowiedzialność projektanta ",
    {"%", " mm2/m", " mm", "%"},
    false,
    true};

TPolaMinimowTarczy TFormDaneZelbT_EN::Minima() {
  return {GroupBoxMin, minima_,       strzalkiMinimow_, LabelRozX,      LabelRozY,  CheckBoxBeton, LabelBetX,
          LabelBetY,   SpeedButtonPN, LabelProj,        SpeedButtonMin, LabelEnter, ButtonOK};
}

void TFormDaneZelbT_EN::ZbudujMinima() {
  UstawMinimaTarczy(Minima(), kNapisyMinimow);
  LabelProc.SetCaption("Procent");
  LabelPole.SetCaption("Pole [mm2/m]");
  LabelRoz.SetCaption("Rozstaw");
  LabelNaStrone.SetCaption("(na stronę)");
  LabelBetX.SetCaption("X");
  LabelBetY.SetCaption("Y");
  LabelProj.GetFont().Color = ui::clRed;
}

void TFormDaneZelbT_EN::ZbudujPrzyciski() {
  CheckBoxRysa.SetCaption("Dozbroić ze wzg.na rysę");
  LabelGraniczna.SetCaption("Graniczna");
  LabelRozwarcia.SetCaption("wartość rozwarcia");
  ComboBoxRysa.Style = ui::csDropDownList;
  SpeedButtonRysa.SetCaption("?");
  LabelNrRys.SetCaption("Wariant do rys");
  SpeedButtonRysy.SetCaption("Dane do rys");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&LabelGraniczna, &LabelRozwarcia, &ComboBoxRysa,
                                                           &SpeedButtonRysa, &LabelNrRys, &LabelWariant,
                                                           &SpeedButtonRysy})
    c->SetVisible(false);
  CheckBoxEx.SetCaption("Eks-");
  LabelEx.SetCaption("pertyza");
  SpeedButtonEksp.SetCaption("?");
  CheckBoxUsun.SetCaption("Usuń zadane zbrojenie");
  CheckBoxUsun.SetVisible(false);
  SpeedButtonZapisz.SetCaption("Zapisz");
  SpeedButtonUsun.SetCaption("Usuń");
  SpeedButtonUsun.SetVisible(false);
  LabelProbne.SetCaption("Próbne");
  LabelLiczenie.SetCaption("liczenie");
  SpeedButtonOblicz.SetCaption("Oblicz");
  SpeedButtonX.SetCaption("X");
  SpeedButtonY.SetCaption("Y");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.SetVisible(false);
}

// The description and its set's number at the top; the load basis beside
// the situation; the concrete; the steel of both directions beside the
// covers, the exposure and the angle; the minima beside the crack-driven
// bars; the switches; the buttons. The labels the dialog writes later are
// measured with the longest they show.
void TFormDaneZelbT_EN::Opisz() {
  const ui::Item minima[8] = {ui::Spin(EditProcX, UpDownProcX, 7),       ui::Spin(EditProcY, UpDownProcY, 7),
                              ui::Spin(EditPoleX, UpDownPoleX, 9),       ui::Spin(EditPoleY, UpDownPoleY, 9),
                              ui::Spin(EditRozstawX, UpDownRozstawX, 7), ui::Spin(EditRozstawY, UpDownRozstawY, 7),
                              ui::Spin(EditBetX, UpDownBetX, 7),         ui::Spin(EditBetY, UpDownBetY, 7)};
  const std::initializer_list<std::string> rozstaw = {"300 mm", "1000 mm"};
  ui::Describe(
      *this,
      {
          OpisNaglowkaEN(PolaNaglowkaEN(*this)),
          &LabelSuma,
          ui::Row{OpisObciazenEN(PolaObciazenEN(*this, SpeedButtonListaObw)), OpisSytuacjiEN(PolaSytuacjiEN(*this, SpeedButtonSyt))},
          ui::Group(GroupBoxBeton,
                    {ui::Row{&LabelBet, ui::Chars(ComboBoxBet, 8), &LabelNi, ui::Chars(ComboBoxNi, 5), &LabelCzas,
                             ui::Spin(EditCzas, UpDownCzas, 7), &LabelCem, &ComboBoxCem, &SpeedButtonCem},
                     ui::Row{&LabelAcc, ui::Chars(ComboBoxAcc, 4), &SpeedButtonAcc, &LabelAct, ui::Chars(ComboBoxAct, 4),
                             &SpeedButtonAct, &LabelKt, ui::Chars(ComboBoxKt, 4), &SpeedButtonKt, &LabelKrusz,
                             &ComboBoxKrusz},
                     ui::Row{OpisWytrzymalosciBetonuEN(LabelEcm, LabelFck, LabelFcd, LabelFctm, LabelFctk),
                             ui::Item(&LabelAlfa).Texts({"alfa=0,00001/°C"})}}),
          ui::Row{ui::Group(GroupBoxX, {ui::Chars(ComboBoxStX, 10), ui::Item(&LabelX).Texts({"fyd= 1000 MPa"}),
                                        ui::Chars(ComboBoxFiX, 6)}),
                  ui::Group(GroupBoxY, {ui::Chars(ComboBoxStY, 10), ui::Item(&LabelY).Texts({"fyd= 1000 MPa"}),
                                        ui::Chars(ComboBoxFiY, 6)}),
                  ui::Column{ui::Row{ui::Grid(2, {&LabelCMin, ui::Chars(EditCMin, 6), &LabelCNom, ui::Chars(EditCNom, 6)}),
                                     ui::Grid(2, {&LabelEksp, ui::Row{ui::Chars(EditEksp, 5), &SpeedButtonOpis},
                                                  ui::Empty(), &SpeedButtonOtul})},
                             ui::Row{&LabelKat, ui::Spin(EditKat, UpDownKat, 6), &SpeedButton1, &SpeedButtonUkos}}},
          ui::Row{ui::Group(GroupBoxMin,
                            {ui::Grid(7, {&LabelProc, &LabelPole, ui::Row{&LabelRoz, &LabelNaStrone}, ui::Empty(),
                                          ui::Empty(), ui::Empty(), &SpeedButtonMin,
                                          minima[0], minima[2], minima[4], ui::Item(&LabelRozX).Texts(rozstaw), minima[6],
                                          &LabelBetX, ui::Empty(),
                                          minima[1], minima[3], minima[5], ui::Item(&LabelRozY).Texts(rozstaw), minima[7],
                                          &LabelBetY, ui::Empty()}),
                             ui::Row{&SpeedButtonPN, &LabelProj, ui::Stretch(), &CheckBoxBeton}}),
                  ui::Group(GroupBoxRysa,
                            {ui::Row{&CheckBoxRysa, &SpeedButtonRysa},
                             ui::Row{ui::Column{&LabelGraniczna, &LabelRozwarcia}.Gap(0), ui::Chars(ComboBoxRysa, 6)},
                             &LabelNrRys, ui::Item(&LabelWariant).Texts({"Liczba wariantów do rys: 99"}),
                             &SpeedButtonRysy})},
          ui::Row{ui::Row{&CheckBoxEx, &LabelEx}.Gap(0), &SpeedButtonEksp, &CheckBoxUsun, &LabelEnter},
          ui::Buttons{&SpeedButtonZapisz, &SpeedButtonUsun, ui::Stretch(),
                      ui::Column{&LabelProbne, &LabelLiczenie}.Gap(0), &SpeedButtonOblicz, &SpeedButtonX,
                      &SpeedButtonY, ui::Space(16, 0), &SpeedButtonAnuluj, &ButtonOK},
      });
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
  const bool preferencje = IstniejePlikPreferencji(w, kPlikPreferencjiZelbetPlytDialogTarczyEn);
  SpeedButtonUsun.SetVisible(preferencje);
  const bool zbo = PlikZestawow(w).Istnieje();
  if ((s.DefiniowanieMiejsca || !zbo) && preferencje) {
    CzytajPreferencjeZelb(w, SciezkaPreferencji(w, kPlikPreferencjiZelbetPlytDialogTarczyEn));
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
  PokazRozstawNaStrone(w.Liczby, EditRozstawX, LabelRozX);
  PokazRozstawNaStrone(w.Liczby, EditRozstawY, LabelRozY);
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
  const bool ro = s.DaneTarczyDoOdczytu();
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
  if (!PobierzPodstaweObciazenEN(w, RadioButtonObw.Checked(), ComboBoxObw.ItemIndex(), ComboBoxNrWar.ItemIndex()))
    return false;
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
    if (const char* fyk = FykGatunkuTarczyEN(g)) z.NazwaStali[k].Ustaw(fyk);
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
  if (s.DaneTarczyDoOdczytu() || probneLiczenie_) {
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
  if (ZapiszPlikPreferencji(w_, kPlikPreferencjiZelbetPlytDialogTarczyEn, linie)) {
    SpeedButtonZapisz.GetFont().Color = ui::clPurple;
    SpeedButtonUsun.SetVisible(true);
    Komunikat(w_, "INFORMACJA", "Plik preferencji do zbrojenia tarczy", SciezkaPreferencji(w_, kPlikPreferencjiZelbetPlytDialogTarczyEn));
  }
  ButtonOK.SetFocus();
}

void TFormDaneZelbT_EN::UsunClick() {
  if (UsunPlikPreferencji(w_, kPlikPreferencjiZelbetPlytDialogTarczyEn)) SpeedButtonUsun.SetVisible(false);
  ButtonOK.SetFocus();
}

int PokazDaneZelbTarczyEN(Wyniki& w) {
  TFormDaneZelbT_EN f(w);
  return PokazDialogWMiejscu(w, f);
}

namespace {

// The wall's EN data dialog as a new place opens it, before its set is read.
const ui::FormRegistration kRejestracjaDanychTarczyEN = RejestracjaFormy<TFormDaneZelbT_EN>("TFormDaneZelbT_EN");

}  // namespace

}  // namespace qd6::wyniki
