#pragma once
// The part of the results program's state that belongs to the results of
// plane elements (plates, walls, shells) and of the subgrade under them: the
// check marks of the surface menus, the element values of the active
// surface layer, the transverse forces, the subgrade pressures and their
// sums, and the values, classes, colours and legends that the map, isoline,
// view and number painters share. It is a member of the one state object
// (Wyniki::Plaskie); the computing routines take Wyniki& and never reach a
// window; the window installs the few links of OknoPowierzchni.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/rekordy_wynikow.h"
#include "ui/kolory.h"

namespace qd6::wyniki {

// The slice of .SWP records in memory, the one cache of plane-element
// results that the layers and the design of plates read through: elements
// Pierwszy .. Pierwszy + Liczba - 1 (0: none) of a task with Elementy plane
// elements in every one of Warianty variants, variant v's at (v - 1) *
// Liczba.
struct TPamiecSilPlaskich {
  std::int32_t Pierwszy = 0;
  std::int32_t Liczba = 0;
  std::int32_t Warianty = 0;
  std::int32_t Elementy = 0;
  std::vector<TWynikPlaskiego> Rekordy;
};

// The presentation of a surface layer: the radio items "Główne", "Mapy",
// "Izolinie", "Widoki", "Wykresy", "Przebiegi", "Liczby" of its menu.
enum class Prezentacja : std::uint8_t { Brak, Glowne, Mapy, Izolinie, Widoki, Wykresy, Przebiegi, Liczby };

// The face of a shell's stresses ("Strona plus", "Środek", "Strona minus")
// with its face sign.
enum class StronaPowloki : std::int8_t { Plus = -1, Srodek = 0, Minus = 1 };

// Check marks of the surface menus of the results window (moments,
// membrane forces, transverse forces, stresses, strains, subgrade). The
// window keeps each item's mark equal to its value here; the services and
// painters read them at each call.
struct MenuPowierzchni {
  Prezentacja Momenty = Prezentacja::Brak;
  Prezentacja Tarczowe = Prezentacja::Brak;
  Prezentacja Poprzeczne = Prezentacja::Mapy;
  Prezentacja Naprezenia = Prezentacja::Brak;
  Prezentacja Odksztalcenia = Prezentacja::Brak;
  Prezentacja Odpory = Prezentacja::Mapy;
  std::uint8_t SkladowaMomentu = 1;      // 1 mX, 2 mY, 3 mS, 5 m1, 6 m2
  std::uint8_t SkladowaTarczowa = 1;     // 1 nx, 2 ny, 4 nxy, 5 n1, 6 n2
  std::uint8_t SkladowaPoprzeczna = 1;   // 1 qX, 2 qY, 3 tau
  std::uint8_t SkladowaNaprezen = 1;     // 1 sX, 2 sY, 3 sZ, 4 tXY, 5 s1, 6 s2, 7 tMax, 8 sRed, 9 tGruntu, 10 Poślizg
  std::uint8_t SkladowaOdksztalcen = 1;  // 1 eX, 2 eY, 3 eZ, 4 gXY, 5 e1, 6 e2
  bool WektorMom = false;                // "Wektor"
  bool DrugieElementy = false;           // "Drugie elem." of the three menus (one state)
  bool GoraPlyty = true;                 // "Góra płyty", else "Dół płyty"
  StronaPowloki Strona = StronaPowloki::Plus;
  bool StalaDlM = false, StalaDlT = false, StalaDlS = false, StalaDlE = false;  // "Tylko kierunek"
  bool RazemM1M2 = false, RazemN1N2 = false, RazemS1S2 = false;
  bool MiejscaMaxPok = false;            // "[M] Miejsca max."
  bool ZarysSiatki = false;              // "[N] Zarys siatki"
  // "Nie pytaj więcej" of the hypothesis dialog, for the rest of the run.
  bool NiePytajOHipoteze = false;
  int OdstepOpisowIzolinii = 20;         // 0 none, 50 sparse, 20 normal, 5 dense
  // The subgrade menu.
  bool Odpor = true, StycznyX = false, StycznyY = false, StycznyXY = false;
  bool SredniOdpor = false, GlebokoscCalki = false, Wypadkowa = false, Ekwiwalentne = false;
  bool TylkoPlaskie = false, TylkoBelki = false;  // "tylko Powłoki", "tylko Pręty"
  // The read-out items "Pokaż odczyty" of the surface menus.
  bool PokazOdczytyMom = false, PokazOdczytyTar = false, PokazOdczytyT = false, PokazOdczytySig = false;
  bool PokazOdczytyEps = false, PokazOdczytyOdp = false;
  // The layers of the RC reinforcement menu ("Kierunek X", "Kierunek Y",
  // "Górne X", "Górne Y", "Dolne X", "Dolne Y"), read by the colour scale.
  bool TarczaX = false, TarczaY = false, PlytaGX = false, PlytaGY = false, PlytaDX = false, PlytaDY = false;
};

// The mean subgrade pressure under one plane element (kPa): components 1..3
// of the variant (or the envelope maxima) and the envelope minima.
struct TOdporPlaskiego {
  std::array<double, 3> A{};
  std::array<double, 3> B{};
  std::int32_t Element = 0;
  std::uint8_t Pokazany = 1;
};
// The pressures at the two ends of one supported edge (walls, axisymmetric
// solids, shells worked as walls).
struct TOdporKrawedzi {
  std::int32_t Element = 0;
  std::int32_t Wezel1 = 0, Wezel2 = 0;   // positions in WspolrzedneWezlow
  std::array<double, 4> P1{}, P2{};
};
// The pressures at the two ends of a bar on subgrade.
struct TOdporPreta {
  std::int32_t Pret = 0;
  std::int32_t Wezel1 = 0, Wezel2 = 0;
  std::array<double, 3> A1{}, B1{}, A2{}, B2{};
  std::uint8_t Pokazany = 1;
};
struct TMomentOdporow {
  double SumaX = 0, SumaY = 0;     // sums of F3·x and F3·y
  double NajnizszeZ = 1e20;        // the lowest node z of the visible elements
  std::int32_t LiczbaGranicznych = 0;  // records that reached the deepest described subsoil
};

// The colour legend of a map as the window's panel shows it.
struct TLegendaBarw {
  std::string Jednostka;
  int LiczbaEtykiet = 0;                 // value labels LabelM1..
  std::array<std::string, 21> Etykiety;
  int LiczbaPol = 0;                     // colour boxes Panel1..
  std::array<ui::Color, 20> KoloryPol{};
  int GoraPierwszej = 38;                // top of LabelM1
  int Przesuniecie = -2;                 // box top = label top + this
  bool CzerwoneEtykiety = false;
  bool PolaOdGory = false;               // Panel1 at the top, else at the bottom
};

// The links of the surface painters to the main window (installed by the
// window; a test without a window leaves them empty).
struct OknoPowierzchni {
  std::function<void(const TLegendaBarw&)> PokazLegendeBarw;   // PanelLegenda laid out and shown
  // PanelWLegenda sized (width, height) and shown with the captions of
  // EtykietyIzolinii and JednostkaIzolinii.
  std::function<void(int, int)> UlozLegendeWynikow;
  std::function<void()> UkryjLegendeWartosci;                  // PanelWLegenda hidden
  std::function<void()> UkryjLegendeBarw;                      // PanelLegenda hidden
};

struct TStanPlaskich {
  MenuPowierzchni Menu;
  OknoPowierzchni Okno;
  // The program folder, where the colour-scale files lie.
  std::string FolderProgramu;
  // PRINTER Mapy: the extreme labels of maps show node values.
  bool WezlyMapy = false;

