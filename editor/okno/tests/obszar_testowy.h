#pragma once
// The fixture of the region tests on picked nodes: a plate task of one
// material and two thickness groups (0,2 and 0,3 m), mesh cells of 1 m, the
// region worker run on picks with its dialog driven by a script; the edge
// count of a mesh read back from the files.
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "common/rekordy_plikow.h"
#include "editor/model.h"
#include "editor/schematy.h"
#include "editor/okno/siatka/obszar_czworokata.h"
#include "editor/okno/siatka/obszar_ksztaltow.h"
#include "editor/okno/tests/okno_testowe.h"
#include "editor/okno/tests/siatka_testowa.h"
#include "ui/skrypt.h"

namespace qd6::edytor::test {

inline TWezel W(double x, double y) {
  TWezel w{};
  w.x = x, w.y = y;
  return w;
}

class TestObszaru : public TestOkna {
 protected:
  // A plate task with one material, two thickness groups and the corner
  // nodes given, no elements yet.
  void Zadanie(const std::vector<TWezel>& wezly, const std::vector<TElementPlaski>& plaskie = {}) {
    TNaglowekZadania h{};
    h.TypModelu = 9;  // plate
    h.LiczbaMinimalna = 1e-6f;
    h.Odchylka = 0.001f;
    h.OczkoX = h.OczkoY = 1.0f;
    h.LiczbaWezlow = static_cast<std::int32_t>(wezly.size());
    h.LiczbaPlaskich = static_cast<std::int32_t>(plaskie.size());
    if (!plaskie.empty()) { ASSERT_EQ(E().Pliki().PLY.ZapiszWszystkie(plaskie), StanPliku::Ok); }
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    std::vector<TMaterial> m(1);
    m[0].Nazwa.Ustaw("Beton C30/37");
    ASSERT_EQ(E().Pliki().MAT.ZapiszWszystkie(m), StanPliku::Ok);
    std::vector<TGrubosc> g(2);
    g[0].h = 0.2, g[1].h = 0.3;
    ASSERT_EQ(E().Pliki().GRU.ZapiszWszystkie(g), StanPliku::Ok);
    ASSERT_EQ(E().Pliki().WEZ.ZapiszWszystkie(wezly), StanPliku::Ok);
    ASSERT_TRUE(CzytajNaglowekZadania(StanEdytora()));
    ASSERT_TRUE(CzytajModel(StanEdytora()));
  }
  // A 3-D shell task (not worked as a wall) of one unit square in the XZ
  // plane at x = 2..3, z = -1..0 (nodes 1..4), with the pick tolerance
  // 0,01 m: a model for surfaces to be added to.
  void PowlokaZKwadratem() {
    std::vector<TWezel> w(4);
    const double xz[4][2] = {{2, -1}, {3, -1}, {3, 0}, {2, 0}};
    for (int i = 0; i < 4; ++i) w[i].x = xz[i][0], w[i].z = xz[i][1];
    std::vector<TElementPlaski> kwadrat(1);
    for (int i = 0; i < 4; ++i) kwadrat[0].Wezly[i] = i + 1;
    kwadrat[0].Material = kwadrat[0].Grubosc = kwadrat[0].Grupa = 1;
    ASSERT_NO_FATAL_FAILURE(Zadanie(w, kwadrat));
    TNaglowekZadania h = NaglowekZPliku();
    h.TypModelu = 10;
    h.Odchylka = 0.01f;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  }
  // The task made a shell with the arc tolerance `odchylka` and one empty
  // load case (the sketch placed anew).
  void PowlokaZJednymSchematem(float odchylka) {
    TNaglowekZadania h = NaglowekZPliku();
    h.TypModelu = 10;
    h.Odchylka = odchylka;
    h.LiczbaSchematow = 1;
    h.MiejscaSzkicu = -1;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    ASSERT_EQ(E().Pliki().WAR.ZapiszWszystkie(std::vector<TSchematObciazen>{NowyRekordSchematu()}), StanPliku::Ok);
  }
  // The plate task of two unit squares (0..2) × (0..1), nodes 1..3 along
  // y = 0 and 4..6 along y = 1, of material 1, thickness group 1, group 1.
  void ZadanieDwochKwadratow() {
    std::vector<TElementPlaski> el(2);
    const std::int32_t w[2][4] = {{1, 2, 5, 4}, {2, 3, 6, 5}};
    for (int i = 0; i < 2; ++i) {
      std::copy(w[i], w[i] + 4, el[i].Wezly);
      el[i].Material = 1, el[i].Grubosc = 1, el[i].Grupa = 1;
    }
    ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(1, 0), W(2, 0), W(0, 1), W(1, 1), W(2, 1)}, el));
  }
  // Runs the region worker (its shape set) on the picked corners with the
  // dialog driven by the script.
  bool Wykonaj(const std::vector<std::int32_t>& rogi, const std::string& skrypt,
               KsztaltObszaru ksztalt = KsztaltObszaru::Czworokat) {
    E().Edycja.PunktyWyboru.clear();
    for (std::int32_t n : rogi) {
      const TWezel& w = E().WspolrzedneWezlow[n - 1];
      E().Edycja.PunktyWyboru.push_back({n, 0, 0, w.x, w.y, w.z});
    }
    E().Obszary.Ksztalt = ksztalt;
    return Uruchom(skrypt, [this] { return WykonajSiatkeObszaru(E()); });
  }
  // Runs `polecenie` with its dialogs driven by the script.
  bool Uruchom(const std::string& skrypt, const std::function<bool()>& polecenie) {
    const fs::path plik = folder_ / "skrypt.txt";
    std::ofstream(plik) << skrypt;
    fs::remove(plik.string() + ".pos");  // each run reads its script from the start
    ::setenv("QD6_SCRIPT", plik.c_str(), 1);
    ui::Script::Reset();
    const bool wynik = polecenie();
    ::unsetenv("QD6_SCRIPT");
    ui::Script::Reset();
    return wynik;
  }
  // "Podziel pasmo" of the plane-element menu in the real editor: the
  // script lines `wybor` (the tool and the clicks that pick the strip),
  // then "Zakończ".
  int PodzielPasmoWEdytorze(const std::string& wybor) {
    return UruchomEdytor("answer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n"
                         "click TFormDane.SpeedButtonMenu\nclick TFormDane.SpeedButtonElem\n"
                         "click TFormDane.PodzielPasmo\n" +
                         wybor + "click TFormDane.SpeedButtonZakoncz\n");
  }
  std::vector<std::uint8_t> Bajty(const std::string& ext) { return BajtyPliku(Plik(ext)); }
  // The nodes and plane elements as the task's files hold them.
  std::vector<TWezel> Wezly() {
    std::vector<TWezel> w;
    EXPECT_EQ(E().Pliki().WEZ.CzytajWszystkie(w), StanPliku::Ok);
    return w;
  }
  std::vector<TElementPlaski> Elementy() {
    std::vector<TElementPlaski> el;
    EXPECT_EQ(E().Pliki().PLY.CzytajWszystkie(el), StanPliku::Ok);
    return el;
  }
  static double Pole(const std::vector<TWezel>& w, const TElementPlaski& el) { return PoleElementu(w, el); }
  // A strip of three quadrilaterals along a quarter circle: between the
  // radii 1 and 2 m about the origin and the rays 0°, 30°, 60° and 90°
  // (node 2j + 1 at radius 1 on ray j, node 2j + 2 at radius 2).
  void WycinekPierscienia() {
    const double pi = std::acos(-1.0);
    std::vector<TWezel> w;
    for (int j = 0; j < 4; ++j)
      for (double r : {1.0, 2.0}) w.push_back(TWezel{r * std::cos(j * pi / 6), r * std::sin(j * pi / 6), 0});
    std::vector<TElementPlaski> el;
    for (std::int32_t j = 0; j < 3; ++j) {
      TElementPlaski q{};
      q.Wezly[0] = 2 * j + 1, q.Wezly[1] = 2 * j + 2, q.Wezly[2] = 2 * j + 4, q.Wezly[3] = 2 * j + 3;
      q.Material = 1, q.Grubosc = 1;
      el.push_back(q);
    }
    ASSERT_NO_FATAL_FAILURE(Zadanie(w, el));
  }
};



