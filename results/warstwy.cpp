#include "results/warstwy.h"

#include <cmath>

#include "common/obroty.h"
#include "common/rodzaj_obliczen.h"
#include "results/czytanie_zadania.h"
#include "results/sily_pretow.h"
#include "results/widok.h"

namespace qd6::wyniki {

namespace {

constexpr WarstwaRysunku kKolejnosc[] = {
    WarstwaRysunku::OdksztalceniaGrubosci, WarstwaRysunku::Ugiecia,      WarstwaRysunku::SilyPretow,
    WarstwaRysunku::MomentyPlyt,           WarstwaRysunku::SilyTarczowe, WarstwaRysunku::SilyPoprzeczne,
    WarstwaRysunku::NaprezeniaPowierzchni, WarstwaRysunku::Odksztalcenia, WarstwaRysunku::NaprezeniaPretow,
    WarstwaRysunku::StalPowlok,            WarstwaRysunku::Reakcje,      WarstwaRysunku::Podloze,
    WarstwaRysunku::KlasyStali,            WarstwaRysunku::Drewno,       WarstwaRysunku::Zbrojenie,
    WarstwaRysunku::Rysy,                  WarstwaRysunku::Sztywnosc,    WarstwaRysunku::ZalozeniaGruntu,
    WarstwaRysunku::NaprezeniaGruntu,      WarstwaRysunku::SilyWPasmie,
};

constexpr TWspolczynnikiEN kDomyslneEN{1.35, 0.85, 1.5, 0.7};

}  // namespace

bool* Przelacznik(TWarstwaWynikow& t, WarstwaRysunku k) {
  switch (k) {
    case WarstwaRysunku::OdksztalceniaGrubosci: return &t.OdksztalceniaGrubosci;
    case WarstwaRysunku::Ugiecia: return &t.Ugiecia;
    case WarstwaRysunku::SilyPretow: return &t.SilyPretow;
    case WarstwaRysunku::MomentyPlyt: return &t.MomentyPlyt;
    case WarstwaRysunku::SilyTarczowe: return &t.SilyTarczowe;
    case WarstwaRysunku::SilyPoprzeczne: return &t.SilyPoprzeczne;
    case WarstwaRysunku::NaprezeniaPowierzchni: return &t.NaprezeniaPowierzchni;
    case WarstwaRysunku::Odksztalcenia: return &t.Odksztalcenia;
    case WarstwaRysunku::NaprezeniaPretow: return &t.NaprezeniaPretow;
    case WarstwaRysunku::StalPowlok: return &t.StalPowlok;
    case WarstwaRysunku::Reakcje: return &t.Reakcje;
    case WarstwaRysunku::Podloze: return &t.Podloze;
    case WarstwaRysunku::KlasyStali: return &t.KlasyStali;
    case WarstwaRysunku::Drewno: return &t.Drewno;
    case WarstwaRysunku::Zbrojenie: return &t.Zbrojenie;
    case WarstwaRysunku::Rysy: return &t.Rysy;
    case WarstwaRysunku::Sztywnosc: return &t.Sztywnosc;
    case WarstwaRysunku::ZalozeniaGruntu: return &t.ZalozeniaGruntu;
    case WarstwaRysunku::NaprezeniaGruntu: return &t.NaprezeniaGruntu;
    case WarstwaRysunku::SilyWPasmie: return &t.SilyWPasmie;
    case WarstwaRysunku::Brak: return nullptr;
  }
  return nullptr;
}

WarstwaRysunku PierwszaWarstwa(const TWarstwaWynikow& t, bool trybWykresu, WarstwaRysunku pomin) {
  bool szukaj = pomin == WarstwaRysunku::Brak;
  TWarstwaWynikow kopia = t;
  for (WarstwaRysunku k : kKolejnosc) {
    if (!szukaj) {
      szukaj = k == pomin;
      continue;
    }
    if (!*Przelacznik(kopia, k)) continue;
    // The reactions are painted only while no diagram along a line is.
    if (k == WarstwaRysunku::Reakcje && trybWykresu) continue;
    return k;
  }
  return WarstwaRysunku::Brak;
}

void WylaczWarstwy(TWarstwaWynikow& t) {
  for (WarstwaRysunku k : kKolejnosc) *Przelacznik(t, k) = false;
  t.Wyboczenie = false;
}

void WlaczWarstwe(TWarstwaWynikow& t, WarstwaRysunku k) {
  WylaczWarstwy(t);
  if (bool* p = Przelacznik(t, k)) *p = true;
}

void ZamknijWynikiWidoku(Wyniki& w) {
  TStanRysunku& r = w.Rysunek;
  r.WyborWToku = false;
  r.PasmaPokazane = false;
  w.MaksimumWyniku = -1e20;
  if (RodzajObliczen(w.NaglowekZadania) == RodzajObliczenZadania::PlytaZarysowana) w.BiezacyWariant = 1;
  if (w.Okno.UkryjPaneleWyniku) w.Okno.UkryjPaneleWyniku();
  // Leaving the deflections: the characteristic items go and the EN factors
  // of every variant come again from .AEN.
  if (w.Warstwa.Ugiecia) {
    w.Menu.CharakterWar = false;
    w.Menu.CharakterObw = false;
    const std::size_t V = static_cast<std::size_t>(std::max(0, w.LiczbaWariantow()));
    PlikZadania aen = w.Plik("AEN", sizeof(TWspolczynnikiEN));
    std::vector<TWspolczynnikiEN> e;
    const bool czytany = aen.Istnieje() && aen.CzytajWszystkie(e) == StanPliku::Ok && e.size() >= V;
    if (czytany) {
      e.resize(V);
      for (auto& x : e) x.GammaStale = std::fabs(x.GammaStale);
      w.MnoznikiWariantowEN = e;
    } else {
      if (aen.Istnieje()) static_cast<void>(UsunPlik(w, aen));  // its message is shown
      w.MnoznikiWariantowEN.assign(V, kDomyslneEN);
    }
  }
  if (w.Warstwa.Reakcje && w.Menu.BezStalych) {
    // "Bez Stałych" changed the attribute codes; they come back from .WAR.
    std::vector<TSchematObciazen> war;
    if (w.Plik("WAR", sizeof(TSchematObciazen)).CzytajWszystkie(war) == StanPliku::Ok) {
      if (w.AtrybutyWariantow.size() < war.size()) w.AtrybutyWariantow.resize(war.size(), 0);
      for (std::size_t i = 0; i < war.size(); ++i)
        w.AtrybutyWariantow[i] = war[i].Wiodacy != 0 ? -static_cast<std::int32_t>(war[i].Atrybut) : war[i].Atrybut;
    }
  }
  w.Menu.BezStalych = false;
  // Leaving the soil layer: the plate comes back in place of the soil grid,
  // which the other layers cannot show.
  if (w.SiatkaGruntu) static_cast<void>(CzytajModelPonownie(w));  // its message given when it fails
  WylaczWarstwy(w.Warstwa);
  // The bare model left by a variant change over the crack layer goes with
  // the layer: the next one is drawn.
  r.ModelSam = false;
  r.Pokaz.PokazBrzegi = false;
  // The read-outs of the layer and its map values go with it.
  r.MnoznikLiczb = 1.0;
  w.WidocznePlaskie.assign(w.ElementyPlaskie.size(), 1);
  r.KomunikatRysunku.clear();
}

bool CzytajModelPonownie(Wyniki& w) {
  const float glebokosc = w.NaglowekZadania.GlebokoscGruntu;
  TNaglowekZadania h{};
  // A view matrix that is no rotation is damage of the record, as at the
  // start.
  if (CzytajNaglowekZadania(w.Plik("OGL", sizeof(TNaglowekZadania)), h) != StanPliku::Ok ||
      !MacierzWidokuPoprawna(h.MacierzWidoku)) {
    Komunikat(w, "BŁĄD", "Zadanie zniszczone", w.NazwaZadania + ".OGL");
    return false;
  }
  w.NaglowekZadania = h;
  w.NaglowekZadania.GlebokoscGruntu = glebokosc;
  const double X = w.Rysunek.SrodekWidokuX, Y = w.Rysunek.SrodekWidokuY;
  w.PrzemieszczeniaPunktow.clear();
  w.SilyKoncowPretow.clear();
  w.SilyPunktowPosrednich.clear();
  w.ReakcjeWariantu.clear();
  w.Rysunek.LinieCADEkranu.clear();
  // The plate's own nodes and elements come back in place of the soil grid.
  w.SiatkaGruntu = false;
  if (!CzytajZadanieIWyniki(w)) return false;
  UtworzPunktyPosrednie(w);
  if (!PoliczSkaleRysunku(w)) return false;
  UstawSrodekRysunku(w, w.Rysunek.SzerokoscRysunku / 2, w.Rysunek.WysokoscRysunku / 2, X, Y);
  return true;
}

}  // namespace qd6::wyniki
