// The change of the model type in the real Tobrin6 through "Zmień model..":
// a plane frame into a space frame and a grillage and back, a plate into a
// shell with its loads and its column support, and a change that would
// leave no plane element, refused; the task's files read back.
#include <cmath>
#include <map>

#include "editor/okno/tests/nowy_model_testowy.h"
#include "solver/tests/droga/wyniki.h"

namespace qd6::edytor::test {
namespace {

class ZmianaTypu : public NowyModel {
 protected:
  // A portal in the XZ plane: columns 1-2 and 3-4 of 4 m, beam 2-3 of 6 m
  // with a hinge at its second end, feet held along X, Z and about Y, a
  // uniform load on the beam; the section of the beam turned once.
  void PlaskaRama() {
    NoweZadanie(4);
    PlikiZadania& p = E().Pliki();
    ASSERT_EQ(p.WEZ.ZapiszWszystkie(std::vector<TWezel>{{0, 0, 0}, {0, 0, 4}, {6, 0, 4}, {6, 0, 0}}), StanPliku::Ok);
    std::vector<TPret> b(3);
    const int konce[3][2] = {{1, 2}, {2, 3}, {3, 4}};
    for (int i = 0; i < 3; ++i) {
      b[i].Wezel1 = konce[i][0], b[i].Wezel2 = konce[i][1];
      b[i].Material = b[i].Przekroj = 1;
    }
    b[1].Koniec2 = 1;
    b[1].ObrotPrzekroju = 1;
    ASSERT_EQ(p.BEL.ZapiszWszystkie(b), StanPliku::Ok);
    TTypPrzegubu g{};
    g.Rodzaj = TRodzajPrzegubu::Belkowy;
    g.Zwolnione[4] = 1;
    ASSERT_EQ(p.TYG.ZapiszWszystkie(std::vector<TTypPrzegubu>{g}), StanPliku::Ok);
    TMaterial m{};
    m.Rodzaj = TRodzajMaterialu::Inny, m.E = 30000, m.Ni = 0.2f;
    TPrzekroj s{};
    s.A = 1200, s.Jx = 100000, s.Jy = 160000, s.Jz = 90000;
    TTypPodpory t{};
    t.Rodzaj = TRodzajPodpory::Sztywna;
    std::vector<TPodpora> pod(2);
    for (int i = 0; i < 2; ++i) {
      pod[i].Wezel = i == 0 ? 1 : 4;
      pod[i].Typ = 1;
      pod[i].Stopnie[0] = pod[i].Stopnie[2] = pod[i].Stopnie[4] = 1;
    }
    ASSERT_EQ(p.TYP.ZapiszWszystkie(std::vector<TTypPodpory>{t}), StanPliku::Ok);
    ASSERT_EQ(p.POD.ZapiszWszystkie(pod), StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(WlasciwosciIObciazenie(m, s, {0, 0, -10}, {2}));
    // The bars' hinge and turn survive the property writer.
    auto bb = Rekordy<TPret>(p.BEL);
    bb[1].Koniec2 = 1, bb[1].ObrotPrzekroju = 1;
    ASSERT_EQ(p.BEL.ZapiszWszystkie(bb), StanPliku::Ok);
    TNaglowekZadania h = Naglowek();
    h.LiczbaWezlow = 4;
    h.LiczbaPretow = 3;
    h.MiejscaSzkicu = 2;  // as a task the editor has opened before
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(p.OGL, h), StanPliku::Ok);
  }
  // A new plate of 2 x 2 m in 1 m cells made by the start dialog: 9 nodes
  // at x, y = 0, 1, 2 m, 4 elements.
  void PlytaDwaNaDwa() {
    NoweZadanie(9);
    const std::string ds = "TFormStartPlyty.";
    ASSERT_EQ(Uruchom("Tobrin6", "set " + ds + "EditX 2 m\nset " + ds + "EditY 2 m\nset " + ds + "EditdX 1 m\nset " +
                                     ds + "EditdY 1 m\nclick " + ds + "ButtonOK\n" +
                                     "answer \"Zawsze kończ\" OK\n"),
              0)
        << wynik_.Bledy;
    ASSERT_EQ(Rekordy<TWezel>(E().Pliki().WEZ).size(), 9u);
  }
  std::string Zmien(const std::string& dialog) {
    return "click TFormDane.SpeedButtonMenu\nclick TFormDane.ZmienModel\n" + dialog;
  }
};

// A plane frame into a space frame keeps its bars, hinge, supports and
// load, and sets the bars' axes (the columns +X, the beam +Z); into a
// grillage it drops the supports (the grillage holds other components) and
// keeps the sections' turns (both models bend a beam about its horizontal
// z'), and back into a plane frame they are still the same.
TEST_F(ZmianaTypu, PlaneFrameIntoASpaceFrameAndAGrillageAndBack) {
  ASSERT_NO_FATAL_FAILURE(PlaskaRama());
  const std::string d = "TFormZmienTypR.";
  ASSERT_EQ(Uruchom("Tobrin6", Zmien("expect " + d + "RadioButtonR3D 1\nclick " + d +
                                     "ButtonOK\nanswer \"Sprawdź przekroje\" OK\n")),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Naglowek().TypModelu, 6);
  auto b = Rekordy<TPret>(E().Pliki().BEL);
  ASSERT_EQ(b.size(), 3u);
  EXPECT_EQ(b[0].KodOsi, 1);
  EXPECT_EQ(b[1].KodOsi, 3);
  EXPECT_EQ(b[2].KodOsi, 1);
  EXPECT_EQ(b[1].Koniec2, 1);
  EXPECT_EQ(Rekordy<TPodpora>(E().Pliki().POD).size(), 2u);
  EXPECT_EQ(Rekordy<TObcLiniowe>(E().Pliki().LIB).size(), 1u);
  EXPECT_TRUE(Istnieje("TYG"));

  ASSERT_NO_FATAL_FAILURE(PlaskaRama());
  ASSERT_EQ(Uruchom("Tobrin6", Zmien("set " + d + "RadioButtonRu 1\nclick " + d +
                                     "ButtonOK\nanswer \"Sprawdź przekroje\" OK\n")),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Naglowek().TypModelu, 5);
  EXPECT_EQ(Naglowek().LiczbaPodpor, 0);
  EXPECT_FALSE(Istnieje("POD"));
  b = Rekordy<TPret>(E().Pliki().BEL);
  ASSERT_EQ(b.size(), 3u);
  EXPECT_EQ(b[0].ObrotPrzekroju, 0);
  EXPECT_EQ(b[1].ObrotPrzekroju, 1);
  ASSERT_EQ(Uruchom("Tobrin6", Zmien("set " + d + "RadioButtonR2D 1\nclick " + d +
                                     "ButtonOK\nanswer \"Sprawdź przekroje\" OK\n")),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Naglowek().TypModelu, 4);
  b = Rekordy<TPret>(E().Pliki().BEL);
  EXPECT_EQ(b[0].ObrotPrzekroju, 0);
  EXPECT_EQ(b[1].ObrotPrzekroju, 1);
}

// A cantilever of a plane frame along X, L = 3 m, turned into a grillage,
// held again at its root (uz, rx, ry) and calculated with the real editor
// and solver, P = 10 kN downwards at its tip. By hand it bends as it did in
// the frame, about its horizontal axis with the inertia Jz = 90000 cm4 of
// the section's table (E = 30000 MPa, EI = 3e7 kPa · 9e-4 m4 = 27000 kNm2):
// the tip moves P L³ / (3 EI) = 10 · 27 / 81000 = 3,333 mm down, the root
// holds P = 10 kN and P L = 30 kNm, the bar's shear and bending come in its
// second and sixth force (y' vertical). (With Jy = 160000 cm4 the tip would
// move 1,875 mm.)
TEST_F(ZmianaTypu, FrameCantileverTurnedIntoAGrillageBendsAsItDid) {
  constexpr double P = 10, L = 3, EI = 3e7 * 9e-4;
  NoweZadanie(4);
  PlikiZadania& p = E().Pliki();
  ASSERT_EQ(p.WEZ.ZapiszWszystkie(std::vector<TWezel>{{0, 0, 0}, {L, 0, 0}}), StanPliku::Ok);
  std::vector<TPret> b(1);
  b[0].Wezel1 = 1, b[0].Wezel2 = 2;
  ASSERT_EQ(p.BEL.ZapiszWszystkie(b), StanPliku::Ok);
  TMaterial m{};
  m.Rodzaj = TRodzajMaterialu::Inny, m.E = 30000, m.Ni = 0.2f;
  TPrzekroj s{};
  s.A = 1200, s.Jx = 100000, s.Jy = 160000, s.Jz = 90000;
  // The frame's root fixed (ux, uz, ry).
  TTypPodpory t{};
  t.Rodzaj = TRodzajPodpory::Sztywna;
  TPodpora pd{};
  pd.Wezel = 1;
  pd.Typ = 1;
  pd.Stopnie[0] = pd.Stopnie[2] = pd.Stopnie[4] = 1;
  ASSERT_EQ(p.TYP.ZapiszWszystkie(std::vector<TTypPodpory>{t}), StanPliku::Ok);
  ASSERT_EQ(p.POD.ZapiszWszystkie(std::vector<TPodpora>{pd}), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(WlasciwosciIObciazenie(m, s, {0, 0, 0}, {}, {{2, 1, {0, 0, -static_cast<float>(P)}, {}}}));
  TNaglowekZadania h = Naglowek();
  h.LiczbaWezlow = 2;
  h.LiczbaPretow = 1;
  h.MiejscaSzkicu = 2;  // as a task the editor has opened before
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(p.OGL, h), StanPliku::Ok);
  const std::string d = "TFormZmienTypR.";
  ASSERT_EQ(Uruchom("Tobrin6", Zmien("set " + d + "RadioButtonRu 1\nclick " + d +
                                     "ButtonOK\nanswer \"Sprawdź przekroje\" OK\n")),
            0)
      << wynik_.Bledy;
  ASSERT_EQ(Naglowek().TypModelu, 5);
  EXPECT_EQ(Rekordy<TPret>(p.BEL).at(0).ObrotPrzekroju, 0);
  // The support the grillage lost, given again at the root (uz, rx, ry).
  pd.Stopnie[0] = 0;
  pd.Stopnie[2] = pd.Stopnie[3] = pd.Stopnie[4] = 1;
  ASSERT_EQ(p.TYP.ZapiszWszystkie(std::vector<TTypPodpory>{t}), StanPliku::Ok);
  ASSERT_EQ(p.POD.ZapiszWszystkie(std::vector<TPodpora>{pd}), StanPliku::Ok);
  h = Naglowek();
  h.LiczbaPodpor = 1;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(p.OGL, h), StanPliku::Ok);
  // "M" up again (the change of the model put it down): plain statics.
  ASSERT_NO_FATAL_FAILURE(Oblicz("click TFormDane.SpeedButtonMenu\n"));
  const droga::Wyniki w(folder_, 1);
  w.Rownowaga(1, {0, 0, -P}, 1e-3);
  EXPECT_TRUE(droga::Blisko(w.U(2, 2), -P * L * L * L / (3 * EI), 1e-4));
  EXPECT_TRUE(droga::Blisko(w.R(1, 2), P, 1e-6));
  EXPECT_TRUE(droga::Blisko(std::fabs(w.R(1, 4)), P * L, 1e-6));
  EXPECT_TRUE(droga::Blisko(std::fabs(w.Pret(1).SilyPoczatek[1]), P, 1e-6));
  EXPECT_TRUE(droga::Blisko(std::fabs(w.Pret(1).SilyPoczatek[5]), P * L, 1e-6));
  EXPECT_NEAR(w.Pret(1).SilyPoczatek[2], 0, 1e-6);
  EXPECT_NEAR(w.Pret(1).SilyPoczatek[4], 0, 1e-6);
}

// A plane frame into a plane truss loses its hinges and their file.
TEST_F(ZmianaTypu, PlaneFrameIntoATrussDropsTheHinges) {
  ASSERT_NO_FATAL_FAILURE(PlaskaRama());
  const std::string d = "TFormZmienTypR.";
  ASSERT_EQ(Uruchom("Tobrin6", Zmien("set " + d + "RadioButtonK2D 1\nclick " + d +
                                     "ButtonOK\nanswer \"Sprawdź przekroje\" OK\n")),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Naglowek().TypModelu, 1);
  for (const TPret& p : Rekordy<TPret>(E().Pliki().BEL)) EXPECT_EQ(p.Koniec1 + p.Koniec2, 0);
  EXPECT_FALSE(Istnieje("TYG"));
}

// A plate of 2 x 2 elements into a shell: the elements, thickness, point
// force and load case stay; a line-load type with a moment becomes a plain
// line load with the notice that line moments are dropped; a continuous
// load of the weight kind becomes a pressure; the column under the centre
// (0,3 m x 0,3 m, E = 30000 MPa, 3 m high, no hinge) becomes an elastic
// support of 12 E I / h³ = 12 x 30000 x 0,3⁴/12 / 27 = 9 kN/mm across and
// E A / h = 30000 x 0,09 / 3 = 900 kN/mm along Z.
TEST_F(ZmianaTypu, PlateIntoAShellKeepsWhatAShellCarries) {
  ASSERT_NO_FATAL_FAILURE(PlytaDwaNaDwa());
  PlikiZadania& p = E().Pliki();
  const auto w = Rekordy<TWezel>(p.WEZ);
  int srodek = 0;
  for (std::size_t i = 0; i < w.size(); ++i)
    if (std::fabs(w[i].x - 1) < 1e-9 && std::fabs(w[i].y - 1) < 1e-9) srodek = static_cast<int>(i) + 1;
  ASSERT_GT(srodek, 0);
  TTypPodpory slup{};
  slup.Rodzaj = TRodzajPodpory::Slup;
  slup.DolnyModul = 30000, slup.DolnaWysokosc = 3, slup.DolnyWymiarX = 0.3, slup.DolnyWymiarY = 0.3;
  TPodpora q{};
  q.Wezel = srodek;
  q.Typ = 1;
  q.Stopnie[2] = 1;
  ASSERT_EQ(p.TYP.ZapiszWszystkie(std::vector<TTypPodpory>{slup}), StanPliku::Ok);
  ASSERT_EQ(p.POD.ZapiszWszystkie(std::vector<TPodpora>{q}), StanPliku::Ok);
  TSchematObciazen s{};
  s.Atrybut = Staly;
  s.SilySkupione = 1;
  ASSERT_EQ(p.WAR.ZapiszWszystkie(std::vector<TSchematObciazen>{s}), StanPliku::Ok);
  ASSERT_EQ(p.SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{TSilaSkupiona{1, 1, {0, 0, -5}, {}}}), StanPliku::Ok);
  TTypLinii l{};
  l.Rodzaj = TRodzajLinii::rlLiniowe;
  l.PoczatekSily[2] = l.KoniecSily[2] = -2;
  l.PoczatekMomentu[0] = 1;
  ASSERT_EQ(p.TYL.ZapiszWszystkie(std::vector<TTypLinii>{l}), StanPliku::Ok);
  TTypObcCiaglego c{};
  c.Rodzaj = TRodzajObcCiaglego::rcCiezar;
  c.P[0] = 3;
  ASSERT_EQ(p.TYC.ZapiszWszystkie(std::vector<TTypObcCiaglego>{c}), StanPliku::Ok);
  TNaglowekZadania h = Naglowek();
  h.LiczbaSchematow = 1, h.LiczbaPodpor = 1;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(p.OGL, h), StanPliku::Ok);

  const std::string d = "TFormZmienTypP.";
  ASSERT_EQ(Uruchom("Tobrin6", Zmien("expect " + d + "RadioButtonPlyta 1\nset " + d + "RadioButtonO3D 1\nclick " + d +
                                     "ButtonOK\nanswer \"Obiekt3D?\" Tak\n"
                                     "answer \"Momenty liniowe będą pominięte\" OK\n"
                                     "answer \"Sprawdź podpory\" OK\n")),
            0)
      << wynik_.Bledy;
  h = Naglowek();
  EXPECT_EQ(h.TypModelu, 10);
  EXPECT_EQ(h.LiczbaPlaskich, 4);
  EXPECT_EQ(h.LiczbaSchematow, 1);
  EXPECT_EQ(Rekordy<TElementPlaski>(p.PLY).size(), 4u);
  EXPECT_EQ(Rekordy<TGrubosc>(p.GRU).size(), 1u);
  ASSERT_EQ(Rekordy<TSilaSkupiona>(p.SKU).size(), 1u);
  EXPECT_FLOAT_EQ(Rekordy<TSilaSkupiona>(p.SKU)[0].P[2], -5);
  const auto tyl = Rekordy<TTypLinii>(p.TYL);
  ASSERT_EQ(tyl.size(), 1u);
  EXPECT_EQ(tyl[0].Rodzaj, TRodzajLinii::rlCiezar);
  const auto tyc = Rekordy<TTypObcCiaglego>(p.TYC);
  ASSERT_EQ(tyc.size(), 1u);
  EXPECT_EQ(tyc[0].Rodzaj, TRodzajObcCiaglego::rcCisnienie);
  const auto typy = Rekordy<TTypPodpory>(p.TYP);
  ASSERT_EQ(typy.size(), 1u);
  EXPECT_EQ(typy[0].Rodzaj, TRodzajPodpory::Podatna);
  EXPECT_NEAR(typy[0].Sztywnosci[0], 9, 1e-4);
  EXPECT_NEAR(typy[0].Sztywnosci[1], 9, 1e-4);
  EXPECT_NEAR(typy[0].Sztywnosci[2], 900, 1e-3);
  const auto pod = Rekordy<TPodpora>(p.POD);
  ASSERT_EQ(pod.size(), 1u);
  EXPECT_EQ(pod[0].Wezel, srodek);
  EXPECT_EQ(pod[0].Stopnie[0] + pod[0].Stopnie[1] + pod[0].Stopnie[2], 3);
}

