// Non-linear statics along the whole road: "Statyka nieliniowa" chosen in
// the calculate options, the real Kalder6 iterating on the states of
// one-sided and gap supports and of tension-free subsoil, the results read
// back against the closed forms of the state the iteration must end in.
//
// Units: E in MPa x 1000 = kPa, J in cm4 / 1e8 = m4.
#include "solver/tests/droga/droga.h"

#include "common/rekordy_podpor.h"

namespace qd6::droga {
namespace {

class StatykaNieliniowa : public TestDrogi {
 protected:
  void Opcje(int iteracje, const char* dokladnosc) { OpcjeObliczen(RodzajObliczenZadania::StatykaNieliniowa, iteracje, dokladnosc); }
  // A straight beam (model type 3, in XY, loads along Y) of n bars over L.
  void Belka(int n, double L, std::vector<TPodpora> podpory) {
    std::vector<TWezel> wezly;
    std::vector<TPret> prety;
    for (int i = 0; i <= n; ++i) wezly.push_back(TWezel{L * i / n, 0, 0});
    for (int i = 1; i <= n; ++i) prety.push_back(Pret(i, i + 1));
    Zapisz(3, wezly, prety, {}, podpory);
  }
  // The one section as an outline 1 m x 1 m (z' across, y' up, in mm): the
  // width of a beam on subsoil.
  void PrzekrojMetrowy() {
    std::vector<TPrzekroj> prz;
    ASSERT_EQ(this->P().PRZ.CzytajWszystkie(prz), StanPliku::Ok);
    const double punkty[4][2] = {{-500, -500}, {500, -500}, {500, 500}, {-500, 500}};
    prz.at(0).LiczbaPunktow = 4;
    for (int q = 0; q < 4; ++q) prz[0].Punkty[q][0] = punkty[q][0], prz[0].Punkty[q][1] = punkty[q][1];
    EXPECT_EQ(this->P().PRZ.ZapiszWszystkie(prz), StanPliku::Ok);
  }
  // A strip h thick of a plate or shell (model type `typ`, in XY), L long
  // and b wide, of n x 1 elements: nodes 1 .. n + 1 along y = 0,
  // n + 2 .. 2n + 2 along y = b.
  void PasekPlyty(int typ, int n, double L, double b, std::vector<TPodpora> podpory, double h = 2) {
    TGrubosc g{};
    g.h = h;
    EXPECT_EQ(this->P().GRU.ZapiszWszystkie(std::vector<TGrubosc>{g}), StanPliku::Ok);
    H().OczkoX = H().OczkoY = 0.3f;
    std::vector<TWezel> wezly;
    for (int j = 0; j <= 1; ++j)
      for (int i = 0; i <= n; ++i) wezly.push_back(TWezel{L * i / n, b * j, 0});
    std::vector<TElementPlaski> el;
    for (int i = 1; i <= n; ++i) el.push_back(Plaski(i, i + 1, n + 2 + i, n + 1 + i));
    Zapisz(typ, wezly, {}, el, podpory);
  }
  // Elements 1 .. n on tension-free Winkler subsoil of k (MPa/m), and one
  // load case of point forces.
  void PodlozeBezRozciagania(double k, int n) {
    TPodloze t{};
    t.C = static_cast<float>(k);
    t.Jednostronne = 1;
    PodlozeWinklera(t, n);
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    Schematy({s});
  }
  // A very stiff footing beam (EI of 1e9 cm4 sections 1 m wide) of n bars
  // over L on tension-free Winkler subsoil of k (MPa/m), held along X at
  // its first node, N (kN) down at e from its middle.
  void Fundament(double L, double e, double N, double k, int n) {
    Wlasciwosci(200000, 0.3, 0, 10000, 1e9, 1e9, 1e9);
    ASSERT_NO_FATAL_FAILURE(PrzekrojMetrowy());
    Belka(n, L, {Podpora(1, 1, {0})});
    PodlozeBezRozciagania(k, n);
    const int obciazony = static_cast<int>(std::lround((L / 2 + e) / L * n)) + 1;
    EXPECT_EQ(this->P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(obciazony, {0, -static_cast<float>(N), 0})}),
              StanPliku::Ok);
  }
};

