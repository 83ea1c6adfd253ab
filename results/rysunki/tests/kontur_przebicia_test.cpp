// The control perimeter of a punching check drawn on a recording canvas: a
// square perimeter of 2 × 2 m at 100 px/m round (300, 300), 4 px per mm of
// the page, its axes, the control section's centroid, the thick lines of
// the computed stirrups and the value labels read back at hand-computed
// places; then the same perimeter over the plate in the model view, with
// the openings' reach, the free edges and the dialog's warnings.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "results/design/zelbet/przebicie.h"
#include "results/odswiezanie.h"
#include "results/rysunki/kontur_przebicia.h"
#include "results/rysunki/rysunek.h"
#include "results/tests/zadanie_testowe.h"
#include "ui/canvas_recording.h"

namespace qd6::wyniki::testy {
namespace {

using Odcinek = std::pair<ui::TPoint, ui::TPoint>;

class KonturPrzebicia : public ZadanieTestowe {
 protected:
  void SetUp() override {
    ZadanieTestowe::SetUp();
    Wyniki& w = Stan();
    w.KoloryRysunku[KolorTla] = static_cast<std::uint32_t>(ui::clWhite);
    UstawKoloryRysunku(w, true);
    // (−1, −1), (1, −1), (1, 1), (−1, 1) and the first again: on the canvas
    // (200, 400), (400, 400), (400, 200), (200, 200), (200, 400).
    for (auto [x, y] : std::vector<std::pair<double, double>>{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}, {-1, -1}}) {
      zelbet::PunktKonturu q;
      q.x = x, q.y = y;
      p_.KonturKontrolny.push_back(q);
    }
  }
  ui::RecordingCanvas& Rysuj() {
    c_.Clear();
    RysujKonturPrzebicia(Stan(), c_, p_, {300, 300}, 100, 4, {0, 0, 640, 640});
    return c_;
  }
  // The lines drawn with pen width `szerokosc`, from their start to their end.
  std::vector<Odcinek> Linie(int szerokosc) const {
    std::vector<Odcinek> v;
    for (const ui::DrawOp* op : c_.OfKind(ui::DrawKind::LineTo))
      if (op->Pen.Width == szerokosc) v.push_back({op->Points[0], op->Points[1]});
    return v;
  }
  static bool Jest(const std::vector<Odcinek>& v, ui::TPoint a, ui::TPoint b) {
    return std::find(v.begin(), v.end(), Odcinek{a, b}) != v.end();
  }
  // The labels drawn: each box with the lines written after it.
  struct Etykieta {
    ui::TRect Pudelko;
    std::vector<std::string> Linie;
  };
  std::vector<Etykieta> Etykiety() const {
    std::vector<Etykieta> v;
    for (const ui::DrawOp& op : c_.Ops()) {
      if (op.Kind == ui::DrawKind::Rectangle) v.push_back({op.Rect, {}});
      else if (op.Kind == ui::DrawKind::TextOut && !v.empty()) v.back().Linie.push_back(op.Text);
    }
    return v;
  }
  // τ at the five points, the first again last.
  void Naprezenia(const std::vector<double>& tau) {
    for (std::size_t i = 0; i < p_.KonturKontrolny.size() && i < tau.size(); ++i) p_.KonturKontrolny[i].Tau = tau[i];
  }
  zelbet::Przebicie p_;
  ui::RecordingCanvas c_{640, 640};
};

// p = 4 px/mm. X axis from 300 − 8 to 300 + 44, its head back to 332 and
// ±4 px, "X" at 300 + 48, half the 13 px text height up; Y axis from 308 up
// to 256, head down to 268, "Y" (6 px wide) centred on 300 above 256. With
// the column turned 90° (s = 1, c = 0) and the centroid at (0,1; 0,2) m the
// cross is at (300 − nearest(0,2·100), 300 − nearest(0,1·100)) = (280, 290),
// its arms ±8 px, "Sc" at (280 + 2, 290 − 13).
TEST_F(KonturPrzebicia, OsieISrodekCiezkosciPrzekroju) {
  p_.Dane.Alfa = 90;
  p_.Dane.xS = 0.1, p_.Dane.yS = 0.2;
  ui::RecordingCanvas& c = Rysuj();
  const std::vector<Odcinek> cienkie = Linie(1);
  EXPECT_TRUE(Jest(cienkie, {292, 300}, {344, 300}));
  EXPECT_TRUE(Jest(cienkie, {300, 308}, {300, 256}));
  EXPECT_TRUE(Jest(cienkie, {272, 290}, {288, 290}));
  EXPECT_TRUE(Jest(cienkie, {280, 282}, {280, 298}));
  std::vector<std::vector<ui::TPoint>> groty;
  for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::Polyline)) groty.push_back(op->Points);
  EXPECT_EQ(groty, (std::vector<std::vector<ui::TPoint>>{{{344, 300}, {332, 304}, {332, 296}, {344, 300}},
                                                         {{300, 256}, {296, 268}, {304, 268}, {300, 256}}}));
  const std::vector<std::pair<std::string, ui::TPoint>> teksty{{"X", {348, 294}}, {"Y", {297, 243}}, {"Sc", {282, 277}}};
  for (const auto& [t, miejsce] : teksty) {
    const ui::DrawOp* op = c.FindText(t);
    ASSERT_NE(op, nullptr) << t;
    EXPECT_EQ(op->Points[0], miejsce) << t;
    EXPECT_EQ(op->Font.Color, Kolor(Stan(), KolorNiebieski)) << t;
  }
}

