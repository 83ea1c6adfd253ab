// "Powiel pręty.." in the headless main window of a space frame seen from
// above (x to the right, y upward): the motif picked by a window, the
// dialog "Powielanie elementów" answered, the points clicked at nodes, and
// the nodes and bars read back from the task's files. Coordinates by hand.
#include <array>
#include <cmath>
#include <fstream>
#include <iterator>
#include <numbers>
#include <string>

#include "common/rekordy_obciazen.h"
#include "editor/schematy.h"

#include "editor/okno/edycja/dialog_spirali.h"
#include "editor/okno/edycja/dialogi_edycji.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/tests/okno_portalu.h"

namespace qd6::edytor::test {
namespace {

class PowielanieOkna : public OknoPortalu {
 protected:
  // The duplication started and the bars between nodes a and b picked by a
  // window around their sketch points.
  static void Motyw(TFormDane& f, int a, int b) {
    f.EdycjaGeometrii->PowielBelki.Click();
    EXPECT_EQ(f.TekstPolecenia, "Wybierz elementy do powtórzenia");
    const ui::TPoint p = StanEdytora().Widok.PunktyWezlow[a - 1], q = StanEdytora().Widok.PunktyWezlow[b - 1];
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, std::min(p.X, q.X) - 5, std::min(p.Y, q.Y) - 5);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, std::max(p.X, q.X) + 5, std::max(p.Y, q.Y) + 5);
  }
  std::vector<TPret> Bel() {
    std::vector<TPret> b;
    EXPECT_EQ(E().Pliki().BEL.CzytajWszystkie(b), StanPliku::Ok);
    return b;
  }
};

// "Liniowo co" dX = 1 m twice with sX = 2 about the pole (0, 0, 0) of the
// bar (1, 0, 0)–(2, 0, 0): copy k of x is k·1 + x·(1 + k·(2 − 1)), so copy 1
// runs from 3 to 5 and copy 2 from 5 to 8 (node 5 shared). The scaling is
// offered with the translation of a space frame only.
TEST_F(PowielanieOkna, TranslatedCopiesGrowAboutThePoleByTheScale) {
  auto f = OtworzRameZGory({{1, 0, 0}, {2, 0, 0}, {0, 3, 0}});
  bool skala = false, skalaObrotu = true;
  ui::App().ModalHandler = [&](ui::Form& d) {
    auto* m = dynamic_cast<TFormMotyw*>(&d);
    if (!m) return;
    m->RadioButtonLiniowy.Click();
    skala = m->GroupBoxSkala.Visible();
    m->RadioButtonObrot.Click();
    skalaObrotu = m->GroupBoxSkala.Visible();
    m->RadioButtonLiniowy.Click();
    m->EditdX.SetText("1 m");
    m->EditdY.SetText("0 m");
    m->EditdZ.SetText("0 m");
    m->EditRazy.SetText("2x");
    m->EditX0.SetText("0 m");
    m->EditsX.SetText("2");
    m->ButtonOK.Click();
  };
  Motyw(*f, 1, 2);
  EXPECT_TRUE(skala);
  EXPECT_FALSE(skalaObrotu);
  const std::vector<TWezel> w = Wez();
  ASSERT_EQ(w.size(), 6u);
  Punkt(w[3], 3, 0, 0);
  Punkt(w[4], 5, 0, 0);
  Punkt(w[5], 8, 0, 0);
  const std::vector<TPret> b = Bel();
  ASSERT_EQ(b.size(), 4u);
  EXPECT_EQ(b[2].Wezel1, 4);
  EXPECT_EQ(b[2].Wezel2, 5);
  EXPECT_EQ(b[3].Wezel1, 5);
  EXPECT_EQ(b[3].Wezel2, 6);
}

