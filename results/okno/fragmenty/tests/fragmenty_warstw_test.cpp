// The steel design layer over a new fragment, as a user meets it: the
// column solved by the real Kalder6, the results window opened, "Wymiar"
// into the steel layer and the fragments chosen from the Fragment menu;
// the utilisations read from the drawn picture.
//
// A vertical HEB 200 fixed against vertical movement at both ends, 300 kN
// down at 2 m above the base: the lower 2 m and the upper 4 m share the
// load by their axial stiffnesses EA/2 and EA/4, so the lower bar carries
// 200 kN in compression and the upper 100 kN in tension. NR = 78.08 cm² ·
// 23.5 kN/cm² = 1834.9 kN: 200/1834.9 = 0.109 → "0,11", 100/1834.9 =
// 0.0545 → "0,05".
#include <memory>

#include "results/czytanie_zadania.h"
#include "results/design/stal/stal_forma_male.h"
#include "results/design/stal/tests/stal_zadanie.h"
#include "results/dialogi/frag_mat.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/okno/tests/wymiarowanie_testowe.h"

namespace qd6::wyniki::testy {
namespace {

class WarstwyFragmentu : public DrogaStali {
 protected:
  // The column; the upper bar of the second material ("Stal B", the same
  // steel) or of the second section (HEB 200 again) when asked.
  void Slup(bool dwaMaterialy, bool dwaPrzekroje) {
    Stal(dwaPrzekroje ? std::vector<Profil>{HEB200(), HEB200()} : std::vector<Profil>{HEB200()});
    if (dwaMaterialy) {
      std::vector<TMaterial> mat;
      ASSERT_EQ(P().MAT.CzytajWszystkie(mat), StanPliku::Ok);
      mat.push_back(mat.at(0));
      mat[1].Nazwa.Ustaw("Stal B");
      ASSERT_EQ(P().MAT.ZapiszWszystkie(mat), StanPliku::Ok);
    }
    TPret gorny = Pret(2, 3);
    if (dwaMaterialy) gorny.Material = 2;
    if (dwaPrzekroje) gorny.Przekroj = 2;
    Zapisz(4, {{0, 0, 0}, {0, 0, 2}, {0, 0, 6}}, {Pret(1, 2), gorny}, {},
           {Podpora(1, 1, {0, 2}), Podpora(3, 1, {0, 2})});
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    Schematy({s});
    ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {0, 0, -300})}), StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Licz());
    Akcja<TFormStaleSt>("TFormStaleSt", [](TFormStaleSt& d) {
      Wpisz(d.EditMn, "1\r");
      d.ButtonOK.Click();
    });
    f = OtworzOkno(folder_);
  }
  // The check-list dialog of a fragment by a property: only the item
  // `jedyny` ticked, then "OK".
  void Tylko(int jedyny) {
    Akcja<TFormFragMat>("TFormFragMat", [jedyny](TFormFragMat& d) {
      for (int i = 0; i < d.CheckListBoxMater.Items().Count(); ++i)
        if (d.CheckListBoxMater.Checked(i) != (i == jedyny)) {
          d.CheckListBoxMater.UserSelect(i);
          d.CheckListBoxMater.UserToggle(i);
        }
      d.ButtonOK.Click();
    });
  }
  void Menu(ui::MenuItem FragmentyOkna::*pozycja) {
    f->SpeedButtonFragment.Click();
    ASSERT_TRUE((f->Fragmenty.get()->*pozycja).Visible());
    (f->Fragmenty.get()->*pozycja).Click();
  }
  // The picture drawn again; whether it shows the text.
  bool Pokazuje(const std::string& t) {
    Rysunek(*f).Clear();
    f->PaintBoxSzkicPaint();
    return Narysowano(*f, t);
  }
  std::unique_ptr<TFormWyniki> f;
};

// The steel layer of "Stal" (the lower bar) and then the fragment of
// "Stal B" alone: the layer is designed again for the new material, so the
// upper bar shows its 0,05 and the lower bar is gone with its 0,11.
TEST_F(WarstwyFragmentu, MaterialWymiarowanyPonownie) {
  ASSERT_NO_FATAL_FAILURE(Slup(true, false));
  Tylko(0);
  Menu(&FragmentyOkna::FragMat);
  f->SpeedButtonWymiar.Click();
  ASSERT_TRUE(Stan().Warstwa.KlasyStali) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  f->MenuWym.NosnosciSt.Click();
  ASSERT_TRUE(Pokazuje("0,11"));
  EXPECT_EQ(Stan().Stal.WybranyMaterial, 1);

  Tylko(1);
  Menu(&FragmentyOkna::FragMat);
  EXPECT_TRUE(Stan().Warstwa.KlasyStali);
  EXPECT_EQ(Stan().Stal.WybranyMaterial, 2);
  EXPECT_TRUE(Pokazuje("0,05"));
  EXPECT_FALSE(Pokazuje("0,11"));
}

