#include "results/odswiezanie.h"

#include <cmath>

#include "common/rekordy_podpor.h"
#include "common/rodzaj_obliczen.h"
#include "results/czytanie_zadania.h"
#include "results/przemieszczenia.h"
#include "results/reakcje.h"
#include "results/rekordy_zmiennosci.h"
#include "results/sily_pretow.h"
#include "ui/kolory.h"

namespace qd6::wyniki {

namespace {

std::int32_t Pozycja(const Wyniki& w, std::int32_t model) {
  if (model < 1 || model >= static_cast<std::int32_t>(w.IndeksyWezlow.size())) return 0;
  return w.IndeksyWezlow[model];
}

void ZmianyStrukturyWariantu(Wyniki& w) {
  const std::int32_t N = w.LiczbaWezlow();
  const int v = w.BiezacyWariant;
  PlikZadania zmp = w.Plik("ZMP", sizeof(TZmianaPodporyWariantu));
  if (zmp.Istnieje()) {
    w.KierunkiPodparcia.assign(std::max(0, N), {});
    std::vector<TPodpora> pod;
    static_cast<void>(CzytajPlik(w, w.Plik("POD", sizeof(TPodpora)), pod));  // its message is shown
    for (const TPodpora& p : pod) {
      std::int32_t i = Pozycja(w, p.Wezel);
      if (i >= 1 && i <= N)
        for (int d = 0; d < 6; ++d) w.KierunkiPodparcia[i - 1][d] = p.Stopnie[d];
    }
    std::vector<TOpisPodpory> ptx;
    static_cast<void>(CzytajPlik(w, w.Plik("PTX", sizeof(TOpisPodpory)), ptx));  // its message is shown
    for (const TOpisPodpory& p : ptx) {
      std::int32_t i = Pozycja(w, p.Wezel);
      if (i >= 1 && i <= N)
        for (int d = 0; d < 6; ++d) w.KierunkiPodparcia[i - 1][d] = p.Sztywnosci[d] != 0.0 ? 1 : 0;
    }
    std::vector<TZmianaPodporyWariantu> z;
    static_cast<void>(CzytajPlik(w, zmp, z));  // its message is shown
    for (const auto& r : z) {
      if (r.Wariant != v) continue;
      std::int32_t i = Pozycja(w, r.Wezel);
      if (i < 1 || i > N) continue;
      for (int d = 0; d < 6; ++d)
        if (r.Kierunki[d] < 0) w.KierunkiPodparcia[i - 1][d] = 0;
    }
  }
  PlikZadania zmc = w.Plik("ZMC", sizeof(TWylaczenieWWariancie));
  PlikZadania zme = w.Plik("ZME", sizeof(TWylaczenieWWariancie));
  if (zmc.Istnieje() || zme.Istnieje()) {
    w.PretyWylaczone.assign(w.ElementyPretowe.size(), 0);
    w.PlaskieWylaczone.assign(w.ElementyPlaskie.size(), 0);
    std::vector<TWylaczenieWWariancie> z;
    static_cast<void>(CzytajPlik(w, zmc, z));  // its message is shown
    for (const auto& r : z)
      if (r.Wariant == v && r.Element >= 1 && r.Element <= static_cast<std::int32_t>(w.PretyWylaczone.size()))
        w.PretyWylaczone[r.Element - 1] = 1;
    z.clear();
    static_cast<void>(CzytajPlik(w, zme, z));  // its message is shown
    for (const auto& r : z)
      if (r.Wariant == v && r.Element >= 1 && r.Element <= static_cast<std::int32_t>(w.PlaskieWylaczone.size()))
        w.PlaskieWylaczone[r.Element - 1] = 1;
  }
  if ((w.TypModelu() == TypModeluZadania::OsiowaSymetria || w.TypModelu() == TypModeluZadania::Tarcza) && v >= 1) {
    std::vector<TWynikPlaskiego> swp;
    static_cast<void>(CzytajPlik(w, w.Plik("SWP", sizeof(TWynikPlaskiego)), swp));  // its message is shown
    const std::size_t E = w.ElementyPlaskie.size();
    for (std::size_t i = 0; i < E && i < w.WidocznePlaskie.size(); ++i) {
      std::size_t nr = static_cast<std::size_t>(v - 1) * E + i;
      if (nr >= swp.size()) break;
      const TWynikPlaskiego& r = swp[nr];
      if (r.Naprezenia[0] == 0.0 && r.Naprezenia[1] == 0.0 && r.Naprezenia[3] == 0.0) w.WidocznePlaskie[i] = 0;
    }
  }
}

void BrakPliku(Wyniki& w, const char* rozszerzenie) {
  Komunikat(w, "BŁĄD", "Brak pliku: " + w.NazwaZadania + "." + rozszerzenie);
  if (w.ZamknijProgram) w.ZamknijProgram();
}

}  // namespace

bool SprawdzPlikiWynikow(Wyniki& w) {
  w.BrakWynikowGlownych = 0;
  if (RodzajObliczen(w.NaglowekZadania) != RodzajObliczenZadania::StatykaLiniowa) ZmianyStrukturyWariantu(w);
  if (w.PrzemieszczeniaPunktow.empty()) {
    const char* ext = w.Menu.Statyka ? "PRS" : "PRD";
    if (!w.Plik(ext, sizeof(TWynikSchematu)).Istnieje()) {
      w.BrakWynikowGlownych = w.Menu.Statyka ? 1 : 2;
      w.Warstwa.ModelUgiety = false;
      w.RysujSamModel = true;
      return false;
    }
    if (w.Menu.Statyka)
      PrzemieszczeniaWezlow(w);
    else
      PrzemieszczeniaPostaciDrgan(w);
  }
  if (w.Warstwa.SilyPretow) {
    if (!w.Plik("SWB", sizeof(TWynikPreta)).Istnieje()) {
      BrakPliku(w, "SWB");
      return false;
    }
    SilyWewnetrznePretow(w);
  }
  if (w.Warstwa.NaprezeniaPretow) {
    if (!w.Plik("SWB", sizeof(TWynikPreta)).Istnieje()) {
      BrakPliku(w, "SWB");
      return false;
    }
    SprawdzPretyWzdluz(w);
  }
  if (w.Warstwa.Reakcje) {
    if (!w.Plik("SWR", sizeof(TWynikReakcji)).Istnieje())
      BrakPliku(w, "SWR");
    else
      ReakcjePodporWariantu(w);
  }
  if (!w.Warstwa.Podloze) WyznaczMaksimaWynikow(w);
  w.TrwaCzytanie = false;
  return true;
}

bool PrzygotujPokazWynikow(Wyniki& w) {
  if (!w.Warstwa.Ugiecia && !w.Menu.BezStalych) {
    if (w.BiezacyWariant > 0 && !w.Menu.CharakterWar && !w.Menu.ObliczenWar) {
      if (w.BiezacyWariant > w.LiczbaBazowych())
        w.Menu.CharakterWar = true;
      else
        w.Menu.ObliczenWar = true;
    } else if (w.BiezacyWariant <= 0 && !w.Menu.CharakterObw && !w.Menu.ObliczenObw) {
      w.Menu.ObliczenObw = true;
      w.Menu.RazemObw = false;
    }
  }
  return SprawdzPlikiWynikow(w);
}

void WyznaczMaksimaWynikow(Wyniki& w) {
  const std::int32_t N = std::max(0, w.LiczbaWezlow());
  const std::int32_t P = w.LiczbaPunktowPosrednich;
  const bool obwiednia = w.BiezacyWariant <= 0;
  const bool maksima = !obwiednia || w.Menu.RazemObw || w.Menu.MaxObw;
  const bool minima = obwiednia && (w.Menu.RazemObw || w.Menu.MinObw);
  const std::int32_t bars = static_cast<std::int32_t>(w.ElementyPretowe.size());
  auto punktyPreta = [&](std::int32_t b) {
    return b < static_cast<std::int32_t>(w.PunktyPosrednie.size()) ? w.PunktyPosrednie[b] : 0;
  };

  if (!w.PrzemieszczeniaPunktow.empty()) {
    w.NajwiekszaSkladowaPrzemieszczen = 0;
    w.NajwiekszeSkladowePrzemieszczen = {0, 0, 0};
    auto punkt = [&](std::size_t e) {
      if (e >= w.PrzemieszczeniaPunktow.size()) return;
      for (int k = 0; k < 3; ++k) {
        double u = w.PrzemieszczeniaPunktow[e][k];
        w.NajwiekszaSkladowaPrzemieszczen =
            std::max(w.NajwiekszaSkladowaPrzemieszczen, std::fabs(w.PrzelacznikiPrzemieszczen[k] * u));
        w.NajwiekszeSkladowePrzemieszczen[k] = std::max(w.NajwiekszeSkladowePrzemieszczen[k], std::fabs(u));
      }
    };
    auto polowa = [&](std::size_t od) {
      for (std::int32_t i = 0; i < N; ++i)
        if (i < static_cast<std::int32_t>(w.WidoczneWezly.size()) && w.WidoczneWezly[i]) punkt(od + i);
      std::size_t p = od + N;
      for (std::int32_t b = 0; b < bars; ++b) {
        std::int32_t m = punktyPreta(b);
        if (PretWidoczny(w, b + 1))
          for (std::int32_t j = 0; j < m; ++j) punkt(p + j);
        p += m;
      }
    };
    if (maksima) polowa(0);
    if (minima && w.PrzemieszczeniaPunktow.size() > static_cast<std::size_t>(N + P)) polowa(N + P);
  }

  w.MinimumWyniku = 1e20;
  w.MaksimumWyniku = -1e20;
  auto wartosc = [&](double x) {
    w.MaksimumWyniku = std::max(w.MaksimumWyniku, x);
    w.MinimumWyniku = std::min(w.MinimumWyniku, x);
  };
  const bool krata = w.TypModelu() == TypModeluZadania::KrataPlaska || w.TypModelu() == TypModeluZadania::Krata3D;
  if ((w.Warstwa.SilyPretow && w.SkladowaSilPretow > 0) || w.Warstwa.NaprezeniaPretow) {
    const int c = (w.Warstwa.SilyPretow ? w.SkladowaSilPretow : w.SkladowaNaprezenPretow) - 1;
    auto polowa = [&](std::size_t odPreta, std::size_t odPunktu) {
      std::size_t p = odPunktu;
      for (std::int32_t b = 0; b < bars; ++b) {
        std::int32_t m = punktyPreta(b);
        if (PretWidoczny(w, b + 1) && odPreta + b < w.SilyKoncowPretow.size() && c >= 0) {
          const auto& s = w.SilyKoncowPretow[odPreta + b];
          if (krata) {
            wartosc(s[0]);
          } else {
            wartosc(s[c]);
            wartosc(s[c + 6]);
          }
          for (std::int32_t j = 0; j < m; ++j)
            if (p + j < w.SilyPunktowPosrednich.size()) wartosc(w.SilyPunktowPosrednich[p + j][c]);
        }
        p += m;
      }
    };
    if (maksima) polowa(0, 0);
    if (minima) polowa(bars, P);
  }
  if (w.Warstwa.Reakcje && !w.ReakcjeWariantu.empty()) {
    const std::size_t R = obwiednia ? w.ReakcjeWariantu.size() / 2 : w.ReakcjeWariantu.size();
    const int s = w.Menu.PokazReakcje ? 0 : 3;
    for (std::size_t i = 0; i < R; ++i) {
      std::int32_t poz = Pozycja(w, w.ReakcjeWariantu[i].Wezel);
      if (poz < 1 || poz > static_cast<std::int32_t>(w.WidoczneWezly.size()) || !w.WidoczneWezly[poz - 1]) continue;
      for (int k = 0; k < 3; ++k) {
        if (!w.SkladoweReakcji[s + k]) continue;
        if (maksima) wartosc(w.ReakcjeWariantu[i].Skladowe[s + k]);
        if (minima) wartosc(w.ReakcjeWariantu[R + i].Skladowe[s + k]);
      }
    }
  }
  const double prog = w.ProgZera();
  if (std::fabs(w.MaksimumWyniku) < prog) w.MaksimumWyniku = 0;
  if (std::fabs(w.MinimumWyniku) < prog) w.MinimumWyniku = 0;
  w.MaksimumSkali = w.MaksimumWyniku;
  w.MinimumSkali = w.MinimumWyniku;
}

void UstawKoloryRysunku(Wyniki& w, bool kolor) {
  using namespace ui;
  const std::uint32_t tlo = w.KoloryRysunku[0];
  std::array<std::uint32_t, 11> s{};
  if (tlo == clWhite && kolor)
    s = {clWhite, clBlack, clNavy, clBlue, clAqua, clRed, clSilver, clFuchsia, clPurple, clGreen, clLime};
  else if (tlo == clWhite)
    s = {clWhite, clWhite, clBlack, clBlack, clBlack, clBlack, clSilver, clBlack, clBlack, clBlue, clBlack};
  else if (tlo == clBlack)
    s = {clWhite, clWhite, clAqua, clWhite, clSilver, clRed, clSilver, clFuchsia, clRed, clGreen, clLime};
  else
    s = {tlo, clWhite, clAqua, clWhite, clSilver, clYellow, clSilver, clFuchsia, clSilver, clLime, clLime};
  for (int i = 0; i < 11; ++i) w.KoloryRysunku[i + 1] = s[i];
}

void WartosciNaWejsciuWarstwy(Wyniki& w) {
  if (w.BiezacyWariant > 0) {
    w.Menu.CharakterWar = w.BiezacyWariant > w.LiczbaBazowych();
    w.Menu.ObliczenWar = !w.Menu.CharakterWar;
  } else {
    w.Menu.ObliczenObw = true;
    w.Menu.CharakterObw = false;
  }
}

}  // namespace qd6::wyniki