// Two spans of L = 3 m (EI = 6000 kNm2), q = 10 kN/m down and F = 45 kN up
// at the middle support, which is of kind 7: rigid (1e6 kN/mm) when pressed
// down, nothing when lifted. The continuous beam would pull the support
// down by 1.25 q L - F = -7.5 kN, so it lifts: the run ends with it free
// and the two end reactions of the 6 m simple beam, q L - F / 2 = 7.5 kN.
TEST_F(StatykaNieliniowa, PodporaSrodkowaOdrywaSie) {
  const double L = 3, q = 10, F = 45;
  Wlasciwosci(200000, 0.3, 0, 100, 1000, 3000, 3000, {{0, 1e6f, 0, 0, 0, 0}});
  std::vector<TTypPodpory> typy;
  ASSERT_EQ(this->P().TYP.CzytajWszystkie(typy), StanPliku::Ok);
  typy.at(1).Rodzaj = TRodzajPodpory::PodatnaLamana;
  EXPECT_EQ(this->P().TYP.ZapiszWszystkie(typy), StanPliku::Ok);
  Belka(2, 2 * L, {Podpora(1, 1, {0, 1}), Podpora(2, 2, {1}), Podpora(3, 1, {1})});
  TSchematObciazen s = Schemat();
  s.LinioweNaPretach = 1;
  s.SilySkupione = 1;
  Schematy({s});
  ObciazenieLiniowe({0, -static_cast<float>(q), 0}, {1, 2});
  EXPECT_EQ(this->P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {0, static_cast<float>(F), 0})}), StanPliku::Ok);
  Opcje(20, "0,01");
  ASSERT_NO_FATAL_FAILURE(LiczIteracyjnie(0.01));
  const Wyniki w = Wczytaj(1);
  EXPECT_NEAR(w.R(2, 1), 0.0, 1e-6);
  EXPECT_TRUE(Blisko(w.R(1, 1), q * L - F / 2, 1e-5));
  EXPECT_TRUE(Blisko(w.R(3, 1), q * L - F / 2, 1e-5));
  // The middle moves as the middle of the 6 m simple beam: up by
  // F (2L)^3 / 48 EI less 5 q (2L)^4 / 384 EI (5.6 mm).
  const double EI = 6000, l = 2 * L;
  EXPECT_TRUE(Blisko(w.U(2, 1), F * l * l * l / (48 * EI) - 5 * q * std::pow(l, 4) / (384 * EI), 1e-4));
}

// The lifting middle support as a plate strip (model type 9) 6 m long and
// 1 m wide, 0.2 m thick, E = 30000 MPa, nu = 0 (D b = 20000 kNm2), in 12
// x 1 elements, held at both ends and at its middle line by supports of
// ".NPD" that can only push (one-sided in w); q = 10 kPa down as nodal
// forces of each node's part of the plan, F = 45 kN up shared by the two
// middle nodes. As the beam above the middle lifts: it carries nothing,
// the end lines (q L - F) / 2 = 7.5 kN each, and the middle rises by
// F L^3 / (48 D b) - 5 q L^4 / (384 D b) = 1.69 mm.
TEST_F(StatykaNieliniowa, PlytaOdrywaSieOdPodporySrodkowej) {
  const double L = 6, q = 10, F = 45, Db = 3e7 * 0.008 / 12;
  const int n = 12, srodek = n / 2 + 1;
  Wlasciwosci(30000, 0, 0, 100, 1000, 1000, 1000);
  std::vector<TPodpora> podpory;
  for (int wezel : {1, n + 1, srodek, n + 2, 2 * n + 2, srodek + n + 1}) podpory.push_back(Podpora(wezel, 1, {2}));
  PasekPlyty(9, n, L, 1, podpory, 0.2);
  std::vector<TPodporaNieliniowa> npd;
  for (int wezel : {1, n + 1, srodek, n + 2, 2 * n + 2, srodek + n + 1}) npd.push_back(PodporaJednostronna(wezel, 2));
  EXPECT_EQ(this->P().NPD.ZapiszWszystkie(npd), StanPliku::Ok);
  TSchematObciazen s = Schemat();
  s.SilySkupione = 1;
  Schematy({s});
  std::vector<TSilaSkupiona> sily;
  const double h = L / n;
  for (int j = 0; j <= 1; ++j)
    for (int i = 0; i <= n; ++i) {
      double Fz = -q * h * 0.5 * (i == 0 || i == n ? 0.5 : 1.0);
      if (i == n / 2) Fz += F / 2;
      sily.push_back(Sila(j * (n + 1) + i + 1, {0, 0, static_cast<float>(Fz)}));
    }
  EXPECT_EQ(this->P().SKU.ZapiszWszystkie(sily), StanPliku::Ok);
  Opcje(20, "0,01");
  ASSERT_NO_FATAL_FAILURE(LiczIteracyjnie(0.01));
  const Wyniki w = Wczytaj(1);
  EXPECT_NEAR(w.R(srodek, 2), 0.0, 1e-6);
  EXPECT_NEAR(w.R(srodek + n + 1, 2), 0.0, 1e-6);
  EXPECT_TRUE(Blisko(w.R(1, 2) + w.R(n + 2, 2), (q * L - F) / 2, 1e-4));
  EXPECT_TRUE(Blisko(w.R(n + 1, 2) + w.R(2 * n + 2, 2), (q * L - F) / 2, 1e-4));
  // The rise is the difference of two deflections of some 10 mm each; the
  // mesh is within 1 % of each.
  const double wF = F * L * L * L / (48 * Db), wq = 5 * q * std::pow(L, 4) / (384 * Db);
  EXPECT_NEAR(w.U(srodek, 2), wF - wq, 0.01 * wF);
}

