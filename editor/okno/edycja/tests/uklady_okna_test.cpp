// Node coordinate systems given in the headless main window on the example
// portal, a plane frame (nodes (0, 0, 0), (0, 0, 3), (6, 0, 3), (6, 0, 0)):
// by a directional node, by an angle, deleted at a picked node and all;
// .KIW read back after each step.
#include <cmath>

#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/uklady_okna.h"
#include "editor/edycja/uklady_wezlowe.h"
#include "editor/okno/edycja/tests/okno_portalu.h"
#include "solver/tests/droga/wyniki.h"

namespace qd6::edytor::test {
namespace {

class UkladyWezlowe : public OknoPortalu {
 protected:
  std::vector<TUkladWezla> Kiw() {
    std::vector<TUkladWezla> u;
    if (E().Pliki().KIW.Istnieje()) {
      EXPECT_EQ(E().Pliki().KIW.CzytajWszystkie(u), StanPliku::Ok);
    }
    return u;
  }
};

// Node 4 as the directional node, then node 2 picked: its system points to
// (6, 0, 0) with its second point y = 1 above (a plane frame), and the
// directional point is marked "x`" while the nodes are picked. An angle of
// 30° about Y given to node 3 makes a second record; the hidden X and Z
// fields count as 0.
TEST_F(UkladyWezlowe, GivenByADirectionalNodeOrAnAngle) {
  auto f = Otworz();
  UkladyOkna& u = *f->EdycjaGeometrii->Uklady;
  bool katem = false;
  // The display of the systems is off in the example and switched on as
  // the command starts, before its dialog shows.
  EXPECT_FALSE(E().Rysunek.UkladyWezlowe);
  EXPECT_FALSE(f->UkladyWezlowe.Checked());
  ui::App().ModalHandler = [&](ui::Form& okno) {
    auto* d = dynamic_cast<TFormUkladWez*>(&okno);
    if (d == nullptr) return;
    EXPECT_TRUE(E().Rysunek.UkladyWezlowe);
    EXPECT_TRUE(f->UkladyWezlowe.Checked());
    EXPECT_TRUE(u.PokazUkladyWez.Checked());
    EXPECT_EQ(d->CheckBoxWezel.Caption(), "Wezeł kierunkowy");
    EXPECT_FALSE(d->EditX.Visible());
    EXPECT_TRUE(d->EditY.Visible());
    if (katem) {
      d->CheckBoxY.Click();
      EXPECT_TRUE(d->EditY.Enabled());
      d->UpDownY.Click();
      d->UpDownY.Click();
      d->UpDownY.Click();
    } else {
      d->CheckBoxWezel.Click();
    }
    d->ButtonOK.Click();
  };
  u.ZadajUklady.Click();
  KliknijWezel(*f, 4);
  EXPECT_EQ(f->TekstPolecenia, "Wybierz węzły z układem węzłowym");
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f->PaintBoxSzkic.Canvas());
  c.Clear();
  f->Przerysuj();
  EXPECT_NE(c.FindText("x`"), nullptr);
  KliknijWezel(*f, 2);
  f->SpeedButtonZakoncz.Click();
  auto k = Kiw();
  ASSERT_EQ(k.size(), 1u);
  EXPECT_EQ(k[0].Wezel, 2);
  EXPECT_EQ(k[0].Rodzaj, RodzajUkladuWezla::JedenPunkt);
  EXPECT_EQ(k[0].Punkt1[0], 6);
  EXPECT_EQ(k[0].Punkt1[2], 0);
  EXPECT_EQ(k[0].Punkt2[0], 6);
  EXPECT_EQ(k[0].Punkt2[1], 1);

  katem = true;
  u.ZadajUklady.Click();
  KliknijWezel(*f, 3);
  f->SpeedButtonZakoncz.Click();
  k = Kiw();
  ASSERT_EQ(k.size(), 2u);
  EXPECT_EQ(k[1].Wezel, 3);
  EXPECT_EQ(k[1].Rodzaj, RodzajUkladuWezla::Katy);
  EXPECT_FLOAT_EQ(k[1].KatY, 30);
  EXPECT_EQ(k[1].KatX, 0);

