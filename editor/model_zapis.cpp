#include <algorithm>
#include <cmath>
#include <cstring>

#include "common/typ_modelu.h"
#include "common/zadanie_pliki.h"
#include "editor/komunikaty.h"
#include "editor/model.h"

namespace qd6::edytor {

namespace {

// A plane element naming a node this far beyond the node count is taken as
// damaged data: it is marked faulty, but no nodes are made up for it, so a
// wild number in a damaged file cannot exhaust the memory.
constexpr std::int64_t NajwiecejDodanychWezlow = 1000000;

// Keeps the vectors that bars use (the number at the given field), in order,
// and renumbers the bars' references.
void UpakujWektory(std::vector<TWektorOdniesienia>& wektory, std::vector<TPret>& prety,
                   std::int32_t TPret::*pole) {
  if (wektory.empty()) return;
  std::vector<std::uint8_t> uzyty(wektory.size() + 1, 0);
  for (const TPret& p : prety) {
    std::int32_t v = p.*pole;
    if (v > 0 && v <= static_cast<std::int32_t>(wektory.size())) uzyty[v] = 1;
  }
  std::vector<std::int32_t> nowy(wektory.size() + 1, 0);
  std::vector<TWektorOdniesienia> nowe;
  for (std::size_t v = 1; v <= wektory.size(); ++v) {
    if (!uzyty[v]) continue;
    nowe.push_back(wektory[v - 1]);
    nowy[v] = static_cast<std::int32_t>(nowe.size());
  }
  for (TPret& p : prety) {
    std::int32_t v = p.*pole;
    // A number beyond the list keeps its value: the model reader reports only
    // a missing list, and the bar keeps what the user gave it.
    if (v > 0 && v <= static_cast<std::int32_t>(wektory.size())) p.*pole = nowy[v];
  }
  wektory = std::move(nowe);
}

// The path of the file when its rewrite failed, else empty.
std::string Bledny(const PlikZadania& plik, StanPliku stan) { return stan == StanPliku::Ok ? std::string() : plik.Nazwa(); }

}  // namespace

std::string ZapiszWezly(Edytor& e) {
  const PlikiZadania& pl = e.Pliki();
  if (!e.WektoryKIE.empty())
    if (auto b = Bledny(pl.KIE, pl.KIE.ZapiszWszystkie(e.WektoryKIE)); !b.empty()) return b;
  if (!e.WektoryKIZ.empty())
    if (auto b = Bledny(pl.KIZ, pl.KIZ.ZapiszWszystkie(e.WektoryKIZ)); !b.empty()) return b;
  std::size_t n = std::min<std::size_t>(std::max(e.LiczbaWezlow(), 0), e.WspolrzedneWezlow.size());
  return Bledny(pl.WEZ, pl.WEZ.ZapiszWszystkie(std::span<const TWezel>(e.WspolrzedneWezlow.data(), n)));
}

std::string ZapiszPrety(Edytor& e) {
  UpakujWektory(e.WektoryKIE, e.ElementyPretowe, &TPret::WektorKIE);
  UpakujWektory(e.WektoryKIZ, e.ElementyPretowe, &TPret::WektorKIZ);
  std::size_t n = std::min<std::size_t>(std::max(e.LiczbaPretow(), 0), e.ElementyPretowe.size());
  return Bledny(e.Pliki().BEL, e.Pliki().BEL.ZapiszWszystkie(std::span<const TPret>(e.ElementyPretowe.data(), n)));
}

std::string ZapiszPlaskie(Edytor& e) {
  TNaglowekZadania& h = e.Naglowek();
  bool topologia = false, material = false, grubosc = false;
  if (e.LiczbaGrubosci == 0 && e.Pliki().GRU.Istnieje())
    e.LiczbaGrubosci = static_cast<std::int32_t>(e.Pliki().GRU.LiczbaRekordow());

  std::size_t n = std::min<std::size_t>(std::max(e.LiczbaPlaskich(), 0), e.ElementyPlaskie.size());
  for (std::size_t i = 0; i < n; ++i) {
    TElementPlaski& el = e.ElementyPlaskie[i];
    if (el.Wezly[2] == el.Wezly[3]) {
      if (el.Wezly[2] != 0) {
        el.Wezly[3] = 0;
        el.Wezly[4] = 0;
      } else {
        el.Wezly[0] = -std::abs(el.Wezly[0]);
      }
    }
    for (int k = 0; k < 5; ++k) {
      std::int32_t w = el.Wezly[k];
      if (k > 0 && w < 0) continue;
      std::int64_t numer = k == 0 ? std::llabs(w) : w;
      if (numer <= h.LiczbaWezlow) continue;
      if (numer - h.LiczbaWezlow <= NajwiecejDodanychWezlow) {
        while (h.LiczbaWezlow < numer) {
          if (static_cast<std::int64_t>(e.WspolrzedneWezlow.size()) > h.LiczbaWezlow)
            e.WspolrzedneWezlow.resize(h.LiczbaWezlow);
          e.WspolrzedneWezlow.push_back(TWezel{0, 0, 0});
          ++h.LiczbaWezlow;
        }
      }
      el.Wezly[0] = -std::abs(el.Wezly[0]);
      topologia = true;
    }
    if (el.Material > e.LiczbaMaterialow) {
      el.Material = static_cast<std::uint8_t>(std::clamp(e.LiczbaMaterialow, 0, 255));
      material = true;
    }
    if (el.Material2 != 0 && el.Material2 > e.LiczbaMaterialow) {
      el.Material2 = 0;
      material = true;
    }
    if (TypModelu(h) > TypModeluZadania::OsiowaSymetria) {
      if (el.Grubosc > e.LiczbaGrubosci) {
        el.Grubosc = static_cast<std::uint8_t>(std::clamp(e.LiczbaGrubosci, 0, 255));
        grubosc = true;
      }
      if (el.Grubosc2 != 0 && el.Grubosc2 > e.LiczbaGrubosci) {
        el.Grubosc2 = 0;
        grubosc = true;
      }
    }
  }
  const StanPliku zapis = e.Pliki().PLY.ZapiszWszystkie(std::span<const TElementPlaski>(e.ElementyPlaskie.data(), n));
  if (topologia) KomunikatEdytora(e, "BŁĄD", "Błędy w elementach", "Sprawdź opis topologiczny", "OK");
  if (material) KomunikatEdytora(e, "BŁĄD", "Błędy w opisie materiału", "Sprawdź elementy płaskie", "OK");
  if (grubosc) KomunikatEdytora(e, "BŁĄD", "Błędy w opisie grubości", "", "OK");
  return Bledny(e.Pliki().PLY, zapis);
}

void PrzepiszPodpory(Edytor& e) {
  const PlikZadania& pod = e.Pliki().POD;
  std::int32_t k = 0;
  for (const TPodpora& p : e.PodporyWezlow)
    if (p.Wezel >= 1 && p.Wezel <= e.LiczbaWezlow()) ++k;
  if (k == 0) {
    // Nothing supports a node of the model: no file is left behind.
    static_cast<void>(ZapisUdany(e, pod, pod.Usun()));  // its message is shown
    e.PodporyWezlow.clear();
  } else {
    std::vector<TPodpora> zapis;
    for (const TPodpora& p : e.PodporyWezlow)
      if (p.Wezel > 0) zapis.push_back(p);
    static_cast<void>(ZapisUdany(e, pod, pod.ZapiszWszystkie(zapis)));  // its message is shown
    e.PodporyWezlow.clear();
    static_cast<void>(CzytajRekordy(pod, e.PodporyWezlow));  // read only: a damaged file gives its whole records
  }
  e.Naglowek().LiczbaPodpor = static_cast<std::int32_t>(e.PodporyWezlow.size());
}

void ZapiszGrupy(Edytor& e) {
  if (e.GrupyElementow.empty()) return;
  std::vector<TNazwaGrupy> nazwy(e.GrupyElementow.size());
  for (std::size_t i = 0; i < nazwy.size(); ++i) nazwy[i].Nazwa = e.GrupyElementow[i].Nazwa;
  static_cast<void>(ZapisUdany(e, e.Pliki().GRP, e.Pliki().GRP.ZapiszWszystkie(nazwy)));  // its message is shown
}

void UsunOznaczoneGrupy(Edytor& e) {
  if (e.GrupyElementow.empty()) return;
  const std::size_t n = e.GrupyElementow.size();
  std::vector<std::uint8_t> oznaczona(n + 1, 0);
  std::vector<std::int32_t> c(n + 1, 0);
  std::vector<TGrupaElementow> nowe;
  for (std::size_t g = 1; g <= n; ++g) {
    oznaczona[g] = e.GrupyElementow[g - 1].Oznaczona != 0;
    c[g] = c[g - 1] + oznaczona[g];
    if (!oznaczona[g]) nowe.push_back(e.GrupyElementow[g - 1]);
  }
  auto przenumeruj = [&](std::uint8_t& grupa) {
    if (grupa == 0) return;
    if (grupa > n) return;  // a group number beyond the list is left alone
    grupa = oznaczona[grupa] ? 0 : static_cast<std::uint8_t>(grupa - c[grupa]);
  };
  for (TPret& p : e.ElementyPretowe) przenumeruj(p.Grupa);
  for (TElementPlaski& p : e.ElementyPlaskie) przenumeruj(p.Grupa);
  e.GrupyElementow = std::move(nowe);
}

std::int32_t ZnajdzLubDodajGrubosc(Edytor& e, double t) {
  const PlikZadania& gru = e.Pliki().GRU;
  std::vector<TGrubosc> rek;
  if (gru.Istnieje()) {
    static_cast<void>(OdczytUdany(e, gru, gru.CzytajWszystkie(rek)));  // after its message the whole records go on
    for (std::size_t i = 0; i < rek.size(); ++i)
      if (std::fabs(rek[i].h - t) < 0.001) return static_cast<std::int32_t>(i + 1);
    TGrubosc g{};
    g.h = t;
    static_cast<void>(ZapisUdany(e, gru, gru.Dopisz(g)));  // its message is shown
    e.LiczbaGrubosci = static_cast<std::int32_t>(gru.LiczbaRekordow());
    return e.LiczbaGrubosci;
  }
  TGrubosc g{};
  g.h = t;
  if (!ZapisUdany(e, gru, gru.ZapiszWszystkie(std::vector<TGrubosc>{g}))) return 0;
  e.LiczbaGrubosci = 1;
  return 1;
}

std::int32_t ZnajdzLubDodajGruboscZebrowana(Edytor& e, double t) {
  const PlikZadania& gru = e.Pliki().GRU;
  std::vector<TGrubosc> rek;
  const bool istnieje = gru.Istnieje();
  if (istnieje) {
    static_cast<void>(OdczytUdany(e, gru, gru.CzytajWszystkie(rek)));  // after its message the whole records go on
    for (std::size_t i = 0; i < rek.size(); ++i) {
      const TGrubosc& g = rek[i];
      if ((g.h > 0 && g.h == t) || (g.h == 0 && g.T == t && g.Y == t)) return static_cast<std::int32_t>(i + 1);
    }
  }
  const std::uint8_t rodzaj = e.Naglowek().RodzajPlyty;
  const std::int32_t numer = static_cast<std::int32_t>(rek.size()) + 1;
  TGrubosc g{};
  if (rodzaj == 0 || rodzaj == 2) {
    g.h = t;
  } else if (rodzaj == 1) {
    // Orthotropic plate: the X/Y/C form and its record in .GRW.
    g.T = t;
    g.Y = t;
    g.C = t;
    TGruboscZebrowana z{};
    z.Opis.Ustaw("Belka");
    z.Grupa = numer;
    z.WloknaX[0] = z.WloknaX[1] = t / 2;
    z.WloknaY[0] = z.WloknaY[1] = t / 2;
    static_cast<void>(ZapisUdany(e, e.Pliki().GRW, e.Pliki().GRW.Dopisz(z)));  // its message is shown
  } else {
    // Plate-and-membrane records: bending, membrane and weight thickness.
    g.h = t;
    g.T = t;
    g.C = t;
  }
  if (!ZapisUdany(e, gru, istnieje ? gru.Dopisz(g) : gru.ZapiszWszystkie(std::vector<TGrubosc>{g}))) return 0;
  e.LiczbaGrubosci = numer;
  return numer;
}

void UsunZbedneBelki() {}

}  // namespace qd6::edytor
