#include "solver/przebieg/etapy.h"

#include "common/rodzaj_obliczen.h"
#include "solver/plaskie/macierze_plaskie.h"
#include "solver/plaskie/macierze_podloza.h"
#include "solver/plaskie/obciazenia_plaskie.h"
#include "solver/plaskie/sily_polowe.h"
#include "solver/plaskie/temperatury.h"

#include "solver/prety/macierze_podpor.h"
#include "solver/prety/macierze_pretow.h"
#include "solver/prety/obciazenia_pretow.h"
#include "solver/plaskie/skurcz_plaskich.h"
#include "solver/prety/skurcz_naciag.h"
#include "solver/prety/sily_wezlow.h"
#include "solver/prety/wyniki_schematu.h"

namespace qd6::kalder {

namespace {

EtapyPrzebiegu Zbuduj() {
  EtapyPrzebiegu e;
  // Bars and supports.
  e.MacierzeKratownicy = [](Solver& s) { return MacierzeKratownicy(s); };
  e.MacierzeRamy = [](Solver& s) { return MacierzeRamy(s); };
  e.MacierzePodpor = [](Solver& s) { return MacierzePodpor(s); };
  e.MacierzPodloza = [](Solver& s) { return MacierzPodloza(s); };
  // Plane elements.
  e.MacierzeTarczy = [](Solver& s) { return MacierzeTarczy(s); };
  e.MacierzePlyty = [](Solver& s) { return MacierzePlyty(s); };
  e.MacierzePowloki = [](Solver& s) { return MacierzePowloki(s); };
  e.MacierzeElementowPodloza = [](Solver& s) { return MacierzeElementowPodloza(s); };

  // Loads. The self-weight of bars (with the point masses), then of plane
  // elements.
  e.WektorCiezaruWlasnego = [](Solver& s, ObciazeniaSchematu& o, bool masy, bool jednostki, double gx, double gy,
                               double gz, int v) {
    return WektorCiezaruWlasnego(s, o, masy, jednostki, gx, gy, gz, v) &&
           WektorCiezaruWlasnegoPlaskich(s, o, jednostki, gx, gy, gz, v);
  };
  e.WektorObciazenRuchomych = [](Solver& s, ObciazeniaSchematu& o, int v) {
    WektorObciazenRuchomych(s, o, v);
    return true;
  };
  e.WektorSilPolowych = [](Solver& s, ObciazeniaSchematu& o, int v) {
    WektorSilPolowych(s, o, v);
    return true;
  };
  e.WektorObciazenHydro = [](Solver& s, ObciazeniaSchematu& o, int v) { return WektorObciazenHydro(s, o, v); };
  e.WektorObciazenTEN = [](Solver& s, ObciazeniaSchematu& o, int v) { return WektorObciazenTEN(s, o, v); };
  e.WektorObciazenTEB = [](Solver& s, ObciazeniaSchematu& o, int v) { return WektorObciazenTEB(s, o, v); };
  e.WektorSilSkupionych = [](Solver& s, ObciazeniaSchematu& o, int v) {
    WektorSilSkupionych(s, o, v);
    return true;
  };
  e.WektorObciazenLiniowych = [](Solver& s, ObciazeniaSchematu& o, int v) {
    WektorObciazenLiniowych(s, o, v);
    return true;
  };
  e.WektorObciazenSkurczu = [](Solver& s, ObciazeniaSchematu& o, int v) {
    WektorObciazenSkurczu(s, o, v);
    return true;
  };
  e.WektorObciazenMON = [](Solver& s, ObciazeniaSchematu& o, int v) {
    OpcjeNaciagu opcje;
    if (RodzajObliczen(s.Naglowek()) == RodzajObliczenZadania::StatykaNieliniowa) opcje.lista = &s.ListaSilPretow;
    WektorObciazenMON(s, o, v, opcje);
    return true;
  };
  e.WektorPrzemieszczenWymuszonych = [](Solver& s, ObciazeniaSchematu& o, int v) {
    WektorPrzemieszczenWymuszonych(s, o, v);
    return true;
  };
  e.WektorObciazenMasami = [](Solver& s, ObciazeniaSchematu& o, int v, const TSchematObciazen& r) {
    WektorObciazenMasami(s, o, v, r);
    return true;
  };
  e.ZapiszSilyWezlow = [](Solver& s, ObciazeniaSchematu& o, int v, PlikRoboczy& silWez, PlikRoboczy* silWe0) {
    return ZapiszSilyWezlow(s, o, v, silWez, silWe0);
  };
  e.ZapiszSumySchematow = [](Solver& s, const ObciazeniaSchematu& o, int liczba) {
    return ZapiszSumySchematow(s, o, liczba);
  };

  // Result files.
  e.PrzygotujPodpory = [](Solver& s) { return PrzygotujPodpory(s); };
  e.ZapiszPrzemieszczenia = [](Solver& s, int liczba) { return ZapiszPrzemieszczenia(s, liczba); };
  e.WynikiSchematu = [](Solver& s, int kod, int liczba) { return WynikiSchematu(s, kod, liczba); };
  e.ZapiszPostacieDrgan = [](Solver& s, const std::vector<std::vector<long double>>& postacie) {
    return ZapiszPostacieDrgan(s, postacie);
  };
  return e;
}

}  // namespace

const EtapyPrzebiegu& EtapyDomyslne() {
  static const EtapyPrzebiegu e = Zbuduj();
  return e;
}

}  // namespace qd6::kalder
