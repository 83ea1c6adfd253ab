#pragma once
// What the support window tests share: running the real programs on the
// task "Test" of the test's folder with a script, and reading the task's
// files back through the record layer.
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/rejestr.h"
#include "editor/okno/tests/okno_testowe.h"
#include "editor/siatka/siatka.h"
#include "platform/tests/uruchom_program.h"

namespace qd6::edytor::test {

class OknoPodpor : public TestOkna {
 protected:
  int Uruchom(const std::string& program, const std::string& skrypt) {
    wynik_ = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/" + program, {"Test"}, folder_.string(),
                                   "program " + program + "\n" + skrypt);
    return wynik_.Kod;
  }
  std::string Bajty(const char* rozszerzenie) const {
    std::ifstream p(folder_ / (std::string("Test.") + rozszerzenie), std::ios::binary);
    return {std::istreambuf_iterator<char>(p), {}};
  }
  template <class T>
  std::vector<T> Rekordy(const PlikZadania& p) {
    std::vector<T> v;
    if (p.Istnieje()) {
      EXPECT_EQ(p.CzytajWszystkie(v), StanPliku::Ok);
    }
    return v;
  }
  static std::string Flagi(const TPodpora& p) {
    std::string s;
    for (int k = 0; k < 6; ++k) s += p.Stopnie[k] ? '1' : '0';
    return s;
  }
  testy::WynikProgramu wynik_;
};

// A 2 m x 2 m plate of 0.2 m (E = 30 GPa) meshed at 1 m: nine nodes in the
// XY plane, under 10 kPa in its one load case.
class PlytaNaSlupach : public OknoPodpor {
 protected:
  void SetUp() override {
    OknoPodpor::SetUp();
    ASSERT_NO_FATAL_FAILURE(ProgramyZastepcze());
    ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\PLATE", "Miejsce", (folder_ / "bin").string()));
    PlikiZadania& pl = E().Pliki();
    TMaterial m{};
    m.Nazwa.Ustaw("Beton");
    m.E = 30000;
    m.Ni = 0.2f;
    ASSERT_EQ(pl.MAT.ZapiszWszystkie(std::vector<TMaterial>{m}), StanPliku::Ok);
    TGrubosc g{};
    g.h = 0.2;
    ASSERT_EQ(pl.GRU.ZapiszWszystkie(std::vector<TGrubosc>{g}), StanPliku::Ok);
    Edytor& e = E();
    e.LiczbaMaterialow = e.LiczbaGrubosci = 1;
    TNaglowekZadania& h = e.Naglowek();
    h.TypModelu = Plyta;
    h.OczkoX = h.OczkoY = 1.0f;
    h.Odchylka = 0.01f;
    h.LiczbaMinimalna = 1e-6f;
    h.MiejscaListy = h.MiejscaSzkicu = -1;
    e.Obszary.Obszar.Plaszczyzna = PlaszczyznaObszaru::XY;
    ASSERT_TRUE(SiatkaProstokata(e, 2, 2, 90));
    ASSERT_EQ(e.LiczbaWezlow(), 9);
    TTypObcCiaglego typ{};
    typ.Rodzaj = 3;
    typ.P[0] = -10;
    ASSERT_EQ(pl.TYC.ZapiszWszystkie(std::vector<TTypObcCiaglego>{typ}), StanPliku::Ok);
    std::vector<TCisnienie> cis;
    for (std::int32_t el = 1; el <= e.LiczbaPlaskich(); ++el) {
      TCisnienie c{};
      c.Element = el, c.Schemat = 1, c.Typ = 1;
      cis.push_back(c);
    }
    ASSERT_EQ(pl.CIS.ZapiszWszystkie(cis), StanPliku::Ok);
    TSchematObciazen s{};
    s.Nazwa.Ustaw("Cisnienie");
    s.Ciagle = 1;
    s.Atrybut = 1;
    s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1;
    ASSERT_EQ(pl.WAR.ZapiszWszystkie(std::vector<TSchematObciazen>{s}), StanPliku::Ok);
    h.LiczbaSchematow = 1;
    h.AktualnySchemat = 1;
    ASSERT_TRUE(ZapiszNaglowekZadania());
  }
};

}  // namespace qd6::edytor::test