// "Spiralnie wokół wybranej dowolnej osi" on the bar 3 (0, 1, 0) – 4
// (1, 1, 0) beside the axis from node 1 (0, 0, 0) to node 2 (2, 0, 0),
// started at node 3 (radius 1): 30° an element, 12 elements, 6 m a turn
// without "Pochylnia" (0,5 m a step). Copy k of a node (x, 1, 0) is at
// (x + 0,5·k, cos 30°k, sin 30°k): copy 3 runs from (1,5; 0; 1) to
// (2,5; 0; 1), copy 12 lies 6 m along the axis at the motif's angle,
// (6; 1; 0)–(7; 1; 0). The dialog's division is the motif's, the radius the
// picked one; the spiral ends the command.
TEST_F(PowielanieOkna, SpiralCarriesTheMotifOneTurnAlongTheAxis) {
  auto f = OtworzRameZGory({{0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {1, 1, 0}}, TypModeluZadania::Rama3D, {{1, 2}, {3, 4}});
  bool spirala = false, motyw = false, promienStaly = false;
  ui::App().ModalHandler = [&](ui::Form& d) {
    if (auto* m = dynamic_cast<TFormMotyw*>(&d)) {
      spirala = m->RadioButtonSpirala.Visible() && m->RadioButtonSpirala.Enabled();
      m->RadioButtonSpirala.Click();
      return;
    }
    auto* s = dynamic_cast<TFormSpirala*>(&d);
    if (!s) return;
    motyw = s->GroupBoxPodzial.Caption() == " Motyw " && !s->RadioButtonDlugosc.Visible();
    promienStaly = s->EditPromien.ReadOnly();
    s->EditKat.SetText("30°");
    s->EditLiczba.SetText("12");
    s->EditZwoj.SetText("6 m");
    s->ButtonOK.Click();
  };
  Motyw(*f, 3, 4);
  EXPECT_TRUE(spirala);
  EXPECT_EQ(f->TekstPolecenia, "Wybieranie promienia i osi spirali");
  for (int n : {3, 1, 2}) KliknijWezel(*f, n);
  EXPECT_TRUE(motyw);
  EXPECT_TRUE(promienStaly);
  const std::vector<TWezel> w = Wez();
  ASSERT_EQ(w.size(), 4u + 24u);
  const std::vector<TPret> b = Bel();
  ASSERT_EQ(b.size(), 2u + 12u);
  auto kopia = [&](int k, double x0, double x1) {
    SCOPED_TRACE(k);
    const TPret& p = b[1 + k];
    const double c = std::cos(k * std::numbers::pi / 6), s = std::sin(k * std::numbers::pi / 6);
    Punkt(w[p.Wezel1 - 1], x0, c, s, 1e-6);
    Punkt(w[p.Wezel2 - 1], x1, c, s, 1e-6);
  };
  kopia(3, 1.5, 2.5);
  kopia(12, 6, 7);
  EXPECT_EQ(E().Edycja.Polecenie, PolecenieEdycji::Brak);
}


// "Przesuń elementy" in a grillage seen from above: bar 1 from node 1
// (0, 0, 0) to node 2 (1, 0, 0), both supported, and bar 2 from node 3
// (5, 0, 0) to node 4 (5, 2, 0). The motif, bar 1, is moved, not copied:
// - by dY = 3 m: its nodes, used by no other bar, go themselves to (0, 3, 0)
//   and (1, 3, 0) and keep their supports;
// - turned by 90° about the vertical through node 3: (x, 0) turns about
//   (5, 0) to (5, x − 5), so node 1 goes to (5, −5, 0), node 2 to (5, −4, 0);
// - mirrored in the vertical plane through nodes 3 and 4 (x = 5): x goes to
//   10 − x, node 1 to (10, 0, 0), node 2 to (9, 0, 0);
// - by the segment from node 1 to node 2, (1, 0, 0): node 1 lands on node 2
//   and joins it, node 2 (landed on, so it stays) gets a new node at
//   (2, 0, 0); node 1, left unused, goes with its support and the nodes
//   close up: (1, 0, 0), (5, 0, 0), (5, 2, 0), (2, 0, 0), bar 1 from 1 to 4.
// No copy is made and the bar count stays 2.
TEST_F(PowielanieOkna, MovedMotifTakesItsNodesAndSupportsAlong) {
  struct Przypadek {
    const char* nazwa;
    std::vector<int> klikniete;  // the nodes of the defining points
    std::vector<std::array<double, 3>> wezly;
    std::pair<int, int> pret1;
    std::vector<int> podpory;
  } przypadki[] = {
      {"RadioButtonLiniowy", {}, {{0, 3, 0}, {1, 3, 0}, {5, 0, 0}, {5, 2, 0}}, {1, 2}, {1, 2}},
      {"RadioButtonObrot", {3}, {{5, -5, 0}, {5, -4, 0}, {5, 0, 0}, {5, 2, 0}}, {1, 2}, {1, 2}},
      {"RadioButtonLustro", {3, 4}, {{10, 0, 0}, {9, 0, 0}, {5, 0, 0}, {5, 2, 0}}, {1, 2}, {1, 2}},
      {"RadioButtonOdcinek", {1, 2}, {{1, 0, 0}, {5, 0, 0}, {5, 2, 0}, {2, 0, 0}}, {1, 4}, {1}},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    const std::string nazwa = c.nazwa;
    auto f = OtworzRameZGory({{0, 0, 0}, {1, 0, 0}, {5, 0, 0}, {5, 2, 0}}, TypModeluZadania::Ruszt, {{1, 2}, {3, 4}},
                             {1, 2});
    bool ileUkryte = false, przesunPrzyDwoch = true, tezWlaczone = true;
    ui::App().ModalHandler = [&](ui::Form& d) {
      auto* m = dynamic_cast<TFormMotyw*>(&d);
      if (!m) return;
      ui::CheckBox* przesun = &m->CheckBoxPrzesunLi;
      if (nazwa == "RadioButtonLiniowy") {
        m->RadioButtonLiniowy.Click();
        m->EditdX.SetText("0 m");
        m->EditdY.SetText("3 m");
        m->EditdZ.SetText("0 m");
      } else if (nazwa == "RadioButtonObrot") {
        m->RadioButtonObrot.Click();
        m->EditKat.SetText("90°");
        przesun = &m->CheckBoxPrzesunOb;
      } else if (nazwa == "RadioButtonLustro") {
        m->RadioButtonLustro.Click();
        przesun = &m->CheckBoxPrzesunLu;
      } else {
        m->RadioButtonOdcinek.Click();
        przesun = &m->CheckBoxPrzesunOd;
      }
      // The translation and the rotation offer the move with one copy only.
      m->EditRazy.SetText("2x");
      przesunPrzyDwoch = m->CheckBoxPrzesunLi.Visible() || m->CheckBoxPrzesunOb.Visible();
      m->EditRazy.SetText("1x");
      ASSERT_TRUE(przesun->Visible());
      przesun->Click();
      ileUkryte = !m->GroupBoxRazy.Visible();
      tezWlaczone = m->GroupBoxTez.Enabled();
      m->ButtonOK.Click();
    };
    Motyw(*f, 1, 2);
    for (int n : c.klikniete) KliknijWezel(*f, n);
    EXPECT_FALSE(przesunPrzyDwoch);
    EXPECT_TRUE(ileUkryte);
    EXPECT_EQ(tezWlaczone, nazwa == "RadioButtonOdcinek");
    const std::vector<TWezel> w = Wez();
    ASSERT_EQ(w.size(), c.wezly.size());
    for (std::size_t i = 0; i < w.size(); ++i) {
      SCOPED_TRACE(i + 1);
      Punkt(w[i], c.wezly[i][0], c.wezly[i][1], c.wezly[i][2], 1e-9);
    }
    const std::vector<TPret> b = Bel();
    ASSERT_EQ(b.size(), 2u);
    EXPECT_EQ(b[0].Wezel1, c.pret1.first);
    EXPECT_EQ(b[0].Wezel2, c.pret1.second);
    std::vector<TPodpora> p;
    ASSERT_EQ(E().Pliki().POD.CzytajWszystkie(p), StanPliku::Ok);
    std::vector<int> podparte;
    for (const TPodpora& q : p) podparte.push_back(q.Wezel);
    EXPECT_EQ(podparte, c.podpory);
    f->SpeedButtonZakoncz.Click();
    ui::App().ModalHandler = nullptr;
  }
}


// The boxes of "Powielanie elementów" follow the model type: a plane frame
// (type 4, the X–Z plane) shows dX and dZ, a grillage (type 5, the X–Y
// plane) dX and dY, a space frame all three. " Powtórzyć też " holds only
// what the model has (no group without supports, loads and subgrade;
// "Podpory" and "Obciążenie" with supports and a load case, no "Podłoże"
// without a subgrade file), and "Po promieniu o " is not offered to bars. A distance read out on the sketch between node 1 (0, 0, 0) and node
// 2 (3, 0, 4) ("[L] Odległości", then the two nodes clicked) gives the
// increments 3, 0, 4 m and the radial step √(3² + 4²) = 5 m.
TEST_F(PowielanieOkna, DialogShowsTheBoxesOfTheModelAndTheMeasuredDistance) {
  // The frame of the fixture has one load case; the first two cases take
  // it away.
  struct Przypadek {
    TypModeluZadania typ;
    std::vector<int> podpory;
    bool obciazenia, dY, dZ;
  } przypadki[] = {{TypModeluZadania::RamaPlaska, {}, false, false, true},
                   {TypModeluZadania::Ruszt, {}, false, true, false},
                   {TypModeluZadania::Rama3D, {1}, true, true, true}};
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(static_cast<int>(c.typ));
    auto f = OtworzRameZGory({{0, 0, 0}, {3, 0, 4}, {0, 3, 0}}, c.typ, {}, c.podpory,
                             [&c](Zadanie&, TNaglowekZadania& h) {
                               if (!c.obciazenia) h.LiczbaSchematow = 0;
                             });
    const bool tez = !c.podpory.empty() || c.obciazenia;
    const bool odleglosc = c.typ == TypModeluZadania::Rama3D;
    if (odleglosc) {
      Klawisz(*f, 'l');
      Klik(*f, StanEdytora().Widok.PunktyWezlow[0]);
      Klik(*f, StanEdytora().Widok.PunktyWezlow[1]);
      f->SpeedButtonZakoncz.Click();
    }
    int okna = 0;
    ui::App().ModalHandler = [&](ui::Form& d) {
      auto* m = dynamic_cast<TFormMotyw*>(&d);
      if (!m) return;
      ++okna;
      m->RadioButtonLiniowy.Click();
      EXPECT_TRUE(m->EditdX.Visible());
      EXPECT_TRUE(m->SpeedButtondX.Visible());
      EXPECT_EQ(m->EditdY.Visible(), c.dY);
      EXPECT_EQ(m->UpDowndY.Visible(), c.dY);
      EXPECT_EQ(m->EditdZ.Visible(), c.dZ);
      EXPECT_FALSE(m->RadioButtonPoR.Enabled());
      EXPECT_EQ(m->GroupBoxTez.Visible(), tez);
      EXPECT_EQ(m->CheckBoxPodp.Visible(), !c.podpory.empty());
      EXPECT_FALSE(m->CheckBoxGrunt.Visible());
      EXPECT_EQ(m->CheckBoxObc.Visible(), c.obciazenia);
      if (odleglosc) {
        const std::pair<ui::Edit*, double> pola[] = {{&m->EditdX, 3}, {&m->EditdY, 0}, {&m->EditdZ, 4}, {&m->EditdR, 5}};
        for (auto [pole, v] : pola) {
          EXPECT_NEAR(TekstNaLiczbe(E().Liczby, pole->Text()), v, 1e-12) << pole->Text();
          EXPECT_EQ(pole->Text().substr(pole->Text().size() - 2), " m");
        }
      }
      m->SpeedButtonAnuluj.Click();
    };
    Motyw(*f, 1, 2);
    EXPECT_EQ(okna, 1);
    // "Anuluj" ends the command.
    EXPECT_EQ(E().Edycja.Polecenie, PolecenieEdycji::Brak);
  }
}

