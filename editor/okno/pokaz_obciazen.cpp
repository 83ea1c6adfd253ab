// "Pokaż obciążenia" and "Pokaż wybrany (n)" of the load menu: a case opened
// to be shown only. Its loads are drawn and summed on the sketch; the panel
// offers the kinds the case holds, their menus only what views, and "Zmień
// obc." turns the case into an edited one.
#include <string>

#include "editor/edytor.h"
#include "editor/okno/obciazenia_okna.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/okno_obciazen.h"

namespace qd6::edytor {

void ObciazeniaOkna::PodlaczPokazObciazen() {
  PokazObc.OnClick = [this](ui::Component*) { PokazObciazenia(okno_, e_); };
  PokazWybrany.OnClick = [this](ui::Component*) {
    OtworzSchematWOknie(okno_, e_, e_.Naglowek().AktualnySchemat, TrybSchematu::Pokaz);
  };
  auto poprzedni = okno_.PopupMenuObc.OnPopup;
  okno_.PopupMenuObc.OnPopup = [this, poprzedni](ui::Component* c) {
    if (poprzedni) poprzedni(c);
    const TNaglowekZadania& h = e_.Naglowek();
    const std::int32_t n = h.LiczbaSchematow;
    PokazObc.SetVisible(n > 0);
    PokazObc.SetCaption(n > 1 ? "Pokaż obciążenia.." : "Pokaż obciążenia");
    PokazObc.SetChecked(e_.AktualnySchemat > 0 && e_.Tryb == TrybSchematu::Pokaz);
    // The case shown last (header offset 224).
    PokazWybrany.SetCaption("Pokaż wybrany (" + std::to_string(h.AktualnySchemat) + ")");
    PokazWybrany.SetVisible(h.AktualnySchemat > 0 && h.AktualnySchemat <= n && n > 1 && okno_.SpeedButtonMenu.Down());
  };
}

}  // namespace qd6::edytor