  // ---- the element values of the active surface layer ----
  // Moments (mx, my, -mxy, -, m1, m2, angle, -), stresses or membrane
  // forces (x, y, z, xy, 1, 2, angle, -), one record per plane element.
  std::vector<std::array<double, 8>> WynikiElementowPlaskich;
  // The soil's shear strength [MPa] and sliding ratio of each element of a
  // wall's stress layer for a variant (0 for elements not of soil); empty
  // otherwise.
  std::vector<std::array<double, 2>> PoslizgiGruntu;
  // qx, qy [kN/m] and tau [MPa]; 2n records (maxima, then minima) in the
  // envelope shown together.
  std::vector<std::array<double, 3>> SilyTnaceElementow;
  // The four strains of .EPS, the two principal values and their angle.
  std::vector<std::array<double, 7>> OdksztalceniaElementow;
  // qy, qx (maxima), qy, qx (minima), mean x-width, mean y-width.
  std::vector<std::array<double, 6>> SilyPoprzeczneElementow;
  // The plane elements sharing a node with each element (0-based), built
  // once for the gradient of the twisting moment.
  std::vector<std::vector<int>> SasiedziPlaskich;
  // A derived task (path without extension) whose first variant is laid
  // over the moments and transverse forces; empty none.
  std::string ZadaniePochodne;
  // Elements of a foundation slab's bottom (.DNO), one byte per element.
  std::vector<std::uint8_t> ElementyDna;
  bool ElementyDnaWczytane = false;
  // The active section plane of a shell (its first three points span it)
  // and the common coordinate system of plane elements; empty: none.
  std::vector<std::array<double, 3>> PlaszczyznaPrzekroju;
  std::vector<std::array<double, 3>> WspolnyUklad;