  // "Usuń wybrane" at node 2 keeps node 3's; "Usuń wszystkie" erases the
  // file.
  u.UsunWybraneUklady.Click();
  KliknijWezel(*f, 2);
  f->SpeedButtonZakoncz.Click();
  k = Kiw();
  ASSERT_EQ(k.size(), 1u);
  EXPECT_EQ(k[0].Wezel, 3);
  odpowiedzi_ = {true};
  u.UsunUklady.Click();
  EXPECT_FALSE(E().Pliki().KIW.Istnieje());
}

// In a plate the second point of a directional system is the direction to
// the first turned by 90° in X-Y; a node given a system again keeps its
// place in the list.
TEST(UkladyWezloweModelu, PlateSystemsTurnTheirDirectionAndReplaceInPlace) {
  NowyStanEdytora();
  Edytor& e = StanEdytora();
  e.Naglowek().TypModelu = 9;
  e.WspolrzedneWezlow = {{1, 1, 0}, {4, 5, 0}};
  TUkladWezla w{};
  w.Rodzaj = RodzajUkladuWezla::JedenPunkt;
  w.Punkt1[0] = 3, w.Punkt1[1] = 2;
  PrzypiszUkladyWezlowe(e, {1, 2}, w);
  ASSERT_EQ(e.UkladyWezlowZadania.size(), 2u);
  // Node 1: (dx, dy) = (2, 1), the second point (1 − 1, 1 + 2).
  EXPECT_EQ(e.UkladyWezlowZadania[0].Punkt2[0], 0);
  EXPECT_EQ(e.UkladyWezlowZadania[0].Punkt2[1], 3);
  // Node 2: (dx, dy) = (−1, −3), the second point (4 + 3, 5 − 1).
  EXPECT_EQ(e.UkladyWezlowZadania[1].Punkt2[0], 7);
  EXPECT_EQ(e.UkladyWezlowZadania[1].Punkt2[1], 4);
  UsunWybraneUkladyWezlowe(e, {1});
  EXPECT_EQ(e.UkladyWezlowZadania[0].Rodzaj, RodzajUkladuWezla::Brak);
  w.Rodzaj = RodzajUkladuWezla::Katy;
  w.KatZ = 45;
  PrzypiszUkladyWezlowe(e, {1}, w);
  ASSERT_EQ(e.UkladyWezlowZadania.size(), 2u);
  EXPECT_EQ(e.UkladyWezlowZadania[0].Wezel, 1);
  EXPECT_EQ(e.UkladyWezlowZadania[0].Rodzaj, RodzajUkladuWezla::Katy);
}

// "Odczyt danych" of the node systems: a system toward node 4's place
// (6, 0, 0) at node 2 and a turn of 30° about Y at node 3; clicks on nodes
// 1, 2 and 3 label only the two with a system ("Do pkt." with the point,
// zero written "0,0" as every four-digit label writes it; "Wokół osi" with
// the angle). The nodes menu then offers "Pokaż odczyty",
// which hides the labels and keeps them listed; key E takes them only
// while it is on.
TEST_F(UkladyWezlowe, ReadOutLabelsTheNodesWithASystem) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  Zadanie z;
  PrzypiszPlikiZadania(z, folder_.string(), "Test");
  TUkladWezla a{}, b{};
  a.Wezel = 2, a.Rodzaj = RodzajUkladuWezla::JedenPunkt, a.Punkt1[0] = 6, a.Punkt2[0] = 6, a.Punkt2[1] = 1;
  b.Wezel = 3, b.Rodzaj = RodzajUkladuWezla::Katy, b.KatY = 30;
  ASSERT_EQ(z.Pliki.KIW.ZapiszWszystkie(std::vector<TUkladWezla>{a, b}), StanPliku::Ok);
  auto f = Otworz(false);
  EdycjaOkna& ed = *f->EdycjaGeometrii;
  UkladyOkna& u = *ed.Uklady;
  u.CzytajUkladyWez.Click();
  EXPECT_EQ(f->TekstPolecenia, "Węzłowe układy współrzędnych");
  for (int n : {1, 2, 3}) KliknijWezel(*f, n);
  f->SpeedButtonZakoncz.Click();
  std::vector<int> wezly;
  for (const TOdczytRysunku& o : E().Opisy.OdczytyRysunku)
    if (o.Rodzaj == kOdczytUkladuWezla) wezly.push_back(o.Numer);
  EXPECT_EQ(wezly, (std::vector<int>{2, 3}));
  Plotno(*f).Clear();
  f->Przerysuj();
  for (const char* t : {"Do pkt.", "X=6m", "Y=0,0m", "Z=0,0m", "Wokół osi", "Y kąt=30°"})
    EXPECT_NE(Plotno(*f).FindText(t), nullptr) << t;

