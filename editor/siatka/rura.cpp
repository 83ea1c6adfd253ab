// The pipe continuing a circular contour.
#include "editor/siatka/rura.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>
#include <filesystem>
#include <string>

#include "editor/cofanie.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/model.h"
#include "editor/plaskie.h"
#include "editor/siatka/siatka.h"

namespace qd6::edytor {

namespace {

TPunkt3 Os(const TMacierz3& osie, int k) { return {osie[0][k], osie[1][k], osie[2][k]}; }

// The model's files and the header written after a fitting, an undo step
// taken.
void ZapiszOkucie(Edytor& e) {
  e.Naglowek().ModelZmieniony = 1;
  ZapiszNaglowekZadania(e);
  std::string blad = ZapiszPlaskie(e);
  if (blad.empty()) blad = ZapiszWezly(e);
  ZapiszNaglowekZadania(e);
  if (!blad.empty())
    KomunikatEdytora(e, "BŁĄD", "Błąd zapisu pliku", std::filesystem::path(blad).filename().string(), "OK");
  ZapamietajKrok(e);
}

// Whether some element holds both nodes among its corners.
bool WspolnyElement(const Edytor& e, std::int32_t a, std::int32_t b) {
  return std::any_of(e.ElementyPlaskie.begin(), e.ElementyPlaskie.end(), [&](const TElementPlaski& el) {
    const auto* k = std::end(el.Wezly);
    return el.Wezly[0] > 0 && std::find(el.Wezly, k, a) != k && std::find(el.Wezly, k, b) != k;
  });
}


// Rings of new nodes, one per step, each from the contour nodes by the
// step's mapping; every ring joined to the one before by quadrilaterals of
// the record's material and thickness (no group), closed round when one
// element holds the contour's two ends. The model is written and an undo
// step stored.
void PierscienieKonturu(Edytor& e, const std::vector<std::int32_t>& kontur, std::int32_t kroki,
                        std::int32_t material, std::int32_t grubosc,
                        const std::function<TPunkt3(std::int32_t, const TPunkt3&)>& polozenie) {
  const bool zamkniety = WspolnyElement(e, kontur.front(), kontur.back());
  std::vector<std::int32_t> poprzedni = kontur;
  if (zamkniety) poprzedni.push_back(kontur.front());
  TElementPlaski wzor{};
  wzor.Material = static_cast<std::uint8_t>(material);
  wzor.Grubosc = static_cast<std::uint8_t>(grubosc);
  for (std::int32_t k = 1; k <= kroki; ++k) {
    std::vector<std::int32_t> nowy;
    for (std::int32_t w : kontur) nowy.push_back(DodajWezel(e, polozenie(k, WspolrzedneWezla(e, w))));
    if (zamkniety) nowy.push_back(nowy.front());
    for (std::size_t i = 0; i + 1 < nowy.size(); ++i) {
      TElementPlaski el = wzor;
      el.Wezly[0] = poprzedni[i], el.Wezly[1] = poprzedni[i + 1], el.Wezly[2] = nowy[i + 1], el.Wezly[3] = nowy[i];
      WstawElementPlaski(e, static_cast<std::int32_t>(e.ElementyPlaskie.size()) + 1, el);
    }
    poprzedni = std::move(nowy);
  }
  ZapiszOkucie(e);
}

}  // namespace

void GenerujPierscien(Edytor& e, const std::vector<std::int32_t>& krawedz, const std::vector<TPunkt3>& punkty,
                      const TParametryPierscienia& p, const std::string& opis) {
  TPunkt3 m;
  TMacierz3 osie{};
  if (punkty.size() >= 3 && krawedz.size() >= 2 && p.Podzial >= 1 && p.Szerokosc > 0 &&
      NormalnaTrojkata(punkty[0], punkty[1], punkty[2], osie) && SrodekOkregu(punkty[0], punkty[1], punkty[2], m)) {
    const TPunkt3 z = Os(osie, 2), m2{m.x + z.x, m.y + z.y, m.z + z.z};
    TElementPlaski wzor{};
    wzor.Material = static_cast<std::uint8_t>(p.Material);
    wzor.Grupa = static_cast<std::uint8_t>(DodajGrupeSiatki(e, opis.c_str()));
    const double s = p.Szerokosc / p.Podzial;
    std::vector<std::int32_t> poprzedni = krawedz;
    for (std::int32_t i = 1; i <= p.Podzial; ++i) {
      const double n = p.Wewnetrzny ? i * s : -i * s;
      // The thickness at the middle of the strip.
      const double t =
          p.GruboscPrzyWalcu - (p.GruboscPrzyWalcu - p.GruboscKrawedzi) * (i * s - s / 2) / p.Szerokosc;
      wzor.Grubosc = static_cast<std::uint8_t>(ZnajdzLubDodajGrubosc(e, t));
      std::vector<std::int32_t> nowy(krawedz.size(), 0);
      for (std::size_t k = 0; k < krawedz.size(); ++k) {
        const TPunkt3 q = WspolrzedneWezla(e, krawedz[k]);
        TMacierz3 f{};
        // x from the edge node towards the centre; a node at the centre
        // has no direction and is left out.
        if (!NormalnaTrojkata(q, m, m2, f)) continue;
        const TPunkt3 x = Os(f, 0);
        nowy[k] = DodajWezel(e, {q.x + n * x.x, q.y + n * x.y, q.z + n * x.z});
      }
      auto dodaj = [&](std::int32_t a, std::int32_t b, std::int32_t c, std::int32_t d) {
        if (a <= 0 || b <= 0 || c <= 0 || d <= 0) return;
        TElementPlaski el = wzor;
        el.Wezly[0] = a, el.Wezly[1] = b, el.Wezly[2] = c, el.Wezly[3] = d;
        WstawElementPlaski(e, static_cast<std::int32_t>(e.ElementyPlaskie.size()) + 1, el);
      };
      for (std::size_t k = 0; k + 1 < nowy.size(); ++k) dodaj(poprzedni[k], poprzedni[k + 1], nowy[k + 1], nowy[k]);
      // The arc covered the whole circle: the ring closes round.
      if (WspolnyElement(e, poprzedni.front(), poprzedni.back()))
        dodaj(poprzedni.back(), poprzedni.front(), nowy.front(), nowy.back());
      poprzedni = std::move(nowy);
    }
  }
  ZapiszOkucie(e);
}

bool GenerujRure(Edytor& e, const std::vector<std::int32_t>& kontur, const std::vector<TPunkt3>& punkty,
                 const TParametryRury& p) {
  if (kontur.size() < 3 || punkty.size() < 3 || p.Podzial < 1) return false;
  TPunkt3 c;
  TMacierz3 osie{};
  if (!SrodekOkregu(punkty[0], punkty[1], punkty[2], c) ||
      !NormalnaTrojkata(c, WspolrzedneWezla(e, kontur[0]), WspolrzedneWezla(e, kontur[1]), osie)) {
    KomunikatEdytora(e, "UWAGA", "Nie można wyznaczyć środka rury", "", "OK");
    return false;
  }
  const TPunkt3 z = Os(osie, 2);
  PierscienieKonturu(e, kontur, p.Podzial, p.Material, p.Grubosc, [&](std::int32_t k, const TPunkt3& q) {
    const double d = k * p.Dlugosc / p.Podzial;
    return TPunkt3{q.x + d * z.x, q.y + d * z.y, q.z + d * z.z};
  });
  return true;
}

bool GenerujKolano(Edytor& e, const std::vector<std::int32_t>& kontur, const TParametryKolana& p) {
  if (kontur.size() < 3 || p.Podzial < 1) return false;
  const TPunkt3 z0 = WspolrzedneWezla(e, kontur[0]), z1 = WspolrzedneWezla(e, kontur[1]);
  TPunkt3 c = p.PunktOsi;
  if (p.RuraKolowa && !SrodekOkregu(z0, z1, WspolrzedneWezla(e, kontur[2]), c)) {
    KomunikatEdytora(e, "UWAGA", "Nie można wyznaczyć środka rury", "", "OK");
    return false;
  }
  const TPunkt3 f = p.PierwszyWezel ? z0 : p.PunktPlaszczyzny;
  TMacierz3 osie{};
  if (!NormalnaTrojkata(c, f, z1, osie)) {
    KomunikatEdytora(e, "UWAGA", "Nie można wyznaczyć środka kolana", "", "OK");
    return false;
  }
  const TPunkt3 ox = Os(osie, 0);
  const TPunkt3 s{c.x + p.PromienOsi * ox.x, c.y + p.PromienOsi * ox.y, c.z + p.PromienOsi * ox.z};
  // The bend's frame: x from the pipe centre to the bend centre, z the
  // pipe axis, y the axis the contour turns about.
  if (!NormalnaTrojkata(c, s, z1, osie)) {
    KomunikatEdytora(e, "UWAGA", "Nie można wyznaczyć środka kolana", "", "OK");
    return false;
  }
  const TPunkt3 x = Os(osie, 0), y = Os(osie, 1), z = Os(osie, 2);
  const double beta = p.Kat / p.Podzial * std::numbers::pi / 180;
  PierscienieKonturu(e, kontur, p.Podzial, p.Material, p.Grubosc, [&](std::int32_t k, const TPunkt3& q) {
    const TPunkt3 d{q.x - s.x, q.y - s.y, q.z - s.z};
    const double a = d.x * x.x + d.y * x.y + d.z * x.z, b = d.x * y.x + d.y * y.y + d.z * y.z,
                 cz = d.x * z.x + d.y * z.y + d.z * z.z;
    // The node taken in the contour's plane: its distance from the turning
    // axis, whichever side of the plane it lies.
    const double rho = std::sqrt(a * a + cz * cz), t = k * beta;
    const double u = -rho * std::cos(t), w = rho * std::sin(t);
    return TPunkt3{s.x + u * x.x + b * y.x + w * z.x, s.y + u * x.y + b * y.y + w * z.y,
                   s.z + u * x.z + b * y.z + w * z.z};
  });
  return true;
}

bool GenerujKrociec(Edytor& e, std::int32_t wezelA, const std::vector<TPunkt3>& punkty, const TParametryKrocca& p) {
  TPunkt3 m;
  TMacierz3 osie{};
  if (punkty.size() < 3 || p.PodzialObwodu < 1 || !SrodekOkregu(punkty[0], punkty[1], punkty[2], m) ||
      !NormalnaTrojkata(m, punkty[0], punkty[1], osie))
    return false;
  const TPunkt3 ox = Os(osie, 0), oy = Os(osie, 1), oz = Os(osie, 2);
  const TPunkt3& a = punkty[0];
  const double R = std::sqrt((a.x - m.x) * (a.x - m.x) + (a.y - m.y) * (a.y - m.y) + (a.z - m.z) * (a.z - m.z));
  const auto wezlyPrzed = static_cast<std::int32_t>(e.LiczbaWezlow());
  const auto plaskiePrzed = static_cast<std::int32_t>(e.ElementyPlaskie.size());
  struct Lok {
    double x, y, z;
  };
  auto globalny = [&](const Lok& l) {
    return TPunkt3{m.x + l.x * ox.x + l.y * oy.x + l.z * oz.x, m.y + l.x * ox.y + l.y * oy.y + l.z * oz.y,
                   m.z + l.x * ox.z + l.y * oy.z + l.z * oz.z};
  };
  const std::int32_t n = p.PodzialObwodu, liczba = p.Pelny ? 2 * n + 1 : n + 1;
  std::vector<double> sinus(liczba), cosinus(liczba);
  for (std::int32_t j = 0; j < liczba; ++j)
    sinus[j] = std::sin(j * std::numbers::pi / n), cosinus[j] = std::cos(j * std::numbers::pi / n);
  // The band takes the group of the last element at the nozzle's node.
  std::int32_t grupaPasma = 0;
  for (const TElementPlaski& el : e.ElementyPlaskie)
    if (el.Wezly[0] > 0 && std::find(std::begin(el.Wezly), std::end(el.Wezly), wezelA) != std::end(el.Wezly))
      grupaPasma = el.Grupa;
  // A row of points at the lateral radius r on the surface of radius rp.
  auto naWalcu = [&](double r, double rp) {
    std::vector<Lok> w(liczba);
    for (std::int32_t j = 0; j < liczba; ++j) {
      const double y = r * sinus[j];
      w[j] = {std::sqrt(std::max(rp * rp - y * y, 0.0)), y, r * cosinus[j]};
    }
    return w;
  };
  auto wezly = [&](const std::vector<Lok>& w) {
    std::vector<std::int32_t> nr;
    for (const Lok& l : w) nr.push_back(DodajWezel(e, globalny(l)));
    return nr;
  };
  auto pas = [&](const std::vector<std::int32_t>& d, const std::vector<std::int32_t>& g, std::int32_t grubosc,
                 std::int32_t grupa) {
    TElementPlaski wzor{};
    wzor.Material = 1;
    wzor.Grubosc = static_cast<std::uint8_t>(grubosc);
    wzor.Grupa = static_cast<std::uint8_t>(grupa);
    for (std::size_t j = 0; j + 1 < d.size(); ++j) {
      TElementPlaski el = wzor;
      el.Wezly[0] = d[j], el.Wezly[1] = d[j + 1], el.Wezly[2] = g[j + 1], el.Wezly[3] = g[j];
      WstawElementPlaski(e, static_cast<std::int32_t>(e.ElementyPlaskie.size()) + 1, el);
    }
  };
  // The rows round the nozzle on the surface of radius rp, each found by
  // narrowing its radius until its points lie at most the row's width
  // from the row before.
  auto rzedy = [&](std::vector<Lok> poprzedni, std::vector<std::int32_t> numery, double r0, double szerokosc,
                   std::int32_t podzial, double rp, std::int32_t grubosc, std::int32_t grupa,
                   const std::function<void(std::int32_t, const std::vector<std::int32_t>&)>& poRzedzie) {
    const double w = szerokosc / podzial;
    for (std::int32_t i = 1; i <= podzial; ++i) {
      std::vector<Lok> rzad(liczba);
      for (std::int32_t j = 0; j < liczba; ++j) {
        double rho = i * w + r0 + 1e-5;
        Lok l{};
        do {
          rho -= 1e-5;
          l.y = std::clamp(rho * sinus[j], -rp, rp);
          l.z = rho * cosinus[j];
          l.x = std::abs(rp - l.y) < 1e-6 ? 0 : std::sqrt(std::max(rp * rp - l.y * l.y, 0.0));
        } while (rho > 0 && std::hypot(l.x - poprzedni[j].x, l.y - poprzedni[j].y, l.z - poprzedni[j].z) > w);
        rzad[j] = l;
      }
      const std::vector<std::int32_t> nowe = wezly(rzad);
      pas(numery, nowe, grubosc, grupa);
      if (poRzedzie) poRzedzie(i, nowe);
      poprzedni = std::move(rzad), numery = nowe;
    }
    return numery;
  };
  const double r = p.Srednica / 2;
  const std::vector<Lok> krzywa = naWalcu(r, R);
  const std::vector<std::int32_t> krzywaNr = wezly(krzywa);
  std::int32_t grupaKrocca = 0;
  if (p.Glebokosc > 0) {
    std::vector<Lok> wnetrze = krzywa;
    for (Lok& l : wnetrze) l.x = R - p.Glebokosc;
    grupaKrocca = DodajGrupeSiatki(e, "Kruciec");
    pas(krzywaNr, wezly(wnetrze), p.GruboscKrocca, grupaKrocca);
  }
  std::vector<std::int32_t> stopa;
  rzedy(krzywa, krzywaNr, r, p.SzerokoscPierscienia, std::max(p.PodzialPierscienia, 1), R, p.GruboscPierscienia,
        grupaPasma, [&](std::int32_t i, const std::vector<std::int32_t>& nowe) {
          const double w = p.SzerokoscPierscienia / std::max(p.PodzialPierscienia, 1);
          if (p.Nakladka && stopa.empty() && i * w >= p.SzerokoscNakladki - 0.01) stopa = nowe;
        });
  std::vector<std::int32_t> podstawaRury = krzywaNr;
  if (p.Nakladka) {
    std::vector<TGrubosc> g;
    if (e.Pliki().GRU.Istnieje()) static_cast<void>(OdczytUdany(e, e.Pliki().GRU, e.Pliki().GRU.CzytajWszystkie(g)));  // its message is shown
    auto h = [&](std::int32_t k) { return k >= 1 && k <= static_cast<std::int32_t>(g.size()) ? g[k - 1].h : 0.0; };
    const double o = (h(p.GruboscPierscienia) + h(p.GruboscNakladki)) / 2;
    // The pad's nodes must not be taken for the shell's.
    if (e.Naglowek().DlugoscMinimalna >= o) e.Naglowek().DlugoscMinimalna = static_cast<float>(0.95 * o);
    const double R2 = R + o;
    const std::vector<Lok> kolnierz = naWalcu(r, R2);
    const std::vector<std::int32_t> kolnierzNr = wezly(kolnierz);
    pas(krzywaNr, kolnierzNr, p.GruboscKrocca, grupaKrocca);
    const std::vector<std::int32_t> brzeg = rzedy(kolnierz, kolnierzNr, r, p.SzerokoscNakladki,
                                                  std::max(p.PodzialNakladki, 1), R2, p.GruboscNakladki, 0, nullptr);
    if (!stopa.empty()) pas(brzeg, stopa, p.GruboscNakladki, 0);
    podstawaRury = kolnierzNr;
  }
  if (p.Wysokosc > 0) {
    std::vector<Lok> koniec = krzywa;
    for (Lok& l : koniec) l.x = R + p.Wysokosc;
    pas(podstawaRury, wezly(koniec), p.GruboscKrocca, grupaKrocca);
  }
  // The cylinder under the band goes: the former nodes on the nozzle's
  // side within the band, and the former elements at them.
  const double zasieg = r + p.SzerokoscPierscienia;
  std::vector<char> pod(static_cast<std::size_t>(wezlyPrzed) + 1, 0);
  for (std::int32_t k = 1; k <= wezlyPrzed; ++k) {
    const TPunkt3 q = WspolrzedneWezla(e, k);
    const TPunkt3 d{q.x - m.x, q.y - m.y, q.z - m.z};
    const double lx = d.x * ox.x + d.y * ox.y + d.z * ox.z, ly = d.x * oy.x + d.y * oy.y + d.z * oy.z,
                 lz = d.x * oz.x + d.y * oz.y + d.z * oz.z;
    pod[k] = lx > 0 && std::hypot(ly, lz) < zasieg;
  }
  for (std::int32_t k = 0; k < plaskiePrzed; ++k) {
    TElementPlaski& el = e.ElementyPlaskie[k];
    if (el.Wezly[0] <= 0) continue;
    if (std::any_of(std::begin(el.Wezly), std::end(el.Wezly),
                    [&](std::int32_t w) { return w > 0 && w <= wezlyPrzed && pod[w]; }))
      el.Wezly[0] = -el.Wezly[0];
  }
  e.Naglowek().ModelZmieniony = 1;
  return true;
}

}  // namespace qd6::edytor
