// "Masa, pole, środek..": the real Tobrin6 driven by a script on the
// example portal frame, the summary dialog's labels checked.
//
// The portal frame: bars 1 (0,0,0)-(0,0,3), 2 (0,0,3)-(6,0,3),
// 3 (6,0,3)-(6,0,0), 12 m of a 30 × 40 cm section (A = 0,12 m²) of
// concrete of γ = 25 kN/m³.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_przekroju.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/obciazenia/masy/masa_pole.h"
#include "editor/okno/edycja/odczyty_wspolrzednych.h"
#include "editor/okno/tests/obszar_testowy.h"
#include "editor/okno/tests/okno_testowe.h"
#include "common/rekordy_podpor.h"
#include "editor/okno/okno_dane.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

class MasaPole : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  }
};

const char* const kOtworz =
    "set TFormDane.SpeedButtonMenu 1\n"
    "click TFormDane.MasaiPole\n";

// With a perimeter of 140 cm and a lumped mass of 400 kg at node 3 (6, 0,
// 3), by hand: ρA = 0,12·25000/9,81 = 305,81 kg/m, so the bars weigh
// 12·0,12·25 = 36 kN and the whole 36 + 0,4·9,81 = 39,924 kN; the mass is
// 12·305,81 + 400 = 4069,7 kg; the bars' surface 12·1,4 = 16,8 m². The
// bars' halves at their ends and the lumped mass give the centre
// Xs = (36ρA + 2400)/(12ρA + 400) = 3,2949 m, Zs = 3(9ρA + 400)/(12ρA +
// 400) = 2,3237 m, and Ys = 0 (written as the number settings write a
// zero). No plane element: its label is hidden.
TEST_F(MasaPole, SummaryOfTheFrameWithALumpedMass) {
  std::vector<TPrzekroj> prz;
  ASSERT_EQ(E().Pliki().PRZ.CzytajWszystkie(prz), StanPliku::Ok);
  prz[0].Obwod = 140;
  ASSERT_EQ(E().Pliki().PRZ.ZapiszWszystkie(prz), StanPliku::Ok);
  ASSERT_EQ(E().Pliki().MAS.ZapiszWszystkie(std::vector<TMasa>{{3, 400.0f}}), StanPliku::Ok);
  ASSERT_EQ(UruchomEdytor(std::string(kOtworz) +
                          "expect TFormMasaPole.LabelCiezar Ciężar: 39,92 kN\n"
                          "expect TFormMasaPole.LabelMasa Masa: 4,07 t\n"
                          "expect TFormMasaPole.LabelSkup Masa skupiona: 400 kg\n"
                          "expect TFormMasaPole.Labelbelki Pole prętów: 16,8 m^2\n"
                          "expect TFormMasaPole.LabelXs Xs= 3,295 m\n"
                          "expect TFormMasaPole.LabelYs Ys= 0,0 m\n"
                          "expect TFormMasaPole.LabelZs Zs= 2,324 m\n"
                          "click TFormMasaPole.ButtonOK\n"),
            0)
      << wynikEdytora_.Bledy;
}

// The fragment of group 2, the beam alone, whose material was taken away:
// the only material is given to it silently and written. 6 m of the
// section weigh 6·0,12·25 = 18 kN, 1834,9 kg (above 1000 kg, in tonnes),
// with the centre at the beam's middle (3, 0, 3).
TEST_F(MasaPole, FragmentAndBarsWithoutAMaterial) {
  std::vector<TPret> b;
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(b), StanPliku::Ok);
  b[1].Material = 0;
  ASSERT_EQ(E().Pliki().BEL.ZapiszWszystkie(b), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(DwieGrupyRamy());
  ASSERT_EQ(UruchomEdytor("key TFormDane.ButtonZamknij J\n"
                          "tick TFormWyborOsi.CheckListBox 1.Słupy\n"
                          "click TFormWyborOsi.ButtonOK\n" +
                          std::string(kOtworz) +
                          "expect TFormMasaPole.LabelCiezar Ciężar: 18 kN\n"
                          "expect TFormMasaPole.LabelMasa Masa: 1,835 t\n"
                          "expect TFormMasaPole.LabelXs Xs= 3 m\n"
                          "expect TFormMasaPole.LabelZs Zs= 3 m\n"
                          "click TFormMasaPole.ButtonOK\n"),
            0)
      << wynikEdytora_.Bledy;
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(b), StanPliku::Ok);
  EXPECT_EQ(b[1].Material, 1);
}

