// The full lists of the bar read-outs with "M" down: "Pełna lista" of bar
// forces and bar stresses, "Pełny odczyt" of the envelope's bar forces and
// the note "Odczytano więcej prętów", on a two-span beam (spans of 6 m
// along X, pinned at 1, 2 and 3, a 0.30 x 0.50 section) with two load
// cases, built through the editor store and solved by the real Kalder6.
//
// Hand values (three-moment equation, V = dM/dx):
// - case 1, permanent, q = 35 kN/m on both spans: over the middle support
//   M = -qL²/8 = -157.5 kNm; the shear at the end of span 1 is
//   3qL/8 - qL = -131.25 kN, at the start of span 2 +131.25 kN;
// - case 2, variable, p = 16 kN/m on span 1 only: M = -pL²/16 = -36 kNm
//   over the middle support; R1 = pL/2 - 36/6 = 42 kN, so the shear at the
//   end of span 1 is 42 - 96 = -54 kN; span 2 carries M from -36 to 0,
//   V = 36/6 = +6 kN.
// Stresses: W = 0.30·0.50²/6 = 0.0125 m³, so M/W over the support is
// 157.5/0.0125 = 12.6 MPa in case 1 and 36/0.0125 = 2.88 MPa in case 2.
#include <algorithm>
#include <array>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/design/kalkulator/tests/zadanie_kalkulatora.h"
#include "results/listy/odczyt_sil.h"
#include "results/listy/odczyty.h"
#include "results/listy/okno_listy.h"
#include "results/okno/tests/porady_listy.h"
#include "results/okno/tests/wymiarowanie_testowe.h"
#include "common/rekordy_przekroju.h"
#include "common/zadanie.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/okno/prety/prety_okna.h"

namespace qd6::wyniki::testy {
namespace {

constexpr double qPelneListyPretow = 35, p = 16, LPelneListyPretow = 6;

std::vector<std::string> Slowa(const std::string& s) {
  std::istringstream in(s);
  std::vector<std::string> v;
  for (std::string x; in >> x;) v.push_back(x);
  return v;
}

class PelneListyPretow : public zelbet::test::ZadanieKalkulatora {
 protected:
  void SetUp() override {
    ZadanieKalkulatora::SetUp();
    ASSERT_NO_FATAL_FAILURE(Model());
    f = OtworzOkno(folder_);
    Stan().NaglowekZadania.MiejscaListy = 5;
    PlikPoradList(Stan(), folder_);
    akcje["TFormListy"] = [this](ui::Form& forma) {
      auto& l = static_cast<TFormListy&>(forma);
      listy.push_back(l.Lista);
      porady.push_back(PoradyListy(l));
      znaki.push_back(Stan().Rysunek.MiejscaOdczytu);
      l.ButtonOK.Click();
    };
  }
  void TearDown() override {
    f.reset();
    ZadanieKalkulatora::TearDown();
  }
  // The two-span beam as a space frame (model type 6) of EN concrete, so
  // the results window names the bar axes the EN way: the loads along -Y
  // bend it in the XY plane; Z held at every support, the turn about X at
  // the first.
  virtual bool Przestrzenna() const { return false; }
  // The concrete of the EN code (the results window then names the bar
  // axes the EN way): always in the space frame.
  virtual bool BetonEN() const { return Przestrzenna(); }
  // Case 1 permanent (factors 1.1 above zero, 0.9 at and below), case 2
  // variable (1.4 and 1.2); no dynamic factor.
  void Model() {
    if (Przestrzenna()) {
      Zelbet(TRodzajMaterialu::BetonEN);
      Zapisz(6, {{0, 0, 0}, {6, 0, 0}, {12, 0, 0}}, {Pret(1, 2), Pret(2, 3)}, {},
             {Podpora(1, 1, {0, 1, 2, 3}), Podpora(2, 1, {1, 2}), Podpora(3, 1, {1, 2})});
    } else {
      Zelbet(BetonEN() ? TRodzajMaterialu::BetonEN : TRodzajMaterialu::BetonPN2002);
      Zapisz(3, {{0, 0, 0}, {6, 0, 0}, {12, 0, 0}}, {Pret(1, 2), Pret(2, 3)}, {},
             {Podpora(1, 1, {0, 1}), Podpora(2, 1, {1}), Podpora(3, 1, {1})});
    }
    TSchematObciazen s1 = Schemat(), s2 = Schemat();
    s1.LinioweNaPretach = 1;
    s1.Atrybut = Staly;
    s1.Nazwa.Ustaw("Stałe");
    s1.Mnoznik[0] = 1.1f, s1.Mnoznik[1] = 0.9f, s1.Mnoznik[2] = 1.0f;
    s2.LinioweNaPretach = 1;
    s2.Atrybut = Zmienny;
    s2.Nazwa.Ustaw("Użytkowe");
    s2.Mnoznik[0] = 1.4f, s2.Mnoznik[1] = 1.2f, s2.Mnoznik[2] = 1.0f;
    Schematy({s1, s2});
    ASSERT_NO_FATAL_FAILURE(ObciazeniaDwuprzeslowe(qPelneListyPretow, p));
    ASSERT_NO_FATAL_FAILURE(Licz());
    ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
  }
  void Menu(bool wDol) {
    if (f->SpeedButtonMenu.Down() != wDol) f->SpeedButtonMenu.Click();
  }
  void Kliknij(ui::TPoint x) {
    f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, x.X, x.Y);
    f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, x.X, x.Y);
  }
  static ui::TPoint Wezel(std::int32_t n) { return Stan().Rysunek.PunktyEkranu.at(static_cast<std::size_t>(n - 1)); }
  static ui::TPoint NaPrecie(std::int32_t n, double t) {
    const ui::TPoint a = Wezel(n), b = Wezel(n + 1);
    return {static_cast<int>(std::lround(a.X + t * (b.X - a.X))), static_cast<int>(std::lround(a.Y + t * (b.Y - a.Y)))};
  }
  // The read-out dialog answered: the mode button, then T and Mg alone.
  void Dialog(ui::RadioButton TFormOdczytSW::*tryb) {
    akcje["TFormOdczytSW"] = [tryb](ui::Form& forma) {
      auto& d = static_cast<TFormOdczytSW&>(forma);
      (d.*tryb).Click();
      for (ui::CheckBox* c : {&d.CheckBoxX, &d.CheckBoxY, &d.CheckBoxZ, &d.CheckBoxXx, &d.CheckBoxYy, &d.CheckBoxZz})
        c->SetChecked(c == &d.CheckBoxY || c == &d.CheckBoxZz);
      d.ButtonOK.Click();
    };
  }
  // "Pełny odczyt" of the envelope's forces (the shear and the moment)
  // clicked at the end support: one list.
  void PelnyOdczytPrzyPierwszejPodporze() {
    Menu(true);
    f->SpeedButtonObwiednia.Click();
    ASSERT_EQ(Stan().BiezacyWariant, 0);
    wiadomosci.clear();
    f->SpeedButtonSily.Click();
    f->Prety->MomZg.Click();
    Dialog(&TFormOdczytSW::RadioButtonPelny);
    f->Prety->OdczytySW.Click();
    Kliknij(Wezel(1));
    ASSERT_EQ(listy.size(), 1u) << (wiadomosci.empty() ? "" : wiadomosci[0].tekst);
  }
  // The numbers of line i of a box from its first value column on.
  static std::vector<double> Liczby(const std::vector<std::string>& linie, std::size_t i, std::size_t od) {
    std::vector<double> v;
    const std::vector<std::string> s = Slowa(linie.at(i));
    for (std::size_t k = od; k < s.size(); ++k) v.push_back(TekstNaLiczbe(Stan().Liczby, s[k]));
    return v;
  }
  std::unique_ptr<TFormWyniki> f;
  std::vector<TLista> listy;
  std::vector<std::vector<std::string>> porady;  // the advice of each list, by "?"
  std::vector<std::vector<TMiejsceOdczytu>> znaki;  // the read-out marks while each list is open
};

