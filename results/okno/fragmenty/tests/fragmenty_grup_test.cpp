// The fragments by element groups and by construction axes and levels of
// the results window, on the steel sheet of two shell elements with two
// bars: the left element (nodes 1, 2, 5, 4) and the bar 3–6 belong to group
// 1 "Lewa", the right element (2, 3, 6, 5) to group 2 "Prawa", the bar 1–4
// to no group. The axes of .OSP: "A" the plane x = 0, "C" the plane x = 2
// (through the nodes 1, 4 and 3, 6), "Z" three points on one line. The
// dialog is answered by clicks and keys; what is shown is read through the
// visibility tests the painters use, the names from .GRP read back.
#include <set>

#include "common/rekordy_modelu.h"
#include "results/dialogi/wybor_osi.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/okno/tests/arkusz_stali.h"
#include "results/okno/wymiarowanie/wymiarowanie_okna.h"
#include "ui/canvas_recording.h"

namespace qd6::wyniki::testy {
namespace {

class FragmentyGrup : public ArkuszZGrupami {
 protected:
  // The groups, and the axes of .OSP.
  void DodajWlasciwosci() override {
    ASSERT_NO_FATAL_FAILURE(ArkuszZGrupami::DodajWlasciwosci());
    auto os = [](const char* nazwa, std::array<std::array<double, 3>, 3> p) {
      TOsKonstrukcyjna o{};
      o.Nazwa.Ustaw(nazwa);
      for (int i = 0; i < 3; ++i)
        for (int k = 0; k < 3; ++k) o.Punkty[i][k] = p[static_cast<std::size_t>(i)][static_cast<std::size_t>(k)];
      return o;
    };
    const std::vector<TOsKonstrukcyjna> osie{os("A", {{{0, 0, 0}, {0, 1, 0}, {0, 0, 1}}}),
                                             os("C", {{{2, 0, 0}, {2, 0, 1}, {2, 1, 0}}}),
                                             os("Z", {{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}})};
    ASSERT_EQ(P().OSP.ZapiszWszystkie(osie), StanPliku::Ok);
  }
  // The dialog answered: its caption, items and ticks recorded, the items
  // given clicked, "Usunąć" when asked, then "OK" (or "Anuluj").
  void Odpowiedz(std::vector<int> przelacz, bool usun = false, bool anuluj = false) {
    akcje["TFormWyborOsi"] = [=, this](ui::Form& f) {
      auto& d = static_cast<TFormWyborOsi&>(f);
      tytul = d.Caption();
      pozycje.clear();
      zaznaczone.clear();
      for (int i = 0; i < d.CheckListBox.Items().Count(); ++i) {
        pozycje.push_back(d.CheckListBox.Items()[i]);
        zaznaczone.push_back(d.CheckListBox.Checked(i));
      }
      for (int i : przelacz) {
        d.CheckListBox.UserSelect(i);
        d.CheckListBox.UserToggle(i);
      }
      if (usun) d.RadioButtonUsun.Click();
      (anuluj ? static_cast<ui::Control&>(d.SpeedButtonAnuluj) : d.ButtonOK).Click();
    };
  }
  // A key typed on the results window's "Zamknij" button.
  void Klawisz(ui::Word k, ui::ShiftState s, ui::KeyChar z) { F().PressKey(&F().ButtonZamknij, k, s, z); }
  std::vector<std::string> Grp() {
    std::vector<TNazwaGrupy> g;
    EXPECT_EQ(P().GRP.CzytajWszystkie(g), StanPliku::Ok);
    std::vector<std::string> r;
    for (const TNazwaGrupy& x : g) r.push_back(x.Nazwa.Tekst());
    return r;
  }
  std::string tytul;
  std::vector<std::string> pozycje;
  std::vector<bool> zaznaczone;
};

// "Grupy elementów": the groups listed by number and name, nothing ticked
// the first time; "Lewa" keeps the left element and the bar 3–6, the
// button reads "1.Grupa" with the stepper beside it. The ticks come back at
// the next opening, and "Usunąć" of "Lewa" leaves the other two elements.
TEST_F(FragmentyGrup, FragmentWgGrup) {
  Odpowiedz({0});
  Menu(&FragmentyOkna::GrupyElem);
  EXPECT_EQ(tytul, "Wybór grup elementów");
  EXPECT_EQ(pozycje, (std::vector<std::string>{"1.Lewa", "2.Prawa"}));
  EXPECT_EQ(zaznaczone, (std::vector<bool>{false, false}));
  EXPECT_EQ(Pokazane(), (std::array<bool, 4>{true, false, true, false}));
  EXPECT_EQ(Wezly(), (std::set<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(Stan().Rysunek.StanFragmentu, 5);
  EXPECT_EQ(F().SpeedButtonFragment.Caption(), "1.Grupa");
  EXPECT_EQ(F().SpeedButtonFragment.GetFont().Color, ui::clPurple);
  EXPECT_EQ(PanelFragmentu(), "Fragment");
  EXPECT_TRUE(F().UpDownPrz.Visible());

  Odpowiedz({}, true);
  Menu(&FragmentyOkna::GrupyElem);
  EXPECT_EQ(zaznaczone, (std::vector<bool>{true, false}));
  EXPECT_EQ(Pokazane(), (std::array<bool, 4>{false, true, false, true}));
  EXPECT_TRUE(M().UsunFrag.Checked());
  // Two choices went onto the history: "Cofnij" gives back the nodes of
  // the first (all six: the left element and the bar 3–6 hold them), and
  // every element on them comes back, the bar 1–4 too.
  const std::size_t historia = Stan().Rysunek.HistoriaFragmentow.size();
  M().CofnijF.Click();
  EXPECT_EQ(Pokazane(), (std::array<bool, 4>{true, true, true, true}));
  EXPECT_EQ(2 * Stan().Rysunek.HistoriaFragmentow.size(), historia) << "one snapshot of two taken back";
}

// The stepper and Ctrl+J after one group: each step shows the next group
// alone, round past the last; the panel is emptied by a step.
TEST_F(FragmentyGrup, KrokGrupy) {
  Odpowiedz({0});
  Menu(&FragmentyOkna::GrupyElem);
  const struct {
    const char* krok;
    std::array<bool, 4> pokazane;
    const char* przycisk;
  } kroki[] = {
      {"up", {false, false, false, true}, "2.Grupa"},
      {"up", {true, false, true, false}, "1.Grupa"},
      {"down", {false, false, false, true}, "2.Grupa"},
      {"Ctrl+J", {true, false, true, false}, "1.Grupa"},
  };
  for (const auto& k : kroki) {
    const std::string krok = k.krok;
    if (krok == "Ctrl+J")
      Klawisz('J', ui::ssCtrl, 10);
    else
      F().UpDownPrz.UserClick(krok == "up" ? ui::btNext : ui::btPrev);
    EXPECT_EQ(Pokazane(), k.pokazane) << krok << " to " << k.przycisk;
    EXPECT_EQ(F().SpeedButtonFragment.Caption(), k.przycisk);
    EXPECT_EQ(PanelFragmentu(), "");
    EXPECT_EQ(Stan().Rysunek.StanFragmentu, 5);
  }
}

// Both groups ticked by the key J: the button reads "Fragment" and the
// stepper hides. "Anuluj" leaves the picture and sets the kind to none.
TEST_F(FragmentyGrup, DwieGrupyIAnuluj) {
  Odpowiedz({0, 1});
  Klawisz(0, 0, 'j');
  ASSERT_EQ(tytul, "Wybór grup elementów");
  EXPECT_EQ(Pokazane(), (std::array<bool, 4>{true, false, true, true}));
  EXPECT_EQ(F().SpeedButtonFragment.Caption(), "Fragment");
  EXPECT_FALSE(F().UpDownPrz.Visible());
  Odpowiedz({1}, false, true);
  Menu(&FragmentyOkna::GrupyElem);
  EXPECT_EQ(Pokazane(), (std::array<bool, 4>{true, false, true, true}));
  EXPECT_EQ(Stan().Rysunek.StanFragmentu, 0);
}

// "Zmień nazwę" on the highlighted group: the name dialog shows its name,
// the new one typed with Enter renames the item and record 2 of .GRP; the
// other record is written back unchanged.
TEST_F(FragmentyGrup, ZmianaNazwyGrupy) {
  std::string opis;
  akcje["TFormOpis"] = [&opis](ui::Form& f) {
    auto& d = static_cast<TFormOpis&>(f);
    opis = d.Caption() + "|" + d.EditOpis.Text();
    d.EditOpis.SetText("");
    d.SetActiveControl(&d.EditOpis);
    for (char ch : std::string("Dach"))
      d.PressKey(&d.EditOpis, 0, 0, static_cast<unsigned char>(ch));
    d.PressKey(&d.EditOpis, ui::VK_RETURN, 0, '\r');
  };
  akcje["TFormWyborOsi"] = [this](ui::Form& f) {
    auto& d = static_cast<TFormWyborOsi&>(f);
    d.CheckListBox.UserSelect(1);
    d.CheckListBox.UserToggle(1);
    ASSERT_TRUE(d.SpeedButtonNazwa.Visible());
    d.SpeedButtonNazwa.Click();
    pozycje = {d.CheckListBox.Items()[0], d.CheckListBox.Items()[1]};
    d.ButtonOK.Click();
  };
  Menu(&FragmentyOkna::GrupyElem);
  EXPECT_EQ(opis, "Opis grupy elementów|Prawa");
  EXPECT_EQ(pozycje, (std::vector<std::string>{"1.Lewa", "2.Dach"}));
  EXPECT_EQ(Grp(), (std::vector<std::string>{"Lewa", "Dach"}));
  EXPECT_EQ(Pokazane(), (std::array<bool, 4>{false, false, false, true}));
}

// The preview while ticking: with "Lewa" ticked the window repaints with
// its bar and the outline of its element drawn over the picture in the
// highlight colour, width 2 (one line and four); after "OK" the picture
// has none of them.
TEST_F(FragmentyGrup, PodgladGrupy) {
  auto linie = [this] {
    const ui::Color czerwony = static_cast<ui::Color>(Stan().KoloryRysunku[KolorCzerwony]);
    int n = 0;
    for (const ui::DrawOp* op : Rysunek(F()).OfKind(ui::DrawKind::LineTo))
      if (op->Pen.Color == czerwony && op->Pen.Width == 2) ++n;
    return n;
  };
  int wPodgladzie = -1;
  akcje["TFormWyborOsi"] = [&](ui::Form& f) {
    auto& d = static_cast<TFormWyborOsi&>(f);
    Rysunek(F()).Clear();
    d.CheckListBox.UserSelect(0);
    d.CheckListBox.UserToggle(0);
    wPodgladzie = linie();
    d.ButtonOK.Click();
  };
  Menu(&FragmentyOkna::GrupyElem);
  Rysunek(F()).Clear();
  F().PaintBoxSzkicPaint();
  const int bez = linie();
  EXPECT_EQ(wPodgladzie - bez, 5);
}

// "[O] Osie i poziomy..": "A" keeps the bar 1–4 on x = 0 (both elements
// have nodes off the plane); with "C" too also the bar 3–6. Ticking the
// collinear "Z" gives "Trzy węzły w jednej linii" and selects nothing.
// Ctrl+O opens the same dialog.
TEST_F(FragmentyGrup, FragmentWgOsi) {
  Odpowiedz({0});
  Menu(&FragmentyOkna::OsieiPoziomy);
  EXPECT_EQ(tytul, "Wybór osi i poziomów");
  EXPECT_EQ(pozycje, (std::vector<std::string>{"A", "C", "Z"}));
  EXPECT_EQ(Pokazane(), (std::array<bool, 4>{false, true, false, false}));
  EXPECT_EQ(Wezly(), (std::set<int>{1, 4}));
  EXPECT_EQ(Stan().Rysunek.StanFragmentu, 4);

  Menu(&FragmentyOkna::CalyModelFrag);
  wiadomosci.clear();
  Odpowiedz({1});
  Klawisz('O', ui::ssCtrl, 15);
  EXPECT_EQ(zaznaczone, (std::vector<bool>{true, false, false})) << "the last choice ticked again";
  EXPECT_EQ(Pokazane(), (std::array<bool, 4>{true, true, false, false}));
  EXPECT_EQ(Wezly(), (std::set<int>{1, 3, 4, 6}));
  EXPECT_TRUE(wiadomosci.empty());

  Menu(&FragmentyOkna::CalyModelFrag);
  Odpowiedz({0, 1, 2});
  Menu(&FragmentyOkna::OsieiPoziomy);
  ASSERT_FALSE(wiadomosci.empty());
  EXPECT_EQ(wiadomosci.back().naglowek, "BŁĄD");
  EXPECT_EQ(wiadomosci.back().tekst, "Trzy węzły w jednej linii");
  // Only "Z" is ticked now: no node, nothing shown.
  EXPECT_EQ(Pokazane(), (std::array<bool, 4>{false, false, false, false}));
}

// The arrows move the single tick: down from nothing to the first, down
// from the last to the first, up from the first to the last.
TEST_F(FragmentyGrup, StrzalkiWyboru) {
  std::vector<std::vector<bool>> po;
  akcje["TFormWyborOsi"] = [&po](ui::Form& f) {
    auto& d = static_cast<TFormWyborOsi&>(f);
    auto stan = [&d] {
      std::vector<bool> r;
      for (int i = 0; i < d.CheckListBox.Items().Count(); ++i) r.push_back(d.CheckListBox.Checked(i));
      return r;
    };
    for (ui::UDBtnType b : {ui::btPrev, ui::btPrev, ui::btPrev, ui::btPrev, ui::btNext}) {
      d.UpDown.UserClick(b);
      po.push_back(stan());
    }
    d.ButtonOK.Click();
  };
  Menu(&FragmentyOkna::OsieiPoziomy);
  EXPECT_EQ(po, (std::vector<std::vector<bool>>{{true, false, false},
                                                {false, true, false},
                                                {false, false, true},
                                                {true, false, false},
                                                {false, false, true}}));
}

// "Nowe miejsce" > "Wybór grupy" of the steel-shell menu after the first
// place (both elements, "Powłoki" answered): the group dialog with "Prawa"
// ticked, then the data of place 2, which only the right element takes
// (byte 28 of its .PLS record); .STP holds two records.
TEST_F(FragmentyGrup, NoweMiejsceStaliWgGrupy) {
  DaneMiejscaZMnoznikiemJeden();
  odpowiedzTak = true;
  F().SpeedButtonWymiar.Click();
  ASSERT_EQ(dialogiDanych, 1);
  ASSERT_TRUE(Stan().Stal.TrybStalPow);
  ASSERT_TRUE(F().MenuWym.GrupyStp.Visible());
  EXPECT_FALSE(F().MenuWym.GruboscStp.Visible()) << "one thickness only";
  Odpowiedz({1});
  F().MenuWym.GrupyStp.Click();
  EXPECT_EQ(Pokazane(), (std::array<bool, 4>{false, false, false, true}));
  EXPECT_EQ(dialogiDanych, 2);
  EXPECT_EQ(Stp().size(), 2u);
  const std::vector<TDaneSolveraPLS> pls = Pls();
  ASSERT_EQ(pls.size(), 2u);
  for (const TDaneSolveraPLS& p : pls) EXPECT_EQ(MiejsceStaliPowloki(p.Dane), p.Element) << p.Element;
}

// "Oś Z" of the dialog in a shell seen in a plane view (header byte 1 not
// 0) turns the main window's view to Z vertical; in an axonometric view the
// button is hidden.
TEST_F(FragmentyGrup, OsZWidoku) {
  std::vector<bool> widoczny;
  akcje["TFormWyborOsi"] = [&widoczny](ui::Form& f) {
    auto& d = static_cast<TFormWyborOsi&>(f);
    widoczny.push_back(d.SpeedButtonOsZ.Visible());
    if (d.SpeedButtonOsZ.Visible()) d.SpeedButtonOsZ.Click();
    d.SpeedButtonAnuluj.Click();
  };
  Stan().NaglowekZadania.RzutPlaski = 2;
  Stan().NaglowekZadania.RzutAksonometryczny = 0;
  Menu(&FragmentyOkna::GrupyElem);
  EXPECT_EQ(Stan().NaglowekZadania.RzutAksonometryczny, 3);
  EXPECT_EQ(Stan().NaglowekZadania.RzutPlaski, 0);
  Menu(&FragmentyOkna::GrupyElem);
  EXPECT_EQ(widoczny, (std::vector<bool>{true, false}));
}

// The menu offers the groups only when some element has a group and .GRP
// exists and the soil grid (which shows no bar) is not in the store, the
// axes only when .OSP exists.
TEST_F(FragmentyGrup, MenuBezPlikow) {
  F().SpeedButtonFragment.Click();
  EXPECT_TRUE(M().GrupyElem.Visible());
  EXPECT_TRUE(M().OsieiPoziomy.Visible());
  Stan().SiatkaGruntu = true;
  F().SpeedButtonFragment.Click();
  EXPECT_FALSE(M().GrupyElem.Visible());
  Stan().SiatkaGruntu = false;
  std::filesystem::remove(folder_ / "Test.GRP");
  std::filesystem::remove(folder_ / "Test.OSP");
  F().SpeedButtonFragment.Click();
  EXPECT_FALSE(M().GrupyElem.Visible());
  EXPECT_FALSE(M().OsieiPoziomy.Visible());
}

}  // namespace
}  // namespace qd6::wyniki::testy
