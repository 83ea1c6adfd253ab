// Edge loads following "Podziel pasmo" in the real Tobrin6: a load on a
// side the strip division cuts becomes two loads through the side's new
// mid-node, each keeping its share of the load's course; the editor's
// calculate command and the real Kalder6 then carry the same total load.
#include <algorithm>
#include <cmath>
#include <set>
#include <utility>

#include "common/rejestr.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/schematy.h"
#include "editor/okno/tests/obszar_testowy.h"
#include "platform/tests/uruchom_program.h"
#include "solver/tests/droga/wyniki.h"

namespace qd6::edytor::test {
namespace {

class ObciazeniaPodzielonychBokow : public TestObszaru {
 protected:
  void SetUp() override {
    TestObszaru::SetUp();
    ASSERT_NO_FATAL_FAILURE(ProgramyZastepcze());
    ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\PLATE", "Miejsce", (folder_ / "bin").string()));
  }
  // The node at (x, y), 0 when there is none.
  static std::int32_t WezelW(const std::vector<TWezel>& w, double x, double y) {
    for (std::size_t i = 0; i < w.size(); ++i)
      if (std::hypot(w[i].x - x, w[i].y - y) < 1e-9) return static_cast<std::int32_t>(i + 1);
    return 0;
  }
  int Uruchom(const std::string& program, const std::string& skrypt) {
    wynik_ = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/" + program, {"Test"}, folder_.string(),
                                   "program " + program + "\n" + skrypt);
    return wynik_.Kod;
  }
  testy::WynikProgramu wynik_;
};

TObcLiniowe Krawedz(std::int32_t a, std::int32_t b, std::int32_t typ, float p1, float p2) {
  TObcLiniowe r{};
  r.Wezel1 = a, r.Wezel2 = b, r.Schemat = 1, r.Typ = typ, r.Pozycja1 = p1, r.Pozycja2 = p2;
  return r;
}

// A plate 4 x 3 m of 2 x 2 elements of 2 x 1,5 m (node (i, j) at (2i; 1,5j)
// is 3j + i + 1), 0,2 m thick, E = 30000 MPa, on three corner columns
// (nodes 1, 3, 7) held along Z. Case 1 has three edge loads:
//  - 1 -> 4 (x = 0), a type running from 0 to -12 kN/m over the side
//    (positions 0 and 1): ½ · 1,5 · 12 = 9 kN;
//  - 5 -> 2 (x = 2), a uniform -4 kN/m: 1,5 · 4 = 6 kN;
//  - 7 -> 8 (y = 3), the same uniform type: 2 · 4 = 8 kN.
// The lower row (elements 1 and 2) is cut along y = 0,75 by clicks on its
// two centres: the sides x = 0, 2 and 4 get mid-nodes at y = 0,75. The load
// on 1 -> 4 becomes 1 -> (0; 0,75) at positions 0 and ½ and (0; 0,75) -> 4
// at ½ and 1; the one on 5 -> 2 becomes 5 -> (2; 0,75) and (2; 0,75) -> 2,
// both uniform; the top edge load stays. Every load then lies on a side of
// an element, and the real Kalder6 balances 9 + 6 + 8 = 23 kN.
TEST_F(ObciazeniaPodzielonychBokow, EdgeLoadsOnCutSidesAreSplitAtTheMidNodes) {
  std::vector<TWezel> w;
  for (int j = 0; j <= 2; ++j)
    for (int i = 0; i <= 2; ++i) w.push_back(W(2.0 * i, 1.5 * j));
  std::vector<TElementPlaski> el;
  for (std::int32_t j = 0; j < 2; ++j)
    for (std::int32_t i = 0; i < 2; ++i) {
      TElementPlaski q{};
      const std::int32_t n = 3 * j + i + 1;
      q.Wezly[0] = n, q.Wezly[1] = n + 1, q.Wezly[2] = n + 4, q.Wezly[3] = n + 3;
      q.Material = 1, q.Grubosc = 1;
      el.push_back(q);
    }
  ASSERT_NO_FATAL_FAILURE(Zadanie(w, el));
  PlikiZadania& p = E().Pliki();
  std::vector<TMaterial> mat;
  ASSERT_EQ(p.MAT.CzytajWszystkie(mat), StanPliku::Ok);
  mat[0].Rodzaj = TRodzajMaterialu::Inny, mat[0].E = 30000, mat[0].Ni = 0.2f, mat[0].CiezarObjetosciowy = 0;
  ASSERT_EQ(p.MAT.ZapiszWszystkie(mat), StanPliku::Ok);
  TTypPodpory t{};
  t.Rodzaj = TRodzajPodpory::Sztywna, t.Stopnie[2] = 1;
  ASSERT_EQ(p.TYP.ZapiszWszystkie(std::vector<TTypPodpory>{t}), StanPliku::Ok);
  std::vector<TPodpora> pod;
  for (std::int32_t n : {1, 3, 7}) {
    TPodpora s{};
    s.Wezel = n, s.Typ = 1, s.Stopnie[2] = 1;
    pod.push_back(s);
  }
  ASSERT_EQ(p.POD.ZapiszWszystkie(pod), StanPliku::Ok);
  TSchematObciazen s{};
  s.Atrybut = Staly;
  s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1.0f;
  s.LinioweNaKrawedziach = 1;
  ASSERT_EQ(p.WAR.ZapiszWszystkie(std::vector<TSchematObciazen>{s}), StanPliku::Ok);
  std::vector<TTypLinii> typy(2);
  typy[0].Rodzaj = typy[1].Rodzaj = TRodzajLinii::rlCiezar;
  typy[0].KoniecSily[2] = -12;
  typy[1].PoczatekSily[2] = typy[1].KoniecSily[2] = -4;
  ASSERT_EQ(p.TYL.ZapiszWszystkie(typy), StanPliku::Ok);
  ASSERT_EQ(p.LIP.ZapiszWszystkie(std::vector<TObcLiniowe>{Krawedz(1, 4, 1, 0, 1), Krawedz(5, 2, 2, 1, 1),
                                                           Krawedz(7, 8, 2, 1, 1)}),
            StanPliku::Ok);
  TNaglowekZadania h = NaglowekZPliku();
  h.LiczbaPodpor = 3, h.LiczbaSchematow = 1, h.AktualnySchemat = 1;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(p.OGL, h), StanPliku::Ok);
  ASSERT_TRUE(CzytajNaglowekZadania(StanEdytora()));
  ASSERT_TRUE(CzytajModel(StanEdytora()));

