// The calculate command (checks, saving, derived solver files, numbering,
// solver input records, start of Kalder6) and the results command (start of
// Varnel6).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/pola_rzeczywiste.h"
#include "common/rejestr.h"
#include "common/rekordy_obciazen.h"
#include "common/rodzaj_obliczen.h"
#include "common/typ_modelu.h"
#include "common/zadanie_pliki.h"
#include "editor/cofanie.h"
#include "editor/edytor.h"
#include "editor/geometria.h"
#include "editor/komunikaty.h"
#include "editor/model.h"
#include "editor/obliczenia/obliczenia.h"
#include "editor/obliczenia/wspolne.h"
#include "editor/usuwanie.h"
#include "platform/pliki.h"
#include "platform/procesy.h"
#include "ui/bitmap.h"

namespace qd6::edytor {

namespace {

std::string FolderProgramow(Edytor& e) {
  const std::string& f = e.Obliczenia.FolderProgramu;
  return f.empty() ? platform::ProgramFolder() : f;
}

std::string Program(Edytor& e, const std::string& nazwa) {
  std::string f = FolderProgramow(e);
  if (!f.empty() && f.back() != '/') f += '/';
  return f + nazwa;
}

// The sketch's test of faulty elements: bars of zero length and plane
// elements of almost no area.
bool ZleElementyWbudowane(const Edytor& e) {
  for (const TPret& p : e.ElementyPretowe)
    if (p.Wezel1 > 0 && Odleglosc(WezelModelu(e, p.Wezel1), WezelModelu(e, p.Wezel2)) < 1e-9) return true;
  for (const TElementPlaski& el : e.ElementyPlaskie) {
    if (el.Wezly[0] <= 0) continue;
    bool zdeg = false;
    if (std::fabs(GeometriaElementuPlaskiego(e, el.Wezly, zdeg)) < 1e-9) return true;
  }
  return false;
}

void UsunPliki(Edytor& e, std::initializer_list<const char*> rozszerzenia) {
  for (const char* r : rozszerzenia) {
    std::error_code ec;
    std::filesystem::remove(e.zadanie.Sciezka(r), ec);
  }
}

bool Istnieje(Edytor& e, const char* rozszerzenie) {
  return std::filesystem::exists(e.zadanie.Sciezka(rozszerzenie));
}

// Two plane elements whose centres lie closer than this [m] are one
// element entered twice.
constexpr double kOdlegloscDuplikatow = 0.0001;

// The bars of the same two end nodes (in either order): the first of them
// stays, every later one is marked removed. One pass over the bars with a
// table of the node pairs seen.
void OznaczZdublowanePrety(std::vector<TPret>& b) {
  std::unordered_set<std::uint64_t> pary;
  pary.reserve(b.size());
  for (TPret& p : b) {
    if (p.Wezel1 <= 0) continue;
    const auto [a, c] = std::minmax(p.Wezel1, p.Wezel2);
    const std::uint64_t klucz = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) |
                                static_cast<std::uint32_t>(c);
    if (!pary.insert(klucz).second) p.Wezel1 = -p.Wezel1;
  }
}

// The plane elements whose centre lies within kOdlegloscDuplikatow of the
// centre of an earlier element that stays: marked removed, in the order of
// the elements, so that an element marked removed marks none after it. The
// centres are put in the cells of a grid twice the distance wide, so the
// elements near one centre are those of its cell and of the seven cells on
// the sides of the halves of it that the centre lies in (up to 26 when the
// centre lies about a middle); each pair found is measured as a pair of any
// two elements would be. The elements lie sorted by cell (in their order
// within one), and a table of open addressing leads from a cell to its run:
// one look into a table of a few bytes an element for each of the cells, an
// empty one most often.
bool OznaczZdublowanePlaskie(Edytor& e) {
  auto& p = e.ElementyPlaskie;
  const double bok = 2 * kOdlegloscDuplikatow;
  struct Komorka {
    std::int64_t x, y, z;
    bool operator==(const Komorka&) const = default;
    bool operator<(const Komorka& o) const { return x != o.x ? x < o.x : y != o.y ? y < o.y : z < o.z; }
  };
  auto Skrot = [](const Komorka& k) {
    // splitmix64 of the three indices combined.
    std::uint64_t h = static_cast<std::uint64_t>(k.x) * 0x9E3779B97F4A7C15ull ^
                      static_cast<std::uint64_t>(k.y) * 0xC2B2AE3D27D4EB4Full ^
                      static_cast<std::uint64_t>(k.z) * 0x165667B19E3779F9ull;
    h ^= h >> 30;
    h *= 0xBF58476D1CE4E5B9ull;
    h ^= h >> 27;
    h *= 0x94D049BB133111EBull;
    return h ^ (h >> 31);
  };
  // A coordinate's cell; far coordinates share the outermost cells, which
  // keeps two centres in neighbouring cells when they are neighbours.
  auto Indeks = [bok](double v) {
    const double k = std::floor(v / bok);
    return static_cast<std::int64_t>(std::clamp(k, -4e18, 4e18));
  };
  // The cells along an axis where a point closer than half a cell to v can
  // lie: v's own and the neighbour on the side of the half v lies in; both
  // neighbours when v is about the middle (the rounding of the division).
  struct Przesuniecia {
    std::int64_t d[3];
    int n;
  };
  auto Strony = [bok](double v) {
    const double f = v / bok - std::floor(v / bok);
    if (std::fabs(f - 0.5) < 1e-6) return Przesuniecia{{0, -1, 1}, 3};
    return Przesuniecia{{0, f < 0.5 ? -1 : 1, 0}, 2};
  };
  std::vector<TWezel> srodki(p.size());
  std::vector<Komorka> komorki(p.size());
  struct Wpis {
    Komorka k;
    std::size_t i;
  };
  std::vector<Wpis> wpisy;
  wpisy.reserve(p.size());
  auto Skonczony = [](const TWezel& c) { return std::isfinite(c.x) && std::isfinite(c.y) && std::isfinite(c.z); };
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (p[i].Wezly[0] <= 0) continue;
    srodki[i] = SrodekPlaskiego(e, i);
    const TWezel& c = srodki[i];
    // A centre that is not a finite point is at no distance below the
    // limit from any other.
    if (!Skonczony(c)) continue;
    komorki[i] = {Indeks(c.x), Indeks(c.y), Indeks(c.z)};
    wpisy.push_back({komorki[i], i});
  }
  std::sort(wpisy.begin(), wpisy.end(), [](const Wpis& a, const Wpis& b) { return a.k < b.k || (a.k == b.k && a.i < b.i); });
  // The runs of one cell, and the table: a slot holds 1 + the start of a
  // run in `wpisy`, 0 when empty.
  std::size_t rozmiar = 16;
  while (rozmiar < 2 * wpisy.size()) rozmiar *= 2;
  std::vector<std::size_t> tablica(rozmiar, 0);
  for (std::size_t k = 0; k < wpisy.size(); ++k) {
    if (k > 0 && wpisy[k].k == wpisy[k - 1].k) continue;
    std::size_t s = Skrot(wpisy[k].k) & (rozmiar - 1);
    while (tablica[s] != 0) s = (s + 1) & (rozmiar - 1);
    tablica[s] = k + 1;
  }
  // The start of the run of cell k in `wpisy`, or its size when there is none.
  auto Przebieg = [&](const Komorka& k) {
    for (std::size_t s = Skrot(k) & (rozmiar - 1); tablica[s] != 0; s = (s + 1) & (rozmiar - 1))
      if (wpisy[tablica[s] - 1].k == k) return tablica[s] - 1;
    return wpisy.size();
  };
  bool zdublowane = false;
  for (std::size_t i = 0; i < p.size(); ++i) {
    if (p[i].Wezly[0] <= 0) continue;
    const TWezel& c = srodki[i];
    if (!Skonczony(c)) continue;
    const Przesuniecia px = Strony(c.x), py = Strony(c.y), pz = Strony(c.z);
    for (int a = 0; a < px.n; ++a)
      for (int b = 0; b < py.n; ++b)
        for (int g = 0; g < pz.n; ++g) {
          const Komorka k{komorki[i].x + px.d[a], komorki[i].y + py.d[b], komorki[i].z + pz.d[g]};
          for (std::size_t r = Przebieg(k); r < wpisy.size() && wpisy[r].k == k; ++r) {
            const std::size_t j = wpisy[r].i;
            if (j <= i || p[j].Wezly[0] <= 0) continue;
            if (Odleglosc(c, srodki[j]) < kOdlegloscDuplikatow) {
              p[j].Wezly[0] = -p[j].Wezly[0];
              zdublowane = true;
            }
          }
        }
  }
  return zdublowane;
}

