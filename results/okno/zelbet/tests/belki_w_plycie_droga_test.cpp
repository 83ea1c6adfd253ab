// A beam in a plate designed as an RC beam place: the simply supported
// square plate of the road tests (6 m, 12 × 12 elements of 0,5 m, C25/30
// to PN-EN) under three times its weight (q = 30 kN/m²), solved by the
// real Kalder6 and designed by "Żelbet SGN"; the two element rows beside
// y = 3 m carry beam "B1" (1,00 m web in a 2,50 m flange, the plate's
// 0,20 m thickness). Its place is chosen in the plate's reinforcement
// menu, "Zbrojenie belki (pręta)" starts the axis pick, two clicks on the
// nodes (0, 3) and (6, 3) give the axis, and the OK of "Belka w płycie"
// stores and designs the place; .ZBD and .ZBB are read back.
//
// By Navier's series the two elements beside the axis at the middle carry
// mx(2,75; 2,75) each over their 0,5 m: the beam's moment there is
// 3 · mx(2,75; 2,75) · 1 m, by the EN factor 1,35 of the permanent load in
// the envelope. A flange as deep as the beam takes the whole compression:
// As = ω · b_eff · d · fcd / fyd with ω = 1 − √(1 − 2μ), μ = M / (b_eff d² fcd).
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "common/miejsca_zbrojenia.h"
#include "common/rekordy_solvera.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en.h"
#include "results/design/zelbet_plyt/zelbet_plyt_otulenia_dialog.h"
#include "results/okno/zelbet/dane_belki_plyty.h"
#include "results/okno/zelbet/dialog_belek_plyty.h"
#include "results/okno/zelbet/dialog_wlasne_preta.h"
#include "results/okno/okno_zestawienia.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/projekt_miejsca.h"
#include "results/rysunki/szkic_zelbetu.h"
#include "testy_wsparcie/model_solvera.h"

namespace qd6::droga {
namespace {

using wyniki::TFormDaneZelbB_EN;

class BelkaWPlycieEN : public PlytaZelbetowaWOknie {
 protected:
  void SetUp() override {
    PlytaZelbetowaWOknie::SetUp();
    // The plate's own RC data with their defaults; the beam's by the test.
    ui::App().ModalHandler = [this](ui::Form& f) {
      if (OdpowiedzNaKomunikat(f)) return;
      if (auto* o = dynamic_cast<wyniki::TFormOtulenia_P*>(&f)) return o->ButtonOK.Click();
      if (auto* d = dynamic_cast<wyniki::TFormDaneZelbEN*>(&f)) {
        if (danePlyty) danePlyty(*d);
        return d->ButtonOK.Click();
      }
      if (auto* b = dynamic_cast<TFormDaneZelbB_EN*>(&f)) {
        ++danychBelki;
        tytulDanych = b->Caption();
        if (belka) belka(*b);
        if (b->GetModalResult() == 0) b->ButtonOK.Click();
        return;
      }
      if (auto* z = dynamic_cast<wyniki::TFormListaSt*>(&f)) {
        tytulZestawienia = z->Caption();
        raport = LinieZestawienia(*z);
        z->ButtonOK.Click();
      }
    };
  }
  // The designed EN plate with beam 1 on rows 5 and 6; its place chosen and
  // the full menu shown.
  void PlytaZBelka() {
    BetonC2530();
    PlytaZaprojektowana(3, [this] {
      TBelkaWPlycie b1{};
      b1.Nazwa.Ustaw("B1"), b1.Szerokosc = 100, b1.SzerokoscPolki = 250, b1.Grubosc = 1;
      ASSERT_EQ(P_().BLP.ZapiszWszystkie(std::vector<TBelkaWPlycie>{b1}), StanPliku::Ok);
      // The elements as the editor stores them and as the solver hands them
      // on (.PLS); the solution stays that of the plain plate.
      if (gruboscBoczna > 0) {
        std::vector<TGrubosc> gru;
        ASSERT_EQ(P_().GRU.CzytajWszystkie(gru), StanPliku::Ok);
        ASSERT_EQ(gru.size(), 1u);
        TGrubosc g2 = gru[0];
        g2.h = gruboscBoczna;
        gru.push_back(g2);
        ASSERT_EQ(P_().GRU.ZapiszWszystkie(gru), StanPliku::Ok);
      }
      auto belka = [this](TElementPlaski& e, int k) {
        const int j = k / kN, i = k % kN;
        // Beside the strip, from x = 3 m on: the plate of group 2.
        if (gruboscBoczna > 0 && j == 4 && i >= kN / 2) e.Grubosc = 2;
        if (j != 5 && j != 6) return;
        e.BelkaWPlycie = 1;
        e.SzerokoscBelki = 100;
      };
      std::vector<TElementPlaski> ply;
      ASSERT_EQ(P_().PLY.CzytajWszystkie(ply), StanPliku::Ok);
      ASSERT_EQ(ply.size(), static_cast<std::size_t>(kN * kN));
      for (int k = 0; k < kN * kN; ++k) belka(ply[static_cast<std::size_t>(k)], k);
      ASSERT_EQ(P_().PLY.ZapiszWszystkie(ply), StanPliku::Ok);
      PlikZadania pls((folder_ / "Test.PLS").string(), sizeof(TDaneSolveraPLS));
      std::vector<TDaneSolveraPLS> el;
      ASSERT_EQ(pls.CzytajWszystkie(el), StanPliku::Ok);
      ASSERT_EQ(el.size(), static_cast<std::size_t>(kN * kN));
      for (int k = 0; k < kN * kN; ++k) belka(el[static_cast<std::size_t>(k)].Dane, k);
      ASSERT_EQ(pls.ZapiszWszystkie(el), StanPliku::Ok);
      if (poRozwiazaniu) poRozwiazaniu();
    });
    ASSERT_FALSE(HasFatalFailure());
    ui::MenuItem* m = P().Zelbet->Pozycja("BelkaZelb");
    ui::MenuItem* b1 = nullptr;
    for (int i = 0; i < m->Count(); ++i)
      if (m->Items(i)->Visible() && m->Items(i)->Caption() == "1.B1") b1 = m->Items(i);
    ASSERT_NE(b1, nullptr);
    b1->Click();
    ASSERT_NO_FATAL_FAILURE(PelneMenu());
    komunikaty.clear();
  }
  // "Zbrojenie belki (pręta)", then the axis from (0, y) to (x, y).
  void WybierzOs(double x = kA, double y = 3) {
    ui::MenuItem* d = P().Zelbet->Pozycja("DlaBelki");
    ASSERT_NE(d, nullptr);
    ASSERT_TRUE(d->Visible());
    EXPECT_EQ(d->Caption(), "Zbrojenie belki (pręta)");
    d->Click();
    ASSERT_EQ(wyniki::Stan().Rysunek.KomunikatRysunku, "Wybierz oś belki")
        << (komunikaty.empty() ? "" : komunikaty.front());
    ASSERT_NO_FATAL_FAILURE(KliknijWezel(0, y));
    ASSERT_NO_FATAL_FAILURE(KliknijWezel(x, y));
  }
  // The axis segments of stored places in the picture: red lines 3
  // pixels wide, by their screen ends.
  std::vector<std::pair<ui::TPoint, ui::TPoint>> CzerwoneOdcinki() {
    std::vector<std::pair<ui::TPoint, ui::TPoint>> l;
    for (const ui::DrawOp& op : Rysunek().Ops())
      if (op.Kind == ui::DrawKind::LineTo && op.Pen.Color == ui::clRed && op.Pen.Width == 3 && op.Points.size() == 2)
        l.emplace_back(op.Points[0], op.Points[1]);
    return l;
  }
  PlikZadania Zbb() const { return PlikZadania((folder_ / "Test.ZBB").string(), sizeof(TZbrojenieBelki)); }
  PlikZadania Zbd() const { return PlikZadania((folder_ / "Test.ZBD").string(), sizeof(TOdcinekBelki)); }

