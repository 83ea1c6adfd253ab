// Load cases along the whole road: the per-case material factors of a
// multiple linear run (.ZMM) and the combinations of basic cases of a
// derived task (.DEF).
//
// E = 200000 MPa; trusses A = 10 cm2 (EA = 2e5 kN); beams Jz = 3000 cm4
// (EI = 6000 kNm2). Rigid supports are springs of 1e10 kN/m.
#include "solver/tests/droga/droga.h"

namespace qd6::droga {
namespace {


class SchematyObciazen : public TestDrogi {
 protected:
  // "Statyka liniowa" with "Zmienna struktura" ticked in the options dialog
  // of the calculate command: the multiple linear run, one pass per case.
  void StatykaWielokrotna() {
    edytor::StanEdytora().Obliczenia.Okno.PelneOpcje = [] { return true; };
    edytor::StanEdytora().Obliczenia.Okno.DialogOpcji = [](edytor::OpcjeObliczen& o) {
      o.Rodzaj = RodzajObliczenZadania::StatykaLiniowa;
      o.ZmiennaStruktura = true;
      return true;
    };
  }
  void ZmianaMaterialu(int schemat, int material, double mnoznik) {
    TZmianaMaterialuWSchemacie z{};
    z.Schemat = schemat;
    z.Material = material;
    z.Mnoznik = mnoznik;
    EXPECT_EQ(this->P().ZMM.ZapiszWszystkie(std::vector<TZmianaMaterialuWSchemacie>{z}), StanPliku::Ok);
  }
  // A simple beam (model type 3) of 6 m in two bars, on supports at its
  // ends, the point forces given at its middle node 2.
  void Belka(const std::vector<TSilaSkupiona>& sily, int schematy) {
    Wlasciwosci(200000, 0.3, 0, 100, 1000, 3000, 3000);
    Zapisz(3, {{0, 0, 0}, {3, 0, 0}, {6, 0, 0}}, {Pret(1, 2), Pret(2, 3)}, {},
           {Podpora(1, 1, {0, 1}), Podpora(3, 1, {1})});
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    Schematy(std::vector<TSchematObciazen>(static_cast<std::size_t>(schematy), s));
    EXPECT_EQ(this->P().SKU.ZapiszWszystkie(sily), StanPliku::Ok);
  }
  void ZapiszDef(int podstawowe, const std::vector<double>& def) {
    H().LiczbaSchematowPrzyObliczeniach = podstawowe;
    edytor::ZapiszNaglowekZadania(edytor::StanEdytora());
    ASSERT_EQ(this->P().DEF.ZapiszWszystkieSurowe(def.data(), def.size()), StanPliku::Ok);
  }
  // A run that does not start the results program by itself (analysis
  // kind 7 waits for "Wyniki"); `odpowiedz` answers the one message the
  // run must show, when given.
  kalder::test::WynikProgramu KalderBezWynikow(const std::string& odpowiedz = "") {
    fs::current_path(starty_.at(0).workingFolder);
    std::string skrypt = "program Kalder6\nclick TFormSolver.ButtonLicz\n";
    if (!odpowiedz.empty()) skrypt += "answer \"" + odpowiedz + "\" OK\n";
    return kalder::test::UruchomKalder6(starty_[0].arguments, skrypt);
  }
};

// A statically determinate truss (model type 1, in XZ): nodes 1 (0,0,0),
// 2 (4,0,0), 3 (2,0,3); pinned at 1, on a roller at 2; P = 10 kN down at 3.
// Joint 3: the two diagonals (sin = 3/sqrt13) take N = -P sqrt13 / 6 each;
// joint 1: the chord takes N12 = -N cos = P/3. The forces do not depend on
// the stiffness: case 2, with the modulus of the truss's material halved
// by .ZMM, has the same forces and twice the elastic part of the
// deflection: u3 = -P ((13 sqrt13 + 8) / 18 / (EA f) + 0.5/k).
TEST_F(SchematyObciazen, MnoznikMaterialuKratownicaStatycznieWyznaczalna) {
  const double P = 10, EA = 2e5;
  StatykaWielokrotna();
  Wlasciwosci(200000, 0.3, 0, 10, 0, 0, 0);
  Zapisz(1, {{0, 0, 0}, {4, 0, 0}, {2, 0, 3}}, {Pret(1, 2), Pret(2, 3), Pret(3, 1)}, {},
         {Podpora(1, 1, {0, 2}), Podpora(2, 1, {2})});
  TSchematObciazen s = Schemat();
  s.SilySkupione = 1;
  Schematy({s, s});
  const float p = static_cast<float>(P);
  EXPECT_EQ(this->P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(3, {0, 0, -p}), Sila(3, {0, 0, -p}, {}, 2)}), StanPliku::Ok);
  ZmianaMaterialu(2, 1, 0.5);
  ASSERT_NO_FATAL_FAILURE(Licz());
  ASSERT_EQ(NaglowekZPliku().RodzajObliczen, 1);
  const Wyniki w = Wczytaj(2);

