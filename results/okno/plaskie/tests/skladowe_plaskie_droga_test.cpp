// The component panel of the surface result layers and the options of
// their menus as a user meets them: tasks written through the editor's
// store and solved by the real Kalder6, opened by the results window; the
// layer entered by its button, the panel's buttons and the menu items
// clicked, and what the panel, the picture's values and the task header on
// disk show read back.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/rejestr.h"
#include "results/okno/dialogi_widoku.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/warstwy.h"
#include "results/okno/warianty/warianty_okna.h"

namespace qd6::droga {
namespace {

using wyniki::TFormWyniki;

class SkladowePlaskie : public PlytaWOknie {
 protected:
  void MenuW(bool dol) {
    if (okno->SpeedButtonMenu.Down() != dol) okno->SpeedButtonMenu.Click();
    ASSERT_EQ(okno->SpeedButtonMenu.Down(), dol);
  }
  // The offered buttons of PanelSklad top down: caption and hint.
  std::vector<std::pair<std::string, std::string>> Przyciski() {
    std::vector<std::pair<std::string, std::string>> p;
    for (const auto& b : P().PrzyciskiSkladowych)
      if (b->Visible()) p.push_back({b->Caption(), b->Hint()});
    return p;
  }
  // The solved plate opened, "M" down, the moment layer entered by its
  // button; its menu.
  wyniki::MenuWarstwyPlaskiej& MomentyZPelnymMenu() {
    Otworz();
    MenuW(true);
    okno->SpeedButtonMomenty.Click();
    return P().Mom;
  }
  // The task of two load variants solved and opened, "M" down.
  void OtworzDwaWarianty() {
    ASSERT_NO_FATAL_FAILURE(Licz());
    Otworz(false);
    ASSERT_EQ(wyniki::Stan().LiczbaWariantow(), 2);
    MenuW(true);
  }
  // A wall column 1 m wide, 4 m high, 0.25 m thick (γ = 24 kN/m³, 2 by 4
  // elements) under its weight downwards (permanent) and a horizontal
  // weight (variable), solved and opened with "M" down.
  void KolumnaZPoziomym() {
    TarczaPodCiezarem(1, 4, 0.25, 24, 2, 4);
    TSchematObciazen s1 = Schemat(), s2 = Schemat();
    s1.Nazwa.Ustaw("Ciężar własny");
    s1.Grawitacja[1] = -1;
    s2.Nazwa.Ustaw("Poziome");
    s2.Grawitacja[0] = -1;
    s2.Atrybut = Zmienny;
    for (TSchematObciazen* s : {&s1, &s2}) s->Mnoznik[0] = s->Mnoznik[1] = s->Mnoznik[2] = 1;
    Schematy({s1, s2});
    ASSERT_NO_FATAL_FAILURE(OtworzDwaWarianty());
  }
  // The summed characteristic envelope, its maxima shown.
  void Sumowanie() {
    if (!okno->Warianty->SumujObw.Checked()) okno->Warianty->SumujObw.Click();
    ASSERT_TRUE(wyniki::Stan().Menu.SumujObw);
    okno->Warianty->CharakterObw.Click();
    okno->Warianty->MaxObw.Click();
    ASSERT_TRUE(wyniki::Stan().Menu.MaxObw);
  }
  // The shown map value of plane element e.
  double Wartosc(int e) {
    return wyniki::Stan().Plaskie.WartosciElementowMapy.at(static_cast<std::size_t>(e));
  }
  ui::SpeedButton& B(int n) { return *P().PrzyciskiSkladowych.at(static_cast<std::size_t>(n - 1)); }
};

// The buttons of each layer of a plate, with their hints, as the user
// enters the layer by its button (one variant: the principal components
// are offered). The stress layer of a plate has no sigma Z, so tXY stands
// right below sY; the panel ends 12 pixels below the stack.
TEST_F(SkladowePlaskie, EachLayerOfAPlateOffersItsComponents) {
  TFormWyniki& f = Otworz();
  using Lista = std::vector<std::pair<std::string, std::string>>;
  const struct {
    ui::SpeedButton* przycisk;
    Lista oczekiwane;
  } warstwy[] = {
      {&f.SpeedButtonMomenty,
       {{"mX", "Momenty dla osi X"},
        {"mY", "Momenty dla osi Y"},
        {"mS", "Momenty skręcające"},
        {"m1", "Momenty główne-max"},
        {"m2", "Momenty główne-min"}}},
      {&f.SpeedButtonTnace,
       {{"qX", "Siły poprzeczne X"}, {"qY", "Siły poprzeczne Y"}, {"tau", "Tau w poprzek grubości"}}},
      {&f.SpeedButtonNaprezenia,
       {{"sX", "Naprężenia normalne dla osi X"},
        {"sY", "Naprężenia normalne dla osi Y"},
        {"tXY", "Naprężenia styczne dla osi XY"},
        {"s1", "Naprężenia główne-max"},
        {"s2", "Naprężenia główne-min"},
        {"tMax", "Maksymalne naprężenia styczne"}}},
  };
  for (const auto& x : warstwy) {
    SCOPED_TRACE(x.oczekiwane.front().first);
    x.przycisk->Click();
    EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
    ASSERT_TRUE(f.PanelSklad.Visible());
    EXPECT_EQ(Przyciski(), x.oczekiwane);
    // The first component is chosen on entry: its button alone is down.
    EXPECT_TRUE(B(1).Down());
    for (int n = 2; n <= 10; ++n) EXPECT_FALSE(B(n).Visible() && B(n).Down()) << n;
    // The stack: each offered button one button height below the one
    // before, from one pixel below the bevel's top.
    const int h = B(1).Height();
    int gora = P().Bevel6->Top() + 1;
    for (const auto& b : P().PrzyciskiSkladowych) {
      if (!b->Visible()) continue;
      EXPECT_EQ(b->Top(), gora) << b->Caption();
      gora += h;
    }
    EXPECT_EQ(P().Bevel6->Height(), static_cast<int>(x.oczekiwane.size()) * h);
    EXPECT_EQ(f.PanelSklad.Height(), P().Bevel6->Top() + P().Bevel6->Height() + 12);
  }
}

// A shell's buttons name its local axes; the last two stress buttons are
// its faces, the shown one in red, and pressing one shows that face; with
// the middle surface ("Środek") they are not offered. The membrane forces
// come from the shell's choice "Tarczowe".
TEST_F(SkladowePlaskie, ShellButtonsNameTheLocalAxesAndTheFaces) {
  ASSERT_NO_FATAL_FAILURE(PowlokaPodparta());
  TylkoCiezar();
  ASSERT_NO_FATAL_FAILURE(Licz());
  TFormWyniki& f = Otworz(false);
  MenuW(true);
  f.SpeedButtonNaprezenia.Click();
  ASSERT_TRUE(wyniki::Stan().Warstwa.NaprezeniaPowierzchni);
  using Lista = std::vector<std::pair<std::string, std::string>>;
  EXPECT_EQ(Przyciski(), (Lista{{"sx`", "Naprężenia normalne dla osi x`"},
                                {"sy`", "Naprężenia normalne dla osi y`"},
                                {"tx`y`", "Naprężenia styczne dla osi x`y`"},
                                {"s1", "Naprężenia główne-max"},
                                {"s2", "Naprężenia główne-min"},
                                {"tMax", "Maksymalne naprężenia styczne"},
                                {"Plus", "Strona żółta"},
                                {"Minus", "Strona zielona"}}));
  EXPECT_EQ(B(9).GetFont().Color, ui::clRed);
  EXPECT_EQ(B(10).GetFont().Color, ui::clBlack);
  B(10).Click();
  EXPECT_TRUE(P().Sig.Pozycja("Minus")->Checked());
  EXPECT_FALSE(P().Sig.Pozycja("Plus")->Checked());
  EXPECT_EQ(B(9).GetFont().Color, ui::clBlack);
  EXPECT_EQ(B(10).GetFont().Color, ui::clRed);
  EXPECT_NE(Rysunek().FindText("Na zielonej stronie (-)"), nullptr);
  P().Sig.Pozycja("Zero")->Click();
  EXPECT_FALSE(B(9).Visible());
  EXPECT_FALSE(B(10).Visible());

  f.SpeedButtonMomenty.Click();
  EXPECT_EQ(Przyciski().at(0), (std::pair<std::string, std::string>{"mX", "Momenty dla osi x`"}));
  EXPECT_EQ(Przyciski().at(1), (std::pair<std::string, std::string>{"mY", "Momenty dla osi y`"}));
  P().TarczoweTT.Click();
  ASSERT_TRUE(wyniki::Stan().Warstwa.SilyTarczowe);
  EXPECT_EQ(Przyciski(), (Lista{{"nx`", "Siły tarczowe dla osi x`"},
                                {"ny`", "Siły tarczowe dla osi y`"},
                                {"nx`y`", "Siły tarczowe styczne x`y`"},
                                {"n1", "Główne siły tarczowe-max"},
                                {"n2", "Główne siły tarczowe-min"}}));
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// A button is the layer's component item: "mY" pressed on the panel maps
// mY (the title says so and the map's centre value is Navier's My there,
// which differs from Mx near an edge). The principal view offers no
// component button, so the panel goes.
TEST_F(SkladowePlaskie, ButtonsChooseTheComponentAndThePrincipalViewHidesThePanel) {
  TFormWyniki& f = Otworz();
  wyniki::Wyniki& w = wyniki::Stan();
  MenuW(true);
  f.SpeedButtonMomenty.Click();
  B(2).Click();
  EXPECT_TRUE(P().Mom.Pozycja("momY")->Checked());
  EXPECT_FALSE(P().Mom.Pozycja("momX")->Checked());
  EXPECT_TRUE(B(2).Down());
  EXPECT_FALSE(B(1).Down());
  EXPECT_NE(Rysunek().FindText("Momenty mY [kNm/m]"), nullptr);
  // Element at (0.75, 2.75), near an edge where mX and mY differ by a
  // fifth: mY there by the series, within the mesh's 5 %.
  const int e = ElementW(w, 0.75, 2.75);
  const MomentyNaviera n = Navier(0.75, 2.75);
  ASSERT_GT(std::fabs(n.My - n.Mx), 0.2 * n.My);
  EXPECT_NEAR(w.Plaskie.WartosciElementowMapy.at(static_cast<std::size_t>(e)), n.My, 0.05 * n.My);

  P().Mom.Pozycja("GlowneMom")->Click();
  EXPECT_FALSE(f.PanelSklad.Visible());
  // "Tylko kierunek" is offered with the principal values only.
  EXPECT_TRUE(P().Mom.Pozycja("StalaDlM")->Visible());
  P().Mom.Pozycja("MapyMom")->Click();
  EXPECT_FALSE(P().Mom.Pozycja("StalaDlM")->Visible());
  EXPECT_TRUE(f.PanelSklad.Visible());
}

// The options of the moment menu: "Mnożnik.." is offered with the numbers
// and multiplies them (the title notes "(*2)"), "Skala.." with the views;
// "Wektor" maps the moment vectors (mX shows the plate's My, worked by the
// series) and is kept in the settings; "Tylko kierunek" comes with the
// principal values.
TEST_F(SkladowePlaskie, MomentMenuOptionsMultiplyExchangeAndAreKept) {
  wyniki::MenuWarstwyPlaskiej& m = MomentyZPelnymMenu();
  TFormWyniki& f = *okno;
  wyniki::Wyniki& w = wyniki::Stan();
  EXPECT_FALSE(m.Pozycja("MnoznikMom")->Visible());
  m.Pozycja("LiczbyMom")->Click();
  ASSERT_TRUE(m.Pozycja("MnoznikMom")->Visible());
  EXPECT_FALSE(m.Pozycja("SkalaMom")->Visible());
  int mnozniki = 0;
  auto komunikat = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& d) {
    if (auto* x = dynamic_cast<wyniki::TFormMnoznik*>(&d)) {
      ++mnozniki;
      EXPECT_NE(x->Caption(), "Skala");
      x->EditMnoz.SetText("2");
      x->ButtonOK.Click();
      return;
    }
    komunikat(d);
  };
  m.Pozycja("MnoznikMom")->Click();
  ASSERT_EQ(mnozniki, 1);
  EXPECT_DOUBLE_EQ(w.Rysunek.MnoznikLiczb, 2.0);
  f.PaintBoxSzkicPaint();
  EXPECT_NE(Rysunek().FindText("Momenty mX (*2) [kNm/m]"), nullptr);
  m.Pozycja("WidokiMom")->Click();
  EXPECT_TRUE(m.Pozycja("SkalaMom")->Visible());
  EXPECT_FALSE(m.Pozycja("MnoznikMom")->Visible());

  m.Pozycja("MapyMom")->Click();
  ASSERT_TRUE(m.Pozycja("WektorMom")->Visible());
  m.Pozycja("WektorMom")->Click();
  EXPECT_TRUE(m.Pozycja("WektorMom")->Checked());
  bool zapisana = false;
  ASSERT_TRUE(CzytajFlageRejestru(f.KluczRodziny + "\\RESULTS", "Moment", zapisana));
  EXPECT_TRUE(zapisana);
  // "WEKTORY" on the title line ends 3 pixels left of the component
  // panel's width from the picture's right edge, which itself stops short
  // of that panel: the panel's width counts twice.
  ASSERT_TRUE(f.PanelSklad.Visible());
  ASSERT_FALSE(f.PanelPrz.Visible());
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  const ui::DrawOp* wektory = Rysunek().FindText("WEKTORY");
  ASSERT_NE(wektory, nullptr) << Rysunek().Listing();
  Rysunek().Font = wektory->Font;
  EXPECT_EQ(wektory->Points.at(0).X + Rysunek().TextWidth("WEKTORY"),
            w.Rysunek.LewyMargines + w.Rysunek.SzerokoscRysunku - 2 * f.PanelSklad.Width() - 3);
  const int e = ElementW(w, 0.75, 2.75);
  const MomentyNaviera n = Navier(0.75, 2.75);
  EXPECT_NEAR(Wartosc(e), n.My, 0.05 * n.My);
  m.Pozycja("WektorMom")->Click();
  ASSERT_TRUE(CzytajFlageRejestru(f.KluczRodziny + "\\RESULTS", "Moment", zapisana));
  EXPECT_FALSE(zapisana);
  EXPECT_NEAR(Wartosc(e), n.Mx, 0.05 * n.Mx);

  EXPECT_FALSE(m.Pozycja("StalaDlM")->Visible());
  m.Pozycja("GlowneMom")->Click();
  EXPECT_TRUE(m.Pozycja("StalaDlM")->Visible());
  EXPECT_TRUE(m.Pozycja("RazemM1M2")->Visible());
}

// A common coordinate system turned in plan is noted under the titles of a
// plate's layers: its x′ axis from (1, 1) to (3, 2) is turned by
// atan(1/2) = 26.57°, written with one decimal in
// bold red; the stress title keeps the face on the second line and puts
// the note below it; the principal moments, which have no axes, get none.
TEST_F(SkladowePlaskie, TitlesNoteTheTurnedCommonSystem) {
  TFormWyniki& f = Otworz();
  wyniki::Wyniki& w = wyniki::Stan();
  w.Plaskie.WspolnyUklad = {{1, 1, 0}, {3, 2, 0}, {1, 3, 0}};
  const std::string nota = "Układ współrzędnych obrócony o: 26,6°";
  MenuW(true);
  f.SpeedButtonMomenty.Click();
  const ui::DrawOp* t = Rysunek().FindText(nota);
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->Font.Color, ui::clRed);
  EXPECT_TRUE(t->Font.Style & ui::fsBold);
  const ui::DrawOp* m = Rysunek().FindText("Momenty mX [kNm/m]");
  ASSERT_NE(m, nullptr);
  EXPECT_GT(t->Points.at(0).Y, m->Points.at(0).Y);

