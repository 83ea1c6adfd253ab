// The dialog of the load cases of an influence line on a portal frame
// solved by the real editor and solver: five cases, two permanent (one of
// them "Stały(1)"), two positions of a moving load and one variable case
// that the dialog does not offer.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include <QImage>

#include "common/naglowek_zadania.h"
#include "komunikaty/okno_podpisu.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_wynikow.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/linie_wykresu.h"
#include "editor/okno/przyklad/rama_przykladowa.h"
#include "results/okno/wykresy/linie_wplywu.h"
#include "results/okno/wykresy/okno_wykresu.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/prety/prety_okna.h"
#include "results/okno/warianty/warianty_okna.h"
#include "ui/canvas_recording.h"
#include "ui/clipboard.h"
#include "results/okno/tests/listy_testowe.h"
#include "results/okno/wykresy/tests/znaczniki_testowe.h"
#include "results/widok.h"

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

// The load cases of a beam solved for influence lines: its first case (the
// self-weight) permanent, then one case per node of `ruchome` with a unit
// downward force there, each a position of the moving load; the task marked
// as one with influence lines.
bool PrzypadkiRuchome(const std::string& baza, const std::vector<int>& ruchome) {
  std::vector<TSchematObciazen> war;
  PlikZadania plikWar(baza + ".WAR", sizeof(TSchematObciazen));
  if (plikWar.CzytajWszystkie(war) != StanPliku::Ok || war.empty()) return false;
  war.resize(1);
  war[0].Atrybut = AtrStaly;
  std::vector<TSilaSkupiona> sily;
  for (int k : ruchome) {
    TSchematObciazen z = war[0];
    z.Nazwa.Ustaw("P w " + std::to_string(k));
    z.Grawitacja[0] = z.Grawitacja[1] = z.Grawitacja[2] = 0;
    z.SilySkupione = 1;
    z.Atrybut = AtrWarunkowy;
    war.push_back(z);
    TSilaSkupiona p{};
    p.Wezel = k;
    p.Schemat = static_cast<std::int32_t>(war.size());
    p.P[2] = -1;
    sily.push_back(p);
  }
  PlikZadania ogl(baza + ".OGL", sizeof(TNaglowekZadania));
  TNaglowekZadania h{};
  if (CzytajNaglowekZadania(ogl, h) != StanPliku::Ok) return false;
  h.LiczbaSchematow = static_cast<std::int32_t>(war.size());
  h.RodzajRuchomego = 1;
  return ZapiszNaglowekZadania(ogl, h) == StanPliku::Ok && plikWar.ZapiszWszystkie(war) == StanPliku::Ok &&
         PlikZadania(baza + ".SKU", sizeof(TSilaSkupiona)).ZapiszWszystkie(sily) == StanPliku::Ok;
}

// The results window with the influence lines of its task: the "Linie
// wpływu" item of a layer's menu, the dialog answered as a user does, the
// place clicked on the picture.
class LiniaWOknie : public Listy {
 protected:
  // The layer's button, the menu shown as the button shows it, its item
  // clicked; the dialog's OK (after "Dodać stałe" when `stale`).
  // Characteristic values unless `obliczeniowe`.
  void Rozpocznij(ui::SpeedButton& warstwa, ui::PopupMenu& menu, const char* pozycja, bool stale = false,
                  bool obliczeniowe = false) {
    if (!okno->SpeedButtonMenu.Down()) okno->SpeedButtonMenu.Click();
    warstwa.Click();
    if (Stan().Menu.CharakterWar == obliczeniowe) (obliczeniowe ? okno->Warianty->ObliczenWar : okno->Warianty->CharakterWar).Click();
    ASSERT_EQ(Stan().Menu.CharakterWar, !obliczeniowe);
    menu.Popup(0, 0);
    ui::MenuItem* m = menu.Find(pozycja);
    ASSERT_NE(m, nullptr) << pozycja;
    EXPECT_EQ(m->Caption(), "Linie wpływu");
    EXPECT_TRUE(m->Visible());
    dialogi = 0;
    obslugaOkna = [this, stale](ui::Form& f) {
      auto* d = dynamic_cast<TFormLinie*>(&f);
      if (!d) return;
      ++dialogi;
      if (stale) d->CheckBoxStale.Click();
      d->ButtonOK.Click();
    };
    m->Click();
    obslugaOkna = nullptr;
    EXPECT_EQ(dialogi, 1);
  }
  void Kliknij(ui::TPoint p) {
    okno->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, p.X, p.Y);
    okno->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, p.X, p.Y);
  }
  static ui::TPoint Wezel(int n) { return PunktyWezlowNaRysunku(Stan()).at(static_cast<std::size_t>(n - 1)); }
  static ui::TPoint Srodek(int a, int b) {
    return {(Wezel(a).X + Wezel(b).X) / 2, (Wezel(a).Y + Wezel(b).Y) / 2};
  }
  // The centres of the place marks on the main picture repainted.
  std::vector<ui::TPoint> Znaczniki() { return ZnacznikiMiejsc(okno->PaintBoxSzkic); }
  // The ordinates the open diagram window shows.
  std::vector<double> Rzedne() {
    TFormWykres* d = OknoWykresu(*okno);
    EXPECT_NE(d, nullptr);
    std::vector<double> v;
    if (!d) return v;
    const TLinieWykresu& l = Stan().LinieWykresu;
    EXPECT_EQ(l.LiczbyPunktowWykresu, std::vector<std::int32_t>{static_cast<std::int32_t>(l.PunktyWykresu.size())});
    for (std::size_t j = 0; j < l.PunktyWykresu.size(); ++j) {
      EXPECT_DOUBLE_EQ(l.PunktyWykresu[j].Stacja, static_cast<double>(j));
      v.push_back(l.PunktyWykresu[j].Wartosc);
    }
    return v;
  }
  std::unique_ptr<TFormWyniki> okno;
  int dialogi = 0;
};

