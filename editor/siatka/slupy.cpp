// Columns of a 3-D model of plane elements.
#include "editor/siatka/slupy.h"

#include "common/rekordy_plikow.h"
#include "editor/cofanie.h"
#include "editor/edycja/edycja.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/plaskie.h"
#include "editor/siatka/siatka.h"

namespace qd6::edytor {

std::int32_t TypPrzegubuSlupa(Edytor& e) {
  const PlikZadania& tyg = e.Pliki().TYG;
  std::vector<TTypPrzegubu> typy;
  if (tyg.Istnieje() && !OdczytUdany(e, tyg, tyg.CzytajWszystkie(typy))) return 0;
  for (std::size_t i = 0; i < typy.size(); ++i)
    if (typy[i].Rodzaj == TRodzajPrzegubu::Obiektowy && typy[i].Zwolnione[3] != 0 && typy[i].Zwolnione[4] != 0)
      return static_cast<std::int32_t>(i + 1);
  TTypPrzegubu t{};
  t.Rodzaj = TRodzajPrzegubu::Obiektowy;
  t.Zwolnione[3] = t.Zwolnione[4] = 1;
  typy.push_back(t);
  if (!ZapisUdany(e, tyg, tyg.ZapiszWszystkie(typy))) return 0;
  return static_cast<std::int32_t>(typy.size());
}

std::vector<std::int32_t> WstawSlup(Edytor& e, std::int32_t podstawa, const TParametrySlupa& p) {
  std::vector<std::int32_t> prety;
  if (podstawa < 1 || podstawa > e.LiczbaWezlow() || p.Podzial < 1) return prety;
  // Written with the model when the editing ends.
  e.Naglowek().PretyIPowloki = 1;
  e.Naglowek().ModelZmieniony = 1;
  const TPunkt3 b = WspolrzedneWezla(e, podstawa);
  const std::int32_t przed = e.LiczbaWezlow();
  const std::int32_t gora = DodajWezel(e, {b.x, b.y, b.z + p.Wysokosc});
  if (p.SprawdzDrugiKoniec && gora > przed)
    KomunikatEdytora(e, "UWAGA", "Przyjęto nowy węzeł", "Drugi koniec słupa nie jest połączony", "OK");
  const std::int32_t typ = p.PrzegubDol || p.PrzegubGora ? TypPrzegubuSlupa(e) : 0;
  const double zGora = WspolrzedneWezla(e, gora).z;
  std::int32_t poprzedni = podstawa;
  for (std::int32_t i = 1; i <= p.Podzial; ++i) {
    const std::int32_t koniec =
        i == p.Podzial ? gora : DodajWezel(e, {b.x, b.y, b.z + i * (zGora - b.z) / p.Podzial});
    TPret r{};
    r.Wezel1 = poprzedni;
    r.Wezel2 = koniec;
    r.Material = static_cast<std::uint8_t>(p.Material);
    r.Przekroj = static_cast<std::uint8_t>(p.Przekroj);
    if (i == 1 && p.PrzegubDol) r.Koniec1 = static_cast<std::uint8_t>(typ);
    if (i == p.Podzial && p.PrzegubGora) r.Koniec2 = static_cast<std::uint8_t>(typ);
    r.KodOsi = p.OsYWzdluzX ? 1 : 2;
    prety.push_back(UstawPret(e, e.LiczbaPretow() + 1, r));
    poprzedni = koniec;
  }
  ZapamietajKrok(e);
  return prety;
}

}  // namespace qd6::edytor
