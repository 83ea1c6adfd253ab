// Construction lengths of timber members given in the real Tobrin6: "Przekrój"
// → "Długości belek" → "Zadaj długości", a segment picked along three
// collinear timber bars of 2 m on the sketch (its end nodes' pixels learnt
// from the same window opened here on the same task), the dialog kept with
// "Wspornik"; then "Usuń długości" answered "Tak". The bars read back.
#include "common/rekordy_modelu.h"
#include "editor/model.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/przekroje/przekroje_okna.h"
#include "editor/okno/przekroje/rysunek_przekrojow.h"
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
  // The segment tool of the pick, ticked at the start: a click on node 1,
  // then one on node 4.
  std::string Odcinek() {
    std::vector<ui::TPoint> piksele;
    {
      TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
      f.SetVisible(true);
      piksele = E().Widok.PunktyWezlow;
    }
    EXPECT_EQ(piksele.size(), 5u);
    if (piksele.size() < 4) return "";
    auto klik = [](ui::TPoint q) {
      const std::string p = std::to_string(q.X) + " " + std::to_string(q.Y) + "\n";
      return "mouse TFormDane.PaintBoxSzkic down " + p + "mouse TFormDane.PaintBoxSzkic up " + p;
    };
    return klik(piksele[0]) + klik(piksele[3]);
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
                    "click TFormDane.ZadajDlugosci\n"
                    "expect TFormDane.OdcinekWybor 1\n"
                    "expect TFormDane.OknoWybor 0\n" +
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

// "Odczyt długości" picks with the editor's own window tool, ticked at its
// start: only the bar with a construction length (bar 2, 5 m) is shown, a
// window round it gives it the label of its length, once however often it
// is picked; "Zakończ" shows every bar again.
TEST_F(DlugosciDrewnaOkno, OdczytOknemEdytora) {
  ASSERT_NO_FATAL_FAILURE(Przygotuj(false));
  {
    ::qd6::Zadanie z;
    PrzypiszPlikiZadania(z, folder_.string(), "Test");
    std::vector<TPret> b = Prety();
    b[1].DlugoscKonstrukcyjna = 5;
    ASSERT_EQ(z.Pliki.BEL.ZapiszWszystkie(b), StanPliku::Ok);
  }
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  f.SpeedButtonMenu.Click();
  f.PrzekrojeIGrubosci->OdczytDlugosci.Click();
  EXPECT_TRUE(f.EdycjaGeometrii->OknoWybor.Checked());
  EXPECT_FALSE(f.EdycjaGeometrii->OdcinekWybor.Checked());
  EXPECT_EQ(E().WidocznePrety, (std::vector<std::uint8_t>{0, 1, 0, 0}));
  const std::vector<ui::TPoint> w = E().Widok.PunktyWezlow;
  ASSERT_EQ(w.size(), 5u);
  // A window round nodes 1 to 4: of the beam line only bar 2 is offered.
  const int l = std::min(w[0].X, w[3].X) - 10, r = std::max(w[0].X, w[3].X) + 10;
  const int t = std::min(w[0].Y, w[3].Y) - 10, d = std::max(w[0].Y, w[3].Y) + 10;
  for (int raz = 0; raz < 2; ++raz) {
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, ui::ssLeft, l, t);
    f.PaintBoxSzkic.MouseMove(ui::ssLeft, r, d);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, r, d);
  }
  std::vector<std::int32_t> opisane;
  for (const TOdczytRysunku& o : E().Opisy.OdczytyRysunku)
    if (o.Rodzaj == OdczytDlugosciDrewna) opisane.push_back(o.Numer);
  EXPECT_EQ(opisane, (std::vector<std::int32_t>{2}));
  f.SpeedButtonZakoncz.Click();
  EXPECT_EQ(E().WidocznePrety, (std::vector<std::uint8_t>{1, 1, 1, 1}));
}

}  // namespace
}  // namespace qd6::edytor::test