// The marks of kind `rodzaj` in `m` as (node, bar) pairs.
std::vector<std::pair<std::int32_t, std::int32_t>> Znaki(const std::vector<TMiejsceOdczytu>& m, RodzajMiejsca rodzaj) {
  std::vector<std::pair<std::int32_t, std::int32_t>> z;
  for (const TMiejsceOdczytu& x : m)
    if (x.Rodzaj == rodzaj) z.emplace_back(x.Wezel, x.Element);
  return z;
}

void Blisko(const std::vector<double>& v, const std::vector<double>& oczekiwane, double tol = 0.01) {
  ASSERT_GE(v.size(), oczekiwane.size());
  for (std::size_t i = 0; i < oczekiwane.size(); ++i) EXPECT_NEAR(v[i], oczekiwane[i], tol) << "column " << i;
}

// "Pełna lista" at the middle support: one block per bar meeting it, one
// line per variant, the variant's attribute last; characteristic values
// first, then the design values with each value's own factor by its sign.
TEST_F(PelneListyPretow, FullListOfForcesGivesEveryVariantAtEachBarEnd) {
  Menu(true);
  f->SpeedButtonSily.Click();
  if (!f->Warianty->CharakterWar.Checked()) f->Warianty->CharakterWar.Click();
  f->Prety->MomZg.Click();
  Dialog(&TFormOdczytSW::RadioButtonLista);
  f->Prety->OdczytySW.Click();
  ASSERT_EQ(Stan().Listy.OpcjeOdczytuSil.Pole(14), 1);
  Kliknij(Wezel(2));
  ASSERT_EQ(listy.size(), 1u);
  const TLista& l = listy[0];
  EXPECT_EQ(l.Tytul, "Siły wewnętrzne (char.)");
  EXPECT_EQ(porady[0], std::vector<std::string>{"Porada: Odczyt/Pełna lista"});
  EXPECT_EQ(std::vector<std::string>(l.Naglowki.begin(), l.Naglowki.begin() + l.LiczbaKolumn),
            (std::vector<std::string>{" Ne", " Nr", " T[kN]", " Mg[kNm]", " Atrybut"}));
  // Two bars: two blocks of two lines, each closed by dashes.
  ASSERT_EQ(l.Max.size(), 6u);
  EXPECT_EQ(Slowa(l.Max[0])[0], "1");
  EXPECT_EQ(Slowa(l.Max[0]).back(), "Stały");
  EXPECT_EQ(Slowa(l.Max[1])[0], "-");
  EXPECT_EQ(Slowa(l.Max[1]).back(), "Zmienny");
  EXPECT_EQ(l.Max[2], std::string(l.Max[1].size(), '-'));
  EXPECT_EQ(Slowa(l.Max[3])[0], "2");
  Blisko(Liczby(l.Max, 0, 2), {-5 * qPelneListyPretow * LPelneListyPretow / 8, -qPelneListyPretow * LPelneListyPretow * LPelneListyPretow / 8});
  Blisko(Liczby(l.Max, 1, 2), {42 - p * LPelneListyPretow, -p * LPelneListyPretow * LPelneListyPretow / 16});
  Blisko(Liczby(l.Max, 3, 2), {5 * qPelneListyPretow * LPelneListyPretow / 8, -qPelneListyPretow * LPelneListyPretow * LPelneListyPretow / 8});
  Blisko(Liczby(l.Max, 4, 2), {p * LPelneListyPretow * LPelneListyPretow / 16 / LPelneListyPretow, -p * LPelneListyPretow * LPelneListyPretow / 16});
  // Confirmed, the places are gone and the pick goes on.
  EXPECT_TRUE(Stan().Rysunek.MiejscaOdczytu.empty());
  EXPECT_TRUE(Stan().Rysunek.WyborWToku);
  f->SpeedButtonZakoncz.Click();

  // Design values: the factor of a value's sign, 1.1/0.9 for case 1 and
  // 1.4/1.2 for case 2.
  f->Warianty->ObliczenWar.Click();
  ASSERT_FALSE(Stan().Menu.CharakterWar);
  f->Prety->OdczytySW.Click();
  Kliknij(Wezel(2));
  ASSERT_EQ(listy.size(), 2u);
  const TLista& o = listy[1];
  EXPECT_EQ(o.Tytul, "Siły wewnętrzne (obl.)");
  ASSERT_EQ(o.Max.size(), 6u);
  Blisko(Liczby(o.Max, 0, 2), {0.9 * -131.25, 0.9 * -157.5});
  Blisko(Liczby(o.Max, 1, 2), {1.2 * -54, 1.2 * -36});
  Blisko(Liczby(o.Max, 3, 2), {1.1 * 131.25, 0.9 * -157.5});
  Blisko(Liczby(o.Max, 4, 2), {1.4 * 6, 1.2 * -36});
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].tekst;
}

// The stress list at a place inside span 2 next to the middle support
// (0.25 m away: the moments there by the same hand formulas).
TEST_F(PelneListyPretow, FullListOfStressesGivesMOverWOfEveryVariant) {
  f.reset();
  ASSERT_NO_FATAL_FAILURE(PunktyNaprezen());
  f = OtworzOkno(folder_);
  Stan().NaglowekZadania.MiejscaListy = 5;
  PlikPoradList(Stan(), folder_);
  Menu(true);
  f->LabelNaprezeniaClick();
  if (!f->Warianty->CharakterWar.Checked()) f->Warianty->CharakterWar.Click();
  f->Prety->NormalneBp.Click();
  akcje["TFormOdczytSW"] = [](ui::Form& forma) {
    auto& d = static_cast<TFormOdczytSW&>(forma);
    d.RadioButtonLista.Click();
    d.CheckBoxX.SetChecked(true);
    d.CheckBoxY.SetChecked(true);
    d.CheckBoxZ.SetChecked(false);
    d.CheckBoxPrzyW.SetChecked(true);
    d.EditOdW.SetText("0,25 m");
    d.ButtonOK.Click();
  };
  f->Prety->OdczytSB.Click();
  Kliknij(NaPrecie(2, 0.1));
  ASSERT_EQ(listy.size(), 1u);
  const TLista& l = listy[0];
  EXPECT_EQ(l.Tytul, "Lista naprężeń (char.)");
  EXPECT_EQ(std::vector<std::string>(l.Naglowki.begin(), l.Naglowki.begin() + l.LiczbaKolumn),
            (std::vector<std::string>{" Ne", " Nr", " Sig(+)", " Sig(-)", " Atrybut"}));
  // One place: no dashes.
  ASSERT_EQ(l.Max.size(), 2u);
  const double W = 0.30 * 0.50 * 0.50 / 6, x = 0.25;
  const double M1 = -qPelneListyPretow * LPelneListyPretow * LPelneListyPretow / 8 + 5 * qPelneListyPretow * LPelneListyPretow / 8 * x - qPelneListyPretow * x * x / 2;  // case 1
  const double M2 = -p * LPelneListyPretow * LPelneListyPretow / 16 * (1 - x / LPelneListyPretow);                        // case 2
  Blisko(Liczby(l.Max, 0, 2), {-M1 / W / 1000, M1 / W / 1000});
  Blisko(Liczby(l.Max, 1, 2), {-M2 / W / 1000, M2 / W / 1000});
  EXPECT_EQ(Slowa(l.Max[0])[0], "2");
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].tekst;
}

