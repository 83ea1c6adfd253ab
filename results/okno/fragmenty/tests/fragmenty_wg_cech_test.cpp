// The fragments by material, bar section and thickness of the results
// window on the steel sheet of two shell elements with two bars: the left
// element (nodes 1, 2, 5, 4) of "Stal A", 10 mm, the right one (2, 3, 6, 5)
// of "Stal B", 20 mm; the bar 3–6 of "Stal A" and "IPE 100", the bar 1–4
// of "Stal B" and "IPE 200". The check-list dialog is answered by ticks and
// its buttons; what is shown is read through the visibility tests the
// painters use, and the steel-shell places from the task's .PLS file.
#include <cstring>
#include <set>

#include "common/rekordy_solvera.h"
#include "common/zadanie.h"

#include "results/czytanie_zadania.h"
#include "results/dialogi/frag_mat.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/okno/tests/arkusz_stali.h"
#include "results/okno/wymiarowanie/wymiarowanie_okna.h"
#include "ui/canvas_recording.h"

namespace qd6::wyniki::testy {
namespace {

class FragmentyWgCech : public FragmentyArkusza {
 protected:
  void SetUp() override {
    ArkuszStali::SetUp();
    ASSERT_NO_FATAL_FAILURE(ArkuszZPretami());
  }
  void DodajWlasciwosci() override {
    std::vector<TMaterial> mat;
    ASSERT_EQ(P().MAT.CzytajWszystkie(mat), StanPliku::Ok);
    mat.resize(1);
    mat.push_back(mat[0]);
    mat[0].Nazwa.Ustaw("Stal A");
    mat[1].Nazwa.Ustaw("Stal B");
    ASSERT_EQ(P().MAT.ZapiszWszystkie(mat), StanPliku::Ok);
    std::vector<TPrzekroj> prz;
    ASSERT_EQ(P().PRZ.CzytajWszystkie(prz), StanPliku::Ok);
    prz.resize(1);
    prz.push_back(prz[0]);
    prz[0].Nazwa.Ustaw("IPE 100");
    prz[1].Nazwa.Ustaw("IPE 200");
    ASSERT_EQ(P().PRZ.ZapiszWszystkie(prz), StanPliku::Ok);
    std::vector<TGrubosc> gru(2);
    gru[0].h = 0.01;
    gru[1].h = 0.02;
    ASSERT_EQ(P().GRU.ZapiszWszystkie(gru), StanPliku::Ok);
  }
  void Elementy(std::vector<TPret>& prety, std::vector<TElementPlaski>& plaskie) override {
    if (dwaMaterialy_) prety.at(1).Material = 2;
    prety.at(1).Przekroj = 2;
    if (dwaMaterialy_) plaskie.at(1).Material = 2;
    plaskie.at(1).Grubosc = 2;
  }
  // The dialog answered: what it offers is recorded, the items given are
  // toggled by the user, "Usunąć" chosen when asked, then "OK" (or
  // "Anuluj").
  void Odpowiedz(std::vector<int> przelacz, bool usun = false, bool anuluj = false) {
    akcje["TFormFragMat"] = [=, this](ui::Form& f) {
      auto& d = static_cast<TFormFragMat&>(f);
      tytul = d.Caption();
      pozycje.clear();
      zaznaczone.clear();
      for (int i = 0; i < d.CheckListBoxMater.Items().Count(); ++i) {
        pozycje.push_back(d.CheckListBoxMater.Items()[i]);
        zaznaczone.push_back(d.CheckListBoxMater.Checked(i));
      }
      for (int i : przelacz) {
        d.CheckListBoxMater.SetItemIndex(i);
        d.CheckListBoxMater.UserToggle(i);
      }
      if (usun) d.RadioButtonUsun.Click();
      if (anuluj)
        d.SpeedButtonAnuluj.Click();
      else
        d.ButtonOK.Click();
    };
  }
  bool dwaMaterialy_ = true;
  std::string tytul;
  std::vector<std::string> pozycje;
  std::vector<bool> zaznaczone;
};

// "Materiały..": both materials ticked the first time; with "Stal A"
// unticked the bar 1–4 and the right element of "Stal B" stay, every node
// with them, and the panel names the material. The ticks come back at the
// next opening; "Usunąć" of "Stal B" leaves the other two elements.
TEST_F(FragmentyWgCech, FragmentWgMaterialu) {
  Odpowiedz({0});
  Menu(&FragmentyOkna::FragMat);
  EXPECT_EQ(tytul, "Wybór wg materiałów");
  EXPECT_EQ(pozycje, (std::vector<std::string>{"1.Stal A", "2.Stal B"}));
  EXPECT_EQ(zaznaczone, (std::vector<bool>{true, true}));
  EXPECT_EQ(Pokazane(), (std::array<bool, 4>{false, true, false, true}));
  EXPECT_EQ(Wezly(), (std::set<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(PanelFragmentu(), "Stal B");
  EXPECT_EQ(Stan().Rysunek.StanFragmentu, 7);
  EXPECT_EQ(F().SpeedButtonFragment.GetFont().Color, ui::clPurple);

  Menu(&FragmentyOkna::CalyModelFrag);
  Odpowiedz({}, true);
  Menu(&FragmentyOkna::FragMat);
  EXPECT_EQ(zaznaczone, (std::vector<bool>{true, true})) << "the whole model forgets the ticks";
  Odpowiedz({0}, true);
  Menu(&FragmentyOkna::FragMat);
  // Both ticked and removed: nothing; then only "Stal B" removed.
  EXPECT_EQ(Pokazane(), (std::array<bool, 4>{true, false, true, false}));
  EXPECT_EQ(Wezly(), (std::set<int>{1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(PanelFragmentu(), "Wg materiału");
  EXPECT_TRUE(M().UsunFrag.Checked());
}

// "Grubości..": the bars go first ("tylko Powłoki"), the dialog offers the
// thicknesses with only the first ticked; its "OK" keeps the 10 mm
// element. Ticking the second instead gives the 20 mm one. "Anuluj"
// leaves the picture and sets the kind to none.
TEST_F(FragmentyWgCech, FragmentWgGrubosci) {
  Odpowiedz({});
  Menu(&FragmentyOkna::FragGrub);
  EXPECT_EQ(tytul, "Wybór wg grubości");
  EXPECT_EQ(pozycje, (std::vector<std::string>{"1.0,01 m", "2.0,02 m"}));
  EXPECT_EQ(zaznaczone, (std::vector<bool>{true, false}));
  EXPECT_EQ(Pokazane(), (std::array<bool, 4>{false, false, true, false}));
  EXPECT_EQ(Wezly(), (std::set<int>{1, 2, 4, 5}));
  EXPECT_EQ(PanelFragmentu(), "gr=0,01 m");
  EXPECT_EQ(F().SpeedButtonFragment.Caption(), "1.0,01 m");
  EXPECT_TRUE(F().UpDownPrz.Visible());
  EXPECT_EQ(Stan().Rysunek.StanFragmentu, 9);

  Menu(&FragmentyOkna::CalyModelFrag);
  Odpowiedz({0, 1});
  Menu(&FragmentyOkna::FragGrub);
  EXPECT_EQ(Pokazane(), (std::array<bool, 4>{false, false, false, true}));
  EXPECT_EQ(Wezly(), (std::set<int>{2, 3, 5, 6}));
  EXPECT_EQ(PanelFragmentu(), "gr=0,02 m");

  Odpowiedz({0}, false, true);
  Menu(&FragmentyOkna::FragGrub);
  EXPECT_EQ(zaznaczone, (std::vector<bool>{false, true})) << "the last choice ticked again";
  EXPECT_EQ(Pokazane(), (std::array<bool, 4>{false, false, false, true}));
  EXPECT_EQ(Stan().Rysunek.StanFragmentu, 0);
}

// The stepper after the one thickness: up gives the 20 mm element alone,
// up again wraps to the 10 mm one, down from it to the 20 mm one again.
TEST_F(FragmentyWgCech, KrokGrubosci) {
  Odpowiedz({});
  Menu(&FragmentyOkna::FragGrub);
  ASSERT_TRUE(F().UpDownPrz.Visible());
  const struct {
    ui::UDBtnType strzalka;
    std::array<bool, 4> pokazane;
    const char* przycisk;
    const char* panel;
  } kroki[] = {
      {ui::btNext, {false, false, false, true}, "2.0,02 m", "0,02 m"},
      {ui::btNext, {false, false, true, false}, "1.0,01 m", "0,01 m"},
      {ui::btPrev, {false, false, false, true}, "2.0,02 m", "0,02 m"},
  };
  for (const auto& k : kroki) {
    F().UpDownPrz.UserClick(k.strzalka);
    EXPECT_EQ(Pokazane(), k.pokazane) << k.przycisk;
    EXPECT_EQ(F().SpeedButtonFragment.Caption(), k.przycisk);
    EXPECT_EQ(PanelFragmentu(), k.panel);
  }
  // The last step is the choice the dialog offers next.
  Odpowiedz({}, false, true);
  Menu(&FragmentyOkna::FragGrub);
  EXPECT_EQ(zaznaczone, (std::vector<bool>{false, true}));
}

// "Przekroje..": plane elements go first ("tylko Pręty"); nothing is
// ticked the first time, so "OK" gives "Nic nie wybrano" and the dialog
// stays; with "IPE 200" ticked only the bar 1–4 stays, named with its
// material, and the button shows the section.
TEST_F(FragmentyWgCech, FragmentWgPrzekroju) {
  akcje["TFormFragMat"] = [this](ui::Form& f) {
    auto& d = static_cast<TFormFragMat&>(f);
    tytul = d.Caption();
    pozycje = {d.CheckListBoxMater.Items()[0], d.CheckListBoxMater.Items()[1]};
    d.ButtonOK.Click();
    EXPECT_EQ(d.GetModalResult(), ui::mrNone) << "the dialog stays open";
    d.CheckListBoxMater.SetItemIndex(1);
    d.CheckListBoxMater.UserToggle(1);
    d.ButtonOK.Click();
  };
  Menu(&FragmentyOkna::FragPrz);
  EXPECT_EQ(tytul, "Wybór wg przekrojów");
  EXPECT_EQ(pozycje, (std::vector<std::string>{"1.IPE 100 (Stal A)", "2.IPE 200 (Stal B)"}));
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].naglowek, "UWAGA");
  EXPECT_EQ(wiadomosci[0].tekst, "Nic nie wybrano");
  EXPECT_EQ(Pokazane(), (std::array<bool, 4>{false, true, false, false}));
  EXPECT_EQ(Wezly(), (std::set<int>{1, 4}));
  // The one section shown names itself in the panel and over the picture;
  // it has no description file, so the section box stays hidden.
  EXPECT_EQ(PanelFragmentu(), "IPE 200");
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Przekrój nr: 2.IPE 200 (Stal B)");
  EXPECT_FALSE(F().PanelPrz.Visible());
  EXPECT_EQ(F().SpeedButtonFragment.Caption(), "2.IPE 200");
  EXPECT_EQ(Stan().Rysunek.StanFragmentu, 8);
}

// "IPE 200" with a description file of one part, a rectangle 100 mm wide
// and 200 mm high about its centroid: the section box (98 px a side) shows
// at the right edge of the picture. Fitted by hand: s = min(0.8·98/100,
// 0.8·98/200) = 0.392 px/mm, so 39 × 78 px (rounded), moved to the middle
// (offsets (98 − 39) div 2 = 29 and (98 − 78) div 2 = 10, y up): corners
// x 29 and 68, y 10 and 88; the centroid at (29 + round(19.6), 98 −
// round(39.2) − 10) = (49, 49), where the axes cross. Opening the Fragment
// menu hides the box.
TEST_F(FragmentyWgCech, PrzekrojWPaneluPrzekroju) {
  std::vector<TRekordPrzekrojuPlik> opis(2);
  std::memset(static_cast<void*>(opis.data()), 0, sizeof(TRekordPrzekrojuPlik) * opis.size());
  const double p[5][2] = {{50, 100}, {-50, 100}, {-50, -100}, {50, -100}, {50, 100}};
  for (int i = 0; i < 5; ++i) opis[1].Zarys[i] = {p[i][0], p[i][1]};
  opis[1].LiczbaPunktow = 5;
  const PlikZadania plik((folder_ / qd6::NazwaPlikuNumerowana("Test", 2)).string(), sizeof(TRekordPrzekrojuPlik));
  ASSERT_EQ(plik.ZapiszWszystkie(opis), StanPliku::Ok);
  Odpowiedz({1});
  Menu(&FragmentyOkna::FragPrz);
  ASSERT_TRUE(F().PanelPrz.Visible());
  EXPECT_EQ(F().PanelPrz.Left(), F().PanelSzkic.Width() - 98);
  EXPECT_EQ(F().PanelPrz.Top(), 0);
  EXPECT_EQ(F().PaintBoxPrz.Width(), 98);
  // Every repaint of the picture draws the box once.
  auto& c = dynamic_cast<ui::RecordingCanvas&>(F().PaintBoxPrz.Canvas());
  c.Clear();
  F().PaintBoxSzkicPaint();
  const auto wielokaty = c.OfKind(ui::DrawKind::Polygon);
  ASSERT_EQ(wielokaty.size(), 1u);
  const std::set<std::pair<int, int>> rogi = {{29, 10}, {68, 10}, {68, 88}, {29, 88}};
  std::set<std::pair<int, int>> narysowane;
  for (const ui::TPoint& q : wielokaty[0]->Points) narysowane.insert({q.X, q.Y});
  EXPECT_EQ(narysowane, rogi);
  bool pion = false, poziom = false;
  for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::LineTo)) {
    if (op->Points.size() != 2) continue;
    pion = pion || (op->Points[0].X == 49 && op->Points[1].X == 49);
    poziom = poziom || (op->Points[0].Y == 49 && op->Points[1].Y == 49);
  }
  EXPECT_TRUE(pion);
  EXPECT_TRUE(poziom);
  F().SpeedButtonFragment.Click();
  EXPECT_FALSE(F().PanelPrz.Visible());
}

// While the list is open the picture shows the elements of the ticked
// materials in thick fuchsia: with "Stal A" unticked, the bar 1–4 and the
// four edges of the right element (2, 3, 6, 5); after "Z", the bar 3–6 and
// the left element (1, 2, 5, 4). The window opens on the deformed model,
// whose points the preview follows. "OK" ends the preview.
TEST_F(FragmentyWgCech, TickedMaterialsArePreviewedWhileTheListIsOpen) {
  // A segment with its ends in either order.
  using Odcinek = std::set<std::pair<int, int>>;
  auto odcinek = [](ui::TPoint a, ui::TPoint b) {
    Odcinek o;
    o.insert(std::make_pair(a.X, a.Y));
    o.insert(std::make_pair(b.X, b.Y));
    return o;
  };
  auto& c = dynamic_cast<ui::RecordingCanvas&>(F().PaintBoxSzkic.Canvas());
  auto wyroznione = [&] {
    std::set<Odcinek> r;
    for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::LineTo))
      if (op->Points.size() == 2 && op->Pen.Color == ui::clFuchsia && op->Pen.Width == 3)
        r.insert(odcinek(op->Points[0], op->Points[1]));
    return r;
  };
  auto odcinki = [&](std::vector<std::pair<int, int>> wezly) {
    const auto& P = Stan().Rysunek.PunktyEkranuUgiete;
    std::set<Odcinek> r;
    for (auto [a, b] : wezly) {
      const ui::TPoint pa = P.at(static_cast<std::size_t>(a - 1)), pb = P.at(static_cast<std::size_t>(b - 1));
      r.insert(odcinek(pa, pb));
    }
    return r;
  };
  std::set<Odcinek> staleB, staleA;
  akcje["TFormFragMat"] = [&](ui::Form& f) {
    auto& d = static_cast<TFormFragMat&>(f);
    d.CheckListBoxMater.SetItemIndex(0);
    d.CheckListBoxMater.UserToggle(0);
    c.Clear();
    F().PaintBoxSzkicPaint();
    staleB = wyroznione();
    d.SpeedButtonZamiana.Click();
    c.Clear();
    F().PaintBoxSzkicPaint();
    staleA = wyroznione();
    d.ButtonOK.Click();
  };
  ASSERT_TRUE(Stan().Warstwa.ModelUgiety);
  Menu(&FragmentyOkna::FragMat);
  EXPECT_EQ(staleB, odcinki({{1, 4}, {2, 3}, {3, 6}, {6, 5}, {5, 2}}));
  EXPECT_EQ(staleA, odcinki({{3, 6}, {1, 2}, {2, 5}, {5, 4}, {4, 1}}));
  EXPECT_TRUE(Stan().Rysunek.ZaznaczoneNaLiscie.empty());
  c.Clear();
  F().PaintBoxSzkicPaint();
  EXPECT_TRUE(wyroznione().empty());
}

// "Następny" with the last item ticked wraps to the first and closes with
// it; "Z" inverts the ticks.
TEST_F(FragmentyWgCech, NastepnyIZamiana) {
  akcje["TFormFragMat"] = [](ui::Form& f) {
    auto& d = static_cast<TFormFragMat&>(f);
    d.SpeedButtonZamiana.Click();  // both ticked -> none
    EXPECT_FALSE(d.CheckListBoxMater.Checked(0) || d.CheckListBoxMater.Checked(1));
    EXPECT_FALSE(d.SpeedButtonNext.Visible());
    d.CheckListBoxMater.SetItemIndex(1);
    d.CheckListBoxMater.UserToggle(1);
    EXPECT_TRUE(d.SpeedButtonNext.Visible());
    d.SpeedButtonNext.Click();
  };
  Menu(&FragmentyOkna::FragMat);
  EXPECT_EQ(Pokazane(), (std::array<bool, 4>{true, false, true, false}));
  EXPECT_EQ(PanelFragmentu(), "Stal A");
}

// The steel-shell design takes a fragment of one material: every element
// of "Stal A" here.
class StalWgGrubosci : public FragmentyWgCech {
 protected:
  void SetUp() override {
    dwaMaterialy_ = false;
    FragmentyWgCech::SetUp();
  }
};

// "Nowe miejsce" > "Wybór grubości" of the steel-shell menu after the
// first place (both elements, "Powłoki" answered): the fragment by
// thickness with the 20 mm one ticked, then the data of place 2, which
// only the right element takes (byte 28 of its .PLS record); the left
// element keeps place 1 and .STP holds two records.
TEST_F(StalWgGrubosci, NoweMiejsceStaliWgGrubosci) {
  DaneMiejscaZMnoznikiemJeden();
  odpowiedzTak = true;
  F().SpeedButtonWymiar.Click();
  ASSERT_EQ(dialogiDanych, 1);
  ASSERT_TRUE(Stan().Stal.TrybStalPow);
  Odpowiedz({0, 1});
  F().MenuWym.GruboscStp.Click();
  EXPECT_EQ(Pokazane(), (std::array<bool, 4>{false, false, false, true}));
  EXPECT_EQ(dialogiDanych, 2);
  EXPECT_EQ(Stp().size(), 2u);
  const std::vector<TDaneSolveraPLS> pls = Pls();
  ASSERT_EQ(pls.size(), 2u);
  for (const TDaneSolveraPLS& p : pls) EXPECT_EQ(MiejsceStaliPowloki(p.Dane), p.Element) << p.Element;
}

// One place offers no "Miejsce"; with two, "Miejsce" lists them by number
// and description with "Całość", place 2 (the new one) ticked. Place 1
// shows the left element alone (no bar) and loads its record; "Całość"
// shows every bar and element and leaves no place current.
TEST_F(StalWgGrubosci, MiejscaStaliPokazywaneOsobno) {
  DaneMiejscaZMnoznikiemJeden();
  odpowiedzTak = true;
  F().SpeedButtonWymiar.Click();
  ASSERT_TRUE(Stan().Stal.TrybStalPow);
  EXPECT_FALSE(F().MenuWym.MiejsceStp.Visible());
  EXPECT_TRUE(F().MenuWym.ZalozeniaStp.Visible());
  Odpowiedz({0, 1});
  F().MenuWym.GruboscStp.Click();
  ASSERT_EQ(Stp().size(), 2u);
  const std::vector<TDaneStaliPowloki> stp = Stp();
  ASSERT_TRUE(F().MenuWym.MiejsceStp.Visible());
  ui::MenuItem& miejsce = F().MenuWym.MiejsceStp;
  ASSERT_EQ(miejsce.Count(), 3);
  std::vector<ui::MenuItem*> pozycje{miejsce.Items(0), miejsce.Items(1), miejsce.Items(2)};
  EXPECT_EQ(pozycje[0]->Caption(), "1." + stp[0].Opis.Tekst());
  EXPECT_EQ(pozycje[1]->Caption(), "2." + stp[1].Opis.Tekst());
  EXPECT_EQ(pozycje[2]->Caption(), "Całość");
  EXPECT_FALSE(pozycje[0]->Checked());
  EXPECT_TRUE(pozycje[1]->Checked());

  pozycje[0]->Click();
  EXPECT_EQ(Pokazane(), (std::array<bool, 4>{false, false, true, false}));
  EXPECT_EQ(Stan().Stal.NumerMiejscaStalPow, 1);
  EXPECT_EQ(Stan().Stal.MiejsceStalPow.Opis.Tekst(), stp[0].Opis.Tekst());
  EXPECT_TRUE(pozycje[0]->Checked());
  EXPECT_FALSE(pozycje[1]->Checked());

  pozycje[2]->Click();
  EXPECT_EQ(Pokazane(), (std::array<bool, 4>{true, true, true, true}));
  EXPECT_EQ(Stan().Stal.NumerMiejscaStalPow, 0);
  EXPECT_EQ(Stan().Stal.MiejsceStalPow.Gatunek, 0);
  EXPECT_FALSE(F().MenuWym.ZalozeniaStp.Visible());
  EXPECT_TRUE(pozycje[2]->Checked());
}

}  // namespace
}  // namespace qd6::wyniki::testy
