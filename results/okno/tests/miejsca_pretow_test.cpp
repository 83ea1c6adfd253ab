// "Nowe miejsce" of the EN design of RC bars in the results window: the
// two-span beam of EN concrete solved by the real Kalder6, "Wymiar"
// clicked, a segment picked by clicks on its end nodes; the place built
// from it read back from the window and the task's .ZBE.
#include <filesystem>

#include "common/miejsca_zbrojenia.h"
#include "results/design/kalkulator/tests/zadanie_kalkulatora.h"
#include "results/okno/opis_miejsca.h"
#include "results/okno/tests/wymiarowanie_testowe.h"

namespace qd6::wyniki::testy {
namespace {

class MiejscaPretow : public zelbet::test::ZadanieKalkulatora {
 protected:
  // Spans of 6 m along X, pinned at the ends and the middle, q = 35 kN/m;
  // EN concrete of class index 3 (C20/25), section 30 × 50 cm.
  void Belka() {
    Zelbet(16);
    Zapisz(3, {{0, 0, 0}, {6, 0, 0}, {12, 0, 0}}, {Pret(1, 2), Pret(2, 3)}, {},
           {Podpora(1, 1, {0, 1}), Podpora(2, 1, {1}), Podpora(3, 1, {1})});
    ObciazenieStale(35, {1, 2});
    ASSERT_NO_FATAL_FAILURE(Licz());
    ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
  }
  static void KliknijWezel(TFormWyniki& f, std::int32_t n) {
    const ui::TPoint p = Stan().Rysunek.PunktyEkranu[static_cast<std::size_t>(n - 1)];
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, p.X, p.Y);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, p.X, p.Y);
  }
};

// Without places "Wymiar" starts the pick at once. The segment from node 1
// to node 3 gives the place of both bars: a beam (kind 1) supported at
// all three nodes (support records: negated), plain supports giving end
// code 3; the record takes the section (30 × 50 cm, rectangular) and fck
// = 20 of C20/25. "Opis miejsca" lists the three supports; the arrow up of
// "Przed osią" at the middle one gives 0,10 m both ways, a typed 0,35 m
// after the axis is kept; OK gives the place its description and its
// length 6 + 6 = 12 m. The place's data dialogs are not there: the message
// says so and the pick stays on; nothing is stored.
TEST_F(MiejscaPretow, NoweMiejsceZOdcinka) {
  ASSERT_NO_FATAL_FAILURE(Belka());
  auto f = OtworzOkno(folder_);
  std::vector<std::string> linie, poEdycji;
  akcje["TFormOpisBelki"] = [&](ui::Form& form) {
    auto& d = static_cast<TFormOpisBelki&>(form);
    EXPECT_EQ(d.Caption(), "Opis miejsca");
    EXPECT_EQ(d.EditOpis.Text(), "Miejsce nr: 1");
    for (int i = 0; i < d.ListBox.Items().Count(); ++i) linie.push_back(d.ListBox.Items()[i]);
    d.ListBox.UserSelect(1);
    d.UpDownL.UserClick(ui::btNext);
    d.EditP.SetText("");
    for (char ch : std::string("0,35\r")) d.PressKey(&d.EditP, 0, 0, static_cast<unsigned char>(ch));
    for (int i = 0; i < d.ListBox.Items().Count(); ++i) poEdycji.push_back(d.ListBox.Items()[i]);
    d.ButtonOK.Click();
  };
  wiadomosci.clear();
  f->SpeedButtonWymiar.Click();
  ASSERT_EQ(f->MenuWym.Wybor, WyborWymiarowania::MiejscePreta) << (wiadomosci.empty() ? "" : wiadomosci[0].tekst);
  EXPECT_TRUE(f->OdcinekWybor.Checked());
  KliknijWezel(*f, 1);
  EXPECT_TRUE(wiadomosci.empty());
  KliknijWezel(*f, 3);
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].tekst, "W opracowaniu");
  const TMiejscePreta& m = f->MenuWym.Miejsce;
  EXPECT_EQ(m.Prety, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(m.Numer, 1);
  EXPECT_EQ(m.Rekord.Rodzaj, 1);
  EXPECT_EQ(m.Podpory, (std::vector<std::int32_t>{-1, -2, -3}));
  ASSERT_EQ(m.PretyMiejsca.size(), 2u);
  EXPECT_EQ(m.PretyMiejsca[0].Koniec1, 3);
  EXPECT_EQ(m.PretyMiejsca[1].Koniec1, 3);
  EXPECT_EQ(m.PretyMiejsca[1].Koniec2, 3);
  EXPECT_DOUBLE_EQ(m.Rekord.B, 30);
  EXPECT_DOUBLE_EQ(m.Rekord.H, 50);
  EXPECT_EQ(m.Rekord.Ksztalt, 1);
  EXPECT_DOUBLE_EQ(m.Rekord.Fck, 20);
  // Zero reads "0,0" in the program's number format.
  EXPECT_EQ(linie, (std::vector<std::string>{"1.0,0/0,0 m - Słup - Podpora", "2.0,0/0,0 m - Słup - Podpora",
                                             "3.0,0/0,0 m - Słup - Podpora"}));
  ASSERT_EQ(poEdycji.size(), 3u);
  EXPECT_EQ(poEdycji[1], "2.0,10/0,35 m - Słup - Podpora");
  EXPECT_DOUBLE_EQ(m.Wezly[1].PolSzerokosci, 0.1);
  EXPECT_DOUBLE_EQ(m.Wezly[1].BezPrzekrojow, 0.35);
  EXPECT_DOUBLE_EQ(m.Rekord.Dlugosc, 12);
  EXPECT_EQ(m.Rekord.Opis.Tekst(), "Miejsce nr: 1");
  EXPECT_EQ(f->MenuWym.Wybor, WyborWymiarowania::MiejscePreta);
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Test.ZBE"));
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Test.ZBB"));
  f->SpeedButtonZakoncz.Click();
  EXPECT_EQ(f->MenuWym.Wybor, WyborWymiarowania::Brak);
}

