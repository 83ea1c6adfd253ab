// "Siły jednostkowe" in the real Tobrin6: nodes of the example portal frame
// picked in the open case get unit forces, "Zakończ" writes one case a
// node, read back from the task files and solved by the real Kalder6
// through the editor's calculate command.
#include <string>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/obciazenia/okno_obciazen.h"
#include "editor/okno/tests/okno_testowe.h"
#include "platform/tests/uruchom_program.h"
#include "solver/tests/droga/wyniki.h"

namespace qd6::edytor::test {
namespace {

// The portal frame: nodes 1 (0,0,0), 2 (0,0,3), 3 (6,0,3), 4 (6,0,0), both
// feet fixed; four cases, the first the example's self weight.
class SilyJednostkoweRamy : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_NO_FATAL_FAILURE(ProgramyZastepcze());
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    std::vector<TSchematObciazen> war;
    ASSERT_EQ(E().Pliki().WAR.CzytajWszystkie(war), StanPliku::Ok);
    for (const char* nazwa : {"Wiatr", "Śnieg", "Użytkowe"}) {
      TSchematObciazen w{};
      w.Nazwa.Ustaw(nazwa);
      w.Atrybut = 2;
      w.Mnoznik[0] = w.Mnoznik[1] = w.Mnoznik[2] = 1.0f;
      war.push_back(w);
    }
    ASSERT_EQ(E().Pliki().WAR.ZapiszWszystkie(war), StanPliku::Ok);
    TNaglowekZadania h = NaglowekZPliku();
    h.LiczbaSchematow = 4;
    ASSERT_EQ(ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  }
  // The sketch pixels of the nodes while case 1 is open (the load panel
  // narrows the sketch).
  std::vector<ui::TPoint> PikseleZOtwartymSchematem() {
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    // The case list answered with case 1.
    ui::App().ModalHandler = [](ui::Form& d) {
      if (auto* l = dynamic_cast<ui::ListBox*>(d.FindComponent("ListBox1"))) l->SetItemIndex(0);
      d.SetModalResult(ui::mrOk);
    };
    EXPECT_TRUE(EdycjaSchematu(f, E()));
    ui::App().ModalHandler = nullptr;
    return E().Widok.PunktyWezlow;
  }
  static std::string OknoJednostkowych(const ui::TPoint& p) {
    return "mouse TFormDane.PaintBoxSzkic down " + std::to_string(p.X - 6) + " " + std::to_string(p.Y - 6) +
           "\nmouse TFormDane.PaintBoxSzkic up " + std::to_string(p.X + 6) + " " + std::to_string(p.Y + 6) + "\n";
  }
  int UruchomJednostkowe(const std::string& program, const std::string& skrypt) {
    wynik_ = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/" + program, {"Test"}, folder_.string(),
                                   "program " + program + "\n" + skrypt);
    return wynik_.Kod;
  }
  testy::WynikProgramu wynik_;
};

// "W kierunku X" in case 1, nodes 2 and 3 picked by one window, node 4 by
// another and node 2 again (it keeps its one force): "Zakończ" makes cases
// 5, 6 and 7 named "Jednostkowe", one a node in pick order, each -1000 kN
// along X at its node, direction code 1. Case 1 keeps its self weight and
// is closed. Solved: each case's applied load is its unit force, which
// the feet balance.
TEST_F(SilyJednostkoweRamy, OneCaseANodeWithTheUnitForceOfItsDirection) {
  const std::vector<ui::TPoint> px = PikseleZOtwartymSchematem();
  ASSERT_EQ(px.size(), 4u);
  const std::string belka = "mouse TFormDane.PaintBoxSzkic down " + std::to_string(px[1].X - 6) + " " +
                            std::to_string(px[1].Y - 6) + "\nmouse TFormDane.PaintBoxSzkic up " +
                            std::to_string(px[2].X + 6) + " " + std::to_string(px[2].Y + 6) + "\n";
  ASSERT_EQ(UruchomJednostkowe("Tobrin6", "click TFormDane.StarySchematObc\nchoose TFormListy.ListBox1 0\n"
                                          "click TFormListy.ButtonOK\nexpect TFormDane.LabelNrObc [W]Nr: 1\n"
                                          "click TFormDane.SpeedButtonSilyS\nclick TFormDane.KierunekX\n" +
                                              belka + OknoJednostkowych(px[3]) + OknoJednostkowych(px[1]) +
                                              "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  EXPECT_EQ(wynik_.Niewykonane, "");

  std::vector<TSchematObciazen> war;
  ASSERT_EQ(E().Pliki().WAR.CzytajWszystkie(war), StanPliku::Ok);
  ASSERT_EQ(war.size(), 7u);
  EXPECT_EQ(NaglowekZPliku().LiczbaSchematow, 7);
  EXPECT_EQ(war[0].Nazwa.Tekst(), "Ciężar własny");
  EXPECT_EQ(war[0].Grawitacja[2], -1);
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE("case " + std::to_string(k + 5));
    EXPECT_EQ(war[4 + k].Nazwa.Tekst(), "Jednostkowe");
    EXPECT_EQ(war[4 + k].SilyJednostkowe, 1);
    EXPECT_EQ(war[4 + k].Grawitacja[2], 0);
  }
  std::vector<TSilaSkupiona> sku;
  ASSERT_EQ(E().Pliki().SKU.CzytajWszystkie(sku), StanPliku::Ok);
  ASSERT_EQ(sku.size(), 3u);
  const std::int32_t wezly[3] = {2, 3, 4};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE("force " + std::to_string(k + 1));
    EXPECT_EQ(sku[k].Wezel, wezly[k]);
    EXPECT_EQ(sku[k].Schemat, k + 5);
    EXPECT_EQ(sku[k].P[0], -1000);
    EXPECT_EQ(sku[k].P[1], 0);
    EXPECT_EQ(sku[k].P[2], 0);
    for (float m : sku[k].M) EXPECT_EQ(m, 0);
  }

  ASSERT_EQ(UruchomJednostkowe("Tobrin6", "click TFormDane.SpeedButtonOblicz\n"), 0)
      << wynik_.Bledy << wynik_.Niewykonane;
  ASSERT_EQ(UruchomJednostkowe("Kalder6", "click TFormSolver.ButtonLicz\n"), 0) << wynik_.Bledy;
  const droga::Wyniki w(folder_, 7);
  for (int v = 5; v <= 7; ++v) w.Rownowaga(v, {-1000, 0, 0}, 1e-2);
}

}  // namespace
}  // namespace qd6::edytor::test
