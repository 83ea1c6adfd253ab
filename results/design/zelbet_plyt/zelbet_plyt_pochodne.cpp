// The new task of a derived run (see zelbet_plyt_pochodne.h).
#include "results/design/zelbet_plyt/zelbet_plyt_pochodne.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "common/naglowek_zadania.h"
#include "common/plik_zadania.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_solvera.h"
#include "common/rekordy_wynikow.h"
#include "platform/pliki.h"
#include "results/listy/lista.h"
#include "results/listy/otwieracze.h"
#include "results/rekordy_kombinacji.h"
#include "results/sily_pretow.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

PlikZadania PlikNowego(const std::string& nazwa, const char* roz, std::size_t rozmiar) {
  return PlikZadania(nazwa + "." + roz, rozmiar);
}

// The folder and the base name of a path without extension.
std::pair<std::string, std::string> FolderINazwa(const std::string& sciezka) {
  const std::size_t k = sciezka.find_last_of('/');
  if (k == std::string::npos) return {"", sciezka};
  return {sciezka.substr(0, k), sciezka.substr(k + 1)};
}

// Every file of the new task, whatever its extension, removed: the task
// could not be made.
void UsunZadanie(const std::string& nazwa) {
  const auto [folder, baza] = FolderINazwa(nazwa);
  for (const std::string& p : platform::FindFiles(nazwa + ".*"))
    static_cast<void>(platform::RemoveFile(folder.empty() ? p : folder + "/" + p));  // clean-up: best effort
}

// The self-weight, load flags and multipliers of one added variant made of
// its base cases with their factors.
struct SkladWariantu {
  std::vector<double> Mnozniki;  // per base case (0 not a component)
  TSchematObciazen Schemat{};
  int Ciezary = 0;               // components with a self-weight summed
};

// A zero-filled material named "Cięgna" appended to N.MAT; every bar of
// the second cable kind (3) whose first force under the working variant is
// 0 takes it, in N.BEL (by its model number) and in N.BES.
bool MaterialCiegien(Wyniki& w, const std::string& N) {
  const PlikZadania pMat = PlikNowego(N, "MAT", sizeof(TMaterial));
  const PlikZadania pBel = PlikNowego(N, "BEL", sizeof(TPret));
  const PlikZadania pBes = PlikNowego(N, "BES", sizeof(TDaneSolveraBES));
  std::vector<TMaterial> mat;
  std::vector<TPret> bel;
  std::vector<TDaneSolveraBES> bes;
  if (!CzytajPlik(w, pMat, mat)) return false;
  if (pBel.Istnieje() && !CzytajPlik(w, pBel, bel)) return false;
  if (pBes.Istnieje() && !CzytajPlik(w, pBes, bes)) return false;
  TMaterial ciegna{};
  ciegna.Nazwa.Ustaw("Cięgna");
  mat.push_back(ciegna);
  if (mat.size() > 255) return false;
  const auto numer = static_cast<std::uint8_t>(mat.size());
  const int v = std::max(1, w.BiezacyWariant);
  for (std::size_t i = 0; i < bes.size(); ++i) {
    TWynikPreta r{};
    if (!RekordPreta(w, v, static_cast<std::int32_t>(i + 1), r)) return false;
    if (r.SilyPoczatek[0] != 0) continue;
    if (bes[i].Dane.RodzajPreta == 3) bes[i].Dane.Material = numer;
    const std::int32_t model = bes[i].Pret;
    if (model >= 1 && static_cast<std::size_t>(model) <= bel.size() &&
        bel[static_cast<std::size_t>(model - 1)].RodzajPreta == 3)
      bel[static_cast<std::size_t>(model - 1)].Material = numer;
  }
  if (!ZapisUdany(w, pMat, pMat.ZapiszWszystkie(mat))) return false;
  if (!bel.empty() && !ZapisUdany(w, pBel, pBel.ZapiszWszystkie(bel))) return false;
  if (!bes.empty() && !ZapisUdany(w, pBes, pBes.ZapiszWszystkie(bes))) return false;
  return true;
}

}  // namespace

bool CzytajTemperatury(Wyniki& w, const std::string& nazwa, std::int32_t schemat) {
  std::vector<TTemperatura> tem;
  if (!CzytajPlik(w, w.Plik("TEM", sizeof(TTemperatura)), tem)) return false;
  // Each node's difference of its two temperatures in the case.
  std::map<std::int32_t, double> roznice;
  for (const TTemperatura& t : tem)
    if (t.Schemat == schemat) roznice[std::abs(t.Wezel)] = static_cast<double>(t.TPlus) - t.TMinus;
  std::vector<TTemperatura> tep;
  for (std::size_t i = 0; i < w.ElementyPlaskie.size(); ++i) {
    const TElementPlaski& e = w.ElementyPlaskie[i];
    if (e.Wezly[0] < 0) continue;
    double suma = 0;
    int n = 0;
    for (std::int32_t p : e.Wezly) {
      if (p <= 0) continue;
      const auto r = roznice.find(NumerWezlaModelu(w, PozycjaWezla{p}).Numer);
      suma += r == roznice.end() ? 0.0 : r->second;
      ++n;
    }
    const double srednia = n > 0 ? suma / n : 0;
    if (std::abs(srednia) <= 0.001) continue;
    TTemperatura t{};
    t.Wezel = NumerModeluPozycji(w.IndeksyPlaskich, static_cast<std::int32_t>(i + 1));
    t.Schemat = schemat;
    t.TMinus = static_cast<float>(srednia);
    tep.push_back(t);
  }
  if (tep.empty()) return true;
  const PlikZadania plik = PlikNowego(nazwa, "TEP", sizeof(TTemperatura));
  return ZapisUdany(w, plik, plik.DopiszSurowe(tep.data(), tep.size()));
}

