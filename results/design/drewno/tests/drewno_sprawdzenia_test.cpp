// The section checks of timber bars against hand calculations of the code's
// formulas with the class table: design strengths with kmod and γM, the
// depth factor, the checks of rectangles, round and built-up sections and
// their report lines.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "drewno_zadanie.h"
#include "results/design/drewno/drewno_sprawdzenia.h"

namespace qd6::wyniki::testy {
namespace {

struct Sila {
  double Nt = 0, Nc = 0, Mz = 0, My = 0, Vz = 0, Vy = 0, Mt = 0;
};

class SprawdzeniaDrewna : public ZadanieDrewna {
 protected:
  // Bar 1 of class `klasa` with section `numer`; kmod and γM as given.
  void Przekroj(int numer, const Opis& o, std::uint8_t klasa, double kmod, double gammaM = 1.3) {
    ZapiszOpis(numer, o);
    TDaneDrewna r{};
    r.KlasaCzesci1 = klasa;
    if (o.ksztalt >= 2 && o.ksztalt <= 6) {
      r.KlasaCzesci1 = static_cast<std::uint8_t>(o.klasy[0]);
      r.KlasaCzesci2 = static_cast<std::uint8_t>(o.klasy[1]);
      r.KlasaCzesci3 = static_cast<std::uint8_t>(o.klasy[2]);
    }
    Stan().Drewno.DaneDrewna = {r};
    Stan().Drewno.Kmod = kmod;
    Stan().Drewno.GammaMDrewna = gammaM;
    ASSERT_TRUE(CzytajPrzekrojDrewna(Stan(), numer, 1));
  }
  // A log of 20 cm: A = π·0,01 m², W = π·d³/32, the shear area 0,9·A of the file.
  static Opis Bal20() {
    Opis o;
    o.ksztalt = 1;
    o.teksty[3] = "20 cm";
    o.A = M_PI * 100;
    o.Avx = o.Avy = 0.9 * o.A;
    o.Jx = o.Jy = M_PI * 160000 / 64;
    o.Wcx = o.Wcy = M_PI * 8000 / 32;
    o.Wt = M_PI * 8000 / 16;
    return o;
  }
  double Sprawdz(const Sila& s, int tryb = 0) {
    TZestawSil& z = Stan().Wymiarowanie.SilyElementu.Max;
    z = TZestawSil{};
    z.Nt = s.Nt;
    z.Nc = s.Nc;
    z.M1 = s.Mz;
    z.M2 = s.My;
    z.V1 = s.Vz;
    z.V2 = s.Vy;
    z.Ms = s.Mt;
    Stan().BuforListy.Linie.clear();
    return RaportPrzekrojuDr(Stan(), true, 1, tryb);
  }
};

// C24 of a PN-B:2000 material, PN-B-03150:2000 table Z-2.2.3-1 (fmk 24,
// ft0k 14, fc0k 21, fvk 2,5 MPa), kmod 0.8, γM 1.3.
const double ftd = 14 * 0.8 / 1.3, fcdDrewna = 21 * 0.8 / 1.3, fmdDrewna = 24 * 0.8 / 1.3, fvd = 2.5 * 0.8 / 1.3;
// A 0,10 x 0,20 m rectangle.
const double A = 0.02, Wz = 0.1 * 0.04 / 6, Wy = 0.2 * 0.01 / 6, Wt = 0.2 * 0.01 / (3 * 1.36);

struct Przypadek {
  const char* nazwa;
  Sila s;
  double r;
  const char* wiersz;  // the check line it writes (its beginning)
};
// A failing case prints as its name.
void PrintTo(const Przypadek& p, std::ostream* os) { *os << p.nazwa; }

class ProstokatC24 : public SprawdzeniaDrewna, public ::testing::WithParamInterface<Przypadek> {};

TEST_P(ProstokatC24, StopienWykorzystania) {
  Przekroj(1, Prostokat(10, 20), 6, 0.8);
  const Przypadek& p = GetParam();
  const double r0 = Sprawdz(p.s, 0);
  EXPECT_TRUE(Stan().BuforListy.Linie.empty());
  EXPECT_NEAR(r0, p.r, 1e-9);
  const double r1 = Sprawdz(p.s, 1);
  EXPECT_DOUBLE_EQ(r1, r0);
  EXPECT_TRUE(JestWiersz(p.wiersz)) << p.wiersz;
}

const double St = 100 / A * 0.001, Sc = 100 / A * 0.001;
const double mz = 5 / Wz * 0.001 / fmdDrewna, my = 1 / Wy * 0.001 / fmdDrewna;
const double tz = 1.5 * 10 / A * 0.001 / fvd, tt = 1 / Wt * 0.001 / fvd;

INSTANTIATE_TEST_SUITE_P(
    Drewno, ProstokatC24,
    ::testing::Values(
        Przypadek{"Rozciaganie", {.Nt = 100}, St / ftd, "  Rozciąganie:  St/ftd= "},
        Przypadek{"Sciskanie", {.Nc = 100}, Sc / fcdDrewna, "  Ściskanie:  Sc/fcd= "},
        Przypadek{"Zginanie", {.Mz = 5}, mz, "  Zginanie:  Sz/fmd= "},
        Przypadek{"ZginanieY", {.My = 1}, my, "  Zginanie:  Sy/fmd= "},
        Przypadek{"ZginanieUkosne", {.Mz = 5, .My = 1}, std::max(mz + 0.7 * my, 0.7 * mz + my),
                  "  Zginanie: Sz/fmd+0,7*Sy/fmd= "},
        Przypadek{"RozciaganieZginanie", {.Nt = 100, .Mz = 5}, St / ftd + mz,
                  "  Rozciąganie+Zginanie: St/ftd+Sz/fmd= "},
        Przypadek{"SciskanieZginanie", {.Nc = 100, .Mz = 5}, (Sc / fcdDrewna) * (Sc / fcdDrewna) + mz,
                  "  Ściskanie+Zginanie: (Sc/fcd)^2+Sz/fmd= "},
        Przypadek{"Scinanie", {.Vz = 10}, tz, "  Ścinanie: tz/fvd= "},
        Przypadek{"ScinanieY", {.Vy = 10}, tz, "  Ścinanie: ty/fvd= "},
        Przypadek{"Skrecanie", {.Mt = 1}, tt, "  Skręcanie: tt/fvd= "},
        Przypadek{"ScinanieSkrecanie", {.Vz = 10, .Mt = 1}, tt + tz * tz, "  Ścinanie+Skręcanie: tt/fvd+(t/fvd)^2= "}),
    [](const ::testing::TestParamInfo<Przypadek>& i) { return std::string(i.param.nazwa); });

TEST_F(SprawdzeniaDrewna, WierszeRaportuIZnacznikPrzekroczenia) {
  Przekroj(1, Prostokat(10, 20), 6, 0.8);
  // Tension with bending exceeds the capacity: the line is padded to 55
  // characters and marked.
  Sprawdz({.Nt = 100, .Mz = 5}, 1);
  const std::string w = Wiersz("  Rozciąganie+Zginanie: St/ftd+Sz/fmd= ");
  EXPECT_EQ(w, WierszZZnacznikiem("  Rozciąganie+Zginanie: St/ftd+Sz/fmd= " + FormatujWartosc(Stan().Liczby, 2, 4, 2, St / ftd + mz), true));
  EXPECT_NE(w.find("(ZA DUŻO)"), std::string::npos);
  // Bending alone is written only without an axial force.
  EXPECT_FALSE(JestWiersz("  Zginanie:  Sz/fmd= "));
  EXPECT_EQ(WierszWytezenia(Stan(), "  X= ", 1.0), "  X= " + FormatujWartosc(Stan().Liczby, 2, 4, 2, 1.0));
  const std::string za = WierszWytezenia(Stan(), "  X= ", 1.01);
  EXPECT_EQ(LiczbaZnakow(za), 55u + std::string(" (ZA DUŻO)").size() - 1);
  EXPECT_EQ(za.substr(za.size() - 11), " (ZA DUŻO)");
  // Mode 2 writes only the compression lines.
  Sprawdz({.Nc = 100, .Mz = 5, .Vz = 10}, 2);
  EXPECT_TRUE(JestWiersz("  Ściskanie:  Sc/fcd= "));
  EXPECT_TRUE(JestWiersz("  Ściskanie+Zginanie: (Sc/fcd)^2+Sz/fmd= "));
  EXPECT_FALSE(JestWiersz("  Ścinanie: tz/fvd= "));
}

TEST_F(SprawdzeniaDrewna, WyboczenieWSciskaniuZeZginaniem) {
  Przekroj(1, Prostokat(10, 20), 6, 0.8);
  TWyboczenieDrewna& W = Stan().Drewno.Wyboczenie;
  W.Kc = W.KcY = 0.5;
  W.KcZ = 0.8;
  W.Lambda = W.LambdaY = 120;
  W.LambdaZ = 60;
  // Both moments: kc,z with the first combination, kc,y with the second.
  const double r = Sprawdz({.Nc = 100, .Mz = 5, .My = 1}, 1);
  const double r1 = Sc / (0.8 * fcdDrewna) + mz + 0.7 * my, r2 = Sc / (0.5 * fcdDrewna) + 0.7 * mz + my;
  EXPECT_NEAR(r, std::max({r1, r2, Sc / (0.5 * fcdDrewna)}), 1e-12);
  EXPECT_TRUE(JestWiersz("Dla obciążeń MAX"));
  EXPECT_TRUE(JestWiersz("  Wyboczenie:  Sc/(kc*fcd)= "));
  EXPECT_TRUE(JestWiersz("  Sc/(kcz*fcd)+Sz/fmd+0,7*Sy/fmd= "));
  EXPECT_TRUE(JestWiersz("  Sc/(kcy*fcd)+0,7*Sz/fmd+Sy/fmd= "));
  // A slenderness of 200 or more: the number is left out, the ratio counts.
  W.Lambda = W.LambdaY = 200;
  const double rr = Sprawdz({.Nc = 100}, 1);
  EXPECT_NEAR(rr, Sc / (0.5 * fcdDrewna), 1e-12);
  EXPECT_TRUE(JestWiersz("  Wyboczenie:  Sc/(kc*fcd)= brak wyniku"));
}

TEST_F(SprawdzeniaDrewna, WspolczynnikWysokosciKh) {
  Przekroj(1, Prostokat(10, 12), 6, 0.8);
  struct P {
    std::uint8_t klasa;
    double d, kh;
  };
  for (const P& p : {P{6, 0.20, 1.0}, P{6, 0.12, std::pow(0.15 / 0.12, 0.2)}, P{6, 0.03, 1.3}, P{27, 0.30, std::pow(2.0, 0.2)},
                     P{27, 0.10, 1.15}, P{27, 0.60, 1.0}, P{6, 0, 1.0}}) {
    Stan().Drewno.DaneDrewna[0].KlasaCzesci1 = p.klasa;
    EXPECT_NEAR(WspolczynnikKh(Stan(), 1, p.d), p.kh, 1e-12) << int(p.klasa) << " " << p.d;
  }
  EXPECT_NEAR(std::pow(0.15 / 0.12, 0.2), 1.0456, 1e-4);
  // With the strength increase the bending of the 12 cm deep rectangle and
  // its tension (by its smaller side, 10 cm) get kh.
  Stan().Drewno.DaneDrewna[0].KlasaCzesci1 = 6;
  UstawBajt(OgZwiekszenieWytrzymalosci, 1);
  const double Wz12 = 0.1 * 0.0144 / 6, A12 = 0.012;
  EXPECT_NEAR(Sprawdz({.Mz = 2}), 2 / Wz12 * 0.001 / (std::pow(1.25, 0.2) * fmdDrewna), 1e-12);
  EXPECT_NEAR(Sprawdz({.Nt = 50}), 50 / A12 * 0.001 / (std::pow(1.5, 0.2) * ftd), 1e-12);
  UstawBajt(OgZwiekszenieWytrzymalosci, 0);
  EXPECT_NEAR(Sprawdz({.Mz = 2}), 2 / Wz12 * 0.001 / fmdDrewna, 1e-12);
}

TEST_F(SprawdzeniaDrewna, KlejonyENIDrewnoInne) {
  // GL24h (fmk 24, ft0k 19.2, fvk 3.5) to PN-EN with γM 1.25, kmod 0.9.
  Przekroj(1, Prostokat(14, 30), 27, 0.9, 1.25);
  const double A14 = 0.14 * 0.30, Wz14 = 0.14 * 0.09 / 6;
  EXPECT_NEAR(Sprawdz({.Mz = 20}), 20 / Wz14 * 0.001 / (24 * 0.9 / 1.25), 1e-12);
  EXPECT_NEAR(Sprawdz({.Nt = 200}), 200 / A14 * 0.001 / (19.2 * 0.9 / 1.25), 1e-12);
  EXPECT_NEAR(Sprawdz({.Vz = 30}), 1.5 * 30 / A14 * 0.001 / (3.5 * 0.9 / 1.25), 1e-12);
  // A timber "Inne" takes the strengths of .DIN.
  Stan().Drewno.DrewnoInne = true;
  Stan().Drewno.WytrzymalosciDrewna.fmk = 10;
  EXPECT_NEAR(Sprawdz({.Mz = 20}), 20 / Wz14 * 0.001 / (10 * 0.9 / 1.25), 1e-12);
}

// Under PN-EN the rectangle's checks take the factors of EN 1995-1-1: shear
// on the width kcr·b (6.13a, kcr 0,67), torsion against kshape·fvd (6.15,
// 1 + 0,15·h/b), kh of tension by the largest dimension (3.2(3)) and kh of
// glued laminated timber (600/h)^0,1 ≤ 1,1 (3.3(3)). C24 of EN 338: fvk 4,0,
// ft0k 14 MPa; kmod 0,8, γM 1,3, so fvd = 2,4615 and ftd = 8,6154 MPa.
TEST_F(SprawdzeniaDrewna, ProstokatWedlugEN) {
  Stan().Drewno.DrewnoEN = true;
  Przekroj(1, Prostokat(10, 20), 6, 0.8);
  // 10 kN: τ = 1,5·10/(0,67·0,02)·0,001 = 1,1194 MPa, 0,4548 of fvd (6.13).
  // 1 kNm of torsion over Wt = 4,902e-4 m³: 2,04 MPa against 1,3·fvd, 0,6375
  // (6.14). Both together: EN checks each alone (6.1.7, 6.1.8), so the
  // larger, 0,6375, and no line of the Polish sum 0,6375 + 0,4548² = 0,8443.
  struct P {
    Sila s;
    double r;
    const char* wiersz;
    const char* wzor;
  };
  for (const P& p : {P{{.Vz = 10}, 0.4548, "  Ścinanie: tz/fvd= ", "  (6.13)"},
                     P{{.Mt = 1}, 0.6375, "  Skręcanie: tt/(kshape*fvd)= ", "  (6.14)"},
                     P{{.Vz = 10, .Mt = 1}, 0.6375, "  Skręcanie: tt/(kshape*fvd)= ", "  (6.14)"}}) {
    EXPECT_NEAR(Sprawdz(p.s, 1), p.r, 1e-4) << p.wiersz;
    const std::string w = Wiersz(p.wiersz);
    ASSERT_GE(w.size(), std::strlen(p.wzor)) << p.wiersz;
    EXPECT_EQ(w.substr(w.size() - std::strlen(p.wzor)), p.wzor) << w;
    EXPECT_FALSE(JestWiersz("  Ścinanie+Skręcanie:"));
  }
  // Bending names its formula too: 5 kNm over W = 6,667e-4 m³, 7,5 MPa
  // against fmd = 24·0,8/1,3 = 14,769 MPa, 0,51 (6.11).
  EXPECT_NEAR(Sprawdz({.Mz = 5}, 1), 7.5 / (24 * 0.8 / 1.3), 1e-9);
  EXPECT_EQ(Wiersz("  Zginanie:  Sz/fmd= "),
            "  Zginanie:  Sz/fmd= " + FormatujWartosc(Stan().Liczby, 2, 4, 2, 7.5 / (24 * 0.8 / 1.3)) + "  (6.11)");
  // With the strength increase a 10 x 12 cm bar in tension takes kh of its
  // 12 cm: (15/12)^0,2 = 1,0456, 50 kN over 0,012 m² = 4,1667 MPa, 0,4625;
  // the 10 x 20 cm bar none (its 20 cm is over 15 cm).
  UstawBajt(OgZwiekszenieWytrzymalosci, 1);
  EXPECT_NEAR(Sprawdz({.Nt = 100}), 100 / A * 0.001 / ftd, 1e-12);
  Przekroj(1, Prostokat(10, 12), 6, 0.8);
  EXPECT_NEAR(Sprawdz({.Nt = 50}), 0.4625, 1e-4);
  // GL24h 14 x 30 cm (fmk 24 MPa), kmod 0,9, γM 1,25: kh = 2^0,1 = 1,0718,
  // 20 kNm over W = 0,0021 m³ = 9,5238 MPa against 1,0718·17,28, 0,5142.
  // A depth of 10 cm stops at 1,1 (6^0,1 = 1,196).
  Przekroj(1, Prostokat(14, 30), 27, 0.9, 1.25);
  EXPECT_NEAR(Sprawdz({.Mz = 20}), 0.5142, 1e-4);
  EXPECT_DOUBLE_EQ(WspolczynnikKh(Stan(), 1, 0.10), 1.1);
  UstawBajt(OgZwiekszenieWytrzymalosci, 0);
}

// Under PN-EN a log and a built-up section of solid or glued laminated
// timber take kcr 0,67 too (6.1.7(2)), and the parts of a built-up section
// the γM of their own material (table 2.3: 1,25 for glulam), not 1,3.
// The log of 20 cm, C24 (fvk 4,0), kmod 0,8, γM 1,3, fvd = 2,4615 MPa,
// shear area 0,9·π·0,01 m²: V = 50 kN, τ = 50/(0,67·0,028274)·0,001 =
// 2,6394 MPa, 1,0723. The rigid I of three GL24h boards (fvk 3,5), kmod 0,8:
// the web's fvd = 3,5·0,8/1,25 = 2,24 MPa; Vy = 20 kN, Iz = 2,7253e-4 m⁴,
// τ = (0,06·0,05²/2 + 0,2·0,04·0,12)·20/(0,67·0,06·Iz)·0,001 = 1,8894 MPa,
// 0,8435 (with γM 1,3 and no kcr it was 0,5877).
TEST_F(SprawdzeniaDrewna, OkraglyIZlozonyWedlugEN) {
  Stan().Drewno.DrewnoEN = true;
  const Opis o = Bal20();
  Przekroj(1, o, 6, 0.8);
  EXPECT_NEAR(Sprawdz({.Vz = 30, .Vy = 40}, 1), 1.0723, 1e-4);
  Opis z = DwuteownikC24();
  z.klasy = {27, 27, 27};
  Przekroj(1, z, 27, 0.8, 1.25);
  EXPECT_NEAR(Sprawdz({.Vy = 20}, 1), 0.8435, 1e-4);
}

TEST_F(SprawdzeniaDrewna, OslabieniePrzekrojuWNaprezeniachOsiowych) {
  Przekroj(1, Prostokat(10, 20), 6, 0.8);
  Stan().Drewno.DaneDrewna[0].Oslabienie = 20;
  EXPECT_NEAR(Sprawdz({.Nt = 100}), 100 / (0.8 * A) * 0.001 / ftd, 1e-12);
}

TEST_F(SprawdzeniaDrewna, PrzekrojOkragly) {
  // A log of 20 cm: A = π·0,01 m², W = π·d³/32, the shear area of the file.
  const Opis o = Bal20();
  Przekroj(1, o, 6, 0.8);
  const double W = M_PI * 0.008 / 32, Ar = M_PI * 0.01;
  const double sm = std::sqrt(25.0 + 9.0) / W * 0.001 / fmdDrewna;
  EXPECT_NEAR(Sprawdz({.Mz = 5, .My = 3}), sm, 1e-12);
  EXPECT_NEAR(Sprawdz({.Nc = 100, .Mz = 5, .My = 3}, 1), std::pow(100 / Ar * 0.001 / fcdDrewna, 2) + sm, 1e-12);
  EXPECT_TRUE(JestWiersz("  Ściskanie+Zginanie: (Sc/fcd)^2+Sm/fmd= "));
  EXPECT_NEAR(Sprawdz({.Vz = 30, .Vy = 40}), 50 / (0.9 * Ar) * 0.001 / fvd, 1e-12);
}

TEST_F(SprawdzeniaDrewna, ZlozonyNaprezeniaCzesciISilaNaLacznik) {
  // The rigid I of three C24 boards (flanges 20 x 4 cm, web 6 x 20 cm) on a
  // zero construction length: γ = 1, a1 = a3 = 0,12 m, a2 = 0.
  const Opis z = DwuteownikC24();
  Przekroj(1, z, 6, 0.8);
  const double Iz = 2 * (0.2 * std::pow(0.04, 3) / 12 + 0.008 * 0.0144) + 0.06 * 0.008 / 12;
  // Bending Mz = 10 kNm: the flange in tension governs, (St + σ)/ftd.
  const double s3 = 0.12 * 10 / Iz * 0.001;
  EXPECT_NEAR(Sprawdz({.Mz = 10}), s3 / ftd, 1e-12);
  double s = 0, sm = 0;
  NaprezeniaCzesci(Stan(), 1, s, sm);
  EXPECT_NEAR(s, -s3, 1e-12);
  EXPECT_NEAR(sm, 0.5 * 0.04 * 10 / Iz * 0.001, 1e-12);
  NaprezeniaCzesci(Stan(), 2, s, sm);
  EXPECT_NEAR(s, 0, 1e-12);
  EXPECT_NEAR(sm, 0.5 * 0.2 * 10 / Iz * 0.001, 1e-12);
  // Shear along y through the web; the force on one fastener of each flange.
  const double e = 0.1 / 2, ty = (0.06 * e * e / 2 + 0.2 * 0.04 * 0.12) * 20 / (0.06 * Iz) * 0.001;
  EXPECT_NEAR(Sprawdz({.Vy = 20}, 1), ty / fvd, 1e-12);
  const double F = 0.2 * 0.04 * 0.12 * 0.05 * 20 / Iz * 1000;
  EXPECT_EQ(Wiersz("  Siła na jeden łącznik pasa górnego Fg= "),
            "  Siła na jeden łącznik pasa górnego Fg= " + G4(Stan(), F) + " N");
  EXPECT_EQ(Wiersz("  Siła na jeden łącznik pasa dolnego Fd= "),
            "  Siła na jeden łącznik pasa dolnego Fd= " + G4(Stan(), F) + " N");
}

TEST_F(SprawdzeniaDrewna, SlupRozstawionyBezZginaniaWzgledemY) {
  // A spaced column of two shafts keeps only its moment about z.
  Opis o = Prostokat(10, 20);
  o.ksztalt = 7;
  Przekroj(1, o, 6, 0.8);
  EXPECT_NEAR(Sprawdz({.Mz = 5, .My = 3}, 1), mz, 1e-12);
  EXPECT_FALSE(JestWiersz("  Zginanie: Sz/fmd+0,7*Sy/fmd= "));
  EXPECT_TRUE(JestWiersz("  Zginanie:  Sz/fmd= "));
}

}  // namespace
}  // namespace qd6::wyniki::testy
