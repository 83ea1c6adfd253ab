#include "editor/podpory/zmiany_materialu.h"

#include "common/rekordy_podpor.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"

namespace qd6::edytor {

std::vector<double> MnoznikiMaterialow(Edytor& e, std::int32_t schemat) {
  PlikiZadania& pl = e.Pliki();
  std::vector<TMaterial> mat;
  static_cast<void>(CzytajRekordy(pl.MAT, mat));  // read only: a damaged file gives its whole records
  std::vector<double> m(mat.size(), 1.0);
  if (!pl.ZMM.Istnieje()) return m;
  std::vector<TZmianaMaterialuWSchemacie> zmm;
  static_cast<void>(OdczytUdany(e, pl.ZMM, pl.ZMM.CzytajWszystkie(zmm)));  // after its message the whole records go on
  if (zmm.empty()) {
    static_cast<void>(ZapisUdany(e, pl.ZMM, pl.ZMM.Usun()));  // its message is shown
    return m;
  }
  for (const auto& r : zmm)
    if (r.Schemat == schemat && r.Material >= 1 && static_cast<std::size_t>(r.Material) <= m.size())
      m[static_cast<std::size_t>(r.Material - 1)] = r.Mnoznik;
  return m;
}

void ZapiszMnoznikiMaterialow(Edytor& e, std::int32_t schemat, const std::vector<double>& mnozniki) {
  PlikiZadania& pl = e.Pliki();
  std::vector<TZmianaMaterialuWSchemacie> stare, nowe;
  if (pl.ZMM.Istnieje()) static_cast<void>(OdczytUdany(e, pl.ZMM, pl.ZMM.CzytajWszystkie(stare)));  // after its message the whole records go on
  for (const auto& r : stare)
    if (r.Schemat != schemat) nowe.push_back(r);
  for (std::size_t k = 0; k < mnozniki.size(); ++k)
    if (mnozniki[k] != 1.0) nowe.push_back({schemat, static_cast<std::int32_t>(k + 1), mnozniki[k]});
  if (nowe.empty()) {
    if (pl.ZMM.Istnieje()) static_cast<void>(ZapisUdany(e, pl.ZMM, pl.ZMM.Usun()));  // its message is shown
  } else {
    static_cast<void>(ZapisUdany(e, pl.ZMM, pl.ZMM.ZapiszWszystkie(nowe)));  // its message is shown
  }
  e.Naglowek().ModelZmieniony = 1;
}

}  // namespace qd6::edytor