// With two materials a bar without one gets material 1 all the same, and
// the user is told to check it: "Sprawdź materiał", no summary.
TEST_F(MasaPole, SeveralMaterialsAndABarWithoutOneAreToBeChecked) {
  std::vector<TMaterial> m;
  ASSERT_EQ(E().Pliki().MAT.CzytajWszystkie(m), StanPliku::Ok);
  m.push_back(m[0]);
  ASSERT_EQ(E().Pliki().MAT.ZapiszWszystkie(m), StanPliku::Ok);
  std::vector<TPret> b;
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(b), StanPliku::Ok);
  b[1].Material = 0;
  ASSERT_EQ(E().Pliki().BEL.ZapiszWszystkie(b), StanPliku::Ok);
  ASSERT_EQ(UruchomEdytor(std::string(kOtworz) + "answer \"Sprawdź materiał\" OK\n"), 0) << wynikEdytora_.Bledy;
  // The bar has material 1 now, written before the message.
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(b), StanPliku::Ok);
  EXPECT_EQ(b[1].Material, 1);
}

// The frame's beam of a second section (BelkaDrugiegoPrzekroju).
class MasaPrzekrojow : public MasaPole {};

// A tapered beam, 100 mm wide, 300 mm deep at node 2 and, 6 m on at
// 100 mm/m, 300 + 2·(100·6/2) = 900 mm deep at node 3: the mean area
// (30 000 + 90 000)/2 mm² = 0,06 m², the beam's weight 6·0,06·25 = 9 kN;
// the columns 6·0,12·25 = 18 kN; 27 kN in all. Each column and the beam
// weigh the same (0,36 m³ of concrete each): by symmetry Xs = 3 m, and
// Zs = (1,5 + 3 + 1,5)/3 = 2 m.
TEST_F(MasaPrzekrojow, TaperedBeamTakesTheMeanOfItsEndAreas) {
  ASSERT_NO_FATAL_FAILURE(BelkaDrugiegoPrzekroju(300, 100, true));
  ASSERT_EQ(UruchomEdytor(std::string(kOtworz) +
                          "expect TFormMasaPole.LabelCiezar Ciężar: 27 kN\n"
                          "expect TFormMasaPole.LabelXs Xs= 3 m\n"
                          "expect TFormMasaPole.LabelZs Zs= 2 m\n"
                          "click TFormMasaPole.ButtonOK\n"),
            0)
      << wynikEdytora_.Bledy;
}

// Without the tapered section's description the area along the beam is
// not known: "Brak pliku: " and no summary.
TEST_F(MasaPrzekrojow, TaperedSectionWithoutItsDescriptionGivesNoSummary) {
  ASSERT_NO_FATAL_FAILURE(BelkaDrugiegoPrzekroju(300, 100, false));
  ASSERT_NE(UruchomEdytor(std::string(kOtworz) + "answer \"Brak pliku: \" OK\n"
                                                 "expect TFormMasaPole.LabelCiezar x\n"),
            0);
  EXPECT_NE(wynikEdytora_.Bledy.find("nie ma okna TFormMasaPole"), std::string::npos) << wynikEdytora_.Bledy;
}

// A section given by its mass per metre weighs that: 50 kg/m over the 12 m
// of the frame is 600 kg (not above 1000 kg: in kg), 5,886 kN, whatever
// its area.
TEST_F(MasaPole, SectionByMassPerMetre) {
  std::vector<TPrzekroj> prz;
  ASSERT_EQ(E().Pliki().PRZ.CzytajWszystkie(prz), StanPliku::Ok);
  prz[0].WartoscOpisu = 50;
  ASSERT_EQ(E().Pliki().PRZ.ZapiszWszystkie(prz), StanPliku::Ok);
  ASSERT_EQ(UruchomEdytor(std::string(kOtworz) +
                          "expect TFormMasaPole.LabelMasa Masa: 600 kg\n"
                          "expect TFormMasaPole.LabelCiezar Ciężar: 5,886 kN\n"
                          "click TFormMasaPole.ButtonOK\n"),
            0)
      << wynikEdytora_.Bledy;
}

