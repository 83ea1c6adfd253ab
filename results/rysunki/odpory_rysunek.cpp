// The subgrade layer of the results picture. Under plates, and under shells
// whose plane elements rest on the subgrade, the contact pressure is drawn
// as a colour map, isolines, a view or numbers, with the mean pressure, the
// resultant and the note on the limit depth of a layered subsoil; every
// other model gets the pressures along its bars and element edges on the
// subgrade as ordinates standing on them.
#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "common/liczby.h"
#include "common/rekordy_podpor.h"
#include "common/rekordy_wynikow.h"
#include "results/czytanie_zadania.h"
#include "results/odpory_podloza.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/podloze_elementow.h"
#include "results/rysunki/powierzchnie.h"
#include "results/rysunki/powierzchnie_pomocnicze.h"
#include "results/rysunki/rysunek.h"
#include "results/rysunki/warstwy_pretow.h"
#include "results/sily_plaskie.h"
#include "results/sily_pretow.h"
#include "results/warstwy_plaskie.h"
#include "results/widok.h"

namespace qd6::wyniki {

namespace {

int ZaokraglijOdporu(double x) { return static_cast<int>(std::lround(x)); }

bool WezelIstnieje(const Wyniki& w, std::int32_t n) {
  return n >= 1 && n <= static_cast<std::int32_t>(w.WspolrzedneWezlow.size());
}

// The area of plane element e: the fan of triangles from its first node.
double PoleElementu(const Wyniki& w, std::int32_t e) {
  const TElementPlaski& el = w.ElementyPlaskie[e - 1];
  for (int k = 0; k < 3; ++k)
    if (!WezelIstnieje(w, el.Wezly[k])) return 0;
  auto P = [&](int k) -> const Punkt3& { return w.WspolrzedneWezlow[el.Wezly[k] - 1]; };
  double A = std::fabs(PoleTrojkata(P(0), P(1), P(2)));
  if (WezelIstnieje(w, el.Wezly[3])) A += std::fabs(PoleTrojkata(P(0), P(2), P(3)));
  if (WezelIstnieje(w, el.Wezly[3]) && WezelIstnieje(w, el.Wezly[4]))
    A += std::fabs(PoleTrojkata(P(0), P(3), P(4)));
  return A;
}

// The mean normal pressure over the shown elements, weighted by their
// areas, and the mean of their centres where it is written.
struct SredniOdporPlyty {
  double Wartosc = 0;
  Punkt3 Punkt{0, 0, 0};
};
SredniOdporPlyty Srednia(const Wyniki& w) {
  SredniOdporPlyty s;
  double pole = 0, suma = 0;
  int n = 0;
  for (const TOdporPlaskiego& o : w.Plaskie.OdporyPlaskich) {
    const std::int32_t e = o.Element;
    if (e < 1 || e > static_cast<std::int32_t>(w.ElementyPlaskie.size()) || !ElementPlaskiWidoczny(w, e)) continue;
    const double A = PoleElementu(w, e);
    pole += A;
    suma += A * o.A[2];
    if (e <= static_cast<std::int32_t>(w.SrodkiPlaskich.size())) {
      for (int k = 0; k < 3; ++k) s.Punkt[k] += w.SrodkiPlaskich[e - 1][k];
      ++n;
    }
  }
  if (pole > 0) s.Wartosc = suma / pole;
  if (n > 0)
    for (double& x : s.Punkt) x /= n;
  return s;
}

// A label of the lines gathered in LinieEtykiety at the screen point of
// `punkt`, with a square of 2 pixels about it; false when the point falls
// outside the frame (nothing drawn then).
bool EtykietaWPunkcie(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc, const Punkt3& punkt) {
  const ui::TPoint q = PunktNaEkran(w, punkt);
  if (!PunktWRamce(w, szerokosc, wysokosc, q)) {
    w.Rysunek.LinieEtykiety.clear();
    return false;
  }
  const ui::Color a = Kolor(w, KolorTurkusowy);
  UstawPioro(w, c, 1, a, ui::psSolid, 8, Kolor(w, KolorCzarny), 0, a, ui::bsSolid);
  c.Rectangle(q.X - 2, q.Y - 2, q.X + 2, q.Y + 2);
  TMiejsceOdczytu miejsce;
  RysujEtykiete(w, c, szerokosc, wysokosc, 1, q, miejsce, ui::clAqua);
  return true;
}

// The share of the elements whose active subsoil reached the deepest
// layer described, as a message in the picture.
void NotaGranicznejGlebokosci(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanPlaskich& p = w.Plaskie;
  if (w.NaglowekZadania.RodzajPodloza == 1 && p.MomentOdporow.LiczbaGranicznych > 0) {
    const std::int64_t n = w.Plik("EGR", sizeof(TPodlozeElementu)).LiczbaRekordow();
    if (n > 0) {
      const double procent = 100.0 * p.MomentOdporow.LiczbaGranicznych / static_cast<double>(n);
      PokazKomunikatNaRysunku(w, c, szerokosc, wysokosc / 2, Kolor(w, KolorCzerwony),
                              " Na " + FormatujLiczbe(w.Liczby, 0, procent) +
                                  "% powierzchni osiągnięto graniczną głębokość opisu podłoża ");
    }
  }
}

// The pressure under the plane elements, and what is written over it.
void DrogaPowierzchni(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanPlaskich& p = w.Plaskie;
  const MenuPowierzchni& m = p.Menu;
  const int miejsca = MiejscaDziesietne(w);
  const SredniOdporPlyty srednia = m.SredniOdpor ? Srednia(w) : SredniOdporPlyty{};

  // A task with the layered subsoil's node springs (.SWZ) sums its
  // resultant from them.
  double Z = p.SumaOdporow[2];
  std::vector<TWynikDodatkowy> swz;
  const PlikZadania plikSWZ = w.Plik("SWZ", sizeof(TWynikDodatkowy));
  if (plikSWZ.CzytajWszystkie(swz) == StanPliku::Ok) {
    Z = 0;
    for (const TWynikDodatkowy& r : swz) Z += r.Reakcja;
  }
  // The depth of the active subsoil or the equivalent coefficient in place
  // of the pressure, but for a task with node springs (.SWZ).
  if (!plikSWZ.Istnieje() && (m.GlebokoscCalki || m.Ekwiwalentne)) {
    RysujPodlozeElementow(w, c, szerokosc, wysokosc);
    if (m.GlebokoscCalki) NotaGranicznejGlebokosci(w, c, szerokosc, wysokosc);
    return;
  }

  // The pressure: element values and node means of the chosen component;
  // the elements a range ("Przedział..") left on the map stay the same.
  const std::vector<std::uint8_t> wPrzedziale = p.ElementyWPrzedziale;
  PrzygotujWartosciMapy(w);
  if (p.PrzedzialAktywny && wPrzedziale.size() == p.ElementyWPrzedziale.size()) p.ElementyWPrzedziale = wPrzedziale;
  p.JednostkaMapy = "kPa";
  p.LegendaMapy = m.Odpory == Prezentacja::Mapy;
  switch (m.Odpory) {
    case Prezentacja::Mapy: RysujMapeBarwna(w, c, szerokosc, wysokosc); break;
    case Prezentacja::Izolinie: RysujWarstwice(w, c, szerokosc, wysokosc); break;
    case Prezentacja::Widoki: RysujWidokRzednych(w, c, szerokosc, wysokosc, 1); break;
    case Prezentacja::Liczby: RysujLiczbyWartosci(w, c, szerokosc, wysokosc); break;
    case Prezentacja::Przebiegi: RysujPrzebiegiNaLiniach(w, c, szerokosc, wysokosc); break;
    default: RysujModel(w, c, szerokosc, wysokosc); break;
  }

  if (m.Wypadkowa) {
    const double zp = p.MomentOdporow.NajnizszeZ < 1e19 ? p.MomentOdporow.NajnizszeZ : 0.0;
    const Punkt3 punkt{p.WypadkowaOdporow[0], p.WypadkowaOdporow[1], zp};
    DodajLinieEtykiety(w, "X=" + FormatujLiczbe(w.Liczby, miejsca, punkt[0]) + "m;Y=" + FormatujLiczbe(w.Liczby, miejsca, punkt[1]) + "m");
    DodajLinieEtykiety(w, "Z=" + FormatujLiczbe(w.Liczby, miejsca, Z) + "kN");
    if (!EtykietaWPunkcie(w, c, szerokosc, wysokosc, punkt)) p.KomunikatMapy = " Wypadkowa poza ekranem ";
  }
  if (m.SredniOdpor && srednia.Wartosc != 0) {
    if (w.BiezacyWariant <= 0) DodajLinieEtykiety(w, "Wartość może być niefizyczna");
    DodajLinieEtykiety(w, "Średni odpór=" + FormatujLiczbe(w.Liczby, miejsca, srednia.Wartosc) + " kPa");
    EtykietaWPunkcie(w, c, szerokosc, wysokosc, srednia.Punkt);
  }

  NotaGranicznejGlebokosci(w, c, szerokosc, wysokosc);
  if (!p.KomunikatMapy.empty()) {
    NapisSrodkowy(w, c, szerokosc, wysokosc, p.KomunikatMapy);
    p.KomunikatMapy.clear();
  }
}

// One diagram line of pressures along a bar or an element edge.
struct OdcinekOdporu {
  std::int32_t Pret = 0;        // bar position, 0 for an edge
  std::int32_t Element = 0;     // the edge's plane element
  std::int32_t Wezel1 = 0, Wezel2 = 0;
  double Poczatek = 0, Koniec = 0;
};

// The local axes of an edge in view coordinates: x' along it, y' in the
// element's plane towards its centre, z' normal to it.
std::array<double, 9> OsieKrawedziWWidoku(const Wyniki& w, const OdcinekOdporu& o) {
  const Punkt3 &P1 = w.WspolrzedneWezlow[o.Wezel1 - 1], &P2 = w.WspolrzedneWezlow[o.Wezel2 - 1];
  Punkt3 C = P1;
  const std::int32_t e =
      o.Element >= 1 && o.Element < static_cast<std::int32_t>(w.IndeksyPlaskich.size()) ? w.IndeksyPlaskich[o.Element] : 0;
  if (e >= 1 && e <= static_cast<std::int32_t>(w.SrodkiPlaskich.size())) C = w.SrodkiPlaskich[e - 1];
  const double os[3] = {P2[0] - P1[0], P2[1] - P1[1], P2[2] - P1[2]};
  const double b[3] = {C[0] - P1[0], C[1] - P1[1], C[2] - P1[2]};
  std::array<double, 9> R{1, 0, 0, 0, 1, 0, 0, 0, 1};
  OsieUkladu(os, b, R);
  const double* V = w.NaglowekZadania.MacierzWidoku;
  std::array<double, 9> v{};
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 3; ++k) v[3 * i + k] = V[3 * k] * R[3 * i] + V[3 * k + 1] * R[3 * i + 1] + V[3 * k + 2] * R[3 * i + 2];
  return v;
}

// The pressures along bars and edges on the subgrade.
void DrogaPretow(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanPlaskich& p = w.Plaskie;
  const MenuPowierzchni& m = p.Menu;
  RysujModel(w, c, szerokosc, wysokosc);
  if (p.OdporyPretow.empty() && p.OdporyKrawedzi.empty()) return;
  const bool obwiednia = w.BiezacyWariant <= 0;
  const bool tylkoMin = obwiednia && w.Menu.MinObw, razem = obwiednia && w.Menu.RazemObw;

  // The first set: the values (or the maxima, the minima with "Tylko
  // minimum"); the second: the minima shown together with the maxima.
  std::vector<OdcinekOdporu> pierwszy, drugi;
  const int E = SkladowaOdporuPretow(w);
  for (const TOdporPreta& o : p.OdporyPretow) {
    if (!o.Pokazany || !PretWidoczny(w, o.Pret)) continue;
    const auto& A1 = tylkoMin ? o.B1 : o.A1;
    const auto& A2 = tylkoMin ? o.B2 : o.A2;
    pierwszy.push_back({o.Pret, 0, o.Wezel1, o.Wezel2, A1[E - 1], A2[E - 1]});
    if (razem) drugi.push_back({o.Pret, 0, o.Wezel1, o.Wezel2, o.B1[E - 1], o.B2[E - 1]});
  }
  // Edges: the normal pressure, or the tangential one along the edge.
  const int s = m.StycznyX ? 1 : 0;
  for (const TOdporKrawedzi& k : p.OdporyKrawedzi) {
    const std::int32_t e =
        k.Element >= 1 && k.Element < static_cast<std::int32_t>(w.IndeksyPlaskich.size()) ? w.IndeksyPlaskich[k.Element] : 0;
    if (e < 1 || !ElementPlaskiWidoczny(w, e)) continue;
    if (!obwiednia) {
      pierwszy.push_back({0, k.Element, k.Wezel1, k.Wezel2, k.P1[s], k.P2[s]});
      continue;
    }
    const int mx = 2 * s, mn = 2 * s + 1;
    pierwszy.push_back({0, k.Element, k.Wezel1, k.Wezel2, k.P1[tylkoMin ? mn : mx], k.P2[tylkoMin ? mn : mx]});
    if (razem) drugi.push_back({0, k.Element, k.Wezel1, k.Wezel2, k.P1[mn], k.P2[mn]});
  }

  double naj = -1e20, najm = 1e20;
  for (const auto* zbior : {&pierwszy, &drugi})
    for (const OdcinekOdporu& o : *zbior) {
      naj = std::max({naj, o.Poczatek, o.Koniec});
      najm = std::min({najm, o.Poczatek, o.Koniec});
    }
  if (pierwszy.empty()) return;
  TStanWarstwPretow& s_ = w.WarstwyPretow;
  s_.GraniceMapyPretow[0] = najm * (najm < 0 ? 1.0001 : 0.9999);
  s_.GraniceMapyPretow[6] = naj * (naj < 0 ? 0.9999 : 1.0001);
  const double R = std::max(std::fabs(naj), std::fabs(najm));
  s_.SkalaOdniesienia = R;
  s_.JednostkaLegendy = " kPa";
  if (R <= w.ProgZera()) {
    NapisSrodkowy(w, c, szerokosc, wysokosc, " Zerowe wartości ");
    return;
  }

  const auto& E_ = w.Rysunek.PunktyEkranu;
  TEkstrema ekstrema;
  auto rysuj = [&](const std::vector<OdcinekOdporu>& zbior, int przesuniecie) {
    ui::TPoint poprzedni{-1000000, -1000000};
    for (const OdcinekOdporu& o : zbior) {
      if (!WezelIstnieje(w, o.Wezel1) || !WezelIstnieje(w, o.Wezel2)) continue;
      if (o.Wezel1 > static_cast<std::int32_t>(E_.size()) || o.Wezel2 > static_cast<std::int32_t>(E_.size())) continue;
      ui::TPoint a = E_[o.Wezel1 - 1], b = E_[o.Wezel2 - 1];
      // A start within 4 pixels of the previous start begins there.
      if (std::abs(a.X - poprzedni.X) <= 4 && std::abs(a.Y - poprzedni.Y) <= 4) {
        if (a.X == b.X) a.Y = poprzedni.Y;
        else if (a.Y == b.Y) a.X = poprzedni.X;
        else a = poprzedni;
      }
      poprzedni = a;
      a.X += przesuniecie, a.Y += przesuniecie, b.X += przesuniecie, b.Y += przesuniecie;
      std::array<double, 9> osie = o.Pret > 0 ? OsiePretaWWidoku(w, o.Pret) : OsieKrawedziWWidoku(w, o);
      // The EN names exchange the second and third axes of the models
      // whose bars carry both; a beam, plane frame, grillage or wall keeps
      // its own.
      if (NazwyOsiENZamieniaja(w))
        for (int k = 0; k < 3; ++k) std::swap(osie[3 + k], osie[6 + k]);
      const int L = ZaokraglijOdporu(std::hypot(b.X - a.X, b.Y - a.Y));
      if (L <= 0) continue;
      ui::TPoint koniecPoprzedni{};
      for (int d = 0; d <= L; d += 4) {
        const double v = o.Poczatek + (o.Koniec - o.Poczatek) * d / L;
        int x = a.X + ZaokraglijOdporu(static_cast<double>(b.X - a.X) * d / L);
        int y = a.Y + ZaokraglijOdporu(static_cast<double>(b.Y - a.Y) * d / L);
        RysujRzedna(w, c, o.Pret, osie, ekstrema, E, x, y, v);
        if (d > 0) {
          c.MoveTo(koniecPoprzedni.X, koniecPoprzedni.Y);
          c.LineTo(x, y);
        }
        koniecPoprzedni = {x, y};
      }
      NotujEkstrema(ekstrema, o.Pret, a, o.Poczatek);
      NotujEkstrema(ekstrema, o.Pret, b, o.Koniec);
    }
  };
  rysuj(pierwszy, 0);
  if (!drugi.empty()) rysuj(drugi, 2);

  if (m.MiejscaMaxPok) {
    const int pol = w.Rysunek.PolozeniePlakietek;
    const int miejsca = MiejscaDziesietne(w);
    DodajLinieEtykiety(w, FormatujLiczbe(w.Liczby, miejsca, ekstrema.Najwieksza) + " kPa");
    RysujEtykieteZTlem(w, c, szerokosc, wysokosc, ekstrema.PunktNajwiekszej, pol & 1, pol & 2, ui::clAqua);
    if (std::fabs(ekstrema.Najwieksza - ekstrema.Najmniejsza) > 0.001) {
      DodajLinieEtykiety(w, FormatujLiczbe(w.Liczby, miejsca, ekstrema.Najmniejsza) + " kPa");
      RysujEtykieteZTlem(w, c, szerokosc, wysokosc, ekstrema.PunktNajmniejszej, !(pol & 1), !(pol & 2), ui::clAqua);
    }
  }
}

}  // namespace

