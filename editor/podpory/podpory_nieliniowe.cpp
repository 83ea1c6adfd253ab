#include "editor/podpory/podpory_nieliniowe.h"

#include <algorithm>

#include "common/zadanie_pliki.h"
#include "editor/cofanie.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/model.h"

namespace qd6::edytor {

BiezacaNieliniowa PodporaNieliniowaWezlow(Edytor& e, const std::vector<std::int32_t>& wezly) {
  BiezacaNieliniowa b;
  const PlikiZadania& pl = e.Pliki();
  auto wybrany = [&](std::int32_t w) { return std::find(wezly.begin(), wezly.end(), w) != wezly.end(); };
  std::vector<TPodporaNieliniowa> npd;
  if (pl.NPD.Istnieje()) static_cast<void>(CzytajRekordy(pl.NPD, npd));  // read only: a damaged file gives its whole records
  for (const TPodporaNieliniowa& r : npd)
    if (wybrany(r.Wezel)) {
      b.Podpora = r;
      break;
    }
  std::vector<TZmianaPodporyNieliniowej> zpd;
  if (pl.ZPD.Istnieje()) static_cast<void>(CzytajRekordy(pl.ZPD, zpd));  // read only: a damaged file gives its whole records
  for (const TZmianaPodporyNieliniowej& r : zpd)
    if (wybrany(r.Wezel)) {
      b.Krzywa = {r};
      break;
    }
  return b;
}

namespace {

// Every record of a picked node takes the new values in place (`zmien`);
// every picked node without one gets `wzor` with its number appended.
template <class R, class Zmien>
void ZastapLubDopisz(std::vector<R>& rekordy, const std::vector<std::int32_t>& wezly, const R& wzor, Zmien zmien) {
  std::vector<std::int32_t> zrobione;
  for (R& r : rekordy) {
    if (std::find(wezly.begin(), wezly.end(), r.Wezel) == wezly.end()) continue;
    zmien(r);
    zrobione.push_back(r.Wezel);
  }
  for (std::int32_t w : wezly) {
    if (std::find(zrobione.begin(), zrobione.end(), w) != zrobione.end()) continue;
    R r = wzor;
    r.Wezel = w;
    rekordy.push_back(r);
    zrobione.push_back(w);
  }
}

}  // namespace

bool ZapiszPodporyNieliniowe(Edytor& e, const std::vector<std::int32_t>& wezly, const BiezacaNieliniowa& b) {
  bool uzyta = false;
  for (const TSkladowaPodporyNieliniowej& s : b.Podpora.Skladowe) uzyta = uzyta || s.Skladowa != 0;
  if (!uzyta || wezly.empty()) return false;
  if (e.NumerKroku == 0) ZapamietajKrok(e);
  PlikiZadania& pl = e.Pliki();
  std::vector<TPodporaNieliniowa> npd;
  if (pl.NPD.Istnieje()) static_cast<void>(OdczytUdany(e, pl.NPD, pl.NPD.CzytajWszystkie(npd)));  // after its message the whole records go on
  TPodporaNieliniowa wzor = b.Podpora;
  wzor.Obecna = 1;
  ZastapLubDopisz(npd, wezly, wzor, [&](TPodporaNieliniowa& r) {
    r.Obecna = 1;
    std::copy(std::begin(wzor.Skladowe), std::end(wzor.Skladowe), std::begin(r.Skladowe));
    r.SkladowaTarcia = wzor.SkladowaTarcia;
    r.WspolczynnikTarcia = wzor.WspolczynnikTarcia;
  });
  static_cast<void>(ZapisUdany(e, pl.NPD, pl.NPD.ZapiszWszystkie(npd)));  // its message is shown
  if (!b.Krzywa.empty()) {
    const TZmianaPodporyNieliniowej& k = b.Krzywa.front();
    std::vector<TZmianaPodporyNieliniowej> zpd;
    if (pl.ZPD.Istnieje()) static_cast<void>(OdczytUdany(e, pl.ZPD, pl.ZPD.CzytajWszystkie(zpd)));  // after its message the whole records go on
    ZastapLubDopisz(zpd, wezly, k, [&](TZmianaPodporyNieliniowej& r) {
      r.Skladowa = k.Skladowa;
      std::copy(std::begin(k.Punkty), std::end(k.Punkty), std::begin(r.Punkty));
    });
    static_cast<void>(ZapisUdany(e, pl.ZPD, pl.ZPD.ZapiszWszystkie(zpd)));  // its message is shown
  }
  e.Naglowek().ModelZmieniony = 1;
  ZapiszNaglowekZadania(e);
  ZapamietajKrok(e);
  return true;
}

void UsunCechyNieliniowe(Edytor& e, const std::vector<std::int32_t>& wezly) {
  if (wezly.empty()) return;
  if (e.NumerKroku == 0) ZapamietajKrok(e);
  PlikiZadania& pl = e.Pliki();
  auto wybrany = [&](std::int32_t w) { return std::find(wezly.begin(), wezly.end(), w) != wezly.end(); };
  if (pl.PTX.Istnieje()) {
    std::vector<TOpisPodpory> opisy;
    if (!OdczytUdany(e, pl.PTX, pl.PTX.CzytajWszystkie(opisy))) return;
    for (TOpisPodpory& o : opisy) {
      if (!wybrany(o.Wezel)) continue;
      std::fill(std::begin(o.GraniceDodatnie), std::end(o.GraniceDodatnie), -1.0);
      std::fill(std::begin(o.GraniceUjemne), std::end(o.GraniceUjemne), -1.0);
    }
    static_cast<void>(ZapisUdany(e, pl.PTX, pl.PTX.ZapiszWszystkie(opisy)));  // its message is shown
  }
  std::vector<TPodporaNieliniowa> npd;
  if (pl.NPD.Istnieje()) static_cast<void>(OdczytUdany(e, pl.NPD, pl.NPD.CzytajWszystkie(npd)));  // after its message the whole records go on
  std::erase_if(npd, [&](const TPodporaNieliniowa& r) { return r.Obecna != 0 && wybrany(r.Wezel); });
  if (pl.NPD.Istnieje()) static_cast<void>(ZapisUdany(e, pl.NPD, ZapiszLubUsun(pl.NPD, npd)));  // its message is shown
  std::vector<TZmianaPodporyNieliniowej> zpd;
  if (pl.ZPD.Istnieje()) static_cast<void>(OdczytUdany(e, pl.ZPD, pl.ZPD.CzytajWszystkie(zpd)));  // after its message the whole records go on
  std::erase_if(zpd, [&](const TZmianaPodporyNieliniowej& r) { return wybrany(r.Wezel); });
  if (pl.ZPD.Istnieje()) static_cast<void>(ZapisUdany(e, pl.ZPD, ZapiszLubUsun(pl.ZPD, zpd)));  // its message is shown
  e.Naglowek().ModelZmieniony = 1;
  ZapiszNaglowekZadania(e);
  ZapamietajKrok(e);
}

void UsunNieliniowePozaPodporami(Edytor& e) {
  PlikiZadania& pl = e.Pliki();
  auto podparty = [&](std::int32_t w) {
    return std::any_of(e.PodporyWezlow.begin(), e.PodporyWezlow.end(),
                       [w](const TPodpora& p) { return p.Wezel > 0 && p.Wezel == w; });
  };
  if (pl.NPD.Istnieje()) {
    std::vector<TPodporaNieliniowa> npd;
    static_cast<void>(OdczytUdany(e, pl.NPD, pl.NPD.CzytajWszystkie(npd)));  // after its message the whole records go on
    std::erase_if(npd, [&](const TPodporaNieliniowa& r) { return !podparty(r.Wezel); });
    static_cast<void>(ZapisUdany(e, pl.NPD, ZapiszLubUsun(pl.NPD, npd)));  // its message is shown
  }
  if (pl.ZPD.Istnieje()) {
    std::vector<TZmianaPodporyNieliniowej> zpd;
    static_cast<void>(OdczytUdany(e, pl.ZPD, pl.ZPD.CzytajWszystkie(zpd)));  // after its message the whole records go on
    std::erase_if(zpd, [&](const TZmianaPodporyNieliniowej& r) { return !podparty(r.Wezel); });
    static_cast<void>(ZapisUdany(e, pl.ZPD, ZapiszLubUsun(pl.ZPD, zpd)));  // its message is shown
  }
}

}  // namespace qd6::edytor

