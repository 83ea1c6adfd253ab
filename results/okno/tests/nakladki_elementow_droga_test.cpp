// The element overlays of the results picture on the plate of the road
// tests (12 × 12 elements of 0,5 m, solved by the real Kalder6): the
// elements whose thickness the RC design rejects, the bottom elements of
// .DNO under their read-out place, and the shrinkage strains of .ASK.
#include <algorithm>
#include <string>
#include <vector>

#include "common/rodzaj_obliczen.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "testy_wsparcie/uszkodzenia_pliku.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/rysunki/powierzchnie.h"
#include "results/rysunki/rysunek.h"
#include "ui/canvas_recording.h"

namespace qd6::droga {
namespace {

class NakladkiElementow : public PlytaZelbetowaWOknie {
 protected:
  // The screen corners of element e (1-based) as the picture places its nodes.
  std::vector<ui::TPoint> Rogi(std::int32_t e) {
    const wyniki::Wyniki& w = wyniki::Stan();
    std::vector<ui::TPoint> r;
    for (std::int32_t n : w.ElementyPlaskie.at(static_cast<std::size_t>(e - 1)).Wezly)
      if (n > 0) r.push_back(w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(n - 1)));
    return r;
  }
  std::vector<std::vector<ui::TPoint>> Wypelnione(ui::Color kolor) {
    std::vector<std::vector<ui::TPoint>> p;
    for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::Polygon))
      if (op->Brush.Color == kolor && op->Brush.Style == ui::bsSolid) p.push_back(op->Points);
    return p;
  }
  long Ile(const std::string& tekst) {
    const std::vector<std::string> t = Rysunek().Texts();
    return std::count(t.begin(), t.end(), tekst);
  }
  // The plate 3 cm thick, designed: its covers do not fit any element.
  TFormWyniki& PlytaZaCienka() {
    return PlytaZaprojektowana(1, [this] {
      std::vector<TGrubosc> g;
      ASSERT_EQ(P_().GRU.CzytajWszystkie(g), StanPliku::Ok);
      g.at(0).h = 0.03;
      ASSERT_EQ(P_().GRU.ZapiszWszystkie(g), StanPliku::Ok);
    });
  }
  void Maluj(TFormWyniki& f) {
    Rysunek().Clear();
    f.PaintBoxSzkicPaint();
  }
};

// A 3 cm slab cannot hold its covers: the design rejects every one of the
// 144 elements ("Za mała grubość"), and the reinforcement picture fills
// each purple with its label "Zła grubość".
TEST_F(NakladkiElementow, ElementsOfARejectedThicknessAreFilledAndLabelled) {
  TFormWyniki& f = PlytaZaCienka();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_NE(std::find(komunikaty.begin(), komunikaty.end(), "Za mała grubość"), komunikaty.end());
  ASSERT_EQ(wyniki::Stan().ZelbetPlyt.ElementyBledne.size(), static_cast<std::size_t>(kN * kN));
  Maluj(f);
  const auto fiolet = Wypelnione(ui::clPurple);
  EXPECT_EQ(fiolet.size(), static_cast<std::size_t>(kN * kN));
  EXPECT_NE(std::find(fiolet.begin(), fiolet.end(), Rogi(1)), fiolet.end());
  EXPECT_NE(std::find(fiolet.begin(), fiolet.end(), Rogi(kN * kN)), fiolet.end());
  EXPECT_EQ(Ile("Zła grubość"), kN * kN);
}

