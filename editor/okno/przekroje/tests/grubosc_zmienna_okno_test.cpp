// "Grubość zmienna.." in the real Tobrin6 driven by a script: a segment
// dragged from the centre of the first to the centre of the last of five
// plate elements gives them 0,2 … 0,4 m, one group per value, and the
// files read back; "Anuluj" writes nothing. The pixels of the centres come
// from the editor's own window opened in the test on the same task.
#include <fstream>
#include <iterator>

#include "editor/okno/okno_dane.h"
#include "editor/okno/tests/okno_testowe.h"
#include "editor/okno/widok.h"
#include "platform/tests/uruchom_program.h"

namespace qd6::edytor::test {
namespace {

// Five unit squares along X in the XY plane (centres at x = 0,5 … 4,5,
// y = 0,5), one material, every element in the one group of 0,3 m.
class GruboscZmiennaOkno : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    Zadanie z;
    PrzypiszPlikiZadania(z, folder_.string(), "Test");
    std::vector<TWezel> w;
    for (int i = 0; i <= 5; ++i) w.push_back({static_cast<double>(i), 0, 0});
    for (int i = 0; i <= 5; ++i) w.push_back({static_cast<double>(i), 1, 0});
    std::vector<TElementPlaski> el(5);
    for (int i = 0; i < 5; ++i) {
      const std::int32_t rogi[4] = {i + 1, i + 2, i + 8, i + 7};
      for (int k = 0; k < 4; ++k) el[i].Wezly[k] = rogi[k];
      el[i].Material = 1;
      el[i].Grubosc = 1;
    }
    TMaterial m{};
    m.Nazwa.Ustaw("Beton");
    m.E = 30000;
    m.Ni = 0.2f;
    TGrubosc g{};
    g.h = 0.3;
    TNaglowekZadania h{};
    h.TypModelu = TypModeluZadania::Plyta;
    h.LiczbaWezlow = 12;
    h.LiczbaPlaskich = 5;
    h.RzutPlaski = 3;
    const double xy[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    for (int i = 0; i < 9; ++i) h.MacierzWidoku[i] = xy[i];
    h.MiejscaListy = -1;
    h.MiejscaSzkicu = -1;
    h.LiczbaMinimalna = 1e-4f;
    h.OczkoX = h.OczkoY = 0.3f;
    h.Odchylka = 0.01f;
    h.DlugoscMinimalna = 0.01f;
    ASSERT_EQ(z.Pliki.WEZ.ZapiszWszystkie(w), StanPliku::Ok);
    ASSERT_EQ(z.Pliki.PLY.ZapiszWszystkie(el), StanPliku::Ok);
    ASSERT_EQ(z.Pliki.MAT.ZapiszWszystkie(std::vector<TMaterial>{m}), StanPliku::Ok);
    ASSERT_EQ(z.Pliki.GRU.ZapiszWszystkie(std::vector<TGrubosc>{g}), StanPliku::Ok);
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(z.Pliki.OGL, h), StanPliku::Ok);
  }
  std::string Bajty(const char* rozszerzenie) const {
    std::ifstream p(folder_ / (std::string("Test.") + rozszerzenie), std::ios::binary);
    return {std::istreambuf_iterator<char>(p), {}};
  }
  // The sketch pixels of the centres of elements 1 and 5 in the editor's
  // window; the task's files are put back as they were.
  std::pair<ui::TPoint, ui::TPoint> Srodki() {
    const std::string kopia = folder_.string() + ".kopia";
    std::filesystem::remove_all(kopia);
    std::filesystem::copy(folder_, kopia, std::filesystem::copy_options::recursive);
    std::pair<ui::TPoint, ui::TPoint> p;
    {
      auto f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
      f->SetVisible(true);
      p = {RzutujPunkt(StanEdytora(), {0.5, 0.5, 0}), RzutujPunkt(StanEdytora(), {4.5, 0.5, 0})};
    }
    std::filesystem::remove_all(folder_);
    std::filesystem::copy(kopia, folder_, std::filesystem::copy_options::recursive);
    return p;
  }
  // The sketch pixels of model points, as Srodki finds them.
  std::vector<ui::TPoint> Piksele(const std::vector<TPunkt3>& punkty) {
    const std::string kopia = folder_.string() + ".kopia";
    std::filesystem::remove_all(kopia);
    std::filesystem::copy(folder_, kopia, std::filesystem::copy_options::recursive);
    std::vector<ui::TPoint> p;
    {
      auto f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
      f->SetVisible(true);
      for (const TPunkt3& q : punkty) p.push_back(RzutujPunkt(StanEdytora(), q));
    }
    std::filesystem::remove_all(folder_);
    std::filesystem::copy(kopia, folder_, std::filesystem::copy_options::recursive);
    return p;
  }
  static std::string Klik(ui::TPoint p) {
    return "mouse TFormDane.PaintBoxSzkic down " + std::to_string(p.X) + " " + std::to_string(p.Y) +
           "\nmouse TFormDane.PaintBoxSzkic up " + std::to_string(p.X) + " " + std::to_string(p.Y) + "\n";
  }
  void Oczekuj(const std::vector<double>& h, const std::vector<int>& grupy) {
    std::vector<TGrubosc> g;
    ASSERT_EQ(E().Pliki().GRU.CzytajWszystkie(g), StanPliku::Ok);
    std::string opis;
    for (const TGrubosc& r : g) opis += std::to_string(r.h) + " ";
    ASSERT_EQ(g.size(), h.size()) << opis << wynik_.Bledy;
    for (std::size_t i = 0; i < h.size(); ++i) EXPECT_NEAR(g[i].h, h[i], 1e-9) << "group " << i + 1;
    std::vector<TElementPlaski> el;
    ASSERT_EQ(E().Pliki().PLY.CzytajWszystkie(el), StanPliku::Ok);
    ASSERT_EQ(el.size(), grupy.size());
    for (std::size_t i = 0; i < grupy.size(); ++i) EXPECT_EQ(el[i].Grubosc, grupy[i]) << "element " << i + 1 << wynik_.Bledy;
  }
  int Uruchom(const std::string& skrypt) {
    wynik_ = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {"Test"}, folder_.string(),
                                   "program Tobrin6\n" + skrypt);
    return wynik_.Kod;
  }
  testy::WynikProgramu wynik_;
};

