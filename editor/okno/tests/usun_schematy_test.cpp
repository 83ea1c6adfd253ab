// "Usuń obciążenia.." of the load menu in the real Tobrin6 (script): the
// cases chosen in "Usuwanie obciążeń" go from .WAR and from every per-case
// file, the later cases move down; "Obc. stałe" takes exactly the permanent
// cases; nothing ticked asks about all of them. The dialog's own ticking
// rules (attribute boxes, "Z", Shift with a click) are checked on the dialog
// with the keys sent to it.
//
// The task: the two-span beam with five cases A..E of attributes
// 1, 2, 1, 3, 2 (permanent, variable, permanent, conditional, variable);
// case j holds a force at node j (PZ = -j kN); case 2 alone holds a line
// load on bar 1; case 5 has a moving force.
#include <string>
#include <vector>

#include "editor/okno/tests/okno_testowe.h"
#include "editor/okno/usun_schematy.h"
#include "ui/klawisze.h"

namespace qd6::edytor::test {
namespace {

class UsunSchematyTest : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_NO_FATAL_FAILURE(ProgramyZastepcze());
    ASSERT_TRUE(przyklad::ZapiszBelkeDwuprzeslowa(folder_.string(), "Test"));
    PlikiZadania& p = E().Pliki();
    std::vector<TSchematObciazen> war;
    std::vector<TSilaSkupiona> sku;
    const std::uint8_t atrybuty[] = {1, 2, 1, 3, 2};
    for (int j = 1; j <= 5; ++j) {
      TSchematObciazen w{};
      w.Nazwa.Ustaw(std::string(1, static_cast<char>('A' + j - 1)));
      w.Atrybut = atrybuty[j - 1];
      w.Mnoznik[0] = w.Mnoznik[1] = w.Mnoznik[2] = 1.0f;
      w.SilySkupione = 1;
      war.push_back(w);
      TSilaSkupiona f{};
      f.Wezel = j, f.Schemat = j, f.P[2] = -static_cast<float>(j);
      sku.push_back(f);
    }
    war[1].LinioweNaPretach = 1;
    ASSERT_EQ(p.WAR.ZapiszWszystkie(war), StanPliku::Ok);
    ASSERT_EQ(p.SKU.ZapiszWszystkie(sku), StanPliku::Ok);
    TTypLinii t{};
    t.Rodzaj = 1;
    t.PoczatekSily[2] = t.KoniecSily[2] = -10.0f;
    ASSERT_EQ(p.TYL.ZapiszWszystkie(std::vector<TTypLinii>{t}), StanPliku::Ok);
    TObcLiniowe l{};
    l.Element = 1, l.Schemat = 2, l.Typ = 1, l.Pozycja2 = 1;
    ASSERT_EQ(p.LIB.ZapiszWszystkie(std::vector<TObcLiniowe>{l}), StanPliku::Ok);
    TSilaRuchoma r{};
    r.Schemat = 5;
    r.P[2] = -10;
    ASSERT_EQ(p.SRU.ZapiszWszystkie(std::vector<TSilaRuchoma>{r}), StanPliku::Ok);
    TNaglowekZadania n{};
    ASSERT_EQ(CzytajNaglowekZadania(p.OGL, n), StanPliku::Ok);
    n.LiczbaPodpor = 3;
    n.LiczbaSchematow = 5;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(p.OGL, n), StanPliku::Ok);
    std::ofstream(folder_ / "Test.PRS") << "x";
  }
  int Uruchom(const std::string& skrypt) {
    wynik_ = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {"Test"}, folder_.string(),
                                   "program Tobrin6\n" + skrypt);
    return wynik_.Kod;
  }
  template <class T>
  std::vector<T> Rekordy(const PlikZadania& p) {
    std::vector<T> v;
    if (p.Istnieje()) { EXPECT_EQ(p.CzytajWszystkie(v), StanPliku::Ok); }
    return v;
  }
  std::string Nazwy() {
    std::string s;
    for (const TSchematObciazen& w : Rekordy<TSchematObciazen>(E().Pliki().WAR)) s += w.Nazwa.Tekst();
    return s;
  }
  // (case, node) of every point force.
  std::vector<std::pair<int, int>> Sily() {
    std::vector<std::pair<int, int>> v;
    for (const TSilaSkupiona& f : Rekordy<TSilaSkupiona>(E().Pliki().SKU)) v.emplace_back(f.Schemat, f.Wezel);
    return v;
  }
  int LiczbaSchematow() {
    TNaglowekZadania n{};
    EXPECT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, n), StanPliku::Ok);
    return n.LiczbaSchematow;
  }
  testy::WynikProgramu wynik_;
};

