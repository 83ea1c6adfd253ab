// The orientation asked when a section is given to picked bars of a space
// frame ("Ustawienie przekroju"), in the real Tobrin6 driven by scripts: the
// direction chosen is stored in the bars, "Nie pytaj więcej" keeps it for
// the next pick, "Anuluj" gives nothing, a timber section takes the
// construction length typed; and the real Kalder6 bends the cantilever so
// oriented about the axis the direction makes its strong or weak one.
#include <cmath>
#include <fstream>
#include <iterator>

#include "editor/okno/przyklad/rama_przykladowa.h"
#include "editor/okno/tests/okno_testowe.h"
#include "platform/tests/uruchom_program.h"
#include "solver/tests/droga/wyniki.h"

namespace qd6::edytor::test {
namespace {

// A space-frame cantilever along X: nodes 1 (0,0,0), 2 (1,0,0), 3 (2,0,0),
// bars 1-2 and 2-3, node 1 fixed in all six directions, 10 kN down (−Z) at
// node 3, no self-weight. Steel of E = 200 000 MPa. Section 1 is the
// example's; section 2 a 10 x 30 cm rectangle with its 30 cm along y′:
// Jz′ = 10·30³/12 = 22 500 cm⁴, Jy′ = 30·10³/12 = 2 500 cm⁴.
class KierunekPrzekroju : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_NO_FATAL_FAILURE(ProgramyZastepcze());
    ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test", {{0, 0, 0}, {1, 0, 0}, {2, 0, 0}},
                                           {{1, 2}, {2, 3}}, {}));
    PlikiZadania& pl = E().Pliki();
    TNaglowekZadania h{};
    ASSERT_EQ(CzytajNaglowekZadania(pl.OGL, h), StanPliku::Ok);
    h.TypModelu = TypModeluZadania::Rama3D;
    TPodpora s{};
    s.Wezel = 1, s.Typ = 1;
    for (auto& k : s.Stopnie) k = 1;
    ASSERT_EQ(pl.POD.ZapiszWszystkie(std::vector<TPodpora>{s}), StanPliku::Ok);
    h.LiczbaPodpor = 1;
    std::vector<TMaterial> m;
    ASSERT_EQ(pl.MAT.CzytajWszystkie(m), StanPliku::Ok);
    m[0].E = 200000;
    m[0].Ni = 0.3f;
    m[0].CiezarObjetosciowy = 0;
    ASSERT_EQ(pl.MAT.ZapiszWszystkie(m), StanPliku::Ok);
    std::vector<TPrzekroj> p;
    ASSERT_EQ(pl.PRZ.CzytajWszystkie(p), StanPliku::Ok);
    TPrzekroj r{};
    r.Nazwa.Ustaw("10x30");
    r.A = 300, r.Jx = 2800, r.Jy = 2500, r.Jz = 22500;
    p.push_back(r);
    ASSERT_EQ(pl.PRZ.ZapiszWszystkie(p), StanPliku::Ok);
    std::vector<TSchematObciazen> war;
    ASSERT_EQ(pl.WAR.CzytajWszystkie(war), StanPliku::Ok);
    war[0].Grawitacja[2] = 0;
    war[0].SilySkupione = 1;
    ASSERT_EQ(pl.WAR.ZapiszWszystkie(war), StanPliku::Ok);
    TSilaSkupiona f{};
    f.Wezel = 3, f.Schemat = 1, f.P[2] = -10;
    ASSERT_EQ(pl.SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{f}), StanPliku::Ok);
    ASSERT_EQ(ZapiszNaglowekZadania(pl.OGL, h), StanPliku::Ok);
  }
  int Uruchom(const std::string& program, const std::string& skrypt) {
    wynik_ = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/" + program, {"Test"}, folder_.string(),
                                   "program " + program + "\n" + skrypt);
    return wynik_.Kod;
  }
  std::vector<TPret> Prety() {
    std::vector<TPret> v;
    EXPECT_EQ(E().Pliki().BEL.CzytajWszystkie(v), StanPliku::Ok);
    return v;
  }
  std::string Bajty(const char* rozszerzenie) const {
    std::ifstream p(folder_ / (std::string("Test.") + rozszerzenie), std::ios::binary);
    return {std::istreambuf_iterator<char>(p), {}};
  }
  // Section 2 to the bars of a window round the whole cantilever.
  static std::string Przypisz() {
    return "click TFormDane.SpeedButtonPrzek\n"
           "click TFormDane.MiejscePrz2\n"
           "mouse TFormDane.PaintBoxSzkic down 1 1\n"
           "mouse TFormDane.PaintBoxSzkic up 1900 1400\n";
  }
  testy::WynikProgramu wynik_;
};

