#include "results/beton_zadania.h"

#include <string>

#include "common/klasy_betonu.h"
#include "common/modul_betonu.h"

namespace qd6::wyniki {

double WspolczynnikBetonu(bool en, int klasa, int kruszywo, double fckInnego) {
  if (!en) return ModulBetonuPNB(klasa);
  if (klasa == KlasaBetonuInnyEN) return fckInnego > 0 ? ModulBetonuEN(fckInnego, kruszywo) : 0;
  const TBetonEN* b = BetonEN(klasa);
  return b ? ModulBetonuEN(b->Fck, kruszywo) : 0;
}

bool ZapiszNazweBetonu(const Wyniki& w, const TMaterial& wzor, int klasa) {
  const bool en = wzor.Norma.Tekst().find("PN-EN") != std::string::npos;
  const std::string nazwa = en ? NazwaBetonuEN(klasa) : NazwaBetonuPNB(klasa);
  if (nazwa.empty()) return false;  // the own concrete and classes beyond the lists have no material
  TMaterial m = wzor;
  m.Nazwa.Ustaw("Beton " + nazwa);
  m.Klasa = static_cast<std::uint8_t>(klasa);
  m.E = static_cast<float>(WspolczynnikBetonu(en, klasa, en ? wzor.Kruszywo : 0));
  const PlikZadania mat = w.Plik("MAT", sizeof(TMaterial));
  return ZapisUdany(w, mat, mat.Dopisz(m));
}

double WspolczynnikHybrydy(const Wyniki& w) {
  std::vector<TDaneHybrydy> d;
  if (!CzytajPlik(w, w.Plik("HYD", sizeof(TDaneHybrydy)), d) || d.empty()) return 0;
  const TDaneHybrydy& h = d.front();
  return 0.028 * h.P * h.Q * h.R * h.S;
}

}  // namespace qd6::wyniki