// A plate of 2 x 2 elements (nodes at x, y = 0, 1, 2 m) into a plane-stress
// wall, its supports below turned into springs. By hand, with E = 30000 MPa
// and h = 3 m: a column 0,4 x 0,4 m not hinged holds 12 E a³ b / 12 / h³ =
// 30000 x 0,0256 / 27 = 28,44 kN/mm along X and Y; hinged at its top a
// quarter, 7,111 kN/mm (a type of its own); the same column of E = 31000 MPa
// (29,39 kN/mm, 3,3 % off) shares the first type, which keeps 28,44. A wall
// 0,2 m thick at the end of its line, 1 m from its one neighbour, holds
// 12 E t³ L / 12 / h³ = 30000 x 0,008 x 1 / 27 = 8,889 kN/mm along Y only,
// and its line direction of 30° becomes a node system turned by 30°. The
// first column also carried one above the plate and stood on a footing: both
// are reported.
TEST_F(ZmianaTypu, PlateIntoAWallTurnsColumnsAndWallsIntoSprings) {
  ASSERT_NO_FATAL_FAILURE(PlytaDwaNaDwa());
  PlikiZadania& p = E().Pliki();
  const auto w = Rekordy<TWezel>(p.WEZ);
  auto wezel = [&w](double x, double y) {
    for (std::size_t i = 0; i < w.size(); ++i)
      if (std::fabs(w[i].x - x) < 1e-9 && std::fabs(w[i].y - y) < 1e-9) return static_cast<std::int32_t>(i) + 1;
    return 0;
  };
  auto slup = [](double E, bool przegub) {
    TTypPodpory t{};
    t.Rodzaj = TRodzajPodpory::Slup;
    t.DolnyModul = E, t.DolnaWysokosc = 3, t.DolnyWymiarX = t.DolnyWymiarY = 0.4;
    t.DolnyPrzegubGora = przegub;
    return t;
  };
  std::vector<TTypPodpory> typy = {slup(30000, false), slup(30000, true), slup(31000, false)};
  typy[0].ModulC = 50000;
  TTypPodpory sciana{};
  sciana.Rodzaj = TRodzajPodpory::Sciana;
  sciana.DolnyModul = 30000, sciana.DolnaWysokosc = 3, sciana.DolnyWymiarX = 0.2;
  typy.push_back(sciana);
  std::vector<TPodpora> pod(4);
  const std::int32_t wezly[4] = {wezel(1, 1), wezel(2, 2), wezel(0, 2), wezel(0, 0)};
  for (int i = 0; i < 4; ++i) {
    ASSERT_GT(wezly[i], 0);
    pod[i].Wezel = wezly[i];
    pod[i].Typ = static_cast<std::uint8_t>(i + 1);
    pod[i].Stopnie[2] = 1;
  }
  pod[0].Typ2 = 1;
  pod[3].Wezly[0] = wezel(1, 0);
  pod[3].Scienna = 1;
  pod[3].Kat = 30;
  ASSERT_EQ(p.TYP.ZapiszWszystkie(typy), StanPliku::Ok);
  ASSERT_EQ(p.POD.ZapiszWszystkie(pod), StanPliku::Ok);
  TNaglowekZadania h = Naglowek();
  h.LiczbaPodpor = 4;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(p.OGL, h), StanPliku::Ok);

  const std::string d = "TFormZmienTypP.";
  ASSERT_EQ(Uruchom("Tobrin6", Zmien("set " + d + "RadioButtonPSN 1\nclick " + d +
                                     "ButtonOK\nanswer \"w Płaskim Stanie Naprężenia?\" Tak\n"
                                     "answer \"Zadaj grubości tarczy\" OK\n"
                                     "answer \"Uwzględniono tylko dolny słup\" OK\n"
                                     "answer \"Pominięto sztywność fundamentu\" OK\n"
                                     "answer \"Sprawdź podpory\" OK\n")),
            0)
      << wynik_.Bledy;
  h = Naglowek();
  EXPECT_EQ(h.TypModelu, 8);
  EXPECT_EQ(h.LiczbaPodpor, 4);
  const auto nowe = Rekordy<TTypPodpory>(p.TYP);
  ASSERT_EQ(nowe.size(), 3u);
  struct Oczekiwany {
    int x, y, z;
    double kx, ky;
  };
  const Oczekiwany oczekiwane[3] = {{1, 1, 0, 768.0 / 27, 768.0 / 27}, {1, 1, 0, 192.0 / 27, 192.0 / 27},
                                    {0, 1, 0, 0, 240.0 / 27}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(nowe[i].Rodzaj, TRodzajPodpory::Podatna);
    EXPECT_EQ(nowe[i].Stopnie[0], oczekiwane[i].x);
    EXPECT_EQ(nowe[i].Stopnie[1], oczekiwane[i].y);
    EXPECT_EQ(nowe[i].Stopnie[2], oczekiwane[i].z);
    EXPECT_NEAR(nowe[i].Sztywnosci[0], oczekiwane[i].kx, 1e-3);
    EXPECT_NEAR(nowe[i].Sztywnosci[1], oczekiwane[i].ky, 1e-3);
    EXPECT_EQ(nowe[i].Sztywnosci[2], 0);
  }
  EXPECT_EQ(nowe[0].Nazwa.Tekst().rfind("Ze słupa: ", 0), 0u) << nowe[0].Nazwa.Tekst();
  EXPECT_EQ(nowe[2].Nazwa.Tekst().rfind("Ze ściany: ", 0), 0u) << nowe[2].Nazwa.Tekst();
  const auto po = Rekordy<TPodpora>(p.POD);
  ASSERT_EQ(po.size(), 4u);
  const int numery[4] = {1, 2, 1, 3};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i + 1);
    EXPECT_EQ(po[i].Wezel, wezly[i]);
    EXPECT_EQ(po[i].Typ, numery[i]);
    EXPECT_EQ(po[i].Typ2, 0);
    EXPECT_EQ(po[i].Scienna, 0);
    EXPECT_EQ(po[i].Kat, 0);
    EXPECT_EQ(po[i].Wezly[0], 0);
    EXPECT_EQ(po[i].Stopnie[2], 0);
    EXPECT_EQ(po[i].Stopnie[1], 1);
  }
  const auto kiw = Rekordy<TUkladWezla>(p.KIW);
  ASSERT_EQ(kiw.size(), 1u);
  EXPECT_EQ(kiw[0].Wezel, wezly[3]);
  EXPECT_EQ(kiw[0].Rodzaj, RodzajUkladuWezla::Katy);
  EXPECT_FLOAT_EQ(kiw[0].KatZ, 30);
}