  std::function<void(TFormDaneZelbB_EN&)> belka;
  // Run on the plate's RC data dialog before its OK, and on the task
  // files after the solution.
  std::function<void(wyniki::TFormDaneZelbEN&)> danePlyty;
  std::function<void()> poRozwiazaniu;
  // Above 0: the thickness (m) of a second group taken by the plate
  // elements below the strip from x = 3 m on.
  double gruboscBoczna = 0;
  int danychBelki = 0;
  std::string tytulDanych, tytulZestawienia;
  std::vector<std::string> raport;
};

// The picked axis becomes place 1: twelve segments along y = 3 between the
// two strip rows, simply supported at both ends; the record takes the
// beam's section from .BLP and .GRU; the design of its middle section
// gives the moment of Navier's series and the steel of the hand formula,
// the bars carried to the supports reach every section.
TEST_F(BelkaWPlycieEN, AxisPickBuildsAndDesignsThePlace) {
  ASSERT_NO_FATAL_FAILURE(PlytaZBelka());
  ASSERT_NO_FATAL_FAILURE(WybierzOs());
  ASSERT_EQ(danychBelki, 1) << (komunikaty.empty() ? "" : komunikaty.front());
  EXPECT_EQ(tytulDanych, "Belka w płycie");
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();

  const wyniki::Wyniki& w = wyniki::Stan();
  std::vector<TOdcinekBelki> zbd;
  ASSERT_EQ(Zbd().CzytajWszystkie(zbd), StanPliku::Ok);
  ASSERT_EQ(zbd.size(), static_cast<std::size_t>(kN));
  for (int k = 0; k < kN; ++k) {
    SCOPED_TRACE(k);
    const TOdcinekBelki& l = zbd[static_cast<std::size_t>(k)];
    EXPECT_EQ(l.Miejsce, 1);
    EXPECT_EQ(l.WezelPoczatkowy, WezelW(0.5 * k, 3));
    EXPECT_EQ(l.WezelKoncowy, WezelW(0.5 * (k + 1), 3));
    // The elements below and above the axis at that segment.
    std::vector<std::int32_t> e{l.Element1, l.Element2}, oczekiwane{ElementW(w, 0.5 * k + 0.25, 2.75),
                                                                     ElementW(w, 0.5 * k + 0.25, 3.25)};
    std::sort(e.begin(), e.end());
    std::sort(oczekiwane.begin(), oczekiwane.end());
    EXPECT_EQ(e, oczekiwane);
    // The edge nodes are supported by a type of kind 1: code 2.
    EXPECT_EQ(l.PodporaPoczatku, k == 0 ? 2 : 0);
    EXPECT_EQ(l.PodporaKonca, k == kN - 1 ? 2 : 0);
  }

  std::vector<TZbrojenieBelki> zbb;
  ASSERT_EQ(Zbb().CzytajWszystkie(zbb), StanPliku::Ok);
  ASSERT_EQ(zbb.size(), 1u);
  const TZbrojenieBelki& r = zbb[0];
  EXPECT_EQ(r.Rodzaj, TRodzajMiejscaZbrojenia::Belka);
  EXPECT_EQ(r.NumerOpisu, 1);
  EXPECT_EQ(r.KierunekX, 1);
  EXPECT_EQ(r.Ksztalt, 2) << "a web narrower than the flange, not flush with the bottom";
  EXPECT_DOUBLE_EQ(r.B, 100);
  EXPECT_NEAR(r.H, 20, 1e-9);
  EXPECT_DOUBLE_EQ(r.BeffGora, 250);
  EXPECT_NEAR(r.HfGora, 20, 1e-9);
  EXPECT_NEAR(r.Ac, 2000, 1e-9);
  EXPECT_NEAR(r.Dlugosc, 6, 1e-9);
  EXPECT_EQ(r.Es, 200);
  EXPECT_DOUBLE_EQ(r.Fck, 25);
  EXPECT_EQ(r.NazwaBelki.Tekst(), "B1");

  // The middle section (node 7 of the axis, x = 3 m).
  const auto& P = w.ProjektMiejscaPreta.Przekroje;
  ASSERT_EQ(P.size(), static_cast<std::size_t>(kN + 1));
  const wyniki::TPrzekrojMiejsca& s = P[6];
  EXPECT_NEAR(s.x, 3, 1e-9);
  const double M = 1.35 * 3 * Navier(2.75, 2.75).Mx * 1.0;
  EXPECT_NEAR(s.MDuzy, M, 0.03 * M);
  // The hand design of that moment on the 250 cm flange.
  const double fcd = (r.AlfaCc ? 0.8 : 1.0) * 25 / (r.ZalacznikKrajowy ? 1.4 : 1.5);
  ASSERT_NEAR(r.Fcd, fcd, 1e-9);
  const double fyd = std::nearbyint(r.FykDol / 1.15);
  ASSERT_EQ(r.FydDol, static_cast<std::int32_t>(fyd));
  const double d = 200 - r.OtulinaDolna - r.SrednicaDolna / 2.0;  // mm
  const double mi = s.MDuzy * 1e6 / (2500 * d * d * fcd);
  const double As = (1 - std::sqrt(1 - 2 * mi)) * 2500 * d * fcd / fyd / 100;  // cm²
  EXPECT_NEAR(s.AsDol, As, 1e-6 * As);
  const double pret = M_PI * r.SrednicaDolna * r.SrednicaDolna / 400;
  EXPECT_EQ(s.nDol, static_cast<std::int32_t>(As / pret) + 1);
  // No shear at the middle: the constructive spacing min(0,75 d, 400 mm).
  EXPECT_EQ(s.Rozstaw, static_cast<std::int32_t>(std::nearbyint(std::nearbyint(0.75 * d) / 10)));
  // Supported ends: every section keeps max(largest count div 3, 2) bars.
  std::int32_t najwiecej = 0;
  for (const auto& p : P) najwiecej = std::max(najwiecej, p.nDol);
  EXPECT_EQ(najwiecej, s.nDol);
  const std::int32_t doPodpor = std::max(najwiecej / 3, 2);
  EXPECT_EQ(P.front().nDol, doPodpor);
  EXPECT_EQ(P.back().nDol, doPodpor);
  EXPECT_EQ(r.DoPodpory, doPodpor);
  EXPECT_EQ(okno->SpeedButtonZakoncz.Caption(), "Opcje");
}

// While "Belka w płycie" asks the new place's data, the picked axis stands
// on the plate as the beam's solid: the two elements beside each of its
// twelve segments (found here by their centres at y = 2,75 and 3,25 m)
// hatched navy with their corners' screen points, the axis red and three
// pixels wide from (0, 3) to (6, 3), a yellow square of ±4 pixels at its
// first node. Once the data are given the solid goes with the pick.
TEST_F(BelkaWPlycieEN, PickedAxisIsDrawnAsTheBeamsSolidWhileItsDataAreAsked) {
  ASSERT_NO_FATAL_FAILURE(PlytaZBelka());
  std::vector<ui::DrawOp> wDialogu;
  belka = [&](TFormDaneZelbB_EN&) { wDialogu = Rysunek().Ops(); };
  ASSERT_NO_FATAL_FAILURE(WybierzOs());
  ASSERT_EQ(danychBelki, 1) << (komunikaty.empty() ? "" : komunikaty.front());
  const wyniki::Wyniki& w = wyniki::Stan();
  const auto& E = w.Rysunek.PunktyEkranu;
  auto punkt = [&](double x, double y) { return E.at(static_cast<std::size_t>(WezelW(x, y) - 1)); };
  // The corners of the element whose centre is (x, y), as drawn.
  using Rogi = std::vector<std::pair<int, int>>;
  auto rogi = [&](double x, double y) {
    Rogi p;
    for (std::int32_t n : w.ElementyPlaskie.at(static_cast<std::size_t>(ElementW(w, x, y) - 1)).Wezly)
      if (n > 0) p.emplace_back(E.at(static_cast<std::size_t>(n - 1)).X, E.at(static_cast<std::size_t>(n - 1)).Y);
    return p;
  };
  std::vector<Rogi> kreskowane, oczekiwane;
  for (const ui::DrawOp& op : wDialogu)
    if (op.Kind == ui::DrawKind::Polygon && op.Brush.Style == ui::bsBDiagonal && op.Brush.Color == ui::clNavy &&
        op.Pen.Color == ui::clNavy) {
      Rogi p;
      for (const ui::TPoint& q : op.Points) p.emplace_back(q.X, q.Y);
      kreskowane.push_back(p);
    }
  for (int k = 0; k < kN; ++k)
    for (double y : {2.75, 3.25}) oczekiwane.push_back(rogi(0.5 * k + 0.25, y));
  std::sort(kreskowane.begin(), kreskowane.end());
  std::sort(oczekiwane.begin(), oczekiwane.end());
  EXPECT_EQ(kreskowane, oczekiwane);
  bool os = false, kwadrat = false;
  const ui::TPoint a = punkt(0, 3), b = punkt(kA, 3);
  for (const ui::DrawOp& op : wDialogu) {
    os |= op.Kind == ui::DrawKind::LineTo && op.Pen.Color == ui::clRed && op.Pen.Width == 3 && op.Points.size() == 2 &&
          op.Points[0] == a && op.Points[1] == b;
    kwadrat |= op.Kind == ui::DrawKind::Rectangle && op.Brush.Color == ui::clYellow &&
               op.Rect.Left == a.X - 4 && op.Rect.Top == a.Y - 4 && op.Rect.Right == a.X + 4 && op.Rect.Bottom == a.Y + 4;
  }
  EXPECT_TRUE(os);
  EXPECT_TRUE(kwadrat);
  EXPECT_FALSE(w.ProjektMiejscaPreta.OsBelkiWybrana);
  EXPECT_TRUE(w.ProjektMiejscaPreta.OdcinkiOsiBelki.empty());
}

// A place over half the beam (x = 0 .. 3 m), back in the plate:
// "Zbrojenie belki (pręta)" offers "Pokaż miejsca", which starts the pick
// of a place. While it runs the stored place is drawn, its six segments
// along y = 3 in red 3 pixels wide, its number on aqua at the middle of
// the axis (to the left and upwards), kept as the place's label point. A
// click on an element beside the axis takes the place and ends the pick;
// the place is drawn no more.
TEST_F(BelkaWPlycieEN, PlacesOfThePlateAreDrawnWhileOneIsPicked) {
  ASSERT_NO_FATAL_FAILURE(PlytaZBelka());
  ASSERT_NO_FATAL_FAILURE(WybierzOs(3));
  ASSERT_EQ(danychBelki, 1);
  okno->SpeedButtonZakoncz.Click();
  okno->MenuWym.PowrotDoPlyty.Click();
  ASSERT_NO_FATAL_FAILURE(PelneMenu());
  wyniki::Wyniki& w = wyniki::Stan();
  int menu = 0;
  okno->MenuWym.PopupMenuBelkaPl.OnPopup = [&menu](ui::Component*) { ++menu; };
  P().Zelbet->Pozycja("DlaBelki")->Click();
  ASSERT_EQ(menu, 1);
  okno->MenuWym.OdczytDanych.Click();
  ASSERT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz numer miejsca") << (komunikaty.empty() ? "" : komunikaty.front());
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  auto czerwone = [&] { return CzerwoneOdcinki(); };
  const auto linie = czerwone();
  ASSERT_EQ(linie.size(), static_cast<std::size_t>(kN / 2)) << Rysunek().Listing().substr(0, 3000);
  for (int k = 0; k < kN / 2; ++k) {
    const ui::TPoint a = Ekran(0.5 * k, 3), b = Ekran(0.5 * (k + 1), 3);
    EXPECT_TRUE(std::any_of(linie.begin(), linie.end(), [&](const auto& l) {
      return l.first.X == a.X && l.first.Y == a.Y && l.second.X == b.X && l.second.Y == b.Y;
    })) << "segment " << k;
  }
  const ui::TPoint A = Ekran(0, 3), B = Ekran(3, 3);
  const ui::TPoint srodek{(A.X + B.X) / 2, (A.Y + B.Y) / 2};
  const auto& e = w.ProjektMiejscaPreta.EtykietyMiejsc;
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].Numer, 1);
  EXPECT_NEAR(e[0].Punkt.X, srodek.X, 1);
  EXPECT_NEAR(e[0].Punkt.Y, srodek.Y, 1);
  const ui::DrawOp* numer = nullptr;
  for (const ui::DrawOp& op : Rysunek().Ops())
    if (op.Kind == ui::DrawKind::TextOut && op.Text == "1" && op.Brush.Color == ui::clAqua) numer = &op;
  ASSERT_NE(numer, nullptr) << Rysunek().Listing().substr(0, 3000);
  EXPECT_LT(numer->Points[0].X, srodek.X) << "the label opens to the left";
  EXPECT_LT(numer->Points[0].Y, srodek.Y) << "and upwards";