// The same two spans under q alone, the middle support a rigid support of
// ".NPD" with a gap of 5 mm below it: the beam closes the gap (the 6 m
// simple beam would sag 5 q (2L)^4 / 384 EI = 28.1 mm) and the support
// takes R = (28.125 mm - 5 mm) 48 EI / (2L)^3 = 30.83 kN; the middle
// settles by the gap. With the required accuracy 0 the run ends the same:
// once the states settle the last two solutions agree to the last digit.
TEST_F(StatykaNieliniowa, PodporaZeSzczelinaZamykaSie) {
  const double L = 3, q = 10, EI = 6000, l = 2 * L, szczelina = 0.005;
  for (const char* dokladnosc : {"0,01", "0"}) {
    SCOPED_TRACE(dokladnosc);
    TearDown();
    SetUp();
    Wlasciwosci(200000, 0.3, 0, 100, 1000, 3000, 3000);
    Belka(2, l, {Podpora(1, 1, {0, 1}), Podpora(2, 1, {1}), Podpora(3, 1, {1})});
    EXPECT_EQ(this->P().NPD.ZapiszWszystkie(std::vector<TPodporaNieliniowa>{PodporaZeSzczelina(2, 1, -5, 5)}),
              StanPliku::Ok);
    TSchematObciazen s = Schemat();
    s.LinioweNaPretach = 1;
    Schematy({s});
    ObciazenieLiniowe({0, -static_cast<float>(q), 0}, {1, 2});
    Opcje(20, dokladnosc);
    ASSERT_NO_FATAL_FAILURE(LiczIteracyjnie(dokladnosc[1] ? 0.01 : 0));
    const Wyniki w = Wczytaj(1);
    const double ugiecie = 5 * q * std::pow(l, 4) / (384 * EI);
    const double R = (ugiecie - szczelina) * 48 * EI / (l * l * l);
    EXPECT_TRUE(Blisko(w.R(2, 1), R, 1e-4));
    EXPECT_TRUE(Blisko(w.U(2, 1), -szczelina, 1e-4));
    EXPECT_TRUE(Blisko(w.R(1, 1), (q * l - R) / 2, 1e-4));
  }
}

// The non-linear support records damaged after the editor wrote them (a
// file cut inside a record): the run stops with "Zadanie zniszczone" and
// the file's name before it computes, leaves no results, no iteration
// records and no temp files, and the file as it found it.
TEST_F(StatykaNieliniowa, UszkodzoneRekordyPodporNieliniowych) {
  for (const char* plik : {"NPD", "ZPD"}) {
    SCOPED_TRACE(plik);
    TearDown();
    SetUp();
    Wlasciwosci(200000, 0.3, 0, 100, 1000, 3000, 3000);
    Belka(2, 6, {Podpora(1, 1, {0, 1}), Podpora(2, 1, {1}), Podpora(3, 1, {1})});
    EXPECT_EQ(this->P().NPD.ZapiszWszystkie(std::vector<TPodporaNieliniowa>{PodporaJednostronna(2, 1)}), StanPliku::Ok);
    TZmianaPodporyNieliniowej z{};
    z.Wezel = 2;
    z.Skladowa = 2;
    z.Punkty[0].Ugiecie = 50, z.Punkty[0].Sztywnosc = 100;
    EXPECT_EQ(this->P().ZPD.ZapiszWszystkie(std::vector<TZmianaPodporyNieliniowej>{z}), StanPliku::Ok);
    TSchematObciazen s = Schemat();
    s.LinioweNaPretach = 1;
    Schematy({s});
    ObciazenieLiniowe({0, -10, 0}, {1, 2});
    Opcje(20, "0,01");
    ASSERT_NO_FATAL_FAILURE(Oblicz());
    fs::resize_file(folder_ / (std::string("Test.") + plik), 100);
    const auto przed = Bajty(Plik(plik));
    ASSERT_NO_FATAL_FAILURE(KoniecBezWynikow("Zadanie zniszczone"));
    EXPECT_EQ(Bajty(Plik(plik)), przed);
  }
}

// A very stiff footing beam 4 m long and b = 1 m wide on tension-free
// Winkler subsoil (k = 10 MPa/m), N = 300 kN down at e = 1 m from its
// middle, beyond the kern (L/6): as for a rigid footing the contact spans
// 3 (L/2 - e) = 3 m from the loaded end, with the edge pressure
// 2 N / (3 b (L/2 - e)) = 200 kPa there (a settlement of 20 mm).
TEST_F(StatykaNieliniowa, FundamentNaPodlozuBezRozciagania) {
  const double L = 4, b = 1, e = 1, N = 300, k = 10;
  const int n = 80;
  ASSERT_NO_FATAL_FAILURE(Fundament(L, e, N, k, n));
  Opcje(50, "0,001");
  ASSERT_NO_FATAL_FAILURE(LiczIteracyjnie(0.001));
  const Wyniki w = Wczytaj(1);
  // The settlement is linear along the stiff beam: its zero marks the end
  // of the contact, its value at the loaded end the edge pressure.
  const double u0 = w.U(1, 1), uL = w.U(n + 1, 1);
  ASSERT_LT(uL, 0.0);
  const double zero = u0 / (u0 - uL) * L;
  EXPECT_NEAR(L - zero, 3 * (L / 2 - e), 0.05);
  EXPECT_TRUE(Blisko(-uL * k * 1000, 2 * N / (3 * b * (L / 2 - e)), 0.02));
}

