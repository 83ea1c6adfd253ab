// The calculation driver on a two-span beam with given forces, and the
// failure codes of a point.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>

#include "results/design/zelbet/kalkulator_model.h"
#include "results/design/zelbet/tests/pomocnicze.h"

namespace qd6::zelbet {
namespace {

// Two spans of 6 m, 11 places a span (0.6 m apart, the support places
// repeated), supports of zero extent at both ends of every span. Section
// 0.30 x 0.50, covers 0.03, φ16 bottom, φ20 top, 2φ8 stirrups of A-0, B25,
// longitudinal 34GS. Forces of a continuous beam under q = 35 kN/m:
// M(x) = 78.75·x - 17.5·x² in span 1 (mirrored in span 2), V(x) = 78.75 - 35·x.
struct Belka {
  std::unique_ptr<TKalkulator> k;
  explicit Belka(double q = 35.0) {
    k = std::make_unique<TKalkulator>(test::Biblioteka());
    TKalkulator& c = *k;
    c.PrzekrojZelbetowy = {0.3, 0.3, 0.3, 0, 0, 0.5, 0.03, 0.03, 0.020, 0.016, 0.008, 2, 6};
    c.PrzekrojPoczatkowy = {0.3, 0.3, 0.3, 0.5, 0, 0, 25000};
    UstawBetonKlasy(2, "B25", c.Beton);
    c.Beton.AlfaC = 1.0;
    UstawStal(10, c.StalPodluzna);
    UstawStal(0, c.StalPoprzeczna);
    c.Opcje.SilyKrawedziowe = false;
    c.LiczbaPrzesel = 2;
    c.KoniecPrzesla[0] = 0;
    c.OstatnieMiejscePrzesla[0] = 0;
    const double RA = 3.0 * q * 6.0 / 8.0;
    for (int j = 1; j <= 2; ++j) {
      c.KoniecPrzesla[j] = 6.0 * j;
      c.OstatnieMiejscePrzesla[j] = 11.0 * j;
      for (int m = 0; m <= 10; ++m) {
        const int i = 11 * (j - 1) + m;
        const double xl = 0.6 * m;             // from the start of the span
        const double xs = j == 1 ? xl : 6 - xl;  // from the outer support
        TPolozenieMiejsca& p = c.PolozeniaMiejsc[i];
        p.X = 6.0 * (j - 1) + xl;
        p.PodporaLewa = m == 10 ? 0.0 : -1.0;
        p.PodporaPrawa = m == 0 ? 0.0 : -1.0;
        const double M = RA * xs - q * xs * xs / 2;
        const double V = (RA - q * xs) * (j == 1 ? 1 : -1);
        UstawGrupe(c.GrupaM, i, M);
        UstawGrupe(c.GrupaT, i, V);
      }
    }
  }
  static void UstawGrupe(TGrupaSil& g, int i, double v) {
    g.MaxObl[i] = std::max(v, 0.0);
    g.MinObl[i] = std::min(v, 0.0);
    g.MaxCalk[i] = g.MaxDlug[i] = 0.7 * std::max(v, 0.0);
    g.MinCalk[i] = g.MinDlug[i] = 0.7 * std::min(v, 0.0);
  }
  void Wszedzie(TGrupaSil& g, double v) {
    for (int i = 0; i < 22; ++i) UstawGrupe(g, i, v);
  }
};

TEST(Obliczenia, TwoSpanBeamGoverningBarsAgreeWithTheHandCheck) {
  Belka b;
  TKalkulator& k = *b.k;
  bool pokazano = false;
  k.PokazWyniki = [&] { pokazano = true; };
  k.PrzygotujPrzesla();
  ASSERT_EQ(k.RodzajPreta, 1);
  // alim of 6 m spans: 6/200 = 0.03; points 0.24 m apart.
  EXPECT_NEAR(k.UgiecieGraniczne[1], 0.03, 1e-12);
  EXPECT_NEAR(k.PunktyRobocze[1][9].X, 2.16, 1e-12);
  k.Oblicz();
  ASSERT_TRUE(k.WynikiDostepne) << k.StatusTekst;
  EXPECT_TRUE(pokazano);
  EXPECT_EQ(k.StatusTekst, "Przekrój poprawny");
  EXPECT_TRUE(k.StatusZielony);

  // Span 1, point 9, x = 2.16: between the places at 1.8 (M = 85.05) and 2.4 (M = 88.2),
  // M = 85.05 + 3.15/0.6·0.36 = 86.94 kNm, no hogging. Closed solution for φ16 bottom bars:
  // 2 bars 63.72, 3 bars 93.96 kNm -> 3 bottom bars, no top bars.
  const TWynikPunktu& p9 = k.PunktyWyniku[1][9];
  EXPECT_EQ(p9.Obliczony, 1);
  EXPECT_EQ(p9.Poprawny, 1);
  EXPECT_EQ(p9.LiczbaDolnych, 3);
  EXPECT_EQ(p9.LiczbaGornych, 0);
  EXPECT_EQ(p9.LiczbaDolnychZeZginania, 3);

  // Span 1, point 25, x = 5.99999 at the inner support: M = -85.05 + (-72.45/0.6)·0.59999
  // = -157.4988 kNm. Closed solution for φ20 top bars (d = 0.46): 3 bars 141.37, 4 bars
  // 180.98 kNm -> 4 top bars, no bottom bars.
  const TWynikPunktu& p25 = k.PunktyWyniku[1][25];
  EXPECT_EQ(p25.LiczbaDolnych, 0);
  EXPECT_EQ(p25.LiczbaGornych, 4);
  // The second span mirrors the first: its point 0 sits at the same support.
  EXPECT_EQ(k.PunktyWyniku[2][0].LiczbaGornych, 4);
  EXPECT_EQ(k.PunktyWyniku[2][16].LiczbaDolnych, 3);  // x = 6 + 3.84, mirror of 2.16

  // Stirrups at point 25: VSd = 131.2497 kN; Asw = 2·π·0.008²/4 = 1.005310e-4,
  // ρw,min = 0.08·√20/220 = 0.00162623, limit Asw/(ρw,min·0.3) + 0.001 = 0.2070612.
  // Top side (d = 0.5 - 0.04 = 0.46): VRd3 = 1.005310e-4·190000·0.414/s >= 131.2497 needs
  // s <= 0.060250; stepping by 1 mm from 0.2070612 gives 0.0600612. Bottom side (d = 0.5):
  // s <= 0.065489 -> 0.0650612. Governing 0.0600612, Asw/s = 1.673808e-3.
  EXPECT_NEAR(p25.RozstawStrzemion, 0.0600612, 1e-6);
  EXPECT_NEAR(p25.GestoscStrzemion, 1.0053096e-4 / 0.0600612, 1e-8);
  // With SGU off no deflection is computed.
  EXPECT_EQ(k.UgiecieObliczone[1], 0);
}

struct Awaria {
  const char* opis;
  std::function<void(Belka&)> ustaw;
  int kod;
};

TEST(Obliczenia, FailureCodesAppearWhereTheInputForcesThem) {
  const Awaria przypadki[] = {
      // A moment no 0.30 x 0.50 section can carry: bars stop fitting -> -1.
      {"nosnosc",
       [](Belka& b) {
         b.k->Opcje.RozmiescPrety = true;
         b.Wszedzie(b.k->GrupaM, 3000);
       },
       -1},
      // VRd2 = 0.552·13300·0.3·0.9·0.462·0.5 = 457.9 kN < 2000 kN -> -2.
      {"scinanie", [](Belka& b) { b.Wszedzie(b.k->GrupaT, 2000); }, -2},
      // A limit crack width of 0 with one layer: counts run to 401 -> -3 (no shear, so no
      // diagonal crack to check first).
      {"rysy",
       [](Belka& b) {
         b.k->Opcje.SguRysy = true;
         b.k->ParametrySGU.WLim = 0;
         b.Wszedzie(b.k->GrupaM, 80);
         b.Wszedzie(b.k->GrupaT, 0);
       },
       -3},
      // An elastic deflection of 1 m: no reinforcement brings it to 0.03 m -> -4.
      {"ugiecie",
       [](Belka& b) {
         b.k->Opcje.SguUgiecie = true;
         for (int i = 0; i < 22; ++i) {
           const double x = std::fmod(b.k->PolozeniaMiejsc[i].X, 6.0000001);
           b.k->GrupaU.MaxDlug[i] = b.k->GrupaU.MaxCalk[i] = -std::sin(3.14159265 * x / 6.0);
         }
       },
       -4},
      // TRd1 = 78.94 kNm of the 0.30 x 0.50 section < 100 kNm -> -5.
      {"skrecanie",
       [](Belka& b) {
         b.k->Opcje.SgnSkrecanie = true;
         b.Wszedzie(b.k->GrupaMs, 100);
       },
       -5},
  };
  for (const Awaria& a : przypadki) {
    SCOPED_TRACE(a.opis);
    Belka b;
    a.ustaw(b);
    TKalkulator& k = *b.k;
    k.PrzygotujPrzesla();
    k.Oblicz();
    EXPECT_FALSE(k.WynikiDostepne);
    EXPECT_TRUE(k.StatusCzerwony);
    EXPECT_EQ(k.StatusTekst, "Błąd - nośność");
    EXPECT_EQ(k.WynikBiezacy.LiczbaDolnych, a.kod);
    EXPECT_EQ(k.WynikBiezacy.LiczbaGornych, a.kod);
  }
}

TEST(Obliczenia, TorsionViewOfThePoints) {
  Belka b;
  TKalkulator& k = *b.k;
  k.Opcje.SgnSkrecanie = true;
  b.Wszedzie(k.GrupaT, 0);
  b.Wszedzie(k.GrupaMs, 10);
  k.PrzygotujPrzesla();
  k.Oblicz();
  ASSERT_TRUE(k.WynikiDostepne) << k.StatusTekst;
  // TSd = 10 kNm, no shear. Ak = (0.3 - 0.09375)·(0.5 - 0.09375) = 0.083789, TRd1 = 57.67 kNm;
  // TRd2(s) = 2·Ak·190000·5.0265e-5/s = 1.60044/s >= 10 first at s = 0.160 (1 mm steps from 1.0);
  // Asl = 10.00278·1.6/(2·Ak·350000) = 2.7287e-4 = 1.36 bars of φ16 -> 1 bar a face;
  // Asw/s = 2·5.0265e-5/0.160 = 6.2832e-4.
  const TWynikPunktu& t = k.PunktySkrecania[1][12];
  EXPECT_EQ(t.LiczbaDolnych, 1);
  EXPECT_EQ(t.LiczbaGornych, 1);
  EXPECT_NEAR(t.RozstawStrzemion, 0.160, 1e-9);
  EXPECT_NEAR(t.GestoscStrzemion, 6.2832e-4, 1e-8);
  EXPECT_EQ(t.LiczbaDolnychZeZginania, 0);
  EXPECT_EQ(t.LiczbaDolnychZeSkrecania, 1);
  // The bending view keeps the bending bars.
  EXPECT_EQ(k.PunktyWyniku[1][9].LiczbaDolnych, 3);
}

TEST(Obliczenia, SpanPreparationLimitsAndEdgeSampling) {
  Belka b;
  TKalkulator& k = *b.k;
  // Spans 6.0, 6.5, 8.0 and 5.0 m give alim 0.030, 0.030, 0.032, 0.025.
  const double dl[] = {6.0, 6.5, 8.0, 5.0}, alim[] = {0.030, 0.030, 0.032, 0.025};
  for (int i = 0; i < 4; ++i) {
    k.KoniecPrzesla[2] = 6.0 + dl[i];
    for (int m = 0; m <= 10; ++m) k.PolozeniaMiejsc[11 + m].X = 6.0 + dl[i] * m / 10.0;
    k.PrzygotujPrzesla();
    EXPECT_NEAR(k.UgiecieGraniczne[2], alim[i], 1e-12) << dl[i];
  }
  // Supports of 0.15 at the start and 0.2 at the end with the edge option: a 6 m span is
  // sampled from 0.15 to 5.8 m in 25 steps.
  Belka c;
  c.k->Opcje.SilyKrawedziowe = true;
  c.k->PolozeniaMiejsc[0].PodporaPrawa = 0.15;
  c.k->PolozeniaMiejsc[10].PodporaLewa = 0.2;
  c.k->PrzygotujPrzesla();
  EXPECT_NEAR(c.k->PunktyRobocze[1][0].X, 0.15 + 0.00001, 1e-12);
  EXPECT_NEAR(c.k->PunktyRobocze[1][25].X, 5.8 - 0.00001, 1e-12);
  EXPECT_NEAR(c.k->PunktyRobocze[1][1].X - c.k->PunktyRobocze[1][0].X, 5.65 / 25 - 0.00001, 1e-12);
}

TEST(Obliczenia, CompressionMakesAColumnAndTensionForbidsTheCalculation) {
  Belka b;
  TKalkulator& k = *b.k;
  // 0.08·fck·Ac = 0.08·20000·0.15 = 240 kN.
  b.Wszedzie(k.GrupaN, -240);
  k.PrzygotujPrzesla();
  EXPECT_EQ(k.RodzajPreta, 1);
  EXPECT_EQ(k.ObliczeniaDozwolone, 1);
  k.GrupaN.MinObl[5] = -300;
  k.PrzygotujPrzesla();
  EXPECT_EQ(k.RodzajPreta, 0);
  k.GrupaN.MaxObl[5] = 10;
  k.PrzygotujPrzesla();
  EXPECT_EQ(k.ObliczeniaDozwolone, 0);
}

TEST(Obliczenia, CantileverDeflectionFromTheSupportAndHoggingDecisiveSection) {
  Belka b;
  TKalkulator& k = *b.k;
  k.LiczbaPrzesel = 1;
  k.PolozeniaMiejsc[10].PodporaLewa = -1;  // free end
  for (int m = 0; m <= 10; ++m) {
    const double x = 0.6 * m;
    Belka::UstawGrupe(k.GrupaM, m, -50.0 * (1.0 - x / 6.0));
    k.GrupaU.MaxDlug[m] = k.GrupaU.MaxCalk[m] = -0.01 * x / 6.0;  // deflection growing to the tip
  }
  k.PrzygotujPrzesla();
  // Uncracked stiffness of the plain 0.30 x 0.50 section: 30e6·0.003125 = 93750 kNm²; the numerator
  // -u·EI grows linearly, the chord is flat at the supported end, so the largest relative value is
  // at the tip: 0.01·93750·(6 - 2e-5)/6 = 937.49688, at the nominal abscissa 6.0.
  EXPECT_NEAR(k.MaxUgiecieWzgl[1], 937.49688, 1e-4);
  EXPECT_NEAR(k.XMaxUgieciaWzgl[1], 6.0, 1e-12);
  // Only hogging moments: the decisive section is the most negative moment, at the support.
  EXPECT_NEAR(k.XUgiecia[1], 0.00001, 1e-12);
}

TEST(Obliczenia, PointExactlyAtAPlaceTakesItsValue) {
  Belka b;
  TKalkulator& k = *b.k;
  k.XBiezace = 1.8;
  k.SilyWPunkcie();
  EXPECT_EQ(k.NumerPrzeslaBiez, 1);
  EXPECT_EQ(k.LiczbaOdcinkow, 10);
  EXPECT_DOUBLE_EQ(k.PunktBiezacy.Sily.MMaxObl, 78.75 * 1.8 - 17.5 * 1.8 * 1.8);
  // A point exactly on the inner support belongs to the span that ends there.
  k.XBiezace = 6.0;
  k.SilyWPunkcie();
  EXPECT_EQ(k.NumerPrzeslaBiez, 1);
}

}  // namespace
}  // namespace qd6::zelbet
