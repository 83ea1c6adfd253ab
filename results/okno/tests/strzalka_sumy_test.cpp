// The deflection sag and the sums of forces on a simply supported beam
// solved by the real editor and solver: 6 m span in four bars of 1.5 m,
// both ends held along X and Z and free to turn, the concrete 30x40
// section of the suite's frames, self-weight only. By hand:
//   q = 25 kN/m3 · 0.12 m2 = 3 kN/m; a plane frame bends about the
//   section's z axis: EI = 3e7 kN/m2 · 40·30³/12 cm4 = 27,000 kNm2;
//   w(x) = q x (L³ − 2 L x² + x³) / 24EI (the nodes of beam elements carry
//   the exact deflection):
//     mid-span 5 q L⁴ / 384 EI = 5·3·1296 / 10,368,000 m = 1.875 mm,
//     quarter points 3·1.5·192.375 / 648,000 m = 1.3359 mm;
//   f/L = 6 m / 1.875 mm = 1/3200;
//   the load 3 kN/m · 6 m = 18 kN down, each support 9 kN up; the design
//   values take the self-weight case's factor 1.1: 19.8 kN.
#include <cmath>
#include <vector>

#include "common/plik_zadania.h"
#include "common/rekordy_podpor.h"
#include "editor/okno/przyklad/rama_przykladowa.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/listy/strzalka.h"
#include "results/okno/tests/listy_testowe.h"
#include "ui/canvas_recording.h"
#include "results/widok.h"
#include "results/okno/warianty/warianty_okna.h"

