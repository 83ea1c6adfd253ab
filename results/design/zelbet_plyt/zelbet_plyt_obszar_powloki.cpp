#include "results/design/zelbet_plyt/zelbet_plyt_obszar_powloki.h"

#include <algorithm>
#include <cmath>

#include "results/belki_plaskie.h"
#include "results/czytanie_zadania.h"
#include "results/design/zelbet_plyt/zelbet_plyt_inny_algorytm.h"
#include "results/design/zelbet_plyt/zelbet_plyt_polecenie.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/uklad_wspolny.h"
#include "results/wybor_luku.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

// The model number of the node at a position of the node table (the
// position itself where the task numbers its nodes by position).
std::int32_t NumerWezla(const Wyniki& w, std::int32_t pozycja) {
  const std::vector<std::int32_t>& I = w.IndeksyWezlow;
  if (pozycja >= 1 && pozycja < static_cast<std::int32_t>(I.size()) && I[static_cast<std::size_t>(pozycja)] == pozycja)
    return pozycja;
  for (std::size_t n = 1; n < I.size(); ++n)
    if (I[n] == pozycja) return static_cast<std::int32_t>(n);
  return pozycja;
}

// What the pick and the dialog change, given back when no place results.
struct StanPrzedMiejscem {
  std::vector<std::uint8_t> plaskie, wezly;
  std::vector<std::array<double, 3>> uklad;
  std::int32_t nr;
  std::vector<std::int32_t> biezace;
  TZbrojenieObszaru dane;
  std::uint8_t material;
  double widok[9];
  explicit StanPrzedMiejscem(const Wyniki& w)
      : plaskie(w.WidocznePlaskie),
        wezly(w.WidoczneWezly),
        uklad(w.Plaskie.WspolnyUklad),
        nr(w.ZelbetPlyt.NrMiejsca),
        biezace(w.ZelbetPlyt.BiezaceMiejsca),
        dane(w.ZelbetPlyt.AktualneDaneZelb),
        material(w.ZelbetPlyt.MaterialBiezacy) {
    std::copy(w.NaglowekZadania.MacierzWidoku, w.NaglowekZadania.MacierzWidoku + 9, widok);
  }
  void Przywroc(Wyniki& w) const {
    w.WidocznePlaskie = plaskie;
    w.WidoczneWezly = wezly;
    w.Plaskie.WspolnyUklad = uklad;
    TStanZelbetuPlyt& s = w.ZelbetPlyt;
    s.NrMiejsca = nr;
    s.BiezaceMiejsca = biezace;
    s.AktualneDaneZelb = dane;
    s.PunktyUkladuWspolnego.clear();
    UstawMaterialZelbetu(w, material);
    std::copy(widok, widok + 9, w.NaglowekZadania.MacierzWidoku);
  }
};

}  // namespace

void ZacznijMiejscePowloki(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  s.DefiniowanieMiejsca = true;
  s.AktualneDaneZelb.Biegunowe = 0;
  w.Rysunek.MarkeryElementow.clear();
  s.Menu.MarkeryZelb = s.Menu.UkladyDlaPlyt = s.Menu.UkladyPlaskich = false;
  s.PunktyUkladuWspolnego.clear();
  if (PlikZestawow(w).Istnieje()) {
    s.NrMiejsca = static_cast<std::int32_t>(LiczbaZestawow(w)) + 1;
    s.BiezaceMiejsca = {s.NrMiejsca};
    s.AktualneDaneZelb.Opis.Ustaw("");
  }
}

std::string OpisGrupyElementow(const Wyniki& w, const std::vector<std::int32_t>& elementy) {
  if (elementy.empty()) return "";
  const std::size_t E = w.ElementyPlaskie.size();
  const auto grupa = [&](std::int32_t e) {
    return e >= 1 && static_cast<std::size_t>(e) <= E ? w.ElementyPlaskie[static_cast<std::size_t>(e - 1)].Grupa : 0;
  };
  const std::uint8_t g = grupa(elementy.front());
  if (g == 0 || !std::all_of(elementy.begin(), elementy.end(), [&](std::int32_t e) { return grupa(e) == g; }))
    return "";
  // The names of the groups without a message: a damaged file names none.
  std::vector<TNazwaGrupy> nazwy;
  const PlikZadania p = w.Plik("GRP", sizeof(TNazwaGrupy));
  if (!p.Istnieje() || p.CzytajWszystkie(nazwy) != StanPliku::Ok || g > nazwy.size()) return "";
  return nazwy[g - 1u].Nazwa.Tekst();
}