// k·fctd = 1,5·1,0 = 1,5 MPa; τ = 2,0; 1,0; 1,6; −1,7 at the four corners,
// 0 at the repeated first point, which the last segment does not look at
// (it ends on the first point's 2,0). Thick lines: (200,400) to the middle
// (300,400); the middle (400,300) to (400,200); (400,200) to (200,200);
// (200,200) to (200,400). Until the stirrups are computed, none.
TEST_F(KonturPrzebicia, StrzemionaNadPrzekroczeniem) {
  p_.Dane.K2 = 1.5, p_.Dane.fctd = 1.0;
  const double tau[] = {2.0, 1.0, 1.6, -1.7, 0};
  for (std::size_t i = 0; i < p_.KonturKontrolny.size(); ++i) p_.KonturKontrolny[i].Tau = tau[i];
  Rysuj();
  EXPECT_TRUE(Linie(6).empty()) << "stirrups not computed";
  EXPECT_EQ(Linie(2).size(), 4u);
  p_.Dane.StanWyniku = zelbet::StanWynikuPrzebicia::Strzemiona;
  Rysuj();
  EXPECT_EQ(Linie(6), (std::vector<Odcinek>{{{200, 400}, {300, 400}},
                                            {{400, 300}, {400, 200}},
                                            {{400, 200}, {200, 200}},
                                            {{200, 200}, {200, 400}}}));
  for (const ui::DrawOp* op : c_.OfKind(ui::DrawKind::LineTo))
    if (op->Pen.Width == 6) { EXPECT_EQ(op->Pen.Color, Kolor(Stan(), KolorNiebieski)); }
  // Every stress at or under the limit: no thick line.
  for (zelbet::PunktKonturu& q : p_.KonturKontrolny) q.Tau = 1.5;
  Rysuj();
  EXPECT_TRUE(Linie(6).empty());
}

// The largest stress's label, with "[M] Miejsca max." ticked and the
// labels placed above and to the right (choice 1): k·fctd = 1,0·1,17 =
// 1,17 MPa, 1,4·k·fctd = 1,638 MPa. The maximum is the greatest |τ| of the
// points that begin a segment: the repeated last point (τ 9,0 in the first
// case) and a point whose segment is out do not count, and of two equal
// the first wins, with its sign. On the screen the value alone with a gap
// of 5 px; on paper (2 px per mm: a gap of 2·4 = 8 px) compared with
// k·fctd, or two lines "Wkłady sztywne" from 1,4·k·fctd up. The box's
// lower left corner stands the gap right of and above the point: (400,
// 200) for point 3, (400, 400) for point 2.
struct PrzypadekMaksimum {
  const char* nazwa;
  bool papier;
  std::vector<double> tau;
  int nieaktywny;  // a point that takes no part, −1 none
  std::vector<std::string> linie;
  ui::TPoint naroznik;  // left and bottom of the box
};