// A simply supported beam of L = 6 m (pin at node 1, roller at node 5,
// nodes every 1.5 m), 30x30 cm concrete: EI = 3e7 kPa · 6.75e-4 m4 =
// 20250 kNm2, self-weight q = 2.25 kN/m as the permanent case 1; a unit
// downward force at a = 1.5, 3 and 4.5 m (nodes 2, 3, 4) as the moving
// cases 2 to 4.
class LiniaWplywuBelki : public LiniaWOknie {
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
      TPrzekroj p{};
      p.Nazwa.Ustaw("30x30");
      p.A = 900;
      p.Jx = 114000;
      p.Jy = p.Jz = 67500;
      return PrzypadkiRuchome(baza, {2, 3, 4}) && plikPod.ZapiszWszystkie(pod) == StanPliku::Ok &&
             PlikZadania(baza + ".PRZ", sizeof(TPrzekroj)).ZapiszWszystkie(std::vector<TPrzekroj>{p}) == StanPliku::Ok;
    });
    ASSERT_TRUE(ok) << "the editor and the solver did not solve the beam";
    ::setenv("QD6_REGISTRY", (folder_ / "registry.ini").c_str(), 1);
    okno = Otworz("Ruch");
    ASSERT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
    if (!Stan().Menu.CharakterWar) okno->Warianty->CharakterWar.Click();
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

// The same lines as the user makes them in the results window.

// The bending moment at x = 3 under a unit force at a is a (L − x) / L for
// a ≤ x and its mirror beyond: 0.75, 1.5, 0.75 kNm, the peak L/4 under the
// section. Picked at node 3 on either bar the line is the same; the
// self-weight adds q L² / 8 = 10.125 kNm.
TEST_F(LiniaWplywuBelki, MidspanMomentLinePeaksAtAQuarterOfTheSpanUnderTheSection) {
  ASSERT_NO_FATAL_FAILURE(Rozpocznij(okno->SpeedButtonSily, okno->Prety->PopupMenuSilyWew, "LinieSW"));
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Wybierz węzeł");
  Kliknij(Wezel(3));
  EXPECT_EQ(OknoWykresu(*okno), nullptr);
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Wybierz element");
  Kliknij(Srodek(2, 3));
  TFormWykres* d = OknoWykresu(*okno);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Wybierz węzeł") << "the next pick";
  // The node at which the bar was picked is marked, not the bar.
  EXPECT_EQ(Znaczniki(), std::vector<ui::TPoint>{Wezel(3)});
  EXPECT_FALSE(d->ComboBoxWar.Visible());
  EXPECT_FALSE(d->CheckBoxSred.Visible());
  std::vector<std::string> skladowe;
  for (int i = 0; i < d->ComboBoxSklad.Items().Count(); ++i) skladowe.push_back(d->ComboBoxSklad.Items()[i]);
  EXPECT_EQ(skladowe, (std::vector<std::string>{"- N -", "- T -", "- Mg -"}));
  d->ComboBoxSklad.UserSelect(2);
  EXPECT_EQ(d->Caption(), "Moment gnący Mg (Linia wpływu)");
  EXPECT_EQ(d->JednostkaWartosci, "[kNm]");
  EXPECT_EQ(d->StatusBar.Panels[0].Text, "Wartości charakterystyczne");
  const std::vector<double> lewy = Rzedne();
  ASSERT_EQ(lewy.size(), 3u);
  const double znak = lewy[1] < 0 ? -1 : 1;
  const double M[] = {0.75, 1.5, 0.75};
  for (std::size_t j = 0; j < 3; ++j) EXPECT_NEAR(lewy[j], znak * M[j], 1e-4) << j;

  // The peak is drawn where the value axis puts it: the values' span of
  // 0.75 steps by 0.2 over five steps (0.6 to 1.6, or −1.6 to −0.6), so the
  // middle ordinate stands 0.75 of the plot height (H − 30 − 35) off the
  // ends, half way between them.
  auto& c = dynamic_cast<ui::RecordingCanvas&>(d->PaintBox.Canvas());
  c.Clear();
  d->PaintBox.Paint();
  const ui::DrawOp* linia = nullptr;
  for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::Polyline))
    if (op->Pen.Color == ui::clNavy) linia = op;
  ASSERT_NE(linia, nullptr) << c.Listing();
  ASSERT_EQ(linia->Points.size(), 3u);
  const auto& P = linia->Points;
  EXPECT_EQ(P[0].Y, P[2].Y);
  EXPECT_NEAR(P[0].Y - P[1].Y, znak * 0.75 * (d->PaintBox.Height() - 65), 2);
  EXPECT_NEAR(P[1].X, (P[0].X + P[2].X) / 2.0, 1);

  // "Zamknij", then the same node on the bar to its right.
  d->ButtonOK.Click();
  EXPECT_EQ(OknoWykresu(*okno), nullptr);
  Kliknij(Wezel(3));
  Kliknij(Srodek(3, 4));
  d = OknoWykresu(*okno);
  ASSERT_NE(d, nullptr);
  d->ComboBoxSklad.UserSelect(2);
  const std::vector<double> prawy = Rzedne();
  ASSERT_EQ(prawy.size(), 3u);
  for (std::size_t j = 0; j < 3; ++j) EXPECT_NEAR(prawy[j], znak * M[j], 1e-4) << j;
  okno->SpeedButtonZakoncz.Click();
  EXPECT_EQ(OknoWykresu(*okno), nullptr);
  EXPECT_EQ(Stan().LinieWykresu.RodzajLiniiWplywu, 0);

  ASSERT_NO_FATAL_FAILURE(Rozpocznij(okno->SpeedButtonSily, okno->Prety->PopupMenuSilyWew, "LinieSW", true));
  Kliknij(Wezel(3));
  Kliknij(Srodek(2, 3));
  d = OknoWykresu(*okno);
  ASSERT_NE(d, nullptr);
  d->ComboBoxSklad.UserSelect(2);
  const std::vector<double> z = Rzedne();
  ASSERT_EQ(z.size(), 3u);
  for (std::size_t j = 0; j < 3; ++j) EXPECT_NEAR(z[j], znak * (M[j] + 10.125), 1e-3) << j;
}

