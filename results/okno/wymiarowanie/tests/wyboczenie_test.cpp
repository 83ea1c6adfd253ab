// The critical-force read-out of the results window: "Wyboczenie" clicked,
// the member picked along a segment (or bar by bar) on the picture, the
// footing, node and mode dialogs answered; the critical forces and
// coefficients against closed forms, the label drawn on the picture; and
// the steel member design that takes its coefficient from the analysis.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>

#include "common/liczby.h"

#include "results/design/stal/stal_forma_wymiar.h"
#include "results/design/stal/stal_forma_wynik.h"
#include "results/design/drewno/drewno_dialogi.h"
#include "results/okno/wymiarowanie/tests/wymiarowanie_drewna_testowe.h"
#include "results/okno/wymiarowanie/tests/wyboczenie_testowe.h"
#include "results/rysunki/warstwy_pretow.h"

namespace qd6::wyniki::testy {
namespace {

class Wyboczenie : public WyboczenieWOknie<DrogaStali> {
 protected:
  // "Wyboczenie", then a segment from node a to node b.
  void Odczyt(TFormWyniki& f, std::int32_t a, std::int32_t b) {
    f.SpeedButtonEuler.Click();
    ASSERT_EQ(f.MenuWym.Wybor, WyborWymiarowania::SilaKrytyczna);
    for (std::int32_t n : {a, b}) {
      const ui::TPoint p = Wezel(n);
      f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, p.X, p.Y);
      f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, p.X, p.Y);
    }
  }
  // The texts of the picture that begin with `poczatek`.
  static std::vector<std::string> Napisy(TFormWyniki& f, const std::string& poczatek) {
    std::vector<std::string> t;
    for (const ui::DrawOp& o : Rysunek(f).Ops())
      if (o.Kind == ui::DrawKind::TextOut && o.Text.rfind(poczatek, 0) == 0) t.push_back(o.Text);
    return t;
  }
};

// A pinned column in a plane frame: both ends held across it, no
// neighbours, so no node dialog; eight elements of 0,5 m give the Euler
// force π²·210000·5696/4²/100000 = 7378,5 kN and μ = 1 in the frame's
// plane; out of the plane the ends are held and μ is 1,0 by rule, with the
// force of the weak axis 2594,7 kN. The read-out tells that the ends are
// taken as pinned in Y, draws the label and the mode, and "OK" ends it.
TEST_F(Wyboczenie, SlupPrzegubowyDajeSileEulera) {
  ASSERT_NO_FATAL_FAILURE(Kolumna(4, {0, 2}, {0}));
  auto f = Okno();
  ASSERT_TRUE(f->SpeedButtonEuler.Visible());
  DialogPostaci();
  ASSERT_NO_FATAL_FAILURE(Odczyt(*f, 1, 2));
  ASSERT_EQ(wyniki.size(), 1u) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  EXPECT_NEAR(wynik.NcrY, Euler(5696, 4), 0.001 * Euler(5696, 4));
  EXPECT_NEAR(wynik.MuY, 1.0, 0.001);
  EXPECT_NEAR(wynik.NcrZ, Euler(2003, 4), 0.001 * Euler(2003, 4));
  EXPECT_EQ(wynik.MuZ, 1.0);
  EXPECT_FALSE(Stan().Wyboczenie.NieWyznaczonoY);
  EXPECT_FALSE(Stan().Wyboczenie.NieWyznaczonoZ);
  EXPECT_TRUE(JestWiadomosc("Na końcach przyjęto"));
  EXPECT_EQ(std::count(pokazane.begin(), pokazane.end(), "TFormPrzesuwEN"), 0);
  // The weak plane has the smaller force: its mode is the one shown.
  EXPECT_EQ(Stan().Wyboczenie.PlaszczyznaPostaci, 2);
  // The read-out ended with "OK": the buttons are back, the mode is gone.
  EXPECT_FALSE(Stan().Wyboczenie.TrybWyboczenia);
  EXPECT_TRUE(Stan().Wyboczenie.PostacWyboczenia.empty());
  EXPECT_TRUE(f->SpeedButtonWymiar.Enabled());
}

