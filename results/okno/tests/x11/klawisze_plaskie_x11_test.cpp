// The keys of the results window that need plane elements, pressed by the
// user in the real window on an X server: on the steel shell sheet of two
// elements with two bars and two element groups (solved by the real
// Kalder6) N, Ctrl+K, J, Ctrl+J and O; on the plate of the road tests with
// a beam across it Ctrl+N. Each key runs its command, and the window
// answers the next key ("B", the model edges) after it and after the
// dialog it opens is closed.
#include <functional>
#include <string>
#include <vector>

#include "common/plik_zadania.h"
#include "common/rekordy_modelu.h"
#include "results/czytanie_zadania.h"
#include "results/stan_plaskich.h"
#include "results/dialogi/wybor_osi.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/arkusz_stali.h"
#include "results/okno/tests/x11/klik_okna.h"
#include "results/okno/tests/x11/plyta_w_oknie_x11.h"
#include "ui/qt/okna.h"
#include "ui/qt/tests/x11/serwer_x.h"

namespace qd6::wyniki::testy {
namespace {

// The key's command has run: the condition holds within 5 s (the event
// loop turning meanwhile).
bool KlawiszZadzialal(const std::function<bool()>& warunek) { return ui::testy::Czekaj(warunek, 5000); }

// "B" typed: the window answers by toggling the model edges.
void BrzegiArkuszaOdpowiadaja(TFormWyniki& f, unsigned long okno) {
  const bool brzegi = f.PokazBrzegi.Checked();
  ASSERT_NO_FATAL_FAILURE(KlawiszWOknie(okno, "b"));
  EXPECT_TRUE(ui::testy::Czekaj([&] { return f.PokazBrzegi.Checked() != brzegi; }, 5000))
      << "the window does not answer after the key";
}

// The sheet of the group tests (group 1 "Lewa": the left element and the
// bar 3–6; group 2 "Prawa": the right element; the bar 1–4 in none) with
// the axes of .OSP ("A" the plane x = 0), in its window on the X server.
class KlawiszeArkuszaX11 : public ArkuszZGrupami {
 protected:
  void SetUp() override {
    ArkuszStali::SetUp();
    const std::string blad = ui::testy::OknaNaSerwerzeX();
    ASSERT_TRUE(blad.empty()) << blad;
    ASSERT_NO_FATAL_FAILURE(ArkuszZPretami());
    ASSERT_TRUE(ui::testy::Czekaj([&] { return ui::testy::OknoX(F()) != 0; }));
    ui::testy::Czekaj([&] { return ui::testy::OknoAktywne(F()); });
    okno = ui::testy::OknoX(F());
  }
  void TearDown() override {
    okno_.reset();
    ui::App().SetBackend(ui::MakeHeadlessBackend());
    ArkuszZGrupami::TearDown();
  }
  void DodajWlasciwosci() override {
    ASSERT_NO_FATAL_FAILURE(ArkuszZGrupami::DodajWlasciwosci());
    TOsKonstrukcyjna a{};
    a.Nazwa.Ustaw("A");
    const double p[3][3] = {{0, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int i = 0; i < 3; ++i)
      for (int k = 0; k < 3; ++k) a.Punkty[i][k] = p[i][k];
    ASSERT_EQ(P().OSP.ZapiszWszystkie(std::vector<TOsKonstrukcyjna>{a}), StanPliku::Ok);
  }
  // The messages the program showed, for a failure's text.
  std::string komunikaty() const {
    std::string t;
    for (const auto& m : wiadomosci) t += m.tekst + "; ";
    return t;
  }
  unsigned long okno = 0;
};

// N while the whole sheet is shown does nothing; with a fragment shown (the
// group "Lewa") it shows the bars alone ("tylko Pręty": both bars), and
// again the plane elements alone ("tylko Powłoki": both elements). Ctrl+K steps the face of the surface stresses: plus,
// middle, minus, plus.
TEST_F(KlawiszeArkuszaX11, NAndCtrlKChangeWhatTheShellShows) {
  ASSERT_NO_FATAL_FAILURE(KlawiszWOknie(okno, "n"));
  EXPECT_EQ(Pokazane(), (std::array<bool, 4>{true, true, true, true}));
  // A fragment: the group "Lewa" (the left element and the bar 3–6).
  akcje["TFormWyborOsi"] = [](ui::Form& f) {
    auto& d = static_cast<TFormWyborOsi&>(f);
    d.CheckListBox.UserSelect(0);
    d.CheckListBox.UserToggle(0);
    d.ButtonOK.Click();
  };
  ASSERT_NO_FATAL_FAILURE(KlawiszWOknie(okno, "j"));
  ASSERT_TRUE(KlawiszZadzialal([&] { return Pokazane() == std::array<bool, 4>{true, false, true, false}; }));
  ASSERT_NO_FATAL_FAILURE(KlawiszWOknie(okno, "n"));
  EXPECT_TRUE(KlawiszZadzialal([&] { return M().TylkoBelki.Checked(); }));
  EXPECT_EQ(Pokazane(), (std::array<bool, 4>{true, true, false, false}));
  ASSERT_NO_FATAL_FAILURE(KlawiszWOknie(okno, "n"));
  EXPECT_TRUE(KlawiszZadzialal([&] { return M().TylkoPlaskie.Checked(); }));
  EXPECT_FALSE(M().TylkoBelki.Checked());
  EXPECT_EQ(Pokazane(), (std::array<bool, 4>{false, false, true, true}));
  ASSERT_EQ(Stan().Plaskie.Menu.Strona, StronaPowloki::Plus);
  for (StronaPowloki s : {StronaPowloki::Srodek, StronaPowloki::Minus, StronaPowloki::Plus}) {
    ASSERT_NO_FATAL_FAILURE(KlawiszWOknie(okno, "ctrl+k"));
    EXPECT_TRUE(KlawiszZadzialal([&] { return Stan().Plaskie.Menu.Strona == s; })) << static_cast<int>(s);
  }
  BrzegiArkuszaOdpowiadaja(F(), okno);
}

// J opens the choice of element groups ("Wybór grup elementów"); "Prawa"
// ticked and OK keep the right element alone. Ctrl+J then shows the next
// group, round past the last: "Lewa" (its element and the bar 3–6), then
// "Prawa" again. J once more, the dialog closed by its close box, leaves
// the fragment; the window answers after each.
TEST_F(KlawiszeArkuszaX11, JChoosesTheGroupsAndCtrlJStepsThem) {
  std::vector<std::string> tytuly;
  bool zamknij = false;
  akcje["TFormWyborOsi"] = [&](ui::Form& f) {
    auto& d = static_cast<TFormWyborOsi&>(f);
    tytuly.push_back(d.Caption());
    if (zamknij) return;  // closed as the user closes it
    d.CheckListBox.UserSelect(1);
    d.CheckListBox.UserToggle(1);
    d.ButtonOK.Click();
  };
  ASSERT_NO_FATAL_FAILURE(KlawiszWOknie(okno, "j"));
  ASSERT_TRUE(KlawiszZadzialal([&] { return !tytuly.empty(); }));
  ASSERT_EQ(tytuly, std::vector<std::string>{"Wybór grup elementów"});
  EXPECT_EQ(Pokazane(), (std::array<bool, 4>{false, false, false, true}));
  EXPECT_EQ(F().SpeedButtonFragment.Caption(), "2.Grupa");
  BrzegiArkuszaOdpowiadaja(F(), okno);
  ASSERT_NO_FATAL_FAILURE(KlawiszWOknie(okno, "ctrl+j"));
  EXPECT_TRUE(KlawiszZadzialal([&] { return F().SpeedButtonFragment.Caption() == "1.Grupa"; }));
  EXPECT_EQ(Pokazane(), (std::array<bool, 4>{true, false, true, false}));
  ASSERT_NO_FATAL_FAILURE(KlawiszWOknie(okno, "ctrl+j"));
  EXPECT_TRUE(KlawiszZadzialal([&] { return F().SpeedButtonFragment.Caption() == "2.Grupa"; }));
  EXPECT_EQ(Pokazane(), (std::array<bool, 4>{false, false, false, true}));
  zamknij = true;
  ASSERT_NO_FATAL_FAILURE(KlawiszWOknie(okno, "j"));
  EXPECT_TRUE(KlawiszZadzialal([&] { return tytuly.size() == 2u; }));
  EXPECT_EQ(Pokazane(), (std::array<bool, 4>{false, false, false, true}));
  BrzegiArkuszaOdpowiadaja(F(), okno);
}

// O in the view on the sheet's plane hides the construction axes (shown
// from the start, as the task has them) and shows them again; in a turned
// view (no plane projection) it leaves them as they are and writes "Pokaż
// model w rzucie" in purple across the picture.
TEST_F(KlawiszeArkuszaX11, OShowsTheAxesInAPlaneViewOnly) {
  Wyniki& w = Stan();
  ASSERT_NE(w.NaglowekZadania.RzutPlaski, 0);
  // A task with axes opens with them shown.
  ASSERT_TRUE(w.Rysunek.Pokaz.PokazOsie);
  ASSERT_NO_FATAL_FAILURE(KlawiszWOknie(okno, "o"));
  EXPECT_TRUE(KlawiszZadzialal([&] { return !w.Rysunek.Pokaz.PokazOsie; })) << komunikaty();
  EXPECT_FALSE(F().PokazOsie.Checked());
  ASSERT_NO_FATAL_FAILURE(KlawiszWOknie(okno, "o"));
  EXPECT_TRUE(KlawiszZadzialal([&] { return w.Rysunek.Pokaz.PokazOsie; }));
  EXPECT_TRUE(F().PokazOsie.Checked());
  const int malowania = ui::testy::Malowania(F().PaintBoxSzkic);
  F().UpDownX.UserClick(ui::btNext);
  ASSERT_EQ(w.NaglowekZadania.RzutPlaski, 0);
  ui::testy::CzekajNaMalowanie(F().PaintBoxSzkic, malowania);
  auto fioletowe = [&] {
    return ui::testy::PoliczPiksele(ui::testy::ZrzutOkna(F()), F().PaintBoxSzkic, [](const QColor& c) {
      return c.red() == 128 && c.green() == 0 && c.blue() == 128;
    });
  };
  const int przed = fioletowe();
  ASSERT_NO_FATAL_FAILURE(KlawiszWOknie(okno, "o"));
  EXPECT_TRUE(KlawiszZadzialal([&] { return fioletowe() > przed + 20; })) << "the purple note on the picture";
  EXPECT_TRUE(w.Rysunek.Pokaz.PokazOsie);
  BrzegiArkuszaOdpowiadaja(F(), okno);
}

}  // namespace
}  // namespace qd6::wyniki::testy

namespace qd6::droga {
namespace {

// The plate of the road tests (12 × 12 elements of 0,5 m) whose row of
// elements between y = 2,5 and 3 m is beam 1 of the plate; solved by the
// real Kalder6 and opened in the real window. Ctrl+N shows the plate
// without the beam (132 elements), then the beam's 12 elements, then,
// beam 2 having no element, the plate without the beam again; the window
// answers "B" after.
class KlawiszBelkiX11 : public PlytaWOknieX11 {};

TEST_F(KlawiszBelkiX11, CtrlNStepsThePlateAndItsBeam) {
  std::vector<TWezel> wezly;
  std::vector<TElementPlaski> el;
  ASSERT_NO_FATAL_FAILURE(KwadratZPodporami(kN, wezly, el));
  for (int i = 0; i < kN; ++i) el[static_cast<std::size_t>(5 * kN + i)].BelkaWPlycie = 1;
  ASSERT_NO_FATAL_FAILURE(PodpartaPodCiezarem(wezly, el));
  Otworz(false);
  ASSERT_TRUE(ui::testy::Czekaj([&] { return ui::testy::OknoX(*okno) != 0; }));
  ui::testy::Czekaj([&] { return ui::testy::OknoAktywne(*okno); });
  const unsigned long x = ui::testy::OknoX(*okno);
  wyniki::Wyniki& w = wyniki::Stan();
  // The elements shown, counted apart for the beam's row.
  auto pokazane = [&w] {
    int plyta = 0, belka = 0;
    for (int j = 0; j < kN; ++j)
      for (int i = 0; i < kN; ++i)
        if (wyniki::ElementPlaskiWidoczny(w, ElementW(w, 0.25 + 0.5 * i, 0.25 + 0.5 * j))) ++(j == 5 ? belka : plyta);
    return std::array<int, 2>{plyta, belka};
  };
  ASSERT_EQ(pokazane(), (std::array<int, 2>{kN * kN - kN, kN}));
  const std::array<int, 2> kroki[] = {{kN * kN - kN, 0}, {0, kN}, {kN * kN - kN, 0}};
  for (const auto& k : kroki) {
    ASSERT_NO_FATAL_FAILURE(wyniki::testy::KlawiszWOknie(x, "ctrl+n"));
    EXPECT_TRUE(wyniki::testy::KlawiszZadzialal([&] { return pokazane() == k; }));
  }
  wyniki::testy::BrzegiArkuszaOdpowiadaja(*okno, x);
}

}  // namespace
}  // namespace qd6::droga