// The reaction menu's line at the pin: (L − a) / L = 0.75, 0.5, 0.25; a node
// without a support is no place of it. The distance axis counts the
// positions from 1: stations 0 to 2 step by 0.2, the last of ten ticks
// reads 3.
TEST_F(LiniaWplywuBelki, SupportReactionLineFromTheReactionMenu) {
  ASSERT_NO_FATAL_FAILURE(Rozpocznij(okno->SpeedButtonReakcje, okno->PopupMenuReakcje, "LinieRea"));
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Wybierz węzeł");
  Kliknij(Wezel(3));
  EXPECT_EQ(OknoWykresu(*okno), nullptr);
  Kliknij(Wezel(1));
  TFormWykres* d = OknoWykresu(*okno);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Caption(), "Reakcje RZ (Linia wpływu)");
  EXPECT_FALSE(d->CheckBoxJedn.Visible());
  const std::vector<double> r = Rzedne();
  ASSERT_EQ(r.size(), 3u);
  const double znak = r[0] < 0 ? -1 : 1;
  const double a[] = {1.5, 3, 4.5};
  for (std::size_t j = 0; j < 3; ++j) EXPECT_NEAR(r[j], znak * (L - a[j]) / L, 1e-4) << j;
  auto& c = dynamic_cast<ui::RecordingCanvas&>(d->PaintBox.Canvas());
  c.Clear();
  d->PaintBox.Paint();
  bool ostatnia = false;
  for (std::string t : c.Texts()) {
    if (t.size() < 4 || t.substr(t.size() - 3) != "[m]") continue;
    std::replace(t.begin(), t.end(), ',', '.');
    EXPECT_NEAR(std::stod(t), 3, 1e-9) << t;
    ostatnia = true;
  }
  EXPECT_TRUE(ostatnia) << c.Listing();
}

// "Obliczeniowe": each moving case's ordinate times its factor, 1.1 where
// the value is positive and 0.9 where it is not (the cases' PN-B factors):
// the reaction (L − a) / L and the mid-span moment 0.75, 1.5, 0.75 scaled
// so.
TEST_F(LiniaWplywuBelki, DesignValuesTakeTheFactorOfEachCaseBySign) {
  ASSERT_NO_FATAL_FAILURE(Rozpocznij(okno->SpeedButtonReakcje, okno->PopupMenuReakcje, "LinieRea", false, true));
  Kliknij(Wezel(1));
  TFormWykres* d = OknoWykresu(*okno);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->StatusBar.Panels[0].Text, "Wartości obliczeniowe");
  const std::vector<double> r = Rzedne();
  ASSERT_EQ(r.size(), 3u);
  const double zr = r[0] < 0 ? -1 : 1, fr = zr > 0 ? 1.1 : 0.9;
  const double a[] = {1.5, 3, 4.5};
  for (std::size_t j = 0; j < 3; ++j) EXPECT_NEAR(r[j], zr * fr * (L - a[j]) / L, 1e-4) << j;
  okno->SpeedButtonZakoncz.Click();

  ASSERT_NO_FATAL_FAILURE(Rozpocznij(okno->SpeedButtonSily, okno->Prety->PopupMenuSilyWew, "LinieSW", false, true));
  Kliknij(Wezel(3));
  Kliknij(Srodek(3, 4));
  d = OknoWykresu(*okno);
  ASSERT_NE(d, nullptr);
  d->ComboBoxSklad.UserSelect(2);
  const std::vector<double> m = Rzedne();
  ASSERT_EQ(m.size(), 3u);
  const double zm = m[1] < 0 ? -1 : 1, fm = zm > 0 ? 1.1 : 0.9;
  const double M[] = {0.75, 1.5, 0.75};
  for (std::size_t j = 0; j < 3; ++j) EXPECT_NEAR(m[j], zm * fm * M[j], 1e-4) << j;
}

