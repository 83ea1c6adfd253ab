// The subgrade layer's element maps in the results window: the 6 m x 6 m
// free plate of the road tests on a Winkler subsoil of k = 20 MPa/m, loaded
// by node forces of the nodes' quarters of the elements around them, so
// that it settles rigidly by w = q / k and the subsoil presses back q under
// every element; solved by the real Kalder6 and opened in the results
// window. "Ekwiwalentne" divides the pressure (capped at the dialog's
// value) by the settlement, which gives k back; "Głębokość" maps the depth
// of the active subsoil of each element's subgrade record.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "common/plik_tekstowy.h"
#include "common/plik_zadania.h"
#include "common/rekordy_podpor.h"
#include "common/rekordy_wynikow.h"
#include "results/czytanie_zadania.h"
#include "results/linie_wykresu.h"
#include "results/okno/grunt/dialog_ekwiwalentu.h"
#include "results/okno/plaskie/dialog_przedzialu.h"
#include "results/okno/wykresy/okno_wykresu.h"
#include "results/okno/grunt/podloze_okna.h"
#include "results/okno/tests/plyta_w_oknie.h"

namespace qd6::droga {
namespace {

constexpr double kK = 20;  // MPa/m

class PodlozeElementow : public PlytaWOknie {
 protected:
  // The plate under `razy` times q as node forces, on the subsoil of every
  // element, solved.
  void Rozwiaz(double razy, const std::function<double(int, int)>& dodatek = nullptr) {
    H().RodzajPodloza = 3;
    ASSERT_NO_FATAL_FAILURE(Plyta(kN, false));
    SchematSilWezlowych("");
    ASSERT_EQ(P_().SKU.ZapiszWszystkie(SilyUdzialow(razy * kQ, dodatek)), StanPliku::Ok);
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
      // The cap starts at the largest pressure, the count at 10.
      pierwszaGranica = d->EditMax.Text();
      pierwszaLiczba = d->EditLiczba.Text();
      d->EditLiczba.SetText(std::to_string(przedzialy));
      d->EditMax.SetText(std::to_string(granica));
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
    // The pressure q = 10 kPa times `razy` under every element.
    EXPECT_EQ(pierwszaGranica, razy == 1 ? "10 kPa" : "30 kPa");
    EXPECT_EQ(pierwszaLiczba, "10");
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
  // The load growing along x, p = q (1 + x / 6 m), as the nodes' shares.
  void RozwiazLiniowe() {
    const double h = kA / kN;
    ASSERT_NO_FATAL_FAILURE(Rozwiaz(1, [h](int i, int j) {
      const double udzial = (i == 0 || i == kN ? 0.5 : 1.0) * (j == 0 || j == kN ? 0.5 : 1.0);
      return kQ * (i * h / kA) * h * h * udzial;
    }));
  }
  ui::MenuItem& Pozycja(const char* nazwa) { return *okno->Podloze->Odp.Pozycja(nazwa); }
  int dialogi = 0, przedzialy = 1, granica = 1000;
  std::string pierwszaGranica, pierwszaLiczba;
};

// Under q the plate settles q / k = 0.5 mm and the equivalent coefficient
// of every element is q / w = k = 20 MPa/m; cancelling the dialog changes
// nothing.
TEST_F(PodlozeElementow, EquivalentCoefficientGivesTheSpringStiffnessBack) { Ekwiwalentne(1, 1000, kK); }

// "Widoki" of the equivalent coefficient: every element a prism over its
// outline lifted by 20 pixels (all values equal the largest, k = q / w =
// 20 MPa/m by hand, so each rises the full 20 · scale of views 1), its top
// drawn 2 pixels wide in the highlight colour, and one aqua label of the
// one distinct value in MPa/m.
TEST_F(PodlozeElementow, EquivalentCoefficientViewLiftsEveryElementAndNamesK) {
  ASSERT_NO_FATAL_FAILURE(Rozwiaz(1));
  ASSERT_NO_FATAL_FAILURE(WejdzWWarstwe());
  wyniki::Wyniki& w = wyniki::Stan();
  Pozycja("Ekwiwalentne").Click();
  ASSERT_TRUE(Pozycja("Ekwiwalentne").Checked());
  ASSERT_TRUE(Pozycja("WidokiOdp").Visible());
  Pozycja("WidokiOdp").Click();
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  const auto& E = w.Rysunek.PunktyEkranu;
  using Rogi = std::vector<std::pair<int, int>>;
  std::vector<Rogi> wieka, oczekiwane;
  for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::Polygon))
    if (op->Pen.Width == 2 && op->Pen.Color == ui::clRed) {
      Rogi r;
      for (const ui::TPoint& q : op->Points) r.emplace_back(q.X, q.Y);
      wieka.push_back(r);
    }
  for (const auto& el : w.ElementyPlaskie) {
    Rogi r;
    for (std::int32_t n : el.Wezly)
      if (n > 0) r.emplace_back(E.at(static_cast<std::size_t>(n - 1)).X, E.at(static_cast<std::size_t>(n - 1)).Y - 20);
    oczekiwane.push_back(r);
  }
  std::sort(wieka.begin(), wieka.end());
  std::sort(oczekiwane.begin(), oczekiwane.end());
  EXPECT_EQ(wieka, oczekiwane);
  std::vector<std::string> etykiety;
  for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::TextOut))
    if (op->Brush.Color == ui::clAqua) etykiety.push_back(op->Text);
  ASSERT_EQ(etykiety.size(), 1u) << Rysunek().Listing().substr(0, 2000);
  std::string liczba = etykiety[0].substr(0, etykiety[0].find(' '));
  std::replace(liczba.begin(), liczba.end(), ',', '.');
  EXPECT_NEAR(std::stod(liczba), kK, 0.005 * kK) << etykiety[0];
  EXPECT_EQ(etykiety[0].substr(etykiety[0].find(' ')), " MPa/m");
}

