// The whole model moved so that its least coordinates become zero.
#include "editor/edycja/przesuniecie_modelu.h"

#include <algorithm>

#include "common/rekordy_obciazen.h"
#include "common/zadanie_pliki.h"
#include "editor/cofanie.h"
#include "editor/edycja/edycja.h"
#include "editor/komunikaty.h"

namespace qd6::edytor {

namespace {

void Przesun(double* p, const TPunkt3& d) {
  p[0] += d.x;
  p[1] += d.y;
  p[2] += d.z;
}

// Reads a file whole, moves its records, writes it back; an absent file is
// skipped.
template <class T, class F>
void PrzesunPlik(const Edytor& e, const PlikZadania& plik, F przesun) {
  if (!plik.Istnieje()) return;
  std::vector<T> r;
  if (!OdczytUdany(e, plik, plik.CzytajWszystkie(r))) return;
  for (T& x : r) przesun(x);
  static_cast<void>(ZapisUdany(e, plik, plik.ZapiszWszystkie(r)));  // its message is shown
}

}  // namespace

void PrzesunSilyIDrogi(Edytor& e, const TPunkt3& d) {
  PlikiZadania& pl = e.Pliki();
  PrzesunPlik<TSilaPola>(e, pl.SPR, [&](TSilaPola& s) { Przesun(s.Punkt, d); });
  PrzesunPlik<TSilaPola>(e, pl.SRU, [&](TSilaPola& s) { Przesun(s.Punkt, d); });
  for (auto* sily : {&e.Obciazenia.SilyPolowe, &e.Obciazenia.SilyRuchome, &e.Obciazenia.SilyPolowePominiete})
    for (TSilaPola& s : *sily) Przesun(s.Punkt, d);
  PrzesunPlik<TObcDrogowe>(e, pl.DRU, [&](TObcDrogowe& r) {
    for (int t = 0; t < std::min<int>(r.LiczbaTorow, 20); ++t) {
      Przesun(&r.PunktyToru[t][0], d);
      Przesun(&r.PunktyToru[t][3], d);
      if (!r.ProstyTor[t]) Przesun(&r.PunktyToru[t][6], d);
    }
  });
}

void PrzesunPodkladCAD(Edytor& e, const TPunkt3& d) {
  // The underlay's lines lie in its plane: u, v are y, z (1), x, z (2) or
  // x, y (3; also 0).
  const std::uint8_t plaszczyzna = e.Naglowek().PlaszczyznaCAD;
  const double du = plaszczyzna == 1 ? d.y : d.x, dv = plaszczyzna == 1 || plaszczyzna == 2 ? d.z : d.y;
  PrzesunPlik<TLiniaCAD>(e, e.Pliki().CAD, [&](TLiniaCAD& l) {
    l.x1 += du;
    l.x2 += du;
    l.y1 += dv;
    l.y2 += dv;
  });
}

PrzedKrokiem PrzedPrzesunieciem(Edytor& e, std::initializer_list<const char*> rozszerzenia) {
  PrzedKrokiem przed = PlikiPrzedKrokiem(e, rozszerzenia);
  przed.Przywroc = [kiz = e.WektoryKIZ, schemat = e.AktualnySchemat, polowe = e.Obciazenia.SilyPolowe,
                    ruchome = e.Obciazenia.SilyRuchome,
                    pominiete = e.Obciazenia.SilyPolowePominiete](Edytor& e) {
    e.WektoryKIZ = kiz;
    if (e.AktualnySchemat != schemat) return;
    e.Obciazenia.SilyPolowe = polowe;
    e.Obciazenia.SilyRuchome = ruchome;
    e.Obciazenia.SilyPolowePominiete = pominiete;
  };
  return przed;
}

TPunkt3 NajmniejszeWspolrzedne(const Edytor& e) {
  TPunkt3 m{1e10, 1e10, 1e10};
  bool jest = false;
  for (std::size_t i = 0; i < e.WspolrzedneWezlow.size(); ++i) {
    if (i < e.UzyteWezly.size() && !e.UzyteWezly[i]) continue;
    const TWezel& w = e.WspolrzedneWezlow[i];
    m = {std::min(m.x, w.x), std::min(m.y, w.y), std::min(m.z, w.z)};
    jest = true;
  }
  return jest ? m : TPunkt3{};
}

TPunkt3 PrzesunModelDoPoczatku(Edytor& e) {
  const TPunkt3 m = NajmniejszeWspolrzedne(e);
  const TPunkt3 d{-m.x, -m.y, -m.z};
  // Undo gives back the nodes and the bars' references from its own step
  // files; what else moves is kept here as it stands and tied to the step.
  // The bars' second references are written with the bars but are not in
  // the step files.
  const std::int32_t krokPrzed = e.NumerKroku;
  PrzedKrokiem przed = PrzedPrzesunieciem(e, {"KIZ", "KIW", "CAD", "OSP", "SPR", "SRU", "DRU"});
  for (TWezel& w : e.WspolrzedneWezlow) {
    w.x += d.x;
    w.y += d.y;
    w.z += d.z;
  }
  // A bar's reference is a point in space: left where it was it would turn
  // the bar's section.
  for (auto* wektory : {&e.WektoryKIE, &e.WektoryKIZ})
    for (TWektorOdniesienia& v : *wektory) {
      v.x += d.x;
      v.y += d.y;
      v.z += d.z;
    }
  PlikiZadania& pl = e.Pliki();
  PrzesunPlik<TUkladWezla>(e, pl.KIW, [&](TUkladWezla& u) {
    if (!UkladZPunktow(u.Rodzaj)) return;  // systems given by angles stay
    Przesun(u.Punkt1, d);
    Przesun(u.Punkt2, d);
  });
  PrzesunPodkladCAD(e, d);
  PrzesunPlik<TOsKonstrukcyjna>(e, pl.OSP, [&](TOsKonstrukcyjna& o) {
    for (auto& p : o.Punkty) Przesun(p, d);
  });
  PrzesunSilyIDrogi(e, d);
  ZapiszGeometrieIKrok(e);
  DolaczDoKroku(e, std::move(przed), krokPrzed);
  return d;
}

}  // namespace qd6::edytor
