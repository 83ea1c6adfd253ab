#include "solver/prety/wyniki_schematu.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "common/rekordy_podpor.h"
#include "common/rekordy_solvera.h"
#include "common/rekordy_wynikow.h"
#include "common/rodzaj_obliczen.h"
#include "common/typ_modelu.h"
#include "solver/arena_pamieci.h"
#include "solver/macierz_pasmowa.h"
#include "solver/plik_roboczy.h"
#include "solver/pliki_tymczasowe.h"
#include "solver/prety/dane_pretow.h"
#include "solver/procedury_numeryczne.h"
#include "solver/rekordy_robocze.h"
#include "solver/tablice_wezlow.h"
#include "solver/transformacje.h"
#include "solver/watki.h"

namespace qd6::kalder {

namespace {

// A result file held whole in memory while a stage fills its blocks, and
// written back once (through a temporary file) when it changed. The copy
// lives in the run's arena: memory the run touched before (the factor's,
// freed by now), not fresh heap pages at every pass. A damaged file (a
// part record at its end) is taken as empty, a missing one too.
template <class T>
struct PlikWynikow {
  PlikZadania plik;
  int obiektow;
  WektorAreny<T> dane;
  bool zmieniony = false;
  PlikWynikow(const std::string& nazwa, int n) : plik(nazwa, sizeof(T)), obiektow(n) {
    std::int64_t ile = 0;
    if (plik.LiczbaRekordow(ile) != StanPliku::Ok || ile <= 0) return;
    dane.resize(static_cast<std::size_t>(ile));
    if (plik.CzytajZakres(0, ile, dane.data()) != StanPliku::Ok) dane.clear();
  }
  // Block v (1-based); with `rosnie` a short file grows with zero records,
  // otherwise a block beyond its end gives nullptr.
  T* Blok(int v, bool rosnie = false) {
    if (v < 1 || obiektow <= 0) return nullptr;
    const std::size_t od = static_cast<std::size_t>(v - 1) * obiektow;
    if (dane.size() < od + obiektow) {
      if (!rosnie) return nullptr;
      dane.resize(od + obiektow, T{});
    }
    zmieniony = true;
    return dane.data() + od;
  }
  bool Zapisz() const {
    return !zmieniony || plik.ZapiszWszystkie(std::span<const T>(dane.data(), dane.size())) == StanPliku::Ok;
  }
};

// The displacement vectors of the pass, one per case.
struct Przemieszczenia {
  int NEQ = 0;
  std::vector<WektorAreny<long double>> wektory;
  bool Czytaj(const Solver& s, int liczba) {
    NEQ = std::max(0, s.Naglowek().LiczbaRownan);
    wektory.assign(static_cast<std::size_t>(std::max(0, liczba)), WektorAreny<long double>(NEQ, 0.0L));
    if (NEQ == 0) return true;
    PlikRoboczy disp;
    if (!disp.Otworz(s.PlikTymczasowy("Disp.$$$"), tymczasowe::Disp)) return false;
    const int rekordy = RekordowNaWiersz(NEQ);
    for (int i = 0; i < liczba; ++i)
      if (!CzytajTabliceBlokami(disp, wektory[i].data(), NEQ, static_cast<std::int64_t>(i) * rekordy)) return false;
    return true;
  }
  long double U(int i, std::int32_t e) const { return e >= 1 && e <= NEQ ? wektory[i][e - 1] : 0.0L; }
};

// The iteration states of the non-linear run, one record per element.
struct StanyIteracji {
  PlikRoboczy plik;
  bool Czytaj(std::int64_t nr, TKorektaSztywnosci& k) const {
    k = TKorektaSztywnosci{};
    return plik.Otwarty() && plik.Czytaj(nr, &k);
  }
};

void Postep(Solver& s, std::int64_t& licznik, std::int64_t calosc) {
  ++licznik;
  s.Okno().Postep(EtapObliczen::SilyWewnetrzne, static_cast<double>(licznik) / std::max<std::int64_t>(1, calosc));
  s.Okno().PrzetworzKomunikaty();
}

// Supports of the run in .SWR order: (model node, turn about Z).
std::vector<std::pair<std::int32_t, float>> ListaPodpor(const Solver& s) {
  std::vector<std::pair<std::int32_t, float>> lista;
  std::vector<TPodpora> pod;
  CzytajWejscie(s, "POD", pod);
  const std::size_t ile = std::min<std::size_t>(pod.size(), static_cast<std::size_t>(std::max(0, s.Naglowek().LiczbaPodpor)));
  // The turn about Z is written only where it turned the support's axes
  // (a node system of its own, models 8 to 10).
  const bool obrot = TypModelu(s.Naglowek()) >= TypModeluZadania::Tarcza && TypModelu(s.Naglowek()) <= TypModeluZadania::Powloka;
  for (std::size_t k = 0; k < ile; ++k)
    if (s.wezly.WezelSolvera(pod[k].Wezel) > 0)
      lista.emplace_back(pod[k].Wezel, obrot && pod[k].Scienna != 0 ? pod[k].Kat : 0.0f);
  std::vector<TOpisPodpory> ptx;
  CzytajWejscie(s, "PTX", ptx);
  for (const auto& t : ptx)
    if (s.wezly.WezelSolvera(t.Wezel) > 0) lista.emplace_back(t.Wezel, 0.0f);
  return lista;
}

// The case's factor of the material of every bar (.BES order), then of
// every plane element (.PLS order), as the assembly applies it. Without
// materials the element records name material 1.
std::vector<double> MnoznikiMaterialowElementow(const Solver& s, int prety, int plaskie) {
  std::vector<double> w(static_cast<std::size_t>(prety) + plaskie, 1.0);
  const bool bezMaterialow = PlikZadania(s.Plik("MAT"), sizeof(TMaterial)).LiczbaRekordow() <= 0;
  auto Mnoznik = [&](int material) { return s.schemat.WspolczynnikMaterialu(bezMaterialow ? 1 : material); };
  if (prety > 0) {
    std::vector<TDaneSolveraBES> bes;
    CzytajWejscie(s, "BES", bes);
    for (int b = 0; b < prety && b < static_cast<int>(bes.size()); ++b) w[b] = Mnoznik(bes[b].Dane.Material);
  }
  if (plaskie > 0) {
    std::vector<TDaneSolveraPLS> pls;
    CzytajWejscie(s, "PLS", pls);
    for (int e = 0; e < plaskie && e < static_cast<int>(pls.size()); ++e)
      w[static_cast<std::size_t>(prety) + e] = Mnoznik(pls[e].Dane.Material);
  }
  return w;
}

}  // namespace

bool PrzygotujPodpory(Solver& s) {
  if (!PrzygotujTabliceWezlow(s)) return false;
  const TNaglowekZadania& h = s.Naglowek();
  const int schematy = std::max(1, h.LiczbaSchematow);
  if (h.LiczbaPretowSolvera > 0) {
    const std::size_t zera = static_cast<std::size_t>(h.LiczbaPretowSolvera) * schematy;
    if (PlikZadania(s.Plik("SWB"), sizeof(TWynikPreta)).ZapiszZera(zera) != StanPliku::Ok) return false;
  }
  if (h.LiczbaPlaskichSolvera > 0) {
    const std::size_t zera = static_cast<std::size_t>(h.LiczbaPlaskichSolvera) * schematy;
    if (PlikZadania(s.Plik("SWP"), sizeof(TWynikPlaskiego)).ZapiszZera(zera) != StanPliku::Ok) return false;
  }
  const auto lista = ListaPodpor(s);
  // The count of each kind: the .POD supports first, the .PTX ones after.
  {
    std::vector<TPodpora> pod;
    CzytajWejscie(s, "POD", pod);
    const std::size_t ile = std::min<std::size_t>(pod.size(), static_cast<std::size_t>(std::max(0, h.LiczbaPodpor)));
    std::int32_t npod = 0;
    for (std::size_t k = 0; k < ile; ++k)
      if (s.wezly.WezelSolvera(pod[k].Wezel) > 0) ++npod;
    s.Naglowek().Solver324 = npod;
    s.LiczbaPTX = static_cast<int>(lista.size()) - npod;
  }
  if (!lista.empty()) {
    std::vector<TWynikReakcji> blok;
    blok.reserve(lista.size() * schematy);
    for (int v = 0; v < schematy; ++v)
      for (const auto& [wezel, kat] : lista) {
        TWynikReakcji r{};
        r.Wezel = wezel;
        r.KatPodpory = kat;
        blok.push_back(r);
      }
    if (PlikZadania(s.Plik("SWR"), sizeof(TWynikReakcji)).ZapiszWszystkie(blok) != StanPliku::Ok) return false;
  }
  if (h.LiczbaPodlozySolvera > 0)
    if (PlikZadania(s.Plik("SWG"), sizeof(TWynikPodloza)).ZapiszWszystkie(std::vector<TWynikPodloza>{}) != StanPliku::Ok)
      return false;
  return true;
}

namespace {

// One block of node results from a vector by equation: every node
// direction takes its equation's value, turned to global axes.
std::vector<TWynikSchematu> BlokWezlow(Solver& s, const std::function<long double(std::int32_t)>& wartosc) {
  const int wezly = static_cast<int>(s.wezly.Wspolrzedne.size());
  std::vector<TWynikSchematu> blok(static_cast<std::size_t>(wezly), TWynikSchematu{});
  for (int n = 1; n <= wezly; ++n) {
    long double w[6];
    for (int c = 0; c < 6; ++c) w[c] = wartosc(s.wezly.Rownania[n - 1][c]);
    if (!s.wezly.UkladWezla.empty() && s.wezly.UkladWezla[n - 1] > 0) {
      Macierz3 M;  // columns: the node's axes
      TransformacjaKoncaElementu(s, n, M);
      Obroc(M, w, w);
      Obroc(M, w + 3, w + 3);
    }
    for (int c = 0; c < 6; ++c) blok[n - 1].Przemieszczenia[c] = static_cast<double>(w[c]);
  }
  return blok;
}

}  // namespace

bool ZapiszPrzemieszczenia(Solver& s, int liczba) {
  Przemieszczenia u;
  if (!u.Czytaj(s, liczba)) return false;
  Jednostkowa(s.MacierzElementu);
  if (s.BiezacySchemat == 1 && PlikZadania(s.Plik("PRS"), sizeof(TWynikSchematu)).Usun() != StanPliku::Ok)
    return PrzerwijObliczenia(s, "BŁĄD", "Błąd zapisu pliku", "PRS");
  PlikWynikow<TWynikSchematu> prs(s.Plik("PRS"), static_cast<int>(s.wezly.Wspolrzedne.size()));
  for (int i = 0; i < liczba; ++i) {
    const auto blok = BlokWezlow(s, [&](std::int32_t e) { return u.U(i, e); });
    TWynikSchematu* cel = prs.Blok(s.BiezacySchemat + i, true);
    if (!cel) return false;
    std::copy(blok.begin(), blok.end(), cel);
  }
  return prs.Zapisz();
}

bool ZapiszPostacieDrgan(Solver& s, const std::vector<std::vector<long double>>& postacie) {
  Jednostkowa(s.MacierzElementu);
  std::vector<TWynikSchematu> wszystkie;
  for (const auto& p : postacie) {
    const auto blok = BlokWezlow(s, [&](std::int32_t e) {
      return e >= 1 && e <= static_cast<std::int32_t>(p.size()) ? p[e - 1] : 0.0L;
    });
    wszystkie.insert(wszystkie.end(), blok.begin(), blok.end());
  }
  return PlikZadania(s.Plik("PRD"), sizeof(TWynikSchematu)).ZapiszWszystkie(wszystkie) == StanPliku::Ok;
}

namespace {

// What the stages of the case results share: the run's counts, the
// displacements of the cases, the iteration states, the progress count,
// the material factors, the support records and the bar results, which the
// subsoil of bars adds to.
struct WynikiPrzebiegu {
  Solver& s;
  const TNaglowekZadania& h;
  int status, liczba, w0, prety, plaskie, npod, podpory, podloza;
  RodzajObliczenZadania rodzaj;
  Przemieszczenia u;
  StanyIteracji stany;
  std::int64_t licznik = 0, calosc = 0;
  std::vector<double> mnozniki;
  PlikWynikow<TWynikPreta> swb;
  std::vector<TElementPodpory> pod;

