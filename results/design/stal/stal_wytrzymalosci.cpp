#include "results/design/stal/stal_wytrzymalosci.h"

#include <cmath>

#include "common/liczby.h"
#include "results/design/stal/stal_dane.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

struct WierszTablicy {
  int od, doGatunku;
  double granica1, f1, granica2, f2, granica3, f3;
};

// PN-90/B-03200: design strength fd by thickness band (upper bounds in mm).
constexpr WierszTablicy TablicaPN[] = {
    {1, 1, 16, 175, 40, 165, 100, 165},     {2, 6, 16, 215, 40, 205, 100, 195},
    {7, 10, 16, 235, 40, 225, 100, 225},    {11, 12, 16, 305, 30, 295, 50, 285},
    {13, 13, 16, 370, 30, 360, 50, 350},    {14, 14, 100, 290, 100, 290, 100, 290},
    {15, 15, 100, 275, 100, 275, 100, 275}, {16, 16, 100, 290, 100, 290, 100, 290},
    {17, 17, 100, 290, 100, 290, 100, 290}, {18, 18, 100, 310, 100, 310, 100, 310},
    {19, 19, 100, 290, 100, 290, 100, 290}, {20, 20, 100, 310, 100, 310, 100, 310},
    {21, 21, 100, 290, 100, 290, 100, 290}, {22, 22, 100, 165, 100, 165, 100, 165},
    {23, 23, 100, 210, 100, 210, 100, 210}, {24, 24, 100, 225, 100, 225, 100, 225},
    {25, 25, 100, 180, 100, 180, 100, 180}, {26, 26, 100, 225, 100, 225, 100, 225},
    {27, 27, 100, 235, 100, 235, 100, 235}, {28, 28, 100, 280, 100, 280, 100, 280},
};

// PN-EN 1993-1-1 table 3.1: the nominal yield strength fy for t ≤ 40 mm
// and for 40 mm < t ≤ 80 mm (S235, S275, S355, S450 of EN 10025-2, S420 of
// EN 10025-3/-4, S460M of EN 10025-4, S460Q of EN 10025-6). The table ends
// at 80 mm, so a thicker wall is refused as outside it; the third band
// repeats the second.
constexpr WierszTablicy TablicaEN[] = {
    {1, 1, 40, 235, 80, 215, 80, 215}, {2, 2, 40, 275, 80, 255, 80, 255}, {3, 3, 40, 355, 80, 335, 80, 335},
    {4, 4, 40, 420, 80, 390, 80, 390}, {5, 5, 40, 440, 80, 410, 80, 410}, {6, 6, 40, 460, 80, 430, 80, 430},
    {7, 7, 40, 460, 80, 440, 80, 440},
};

// The same table's ultimate strength fu for t ≤ 40 mm and 40 mm < t ≤ 80 mm
// (S420 and S460M by EN 10025-4, S460Q by EN 10025-6), in the grade order.
constexpr double TablicaFuEN[7][2] = {{360, 360}, {430, 410}, {510, 470}, {520, 500},
                                      {550, 550}, {540, 530}, {570, 550}};

void Wypelnij(TStanStali& s, const WierszTablicy& w) {
  s.TablicaWytrzymalosci = {{{w.granica1, w.f1}, {w.granica2, w.f2}, {w.granica3, w.f3}}};
}

void Jednolita(TStanStali& s, double f) { s.TablicaWytrzymalosci = {{{f, f}, {f, f}, {f, f}}}; }

const char* const NazwyPN[28] = {"St0S",
                                 "St3SX",
                                 "St3SY",
                                 "St3S",
                                 "St3V",
                                 "St3W",
                                 "St4VX",
                                 "St4VY",
                                 "St4V",
                                 "St4W",
                                 "18G2",
                                 "18G2A",
                                 "18G2AV",
                                 "10H",
                                 "10HA walc.na zimno",
                                 "10HA walc.na gorąco",
                                 "10HAV walc.na zimno",
                                 "10HAV walc.na gorąco",
                                 "10HAVP walc.na zimno",
                                 "10HAVP walc.na gorąco",
                                 "10HANAP",
                                 "R",
                                 "R35",
                                 "R45",
                                 "12X",
                                 "L400",
                                 "L450",
                                 "L500"};
