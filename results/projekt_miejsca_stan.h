#pragma once
// What the EN design of an RC bar place keeps between its runs: the sections
// designed along the place's axis and what the last run leaves for the
// report and the drawing.
#include <array>
#include <cstdint>
#include <vector>

#include "common/miejsca_zbrojenia.h"
#include "common/rekordy_podpor.h"
#include "results/szkic_zelbetu_stan.h"
#include "ui/geometria.h"

namespace qd6::wyniki {

// One designed section of the place.
struct TPrzekrojMiejsca {
  double NMax = 0, NMin = 0;  // kN, compression positive
  double VMax = 0, VMin = 0;  // kN
  double MMax = 0, MMin = 0;  // kNm
  double x = 0;               // m from the place's start
  double dDol = 0;            // mm
  double AsDol = 0, AsGora = 0;  // cm²
  double MRd = 0;             // kNm
  double MDuzy = 0, MMaly = 0;
  double z = 0, cotTheta = 0;  // mm; with designed stirrups
  double VRds = 0, VEd = 0;    // kN; 0 with constructive stirrups
  double NRd = 0;
  double SzerPodpory = 0;      // m
  std::int32_t nDol = 0, nGora = 0;
  std::int32_t nY1 = 0, nY2 = 0;
  std::int32_t rzedyDol = 0, rzedyGora = 0;
  std::int32_t nOkr = 0;
  std::int32_t nObuScian = 0;  // a column's count that serves both faces
  std::int32_t Rozstaw = 0;    // cm
  std::int32_t naRzadDol = 0, naRzadGora = 0;
  std::int32_t Stopien = 0;
  std::int32_t StopienKr = -1;  // column: the ratio whose Kr (5.8.8.3) its design took; below 0 Kr = 1
  std::int32_t Element1 = 0, Element2 = 0;
  std::uint8_t Podpora = 0, PodporaFlaga1 = 0, PodporaFlaga2 = 0;
  std::uint8_t Teownik = 0, JednaWarstwa = 0;
};

// What a run leaves for the report and the drawing.
struct StanProjektuMiejsca {
  std::vector<TPrzekrojMiejsca> Przekroje;
  double Eta = 1.0;
  double XMaxM = 0, XMaxV = 0;  // abscissae of the largest moment and shear
  std::int32_t Miejsce = 0;     // the place designed last (its .ZBB record)
  std::vector<TPretMiejsca> Prety;  // the bars of that place
  // A beam in a plate: the segments of that place, and the own bars of its
  // faces changed since it was read (given back to the plate on return).
  std::vector<TOdcinekBelki> Odcinki;
  // The axis of a new beam picked in a plate, before its data are given:
  // its segments, drawn as the beam's solid over the plate.
  bool OsBelkiWybrana = false;
  std::vector<TOdcinekBelki> OdcinkiOsiBelki;
  bool ZmianaDolnych = false, ZmianaGornych = false;
  bool Pokazane = false;        // the stored places are drawn on the picture
  // The labels of the places drawn: the place number and its label point.
  struct EtykietaMiejsca {
    std::int32_t Numer = 0;
    ui::TPoint Punkt{};
  };
  std::vector<EtykietaMiejsca> EtykietyMiejsc;
  // The labels of the designed place: at its largest moment and shear
  // ("Max M i max T"), else at the picked abscissae (m) of "Odczyt wyników".
  bool EtykietyMaxMT = true;
  std::vector<double> Odczyty;
  // "Odczyt miejsc": the next picked section is labelled with its
  // abscissa (m); the abscissae labelled so far.
  bool OdczytPolozen = false;
  std::vector<double> OdczytyPolozen;
  // The record of the place designed last, as the design took it.
  TZbrojenieBelki Rekord{};
  StanSzkicuZelbetu Szkic;
  // The sections of the last bending and shear plaques drawn on the
  // sketch, which its design summary reports.
  TPrzekrojMiejsca PrzekrojZginania, PrzekrojScinania;
  // A column under a plate: its six load sets (N, MX, MY) and its support
  // type as the design took them.
  std::array<std::array<double, 3>, 6> SilySlupa{};
  TTypPodpory TypSlupa{};
};

}  // namespace qd6::wyniki