// "Pełny odczyt" of the envelope: per bar and leading force the forces of
// the state giving its maximum and its minimum. The envelope's design
// values follow EN 1990: the permanent case by 1.0 where it relieves the
// leading force, else the worse of 6.10a (1.35·G + 1.5·0.7·Q) and 6.10b
// (0.85·1.35·G + 1.5·Q), the variable case left out where it relieves.
TEST_F(PelneListyPretow, FullReadOutOfTheEnvelopeGivesTheStatesOfEachLeadingForce) {
  Menu(true);
  f->SpeedButtonObwiednia.Click();
  ASSERT_EQ(Stan().BiezacyWariant, 0);
  // The variable case's two factors differ: the envelope says so once.
  for (const auto& m : wiadomosci) EXPECT_EQ(m.tekst, "Różne mnożniki (+) i (-) obc.zmiennych.");
  wiadomosci.clear();
  f->SpeedButtonSily.Click();
  f->Prety->MomZg.Click();
  const std::uint8_t wiodaca = BajtNaglowka(Stan().NaglowekZadania, OgWiodacaSilPretow);
  Dialog(&TFormOdczytSW::RadioButtonPelny);
  f->Prety->OdczytySW.Click();
  ASSERT_EQ(Stan().Listy.OpcjeOdczytuSil.Pole(12), 3);
  Kliknij(Wezel(2));
  ASSERT_EQ(listy.size(), 1u) << (wiadomosci.empty() ? "" : wiadomosci[0].tekst);
  const TLista& l = listy[0];
  EXPECT_EQ(l.Tytul, "Pełny odczyt sił wewnętrznych (Max/Min)");
  EXPECT_EQ(porady[0], std::vector<std::string>{"Porada: Obwiednia/Pełny odczyt"});
  EXPECT_TRUE(l.DwieListy);
  // "Składowe" (ticked with "Pełny odczyt") lists every force of a plane
  // beam: N, T, Mg.
  EXPECT_EQ(std::vector<std::string>(l.Naglowki.begin(), l.Naglowki.begin() + l.LiczbaKolumn),
            (std::vector<std::string>{" Ne", " Wg", " N[kN]", " T[kN]", " Mg[kNm]"}));
  // Two bars, two leading forces each, a dashed line after each bar.
  ASSERT_EQ(l.Max.size(), 6u);
  ASSERT_EQ(l.Min.size(), 6u);
  EXPECT_EQ(Slowa(l.Max[0])[0], "1");
  EXPECT_EQ(Slowa(l.Max[0])[1], "T");
  EXPECT_EQ(Slowa(l.Max[1])[0], "-");
  EXPECT_EQ(Slowa(l.Max[1])[1], "Mg");
  EXPECT_EQ(l.Min[2], std::string(l.Min[1].size(), '-'));
  const double gT1 = -131.25, gM = -157.5, qT1 = -54, qM = -36, gT2 = 131.25, qT2 = 6;
  // The adverse state of a leading force: 6.10a or 6.10b, whichever gives
  // it the greater magnitude; the other forces of the same state.
  struct Kombinacja {
    double G, Q;
  };
  auto niekorzystny = [](double g, double qv) {
    const Kombinacja a{1.35, 1.5 * 0.7}, b{0.85 * 1.35, 1.5};
    return std::fabs(a.G * g + a.Q * qv) >= std::fabs(b.G * g + b.Q * qv) ? a : b;
  };
  // Bar 1 at its end: T and M both negative in both cases, so each
  // maximum is the permanent case alone by 1.0 and each minimum the adverse
  // state of its leading force.
  const Kombinacja t1 = niekorzystny(gT1, qT1), m1 = niekorzystny(gM, qM);
  Blisko(Liczby(l.Max, 0, 2), {0, gT1, gM});
  Blisko(Liczby(l.Min, 0, 2), {0, t1.G * gT1 + t1.Q * qT1, t1.G * gM + t1.Q * qM});
  Blisko(Liczby(l.Max, 1, 2), {0, gT1, gM});
  Blisko(Liczby(l.Min, 1, 2), {0, m1.G * gT1 + m1.Q * qT1, m1.G * gM + m1.Q * qM});
  // Bar 2 at its start: T positive, M negative, so the two leading forces
  // pick opposite states.
  const Kombinacja t2 = niekorzystny(gT2, qT2);
  Blisko(Liczby(l.Max, 3, 2), {0, t2.G * gT2 + t2.Q * qT2, t2.G * gM + t2.Q * qM});
  Blisko(Liczby(l.Min, 3, 2), {0, gT2, gM});
  Blisko(Liczby(l.Max, 4, 2), {0, gT2, gM});
  Blisko(Liczby(l.Min, 4, 2), {0, m1.G * gT2 + m1.Q * qT2, m1.G * gM + m1.Q * qM});
  // The task's leading force is put back; the places are gone.
  EXPECT_EQ(BajtNaglowka(Stan().NaglowekZadania, OgWiodacaSilPretow), wiodaca);
  EXPECT_TRUE(Stan().Rysunek.MiejscaOdczytu.empty());
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].tekst;
}

