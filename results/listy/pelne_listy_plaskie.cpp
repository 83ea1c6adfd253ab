// The full lists of the plane-element read-outs.
#include "results/listy/pelne_listy_plaskie.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "common/liczby.h"
#include "common/rekordy_wynikow.h"
#include "common/tensory_plaskie.h"
#include "results/listy/odczyty.h"
#include "results/listy/lista.h"
#include "results/listy/okno_listy.h"
#include "results/listy/pelne_listy.h"
#include "results/listy/pelne_listy_pretow.h"
#include "results/obwiednia.h"
#include "results/odpory_podloza.h"
#include "results/pliki_wynikow.h"
#include "results/sily_plaskie.h"
#include "results/sily_pretow.h"
#include "results/warstwy_plaskie.h"

namespace qd6::wyniki {

namespace {

template <class T>
T Tablica(const std::vector<T>& t, int v, T dom) {
  return v >= 1 && v <= static_cast<int>(t.size()) ? t[static_cast<std::size_t>(v - 1)] : dom;
}

// The factor of transverse forces: the envelope's as for the other lists
// by the (+) factor; a variant's design values the (+) factor alone, or by
// "Wg PN-EN" the EN factor times the dynamic one while "Wsp.dynamiczny" is
// ticked.
double CzynnikTnacychPelnejListy(const Wyniki& w, bool obwiednia, int v) {
  UstawieniaWynikow m = w.Menu;
  if (!obwiednia && !m.WgPNEN) m.WspDynamiczny = false;
  return CzynnikPelnejListy(w, m, obwiednia, v, 1.0, false);
}

// The factor of surface stresses: as for the other lists, but a variant's
// design values never take the dynamic factor.
double CzynnikNaprezenPelnejListy(const Wyniki& w, bool obwiednia, int v, double x) {
  UstawieniaWynikow m = w.Menu;
  if (!obwiednia) m.WspDynamiczny = false;
  return CzynnikPelnejListy(w, m, obwiednia, v, x, false);
}

// The places of kind `rodzaj` on existing elements (`wezly`: on nodes)
// and the numbers the list shows for them: the element's, or with "Numer"
// unticked the place's order among the read-outs; nodes as the node lists
// number them.
struct MiejscaPlaskie {
  std::vector<std::int32_t> miejsca, numery;
};
MiejscaPlaskie ZbierzMiejsca(const Wyniki& w, RodzajMiejsca rodzaj, bool wezly) {
  MiejscaPlaskie z;
  const int E = static_cast<int>(w.ElementyPlaskie.size());
  const int W = static_cast<int>(w.WspolrzedneWezlow.size());
  for (std::size_t i = 0; i < w.Rysunek.MiejscaOdczytu.size(); ++i) {
    const TMiejsceOdczytu& m = w.Rysunek.MiejscaOdczytu[i];
    if (m.Rodzaj != rodzaj) continue;
    if (wezly ? m.Wezel < 1 || m.Wezel > W || m.Element != 0 : m.Element < 1 || m.Element > E) continue;
    z.miejsca.push_back(wezly ? m.Wezel : m.Element);
    z.numery.push_back(wezly || w.Listy.NumeracjaWlasna ? z.miejsca.back() : static_cast<std::int32_t>(i + 1));
  }
  return z;
}

std::string KatWTytule(const Wyniki& w, double kat) { return kat != 0 ? " (kąt " + FormatujWartosc(w.Liczby, 0, 4, 4, kat) + "°" + ")" : ""; }

// "Pełna lista" of transverse forces: at picked nodes (the nodal-force
// read-out) the sum of the nodal forces of the shown elements there, at
// picked elements qx, qy or their shear stress.
bool ListaSilPoprzecznych(Wyniki& w) {
  const TOpcjeOdczytu& o = w.Listy.OpcjeOdczytuPoprzecznych;
  const bool wezlowe = o.Pole(18) != 0;
  const MiejscaPlaskie z = ZbierzMiejsca(w, kOdczytSilPoprzecznych, wezlowe);
  const int N = std::max(0, w.LiczbaWariantow());
  if (N == 0 || z.miejsca.empty()) return false;
  CzytajElementyDna(w);
  const bool obwiednia = w.BiezacyWariant <= 0;
  TDanePelnejListy d;
  d.Plaskie = !wezlowe;
  d.Numery = z.numery;
  for (std::int32_t p : z.miejsca)
    for (int v = 1; v <= N; ++v) {
      std::array<double, 3> t{0, 0, 0};
      if (wezlowe) {
        if (!SumaSilWezlowych(w, p, v, t[0])) return false;
      } else {
        t = SilyTnaceWariantu(w, p, v);
      }
      const double f = CzynnikTnacychPelnejListy(w, obwiednia, v);
      d.Wartosci.push_back(Wiersz11{t[0] * f, t[1] * f, t[2] * f});
    }
  const bool tau = o.Pole(3) != 0;
  if (wezlowe) {
    d.Skladowe[0] = true;
    d.Nazwy[0] = " T[kN]";
  } else {
    const bool plyta = w.TypModelu() == TypModeluZadania::Plyta;
    d.Skladowe = {!tau && o.Pole(1) != 0, !tau && o.Pole(2) != 0, tau};
    d.Nazwy = {plyta ? " qX" : " qx`", plyta ? " qY" : " qy`", " tau"};
  }
  const std::string tytul = std::string(tau         ? "Lista naprężeń tnących [MPa] "
                                        : wezlowe ? "Lista sił węzłowych "
                                                  : "Lista sił poprzecznych [kN/m] ") +
                            OpisWartosci(w);
  if (PokazPelnaListeWOknie(w, d, tytul)) UsunOdczytyRodzaju(w, kOdczytSilPoprzecznych);
  return true;
}

// "Pełna lista" of surface stresses: the stresses of the shown face (the
// membrane stresses of walls), turned by the read-out's angle, with their
// principal values, the greatest shear and the reduced stress.
bool ListaNaprezenPlaskich(Wyniki& w) {
  const TOpcjeOdczytu& o = w.Listy.OpcjeOdczytuNaprezenPlaskich;
  const MiejscaPlaskie z = ZbierzMiejsca(w, kOdczytNaprezenPlaskich, false);
  const int N = std::max(0, w.LiczbaWariantow());
  if (N == 0 || z.miejsca.empty()) return false;
  CzytajElementyDna(w);
  const DaneGrubosci dane = CzytajDaneGrubosci(w);
  const double kat = o.Kat / 180 * std::numbers::pi;
  const bool obwiednia = w.BiezacyWariant <= 0;
  int hipoteza = w.NaglowekZadania.HipotezaWytezenia;
  if (hipoteza == 0) hipoteza = 6;
  TDanePelnejListy d;
  d.Plaskie = true;
  d.Numery = z.numery;
  for (std::int32_t e : z.miejsca) {
    double wsp = 0, fx = 0, fy = 0, fxy = 0;
    if (!CzynnikiLicaElementu(w, e, wsp, fx, fy, fxy)) {
      Komunikat(w, "BŁĄD", "Zły opis grubości gęstożebrowej");
      return false;
    }
    const TElementPlaski& el = w.ElementyPlaskie[static_cast<std::size_t>(e - 1)];
    double nu = 0, K = 0;
    if (el.Material >= 1 && el.Material <= static_cast<int>(dane.Materialy.size())) {
      nu = dane.Materialy[el.Material - 1].Ni;
      K = dane.Materialy[el.Material - 1].OstatniaWartosc;
    }
    for (int v = 1; v <= N; ++v) {
      TWynikPlaskiego r{};
      if (!RekordPlaskiego(w, v, e, r)) return false;
      std::array<double, 4> c = NaprezeniaRekorduPlaskiego(w, dane, e, r, wsp, fx, fy, fxy);
      if (kat != 0) {
        double x = 0, y = 0, t = 0;
        RzutujSilyNaPrzekroj(w, e, x, kat, c[0], c[1], c[3], y, t);
        c[0] = x, c[1] = y, c[3] = t;
      }
      for (double& x : c) x *= CzynnikNaprezenPelnejListy(w, obwiednia, v, x);
      Wiersz11 q{c[0], c[1], c[2], c[3]};
      WartosciGlowneTensora(c[0], c[1], c[3], q[4], q[5], q[6]);
      q[6] *= 180 / std::numbers::pi;
      q[7] = std::fabs(q[4] - q[5]) / 2;
      q[8] = static_cast<double>(NaprezenieZastepczeObliczen(hipoteza, c[0], c[1], c[2], c[3], nu, K));
      d.Wartosci.push_back(q);
    }
  }
  for (int c = 0; c < 9; ++c) d.Skladowe[static_cast<std::size_t>(c)] = o.Pole(c + 1) != 0;
  const TypModeluZadania t = w.TypModelu();
  const bool osiowa = t == TypModeluZadania::OsiowaSymetria;
  const bool wlasne = kat != 0 || t == TypModeluZadania::Powloka;
  d.Nazwy = {wlasne ? " sigx`" : osiowa ? " sigR" : " sigX", wlasne ? " sigy`" : " sigY",
             wlasne ? " sigz`" : osiowa ? " sigO" : " sigZ", wlasne ? " tx`y`" : osiowa ? " tRY" : " tXY",
             " sig1", " sig2", " al[°]", " tMax", " sRed"};
  const std::string tytul = "Lista naprężeń [MPa]" + KatWTytule(w, o.Kat) + OpisWartosci(w);
  if (PokazPelnaListeWOknie(w, d, tytul)) UsunOdczytyRodzaju(w, kOdczytNaprezenPlaskich);
  return true;
}

// "Pełna lista" of strains: each variant's strains (their design values
// while "Charakterystyczne" is not ticked), the third strain of walls in
// plane stress and of shells the smaller in-plane one, turned by the
// read-out's angle unless the element's axes are chosen, with the
// principal strains.
bool ListaOdksztalcen(Wyniki& w) {
  const TOpcjeOdczytu& o = w.Listy.OpcjeOdczytuOdksztalcen;
  const MiejscaPlaskie z = ZbierzMiejsca(w, kOdczytOdksztalcen, false);
  const int N = std::max(0, w.LiczbaWariantow());
  const int E = static_cast<int>(w.ElementyPlaskie.size());
  if (N == 0 || z.miejsca.empty()) return false;
  if (!SprawdzPlikWynikow(w, "EPS", sizeof(TWynikEPS), E, N)) return false;
  const PlikZadania eps = w.Plik("EPS", sizeof(TWynikEPS));
  const double kat = o.Kat / 180 * std::numbers::pi;
  const bool elementowy = o.Pole(19) != 0;
  TDanePelnejListy d;
  d.Plaskie = true;
  d.Numery = z.numery;
  for (std::int32_t e : z.miejsca)
    for (int v = 1; v <= N; ++v) {
      TWynikEPS r{};
      if (eps.Czytaj(static_cast<std::int64_t>(v - 1) * E + (e - 1), r) != StanPliku::Ok) return false;
      double x[4];
      for (int k = 0; k < 4; ++k) {
        x[k] = r.Odksztalcenia[k];
        if (!w.Menu.CharakterWar) x[k] *= MnoznikPNB(w, v, x[k]);
      }
      x[2] = TrzecieOdksztalcenie(w, e, x[0], x[1], x[2]);
      if (!elementowy) {
        double a = 0, b = 0, s = 0;
        RzutujOdksztalceniaNaPrzekroj(w, e, a, kat, x[0], x[1], x[3], b, s);
        x[0] = a, x[1] = b, x[3] = s;
      }
      Wiersz11 q{x[0], x[1], x[2], x[3]};
      GlowneOdksztalcenia(x[0], x[1], x[3], q[4], q[5], q[6]);
      q[6] *= 180 / std::numbers::pi;
      d.Wartosci.push_back(q);
    }
  for (int c = 0; c < 7; ++c) d.Skladowe[static_cast<std::size_t>(c)] = o.Pole(c + 1) != 0;
  // A shell's strains in its elements' axes carry the accented names; its
  // third strain always does.
  const bool powloka = w.TypModelu() == TypModeluZadania::Powloka;
  const bool osieElementu = powloka && elementowy;
  d.Nazwy = {osieElementu ? " eps_x`" : " eps_X", osieElementu ? " eps_y`" : " eps_Y", powloka ? " eps_z`" : " eps_Z",
             osieElementu ? " gam_x`y`" : " gam_XY", " eps_1", " eps_2", " al[°]"};
  d.BezAtrybutu = true;
  d.ZapisPelnejListy = false;
  const std::string tytul = "Lista odkształceń [%]" + KatWTytule(w, o.Kat) + OpisWartosci(w);
  if (PokazPelnaListeWOknie(w, d, tytul)) UsunOdczytyRodzaju(w, kOdczytOdksztalcen);
  return true;
}

// The subgrade records of the first variant, or none (with the system's
// message) when .SWG cannot serve every variant.
bool RekordyPodloza(Wyniki& w, std::vector<TWynikPodloza>& rek) {
  const std::int32_t m = std::max(0, w.NaglowekZadania.LiczbaPodlozySolvera);
  const int N = std::max(0, w.LiczbaWariantow());
  if (m == 0 || !SprawdzPlikWynikow(w, "SWG", sizeof(TWynikPodloza), m, N)) return false;
  rek.resize(static_cast<std::size_t>(m));
  return w.Plik("SWG", sizeof(TWynikPodloza)).CzytajZakres(0, m, rek.data()) == StanPliku::Ok;
}

bool RekordPodloza(const Wyniki& w, int v, std::int32_t i, TWynikPodloza& rek) {
  const std::int64_t m = std::max(0, w.NaglowekZadania.LiczbaPodlozySolvera);
  return w.Plik("SWG", sizeof(TWynikPodloza)).Czytaj((v - 1) * m + i, rek) == StanPliku::Ok;
}

// The nodes of the subgrade read-out marks, in their order, and the first
// variant's subgrade records; false when there is nothing to list.
bool WezlyOdporu(Wyniki& w, std::vector<std::int32_t>& wezly, std::vector<TWynikPodloza>& pierwsze) {
  for (const TMiejsceOdczytu& m : w.Rysunek.MiejscaOdczytu)
    if (m.Rodzaj == kOdczytOdporu && m.Wezel >= 1 && m.Element == 0) wezly.push_back(m.Wezel);
  return w.LiczbaWariantow() > 0 && !wezly.empty() && RekordyPodloza(w, pierwsze);
}

// The subgrade's design value of the full lists of bars: with
// "Obliczeniowe" ticked the variant's (+) factor or its EN factor, times
// the dynamic one while "Wsp.dynamiczny" is ticked, whatever is shown.
double OdporPretaObliczeniowy(const Wyniki& w, int v, double x) {
  return w.Menu.ObliczenWar ? x * MnoznikObliczeniowy(w, v, false) : x;
}

double Cisnienie(const TWynikPodloza& r, int f, int d) {
  const double pole = r.Pola[d - 1];
  return pole != 0 ? r.Sily[f - 1] / pole : 0.0;
}

// "Pełna lista" of the subgrade of bars at picked nodes: the pressures at
// the end of the bar starting there and of the bar ending there; when the
// two differ anywhere by more than 0,1 % the second bar's rows go to the
// second box, under the same place.
bool ListaOdporowPretow(Wyniki& w) {
  std::vector<std::int32_t> wezly;
  std::vector<TWynikPodloza> pierwsze;
  if (!WezlyOdporu(w, wezly, pierwsze)) return false;
  const int N = w.LiczbaWariantow();
  const TypModeluZadania t = w.TypModelu();
  const bool przestrzenny = t == TypModeluZadania::Rama3D || t == TypModeluZadania::Powloka;
  const int kolejnosc[3] = {przestrzenny ? 1 : 2, przestrzenny ? 2 : 1, 3};
  TDanePelnejListy d;
  d.NaglowekMiejsca = "Wez";
  for (std::int32_t n : wezly) {
    // The records of the bars starting (a) and ending (b) at the node.
    std::int32_t a = -1, b = -1;
    for (std::size_t i = 0; i < pierwsze.size(); ++i) {
      const TWynikPodloza& r = pierwsze[i];
      if (r.Rodzaj != PodlozePreta) continue;
      const std::int32_t nr = std::abs(r.Element);
      const std::int32_t p = nr >= 1 && nr < static_cast<std::int32_t>(w.IndeksyPretow.size()) ? w.IndeksyPretow[nr] : 0;
      if (p < 1 || p > static_cast<std::int32_t>(w.ElementyPretowe.size())) continue;
      const TPret& pret = w.ElementyPretowe[static_cast<std::size_t>(p - 1)];
      if (a < 0 && pret.Wezel1 == n) a = static_cast<std::int32_t>(i);
      if (b < 0 && pret.Wezel2 == n) b = static_cast<std::int32_t>(i);
    }
    // A node ending no bar on subgrade lists nothing.
    if (a < 0 && b < 0) continue;
    d.Numery.push_back(n);
    std::vector<Wiersz11> A, B;
    bool rozne = false;
    for (int v = 1; v <= N; ++v) {
      Wiersz11 x{}, y{};
      TWynikPodloza r{};
      for (int j = 0; j < 3; ++j) {
        const int c = kolejnosc[j];
        if (a >= 0 && RekordPodloza(w, v, a, r)) x[j] = OdporPretaObliczeniowy(w, v, Cisnienie(r, c, c));
        if (b >= 0 && RekordPodloza(w, v, b, r)) y[j] = OdporPretaObliczeniowy(w, v, Cisnienie(r, c + 3, c));
        const double s = std::fabs(x[j]) + std::fabs(y[j]);
        if (a >= 0 && b >= 0 && x[j] != 0 && y[j] != 0 && std::fabs((std::fabs(x[j]) - std::fabs(y[j])) / s) > 0.001)
          rozne = true;
      }
      A.push_back(x);
      B.push_back(y);
    }
    const std::vector<Wiersz11>& glowne = a >= 0 ? A : B;
    d.Wartosci.insert(d.Wartosci.end(), glowne.begin(), glowne.end());
    if (rozne) {
      d.NumeryMin.push_back(n);
      d.PozycjeMin.push_back(static_cast<std::int32_t>(d.Numery.size()));
      d.WartosciMin.insert(d.WartosciMin.end(), B.begin(), B.end());
    }
  }
  if (d.Numery.empty()) return false;
  const TOpcjeOdczytu& o = w.Listy.OpcjeOdczytuOdporu;
  for (int c = 0; c < 3; ++c) d.Skladowe[static_cast<std::size_t>(c)] = o.Pole(c + 1) != 0;
  const bool belka = t == TypModeluZadania::BelkaProsta;
  d.Nazwy = {belka ? " Y[kPa]" : przestrzenny ? " x`[kPa]" : " N[kPa]", belka ? " X[kPa]" : przestrzenny ? " y`[kPa]" : " T[kPa]",
             " z`[kPa]"};
  if (PokazPelnaListeWOknie(w, d, "Lista wartości odporów " + OpisWartosci(w))) UsunOdczytyRodzaju(w, kOdczytOdporu);
  return true;
}

// "Pełna lista" of the subgrade of walls and axisymmetric solids at
// picked nodes: the normal and the tangential pressure at the node's end
// of the first supported edge holding it.
bool ListaOdporowKrawedzi(Wyniki& w) {
  std::vector<std::int32_t> wezly;
  std::vector<TWynikPodloza> pierwsze;
  if (!WezlyOdporu(w, wezly, pierwsze)) return false;
  const int N = w.LiczbaWariantow();
  auto pozycja = [&w](std::int32_t model) {
    return model >= 1 && model < static_cast<std::int32_t>(w.IndeksyWezlow.size()) ? w.IndeksyWezlow[model] : 0;
  };
  TDanePelnejListy d;
  for (std::int32_t n : wezly) {
    const auto k = std::find_if(pierwsze.begin(), pierwsze.end(), [&](const TWynikPodloza& r) {
      return r.Rodzaj != PodlozeElementu && r.Rodzaj != PodlozePreta && (pozycja(r.Pole4) == n || pozycja(r.Pole8) == n);
    });
    if (k == pierwsze.end()) continue;
    const std::int32_t i = static_cast<std::int32_t>(k - pierwsze.begin());
    const bool pierwszy = pozycja(k->Pole4) == n;
    d.Numery.push_back(n);
    for (int v = 1; v <= N; ++v) {
      TWynikPodloza r{};
      if (!RekordPodloza(w, v, i, r)) return false;
      const double N1 = pierwszy ? Cisnienie(r, 2, 1) : Cisnienie(r, 5, 2);
      const double T1 = pierwszy ? Cisnienie(r, 1, 1) : Cisnienie(r, 4, 2);
      d.Wartosci.push_back(Wiersz11{WartoscObliczeniowa(w, v, N1), WartoscObliczeniowa(w, v, T1)});
    }
  }
  if (d.Numery.empty()) return false;
  const TOpcjeOdczytu& o = w.Listy.OpcjeOdczytuOdporu;
  for (int c = 0; c < 2; ++c) d.Skladowe[static_cast<std::size_t>(c)] = o.Pole(c + 1) != 0;
  d.Nazwy = {" N[kPa]", " T[kPa]"};
  if (PokazPelnaListeWOknie(w, d, "Lista wartości odporów " + OpisWartosci(w))) UsunOdczytyRodzaju(w, kOdczytOdporu);
  return true;
}

// "Pełna lista" of the subgrade under picked plane elements of plates and
// shells: the element's mean pressures in every variant, the ticked
// components only; the places numbered by their order among the
// read-outs.
bool ListaOdporowPlaskich(Wyniki& w) {
  const int N = std::max(0, w.LiczbaWariantow());
  const std::int32_t m = std::max(0, w.NaglowekZadania.LiczbaPodlozySolvera);
  std::vector<std::int32_t> elementy, numery;
  for (std::size_t i = 0; i < w.Rysunek.MiejscaOdczytu.size(); ++i) {
    const TMiejsceOdczytu& p = w.Rysunek.MiejscaOdczytu[i];
    if (p.Rodzaj != kOdczytOdporu || p.Element < 1 || p.Wezel != 0) continue;
    elementy.push_back(p.Element);
    numery.push_back(static_cast<std::int32_t>(i + 1));
  }
  if (N == 0 || m == 0 || elementy.empty()) return false;
  if (!SprawdzPlikWynikow(w, "SWG", sizeof(TWynikPodloza), m, N)) return false;
  const int biezacy = w.BiezacyWariant;
  // The subgrade record of each plane element.
  std::vector<std::int32_t> rekordy(w.ElementyPlaskie.size() + 1, 0);
  w.BiezacyWariant = 1;
  for (std::int32_t r = 1; r <= m; ++r) {
    std::array<double, 3> A, B;
    const std::int32_t e = OdporyGruntuWariantu(w, false, r, B, A);
    if (e >= 1 && e < static_cast<std::int32_t>(rekordy.size()) && rekordy[static_cast<std::size_t>(e)] == 0)
      rekordy[static_cast<std::size_t>(e)] = r;
  }
  const TOpcjeOdczytu& o = w.Listy.OpcjeOdczytuOdporu;
  TDanePelnejListy d;
  d.Plaskie = true;
  d.NaglowekMiejsca = " Lp";
  d.Numery = numery;
  for (std::int32_t e : elementy) {
    const std::int32_t r = e < static_cast<std::int32_t>(rekordy.size()) ? rekordy[static_cast<std::size_t>(e)] : 0;
    for (int v = 1; v <= N; ++v) {
      Wiersz11 q{};
      w.BiezacyWariant = v;
      std::array<double, 3> A{}, B{};
      // The pressures come in the variant's design values when
      // "Obliczeniowe" is ticked.
      if (r >= 1) OdporyGruntuWariantu(w, false, r, B, A);
      for (int c = 0; c < 3; ++c)
        if (o.Pole(c + 1)) q[static_cast<std::size_t>(c)] = A[static_cast<std::size_t>(c)];
      d.Wartosci.push_back(q);
    }
  }
  w.BiezacyWariant = biezacy;
  for (int c = 0; c < 3; ++c) d.Skladowe[static_cast<std::size_t>(c)] = o.Pole(c + 1) != 0;
  d.Nazwy = {" sx`[kPa]", " sy`[kPa]", " [kPa]"};
  if (PokazPelnaListeWOknie(w, d, "Lista wartości odporów " + OpisWartosci(w))) UsunOdczytyRodzaju(w, kOdczytOdporu);
  return true;
}

}  // namespace

double CzynnikMomentowPelnejListy(const Wyniki& w, int v) {
  const UstawieniaWynikow& m = w.Menu;
  const bool obwiednia = w.BiezacyWariant == 0;
  if (obwiednia ? !m.ObliczenObw : !m.ObliczenWar) return 1.0;
  double f = 1.0;
  if (obwiednia ? m.SumujObw || m.WyborObw : m.WgPNB) {
    f = Tablica(w.MnoznikiDodatnie, v, 1.0);
  } else {
    const std::int32_t kod = std::abs(Tablica(w.AtrybutyWariantow, v, std::int32_t{0}));
    const TWspolczynnikiEN e = Tablica(w.MnoznikiWariantowEN, v, TWspolczynnikiEN{1.35, 0.85, 1.5, 0.7});
    f = KodStaly(kod) ? std::fabs(e.GammaStale) : kod == 0 ? 1.0 : e.GammaZmienne;
  }
  if (m.WspDynamiczny) f *= Tablica(w.MnoznikiDynamiczne, v, 1.0);
  return f;
}

bool PokazPelnaListePlaskich(Wyniki& w, RodzajMiejsca rodzaj) {
  if (rodzaj == kOdczytSilPoprzecznych) return ListaSilPoprzecznych(w);
  if (rodzaj == kOdczytNaprezenPlaskich) return ListaNaprezenPlaskich(w);
  if (rodzaj == kOdczytOdksztalcen) return ListaOdksztalcen(w);
  if (rodzaj == kOdczytOdporu) {
    // The subgrade of bars (also shells showing their bars alone), of
    // wall and axisymmetric edges, or under plates and shells.
    const TypModeluZadania t = w.TypModelu();
    if (t == TypModeluZadania::OsiowaSymetria || t == TypModeluZadania::Tarcza) return ListaOdporowKrawedzi(w);
    if (t == TypModeluZadania::Plyta || (t == TypModeluZadania::Powloka && !w.Plaskie.Menu.TylkoBelki))
      return ListaOdporowPlaskich(w);
    if (t < TypModeluZadania::OsiowaSymetria || t == TypModeluZadania::Powloka) return ListaOdporowPretow(w);
    return false;
  }
  const bool momenty = rodzaj == kOdczytMomentow;
  if (!momenty && rodzaj != kOdczytSilTarczowych) return false;
  const int N = std::max(0, w.LiczbaWariantow());
  const int E = static_cast<int>(w.ElementyPlaskie.size());
  std::vector<std::int32_t> elementy, numery;
  for (std::size_t i = 0; i < w.Rysunek.MiejscaOdczytu.size(); ++i) {
    const TMiejsceOdczytu& m = w.Rysunek.MiejscaOdczytu[i];
    if (m.Rodzaj != rodzaj || m.Element < 1 || m.Element > E) continue;
    elementy.push_back(m.Element);
    // The element's number, or with "Numer" unticked the place's order
    // among the read-outs.
    numery.push_back(w.Listy.NumeracjaWlasna ? m.Element : static_cast<std::int32_t>(i + 1));
  }
  if (N == 0 || elementy.empty()) return false;
  const TOpcjeOdczytu& o = momenty ? w.Listy.OpcjeOdczytuMomentow : w.Listy.OpcjeOdczytuTarczowych;
  const double kat = o.Kat / 180 * std::numbers::pi;
  CzytajElementyDna(w);
  const DaneGrubosci grubosci = momenty ? DaneGrubosci{} : CzytajDaneGrubosci(w);
  const bool obwiednia = w.BiezacyWariant <= 0;
  TDanePelnejListy d;
  d.Plaskie = true;
  d.Numery = numery;
  for (std::int32_t e : elementy) {
    const double h = momenty ? 1.0 : grubosci.Grubosc(w.ElementyPlaskie[static_cast<std::size_t>(e - 1)].Grubosc, 1.0);
    for (int v = 1; v <= N; ++v) {
      TWynikPlaskiego r{};
      if (!RekordPlaskiego(w, v, e, r)) return false;
      // Moments: mX, mY ("Wektor" exchanges them) and mS = −d6; membrane
      // forces: the membrane stresses times the element's thickness.
      const bool wektor = momenty && w.Plaskie.Menu.WektorMom;
      double x = momenty ? (wektor ? r.Momenty[1] : r.Momenty[0]) : r.Naprezenia[0] * h;
      double y = momenty ? (wektor ? r.Momenty[0] : r.Momenty[1]) : r.Naprezenia[1] * h;
      double xy = momenty ? -r.Momenty[2] : r.Naprezenia[3] * h;
      if (kat != 0) {
        double xp = 0, yp = 0, sp = 0;
        RzutujSilyNaPrzekroj(w, e, xp, kat, x, y, xy, yp, sp);
        x = xp, y = yp, xy = sp;
      }
      // Membrane forces take the factors before their principal values,
      // each by its own sign.
      if (!momenty) {
        x *= CzynnikPelnejListy(w, w.Menu, obwiednia, v, x, false);
        y *= CzynnikPelnejListy(w, w.Menu, obwiednia, v, y, false);
        xy *= CzynnikPelnejListy(w, w.Menu, obwiednia, v, xy, false);
      }
      double s1 = 0, s2 = 0, a = 0;
      if (kat != 0 || !momenty) {
        NaprezeniaGlowneElementu(s1, s2, y, x, xy, a);
      } else {
        WartosciGlowneTensora(x, y, xy, s1, s2, a);
        if (!w.Plaskie.Menu.WektorMom) a += std::numbers::pi / 2;
      }
      const double f = momenty ? CzynnikMomentowPelnejListy(w, v) : 1.0;
      d.Wartosci.push_back(Wiersz11{x * f, y * f, xy * f, s1 * f, s2 * f, a * 180 / std::numbers::pi});
    }
  }
  for (int c = 0; c < 6; ++c) d.Skladowe[static_cast<std::size_t>(c)] = o.Pole(c + 1) != 0;
  const bool plyta = w.TypModelu() == TypModeluZadania::Plyta;
  if (momenty) d.Nazwy = {plyta ? " mX" : " mx`", plyta ? " mY" : " my`", " mS", " m1", " m2", " al[°]"};
  else d.Nazwy = {" nx`", " ny`", " nx`y`", " n1", " n2", " al[°]"};
  const std::string tytul =
      std::string(momenty ? "Lista momentów [kNm/m]" : "Lista sił tarczowych [kN/m]") + KatWTytule(w, o.Kat) + OpisWartosci(w);
  // Confirmed, the listed places are done with.
  if (PokazPelnaListeWOknie(w, d, tytul)) UsunOdczytyRodzaju(w, rodzaj);
  return true;
}

namespace {

// One element's vector of a variant for the Max/Min full read-out: the
// moments mx, my ("Wektor" exchanges them), −mxy, or the membrane forces
// (membrane stresses times the element's thickness); in shells the other
// triple follows. A plate's moments turn by the read-out's angle; a shell's
// moments and membrane forces are both projected into the common coordinate
// system while one is set.
Wektor8 WektorPelnegoOdczytu(const Wyniki& w, std::int32_t e, const TWynikPlaskiego& r, double h, bool momenty,
                             double kat, bool powloka) {
  const bool wektor = w.Plaskie.Menu.WektorMom;
  std::array<double, 3> m{r.Momenty[0], r.Momenty[1], -r.Momenty[2]};
  std::array<double, 3> n{r.Naprezenia[0] * h, r.Naprezenia[1] * h, r.Naprezenia[3] * h};
  auto rzutuj = [&w, e](std::array<double, 3>& t, double a) {
    double x = 0, y = 0, s = 0;
    RzutujSilyNaPrzekroj(w, e, x, a, t[0], t[1], t[2], y, s);
    t = {x, y, s};
  };
  if (momenty && kat != 0 && w.TypModelu() == TypModeluZadania::Plyta) rzutuj(m, kat);
  if (w.TypModelu() == TypModeluZadania::Powloka && !w.Plaskie.WspolnyUklad.empty()) {
    rzutuj(m, 0);
    rzutuj(n, 0);
  }
  if (wektor) std::swap(m[0], m[1]);
  const std::array<double, 3>& pierwsza = momenty ? m : n;
  const std::array<double, 3>& druga = momenty ? n : m;
  Wektor8 z{};
  for (int k = 0; k < 3; ++k) {
    z[static_cast<std::size_t>(k)] = pierwsza[static_cast<std::size_t>(k)];
    if (powloka) z[static_cast<std::size_t>(k + 3)] = druga[static_cast<std::size_t>(k)];
  }
  return z;
}

}  // namespace

bool PokazPelnyOdczytPlaskichMaxMin(Wyniki& w, RodzajMiejsca rodzaj) {
  const bool momenty = rodzaj == kOdczytMomentow;
  if (!momenty && rodzaj != kOdczytSilTarczowych) return false;
  const int N = std::max(0, w.LiczbaWariantow());
  const int E = static_cast<int>(w.ElementyPlaskie.size());
  std::vector<std::int32_t> elementy;
  for (const TMiejsceOdczytu& m : w.Rysunek.MiejscaOdczytu)
    if (m.Rodzaj == rodzaj && m.Element >= 1 && m.Element <= E) elementy.push_back(m.Element);
  if (N == 0 || elementy.empty() || w.BiezacyWariant > 0) return false;
  const TypModeluZadania t = w.TypModelu();
  const bool powloka = t == TypModeluZadania::Powloka || t == TypModeluZadania::PowlokaZebra;
  // The projection into a common coordinate system serves plain shells
  // only; a ribbed shell's forces would be listed in its elements' axes.
  if (t == TypModeluZadania::PowlokaZebra && !w.Plaskie.WspolnyUklad.empty()) {
    Komunikat(w, "INFORMACJA", "W opracowaniu");
    return false;
  }
  const TOpcjeOdczytu& o = momenty ? w.Listy.OpcjeOdczytuMomentow : w.Listy.OpcjeOdczytuTarczowych;
  const double kat = o.Kat / 180 * std::numbers::pi;
  const int n = powloka ? 6 : 3;
  CzytajElementyDna(w);
  const DaneGrubosci grubosci = CzytajDaneGrubosci(w);
  // Per element and leading component the accompanying values of the
  // envelope's maximum and minimum of that component.
  std::vector<std::array<double, 3>> mx, mn;
  std::vector<Wektor8> wartosci(static_cast<std::size_t>(N));
  for (std::int32_t e : elementy) {
    const double h = grubosci.Grubosc(w.ElementyPlaskie[static_cast<std::size_t>(e - 1)].Grubosc, 1.0);
    for (int v = 1; v <= N; ++v) {
      TWynikPlaskiego r{};
      if (!RekordPlaskiego(w, v, e, r)) return false;
      wartosci[static_cast<std::size_t>(v - 1)] = WektorPelnegoOdczytu(w, e, r, h, momenty, kat, powloka);
    }
    for (int i = 1; i <= n; ++i) {
      w.WartosciWariantow = wartosci;
      Wektor8 a{}, b{};
      PoliczObwiednie(w, n, i, a, b);
      mx.push_back({a[0], a[1], a[2]});
      mn.push_back({b[0], b[1], b[2]});
    }
  }
  w.WartosciWariantow.clear();
  // The list: element number, leading component, the three values.
  const bool glowne = momenty && t == TypModeluZadania::Plyta && o.Pole(19) != 0;
  const std::string x = glowne ? "X" : "x`", y = glowne ? "Y" : "y`";
  TLista l;
  l.Naglowki.fill("");
  l.Szerokosci.fill(0);
  if (momenty) l.Naglowki = {" Ne", "    Wg", "m" + x, "m" + y, "ms "};
  else l.Naglowki = {" Ne", "    Wg", "nx`", "ny`", "nx`y` "};
  const std::array<std::string, 6> etykiety =
      momenty ? std::array<std::string, 6>{"  m" + x, "  m" + y, "  ms ", "  nx`", "  ny`", "nx`y`"}
              : std::array<std::string, 6>{"  nx`", "  ny`", "nx`y`", "  mx`", "  my`", "  ms "};
  auto liczba = [&w](double v) { return " " + FormatujLiczbe(w.Liczby, w.NaglowekZadania.MiejscaListy, v); };
  auto szersza = [&l](int c, const std::string& s) {
    l.Szerokosci[static_cast<std::size_t>(c)] =
        std::max<int>(l.Szerokosci[static_cast<std::size_t>(c)], static_cast<int>(LiczbaZnakow(s)));
  };
  for (int c = 0; c < 5; ++c)
    if (c != 1) szersza(c, l.Naglowki[static_cast<std::size_t>(c)]);
  for (std::int32_t e : elementy) szersza(0, " " + std::to_string(e));
  for (const auto* z : {&mx, &mn})
    for (const auto& r : *z)
      for (int c = 0; c < 3; ++c) szersza(c + 2, liczba(r[static_cast<std::size_t>(c)]));
  l.Szerokosci[1] = static_cast<int>(LiczbaZnakow(l.Naglowki[1]));
  auto lewo = [](const std::string& s, int szer) {
    return std::string(std::max<int>(0, szer - static_cast<int>(LiczbaZnakow(s))), ' ') + s;
  };
  for (std::size_t k = 0; k < elementy.size(); ++k) {
    for (int j = 0; j < n; ++j) {
      const std::string numer = lewo(j == 0 ? " " + std::to_string(elementy[k]) : " ", l.Szerokosci[0]);
      for (auto [z, linie] : {std::pair{&mx, &l.Max}, std::pair{&mn, &l.Min}}) {
        const auto& r = (*z)[k * static_cast<std::size_t>(n) + static_cast<std::size_t>(j)];
        std::string s = numer + etykiety[static_cast<std::size_t>(j)];
        for (int c = 0; c < 3; ++c) s += lewo(liczba(r[static_cast<std::size_t>(c)]), l.Szerokosci[static_cast<std::size_t>(c + 2)]);
        linie->push_back(s);
      }
    }
    l.Max.push_back(std::string(24, '-'));
    l.Min.push_back(std::string(24, '-'));
  }
  l.LiczbaKolumn = 5;
  l.DwieListy = true;
  l.Tytul = momenty ? "Pełny odczyt momentów [kNm/m] (Max/Min)" : "Pełny odczyt sił tarczowych [kN/m] (Max/Min)";
  l.PelnyTytul = true;
  const TLista gotowa = l;
  TFormListy f(w, [&gotowa](TLista& z) { z = gotowa; });
  f.HaslaSuflera = {"Obwiednia/Pełny odczyt"};
  // Confirmed, the read places of the kind are done with.
  if (f.ShowModal() == ui::mrOk) UsunOdczytyRodzaju(w, rodzaj);
  return true;
}

}  // namespace qd6::wyniki