// "+" and "-" typed on "Zamknij" while the places of critical forces, or
// the bars of one steel member, are picked size the axes drawn, not the
// support icons; "Zakończ" with nothing picked ends each pick.
TEST_F(Wyboczenie, PlusAndMinusSizeTheAxesWhilePlacesArePicked) {
  ASSERT_NO_FATAL_FAILURE(Kolumna(4, {0, 2, 4}, {}));
  auto f = Okno();
  const TStanRysunku& r = Stan().Rysunek;
  const struct {
    const char* pick;
    std::function<void()> zacznij;
  } przypadki[] = {{"Siła krytyczna", [&] { f->SpeedButtonEuler.Click(); }},
                   {"Wymiarowanie elem.", [&] {
                      WejdzWTrybStali();
                      f->MenuWym.WymiarSt.Click();
                    }}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.pick);
    p.zacznij();
    ASSERT_TRUE(r.WyborWToku);
    const int osie = r.WielkoscOsi, symbole = r.SkalaSymboli;
    for (char k : {'+', '+', '-'}) f->PressKey(&f->ButtonZamknij, 0, 0, static_cast<ui::KeyChar>(k));
    EXPECT_EQ(r.WielkoscOsi, osie + 1);
    EXPECT_EQ(r.SkalaSymboli, symbole);
    f->SpeedButtonZakoncz.Click();
  }
}

// The label of the read-out on the picture while the mode dialog is open:
// European-code task, plane 1 as "Pey=" and "my=".
TEST_F(Wyboczenie, EtykietaNaRysunku) {
  ASSERT_NO_FATAL_FAILURE(Kolumna(4, {0, 2}, {0}));
  auto f = Okno();
  std::vector<std::string> pey, my, pez;
  Akcja<TFormWyboczenie>("TFormWyboczenie", [&](TFormWyboczenie& d) {
    pey = Napisy(*f, "Pey=");
    my = Napisy(*f, "my=");
    pez = Napisy(*f, "Pez=");
    d.ButtonOK.Click();
  });
  ASSERT_NO_FATAL_FAILURE(Odczyt(*f, 1, 2));
  ASSERT_TRUE(Stan().Menu.UkladOsiEN);
  ASSERT_EQ(pey.size(), 1u);
  ASSERT_EQ(pez.size(), 1u);
  // The number between the name and "kN".
  auto liczba = [](const std::string& t, std::size_t od) {
    const std::size_t kn = t.find("kN");
    return TekstNaLiczbe(Stan().Liczby, t.substr(od, kn == std::string::npos ? std::string::npos : kn - od));
  };
  EXPECT_EQ(pey[0].substr(pey[0].size() - 2), "kN");
  EXPECT_NEAR(liczba(pey[0], 4), Euler(5696, 4), 1.0);
  EXPECT_NEAR(liczba(pez[0], 4), Euler(2003, 4), 1.0);
  ASSERT_EQ(my.size(), 1u);
  EXPECT_NEAR(liczba(my[0], 3), 1.0, 0.001);
}

// A cantilever column fixed at its base: the footing question once for
// the base node; "wg MES" holds the base rotation rigidly, μ → 2; the
// normative base (spring 2·E·I/L) gives x·tan x = 2, x = 1,07687, so
// μ = π/x = 2,9173.
TEST_F(Wyboczenie, WspornikZeStopa) {
  struct Przypadek {
    bool normowa;
    double mi;
  };
  for (const Przypadek p : {Przypadek{false, 2.0}, Przypadek{true, 2.91733}}) {
    SCOPED_TRACE(p.normowa ? "Normowa" : "wg MES");
    if (!p.normowa) {
      ASSERT_NO_FATAL_FAILURE(Kolumna(4, {0, 2, 4}, {}));
    }
    auto f = Okno();
    Akcja<TFormStopa>("TFormStopa", [&p](TFormStopa& d) {
      (p.normowa ? d.SpeedButtonTak : d.SpeedButtonNie).Click();
    });
    wyniki.clear();
    pokazane.clear();
    DialogPostaci();
    ASSERT_NO_FATAL_FAILURE(Odczyt(*f, 1, 2));
    ASSERT_EQ(wyniki.size(), 1u);
    EXPECT_EQ(std::count(pokazane.begin(), pokazane.end(), "TFormStopa"), 1);
    EXPECT_EQ(Stan().Wyboczenie.StopaNormowa, p.normowa);
    EXPECT_NEAR(wynik.MuY, p.mi, 0.002 * p.mi);
    EXPECT_NEAR(wynik.NcrY, Euler(5696, 4) / (p.mi * p.mi), 0.004 * Euler(5696, 4) / (p.mi * p.mi));
  }
}