// "Pełny odczyt" at the end support, where one bar alone is read: its two
// lines and no dashed line. Bar 1 starts on a pin: the permanent 35 kN/m
// on both spans gives it the shear 3·35·6/8 = 78.75 kN there, the variable
// 16 kN/m on span 1 alone 16·6/2 − 36/6 = 42 kN; no moment at the pin.
// The shear's maximum is the worse of 6.10a (1.35·78.75 + 1.05·42 =
// 150.4125) and 6.10b (1.1475·78.75 + 1.5·42 = 153.365625), its minimum the
// permanent case by 1.0 with the variable one left out.
TEST_F(PelneListyPretow, FullReadOutOfOneBarHasNoDashedLine) {
  ASSERT_NO_FATAL_FAILURE(PelnyOdczytPrzyPierwszejPodporze());
  const TLista& l = listy[0];
  EXPECT_EQ(l.Tytul, "Pełny odczyt sił wewnętrznych (Max/Min)");
  ASSERT_EQ(l.Max.size(), 2u);
  ASSERT_EQ(l.Min.size(), 2u);
  for (const auto* skrzynka : {&l.Max, &l.Min}) {
    EXPECT_EQ(Slowa((*skrzynka)[0])[0], "1");
    EXPECT_EQ(Slowa((*skrzynka)[0])[1], "T");
    EXPECT_EQ(Slowa((*skrzynka)[1])[0], "-");
    EXPECT_EQ(Slowa((*skrzynka)[1])[1], "Mg");
  }
  Blisko(Liczby(l.Max, 0, 2), {0, 153.365625, 0});
  Blisko(Liczby(l.Min, 0, 2), {0, 78.75, 0});
  EXPECT_NEAR(Liczby(l.Max, 1, 2).at(2), 0, 0.01);
  EXPECT_NEAR(Liczby(l.Min, 1, 2).at(2), 0, 0.01);
}

class PelnyOdczytBelkiEN : public PelneListyPretow {
 protected:
  bool BetonEN() const override { return true; }
};

// The beam of EN concrete: a beam has one shear and one bending moment,
// which the EN names of the local axes leave where they are, so
// "Pełny odczyt" at the end support gives the same states as under the
// Polish code: the shear's maximum by 6.10b, 153.365625 kN, its minimum
// the permanent case by 1.0, 78.75 kN.
TEST_F(PelnyOdczytBelkiEN, TheBeamsShearAndMomentStayInTheirColumns) {
  ASSERT_TRUE(Stan().Menu.UkladOsiEN);
  ASSERT_NO_FATAL_FAILURE(PelnyOdczytPrzyPierwszejPodporze());
  const TLista& l = listy[0];
  EXPECT_EQ(std::vector<std::string>(l.Naglowki.begin(), l.Naglowki.begin() + l.LiczbaKolumn),
            (std::vector<std::string>{" Ne", " Wg", " N[kN]", " T[kN]", " Mg[kNm]"}));
  ASSERT_EQ(l.Max.size(), 2u);
  EXPECT_EQ(Slowa(l.Max[0])[1], "T");
  EXPECT_EQ(Slowa(l.Max[1])[1], "Mg");
  Blisko(Liczby(l.Max, 0, 2), {0, 153.365625, 0});
  Blisko(Liczby(l.Min, 0, 2), {0, 78.75, 0});
}

class PelnyOdczytRamyPrzestrzennej : public PelneListyPretow {
 protected:
  bool Przestrzenna() const override { return true; }
};

// A space frame under the EN axis names: "Składowe" lists all six forces
// under the same headings as without them, but the column headed " Ty[kN]"
// shows each state's third force and " Tz[kN]" its second. The frame
// bending in XY carries its shear as the third force (the second is nil):
// at the pin -78.75 kN of the permanent case and -42 kN of the variable
// one. The dialog's second box, "Siła Ty`" (the third force under the EN
// names), leads by that force: its maximum is the permanent case by 1.0 (-78.75), its
// minimum 6.10b (-1.1475·78.75 - 1.5·42 = -153.365625).
TEST_F(PelnyOdczytRamyPrzestrzennej, EnAxisNamesSwapTheShearColumnsNotTheirHeadings) {
  ASSERT_TRUE(Stan().Menu.UkladOsiEN);
  Menu(true);
  f->SpeedButtonObwiednia.Click();
  ASSERT_EQ(Stan().BiezacyWariant, 0);
  wiadomosci.clear();
  f->SpeedButtonSily.Click();
  Dialog(&TFormOdczytSW::RadioButtonPelny);
  f->Prety->OdczytySW.Click();
  ASSERT_EQ(Stan().Listy.OpcjeOdczytuSil.Pole(16), 1);
  Kliknij(Wezel(1));
  ASSERT_EQ(listy.size(), 1u) << (wiadomosci.empty() ? "" : wiadomosci[0].tekst);
  const TLista& l = listy[0];
  EXPECT_EQ(std::vector<std::string>(l.Naglowki.begin(), l.Naglowki.begin() + l.LiczbaKolumn),
            (std::vector<std::string>{" Ne", " Wg", " N[kN]", " Ty[kN]", " Tz[kN]", " Ms[kNm]", " My[kNm]", " Mz[kNm]"}));
  ASSERT_EQ(l.Max.size(), 2u);
  ASSERT_EQ(l.Min.size(), 2u);
  EXPECT_EQ(Slowa(l.Max[0])[1], "Tz");
  EXPECT_EQ(Slowa(l.Max[1])[1], "My");
  Blisko(Liczby(l.Max, 0, 2), {0, -78.75, 0, 0, 0, 0});
  Blisko(Liczby(l.Min, 0, 2), {0, -153.365625, 0, 0, 0, 0});
  // No moment at the pin in either state of the leading moment.
  for (const auto* z : {&l.Max, &l.Min}) {
    const std::vector<double> v = Liczby(*z, 1, 2);
    ASSERT_EQ(v.size(), 6u);
    for (std::size_t c = 3; c < 6; ++c) EXPECT_NEAR(v[c], 0, 0.01) << "column " << c;
  }
}

// With "M" down and no list, reading two bars at once only informs; one
// bar does not.
TEST_F(PelneListyPretow, ReadingTwoBarsWithoutAListInforms) {
  Menu(true);
  f->SpeedButtonSily.Click();
  f->Prety->MomZg.Click();
  Dialog(&TFormOdczytSW::RadioButtonOdczyt);
  f->Prety->OdczytySW.Click();
  Kliknij(NaPrecie(1, 0.5));
  EXPECT_EQ(Stan().Rysunek.MiejscaOdczytu.size(), 1u);
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].tekst;
  f->Prety->OdczytySW.Click();
  Kliknij(Wezel(2));
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].naglowek, "UWAGA");
  EXPECT_EQ(wiadomosci[0].tekst, "Odczytano więcej prętów");
  // The places stay and are labelled; no list opened.
  EXPECT_EQ(Stan().Rysunek.MiejscaOdczytu.size(), 3u);
  EXPECT_TRUE(listy.empty());
  EXPECT_FALSE(Stan().Rysunek.WyborWToku);
}