class MaksimumKonturu : public KonturPrzebicia, public ::testing::WithParamInterface<PrzypadekMaksimum> {};

TEST_P(MaksimumKonturu, OpisNajwiekszegoNaprezenia) {
  const PrzypadekMaksimum& q = GetParam();
  Wyniki& w = Stan();
  w.Plaskie.Menu.MiejscaMaxPok = true;
  w.Rysunek.PolozeniePlakietek = 1;
  w.Rysunek.Cel = q.papier ? CelRysunku::Strona : CelRysunku::Ekran;
  w.Rysunek.SkalaStrony = 4;
  p_.Dane.K2 = 1.0, p_.Dane.fctd = 1.17;
  Naprezenia(q.tau);
  if (q.nieaktywny >= 0) p_.KonturKontrolny[static_cast<std::size_t>(q.nieaktywny)].Aktywny = false;
  Rysuj();
  const std::vector<Etykieta> e = Etykiety();
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].Linie, q.linie);
  EXPECT_EQ(e[0].Pudelko.Left, q.naroznik.X);
  EXPECT_EQ(e[0].Pudelko.Bottom, q.naroznik.Y);
  EXPECT_TRUE(w.Rysunek.LinieEtykiety.empty());
}

INSTANTIATE_TEST_SUITE_P(
    KonturPrzebicia, MaksimumKonturu,
    ::testing::Values(
        PrzypadekMaksimum{"NaEkranieSamaWartosc", false, {1.0, 1.2, 1.5, 1.1, 9.0}, -1, {"1,5MPa"}, {405, 195}},
        PrzypadekMaksimum{"NaPapierzePonizejNosnosci", true, {1.0, 0.9, 1.1, 0.8, 1.0}, -1, {"1,1<1,17MPa"}, {408, 192}},
        PrzypadekMaksimum{"NaPapierzePonadNosnoscia", true, {1.0, 1.2, 1.5, 1.1, 1.0}, -1, {"1,5>1,17MPa"}, {408, 192}},
        PrzypadekMaksimum{"NaPapierzeWkladySztywne", true, {1.0, 1.2, 1.7, 1.1, 1.0}, -1, {"1,7MPa", "Wkłady sztywne"},
                          {408, 192}},
        PrzypadekMaksimum{"NaEkranieBezWkladow", false, {1.0, 1.2, 1.7, 1.1, 1.0}, -1, {"1,7MPa"}, {405, 195}},
        PrzypadekMaksimum{"RownePierwszeZeZnakiem", true, {1.0, -1.5, 1.5, 1.2, 1.0}, -1, {"-1,5<1,17MPa"}, {408, 392}},
        PrzypadekMaksimum{"OdcinekPozaObwodem", false, {1.0, 1.2, 1.5, 1.1, 1.0}, 3, {"1,2MPa"}, {405, 395}}),
    [](const ::testing::TestParamInfo<PrzypadekMaksimum>& i) { return std::string(i.param.nazwa); });

