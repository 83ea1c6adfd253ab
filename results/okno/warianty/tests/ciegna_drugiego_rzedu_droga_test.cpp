// A second-order run derived from a non-linear task, as a user starts it
// in the results window: the plane frame of nodes 1 (0,0,0), 2 (4,0,0),
// 3 (2,0,3) in XZ, pinned at 1 and held along Z at 2, its two rafters
// rigid members joined rigidly at 3 and the tie 1-2 a cable of the second
// kind, 5 kN at node 2 pushing it towards node 1, solved by the real
// editor and Kalder6 in non-linear statics. The push would compress the
// tie, so the cable goes slack (axial force 0) and the rafters carry the
// push by bending (a bent on a pin and a roller). The
// window's "Teoria II-rzędu", the dialog of the derived analyses accepted
// as it opens (second order, the one case), and the derived task read back
// from its files.
#include <filesystem>
#include <string>
#include <vector>

#include "common/naglowek_zadania.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/okno/warianty/dialog_nielin.h"
#include "results/sily_pretow.h"

namespace qd6::droga {
namespace {

class CiegnaDrugiegoRzedu : public PlytaWOknie {};

// The derived task "Test_II" (second order) gets a zero-filled material
// "Cięgna" after the task's own, the slack tie takes it in .BEL, the two
// rafters keep theirs; the solver is started on the new task.
TEST_F(CiegnaDrugiegoRzedu, LuzneCiegnoDostajeMaterialCiegna) {
  Wlasciwosci(200000, 0.3, 0, 10, 1000, 1000, 1000);
  std::vector<TPret> prety{Pret(1, 2), Pret(2, 3), Pret(3, 1)};
  prety[0].RodzajPreta = 3;
  ASSERT_NO_FATAL_FAILURE(Zapisz(4, {{0, 0, 0}, {4, 0, 0}, {2, 0, 3}}, prety, {},
                                 {Podpora(1, 1, {0, 2}), Podpora(2, 1, {2})}));
  TSchematObciazen s = Schemat();
  s.SilySkupione = 1;
  s.Rysy = 1;
  s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1.0f;
  Schematy({s});
  ASSERT_EQ(P_().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {-5.0f, 0, 0})}), StanPliku::Ok);
  OpcjeObliczen(RodzajObliczenZadania::StatykaNieliniowa, 10, "1");
  // A non-linear run does not open the results by itself.
  ASSERT_NO_FATAL_FAILURE(Oblicz());
  const auto przebieg = Kalder6();
  ASSERT_EQ(przebieg.kod, 0) << przebieg.bledy;
  ASSERT_TRUE(fs::exists(folder_ / "Test.SWB"));
  std::vector<TMaterial> mat;
  ASSERT_EQ(P_().MAT.CzytajWszystkie(mat), StanPliku::Ok);
  std::vector<TPret> bel;
  ASSERT_EQ(P_().BEL.CzytajWszystkie(bel), StanPliku::Ok);
  ASSERT_EQ(bel.size(), 3u);
  ASSERT_EQ(bel[0].RodzajPreta, 3);

  TFormWyniki& f = Otworz(false);
  ASSERT_EQ(wyniki::Stan().NaglowekZadania.RodzajObliczen, 3);
  {
    TWynikPreta r{};
    ASSERT_TRUE(wyniki::RekordPreta(wyniki::Stan(), 1, 1, r));
    EXPECT_EQ(r.SilyPoczatek[0], 0) << "the slack tie";
  }
  f.SpeedButtonMenu.Click();
  ASSERT_TRUE(f.SpeedButtonNielin.Visible());
  ASSERT_EQ(f.SpeedButtonNielin.Caption(), "Teoria II-rzędu");
  bool drugiRzad = false;
  std::string zadanie;
  auto poprzedni = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& form) {
    if (auto* d = dynamic_cast<wyniki::TFormNielin*>(&form)) {
      drugiRzad = d->RadioButtonIIgi.Checked();
      zadanie = d->EditZadanie.Text();
      if (!d->CheckListBox.Checked(0)) d->CheckListBox.UserToggle(0);
      d->ButtonOK.Click();
      return;
    }
    poprzedni(form);
  };
  const std::size_t przed = starty_.size();
  f.SpeedButtonNielin.Click();
  ui::App().ModalHandler = poprzedni;
  EXPECT_TRUE(drugiRzad);
  EXPECT_EQ(zadanie, "Test_II");

  const std::string N = (folder_ / "Test_II").string();
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(PlikZadania(N + ".OGL", sizeof(TNaglowekZadania)), h), StanPliku::Ok);
  EXPECT_EQ(h.RodzajObliczen, 2);
  std::vector<TMaterial> nowe;
  ASSERT_EQ(PlikZadania(N + ".MAT", sizeof(TMaterial)).CzytajWszystkie(nowe), StanPliku::Ok);
  ASSERT_EQ(nowe.size(), mat.size() + 1);
  EXPECT_EQ(nowe.back().Nazwa.Tekst(), "Cięgna");
  EXPECT_EQ(nowe.back().E, 0.0f);
  std::vector<TPret> noweBel;
  ASSERT_EQ(PlikZadania(N + ".BEL", sizeof(TPret)).CzytajWszystkie(noweBel), StanPliku::Ok);
  ASSERT_EQ(noweBel.size(), 3u);
  EXPECT_EQ(static_cast<std::size_t>(noweBel[0].Material), nowe.size()) << "the slack tie";
  EXPECT_EQ(noweBel[1].Material, bel[1].Material);
  EXPECT_EQ(noweBel[2].Material, bel[2].Material);
  ASSERT_EQ(starty_.size(), przed + 1);
  EXPECT_NE(starty_.back().program.find("Kalder6"), std::string::npos);
  EXPECT_EQ(starty_.back().arguments, std::vector<std::string>{"Test_II"});
}

}  // namespace
}  // namespace qd6::droga