// Case 2 ticked and confirmed: C, D, E become cases 2, 3, 4 in .WAR and in
// .SKU (node 3's force now case 2, ...), the moving force of case 5 is case
// 4's, and .LIB, which held case 2 alone, is erased; the old results go.
TEST_F(UsunSchematyTest, TickedCaseGoesAndTheLaterCasesMoveDown) {
  ASSERT_EQ(Uruchom("click TFormDane.UsunObc\n"
                    "expect TFormUsunObc.ButtonOK OK\n"
                    "tick TFormUsunObc.CheckListBox 2.B\n"
                    "click TFormUsunObc.ButtonOK\n"
                    "answer \"Usunąć zaznaczone schematy?\" Tak\n"
                    ),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Nazwy(), "ACDE");
  EXPECT_EQ(LiczbaSchematow(), 4);
  EXPECT_EQ(Sily(), (std::vector<std::pair<int, int>>{{1, 1}, {2, 3}, {3, 4}, {4, 5}}));
  EXPECT_FALSE(E().Pliki().LIB.Istnieje());
  const auto sru = Rekordy<TSilaRuchoma>(E().Pliki().SRU);
  ASSERT_EQ(sru.size(), 1u);
  EXPECT_EQ(sru[0].Schemat, 4);
  EXPECT_FALSE(fs::exists(folder_ / "Test.PRS"));
}

// "Obc. stałe" ticks A and C (attribute 1) and OK removes exactly those:
// B, D, E stay as cases 1, 2, 3, node 2's force of case 2 now case 1.
TEST_F(UsunSchematyTest, PermanentBoxRemovesThePermanentCases) {
  ASSERT_EQ(Uruchom("click TFormDane.UsunObc\n"
                    "click TFormUsunObc.CheckBoxSt\n"
                    "click TFormUsunObc.ButtonOK\n"
                    "answer \"Usunąć zaznaczone schematy?\" Tak\n"
                    ),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Nazwy(), "BDE");
  EXPECT_EQ(LiczbaSchematow(), 3);
  EXPECT_EQ(Sily(), (std::vector<std::pair<int, int>>{{1, 2}, {2, 4}, {3, 5}}));
  const auto lib = Rekordy<TObcLiniowe>(E().Pliki().LIB);
  ASSERT_EQ(lib.size(), 1u);
  EXPECT_EQ(lib[0].Schemat, 1);
}

// OK with nothing ticked asks about all cases: "Nie" keeps the dialog, whose
// "Anuluj" then leaves every case; the second time "Tak" removes them all:
// no .WAR, no loads, count 0, while the moving-load definitions stay.
TEST_F(UsunSchematyTest, NothingTickedAsksAboutAllCases) {
  ASSERT_EQ(Uruchom("click TFormDane.UsunObc\n"
                    "click TFormUsunObc.ButtonOK\n"
                    "answer \"Usunąć wszystkie schematy?\" Nie\n"
                    "click TFormUsunObc.SpeedButtonAnuluj\n"
                    ),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Nazwy(), "ABCDE");
  EXPECT_EQ(Sily().size(), 5u);
  std::ofstream(folder_ / "Test.DRU") << "tor";
  ASSERT_EQ(Uruchom("click TFormDane.UsunObc\n"
                    "click TFormUsunObc.ButtonOK\n"
                    "answer \"Usunąć wszystkie schematy?\" Tak\n"
                    ),
            0)
      << wynik_.Bledy;
  EXPECT_FALSE(E().Pliki().WAR.Istnieje());
  EXPECT_FALSE(E().Pliki().SKU.Istnieje());
  EXPECT_FALSE(E().Pliki().LIB.Istnieje());
  EXPECT_EQ(LiczbaSchematow(), 0);
  EXPECT_TRUE(E().Pliki().SRU.Istnieje());
  EXPECT_TRUE(fs::exists(folder_ / "Test.DRU"));
}

