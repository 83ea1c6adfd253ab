#include "results/design/zelbet_plyt/zelbet_plyt_wspolne.h"

#include <algorithm>

#include "common/liczby.h"

#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

void UstawPretyZestawu(TZbrojeniePlyty& R, const TZbrojenieObszaru& z, int n) {
  for (int k = 0; k < n; ++k) {
    R.Srednice[k] = static_cast<float>(z.Srednica[k]);
    R.Otuliny[k] = static_cast<float>(z.Otulina[k]);
  }
}

void UstawObwiedniePoZestawie(Wyniki& w, TZbrojenieObszaru& z, bool zapisz) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  UstawieniaWynikow& m = w.Menu;
  const bool en = NormaENZelbetu(w);
  s.KodWyboruObwiedni = 1;
  w.BiezacyWariant = z.Wariant;
  if (z.Wariant > 0) {
    const bool dodany = z.Wariant > w.LiczbaBazowych();
    m.CharakterWar = dodany;
    m.ObliczenWar = !dodany;
    return;
  }
  // Kinds outside the four (a set never repaired) count as the code's own.
  if (z.RodzajObwiedni < 1 || z.RodzajObwiedni > 4) z.RodzajObwiedni = en ? 1 : 3;
  if (!en && z.RodzajObwiedni == 1) {
    z.RodzajObwiedni = 3;
    if (zapisz) ZapiszZestaw(w, std::max(1, s.NrMiejsca), z);
  }
  if (!en && z.RodzajObwiedni == 2) z.RodzajObwiedni = 3;
  m.AutomatEN = m.WyborKombEN = m.SumujObw = m.WyborObw = false;
  switch (z.RodzajObwiedni) {
    case 1: m.AutomatEN = true; break;
    case 2:
      m.WyborKombEN = true;
      s.KodWyboruObwiedni = 5;
      break;
    case 3:
      m.SumujObw = true;
      m.ObliczenObw = true;
      break;
    default:
      m.WyborObw = true;
      m.ObliczenObw = true;
      break;
  }
}

void UsunNieuzywaneMiejsca(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  std::vector<TZbrojenieObszaru> zestawy = CzytajZestawy(w);
  if (zestawy.empty()) return;
  std::vector<char> uzyte(zestawy.size() + 1, 0);
  for (const TZbrojeniePlyty& r : s.ZbrojenieWPunktach)
    if (r.Miejsce >= 1 && r.Miejsce <= zestawy.size()) uzyte[r.Miejsce] = 1;
  const auto ileUzytych = std::count(uzyte.begin() + 1, uzyte.end(), 1);
  if (ileUzytych == 0 || ileUzytych == static_cast<long>(zestawy.size())) return;
  // New numbers: each used place goes down by the unused ones below it.
  std::vector<std::int32_t> nowy(zestawy.size() + 1, 0);
  std::vector<TZbrojenieObszaru> zostaja;
  for (std::size_t n = 1; n <= zestawy.size(); ++n)
    if (uzyte[n]) {
      zostaja.push_back(zestawy[n - 1]);
      nowy[n] = static_cast<std::int32_t>(zostaja.size());
    }
  for (TZbrojeniePlyty& r : s.ZbrojenieWPunktach)
    if (r.Miejsce >= 1 && r.Miejsce <= zestawy.size()) r.Miejsce = static_cast<std::uint8_t>(nowy[r.Miejsce]);
  auto przenumeruj = [&](std::int32_t n) {
    if (n < 1 || n > static_cast<std::int32_t>(zestawy.size())) return n;
    std::int32_t k = n;
    while (k >= 1 && !uzyte[k]) --k;
    return k >= 1 ? nowy[k] : 1;
  };
  s.NrMiejsca = przenumeruj(s.NrMiejsca);
  std::vector<std::int32_t> biezace;
  for (std::int32_t n : s.BiezaceMiejsca)
    if (n >= 1 && n <= static_cast<std::int32_t>(zestawy.size()) && uzyte[n]) biezace.push_back(nowy[n]);
  s.BiezaceMiejsca = biezace;
  static_cast<void>(ZapisUdany(w, PlikZestawow(w), PlikZestawow(w).ZapiszWszystkie(zostaja)));  // its message is shown
}

