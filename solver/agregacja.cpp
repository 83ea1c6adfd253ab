#include "solver/agregacja.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <climits>
#include <type_traits>
#include <cmath>
#include <cstddef>
#include <cstring>
#include <memory>
#include <new>
#include <string>

#include "common/rekordy_modelu.h"
#include "common/rodzaj_obliczen.h"
#include "common/typ_modelu.h"
#include "solver/plik_roboczy.h"
#include "solver/pliki_tymczasowe.h"
#include "solver/rekordy_robocze.h"
#include "solver/rozklad_rzadki.h"
#include "solver/watki.h"

namespace qd6::kalder {

namespace {

// Adds coefficients to one block of the band matrix.
struct Blok {
  MacierzPasmowa& a;
  int ROW0, ROWS, BAND, NEQ;

  bool ZawieraRownanie(int i) const { return i > 0 && i - ROW0 >= 1 && i - ROW0 <= ROWS; }
  // A coefficient between equations i and j: only the upper band of this
  // block's rows is kept.
  void Dodaj(int i, int j, long double k) {
    if (k == 0 || i <= 0 || j <= 0 || j > NEQ) return;
    const int r = i - ROW0, c = j - i + 1;
    if (r < 1 || r > ROWS || c < 1 || c > BAND) return;
    a(r, c) += k;
  }
  bool PominElement(const ElementyPrzebiegu& e, int licznik, int Q) const;
  // The n x n matrix of an element, coefficient (r, c) between its
  // equations r and c.
  template <class K>
  void Element(const std::int32_t* rownania, int n, K&& wspolczynnik) {
    for (int r = 0; r < n; ++r) {
      const int ri = rownania[r];
      if (!ZawieraRownanie(ri)) continue;
      for (int c = 0; c < n; ++c) Dodaj(ri, rownania[c], wspolczynnik(r, c));
    }
  }
  void Przekatna(int e, long double k) {
    if (ZawieraRownanie(e) && e <= NEQ) Dodaj(e, e, k);
  }
  void Obciazenie(int e, int kolumna, long double v) {
    if (ZawieraRownanie(e) && e <= NEQ) a(e - ROW0, BAND + kolumna) += v;
  }
};

// The equations that each element joins, for the sparse pattern.
struct WzorElementow {
  WektorAreny<std::int32_t> rownania;
  WektorAreny<std::int64_t> poczatki{0};
  bool PominElement(const ElementyPrzebiegu&, int, int) const { return false; }
  template <class K>
  void Element(const std::int32_t* r, int n, K&&) {
    rownania.insert(rownania.end(), r, r + n);
    poczatki.push_back(static_cast<std::int64_t>(rownania.size()));
  }
  void Przekatna(int, long double) {}
};

// Adds coefficients to the sparse matrix, with the band's rules: the upper
// half (j >= i) of each element, in the order of the element's rows and
// columns, zeros left out.
struct SumaRzadka {
  MacierzRzadka& a;
  WektorAreny<long double>& prawe;
  int NEQ, BAND;
  bool PominElement(const ElementyPrzebiegu&, int, int) const { return false; }
  // Every coefficient of the element at its place, except zeros and the
  // places outside the upper half and the band, which are passed over
  // before their coefficient is read (half of an element's and most of a
  // plate's are).
  template <class K>
  void Element(const std::int32_t* rownania, int n, K&& wspolczynnik) {
    ElementKolumn(rownania, n, 1, static_cast<std::int64_t>(NEQ) + 1, wspolczynnik);
  }
  // The same for the entries of columns c0 <= ri < c1 only.
  template <class K>
  void ElementKolumn(const std::int32_t* rownania, int n, std::int64_t c0, std::int64_t c1, K&& wspolczynnik) {
    for (int r = 0; r < n; ++r) {
      const int ri = rownania[r];
      if (ri <= 0 || ri > NEQ || ri < c0 || ri >= c1) continue;
      for (int c = 0; c < n; ++c) {
        const int j = rownania[c];
        if (j < ri || j > NEQ || j - ri + 1 > BAND) continue;
        const long double k = wspolczynnik(r, c);
        if (k == 0) continue;
        const std::int64_t p = a.Pozycja(j, ri);
        if (p >= 0) a[p] += k;
      }
    }
  }
  void Przekatna(int e, long double k) {
    if (k != 0 && e >= 1 && e <= NEQ) a.Przekatna(e) += k;
  }
  void Obciazenie(int e, int kolumna, long double v) {
    if (e >= 1 && e <= NEQ) prawe[static_cast<std::size_t>(kolumna - 1) * NEQ + (e - 1)] += v;
  }
};

// A bar or plane element is read only for the blocks its equation range
// meets.
bool Blok::PominElement(const ElementyPrzebiegu& e, int licznik, int Q) const {
  if (licznik < 1 || licznik > static_cast<int>(e.ZakresRownan.size())) return false;
  const auto& z = e.ZakresRownan[licznik - 1];
  return !(z[0] <= static_cast<std::int64_t>(Q) * ROWS && z[1] >= static_cast<std::int64_t>(Q - 1) * ROWS);
}

void Zakoncz(Solver& s, const char* tytul, const char* tekst, const char* linia2) {
  s.Okno().Komunikat({tytul, tekst, linia2});
  s.rownania.macierz.Zwolnij();
  s.UsunPlikiTymczasowe();
}

}  // namespace

void SztywnoscPodlozaWezlow(const TElementPodloza& rek, const std::uint8_t flagi[16], long double bloki[5][3][3]) {
  const int n = std::min<int>(rek.LiczbaWezlow, 5);
  for (int w = 0; w < n; ++w) {
    long double D[3];
    for (int d = 0; d < 3; ++d) D[d] = flagi[3 * w + d] != 0 ? 0.0L : rek.Sprezyny[w][d].Wartosc();
    long double T[3][3];
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) T[i][j] = rek.Transformacje[w][i][j].Wartosc();
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) {
        long double suma = 0;
        for (int k = 0; k < 3; ++k) suma += T[k][i] * (D[k] * T[k][j]);
        bloki[w][i][j] = suma;
      }
  }
}