int SkladowaOdporuPretow(Wyniki& w) {
  MenuPowierzchni& m = w.Plaskie.Menu;
  const TypModeluZadania t = w.TypModelu();
  // Beams, plane frames and grillages: the normal pressure first, the one
  // along the bar second (the bar reader's order).
  if (t == TypModeluZadania::BelkaProsta || t == TypModeluZadania::RamaPlaska) return m.StycznyX ? 2 : 1;
  if (t == TypModeluZadania::Ruszt) return 1;
  // With no component ticked the third one is, in the menu too.
  if (!m.Odpor && !m.StycznyX && !m.StycznyY) m.StycznyY = true;
  return m.Odpor ? 1 : m.StycznyX ? 2 : 3;
}

namespace {

// A subgrade read-out place at a node that is drawn and shown.
bool MiejsceWWezlePokazanym(const Wyniki& w, const TMiejsceOdczytu& m) {
  const std::int32_t n = m.Wezel;
  const std::size_t i = static_cast<std::size_t>(n - 1);
  return m.Rodzaj == kOdczytOdporu && n >= 1 && m.Element == 0 && i < w.Rysunek.PunktyEkranu.size() &&
         (i >= w.WidoczneWezly.size() || w.WidoczneWezly[i] != 0);
}

// The components the read-out labels show: with "M" down and no full list
// those chosen in the read-out dialog (fields 1 to 3), otherwise `zMenu`,
// the subgrade menu's.
std::array<bool, 3> SkladoweEtykiet(const Wyniki& w, const std::array<bool, 3>& zMenu) {
  const TOpcjeOdczytu& o = w.Listy.OpcjeOdczytuOdporu;
  if (!w.Listy.PelneMenu || o.Pole(14)) return zMenu;
  return {o.Pole(1) != 0, o.Pole(2) != 0, o.Pole(3) != 0};
}

// Both extremes in one line ("Razem Max i Min" of the read-out dialog).
bool ObaEkstremaEtykiet(const Wyniki& w) { return w.Listy.OpcjeOdczytuOdporu.Pole(24) != 0; }

// "Pełna lista" of the read-out dialog: every variant goes to the list
// window, and each place on the picture carries its number there.
bool NumeryEtykiet(const Wyniki& w) { return w.Listy.OpcjeOdczytuOdporu.Pole(14) != 0; }

// The read-outs of a layered subsoil given by node springs (.WGR): the
// pressure the picture holds at each picked node.
void RysujOdczytyOdporuSprezyn(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanRysunku& r = w.Rysunek;
  const std::vector<double>& V = w.Plaskie.WartosciMapy;
  c.Pen.Mode = ui::pmCopy;
  for (TMiejsceOdczytu& miejsce : r.MiejscaOdczytu) {
    const std::int32_t n = miejsce.Wezel;
    if (!MiejsceWWezlePokazanym(w, miejsce)) continue;
    const double v = static_cast<std::size_t>(n) < V.size() ? V[static_cast<std::size_t>(n)] : 0.0;
    DodajLinieEtykiety(w, FormatujLiczbe(w.Liczby, MiejscaDziesietne(w), v) + "kPa");
    RysujEtykiete(w, c, szerokosc, wysokosc, 1, r.PunktyEkranu[static_cast<std::size_t>(n - 1)], miejsce, ui::clYellow);
  }
}

// The labels of the subgrade read-out places at the nodes of bars on
// subgrade: each bar on subgrade that ends at the node gives the maximum
// and the minimum there; the first gives the label, and a second bar whose
// values differ from it by more than 1 % a second one.
void RysujOdczytyOdporuWezlow(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanRysunku& r = w.Rysunek;
  const TypModeluZadania t = w.TypModelu();
  const int E = SkladowaOdporuPretow(w);
  const char* przedrostki[3] = {"x`=", "y`=", "z`="};
  if (t == TypModeluZadania::BelkaProsta) przedrostki[0] = "Y=", przedrostki[1] = "X=";
  if (t == TypModeluZadania::RamaPlaska || t == TypModeluZadania::Ruszt) przedrostki[0] = "N=", przedrostki[1] = "T=";
  const bool maksimum = w.BiezacyWariant >= 1 || w.Menu.MaxObw;
  const std::array<bool, 3> skladowe = SkladoweEtykiet(w, {E == 1, E == 2, E == 3});
  const bool oba = ObaEkstremaEtykiet(w);
  const bool modul = t == TypModeluZadania::Rama3D || t == TypModeluZadania::Powloka;
  c.Pen.Mode = ui::pmCopy;
  for (TMiejsceOdczytu& miejsce : r.MiejscaOdczytu) {
    const std::int32_t n = miejsce.Wezel;
    if (!MiejsceWWezlePokazanym(w, miejsce)) continue;
    // Per bar end at the node: the maximum and the minimum there.
    std::vector<std::pair<std::array<double, 3>, std::array<double, 3>>> zestawy;
    for (const TOdporPreta& o : w.Plaskie.OdporyPretow) {
      if (o.Wezel1 == n) zestawy.push_back({o.A1, o.B1});
      else if (o.Wezel2 == n) zestawy.push_back({o.A2, o.B2});
    }
    if (zestawy.empty()) continue;
    for (auto& [a, b] : zestawy)
      if (modul) a[0] = std::fabs(a[0]), b[0] = std::fabs(b[0]);
    auto rozne = [E](const auto& p, const auto& q) {
      const double pa = p.first[static_cast<std::size_t>(E - 1)], qa = q.first[static_cast<std::size_t>(E - 1)];
      const double pb = p.second[static_cast<std::size_t>(E - 1)], qb = q.second[static_cast<std::size_t>(E - 1)];
      auto rozna = [](double u, double v) {
        return u != 0 && v != 0 && (std::fabs(u) - std::fabs(v)) / (std::fabs(u) + std::fabs(v)) > 0.01;
      };
      return rozna(pa, qa) || rozna(pb, qb);
    };
    const std::size_t ile = zestawy.size() > 1 && rozne(zestawy[0], zestawy[1]) ? 2 : 1;
    for (std::size_t k = 0; k < ile; ++k) {
      for (std::size_t i = 0; i < 3; ++i) {
        if (!skladowe[i]) continue;
        const double v = (maksimum || oba ? zestawy[k].first : zestawy[k].second)[i];
        std::string linia = std::string(przedrostki[i]) + FormatujLiczbe(w.Liczby, MiejscaDziesietne(w), v);
        if (oba) linia += "/" + FormatujLiczbe(w.Liczby, MiejscaDziesietne(w), zestawy[k].second[i]);
        DodajLinieEtykiety(w, linia + " kPa");
      }
      if (r.LinieEtykiety.empty()) continue;
      RysujEtykiete(w, c, szerokosc, wysokosc, static_cast<int>(k + 1), r.PunktyEkranu[static_cast<std::size_t>(n - 1)],
                    miejsce, ui::clYellow);
    }
  }
}

// The labels of the subgrade read-out places at the nodes of axisymmetric
// solids and walls: the first supported edge ending at the node gives its
// pressures at that end, "N=" the normal one and "T=" the one along the
// edge, as the chosen components say (SkladoweEtykiet).
void RysujOdczytyOdporuKrawedzi(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanRysunku& r = w.Rysunek;
  const MenuPowierzchni& m = w.Plaskie.Menu;
  const bool maksimum = w.BiezacyWariant >= 1 || w.Menu.MaxObw;
  const std::array<bool, 3> skladowe = SkladoweEtykiet(w, {m.Odpor, m.StycznyX, false});
  const bool numery = NumeryEtykiet(w);
  c.Pen.Mode = ui::pmCopy;
  int k = 0;
  for (TMiejsceOdczytu& miejsce : r.MiejscaOdczytu) {
    const std::int32_t n = miejsce.Wezel;
    if (miejsce.Rodzaj == kOdczytOdporu) ++k;
    if (!MiejsceWWezlePokazanym(w, miejsce)) continue;
    if (numery) {
      DodajLinieEtykiety(w, std::to_string(r.Pokaz.NumeryWlasne ? NumerWlasny(w, w.IndeksyWezlow, n) : k));
      RysujEtykiete(w, c, szerokosc, wysokosc, 1, r.PunktyEkranu[static_cast<std::size_t>(n - 1)], miejsce,
                    ui::clYellow);
      continue;
    }
    OdporWezlaKrawedzi o;
    if (!OdporKrawedziWWezle(w, n, o)) continue;
    const std::array<double, 2>& v = maksimum ? o.Max : o.Min;
    if (skladowe[0]) DodajLinieEtykiety(w, "N=" + FormatujWartosc(w.Liczby, 0, 4, 4, v[0]) + " kPa");
    if (skladowe[1]) DodajLinieEtykiety(w, "T=" + FormatujWartosc(w.Liczby, 0, 4, 4, v[1]) + " kPa");
    if (r.LinieEtykiety.empty()) continue;
    RysujEtykiete(w, c, szerokosc, wysokosc, 1, r.PunktyEkranu[static_cast<std::size_t>(n - 1)], miejsce, ui::clYellow);
  }
}

}  // namespace