// The mode drawn along a member picked against its bar: the cantilever
// from its top (node 2) down to its base. The bar is entered at its second
// node, so its end ordinate is the first mode point (the free top, the
// largest deflection) and its start ordinate the base's (held, about 0);
// the inner points follow from the base up, growing as the mode
// 1 − cos(πx/2L) does.
TEST_F(Wyboczenie, PostacWzdluzPretaOdKonca) {
  ASSERT_NO_FATAL_FAILURE(Kolumna(4, {0, 2, 4}, {}));
  auto f = Okno();
  Akcja<TFormStopa>("TFormStopa", [](TFormStopa& d) { d.SpeedButtonNie.Click(); });
  std::vector<double> rzedne;
  std::size_t punkty = 0;
  Akcja<TFormWyboczenie>("TFormWyboczenie", [&](TFormWyboczenie& d) {
    // The in-plane mode: plane 1 (the smaller force).
    d.RadioButtonY.Click();
    rzedne = Stan().WarstwyPretow.WartosciPretow;
    punkty = Stan().Wyboczenie.PostacWyboczenia.size();
    d.ButtonOK.Click();
  });
  ASSERT_NO_FATAL_FAILURE(Odczyt(*f, 2, 1));
  ASSERT_EQ(Stan().PunktyPosrednie.at(0), 7);
  ASSERT_EQ(punkty, 9u);
  ASSERT_EQ(rzedne.size(), 2u + 7u);
  const double gora = rzedne[1];
  ASSERT_GT(std::fabs(gora), 0);
  EXPECT_LT(std::fabs(rzedne[0]), 1e-6 * std::fabs(gora));
  for (int j = 1; j <= 7; ++j) {
    const double ksztalt = 1 - std::cos(std::numbers::pi * (j * 0.5) / 8);
    EXPECT_NEAR(rzedne[static_cast<std::size_t>(1 + j)] / gora, ksztalt, 0.01) << j;
  }
}

// Trusses: one bar pin-ended whatever was picked. A segment along bar 1
// (4 m), and bars 2 (√13 m) then 1 picked by clicks: only bar 2 counts.
TEST_F(Wyboczenie, KrataPretPrzegubowy) {
  Stal({HEB200()});
  Zapisz(1, {{0, 0, 0}, {4, 0, 0}, {2, 0, 3}}, {Pret(1, 2), Pret(2, 3), Pret(3, 1)}, {},
         {Podpora(1, 1, {0, 2}), Podpora(2, 1, {2})});
  ASSERT_NO_FATAL_FAILURE(Obciazenie(3));
  auto f = Okno();
  DialogPostaci();
  ASSERT_NO_FATAL_FAILURE(Odczyt(*f, 1, 2));
  f->SpeedButtonEuler.Click();
  KliknijPret(*f, 2);
  KliknijPret(*f, 1);
  f->SpeedButtonZakoncz.Click();
  ASSERT_EQ(wyniki.size(), 2u);
  const double L[2] = {4, std::sqrt(13.0)};
  for (int i = 0; i < 2; ++i) {
    EXPECT_NEAR(wyniki[i].NcrY, Euler(5696, L[i]), 1e-6 * Euler(5696, L[i])) << i;
    EXPECT_NEAR(wyniki[i].NcrZ, Euler(2003, L[i]), 1e-6 * Euler(2003, L[i])) << i;
    EXPECT_EQ(wyniki[i].MuY, 1.0);
    EXPECT_EQ(wyniki[i].MuZ, 1.0);
  }
  // Both coefficients 1,0: no mode to choose.
  EXPECT_FALSE(grupaPlaszczyzn);
}