// "Zarys przekroju" of the stress read-out: at the middle support (two bar
// places) and at the beam's right end, a 120-pixel window with the section
// hatched, +-M/W at its top and bottom edges (hogging: tension on top) and
// the neutral axis across the middle; a window that would leave the frame
// is moved inside and keeps its place in the next paint.
TEST_F(PelneListyPretow, SectionWindowShowsTheFibreStressesAndTheNeutralAxis) {
  f.reset();
  ASSERT_NO_FATAL_FAILURE(PunktyNaprezen());
  // The description file of section 1: one part, the rectangle about its
  // centroid (mm).
  {
    std::vector<TRekordPrzekrojuPlik> r(2);
    std::memset(static_cast<void*>(r.data()), 0, r.size() * sizeof(TRekordPrzekrojuPlik));
    r[0].UstawRodzajPrzekroju(StronaPrzekroju::Zelbetowe);
    r[0].LiczbaCzesci = 1;
    const double z[5][2] = {{150, 250}, {-150, 250}, {-150, -250}, {150, -250}, {150, 250}};
    for (int i = 0; i < 5; ++i) r[1].Zarys[i] = {z[i][0], z[i][1]};
    r[1].LiczbaPunktow = 5;
    const PlikZadania plik((folder_ / ::qd6::NazwaPlikuNumerowana("Test", 1)).string(), sizeof(TRekordPrzekrojuPlik));
    ASSERT_EQ(plik.ZapiszWszystkieSurowe(r.data(), 2), StanPliku::Ok);
  }
  f = OtworzOkno(folder_);
  Menu(true);
  f->LabelNaprezeniaClick();
  if (!f->Warianty->CharakterWar.Checked()) f->Warianty->CharakterWar.Click();
  f->Prety->NormalneBp.Click();
  akcje["TFormOdczytSW"] = [](ui::Form& forma) {
    auto& d = static_cast<TFormOdczytSW&>(forma);
    ASSERT_TRUE(d.CheckBoxRys.Visible());
    EXPECT_EQ(d.CheckBoxRys.Caption(), "Zarys przekroju");
    d.CheckBoxRys.SetChecked(true);
    d.ButtonOK.Click();
  };
  f->Prety->OdczytSB.Click();
  ASSERT_EQ(Stan().Listy.OpcjeOdczytuNaprezenPretow.Pole(16), 1);
  Kliknij(Wezel(2));
  f->Prety->OdczytSB.Click();
  Kliknij(Wezel(3));
  ASSERT_EQ(Stan().Rysunek.MiejscaOdczytu.size(), 3u);
  // Two bar places read at the middle support give "Odczytano więcej
  // prętów"; the windows are what is checked here.
  wiadomosci.clear();
  ui::RecordingCanvas& c = Rysunek(*f);
  c.Clear();
  f->PaintBoxSzkicPaint();
  const TStanRysunku& r = Stan().Rysunek;
  // The windows: squares of 120 pixels.
  std::vector<ui::TRect> okna;
  for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::Rectangle))
    if (op->Rect.Right - op->Rect.Left == 120 && op->Rect.Bottom - op->Rect.Top == 120 &&
        std::none_of(okna.begin(), okna.end(), [&](const ui::TRect& o) { return o.Left == op->Rect.Left && o.Top == op->Rect.Top; }))
      okna.push_back(op->Rect);
  ASSERT_EQ(okna.size(), 3u) << c.Listing();
  // Stepped by 10 pixels per place from the node's point.
  EXPECT_EQ(okna[0].Left, Wezel(2).X + 10);
  EXPECT_EQ(okna[0].Top, Wezel(2).Y + 10);
  EXPECT_EQ(okna[1].Left, Wezel(2).X + 20);
  // The right end's window kept inside the frame, its offset stored.
  const ui::TRect& o3 = okna[2];
  EXPECT_LE(o3.Right, r.LewyMargines + r.SzerokoscRysunku - 3);
  EXPECT_EQ(r.MiejscaOdczytu[2].OdsuniecieX, o3.Left - Wezel(3).X);
  EXPECT_EQ(r.MiejscaOdczytu[2].SzerokoscEtykiety, 120);
  // No text labels, the stresses at the window's edges: over the support
  // +-M/W with the tension on top, at the pinned end zero.
  const double W = 0.30 * 0.50 * 0.50 / 6, s = qPelneListyPretow * LPelneListyPretow * LPelneListyPretow / 8 / W / 1000;
  const std::vector<std::string> napisy = c.Texts();
  EXPECT_EQ(std::count_if(napisy.begin(), napisy.end(), [](const std::string& t) { return t.rfind("Sig=", 0) == 0; }), 0);
  // The "MPa" texts drawn after each window's square, with their heights.
  std::vector<std::vector<std::pair<int, double>>> teksty(okna.size());
  int biezace = -1;
  for (const ui::DrawOp& op : c.Ops()) {
    if (op.Kind == ui::DrawKind::Rectangle && op.Brush.Style == ui::bsSolid)
      for (std::size_t k = 0; k < okna.size(); ++k)
        if (op.Rect.Left == okna[k].Left && op.Rect.Top == okna[k].Top) biezace = static_cast<int>(k);
    if (op.Kind == ui::DrawKind::TextOut && biezace >= 0 && op.Text.size() > 3 &&
        op.Text.compare(op.Text.size() - 3, 3, "MPa") == 0)
      teksty[static_cast<std::size_t>(biezace)].push_back(
          {op.Points.at(0).Y, TekstNaLiczbe(Stan().Liczby, op.Text.substr(0, op.Text.size() - 3))});
  }
  for (std::size_t k : {0u, 1u}) {
    const ui::TRect& o = okna[k];
    std::vector<std::pair<int, double>> mpa = teksty[k];
    ASSERT_EQ(mpa.size(), 2u) << c.Listing();
    std::sort(mpa.begin(), mpa.end());
    EXPECT_NEAR(mpa[0].second, s, 0.01);
    EXPECT_NEAR(mpa[1].second, -s, 0.01);
    // The neutral axis: equal and opposite extremes put it across the
    // middle.
    const int y = o.Top + 60;
    const auto linie = c.OfKind(ui::DrawKind::LineTo);
    EXPECT_TRUE(std::any_of(linie.begin(), linie.end(),
                            [&](const ui::DrawOp* op) {
                              return op->Points.size() == 2 && op->Points[0] == ui::TPoint{o.Left, y} &&
                                     op->Points[1] == ui::TPoint{o.Right, y};
                            }))
        << c.Listing();
  }
  // At the pinned end the moment and so the stresses are zero.
  ASSERT_EQ(teksty[2].size(), 2u);
  EXPECT_NEAR(teksty[2][0].second, 0, 0.01);
  EXPECT_NEAR(teksty[2][1].second, 0, 0.01);
  // The hatched section: a polygon per window.
  const auto wielokaty = c.OfKind(ui::DrawKind::Polygon);
  EXPECT_GE(std::count_if(wielokaty.begin(), wielokaty.end(),
                          [](const ui::DrawOp* op) { return op->Brush.Style == ui::bsBDiagonal; }),
            3);
  // A repaint draws the moved window at the same place.
  c.Clear();
  f->PaintBoxSzkicPaint();
  const auto prostokaty = c.OfKind(ui::DrawKind::Rectangle);
  EXPECT_TRUE(std::any_of(prostokaty.begin(), prostokaty.end(),
                          [&](const ui::DrawOp* op) { return op->Rect.Left == o3.Left && op->Rect.Top == o3.Top; }));
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].tekst;
}