namespace qd6::edytor {

const char* OpisKrzywejPodpory(std::uint8_t c, const std::vector<PunktKrzywej>& punkty, TZmianaPodporyNieliniowej& r) {
  // Neighbours within a thousandth of each other are one point.
  const auto blisko = [](double a, double b) {
    const double q = b / a;
    return q > 0.999 && q < 1.001;
  };
  for (const PunktKrzywej& p : punkty)
    if (p.Ugiecie == 0) return "Nie mogą być zerowe ugięcia";
  for (const PunktKrzywej& p : punkty)
    if (p.Sila == 0) return "Nie mogą być zerowe siły";
  for (std::size_t i = 1; i < punkty.size(); ++i)
    if (blisko(punkty[i - 1].Ugiecie, punkty[i].Ugiecie)) return "Za mała różnica ugięć";
  for (std::size_t i = 1; i < punkty.size(); ++i)
    if (blisko(punkty[i - 1].Sila, punkty[i].Sila)) return "Za mała różnica sił";
  for (std::size_t i = 1; i < punkty.size(); ++i)
    if (blisko(punkty[i - 1].Sila / punkty[i - 1].Ugiecie, punkty[i].Sila / punkty[i].Ugiecie))
      return "Liniowy opis sztywności";
  TZmianaPodporyNieliniowej z{};
  z.Skladowa = c;
  for (std::size_t i = 0; i < punkty.size() && i < 5; ++i)
    z.Punkty[i] = {punkty[i].Ugiecie, punkty[i].Sila, punkty[i].Sila / punkty[i].Ugiecie};
  r = z;
  return nullptr;
}

}  // namespace qd6::edytor