// "Lista mas przekrojów" with every bar shown: the two columns, 6 m of
// 0,12 m² at ρ = 25 000/9,81 kg/m³, 1834,9 kg = 1,835 t; the beam, 6 m of
// 0,06 m², 0,917 t. The summary is of the whole frame: 18 + 9 = 27 kN.
TEST_F(MasaPrzekrojow, ListOfMassesBySections) {
  ASSERT_NO_FATAL_FAILURE(BelkaDrugiegoPrzekroju(600, 0, false));
  ASSERT_EQ(UruchomEdytor(std::string(kOtworz) +
                          "expect TFormMasaPole.LabelCiezar Ciężar: 27 kN\n"
                          "click TFormMasaPole.SpeedButtonLista\n"
                          "choose TFormListy.ListBox1 0\n"
                          "expect TFormListy.ListBox1 \" 1 Słup   1,835     \"\n"
                          "choose TFormListy.ListBox1 1\n"
                          "expect TFormListy.ListBox1 \" 2 Rygiel 0,917     \"\n"
                          "click TFormListy.ButtonOK\n"
                          "click TFormMasaPole.ButtonOK\n"
                          // Every bar is shown again: the summary is the
                          // whole frame's.
                          "click TFormDane.MasaiPole\n"
                          "expect TFormMasaPole.LabelCiezar Ciężar: 27 kN\n"
                          "click TFormMasaPole.ButtonOK\n"),
            0)
      << wynikEdytora_.Bledy;
}

// The fragment of section 1 (the columns, 18 kN): the arrows are offered
// and the list is not; "Następny" shows the beam's section, 6·0,06·25 =
// 9 kN, under its name; "Następny" again wraps to the columns, and
// "Poprzedni" wraps back to the beam.
TEST_F(MasaPrzekrojow, ArrowsStepTheOneSectionFragment) {
  ASSERT_NO_FATAL_FAILURE(BelkaDrugiegoPrzekroju(600, 0, false));
  ASSERT_EQ(UruchomEdytor("click TFormDane.FragPrz\n"
                          "click TFormFragMat.ButtonOK\n" +
                          std::string(kOtworz) +
                          "expect TFormMasaPole.LabelCiezar Ciężar: 18 kN\n"
                          "click TFormMasaPole.SpeedButtonPlus\n"
                          "expect TFormMasaPole.LabelCiezar Ciężar: 9 kN\n"
                          "click TFormMasaPole.SpeedButtonPlus\n"
                          "expect TFormMasaPole.LabelCiezar Ciężar: 18 kN\n"
                          "click TFormMasaPole.SpeedButtonMinus\n"
                          "expect TFormMasaPole.LabelCiezar Ciężar: 9 kN\n"
                          "click TFormMasaPole.ButtonOK\n"),
            0)
      << wynikEdytora_.Bledy;
  // The list is not offered over a fragment.
  ASSERT_NE(UruchomEdytor("click TFormDane.FragPrz\n"
                          "click TFormFragMat.ButtonOK\n" +
                          std::string(kOtworz) + "click TFormMasaPole.SpeedButtonLista\n"),
            0);
  EXPECT_NE(wynikEdytora_.Bledy.find("SpeedButtonLista"), std::string::npos) << wynikEdytora_.Bledy;
}

// "X=0; Y=0; Z=0" adds a node at the origin with its coordinate read-out
// and disables itself; OK takes the node and the read-out away again and
// leaves the frame's four nodes and three bars as they were.
TEST_F(MasaPole, OriginNodeLastsWhileTheDialogIsOpen) {
  auto f = OtworzRame(false);
  std::size_t wDialogu = 0;
  bool odczyt = false, wylaczony = false;
  ui::App().ModalHandler = [&](ui::Form& okno) {
    auto* d = dynamic_cast<TFormMasaPole*>(&okno);
    if (d == nullptr) return;
    d->SpeedButtonZrodlo.Click();
    wDialogu = E().WspolrzedneWezlow.size();
    for (const TOdczytRysunku& o : E().Opisy.OdczytyRysunku)
      odczyt = odczyt || (o.Rodzaj == kOdczytWspolrzednych && o.Numer == 5);
    wylaczony = !d->SpeedButtonZrodlo.Enabled();
    d->ButtonOK.Click();
  };
  f->MasaIPole->PokazMaseIPole();
  ui::App().ModalHandler = nullptr;
  EXPECT_EQ(wDialogu, 5u);
  EXPECT_TRUE(odczyt);
  EXPECT_TRUE(wylaczony);
  EXPECT_EQ(E().WspolrzedneWezlow.size(), 4u);
  for (const TOdczytRysunku& o : E().Opisy.OdczytyRysunku) EXPECT_NE(o.Rodzaj, kOdczytWspolrzednych);
  std::vector<TWezel> w;
  ASSERT_EQ(E().Pliki().WEZ.CzytajWszystkie(w), StanPliku::Ok);
  EXPECT_EQ(w.size(), 4u);
  std::vector<TPret> b;
  ASSERT_EQ(E().Pliki().BEL.CzytajWszystkie(b), StanPliku::Ok);
  ASSERT_EQ(b.size(), 3u);
  EXPECT_EQ(b[1].Wezel1, 2);
  EXPECT_EQ(b[1].Wezel2, 3);
}

}  // namespace
}  // namespace qd6::edytor::test

