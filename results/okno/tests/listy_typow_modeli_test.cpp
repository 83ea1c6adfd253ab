// The bar-force, displacement and reaction lists, the displacement
// read-out, the displacement file, the sums of loads and the caption of the
// deflected picture of a plane and a space truss, a beam, a plane frame, a
// grillage and a space frame, each once with a concrete of the Polish code
// and once with one of the EN code: the models of modele_typow.h
// solved by the real editor and solver, the lists picked on the results
// window's picture, saved from the list window and read back. The models
// are statically determinate, so every value is worked by hand from the
// self-weight q = 3 kN/m (EI = 27 000 kNm², GJ = 12 000 kNm²):
//
// - beam, span 6 m: end shear qL/2 = 9 kN, midspan moment qL²/8 = 13,5 kNm,
//   midspan deflection 5qL⁴/(384 EI) = 1,875 mm down, end slopes
//   qL³/(24 EI) = 0,001 rad = 0,0572958°, reactions 9 kN;
// - plane frame (the L in XZ): the cantilever's root shear 9 kN and moment
//   qa²/2 = 13,5 kNm, carried down the column (N from -9 at its top to
//   -18 kN at its foot, the moment 13,5 kNm all along); the column's top
//   turns by M h / EI = 0,0015 rad (0,0859437°) and moves by
//   M h² / (2 EI) = 2,25 mm along +X and by ∫N/EA = 0,01125 mm down; the
//   cantilever's tip sinks by 3·0,0015 m + qa⁴/(8 EI) = 4,5 + 1,125 mm more
//   and turns by 0,0015 + qa³/(6 EI) = 0,002 rad (0,114592°); the foot
//   takes 18 kN up and 13,5 kNm;
// - grillage and space frame (the L in XY): bar 2 a cantilever of 3 m
//   (root shear 9 kN, moment 13,5 kNm), bar 1 carries 9 + 9 = 18 kN,
//   13,5 + 9·3 + 13,5 = 40,5 kNm and the torsion 13,5 kNm; node 2 sinks by
//   P a³/(3 EI) + q a⁴/(8 EI) = 3 + 1,125 mm and turns about Y by
//   P a²/(2 EI) + q a³/(6 EI) = 0,002 rad and about X by the twist
//   T a / GJ = 0,003375 rad (0,193373°), which lowers node 3 by 10,125 mm
//   more, plus 1,125 mm of bar 2's own bending (15,375 mm in all; about X
//   0,003375 + 0,0005 = 0,003875 rad = 0,222021°); node 1 takes 18 kN up,
//   13,5 kNm about X and -40,5 kNm about Y.
//
// - plane truss (the triangle in XZ, 360 kN down at its top node 3): by the
//   node equilibrium the two 5 m legs carry -360/(2·0,8) = -225 kN and the
//   6 m tie 225·0,6 = 135 kN, the supports 180 kN up each; the tie
//   stretches by 135·6/EA = 0,225 mm (node 2 moves along +X), the legs
//   shorten by 225·5/EA = 0,3125 mm, so that node 3 moves by
//   u = 0,225/2 = 0,1125 mm along X and w = (−2·0,3125 − 0,6·0,225)/1,6 =
//   −0,475 mm along Z; the stresses are N/A: 1,125 and −1,875 MPa;
// - space truss (the tripod, 108 kN along -Y and 360 kN down at its apex
//   4): with the leg directions (±0,6, 0, −0,8) and (0, 0,6, −0,8) from the
//   apex, the leg to node 3 carries 108/0,6 = 180 kN and the other two
//   (−360/0,8 − 180)/2 = −315 kN each; the legs change length by N·5/EA
//   (−0,4375 and 0,25 mm), so the apex moves by 0 along X,
//   −2·0,4375/1,6 = −0,546875 mm along Z and (0,8·(−0,546875) − 0,25)/0,6 =
//   −1,145833 mm along Y; each foot takes N times the leg's direction:
//   (−189, 0, 252), (189, 0, 252) and (0, 108, −144) kN; the stresses
//   −2,625 and 1,5 MPa.
//
// The sums of the applied loads: 3 kN/m over the 6 m of bars, 18 kN
// downward (along -Y in the beam, along -Z elsewhere), and the trusses'
// node forces.
//
// The plane models have one shear and one bending moment; their lists are
// the same whatever the code of the concrete. A space frame names its
// local axes by the code: the bars' y' axis is upward (axis code +Z), so
// the vertical shear and its bending moment stand under Ty` and Mz` with
// the Polish code, and under Tz` and My` with the EN code, whose z axis
// is the upward one.
#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "common/plik_tekstowy.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/listy/odczyt_sil.h"
#include "results/listy/plik_sil.h"
#include "results/listy/okno_listy.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/prety/prety_okna.h"
#include "results/okno/warianty/warianty_okna.h"
#include "results/okno/tests/listy_testowe.h"
#include "results/okno/tests/modele_typow.h"
#include "ui/canvas_recording.h"

