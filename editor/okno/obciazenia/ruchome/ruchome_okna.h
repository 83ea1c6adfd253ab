#pragma once
// The window side of the moving loads and field forces: the items of the load menu (the
// submenu "Obc. ruchome" with the road, railway and user vehicles, a new
// track for the last vehicle, the deletion of one track or of every moving
// load), the vehicle dialogs, and the pick of the track that runs the
// generator; the field forces given one by one.
#include <memory>
#include <vector>

#include "common/rekordy_obciazen.h"
#include "ui/menu.h"
#include "ui/przyciski.h"

namespace qd6::edytor {

class TFormDane;
struct Edytor;

class RuchomeOkna {
 public:
  RuchomeOkna(TFormDane& okno, Edytor& e);

  ui::MenuItem ObcRuchome;
  ui::MenuItem DrogoweObc;
  ui::MenuItem KolejoweObc;
  ui::MenuItem DowolneObc;
  ui::MenuItem NowyTorDow;
  ui::MenuItem PokazTory;
  ui::MenuItem UsunTorJazdy;
  ui::MenuItem UsunRuchome;
  // "Opis obc.ruchom..": the report of the definition (one, or a submenu
  // of one item a definition).
  ui::MenuItem ListaRuchu;
  ui::MenuItem ListaRuchuDow;
  // The report of definition `numer` (1-based) of .DRU in the listing
  // window "Definicja sił ruchomych".
  void PokazDefinicje(int numer);
  // "Siła polowa.." of the point-force menu: field forces of the open case
  // given one by one at their points until "Koniec".
  ui::MenuItem ZadajSilyP;
  bool ZadajSilyPolowe();
  // The menu of the case's moving or field forces (the load panel's
  // "Ruchome" / "Siły polowe"): "Dodaj siłę.." adds forces one by one,
  // "Usuń wszystkie" deletes those of the kind the button shows.
  ui::PopupMenu PopupMenuRuchome;
  ui::MenuItem DodajRuch;
  ui::MenuItem UsunAllRuch;
  // "Usuń wybrane", "Edytuj siłę..": a window pick of the case's moving
  // forces (or, without them, its field forces); a force is picked when its
  // sketch point lies strictly inside the window. Deleted forces go at
  // once; the first picked one is edited in its dialog.
  ui::MenuItem UsunRuch;
  ui::MenuItem EdytujRuch;
  // "Przesuń siły..": the picked forces moved in the node-shifting dialog.
  ui::MenuItem PrzesunSily;
  // "Opis sił" (the forces described on the sketch), "Odczyt sił" (a
  // window pick of forces whose values are then shown) and its "Pokaż
  // odczyty".
  ui::MenuItem OpisSilPol;
  ui::MenuItem OdczytSilPol;
  ui::MenuItem PokazOdczytyPol;
  // With more than 20 field forces "Opis sił" is the submenu of all of
  // them, those above a limit, and the limit asked for.
  ui::MenuItem OpisSilPolMenu;
  ui::MenuItem AllSilyPol;
  ui::MenuItem WiekszychPol;
  ui::MenuItem GranicaPol;
  // "Siły poza siatką": the labels of the field forces left outside the
  // model, offered while there are such forces.
  ui::MenuItem OpisSilOpu;
  // "Lista sił": a window pick of the case's moving forces (or, without
  // them, its field forces), the forces in it, edges included, listed.
  ui::MenuItem ListaSilPolowych;
  void RozpocznijListeSil();
  void PokazMenuSilRuchomych();
  // Forces given one by one in the moving-force dialog until "Koniec": in
  // a generated case moving forces (the vertical force downwards), else
  // field forces.
  bool DodajSilyRuchome();
  // The current force of the force dialogs.
  TSilaPola BiezacaSila{};

  // The definition being made or last read (the vehicle record).
  TObcDrogowe Definicja{};

  // "Drogowe..", "Kolejowe.." and, for the user's vehicle or a new track of
  // the last vehicle, `NowyTorJazdy`: the dialog, then the track pick.
  bool ZadajObciazenieDrogowe();
  bool ZadajObciazenieKolejowe();
  bool NowyTorJazdy();

 private:
  // Shells: the part the track runs on (bars or plane elements) chosen
  // and kept in the task header; false when the user has not chosen.
  bool ElementyToru();
  // The dialog at the stored place; false when cancelled.
  bool Pokaz(ui::Form& d);
  // The track pick of the definition's last track: two points for a
  // straight track, three for an arc; the generator runs on them.
  void WybierzTor();
  void OdswiezMenu();
  // "Pokaz tory jazdy" checked or not, and the sketch's tracks with it.
  void UstawPokazTory(bool pokaz);
  // The definitions of .DRU (empty without the file or when it is
  // damaged, which `komunikat` reports).
  std::vector<TObcDrogowe> Definicje(bool komunikat = true);
  // False, with the system's message, for a damaged .DRU: no command adds
  // a track to it.
  bool DefinicjeCzytelne();
  // The force worked into the case: located, placed (with the question
  // when one is at its place), its bar divided into parts of 1 m.
  bool PrzylozSile(const TSilaPola& s, bool ruchoma);
  // The load panel's button of these forces: "Siły polowe" or "Ruchome".
  bool PrzyciskPolowych() const;
  // The pick of forces for deleting (1) or editing (2), and what follows.
  void WybierzSily(int rodzaj);
  void PoWyborzeSil(int rodzaj);
  void EdytujSileRuchoma(TSilaPola& s);
  void EdytujSilePolowa(TSilaPola& s);
  void PrzesunWybraneSily();
  // After the move: each picked force (its list, 0 moving, 1 field, 2 kept
  // outside the model, and its place) moved off every element goes outside
  // the model, one moved back onto an element joins the case.
  void PrzeniesSilyPolowe(const std::vector<std::pair<int, std::size_t>>& wybrane);
  // A shell with plane elements shown as "tylko Powłoki": forces are given
  // at points of its plane elements.
  void TylkoPowloki();

  TFormDane& okno_;
  Edytor& e_;
  std::vector<std::unique_ptr<ui::MenuItem>> usunTory_;
  std::vector<std::unique_ptr<ui::MenuItem>> opisyTorow_;
};

}  // namespace qd6::edytor
