// Double plane elements in the real Tobrin6, driven by a script: "Zadaj
// miejsca.." of "Podwójne" with its dialog "Drugi element" and a pick,
// "Usuń wybrane" and "Usuń wszystkie"; the elements, the thickness groups
// and the header read back from the task's files.
#include <string>
#include <vector>

#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/podwojne_okna.h"
#include "editor/okno/tests/okno_testowe.h"
#include "ui/canvas_recording.h"
#include "editor/okno/przekroje/tests/plyta_dwoch_grubosci.h"

namespace qd6::edytor::test {
namespace {

class PodwojnePlaskie : public TestOkna {
 protected:
  // The shell of two unit squares seen from above (element 1 of group
  // 0,2 m, element 2 of group 0,4 m, material "Beton"), and the sketch
  // points of the element centres.
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_NO_FATAL_FAILURE(ZapiszPlyteDwochGrubosci(folder_.string(), false, TypModeluZadania::Powloka));
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    srodki_ = E().Widok.PunktySrodkowPlaskich;
    ASSERT_EQ(srodki_.size(), 2u);
  }
  std::vector<TElementPlaski> Elementy() {
    std::vector<TElementPlaski> el;
    EXPECT_EQ(E().Pliki().PLY.CzytajWszystkie(el), StanPliku::Ok);
    return el;
  }
  std::vector<TGrubosc> Grubosci() {
    std::vector<TGrubosc> g;
    EXPECT_EQ(E().Pliki().GRU.CzytajWszystkie(g), StanPliku::Ok);
    return g;
  }
  void Uruchom(const std::string& skrypt) {
    ASSERT_EQ(UruchomEdytor(kMenu + skrypt), 0) << wynikEdytora_.Bledy;
    EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  }
  static inline const std::string kMenu = "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonElem\n";
  std::vector<ui::TPoint> srodki_;
};

// A thickness of 0,3 m typed (no group has it) is written back as "0,3 m"
// on Enter; OK appends a plain group 3 of h = 0,3 to the two there were.
// Element 1 clicked: it carries material 1 and group 3 as its second
// element, element 2 nothing, the header marks double elements. "Usuń
// wybrane" on element 2, which is single, changes nothing; on element 1 it
// clears both numbers and, the last double element gone, the mark.
TEST_F(PodwojnePlaskie, SecondElementGivenByATypedThicknessThenRemoved) {
  ASSERT_NO_FATAL_FAILURE(Uruchom("click TFormDane.ZadajPodwojnePow\n"
                                  "expect TFormPodwojny.ComboBoxMat Beton\n"
                                  "set TFormPodwojny.ComboBoxGr 0,3\nkey TFormPodwojny.ComboBoxGr Enter\n"
                                  "expect TFormPodwojny.ComboBoxGr 0,3 m\n"
                                  "click TFormPodwojny.ButtonOK\n" +
                                  KlikSzkicu(srodki_[0]) + "click TFormDane.SpeedButtonZakoncz\n"));
  std::vector<TGrubosc> g = Grubosci();
  ASSERT_EQ(g.size(), 3u);
  EXPECT_EQ(g[2].h, 0.3);
  EXPECT_EQ(g[2].T, 0);
  std::vector<TElementPlaski> el = Elementy();
  ASSERT_EQ(el.size(), 2u);
  EXPECT_EQ(el[0].Material2, 1);
  EXPECT_EQ(el[0].Grubosc2, 3);
  EXPECT_EQ(el[0].Grubosc, 1);
  EXPECT_EQ(el[1].Material2, 0);
  EXPECT_EQ(el[1].Grubosc2, 0);
  EXPECT_EQ(NaglowekZPliku().DrugiePlaskie, 1);

  ASSERT_NO_FATAL_FAILURE(Uruchom("click TFormDane.UsunPodwojnePow\n" + KlikSzkicu(srodki_[1]) +
                                  "click TFormDane.SpeedButtonZakoncz\n"));
  el = Elementy();
  EXPECT_EQ(el[0].Material2, 1);
  EXPECT_EQ(el[0].Grubosc2, 3);
  EXPECT_EQ(NaglowekZPliku().DrugiePlaskie, 1);
  ASSERT_NO_FATAL_FAILURE(Uruchom("click TFormDane.UsunPodwojnePow\n" + KlikSzkicu(srodki_[0]) +
                                  "click TFormDane.SpeedButtonZakoncz\n"));
  el = Elementy();
  EXPECT_EQ(el[0].Material2, 0);
  EXPECT_EQ(el[0].Grubosc2, 0);
  EXPECT_EQ(el[0].Material, 1);
  EXPECT_EQ(el[0].Grubosc, 1);
  EXPECT_EQ(NaglowekZPliku().DrugiePlaskie, 0);
  EXPECT_EQ(Grubosci().size(), 3u);
}

// A task without materials (its elements of none): the list is empty, so the second element gets
// material 0 with the thickness typed, 0,4 m, found as group 2 (no group
// appended); both elements picked by a window. Without a second material
// no element counts as double: "Podwójne" stays unticked, yet the header
// is marked.
TEST_F(PodwojnePlaskie, NoMaterialChosenGivesTheThicknessAlone) {
  std::vector<TElementPlaski> bez = Elementy();
  for (TElementPlaski& p : bez) p.Material = 0;
  ASSERT_EQ(E().Pliki().PLY.ZapiszWszystkie(bez), StanPliku::Ok);
  fs::remove(Plik("MAT"));
  ASSERT_NO_FATAL_FAILURE(Uruchom("click TFormDane.ZadajPodwojnePow\n"
                                  "expect TFormPodwojny.ComboBoxMat \n"
                                  "set TFormPodwojny.ComboBoxGr 0,4\nclick TFormPodwojny.ButtonOK\n"
                                  "mouse TFormDane.PaintBoxSzkic down 1 1\n"
                                  "mouse TFormDane.PaintBoxSzkic up 1270 1000\n"
                                  "click TFormDane.SpeedButtonZakoncz\n"
                                  "click TFormDane.SpeedButtonElem\nexpect TFormDane.PodwojnePow 0\n"));
  EXPECT_EQ(Grubosci().size(), 2u);
  std::vector<TElementPlaski> el = Elementy();
  ASSERT_EQ(el.size(), 2u);
  for (const TElementPlaski& p : el) {
    EXPECT_EQ(p.Material2, 0);
    EXPECT_EQ(p.Grubosc2, 2);
  }
  EXPECT_EQ(NaglowekZPliku().DrugiePlaskie, 1);
}

// Element 1 double (material 1, group 2), element 2 with a second material
// and no second thickness, the header marked. Element 2 is offered (it has a
// second material) and "Usuń wybrane" clears it; element 1 keeps the mark.
// Element 1 removed while element 2 holds its material alone: no element
// has both numbers, so the mark goes although a second material is left.
TEST_F(PodwojnePlaskie, MarkKeptOnlyWhileAnElementHasBothNumbers) {
  struct Przypadek {
    const char* nazwa;
    int klik;  // the element picked
    std::uint8_t material1, grubosc1, material2, grubosc2, znak;
  };
  const Przypadek tabela[] = {
      {"material-only element picked", 1, 1, 2, 0, 0, 1},
      {"double element picked", 0, 0, 0, 1, 0, 0},
  };
  for (const Przypadek& p : tabela) {
    SCOPED_TRACE(p.nazwa);
    ASSERT_NO_FATAL_FAILURE(ZapiszPlyteDwochGrubosci(folder_.string(), true, TypModeluZadania::Powloka));
    std::vector<TElementPlaski> el = Elementy();
    el.at(1).Material2 = 1;
    ASSERT_EQ(E().Pliki().PLY.ZapiszWszystkie(el), StanPliku::Ok);
    TNaglowekZadania h = NaglowekZPliku();
    h.DrugiePlaskie = 1;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Uruchom("click TFormDane.UsunPodwojnePow\n" + KlikSzkicu(srodki_[p.klik]) +
                                    "click TFormDane.SpeedButtonZakoncz\n"));
    el = Elementy();
    ASSERT_EQ(el.size(), 2u);
    EXPECT_EQ(el[0].Material2, p.material1);
    EXPECT_EQ(el[0].Grubosc2, p.grubosc1);
    EXPECT_EQ(el[1].Material2, p.material2);
    EXPECT_EQ(el[1].Grubosc2, p.grubosc2);
    EXPECT_EQ(el[0].Material, 1);
    EXPECT_EQ(el[1].Grubosc, 2);
    EXPECT_EQ(NaglowekZPliku().DrugiePlaskie, p.znak);
  }
}

