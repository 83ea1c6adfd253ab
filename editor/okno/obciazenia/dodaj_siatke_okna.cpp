// "Dodaj siatkę" of the value menus of pressures, temperatures and
// shrinkage: the items show and switch the main window's mesh display, so
// the element mesh is drawn together with the colours or prisms of the
// values.
#include "editor/okno/obciazenia/obciazenia_okna.h"
#include "editor/okno/okno_dane.h"

namespace qd6::edytor {

void ObciazeniaOkna::PodlaczDodajSiatke() {
  for (ui::MenuItem* m : {&DodajSiatkeCis, &DodajSiatkeT, &DodajSiatkeSkurcz})
    m->OnClick = [this, m](ui::Component*) {
      okno_.PokazOczka.Click();
      m->SetChecked(okno_.PokazOczka.Checked());
    };
  // Each menu decides when its item is offered after its own popup rules.
  auto poPopupie = [this](ui::PopupMenu& menu, auto widoczne, ui::MenuItem& pozycja) {
    auto poprzedni = menu.OnPopup;
    menu.OnPopup = [this, poprzedni, widoczne, &pozycja](ui::Component* c) {
      if (poprzedni) poprzedni(c);
      pozycja.SetVisible(widoczne());
      pozycja.SetChecked(okno_.PokazOczka.Checked());
    };
  };
  const auto powloka = [this] {
    return e_.Naglowek().TypModelu == TypModeluZadania::Powloka && e_.LiczbaPlaskich() > 0;
  };
  poPopupie(PopupMenuCis, [this, powloka] {
    return powloka() && (KoloryCis.Checked() || SlupkiCis.Checked()) && e_.BiezacySchemat.Ciagle != 0;
  }, DodajSiatkeCis);
  poPopupie(okno_.PopupMenuTermika, [this, powloka] { return powloka() && KoloryTer.Checked(); }, DodajSiatkeT);
  poPopupie(PopupMenuSkurcz, [this] { return e_.LiczbaPlaskich() > 0; }, DodajSiatkeSkurcz);
}

}  // namespace qd6::edytor
