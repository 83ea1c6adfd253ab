// RC bars designed from the results window: the solved two-span beam of
// the calculator's tests opened in the window, "Wymiar" with its concrete
// material, the load set, the beam's bars clicked on the picture, the
// support widths, and the hand-off records read back from the task folder.
#include <algorithm>
#include <cmath>

#include "common/liczby.h"
#include "results/design/kalkulator/okno_danych.h"
#include "results/design/kalkulator/przekazanie.h"
#include "results/design/kalkulator/tests/zadanie_kalkulatora.h"
#include "results/okno/tests/wymiarowanie_testowe.h"
#include "results/zestaw_okien/otoczenie_dialogow_stan.h"

namespace qd6::wyniki::testy {
namespace {

// ---- reinforced-concrete bars ----

class WymiarowanieZelbetu : public zelbet::test::ZadanieKalkulatora {};

// The two-span beam (spans of 6 m, q = 35 kN/m, pinned at both ends and the
// middle): over the middle support M = -qL²/8 = -157.5 kNm, at x = 3 m
// M = 78.75·3 - 17.5·9 = 78.75 kNm. The beam's two bars picked in the
// window go to the calculator with their section and these forces.
TEST_F(WymiarowanieZelbetu, BelkaWybranaIPrzekazanaDoKalkulatora) {
  ASSERT_NO_FATAL_FAILURE(BelkaDwuprzeslowa());
  std::vector<std::string> podpory;
  std::string opis;
  akcje["TFormZelbBelek"] = [](ui::Form& f) {
    auto& d = static_cast<TFormZelbBelek&>(f);
    // One load case: no envelope, the case itself.
    EXPECT_FALSE(d.RadioButtonObw.Enabled());
    EXPECT_TRUE(d.RadioButtonWar.Checked());
    EXPECT_EQ(d.ComboBoxNos.ItemIndex(), 0);
    d.EditOpis.SetText("B1");
    d.ButtonOK.Click();
  };
  akcje["TFormSzerPod"] = [&](ui::Form& f) {
    auto& d = static_cast<TFormSzerPod&>(f);
    for (int i = 0; i < d.CheckListBox.Items().Count(); ++i) podpory.push_back(d.CheckListBox.Items()[i]);
    opis = d.EditOpis.Text();
    // Without the shortcut keys the description takes the focus.
    EXPECT_EQ(d.ActiveControl(), &d.EditOpis);
    // Three supports ticked: the distances cannot be given one by one.
    EXPECT_FALSE(d.EditL.Enabled());
    // The middle support 0.15 m to each side of its axis.
    d.CheckListBox.UserToggle(0);
    d.CheckListBox.UserToggle(2);
    d.CheckListBox.UserSelect(1);
    EXPECT_TRUE(d.EditL.Enabled());
    d.EditL.SetText("0,15");
    d.EditP.SetText("0,15");
    d.ButtonZadaj.Click();
    d.CheckListBox.UserToggle(0);
    d.CheckListBox.UserToggle(2);
    d.EditOpis.SetText("Belka B1");
    d.ButtonOK.Click();
  };
  std::string tytul, przekroj;
  akcje["TForm6"] = [&](ui::Form& f) {
    auto& d = static_cast<zelbet::TForm6&>(f);
    tytul = d.Edit2.Text();
    przekroj = d.Edit7.Text() + " x " + d.Edit4.Text();
  };
  auto f = OtworzOkno(folder_);
  wiadomosci.clear();
  f->SpeedButtonWymiar.Click();
  ASSERT_TRUE(f->SpeedButtonZakoncz.Visible()) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  KliknijPret(*f, 1);
  KliknijPret(*f, 2);
  f->SpeedButtonZakoncz.Click();
  for (const auto& w : wiadomosci) ADD_FAILURE() << w.naglowek << ": " << w.tekst << " " << w.linia2;

  // The three supports of the chain, in its order, with no width of their
  // own: "n.<before>/<after> m".
  ASSERT_EQ(podpory.size(), 3u);
  for (std::size_t i = 0; i < podpory.size(); ++i) {
    const std::string& t = podpory[i];
    EXPECT_EQ(t.substr(0, 2), std::to_string(i + 1) + ".");
    EXPECT_EQ(t.substr(t.size() - 2), " m");
    EXPECT_EQ(wyniki::TekstNaLiczbe(Stan().Liczby, t.substr(2, t.find('/') - 2)), 0.0) << t;
    EXPECT_EQ(wyniki::TekstNaLiczbe(Stan().Liczby, t.substr(t.find('/') + 1)), 0.0) << t;
  }
  EXPECT_EQ(opis, "Belka");
  EXPECT_EQ(tytul, "Belka B1");
  EXPECT_EQ(przekroj, "0,50 x 0,30");
  // The load set is kept in the task.
  std::vector<TZestawWymiarowaniaBelki> zestawy;
  ASSERT_EQ(PlikZadania((folder_ / "Test.ZBR").string(), sizeof(TZestawWymiarowaniaBelki)).CzytajWszystkie(zestawy),
            StanPliku::Ok);
  ASSERT_EQ(zestawy.size(), 1u);
  EXPECT_EQ(zestawy[0].Opis.Tekst(), "B1");
  EXPECT_EQ(zestawy[0].WariantNosnosci, 1);

  // The hand-off records: the middle support with its widths, the moments
  // of hand statics at mid-span and over the support.
  std::vector<zelbet::TDaneMiejsca> miejsca;
  ASSERT_EQ(CzytajDaneMiejscBelki(folder_, miejsca), StanPliku::Ok);
  auto moment = [](const zelbet::TDaneMiejsca& m) {
    return std::fabs(m.SilyMax[4]) > std::fabs(m.SilyMax[5]) ? m.SilyMax[4] : m.SilyMax[5];
  };
  bool srodek = false, podpora = false;
  for (const auto& m : miejsca) {
    if (std::fabs(m.Polozenie - 3) < 1e-9) {
      srodek = true;
      EXPECT_NEAR(std::fabs(moment(m)), 78.75, 1e-3);
    }
    if (std::fabs(m.Polozenie - 6) < 1e-9 && m.OdlegloscPrzed >= 0) {
      podpora = true;
      EXPECT_NEAR(std::fabs(moment(m)), 157.5, 1e-3);
      EXPECT_EQ(m.UwzglednijSzerokosc, 1);
      EXPECT_NEAR(m.OdlegloscPrzed, 0.15, 1e-12);
      EXPECT_NEAR(m.OdlegloscZa, 0.15, 1e-12);
    }
  }
  EXPECT_TRUE(srodek);
  EXPECT_TRUE(podpora);
  // The pick is over; the buttons are back.
  EXPECT_FALSE(f->SpeedButtonZakoncz.Visible());
  EXPECT_TRUE(f->SpeedButtonWymiar.Enabled());
}

// The beam's pick offers the segment (ticked) with its tolerance and the
// end, no other tool; a segment from node 1 to node 3 picks the chain of
// both bars and hands it over at once: the three supports of the chain in
// the widths dialog (its focus on OK with the shortcut keys on), the
// calculator opened on the beam.
TEST_F(WymiarowanieZelbetu, BelkaOdcinkiemMiedzyWezlami) {
  ASSERT_NO_FATAL_FAILURE(BelkaDwuprzeslowa());
  akcje["TFormZelbBelek"] = [](ui::Form& f) { static_cast<TFormZelbBelek&>(f).ButtonOK.Click(); };
  int podpory = -1;
  bool fokusNaOK = false;
  akcje["TFormSzerPod"] = [&](ui::Form& f) {
    auto& d = static_cast<TFormSzerPod&>(f);
    podpory = d.CheckListBox.Items().Count();
    fokusNaOK = d.ActiveControl() == &d.ButtonOK;
    d.ButtonOK.Click();
  };
  akcje["TForm6"] = [](ui::Form&) {};
  auto f = OtworzOkno(folder_);
  // With the shortcut keys on the widths dialog puts the focus on OK.
  Stan().Dialogi.FokusNaOK = true;
  f->SpeedButtonWymiar.Click();
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Wybierz miejsce");
  EXPECT_TRUE(f->OdcinekWybor.Visible());
  EXPECT_TRUE(f->OdcinekWybor.Checked());
  EXPECT_TRUE(f->OdchylkaWybor.Visible());
  EXPECT_TRUE(f->ZakonczWybor.Visible());
  EXPECT_TRUE(f->SpeedButtonZakoncz.Visible());
  for (ui::MenuItem* m : {&f->OknoWybor, &f->LamanaWybor, &f->LukWybor, &f->WielokatWybor, &f->PlaszczWybor})
    EXPECT_FALSE(m->Visible()) << m->Caption();
  // The first node alone picks nothing yet.
  auto klik = [&](std::int32_t n) {
    const ui::TPoint p = Stan().Rysunek.PunktyEkranu[static_cast<std::size_t>(n - 1)];
    f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, p.X, p.Y);
    f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, p.X, p.Y);
  };
  klik(1);
  EXPECT_EQ(podpory, -1);
  klik(3);
  EXPECT_EQ(podpory, 3);
  EXPECT_TRUE(fokusNaOK);
  EXPECT_EQ(std::count(pokazane.begin(), pokazane.end(), "TForm6"), 1);
  EXPECT_FALSE(Stan().Rysunek.WyborWToku);
  EXPECT_FALSE(f->OdcinekWybor.Visible());
}

