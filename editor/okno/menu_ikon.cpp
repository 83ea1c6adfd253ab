// The icons menu of the status bar ("Ikony"): its items run the display
// switch of the same meaning wherever that switch lives and show the tick
// of that switch. The menu is set up each time it opens: an item is
// offered only where the model holds what it shows.
#include <algorithm>
#include <functional>
#include <utility>

#include "editor/edycja/ciegna.h"
#include "editor/okno/edycja/ciegna_okna.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/podwojne_okna.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/nowy/podklad_cad_okna.h"
#include "editor/okno/siatka/belki_plyty_okna.h"
#include "editor/okno/obciazenia/masy/masy_szkicu.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/siatka/pekajace_okna.h"
#include "editor/okno/siatka/siatka_okna.h"
#include "editor/okno/podpory/zarysy_podpor.h"
#include "editor/okno/podpory/podpory_okna.h"
#include "editor/okno/podpory/wiezy_okna.h"
#include "editor/porady.h"
#include "ui/aplikacja.h"

namespace qd6::edytor {

namespace {

// The item runs `polecenie`, the switch it stands for, when the window
// holding that switch exists.
void Przekaz(ui::MenuItem& pozycja, std::function<void()> polecenie) {
  pozycja.OnClick = [polecenie = std::move(polecenie)](ui::Component*) { polecenie(); };
}

bool SciennaPodpora(const Edytor& e) {
  return std::any_of(e.PodporyWezlow.begin(), e.PodporyWezlow.end(), [](const TPodpora& p) { return p.Scienna != 0; });
}

}  // namespace

void TFormDane::PodlaczMenuIkon() {
  NumeryPr.OnClick = [this](ui::Component*) { NumeryBelekPok.Click(); };
  NumeryPl.OnClick = [this](ui::Component*) { NumeryPlaskichPok.Click(); };
  NumeryW.OnClick = [this](ui::Component*) { NumeryWezlowPok.Click(); };
  PokazIkonyW.OnClick = [this](ui::Component*) { PokazWezly.Click(); };
  RozmiarIkon.OnClick = [this](ui::Component*) { PokazOknoIkon(e_); };
  Przekaz(PokazPrzegubyP, [this] {
    if (EdycjaGeometrii) EdycjaGeometrii->PokazPrzeguby.OnClick(&PokazPrzegubyP);
  });
  Przekaz(IkonyKoncow, [this] {
    if (EdycjaGeometrii) EdycjaGeometrii->PokazKonceItem.OnClick(&IkonyKoncow);
  });
  Przekaz(IkonySymetri, [this] {
    if (Podpory) Podpory->Wiezy.PokazWiezy.OnClick(&IkonySymetri);
  });
  Przekaz(IkonyZalezne, [this] {
    if (Podpory) Podpory->Wiezy.PokazZalezne.OnClick(&IkonyZalezne);
  });
  Przekaz(IkonyMasy, [this] { PokazMasyClick(); });
  Przekaz(UkladyDlaBelek, [this] { UkladyBelekClick(); });
  Przekaz(UkladyDlaPlyt, [this] { UkladyPlytClick(); });
  Przekaz(IkonyDlaZ, [this] { TylkoOsZClick(); });
  Przekaz(IkonyWybranePlaskie, [this] { WybranePlaskieClick(); });
  Przekaz(UkladyDlaWezlow, [this] { UkladyWezloweClick(); });
  Przekaz(UkladyDlaScian, [this] { UkladScianClick(); });
  // The cables and the bars with shear of the bars menu's switches.
  Przekaz(IkonyCiegna, [this] {
    if (EdycjaGeometrii && EdycjaGeometrii->Ciegna) EdycjaGeometrii->Ciegna->PokazCieg.OnClick(&IkonyCiegna);
  });
  Przekaz(IkonyWspor, [this] {
    if (EdycjaGeometrii && EdycjaGeometrii->Ciegna) EdycjaGeometrii->Ciegna->PokazBT.OnClick(&IkonyWspor);
  });
  // The bars' places where bars are drawn alone, then in shells the plane
  // elements' places too.
  Przekaz(IkonyPodwoj, [this] {
    if (!EdycjaGeometrii || !EdycjaGeometrii->Podwojne) return;
    PodwojneOkna& p = *EdycjaGeometrii->Podwojne;
    const bool powloka = e_.TypModelu() == TypModeluZadania::Powloka;
    if (e_.TypModelu() < TypModeluZadania::Tarcza || (powloka && TylkoBelki.Checked()))
      p.PokazMiejsca(false, !e_.Rysunek.PokazPodwojnePre);
    if (powloka && e_.LiczbaPlaskich() > 0) p.PokazMiejsca(true, !e_.Rysunek.PokazPodwojnePow);
  });
  Przekaz(IkonyBelek, [this] {
    if (Siatka) Siatka->Belki.BelkiPokaz.OnClick(&IkonyBelek);
  });
  Przekaz(IkonyPekaj, [this] {
    if (Siatka) Siatka->Pekajace.PokazPek.OnClick(&IkonyPekaj);
  });
  Przekaz(IkonyNielin, [this] {
    if (Podpory) Podpory->PokazNielinP.OnClick(&IkonyNielin);
  });
  Przekaz(WezCAD, [this] {
    if (PodkladCAD) PodkladCAD->PokazWezlyCadClick();
  });
  Przekaz(ZarysScian, [this] {
    if (ZarysyPodpor) ZarysyPodpor->PokazZarysSlupowClick();
  });
  // Each item shows the tick its switch has now.
  for (ui::MenuItem* m : {&PokazPrzegubyP, &IkonyKoncow, &IkonySymetri, &IkonyZalezne, &IkonyMasy, &UkladyDlaBelek,
                          &UkladyDlaPlyt, &IkonyDlaZ, &UkladyDlaWezlow, &UkladyDlaScian, &IkonyBelek, &IkonyPekaj, &IkonyNielin, &WezCAD,
                          &ZarysScian}) {
    m->OnClick = [this, polecenie = m->OnClick](ui::Component* c) {
      polecenie(c);
      ZaznaczMenuIkon();
    };
  }
}

void TFormDane::PokazMasyClick() {
  StanRysunku& r = e_.Rysunek;
  r.PokazMasy = !r.PokazMasy;
  IkonyMasy.SetChecked(r.PokazMasy);
  PokazMasy.SetChecked(r.PokazMasy);
  // A damaged .MAS is told once, here; the sketch then draws what it holds.
  if (r.PokazMasy) static_cast<void>(CzytajMasySkupione(e_));  // its message is shown
  Przerysuj();
}

void TFormDane::ZaznaczMenuIkon() {
  const StanRysunku& r = e_.Rysunek;
  NumeryPr.SetChecked(NumeryBelekPok.Checked());
  NumeryPl.SetChecked(NumeryPlaskichPok.Checked());
  NumeryW.SetChecked(NumeryWezlowPok.Checked());
  PokazIkonyW.SetChecked(PokazWezly.Checked());
  PokazPrzegubyP.SetChecked(e_.Naglowek().PokazPrzeguby == 1);
  IkonyKoncow.SetChecked(r.PokazKonce);
  IkonySymetri.SetChecked(e_.Podpory.Wiezy.PokazSymetrie);
  IkonyZalezne.SetChecked(e_.Podpory.Wiezy.PokazZalezne);
  IkonyMasy.SetChecked(r.PokazMasy);
  UkladyDlaBelek.SetChecked(UkladyBelek.Checked());
  UkladyDlaPlyt.SetChecked(UkladyPlyt.Checked());
  IkonyDlaZ.SetChecked(TylkoOsZ.Checked());
  UkladyDlaWezlow.SetChecked(r.UkladyWezlowe);
  UkladyDlaScian.SetChecked(UkladyScian.Checked());
  IkonyCiegna.SetChecked(r.PokazCiegna);
  IkonyWspor.SetChecked(r.PokazWsporniki);
  IkonyBelek.SetChecked(e_.Obszary.BiezacaBelkaWPlycie != 0);
  IkonyPekaj.SetChecked(r.PokazPek);
  IkonyNielin.SetChecked(r.PodporyNielinioweNaSzkicu);
  WezCAD.SetChecked(e_.Widok.PokazWezlyCAD);
  ZarysScian.SetChecked(r.PokazZarysSlupow);
}

void TFormDane::PokazMenuIkon(Edytor& e) {
  const TypModeluZadania typ = e.TypModelu();
  const bool prety = e.LiczbaPretow() > 0, plaskie = e.LiczbaPlaskich() > 0;
  const bool powloka = typ == TypModeluZadania::Powloka;
  const auto zywy = [&e](auto rodzaj) {
    return std::any_of(e.ElementyPretowe.begin(), e.ElementyPretowe.end(),
                       [&rodzaj](const TPret& b) { return b.Wezel1 > 0 && rodzaj(b); });
  };
  const auto zywyPlaski = [&e](auto rodzaj) {
    return std::any_of(e.ElementyPlaskie.begin(), e.ElementyPlaskie.end(),
                       [&rodzaj](const TElementPlaski& p) { return p.Wezly[0] > 0 && rodzaj(p); });
  };
  const PlikiZadania& pl = e.Pliki();
  NumeryPr.SetVisible(prety);
  NumeryPl.SetVisible(plaskie);
  // Hinges: a hinge file, or a live bar end naming a hinge type (codes 1
  // to 99); end zones: their file, or a live bar end of code above 100.
  PokazPrzegubyP.SetVisible(pl.PGP.Istnieje() || pl.PGO.Istnieje() || zywy([](const TPret& b) {
                              return (b.Koniec1 >= 1 && b.Koniec1 <= 99) || (b.Koniec2 >= 1 && b.Koniec2 <= 99);
                            }));
  IkonyKoncow.SetVisible(pl.KON.Istnieje() || zywy([](const TPret& b) { return b.Koniec1 > 100 || b.Koniec2 > 100; }));
  IkonySymetri.SetVisible(pl.WIE.Istnieje());
  IkonyZalezne.SetVisible(pl.ZAL.Istnieje());
  IkonyMasy.SetVisible(pl.MAS.Istnieje());
  UkladyDlaBelek.SetVisible(prety && ((typ >= TypModeluZadania::BelkaProsta && typ <= TypModeluZadania::Rama3D) || powloka));
  UkladyDlaPlyt.SetVisible(plaskie && powloka);
  IkonyDlaZ.SetVisible(plaskie && powloka);
  IkonyWybranePlaskie.SetVisible(plaskie && powloka);
  UkladyDlaWezlow.SetVisible(pl.KIW.Istnieje());
  const bool sciany = SciennaPodpora(e);
  UkladyDlaScian.SetVisible(sciany);
  IkonyCiegna.SetVisible(zywy([](const TPret& b) { return Ciegno(b); }));
  IkonyWspor.SetVisible(zywy([](const TPret& b) { return b.RodzajPreta == kPretZeScinaniem; }));
  // The first live bar with a second section decides for the bars, the
  // first live plane element with a second thickness for shells.
  IkonyPodwoj.SetVisible((zywy([](const TPret& b) { return b.Przekroj2 != 0; }) &&
                          (typ < TypModeluZadania::Tarcza || (powloka && TylkoBelki.Checked()))) ||
                         (powloka && zywyPlaski([](const TElementPlaski& p) { return p.Grubosc2 != 0; })));
  // Beams in plates: an element holding a flange or a web width.
  IkonyBelek.SetVisible(zywyPlaski([](const TElementPlaski& p) { return p.SzerokoscPolki != 0 || p.SzerokoscBelki != 0; }));
  IkonyPekaj.SetVisible(typ == TypModeluZadania::Tarcza && zywyPlaski(Pekajacy));
  IkonyNielin.SetVisible(Podpory && Podpory->SaPodporyNieliniowe(e));
  WezCAD.SetVisible(PodkladCAD && PodkladCAD->PokazCAD.Checked());
  ZarysScian.SetVisible(sciany);
  ZarysScian.SetCaption(typ == TypModeluZadania::Plyta ? "[S] Zarys ścian i słupów" : "Zarys ścian i słupów");
  ZaznaczMenuIkon();
  const ui::TPoint p = ui::Mouse().CursorPos();
  PopupMenuIkony.Popup(p.X, p.Y);
}

}  // namespace qd6::edytor