// The dialog's arrows, buttons and keys: the count's down arrow stops at
// "1x", its up arrow gives "2x" and hides "Przesuń elementy" of the
// translation, which the count of 1 shows again; the dX arrow adds 1 m to
// 2 m, the "dX" button writes "0,0 m"; the angle's arrow adds 10° to 30°.
// Typed keys: a letter never reaches a number box, the count takes no
// minus; a key shows "Zakończ klawiszem Enter", Enter ends the box with its
// unit, hides the advice and gives "OK" the focus. "Przesuń elementy" of
// the mirror hides " Ile razy " and ticks "Podpory"; "Skala jednakowa dla
// każdego kierunku" disables sY and sZ.
TEST_F(PowielanieOkna, DialogArrowsButtonsAndKeys) {
  auto f = OtworzRameZGory({{0, 0, 0}, {1, 0, 0}, {0, 3, 0}}, TypModeluZadania::Rama3D, {}, {1});
  ui::App().ModalHandler = [&](ui::Form& d) {
    auto* m = dynamic_cast<TFormMotyw*>(&d);
    if (!m) return;
    auto pisz = [m](ui::Edit& pole, const std::string& znaki) {
      // The virtual keys of the characters typed.
      for (char z : znaki) {
        const ui::Word klawisz = z == '-' ? 189 : z == ',' ? 188 : z >= 'a' && z <= 'z' ? z - 'a' + 'A' : z;
        m->PressKey(&pole, klawisz, 0, static_cast<ui::KeyChar>(z));
      }
    };
    m->RadioButtonLiniowy.Click();
    m->EditRazy.SetText("1x");
    m->UpDownRazy.UserClick(ui::btPrev);
    EXPECT_EQ(m->EditRazy.Text(), "1x");
    m->UpDownRazy.UserClick(ui::btNext);
    EXPECT_EQ(m->EditRazy.Text(), "2x");
    EXPECT_FALSE(m->CheckBoxPrzesunLi.Visible());
    m->UpDownRazy.UserClick(ui::btPrev);
    EXPECT_EQ(m->EditRazy.Text(), "1x");
    EXPECT_TRUE(m->CheckBoxPrzesunLi.Visible());
    m->EditdX.SetText("2 m");
    m->UpDowndX.UserClick(ui::btNext);
    EXPECT_NEAR(TekstNaLiczbe(E().Liczby, m->EditdX.Text()), 3, 1e-12) << m->EditdX.Text();
    m->SpeedButtondX.Click();
    EXPECT_EQ(m->EditdX.Text(), "0,0 m");
    m->EditdY.SetText("");
    pisz(m->EditdY, "-2a,5");
    EXPECT_EQ(m->EditdY.Text(), "-2,5");
    EXPECT_TRUE(m->LabelEnter.Visible());
    pisz(m->EditdY, "\r");
    EXPECT_EQ(m->EditdY.Text(), "-2,5 m");
    EXPECT_FALSE(m->LabelEnter.Visible());
    EXPECT_EQ(m->ActiveControl(), &m->ButtonOK);
    m->EditRazy.SetText("");
    pisz(m->EditRazy, "-3\r");
    EXPECT_EQ(m->EditRazy.Text(), "3x");
    m->EditRazy.SetText("1x");
    m->CheckBoxXYZ.Click();
    EXPECT_FALSE(m->EditsY.Enabled());
    EXPECT_FALSE(m->EditsZ.Enabled());
    EXPECT_TRUE(m->EditsX.Enabled());
    m->RadioButtonObrot.Click();
    EXPECT_FALSE(m->EditdX.Visible());
    m->EditKat.SetText("30°");
    m->UpDownKat.UserClick(ui::btNext);
    EXPECT_NEAR(TekstNaLiczbe(E().Liczby, m->EditKat.Text()), 40, 1e-12) << m->EditKat.Text();
    EXPECT_EQ(m->EditKat.Text().substr(m->EditKat.Text().size() - 2), "°");
    m->RadioButtonLustro.Click();
    EXPECT_TRUE(m->GroupBoxRazy.Visible() == false);
    m->CheckBoxPodp.SetChecked(false);
    m->CheckBoxPrzesunLu.Click();
    EXPECT_TRUE(m->CheckBoxPodp.Checked());
    EXPECT_FALSE(m->GroupBoxTez.Enabled());
    m->RadioButtonLiniowy.Click();
    EXPECT_TRUE(m->GroupBoxRazy.Visible());
    m->SpeedButtonAnuluj.Click();
  };
  Motyw(*f, 1, 2);
}

