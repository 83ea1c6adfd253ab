#include "editor/obciazenia/powierzchnie_wplywu.h"

#include <charconv>
#include <cmath>
#include <sstream>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/obciazenia/ciagle.h"
#include "editor/obciazenia/obciazenia.h"

namespace qd6::edytor::obciazenia {

namespace {

struct PunktPowierzchni {
  double x = 0, y = 0, p = 0;
};

// A real as the results program writes it (a point or a comma).
bool Liczba(std::string slowo, double& v) {
  for (char& c : slowo)
    if (c == ',') c = '.';
  const char* k = slowo.data() + slowo.size();
  const auto [koniec, blad] = std::from_chars(slowo.data(), k, v);
  return blad == std::errc() && koniec == k && std::isfinite(v);
}

}  // namespace

bool CzytajPowierzchnieWplywu(Edytor& e, bool plus) {
  const PlikZadania& plik = plus ? e.Pliki().PWP : e.Pliki().PWM;
  std::vector<std::uint8_t> bajty;
  if (!OdczytUdany(e, plik, plik.CzytajSurowe(bajty))) return false;
  std::istringstream tekst(std::string(bajty.begin(), bajty.end()));
  std::string wiersz;
  std::getline(tekst, wiersz);  // the description
  std::vector<PunktPowierzchni> punkty;
  for (int nr = 2; std::getline(tekst, wiersz); ++nr) {
    std::istringstream s(wiersz);
    std::string a, b, c;
    if (!(s >> a)) continue;  // an empty line
    PunktPowierzchni q;
    if (!(s >> b >> c) || !Liczba(a, q.x) || !Liczba(b, q.y) || !Liczba(c, q.p)) {
      KomunikatEdytora(e, "BŁĄD", "Błędny wiersz " + std::to_string(nr) + " pliku", plik.Nazwa(), "OK");
      return false;
    }
    punkty.push_back(q);
  }
  const double tol = e.Naglowek().Odchylka;
  std::vector<std::int32_t> elementy;
  for (const PunktPowierzchni& q : punkty) {
    for (std::size_t k = 0; k < e.ElementyPlaskie.size(); ++k) {
      const TElementPlaski& el = e.ElementyPlaskie[k];
      if (el.Wezly[0] <= 0) continue;
      const TPunkt3 c = SrodekElementu(e, el);
      if (std::hypot(c.x - q.x, c.y - q.y) < tol) {
        elementy.push_back(static_cast<std::int32_t>(k + 1));
        break;
      }
    }
  }
  std::int32_t typ = 0;
  if (!punkty.empty()) {
    // One type for the whole surface, of the first point's value.
    TTypObcCiaglego t{};
    t.Rodzaj = rcCiezar;
    t.P[0] = static_cast<float>(punkty[0].p);
    t.Opis.Ustaw("Ciagłe plus(" + FormatujLiczbe(e.Liczby, -1, punkty[0].p) + " kPa)");
    typ = DodajTypObcCiaglego(e, t);
    if (typ == 0) return false;
  }
  e.Obciazenia.Cisnienia.clear();
  if (!elementy.empty() && !PrzylozCisnienia(e, elementy, typ)) return false;
  NazwijSchemat(e, plus ? "Do powierzchni wpływu (plus)" : "Do powierzchni wpływu (minus)");
  e.BiezacySchemat.Ciagle = 1;
  e.SchematZmieniony = true;
  e.Naglowek().ModelZmieniony = 1;
  return true;
}

}  // namespace qd6::edytor::obciazenia