namespace {

// The element records, load records and flags of the pass, opened once for
// every walk over the elements.
struct Zrodla {
  int prety = 0, plaskie = 0;
  // korekty: the bars, plane elements and subsoil follow the states of the
  // correction table; stanyPodpor: the supports do.
  bool dynamika = false, korekty = false, stanyPodpor = false, podpory = false, podloze = false;
  std::vector<std::uint8_t> pominiete;  // elements left out by the last iteration
  PlikRoboczy korekta, macBel, macPly, macPod, macWin, silWez;
  std::int64_t rekordyPod = 0;
  double calosc = 1;  // elements of the progress bar
};

// Opens the element stages' files; on a file that will not open, the run
// stops with the message (its elements would be left out of the stiffness).
bool OtworzZrodla(Solver& s, Zrodla& z) {
  TNaglowekZadania& h = s.Naglowek();
  z.dynamika = h.Dynamika != 0;
  z.korekty = RodzajObliczen(h) == RodzajObliczenZadania::StatykaNieliniowa && !z.dynamika;
  z.stanyPodpor = (z.korekty || s.StanyPodpor) && !z.dynamika;
  z.prety = std::max(0, h.LiczbaPretowSolvera);
  z.plaskie = std::max(0, h.LiczbaPlaskichSolvera);
  z.pominiete.assign(static_cast<std::size_t>(z.prety + z.plaskie), 0);
  if (z.stanyPodpor && z.korekta.Otworz(s.PlikTymczasowy("Korekta.$$$"), tymczasowe::Korekta) && z.korekty) {
    TKorektaSztywnosci k{};
    for (int e = 0; e < z.prety + z.plaskie; ++e)
      if (z.korekta.Czytaj(e, &k)) z.pominiete[e] = k.Flagi[0] == 1;
  }
  auto otworz = [&](bool potrzebny, PlikRoboczy& plik, const char* nazwa, std::size_t rozmiar) {
    if (!potrzebny || plik.Otworz(s.PlikTymczasowy(nazwa), rozmiar)) return true;
    Zakoncz(s, "BŁĄD", "Błąd odczytu pliku", nazwa);
    return false;
  };
  z.podpory = static_cast<std::int64_t>(h.Solver324) + h.LiczbaSprezynPodloza + s.LiczbaPTX > 0;
  z.podloze = h.RodzajPodloza >= 1 && h.RodzajPodloza <= 3;
  if (!otworz(z.prety > 0, z.macBel, "MacBel.$$$", tymczasowe::MacBel) ||
      !otworz(z.plaskie > 0, z.macPly, "MacPly.$$$", tymczasowe::MacPly))
    return false;
  // The support, subsoil and node-force files exist only when their stages
  // had records to write: a file that is not there adds nothing.
  static_cast<void>(z.podpory && z.macPod.Otworz(s.PlikTymczasowy("MacPod.$$$"), tymczasowe::MacPod));  // a file that is not there adds nothing
  static_cast<void>(z.podloze && z.macWin.Otworz(s.PlikTymczasowy("MacWin.$$$"), tymczasowe::MacWin));  // a file that is not there adds nothing
  static_cast<void>(!z.dynamika && z.silWez.Otworz(s.PlikTymczasowy("SilWez.$$$"), tymczasowe::SilWez));  // a file that is not there adds nothing
  z.rekordyPod = z.macPod.Otwarty() ? z.macPod.LiczbaRekordow() : 0;
  z.calosc = std::max<double>(1.0, static_cast<double>(s.elementy.LiczbaElementowPostepu));
  return true;
}

// The plane elements of a walk one by one, in their order (the masses of a
// dynamics run in block 1). False when a record cannot be read.
template <class Cel, class P>
bool PlaskieKolejno(Solver& s, Zrodla& z, Cel& cel, int Q, int& licznik, P&& Postep) {
  UkladRownan& u = s.rownania;
  const auto& przypadek = s.schemat;
  auto ply = std::make_unique<TMacierzPlaska>();
  for (int i = 1; i <= z.plaskie; ++i) {
    ++licznik;
    if (cel.PominElement(s.elementy, licznik, Q)) continue;
    if constexpr (std::is_same_v<Cel, WzorElementow>) {
      // The pattern takes the equations alone (the sparse path has no
      // masses to gather).
      static_assert(offsetof(TMacierzPlaska, LiczbaWezlow) == offsetof(TMacierzPlaska, Rownania) + 120);
      if (!z.macPly.CzytajCzesc(i - 1, offsetof(TMacierzPlaska, Rownania), 121,
                                reinterpret_cast<char*>(ply.get()) + offsetof(TMacierzPlaska, Rownania)))
        return false;
      Postep();
      if (!StanSchematu::Flaga(przypadek.PlaskieWylaczone, i) && !z.pominiete[z.prety + i - 1])
        cel.Element(ply->Rownania, 6 * std::min<int>(ply->LiczbaWezlow, 5), [](int, int) { return 0.0L; });
      continue;
    }
    if (!z.macPly.Czytaj(i - 1, ply.get())) return false;
    Postep();
    const int m = std::min<int>(ply->LiczbaWezlow, 5);
    if (!StanSchematu::Flaga(przypadek.PlaskieWylaczone, i) && !z.pominiete[z.prety + i - 1]) {
      const long double w = przypadek.WspolczynnikMaterialu(ply->Material);
      cel.Element(ply->Rownania, 6 * m, [&](int r, int c) { return ply->K[r][c].Wartosc() * w; });
    }
    if (z.dynamika && Q == 1) {
      for (int k = 0; k < m; ++k)
        for (int d = 0; d < 3; ++d) {
          const int e = ply->Rownania[6 * k + d];
          if (e > 0 && e <= u.NEQ) u.masy[e - 1] += ply->Masy[3 * k + d].Wartosc();
        }
    }
  }
  return true;
}

// Elements' sums into the sparse matrix on the run's threads: the `ile`
// records of `plik`, the first of them element `pierwszy` + 1 of the walk.
// A batch of elements at a time: the equations its elements join are cut
// into ranges of columns, each range summed by one thread over the batch's
// elements in their order, so that every entry receives its terms in the
// order of the walk on one thread, to the last bit. `pomin(i)` says that
// element i of the file adds nothing (its record is not read);
// `sumuj(rekord, c0, c1)` adds its entries of columns [c0, c1). The
// progress bar moves after each batch. False when a record cannot be read.
constexpr int kPlaskichWPaczceSumy = 8192;
constexpr int kCzesciPaczkiSumy = 32;

template <class Rekord, class Pomin, class Sumuj, class P>
bool SumaRownolegla(Solver& s, const PlikRoboczy& plik, int ile, int pierwszy, int& licznik, P&& Postep,
                    Pomin&& pomin, Sumuj&& sumuj) {
  const int watki = s.Watki();
  const auto& zakresy = s.elementy.ZakresRownan;
  const std::int64_t NEQ = s.rownania.NEQ;
  for (int od = 1; od <= ile; od += kPlaskichWPaczceSumy) {
    const int do_ = std::min(ile, od + kPlaskichWPaczceSumy - 1);
    // The equations of the batch, from the ranges the element stage noted.
    std::int64_t emin = INT64_MAX, emax = 0;
    for (int i = od; i <= do_; ++i) {
      const std::size_t k = static_cast<std::size_t>(pierwszy + i - 1);
      if (k >= zakresy.size()) {
        emin = 1, emax = NEQ;
        break;
      }
      if (zakresy[k][1] <= 0) continue;
      emin = std::min<std::int64_t>(emin, zakresy[k][0]);
      emax = std::max<std::int64_t>(emax, zakresy[k][1]);
    }
    std::atomic<bool> blad{false};
    if (emax >= emin) {
      // A fixed number of ranges, many more than threads: a thread the
      // system holds back delays the batch by one small range.
      const int czesci = std::max<int>(1, std::min<std::int64_t>(kCzesciPaczkiSumy, emax - emin + 1));
      Rownolegle(watki, czesci, [&](std::int64_t p) {
        // Columns [c0, c1) of this part.
        const std::int64_t c0 = emin + (emax - emin + 1) * p / czesci, c1 = emin + (emax - emin + 1) * (p + 1) / czesci;
        Rekord rekord;
        for (int i = od; i <= do_ && !blad; ++i) {
          const std::size_t k = static_cast<std::size_t>(pierwszy + i - 1);
          if (k < zakresy.size() && (zakresy[k][1] < c0 || zakresy[k][0] >= c1)) continue;
          if (pomin(i)) continue;
          if (!plik.Czytaj(i - 1, &rekord)) {
            blad = true;
            return;
          }
          sumuj(rekord, c0, c1);
        }
      });
    }
    if (blad) return false;
    licznik += do_ - od + 1;
    Postep();
  }
  return true;
}

template <class P>
bool PlaskieRownolegle(Solver& s, Zrodla& z, SumaRzadka& cel, int& licznik, P&& Postep) {
  if (s.Watki() <= 1) return PlaskieKolejno(s, z, cel, 1, licznik, Postep);
  const auto& przypadek = s.schemat;
  return SumaRownolegla<TMacierzPlaska>(
      s, z.macPly, z.plaskie, z.prety, licznik, Postep,
      [&](int i) { return StanSchematu::Flaga(przypadek.PlaskieWylaczone, i) || z.pominiete[z.prety + i - 1]; },
      [&](const TMacierzPlaska& ply, std::int64_t c0, std::int64_t c1) {
        const int m = std::min<int>(ply.LiczbaWezlow, 5);
        const long double w = przypadek.WspolczynnikMaterialu(ply.Material);
        cel.ElementKolumn(ply.Rownania, 6 * m, c0, c1, [&](int r, int c) { return ply.K[r][c].Wartosc() * w; });
      });
}

// The bars' sums the same way (a static pass: no masses to gather).
template <class P>
bool PretyRownolegle(Solver& s, Zrodla& z, SumaRzadka& cel, int& licznik, P&& Postep) {
  const auto& przypadek = s.schemat;
  return SumaRownolegla<TMacierzPreta>(
      s, z.macBel, z.prety, 0, licznik, Postep,
      [&](int i) { return StanSchematu::Flaga(przypadek.PretyWylaczone, i) || z.pominiete[i - 1]; },
      [&](const TMacierzPreta& bel, std::int64_t c0, std::int64_t c1) {
        const int n = std::min<int>(bel.StopnieWezla, 6);
        const long double w = przypadek.WspolczynnikMaterialu(bel.Material);
        cel.ElementKolumn(bel.Rownania, 2 * n, c0, c1, [&](int r, int c) { return bel.K[r][c].Wartosc() * w; });
      });
}

// The plane elements' equation lists for the pattern on the run's threads:
// a batch of elements at a time, each element's list read by one thread
// into its place, then handed on in the order of the walk. False when a
// record cannot be read.
template <class P>
bool PlaskieWzorRownolegle(Solver& s, Zrodla& z, WzorElementow& cel, int& licznik, P&& Postep) {
  const int watki = s.Watki();
  if (watki <= 1) return PlaskieKolejno(s, z, cel, 1, licznik, Postep);
  const auto& przypadek = s.schemat;
  // The equations and the node count, as they lie in the record.
  constexpr std::size_t kListaRownan = offsetof(TMacierzPlaska, LiczbaWezlow) - offsetof(TMacierzPlaska, Rownania);
  static_assert(kListaRownan == sizeof(TMacierzPlaska::Rownania) && kListaRownan == 30 * sizeof(std::int32_t));
  constexpr int kWCzesci = 256;
  std::vector<std::array<char, kListaRownan + 1>> listy(static_cast<std::size_t>(kPlaskichWPaczceSumy));
  for (int od = 1; od <= z.plaskie; od += kPlaskichWPaczceSumy) {
    const int do_ = std::min(z.plaskie, od + kPlaskichWPaczceSumy - 1);
    std::atomic<bool> blad{false};
    Rownolegle(watki, (do_ - od + kWCzesci) / kWCzesci, [&](std::int64_t p) {
      const int i0 = od + static_cast<int>(p) * kWCzesci;
      for (int i = i0; i <= std::min(do_, i0 + kWCzesci - 1) && !blad; ++i)
        if (!z.macPly.CzytajCzesc(i - 1, offsetof(TMacierzPlaska, Rownania), kListaRownan + 1, listy[i - od].data()))
          blad = true;
    });
    if (blad) return false;
    for (int i = od; i <= do_; ++i) {
      ++licznik;
      if (StanSchematu::Flaga(przypadek.PlaskieWylaczone, i) || z.pominiete[z.prety + i - 1]) continue;
      const char* lista = listy[i - od].data();
      std::int32_t rownania[30];
      std::memcpy(rownania, lista, kListaRownan);
      const int wezly = std::min<int>(static_cast<std::uint8_t>(lista[kListaRownan]), 5);
      cel.Element(rownania, 6 * wezly, [](int, int) { return 0.0L; });
    }
    Postep();
  }
  return true;
}

// One walk over the elements of the pass in counter order (bars, plane
// elements, supports, subsoil elements), handing each element's matrix to
// the target; block Q of the band plan (1 for the sparse forms). The masses
// of a dynamics run are gathered in block 1. `postep` moves the progress
// bar; otherwise only the window's messages are processed. An element
// matrix that cannot be read stops the run with the message (false): the
// stiffness without it would look sound and be wrong.
template <class Cel>
bool PrzejdzElementy(Solver& s, Zrodla& z, Cel& cel, int Q, bool postep) {
  TNaglowekZadania& h = s.Naglowek();
  UkladRownan& u = s.rownania;
  OknoObliczen& okno = s.Okno();
  const auto& przypadek = s.schemat;
  int licznik = 0;
  auto Postep = [&] {
    if (postep) okno.Postep(EtapObliczen::Agregacja, licznik / z.calosc);
    okno.PrzetworzKomunikaty();
  };
  auto BladOdczytu = [&](const char* nazwa) {
    Zakoncz(s, "BŁĄD", "Błąd odczytu pliku", nazwa);
    return false;
  };

  // Bars: the sparse sums of a static pass on the run's threads.
  bool pretyRownolegle = false;
  if constexpr (std::is_same_v<Cel, SumaRzadka>) {
    pretyRownolegle = z.prety > 0 && !z.dynamika && s.Watki() > 1;
    if (pretyRownolegle && !PretyRownolegle(s, z, cel, licznik, Postep)) return BladOdczytu("MacBel.$$$");
  }
  TMacierzPreta bel;
  for (int i = 1; i <= z.prety && !pretyRownolegle; ++i) {
    ++licznik;
    if (cel.PominElement(s.elementy, licznik, Q)) continue;
    if (!z.macBel.Czytaj(i - 1, &bel)) return BladOdczytu("MacBel.$$$");
    Postep();
    const int n = std::min<int>(bel.StopnieWezla, 6);
    if (!StanSchematu::Flaga(przypadek.PretyWylaczone, i) && !z.pominiete[i - 1]) {
      const long double w = przypadek.WspolczynnikMaterialu(bel.Material);
      cel.Element(bel.Rownania, 2 * n, [&](int r, int c) { return bel.K[r][c].Wartosc() * w; });
    }
    if (z.dynamika && Q == 1) {
      for (int d = 0; d < 3 && d < n; ++d) {
        const int e1 = bel.Rownania[d], e2 = bel.Rownania[n + d];
        if (e1 > 0 && e1 <= u.NEQ) u.masy[e1 - 1] += bel.Masy[d].Wartosc();
        if (e2 > 0 && e2 <= u.NEQ) u.masy[e2 - 1] += bel.Masy[3 + d].Wartosc();
      }
    }
  }

  // Plane elements: the sparse sums on the run's threads.
  if (z.plaskie > 0) {
    bool czytane = true;
    if constexpr (std::is_same_v<Cel, SumaRzadka>)
      czytane = PlaskieRownolegle(s, z, cel, licznik, Postep);
    else if constexpr (std::is_same_v<Cel, WzorElementow>)
      czytane = PlaskieWzorRownolegle(s, z, cel, licznik, Postep);
    else
      czytane = PlaskieKolejno(s, z, cel, Q, licznik, Postep);
    if (!czytane) return BladOdczytu("MacPly.$$$");
  }

  // Supports: every record in every block.
  if (z.podpory) {
    TElementPodpory pod;
    TKorektaSztywnosci kor{};
    for (std::int64_t k = 1; k <= z.rekordyPod; ++k) {
      ++licznik;
      if (!z.macPod.Czytaj(k - 1, &pod)) return BladOdczytu("MacPod.$$$");
      std::uint8_t flagi[6] = {};
      if (z.stanyPodpor && z.korekta.Otwarty() && z.korekta.Czytaj(z.prety + z.plaskie + k - 1, &kor)) {
        std::copy(kor.Flagi, kor.Flagi + 6, flagi);
        if (s.ZnacznikPrzemieszczen > 0 && TypModelu(h) == TypModeluZadania::Tarcza) flagi[0] = flagi[1];
      }
      Postep();
      const int wezel = pod.Wezel;
      for (int d = 0; d < 6; ++d) {
        const bool podparty = wezel >= 1 && wezel <= static_cast<int>(przypadek.PodparcieWezla.size()) &&
                              przypadek.PodparcieWezla[wezel - 1][d] != 0;
        if (podparty && static_cast<std::int8_t>(flagi[d]) <= 0) cel.Przekatna(pod.Rownania[d], pod.Sprezyny[d].Wartosc());
      }
    }
  }

  // Subsoil elements; in kind 3 their flags follow the support records.
  if (z.podloze) {
    TElementPodloza win;
    TKorektaSztywnosci kor{};
    std::int64_t nrKorekty = z.prety + z.plaskie + z.rekordyPod;
    for (int k = 1; k <= h.LiczbaPodlozySolvera; ++k) {
      ++licznik;
      if (!z.macWin.Czytaj(k - 1, &win)) return BladOdczytu("MacWin.$$$");
      std::uint8_t flagi[16] = {};
      if (z.korekty && s.LicznikIteracji > 0 && z.korekta.Czytaj(nrKorekty, &kor))
        std::copy(kor.Flagi, kor.Flagi + 16, flagi);
      ++nrKorekty;
      Postep();
      if (StanSchematu::Flaga(przypadek.PodlozeWylaczone, std::abs(static_cast<std::int64_t>(win.Element)))) continue;
      long double bloki[5][3][3];
      SztywnoscPodlozaWezlow(win, flagi, bloki);
      for (int w = 0; w < std::min<int>(win.LiczbaWezlow, 5); ++w)
        cel.Element(win.Rownania[w], 3, [&](int i, int j) { return bloki[w][i][j]; });
    }
  }
  return true;
}

// The load records of the pass into the right-hand sides: in analysis kind
// 0 without layered subsoil each to the column of its load case, otherwise
// those of the current load case to column 1. A record that cannot be read
// stops the run with the message (false): the pass without its loads would
// look sound and be wrong.
template <class Cel>
bool DodajObciazenia(Solver& s, Zrodla& z, Cel& cel) {
  if (!z.silWez.Otwarty()) return true;
  const TNaglowekZadania& h = s.Naglowek();
  const std::int64_t rekordy = s.elementy.RekordySilWez >= 0
                                   ? std::min(s.elementy.RekordySilWez, z.silWez.LiczbaRekordow())
                                   : z.silWez.LiczbaRekordow();
  // The file holds at least the records the load stage wrote in this run.
  if (s.elementy.RekordySilWez > z.silWez.LiczbaRekordow()) {
    Zakoncz(s, "BŁĄD", "Błąd odczytu pliku", "SilWez.$$$");
    return false;
  }
  const bool wszystkieSchematy = RodzajObliczen(h) == RodzajObliczenZadania::StatykaLiniowa && h.RodzajPodloza != 1;
  // Read in blocks, not a call to the system a record.
  constexpr std::int64_t kWBloku = 4096;
  std::vector<TSilaWezlowa> blok(static_cast<std::size_t>(std::min(rekordy, kWBloku)));
  for (std::int64_t r = 0; r < rekordy; ++r) {
    const std::int64_t k = r % kWBloku;
    if (k == 0 && !z.silWez.Czytaj(r, blok.data(), static_cast<std::size_t>(std::min(kWBloku, rekordy - r)))) {
      Zakoncz(s, "BŁĄD", "Błąd odczytu pliku", "SilWez.$$$");
      return false;
    }
    const TSilaWezlowa& sila = blok[static_cast<std::size_t>(k)];
    int kolumna;
    if (wszystkieSchematy) {
      kolumna = sila.Schemat;
      if (kolumna < 1 || kolumna > s.rownania.NRHS) continue;
    } else {
      if (sila.Schemat != s.BiezacySchemat) continue;
      kolumna = 1;
    }
    for (int d = 0; d < 6; ++d) cel.Obciazenie(sila.Rownania[d], kolumna, sila.Sily[d].Wartosc());
  }
  return true;
}

enum class WynikRzadki { Zrobione, Pasmem, Przerwane };

// The sparse form of the pass: the pattern from one walk, the values from a
// second walk in the band's order, the loads, and the diagonal of 1e20 where
// no stiffness arrived. Pasmem when the pattern cannot be indexed (the band
// path then assembles the pass); Przerwane when a walk stopped the run.
WynikRzadki AgregujRzadko(Solver& s, Zrodla& z) {
  UkladRownan& u = s.rownania;
  {
    WzorElementow wzor;
    if (!PrzejdzElementy(s, z, wzor, 1, false)) return WynikRzadki::Przerwane;
    PorzucKolejnosc(u);  // a search of an earlier pattern ends before it goes
    if (!u.rzadka.ZbudujWzor(u.NEQ, wzor.rownania, wzor.poczatki, s.Watki())) return WynikRzadki::Pasmem;
  }
  // The ordering of a large pattern sought while its values are summed.
  SzukajKolejnosciWTle(u, s.Watki());
  u.prawe.assign(static_cast<std::size_t>(u.NEQ) * u.NRHS, 0.0L);
  SumaRzadka suma{u.rzadka, u.prawe, u.NEQ, u.BAND};
  if (!PrzejdzElementy(s, z, suma, 1, true)) return WynikRzadki::Przerwane;
  if (!DodajObciazenia(s, z, suma)) return WynikRzadki::Przerwane;
  for (int e = 1; e <= u.NEQ; ++e)
    if (u.rzadka.Przekatna(e) == 0) u.rzadka.Przekatna(e) = kPrzekatnaBezSztywnosci;
  return WynikRzadki::Zrobione;
}

bool Agreguj(Solver& s);

}  // namespace

