// The diagram window of deflections along a picked line: a simply supported
// beam of 6 m in four bars (nodes every 1.5 m) under its self-weight,
// solved by the real editor and solver, with a square 30x30 cm concrete
// section (E = 30 GPa, 25 kN/m3): q = 25 · 0.09 = 2.25 kN/m and
// EI = 3e7 kPa · 6.75e-4 m4 = 20250 kNm2. The elastic line
//   w(x) = q x (L^3 - 2 L x^2 + x^3) / (24 EI)
// gives w(1.5) = w(4.5) = 2.25 · 1.5 · 192.375 / 486000 m = 1.33594 mm and
// w(3) = 5 q L^4 / (384 EI) = 1.875 mm, downward (−Z). The diagram's value
// axis for −1.875 … 0 steps by 0.5 from −2 to 0 (four steps), so the
// picture's deepest ordinate lies 1.875 / 2 of the plot height below the
// ends.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <QImage>
#include <fstream>
#include <iterator>

#include "komunikaty/okno_podpisu.h"
#include "common/plik_zadania.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_wynikow.h"
#include "editor/okno/przyklad/rama_przykladowa.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/linie_wykresu.h"
#include "results/listy/okno_listy.h"
#include "results/okno/wykresy/okno_wykresu.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/okno/tests/listy_testowe.h"
#include "ui/canvas_recording.h"
#include "ui/clipboard.h"
#include "ui/printer.h"

namespace qd6::wyniki::test {
namespace {

constexpr double qWykresLiniiDroga = 2.25, EIWykresLiniiDroga = 20250, LWykresLiniiDroga = 6;

double Ugiecie(double x) { return 1000 * qWykresLiniiDroga * x * (LWykresLiniiDroga * LWykresLiniiDroga * LWykresLiniiDroga - 2 * LWykresLiniiDroga * x * x + x * x * x) / (24 * EIWykresLiniiDroga); }

class WykresLinii : public Listy {
 protected:
  void SetUp() override {
    Listy::SetUp();
    ASSERT_NO_FATAL_FAILURE(Belka());
  }
  // The beam solved and opened; with `uniesienie` a second, variable case
  // of the same weight acting upward.
  void Belka(bool uniesienie = false) {
    okno.reset();
    const std::string nazwa = uniesienie ? "BelkaU" : "Belka";
    const bool ok = RozwiazZadanie(folder_, nazwa, [uniesienie](const std::string& f, const std::string& n) {
      const std::vector<TWezel> wezly{{0, 0, 0}, {1.5, 0, 0}, {3, 0, 0}, {4.5, 0, 0}, {6, 0, 0}};
      if (!edytor::przyklad::ZapiszRamePlaska(f, n, wezly, {{1, 2}, {2, 3}, {3, 4}, {4, 5}}, {1, 5})) return false;
      const std::string baza = (std::filesystem::path(f) / n).string();
      std::vector<TPodpora> pod;
      PlikZadania plikPod(baza + ".POD", sizeof(TPodpora));
      if (plikPod.CzytajWszystkie(pod) != StanPliku::Ok || pod.size() != 2) return false;
      // A pin and a roller: ux and uz held at node 1, uz at node 5.
      pod[0].Stopnie[0] = 1, pod[0].Stopnie[2] = 1, pod[0].Stopnie[4] = 0;
      pod[1].Stopnie[0] = 0, pod[1].Stopnie[2] = 1, pod[1].Stopnie[4] = 0;
      // One PN-B factor, 1.2, for both signs of every case.
      {
        std::vector<TSchematObciazen> war;
        PlikZadania plikWar(baza + ".WAR", sizeof(TSchematObciazen));
        if (plikWar.CzytajWszystkie(war) != StanPliku::Ok) return false;
        for (auto& x : war) x.Mnoznik[0] = x.Mnoznik[1] = 1.2f;
        if (plikWar.ZapiszWszystkie(war) != StanPliku::Ok) return false;
      }
      TPrzekroj p{};
      p.Nazwa.Ustaw("30x30");
      p.A = 900;
      p.Jx = 114000;
      p.Jy = p.Jz = 67500;
      if (uniesienie) {
        std::vector<TSchematObciazen> war;
        PlikZadania plikWar(baza + ".WAR", sizeof(TSchematObciazen));
        if (plikWar.CzytajWszystkie(war) != StanPliku::Ok || war.empty()) return false;
        TSchematObciazen u = war[0];
        u.Nazwa.Ustaw("Uniesienie");
        u.Grawitacja[2] = 1;
        u.Atrybut = AtrZmienny;
        war.push_back(u);
        PlikZadania ogl(baza + ".OGL", sizeof(TNaglowekZadania));
        TNaglowekZadania h{};
        if (CzytajNaglowekZadania(ogl, h) != StanPliku::Ok) return false;
        h.LiczbaSchematow = 2;
        if (ZapiszNaglowekZadania(ogl, h) != StanPliku::Ok || plikWar.ZapiszWszystkie(war) != StanPliku::Ok)
          return false;
      }
      return plikPod.ZapiszWszystkie(pod) == StanPliku::Ok &&
             PlikZadania(baza + ".PRZ", sizeof(TPrzekroj)).ZapiszWszystkie(std::vector<TPrzekroj>{p}) == StanPliku::Ok;
    });
    ASSERT_TRUE(ok) << "the editor and the solver did not solve the beam";
    ::setenv("QD6_REGISTRY", (folder_ / "registry.ini").c_str(), 1);
    okno = std::make_unique<TFormWyniki>(wyniki::Stan(), std::vector<std::string>{(folder_ / nazwa).string()});
    okno->SetVisible(true);
    ASSERT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
  }
  void KliknijWezel(int n) {
    const ui::TPoint p = Stan().Rysunek.PunktyEkranu.at(static_cast<std::size_t>(n - 1));
    okno->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, p.X, p.Y);
    okno->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, p.X, p.Y);
  }
  // The deflection layer, "Wykres" of its menu (which shows the deformed
  // view anew), then characteristic values.
  void Wykres() {
    okno->SpeedButtonUgiecia.Click();
    ASSERT_TRUE(Stan().Warstwa.Ugiecia);
    ui::MenuItem* m = okno->MenuUgiec->PopupMenuUgiecia.Find("WykresUgiec");
    ASSERT_NE(m, nullptr);
    EXPECT_EQ(m->Caption(), "Wykres");
    m->Click();
    EXPECT_TRUE(okno->MenuUgiec->WidokUgiec.Checked());
    if (!Stan().Menu.CharakterWar) okno->Warianty->CharakterWar.Click();
    ASSERT_TRUE(Stan().Menu.CharakterWar);
    EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Wykres ugięć - wybierz odcinek");
  }
  static ui::RecordingCanvas& Plotno(TFormWykres& d) { return dynamic_cast<ui::RecordingCanvas&>(d.PaintBox.Canvas()); }
  std::unique_ptr<TFormWyniki> okno;
};