// "Wykresy" of the subgrade layer (full menu): the plate under a load
// growing along x, p = q (1 + x / 6 m), as the nodes' shares. A free plate
// on Winkler springs carries a linear load by a linear settlement p / k,
// without curvature, so the subsoil presses back p under every element:
// p(x) at the centre of each. The row at y = 2,75 m picked across the
// plate gives those twelve values (to 2 % of q: the edge nodes' lumped
// shares) in the window "Odpór podłoża", in kPa.
TEST_F(PodlozeElementow, DiagramAlongARowReadsThePressureUnderEachElement) {
  ASSERT_NO_FATAL_FAILURE(RozwiazLiniowe());
  ASSERT_NO_FATAL_FAILURE(WejdzWWarstwe());
  ui::MenuItem& wykresy = Pozycja("WykresyOdp");
  EXPECT_FALSE(wykresy.Visible()) << "the full menu only";
  PelneMenu();
  okno->SpeedButtonOdpory.Click();
  ASSERT_TRUE(wykresy.Visible());
  wyniki::Wyniki& w = wyniki::Stan();
  wykresy.Click();
  ASSERT_TRUE(w.LinieWykresu.WyborLiniiWykresu);
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wykres odporów- wybierz linie");
  Klik(Ekran(0.1, 2.75));
  Klik(Ekran(5.9, 2.75));
  wyniki::TFormWykres* d = wyniki::OknoWykresu(*okno);
  ASSERT_NE(d, nullptr) << (komunikaty.empty() ? "" : komunikaty.front());
  std::vector<std::int32_t> wiersz;
  for (int i = 0; i < kN; ++i) wiersz.push_back(ElementW(w, 0.25 + 0.5 * i, 2.75));
  EXPECT_EQ(w.Rysunek.ZbiorWyboru, wiersz);
  const wyniki::TLinieWykresu& l = w.LinieWykresu;
  ASSERT_EQ(l.PunktyWykresu.size(), static_cast<std::size_t>(kN));
  for (int k = 0; k < kN; ++k) {
    const double x = 0.25 + 0.5 * k;
    EXPECT_NEAR(l.PunktyWykresu[static_cast<std::size_t>(k)].Wartosc, kQ * (1 + x / kA), 0.02 * kQ) << "x = " << x;
  }
  d->PaintBox.Paint();
  EXPECT_EQ(d->Caption(), "Odpór podłoża");
  EXPECT_EQ(d->JednostkaWartosci, "[kPa]");
  d->ButtonOK.Click();
  okno->SpeedButtonZakoncz.Click();
  EXPECT_FALSE(w.LinieWykresu.WyborLiniiWykresu);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// "Przedział.." of the pressure map (full menu), under the same growing
// load: the elements' pressures are p(x) = q (1 + x / 6 m) at their
// centres, 10,42 to 19,58 kPa by columns. "Od - do" from 11,67 to
// 15,83 kPa keeps the five columns of centres x = 1,25 .. 3,25 m (12,08
// to 15,42 kPa), 60 elements; "Usunąć" keeps the other 84; "Cały" all.
TEST_F(PodlozeElementow, RangeOfThePressureMapKeepsTheElementsWithin) {
  ASSERT_NO_FATAL_FAILURE(RozwiazLiniowe());
  ASSERT_NO_FATAL_FAILURE(WejdzWWarstwe());
  ui::MenuItem& przedzial = Pozycja("PrzedzialOdp");
  EXPECT_FALSE(przedzial.Visible()) << "the full menu only";
  PelneMenu();
  okno->SpeedButtonOdpory.Click();
  ASSERT_TRUE(Pozycja("MapyOdp").Checked());
  ASSERT_TRUE(przedzial.Visible());
  EXPECT_FALSE(Pozycja("MnoznikOdp").Visible()) << "with the numbers only";
  wyniki::Wyniki& w = wyniki::Stan();
  auto naMapie = [&w] {
    std::vector<double> x;
    for (int e = 1; e <= kN * kN; ++e)
      if (w.Plaskie.ElementyNaMapie.at(e) && w.Plaskie.ElementyWPrzedziale.at(e)) x.push_back(wyniki::SrodekPlaskiego(w, e)[0]);
    return x;
  };
  struct Przypadek {
    const char* opis;
    bool usun, caly;
    std::size_t ile;
    bool (*wewnatrz)(double x);
  };
  const Przypadek przypadki[] = {
      {"kept", false, false, 60, [](double x) { return x > 1 && x < 3.5; }},
      {"removed", true, false, 84, [](double x) { return x < 1 || x > 3.5; }},
      {"whole", false, true, kN * kN, [](double) { return true; }},
  };
  auto poprzedni = ui::App().ModalHandler;
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.opis);
    int dialogiPrzedzialu = 0;
    ui::App().ModalHandler = [&](ui::Form& f) {
      auto* d = dynamic_cast<wyniki::TFormOd_do*>(&f);
      if (!d) return poprzedni(f);
      ++dialogiPrzedzialu;
      if (c.caly) {
        d->RadioButtonCaly.Click();
      } else {
        d->RadioButtonOdDo.Click();
        for (auto [e, t] : {std::pair{&d->EditMax, "15,83"}, std::pair{&d->EditMin, "11,67"}}) {
          e->SetText("");
          for (const char* k = t; *k; ++k) d->PressKey(e, *k == ',' ? 188 : *k, 0, static_cast<ui::KeyChar>(*k));
          d->PressKey(e, 13, 0, '\r');
        }
        (c.usun ? d->RadioButtonUs : d->RadioButtonZos).Click();
      }
      d->ButtonOK.Click();
    };
    przedzial.Click();
    ui::App().ModalHandler = poprzedni;
    EXPECT_EQ(dialogiPrzedzialu, 1);
    const std::vector<double> x = naMapie();
    EXPECT_EQ(x.size(), c.ile);
    for (double xc : x) EXPECT_TRUE(c.wewnatrz(xc)) << xc;
  }
  EXPECT_TRUE(okno->SpeedButtonOdpory.Enabled()) << "the result buttons come back";
}