// A wall in plane strain has one thickness of 1 m and no thickness button:
// after the change the main window no longer shows "Grubości" (a click on
// it is refused by the script). Its four elements
// carry the mark 100 and thickness 1, .GRU the single record of 1 m.
TEST_F(ZmianaTypu, PlateIntoAPlaneStrainWallHidesTheThicknessButton) {
  ASSERT_NO_FATAL_FAILURE(PlytaDwaNaDwa());
  const std::string d = "TFormZmienTypP.";
  EXPECT_NE(Uruchom("Tobrin6", Zmien("set " + d + "RadioButtonPSO 1\nclick " + d +
                                     "ButtonOK\nanswer \"w Płaskim Stanie Odkształcenia?\" Tak\n"
                                     "click TFormDane.SpeedButtonGrub\n")),
            0);
  EXPECT_NE(wynik_.Bledy.find("kontrolka SpeedButtonGrub nie jest widoczna"), std::string::npos) << wynik_.Bledy;
  const TNaglowekZadania h = Naglowek();
  EXPECT_EQ(h.TypModelu, 8);
  EXPECT_EQ(h.TarczaPSO, 1);
  const auto el = Rekordy<TElementPlaski>(E().Pliki().PLY);
  ASSERT_EQ(el.size(), 4u);
  for (const TElementPlaski& x : el) {
    EXPECT_EQ(x.Znacznik, 100);
    EXPECT_EQ(x.Grubosc, 1);
  }
  const auto g = Rekordy<TGrubosc>(E().Pliki().GRU);
  ASSERT_EQ(g.size(), 1u);
  EXPECT_DOUBLE_EQ(g[0].h, 1.0);
}

