#pragma once
// What the support commands keep between their dialog and their picks: the
// options the kind dialogs leave for the placing and the nodes that got an
// elastic support in the running pick.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "common/rekordy_podpor.h"
#include "common/rekordy_modelu.h"
#include "editor/podpory/szablon.h"
#include "editor/podpory/wiezy.h"

namespace qd6::edytor {

struct StanPodpor {
  // "Dodaj do istniejącej podpory": a rigid support joins its components to
  // the one already at a node instead of replacing it.
  bool DodajDoPodpory = false;
  // The description the last kind dialog returned.
  std::string OpisPodpory;
  // The turn of a column's cross-section left by the column dialog, degrees.
  double KatObrotuSlupa = 0;
  // The moduli the column and wall dialogs remember between openings: the
  // one last confirmed under "Inny" and that of masonry ("Cegła"), MPa, and
  // masonry's unit weight, kN/m³ (0 until the class lists first change).
  double ModulInny = 0;
  double ModulMuru = 0;
  double CiezarMuru = 0;
  // The plan angle of the support at the first picked node while the
  // supports of one type are marked, degrees.
  double KatOdniesieniaPodpory = 0;
  // The wall dialog's "Odbierz yy` w miejscu nierówno podzielonym", and how
  // a wall line is picked: by a segment, a polyline or an arc.
  bool OdbierzYYSciany = false;
  bool SposobWyboruSciany[3] = {true, false, false};
  // The masonry codes last chosen for a wall (group digit and item letter
  // of the upper wall, then of the lower wall; blanks for none).
  char KodyMuruSciany[4] = {' ', ' ', ' ', ' '};
  // "Pokaż typ" runs over the task's types (two or more): the kind dialogs
  // show their next-type arrows, which wrap over this count.
  bool PrzegladanieTypow = false;
  std::int32_t LiczbaTypowPrzegladu = 0;
  // "Pokaż odczyty" of the support menu: the stiffness read-outs drawn.
  bool PokazOdczytySztywnosci = false;
  // "Pokaż odczyty" of the subgrade menu: the subgrade labels drawn.
  bool PokazOdczytyPodloza = false;
  // Run when a column or wall dialog switches the outlines of columns and
  // walls on the sketch: the main window's menu item follows and the sketch
  // is drawn again (set by the main window; empty in tests without one).
  std::function<void()> PoZmianieZarysow;
  // "Pokaż odczyty" of "Nieliniowe": the non-linear read-outs drawn.
  bool PokazOdczytyNieliniowych = false;
  // Nodes that got an elastic support while the current pick runs.
  std::vector<std::int32_t> NoweWezlyPodatne;
  // The subsoil description last defined since the editor started: the
  // subsoil dialogs open with its values.
  TPodloze BiezacePodloze{};
  // Degrees of freedom taken away and dependent nodes being edited.
  StanWiezow Wiezy;
  // The support template being made, edited or placed.
  struct Szablon {
    std::vector<TPozycjaSzablonu> PozycjeSzablonu;
    // The numbers (from 1) of the checked entries of the template form's
    // list, in list order; rebuilt by every list action.
    std::vector<int> WybranePozycje;
    // The template changed since it was read: OK offers to save it.
    bool ZmianaSzablonu = false;
    // Built from a text file.
    bool SzablonZTekstu = false;
    // The sketch draws the template, and its labels.
    bool PokazujSzablon = false;
    bool OpisySzablonu = true;
    // The size unit of the template's markers (pixels, at least 1).
    std::int32_t WielkoscZnakuSzablonu = 1;
    // The capture distance of the placement (m).
    double OdchylkaSzablonu = 0.05;
    // The file the template was read from ("" for a new one).
    std::string Plik;
    // The node coordinates before a placement could move them.
    std::vector<TWezel> KopiaWspolrzednych;
    // The template as it was when the shift dialog opened from the form.
    std::vector<TPozycjaSzablonu> KopiaSzablonu;
    // The placement's result was accepted.
    bool PrzyjetoSzablon = false;
  } Szablon;
};

}  // namespace qd6::edytor