// δ = P L³ / (3 E J) at the tip, L = 2 m, P = 10 kN, E = 2·10⁸ kPa:
// y′ along +Z bends the rectangle about z′ (EJ = 45 000 kNm², 0,5926 mm);
// y′ along +Y leaves z′ = x′ × y′ = +Z, so it bends about y′ (EJ = 5 000
// kNm², 5,333 mm).
struct Kierunek {
  const char* nazwa;
  const char* przycisk;
  int kod;
  double J;  // cm⁴
};
// A failing case prints as its name.
void PrintTo(const Kierunek& p, std::ostream* os) { *os << p.nazwa; }

class KierunekWynik : public KierunekPrzekroju, public ::testing::WithParamInterface<Kierunek> {};

TEST_P(KierunekWynik, ChosenDirectionIsStoredAndSetsTheBendingAxis) {
  const Kierunek& k = GetParam();
  ASSERT_EQ(Uruchom("Tobrin6", Przypisz() + "click TFormKierPrz." + k.przycisk + "\n"
                               "click TFormKierPrz.ButtonOK\n"
                               "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  for (const TPret& p : Prety()) {
    EXPECT_EQ(p.Przekroj, 2);
    EXPECT_EQ(p.KodOsi, k.kod);
    EXPECT_EQ(p.WektorKIE, 0);
  }
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.SpeedButtonOblicz\n"
                               "answer \"Nie ma obciążenia ciężarem własnym\" OK\n"),
            0)
      << wynik_.Bledy;
  ASSERT_EQ(Uruchom("Kalder6", "click TFormSolver.ButtonLicz\n"), 0) << wynik_.Bledy;
  const droga::Wyniki r(folder_, 1);
  const double P = 10, L = 2, EJ = 2e8 * k.J * 1e-8;
  EXPECT_TRUE(droga::Blisko(r.U(3, 2), -P * L * L * L / (3 * EJ), 1e-4));
  EXPECT_NEAR(r.U(3, 1), 0, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Kierunki, KierunekWynik,
                         ::testing::Values(Kierunek{"PlusZ", "RadioButtonZp", 3, 22500},
                                           Kierunek{"PlusY", "RadioButtonYp", 2, 2500}),
                         [](const ::testing::TestParamInfo<Kierunek>& i) { return std::string(i.param.nazwa); });