// The window's height follows the groups its variant shows: "Przesuń
// elementy" of a translation hides " Ile razy ", whose room the window
// gives up (OK moves up by as much as the window shrinks and stays inside
// it) and takes back when the box is cleared; a rotation drops
// " Skalowanie " in the same way, a translation brings it back.
TEST_F(PowielanieOkna, DialogHeightFollowsTheShownGroups) {
  auto f = OtworzRameZGory({{0, 0, 0}, {1, 0, 0}, {0, 3, 0}}, TypModeluZadania::Rama3D, {}, {1});
  ui::App().ModalHandler = [&](ui::Form& d) {
    auto* m = dynamic_cast<TFormMotyw*>(&d);
    if (!m) return;
    m->RadioButtonLiniowy.Click();
    m->EditRazy.SetText("1x");
    ASSERT_TRUE(m->GroupBoxRazy.Visible());
    ASSERT_TRUE(m->GroupBoxSkala.Visible());
    const int wysokosc = m->ClientHeight(), ok = m->ButtonOK.Top();
    const auto wOknie = [m] { return m->ButtonOK.Top() + m->ButtonOK.Height() <= m->ClientHeight(); };
    for (auto [zmiana, grupa] : {std::pair{0, &m->GroupBoxRazy}, std::pair{1, &m->GroupBoxSkala}}) {
      SCOPED_TRACE(grupa->Name());
      const int miejsce = grupa->Height();
      if (zmiana == 0) m->CheckBoxPrzesunLi.Click();
      else m->RadioButtonObrot.Click();
      EXPECT_FALSE(grupa->Visible());
      EXPECT_GE(wysokosc - m->ClientHeight(), miejsce);
      EXPECT_EQ(ok - m->ButtonOK.Top(), wysokosc - m->ClientHeight());
      EXPECT_TRUE(wOknie());
      if (zmiana == 0) m->CheckBoxPrzesunLi.Click();
      else m->RadioButtonLiniowy.Click();
      EXPECT_TRUE(grupa->Visible());
      EXPECT_EQ(m->ClientHeight(), wysokosc);
      EXPECT_EQ(m->ButtonOK.Top(), ok);
    }
    m->SpeedButtonAnuluj.Click();
  };
  Motyw(*f, 1, 2);
}