void DodajWkladkiMiejsc(Wyniki& w, const std::vector<std::uint8_t>& miejsca,
                        const std::function<float*(std::size_t)>& pola) {
  const std::vector<TZbrojenieObszaru> zestawy = CzytajZestawy(w);
  for (std::size_t p = 1; p <= zestawy.size(); ++p) {
    if (!zestawy[p - 1].DodajWkladki) continue;
    std::array<double, 4> najmniejsze = {1e10, 1e10, 1e10, 1e10};
    for (std::size_t i = 0; i < miejsca.size(); ++i) {
      if (miejsca[i] != p) continue;
      const float* a = pola(i);
      for (int k = 0; k < 4; ++k)
        if (a[k] > 0) najmniejsze[k] = std::min<double>(najmniejsze[k], a[k]);
    }
    const double wszystkie = *std::min_element(najmniejsze.begin(), najmniejsze.end());
    if (wszystkie >= 1e10) continue;
    for (double& x : najmniejsze)
      if (x >= 1e10) x = wszystkie;
    for (std::size_t i = 0; i < miejsca.size(); ++i) {
      if (miejsca[i] != p) continue;
      float* a = pola(i);
      for (int k = 0; k < 4; ++k)
        if (a[k] == 0) a[k] = static_cast<float>(najmniejsze[k]);
    }
  }
}

// Fcm and Ecm of each material and thickness group from the set of the
// first element (with a place) made of them.
void WypelnijBetonyHistorii(Wyniki& w, const std::vector<std::uint8_t>& miejsca) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const std::int32_t G = s.LiczbaGrubosciHistorii;
  std::vector<char> zrobione(s.DaneHistoriiObciazen.size(), 0);
  for (std::size_t i = 0; i < miejsca.size() && i < w.ElementyPlaskie.size(); ++i) {
    const std::uint8_t p = miejsca[i];
    const TElementPlaski& e = w.ElementyPlaskie[i];
    if (p == 0 || e.Material < 1 || e.Grubosc < 1 || e.Material > s.LiczbaMaterialowHistorii || e.Grubosc > G)
      continue;
    const std::size_t k = static_cast<std::size_t>((e.Material - 1) * G + (e.Grubosc - 1));
    if (zrobione[k]) continue;
    TZbrojenieObszaru z{};
    if (!CzytajZestaw(w, p, z)) continue;
    zrobione[k] = 1;
    s.DaneHistoriiObciazen[k][1] = z.Fcm;
    s.DaneHistoriiObciazen[k][2] = z.Ecm;
  }
}

// Whether the records name distinct elements 1..E only: the stresses typed
// at picked elements are stored for those elements alone.
static bool RekordyWybranychElementow(const std::vector<TNaprezeniaPlyty>& r, std::int32_t E) {
  if (r.empty()) return false;
  std::vector<char> jest(static_cast<std::size_t>(std::max(E, 0)), 0);
  for (const TNaprezeniaPlyty& n : r) {
    if (n.Element < 1 || n.Element > E || jest[n.Element - 1]) return false;
    jest[n.Element - 1] = 1;
  }
  return true;
}

// The in-plane stresses of .SIP (PN-EN shrinkage and crack checks). A file
// of fewer records, each naming another element, is taken by element
// number and left as it is; elements it does not name take σx = σy = -fctm.
// A damaged file, or one of another length, is replaced by σx = σy = -fctm
// for every element.
void CzytajNaprezeniaWOsi(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const std::int32_t E = w.LiczbaPlaskich();
  const double f = s.AktualneDaneZelb.Fctm;
  PlikZadania sip = w.Plik("SIP", sizeof(TNaprezeniaPlyty));
  std::vector<TNaprezeniaPlyty> r;
  const bool czytelny = CzytajPlik(w, sip, r);
  const bool wybrane = czytelny && static_cast<std::int32_t>(r.size()) < E && RekordyWybranychElementow(r, E);
  if (!wybrane && static_cast<std::int32_t>(r.size()) != E) {
    r.assign(static_cast<std::size_t>(E), TNaprezeniaPlyty{});
    for (std::int32_t k = 0; k < E; ++k) r[k] = {k + 1, {}, -f, -f};
    static_cast<void>(ZapisUdany(w, sip, sip.ZapiszWszystkie(r)));  // its message is shown
    Komunikat(w, "UWAGA", "Zły plik z naprężeniami w osi płyty",
              "Przyjęto domyślnie sx=sy= " + FormatujWartosc(w.Liczby, 0, 4, 4, -f) + "MPa");
  }
  // One entry per plane element whatever the caller held before; the
  // elements no record names keep the defaults.
  s.NaprezeniaWOsiPlyty.assign(static_cast<std::size_t>(std::max(E, 0)), {-f, -f});
  for (const TNaprezeniaPlyty& n : r)
    if (n.Element >= 1 && n.Element <= E) s.NaprezeniaWOsiPlyty[n.Element - 1] = {n.SigmaX, n.SigmaY};
}

}  // namespace qd6::wyniki
