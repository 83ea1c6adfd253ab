#pragma once
// What the sketch of a designed RC member keeps between its paint and the
// readers that follow it (the section plaques, the member report): the
// switch that shows it, the elevation's scale and pixel frame, the stirrup
// zones, the steel volumes added up while it draws and the marks it sets.
#include <array>
#include <cstdint>
#include <vector>

#include "ui/geometria.h"

namespace qd6::wyniki {

// The pixel frame of the elevation.
struct TGeometriaSzkicu {
  std::int32_t LewyX = 0, PrawyX = 0;
  std::int32_t GornyY = 0, DolnyY = 0;
  std::int32_t OsY = 0;       // the beam's axis
  std::int32_t LegendaY = 0;  // the line of the stirrup legend
};

// One stirrup zone along the member.
struct TStrefaStrzemion {
  std::int32_t Rozstaw = 0;  // cm
  double Od = 0, Do = 0;     // m along the member
};

struct StanSzkicuZelbetu {
  bool TrybSzkicuElementu = false;  // the sketch replaces the picture
  double SkalaSzkicu = 0;           // pixels per metre of the elevation
  TGeometriaSzkicu GeometriaSzkicu;
  std::vector<TStrefaStrzemion> StrefyStrzemion;
  double ObjetoscStaliPodluznej = 0;  // cm³
  double ObjetoscStaliStrzemion = 0;  // cm³
  bool ZakotwieniaPokazane = false;   // an anchorage length was added to a bar
  bool PolkaOgraniczona = false;      // the flange drawn is narrower than given
  bool ZnacznikKrawedzi = false;      // the loaded face of a column is marked
  bool BrakSkaliPionowej = false;     // the beam's depth was clipped
  bool WyborInnegoPrzekroju = false;  // a read-out or list awaits a section
  bool DrugiKierunekSlupa = false;    // a column's second direction is shown
  // The abscissae [m] of the sections picked for own reinforcement while
  // that pick runs; each is marked across the elevation.
  std::vector<double> PrzekrojeWlasnego;
  // The section plaques: the one chosen (its ordinal among the plaques,
  // from 1; 0 all), the summary switch, the box centres drawn last, and
  // the two-leg mark the member report reads.
  std::int32_t WybranaPlakietka = 0;
  bool OpisElementuWidoczny = false;
  std::vector<ui::TPoint> SrodkiPlakietek;
  bool StrzemionaDwuciete = false;
  // The section outline (cm, y up; the elevation's corners once the beam
  // view has drawn) and its screen points (entry 0 the section origin).
  std::vector<std::array<double, 3>> ObrysPrzekrojuElementu;
  std::vector<ui::TPoint> PunktyObrysu;
};

}  // namespace qd6::wyniki