// The dialog itself: the attribute boxes shown are those some case has
// (no excluded, dependent or unit-load case here); "Zmienne" ticks B and E;
// a click in the list unticks it but keeps the ticks the click left; Shift
// and a click on D with B the only other tick ticks B to D; "Z" on no ticks
// ticks all and "Wszystkie"; proposed cases come ticked and OK asks nothing.
TEST_F(UsunSchematyTest, DialogTicksByAttributeRangeAndInversion) {
  E().Naglowek().LiczbaSchematow = 5;
  TFormUsunObc d(E(), {}, 800);
  EXPECT_FALSE(d.CheckBoxWyl.Visible());
  EXPECT_TRUE(d.CheckBoxSt.Visible());
  EXPECT_TRUE(d.CheckBoxZm.Visible());
  EXPECT_TRUE(d.CheckBoxWar.Visible());
  EXPECT_FALSE(d.CheckBoxZal.Visible());
  EXPECT_FALSE(d.CheckBoxJedn.Visible());
  EXPECT_EQ(d.CheckListBox.Items()[4], "5.E");
  const auto zaznaczone = [&d] {
    std::string s;
    for (int i = 0; i < d.CheckListBox.Items().Count(); ++i) s += d.CheckListBox.Checked(i) ? 'x' : '.';
    return s;
  };
  d.CheckBoxZm.Click();
  EXPECT_EQ(zaznaczone(), ".x..x");
  d.CheckListBox.UserToggle(4);  // E unticked: "Zmienne" goes, B stays
  EXPECT_FALSE(d.CheckBoxZm.Checked());
  EXPECT_EQ(zaznaczone(), ".x...");
  ui::Word k = ui::VK_SHIFT;
  d.KeyDown(&d.CheckListBox, k, ui::ssShift);
  d.CheckListBox.UserToggle(3);
  EXPECT_EQ(zaznaczone(), ".xxx.");
  k = ui::VK_SHIFT;
  d.KeyUp(&d.CheckListBox, k, 0);

  TFormUsunObc z(E(), {}, 800);
  z.SpeedButtonZmiana.Click();
  for (int i = 0; i < 5; ++i) EXPECT_TRUE(z.CheckListBox.Checked(i)) << i;
  EXPECT_TRUE(z.CheckBoxAll.Checked());

  komunikaty_.clear();
  TFormUsunObc p(E(), {2, 4}, 800);
  p.ButtonOK.Click();
  EXPECT_EQ(p.GetModalResult(), ui::mrOk);
  EXPECT_EQ(p.WybraneSchematy, (std::vector<std::int32_t>{2, 4}));
  EXPECT_TRUE(komunikaty_.empty());
}

// Cases 2 and 6 of eight ticked, Shift and a click on case 4: both are two
// lines away, the upper one wins and cases 2 to 4 end ticked.
TEST_F(UsunSchematyTest, ShiftClickAtEqualDistanceTakesTheUpperTick) {
  std::vector<TSchematObciazen> war = Rekordy<TSchematObciazen>(E().Pliki().WAR);
  war.resize(8, war[0]);
  ASSERT_EQ(E().Pliki().WAR.ZapiszWszystkie(war), StanPliku::Ok);
  E().Naglowek().LiczbaSchematow = 8;
  TFormUsunObc d(E(), {}, 800);
  d.CheckListBox.UserToggle(1);
  d.CheckListBox.UserToggle(5);
  ui::Word k = ui::VK_SHIFT;
  d.KeyDown(&d.CheckListBox, k, ui::ssShift);
  d.CheckListBox.UserToggle(3);
  std::string s;
  for (int i = 0; i < 8; ++i) s += d.CheckListBox.Checked(i) ? 'x' : '.';
  EXPECT_EQ(s, ".xxx.x..");
  // More than 7 cases: the list holds them all ("A" height a line, plus 10).
  EXPECT_GT(d.CheckListBox.Height(), 7 * 10);
}

}  // namespace
}  // namespace qd6::edytor::test
