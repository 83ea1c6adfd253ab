// Double bars and double plane elements.
#include "editor/edycja/podwojne.h"

#include <algorithm>

#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/model.h"

namespace qd6::edytor {

namespace {

bool Zapisano(const Edytor& e, const std::string& blad) {
  if (blad.empty()) return true;
  KomunikatEdytora(e, "BŁĄD", "Błąd zapisu pliku", blad);
  return false;
}

bool ZapiszNaglowek(Edytor& e) { return ZapiszNaglowekZadania(e); }

}  // namespace

bool UstawPodwojnePrety(Edytor& e, const std::vector<std::int32_t>& prety, std::int32_t material,
                        std::int32_t przekroj) {
  if (prety.empty()) return true;
  for (std::int32_t n : prety) {
    if (n < 1 || static_cast<std::size_t>(n) > e.ElementyPretowe.size()) continue;
    TPret& p = e.ElementyPretowe[n - 1];
    p.Material2 = static_cast<std::uint8_t>(material);
    p.Przekroj2 = static_cast<std::uint8_t>(przekroj);
  }
  TNaglowekZadania& h = e.Naglowek();
  h.ModelZmieniony = 1;
  h.DrugiePrety = 1;
  return Zapisano(e, ZapiszPrety(e)) && ZapiszNaglowek(e);
}

bool UsunDanePodwojnychPretow(Edytor& e, const std::vector<std::int32_t>& prety, bool wszystkie) {
  if (!wszystkie && prety.empty()) return true;
  for (std::size_t b = 0; b < e.ElementyPretowe.size(); ++b) {
    const auto n = static_cast<std::int32_t>(b + 1);
    if (!wszystkie && std::find(prety.begin(), prety.end(), n) == prety.end()) continue;
    e.ElementyPretowe[b].Material2 = 0;
    e.ElementyPretowe[b].Przekroj2 = 0;
    if (b < e.DoWyboruPrety.size()) e.DoWyboruPrety[b] = 0;
  }
  TNaglowekZadania& h = e.Naglowek();
  h.ModelZmieniony = 1;
  h.DrugiePrety = std::any_of(e.ElementyPretowe.begin(), e.ElementyPretowe.end(),
                              [](const TPret& p) { return p.Material2 != 0 && p.Przekroj2 != 0; })
                      ? 1
                      : 0;
  return Zapisano(e, ZapiszPrety(e)) && ZapiszNaglowek(e);
}

bool UstawPodwojnePlaskie(Edytor& e, const std::vector<std::int32_t>& plaskie, std::int32_t material,
                          std::int32_t grubosc) {
  if (plaskie.empty()) return true;
  TNaglowekZadania& h = e.Naglowek();
  h.ModelZmieniony = 1;
  h.DrugiePlaskie = 1;
  for (std::int32_t n : plaskie) {
    if (n < 1 || static_cast<std::size_t>(n) > e.ElementyPlaskie.size()) continue;
    TElementPlaski& p = e.ElementyPlaskie[n - 1];
    p.Grubosc2 = static_cast<std::uint8_t>(grubosc);
    p.Material2 = static_cast<std::uint8_t>(material);
  }
  return Zapisano(e, ZapiszPlaskie(e)) && ZapiszNaglowek(e);
}

bool UsunDanePodwojnychPlaskich(Edytor& e, const std::vector<std::int32_t>& plaskie, bool wszystkie) {
  if (!wszystkie && plaskie.empty()) return true;
  for (std::size_t k = 0; k < e.ElementyPlaskie.size(); ++k) {
    const auto n = static_cast<std::int32_t>(k + 1);
    if (!wszystkie && std::find(plaskie.begin(), plaskie.end(), n) == plaskie.end()) continue;
    e.ElementyPlaskie[k].Material2 = 0;
    e.ElementyPlaskie[k].Grubosc2 = 0;
    if (k < e.DoWyboruPlaskie.size()) e.DoWyboruPlaskie[k] = 0;
  }
  TNaglowekZadania& h = e.Naglowek();
  h.ModelZmieniony = 1;
  // An element left with only one of the two is not double.
  h.DrugiePlaskie = std::any_of(e.ElementyPlaskie.begin(), e.ElementyPlaskie.end(),
                                [](const TElementPlaski& p) { return p.Material2 != 0 && p.Grubosc2 != 0; })
                        ? 1
                        : 0;
  return ZapiszNaglowek(e) && Zapisano(e, ZapiszPlaskie(e));
}

}  // namespace qd6::edytor
