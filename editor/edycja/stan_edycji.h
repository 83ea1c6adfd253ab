#pragma once
// The state of geometry editing kept in the editor's state object: the pick
// of the running command (tool, kind, picked points, the click rectangle and
// slack, the nodes found along a segment), the options of new bars and of
// the division, the duplication and the hinge assignment.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "common/rekordy_modelu.h"
#include "editor/edycja/wektor_promienia.h"
#include "ui/geometria.h"

namespace qd6::edytor {

// The six selection tools of the pick menu, numbered as the menu lists them.
enum class NarzedzieWyboru : std::uint8_t { Okno = 1, Odcinek, Lamana, Luk, Wielokat, Plaszczyzna };

// What a polyline drawn with the right button is for. Most commands take
// it as one pick and end; a plane element and a wall contour take one
// figure after another, a plane element and the cone of a fragment also
// complete at their fourth point, and the cone leaves the right button to
// the pick popup.
enum class RodzajLamanej : std::uint8_t { Wybor, ElementPlaski, KonturSciany, Stozek };

// The command that waits for picks.
enum class PolecenieEdycji : std::uint8_t {
  Brak,
  DodajPrety,     // the new-bar chain
  PodzielPrety,   // dividing the picked bars
  Powiel,         // duplicating the picked bars by a translation
  PowielOs,       // duplication by a rotation: the points of its axis are being picked
  PrzegubyPrety,  // hinges: the bars are being picked
  PrzegubyWezly,  // hinges: the nodes of the picked bars are being picked
  PolaczWezly,    // joining the picked nodes at their mean
  PrzesunWezly,   // moving the picked nodes
  ObszarCzworokat,  // the quadrilateral region: its corner nodes are being picked
  LustroWezly,    // mirror: the nodes to reflect are being picked
  LustroPunkty,   // mirror: the points of the mirror are being picked
  WyborDlaPolecenia, // the picked nodes handed to a command of another part (WykonajNaWezlach)
  ObrotOs,        // rotation: the points of the axis are being picked
  ObrotWezly,     // rotation: the nodes to turn are being picked
  WstawWezel,     // division B: the chain that gets a node is being picked
  Przedluz,       // extension: the bars to extend are being picked
  Prostopadly,    // a bar square to each picked bar (KierunekProstopadlego)
  PodzialLinia,   // the bars crossed by the line of two picked points are cut
  WyborPretowDlaPolecenia, // the picked bars handed likewise, after every pick
  Luk,            // bars along an arc: its three points are being picked
  UsuwaniePrzegubow, // hinges (or end zones, UsuwanieKoncow) deleted at the picked bars
  Skrzyzowane,    // two crossing bars joined at their crossing
  PunktyKierunkowe, // the defining points of a line or an arc are being picked (WykonajNaWezlach takes them)
  PoleWielokata,  // the nodes of a polygon whose area is measured (WykonajNaWezlach after each node)
};

// Bars along a circular arc: what the arc dialog chose.
struct TParametryLuku {
  // 1: equal parts along the arc; 0: the nodes' projections on the chord
  // equally spaced.
  std::uint8_t PodzialPoLuku = 1;
  std::uint8_t RodzajLuku = 1;  // 1 circle, 2 ellipse, 3 parabola
  // 1 three points (start, middle, end); 2 height, 3 height / chord, with
  // start and end; 4 radius, 5 centre, with centre, start and end.
  std::uint8_t SposobLuku = 1;
  // Section axis of the new bars: 1, 2, 3 along X, Y, Z; 4 towards the
  // centre; 5 square to the plane of the arc.
  std::uint8_t OrientacjaPretow = 4;
  std::int32_t MaterialLuku = 0;
  std::int32_t LiczbaCzesciLuku = 6;  // 0: the nodes already on the arc
  std::int32_t PrzekrojLuku = 0;
  double KatLuku = 0;   // sweep in degrees, 0 up to the end point
  double WartoscH = 0;  // height (m), proportion, or radius (m)
  // Ellipse and parabola: the ratio of the longest bar to the shortest one
  // along the arc.
  double WartoscK = 1;
};

// One picked point: the node under the click (0 for a free point), its
// sketch pixel and its model point.
struct TPunktWyboru {
  std::int32_t Numer = 0;
  std::int32_t X = 0, Y = 0;
  double x = 0, y = 0, z = 0;
};

// A node found along a segment and its distance from the segment's start.
struct TWezelNaOdcinku {
  std::int32_t Numer = 0;
  double Odleglosc = 0;
};

// The nodes in cells of the pick tolerance, so that a command adding many
// nodes finds the node at a point among the neighbouring cells instead of
// all nodes. Built by the command that needs it and dropped at its end.
struct SiatkaWezlow {
  double Komorka = 0;
  std::unordered_map<std::int64_t, std::vector<std::int32_t>> Komorki;
};

struct Edytor;

// What a command changed beside the files of the undo steps, as it stood
// before the command: undoing the step the command stored puts it back.
struct PrzedKrokiem {
  std::int32_t Krok = -1;  // the number of the step the command stored
  // The task's files by extension (nothing: the file did not exist).
  std::map<std::string, std::optional<std::vector<char>>> Pliki;
  // What the command changed in memory.
  std::function<void(Edytor&)> Przywroc;
};

struct StanEdycji {
  PolecenieEdycji Polecenie = PolecenieEdycji::Brak;
  RodzajLamanej Lamana = RodzajLamanej::Wybor;
  // Counts the picks started: a click whose command started a new pick (its
  // next stage) is told from one that left the pick as it was.
  std::uint32_t NumerWyboru = 0;
  NarzedzieWyboru Narzedzie = NarzedzieWyboru::Okno;
  bool WyborWezlow = false;
  bool WyborPretow = false;
  // Plane elements picked along a segment or an arc: a click takes the
  // element under it (its centre), the pick the shown elements whose
  // centres lie on the line.
  bool WyborPlaskich = false;
  // A load read-out runs: its picks label loads, and the thickness title
  // makes room for the labels.
  bool OdczytObciazen = false;
  // The editor's read-out mode: a read-out pick runs, its picks placing
  // read-out labels; the commands that change the picked items are not
  // offered meanwhile.
  bool TrybOdczytu = false;
  std::vector<TPunktWyboru> PunktyWyboru;
  // The nodes picked in the first stage of a two-stage node command (the
  // mirror), acted on when its points are picked.
  std::vector<std::int32_t> WezlyPolecenia;
  // The pick rectangle in sketch pixels; a plain click has Left = Right and
  // Top = Bottom.
  std::int32_t Lewy = 0, Gorny = 0, Prawy = 0, Dolny = 0;
  std::uint8_t LuzKlikniecia = 3;
  // Per node: may be picked by the running command.
  std::vector<std::uint8_t> WezelDoWyboru;
  std::vector<TWezelNaOdcinku> ListaWezlowOdcinka;
  double DlugoscPoprzednichOdcinkow = 0;
  std::int32_t PierwszyWezelOdcinka = 0, OstatniWezelOdcinka = 0;

