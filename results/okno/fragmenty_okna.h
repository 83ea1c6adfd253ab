#pragma once
// The fragment commands of the results window: the button "Fragment" and
// its menu (the whole model, plane elements only, bars only, the window
// pick, the mesh outline, the removed part, the whole extent, the
// structure of the current variant, the undo of a choice) and the
// keep-or-remove menu after a picked fragment.
#include <functional>
#include <optional>
#include <vector>

#include "ui/menu.h"
#include "ui/geometria.h"
#include "ui/klawisze.h"

namespace qd6::wyniki {

class TFormWyniki;
struct Wyniki;

struct FragmentyOkna {
  FragmentyOkna(Wyniki& w, TFormWyniki& okno);
  ~FragmentyOkna();
  TFormWyniki& Okno;
  Wyniki& w_;

  ui::PopupMenu PopupMenuFragment;
  ui::MenuItem CalyModelFrag{&PopupMenuFragment, "CalyModelFrag", "[C] Cały model"};
  ui::MenuItem TylkoPlaskie{&PopupMenuFragment, "TylkoPlaskie", "tylko Powłoki"};
  ui::MenuItem TylkoBelki{&PopupMenuFragment, "TylkoBelki", "tylko Pręty"};
  ui::MenuItem FragOkno{&PopupMenuFragment, "FragOkno", "Wybór obszaru"};
  ui::MenuItem PokazUsunFrag{&PopupMenuFragment, "PokazUsunFrag", "Pokaż usunięte"};
  ui::MenuItem CofnijF{&PopupMenuFragment, "CofnijF", "Cofnij"};
  ui::MenuItem AktualnyFrag{&PopupMenuFragment, "AktualnyFrag", "Aktualny"};
  ui::MenuItem PokazCalyFrag{&PopupMenuFragment, "PokazCalyFrag", "Pokaż cały"};
  ui::MenuItem ZarysModelu{&PopupMenuFragment, "ZarysModelu", "Zarys siatki"};
  ui::PopupMenu PopupMenuZosUs;
  ui::MenuItem ZostawFrag{&PopupMenuZosUs, "ZostawFrag", "Zostawić"};
  ui::MenuItem UsunFrag{&PopupMenuZosUs, "UsunFrag", "Usunąć"};

  // "Fragment": the menu at the mouse.
  void LabelFragmentClick();
  void CalyModelFragClick();
  void TylkoPlaskieClick();
  void TylkoBelkiClick();
  void FragOknoClick();
  // The window pick of a fragment begins ("Wybierz fragment").
  void WybierzFragmentOknem();
  // "Zostawić" or "Usunąć" after the pick.
  void ZostawUsunClick(bool zostaw);
  void PokazCalyFragClick();
  void PokazUsunFragClick();
  void AktualnyFragClick();
  void CofnijClick();
  // The mouse while the fragment's window is dragged; true when it took
  // the event.
  bool Mysz(bool wDol, ui::MouseButton b, int x, int y);

  // Run once after a picked fragment has been applied (the steel shell's
  // new place), then dropped.
  std::function<void()> PoWyborze;

 private:
  // The picture again over the shown part: maxima, zoom 1, scale, centre.
  void Odswiez();
  // The fragment's button and status panel for a fragment shown ("napis").
  void OznaczFragment(const char* napis);
  void ZaznaczRodzaj(ui::MenuItem* rodzaj);
  void TylkoJedenRodzaj(bool plaskie);
  void UstawMenuFragmentu();
  bool WyborFragmentu = false;
  std::optional<ui::TPoint> poczatek_;
  std::vector<std::int32_t> ZbiorWyboru;
  ui::TPoint PunktMenu{};
};

}  // namespace qd6::wyniki