  Klik(w.Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(ElementW(w, 1.25, 2.75) - 1)));
  EXPECT_EQ(okno->MenuWym.MiejsceBelki, 1);
  EXPECT_FALSE(w.Rysunek.WyborWToku) << "the pick ends with its place";
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  EXPECT_TRUE(czerwone().empty());
}

// A place over half the beam (x = 0 .. 3 m) leaves twelve elements of the
// beam's design set beside it: "Zbrojenie belki (pręta)" then offers
// "Pokaż miejsca" and "Wybierz nowe miejsce ". A new axis over the whole
// beam asks to remove the old place: "Nie" leaves both files as they were
// and opens no dialog; "Tak" removes it, and the new place takes its
// number 1 with twelve segments.
TEST_F(BelkaWPlycieEN, AxisOverAStoredPlaceAsksFirst) {
  ASSERT_NO_FATAL_FAILURE(PlytaZBelka());
  ASSERT_NO_FATAL_FAILURE(WybierzOs(3));
  ASSERT_EQ(danychBelki, 1) << (komunikaty.empty() ? "" : komunikaty.front());
  std::vector<TOdcinekBelki> przed, po;
  ASSERT_EQ(Zbd().CzytajWszystkie(przed), StanPliku::Ok);
  ASSERT_EQ(przed.size(), 6u);
  okno->SpeedButtonZakoncz.Click();
  okno->MenuWym.PowrotDoPlyty.Click();
  ASSERT_NO_FATAL_FAILURE(PelneMenu());
  int menu = 0;
  okno->MenuWym.PopupMenuBelkaPl.OnPopup = [&menu](ui::Component*) { ++menu; };
  P().Zelbet->Pozycja("DlaBelki")->Click();
  EXPECT_EQ(menu, 1);
  komunikaty.clear();
  tak = true;  // the second button, "Nie"
  okno->MenuWym.ZbrojenieBelki.Click();
  ASSERT_NO_FATAL_FAILURE(KliknijWezel(0, 3));
  ASSERT_NO_FATAL_FAILURE(KliknijWezel(kA, 3));
  EXPECT_EQ(komunikaty, std::vector<std::string>{"To miejsce ma już zbrojenie"});
  EXPECT_EQ(danychBelki, 1);
  ASSERT_EQ(Zbd().CzytajWszystkie(po), StanPliku::Ok);
  EXPECT_EQ(po.size(), przed.size());
  EXPECT_EQ(Zbb().LiczbaRekordow(), 1);

  komunikaty.clear();
  tak = false;
  okno->MenuWym.ZbrojenieBelki.Click();
  ASSERT_NO_FATAL_FAILURE(KliknijWezel(0, 3));
  ASSERT_NO_FATAL_FAILURE(KliknijWezel(kA, 3));
  EXPECT_EQ(komunikaty, std::vector<std::string>{"To miejsce ma już zbrojenie"});
  EXPECT_EQ(danychBelki, 2);
  ASSERT_EQ(Zbd().CzytajWszystkie(po), StanPliku::Ok);
  ASSERT_EQ(po.size(), static_cast<std::size_t>(kN));
  for (const TOdcinekBelki& l : po) EXPECT_EQ(l.Miejsce, 1);
  EXPECT_EQ(Zbb().LiczbaRekordow(), 1);
}

// "Wybierz nowe miejsce " over a stored place of x = 0 .. 3 m: while the
// new axis is picked the stored place's six segments are drawn in red 3
// pixels wide, and still after the first end of the new axis; the axis
// picked (x = 3 .. 6 m) and the pick ended, they are drawn no more.
TEST_F(BelkaWPlycieEN, StoredPlacesAreDrawnWhileANewAxisIsPicked) {
  ASSERT_NO_FATAL_FAILURE(PlytaZBelka());
  ASSERT_NO_FATAL_FAILURE(WybierzOs(3));
  ASSERT_EQ(danychBelki, 1) << (komunikaty.empty() ? "" : komunikaty.front());
  okno->SpeedButtonZakoncz.Click();
  okno->MenuWym.PowrotDoPlyty.Click();
  ASSERT_NO_FATAL_FAILURE(PelneMenu());
  P().Zelbet->Pozycja("DlaBelki")->Click();
  okno->MenuWym.ZbrojenieBelki.Click();
  ASSERT_EQ(wyniki::Stan().Rysunek.KomunikatRysunku, "Wybierz oś belki");
  auto czerwoneOsi = [&] {
    Rysunek().Clear();
    okno->PaintBoxSzkicPaint();
    return CzerwoneOdcinki();
  };
  const auto linie = czerwoneOsi();
  ASSERT_EQ(linie.size(), 6u) << Rysunek().Listing().substr(0, 3000);
  for (int k = 0; k < 6; ++k) {
    const ui::TPoint a = Ekran(0.5 * k, 3), b = Ekran(0.5 * (k + 1), 3);
    EXPECT_TRUE(std::any_of(linie.begin(), linie.end(), [&](const auto& l) {
      return l.first.X == a.X && l.first.Y == a.Y && l.second.X == b.X && l.second.Y == b.Y;
    })) << "segment " << k;
  }
  ASSERT_NO_FATAL_FAILURE(KliknijWezel(3, 3));
  EXPECT_EQ(czerwoneOsi().size(), 6u) << "one end is not yet an axis";
  ASSERT_NO_FATAL_FAILURE(KliknijWezel(kA, 3));
  EXPECT_EQ(danychBelki, 2) << (komunikaty.empty() ? "" : komunikaty.front());
  okno->SpeedButtonZakoncz.Click();
  EXPECT_TRUE(czerwoneOsi().empty());
}

