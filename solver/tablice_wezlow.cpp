#include "solver/tablice_wezlow.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "common/typ_modelu.h"
#include "common/rekordy_podpor.h"
#include "common/rekordy_solvera.h"
#include "common/rodzaj_obliczen.h"
#include "solver/pliki_tymczasowe.h"
#include "solver/plik_roboczy.h"
#include "solver/rekordy_robocze.h"

namespace qd6::kalder {

namespace {

template <class T>
std::vector<T> CzytajRekordy(const Solver& s, const char* rozszerzenie) {
  std::vector<T> v;
  // The whole records: the callers check their counts against the general
  // record and stop the run with "Zadanie zniszczone" when they fall short.
  static_cast<void>(PlikZadania(s.Plik(rozszerzenie), sizeof(T)).CzytajWszystkie(v));  // the callers check the counts
  return v;
}

bool Istnieje(const Solver& s, const char* rozszerzenie) {
  return PlikZadania(s.Plik(rozszerzenie), 1).Istnieje();
}

std::array<double, 3> BezSzumu(double x, double y, double z) {
  auto f = [](double v) { return std::fabs(v) < 1e-10 ? 0.0 : v; };
  return {f(x), f(y), f(z)};
}

void ZadanieZniszczone(const Solver& s, const char* rozszerzenie) {
  s.Okno().Komunikat({"BŁĄD", "Zadanie zniszczone", "Plik: " + s.zadanie.Nazwa + "." + rozszerzenie});
}

}  // namespace

bool PrzygotujTabliceWezlow(Solver& s) {
  const TNaglowekZadania& h = s.Naglowek();
  TabliceWezlow& t = s.wezly;
  const int n = std::max(0, h.LiczbaWezlowSolvera);
  const PlikZadania wez(s.Plik("WEZ"), sizeof(TWezel));
  const std::int64_t numery = NajwiekszyNumerWezla(h, n, wez.Istnieje() ? wez.LiczbaRekordow() : -1);
  t.IndeksWezla.clear();
  t.Wspolrzedne.assign(n, {0, 0, 0});
  t.Rownania.assign(n, {0, 0, 0, 0, 0, 0});
  t.UkladWezla.clear();
  t.LiczbaKIW = t.LiczbaKIG = 0;
  t.RekordyKIW.clear();
  t.RekordyKIG.clear();
  t.RekordyPOD.clear();
  t.WektoryKIE.clear();
  t.WektoryKIZ.clear();

  auto wes = CzytajRekordy<TDaneSolveraWES>(s, "WES");
  if (static_cast<int>(wes.size()) < n) {
    ZadanieZniszczone(s, "WES");
    return false;
  }
  // The map reaches the largest node number the solver nodes carry, within
  // the model's nodes: its size comes from the records of .WES and .WEZ,
  // not from the header's counts (a number beyond them has no solver node
  // either way).
  std::int64_t najwiekszy = 0;
  for (int i = 0; i < n; ++i)
    if (wes[i].Wezel <= numery) najwiekszy = std::max<std::int64_t>(najwiekszy, wes[i].Wezel);
  t.IndeksWezla.assign(static_cast<std::size_t>(najwiekszy) + 1, 0);
  for (int i = 1; i <= n; ++i) {
    const auto& r = wes[i - 1];
    if (r.Wezel >= 1 && r.Wezel <= najwiekszy) t.IndeksWezla[r.Wezel] = i;
    t.Wspolrzedne[i - 1] = {r.x, r.y, r.z};
  }

  // Node systems: .KIW, then .KIG, then supports with their own system;
  // a later source replaces an earlier one at the same node.
  if (Istnieje(s, "KIW")) {
    auto kiw = CzytajRekordy<TUkladWezla>(s, "KIW");
    t.UkladWezla.assign(n, 0);
    t.LiczbaKIW = static_cast<std::int32_t>(kiw.size());
    t.RekordyKIW = kiw;
    for (std::size_t k = 0; k < kiw.size(); ++k)
      if (std::int32_t j = t.WezelSolvera(kiw[k].Wezel)) t.UkladWezla[j - 1] = static_cast<std::int32_t>(k + 1);
  }
  if (h.LiczbaUkladowKIG > 0) {
    auto kig = CzytajRekordy<TUkladPomocniczy>(s, "KIG");
    t.UkladWezla.resize(n, 0);
    t.LiczbaKIG = h.LiczbaUkladowKIG;
    t.RekordyKIG = kig;
    const std::size_t ile = std::min<std::size_t>(kig.size(), static_cast<std::size_t>(h.LiczbaUkladowKIG));
    for (std::size_t k = 0; k < ile; ++k)
      if (std::int32_t j = t.WezelSolvera(kig[k].Wezel)) t.UkladWezla[j - 1] = t.LiczbaKIW + static_cast<std::int32_t>(k + 1);
  }
  if (TypModelu(h) >= TypModeluZadania::Tarcza && TypModelu(h) <= TypModeluZadania::Powloka && Istnieje(s, "POD")) {
    auto pod = CzytajRekordy<TPodpora>(s, "POD");
    t.UkladWezla.resize(n, 0);
    t.RekordyPOD = pod;
    const std::size_t ile = std::min<std::size_t>(pod.size(), static_cast<std::size_t>(std::max(0, h.LiczbaPodpor)));
    for (std::size_t k = 0; k < ile; ++k)
      if (pod[k].Scienna != 0)
        if (std::int32_t j = t.WezelSolvera(pod[k].Wezel))
          t.UkladWezla[j - 1] = t.LiczbaKIW + t.LiczbaKIG + static_cast<std::int32_t>(k + 1);
    if (std::none_of(t.UkladWezla.begin(), t.UkladWezla.end(), [](std::int32_t v) { return v > 0; }))
      t.UkladWezla.clear();
  }

  for (auto [rozszerzenie, cel] : {std::pair{"KIE", &t.WektoryKIE}, std::pair{"KIZ", &t.WektoryKIZ}})
    for (const auto& w : CzytajRekordy<TWektorOdniesienia>(s, rozszerzenie)) cel->push_back(BezSzumu(w.x, w.y, w.z));

  auto nur = CzytajRekordy<TDaneSolveraNUR>(s, "NUR");
  if (static_cast<int>(nur.size()) < n) {
    ZadanieZniszczone(s, "NUR");
    return false;
  }
  for (int i = 0; i < n; ++i) {
    // An equation number beyond the header's equation count: the files do
    // not belong together.
    for (std::int32_t e : nur[i].Rownania)
      if (e > h.LiczbaRownan) {
        ZadanieZniszczone(s, "NUR");
        return false;
      }
    std::copy(nur[i].Rownania, nur[i].Rownania + 6, t.Rownania[i].begin());
  }
  return true;
}

void ZliczPodpory(Solver& s) {
  TNaglowekZadania& h = s.Naglowek();
  std::int64_t razem = static_cast<std::int64_t>(std::max(0, h.LiczbaPretowSolvera)) + std::max(0, h.LiczbaPlaskichSolvera);
  h.Solver324 = 0;
  if (h.LiczbaPodpor > 0 && Istnieje(s, "POD")) {
    auto pod = CzytajRekordy<TPodpora>(s, "POD");
    const std::size_t ile = std::min<std::size_t>(pod.size(), static_cast<std::size_t>(h.LiczbaPodpor));
    for (std::size_t k = 0; k < ile; ++k)
      if (s.wezly.WezelSolvera(pod[k].Wezel)) {
        ++razem;
        ++h.Solver324;
      }
  }
  razem += PlikZadania(s.Plik("PTX"), sizeof(TOpisPodpory)).LiczbaRekordow();
  razem += PlikZadania(s.Plik("WGR"), sizeof(TWarstwaPodloza)).LiczbaRekordow();
  if (Istnieje(s, "EGR")) {
    const std::int64_t egr = PlikZadania(s.Plik("EGR"), 16).LiczbaRekordow();
    razem += egr;
    h.LiczbaPodlozySolvera = static_cast<std::int32_t>(egr);
  }
  if (h.LiczbaPodlozySolvera == 0 && h.RodzajPodloza < 4 && h.RodzajPodloza != 0) {
    h.RodzajPodloza = 0;
    // The run keeps the header in memory; the file's copy only tells the
    // other programs there is no subsoil, and the run rewrites it at its end.
    static_cast<void>(ZapiszNaglowekZadania(s.zadanie.Pliki.OGL, h));  // the run rewrites it at its end
  }
  s.elementy.LiczbaElementowPostepu = razem;
  s.elementy.KrokPostepu = razem <= 1000 ? 1 : static_cast<int>(razem / 100);
}

void UstawStanSchematu(Solver& s) {
  const TNaglowekZadania& h = s.Naglowek();
  StanSchematu& st = s.schemat;
  const int prety = std::max(0, h.LiczbaPretowSolvera), plaskie = std::max(0, h.LiczbaPlaskichSolvera);
  const int n = static_cast<int>(s.wezly.Wspolrzedne.size());
  const std::int64_t materialy = PlikZadania(s.Plik("MAT"), sizeof(TMaterial)).LiczbaRekordow();
  st.WspolczynnikiMaterialow.assign(static_cast<std::size_t>(std::max<std::int64_t>(1, materialy)), 1.0);
  st.PretyWylaczone.assign(prety, 0);
  st.PlaskieWylaczone.assign(plaskie, 0);
  st.PodlozeWylaczone.assign(TypModelu(h) <= TypModeluZadania::Rama3D ? prety : prety + plaskie, 0);
  st.PodparcieWezla.assign(n, {0, 0, 0, 0, 0, 0});

  auto pod = CzytajRekordy<TPodpora>(s, "POD");
  const std::size_t ilePod = std::min<std::size_t>(pod.size(), static_cast<std::size_t>(std::max(0, h.LiczbaPodpor)));
  for (std::size_t k = 0; k < ilePod; ++k)
    if (std::int32_t j = s.wezly.WezelSolvera(pod[k].Wezel))
      std::copy(pod[k].Stopnie, pod[k].Stopnie + 6, st.PodparcieWezla[j - 1].begin());
  for (const auto& r : CzytajRekordy<TOpisPodpory>(s, "PTX"))
    if (std::int32_t j = s.wezly.WezelSolvera(r.Wezel))
      for (int d = 0; d < 6; ++d) st.PodparcieWezla[j - 1][d] = r.Sztywnosci[d] != 0 ? 1 : 0;
  for (const auto& r : CzytajRekordy<TWarstwaPodloza>(s, "WGR"))
    if (std::int32_t j = s.wezly.WezelSolvera(r.Wezel)) st.PodparcieWezla[j - 1][2] = 1;

  if (RodzajObliczen(h) > RodzajObliczenZadania::StatykaLiniowa) {
    const int schemat = s.BiezacySchemat;
    for (const auto& r : CzytajRekordy<TZmianaMaterialuWSchemacie>(s, "ZMM"))
      if (r.Schemat == schemat && r.Material >= 1 && r.Material <= static_cast<int>(st.WspolczynnikiMaterialow.size()))
        st.WspolczynnikiMaterialow[r.Material - 1] = r.Mnoznik;
    auto Wylacz = [&](const char* rozszerzenie, std::vector<std::uint8_t>& flagi) {
      for (const auto& r : CzytajRekordy<TZmianaWSchemacie>(s, rozszerzenie))
        if (r.Schemat == schemat && r.Element >= 1 && r.Element <= static_cast<std::int64_t>(flagi.size()))
          flagi[r.Element - 1] = 1;
    };
    Wylacz("ZMC", st.PretyWylaczone);
    Wylacz("ZME", st.PlaskieWylaczone);
    Wylacz("ZMG", st.PodlozeWylaczone);
    for (const auto& r : CzytajRekordy<TZmianaPodporWSchemacie>(s, "ZMP"))
      if (r.Schemat == schemat)
        if (std::int32_t j = s.wezly.WezelSolvera(r.Wezel))
          for (int d = 0; d < 6; ++d)
            if (static_cast<std::uint8_t>(r.Skladowe[d]) & 0x80) st.PodparcieWezla[j - 1][d] = 0;
  }

  // Nodes used by an element that is on in this case.
  st.WezelUzyty.assign(n, 0);
  auto Oznacz = [&](std::int64_t j) {
    if (j >= 1 && j <= n) st.WezelUzyty[j - 1] = 1;
  };
  auto bes = CzytajRekordy<TDaneSolveraBES>(s, "BES");
  for (int i = 0; i < prety && i < static_cast<int>(bes.size()); ++i)
    if (!st.PretyWylaczone[i]) {
      Oznacz(bes[i].Dane.Wezel1);
      Oznacz(bes[i].Dane.Wezel2);
    }
  auto pls = CzytajRekordy<TDaneSolveraPLS>(s, "PLS");
  for (int i = 0; i < plaskie && i < static_cast<int>(pls.size()); ++i)
    if (!st.PlaskieWylaczone[i])
      for (std::int32_t w : pls[i].Dane.Wezly)
        if (w > 0) Oznacz(w);

  // Gaps of non-linear supports start the iteration as open springs.
  if (RodzajObliczen(h) == RodzajObliczenZadania::StatykaNieliniowa || s.StanyPodpor || h.RodzajPodloza == 1) {
    std::vector<TKorektaSztywnosci> korekta(static_cast<std::size_t>(std::max(0, s.elementy.LicznikElementow)),
                                            TKorektaSztywnosci{});
    if (Istnieje(s, "NPD")) {
      std::vector<std::int32_t> pozycja;  // node number -> position among the supports
      const std::size_t ile = std::min<std::size_t>(pod.size(), static_cast<std::size_t>(std::max(0, h.Solver324)));
      for (std::size_t k = 0; k < ile; ++k) {
        const std::int32_t w = pod[k].Wezel;
        if (w < 1) continue;
        if (static_cast<std::size_t>(w) >= pozycja.size()) pozycja.resize(static_cast<std::size_t>(w) + 1, 0);
        pozycja[w] = static_cast<std::int32_t>(k + 1);
      }
      for (const auto& r : CzytajRekordy<TPodporaNieliniowa>(s, "NPD")) {
        if (r.Wezel < 1 || static_cast<std::size_t>(r.Wezel) >= pozycja.size() || pozycja[r.Wezel] == 0) continue;
        const std::int64_t nr = static_cast<std::int64_t>(prety) + plaskie + pozycja[r.Wezel];
        if (nr < 1 || nr > static_cast<std::int64_t>(korekta.size())) continue;
        for (int d = 0; d < 6; ++d)
          if (r.Skladowe[d].Szczelina != 0) korekta[nr - 1].Flagi[d] = 1;
      }
    }
    PlikRoboczy plik;
    if (!plik.Utworz(s.PlikTymczasowy("Korekta.$$$"), tymczasowe::Korekta) ||
        (!korekta.empty() && !plik.Dopisz(korekta.data(), korekta.size())))
      s.Okno().Komunikat({"BŁĄD", "Błąd zapisu pliku", "Korekta.$$$"});
  }
}

void WezelRownania(Solver& s, int rownanie, std::int32_t& wezel, std::int32_t& element) {
  const TNaglowekZadania& h = s.Naglowek();
  element = 0;
  wezel = 0;
  auto nur = CzytajRekordy<TDaneSolveraNUR>(s, "NUR");
  std::int32_t j = 0;
  for (std::size_t i = 0; i < nur.size() && !j; ++i)
    for (std::int32_t e : nur[i].Rownania)
      if (e == rownanie && e > 0) {
        j = static_cast<std::int32_t>(i + 1);
        break;
      }
  const auto& mapa = s.wezly.IndeksWezla;
  auto NajmniejszyNumer = [&](std::int32_t poz) -> std::int32_t {
    if (poz <= 0) return 0;
    for (std::size_t k = 1; k < mapa.size(); ++k)
      if (mapa[k] == poz) return static_cast<std::int32_t>(k);
    return 0;
  };
  wezel = NajmniejszyNumer(j);

  // An extra node of the solver: the nodes at its place.
  std::vector<std::int32_t> lista;
  if (wezel > h.LiczbaWezlow) {
    auto wes = CzytajRekordy<TDaneSolveraWES>(s, "WES");
    if (j >= 1 && j <= static_cast<std::int32_t>(wes.size())) {
      const auto& p = wes[j - 1];
      lista.push_back(j);
      for (std::size_t k = 0; k < wes.size(); ++k) {
        if (static_cast<std::int32_t>(k + 1) == j) continue;
        if (std::fabs(wes[k].x - p.x) < 1e-6 && std::fabs(wes[k].y - p.y) < 1e-6 && std::fabs(wes[k].z - p.z) < 1e-6)
          lista.push_back(static_cast<std::int32_t>(k + 1));
      }
    }
  }

  if (h.LiczbaPretowSolvera > 0 && h.LiczbaPlaskichSolvera <= 0) {
    auto bes = CzytajRekordy<TDaneSolveraBES>(s, "BES");
    const int ile = std::min<int>(h.LiczbaPretowSolvera, static_cast<int>(bes.size()));
    bool koniec = false;
    for (int i = 1; i <= ile && !koniec; ++i) {
      const auto& b = bes[i - 1].Dane;
      for (std::int32_t w : lista) {
        std::int32_t drugi = 0;
        if (b.Wezel1 == w) drugi = b.Wezel2;
        else if (b.Wezel2 == w) drugi = b.Wezel1;
        else continue;
        wezel = NajmniejszyNumer(drugi);
        element = i;
        // A far end numbered below the model's node count ends the search;
        // otherwise the later bars are searched and the last one found stays.
        if (wezel >= 1 && wezel < h.LiczbaWezlow) {
          koniec = true;
          break;
        }
      }
    }
  } else {
    std::vector<TElementPlaski> ply;
    // Only names an element in the message: a damaged file names none.
    static_cast<void>(PlikZadania(s.Plik("PLY"), sizeof(TElementPlaski)).CzytajWszystkie(ply));  // a damaged file names no element
    const int ile = std::min<int>(std::max(0, h.LiczbaPlaskich), static_cast<int>(ply.size()));
    for (int i = 1; i <= ile && !element; ++i)
      for (std::int32_t w : ply[i - 1].Wezly)
        if (w == wezel && wezel > 0) {
          element = i;
          break;
        }
  }
}

void ZglosMacierzOsobliwa(Solver& s, int rownanie) {
  std::int32_t wezel = 0, element = 0;
  WezelRownania(s, rownanie, wezel, element);
  s.Okno().Komunikat({"BŁĄD", "Macierz osobliwa, brak rozwiązania",
                     "(wezeł/element: " + std::to_string(wezel) + "/" + std::to_string(element) + ")"});
}

double PoleTrojkataElementu(double x1, double y1, double x2, double y2, double x3, double y3) {
  return ((x2 - x1) * (y3 - y1) - (y2 - y1) * (x3 - x1)) / 2.0;
}

double ZnakLiczby(double x) { return x >= 0 ? 1.0 : -1.0; }

}  // namespace qd6::kalder
