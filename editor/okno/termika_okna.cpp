// The face items of the temperature menu: "Strona (+)" and "Strona (-)".
#include "common/typ_modelu.h"
#include "editor/edytor.h"
#include "editor/okno/obciazenia_okna.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/rysunek_obciazen.h"

namespace qd6::edytor {

void ObciazeniaOkna::PodlaczStronyTemperatur() {
  for (ui::MenuItem* m : {&StronaPlus, &StronaMinus}) {
    m->SetRadioItem(true);
    m->SetGroupIndex(5);
    m->SetVisible(false);
  }
  // A new window draws the face (+).
  StronaTemperaturPlus() = true;
  StronaPlus.SetChecked(true);
  StronaMinus.SetChecked(false);
  auto wybierz = [this](bool plus) {
    StronaTemperaturPlus() = plus;
    StronaPlus.SetChecked(plus);
    StronaMinus.SetChecked(!plus);
    okno_.PaintBoxSzkic.Invalidate();
  };
  StronaPlus.OnClick = [wybierz](ui::Component*) { wybierz(true); };
  StronaMinus.OnClick = [wybierz](ui::Component*) { wybierz(false); };
  auto poprzedni = okno_.PopupMenuTermika.OnPopup;
  okno_.PopupMenuTermika.OnPopup = [this, poprzedni](ui::Component* c) {
    if (poprzedni) poprzedni(c);
    Edytor& e = StanEdytora();
    const bool widoczne = StronyTemperaturDostepne(e);
    StronaPlus.SetVisible(widoczne);
    StronaMinus.SetVisible(widoczne);
    const bool prety = e.LiczbaPretow() > 0, plaskie = e.LiczbaPlaskich() > 0;
    if (prety && !plaskie) {
      StronaPlus.SetCaption("Na górze +y`");
      StronaMinus.SetCaption("Na dole -y`");
    } else if (prety) {
      StronaPlus.SetCaption("Strona (+)/+y`");
      StronaMinus.SetCaption("Strona (-)/-y`");
    } else {
      StronaPlus.SetCaption("Strona (+)");
      StronaMinus.SetCaption("Strona (-)");
    }
    StronaPlus.SetChecked(StronaTemperaturPlus());
    StronaMinus.SetChecked(!StronaTemperaturPlus());
  };
}

}  // namespace qd6::edytor