// A line hinge of the plate at (2, 3) ends the beam: the axis picked from
// x = 0 to 3 m stops at the node before it, x = 1,5 m, so the place has
// three segments of 0,5 m instead of six.
TEST_F(BelkaWPlycieEN, AxisEndsAtTheNodeBeforeAHinge) {
  ASSERT_NO_FATAL_FAILURE(PlytaZBelka());
  // The hinge names the model's node; the picks and segments positions.
  const wyniki::Wyniki& w = wyniki::Stan();
  const auto& ind = w.IndeksyWezlow;
  TPrzegubLiniowy h{};
  h.Wezel = static_cast<std::int32_t>(std::find(ind.begin(), ind.end(), WezelW(2, 3)) - ind.begin());
  ASSERT_LT(static_cast<std::size_t>(h.Wezel), ind.size());
  ASSERT_EQ(PlikZadania((folder_ / "Test.PGP").string(), sizeof(TPrzegubLiniowy))
                .ZapiszWszystkie(std::vector<TPrzegubLiniowy>{h}),
            StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(WybierzOs(3));
  ASSERT_EQ(danychBelki, 1) << (komunikaty.empty() ? "" : komunikaty.front());
  std::vector<TOdcinekBelki> l;
  ASSERT_EQ(Zbd().CzytajWszystkie(l), StanPliku::Ok);
  ASSERT_EQ(l.size(), 3u);
  auto x = [&w](std::int32_t poz) { return w.WspolrzedneWezlow.at(static_cast<std::size_t>(poz - 1))[0]; };
  EXPECT_NEAR(x(l.front().WezelPoczatkowy), 0, 1e-9);
  EXPECT_NEAR(x(l.back().WezelKoncowy), 1.5, 1e-9);
}

// An axis along the strip's edge (y = 3,5 m) has the strip's element on
// one side only: no segment, the place refused, no data dialog and no
// place files.
TEST_F(BelkaWPlycieEN, AxisAlongTheStripsEdgeIsRefused) {
  ASSERT_NO_FATAL_FAILURE(PlytaZBelka());
  ASSERT_NO_FATAL_FAILURE(WybierzOs(kA, 3.5));
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Nie można wybrać belki"});
  EXPECT_EQ(danychBelki, 0);
  EXPECT_FALSE(Zbb().Istnieje() && Zbb().LiczbaRekordow() > 0);
  EXPECT_FALSE(Zbd().Istnieje() && Zbd().LiczbaRekordow() > 0);
}

// A polar bar layout: the plate's mesh bent about the pole (3, -37) after
// its solution (the pick and the place are geometry alone), the
// grid line y = const becoming the circle of radius 40 + (y - 3) and the
// abscissa x the angle (x - 3) / 40, so the strip of beam B1 runs along
// the arc of radius 40 m through (3, 3), its elements 1 m wide radially.
// "Biegunowy" with that pole in the plate's RC data: the axis pick
// ("Wybierz nowe miejsce ") offers
// "Ł&ukiem" ticked instead of "&Odcinkiem", and three clicks on the arc
// (its ends and its middle) give the place of all thirteen nodes on it,
// each segment between the two strip elements beside it. The widths are
// measured from the pole segment by segment: one frame of the first
// segment would see the last elements turned by 0,15 rad, 1,06 m wide,
// and refuse the beam. The place's length runs along the arc.
TEST_F(BelkaWPlycieEN, PolarLayoutPicksTheAxisByAnArc) {
  constexpr double kR = 40, kXs = 3, kYs = 3 - kR;
  auto luk = [](double x, double y) {
    const double r = kR + (y - 3), fi = (x - 3) / kR;
    return std::pair{kXs + r * std::sin(fi), kYs + r * std::cos(fi)};
  };
  poRozwiazaniu = [&] {
    // The solver's nodes, which the results program shows.
    ASSERT_NO_FATAL_FAILURE(qd6::test::PrzepiszWezlySolvera((folder_ / "Test.WES").string(), [&](auto& n) {
      for (TDaneSolveraWES& k : n) std::tie(k.x, k.y) = luk(k.x, k.y);
    }));
  };
  danePlyty = [](wyniki::TFormDaneZelbEN& d) {
    if (!d.CheckBoxBiegun.Checked()) d.CheckBoxBiegun.Click();
    d.EditXs.SetText("3");
    d.EditYs.SetText("-37");
  };
  ASSERT_NO_FATAL_FAILURE(PlytaZBelka());
  const wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(w.ZelbetPlyt.AktualneDaneZelb.Biegunowe, 1);
  // A polar set has no "Zbrojenie belki (pręta)"; "Wybierz nowe miejsce "
  // starts the pick.
  EXPECT_FALSE(P().Zelbet->Pozycja("DlaBelki")->Visible());
  okno->MenuWym.ZbrojenieBelki.Click();
  ASSERT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz oś belki") << (komunikaty.empty() ? "" : komunikaty.front());
  EXPECT_TRUE(okno->LukWybor.Visible());
  EXPECT_TRUE(okno->LukWybor.Checked());
  EXPECT_EQ(okno->LukWybor.Caption(), "Ł&ukiem");
  EXPECT_FALSE(okno->OdcinekWybor.Visible() && okno->OdcinekWybor.Checked());
  // The node at grid point (x, y) of the bent mesh: the nearest one, for
  // the coordinates pass the files in single precision.
  auto wezelLuku = [&w, &luk](double x, double y) {
    const auto [X, Y] = luk(x, y);
    std::int32_t n = 0;
    double d = 1e-3;
    for (std::size_t i = 0; i < w.WspolrzedneWezlow.size(); ++i) {
      const double r = std::hypot(w.WspolrzedneWezlow[i][0] - X, w.WspolrzedneWezlow[i][1] - Y);
      if (r < d) d = r, n = static_cast<std::int32_t>(i + 1);
    }
    return n;
  };
  const double klikniete[] = {0, 3, kA};
  for (int k = 0; k < 3; ++k) {
    const std::int32_t n = wezelLuku(klikniete[k], 3);
    ASSERT_GT(n, 0);
    Klik(w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(n - 1)));
    if (k < 2) {
      EXPECT_EQ(danychBelki, 0) << "three nodes make the arc";
    }
  }
  ASSERT_EQ(danychBelki, 1) << (komunikaty.empty() ? "" : komunikaty.front());
  std::vector<TOdcinekBelki> l;
  ASSERT_EQ(Zbd().CzytajWszystkie(l), StanPliku::Ok);
  ASSERT_EQ(l.size(), static_cast<std::size_t>(kN));
  for (int k = 0; k < kN; ++k) {
    const TOdcinekBelki& o = l[static_cast<std::size_t>(k)];
    EXPECT_EQ(o.WezelPoczatkowy, wezelLuku(0.5 * k, 3)) << "segment " << k;
    EXPECT_EQ(o.WezelKoncowy, wezelLuku(0.5 * (k + 1), 3)) << "segment " << k;
    // The strip's elements of rows 5 and 6 (grid y 2,5..3 and 3..3,5).
    std::vector<int> el{o.Element1, o.Element2};
    std::sort(el.begin(), el.end());
    EXPECT_EQ(el, (std::vector<int>{5 * kN + k + 1, 6 * kN + k + 1})) << "segment " << k;
  }
  // The place is as long as its twelve chords of 2·40·sin(0,0125/2) m,
  // 5,99996 m, not the 2·40·sin(0,075) = 5,99438 m between its ends.
  TZbrojenieBelki r{};
  ASSERT_EQ(Zbb().Czytaj(0, r), StanPliku::Ok);
  EXPECT_NEAR(r.Dlugosc, 12 * 2 * kR * std::sin(0.5 / kR / 2), 1e-4);
}

// A polar layout whose pole (-100, 3) lies on the strip's axis: the plate
// stays square and beam B1 runs along a ray. Picked "Ł&ukiem" through three
// nodes on that ray, the place is built: its strip is measured across the
// ray, 1 m as described, not along it.
TEST_F(BelkaWPlycieEN, PolarLayoutTakesABeamAlongARay) {
  danePlyty = [](wyniki::TFormDaneZelbEN& d) {
    if (!d.CheckBoxBiegun.Checked()) d.CheckBoxBiegun.Click();
    d.EditXs.SetText("-100");
    d.EditYs.SetText("3");
  };
  ASSERT_NO_FATAL_FAILURE(PlytaZBelka());
  okno->MenuWym.ZbrojenieBelki.Click();
  ASSERT_TRUE(okno->LukWybor.Checked());
  for (double x : {0.0, 3.0}) ASSERT_NO_FATAL_FAILURE(KliknijWezel(x, 3));
  ASSERT_NO_FATAL_FAILURE(KliknijWezel(kA, 3));
  ASSERT_EQ(danychBelki, 1) << (komunikaty.empty() ? "" : komunikaty.front());
  std::vector<TOdcinekBelki> l;
  ASSERT_EQ(Zbd().CzytajWszystkie(l), StanPliku::Ok);
  ASSERT_FALSE(l.empty());
  const wyniki::Wyniki& w = wyniki::Stan();
  for (std::size_t k = 0; k < l.size(); ++k) {
    const auto& A = w.WspolrzedneWezlow.at(static_cast<std::size_t>(l[k].WezelPoczatkowy - 1));
    const auto& B = w.WspolrzedneWezlow.at(static_cast<std::size_t>(l[k].WezelKoncowy - 1));
    EXPECT_NEAR(A[1], 3, 1e-9) << k;
    EXPECT_NEAR(B[1], 3, 1e-9) << k;
    EXPECT_NEAR(B[0] - A[0], 0.5, 1e-9) << k;
  }
}

// A bottom cover of 150 mm in the 200 mm deep beam leaves no effective
// depth for the bottom bars: OK gives the design's message "Nie da się
// dobrać zbrojenia podłużnego" and the dialog stays open for new data.
TEST_F(BelkaWPlycieEN, CoverBeyondHalfTheDepthIsRefused) {
  std::vector<std::string> poOK;
  bool otwarty = false;
  belka = [&](TFormDaneZelbB_EN& b) {
    b.EditOtD.SetText("150 mm");
    b.PressKey(&b.EditOtD, 0, 0, 13);
    komunikaty.clear();
    b.ButtonOK.Click();
    poOK = komunikaty;
    otwarty = b.GetModalResult() == 0;
    if (otwarty) b.ButtonAnuluj.Click();
  };
  ASSERT_NO_FATAL_FAILURE(PlytaZBelka());
  ASSERT_NO_FATAL_FAILURE(WybierzOs());
  ASSERT_EQ(danychBelki, 1);
  EXPECT_EQ(poOK, std::vector<std::string>{"Nie da się dobrać zbrojenia podłużnego"});
  EXPECT_TRUE(otwarty);
}

