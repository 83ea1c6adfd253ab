#pragma once
// The quadrilateral region on picked corner nodes: the dialog "Czworokąt"
// with the divisions of the base and the height, the spacing of the side
// opposite the base, and the material and thickness of the new elements;
// the worker that meshes the region once its corners are picked.
#include <array>
#include <cstddef>
#include <vector>

#include "editor/edytor.h"
#include "editor/okno/siatka/obszar_ksztaltow.h"

namespace qd6::edytor {

class TFormCzworoBok : public TFormObszaru {
 public:
  ui::GroupBox GroupBoxPodzial{this, "GroupBoxPodzial"};
  ui::Label LabelT{&GroupBoxPodzial, "LabelT"};
  ui::Label LabelB{&GroupBoxPodzial, "LabelB"};
  ui::Edit EditT{&GroupBoxPodzial, "EditT"};
  ui::Edit EditB{&GroupBoxPodzial, "EditB"};
  ui::CheckBox CheckBoxRowno{this, "CheckBoxRowno"};
  ui::GroupBox GroupBoxPrzesun{this, "GroupBoxPrzesun"};
  ui::SpeedButton SpeedButtonA{&GroupBoxPrzesun, "SpeedButtonA"};
  ui::SpeedButton SpeedButtonB{&GroupBoxPrzesun, "SpeedButtonB"};
  ui::SpeedButton SpeedButtonC{&GroupBoxPrzesun, "SpeedButtonC"};
  ui::SpeedButton SpeedButtonD{&GroupBoxPrzesun, "SpeedButtonD"};
  // "Pokaż współrzędne": the coordinates of the corners picked next are read
  // out on the sketch.
  ui::CheckBox CheckBoxPokaz{this, "CheckBoxPokaz"};
  ui::Label LabelEnter{this, "LabelEnter"};
  ui::SpeedButton SpeedButtonHelp{this, "SpeedButtonHelp"};
  ui::UpDown UpDownT{&GroupBoxPodzial, "UpDownT"};
  ui::UpDown UpDownB{&GroupBoxPodzial, "UpDownB"};

  // Proposes the divisions from the corners A, B, C, D (node numbers) and
  // the mesh cells of the task header; the base and second-side node counts
  // fix a division when those sides already hold inner nodes.
  TFormCzworoBok(Edytor& e, const std::array<std::int32_t, 4>& rogi, std::size_t wezlyPodstawy,
                 std::size_t wezlyBoku);

  // The nodes of the base A-B (from A to B), re-spaced on its line when A
  // or B is moved.
  std::vector<std::int32_t> Podstawa;
  // Which corners the buttons " Przesuń " moved (A, B, C, D).
  std::array<bool, 4> Przesuniety{};

 private:
  std::array<std::int32_t, 4> rogi_;
  std::size_t wezlyPodstawy_, wezlyBoku_;
  bool stalaPodstawa_;
  void Domyslne(bool otwarcie);
  void PrzesunRog(int rog);
};

// The worker of the quadrilateral region command, run after each pick: with
// three picks it checks the corners ("Trzy węzły na prostej" for collinear
// ones, the picks cleared) and waits for the fourth; with four it reads the
// base A-B and the side B-C from the nodes on them, shows the dialog and, on
// OK, meshes the region and writes the model (one undo step). True when a
// mesh was made.
bool WykonajSiatkeObszaru(Edytor& e);

// The first region of an empty model from its corners picked as free points
// (four for the quadrilateral, three for the triangle): the corners become
// nodes 1, 2, 3 (, 4) in pick order, of material and thickness 1, and the
// region's dialog meshes it and writes the model. A cancelled or refused
// region leaves the model empty. True when a mesh was made.
bool PierwszyObszarZPunktow(Edytor& e);

}  // namespace qd6::edytor
