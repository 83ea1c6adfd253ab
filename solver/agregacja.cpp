#include "solver/agregacja.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <new>
#include <string>

#include "common/rekordy_modelu.h"
#include "solver/pliki_tymczasowe.h"
#include "solver/plik_roboczy.h"
#include "solver/rekordy_robocze.h"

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
};

bool ZakresSpotykaBlok(const ElementyPrzebiegu& e, int licznik, int Q, int ROWS) {
  if (licznik < 1 || licznik > static_cast<int>(e.ZakresRownan.size())) return true;
  const auto& z = e.ZakresRownan[licznik - 1];
  return z[0] <= static_cast<std::int64_t>(Q) * ROWS && z[1] >= static_cast<std::int64_t>(Q - 1) * ROWS;
}

void Zakoncz(Solver& s, const char* tytul, const char* tekst, const char* linia2) {
  s.Okno().Komunikat(tytul, tekst, linia2, "OK", "");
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

bool Agreguj(Solver& s) {
  TNaglowekZadania& h = s.Naglowek();
  UkladRownan& u = s.rownania;
  OknoObliczen& okno = s.Okno();
  u.NEQ = h.LiczbaRownan;
  const bool dynamika = h.Dynamika != 0;
  const int rodzaj = h.RodzajObliczen;
  const bool korekty = rodzaj == 3 && !dynamika;
  const int prety = std::max(0, h.LiczbaPretowSolvera);
  const int plaskie = std::max(0, h.LiczbaPlaskichSolvera);

  // Block size.
  if (!PlanujBloki(u, h.ZerowanyPrzyObliczeniach)) {
    okno.WierszeBloku(u.ROWS);
    Zakoncz(s, "BŁĄD", "Za mało pamięci lub", "Za duże pasmo");
    return false;
  }
  okno.WierszeBloku(u.ROWS);
  if (u.NEQ <= 0) return true;

  // Elements left out by the last iteration.
  std::vector<std::uint8_t> pominiete(static_cast<std::size_t>(prety + plaskie), 0);
  PlikRoboczy korekta;
  if (korekty && korekta.Otworz(s.PlikTymczasowy("Korekta.$$$"), tymczasowe::Korekta)) {
    TKorektaSztywnosci k{};
    for (int e = 0; e < prety + plaskie; ++e)
      if (korekta.Czytaj(e, &k)) pominiete[e] = k.Flagi[0] == 1;
  }

  if (dynamika && u.NB > 1) {
    Zakoncz(s, "INFORMACJA", "Za duże zadanie dla", "dynamiki");
    return false;
  }
  LicznikiElementow liczniki{prety, plaskie, h.LiczbaPodpor, 0};
  {
    PlikZadania egr(s.Plik("EGR"), 16);
    liczniki.rekordyEGR = egr.LiczbaRekordow();
  }
  const std::int64_t potrzeba = 40ll * u.NEQ * (static_cast<std::int64_t>(u.BAND) + u.NRHS + 1);
  if (!SprawdzMiejsceNaDysku(potrzeba, false, liczniki, s.DyskTymczasowy, s.SciezkaZadania(), okno)) {
    u.macierz.Zwolnij();
    return false;
  }
  PlikRoboczy plikA;
  // The blocks go to "A.$$$"; a file that cannot be written is a full disk.
  auto DyskPelny = [&] {
    plikA.ZamknijIUsun();
    Zakoncz(s, "BŁĄD", "Za mały dysk", TekstPotrzeby(potrzeba).c_str());
    return false;
  };
  if (u.NB > 1 && !plikA.Utworz(s.PlikTymczasowy("A.$$$"), kRozmiarRekorduMacierzy)) return DyskPelny();

  if (dynamika && static_cast<int>(u.masy.size()) < u.NEQ) u.masy.assign(u.NEQ, 0.0L);

  PlikRoboczy macBel, macPly, macPod, macWin, silWez;
  if (prety > 0) macBel.Otworz(s.PlikTymczasowy("MacBel.$$$"), tymczasowe::MacBel);
  if (plaskie > 0) macPly.Otworz(s.PlikTymczasowy("MacPly.$$$"), tymczasowe::MacPly);
  const bool podpory = static_cast<std::int64_t>(h.Solver324) + h.LiczbaSprezynPodloza + s.LiczbaPTX > 0;
  if (podpory) macPod.Otworz(s.PlikTymczasowy("MacPod.$$$"), tymczasowe::MacPod);
  const bool podloze = h.RodzajPodloza >= 1 && h.RodzajPodloza <= 3;
  if (podloze) macWin.Otworz(s.PlikTymczasowy("MacWin.$$$"), tymczasowe::MacWin);
  if (!dynamika) silWez.Otworz(s.PlikTymczasowy("SilWez.$$$"), tymczasowe::SilWez);
  const std::int64_t rekordyPod = macPod.Otwarty() ? macPod.LiczbaRekordow() : 0;

  const double calosc = std::max<double>(1.0, static_cast<double>(s.elementy.LiczbaElementowPostepu));
  const auto& przypadek = s.schemat;

  for (int Q = 1; Q <= u.NB; ++Q) {
    if (u.NB > 1) {
      okno.Postep(EtapObliczen::Agregacja, 0.0);
      okno.WlaczEtap(EtapObliczen::Agregacja,
                     "Agregacja bloku: " + std::to_string(Q) + "/" + std::to_string(u.NB));
    } else {
      okno.WlaczEtap(EtapObliczen::Agregacja, "");
    }
    okno.PrzetworzKomunikaty();
    int licznik = 0;
    if (!u.macierz.Wymiaruj(u.ROWS, u.BAND + u.NRHS)) {
      Zakoncz(s, "BŁĄD", "Za mało pamięci lub", "Za duże pasmo");
      return false;
    }
    Blok blok{u.macierz, (Q - 1) * u.ROWS, u.ROWS, u.BAND, u.NEQ};
    auto Postep = [&] {
      okno.Postep(EtapObliczen::Agregacja, licznik / calosc);
      okno.PrzetworzKomunikaty();
    };

    // Bars.
    TMacierzPreta bel;
    for (int i = 1; i <= prety; ++i) {
      ++licznik;
      if (!ZakresSpotykaBlok(s.elementy, licznik, Q, u.ROWS)) continue;
      if (!macBel.Czytaj(i - 1, &bel)) continue;
      Postep();
      const int n = std::min<int>(bel.StopnieWezla, 6);
      if (!StanSchematu::Flaga(przypadek.PretyWylaczone, i) && !pominiete[i - 1]) {
        const long double w = przypadek.WspolczynnikMaterialu(bel.Material);
        for (int r = 0; r < 2 * n; ++r) {
          const int ri = bel.Rownania[r];
          if (!blok.ZawieraRownanie(ri)) continue;
          for (int c = 0; c < 2 * n; ++c) blok.Dodaj(ri, bel.Rownania[c], bel.K[r][c].Wartosc() * w);
        }
      }
      if (dynamika && Q == 1) {
        for (int d = 0; d < 3 && d < n; ++d) {
          const int e1 = bel.Rownania[d], e2 = bel.Rownania[n + d];
          if (e1 > 0 && e1 <= u.NEQ) u.masy[e1 - 1] += bel.Masy[d].Wartosc();
          if (e2 > 0 && e2 <= u.NEQ) u.masy[e2 - 1] += bel.Masy[3 + d].Wartosc();
        }
      }
    }

    // Plane elements.
    if (plaskie > 0) {
      auto ply = std::make_unique<TMacierzPlaska>();
      for (int i = 1; i <= plaskie; ++i) {
        ++licznik;
        if (!ZakresSpotykaBlok(s.elementy, licznik, Q, u.ROWS)) continue;
        if (!macPly.Czytaj(i - 1, ply.get())) continue;
        Postep();
        const int m = std::min<int>(ply->LiczbaWezlow, 5);
        if (!StanSchematu::Flaga(przypadek.PlaskieWylaczone, i) && !pominiete[prety + i - 1]) {
          const long double w = przypadek.WspolczynnikMaterialu(ply->Material);
          for (int r = 0; r < 6 * m; ++r) {
            const int ri = ply->Rownania[r];
            if (!blok.ZawieraRownanie(ri)) continue;
            for (int c = 0; c < 6 * m; ++c) blok.Dodaj(ri, ply->Rownania[c], ply->K[r][c].Wartosc() * w);
          }
        }
        if (dynamika && Q == 1) {
          for (int k = 0; k < m; ++k)
            for (int d = 0; d < 3; ++d) {
              const int e = ply->Rownania[6 * k + d];
              if (e > 0 && e <= u.NEQ) u.masy[e - 1] += ply->Masy[3 * k + d].Wartosc();
            }
        }
      }
    }

    // Supports: every record in every block.
    if (podpory) {
      TElementPodpory pod;
      TKorektaSztywnosci kor{};
      for (std::int64_t k = 1; k <= rekordyPod; ++k) {
        ++licznik;
        if (!macPod.Czytaj(k - 1, &pod)) continue;
        std::uint8_t flagi[6] = {};
        if (korekty && korekta.Czytaj(prety + plaskie + k - 1, &kor)) {
          std::copy(kor.Flagi, kor.Flagi + 6, flagi);
          if (s.ZnacznikPrzemieszczen > 0 && h.TypModelu == 8) flagi[0] = flagi[1];
        }
        Postep();
        const int wezel = pod.Wezel;
        for (int d = 0; d < 6; ++d) {
          const bool podparty = wezel >= 1 && wezel <= static_cast<int>(przypadek.PodparcieWezla.size()) &&
                                przypadek.PodparcieWezla[wezel - 1][d] != 0;
          const int e = pod.Rownania[d];
          if (podparty && static_cast<std::int8_t>(flagi[d]) <= 0 && blok.ZawieraRownanie(e) && e <= u.NEQ)
            blok.Dodaj(e, e, pod.Sprezyny[d].Wartosc());
        }
      }
    }

    // Subsoil elements; in kind 3 their flags follow the support records.
    if (podloze) {
      TElementPodloza win;
      TKorektaSztywnosci kor{};
      std::int64_t nrKorekty = prety + plaskie + rekordyPod;
      for (int k = 1; k <= h.LiczbaPodlozySolvera; ++k) {
        ++licznik;
        if (!macWin.Czytaj(k - 1, &win)) continue;
        std::uint8_t flagi[16] = {};
        if (korekty && s.LicznikIteracji > 0 && korekta.Czytaj(nrKorekty, &kor))
          std::copy(kor.Flagi, kor.Flagi + 16, flagi);
        ++nrKorekty;
        Postep();
        if (StanSchematu::Flaga(przypadek.PodlozeWylaczone, std::abs(static_cast<std::int64_t>(win.Element)))) continue;
        long double bloki[5][3][3];
        SztywnoscPodlozaWezlow(win, flagi, bloki);
        for (int w = 0; w < std::min<int>(win.LiczbaWezlow, 5); ++w)
          for (int i = 0; i < 3; ++i) {
            const int ei = win.Rownania[w][i];
            if (!blok.ZawieraRownanie(ei)) continue;
            for (int j = 0; j < 3; ++j) blok.Dodaj(ei, win.Rownania[w][j], bloki[w][i][j]);
          }
      }
    }

    if (dynamika) {
      // Masses of the model: kg, in tonnes here.
      PlikZadania mas(s.Plik("MAS"), 8);
      std::vector<std::uint8_t> b;
      mas.CzytajSurowe(b);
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
      u.sumaPrzekatnej = 0;
      u.niezeroweNaPrzekatnej = 0;
      u.dodatnieMasy = 0;
      for (int e = 1; e <= u.NEQ; ++e) {
        const long double d = u.macierz(e, 1);
        u.sumaPrzekatnej += d;
        if (d != 0) ++u.niezeroweNaPrzekatnej;
        if (u.masy[e - 1] > 0) ++u.dodatnieMasy;
      }
    } else if (silWez.Otwarty()) {
      // Loads.
      const std::int64_t rekordy =
          s.elementy.RekordySilWez >= 0 ? std::min(s.elementy.RekordySilWez, silWez.LiczbaRekordow()) : silWez.LiczbaRekordow();
      const bool wszystkieSchematy = rodzaj == 0 && h.RodzajPodloza != 1;
      TSilaWezlowa sila;
      for (std::int64_t r = 0; r < rekordy; ++r) {
        if (!silWez.Czytaj(r, &sila)) break;
        int kolumna;
        if (wszystkieSchematy) {
          kolumna = sila.Schemat;
          if (kolumna < 1 || kolumna > u.NRHS) continue;
        } else {
          if (sila.Schemat != s.BiezacySchemat) continue;
          kolumna = 1;
        }
        for (int d = 0; d < 6; ++d) {
          const int e = sila.Rownania[d];
          if (blok.ZawieraRownanie(e) && e <= u.NEQ) u.macierz(e - blok.ROW0, u.BAND + kolumna) += sila.Sily[d].Wartosc();
        }
      }
    }

    // A degree of freedom without stiffness.
    const int ostatni = std::min(u.ROWS, u.NEQ - blok.ROW0);
    for (int r = 1; r <= ostatni; ++r)
      if (u.macierz(r, 1) == 0) u.macierz(r, 1) = kPrzekatnaBezSztywnosci;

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

}  // namespace

}  // namespace qd6::kalder
