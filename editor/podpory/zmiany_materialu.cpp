#include "editor/podpory/zmiany_materialu.h"

#include "common/rekordy_podpor.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"

namespace qd6::edytor {

std::vector<double> MnoznikiMaterialow(Edytor& e, std::int32_t schemat) {
  PlikiZadania& pl = e.Pliki();
  std::vector<TMaterial> mat;
  CzytajRekordy(pl.MAT, mat);
  std::vector<double> m(mat.size(), 1.0);
  if (!pl.ZMM.Istnieje()) return m;
  std::vector<TZmianaMaterialuWSchemacie> zmm;
  CzytajRekordy(pl.ZMM, zmm);
  if (zmm.empty()) {
    ZapisUdany(e, pl.ZMM, pl.ZMM.Usun());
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
  if (pl.ZMM.Istnieje()) CzytajRekordy(pl.ZMM, stare);
  for (const auto& r : stare)
    if (r.Schemat != schemat) nowe.push_back(r);
  for (std::size_t k = 0; k < mnozniki.size(); ++k)
    if (mnozniki[k] != 1.0) nowe.push_back({schemat, static_cast<std::int32_t>(k + 1), mnozniki[k]});
  if (nowe.empty()) {
    if (pl.ZMM.Istnieje()) ZapisUdany(e, pl.ZMM, pl.ZMM.Usun());
  } else {
    ZapisUdany(e, pl.ZMM, pl.ZMM.ZapiszWszystkie(nowe));
  }
  e.Naglowek().ModelZmieniony = 1;
}

}  // namespace qd6::edytor