// The same footing in second order and in the selection of cable tensions:
// the contact rules of subsoil act in the non-linear statics alone, so
// these runs say that the subsoil is worked linearly and rest the footing
// on springs that pull as well as press. The rigid footing on linear
// springs settles by N / (k b L) (1 + 12 e x' / L^2) along x' from its
// middle: the loaded end 18.75 mm down, the far end 3.75 mm up (the
// subsoil there pulling on it by 37.5 kPa), where the non-linear statics
// lifts it free.
TEST_F(StatykaNieliniowa, PodlozeBezRozciaganiaLinioweWInnychRodzajach) {
  const double L = 4, b = 1, e = 1, N = 300, k = 10;
  const int n = 80;
  for (const RodzajObliczenZadania rodzaj : {RodzajObliczenZadania::DrugiRzad, RodzajObliczenZadania::NaciagiCiegien}) {
    SCOPED_TRACE(static_cast<int>(rodzaj));
    TearDown();
    SetUp();
    ASSERT_NO_FATAL_FAILURE(Fundament(L, e, N, k, n));
    OpcjeObliczen(rodzaj, 10, "0,01");
    ASSERT_NO_FATAL_FAILURE(Oblicz());
    // The notice comes first; a selection with no pretension to correct
    // never reaches its accuracy and says so.
    std::string odpowiedzi = "answer \"podłoże\" OK\n";
    if (rodzaj == RodzajObliczenZadania::NaciagiCiegien) odpowiedzi += "answer \"Dokładność rozwiązania\" OK\n";
    const auto w6 = Kalder6(odpowiedzi);
    ASSERT_EQ(w6.kod, 0) << w6.bledy;
    EXPECT_EQ(PlikiTymczasowe(), std::vector<std::string>{});
    const Wyniki w = Wczytaj(1);
    const double srednie = N / (k * 1000 * b * L);
    EXPECT_TRUE(Blisko(w.U(n + 1, 1), -srednie * (1 + 6 * e / L), 1e-3)) << w.U(n + 1, 1);
    EXPECT_TRUE(Blisko(w.U(1, 1), -srednie * (1 - 6 * e / L), 1e-3)) << w.U(1, 1);
  }
}

// The same footing as a plate strip (model type 9) of 40 x 1 square
// elements, 4 m long, b = 1 m wide, 2 m thick of E = 3e5 MPa (rigid against
// the subsoil: lambda L = 0.24), each element on tension-free Winkler
// subsoil of k = 10 MPa/m, N = 300 kN down along the line x = L/2 + e =
// 3 m, half at each edge node. The rigid footing's closed form again: the
// contact spans 3 (L/2 - e) = 3 m from the loaded end with the edge
// pressure 2 N / (3 b (L/2 - e)) = 200 kPa; the lifted metre carries
// nothing, and the subsoil forces of the run sum to N. A shell (model type
// 10) of the same strip, held in its plane at two nodes, rests the same.
TEST_F(StatykaNieliniowa, PlytaFundamentowaNaPodlozuBezRozciagania) {
  const double L = 4, b = 1, e = 1, N = 300, k = 10;
  const int n = 40;
  for (const int typ : {9, 10}) {
    SCOPED_TRACE(typ);
    TearDown();
    SetUp();
    Wlasciwosci(300000, 0, 0, 100, 1000, 1000, 1000);
    // The shell is held in its plane.
    std::vector<TPodpora> podpory;
    if (typ == 10) podpory = {Podpora(1, 1, {0, 1}), Podpora(n + 1, 1, {1})};
    PasekPlyty(typ, n, L, b, podpory);
    PodlozeBezRozciagania(k, n);
    const int obciazony = static_cast<int>(std::lround((L / 2 + e) / L * n)) + 1;
    const float pol = static_cast<float>(-N / 2);
    EXPECT_EQ(this->P().SKU.ZapiszWszystkie(
                  std::vector<TSilaSkupiona>{Sila(obciazony, {0, 0, pol}), Sila(obciazony + n + 1, {0, 0, pol})}),
              StanPliku::Ok);
    Opcje(50, "0,001");
    ASSERT_NO_FATAL_FAILURE(LiczIteracyjnie(0.001));
    // The displacements: the supports of the shell hold it in its plane
    // only.
    const std::map<int, double> ugiecia = UgieciaWezlow();
    auto W = [&](int wezel) { return ugiecia.at(wezel); };
    const double u0 = W(1), uL = W(n + 1);
    ASSERT_LT(uL, 0.0);
    ASSERT_GT(u0, 0.0);
    const double zero = u0 / (u0 - uL) * L;
    EXPECT_NEAR(L - zero, 3 * (L / 2 - e), 0.05);
    EXPECT_TRUE(Blisko(-uL * k * 1000, 2 * N / (3 * b * (L / 2 - e)), 0.02));
    // Both edges settle alike.
    EXPECT_NEAR(W(2 * n + 2), uL, 1e-6);
    std::vector<TWynikPodloza> swg;
    ASSERT_EQ(PlikZadania((folder_ / "Test.SWG").string(), sizeof(TWynikPodloza)).CzytajWszystkie(swg),
              StanPliku::Ok);
    ASSERT_EQ(swg.size(), static_cast<std::size_t>(n));
    double suma = 0;
    for (const auto& r : swg)
      for (int q = 0; q < 4; ++q) {
        suma += r.Sily[3 * q + 2];
        // No node pulls on the subsoil (pressure positive).
        EXPECT_GE(r.Sily[3 * q + 2], -1e-6) << r.Element << " " << q;
      }
    EXPECT_TRUE(Blisko(std::fabs(suma), N, 1e-3)) << suma;
  }
}