// The line from support to support: five points at the nodes, their
// stations the distances from the first node, the values the elastic line;
// the window names the component and draws the deepest ordinate where the
// value axis puts it; the extreme is labelled with its place and value.
TEST_F(WykresLinii, DeflectionAlongTheBeamFollowsTheElasticLine) {
  ASSERT_NO_FATAL_FAILURE(Wykres());
  KliknijWezel(1);
  KliknijWezel(5);
  TFormWykres* d = OknoWykresu(*okno);
  ASSERT_NE(d, nullptr);
  EXPECT_TRUE(d->IsShown());
  const TLinieWykresu& l = Stan().LinieWykresu;
  ASSERT_EQ(l.LiczbyPunktowWykresu, std::vector<std::int32_t>{5});
  ASSERT_EQ(l.PunktyWykresu.size(), 5u);
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    const double x = 1.5 * k;
    EXPECT_NEAR(l.PunktyWykresu[static_cast<std::size_t>(k)].Stacja, x, 1e-9);
    EXPECT_NEAR(l.PunktyWykresu[static_cast<std::size_t>(k)].Wartosc, -Ugiecie(x), 0.005);
  }
  EXPECT_EQ(d->Caption(), "Przem.liniowe (Z)");
  EXPECT_EQ(d->ComboBoxSklad.Text(), "- Z -");
  EXPECT_EQ(d->JednostkaWartosci, "[mm]");
  EXPECT_EQ(d->StatusBar.Panels[0].Text.rfind(" Wariant nr: 1 (", 0), 0u) << d->StatusBar.Panels[0].Text;

  ui::RecordingCanvas& c = Plotno(*d);
  c.Clear();
  d->PaintBox.Paint();
  const ui::DrawOp* linia = nullptr;
  for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::Polyline))
    if (op->Pen.Color == ui::clNavy) linia = op;
  ASSERT_NE(linia, nullptr) << c.Listing();
  ASSERT_EQ(linia->Points.size(), 5u);
  const auto& P = linia->Points;
  // Plot height H − 30 − 35 over four steps of 0.5 mm.
  const double S = (d->PaintBox.Height() - 65) / 2.0;
  EXPECT_NEAR(P[2].Y - P[0].Y, 1.875 * S, 2);
  EXPECT_NEAR(P[1].Y - P[0].Y, 1.33594 * S, 2);
  EXPECT_EQ(P[0].Y, P[4].Y);
  EXPECT_NEAR(P[2].X, (P[0].X + P[4].X) / 2.0, 1);
  // The minimum's label: place and value.
  bool etykieta = false;
  for (std::string t : c.Texts()) {
    const auto ukosnik = t.find('/');
    if (ukosnik == std::string::npos) continue;
    std::replace(t.begin(), t.end(), ',', '.');
    double s = 0, v = 0;
    if (std::sscanf(t.c_str(), "%lf/%lf", &s, &v) == 2 && std::fabs(s - 3) < 1e-6) {
      EXPECT_NEAR(v, -1.875, 0.01) << t;
      etykieta = true;
    }
  }
  EXPECT_TRUE(etykieta) << c.Listing();

  // Design values: 1.2 times, the factor of the case.
  ASSERT_TRUE(d->RadioButtonChar.Checked());
  d->RadioButtonOblicz.Click();
  EXPECT_FALSE(Stan().Menu.CharakterWar);
  EXPECT_NEAR(l.PunktyWykresu[2].Wartosc, -1.2 * 1.875, 0.005);
  EXPECT_NE(d->StatusBar.Panels[0].Text.find("Wartości obliczeniowe"), std::string::npos);
  d->RadioButtonChar.Click();
  EXPECT_NEAR(l.PunktyWykresu[2].Wartosc, -1.875, 0.005);

  // The axial translation of the beam is nil: the window says so.
  d->ComboBoxSklad.UserSelect(0);
  EXPECT_EQ(l.SkladowaWykresu, 1);
  EXPECT_EQ(d->Caption(), "Przem.liniowe (X)");
  c.Clear();
  d->PaintBox.Paint();
  EXPECT_NE(c.FindText("Wartości zerowe"), nullptr) << c.Listing();

  d->ComboBoxSklad.UserSelect(1);
  EXPECT_EQ(l.SkladowaWykresu, 3);

  // "Zamknij" drops the line; the pick goes on for the next one.
  d->ButtonOK.Click();
  EXPECT_EQ(OknoWykresu(*okno), nullptr);
  EXPECT_TRUE(Stan().LinieWykresu.PunktyWykresu.empty());
  EXPECT_TRUE(Stan().Rysunek.ZbiorWyboru.empty());
  EXPECT_TRUE(Stan().LinieWykresu.WyborLiniiWykresu);
  // Half the beam, picked on the deformed picture now drawn: three points.
  KliknijWezel(1);
  KliknijWezel(3);
  ASSERT_NE(OknoWykresu(*okno), nullptr);
  ASSERT_EQ(Stan().LinieWykresu.PunktyWykresu.size(), 3u);
  EXPECT_NEAR(Stan().LinieWykresu.PunktyWykresu[2].Wartosc, -1.875, 0.005);
  okno->SpeedButtonZakoncz.Click();
  EXPECT_EQ(OknoWykresu(*okno), nullptr);
  EXPECT_FALSE(Stan().LinieWykresu.WyborLiniiWykresu);
}

