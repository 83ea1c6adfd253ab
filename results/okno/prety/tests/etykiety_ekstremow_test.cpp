// The label of the largest bending moment of a beam under its own weight,
// on the screen, on a printed page and in the bar-force list: a span of
// 6 m between a pin at node 2 and a roller at node 3, with overhangs of
// 1 m at both ends (nodes 1 to 4 at x = 0, 1, 7 and 8 m in the XZ plane),
// q = 25 kN/m³ · 0,12 m² = 3 kN/m. The overhangs hang qa²/2 = 1,5 kNm on the
// supports, so the moment at the middle of the span is
// qL²/8 - 1,5 = 12 kNm, at the span bar's middle station (the stations lie
// 0,5 m apart). The diagram's ordinates interpolate between the stations
// at a step of 4 screen pixels, or of the page's pixels, so a label taken
// from them falls short of 12 by a different amount on each target.
#include <algorithm>
#include <string>
#include <vector>

#include "results/okno/tests/listy_testowe.h"
#include "results/rysunki/rysunek.h"
#include "ui/canvas_recording.h"
#include "results/okno/prety/prety_okna.h"

namespace qd6::wyniki::test {
namespace {

bool ZapiszBelkeZeWspornikami(const std::string& folder, const std::string& nazwa) {
  if (!edytor::przyklad::ZapiszRamePlaska(folder, nazwa, {{0, 0, 0}, {1, 0, 0}, {7, 0, 0}, {8, 0, 0}},
                                          {{1, 2}, {2, 3}, {3, 4}}, {}))
    return false;
  Zadanie z;
  PrzypiszPlikiZadania(z, folder, nazwa);
  using edytor::przyklad::PodporaPrzykladu;
  return z.Pliki.POD.ZapiszWszystkie(std::vector<TPodpora>{PodporaPrzykladu(2, {0, 2}), PodporaPrzykladu(3, {2})}) ==
         StanPliku::Ok;
}

class EtykietyEkstremow : public Listy {
 protected:
  std::unique_ptr<TFormWyniki> OtworzBelke() {
    Rozwiazana("Belka", "belka_ze_wspornikami", ZapiszBelkeZeWspornikami);
    return Otworz("Belka");
  }
  // The beam's window showing the bending moments; the texts its picture
  // paints.
  std::unique_ptr<TFormWyniki> OtworzMomenty(std::vector<std::string>& teksty) {
    auto f = OtworzBelke();
    Warstwa(*f, f->SpeedButtonSily);
    f->Prety->MomZg.Click();
    auto& rys = dynamic_cast<ui::RecordingCanvas&>(f->PaintBoxSzkic.Canvas());
    rys.Clear();
    f->PaintBoxSzkicPaint();
    teksty = rys.Texts();
    return f;
  }
};

bool Zawiera(const std::vector<std::string>& teksty, const std::string& t) {
  return std::find(teksty.begin(), teksty.end(), t) != teksty.end();
}

// The screen's label of the moment, and the list at the middle of the
// span: both 12 kNm.
TEST_F(EtykietyEkstremow, ScreenLabelOfTheSpanMomentIsTheMomentAtTheMiddle) {
  std::vector<std::string> teksty;
  auto f = OtworzMomenty(teksty);
  EXPECT_TRUE(Zawiera(teksty, "12kNm") || Zawiera(teksty, "-12kNm")) << ::testing::PrintToString(teksty);
  // The list with the middle of the bar, "M" down.
  f->SpeedButtonMenu.Click();
  obslugaOkna = [this](ui::Form& form) {
    if (auto* d = dynamic_cast<TFormProfil*>(&form)) {
      d->CheckBoxS.Click();
      d->ButtonOK.Click();
      return;
    }
    ZapiszListe(form, "srodek");
  };
  f->Prety->ListaSW.Click();
  Kliknij(*f, Stan().Rysunek.SrodkiPretowEkranu.at(1));
  ASSERT_EQ(otwarteListy, 1);
  const ListaZPliku l = Czytaj("srodek.TXT");
  ASSERT_EQ(l.naglowki, (std::vector<std::string>{"Nr", "N[kN]", "T[kN]", "Mg[kNm]"}));
  ASSERT_EQ(l.wiersze.size(), 3u);
  ASSERT_EQ(l.wiersze[1].size(), 3u);
  EXPECT_NEAR(std::fabs(Liczba(l.wiersze[1][2])), 12, 1e-9);
}

// The painter as a printed page draws the same picture: at 300 dpi a page
// takes an ordinate every round(11,81) = 12 pixels, yet its label is the
// screen's. (The page itself is printed as an image: its text cannot be
// read back.)
TEST_F(EtykietyEkstremow, PageLabelOfTheSpanMomentIsTheScreensLabel) {
  std::vector<std::string> ekran;
  auto f = OtworzMomenty(ekran);
  ASSERT_TRUE(Zawiera(ekran, "12kNm") || Zawiera(ekran, "-12kNm")) << ::testing::PrintToString(ekran);
  TStanRysunku& r = Stan().Rysunek;
  const CelRysunku cel = r.Cel;
  const double skala = r.SkalaStrony;
  r.Cel = CelRysunku::Strona;
  r.SkalaStrony = 300 / 25.4;
  ui::RecordingCanvas strona(r.SzerokoscRysunku, r.WysokoscRysunku);
  RysujWyniki(Stan(), strona, r.SzerokoscRysunku, r.WysokoscRysunku);
  r.Cel = cel;
  r.SkalaStrony = skala;
  const std::vector<std::string> teksty = strona.Texts();
  EXPECT_TRUE(Zawiera(teksty, "12kNm") || Zawiera(teksty, "-12kNm")) << ::testing::PrintToString(teksty);
}

}  // namespace
}  // namespace qd6::wyniki::test