// "Powrót do płyty" of a designed beam goes back to the plate's
// reinforcement (the bar places of frames pick a new place instead, which
// a plate has no bars for); "Lista wyników" of a section writes its report
// under the caption "Belka w płycie" with the place's variant and its
// factor.
TEST_F(BelkaWPlycieEN, ReportCaptionAndReturnToThePlate) {
  std::string sgn;
  belka = [&sgn](TFormDaneZelbB_EN& b) { sgn = b.LabelSGN.Caption(); };
  ASSERT_NO_FATAL_FAILURE(PlytaZBelka());
  ASSERT_NO_FATAL_FAILURE(WybierzOs());
  ASSERT_EQ(danychBelki, 1);
  // The data dialog names the same factor.
  EXPECT_EQ(sgn, "Wariant * 1,35");
  okno->MenuWym.ListaWynZbb.Click();
  const wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_FALSE(w.ProjektMiejscaPreta.Przekroje.empty());
  // A click on the middle section of the sketch.
  const ui::TPoint p = wyniki::PunktSzkicu(w, 3.0);
  Klik(p);
  EXPECT_EQ(tytulZestawienia, "Belka w płycie");
  // The place is designed for the plate's variant 1, the permanent weight,
  // with its design factor 1,35 (the plate data's default for a permanent
  // variant): the report names both, and the place record keeps it.
  EXPECT_NE(std::find(raport.begin(), raport.end(), "Wariant: 1 (*1,35)"), raport.end());
  TZbrojenieBelki zapisany{};
  ASSERT_EQ(Zbb().Czytaj(0, zapisany), StanPliku::Ok);
  EXPECT_EQ(zapisany.WariantNosnosci, 1);
  EXPECT_DOUBLE_EQ(zapisany.Mnoznik, 1.35);

  komunikaty.clear();
  okno->SpeedButtonZakoncz.Click();
  okno->MenuWym.PowrotDoPlyty.Click();
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  EXPECT_EQ(w.ProjektMiejscaPreta.Miejsce, 0);
  EXPECT_FALSE(okno->MenuWym.OpcjeBelki);
  EXPECT_EQ(okno->SpeedButtonZakoncz.Caption(), "Zakończ");
  EXPECT_TRUE(w.Warstwa.Zbrojenie) << "the plate's reinforcement is shown again";
}

// While "Zbrojenie belki (pręta)" is ticked the plate's reinforcement
// picture says so: "Belka ze zbrojeniem" in bold navy, once, in the
// picture's bottom right quarter, over the reinforcement map. "Powrót do
// płyty" ends the beam's design and the words go.
TEST_F(BelkaWPlycieEN, ReinforcementPictureNamesTheBeamWhileItsBarsAreDesigned) {
  ASSERT_NO_FATAL_FAILURE(PlytaZBelka());
  const wyniki::Wyniki& w = wyniki::Stan();
  auto napisy = [&] {
    Rysunek().Clear();
    okno->PaintBoxSzkicPaint();
    std::vector<ui::DrawOp> n;
    for (const ui::DrawOp& op : Rysunek().Ops())
      if (op.Kind == ui::DrawKind::TextOut && op.Text == "Belka ze zbrojeniem") n.push_back(op);
    return n;
  };
  ASSERT_TRUE(w.Warstwa.Zbrojenie);
  EXPECT_TRUE(napisy().empty()) << "the plate's own reinforcement";
  ASSERT_NO_FATAL_FAILURE(WybierzOs(3));
  ASSERT_EQ(danychBelki, 1);
  okno->SpeedButtonZakoncz.Click();
  ASSERT_TRUE(okno->MenuWym.DlaBelki);
  okno->MenuWym.PowrotDoPlyty.Click();
  ASSERT_TRUE(w.Warstwa.Zbrojenie);
  EXPECT_TRUE(napisy().empty()) << "after the return to the plate";
  ASSERT_NO_FATAL_FAILURE(PelneMenu());
  P().Zelbet->Pozycja("DlaBelki")->Click();
  ASSERT_TRUE(okno->MenuWym.DlaBelki);
  ASSERT_TRUE(w.Warstwa.Zbrojenie);
  const std::vector<ui::DrawOp> n = napisy();
  ASSERT_EQ(n.size(), 1u) << Rysunek().Listing().substr(0, 3000);
  EXPECT_EQ(n[0].Font.Color, ui::clNavy);
  EXPECT_NE(n[0].Font.Style & ui::fsBold, 0);
  EXPECT_EQ(n[0].Font.Size, 8);
  const wyniki::TStanRysunku& r = w.Rysunek;
  ASSERT_EQ(n[0].Points.size(), 1u);
  EXPECT_GT(n[0].Points[0].X, r.LewyMargines + okno->PaintBoxSzkic.Width() / 2);
  EXPECT_GT(n[0].Points[0].Y, r.GornyMargines + okno->PaintBoxSzkic.Height() / 2);
}

// A drawing enlarged (Ctrl+X doubles it) goes back to 1:1 when the axis
// pick starts, and the axis is picked on it as usual.
TEST_F(BelkaWPlycieEN, AxisPickStartsAtOneToOne) {
  ASSERT_NO_FATAL_FAILURE(PlytaZBelka());
  const wyniki::Wyniki& w = wyniki::Stan();
  okno->PressKey(&okno->ButtonZamknij, 'X' - 64, ui::ssCtrl, 'X' - 64);
  ASSERT_DOUBLE_EQ(w.Rysunek.Powiekszenie, 2);
  ASSERT_NO_FATAL_FAILURE(WybierzOs());
  EXPECT_DOUBLE_EQ(w.Rysunek.Powiekszenie, 1);
  EXPECT_EQ(danychBelki, 1);
}

// C30/37 chosen in the beam's data dialog goes into the plate's set: on
// "Powrót do płyty" the set is stored with it and the plate designed again,
// so the strip's bottom steel at midspan falls (a larger fcd, the same
// moment); the rest of the plate keeps its set's steel.
TEST_F(BelkaWPlycieEN, ConcreteOfTheBeamRedesignsThePlateOnReturn) {
  ASSERT_NO_FATAL_FAILURE(PlytaZBelka());
  wyniki::Wyniki& w = wyniki::Stan();
  auto zbp = [this] {
    std::vector<TZbrojeniePlyty> v;
    EXPECT_EQ(PlikZadania((folder_ / "Test.ZBP").string(), sizeof(TZbrojeniePlyty)).CzytajWszystkie(v), StanPliku::Ok);
    return v;
  };
  const std::vector<TZbrojeniePlyty> przed = zbp();
  const std::size_t srodek = static_cast<std::size_t>(ElementW(w, 2.75, 2.75) - 1);
  const std::size_t obok = static_cast<std::size_t>(ElementW(w, 2.75, 1.25) - 1);
  ASSERT_GT(przed.at(srodek).Pola[0], 0);
  const std::int32_t zestaw = w.ZelbetPlyt.NrMiejsca;
  belka = [](TFormDaneZelbB_EN& b) {
    const int i = b.ComboBoxBet.Items().IndexOf("C30/37");
    ASSERT_GE(i, 0);
    b.ComboBoxBet.UserSelect(i);
  };
  ASSERT_NO_FATAL_FAILURE(WybierzOs());
  ASSERT_EQ(danychBelki, 1);
  komunikaty.clear();
  okno->SpeedButtonZakoncz.Click();
  okno->MenuWym.PowrotDoPlyty.Click();
  EXPECT_EQ(komunikaty, std::vector<std::string>{"W płycie zostanie obliczone"});
  std::vector<TZbrojenieObszaru> zbo;
  ASSERT_EQ(PlikZadania((folder_ / "Test.ZBO").string(), sizeof(TZbrojenieObszaru)).CzytajWszystkie(zbo), StanPliku::Ok);
  ASSERT_GE(zbo.size(), static_cast<std::size_t>(zestaw));
  EXPECT_EQ(zbo[static_cast<std::size_t>(zestaw - 1)].Beton, 5) << "C30/37";
  const std::vector<TZbrojeniePlyty> po = zbp();
  EXPECT_LT(po.at(srodek).Pola[0], przed.at(srodek).Pola[0]);
  EXPECT_GT(po.at(srodek).Pola[0], 0.9f * przed.at(srodek).Pola[0]);
  EXPECT_FLOAT_EQ(po.at(obok).Pola[0], przed.at(obok).Pola[0]);
  EXPECT_FALSE(w.ZelbetPlyt.DaneObszaruZmienione);
}

// The number written after `etykieta` in the first report line that starts
// with it (a decimal comma read as a point); NaN when no line has it.
double LiczbaRaportuBelki(const std::vector<std::string>& raport, const std::string& etykieta) {
  for (const std::string& t : raport)
    if (t.rfind(etykieta, 0) == 0) return Liczba(t.substr(etykieta.size()));
  return std::nan("");
}