// The footing as a wall standing on its foot: a wall (model type 8, in XY)
// 4 m long, 2 m high and t = 1 m thick of E = 3e5 MPa in 20 x 4 elements,
// its foot's sides on tension-free Winkler subsoil of k = 10 MPa/m, held
// along X at its first foot node, N = 300 kN down at the top at x = 3 m.
// The rigid footing's closed form: contact over 3 (L/2 - e) = 3 m from the
// loaded end, the edge pressure 2 N / (3 t (L/2 - e)) = 200 kPa (a
// settlement of 20 mm). A shell worked as a wall (type 10 in XZ) alike.
TEST_F(StatykaNieliniowa, TarczaNaPodlozuBezRozciagania) {
  const double L = 4, Hs = 2, t = 1, e = 1, N = 300, k = 10;
  const int nx = 20, ny = 4;
  for (const int typ : {8, 10}) {
    SCOPED_TRACE(typ);
    TearDown();
    SetUp();
    const bool powloka = typ == 10;
    Wlasciwosci(300000, 0, 0, 100, 1000, 1000, 1000);
    TGrubosc g{};
    g.h = t;
    EXPECT_EQ(this->P().GRU.ZapiszWszystkie(std::vector<TGrubosc>{g}), StanPliku::Ok);
    H().OczkoX = H().OczkoY = 0.3f;
    if (powloka) H().TylkoTarcza = 1;
    std::vector<TWezel> wezly;
    for (int j = 0; j <= ny; ++j)
      for (int i = 0; i <= nx; ++i) {
        const double x = L * i / nx, y = Hs * j / ny;
        wezly.push_back(powloka ? TWezel{x, 0, y} : TWezel{x, y, 0});
      }
    auto W = [&](int i, int j) { return j * (nx + 1) + i + 1; };
    std::vector<TElementPlaski> el;
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) el.push_back(Plaski(W(i, j), W(i + 1, j), W(i + 1, j + 1), W(i, j + 1)));
    Zapisz(typ, wezly, {}, el, {Podpora(1, 1, {0})});
    H().RodzajPodloza = 3;
    TPodloze p{};
    p.Numer = 1;
    p.C = static_cast<float>(k);
    p.Jednostronne = 1;
    EXPECT_EQ(this->P().TGR.ZapiszWszystkie(std::vector<TPodloze>{p}), StanPliku::Ok);
    std::vector<TPodlozeElementu> egr;
    for (int i = 0; i < nx; ++i) {
      TPodlozeElementu b{};
      b.Element = i + 1, b.Wezel1 = W(i, 0), b.Wezel2 = W(i + 1, 0), b.Opis = 1;
      egr.push_back(b);
    }
    EXPECT_EQ(this->P().EGR.ZapiszWszystkie(egr), StanPliku::Ok);
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    Schematy({s});
    const int pion = powloka ? 2 : 1;
    std::array<float, 3> F{0, 0, 0};
    F[pion] = -static_cast<float>(N);
    const int obciazony = W(static_cast<int>(std::lround((L / 2 + e) / L * nx)), ny);
    EXPECT_EQ(this->P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(obciazony, F)}), StanPliku::Ok);
    Opcje(50, "0,001");
    ASSERT_NO_FATAL_FAILURE(LiczIteracyjnie(0.001));
    const Wyniki w = Wczytaj(1);
    const double u0 = w.U(W(0, 0), pion), uL = w.U(W(nx, 0), pion);
    ASSERT_LT(uL, 0.0);
    ASSERT_GT(u0, 0.0);
    const double zero = u0 / (u0 - uL) * L;
    EXPECT_NEAR(L - zero, 3 * (L / 2 - e), 0.05);
    EXPECT_TRUE(Blisko(-uL * k * 1000, 2 * N / (3 * t * (L / 2 - e)), 0.02));
  }
}