// A space-frame column of two bars of different sections (HEB 200 below,
// IPE 300 above), pinned in both planes: μ = 0 in both, the forces lie
// between those of the two sections alone, and the label says "Różne dane"
// "w prętach".
TEST_F(Wyboczenie, RoznePrzekrojeDajaMiZero) {
  Stal({HEB200(), IPE300()});
  TPret gorny = Pret(2, 3);
  gorny.Przekroj = 2;
  Zapisz(6, {{0, 0, 0}, {0, 0, 2}, {0, 0, 4}}, {Pret(1, 2), gorny}, {},
         {Podpora(1, 1, {0, 1, 2, 5}), Podpora(3, 1, {0, 1})});
  ASSERT_NO_FATAL_FAILURE(Obciazenie(3));
  auto f = Okno();
  std::vector<std::string> rozne;
  Akcja<TFormWyboczenie>("TFormWyboczenie", [&](TFormWyboczenie& d) {
    wynik = Stan().Wyboczenie.WynikWyboczenia;
    rozne = Napisy(*f, "Różne");
    rozne.push_back(Napisy(*f, "w pr").empty() ? "" : "w prętach");
    d.ButtonOK.Click();
  });
  ASSERT_NO_FATAL_FAILURE(Odczyt(*f, 1, 3));
  EXPECT_EQ(wynik.MuY, 0.0);
  EXPECT_EQ(wynik.MuZ, 0.0);
  // Plane 1 bends about the strong axes (5696 and 8356 cm⁴), plane 2 about
  // the weak ones (2003 and 603,8 cm⁴).
  EXPECT_GT(wynik.NcrY, Euler(5696, 4));
  EXPECT_LT(wynik.NcrY, Euler(8356, 4));
  EXPECT_GT(wynik.NcrZ, Euler(603.8, 4));
  EXPECT_LT(wynik.NcrZ, Euler(2003, 4));
  EXPECT_EQ(rozne, (std::vector<std::string>{"Różne dane", "w prętach"}));
}

// A space-frame column whose supports hold it along X only: bending along
// Y (plane 2) is a mechanism, Ncr = 0, μ = 1,0 and the plane is marked not
// found; plane 1 stays pin-ended. (The supports were taken out of Y after
// the solution, as a changed model is read by the read-out.)
TEST_F(Wyboczenie, MechanizmWPlaszczyznie) {
  ASSERT_NO_FATAL_FAILURE(Kolumna(6, {0, 1, 2, 5}, {0, 1}));
  ASSERT_EQ(P().POD.ZapiszWszystkie(std::vector<TPodpora>{Podpora(1, 1, {0, 2, 5}), Podpora(2, 1, {0})}), StanPliku::Ok);
  auto f = Okno();
  DialogPostaci();
  ASSERT_NO_FATAL_FAILURE(Odczyt(*f, 1, 2));
  ASSERT_EQ(wyniki.size(), 1u);
  EXPECT_EQ(wynik.NcrZ, 0.0);
  EXPECT_EQ(wynik.MuZ, 1.0);
  EXPECT_TRUE(Stan().Wyboczenie.NieWyznaczonoZ);
  EXPECT_FALSE(Stan().Wyboczenie.NieWyznaczonoY);
  EXPECT_NEAR(wynik.NcrY, Euler(5696, 4), 0.001 * Euler(5696, 4));
  EXPECT_EQ(Stan().Wyboczenie.PlaszczyznaPostaci, 1);
}

// A portal column of a plane frame: its top meets the beam, so the node
// dialog is shown once; with the y' group disabled, "Przesuwny" of the z'
// group closes it at once. The top stays held in the frame's plane by the
// beam (non-sway) and its rotation by the walk along the beam to the far
// corner: 4·E·I/6 with the HEB 200 of the far column, the bar last met
// there. Pinned below, β = k·L/(E·I) = 8/3 at the top:
// tan u·(u² + β) = β·u gives u = 3,68554, μ = π/u = 0,8524.
TEST_F(Wyboczenie, WezelRamyPlaskiej) {
  ASSERT_NO_FATAL_FAILURE(Rama());
  auto f = Okno();
  bool grupaY = true, ukryte = false, zamknal = false;
  Akcja<TFormPrzesuwEN>("TFormPrzesuwEN", [&](TFormPrzesuwEN& d) {
    grupaY = d.GroupBoxY.Enabled();
    ukryte = !d.RadioButtonPy.Visible() && !d.RadioButtonNy.Visible();
    d.RadioButtonPz.Click();
    zamknal = d.GetModalResult() == ui::mrOk;
  });
  DialogPostaci();
  ASSERT_NO_FATAL_FAILURE(Odczyt(*f, 1, 2));
  ASSERT_EQ(wyniki.size(), 1u);
  EXPECT_EQ(std::count(pokazane.begin(), pokazane.end(), "TFormPrzesuwEN"), 1);
  EXPECT_FALSE(grupaY);
  EXPECT_TRUE(ukryte);
  EXPECT_TRUE(zamknal);
  EXPECT_EQ(Stan().Wyboczenie.PrzesuwnoscZ, Przesuwny);
  EXPECT_NEAR(wynik.MuY, 0.85241, 0.01);
}