// The computed stirrups (fywd = 420 MPa, φ 8: a bar of π·8²/4 = 50,265 mm²)
// under τmax = 1,5 MPa at every point: the density n = trunc(1,5·0,2/420·10⁶
// / 50,265) + 1 = trunc(14,21) + 1 = 15 joins the maximum's label at point
// 1 (200, 400); the total N = trunc(1,5·1,6/420·10⁶ / 50,265) + 1 =
// trunc(113,68) + 1 = 114 with the steel goes to the place (300, 300).
// Without a stirrup strength neither stirrup line is written. Without
// "[M] Miejsca max." no label but the column's further value, which the
// flag asks for: 2,456 with two decimals at the section's first corner
// (320, 280). Without value labels none at all.
TEST_F(KonturPrzebicia, OpisyStrzemionIWartosciDodatkowej) {
  Wyniki& w = Stan();
  w.Plaskie.Menu.MiejscaMaxPok = true;
  w.Rysunek.PolozeniePlakietek = 1;
  w.Rysunek.Cel = CelRysunku::Strona;
  w.Rysunek.SkalaStrony = 4;
  zelbet::DanePrzebicia& d = p_.Dane;
  d.K2 = 1.0, d.fctd = 1.17, d.d = 0.2, d.A = 1.6;
  d.StanWyniku = zelbet::StanWynikuPrzebicia::Strzemiona;
  d.fyd = 420, d.FiStrzemion = 8, d.StalStrzemion = "RB500W";
  Naprezenia({1.5, 1.5, 1.5, 1.5, 1.5});
  Rysuj();
  std::vector<Etykieta> e = Etykiety();
  ASSERT_EQ(e.size(), 2u);
  EXPECT_EQ(e[0].Linie, (std::vector<std::string>{"1,5>1,17MPa", "n=15/mb"}));
  EXPECT_EQ((ui::TPoint{e[0].Pudelko.Left, e[0].Pudelko.Bottom}), (ui::TPoint{208, 392}));
  EXPECT_EQ(e[1].Linie, (std::vector<std::string>{"N=114#8", "RB500W"}));
  EXPECT_EQ((ui::TPoint{e[1].Pudelko.Left, e[1].Pudelko.Bottom}), (ui::TPoint{308, 292}));

  d.fyd = 0;
  Rysuj();
  e = Etykiety();
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].Linie, (std::vector<std::string>{"1,5>1,17MPa"}));

  w.Plaskie.Menu.MiejscaMaxPok = false;
  w.Liczby.MiejscaDziesietneRysunku = 2;
  d.OpisDodatkowy = true, d.WartoscOpisu = 2.456;
  p_.ObrysSlupa = {{0.2, 0.2}, {-0.2, 0.2}, {-0.2, -0.2}, {0.2, -0.2}};
  Rysuj();
  e = Etykiety();
  ASSERT_EQ(e.size(), 1u);
  EXPECT_EQ(e[0].Linie, (std::vector<std::string>{"2,46MPa"}));
  EXPECT_EQ((ui::TPoint{e[0].Pudelko.Left, e[0].Pudelko.Bottom}), (ui::TPoint{328, 272}));
  EXPECT_TRUE(w.Rysunek.LinieEtykiety.empty());

  w.Rysunek.BezOpisowWartosci = true;
  Rysuj();
  EXPECT_TRUE(Etykiety().empty());
}