// Friction of Winkler subsoil: a rigid footing beam 4 m long and 1 m wide
// on k = kt = 10 MPa/m (normal and tangential) with mu = 0.3, held along
// its axis only by a spring of 10 kN/mm at its first node, N = 400 kN down
// over its length (100 kPa) and H = 200 kN along it. The subsoil's
// tangential springs alone would take some 160 kN of H, beyond mu N =
// 120 kN: the nodes slide, the subsoil carries the friction mu N against
// H, the spring the rest, 80 kN, and the footing moves by 80 / 10000 m =
// 8 mm.
TEST_F(StatykaNieliniowa, TarciePodlozaPrzekazujeResztePodporze) {
  const double L = 4, k = 10, mu = 0.3, N = 400, Hx = 200, K = 10000;
  const int n = 8;
  Wlasciwosci(200000, 0.3, 0, 10000, 1e9, 1e9, 1e9, {{static_cast<float>(K / 1000), 0, 0, 0, 0, 0}});
  ASSERT_NO_FATAL_FAILURE(PrzekrojMetrowy());
  Belka(n, L, {Podpora(1, 2, {0})});
  TPodloze t{};
  t.C = static_cast<float>(k);
  t.Styczne = 1;
  t.Wartosc52 = static_cast<float>(k);
  t.Wartosc80 = static_cast<float>(mu);
  PodlozeWinklera(t, n);
  TSchematObciazen s = Schemat();
  s.SilySkupione = 1;
  Schematy({s});
  std::vector<TSilaSkupiona> sily;
  for (int i = 1; i <= n + 1; ++i) {
    const float Fy = static_cast<float>(-N / n * (i == 1 || i == n + 1 ? 0.5 : 1.0));
    sily.push_back(Sila(i, {i == n + 1 ? static_cast<float>(Hx) : 0.0f, Fy, 0}));
  }
  EXPECT_EQ(this->P().SKU.ZapiszWszystkie(sily), StanPliku::Ok);
  Opcje(30, "0,001");
  ASSERT_NO_FATAL_FAILURE(LiczIteracyjnie(0.001));
  const Wyniki w = Wczytaj(1);
  EXPECT_TRUE(Blisko(w.R(1, 0), -(Hx - mu * N), 1e-3)) << w.R(1, 0);
  EXPECT_TRUE(Blisko(w.U(1, 0), (Hx - mu * N) / K, 1e-3));
  EXPECT_TRUE(Blisko(w.U(n + 1, 0), (Hx - mu * N) / K, 1e-3));
}

// The bearing limit of Winkler subsoil: a rigid footing 4 m long and 1 m
// wide on k = 10 MPa/m with the limit pressure 100 kPa, held at its middle
// by a spring of K = 20 kN/mm (and against turning), N = 1200 kN down
// there. Without the limit it would settle by N / (K + k b L) = 20 mm under
// 200 kPa; at the limit the subsoil carries 100 kPa x b L = 400 kN and no
// more, the spring the other 800 kN, and the footing settles by 800 / K =
// 40 mm. The same as a beam, a plate and a shell.
TEST_F(StatykaNieliniowa, NosnoscPodlozaWinkleraPrzekazujeResztePodporze) {
  const double L = 4, b = 1, k = 10, K = 20000, N = 1200, granica = 100;
  const double nosnosc = granica * b * L, w = (N - nosnosc) / K;
  const int n = 8;
  for (const int typ : {3, 9, 10}) {
    SCOPED_TRACE(typ);
    TearDown();
    SetUp();
    const bool pret = typ == 3;
    const int srodek = n / 2 + 1;
    // Supports of the middle: the spring (half at each of the plate's two
    // middle nodes), rigid against turning; a shell held in its plane too.
    const float sprezyna = static_cast<float>((pret ? K : K / 2) / 1000);
    const std::array<float, 6> podparcie = pret ? std::array<float, 6>{0, sprezyna, 0, 0, 0, 1e6f}
                                                : std::array<float, 6>{0, 0, sprezyna, 1e6f, 1e6f, 0};
    Wlasciwosci(300000, 0, 0, 10000, 1e9, 1e9, 1e9, {podparcie});
    TPodloze t{};
    t.C = static_cast<float>(k);
    t.Ograniczone = 1;
    t.GranicaNosnosci = static_cast<float>(granica);
    t.GranicaOdrywania = -1e6f;
    std::vector<TSilaSkupiona> sily;
    if (pret) {
      ASSERT_NO_FATAL_FAILURE(PrzekrojMetrowy());
      Belka(n, L, {Podpora(1, 1, {0}), Podpora(srodek, 2, {1, 5})});
      sily.push_back(Sila(srodek, {0, -static_cast<float>(N), 0}));
    } else {
      std::vector<TPodpora> podpory{Podpora(srodek, 2, {2, 3, 4}), Podpora(srodek + n + 1, 2, {2, 3, 4})};
      if (typ == 10) podpory.push_back(Podpora(1, 1, {0, 1})), podpory.push_back(Podpora(n + 1, 1, {1}));
      PasekPlyty(typ, n, L, b, podpory);
      sily.push_back(Sila(srodek, {0, 0, -static_cast<float>(N / 2)}));
      sily.push_back(Sila(srodek + n + 1, {0, 0, -static_cast<float>(N / 2)}));
    }
    PodlozeWinklera(t, n);
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    Schematy({s});
    EXPECT_EQ(this->P().SKU.ZapiszWszystkie(sily), StanPliku::Ok);
    Opcje(30, "0,001");
    ASSERT_NO_FATAL_FAILURE(LiczIteracyjnie(0.001));
    const Wyniki r = Wczytaj(1);
    const int pion = pret ? 1 : 2;
    EXPECT_TRUE(Blisko(-r.U(srodek, pion), w, 1e-3));
    const double sprezyny = pret ? r.R(srodek, pion) : r.R(srodek, pion) + r.R(srodek + n + 1, pion);
    EXPECT_TRUE(Blisko(sprezyny, N - nosnosc, 1e-3)) << sprezyny;
    std::vector<TWynikPodloza> swg;
    ASSERT_EQ(PlikZadania((folder_ / "Test.SWG").string(), sizeof(TWynikPodloza)).CzytajWszystkie(swg),
              StanPliku::Ok);
    double suma = 0;
    for (const auto& e : swg)
      for (int q = 0; q < (pret ? 2 : 4); ++q) suma += e.Sily[3 * q + pion];
    EXPECT_TRUE(Blisko(suma, nosnosc, 1e-3)) << suma;
  }
}

