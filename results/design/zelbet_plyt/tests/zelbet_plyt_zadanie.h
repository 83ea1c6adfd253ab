#pragma once
// A plate, wall or shell task of the results program built in the test's
// own folder through the record layer: a grid of plane elements, one
// concrete material and thickness, load cases, and the plane-element
// results of every case; dialogs answered by the actions a test registers
// for their class, messages recorded and answered with their first button
// (or the second, with odpowiedzTak cleared).
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "komunikaty/komunikat_formy.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_solvera.h"
#include "results/czytanie_zadania.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rekordy.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/listy.h"
#include "results/tests/zadanie_testowe.h"
#include "results/warianty.h"
#include "testy_wsparcie/klawisze_dialogu.h"

namespace qd6::wyniki::testy {

// The results of one element in one case: σx, σy, τxy (kN/m²) and Mx, My,
// Mxy (kNm/m).
struct Sily {
  double sx = 0, sy = 0, txy = 0, mx = 0, my = 0, mxy = 0;
};

// A PN-B set of B25 (fck 16 .. by the code: fck = 0.8 · 25 = 20 MPa)
// with the hand values of its strengths, steel B500SP (row 18: fyk 500,
// fyd 420), 12 mm bars and 25 mm covers in every layer, for one variant.
inline TZbrojenieObszaru ZestawB25(std::uint8_t wariant = 1) {
  TZbrojenieObszaru z{};
  z.Wariant = wariant;
  z.RodzajObwiedni = 3;
  z.Beton = 3;
  z.WytrzKlasy = 25;
  z.Sytuacja = 1;
  z.Poisson = 0.2;
  z.AlfaCC = z.AlfaCT = 1;
  z.Fck = 20;
  z.Fcm = 28;
  z.Fctm = 0.3 * std::pow(20.0, 2.0 / 3.0);  // 2.2104
  z.Fcd = 20 / 1.5;                           // 13.333
  z.Fctd = 0.7 * z.Fctm / 1.5;
  z.FcdG = 20 / 1.8;
  z.FctdG = 0.7 * z.Fctm / 1.8;  // 0.8596
  z.Ecm = 30000;
  for (int k = 0; k < 4; ++k) {
    z.Stal[k] = 18;
    z.NazwaStali[k].Ustaw("500");
    z.Fyd[k] = 420;
    z.Srednica[k] = 12;
    z.Otulina[k] = 25;
  }
  z.KlasaEkspozycji = 3;
  return z;
}

// The PN-B membrane crack width (mm) of 12 mm ribbed X bars of area As
// (mm²/m) in a wall of thickness h (m) under σ (MPa) by the B25 set, the
// load short-term and heff = 1000·h: ρ = As/heff/1000,
// srm = 0.25·0.8·12/ρ + 50, σs = σ·h/As·10⁶, σsr = fctm·h/As·10⁶,
// εsm = (1 − (σsr/σs)²)·σs/200000, w = 1.7·srm·εsm.
inline double RysaTarczyB25(double sigma, double h, double As) {
  const double fctm = 0.3 * std::pow(20.0, 2.0 / 3.0);
  const double srm = 0.25 * 0.8 * 12 / (As / (1000 * h) / 1000) + 50;
  const double ss = sigma * h / As * 1e6, ssr = fctm * h / As * 1e6;
  return 1.7 * srm * (1 - (ssr / ss) * (ssr / ss)) * ss / 200000;
}

class ZadanieZelbetowe : public ZadanieTestowe {
 protected:
  void SetUp() override {
    ZadanieTestowe::SetUp();
    Stan().NaglowekZadania.LiczbaMinimalna = 1e-6f;
  }

  // Types the text key by key into the field of a dialog and ends it with
  // Enter.
  static void Wpisz(ui::WinControl& e, const std::string& t) { ::qd6::testy::WpiszZEnterem(e, t); }
  // A user's choice of the item with this text.
  static void Wybierz(ui::ComboBox& c, const std::string& tekst) { ::qd6::testy::WybierzPozycje(c, tekst); }