// The edges of a mesh as pairs of consecutive corners: how many elements
// use each, and the length of those used once (the outline).
struct KrawedzieSiatki {
  int ponadDwie = 0;
  double dlugoscBrzegu = 0;
  std::vector<std::pair<std::int32_t, std::int32_t>> brzeg;
};

inline KrawedzieSiatki Krawedzie(const std::vector<TWezel>& w, const std::vector<TElementPlaski>& el) {
  std::map<std::pair<std::int32_t, std::int32_t>, int> licznik;
  for (const TElementPlaski& e : el) {
    std::vector<std::int32_t> r;
    for (int i = 0; i < 5; ++i)
      if (e.Wezly[i] > 0) r.push_back(e.Wezly[i]);
    for (std::size_t i = 0; i < r.size(); ++i) ++licznik[std::minmax(r[i], r[(i + 1) % r.size()])];
  }
  KrawedzieSiatki k;
  for (const auto& [kr, n] : licznik) {
    if (n > 2) ++k.ponadDwie;
    if (n != 1) continue;
    k.brzeg.push_back(kr);
    const TWezel& p = w[kr.first - 1];
    const TWezel& q = w[kr.second - 1];
    k.dlugoscBrzegu += std::hypot(q.x - p.x, q.y - p.y, q.z - p.z);
  }
  return k;
}

}  // namespace qd6::edytor::test
