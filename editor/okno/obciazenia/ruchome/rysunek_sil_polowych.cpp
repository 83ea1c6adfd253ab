#include "editor/okno/obciazenia/ruchome/rysunek_sil_polowych.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/geometria.h"
#include "editor/okno/edycja/rysunek_przegubow.h"
#include "editor/okno/obciazenia/ruchome/rysunek_ruchomych.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"

namespace qd6::edytor {

namespace {

ui::TPoint PunktRysunekSilPolowych(Edytor& e, const TSilaPola& s) { return RzutujPunkt(e, {s.Punkt[0], s.Punkt[1], s.Punkt[2]}); }

bool TenSamPunkt(const TSilaPola& a, const TSilaPola& b) {
  return a.Punkt[0] == b.Punkt[0] && a.Punkt[1] == b.Punkt[1] && a.Punkt[2] == b.Punkt[2];
}

}  // namespace

void RysujOdczytySilPolowych(ui::Canvas& c, Edytor& e) {
  const std::vector<TSilaPola>& lista = e.Obciazenia.SilyPolowe;
  std::vector<TOdczytRysunku>& odczyty = e.Opisy.OdczytyRysunku;
  const std::int32_t n = static_cast<std::int32_t>(lista.size());
  auto sila = [&](const TOdczytRysunku& o) -> const TSilaPola* {
    return o.Numer >= 1 && o.Numer <= n ? &lista[o.Numer - 1] : nullptr;
  };
  StanEdycji& st = e.Edycja;
  if (st.Lewy != st.Prawy) {
    for (std::int32_t i = 0; i < n; ++i) {
      const TSilaPola& s = lista[i];
      if (s.Schemat <= 0) continue;
      const ui::TPoint p = PunktRysunekSilPolowych(e, s);
      if (p.X < st.Lewy || p.X > st.Prawy || p.Y < st.Gorny || p.Y > st.Dolny) continue;
      const bool jest = std::any_of(odczyty.begin(), odczyty.end(), [&](const TOdczytRysunku& o) {
        const TSilaPola* t = o.Rodzaj == kOdczytSilyPolowej ? sila(o) : nullptr;
        return t && TenSamPunkt(*t, s);
      });
      if (jest) continue;
      TOdczytRysunku o{};
      o.Rodzaj = kOdczytSilyPolowej;
      o.Numer = i + 1;
      o.Klucz = e.AktualnySchemat;
      o.Wartosc1 = s.Punkt[0], o.Wartosc2 = s.Punkt[1];
      odczyty.push_back(o);
    }
    st.Lewy = st.Prawy;
  }
  if (!e.Rysunek.PokazOdczytySilRuchomych) return;
  const std::uint8_t typ = e.Naglowek().TypModelu;
  const bool przestrzenny = typ == Krata3D || typ == Rama3D || typ == Powloka;
  const int m = e.Naglowek().MiejscaSzkicu;
  c.Font.Size = 8;
  c.Font.Style = 0;
  for (TOdczytRysunku& o : odczyty) {
    if (o.Rodzaj != kOdczytSilyPolowej || o.Klucz != e.AktualnySchemat) continue;
    const TSilaPola* s = sila(o);
    if (!s || s->Schemat <= 0) continue;
    std::vector<std::string> linie;
    static const char* const nazwy[3] = {"PX=", "PY=", "PZ="};
    for (int k = 0; k < 3; ++k)
      if (s->P[k] != 0) linie.push_back(nazwy[k] + FormatujLiczbe(e.Liczby, m, s->P[k]) + "kN");
    std::string w = "(X=" + FormatujLiczbe(e.Liczby, m, s->Punkt[0]) + ";Y=" + FormatujLiczbe(e.Liczby, m, s->Punkt[1]);
    if (przestrzenny) w += ";Z=" + FormatujLiczbe(e.Liczby, m, s->Punkt[2]);
    linie.push_back(w + ")m");
    RysujEtykieteOdczytu(e, c, PunktRysunekSilPolowych(e, *s), linie, o, ui::clLime);
  }
}

void RysujZaznaczoneSily(ui::Canvas& c, Edytor& e, bool opuszczone) {
  const std::vector<TSilaPola>& lista = opuszczone ? e.Obciazenia.SilyPolowePominiete : e.Obciazenia.SilyPolowe;
  const StanRysunku& r = e.Rysunek;
  UstawPioroSzkicu(e, c, 3, ui::clRed, ui::psSolid, 8, r.KolorGranatowy, 0, r.KolorTla, ui::bsClear);
  for (std::int32_t k : r.WybraneSily) {
    if ((k < 0) != opuszczone || k == 0) continue;
    const std::size_t i = static_cast<std::size_t>(std::abs(k)) - 1;
    if (i >= lista.size()) continue;
    const ui::TPoint p = PunktRysunekSilPolowych(e, lista[i]);
    c.Rectangle(p.X - 3, p.Y - 3, p.X + 3, p.Y + 3);
  }
}

void RysujPunktySilPolowych(ui::Canvas& c, Edytor& e) {
  const auto [lo, hi] = PolowyIkony(e, e.Naglowek().IkonyWezlow, "IkonyW");
  for (const auto& q : e.Rysunek.PunktySilPolowych) {
    const ui::TPoint p = RzutujPunkt(e, {q[0], q[1], q[2]});
    c.Rectangle(p.X - lo, p.Y - lo, p.X + hi, p.Y + hi);
  }
}

void ZbierzPunktySil(Edytor& e) {
  std::vector<std::array<double, 3>>& p = e.Rysunek.PunktySilPolowych;
  p.clear();
  const TObciazeniaSchematu& o = e.Obciazenia;
  for (const auto* lista : {&o.SilyRuchome, &o.SilyPolowe})
    for (const TSilaPola& s : *lista)
      if (s.Schemat > 0) p.push_back({s.Punkt[0], s.Punkt[1], s.Punkt[2]});
  for (const TSilaPola& s : o.SilyPolowePominiete) p.push_back({s.Punkt[0], s.Punkt[1], s.Punkt[2]});
}

void OznaczWybraneSily(Edytor& e, const std::vector<TSilaPola*>& wybrane) {
  std::vector<std::int32_t>& w = e.Rysunek.WybraneSily;
  w.clear();
  const std::vector<TSilaPola>& pol = e.Obciazenia.SilyPolowe;
  const std::vector<TSilaPola>& opu = e.Obciazenia.SilyPolowePominiete;
  for (const TSilaPola* s : wybrane) {
    if (!pol.empty() && s >= pol.data() && s < pol.data() + pol.size())
      w.push_back(static_cast<std::int32_t>(s - pol.data()) + 1);
    else if (!opu.empty() && s >= opu.data() && s < opu.data() + opu.size())
      w.push_back(-(static_cast<std::int32_t>(s - opu.data()) + 1));
  }
}

}  // namespace qd6::edytor
