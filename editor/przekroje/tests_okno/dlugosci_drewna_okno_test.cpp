// Construction lengths of timber members given in the real Tobrin6: "Przekrój"
// → "Długości belek" → "Zadaj długości", a segment drawn along three
// collinear timber bars of 2 m on the sketch (its end pixels learnt from the
// same window opened here on the same task), the dialog kept with
// "Wspornik"; then "Usuń długości" answered "Tak". The bars read back.
#include "common/rekordy_modelu.h"
#include "editor/model.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/przyklad/rama_przykladowa.h"
#include "editor/okno/tests/okno_testowe.h"
#include "platform/tests/uruchom_program.h"

namespace qd6::edytor::test {
namespace {

class DlugosciDrewnaOkno : public TestOkna {
 protected:
  // Nodes at x = 0, 2, 4, 6 and a post of 2 m at x = 0: bars 1..3 of a
  // jointed timber section, the post (bar 4) of a concrete one, both feet
  // of the beam line fixed. `drugi` gives bar 3 a second timber section.
  void Przygotuj(bool drugi) {
    ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test", {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {6, 0, 0}, {0, 0, 2}},
                                           {{1, 2}, {2, 3}, {3, 4}, {1, 5}}, {4, 5}));
    ::qd6::Zadanie z;
    PrzypiszPlikiZadania(z, folder_.string(), "Test");
    std::vector<TPrzekroj> p;
    ASSERT_EQ(z.Pliki.PRZ.CzytajWszystkie(p), StanPliku::Ok);
    ASSERT_EQ(p.size(), 1u);
    TPrzekroj drewno = p[0];
    drewno.Nazwa.Ustaw("2T3-28x12/12");
    drewno.Drewniany = 1;
    p = {drewno, p[0], drewno};
    ASSERT_EQ(z.Pliki.PRZ.ZapiszWszystkie(p), StanPliku::Ok);
    std::vector<TPret> b;
    ASSERT_EQ(z.Pliki.BEL.CzytajWszystkie(b), StanPliku::Ok);
    b[3].Przekroj = 2;
    if (drugi) b[2].Przekroj = 3;
    ASSERT_EQ(z.Pliki.BEL.ZapiszWszystkie(b), StanPliku::Ok);
  }
  // The drag from node 1 to node 4 on the sketch.
  std::string Odcinek() {
    std::vector<ui::TPoint> piksele;
    {
      TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
      f.SetVisible(true);
      piksele = E().Widok.PunktyWezlow;
    }
    EXPECT_EQ(piksele.size(), 5u);
    if (piksele.size() < 4) return "";
    auto p = [](ui::TPoint q) { return std::to_string(q.X) + " " + std::to_string(q.Y) + "\n"; };
    return "mouse TFormDane.PaintBoxSzkic down " + p(piksele[0]) + "mouse TFormDane.PaintBoxSzkic up " + p(piksele[3]);
  }
  int Uruchom(const std::string& skrypt) {
    const auto w = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Tobrin6", {"Test"}, folder_.string(),
                                         "program Tobrin6\n" + skrypt);
    bledy_ = w.Bledy + w.Niewykonane;
    return w.Kod;
  }
  std::vector<TPret> Prety() {
    ::qd6::Zadanie z;
    PrzypiszPlikiZadania(z, folder_.string(), "Test");
    std::vector<TPret> b;
    EXPECT_EQ(z.Pliki.BEL.CzytajWszystkie(b), StanPliku::Ok);
    return b;
  }
  std::string bledy_;
};

// The chain of three bars proposes 2 + 2 + 2 = 6 m; as a cantilever each bar
// gets 2,0 × 6 = 12 m, linked 1–2–3. The concrete post keeps none.
TEST_F(DlugosciDrewnaOkno, WspornikZTrzechPretow) {
  ASSERT_NO_FATAL_FAILURE(Przygotuj(false));
  const std::string odcinek = Odcinek();
  ASSERT_EQ(Uruchom("set TFormDane.SpeedButtonMenu 1\n"
                    "click TFormDane.SpeedButtonPrzek\n"
                    "click TFormDane.ZadajDlugosci\n" +
                    odcinek +
                    "set TFormDlDrewna.CheckBoxCiagla 1\n"
                    "set TFormDlDrewna.CheckBoxWspornik 1\n"
                    "expect TFormDlDrewna.CheckBoxCiagla 0\n"
                    "click TFormDlDrewna.ButtonOK\n"
                    "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << bledy_;
  auto b = Prety();
  ASSERT_EQ(b.size(), 4u);
  const std::uint16_t poprzedni[3] = {0, 1, 2}, nastepny[3] = {2, 3, 0};
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(b[i].DlugoscKonstrukcyjna, 12.0f) << i;
    EXPECT_EQ(b[i].PoprzedniWLancuchu, poprzedni[i]) << i;
    EXPECT_EQ(b[i].NastepnyWLancuchu, nastepny[i]) << i;
  }
  EXPECT_EQ(b[3].DlugoscKonstrukcyjna, 0.0f);

  ASSERT_EQ(Uruchom("set TFormDane.SpeedButtonMenu 1\n"
                    "click TFormDane.SpeedButtonPrzek\n"
                    "click TFormDane.UsunDlugosci\n"
                    "answer \"Usunąć długości konstrukcyjne\" Tak\n"),
            0)
      << bledy_;
  for (const TPret& p : Prety()) {
    EXPECT_EQ(p.DlugoscKonstrukcyjna, 0.0f);
    EXPECT_EQ(p.PoprzedniWLancuchu + p.NastepnyWLancuchu, 0);
  }
}

// A picked chain of two timber sections: the message and no dialog; no bar
// gets a length.
TEST_F(DlugosciDrewnaOkno, DwaPrzekrojeWLancuchu) {
  ASSERT_NO_FATAL_FAILURE(Przygotuj(true));
  const std::string odcinek = Odcinek();
  ASSERT_EQ(Uruchom("set TFormDane.SpeedButtonMenu 1\n"
                    "click TFormDane.SpeedButtonPrzek\n"
                    "click TFormDane.ZadajDlugosci\n" +
                    odcinek + "answer \"Wybrane miejsce nie ma\" OK\n" + "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << bledy_;
  for (const TPret& p : Prety()) EXPECT_EQ(p.DlugoscKonstrukcyjna, 0.0f);
}

}  // namespace
}  // namespace qd6::edytor::test