// "OK" refuses a translation without an increment and a rotation by 0°
// ("Brak przesunięcia", the focus on dX, the angle) and keeps the dialog
// open; the increments given, bar 1 (0, 0, 0)–(1, 0, 0) is copied by
// (0, 2, 0) to (0, 2, 0)–(1, 2, 0).
TEST_F(PowielanieOkna, DialogRefusesAMotifThatWouldNotMove) {
  auto f = OtworzRameZGory({{0, 0, 0}, {1, 0, 0}, {0, 3, 0}}, TypModeluZadania::Rama3D);
  ui::App().ModalHandler = [&](ui::Form& d) {
    auto* m = dynamic_cast<TFormMotyw*>(&d);
    if (!m) return;
    m->RadioButtonObrot.Click();
    m->EditKat.SetText("0°");
    m->ButtonOK.Click();
    EXPECT_EQ(m->GetModalResult(), ui::mrNone);
    EXPECT_EQ(m->ActiveControl(), &m->EditKat);
    m->RadioButtonLiniowy.Click();
    for (ui::Edit* p : {&m->EditdX, &m->EditdY, &m->EditdZ}) p->SetText("0 m");
    m->EditRazy.SetText("1x");
    m->ButtonOK.Click();
    EXPECT_EQ(m->GetModalResult(), ui::mrNone);
    EXPECT_EQ(m->ActiveControl(), &m->EditdX);
    m->EditdY.SetText("2 m");
    m->ButtonOK.Click();
  };
  Motyw(*f, 1, 2);
  EXPECT_EQ(IleKomunikatow("Brak przesunięcia"), 2);
  const std::vector<TWezel> w = Wez();
  ASSERT_EQ(w.size(), 5u);
  Punkt(w[3], 0, 2, 0);
  Punkt(w[4], 1, 2, 0);
  f->SpeedButtonZakoncz.Click();
}