// Elements 3 and 5 at the bottom: with a bottom-element place they are
// filled silver over their corners and "Elementy dna" labels them; with no
// place nothing is drawn; an empty .DNO fills nothing but keeps the label
// (at element 1).
TEST_F(NakladkiElementow, BottomElementsAreFilledUnderTheirPlace) {
  TFormWyniki& f = PlytaRozwiazana(1, [this] {
    const PlikZadania dno((folder_ / "Test.DNO").string(), sizeof(std::int32_t));
    ASSERT_EQ(dno.ZapiszWszystkie(std::vector<std::int32_t>{3, 5}), StanPliku::Ok);
  });
  ASSERT_FALSE(HasFatalFailure());
  Maluj(f);
  EXPECT_TRUE(Wypelnione(ui::clSilver).empty());
  EXPECT_EQ(Ile("Elementy dna"), 0);
  wyniki::TMiejsceOdczytu m{};
  m.Rodzaj = wyniki::kOdczytElementowDna;
  wyniki::Stan().Rysunek.MiejscaOdczytu.push_back(m);
  Maluj(f);
  EXPECT_EQ(Wypelnione(ui::clSilver), (std::vector<std::vector<ui::TPoint>>{Rogi(3), Rogi(5)}));
  EXPECT_EQ(Ile("Elementy dna"), 1);
  const PlikZadania dno((folder_ / "Test.DNO").string(), sizeof(std::int32_t));
  ASSERT_EQ(dno.ZapiszWszystkie(std::vector<std::int32_t>{}), StanPliku::Ok);
  Maluj(f);
  EXPECT_TRUE(Wypelnione(ui::clSilver).empty());
  EXPECT_EQ(Ile("Elementy dna"), 1);
}

// The shrinkage strains: ε = 0,001 in every element gives one bold line in
// the picture's middle and no labels; the right half at 0,002 gives a
// label of the 0,2 m thickness and its strain at each of the two.
TEST_F(NakladkiElementow, ShrinkageStrainsAreWrittenOnceOrLabelledEach) {
  TFormWyniki& f = PlytaRozwiazana(1);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  const PlikZadania ask((folder_ / "Test.ASK").string(), sizeof(double));
  ASSERT_EQ(ask.ZapiszWszystkie(std::vector<double>(kN * kN, 0.001)), StanPliku::Ok);
  w.Warstwa = {};
  w.Warstwa.OdksztalceniaGrubosci = true;
  Maluj(f);
  const ui::DrawOp* jedno = Rysunek().FindText("Odkształcenie= 0,001");
  ASSERT_TRUE(jedno);
  EXPECT_EQ(jedno->Font.Style, ui::fsBold);
  EXPECT_EQ(Ile("Eps=0,001"), 0);
  std::vector<double> e(kN * kN, 0.001);
  for (int k = 0; k < kN * kN; ++k)
    if (k % kN >= kN / 2) e[static_cast<std::size_t>(k)] = 0.002;
  ASSERT_EQ(ask.ZapiszWszystkie(e), StanPliku::Ok);
  Maluj(f);
  EXPECT_FALSE(Rysunek().FindText("Odkształcenie= 0,001"));
  EXPECT_EQ(Ile("Eps=0,001"), 1);
  EXPECT_EQ(Ile("Eps=0,002"), 1);
  EXPECT_EQ(Ile("Grubość=0,2"), 2);
}

// "Wymuszenie", the button of a task of the shrinkage run: without the
// shrinkage strains of .ASK it asks for the deflections to be computed
// again and shows nothing new; with them it shows the strains over the
// undeformed model, and no file of the task changes either way.
TEST_F(NakladkiElementow, TheShrinkageButtonShowsTheStrainsOrAsksForThem) {
  TFormWyniki& f = PlytaRozwiazana(1);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  // The task as the shrinkage run leaves it.
  w.NaglowekZadania.RodzajObliczen = static_cast<std::uint8_t>(RodzajObliczenZadania::SkurczPlyty);
  const auto przed = testy::BajtyZadania(folder_, "Test");
  komunikaty.clear();
  f.SpeedButtonPolaczenia.Click();
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Proszę ponownie obliczyć ugięcia"});
  EXPECT_FALSE(w.Warstwa.OdksztalceniaGrubosci);
  EXPECT_TRUE(testy::ZmienionePliki(przed, testy::BajtyZadania(folder_, "Test")).empty());

  const PlikZadania ask((folder_ / "Test.ASK").string(), sizeof(double));
  ASSERT_EQ(ask.ZapiszWszystkie(std::vector<double>(kN * kN, 0.001)), StanPliku::Ok);
  const auto zAsk = testy::BajtyZadania(folder_, "Test");
  komunikaty.clear();
  w.Warstwa.ModelUgiety = true;
  Rysunek().Clear();
  f.SpeedButtonPolaczenia.Click();
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  EXPECT_TRUE(w.Warstwa.OdksztalceniaGrubosci);
  EXPECT_FALSE(w.Warstwa.ModelUgiety);
  EXPECT_TRUE(Rysunek().FindText("Odkształcenie= 0,001"));
  EXPECT_TRUE(testy::ZmienionePliki(zAsk, testy::BajtyZadania(folder_, "Test")).empty());
}

