// The coordinate read-outs kept in the task's .WSP through the coordinate
// submenu of the headless main window on the example portal (nodes 1 to
// 4): written in the order of the read-outs, read back in another session
// as read-outs of the same nodes, and the file removed after its question.
#include <algorithm>

#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/tests/okno_portalu.h"
#include "editor/okno/edycja/odczyty_wspolrzednych.h"

namespace qd6::edytor::test {
namespace {

class PlikWspolrzednych : public OknoPortalu {
 protected:
  static std::vector<std::int32_t> WezlyOdczytow() {
    std::vector<std::int32_t> w;
    for (const TOdczytRysunku& o : StanEdytora().Opisy.OdczytyRysunku)
      if (o.Rodzaj == kOdczytWspolrzednych) w.push_back(o.Numer);
    return w;
  }
};

// Nodes 3 and 2 picked (in that order) by "Czytaj wsp.": "Zapisz do
// pliku" writes 3, 2. In a new session "Czytaj z pliku" makes the two
// read-outs again, shown with their labels (node 3 at (6, 0, 3):
// "X=6m"); a node number the model lacks (9, written by hand) is passed
// over. "Usuń plik ze wsp." answered "Nie" keeps the file, "Tak" removes it.
TEST_F(PlikWspolrzednych, ReadOutsWrittenReadBackAndTheFileRemoved) {
  {
    auto f = Otworz();
    EdycjaOkna& g = *f->EdycjaGeometrii;
    g.CzytajWsp->Click();
    KliknijWezel(*f, 3);
    KliknijWezel(*f, 2);
    f->SpeedButtonZakoncz.Click();
    ASSERT_EQ(WezlyOdczytow(), (std::vector<std::int32_t>{3, 2}));
    g.WspDoPliku->Click();
  }
  std::vector<std::int32_t> wsp;
  ASSERT_EQ(E().Pliki().WSP.CzytajWszystkie(wsp), StanPliku::Ok);
  EXPECT_EQ(wsp, (std::vector<std::int32_t>{3, 2}));
  wsp.push_back(9);
  ASSERT_EQ(E().Pliki().WSP.ZapiszWszystkie(wsp), StanPliku::Ok);

  NowyStart();
  auto f = Otworz(false);
  EdycjaOkna& g = *f->EdycjaGeometrii;
  EXPECT_TRUE(WezlyOdczytow().empty());
  g.PokazWsp->SetChecked(false);
  E().Rysunek.PokazWsp = false;
  g.WspZPliku->Click();
  EXPECT_EQ(WezlyOdczytow(), (std::vector<std::int32_t>{3, 2}));
  EXPECT_TRUE(g.PokazWsp->Checked());
  auto& c = Plotno(*f);
  c.Clear();
  f->Przerysuj();
  const auto t = c.Texts();
  EXPECT_NE(std::find(t.begin(), t.end(), "X=6m"), t.end()) << c.Listing();

  odpowiedzi_ = {false};
  g.UsunPlikWsp->Click();
  EXPECT_TRUE(BylKomunikat("Usunąć plik ze współrzędnymi węzłów?"));
  EXPECT_TRUE(E().Pliki().WSP.Istnieje());
  odpowiedzi_ = {true};
  g.UsunPlikWsp->Click();
  EXPECT_FALSE(E().Pliki().WSP.Istnieje());
}

}  // namespace
}  // namespace qd6::edytor::test