// The same portal column by "Ścisłe": the springs at its top are the
// flexibilities of the rest of the frame (the column itself by its axial
// stiffness only). A unit sideways force at the top: the beam and the far
// column carry moments 2x/3 and x, so δ = 32/EIb + (64/3)/EIc plus the
// axial terms 6/EAb + 2·(4/9)·4/EAc, K = 1/δ = 276,66 kN/m; a unit moment
// there: 3·EIb/6 = 8773,8 kNm/rad. The pinned column with these springs at
// its top buckles where
// det[[-EI·α²·sin αL + C·α·cos αL, C], [-K·sin αL, EI·α² - K·L]] = 0:
// α = 0,418119, P = 2091,2 kN, μ = 1,8784.
TEST_F(Wyboczenie, ScisleSprezynyZReszty) {
  ASSERT_NO_FATAL_FAILURE(Rama());
  // With removed degrees of freedom in the task the read-out warns first
  // that it models them as nothing; a release at the far support changes
  // none of the springs.
  for (const bool zwolnienia : {false, true}) {
    SCOPED_TRACE(zwolnienia ? "z .WIE" : "bez .WIE");
    if (zwolnienia) {
      TZwolnienieStopni z{};
      z.Wezel = 4;
      z.Stopnie[0] = 1;
      ASSERT_EQ(PlikZadania(Plik("WIE"), sizeof z).ZapiszWszystkie(std::vector<TZwolnienieStopni>{z}), StanPliku::Ok);
    }
    auto f = Okno();
    int wezly = 0;
    bool scisle = false;
    Akcja<TFormPrzesuwEN>("TFormPrzesuwEN", [&](TFormPrzesuwEN& d) {
      ++wezly;
      scisle = d.SpeedButtonScisle.Visible();
      d.SpeedButtonScisle.Click();
    });
    wyniki.clear();
    wiadomosci.clear();
    DialogPostaci();
    ASSERT_NO_FATAL_FAILURE(Odczyt(*f, 1, 2));
    ASSERT_EQ(wyniki.size(), 1u) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
    EXPECT_EQ(wezly, 1);
    EXPECT_TRUE(scisle);
    EXPECT_FALSE(JestWiadomosc("Nie można wyznaczyć podatności"));
    EXPECT_EQ(JestWiadomosc("Zastąp odebrane stopnie swobody"), zwolnienia);
    EXPECT_TRUE(Stan().Wyboczenie.WyboczenieScisle);
    EXPECT_NEAR(wynik.MuY, 1.8784, 0.01);
    EXPECT_NEAR(wynik.NcrY, 2091.2, 25);
  }
}

// "Ścisłe" where the solver's equation numbers are gone: "Nie można
// wyznaczyć podatności" / "Zostaje sposób uproszczony", the node question
// again without "Ścisłe", and the simplified method (μ = 0,852 as above).
TEST_F(Wyboczenie, ScisleBezRownanZostajeUproszczony) {
  ASSERT_NO_FATAL_FAILURE(Rama());
  std::filesystem::remove(Plik("NUR"));
  auto f = Okno();
  std::vector<bool> scisle;
  Akcja<TFormPrzesuwEN>("TFormPrzesuwEN", [&](TFormPrzesuwEN& d) {
    scisle.push_back(d.SpeedButtonScisle.Visible());
    if (scisle.size() == 1)
      d.SpeedButtonScisle.Click();
    else
      d.RadioButtonNz.Click();
  });
  DialogPostaci();
  ASSERT_NO_FATAL_FAILURE(Odczyt(*f, 1, 2));
  ASSERT_EQ(wyniki.size(), 1u);
  EXPECT_EQ(scisle, (std::vector<bool>{true, false}));
  ASSERT_TRUE(JestWiadomosc("Nie można wyznaczyć podatności"));
  EXPECT_FALSE(Stan().Wyboczenie.WyboczenieScisle);
  EXPECT_NEAR(wynik.MuY, 0.85241, 0.01);
}