// A tapered bar's section window shows the section grown to the place:
// the section below (300 x 500 mm about its centroid, both shape codes 2)
// grows by 100 mm per metre of the distance from the bars' reference point,
// each side by half of it; the bars have none, so the origin, where bar 1
// starts, is the reference. At the middle support, 6 m from it, J =
// 100·6/2 = 300 mm: the end of bar 1 and the start of bar 2 are both
// 900 x 1100 mm, the beam's section continuous over the support. The
// hatched outlines keep those proportions.
TEST_F(PelneListyPretow, SectionWindowOfATaperedBarGrowsAlongIt) {
  f.reset();
  ASSERT_NO_FATAL_FAILURE(PunktyNaprezen());
  {
    const std::filesystem::path x = folder_ / "Test.PRZ";
    const auto data = std::filesystem::last_write_time(x);
    PlikZadania plik(x.string(), sizeof(TPrzekroj));
    std::vector<TPrzekroj> r;
    ASSERT_EQ(plik.CzytajWszystkie(r), StanPliku::Ok);
    r[0].Zmienny = 1;
    r[0].Zbieznosc = 100;
    ASSERT_EQ(plik.ZapiszWszystkie(r), StanPliku::Ok);
    std::filesystem::last_write_time(x, data);
  }
  {
    std::vector<TRekordPrzekrojuPlik> r(2);
    std::memset(static_cast<void*>(r.data()), 0, r.size() * sizeof(TRekordPrzekrojuPlik));
    r[0].UstawRodzajPrzekroju(StronaPrzekroju::Zelbetowe);
    r[0].KodyRodzaju[1] = 2;
    r[0].KodyRodzaju[2] = 2;
    r[0].LiczbaCzesci = 1;
    const double z[5][2] = {{150, 250}, {-150, 250}, {-150, -250}, {150, -250}, {150, 250}};
    for (int i = 0; i < 5; ++i) r[1].Zarys[i] = {z[i][0], z[i][1]};
    r[1].LiczbaPunktow = 5;
    const PlikZadania plik((folder_ / ::qd6::NazwaPlikuNumerowana("Test", 1)).string(), sizeof(TRekordPrzekrojuPlik));
    ASSERT_EQ(plik.ZapiszWszystkieSurowe(r.data(), 2), StanPliku::Ok);
  }
  f = OtworzOkno(folder_);
  Menu(true);
  f->LabelNaprezeniaClick();
  if (!f->Warianty->CharakterWar.Checked()) f->Warianty->CharakterWar.Click();
  f->Prety->NormalneBp.Click();
  akcje["TFormOdczytSW"] = [](ui::Form& forma) {
    auto& d = static_cast<TFormOdczytSW&>(forma);
    d.CheckBoxRys.SetChecked(true);
    d.ButtonOK.Click();
  };
  f->Prety->OdczytSB.Click();
  Kliknij(Wezel(2));
  ASSERT_EQ(Stan().Rysunek.MiejscaOdczytu.size(), 2u);
  ui::RecordingCanvas& c = Rysunek(*f);
  c.Clear();
  f->PaintBoxSzkicPaint();
  // Width over height of each hatched outline, by the bar of its place.
  std::vector<double> proporcje;
  for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::Polygon)) {
    if (op->Brush.Style != ui::bsBDiagonal) continue;
    int x0 = 1 << 30, x1 = -x0, y0 = x0, y1 = -x0;
    for (const ui::TPoint& p : op->Points) x0 = std::min(x0, p.X), x1 = std::max(x1, p.X), y0 = std::min(y0, p.Y), y1 = std::max(y1, p.Y);
    proporcje.push_back(static_cast<double>(x1 - x0) / (y1 - y0));
  }
  ASSERT_EQ(proporcje.size(), 2u) << c.Listing();
  const std::vector<TMiejsceOdczytu>& m = Stan().Rysunek.MiejscaOdczytu;
  for (std::size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(m[i].Element);
    EXPECT_NEAR(proporcje[i], 900.0 / 1100, 0.03);
  }
}

// A full list of all variants at a node, saved through "Zapisz", carries
// its caption and "; " alone: it is no list of the shown variant.
TEST_F(PelneListyPretow, SavedFullListAtANodeCarriesItsCaptionAndTheSeparatorAlone) {
  Menu(true);
  std::vector<std::string> podpisy;
  akcje["TFormListy"] = [this, &podpisy](ui::Form& forma) {
    auto& l = static_cast<TFormListy&>(forma);
    podpisy.push_back(PodpisZapisanejListy(l, (folder_ / ("pelna" + std::to_string(podpisy.size()))).string()));
    l.ButtonOK.Click();
  };
  akcje["TFormOdczytU"] = [](ui::Form& forma) {
    auto& d = static_cast<TFormOdczytU&>(forma);
    d.RadioButtonPelnaL.Click();
    d.ButtonOK.Click();
  };
  if (!f->Warianty->CharakterWar.Checked()) f->Warianty->CharakterWar.Click();
  f->SpeedButtonUgiecia.Click();
  f->MenuUgiec->OdczytyUgiec.Click();
  Kliknij(Wezel(1));
  EXPECT_EQ(podpisy, std::vector<std::string>{"Lista wartości przemieszczeń (char.); "});
}

// The full reaction list at the middle support saved through "Zapisz":
// the caption and "; " alone, then the headings and a line per variant
// with its vertical reaction, 10qL/8 = 262.5 kN of case 1 and 54 + 6 =
// 60 kN of case 2 (the shears at the support, above), and its attribute.
TEST_F(PelneListyPretow, SavedFullReactionListCarriesItsCaptionAloneAndEachVariantsReaction) {
  Menu(true);
  std::vector<std::string> linie;
  akcje["TFormListy"] = [this, &linie](ui::Form& forma) {
    auto& l = static_cast<TFormListy&>(forma);
    linie = LinieZapisanejListy(l, (folder_ / "pelna_reakcji").string());
    l.ButtonOK.Click();
  };
  akcje["TFormOdczytR"] = [](ui::Form& forma) {
    auto& d = static_cast<TFormOdczytR&>(forma);
    d.RadioButtonLista.Click();
    for (ui::CheckBox* c : {&d.CheckBoxX, &d.CheckBoxY, &d.CheckBoxZ, &d.CheckBoxXx, &d.CheckBoxYy, &d.CheckBoxZz})
      c->SetChecked(c == &d.CheckBoxY);
    d.RadioButtonChar.SetChecked(true);
    d.ButtonOK.Click();
  };
  f->SpeedButtonReakcje.Click();
  if (!f->Warianty->CharakterWar.Checked()) f->Warianty->CharakterWar.Click();
  f->OdczytReakcji.Click();
  Kliknij(Wezel(2));
  ASSERT_GE(linie.size(), 9u);
  EXPECT_EQ(linie[5], "Lista wartości reakcji (char.); ");
  const std::vector<std::string> naglowki = Slowa(linie[6]);
  ASSERT_GE(naglowki.size(), 4u);
  EXPECT_EQ(naglowki.back(), "Atrybut");
  const double R[2] = {262.5, 60};
  const char* atrybut[2] = {"Stały", "Zmienny"};
  for (std::size_t v = 0; v < 2; ++v) {
    SCOPED_TRACE(v);
    const std::vector<std::string> r = Slowa(linie[7 + v]);
    ASSERT_EQ(r.size(), naglowki.size());
    EXPECT_EQ(r[r.size() - 3], std::to_string(v + 1));
    EXPECT_NEAR(TekstNaLiczbe(Stan().Liczby, r[r.size() - 2]), R[v], 0.05);
    EXPECT_EQ(r.back(), atrybut[v]);
  }
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].tekst;
}