// A 3-D object of walls only ("Obiekt3D" with the plane-wall mark) on a
// Winkler subgrade: "Nie" to "Zmienić na Obiekt3D?" goes on to the dialog,
// whose "Anuluj" leaves every file as it was; "Tak" clears the mark, drops
// the subgrade (.EGR, .TYG, its kind) with its notice and asks for a
// support along Y; the mesh and the type stay.
TEST_F(ZmianaTypu, WallsOnlyObjectBecomesAFullObjectWithoutItsSubgrade) {
  ASSERT_NO_FATAL_FAILURE(PlytaDwaNaDwa());
  PlikiZadania& p = E().Pliki();
  TNaglowekZadania h = Naglowek();
  h.TypModelu = 10, h.TylkoTarcza = 1, h.RodzajPodloza = 3;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(p.OGL, h), StanPliku::Ok);
  TPodlozeElementu g{};
  g.Element = 1, g.Opis = 1;
  ASSERT_EQ(p.EGR.ZapiszWszystkie(std::vector<TPodlozeElementu>{g}), StanPliku::Ok);
  TTypPrzegubu t{};
  t.Rodzaj = TRodzajPrzegubu::Belkowy;
  ASSERT_EQ(p.TYG.ZapiszWszystkie(std::vector<TTypPrzegubu>{t}), StanPliku::Ok);
  std::map<std::string, std::vector<std::uint8_t>> przed;
  for (const char* r : {"OGL", "WEZ", "PLY", "GRU", "EGR", "TYG"}) przed[r] = Bajty(r);
  ASSERT_EQ(Uruchom("Tobrin6", Zmien("answer \"Zmienić na Obiekt3D?\" Nie\nclick TFormZmienTypP.SpeedButtonAnuluj\n")), 0)
      << wynik_.Bledy;
  for (const auto& [r, b] : przed) EXPECT_EQ(Bajty(r), b) << r;

  ASSERT_EQ(Uruchom("Tobrin6", Zmien("answer \"Zmienić na Obiekt3D?\" Tak\n"
                                     "answer \"Podłoże Winklera będzie usunięte\" OK\n"
                                     "answer \"Zadaj podparcie w kierunku osi Y\" OK\n")),
            0)
      << wynik_.Bledy;
  h = Naglowek();
  EXPECT_EQ(h.TypModelu, 10);
  EXPECT_EQ(h.TylkoTarcza, 0);
  EXPECT_EQ(h.RodzajPodloza, 0);
  EXPECT_FALSE(Istnieje("EGR"));
  EXPECT_FALSE(Istnieje("TYG"));
  EXPECT_EQ(Bajty("PLY"), przed["PLY"]);
  EXPECT_EQ(Bajty("WEZ"), przed["WEZ"]);
}