void RysujOdczytyOdporu(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanPlaskich& p = w.Plaskie;
  TStanRysunku& r = w.Rysunek;
  const TypModeluZadania t = w.TypModelu();
  if (w.Warstwa.ModelUgiety) return;
  if (PodlozeWarstwowe(w)) return RysujOdczytyOdporuSprezyn(w, c, szerokosc, wysokosc);
  if (OdporKrawedziWWezlach(w)) return RysujOdczytyOdporuKrawedzi(w, c, szerokosc, wysokosc);
  if (OdporWWezlach(w)) return RysujOdczytyOdporuWezlow(w, c, szerokosc, wysokosc);
  if (t != TypModeluZadania::Plyta && t != TypModeluZadania::Powloka) return;
  const MenuPowierzchni& m = p.Menu;
  c.Pen.Mode = ui::pmCopy;
  // A plate's subgrade presses along its normal alone; a shell's three
  // components are named by its local axes on a layered subsoil, by the
  // global ones otherwise.
  const bool plyta = t == TypModeluZadania::Plyta;
  const bool lokalne = w.NaglowekZadania.RodzajPodloza > 2;
  const std::string nazwy[3] = {lokalne ? "x`=" : "X=", lokalne ? "y`=" : "Y=", lokalne ? "z`=" : "Z="};
  const std::array<bool, 3> skladowe =
      SkladoweEtykiet(w, {!plyta && m.StycznyX, !plyta && m.StycznyY, plyta || m.Odpor});
  const bool maksimum = w.BiezacyWariant >= 1 || w.Menu.MaxObw;
  const bool oba = ObaEkstremaEtykiet(w);
  const bool numery = NumeryEtykiet(w);
  int k = 0;
  for (TMiejsceOdczytu& miejsce : r.MiejscaOdczytu) {
    if (miejsce.Rodzaj != kOdczytOdporu) continue;
    ++k;
    const std::int32_t e = miejsce.Element;
    // The number of a place with no element stands at its node.
    if (numery && !m.GlebokoscCalki && miejsce.Wezel != 0 && e == 0) {
      if (!MiejsceWWezlePokazanym(w, miejsce)) continue;
      DodajLinieEtykiety(w, std::to_string(r.Pokaz.NumeryWlasne ? NumerWlasny(w, w.IndeksyWezlow, miejsce.Wezel) : k));
      RysujEtykiete(w, c, szerokosc, wysokosc, 1, r.PunktyEkranu[static_cast<std::size_t>(miejsce.Wezel - 1)], miejsce,
                    ui::clYellow);
      continue;
    }
    if (miejsce.Wezel != 0 || e < 1 || e > static_cast<std::int32_t>(r.SrodkiPlaskichEkranu.size()) ||
        !ElementPlaskiWidoczny(w, e))
      continue;
    // With "Głębokość" the depth of the element's active subsoil, as the
    // map shows it.
    if (m.GlebokoscCalki) {
      const auto& V = p.WartosciElementowMapy;
      if (static_cast<std::size_t>(e) >= V.size() || !ElementNaMapie(w, e)) continue;
      DodajLinieEtykiety(w, FormatujWartosc(w.Liczby, 0, 4, 4, V[static_cast<std::size_t>(e)]) + "m");
      RysujEtykiete(w, c, szerokosc, wysokosc, 1, r.SrodkiPlaskichEkranu[static_cast<std::size_t>(e - 1)], miejsce,
                    ui::clYellow);
      continue;
    }
    if (numery) {
      DodajLinieEtykiety(w, std::to_string(r.Pokaz.NumeryWlasne ? NumerWlasny(w, w.IndeksyPlaskich, e) : k));
      RysujEtykiete(w, c, szerokosc, wysokosc, 1, r.SrodkiPlaskichEkranu[static_cast<std::size_t>(e - 1)], miejsce,
                    ui::clYellow);
      continue;
    }
    const auto o = std::find_if(p.OdporyPlaskich.begin(), p.OdporyPlaskich.end(),
                                [e](const TOdporPlaskiego& x) { return x.Element == e && x.Pokazany; });
    if (o == p.OdporyPlaskich.end()) continue;
    for (int k = 0; k < 3; ++k) {
      if (!skladowe[static_cast<std::size_t>(k)]) continue;
      const std::size_t i = static_cast<std::size_t>(k);
      const std::string przedrostek = plyta ? std::string("p=") : nazwy[k];
      if (oba) {
        DodajLinieEtykiety(w, przedrostek + FormatujLiczbe(w.Liczby, MiejscaDziesietne(w), o->A[i]) + "kPa/" +
                                  FormatujLiczbe(w.Liczby, MiejscaDziesietne(w), o->B[i]) + "kPa");
        continue;
      }
      const double v = maksimum ? o->A[i] : o->B[i];
      DodajLinieEtykiety(w, przedrostek + FormatujLiczbe(w.Liczby, MiejscaDziesietne(w), v) + "kPa");
    }
    if (r.LinieEtykiety.empty()) continue;
    RysujEtykiete(w, c, szerokosc, wysokosc, 1, r.SrodkiPlaskichEkranu[static_cast<std::size_t>(e - 1)], miejsce,
                  ui::clYellow);
  }
}

void RysujWarstweOdporu(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanPlaskich& p = w.Plaskie;
  p.JednostkaMapy = "kPa";
  const TypModeluZadania t = w.TypModelu();
  const bool powierzchnia = t == TypModeluZadania::Plyta || (t == TypModeluZadania::Powloka && !p.OdporyPlaskich.empty());
  if (powierzchnia) {
    DrogaPowierzchni(w, c, szerokosc, wysokosc);
    if (p.OdporyPretow.empty()) return;
  }
  DrogaPretow(w, c, szerokosc, wysokosc);
}

}  // namespace qd6::wyniki