// "Pełna lista" of the node read-outs takes the design factors of each
// variant as the bar lists do. At the middle support the reaction is
// 10qL/8 = 262.5 kN in case 1 and, by the shears above, 54 + 6 = 60 kN in
// case 2 (42 + 60 - 6 = 96 = pL); both push up, so their design values
// are 1.1 × 262.5 = 288.75 and 1.4 × 60 = 84 kN. The end rotation at
// support 1 is listed with the factor of its sign: 1.1 or 0.9 in case 1,
// 1.4 or 1.2 in case 2.
TEST_F(PelneListyPretow, FullListsAtNodesTakeTheDesignFactorsOfEachVariant) {
  Menu(true);
  // A read-out dialog answered with its full-list button and one
  // component alone.
  auto pelna = [this]<class D>(const char* nazwa, ui::RadioButton D::*tryb, ui::CheckBox D::*jedyna) {
    akcje[nazwa] = [tryb, jedyna](ui::Form& forma) {
      auto& d = static_cast<D&>(forma);
      (d.*tryb).Click();
      for (ui::CheckBox D::*c : {&D::CheckBoxX, &D::CheckBoxY, &D::CheckBoxZ, &D::CheckBoxXx, &D::CheckBoxYy, &D::CheckBoxZz})
        (d.*c).SetChecked(c == jedyna);
      d.ButtonOK.Click();
    };
  };
  pelna("TFormOdczytU", &TFormOdczytU::RadioButtonPelnaL, &TFormOdczytU::CheckBoxZz);
  pelna("TFormOdczytR", &TFormOdczytR::RadioButtonLista, &TFormOdczytR::CheckBoxY);
  // The characteristic and the design list at one node, each of two
  // lines (one per variant).
  auto listy2 = [&](ui::SpeedButton& warstwa, ui::MenuItem& odczyt, std::int32_t wezel, const std::string& tytul,
                    RodzajMiejsca rodzaj) {
    std::array<TLista, 2> l;
    for (int i = 0; i < 2; ++i) {
      if (f->SpeedButtonZakoncz.Visible()) f->SpeedButtonZakoncz.Click();
      warstwa.Click();
      ui::MenuItem& wartosci = i == 0 ? f->Warianty->CharakterWar : f->Warianty->ObliczenWar;
      if (!wartosci.Checked()) wartosci.Click();
      odczyt.Click();
      Kliknij(Wezel(wezel));
      if (listy.empty()) break;
      l[static_cast<std::size_t>(i)] = listy.back();
      listy.clear();
      // The picked node is marked while its list is open; OK takes the
      // mark off and the pick goes on.
      using Para = std::pair<std::int32_t, std::int32_t>;
      EXPECT_EQ(Znaki(znaki.back(), rodzaj), std::vector<Para>{Para(wezel, 0)});
      EXPECT_TRUE(Znaki(Stan().Rysunek.MiejscaOdczytu, rodzaj).empty());
      EXPECT_TRUE(Stan().Rysunek.WyborWToku);
    }
    EXPECT_EQ(l[0].Tytul, tytul + " (char.)");
    EXPECT_EQ(l[1].Tytul, tytul + " (obl.)");
    EXPECT_EQ(l[0].Max.size(), 2u);
    EXPECT_EQ(l[1].Max.size(), 2u);
    return l;
  };
  const auto u = listy2(f->SpeedButtonUgiecia, f->MenuUgiec->OdczytyUgiec, 1, "Lista wartości przemieszczeń", kOdczytUgiecWezla);
  ASSERT_EQ(u[1].Max.size(), 2u);
  const double gorne[2] = {1.1, 1.4}, dolne[2] = {0.9, 1.2};
  for (std::size_t v = 0; v < 2; ++v) {
    SCOPED_TRACE(v);
    const double k = Liczby(u[0].Max, v, 2).at(0), b = Liczby(u[1].Max, v, 2).at(0);
    ASSERT_GT(std::fabs(k), 1e-4);
    EXPECT_NEAR(b / k, k > 0 ? gorne[v] : dolne[v], 2e-3);
  }
  const auto r = listy2(f->SpeedButtonReakcje, f->OdczytReakcji, 2, "Lista wartości reakcji", kOdczytReakcjiWezla);
  ASSERT_EQ(r[1].Max.size(), 2u);
  Blisko(Liczby(r[0].Max, 0, 2), {262.5}, 0.05);
  Blisko(Liczby(r[0].Max, 1, 2), {60}, 0.05);
  Blisko(Liczby(r[1].Max, 0, 2), {288.75}, 0.05);
  Blisko(Liczby(r[1].Max, 1, 2), {84}, 0.05);
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].tekst;
}

// "Pełna lista" of displacements at a click inside span 1, at its middle:
// the translations alone, no place number. By the end moments above, the
// midspan deflection is 5qL⁴/384 − qL⁴/128 = qL⁴/192 in case 1 and
// 5pL⁴/384 − pL⁴/256 = 7pL⁴/768 in case 2, so case 2 deflects
// (7·16/768)/(35/192) = 0.8 of case 1, the same way; the design values
// take 0.9 and 1.2 (both deflect downwards, values below zero) or 1.1 and
// 1.4 by the sign listed.
TEST_F(PelneListyPretow, FullListInsideABarGivesTheTranslationsOfEachVariant) {
  Menu(true);
  akcje["TFormOdczytU"] = [](ui::Form& forma) {
    auto& d = static_cast<TFormOdczytU&>(forma);
    d.RadioButtonPelnaL.Click();
    d.ButtonOK.Click();
  };
  std::array<TLista, 2> l;
  for (int i = 0; i < 2; ++i) {
    if (f->SpeedButtonZakoncz.Visible()) f->SpeedButtonZakoncz.Click();
    f->SpeedButtonUgiecia.Click();
    ui::MenuItem& wartosci = i == 0 ? f->Warianty->CharakterWar : f->Warianty->ObliczenWar;
    if (!wartosci.Checked()) wartosci.Click();
    f->MenuUgiec->OdczytyUgiec.Click();
    ASSERT_TRUE(f->OknoWybor.Checked());
    Kliknij(NaPrecie(1, 0.5));
    ASSERT_EQ(listy.size(), 1u);
    l[static_cast<std::size_t>(i)] = listy.back();
    listy.clear();
    // The place inside bar 1 is marked while the list is open, OK takes
    // the mark off; the pick goes on.
    const auto z = Znaki(znaki.back(), kOdczytUgiecWezla);
    ASSERT_EQ(z.size(), 1u);
    EXPECT_EQ(z[0], std::make_pair(std::int32_t{0}, std::int32_t{1}));
    EXPECT_TRUE(Znaki(Stan().Rysunek.MiejscaOdczytu, kOdczytUgiecWezla).empty());
    EXPECT_TRUE(Stan().Rysunek.WyborWToku);
  }
  EXPECT_EQ(l[0].Tytul, "Lista wartości przemieszczeń (char.)");
  EXPECT_EQ(l[1].Tytul, "Lista wartości przemieszczeń (obl.)");
  for (const TLista& x : l) {
    ASSERT_EQ(x.Max.size(), 2u);
    // No place column: the variant label comes first, under "Nr".
    EXPECT_EQ(x.Naglowki[0], "Nr");
    EXPECT_EQ(x.Max[0].rfind("  1", 0), 0u) << x.Max[0];
    for (int c = 2; c < x.LiczbaKolumn - 1; ++c)
      EXPECT_EQ(x.Naglowki[static_cast<std::size_t>(c)].find("°"), std::string::npos) << x.Naglowki[static_cast<std::size_t>(c)];
  }
  // The line: variant label, the shown translations, the attribute.
  const std::vector<double> k1 = Liczby(l[0].Max, 0, 1), k2 = Liczby(l[0].Max, 1, 1);
  const std::vector<double> b1 = Liczby(l[1].Max, 0, 1), b2 = Liczby(l[1].Max, 1, 1);
  ASSERT_GE(k1.size(), 2u);
  ASSERT_GE(k2.size(), 2u);
  ASSERT_GE(b1.size(), 2u);
  ASSERT_GE(b2.size(), 2u);
  EXPECT_EQ(Slowa(l[0].Max[0])[0], "1");
  // The deflection is the largest translation of the line.
  auto ugiecie = [](const std::vector<double>& v) {
    double m = 0;
    for (std::size_t c = 0; c + 1 < v.size(); ++c)
      if (std::fabs(v[c]) > std::fabs(m)) m = v[c];
    return m;
  };
  const double w1 = ugiecie(k1), w2 = ugiecie(k2);
  ASSERT_GT(std::fabs(w1), 1e-3);
  EXPECT_NEAR(w2 / w1, 0.8, 0.01);
  EXPECT_NEAR(ugiecie(b1) / w1, w1 > 0 ? 1.1 : 0.9, 2e-3);
  EXPECT_NEAR(ugiecie(b2) / w2, w2 > 0 ? 1.4 : 1.2, 2e-3);
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].tekst;
}