// A horizontal truss bar (model type 1, in XZ) 4 m long, EA = 2e5 kN,
// pinned at node 1; node 2 rests on a rigid support along X and Z with
// friction (code 3, mu = 0.3) and carries V = 100 kN down and H = 50 kN
// along X. The support could hold at most mu V = 30 kN of H: node 2
// slides, its support carries the friction force 30 kN against H, the pin
// the remaining 20 kN, which stretches the bar by 20 L / EA.
TEST_F(StatykaNieliniowa, PodporaZTarciemPrzesuwaSie) {
  const double V = 100, H = 50, mu = 0.3, L = 4, EA = 2e5;
  Wlasciwosci(200000, 0.3, 0, 10, 0, 0, 0);
  Zapisz(1, {{0, 0, 0}, {L, 0, 0}}, {Pret(1, 2)}, {}, {Podpora(1, 1, {0, 2}), Podpora(2, 1, {0, 2})});
  TPodporaNieliniowa n{};
  n.Wezel = 2;
  n.Obecna = 1;
  n.Skladowe[0].Skladowa = n.Skladowe[2].Skladowa = 1;
  n.SkladowaTarcia = 3;
  n.WspolczynnikTarcia = static_cast<float>(mu);
  EXPECT_EQ(this->P().NPD.ZapiszWszystkie(std::vector<TPodporaNieliniowa>{n}), StanPliku::Ok);
  TSchematObciazen s = Schemat();
  s.SilySkupione = 1;
  Schematy({s});
  EXPECT_EQ(this->P().SKU.ZapiszWszystkie(
                std::vector<TSilaSkupiona>{Sila(2, {static_cast<float>(H), 0, -static_cast<float>(V)})}),
            StanPliku::Ok);
  Opcje(20, "0,01");
  ASSERT_NO_FATAL_FAILURE(LiczIteracyjnie(0.01));
  const Wyniki w = Wczytaj(1);
  EXPECT_TRUE(Blisko(w.R(2, 2), V, 1e-6));
  EXPECT_TRUE(Blisko(w.R(2, 0), -mu * V, 1e-6));
  EXPECT_TRUE(Blisko(w.R(1, 0), -(H - mu * V), 1e-6));
  EXPECT_TRUE(Blisko(w.U(2, 0) - w.U(1, 0), (H - mu * V) * L / EA, 1e-4));
}