// Under 3q with the pressures capped at 10 kPa: 10 kPa / 1.5 mm = 6.67 MPa/m.
TEST_F(PodlozeElementow, EquivalentCoefficientTakesTheCappedPressure) { Ekwiwalentne(3, 10, 10 / 1.5); }

// The depth of the active subsoil that the subgrade records carry (written
// here, 0.1 m per element number, as a layered subsoil's run leaves it) is
// mapped element by element in metres, drawn as isolines and as views;
// a task with node springs (.SWZ) shows the pressure map however the item
// stands.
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
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Odczyt głebokości - wybierz miejsce");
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
  // As views: each element a prism of its depth, the deepest, 14,4 m of
  // element 144, labelled in metres; no legend.
  Rysunek().Clear();
  Pozycja("WidokiOdp").Click();
  EXPECT_TRUE(w.Menu.GlebokoscCalki);
  EXPECT_EQ(w.Plaskie.JednostkaMapy, "m");
  EXPECT_NE(Rysunek().FindText("14,4 m"), nullptr) << Rysunek().Listing().substr(0, 3000);
  EXPECT_FALSE(okno->PanelLegenda.Visible());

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

namespace qd6::droga {
namespace {

// The 6 × 6 m free plate on a homogeneous half-space under its own weight,
// solved by the real Kalder6: pressure and settlement vary over the plate,
// so the equivalent moduli differ. Inside the dialog "Pokaż" maps each
// element's modulus = pressure (the layer's map before) / the mean
// settlement of its nodes (from .PRS), worked here at three elements and
// put into 3 intervals widening as s, 2s, 3s; "Zapisz do pliku tekstowego"
// writes the moduli of all elements, read back equal to the map.
class EkwiwalentPolprzestrzeni : public PlytaWOknie {
 protected:
  void ModulyIPlik();
};

void EkwiwalentPolprzestrzeni::ModulyIPlik() {
  wyniki::Wyniki& w = wyniki::Stan();
  okno->SpeedButtonOdpory.Click();
  ASSERT_TRUE(w.Warstwa.Podloze);
  const int E = kN * kN;
  std::vector<TWynikSchematu> u;
  ASSERT_EQ(PlikZadania((folder_ / "Test.PRS").string(), sizeof(TWynikSchematu)).CzytajWszystkie(u), StanPliku::Ok);
  const std::filesystem::path plik = folder_ / "winkler_a";
  std::vector<double> cisnienia, pokazane;
  std::string granica;
  int dialogi = 0;
  auto dalej = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& f) {
    dalej(f);
    auto* d = dynamic_cast<wyniki::TFormEkwiwalent*>(&f);
    if (!d) return;
    ++dialogi;
    cisnienia = w.Plaskie.WartosciElementowMapy;
    granica = d->EditMax.Text();
    d->EditLiczba.SetText("3");
    EXPECT_FALSE(d->SpeedButtonPlik.Enabled());
    d->SpeedButtonPokaz.Click();
    EXPECT_TRUE(d->SpeedButtonPlik.Enabled());
    EXPECT_EQ(w.Plaskie.JednostkaMapy, "MPa/m");
    pokazane = w.Plaskie.WartosciMapy;
    d->EditOpis.SetText("Płyta A");
    ui::App().DialogHandler = [&](ui::CommonDialog& c) {
      EXPECT_EQ(static_cast<ui::SaveDialog&>(c).FileName, "Winkler");
      static_cast<ui::OpenDialog&>(c).Accept(plik.string());
      return true;
    };
    d->SpeedButtonPlik.Click();
    ui::App().DialogHandler = nullptr;
  };
  okno->Podloze->Odp.Pozycja("Ekwiwalentne")->Click();
  ASSERT_EQ(dialogi, 1);
  ASSERT_EQ(cisnienia.size(), static_cast<std::size_t>(E + 1));
  ASSERT_EQ(pokazane.size(), static_cast<std::size_t>(E + 1));
  // The cap starts at the largest pressure, to one decimal (a trailing
  // zero dropped as the program writes numbers).
  double pmax = 0;
  for (int e = 1; e <= E; ++e) pmax = std::max(pmax, cisnienia[e]);
  char t[32];
  std::snprintf(t, sizeof t, "%.1f", pmax);
  std::string oczekiwana = t;
  std::replace(oczekiwana.begin(), oczekiwana.end(), '.', ',');
  if (oczekiwana.size() > 2 && oczekiwana.substr(oczekiwana.size() - 2) == ",0") oczekiwana.resize(oczekiwana.size() - 2);
  EXPECT_EQ(granica, oczekiwana + " kPa");
  // Pressures above the cap as typed count as the cap.
  const double cap = Liczba(granica);