namespace qd6::edytor::test {
namespace {

class SrodekMasyNaSzkicu : public TestOkna {};

// While the summary of the portal is open its centre of gravity is marked:
// by hand, the columns' halves (3ρA each, at z = 0 and z = 3) and the
// beam (6ρA at z = 3) give Xs = 3 m, Zs = (4,5 + 4,5 + 18)/12 = 2,25 m.
// Its pixel is taken from the nodes' own: halfway from node 1 to node 3
// across, three quarters of the way up node 1's column. A red cross of
// ±5 pixels, 2 wide, and its coordinates; after OK nothing of it.
TEST_F(SrodekMasyNaSzkicu, TheCentreIsMarkedWhileTheSummaryIsOpen) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  const auto& w = StanEdytora().Widok.PunktyWezlow;
  const double px = w[0].X + (w[2].X - w[0].X) / 2.0, py = w[0].Y + (w[1].Y - w[0].Y) * 0.75;
  auto krzyz = [&c, px, py] {
    int n = 0;
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::LineTo))
      if (o->Pen.Width == 2 && o->Pen.Color == ui::clRed && std::abs(o->Points.at(0).X - (px - 5)) <= 1 &&
          std::abs(o->Points.at(1).X - (px + 5)) <= 1 &&
          std::abs((o->Points.at(0).Y + o->Points.at(1).Y) / 2.0 - py) <= 1)
        ++n;
    return n;
  };
  bool otwarte = false;
  ui::App().ModalHandler = [&](ui::Form& okno) {
    auto* d = dynamic_cast<TFormMasaPole*>(&okno);
    if (d == nullptr) return;
    otwarte = true;
    c.Clear();
    f.Przerysuj();
    EXPECT_EQ(krzyz(), 2);
    EXPECT_NE(c.FindText("Xsc=3m"), nullptr);
    EXPECT_NE(c.FindText("Zsc=2,25m"), nullptr);
    d->ButtonOK.Click();
  };
  f.SpeedButtonMenu.SetDown(true);
  f.MasaIPole->MasaiPole.Click();
  ui::App().ModalHandler = nullptr;
  ASSERT_TRUE(otwarte);
  c.Clear();
  f.Przerysuj();
  EXPECT_EQ(krzyz(), 0);
  EXPECT_EQ(c.FindText("Xsc=3m"), nullptr);
}

}  // namespace
}  // namespace qd6::edytor::test