// A stored place holding bar 2: "Wymiar" offers the bar-design menu; "Nowe
// miejsce" and a segment over both bars drop that place from .ZBE (its
// only place: the file goes) and the new place is number 1. With every
// bar in a place there is nothing to pick.
TEST_F(MiejscaPretow, StareMiejsceZastapione) {
  ASSERT_NO_FATAL_FAILURE(Belka());
  TPretMiejsca r{};
  r.Miejsce = 1, r.Pret = 2;
  const PlikZadania zbe((folder_ / "Test.ZBE").string(), sizeof(TPretMiejsca));
  ASSERT_EQ(zbe.ZapiszWszystkie(std::vector<TPretMiejsca>{r}), StanPliku::Ok);
  auto f = OtworzOkno(folder_);
  wiadomosci.clear();
  f->SpeedButtonWymiar.Click();
  EXPECT_EQ(f->MenuWym.Wybor, WyborWymiarowania::Brak);
  f->MenuWym.NoweMiejsceZbrB.Click();
  ASSERT_EQ(f->MenuWym.Wybor, WyborWymiarowania::MiejscePreta);
  // "Anuluj" in the description: no message, the pick stays on.
  akcje["TFormOpisBelki"] = [](ui::Form& form) { static_cast<TFormOpisBelki&>(form).SpeedButtonAnuluj.Click(); };
  KliknijWezel(*f, 3);
  KliknijWezel(*f, 1);
  EXPECT_TRUE(wiadomosci.empty());
  EXPECT_EQ(f->MenuWym.Wybor, WyborWymiarowania::MiejscePreta);
  EXPECT_EQ(f->MenuWym.Miejsce.Numer, 1);
  EXPECT_EQ(f->MenuWym.Miejsce.Prety, (std::vector<std::int32_t>{2, 1}));
  EXPECT_FALSE(zbe.Istnieje());
  f->SpeedButtonZakoncz.Click();

  TPretMiejsca s = r;
  s.Pret = 1;
  ASSERT_EQ(zbe.ZapiszWszystkie(std::vector<TPretMiejsca>{r, s}), StanPliku::Ok);
  wiadomosci.clear();
  f->SpeedButtonWymiar.Click();
  f->MenuWym.NoweMiejsceZbrB.Click();
  ASSERT_FALSE(wiadomosci.empty());
  EXPECT_EQ(wiadomosci.back().tekst, "Brak prętów do wymiarowania");
  EXPECT_EQ(f->MenuWym.Wybor, WyborWymiarowania::Brak);
}

// "Zerowanie" of an edited line and "Siły w osi podpór": the zeroed line
// reads 0,0/0,0 and its group is disabled; with the axes checked every
// line reads 0/0 and OK zeroes every distance, also those edited.
TEST_F(MiejscaPretow, ZerowanieISilyWOsiPodpor) {
  ASSERT_NO_FATAL_FAILURE(Belka());
  auto f = OtworzOkno(folder_);
  std::string wyzerowana;
  std::vector<std::string> wOsi;
  bool grupa = true;
  akcje["TFormOpisBelki"] = [&](ui::Form& form) {
    auto& d = static_cast<TFormOpisBelki&>(form);
    d.ListBox.UserSelect(0);
    d.UpDownL.UserClick(ui::btNext);
    d.SpeedButtonZero.Click();
    wyzerowana = d.ListBox.Items()[0];
    grupa = d.GroupBox1.Enabled();
    d.ListBox.UserSelect(2);
    d.UpDownL.UserClick(ui::btNext);
    d.CheckBoxOs.Click();
    for (int i = 0; i < d.ListBox.Items().Count(); ++i) wOsi.push_back(d.ListBox.Items()[i]);
    d.ButtonOK.Click();
  };
  wiadomosci.clear();
  f->SpeedButtonWymiar.Click();
  KliknijWezel(*f, 1);
  KliknijWezel(*f, 3);
  EXPECT_EQ(wyzerowana, "1.0,0/0,0 m - Słup - Podpora");
  EXPECT_FALSE(grupa);
  ASSERT_EQ(wOsi.size(), 3u);
  EXPECT_EQ(wOsi[2], "3.0/0 m - Słup - Podpora");
  for (const TWezelMiejscaPreta& z : f->MenuWym.Miejsce.Wezly) {
    EXPECT_EQ(z.PolSzerokosci, 0);
    EXPECT_EQ(z.BezPrzekrojow, 0);
  }
  f->SpeedButtonZakoncz.Click();
}

}  // namespace
}  // namespace qd6::wyniki::testy