// Steps 11 and 12: duplicates marked removed, everything removed deleted.
// False when the deletion refused.
bool UsunDuplikaty(Edytor& e, bool& zdublowanePlaskie) {
  OznaczZdublowanePrety(e.ElementyPretowe);
  if (OznaczZdublowanePlaskie(e)) zdublowanePlaskie = true;
  return SkasujElementy(e, false);
}

// A stop after the hinges were turned into added nodes and stub bars: the
// model is read again from its files (saved just before), so that no later
// command saves the extended model over the user's one.
void WczytajPonownie(Edytor& e) {
  e.Obliczenia.ZaleznosciWezlow.clear();
  e.Obliczenia.WezlyElementow.clear();
  CzytajModel(e);
}

// Starts a program of the suite on the task; false, with the reason in the
// message dialog, when it could not start.
bool UruchomProgram(Edytor& e, const std::string& program, const std::vector<std::string>& argumenty) {
  std::string powod;
  if (platform::Shell::execute(Program(e, program), argumenty, e.zadanie.Folder, &powod)) return true;
  KomunikatEdytora(e, KomunikatBlad, powod.empty() ? "Nie można uruchomić programu" : powod,
                   program.substr(0, program.rfind(".exe")), "OK", "");
  return false;
}

bool Start(Edytor& e) { return UruchomProgram(e, "Kalder6.exe", {e.zadanie.Nazwa}); }

}  // namespace