  const double Nd = -P * std::sqrt(13.0) / 6, Np = P / 3;
  for (int v : {1, 2}) {
    SCOPED_TRACE(v);
    const double N[3] = {Np, Nd, Nd};
    for (int b = 1; b <= 3; ++b) {
      EXPECT_TRUE(Blisko(-w.Pret(b, v).SilyPoczatek[0], N[b - 1])) << b;
      EXPECT_TRUE(Blisko(w.Pret(b, v).SilyKoniec[0], N[b - 1])) << b;
    }
    const double f = v == 1 ? 1.0 : 0.5;
    EXPECT_TRUE(Blisko(w.U(3, 2, v), -P * ((13 * std::sqrt(13.0) + 8) / 18 / (EA * f) + 0.5 / kSztywny)));
    w.Rownowaga(v, {0, 0, -P}, 1e-5);
  }
}

// A beam (model type 3) continuous over two spans of L = 4 m: supports at
// nodes 1 (x = 0), 3 (x = 4) and 5 (x = 8); span AB of material 1, span BC
// of material 2, both E = 200000 MPa; q = 10 kN/m along -Y on span AB only.
// The three-moment equation with spans of stiffness EI1 and EI2 gives the
// moment over B:  M_B = q L^2 / 8 x EI2 / (EI1 + EI2)  (hogging), and the
// far support takes R_C = -M_B / L.
// Case 1: EI1 = EI2, M_B = q L^2 / 16 = 10 kNm.  Case 2: .ZMM halves the
// modulus of material 2: M_B = q L^2 / 8 x 0.5 / 1.5 = q L^2 / 24 = 6.667
// kNm; the unloaded span BC carries the linear moment from M_B to 0.
TEST_F(SchematyObciazen, MnoznikMaterialuBelkaCiaglaPrzesuwaMomenty) {
  const double q = 10, L = 4;
  StatykaWielokrotna();
  Wlasciwosci(200000, 0.3, 0, 100, 1000, 3000, 3000);
  std::vector<TMaterial> mat;
  ASSERT_EQ(this->P().MAT.CzytajWszystkie(mat), StanPliku::Ok);
  mat.push_back(mat.at(0));
  EXPECT_EQ(this->P().MAT.ZapiszWszystkie(mat), StanPliku::Ok);
  TPret b3 = Pret(3, 4), b4 = Pret(4, 5);
  b3.Material = b4.Material = 2;
  Zapisz(3, {{0, 0, 0}, {L / 2, 0, 0}, {L, 0, 0}, {1.5 * L, 0, 0}, {2 * L, 0, 0}}, {Pret(1, 2), Pret(2, 3), b3, b4},
         {}, {Podpora(1, 1, {0, 1}), Podpora(3, 1, {1}), Podpora(5, 1, {1})});
  TSchematObciazen s = Schemat();
  s.LinioweNaPretach = 1;
  Schematy({s, s});
  TTypLinii t{};
  t.Rodzaj = TRodzajLinii::rlCiezar;
  t.PoczatekSily[1] = t.KoniecSily[1] = -static_cast<float>(q);
  EXPECT_EQ(this->P().TYL.ZapiszWszystkie(std::vector<TTypLinii>{t}), StanPliku::Ok);
  std::vector<TObcLiniowe> lib;
  for (int v : {1, 2})
    for (int b : {1, 2}) {
      TObcLiniowe l{};
      l.Element = b;
      l.Schemat = v;
      l.Typ = 1;
      l.Pozycja2 = 1;
      lib.push_back(l);
    }
  EXPECT_EQ(this->P().LIB.ZapiszWszystkie(lib), StanPliku::Ok);
  ZmianaMaterialu(2, 2, 0.5);
  ASSERT_NO_FATAL_FAILURE(Licz());
  const Wyniki w = Wczytaj(2);

  for (const auto& [v, MB] : {std::pair{1, q * L * L / 16}, std::pair{2, q * L * L / 24}}) {
    SCOPED_TRACE(v);
    EXPECT_TRUE(Blisko(std::fabs(w.Pret(2, v).SilyKoniec[5]), MB, 1e-5));
    EXPECT_TRUE(Blisko(std::fabs(w.Pret(3, v).SilyPoczatek[5]), MB, 1e-5));
    EXPECT_TRUE(Blisko(std::fabs(w.Pret(3, v).SilyKoniec[5]), MB / 2, 1e-5));
    EXPECT_NEAR(w.Pret(4, v).SilyKoniec[5], 0, 1e-6 * MB);
    EXPECT_TRUE(Blisko(w.R(5, 1, v), -MB / L, 1e-5));
    w.Rownowaga(v, {0, -q * L, 0}, 1e-5);
  }
}