// A window drawn with the mouse picks the first pickable node inside it:
// around nodes 2 to 4 none carries a support, so nothing; around nodes 4
// and 5 the roller at node 5, whose reaction under a unit force at a is
// a / L = 0.25, 0.5, 0.75.
TEST_F(LiniaWplywuBelki, AWindowPicksTheFirstSupportInside) {
  ASSERT_NO_FATAL_FAILURE(Rozpocznij(okno->SpeedButtonReakcje, okno->PopupMenuReakcje, "LinieRea"));
  auto okienko = [this](int a, int b) {
    const ui::TPoint p = Wezel(a), q = Wezel(b);
    okno->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, p.X - 10, p.Y - 10);
    okno->PaintBoxSzkic.MouseMove(0, q.X + 10, q.Y + 10);
    okno->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, q.X + 10, q.Y + 10);
  };
  okienko(2, 4);
  EXPECT_EQ(OknoWykresu(*okno), nullptr);
  okienko(4, 5);
  ASSERT_NE(OknoWykresu(*okno), nullptr);
  EXPECT_EQ(Stan().LinieWykresu.MiejsceLiniiWplywu, 5);
  const std::vector<double> r = Rzedne();
  ASSERT_EQ(r.size(), 3u);
  const double znak = r[0] < 0 ? -1 : 1;
  const double a[] = {1.5, 3, 4.5};
  for (std::size_t j = 0; j < 3; ++j) EXPECT_NEAR(r[j], znak * a[j] / L, 1e-4) << j;
}

// Maxwell: the line of the deflection at node 3 is the deflection line of
// a unit force at node 3, P x (3 L² − 4 x²) / (48 EI) for x ≤ L/2:
// 0.152778 mm at 1.5 m, L³ / (48 EI) = 0.222222 mm at mid-span, downward.
TEST_F(LiniaWplywuBelki, DeflectionLineIsTheElasticLineOfAUnitForceAtThePlace) {
  ASSERT_NO_FATAL_FAILURE(Rozpocznij(okno->SpeedButtonUgiecia, okno->MenuUgiec->PopupMenuUgiecia, "LinieUg"));
  Kliknij(Wezel(3));
  TFormWykres* d = OknoWykresu(*okno);
  ASSERT_NE(d, nullptr);
  EXPECT_EQ(d->Caption(), "Przem.liniowe (Z) (Linia wpływu)");
  for (int i = 0; i < d->ComboBoxSklad.Items().Count(); ++i) EXPECT_NE(d->ComboBoxSklad.Items()[i], "Moduł");
  auto ugiecie = [](double x) { return -1000 * x * (3 * L * L - 4 * x * x) / (48 * EI); };
  const std::vector<double> u = Rzedne();
  ASSERT_EQ(u.size(), 3u);
  EXPECT_NEAR(u[0], ugiecie(1.5), 1e-4);
  EXPECT_NEAR(u[1], ugiecie(3), 1e-4);
  EXPECT_NEAR(u[2], ugiecie(1.5), 1e-4);
  EXPECT_EQ(Znaczniki(), std::vector<ui::TPoint>{Wezel(3)}) << "the place is marked";
  // A press on the picture closes the diagram and takes the mark away; the
  // pick goes on.
  okno->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, 1, 1);
  EXPECT_EQ(OknoWykresu(*okno), nullptr);
  EXPECT_TRUE(Znaczniki().empty());
  okno->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, 1, 1);
  Kliknij(Wezel(2));
  ASSERT_NE(OknoWykresu(*okno), nullptr);
  EXPECT_EQ(Znaczniki(), std::vector<ui::TPoint>{Wezel(2)});
  const std::vector<double> u2 = Rzedne();
  ASSERT_EQ(u2.size(), 3u);
  EXPECT_NEAR(u2[1], ugiecie(1.5), 1e-4);
}

