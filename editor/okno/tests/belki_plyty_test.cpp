// The beam types of a plate in the plane-element menu: the numbered items
// built from .BLP, the type an item caption stands for, the dialog of one
// type and its "Usuń", the deletion of unused types and of all of them,
// every element's beam number kept pointing at its own record.
#include "editor/okno/belki_plyty.h"

#include "editor/edycja/okno/edycja_okna.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/siatka_okna.h"
#include "editor/okno/tests/obszar_testowy.h"

namespace qd6::edytor::test {
namespace {

TBelkaWPlycie Belka(const char* nazwa, std::int32_t szer, std::int32_t polka) {
  TBelkaWPlycie b{};
  b.Nazwa.Ustaw(nazwa);
  b.Grubosc = 2, b.Szerokosc = szer, b.SzerokoscPolki = polka;
  return b;
}

class BelkiPlyty : public TestObszaru {
 protected:
  // Four unit squares along X; the first three carry types 1, 2 and 3 with
  // their marks, the fourth none. Three types in .BLP, the second unnamed.
  void Plyta() {
    std::vector<TWezel> w;
    for (int i = 0; i <= 4; ++i) w.push_back(W(i, 0));
    for (int i = 0; i <= 4; ++i) w.push_back(W(i, 1));
    std::vector<TElementPlaski> el;
    for (int i = 1; i <= 4; ++i) {
      TElementPlaski q{};
      q.Wezly[0] = i, q.Wezly[1] = i + 1, q.Wezly[2] = i + 6, q.Wezly[3] = i + 5;
      q.Material = 1, q.Grubosc = 2;
      if (i <= 3) q.BelkaWPlycie = static_cast<std::uint8_t>(i), q.SzerokoscBelki = 30, q.SzerokoscPolki = 100, q.ZlicowanaDolem = 1;
      el.push_back(q);
    }
    ASSERT_NO_FATAL_FAILURE(Zadanie(w, el));
    ASSERT_EQ(E().Pliki().BLP.ZapiszWszystkie(std::vector<TBelkaWPlycie>{
                  Belka("Belka nr: 1", 30, 100), Belka("", 25, 25), Belka("Żebro", 40, 120)}),
              StanPliku::Ok);
  }
  std::vector<TElementPlaski> PlikPLY() {
    std::vector<TElementPlaski> el;
    EXPECT_TRUE(CzytajPlik<&PlikiZadania::PLY>(E().Pliki(), el));
    return el;
  }
  std::vector<std::string> Nazwy() {
    std::vector<std::string> n;
    for (const TBelkaWPlycie& b : CzytajBelkiWPlycie(E())) n.push_back(b.Nazwa.Tekst());
    return n;
  }
  static bool BezZnakow(const TElementPlaski& el) {
    return el.BelkaWPlycie == 0 && el.SzerokoscBelki == 0 && el.SzerokoscPolki == 0 && el.ZlicowanaDolem == 0 &&
           el.Grubosc == 2 && el.Material == 1;
  }
};

TEST_F(BelkiPlyty, ItemCaptionGivesTheTypeNumber) {
  const std::vector<std::pair<std::string, int>> przypadki{
      {"12.Belka", 12}, {"&12.Belka", 12}, {"1&2.Żebro", 12}, {"3.Bel 30x50x100", 3}, {"Belka", 0}, {".Belka", 0}};
  for (const auto& [opis, n] : przypadki) EXPECT_EQ(NumerBelkiZOpisu(opis), n) << opis;
  EXPECT_EQ(OpisBelkiWMenu(1, Belka("", 30, 30)), "1.Belka");
  EXPECT_EQ(OpisBelkiWMenu(7, Belka("Żebro", 30, 30)), "7.Żebro");
}

// The menu of a plate with "M" down lists the three types, the current one
// checked; "Usuń zbędne opisy" only once a type is unused; nothing with
// "M" up. The second item's dialog: "Usuń" answered "Tak" takes type 2 out,
// its element loses the marks (its material and thickness stay) and type 3
// becomes type 2, in memory and in .PLY; .BLP keeps 1 and 3.
TEST_F(BelkiPlyty, MenuListsTheTypesAndTheDialogDeletesOne) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  E().Obszary.BiezacaBelkaWPlycie = 3;
  ui::PopupMenu& menu = f.EdycjaGeometrii->PopupMenuPlyty;
  f.SpeedButtonMenu.SetDown(false);
  menu.OnPopup(&menu);
  EXPECT_FALSE(f.Siatka->DodajBelke.Visible());
  f.SpeedButtonMenu.SetDown(true);
  menu.OnPopup(&menu);
  ASSERT_TRUE(f.Siatka->DodajBelke.Visible());
  ui::MenuItem& lista = f.Siatka->BelkiWybrana;
  ASSERT_EQ(lista.Count(), 3);
  EXPECT_EQ(lista.Items(0)->Caption(), "1.Belka nr: 1");
  EXPECT_EQ(lista.Items(1)->Caption(), "2.Belka");
  EXPECT_EQ(lista.Items(2)->Caption(), "3.Żebro");
  EXPECT_FALSE(lista.Items(0)->Checked());
  EXPECT_TRUE(lista.Items(2)->Checked());
  EXPECT_FALSE(f.Siatka->UsunZbedneBp.Visible());
  EXPECT_TRUE(f.Siatka->UsunAllBelki.Visible());

