#include "results/design/drewno/drewno_przekroj.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <memory>
#include <string>

#include "common/liczby.h"
#include "common/rekordy_przekroju.h"
#include "common/zadanie.h"
#include "sections/drewno_zlozone.h"

namespace qd6::wyniki {

namespace {

double DoubleW(const TRekordPrzekrojuPlik& r, std::size_t offset) {
  double v;
  std::memcpy(&v, reinterpret_cast<const std::uint8_t*>(&r) + offset, sizeof v);
  return v;
}

double Tekst(const Wyniki& w, const TRekordPrzekrojuPlik& r, int i) { return TekstNaLiczbe(w.Liczby, r.TekstyWymiarow[i].Tekst()); }

// The moduli and density of a part's class as the design takes them.
sekvio::TModulyDrewna Moduly(const TStanDrewna& d, int klasa) {
  const TKlasaDrewna* k = KlasaDrewnaProjektu(d, klasa);
  return {k->E0mean, k->E005, k->rhok};
}

// The γ factor of one joint: rigid over a zero construction length and for
// glued parts, else by the fasteners of the section.
double GammaCzesci(const TStanDrewna& stan, const TPrzekrojDrewna& p, double A, int klasaPasa, double d, double s,
                   bool otwory, double L) {
  if (L == 0 || !p.LacznikiMechaniczne) return 1;
  return sekvio::GammaLaczenia(A, Moduly(stan, klasaPasa), Moduly(stan, p.Klasa2), d, s * 1000, otwory, L,
                               p.Ksztalt >= 4 && p.Ksztalt <= 6);
}

// The jointed section of shapes 2 to 6 by the section program's routine:
// boards in mm and cm, results back in m.
bool Zlaczony(const TStanDrewna& stan, TPrzekrojDrewna& p, double L) {
  const int k = p.Ksztalt;
  auto deska = [](double h, double b) { return sekvio::DeskaProstokatna(h * 1000, b * 1000); };
  std::array<sekvio::TDeska, 6> cz{};
  switch (k) {
    case 2:
      cz[1] = deska(p.H1, p.B1);
      cz[2] = deska(p.H2, p.B2);
      break;
    case 3:
      cz[1] = deska(p.H1, p.B1);
      cz[2] = deska(p.H2, p.B2);
      cz[3] = deska(p.H3, p.B3);
      break;
    case 4:
      cz[1] = cz[2] = deska(p.H1, p.B1);
      cz[3] = deska(p.H2, p.B2);
      cz[4] = cz[5] = deska(p.H3, p.B3);
      break;
    default:  // 5 and 6
      cz[1] = deska(p.H1, p.B1);
      cz[2] = cz[3] = deska(p.H2, p.B2);
      cz[4] = deska(p.H3, p.B3);
      break;
  }
  p.Gamma1 = GammaCzesci(stan, p, cz[1].A, p.Klasa1, p.D1, p.S1, p.Otwory1, L);
  p.Gamma3 = 0;
  if (k >= 3) p.Gamma3 = GammaCzesci(stan, p, k == 3 ? cz[3].A : cz[4].A, p.Klasa3, p.D3, p.S3, p.Otwory3, L);
  const sekvio::TPrzekrojZlaczony z = sekvio::PrzekrojZlaczony(k, cz, Moduly(stan, p.Klasa1), Moduly(stan, p.Klasa2),
                                                               Moduly(stan, p.Klasa3), p.Gamma1, p.Gamma3,
                                                               p.RozstawWewnetrzny * 1000);
  p.A1 = z.a1 / 100;
  p.A2 = p.A2Przesuniecie = z.a2 / 100;
  p.A3 = z.a3 / 100;
  if (k >= 4) {
    p.A1Boczne = z.c1 / 100;
    p.A3Boczne = z.c3 / 100;
  }
  p.Pole = z.A * 1e-4;
  // The shear area of the flanges: both flanges by their modulus ratios (the
  // section program counts the top flange twice for the I of three boards,
  // which differs only when the flanges differ).
  p.PolePasow = (k == 3 ? z.r1 * cz[1].A + z.r3 * cz[3].A : z.Avx) * 1e-4;
  p.PoleSrodnika = z.Avy * 1e-4;
  p.MomentBezwladnosciEf = z.Jx * 1e-8;
  p.WskaznikEf = z.Wcx * 1e-6;
  p.MomentBezwladnosciWzdluz = z.Jy * 1e-8;
  p.WskaznikWzdluz = z.Wcy * 1e-6;
  p.MomentSkrecania = z.Jt * 1e-8;
  p.WskaznikSkrecania = z.Wt > 0 ? z.Wt * 1e-6 : 1.0;
  return std::isfinite(p.MomentBezwladnosciEf) && p.MomentBezwladnosciEf > 0 && p.Pole > 0;
}

}  // namespace

PlikZadania PlikOpisuPrzekroju(const Wyniki& w, std::int32_t numer) {
  std::string nazwa = NazwaPlikuNumerowana(w.NazwaZadania, numer);
  if (!w.Folder.empty()) nazwa = (w.Folder.back() == '/' ? w.Folder : w.Folder + "/") + nazwa;
  return PlikZadania(nazwa, sizeof(TRekordPrzekrojuPlik));
}

double WspolczynnikSkrecania(double c, double d) {
  static const double t[11] = {0, 1.61, 1.36, 1.25, 1.18, 1.14, 1.12, 1.10, 1.09, 1.08, 1.07};
  if (c == d) return 1.61;
  const double k = c / d;
  if (!(k <= 10)) return 1.07;
  const int i = std::clamp(static_cast<int>(k), 1, 10);
  return i == 10 ? t[10] : t[i] + (k - i) * (t[i + 1] - t[i]);
}

double WskaznikSkrecaniaProstokata(const TPrzekrojDrewna& p) {
  const double c = std::max(p.H2, p.B2), d = std::min(p.H2, p.B2);
  if (!(d > 0)) return 0;
  return c * d * d / (3 * WspolczynnikSkrecania(c, d));
}

void CharakterystykiProstokata(TPrzekrojDrewna& p) {
  const double b = p.B2, h = p.H2;
  p.Pole = b * h;
  p.PolePasow = p.PoleSrodnika = 0.9 * p.Pole;
  p.MomentBezwladnosciEf = b * h * h * h / 12;
  p.WskaznikEf = b * h * h / 6;
  p.MomentBezwladnosciWzdluz = h * b * b * b / 12;
  p.WskaznikWzdluz = h * b * b / 6;
  const double wt = WskaznikSkrecaniaProstokata(p);
  p.WskaznikSkrecania = wt > 0 ? wt : 1.0;
}

bool CzytajPrzekrojDrewna(Wyniki& w, std::int32_t numer, std::int32_t pret) {
  TPrzekrojDrewna& p = w.Drewno.Przekroj;
  PlikZadania plik = PlikOpisuPrzekroju(w, numer);
  if (!plik.Istnieje()) {
    Komunikat(w, "BŁĄD", "Brak pliku z opisem przekroju: " + std::to_string(numer));
    return false;
  }
  auto r = std::make_unique<TRekordPrzekrojuPlik>();
  p = TPrzekrojDrewna{};
  if (plik.Czytaj(0, *r) != StanPliku::Ok) return false;
  if (r->RodzajPrzekroju() != StronaPrzekroju::Drewniane) return false;
  const std::int32_t ksztalt = r->KodyRodzaju[1];
  if (ksztalt < 0 || ksztalt > 9) return false;
  const TParametryPrzekroju& P = r->Parametry;

  p.Nazwa = P.Opis.Tekst();
  p.Ksztalt = static_cast<std::uint8_t>(ksztalt);
  const bool zlozony = ksztalt >= 2 && ksztalt <= 6, rozstawiony = ksztalt >= 7;
  if (zlozony) p.LacznikiMechaniczne = r->KodyRodzaju[2] == 1;
  p.B1 = Tekst(w, *r, 0) / 100;
  if (ksztalt == 4) p.B1 /= 2;
  p.H1 = rozstawiony ? DoubleW(*r, 1376) / 1000 : Tekst(w, *r, 1) / 100;
  p.D1 = Tekst(w, *r, 6);
  p.S1 = r->GruboscMaks / 1000;
  p.B2 = Tekst(w, *r, 2) / 100;
  if (ksztalt == 5 || ksztalt == 6) p.B2 /= 2;
  p.H2 = p.H2Poczatkowe = Tekst(w, *r, 3) / 100;
  p.B3 = Tekst(w, *r, 4) / 100;
  if (ksztalt == 4) p.B3 /= 2;
  p.H3 = Tekst(w, *r, 5) / 100;
  p.D3 = Tekst(w, *r, 7);
  // The fastener spacings of built-up sections are stored in mm; the width
  // of the battens of a spaced column in cm.
  p.S3 = r->GruboscMin / (rozstawiony ? 100 : 1000);
  p.Otwory1 = r->KodyRodzaju[7] == 1;
  p.Otwory3 = r->Zarezerwowane1232 == 1;
  p.Klasa1 = static_cast<std::uint8_t>(r->KodyRodzaju[3] & 0xFF);
  p.Klasa2 = static_cast<std::uint8_t>(r->KodyRodzaju[4] & 0xFF);
  p.Klasa3 = static_cast<std::uint8_t>(r->KodyRodzaju[5] & 0xFF);
  p.RozstawWewnetrzny = P.RozstawWewnetrzny / 100;
  p.Przewiazki = DoubleW(*r, 1384) == 1.0;
  if (p.Przewiazki) {
    p.RozstawPrzewiazek = p.H3;
    p.LacznikPrzewiazek = static_cast<std::uint8_t>(std::clamp(std::lround(DoubleW(*r, 1392)), 0L, 2L));
    p.UlozeniePrzewiazek = DoubleW(*r, 1400) == 1.0;
  }
  p.Pole = P.A * 1e-4;
  p.PolePasow = P.Avx * 1e-4;
  p.PoleSrodnika = P.Avy * 1e-4;
  p.MomentBezwladnosciEf = P.Jx * 1e-8;
  p.MomentBezwladnosciWzdluz = P.Jy * 1e-8;
  p.MomentSkrecania = P.Jt * 1e-8;
  p.WskaznikEf = P.Wcx * 1e-6;
  p.WskaznikWzdluz = P.Wcy * 1e-6;
  p.WskaznikSkrecania = ksztalt == 0 ? WskaznikSkrecaniaProstokata(p) : P.Wt * 1e-6;
  if (p.WskaznikSkrecania == 0) p.WskaznikSkrecania = 1.0;
  p.ZmianaWysokosci = P.Wartosc360;
  p.Zbiezny = p.ZmianaWysokosci != 0;

  if (!zlozony) {
    // The checks divide by these: a description without them is no timber
    // section that can be designed.
    if (ksztalt == 0 && !(p.B2 > 0 && p.H2 > 0)) return false;
    if (ksztalt == 1 && !(p.H2 > 0)) return false;
    return p.Pole > 0 && p.MomentBezwladnosciEf > 0 && p.WskaznikEf > 0;
  }
  // Parts without a class of their own take the class of part 1.
  if (!KlasaDrewna(p.Klasa1)) return false;
  if (p.Klasa2 == 0) p.Klasa2 = p.Klasa1;
  if (p.Klasa3 == 0) p.Klasa3 = p.Klasa1;
  if (!KlasaDrewna(p.Klasa2) || !KlasaDrewna(p.Klasa3)) return false;
  if (!(p.B1 > 0 && p.H1 > 0 && p.B2 > 0 && p.H2 > 0)) return false;
  if (ksztalt >= 3 && !(p.B3 > 0 && p.H3 > 0)) return false;
  double L = 0;
  const auto& dane = w.Drewno.DaneDrewna;
  if (pret >= 1 && static_cast<std::size_t>(pret) <= dane.size()) L = dane[pret - 1].DlugoscKonstrukcyjna;
  return Zlaczony(w.Drewno, p, L);
}

}  // namespace qd6::wyniki
