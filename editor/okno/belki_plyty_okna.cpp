// The beam commands of a plate's element menu and the beam fill of the
// sketch.
#include "editor/okno/belki_plyty_okna.h"

#include <algorithm>

#include "editor/cofanie.h"
#include "editor/edycja/edycja.h"
#include "editor/edycja/okno/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/model.h"
#include "editor/okno/belki_plyty.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/szkic.h"
#include "editor/siatka/miejsca_belek.h"

namespace qd6::edytor {

namespace {

const char* const kPromptOsi = "Wybierz oś belki";
const char* const kPromptElementow = "Wybierz elementy belek";

bool ElementBelki(const TElementPlaski& el) { return el.Wezly[0] > 0 && el.SzerokoscBelki != 0; }

}  // namespace

void RysujOpisyBelek(const Edytor& e, ui::Canvas& c, std::int32_t belka) {
  const auto& punkty = e.Widok.PunktyWezlow;
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Style = ui::psSolid;
  c.Pen.Width = 1;
  c.Pen.Color = ui::clNavy;
  c.Brush.Style = ui::bsSolid;
  c.Brush.Color = ui::clGray;
  for (std::size_t k = 0; k < e.ElementyPlaskie.size(); ++k) {
    const TElementPlaski& el = e.ElementyPlaskie[k];
    const bool tak = belka < 0 ? ElementBelki(el) : el.Wezly[0] > 0 && el.BelkaWPlycie == belka;
    if (!tak || !ElementPlaskiWidoczny(e, static_cast<std::int32_t>(k + 1))) continue;
    std::vector<ui::TPoint> zarys;
    for (std::int32_t n : el.Wezly)
      if (n >= 1 && static_cast<std::size_t>(n) <= punkty.size()) zarys.push_back(punkty[n - 1]);
    if (zarys.size() >= 3) c.Polygon(zarys);
  }
}

BelkiPlytyOkna::BelkiPlytyOkna(Edytor& e, TFormDane& okno, ui::MenuItem& podmenu)
    : BelkaWPlycie(&okno.EdycjaGeometrii->PopupMenuPlyty, "BelkaWPlycie", "Belka w płycie"),
      BelkiPokaz(&okno.EdycjaGeometrii->PopupMenuPlyty, "BelkiPokaz", "Pokaż belki"),
      BelkaWPlaskim(&podmenu, "BelkaWPlaskim", "Nowa belka.."),
      UsunBelkiP(&podmenu, "UsunBelkiP", "Usuń wybrane miejsca"),
      BelkiPoKolei(&podmenu, "BelkiPoKolei", "Pokaż belki po kolei"),
      e_(e),
      okno_(okno) {
  for (ui::MenuItem* i : {&BelkaWPlycie, &BelkiPokaz, &BelkaWPlaskim, &UsunBelkiP, &BelkiPoKolei}) i->SetVisible(false);
  BelkiPoKolei.OnClick = [this](ui::Component*) { PoKolei(); };
  BelkaWPlycie.OnClick = [this](ui::Component*) { NowaBelka(); };
  BelkaWPlaskim.OnClick = [this](ui::Component*) { NowaBelka(); };
  BelkiPokaz.OnClick = [this](ui::Component*) { Pokaz(!BelkiPokaz.Checked()); };
  UsunBelkiP.OnClick = [this](ui::Component*) { UsunMiejscaBelek(); };
}

void BelkiPlytyOkna::Widocznosc(bool plyta, int liczba) {
  const bool sa = liczba > 0;
  BelkiPoKolei.SetVisible(plyta && liczba > 1);
  BelkaWPlycie.SetVisible(plyta && !sa);
  BelkiPokaz.SetVisible(plyta && sa);
  BelkaWPlaskim.SetVisible(plyta && sa);
  UsunBelkiP.SetVisible(plyta && sa);
  BelkiPokaz.SetChecked(e_.Obszary.BiezacaBelkaWPlycie != 0);
}

void BelkiPlytyOkna::Pokaz(bool pokaz) {
  BelkiPokaz.SetChecked(pokaz);
  // All beams are shown while the item is ticked.
  e_.Obszary.BiezacaBelkaWPlycie = pokaz ? -1 : 0;
  okno_.Przerysuj();
}

void BelkiPlytyOkna::NowaBelka() {
  Edytor& e = e_;
  okno_.KoniecTrybuEdycji(false, false);
  PoczatekNowejBelki(e);
  bool ok = false;
  {
    TFormDaneBel d(e, e.Obszary.BiezacaBelkaWPlycie, OknoBelki::Nowa);
    ok = okno_.EdycjaGeometrii->PokazDialog(d);
  }
  if (ok) WyborMiejscBelki();
  else okno_.Przerysuj();
}

void BelkiPlytyOkna::PoKolei() {
  Edytor& e = e_;
  e.Obszary.BiezacaBelkaWPlycie = 1;
  BelkiPoKolei.SetChecked(true);
  BelkiPokaz.SetChecked(true);
  okno_.Przerysuj();
  okno_.KoniecTrybuEdycji(false, false);
  {
    TFormDaneBel d(e, 1, OknoBelki::PoKolei);
    d.Rysuj = [this] { okno_.Przerysuj(); };
    d.ShowModal();
  }
  BelkiPoKolei.SetChecked(false);
  BelkiPokaz.SetChecked(false);
  e.Obszary.BiezacaBelkaWPlycie = 0;
  okno_.KoniecTrybuEdycji(true, true);
  okno_.Przerysuj();
}

void BelkiPlytyOkna::WyborMiejscBelki() {
  Edytor& e = e_;
  EdycjaOkna& g = *okno_.EdycjaGeometrii;
  const std::uint8_t ksztalt = e.Obszary.Belka.KsztaltOsi;
  if (ksztalt == 1) {
    // The axis nodes in their order along the segment.
    g.RozpocznijWyborDlaPolecenia(kPromptOsi, [this, &e] {
      if (KorektaSzerokosci(e, e.ZbiorWyboru, nullptr)) ZapiszMiejsca();
    }, false, true);
  } else if (ksztalt == 2) {
    // The three picked nodes give the circle; the pick along it the axis
    // nodes; the next three points start anew.
    g.RozpocznijWyborTrzechWezlow(kPromptOsi, [this, &e] {
      StanEdycji& s = e.Edycja;
      TPunkt3 luk[3];
      for (int i = 0; i < 3 && i < static_cast<int>(s.PunktyWyboru.size()); ++i)
        luk[i] = {s.PunktyWyboru[i].x, s.PunktyWyboru[i].y, s.PunktyWyboru[i].z};
      WykonajWybor(e);
      if (s.PunktyWyboru.size() >= 3 && KorektaSzerokosci(e, e.ZbiorWyboru, luk)) ZapiszMiejsca();
      s.PunktyWyboru.clear();
      e.ZbiorWyboru.clear();
      okno_.EdycjaGeometrii->PoZmianie(e);
    });
  } else {
    g.RozpocznijWyborPretow(kPromptElementow, [this, &e] {
      if (ZaznaczElementyBelki(e, EdycjaOkna::WybranePlaskie(e))) ZapiszMiejsca();
    });
    e.DoWyboruPlaskie.assign(e.ElementyPlaskie.size(), 1);
  }
  Pokaz(true);
}

void BelkiPlytyOkna::UsunMiejscaBelek() {
  Edytor& e = e_;
  e.Obszary.BiezacaBelkaWPlycie = -1;
  if (std::none_of(e.ElementyPlaskie.begin(), e.ElementyPlaskie.end(), ElementBelki)) {
    // No beam element left: the types go with the file.
    if (e.Pliki().BLP.Istnieje()) UsunWszystkieBelkiWPlycie(e);
    okno_.Przerysuj();
    return;
  }
  okno_.EdycjaGeometrii->RozpocznijWyborPretow(kPromptElementow, [this, &e] {
    const std::vector<std::int32_t> wybrane = EdycjaOkna::WybranePlaskie(e);
    if (wybrane.empty()) return;
    for (std::int32_t n : wybrane) {
      TElementPlaski& el = e.ElementyPlaskie[n - 1];
      el.SzerokoscPolki = 0, el.SzerokoscBelki = 0, el.ZlicowanaDolem = 0, el.BelkaWPlycie = 0;
      if (static_cast<std::size_t>(n) <= e.DoWyboruPlaskie.size()) e.DoWyboruPlaskie[n - 1] = 0;
    }
    e.Naglowek().ModelZmieniony = 1;
    if (std::none_of(e.ElementyPlaskie.begin(), e.ElementyPlaskie.end(), ElementBelki)) {
      UsunWszystkieBelkiWPlycie(e);
      ZapiszMiejsca();
      okno_.KoniecTrybuEdycji(true, true);
      return;
    }
    UsunZbedneBelkiWPlycie(e);
    ZapiszMiejsca();
  });
  e.DoWyboruPlaskie.assign(e.ElementyPlaskie.size(), 0);
  for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) e.DoWyboruPlaskie[i] = ElementBelki(e.ElementyPlaskie[i]);
  BelkiPokaz.SetChecked(true);
  okno_.Przerysuj();
}

void BelkiPlytyOkna::ZapiszMiejsca() {
  Edytor& e = e_;
  e.Naglowek().ModelZmieniony = 1;
  ZapiszPlaskie(e);
  ZapiszWezly(e);
  ZapiszNaglowekZadania(e);
  ZapamietajKrok(e);
  okno_.EdycjaGeometrii->PoZmianie(e);
}

}  // namespace qd6::edytor