void ZapiszObrazZadania(const Edytor& e) {
  const std::string sciezka = e.zadanie.Sciezka("BMP");
  ui::Bitmap b;
  if (!b.LoadFromFile(sciezka)) return;
  b.SetSize(150, 150);
  b.SaveToFile(sciezka);
}

bool UruchomProgramWynikow(Edytor& e, const std::string& rozszerzenie) {
  return UruchomProgram(e, "Varnel6.exe", {rozszerzenie.empty() ? std::string() : e.zadanie.Nazwa + "." + rozszerzenie});
}

namespace {

// A bar model needs its material and section files: without both the user may
// go on (a solution without deflections); with one missing the command stops.
bool SaMaterialyIPrzekroje(Edytor& e) {
  const TypModeluZadania typ = TypModelu(e.Naglowek());
  PlikiZadania& pl = e.Pliki();
  const bool pretowy = ModelPretowy(typ) ||
                       (typ == TypModeluZadania::Powloka && !e.ElementyPretowe.empty() && e.ElementyPlaskie.empty());
  if (!pretowy) return true;
  if (!pl.MAT.Istnieje() && !pl.PRZ.Istnieje())
    return KomunikatEdytora(e, "PYTANIE", "Nie ma danych o materiale i przekrojach",
                            "Rozwiązanie będzie bez ugięć. Kontynuować?", "Tak", "Nie");
  if (!pl.MAT.Istnieje()) {
    KomunikatEdytora(e, "UWAGA", "Nie ma danych o materiale", "", "OK");
    return false;
  }
  if (!pl.PRZ.Istnieje()) {
    KomunikatEdytora(e, "UWAGA", "Nie ma danych o przekrojach", "", "OK");
    return false;
  }
  return true;
}

// Per-case support changes skip the checks and the saving; removed elements
// are still compacted so that element numbers of the per-case files agree with
// the solver's positions.
bool PrzygotujZmianyPodpor(Edytor& e) {
  if (!e.Pliki().ZMP.Istnieje() &&
      !KomunikatEdytora(e, "PYTANIE", "Nie ma opisu zmian podpór", "Kontynuowa?", "Tak", "Nie"))
    return false;
  return SkasujElementy(e, false);
}

// A foundation plate needs a plate model and an elastic subgrade; without the
// subgrade the user may drop the condition.
bool SprawdzPlyteFundamentowa(Edytor& e) {
  TNaglowekZadania& h = e.Naglowek();
  if (TypModelu(h) != TypModeluZadania::Plyta && h.RodzajPlyty == 3) h.RodzajPlyty = 0;
  if (h.RodzajPlyty != 3 || e.Pliki().EGR.Istnieje()) return true;
  if (!KomunikatEdytora(e, "PYTANIE", "Nie ma podłoża sprężystego", "Usunąć warunek płyty fundamentowej?", "Tak", "Nie"))
    return false;
  h.RodzajPlyty = 0;
  h.RedukcjaSztywnosci = 0;
  ZapiszNaglowekZadania(e);
  return true;
}

// The support descriptions counted for the run, the iteration file of an
// earlier run gone, and the checks a command asked the user to confirm.
bool PotwierdzSprawdzenia(Edytor& e, const StanObliczenEdytora& s) {
  TNaglowekZadania& h = e.Naglowek();
  h.LiczbaOpisowPodporPrzyObliczeniach = h.LiczbaOpisowPodpor;
  UsunPliki(e, {"ITE"});
  const std::uint8_t z = s.ZnacznikDoSprawdzenia;
  if (z == 2 && !KomunikatEdytora(e, "PYTANIE", "Czy sprawdzono podłoże?", "", "Tak", "Nie")) return false;
  if (z == 3 && !KomunikatEdytora(e, "PYTANIE", "Czy sprawdzono obciążenia?", "", "Tak", "Nie")) return false;
  if (z == 4 && !KomunikatEdytora(e, "PYTANIE", "Czy sprawdzono podłoże", "i obciążenia?", "Tak", "Nie")) return false;
  return true;
}

// A shell of zero thickness carries no weight: its material should have none.
// The user is asked once.
bool SprawdzPowlokiBezCiezaru(Edytor& e) {
  PlikiZadania& pl = e.Pliki();
  if (TypModelu(e.Naglowek()) != TypModeluZadania::Powloka || e.ElementyPlaskie.empty() || !pl.GRU.Istnieje())
    return true;
  std::vector<TGrubosc> gru;
  std::vector<TMaterial> mat;
  static_cast<void>(CzytajRekordy(pl.GRU, gru));  // read only: a damaged file gives its whole records
  static_cast<void>(CzytajRekordy(pl.MAT, mat));  // read only: a damaged file gives its whole records
  for (const TElementPlaski& el : e.ElementyPlaskie) {
    if (el.Grubosc < 1 || el.Grubosc > gru.size() || gru[el.Grubosc - 1].h != 0.0) continue;
    if (el.Material >= 1 && el.Material <= mat.size() && mat[el.Material - 1].CiezarObjetosciowy > 0)
      return KomunikatEdytora(e, "PYTANIE", "Materiał powinien być bez ciężaru", "Obliczać?", "Tak", "Nie");
  }
  return true;
}

// Faulty elements are shown and stop the command.
bool BezZlychElementow(Edytor& e, const StanObliczenEdytora& s) {
  Klepsydra(e, true);
  const bool zle = s.Okno.ZleElementy ? s.Okno.ZleElementy() : ZleElementyWbudowane(e);
  if (!zle) return true;
  Wyroznij(e, Wyroznienie::ZleElementy);
  KomunikatEdytora(e, "UWAGA", "Popraw błędne elementy", "", "OK");
  return false;
}

// Plane elements without a material get the first; a shell model's bar
// without one stops the command. Unused materials go when the window can
// delete them.
bool OznaczUzyteMaterialy(Edytor& e, const StanObliczenEdytora& s) {
  PlikiZadania& pl = e.Pliki();
  if (!pl.MAT.Istnieje()) return true;
  const std::int64_t nMat = pl.MAT.LiczbaRekordow();
  std::vector<std::uint8_t> uzyty(nMat + 1, 0);
  auto oznacz = [&](std::uint8_t m) {
    if (m >= 1 && m <= nMat) uzyty[m] = 1;
  };
  for (TElementPlaski& el : e.ElementyPlaskie) {
    if (el.Material == 0) el.Material = 1;
    oznacz(el.Material);
    oznacz(el.Material2);
  }
  for (const TPret& p : e.ElementyPretowe) {
    if (p.Material == 0 && TypModelu(e.Naglowek()) == TypModeluZadania::Powloka) {
      KomunikatEdytora(e, "UWAGA", "W prętach nie ma opisu materiału", "Zadaj materiał", "OK");
      return false;
    }
    oznacz(p.Material);
    oznacz(p.Material2);
  }
  if (std::find(uzyty.begin() + 1, uzyty.end(), 0) != uzyty.end() && s.Okno.UsunZbedneMaterialy)
    s.Okno.UsunZbedneMaterialy();
  return true;
}

// A plate's elements are turned counter-clockwise and its beams checked
// against the plate; a bar model with sections but no material asks for one
// (the command then stops).
bool PoprawPlytyLubZadajMaterial(Edytor& e, const StanObliczenEdytora& s) {
  const TypModeluZadania typ = TypModelu(e.Naglowek());
  PlikiZadania& pl = e.Pliki();
  if (typ == TypModeluZadania::Plyta) {
    if (pl.BLP.Istnieje() && pl.GRU.Istnieje()) SprawdzSzerokoscBelek(e);
    for (TElementPlaski& el : e.ElementyPlaskie) {
      if (el.Wezly[0] <= 0) continue;
      bool zdeg = false;
      if (GeometriaElementuPlaskiego(e, el.Wezly, zdeg) >= 0) continue;
      std::int32_t* w = el.Wezly;
      if (w[3] == 0)
        std::swap(w[1], w[2]);
      else if (w[4] == 0)
        std::swap(w[1], w[3]);
      else {
        std::swap(w[1], w[4]);
        std::swap(w[2], w[3]);
      }
    }
    NaprawElementyPieciowezlowe(e, false);
    ZapiszPlaskie(e);
  } else if (ModelPretowy(typ) && NajwiekszyPrzekroj(e) > 0 && NajwiekszyMaterial(e) == 0) {
    if (KomunikatEdytora(e, "PYTANIE", "Nie ma opisu materiału", "Zadać materiał?", "Tak", "Nie")) {
      if (s.Okno.DaneMaterialu) s.Okno.DaneMaterialu();
      return false;
    }
  }
  return true;
}

// The message of one check result; true when the calculation goes on.
bool OdpowiedzNaKontrole(Edytor& e, KodKontroli kod, double najkrotszy) {
  TNaglowekZadania& h = e.Naglowek();
  switch (kod) {
    case KodKontroli::Poprawny:
      return true;
    case KodKontroli::SamotnePretyUsuniete:  // the caller checks again
    case KodKontroli::SamotnePretyZostaja:
    case KodKontroli::PrzegubyBelkoweNaPowloce:
      return false;  // the check showed its message
    case KodKontroli::ZeroweParametryPrzekrojow:
      KomunikatEdytora(e, "UWAGA", "Zerowe parametry przekrojów", "Zadaj je na nowo", "OK");
      return false;
    case KodKontroli::PretyBezUkladu:
      KomunikatEdytora(e, "BŁĄD", "Pręty są bez układu wsp.", "Zadaj na nowo przekroje", "OK");
      Wyroznij(e, Wyroznienie::PretyBezUkladu);
      return false;
    case KodKontroli::ZeroweGrubosci:
      KomunikatEdytora(e, "BŁĄD", "Zerowe grubości", "Zadaj na nowo grubości", "OK");
      Wyroznij(e, Wyroznienie::ZeroweGrubosci);
      return false;
    case KodKontroli::KrotkiePrety:
      if (KomunikatEdytora(e, "PYTANIE", "Minimalna długość pręta: " + FormatujLiczbe(e.Liczby, 4, najkrotszy) + "m", "Kontynuować?",
                           "Tak", "Nie"))
        return true;
      Wyroznij(e, Wyroznienie::KrotkiePrety);
      return false;
    case KodKontroli::BledyMaterialow:
      KomunikatEdytora(e, "BŁĄD", "Błędy w opisie materiałów", "Sprawdź lokalizację", "OK");
      return false;
    case KodKontroli::BledyPrzekrojow:
      KomunikatEdytora(e, "BŁĄD", "Błędy w opisie przekrojów", "Sprawdź lokalizację", "OK");
      return false;
    case KodKontroli::BledyGrubosci:
      KomunikatEdytora(e, "BŁĄD", "Błędy w opisie grubości", "Sprawdź lokalizację", "OK");
      return false;
    case KodKontroli::ZlePrzeguby: {
      const TypModeluZadania typ = TypModelu(h);
      if (typ == TypModeluZadania::Plyta || typ == TypModeluZadania::Powloka) Wyroznij(e, Wyroznienie::ZaznaczoneWezly);
      KomunikatEdytora(e, "BŁĄD", "Żle zadane przeguby", "Usuń wyróżnione na czerwono", "OK");
      return false;
    }
    case KodKontroli::BrakTypowPrzegubowObiektowych:
      KomunikatEdytora(e, "BŁĄD", "Braki w opisie typów przegubów obiektowych", "Popraw", "OK");
      return false;
    case KodKontroli::ZlePodparcieNaScianie:
      KomunikatEdytora(e, "BŁĄD", "Błędy podparcia na ścianie", "Popraw", "OK");
      Wyroznij(e, Wyroznienie::IkonyPodpor);
      return false;
    case KodKontroli::WarstwyPodlozaNieNarastaja:
      KomunikatEdytora(e, "BŁĄD", "Głębokości warstw muszą narastać", "Usuń podłoże i zadaj na nowo", "OK");
      return false;
    case KodKontroli::BrakOpisuPodloza:
      h.RodzajPodloza = 0;
      static_cast<void>(ZapisUdany(e, e.Pliki().EGR, e.Pliki().EGR.Usun()));  // its message is shown
      KomunikatEdytora(e, "BŁĄD", "Brak opisu podłoża", "Zadaj na nowo", "OK");
      return false;
    case KodKontroli::ObciazeniaCiagle:
      KomunikatEdytora(e, "UWAGA", "Sprawdź wartości obc.ciągłych", "i wybierz: Jak liczyć zmienne-menu Ciągłe", "OK");
      return false;
  }
  return true;
}

// Duplicates go, materials are marked, plates are turned, then the model is
// checked; removing lonely bars runs the round again. True when the model may
// be calculated.
bool PoprawISprawdzModel(Edytor& e, const StanObliczenEdytora& s) {
  while (true) {
    Klepsydra(e, true);
    bool zdublowane = false;
    if (!UsunDuplikaty(e, zdublowane)) return false;
    if (!OznaczUzyteMaterialy(e, s)) return false;
    if (zdublowane) {
      KomunikatEdytora(e, "UWAGA", "Usunięto zdublowane elementy płaskie", "Sprawdź obciążenia", "OK");
      return false;
    }
    if (!PoprawPlytyLubZadajMaterial(e, s)) return false;
    KodKontroli kod = KodKontroli::Poprawny;
    double najkrotszy = 0;
    SprawdzModelPrzedObliczeniem(e, kod, najkrotszy);
    if (kod == KodKontroli::SamotnePretyUsuniete) continue;
    return OdpowiedzNaKontrole(e, kod, najkrotszy);
  }
}

// The untitled task is named first; then the model goes to its files. A model
// that did not reach its files is not calculated: the solver would work on the
// files as they were before.
bool ZapiszModelDoObliczen(Edytor& e, const StanObliczenEdytora& s) {
  if (e.zadanie.Nazwa.find(NazwaBezNazwy) != std::string::npos) {
    if (s.Okno.ZapiszJako) s.Okno.ZapiszJako();
    PrzypiszPlikiZadania(e.zadanie);
  }
  Klepsydra(e, true);
  std::string blad;
  if (!e.ElementyPretowe.empty()) blad = ZapiszPrety(e);
  if (blad.empty() && !e.ElementyPlaskie.empty()) blad = ZapiszPlaskie(e);
  if (blad.empty()) blad = ZapiszWezly(e);
  if (!blad.empty()) {
    Klepsydra(e, false);
    KomunikatEdytora(e, "BŁĄD", "Błąd zapisu pliku", std::filesystem::path(blad).filename().string(), "OK");
    return false;
  }
  UsunAutozapis(e);
  UsunKrokiCofania(e);
  if (s.Okno.ObrazZadania) s.Okno.ObrazZadania();
  return true;
}

// The reals of the model and its loads must be numbers: a NaN or an
// infinity (a damaged file, or one written by another program) stops the
// command before it writes anything, naming the file, the record and the
// field, rather than reach the solver, which refuses it later and without
// the field.
bool LiczbyModeluSkonczone(Edytor& e) {
  const PlikZLiczbami wlasne[] = {{"WEZ", SprawdzLiczbyPliku<TWezel>}, {"TEM", SprawdzLiczbyPliku<TTemperatura>}};
  auto Dobry = [&](const PlikZLiczbami& p) {
    const LiczbyPliku w = p.Sprawdz(e.zadanie.Sciezka(p.Rozszerzenie));
    if (!w.Nieskonczona) return true;
    KomunikatEdytora(e, KomunikatBlad, "Zadanie zniszczone",
                     OpisNieskonczonej(e.zadanie.Nazwa + "." + p.Rozszerzenie, *w.Nieskonczona), "OK", "");
    return false;
  };
  for (const PlikZLiczbami& p : wlasne)
    if (!Dobry(p)) return false;
  for (const PlikZLiczbami& p : PlikiModeluZLiczbami())
    if (!Dobry(p)) return false;
  return true;
}

// The files the derived records are made from must be whole: a damaged one
// stops the command before any derived file is written.
bool PlikiZrodloweCale(const Edytor& e, const PlikiZadania& pl) {
  for (const PlikZadania* f : {&pl.ZAL, &pl.TYG, &pl.KON, &pl.PGP, &pl.PGO, &pl.KIW, &pl.TEM, &pl.ZMB, &pl.LIB,
                               &pl.WAR, &pl.WIE, &pl.TGR, &pl.IMP, &pl.POD}) {
    std::int64_t n = 0;
    const StanPliku st = f->LiczbaRekordow(n);
    if (st != StanPliku::Ok && st != StanPliku::Brak) {
      KomunikatEdytora(e, "BŁĄD", "Zadanie zniszczone", std::filesystem::path(f->Nazwa()).filename().string(), "OK");
      return false;
    }
  }
  return true;
}

// Writes the general record; a failed write shows its message.
bool ZapiszNaglowekLubPokazBlad(Edytor& e) {
  const PlikiZadania& pl = e.Pliki();
  if (ZapiszNaglowekZadania(e)) return true;
  KomunikatEdytora(e, "BŁĄD", "Błąd zapisu pliku", std::filesystem::path(pl.OGL.Nazwa()).filename().string(), "OK");
  return false;
}

// A model without supports of any kind (supports, subgrade elements,
// removed freedoms or the springs of a layered subsoil) cannot be
// calculated.
bool SaPodpory(Edytor& e, const StanObliczenEdytora& s) {
  const TNaglowekZadania& h = e.Naglowek();
  PlikiZadania& pl = e.Pliki();
  if (h.LiczbaPodpor != 0 || pl.PTX.Istnieje() || pl.EGR.Istnieje() || pl.WIE.Istnieje() ||
      platform::FileExists(e.zadanie.Sciezka("WGR")))
    return true;
  if (s.Okno.WylaczPrzyciskOblicz) s.Okno.WylaczPrzyciskOblicz();
  KomunikatEdytora(e, "BŁĄD", "Brak podparcia", "", "OK");
  return false;
}

// Node numbers for a narrow band: levels from the best starting node; an
// element not tied to the rest stops the command unless the model has several
// parts, which are then numbered along the longest axis. przed is the band of
// the model's own numbering, pasmo the band reached.
bool NumerujWezlyDoObliczen(Edytor& e, StanObliczenEdytora& s, std::int32_t& przed, std::int32_t& pasmo) {
  UtworzTabliceWezlowElementow(e);
  przed = PasmoTablicy(e);
  pasmo = przed;
  std::int32_t luzny = 0;
  NumeracjaOdWezlaPoczatkowego(e, pasmo, luzny);
  if (luzny <= 0) return true;
  if (!KomunikatEdytora(e, "PYTANIE", "Czy model jest wieloobszarowy?", "", "Tak", "Nie")) {
    const std::int32_t nP = e.Naglowek().LiczbaPlaskich;
    const bool pret = e.ElementyPlaskie.empty() || (!e.ElementyPretowe.empty() && luzny > nP);
    const std::int32_t nr = e.ElementyPlaskie.empty() ? luzny : (pret ? luzny - nP : luzny);
    Wyroznij(e, pret ? Wyroznienie::WskazanyPret : Wyroznienie::WskazanyPlaski, nr);
    KomunikatEdytora(e, "UWAGA", "Element nie związany z resztą", "Spróbuj Węzły - Razem automat", "OK");
    return false;
  }
  s.OsNajwiekszegoWymiaru = OsNajwiekszegoZakresu(e);
  pasmo = przed;
  PrzenumerujWgOsi(e, pasmo);
  ZawezPasmo(e, pasmo);
  return true;
}

// The analysis kind: from the dialog "Obliczenia" with the full options, else
// linear statics of the load cases. False when the dialog was cancelled or
// there is nothing to calculate.
bool WybierzRodzajObliczen(Edytor& e, StanObliczenEdytora& s, std::int32_t przed, std::int32_t pasmo) {
  TNaglowekZadania& h = e.Naglowek();
  if (RodzajObliczen(h) != RodzajObliczenZadania::ObciazeniaWyjatkowe)
    UstawRodzajObliczen(h, RodzajObliczenZadania::StatykaLiniowa);
  if (!(s.Okno.PelneOpcje && s.Okno.PelneOpcje())) {
    if (h.LiczbaSchematow == 0) {
      KomunikatEdytora(e, "UWAGA", "Brak obciążeń", "", "OK");
      return false;
    }
    // Per-case support changes (kind 7) are kept as read, like every kind
    // the editor never sets itself. A task that changes its model per case
    // gets the multiple linear run, as the options dialog ticks "Zmienna
    // struktura" by itself for it: plain linear statics would solve every
    // case with the whole model and report it as done.
    if (RodzajObliczen(h) != RodzajObliczenZadania::ObciazeniaWyjatkowe) {
      const bool zmienna = h.LiczbaSchematow > 1 && SaZmianyWSchematach(e);
      UstawRodzajObliczen(h, zmienna ? RodzajObliczenZadania::StatykaWielokrotna
                                     : RodzajObliczenZadania::StatykaLiniowa);
      if (zmienna) h.ZmiennaStruktura = 1;
    }
    h.Dynamika = 0;
    static_cast<void>(ZapiszFlageRejestru(KluczModulu(h.TypModelu), "SolBegin", true));  // a setting: a failed write keeps the stored one
    static_cast<void>(ZapiszFlageRejestru(KluczModulu(h.TypModelu), "SolEnd", false));  // a setting: a failed write keeps the stored one
    return true;
  }
  OpcjeObliczen o;
  o.PasmoPrzed = przed;
  o.PasmoMinimalne = pasmo + 1;
  const bool licz = s.Okno.DialogOpcji ? s.Okno.DialogOpcji(o) : true;
  if (!licz) return false;
  h.AktualnySchemat = 0;
  h.Dynamika = o.Dynamika ? 1 : 0;
  if (o.Dynamika) {
    h.LiczbaCzestosci = static_cast<std::uint8_t>(std::clamp(o.LiczbaCzestosci, 0, 255));
    h.IteracjeCzestosci = static_cast<std::uint8_t>(std::clamp(o.LiczbaIteracji, 0, 255));
    h.DokladnoscCzestosci = static_cast<float>(TekstNaLiczbe(e.Liczby, o.Dokladnosc));
    s.PodatnoscPodpor = o.PodatnoscPodpor;
  } else if (RodzajObliczen(h) != RodzajObliczenZadania::ObciazeniaWyjatkowe) {
    using enum RodzajObliczenZadania;
    // The dialog's choice.
    const RodzajObliczenZadania wybrany = o.Rodzaj;
    RodzajObliczenZadania k = StatykaLiniowa;
    if (wybrany == StatykaLiniowa && o.ZmiennaStruktura && h.LiczbaSchematow > 1)
      k = StatykaWielokrotna;
    else if (wybrany == DrugiRzad || wybrany == StatykaNieliniowa || wybrany == NaciagiCiegien ||
             wybrany == OdksztalceniaPlastyczne)
      k = wybrany;
    UstawRodzajObliczen(h, k);
    if (k == DrugiRzad || k == StatykaNieliniowa || k == NaciagiCiegien || k == OdksztalceniaPlastyczne ||
        h.RodzajPodloza == 1) {
      h.LiczbaIteracji = static_cast<std::uint8_t>(std::clamp(o.LiczbaIteracji, 0, 255));
      h.DokladnoscIteracji = static_cast<float>(TekstNaLiczbe(e.Liczby, o.Dokladnosc));
      if (!(h.ZarysowanaPlyta && h.RodzajPodloza > 0)) h.LiczbaSchematowPrzyObliczeniach = h.LiczbaSchematow;
    } else {
      UsunPliki(e, {"DEF"});
    }
  }
  if (!o.Dynamika) h.ZmiennaStruktura = o.ZmiennaStruktura ? 1 : 0;
  h.Imperfekcje = (o.Imperfekcje && o.ImperfekcjeWidoczne) ? 1 : 0;
  h.ZerowanyPrzyObliczeniach = 0;
  return true;
}

// The iterative analyses start every load case from its unit multipliers;
// false when the cases were not written (the message was shown).
bool ZerujMnoznikiSchematow(Edytor& e) {
  PlikiZadania& pl = e.Pliki();
  if (RodzajObliczen(e.Naglowek()) <= RodzajObliczenZadania::StatykaWielokrotna || !pl.WAR.Istnieje()) return true;
  std::vector<TSchematObciazen> war;
  if (!OdczytUdany(e, pl.WAR, pl.WAR.CzytajWszystkie(war))) return false;
  for (auto& w : war) w.Mnoznik[0] = w.Mnoznik[1] = w.Mnoznik[2] = 1.0f;
  return ZapisUdany(e, pl.WAR, pl.WAR.ZapiszWszystkie(war));
}

}  // namespace

