#include "editor/podpory/podloze_pretow.h"

#include <algorithm>

#include "common/liczby.h"
#include "common/zadanie_pliki.h"
#include "editor/cofanie.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/model.h"

namespace qd6::edytor {

namespace {

// Winkler descriptions are the same when their stiffnesses, greatest bar
// length, limits, friction and flags are; texts and numbers are not compared.
bool TakiSamOpis(const TPodloze& a, const TPodloze& b) {
  return a.C == b.C && a.Wartosc52 == b.Wartosc52 && a.Wartosc68 == b.Wartosc68 &&
         a.GranicaOdrywania == b.GranicaOdrywania && a.GranicaNosnosci == b.GranicaNosnosci &&
         a.Wartosc80 == b.Wartosc80 && a.Styczne == b.Styczne && a.Jednostronne == b.Jednostronne &&
         a.Ograniczone == b.Ograniczone;
}

}  // namespace

TPodloze OpisPodlozaPretow(const DanePodlozaPretow& d, bool konwencjaEN) {
  TPodloze t{};
  t.Wartosc52 = static_cast<float>(d.Cx);
  t.C = static_cast<float>(konwencjaEN ? d.Cz : d.Cy);
  t.Wartosc56 = static_cast<float>(konwencjaEN ? d.Cy : d.Cz);
  t.Styczne = d.Cx > 0 ? 1 : 0;
  t.Wartosc64 = d.Pal ? 1.0f : 0.0f;
  t.Wartosc68 = static_cast<float>(d.MaksymalnaDlugosc);
  std::string opis = d.Opis;
  if (opis.empty())
    opis = "Winkler " + FormatujWartosc(0, 4, 4, d.Cx) + "/" + FormatujWartosc(0, 4, 4, d.Cy) + "/" +
           FormatujWartosc(0, 4, 4, d.Cz) + " MPa/m";
  t.Opis.Ustaw(opis);
  return t;
}

bool SprawdzPodlozePretow(const DanePodlozaPretow& d) {
  // A spring that pulls the bar further along its displacement is no
  // subgrade: refused like the other values the dialog cannot take.
  if (d.Cx < 0 || d.Cy < 0 || d.Cz < 0) {
    KomunikatEdytora("BŁĄD", "Sztywność podłoża nie może być ujemna", "", "OK", "");
    return false;
  }
  if (d.Cx == 0 && d.Cy == 0 && d.Cz == 0) {
    KomunikatEdytora("BŁĄD", "Nie mogą być wszystkie sztywności zerowe", "", "OK", "");
    return false;
  }
  if (!(d.MaksymalnaDlugosc > 0)) {
    KomunikatEdytora("BŁĄD", "Nie może być zerowa długość", "", "OK", "");
    return false;
  }
  return true;
}

std::uint8_t ZadajPodlozePretow(Edytor& e, const DanePodlozaPretow& d) {
  if (!SprawdzPodlozePretow(d)) return 0;
  if (e.NumerKroku == 0) ZapamietajKrok();
  PlikiZadania& pl = e.Pliki();
  TPodloze t = OpisPodlozaPretow(d, false);
  std::vector<TPodloze> tgr;
  if (pl.TGR.Istnieje()) CzytajRekordy(pl.TGR, tgr);
  // Another kind of subgrade is replaced: one kind per task.
  if (e.Naglowek().RodzajPodloza != 3) {
    tgr.clear();
    if (pl.EGR.Istnieje()) ZapisUdany(pl.EGR, pl.EGR.Usun());
  }
  std::uint8_t numer = 0;
  for (std::size_t i = 0; i < tgr.size(); ++i)
    if (TakiSamOpis(tgr[i], t)) {
      numer = static_cast<std::uint8_t>(i + 1);
      break;
    }
  if (numer == 0) {
    if (tgr.size() >= 255) return 0;
    t.Numer = static_cast<std::uint8_t>(tgr.size() + 1);
    tgr.push_back(t);
    numer = t.Numer;
  }
  ZapisUdany(pl.TGR, pl.TGR.ZapiszWszystkie(tgr));
  TNaglowekZadania& h = e.Naglowek();
  h.RodzajPodloza = 3;
  h.ModelZmieniony = 1;
  ZapiszNaglowekZadania();
  return numer;
}

void PrzypiszPodlozePretom(Edytor& e, std::uint8_t numer, const std::vector<std::int32_t>& prety) {
  PlikiZadania& pl = e.Pliki();
  std::vector<TPodlozeElementu> egr;
  if (pl.EGR.Istnieje()) CzytajRekordy(pl.EGR, egr);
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
  if (!zmiana) return;
  if (e.NumerKroku == 0) ZapamietajKrok();
  ZapisUdany(pl.EGR, pl.EGR.ZapiszWszystkie(egr));
  e.Naglowek().ModelZmieniony = 1;
  ZapiszNaglowekZadania();
  ZapamietajKrok();
}

}  // namespace qd6::edytor