  const std::vector<ui::TPoint> c = PikseleSrodkowPlaskich();
  ASSERT_EQ(c.size(), 4u);
  ASSERT_EQ(PodzielPasmoWEdytorze(KlikSzkicu(c[0]) + KlikSzkicu(c[1])), 0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  const std::vector<TWezel> v = Wezly();
  ASSERT_EQ(v.size(), 12u);
  const std::int32_t m0 = WezelW(v, 0, 0.75), m2 = WezelW(v, 2, 0.75);
  ASSERT_GT(m0, 9);
  ASSERT_GT(m2, 9);
  std::vector<TObcLiniowe> lip;
  ASSERT_EQ(p.LIP.CzytajWszystkie(lip), StanPliku::Ok);
  struct Oczekiwana {
    std::int32_t a, b, typ;
    float p1, p2;
  };
  const std::vector<Oczekiwana> oczekiwane{
      {1, m0, 1, 0, 0.5f}, {m0, 4, 1, 0.5f, 1}, {5, m2, 2, 1, 1}, {m2, 2, 2, 1, 1}, {7, 8, 2, 1, 1}};
  ASSERT_EQ(lip.size(), oczekiwane.size());
  for (const Oczekiwana& o : oczekiwane) {
    SCOPED_TRACE(std::to_string(o.a) + " -> " + std::to_string(o.b));
    const auto r = std::find_if(lip.begin(), lip.end(),
                                [&](const TObcLiniowe& x) { return x.Wezel1 == o.a && x.Wezel2 == o.b; });
    ASSERT_NE(r, lip.end());
    EXPECT_EQ(r->Schemat, 1);
    EXPECT_EQ(r->Typ, o.typ);
    EXPECT_FLOAT_EQ(r->Pozycja1, o.p1);
    EXPECT_FLOAT_EQ(r->Pozycja2, o.p2);
  }
  // Each load lies on a side of an element of the divided mesh.
  std::set<std::pair<std::int32_t, std::int32_t>> boki;
  for (const TElementPlaski& q : Elementy()) {
    std::vector<std::int32_t> r;
    for (std::int32_t n : q.Wezly)
      if (n > 0) r.push_back(n);
    for (std::size_t k = 0; k < r.size(); ++k) boki.insert(std::minmax(r[k], r[(k + 1) % r.size()]));
  }
  for (const TObcLiniowe& r : lip)
    EXPECT_EQ(boki.count(std::minmax(r.Wezel1, r.Wezel2)), 1u) << r.Wezel1 << "-" << r.Wezel2;

  // The editor's load sums of the case: the same 23 kN down.
  ASSERT_TRUE(CzytajNaglowekZadania(StanEdytora()));
  ASSERT_TRUE(CzytajModel(StanEdytora()));
  ASSERT_TRUE(obciazenia::OtworzSchemat(E(), 1));
  const obciazenia::SumyObciazen sumy = obciazenia::LiczSumyObciazen(E());
  EXPECT_NEAR(sumy.P[0], 0, 1e-9);
  EXPECT_NEAR(sumy.P[1], 0, 1e-9);
  EXPECT_NEAR(sumy.P[2], -23, 1e-9);
  ZakonczObciazenia(StanEdytora());

  ASSERT_EQ(Uruchom("Tobrin6", "answer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n"
                               "click TFormDane.SpeedButtonOblicz\nanswer \"Nie ma obciążenia ciężarem własnym\" OK\n"
                               "click TFormOblicz.ButtonOK\n"),
            0)
      << wynik_.Bledy;
  ASSERT_EQ(Uruchom("Kalder6", "click TFormSolver.ButtonLicz\n"), 0) << wynik_.Bledy;
  droga::Wyniki(folder_, 1).Rownowaga(1, {0, 0, -23}, 1e-4);
}

}  // namespace
}  // namespace qd6::edytor::test