bool NoweZadaniePochodne(Wyniki& w, const DaneZadaniaPochodnego& d) {
  const std::string& N = d.Nazwa;
  // 1. Every file of the current task under the new name.
  const std::string zrodlo = w.Sciezka("*");
  const auto [folderZrodla, bazaZrodla] = FolderINazwa(zrodlo.substr(0, zrodlo.size() - 2));
  for (const std::string& p : platform::FindFiles(zrodlo)) {
    if (p.size() <= bazaZrodla.size() + 1 || p.compare(0, bazaZrodla.size() + 1, bazaZrodla + ".") != 0) continue;
    const std::string z = folderZrodla.empty() ? p : folderZrodla + "/" + p;
    const std::string c = N + p.substr(bazaZrodla.size());
    if (z == c) continue;
    if (!platform::CopyFile(z, c, false)) {
      Komunikat(w, "BŁĄD", "Błąd zapisu pliku", c);
      return false;
    }
  }
  const std::int32_t B = w.LiczbaBazowych();
  // 2. The element temperatures of every base case from the node ones.
  if (platform::FileExists(N + ".TEM")) {
    if (platform::FileExists(N + ".TEP") && !UsunPlik(w, PlikNowego(N, "TEP", sizeof(TTemperatura)))) return false;
    for (std::int32_t c = 1; c <= B; ++c)
      if (!CzytajTemperatury(w, N, c)) return false;
  }
  // 3. The general record of the run.
  TNaglowekZadania h = w.NaglowekZadania;
  h.Temat.Ustaw(d.Opis.substr(0, 80));
  const RodzajObliczenZadania rodzajZrodla = RodzajObliczen(h);
  UstawRodzajObliczen(h, d.Rodzaj);
  h.LiczbaIteracji = d.Iteracje;
  h.DokladnoscIteracji = static_cast<float>(d.Dokladnosc);
  h.WariantFundamentu = 0;
  if (d.Uwarstwione) h.RodzajPodloza = 1;
  // 4. A second-order run of a non-linear task: the cables slack under the
  // working variant get a material of their own, "Cięgna".
  if (rodzajZrodla == RodzajObliczenZadania::StatykaNieliniowa && d.Rodzaj == RodzajObliczenZadania::DrugiRzad &&
      !MaterialCiegien(w, N))
    return false;
  // 5. A linear task's variants become the load cases of the new one.
  if (rodzajZrodla == RodzajObliczenZadania::StatykaLiniowa) {
    h.LiczbaSchematow = static_cast<std::int32_t>(d.Warianty.size());
    h.LiczbaSchematowPrzyObliczeniach = B;
    h.LiczbaWariantowDodanych = 0;
    h.Dynamika = 0;
    h.ZarysowanaPlyta = 1;
    h.Bajt388 = 0;
    if (d.Uwarstwione) h.OdczytPodloza = 1;
    std::vector<TSchematObciazen> war;
    if (!CzytajPlik(w, w.Plik("WAR", sizeof(TSchematObciazen)), war)) return false;
    if (static_cast<std::int32_t>(war.size()) < B) {
      Komunikat(w, "BŁĄD", "Zadanie zniszczone", w.NazwaZadania + ".WAR");
      return false;
    }
    std::vector<TWariantDodany> dod;
    bool dodaneCzytane = false;
    std::vector<TSchematObciazen> nowe;
    std::vector<double> def;
    std::vector<TWierszDEO> deo;
    for (std::int32_t v : d.Warianty) {
      if (v >= 1 && v <= B) {
        // A base case as it is, its multipliers 1 and permanent; its factor
        // the upper multiplier with design values.
        TSchematObciazen s = war[static_cast<std::size_t>(v - 1)];
        s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1.0f;
        s.Atrybut = 1;
        nowe.push_back(s);
        const std::size_t i = static_cast<std::size_t>(v - 1);
        const double f = d.Obliczeniowe && i < w.MnoznikiDodatnie.size() ? w.MnoznikiDodatnie[i] : 1.0;
        for (std::int32_t c = 1; c <= B; ++c) def.push_back(c == v ? f : 0.0);
        continue;
      }
      if (!dodaneCzytane) {
        if (!w.Plik("DOD", sizeof(TWariantDodany)).Istnieje() ||
            !CzytajPlik(w, w.Plik("DOD", sizeof(TWariantDodany)), dod)) {
          Komunikat(w, "BŁĄD", "Nie można utworzyć nowego zadania");
          UsunZadanie(N);
          return false;
        }
        dodaneCzytane = true;
      }
      // An added variant: its base cases' factors, self-weights and flags.
      SkladWariantu z;
      z.Mnozniki.assign(static_cast<std::size_t>(B), 0.0);
      for (const TWariantDodany& r : dod)
        if (r.Wariant == v && r.Skladnik >= 1 && r.Skladnik <= B)
          z.Mnozniki[static_cast<std::size_t>(r.Skladnik - 1)] = r.Mnoznik;
      TSchematObciazen& s = z.Schemat;
      const std::string nazwaWariantu =
          static_cast<std::size_t>(v) <= war.size() ? war[static_cast<std::size_t>(v - 1)].Nazwa.Tekst() : "";
      s.Nazwa.Ustaw((std::to_string(v) + "." + nazwaWariantu).substr(0, 40));
      s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1.0f;
      s.Atrybut = 1;
      if (static_cast<std::size_t>(v) <= war.size()) s.Rysy = war[static_cast<std::size_t>(v - 1)].Rysy;
      for (std::int32_t c = 1; c <= B; ++c) {
        const double f = z.Mnozniki[static_cast<std::size_t>(c - 1)];
        const TSchematObciazen& b = war[static_cast<std::size_t>(c - 1)];
        TWierszDEO r{};
        r.WariantLiniowy = f != 0 ? v : 0;
        r.Mnoznik = f;
        r.Nazwa = b.Nazwa;
        deo.push_back(r);
        def.push_back(f);
        if (f == 0) continue;
        bool ciezar = false;
        for (int k = 0; k < 3; ++k) {
          if (b.Grawitacja[k] != 0) ciezar = true;
          s.Grawitacja[k] = static_cast<float>(s.Grawitacja[k] + b.Grawitacja[k] * f);
        }
        if (ciezar) ++z.Ciezary;
        // The load flags of the case's files, and its node temperatures
        // among the old ones.
        auto* flagi = reinterpret_cast<std::uint8_t*>(&s);
        const auto* flagiCzesci = reinterpret_cast<const std::uint8_t*>(&b);
        for (std::size_t k = offsetof(TSchematObciazen, SilyRuchome); k <= offsetof(TSchematObciazen, Przemieszczenia); ++k)
          flagi[k] |= flagiCzesci[k];
        s.SilyPolowe |= b.SilyPolowe;
        s.TemperaturyStare |= b.Temperatury;
      }
      if (z.Ciezary > 1)
        Komunikat(w, "UWAGA", "Ciężar własny w wariancie " + std::to_string(v),
                  "uwzględniony wielokrotnie (" + std::to_string(z.Ciezary) + ")");
      nowe.push_back(s);
    }
    const PlikZadania pDef = PlikNowego(N, "DEF", sizeof(double));
    const PlikZadania pDeo = PlikNowego(N, "DEO", sizeof(TWierszDEO));
    const PlikZadania pWar = PlikNowego(N, "WAR", sizeof(TSchematObciazen));
    if (!ZapisUdany(w, pDef, pDef.ZapiszWszystkieSurowe(def.data(), def.size()))) return false;
    if (!ZapisUdany(w, pDeo, pDeo.ZapiszWszystkie(deo))) return false;
    if (!ZapisUdany(w, pWar, pWar.ZapiszWszystkie(nowe))) return false;
  }
  // 6. The added variants are load cases now.
  const PlikZadania pDod = PlikNowego(N, "DOD", sizeof(TWariantDodany));
  if (pDod.Istnieje() && !UsunPlik(w, pDod)) return false;
  // 7. The general record.
  const PlikZadania ogl = PlikNowego(N, "OGL", sizeof(TNaglowekZadania));
  if (!ZapisUdany(w, ogl, ZapiszNaglowekZadania(ogl, h))) return false;
  // 8. The old results go.
  for (const char* roz : {"PRS", "PRD", "SWP", "SWR", "SWG", "TGR", "EGR"}) {
    // The subgrade goes only where another task's takes its place.
    if (!d.Uwarstwione && (std::string_view(roz) == "TGR" || std::string_view(roz) == "EGR")) continue;
    const PlikZadania p = PlikNowego(N, roz, 1);
    if (p.Istnieje() && !UsunPlik(w, p)) return false;
  }
  // 9. On layered subsoil the subgrade of another task, then the user's word.
  if (d.Uwarstwione) {
    Komunikat(w, "INFORMACJA", "Wybierz zadanie na podłożu uwarstwionym", "Potrzebny opis podłoża", "OK");
    if (!d.PorownajUwarstwione || !d.PorownajUwarstwione(N)) return false;
    if (!Komunikat(w, "PYTANIE", "Obliczyć osiadanie na podłożu uwarstwionym?", "", "Tak", "Nie")) return false;
  }
  // The new task is the current one.
  const auto [folder, baza] = FolderINazwa(N);
  if (!folder.empty()) w.Folder = folder;
  w.NazwaZadania = baza;
  return true;
}

}  // namespace qd6::wyniki
