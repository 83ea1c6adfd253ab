// The types of the beams of a plate and the ways their places are given.
#include "editor/siatka/miejsca_belek.h"

#include <algorithm>
#include <cmath>

#include "common/rekordy_plikow.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/model.h"
#include "editor/srodki.h"

namespace qd6::edytor {

namespace {

TPunkt3 PunktWezla(const Edytor& e, std::int32_t n) {
  const TWezel& w = e.WspolrzedneWezlow[n - 1];
  return {w.x, w.y, w.z};
}

bool MaWezel(const TElementPlaski& el, std::int32_t n) {
  return std::find(std::begin(el.Wezly), std::end(el.Wezly), n) != std::end(el.Wezly);
}

void DopiszSzerokosc(std::vector<std::int32_t>& lista, std::int32_t v) {
  if (std::find(lista.begin(), lista.end(), v) == lista.end()) lista.push_back(v);
}

// The marks of the current beam on one element; the widths and flush side
// only when the beam has a flange width.
void ZnakiBelki(const TParametryBelki& b, TElementPlaski& el) {
  if (b.Grubosc != 0) el.Grubosc = b.Grubosc;
  if (b.Material != 0) el.Material = b.Material;
  el.BelkaWPlycie = static_cast<std::uint8_t>(b.NumerBelki & 0xFF);
  if (b.SzerokoscPolki > 0) {
    el.SzerokoscBelki = static_cast<std::uint8_t>(b.Szerokosc);
    el.SzerokoscPolki = static_cast<std::uint16_t>(b.SzerokoscPolki);
    el.ZlicowanaDolem = b.ZlicowanaDolem ? 1 : 0;
  }
}

double Iloczyn(const TPunkt3& a, const TMacierz3& m, int kolumna) {
  return a.x * m[0][kolumna] + a.y * m[1][kolumna] + a.z * m[2][kolumna];
}

}  // namespace

std::vector<TBelkaWPlycie> CzytajBelkiWPlycie(Edytor& e) {
  std::vector<TBelkaWPlycie> b;
  const PlikZadania& blp = e.Pliki().BLP;
  if (blp.Istnieje() && !OdczytUdany(e, blp, blp.CzytajWszystkie(b))) b.clear();
  return b;
}

std::string NazwaNowejBelki(const std::vector<TBelkaWPlycie>& belki) {
  if (belki.empty()) return "Belka nr: 1";
  std::string nazwa = belki.back().Nazwa.Tekst();
  // The character after the first ":" (its blank) stays with the name.
  if (const auto d = nazwa.find(':'); d != std::string::npos && d + 1 < nazwa.size()) {
    std::size_t k = d + 2;  // past the whole character (UTF-8) after ":"
    while (k < nazwa.size() && (static_cast<unsigned char>(nazwa[k]) & 0xC0) == 0x80) ++k;
    nazwa.resize(k);
  }
  return nazwa + std::to_string(belki.size() + 1);
}

void PoczatekNowejBelki(Edytor& e) {
  TParametryBelki& b = e.Obszary.Belka;
  const std::uint8_t ksztalt = b.Szerokosc > 0 ? b.KsztaltOsi : 1;
  b = TParametryBelki{};
  e.SzerokosciBelek.clear();
  e.SzerokosciPolek.clear();
  const std::vector<TBelkaWPlycie> belki = CzytajBelkiWPlycie(e);
  if (!belki.empty()) {
    for (const TBelkaWPlycie& r : belki) {
      DopiszSzerokosc(e.SzerokosciBelek, r.Szerokosc);
      DopiszSzerokosc(e.SzerokosciPolek, r.SzerokoscPolki);
    }
    e.Obszary.BiezacaBelkaWPlycie = static_cast<std::int32_t>(belki.size()) + 1;
    b.Nazwa = NazwaNowejBelki(belki);
    b.Grubosc = static_cast<std::uint8_t>(belki.back().Grubosc & 0xFF);
    b.ZlicowanaDolem = belki.back().ZlicowanaDolem != 0;
  } else {
    e.Obszary.BiezacaBelkaWPlycie = 1;
    b.Nazwa = NazwaNowejBelki(belki);
    e.SzerokosciBelek = {30};
    e.SzerokosciPolek = {100};
    b.Szerokosc = 30;
    b.SzerokoscPolki = 100;
    b.Grubosc = static_cast<std::uint8_t>(e.LiczbaGrubosci & 0xFF);
  }
  b.KsztaltOsi = ksztalt;
}

bool ZapiszBelke(Edytor& e, bool nowa) {
  TParametryBelki& b = e.Obszary.Belka;
  std::vector<TBelkaWPlycie> belki = CzytajBelkiWPlycie(e);
  TBelkaWPlycie r{};
  r.Nazwa.Ustaw(b.Nazwa.substr(0, 80));
  r.Grubosc = b.Grubosc;
  r.Szerokosc = b.Szerokosc;
  r.SzerokoscPolki = b.SzerokoscPolki;
  r.ZlicowanaDolem = b.ZlicowanaDolem ? 1 : 0;
  std::int32_t n = e.Obszary.BiezacaBelkaWPlycie;
  // One byte of the element names its type: a 256th would read as none.
  if (nowa && belki.size() >= 255) {
    KomunikatEdytora(e, "BŁĄD", "Za dużo typów belek", "", "OK");
    return false;
  }
  if (nowa || belki.empty() || n < 1 || n > static_cast<std::int32_t>(belki.size())) {
    belki.push_back(r);
    n = static_cast<std::int32_t>(belki.size());
  } else {
    belki[n - 1] = r;
  }
  const PlikZadania& blp = e.Pliki().BLP;
  if (!ZapisUdany(e, blp, blp.ZapiszWszystkie(belki))) return false;
  b.NumerBelki = n;
  e.Obszary.BiezacaBelkaWPlycie = n;
  e.Naglowek().ModelZmieniony = 1;
  ZapiszNaglowekZadania(e);
  return true;
}

bool ZaznaczElementyBelki(Edytor& e, const std::vector<std::int32_t>& elementy) {
  const TParametryBelki& b = e.Obszary.Belka;
  bool sa = false;
  for (std::int32_t n : elementy) {
    if (n < 1 || n > static_cast<std::int32_t>(e.ElementyPlaskie.size())) continue;
    TElementPlaski& el = e.ElementyPlaskie[n - 1];
    if (el.Wezly[0] <= 0) continue;
    if (b.Grubosc != 0) el.Grubosc = b.Grubosc;
    el.SzerokoscBelki = static_cast<std::uint8_t>(b.Szerokosc);
    el.SzerokoscPolki = static_cast<std::uint16_t>(b.SzerokoscPolki);
    el.ZlicowanaDolem = b.ZlicowanaDolem ? 1 : 0;
    el.BelkaWPlycie = static_cast<std::uint8_t>(b.NumerBelki & 0xFF);
    sa = true;
  }
  if (sa) e.Naglowek().ModelZmieniony = 1;
  return sa;
}

bool KorektaSzerokosci(Edytor& e, const std::vector<std::int32_t>& os, const TPunkt3* luk) {
  const TParametryBelki& b = e.Obszary.Belka;
  const double pol = b.Szerokosc / 200.0;
  const std::int32_t lw = e.LiczbaWezlow();
  // A web of no width would fold the strip's elements flat.
  if (b.Szerokosc < 1 || os.size() < 2 || std::any_of(os.begin(), os.end(), [lw](std::int32_t n) { return n < 1 || n > lw; })) return false;
  const TPunkt3 z1 = PunktWezla(e, os[0]), z2 = PunktWezla(e, os[1]);
  TMacierz3 osie{};
  TPunkt3 srodek{};
  double R = 0;
  if (luk) {
    if (!SrodekOkreguZTrzechPunktow(luk[0], luk[1], luk[2], srodek)) return false;
    R = std::hypot(luk[0].x - srodek.x, luk[0].y - srodek.y, luk[0].z - srodek.z);
  } else {
    // The side point one metre off the axis in x, or in y for an axis
    // running along x.
    TPunkt3 r = z1;
    if (std::fabs(z1.x - z2.x) < 0.0001) r.x += 1;
    else r.y += 1;
    if (!NormalnaTrojkata(z1, z2, r, osie)) return false;
  }
  std::vector<std::uint8_t> przesuniety(lw, 0);
  std::vector<std::int32_t> belka;
  for (std::size_t k = 0; k + 1 < os.size(); ++k)
    for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) {
      const TElementPlaski& el = e.ElementyPlaskie[i];
      if (el.Wezly[0] <= 0 || !MaWezel(el, os[k]) || !MaWezel(el, os[k + 1])) continue;
      if (std::find(belka.begin(), belka.end(), static_cast<std::int32_t>(i)) == belka.end())
        belka.push_back(static_cast<std::int32_t>(i));
      for (std::int32_t j : el.Wezly) {
        if (j < 1 || j > lw || przesuniety[j - 1] || std::find(os.begin(), os.end(), j) != os.end()) continue;
        const TPunkt3 x = PunktWezla(e, j);
        TWezel& w = e.WspolrzedneWezlow[j - 1];
        if (luk) {
          const TPunkt3 d{x.x - srodek.x, x.y - srodek.y, x.z - srodek.z};
          const double r = std::hypot(d.x, d.y, d.z);
          if (std::fabs(r - R) <= 0.001 || r <= 0) continue;
          const double s = (r <= R ? R - pol : R + pol) / r;
          w = {srodek.x + s * d.x, srodek.y + s * d.y, srodek.z + s * d.z};
        } else {
          const TPunkt3 d{x.x - z1.x, x.y - z1.y, x.z - z1.z};
          const double a = Iloczyn(d, osie, 0), c = Iloczyn(d, osie, 1) <= 0 ? -pol : pol;
          w = {z1.x + a * osie[0][0] + c * osie[0][1], z1.y + a * osie[1][0] + c * osie[1][1],
               z1.z + a * osie[2][0] + c * osie[2][1]};
        }
        przesuniety[j - 1] = 1;
      }
    }
  for (std::int32_t i : belka) ZnakiBelki(b, e.ElementyPlaskie[i]);
  if (!belka.empty()) e.Naglowek().ModelZmieniony = 1;
  return !belka.empty();
}

}  // namespace qd6::edytor