  // ---- subgrade ----
  std::vector<TOdporPlaskiego> OdporyPlaskich;
  std::vector<TOdporKrawedzi> OdporyKrawedzi;
  std::vector<TOdporPreta> OdporyPretow;
  std::array<double, 6> SumaOdporow{};
  TMomentOdporow MomentOdporow;
  std::array<double, 2> WypadkowaOdporow{};
  bool SumyOdporowWylaczone = false;   // the list builders switch the envelope sums off
  // Variants giving the maximum and the minimum of the third component in
  // the last plane-element envelope of subgrade pressures.
  std::vector<std::int32_t> WariantyMaxObwiedni, WariantyMinObwiedni;

  // ---- what the map, isoline, view and number painters read ----
  std::vector<double> WartosciMapy;          // per node (1-based: index 0 unused) or per element
  std::vector<double> WartosciElementowMapy; // per plane element, 1-based
  std::vector<std::uint8_t> ElementyNaMapie; // per plane element, 1-based
  std::vector<std::uint8_t> ElementyWPrzedziale;
  std::vector<std::uint8_t> Wyroznione;      // highlight flags of elements, 1-based
  std::string JednostkaMapy;
  bool LegendaMapy = false;                  // a colour legend is due with the map
  std::vector<double> GraniceKlas;           // 1-based limits
  // The bar diameter (mm) of each element of the reinforcement map drawn
  // (index = element), and of each class of it (1-based, the first element
  // met in the class): the legend names them.
  std::vector<double> SrednicePretowElementow, SrednicePretowKlas;
  // The distinct values of the element map last drawn in increasing order,
  // 1-based (entry 0 unused): the default ends of the own map's intervals.
  std::vector<double> WartosciDoSortowania;
  std::vector<ui::Color> KoloryKlas;         // 1-based class colours
  std::vector<double> GraniceKlasPretow;
  struct {
    double Maks = -1e20, Min = 1e20;
    std::int32_t WezelMaks = 0, WezelMin = 0;
  } EkstremaMapy;
  std::array<double, 2> PrzedzialWartosci{-1e20, 1e20};  // upper, lower
  bool PrzedzialAktywny = false;
  // The twenty-colour scale (slots 1..20; index 0 unused) and its copy.
  std::array<ui::Color, 21> KoloryMapy{};
  std::array<ui::Color, 21> KoloryMapyKopia{};
  // The isoline legend: captions of LabelW0..9 and the unit.
  std::array<std::string, 10> EtykietyIzolinii;
  int LiczbaIzolinii = 0;
  std::string JednostkaIzolinii;
  // The last colour legend laid out (screen panel) and its texts.
  TLegendaBarw Legenda;
  std::string KomunikatMapy;  // a picture message kept for the end of the subgrade layer

  // ---- component choices of read-outs and lists ----
  std::array<bool, 4> WybraneWarstwyZbrojenia{};
  std::array<bool, 4> RysyWWarstwach{};
  std::array<bool, 4> ZnacznikiWarstwZbrojenia{};
  bool TrybGruntu = false;
  std::uint8_t NumerSkladowej = 2;   // 2 qX, 1 qY, 3 tau (and the reinforcement layer)

  // ---- result courses along picked lines ----
  // The points of every course line, one line after another: 1-based
  // positions of nodes or plane elements; the point count of each line; the
  // unit of the values the last provider gave.
  std::vector<std::int32_t> PunktyPrzebiegu;
  std::vector<std::int32_t> PunktyLiniiPrzebiegu;
  std::string JednostkaWartosci;
  // The equivalent Winkler coefficient ("Ekwiwalentne podłoże Winklera"):
  // the number of its classes and the pressure [kPa] above which the
  // pressure counts as this value.
  int PrzedzialyEkwiwalentne = 10;
  double GranicaEkwiwalentna = 1000;
  std::string FolderPodlozaWinklera;  // where its text file was last written
  // The key of each subgrade record of the first variant (a bar's number,
  // or the bar count plus a plane element's number), built on first use.
  std::vector<std::int32_t> KluczePodloza;

  // ---- the look of the courses drawn along their lines ----
  // A course line is being picked (the segment pick of "Przebiegi").
  bool WyborLiniiPrzebiegu = false;
  // The ordinate scale (0: not yet drawn, then 1), the sign of every
  // ordinate, ordinates square to the line in its plane ("Prostopadle"),
  // the largest value labelled ("Miejsce max.").
  int SkalaPrzebiegow = 0;
  int ZnakPrzebiegow = 1;
  bool PrzebiegiProstopadle = true;
  bool MiejsceMaxPrzebiegow = false;
};

}  // namespace qd6::wyniki