// The painter's order over the reinforcement layer: the rejected
// elements' fills come first, the node numbers ("Węzłów") after them, so
// no number is covered by a fill; the whole layer lies under both.
TEST_F(NakladkiElementow, NodeNumbersAreDrawnOverTheRejectedElements) {
  TFormWyniki& f = PlytaZaCienka();
  ASSERT_FALSE(HasFatalFailure());
  if (!f.NumeryWezlow.Checked()) f.NumeryWezlow.Click();
  ASSERT_TRUE(wyniki::Stan().Rysunek.Pokaz.NumeryWezlow);
  Maluj(f);
  const std::vector<ui::DrawOp>& ops = Rysunek().Ops();
  std::size_t ostatniaFioletowa = 0, pierwszyNumer = ops.size(), numery = 0;
  const std::string n1 = "1", nOstatni = std::to_string((kN + 1) * (kN + 1));
  for (std::size_t i = 0; i < ops.size(); ++i) {
    const ui::DrawOp& op = ops[i];
    if (op.Kind == ui::DrawKind::Polygon && op.Brush.Color == ui::clPurple && op.Brush.Style == ui::bsSolid)
      ostatniaFioletowa = i;
    if (op.Kind == ui::DrawKind::TextOut && (op.Text == n1 || op.Text == nOstatni)) {
      pierwszyNumer = std::min(pierwszyNumer, i);
      ++numery;
    }
  }
  ASSERT_GT(ostatniaFioletowa, 0u);
  ASSERT_GE(numery, 2u) << Rysunek().Listing();
  EXPECT_LT(ostatniaFioletowa, pierwszyNumer);
}

// The elements of the plate beams chosen in "Siły w belce" and the one
// material chosen for a fragment belong to the painter's overlays, so that
// a printed picture has them too, in the painter's order: the beams' grey
// fills (the first row of elements as beam 1) before the material's
// "Materiał nr: 1 (name)" in the second text row, both before the node
// numbers. With no material or two ticked the text is not written.
TEST_F(NakladkiElementow, BeamElementsAndTheChosenMaterialAreOverlaysOfThePrintedPicture) {
  TFormWyniki& f = PlytaRozwiazana(1);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  if (!f.NumeryWezlow.Checked()) f.NumeryWezlow.Click();
  for (int e = 1; e <= kN; ++e) w.ElementyPlaskie.at(static_cast<std::size_t>(e - 1)).BelkaWPlycie = 1;
  f.BelkiPokazane = {1};
  ASSERT_TRUE(f.Fragmenty);
  f.Fragmenty->WybraneMaterialy = {1};
  std::vector<TMaterial> mat;
  ASSERT_EQ(P_().MAT.CzytajWszystkie(mat), StanPliku::Ok);
  const std::string napis = "Materiał nr: 1 (" + mat.at(0).Nazwa.Tekst() + ")";
  auto maluj = [&w] {
    ui::RecordingCanvas c(w.Rysunek.SzerokoscRysunku, w.Rysunek.WysokoscRysunku);
    wyniki::RysujWyniki(w, c, w.Rysunek.SzerokoscRysunku, w.Rysunek.WysokoscRysunku);
    return c.Ops();
  };
  std::vector<ui::DrawOp> ops = maluj();
  std::vector<std::vector<ui::TPoint>> szare;
  std::size_t ostatniaSzara = 0, material = 0, pierwszyNumer = ops.size();
  for (std::size_t i = 0; i < ops.size(); ++i) {
    const ui::DrawOp& op = ops[i];
    if (op.Kind == ui::DrawKind::Polygon && op.Brush.Color == ui::clGray && op.Brush.Style == ui::bsSolid) {
      szare.push_back(op.Points);
      ostatniaSzara = i;
    }
    if (op.Kind == ui::DrawKind::TextOut && op.Text == napis) {
      material = i;
      ASSERT_EQ(op.Points.size(), 1u);
      EXPECT_EQ(op.Points[0].X, w.Rysunek.LewyMargines + 3);
      EXPECT_GT(op.Points[0].Y, w.Rysunek.GornyMargines + 3) << "the second text row";
    }
    if (op.Kind == ui::DrawKind::TextOut && op.Text == "1") pierwszyNumer = std::min(pierwszyNumer, i);
  }
  std::vector<std::vector<ui::TPoint>> oczekiwane;
  for (int e = 1; e <= kN; ++e) oczekiwane.push_back(Rogi(e));
  EXPECT_EQ(szare, oczekiwane);
  ASSERT_GT(material, 0u) << napis;
  EXPECT_LT(ostatniaSzara, material);
  EXPECT_LT(material, pierwszyNumer);
  for (const std::vector<std::uint8_t>& wybrane : {std::vector<std::uint8_t>{0}, std::vector<std::uint8_t>{1, 1}}) {
    f.Fragmenty->WybraneMaterialy = wybrane;
    ops = maluj();
    EXPECT_TRUE(std::none_of(ops.begin(), ops.end(), [&napis](const ui::DrawOp& op) { return op.Text == napis; }));
  }
}