// "Nie pokazu więcej": bar 1 (0, 0, 0)–(1, 0, 0) copied by (0, 1, 0) with
// the box ticked; the next motif, bar 2 (0, 3, 0)–(1, 3, 0), is copied by
// the same increment without the dialog, to (0, 4, 0)–(1, 4, 0). After
// "Zakończ" the next duplication shows the dialog again.
TEST_F(PowielanieOkna, NotShownAgainCopiesTheNextMotifsWithoutTheDialog) {
  auto f = OtworzRameZGory({{0, 0, 0}, {1, 0, 0}, {0, 3, 0}, {1, 3, 0}}, TypModeluZadania::Rama3D, {{1, 2}, {3, 4}});
  int okna = 0;
  ui::App().ModalHandler = [&](ui::Form& d) {
    auto* m = dynamic_cast<TFormMotyw*>(&d);
    if (!m) return;
    ++okna;
    m->RadioButtonLiniowy.Click();
    m->EditdX.SetText("0 m");
    m->EditdY.SetText("1 m");
    m->EditdZ.SetText("0 m");
    m->EditRazy.SetText("1x");
    m->CheckBoxPokaz.SetChecked(true);
    m->ButtonOK.Click();
  };
  Motyw(*f, 1, 2);
  // The second motif, picked in the same command.
  const ui::TPoint p = StanEdytora().Widok.PunktyWezlow[2], q = StanEdytora().Widok.PunktyWezlow[3];
  f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, std::min(p.X, q.X) - 5, std::min(p.Y, q.Y) - 5);
  f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, std::max(p.X, q.X) + 5, std::max(p.Y, q.Y) + 5);
  EXPECT_EQ(okna, 1);
  const std::vector<TWezel> w = Wez();
  ASSERT_EQ(w.size(), 8u);
  Punkt(w[4], 0, 1, 0);
  Punkt(w[5], 1, 1, 0);
  Punkt(w[6], 0, 4, 0);
  Punkt(w[7], 1, 4, 0);
  EXPECT_EQ(Bel().size(), 4u);
  f->SpeedButtonZakoncz.Click();
  ui::App().ModalHandler = [&](ui::Form& d) {
    if (auto* m = dynamic_cast<TFormMotyw*>(&d)) {
      ++okna;
      EXPECT_FALSE(m->CheckBoxPokaz.Checked());
      m->SpeedButtonAnuluj.Click();
    }
  };
  Motyw(*f, 1, 2);
  EXPECT_EQ(okna, 2);
}

