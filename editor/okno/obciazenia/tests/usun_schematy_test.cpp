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
#include "editor/okno/obciazenia/usun_schematy.h"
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
    t.Rodzaj = TRodzajLinii::rlCiezar;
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

// Every file of the task whose records name a load case (each file of a
// record type of the record layer with a case field, but for .LIS and
// .TEN, which every calculation writes anew) holds a record of case 2 and
// one of case 4, both of node, bar or element 1. Deleting case 2 leaves each file with
// the one record of the former case 4, now case 3; the EN factors of the
// cases lose the deleted case's record.
class UsunSchematyPlikow : public UsunSchematyTest {
 protected:
  template <class T, class U>
  void DwaRekordy(const PlikZadania& p, U ustaw) {
    std::vector<T> v;
    for (int j : {2, 4}) {
      T r{};
      ustaw(r, j);
      v.push_back(r);
    }
    ASSERT_EQ(p.ZapiszWszystkie(v), StanPliku::Ok);
  }
  template <class T>
  void JedenZTrzeciego(const PlikZadania& p, const char* nazwa) {
    SCOPED_TRACE(nazwa);
    const std::vector<T> v = Rekordy<T>(p);
    ASSERT_EQ(v.size(), 1u);
    EXPECT_EQ(v[0].Schemat, 3);
  }
};

TEST_F(UsunSchematyPlikow, EveryPerCaseFileFollowsTheDeletion) {
  PlikiZadania& p = E().Pliki();
  auto wezel = [](auto& r, int j) { r.Wezel = 1, r.Schemat = j; };
  auto element = [](auto& r, int j) { r.Element = 1, r.Schemat = j; };
  auto liniowe = [](TObcLiniowe& r, int j) { r.Element = 1, r.Wezel1 = 1, r.Wezel2 = 2, r.Typ = 1, r.Schemat = j; };
  ASSERT_NO_FATAL_FAILURE(DwaRekordy<TSilaSkupiona>(p.SKU, wezel));
  for (const PlikZadania* f : {&p.SPR, &p.SRU})
    ASSERT_NO_FATAL_FAILURE(DwaRekordy<TSilaPola>(*f, [](TSilaPola& r, int j) { r.Schemat = j, r.P[2] = -1; }));
  for (const PlikZadania* f : {&p.LIB, &p.LIP, &p.LIC}) ASSERT_NO_FATAL_FAILURE(DwaRekordy<TObcLiniowe>(*f, liniowe));
  ASSERT_NO_FATAL_FAILURE(DwaRekordy<TCisnienie>(p.CIS, element));
  ASSERT_NO_FATAL_FAILURE(DwaRekordy<TTemperatura>(p.TEM, wezel));
  for (const PlikZadania* f : {&p.SKB, &p.SKP}) ASSERT_NO_FATAL_FAILURE(DwaRekordy<TSkurcz>(*f, element));
  ASSERT_NO_FATAL_FAILURE(DwaRekordy<TNaciag>(p.MON, [](TNaciag& r, int j) { r.Pret = 1, r.Schemat = j; }));
  ASSERT_NO_FATAL_FAILURE(DwaRekordy<TPrzemieszczenieWymuszone>(p.PRW, wezel));
  for (const PlikZadania* f : {&p.ZMB, &p.ZMC, &p.ZME, &p.ZMG})
    ASSERT_NO_FATAL_FAILURE(DwaRekordy<TZmianaWSchemacie>(*f, element));
  ASSERT_NO_FATAL_FAILURE(DwaRekordy<TZmianaPodporWSchemacie>(p.ZMP, [](TZmianaPodporWSchemacie& r, int j) {
    r.Wezel = 1, r.Schemat = j, r.Skladowe[2] = -1;
  }));
  ASSERT_NO_FATAL_FAILURE(DwaRekordy<TZmianaMaterialuWSchemacie>(p.ZMM, [](TZmianaMaterialuWSchemacie& r, int j) {
    r.Material = 1, r.Schemat = j, r.Mnoznik = 0.5;
  }));
  std::vector<TWspolczynnikiEN> aen(5);
  for (int j = 0; j < 5; ++j) aen[j].GammaStale = 1 + j;
  ASSERT_EQ(p.AEN.ZapiszWszystkie(aen), StanPliku::Ok);

  ASSERT_EQ(Uruchom("click TFormDane.UsunObc\n"
                    "tick TFormUsunObc.CheckListBox 2.B\n"
                    "click TFormUsunObc.ButtonOK\n"
                    "answer \"Usunąć zaznaczone schematy?\" Tak\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Nazwy(), "ACDE");
  JedenZTrzeciego<TSilaSkupiona>(p.SKU, "SKU");
  JedenZTrzeciego<TSilaPola>(p.SPR, "SPR");
  JedenZTrzeciego<TSilaPola>(p.SRU, "SRU");
  JedenZTrzeciego<TObcLiniowe>(p.LIB, "LIB");
  JedenZTrzeciego<TObcLiniowe>(p.LIP, "LIP");
  JedenZTrzeciego<TObcLiniowe>(p.LIC, "LIC");
  JedenZTrzeciego<TCisnienie>(p.CIS, "CIS");
  JedenZTrzeciego<TTemperatura>(p.TEM, "TEM");
  JedenZTrzeciego<TSkurcz>(p.SKB, "SKB");
  JedenZTrzeciego<TSkurcz>(p.SKP, "SKP");
  JedenZTrzeciego<TNaciag>(p.MON, "MON");
  JedenZTrzeciego<TPrzemieszczenieWymuszone>(p.PRW, "PRW");
  JedenZTrzeciego<TZmianaWSchemacie>(p.ZMB, "ZMB");
  JedenZTrzeciego<TZmianaWSchemacie>(p.ZMC, "ZMC");
  JedenZTrzeciego<TZmianaWSchemacie>(p.ZME, "ZME");
  JedenZTrzeciego<TZmianaWSchemacie>(p.ZMG, "ZMG");
  JedenZTrzeciego<TZmianaPodporWSchemacie>(p.ZMP, "ZMP");
  JedenZTrzeciego<TZmianaMaterialuWSchemacie>(p.ZMM, "ZMM");
  const auto en = Rekordy<TWspolczynnikiEN>(p.AEN);
  ASSERT_EQ(en.size(), 4u);
  EXPECT_EQ(en[1].GammaStale, 3);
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
