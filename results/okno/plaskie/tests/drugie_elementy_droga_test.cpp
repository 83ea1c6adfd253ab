// Doubled plane elements (two layers over the same nodes, each of its own
// material and thickness) in the surface result menus: the square plate of
// the road tests written through the editor's store with a second layer,
// solved by the real Kalder6 and opened in the results window; the layer
// buttons and menu items clicked, what the menus offer and the values the
// picture shows read back.
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "results/okno/tests/plyta_w_oknie.h"
#include "results/wyniki.h"
#include "ui/aplikacja.h"
#include "results/okno/warianty/warianty_okna.h"

namespace qd6::droga {
namespace {

class DrugieElementy : public PlytaWOknie {
 protected:
  void MenuW(bool dol) {
    if (okno->SpeedButtonMenu.Down() != dol) okno->SpeedButtonMenu.Click();
    ASSERT_EQ(okno->SpeedButtonMenu.Down(), dol);
  }
  bool Widoczna(wyniki::MenuWarstwyPlaskiej& m, const char* nazwa) {
    ui::MenuItem* p = m.Pozycja(nazwa);
    EXPECT_NE(p, nullptr) << nazwa;
    return p && p->Visible();
  }
  // The plane elements the painters take part in, 1-based.
  std::vector<int> NaMapie() {
    std::vector<int> e;
    const auto& m = wyniki::Stan().Plaskie.ElementyNaMapie;
    for (std::size_t i = 1; i < m.size(); ++i)
      if (m[i]) e.push_back(static_cast<int>(i));
    return e;
  }
};

// Every element doubled: the layers bend together (one curvature), each
// carrying its share of the moment by its stiffness h³: the first
// 0,2³/(0,2³ + 0,1³) = 8/9, the second 1/9. The load is both layers'
// weight, γ(h + h2) = 15 kN/m², 1,5 times Navier's plate of 10 kN/m², and
// a uniform stiffness keeps Navier's moments: the first layer shows
// 4/3 of Navier's Mx, the second ("Drugie elem.") 1/6 of it (5 %, the
// mesh's accuracy). The moment item and the membrane item share the one
// state; the item is offered because elements have a second material.
TEST_F(DrugieElementy, SecondLayerShowsItsShareOfTheMoment) {
  ASSERT_NO_FATAL_FAILURE(PlytaPodwojna([](int, int) { return true; }));
  TFormWyniki& f = Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  MenuW(true);
  f.SpeedButtonMomenty.Click();
  ASSERT_TRUE(w.Warstwa.MomentyPlyt);
  ui::MenuItem* drugie = P().Mom.Pozycja("DrugieMom");
  ASSERT_NE(drugie, nullptr);
  EXPECT_EQ(drugie->Caption(), "Drugie elem.");
  EXPECT_TRUE(drugie->Visible());
  EXPECT_FALSE(drugie->Checked());
  const int e = ElementW(w, 2.75, 2.75);
  const MomentyNaviera n = Navier(2.75, 2.75);
  auto mx = [&] { return w.Plaskie.WartosciElementowMapy.at(static_cast<std::size_t>(e)); };
  EXPECT_NEAR(mx(), n.Mx * 4 / 3, 0.05 * n.Mx * 4 / 3);
  drugie->Click();
  EXPECT_TRUE(drugie->Checked());
  EXPECT_TRUE(w.Plaskie.Menu.DrugieElementy);
  EXPECT_NEAR(mx(), n.Mx / 6, 0.05 * n.Mx / 6);
  EXPECT_EQ(NaMapie().size(), static_cast<std::size_t>(kN * kN));
  // The membrane menu shows the same state, and its click takes it back:
  // the moments of the first layer again.
  P().TarczoweTT.Click();
  ASSERT_TRUE(w.Warstwa.SilyTarczowe);
  ui::MenuItem* drugieTar = P().Tar.Pozycja("DrugieTar");
  ASSERT_NE(drugieTar, nullptr);
  EXPECT_EQ(drugieTar->Caption(), "Drugie elem.");
  EXPECT_TRUE(drugieTar->Visible());
  EXPECT_TRUE(drugieTar->Checked());
  drugieTar->Click();
  EXPECT_FALSE(w.Plaskie.Menu.DrugieElementy);
  f.SpeedButtonMomenty.Click();
  EXPECT_FALSE(drugie->Checked());
  EXPECT_NEAR(mx(), n.Mx * 4 / 3, 0.05 * n.Mx * 4 / 3);
  // The stress menu's item is the same switch: the face stress 6 m / h²
  // of the first layer is 6 · (4/3 Mx) / 0,2² = 200 Mx kPa, of the second
  // 6 · (Mx/6) / 0,1² = 100 Mx kPa (half: one curvature, half the depth).
  f.SpeedButtonNaprezenia.Click();
  ASSERT_TRUE(w.Warstwa.NaprezeniaPowierzchni);
  P().Sig.Pozycja("sigmaX")->Click();
  ui::MenuItem* drugieSig = P().Sig.Pozycja("DrugieSigma");
  ASSERT_NE(drugieSig, nullptr);
  EXPECT_EQ(drugieSig->Caption(), "Drugie elem.");
  EXPECT_TRUE(drugieSig->Visible());
  EXPECT_FALSE(drugieSig->Checked());
  const double s1 = 0.2 * n.Mx;  // MPa
  EXPECT_NEAR(std::fabs(mx()), s1, 0.05 * s1);
  drugieSig->Click();
  EXPECT_TRUE(drugieSig->Checked());
  EXPECT_TRUE(w.Plaskie.Menu.DrugieElementy);
  EXPECT_NEAR(std::fabs(mx()), s1 / 2, 0.05 * s1 / 2);
  f.SpeedButtonMomenty.Click();
  EXPECT_TRUE(drugie->Checked());
  EXPECT_NEAR(mx(), n.Mx / 6, 0.05 * n.Mx / 6);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// The picture's first/second button over the moments of the doubled plate:
// "Pierwsze powłoki" at the top, clear of the component panel; its click
// shows the second layer (1/6 of Navier's Mx, as above) and reads "Drugie
// powłoki", a second click the first layer (4/3 of it) again. Over the
// deflections, a layer without doubled values, the button goes.
TEST_F(DrugieElementy, PictureButtonSwitchesTheLayerItNames) {
  ASSERT_NO_FATAL_FAILURE(PlytaPodwojna([](int, int) { return true; }));
  TFormWyniki& f = Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  EXPECT_FALSE(f.SpeedButtonPodw.Visible()) << "no result layer yet";
  f.SpeedButtonMomenty.Click();
  ASSERT_TRUE(w.Warstwa.MomentyPlyt);
  ASSERT_TRUE(f.SpeedButtonPodw.Visible());
  EXPECT_EQ(f.SpeedButtonPodw.Caption(), "Pierwsze powłoki");
  EXPECT_EQ(f.SpeedButtonPodw.Top(), 1);
  EXPECT_GE(f.SpeedButtonPodw.Left(), 0);
  EXPECT_LE(f.SpeedButtonPodw.Left() + f.SpeedButtonPodw.Width(), f.PanelSklad.Left() - 4);
  const int e = ElementW(w, 2.75, 2.75);
  const MomentyNaviera n = Navier(2.75, 2.75);
  auto mx = [&] { return w.Plaskie.WartosciElementowMapy.at(static_cast<std::size_t>(e)); };
  f.SpeedButtonPodw.Click();
  EXPECT_TRUE(w.Plaskie.Menu.DrugieElementy);
  EXPECT_NEAR(mx(), n.Mx / 6, 0.05 * n.Mx / 6);
  EXPECT_EQ(f.SpeedButtonPodw.Caption(), "Drugie powłoki");
  f.SpeedButtonPodw.Click();
  EXPECT_FALSE(w.Plaskie.Menu.DrugieElementy);
  EXPECT_NEAR(mx(), n.Mx * 4 / 3, 0.05 * n.Mx * 4 / 3);
  EXPECT_EQ(f.SpeedButtonPodw.Caption(), "Pierwsze powłoki");
  f.SpeedButtonUgiecia.Click();
  ASSERT_TRUE(w.Warstwa.Ugiecia);
  EXPECT_FALSE(f.SpeedButtonPodw.Visible());
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// Only the first row of elements (y < 0,5 m) doubled: with "Drugie elem."
// the numbers ("Liczby", every element) and the map (node values of the
// shown elements) take exactly those twelve elements; without it all 144.
// A second thickness group takes "Wykresy" and "Przebiegi" off the moment
// menu, a second material off the membrane menu; the transverse menu keeps
// them and has no "Drugie elem."; the stress menu filters as the moments.
TEST_F(DrugieElementy, TheFilterTakesTheDoubledElementsAndTheDiagramsGo) {
  ASSERT_NO_FATAL_FAILURE(PlytaPodwojna([](int, int j) { return j == 0; }));
  TFormWyniki& f = Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  MenuW(true);
  f.SpeedButtonMomenty.Click();
  std::vector<int> pierwszyRzad;
  for (int e = 1; e <= kN; ++e) pierwszyRzad.push_back(e);
  // The map, then the numbers, of the doubled row alone with the item on.
  auto filtr = [&](wyniki::MenuWarstwyPlaskiej& m, const char* drugie, const char* liczby) {
    EXPECT_TRUE(Widoczna(m, drugie));
    EXPECT_EQ(NaMapie().size(), static_cast<std::size_t>(kN * kN));
    m.Pozycja(drugie)->Click();
    EXPECT_EQ(NaMapie(), pierwszyRzad);
    m.Pozycja(liczby)->Click();
    EXPECT_EQ(NaMapie(), pierwszyRzad);
    m.Pozycja(drugie)->Click();
    EXPECT_EQ(NaMapie().size(), static_cast<std::size_t>(kN * kN));
  };
  filtr(P().Mom, "DrugieMom", "LiczbyMom");

  for (const char* n : {"WykresyMom", "PrzebiegMom"}) EXPECT_FALSE(Widoczna(P().Mom, n)) << n;
  for (const char* n : {"WarstwiceMom", "WidokiMom"}) EXPECT_TRUE(Widoczna(P().Mom, n)) << n;
  P().TarczoweTT.Click();
  ASSERT_TRUE(w.Warstwa.SilyTarczowe);
  EXPECT_TRUE(Widoczna(P().Tar, "DrugieTar"));
  for (const char* n : {"WykresyTar", "PrzebiegTar"}) EXPECT_FALSE(Widoczna(P().Tar, n)) << n;
  P().PoprzeczneTT.Click();
  ASSERT_TRUE(w.Warstwa.SilyPoprzeczne);
  for (const char* n : {"WykresyT", "PrzebiegTna"}) EXPECT_TRUE(Widoczna(P().Tnace, n)) << n;
  EXPECT_EQ(P().Tnace.Pozycja("DrugieT"), nullptr);
  // The stress menu filters alike: the map and the numbers of the
  // doubled row alone.
  f.SpeedButtonNaprezenia.Click();
  ASSERT_TRUE(w.Warstwa.NaprezeniaPowierzchni);
  P().Sig.Pozycja("sigmaX")->Click();
  filtr(P().Sig, "DrugieSigma", "LiczbySig");
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// The plate of single elements: no "Drugie elem."; the full menu ("M"
// down) offers the isolines, views, diagrams and courses with their
// options, the short menu only maps and numbers. "Linie wpływu" waits for
// the task's influence-line byte (407 of the header) and the full menu.
TEST_F(DrugieElementy, FullMenuOffersTheIsolinesAndTheInfluenceLinesByTheTask) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  ASSERT_NO_FATAL_FAILURE(Licz());
  TFormWyniki& f = Otworz(false);
  MenuW(false);
  f.SpeedButtonMomenty.Click();
  EXPECT_FALSE(Widoczna(P().Mom, "DrugieMom"));
  f.SpeedButtonNaprezenia.Click();
  EXPECT_FALSE(Widoczna(P().Sig, "DrugieSigma"));
  f.SpeedButtonMomenty.Click();
  const char* pelne[] = {"WarstwiceMom", "WidokiMom", "WykresyMom", "PrzebiegMom", "UgietyMom"};
  for (const char* n : pelne) EXPECT_FALSE(Widoczna(P().Mom, n)) << n;
  for (const char* n : {"MapyMom", "LiczbyMom"}) EXPECT_TRUE(Widoczna(P().Mom, n)) << n;
  MenuW(true);
  f.SpeedButtonMomenty.Click();
  for (const char* n : pelne) EXPECT_TRUE(Widoczna(P().Mom, n)) << n;
  EXPECT_FALSE(Widoczna(P().Mom, "OpisWarstwicMom"));
  EXPECT_FALSE(Widoczna(P().Mom, "LinieMom"));
  // Isolines bring their label density and keep the deformed-model item;
  // numbers take it away.
  P().Mom.Pozycja("WarstwiceMom")->Click();
  EXPECT_TRUE(Widoczna(P().Mom, "OpisWarstwicMom"));
  EXPECT_TRUE(Widoczna(P().Mom, "UgietyMom"));
  P().Mom.Pozycja("LiczbyMom")->Click();
  EXPECT_FALSE(Widoczna(P().Mom, "OpisWarstwicMom"));
  EXPECT_FALSE(Widoczna(P().Mom, "UgietyMom"));
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();

  // The same task with the influence-line byte set.
  okno.reset();
  TNaglowekZadania h = NaglowekZPliku();
  h.RodzajRuchomego = 1;
  ASSERT_EQ(ZapiszNaglowekZadania(P_().OGL, h), StanPliku::Ok);
  TFormWyniki& g = Otworz(false);
  MenuW(true);
  g.SpeedButtonMomenty.Click();
  EXPECT_TRUE(Widoczna(P().Mom, "LinieMom"));
  EXPECT_EQ(P().Mom.Pozycja("LinieMom")->Caption(), "Linie wpływu");
  g.SpeedButtonTnace.Click();
  EXPECT_TRUE(Widoczna(P().Tnace, "LinieTn"));
  // Transverse forces have no influence lines: the item says so.
  P().Tnace.Pozycja("LinieTn")->Click();
  ASSERT_EQ(komunikaty.size(), 1u);
  EXPECT_EQ(komunikaty.front(), "W opracowaniu");
  MenuW(false);
  g.SpeedButtonMomenty.Click();
  EXPECT_FALSE(Widoczna(P().Mom, "LinieMom"));
}

// The envelope shown together ("Pokaż razem") becomes its maxima at every
// press of the layer's button, not only on the first entry. A first entry
// reads the results under the hourglass (seen while the message of a
// missing result file waits) and gives the default cursor back.
TEST_F(DrugieElementy, EveryPressShowsTheMaximaAndAFreshEntryWaitsUnderTheHourglass) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  StalyIZmienny(2);
  ASSERT_NO_FATAL_FAILURE(Licz());
  TFormWyniki& f = Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  f.SpeedButtonObwiednia.Click();
  ASSERT_EQ(w.BiezacyWariant, 0);
  f.SpeedButtonMomenty.Click();
  ASSERT_TRUE(w.Warstwa.MomentyPlyt);
  // An envelope of each component apart offers no principal moments.
  EXPECT_FALSE(Widoczna(P().Mom, "mom1") || Widoczna(P().Mom, "mom2"));
  EXPECT_TRUE(Widoczna(P().Mom, "momX"));
  f.Warianty->RazemObw.Click();
  ASSERT_TRUE(w.Menu.RazemObw);
  f.SpeedButtonMomenty.Click();
  EXPECT_FALSE(w.Menu.RazemObw);
  EXPECT_TRUE(w.Menu.MaxObw);
  EXPECT_TRUE(f.Warianty->MaxObw.Checked());
  EXPECT_EQ(ui::Screen().GetCursor(), ui::crDefault);
  // A single variant has them.
  f.SpeedButtonWariant.Click();
  ASSERT_GT(w.BiezacyWariant, 0);
  f.SpeedButtonMomenty.Click();
  EXPECT_TRUE(Widoczna(P().Mom, "mom1") && Widoczna(P().Mom, "mom2"));

  // The membrane layer entered afresh with the result file gone.
  std::filesystem::remove(folder_ / "Test.SWP");
  auto komunikat = ui::App().ModalHandler;
  ui::Cursor wTrakcie = ui::crDefault;
  ui::App().ModalHandler = [&](ui::Form& d) {
    wTrakcie = ui::Screen().GetCursor();
    komunikat(d);
  };
  P().TarczoweTT.Click();
  ASSERT_FALSE(komunikaty.empty());
  EXPECT_EQ(komunikaty.front().rfind("Brak pliku: ", 0), 0u) << komunikaty.front();
  EXPECT_EQ(wTrakcie, ui::crHourGlass);
  EXPECT_EQ(ui::Screen().GetCursor(), ui::crDefault);
}

}  // namespace
}  // namespace qd6::droga