  // New bars and the division.
  std::int32_t LiczbaCzesci = 1;
  std::int32_t MaterialNowychPretow = 0;
  std::int32_t PrzekrojNowychPretow = 0;
  bool BezCiaglosci = false;
  bool PrzegubyNowychPretow = false;
  // New bars become cables (byte 37 := 3).
  bool CiegnoNowychPretow = false;
  // The direction of the new sections' y′ axis: 0 not chosen, 1 X, 2 Y, 3 Z.
  std::uint8_t KierunekOsiPrzekroju = 0;
  // "Skurczone" of the bars' dialog: the sketch shrinks the bars while they
  // are drawn.
  bool SkurczoneNowe = false;

  // Division A: equal pieces ("Równo"), or a first and a last piece of
  // the given lengths (m, 0 none) with equal pieces between; with the full
  // range ("M") and "długość" the number of pieces follows from the longest
  // piece allowed (m).
  bool Rowno = true;
  bool PelnyZakres = false, WgDlugosci = false;
  double PierwszyOdcinek = 1, OstatniOdcinek = 1, DlugoscMaksymalna = 0.1;

  // Division B: one node put into a picked chain of bars at OdlegloscWezla
  // (m) from its start, measured along the bars (KierunekPomiaru 0) or along
  // X, Y or Z (1, 2, 3).
  bool PodzialB = false;
  double OdlegloscWezla = 0;
  std::uint8_t KierunekPomiaru = 0;