// A plain displacement read-out at node 3 leaves its labelled mark; the
// full reaction list at node 2 then marks node 2 beside it, and its OK
// takes off the reaction mark alone.
TEST_F(PelneListyPretow, FullListOkTakesOffTheMarksOfItsOwnKindOnly) {
  Menu(true);
  akcje["TFormOdczytU"] = [](ui::Form& forma) {
    auto& d = static_cast<TFormOdczytU&>(forma);
    d.RadioButtonSklad.Click();
    d.ButtonOK.Click();
  };
  akcje["TFormOdczytR"] = [](ui::Form& forma) {
    auto& d = static_cast<TFormOdczytR&>(forma);
    d.RadioButtonLista.Click();
    d.ButtonOK.Click();
  };
  using Para = std::pair<std::int32_t, std::int32_t>;
  f->SpeedButtonUgiecia.Click();
  f->MenuUgiec->OdczytyUgiec.Click();
  Kliknij(Wezel(3));
  ASSERT_TRUE(listy.empty());
  ASSERT_EQ(Znaki(Stan().Rysunek.MiejscaOdczytu, kOdczytUgiecWezla), std::vector<Para>{Para(3, 0)});
  if (f->SpeedButtonZakoncz.Visible()) f->SpeedButtonZakoncz.Click();
  f->SpeedButtonReakcje.Click();
  f->OdczytReakcji.Click();
  Kliknij(Wezel(2));
  ASSERT_EQ(listy.size(), 1u);
  EXPECT_EQ(Znaki(znaki[0], kOdczytReakcjiWezla), std::vector<Para>{Para(2, 0)});
  EXPECT_EQ(Znaki(znaki[0], kOdczytUgiecWezla), std::vector<Para>{Para(3, 0)});
  EXPECT_TRUE(Znaki(Stan().Rysunek.MiejscaOdczytu, kOdczytReakcjiWezla).empty());
  EXPECT_EQ(Znaki(Stan().Rysunek.MiejscaOdczytu, kOdczytUgiecWezla), std::vector<Para>{Para(3, 0)});
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].tekst;
}

// "Pełna lista" with "Od węzła" 1 m along a segment from node 1 to node
// 3: a place 1 m into span 1 and one 1 m short of node 3, no place
// numbers. By the end moments above (simply supported spans, x from the
// outer support, a = 1 m, L = 6 m; per EI):
// - case 1, both places alike: qa(L³ − 2La² + a³)/24 − 157.5·a(L² − a²)/(6L)
//   = 35·205/24 − 157.5·35/36 = 145.833;
// - case 2, span 1: 16·205/24 − 36·35/36 = 101.667; span 2 carries only
//   the moment at node 2: −36·35/36 = −35, the other way.
TEST_F(PelneListyPretow, FullListFromNodeAlongASegmentListsBothPlacesOfTheChain) {
  Menu(true);
  akcje["TFormOdczytU"] = [](ui::Form& forma) {
    auto& d = static_cast<TFormOdczytU&>(forma);
    d.RadioButtonPelnaL.Click();
    d.CheckBoxOdl.SetChecked(true);
    d.EditOdl.SetText("1");
    d.ButtonOK.Click();
  };
  f->SpeedButtonUgiecia.Click();
  if (!f->Warianty->CharakterWar.Checked()) f->Warianty->CharakterWar.Click();
  f->MenuUgiec->OdczytyUgiec.Click();
  ASSERT_TRUE(f->OdcinekWybor.Checked());
  Kliknij(Wezel(1));
  ASSERT_TRUE(listy.empty());
  Kliknij(Wezel(3));
  ASSERT_EQ(listy.size(), 1u);
  const TLista& l = listy[0];
  EXPECT_EQ(l.Tytul, "Lista wartości przemieszczeń (char.)");
  EXPECT_EQ(l.Naglowki[0], "Nr");
  // Two blocks of two lines, each closed by dashes.
  ASSERT_EQ(l.Max.size(), 6u);
  auto ugiecie = [&l](std::size_t i) {
    const std::vector<double> v = Liczby(l.Max, i, 1);
    double m = 0;
    for (double x : v)
      if (std::fabs(x) > std::fabs(m)) m = x;
    return m;
  };
  const double w1 = ugiecie(0);
  ASSERT_GT(std::fabs(w1), 1e-3);
  EXPECT_NEAR(ugiecie(1) / w1, 101.667 / 145.833, 0.005);
  EXPECT_NEAR(ugiecie(3) / w1, 1.0, 0.005);
  EXPECT_NEAR(ugiecie(4) / w1, -35 / 145.833, 0.005);
  // Both places marked while the list is open, both off after OK.
  EXPECT_EQ(Znaki(znaki[0], kOdczytUgiecWezla).size(), 2u);
  EXPECT_TRUE(Znaki(Stan().Rysunek.MiejscaOdczytu, kOdczytUgiecWezla).empty());
  EXPECT_TRUE(Stan().Rysunek.WyborWToku);
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].tekst;
}

}  // namespace
}  // namespace qd6::wyniki::testy
