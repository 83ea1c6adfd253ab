#pragma once
// The shell menu PopupMenuBetPow of the RC design: the code of a shell's
// design ("Wg PN-B", "Wg PN-EN", "Inny algorytm") and the kind of region
// of a new place. A shell without design sets opens it from "Żelbet SGN"
// with the code items hidden. "Obszar prosty" starts the pick of a flat
// region: nodes clicked on the model until "Zakończ", the first three of
// which give the plane and the x axis of the reinforcement; the place's
// data dialog and the shell run follow. "Kołowy" picks three nodes on an
// arc: their centre is the pole of the place's polar bars, their plane the
// place's. "Walec" picks three nodes on an arc, "Stożek" three on its
// base circle and a fourth on a generatrix: the nodes on that surface
// become the fragment shown, the circle's centre the set's, and
// "Zakończ" gives the shown elements a place whose bars run round the
// axis.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/rekordy_zbrojenia_plyt.h"
#include "results/okno/plaskie/plaskie_okna.h"

namespace qd6::wyniki {

class TFormWyniki;
struct Wyniki;
struct ZelbetOkna;

struct ObszarPowlokiOkna {
  ObszarPowlokiOkna(Wyniki& w, TFormWyniki& okno, ZelbetOkna& zelbet);
  ~ObszarPowlokiOkna();
  Wyniki& w_;
  TFormWyniki& Okno;
  ZelbetOkna& Zelbet;
  MenuWarstwyPlaskiej Menu;  // PopupMenuBetPow
  ui::MenuItem* Pozycja(const std::string& nazwa) const { return Menu.Pozycja(nazwa); }

  // The menu at the mouse: with the code items, or only the region items
  // (a new place, whose code stays the task's).
  void PokazMenu(bool zKodami);
  // The mouse over the picture while the region pick runs; true when the
  // event was the pick's.
  bool Mysz(bool wDol, int x, int y);
  // "Markery" of this menu and of "Nowe miejsce": the marked elements
  // designed with the shell data of the place.
  void MarkeryZelbClick();
  bool TrwaWybor = false;
  bool Biegun = false;  // the pick is that of the centre of polar bars
  // The pick of a cylinder (2) or a cone (3), 0 otherwise; whether its
  // surface has been applied to the fragment.
  std::uint8_t Powierzchnia = 0;
  bool PowierzchniaWybrana = false;
  std::vector<std::int32_t> Wezly;  // picked nodes, positions from 1
  bool IkonyPrzed = false;          // the node icons before the pick
  // The element marks before a stress pick marked the pickable elements.
  std::vector<std::uint8_t> IkonyPlaskichPrzed;

 private:
  // The pick of three nodes on an arc, whose centre becomes the pole of
  // the plate data ("Szukaj środka" of the data dialog).
  void WybierzBiegun();
  void Pow_KolowyClick();
  void Kolowy1Click();
  // "Walec" and "Stożek" (uklad 2 and 3) of this menu, on the fragment
  // shown, and of "Nowe miejsce", on the elements of the design material.
  void Pow_PowierzchniaClick(std::uint8_t uklad);
  void Powierzchnia1Click(std::uint8_t uklad);
  void ZacznijWyborPowierzchni(std::uint8_t uklad);
  // The picked nodes complete the surface: its nodes kept as the fragment,
  // its base circle's centre in the current set. False while the pick
  // goes on (too few nodes, or a refused surface whose nodes are dropped).
  bool ZastosujPowierzchnie();
  // "Zakończ" before the surface was found: no place, the place shown
  // before the pick current again.
  void PorzucWyborPowierzchni();
  // "Obszar prosty" of "Nowe miejsce": the elements of the design material
  // shown (unless the shell's "Fragment" chose them), then the plane of the
  // new place picked among them.
  void ObszarProsty1Click();
  void ZacznijWyborWezlow(bool biegun, ui::MenuItem& sposob, const std::string& komunikat);
  // "Zakończ" of that pick; false while fewer than three nodes are picked.
  bool ZakonczBiegun();
  void KodClick(std::uint8_t kod);
  void Pow_ProstyClick();
  // The region kinds whose reinforcement directions are not built here.
  void RegionNiezbudowany(bool TMenuZelbetu::*pozycja);
  void ZaznaczRegion(bool TMenuZelbetu::*pozycja);
  // The code of the ticked code item; none ticked: the task's.
  std::uint8_t KodZaznaczony() const;
  void WybierzMiejsceZbrojenia();
  // The window pick of elements that take typed in-plane stresses.
  // The pick of the elements that take typed stresses, or (odczyt) of
  // those whose typed stress is read out.
  void WybierzNaprezeniaZadane(bool odczyt = false);
  void ZakonczWybor();
  // The current place before "Nowe miejsce" > "Kołowy": the pick that
  // ends without a new place gives it back, so that the shown
  // reinforcement keeps its own place's number, list and data.
  struct MiejscePrzedWyborem {
    std::int32_t NrMiejsca;
    std::vector<std::int32_t> BiezaceMiejsca;
    TZbrojenieObszaru Dane;
  };
  std::optional<MiejscePrzedWyborem> MiejscePrzed;
};

}  // namespace qd6::wyniki
