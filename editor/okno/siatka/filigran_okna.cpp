// The filigree zones of plates and the plane-strain zones of walls.
#include "editor/okno/siatka/filigran_okna.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "komunikaty/okno_wartosci.h"
#include "common/rejestr.h"
#include "editor/cofanie.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/model.h"
#include "editor/okno/lista_wyboru.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/edycja/rodzaje_elementow.h"
#include "editor/porady.h"
#include "editor/okno/przekroje/przekroje_okna.h"
#include "ui/aplikacja.h"

namespace qd6::edytor {

void UstawStrefyFiligranu(Edytor& e, const std::vector<std::int32_t>& elementy, bool zadaj) {
  if (elementy.empty()) return;
  e.Naglowek().ModelZmieniony = 1;
  for (std::int32_t n : elementy) {
    if (n < 1 || n > static_cast<std::int32_t>(e.ElementyPlaskie.size())) continue;
    TElementPlaski& el = e.ElementyPlaskie[n - 1];
    el.Znacznik = zadaj ? 1 : 0;
    el.WartoscZnacznika = zadaj ? static_cast<float>(e.Materialy.ZmianaMs) : 0.0f;
    if (!zadaj && static_cast<std::size_t>(n) <= e.DoWyboruPlaskie.size()) e.DoWyboruPlaskie[n - 1] = 0;
  }
}

void UsunFiligranWszedzie(Edytor& e) {
  for (TElementPlaski& el : e.ElementyPlaskie) el.Znacznik = 0, el.WartoscZnacznika = 0;
  e.Naglowek().RodzajPlyty = 0;
}

std::int32_t LiczbaStrefFiligranu(const Edytor& e) {
  return static_cast<std::int32_t>(std::count_if(e.ElementyPlaskie.begin(), e.ElementyPlaskie.end(),
                                                 [](const TElementPlaski& el) { return el.Znacznik != 0; }));
}

FiligranOkna::FiligranOkna(TFormDane& okno, Edytor& e)
    : PopupMenuFiligranu(&okno, "PopupMenuFiligranu"),
      PokazMiejsca(&PopupMenuFiligranu, "PokazMiejscaFil", "Pokaż miejsca"),
      JakPokazac(&PopupMenuFiligranu, "JakPokazacFil", "Jak pokazać"),
      KoloryStan(&JakPokazac, "KoloryStan", "Kolory"),
      SlupkiStan(&JakPokazac, "SlupkiStan", "Słupki"),
      LinieStan(&JakPokazac, "LinieStan", "Brzegi"),
      ZadajStrefy(&PopupMenuFiligranu, "ZadajStrefy", "Zadaj PSO"),
      UsunWszedzie(&PopupMenuFiligranu, "UsunWszedzieFil", "Usuń wszędzie"),
      UsunWybrane(&PopupMenuFiligranu, "UsunWybraneFil", "Usuń wybrane"),
      OdczytWartosci(&PopupMenuFiligranu, "OdczytWartosciFil", "Odczyt wartości"),
      PokazOdczyty(&PopupMenuFiligranu, "PokazOdczytyFil", "Pokaż odczyty"),
      okno_(okno),
      e_(e) {
  okno_.SpeedButtonStan.OnClick = [this](ui::Component*) { MenuFiligranu(); };
  PokazMiejsca.OnClick = [this](ui::Component*) { PokazStrefy(!e_.Rysunek.PokazPSO); };
  // One way of showing at a time.
  auto jak = [this](ui::MenuItem& pozycja) {
    for (ui::MenuItem* i : {&KoloryStan, &SlupkiStan, &LinieStan}) i->SetChecked(i == &pozycja);
    StanRysunku& r = e_.Rysunek;
    r.KoloryStan = KoloryStan.Checked(), r.SlupkiStan = SlupkiStan.Checked(), r.LinieStan = LinieStan.Checked();
    PokazStrefy(true);
  };
  KoloryStan.OnClick = [jak, this](ui::Component*) { jak(KoloryStan); };
  SlupkiStan.OnClick = [jak, this](ui::Component*) { jak(SlupkiStan); };
  LinieStan.OnClick = [jak, this](ui::Component*) { jak(LinieStan); };
  ZadajStrefy.OnClick = [this](ui::Component*) { RozpocznijZadawanieStref(); };
  UsunWybrane.OnClick = [this](ui::Component*) { RozpocznijUsuwanieStref(); };
  UsunWszedzie.OnClick = [this](ui::Component*) {
    // "Nie" is the first answer, so that Enter keeps the zones.
    if (KomunikatEdytora(e_, "PYTANIE", "Usunąć zupełnie cechy filigranu?", "", "Nie", "Tak")) return;
    UsunFiligranWszedzie(e_);
    Zapisz();
  };
  OdczytWartosci.OnClick = [this](ui::Component*) {
    e_.Rysunek.PokazOdczytyFili = true;
    PokazOdczyty.SetChecked(true);
    okno_.Przerysuj();
    RozpocznijOdczytStref();
  };
  PokazOdczyty.OnClick = [this](ui::Component*) {
    e_.Rysunek.PokazOdczytyFili = !e_.Rysunek.PokazOdczytyFili;
    PokazOdczyty.SetChecked(e_.Rysunek.PokazOdczytyFili);
    okno_.Przerysuj();
  };
}

bool FiligranOkna::Sciana() const { return e_.TypModelu() == TypModeluZadania::Tarcza; }

void FiligranOkna::MenuFiligranu() {
  const ui::TPoint mysz = ui::Mouse().CursorPos();
  // The list of another command's values has no use here.
  if (okno_.ListaWyboru) okno_.ListaWyboru->Ukryj();
  // The thicknesses shown in colours give way to the zones: as edges.
  if (okno_.PrzekrojeIGrubosci && e_.Rysunek.PokazGrubosci && okno_.PrzekrojeIGrubosci->KoloryG.Checked())
    okno_.PrzekrojeIGrubosci->UstawRodzajGrubosci(3);
  if (auto* podloze = dynamic_cast<ui::MenuItem*>(okno_.FindNamed("PokazIkonyPodloza")); podloze)
    podloze->SetChecked(false);
  e_.Rysunek.PodlozeNaSzkicu = false;
  // The way of showing kept in the settings.
  std::string jak;
  if (CzytajTekstRejestru(std::string(KluczBazowy) + "\\MAIN", "Filigran", jak) && !jak.empty() && jak[0] >= '1' &&
      jak[0] <= '3') {
    ui::MenuItem* pozycje[3] = {&KoloryStan, &SlupkiStan, &LinieStan};
    pozycje[jak[0] - '1']->SetChecked(true);
  }
  StanRysunku& r = e_.Rysunek;
  r.KoloryStan = KoloryStan.Checked(), r.SlupkiStan = SlupkiStan.Checked(), r.LinieStan = LinieStan.Checked();
  PokazStrefy(true);

  if (Sciana()) {
    ZadajStrefy.SetCaption("Zadaj PSO");
    if (e_.Naglowek().LiczbaElementowPSO == 0) {
      RozpocznijZadawanieStref();
      return;
    }
    for (ui::MenuItem* i : {&OdczytWartosci, &JakPokazac, &PokazOdczyty}) i->SetVisible(false);
    PopupMenuFiligranu.Popup(mysz.X, mysz.Y);
    return;
  }
  ZadajStrefy.SetCaption("Zadaj miejsce..");
  const bool zmiany = e_.Naglowek().ZarysowanaPlyta == 0;
  for (ui::MenuItem* i : {&ZadajStrefy, &UsunWszedzie, &UsunWybrane}) i->SetVisible(zmiany);
  const auto& o = e_.Opisy.OdczytyRysunku;
  PokazOdczyty.SetVisible(
      std::any_of(o.begin(), o.end(), [](const TOdczytRysunku& x) { return x.Rodzaj == kOdczytFiligranu; }));
  if (LiczbaStrefFiligranu(e_) == 0) {
    RozpocznijZadawanieStref();
    return;
  }
  JakPokazac.SetVisible(e_.TypModelu() == TypModeluZadania::Plyta);
  PopupMenuFiligranu.Popup(mysz.X, mysz.Y);
}

void FiligranOkna::RozpocznijZadawanieStref() {
  okno_.Przerysuj();
  Sufler(e_, Sciana() ? "PSO/Zadaj" : "Filigran/Zadaj");
  okno_.KoniecTrybuEdycji(false, false);
  // A plate asks for the change of Ms that the picked zones take.
  if (e_.TypModelu() == TypModeluZadania::Plyta) {
    std::string tekst = FormatujLiczbe(e_.Liczby, 4, e_.Materialy.ZmianaMs) + "%";
    if (!PokazOknoWartosci("Filigran", "Zmiana ms", tekst, okno_.PozycjaOkna)) {
      okno_.KoniecTrybuEdycji(true, true);
      return;
    }
    const double v = TekstNaLiczbe(e_.Liczby, tekst);
    if (std::isfinite(v)) e_.Materialy.ZmianaMs = v;
  }
  const std::string prompt = Sciana() ? std::string("Zadawanie stref PSO")
                                      : "Zadawanie stref bez Ms (" + FormatujLiczbe(e_.Liczby, 2, e_.Materialy.ZmianaMs) + "%)";
  okno_.EdycjaGeometrii->RozpocznijWyborPlaskich(prompt, [this] {
    const std::vector<std::int32_t> el = EdycjaOkna::WybranePlaskie(e_);
    if (el.empty()) return;
    UstawStrefyFiligranu(e_, el, true);
    Zapisz();
  });
}

template <class F>
void FiligranOkna::Oferuj(F bierz) {
  e_.DoWyboruPlaskie.assign(e_.ElementyPlaskie.size(), 0);
  for (std::size_t i = 0; i < e_.ElementyPlaskie.size(); ++i)
    e_.DoWyboruPlaskie[i] = e_.ElementyPlaskie[i].Wezly[0] > 0 && bierz(e_.ElementyPlaskie[i]);
}

void FiligranOkna::RozpocznijUsuwanieStref() {
  PokazStrefy(true);
  okno_.KoniecTrybuEdycji(false, false);
  okno_.EdycjaGeometrii->RozpocznijWyborPretow(Sciana() ? "Usuwanie stref PSO" : "Usuwanie stref bez Ms", [this] {
    std::vector<std::int32_t> el = EdycjaOkna::WybranePlaskie(e_);
    // Only marked elements are offered; an unmarked one picked is left.
    std::erase_if(el, [this](std::int32_t n) { return e_.ElementyPlaskie[n - 1].Znacznik == 0; });
    if (el.empty()) return;
    UstawStrefyFiligranu(e_, el, false);
    Zapisz();
  });
  Oferuj([](const TElementPlaski& el) { return el.Znacznik != 0; });
}

void FiligranOkna::RozpocznijOdczytStref() {
  PokazStrefy(true);
  okno_.EdycjaGeometrii->RozpocznijWyborPretow("Odczyt danych", [this] {
    for (std::int32_t n : EdycjaOkna::WybranePlaskie(e_)) {
      if (!(e_.ElementyPlaskie[n - 1].WartoscZnacznika > 0)) continue;
      TOdczytRysunku o{};
      o.Rodzaj = kOdczytFiligranu;
      o.Numer = n;
      e_.Opisy.OdczytyRysunku.push_back(o);
    }
    e_.ZbiorWyboru.clear();
    okno_.Przerysuj();
  });
  Oferuj([](const TElementPlaski& el) { return el.WartoscZnacznika > 0; });
}

void FiligranOkna::PokazStrefy(bool pokaz) {
  e_.Rysunek.PokazPSO = pokaz;
  PokazMiejsca.SetChecked(pokaz);
  okno_.Przerysuj();
}

// The elements and the header written with an undo step, then the zones
// counted.
void FiligranOkna::Zapisz() {
  ZapiszPlaskie(e_);
  ZapiszNaglowekZadania(e_);
  ZapamietajKrok(e_);
  e_.ZbiorWyboru.clear();
  PoZmianie();
}

// The zones counted: with any, "Pokaż miejsca" ticked and the button
// purple, otherwise blue.
void FiligranOkna::PoZmianie() {
  const bool sa = LiczbaStrefFiligranu(e_) > 0;
  okno_.SpeedButtonStan.GetFont().Color = sa ? ui::clPurple : ui::clBlue;
  if (sa) {
    PokazStrefy(true);
    return;
  }
  okno_.Przerysuj();
}

}  // namespace qd6::edytor