// The steel layer of "Stal", then of "Stal B" alone, and "Cofnij" twice:
// the first gives the fragment of "Stal" back (the lower bar); the second,
// of the only choice left while the layer designs "Stal B", the whole
// model of that material, not of every bar. The upper bar comes back with
// its 0,05, the lower one stays out, the layer stays on and the fragment
// panel says "Cały(Mat)".
TEST_F(WarstwyFragmentu, CofnijWProjekcieMaterialuPokazujeCalyMaterial) {
  ASSERT_NO_FATAL_FAILURE(Slup(true, false));
  Tylko(0);
  Menu(&FragmentyOkna::FragMat);
  f->SpeedButtonWymiar.Click();
  ASSERT_TRUE(Stan().Warstwa.KlasyStali) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  f->MenuWym.NosnosciSt.Click();
  Tylko(1);
  Menu(&FragmentyOkna::FragMat);
  ASSERT_TRUE(Stan().Warstwa.KlasyStali);
  ASSERT_EQ(Stan().Stal.WybranyMaterial, 2);
  auto panel = [&] { return f->StatusBar1.Panels.at(6).Text; };
  auto widoczne = [&] {
    const Wyniki& w = Stan();
    std::vector<bool> v;
    for (std::int32_t i = 1; i <= static_cast<std::int32_t>(w.ElementyPretowe.size()); ++i) v.push_back(PretWidoczny(w, i));
    return v;
  };
  EXPECT_EQ(widoczne(), (std::vector<bool>{false, true}));

  Menu(&FragmentyOkna::CofnijF);
  EXPECT_EQ(widoczne(), (std::vector<bool>{true, false}));
  Menu(&FragmentyOkna::CofnijF);
  EXPECT_EQ(panel(), "Cały(Mat)");
  EXPECT_EQ(widoczne(), (std::vector<bool>{false, true}));
  EXPECT_EQ(Stan().Rysunek.StanFragmentu, 0);
  EXPECT_TRUE(Stan().Rysunek.HistoriaFragmentow.empty());
  EXPECT_TRUE(Stan().Warstwa.KlasyStali);
  EXPECT_EQ(f->SpeedButtonFragment.Caption(), "Fragment");
  EXPECT_TRUE(Pokazuje("0,05"));
  EXPECT_FALSE(Pokazuje("0,11"));
}

// The steel layer over "Przekroje.." with the lower bar's section alone:
// the layer stays on; with one section shown the force filters are offered
// and "Tylko ściskane" keeps the compressed lower bar. The stepper to the
// upper bar's section ticks "Wszystkie pręty" again, so the tensioned bar
// shows its 0,05 instead of being filtered out.
TEST_F(WarstwyFragmentu, KrokPrzekrojuPokazujeWszystkiePrety) {
  ASSERT_NO_FATAL_FAILURE(Slup(false, true));
  f->SpeedButtonWymiar.Click();
  ASSERT_TRUE(Stan().Warstwa.KlasyStali) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  f->MenuWym.NosnosciSt.Click();
  Tylko(0);
  Menu(&FragmentyOkna::FragPrz);
  ASSERT_TRUE(Stan().Warstwa.KlasyStali);
  EXPECT_TRUE(f->MenuWym.AllPretySt.Checked());
  f->SpeedButtonWymiar.Click();
  ASSERT_TRUE(f->MenuWym.TylkoScisSt.Visible());
  f->MenuWym.TylkoScisSt.Click();
  ASSERT_TRUE(Pokazuje("0,11"));
  f->UpDownPrz.UserClick(ui::btNext);
  EXPECT_TRUE(Stan().Warstwa.KlasyStali);
  EXPECT_TRUE(f->MenuWym.AllPretySt.Checked());
  EXPECT_FALSE(Stan().Stal.Menu.TylkoScisSt);
  EXPECT_TRUE(Pokazuje("0,05"));
  EXPECT_FALSE(Pokazuje("0,11"));
}

// "Gatunki stali..": with the upper bar's design record in S355 (grade 3
// of the EN list) and the lower one in S235 (grade 1), the menu lists both
// grades in the order of the bars; S355 shows the upper bar alone, kind
// 100, and names the grade in the prompt. With one grade the item is
// hidden.
TEST_F(WarstwyFragmentu, FragmentWgGatunkuStali) {
  ASSERT_NO_FATAL_FAILURE(Slup(false, false));
  f->SpeedButtonWymiar.Click();
  ASSERT_TRUE(Stan().Warstwa.KlasyStali) << (wiadomosci.empty() ? "" : wiadomosci.back().tekst);
  f->MenuWym.NosnosciSt.Click();
  f->SpeedButtonFragment.Click();
  EXPECT_FALSE(f->Fragmenty->GatunkiStali.Visible());
  ASSERT_EQ(Stan().Stal.DaneStaliEN.size(), 2u);
  ASSERT_EQ(Stan().Stal.DaneStaliEN[0].Gatunek, 1);
  Stan().Stal.DaneStaliEN[1].Gatunek = 3;
  f->SpeedButtonFragment.Click();
  ui::MenuItem& g = f->Fragmenty->GatunkiStali;
  ASSERT_TRUE(g.Visible());
  ASSERT_EQ(g.Count(), 2);
  EXPECT_EQ(g.Items(0)->Caption(), "1.S235");
  EXPECT_EQ(g.Items(1)->Caption(), "3.S355");
  g.Items(1)->Click();
  EXPECT_EQ(Stan().Rysunek.StanFragmentu, 100);
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Miejsce stali: S355");
  EXPECT_TRUE(Pokazuje("0,05"));
  EXPECT_FALSE(Pokazuje("0,11"));
  f->SpeedButtonFragment.Click();
  EXPECT_TRUE(g.Items(1)->Checked());
}

}  // namespace
}  // namespace qd6::wyniki::testy
