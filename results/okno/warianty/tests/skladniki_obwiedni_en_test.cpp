// "Obwiednia" of the bar forces under the EN names of the local axes: the
// two-span beam (spans of 6 m along X, pinned at 1, 2 and 3) as a space
// frame of EN concrete, built through the editor store and solved by the
// real Kalder6; case 1 permanent, q = 35 kN/m on both spans, case 2
// variable, p = 16 kN/m on span 1 only, both along -Y; the envelope by
// summation.
//
// The loads bend the beam in the XY plane, the plane of the bar's local y
// axis in the EN naming: its shear is "Ty" and its moment "Mz"; "Tz" and
// "My" (bending in XZ) are nil. Hand values at the middle of span 1
// (x = 3 m), by statics:
// - case 1: R1 = 3qL/8 = 78.75 kN, V = 78.75 - 35·3 = -26.25 kN,
//   M = 78.75·3 - 35·3²/2 = 78.75 kNm;
// - case 2: R1 = pL/2 - (pL²/16)/L = 42 kN, V = 42 - 16·3 = -6 kN,
//   M = 42·3 - 16·3²/2 = 54 kNm.
// Both cases give the same sign of each force there, so the summed extreme
// on that sign's side is made of both, the other side of the permanent
// case alone (whichever side the sign convention of the results puts them
// on).
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "common/zadanie.h"
#include "results/design/kalkulator/tests/zadanie_kalkulatora.h"
#include "results/listy/odczyt_sil.h"
#include "results/listy/okno_listy.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/prety/prety_okna.h"
#include "results/okno/tests/wymiarowanie_testowe.h"
#include "results/okno/warianty/dialog_skladnikow_obwiedni.h"
#include "results/okno/warianty/warianty_okna.h"