// Steel member design of the fixed cantilever: the buckling coefficient of
// the member dialog is the analysis's μ = 2 ("wg MES"), not the 1,0 the
// design starts from, and the buckling length of the check is 2 · 4 m.
TEST_F(Wyboczenie, WymiarowanieStaliBierzeMi) {
  ASSERT_NO_FATAL_FAILURE(Kolumna(4, {0, 2, 4}, {}));
  auto f = Okno();
  Akcja<TFormStopa>("TFormStopa", [](TFormStopa& d) { d.SpeedButtonNie.Click(); });
  WejdzWTrybStali();
  std::string mx, my;
  bool zalozony = true;
  ASSERT_NO_FATAL_FAILURE(Wymiaruj({1}, [&](TFormWymiarSt& d) {
    mx = d.EditMx.Text();
    my = d.EditMy.Text();
    zalozony = d.LabelErrorMx.Visible();
  }));
  EXPECT_NEAR(TekstNaLiczbe(Stan().Liczby, mx), 2.0, 0.005);
  EXPECT_EQ(TekstNaLiczbe(Stan().Liczby, my), 1.0);
  EXPECT_FALSE(zalozony);
  EXPECT_NEAR(Stan().Stal.Statecznosc.Le1, 8.0, 0.02);
}

// A space-frame column of two bars met by a beam at its middle and at its
// top: a node dialog at each. The first offers the μ = 1,0 options (both
// ticked: the coefficients start at 1,0 in both planes); "Przesuwny" in y'
// and "Nieprzesuwny" in z', then "OK". The second offers no μ = 1,0 and
// shows the first dialog's choices; "Ścisłe" is offered in the first only.
TEST_F(Wyboczenie, DrugiDialogWezlaRamyPrzestrzennej) {
  Stal({HEB200()});
  Zapisz(6, {{0, 0, 0}, {0, 0, 2}, {0, 0, 4}, {3, 0, 2}, {3, 0, 4}},
         {Pret(1, 2), Pret(2, 3), Pret(2, 4), Pret(3, 5)}, {},
         {Podpora(1, 1, {0, 1, 2, 5}), Podpora(4, 1, {0, 1, 2}), Podpora(5, 1, {0, 1, 2})});
  ASSERT_NO_FATAL_FAILURE(Obciazenie(3));
  auto f = Okno();
  struct Stan_ {
    bool mi1, scisle, py, nz;
    std::uint8_t y, z;
  };
  std::vector<Stan_> dialogi;
  Akcja<TFormPrzesuwEN>("TFormPrzesuwEN", [&](TFormPrzesuwEN& d) {
    const TStanWyboczenia& s = Stan().Wyboczenie;
    dialogi.push_back({d.RadioButtonY1.Visible() && d.RadioButtonZ1.Visible(), d.SpeedButtonScisle.Visible(),
                       d.RadioButtonPy.Checked(), d.RadioButtonNz.Checked(), s.PrzesuwnoscY, s.PrzesuwnoscZ});
    if (dialogi.size() == 1) {
      d.RadioButtonPy.Click();
      d.RadioButtonNz.Click();
    }
    d.ButtonOK.Click();
  });
  DialogPostaci();
  ASSERT_NO_FATAL_FAILURE(Odczyt(*f, 1, 3));
  ASSERT_EQ(dialogi.size(), 2u);
  EXPECT_TRUE(dialogi[0].mi1);
  EXPECT_EQ(dialogi[0].y, MiJeden);
  EXPECT_EQ(dialogi[0].z, MiJeden);
  EXPECT_FALSE(dialogi[1].mi1);
  EXPECT_TRUE(dialogi[1].py);
  EXPECT_TRUE(dialogi[1].nz);
  EXPECT_TRUE(dialogi[0].scisle);
  EXPECT_FALSE(dialogi[1].scisle);
  ASSERT_EQ(wyniki.size(), 1u);
  EXPECT_FALSE(Stan().Wyboczenie.NieWyznaczonoY);
  EXPECT_GT(wynik.NcrY, 0);
}