const char* const NazwyEN[7] = {"S235", "S275", "S355", "S420", "S450", "S460M", "S460Q"};

}  // namespace

void UstawWytrzymalosciPN(TStanStali& s, int gatunek, std::int32_t pret) {
  if (gatunek == GatunekInnyPN) {
    RekordStali r = Rekord(s, pret);
    double fd = r.pn ? r.pn->WytrzymaloscUzytkownika : s.DaneStaliUzytkownika.fd;
    Jednolita(s, fd);
    return;
  }
  for (const WierszTablicy& w : TablicaPN)
    if (gatunek >= w.od && gatunek <= w.doGatunku) {
      Wypelnij(s, w);
      return;
    }
}

void UstawWytrzymalosciEN(const Wyniki& w, TStanStali& s, int gatunek, std::int32_t pret) {
  // The partial factors of the member checks come with the bar's strengths.
  {
    RekordStali r = Rekord(s, pret);
    s.GammaM0 = r ? r.GammaM(w, 0) : 1.0;
    s.GammaM1 = r ? r.GammaM(w, 1) : 1.0;
    s.GammaM2 = r ? r.GammaM(w, 2) : 1.25;
  }
  s.WytrzymaloscFu = {0, 0};
  if (gatunek >= 1 && gatunek <= 7) s.WytrzymaloscFu = {TablicaFuEN[gatunek - 1][0], TablicaFuEN[gatunek - 1][1]};
  if (gatunek == GatunekInnyEN) {
    if (s.DaneStaliEN.empty()) return;
    RekordStali r = Rekord(s, pret);
    if (!r.en) return;
    Jednolita(s, TekstNaLiczbe(w.Liczby, r.en->Fy.Tekst()));
    const double fu = TekstNaLiczbe(w.Liczby, r.en->Fu.Tekst());
    s.WytrzymaloscFu = {fu, fu};
    return;
  }
  for (const WierszTablicy& t : TablicaEN)
    if (gatunek == t.od) {
      Wypelnij(s, t);
      return;
    }
}

void UstawWytrzymalosciPreta(const Wyniki& w, TStanStali& s, std::int32_t pret) {
  RekordStali r = Rekord(s, pret);
  if (!r) return;
  if (s.NormaStaliEN)
    UstawWytrzymalosciEN(w, s, r.Gatunek(), pret);
  else
    UstawWytrzymalosciPN(s, r.Gatunek(), pret);
}

bool WytrzymaloscDlaGrubosci(const Wyniki& w, TStanStali& s, double& fd, double t) {
  const auto& T = s.TablicaWytrzymalosci;
  double f;
  if (t <= T[0][0])
    f = T[0][1];
  else if (t <= T[1][0])
    f = T[1][1];
  else if (t > T[2][0]) {
    Komunikat(w, "BŁĄD", "Za duża grubość w przekroju: " + std::to_string(s.BiezacyPrzekroj));
    return false;
  } else
    f = T[2][1];
  fd = f;
  if (fd < s.NajmniejszaWytrzymalosc) s.NajmniejszaWytrzymalosc = fd;
  return true;
}

std::string NazwaGatunkuStali(const Wyniki& w, const TStanStali& s, int gatunek, std::int32_t pret) {
  if (gatunek >= 1 && gatunek <= 28) return NazwyPN[gatunek - 1];
  if (gatunek == GatunekInnyPN) {
    RekordStali r = Rekord(const_cast<TStanStali&>(s), pret);
    double fd = r.pn ? r.pn->WytrzymaloscUzytkownika : s.DaneStaliUzytkownika.fd;
    return "Inna (fd=" + FormatujLiczbe(w.Liczby, 0, fd) + " MPa)";
  }
  return "";
}

std::string NazwaGatunkuStaliEN(const TStanStali& s, int gatunek, std::int32_t pret) {
  if (gatunek >= 1 && gatunek <= 7) return NazwyEN[gatunek - 1];
  if (gatunek <= 0) return "";
  std::string t = "Inna";
  RekordStali r = Rekord(const_cast<TStanStali&>(s), pret);
  if (r.en) t += " (fd=" + r.en->Fy.Tekst() + " MPa)";
  return t;
}

}  // namespace qd6::wyniki