namespace qd6::wyniki::testy {
namespace {

std::vector<std::string> SlowaSkladnikowEN(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> v;
  for (std::string x; in >> x;) v.push_back(x);
  return v;
}

class SkladnikiObwiedniEN : public zelbet::test::ZadanieKalkulatora {
 protected:
  void SetUp() override {
    ZadanieKalkulatora::SetUp();
    Zelbet(TRodzajMaterialu::BetonEN);
    Zapisz(6, {{0, 0, 0}, {6, 0, 0}, {12, 0, 0}}, {Pret(1, 2), Pret(2, 3)}, {},
           {Podpora(1, 1, {0, 1, 2, 3}), Podpora(2, 1, {1, 2}), Podpora(3, 1, {1, 2})});
    TSchematObciazen s1 = Schemat(), s2 = Schemat();
    s1.LinioweNaPretach = s2.LinioweNaPretach = 1;
    s1.Atrybut = Staly;
    s1.Nazwa.Ustaw("Stałe");
    s1.Mnoznik[0] = 1.1f, s1.Mnoznik[1] = 0.9f, s1.Mnoznik[2] = 1.0f;
    s2.Atrybut = Zmienny;
    s2.Nazwa.Ustaw("Użytkowe");
    s2.Mnoznik[0] = 1.4f, s2.Mnoznik[1] = 1.4f, s2.Mnoznik[2] = 1.0f;
    Schematy({s1, s2});
    ASSERT_NO_FATAL_FAILURE(ObciazeniaDwuprzeslowe(35, 16));
    ASSERT_NO_FATAL_FAILURE(Licz());
    ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
    f = OtworzOkno(folder_);
    ASSERT_TRUE(Stan().Menu.UkladOsiEN);
    Stan().NaglowekZadania.MiejscaListy = 5;
    akcje["TFormListy"] = [this](ui::Form& forma) {
      auto& l = static_cast<TFormListy&>(forma);
      listy.push_back(l.Lista);
      l.ButtonOK.Click();
    };
    if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
    f->SpeedButtonObwiednia.Click();
    ASSERT_EQ(Stan().BiezacyWariant, 0);
    if (!f->Warianty->SumujObw.Checked()) f->Warianty->ZmienTrybObwiedni(f->Warianty->SumujObw);
    ASSERT_TRUE(Stan().Menu.SumujObw);
    f->SpeedButtonSily.Click();
    // The read-out of "Siła Ty`" and "Moment Mz`" with "Składniki obwiedni".
    akcje["TFormOdczytSW"] = [](ui::Form& forma) {
      auto& d = static_cast<TFormOdczytSW&>(forma);
      ASSERT_EQ(d.CheckBoxY.Caption(), "Siła Ty`");
      ASSERT_EQ(d.CheckBoxZz.Caption(), "Moment Mz`");
      for (ui::CheckBox* c : {&d.CheckBoxX, &d.CheckBoxY, &d.CheckBoxZ, &d.CheckBoxXx, &d.CheckBoxYy, &d.CheckBoxZz})
        c->SetChecked(c == &d.CheckBoxY || c == &d.CheckBoxZz);
      d.RadioButtonZmienne.Click();
      d.ButtonOK.Click();
    };
  }
  void TearDown() override {
    f.reset();
    ZadanieKalkulatora::TearDown();
  }
  // The read-out clicked at the middle of span 1.
  void OdczytWSrodkuPrzesla() {
    f->Prety->OdczytySW.Click();
    const ui::TPoint a = Stan().Rysunek.PunktyEkranu.at(0), b = Stan().Rysunek.PunktyEkranu.at(1);
    const int x = (a.X + b.X) / 2, y = (a.Y + b.Y) / 2;
    f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, x, y);
    f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, x, y);
  }
  // Of the value lists of both sides: the heading of the value column and
  // the characteristic values of the side made of both cases, by case.
  struct Strona {
    std::string naglowek;
    std::vector<int> warianty;
    std::vector<double> wartosci;
  };
  static Strona StronaObuPrzypadkow(const std::vector<TLista>& l) {
    Strona s;
    for (const TLista& x : l) {
      if (x.Max.size() != 3) continue;  // two cases and the sum
      s.naglowek = x.Naglowki[1];
      for (std::size_t i = 0; i < 2; ++i) {
        const std::vector<std::string> w = SlowaSkladnikowEN(x.Max[i]);
        if (w.size() < 2) continue;
        s.warianty.push_back(std::stoi(w[0]));
        s.wartosci.push_back(TekstNaLiczbe(Stan().Liczby, w[1]));
      }
    }
    return s;
  }
  std::unique_ptr<TFormWyniki> f;
  std::vector<TLista> listy;
};

