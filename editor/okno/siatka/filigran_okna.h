#pragma once
// The "Filigran" button of the main window: in filigree plates the zones
// where the support moment Ms is reduced by a given percentage, in walls
// the plane-strain zones. Its menu shows the zones and how ("Kolory",
// "Słupki", "Brzegi"), gives them to picked plane elements, removes them
// from picked elements or everywhere, and reads their values out.
#include <cstdint>
#include <vector>

#include "ui/menu.h"

namespace qd6::edytor {

class TFormDane;
struct Edytor;

// The zone mark and value of the picked plane elements: with `zadaj` mark
// 1 and the change of Ms, otherwise mark 0 and value 0 (and the element no
// longer offered to the pick). Nothing picked changes nothing; otherwise
// the model is marked changed.
void UstawStrefyFiligranu(Edytor& e, const std::vector<std::int32_t>& elementy, bool zadaj);
// Every zone mark and value cleared, and the plate an ordinary one.
void UsunFiligranWszedzie(Edytor& e);
// The plane elements with a zone mark.
std::int32_t LiczbaStrefFiligranu(const Edytor& e);

class FiligranOkna {
 public:
  FiligranOkna(TFormDane& okno, Edytor& e);
  ui::PopupMenu PopupMenuFiligranu;
  ui::MenuItem PokazMiejsca;    // "Pokaż miejsca"
  ui::MenuItem JakPokazac;      // "Jak pokazać"
  ui::MenuItem KoloryStan;      // "Kolory"
  ui::MenuItem SlupkiStan;      // "Słupki"
  ui::MenuItem LinieStan;       // "Brzegi"
  ui::MenuItem ZadajStrefy;     // "Zadaj PSO" in walls, "Zadaj miejsce.." elsewhere
  ui::MenuItem UsunWszedzie;    // "Usuń wszędzie"
  ui::MenuItem UsunWybrane;     // "Usuń wybrane"
  ui::MenuItem OdczytWartosci;  // "Odczyt wartości"
  ui::MenuItem PokazOdczyty;    // "Pokaż odczyty"

  // The button's command: the zones shown, then the menu, or the
  // assignment at once where nothing is marked yet.
  void MenuFiligranu();

 private:
  TFormDane& okno_;
  Edytor& e_;
  bool Sciana() const;
  void RozpocznijZadawanieStref();
  void RozpocznijUsuwanieStref();
  void RozpocznijOdczytStref();
  // The zones shown or not, the button's colour by whether any is marked.
  void PokazStrefy(bool pokaz);
  void PoZmianie();
  void Zapisz();
  // Only the elements `bierz` takes are offered to the pick.
  template <class F>
  void Oferuj(F bierz);
};

}  // namespace qd6::edytor