// The diagram put on the clipboard (800 x 600) carries the model sketch at
// its left edge, halfway down: the 6 m beam 200 px long from x = 10 at
// y = 300 (a quarter of the width, 5 % margins of 10 px), so node 3 stands
// at x = 110. An influence line draws no thick line of a path there but a
// square 9 px wide round its place, 4 px left and above it to 5 px right
// and below it.
TEST_F(LiniaWplywuBelki, PrintedSketchMarksThePlaceOfTheLine) {
  ASSERT_NO_FATAL_FAILURE(Rozpocznij(okno->SpeedButtonSily, okno->Prety->PopupMenuSilyWew, "LinieSW"));
  Kliknij(Wezel(3));
  Kliknij(Srodek(3, 4));
  TFormWykres* d = OknoWykresu(*okno);
  ASSERT_NE(d, nullptr);
  ASSERT_EQ(Wezel(1).Y, Wezel(5).Y) << "the beam lies across the picture";
  d->ComboBoxSklad.UserSelect(2);
  int podpisy = 0;
  obslugaOkna = [&podpisy](ui::Form& f) {
    if (auto* p = dynamic_cast<TFormPodpis*>(&f)) {
      ++podpisy;
      p->RadioButtonSchowek.Click();
      p->ButtonOk.Click();
    }
  };
  ui::GetClipboard().Clear();
  d->PaintBox.MouseUp(ui::mbLeft, 0, d->PaintBox.Width() / 2, d->PaintBox.Height() / 3);
  obslugaOkna = nullptr;
  EXPECT_EQ(podpisy, 1);
  ui::Bitmap b;
  ASSERT_TRUE(ui::GetClipboard().GetBitmap(b));
  const QImage& o = b.Image();
  ASSERT_EQ(o.width(), 800);
  ASSERT_EQ(o.height(), 600);
  auto czarny = [&o](int x, int y) {
    const QRgb c = o.pixel(x, y);
    return std::max({qRed(c), qGreen(c), qBlue(c)}) < 80;
  };
  auto czarnyOdcinek = [&](int x0, int y0, int x1, int y1) {
    for (int x = x0; x <= x1; ++x)
      for (int y = y0; y <= y1; ++y)
        if (czarny(x, y)) return true;
    return false;
  };
  EXPECT_TRUE(czarny(60, 300)) << "the beam";
  EXPECT_FALSE(czarnyOdcinek(56, 302, 64, 304)) << "no thick line of a path";
  EXPECT_FALSE(czarnyOdcinek(56, 294, 64, 298)) << "no square at node 2";
  EXPECT_TRUE(czarnyOdcinek(108, 295, 112, 297)) << "the square's top";
  EXPECT_TRUE(czarnyOdcinek(108, 304, 112, 306)) << "its bottom";
  EXPECT_TRUE(czarnyOdcinek(105, 297, 107, 299)) << "its left side";
  EXPECT_TRUE(czarnyOdcinek(114, 297, 116, 299)) << "its right side";
  EXPECT_FALSE(czarnyOdcinek(109, 298, 112, 298)) << "open inside";
}

// A bar-force file cut short after the window opened (the records of the
// first two cases only, the last two moving cases missing): the line says
// the task is damaged, once, opens no diagram and leaves the file as it
// was; the pick goes on.
TEST_F(LiniaWplywuBelki, DamagedBarForceFileGivesTheMessageAndNoLine) {
  const std::filesystem::path swb = folder_ / "Ruch.SWB";
  ASSERT_TRUE(std::filesystem::exists(swb));
  const auto rozmiar = std::filesystem::file_size(swb);
  ASSERT_EQ(rozmiar, 4u * 4 * sizeof(TWynikPreta)) << "four bars, four cases";
  std::filesystem::resize_file(swb, 2u * 4 * sizeof(TWynikPreta));
  ASSERT_NO_FATAL_FAILURE(Rozpocznij(okno->SpeedButtonSily, okno->Prety->PopupMenuSilyWew, "LinieSW"));
  Kliknij(Wezel(1));
  EXPECT_EQ(OknoWykresu(*okno), nullptr);
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].Naglowek, "BŁĄD");
  EXPECT_EQ(wiadomosci[0].Tekst, "Zadanie zniszczone");
  EXPECT_EQ(wiadomosci[0].Linia2, "Ruch.SWB");
  EXPECT_EQ(std::filesystem::file_size(swb), 2u * 4 * sizeof(TWynikPreta));
  EXPECT_TRUE(Znaczniki().empty());
  Kliknij(Wezel(5));
  EXPECT_EQ(OknoWykresu(*okno), nullptr);
  EXPECT_EQ(wiadomosci.size(), 1u) << "said once";
  EXPECT_TRUE(Stan().LinieWykresu.WyborLiniiWplywu);
}

// "Anuluj" in the dialog: no pick, the buttons back.
TEST_F(LiniaWplywuBelki, CancelledDialogPicksNothing) {
  if (!okno->SpeedButtonMenu.Down()) okno->SpeedButtonMenu.Click();
  okno->SpeedButtonUgiecia.Click();
  obslugaOkna = [](ui::Form& f) {
    if (auto* d = dynamic_cast<TFormLinie*>(&f)) d->SpeedButtonAnuluj.Click();
  };
  okno->MenuUgiec->PopupMenuUgiecia.Find("LinieUg")->Click();
  obslugaOkna = nullptr;
  EXPECT_EQ(Stan().LinieWykresu.RodzajLiniiWplywu, 0);
  EXPECT_FALSE(Stan().Rysunek.WyborWToku);
  EXPECT_TRUE(okno->SpeedButtonUgiecia.Enabled());
  Kliknij(Wezel(3));
  EXPECT_EQ(OknoWykresu(*okno), nullptr);
}