// "Usuń wszystkie" asks "Usunąć opis podwójnych powłok?": "Nie" keeps the
// second element of element 1 (material 1, group 2); "Tak" clears it and
// the mark and keeps the first elements.
TEST_F(PodwojnePlaskie, AllRemovedOnlyAfterTheQuestion) {
  ASSERT_NO_FATAL_FAILURE(ZapiszPlyteDwochGrubosci(folder_.string(), true, TypModeluZadania::Powloka));
  TNaglowekZadania h = NaglowekZPliku();
  h.DrugiePlaskie = 1;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Uruchom("click TFormDane.UsunPodwPlytyAll\n"
                                  "answer \"Usunąć opis podwójnych powłok?\" Nie\n"));
  EXPECT_EQ(Elementy().at(0).Material2, 1);
  EXPECT_EQ(Elementy().at(0).Grubosc2, 2);
  EXPECT_EQ(NaglowekZPliku().DrugiePlaskie, 1);
  ASSERT_NO_FATAL_FAILURE(Uruchom("click TFormDane.UsunPodwPlytyAll\n"
                                  "answer \"Usunąć opis podwójnych powłok?\" Tak\n"));
  const std::vector<TElementPlaski> el = Elementy();
  ASSERT_EQ(el.size(), 2u);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(el[i].Material2, 0);
    EXPECT_EQ(el[i].Grubosc2, 0);
    EXPECT_EQ(el[i].Material, 1);
    EXPECT_EQ(el[i].Grubosc, i + 1);
  }
  EXPECT_EQ(NaglowekZPliku().DrugiePlaskie, 0);
}