// "Tylko siatka": a plate with a column under its centre and a load case
// into a 3-D object keeps the mesh and the support as it was (the column
// type, not a spring), drops the loads and says so with "z podporami".
TEST_F(ZmianaTypu, MeshOnlyKeepsTheSupportsUnconverted) {
  ASSERT_NO_FATAL_FAILURE(PlytaDwaNaDwa());
  PlikiZadania& p = E().Pliki();
  TTypPodpory slup{};
  slup.Rodzaj = TRodzajPodpory::Slup;
  slup.DolnyModul = 30000, slup.DolnaWysokosc = 3, slup.DolnyWymiarX = slup.DolnyWymiarY = 0.3;
  TPodpora q{};
  q.Wezel = 5;
  q.Typ = 1;
  q.Stopnie[2] = 1;
  ASSERT_EQ(p.TYP.ZapiszWszystkie(std::vector<TTypPodpory>{slup}), StanPliku::Ok);
  ASSERT_EQ(p.POD.ZapiszWszystkie(std::vector<TPodpora>{q}), StanPliku::Ok);
  TSchematObciazen s{};
  s.Atrybut = Staly;
  s.SilySkupione = 1;
  ASSERT_EQ(p.WAR.ZapiszWszystkie(std::vector<TSchematObciazen>{s}), StanPliku::Ok);
  ASSERT_EQ(p.SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{TSilaSkupiona{1, 1, {0, 0, -5}, {}}}), StanPliku::Ok);
  TNaglowekZadania h = Naglowek();
  h.LiczbaSchematow = 1, h.LiczbaPodpor = 1;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(p.OGL, h), StanPliku::Ok);
  const auto typPrzed = Bajty("TYP"), podPrzed = Bajty("POD");
  const std::string d = "TFormZmienTypP.";
  ASSERT_EQ(Uruchom("Tobrin6", Zmien("set " + d + "RadioButtonO3D 1\nset " + d + "CheckBoxSiatka 1\nclick " + d +
                                     "ButtonOK\nanswer \"Obiekt3D?\" Tak\nanswer \"Sprawdź podpory\" OK\n"
                                     "answer \"z podporami\" OK\n")),
            0)
      << wynik_.Bledy;
  h = Naglowek();
  EXPECT_EQ(h.TypModelu, 10);
  EXPECT_EQ(h.LiczbaSchematow, 0);
  EXPECT_EQ(h.LiczbaPodpor, 1);
  EXPECT_FALSE(Istnieje("WAR"));
  EXPECT_FALSE(Istnieje("SKU"));
  EXPECT_EQ(Bajty("TYP"), typPrzed);
  EXPECT_EQ(Bajty("POD"), podPrzed);
  EXPECT_EQ(Rekordy<TElementPlaski>(p.PLY).size(), 4u);
}