// Diagrams of reactions along a line belong to the plane-element models:
// the reaction menu of a bar model offers no "Wykres", in the short menu or
// the full one.
TEST_F(WykresLinii, ReactionMenuOfABarModelOffersNoDiagram) {
  okno->SpeedButtonReakcje.Click();
  ASSERT_TRUE(Stan().Warstwa.Reakcje);
  ui::MenuItem* m = okno->PopupMenuReakcje.Find("WykresRea");
  ASSERT_NE(m, nullptr);
  EXPECT_FALSE(m->Visible());
  okno->SpeedButtonMenu.Click();
  ASSERT_TRUE(okno->SpeedButtonMenu.Down());
  okno->SpeedButtonReakcje.Click();
  EXPECT_FALSE(m->Visible());
}

// The envelope of the weight G and an equal variable uplift Q, design
// values of the automatic EN rule (EN 1990 A1.2(B): γG = 1.35 unfavourable,
// 1.0 favourable, γQ = 1.5, Q left out where it helps): the maximum is
// 1.0 w_G − 1.5 w_G = 0.5 w(x) upward, the minimum 1.35 w(x) downward.
// "Razem" gives both lines, maximum first, on the same stations; "Max"
// and "Min" one each; "Lista" puts them in two boxes.
TEST_F(WykresLinii, EnvelopeOfWeightAndUpliftGivesBothLinesByHand) {
  ASSERT_NO_FATAL_FAILURE(Belka(true));
  okno->SpeedButtonUgiecia.Click();
  okno->SpeedButtonObwiednia.Click();
  ASSERT_EQ(Stan().BiezacyWariant, 0);
  if (!Stan().Menu.AutomatEN) okno->Warianty->AutomatEN.Click();
  ASSERT_TRUE(Stan().Menu.AutomatEN);
  if (Stan().Menu.CharakterObw) okno->Warianty->ObliczenObw.Click();
  ASSERT_FALSE(Stan().Menu.CharakterObw);
  if (!Stan().Menu.RazemObw) okno->Warianty->RazemObw.Click();
  okno->MenuUgiec->PopupMenuUgiecia.Find("WykresUgiec")->Click();
  KliknijWezel(1);
  KliknijWezel(5);
  TFormWykres* d = OknoWykresu(*okno);
  ASSERT_NE(d, nullptr);
  const TLinieWykresu& l = Stan().LinieWykresu;
  ASSERT_EQ(l.LiczbyPunktowWykresu, (std::vector<std::int32_t>{5, 5}));
  for (int k = 0; k < 5; ++k) {
    SCOPED_TRACE(k);
    const double x = 1.5 * k;
    EXPECT_NEAR(l.PunktyWykresu[static_cast<std::size_t>(k)].Stacja, x, 1e-9);
    EXPECT_NEAR(l.PunktyWykresu[static_cast<std::size_t>(k) + 5].Stacja, x, 1e-9);
    EXPECT_NEAR(l.PunktyWykresu[static_cast<std::size_t>(k)].Wartosc, 0.5 * Ugiecie(x), 0.005);
    EXPECT_NEAR(l.PunktyWykresu[static_cast<std::size_t>(k) + 5].Wartosc, -1.35 * Ugiecie(x), 0.005);
  }
  EXPECT_EQ(d->LabelWar.Caption(), "Obwiednia");
  EXPECT_EQ(d->ComboBoxWar.Text(), "Razem");
  const std::string& status = d->StatusBar.Panels[0].Text;
  EXPECT_EQ(status, " Obwiednia wg Automatu EN (Razem - Wartości obliczeniowe)");
  // "Lista": the maxima and the minima in two boxes, distance and value.
  std::vector<std::string> maksima, minima;
  bool dwie = false;
  obslugaOkna = [&](ui::Form& f) {
    if (auto* t = dynamic_cast<TFormListy*>(&f)) {
      maksima = t->Lista.Max;
      minima = t->Lista.Min;
      dwie = t->Lista.DwieListy;
      t->ButtonOK.Click();
    }
  };
  Stan().NaglowekZadania.MiejscaListy = 3;
  d->SpeedButtonLista.Click();
  EXPECT_TRUE(dwie);
  ASSERT_EQ(maksima.size(), 5u);
  ASSERT_EQ(minima.size(), 5u);
  const std::vector<std::string> srodek = Slowa(minima[2]);
  ASSERT_EQ(srodek.size(), 2u) << minima[2];
  EXPECT_NEAR(Liczba(srodek[0]), 3, 1e-9);
  EXPECT_NEAR(Liczba(srodek[1]), -1.35 * 1.875, 0.01);
  // "Min": the one line of minima.
  d->ComboBoxWar.UserSelect(1);
  ASSERT_EQ(l.LiczbyPunktowWykresu, std::vector<std::int32_t>{5});
  EXPECT_NEAR(l.PunktyWykresu[2].Wartosc, -1.35 * 1.875, 0.005);
  d->ComboBoxWar.UserSelect(0);
  ASSERT_EQ(l.LiczbyPunktowWykresu, std::vector<std::int32_t>{5});
  EXPECT_NEAR(l.PunktyWykresu[2].Wartosc, 0.5 * 1.875, 0.005);
  okno->SpeedButtonZakoncz.Click();
}

