#pragma once
// The popup that the calculate command opens when single bars hinged at
// both ends would be a mechanism: the listed bars turned into cables or
// halved, all at once or picked.
#include <cstdint>
#include <vector>

#include "ui/menu.h"

namespace qd6::edytor {

class TFormDane;
class EdycjaOkna;
struct Edytor;

class ZamianaPretowOkna {
 public:
  ZamianaPretowOkna(TFormDane& okno, EdycjaOkna& edycja, Edytor& e);
  // The calculate command's hooks into the popup go with it.
  ~ZamianaPretowOkna();

  ui::PopupMenu PopupMenuZamiana;
  ui::MenuItem Wybrany;
  ui::MenuItem ZamAllCiegna;
  ui::MenuItem WybDoCiegna;
  ui::MenuItem PodAllPrety;
  ui::MenuItem WybPrety;

 private:
  void PokazMenu();
  void ZamienWszystkie();
  void PodzielWszystkie();
  // The pick of listed bars: each pick turns them into cables or halves
  // them; the pick ends when no listed bar is left.
  void WybierzPretyDoZmiany(bool naCiegna);
  // Only the listed bars that are shown may be picked.
  void TylkoListowane(Edytor& e);
  TFormDane& okno_;
  EdycjaOkna& edycja_;
  Edytor& e_;
};

// The listed bars turned into cables with no force limit: kind 3, force 0,
// no hinges at their ends. Hidden bars are left; returns how many changed.
int ZamienNaCiegna(Edytor& e, const std::vector<std::int32_t>& prety);

}  // namespace qd6::edytor