// The model view: the plan seen from above at 50 px/m and zoom 2, shifted
// by (100, 500); the place (3, 2) m goes to (nearest(100·3) − 100, 500 −
// nearest(100·2)) = (200, 300), the perimeter's corners to (100..300,
// 200..400). The centroid (0,1; −0,2) m of the unturned column: a cross of
// ±10 px at (200 + 10, 300 + 20) in pen width 2, "Sc" at (+3, −17). The
// stirrup labels are kept with the place for its report. While an opening
// is clicked: the circle of 10·d + (Bx + By)/4 = 2,0 + 0,25 m = 225 px
// round the place (a round column: 10·d + D/2 = 2,2 m, 220 px) and the free
// edge between nodes 1 and 2 thick in the zero-line colour; the warning of
// the contour waits, the warning of the stirrups does not. A picture for
// paper carries no warning.
class KonturPrzebiciaWidoku : public KonturPrzebicia {
 protected:
  void SetUp() override {
    KonturPrzebicia::SetUp();
    Wyniki& w = Stan();
    TStanRysunku& r = w.Rysunek;
    r.SkalaRysunku = 50, r.Powiekszenie = 2;
    r.PrzesuniecieX = 100, r.PrzesuniecieY = 500;
    w.NaglowekZadania.RzutPlaski = 3;
    const double I[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::copy(std::begin(I), std::end(I), std::begin(w.NaglowekZadania.MacierzWidoku));
    r.PunktyEkranu = {{10, 10}, {50, 10}, {50, 60}};
    w.KrawedzieSwobodne = {{1, 2}};
    p_.Dane.X = 3, p_.Dane.Y = 2;
    p_.Dane.d = 0.2, p_.Dane.Bx = 0.4, p_.Dane.By = 0.6;
    p_.Dane.xS = 0.1, p_.Dane.yS = -0.2;
  }
  ui::RecordingCanvas& RysujWidok(const StanKonturuPrzebicia& s) {
    c_.Clear();
    RysujKonturPrzebiciaWidoku(Stan(), c_, 640, 480, p_, s);
    return c_;
  }
  // The middle of a text as written, and its row.
  static ui::TPoint SrodekTekstu(ui::Canvas& c, const ui::DrawOp& op) {
    return {op.Points[0].X + c.TextWidth(op.Text) / 2, op.Points[0].Y + c.TextHeight(op.Text) / 2};
  }
};

TEST_F(KonturPrzebiciaWidoku, KonturSrodekIOtwory) {
  Wyniki& w = Stan();
  zelbet::DanePrzebicia& d = p_.Dane;
  d.K2 = 1.0, d.fctd = 1.0, d.A = 1.6;
  d.StanWyniku = zelbet::StanWynikuPrzebicia::Strzemiona;
  d.fyd = 420, d.FiStrzemion = 8, d.StalStrzemion = "RB500W";
  Naprezenia({1.5, 1.5, 1.5, 1.5, 1.5});
  RysujWidok({});
  const std::vector<Odcinek> obwod = Linie(2);
  for (const Odcinek& o : std::vector<Odcinek>{{{100, 400}, {300, 400}}, {{300, 400}, {300, 200}},
                                               {{300, 200}, {100, 200}}, {{100, 200}, {100, 400}}})
    EXPECT_TRUE(Jest(obwod, o.first, o.second)) << o.first.X << "," << o.first.Y;
  EXPECT_TRUE(Jest(obwod, {200, 320}, {220, 320}));
  EXPECT_TRUE(Jest(obwod, {210, 310}, {210, 330}));
  const ui::DrawOp* sc = c_.FindText("Sc");
  ASSERT_NE(sc, nullptr);
  EXPECT_EQ(sc->Points[0], (ui::TPoint{213, 303}));
  EXPECT_EQ(Linie(6).size(), 4u) << "the stirrups over every segment";
  EXPECT_EQ(p_.OpisyStrzemion, (std::array<std::string, 2>{"N=114#8", "n=15/mb"}));
  EXPECT_EQ(c_.Count(ui::DrawKind::Ellipse), 0u);
  EXPECT_TRUE(c_.Texts() == std::vector<std::string>{"Sc"}) << "no label or warning";

  StanKonturuPrzebicia s;
  s.Otwory = true;
  s.KonturDoKorekty = true;
  RysujWidok(s);
  std::vector<const ui::DrawOp*> kola = c_.OfKind(ui::DrawKind::Ellipse);
  ASSERT_EQ(kola.size(), 1u);
  EXPECT_EQ(kola[0]->Rect, (ui::TRect{200 - 225, 300 - 225, 200 + 225, 300 + 225}));
  EXPECT_EQ(kola[0]->Pen.Width, 1);
  EXPECT_EQ(kola[0]->Pen.Color, Kolor(w, KolorCzerwony));
  EXPECT_EQ(kola[0]->Brush.Style, ui::bsClear);
  const std::vector<const ui::DrawOp*> linie = c_.OfKind(ui::DrawKind::LineTo);
  ASSERT_FALSE(linie.empty());
  EXPECT_EQ(linie.back()->Points, (std::vector<ui::TPoint>{{10, 10}, {50, 10}}));
  EXPECT_EQ(linie.back()->Pen.Width, 2);
  EXPECT_EQ(linie.back()->Pen.Color, Kolor(w, KolorFuksja));
  EXPECT_EQ(c_.FindText("Kontur kontrolny powinien być skorygowany"), nullptr) << "not while an opening is clicked";

  d.Okragly = true;
  RysujWidok(s);
  kola = c_.OfKind(ui::DrawKind::Ellipse);
  ASSERT_EQ(kola.size(), 1u);
  EXPECT_EQ(kola[0]->Rect, (ui::TRect{200 - 220, 300 - 220, 200 + 220, 300 + 220}));
}

// The rays of an opening being clicked: the place at (3·100 − 100,
// 500 − 2·100) = (200, 300), a thin highlight line from it to each point
// clicked, in the order clicked, drawn in copy mode whatever mode the
// canvas was left in; no point clicked, no ray.
TEST_F(KonturPrzebiciaWidoku, PromienieOtworu) {
  Wyniki& w = Stan();
  auto promienie = [&] {
    std::vector<const ui::DrawOp*> v;
    for (const ui::DrawOp* op : c_.OfKind(ui::DrawKind::LineTo))
      if (op->Pen.Width == 1) v.push_back(op);
    return v;
  };
  StanKonturuPrzebicia s;
  s.Otwory = true;
  RysujWidok(s);
  EXPECT_TRUE(promienie().empty()) << "no point clicked yet";

  s.PunktyOtworu = {{260, 220}, {150, 350}};
  RysujWidok(s);
  const std::vector<const ui::DrawOp*> v = promienie();
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0]->Points, (std::vector<ui::TPoint>{{200, 300}, {260, 220}}));
  EXPECT_EQ(v[1]->Points, (std::vector<ui::TPoint>{{200, 300}, {150, 350}}));
  for (const ui::DrawOp* op : v) {
    EXPECT_EQ(op->Pen.Color, Kolor(w, KolorCzerwony));
    EXPECT_EQ(op->Pen.Mode, ui::pmCopy);
  }
  s.Otwory = false;
  RysujWidok(s);
  EXPECT_TRUE(promienie().empty()) << "the clicks of no opening";

  // The mouse handler's own call, on a canvas left in not-xor.
  c_.Clear();
  c_.Pen.Mode = ui::pmNotXor;
  RysujPromienieOtworu(w, c_, {200, 300}, {});
  EXPECT_TRUE(c_.Ops().empty());
  RysujPromienieOtworu(w, c_, {200, 300}, {{260, 220}});
  const std::vector<const ui::DrawOp*> jeden = c_.OfKind(ui::DrawKind::LineTo);
  ASSERT_EQ(jeden.size(), 1u);
  EXPECT_EQ(jeden[0]->Points, (std::vector<ui::TPoint>{{200, 300}, {260, 220}}));
  EXPECT_EQ(jeden[0]->Pen.Mode, ui::pmCopy);
  EXPECT_EQ(jeden[0]->Pen.Width, 1);
}

