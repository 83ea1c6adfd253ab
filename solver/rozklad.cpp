#include "solver/rozklad.h"

#include <ostream>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "platform/pliki.h"
#include "solver/pliki_tymczasowe.h"
#include "solver/rozklad_rzadki.h"

namespace qd6::kalder {

bool ZapiszKolumnePrzemieszczen(PlikRoboczy& disp, const long double* wartosci, std::size_t krok, int NEQ) {
  const int rekordy = (NEQ + kWartosciWRekordzie - 1) / kWartosciWRekordzie;
  std::vector<std::uint8_t> bufor(static_cast<std::size_t>(rekordy) * kRozmiarRekorduMacierzy, 0);
  for (int e = 0; e < NEQ; ++e) std::memcpy(bufor.data() + 10 * static_cast<std::size_t>(e), wartosci + krok * e, 10);
  return disp.Dopisz(bufor.data(), rekordy);
}

namespace {

// Subtracts f times the source run from the target run. Four terms a turn
// keep the x87 stack busy; the order of the operations per entry is that of
// the plain loop.
inline void OdejmijWielokrotnosc(long double* __restrict t, const long double* __restrict s, long double f, int n) {
  int k = 0;
  for (; k + 4 <= n; k += 4) {
    long double a0 = t[k] - f * s[k];
    long double a1 = t[k + 1] - f * s[k + 1];
    long double a2 = t[k + 2] - f * s[k + 2];
    long double a3 = t[k + 3] - f * s[k + 3];
    t[k] = a0;
    t[k + 1] = a1;
    t[k + 2] = a2;
    t[k + 3] = a3;
  }
  for (; k < n; ++k) t[k] -= f * s[k];
}

// Forward step of one row: the row (pointer r, row stride W) is the pivot
// row, `ile` its band entries that may be non-zero (1 .. BAND). The rows
// below receive the elimination; the row keeps the multipliers and its
// right-hand sides are divided by the pivot. Entries that are exactly zero
// are skipped: leading zero multipliers and the zero tail of the row.
inline void EliminujWiersz(long double* r, int ile, int BAND, int NRHS, std::size_t W) {
  const long double d = r[0];
  int ostatni = ile - 1;
  while (ostatni > 0 && r[ostatni] == 0) --ostatni;
  long double* prawe = r + BAND;
  for (int i = 1; i <= ostatni; ++i) {
    const long double a = r[i];
    if (a == 0) continue;
    const long double f = a / d;
    long double* p = r + i * W;
    OdejmijWielokrotnosc(p, r + i, f, ostatni - i + 1);
    r[i] = f;
    long double* pp = p + BAND;
    for (int q = 0; q < NRHS; ++q)
      if (prawe[q] != 0) pp[q] -= f * prawe[q];
  }
  for (int q = 0; q < NRHS; ++q)
    if (prawe[q] != 0) prawe[q] = prawe[q] / d;
}

// Back substitution of one row: its right-hand sides lose the multipliers
// times the solutions of the rows below.
inline void PodstawWiersz(long double* r, int ile, int BAND, int NRHS, std::size_t W) {
  long double* prawe = r + BAND;
  for (int i = 1; i < ile; ++i) {
    const long double f = r[i];
    if (f == 0) continue;
    const long double* x = r + i * W + BAND;
    for (int q = 0; q < NRHS; ++q) prawe[q] -= f * x[q];
  }
}

// A zero pivot: below 1e-20, or below kWzglednyPiwot of its equation's
// diagonal before the elimination.
bool PiwotZerowy(long double d, long double przekatna) {
  return std::fabs(d) < kZerowyPiwot || std::fabs(d) < kWzglednyPiwot * std::fabs(przekatna);
}

// Writes NEQ values of one right-hand side to "Disp.$$$" from values already
// in their 10-byte form, `krok` values apart (as ZapiszKolumnePrzemieszczen).
bool ZapiszKolumneSpakowana(PlikRoboczy& disp, const std::uint8_t* wartosci, std::size_t krok, int NEQ) {
  const int rekordy = (NEQ + kWartosciWRekordzie - 1) / kWartosciWRekordzie;
  std::vector<std::uint8_t> bufor(static_cast<std::size_t>(rekordy) * kRozmiarRekorduMacierzy, 0);
  for (int e = 0; e < NEQ; ++e) std::memcpy(bufor.data() + 10 * static_cast<std::size_t>(e), wartosci + 10 * krok * e, 10);
  return disp.Dopisz(bufor.data(), rekordy);
}


// On a zero pivot: everything of the run goes.
int ZerowyPiwot(int e, UkladRownan& u, const KontekstPlikow& k, PlikRoboczy* a, PlikRoboczy* b) {
  if (a) a->ZamknijIUsun();
  if (b) b->ZamknijIUsun();
  static_cast<void>(platform::RemoveFile(SciezkaTymczasowa(k.dyskTymczasowy, k.sciezkaZadania, "D.$$$")));  // clean-up: the run ends anyway
  u.macierz.Zwolnij();
  UsunPlikiTymczasowe(k.dyskTymczasowy, k.sciezkaZadania);
  return e;
}

// A work file of the decomposition could not be written (the disk is full)
// or read back: the results would be made of what was never written, so the
// run stops with the message and everything of it goes.
int BladPliku(const char* tekst, const char* plik, UkladRownan& u, const KontekstPlikow& k, OknoObliczen& okno,
              PlikRoboczy* a = nullptr, PlikRoboczy* b = nullptr) {
  okno.Komunikat({"BŁĄD", tekst, plik});
  ZerowyPiwot(0, u, k, a, b);
  return kBladPliku;
}
constexpr const char* kZapis = "Błąd zapisu pliku";
constexpr const char* kOdczyt = "Błąd odczytu pliku";

// Pivot rows are taken in panels of kPanel rows. Inside a panel every row is
// eliminated into the later rows of the panel at once; its updates of the
// rows below the panel are gathered and applied panel by panel, each target
// entry loaded and stored once per panel. Every entry still receives the
// same operations in the same order as with one pivot row at a time (pivot
// rows in increasing order, each product rounded to extended precision), so
// the result is the same to the last digit; only the number of 80-bit loads
// and stores of the target rows falls.
constexpr int kPanel = 6;

struct Aktywny {
  long double f;
  const long double* s;  // source entries, aligned with the target row
  int K;                 // last target entry reached
};

template <int N>
inline void ZastosujOdcinekN(long double* __restrict t, const Aktywny* a, int lo, int hi) {
  long double f[N];
  const long double* __restrict z[N];
  for (int i = 0; i < N; ++i) {
    f[i] = a[i].f;
    z[i] = a[i].s;
  }
  for (int k = lo; k <= hi; ++k) {
    long double v = t[k];
    for (int i = 0; i < N; ++i) v = v - f[i] * z[i][k];
    t[k] = v;
  }
}

inline void ZastosujOdcinek(long double* t, const Aktywny* a, int n, int lo, int hi) {
  switch (n) {
    case 8: ZastosujOdcinekN<8>(t, a, lo, hi); break;
    case 7: ZastosujOdcinekN<7>(t, a, lo, hi); break;
    case 6: ZastosujOdcinekN<6>(t, a, lo, hi); break;
    case 5: ZastosujOdcinekN<5>(t, a, lo, hi); break;
    case 4: ZastosujOdcinekN<4>(t, a, lo, hi); break;
    case 3: ZastosujOdcinekN<3>(t, a, lo, hi); break;
    case 2: ZastosujOdcinekN<2>(t, a, lo, hi); break;
    case 1: ZastosujOdcinekN<1>(t, a, lo, hi); break;
    default: break;
  }
}

// Forward elimination of the whole matrix held in memory. Returns 0, or the
// equation of a zero pivot; `kod` becomes -1 at a negative pivot.
int EliminacjaWPamieci(MacierzPasmowa& m, int NEQ, int BAND, int NRHS, int& kod, OknoObliczen& okno) {
  const std::size_t W = static_cast<std::size_t>(BAND + NRHS);
  std::vector<long double> kopia(kPanel * W);
  std::vector<long double> przekatna(static_cast<std::size_t>(NEQ));
  for (int e = 1; e <= NEQ; ++e) przekatna[e - 1] = m.Wiersz(e)[0];
  for (int e0 = 1; e0 <= NEQ; e0 += kPanel) {
    const int bb = std::min(kPanel, NEQ - e0 + 1);
    int ostatni[kPanel];
    for (int t = 0; t < bb; ++t) {
      const int e = e0 + t;
      PostepZKomunikatami(okno, EtapObliczen::Rozklad, static_cast<double>(e) / NEQ);
      long double* r = m.Wiersz(e);
      const long double d = r[0];
      if (d < 0) kod = -1;
      if (PiwotZerowy(d, przekatna[e - 1])) return e;
      int ost = std::min(BAND, NEQ - e + 1) - 1;
      while (ost > 0 && r[ost] == 0) --ost;
      ostatni[t] = ost;
      std::copy(r, r + W, kopia.data() + t * W);
      long double* prawe = r + BAND;
      for (int i = 1; i <= ost; ++i) {
        const long double a = r[i];
        if (a == 0) continue;
        const long double f = a / d;
        if (i < bb - t) {  // a row of the panel: at once
          long double* p = r + i * W;
          OdejmijWielokrotnosc(p, r + i, f, ost - i + 1);
          long double* pp = p + BAND;
          for (int q = 0; q < NRHS; ++q)
            if (prawe[q] != 0) pp[q] -= f * prawe[q];
        }
        r[i] = f;
      }
      for (int q = 0; q < NRHS; ++q)
        if (prawe[q] != 0) prawe[q] = prawe[q] / d;
    }
    // The rows below the panel.
    const int pOd = e0 + bb, pDo = std::min(NEQ, e0 + bb - 1 + BAND - 1);
    for (int p = pOd; p <= pDo; ++p) {
      Aktywny akt[kPanel];
      const long double* zrodloPrawych[kPanel];
      int n = 0;
      for (int t = 0; t < bb; ++t) {
        const int i = p - (e0 + t);
        if (i < 1 || i > ostatni[t]) continue;
        const long double f = m.Wiersz(e0 + t)[i];
        if (f == 0) continue;
        const long double* oryginal = kopia.data() + t * W;
        akt[n] = Aktywny{f, oryginal + i, ostatni[t] - i};
        zrodloPrawych[n] = oryginal + BAND;
        ++n;
      }
      if (n == 0) continue;
      long double* tp = m.Wiersz(p);
      for (int q = 0; q < NRHS; ++q) {
        long double v = tp[BAND + q];
        for (int a = 0; a < n; ++a)
          if (zrodloPrawych[a][q] != 0) v -= akt[a].f * zrodloPrawych[a][q];
        tp[BAND + q] = v;
      }
      int lo = 0;
      while (n > 0) {
        int hi = akt[0].K;
        for (int a = 1; a < n; ++a) hi = std::min(hi, akt[a].K);
        ZastosujOdcinek(tp, akt, n, lo, hi);
        lo = hi + 1;
        int m2 = 0;
        for (int a = 0; a < n; ++a)
          if (akt[a].K > hi) akt[m2++] = akt[a];
        n = m2;
      }
    }
  }
  return 0;
}

int RozkladWPamieci(UkladRownan& u, const KontekstPlikow& k, OknoObliczen& okno) {
  const int NEQ = u.NEQ, BAND = u.BAND, NRHS = u.NRHS;
  const std::size_t W = static_cast<std::size_t>(BAND + NRHS);
  int kod = 0;
  okno.WlaczEtap(EtapObliczen::Rozklad, "");
  if (const int zerowy = EliminacjaWPamieci(u.macierz, NEQ, BAND, NRHS, kod, okno))
    return ZerowyPiwot(zerowy, u, k, nullptr, nullptr);
  okno.WlaczEtap(EtapObliczen::Przemieszczenia, "");
  okno.NumerRownania("");
  for (int e = NEQ - 1; e >= 1; --e) {
    PostepZKomunikatami(okno, EtapObliczen::Przemieszczenia, 1.0 - static_cast<double>(e - 1) / NEQ);
    PodstawWiersz(u.macierz.Wiersz(e), std::min(BAND, NEQ - e + 1), BAND, NRHS, W);
  }
  PlikRoboczy disp;
  bool zapisany = disp.Utworz(SciezkaTymczasowa(k.dyskTymczasowy, k.sciezkaZadania, "Disp.$$$"), tymczasowe::Disp);
  for (int q = 0; q < NRHS && zapisany; ++q)
    zapisany = ZapiszKolumnePrzemieszczen(disp, u.macierz.Wiersz(1) + BAND + q, W, NEQ);
  disp.Zamknij();
  if (!zapisany) return BladPliku(kZapis, "Disp.$$$", u, k, okno);
  u.macierz.Zwolnij();
  return kod;
}

int RozkladPozaPamiecia(UkladRownan& u, const KontekstPlikow& k, OknoObliczen& okno) {
  const int NEQ = u.NEQ, BAND = u.BAND, NRHS = u.NRHS, ROWS = u.ROWS;
  const int SZER = BAND + NRHS;
  const std::size_t W = static_cast<std::size_t>(SZER);
  const int SHIFT = ROWS - BAND + 1;
  int kod = 0;
  okno.WlaczEtap(EtapObliczen::Rozklad, "");

  PlikRoboczy plikA, plikB, plikD;
  if (!plikA.Otworz(SciezkaTymczasowa(k.dyskTymczasowy, k.sciezkaZadania, "A.$$$"), kRozmiarRekorduMacierzy))
    return BladPliku(kOdczyt, "A.$$$", u, k, okno);
  if (!u.macierz.Wymiaruj(ROWS, SZER)) {
    okno.Komunikat({"BŁĄD", "Za mało pamięci lub", "Za duże pasmo"});
    ZerowyPiwot(0, u, k, &plikA, nullptr);
    return kBrakPamieci;
  }
  if (!CzytajWierszeMacierzy(plikA, 0, u.macierz.Wiersz(1), ROWS, SZER))
    return BladPliku(kOdczyt, "A.$$$", u, k, okno, &plikA);
  if (!plikB.Utworz(SciezkaTymczasowa(k.dyskTymczasowy, k.sciezkaZadania, "B.$$$"), kRozmiarRekorduMacierzy))
    return BladPliku(kZapis, "B.$$$", u, k, okno, &plikA);
  int OFF = 0;
  // The diagonal of each row as "A.$$$" gives it, taken when the row enters
  // the window (no pivot has reached it yet).
  std::vector<long double> przekatna(static_cast<std::size_t>(NEQ));
  for (int r = 1; r <= std::min(ROWS, NEQ); ++r) przekatna[r - 1] = u.macierz.Wiersz(r)[0];

  for (int e = 1; e <= NEQ; ++e) {
    okno.NumerRownania(std::to_string(e));
    PostepZKomunikatami(okno, EtapObliczen::Rozklad, static_cast<double>(e) / NEQ);
    const int r = e - OFF;
    long double* wiersz = u.macierz.Wiersz(r);
    const long double d = wiersz[0];
    if (d < 0) kod = -1;
    if (PiwotZerowy(d, przekatna[e - 1])) return ZerowyPiwot(e, u, k, &plikA, &plikB);
    EliminujWiersz(wiersz, std::min(BAND, NEQ - e + 1), BAND, NRHS, W);
    if (r == SHIFT && NEQ - e >= BAND - 1) {
      // The window moves forward by SHIFT rows.
      if (!ZapiszWierszeMacierzy(plikB, u.macierz.Wiersz(1), SHIFT, SZER))
        return BladPliku(kZapis, "B.$$$", u, k, okno, &plikA, &plikB);
      if (BAND > 1)
        std::memmove(u.macierz.Wiersz(1), u.macierz.Wiersz(SHIFT + 1), sizeof(long double) * W * (BAND - 1));
      const int doWczytania = std::max(0, std::min(ROWS, NEQ - e) - BAND + 1);
      if (doWczytania > 0 && !CzytajWierszeMacierzy(plikA, e + BAND - 1, u.macierz.Wiersz(BAND), doWczytania, SZER))
        return BladPliku(kOdczyt, "A.$$$", u, k, okno, &plikA, &plikB);
      for (int t = 0; t < doWczytania; ++t) przekatna[e + BAND + t - 1] = u.macierz.Wiersz(BAND + t)[0];
      for (int m = BAND + doWczytania; m <= ROWS; ++m) std::fill_n(u.macierz.Wiersz(m), W, 0.0L);
      OFF += SHIFT;
    }
  }

  okno.WlaczEtap(EtapObliczen::Przemieszczenia, "");
  okno.NumerRownania("");
  if (!plikD.Utworz(SciezkaTymczasowa(k.dyskTymczasowy, k.sciezkaZadania, "D.$$$"), tymczasowe::D))
    return BladPliku(kZapis, "D.$$$", u, k, okno, &plikA, &plikB);
  std::vector<long double> doD;
  // False when the rows did not reach the file.
  auto ZapiszDoD = [&](int odWiersza, int doWiersza) {  // rows descending, right-hand sides ascending
    doD.clear();
    for (int m = odWiersza; m >= doWiersza; --m) {
      if (OFF + m > NEQ) continue;
      const long double* x = u.macierz.Wiersz(m) + BAND;
      doD.insert(doD.end(), x, x + NRHS);
    }
    std::vector<std::uint8_t> b(doD.size() * 10);
    SpakujRozszerzone(doD.data(), b.data(), doD.size());
    return doD.empty() || plikD.Dopisz(b.data(), doD.size());
  };

  for (int e = NEQ - 1; e >= 1; --e) {
    PostepZKomunikatami(okno, EtapObliczen::Przemieszczenia, 1.0 - static_cast<double>(e - 1) / NEQ);
    const int r = e - OFF;
    PodstawWiersz(u.macierz.Wiersz(r), std::min(BAND, NEQ - e + 1), BAND, NRHS, W);
    if (r == 1 && e > 1) {
      // The window moves back by SHIFT rows; the rows leaving it are final.
      if (!ZapiszDoD(ROWS, BAND)) return BladPliku(kZapis, "D.$$$", u, k, okno, &plikA, &plikB);
      if (BAND > 1)
        std::memmove(u.macierz.Wiersz(SHIFT + 1), u.macierz.Wiersz(1), sizeof(long double) * W * (BAND - 1));
      if (!CzytajWierszeMacierzy(plikB, e - SHIFT - 1, u.macierz.Wiersz(1), SHIFT, SZER))
        return BladPliku(kOdczyt, "B.$$$", u, k, okno, &plikA, &plikB);
      OFF -= SHIFT;
    }
  }

  plikA.ZamknijIUsun();
  if (!ZapiszDoD(ROWS, 1)) return BladPliku(kZapis, "D.$$$", u, k, okno, nullptr, &plikB);
  u.macierz.Zwolnij();

  // "D.$$$" holds the values from equation NEQ down to 1; "Disp.$$$" takes
  // them right-hand side after right-hand side, in equation order, in
  // groups of columns that fit in the available memory. The values stay in
  // their 10-byte file form on the way: they are only moved.
  const GrupyKolumn grupy = GrupyKolumnWyjscia(NEQ, NRHS, DostepnaPamiec(u));
  const int Wk = grupy.W, G = grupy.G;
  PlikRoboczy disp;
  if (!disp.Utworz(SciezkaTymczasowa(k.dyskTymczasowy, k.sciezkaZadania, "Disp.$$$"), tymczasowe::Disp))
    return BladPliku(kZapis, "Disp.$$$", u, k, okno, nullptr, &plikB);
  std::vector<std::uint8_t> praca(static_cast<std::size_t>(NEQ) * Wk * 10);
  const std::int64_t wszystkie = static_cast<std::int64_t>(NEQ) * NRHS;
  const std::int64_t porcja = 65536;
  std::vector<std::uint8_t> b(static_cast<std::size_t>(porcja) * 10);
  for (int g = 0; g < G; ++g) {
    const int kolumny = (g == G - 1) ? NRHS - (G - 1) * Wk : Wk;
    for (std::int64_t od = 0; od < wszystkie; od += porcja) {
      const std::int64_t n = std::min(porcja, wszystkie - od);
      if (!plikD.Czytaj(od, b.data(), static_cast<std::size_t>(n)))
        return BladPliku(kOdczyt, "D.$$$", u, k, okno, nullptr, &plikB);
      for (std::int64_t t = 0; t < n; ++t) {
        const std::int64_t idx = od + t;
        const int rr = static_cast<int>(idx / NRHS);  // 0-based count of equations read
        const int q = static_cast<int>(idx % NRHS);
        if (q >= g * Wk && q < g * Wk + kolumny)
          std::memcpy(praca.data() + 10 * (static_cast<std::size_t>(NEQ - 1 - rr) * Wk + (q - g * Wk)),
                      b.data() + 10 * t, 10);
      }
    }
    for (int c = 0; c < kolumny; ++c)
      if (!ZapiszKolumneSpakowana(disp, praca.data() + 10 * c, static_cast<std::size_t>(Wk), NEQ))
        return BladPliku(kZapis, "Disp.$$$", u, k, okno, nullptr, &plikB);
  }
  disp.Zamknij();
  plikB.ZamknijIUsun();
  plikD.ZamknijIUsun();
  return kod;
}

// The band rows of a system assembled in sparse form: column j of the
// sparse lower triangle is band row j, the right-hand sides follow. In
// memory when the block plan holds every row, else block by block into
// "A.$$$" as the assembly writes it. False after the memory or disk message
// (the temp files deleted).
bool PasmoZRzadkiej(UkladRownan& u, const KontekstPlikow& k, OknoObliczen& okno) {
  auto BrakPamieci = [&] {
    okno.Komunikat({"BŁĄD", "Za mało pamięci lub", "Za duże pasmo"});
    u.macierz.Zwolnij();
    u.rzadka.Zwolnij();
    decltype(u.prawe)().swap(u.prawe);
    UsunPlikiTymczasowe(k.dyskTymczasowy, k.sciezkaZadania);
    return false;
  };
  const bool planOk = PlanujBloki(u, u.minimalnaLiczbaBlokow);
  okno.WierszeBloku(u.ROWS);
  if (!planOk) return BrakPamieci();
  const int NEQ = u.NEQ, BAND = u.BAND, NRHS = u.NRHS, SZER = BAND + NRHS;
  const MacierzRzadka& A = u.rzadka;
  PlikRoboczy plikA;
  if (u.NB > 1) {
    const std::int64_t potrzeba = 40ll * NEQ * (static_cast<std::int64_t>(BAND) + NRHS + 1);
    const std::int64_t wolne = u.wolneNaDysku >= 0 ? u.wolneNaDysku : WolneNaDysku(k.dyskTymczasowy);
    // A system the sparse path gave up for want of memory is short of
    // memory: the band's disk is only the way round it.
    if (u.czynnikBezPamieci && wolne < potrzeba) return BrakPamieci();
    if (!SprawdzMiejsceNaDysku(potrzeba, false, u.liczniki, k.dyskTymczasowy, k.sciezkaZadania, okno, wolne)) {
      u.rzadka.Zwolnij();
      decltype(u.prawe)().swap(u.prawe);
      return false;
    }
    if (!plikA.Utworz(SciezkaTymczasowa(k.dyskTymczasowy, k.sciezkaZadania, "A.$$$"), kRozmiarRekorduMacierzy)) {
      okno.Komunikat({"BŁĄD", "Za mały dysk", TekstPotrzeby(potrzeba)});
      u.rzadka.Zwolnij();
      decltype(u.prawe)().swap(u.prawe);
      UsunPlikiTymczasowe(k.dyskTymczasowy, k.sciezkaZadania);
      return false;
    }
  }
  const auto& kol = A.Kolumny();
  const auto& wie = A.Wiersze();
  const auto& war = A.Wartosci();
  for (int Q = 1; Q <= u.NB; ++Q) {
    if (!u.macierz.Wymiaruj(u.ROWS, SZER)) {
      plikA.ZamknijIUsun();
      return BrakPamieci();
    }
    const int ROW0 = (Q - 1) * u.ROWS;
    const int ostatni = std::min(u.ROWS, NEQ - ROW0);
    for (int r = 1; r <= ostatni; ++r) {
      const int j = ROW0 + r - 1;  // 0-based column
      long double* wiersz = u.macierz.Wiersz(r);
      for (std::int64_t p = kol[j]; p < kol[j + 1]; ++p) {
        const int c = wie[p] - j + 1;
        if (c <= BAND) wiersz[c - 1] = war[p];
      }
      for (int q = 0; q < NRHS; ++q) wiersz[BAND + q] = u.prawe[static_cast<std::size_t>(q) * NEQ + j];
    }
    if (u.NB > 1 && !ZapiszWierszeMacierzy(plikA, u.macierz.Wiersz(1), ostatni, SZER)) {
      plikA.ZamknijIUsun();
      okno.Komunikat({"BŁĄD", "Za mały dysk",
                     TekstPotrzeby(40ll * NEQ * (static_cast<std::int64_t>(BAND) + NRHS + 1))});
      u.macierz.Zwolnij();
      u.rzadka.Zwolnij();
      decltype(u.prawe)().swap(u.prawe);
      UsunPlikiTymczasowe(k.dyskTymczasowy, k.sciezkaZadania);
      return false;
    }
  }
  if (u.NB > 1) u.macierz.Zwolnij();
  plikA.Zamknij();
  u.rzadka.Zwolnij();
  decltype(u.prawe)().swap(u.prawe);
  return true;
}

}  // namespace

GrupyKolumn GrupyKolumnWyjscia(int NEQ, int NRHS, std::uint64_t pamiec) {
  GrupyKolumn g{std::max(1, NRHS), 1};
  if (NEQ <= 0 || NRHS <= 0) return g;
  const std::uint64_t C = std::max<std::uint64_t>(1, pamiec / 10);
  if (static_cast<std::uint64_t>(NEQ) * NRHS > C) {
    g.W = static_cast<int>(std::max<std::uint64_t>(1, (C + NEQ - 1) / NEQ));
    g.G = (NRHS + g.W - 1) / g.W;
  }
  return g;
}

namespace {

int KodRozkladu(UkladRownan& u, const KontekstPlikow& k, OknoObliczen& okno) {
  if (u.NEQ <= 0) return 0;
  try {
    if (!u.rzadka.Pusta()) {
      const int kod = RozkladRzadki(u, k, okno);
      if (kod != kDoPasma) return kod;
      okno.WlaczEtap(EtapObliczen::Rozklad, "");
      if (!PasmoZRzadkiej(u, k, okno)) return kBrakPamieci;
    }
    if (u.NB <= 1 || u.ROWS >= u.NEQ) return RozkladWPamieci(u, k, okno);
    return RozkladPozaPamiecia(u, k, okno);
  } catch (const std::bad_alloc&) {
    okno.Komunikat({"BŁĄD", "Za mało pamięci lub", "Za duże pasmo"});
    static_cast<void>(platform::RemoveFile(SciezkaTymczasowa(k.dyskTymczasowy, k.sciezkaZadania, "B.$$$")));  // clean-up after the message above
    u.rzadka.Zwolnij();
    decltype(u.prawe)().swap(u.prawe);
    ZerowyPiwot(0, u, k, nullptr, nullptr);
    return kBrakPamieci;
  }
}

}  // namespace

WynikRozkladu RozkladMacierzy(UkladRownan& u, const KontekstPlikow& k, OknoObliczen& okno) {
  const int kod = KodRozkladu(u, k, okno);
  if (kod > 0) return {StanRozkladu::ZerowyPiwot, kod};
  switch (kod) {
    case 0: return {};
    case -1: return {StanRozkladu::UjemnyPiwot};
    case kBrakPamieci: return {StanRozkladu::BrakPamieci};
    default: return {StanRozkladu::BladPliku};
  }
}

int WynikRozkladu::Kod() const {
  switch (stan) {
    case StanRozkladu::Rozwiazany: return 0;
    case StanRozkladu::UjemnyPiwot: return -1;
    case StanRozkladu::ZerowyPiwot: return rownanie;
    case StanRozkladu::BrakPamieci: return kBrakPamieci;
    case StanRozkladu::BladPliku: break;
  }
  return kBladPliku;
}

std::ostream& operator<<(std::ostream& o, const WynikRozkladu& w) {
  static const char* const kNazwy[] = {"Rozwiazany", "UjemnyPiwot", "ZerowyPiwot", "BrakPamieci", "BladPliku"};
  o << kNazwy[static_cast<int>(w.stan)];
  if (w.stan == StanRozkladu::ZerowyPiwot) o << "(" << w.rownanie << ")";
  return o;
}

}  // namespace qd6::kalder
