// The settings of the sketch that the keys D and F, the status panels
// "Odchyłka", "Format" and the icons panel open: the pick tolerance of
// segment, polyline and arc picks, the number format, and the icons menu.
#include <algorithm>

#include "common/komunikat.h"
#include "common/liczby.h"
#include "common/okno_wartosci.h"
#include "editor/okno/opcje_wartosci.h"
#include "editor/edycja/ciegna.h"
#include "editor/edycja/okno/ciegna_okna.h"
#include "editor/edycja/okno/edycja_okna.h"
#include "editor/edycja/okno/podwojne_okna.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/okno_formatu.h"
#include "editor/okno/okno_oczka.h"
#include "ui/aplikacja.h"

namespace qd6::edytor {

void TFormDane::PodlaczUstawieniaSzkicu() {
  OdchylkaPokaz.OnClick = [this](ui::Component*) { UstawOdchylkeWyboru(e_); };
  FormatPokaz.OnClick = [this](ui::Component*) { PokazOknoFormatu(e_); };
  // The icons menu forwards to the items of the same display switches.
  NumeryPr.OnClick = [this](ui::Component*) { NumeryBelekPok.Click(); };
  NumeryPl.OnClick = [this](ui::Component*) { NumeryPlaskichPok.Click(); };
  NumeryW.OnClick = [this](ui::Component*) { NumeryWezlowPok.Click(); };
  PokazIkonyW.OnClick = [this](ui::Component*) { PokazWezly.Click(); };
  RozmiarIkon.OnClick = [this](ui::Component*) { PokazOknoIkon(e_); };
  // The cables and the bars with shear of the bars menu's switches.
  IkonyCiegna.OnClick = [this](ui::Component*) {
    if (EdycjaGeometrii && EdycjaGeometrii->Ciegna) EdycjaGeometrii->Ciegna->PokazCieg.OnClick(&IkonyCiegna);
  };
  IkonyWspor.OnClick = [this](ui::Component*) {
    if (EdycjaGeometrii && EdycjaGeometrii->Ciegna) EdycjaGeometrii->Ciegna->PokazBT.OnClick(&IkonyWspor);
  };
  // The bars' places where bars are drawn alone, then in shells the plane
  // elements' places too.
  IkonyPodwoj.OnClick = [this](ui::Component*) {
    if (!EdycjaGeometrii || !EdycjaGeometrii->Podwojne) return;
    PodwojneOkna& p = *EdycjaGeometrii->Podwojne;
    const bool powloka = e_.TypModelu() == TypModeluZadania::Powloka;
    if (e_.TypModelu() < TypModeluZadania::Tarcza || (powloka && TylkoBelki.Checked())) p.PokazMiejsca(false, !e_.Rysunek.PokazPodwojnePre);
    if (powloka && e_.LiczbaPlaskich() > 0) p.PokazMiejsca(true, !e_.Rysunek.PokazPodwojnePow);
  };
}

void TFormDane::UstawOdchylkeWyboru(Edytor& e) {
  TNaglowekZadania& h = e.Naglowek();
  KoniecTrybuEdycji(false, false);
  std::string tekst = FormatujWartosc(e_.Liczby, 0, 4, 4, h.Odchylka) + " m";
  if (PokazOknoWartosci(OpcjeWartosci(e_, *this), 4, " Wybór", "Odchyłka od linii", tekst, PozycjaOkna)) {
    double v = TekstNaLiczbe(e_.Liczby, tekst);
    if (v == 0) {
      KomunikatEdytora(e_, KomunikatInformacja, "Przyjęto odchyłkę 0,01 m", "");
      v = 0.01;
    } else if (v > 0.1 && !KomunikatEdytora(e_, KomunikatPytanie, "Odchyłka większa od 0,1 m", "Zostawić?", "Tak", "Nie")) {
      v = 0.1;
    }
    // A negative tolerance picks nothing; it is ignored. The shortest bar
    // is never shorter than the tolerance, or its ends would pick together.
    if (v > 0) {
      h.Odchylka = static_cast<float>(v);
      if (h.Odchylka > h.DlugoscMinimalna) h.DlugoscMinimalna = h.Odchylka;
    }
  }
  if (!TrybWyboru) KoniecTrybuEdycji(true, true);
  PokazPasekStanu();
}

void TFormDane::PokazOknoFormatu(Edytor& e) {
  KoniecTrybuEdycji(false, false);
  TFormFormat d(e, false, [this](ui::KeyChar& k) { ButtonZamknijKeyPress(k); });
  d.SetBounds(PozycjaOkna.X, PozycjaOkna.Y, d.Width(), d.Height());
  if (d.ShowModal() == ui::mrOk) {
    KropkaDziesietna = e.Liczby.KropkaDziesietna;
    Przerysuj();
  }
  PozycjaOkna = {d.Left(), d.Top()};
  KoniecTrybuEdycji(true, true);
  PokazPasekStanu();
}

// Opened at the dialog's own place, not the stored one of the others.
void TFormDane::PokazOknoOczka(Edytor& e) {
  KoniecTrybuEdycji(false, false);
  TFormOczko d(e, [this](ui::KeyChar& k) { ButtonZamknijKeyPress(k); });
  d.ShowModal();
  ZapiszNaglowekZadania(e_);
  KoniecTrybuEdycji(true, true);
}

void TFormDane::PokazMenuIkon(Edytor& e) {
  NumeryPr.SetVisible(e.LiczbaPretow() > 0);
  NumeryPl.SetVisible(e.LiczbaPlaskich() > 0);
  NumeryPr.SetChecked(NumeryBelekPok.Checked());
  NumeryPl.SetChecked(NumeryPlaskichPok.Checked());
  NumeryW.SetChecked(NumeryWezlowPok.Checked());
  PokazIkonyW.SetChecked(PokazWezly.Checked());
  const auto zywy = [&e](bool (*rodzaj)(const TPret&)) {
    return std::any_of(e.ElementyPretowe.begin(), e.ElementyPretowe.end(),
                       [rodzaj](const TPret& b) { return b.Wezel1 > 0 && rodzaj(b); });
  };
  IkonyCiegna.SetVisible(zywy([](const TPret& b) { return Ciegno(b); }));
  IkonyCiegna.SetChecked(e.Rysunek.PokazCiegna);
  IkonyWspor.SetVisible(zywy([](const TPret& b) { return b.RodzajPreta == kPretZeScinaniem; }));
  IkonyWspor.SetChecked(e.Rysunek.PokazWsporniki);
  // The first live bar with a second section decides for the bars, the
  // first live plane element with a second thickness for shells.
  const bool powloka = e.TypModelu() == TypModeluZadania::Powloka;
  const auto pret = std::find_if(e.ElementyPretowe.begin(), e.ElementyPretowe.end(),
                                 [](const TPret& b) { return b.Wezel1 > 0 && b.Przekroj2 != 0; });
  const auto plaski = std::find_if(e.ElementyPlaskie.begin(), e.ElementyPlaskie.end(),
                                   [](const TElementPlaski& p) { return p.Wezly[0] > 0 && p.Grubosc2 != 0; });
  IkonyPodwoj.SetVisible((pret != e.ElementyPretowe.end() &&
                          (e.TypModelu() < TypModeluZadania::Tarcza || (powloka && TylkoBelki.Checked()))) ||
                         (powloka && plaski != e.ElementyPlaskie.end()));
  const ui::TPoint p = ui::Mouse().CursorPos();
  PopupMenuIkony.Popup(p.X, p.Y);
}

}  // namespace qd6::edytor
