#pragma once
// The painter of the model under edit: the drawing state shared by every
// layer, the drawing colours and the colour scale, the drawing primitives and
// RysujSzkicModelu, the only entry to the editor's drawing. It draws on any
// canvas: the sketch box, a bitmap or a printer page; the difference is
// carried by CelRysunku.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "common/podpis_rysunku.h"
#include "ui/canvas.h"
#include "ui/kontrolki.h"

namespace qd6::edytor {

struct StanRysunku {
  int CelRysunku = 0;              // 0 screen, 1 picture, 2 printer
  double PunktyNaMilimetr = 4.0;   // printer dots per millimetre (4 for pictures)
  std::int32_t PoczatekRamkiX = 0;
  std::int32_t PoczatekRamkiY = 0;

  // The drawing palette (UstawKoloryRysunku) and the background of the sketch.
  ui::Color KolorTla = ui::clWhite;
  ui::Color KolorGranatowy = ui::clNavy;
  ui::Color KolorNiebieski = ui::clBlue;
  ui::Color KolorCzerwony = ui::clRed;
  ui::Color KolorSrebrny = ui::clSilver;
  ui::Color KolorRozowy = ui::clFuchsia;
  ui::Color KolorFioletowy = ui::clPurple;
  ui::Color KolorZielony = ui::clGreen;
  ui::Color KolorJasnozielony = ui::clLime;
  // The 20-colour value scale, entries 1..20 (entry 0 unused).
  std::array<ui::Color, 21> SkalaKolorow{};

  // Menu checks and command states the layers read.
  bool CzytanieModelu = false;
  bool Skurczone = false;          // "[S] Skurczone"
  bool PokazBrzegi = false;        // "[B] Pokaż brzegi"
  bool PokazIkonyPodpor = false;   // "[P] Podpory"
  bool NumeryWezlow = false;       // "Numeracja"
  bool NumeryPretow = false;       // "Numery prętów"
  bool NumeryPlaskich = false;     // "Numery płaskich"
  bool IkonyWezlow = false;        // "Pokaż węzły" / "Węzły siatki"
  bool TylkoBelki = false;         // "tylko Pręty"
  bool TylkoPlyty = false;         // "tylko Powłoki"
  bool SiatkaWybor = false;        // "Siatka"
  bool KursorReki = false;         // the view is being dragged
  bool Kolorowa = false;           // PRINTER Kolorowa: colour on pictures and prints
  bool PokazMat = false, MapaMat = false, PokazGrubosci = false, KoloryG = false, PokazPrz = false;
  bool SaCisnienia = false, SaTemperatury = false;
  std::array<bool, 3> OsObrotuRolka{};  // "XX", "YY", "ZZ" down
  std::vector<std::uint8_t> ZnacznikiWezlow;  // per node: the mesh-node icon is drawn

  std::int32_t IkonaPdp = 15;             // CLOSE IkonaPdp
  std::int32_t PowiekszenieSymboli = 1;
  std::int32_t IndeksCzcionkiOpisow = 4;  // VURODA FontOpis
  std::int32_t IndeksCzcionkiLiczb = 0;   // VURODA Liczba; 0 when the value is absent
  double GruboscLiniiWydruku = 1;         // PRINTER GrLini
  std::int32_t SkalaWydruku = 0;
  std::string PodpisRysunku;
  std::string TekstDatyWydruku;
  std::string NapisJednorazowy;           // written once at the middle, then cleared
  bool Autozapis = false;                 // the painter runs the periodic autosave
  // Edges of the plane-element mesh to draw as the model's boundary, and the
  // folded edges (ObliczRzutModelu).
  std::vector<std::pair<std::int32_t, std::int32_t>> BrzegiPlaskich;
  std::vector<std::pair<std::int32_t, std::int32_t>> NarozaPlaskich;
  bool KrawedziePrzeciecia = true;  // "Pokaż krawędzie przecięcia"
  // The screen refreshes the status bar after drawing.
  std::function<void()> PokazPasekStanu;
  // Picture output of the run: the caption and target of the last picture,
  // the page being printed, the printer settings and its pixels per mm.
  TPodpisRysunku Podpis;
  StanStronyRysunkow Strona;
  double SkalaStrony = 0;
};

StanRysunku& Rysunek();
StanRysunku& NowyRysunek();

// Label font sizes 1..14 (points).
int RozmiarCzcionki(int indeks);

// The drawing colours for the current background; kolorowo is false for a
// black-and-white print.
void UstawKoloryRysunku(bool kolorowo);
// The value scale: the default table, the program folder's colour maps or a
// task palette.
void CzytajMapyKolorow(bool ogolna);

void UstawPioroSzkicu(ui::Canvas& c, int szerokosc, ui::Color kolorPiora, ui::PenStyle stylPiora, int rozmiar,
                      ui::Color kolorCzcionki, ui::FontStyles stylCzcionki, ui::Color kolorPedzla,
                      ui::BrushStyle stylPedzla);
// Screen points of bar n (1-based), pulled apart with "[S] Skurczone".
bool PunktyPreta(std::int32_t n, ui::TPoint& p1, ui::TPoint& p2);
// The closed outline of plane element n (1-based).
std::vector<ui::TPoint> ZarysPlaskiego(std::int32_t n);
void RysujSymbolSily(ui::Canvas& c, int x, int y, double dlugosc, double dx, double dy, int groty,
                     const std::string& tekst, bool duzy, bool kropkaWPlycie, bool moment);
void RysujGrot(ui::Canvas& c, int x, int y, double& odleglosc, double dx, double dy, double dlugosc,
               double polszerokosc);
void RysujSymbolOsi(ui::Canvas& c, int szerokosc, int wysokosc);
void RysujSiatkePomocnicza(ui::Canvas& c, int szerokosc, int wysokosc);
// The text bold, size 12, in the colour, centred at x = width div 2 and at y.
void PiszNaSzkicu(ui::Canvas& c, int szerokosc, ui::Color kolor, const std::string& tekst, int y);

bool PretWidoczny(std::int32_t n);
bool ElementPlaskiWidoczny(std::int32_t n);

// The boundary edges of the visible plane elements into BrzegiPlaskich.
void ObliczRzutModelu();

// The layers.
void RysujModelSzkicu(ui::Canvas& c, int szerokosc, int wysokosc);
void RysujBrzegi(ui::Canvas& c, int szerokosc, int wysokosc);
void RysujIkonyPodpor(ui::Canvas& c, int szerokosc, int wysokosc);
void RysujNumeryWezlow(ui::Canvas& c);
void RysujNumeryPretow(ui::Canvas& c);
void RysujNumeryPlaskich(ui::Canvas& c);
void RysujIkonyWezlowSiatki(ui::Canvas& c, int szerokosc, int wysokosc);

// The whole picture of the model.
void RysujSzkicModelu(ui::Component* sender, ui::Canvas& c, int szerokosc, int wysokosc);

}  // namespace qd6::edytor