// A task without influence lines does not offer them.
TEST_F(LinieWplywu, NotOfferedWithoutMovingLoads) {
  if (!okno->SpeedButtonMenu.Down()) okno->SpeedButtonMenu.Click();
  okno->SpeedButtonUgiecia.Click();
  okno->MenuUgiec->PopupMenuUgiecia.Popup(0, 0);
  ASSERT_NE(okno->MenuUgiec->PopupMenuUgiecia.Find("LinieUg"), nullptr);
  EXPECT_FALSE(okno->MenuUgiec->PopupMenuUgiecia.Find("LinieUg")->Visible());
}

// Two spans of L = 6 m (supports at nodes 1, 3, 5, nodes every 3 m), a unit
// force at a = 3, 6 and 9 m. Müller-Breslau, with the middle support
// taken away: R_B(a) = a (3 L² − a²) / (2 L³) in the first span (the
// deflection of a 2L beam at its middle under the force over that under a
// force at the middle), mirrored in the second: 11/16, 1, 11/16. Then
// R_A = (2L − a − R_B L) / (2L) and the moment at x = 3 in the first span
// R_A x − (x − a)⁺: 1.21875, 0, −0.28125 kNm.
class LiniaWplywuDwuprzeslowej : public LiniaWOknie {
 protected:
  void SetUp() override {
    Listy::SetUp();
    const bool ok = RozwiazZadanie(folder_, "Dwa", [](const std::string& f, const std::string& n) {
      if (!edytor::przyklad::ZapiszBelkeDwuprzeslowa(f, n)) return false;
      // The permanent case, not taken into the lines, carries the weight.
      const std::string baza = (std::filesystem::path(f) / n).string();
      PlikZadania plikMat(baza + ".MAT", sizeof(TMaterial));
      std::vector<TMaterial> mat;
      if (plikMat.CzytajWszystkie(mat) != StanPliku::Ok || mat.empty()) return false;
      mat[0].CiezarObjetosciowy = 25;
      return plikMat.ZapiszWszystkie(mat) == StanPliku::Ok && PrzypadkiRuchome(baza, {2, 3, 4});
    });
    ASSERT_TRUE(ok) << "the editor and the solver did not solve the beam";
    ::setenv("QD6_REGISTRY", (folder_ / "registry.ini").c_str(), 1);
    okno = Otworz("Dwa");
    ASSERT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
  }
};

TEST_F(LiniaWplywuDwuprzeslowej, MiddleReactionAndSpanMomentFollowMullerBreslau) {
  ASSERT_NO_FATAL_FAILURE(Rozpocznij(okno->SpeedButtonReakcje, okno->PopupMenuReakcje, "LinieRea"));
  Kliknij(Wezel(3));
  ASSERT_NE(OknoWykresu(*okno), nullptr);
  const std::vector<double> r = Rzedne();
  ASSERT_EQ(r.size(), 3u);
  const double zr = r[1] < 0 ? -1 : 1;
  const double R[] = {11.0 / 16, 1, 11.0 / 16};
  for (std::size_t j = 0; j < 3; ++j) EXPECT_NEAR(r[j], zr * R[j], 1e-4) << j;
  okno->SpeedButtonZakoncz.Click();

  ASSERT_NO_FATAL_FAILURE(Rozpocznij(okno->SpeedButtonSily, okno->Prety->PopupMenuSilyWew, "LinieSW"));
  Kliknij(Wezel(2));
  Kliknij(Srodek(1, 2));
  TFormWykres* d = OknoWykresu(*okno);
  ASSERT_NE(d, nullptr);
  d->ComboBoxSklad.UserSelect(2);
  const std::vector<double> m = Rzedne();
  ASSERT_EQ(m.size(), 3u);
  const double zm = m[0] < 0 ? -1 : 1;
  const double M[] = {1.21875, 0, -0.28125};
  for (std::size_t j = 0; j < 3; ++j) EXPECT_NEAR(m[j], zm * M[j], 1e-4) << j;
}

