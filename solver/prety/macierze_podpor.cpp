#include "solver/prety/macierze_podpor.h"

#include <cmath>
#include <map>
#include <numbers>
#include <vector>

#include "common/rekordy_podpor.h"
#include "common/rodzaj_obliczen.h"
#include "solver/plik_roboczy.h"
#include "solver/pliki_tymczasowe.h"
#include "solver/prety/dane_pretow.h"
#include "solver/rekordy_robocze.h"
#include "solver/sprezyny_podpor.h"

namespace qd6::kalder {

namespace {

constexpr long double kStopien = 180.0L / std::numbers::pi_v<long double>;

void UstawSprezyny(TElementPodpory& r, const SprezynyPodpory& k, int ile = 6) {
  const long double w[6] = {k.kx, k.ky, k.kz, k.rx, k.ry, k.rz};
  for (int c = 0; c < ile; ++c) r.Sprezyny[c].Ustaw(w[c]);
}

}  // namespace

bool MacierzePodpor(Solver& s) {
  const TNaglowekZadania& h = s.Naglowek();
  s.ZleSciany = false;
  std::map<std::int32_t, TZmianaPodporyNieliniowej> zmiany;  // node -> its last record
  if (RodzajObliczen(h) == RodzajObliczenZadania::StatykaNieliniowa || s.StanyPodpor) {
    std::vector<TZmianaPodporyNieliniowej> zpd;
    CzytajWejscie(s, "ZPD", zpd);
    for (const auto& z : zpd) zmiany[z.Wezel] = z;
  }
  PlikRoboczy plik;
  if (!plik.Utworz(s.PlikTymczasowy("MacPod.$$$"), tymczasowe::MacPod))
    return PrzerwijObliczenia(s, "BŁĄD", "Błąd zapisu pliku", "MacPod.$$$");

  std::vector<TTypPodpory> typy;
  CzytajWejscie(s, "TYP", typy);
  std::vector<TPodpora> pod;
  CzytajWejscie(s, "POD", pod);
  const std::size_t ilePod = std::min<std::size_t>(pod.size(), static_cast<std::size_t>(std::max(0, h.LiczbaPodpor)));
  auto Zapisz = [&](TElementPodpory& r) { return ZapiszElement(s, r.Rownania, 6, {{plik, &r}}, "MacPod.$$$"); };
  for (std::size_t k = 0; k < ilePod; ++k) {
    const TPodpora& p = pod[k];
    const std::int32_t n = s.wezly.WezelSolvera(p.Wezel);
    if (n < 1) continue;
    TTypPodpory typ{};
    if (p.Typ >= 1 && p.Typ <= typy.size()) typ = typy[p.Typ - 1];
    TElementPodpory r{};
    switch (typ.Rodzaj) {
      case TRodzajPodpory::Sztywna:
        for (int c = 0; c < 6; ++c)
          if (p.Stopnie[c]) r.Sprezyny[c].Ustaw(SztywnyKierunek);
        break;
      case TRodzajPodpory::Podatna:
        for (int c = 0; c < 6; ++c)
          r.Sprezyny[c].Ustaw(static_cast<long double>(typ.Sztywnosci[c]) * (c < 3 ? 1000.0L : kStopien));
        break;
      case TRodzajPodpory::Slup:
        UstawSprezyny(r, SztywnoscSlupa(typ, h.TypModelu));
        break;
      case TRodzajPodpory::Sciana:
      case TRodzajPodpory::ScianaDwuwarstwowa:
        UstawSprezyny(r, SztywnoscSciany(s, p, typ), 5);
        break;
      case TRodzajPodpory::Fundament: {
        const long double kc = typ.ModulC * 1000.0L, a = typ.FundamentX, b = typ.FundamentY, c = typ.CiezarDolnego;
        SprezynyPodpory f;
        f.kx = b * c * kc;
        f.ky = c * a * kc;
        f.kz = a * b * kc;
        f.rx = (b * b * b + c * c * c) * a / 12 * kc;
        f.ry = (a * a * a + c * c * c) * b / 12 * kc;
        f.rz = (a * a * a + b * b * b) * c / 12 * kc;
        UstawSprezyny(r, f);
        break;
      }
      case TRodzajPodpory::PodatnaLiniowa:
      case TRodzajPodpory::PodatnaLiniowaStara:  // a line support of the older form, worked as kind 6
        UstawSprezyny(r, SztywnoscLiniowa(s, p, typ));
        break;
      case TRodzajPodpory::PodatnaLamana:
        // One-sided: X-, Y-, Z- then X+, Y+, Z+ in kN/mm; the spring starts
        // from the value of the negative side.
        for (int c = 0; c < 3; ++c)
          if (p.Stopnie[c]) r.Sprezyny[c].Ustaw(static_cast<long double>(typ.Sztywnosci[c]) * 1000.0L);
        for (int c = 0; c < 3; ++c) {
          r.SztywnosciUjemne[c] = typ.Sztywnosci[c];
          r.SztywnosciDodatnie[c] = typ.Sztywnosci[3 + c];
        }
        r.Rodzaj7 = 1;
        break;
      default:
        break;
    }
    if (auto z = zmiany.find(p.Wezel); z != zmiany.end() && z->second.Skladowa >= 1 && z->second.Skladowa <= 6)
      r.Sprezyny[z->second.Skladowa - 1].Ustaw(static_cast<long double>(z->second.Punkty[0].Sztywnosc) * 1000.0L);
    for (int c = 0; c < 6; ++c)
      if (p.Stopnie[c]) r.Rownania[c] = s.wezly.Rownania[n - 1][c];
    r.Wezel = n;
    if (!Zapisz(r)) return false;
  }

  std::vector<TOpisPodpory> ptx;
  CzytajWejscie(s, "PTX", ptx);
  s.LiczbaPTX = 0;
  for (const auto& t : ptx) {
    const std::int32_t n = s.wezly.WezelSolvera(t.Wezel);
    if (n < 1) continue;
    TElementPodpory r{};
    for (int c = 0; c < 6; ++c) {
      const double w = t.Sztywnosci[c];
      if (w == -1)
        r.Sprezyny[c].Ustaw(SztywnyKierunek);
      else if (w > 0)
        r.Sprezyny[c].Ustaw(static_cast<long double>(w) * (c < 3 ? 1000.0L : kStopien));
      if (w != 0) r.Rownania[c] = s.wezly.Rownania[n - 1][c];
    }
    r.Wezel = n;
    if (!Zapisz(r)) return false;
    ++s.LiczbaPTX;
  }
  if (s.ZleSciany) {
    plik.Zamknij();
    return PrzerwijObliczenia(s, "BŁĄD", "Źle zadane ściany");
  }
  return true;
}

bool MacierzPodloza(Solver& s) {
  PlikRoboczy plik;
  const std::string nazwa = s.PlikTymczasowy("MacPod.$$$");
  if (!plik.Otworz(nazwa, tymczasowe::MacPod) && !plik.Utworz(nazwa, tymczasowe::MacPod))
    return PrzerwijObliczenia(s, "BŁĄD", "Błąd zapisu pliku", "MacPod.$$$");
  std::vector<TWarstwaPodloza> wgr;
  CzytajWejscie(s, "WGR", wgr);
  std::int32_t zapisane = 0;
  for (const auto& w : wgr) {
    const std::int32_t n = s.wezly.WezelSolvera(w.Wezel);
    if (n < 1) continue;
    TElementPodpory r{};
    r.Sprezyny[2].Ustaw(static_cast<long double>(w.Sztywnosc));
    r.Rownania[2] = s.wezly.Rownania[n - 1][2];
    r.Wezel = n;
    if (!ZapiszElement(s, r.Rownania, 6, {{plik, &r}}, "MacPod.$$$")) return false;
    ++zapisane;
  }
  s.Naglowek().LiczbaSprezynPodloza = zapisane;
  return true;
}

}  // namespace qd6::kalder
