#include "results/design/zelbet/kalkulator_model.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/klasy_betonu.h"
#include "common/liczby.h"
#include "common/liczby_delphi.h"

namespace qd6::zelbet {

const std::array<TGatunekStali, 16> TablicaStali = {{
    {"A-0 (St0S-b)", 220, 190, 300},
    {"A-I (St3SX-b)", 240, 210, 320},
    {"A-I (St3SY-b)", 240, 210, 320},
    {"A-I (St3S-b)", 240, 210, 320},
    {"A-I (PB240)", 240, 210, 265},
    {"A-II (St50B)", 355, 310, 480},
    {"A-II (18G2-b)", 355, 310, 480},
    {"A-II (20G2Y-b)", 355, 310, 480},
    {"A-III (25G2S)", 395, 350, 530},
    {"A-III (35G2Y)", 410, 350, 550},
    {"A-III (34GS)", 410, 350, 550},
    {"A-III (RB400)", 400, 350, 440},
    {"A-III (RB400W)", 400, 350, 440},
    {"A-IIIN (20G2VY-b)", 490, 420, 590},
    {"A-IIIN (RB500)", 500, 420, 550},
    {"A-IIIN (RB500W)", 500, 420, 550},
}};

bool UstawBetonKlasy(int indeks, const std::string& tekstPozycji, TBetonKalkulatora& b) {
  // fcd* of plain concrete, γc = 1,8, to the one decimal of the class list.
  auto fcdNiezbr = [](double fck) { return std::round(fck / 1.8 * 10) / 10; };
  if (const TBetonPNB* k = BetonPNB(indeks + 1)) {
    b.FcCube = k->FcKostka * 1000;
    b.Fck = k->Fck * 1000;
    b.Fctk = k->Fctk * 1000;
    b.Fctm = k->Fctm * 1000;
    b.Fcd = k->Fcd * 1000;
    b.Fctd = k->Fctd * 1000;
    b.FcdNiezbr = fcdNiezbr(k->Fck) * 1000;
    b.Ecm = k->Ecm * 1.0e6;
    return true;
  }
  // A class added to the list: "B" and its cube strength in MPa.
  if (tekstPozycji.empty()) return false;
  // StrToFloat of "0" and the rest: a comma or a point as the separator.
  std::string liczba(1, '0');
  liczba.append(tekstPozycji, 1, std::string::npos);
  double G = 0;
  if (!TryStrToFloat(liczba, G)) return false;
  double fck = 0.8 * G, fctm = 0.3 * std::pow(fck, 2.0 / 3.0), fctk = 0.7 * fctm;
  double ecm = 11000.0 * std::pow(fck + 8.0, 0.3);
  if (const TBetonEN* en = BetonENWgKostki(G)) {
    fck = en->Fck;
    fctm = en->Fctm;
    fctk = en->Fctk005;
    ecm = en->Ecm * 1000;
  }
  b.FcCube = G * 1000;
  b.Fck = fck * 1000;
  b.Fctm = fctm * 1000;
  b.Fctk = fctk * 1000;
  b.Fcd = fck / 1.5 * 1000;
  b.Fctd = fctk / 1.5 * 1000;
  b.FcdNiezbr = fck / 1.8 * 1000;
  b.Ecm = ecm * 1000;
  return true;
}

void UstawStal(int indeks, TStalZbrojeniowa& r) {
  if (indeks < 0 || indeks >= static_cast<int>(TablicaStali.size())) return;
  const TGatunekStali& g = TablicaStali[static_cast<std::size_t>(indeks)];
  r.Fyk = g.Fyk * 1000;
  r.Fyd = g.Fyd * 1000;
  r.Ftk = g.Ftk * 1000;
}

std::string UjednolicSeparator(const std::string& tekst, char separator) {
  return UstawSeparatorDziesietny(tekst, separator != ',');
}

TKalkulator::TKalkulator(const TFunkcjeStrakon& strakon)
    : F(strakon),
      PolozeniaMiejsc(LiczbaMiejscMax),
      SilyKombinacji(LiczbaMiejscMax),
      OstatnieMiejscePrzesla(LiczbaMiejscMax),
      KoniecPrzesla(LiczbaMiejscMax),
      UgiecieGraniczne(LiczbaMiejscMax),
      XUgiecia(LiczbaMiejscMax),
      XMaxUgieciaWzgl(LiczbaMiejscMax),
      MaxUgiecieWzgl(LiczbaMiejscMax),
      WspWyboczeniaZ(LiczbaMiejscMax, 1.2),
      WspWyboczeniaY(LiczbaMiejscMax, 1.2),
      MimosrodNiezamZ(LiczbaMiejscMax),
      MimosrodNiezamY(LiczbaMiejscMax),
      UgiecieObliczone(LiczbaMiejscMax),
      EtaZ(LiczbaMiejscMax, 1.0),
      EtaY(LiczbaMiejscMax, 1.0),
      PunktyRobocze(LiczbaMiejscMax),
      PunktyWyniku(LiczbaMiejscMax),
      PunktyWynikuY(LiczbaMiejscMax),
      PunktySkrecania(LiczbaMiejscMax) {}

void TKalkulator::ZmianaDanych() {
  Postep = 0;
  PostepWidoczny = true;
  StatusWidoczny = false;
  StatusCzerwony = false;
  StatusZielony = false;
  StatusTekst.clear();
  WynikiDostepne = false;
  if (PoZmianieDanych) PoZmianieDanych();
}

void TKalkulator::ZglosBladSprawdzenia(const std::string& komunikat) {
  ZmianaDanych();
  StatusCzerwony = true;
  StatusTekst = komunikat;
}

void TKalkulator::StatusCzarny(bool wyczysc) {
  StatusCzerwony = false;
  StatusZielony = false;
  if (wyczysc) StatusTekst.clear();
}

void TKalkulator::UstawMimosrodyPoczatkowe() {
  const double ez = std::max(PrzekrojZelbetowy.H / 30.0, 0.02);
  const double ey = std::max(PrzekrojZelbetowy.Bw / 30.0, 0.02);
  for (int j = 1; j <= LiczbaPrzesel && j < LiczbaMiejscMax; ++j) {
    MimosrodNiezamZ[static_cast<std::size_t>(j)] = ez;
    MimosrodNiezamY[static_cast<std::size_t>(j)] = ey;
  }
}

bool TKalkulator::CzyZmienionoPrzekroj() const {
  const TPrzekrojPoczatkowy& p = PrzekrojPoczatkowy;
  const TPrzekrojZelbetowy& s = PrzekrojZelbetowy;
  return p.FcCube != Beton.FcCube || p.Hd != s.Hd || p.Hg != s.Hg || p.BeffG != s.BeffG || p.BeffD != s.BeffD ||
         p.H != s.H || (p.Bw != s.Bw && p.Bw != 0);
}

}  // namespace qd6::zelbet