// A grillage seen from above, fixed at node 1: a leg along X (nodes 1, 2,
// 3 at x = 0, 1, 2 m) and a leg along Y from its end (nodes 4, 5 at
// y = 1, 2 m), bars drawn as the editor draws them (y' along +Z); a unit
// downward force at nodes 2 to 5 as the moving cases. It is statically
// determinate: at a section x of the first leg the force at (xp, yp)
// beyond it gives the shear 1, the torsion yp and the bending xp − x.
class LiniaWplywuRusztu : public LiniaWOknie {
 protected:
  void SetUp() override {
    Listy::SetUp();
    const bool ok = RozwiazZadanie(folder_, "Ruszt", [](const std::string& f, const std::string& n) {
      const std::vector<TWezel> wezly{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 1, 0}, {2, 2, 0}};
      if (!edytor::przyklad::ZapiszRamePlaska(f, n, wezly, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}, {1})) return false;
      const std::string baza = (std::filesystem::path(f) / n).string();
      PlikZadania plikPrz(baza + ".PRZ", sizeof(TPrzekroj));
      std::vector<TPrzekroj> prz;
      if (plikPrz.CzytajWszystkie(prz) != StanPliku::Ok || prz.empty()) return false;
      prz[0].Ay = prz[0].Az = 1000;
      return plikPrz.ZapiszWszystkie(prz) == StanPliku::Ok && edytor::przyklad::ZamienNaRuszt(baza) &&
             PrzypadkiRuchome(baza, {2, 3, 4, 5});
    });
    ASSERT_TRUE(ok) << "the editor and the solver did not solve the grillage";
    ::setenv("QD6_REGISTRY", (folder_ / "registry.ini").c_str(), 1);
    okno = Otworz("Ruszt");
    ASSERT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
    ASSERT_EQ(Stan().TypModelu(), TypModeluZadania::Ruszt);
  }
  // The line of each of the window's components, in its order.
  std::vector<std::vector<double>> Skladowe(TFormWykres& d) {
    std::vector<std::vector<double>> v;
    for (int i = 0; i < d.ComboBoxSklad.Items().Count(); ++i) {
      d.ComboBoxSklad.UserSelect(i);
      v.push_back(Rzedne());
    }
    return v;
  }
  // `a` is `b` times +1 or −1 (the sign of the lists' convention);
  // returns that sign.
  static double TymSamymZnakiem(const std::vector<double>& a, const std::vector<double>& b) {
    EXPECT_EQ(a.size(), b.size());
    double znak = 0;
    for (std::size_t j = 0; j < a.size() && j < b.size(); ++j) {
      if (b[j] == 0) {
        EXPECT_NEAR(a[j], 0, 1e-4) << j;
        continue;
      }
      if (znak == 0) znak = a[j] < 0 ? -1 : 1;
      EXPECT_NEAR(a[j], znak * b[j], 1e-4) << j;
    }
    return znak;
  }
};

// At the root (x = 0, the only bar at node 1, its first end) the forces at
// nodes 2 to 5 give T = 1, 1, 1, 1; Ms = 0, 0, 1, 2; Mg = 1, 2, 2, 2. At
// node 2 (x = 1) the bar before it (picked at its second end) and the bar
// after it (its first end) give the same torsion 0, 0, 1, 2 and bending
// 0, 1, 1, 1, in the root's signs.
TEST_F(LiniaWplywuRusztu, ShearTorsionAndBendingLinesOfAGrillageBar) {
  ASSERT_NO_FATAL_FAILURE(Rozpocznij(okno->SpeedButtonSily, okno->Prety->PopupMenuSilyWew, "LinieSW"));
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Wybierz węzeł");
  Kliknij(Wezel(1));
  TFormWykres* d = OknoWykresu(*okno);
  ASSERT_NE(d, nullptr);
  std::vector<std::string> nazwy;
  for (int i = 0; i < d->ComboBoxSklad.Items().Count(); ++i) nazwy.push_back(d->ComboBoxSklad.Items()[i]);
  ASSERT_EQ(nazwy, (std::vector<std::string>{"- T -", "- Ms -", "- Mg -"}));
  EXPECT_EQ(d->ComboBoxSklad.ItemIndex(), 0) << "the shear first";
  EXPECT_EQ(d->Caption(), "Siła poprzeczna T (Linia wpływu)");
  EXPECT_EQ(d->JednostkaWartosci, "[kN]");
  const std::vector<std::vector<double>> u = Skladowe(*d);
  ASSERT_EQ(u.size(), 3u);
  EXPECT_EQ(d->Caption(), "Moment gnący Mg (Linia wpływu)");
  EXPECT_EQ(d->JednostkaWartosci, "[kNm]");
  TymSamymZnakiem(u[0], {1, 1, 1, 1});
  const double ms = TymSamymZnakiem(u[1], {0, 0, 1, 2});
  const double mg = TymSamymZnakiem(u[2], {1, 2, 2, 2});
  d->ButtonOK.Click();

  for (int pret : {1, 2}) {
    SCOPED_TRACE(pret);
    Kliknij(Wezel(2));
    EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Wybierz element");
    Kliknij(pret == 1 ? Srodek(1, 2) : Srodek(2, 3));
    d = OknoWykresu(*okno);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Znaczniki(), std::vector<ui::TPoint>{Wezel(2)});
    const std::vector<std::vector<double>> s = Skladowe(*d);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_EQ(TymSamymZnakiem(s[1], {0, 0, 1, 2}), ms);
    EXPECT_EQ(TymSamymZnakiem(s[2], {0, 1, 1, 1}), mg);
    d->ButtonOK.Click();
  }
}

