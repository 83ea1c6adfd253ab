#include "editor/obciazenia/naciagi.h"

#include <algorithm>
#include <string>

#include "common/liczby.h"
#include "common/zadanie_pliki.h"
#include "editor/komunikaty.h"
#include "editor/obciazenia/obciazenia.h"

namespace qd6::edytor::obciazenia {

std::string OpisNaciagu(const Edytor& e, const WzorNaciagu& wzor) {
  return "Naciągi (" + FormatujWartosc(e.Liczby, 0, 4, 4, wzor.Wartosc) + (wzor.Sila ? " kN)" : " mm)");
}

bool PrzylozNaciagi(Edytor& e, const std::vector<std::int32_t>& prety, const WzorNaciagu& wzor) {
  for (std::int32_t b : prety)
    if (b < 1 || b > static_cast<std::int32_t>(e.ElementyPretowe.size()) || e.ElementyPretowe[b - 1].Wezel1 <= 0) {
      KomunikatEdytora(e, "BŁĄD", "Nie ma pręta nr " + std::to_string(b), "Obciążenia nie zadano", "OK");
      return false;
    }
  if (prety.empty() || wzor.Wartosc == 0) return false;
  e.SchematZmieniony = true;
  e.Naglowek().ModelZmieniony = 1;
  std::vector<TNaciag>& lista = e.Obciazenia.Naciagi;
  for (std::int32_t b : prety) {
    auto it = std::find_if(lista.begin(), lista.end(), [b](const TNaciag& r) { return r.Pret == b; });
    TNaciag& r = it != lista.end() ? *it : lista.emplace_back();
    r.Pret = b;
    r.Schemat = e.AktualnySchemat;
    r.Sila = wzor.Sila;
    r.Wartosc = wzor.Wartosc;
  }
  e.BiezacySchemat.Naciagi = 1;
  if (e.BiezacySchemat.Nazwa.Tekst().empty()) e.BiezacySchemat.Nazwa.Ustaw(OpisNaciagu(e, wzor));
  return true;
}

bool UsunWybraneNaciagi(Edytor& e, const std::vector<std::int32_t>& prety) {
  const bool usuniete =
      UsunPierwszeRekordy(e.Obciazenia.Naciagi, prety, [](TNaciag& r) -> std::int32_t& { return r.Pret; });
  if (usuniete) {
    e.SchematZmieniony = true;
    e.Naglowek().ModelZmieniony = 1;
  }
  return usuniete;
}

void UsunWszystkieNaciagi(Edytor& e) {
  e.Naglowek().ModelZmieniony = 1;
  e.BiezacySchemat.Naciagi = 0;
  e.Obciazenia.Naciagi.clear();
  UsunSchematZPliku<TNaciag>(e, e.Pliki().MON, e.AktualnySchemat, [](const TNaciag& r) { return r.Pret > 0; });
}

}  // namespace qd6::edytor::obciazenia