// The same envelope in characteristic values: the automatic EN rule then
// takes every factor as 1.0, so the maximum is w_G − w_G = 0 and the
// minimum the weight alone, −w(x); back to design values the factors of
// the task come back (−1.35 w). The kind is switched by the diagram's own
// buttons, which tick the envelope menu's items.
TEST_F(WykresLinii, CharacteristicEnvelopeTakesEveryFactorAsOne) {
  ASSERT_NO_FATAL_FAILURE(Belka(true));
  okno->SpeedButtonUgiecia.Click();
  okno->SpeedButtonObwiednia.Click();
  ASSERT_EQ(Stan().BiezacyWariant, 0);
  if (!Stan().Menu.AutomatEN) okno->Warianty->AutomatEN.Click();
  if (!Stan().Menu.RazemObw) okno->Warianty->RazemObw.Click();
  okno->MenuUgiec->PopupMenuUgiecia.Find("WykresUgiec")->Click();
  KliknijWezel(1);
  KliknijWezel(5);
  TFormWykres* d = OknoWykresu(*okno);
  ASSERT_NE(d, nullptr);
  const TLinieWykresu& l = Stan().LinieWykresu;
  const struct {
    bool charakterystyczne;
    double maks, min;  // of w(x)
  } przypadki[] = {{false, 0.5, -1.35}, {true, 0, -1}, {false, 0.5, -1.35}};
  for (const auto& p : przypadki) {
    SCOPED_TRACE(p.charakterystyczne);
    (p.charakterystyczne ? d->RadioButtonChar : d->RadioButtonOblicz).Click();
    ASSERT_EQ(Stan().Menu.CharakterObw, p.charakterystyczne);
    ASSERT_EQ(Stan().BiezacyWariant, 0);
    ASSERT_EQ(l.LiczbyPunktowWykresu, (std::vector<std::int32_t>{5, 5}));
    for (int k = 1; k < 4; ++k) {
      const double x = 1.5 * k;
      EXPECT_NEAR(l.PunktyWykresu[static_cast<std::size_t>(k)].Wartosc, p.maks * Ugiecie(x), 0.005) << x;
      EXPECT_NEAR(l.PunktyWykresu[static_cast<std::size_t>(k) + 5].Wartosc, p.min * Ugiecie(x), 0.005) << x;
    }
  }
  okno->SpeedButtonZakoncz.Click();
}

// "Dodaj wariant" lays the uplift (variant 2, +w(x)) over the weight
// (variant 1, −w(x)), characteristic values; each line is labelled with
// its variant. Unticked, the chosen variant alone is left.
TEST_F(WykresLinii, AddedVariantIsLaidOverTheFirst) {
  ASSERT_NO_FATAL_FAILURE(Belka(true));
  ASSERT_EQ(Stan().BiezacyWariant, 1);
  ASSERT_NO_FATAL_FAILURE(Wykres());
  KliknijWezel(1);
  KliknijWezel(5);
  TFormWykres* d = OknoWykresu(*okno);
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(d->CheckBoxWar.Visible());
  d->CheckBoxWar.Click();
  d->ComboBoxWar.UserSelect(1);
  const TLinieWykresu& l = Stan().LinieWykresu;
  ASSERT_EQ(l.LiczbyPunktowWykresu, (std::vector<std::int32_t>{5, 5}));
  EXPECT_EQ(l.OpisyLiniiWykresu, (std::vector<std::string>{"1", "2"}));
  EXPECT_NEAR(l.PunktyWykresu[2].Wartosc, -1.875, 0.005);
  EXPECT_NEAR(l.PunktyWykresu[7].Wartosc, 1.875, 0.005);
  EXPECT_NEAR(l.PunktyWykresu[6].Wartosc, Ugiecie(1.5), 0.005);
  EXPECT_EQ(d->StatusBar.Panels[0].Text, " Różne warianty - Wartości charakterystyczne");
  EXPECT_EQ(d->Caption(), "Przem.liniowe (Z)");
  EXPECT_FALSE(d->ComboBoxSklad.Enabled());
  d->CheckBoxWar.Click();
  ASSERT_EQ(l.LiczbyPunktowWykresu, std::vector<std::int32_t>{5});
  EXPECT_TRUE(l.OpisyLiniiWykresu.empty());
  EXPECT_NEAR(l.PunktyWykresu[2].Wartosc, 1.875, 0.005);
  okno->SpeedButtonZakoncz.Click();
}

// "Dodaj skład." lays X over Z: two lines labelled with the short names,
// the caption without a component.
TEST_F(WykresLinii, AddedComponentIsLaidOverTheFirst) {
  ASSERT_NO_FATAL_FAILURE(Wykres());
  KliknijWezel(1);
  KliknijWezel(5);
  TFormWykres* d = OknoWykresu(*okno);
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(d->CheckBoxSklad.Visible());
  d->CheckBoxSklad.Click();
  d->ComboBoxSklad.UserSelect(0);
  const TLinieWykresu& l = Stan().LinieWykresu;
  ASSERT_EQ(l.LiczbyPunktowWykresu, (std::vector<std::int32_t>{5, 5}));
  EXPECT_EQ(l.OpisyLiniiWykresu, (std::vector<std::string>{"Z", "X"}));
  EXPECT_NEAR(l.PunktyWykresu[2].Wartosc, -1.875, 0.005);
  EXPECT_NEAR(l.PunktyWykresu[7].Wartosc, 0, 0.005);
  EXPECT_EQ(d->Caption(), "Przem.");
  EXPECT_FALSE(d->ComboBoxWar.Enabled());
  okno->SpeedButtonZakoncz.Click();
}