  // By hand: k = p / w [kPa/mm] of every element, w the mean |uz| of its
  // four nodes in mm; kmin, kmax; s = 2 (kmax − kmin) / (3·4); limits
  // kmin, kmin + s, kmin + 3s, kmin + 6s (the last raised by 0,1 %).
  std::vector<double> k(E + 1, 0);
  double kmin = 1e300, kmax = 0;
  for (int e = 1; e <= E; ++e) {
    double s = 0;
    int ile = 0;
    for (int n : w.ElementyPlaskie[e - 1].Wezly)
      if (n >= 1) s += u.at(n - 1).Przemieszczenia[2] * 1000, ++ile;
    ASSERT_EQ(ile, 4) << e;
    k[e] = std::min(cisnienia[e], cap) / (std::fabs(s) / 4);
    kmin = std::min(kmin, k[e]), kmax = std::max(kmax, k[e]);
  }
  ASSERT_GT(kmax, 1.2 * kmin) << "the moduli must differ for the intervals to show";
  const double s = (kmax - kmin) / 6;
  const double L[4] = {kmin, kmin + s, kmin + 3 * s, (kmin + 6 * s) * 1.001};
  std::set<double> klasy;
  for (int e : {1, 6, 66}) {
    double oczekiwane = 0;
    if (k[e] < L[1]) oczekiwane = kmin;
    else if (k[e] < L[2]) oczekiwane = (L[1] + L[2]) / 2;
    else oczekiwane = (L[2] + L[3]) / 2;
    klasy.insert(oczekiwane);
    EXPECT_NEAR(pokazane[e], oczekiwane, 1e-9 * oczekiwane) << "element " << e << ", k = " << k[e];
  }

