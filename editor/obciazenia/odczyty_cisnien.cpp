// The values of the continuous loads of the open case at picked places.
// The read-out writes each kind's own quantities (directions of layers,
// element-system components, the pressure of a liquid below its surface);
// the list gives one value in kPa a place.
#include "editor/obciazenia/odczyty_cisnien.h"

#include <algorithm>
#include <cmath>

#include "common/liczby.h"
#include "common/parcie_sypkie.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/geometria.h"
#include "editor/obciazenia/ciagle.h"
#include "editor/opisy_jezyka.h"
#include "editor/srodki.h"

namespace qd6::edytor::obciazenia {

namespace {

std::string LiczbaCisnienia(const Edytor& e, double v) { return FormatujWartosc(e.Liczby, 0, 4, 4, v); }

bool Osiowa(const Edytor& e) { return e.Naglowek().TypModelu == TypModeluZadania::OsiowaSymetria; }

// The first live edge load of the open case ending at node w.
const TObcLiniowe* KrawedzWezla(const Edytor& e, std::int32_t w) {
  for (const TObcLiniowe& r : e.Obciazenia.CiagleOsiowe)
    if (r.Element > 0 && (r.Wezel1 == w || r.Wezel2 == w)) return &r;
  return nullptr;
}

// The last live pressure of the open case on plane element n.
const TCisnienie* CisnienieNaElemencie(const Edytor& e, std::int32_t n) {
  const TCisnienie* ostatni = nullptr;
  for (const TCisnienie& r : e.Obciazenia.Cisnienia)
    if (r.Element > 0 && r.Element == n) ostatni = &r;
  return ostatni;
}

const TTypObcCiaglego* Typ(const std::vector<TTypObcCiaglego>& typy, std::int32_t t) {
  return t >= 1 && t <= static_cast<std::int32_t>(typy.size()) ? &typy[t - 1] : nullptr;
}

// The pressure of a liquid at element n: sign × unit weight × depth below
// the type's surface; false when the element lies above it (or is gone).
bool ParcieCieczy(const Edytor& e, std::int32_t n, const TTypObcCiaglego& t, double& p, double& glebokosc) {
  int kierunek = 1;
  double poziom = 0;
  if (!SrodekElementuPlaskiego(e, n, t, kierunek, poziom)) return false;
  glebokosc = t.P[0] - poziom;
  p = kierunek * t.P[1] * glebokosc;
  return true;
}

// The normal pressure of a bulk material on element n at its level, signed
// for the loaded side; false when the element lies above the material's
// surface, takes a pressure of at most 1e-4 kPa (a surface no steeper than
// the friction angle) or has no axes.
bool NaciskSypkiego(const Edytor& e, std::int32_t n, const TTypObcCiaglego& t, double& p) {
  int kierunek = 1;
  double poziom = 0;
  if (!SrodekElementuPlaskiego(e, n, t, kierunek, poziom) || t.P[0] - poziom <= 0) return false;
  TMacierz3 R;
  if (!OsieElementuPowloki(e, e.ElementyPlaskie[n - 1].Wezly, R)) return false;
  const long double normalna[3] = {R[0][2], R[1][2], R[2][2]};
  long double pn = 0, pt = 0;
  NaciskMaterialuSypkiego(t, poziom, normalna, pn, pt);
  if (std::fabs(pn) <= 1e-4) return false;
  p = static_cast<double>(pn);
  return true;
}

// The word of a continuous-load kind, in the language of the descriptions.
std::string SlowoRodzaju(const Edytor& e, TRodzajObcCiaglego rodzaj) {
  switch (rodzaj) {
    case TRodzajObcCiaglego::rcCiezar: return CzytajOpisOpcji(e, "Ciężar", "");
    case TRodzajObcCiaglego::rcSnieg: return CzytajOpisOpcji(e, "Śnieg", "");
    case TRodzajObcCiaglego::rcCisnienie: return CzytajOpisOpcji(e, "Ciśnienie", "");
    case TRodzajObcCiaglego::rcHydro: return CzytajOpisOpcji(e, "Hydro", "");
    case TRodzajObcCiaglego::rcSypkie: return CzytajOpisOpcji(e, "Sypkie", "");
    case TRodzajObcCiaglego::rcSilos: return CzytajOpisOpcji(e, "Silos", "");
    case TRodzajObcCiaglego::rcLepkosc: return CzytajOpisOpcji(e, "Lepkość", "");
    case TRodzajObcCiaglego::rcElementowe: return CzytajOpisOpcji(e, "Elementowe", "");
    case TRodzajObcCiaglego::rcWiatr: return CzytajOpisOpcji(e, "Wiatr", "");
    default: return "";
  }
}

}  // namespace

void WezlyKrawedziDoWyboru(Edytor& e) {
  std::vector<std::uint8_t>& maska = e.Edycja.WezelDoWyboru;
  const std::int32_t lw = e.LiczbaWezlow();
  maska.assign(static_cast<std::size_t>(std::max(lw, 0)), 0);
  for (const TObcLiniowe& r : e.Obciazenia.CiagleOsiowe)
    for (std::int32_t w : {r.Wezel1, r.Wezel2})
      if (r.Element > 0 && w >= 1 && w <= lw && static_cast<std::size_t>(w) <= e.WidoczneWezly.size() &&
          e.WidoczneWezly[w - 1])
        maska[w - 1] = 1;
}

bool MaCisnienie(const Edytor& e, std::int32_t n) {
  return Osiowa(e) ? KrawedzWezla(e, n) != nullptr : CisnienieNaElemencie(e, n) != nullptr;
}

std::vector<std::string> OpisOdczytuCisnien(Edytor& e, std::int32_t n, bool pelny) {
  std::vector<TTypObcCiaglego> typy;
  if (!CzytajRekordy(e.Pliki().TYC, typy)) return {};
  std::vector<std::string> linie;
  if (Osiowa(e)) {
    const TObcLiniowe* r = KrawedzWezla(e, n);
    const TTypObcCiaglego* t = r ? Typ(typy, r->Typ) : nullptr;
    if (!t || n < 1 || n > e.LiczbaWezlow()) return {};
    if (!t->Opis.Tekst().empty()) return {t->Opis.Tekst()};
    switch (t->Rodzaj) {
      case rcCiezar: return {"Ciężar=" + LiczbaCisnienia(e, t->P[0]) + " kPa"};
      case rcSnieg: return {"Śnieg=" + LiczbaCisnienia(e, t->P[0]) + " kPa"};
      case rcCisnienie: return {"p=" + LiczbaCisnienia(e, t->P[0]) + " kPa"};
      case rcHydro: return {"Hydro=" + LiczbaCisnienia(e, t->P[1] * (t->P[0] - e.WspolrzedneWezlow[n - 1].y)) + " kPa"};
      default: return {};
    }
  }
  const TCisnienie* r = CisnienieNaElemencie(e, n);
  const TTypObcCiaglego* t = r ? Typ(typy, r->Typ) : nullptr;
  if (!t) return {};
  const double d = r->Polozenie;
  const float* p = t->P;
  if (pelny) {
    const std::string slowo = SlowoRodzaju(e, t->Rodzaj);
    linie.push_back(slowo);
    linie.push_back(std::to_string(r->Typ) + "." + slowo);
  }
  switch (t->Rodzaj) {
    case rcCiezar:
    case rcSnieg: {
      if (e.Naglowek().TypModelu == TypModeluZadania::Plyta) linie.push_back(LiczbaCisnienia(e, p[0] + (p[1] - p[0]) * d) + " kPa");
      // A layer: its weight along each global direction it acts in.
      const char* osie[3] = {"X=", "Y=", "Z="};
      for (int k = 0; k < 3; ++k) {
        if (p[4 + k] > 0) linie.push_back(osie[k] + LiczbaCisnienia(e, p[0]) + " kPa");
        if (p[4 + k] < 0) linie.push_back(std::string(osie[k]) + "-" + LiczbaCisnienia(e, p[0]) + " kPa");
      }
      break;
    }
    case rcCisnienie: {
      const double v = p[1] == 0 && p[3] == 0 ? p[0] : p[3] == 2 ? p[0] + p[1] * d : p[0] + (p[1] - p[0]) * d;
      linie.push_back("p=" + LiczbaCisnienia(e, v) + " kPa");
      break;
    }
    case rcHydro: {
      double v = 0, h = 0;
      if (ParcieCieczy(e, n, *t, v, h) && h > 0) linie.push_back(LiczbaCisnienia(e, v) + " kPa");
      break;
    }
    case rcSypkie: {
      double v = 0;
      if (NaciskSypkiego(e, n, *t, v)) linie.push_back(LiczbaCisnienia(e, v) + " kPa");
      break;
    }
    case TRodzajObcCiaglego::rcLepkosc: linie.push_back(LiczbaCisnienia(e, p[0]) + " kPa"); break;
    case TRodzajObcCiaglego::rcWiatr: linie.push_back(LiczbaCisnienia(e, d) + " kPa"); break;
    case TRodzajObcCiaglego::rcElementowe: {
      const char* nazwy[3] = {"px`=", "py`=", "pz`="};
      for (int k = 0; k < 3; ++k) {
        const double v = p[1 + k] * d + p[4 + k];
        if (v != 0) linie.push_back(nazwy[k] + LiczbaCisnienia(e, v) + "kPa");
      }
      break;
    }
    case TRodzajObcCiaglego::rcSilos: {
      // A silo below the surface of its fill: the horizontal pressure and
      // the friction it brings on the wall.
      int kierunek = 1;
      double poziom = 0;
      if (!SrodekElementuPlaskiego(e, n, *t, kierunek, poziom) || p[0] - poziom <= 0) break;
      const double pn = WartoscSilosu(*t, d);
      linie.push_back("pn=" + LiczbaCisnienia(e, pn) + " kPa");
      linie.push_back("pt=" + LiczbaCisnienia(e, p[3] * pn) + " kPa");
      break;
    }
    default: break;
  }
  return linie;
}

std::vector<std::vector<std::string>> WierszeWartosciCisnien(Edytor& e, const std::vector<std::int32_t>& wybrane,
                                                             bool* ostatniSilos) {
  if (ostatniSilos) *ostatniSilos = false;
  std::vector<TTypObcCiaglego> typy;
  if (!CzytajRekordy(e.Pliki().TYC, typy)) return {};
  const int typModelu = e.Naglowek().TypModelu;
  std::vector<std::vector<std::string>> wiersze;
  for (std::int32_t n : wybrane) {
    double v = 0;
    if (typModelu == 7) {
      const TObcLiniowe* r = KrawedzWezla(e, n);
      const TTypObcCiaglego* t = r ? Typ(typy, r->Typ) : nullptr;
      if (!t || n < 1 || n > e.LiczbaWezlow()) continue;
      v = t->Rodzaj > TRodzajObcCiaglego::rcCisnienie ? (t->P[0] - e.WspolrzedneWezlow[n - 1].y) * t->P[1] : t->P[0];
    } else {
      const TCisnienie* r = CisnienieNaElemencie(e, n);
      const TTypObcCiaglego* t = r ? Typ(typy, r->Typ) : nullptr;
      if (!t) continue;
      const double c = r->Polozenie;
      const float* p = t->P;
      if (typModelu == 9) {
        v = p[0] + (p[1] - p[0]) * c;
      } else if (t->Rodzaj == rcCiezar || t->Rodzaj == rcSnieg) {
        v = p[0];
      } else if (t->Rodzaj == rcCisnienie || t->Rodzaj == TRodzajObcCiaglego::rcLepkosc) {
        v = p[0] + c * (p[1] - p[0]);
      } else if (t->Rodzaj == TRodzajObcCiaglego::rcWiatr) {
        v = c;
      } else if (t->Rodzaj == rcHydro) {
        double h = 0;
        if (!ParcieCieczy(e, n, *t, v, h)) continue;
      } else if (t->Rodzaj == rcSypkie) {
        if (!NaciskSypkiego(e, n, *t, v)) continue;
      } else if (t->Rodzaj == TRodzajObcCiaglego::rcSilos) {
        // A silo: the pressure its drawing takes, and the wall friction
        // it brings (× the friction coefficient).
        v = WartoscSilosu(*t, c);
        wiersze.push_back({std::to_string(n), LiczbaCisnienia(e, v), LiczbaCisnienia(e, p[3] * v)});
        if (ostatniSilos) *ostatniSilos = true;
        continue;
      } else {
        continue;
      }
    }
    if (ostatniSilos) *ostatniSilos = false;
    wiersze.push_back({std::to_string(n), LiczbaCisnienia(e, v)});
  }
  return wiersze;
}

bool WierszeTypowCisnien(Edytor& e, std::vector<std::string>& naglowki,
                         std::vector<std::vector<std::string>>& wiersze) {
  std::vector<TTypObcCiaglego> typy;
  (void)CzytajRekordy(e.Pliki().TYC, typy);  // a damaged file gives its whole records
  naglowki.clear();
  wiersze.clear();
  // The extra columns the kinds present need.
  int dodatkowe = 1;
  bool silos = false;
  for (const TTypObcCiaglego& t : typy) {
    if (t.Rodzaj == TRodzajObcCiaglego{}) return false;  // a record never filled
    if (t.Rodzaj == rcHydro || t.Rodzaj == TRodzajObcCiaglego::rcElementowe) dodatkowe = std::max(dodatkowe, 3);
    if (t.Rodzaj == rcSypkie) dodatkowe = std::max(dodatkowe, 4);
    if (t.Rodzaj == TRodzajObcCiaglego::rcSilos || t.Rodzaj == TRodzajObcCiaglego::rcWiatr) dodatkowe = 6;
    silos = silos || t.Rodzaj == TRodzajObcCiaglego::rcSilos;
  }
  naglowki = {"Nr", " [kPa] "};
  for (int k = 2; k <= dodatkowe; ++k) naglowki.push_back(k == 5 && silos ? " mi " : "");
  naglowki.push_back(dodatkowe == 1 ? " Typ " : "");
  naglowki.push_back("");
  const bool plyta = e.Naglowek().TypModelu == TypModeluZadania::Plyta;
  // A number cell has a blank in front of it.
  auto l = [&e](double v) { return " " + FormatujLiczbe(e.Liczby, -1, v); };
  for (std::size_t n = 1; n <= typy.size(); ++n) {
    const TTypObcCiaglego& t = typy[n - 1];
    const float* p = t.P;
    const TRodzajObcCiaglego r = t.Rodzaj;
    std::vector<std::string> w{std::to_string(n)};
    w.push_back(r <= rcCisnienie || r == TRodzajObcCiaglego::rcLepkosc ? l(p[0]) : r == rcElementowe ? " px`=" + FormatujLiczbe(e.Liczby, -1, p[4]) : " - ");
    if (r <= rcCisnienie || r == TRodzajObcCiaglego::rcLepkosc) {
      if (dodatkowe > 1) w.insert(w.end(), {" - ", " - "});
    } else if (r == rcHydro || r == rcSypkie || r == rcSilos) {
      w.push_back(l(p[1]) + "kN/m3 ");
      w.push_back(l(p[0]) + "m ");
      if (r == rcSypkie) w.push_back(l(p[2]) + "° ");
      if (r == rcSilos) {
        w.push_back(l(p[2]) + (p[5] > 0 ? "/" + FormatujLiczbe(e.Liczby, -1, p[5]) : "") + "° ");
        w.push_back(l(p[3]) + " ");
      }
    } else if (r == rcElementowe) {
      w.push_back(" py`=" + FormatujLiczbe(e.Liczby, -1, p[5]));
      w.push_back(" pz`=" + FormatujLiczbe(e.Liczby, -1, p[6]));
    } else if (r == TRodzajObcCiaglego::rcWiatr) {
      static const char* const osie[4] = {"", " oś X ", " oś Y ", " oś Z "};
      static const char* const strefy[4] = {" Strefa I ", " Strefa II ", " Strefa IIa ", " Strefa IIb "};
      static const char* const tereny[3] = {" Teren A ", " Teren B ", " Teren C "};
      w.push_back(l(p[0]) + "Pa ");
      const int os = static_cast<int>(p[4]), strefa = static_cast<int>(p[5]), teren = static_cast<int>(p[6]);
      w.push_back(os >= 0 && os <= 3 && os == p[4] ? osie[os] : "");
      w.push_back(strefa >= 0 && strefa <= 3 && strefa == p[5] ? strefy[strefa] : " H=" + FormatujLiczbe(e.Liczby, -1, p[5]) + "m ");
      w.push_back(teren >= 0 && teren <= 2 && teren == p[6] ? tereny[teren] : " Ce=" + FormatujLiczbe(e.Liczby, -1, p[6]) + " ");
      w.push_back(" beta=" + FormatujLiczbe(e.Liczby, -1, p[1]) + " ");
    }
    static const char* const nazwy[11] = {"", "Ciężar", "Snieg", "Ciśnienie", "Hydro", "Sypkie",
                                          "Silos", "Lepkość", "Elementowe", "", "Wiatr"};
    w.push_back(r == rcCiezar && plyta                        ? "Ciągłe"
                : r <= TRodzajObcCiaglego::rcWiatr ? nazwy[static_cast<int>(r)]
                                                   : "");
    w.push_back(t.Opis.Tekst());
    wiersze.push_back(std::move(w));
  }
  return true;
}

}  // namespace qd6::edytor::obciazenia