// "Wart.średnia" lays the arithmetic mean of the line's five points over
// it, a red line of two points across the whole line:
//   -(0 + 1.33594 + 1.875 + 1.33594 + 0)/5 = -0.909375 mm;
// the overlays are hidden meanwhile, design values keep the mean (1.2
// times), the list puts the line and its mean in two boxes, and unticking
// takes the mean away.
TEST_F(WykresLinii, MeanOfTheLineIsLaidOverItAndTakenAwayAgain) {
  ASSERT_NO_FATAL_FAILURE(Wykres());
  KliknijWezel(1);
  KliknijWezel(5);
  TFormWykres* d = OknoWykresu(*okno);
  ASSERT_NE(d, nullptr);
  ASSERT_TRUE(d->CheckBoxSred.Visible());
  ASSERT_TRUE(d->CheckBoxSklad.Visible());
  d->CheckBoxSred.Click();
  const TLinieWykresu& l = Stan().LinieWykresu;
  ASSERT_EQ(l.LiczbyPunktowWykresu, (std::vector<std::int32_t>{5, 2}));
  const double m = -(2 * Ugiecie(1.5) + Ugiecie(3)) / 5;
  EXPECT_NEAR(l.PunktyWykresu[5].Wartosc, m, 0.002);
  EXPECT_NEAR(l.PunktyWykresu[6].Wartosc, m, 0.002);
  EXPECT_EQ(l.PunktyWykresu[5].Stacja, 0);
  EXPECT_NEAR(l.PunktyWykresu[6].Stacja, LWykresLiniiDroga, 1e-9);
  EXPECT_FALSE(d->CheckBoxWar.Visible());
  EXPECT_FALSE(d->CheckBoxSklad.Visible());
  // The mean of node values weighs each alike: no averaging choice.
  EXPECT_FALSE(d->PanelSred.Visible());
  ui::RecordingCanvas& c = Plotno(*d);
  c.Clear();
  d->PaintBox.Paint();
  int czerwone = 0;
  for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::Polyline))
    if (op->Pen.Color == ui::clRed && op->Points.size() == 2) ++czerwone;
  EXPECT_EQ(czerwone, 1) << c.Listing();

  d->RadioButtonOblicz.Click();
  ASSERT_EQ(l.LiczbyPunktowWykresu, (std::vector<std::int32_t>{5, 2}));
  EXPECT_NEAR(l.PunktyWykresu[5].Wartosc, 1.2 * m, 0.002);

  std::vector<std::string> linia, srednia;
  bool dwie = false;
  obslugaOkna = [&](ui::Form& f) {
    if (auto* t = dynamic_cast<TFormListy*>(&f)) {
      linia = t->Lista.Max;
      srednia = t->Lista.Min;
      dwie = t->Lista.DwieListy;
      t->ButtonOK.Click();
    }
  };
  Stan().NaglowekZadania.MiejscaListy = 3;
  d->SpeedButtonLista.Click();
  EXPECT_TRUE(dwie);
  EXPECT_EQ(linia.size(), 5u);
  ASSERT_EQ(srednia.size(), 2u);
  ASSERT_EQ(Slowa(srednia[1]).size(), 2u) << srednia[1];
  EXPECT_NEAR(Liczba(Slowa(srednia[1])[1]), 1.2 * m, 0.002);

  d->CheckBoxSred.Click();
  EXPECT_EQ(l.LiczbyPunktowWykresu, std::vector<std::int32_t>{5});
  EXPECT_TRUE(d->CheckBoxSklad.Visible());
  okno->SpeedButtonZakoncz.Click();
}