// The full and the short report of the middle section (x = 3 m) of the
// beam designed on the envelope (the plate's design set on it), worked by
// hand: the beam and flange of .BLP (1,00 m web, 2,50 m
// flange, 0,20 m deep, 6 m long), the one permanent load case of the
// envelope entering its maximum by equation 6.10a with γG = 1,35 (6.10b
// gives only ξ·γG = 0,85 · 1,35), no minimum block since the smallest
// moment (γG = 1,0) stays positive; the design moment of Navier's series,
// its steel by the rectangular block on the flange and the bars provided;
// 0,2 m² × 6 m = 1,2 m³ of concrete at 2,5 t/m³. The short report is the
// full one without the lines the full list alone writes.
TEST_F(BelkaWPlycieEN, ReportOfTheMiddleSectionByHand) {
  ASSERT_NO_FATAL_FAILURE(PlytaZBelka());
  // The plate's design set on the envelope: the new place takes it.
  std::vector<TZbrojenieObszaru> zbo;
  const PlikZadania plikZbo = wyniki::Stan().Plik("ZBO", sizeof(TZbrojenieObszaru));
  ASSERT_EQ(plikZbo.CzytajWszystkie(zbo), StanPliku::Ok);
  ASSERT_FALSE(zbo.empty());
  for (TZbrojenieObszaru& z : zbo) z.Wariant = 0;
  ASSERT_EQ(plikZbo.ZapiszWszystkie(zbo), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(WybierzOs());
  ASSERT_EQ(danychBelki, 1);
  std::vector<TZbrojenieBelki> zbb;
  ASSERT_EQ(Zbb().CzytajWszystkie(zbb), StanPliku::Ok);
  ASSERT_EQ(zbb.size(), 1u);
  const TZbrojenieBelki& r = zbb[0];
  ASSERT_EQ(r.WariantNosnosci, 0);
  const wyniki::Wyniki& w = wyniki::Stan();
  auto lista = [&](ui::MenuItem& m) {
    raport.clear();
    m.Click();
    Klik(wyniki::PunktSzkicu(w, 3.0));
    return raport;
  };
  const std::vector<std::string> pelny = lista(okno->MenuWym.PelnaListaZbb);
  const std::vector<std::string> krotki = lista(okno->MenuWym.ListaWynZbb);
  ASSERT_GE(pelny.size(), 40u);
  auto ma = [](const std::vector<std::string>& v, const std::string& t) {
    return std::find(v.begin(), v.end(), t) != v.end();
  };
  EXPECT_EQ(pelny[0], "     Wymiarowanie belki w płycie żelbetowej");
  EXPECT_EQ(pelny[1], "            wg PN-EN 1992-1-1:2008");
  for (const char* t : {"Belka nr: 1 (L= 6 m)", "  Liczba elementów: 12", "Wysokość belki : 0,2 m",
                        "Szerokość belki: 1 m", "Szerokość półki: 2,5 m", "Grubość półki  : 0,2 m",
                        "Belka zlicowana górą", "Sytuacja trwała i przejściowa", "Beton: C25/30", "  f_ck: 25 MPa",
                        "Wyniki dla przekroju o wsp.: 3 m", "Zbrojenie na dole", "Strzemiona  (dwucięte)",
                        " Średnica: 6 mm", "Pole powierzchni przekroju: 0,2 m^2",
                        "Beton (objętość/masa): 1,2 m^3 /3 t"})
    EXPECT_TRUE(ma(pelny, t)) << t;
  // The combination block: its caption, then the cases on the next line.
  const auto k = std::find(pelny.begin(), pelny.end(), "Obwiednia (max): Automat EN (6.10a)");
  ASSERT_NE(k, pelny.end()) << [&] {
    std::string t;
    for (const std::string& l : pelny) t += l + "\n";
    return t;
  }();
  ASSERT_NE(k + 1, pelny.end());
  EXPECT_EQ(*(k + 1), "   (1*1,35)");
  EXPECT_EQ(std::count_if(pelny.begin(), pelny.end(), [](const std::string& t) { return t.rfind("Obwiednia", 0) == 0; }),
            1);

  // The design lines of the bottom face.
  const double M = 1.35 * 3 * Navier(2.75, 2.75).Mx * 1.0;
  const double Mr = LiczbaRaportuBelki(pelny, " Moment obliczeniowy: ");
  EXPECT_NEAR(Mr, M, 0.03 * M);
  const double fcd = (r.AlfaCc ? 0.8 : 1.0) * 25 / (r.ZalacznikKrajowy ? 1.4 : 1.5);
  const double fyd = std::nearbyint(r.FykDol / 1.15);
  const double d = 200 - r.OtulinaDolna - r.SrednicaDolna / 2.0;  // mm
  const double mi = Mr * 1e6 / (2500 * d * d * fcd);
  const double As = (1 - std::sqrt(1 - 2 * mi)) * 2500 * d * fcd / fyd / 100;  // cm²
  EXPECT_NEAR(LiczbaRaportuBelki(pelny, " Zbrojenie SGN: "), As, 0.001 * As + 0.005);
  const double pret = M_PI * r.SrednicaDolna * r.SrednicaDolna / 400;
  const int n = static_cast<int>(As / pret) + 1;
  const std::string fi = std::to_string(r.SrednicaDolna);
  const std::string przyjete = " Zbrojenie przyjęte: " + std::to_string(n) + "#" + fi + " (";
  const auto p = std::find_if(pelny.begin(), pelny.end(), [&](const std::string& t) { return t.rfind(przyjete, 0) == 0; });
  ASSERT_NE(p, pelny.end()) << przyjete;
  EXPECT_NEAR(LiczbaRaportuBelki({*p}, przyjete), 100 * As / (n * pret), 0.06);
  EXPECT_NEAR(LiczbaRaportuBelki(pelny, " Warunek nośności: "), Mr, 0.001 * Mr + 0.05)
      << "the resistance of the section designed to its moment";
  // No shear at the middle: the constructive stirrups, no resistance line.
  const double rozstaw = std::nearbyint(std::nearbyint(0.75 * d) / 10);
  EXPECT_NEAR(LiczbaRaportuBelki(pelny, " Konstrukcyjne co: "), rozstaw, 1e-9);
  EXPECT_NEAR(LiczbaRaportuBelki(pelny, " Siła tnąca: "), 0, 0.05 * M);

  std::vector<std::string> bez;
  for (const std::string& t : pelny)
    if (t.rfind("  Od węzła", 0) != 0 && t.rfind("  Liczba", 0) != 0 && t.rfind("Wysokość", 0) != 0 &&
        t.rfind("Szerokość", 0) != 0 && t.rfind("Grubość", 0) != 0 && t.rfind("Belka zlicowana", 0) != 0 &&
        t.rfind("  Gamma_", 0) != 0 && t.rfind("  Kruszywo", 0) != 0 && t.rfind("  f_", 0) != 0 &&
        t.rfind(" Warunek nośności: ", 0) != 0)
      bez.push_back(t);
  // The full list alone: the two node lines, five beam lines, the two γ,
  // the aggregate, seven concrete strengths, two per steel of a face with
  // bars and of the stirrups, rows and resistance of the designed face.
  EXPECT_EQ(krotki, bez);
  EXPECT_LT(krotki.size(), pelny.size());
}

// The plate beside the strip is 0,20 m deep up to x = 3 m and 0,15 m
// beyond: the axis over the whole beam asks "Grubość półki" with the
// thicknesses of both groups, the thinner one offered. "Anuluj" drops the
// new place (no data dialog, no place files); the thickness the user then
// chooses, or the one offered, is the flange of the stored place.
TEST_F(BelkaWPlycieEN, FlangeOverPlatesOfTwoThicknesses) {
  gruboscBoczna = 0.15;
  ASSERT_NO_FATAL_FAILURE(PlytaZBelka());
  struct Przypadek {
    int wybor;  // the item chosen, -1 "Anuluj", -2 OK as offered
    std::uint8_t grupa;
    double hf;  // cm
  };
  const Przypadek przypadki[] = {{-1, 0, 0}, {0, 1, 20}, {-2, 2, 15}};
  int pytan = 0;
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.wybor);
    // A stored place is removed before the axis is taken again.
    tak = false;
    std::vector<std::string> pozycje;
    int wybrana = -3;
    const int dialogi = ZDialogiem<wyniki::TFormGrPolki>(
        [this] {
          if (!Zbd().Istnieje()) return WybierzOs();
          // With a stored place the menu offers a new one.
          P().Zelbet->Pozycja("DlaBelki")->Click();
          okno->MenuWym.ZbrojenieBelki.Click();
          KliknijWezel(0, 3);
          KliknijWezel(kA, 3);
        },
        [&](wyniki::TFormGrPolki& f) {
          EXPECT_EQ(f.Caption(), "Grubość półki");
          for (int i = 0; i < f.ComboBoxGr.Items().Count(); ++i) pozycje.push_back(f.ComboBoxGr.Items()[i]);
          wybrana = f.ComboBoxGr.ItemIndex();
          if (p.wybor == -1) return f.SpeedButtonAnuluj.Click();
          if (p.wybor >= 0) f.ComboBoxGr.UserSelect(p.wybor);
          f.ButtonOK.Click();
        });
    ASSERT_EQ(dialogi, 1) << (komunikaty.empty() ? "" : komunikaty.front());
    EXPECT_EQ(pozycje, (std::vector<std::string>{"0,2 m", "0,15 m"}));
    EXPECT_EQ(wybrana, 1) << "the thinner flange offered";
    if (p.wybor == -1) {
      EXPECT_EQ(danychBelki, 0);
      EXPECT_FALSE(Zbb().Istnieje());
      EXPECT_FALSE(Zbd().Istnieje());
      continue;
    }
    EXPECT_EQ(danychBelki, ++pytan);
    std::vector<TZbrojenieBelki> zbb;
    ASSERT_EQ(Zbb().CzytajWszystkie(zbb), StanPliku::Ok);
    ASSERT_EQ(zbb.size(), 1u);
    EXPECT_EQ(zbb[0].GruboscPolki, p.grupa);
    EXPECT_EQ(zbb[0].Ksztalt, 2);
    EXPECT_NEAR(zbb[0].HfGora, p.hf, 1e-9);
    EXPECT_NEAR(zbb[0].H, 20, 1e-9) << "the web keeps the beam's own group";
    EXPECT_EQ(Zbd().LiczbaRekordow(), kN);
    okno->SpeedButtonZakoncz.Click();
    okno->MenuWym.PowrotDoPlyty.Click();
    ASSERT_NO_FATAL_FAILURE(PelneMenu());
    komunikaty.clear();
  }
}