// A picture on paper ends in the painter's order: the axis triad (its
// letters X, Y, Z) among the model's descriptions after the range text,
// then the footer's task line "Zadanie: ...", then the marks over all, of
// which the searched node's label "Węzeł: 5"; afterwards the target is the
// screen again. On the screen no footer is written.
TEST_F(NakladkiElementow, PrintedPictureEndsWithTheDescriptionsTheFooterAndTheMarksOverThem) {
  TFormWyniki& f = PlytaRozwiazana(1);
  ASSERT_FALSE(HasFatalFailure());
  (void)f;
  wyniki::Wyniki& w = wyniki::Stan();
  w.Rysunek.SzukanyWezel = 5;
  auto maluj = [&w](wyniki::CelRysunku cel) {
    w.Rysunek.Cel = cel;
    ui::RecordingCanvas c(w.Rysunek.SzerokoscRysunku, w.Rysunek.WysokoscRysunku);
    wyniki::RysujWyniki(w, c, w.Rysunek.SzerokoscRysunku, w.Rysunek.WysokoscRysunku);
    return c.Ops();
  };
  const std::vector<ui::DrawOp> ops = maluj(wyniki::CelRysunku::Eksport);
  EXPECT_EQ(w.Rysunek.Cel, wyniki::CelRysunku::Ekran);
  std::size_t ostatniaOs = 0, stopka = 0, wezel = 0;
  for (std::size_t i = 0; i < ops.size(); ++i) {
    if (ops[i].Kind != ui::DrawKind::TextOut) continue;
    const std::string& t = ops[i].Text;
    if (t == "X" || t == "Y" || t == "Z") ostatniaOs = i;
    if (t.find("Zadanie: ") != std::string::npos && stopka == 0) stopka = i;
    if (t == "Węzeł: 5") wezel = i;
  }
  ASSERT_GT(ostatniaOs, 0u) << "the axis triad";
  ASSERT_GT(stopka, 0u) << "the footer on paper";
  ASSERT_GT(wezel, 0u) << "the searched node";
  EXPECT_LT(ostatniaOs, stopka);
  EXPECT_LT(stopka, wezel);
  const std::vector<ui::DrawOp> ekran = maluj(wyniki::CelRysunku::Ekran);
  EXPECT_TRUE(std::none_of(ekran.begin(), ekran.end(), [](const ui::DrawOp& op) {
    return op.Kind == ui::DrawKind::TextOut && op.Text.find("Zadanie: ") != std::string::npos;
  }));
  EXPECT_TRUE(std::any_of(ekran.begin(), ekran.end(), [](const ui::DrawOp& op) { return op.Text == "Węzeł: 5"; }));
}