// "[R]ysuj", then the box placed by the mouse and the button released in
// the middle of the diagram: the caption dialog, and the diagram saved as a
// BMP of 800 x 600 pixels on white. The model sketch stands where the box
// was let go, scaled from the paint box to the picture and 3k = 15 px to
// the left: the beam a quarter of the picture wide (799/4 px) with a 5 %
// margin of 10 px, the line of the diagram drawn 4 px thick along it. A
// release without "[R]ysuj" puts the picture on the clipboard, the sketch
// at the left edge, and writes no file.
TEST_F(WykresLinii, DiagramIsSavedWithTheSketchWhereItWasPlaced) {
  ASSERT_NO_FATAL_FAILURE(Wykres());
  KliknijWezel(1);
  KliknijWezel(5);
  TFormWykres* d = OknoWykresu(*okno);
  ASSERT_NE(d, nullptr);
  const auto& E = Stan().Rysunek.PunktyEkranu;
  ASSERT_EQ(E[0].Y, E[4].Y) << "the beam lies across the picture";
  bool doPliku = true;
  int podpisy = 0;
  obslugaOkna = [&](ui::Form& f) {
    if (auto* p = dynamic_cast<TFormPodpis*>(&f)) {
      ++podpisy;
      if (doPliku) {
        p->RadioButtonPlik.Click();
        p->RadioButtonBMP.Click();
        p->EditPlik.SetText("Wykres");
      } else {
        p->RadioButtonSchowek.Click();
      }
      p->ButtonOk.Click();
    }
  };
  ASSERT_TRUE(d->SpeedButtonRysuj.Enabled());
  d->SpeedButtonRysuj.Click();
  EXPECT_FALSE(d->SpeedButtonRysuj.Enabled());
  const int pw = d->PaintBox.Width(), ph = d->PaintBox.Height();
  const int x = pw / 2, y = ph / 3;
  d->PaintBox.MouseMove(0, x - 20, y - 20);
  d->PaintBox.MouseMove(0, x, y);
  d->PaintBox.MouseUp(ui::mbLeft, 0, x, y);
  EXPECT_EQ(podpisy, 1);
  EXPECT_TRUE(d->SpeedButtonRysuj.Enabled());
  for (const auto& w : wiadomosci) ADD_FAILURE() << w.Naglowek << ": " << w.Tekst;
  QImage obraz(QString::fromStdString((folder_ / "Wykres.BMP").string()));
  ASSERT_FALSE(obraz.isNull()) << "no picture saved";
  EXPECT_EQ(obraz.size(), QSize(800, 600));
  auto czarny = [](const QImage& o, int px, int py) {
    const QRgb c = o.pixel(px, py);
    return std::max({qRed(c), qGreen(c), qBlue(c)}) < 80;
  };
  auto bialy = [](const QImage& o, int px, int py) {
    const QRgb c = o.pixel(px, py);
    return std::min({qRed(c), qGreen(c), qBlue(c)}) > 240;
  };
  EXPECT_TRUE(bialy(obraz, 2, 300)) << "the frame is white on paper";
  const int bx = static_cast<int>(std::lround(x * 800.0 / pw)) - 15;
  const int by = static_cast<int>(std::lround(y * 600.0 / ph));
  // The thick line 10 px below the box's top, along the beam; the margin
  // above it white.
  for (int k : {20, 100, 190}) {
    SCOPED_TRACE(k);
    EXPECT_TRUE(czarny(obraz, bx + 10 + k, by + 10));
    EXPECT_TRUE(czarny(obraz, bx + 10 + k, by + 11));
    EXPECT_TRUE(bialy(obraz, bx + 10 + k, by + 4));
  }
  // The navy line of the diagram is in the picture.
  int granat = 0;
  for (int py = 0; py < obraz.height(); ++py)
    for (int px = 0; px < obraz.width(); ++px) granat += obraz.pixel(px, py) == qRgb(0, 0, 128) ? 1 : 0;
  EXPECT_GT(granat, 300);

  fs::remove(folder_ / "Wykres.BMP");
  doPliku = false;
  ui::GetClipboard().Clear();
  d->PaintBox.MouseUp(ui::mbLeft, 0, x, y);
  EXPECT_EQ(podpisy, 2);
  EXPECT_FALSE(fs::exists(folder_ / "Wykres.BMP"));
  ui::Bitmap b;
  ASSERT_TRUE(ui::GetClipboard().GetBitmap(b));
  ASSERT_EQ(b.Width(), 800);
  const QImage& s = b.Image();
  EXPECT_TRUE(czarny(s, 10 + 100, 300 - 10 + 10)) << "the sketch at the left edge, halfway down";
  okno->SpeedButtonZakoncz.Click();
}

// Two prints straight to the printer (the page set-up not shown, two
// pictures a page) make one page: the second diagram 135 mm below the
// first, each from 15 mm below the top of the printable area. The
// printer's millimetre is its page width over the printable width of the
// settings (197 mm unless set).
TEST_F(WykresLinii, TwoPrintsOfTwoPlacesFillOnePage) {
  ASSERT_NO_FATAL_FAILURE(Wykres());
  KliknijWezel(1);
  KliknijWezel(5);
  TFormWykres* d = OknoWykresu(*okno);
  ASSERT_NE(d, nullptr);
  obslugaOkna = [&](ui::Form& f) {
    if (auto* p = dynamic_cast<TFormPodpis*>(&f)) {
      p->RadioButtonDruk.Click();
      p->ButtonOk.Click();
    }
  };
  StanStronyRysunkow& strona = Stan().Rysunek.Strona;
  strona.PokazStroneRysunkow = false;
  strona.MiejscaNaStronie = 2;
  ui::Printer& drukarka = ui::GetPrinter();
  drukarka.FileName = (folder_ / "wykres.pdf").string();
  d->PaintBox.MouseUp(ui::mbLeft, 0, 10, 10);
  EXPECT_TRUE(drukarka.Printing());
  d->PaintBox.MouseUp(ui::mbLeft, 0, 10, 10);
  EXPECT_FALSE(drukarka.Printing());
  drukarka.FileName.clear();
  for (const auto& w : wiadomosci) ADD_FAILURE() << w.Naglowek << ": " << w.Tekst;
  ASSERT_TRUE(fs::exists(folder_ / "wykres.pdf"));
  std::ifstream in(folder_ / "wykres.pdf", std::ios::binary);
  const std::string pdf((std::istreambuf_iterator<char>(in)), {});
  int strony = 0;
  for (std::size_t i = pdf.find("/Type /Page"); i != std::string::npos; i = pdf.find("/Type /Page", i + 1))
    if (pdf.compare(i, 12, "/Type /Pages") != 0) ++strony;
  EXPECT_EQ(strony, 1);
  if (std::system("command -v pdftoppm > /dev/null 2>&1") != 0) GTEST_SKIP() << "pdftoppm is not installed";
  ASSERT_EQ(std::system(("pdftoppm -r 300 -png -singlefile '" + (folder_ / "wykres.pdf").string() + "' '" +
                         (folder_ / "strona").string() + "'")
                            .c_str()),
            0);
  QImage obraz(QString::fromStdString((folder_ / "strona.png").string()));
  ASSERT_FALSE(obraz.isNull());
  // The rows that hold navy: two runs, one of each picture's line, the
  // second starting 135 mm of paper below the first.
  const double mm = drukarka.Resolution() / 25.4;
  ASSERT_EQ(drukarka.Resolution(), 300);
  std::vector<int> wiersze;
  for (int py = 0; py < obraz.height(); ++py)
    for (int px = 0; px < obraz.width(); ++px) {
      const QRgb c = obraz.pixel(px, py);
      if (qBlue(c) > 90 && qRed(c) < 60 && qGreen(c) < 60) {
        wiersze.push_back(py);
        break;
      }
    }
  ASSERT_FALSE(wiersze.empty());
  std::vector<int> poczatki{wiersze.front()};
  for (std::size_t i = 1; i < wiersze.size(); ++i)
    if (wiersze[i] - wiersze[i - 1] > 5 * mm) poczatki.push_back(wiersze[i]);
  ASSERT_EQ(poczatki.size(), 2u) << "two pictures";
  const int gora1 = poczatki[0];
  const int* druga = &poczatki[1];
  EXPECT_NEAR(*druga - gora1, 135 * mm, 1 * mm);
}