// The plate's own reinforcement in the beam's strip: 5 bars Ø12 at the
// bottom and 3 bars Ø10 at the top over its 1 m width (A = n·π·d²/4 per
// metre: 565,49 and 235,62 mm²/m in x), no own stirrups. The place built
// over the whole beam takes 5 and 3 own bars at every segment; its data
// dialog gives the stirrups four legs.
class WlasneBelkiWPlycie : public BelkaWPlycieEN {
 protected:
  static constexpr double kDol = 5 * M_PI * 144 / 4, kGora = 3 * M_PI * 100 / 4;
  std::vector<std::int32_t> pasmo;  // the strip's elements
  PlikZadania Zbp() const { return PlikZadania((folder_ / "Test.ZBP").string(), sizeof(TZbrojeniePlyty)); }
  void MiejsceZWlasnymi() {
    ASSERT_NO_FATAL_FAILURE(PlytaZBelka());
    wyniki::Wyniki& w = wyniki::Stan();
    for (std::size_t e = 0; e < w.ElementyPlaskie.size(); ++e) {
      if (w.ElementyPlaskie[e].BelkaWPlycie != 1) continue;
      pasmo.push_back(static_cast<std::int32_t>(e + 1));
      TZbrojeniePlyty& z = w.ZelbetPlyt.ZbrojenieWPunktach.at(e);
      z.Srednice[0] = 12, z.Zadane[0] = static_cast<float>(kDol);
      z.Srednice[2] = 10, z.Zadane[2] = static_cast<float>(kGora);
    }
    ASSERT_EQ(pasmo.size(), static_cast<std::size_t>(2 * kN));
    ASSERT_EQ(Zbp().ZapiszWszystkie(w.ZelbetPlyt.ZbrojenieWPunktach), StanPliku::Ok);
    belka = [](TFormDaneZelbB_EN& b) { b.ComboBoxCiete.UserSelect(1); };
    ASSERT_NO_FATAL_FAILURE(WybierzOs());
    ASSERT_EQ(danychBelki, 1) << (komunikaty.empty() ? "" : komunikaty.front());
    std::vector<TOdcinekBelki> zbd;
    ASSERT_EQ(Zbd().CzytajWszystkie(zbd), StanPliku::Ok);
    for (const TOdcinekBelki& l : zbd) ASSERT_EQ(l.WlasneDolne * 10 + l.WlasneGorne, 53);
    komunikaty.clear();
  }
  // "Opcje", then the item of "Usuń własne zbrojenie" answered "Tak".
  void Usun(ui::MenuItem& pozycja) {
    okno->SpeedButtonZakoncz.Click();
    ASSERT_TRUE(okno->MenuWym.UsunWlasneBelki.Visible());
    ASSERT_TRUE(pozycja.Visible());
    tak = false;
    pozycja.Click();
  }
  // The bottom and top own densities of the strip in .ZBP.
  std::vector<std::pair<float, float>> PasmoZbp() const {
    std::vector<TZbrojeniePlyty> zbp;
    EXPECT_EQ(Zbp().CzytajWszystkie(zbp), StanPliku::Ok);
    std::vector<std::pair<float, float>> v;
    for (std::int32_t e : pasmo) v.emplace_back(zbp.at(static_cast<std::size_t>(e - 1)).Zadane[0], zbp.at(static_cast<std::size_t>(e - 1)).Zadane[2]);
    return v;
  }
};

// Only the kinds the segments hold are offered. "Dolne" drops the own
// bottom bars of every segment, keeps the top ones, and with four stirrup
// legs carries 4 bars to the supports; ending the design gives the strip's
// bottom density 0 back to the plate and keeps its top 235,62 mm²/m.
TEST_F(WlasneBelkiWPlycie, BottomBarsDroppedAndGivenBackToThePlate) {
  ASSERT_NO_FATAL_FAILURE(MiejsceZWlasnymi());
  okno->SpeedButtonZakoncz.Click();
  EXPECT_TRUE(okno->MenuWym.UsunZadAll.Visible());
  EXPECT_TRUE(okno->MenuWym.GorneZad.Visible());
  EXPECT_TRUE(okno->MenuWym.DolneZad.Visible());
  EXPECT_FALSE(okno->MenuWym.StrzemZad.Visible()) << "no own stirrups";
  ASSERT_NO_FATAL_FAILURE(Usun(okno->MenuWym.DolneZad));
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Usunąć dolne zadane zbrojenie?"});

  std::vector<TOdcinekBelki> zbd;
  ASSERT_EQ(Zbd().CzytajWszystkie(zbd), StanPliku::Ok);
  ASSERT_EQ(zbd.size(), static_cast<std::size_t>(kN));
  for (const TOdcinekBelki& l : zbd) {
    EXPECT_EQ(l.WlasneDolne, 0);
    EXPECT_EQ(l.WlasneGorne, 3);
  }
  std::vector<TZbrojenieBelki> zbb;
  ASSERT_EQ(Zbb().CzytajWszystkie(zbb), StanPliku::Ok);
  ASSERT_EQ(zbb.size(), 1u);
  EXPECT_EQ(zbb[0].CieteStrzemion, 1);
  EXPECT_EQ(zbb[0].DoPodpory, 4);
  // The design again: no section keeps the 5 own bottom bars where it
  // needs fewer; the top keeps its 3.
  const auto& P = wyniki::Stan().ProjektMiejscaPreta.Przekroje;
  ASSERT_FALSE(P.empty());
  EXPECT_LT(P.front().nDol, 5);

  komunikaty.clear();
  okno->SpeedButtonZakoncz.Click();
  okno->MenuWym.KoniecZbrojenia.Click();
  EXPECT_EQ(komunikaty, std::vector<std::string>{"W płycie zostało zmienione zbrojenie zadane"});
  for (const auto& [dol, gora] : PasmoZbp()) {
    EXPECT_EQ(dol, 0);
    EXPECT_NEAR(gora, kGora, 0.01);
  }
}

// A read-out on the sketch of the place with own bars at both faces: its
// summary names them at the picture's right, "Własne zbrojenie górą" in
// the first row and "Własne zbrojenie dołem" in the second (30 pixels off
// the edge); once the own bottom bars are dropped only the top line stays.
TEST_F(WlasneBelkiWPlycie, SketchSummaryNamesTheOwnBarsOfTheFaces) {
  ASSERT_NO_FATAL_FAILURE(MiejsceZWlasnymi());
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.ProjektMiejscaPreta.Szkic.TrybSzkicuElementu);
  auto odczyt = [&] {
    const wyniki::TGeometriaSzkicu& g = w.ProjektMiejscaPreta.Szkic.GeometriaSzkicu;
    const int x = (g.LewyX + g.PrawyX) / 2, y = g.OsY;
    okno->SpeedButtonWymiar.Click();
    okno->MenuWym.OdczytWynikow.Click();
    okno->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, x - 4, y - 4);
    okno->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, x + 4, y + 4);
    Rysunek().Clear();
    okno->PaintBoxSzkicPaint();
  };
  // Where the text ends (its right end, measured in its own font) and its
  // row, or (-1, -1).
  auto gdzie = [this](const std::string& t) {
    const ui::DrawOp* op = Rysunek().FindText(t);
    if (!op) return ui::TPoint{-1, -1};
    ui::RecordingCanvas miara(10, 10);
    miara.Font = op->Font;
    return ui::TPoint{op->Points[0].X + miara.TextWidth(t), op->Points[0].Y};
  };
  odczyt();
  ASSERT_TRUE(w.ProjektMiejscaPreta.Szkic.OpisElementuWidoczny) << (komunikaty.empty() ? "" : komunikaty.front());
  const int W = w.Rysunek.SzerokoscRysunku;
  for (const auto& [tekst, y] : {std::pair<std::string, int>{"Własne zbrojenie górą", 20}, {"Własne zbrojenie dołem", 40}})
    EXPECT_EQ(gdzie(tekst), (ui::TPoint{W - 30, y})) << tekst;

  ASSERT_NO_FATAL_FAILURE(Usun(okno->MenuWym.DolneZad));
  komunikaty.clear();
  odczyt();
  EXPECT_NE(gdzie("Własne zbrojenie górą").X, -1);
  EXPECT_EQ(gdzie("Własne zbrojenie dołem").X, -1);
}