  EXPECT_GE(klasy.size(), 2u) << "the three elements should not all share one interval";
  // The file: the description, then every element in order with its
  // running number, number and the shown modulus to two decimals.
  EXPECT_FALSE(w.Plaskie.Menu.Ekwiwalentne) << "the file command shows the pressures again";
  ASSERT_FALSE(komunikaty.empty());
  EXPECT_EQ(komunikaty.back(), "Opis podłoża Winklera w pliku");
  std::vector<std::string> linie;
  ASSERT_TRUE(CzytajPlikTekstowy(plik.string() + ".TXT", linie));
  ASSERT_EQ(linie.size(), static_cast<std::size_t>(E + 1));
  EXPECT_EQ(linie[0], "Płyta A");
  for (int e = 1; e <= E; ++e) {
    const std::string& l = linie[static_cast<std::size_t>(e)];
    std::snprintf(t, sizeof t, "%5d  %5d     ", e, e);
    ASSERT_EQ(l.substr(0, 17), t) << l;
    EXPECT_NEAR(Liczba(l.substr(17)), pokazane[e], 0.005 + 1e-9) << l;
    const std::size_t przecinek = l.find(',', 17);
    EXPECT_TRUE(przecinek == std::string::npos || przecinek + 3 >= l.size()) << "at most two decimals: " << l;
  }
}

TEST_F(EkwiwalentPolprzestrzeni, ModuliArePressureOverSettlementInWideningIntervalsAndFileReadsBack) {
  ASSERT_NO_FATAL_FAILURE(PlytaNaPolprzestrzeni());
  ModulyIPlik();
}

// The same on a layered subsoil of two layers, a soft one of 10 MPa over
// 3 m on a stiff one of 60 MPa down to 10 m, the springs found by the
// solver's iteration: each element's modulus is again its pressure over
// the mean settlement of its nodes.
TEST_F(EkwiwalentPolprzestrzeni, OnALayeredSubsoilTheModuliArePressureOverSettlement) {
  ASSERT_NO_FATAL_FAILURE(PlytaNaWarstwach(10, 60));
  ModulyIPlik();
}

}  // namespace
}  // namespace qd6::droga