namespace qd6::wyniki::test {
namespace {

bool ZapiszBelke(const std::string& folder, const std::string& nazwa) {
  if (!edytor::przyklad::ZapiszRamePlaska(folder, nazwa, {{0, 0, 0}, {1.5, 0, 0}, {3, 0, 0}, {4.5, 0, 0}, {6, 0, 0}},
                                          {{1, 2}, {2, 3}, {3, 4}, {4, 5}}, {1, 5}))
    return false;
  // Pins: the turn of both ends is free.
  PlikZadania pod(folder + "/" + nazwa + ".POD", sizeof(TPodpora));
  std::vector<TPodpora> p;
  if (pod.CzytajWszystkie(p) != StanPliku::Ok) return false;
  for (TPodpora& s : p) s.Stopnie[4] = 0;
  return pod.ZapiszWszystkie(p) == StanPliku::Ok;
}

class StrzalkaISumy : public Listy {
 protected:
  std::unique_ptr<TFormWyniki> Belka() {
    Rozwiazana("Belka", "belka", ZapiszBelke);
    return Otworz("Belka");
  }
  // The last label painted on the sag dialog's diagram.
  static std::string Opis(TFormStrzalka& s) {
    const auto t = dynamic_cast<ui::RecordingCanvas&>(s.PaintBoxStrz.Canvas()).Texts();
    return t.empty() ? std::string() : t.back();
  }
  // The sag dialog as it opens: its offered directions (the chosen one
  // starred), its label, then its list saved under `nazwa`.
  void ObsluzStrzalke(const std::string& nazwa) {
    obslugaOkna = [this, nazwa](ui::Form& form) {
      if (ZapiszListe(form, nazwa)) return;
      auto* s = dynamic_cast<TFormStrzalka*>(&form);
      if (!s) return;
      ++otwarteStrzalki;
      for (ui::RadioButton* b : {&s->RadioButtonX, &s->RadioButtonY, &s->RadioButtonZ, &s->RadioButtonYe,
                                 &s->RadioButtonZe, &s->RadioButtonMax})
        if (b->Visible()) przyciski += b->Caption() + (b->Checked() ? "*" : "") + " ";
      opis = Opis(*s);
      s->SpeedButtonLista.Click();
      s->ButtonOK.Click();
    };
  }
  // A list's number cell with its unit behind it ("19,8kN").
  static double Suma(const std::string& s, const std::string& jednostka) {
    EXPECT_EQ(s.substr(s.size() - jednostka.size()), jednostka) << s;
    return Liczba(s.substr(0, s.size() - jednostka.size()));
  }
  int otwarteStrzalki = 0;
  std::string przyciski, opis;
};

// The sag command ticks the segment tool; the span is picked by clicking
// its end nodes 1 and 5.
TEST_F(StrzalkaISumy, SagOfTheBeamPickedByASegmentFollowsTheHandWorkedDeflectionLine) {
  auto f = Belka();
  Warstwa(*f, f->SpeedButtonUgiecia);
  f->MenuUgiec->StrzalkaUgiec.Click();
  EXPECT_TRUE(f->OdcinekWybor.Checked());
  EXPECT_FALSE(f->OknoWybor.Checked());
  ObsluzStrzalke("strzalka");
  const auto& p = PunktyWezlowNaRysunku(Stan());
  ASSERT_GE(p.size(), 5u);
  // A click beside every node adds nothing; one node is not yet a span.
  Kliknij(*f, {p[0].X + (p[1].X - p[0].X) / 2, p[0].Y - 40});
  Kliknij(*f, p[0]);
  EXPECT_EQ(otwarteStrzalki, 0);
  Kliknij(*f, p[4]);
  ASSERT_EQ(otwarteStrzalki, 1);
  // A plane frame offers X, Z, the bar's y` and z` and the resultant; the
  // sag is largest along Z.
  EXPECT_EQ(przyciski, "X Z* y` z` Max ");
  EXPECT_EQ(opis, "fZ=1,875mm; f/L=1/3200");
  ASSERT_EQ(otwarteListy, 1);
  const ListaZPliku l = Czytaj("strzalka.TXT");
  EXPECT_EQ(l.podpis.rfind("Lista strzałki ugięcia (char.)", 0), 0u) << l.podpis;
  EXPECT_EQ(l.naglowki, (std::vector<std::string>{"Nr", "L[m]", "f[mm]"}));
  // The five nodes the segment passes, every 1.5 m from 0 to 6 m, each on
  // the deflection line w(x) = x (216 - 12 x² + x³) / 216 mm (q/24EI in
  // mm).
  ASSERT_EQ(l.wiersze.size(), 5u);
  for (int i = 0; i < 5; ++i) {
    const double x = 1.5 * i;
    ASSERT_EQ(l.wiersze[i].size(), 3u);
    EXPECT_EQ(l.wiersze[i][0], std::to_string(i + 1));
    EXPECT_NEAR(Liczba(l.wiersze[i][1]), x, 1e-9);
    EXPECT_NEAR(Liczba(l.wiersze[i][2]), -x * (216 - 12 * x * x + x * x * x) / 216, 0.0006) << x;
  }
  // The pick is over: two more clicks open nothing.
  Kliknij(*f, p[0]);
  Kliknij(*f, p[4]);
  EXPECT_EQ(otwarteStrzalki, 1);
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
}

TEST_F(StrzalkaISumy, SpanPickedBySegmentIsMeasuredFromItsOwnChordAlsoAlongTheBarsAxes) {
  auto f = Belka();
  Warstwa(*f, f->SpeedButtonUgiecia);
  f->MenuUgiec->StrzalkaUgiec.Click();
  // The segment from the support (node 1) to node 4 at 4.5 m, whose
  // deflection w(4.5) = 4.5 · 64.125 / 216 = 1.33594 mm the chord reaches;
  // below the chord node 3 at 3 m lies deepest:
  // w(3) − 3/4.5 · w(4.5) = 1.875 − 0.890625 = 0.984375 mm, and
  // 4.5 m / 0.984375 mm = 4571.
  std::vector<std::string> opisy;
  obslugaOkna = [&](ui::Form& form) {
    auto* s = dynamic_cast<TFormStrzalka*>(&form);
    if (!s) return;
    ++otwarteStrzalki;
    opisy.push_back(Opis(*s));
    // The span's first bar (nodes 1 and 2) gives the local directions: the
    // sag lies in one of them, the other shows none.
    for (ui::RadioButton* b : {&s->RadioButtonYe, &s->RadioButtonZe, &s->RadioButtonMax, &s->RadioButtonX}) {
      ASSERT_TRUE(b->Visible()) << b->Caption();
      b->Click();
      opisy.push_back(Opis(*s));
    }
    s->ButtonOK.Click();
  };
  const auto& p = PunktyWezlowNaRysunku(Stan());
  ASSERT_GE(p.size(), 5u);
  Kliknij(*f, p[0]);
  EXPECT_EQ(otwarteStrzalki, 0);
  Kliknij(*f, p[3]);
  ASSERT_EQ(otwarteStrzalki, 1);
  ASSERT_EQ(opisy.size(), 5u);
  EXPECT_EQ(opisy[0], "fZ=0,9844mm; f/L=1/4571");
  const std::string lokalny = opisy[1] == " Zerowe wartości " ? opisy[2] : opisy[1];
  const std::string zerowy = opisy[1] == " Zerowe wartości " ? opisy[1] : opisy[2];
  EXPECT_EQ(zerowy, " Zerowe wartości ");
  EXPECT_TRUE(lokalny == "fy`=0,9844mm; f/L=1/4571" || lokalny == "fz`=0,9844mm; f/L=1/4571") << lokalny;
  EXPECT_EQ(opisy[3], "f=0,9844mm; f/L=1/4571");
  // The supports hold X: no sag along the beam.
  EXPECT_EQ(opisy[4], " Zerowe wartości ");
}

TEST_F(StrzalkaISumy, AListStartedWhileTheSpanIsPickedTakesThePick) {
  auto f = Belka();
  Warstwa(*f, f->SpeedButtonUgiecia);
  f->MenuUgiec->StrzalkaUgiec.Click();
  f->MenuUgiec->ListaUgNew.Click();
  ObsluzStrzalke("ugiecia");
  WybierzWszystko(*f);
  EXPECT_EQ(otwarteStrzalki, 0);
  ASSERT_EQ(otwarteListy, 1);
  EXPECT_EQ(Czytaj("ugiecia.TXT").wiersze.size(), 5u);
}

TEST_F(StrzalkaISumy, ForceSumsOfTheVariantBalanceTheReactionSumsCharacteristicAndDesign) {
  auto f = Belka();
  Warstwa(*f, f->SpeedButtonReakcje);
  ZapisujListe("sumy");
  f->Warianty->ListaSumSil.Click();
  ASSERT_EQ(otwarteListy, 1);
  ListaZPliku l = Czytaj("sumy.TXT");
  // Saved, the caption names the shown variant and its values as every
  // list of one variant does.
  EXPECT_EQ(l.podpis, "Sumy sił w wariantach (Charakterystyczne); wariant: 1 (charakterystyczne)");
  // A plane frame in XZ: the loads along X and Z, then the names.
  EXPECT_EQ(l.naglowki, (std::vector<std::string>{"Nr", "X[kN]", "Z[kN]", "Opis"}));
  ASSERT_EQ(l.wiersze.size(), 1u);
  EXPECT_EQ(l.wiersze[0], (std::vector<std::string>{"1", l.wiersze[0][1], l.wiersze[0][2], "Ciężar", "własny"}));
  EXPECT_NEAR(Liczba(l.wiersze[0][1]), 0.0, 1e-3);
  EXPECT_NEAR(Liczba(l.wiersze[0][2]), -18.0, 1e-3);

  // Design values: the load and the reactions that balance it take the
  // same factor.
  f->Warianty->ObliczenWar.Click();
  ZapisujListe("sumy_obl");
  f->Warianty->ListaSumSil.Click();
  l = Czytaj("sumy_obl.TXT");
  EXPECT_EQ(l.podpis, "Sumy sił w wariantach (Obliczeniowe); wariant: 1 (obliczeniowe)");
  ASSERT_EQ(l.wiersze.size(), 1u);
  EXPECT_NEAR(Liczba(l.wiersze[0][2]), -19.8, 1e-3);
  ZapisujListe("reakcje_obl");
  f->ListaReakcji.Click();
  WybierzWszystko(*f);
  l = Czytaj("reakcje_obl.TXT");
  ASSERT_FALSE(l.wiersze.empty());
  const auto& sumy = l.wiersze.back();
  ASSERT_EQ(sumy.size(), 3u);
  EXPECT_EQ(sumy[0], "Sumy");
  EXPECT_NEAR(Suma(sumy[2], "kN"), 19.8, 1e-3);
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
}

TEST_F(StrzalkaISumy, AnAddedVariantSumsItsBaseVariantsByTheirFactors) {
  auto f = Belka();
  ASSERT_NO_FATAL_FAILURE(DefiniujWariantDodany(*f, 1.35f, "Zwiekszony"));
  ZapisujListe("sumy");
  f->Warianty->ListaSumSil.Click();
  ASSERT_EQ(otwarteListy, 1);
  const ListaZPliku l = Czytaj("sumy.TXT");
  // 1.35 × (−18 kN) = −24.3 kN, numbered with its place among the added.
  ASSERT_EQ(l.wiersze.size(), 2u);
  EXPECT_EQ(l.wiersze[0][0], "1");
  EXPECT_NEAR(Liczba(l.wiersze[0][2]), -18.0, 1e-3);
  EXPECT_EQ(l.wiersze[1], (std::vector<std::string>{"2/1", l.wiersze[1][1], l.wiersze[1][2], "Zwiekszony"}));
  EXPECT_NEAR(Liczba(l.wiersze[1][1]), 0.0, 1e-3);
  EXPECT_NEAR(Liczba(l.wiersze[1][2]), -24.3, 1e-3);
}

TEST_F(StrzalkaISumy, ForceSumsWithoutTheSolversSumFileSayThereAreNoResults) {
  auto f = Belka();
  fs::remove(Sciezka("Belka", "SUM"));
  const auto przed = Pliki("Belka");
  ZapisujListe("sumy");
  f->Warianty->ListaSumSil.Click();
  EXPECT_EQ(otwarteListy, 0);
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].Tekst, "Brak wyników");
  EXPECT_TRUE(Zmienione(przed, Pliki("Belka")).empty());
}

}  // namespace
}  // namespace qd6::wyniki::test