  // A grid of nx x ny square elements of side a (m) in the XY plane, model
  // type `typ`, one material (concrete of kind `rodzaj`, class `klasa`,
  // modulus E) and one thickness h; `sily[v][e]` the results of case v + 1
  // and element e + 1.
  void Zadanie(std::uint8_t typ, int nx, int ny, double a, double h, const std::vector<TSchematObciazen>& war,
               const std::vector<std::vector<Sily>>& sily,
               TRodzajMaterialu rodzaj = TRodzajMaterialu::BetonPN2002, std::uint8_t klasa = 3,
               const std::string& nazwa = "Beton B25", float E = 30000) {
    TNaglowekZadania& n = Stan().NaglowekZadania;
    n.TypModelu = typ;
    n.LiczbaSchematow = static_cast<std::int32_t>(war.size());
    std::vector<Punkt3> wezly;
    for (int j = 0; j <= ny; ++j)
      for (int i = 0; i <= nx; ++i) wezly.push_back({i * a, j * a, 0});
    Wezly(wezly);
    std::vector<TDaneSolveraPLS> pls;
    for (int j = 0; j < ny; ++j)
      for (int i = 0; i < nx; ++i) {
        TDaneSolveraPLS r{};
        r.Element = static_cast<std::int32_t>(pls.size() + 1);
        const int w = j * (nx + 1) + i + 1;
        r.Dane.Wezly[0] = w;
        r.Dane.Wezly[1] = w + 1;
        r.Dane.Wezly[2] = w + nx + 2;
        r.Dane.Wezly[3] = w + nx + 1;
        r.Dane.Material = 1;
        r.Dane.Grubosc = 1;
        pls.push_back(r);
      }
    Zapisz("PLS", pls);
    n.LiczbaPlaskich = n.LiczbaPlaskichSolvera = static_cast<std::int32_t>(pls.size());
    TGrubosc g{};
    g.h = h;
    g.T = h;
    Zapisz("GRU", std::vector<TGrubosc>{g});
    TMaterial m{};
    m.Nazwa.Ustaw(nazwa);
    m.Rodzaj = rodzaj;
    m.Klasa = klasa;
    m.E = E;
    Zapisz("MAT", std::vector<TMaterial>{m});
    Zapisz("WAR", war);
    std::vector<TWynikPlaskiego> swp;
    for (const auto& v : sily)
      for (const Sily& s : v) {
        TWynikPlaskiego r{};
        r.Naprezenia[0] = s.sx, r.Naprezenia[1] = s.sy, r.Naprezenia[3] = s.txy;
        r.Momenty[0] = s.mx, r.Momenty[1] = s.my, r.Momenty[2] = s.mxy;
        swp.push_back(r);
      }
    Zapisz("SWP", swp);
    ZapiszNaglowek();
    ASSERT_TRUE(OtworzZadanie(Stan(), folder_.string(), "T"));
    ASSERT_TRUE(CzytajZadanieIWyniki(Stan()));
    CzytajAtrybutyWariantow(Stan());
    UstawMaterialZelbetu(Stan(), 1);
  }

  // One element and one case.
  void Punkt(std::uint8_t typ, double h, const Sily& s) { Zadanie(typ, 1, 1, 1.0, h, {Schemat("G", 1)}, {{s}}); }

  // Writes sets as the places of the task and makes the first current.
  void Zestawy(const std::vector<TZbrojenieObszaru>& z) {
    Zapisz("ZBO", z);
    Stan().ZelbetPlyt.AktualneDaneZelb = z.front();
    Stan().ZelbetPlyt.NrMiejsca = 1;
    Stan().ZelbetPlyt.BiezaceMiejsca = {1};
  }

  // The crack map of one element in tension σx = 4 MPa, 0.2 m thick, with
  // the X bars of the design: the width of the membrane formula (0.7489 mm)
  // as the map's value and maximum; σ1 along X (α = 0), so the crack runs
  // across it at 10⁻⁶ + π/2, and σ2 = 0 does not crack.
  void SprawdzRyseRozciaganiaX() {
    const double w = RysaTarczyB25(4, 0.2, 4 * 0.2 / 420 * 1e6);
    ASSERT_NEAR(w, 0.7489, 1e-4);
    const TMapaRys& r = Stan().ZelbetPlyt.MapaRys;
    ASSERT_EQ(r.WartosciMapyRys.size(), 1u);
    EXPECT_NEAR(r.WartosciMapyRys[0], w, 1e-6);
    EXPECT_NEAR(r.MaksimaRys.Dol, w, 1e-6);
    EXPECT_NEAR(r.KierunkiRys[0].Kierunek1, 1e-6 + M_PI / 2, 1e-12);
    EXPECT_EQ(r.KierunkiRys[0].Kierunek2, 0);
    EXPECT_TRUE(r.WarstwaZarysowana[0]);
    EXPECT_FALSE(r.WarstwaZarysowana[1]);
  }

  bool Bylo(const std::string& tekst) const {
    for (const auto& w : wiadomosci)
      if (w.tekst == tekst) return true;
    return false;
  }

};

}  // namespace qd6::wyniki::testy