// The two-span beam carried at its middle by a column (bar 4-2, of the
// beam's section, whose outline is 300 mm wide about its axis) instead of
// a support: the crossing bar makes node 2 a support as wide as half the
// outline on each side, 150 mm = 0.15 m; the pinned ends are supports of
// their own with no width. The first support unticked keeps its distances
// with 0 in the flag; places between supports carry -1. At the column the
// shear changes its sign, so both places at 6 m are written: at the working
// distance of 0.5 m a bar of 6 m has 12 parts, 11 intermediate points, and
// 13 places; 26 in all.
TEST_F(WymiarowanieZelbetu, SlupPodBelkaJestPodporaOSzerokosciPrzekroju) {
  Zelbet();
  OpisPrzekroju(1, 9, {"50", "30", "0", "0", "0", "0", "0", "0"}, 300, 500);
  Zapisz(3, {{0, 0, 0}, {6, 0, 0}, {12, 0, 0}, {6, -3, 0}}, {Pret(1, 2), Pret(2, 3), Pret(4, 2)}, {},
         {Podpora(1, 1, {0, 1}), Podpora(3, 1, {1}), Podpora(4, 1, {0, 1, 5})});
  ObciazenieStale(35, {1, 2});
  ASSERT_NO_FATAL_FAILURE(Licz());
  ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
  akcje["TFormZelbBelek"] = [](ui::Form& f) { static_cast<TFormZelbBelek&>(f).ButtonOK.Click(); };
  std::vector<std::string> podpory;
  akcje["TFormSzerPod"] = [&](ui::Form& f) {
    auto& d = static_cast<TFormSzerPod&>(f);
    for (int i = 0; i < d.CheckListBox.Items().Count(); ++i) podpory.push_back(d.CheckListBox.Items()[i]);
    d.CheckListBox.UserToggle(0);
    d.ButtonOK.Click();
  };
  akcje["TForm6"] = [](ui::Form&) {};
  auto f = OtworzOkno(folder_);
  wiadomosci.clear();
  WymiarujPretyJedenIDwa(*f);
  for (const auto& w : wiadomosci) ADD_FAILURE() << w.naglowek << ": " << w.tekst << " " << w.linia2;
  ASSERT_EQ(podpory.size(), 3u);
  EXPECT_EQ(podpory[1], "2.0,15/0,15 m");

  std::vector<zelbet::TDaneMiejsca> miejsca;
  ASSERT_EQ(CzytajDaneMiejscBelki(folder_, miejsca), StanPliku::Ok);
  ASSERT_EQ(miejsca.size(), 26u);
  for (std::size_t i = 0; i < miejsca.size(); ++i) {
    const zelbet::TDaneMiejsca& m = miejsca[i];
    const double x = 0.5 * static_cast<double>(i < 13 ? i : i - 1);
    SCOPED_TRACE(x);
    EXPECT_NEAR(m.Polozenie, x, 1e-9);
    const bool srodek = i == 12 || i == 13, koniec = i == 0 || i == 25;
    EXPECT_NEAR(m.OdlegloscPrzed, srodek ? 0.15 : (koniec ? 0 : -1), 1e-12);
    EXPECT_NEAR(m.OdlegloscZa, srodek ? 0.15 : (koniec ? 0 : -1), 1e-12);
    EXPECT_EQ(m.UwzglednijSzerokosc, i == 0 || !(srodek || koniec) ? 0 : 1);
  }
  // The shear on the two sides of the column: opposite signs.
  EXPECT_LT(miejsca[12].SilyMax[1] * miejsca[13].SilyMax[1], 0);
}

