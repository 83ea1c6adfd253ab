// The completion of the axis-swap commands and the check of the plate beams.
#include <algorithm>
#include <cmath>

#include "common/typ_modelu.h"
#include "komunikaty/komunikat.h"
#include "common/rekordy_obciazen.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/model.h"
#include "editor/obliczenia/obliczenia.h"
#include "editor/obliczenia/wspolne.h"

namespace qd6::edytor {

void DokonczZamianeOsi(Edytor& e) {
  PlikiZadania& pl = e.Pliki();
  TNaglowekZadania& h = e.Naglowek();
  // 1.
  ZapiszWezly(e);
  // 2. The CAD underlay follows the nodes.
  if (pl.CAD.Istnieje()) {
    std::vector<TLiniaCAD> cad;
    static_cast<void>(OdczytUdany(e, pl.CAD, pl.CAD.CzytajWszystkie(cad)));  // after its message the whole records go on
    for (auto& l : cad) {
      std::swap(l.x1, l.y1);
      std::swap(l.x2, l.y2);
    }
    for (std::size_t i = 0; i < cad.size(); ++i) static_cast<void>(ZapisUdany(e, pl.CAD, pl.CAD.Zapisz(static_cast<std::int64_t>(i), cad[i])));  // its message is shown
  }
  // 4. Mirrored nodes reverse the orientation of the plane elements.
  if (!e.ElementyPlaskie.empty()) {
    for (TElementPlaski& el : e.ElementyPlaskie) {
      if (el.Wezly[0] <= 0) continue;
      std::int32_t* w = el.Wezly;
      if (w[3] == 0) std::swap(w[1], w[2]);
      else if (w[4] == 0) std::swap(w[1], w[3]);
      else {
        std::swap(w[1], w[4]);
        std::swap(w[2], w[3]);
      }
    }
    ZapiszPlaskie(e);
    // The centres follow the mirrored nodes.
    for (std::size_t i = 0; i < e.SrodkiPlaskich.size() && i < e.ElementyPlaskie.size(); ++i) {
      const TWezel c = SrodekPlaskiego(e, i);
      e.SrodkiPlaskich[i] = {c.x, c.y, c.z};
    }
  }
  e.ZbiorWyboru.clear();
  // 5. Wall supports turn with the model.
  bool zmiana = false;
  for (TPodpora& p : e.PodporyWezlow) {
    if (!p.Scienna) continue;
    double a = p.Kat;
    const double n = std::nearbyint(a);
    const double m = std::fabs(n);
    a = (m == 0 || m == 90 || m == 180 || m == 360) ? a - 90 : a - 180;
    if (a > 360) a -= 360;
    if (a < -360) a += 360;
    p.Kat = static_cast<float>(a);
    zmiana = true;
  }
  if (zmiana) PrzepiszPodpory(e);
  // 6. Moments among the point forces.
  bool momenty = false;
  if (pl.SKU.Istnieje()) {
    std::vector<TSilaSkupiona> sku;
    static_cast<void>(CzytajRekordy(pl.SKU, sku));  // read only: a damaged file gives its whole records
    for (const auto& f : sku)
      if (f.M[0] != 0 || f.M[1] != 0 || f.M[2] != 0) momenty = true;
  }
  // 7. Field forces of a plate.
  if (TypModelu(h) == TypModeluZadania::Plyta && pl.SPR.Istnieje()) {
    std::vector<TSilaPola> spr;
    static_cast<void>(OdczytUdany(e, pl.SPR, pl.SPR.CzytajWszystkie(spr)));  // after its message the whole records go on
    for (auto& f : spr) std::swap(f.Punkt[0], f.Punkt[1]);
    for (std::size_t i = 0; i < spr.size(); ++i) static_cast<void>(ZapisUdany(e, pl.SPR, pl.SPR.Zapisz(static_cast<std::int64_t>(i), spr[i])));  // its message is shown
  }
  // 8.
  if (e.Obliczenia.Okno.DopasujSzkic) e.Obliczenia.Okno.DopasujSzkic();
  h.ModelZmieniony = 1;
  ZapiszNaglowekZadania(e);
  // 9. Reminders.
  e.OknoKomunikatow.PokazujInformacje = false;
  const TypModeluZadania t = TypModelu(h);
  if (!e.ElementyPretowe.empty() && (t == TypModeluZadania::RamaPlaska || t == TypModeluZadania::Ruszt ||
                                     t == TypModeluZadania::Rama3D || t == TypModeluZadania::Powloka))
    KomunikatEdytora(e, "INFORMACJA", "Sprawdź ustawienie przekrojow", "", "OK");
  if (h.LiczbaSchematow > 0 && t != TypModeluZadania::Plyta)
    KomunikatEdytora(e, "INFORMACJA", "Sprawdź obciążenia związane z grawitacją", "", "OK");
  if (h.LiczbaSchematow > 0 && momenty) KomunikatEdytora(e, "INFORMACJA", "Sprawdź obciążenia momentami", "", "OK");
}

void SprawdzSzerokoscBelek(Edytor& e) {
  StanObliczenEdytora& s = e.Obliczenia;
  PlikiZadania& pl = e.Pliki();
  const std::int64_t G = pl.GRU.LiczbaRekordow();
  std::vector<TBelkaWPlycie> blp;
  static_cast<void>(CzytajRekordy(pl.BLP, blp));  // read only: a damaged file gives its whole records
  std::vector<std::int32_t> bezSzerokosci, bledne;
  for (std::size_t i = 0; i < blp.size(); ++i) {
    const auto nr = static_cast<std::int32_t>(i + 1);
    if (blp[i].Szerokosc == 0) {
      blp[i].Szerokosc = 20;
      bezSzerokosci.push_back(nr);
    }
    if (blp[i].Grubosc > G) {
      for (const TElementPlaski& el : e.ElementyPlaskie)
        if (el.Wezly[0] > 0 && el.BelkaWPlycie == nr) {
          blp[i].Grubosc = el.Grubosc;
          bledne.push_back(nr);
          break;
        }
    }
  }
  for (const TElementPlaski& el : e.ElementyPlaskie) {
    const std::int32_t b = el.BelkaWPlycie;
    if (el.Wezly[0] <= 0 || b < 1 || b > static_cast<std::int32_t>(blp.size())) continue;
    const std::int32_t g = blp[b - 1].Grubosc;
    if (g > 0 && g != el.Grubosc && std::find(bledne.begin(), bledne.end(), b) == bledne.end()) bledne.push_back(b);
  }
  if (!blp.empty()) s.BiezacaBelka = blp[0];
  auto lista = [](const std::vector<std::int32_t>& l) {
    std::string t = "(nr: ";
    for (std::size_t i = 0; i < l.size(); ++i) {
      if (i) t += ',';
      t += std::to_string(l[i]);
    }
    return t + ")";
  };
  if (!bezSzerokosci.empty()) {
    KomunikatEdytora(e, "UWAGA", "Przyjęto szerokość belki: 0,2 m", lista(bezSzerokosci), "OK");
    e.OknoKomunikatow.PokazujInformacje = false;
  }
  if (bledne.size() == 1) {
    KomunikatEdytora(e, "UWAGA", "Błędne grubości w opisie belki: " + std::to_string(bledne[0]), "", "OK");
  } else if (bledne.size() > 1) {
    std::sort(bledne.begin(), bledne.end());
    KomunikatEdytora(e, "UWAGA", "Błędne grubości w opisie belek", lista(bledne), "OK");
  }
}

}  // namespace qd6::edytor