namespace qd6::edytor::test {
namespace {

class ObrysPrzebicia : public TestObszaru {};

// A label of the sketch that begins with `poczatek`: the number after it
// (decimal comma) and the text's place; false when there is none.
bool LiczbaEtykiety(const ui::RecordingCanvas& c, const std::string& poczatek, double& v, ui::TPoint& p) {
  for (const ui::DrawOp& o : c.Ops()) {
    if (o.Kind != ui::DrawKind::TextOut || o.Text.rfind(poczatek, 0) != 0) continue;
    std::string t = o.Text.substr(poczatek.size());
    for (char& z : t)
      if (z == ',') z = '.';
    v = std::stod(t);
    p = o.Points.at(0);
    return true;
  }
  return false;
}

// A punching sample (header byte 285 set) of two unit squares of a plate,
// nodes 1 (0; 0), 2 (1; 0), 4 (0; 1), 5 (1; 1), 92 (2; 0) and 93 (2; 1),
// with supports at nodes 5, 92 and 93 (the other nodes lie inside the
// first square). By hand: r = 1 m; the supported free edges are 92-93 and
// 93-5, L = 2 m, their midpoints (2; 0,5) and (1,5; 1) give the centroid
// (1,75; 0,75). "r=" and "L=" stand above and right of the middle of nodes
// 92 and 93, "xS=" and "yS=" above and right of the centroid, which is
// circled. The sketch writes four significant digits.
TEST_F(ObrysPrzebicia, SupportedOutlineLengthAndCentroidAreReadOut) {
  std::vector<TWezel> w(93);
  for (TWezel& q : w) q.x = q.y = 0.5;
  const int numery[6] = {1, 2, 4, 5, 92, 93};
  const double xy[6][2] = {{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 0}, {2, 1}};
  for (int i = 0; i < 6; ++i) w[numery[i] - 1].x = xy[i][0], w[numery[i] - 1].y = xy[i][1];
  std::vector<TElementPlaski> el(2);
  const std::int32_t rogi[2][4] = {{1, 2, 5, 4}, {2, 92, 93, 5}};
  for (int i = 0; i < 2; ++i) {
    std::copy(rogi[i], rogi[i] + 4, el[i].Wezly);
    el[i].Material = el[i].Grubosc = el[i].Grupa = 1;
  }
  ASSERT_NO_FATAL_FAILURE(Zadanie(w, el));
  TTypPodpory t{};
  t.Rodzaj = TRodzajPodpory::Sztywna;
  ASSERT_EQ(E().Pliki().TYP.ZapiszWszystkie(std::vector<TTypPodpory>{t}), StanPliku::Ok);
  std::vector<TPodpora> pod(3);
  for (int i = 0; i < 3; ++i) {
    pod[i].Wezel = std::array<int, 3>{5, 92, 93}[i];
    pod[i].Typ = 1;
    pod[i].Stopnie[2] = 1;
  }
  ASSERT_EQ(E().Pliki().POD.ZapiszWszystkie(pod), StanPliku::Ok);
  TNaglowekZadania h = NaglowekZPliku();
  h.PokazGrubosci = 1;
  h.LiczbaPodpor = 3;
  h.MiejscaSzkicu = -1;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_FALSE(f.KoniecProgramu);
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  c.Clear();
  f.Przerysuj();
  const auto& pw = StanEdytora().Widok.PunktyWezlow;
  ASSERT_GE(pw.size(), 93u);
  struct Odczyt {
    const char* poczatek;
    double wartosc;
  };
  double v = 0;
  ui::TPoint p;
  for (const Odczyt& o : {Odczyt{"r= ", 1}, Odczyt{"L= ", 2}, Odczyt{"xS= ", 1.75}, Odczyt{"yS= ", 0.75}}) {
    SCOPED_TRACE(o.poczatek);
    ASSERT_TRUE(LiczbaEtykiety(c, o.poczatek, v, p)) << c.Listing();
    EXPECT_NEAR(v, o.wartosc, 1e-9);
  }
  const ui::TPoint srodek{(pw[91].X + pw[92].X) / 2, (pw[91].Y + pw[92].Y) / 2};
  ASSERT_TRUE(LiczbaEtykiety(c, "r= ", v, p));
  EXPECT_GT(p.X, srodek.X);
  EXPECT_LT(p.Y, srodek.Y);
  // The centroid's pixel, 7/8 of the way from node 1 to node 92 across and
  // 3/4 of the way from node 1 to node 4 up.
  const ui::TPoint s{pw[0].X + static_cast<int>(std::lround(0.875 * (pw[91].X - pw[0].X))),
                     pw[0].Y + static_cast<int>(std::lround(0.75 * (pw[3].Y - pw[0].Y)))};
  bool kolko = false;
  for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::Ellipse))
    kolko = kolko || (std::abs((o->Rect.Left + o->Rect.Right) / 2 - s.X) <= 1 &&
                      std::abs((o->Rect.Top + o->Rect.Bottom) / 2 - s.Y) <= 1 && o->Pen.Width == 2);
  EXPECT_TRUE(kolko);
  ASSERT_TRUE(LiczbaEtykiety(c, "xS= ", v, p));
  EXPECT_GT(p.X, s.X);
  EXPECT_LT(p.Y, s.Y);
  f.SetVisible(false);
}

}  // namespace
}  // namespace qd6::edytor::test
