#include "editor/obciazenia/sily_jednostkowe.h"

#include <algorithm>

#include "editor/edytor.h"
#include "editor/komunikaty.h"

namespace qd6::edytor::obciazenia {

namespace {

// The unit force of the solver's sign convention: 1000 kN against the axis.
constexpr float kSilaJednostkowa = -1000.0f;

}  // namespace

void PrzypiszSilyJednostkowe(const Edytor& e, KierunekJednostkowej kierunek, SilyJednostkowe& s) {
  for (std::int32_t n : e.ZbiorWyboru) {
    if (n <= 0) continue;
    auto it = std::find_if(s.Sily.begin(), s.Sily.end(), [n](const TSilaSkupiona& r) { return r.Wezel == n; });
    if (it == s.Sily.end()) {
      TSilaSkupiona r{};
      r.Wezel = n;
      r.Schemat = e.AktualnySchemat;
      s.Sily.push_back(r);
      s.Kierunki.push_back(kierunek);
      it = s.Sily.end() - 1;
    }
    it->P[kierunek - 1] = kSilaJednostkowa;
  }
}

int ZapiszSilyJednostkowe(Edytor& e, const SilyJednostkowe& s) {
  PlikiZadania& pl = e.Pliki();
  std::vector<TSchematObciazen> war;
  std::vector<TSilaSkupiona> sku;
  if (pl.WAR.Istnieje() && !OdczytUdany(e, pl.WAR, pl.WAR.CzytajWszystkie(war))) return -1;
  if (pl.SKU.Istnieje() && !OdczytUdany(e, pl.SKU, pl.SKU.CzytajWszystkie(sku))) return -1;
  if (s.Sily.empty()) return 0;
  // The cases follow the task's last one; each holds one node's force.
  const auto przed = static_cast<std::int32_t>(war.size());
  TSchematObciazen wzor = e.BiezacySchemat;
  // The open case's own loads stay with it: the new record names only its
  // unit force.
  TSchematObciazen pusty{};
  pusty.Nazwa.Ustaw("Jednostkowe");
  for (int k = 0; k < 3; ++k) pusty.Mnoznik[k] = wzor.Mnoznik[k];
  pusty.Atrybut = wzor.Atrybut;
  const std::vector<TSilaSkupiona> dawne = sku;
  for (std::size_t k = 0; k < s.Sily.size(); ++k) {
    TSilaSkupiona r = s.Sily[k];
    r.Schemat = przed + static_cast<std::int32_t>(k) + 1;
    sku.push_back(r);
    TSchematObciazen w = pusty;
    w.SilyJednostkowe = s.Kierunki[k];
    war.push_back(w);
  }
  if (!ZapisUdany(e, pl.SKU, pl.SKU.ZapiszWszystkie(sku))) return -1;
  if (!ZapisUdany(e, pl.WAR, pl.WAR.ZapiszWszystkie(war))) {
    // The forces go back to what they were, so that no force names a case
    // that does not exist.
    static_cast<void>(pl.SKU.ZapiszWszystkie(dawne));  // the failure above was shown
    return -1;
  }
  e.Naglowek().LiczbaSchematow = static_cast<std::int32_t>(war.size());
  static_cast<void>(ZapiszNaglowekZadania(e));  // its message is shown
  return static_cast<int>(s.Sily.size());
}

}  // namespace qd6::edytor::obciazenia