  WynikiPrzebiegu(Solver& s_, int status_, int liczba_)
      : s(s_),
        h(s_.Naglowek()),
        status(status_),
        liczba(liczba_),
        w0(s_.BiezacySchemat),
        prety(std::max(0, h.LiczbaPretowSolvera)),
        plaskie(std::max(0, h.LiczbaPlaskichSolvera)),
        npod(std::max(0, h.Solver324)),
        podpory(npod + s_.LiczbaPTX),
        podloza(std::max(0, h.LiczbaPodlozySolvera)),
        rodzaj(RodzajObliczen(h)),
        swb(s_.Plik("SWB"), prety) {}
  void Postep() { kalder::Postep(s, licznik, calosc); }
  // The iteration state of element record nr; a zero record outside the
  // non-linear run and second order with non-linear supports.
  void Stan(std::int64_t nr, TKorektaSztywnosci& k) const {
    if (rodzaj == RodzajObliczenZadania::StatykaNieliniowa || s.StanyPodpor) stany.Czytaj(nr, k);
  }
};

// The end forces of the bars, case by case: the stiffness rows times the
// displacements, added to the fixed-end forces already in the block.
bool SilyPretow(WynikiPrzebiegu& w) {
  Solver& s = w.s;
  const TNaglowekZadania& h = w.h;
  const int status = w.status, liczba = w.liczba, w0 = w.w0, prety = w.prety;
  const RodzajObliczenZadania rodzaj = w.rodzaj;
  const Przemieszczenia& u = w.u;
  TKorektaSztywnosci k{};
  if (prety <= 0) return true;
  std::vector<TWynikowaPreta> bsw;
  PlikRoboczy plik;
  bsw.resize(static_cast<std::size_t>(prety));
  if (!plik.Otworz(s.PlikTymczasowy("MacBSW.$$$"), tymczasowe::MacBSW) || !plik.Czytaj(0, bsw.data(), prety))
    return false;
  const bool kratownica = TypModelu(h) == TypModeluZadania::KrataPlaska || TypModelu(h) == TypModeluZadania::Krata3D;
  for (int i = 0; i < liczba; ++i) {
    TWynikPreta* blok = w.swb.Blok(w0 + i);
    if (!blok) return false;
    for (int b = 0; b < prety; ++b) {
      w.Postep();
      w.Stan(b, k);
      if (StanSchematu::Flaga(s.schemat.PretyWylaczone, b + 1)) continue;
      TWynikPreta& r = blok[b];
      const TWynikowaPreta& m = bsw[b];
      if (rodzaj == RodzajObliczenZadania::StatykaNieliniowa && k.Flagi[0] == 1) {
        r.SilyPoczatek[0] = k.Sily[0];
        r.SilyKoniec[0] = -r.SilyPoczatek[0];
        continue;
      }
      const long double mnoznik = w.mnozniki[b];
      if (kratownica) {
        long double suma = 0;
        for (int c = 0; c < 6; ++c) suma += m.A[0][c].Wartosc() * u.U(i, m.Rownania[c]);
        r.SilyPoczatek[0] -= static_cast<double>(mnoznik * suma);
        r.SilyKoniec[0] = -r.SilyPoczatek[0];
        continue;
      }
      if (rodzaj >= RodzajObliczenZadania::DrugiRzad && status == -1) {
        std::fill(std::begin(r.ObciazeniaPrzesla), std::end(r.ObciazeniaPrzesla), 0.0);
        std::fill(std::begin(r.SilyPoczatek), std::end(r.SilyPoczatek), 0.0);
        std::fill(std::begin(r.SilyKoniec), std::end(r.SilyKoniec), 0.0);
        continue;
      }
      long double uu[12];
      for (int c = 0; c < 12; ++c) uu[c] = u.U(i, m.Rownania[c]);
      for (int j = 0; j < 12; ++j) {
        long double suma = 0;
        for (int c = 0; c < 12; ++c) suma += m.A[j][c].Wartosc() * uu[c];
        double& d = j < 6 ? r.SilyPoczatek[j] : r.SilyKoniec[j - 6];
        d += static_cast<double>(mnoznik * suma);
      }
    }
  }
  return true;
}

// Plane elements: stresses, moments and shear forces from the rows of 30
// values of the stress records. Each element's results depend on its own
// record alone: the elements are worked on the run's threads in parts, a
// batch of parts at a time, the progress bar moving after each batch.
constexpr int kPlaskichWCzesciWynikow = 256;
constexpr int kPlaskichWPaczceWynikow = 32 * kPlaskichWCzesciWynikow;

bool WynikiPlaskich(WynikiPrzebiegu& w) {
  Solver& s = w.s;
  const TNaglowekZadania& h = w.h;
  const int liczba = w.liczba, w0 = w.w0, prety = w.prety, plaskie = w.plaskie;
  const RodzajObliczenZadania rodzaj = w.rodzaj;
  const Przemieszczenia& u = w.u;
  if (plaskie <= 0) return true;
  PlikRoboczy plik;
  if (!plik.Otworz(s.PlikTymczasowy("MacPSW.$$$"), tymczasowe::MacPSW)) return false;
  PlikWynikow<TWynikPlaskiego> swp(s.Plik("SWP"), plaskie);
  const int watki = s.Watki();
  for (int i = 0; i < liczba; ++i) {
    TWynikPlaskiego* blok = swp.Blok(w0 + i);
    if (!blok) return false;
    // Element e of case i into blok[e]; false when its record cannot be read.
    auto Element = [&](int e, std::uint8_t* bufor) {
      TKorektaSztywnosci k{};
      w.Stan(prety + e, k);
      if (!plik.Czytaj(e, bufor)) return false;
      if (StanSchematu::Flaga(s.schemat.PlaskieWylaczone, e + 1)) return true;
      TWynikPlaskiego& r = blok[e];
      if (rodzaj == RodzajObliczenZadania::StatykaNieliniowa && k.Flagi[0] == 1) {
        std::fill(std::begin(r.Naprezenia), std::end(r.Naprezenia), 0.0);
        return true;
      }
      auto Wiersz = [&](int w, int c) {  // row w (1-based), column c (0-based)
        Extended10 x;
        std::memcpy(x.bajty, bufor + 300 * (w - 1) + 10 * c, 10);
        return x.Wartosc();
      };
      Macierz3 B;
      for (int a = 0; a < 3; ++a)
        for (int c = 0; c < 3; ++c) {
          Extended10 x;
          std::memcpy(x.bajty, bufor + 3600 + 10 * (3 * a + c), 10);
          B[a][c] = x.Wartosc();
        }
      std::int32_t rown[30];
      std::memcpy(rown, bufor + 3692, sizeof(rown));
      const int nn = std::min<int>(bufor[3812], 5);
      const bool usrednienie = bufor[3813] != 0;
      long double uu[30] = {};
      for (int c = 0; c < 6 * nn; ++c) uu[c] = u.U(i, rown[c]);
      const long double mnoznik = w.mnozniki[static_cast<std::size_t>(prety) + e];
      // A term of a zero displacement (a held or absent degree of freedom:
      // half of a plate's) is left out: it adds a zero to a sum that starts
      // at +0 and so is never -0, which changes no bit of it.
      auto Iloczyn = [&](int w, const long double* x) {
        long double suma = 0;
        for (int c = 0; c < 6 * nn; ++c)
          if (x[c] != 0) suma += Wiersz(w, c) * x[c];
        return mnoznik * suma;
      };
      auto D = [&](int j) -> double& { return j < 4 ? r.Naprezenia[j] : j < 7 ? r.Momenty[j - 4] : r.SilyPoprzeczne[j - 7]; };
      if (TypModelu(h) == TypModeluZadania::OsiowaSymetria || TypModelu(h) == TypModeluZadania::Tarcza) {
        for (int w = 1; w <= 4; ++w) D(w - 1) += static_cast<double>(Iloczyn(w, uu));
      } else if (TypModelu(h) == TypModeluZadania::Plyta || TypModelu(h) == TypModeluZadania::Powloka) {
        if (TypModelu(h) == TypModeluZadania::Powloka)
          for (int w = 1; w <= 4; ++w) D(w - 1) += static_cast<double>(Iloczyn(w, uu));
        const int od = TypModelu(h) == TypModeluZadania::Plyta ? 4 : 5;
        long double mm[3];
        // Initial moments (temperature, imposed curvature) stand in d4..d6 for
        // plates and shells alike; the kernel's moment rows start at od.
        for (int w = od; w < od + 3; ++w) mm[w - od] = static_cast<double>(D(4 + w - od)) - Iloczyn(w, uu);
        if (TypModelu(h) == TypModeluZadania::Plyta) {
          // mx, my, mxy in element axes turned to the result axes.
          const long double T[2][2] = {{mm[0], mm[2]}, {mm[2], mm[1]}};
          long double Tp[2][2];
          for (int a = 0; a < 2; ++a)
            for (int c = 0; c < 2; ++c) {
              long double suma = 0;
              for (int p = 0; p < 2; ++p)
                for (int q = 0; q < 2; ++q) suma += B[p][a] * T[p][q] * B[q][c];
              Tp[a][c] = suma;
            }
          D(4) = static_cast<double>(Tp[0][0]);
          D(5) = static_cast<double>(Tp[1][1]);
          D(6) = static_cast<double>(-Tp[0][1]);
          for (int kk = 1; kk <= nn; ++kk) D(6 + kk) += static_cast<double>(Iloczyn(7 + kk, uu));
        } else {
          // Shells keep the twisting moment with the sign plates use.
          D(4) = static_cast<double>(mm[0]);
          D(5) = static_cast<double>(mm[1]);
          D(6) = static_cast<double>(-mm[2]);
          long double vv[30] = {};
          for (int n = 0; n < nn; ++n)
            for (int g = 0; g < 2; ++g) {
              long double x[3] = {uu[6 * n + 3 * g], uu[6 * n + 3 * g + 1], uu[6 * n + 3 * g + 2]};
              Obroc(B, x, x);
              std::copy(x, x + 3, vv + 6 * n + 3 * g);
            }
          for (int n = 0; n < nn; ++n) vv[6 * n] = vv[6 * n + 1] = vv[6 * n + 5] = 0;
          for (int kk = 1; kk <= nn; ++kk) D(6 + kk) += static_cast<double>(Iloczyn(7 + kk, vv));
        }
        if (usrednienie) {
          const double a = (D(4) + D(5)) / 2;
          D(4) = 1.1 * a;
          D(5) = a;
        }
      }
      return true;
    };
    for (int od = 0; od < plaskie; od += kPlaskichWPaczceWynikow) {
      const int ile = std::min(kPlaskichWPaczceWynikow, plaskie - od);
      std::atomic<bool> blad{false};
      Rownolegle(watki, (ile + kPlaskichWCzesciWynikow - 1) / kPlaskichWCzesciWynikow, [&](std::int64_t c) {
        std::vector<std::uint8_t> bufor(tymczasowe::MacPSW);
        const int e0 = od + static_cast<int>(c) * kPlaskichWCzesciWynikow;
        const int e1 = std::min(od + ile, e0 + kPlaskichWCzesciWynikow);
        for (int e = e0; e < e1 && !blad; ++e)
          if (!Element(e, bufor.data())) blad = true;
      });
      if (blad) return false;
      w.licznik += ile - 1;
      w.Postep();
    }
  }
  if (!swp.Zapisz()) return false;
  return true;
}

// The reactions of the supports; in the non-linear run a support the
// iteration freed or held keeps the iteration's force and state.
bool ReakcjePodpor(WynikiPrzebiegu& w) {
  Solver& s = w.s;
  const TNaglowekZadania& h = w.h;
  const int liczba = w.liczba, w0 = w.w0, prety = w.prety, plaskie = w.plaskie, npod = w.npod, podpory = w.podpory;
  const RodzajObliczenZadania rodzaj = w.rodzaj;
  const Przemieszczenia& u = w.u;
  TKorektaSztywnosci k{};
  if (!(podpory > 0 && static_cast<int>(w.pod.size()) >= podpory)) return true;
  PlikWynikow<TWynikReakcji> swr(s.Plik("SWR"), podpory);
  const auto& aktywne = s.schemat.PodparcieWezla;
  for (int i = 0; i < liczba; ++i) {
    TWynikReakcji* blok = swr.Blok(w0 + i);
    if (!blok) return false;
    for (int p = 0; p < podpory; ++p) {
      if (p < npod) w.Postep();
      w.Stan(prety + plaskie + p, k);
      if (rodzaj == RodzajObliczenZadania::StatykaNieliniowa && TypModelu(h) == TypModeluZadania::Tarcza &&
          s.ZnacznikPrzemieszczen > 0)
        k.Flagi[0] = k.Flagi[1];
      const TElementPodpory& e = w.pod[p];
      TWynikReakcji& r = blok[p];
      for (int c = 0; c < 6; ++c) {
        const bool trzyma = e.Wezel >= 1 && e.Wezel <= static_cast<int>(aktywne.size()) && aktywne[e.Wezel - 1][c] != 0;
        if (!trzyma || e.Rownania[c] <= 0) {
          r.Reakcje[c] = 0;
          continue;
        }
        const long double uc = u.U(i, e.Rownania[c]);
        if (s.StanyPodpor && k.Flagi[c] > 0 && k.Flagi[c] != 255) {
          r.Reakcje[c] = k.Sily[c];
          r.Stan[c] = k.Sily[c] == 0 ? 1 : (k.Flagi[c] == 1 ? 2 : 3);
        } else {
          r.Reakcje[c] -= static_cast<double>(e.Sprezyny[c].Wartosc() * uc);
          r.Stan[c] = s.StanyPodpor && k.Flagi[c] == 255 ? 2 : 1;
        }
      }
    }
  }
  if (!swr.Zapisz()) return false;
  return true;
}

// The node springs of the layered subsoil, one block per case.
bool ReakcjeSprezynPodloza(WynikiPrzebiegu& w) {
  Solver& s = w.s;
  const TNaglowekZadania& h = w.h;
  const int liczba = w.liczba, w0 = w.w0, podpory = w.podpory;
  const Przemieszczenia& u = w.u;
  if (!(h.LiczbaSprezynPodloza > 0 && static_cast<int>(w.pod.size()) >= podpory + h.LiczbaSprezynPodloza)) return true;
  std::vector<TWarstwaPodloza> wgr;
  CzytajWejscie(s, "WGR", wgr);
  std::vector<const TWarstwaPodloza*> wRun;
  for (const auto& warstwa : wgr)
    if (s.wezly.WezelSolvera(warstwa.Wezel) > 0) wRun.push_back(&warstwa);
  if (w0 == 1 && PlikZadania(s.Plik("SWZ"), sizeof(TWynikDodatkowy)).Usun() != StanPliku::Ok)
    return PrzerwijObliczenia(s, "BŁĄD", "Błąd zapisu pliku", "SWZ");
  PlikWynikow<TWynikDodatkowy> swz(s.Plik("SWZ"), h.LiczbaSprezynPodloza);
  for (int i = 0; i < liczba; ++i) {
    TWynikDodatkowy* blok = swz.Blok(w0 + i, true);
    if (!blok) return false;
    std::fill(blok, blok + h.LiczbaSprezynPodloza, TWynikDodatkowy{});
    for (int j = 0; j < h.LiczbaSprezynPodloza && j < static_cast<int>(wRun.size()); ++j) {
      const TElementPodpory& e = w.pod[podpory + j];
      blok[j].Wezel = wRun[j]->Wezel;
      blok[j].Reakcja = static_cast<double>(-e.Sprezyny[2].Wartosc() * u.U(i, e.Rownania[2]));
      blok[j].Pole = wRun[j]->Pole;
    }
  }
  if (!swz.Zapisz()) return false;
  return true;
}

// The forces of the subsoil elements; under a bar they also go into the
// bar's end forces and span loads.
bool SilyPodloza(WynikiPrzebiegu& w) {
  Solver& s = w.s;
  const TNaglowekZadania& h = w.h;
  const int liczba = w.liczba, w0 = w.w0, prety = w.prety, plaskie = w.plaskie, podloza = w.podloza;
  const RodzajObliczenZadania rodzaj = w.rodzaj;
  const Przemieszczenia& u = w.u;
  TKorektaSztywnosci k{};
  if (podloza <= 0) return true;
  PlikRoboczy plik;
  if (!plik.Otworz(s.PlikTymczasowy("MacWin.$$$"), tymczasowe::MacWin)) return true;
  std::vector<double> glebokosci;
  if (h.RodzajPodloza == 1) {
    std::vector<std::uint8_t> b;
    if (PlikZadania(s.PlikTymczasowy("Hmax.$$$"), 8).CzytajSurowe(b) != StanPliku::Ok)
      return PrzerwijObliczenia(s, "BŁĄD", "Błąd odczytu pliku", "Hmax.$$$");
    glebokosci.resize(b.size() / 8);
    if (!glebokosci.empty()) std::memcpy(glebokosci.data(), b.data(), glebokosci.size() * 8);
    // A temp file left behind goes with the run's other temp files.
    static_cast<void>(PlikZadania(s.PlikTymczasowy("Hmax.$$$"), 8).Usun());  // clean-up: the run's temp files go at its end
  }
  std::vector<TPodlozeElementu> egr;
  // The subsoil stage of this run read the file whole or stopped the run.
  static_cast<void>(PlikZadania(s.Plik("EGR"), sizeof(TPodlozeElementu)).CzytajWszystkie(egr));  // read whole or the run stopped before
  PlikWynikow<TWynikPodloza> swg(s.Plik("SWG"), podloza);
  std::vector<std::uint8_t> bufor(tymczasowe::MacWin);
  for (int i = 0; i < liczba; ++i) {
    TWynikPreta* blokB = prety > 0 ? w.swb.Blok(w0 + i) : nullptr;
    TWynikPodloza* blok = swg.Blok(w0 + i, true);
    if (!blok) return false;
    std::fill(blok, blok + podloza, TWynikPodloza{});
    for (int e = 0; e < podloza; ++e) {
      w.Postep();
      w.Stan(prety + plaskie + static_cast<std::int64_t>(w.pod.size()) + e, k);
      if (!plik.Czytaj(e, bufor.data())) break;
      TElementPodloza el{};
      std::memcpy(&el, bufor.data(), sizeof(el));
      std::int32_t pola[3];
      std::memcpy(pola, bufor.data() + 288, sizeof(pola));
      double dlugosc;
      std::memcpy(&dlugosc, bufor.data() + 304, 8);
      const int nn = std::min<int>(el.LiczbaWezlow, 5);
      long double sp[5][3];
      for (int n = 0; n < 5; ++n)
        for (int c = 0; c < 3; ++c) sp[n][c] = el.Sprezyny[n][c].Wartosc();
      if (h.TylkoTarcza)
        for (int n = 0; n < 2; ++n) sp[n][0] /= 2, sp[n][1] /= 2;
      TWynikPodloza& r = blok[e];
      const bool wylaczone = StanSchematu::Flaga(s.schemat.PodlozeWylaczone, std::abs(static_cast<std::int64_t>(pola[0])));
      // Two-node records are bars on subsoil in bar models and shell
      // ribs, sides of elements in walls, axisymmetric solids and shells
      // worked as walls.
      const bool pretowy = nn == 2 && (TypModelu(h) <= TypModeluZadania::Rama3D || (TypModelu(h) == TypModeluZadania::Powloka && h.TylkoTarcza == 0));
      r.Rodzaj = pretowy ? PodlozePreta : (nn == 2 ? PodlozeKrawedzi : PodlozeElementu);
      for (int n = 0; n < nn; ++n) {
        Macierz3 M;
        for (int a = 0; a < 3; ++a)
          for (int c = 0; c < 3; ++c) M[a][c] = el.Transformacje[n][a][c].Wartosc();
        if (!wylaczone) {
          long double x[3] = {u.U(i, el.Rownania[n][0]), u.U(i, el.Rownania[n][1]), u.U(i, el.Rownania[n][2])};
          Obroc(M, x, x);
          for (int c = 0; c < 3; ++c) r.Sily[3 * n + c] = static_cast<float>(-sp[n][c] * x[c]);
          // Positive is compression on either side of a shell.
          if (bufor[300] == 255)
            for (int c = 0; c < 3; ++c) r.Sily[3 * n + c] = -r.Sily[3 * n + c];
          if (rodzaj == RodzajObliczenZadania::StatykaNieliniowa) {
            // The normal component: 2 of a two-node record, 3 of a
            // plane-element record.
            const int normalna = nn == 2 ? 1 : 2;
            for (int c = 0; c < 3; ++c) {
              const int j = 3 * n + c;
              if (k.Flagi[j] != 1) continue;
              r.Sily[j] = static_cast<float>(-k.Sily[j]);
              if (!egr.empty()) r.Stany[j] = c == normalna ? (r.Sily[j] == 0 ? 1 : 2) : (r.Sily[j] != 0 ? 3 : 0);
            }
          }
        }
        for (int a = 0; a < 3; ++a)
          for (int c = 0; c < 3; ++c) r.Obroty[n][3 * a + c] = static_cast<double>(M[a][c]);
      }
      // All five contact areas: a plane element's by node, a bar's by
      // component (along x', y', z'), so a bar's third one lies past its
      // two nodes and the pressure across z' needs it.
      for (int n = 0; n < 5; ++n) r.Pola[n] = static_cast<double>(el.Pola[n].Wartosc());
      // The .EGR model number, positive.
      r.Element = std::abs(pola[0]);
      r.Pole4 = pola[1];
      r.Pole8 = pola[2];
      if (h.TylkoTarcza) r.Sily[1] = -r.Sily[1], r.Sily[4] = -r.Sily[4];
      if (h.RodzajPodloza == 1 && e < static_cast<int>(glebokosci.size())) r.Glebokosc = glebokosci[e];
      if (pretowy && blokB && h.RodzajPodloza > 2 && dlugosc > 0) {
        const std::int32_t b = std::abs(pola[0]);
        if (b >= 1 && b <= prety) {
          TWynikPreta& p = blokB[b - 1];
          const double f1[3] = {r.Sily[0], r.Sily[1], r.Sily[2]}, f2[3] = {r.Sily[3], r.Sily[4], r.Sily[5]};
          const double L = dlugosc;
          p.SilyPoczatek[0] += f1[0], p.SilyPoczatek[1] -= f1[1], p.SilyPoczatek[2] -= f1[2];
          p.SilyKoniec[0] += f2[0], p.SilyKoniec[1] -= f2[1], p.SilyKoniec[2] -= f2[2];
          p.ObciazeniaPrzesla[0] -= (4 * f1[0] - 2 * f2[0]) / L;
          p.ObciazeniaPrzesla[1] += (7 * f1[1] - 3 * f2[1]) / (2 * L);
          p.ObciazeniaPrzesla[2] += (7 * f1[2] - 3 * f2[2]) / (2 * L);
          p.ObciazeniaPrzesla[3] -= (4 * f2[0] - 2 * f1[0]) / L;
          p.ObciazeniaPrzesla[4] += (7 * f2[1] - 3 * f1[1]) / (2 * L);
          p.ObciazeniaPrzesla[5] += (7 * f2[2] - 3 * f1[2]) / (2 * L);
        }
      }
    }
  }
  if (!swg.Zapisz()) return false;
  return true;
}

// The support records of the run, in .SWR order, then the node springs of
// the layered subsoil.
std::vector<TElementPodpory> CzytajPodpory(const Solver& s) {
  std::vector<TElementPodpory> pod;
  PlikRoboczy plik;
  if (plik.Otworz(s.PlikTymczasowy("MacPod.$$$"), tymczasowe::MacPod)) {
    pod.resize(static_cast<std::size_t>(plik.LiczbaRekordow()));
    if (!pod.empty() && !plik.Czytaj(0, pod.data(), pod.size())) pod.clear();
  }
  return pod;
}

}  // namespace

bool WynikiSchematu(Solver& s, int status, int liczba) {
  s.Okno().WlaczEtap(EtapObliczen::SilyWewnetrzne, "Siły wewnętrzne");
  Jednostkowa(s.MacierzElementu);
  WynikiPrzebiegu w(s, status, liczba);
  if (!w.u.Czytaj(s, liczba)) return false;
  if ((w.rodzaj == RodzajObliczenZadania::StatykaNieliniowa || s.StanyPodpor) &&
      !w.stany.plik.Otworz(s.PlikTymczasowy("Korekta.$$$"), tymczasowe::Korekta))
    return PrzerwijObliczenia(s, "BŁĄD", "Błąd odczytu pliku", "Korekta.$$$");
  w.calosc = static_cast<std::int64_t>(w.prety + w.plaskie + w.npod + w.podloza) * liczba;
  // The element forces follow from the stiffness the case was solved with:
  // the assembly scales an element's matrix by the case's factor of its
  // material (.ZMM), so the force matrices are scaled alike.
  w.mnozniki = MnoznikiMaterialowElementow(s, w.prety, w.plaskie);
  w.pod = CzytajPodpory(s);
  return SilyPretow(w) && WynikiPlaskich(w) && ReakcjePodpor(w) && ReakcjeSprezynPodloza(w) && SilyPodloza(w) &&
         w.swb.Zapisz();
}

}  // namespace qd6::kalder