// The warnings: the contour to be corrected in red across the middle of
// the picture (centre (320, 240)); the stirrups to be computed first in
// purple centred at three quarters of the width (480) on the row of the
// dialog's lower edge.
TEST_F(KonturPrzebiciaWidoku, OstrzezeniaNaEkranie) {
  Wyniki& w = Stan();
  StanKonturuPrzebicia s;
  s.KonturDoKorekty = true;
  s.StrzemionaOczekuja = true;
  s.WierszDialogu = 410;
  RysujWidok(s);
  const std::vector<std::tuple<std::string, ui::Color, ui::TPoint>> ostrzezenia{
      {"Kontur kontrolny powinien być skorygowany", ui::clRed, {320, 240}},
      {"Oblicz strzemiona jeśli chcesz wybrać kolejne miejsce", ui::clPurple, {480, 410}}};
  for (const auto& [tekst, kolor, srodek] : ostrzezenia) {
    const ui::DrawOp* op = c_.FindText(tekst);
    ASSERT_NE(op, nullptr) << tekst;
    EXPECT_EQ(op->Font.Color, kolor) << tekst;
    const ui::TPoint a = SrodekTekstu(c_, *op);
    EXPECT_NEAR(a.X, srodek.X, 1) << tekst;
    EXPECT_NEAR(a.Y, srodek.Y, 1) << tekst;
  }

  w.Rysunek.Cel = CelRysunku::Strona;
  RysujWidok(s);
  EXPECT_EQ(c_.FindText("Kontur kontrolny powinien być skorygowany"), nullptr);
  EXPECT_EQ(c_.FindText("Oblicz strzemiona jeśli chcesz wybrać kolejne miejsce"), nullptr);
}

}  // namespace
}  // namespace qd6::wyniki::testy