bool SaZmianyWSchematach(Edytor& e) {
  const PlikiZadania& p = e.Pliki();
  for (const PlikZadania* z : {&p.ZMP, &p.ZMG, &p.ZMB, &p.ZME, &p.ZMM})
    if (z->Istnieje()) return true;
  return false;
}

void SprawdzIUruchomSolver(Edytor& e) {
  StanObliczenEdytora& s = e.Obliczenia;
  TNaglowekZadania& h = e.Naglowek();
  PlikiZadania& pl = e.Pliki();
  struct KoniecKlepsydry {
    Edytor& e;
    ~KoniecKlepsydry() { Klepsydra(e, false); }
  } koniec{e};

  if (!LiczbyModeluSkonczone(e)) return;
  // The layered subsoil of the elements is kept for the subgrade checks.
  if (h.RodzajPodloza == 1 && pl.EGR.Istnieje()) static_cast<void>(CzytajRekordy(pl.EGR, s.PodlozeElementow));  // read only: a damaged file gives its whole records
  e.OknoKomunikatow.PokazujInformacje = false;
  if (!SaMaterialyIPrzekroje(e)) return;
  if (RodzajObliczen(h) == RodzajObliczenZadania::ObciazeniaWyjatkowe) {
    if (!PrzygotujZmianyPodpor(e)) return;
  } else {
    if (!SprawdzPlyteFundamentowa(e) || !PotwierdzSprawdzenia(e, s) || !SprawdzPowlokiBezCiezaru(e) ||
        !BezZlychElementow(e, s))
      return;
    h.PokazPrzeguby = 0;
    if (!PoprawISprawdzModel(e, s) || !ZapiszModelDoObliczen(e, s)) return;
  }
  if (!PlikiZrodloweCale(e, pl)) return;
  // From here on the derived solver files are rewritten: the general record
  // marks them unfinished until the last of them is written, so a solver
  // started on a set that a crash cut short refuses it.
  h.StanDanychSolvera = KompletWToku;
  if (!ZapiszNaglowekLubPokazBlad(e)) return;
  // After the split the model in memory holds added nodes and stub bars: a
  // stop (a derived file not written, too) reads the user's model again.
  bool stop = false;
  PodzielPretyZPrzegubami(e, stop);
  if (stop) {
    WczytajPonownie(e);
    return;
  }
  std::int32_t przed = 0, pasmo = 0;
  if (!SaPodpory(e, s) || !NumerujWezlyDoObliczen(e, s, przed, pasmo) || !WybierzRodzajObliczen(e, s, przed, pasmo)) {
    WczytajPonownie(e);
    return;
  }
  bool ok = false;
  if (ZerujMnoznikiSchematow(e)) ZapiszDaneDlaSolvera(e, ok);
  if (!ok || !s.ZaznaczoneWezly.empty()) {
    WczytajPonownie(e);
    return;
  }
  h.StanDanychSolvera = KompletZapisany;
  if (!ZapiszNaglowekLubPokazBlad(e)) {
    WczytajPonownie(e);
    return;
  }
  // Stale design results go; the solver starts and the editor ends.
  ZapiszObrazZadania(e);
  UsunPliki(e, {"DST", "DDR", "OBW"});
  // The editor ends only when the solver has started; otherwise it stays
  // open with the model saved and the reason shown.
  if (Start(e) && s.Okno.ZakonczDane) s.Okno.ZakonczDane();
}

void UruchomWyniki(Edytor& e, bool& zamknijEdytor) {
  StanObliczenEdytora& s = e.Obliczenia;
  UsunAutozapis(e);
  UsunKrokiCofania(e);
  ZapiszNaglowekZadania(e);
  zamknijEdytor = true;
  if (e.Naglowek().ModelZmieniony) {
    // The calculate command ends the editor itself once the solver has
    // started; a calculation that stops leaves the editor open.
    zamknijEdytor = false;
    if (KomunikatEdytora(e, "PYTANIE", "Do modelu wprowadzono zmiany", "Uruchomić obliczenia?", "Tak", "Nie"))
      SprawdzIUruchomSolver(e);
    return;
  }
  const bool prs = Istnieje(e, "PRS"), prd = Istnieje(e, "PRD");
  if (prs && prd) {
    if (s.Okno.MenuWynikow) s.Okno.MenuWynikow();
    zamknijEdytor = false;
    return;
  }
  zamknijEdytor = UruchomProgramWynikow(e, prs ? "PRS" : prd ? "PRD" : "");
}

}  // namespace qd6::edytor