  odpowiedzi_ = {true};
  ui::MenuItem* druga = lista.Items(1);
  Uruchom("click TFormDaneBel.SpeedButtonUsun\n", [&] {
    druga->OnClick(druga);
    return true;
  });
  EXPECT_TRUE(BylKomunikat("Usunąć belkę: ?"));
  EXPECT_EQ(Nazwy(), (std::vector<std::string>{"Belka nr: 1", "Żebro"}));
  EXPECT_EQ(E().Obszary.BiezacaBelkaWPlycie, 0);
  for (const std::vector<TElementPlaski>& el : {E().ElementyPlaskie, PlikPLY()}) {
    ASSERT_EQ(el.size(), 4u);
    EXPECT_EQ(el[0].BelkaWPlycie, 1);
    EXPECT_EQ(el[0].SzerokoscBelki, 30);
    EXPECT_TRUE(BezZnakow(el[1]));
    EXPECT_EQ(el[2].BelkaWPlycie, 2);
    EXPECT_EQ(el[2].SzerokoscPolki, 100);
    EXPECT_TRUE(BezZnakow(el[3]));
  }
  // Element 1 no longer carries its type: "Usuń zbędne opisy" is offered.
  E().ElementyPlaskie[0].BelkaWPlycie = 0;
  menu.OnPopup(&menu);
  EXPECT_EQ(lista.Count(), 2);
  EXPECT_TRUE(f.Siatka->UsunZbedneBp.Visible());
}

// "Nie" to the question leaves the type and the files as they were.
TEST_F(BelkiPlyty, DeletionAnsweredNoChangesNothing) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  const auto blp = Bajty("BLP"), ply = Bajty("PLY");
  odpowiedzi_ = {false};
  Uruchom("click TFormDaneBel.SpeedButtonUsun\nclick TFormDaneBel.SpeedButtonAnuluj\n", [&] {
    TFormDaneBel d(E(), 2);
    d.ShowModal();
    return true;
  });
  EXPECT_EQ(Bajty("BLP"), blp);
  EXPECT_EQ(Bajty("PLY"), ply);
}

// The dialog shows type 3 read-only: the height of thickness group 2
// (0,3 m), 0,4 m and 1,2 m, flush with the bottom; the unnamed type 2 of
// equal widths is a beam without flange.
TEST_F(BelkiPlyty, DialogShowsTheType) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  std::vector<TBelkaWPlycie> b = CzytajBelkiWPlycie(E());
  b[2].ZlicowanaDolem = 1;
  ASSERT_EQ(E().Pliki().BLP.ZapiszWszystkie(b), StanPliku::Ok);
  TFormDaneBel d(E(), 3);
  EXPECT_EQ(d.Caption(), "Belka w płycie: 3/3");
  EXPECT_EQ(d.EditNazwa.Text(), "Żebro");
  EXPECT_EQ(d.EditWysR.Text(), "0,3 m");
  EXPECT_EQ(d.EditSzerR.Text(), "0,4 m");
  EXPECT_EQ(d.EditPolkaR.Text(), "1,2 m");
  EXPECT_TRUE(d.RadioButtonDol.Visible() && d.RadioButtonDol.Checked());
  EXPECT_FALSE(d.RadioButtonGora.Visible());
  EXPECT_FALSE(d.CheckBoxKrzyzowa.Visible());
  TFormDaneBel k(E(), 2);
  EXPECT_TRUE(k.CheckBoxKrzyzowa.Visible() && k.CheckBoxKrzyzowa.Checked());
  EXPECT_FALSE(k.RadioButtonGora.Visible() || k.RadioButtonDol.Visible());
}

