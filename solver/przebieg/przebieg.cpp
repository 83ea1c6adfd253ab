#include "solver/przebieg/przebieg.h"

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <new>
#include <optional>

#include "common/liczby.h"
#include "common/naglowek_zadania.h"
#include "common/plik_zadania.h"
#include "common/rejestr.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_podpor.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_solvera.h"
#include "common/rekordy_wynikow.h"
#include "common/rodzaj_obliczen.h"
#include "common/typ_modelu.h"
#include "platform/kodowanie.h"
#include "platform/pliki.h"
#include "solver/agregacja.h"
#include "solver/arena_pamieci.h"
#include "solver/plaskie/plyta_zarysowana.h"
#include "solver/plaskie/skurcz_plyty.h"
#include "solver/pliki_tymczasowe.h"
#include "solver/prety/iteracja_pretow.h"
#include "solver/przebieg/dynamika.h"
#include "solver/przebieg/zbieznosc.h"
#include "solver/plaskie/plastycznosc.h"
#include "solver/plaskie/elementy_pekajace.h"
#include "solver/plaskie/podloze_uwarstwione.h"
#include "common/liczby.h"
#include "solver/rozklad.h"
#include "solver/tablice_wezlow.h"

namespace qd6::kalder {

namespace {

// Days between 1899-12-30 and 1970-01-01.
constexpr double kDniDoEpoki = 25569.0;

bool Istnieje(const Solver& s, const char* rozszerzenie) { return PlikZadania(s.Plik(rozszerzenie), 1).Istnieje(); }

template <class T>
std::vector<T> Rekordy(const Solver& s, const char* rozszerzenie) {
  std::vector<T> v;
  // The whole records: the checks that read them bound what they take by
  // the counts of the general record, and a short file fails those.
  static_cast<void>(PlikZadania(s.Plik(rozszerzenie), sizeof(T)).CzytajWszystkie(v));  // the checks bound what they take
  return v;
}

// A fatal stop of the run: the temp files go, and so do the result files
// this run had begun to rewrite; the set stays marked unfinished.
ZakonczeniePrzebiegu Przerwij(Solver& s, StanPrzebiegu& p) {
  s.UsunPlikiTymczasowe();
  if (p.WynikiRozpoczete) UsunWynikiPrzebiegu(s, p);
  return ZakonczeniePrzebiegu::Zamknij;
}

std::string NazwaPliku(const Solver& s, const char* rozszerzenie) {
  return s.zadanie.Nazwa + "." + rozszerzenie;
}

bool Zniszczone(Solver& s, const char* rozszerzenie) {
  s.Okno().Komunikat({"BŁĄD", "Zadanie zniszczone", "Plik: " + NazwaPliku(s, rozszerzenie)});
  return false;
}

// A file of `rozmiar`-byte records that must hold at least `potrzeba`
// whole records (and nothing damaged).
bool SprawdzLiczbe(Solver& s, const char* rozszerzenie, std::size_t rozmiar, std::int64_t potrzeba) {
  if (potrzeba <= 0) return true;
  PlikZadania f(s.Plik(rozszerzenie), rozmiar);
  std::int64_t n = 0;
  const StanPliku st = f.LiczbaRekordow(n);
  if (st == StanPliku::Brak) {
    s.Okno().Komunikat({"BŁĄD", "Brak pliku: " + NazwaPliku(s, rozszerzenie), ""});
    return false;
  }
  if (st != StanPliku::Ok || n < potrzeba) return Zniszczone(s, rozszerzenie);
  return true;
}

// Step 4 to 6 of the preparation: which non-linear features the task holds.
void CechyNieliniowe(Solver& s, StanPrzebiegu& p) {
  const TNaglowekZadania& h = s.Naglowek();
  p.PretyNieliniowe = p.PrzegubySprezyste = p.PodlozeNieliniowe = false;
  p.PodporyNieliniowe = 0;
  if (h.LiczbaPretow > 0) {
    auto bes = Rekordy<TDaneSolveraBES>(s, "BES");
    const std::size_t ile = std::min<std::size_t>(bes.size(), static_cast<std::size_t>(std::max(0, h.LiczbaPretowSolvera)));
    for (std::size_t i = 0; i < ile; ++i)
      if (bes[i].Dane.RodzajPreta == 2 || bes[i].Dane.RodzajPreta == 3) p.PretyNieliniowe = true;
    for (const auto& t : Rekordy<TTypPrzegubu>(s, "TYG")) {
      bool sprezysty = false;
      for (float v : t.Nosnosci) sprezysty = sprezysty || v > 0;
      if (sprezysty) {
        p.PrzegubySprezyste = true;
        break;
      }
    }
  }
  if (Istnieje(s, "NPD")) p.PodporyNieliniowe = 1;
  for (const auto& t : Rekordy<TTypPodpory>(s, "TYP"))
    if (t.Rodzaj == TRodzajPodpory::PodatnaLamana) {
      p.PodporyNieliniowe = 2;
      break;
    }
  p.PodlozeNieliniowe = h.RodzajPodloza == 1;
  if (Istnieje(s, "TGR") && Istnieje(s, "EGR"))
    for (const auto& t : Rekordy<TPodloze>(s, "TGR"))
      if (t.Jednostronne != 0 || t.Ograniczone != 0 || t.Wartosc80 > 0) {
        p.PodlozeNieliniowe = true;
        break;
      }
}

// Only the non-linear statics follows every non-linear element: the other
// runs work some of them as linear elements. Cables are switched off and on
// in the non-linear statics alone (second order stiffens them by their
// tension and the selection of cable tensions corrects their pretension,
// each by its own rule, so neither counts them here); supports with gaps, one side, limits,
// friction or spring curves are judged where the run judges supports
// (Solver::StanyPodpor: not in the linear kinds 0, 1 and 7 off the layered
// subsoil, and never in the cracked-plate and plastic runs, whose steps
// take the place of the supports' step); the contact rules of subsoil with
// one side, a limit or friction act in the non-linear statics alone. The
// second line of the notice names what the run holds (a non-linear support
// type or subsoil description counts where a support or subsoil element of
// the run uses it); empty for none. Needs the node tables.
std::string NielinioweWLiniowym(const Solver& s, const StanPrzebiegu& p) {
  const TNaglowekZadania& h = s.Naglowek();
  const RodzajObliczenZadania rodzaj = RodzajObliczen(h);
  if (rodzaj == RodzajObliczenZadania::StatykaNieliniowa) return {};
  bool podpory = false, podloze = false;
  if (p.PodporyNieliniowe == 1) {
    for (const auto& n : Rekordy<TPodporaNieliniowa>(s, "NPD")) podpory = podpory || s.wezly.WezelSolvera(n.Wezel) > 0;
  }
  if (!podpory && p.PodporyNieliniowe != 0) {
    const auto typy = Rekordy<TTypPodpory>(s, "TYP");
    const auto pod = Rekordy<TPodpora>(s, "POD");
    const std::size_t ile = std::min<std::size_t>(pod.size(), static_cast<std::size_t>(std::max(0, h.LiczbaPodpor)));
    for (std::size_t k = 0; k < ile && !podpory; ++k)
      podpory = s.wezly.WezelSolvera(pod[k].Wezel) > 0 && pod[k].Typ >= 1 && pod[k].Typ <= typy.size() &&
                typy[pod[k].Typ - 1].Rodzaj == TRodzajPodpory::PodatnaLamana;
  }
  // The layered subsoil is iterated in these kinds too; its records are
  // soil layers, not the no-tension and limit rules looked at here.
  if (p.PodlozeNieliniowe && h.RodzajPodloza != 1) {
    const auto tgr = Rekordy<TPodloze>(s, "TGR");
    for (const auto& g : Rekordy<TPodlozeElementu>(s, "EGR"))
      if (g.Opis >= 1 && g.Opis <= tgr.size()) {
        const TPodloze& t = tgr[g.Opis - 1];
        podloze = podloze || t.Jednostronne != 0 || t.Ograniczone != 0 || t.Wartosc80 > 0;
      }
  }
  // A layered profile keeps its tension cut-off and bearing limit in its
  // first record; the linear runs iterate its springs, but follow neither.
  if (p.PodlozeNieliniowe && h.RodzajPodloza == 1) {
    const auto egr = Rekordy<TPodlozeElementu>(s, "EGR");
    int profil = 0;
    bool pierwszy = true;
    for (const auto& t : Rekordy<TPodloze>(s, "TGR")) {
      if (!pierwszy && t.Numer <= profil) continue;
      pierwszy = false;
      profil = t.Numer;
      if (t.Jednostronne == 0 && t.Ograniczone == 0) continue;
      for (const auto& g : egr) podloze = podloze || g.Opis == profil;
    }
  }
  // On a layered subsoil the linear statics iterates, and judges the
  // supports on the way.
  if (s.StanyPodpor) podpory = false;
  std::string lista;
  auto Dodaj = [&](bool jest, const char* nazwa) {
    if (jest) lista += (lista.empty() ? "" : ", ") + std::string(nazwa);
  };
  Dodaj(p.PretyNieliniowe && rodzaj != RodzajObliczenZadania::NaciagiCiegien && rodzaj != RodzajObliczenZadania::DrugiRzad,
        "cięgna");
  Dodaj(podpory, "podpory");
  Dodaj(podloze, "podłoże");
  return lista;
}

// The factors with which the basic load cases enter case c.
void UstawWspolczynniki(const TNaglowekZadania& h, ObciazeniaSchematu& o, const std::vector<double>& def,
                        std::size_t& kursorDef, bool jestDef, int c) {
  const int przypadki = std::max(0, h.LiczbaSchematow);
  const bool jedenNaSchemat = (RodzajObliczen(h) == RodzajObliczenZadania::StatykaLiniowa ||
                               RodzajObliczen(h) == RodzajObliczenZadania::StatykaWielokrotna) &&
                              h.OdczytPodloza == 0;
  // Only the entries of the task's load cases are ever read: the basic-case
  // count of the header sizes nothing beyond them.
  const int rozmiar = jedenNaSchemat ? przypadki : std::clamp(h.LiczbaSchematowPrzyObliczeniach, 0, przypadki);
  o.Wspolczynniki.assign(static_cast<std::size_t>(rozmiar), 0.0);
  if (jestDef) {
    // The next row of .DEF: as many values as the basic cases; the entries
    // beyond the table are read past, never written, and a row that runs
    // past the end of the file reads nothing more.
    const std::size_t wiersz = static_cast<std::size_t>(std::max(0, h.LiczbaSchematowPrzyObliczeniach));
    for (std::size_t k = 0; k < wiersz && kursorDef + k < def.size(); ++k)
      if (k < static_cast<std::size_t>(rozmiar)) o.Wspolczynniki[k] = def[kursorDef + k];
    kursorDef = std::min(def.size(), kursorDef + wiersz);
  } else if (c >= 1 && c <= rozmiar) {
    o.Wspolczynniki[c - 1] = 1.0;
  }
}

// The load cases of a task are combinations of its basic cases (.DEF rows)
// in the analyses of derived tasks (kinds 2 and above) and where the
// general record's byte 170 sizes the factors by the basic cases; a linear
// run of any other task builds each case from its own loads, whatever .DEF
// an earlier derived run left behind.
bool DefStosowany(const TNaglowekZadania& h) {
  return RodzajObliczen(h) >= RodzajObliczenZadania::DrugiRzad || h.OdczytPodloza != 0;
}

bool CzytajDef(const Solver& s, std::vector<double>& def) {
  def.clear();
  std::vector<std::uint8_t> b;
  if (PlikZadania(s.Plik("DEF"), 8).CzytajSurowe(b) != StanPliku::Ok) return false;
  def.resize(b.size() / 8);
  if (!def.empty()) std::memcpy(def.data(), b.data(), def.size() * 8);
  return true;
}

// Writes the .ERR text (code page 1250, CR LF): one line per unstable pass.
void ZapiszBledy(const Solver& s, const std::vector<int>& przebiegi) {
  std::string tekst;
  for (int nr : przebiegi) tekst += "Niestabilny schemat: " + std::to_string(nr) + "\r\n";
  const std::string cp = platform::Utf8NaCp1250(tekst);
  if (!ZapiszAtomowo(s.Plik("ERR"), [&](std::FILE* f) { return std::fwrite(cp.data(), 1, cp.size(), f) == cp.size(); }))
    s.Okno().Komunikat({"BŁĄD", "Błąd zapisu pliku", "Plik: " + NazwaPliku(s, "ERR")});
}

}  // namespace

double Teraz() {
  const auto t = std::chrono::system_clock::now();
  const std::time_t tt = std::chrono::system_clock::to_time_t(t);
  std::tm lok{};
  localtime_r(&tt, &lok);
  const double ulamek =
      std::chrono::duration<double>(t - std::chrono::system_clock::from_time_t(tt)).count();
  return kDniDoEpoki + static_cast<double>(tt + lok.tm_gmtoff) / 86400.0 + ulamek / 86400.0;
}

std::string CzasTekst(double dni) {
  const double czesc = dni - std::floor(dni);
  long sekundy = std::lround(czesc * 86400.0) % 86400;
  char b[16];
  std::snprintf(b, sizeof b, "%02ld:%02ld:%02ld", sekundy / 3600, (sekundy / 60) % 60, sekundy % 60);
  return b;
}

std::string NaglowekOkna(const TNaglowekZadania& h) {
  if (h.Dynamika != 0) return "Dynamika - częstości";
  static const char* const kNazwy[] = {"Statyka liniowa",
                                       "Statyka liniowa wielokrotna",
                                       "Rozwiązanie wg teorii II-go rzędu",
                                       "Statyka nieliniowa",
                                       "Dobór pierwotnych naciągów",
                                       "Zarysowana płyta żelbetowa",
                                       "Ugięcia płyty żelbetowej wywołane skurczem",
                                       "Obciążenia wyjątkowe",
                                       "Odkształcenia plastyczne"};
  return RodzajObliczenZnany(h) ? kNazwy[h.RodzajObliczen] : "Statyka";
}

std::string TypModeluTekst(int typ) {
  static const char* const kTypy[] = {"Krata płaska", "Krata 3D", "Belka prosta", "Rama płaska",
                                      "Ruszt",        "Rama 3D",  "Osiowa Symetria", "Tarcza",
                                      "Płyta",        "Powłoka",  "Powłoka + Żebra"};
  return typ >= 1 && typ <= 11 ? kTypy[typ - 1] : "";
}

namespace {

// Why the analysis kind of the task cannot be computed for what the task
// holds (empty when it can): the kind's caption and the model type or the
// element kind the kind is not defined for.
std::string RodzajNiedostepny(Solver& s) {
  const TNaglowekZadania& h = s.Naglowek();
  const RodzajObliczenZadania rodzaj = RodzajObliczen(h);
  const TypModeluZadania typ = TypModelu(h);
  auto Z = [&](const std::string& co) { return NaglowekOkna(h) + " - " + co; };
  const std::string model = Z(TypModeluTekst(h.TypModelu));
  StanPrzebiegu cechy;
  CechyNieliniowe(s, cechy);
  switch (rodzaj) {
    case RodzajObliczenZadania::OdksztalceniaPlastyczne:
      // The plastic run softens the plane elements of walls, axisymmetric
      // solids and shells (their membrane), whose element stages keep their
      // stress and strain rows; a plate's stage keeps none, and bars stay
      // elastic.
      if (h.LiczbaPlaskichSolvera <= 0 ||
          (typ != TypModeluZadania::Tarcza && typ != TypModeluZadania::OsiowaSymetria && typ != TypModeluZadania::Powloka))
        return model;
      return {};
    case RodzajObliczenZadania::PlytaZarysowana:
      // The cracked plate: plate models of plane elements only. Shells are
      // not computed cracked: the shell element stage divides no stiffness
      // by the step's ratios (it reads the correction table only for the
      // membrane forces of second order), and the step reads the plate's
      // reinforcement records, while a shell's lie in records of another
      // layout; a shell run would show the elastic result as cracked.
      if (typ != TypModeluZadania::Plyta) return model;
      if (h.LiczbaPretowSolvera > 0) return Z("pręty");
      return {};
    case RodzajObliczenZadania::SkurczPlyty:
      // The shrinkage deflections: the curvatures of reinforced plate
      // elements as thermal loads of plate models, solved once, or iterated
      // on the states of their non-linear supports.
      if (typ != TypModeluZadania::Plyta || h.LiczbaPlaskichSolvera <= 0) return model;
      if (cechy.PretyNieliniowe) return Z("cięgna");
      return {};
    case RodzajObliczenZadania::NaciagiCiegien:
      // The selection of cable tensions corrects the pretension of the
      // cables of bar models and of shells (whose plane elements take no
      // part in the step), and judges their non-linear supports.
      if (h.LiczbaPlaskichSolvera > 0 && typ != TypModeluZadania::Powloka) return model;
      return {};
    case RodzajObliczenZadania::DrugiRzad:
      // Second order is computed for bar models and shells (whose membrane
      // forces stiffen or soften their bending); their non-linear supports
      // are judged after every solution. The element stages of walls,
      // axisymmetric solids and plates take no geometric stiffness: a
      // second-order run of them would show the linear result under that
      // name.
      if (h.LiczbaPlaskichSolvera > 0 && typ != TypModeluZadania::Powloka) return model;
      return {};
    default:
      // The non-linear statics of every model: cables, supports and subsoil
      // of all of them, and the cracking elements of walls and axisymmetric
      // solids (the mark byte modulo 100 is their strength criterion, as the
      // editor's cracking dialog writes it for both). A plate's mark byte is
      // its torsion reduction and a shell's is unused, never a strength
      // criterion, so no plate or shell element is switched off.
      return {};
  }
}

}  // namespace

// Whether a bar taking axial forces only (every bar of a truss, a cable
// elsewhere) carries a line load of kind 6, wind laid along the global Z.
// The axial-bar load routine has no nodal equivalent for that kind and would
// leave the load out of the results without a word.
bool WiatrOsiaZNaPretachOsiowych(const Solver& s) {
  const TNaglowekZadania& h = s.Naglowek();
  const auto typy = Rekordy<TTypLinii>(s, "TYL");
  const bool jest6 = std::any_of(typy.begin(), typy.end(), [](const TTypLinii& t) { return t.Rodzaj == TRodzajLinii::rlWiatrZ; });
  if (!jest6) return false;
  const auto obc = Rekordy<TObcLiniowe>(s, Istnieje(s, "LIS") ? "LIS" : "LIB");
  if (obc.empty() || !Istnieje(s, "LIB")) return false;
  const bool kratownica = TypModelu(h) == TypModeluZadania::KrataPlaska || TypModelu(h) == TypModeluZadania::Krata3D;
  std::vector<int> osiowe;  // model numbers of the cable bars
  if (!kratownica)
    for (const auto& b : Rekordy<TDaneSolveraBES>(s, "BES"))
      if (b.Dane.RodzajPreta == 2 || b.Dane.RodzajPreta == 3) osiowe.push_back(b.Pret);
  for (const auto& r : obc) {
    if (r.Element <= 0 || r.Typ < 1 || r.Typ > static_cast<std::int32_t>(typy.size())) continue;
    if (typy[r.Typ - 1].Rodzaj != TRodzajLinii::rlWiatrZ) continue;
    if (kratownica || std::find(osiowe.begin(), osiowe.end(), r.Element) != osiowe.end()) return true;
  }
  return false;
}

std::string BrakujaceObliczenia(Solver& s, const EtapyPrzebiegu& e) {
  const TNaglowekZadania& h = s.Naglowek();
  const bool dynamika = h.Dynamika != 0;
  // The springs of the layered subsoil are found from the pressures of a
  // load case, which a frequency run has none of.
  if (dynamika && h.RodzajPodloza == 1) return NaglowekOkna(h) + " - podłoże uwarstwione";
  if (dynamika && !e.ZapiszPostacieDrgan) return NaglowekOkna(h);
  if (!dynamika && RodzajObliczenZnany(h)) {
    if (std::string brak = RodzajNiedostepny(s); !brak.empty()) return brak;
  }
  if (!RodzajObliczenZnany(h)) return "Rodzaj obliczeń " + std::to_string(h.RodzajObliczen);
  // The layered subsoil is iterated in the linear statics (kinds 0 and 1)
  // and in the shrinkage deflections, whose step between solutions is the
  // same, and under plates and shells in the non-linear statics. Second
  // order, the cracked plate and the plastic run rebuild the subsoil
  // elements between iterations, which puts back the springs the iteration
  // found, and the exceptional loads solve once: none of them would compute
  // the layers.
  if (h.RodzajPodloza == 1 && RodzajObliczen(h) != RodzajObliczenZadania::StatykaLiniowa &&
      RodzajObliczen(h) != RodzajObliczenZadania::StatykaWielokrotna &&
      RodzajObliczen(h) != RodzajObliczenZadania::SkurczPlyty &&
      !(RodzajObliczen(h) == RodzajObliczenZadania::StatykaNieliniowa &&
        (TypModelu(h) == TypModeluZadania::Plyta || TypModelu(h) == TypModeluZadania::Powloka)))
    return NaglowekOkna(h) + " - podłoże uwarstwione";
  const TypModeluZadania typ = TypModelu(h);
  if (h.LiczbaPretowSolvera > 0) {
    if ((typ == TypModeluZadania::KrataPlaska || typ == TypModeluZadania::Krata3D) && !e.MacierzeKratownicy)
      return "Elementy prętowe";
    if (((typ >= TypModeluZadania::BelkaProsta && typ <= TypModeluZadania::Rama3D) ||
         typ == TypModeluZadania::Powloka) &&
        !e.MacierzeRamy)
      return "Elementy prętowe";
    if (typ < TypModeluZadania::KrataPlaska || (typ > TypModeluZadania::Rama3D && typ != TypModeluZadania::Powloka))
      return "Elementy prętowe";
  }
  if (h.LiczbaPretowSolvera > 0 && WiatrOsiaZNaPretachOsiowych(s)) return "Wiatr osią Z na prętach kratowych";
  if (h.LiczbaPlaskichSolvera > 0) {
    const bool jest =
        ((typ == TypModeluZadania::OsiowaSymetria || typ == TypModeluZadania::Tarcza) && e.MacierzeTarczy) ||
        (typ == TypModeluZadania::Plyta && e.MacierzePlyty) || (typ == TypModeluZadania::Powloka && e.MacierzePowloki);
    if (!jest) return "Elementy płaskie";
  }
  if (Istnieje(s, "EGR") && PlikZadania(s.Plik("EGR"), 16).LiczbaRekordow() > 0 && !e.MacierzeElementowPodloza)
    return "Elementy podłoża";
  if ((h.LiczbaPodpor > 0 || Istnieje(s, "PTX")) && !e.MacierzePodpor) return "Podpory";
  if (Istnieje(s, "WGR") && !e.MacierzPodloza) return "Sprężyny podłoża";
  // A dynamics run has no load cases.
  if (dynamika) return {};
  if (!e.PrzygotujPodpory || !e.ZapiszSilyWezlow || !e.ZapiszSumySchematow || !e.ZapiszPrzemieszczenia ||
      !e.WynikiSchematu)
    return "Pliki wyników";

  // The load kinds of every case.
  auto war = Rekordy<TSchematObciazen>(s, "WAR");
  const std::size_t ile = std::min<std::size_t>(war.size(), static_cast<std::size_t>(std::max(0, h.LiczbaSchematow)));
  for (std::size_t i = 0; i < ile; ++i) {
    const TSchematObciazen& r = war[i];
    auto brak = [&](bool potrzebny, bool jest, const char* nazwa) { return potrzebny && !jest ? nazwa : nullptr; };
    // A mining-damage case (forced displacements of kind 4) needs the
    // self-weight routine only through its own gravity factors.
    const bool ciezar = r.Grawitacja[0] != 0 || r.Grawitacja[1] != 0 || r.Grawitacja[2] != 0;
    for (const char* n :
         {brak(ciezar, bool(e.WektorCiezaruWlasnego), "Ciężar własny"),
          brak(r.SilyRuchome != 0, bool(e.WektorObciazenRuchomych), "Obciążenia ruchome"),
          brak(r.SilySkupione != 0 || r.SilyJednostkowe != 0, bool(e.WektorSilSkupionych), "Siły skupione"),
          brak(r.SilyPolowe != 0, bool(e.WektorSilPolowych), "Siły polowe"),
          brak(r.LinioweNaPretach != 0 || r.LinioweNaKrawedziach != 0, bool(e.WektorObciazenLiniowych),
               "Obciążenia liniowe"),
          brak(r.Ciagle != 0, bool(e.WektorObciazenHydro), "Obciążenia ciągłe"),
          brak(r.TemperaturyStare != 0 || r.Temperatury != 0, bool(e.WektorObciazenTEN), "Temperatura"),
          brak(r.TemperaturyPretow != 0 || r.TemperaturyPlyt != 0, bool(e.WektorObciazenTEB), "Temperatura"),
          brak(r.SkurczPretow != 0 || r.SkurczPlaskich != 0, bool(e.WektorObciazenSkurczu), "Skurcz"),
          brak(r.Naciagi != 0, bool(e.WektorObciazenMON), "Naciągi"),
          brak(r.Przemieszczenia > 0, bool(e.WektorPrzemieszczenWymuszonych), "Przemieszczenia wymuszone"),
          brak(r.Obroty > 0 || r.Przyspieszenie > 0, bool(e.WektorObciazenMasami), "Masy wirujące")})
      if (n) return n;
    // Plane elements take their loads from the same routines only when the
    // plane-element stage has them.
    if (h.LiczbaPlaskichSolvera > 0 && (r.SkurczPlaskich != 0 || r.LinioweNaKrawedziach != 0) && !e.MacierzeTarczy &&
        !e.MacierzePlyty && !e.MacierzePowloki)
      return "Obciążenia elementów płaskich";
  }
  return {};
}

bool SprawdzPlikiZadania(Solver& s) {
  const TNaglowekZadania& h = s.Naglowek();
  // The editor's writing of the derived files began and did not end: they
  // are a mix of two models.
  if (!KompletCaly(h.StanDanychSolvera)) {
    s.Okno().Komunikat({"BŁĄD", "Zadanie zniszczone", "Powtórz obliczenia"});
    return false;
  }
  if (h.LiczbaWezlowSolvera <= 0) return Zniszczone(s, "WES");
  if (!SprawdzLiczbe(s, "WES", sizeof(TDaneSolveraWES), h.LiczbaWezlowSolvera)) return false;
  if (!SprawdzLiczbe(s, "NUR", sizeof(TDaneSolveraNUR), h.LiczbaWezlowSolvera)) return false;
  if (!SprawdzLiczbe(s, "BES", sizeof(TDaneSolveraBES), h.LiczbaPretowSolvera)) return false;
  if (!SprawdzLiczbe(s, "PLS", sizeof(TDaneSolveraPLS), h.LiczbaPlaskichSolvera)) return false;
  if (h.Dynamika == 0) {
    if (h.LiczbaSchematow <= 0) return Zniszczone(s, "WAR");
    if (!SprawdzLiczbe(s, "WAR", sizeof(TSchematObciazen), h.LiczbaSchematow)) return false;
  }
  // Every other count that sizes an array or a result file, against the
  // file that holds its records, before anything is allocated: model and
  // added node numbers (added nodes are solver nodes), supports, subsoil
  // elements and equations (at most six a node).
  if (h.LiczbaWezlow < 0 || h.LiczbaWezlowDodanych < 0 || h.LiczbaWezlowDodanych > h.LiczbaWezlowSolvera ||
      h.LiczbaPretow < 0 || h.LiczbaPlaskich < 0)
    return Zniszczone(s, "OGL");
  if (h.LiczbaPodpor < 0) return Zniszczone(s, "OGL");
  if (!SprawdzLiczbe(s, "POD", sizeof(TPodpora), h.LiczbaPodpor)) return false;
  // With .EGR the run counts its records itself; without it there is no
  // subsoil element to count.
  if (h.LiczbaPodlozySolvera < 0 || (h.LiczbaPodlozySolvera > 0 && !Istnieje(s, "EGR"))) return Zniszczone(s, "EGR");
  if (static_cast<std::int64_t>(h.LiczbaRownan) > 6ll * h.LiczbaWezlowSolvera) return Zniszczone(s, "NUR");
  if (!SprawdzLiczbyDanych(s)) return false;
  // Equation numbers within the header's count.
  auto nur = Rekordy<TDaneSolveraNUR>(s, "NUR");
  for (int i = 0; i < h.LiczbaWezlowSolvera; ++i)
    for (std::int32_t r : nur[i].Rownania)
      if (r > h.LiczbaRownan) return Zniszczone(s, "NUR");
  // Element end nodes name solver nodes.
  auto bes = Rekordy<TDaneSolveraBES>(s, "BES");
  for (int i = 0; i < h.LiczbaPretowSolvera; ++i) {
    const auto& b = bes[i].Dane;
    if (b.Wezel1 < 1 || b.Wezel1 > h.LiczbaWezlowSolvera || b.Wezel2 < 1 || b.Wezel2 > h.LiczbaWezlowSolvera)
      return Zniszczone(s, "BES");
  }
  auto pls = Rekordy<TDaneSolveraPLS>(s, "PLS");
  for (int i = 0; i < h.LiczbaPlaskichSolvera; ++i)
    for (std::int32_t w : pls[i].Dane.Wezly)
      if (w > h.LiczbaWezlowSolvera) return Zniszczone(s, "PLS");
  // A .DEF in use holds a row of factors of the basic cases for every load
  // case; a shorter one would leave the loads of the cases past its end at 0.
  if (DefStosowany(h) && Istnieje(s, "DEF")) {
    std::vector<double> def;
    const std::int64_t potrzeba =
        static_cast<std::int64_t>(std::max(0, h.LiczbaSchematow)) * h.LiczbaSchematowPrzyObliczeniach;
    if (h.LiczbaSchematowPrzyObliczeniach < 1 || !CzytajDef(s, def) || static_cast<std::int64_t>(def.size()) < potrzeba)
      return Zniszczone(s, "DEF");
  }
  return true;
}

namespace {

const char* const kPlikiWynikow[] = {"PRS", "SWB", "SWP", "SWR", "SWG", "SWZ", "SUM", "EPS", "ASK", "KOR"};

// What identifies one state of a file: a rewrite through a temporary file
// gives a new inode, a write in place a new modification time or size.
StanPlikuWynikow OpisPliku(const std::string& nazwa) {
  StanPlikuWynikow o;
  struct stat st {};
  if (::stat(nazwa.c_str(), &st) != 0) return o;
  o.istnieje = true;
  o.inode = static_cast<std::uint64_t>(st.st_ino);
  o.rozmiar = static_cast<std::int64_t>(st.st_size);
  o.czas = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
  return o;
}

}  // namespace

void ZapamietajWynikiZadania(const Solver& s, StanPrzebiegu& p) {
  p.WynikiPrzedPrzebiegiem.clear();
  for (const char* r : kPlikiWynikow) p.WynikiPrzedPrzebiegiem.push_back(OpisPliku(s.Plik(r)));
}

void UsunWynikiPrzebiegu(const Solver& s, const StanPrzebiegu& p) {
  std::size_t i = 0;
  for (const char* r : kPlikiWynikow) {
    const std::string f = s.Plik(r);
    const StanPlikuWynikow teraz = OpisPliku(f);
    const bool zapisany = i >= p.WynikiPrzedPrzebiegiem.size() || !(teraz == p.WynikiPrzedPrzebiegiem[i]);
    if (teraz.istnieje && zapisany) static_cast<void>(platform::RemoveFile(f));  // clean-up: a result set left unmarked reads as not computed
    ++i;
  }
}

bool MacierzeElementow(Solver& s, OknoPrzebiegu& okno, const EtapyPrzebiegu& e) {
  TNaglowekZadania& h = s.Naglowek();
  const std::int64_t prety = std::max(0, h.LiczbaPretowSolvera), plaskie = std::max(0, h.LiczbaPlaskichSolvera);
  const std::int64_t egr = Istnieje(s, "EGR") ? PlikZadania(s.Plik("EGR"), 16).LiczbaRekordow() : 0;
  const std::int64_t potrzeba = 4584 * prety + 19064 * plaskie + 144ll * std::max(0, h.LiczbaPodpor) + egr;
  LicznikiElementow liczniki{prety, plaskie, std::max(0, h.LiczbaPodpor), egr};
  if (!SprawdzMiejsceNaDysku(potrzeba, true, liczniki, s.DyskTymczasowy, s.SciezkaZadania(), okno)) return false;
  // The records the stage writes, whole: a bar's stiffness and forces, a
  // plane element's stiffness, stresses and nodal shares, and but for a
  // plate its strains.
  const std::int64_t plaskiego = static_cast<std::int64_t>(tymczasowe::MacPly + tymczasowe::MacPSW + tymczasowe::MacPSE) +
                                 (TypModelu(h) == TypModeluZadania::Plyta ? 0 : static_cast<std::int64_t>(tymczasowe::MacPls));
  const std::int64_t rekordy = static_cast<std::int64_t>(tymczasowe::MacBel + tymczasowe::MacBSW) * prety + plaskiego * plaskie;
  s.magazyn->Wlacz(LimitRekordowWPamieci(DostepnaPamiec(s.rownania)), static_cast<std::uint64_t>(rekordy));
  okno.WlaczEtap(EtapObliczen::MacierzeElementow, "");
  okno.PrzetworzKomunikaty();

  s.elementy.LicznikElementow = 0;
  s.rownania.BAND = 0;
  s.elementy.ZakresRownan.assign(static_cast<std::size_t>(std::max<std::int64_t>(0, s.elementy.LiczbaElementowPostepu)),
                                 {0, 0});
  const TypModeluZadania typ = TypModelu(h);
  if (prety > 0) {
    const EtapyPrzebiegu::Etap& etap = (typ == TypModeluZadania::KrataPlaska || typ == TypModeluZadania::Krata3D)
                                           ? e.MacierzeKratownicy
                                           : e.MacierzeRamy;
    if (ModelPretowy(typ) || typ == TypModeluZadania::Powloka) {
      if (!etap || !etap(s)) return false;
    }
  }
  if (plaskie > 0) {
    PlikRoboczy ply, psw, pls, pse;
    if (!ply.Utworz(s.PlikTymczasowy("MacPly.$$$"), tymczasowe::MacPly) ||
        !psw.Utworz(s.PlikTymczasowy("MacPSW.$$$"), tymczasowe::MacPSW) ||
        !pls.Utworz(s.PlikTymczasowy("MacPls.$$$"), tymczasowe::MacPls) ||
        !pse.Utworz(s.PlikTymczasowy("MacPSE.$$$"), tymczasowe::MacPSE))
      return false;
    ply.Zamknij();
    psw.Zamknij();
    pls.Zamknij();
    pse.Zamknij();
    const EtapyPrzebiegu::Etap* etap = nullptr;
    if (typ == TypModeluZadania::OsiowaSymetria || typ == TypModeluZadania::Tarcza) etap = &e.MacierzeTarczy;
    if (typ == TypModeluZadania::Plyta) etap = &e.MacierzePlyty;
    if (typ == TypModeluZadania::Powloka) etap = &e.MacierzePowloki;
    if (!etap || !*etap || !(*etap)(s)) return false;
  }
  if ((h.Solver324 > 0 || Istnieje(s, "PTX")) && (!e.MacierzePodpor || !e.MacierzePodpor(s))) return false;
  if (h.LiczbaPodlozySolvera > 0 && (!e.MacierzeElementowPodloza || !e.MacierzeElementowPodloza(s))) return false;
  if (Istnieje(s, "WGR")) {
    if (!e.MacierzPodloza || !e.MacierzPodloza(s)) return false;
  } else {
    h.LiczbaSprezynPodloza = 0;
  }
  okno.Pasmo(s.rownania.BAND);
  return true;
}

namespace {

// What the steps of one run share: the solver and run state, the window and
// stages, and the values the load cases and passes hand on.
struct Obliczenia {
  Solver& s;
  StanPrzebiegu& p;
  OknoPrzebiegu& okno;
  const EtapyPrzebiegu& e;
  Obliczenia(Solver& solver, StanPrzebiegu& stan, OknoPrzebiegu& o, const EtapyPrzebiegu& etapy)
      : s(solver), p(stan), okno(o), e(etapy) {}
  // The factors of every case, for the pretension corrections of kind 4.
  std::vector<std::vector<double>> wspolczynnikiSchematow;
  int kod = 0;
  bool drugiRzad = false, zarysowana = false, plastyczna = false, nieliniowa = false, naciagi = false;
  bool uwarstwione = false;
  // The kinds whose iteration changes the element matrices.
  bool noweMacierze = false;
  bool iteruje = false;
  // The runs with a line of ".ITE" per case; the others keep their count
  // of iterations in the general record.
  bool zapisIteracji = false;
};

using Krok = std::optional<ZakonczeniePrzebiegu>;

// A task derived for a second-order run is named as its base task with an
// "N" after it: when its load is beyond the critical one, the editor is
// started on the base task, if that task is there.
void ZadanieBazowe(Solver& s) {
  const std::string& nazwa = s.zadanie.Nazwa;
  if (nazwa.size() < 2 || nazwa.back() != 'N') return;
  const std::string bazowe = nazwa.substr(0, nazwa.size() - 1);
  if (!PlikZadania(s.zadanie.PlikWFolderze(bazowe + ".OGL"), sizeof(TNaglowekZadania)).Istnieje()) return;
  s.zadanie.Nazwa = bazowe;
}

// The result set is marked unfinished before its first file changes, and
// whole only by the general record written after its last one.
bool ZacznijWyniki(Obliczenia& o) {
  TNaglowekZadania& h = o.s.Naglowek();
  ZapamietajWynikiZadania(o.s, o.p);
  h.StanWynikow = KompletWToku;
  if (ZapiszNaglowekZadania(o.s.zadanie.Pliki.OGL, h) != StanPliku::Ok) {
    o.okno.Komunikat({"BŁĄD", "Błąd zapisu pliku", NazwaPliku(o.s, "OGL")});
    return false;
  }
  o.p.WynikiRozpoczete = true;
  return true;
}

// What this build can compute, and whether the derived files fit the
// header: both before anything is written.
Krok SprawdzZadanie(Obliczenia& o) {
  Solver& s = o.s;
  const TNaglowekZadania& h = s.Naglowek();
  if (!SprawdzPlikiZadania(s)) return Przerwij(s, o.p);
  const std::string brak = BrakujaceObliczenia(s, o.e);
  if (!brak.empty()) {
    o.okno.Komunikat({"INFORMACJA", "Te obliczenia nie są dostępne", brak});
    return ZakonczeniePrzebiegu::Niedostepne;
  }
  // The load cases of an iterative run take their factors from the
  // basic-case count of the header; without it every factor is 0 and the run
  // would write results of no load that look complete.
  if (RodzajObliczen(h) >= RodzajObliczenZadania::DrugiRzad &&
      RodzajObliczen(h) != RodzajObliczenZadania::ObciazeniaWyjatkowe && h.Dynamika == 0 && h.LiczbaSchematow > 0 &&
      h.LiczbaSchematowPrzyObliczeniach < 1) {
    Zniszczone(s, "OGL");
    return Przerwij(s, o.p);
  }
  if (h.LiczbaRownan <= 0) {
    o.okno.Komunikat({"BŁĄD", "Brak stopni swobody", ""});
    return Przerwij(s, o.p);
  }
  return std::nullopt;
}

// The preparation of every run: the non-linear features, the node tables,
// the plane-element stiffness factors and the first element stage.
Krok PrzygotujObliczenia(Obliczenia& o) {
  Solver& s = o.s;
  StanPrzebiegu& p = o.p;
  TNaglowekZadania& h = s.Naglowek();
  o.okno.PrzetworzKomunikaty();
  h.Solver359 = 0;
  o.okno.PoczatekObliczen();
  {
    std::string folder;
    if (CzytajTekstRejestru(KluczModulu(h.TypModelu), "Miejsce", folder)) s.FolderProgramu = folder;
  }
  CechyNieliniowe(s, p);
  // The iterating runs judge their non-linear supports after every
  // solution; the linear statics iterates only on a layered subsoil, and
  // then judges them too.
  {
    const RodzajObliczenZadania r = RodzajObliczen(h);
    const bool liniowa = r == RodzajObliczenZadania::StatykaLiniowa || r == RodzajObliczenZadania::StatykaWielokrotna;
    s.StanyPodpor = h.Dynamika == 0 && (r == RodzajObliczenZadania::StatykaNieliniowa ||
                                        ((r == RodzajObliczenZadania::DrugiRzad ||
                                          r == RodzajObliczenZadania::NaciagiCiegien ||
                                          r == RodzajObliczenZadania::SkurczPlyty || (liniowa && h.RodzajPodloza == 1)) &&
                                         p.PodporyNieliniowe != 0));
  }
  if (!PrzygotujTabliceWezlow(s)) return Przerwij(s, p);
  ZliczPodpory(s);
  if (const std::string nieliniowe = NielinioweWLiniowym(s, p); !nieliniowe.empty())
    o.okno.Komunikat({"UWAGA", "Elementy nieliniowe liczone liniowo:", nieliniowe});
  // Every plane element starts the run at its full stiffness; no shrinkage
  // curvatures are left over from an earlier run.
  s.WspolczynnikSztywnosciPlaskich.assign(static_cast<std::size_t>(std::max(0, h.LiczbaPlaskichSolvera)), 1.0);
  s.KrzywiznySkurczu.clear();
  // The shrinkage strains are the first result file of their run.
  if (RodzajObliczen(h) == RodzajObliczenZadania::SkurczPlyty && h.Dynamika == 0 &&
      (!ZacznijWyniki(o) || !KrzywiznySkurczuPlyty(s)))
    return Przerwij(s, p);
  s.ListaSilPretow.clear();
  p.NumerIteracji = 0;
  s.LicznikIteracji = 0;
  if (!MacierzeElementow(s, o.okno, o.e)) return Przerwij(s, p);
  p.DokladnoscNieOsiagnieta = false;
  return std::nullopt;
}

// Natural frequencies in place of the load cases.
ZakonczeniePrzebiegu LiczCzestosci(Obliczenia& o) {
  Solver& s = o.s;
  StanPrzebiegu& p = o.p;
  TNaglowekZadania& h = s.Naglowek();
  s.BiezacySchemat = std::max(1, s.BiezacySchemat);
  UstawStanSchematu(s);
  o.okno.WlaczEtap(EtapObliczen::Rozklad, "");
  int kod = 0;
  if (!CzestosciWlasne(s, p, o.okno, o.e, kod)) return Przerwij(s, p);
  if (kod != 0) {
    o.okno.Komunikat({"BŁĄD", TekstKoduCzestosci(kod), ""});
    s.UsunPlikiTymczasowe();
    return ZakonczeniePrzebiegu::Dane;
  }
  h.Solver243 = 0;
  h.ModelZmieniony = 0;
  p.Koniec = Teraz();
  h.Solver228 = static_cast<std::int32_t>(std::lround((p.Koniec - p.Start) * 86400.0));
  if (ZapiszNaglowekZadania(s.zadanie.Pliki.OGL, h) != StanPliku::Ok) {
    o.okno.Komunikat({"BŁĄD", "Błąd zapisu pliku", NazwaPliku(s, "OGL")});
    return Przerwij(s, p);
  }
  o.okno.PrzetworzKomunikaty();
  o.okno.LiniaPostepu(s.BiezacySchemat, p.NumerIteracji);
  s.UsunPlikiTymczasowe();
  o.okno.KoniecObliczen();
  return ZakonczeniePrzebiegu::Gotowe;
}

// The load vectors of every load case as "SilWez.$$$" records (and their
// copy "SilWe0.$$$" where an iteration starts from them again), and the
// load sums of ".SUM".
Krok ZbudujObciazeniaSchematow(Obliczenia& o) {
  Solver& s = o.s;
  StanPrzebiegu& p = o.p;
  const EtapyPrzebiegu& e = o.e;
  const TNaglowekZadania& h = s.Naglowek();
  const int przypadki = h.LiczbaSchematow;
  auto war = Rekordy<TSchematObciazen>(s, "WAR");
  PlikRoboczy silWez, silWe0;
  if (!silWez.Utworz(s.PlikTymczasowy("SilWez.$$$"), tymczasowe::SilWez)) return Przerwij(s, p);
  // The copy of the loads before any iteration: the cases' loads with
  // forced displacements start from it again once a support is judged.
  const bool kopiaObciazen = o.nieliniowa || s.StanyPodpor;
  if (kopiaObciazen && !silWe0.Utworz(s.PlikTymczasowy("SilWe0.$$$"), tymczasowe::SilWe0)) return Przerwij(s, p);
  ObciazeniaSchematu ob;
  ob.LiczbaSilWezlowych = 0;
  if (!p.WynikiRozpoczete && !ZacznijWyniki(o)) return Przerwij(s, p);
  if (!e.PrzygotujPodpory(s)) return Przerwij(s, p);
  std::vector<double> def;
  const bool jestDef = DefStosowany(h) && CzytajDef(s, def);
  std::size_t kursorDef = 0;
  ob.Sumy.assign(static_cast<std::size_t>(przypadki), {0, 0, 0, 0, 0, 0});
  s.ZnacznikPrzemieszczen = 0;
  s.PodporaZwolnionaPrzyWymuszonych = false;
  const int wezly = std::max(0, h.LiczbaWezlowSolvera);

  for (int c = 1; c <= przypadki; ++c) {
    UstawWspolczynniki(h, ob, def, kursorDef, jestDef, c);
    if (o.naciagi) o.wspolczynnikiSchematow.push_back(ob.Wspolczynniki);
    s.BiezacySchemat = c;
    UstawStanSchematu(s);
    ob.Przygotuj(wezly, przypadki);
    TSchematObciazen r = war[c - 1];
    // A mining-damage case (forced displacements of kind 4) carries only its
    // own loads: the editor gives it no self-weight, and in the design
    // combinations the permanent case already holds the dead load, so adding
    // it here would count it twice. Like every case it gets self-weight only
    // from its own gravity factors.
    if (r.Grawitacja[0] != 0 || r.Grawitacja[1] != 0 || r.Grawitacja[2] != 0) {
      if (!e.WektorCiezaruWlasnego(s, ob, r.CiezarMasSkupionych != 0, r.Sejsmiczny != 0, r.Grawitacja[0],
                                   r.Grawitacja[1], r.Grawitacja[2], c))
        return Przerwij(s, p);
    }
    auto Obc = [&](bool warunek, const EtapyPrzebiegu::Obciazenie& f) { return !warunek || f(s, ob, c); };
    if (!Obc(r.SilyRuchome != 0, e.WektorObciazenRuchomych) ||
        !Obc(r.SilySkupione != 0 || r.SilyJednostkowe != 0, e.WektorSilSkupionych) ||
        !Obc(r.SilyPolowe != 0, e.WektorSilPolowych) ||
        !Obc(r.LinioweNaPretach != 0 || r.LinioweNaKrawedziach != 0, e.WektorObciazenLiniowych) ||
        !Obc(r.Ciagle != 0, e.WektorObciazenHydro) ||
        !Obc(r.TemperaturyStare != 0 || r.Temperatury != 0, e.WektorObciazenTEN) ||
        !Obc(r.TemperaturyPretow != 0 || r.TemperaturyPlyt != 0, e.WektorObciazenTEB) ||
        !Obc(r.SkurczPretow != 0 || r.SkurczPlaskich != 0, e.WektorObciazenSkurczu) ||
        !Obc(r.Naciagi != 0, e.WektorObciazenMON) ||
        !Obc(r.Przemieszczenia > 0, e.WektorPrzemieszczenWymuszonych))
      return Przerwij(s, p);
    if ((r.Obroty > 0 || r.Przyspieszenie > 0) && !e.WektorObciazenMasami(s, ob, c, r)) return Przerwij(s, p);
    if (!e.ZapiszSilyWezlow(s, ob, c, silWez, kopiaObciazen ? &silWe0 : nullptr)) return Przerwij(s, p);
    ob.Wezly.clear();
    ob.Wezly.shrink_to_fit();
  }
  silWez.Zamknij();
  silWe0.Zamknij();
  s.elementy.RekordySilWez = ob.LiczbaSilWezlowych;
  p.RekordyObciazen = ob.LiczbaSilWezlowych;
  if (!e.ZapiszSumySchematow(s, ob, przypadki)) return Przerwij(s, p);
  return std::nullopt;
}

// How many passes the run makes and what each keeps of the one before.
void UstawPrzebiegi(Obliczenia& o) {
  Solver& s = o.s;
  StanPrzebiegu& p = o.p;
  const TNaglowekZadania& h = s.Naglowek();
  const int przypadki = h.LiczbaSchematow;
  const bool razem = RodzajObliczen(h) == RodzajObliczenZadania::StatykaLiniowa && h.RodzajPodloza != 1;
  p.LiczbaPrzebiegow = razem ? 1 : przypadki;
  p.PrawychStron = razem ? przypadki : 1;
  s.rownania.NRHS = p.PrawychStron;
  p.NiestabilnePrzebiegi.clear();
  o.kod = 0;
  o.noweMacierze = o.drugiRzad || o.zarysowana || o.plastyczna;
  // The shrinkage deflections iterate only on the states of their
  // non-linear supports.
  o.iteruje = o.noweMacierze || o.nieliniowa || o.naciagi || o.uwarstwione || s.StanyPodpor;
  o.zapisIteracji = o.iteruje && (RodzajObliczen(h) != RodzajObliczenZadania::SkurczPlyty || o.uwarstwione);
  s.KorektyNaciagow.assign(o.naciagi ? RekordyWejscia<TNaciag>(s, "MON").size() : 0, 0.0);
  // Where a pass may meet the matrix of the pass before it (the cases of
  // one structure, the iterations of cable tensions, a non-linear state
  // that has settled), the last factorisation is kept and a pass with that
  // same matrix is solved from it. The kinds that change the element
  // matrices or the subsoil springs on every pass gain nothing from it.
  s.rownania.zachowajRozklad = !o.noweMacierze && !o.uwarstwione && (o.iteruje || p.LiczbaPrzebiegow > 1);
  // Those kinds keep the pattern of their matrix: its ordering and symbolic
  // factorisation serve every pass.
  s.rownania.zachowajWzor = o.iteruje || p.LiczbaPrzebiegow > 1;
  s.rownania.zachowany.reset();
}

// The step between two solutions of pass `nr`: the element states, support
// and subsoil states and constant forces the next assembly takes, by kind.
Krok KrokIteracji(Obliczenia& o, int nr) {
  Solver& s = o.s;
  StanPrzebiegu& p = o.p;
  const TNaglowekZadania& h = s.Naglowek();
  if (o.drugiRzad) {
    if (!SilyOsioweIteracji(s, nr) || !NaprezeniaBlonoweIteracji(s, nr)) return Przerwij(s, p);
  } else if (o.zarysowana) {
    if (!IteracjaPlytyZarysowanej(s, nr)) return Przerwij(s, p);
  } else if (o.plastyczna) {
    if (!IteracjaOdksztalcenPlastycznych(s)) return Przerwij(s, p);
  } else if (o.naciagi) {
    // The pretension changes join the loads of the case; the supports are
    // then judged on them.
    const std::int64_t przed = s.elementy.RekordySilWez;
    if (!KorektyNaciagow(s, nr, o.wspolczynnikiSchematow.at(static_cast<std::size_t>(nr - 1))))
      return Przerwij(s, p);
    if (s.StanyPodpor && (!NaciagiDoObciazen(s, p.RekordyObciazen, przed) ||
                          !KorektyNieliniowe(s, nr, false, p.PodporyNieliniowe, false, p.RekordyObciazen)))
      return Przerwij(s, p);
  } else if (o.uwarstwione && !o.nieliniowa) {
    if ((s.StanyPodpor && !KorektyNieliniowe(s, nr, false, p.PodporyNieliniowe, false, p.RekordyObciazen)) ||
        !IteracjaPodlozaUwarstwionego(s, p.NumerIteracji))
      return Przerwij(s, p);
  } else if (o.uwarstwione) {
    // The supports and bars first, then the layered subsoil in place of
    // the contact rules of other subsoil: its nodes' states follow the
    // supports' in the correction table.
    if (!KorektyNieliniowe(s, nr, p.PretyNieliniowe, p.PodporyNieliniowe, false, p.RekordyObciazen) ||
        !IteracjaPodlozaUwarstwionego(s, p.NumerIteracji, nr))
      return Przerwij(s, p);
  } else {
    // The non-linear statics, and the shrinkage deflections judging their
    // supports: cables and subsoil contact follow their rules in the
    // non-linear statics alone.
    if (!KorektyNieliniowe(s, nr, o.nieliniowa && p.PretyNieliniowe, p.PodporyNieliniowe,
                           o.nieliniowa && p.PodlozeNieliniowe, p.RekordyObciazen))
      return Przerwij(s, p);
  }
  // The cracking elements of walls and axisymmetric solids leave the
  // stiffness by their criteria.
  const bool pekajace = TypModelu(h) == TypModeluZadania::Tarcza || TypModelu(h) == TypModeluZadania::OsiowaSymetria;
  if (o.nieliniowa && pekajace && !KorektyElementowPekajacych(s, nr)) return Przerwij(s, p);
  o.okno.PrzetworzKomunikaty();
  o.okno.ZerujPostep(false);
  if (o.noweMacierze && !MacierzeElementow(s, o.okno, o.e)) return Przerwij(s, p);
  // The supports of a second-order run are judged after its element stage,
  // which builds their records anew: the stiffness a spring curve or a
  // spring of kind 7 gives them must reach the next aggregation. The bars'
  // and plane elements' records of the table stay the axial forces and
  // membrane stresses just written.
  if (o.drugiRzad && s.StanyPodpor &&
      !KorektyNieliniowe(s, nr, false, p.PodporyNieliniowe, false, p.RekordyObciazen))
    return Przerwij(s, p);
  return std::nullopt;
}

// Assembly and solution of pass `nr`, repeated with the iteration steps
// until the run converges or reaches its iteration limit.
Krok IterujPrzebieg(Obliczenia& o, int nr) {
  Solver& s = o.s;
  StanPrzebiegu& p = o.p;
  const TNaglowekZadania& h = s.Naglowek();
  for (;;) {
    if (RodzajObliczen(h) > RodzajObliczenZadania::StatykaLiniowa || o.uwarstwione)
      o.okno.LiniaPostepu(nr, p.NumerIteracji);
    if (!AgregujMacierzSztywnosci(s)) return Przerwij(s, p);
    // The last assembly of the run: nothing reads the plane elements'
    // stiffness records after it (their stresses and nodal shares are
    // records of their own), and their memory serves the factorisation
    // instead of fresh memory beside it.
    if (!o.iteruje && nr == p.LiczbaPrzebiegow) s.magazyn->Porzuc(s.PlikTymczasowy("MacPly.$$$"));
    o.okno.WlaczEtap(EtapObliczen::Rozklad, "");
    const WynikRozkladu rozklad = RozkladMacierzy(s.rownania, s.Kontekst(), o.okno);
    if (rozklad.stan == StanRozkladu::BrakPamieci || rozklad.stan == StanRozkladu::BladPliku) return Przerwij(s, p);
    o.kod = rozklad.Kod();
    p.OstatniKod = o.kod;
    if (rozklad.stan != StanRozkladu::Rozwiazany && o.drugiRzad) {
      // The axial forces have made the stiffness singular or indefinite:
      // the load is beyond the critical one, and no result of the run
      // stays.
      o.okno.Komunikat({"UWAGA", "Obciążenie większe od krytycznego", ""});
      s.UsunPlikiTymczasowe();
      UsunWynikiPrzebiegu(s, p);
      static_cast<void>(platform::RemoveFile(s.Plik("PRS")));  // clean-up after the message above
      ZadanieBazowe(s);
      return ZakonczeniePrzebiegu::Dane;
    }
    if (rozklad.stan == StanRozkladu::ZerowyPiwot) {
      ZglosMacierzOsobliwa(s, rozklad.rownanie);
      s.UsunPlikiTymczasowe();
      UsunWynikiPrzebiegu(s, p);
      return ZakonczeniePrzebiegu::Dane;
    }
    bool zbiezny = false;
    if (o.iteruje) {
      zbiezny = SprawdzZbieznosc(s, p);
      // Under forced displacements the window shows no iteration lines.
      if (p.NumerIteracji > 0 && s.ZnacznikPrzemieszczen == 0 && !p.HistoriaDokladnosci.empty()) {
        o.okno.PokazIteracje(p.NumerIteracji, p.HistoriaDokladnosci);
        o.okno.PrzetworzKomunikaty();
      }
    }
    if (!o.iteruje || zbiezny || p.NumerIteracji >= h.LiczbaIteracji) return std::nullopt;
    ++p.NumerIteracji;
    s.LicznikIteracji = p.NumerIteracji;
    if (const Krok k = KrokIteracji(o, nr)) return k;
  }
}

// An iteration that ended above the required accuracy, or that never
// compared two solutions (an iteration limit of 0), has not reached it:
// one pass says so at once, several passes at the end of the run.
void SprawdzDokladnoscPrzebiegu(Obliczenia& o) {
  const StanPrzebiegu& p = o.p;
  const TNaglowekZadania& h = o.s.Naglowek();
  const auto& hist = p.HistoriaDokladnosci;
  if (hist.empty() || hist.back() > h.DokladnoscIteracji) {
    if (p.LiczbaPrzebiegow == 1 && !hist.empty())
      o.okno.Komunikat({"UWAGA", "Dokładność rozwiązania (" + FormatujLiczbeObliczen(o.s.Liczby, 2, 0, hist.back(), 0) + "%)",
                        "Najlepsza=" + FormatujLiczbeObliczen(o.s.Liczby, 2, 0, p.NajlepszaDokladnosc, 0) +
                            "% w kroku=" + std::to_string(p.IteracjaNajlepszej),
                        "OK", ""});
    else
      o.p.DokladnoscNieOsiagnieta = true;
  }
}

// The result files of pass `nr`, and its line of ".ITE" or its count of
// iterations in the general record.
Krok ZapiszWynikiPrzebiegu(Obliczenia& o, int nr) {
  Solver& s = o.s;
  StanPrzebiegu& p = o.p;
  TNaglowekZadania& h = s.Naglowek();
  o.okno.WlaczEtap(EtapObliczen::Przemieszczenia, "");
  if (!o.e.ZapiszPrzemieszczenia(s, p.PrawychStron)) return Przerwij(s, p);
  o.okno.WlaczEtap(EtapObliczen::SilyWewnetrzne, "");
  if (!o.e.WynikiSchematu(s, o.kod, p.PrawychStron)) return Przerwij(s, p);
  if (o.plastyczna && !ZapiszOdksztalcenia(s, nr)) return Przerwij(s, p);
  if (o.zapisIteracji) {
    if (!ZapiszPrzebiegIteracji(s, p, o.kod, nr)) {
      o.okno.Komunikat({"BŁĄD", "Błąd zapisu pliku", NazwaPliku(s, "ITE")});
      return Przerwij(s, p);
    }
  } else {
    h.Solver356 = static_cast<std::uint8_t>(std::clamp(p.NumerIteracji, 0, 255));
  }
  if (o.kod == -1 && RodzajObliczen(h) > RodzajObliczenZadania::StatykaLiniowa) p.NiestabilnePrzebiegi.push_back(nr);
  return std::nullopt;
}

// One pass: a load case (or all of them together in the linear statics)
// solved, iterated where the kind does, and its results written.
Krok LiczPrzebieg(Obliczenia& o, int nr) {
  Solver& s = o.s;
  StanPrzebiegu& p = o.p;
  const TNaglowekZadania& h = s.Naglowek();
  o.okno.ZerujPostep(nr > 1);
  p.NumerIteracji = 0;
  s.LicznikIteracji = 0;
  p.HistoriaDokladnosci.clear();
  p.PoprzednieMaksimum = 0;
  o.okno.UkryjIteracje();
  o.okno.PrzetworzKomunikaty();
  // Each case of a second-order, cracked-plate or plastic run starts from
  // the elastic stiffness: the load cases are independent, and the
  // softening of one must not carry into the next.
  if (nr > 1 && o.plastyczna)
    s.WspolczynnikSztywnosciPlaskich.assign(static_cast<std::size_t>(std::max(0, h.LiczbaPlaskichSolvera)), 1.0);
  // The springs of the layered subsoil are found anew for every case.
  if (nr > 1 && (o.noweMacierze || o.uwarstwione) && !MacierzeElementow(s, o.okno, o.e)) return Przerwij(s, p);
  s.BiezacySchemat = nr;
  UstawStanSchematu(s);
  if (const Krok k = IterujPrzebieg(o, nr)) return k;
  if (o.iteruje) SprawdzDokladnoscPrzebiegu(o);
  return ZapiszWynikiPrzebiegu(o, nr);
}

// After the last pass: the general record, ".KOR" of kind 4, ".ERR" and
// the closing messages.
ZakonczeniePrzebiegu ZakonczObliczenia(Obliczenia& o) {
  Solver& s = o.s;
  StanPrzebiegu& p = o.p;
  TNaglowekZadania& h = s.Naglowek();
  h.Solver243 = o.kod < 0 ? 1 : 0;
  h.ModelZmieniony = 0;
  p.Koniec = Teraz();
  h.Solver220 = static_cast<std::int32_t>(std::lround((p.Koniec - p.Start) * 86400.0));
  if (o.naciagi) {
    // The corrections of the pretension forces, one per .MON record.
    const auto mon = RekordyWejscia<TNaciag>(s, "MON");
    std::vector<TKorektaNaciagu> kor(s.KorektyNaciagow.size(), TKorektaNaciagu{});
    for (std::size_t k = 0; k < kor.size() && k < mon.size(); ++k) {
      kor[k].Ciegno = mon[k].Pret;
      kor[k].Korekta = s.KorektyNaciagow[k];
    }
    if (PlikZadania(s.Plik("KOR"), sizeof(TKorektaNaciagu)).ZapiszWszystkie(kor) != StanPliku::Ok) {
      o.okno.Komunikat({"BŁĄD", "Błąd zapisu pliku", NazwaPliku(s, "KOR")});
      return Przerwij(s, p);
    }
  }
  h.StanWynikow = KompletZapisany;
  if (ZapiszNaglowekZadania(s.zadanie.Pliki.OGL, h) != StanPliku::Ok) {
    h.StanWynikow = KompletWToku;
    o.okno.Komunikat({"BŁĄD", "Błąd zapisu pliku", NazwaPliku(s, "OGL")});
    return Przerwij(s, p);
  }
  if (!p.NiestabilnePrzebiegi.empty()) {
    o.okno.Komunikat({"UWAGA", "Układ niestabilny", "Szczegóły w pliku " + s.SciezkaZadania() + ".ERR"});
    ZapiszBledy(s, p.NiestabilnePrzebiegi);
  } else if (o.kod == -1 && RodzajObliczen(h) == RodzajObliczenZadania::StatykaLiniowa) {
    o.okno.Komunikat({"UWAGA", "Układ niestabilny", "Rozwiązanie niepewne"});
  }
  if (p.DokladnoscNieOsiagnieta)
    o.okno.Komunikat({"UWAGA", "Nie osiągnięto dokładności", "Patrz Różne-Dane o iteracjach"});
  o.okno.PrzetworzKomunikaty();
  if (RodzajObliczen(h) > RodzajObliczenZadania::StatykaLiniowa) o.okno.LiniaPostepu(s.BiezacySchemat, p.NumerIteracji);
  s.UsunPlikiTymczasowe();
  o.okno.KoniecObliczen();
  return ZakonczeniePrzebiegu::Gotowe;
}

ZakonczeniePrzebiegu Przebieg(Solver& s, StanPrzebiegu& p, OknoPrzebiegu& okno, const EtapyPrzebiegu& e) {
  Obliczenia o(s, p, okno, e);
  if (const Krok k = SprawdzZadanie(o)) return *k;
  if (const Krok k = PrzygotujObliczenia(o)) return *k;
  if (s.Naglowek().Dynamika != 0) return LiczCzestosci(o);
  const RodzajObliczenZadania rodzaj = RodzajObliczen(s.Naglowek());
  o.nieliniowa = rodzaj == RodzajObliczenZadania::StatykaNieliniowa;
  o.naciagi = rodzaj == RodzajObliczenZadania::NaciagiCiegien;
  o.drugiRzad = rodzaj == RodzajObliczenZadania::DrugiRzad;
  o.zarysowana = rodzaj == RodzajObliczenZadania::PlytaZarysowana;
  o.plastyczna = rodzaj == RodzajObliczenZadania::OdksztalceniaPlastyczne;
  o.uwarstwione = s.Naglowek().RodzajPodloza == 1;
  if (const Krok k = ZbudujObciazeniaSchematow(o)) return *k;
  UstawPrzebiegi(o);
  for (int nr = 1; nr <= p.LiczbaPrzebiegow; ++nr)
    if (const Krok k = LiczPrzebieg(o, nr)) return *k;
  return ZakonczObliczenia(o);
}

}  // namespace

ZakonczeniePrzebiegu WykonajPrzebieg(Solver& s, StanPrzebiegu& p, OknoPrzebiegu& okno, const EtapyPrzebiegu& e) {
  OknoObliczen* poprzednie = s.okno;
  s.okno = &okno;
  struct Przywroc {
    Solver& s;
    OknoObliczen* o;
    ~Przywroc() {
      s.okno = o;
      // What the run's blocks left resident goes back to the system.
      ArenaPrzebiegu().OddajWolne();
    }
  } przywroc{s, poprzednie};
  p.WynikiRozpoczete = false;
  try {
    return Przebieg(s, p, okno, e);
  } catch (const std::bad_alloc&) {
    // Memory ran out somewhere in the run: the same end as any fatal stop.
    s.rownania.macierz.Zwolnij();
    okno.Komunikat({"BŁĄD", "Za mało pamięci", ""});
    return Przerwij(s, p);
  }
}

}  // namespace qd6::kalder