bool AgregujMacierzSztywnosci(Solver& s) {
  try {
    return Agreguj(s);
  } catch (const std::bad_alloc&) {
    Zakoncz(s, "BŁĄD", "Za mało pamięci lub", "Za duże pasmo");
    return false;
  }
}

namespace {

// The counts, the block plan and the path of the pass; false (with the
// message shown) when the band does not fit.
struct PlanAgregacji {
  bool dynamika = false, rzadko = false, planOk = false;
};

bool PlanujAgregacje(Solver& s, PlanAgregacji& p) {
  TNaglowekZadania& h = s.Naglowek();
  UkladRownan& u = s.rownania;
  u.NEQ = h.LiczbaRownan;
  u.rzadka.Zwolnij();
  decltype(u.prawe)().swap(u.prawe);
  p.dynamika = h.Dynamika != 0;
  const int prety = std::max(0, h.LiczbaPretowSolvera);
  const int plaskie = std::max(0, h.LiczbaPlaskichSolvera);
  u.minimalnaLiczbaBlokow = h.ZerowanyPrzyObliczeniach;
  u.liczniki = LicznikiElementow{prety, plaskie, h.LiczbaPodpor, 0};
  {
    PlikZadania egr(s.Plik("EGR"), 16);
    u.liczniki.rekordyEGR = egr.LiczbaRekordow();
  }
  // The sparse path takes a static pass unless the settings ask for the band
  // or the task asks for a minimum number of blocks (header byte 168).
  const SciezkaRownan sciezka = u.sciezka == SciezkaRownan::ZUstawien ? SciezkaZUstawien() : u.sciezka;
  p.rzadko = sciezka == SciezkaRownan::Rzadka && !p.dynamika && h.ZerowanyPrzyObliczeniach == 0;
  // Block size (shown also on the sparse path, whose band fallback uses it).
  p.planOk = PlanujBloki(u, h.ZerowanyPrzyObliczeniach);
  s.Okno().WierszeBloku(u.ROWS);
  if (!p.planOk && !p.rzadko) {
    Zakoncz(s, "BŁĄD", "Za mało pamięci lub", "Za duże pasmo");
    return false;
  }
  return true;
}

// The sparse path: only the displacements go to the temp drive. When the
// pattern cannot be built the band path assembles the pass after all.
WynikRzadki AgregujSciezkaRzadka(Solver& s, Zrodla& z, const PlanAgregacji& p) {
  UkladRownan& u = s.rownania;
  OknoObliczen& okno = s.Okno();
  const std::int64_t potrzeba = 10ll * u.NEQ * u.NRHS + kRozmiarRekorduMacierzy * u.NRHS;
  if (!SprawdzMiejsceNaDysku(potrzeba, false, u.liczniki, s.DyskTymczasowy, s.SciezkaZadania(), okno))
    return WynikRzadki::Przerwane;
  okno.WlaczEtap(EtapObliczen::Agregacja, "");
  okno.PrzetworzKomunikaty();
  WynikRzadki wynik = WynikRzadki::Pasmem;
  try {
    wynik = AgregujRzadko(s, z);
  } catch (const std::bad_alloc&) {
    wynik = WynikRzadki::Pasmem;
  }
  if (wynik == WynikRzadki::Zrobione) {
    okno.Postep(EtapObliczen::Agregacja, 1.0);
    okno.PrzetworzKomunikaty();
    return WynikRzadki::Zrobione;
  }
  PorzucKolejnosc(u);
  u.rzadka.Zwolnij();
  decltype(u.prawe)().swap(u.prawe);
  if (wynik == WynikRzadki::Przerwane) return wynik;
  if (!p.planOk) {
    Zakoncz(s, "BŁĄD", "Za mało pamięci lub", "Za duże pasmo");
    return WynikRzadki::Przerwane;
  }
  return WynikRzadki::Pasmem;
}

// The node masses of the model (.MAS, kg) added in tonnes to the three
// translations of each node.
void DodajMasyWezlow(Solver& s) {
  UkladRownan& u = s.rownania;
  PlikZadania mas(s.Plik("MAS"), 8);
  std::vector<std::uint8_t> b;
  // The model's masses were checked whole at the start of the run.
  static_cast<void>(mas.CzytajSurowe(b));  // a damaged file gives its whole records
  for (std::size_t o = 0; o + 8 <= b.size(); o += 8) {
    std::int32_t numer;
    float masa;
    std::memcpy(&numer, b.data() + o, 4);
    std::memcpy(&masa, b.data() + o + 4, 4);
    const std::int32_t j = s.wezly.WezelSolvera(numer);
    if (j < 1 || j > static_cast<std::int32_t>(s.wezly.Rownania.size())) continue;
    for (int d = 0; d < 3; ++d) {
      const int e = s.wezly.Rownania[j - 1][d];
      if (e > 0 && e <= u.NEQ) u.masy[e - 1] += static_cast<long double>(masa) / 1000.0L;
    }
  }
}

// The diagonal sum and the counts of non-zero diagonal terms and positive
// masses, which the frequency run checks before it starts.
void PoliczPrzekatnaIMasy(UkladRownan& u) {
  u.sumaPrzekatnej = 0;
  u.niezeroweNaPrzekatnej = 0;
  u.dodatnieMasy = 0;
  for (int e = 1; e <= u.NEQ; ++e) {
    const long double d = u.macierz(e, 1);
    u.sumaPrzekatnej += d;
    if (d != 0) ++u.niezeroweNaPrzekatnej;
    if (u.masy[e - 1] > 0) ++u.dodatnieMasy;
  }
}

// A degree of freedom of the block without stiffness gets the large
// diagonal term; the count of the block's rows.
int UzupelnijPrzekatna(UkladRownan& u, const Blok& blok) {
  const int ostatni = std::min(u.ROWS, u.NEQ - blok.ROW0);
  for (int r = 1; r <= ostatni; ++r)
    if (u.macierz(r, 1) == 0) u.macierz(r, 1) = kPrzekatnaBezSztywnosci;
  return ostatni;
}

// The band path: block by block, each written to "A.$$$" when there are
// several; a file that cannot be written is a full disk.
bool AgregujPasmem(Solver& s, Zrodla& z, bool dynamika) {
  UkladRownan& u = s.rownania;
  OknoObliczen& okno = s.Okno();
  const std::int64_t potrzeba = 40ll * u.NEQ * (static_cast<std::int64_t>(u.BAND) + u.NRHS + 1);
  if (!SprawdzMiejsceNaDysku(potrzeba, false, u.liczniki, s.DyskTymczasowy, s.SciezkaZadania(), okno)) {
    u.macierz.Zwolnij();
    return false;
  }
  PlikRoboczy plikA;
  auto DyskPelny = [&] {
    plikA.ZamknijIUsun();
    Zakoncz(s, "BŁĄD", "Za mały dysk", TekstPotrzeby(potrzeba).c_str());
    return false;
  };
  if (u.NB > 1 && !plikA.Utworz(s.PlikTymczasowy("A.$$$"), kRozmiarRekorduMacierzy)) return DyskPelny();
  if (dynamika && static_cast<int>(u.masy.size()) < u.NEQ) u.masy.assign(u.NEQ, 0.0L);

  for (int Q = 1; Q <= u.NB; ++Q) {
    if (u.NB > 1) {
      okno.Postep(EtapObliczen::Agregacja, 0.0);
      okno.WlaczEtap(EtapObliczen::Agregacja,
                     "Agregacja bloku: " + std::to_string(Q) + "/" + std::to_string(u.NB));
    } else {
      okno.WlaczEtap(EtapObliczen::Agregacja, "");
    }
    okno.PrzetworzKomunikaty();
    if (!u.macierz.Wymiaruj(u.ROWS, u.BAND + u.NRHS)) {
      Zakoncz(s, "BŁĄD", "Za mało pamięci lub", "Za duże pasmo");
      return false;
    }
    Blok blok{u.macierz, (Q - 1) * u.ROWS, u.ROWS, u.BAND, u.NEQ};
    if (!PrzejdzElementy(s, z, blok, Q, true)) {
      plikA.ZamknijIUsun();
      return false;
    }
    if (dynamika) {
      DodajMasyWezlow(s);
      PoliczPrzekatnaIMasy(u);
    } else if (!DodajObciazenia(s, z, blok)) {
      plikA.ZamknijIUsun();
      return false;
    }
    const int ostatni = UzupelnijPrzekatna(u, blok);
    if (u.NB > 1) {
      if (!ZapiszWierszeMacierzy(plikA, u.macierz.Wiersz(1), ostatni, u.BAND + u.NRHS)) return DyskPelny();
      if (Q < u.NB) u.macierz.Zwolnij();
    }
  }
  if (u.NB > 1) u.macierz.Zwolnij();
  okno.Postep(EtapObliczen::Agregacja, 1.0);
  okno.PrzetworzKomunikaty();
  return true;
}

bool Agreguj(Solver& s) {
  PlanAgregacji plan;
  if (!PlanujAgregacje(s, plan)) return false;
  if (s.rownania.NEQ <= 0) return true;
  Zrodla z;
  if (!OtworzZrodla(s, z)) return false;
  if (plan.dynamika && s.rownania.NB > 1) {
    Zakoncz(s, "INFORMACJA", "Za duże zadanie dla", "dynamiki");
    return false;
  }
  if (plan.rzadko) {
    const WynikRzadki w = AgregujSciezkaRzadka(s, z, plan);
    if (w != WynikRzadki::Pasmem) return w == WynikRzadki::Zrobione;
  }
  return AgregujPasmem(s, z, plan.dynamika);
}

}  // namespace

}  // namespace qd6::kalder