// A .DEF left by an earlier derived task does not belong to a linear run
// of this task: the run takes each case's own loads, whatever the file
// holds and however the general record counts its basic cases. The simple
// beam of 6 m with P = 10 kN at its middle: reactions P/2, deflection
// P L^3 / 48EI = 7.5 mm.
TEST_F(SchematyObciazen, DefNieDotyczyStatykiLiniowej) {
  const double P = 10, L = 6, EI = 6000;
  struct Przypadek {
    const char* nazwa;
    int podstawowe;
    std::vector<double> def;
  } przypadki[] = {{"no basic cases counted", 0, {1.0}}, {"a factor of a derived case", 1, {0.25}}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    TearDown();
    SetUp();
    Belka({Sila(2, {0, -static_cast<float>(P), 0})}, 1);
    ZapiszDef(p.podstawowe, p.def);
    ASSERT_NO_FATAL_FAILURE(Licz());
    const Wyniki w = Wczytaj(1);
    EXPECT_TRUE(Blisko(w.R(1, 1), P / 2));
    EXPECT_TRUE(Blisko(w.R(3, 1), P / 2));
    EXPECT_TRUE(Blisko(w.U(2, 1), -P * L * L * L / (48 * EI) - P / 2 / kSztywny));
  }
}

// Accidental loads (kind 7) of a derived task: its two load cases are
// combinations of two basic cases, P1 = 10 kN and P2 = 4 kN at the middle
// of the simple beam, by the rows of .DEF: case 1 = 1.0 P1 + 0.5 P2 = 12
// kN, case 2 = 0 P1 + 2 P2 = 8 kN; each support takes half.
TEST_F(SchematyObciazen, DefSkladaObciazeniaWyjatkowe) {
  Belka({Sila(2, {0, -10, 0}, {}, 1), Sila(2, {0, -4, 0}, {}, 2)}, 2);
  H().RodzajObliczen = 7;
  ZapiszDef(2, {1.0, 0.5, 0.0, 2.0});
  odpowiedzi_ = {true};  // "Nie ma opisu zmian podpór": go on
  ASSERT_NO_FATAL_FAILURE(Oblicz());
  const auto k = KalderBezWynikow();
  ASSERT_EQ(k.kod, 0) << k.bledy;
  EXPECT_EQ(PlikiTymczasowe(), std::vector<std::string>{});
  const Wyniki w = Wczytaj(2);
  for (const auto& [v, P] : {std::pair{1, 12.0}, std::pair{2, 8.0}}) {
    SCOPED_TRACE(v);
    EXPECT_TRUE(Blisko(w.R(1, 1, v), P / 2));
    EXPECT_TRUE(Blisko(w.R(3, 1, v), P / 2));
    w.Rownowaga(v, {0, -P, 0}, 1e-5);
  }
}

// A .DEF in use that holds fewer rows than the task has load cases, or a
// general record that counts no basic cases, would leave loads out without
// a word: the run stops with "Zadanie zniszczone" before anything is
// written, and the task's files stay as they were.
TEST_F(SchematyObciazen, KrotkiDefZniszczonyZadanie) {
  struct Przypadek {
    const char* nazwa;
    int podstawowe;
    std::vector<double> def;
  } przypadki[] = {{"a row short", 2, {1.0, 0.5, 0.0}}, {"no basic cases counted", 0, {1.0, 0.5, 0.0, 2.0}}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    TearDown();
    SetUp();
    Belka({Sila(2, {0, -10, 0}, {}, 1), Sila(2, {0, -4, 0}, {}, 2)}, 2);
    H().RodzajObliczen = 7;
    ZapiszDef(p.podstawowe, p.def);
    odpowiedzi_ = {true};
    ASSERT_NO_FATAL_FAILURE(Oblicz());
    const auto def = Bajty(Plik("DEF"));
    // The answer line fails the run unless the message names the file.
    const auto k = KalderBezWynikow("Plik: Test.DEF");
    EXPECT_EQ(k.kod, 0) << k.bledy;
    EXPECT_EQ(PlikiTymczasowe(), std::vector<std::string>{});
    for (const char* e : {"PRS", "SWB", "SWR", "SUM"}) EXPECT_FALSE(Istnieje(e)) << e;
    EXPECT_EQ(Bajty(Plik("DEF")), def);
  }
}

}  // namespace
}  // namespace qd6::droga