// A move whose compaction refuses: node 3 carries two point forces of
// load case 1, which the compaction does not accept ("Wielokrotne siły
// węzłowe w schemacie 1"). Bar 1, (0, 0, 0)–(1, 0, 0), moved by dY = 3 m
// still has its nodes at (0, 3, 0) and (1, 3, 0) in the nodes file, as the
// sketch shows them, and "Cofnij o krok" brings back the nodes file as it
// was before the move, byte for byte.
TEST_F(PowielanieOkna, MoveWhoseCompactionRefusesIsWrittenAsAnyEdit) {
  auto f = OtworzRameZGory({{0, 0, 0}, {1, 0, 0}, {5, 0, 0}, {5, 2, 0}}, TypModeluZadania::Ruszt, {{1, 2}, {3, 4}},
                           {1, 2}, [](Zadanie& z, TNaglowekZadania& h) {
                             TSchematObciazen s = NowyRekordSchematu();
                             s.SilySkupione = 1;
                             EXPECT_EQ(z.Pliki.WAR.ZapiszWszystkie(std::vector<TSchematObciazen>{s}), StanPliku::Ok);
                             h.LiczbaSchematow = 1;
                             TSilaSkupiona a{}, b{};
                             a.Wezel = b.Wezel = 3;
                             a.Schemat = b.Schemat = 1;
                             a.P[2] = -10;
                             b.P[2] = -5;
                             EXPECT_EQ(z.Pliki.SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{a, b}), StanPliku::Ok);
                           });
  auto bajty = [this](const char* ext) {
    std::ifstream p(Plik(ext), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(p), {});
  };
  const std::string przed = bajty("WEZ");
  ui::App().ModalHandler = [&](ui::Form& d) {
    auto* m = dynamic_cast<TFormMotyw*>(&d);
    if (!m) return;
    m->RadioButtonLiniowy.Click();
    m->EditdX.SetText("0 m");
    m->EditdY.SetText("3 m");
    m->EditRazy.SetText("1x");
    m->CheckBoxPrzesunLi.Click();
    m->ButtonOK.Click();
  };
  Motyw(*f, 1, 2);
  EXPECT_EQ(IleKomunikatow("Wielokrotne siły węzłowe w schemacie 1"), 1);
  const std::vector<TWezel> w = Wez();
  ASSERT_EQ(w.size(), 4u);
  Punkt(w[0], 0, 3, 0);
  Punkt(w[1], 1, 3, 0);
  Punkt(w[2], 5, 0, 0);
  f->SpeedButtonZakoncz.Click();
  f->EdycjaGeometrii->CofnijBelki.Click();
  EXPECT_EQ(bajty("WEZ"), przed);
}