// The same bar held at node 2 along X by a spring of 100 kN/mm whose
// curve ("ZPD") softens it to 10 kN/mm beyond 2 mm (up to 50 mm), the bar
// (EA / L = 50 kN/mm) beside it: a pull of 450 kN would move node 2 by
// 3 mm at the first stiffness, so the spring ends on the second, node 2 at
// 450 / (10 + 50) = 7.5 mm, the spring carrying 75 kN of the pull.
TEST_F(StatykaNieliniowa, SprezynaZKrzywaMiekknie) {
  const double F = 450, L = 4, EA = 2e5, k2 = 1e4;
  Wlasciwosci(200000, 0.3, 0, 10, 0, 0, 0, {{100, 0, 1e6f, 0, 0, 0}});
  Zapisz(1, {{0, 0, 0}, {L, 0, 0}}, {Pret(1, 2)}, {}, {Podpora(1, 1, {0, 2}), Podpora(2, 2, {0, 2})});
  TPodporaNieliniowa n{};
  n.Wezel = 2;
  n.Obecna = 1;
  EXPECT_EQ(this->P().NPD.ZapiszWszystkie(std::vector<TPodporaNieliniowa>{n}), StanPliku::Ok);
  TZmianaPodporyNieliniowej z{};
  z.Wezel = 2;
  z.Skladowa = 1;
  z.Punkty[0].Ugiecie = 2, z.Punkty[0].Sztywnosc = 100;
  z.Punkty[1].Ugiecie = 50, z.Punkty[1].Sztywnosc = 10;
  EXPECT_EQ(this->P().ZPD.ZapiszWszystkie(std::vector<TZmianaPodporyNieliniowej>{z}), StanPliku::Ok);
  TSchematObciazen s = Schemat();
  s.SilySkupione = 1;
  Schematy({s});
  EXPECT_EQ(this->P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {static_cast<float>(F), 0, 0})}),
            StanPliku::Ok);
  Opcje(20, "0,01");
  ASSERT_NO_FATAL_FAILURE(LiczIteracyjnie(0.01));
  const Wyniki w = Wczytaj(1);
  const double u = F / (k2 + EA / L);
  EXPECT_TRUE(Blisko(w.U(2, 0), u, 1e-4));
  EXPECT_TRUE(Blisko(w.R(2, 0), -k2 * u, 1e-4));
  EXPECT_TRUE(Blisko(w.R(1, 0), -EA / L * u, 1e-4));
}

// Two spans of L = 3 m (EI = 6000 kNm2) under q = 10 kN/m, the middle
// support rigid but one-sided (".NPD", it can only push up), forced to move
// along Y by d. The continuous beam needs at the middle
// R = 5 q l / 8 + 48 EI d / l^3 with l = 2L (37.5 kN from q, 13.33 kN from
// 10 mm).
class PodporaJednostronnaWymuszona : public StatykaNieliniowa {
 protected:
  // q along Y on both spans, the middle support forced along Y by d (mm).
  Wyniki Licz(double q, float d) {
    Wlasciwosci(200000, 0.3, 0, 100, 1000, 3000, 3000);
    Belka(2, 6, {Podpora(1, 1, {0, 1}), Podpora(2, 1, {1}), Podpora(3, 1, {1})});
    EXPECT_EQ(this->P().NPD.ZapiszWszystkie(std::vector<TPodporaNieliniowa>{PodporaJednostronna(2, 1)}), StanPliku::Ok);
    TSchematObciazen s = Schemat();
    s.LinioweNaPretach = 1;
    s.Przemieszczenia = 1;
    Schematy({s});
    ObciazenieLiniowe({0, static_cast<float>(q), 0}, {1, 2});
    TPrzemieszczenieWymuszone p{};
    p.Wezel = 2;
    p.Schemat = 1;
    p.Rodzaj = TRodzajPrzemieszczenia::Zadane;
    p.U[1] = d;
    EXPECT_EQ(this->P().PRW.ZapiszWszystkie(std::vector<TPrzemieszczenieWymuszone>{p}), StanPliku::Ok);
    Opcje(20, "0,01");
    LiczIteracyjnie(0.01);
    return Wczytaj(1);
  }
  static constexpr double EI = 6000, l = 6;
};

// Lifted by 10 mm under q down, the support pushes and stays in contact:
// the continuous beam's reactions, the middle at the forced 10 mm.
TEST_F(PodporaJednostronnaWymuszona, PodnoszonaDocisnietaZostaje) {
  const double q = 10, d = 0.010;
  const Wyniki w = Licz(-q, 10);
  if (HasFatalFailure()) return;
  const double R = 5 * q * l / 8 + 48 * EI * d / (l * l * l);
  EXPECT_TRUE(Blisko(w.R(2, 1), R, 1e-4));
  EXPECT_TRUE(Blisko(w.R(1, 1), (q * l - R) / 2, 1e-4));
  EXPECT_TRUE(Blisko(w.U(2, 1), d, 1e-4));
}

// Pulled down by 10 mm under q up, the support would have to pull: it is
// released and its settlement no longer acts. The run ends as the 6 m
// simple beam under q up: ends -q l / 2 = -30 kN, the middle free, up by
// 5 q l^4 / 384 EI = 28.125 mm. The shares q L / 2 of both spans that sit
// at the middle node keep acting: only the settlement's force goes.
TEST_F(PodporaJednostronnaWymuszona, OsiadajacaOdrywaSie) {
  const double q = 10;
  const Wyniki w = Licz(q, -10);
  if (HasFatalFailure()) return;
  EXPECT_NEAR(w.R(2, 1), 0.0, 1e-6);
  EXPECT_TRUE(Blisko(w.R(1, 1), -q * l / 2, 1e-4));
  EXPECT_TRUE(Blisko(w.R(3, 1), -q * l / 2, 1e-4));
  EXPECT_TRUE(Blisko(w.U(2, 1), 5 * q * std::pow(l, 4) / (384 * EI), 1e-4));
}

}  // namespace
}  // namespace qd6::droga
