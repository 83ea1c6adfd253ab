#pragma once
// The connection menu of the results window: the kinds of steel connection
// the "Połączenia" button offers, one exclusive choice, and the deletion of
// the places file.
#include "ui/formularz.h"
#include "ui/menu.h"

namespace qd6::wyniki {

struct MenuPolaczen {
  explicit MenuPolaczen(ui::Form* f) : forma(f) {}
  ui::Form* forma;
  ui::PopupMenu PopupMenuPolaczenia{forma, "PopupMenuPolaczenia"};
  ui::MenuItem Ciegno{&PopupMenuPolaczenia, "Ciegno", "Pręt - blacha węzłowa"};
  ui::MenuItem BelkaPodciagZaklad{&PopupMenuPolaczenia, "BelkaPodciagZaklad", "Belka - Podciąg (zakładkowe)"};
  ui::MenuItem BelkaSlupZaklad{&PopupMenuPolaczenia, "BelkaSlupZaklad", "Belka - Słup (zakładkowe)"};
  ui::MenuItem BelkaBelkaZaklad{&PopupMenuPolaczenia, "BelkaBelkaZaklad", "Belka - Belka (zakładkowe)"};
  ui::MenuItem ZakladkoweAuto{&PopupMenuPolaczenia, "ZakladkoweAuto", "Zakładkowe - automat"};
  ui::MenuItem Kreska1{&PopupMenuPolaczenia, "N1", "-"};
  ui::MenuItem BelkaBlachaPodciag{&PopupMenuPolaczenia, "BelkaBlachaPodciag", "Belka - Blacha - Podciąg"};
  ui::MenuItem BelkaBlachaSlup{&PopupMenuPolaczenia, "BelkaBlachaSlup", "Belka - Blacha - Słup"};
  ui::MenuItem ScinaneAuto{&PopupMenuPolaczenia, "ScinaneAuto", "Scinane - automat"};
  ui::MenuItem Kreska2{&PopupMenuPolaczenia, "N2", "-"};
  ui::MenuItem Rurkowe{&PopupMenuPolaczenia, "Rurkowe", "Rurkowe"};
  ui::MenuItem Kreska3{&PopupMenuPolaczenia, "N3", "-"};
  ui::MenuItem BelkaBelkaDoczola{&PopupMenuPolaczenia, "BelkaBelkaDoczola", "Belka - Belka (doczołowe)"};
  ui::MenuItem BelkaSlupDoczola{&PopupMenuPolaczenia, "BelkaSlupDoczola", "Belka - Słup (doczołowe)"};
  ui::MenuItem DoczoloweAuto{&PopupMenuPolaczenia, "DoczoloweAuto", "Doczołowe - automat"};
  ui::MenuItem Kreska4{&PopupMenuPolaczenia, "N4", "-"};
  ui::MenuItem SciagRurowy{&PopupMenuPolaczenia, "SciagRurowy", "Ściąg Rurowy"};
  ui::MenuItem Kreska5{&PopupMenuPolaczenia, "N5", "-"};
  ui::MenuItem StopaSlupa{&PopupMenuPolaczenia, "StopaSlupa", "Stopa słupa"};
  ui::MenuItem Kreska6{&PopupMenuPolaczenia, "N6", "-"};
  ui::MenuItem UsunPlikPolaczen{&PopupMenuPolaczenia, "UsunPlikPolaczen", "Usuń plik z miejscami połączeń"};
};

}  // namespace qd6::wyniki