// "Własne zbrojenie" of the place's options over the whole beam. "Górne"
// opens on the most top bars of the sections and segments, refuses 0 ("2"
// shown instead), and 4 given makes every segment's own top bars 4, which
// every section then provides; the bottom's 5 stay. "Strzemiona" opens on
// the densest spacing, a typed 5 cm becomes 20 cm on Enter and the arrow
// takes it to 19 cm, which every segment takes and no section exceeds.
// "Anuluj" of "Dolne" changes nothing.
TEST_F(WlasneBelkiWPlycie, OwnBarsAndStirrupsGivenOverTheWholeBeam) {
  ASSERT_NO_FATAL_FAILURE(MiejsceZWlasnymi());
  wyniki::Wyniki& w = wyniki::Stan();
  const auto& P = w.ProjektMiejscaPreta.Przekroje;
  ASSERT_FALSE(P.empty());
  int gorne = 3;
  double rozstaw = 10000;
  for (const auto& s : P) {
    gorne = std::max(gorne, s.nGora);
    if (s.Rozstaw != 0) rozstaw = std::min<double>(rozstaw, std::abs(s.Rozstaw));
  }
  std::vector<std::string> otwarte;
  std::function<void(wyniki::TFormWlasnePreta&)> odpowiedz;
  auto dalej = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& f) {
    auto* d = dynamic_cast<wyniki::TFormWlasnePreta*>(&f);
    if (!d) return dalej(f);
    otwarte.push_back(d->Caption() + ": " + d->EditZad.Text());
    odpowiedz(*d);
  };
  auto zbd = [this] {
    std::vector<TOdcinekBelki> v;
    EXPECT_EQ(Zbd().CzytajWszystkie(v), StanPliku::Ok);
    return v;
  };
  auto enter = [](wyniki::TFormWlasnePreta& d, const std::string& t) {
    d.EditZad.SetText(t);
    d.PressKey(&d.EditZad, 0, 0, 13);
  };

  odpowiedz = [&](wyniki::TFormWlasnePreta& d) {
    d.EditZad.SetText("0");
    d.ButtonOK.Click();
    EXPECT_EQ(komunikaty, std::vector<std::string>{"Zbrojenie zadawane nie może być zerowe"});
    EXPECT_EQ(d.EditZad.Text(), "2");
    enter(d, "4");
    EXPECT_EQ(d.EditZad.Text(), "4 szt.");
    d.ButtonOK.Click();
  };
  okno->SpeedButtonZakoncz.Click();
  ASSERT_TRUE(okno->MenuWym.WlasneBelki.Visible());
  okno->MenuWym.WlasneGorne.Click();
  EXPECT_EQ(otwarte, std::vector<std::string>{"Górne: " + std::to_string(gorne) + " szt."});
  for (const TOdcinekBelki& l : zbd()) EXPECT_EQ(l.WlasneDolne * 10 + l.WlasneGorne, 54);
  for (const auto& s : P) EXPECT_GE(s.nGora, 4) << s.x;

  otwarte.clear();
  odpowiedz = [&](wyniki::TFormWlasnePreta& d) {
    enter(d, "5");
    EXPECT_EQ(d.EditZad.Text(), "20 cm");
    d.UpDownZad.OnClick(&d.UpDownZad, ui::btPrev);
    EXPECT_EQ(d.EditZad.Text(), "19 cm");
    d.ButtonOK.Click();
  };
  okno->SpeedButtonZakoncz.Click();
  okno->MenuWym.WlasneStr.Click();
  EXPECT_EQ(otwarte, std::vector<std::string>{"Strzemiona: " + std::to_string(std::lround(rozstaw)) + " cm"});
  for (const TOdcinekBelki& l : zbd()) EXPECT_EQ(l.WlasneStrzemiona, 19);
  for (const auto& s : P) EXPECT_LE(std::abs(s.Rozstaw), 19) << s.x;

  odpowiedz = [&](wyniki::TFormWlasnePreta& d) {
    enter(d, "9");
    d.SpeedButtonAnuluj.Click();
  };
  okno->SpeedButtonZakoncz.Click();
  okno->MenuWym.WlasneDolne.Click();
  for (const TOdcinekBelki& l : zbd()) EXPECT_EQ(l.WlasneDolne * 10 + l.WlasneGorne, 54);
  ui::App().ModalHandler = dalej;
}

// "Dolne" "z wyborem miejsca": 7 bars, then a window dragged over the
// sketch from the beam's start to x = 2,3 m and "Zakończ". The segments of
// the 0,5 m elements up to x = 2 m take 7 own bottom bars, those from
// x = 2,5 m on keep the 5 given before; the top's 3 stay; 7 bars are
// carried to the supports; "Opcje" comes back. While the pick runs the
// picked sections are marked on the sketch.
TEST_F(WlasneBelkiWPlycie, OwnBottomBarsGivenOverAPickedPartOfTheBeam) {
  ASSERT_NO_FATAL_FAILURE(MiejsceZWlasnymi());
  wyniki::Wyniki& w = wyniki::Stan();
  auto dalej = ui::App().ModalHandler;
  int dialogi = 0;
  ui::App().ModalHandler = [&](ui::Form& f) {
    auto* d = dynamic_cast<wyniki::TFormWlasnePreta*>(&f);
    if (!d) return dalej(f);
    ++dialogi;
    d->EditZad.SetText("7");
    d->PressKey(&d->EditZad, 0, 0, 13);
    d->RadioButtonWybor.Click();
    d->ButtonOK.Click();
  };
  okno->SpeedButtonZakoncz.Click();
  okno->MenuWym.WlasneDolne.Click();
  ui::App().ModalHandler = dalej;
  ASSERT_EQ(dialogi, 1);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  EXPECT_EQ(okno->SpeedButtonZakoncz.Caption(), "Zakończ");
  EXPECT_TRUE(okno->OknoWybor.Checked());
  const ui::TPoint a = wyniki::PunktSzkicu(w, 0), b = wyniki::PunktSzkicu(w, 2.3);
  const int H = okno->PaintBoxSzkic.Height();
  okno->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, a.X - 5, 1);
  okno->PaintBoxSzkic.MouseMove(0, b.X, H - 2);
  okno->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, b.X, H - 2);
  // The picked sections stand marked in red across the beam until
  // "Zakończ": those from x = 0 to 2,3 m, the first at the beam's start.
  auto znaczniki = [&] {
    Rysunek().Clear();
    okno->PaintBoxSzkicPaint();
    std::vector<int> x;
    for (const auto& [p, q] : CzerwoneOdcinki())
      if (p.X == q.X) x.push_back(p.X);
    return x;
  };
  const std::vector<int> wybrane = znaczniki();
  ASSERT_FALSE(wybrane.empty());
  EXPECT_NE(std::find(wybrane.begin(), wybrane.end(), a.X), wybrane.end());
  for (int x : wybrane) {
    EXPECT_GE(x, a.X);
    EXPECT_LE(x, b.X);
    EXPECT_TRUE(std::any_of(w.ProjektMiejscaPreta.Przekroje.begin(), w.ProjektMiejscaPreta.Przekroje.end(),
                            [&](const wyniki::TPrzekrojMiejsca& s) { return wyniki::PunktSzkicu(w, s.x).X == x; }))
        << x << " is a section";
  }
  okno->SpeedButtonZakoncz.Click();
  EXPECT_EQ(okno->SpeedButtonZakoncz.Caption(), "Opcje");
  EXPECT_TRUE(znaczniki().empty());
  std::vector<TOdcinekBelki> zbd;
  ASSERT_EQ(Zbd().CzytajWszystkie(zbd), StanPliku::Ok);
  ASSERT_EQ(zbd.size(), static_cast<std::size_t>(kN));
  for (std::size_t i = 0; i < zbd.size(); ++i) {
    EXPECT_EQ(zbd[i].WlasneGorne, 3) << i;
    if (i <= 3) {
      EXPECT_EQ(zbd[i].WlasneDolne, 7) << i;
    } else if (i >= 5) {
      EXPECT_EQ(zbd[i].WlasneDolne, 5) << i;
    }
  }
  TZbrojenieBelki r{};
  ASSERT_EQ(Zbb().Czytaj(0, r), StanPliku::Ok);
  EXPECT_EQ(r.DoPodpory, 7);
}

// "Wszędzie" drops the bars of both faces, but the plate keeps its own
// reinforcement when the design ends; "Nie" to the question changes
// nothing.
TEST_F(WlasneBelkiWPlycie, AllDroppedLeavesThePlateAsItWas) {
  ASSERT_NO_FATAL_FAILURE(MiejsceZWlasnymi());
  okno->SpeedButtonZakoncz.Click();
  tak = true;  // "Nie"
  okno->MenuWym.UsunZadAll.Click();
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Usunąć całe zadane zbrojenie?"});
  std::vector<TOdcinekBelki> zbd;
  ASSERT_EQ(Zbd().CzytajWszystkie(zbd), StanPliku::Ok);
  for (const TOdcinekBelki& l : zbd) EXPECT_EQ(l.WlasneDolne * 10 + l.WlasneGorne, 53);

  komunikaty.clear();
  ASSERT_NO_FATAL_FAILURE(Usun(okno->MenuWym.UsunZadAll));
  ASSERT_EQ(Zbd().CzytajWszystkie(zbd), StanPliku::Ok);
  ASSERT_EQ(zbd.size(), static_cast<std::size_t>(kN));
  for (const TOdcinekBelki& l : zbd) EXPECT_EQ(l.WlasneDolne + l.WlasneGorne + l.WlasneStrzemiona, 0);
  okno->SpeedButtonZakoncz.Click();
  EXPECT_FALSE(okno->MenuWym.UsunWlasneBelki.Visible()) << "nothing own left";

  komunikaty.clear();
  okno->MenuWym.KoniecZbrojenia.Click();
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  for (const auto& [dol, gora] : PasmoZbp()) {
    EXPECT_NEAR(dol, kDol, 0.01);
    EXPECT_NEAR(gora, kGora, 0.01);
  }
}

}  // namespace
}  // namespace qd6::droga
