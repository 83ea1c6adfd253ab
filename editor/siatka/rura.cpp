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

}  // namespace qd6::edytor