// The mode of the pinned column of a plane frame drawn in each plane: the
// in-plane mode (plane 1) along the bar's local y', which lies in the
// picture, every ordinate in blue whatever the sign of the mode; the mode
// out of the frame's plane (plane 2) lies along z', which points at the
// viewer, so no ordinate of it lies in the frame's plane.
TEST_F(Wyboczenie, ModeOfEachPlaneLiesAlongItsLocalAxis) {
  ASSERT_NO_FATAL_FAILURE(Kolumna(4, {0, 2}, {0}));
  auto f = Okno();
  const ui::Color niebieski = static_cast<ui::Color>(Stan().KoloryRysunku[KolorNiebieski]);
  // For each plane: the ordinates along y' (lines from the bar's axis
  // along y', 3 pixels long or more), and how many of them are not blue.
  struct Rzedne {
    int wzdluzY = 0, inne = 0;
  };
  std::vector<Rzedne> plaszczyzny;
  Akcja<TFormWyboczenie>("TFormWyboczenie", [&](TFormWyboczenie& d) {
    for (ui::RadioButton* r : {&d.RadioButtonY, &d.RadioButtonZ}) {
      r->Click();
      ui::RecordingCanvas& c = Rysunek(*f);
      c.Clear();
      f->PaintBoxSzkicPaint();
      const std::array<double, 9> o = OsiePretaWWidoku(Stan(), 1);
      EXPECT_GT(std::hypot(o[3], o[4]), 0.5);  // y' lies in the picture
      const ui::TPoint a = Wezel(1), b = Wezel(2);
      const double ax = b.X - a.X, ay = b.Y - a.Y;
      Rzedne z;
      for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::LineTo)) {
        if (op->Points.size() < 2) continue;
        const double dx = op->Points[1].X - op->Points[0].X, dy = -(op->Points[1].Y - op->Points[0].Y);
        const double L = std::hypot(dx, dy);
        const double odOsi = std::fabs(ax * (op->Points[0].Y - a.Y) - ay * (op->Points[0].X - a.X)) / std::hypot(ax, ay);
        if (L < 3 || odOsi > 1.5) continue;
        // The picked bar's axis arrows (20 pixels from a bar's middle) are not ordinates.
        bool strzalka = false;
        for (const ui::TPoint& m : Stan().Rysunek.SrodkiPretowEkranu)
          strzalka = strzalka || (std::abs(m.X - op->Points[0].X) <= 1 && std::abs(m.Y - op->Points[0].Y) <= 1 &&
                                  std::fabs(L - 20) <= 1.5);
        if (strzalka || std::fabs(dx * o[4] - dy * o[3]) > 0.05 * L * std::hypot(o[3], o[4])) continue;
        ++z.wzdluzY;
        if (op->Pen.Color != niebieski) ++z.inne;
      }
      plaszczyzny.push_back(z);
    }
    d.ButtonOK.Click();
  });
  ASSERT_NO_FATAL_FAILURE(Odczyt(*f, 1, 2));
  ASSERT_EQ(plaszczyzny.size(), 2u);
  EXPECT_GT(plaszczyzny[0].wzdluzY, 5);
  EXPECT_EQ(plaszczyzny[0].inne, 0);
  EXPECT_EQ(plaszczyzny[1].wzdluzY, 0);
}

class WyboczenieDrewna : public WyboczenieWOknie<DrogaDrewna> {};

// Timber member design of a fixed cantilever post (C24, 10 × 20 cm, 3 m):
// the member's buckling coefficient is the analysis's μ = 2 in the frame's
// plane ("wg MES") and 1,0 out of it.
TEST_F(WyboczenieDrewna, WymiarowanieDrewnaBierzeMi) {
  ASSERT_NO_FATAL_FAILURE(Drewno(10, 20));
  Zapisz(4, {{0, 0, 0}, {0, 0, 3}}, {Pret(1, 2)}, {}, {Podpora(1, 1, {0, 2, 4})});
  TSchematObciazen s = Schemat();
  s.SilySkupione = 1;
  s.Atrybut = Staly;
  Schematy({s});
  ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {0, 0, -20})}), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Licz());
  auto f = Okno();
  Zalozenia();
  Akcja<TFormStopa>("TFormStopa", [](TFormStopa& d) { d.SpeedButtonNie.Click(); });
  TDaneWyboczenia b;
  bool dialog = false;
  Akcja<TFormWymiarDr>("TFormWymiarDr", [&](TFormWymiarDr& d) {
    dialog = true;
    b = Stan().Wymiarowanie.DaneWyboczenia;
    d.ButtonOK.Click();
  });
  Akcja<TFormWynikSt>("TFormWynikSt", [](TFormWynikSt& r) { r.ButtonOK.Click(); });
  ASSERT_NO_FATAL_FAILURE(WymiarujPret(*f, 1));
  ASSERT_TRUE(dialog) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  EXPECT_NEAR(b.Mi1, 2.0, 0.005);
  EXPECT_EQ(b.Mi2, 1.0);
  EXPECT_FALSE(b.Zalozony1);
  EXPECT_NEAR(b.L1, 3.0, 1e-9);
}

}  // namespace
}  // namespace qd6::wyniki::testy
