#pragma once
// The two fixed legends of the steel and timber design layers in the
// results window: PanelWymLegenda ("Nośność", the capacity ratios) and
// PanelKlasy ("Klasy", the section classes). The bar map shows one of them
// while the legend is wanted; their corner buttons move them into a corner
// of the picture, their close buttons hide them.
#include <array>
#include <memory>
#include <vector>

#include "ui/kontrolki.h"
#include "ui/pojemniki.h"
#include "ui/przyciski.h"

namespace qd6::wyniki {

class TFormWyniki;
struct Wyniki;
struct PowierzchnieOkna;

struct LegendyProjektuOkna {
  LegendyProjektuOkna(Wyniki& w, TFormWyniki& okno, PowierzchnieOkna& powierzchnie);
  ~LegendyProjektuOkna();
  Wyniki& w_;
  TFormWyniki& Okno;
  PowierzchnieOkna& Powierzchnie;

  std::unique_ptr<ui::Label> LabelWym, LabelWymMax, LabelKlasy;
  std::vector<std::unique_ptr<ui::Panel>> PanelWym, PanelKl;  // PanelWym1 (bottom) ..6, PanelKl1..4
  std::vector<std::unique_ptr<ui::Label>> EtykietyWym, EtykietyKl;
  std::unique_ptr<ui::SpeedButton> SpeedButtonWymZamknij, SpeedButtonWymLG, SpeedButtonWymPg, SpeedButtonWymLd,
      SpeedButtonWymPd;
  std::unique_ptr<ui::SpeedButton> SpeedButtonKlasyZmknij, SpeedButtonKlasyLg, SpeedButtonKlasyPg,
      SpeedButtonKlasyLd, SpeedButtonKlasyPd;

  // The legend of the shown design layer: the section classes or the
  // capacities, in the colours the bar map gives their classes.
  void Pokaz(bool klasy);
  // The eight corner buttons of the two panels shown.
  void PokazPrzyciski();

 private:
  void UstawRog(bool klasy, int rog);
};

}  // namespace qd6::wyniki
