// Items of the "Pokaż" menu that switch layers of the sketch, and the keys
// that reach them.
#include "editor/okno/okno_dane.h"
#include "editor/okno/chwytanie_opisow.h"

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "komunikaty/okno_opisow.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/opisy_jezyka.h"
#include "editor/porady.h"
#include "platform/instalacja.h"
#include "platform/pliki.h"

namespace qd6::edytor {

void TFormDane::PokazOsieClick() {
  PokazOsie.SetChecked(!PokazOsie.Checked());
  Przerysuj();
}

void TFormDane::GabarytyClick() {
  Sufler(e_, "Pokaż/Wymiary");
  Gabaryty.SetChecked(!Gabaryty.Checked());
  e_.Naglowek().BezGabarytow = Gabaryty.Checked() ? 0 : 1;
  ZapiszNaglowekZadania(e_);
  Przerysuj();
}

void TFormDane::UstawMenuJezyka() {
  const std::int32_t j = e_.Naglowek().JezykOpisow;
  PolskiOpis.SetChecked(j < 1 || j > 3);
  AngielskiOpis.SetChecked(j == 1);
  NiemieckiOpis.SetChecked(j == 2);
  InnyOpis.SetChecked(j == 3);
  DodajOpis.SetVisible(j >= 1 && j <= 3);
}

void TFormDane::DodajOpisClick() {
  PrzywrocOpisyPolskie(
      e_.Sufler, platform::DataFolderOf(e_.Obliczenia.FolderProgramu), e_.Naglowek().JezykOpisow,
      [this](const TrescKomunikatu& k) { return KomunikatEdytora(e_, k); }, PozycjaOkna,
      [this](bool wlacz) { KoniecTrybuEdycji(wlacz, wlacz); });
}

void TFormDane::JezykOpisowClick(int jezyk) {
  (void)CzytajOpisyJezyka(e_, jezyk);  // a refusal has told the user and changed nothing
  UstawMenuJezyka();
}

void TFormDane::SprawdzJezykOpisow() {
  TNaglowekZadania& h = e_.Naglowek();
  if (h.JezykOpisow < 1 || h.JezykOpisow > 3) {
    h.JezykOpisow = 0;
  } else if (const std::string plik = PlikOpisow(e_, h.JezykOpisow); !platform::FileExists(plik)) {
    KomunikatEdytora(e_, KomunikatUwaga, "Nie ma pliku", plik, "OK", "");
    h.JezykOpisow = 0;
  }
  UstawMenuJezyka();
}

void TFormDane::PodlaczPokaz() {
  PokazOsie.OnClick = [this](ui::Component*) { PokazOsieClick(); };
  Gabaryty.OnClick = [this](ui::Component*) { GabarytyClick(); };
  PolskiOpis.OnClick = [this](ui::Component*) { JezykOpisowClick(0); };
  AngielskiOpis.OnClick = [this](ui::Component*) { JezykOpisowClick(1); };
  NiemieckiOpis.OnClick = [this](ui::Component*) { JezykOpisowClick(2); };
  InnyOpis.OnClick = [this](ui::Component*) { JezykOpisowClick(3); };
  DodajOpis.OnClick = [this](ui::Component*) { DodajOpisClick(); };
  Struktura.OnClick = [this](ui::Component*) { StrukturaClick(); };
  // "[D] Odchyłka (…)" names the pick tolerance it sets.
  PopupMenuPokaz.OnPopup = [this, dalej = PopupMenuPokaz.OnPopup](ui::Component* c) {
    if (dalej) dalej(c);
    OdchylkaPokaz.SetCaption("[D] Odchyłka (" + FormatujWartosc(e_.Liczby, 0, 4, 4, e_.Naglowek().Odchylka) + " m)");
    Struktura.SetVisible(e_.Naglowek().ZmiennaStruktura != 0);
  };
  // A press on a label grabs it instead of picking.
  PodlaczChwytanieOpisow(*this);
  // A press on the sketch takes the cross-hair of a pick away before the
  // pick's own handler acts; the next move draws it again. Wrapped last,
  // over the handlers of every command, so that it sees every press.
  ui::MouseEvent dol = PaintBoxSzkic.OnMouseDown;
  PaintBoxSzkic.OnMouseDown = [this, dol](ui::Component* c, ui::MouseButton b, ui::ShiftState s, int x, int y) {
    if (TrybWyboru && (PunktMyszy.X != 0 || PunktMyszy.Y != 0)) {
      RysujKrzyzMyszy();
      PunktMyszy = {0, 0};
    }
    if (dol) dol(c, b, s, x, y);
  };
}

// The variable structure dropped: the marker cleared and the files of the
// per-case changes (materials, bars, subgrade, elements, supports) erased.
void TFormDane::StrukturaClick() {
  if (!KomunikatEdytora(e_, KomunikatPytanie, "Usunąć zmienną strukturę?", "", "Tak", "Nie")) return;
  e_.Naglowek().ZmiennaStruktura = 0;
  PlikiZadania& pl = e_.Pliki();
  for (const PlikZadania* p : {&pl.ZMM, &pl.ZMB, &pl.ZMC, &pl.ZME, &pl.ZMP, &pl.ZMG})
    if (p->Istnieje()) static_cast<void>(ZapisUdany(e_, *p, p->Usun()));  // its message is shown
  static_cast<void>(ZapiszNaglowekZadania(e_));  // its message is shown
}

}  // namespace qd6::edytor