// Unused types go and the rest are renumbered; then all of them go with
// every mark, and .BLP with them.
TEST_F(BelkiPlyty, UnusedTypesAndAllTypesAreDeleted) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  E().ElementyPlaskie[0].BelkaWPlycie = 0;
  E().ElementyPlaskie[1].BelkaWPlycie = 0;
  UsunZbedneBelkiWPlycie(E());
  EXPECT_EQ(Nazwy(), (std::vector<std::string>{"Żebro"}));
  EXPECT_EQ(PlikPLY()[2].BelkaWPlycie, 1);
  UsunWszystkieBelkiWPlycie(E());
  EXPECT_FALSE(Istnieje("BLP"));
  for (const TElementPlaski& el : PlikPLY()) EXPECT_TRUE(BezZnakow(el));
  EXPECT_FALSE(UsunBelkeWPlycie(E(), 1));
}


// "Zmień" in the dialog of type 3 (web 40, flange 120, group 2): the name,
// a full height of 0,5 m (no such group: appended as the third), web 0,45 m
// and flange 1,5 m flush with the top are written to record 3 and to the
// third element (group 3, 45 cm, 150 cm, flush mark 0); the other elements
// and records stay. A web of 2,56 m is refused with "Za duża szerokość
// belki" and "Anuluj" leaves every file as it was.
TEST_F(BelkiPlyty, ChangeWritesTheTypeAndItsElements) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  const std::string d = "TFormDaneBel.";
  const auto blp = Bajty("BLP"), ply = Bajty("PLY"), gru = Bajty("GRU");
  EXPECT_FALSE(Uruchom("click " + d + "SpeedButtonZmien\nset " + d + "EditSzerR 2,56\nclick " + d + "ButtonOK\nclick " +
                           d + "SpeedButtonAnuluj\n",
                       [this] { return TFormDaneBel(E(), 3).ShowModal() == ui::mrOk; }));
  EXPECT_TRUE(BylKomunikat("Za duża szerokość belki"));
  EXPECT_EQ(Bajty("BLP"), blp);
  EXPECT_EQ(Bajty("PLY"), ply);
  EXPECT_EQ(Bajty("GRU"), gru);

  ASSERT_TRUE(Uruchom("click " + d + "SpeedButtonZmien\nset " + d + "EditNazwa Żebro główne\nset " + d +
                          "EditWysR 0,5\nset " + d + "EditSzerR 0,45\nset " + d + "EditPolkaR 1,5\nclick " + d +
                          "RadioButtonGora\nclick " + d + "ButtonOK\n",
                      [this] { return TFormDaneBel(E(), 3).ShowModal() == ui::mrOk; }));
  const std::vector<TBelkaWPlycie> b = CzytajBelkiWPlycie(E());
  ASSERT_EQ(b.size(), 3u);
  EXPECT_EQ(b[2].Nazwa.Tekst(), "Żebro główne");
  EXPECT_EQ(b[2].Grubosc, 3);
  EXPECT_EQ(b[2].Szerokosc, 45);
  EXPECT_EQ(b[2].SzerokoscPolki, 150);
  EXPECT_EQ(b[2].ZlicowanaDolem, 0);
  EXPECT_EQ(b[0].Szerokosc, 30);
  std::vector<TGrubosc> g;
  ASSERT_TRUE(CzytajPlik<&PlikiZadania::GRU>(E().Pliki(), g));
  ASSERT_EQ(g.size(), 3u);
  EXPECT_DOUBLE_EQ(g[2].h, 0.5);
  const std::vector<TElementPlaski> el = PlikPLY();
  ASSERT_EQ(el.size(), 4u);
  EXPECT_EQ(el[2].Grubosc, 3);
  EXPECT_EQ(el[2].SzerokoscBelki, 45);
  EXPECT_EQ(el[2].SzerokoscPolki, 150);
  EXPECT_EQ(el[2].ZlicowanaDolem, 0);
  EXPECT_EQ(el[2].BelkaWPlycie, 3);
  for (int i : {0, 1}) {
    EXPECT_EQ(el[i].Grubosc, 2);
    EXPECT_EQ(el[i].SzerokoscBelki, 30);
    EXPECT_EQ(el[i].ZlicowanaDolem, 1);
  }
}

}  // namespace
}  // namespace qd6::edytor::test