// The dialog opens where the last dialog of the window was left, and the
// place it is moved to is kept for the next dialog, after "Anuluj" too.
TEST_F(PowielanieOkna, DialogOpensAtTheLastDialogPlaceAndKeepsItsOwn) {
  auto f = OtworzRameZGory({{1, 0, 0}, {2, 0, 0}, {0, 3, 0}});
  f->PozycjaOkna = {123, 45};
  std::vector<ui::TPoint> miejsca;
  ui::App().ModalHandler = [&](ui::Form& d) {
    auto* m = dynamic_cast<TFormMotyw*>(&d);
    if (!m) return;
    miejsca.push_back({m->Left(), m->Top()});
    m->SetBounds(200 + 10 * static_cast<int>(miejsca.size()), 60, m->Width(), m->Height());
    m->SpeedButtonAnuluj.Click();
  };
  Motyw(*f, 1, 2);
  ASSERT_EQ(miejsca.size(), 1u);
  EXPECT_EQ(miejsca[0].X, 123);
  EXPECT_EQ(miejsca[0].Y, 45);
  EXPECT_EQ(f->PozycjaOkna.X, 210);
  EXPECT_EQ(f->PozycjaOkna.Y, 60);
  Motyw(*f, 1, 2);
  ASSERT_EQ(miejsca.size(), 2u);
  EXPECT_EQ(miejsca[1].X, 210);
  EXPECT_EQ(f->PozycjaOkna.X, 220);
}

}  // namespace
}  // namespace qd6::edytor::test
