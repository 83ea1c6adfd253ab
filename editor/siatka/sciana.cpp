// A wall raised above a picked base line of nodes: rows of quadrilaterals
// over the height, along global Z for a straight segment, along the normal
// of the picked plane for a polyline or an arc.
#include <algorithm>
#include <cmath>

#include "editor/komunikaty.h"
#include "editor/model.h"
#include "editor/plaskie.h"
#include "editor/siatka/siatka.h"

namespace qd6::edytor {

namespace {

TPunkt3 Przesun(const TPunkt3& p, const TPunkt3& v, double t) { return {p.x + t * v.x, p.y + t * v.y, p.z + t * v.z}; }

}  // namespace

bool DodajSciane(Edytor& e, ListaNumerow linia, const std::vector<std::int32_t>& punkty) {
  StanObszarow& o = e.Obszary;
  const TParametrySciany& p = o.Sciana;
  const std::int32_t wezlow = e.LiczbaWezlow();
  // The same node twice in a row (a polyline's corner) is one node of the line.
  linia.erase(std::unique(linia.begin(), linia.end()), linia.end());
  std::erase_if(linia, [&](std::int32_t n) { return n < 1 || n > wezlow; });
  if (linia.size() < 2 || p.Podzial < 1) return false;

  // The line is remembered for the sketch whatever comes of it.
  for (std::size_t i = 0; i < linia.size(); ++i)
    o.PoprzednieLinieScian.push_back(i + 1 == linia.size() ? -linia[i] : linia[i]);

  const double tolerancja = e.Naglowek().Odchylka;
  const bool odcinek = p.Odcinkiem != 0;
  TPunkt3 normalna{0, 0, 1};
  if (odcinek) {
    const double z0 = WspolrzedneWezla(e, linia.front()).z;
    for (std::int32_t n : linia)
      if (std::fabs(WspolrzedneWezla(e, n).z - z0) > tolerancja) {
        KomunikatEdytora(e, "INFORMACJA", "Podstawa ściany musi być pozioma", "", "OK");
        return false;
      }
  } else {
    // The plane of the first three picked nodes; fewer of them, or three on
    // one line, build nothing.
    if (punkty.size() < 3) return false;
    for (int i = 0; i < 3; ++i)
      if (punkty[i] < 1 || punkty[i] > wezlow) return false;
    TMacierz3 osie{};
    if (!NormalnaTrojkata(WspolrzedneWezla(e, punkty[0]), WspolrzedneWezla(e, punkty[1]),
                          WspolrzedneWezla(e, punkty[2]), osie))
      return false;
    normalna = Kolumna(osie, 2);
  }
  if (static_cast<double>(p.Podzial) * static_cast<double>(linia.size() - 1) + static_cast<double>(e.ElementyPlaskie.size()) >
      static_cast<double>(LimitElementowSiatki))
    return BladSiatki(e, "Za dużo elementów", "Zwiększ krok siatki");

  DodajGrupeSiatki(e, "Ściana");
  e.Naglowek().ModelZmieniony = 1;

  // Straightening: the nodes near the segment are brought onto it and the
  // elements it crosses divided, so that the wall's bottom row joins the
  // mesh along the whole segment; the base line is then the nodes on it.
  if (odcinek && p.Wyprostuj && punkty.size() >= 2 && punkty[0] >= 1 && punkty[0] <= wezlow && punkty[1] >= 1 &&
      punkty[1] <= wezlow) {
    const TPunkt3 I = WspolrzedneWezla(e, punkty[0]), J = WspolrzedneWezla(e, punkty[1]);
    const double L = std::hypot(J.x - I.x, J.y - I.y);
    if (L > 0) {
      TParametryLiniiPodzialu l{};
      l.SprowadzWezly = 1;
      l.TylkoOdcinek = 1;
      l.Odleglosc = p.OdchylkaProstowania;
      // The mesh the base lies in: the level plane through the segment.
      const TPunkt3 K{I.x - (J.y - I.y) / L, I.y + (J.x - I.x) / L, I.z};
      SiatkaSciany(e, {I, J, K}, l);
      linia = WezlyOdcinka(e, punkty[0], punkty[1]);
    }
  }

  TElementPlaski wzor{};
  wzor.Material = static_cast<std::uint8_t>(std::clamp(p.Material, 0, 255));
  wzor.Grubosc = static_cast<std::uint8_t>(std::clamp(p.Grubosc, 0, 255));
  wzor.Grupa = static_cast<std::uint8_t>(std::clamp(o.BiezacaGrupa, 0, 255));
  const double krok = p.Wysokosc / p.Podzial;
  // An arc's base node on the arc's axis has no direction to rise along.
  TPunkt3 srodek{};
  const bool luk = p.Lukiem != 0 && !odcinek &&
                   SrodekOkregu(WspolrzedneWezla(e, punkty[0]), WspolrzedneWezla(e, punkty[1]),
                                WspolrzedneWezla(e, punkty[2]), srodek);
  // Each base node of an arc rises in the plane through it and the arc's
  // axis, square to its radius: along the axis for a node in the arc's
  // plane, tilted for one off it; a node on the axis has no such direction.
  std::vector<TPunkt3> kierunki;
  for (std::int32_t n : linia) {
    TPunkt3 k = normalna;
    if (luk) {
      const TPunkt3 b = WspolrzedneWezla(e, n);
      const TPunkt3 u{srodek.x - b.x, srodek.y - b.y, srodek.z - b.z};
      const double uu = u.x * u.x + u.y * u.y + u.z * u.z;
      const double zu = uu > 0 ? (normalna.x * u.x + normalna.y * u.y + normalna.z * u.z) / uu : 0;
      k = {normalna.x - zu * u.x, normalna.y - zu * u.y, normalna.z - zu * u.z};
      const double d = std::hypot(k.x, k.y, k.z);
      k = uu > 1e-18 && d > 1e-9 ? TPunkt3{k.x / d, k.y / d, k.z / d} : TPunkt3{0, 0, 0};
    }
    kierunki.push_back(k);
  }
  ListaNumerow rzad = linia;
  for (std::int32_t k = 1; k <= p.Podzial; ++k) {
    ListaNumerow nowy(linia.size(), 0);
    for (std::size_t i = 0; i < linia.size(); ++i) {
      const TPunkt3& v = kierunki[i];
      if (v.x == 0 && v.y == 0 && v.z == 0) continue;
      nowy[i] = DodajWezel(e, Przesun(WspolrzedneWezla(e, linia[i]), v, k * krok));
    }
    for (std::size_t i = 1; i < linia.size(); ++i)
      if (rzad[i - 1] && rzad[i] && nowy[i] && nowy[i - 1]) DopiszElement(e, wzor, rzad[i - 1], rzad[i], nowy[i], nowy[i - 1]);
    rzad = nowy;
  }
  return ZapiszSiatke(e);
}

}  // namespace qd6::edytor
