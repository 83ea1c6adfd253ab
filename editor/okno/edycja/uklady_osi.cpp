// "Układy wsp." of the "Pokaż" menu: the local axes of bars and plane
// elements on the sketch, all three or only those across the element, and
// the keys V and Ctrl+V that switch them.
#include <algorithm>

#include "komunikaty/komunikat.h"
#include "common/typ_modelu.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/uklady_okna.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/edycja/osie_plaskich.h"
#include "editor/porady.h"

namespace qd6::edytor {

void TFormDane::PodlaczUklady() {
  UkladyBelek.OnClick = [this](ui::Component*) { UkladyBelekClick(); };
  TylkoZBelek.OnClick = [this](ui::Component*) { TylkoZBelekClick(); };
  UkladyPlyt.OnClick = [this](ui::Component*) { UkladyPlytClick(); };
  TylkoOsZ.OnClick = [this](ui::Component*) { TylkoOsZClick(); };
  WybranePlaskie.OnClick = [this](ui::Component*) { WybranePlaskieClick(); };
  UkladyScian.OnClick = [this](ui::Component*) { UkladScianClick(); };
  UkladyWezlowe.OnClick = [this](ui::Component*) { UkladyWezloweClick(); };
  auto popup = PopupMenuPokaz.OnPopup;
  PopupMenuPokaz.OnPopup = [this, popup](ui::Component* c) {
    if (popup) popup(c);
    UstawMenuUkladow();
  };
}

void TFormDane::UstawMenuUkladow() {
  const bool zOsiami = e_.TypModelu() > TypModeluZadania::Krata3D;
  const bool prety = zOsiami && e_.LiczbaPretow() > 0, plaskie = zOsiami && e_.LiczbaPlaskich() > 0;
  UkladyBelek.SetVisible(prety);
  TylkoZBelek.SetVisible(prety);
  UkladyPlyt.SetVisible(plaskie);
  TylkoOsZ.SetVisible(plaskie);
  WybranePlaskie.SetVisible(plaskie);
  // The wall-support axes while a support lies in a wall.
  const bool sciany = std::any_of(e_.PodporyWezlow.begin(), e_.PodporyWezlow.end(),
                                  [](const TPodpora& p) { return p.Scienna != 0; });
  UkladyScian.SetVisible(sciany);
  const bool wezlowe = e_.Pliki().KIW.Istnieje() || !e_.UkladyWezlowZadania.empty();
  UkladyWezlowe.SetVisible(wezlowe);
  UkladyWezlowe.SetChecked(e_.Rysunek.UkladyWezlowe);
  UkladyWsp.SetVisible(prety || plaskie || sciany || wezlowe);
}

void TFormDane::UkladScianClick() {
  UkladyScian.SetChecked(!UkladyScian.Checked());
  e_.Rysunek.UkladyScian = UkladyScian.Checked();
  Przerysuj();
}

void TFormDane::ZaznaczUkladyWezlowe(bool pokaz) {
  e_.Rysunek.UkladyWezlowe = pokaz;
  UkladyWezlowe.SetChecked(pokaz);
  UkladyDlaWezlow.SetChecked(pokaz);
  if (EdycjaGeometrii && EdycjaGeometrii->Uklady) EdycjaGeometrii->Uklady->PokazUkladyWez.SetChecked(pokaz);
}

void TFormDane::UkladyWezloweClick() {
  Sufler(e_, "Pokaż/Układy węzłowe");
  ZaznaczUkladyWezlowe(!e_.Rysunek.UkladyWezlowe);
  // The axes stand out of a wire outline: the model is drawn as one.
  if (e_.Rysunek.UkladyWezlowe && !Druciany.Checked()) Druciany.SetChecked(true);
  Przerysuj();
}

void TFormDane::PokazUkladyWezClick() {
  ZaznaczUkladyWezlowe(!e_.Rysunek.UkladyWezlowe);
  Przerysuj();
}

void TFormDane::UkladyBelekClick() {
  StanRysunku& r = e_.Rysunek;
  r.OsiePretow = {true, true, true};
  UkladyBelek.SetChecked(!UkladyBelek.Checked());
  if (!UkladyBelek.Checked()) TylkoZBelek.SetChecked(false);
  r.UkladyBelek = UkladyBelek.Checked() || TylkoZBelek.Checked();
  Przerysuj();
  if (UkladyBelek.Checked() && e_.PretyBezUkladu)
    KomunikatEdytora(e_, KomunikatUwaga, "Są pręty bez układu wsp.", "Zadaj w nich przekroje", "OK", "");
}

void TFormDane::TylkoZBelekClick() {
  StanRysunku& r = e_.Rysunek;
  TylkoZBelek.SetChecked(!TylkoZBelek.Checked());
  if (!TylkoZBelek.Checked()) UkladyBelek.SetChecked(false);
  r.OsiePretow = {false, true, true};
  r.UkladyBelek = UkladyBelek.Checked() || TylkoZBelek.Checked();
  Przerysuj();
}

void TFormDane::UkladyPlytClick() {
  Sufler(e_, "Pokaż/Układy elementowe");
  StanRysunku& r = e_.Rysunek;
  r.OsiePlaskich = {true, true, true};
  UkladyPlyt.SetChecked(!UkladyPlyt.Checked());
  r.UkladyPlyt = UkladyPlyt.Checked();
  Przerysuj();
}

// Every plane element picked gets a read-out of its local axes; a window
// picks those whose centres it holds.
void TFormDane::WybranePlaskieClick() {
  if (e_.LiczbaPlaskich() == 0 || !EdycjaGeometrii) return;
  EdycjaGeometrii->RozpocznijWyborPlaskich("Odczyt układów współrzędnych dla płaskich", [this] {
    auto& lista = e_.Opisy.OdczytyRysunku;
    for (std::int32_t n : EdycjaOkna::WybranePlaskie(e_)) {
      if (std::any_of(lista.begin(), lista.end(), [n](const TOdczytRysunku& o) {
            return o.Rodzaj == kOdczytUkladuPlaskiego && o.Numer == n;
          }))
        continue;
      TOdczytRysunku o{};
      o.Rodzaj = kOdczytUkladuPlaskiego;
      o.Numer = n;
      lista.push_back(o);
    }
    e_.ZbiorWyboru.clear();
    Przerysuj();
  });
  Przerysuj();
}

void TFormDane::TylkoOsZClick() {
  StanRysunku& r = e_.Rysunek;
  TylkoOsZ.SetChecked(!TylkoOsZ.Checked());
  UkladyPlyt.SetChecked(TylkoOsZ.Checked());
  r.OsiePlaskich = {false, false, true};
  r.UkladyPlyt = UkladyPlyt.Checked();
  // The z` axes stand out of a wire outline only.
  if (TylkoOsZ.Checked() && !Druciany.Checked()) Druciany.SetChecked(true);
  Przerysuj();
}

void TFormDane::KlawiszUkladow(bool tylkoCzesc) {
  if (e_.TypModelu() <= TypModeluZadania::Krata3D) return;
  const bool prety = e_.LiczbaPretow() > 0, plaskie = e_.LiczbaPlaskich() > 0;
  if (prety) tylkoCzesc ? TylkoZBelekClick() : UkladyBelekClick();
  if (plaskie) tylkoCzesc ? TylkoOsZClick() : UkladyPlytClick();
  if (prety && plaskie && !UkladyPlyt.Checked() && UkladyBelek.Checked()) {
    for (ui::MenuItem* m : {&UkladyBelek, &TylkoZBelek, &UkladyPlyt, &TylkoOsZ}) m->SetChecked(false);
    e_.Rysunek.UkladyBelek = e_.Rysunek.UkladyPlyt = false;
  }
}

}  // namespace qd6::edytor
