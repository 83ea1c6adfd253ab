#pragma once
// The "Więzy" button's menu: degrees of freedom taken away at picked nodes
// ("Definicja stopni..") and pairs of dependent nodes ("Węzły zależne.."),
// deleting them all or at picked nodes, and the display switches that hold
// or write back the records. The records are in editor/podpory/wiezy.
#include "ui/menu.h"

namespace qd6::edytor {

class TFormDane;
struct Edytor;

class OknoWiezow {
 public:
  OknoWiezow(TFormDane& okno, Edytor& e);

  ui::PopupMenu PopupMenuWiezy;
  ui::MenuItem Symetrie;
  ui::MenuItem Definicja;
  ui::MenuItem UsunWszystkieSt;
  ui::MenuItem UsunWybraneSt;
  ui::MenuItem PokazWiezy;
  ui::MenuItem OdczytStopni;
  ui::MenuItem ListaStopni;
  ui::MenuItem PokazOdczytyStopni;
  ui::MenuItem WezlyZalezne;
  ui::MenuItem UsunWezlyZalAll;
  ui::MenuItem UsunWezlyZalWyb;
  ui::MenuItem PokazZalezne;
  ui::MenuItem OdczytZaleznych;
  ui::MenuItem ListaWezlowZal;
  ui::MenuItem PokazOdcZaleznych;

 private:
  TFormDane& okno_;
  Edytor& e_;
  // Item visibility as the menu opens (records held but not yet in their
  // file are written first).
  void MenuWiezow();
  // "Symetria": the pick of the symmetry element by the model type's tool,
  // then its fixed components at the picked nodes.
  void RozpocznijSymetrie();
  void DefiniujStopnie();
  void DefiniujWezlyZalezne();
  void UsunWiezy(bool wszystkie);
  void UsunWezlyZalezne(bool wszystkie);
  void UsunRekordy(bool wszystkie, bool zaleznosci);
  // After a change: the records written, "Więzy" purple while a file
  // holds any, the sketch redrawn.
  void Zapisane(Edytor& e);
  // Only the nodes of the records can be picked.
  void WezlyRekordow(Edytor& e, bool zaleznosci);
  // "Pokaż symetrie" and "Pokaż zależne" checked or not, with what the
  // sketch shows.
  void PokazSymetrie(bool pokaz);
  void PokazWezlyZalezne(bool pokaz);
  // "Odczyt stopni" / "Lista stopni" (and the same for the pairs): a pick
  // of the nodes that carry records, whose read-outs stay on the sketch,
  // or whose list is shown once.
  void OdczytajWiezy(bool zaleznosci, bool lista);
};

}  // namespace qd6::edytor
