// Editing the type of a support at a node in the real Tobrin6: "Edytuj" of
// the "Podpory" menu and a click on a node with a support of a type opens
// the dialog of the type's kind with the type's values; OK rewrites the
// type, and every support of that type follows. The beam is then
// calculated by the editor's calculate command and the real Kalder6.
#include "editor/okno/okno_dane.h"
#include "editor/podpory/podpory.h"
#include "editor/okno/podpory/tests/okno_podpor_test.h"
#include "solver/tests/droga/wyniki.h"

namespace qd6::edytor::test {
namespace {

class EdycjaTypu : public OknoPodpor {
 protected:
  void SetUp() override {
    OknoPodpor::SetUp();
    ASSERT_NO_FATAL_FAILURE(ProgramyZastepcze());
  }
};

// A 6 m plane-frame beam (nodes 1, 2, 3 at x = 0, 3, 6) under 10 kN down
// at node 2, on one elastic type at nodes 1 and 3: 1000 kN/mm along X and
// 10 kN/mm along Z. A click on node 1 opens "Podpora podatna" showing the
// type's 10 kN/mm along Z; 20 typed there goes into the type and both
// supports keep X and Z. By symmetry each spring carries P/2 = 5 kN and
// sinks by 5/20 = 0,25 mm (it sank 0,5 mm before the change).
TEST_F(EdycjaTypu, ElasticTypeEditedAtANodeChangesEverySupportOfIt) {
  TTypPodpory t{};
  t.Nazwa.Ustaw("Sprezyna");
  t.Rodzaj = kPodporaPodatna;
  t.Stopnie[0] = t.Stopnie[2] = 1;
  t.Sztywnosci[0] = 1000;
  t.Sztywnosci[2] = 10;
  std::vector<TPodpora> pod;
  for (std::int32_t w : {1, 3}) {
    TPodpora p{};
    p.Wezel = w, p.Typ = 1;
    p.Stopnie[0] = p.Stopnie[2] = 1;
    pod.push_back(p);
  }
  ASSERT_NO_FATAL_FAILURE(ZapiszBelke(2, 3, 0.4, pod, 2, -10));
  ASSERT_EQ(E().Pliki().TYP.ZapiszWszystkie(std::vector<TTypPodpory>{t}), StanPliku::Ok);
  TNaglowekZadania& h = E().Naglowek();
  h.TypModelu = RamaPlaska;
  ASSERT_EQ(ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  std::vector<ui::TPoint> px;
  {
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    px = E().Widok.PunktyWezlow;
  }
  ASSERT_EQ(px.size(), 3u);
  const std::string d = "TFormPodatna.";
  ASSERT_EQ(Uruchom("Tobrin6", "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodp\n"
                               "click TFormDane.EdytujPodp\nmouse TFormDane.PaintBoxSzkic click " +
                                   std::to_string(px[0].X) + " " + std::to_string(px[0].Y) + "\nexpect " + d +
                                   "EditOpis Sprezyna\nexpect " + d + "CheckBoxX 1\nexpect " + d +
                                   "CheckBoxZ 1\nexpect " + d + "ComboBoxZ 10 kN/mm\nset " + d +
                                   "ComboBoxZ 20\nclick " + d + "ButtonOK\n"),
            0)
      << wynik_.Bledy;
  const auto typy = Rekordy<TTypPodpory>(E().Pliki().TYP);
  ASSERT_EQ(typy.size(), 1u);
  EXPECT_EQ(typy[0].Sztywnosci[2], 20.0f);
  EXPECT_EQ(typy[0].Sztywnosci[0], 1000.0f);
  EXPECT_EQ(typy[0].Nazwa.Tekst(), "Sprezyna");
  const auto zapis = Rekordy<TPodpora>(E().Pliki().POD);
  ASSERT_EQ(zapis.size(), 2u);
  for (const TPodpora& p : zapis) {
    EXPECT_EQ(Flagi(p), "101000") << p.Wezel;
    EXPECT_EQ(p.Typ, 1) << p.Wezel;
  }

  ASSERT_NO_FATAL_FAILURE(ObliczBezCiezaru());
  const droga::Wyniki r(folder_, 1);
  for (int n : {1, 3}) {
    SCOPED_TRACE("node " + std::to_string(n));
    EXPECT_NEAR(r.R(n, 2), 5, 1e-6);
    EXPECT_NEAR(r.U(n, 2), -0.00025, 1e-9);
  }
}

}  // namespace
}  // namespace qd6::edytor::test
