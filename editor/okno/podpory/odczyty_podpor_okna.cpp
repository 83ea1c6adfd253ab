// The read-out commands of the "Podpory" menu besides "Odczyt typu" and
// "Odczyt sztywności": "Odczyt podpór" (what each picked support is) and
// the "Nieliniowe" submenu, whose "Odczyt parametrów" labels the
// non-linear features of the picked supports.
#include <algorithm>

#include "common/zadanie_pliki.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/odczyty_rozne.h"
#include "editor/okno/lista_wyboru.h"
#include "editor/okno/odczyty.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/podpory/zarysy_podpor.h"
#include "editor/okno/podpory/odczyty_typow_podpor.h"
#include "editor/okno/podpory/podpory_okna.h"
#include "editor/porady.h"

namespace qd6::edytor {

OknoPodpor::~OknoPodpor() { e_.Podpory.PoZmianieZarysow = nullptr; }

void OknoPodpor::PodlaczOdczyty() {
  // The outline box of the column and wall dialogs: "Zarys ścian i słupów"
  // follows it and the sketch is drawn again.
  e_.Podpory.PoZmianieZarysow = [this] {
    if (okno_.ZarysyPodpor) okno_.ZarysyPodpor->PokazZarysSlupow.SetChecked(e_.Rysunek.PokazZarysSlupow);
    okno_.Przerysuj();
  };
  // The sketch circles the nodes that got an elastic support while their
  // pick runs; "Zakończ" ends that.
  auto poprzedni = okno_.SpeedButtonZakoncz.OnClick;
  okno_.SpeedButtonZakoncz.OnClick = [this, poprzedni](ui::Component* c) {
    if (poprzedni) poprzedni(c);
    if (!e_.Podpory.NoweWezlyPodatne.empty()) {
      e_.Podpory.NoweWezlyPodatne.clear();
      okno_.Przerysuj();
    }
  };
  OdczytPodpor.OnClick = [this](ui::Component*) { RozpocznijOdczytPodpor(); };
  // Each command of the submenu shows the non-linear supports it works on.
  auto pokazNieliniowe = [this] {
    PokazNielinP.SetChecked(true);
    e_.Rysunek.PodporyNielinioweNaSzkicu = true;
  };
  // Its prompter is put in front by the main window with the others.
  ZadajNielinP.OnClick = [this, pokazNieliniowe](ui::Component*) {
    pokazNieliniowe();
    RozpocznijNieliniowePodpory();
  };
  UsunNielinP.OnClick = [this, pokazNieliniowe](ui::Component*) {
    PokazPorade(e_, 1, "Podpory nieliniowe/Usuń");
    pokazNieliniowe();
    RozpocznijUsuwanieNieliniowych();
  };
  OdczytNielinP.OnClick = [this, pokazNieliniowe](ui::Component*) {
    PokazPorade(e_, 1, "Podpory nieliniowe/Odczyt");
    pokazNieliniowe();
    e_.Podpory.PokazOdczytyNieliniowych = true;
    PokazOdczytyNielinPdp.SetChecked(true);
    RozpocznijOdczytNieliniowych();
  };
  PokazOdczytyNielinPdp.OnClick = [this](ui::Component*) {
    bool& p = e_.Podpory.PokazOdczytyNieliniowych;
    p = !p;
    PokazOdczytyNielinPdp.SetChecked(p);
    okno_.Przerysuj();
  };
}

void OknoPodpor::UstawMenuNieliniowych(Edytor& e, bool pelne) {
  const TNaglowekZadania& h = e.Naglowek();
  const bool sa = SaPodporyNieliniowe(e);
  // Supports from a file count too: their limits are given here.
  NielinioweP.SetVisible(h.LiczbaPodpor + h.LiczbaOpisowPodpor > 0 && pelne);
  NielinioweP.SetChecked(sa);
  ZadajNielinP.SetVisible(true);
  PokazNielinP.SetVisible(sa);
  UsunNielinP.SetVisible(sa);
  OdczytNielinP.SetVisible(sa);
  const auto& odczyty = e.Opisy.OdczytyRysunku;
  PokazOdczytyNielinPdp.SetVisible(std::any_of(odczyty.begin(), odczyty.end(), [](const TOdczytRysunku& o) {
    return o.Rodzaj == kOdczytPodporyNieliniowej;
  }));
  PokazOdczytyNielinPdp.SetChecked(e.Podpory.PokazOdczytyNieliniowych);
}

void OknoPodpor::RozpocznijOdczytPodpor() {
  okno_.ListaWyboru->Ukryj();
  PokazPorade(e_, 1, "Podpory/Odczyt");
  e_.Podpory.PokazOdczytySztywnosci = true;
  PokazOdczytyPdp.SetChecked(true);
  okno_.EdycjaGeometrii->RozpocznijWyborWezlow("Odczyt podpór - wybierz węzły", [this] {
    // The support codes as the label gives them: nodes alike read alike.
    const std::vector<std::int32_t> wybrane = OdczytyRoznychWartosci(e_, e_.ZbiorWyboru, [this](std::int32_t w) {
      std::string k;
      for (const std::string& l : LinieOdczytuTypuPodpory(e_, w)) k += l + '\n';
      return k;
    });
    if (DodajOdczyty(e_, kOdczytTypuPodpory, wybrane,
                     [this](std::int32_t w) { return !LinieOdczytuTypuPodpory(e_, w).empty(); }))
      okno_.Przerysuj();
  });
  if (!okno_.PokazIkonyPodpor.Checked()) okno_.PokazIkonyPodporClick();
  WezlyPodpor(e_, false);
  okno_.Przerysuj();
}

void OknoPodpor::WezlyNieliniowe(Edytor& e) {
  std::vector<std::uint8_t>& w = e.Edycja.WezelDoWyboru;
  w.assign(e.WidoczneWezly.size(), 0);
  auto dodaj = [&](std::int32_t n) {
    if (n >= 1 && static_cast<std::size_t>(n) <= w.size()) w[n - 1] = 1;
  };
  std::vector<TOpisPodpory> opisy;
  if (e.Pliki().PTX.Istnieje()) static_cast<void>(CzytajRekordy(e.Pliki().PTX, opisy));  // read only: a damaged file gives its whole records
  for (const TOpisPodpory& o : opisy) dodaj(o.Wezel);
  std::vector<TPodporaNieliniowa> npd;
  if (e.Pliki().NPD.Istnieje()) static_cast<void>(CzytajRekordy(e.Pliki().NPD, npd));  // read only: a damaged file gives its whole records
  for (const TPodporaNieliniowa& r : npd)
    if (r.Obecna != 0) dodaj(r.Wezel);
}

void OknoPodpor::RozpocznijOdczytNieliniowych() {
  okno_.EdycjaGeometrii->RozpocznijWyborWezlow("Wybierz podporę", [this] {
    const std::vector<std::int32_t> wybrane = e_.ZbiorWyboru;
    if (DodajOdczyty(e_, kOdczytPodporyNieliniowej, wybrane,
                     [this](std::int32_t w) { return !LinieOdczytuPodporyNieliniowej(e_, w).empty(); }))
      okno_.Przerysuj();
  });
  if (!okno_.PokazIkonyPodpor.Checked()) okno_.PokazIkonyPodporClick();
  WezlyNieliniowe(e_);
  okno_.Przerysuj();
}

}  // namespace qd6::edytor
