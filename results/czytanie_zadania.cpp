#include "results/czytanie_zadania.h"

#include <algorithm>
#include <cmath>
#include <iterator>

#include "komunikaty/okno_ikon.h"
#include "common/obroty.h"
#include "common/rekordy_podpor.h"
#include "common/rekordy_solvera.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "common/rodzaj_obliczen.h"
#include "common/typ_modelu.h"
#include "platform/pliki.h"
#include "results/belki_plaskie.h"
#include "results/pliki_wynikow.h"
#include "results/sily_polaczen.h"
#include "results/warianty_dodane.h"

namespace qd6::wyniki {

namespace {

bool Zniszczone(Wyniki& w, const std::string& rozszerzenie) {
  Komunikat(w, "BŁĄD", "Zadanie zniszczone", w.NazwaZadania + "." + rozszerzenie);
  return false;
}

// Reads exactly `ile` records of a solver file; false (damaged) when the
// file is short, missing or not made of whole records.
template <class T>
bool CzytajRekordy(const Wyniki& w, const char* rozszerzenie, std::int32_t ile, std::vector<T>& rek) {
  if (ile < 0) return false;
  StanPliku s = w.Plik(rozszerzenie, sizeof(T)).CzytajWszystkie(rek);
  if (s != StanPliku::Ok || static_cast<std::int64_t>(rek.size()) < ile) return false;
  rek.resize(ile);
  return true;
}

std::int32_t Pozycja(const Wyniki& w, std::int32_t model) {
  if (model < 1 || model >= static_cast<std::int32_t>(w.IndeksyWezlow.size())) return 0;
  return w.IndeksyWezlow[model];
}

}  // namespace

bool OtworzZadanie(Wyniki& w, const std::string& folder, const std::string& nazwa) {
  w.Folder = folder;
  w.NazwaZadania = nazwa;
  PlikZadania ogl = w.Plik("OGL", sizeof(TNaglowekZadania));
  StanPliku s = CzytajNaglowekZadania(ogl, w.NaglowekZadania);
  if (s == StanPliku::Brak) {
    Komunikat(w, "BŁĄD", "Nie ma takiego zadania:", w.Sciezka("OGL"));
    return false;
  }
  // A view matrix that is no rotation (a damaged element: 1e300, NaN, a 1
  // turned into -0) is damage of the record too: it would project the model
  // some 2^31 pixels away from any picture, or flatten it.
  if (s != StanPliku::Ok || !MacierzWidokuPoprawna(w.NaglowekZadania.MacierzWidoku)) {
    Komunikat(w, "BŁĄD", "Zadanie zniszczone", w.NazwaZadania + ".OGL");
    return false;
  }
  // A read-only copy of a task (the editor's "Tylko do odczytu..": the
  // read-only flag with the analysis kind 8) shows its RC design data for
  // reading only.
  w.ZelbetPlyt.TylkoOdczytDanych =
      w.NaglowekZadania.ZarysowanaPlyta != 0 &&
      RodzajObliczen(w.NaglowekZadania) == RodzajObliczenZadania::OdksztalceniaPlastyczne;
  return true;
}

namespace {

// The results are there and whole: computed, their writing finished, the
// counts of the general record within their files and the results not
// older than the model.
bool WynikiKompletne(Wyniki& w, TNaglowekZadania& h) {
  const std::int32_t N = h.LiczbaWezlowSolvera;
  // Not computed: no solver nodes, or a result set (or the derived files it
  // was computed from) whose writing began and did not end.
  if (N == 0 || !KompletCaly(h.StanWynikow) || !KompletCaly(h.StanDanychSolvera)) {
    Komunikat(w, "UWAGA", "Powtórz obliczenia");
    return false;
  }
  if (N < 0 || h.LiczbaPretowSolvera < 0 || h.LiczbaPlaskichSolvera < 0 || h.LiczbaSchematow < 0 ||
      h.LiczbaWariantowDodanych < 0)
    return Zniszczone(w, "OGL");
  // The counts of load cases and added variants size the variant arrays and
  // the result blocks: each has its record in .WAR, so neither can exceed
  // the records of that file.
  {
    const std::int64_t war = w.Plik("WAR", sizeof(TSchematObciazen)).LiczbaRekordow();
    if (h.LiczbaSchematow > war || h.LiczbaWariantowDodanych > war) return Zniszczone(w, "WAR");
  }
  // The subsoil results hold one record for each record of .EGR (the
  // blocks of .SWG are read by that count).
  if (h.LiczbaPodlozySolvera > w.Plik("EGR", sizeof(TPodlozeElementu)).LiczbaRekordow()) return Zniszczone(w, "EGR");
  if (WynikiStarszeNizModel(w)) return false;
  return true;
}

// The solver's nodes with their model numbers, the reference vectors and
// the node systems.
bool CzytajWezly(Wyniki& w, TNaglowekZadania& h) {
  const std::int32_t N = h.LiczbaWezlowSolvera;
  std::vector<TDaneSolveraWES> wes;
  if (!CzytajRekordy(w, "WES", N, wes)) return Zniszczone(w, "WES");
  // The node map reaches the largest model number the solver nodes carry,
  // within the model's nodes: a damaged count or number must not size an
  // array, and a number beyond them has no solver node either way.
  PlikZadania wez = w.Plik("WEZ", sizeof(TWezel));
  const std::int64_t mapa = NajwiekszyNumerWezla(h, N, wez.Istnieje() ? wez.LiczbaRekordow() : -1);
  std::int32_t najwiekszy = N;
  for (std::int32_t i = 0; i < N; ++i)
    if (wes[i].Wezel <= mapa) najwiekszy = std::max(najwiekszy, wes[i].Wezel);
  w.WspolrzedneWezlow.assign(N, Punkt3{});
  w.IndeksyWezlow.assign(static_cast<std::size_t>(najwiekszy) + 1, 0);
  std::vector<std::int32_t> drugie(N, 0);
  for (std::int32_t i = 0; i < N; ++i) {
    w.WspolrzedneWezlow[i] = {wes[i].x, wes[i].y, wes[i].z};
    if (wes[i].Wezel >= 1 && wes[i].Wezel < static_cast<std::int32_t>(w.IndeksyWezlow.size()))
      w.IndeksyWezlow[wes[i].Wezel] = i + 1;
    drugie[i] = wes[i].WezelPierwotny;
  }
  for (std::int32_t i = 0; i < N; ++i) {
    std::int32_t p = Pozycja(w, drugie[i]);
    if (drugie[i] != 0 && p > 0) w.WspolrzedneWezlow[i] = w.WspolrzedneWezlow[p - 1];
  }
  w.NajmniejszyPromien = 0;
  if (TypModelu(h) == TypModeluZadania::OsiowaSymetria) {
    w.NajmniejszyPromien = 1e10;
    for (const Punkt3& p : w.WspolrzedneWezlow) w.NajmniejszyPromien = std::min(w.NajmniejszyPromien, p[0]);
  }
  w.LiczbaPunktowPosrednich = 0;
  w.WidoczneWezly.assign(N, 1);
  w.WezlyFragmentu.assign(N, 1);

  if (w.Plik("KIE", sizeof(TWektorOdniesienia)).Istnieje())
    static_cast<void>(CzytajPlik(w, w.Plik("KIE", sizeof(TWektorOdniesienia)), w.WektoryOdniesienia));  // its message is shown
  if (w.Plik("KIZ", sizeof(TWektorOdniesienia)).Istnieje())
    static_cast<void>(CzytajPlik(w, w.Plik("KIZ", sizeof(TWektorOdniesienia)), w.WektoryOdniesieniaDrugie));  // its message is shown

  w.LiczbaUkladowWezlow = 0;
  w.UkladyWezlow.clear();
  {
    std::vector<TUkladWezla> u;
    PlikZadania kiw = w.Plik("KIW", sizeof(TUkladWezla));
    if (kiw.Istnieje()) {
      static_cast<void>(CzytajPlik(w, kiw, u));  // its message is shown
      w.LiczbaUkladowWezlow = static_cast<std::int32_t>(u.size());
      for (const auto& r : u)
        if (Pozycja(w, r.Wezel) > 0) w.UkladyWezlow.push_back(r);
    }
    if (h.LiczbaUkladowKIG > 0) {
      u.clear();
      static_cast<void>(CzytajPlik(w, w.Plik("KIG", sizeof(TUkladWezla)), u));  // its message is shown
      for (std::size_t i = 0; i < u.size() && i < static_cast<std::size_t>(h.LiczbaUkladowKIG); ++i)
        if (Pozycja(w, u[i].Wezel) > 0) w.UkladyWezlow.push_back(u[i]);
    }
  }
  return true;
}

// The solver's bars with their model numbers.
bool CzytajPrety(Wyniki& w, TNaglowekZadania& h) {
  const std::int32_t N = h.LiczbaWezlowSolvera;
  w.ElementyPretowe.clear();
  w.IndeksyPretow.clear();
  w.WidocznePrety.clear();
  w.PretyFragmentu.clear();
  const std::int32_t Bp = h.LiczbaPretowSolvera;
  if (Bp > 0) {
    std::vector<TDaneSolveraBES> bes;
    if (!CzytajRekordy(w, "BES", Bp, bes)) return Zniszczone(w, "BES");
    // Sized by the bar numbers the records carry (see the node map).
    PlikZadania bel = w.Plik("BEL", sizeof(TPret));
    const std::int64_t numery =
        NajwiekszyNumer(h.LiczbaPretow, h.LiczbaPretowDodanych, bel.Istnieje() ? bel.LiczbaRekordow() : -1, Bp);
    std::int32_t najwiekszyPret = 0;
    for (std::int32_t i = 0; i < Bp; ++i)
      if (bes[i].Pret <= numery) najwiekszyPret = std::max(najwiekszyPret, bes[i].Pret);
    w.IndeksyPretow.assign(static_cast<std::size_t>(najwiekszyPret) + 1, 0);
    for (std::int32_t i = 0; i < Bp; ++i) {
      TPret p = bes[i].Dane;
      // A node beyond the solver's nodes would be read outside the arrays.
      if (p.Wezel1 > N || p.Wezel2 > N) return Zniszczone(w, "BES");
      w.ElementyPretowe.push_back(p);
      if (bes[i].Pret >= 1 && bes[i].Pret < static_cast<std::int32_t>(w.IndeksyPretow.size()))
        w.IndeksyPretow[bes[i].Pret] = i + 1;
      if (p.Material2 != 0 && p.Przekroj2 != 0) w.SaDrugiePrety = true;
    }
    w.WidocznePrety.assign(Bp, 1);
    w.PretyFragmentu.assign(Bp, 0);
  }
  return true;
}

// The solver's plane elements with their model numbers; a model whose
// five-node elements changed shape asks for a new calculation.
bool CzytajPlaskie(Wyniki& w, TNaglowekZadania& h) {
  const std::int32_t N = h.LiczbaWezlowSolvera;
  w.ElementyPlaskie.clear();
  w.IndeksyPlaskich.clear();
  w.WidocznePlaskie.clear();
  w.PlaskieFragmentu.clear();
  const std::int32_t E = h.LiczbaPlaskichSolvera;
  if (E > 0) {
    if (!w.Plik("PLS", sizeof(TDaneSolveraPLS)).Istnieje()) {
      Komunikat(w, "UWAGA", "Wywołaj Dane i ponownie oblicz zadanie");
      return false;
    }
    std::vector<TDaneSolveraPLS> pls;
    if (!CzytajRekordy(w, "PLS", E, pls)) return Zniszczone(w, "PLS");
    PlikZadania ply = w.Plik("PLY", sizeof(TElementPlaski));
    const std::int64_t numery = std::max<std::int64_t>(
        E, NajwiekszyNumer(h.LiczbaPlaskich, 0, ply.Istnieje() ? ply.LiczbaRekordow() : -1, E));
    std::int32_t najwiekszyPlaski = E;
    for (std::int32_t i = 0; i < E; ++i)
      if (pls[i].Element <= numery) najwiekszyPlaski = std::max(najwiekszyPlaski, pls[i].Element);
    w.IndeksyPlaskich.assign(static_cast<std::size_t>(najwiekszyPlaski) + 1, 0);
    bool belki = false, przeliczyc = false;
    for (std::int32_t i = 0; i < E; ++i) {
      TElementPlaski e = pls[i].Dane;
      for (std::int32_t n : e.Wezly)
        if (n > N) return Zniszczone(w, "PLS");
      w.ElementyPlaskie.push_back(e);
      if (pls[i].Element >= 1 && pls[i].Element < static_cast<std::int32_t>(w.IndeksyPlaskich.size()))
        w.IndeksyPlaskich[pls[i].Element] = i + 1;
      if (e.BelkaWPlycie != 0) belki = true;
      if (e.Wezly[4] > 0) {
        const Punkt3 p5 = WezelWynikow(w, e.Wezly[4]), p1 = WezelWynikow(w, e.Wezly[0]), p4 = WezelWynikow(w, e.Wezly[3]);
        const double kat = KatMiedzyOdcinkami(p1, p5, p4) * M_PI / 180;
        if (std::fabs(kat - M_PI) > 1.0) przeliczyc = true;
      }
      if (e.Material2 != 0 && e.Grubosc2 != 0) w.SaDrugiePlaskie = true;
    }
    w.WidocznePlaskie.assign(E, 1);
    w.PlaskieFragmentu.assign(E, 0);
    if (przeliczyc) {
      h.ModelZmieniony = 1;
      ZapiszNaglowekZadania(w);
      Komunikat(w, "UWAGA", "Zadanie wymaga ponownego przeliczenia", "Wywołaj moduł DANE");
    }
    if (!belki && w.Plik("BLP", 100).Istnieje()) {
      std::vector<TElementPlaski> ply;
      static_cast<void>(CzytajPlik(w, w.Plik("PLY", sizeof(TElementPlaski)), ply));  // its message is shown
      for (std::size_t i = 0; i < ply.size() && i < w.ElementyPlaskie.size(); ++i)
        w.ElementyPlaskie[i].BelkaWPlycie = ply[i].BelkaWPlycie;
    }
  }
  return true;
}

// The supported directions of every node, for the reaction read-outs.
void CzytajPodpory(Wyniki& w, const TNaglowekZadania& h) {
  const std::int32_t N = h.LiczbaWezlowSolvera;
  PlikZadania pod = w.Plik("POD", sizeof(TPodpora)), ptx = w.Plik("PTX", sizeof(TOpisPodpory));
  if (h.LiczbaPodpor > 0 || ptx.Istnieje()) {
    w.KierunkiPodparcia.assign(N, {});
    std::array<std::uint8_t, 6> flagi{};
    std::vector<TPodpora> p;
    static_cast<void>(CzytajPlik(w, pod, p));  // its message is shown
    for (const TPodpora& r : p) {
      std::int32_t i = Pozycja(w, r.Wezel);
      if (i < 1) continue;
      for (int d = 0; d < 6; ++d) {
        w.KierunkiPodparcia[i - 1][d] = r.Stopnie[d];
        if (r.Stopnie[d] != 0) flagi[d] = 1;
      }
    }
    std::vector<TOpisPodpory> t;
    static_cast<void>(CzytajPlik(w, ptx, t));  // its message is shown
    for (const TOpisPodpory& r : t) {
      std::int32_t i = Pozycja(w, r.Wezel);
      if (i < 1) continue;
      for (int d = 0; d < 6; ++d) {
        w.KierunkiPodparcia[i - 1][d] = r.Sztywnosci[d] != 0.0 ? 1 : 0;
        if (r.Sztywnosci[d] != 0.0) flagi[d] = 1;
      }
    }
    w.PodparteKierunki = flagi;
    w.SkladoweReakcji = flagi;
  }
}

// The added variants computed against the present results, once per
// result set.
void PoliczWariantyDodaneWynikow(Wyniki& w, TNaglowekZadania& h) {
  if (RodzajObliczen(h) == RodzajObliczenZadania::PlytaZarysowana ||
      RodzajObliczen(h) == RodzajObliczenZadania::SkurczPlyty) {
    BajtNaglowka(h, OgZbrojenieNieaktualne) = 0;
  } else if (BajtNaglowka(h, OgWariantyDodanePoliczone) == 0) {
    if (!w.Plik("DOD", 12).Istnieje()) h.LiczbaWariantowDodanych = 0;
    for (std::int32_t k = 1; k <= h.LiczbaWariantowDodanych; ++k) {
      w.DefiniowanyWariant = h.LiczbaSchematow + k;
      PoliczWariantyDodane(w);
    }
    BajtNaglowka(h, OgWariantyDodanePoliczone) = 1;
    BajtNaglowka(h, OgZbrojenieNieaktualne) = 1;
    ZapiszNaglowekZadania(w);
  }
}

// Variant records beyond the variants are dropped from .WAR.
void ObetnijSchematyWariantow(Wyniki& w) {
  w.SchematyWariantow.clear();
  PlikZadania war = w.Plik("WAR", sizeof(TSchematObciazen));
  if (war.Istnieje()) {
    std::vector<TSchematObciazen> rek;
    static_cast<void>(CzytajPlik(w, war, rek));  // its message is shown
    const std::size_t V = static_cast<std::size_t>(std::max(0, w.LiczbaWariantow()));
    if (rek.size() > V) {
      rek.resize(V);
      w.SchematyWariantow = rek;
      static_cast<void>(ZapisUdany(w, war, war.ZapiszWszystkie(rek)));  // its message is shown
    }
  }
}

}  // namespace

bool CzytajZadanieIWyniki(Wyniki& w) {
  TNaglowekZadania& h = w.NaglowekZadania;
  w.SaDrugiePrety = w.SaDrugiePlaskie = false;
  w.Rysunek.WezlyPrzegubow.clear();
  w.Rysunek.WezlyPrzegubowCzytane = false;
  w.ZgloszonePliki.clear();
  if (!WynikiKompletne(w, h) || !CzytajWezly(w, h) || !CzytajPrety(w, h) || !CzytajPlaskie(w, h)) return false;
  CzytajPodpory(w, h);
  SrodkiElementow(w);
  ZakresWezlow(w);
  w.ZakresModeluPelny = w.ZakresModelu;
  PoliczWariantyDodaneWynikow(w, h);
  ObetnijSchematyWariantow(w);
  return true;
}

Punkt3 SrodekPlaskiego(const Wyniki& w, std::int32_t element) {
  if (element < 1 || element > static_cast<std::int32_t>(w.ElementyPlaskie.size())) return {0, 0, 0};
  const TElementPlaski& e = w.ElementyPlaskie[element - 1];
  std::vector<Punkt3> p;
  for (std::int32_t n : e.Wezly)
    if (n != 0) p.push_back(WezelWynikow(w, n));
  if (p.empty()) return {0, 0, 0};
  if (w.TypModelu() == TypModeluZadania::Powloka) {
    Punkt3 s{0, 0, 0};
    for (const Punkt3& q : p)
      for (int k = 0; k < 3; ++k) s[k] += q[k];
    for (double& x : s) x /= static_cast<double>(p.size());
    return s;
  }
  double A = 0, Mx = 0, My = 0;
  for (std::size_t k = 0; k < p.size(); ++k) {
    const Punkt3& a = p[k];
    const Punkt3& b = p[(k + 1) % p.size()];
    A -= (b[0] - a[0]) * (b[1] + a[1]);
    Mx += (a[0] * a[0] + a[0] * b[0] + b[0] * b[0]) * (b[1] - a[1]);
    My -= (a[1] * a[1] + a[1] * b[1] + b[1] * b[1]) * (b[0] - a[0]);
  }
  if (std::fabs(A) <= 1e-20) return {0, 0, 0};
  return {Mx / (3 * A), My / (3 * A), 0};
}

void SrodkiElementow(Wyniki& w) {
  w.SrodkiPretow.assign(w.ElementyPretowe.size(), Punkt3{});
  for (std::size_t b = 0; b < w.ElementyPretowe.size(); ++b) {
    Punkt3 a = WezelWynikow(w, w.ElementyPretowe[b].Wezel1), c = WezelWynikow(w, w.ElementyPretowe[b].Wezel2);
    for (int k = 0; k < 3; ++k) w.SrodkiPretow[b][k] = (a[k] + c[k]) / 2;
  }
  w.SrodkiPlaskich.assign(w.ElementyPlaskie.size(), Punkt3{});
  for (std::size_t e = 0; e < w.ElementyPlaskie.size(); ++e)
    w.SrodkiPlaskich[e] = SrodekPlaskiego(w, static_cast<std::int32_t>(e + 1));
}

void ZakresWezlow(Wyniki& w) {
  w.ZakresModelu = {1e20, -1e20, 1e20, -1e20, 1e20, -1e20};
  const std::size_t N = std::min<std::size_t>(w.WspolrzedneWezlow.size(), std::max(0, w.LiczbaWezlow()));
  for (std::size_t i = 0; i < N; ++i)
    for (int k = 0; k < 3; ++k) {
      w.ZakresModelu[2 * k] = std::min(w.ZakresModelu[2 * k], w.WspolrzedneWezlow[i][k]);
      w.ZakresModelu[2 * k + 1] = std::max(w.ZakresModelu[2 * k + 1], w.WspolrzedneWezlow[i][k]);
    }
}

bool PretWidoczny(const Wyniki& w, std::int32_t i) {
  if (i < 1 || i > static_cast<std::int32_t>(w.WidocznePrety.size())) return false;
  if (w.WidoczneWezly.empty() || i > static_cast<std::int32_t>(w.ElementyPretowe.size())) return false;
  if (!w.PretyWylaczone.empty() && i <= static_cast<std::int32_t>(w.PretyWylaczone.size()) &&
      w.PretyWylaczone[i - 1] != 0)
    return false;
  if (w.SiatkaGruntu) return false;
  const TPret& p = w.ElementyPretowe[i - 1];
  if (p.Wezel1 <= 0 || w.WidocznePrety[i - 1] == 0) return false;
  auto widoczny = [&](std::int32_t n) {
    return n >= 1 && n <= static_cast<std::int32_t>(w.WidoczneWezly.size()) && w.WidoczneWezly[n - 1] != 0;
  };
  return widoczny(p.Wezel1) && widoczny(p.Wezel2);
}

bool ElementPlaskiWidoczny(const Wyniki& w, std::int32_t i) {
  if (w.WidocznePlaskie.empty() || w.WidoczneWezly.empty()) return false;
  if (i < 1 || i > static_cast<std::int32_t>(w.WidocznePlaskie.size()) ||
      i > static_cast<std::int32_t>(w.ElementyPlaskie.size()))
    return false;
  if (w.WidocznePlaskie[i - 1] == 0) return false;
  for (std::int32_t n : w.ElementyPlaskie[i - 1].Wezly) {
    if (n == 0) continue;
    if (n < 1 || n > static_cast<std::int32_t>(w.WidoczneWezly.size()) || w.WidoczneWezly[n - 1] == 0) return false;
  }
  // The subgrade layer shows only the elements that pass the range filter,
  // unless "GlebokoscCalki" is ticked.
  if (w.Warstwa.Podloze && !w.Menu.GlebokoscCalki && !w.FiltrZakresuPlaskich.empty())
    return i <= static_cast<std::int32_t>(w.FiltrZakresuPlaskich.size()) && w.FiltrZakresuPlaskich[i - 1] != 0;
  return true;
}

void CzytajStopyFundamentow(Wyniki& w) {
  if (!w.WezlyStop.empty()) return;
  std::vector<TPodpora> pod;
  if (w.Plik("POD", sizeof(TPodpora)).CzytajWszystkie(pod) == StanPliku::Brak) return;
  for (const TPodpora& p : pod)
    if (p.Wezly[3] < 0) w.WezlyStop.push_back(Pozycja(w, p.Wezel));
}

void CzytajLegendeWlasna(Wyniki& w, std::uint8_t k) {
  w.WlasnaLegendaZbrojenia.clear();
  std::vector<TWlasnaMapa> r;
  static_cast<void>(CzytajPlik(w, w.Plik("WZB", sizeof(TWlasnaMapa)), r));  // its message is shown
  for (const TWlasnaMapa& x : r)
    if (x.Warstwa == k) w.WlasnaLegendaZbrojenia.push_back(x.Granica);
}

void SprawdzOpisBelek(Wyniki& w) {
  const std::int64_t g = w.Plik("GRU", 48).LiczbaRekordow();
  std::vector<TBelkaWPlycie> blp;
  static_cast<void>(CzytajPlik(w, w.Plik("BLP", sizeof(TBelkaWPlycie)), blp));  // its message is shown
  bool pierwszy = false, drugi = false;
  for (const TBelkaWPlycie& b : blp) {
    if (b.Szerokosc == 0) pierwszy = true;
    if (b.Grubosc > g) drugi = true;
    if (pierwszy && drugi) break;
  }
  if (pierwszy || drugi) Komunikat(w, "UWAGA", "Błędy w opisie belek", "Lepiej wrócić do modułu DANE");
  w.SprawdzOpisBelekPrzyRysowaniu = false;
}

void ZapiszTemperaturyElementow(Wyniki& w, const std::string& nazwa, std::int32_t a) {
  const std::int32_t N = w.LiczbaWezlow();
  std::vector<double> wartosci(static_cast<std::size_t>(std::max(0, N)) + 1, 0.0);
  std::vector<TTemperatura> tem;
  static_cast<void>(CzytajPlik(w, w.Plik("TEM", sizeof(TTemperatura)), tem));  // its message is shown
  for (const TTemperatura& t : tem)
    if (t.Schemat == a && t.Wezel >= 1 && t.Wezel <= N) wartosci[t.Wezel] = t.TPlus - t.TMinus;
  std::vector<TTemperatura> wynik;
  for (std::size_t i = 0; i < w.ElementyPlaskie.size(); ++i) {
    double s = 0;
    int n = 0;
    for (std::int32_t k : w.ElementyPlaskie[i].Wezly)
      if (k > 0) {
        s += k <= N ? wartosci[k] : 0.0;
        ++n;
      }
    double m = n > 0 ? s / n : 0.0;
    if (std::fabs(m) > 0.001) wynik.push_back({static_cast<std::int32_t>(i + 1), a, 0.0f, static_cast<float>(m)});
  }
  if (wynik.empty()) return;
  PlikZadania tep(nazwa + ".TEP", sizeof(TTemperatura));
  static_cast<void>(ZapisUdany(w, tep, tep.DopiszSurowe(wynik.data(), wynik.size())));  // its message is shown
}

bool SaPodporyWScianach(const Wyniki& w) {
  std::vector<TPodpora> pod;
  if (w.Plik("POD", sizeof(TPodpora)).CzytajWszystkie(pod) != StanPliku::Ok) return false;
  return std::any_of(pod.begin(), pod.end(), [](const TPodpora& p) { return p.Scienna != 0; });
}

bool SaPrzegubyModelu(const Wyniki& w) {
  return PretyZPrzegubami(w.ElementyPretowe, true) || w.Plik("PGP", 1).Istnieje() || w.Plik("PGO", 1).Istnieje();
}

}  // namespace qd6::wyniki