  f.SpeedButtonNaprezenia.Click();
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  const ui::DrawOp* lico = Rysunek().FindText("Na górze płyty");
  t = Rysunek().FindText(nota);
  ASSERT_NE(lico, nullptr);
  ASSERT_NE(t, nullptr);
  EXPECT_GT(t->Points.at(0).Y, lico->Points.at(0).Y);

  f.SpeedButtonMomenty.Click();
  P().Mom.Pozycja("mom1")->Click();
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  EXPECT_NE(Rysunek().FindText("Momenty m1 [kNm/m]"), nullptr);
  EXPECT_EQ(Rysunek().FindText(nota), nullptr);
}

// "Liczby" and "Widoki" stand on the model as it is: the deflected model
// chosen with the map goes when either is chosen (its item unticked), while
// "Izolinie" keeps it.
TEST_F(SkladowePlaskie, NumbersAndViewsLeaveTheDeflectedModel) {
  wyniki::MenuWarstwyPlaskiej& m = MomentyZPelnymMenu();
  const wyniki::Wyniki& w = wyniki::Stan();
  for (const char* pozycja : {"LiczbyMom", "WidokiMom"}) {
    SCOPED_TRACE(pozycja);
    m.Pozycja("MapyMom")->Click();
    if (!w.Warstwa.ModelUgiety) m.Pozycja("UgietyMom")->Click();
    ASSERT_TRUE(w.Warstwa.ModelUgiety);
    m.Pozycja("WarstwiceMom")->Click();
    EXPECT_TRUE(w.Warstwa.ModelUgiety);
    m.Pozycja(pozycja)->Click();
    EXPECT_FALSE(w.Warstwa.ModelUgiety);
    EXPECT_FALSE(m.Pozycja("UgietyMom")->Checked());
  }
}

// "Tylko kierunek" of the principal moments: every stroke through an
// element's centre has the full half-length of 20 pixels; without it only
// the largest moment's has, and the small moments near the corners get
// short ones.
TEST_F(SkladowePlaskie, DirectionOnlyDrawsEveryPrincipalStrokeAtFullLength) {
  TFormWyniki& f = Otworz();
  const wyniki::Wyniki& w = wyniki::Stan();
  MenuW(true);
  f.SpeedButtonMomenty.Click();
  P().Mom.Pozycja("GlowneMom")->Click();
  // The half-lengths of the strokes drawn through element centres (each
  // from centre − L to centre + L).
  auto dlugosci = [&] {
    Rysunek().Clear();
    f.PaintBoxSzkicPaint();
    std::vector<double> d;
    for (const ui::DrawOp& op : Rysunek().Ops()) {
      if (op.Kind != ui::DrawKind::LineTo || op.Points.size() != 2) continue;
      const ui::TPoint a = op.Points[0], b = op.Points[1];
      for (const ui::TPoint& c : w.Rysunek.SrodkiPlaskichEkranu)
        if (std::abs(a.X + b.X - 2 * c.X) <= 2 && std::abs(a.Y + b.Y - 2 * c.Y) <= 2) {
          d.push_back(std::hypot(b.X - a.X, b.Y - a.Y) / 2);
          break;
        }
    }
    return d;
  };
  const std::vector<double> zwykle = dlugosci();
  ASSERT_GE(zwykle.size(), static_cast<std::size_t>(kN * kN));
  EXPECT_NEAR(*std::max_element(zwykle.begin(), zwykle.end()), 20, 1.5);
  EXPECT_LT(*std::min_element(zwykle.begin(), zwykle.end()), 10);
  ASSERT_TRUE(P().Mom.Pozycja("StalaDlM")->Visible());
  P().Mom.Pozycja("StalaDlM")->Click();
  EXPECT_TRUE(P().Mom.Pozycja("StalaDlM")->Checked());
  const std::vector<double> stale = dlugosci();
  ASSERT_EQ(stale.size(), zwykle.size());
  for (double x : stale) EXPECT_NEAR(x, 20, 1.5);
}

// The corner buttons: the isoline legend to the right bottom corner of the
// drawing (the painters then leave it there), the component panel to the
// left bottom (the section sketch to the frame's right edge) and back to the
// right top (the sketch just left of it); the button of the corner reached
// is the one hidden.
TEST_F(SkladowePlaskie, CornerButtonsMoveTheLegendAndTheComponentPanel) {
  TFormWyniki& f = Otworz();
  wyniki::Wyniki& w = wyniki::Stan();
  MenuW(true);
  f.SpeedButtonMomenty.Click();
  P().Mom.Pozycja("WarstwiceMom")->Click();
  ASSERT_TRUE(f.PanelWLegenda.Visible());
  EXPECT_FALSE(P().SpeedButtonWLD->Visible());
  const int W = w.Rysunek.SzerokoscRysunku, H = w.Rysunek.WysokoscRysunku;
  ui::Panel& L = f.PanelWLegenda;
  P().SpeedButtonWPD->Click();
  EXPECT_EQ(L.Left(), W - L.Width());
  EXPECT_EQ(L.Top(), H - L.Height());
  EXPECT_FALSE(w.Plaskie.LegendaMapy);
  EXPECT_FALSE(P().SpeedButtonWPD->Visible());
  EXPECT_TRUE(P().SpeedButtonWLD->Visible());
  P().SpeedButtonWLG->Click();
  EXPECT_EQ(L.Left(), 0);
  EXPECT_EQ(L.Top(), 0);

  ui::Panel& S = f.PanelSklad;
  ASSERT_TRUE(S.Visible());
  EXPECT_FALSE(P().SpeedButtonSkladPG->Visible());
  P().SpeedButtonSkladLD->Click();
  EXPECT_EQ(S.Left(), 0);
  EXPECT_EQ(S.Top(), f.PaintBoxSzkic.Height() - S.Height());
  EXPECT_EQ(f.PanelPrz.Left() + f.PanelPrz.Width(), f.PanelSzkic.Width());
  EXPECT_TRUE(P().SpeedButtonSkladPG->Visible());
  EXPECT_FALSE(P().SpeedButtonSkladLD->Visible());
  P().SpeedButtonSkladPG->Click();
  EXPECT_EQ(S.Left(), W - S.Width());
  EXPECT_EQ(S.Top(), 0);
  EXPECT_EQ(f.PanelPrz.Left(), W - S.Width() - f.PanelPrz.Width());
}

// The envelope of two variants with every component enveloped separately
// offers no principal components; "wg mX" chosen in "Wiodąca" writes the
// leading component into the task header on disk, shows the envelope again
// and offers them.
TEST_F(SkladowePlaskie, LeadingMomentOfTheEnvelopeIsKeptWithTheTask) {
  ASSERT_NO_FATAL_FAILURE(Plyta());
  StalyIZmienny(2);
  ASSERT_NO_FATAL_FAILURE(OtworzDwaWarianty());
  TFormWyniki& f = *okno;
  wyniki::Wyniki& w = wyniki::Stan();
  f.SpeedButtonObwiednia.Click();
  ASSERT_EQ(w.BiezacyWariant, 0);
  Sumowanie();
  f.SpeedButtonMomenty.Click();
  ASSERT_TRUE(P().Mom.Pozycja("WgCzegoMom")->Visible());
  EXPECT_TRUE(P().Mom.Pozycja("OsobnoMom")->Checked());
  EXPECT_EQ(Przyciski().size(), 3u);

  P().Mom.Pozycja("WgmX")->Click();
  // Both variants carry the weight: the summed envelope warns of it.
  for (const std::string& k : komunikaty) EXPECT_EQ(k, "Ciężar własny uwzględniony");
  EXPECT_EQ(w.BiezacyWariant, 0);
  EXPECT_TRUE(P().Mom.Pozycja("WgmX")->Checked());
  EXPECT_FALSE(P().Mom.Pozycja("OsobnoMom")->Checked());
  EXPECT_EQ(wyniki::BajtNaglowka(NaglowekZPliku(), wyniki::OgWiodacaMomentow), 1);
  ASSERT_EQ(Przyciski().size(), 5u);
  EXPECT_EQ(Przyciski()[3].first, "m1");
  // Both variants bend the plate the same way: the maximum is their sum,
  // q = 15 kN/m², Navier's Mx at the centre times 1.5 (3 % for the mesh).
  const int e = ElementW(w, 2.75, 2.75);
  const double mx = 1.5 * Navier(2.75, 2.75).Mx;
  EXPECT_NEAR(w.Plaskie.WartosciElementowMapy.at(static_cast<std::size_t>(e)), mx, 0.03 * mx);

  // Back to "Osobno": the header on disk says so again.
  P().Mom.Pozycja("OsobnoMom")->Click();
  EXPECT_EQ(wyniki::BajtNaglowka(NaglowekZPliku(), wyniki::OgWiodacaMomentow), 0);
  EXPECT_EQ(Przyciski().size(), 3u);
}

// The stress envelope of a wall column led by sigma Y: its weight downwards
// (permanent) and a horizontal weight (variable) that bends it. Each state
// of the envelope takes all components from the one sum that makes sigma Y
// largest, so at a base element tau XY is the permanent value plus the
// variable one exactly where the variable case raises sigma Y there; with
// each component separately tau XY takes the variable case where it raises
// tau XY. The single variants' values are read from the window first.
TEST_F(SkladowePlaskie, LeadingStressTakesTheOtherComponentsFromItsState) {
  ASSERT_NO_FATAL_FAILURE(KolumnaZPoziomym());
  TFormWyniki& f = *okno;
  wyniki::Wyniki& w = wyniki::Stan();
  f.SpeedButtonNaprezenia.Click();
  ASSERT_TRUE(w.Warstwa.NaprezeniaPowierzchni);
  // The two base elements, left and right.
  const std::vector<int> el = {ElementW(w, 0.25, 0.5), ElementW(w, 0.75, 0.5)};
  // Variant 1, then variant 2: sigma Y and tau XY of each.
  std::vector<std::array<double, 2>> sy, txy;
  f.SpeedButtonWariant.Click();
  // A wall's stresses offer sigma Z, and for one variant the principal
  // stresses.
  EXPECT_EQ(Przyciski(), (std::vector<std::pair<std::string, std::string>>{
                             {"sX", "Naprężenia normalne dla osi X"},
                             {"sY", "Naprężenia normalne dla osi Y"},
                             {"sZ", "Naprężenia normalne dla osi Z"},
                             {"tXY", "Naprężenia styczne dla osi XY"},
                             {"s1", "Naprężenia główne-max"},
                             {"s2", "Naprężenia główne-min"},
                             {"tMax", "Maksymalne naprężenia styczne"}}));
  for (int v = 1; v <= 2; ++v) {
    ASSERT_EQ(w.BiezacyWariant, v);
    P().Sig.Pozycja("sigmaY")->Click();
    sy.push_back({Wartosc(el[0]), Wartosc(el[1])});
    P().Sig.Pozycja("tauXY")->Click();
    txy.push_back({Wartosc(el[0]), Wartosc(el[1])});
    if (v == 1) f.UpDownNrWar.UserClick(ui::btNext);
  }
  // The horizontal weight bends the column: one base element gains
  // tension, the other compression, and both carry its shear.
  SCOPED_TRACE(::testing::Message() << "sy " << sy[0][0] << " " << sy[0][1] << " / " << sy[1][0] << " " << sy[1][1]
                                    << " txy " << txy[0][0] << " " << txy[0][1] << " / " << txy[1][0] << " "
                                    << txy[1][1]);
  ASSERT_GT(std::fabs(sy[1][0]), 1e-3);
  ASSERT_LT(sy[1][0] * sy[1][1], 0);
  ASSERT_GT(std::fabs(txy[1][0]), 1e-3);

  f.SpeedButtonObwiednia.Click();
  ASSERT_EQ(w.BiezacyWariant, 0);
  Sumowanie();
  // The layer's menu opened again by its button offers "Wiodąca" now.
  f.SpeedButtonNaprezenia.Click();
  ASSERT_TRUE(P().Sig.Pozycja("WgCzegoSig")->Visible());
  P().Sig.Pozycja("WgSigmaY")->Click();
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  EXPECT_EQ(wyniki::BajtNaglowka(NaglowekZPliku(), wyniki::OgWiodacaNaprezen), 2);
  EXPECT_TRUE(P().Sig.Pozycja("WgSigmaY")->Checked());
  ASSERT_EQ(w.BiezacyWariant, 0);
  P().Sig.Pozycja("tauXY")->Click();
  bool rozne = false;
  for (std::size_t i = 0; i < 2; ++i) {
    const double wiodaca = txy[0][i] + (sy[1][i] > 0 ? txy[1][i] : 0);
    const double osobno = txy[0][i] + std::max(0.0, txy[1][i]);
    rozne = rozne || std::fabs(wiodaca - osobno) > 1e-3;
    EXPECT_NEAR(Wartosc(el[i]), wiodaca, 1e-6 + 1e-6 * std::fabs(wiodaca)) << "element " << el[i];
  }
  EXPECT_TRUE(rozne) << "the two envelopes must differ at one of the elements";

  P().Sig.Pozycja("OsobnoSig")->Click();
  EXPECT_EQ(wyniki::BajtNaglowka(NaglowekZPliku(), wyniki::OgWiodacaNaprezen), 0);
  // "Osobno" keeps tau XY chosen (it is one of the separate components).
  EXPECT_TRUE(P().Sig.Pozycja("tauXY")->Checked());
  for (std::size_t i = 0; i < 2; ++i) {
    const double osobno = txy[0][i] + std::max(0.0, txy[1][i]);
    EXPECT_NEAR(Wartosc(el[i]), osobno, 1e-6 + 1e-6 * std::fabs(osobno)) << "element " << el[i];
  }
}

// The membrane-force envelope of the same wall column led by ny: each
// state takes nxy from the one sum that makes ny largest, so at a base
// element nxy is the permanent value plus the variable one exactly where
// the variable case raises ny there. The weight alone gives the column
// ny = -γ t (H - y) = -24 · 0.25 · 3.5 = -21 kN/m at the base elements'
// centres (ν = 0, the foot held). A wall offers no shell items.
TEST_F(SkladowePlaskie, LeadingMembraneForceIsKeptWithTheTaskAndLeadsTheShear) {
  ASSERT_NO_FATAL_FAILURE(KolumnaZPoziomym());
  TFormWyniki& f = *okno;
  wyniki::Wyniki& w = wyniki::Stan();
  f.SpeedButtonTnace.Click();
  ASSERT_TRUE(w.Warstwa.SilyTarczowe);
  const std::vector<int> el = {ElementW(w, 0.25, 0.5), ElementW(w, 0.75, 0.5)};
  std::vector<std::array<double, 2>> ny, nxy;
  f.SpeedButtonWariant.Click();
  for (int v = 1; v <= 2; ++v) {
    ASSERT_EQ(w.BiezacyWariant, v);
    P().Tar.Pozycja("nyTar")->Click();
    ny.push_back({Wartosc(el[0]), Wartosc(el[1])});
    P().Tar.Pozycja("nxyTar")->Click();
    nxy.push_back({Wartosc(el[0]), Wartosc(el[1])});
    if (v == 1) f.UpDownNrWar.UserClick(ui::btNext);
  }
  EXPECT_NEAR(ny[0][0], -21, 0.42);
  EXPECT_NEAR(ny[0][1], -21, 0.42);
  ASSERT_LT(ny[1][0] * ny[1][1], 0);
  ASSERT_GT(std::fabs(nxy[1][0]), 1e-3);

  f.SpeedButtonObwiednia.Click();
  ASSERT_EQ(w.BiezacyWariant, 0);
  Sumowanie();
  f.SpeedButtonTnace.Click();
  ASSERT_TRUE(P().Tar.Pozycja("WgCzegoTar")->Visible());
  EXPECT_TRUE(P().Tar.Pozycja("OsobnoTar")->Checked());
  for (const char* n : {"wgmxTar", "wgmyTar", "wgmxyTar"}) EXPECT_FALSE(P().Tar.Pozycja(n)->Visible()) << n;
  EXPECT_EQ(P().Tar.Pozycja("wgnxyTar")->Caption(), "wg nxy");
  EXPECT_EQ(P().Tar.Pozycja("nxyTar")->Caption(), "nxy");
  EXPECT_EQ(Przyciski().size(), 3u);

  P().Tar.Pozycja("wgnyTar")->Click();
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  EXPECT_EQ(w.BiezacyWariant, 0);
  EXPECT_EQ(wyniki::BajtNaglowka(NaglowekZPliku(), wyniki::OgWiodacaSilTarczowych), 2);
  EXPECT_TRUE(P().Tar.Pozycja("wgnyTar")->Checked());
  EXPECT_FALSE(P().Tar.Pozycja("OsobnoTar")->Checked());
  // Led by a component, the envelope has its principal forces.
  EXPECT_EQ(Przyciski().size(), 5u);
  P().Tar.Pozycja("nxyTar")->Click();
  bool rozne = false;
  for (std::size_t i = 0; i < 2; ++i) {
    const double wiodaca = nxy[0][i] + (ny[1][i] > 0 ? nxy[1][i] : 0);
    const double osobno = nxy[0][i] + std::max(0.0, nxy[1][i]);
    rozne = rozne || std::fabs(wiodaca - osobno) > 1e-3;
    EXPECT_NEAR(Wartosc(el[i]), wiodaca, 1e-6 + 1e-6 * std::fabs(wiodaca)) << "element " << el[i];
  }
  EXPECT_TRUE(rozne) << "the two envelopes must differ at one of the elements";

  // The principal force shown, "Osobno" goes back to nx.
  P().Tar.Pozycja("n1Tar")->Click();
  P().Tar.Pozycja("OsobnoTar")->Click();
  EXPECT_EQ(wyniki::BajtNaglowka(NaglowekZPliku(), wyniki::OgWiodacaSilTarczowych), 0);
  EXPECT_TRUE(P().Tar.Pozycja("nxTar")->Checked());
  EXPECT_EQ(Przyciski().size(), 3u);
}

// A shell's menus name its local axes and let each quantity's envelope be
// led by a component of the other one: "wg nx`" of the moments is kept in
// the task header as 4, "wg mx`y`" of the membrane forces as 7.
TEST_F(SkladowePlaskie, ShellEnvelopeIsLedByTheOtherQuantity) {
  ASSERT_NO_FATAL_FAILURE(PowlokaNaKrawedziach());
  ASSERT_NO_FATAL_FAILURE(OtworzDwaWarianty());
  TFormWyniki& f = *okno;
  wyniki::Wyniki& w = wyniki::Stan();
  f.SpeedButtonObwiednia.Click();
  ASSERT_EQ(w.BiezacyWariant, 0);
  Sumowanie();
  f.SpeedButtonMomenty.Click();
  ASSERT_TRUE(P().Mom.Pozycja("WgCzegoMom")->Visible());
  using Napisy = std::vector<std::pair<std::string, std::string>>;
  auto napisy = [](wyniki::MenuWarstwyPlaskiej& m, std::initializer_list<const char*> nazwy) {
    Napisy v;
    for (const char* n : nazwy)
      if (ui::MenuItem* p = m.Pozycja(n); p && p->Visible()) v.push_back({n, p->Caption()});
    return v;
  };
  EXPECT_EQ(napisy(P().Mom, {"momX", "momY", "WgmX", "WgmY", "WgmS", "wgnxMom", "wgnyMom", "wgnxyMom"}),
            (Napisy{{"momX", "mx`"},
                    {"momY", "my`"},
                    {"WgmX", "wg mx`"},
                    {"WgmY", "wg my`"},
                    {"WgmS", "wg mS"},
                    {"wgnxMom", "wg nx`"},
                    {"wgnyMom", "wg ny`"},
                    {"wgnxyMom", "wg nx`y`"}}));
  P().Mom.Pozycja("wgnxMom")->Click();
  EXPECT_EQ(wyniki::BajtNaglowka(NaglowekZPliku(), wyniki::OgWiodacaMomentow), 4);
  EXPECT_TRUE(P().Mom.Pozycja("wgnxMom")->Checked());
  EXPECT_EQ(Przyciski().size(), 5u);

  P().TarczoweTT.Click();
  ASSERT_TRUE(w.Warstwa.SilyTarczowe);
  EXPECT_EQ(napisy(P().Tar, {"nxTar", "nyTar", "nxyTar", "wgnxTar", "wgnyTar", "wgnxyTar", "wgmxTar", "wgmyTar",
                             "wgmxyTar"}),
            (Napisy{{"nxTar", "nx`"},
                    {"nyTar", "ny`"},
                    {"nxyTar", "nx`y`"},
                    {"wgnxTar", "wg nx`"},
                    {"wgnyTar", "wg ny`"},
                    {"wgnxyTar", "wg nx`y`"},
                    {"wgmxTar", "wg mx`"},
                    {"wgmyTar", "wg my`"},
                    {"wgmxyTar", "wg mx`y`"}}));
  P().Tar.Pozycja("wgmxyTar")->Click();
  EXPECT_EQ(wyniki::BajtNaglowka(NaglowekZPliku(), wyniki::OgWiodacaSilTarczowych), 7);
  EXPECT_TRUE(P().Tar.Pozycja("wgmxyTar")->Checked());
  EXPECT_EQ(Przyciski().size(), 5u);
  for (const std::string& k : komunikaty) EXPECT_EQ(k, "Ciężar własny uwzględniony");
}

}  // namespace
}  // namespace qd6::droga
