// The set-up of the bars menu each time it opens: which commands are
// offered follows the model type, what the model holds (live and removed
// bars, materials, sections, plane elements, hinges, end zones, double
// bars, undo steps) and the full option range of the "M" button. Items not
// named keep their state.
#include <algorithm>

#include "common/liczby.h"
#include "editor/cofanie.h"
#include "editor/edycja/edycja.h"
#include "editor/okno/edycja/ciegna_okna.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/podwojne_okna.h"
#include "editor/edycja/przeguby_odczyt.h"
#include "editor/edytor.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/edycja/rysunek_przegubow.h"

namespace qd6::edytor {

void EdycjaOkna::UstawMenuPretow() {
  const bool pelny = okno_.SpeedButtonMenu.Down();
  const TypModeluZadania typ = e_.TypModelu();
  const auto& prety = e_.ElementyPretowe;
  auto jest = [&](auto warunek) { return std::any_of(prety.begin(), prety.end(), warunek); };
  const bool zywe = jest([](const TPret& p) { return p.Wezel1 > 0; });
  const bool usuniete = jest([](const TPret& p) { return p.Wezel1 < 0; });
  const bool przegub = jest([](const TPret& p) {
    return (p.Koniec1 >= 1 && p.Koniec1 <= 99) || (p.Koniec2 >= 1 && p.Koniec2 <= 99);
  });
  const bool strefy = jest([](const TPret& p) { return p.Wezel1 > 0 && (p.Koniec1 > 100 || p.Koniec2 > 100); });
  const bool podwojne = jest([](const TPret& p) { return p.Material2 != 0 || p.Przekroj2 != 0; });
  const bool wlasnosci = e_.LiczbaMaterialow > 0 && e_.LiczbaPrzekrojow > 0;
  const bool plaskie = e_.LiczbaPlaskich() > 0;
  auto odczyt = [&](RodzajOdczytu rodzaj) {
    return std::any_of(e_.Opisy.OdczytyRysunku.begin(), e_.Opisy.OdczytyRysunku.end(),
                       [rodzaj](const TOdczytRysunku& o) { return o.Rodzaj == rodzaj; });
  };

  DodajLuk.SetVisible(pelny);
  DodajSpirale.SetVisible(pelny && (typ == TypModeluZadania::Rama3D || typ == TypModeluZadania::Powloka));
  PodzielElem.SetVisible(zywe);
  for (ui::MenuItem* m : {&PrzedluzB, &DodajProstopadly, &Skrzyzowane, &PodzialLinia}) m->SetVisible(zywe && pelny);
  // Local systems of bars whose sections have axes to turn.
  const bool osie = zywe && e_.LiczbaPrzekrojow > 0 &&
                    (typ == TypModeluZadania::RamaPlaska || typ == TypModeluZadania::Ruszt ||
                     typ == TypModeluZadania::Rama3D || typ == TypModeluZadania::Powloka) &&
                    pelny;
  for (ui::MenuItem* m : {&ObrocUkladWsp, &WokolOsiX, &WokolOsiY, &WokolOsiZ}) m->SetVisible(osie);
  PowielBelki.SetVisible(zywe && (!plaskie || okno_.TylkoBelki.Checked()));
  DodajPretyZPlikow.SetVisible((e_.LiczbaPretow() > 0 && !plaskie) || okno_.TylkoBelki.Checked());
  ZapiszPlikiBel.SetVisible(zywe && (!plaskie || okno_.TylkoBelki.Checked()) && pelny);
  UsunBelki.SetVisible(zywe);
  SkasujBelki.SetVisible(usuniete && pelny);
  PrzywrocBelki.SetVisible(usuniete && pelny);
  CofnijBelki.SetVisible(CofnijDostepne(e_));
  // End zones: their own items only where a live bar has one.
  KoncePretow.SetVisible(zywe && wlasnosci && static_cast<int>(typ) > 2 && pelny);
  KoncePretow.SetChecked(strefy);
  for (ui::MenuItem* m : {&PokazKonceItem, &UsunKonce, &OdczytKoncow}) m->SetVisible(strefy);
  PokazKonceItem.SetChecked(e_.Rysunek.PokazKonce);
  const auto& odczyty = e_.Opisy.OdczytyRysunku;
  PokazOdcKonce.SetVisible(std::any_of(odczyty.begin(), odczyty.end(),
                                       [](const TOdczytRysunku& o) { return o.Rodzaj == kOdczytKonca; }));
  PokazOdcKonce.SetChecked(e_.Rysunek.PokazOdczytyKoncow);
  ZastapPrzeguby.SetVisible(przegub && e_.zadanie.Pliki.TYG.Istnieje());
  if (Podwojne) {
    PodwojneOkna& d = *Podwojne;
    d.PodwojnePre.SetVisible(wlasnosci && pelny);
    d.PodwojnePre.SetChecked(podwojne);
    for (ui::MenuItem* m : {&d.PokazPodwojnePre, &d.OdczytPodwojnePre, &d.UsunPodwojneAll, &d.UsunPodwojnePre})
      m->SetVisible(podwojne);
    d.PokazOdczytyPodwojnePre.SetVisible(odczyt(kOdczytPodwojnychPretow));
  }
  if (Ciegna) Ciegna->UstawWidocznosc(e_, pelny);
  DlMinimalna.SetVisible(pelny);
  DlMinimalna.SetCaption("Dł.minimum (" + FormatujWartosc(e_.Liczby, 0, 4, 4, e_.zadanie.Naglowek.DlugoscMinimalna) + "m)");
}

}  // namespace qd6::edytor
