#pragma once
// The editor's material state: the record the dialogs build or show, its
// number in the task's material file, and the pick mode that gives it to
// elements.
#include <cstdint>

#include "common/rekordy_modelu.h"

namespace qd6::edytor {

struct StanMaterialow {
  // The material being written, shown or given to elements.
  TMaterial Biezacy{};
  // Its number in .MAT (1-based; 0 none).
  std::int32_t Numer = 0;
  // Picks on the sketch give material Numer to the picked bars and plane
  // elements until "Zakończ".
  bool Zadawanie = false;
  // Which materials of double elements the list counts and the sketch
  // names: 0 both, 1 the first, 2 the second.
  int WyborPodwojnych = 0;
  // The dialog edits the record Numer instead of adding one.
  bool Edycja = false;
  // The dialogs only show the record Biezacy (its number Numer): read-only,
  // without the add and replace options; in a read-out OK changes nothing.
  bool Podglad = false;
  bool Odczyt = false;
  // The record shown is an entry of the material base (its browser): the
  // other material's dialog has no "Anuluj", and nothing of it is written
  // to the task's materials.
  bool ZBazy = false;
  // A region dialog asks for a material: only a new one can result, so the
  // dialogs offer neither adding nor replacing.
  bool ZDialoguObszaru = false;
  // The local axes of bars are named by the EN convention (y' and z'
  // exchanged against the stored ones): on at start unless the task's first
  // material is neither of kind 4 nor of a "PN-EN" code.
  bool UkladWspEN = true;
  // The shell material the shell material dialog builds or shows, and
  // whether a picture of the sketch marks its three axis points.
  TMaterialPowloki BiezacyPowloki{};
  bool RysujPunktyMaterialuPowloki = false;
  // The change of the support moment Ms (percent) that filigree zones are
  // given; kept from one command to the next while the editor runs.
  double ZmianaMs = 0;
};

}  // namespace qd6::edytor