  // The length of the last extension or square bar (m; 0 before the
  // first) and the side of the square bar: 1 right, 2 left, 3 up, 4 down.
  double DlugoscPrzedluzenia = 0;
  std::uint8_t KierunekProstopadlego = 0;

  // The rotation: the axis of the running command and its step (degrees;
  // 0 before the first).
  std::vector<TPunktWyboru> PunktyOsi;
  double KatObrotu = 0;

  // Duplication by a translation: the increments (m) and the number of copies.
  // Bars with a reference point of which a move took one end only, named
  // when the command ends.
  std::vector<std::int32_t> PretyDoSprawdzenia;
  double PrzyrostX = 0, PrzyrostY = 0, PrzyrostZ = 0;
  std::int32_t IleRazy = 1;
  // " Skalowanie " of a translation: copy k of a bar node p is at k·d +
  // B + (p − B)·(1 + k·(s − 1)) per coordinate, B the pole, s the scales.
  double BiegunSkalowania[3] = {0, 0, 0};
  double SkalaPowielania[3] = {1, 1, 1};
  // The duplication's variant: 1 by the increments ("Liniowo co"), 2 by a
  // rotation ("Obrotowo co": each copy turned by the angle in degrees more
  // than the one before, about the axis picked after the dialog), 3 one
  // mirrored copy ("Lustrzane odbicie", its mirror picked after the dialog).
  // 5 along a radius ("Po promieniu o ": copy k of plane elements k·
  // PrzyrostPromienia (m) farther from the centre of the arc of three
  // picked points).
  std::uint8_t WariantPowielania = 1;  // 1 linear, 2 rotation, 3 mirror, 5 radial, 6 by a segment
  double PrzyrostPromienia = 1;
  bool PrzesunPoPromieniu = false;     // stored only: the radial variant always copies
  // "Nie pokazu więcej": the next motifs of the running command take the
  // stored variant without the dialog; "Zakończ" clears it.
  bool NiePokazujOkna = false;
  bool LustroProstopadle = false;      // "Lustro prostopadłe" of a space model's mirror
  // "Przesuń elementy" of the translation, the rotation, the mirror and the
  // segment: the motif itself goes (once) instead of its copies; each flag
  // is set only with its variant.
  bool PrzesunLiniowo = false, PrzesunObrotowo = false, PrzesunLustrzanie = false, PrzesunZOdcinkiem = false;
  // "Spiralnie wokół wybranej dowolnej osi": the three points of the
  // spiral are picked and go to the spiral dialog; "Zakończ" clears it.
  bool PowielanieSpiralne = false;
  double KatPowielania = 0;
  std::vector<std::int32_t> MotywObrotu;  // the bars to turn while the axis is picked
  // " Powtórzyć też ": the copies also get the motif's supports, subgrade
  // and loads.
  bool TezPodpory = false, TezPodloze = false, TezObciazenie = false;

  // The sketch pixel of a model point in the current view (the window binds
  // its projection; without it new items keep no sketch point).
  std::function<ui::TPoint(double x, double y, double z)> Rzutuj;

  // The node cells of the running command (empty outside it).
  std::shared_ptr<SiatkaWezlow> Siatka;

  // Bars along an arc.
  TParametryLuku ParametryLuku;

  // A node typed at an empty click: asked for as a vector of a length and
  // angles ("Promień") instead of by its coordinates while set (until
  // "Zakończ"); the vector dialog's last settings.
  bool WpisPromieniem = false;
  TUstawieniaPromienia UstawieniaPromienia;
  // The point dialog "Punkt": the increments typed last and whether the
  // last point was given by them; whether an empty click asks for a point
  // at all ("Nie pytaj więcej" clears it); the node of the last typed
  // point, the reference of "Pion/Poziom", and that box's first state.
  std::array<double, 3> PrzyrostyWezla{};
  bool TrybPrzyrostow = false;
  bool PytajOPunkt = true;
  std::optional<std::array<double, 3>> PunktPoprzedni;
  bool PionPoziom = false;
  // "Sprowadź podkład": the first pick is an end of an underlay line (kept
  // with number 0), the second a node; the underlay then moves by the
  // vector from the one to the other.
  bool SprowadzaniePodkladu = false;
  // A flat part of a shell picked for the text export: its plane elements
  // (the selection set) are outlined while the export dialog is open.
  bool FragmentPlaski = false;

