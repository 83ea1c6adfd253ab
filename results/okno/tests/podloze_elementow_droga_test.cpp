// The subgrade layer's element maps in the results window: the 6 m x 6 m
// free plate of the road tests on a Winkler subsoil of k = 20 MPa/m, loaded
// by node forces of the nodes' quarters of the elements around them, so
// that it settles rigidly by w = q / k and the subsoil presses back q under
// every element; solved by the real Kalder6 and opened in the results
// window. "Ekwiwalentne" divides the pressure (capped at the dialog's
// value) by the settlement, which gives k back; "Głębokość" maps the depth
// of the active subsoil of each element's subgrade record.
#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

#include "common/plik_zadania.h"
#include "common/rekordy_podpor.h"
#include "common/rekordy_wynikow.h"
#include "results/okno/dialog_ekwiwalentu.h"
#include "results/okno/podloze_okna.h"
#include "results/okno/tests/plyta_w_oknie.h"

namespace qd6::droga {
namespace {

constexpr double kK = 20;  // MPa/m

class PodlozeElementow : public PlytaWOknie {
 protected:
  // The plate under `razy` times q as node forces, on the subsoil of every
  // element, solved.
  void Rozwiaz(double razy) {
    H().RodzajPodloza = 3;
    ASSERT_NO_FATAL_FAILURE(Plyta(kN, false));
    SchematSilWezlowych("");
    ASSERT_EQ(P_().SKU.ZapiszWszystkie(SilyUdzialow(razy * kQ)), StanPliku::Ok);
    TPodloze typ{};
    typ.Numer = 1;
    typ.C = static_cast<float>(kK);
    ASSERT_EQ(P_().TGR.ZapiszWszystkie(std::vector<TPodloze>{typ}), StanPliku::Ok);
    std::vector<TPodlozeElementu> egr(kN * kN);
    for (int e = 0; e < kN * kN; ++e) egr[e].Element = e + 1, egr[e].Opis = 1;
    ASSERT_EQ(P_().EGR.ZapiszWszystkie(egr), StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Licz());
  }
  // The results window opened on it, the subgrade layer entered.
  void WejdzWWarstwe() {
    PlytaWOknie::Otworz(false);
    // The equivalent-subgrade dialog answered with the values of the test.
    auto komunikat = ui::App().ModalHandler;
    ui::App().ModalHandler = [this, komunikat](ui::Form& f) {
      komunikat(f);
      auto* d = dynamic_cast<wyniki::TFormEkwiwalent*>(&f);
      if (!d) return;
      ++dialogi;
      if (granica < 0) {
        d->SpeedButtonAnuluj.Click();
        return;
      }
      d->SpinEditPrzedzialy.SetValue(przedzialy);
      d->SpinEditGranica.SetValue(granica);
      d->ButtonOK.Click();
    };
    okno->SpeedButtonOdpory.Click();
    ASSERT_TRUE(wyniki::Stan().Warstwa.Podloze);
  }
  // The equivalent coefficient of a plate under `razy` times q with the
  // pressures capped at `g` kPa: `oczekiwane` on every element.
  void Ekwiwalentne(double razy, int g, double oczekiwane) {
    ASSERT_NO_FATAL_FAILURE(Rozwiaz(razy));
    ASSERT_NO_FATAL_FAILURE(WejdzWWarstwe());
    wyniki::Wyniki& w = wyniki::Stan();
    ASSERT_TRUE(Pozycja("Ekwiwalentne").Visible());
    EXPECT_FALSE(Pozycja("GlebokoscCalki").Visible()) << "no layered subsoil";

    granica = -1;
    Pozycja("Ekwiwalentne").Click();
    EXPECT_EQ(dialogi, 1);
    EXPECT_FALSE(w.Plaskie.Menu.Ekwiwalentne) << "cancelled";
    EXPECT_EQ(w.Plaskie.JednostkaMapy, "kPa");

    granica = g;
    Pozycja("Ekwiwalentne").Click();
    EXPECT_TRUE(Pozycja("Ekwiwalentne").Checked());
    EXPECT_TRUE(Pozycja("MapyOdp").Checked());
    EXPECT_TRUE(Pozycja("Odpor").Checked());
    EXPECT_EQ(w.Plaskie.GranicaEkwiwalentna, g);
    EXPECT_EQ(w.Plaskie.JednostkaMapy, "MPa/m");
    ASSERT_EQ(w.Plaskie.WartosciMapy.size(), static_cast<std::size_t>(kN * kN + 1));
    for (int e = 1; e <= kN * kN; ++e) {
      EXPECT_NEAR(w.Plaskie.WartosciMapy[e], oczekiwane, 1e-3 * oczekiwane) << e;
      EXPECT_EQ(w.Plaskie.ElementyNaMapie[e], 1) << e;
    }
    EXPECT_EQ(P().LabelJedn->Caption(), "MPa/m");

    // A second click goes back to the pressure.
    Pozycja("Ekwiwalentne").Click();
    EXPECT_FALSE(Pozycja("Ekwiwalentne").Checked());
    EXPECT_EQ(w.Plaskie.JednostkaMapy, "kPa");
    EXPECT_NEAR(w.Plaskie.WartosciElementowMapy.at(1), razy * kQ, 1e-3 * kQ);
    EXPECT_EQ(dialogi, 2);
  }
  ui::MenuItem& Pozycja(const char* nazwa) { return *okno->Podloze->Odp.Pozycja(nazwa); }
  int dialogi = 0, przedzialy = 1, granica = 1000;
};

// Under q the plate settles q / k = 0.5 mm and the equivalent coefficient
// of every element is q / w = k = 20 MPa/m; cancelling the dialog changes
// nothing.
TEST_F(PodlozeElementow, EquivalentCoefficientGivesTheSpringStiffnessBack) { Ekwiwalentne(1, 1000, kK); }

// Under 3q with the pressures capped at 10 kPa: 10 kPa / 1.5 mm = 6.67 MPa/m.
TEST_F(PodlozeElementow, EquivalentCoefficientTakesTheCappedPressure) { Ekwiwalentne(3, 10, 10 / 1.5); }

// The depth of the active subsoil that the subgrade records carry (written
// here, 0.1 m per element number, as a layered subsoil's run leaves it) is
// mapped element by element in metres; a task with node springs (.SWZ)
// shows the pressure map however the item stands.
TEST_F(PodlozeElementow, DepthOfTheActiveSubsoilIsMappedByElement) {
  ASSERT_NO_FATAL_FAILURE(Rozwiaz(1));
  PlikZadania swg((folder_ / "Test.SWG").string(), sizeof(TWynikPodloza));
  std::vector<TWynikPodloza> rek;
  ASSERT_EQ(swg.CzytajWszystkie(rek), StanPliku::Ok);
  ASSERT_EQ(rek.size(), static_cast<std::size_t>(kN * kN));
  for (TWynikPodloza& r : rek) r.Glebokosc = 0.1 * r.Element;
  ASSERT_EQ(swg.ZapiszWszystkie(std::span<const TWynikPodloza>(rek)), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(PlytaWOknie::Otworz(false));
  wyniki::Wyniki& w = wyniki::Stan();
  // The item is offered for a layered subsoil.
  w.NaglowekZadania.RodzajPodloza = 1;
  okno->SpeedButtonOdpory.Click();
  ASSERT_TRUE(w.Warstwa.Podloze);
  ASSERT_TRUE(Pozycja("GlebokoscCalki").Visible());
  Pozycja("GlebokoscCalki").Click();
  EXPECT_TRUE(Pozycja("GlebokoscCalki").Checked());
  EXPECT_TRUE(w.Menu.GlebokoscCalki);
  EXPECT_EQ(w.Plaskie.JednostkaMapy, "m");
  for (int e = 1; e <= kN * kN; ++e)
    EXPECT_NEAR(w.Plaskie.WartosciMapy.at(e), 0.1 * e, 1e-9) << e;
  EXPECT_EQ(P().LabelJedn->Caption(), "m");
  EXPECT_NE(Rysunek().FindText("Głębokość całkowania przy liczeniu osiadania"), nullptr);
  // "Odczyt wartości" at the element around (2,75; 2,75) m, the 66th
  // (row 6, column 6 of 12), labels its depth, 6,6 m.
  Pozycja("OdczytOdporu").Click();
  const int e66 = ElementW(w, 2.75, 2.75);
  ASSERT_EQ(e66, 66);
  Wybierz(e66);
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  EXPECT_NE(Rysunek().FindText("6,6m"), nullptr) << Rysunek().Listing().substr(0, 3000);
  // As isolines: the depths averaged at the nodes, between the least and
  // the greatest element's 0.1 and 14.4 m, in metres.
  Pozycja("WarstwiceOdp").Click();
  EXPECT_TRUE(w.Menu.GlebokoscCalki);
  ASSERT_TRUE(okno->PanelWLegenda.Visible());
  EXPECT_EQ(P().LabelWjedn->Caption(), "m");
  // Each label is "k (level)".
  int poziomy = 0;
  for (const auto& l : P().EtykietyW)
    if (l->Visible()) {
      const std::string t = l->Caption();
      const std::size_t i = t.find('(');
      ASSERT_NE(i, std::string::npos) << t;
      const double v = Liczba(t.substr(i + 1));
      EXPECT_GE(v, 0.1 - 1e-9) << t;
      EXPECT_LE(v, 14.4 + 1e-9) << t;
      ++poziomy;
    }
  EXPECT_GT(poziomy, 0);

  const std::vector<TWynikDodatkowy> swz(1);
  ASSERT_EQ(PlikZadania((folder_ / "Test.SWZ").string(), sizeof(TWynikDodatkowy))
                .ZapiszWszystkie(std::span<const TWynikDodatkowy>(swz)),
            StanPliku::Ok);
  okno->PaintBoxSzkicPaint();
  EXPECT_EQ(w.Plaskie.JednostkaMapy, "kPa");
  EXPECT_NEAR(w.Plaskie.WartosciElementowMapy.at(1), kQ, 1e-3 * kQ);
}

}  // namespace
}  // namespace qd6::droga
