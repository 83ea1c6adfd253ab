#pragma once
// "Siły jednostkowe" of the point-force menu: nodes picked in the open case
// get a unit force along X, Y or Z ("W kierunku X", "W kierunku Y", "W
// kierunku Z"; "Siły jednostkowe" itself along Z) until "Zakończ", which
// writes one load case a node.
#include "editor/obciazenia/sily_jednostkowe.h"
#include "ui/menu.h"

namespace qd6::edytor {

struct Edytor;
class TFormDane;

class SilyJednostkoweOkna {
 public:
  SilyJednostkoweOkna(TFormDane& okno, Edytor& e);

  ui::MenuItem SilyJednostkowe;
  ui::MenuItem KierunekX;
  ui::MenuItem KierunekY;
  ui::MenuItem KierunekZ;

  // The pick of nodes along `kierunek` started, or (while it runs) turned
  // to that direction.
  void ZadajSilyJednostkowe(obciazenia::KierunekJednostkowej kierunek);

 private:
  void Podpowiedz();
  // "Zakończ" of the pick: the cases written, the open case closed.
  void ZapiszIZamknij();

  TFormDane& okno_;
  Edytor& e_;
  bool tryb_ = false;
  obciazenia::KierunekJednostkowej kierunek_ = obciazenia::JednostkowaZ;
  obciazenia::SilyJednostkowe sily_;
};

}  // namespace qd6::edytor