// One span of 6 m made of two bars of 3 m, pinned at its ends, q = 35 kN/m:
// at the joint (x = 3 m) both bars carry M = qL²/8 = 157.5 kNm and no
// shear, so the second place at the joint adds nothing and is not written;
// at 0.5 m spacing each bar has 7 places, 13 records in all, one a
// position. The joint is no support (-1); the ends are.
TEST_F(WymiarowanieZelbetu, StykPretowBezZmianySilZapisanyRaz) {
  Zelbet();
  Zapisz(3, {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}}, {Pret(1, 2), Pret(2, 3)}, {},
         {Podpora(1, 1, {0, 1}), Podpora(3, 1, {1})});
  ObciazenieStale(35, {1, 2});
  ASSERT_NO_FATAL_FAILURE(Licz());
  ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
  akcje["TFormZelbBelek"] = [](ui::Form& f) { static_cast<TFormZelbBelek&>(f).ButtonOK.Click(); };
  akcje["TFormSzerPod"] = [](ui::Form& f) { static_cast<TFormSzerPod&>(f).ButtonOK.Click(); };
  akcje["TForm6"] = [](ui::Form&) {};
  auto f = OtworzOkno(folder_);
  wiadomosci.clear();
  WymiarujPretyJedenIDwa(*f);
  for (const auto& w : wiadomosci) ADD_FAILURE() << w.naglowek << ": " << w.tekst << " " << w.linia2;
  std::vector<zelbet::TDaneMiejsca> miejsca;
  ASSERT_EQ(CzytajDaneMiejscBelki(folder_, miejsca), StanPliku::Ok);
  ASSERT_EQ(miejsca.size(), 13u);
  for (std::size_t i = 0; i < miejsca.size(); ++i) {
    const zelbet::TDaneMiejsca& m = miejsca[i];
    SCOPED_TRACE(i);
    EXPECT_NEAR(m.Polozenie, 0.5 * static_cast<double>(i), 1e-9);
    const bool koniec = i == 0 || i == 12;
    EXPECT_NEAR(m.OdlegloscPrzed, koniec ? 0 : -1, 1e-12);
  }
  const zelbet::TDaneMiejsca& styk = miejsca[6];
  EXPECT_NEAR(std::fabs(std::fabs(styk.SilyMax[4]) > std::fabs(styk.SilyMax[5]) ? styk.SilyMax[4] : styk.SilyMax[5]),
              157.5, 1e-3);
}

// Cancelling the support widths hands nothing over.
TEST_F(WymiarowanieZelbetu, AnulowaneSzerokosciPodporNicNiePrzekazuja) {
  ASSERT_NO_FATAL_FAILURE(BelkaDwuprzeslowa());
  akcje["TFormZelbBelek"] = [](ui::Form& f) { static_cast<TFormZelbBelek&>(f).ButtonOK.Click(); };
  akcje["TFormSzerPod"] = [](ui::Form& f) { static_cast<TFormSzerPod&>(f).ButtonAnuluj.Click(); };
  auto f = OtworzOkno(folder_);
  f->SpeedButtonWymiar.Click();
  KliknijPret(*f, 1);
  f->SpeedButtonZakoncz.Click();
  EXPECT_FALSE(std::filesystem::exists(zelbet::SciezkaPrzekazania(folder_.string(), zelbet::PlikDanychMiejsc)));
  EXPECT_EQ(std::count(pokazane.begin(), pokazane.end(), "TForm6"), 0);
}

}  // namespace
}  // namespace qd6::wyniki::testy