// A plate that stays a plate changes its kind: a foundation with the factor
// typed as 1,5 (clamped to 0,9 and stored as 9), a filigree plate with its
// precast layer of 0,05 m. A plate turned into a plane-stress wall keeps its
// elements and thickness but loses its loads, which a wall cannot carry.
TEST_F(ZmianaTypu, PlateKindsAndAPlateIntoAWall) {
  const std::string ds = "TFormStartPlyty.", d = "TFormZmienTypP.";
  struct Wariant {
    const char* nazwa;
    std::string dialog;
    int typ, rodzaj, redukcja;
    double prefabrykat;
    bool obciazenia;
  };
  const Wariant warianty[] = {
      {"fundament",
       "set " + d + "RadioButtonFund 1\nset " + d + "EditSztyw 1,5\nkey " + d + "EditSztyw Enter\nexpect " + d +
           "EditSztyw 0,9\nclick " + d + "ButtonOK\nanswer \"Zamienić na płytę fundamentową?\" Tak\n",
       9, 3, 9, 0, true},
      {"filigran",
       "set " + d + "RadioButtonFil 1\nexpect " + d + "EditFili 0,05 m\nclick " + d +
           "ButtonOK\nanswer \"Zamienić na płytę typu Filigran?\" Tak\nanswer \"Sprawdź grubości\" OK\n",
       9, 2, 0, 0.05, true},
      {"tarcza",
       "set " + d + "RadioButtonPSN 1\nclick " + d + "ButtonOK\nanswer \"w Płaskim Stanie Naprężenia?\" Tak\n"
       "answer \"Zadaj grubości tarczy\" OK\n",
       8, 0, 0, 0, false},
  };
  for (const Wariant& w : warianty) {
    SCOPED_TRACE(w.nazwa);
    for (const char* r : {"OGL", "WEZ", "PLY", "MAT", "GRU", "GRP", "WAR", "SKU"}) fs::remove(Plik(r));
    NoweZadanie(9);
    ASSERT_EQ(Uruchom("Tobrin6", "set " + ds + "EditdX 1 m\nset " + ds + "EditdY 1 m\nclick " + ds +
                                     "ButtonOK\nanswer \"Zawsze kończ\" OK\n"),
              0)
        << wynik_.Bledy;
    PlikiZadania& p = E().Pliki();
    TSchematObciazen s{};
    s.Atrybut = Staly;
    s.SilySkupione = 1;
    ASSERT_EQ(p.WAR.ZapiszWszystkie(std::vector<TSchematObciazen>{s}), StanPliku::Ok);
    ASSERT_EQ(p.SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{TSilaSkupiona{1, 1, {0, 0, -5}, {}}}), StanPliku::Ok);
    TNaglowekZadania h = Naglowek();
    h.LiczbaSchematow = 1;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(p.OGL, h), StanPliku::Ok);
    ASSERT_EQ(Uruchom("Tobrin6", Zmien(w.dialog)), 0) << wynik_.Bledy;
    h = Naglowek();
    EXPECT_EQ(h.TypModelu, w.typ);
    EXPECT_EQ(h.RodzajPlyty, w.rodzaj);
    EXPECT_EQ(h.RedukcjaSztywnosci, w.redukcja);
    EXPECT_EQ(h.LiczbaPlaskich, 9);
    const auto g = Rekordy<TGrubosc>(p.GRU);
    ASSERT_EQ(g.size(), 1u);
    EXPECT_DOUBLE_EQ(g[0].h, 0.2);
    EXPECT_DOUBLE_EQ(g[0].Wartosc32, w.prefabrykat);
    EXPECT_EQ(Istnieje("SKU"), w.obciazenia);
    EXPECT_EQ(Istnieje("WAR"), w.obciazenia);
    EXPECT_EQ(h.LiczbaSchematow, w.obciazenia ? 1 : 0);
  }
}

