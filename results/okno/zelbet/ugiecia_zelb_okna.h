#pragma once
// The serviceability deflections of reinforced-concrete plates in the
// results window: the "Ugięcia SGU" button, its menu (PopupMenuUgZelb: the
// layer of influence, the presentation of the factors, the strip method
// and the iterative method), the picks of the strip method (a node, then
// the element of influence) and its step chooser "Metoda pasma".
#include <string>

#include "results/okno/okno_przeciagane.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "ui/formularz.h"
#include "ui/przyciski.h"

namespace qd6::wyniki {

class TFormWyniki;
struct Wyniki;

// The step chooser after a strip-method result: each button leaves its
// choice (1 new place, 2 list, 3 draw, 4 finish) and closes the window.
class TFormPasmo : public ui::Form {
 public:
  ui::SpeedButton SpeedButtonNowe{this, "SpeedButtonNowe"};
  ui::SpeedButton SpeedButtonLista{this, "SpeedButtonLista"};
  ui::SpeedButton SpeedButtonRys{this, "SpeedButtonRys"};
  ui::SpeedButton SpeedButtonKoniec{this, "SpeedButtonKoniec"};
  explicit TFormPasmo(int& wybor);
};

struct UgieciaZelbOkna {
  UgieciaZelbOkna(Wyniki& w, TFormWyniki& okno);
  ~UgieciaZelbOkna();
  Wyniki& w_;
  TFormWyniki& Okno;
  MenuWarstwyPlaskiej Menu;
  ui::MenuItem* Pozycja(const std::string& nazwa) const { return Menu.Pozycja(nazwa); }

  void SpeedButtonUgClick();
  // The mouse in the picture while a pick of the method waits; false when
  // none does.
  bool Mysz(bool wDol, ui::MouseButton b, int x, int y);

 private:
  void Zbuduj();
  // The deflection menu after the checks of the design, at the place of
  // the button's click.
  void MenuUgiecZelbetu();
  void UgieciaIterClick();
  // "Ugięcia od skurczu": the data of the derived task, the task written
  // and handed to the solver, which ends this program.
  void UruchomUgieciaOdSkurczu();
  // A derived task (path without extension) made the current one, in its
  // folder, and the solver started on it.
  void UruchomZadaniePochodne(const std::string& sciezka);
  // "Metoda pasma" / "Założenia..": the crack data, then the factors.
  void UgieciaPlytyZarysowanej();
  // "Wybór miejsca" and the layer and presentation items: the factors,
  // then the node pick.
  void WyborPunktuUgClick();
  void StartWyboruWezlaPasma();
  void WybierzWezelPasma(std::int32_t n);
  void UgieciePasma(std::int32_t e);
  // The method left: its picks, its layer flag and its legends.
  void ZakonczPasmo();
  void ZaznaczMenu();
  OknoPrzeciagane przeciagane_;
};

}  // namespace qd6::wyniki
