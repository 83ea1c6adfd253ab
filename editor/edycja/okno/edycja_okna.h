#pragma once
// The window side of geometry editing: the bar, node and hinge menus of the
// main window's "Elementy", "Węzły" and "Przeguby" buttons, the selection
// popup, the mouse picks on the sketch turned into the commands' clicks, the
// prompt band and the picked items drawn over the sketch.
#include <functional>
#include <string>

#include "ui/kontrolki.h"
#include "ui/menu.h"

namespace qd6::edytor {

class TFormDane;
struct Edytor;

class EdycjaOkna {
 public:
  explicit EdycjaOkna(TFormDane& okno);

  // "Elementy" (bars).
  ui::PopupMenu PopupMenuPrety;
  ui::MenuItem DodajPret;
  ui::MenuItem PodzielElem;
  ui::MenuItem PowielBelki;
  ui::MenuItem CofnijBelki;
  // "Węzły".
  ui::PopupMenu PopupMenuWezly;
  ui::MenuItem PolaczWez;
  ui::MenuItem RazemWez;
  ui::MenuItem PrzesunWez;
  ui::MenuItem LustroWez;
  ui::MenuItem LustroProstopadle;
  // "Elementy" of a wall, plate or axisymmetric model (plane elements).
  ui::PopupMenu PopupMenuPlyty;
  ui::MenuItem Czworokat;
  // "Przeguby".
  ui::PopupMenu PopupMenuPrzeguby;
  ui::MenuItem BelkowyPrg;
  // The selection popup of a running pick.
  ui::PopupMenu PopupMenuWybor;
  ui::MenuItem OknoWybor;
  ui::MenuItem OdcinekWybor;
  ui::MenuItem LamanaWybor;
  ui::MenuItem WielokatWybor;
  ui::MenuItem BelkiCiagle;
  ui::MenuItem ZakonczWybor;

  // The new-bar chain that the start of a new frame leaves waiting for its
  // first node.
  void RozpocznijDodawaniePretow(bool zDialogiem);
  // A node pick that hands every pick's nodes to `wykonaj` until "Zakończ".
  void RozpocznijWyborWezlow(const std::string& prompt, std::function<void()> wykonaj);
  // A bar pick that runs `wykonaj` after every pick (ZbiorWyboru holds the
  // picked bars, the pick rectangle stays in the editing state) until
  // "Zakończ".
  void RozpocznijWyborPretow(const std::string& prompt, std::function<void()> wykonaj);

 private:
  // The mirror: the question about load cases, the check of "Lustro
  // prostopadłe", then the node pick.
  void RozpocznijLustro(bool prostopadle);
  void OdbijWybraneWezly(Edytor& e);

 private:
  TFormDane& okno_;
  ui::MouseEvent mouseDownWidoku_, mouseUpWidoku_;
  ui::NotifyEvent zakonczWidoku_, malujWidoku_;
  ui::TPoint nacisniecie_{};
  bool gumka_ = false;

  void PodlaczPrzyciski();
  void PodlaczMysz();
  void Rozpocznij(Edytor& e, int polecenie, const char* prompt);
  void UstawNarzedzie(Edytor& e, int narzedzie);
  void Klikniecie(Edytor& e);
  void PunktKlikniecia(Edytor& e, int x, int y);
  void Zakoncz();
  void PoZmianie(Edytor& e);
  void Prompt(const std::string& tekst);
  void RysujWybrane();
};

}  // namespace qd6::edytor