  // The deletion at picked bars takes their end zones instead of hinges.
  bool UsuwanieKoncow = false;

  // Nodes on a line or an arc and nodes slid along a line: the placing mode
  // (TrybUstawienia) and "Pokaz okno po każdym wyborze", kept for the run;
  // the line's two or the arc's three defining points; the nodes of the
  // last placement (for "Cofnij "); the step of the slide (m, 0 before the
  // first).
  std::uint8_t TrybNaProstej = 0;
  bool PokazOknoNaProstej = true;
  std::vector<TPunktWyboru> PunktyDefinicji;
  std::vector<std::int32_t> WezlyRobocze;
  double KrokPoProstej = 0;

  // Hinge assignment: the bars picked in the first stage, or the plane
  // elements when PrzegubyPlaskich (an object hinge joins a node to the
  // plane elements picked first).
  std::vector<std::int32_t> ElementyPrzegubu;
  bool PrzegubyPlaskich = false;
  // The nodes of the last join pick, marked on the sketch while the join
  // asks where they go (with "Szukaj węzła" until the common node is
  // picked).
  std::vector<std::int32_t> WezlyLaczone;

  // The work of WezlyPolecenia, run after each pick that found nodes
  // (ZbiorWyboru holds them).
  std::function<void()> WykonajNaWezlach;

  // The state before the steps of commands that change more than the
  // geometry's step files hold, oldest first.
  std::vector<PrzedKrokiem> PrzedKrokami;

  // The shown fragment: its kind (0 the whole model), the number of the
  // saved fragment shown (0 none), and the bar and plane-element flags of
  // the fragments shown before it, newest last, for "Cofnij".
  std::uint8_t StanFragmentu = 0;
  std::int32_t NumerZapisanegoFragmentu = 0;
  struct PoprzedniFragment {
    std::uint8_t Stan = 0;
    std::int32_t NumerZapisanego = 0;
    std::vector<std::uint8_t> Prety, Plaskie;
  };
  std::vector<PoprzedniFragment> PoprzednieFragmenty;
  // The materials last ticked for a fragment by materials (one flag per
  // material; the sketch names the one material of such a fragment).
  std::vector<std::uint8_t> WybraneMaterialy;
  // While the check list of a fragment by materials (7), sections (8) or
  // thickness groups (9) is open: its kind and the 1-based numbers ticked,
  // marked on the sketch; the Shift switch of its range ticking.
  std::uint8_t RodzajListyFragmentu = 0;
  std::vector<std::int32_t> ZaznaczoneNaLiscie;
  bool ZaznaczanieZakresu = false;

  // Imperfections: the records in memory (loaded from .IMP when empty; a
  // record deleted by a pick keeps its place with node 0 until the array is
  // freed) and the last choice of the description dialog.
  std::vector<TImperfekcjaWezla> ImperfekcjeWezlow;
  TImperfekcjaWezla ParametryImperfekcji{};

  // The arc centres computed by the centre read-out (x, y, z); a coordinate
  // read-out of a centre names its number here.
  std::vector<std::array<double, 3>> SrodkiLukow;

  // The motif of a duplication while its dialog asks how to copy it: bars
  // and plane elements, drawn blue over the sketch.
  std::vector<std::int32_t> PretyZebrane, PlaskieZebrane;

  // The points (x, y, z) picked so far for a node coordinate system (one
  // or two), marked on the sketch while its pick runs.
  std::vector<std::array<double, 3>> PunktyUkladu;

  // The second member of double bars last chosen in its dialog (1-based
  // material and section, 0 before the first choice).
  std::int32_t DrugiMaterial = 0, DrugiPrzekroj = 0;
  // The second element of double plane elements last chosen in its dialog
  // (1-based material and thickness group, 0 before the first choice).
  std::int32_t MaterialDrugiego = 0, GruboscDrugiego = 0;

  // The node and the point of the last node search (0 and the origin
  // before the first).
  std::int32_t OstatniSzukanyWezel = 0;
  // The template of "Zadaj układy..": the node systems it gives, kept from
  // one definition to the next.
  TUkladWezla WzorUkladuWezla{};
  std::array<double, 3> OstatniPunktSzukania{};
};

}  // namespace qd6::edytor
