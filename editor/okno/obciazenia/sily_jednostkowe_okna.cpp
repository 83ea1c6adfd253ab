#include "editor/okno/obciazenia/sily_jednostkowe_okna.h"

#include <algorithm>
#include <string>

#include "editor/edytor.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/obciazenia/panel_obciazen.h"

namespace qd6::edytor {

namespace ob = obciazenia;

SilyJednostkoweOkna::SilyJednostkoweOkna(TFormDane& okno, Edytor& e)
    : SilyJednostkowe(&okno.PopupMenuSilyS, "SilyJednostkowe", "Siły jednostkowe"),
      KierunekX(&okno.PopupMenuSilyS, "KierunekX", "W kierunku X"),
      KierunekY(&okno.PopupMenuSilyS, "KierunekY", "W kierunku Y"),
      KierunekZ(&okno.PopupMenuSilyS, "KierunekZ", "W kierunku Z"),
      okno_(okno),
      e_(e) {
  SilyJednostkowe.OnClick = [this](ui::Component*) { ZadajSilyJednostkowe(ob::JednostkowaZ); };
  KierunekX.OnClick = [this](ui::Component*) { ZadajSilyJednostkowe(ob::JednostkowaX); };
  KierunekY.OnClick = [this](ui::Component*) { ZadajSilyJednostkowe(ob::JednostkowaY); };
  KierunekZ.OnClick = [this](ui::Component*) { ZadajSilyJednostkowe(ob::JednostkowaZ); };
  KierunekZ.SetChecked(true);
  // The unit forces give new cases: offered while a case is edited.
  okno_.PopupMenuSilyS.OnPopup = [this, dalej = okno_.PopupMenuSilyS.OnPopup](ui::Component* c) {
    if (dalej) dalej(c);
    const bool edycja = e_.Tryb != TrybSchematu::Pokaz && e_.AktualnySchemat > 0;
    for (ui::MenuItem* m : {&SilyJednostkowe, &KierunekX, &KierunekY, &KierunekZ}) m->SetVisible(edycja);
  };
  okno_.SpeedButtonZakoncz.OnClick = [this, dalej = okno_.SpeedButtonZakoncz.OnClick](ui::Component* c) {
    const bool jednostkowe = tryb_;
    tryb_ = false;
    if (dalej) dalej(c);
    if (jednostkowe) ZapiszIZamknij();
  };
}

void SilyJednostkoweOkna::ZadajSilyJednostkowe(ob::KierunekJednostkowej kierunek) {
  if (e_.AktualnySchemat < 1) return;
  kierunek_ = kierunek;
  KierunekX.SetChecked(kierunek == ob::JednostkowaX);
  KierunekY.SetChecked(kierunek == ob::JednostkowaY);
  KierunekZ.SetChecked(kierunek == ob::JednostkowaZ);
  // A new direction while the pick runs only turns the forces picked next.
  if (tryb_) {
    Podpowiedz();
    return;
  }
  if (e_.Naglowek().TypModelu == Powloka && e_.LiczbaPlaskich() > 0) okno_.TylkoPlytyClick();
  sily_ = {};
  EdycjaOkna& ed = *okno_.EdycjaGeometrii;
  ed.RozpocznijWyborWezlow("", [this] {
    if (e_.ZbiorWyboru.empty()) return;
    ob::PrzypiszSilyJednostkowe(e_, kierunek_, sily_);
    okno_.Przerysuj();
  });
  // The pick's start ends any mode before it; this one is the unit forces'.
  tryb_ = true;
  Podpowiedz();
  const auto n = static_cast<std::size_t>(std::max(e_.LiczbaWezlow(), 0));
  e_.Edycja.WezelDoWyboru.assign(n, 0);
  for (std::size_t k = 0; k < n && k < e_.WidoczneWezly.size(); ++k) e_.Edycja.WezelDoWyboru[k] = e_.WidoczneWezly[k];
  okno_.Przerysuj();
}

void SilyJednostkoweOkna::Podpowiedz() {
  const char litera = kierunek_ == ob::JednostkowaX ? 'X' : kierunek_ == ob::JednostkowaY ? 'Y' : 'Z';
  okno_.EdycjaGeometrii->UstawPrompt(std::string("Siły jednostkowe ") + litera + " - wybierz węzły");
}

void SilyJednostkoweOkna::ZapiszIZamknij() {
  const ob::SilyJednostkowe sily = std::move(sily_);
  sily_ = {};
  if (sily.Sily.empty()) return;
  if (ob::ZapiszSilyJednostkowe(e_, sily) < 0) return;  // the failure was shown; the open case stays
  // The open case is closed as "Koniec obc." closes it; none is current.
  if (okno_.PrzyciskiObciazen) okno_.PrzyciskiObciazen->KoniecObc();
  e_.AktualnySchemat = 0;
  okno_.Przerysuj();
}

}  // namespace qd6::edytor