// "Anuluj" gives the section to no bar; "Nie pytaj więcej" with -Y makes the
// next pick of the same assignment keep -Y without the dialog; a new
// assignment (section 1 to the same bars) asks again, -Y preselected.
TEST_F(KierunekPrzekroju, CancelGivesNothingAndDontAskKeepsTheDirection) {
  const std::string bel = Bajty("BEL");
  ASSERT_EQ(Uruchom("Tobrin6", Przypisz() + "click TFormKierPrz.SpeedButtonAnuluj\n"
                               "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  EXPECT_EQ(Bajty("BEL"), bel);

  ASSERT_EQ(Uruchom("Tobrin6", Przypisz() + "click TFormKierPrz.RadioButtonYm\n"
                               "click TFormKierPrz.CheckBoxStale\n"
                               "click TFormKierPrz.ButtonOK\n"
                               "mouse TFormDane.PaintBoxSzkic down 1 1\n"
                               "mouse TFormDane.PaintBoxSzkic up 1900 1400\n"
                               "click TFormDane.SpeedButtonZakoncz\n"
                               "click TFormDane.SpeedButtonPrzek\n"
                               "click TFormDane.MiejscePrz1\n"
                               "mouse TFormDane.PaintBoxSzkic down 1 1\n"
                               "mouse TFormDane.PaintBoxSzkic up 1900 1400\n"
                               "expect TFormKierPrz.RadioButtonYm 1\n"
                               "click TFormKierPrz.ButtonOK\n"
                               "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  for (const TPret& p : Prety()) {
    EXPECT_EQ(p.Przekroj, 1);
    EXPECT_EQ(p.KodOsi, 5);
  }
}

// "Ustaw osie pręta..": the second bar drawn backwards (3 to 2) is turned
// by the line clicked from node 1 to node 3, so both bars run along +X,
// and "osi -Y" becomes their direction code.
TEST_F(KierunekPrzekroju, BarAxesFollowThePickedLine) {
  auto b = Prety();
  std::swap(b[1].Wezel1, b[1].Wezel2);
  b[1].Koniec1 = 7;  // a hinge type at node 3 stays at node 3
  ASSERT_EQ(E().Pliki().BEL.ZapiszWszystkie(b), StanPliku::Ok);
  const auto px = PikseleWezlow();
  ASSERT_GE(px.size(), 3u);
  ASSERT_EQ(Uruchom("Tobrin6", "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPrzek\n"
                               "click TFormDane.UstawOsiePrz\n" +
                               KlikSzkicu(px[0]) + KlikSzkicu(px[2]) +
                               "click TFormUstawPrz.RadioButtonYm\nclick TFormUstawPrz.ButtonOK\n"
                               "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  const auto p = Prety();
  ASSERT_EQ(p.size(), 2u);
  EXPECT_EQ(p[0].Wezel1, 1);
  EXPECT_EQ(p[0].Wezel2, 2);
  EXPECT_EQ(p[1].Wezel1, 2);
  EXPECT_EQ(p[1].Wezel2, 3);
  EXPECT_EQ(p[1].Koniec2, 7);
  EXPECT_EQ(p[1].Koniec1, 0);
  for (const TPret& r : p) EXPECT_EQ(r.KodOsi, 5);
}

// A timber section: the length field starts with the 2 m of the two picked
// bars; 3,5 m typed becomes both bars' construction length, each linked to
// the other.
TEST_F(KierunekPrzekroju, TimberSectionTakesTheConstructionLength) {
  std::vector<TPrzekroj> p;
  ASSERT_EQ(E().Pliki().PRZ.CzytajWszystkie(p), StanPliku::Ok);
  p[1].Drewniany = 1;
  ASSERT_EQ(E().Pliki().PRZ.ZapiszWszystkie(p), StanPliku::Ok);
  ASSERT_EQ(Uruchom("Tobrin6", Przypisz() + "expect TFormKierPrz.EditMaxD 2 m\n"
                               "expect TFormKierPrz.LabelMaxD2 konstrukcyjna\n"
                               "set TFormKierPrz.EditMaxD 3,5\n"
                               "click TFormKierPrz.ButtonOK\n"
                               "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  const auto b = Prety();
  ASSERT_EQ(b.size(), 2u);
  EXPECT_FLOAT_EQ(b[0].DlugoscKonstrukcyjna, 3.5f);
  EXPECT_FLOAT_EQ(b[1].DlugoscKonstrukcyjna, 3.5f);
  EXPECT_EQ(b[0].PoprzedniWLancuchu + b[0].NastepnyWLancuchu, 2);
  EXPECT_EQ(b[1].PoprzedniWLancuchu + b[1].NastepnyWLancuchu, 1);
}

}  // namespace
}  // namespace qd6::edytor::test