// A plain plate of 0,2 m made orthotropic: its group becomes 0 in the plain
// place and 0,2 m in the three orthotropic ones, with a rib record of group
// 1 whose fibres lie at half of it, 0,1 m. Made a filigree plate next, the
// group takes its 0,2 m back from the X place (not a thickness of 0) and the
// precast slab of 0,05 m; the rib record stays for the thickness menu.
TEST_F(ZmianaTypu, OrthotropicPlateAndThenAFiligreePlateKeepTheThickness) {
  ASSERT_NO_FATAL_FAILURE(PlytaDwaNaDwa());
  const std::string d = "TFormZmienTypP.";
  ASSERT_EQ(Uruchom("Tobrin6", Zmien("set " + d + "RadioButtonGz 1\nclick " + d +
                                     "ButtonOK\nanswer \"Zamienić na płytę ortotropową?\" Tak\n"
                                     "answer \"Sprawdź grubości\" OK\n")),
            0)
      << wynik_.Bledy;
  PlikiZadania& p = E().Pliki();
  EXPECT_EQ(Naglowek().RodzajPlyty, 1);
  auto g = Rekordy<TGrubosc>(p.GRU);
  ASSERT_EQ(g.size(), 1u);
  EXPECT_EQ(g[0].h, 0);
  EXPECT_DOUBLE_EQ(g[0].T, 0.2);
  EXPECT_DOUBLE_EQ(g[0].Y, 0.2);
  EXPECT_DOUBLE_EQ(g[0].C, 0.2);
  const auto grw = Rekordy<TGruboscZebrowana>(p.GRW);
  ASSERT_EQ(grw.size(), 1u);
  EXPECT_EQ(grw[0].Grupa, 1);
  for (double v : {grw[0].WloknaX[0], grw[0].WloknaX[1], grw[0].WloknaY[0], grw[0].WloknaY[1]}) EXPECT_DOUBLE_EQ(v, 0.1);

  ASSERT_EQ(Uruchom("Tobrin6", Zmien("set " + d + "RadioButtonFil 1\nclick " + d +
                                     "ButtonOK\nanswer \"Zamienić na płytę typu Filigran?\" Tak\n"
                                     "answer \"Sprawdź grubości\" OK\n")),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Naglowek().RodzajPlyty, 2);
  g = Rekordy<TGrubosc>(p.GRU);
  ASSERT_EQ(g.size(), 1u);
  EXPECT_DOUBLE_EQ(g[0].h, 0.2);
  EXPECT_EQ(g[0].T, 0);
  EXPECT_EQ(g[0].Y, 0);
  EXPECT_EQ(g[0].C, 0);
  EXPECT_DOUBLE_EQ(g[0].Wartosc32, 0.05);
}