// In dynamics the diagram shows a mode shape as the solver wrote it: two
// modes of the beam's five nodes, sin(pi x/L) and sin(2 pi x/L) across it,
// no unit and no factor; the list of the window names the frequencies and
// its choice reads the other mode.
TEST_F(WykresLinii, ModeShapesAlongTheBeamAreTheirOwnComponents) {
  const double pi = std::acos(-1.0);
  std::vector<TWynikSchematu> prd(10, TWynikSchematu{});
  for (int k = 0; k < 5; ++k) {
    prd[static_cast<std::size_t>(k)].Przemieszczenia[2] = std::sin(pi * 1.5 * k / LWykresLiniiDroga);
    prd[static_cast<std::size_t>(5 + k)].Przemieszczenia[2] = std::sin(2 * pi * 1.5 * k / LWykresLiniiDroga);
  }
  ASSERT_EQ(PlikZadania(Stan().Sciezka("PRD"), sizeof(TWynikSchematu)).ZapiszWszystkie(prd), StanPliku::Ok);
  Stan().NaglowekZadania.LiczbaCzestosci = 2;
  okno->Dynamika.Click();
  ASSERT_FALSE(Stan().Menu.Statyka);
  okno->SpeedButtonUgiecia.Click();
  ui::MenuItem* m = okno->MenuUgiec->PopupMenuUgiecia.Find("WykresUgiec");
  ASSERT_NE(m, nullptr);
  m->Click();
  for (const auto& w : wiadomosci) ADD_FAILURE() << w.Naglowek << ": " << w.Tekst;
  KliknijWezel(1);
  KliknijWezel(5);
  TFormWykres* d = OknoWykresu(*okno);
  ASSERT_NE(d, nullptr);
  const TLinieWykresu& l = Stan().LinieWykresu;
  ASSERT_EQ(l.PunktyWykresu.size(), 5u);
  for (int k = 0; k < 5; ++k)
    EXPECT_NEAR(l.PunktyWykresu[static_cast<std::size_t>(k)].Wartosc, std::sin(pi * 1.5 * k / LWykresLiniiDroga), 1e-9) << k;
  EXPECT_EQ(d->Caption(), "Wektor-liniowe (Z)");
  EXPECT_EQ(d->JednostkaWartosci, "");
  ASSERT_EQ(d->ComboBoxWar.Items().Count(), 2);
  EXPECT_EQ(d->ComboBoxWar.Items()[1], "Częstość 2");
  // "Moduł" and the rotations belong to statics.
  EXPECT_EQ(d->ComboBoxSklad.Items().Count(), 2);
  d->ComboBoxWar.UserSelect(1);
  ASSERT_EQ(l.PunktyWykresu.size(), 5u);
  for (int k = 0; k < 5; ++k)
    EXPECT_NEAR(l.PunktyWykresu[static_cast<std::size_t>(k)].Wartosc, std::sin(2 * pi * 1.5 * k / LWykresLiniiDroga), 1e-9) << k;
  EXPECT_EQ(d->StatusBar.Panels[0].Text, "Częstość nr: 2");
  okno->SpeedButtonZakoncz.Click();
}

// "Masy skupione" of the show menu draws the task's lumped masses over the
// mode shape: circles of width 2 at the displaced points, the largest mass
// (600 kg at node 3) of radius 20, 150 kg at node 1 of round(150/600 * 20)
// = 5, 24 kg at node 5 of round(0.8) = 1 raised to the least radius 4.
// Unchecked, or with the static results shown, no mass is drawn.
TEST_F(WykresLinii, LumpedMassesOfTheShowMenuAreDrawnOverTheModeShape) {
  struct TMasa {
    std::int32_t Wezel;
    float Masa;
  };
  const double pi = std::acos(-1.0);
  std::vector<TWynikSchematu> prd(5, TWynikSchematu{});
  for (int k = 0; k < 5; ++k) prd[static_cast<std::size_t>(k)].Przemieszczenia[2] = std::sin(pi * 1.5 * k / LWykresLiniiDroga);
  ASSERT_EQ(PlikZadania(Stan().Sciezka("PRD"), sizeof(TWynikSchematu)).ZapiszWszystkie(prd), StanPliku::Ok);
  ASSERT_EQ(PlikZadania(Stan().Sciezka("MAS"), sizeof(TMasa))
                .ZapiszWszystkie(std::vector<TMasa>{{3, 600}, {1, 150}, {5, 24}}),
            StanPliku::Ok);
  Stan().NaglowekZadania.LiczbaCzestosci = 1;
  okno->Dynamika.Click();
  ASSERT_FALSE(Stan().Menu.Statyka);
  okno->SpeedButtonUgiecia.Click();
  auto& c = dynamic_cast<ui::RecordingCanvas&>(okno->PaintBoxSzkic.Canvas());
  auto kola = [&] {
    c.Clear();
    okno->PaintBoxSzkicPaint();
    std::vector<ui::TRect> r;
    for (const auto* op : c.OfKind(ui::DrawKind::Ellipse))
      if (op->Pen.Width == 2 && op->Brush.Style == ui::bsClear) r.push_back(op->Rect);
    return r;
  };
  EXPECT_TRUE(kola().empty());
  ui::MenuItem* m = okno->PopupMenuPokaz.Find("MasySkupione");
  ASSERT_NE(m, nullptr);
  EXPECT_EQ(m->Caption(), "Masy skupione");
  m->Click();
  EXPECT_TRUE(m->Checked());
  const auto& P = Stan().Rysunek.PunktyEkranuUgiete;
  ASSERT_GE(P.size(), 5u);
  auto kolo = [](ui::TPoint p, int r) { return ui::TRect{p.X - r, p.Y - r, p.X + r, p.Y + r}; };
  const std::vector<ui::TRect> oczekiwane = {kolo(P[2], 20), kolo(P[0], 5), kolo(P[4], 4)};
  EXPECT_EQ(kola(), oczekiwane);
  EXPECT_NE(P[2], Stan().Rysunek.PunktyEkranu[2]) << "the circles stand on the displaced points";
  okno->Statyka.Click();
  EXPECT_TRUE(kola().empty());
  okno->Dynamika.Click();
  m->Click();
  EXPECT_FALSE(m->Checked());
  EXPECT_TRUE(kola().empty());
}

