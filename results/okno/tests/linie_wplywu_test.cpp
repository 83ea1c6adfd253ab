// The dialog of the load cases of an influence line on a portal frame
// solved by the real editor and solver: five cases, two permanent (one of
// them "Stały(1)"), two positions of a moving load and one variable case
// that the dialog does not offer.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/naglowek_zadania.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_wynikow.h"
#include "results/linie_wykresu.h"
#include "editor/okno/przyklad/rama_przykladowa.h"
#include "results/okno/linie_wplywu.h"
#include "results/okno/tests/listy_testowe.h"

namespace qd6::wyniki::test {
namespace {

class LinieWplywu : public Listy {
 protected:
  void SetUp() override {
    Listy::SetUp();
    const bool ok = RozwiazZadanie(folder_, "Ruchome", [](const std::string& f, const std::string& n) {
      if (!edytor::przyklad::ZapiszRamePortalowa(f, n)) return false;
      const std::string baza = (std::filesystem::path(f) / n).string();
      std::vector<TSchematObciazen> war;
      PlikZadania plikWar(baza + ".WAR", sizeof(TSchematObciazen));
      if (plikWar.CzytajWszystkie(war) != StanPliku::Ok || war.empty()) return false;
      const TSchematObciazen wzor = war[0];
      war.clear();
      const std::pair<const char*, std::uint8_t> przypadki[] = {
          {"Ciężar", AtrStaly}, {"Wyposażenie", AtrStaly1}, {"Siła w 1", AtrWarunkowy},
          {"Wiatr", AtrZmienny}, {"Siła w 2", AtrWarunkowy}};
      for (const auto& [nazwa, atrybut] : przypadki) {
        TSchematObciazen z = wzor;
        z.Nazwa.Ustaw(nazwa);
        z.Atrybut = atrybut;
        war.push_back(z);
      }
      PlikZadania ogl(baza + ".OGL", sizeof(TNaglowekZadania));
      TNaglowekZadania h{};
      if (CzytajNaglowekZadania(ogl, h) != StanPliku::Ok) return false;
      h.LiczbaSchematow = 5;
      return ZapiszNaglowekZadania(ogl, h) == StanPliku::Ok && plikWar.ZapiszWszystkie(war) == StanPliku::Ok;
    });
    ASSERT_TRUE(ok) << "the editor and the solver did not solve the task";
    ::setenv("QD6_REGISTRY", (folder_ / "registry.ini").c_str(), 1);
    okno = Otworz("Ruchome");
  }
  static std::vector<std::string> Wiersze(const ui::CheckListBox& l) {
    std::vector<std::string> v;
    for (int i = 0; i < l.Items().Count(); ++i) v.push_back(l.Items()[i]);
    return v;
  }
  static std::vector<bool> Znaczniki(const ui::CheckListBox& l) {
    std::vector<bool> v;
    for (int i = 0; i < l.Items().Count(); ++i) v.push_back(l.Checked(i));
    return v;
  }
  std::unique_ptr<TFormWyniki> okno;
};

// The rows name each case by its number in the task; permanent ones
// (code 1 and code 10) unticked, the moving positions ticked; the
// variable case is in neither list.
TEST_F(LinieWplywu, OffersPermanentAndMovingCasesByNumber) {
  TFormLinie d(Stan(), 1);
  d.FormActivate();
  EXPECT_EQ(d.Caption(), "Linie wpływu");
  EXPECT_EQ(Wiersze(d.CheckListBoxSt), (std::vector<std::string>{"1.Ciężar", "2.Wyposażenie"}));
  EXPECT_EQ(Znaczniki(d.CheckListBoxSt), (std::vector<bool>{false, false}));
  EXPECT_EQ(Wiersze(d.CheckListBoxZm), (std::vector<std::string>{"3.Siła w 1", "5.Siła w 2"}));
  EXPECT_EQ(Znaczniki(d.CheckListBoxZm), (std::vector<bool>{true, true}));
  EXPECT_TRUE(d.CheckBoxStale.Enabled());
  d.ButtonOK.Click();
  EXPECT_EQ(d.GetModalResult(), ui::mrOk);
  EXPECT_EQ(d.ListaPrzebiegow, (std::vector<std::int32_t>{0, 0, 3, 0, 3}));
  // A node's line of a frame in its X-Z plane starts with the translation
  // across it (component 3, Z); element lines start with the first one.
  EXPECT_EQ(d.SkladowaWykresu, 3);
  TFormLinie e(Stan(), 3);
  e.FormActivate();
  e.ButtonOK.Click();
  EXPECT_EQ(e.SkladowaWykresu, 1);
}

// "Dodać stałe" and "Zamień ustalenia" invert every row of their list, so
// a second click restores the first checks; a row ticked by hand counts.
TEST_F(LinieWplywu, InvertingTheChecksChoosesTheCases) {
  TFormLinie d(Stan(), 7);
  d.FormActivate();
  d.CheckBoxStale.Click();
  d.ButtonOK.Click();
  EXPECT_EQ(d.ListaPrzebiegow, (std::vector<std::int32_t>{1, 1, 3, 0, 3}));
  d.CheckBoxStale.Click();
  d.ButtonOK.Click();
  EXPECT_EQ(d.ListaPrzebiegow, (std::vector<std::int32_t>{0, 0, 3, 0, 3}));
  d.CheckListBoxSt.UserToggle(1);
  d.SpeedButtonZmien.Click();
  EXPECT_EQ(Znaczniki(d.CheckListBoxZm), (std::vector<bool>{false, false}));
  d.CheckListBoxZm.UserToggle(1);
  d.ButtonOK.Click();
  EXPECT_EQ(d.ListaPrzebiegow, (std::vector<std::int32_t>{0, 1, 0, 0, 3}));
}

TEST_F(LinieWplywu, CancelChoosesNothing) {
  TFormLinie d(Stan(), 1);
  d.FormActivate();
  d.SpeedButtonAnuluj.Click();
  EXPECT_EQ(d.GetModalResult(), ui::mrAbort);
  EXPECT_TRUE(d.ListaPrzebiegow.empty());
}

// A simply supported beam of L = 6 m (pin at node 1, roller at node 5,
// nodes every 1.5 m), 30x30 cm concrete: EI = 3e7 kPa · 6.75e-4 m4 =
// 20250 kNm2, self-weight q = 2.25 kN/m as the permanent case 1; a unit
// downward force at a = 1.5, 3 and 4.5 m (nodes 2, 3, 4) as the moving
// cases 2 to 4.
class LiniaWplywuBelki : public Listy {
 protected:
  void SetUp() override {
    Listy::SetUp();
    const bool ok = RozwiazZadanie(folder_, "Ruch", [](const std::string& f, const std::string& n) {
      const std::vector<TWezel> wezly{{0, 0, 0}, {1.5, 0, 0}, {3, 0, 0}, {4.5, 0, 0}, {6, 0, 0}};
      if (!edytor::przyklad::ZapiszRamePlaska(f, n, wezly, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}, {1, 5})) return false;
      const std::string baza = (std::filesystem::path(f) / n).string();
      std::vector<TPodpora> pod;
      PlikZadania plikPod(baza + ".POD", sizeof(TPodpora));
      if (plikPod.CzytajWszystkie(pod) != StanPliku::Ok || pod.size() != 2) return false;
      pod[0].Stopnie[0] = 1, pod[0].Stopnie[2] = 1, pod[0].Stopnie[4] = 0;
      pod[1].Stopnie[0] = 0, pod[1].Stopnie[2] = 1, pod[1].Stopnie[4] = 0;
      std::vector<TSchematObciazen> war;
      PlikZadania plikWar(baza + ".WAR", sizeof(TSchematObciazen));
      if (plikWar.CzytajWszystkie(war) != StanPliku::Ok || war.empty()) return false;
      war.resize(1);
      war[0].Atrybut = AtrStaly;
      std::vector<TSilaSkupiona> sily;
      for (int k = 2; k <= 4; ++k) {
        TSchematObciazen z = war[0];
        z.Nazwa.Ustaw("P w " + std::to_string(k));
        z.Grawitacja[0] = z.Grawitacja[1] = z.Grawitacja[2] = 0;
        z.SilySkupione = 1;
        z.Atrybut = AtrWarunkowy;
        war.push_back(z);
        TSilaSkupiona p{};
        p.Wezel = k;
        p.Schemat = k;
        p.P[2] = -1;
        sily.push_back(p);
      }
      PlikZadania ogl(baza + ".OGL", sizeof(TNaglowekZadania));
      TNaglowekZadania h{};
      if (CzytajNaglowekZadania(ogl, h) != StanPliku::Ok) return false;
      h.LiczbaSchematow = 4;
      TPrzekroj p{};
      p.Nazwa.Ustaw("30x30");
      p.A = 900;
      p.Jx = 114000;
      p.Jy = p.Jz = 67500;
      return ZapiszNaglowekZadania(ogl, h) == StanPliku::Ok && plikWar.ZapiszWszystkie(war) == StanPliku::Ok &&
             PlikZadania(baza + ".SKU", sizeof(TSilaSkupiona)).ZapiszWszystkie(sily) == StanPliku::Ok &&
             plikPod.ZapiszWszystkie(pod) == StanPliku::Ok &&
             PlikZadania(baza + ".PRZ", sizeof(TPrzekroj)).ZapiszWszystkie(std::vector<TPrzekroj>{p}) == StanPliku::Ok;
    });
    ASSERT_TRUE(ok) << "the editor and the solver did not solve the beam";
    ::setenv("QD6_REGISTRY", (folder_ / "registry.ini").c_str(), 1);
    okno = Otworz("Ruch");
    ASSERT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
    if (!Stan().Menu.CharakterWar) okno->CharakterWar.Click();
  }
  // The line of kind `rodzaj` at node `wezel` with the dialog's choice,
  // "Dodać stałe" clicked when `stale`.
  std::vector<TPunktWykresu> Linia(int rodzaj, std::int32_t wezel, bool stale) {
    Wyniki& w = Stan();
    TFormLinie d(w, rodzaj);
    d.FormActivate();
    if (stale) d.CheckBoxStale.Click();
    d.ButtonOK.Click();
    TLinieWykresu& l = w.LinieWykresu;
    l.RodzajLiniiWplywu = rodzaj;
    l.MiejsceLiniiWplywu = wezel;
    l.ListaPrzebiegow = d.ListaPrzebiegow;
    l.SkladowaWykresu = d.SkladowaWykresu;
    EXPECT_TRUE(PoliczLinieWplywu(w));
    return l.PunktyWykresu;
  }
  static constexpr double L = 6, EI = 20250;
  std::unique_ptr<TFormWyniki> okno;
};

// Deflection at x = 3 under a unit force at a (b = L − a; x ≤ a or the
// mirror case): P b x (L² − b² − x²) / (6 L EI), in mm, downward.
TEST_F(LiniaWplywuBelki, MidspanDeflectionFollowsTheElasticLine) {
  auto ugiecie = [](double a) {
    const double x = 3, b = L - (a < x ? L - a : a);
    return -1000 * b * x * (L * L - b * b - x * x) / (6 * L * EI);
  };
  const std::vector<TPunktWykresu> p = Linia(1, 3, false);
  ASSERT_EQ(p.size(), 3u);
  const double a[] = {1.5, 3, 4.5};
  for (std::size_t j = 0; j < 3; ++j) {
    EXPECT_DOUBLE_EQ(p[j].Stacja, static_cast<double>(j));
    EXPECT_NEAR(p[j].Wartosc, ugiecie(a[j]), 1e-4) << "a = " << a[j];
  }
  EXPECT_NEAR(p[1].Wartosc, -1000.0 * L * L * L / (48 * EI), 1e-4);
  // "Dodać stałe": the self-weight's 5 q L^4 / (384 EI) = 1.875 mm on
  // every ordinate.
  const std::vector<TPunktWykresu> z = Linia(1, 3, true);
  ASSERT_EQ(z.size(), 3u);
  for (std::size_t j = 0; j < 3; ++j) EXPECT_NEAR(z[j].Wartosc, ugiecie(a[j]) - 1.875, 1e-3);
}

// The left support's vertical reaction under a unit force at a is
// (L − a) / L; the self-weight adds q L / 2 = 6.75 kN.
TEST_F(LiniaWplywuBelki, SupportReactionIsTheLeverRule) {
  const std::vector<TPunktWykresu> p = Linia(7, 1, false);
  ASSERT_EQ(p.size(), 3u);
  const double a[] = {1.5, 3, 4.5};
  const double znak = p[0].Wartosc < 0 ? -1 : 1;
  for (std::size_t j = 0; j < 3; ++j) EXPECT_NEAR(p[j].Wartosc, znak * (L - a[j]) / L, 1e-4) << "a = " << a[j];
  const std::vector<TPunktWykresu> z = Linia(7, 1, true);
  ASSERT_EQ(z.size(), 3u);
  for (std::size_t j = 0; j < 3; ++j) EXPECT_NEAR(z[j].Wartosc, znak * ((L - a[j]) / L + 6.75), 1e-3);
}

}  // namespace
}  // namespace qd6::wyniki::test
