#include "editor/podpory/podloze_pretow.h"

#include <algorithm>

#include "common/liczby.h"
#include "common/zadanie_pliki.h"
#include "editor/cofanie.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/model.h"
#include "editor/podpory/podloze_plaskich.h"

namespace qd6::edytor {

TPodloze OpisPodlozaPretow(const Edytor& e, const DanePodlozaPretow& d, bool konwencjaEN) {
  TPodloze t{};
  t.Wartosc52 = static_cast<float>(d.Cx);
  t.C = static_cast<float>(konwencjaEN ? d.Cz : d.Cy);
  t.Wartosc56 = static_cast<float>(konwencjaEN ? d.Cy : d.Cz);
  t.Styczne = d.Cx > 0 ? 1 : 0;
  t.Wartosc64 = d.Pal ? 1.0f : 0.0f;
  t.Wartosc68 = static_cast<float>(d.MaksymalnaDlugosc);
  std::string opis = d.Opis;
  if (opis.empty())
    opis = "Winkler " + FormatujWartosc(e.Liczby, 0, 4, 4, d.Cx) + "/" + FormatujWartosc(e.Liczby, 0, 4, 4, d.Cy) + "/" +
           FormatujWartosc(e.Liczby, 0, 4, 4, d.Cz) + " MPa/m";
  t.Opis.Ustaw(opis);
  return t;
}

bool SprawdzPodlozePretow(const Edytor& e, const DanePodlozaPretow& d) {
  // A spring that pulls the bar further along its displacement is no
  // subgrade: refused like the other values the dialog cannot take.
  if (d.Cx < 0 || d.Cy < 0 || d.Cz < 0) {
    KomunikatEdytora(e, "BŁĄD", "Sztywność podłoża nie może być ujemna", "", "OK", "");
    return false;
  }
  if (d.Cx == 0 && d.Cy == 0 && d.Cz == 0) {
    KomunikatEdytora(e, "BŁĄD", "Nie mogą być wszystkie sztywności zerowe", "", "OK", "");
    return false;
  }
  if (!(d.MaksymalnaDlugosc > 0)) {
    KomunikatEdytora(e, "BŁĄD", "Nie może być zerowa długość", "", "OK", "");
    return false;
  }
  return true;
}

std::uint8_t ZadajPodlozePretow(Edytor& e, const DanePodlozaPretow& d) {
  if (!SprawdzPodlozePretow(e, d)) return 0;
  return DopiszOpisWinklera(e, OpisPodlozaPretow(e, d, e.Materialy.UkladWspEN));
}

void PrzypiszPodlozePretom(Edytor& e, std::uint8_t numer, const std::vector<std::int32_t>& prety) {
  PlikiZadania& pl = e.Pliki();
  std::vector<TPodlozeElementu> egr;
  if (pl.EGR.Istnieje()) static_cast<void>(CzytajRekordy(pl.EGR, egr));  // read only: a damaged file gives its whole records
  bool zmiana = false;
  for (std::int32_t p : prety) {
    if (p < 1 || p > e.LiczbaPretow() || static_cast<std::size_t>(p) > e.ElementyPretowe.size()) continue;
    const TPret& b = e.ElementyPretowe[p - 1];
    if (b.Wezel1 <= 0) continue;  // removed
    auto it = std::find_if(egr.begin(), egr.end(), [&](const TPodlozeElementu& g) {
      return (g.Wezel1 == b.Wezel1 && g.Wezel2 == b.Wezel2) || (g.Wezel1 == b.Wezel2 && g.Wezel2 == b.Wezel1);
    });
    if (it != egr.end()) {
      it->Opis = numer;
      it->Element = p;
    } else {
      TPodlozeElementu g{};
      g.Element = p, g.Wezel1 = b.Wezel1, g.Wezel2 = b.Wezel2, g.Opis = numer;
      egr.push_back(g);
    }
    zmiana = true;
  }
  if (zmiana) ZapiszPodlozeElementow(e, egr);
}

}  // namespace qd6::edytor