// Under the EN names the window offers the forces the read-out ticked, by
// their EN names: "Ty" and "Mz", no "Tz" or "My". "Ty" gives the shear of
// each case at the place (26.25 and 6 kN, one sign), "Mz" the moment (78.75
// and 54 kNm, one sign), each value list headed by the EN name.
TEST_F(SkladnikiObwiedniEN, WindowNamesTheForcesOfTheBendingPlaneTheEnWay) {
  int okna = 0, wybrana = -1, poMz = -1;
  std::vector<std::string> widoczne, zaznaczone, tytuly;
  std::vector<TLista> tnace, momenty;
  akcje["TFormNumeryZ"] = [&](ui::Form& forma) {
    auto& d = static_cast<TFormNumeryZ&>(forma);
    ++okna;
    for (ui::RadioButton* r : {&d.RadioButtonX, &d.RadioButtonY, &d.RadioButtonZ, &d.RadioButtonXx, &d.RadioButtonYy,
                               &d.RadioButtonZz}) {
      if (r->Visible()) widoczne.push_back(r->Caption());
      if (r->Checked()) zaznaczone.push_back(r->Caption());
    }
    wybrana = d.SkladowaObwiedni;
    d.SpeedButtonWarMax.Click();
    d.SpeedButtonWarMin.Click();
    tnace = listy;
    listy.clear();
    d.RadioButtonZz.Click();
    poMz = d.SkladowaObwiedni;
    d.SpeedButtonWarMax.Click();
    d.SpeedButtonWarMin.Click();
    momenty = listy;
    d.SpeedButtonMax.Click();
    for (const TLista& l : listy) tytuly.push_back(l.Tytul);
    d.ButtonOK.Click();
  };
  OdczytWSrodkuPrzesla();
  ASSERT_EQ(okna, 1) << (wiadomosci.empty() ? "" : wiadomosci[0].tekst);
  // The read-out's "Siła Ty`" is the results' third force, "Moment Mz`"
  // the fifth.
  EXPECT_EQ(Stan().Listy.OpcjeOdczytuSil.Pole(3), 1);
  EXPECT_EQ(Stan().Listy.OpcjeOdczytuSil.Pole(5), 1);
  EXPECT_EQ(widoczne, (std::vector<std::string>{"Ty", "Mz"}));
  // Without a leading force: the lowest shown of the first three, Ty.
  EXPECT_EQ(zaznaczone, std::vector<std::string>{"Ty"});
  EXPECT_EQ(wybrana, 3);
  EXPECT_EQ(poMz, 5);
  const struct {
    const char* nazwa;
    const std::vector<TLista>* listy;
    const char* naglowek;
    double stale, zmienne;
  } przypadki[] = {{"Ty", &tnace, " Ty[kN]", 26.25, 6}, {"Mz", &momenty, " Mz[kNm]", 78.75, 54}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    ASSERT_EQ(p.listy->size(), 2u);
    const Strona s = StronaObuPrzypadkow(*p.listy);
    EXPECT_EQ(s.naglowek, p.naglowek);
    ASSERT_EQ(s.warianty, (std::vector<int>{1, 2}));
    ASSERT_EQ(s.wartosci.size(), 2u);
    EXPECT_NEAR(std::abs(s.wartosci[0]), p.stale, 0.01);
    EXPECT_NEAR(std::abs(s.wartosci[1]), p.zmienne, 0.01);
    EXPECT_GT(s.wartosci[0] * s.wartosci[1], 0) << "both cases bend the span the same way";
  }
  ASSERT_FALSE(tytuly.empty());
  EXPECT_EQ(tytuly.back(), "Warianty dla MAX dla Mz");
}

// The leading force kept in the task header ("Wiodąca" of the bar-force
// menu, by its EN name) opens the window on that force's button, and the
// value list names it with the EN local axis.
TEST_F(SkladnikiObwiedniEN, LeadingForceOpensOnItsEnButtonAndNamesItsAxis) {
  const struct {
    ui::MenuItem* wiodaca;
    const char* przycisk;
    int skladowa;
    const char* tytul;
  } przypadki[] = {{&f->Prety->ZginaZObw, "Mz", 5, "Sily wewnętrzne wg Mz` dla MAX (wiodąca)"},
                   {&f->Prety->TnacaYObw, "Ty", 3, "Sily wewnętrzne wg Ty` dla MAX (wiodąca)"}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.przycisk);
    p.wiodaca->Click();
    listy.clear();
    int okna = 0, wybrana = -1;
    std::vector<std::string> zaznaczone;
    akcje["TFormNumeryZ"] = [&](ui::Form& forma) {
      auto& d = static_cast<TFormNumeryZ&>(forma);
      ++okna;
      for (ui::RadioButton* r : {&d.RadioButtonX, &d.RadioButtonY, &d.RadioButtonZ, &d.RadioButtonXx,
                                 &d.RadioButtonYy, &d.RadioButtonZz})
        if (r->Checked()) zaznaczone.push_back(r->Caption());
      wybrana = d.SkladowaObwiedni;
      d.SpeedButtonWarMax.Click();
      d.ButtonOK.Click();
    };
    OdczytWSrodkuPrzesla();
    f->SpeedButtonZakoncz.Click();
    ASSERT_EQ(okna, 1) << (wiadomosci.empty() ? "" : wiadomosci[0].tekst);
    EXPECT_EQ(zaznaczone, std::vector<std::string>{p.przycisk});
    EXPECT_EQ(wybrana, p.skladowa);
    ASSERT_EQ(listy.size(), 1u);
    EXPECT_EQ(listy[0].Tytul, p.tytul);
  }
}

}  // namespace
}  // namespace qd6::wyniki::testy
