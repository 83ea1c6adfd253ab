#pragma once
// The deflection sag of a picked span: the displacements of the picked
// points measured from the chord through the span's two end points, in one
// direction (global X, Y, Z, the bar's local y` or z`, or the resultant),
// with the largest sag f and the ratio f/L; the dialog TFormStrzalka that
// shows it as a hatched diagram, lists its values and copies the diagram
// to the clipboard.
#include <array>
#include <cstdint>
#include <vector>

#include "results/listy/lista.h"
#include "results/wyniki.h"
#include "ui/formularz.h"
#include "ui/kontrolki.h"
#include "ui/plotna.h"

namespace qd6::wyniki {

// The directions of the sag.
enum KierunekStrzalki : int { StrzalkaX = 1, StrzalkaY, StrzalkaZ, StrzalkaYe, StrzalkaZe, StrzalkaMax };

struct TStrzalka {
  std::vector<std::int32_t> Punkty;   // positions of the picked points (nodes, then inner points)
  // X, Y, Z sags (mm) per picked point; for the envelope shown together
  // the maxima first, then the minima.
  std::vector<Punkt3> UgieciaOdcinka;
  // Per entry of UgieciaOdcinka: the value shown (mm) and, in the first
  // half, the abscissa (m) from the first picked point.
  std::vector<std::array<double, 2>> WykresStrzalki;
  bool Razem = false;
  int Kierunek = StrzalkaX;
  std::array<double, 3> MaksXYZ{};    // the largest absolute X, Y, Z sag of the first half
  double MaksStrzalki = 0;            // the largest absolute value of the shown direction
  double L = 0;                       // the span: first to last picked point, m
  std::int32_t PretOdcinka = 0;       // the bar that gives y` and z`; 0 none
  std::size_t Polowa() const { return Punkty.size(); }
};

// Fills the sag of the picked points from the displacements of the shown
// variant or envelope and chooses the direction of the largest sag. False
// when fewer than two points are picked or the displacements cannot be read.
bool ObliczStrzalke(Wyniki& w, const std::vector<std::int32_t>& punkty, TStrzalka& s);
// The values of the chosen direction into WykresStrzalki and MaksStrzalki.
void WartosciKierunku(const Wyniki& w, TStrzalka& s);
// Which direction buttons the model type offers.
bool KierunekDostepny(const Wyniki& w, const TStrzalka& s, int kierunek);
// The label of the diagram: "fZ=1,875mm; f/L=1/3200".
std::string OpisStrzalki(const Wyniki& w, const TStrzalka& s);
// The diagram on a canvas of width x height; a width of 570 paints the
// clipboard picture.
void RysujStrzalke(const Wyniki& w, const TStrzalka& s, ui::Canvas& c, int szerokosc, int wysokosc);

// The picked points of one pick in their order along the segment: by their
// place on the line through the two farthest apart, starting from the end
// with the smaller coordinates.
std::vector<std::int32_t> PunktyWzdluzOdcinka(const Wyniki& w, std::vector<std::int32_t> punkty);

class TFormStrzalka : public ui::Form {
 public:
  ui::RadioButton RadioButtonX{this, "RadioButtonX"};
  ui::RadioButton RadioButtonY{this, "RadioButtonY"};
  ui::RadioButton RadioButtonZ{this, "RadioButtonZ"};
  ui::RadioButton RadioButtonYe{this, "RadioButtonYe"};
  ui::RadioButton RadioButtonZe{this, "RadioButtonZe"};
  ui::RadioButton RadioButtonMax{this, "RadioButtonMax"};
  ui::PaintBox PaintBoxStrz{this, "PaintBoxStrz"};
  ui::SpeedButton SpeedButtonLista{this, "SpeedButtonLista"};
  ui::SpeedButton SpeedButtonSchowek{this, "SpeedButtonSchowek"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::Button ButtonOK{this, "ButtonOK"};

  // The sag of the picked points, computed by the opener.
  TFormStrzalka(Wyniki& w, TStrzalka strzalka);
  void FormActivate();
  void KierunekClick(int kierunek);
  void SpeedButtonListaClick();
  void SpeedButtonSchowekClick();
  const TStrzalka& Strzalka() const { return s_; }

 private:
  ui::RadioButton* Przycisk(int kierunek);
  Wyniki& w_;
  TStrzalka s_;
  bool aktywowane_ = false;
};

// Computes the sag of the picked points and shows the dialog at the kept
// place of small dialogs; nothing when fewer than two points are picked.
void PokazStrzalke(Wyniki& w, const std::vector<std::int32_t>& punkty);

}  // namespace qd6::wyniki
