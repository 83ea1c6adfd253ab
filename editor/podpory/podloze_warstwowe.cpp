#include "editor/podpory/podloze_warstwowe.h"

#include <algorithm>

#include "common/liczby.h"
#include "common/zadanie_pliki.h"
#include "editor/cofanie.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/model.h"
#include "editor/podpory/podloze_plaskich.h"

namespace qd6::edytor {

namespace {

std::string Metry(const Edytor& e, double h) { return "od: " + FormatujWartosc(e.Liczby, 0, 4, 4, h) + " m"; }

}  // namespace

bool SprawdzNowaWarstwe(const Edytor& e, const std::vector<double>& glebokosci, double h) {
  if (h == 0) {
    KomunikatEdytora(e, "UWAGA", "Głębokość nie może być zerowa", "", "OK", "");
    return false;
  }
  if (!glebokosci.empty() && glebokosci.back() >= h) {
    KomunikatEdytora(e, "UWAGA", "Głębokość musi być większa", Metry(e, glebokosci.back()), "OK", "");
    return false;
  }
  return true;
}

bool SprawdzZmianeWarstwy(const Edytor& e, const std::vector<double>& glebokosci, std::size_t i, double h) {
  if (h == 0) {
    KomunikatEdytora(e, "UWAGA", "Głębokość nie może być zerowa", "", "OK", "");
    return false;
  }
  if (i > 0 && !(h > glebokosci[i - 1])) {
    KomunikatEdytora(e, "UWAGA", "Głębokość musi być większa", Metry(e, glebokosci[i - 1]), "OK", "");
    return false;
  }
  if (i + 1 < glebokosci.size() && !(h < glebokosci[i + 1])) {
    KomunikatEdytora(e, "UWAGA", "Głębokość musi być mniejsza", Metry(e, glebokosci[i + 1]), "OK", "");
    return false;
  }
  return true;
}

std::vector<TPodloze> RekordyWarstw(const Edytor& e, const DanePodlozaWarstwowego& d, std::uint8_t numer) {
  std::vector<TPodloze> r;
  if (d.Warstwy.empty()) return r;
  for (const WarstwaGruntu& w : d.Warstwy) {
    if (w.Ni >= 0.5) {
      KomunikatEdytora(e, "UWAGA", "Liczba Poisson`a musi być", "mniejsza od 0.5", "OK", "");
      return {};
    }
    TPodloze t{};
    t.Opis.Ustaw(d.Opis.substr(0, 40));
    t.Numer = numer;
    t.C = static_cast<float>(w.E0);
    t.Wartosc52 = static_cast<float>(w.Ni);
    t.Wartosc56 = static_cast<float>(w.Glebokosc);
    t.CiezarObjetosciowy = static_cast<float>(w.Ciezar);
    r.push_back(t);
  }
  TPodloze& g = r.front();
  g.Wartosc64 = static_cast<float>(d.Graniczny);
  g.Wartosc68 = static_cast<float>(d.Styczna);
  g.Styczne = d.Styczna > 0 ? 1 : 0;
  g.Wartosc80 = static_cast<float>(d.Wykop);
  ZapiszCechy(d.Nieliniowe, g);
  return r;
}

DanePodlozaWarstwowego WarstwyZRekordow(const std::vector<TPodloze>& r) {
  DanePodlozaWarstwowego d;
  if (r.empty()) return d;
  d.Opis = r.front().Opis.Tekst();
  d.Graniczny = r.front().Wartosc64;
  d.Styczna = r.front().Wartosc68;
  d.Nieliniowe = CechyZRekordu(r.front());
  for (const TPodloze& t : r) d.Warstwy.push_back({t.C, t.Wartosc52, t.Wartosc56, t.CiezarObjetosciowy});
  return d;
}

std::uint8_t NajwyzszyNumerPodloza(Edytor& e) {
  std::vector<TPodloze> tgr;
  if (e.Pliki().TGR.Istnieje()) static_cast<void>(CzytajRekordy(e.Pliki().TGR, tgr));  // read only: a damaged file gives its whole records
  std::uint8_t n = 0;
  for (const TPodloze& t : tgr) n = std::max(n, t.Numer);
  return n;
}

std::uint8_t DopiszPodlozeWarstwowe(Edytor& e, std::vector<TPodloze> warstwy) {
  if (warstwy.empty()) return 0;
  const std::uint8_t numer = warstwy.front().Numer;
  if (numer == 0) return 0;
  std::vector<TPodloze> tgr = OpisyRodzaju(e, 1);
  for (TPodloze& t : warstwy) {
    t.Numer = numer;
    if (t.Opis.Tekst().empty()) t.Opis.Ustaw("Dane " + std::to_string(numer));
  }
  tgr.insert(tgr.end(), warstwy.begin(), warstwy.end());
  ZapiszOpisyPodloza(e, tgr, 1, warstwy.front());
  return numer;
}

bool ZmienPodlozeWarstwowe(Edytor& e, std::uint8_t numer, std::vector<TPodloze> warstwy) {
  if (warstwy.empty() || e.Naglowek().RodzajPodloza != 1) return false;
  std::vector<TPodloze> tgr = OpisyRodzaju(e, 1);
  const auto pierwsza = std::find_if(tgr.begin(), tgr.end(), [numer](const TPodloze& t) { return t.Numer == numer; });
  if (pierwsza == tgr.end()) return false;
  const auto miejsce = pierwsza - tgr.begin();
  std::erase_if(tgr, [numer](const TPodloze& t) { return t.Numer == numer; });
  for (TPodloze& t : warstwy) {
    t.Numer = numer;
    if (t.Opis.Tekst().empty()) t.Opis.Ustaw("Dane " + std::to_string(numer));
  }
  tgr.insert(tgr.begin() + miejsce, warstwy.begin(), warstwy.end());
  ZapiszOpisyPodloza(e, tgr, 1, warstwy.front());
  ZapamietajKrok(e);
  return true;
}

}  // namespace qd6::edytor
