// "Pokaż obciążenia" and "Pokaż wybrany (n)" of the load menu: a case opened
// to be shown only. Its loads are drawn and summed on the sketch; the panel
// offers the kinds the case holds, their menus only what views, and "Zmień
// obc." turns the case into an edited one.
#include <string>

#include "editor/edytor.h"
#include "editor/okno/obciazenia/obciazenia_okna.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/obciazenia/okno_obciazen.h"
#include "editor/okno/szkic.h"
#include "editor/obciazenia/naciagi.h"
#include "editor/obciazenia/usuwanie_wezlowych.h"
#include "editor/komunikaty.h"

namespace qd6::edytor {

bool TylkoPokazObciazen(const Edytor& e) { return e.AktualnySchemat > 0 && e.Tryb == TrybSchematu::Pokaz; }

std::pair<bool, bool> PokazanePretyIPlaskie(const Edytor& e) {
  bool prety = false, plaskie = false;
  for (std::int32_t n = 1; n <= static_cast<std::int32_t>(e.ElementyPretowe.size()) && !prety; ++n)
    prety = PretWidoczny(e, n);
  for (std::int32_t n = 1; n <= static_cast<std::int32_t>(e.ElementyPlaskie.size()) && !plaskie; ++n)
    plaskie = ElementPlaskiWidoczny(e, n);
  return {prety, plaskie};
}

bool WybierzPretyLubPowloki(TFormDane& okno, Edytor& e) {
  const auto [prety, plaskie] = PokazanePretyIPlaskie(e);
  // Both kinds shown: the question; closing it abandons the command.
  if (prety && plaskie) return ZapytajPretyLubPowloki(e) != WyborRodzajuElementow::Zamkniete;
  if (prety && !okno.TylkoBelki.Checked()) okno.TylkoBelkiClick();
  if (plaskie && !okno.TylkoPlyty.Checked()) okno.TylkoPlytyClick();
  return prety || plaskie;
}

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

void ObciazeniaOkna::PodlaczPokazuWMenu() {
  {
    auto poprzedni = okno_.PopupMenuTermika.OnPopup;
    okno_.PopupMenuTermika.OnPopup = [this, poprzedni](ui::Component* c) {
      if (poprzedni) poprzedni(c);
      const bool PO = TylkoPokazObciazen(e_);
      const bool trzyma = e_.BiezacySchemat.Temperatury || !e_.Obciazenia.Temperatury.empty();
      const int typ = e_.Naglowek().TypModelu;
      ZadajTermike.SetVisible(!PO);
      for (ui::MenuItem* m : {&okno_.SkalujT1, &UsunWszedzieT, &UsunWybraneT}) m->SetVisible(trzyma && !PO);
      WektoryTer.SetVisible(typ != 2 && typ != 6 && typ != 10);
      WartosciTer.SetVisible(typ >= 8 && typ <= 10 && !KoloryTer.Checked());
      WartosciTer.SetChecked(e_.Rysunek.BezOpisu);
    };
  }
  {
    auto poprzedni = PopupMenuSkurcz.OnPopup;
    PopupMenuSkurcz.OnPopup = [this, poprzedni](ui::Component* c) {
      if (poprzedni) poprzedni(c);
      const bool PO = TylkoPokazObciazen(e_);
      for (ui::MenuItem* m : {&ZadajSkurcz, &UsunAllSkurcz, &UsunWybraneSkurcz, &SkalujSkurcz}) m->SetVisible(!PO);
    };
  }
  {
    auto poprzedni = PopupMenuMont.OnPopup;
    PopupMenuMont.OnPopup = [this, poprzedni](ui::Component* c) {
      if (poprzedni) poprzedni(c);
      const bool PO = TylkoPokazObciazen(e_);
      for (ui::MenuItem* m : {&ZadajMont, &UsunAllMont, &UsunWybraneMont, &SkalujMont}) m->SetVisible(!PO);
      bool sa = false;
      for (const TOdczytRysunku& o : e_.Opisy.OdczytyRysunku)
        sa = sa || (o.Rodzaj == kOdczytNaciagu && o.Klucz == e_.AktualnySchemat);
      PokazOdczytyMont.SetVisible(sa);
      PokazOdczytyMont.SetChecked(e_.Rysunek.OdczytyNaciagowWidoczne);
    };
  }
  {
    auto poprzedni = okno_.PopupMenuSzkody.OnPopup;
    okno_.PopupMenuSzkody.OnPopup = [this, poprzedni](ui::Component* c) {
      if (poprzedni) poprzedni(c);
      const TNaglowekZadania& h = e_.Naglowek();
      const bool PO = TylkoPokazObciazen(e_);
      // k: the kind of forced displacements the case holds (0 none, 1 given
      // at supports, 2 to 4 mining damage); S supports, P support records.
      const int k = e_.BiezacySchemat.Przemieszczenia;
      const int S = h.LiczbaPodpor, P = h.LiczbaOpisowPodpor, typ = h.TypModelu;
      PrzemPodpor.SetVisible(!PO && (k == 0 || k == 1) && (S > 0 || P > 0));
      OdksztalceniaPoziome.SetVisible(!PO && (k == 0 || k == 2) && (S > 1 || P >= 2) && typ != 5 && typ != 9);
      PromienKrzywizny.SetVisible(!PO && (k == 0 || k == 3) && (S > 2 || P >= 2));
      Nachylenie.SetVisible(!PO && (k == 0 || k == 4) && (S > 2 || P >= 3) && typ != 5 && typ != 9);
      ZamienPrzem.SetVisible(!PO && k == 1);
      EdytujPrzem.SetVisible(!PO && k == 1);
      for (ui::MenuItem* m : {&okno_.SkalujPrzem, &UsunAllPrzem, &UsunWybranePrzem}) m->SetVisible(!PO && k != 0);
      OdczytWartPrzem.SetVisible(k != 0);
      ListaWarPrzem.SetVisible(k != 0);
      bool sa = false;
      for (const TOdczytRysunku& o : e_.Opisy.OdczytyRysunku)
        sa = sa || (o.Rodzaj == kOdczytPrzemieszczen && o.Klucz == e_.AktualnySchemat);
      PokazOdczytyWst.SetVisible(sa);
      PokazOdczytyWst.SetChecked(e_.Rysunek.OdczytyPrzemieszczenWidoczne);
    };
  }
}

}  // namespace qd6::edytor