// "&Linią łamaną" (full menu) over nodes 1, 2 and 4, ended by "&Zakończ"
// of the pick menu: the first leg takes nodes 1 and 2, the second 2, 3 and
// 4 with the corner once, so the line runs over nodes 1 to 4 at 0, 1.5, 3
// and 4.5 m, its values the elastic line: −1.33594, −1.875 and −1.33594 mm
// between the nil at the support. The pick goes on with the segment tool.
TEST_F(WykresLinii, PolylineEndedFromThePickMenuGivesTheDeflectionsAtItsNodes) {
  if (!okno->SpeedButtonMenu.Down()) okno->SpeedButtonMenu.Click();
  ASSERT_NO_FATAL_FAILURE(Wykres());
  ASSERT_TRUE(okno->LamanaWybor.Visible());
  ASSERT_TRUE(okno->ZakonczWybor.Visible());
  okno->LamanaWybor.Click();
  ASSERT_TRUE(okno->LamanaWybor.Checked());
  for (int n : {1, 2, 4}) KliknijWezel(n);
  EXPECT_EQ(OknoWykresu(*okno), nullptr) << "a polyline waits for its end";
  okno->ZakonczWybor.Click();
  ASSERT_NE(OknoWykresu(*okno), nullptr);
  EXPECT_EQ(Stan().Rysunek.ZbiorWyboru, (std::vector<std::int32_t>{1, 2, 3, 4}));
  const TLinieWykresu& l = Stan().LinieWykresu;
  ASSERT_EQ(l.LiczbyPunktowWykresu, std::vector<std::int32_t>{4});
  const double stacje[4] = {0, 1.5, 3, 4.5}, ugiecia[4] = {0, -1.33594, -1.875, -1.33594};
  for (std::size_t k = 0; k < 4; ++k) {
    SCOPED_TRACE(k);
    EXPECT_NEAR(l.PunktyWykresu[k].Stacja, stacje[k], 1e-9);
    EXPECT_NEAR(l.PunktyWykresu[k].Wartosc, ugiecia[k], 0.005);
  }
  EXPECT_TRUE(Stan().LinieWykresu.WyborLiniiWykresu);
  EXPECT_TRUE(Stan().Rysunek.WyborWToku);
  EXPECT_TRUE(okno->OdcinekWybor.Checked());
  EXPECT_FALSE(okno->LamanaWybor.Checked());
}

// A click in empty space or on one node alone makes no diagram.
TEST_F(WykresLinii, OneNodeMakesNoDiagram) {
  ASSERT_NO_FATAL_FAILURE(Wykres());
  okno->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, 2, 2);
  okno->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, 2, 2);
  KliknijWezel(2);
  KliknijWezel(2);
  EXPECT_EQ(OknoWykresu(*okno), nullptr);
  EXPECT_TRUE(Stan().LinieWykresu.PunktyWykresu.empty());
}

// The divisions of the axes, by hand: a step of 1, 2 or 5 times a power of
// ten with 2 to 6 steps over the values (4 to 11 over the distance), the
// first tick at or below the least value.
TEST(OsieWykresu, StepsFirstTickAndCountByHand) {
  struct Przypadek {
    double vmin, vmax, krok, poczatek;
    int przedzialy;
  };
  const Przypadek p[] = {
      {0, 7.5, 2, 0, 4},          // 7.5 / 2 = 3.75
      {-1.875, 0, 0.5, -2, 4},    // 1.875 / 0.5 = 3.75
      {0, 30, 10, 0, 3},          // 30 / 5 = 6 is too many: 10
      {3, 3.3, 0.1, 3, 3},        // 0.3 / 0.1 = 3
      {-13, 12, 5, -15, 6},       // 25 / 5 = 5; -13 / 5 rounds to -3
  };
  for (const Przypadek& x : p) {
    SCOPED_TRACE(x.vmin);
    const PodzialOsi o = PodzialOsiWartosci(x.vmin, x.vmax);
    EXPECT_NEAR(o.Krok, x.krok, 1e-12);
    EXPECT_NEAR(o.Poczatek, x.poczatek, 1e-9);
    EXPECT_EQ(o.Przedzialy, x.przedzialy);
  }
  EXPECT_EQ(PodzialOsiWartosci(1, 1).Przedzialy, 0);
  const std::pair<double, double> d[] = {{6, 1}, {30, 5}, {2, 0.2}, {55, 10}, {0.5, 0.1}};
  for (const auto& [dlugosc, krok] : d) EXPECT_NEAR(KrokOsiOdleglosci(dlugosc), krok, 1e-12) << dlugosc;
}

}  // namespace
}  // namespace qd6::wyniki::test