WynikObszaruPowloki ZakonczWyborPowloki(Wyniki& w, const std::vector<std::int32_t>& wezly, std::uint8_t uklad) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const bool biegun = uklad == 1;
  const bool powierzchnia = uklad >= 2;
  const TZbrojenieObszaru pole = s.AktualneDaneZelb;
  const std::int32_t N = static_cast<std::int32_t>(w.WspolrzedneWezlow.size());
  std::vector<Punkt3> punkty;
  std::vector<TPunktOsi> osie;
  for (std::int32_t n : wezly) {
    if (n < 1 || n > N || punkty.size() == 3) continue;
    const Punkt3& q = w.WspolrzedneWezlow[static_cast<std::size_t>(n - 1)];
    punkty.push_back(q);
    osie.push_back({q[0], q[1], q[2], NumerWezla(w, n)});
  }
  if (punkty.size() < 3) return WynikObszaruPowloki::ZaMaloWezlow;
  // A shell worked as a wall has its x axis horizontal.
  if (w.NaglowekZadania.TylkoTarcza && std::fabs(punkty[0][2] - punkty[1][2]) > OdchylkaWyboru(w)) {
    Komunikat(w, "UWAGA", "Dwa pierwsze węzły muszą być poziomo");
    return WynikObszaruPowloki::NiePoziomo;
  }
  // Another algorithm designs the region: its data go to a file.
  if (KodNormyZelbetu(w) == 2) {
    (void)ZapiszDaneInnegoAlgorytmu(w, wezly, osie);
    return WynikObszaruPowloki::InnyAlgorytm;
  }
  const StanPrzedMiejscem przed(w);
  // The plane of the three nodes: its nodes and elements stay shown, and
  // its axes become the common system of the shell results.
  const std::vector<Punkt3> trzy = punkty;
  bool przyciety = false;
  if (!powierzchnia && UstawUkladWspolny(w, punkty, false, przyciety) == WynikWspolnegoUkladu::NaProstej)
    return WynikObszaruPowloki::NaProstej;
  std::vector<std::int32_t> elementy;
  for (std::int32_t i = 1; i <= w.LiczbaPlaskich(); ++i)
    if (ElementPlaskiWidoczny(w, i)) elementy.push_back(i);
  if (elementy.empty()) {
    przed.Przywroc(w);
    Komunikat(w, "UWAGA", "Nie wybrano żadnego elementu");
    return WynikObszaruPowloki::BrakElementow;
  }
  // The axis markers: the three nodes, or the pole and the pole moved by
  // 1 m along global x and along global y.
  std::vector<Punkt3> znaczniki = trzy;
  if (biegun) {
    const Punkt3 P{pole.XsBiegun, pole.YsBiegun, pole.ZsBiegun};
    znaczniki = {P, {P[0] + 1, P[1], P[2]}, {P[0], P[1] + 1, P[2]}};
  }
  Osie9 os{};
  if (!powierzchnia && NormalnaTrojkata(znaczniki[0], znaczniki[1], znaczniki[2], os)) UstawWidokOsi(w, os);

  // The place: the last set as its template, the concrete of its first
  // element, the next number, the three nodes as its axes.
  CzytajOstatnieDaneZelb(w);
  UstawMaterialZelbetu(w, w.ElementyPlaskie[static_cast<std::size_t>(elementy.front() - 1)].Material);
  s.NrMiejsca = static_cast<std::int32_t>(LiczbaZestawow(w)) + 1;
  s.BiezaceMiejsca = {s.NrMiejsca};
  s.AktualneDaneZelb.Opis.Ustaw(OpisGrupyElementow(w, elementy));
  s.AktualneDaneZelb.Biegunowe = uklad;
  if (uklad >= 1 && uklad <= 3) {
    s.AktualneDaneZelb.XsBiegun = pole.XsBiegun;
    s.AktualneDaneZelb.YsBiegun = pole.YsBiegun;
    s.AktualneDaneZelb.ZsBiegun = pole.ZsBiegun;
  }
  s.PunktyUkladuWspolnego = osie;
  s.FragmentWybrany = false;
  // The run designs the elements shown now.
  s.ElementyDoWymiarowania.clear();
  s.DefiniowanieMiejsca = true;
  const bool ok = DaneZbrojeniaPowloki(w);
  s.DefiniowanieMiejsca = false;
  // Only the dialog's OK stores the set; without it there is no place.
  if (!ok || LiczbaZestawow(w) < s.NrMiejsca) {
    przed.Przywroc(w);
    s.ElementyDoWymiarowania.clear();
    return WynikObszaruPowloki::Anulowany;
  }
  return WynikObszaruPowloki::Zaprojektowany;
}

WynikBieguna ZakonczWyborBieguna(Wyniki& w, const std::vector<std::int32_t>& wezly) {
  const std::int32_t N = static_cast<std::int32_t>(w.WspolrzedneWezlow.size());
  std::vector<Punkt3> p;
  for (std::int32_t n : wezly)
    if (n >= 1 && n <= N && p.size() < 3) p.push_back(w.WspolrzedneWezlow[static_cast<std::size_t>(n - 1)]);
  if (p.size() < 3) return WynikBieguna::ZaMaloWezlow;
  const Punkt3 &A = p[0], &C = p[1], &B = p[2];
  Osie9 os{};
  if (!NormalnaTrojkata(A, B, C, os)) {
    Komunikat(w, "UWAGA", "Trzy węzły na prostej");
    return WynikBieguna::NaProstej;
  }
  // The plane coordinates: e1 along the chord, e2 across it in the plane.
  const Punkt3 e1{os[0], os[3], os[6]}, e2{os[1], os[4], os[7]};
  const Punkt3 ac{C[0] - A[0], C[1] - A[1], C[2] - A[2]};
  const double E = std::hypot(B[0] - A[0], B[1] - A[1], B[2] - A[2]) / 2;
  const double D = ac[0] * e1[0] + ac[1] * e1[1] + ac[2] * e1[2];
  const double H = ac[0] * e2[0] + ac[1] * e2[1] + ac[2] * e2[2];
  double F = H / 2;
  if (std::fabs(D) >= 1e-20) F = std::fabs(H) < 1e-20 ? 0 : H / 2 - (D / H) * (E - D / 2);
  TZbrojenieObszaru& z = w.ZelbetPlyt.AktualneDaneZelb;
  z.XsBiegun = A[0] + E * e1[0] + F * e2[0];
  z.YsBiegun = A[1] + E * e1[1] + F * e2[1];
  z.ZsBiegun = static_cast<float>(A[2] + E * e1[2] + F * e2[2]);
  z.Biegunowe = 1;
  return WynikBieguna::Zapisany;
}

}  // namespace qd6::wyniki
