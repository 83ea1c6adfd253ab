// The pipe continuing a circular contour.
#include "editor/siatka/rura.h"

#include <algorithm>
#include <filesystem>
#include <string>

#include "editor/cofanie.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/model.h"
#include "editor/plaskie.h"
#include "editor/siatka/siatka.h"

namespace qd6::edytor {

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
  const TPunkt3 z{osie[0][2], osie[1][2], osie[2][2]};
  // Closed round when one element holds the contour's two ends.
  const std::int32_t a = kontur.front(), b = kontur.back();
  const bool zamkniety = std::any_of(e.ElementyPlaskie.begin(), e.ElementyPlaskie.end(), [&](const TElementPlaski& el) {
    const auto* k = std::end(el.Wezly);
    return el.Wezly[0] > 0 && std::find(el.Wezly, k, a) != k && std::find(el.Wezly, k, b) != k;
  });
  std::vector<std::int32_t> poprzedni = kontur;
  if (zamkniety) poprzedni.push_back(kontur.front());
  TElementPlaski wzor{};
  wzor.Material = static_cast<std::uint8_t>(p.Material);
  wzor.Grubosc = static_cast<std::uint8_t>(p.Grubosc);
  for (std::int32_t k = 1; k <= p.Podzial; ++k) {
    const double d = k * p.Dlugosc / p.Podzial;
    std::vector<std::int32_t> nowy;
    for (std::int32_t w : kontur) {
      const TPunkt3 q = WspolrzedneWezla(e, w);
      nowy.push_back(DodajWezel(e, {q.x + d * z.x, q.y + d * z.y, q.z + d * z.z}));
    }
    if (zamkniety) nowy.push_back(nowy.front());
    for (std::size_t i = 0; i + 1 < nowy.size(); ++i) {
      TElementPlaski el = wzor;
      el.Wezly[0] = poprzedni[i], el.Wezly[1] = poprzedni[i + 1], el.Wezly[2] = nowy[i + 1], el.Wezly[3] = nowy[i];
      WstawElementPlaski(e, static_cast<std::int32_t>(e.ElementyPlaskie.size()) + 1, el);
    }
    poprzedni = std::move(nowy);
  }
  e.Naglowek().ModelZmieniony = 1;
  std::string blad = ZapiszPlaskie(e);
  if (blad.empty()) blad = ZapiszWezly(e);
  ZapiszNaglowekZadania(e);
  if (!blad.empty())
    KomunikatEdytora(e, "BŁĄD", "Błąd zapisu pliku", std::filesystem::path(blad).filename().string(), "OK");
  ZapamietajKrok(e);
  return true;
}

}  // namespace qd6::edytor