// A plane truss of one panel each way: bottom chord nodes 1, 2, 3 at
// x = 0, 2, 4 m, top node 4 at (2, 2), pinned at node 1 and on a roller at
// node 3, bars 1-2, 2-3, 1-4, 4-3 and the hanger 2-4; a unit downward force
// at node 2, then at node 4, as the moving cases. By the joints, with the
// reactions 0.5 each for either position: the chord 1-2 pulls 0.5 both
// times, the diagonal 1-4 pushes 0.5·√2, the hanger pulls 1 under a force
// at its foot and nothing under one at its top.
class LiniaWplywuKraty : public LiniaWOknie {
 protected:
  void SetUp() override {
    Listy::SetUp();
    const bool ok = RozwiazZadanie(folder_, "Krata", [](const std::string& f, const std::string& n) {
      const std::vector<TWezel> wezly{{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {2, 0, 2}};
      if (!edytor::przyklad::ZapiszRamePlaska(f, n, wezly, {{1, 2}, {2, 3}, {1, 4}, {4, 3}, {2, 4}}, {1, 3}))
        return false;
      const std::string baza = (std::filesystem::path(f) / n).string();
      PlikZadania plikPod(baza + ".POD", sizeof(TPodpora)), ogl(baza + ".OGL", sizeof(TNaglowekZadania));
      std::vector<TPodpora> pod;
      TNaglowekZadania h{};
      if (plikPod.CzytajWszystkie(pod) != StanPliku::Ok || pod.size() != 2 ||
          CzytajNaglowekZadania(ogl, h) != StanPliku::Ok)
        return false;
      pod[0].Stopnie[4] = 0;
      pod[1].Stopnie[0] = pod[1].Stopnie[4] = 0;
      h.TypModelu = TypModeluZadania::KrataPlaska;
      return plikPod.ZapiszWszystkie(pod) == StanPliku::Ok && ZapiszNaglowekZadania(ogl, h) == StanPliku::Ok &&
             PrzypadkiRuchome(baza, {2, 4});
    });
    ASSERT_TRUE(ok) << "the editor and the solver did not solve the truss";
    ::setenv("QD6_REGISTRY", (folder_ / "registry.ini").c_str(), 1);
    okno = Otworz("Krata");
    ASSERT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
    ASSERT_EQ(Stan().TypModelu(), TypModeluZadania::KrataPlaska);
  }
  // The node at (x, z) as the editor numbered it.
  static int Nr(double x, double z) {
    const auto& P = Stan().WspolrzedneWezlow;
    for (std::size_t i = 0; i < P.size(); ++i)
      if (std::fabs(P[i][0] - x) < 1e-9 && std::fabs(P[i][2] - z) < 1e-9) return static_cast<int>(i) + 1;
    ADD_FAILURE() << "no node at " << x << ", " << z;
    return 1;
  }
  // The axial-force line of the bar from (x1, z1) to (x2, z2) clicked at
  // its middle, its middle marked.
  std::vector<double> LiniaPreta(double x1, double z1, double x2, double z2) {
    const int a = Nr(x1, z1), b = Nr(x2, z2);
    Kliknij(Srodek(a, b));
    TFormWykres* d = OknoWykresu(*okno);
    EXPECT_NE(d, nullptr);
    if (!d) return {};
    EXPECT_EQ(d->ComboBoxSklad.Items().Count(), 1);
    EXPECT_EQ(d->ComboBoxSklad.Text(), "- N -");
    EXPECT_EQ(d->Caption(), "Siła osiowa N (Linia wpływu)");
    EXPECT_EQ(Znaczniki(), std::vector<ui::TPoint>{Srodek(a, b)});
    std::vector<double> v = Rzedne();
    d->ButtonOK.Click();
    EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Wybierz pręt") << "the next pick";
    return v;
  }
};

TEST_F(LiniaWplywuKraty, BarForceLinesOfATrussFollowTheJoints) {
  ASSERT_NO_FATAL_FAILURE(Rozpocznij(okno->SpeedButtonSily, okno->Prety->PopupMenuSilyWew, "LinieSW"));
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Wybierz pręt");
  const std::vector<double> pas = LiniaPreta(0, 0, 2, 0), krzyzulec = LiniaPreta(0, 0, 2, 2),
                            wieszak = LiniaPreta(2, 0, 2, 2);
  ASSERT_EQ(pas.size(), 2u);
  ASSERT_EQ(krzyzulec.size(), 2u);
  ASSERT_EQ(wieszak.size(), 2u);
  // Tension and compression carry opposite signs, whichever is positive.
  const double rozciaganie = pas[0] < 0 ? -1 : 1;
  for (std::size_t j = 0; j < 2; ++j) {
    EXPECT_NEAR(pas[j], 0.5 * rozciaganie, 1e-4) << j;
    EXPECT_NEAR(krzyzulec[j], -0.5 * std::sqrt(2.0) * rozciaganie, 1e-4) << j;
  }
  EXPECT_NEAR(wieszak[0], rozciaganie, 1e-4);
  EXPECT_NEAR(wieszak[1], 0, 1e-4);
}

}  // namespace
}  // namespace qd6::wyniki::test