// The reinforcement read-out at the centre element is written after the
// layer's own marks and the node numbers ("Węzłów") and before the axis
// triad (its letters X, Y, Z), so no number or fill covers it; with the
// layer off it shows only over "Różne odczyty".
TEST_F(NakladkiElementow, ReinforcementReadOutsStandOverTheNumbersAndUnderTheAxes) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  wyniki::ZelbetOkna& Z = *P().Zelbet;
  if (!f.NumeryWezlow.Checked()) f.NumeryWezlow.Click();
  Z.Pozycja("OdczytZelb")->Click();
  Wybierz(ElementW(w, 2.75, 2.75));
  ASSERT_TRUE(w.ZelbetPlyt.Menu.PokazOdczytyZelb);
  Maluj(f);
  const std::vector<ui::DrawOp>& ops = Rysunek().Ops();
  const std::string ostatniWezel = std::to_string((kN + 1) * (kN + 1));
  std::size_t numer = 0, odczyt = 0, os = 0;
  for (std::size_t i = 0; i < ops.size(); ++i) {
    if (ops[i].Kind != ui::DrawKind::TextOut) continue;
    const std::string& t = ops[i].Text;
    if (t == ostatniWezel) numer = i;
    if (t.rfind("dX=", 0) == 0 && odczyt == 0) odczyt = i;
    if (t == "X" || t == "Y" || t == "Z") os = i;
  }
  ASSERT_GT(numer, 0u) << "the node numbers";
  ASSERT_GT(odczyt, 0u) << Rysunek().Listing().substr(0, 3000);
  ASSERT_GT(os, 0u) << "the axis triad";
  EXPECT_LT(numer, odczyt);
  EXPECT_LT(odczyt, os);
  const std::string etykieta = ops[odczyt].Text;
  w.Warstwa = {};
  w.Warstwa.MomentyPlyt = true;
  Maluj(f);
  EXPECT_EQ(Ile(etykieta), 0);
  if (!f.RozneOdczyty.Checked()) f.RozneOdczyty.Click();
  ASSERT_TRUE(w.Rysunek.Pokaz.RozneOdczyty);
  Maluj(f);
  EXPECT_EQ(Ile(etykieta), 1);
}

// Over the reinforcement the status bar and the printed caption name the
// envelope rule of the design set, byte 580 of its .ZBO record (1 "Automat
// wg EN", 2 "Kombinace wg EN" in the status bar and "Kombinacje wg EN" on
// the picture, 3 sums, 4 "Wybór ze stałych"), whatever
// the envelope menu holds; the values are design ones ("-" for the two EN
// rules). Each rule is written to the set and the picture shown again.
TEST_F(NakladkiElementow, TheReinforcementNamesTheEnvelopeRuleOfItsDesignSet) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Warstwa.Zbrojenie);
  // The set designed over the envelope, which is shown.
  w.ZelbetPlyt.AktualneDaneZelb.Wariant = 0;
  w.BiezacyWariant = 0;
  struct Zasada {
    std::uint8_t bajt;
    const char *panel, *wartosci, *wydruk;
  };
  for (const Zasada& z : {Zasada{1, "Automat wg EN", "-", "Obwiednia - Automat wg EN"},
                          Zasada{2, "Kombinace wg EN", "-", "Obwiednia - Kombinacje wg EN"},
                          Zasada{3, "Sumowanie", "Obliczeniowe", "Obwiednia - Przez sumowanie"},
                          Zasada{4, "Wybór ze stałych", "Obliczeniowe", "Obwiednia - Wybór ze stałych"}}) {
    SCOPED_TRACE(z.panel);
    w.ZelbetPlyt.AktualneDaneZelb.RodzajObwiedni = z.bajt;
    f.OpiszWariant();
    EXPECT_EQ(f.StatusBar1.Panels[1].Text, z.panel);
    EXPECT_EQ(f.StatusBar1.Panels[2].Text, z.wartosci);
    w.Rysunek.Cel = wyniki::CelRysunku::Eksport;
    ui::RecordingCanvas c(w.Rysunek.SzerokoscRysunku, w.Rysunek.WysokoscRysunku);
    wyniki::RysujWyniki(w, c, w.Rysunek.SzerokoscRysunku, w.Rysunek.WysokoscRysunku);
    const std::vector<ui::DrawOp>& ops = c.Ops();
    EXPECT_TRUE(std::any_of(ops.begin(), ops.end(), [&z](const ui::DrawOp& op) {
      return op.Kind == ui::DrawKind::TextOut && op.Text.rfind(z.wydruk, 0) == 0;
    }));
  }
}

}  // namespace
}  // namespace qd6::droga