// "Odczyt danych" of the plane elements' "Podwójne" in the window, both
// elements clicked: element 1 (material "Beton", group 1 of 0,2 m, second
// group 2 of 0,4 m) is labelled by its material's name and thickness on two
// lines; element 2, with a second material but no second group, on its
// first line alone.
TEST_F(PodwojnePlaskie, ReadOutNamesTheMaterialAndThicknessOfEachMember) {
  ASSERT_NO_FATAL_FAILURE(ZapiszPlyteDwochGrubosci(folder_.string(), true, TypModeluZadania::Powloka));
  std::vector<TElementPlaski> el = Elementy();
  el.at(1).Material2 = 1;
  ASSERT_EQ(E().Pliki().PLY.ZapiszWszystkie(el), StanPliku::Ok);
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  f.SpeedButtonMenu.SetDown(true);
  f.EdycjaGeometrii->Podwojne->OdczytPodwojnePow.Click();
  Klik(f, srodki_[0]);
  Klik(f, srodki_[1]);
  f.SpeedButtonZakoncz.Click();
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  c.Clear();
  f.Przerysuj();
  auto ile = [&c](const std::string& t) {
    int n = 0;
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::TextOut)) n += o->Text == t;
    return n;
  };
  EXPECT_EQ(ile("Beton/gr=0,2m"), 1);
  EXPECT_EQ(ile("Beton/gr=0,4m"), 2);
}

}  // namespace
}  // namespace qd6::edytor::test