// A 3-D object of bars only turned into a plate would keep no element: the
// change is refused, the model files keep their bytes and the task stays a
// 3-D object.
TEST_F(ZmianaTypu, ChangeThatWouldLeaveNoElementIsRefused) {
  ASSERT_NO_FATAL_FAILURE(PlaskaRama());
  TNaglowekZadania h = Naglowek();
  h.TypModelu = 10;
  // A shell model has its mesh cell (the program asks for it otherwise).
  h.OczkoX = h.OczkoY = 0.3f;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  std::map<std::string, std::vector<std::uint8_t>> przed;
  for (const char* r : {"WEZ", "BEL", "POD", "TYP", "WAR", "LIB", "MAT", "PRZ"}) przed[r] = Bajty(r);
  const std::string d = "TFormZmienTypP.";
  ASSERT_EQ(Uruchom("Tobrin6", Zmien("set " + d + "RadioButtonPlyta 1\nclick " + d +
                                     "ButtonOK\nanswer \"Zamienić model na Płytę?\" Tak\n"
                                     "answer \"Model nie zawiera elementów płaskich\" OK\n")),
            0)
      << wynik_.Bledy;
  for (const auto& [r, b] : przed) EXPECT_EQ(Bajty(r), b) << r;
  EXPECT_EQ(Naglowek().TypModelu, 10);
  EXPECT_EQ(Naglowek().LiczbaPretow, 3);
  EXPECT_FALSE(Istnieje("PLY"));
}

// A 3 × 3 m plate in 1 m cells (16 nodes at x, y = 0..3) turned into an
// axisymmetric model: "Tylko siatka" stays checked, so its load goes; the
// smallest radius asked for, 2 m, moves every node by 2 m along the radius
// (x = 2..5). A plate with a node off the XY plane is refused and its files
// keep their bytes.
TEST_F(ZmianaTypu, PlateIntoAnAxisymmetricModelAtTheGivenRadius) {
  const std::string ds = "TFormStartPlyty.", d = "TFormZmienTypP.";
  auto plyta = [&] {
    for (const char* r : {"OGL", "WEZ", "PLY", "MAT", "GRU", "GRP", "WAR", "SKU"}) fs::remove(Plik(r));
    NoweZadanie(9);
    ASSERT_EQ(Uruchom("Tobrin6", "set " + ds + "EditdX 1 m\nset " + ds + "EditdY 1 m\nclick " + ds +
                                     "ButtonOK\nanswer \"Zawsze kończ\" OK\n"),
              0)
        << wynik_.Bledy;
    PlikiZadania& p = E().Pliki();
    TSchematObciazen s{};
    s.Atrybut = Staly;
    s.SilySkupione = 1;
    ASSERT_EQ(p.WAR.ZapiszWszystkie(std::vector<TSchematObciazen>{s}), StanPliku::Ok);
    ASSERT_EQ(p.SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{TSilaSkupiona{1, 1, {0, 0, -5}, {}}}),
              StanPliku::Ok);
    TNaglowekZadania h = Naglowek();
    h.LiczbaSchematow = 1;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(p.OGL, h), StanPliku::Ok);
  };
  ASSERT_NO_FATAL_FAILURE(plyta());
  const std::vector<TWezel> przed = Rekordy<TWezel>(E().Pliki().WEZ);
  ASSERT_EQ(przed.size(), 16u);
  ASSERT_EQ(Uruchom("Tobrin6", Zmien("set " + d + "RadioButtonOS 1\nexpect " + d + "CheckBoxSiatka 1\nclick " + d +
                                     "ButtonOK\nanswer \"Osiową symetrię?\" Tak\n"
                                     "answer \"Model zawiera tylko siatkę\" OK\n"
                                     "expect TFormOdchylka.EditOdchylka 0,0 m\n"
                                     "set TFormOdchylka.EditOdchylka 2 m\n"
                                     "click TFormOdchylka.ButtonOK\n")),
            0)
      << wynik_.Bledy;
  TNaglowekZadania h = Naglowek();
  EXPECT_EQ(h.TypModelu, 7);
  EXPECT_EQ(h.RodzajPlyty, 0);
  EXPECT_EQ(h.LiczbaPlaskich, 9);
  EXPECT_EQ(h.LiczbaSchematow, 0);
  EXPECT_FALSE(Istnieje("SKU"));
  EXPECT_FALSE(Istnieje("WAR"));
  const std::vector<TWezel> po = Rekordy<TWezel>(E().Pliki().WEZ);
  ASSERT_EQ(po.size(), przed.size());
  double rmin = 1e9, rmax = -1e9;
  for (std::size_t i = 0; i < po.size(); ++i) {
    EXPECT_NEAR(po[i].x, przed[i].x + 2, 1e-9) << "node " << i + 1;
    EXPECT_NEAR(po[i].y, przed[i].y, 1e-9) << "node " << i + 1;
    rmin = std::min<double>(rmin, po[i].x), rmax = std::max<double>(rmax, po[i].x);
  }
  EXPECT_NEAR(rmin, 2, 1e-9);
  EXPECT_NEAR(rmax, 5, 1e-9);

  ASSERT_NO_FATAL_FAILURE(plyta());
  auto w = Rekordy<TWezel>(E().Pliki().WEZ);
  w[5].z = 0.5;
  ASSERT_EQ(E().Pliki().WEZ.ZapiszWszystkie(w), StanPliku::Ok);
  std::map<std::string, std::vector<std::uint8_t>> pliki;
  for (const char* r : {"WEZ", "PLY", "WAR", "SKU", "GRU"}) pliki[r] = Bajty(r);
  ASSERT_EQ(Uruchom("Tobrin6", Zmien("set " + d + "RadioButtonOS 1\nclick " + d +
                                     "ButtonOK\nanswer \"Osiową symetrię?\" Tak\n"
                                     "answer \"wymaga modelu w płaszczyźnie XY\" OK\n")),
            0)
      << wynik_.Bledy;
  for (const auto& [r, b] : pliki) EXPECT_EQ(Bajty(r), b) << r;
  EXPECT_EQ(Naglowek().TypModelu, 9);
}

}  // namespace
}  // namespace qd6::edytor::test