const std::string polecenie =
    "set TFormDane.SpeedButtonMenu 1\n"
    "click TFormDane.SpeedButtonGrub\n"
    "click TFormDane.GruboscZm\n";

TEST_F(GruboscZmiennaOkno, SegmentAcrossTheElementsGivesOneGroupPerValue) {
  const auto [a, b] = Srodki();
  ASSERT_LT(a.X, b.X);
  const std::string ply = Bajty("PLY"), gru = Bajty("GRU");
  ASSERT_EQ(Uruchom(polecenie + "click TFormZmiennaGr.SpeedButtonAnuluj\n"), 0) << wynik_.Bledy << wynik_.Niewykonane;
  EXPECT_EQ(Bajty("PLY"), ply);
  EXPECT_EQ(Bajty("GRU"), gru);

  ASSERT_EQ(Uruchom(polecenie + "expect TFormZmiennaGr.EditP 0,3 m\n"
                                "expect TFormZmiennaGr.RadioButtonWybor 1\n"
                                "set TFormZmiennaGr.EditP 0,2 m\n"
                                "set TFormZmiennaGr.EditK 0,4 m\n"
                                "click TFormZmiennaGr.ButtonOK\n"
                                "mouse TFormDane.PaintBoxSzkic down " +
                    std::to_string(a.X) + " " + std::to_string(a.Y) + "\nmouse TFormDane.PaintBoxSzkic up " +
                    std::to_string(b.X) + " " + std::to_string(b.Y) + "\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  std::vector<TGrubosc> g;
  ASSERT_EQ(E().Pliki().GRU.CzytajWszystkie(g), StanPliku::Ok);
  const double h[5] = {0.3, 0.2, 0.25, 0.35, 0.4};
  ASSERT_EQ(g.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_NEAR(g[i].h, h[i], 1e-9) << "group " << i + 1;
  std::vector<TElementPlaski> el;
  ASSERT_EQ(E().Pliki().PLY.CzytajWszystkie(el), StanPliku::Ok);
  const int grupy[5] = {2, 3, 1, 4, 5};
  ASSERT_EQ(el.size(), 5u);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(el[i].Grubosc, grupy[i]) << "element " << i + 1 << wynik_.Bledy;
}

// "Łukiem": three clicks at nodes 1 (0, 0), 8 (1, 1) and 3 (2, 0) make the
// half circle about (1, 0) of radius 1, which runs through elements 1 and 2
// only, in that order: the path between their centres is 1 m, so element 1
// gets P = 0,2 and element 2 K = 0,4, each a group of its own; elements 3 to
// 5 keep the 0,3 m of group 1.
TEST_F(GruboscZmiennaOkno, ArcThroughTwoElementsGivesThemTheStartAndEnd) {
  const auto p = Piksele({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}});
  ASSERT_EQ(Uruchom(polecenie + "set TFormZmiennaGr.RadioButtonLuk 1\n"
                                "expect TFormZmiennaGr.RadioButtonWybor 1\n"
                                "set TFormZmiennaGr.EditP 0,2 m\n"
                                "set TFormZmiennaGr.EditK 0,4 m\n"
                                "click TFormZmiennaGr.ButtonOK\n" +
                    Klik(p[0]) + Klik(p[1]) + Klik(p[2])),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  Oczekuj({0.3, 0.2, 0.4}, {2, 3, 1, 1, 1});
  EXPECT_EQ(E().Przekroje.GruboscZmienna.Sposob, 1);  // the editor's run ended; nothing kept here
}

// "Linia odniesienia" in the plate, chosen in the dialog: I = node 1
// (0, 0), J = node 7 (0, 1), K = node 5 (4, 0). The thickness runs from
// P = 0,2 on the line I–J to K = 0,4 at K: the centres at x = 0,5 … 3,5 get
// 0,2 + 0,2·x/4 = 0,225, 0,275, 0,325 and 0,375 m; the fifth, at x = 4,5
// beyond K, keeps 0,3 m. Four elements are fewer than the ten levels asked,
// so each value is a level of its own. (Checking the count option used to
// uncheck the chosen way, and the picks then ran as segments.)
TEST_F(GruboscZmiennaOkno, ReferenceLineRunsFromTheLineToK) {
  const auto p = Piksele({{0, 0, 0}, {0, 1, 0}, {4, 0, 0}});
  ASSERT_EQ(Uruchom(polecenie + "set TFormZmiennaGr.RadioButtonLinia 1\n"
                                "expect TFormZmiennaGr.RadioButtonLiczba 1\n"
                                "set TFormZmiennaGr.EditP 0,2 m\n"
                                "set TFormZmiennaGr.EditK 0,4 m\n"
                                "click TFormZmiennaGr.ButtonOK\n" +
                    Klik(p[0]) + Klik(p[1]) + Klik(p[2])),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  Oczekuj({0.3, 0.225, 0.275, 0.325, 0.375}, {2, 3, 4, 5, 1});
}

// "Płaszczyzna odniesienia" in a shell: the same three nodes I, J, K give
// e1 = (0, 1, 0) along I→J and the normal e3 = e1 × (K − I)/|…| = (0, 0, −1).
// The far edge of element 5 (nodes 6 and 12 at x = 5) is moved to z = dz, so
// its centre lies at −dz/2 along e3. Below the plane (dz = −1, distance
// +0,5) the command warns and writes nothing; above it (dz = +1, distance
// −0,5) and on it no element gets a thickness and .GRU keeps its one plain
// level (five elements are fewer than the ten levels asked).
TEST_F(GruboscZmiennaOkno, ReferencePlaneWarnsForAnElementOnItsPositiveSide) {
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  h.TypModelu = TypModeluZadania::Powloka;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  const auto p = Piksele({{0, 0, 0}, {0, 1, 0}, {4, 0, 0}});
  for (const auto& [dz, ostrzezenie] : {std::pair{-1.0, true}, std::pair{1.0, false}, std::pair{0.0, false}}) {
    SCOPED_TRACE(dz);
    std::vector<TWezel> w;
    ASSERT_EQ(E().Pliki().WEZ.CzytajWszystkie(w), StanPliku::Ok);
    w[5].z = w[11].z = dz;
    ASSERT_EQ(E().Pliki().WEZ.ZapiszWszystkie(w), StanPliku::Ok);
    const std::string ply = Bajty("PLY"), gru = Bajty("GRU");
    ASSERT_EQ(Uruchom(polecenie + "set TFormZmiennaGr.RadioButtonPlaszczyzna 1\n"
                                  "set TFormZmiennaGr.EditP 0,2 m\n"
                                  "set TFormZmiennaGr.EditK 0,4 m\n"
                                  "click TFormZmiennaGr.ButtonOK\n" +
                      Klik(p[0]) + Klik(p[1]) + Klik(p[2]) +
                      (ostrzezenie ? "answer \"Za dużo grubości\" OK\n" : "")),
              0)
        << wynik_.Bledy << wynik_.Niewykonane;
    EXPECT_TRUE(wynik_.Niewykonane.empty()) << wynik_.Niewykonane;
    EXPECT_EQ(Bajty("PLY"), ply);
    EXPECT_EQ(Bajty("GRU"), gru);
    Oczekuj({0.3}, {1, 1, 1, 1, 1});
  }
}

}  // namespace
}  // namespace qd6::edytor::test
