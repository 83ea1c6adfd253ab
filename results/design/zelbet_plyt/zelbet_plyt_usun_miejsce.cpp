#include "results/design/zelbet_plyt/zelbet_plyt_usun_miejsce.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/miejsca_zbrojenia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

// The element records of one place cleared whole, those of higher places
// renumbered down; `zachowane` marks every element that was not of the
// place.
template <class T>
bool UsunZRekordowElementow(const Wyniki& w, const PlikZadania& plik, std::int32_t n, std::vector<std::uint8_t>* zachowane) {
  std::vector<T> r;
  if (!plik.Istnieje()) return true;
  if (!CzytajPlik(w, plik, r)) return false;
  if (zachowane) zachowane->assign(r.size(), 0);
  for (std::size_t i = 0; i < r.size(); ++i) {
    if (r[i].Miejsce == n) {
      r[i] = T{};
      continue;
    }
    if (zachowane) (*zachowane)[i] = 1;
    if (r[i].Miejsce > n) --r[i].Miejsce;
  }
  return ZapisUdany(w, plik, plik.ZapiszWszystkie(r));
}

}  // namespace

bool UsunZbrojenieMiejsca(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  std::string baza = w.Sciezka("ZBB");
  baza.resize(baza.size() - 4);
  const PlikiMiejsc belki(baza);
  const std::string drugi = belki.ZBD.Istnieje() ? "Też prętowe belek" : "";
  // "Tak" is the second button.
  if (Komunikat(w, "PYTANIE", "Usunąć zbrojenie z aktualnego miejsca?", drugi, "Nie", "Tak")) return false;
  const std::int32_t n = s.NrMiejsca;
  if (n < 1) return false;
  // The sets without the place's own.
  std::vector<TZbrojenieObszaru> zestawy;
  const PlikZadania zbo = PlikZestawow(w);
  if (!CzytajPlik(w, zbo, zestawy)) return false;
  if (static_cast<std::size_t>(n) <= zestawy.size()) zestawy.erase(zestawy.begin() + (n - 1));
  if (!ZapisUdany(w, zbo, zbo.ZapiszWszystkie(zestawy))) return false;
  const TypModeluZadania typ = w.TypModelu();
  if (typ == TypModeluZadania::Tarcza) {
    if (!UsunZRekordowElementow<TZbrojeniePlyty>(w, w.Plik("ZBT", sizeof(TZbrojeniePlyty)), n, nullptr)) return false;
  } else if (typ == TypModeluZadania::Powloka) {
    if (!UsunZRekordowElementow<TZbrojeniePowloki>(w, w.Plik("ZB3", sizeof(TZbrojeniePowloki)), n, nullptr))
      return false;
    // The crack data of shells: one 840-byte record per place.
    const PlikZadania rys = w.Plik("RYS", 840);
    std::vector<std::array<std::uint8_t, 840>> r;
    if (rys.Istnieje()) {
      if (!CzytajPlik(w, rys, r)) return false;
      if (static_cast<std::size_t>(n) <= r.size()) r.erase(r.begin() + (n - 1));
      if (!ZapisUdany(w, rys, rys.ZapiszWszystkie(r))) return false;
    }
  } else if (typ == TypModeluZadania::Plyta) {
    const PlikZadania zbp = w.Plik("ZBP", sizeof(TZbrojeniePlyty));
    std::vector<std::uint8_t> zachowane;
    if (!UsunZRekordowElementow<TZbrojeniePlyty>(w, zbp, n, &zachowane)) return false;
    s.ZbrojenieWPunktach.clear();
    if (belki.ZBD.Istnieje()) {
      // The beam segments over an element of the place go, and with them
      // the beam records nothing refers to any more.
      if (!CzytajPlik(w, zbp, s.ZbrojenieWPunktach)) return false;
      std::vector<TOdcinekBelki> odcinki, zostaja;
      if (!CzytajPlik(w, belki.ZBD, odcinki)) return false;
      auto zachowany = [&zachowane](std::int32_t e) {
        return e >= 1 && static_cast<std::size_t>(e) <= zachowane.size() && zachowane[static_cast<std::size_t>(e - 1)];
      };
      // The sets above the removed one stepped down: each segment takes
      // the set of its first element again, or the own bars given later
      // to those elements would miss it.
      auto zestaw = [&s](std::int32_t e) -> std::int32_t {
        return e >= 1 && static_cast<std::size_t>(e) <= s.ZbrojenieWPunktach.size()
                   ? s.ZbrojenieWPunktach[static_cast<std::size_t>(e - 1)].Miejsce
                   : 0;
      };
      for (const TOdcinekBelki& o : odcinki)
        if (zachowany(o.Element1) && zachowany(o.Element2)) {
          zostaja.push_back(o);
          zostaja.back().ZestawDanych = zestaw(o.Element1);
        }
      if (!ZapisUdany(w, belki.ZBD, zostaja.empty() ? belki.ZBD.Usun() : belki.ZBD.ZapiszWszystkie(zostaja)))
        return false;
      if (zostaja.size() < odcinki.size() && !ZapisUdany(w, belki.ZBB, UsunZbedneMiejsca(belki, true, zestaw)))
        return false;
    }
  }
  // Place 1 is current, its records read again.
  s.NrMiejsca = 1;
  s.BiezaceMiejsca = {1};
  s.ZbrojenieWPunktach.clear();
  CzytajZestaw(w, 1, s.AktualneDaneZelb);
  const char* wyniki = typ == TypModeluZadania::Tarcza ? "ZBT" : typ == TypModeluZadania::Plyta ? "ZBP" : nullptr;
  if (wyniki) {
    std::vector<TZbrojeniePlyty> r;
    if (CzytajPlik(w, w.Plik(wyniki, sizeof(TZbrojeniePlyty)), r)) s.ZbrojenieWPunktach = r;
    for (std::size_t i = 0; i < s.ZbrojenieWPunktach.size() && i < w.WidocznePlaskie.size(); ++i)
      w.WidocznePlaskie[i] = s.ZbrojenieWPunktach[i].Miejsce == 1 ? 1 : 0;
  }
  UstawFlagiWarstwZbrojenia(w);
  return true;
}

}  // namespace qd6::wyniki
