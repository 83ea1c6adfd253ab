#include "editor/materialy/zmiany_materialu.h"

#include "common/bufor_listy.h"
#include "common/liczby.h"
#include "editor/materialy/materialy.h"

namespace qd6::edytor {

std::vector<std::vector<std::string>> WierszeZmianModuluE(Edytor& e) {
  std::vector<TZmianaMaterialuWSchemacie> zmiany;
  static_cast<void>(e.Pliki().ZMM.CzytajWszystkie(zmiany));  // a damaged file lists its whole records
  const std::vector<TMaterial> m = CzytajMaterialy(e);
  std::vector<std::vector<std::string>> w;
  for (const TZmianaMaterialuWSchemacie& z : zmiany) {
    std::string nazwa;
    if (z.Material >= 1 && z.Material <= static_cast<std::int32_t>(m.size()))
      nazwa = PierwszeZnaki(m[static_cast<std::size_t>(z.Material - 1)].Nazwa.Tekst(), 80);
    w.push_back({std::to_string(z.Schemat), nazwa, "   " + FormatujWartosc(e.Liczby, 0, 4, 4, z.Mnoznik)});
  }
  return w;
}

bool UsunZmianyMaterialu(Edytor& e) {
  const PlikZadania& p = e.Pliki().ZMM;
  if (!p.Istnieje()) return true;
  static_cast<void>(p.Usun());  // told by the check below
  return !p.Istnieje();
}

}  // namespace qd6::edytor