namespace qd6::wyniki::test {
namespace {

constexpr double kStopnieNaRadianTypow = 180 / 3.14159265358979323846;

struct PrzypadekTypu {
  TypModeluZadania typ;
  bool en;
};

std::string NazwaPrzypadkuTypu(const ::testing::TestParamInfo<PrzypadekTypu>& i) {
  return std::string(NazwaTypuModelu(i.param.typ)) + (i.param.en ? "PNEN" : "PNB");
}

// One list line worked by hand: the number cell (empty for none) and the
// values column by column.
struct WierszReczny {
  std::string numer;
  std::vector<double> wartosci;
};

class ListyTypowModeli : public Listy, public ::testing::WithParamInterface<PrzypadekTypu> {
 protected:
  std::unique_ptr<TFormWyniki> OtworzModel() {
    const PrzypadekTypu p = GetParam();
    const std::string nazwa = NazwaPrzypadkuTypu({p, 0});
    Rozwiazana(nazwa, "typ_" + nazwa, [p](const std::string& f, const std::string& n) {
      return ZapiszModelTypu(f, n, p.typ, p.en);
    });
    return Otworz(nazwa);
  }
  bool Przestrzenny() const { return GetParam().typ == TypModeluZadania::Rama3D; }
  bool Krata() const {
    return GetParam().typ == TypModeluZadania::KrataPlaska || GetParam().typ == TypModeluZadania::Krata3D;
  }
  // The rows as read back: the number cell made explicit (empty where the
  // line has none), then the values.
  static std::vector<WierszReczny> Wiersze(const ListaZPliku& l, std::size_t kolumny) {
    std::vector<WierszReczny> v;
    for (const auto& w : l.wiersze) {
      WierszReczny r;
      std::size_t od = 0;
      if (w.size() == kolumny + 1) r.numer = w[od++];
      for (std::size_t k = od; k < w.size(); ++k) r.wartosci.push_back(Liczba(w[k]));
      v.push_back(r);
    }
    return v;
  }
  // Signed values compared where the global axes fix the sign; magnitudes
  // where the sign is the program's convention of bar forces. The lists
  // give four significant digits.
  static void Porownaj(const std::vector<WierszReczny>& jest, const std::vector<WierszReczny>& ma, bool modul,
                       double tolerancja) {
    ASSERT_EQ(jest.size(), ma.size());
    for (std::size_t r = 0; r < ma.size(); ++r) {
      SCOPED_TRACE("wiersz " + std::to_string(r + 1));
      EXPECT_EQ(jest[r].numer, ma[r].numer);
      ASSERT_EQ(jest[r].wartosci.size(), ma[r].wartosci.size());
      for (std::size_t k = 0; k < ma[r].wartosci.size(); ++k) {
        const double x = modul ? std::fabs(jest[r].wartosci[k]) : jest[r].wartosci[k];
        EXPECT_NEAR(x, ma[r].wartosci[k], tolerancja + 5e-4 * std::fabs(ma[r].wartosci[k])) << "kolumna " << k + 1;
      }
    }
  }
};

// The bar forces of each bar, picked by a click on its middle: the value
// of its first end on the line of its number, of its second end on the
// next line.
TEST_P(ListyTypowModeli, BarForceListOfEachBarHoldsTheHandWorkedEndForces) {
  const PrzypadekTypu p = GetParam();
  auto f = OtworzModel();
  Warstwa(*f, f->SpeedButtonSily);
  std::vector<std::string> naglowki;
  std::vector<std::vector<WierszReczny>> ma(2);
  std::string podpis = "Lista sił wewnętrznych (char.); wariant: 1 (charakterystyczne)";
  switch (p.typ) {
    // A truss bar has its axial force alone, listed once at its middle,
    // with its sign: tension positive.
    case TypModeluZadania::KrataPlaska:
    case TypModeluZadania::Krata3D: {
      naglowki = {"Nr", "N[kN]"};
      podpis = "Lista sił osiowych (char.); wariant: 1 (charakterystyczne)";
      const bool plaska = p.typ == TypModeluZadania::KrataPlaska;
      ma = {{{"1", {plaska ? 135.0 : -315.0}}}, {{"2", {plaska ? -225.0 : -315.0}}}, {{"3", {plaska ? -225.0 : 180.0}}}};
      break;
    }
    case TypModeluZadania::BelkaProsta:
      naglowki = {"Nr", "N[kN]", "T[kN]", "Mg[kNm]"};
      ma[0] = {{"1", {0, 9, 0}}, {"", {0, 0, 13.5}}};
      ma[1] = {{"2", {0, 0, 13.5}}, {"", {0, 9, 0}}};
      break;
    case TypModeluZadania::RamaPlaska:
      naglowki = {"Nr", "N[kN]", "T[kN]", "Mg[kNm]"};
      ma[0] = {{"1", {18, 0, 13.5}}, {"", {9, 0, 13.5}}};
      ma[1] = {{"2", {0, 9, 13.5}}, {"", {0, 0, 0}}};
      break;
    case TypModeluZadania::Ruszt:
      naglowki = {"Nr", "T[kN]", "Ms[kNm]", "Mg[kNm]"};
      ma[0] = {{"1", {18, 13.5, 40.5}}, {"", {9, 13.5, 0}}};
      ma[1] = {{"2", {9, 0, 13.5}}, {"", {0, 0, 0}}};
      break;
    default:
      naglowki = {"Nr", "N[kN]", "Ty`[kN]", "Tz`[kN]", "Ms[kNm]", "My`[kNm]", "Mz`[kNm]"};
      if (p.en) {
        ma[0] = {{"1", {0, 0, 18, 13.5, 40.5, 0}}, {"", {0, 0, 9, 13.5, 0, 0}}};
        ma[1] = {{"2", {0, 0, 9, 0, 13.5, 0}}, {"", {0, 0, 0, 0, 0, 0}}};
      } else {
        ma[0] = {{"1", {0, 18, 0, 13.5, 0, 40.5}}, {"", {0, 9, 0, 13.5, 0, 0}}};
        ma[1] = {{"2", {0, 9, 0, 0, 0, 13.5}}, {"", {0, 0, 0, 0, 0, 0}}};
      }
  }
  for (std::size_t b = 0; b < ma.size(); ++b) {
    SCOPED_TRACE("pręt " + std::to_string(b + 1));
    f->Prety->ListaSW.Click();
    const std::string plik = "sily" + std::to_string(b + 1);
    ZapisujListe(plik);
    Kliknij(*f, Stan().Rysunek.SrodkiPretowEkranu.at(b));
    ASSERT_EQ(otwarteListy, static_cast<int>(b + 1));
    const ListaZPliku l = Czytaj(plik + ".TXT");
    EXPECT_EQ(l.podpis, podpis);
    EXPECT_EQ(l.naglowki, naglowki);
    Porownaj(Wiersze(l, naglowki.size() - 1), ma[b], !Krata(), 0.005);
  }
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
}

// With "M" down the list profile adds the middle of the bar and the
// distance column; its component boxes come ticked for the forces the
// model type has. Bar 2 at 0, 1,5 and 3 m: the beam's second span
// T = 9 - 3·1,5 = 4,5 kN, M = 9·1,5 - 1,5·1,5² = 10,125 kNm at its middle;
// the cantilever of the frames T = 4,5 kN, M = q·1,5²/2 = 3,375 kNm there.
TEST_P(ListyTypowModeli, BarForceListOfTheProfileGivesTheMiddleOfTheBar) {
  const PrzypadekTypu p = GetParam();
  if (Krata()) GTEST_SKIP() << "a truss bar has one force along it, listed at its middle";
  auto f = OtworzModel();
  Warstwa(*f, f->SpeedButtonSily);
  f->SpeedButtonMenu.Click();
  ASSERT_TRUE(f->SpeedButtonMenu.Down());
  std::vector<std::string> zaznaczone;
  obslugaOkna = [&](ui::Form& form) {
    auto* d = dynamic_cast<TFormProfil*>(&form);
    if (!d) return;
    for (ui::CheckBox* c : {&d->CheckBoxX, &d->CheckBoxY, &d->CheckBoxZ, &d->CheckBoxXx, &d->CheckBoxYy, &d->CheckBoxZz})
      if (c->Visible() && c->Checked()) zaznaczone.push_back(c->Caption());
    d->CheckBoxS.Click();
    d->CheckBoxOdc.Click();
    d->ButtonOK.Click();
  };
  f->Prety->ListaSW.Click();
  std::vector<std::string> naglowki, boksy;
  std::vector<WierszReczny> ma;
  switch (p.typ) {
    case TypModeluZadania::BelkaProsta:
      boksy = {"Siła N", "Siła T", "Moment Mg"};
      naglowki = {"Nr", "L[m]", "N[kN]", "T[kN]", "Mg[kNm]"};
      ma = {{"2", {0, 0, 0, 13.5}}, {"", {1.5, 0, 4.5, 10.125}}, {"", {3, 0, 9, 0}}};
      break;
    case TypModeluZadania::RamaPlaska:
      boksy = {"Siła N", "Siła T", "Moment Mg"};
      naglowki = {"Nr", "L[m]", "N[kN]", "T[kN]", "Mg[kNm]"};
      ma = {{"2", {0, 0, 9, 13.5}}, {"", {1.5, 0, 4.5, 3.375}}, {"", {3, 0, 0, 0}}};
      break;
    case TypModeluZadania::Ruszt:
      boksy = {"Siła T", "Moment Ms", "Moment Mg"};
      naglowki = {"Nr", "L[m]", "T[kN]", "Ms[kNm]", "Mg[kNm]"};
      ma = {{"2", {0, 9, 0, 13.5}}, {"", {1.5, 4.5, 0, 3.375}}, {"", {3, 0, 0, 0}}};
      break;
    default:
      boksy = {"Siła N", "Siła Ty`", "Siła Tz`", "Moment Ms", "Moment My`", "Moment Mz`"};
      naglowki = {"Nr", "L[m]", "N[kN]", "Ty`[kN]", "Tz`[kN]", "Ms[kNm]", "My`[kNm]", "Mz`[kNm]"};
      if (p.en)
        ma = {{"2", {0, 0, 0, 9, 0, 13.5, 0}}, {"", {1.5, 0, 0, 4.5, 0, 3.375, 0}}, {"", {3, 0, 0, 0, 0, 0, 0}}};
      else
        ma = {{"2", {0, 0, 9, 0, 0, 0, 13.5}}, {"", {1.5, 0, 4.5, 0, 0, 0, 3.375}}, {"", {3, 0, 0, 0, 0, 0, 0}}};
  }
  EXPECT_EQ(zaznaczone, boksy);
  ZapisujListe("profil");
  Kliknij(*f, Stan().Rysunek.SrodkiPretowEkranu.at(1));
  ASSERT_EQ(otwarteListy, 1);
  const ListaZPliku l = Czytaj("profil.TXT");
  EXPECT_EQ(l.naglowki, naglowki);
  Porownaj(Wiersze(l, naglowki.size() - 1), ma, true, 0.005);
}

// The stresses of each bar at its ends: the greatest and the least normal
// stress N/A ± M·c/I over the section's corners (13,5 kNm over
// 90 000 cm⁴ at 15 cm: 2,25 MPa; 40,5 kNm: 6,75 MPa; the column's
// -18 kN over 1200 cm²: -0,15 MPa, its -9 kN: -0,075 MPa), the shear
// stress T/A of the shear area (9 kN: 0,09 MPa, 18 kN: 0,18 MPa) and the
// torsion stress Ms/Ws (13,5 MPa).
TEST_P(ListyTypowModeli, BarStressListOfEachBarHoldsTheHandWorkedStresses) {
  const PrzypadekTypu p = GetParam();
  auto f = OtworzModel();
  Warstwa(*f, f->SpeedButtonNaprezenia);
  std::vector<std::string> naglowki;
  std::vector<std::vector<WierszReczny>> ma(2);
  switch (p.typ) {
    case TypModeluZadania::KrataPlaska:
    case TypModeluZadania::Krata3D: {
      naglowki = {"Nr", "s[MPa]"};
      const bool plaska = p.typ == TypModeluZadania::KrataPlaska;
      ma = {{{"1", {plaska ? 1.125 : -2.625}}}, {{"2", {plaska ? -1.875 : -2.625}}}, {{"3", {plaska ? -1.875 : 1.5}}}};
      break;
    }
    case TypModeluZadania::BelkaProsta:
      naglowki = {"Nr", "n(+)[MPa]", "n(-)[MPa]", "t[MPa]"};
      ma[0] = {{"1", {0, 0, 0.09}}, {"", {2.25, -2.25, 0}}};
      ma[1] = {{"2", {2.25, -2.25, 0}}, {"", {0, 0, 0.09}}};
      break;
    case TypModeluZadania::RamaPlaska:
      naglowki = {"Nr", "n(+)[MPa]", "n(-)[MPa]", "t[MPa]"};
      ma[0] = {{"1", {2.1, -2.4, 0}}, {"", {2.175, -2.325, 0}}};
      ma[1] = {{"2", {2.25, -2.25, 0.09}}, {"", {0, 0, 0}}};
      break;
    case TypModeluZadania::Ruszt:
      naglowki = {"Nr", "n(+)[MPa]", "n(-)[MPa]", "t[MPa]", "ts[MPa]"};
      ma[0] = {{"1", {6.75, -6.75, 0.18, 13.5}}, {"", {0, 0, 0.09, 13.5}}};
      ma[1] = {{"2", {2.25, -2.25, 0.09, 0}}, {"", {0, 0, 0, 0}}};
      break;
    default:
      naglowki = {"Nr", "n(+)[MPa]", "n(-)[MPa]", "ty`[MPa]", "tz`[MPa]", "ts[MPa]"};
      if (p.en) {
        ma[0] = {{"1", {6.75, -6.75, 0, 0.18, 13.5}}, {"", {0, 0, 0, 0.09, 13.5}}};
        ma[1] = {{"2", {2.25, -2.25, 0, 0.09, 0}}, {"", {0, 0, 0, 0, 0}}};
      } else {
        ma[0] = {{"1", {6.75, -6.75, 0.18, 0, 13.5}}, {"", {0, 0, 0.09, 0, 13.5}}};
        ma[1] = {{"2", {2.25, -2.25, 0.09, 0, 0}}, {"", {0, 0, 0, 0, 0}}};
      }
  }
  for (std::size_t b = 0; b < ma.size(); ++b) {
    SCOPED_TRACE("pręt " + std::to_string(b + 1));
    f->Prety->ListaSB.Click();
    const std::string plik = "naprezenia" + std::to_string(b + 1);
    ZapisujListe(plik);
    Kliknij(*f, Stan().Rysunek.SrodkiPretowEkranu.at(b));
    ASSERT_EQ(otwarteListy, static_cast<int>(b + 1));
    const ListaZPliku l = Czytaj(plik + ".TXT");
    EXPECT_EQ(l.naglowki, naglowki);
    Porownaj(Wiersze(l, naglowki.size() - 1), ma[b], false, 0.0005);
  }
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
}

// "Pełna lista" of the stresses read in the middle of bar 2 with the shear
// ticked ("Tau t" of the plane models): its one variant's extreme normal
// stresses and the shear stress T/Ay under the same headings in either
// code. The beam's second span: T = 4,5 kN (0,045 MPa), M = 10,125 kNm
// (±1,6875 MPa); the cantilever of the frames: T = 4,5 kN, M = 3,375 kNm
// (±0,5625 MPa).
TEST_P(ListyTypowModeli, FullStressListOfAPlaneBarKeepsItsShearUnderTau) {
  const PrzypadekTypu p = GetParam();
  if (Przestrzenny()) GTEST_SKIP() << "a space frame names its two shears";
  if (Krata()) GTEST_SKIP() << "a truss bar has no shear";
  auto f = OtworzModel();
  f->SpeedButtonMenu.Click();
  Warstwa(*f, f->SpeedButtonNaprezenia);
  TLista lista;
  obslugaOkna = [&](ui::Form& form) {
    if (auto* d = dynamic_cast<TFormOdczytSW*>(&form)) {
      d->RadioButtonLista.Click();
      for (ui::CheckBox* c : {&d->CheckBoxX, &d->CheckBoxY, &d->CheckBoxZ}) c->SetChecked(true);
      d->ButtonOK.Click();
    } else if (auto* l = dynamic_cast<TFormListy*>(&form)) {
      lista = l->Lista;
      l->ButtonOK.Click();
    }
  };
  f->Prety->OdczytSB.Click();
  Kliknij(*f, Stan().Rysunek.SrodkiPretowEkranu.at(1));
  ASSERT_GE(lista.LiczbaKolumn, 5) << lista.Tytul;
  EXPECT_EQ(std::vector<std::string>(lista.Naglowki.begin(), lista.Naglowki.begin() + 5),
            (std::vector<std::string>{" Ne", " Nr", " Sig(+)", " Sig(-)", " Tau"}));
  ASSERT_FALSE(lista.Max.empty());
  const std::vector<std::string> w = Slowa(lista.Max[0]);
  ASSERT_GE(w.size(), 5u);
  const double sigma = p.typ == TypModeluZadania::BelkaProsta ? 1.6875 : 0.5625;
  EXPECT_NEAR(Liczba(w[2]), sigma, 0.005);
  EXPECT_NEAR(Liczba(w[3]), -sigma, 0.005);
  EXPECT_NEAR(Liczba(w[4]), 0.045, 0.0005);
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
}

// The displacements of every node, picked by a window over the picture,
// in mm and degrees along and about the global axes.
TEST_P(ListyTypowModeli, DisplacementListHoldsTheHandWorkedNodeDisplacements) {
  const PrzypadekTypu p = GetParam();
  auto f = OtworzModel();
  Warstwa(*f, f->SpeedButtonUgiecia);
  const double tBelki = 0.001 * kStopnieNaRadianTypow, tSlupa = 0.0015 * kStopnieNaRadianTypow, t2 = 0.002 * kStopnieNaRadianTypow;
  const double skret = 0.003375 * kStopnieNaRadianTypow, skret3 = 0.003875 * kStopnieNaRadianTypow;
  std::vector<std::string> naglowki;
  std::vector<WierszReczny> ma;
  switch (p.typ) {
    // The plane truss lies in XZ as the plane frame does: its nodes move
    // along X and Z.
    case TypModeluZadania::KrataPlaska:
      naglowki = {"Nr", "X[mm]", "Z[mm]"};
      ma = {{"1", {0, 0}}, {"2", {0.225, 0}}, {"3", {0.1125, -0.475}}};
      break;
    case TypModeluZadania::Krata3D:
      naglowki = {"Nr", "X[mm]", "Y[mm]", "Z[mm]"};
      ma = {{"1", {0, 0, 0}}, {"2", {0, 0, 0}}, {"3", {0, 0, 0}}, {"4", {0, -1.145833, -0.546875}}};
      break;
    case TypModeluZadania::BelkaProsta:
      naglowki = {"Nr", "X[mm]", "Y[mm]", "Zz[°]"};
      ma = {{"1", {0, 0, -tBelki}}, {"2", {0, -1.875, 0}}, {"3", {0, 0, tBelki}}};
      break;
    case TypModeluZadania::RamaPlaska:
      naglowki = {"Nr", "X[mm]", "Z[mm]", "Yy[°]"};
      ma = {{"1", {0, 0, 0}}, {"2", {2.25, -0.01125, tSlupa}}, {"3", {2.25, -5.63625, t2}}};
      break;
    case TypModeluZadania::Ruszt:
      naglowki = {"Nr", "Z[mm]", "Xx[°]", "Yy[°]"};
      ma = {{"1", {0, 0, 0}}, {"2", {-4.125, -skret, t2}}, {"3", {-15.375, -skret3, t2}}};
      break;
    default:
      naglowki = {"Nr", "X[mm]", "Y[mm]", "Z[mm]", "Xx[°]", "Yy[°]", "Zz[°]"};
      ma = {{"1", {0, 0, 0, 0, 0, 0}},
            {"2", {0, 0, -4.125, -skret, t2, 0}},
            {"3", {0, 0, -15.375, -skret3, t2, 0}}};
  }
  f->MenuUgiec->ListaUgNew.Click();
  ZapisujListe("ugiecia");
  WybierzWszystko(*f);
  ASSERT_EQ(otwarteListy, 1);
  const ListaZPliku l = Czytaj("ugiecia.TXT");
  EXPECT_EQ(l.podpis, "Lista przemieszczeń (char.); wariant: 1 (charakterystyczne)");
  EXPECT_EQ(l.naglowki, naglowki);
  // The nodes come in the order the editor gave them for the solver; each
  // is compared with its own.
  std::vector<WierszReczny> jest = Wiersze(l, naglowki.size() - 1);
  const auto wgNumeru = [](const WierszReczny& a, const WierszReczny& b) { return a.numer < b.numer; };
  std::sort(jest.begin(), jest.end(), wgNumeru);
  std::sort(ma.begin(), ma.end(), wgNumeru);
  Porownaj(jest, ma, false, 0.0005);
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
}

// The reactions of the supported nodes, with the line of their sums.
TEST_P(ListyTypowModeli, ReactionListHoldsTheHandWorkedReactions) {
  const PrzypadekTypu p = GetParam();
  auto f = OtworzModel();
  Warstwa(*f, f->SpeedButtonReakcje);
  std::vector<std::string> naglowki;
  std::vector<WierszReczny> ma;
  std::vector<double> sumy;
  switch (p.typ) {
    case TypModeluZadania::KrataPlaska:
      naglowki = {"Nr", "X[kN]", "Z[kN]"};
      ma = {{"1", {0, 180}}, {"2", {0, 180}}};
      sumy = {0, 360};
      break;
    case TypModeluZadania::Krata3D:
      naglowki = {"Nr", "X[kN]", "Y[kN]", "Z[kN]"};
      ma = {{"1", {-189, 0, 252}}, {"2", {189, 0, 252}}, {"3", {0, 108, -144}}};
      sumy = {0, 108, 360};
      break;
    case TypModeluZadania::BelkaProsta:
      naglowki = {"Nr", "X[kN]", "Y[kN]"};
      ma = {{"1", {0, 9}}, {"3", {0, 9}}};
      sumy = {0, 18};
      break;
    case TypModeluZadania::RamaPlaska:
      naglowki = {"Nr", "X[kN]", "Z[kN]", "Yy[kNm]"};
      ma = {{"1", {0, 18, -13.5}}};
      sumy = {0, 18, -13.5};
      break;
    case TypModeluZadania::Ruszt:
      naglowki = {"Nr", "Z[kN]", "Xx[kNm]", "Yy[kNm]"};
      ma = {{"1", {18, 13.5, -40.5}}};
      sumy = {18, 13.5, -40.5};
      break;
    default:
      naglowki = {"Nr", "X[kN]", "Y[kN]", "Z[kN]", "Xx[kNm]", "Yy[kNm]", "Zz[kNm]"};
      ma = {{"1", {0, 0, 18, 13.5, -40.5, 0}}};
      sumy = {0, 0, 18, 13.5, -40.5, 0};
  }
  f->ListaReakcji.Click();
  ZapisujListe("reakcje");
  WybierzWszystko(*f);
  ASSERT_EQ(otwarteListy, 1);
  ListaZPliku l = Czytaj("reakcje.TXT");
  EXPECT_EQ(l.podpis, "Lista reakcji (char.); wariant: 1 (charakterystyczne)");
  EXPECT_EQ(l.naglowki, naglowki);
  // The supports, a line of dashes and the sums.
  ASSERT_EQ(l.wiersze.size(), ma.size() + 2);
  EXPECT_EQ(l.wiersze[ma.size()][0].find_first_not_of('-'), std::string::npos);
  // Each sum with its unit: kN for the forces, kNm for the moments.
  const std::vector<std::string>& s = l.wiersze.back();
  ASSERT_EQ(s.size(), sumy.size() + 1);
  EXPECT_EQ(s.front(), "Sumy");
  for (std::size_t k = 0; k < sumy.size(); ++k) {
    const bool moment = naglowki[k + 1].find("kNm") != std::string::npos;
    const std::string jednostka = moment ? "kNm" : "kN";
    const std::string& c = s[k + 1];
    ASSERT_GT(c.size(), jednostka.size());
    EXPECT_EQ(c.substr(c.size() - jednostka.size()), jednostka) << c;
    EXPECT_NEAR(Liczba(c.substr(0, c.size() - jednostka.size())), sumy[k], 0.005) << c;
  }
  l.wiersze.resize(ma.size());
  Porownaj(Wiersze(l, naglowki.size() - 1), ma, false, 0.005);
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
}

// The envelope led by the shear and then by the bending moment: the status
// bar names the force the menu item names, T and Mg in the plane models,
// Ty` and Mz` in the space frame, whatever the code.
TEST_P(ListyTypowModeli, EnvelopeStatusNamesTheLeadingForceOfTheMenu) {
  if (Krata()) GTEST_SKIP() << "a truss's envelope is led by its one force";
  auto f = OtworzModel();
  f->SpeedButtonObwiednia.Click();
  ASSERT_EQ(Stan().BiezacyWariant, 0);
  f->SpeedButtonSily.Click();
  const bool przestrzenny = Przestrzenny();
  (przestrzenny ? f->Prety->TnacaYObw : f->Prety->TnacaObw).Click();
  EXPECT_EQ(f->StatusBar1.Panels[0].Text, przestrzenny ? "Obwiednia wg Ty`" : "Obwiednia wg T");
  (przestrzenny ? f->Prety->ZginaZObw : f->Prety->ZginaObw).Click();
  EXPECT_EQ(f->StatusBar1.Panels[0].Text, przestrzenny ? "Obwiednia wg Mz`" : "Obwiednia wg Mg");
}

// The displacements of the free node worked by hand above, by component
// name (mm or degrees): the beam's middle node, the frames' tip, the
// trusses' loaded node.
struct WezelReczny {
  std::int32_t wezel;
  std::array<double, 3> xyz;
  std::map<std::string, double> skladowe;
};
WezelReczny WolnyWezel(TypModeluZadania t) {
  const double t2 = 0.002 * kStopnieNaRadianTypow, skret3 = 0.003875 * kStopnieNaRadianTypow;
  switch (t) {
    case TypModeluZadania::KrataPlaska: return {3, {3, 0, 4}, {{"X", 0.1125}, {"Z", -0.475}}};
    case TypModeluZadania::Krata3D: return {4, {0, 0, 4}, {{"X", 0}, {"Y", -1.145833}, {"Z", -0.546875}}};
    case TypModeluZadania::BelkaProsta: return {2, {3, 0, 0}, {{"X", 0}, {"Y", -1.875}, {"Zz", 0}}};
    case TypModeluZadania::RamaPlaska: return {3, {3, 0, 3}, {{"X", 2.25}, {"Z", -5.63625}, {"Yy", t2}}};
    case TypModeluZadania::Ruszt: return {3, {3, 3, 0}, {{"Z", -15.375}, {"Xx", -skret3}, {"Yy", t2}}};
    default: return {3, {3, 3, 0}, {{"X", 0}, {"Y", 0}, {"Z", -15.375}, {"Xx", -skret3}, {"Yy", t2}, {"Zz", 0}}};
  }
}
// Where the picture draws the model's node n (the editor may have put the
// nodes in another order for the solver).
ui::TPoint PunktWezla(std::int32_t n) {
  const Wyniki& w = Stan();
  const std::int32_t p = w.IndeksyWezlow.at(static_cast<std::size_t>(n));
  return w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(p - 1));
}

// The read-out of the free node with "M" up labels the components the
// model type has, no other, with their values.
TEST_P(ListyTypowModeli, DisplacementReadOutLabelsTheComponentsOfTheModelType) {
  auto f = OtworzModel();
  if (f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  Warstwa(*f, f->SpeedButtonUgiecia);
  const WezelReczny ma = WolnyWezel(GetParam().typ);
  f->MenuUgiec->OdczytyUgiec.Click();
  Kliknij(*f, PunktWezla(ma.wezel));
  ASSERT_FALSE(Stan().Rysunek.MiejscaOdczytu.empty());
  auto& rysunek = dynamic_cast<ui::RecordingCanvas&>(f->PaintBoxSzkic.Canvas());
  rysunek.Clear();
  f->PaintBoxSzkicPaint();
  std::map<std::string, double> jest;
  for (const std::string& t : rysunek.Texts()) {
    const std::size_t rowna = t.find('=');
    if (rowna == std::string::npos) continue;
    const std::string nazwa = t.substr(0, rowna);
    static const std::vector<std::string> nazwy{"X", "Y", "Z", "Xx", "Yy", "Zz"};
    if (std::find(nazwy.begin(), nazwy.end(), nazwa) == nazwy.end()) continue;
    const std::string jednostka = nazwa.size() == 1 ? "mm" : "°";
    ASSERT_GT(t.size(), rowna + 1 + jednostka.size()) << t;
    ASSERT_EQ(t.substr(t.size() - jednostka.size()), jednostka) << t;
    jest[nazwa] = Liczba(t.substr(rowna + 1, t.size() - rowna - 1 - jednostka.size()));
  }
  ASSERT_EQ(jest.size(), ma.skladowe.size()) << "the labelled components";
  for (const auto& [nazwa, x] : ma.skladowe) {
    ASSERT_TRUE(jest.count(nazwa)) << nazwa;
    EXPECT_NEAR(jest[nazwa], x, 0.0005 + 5e-4 * std::fabs(x)) << nazwa;
  }
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
}

// "Plik z przemieszczeniami" of the displacement list: a line a node with
// its number, the variant, its coordinates and the six components, those
// the model type does not have written as 0.
TEST_P(ListyTypowModeli, DisplacementFileWritesTheComponentsOfTheModelType) {
  auto f = OtworzModel();
  Warstwa(*f, f->SpeedButtonUgiecia);
  const WezelReczny ma = WolnyWezel(GetParam().typ);
  std::string nazwa;
  ui::App().DialogHandler = [this](ui::CommonDialog& d) {
    static_cast<ui::OpenDialog&>(d).Accept((folder_ / "Ugiecia_1").string());
    return true;
  };
  obslugaOkna = [&](ui::Form& form) {
    if (auto* d = dynamic_cast<TFormOpisPliku*>(&form)) {
      nazwa = d->EditPlik.Text();
      d->ButtonOK.Click();
      return;
    }
    auto* l = dynamic_cast<TFormListy*>(&form);
    if (!l) return;
    l->SpeedButtonZapisz.Click();
    ASSERT_TRUE(l->PlikSilowy.Visible());
    l->PlikSilowy.Click();
    l->ButtonOK.Click();
  };
  f->MenuUgiec->ListaUgNew.Click();
  WybierzWszystko(*f);
  ASSERT_EQ(nazwa, "Ugięcia_1");
  std::vector<std::string> linie;
  ASSERT_TRUE(CzytajPlikTekstowy((folder_ / "Ugiecia_1.TXT").string(), linie));
  // The node's line, found by its coordinates after the description.
  std::vector<std::string> pola;
  for (std::size_t i = 1; i < linie.size() && pola.empty(); ++i) {
    std::vector<std::string> p;
    std::istringstream in(linie[i]);
    for (std::string x; std::getline(in, x, '\t');) p.push_back(x);
    ASSERT_EQ(p.size(), 11u) << linie[i];
    if (Liczba(p[2]) == ma.xyz[0] && Liczba(p[3]) == ma.xyz[1] && Liczba(p[4]) == ma.xyz[2]) pola = p;
  }
  ASSERT_FALSE(pola.empty()) << "no line of node " << ma.wezel;
  static const char* const nazwy[6] = {"X", "Y", "Z", "Xx", "Yy", "Zz"};
  for (int k = 0; k < 6; ++k) {
    const auto it = ma.skladowe.find(nazwy[k]);
    const double x = it == ma.skladowe.end() ? 0.0 : it->second;
    const double v = Liczba(pola[static_cast<std::size_t>(5 + k)]);
    if (it == ma.skladowe.end()) EXPECT_EQ(v, 0.0) << nazwy[k];
    else EXPECT_NEAR(v, x, 0.0005 + 5e-4 * std::fabs(x)) << nazwy[k];
  }
}

// "Sumy sił": the applied loads of the one variant along the axes the
// model type has.
TEST_P(ListyTypowModeli, LoadSumListGivesTheAppliedLoadsAlongTheAxesOfTheModelType) {
  const PrzypadekTypu p = GetParam();
  auto f = OtworzModel();
  Warstwa(*f, f->SpeedButtonReakcje);
  std::vector<std::string> naglowki;
  std::vector<double> ma;
  switch (p.typ) {
    case TypModeluZadania::KrataPlaska: naglowki = {"Nr", "X[kN]", "Z[kN]"}, ma = {0, -360}; break;
    case TypModeluZadania::Krata3D: naglowki = {"Nr", "X[kN]", "Y[kN]", "Z[kN]"}, ma = {0, -108, -360}; break;
    case TypModeluZadania::BelkaProsta: naglowki = {"Nr", "X[kN]", "Y[kN]"}, ma = {0, -18}; break;
    case TypModeluZadania::RamaPlaska: naglowki = {"Nr", "X[kN]", "Z[kN]"}, ma = {0, -18}; break;
    case TypModeluZadania::Ruszt: naglowki = {"Nr", "Z[kN]"}, ma = {-18}; break;
    default: naglowki = {"Nr", "X[kN]", "Y[kN]", "Z[kN]"}, ma = {0, 0, -18};
  }
  ZapisujListe("sumy");
  f->Warianty->ListaSumSil.Click();
  ASSERT_EQ(otwarteListy, 1);
  const ListaZPliku l = Czytaj("sumy.TXT");
  ASSERT_GE(l.naglowki.size(), naglowki.size());
  EXPECT_EQ(std::vector<std::string>(l.naglowki.begin(), l.naglowki.begin() + static_cast<long>(naglowki.size())),
            naglowki);
  ASSERT_EQ(l.wiersze.size(), 1u);
  const std::vector<std::string>& w = l.wiersze[0];
  ASSERT_GT(w.size(), ma.size());
  EXPECT_EQ(w[0], "1");
  for (std::size_t k = 0; k < ma.size(); ++k) EXPECT_NEAR(Liczba(w[k + 1]), ma[k], 0.005) << naglowki[k + 1];
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
}

// The caption over the deflected model names the components it draws: the
// plane truss and the plane frame X and Z, the beam X and Y, the grillage
// its deflection Z, the space models all three; "Z" alone after the menu's
// "Z" where the model has that item.
TEST_P(ListyTypowModeli, DeflectionPictureNamesTheComponentsItDraws) {
  const TypModeluZadania t = GetParam().typ;
  auto f = OtworzModel();
  Warstwa(*f, f->SpeedButtonUgiecia);
  auto opis = [&f] {
    auto& rysunek = dynamic_cast<ui::RecordingCanvas&>(f->PaintBoxSzkic.Canvas());
    rysunek.Clear();
    f->PaintBoxSzkicPaint();
    for (const std::string& s : rysunek.Texts())
      for (const char* p : {"Przemieszczenia: ", "Ugięcia: "})
        if (s.rfind(p, 0) == 0) return s.substr(0, s.find("  -"));
    return std::string("(brak)");
  };
  const bool xz = t == TypModeluZadania::KrataPlaska || t == TypModeluZadania::RamaPlaska;
  const std::string ma = xz                                                      ? "Przemieszczenia: XZ"
                         : t == TypModeluZadania::BelkaProsta                    ? "Przemieszczenia: XY"
                         : t == TypModeluZadania::Ruszt                          ? "Ugięcia: Z"
                                                                                 : "Przemieszczenia: XYZ";
  EXPECT_EQ(opis(), ma);
  if (!f->MenuUgiec->ZUg.Visible() || t == TypModeluZadania::Ruszt) return;
  f->MenuUgiec->ZUg.Click();
  EXPECT_EQ(opis(), "Przemieszczenia: Z");
}

INSTANTIATE_TEST_SUITE_P(TypyINormy, ListyTypowModeli,
                         ::testing::Values(PrzypadekTypu{TypModeluZadania::KrataPlaska, false},
                                           PrzypadekTypu{TypModeluZadania::KrataPlaska, true},
                                           PrzypadekTypu{TypModeluZadania::Krata3D, false},
                                           PrzypadekTypu{TypModeluZadania::Krata3D, true},
                                           PrzypadekTypu{TypModeluZadania::BelkaProsta, false},
                                           PrzypadekTypu{TypModeluZadania::BelkaProsta, true},
                                           PrzypadekTypu{TypModeluZadania::RamaPlaska, false},
                                           PrzypadekTypu{TypModeluZadania::RamaPlaska, true},
                                           PrzypadekTypu{TypModeluZadania::Ruszt, false},
                                           PrzypadekTypu{TypModeluZadania::Ruszt, true},
                                           PrzypadekTypu{TypModeluZadania::Rama3D, false},
                                           PrzypadekTypu{TypModeluZadania::Rama3D, true}),
                         NazwaPrzypadkuTypu);

}  // namespace
}  // namespace qd6::wyniki::test