  ed.PopupMenuWezly.Popup(0, 0);
  ASSERT_TRUE(u.PokazOdczytyUklWez.Visible());
  EXPECT_TRUE(u.PokazOdczytyUklWez.Checked());
  Plotno(*f).Clear();
  u.PokazOdczytyUklWez.Click();
  EXPECT_EQ(Plotno(*f).FindText("Do pkt."), nullptr);
  Klawisz(*f, 'e');
  EXPECT_EQ(E().Opisy.OdczytyRysunku.size(), 2u);
  u.PokazOdczytyUklWez.Click();
  Klawisz(*f, 'e');
  EXPECT_TRUE(E().Opisy.OdczytyRysunku.empty());
}

// A beam of 4 m along X (nodes 1 (0, 0, 0), 3 (2, 0, 0), 2 (4, 0, 0)),
// pinned at node 1 (ux, uz) and on a roller at node 2 that holds only the
// node's own z′, turned 30° about Y in "Zadaj układy..": z′ = (sin 30°, 0,
// cos 30°). P = 10 kN down at node 3, the real editor's "Obliczenia" and
// the real Kalder6: moments about node 1 give the roller's reaction
// R = P·2/(4·cos 30°) = P/√3 along z′ (none along x′), and node 1 takes
// P − R·cos 30° = P/2 upwards and −R·sin 30° = −P/(2√3) along X.
TEST_F(UkladyWezlowe, RollerInATurnedSystemReactsAlongItsOwnAxis) {
  TSilaSkupiona sila{};
  sila.Wezel = 3;
  sila.Schemat = 1;
  sila.P[2] = -10;
  ASSERT_NO_FATAL_FAILURE(RamaBezCiezaru({{0, 0, 0}, {4, 0, 0}, {2, 0, 0}}, {{1, 3}, {3, 2}},
                                         {przyklad::PodporaPrzykladu(1, {0, 2}), przyklad::PodporaPrzykladu(2, {2})},
                                         {sila}, 160000));
  auto f = Otworz(false);
  ui::App().ModalHandler = [](ui::Form& okno) {
    auto* d = dynamic_cast<TFormUkladWez*>(&okno);
    if (d == nullptr) return;
    d->CheckBoxY.Click();
    for (int i = 0; i < 3; ++i) d->UpDownY.Click();
    d->ButtonOK.Click();
  };
  f->EdycjaGeometrii->Uklady->ZadajUklady.Click();
  KliknijWezel(*f, 2);
  f->SpeedButtonZakoncz.Click();
  ASSERT_EQ(Kiw().size(), 1u);
  EXPECT_FLOAT_EQ(Kiw()[0].KatY, 30);
  f.reset();

  ObliczWProgramach("");
  const double P = 10, R = P / std::sqrt(3.0);
  const droga::Wyniki r(folder_, 1);
  EXPECT_NEAR(r.R(1, 2), P / 2, 1e-6);
  EXPECT_NEAR(r.R(1, 0), -R / 2, 1e-6);
  // The roller's reaction in the node's own axes.
  EXPECT_NEAR(r.R(2, 0), 0, 1e-6);
  EXPECT_NEAR(r.R(2, 2), R, 1e-6);
}

}  // namespace
}  // namespace qd6::edytor::test
