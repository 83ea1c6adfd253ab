// The arc-centre read-out: the centre of the circle through three picked
// nodes kept and shown as a coordinate read-out.
#include "editor/edycja/edycja.h"
#include "editor/edytor.h"

namespace qd6::edytor {

bool DodajOdczytSrodkaLuku(Edytor& e, const TPunkt3& a, const TPunkt3& b, const TPunkt3& c) {
  TPunkt3 M;
  double R = 0;
  TMacierz3 m{};
  if (!SrodekLuku(a, b, c, M, R, m)) return false;
  auto& srodki = e.Edycja.SrodkiLukow;
  srodki.push_back({M.x, M.y, M.z});
  TOdczytRysunku o{};
  o.Rodzaj = kOdczytWspolrzednych;
  o.PunktAlternatywny = 1;
  o.Numer = static_cast<std::int32_t>(srodki.size());
  e.Opisy.OdczytyRysunku.push_back(o);
  return true;
}

}  // namespace qd6::edytor
