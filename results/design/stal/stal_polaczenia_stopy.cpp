// The column base: the supported node picked with the window tool, the one
// shown column standing on it, its profile, and the support reactions
// turned into the column's axes (of the variant shown, or twelve envelope
// sets led by the reaction components) handed to the module of column
// bases.
#include <cmath>
#include <cstring>
#include <memory>

#include "common/rekordy_podpor.h"
#include "common/rekordy_wynikow.h"
#include "results/czytanie_zadania.h"
#include "results/design/stal/stal_polaczenia.h"
#include "results/przemieszczenia.h"
#include "results/reakcje.h"

namespace qd6::wyniki {

namespace {

// The sections a column base takes: I-sections and tubes.
bool DwuteownikLubRura(const TRekordPrzekrojuPlik& r) {
  using enum StronaPrzekroju;
  const StronaPrzekroju f = r.RodzajPrzekroju();
  const std::int32_t g = r.KodyRodzaju[1];
  return (f == Walcowane && (g == 0 || g == 8)) || (f == Spawane && (g == 0 || g == 1 || g == 2 || g == 3 || g == 6)) ||
         (f == Giete && (g == 10 || g == 11)) || (f == Proste && (g == 2 || g == 4));
}

// The reaction record (1-based) of the support at position p of .POD
// that names model node n: the solver writes them in the order of .POD, a
// record naming another node is looked for among the first variant's.
std::int32_t RekordReakcji(const Wyniki& w, std::int32_t p, std::int32_t n) {
  const PlikZadania swr = w.Plik("SWR", sizeof(TWynikReakcji));
  TWynikReakcji z{};
  if (swr.Czytaj(p - 1, z) == StanPliku::Ok && z.Wezel == n) return p;
  const std::int32_t R = RekordowReakcjiNaWariant(w, 276);
  for (std::int32_t r = 1; r <= R; ++r)
    if (swr.Czytaj(r - 1, z) == StanPliku::Ok && z.Wezel == n) return r;
  return 0;
}

// The leading reaction component of each envelope set k = 1 … 6 and the
// rotation of the support (index into the fixity bytes) that fills it
// (-1: always filled).
struct SkladowaStopy {
  std::uint8_t Wiodaca;
  int Obrot;
};
constexpr SkladowaStopy kSkladoweStopy[6] = {{3, -1}, {1, -1}, {2, -1}, {6, 5}, {4, 3}, {5, 4}};

}  // namespace

WynikPolaczenia PolaczenieStopySlupa(Wyniki& w, const std::vector<std::int32_t>& wybor, void* okno) {
  TStanPolaczen& s = w.Polaczenia;
  if (wybor.empty()) return WynikPolaczenia::Odrzucone;
  const std::int32_t wezel = wybor.front();
  const std::int32_t n = NumerWlasnyWezla(w, wezel);
  std::vector<TPodpora> pod;
  if (!CzytajPlik(w, w.Plik("POD", sizeof(TPodpora)), pod)) return WynikPolaczenia::Odrzucone;
  std::int32_t p = 0;
  for (std::size_t i = 0; i < pod.size() && p == 0; ++i)
    if (pod[i].Wezel == n) p = static_cast<std::int32_t>(i + 1);
  const Punkt3& P = w.WspolrzedneWezlow[static_cast<std::size_t>(wezel - 1)];
  s.PunktyWyboru.assign(3, TWezelWybrany{});
  s.PunktyWyboru[0] = {wezel, 0, 0, P};
  auto zakoncz = [&] {
    s.PunktyWyboru.clear();
    return WynikPolaczenia::Odrzucone;
  };
  // A node without a support has no reactions to hand over.
  const std::int32_t rekord = p ? RekordReakcji(w, p, n) : 0;
  if (rekord == 0) {
    Komunikat(w, "UWAGA", "Wybierz węzeł z podporą");
    return zakoncz();
  }
  const TPodpora& podpora = pod[static_cast<std::size_t>(p - 1)];
  if (!podpora.Stopnie[3] && !podpora.Stopnie[4] && !podpora.Stopnie[5]) Komunikat(w, "UWAGA", "Podpora przegubowa");
  // The column: the shown bars ending at the node, the last of them.
  std::int32_t slup = 0, ile = 0;
  for (std::int32_t i = 1; i <= static_cast<std::int32_t>(w.ElementyPretowe.size()); ++i) {
    const TPret& b = w.ElementyPretowe[static_cast<std::size_t>(i - 1)];
    if (!PretWidoczny(w, i) || (b.Wezel1 != wezel && std::abs(b.Wezel2) != wezel)) continue;
    slup = i;
    ++ile;
  }
  if (ile >= 2) {
    Komunikat(w, "UWAGA", "W podporze jest więcej prętów", "Ogranicz model do słupów");
    return zakoncz();
  }
  if (ile == 0) {
    Komunikat(w, "UWAGA", "W podporze nie ma słupa");
    return zakoncz();
  }
  TRekordPrzekrojuPlik przekroj{};
  if (!CzytajPrzekrojPreta(w, slup, przekroj)) return zakoncz();
  if (!DwuteownikLubRura(przekroj)) {
    Komunikat(w, "UWAGA", "Słup (" + std::to_string(slup) + ") musi mieć przekrój", "dwuteownika lub rury");
    return zakoncz();
  }
  TProfilKatalogu k;
  if (!CzytajProfilKatalogu(w, przekroj, k)) return zakoncz();

  auto r = std::make_unique<TDanePolaczeniaStopy>();
  std::memset(static_cast<void*>(r.get()), 0, sizeof(TDanePolaczeniaStopy));
  r->NumerWezla = n;
  r->KodKatalogu = k.Kod;
  r->Wiersz = k.Wiersz;
  if (k.Kod == 46 || k.Kod == 49) {
    r->d1 = k.d[0];
    r->d2 = k.d[1];
    r->d3 = k.d[2];
    r->d4 = k.d[3];
  }
  // R1 along the column's axis counts as its axial force: the reaction
  // pushes a column standing on its first node towards its second.
  const double znak = w.ElementyPretowe[static_cast<std::size_t>(slup - 1)].Wezel1 == wezel ? -1.0 : 1.0;
  // The rows of the column's frame are its axes: the reactions turn into them.
  std::array<double, 9> M{};
  (void)WspolrzedneLokalnePreta(w, slup, M);  // a frame it cannot build leaves the global axes
  const std::array<std::array<double, 3>, 3> osie{{{M[0], M[1], M[2]}, {M[3], M[4], M[5]}, {M[6], M[7], M[8]}}};
  std::array<double, 6> A{}, B{};
  const int v = w.BiezacyWariant;
  if (v > 0) {
    if (!ReakcjaPodporyObwiednia(w, false, true, A, B, rekord, osie)) return zakoncz();
    const double f = v <= static_cast<int>(w.MnoznikiDodatnie.size()) ? w.MnoznikiDodatnie[static_cast<std::size_t>(v - 1)] : 1.0;
    r->Tryb = 1;
    TZestawReakcjiStopy& z = r->Wariant;
    z.SkladZMnoznikami.Ustaw(TekstWariantu(w, v));
    z.SkladBezMnoznikow.Ustaw(NazwaWariantu(w, v));
    for (int c = 0; c < 6; ++c) {
      const double R = (c == 0 ? znak : 1.0) * A[static_cast<std::size_t>(c)];
      z.RCharakterystyczne[c] = R;
      z.R[c] = R * f;
    }
  } else {
    std::uint8_t& wiodaca = BajtNaglowka(w.NaglowekZadania, OgWiodacaReakcji);
    const std::uint8_t poprzednia = wiodaca;
    bool ok = true;
    for (int k6 = 0; k6 < 6 && ok; ++k6) {
      const SkladowaStopy& sk = kSkladoweStopy[k6];
      const bool wypelniony = sk.Obrot < 0 || podpora.Stopnie[sk.Obrot] != 0;
      A.fill(0);
      B.fill(0);
      if (wypelniony) {
        wiodaca = sk.Wiodaca;
        ok = ReakcjaPodporyObwiednia(w, w.Menu.ObliczenObw, true, A, B, rekord, osie);
      }
      // A set not filled carries the texts of the combination before it.
      TZestawReakcjiStopy& mx = r->Maksimum[k6];
      TZestawReakcjiStopy& mn = r->Minimum[k6];
      const int nMaks = static_cast<int>(w.WariantyMaksimum.size()) - 1;
      const int nMin = static_cast<int>(w.WariantyMinimum.size()) - 1;
      mx.SkladZMnoznikami.Ustaw(OpisSkladuKombinacji(w, w.WariantyMaksimum, nMaks, true));
      mx.SkladBezMnoznikow.Ustaw(OpisSkladuKombinacji(w, w.WariantyMaksimum, nMaks, false));
      mn.SkladZMnoznikami.Ustaw(OpisSkladuKombinacji(w, w.WariantyMinimum, nMin, true));
      mn.SkladBezMnoznikow.Ustaw(OpisSkladuKombinacji(w, w.WariantyMinimum, nMin, false));
      for (int c = 0; c < 6; ++c) {
        mx.R[c] = (c == 0 ? znak : 1.0) * A[static_cast<std::size_t>(c)];
        mn.R[c] = (c == 0 ? znak : 1.0) * B[static_cast<std::size_t>(c)];
      }
    }
    wiodaca = poprzednia;
    if (!ok) return zakoncz();  // the reader has shown its message
  }
  WywolajModulPolaczenia(w, KodPolaczenia::StopaSlupa, r.get(), nullptr, nullptr, nullptr, okno);
  ZapamietajPolaczenie(w, KodPolaczenia::StopaSlupa);
  s.PunktyWyboru.clear();
  return WynikPolaczenia::Przekazane;
}

}  // namespace qd6::wyniki
