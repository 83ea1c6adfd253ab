#include "editor/okno/obciazenia_okna.h"

#include "common/liczby.h"
#include "editor/edycja/okno/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/obciazenia/typy_linii.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/okno_termiki.h"
#include "editor/okno/okno_typu_linii.h"
#include "editor/okno/okno_typu_lodu.h"
#include "editor/okno/okno_wstepne.h"

namespace qd6::edytor {

namespace ob = obciazenia;

namespace {

const char* PodpisTypu(std::uint8_t rodzaj) {
  switch (rodzaj) {
    case ob::rlCiezar: return "Typu ciężar";
    case ob::rlSnieg: return "Typu śnieg";
    case ob::rlWiatr:
    case ob::rlWiatrZ: return "Typu wiatr";
    default: return "Liniowe";
  }
}

}  // namespace

ObciazeniaOkna::ObciazeniaOkna(TFormDane& okno)
    : PopupMenuSilyL(&okno, "PopupMenuSilyL"),
      TypuCiezar(&PopupMenuSilyL, "TypuCiezar", "Typu Ciężar.."),
      TypuSnieg(&PopupMenuSilyL, "TypuSnieg", "Typu Śnieg.."),
      TypuLod(&PopupMenuSilyL, "TypuLod", "Typu Lód.."),
      TypuWiatr(&PopupMenuSilyL, "TypuWiatr", "Typu Wiatr.."),
      NoweLin(&PopupMenuSilyL, "NoweLin", "Nowa siła.."),
      ZadajTermike(&okno.PopupMenuTermika, "ZadajTermike", "Temperatura.."),
      PrzemPodpor(&okno.PopupMenuSzkody, "PrzemPodpor", "Przemieszczenia podpór.."),
      okno_(okno) {
  TypuCiezar.OnClick = [this](ui::Component*) { ZadajSilyLiniowe(StanEdytora(), ob::rlCiezar); };
  TypuSnieg.OnClick = [this](ui::Component*) { ZadajSilyLiniowe(StanEdytora(), ob::rlSnieg); };
  TypuLod.OnClick = [this](ui::Component*) { ZadajSilyLiniowe(StanEdytora(), ob::rlLod); };
  TypuWiatr.OnClick = [this](ui::Component*) { ZadajSilyLiniowe(StanEdytora(), ob::rlWiatr); };
  NoweLin.OnClick = [this](ui::Component*) { ZadajSilyLiniowe(StanEdytora(), ob::rlLiniowe); };
  ZadajTermike.OnClick = [this](ui::Component*) { ZadajPoleTemperatur(StanEdytora()); };
  PrzemPodpor.OnClick = [this](ui::Component*) { ZadajPrzemieszczeniaWstepne(StanEdytora()); };
}

bool ObciazeniaOkna::ZadajSilyLiniowe(Edytor& e, std::uint8_t rodzaj) {
  if (e.AktualnySchemat < 1) return false;
  okno_.KoniecTrybuEdycji(false, false);
  // A definition of the kind starts from the last type of that kind.
  if (BiezacyTypLinii.Rodzaj != rodzaj) BiezacyTypLinii = TTypLinii{};
  BiezacyTypLinii.Rodzaj = rodzaj;
  TTypLinii typ{};
  const bool lod = rodzaj == ob::rlLod;
  // The ice dialog or the forces dialog at the shared dialog place.
  auto pokaz = [&](auto& d) {
    d.SetBounds(okno_.PozycjaOkna.X, okno_.PozycjaOkna.Y, d.Width(), d.Height());
    if (d.ShowModal() != ui::mrOk) return false;
    typ = d.Typ;
    return true;
  };
  bool przyjety = false;
  if (lod) {
    TFormTypLod d(e, BiezacyTypLinii);
    przyjety = pokaz(d);
  } else {
    TFormTypLin d(e, BiezacyTypLinii, PodpisTypu(rodzaj));
    przyjety = pokaz(d);
  }
  if (!przyjety || !(lod ? ob::TypLoduMaWartosci(typ) : ob::TypMaWartosci(typ))) {
    okno_.KoniecTrybuEdycji(true, true);
    return false;
  }
  ob::OpisTypuLinii(typ, e.Naglowek().TypModelu, false);
  BiezacyTypLinii = typ;
  NumerTypuLinii = ob::DodajTypLinii(e, typ);
  if (NumerTypuLinii == 0) {
    okno_.KoniecTrybuEdycji(true, true);
    return false;
  }
  // An ice layer weighs the same along the bar: no ordered line needed.
  bool rowny = lod || ob::SilyTypuRowne(typ);
  for (int k = 0; k < 3; ++k) rowny = rowny && typ.PoczatekMomentu[k] == typ.KoniecMomentu[k];
  const std::string prompt = typ.Opis.Tekst() + " - Wybierz pręty";
  const std::int32_t numer = NumerTypuLinii;
  okno_.EdycjaGeometrii->RozpocznijWyborDlaPolecenia(
      prompt,
      [this, &e, numer] {
        const auto& punkty = e.Edycja.PunktyWyboru;
        const std::int32_t poczatek = punkty.empty() ? 0 : punkty.front().Numer;
        if (!ob::PrzylozSilyLiniowe(e, e.ZbiorWyboru, numer, poczatek)) return;
        ob::ZapiszSchemat(e);
        okno_.PaintBoxSzkic.Invalidate();
      },
      true, !rowny);
  return true;
}

bool ObciazeniaOkna::ZadajPoleTemperatur(Edytor& e) {
  if (e.AktualnySchemat < 1) return false;
  okno_.KoniecTrybuEdycji(false, false);
  {
    TFormTermika d(e, Termika);
    d.SetBounds(okno_.PozycjaOkna.X, okno_.PozycjaOkna.Y, d.Width(), d.Height());
    if (d.ShowModal() != ui::mrOk) {
      okno_.KoniecTrybuEdycji(true, true);
      return false;
    }
    Termika = d.Parametry;
  }
  const ob::ParametryTermiki p = Termika;
  const bool odcinek = p.Sposob == ob::SposobTermiki::Odcinek;
  const std::string prompt = odcinek ? "Wybierz odcinek"
                                     : "Stałe pole temperatur (" + FormatujLiczbe(2, p.TPlus) + "/" +
                                           FormatujLiczbe(2, p.TMinus) + "°C)";
  okno_.EdycjaGeometrii->RozpocznijWyborDlaPolecenia(
      prompt,
      [this, &e, p, odcinek] {
        const auto& punkty = e.Edycja.PunktyWyboru;
        std::vector<double> d;
        if (odcinek && !punkty.empty())
          d = ob::OdleglosciOdPunktu(e, e.ZbiorWyboru, punkty.front().x, punkty.front().y, punkty.front().z);
        if (!ob::PrzylozPoleTemperatur(e, p, e.ZbiorWyboru, d)) return;
        ob::ZapiszSchemat(e);
        okno_.PaintBoxSzkic.Invalidate();
      },
      false, odcinek);
  return true;
}

bool ObciazeniaOkna::ZadajPrzemieszczeniaWstepne(Edytor& e) {
  if (e.AktualnySchemat < 1) return false;
  okno_.EdycjaGeometrii->RozpocznijWyborDlaPolecenia("Przemieszczenia wstępne - wybierz węzły podparte",
                                                      [this, &e] { PrzylozPrzemieszczenia(e); }, false, false);
  return true;
}

// One pick: the supported nodes among the picked ones, the directions
// their supports hold (restraints of .POD, non-zero stiffnesses of .PTX),
// the dialog, and the values laid at the distances along a line pick.
void ObciazeniaOkna::PrzylozPrzemieszczenia(Edytor& e) {
  std::array<bool, 6> aktywne{};
  const std::vector<std::int32_t> wezly = ob::WezlyPodparte(e, e.ZbiorWyboru, &aktywne);
  if (wezly.empty()) return;
  const NarzedzieWyboru n = e.Edycja.Narzedzie;
  const bool linia = n == NarzedzieWyboru::Odcinek || n == NarzedzieWyboru::Lamana;
  {
    TFormWstepne d(Przemieszczenia, aktywne, linia);
    d.SetBounds(okno_.PozycjaOkna.X, okno_.PozycjaOkna.Y, d.Width(), d.Height());
    if (d.ShowModal() != ui::mrOk) return;
    Przemieszczenia = d.Wartosci;
  }
  const std::vector<double> odleglosci = linia ? ob::OdleglosciWzdluz(e, wezly) : std::vector<double>{};
  if (!ob::UstawPrzemieszczeniaWezlow(e, Przemieszczenia, wezly, odleglosci)) return;
  ob::ZapiszSchemat(e);
  okno_.PaintBoxSzkic.Invalidate();
}

}  // namespace qd6::edytor
