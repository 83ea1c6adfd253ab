#pragma once
// The menu that answers "Są pojedyncze pręty z przegubami" before a
// calculation (PopupMenuZamiana): the single bars hinged at both ends, which
// a self-weight or line-load case would make mechanisms, are turned into
// cables or divided in two.
#include <cstdint>
#include <vector>

#include "ui/menu.h"

namespace qd6::edytor {

class TFormDane;
struct Edytor;

// The bars of ZbiorWyboru divided in two equal parts, as the calculation's
// checks divide a one-bar model; the sketch points follow without a new fit.
void PodzielNaDwie(Edytor& e);

// "Usunąć?" of the cases found without loads before a calculation: those
// cases go, the later ones move down in every per-case file; the added
// variants and the results that named the old numbers go with them (after
// "Kontynuować?" when added variants exist).
void UsunSchematyBezObciazen(Edytor& e);

class ZamianaPretowOkna {
 public:
  explicit ZamianaPretowOkna(TFormDane& okno);

  ui::PopupMenu PopupMenuZamiana;
  ui::MenuItem Wybrany;
  ui::MenuItem ZamAllCiegna;
  ui::MenuItem WybDoCiegna;
  ui::MenuItem PodAllPrety;
  ui::MenuItem WybPrety;

  // Opens the menu at the mouse; "Dla wybranego fragmentu" while a fragment
  // of the model is shown.
  void Pokaz(bool fragment);
  // "Zamienić pręty na cięgna": every listed bar that is shown becomes a
  // cable, its end codes and construction length cleared.
  void ZamAllCiegnaClick(Edytor& e);
  // "Podzielić wszystkie pręty": the listed bars divided in two equal parts.
  void PodAllPretyClick(Edytor& e);
  // "Wybrać pręty do zamiany" and "Wybrać pręty do podziału": a bar pick
  // until "Zakończ"; each pick turns the listed bars it holds into cables
  // or divides them, and takes them off the list.
  void WybierzPrety(bool ciegna);

 private:
  // The bars of the list among `prety`, taken off the list.
  std::vector<std::int32_t> ZListy(const std::vector<std::int32_t>& prety);
  void NaCiegna(Edytor& e, const std::vector<std::int32_t>& prety);
  TFormDane& okno_;
};

}  // namespace qd6::edytor
