#include "editor/okno/podpory/rysunek_wiezow.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/okno/geometria_elementow.h"
#include "editor/okno/edycja/rysunek_przegubow.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"
#include "editor/podpory/wiezy.h"

namespace qd6::edytor {

namespace {

bool PokazanyRysunekWiezow(const Edytor& e, std::int32_t n) {
  return n >= 1 && n <= e.LiczbaWezlow() && static_cast<std::size_t>(n) <= e.WidoczneWezly.size() &&
         static_cast<std::size_t>(n) <= e.Widok.PunktyWezlow.size() && e.WidoczneWezly[n - 1];
}

const TUkladWezla* UkladRysunekWiezow(const std::vector<TUkladWezla>& uklady, std::int32_t w) {
  for (const TUkladWezla& u : uklady)
    if (u.Wezel == w) return &u;
  return nullptr;
}

std::vector<TUkladWezla> UkladyWezlow(Edytor& e) {
  std::vector<TUkladWezla> u = e.UkladyWezlowZadania;
  if (u.empty() && e.Pliki().KIW.Istnieje()) static_cast<void>(CzytajRekordy(e.Pliki().KIW, u));  // read only: a damaged file gives its whole records
  return u;
}

bool Osiowa(const Edytor& e) { return e.TypModelu() == TypModeluZadania::OsiowaSymetria; }

}  // namespace

void RysujSymetrie(Edytor& e, ui::Canvas& c, int, int) {
  const StanRysunku& s = e.Rysunek;
  const std::vector<TZwolnienieStopni> wie = ZwolnieniaDoRysunku(e);
  if (wie.empty()) return;
  const std::vector<TUkladWezla> uklady = UkladyWezlow(e);
  const double* m = e.Naglowek().MacierzWidoku;
  const bool drukarka = s.CelRysunku == 2;
  const double obrot = drukarka ? 4 * s.PunktyNaMilimetr : 20;
  const double przesuw = drukarka ? -std::round(3 * s.PunktyNaMilimetr) : -12;
  c.Pen.Mode = ui::pmCopy;
  for (const TZwolnienieStopni& r : wie) {
    if (!PokazanyRysunekWiezow(e, r.Wezel)) continue;
    // The axes of the node's system (the global axes without one), then
    // projected by the view. A system whose points give no axes (collinear
    // with the node) leaves its node unmarked: the global axes would show
    // directions the solver does not use.
    TMacierz3 osie{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    if (const TUkladWezla* u = UkladRysunekWiezow(uklady, r.Wezel); u != nullptr && !OsieUkladuWezla(e, *u, osie))
      continue;
    const ui::TPoint q = e.Widok.PunktyWezlow[r.Wezel - 1];
    for (int k = 0; k < 6; ++k) {
      if (!r.Stopnie[k]) continue;
      const int i = k % 3;
      const double dx = m[0] * osie[0][i] + m[1] * osie[1][i] + m[2] * osie[2][i];
      const double dy = m[3] * osie[0][i] + m[4] * osie[1][i] + m[5] * osie[2][i];
      const bool obrotowy = k >= 3;
      const ui::Color kolor = obrotowy ? s.KolorNiebieski : s.KolorGranatowy;
      UstawPioroSzkicu(e, c, 3, kolor, ui::psSolid, 8, kolor, 0, s.KolorTla, ui::bsClear);
      RysujSymbolSily(e, c, q.X, q.Y, obrotowy ? obrot : przesuw, dx, dy, 0, "", true, true, false);
    }
  }
  c.Pen.Width = 1;
  if (e.Podpory.Wiezy.PokazOdczytyStopni) RysujOdczytySymetrii(e, c);
}

void RysujOdczytySymetrii(Edytor& e, ui::Canvas& c) {
  auto& lista = e.Opisy.OdczytyRysunku;
  if (std::none_of(lista.begin(), lista.end(), [](const TOdczytRysunku& o) { return o.Rodzaj == kOdczytStopni; }))
    return;
  const std::vector<TZwolnienieStopni> wie = ZwolnieniaDoRysunku(e);
  if (wie.empty()) return;
  const std::vector<TUkladWezla> uklady = UkladyWezlow(e);
  c.Font.Size = 8;
  c.Font.Style = 0;
  for (TOdczytRysunku& o : lista) {
    if (o.Rodzaj != kOdczytStopni || !PokazanyRysunekWiezow(e, o.Numer)) continue;
    const auto r = std::find_if(wie.begin(), wie.end(), [&](const TZwolnienieStopni& z) { return z.Wezel == o.Numer; });
    if (r == wie.end()) continue;
    const std::string t = OpisStopni(r->Stopnie, UkladRysunekWiezow(uklady, o.Numer) != nullptr, false);
    if (!t.empty()) RysujEtykieteOdczytu(e, c, e.Widok.PunktyWezlow[o.Numer - 1], {t}, o);
  }
}

void RysujWezlyZalezne(Edytor& e, ui::Canvas& c) {
  const std::vector<TZaleznoscWezlow> zal = ZaleznosciDoRysunku(e);
  if (zal.empty()) return;
  const auto& pw = e.Widok.PunktyWezlow;
  UstawPioroSzkicu(e, c, 3, ui::clMaroon, ui::psSolid, 8, ui::clMaroon, 0, e.Rysunek.KolorTla, ui::bsClear);
  c.Pen.Mode = ui::pmCopy;
  for (const TZaleznoscWezlow& z : zal) {
    if (!PokazanyRysunekWiezow(e, z.WezelA) || !PokazanyRysunekWiezow(e, z.WezelB)) continue;
    const ui::TPoint a = pw[z.WezelA - 1], b = pw[z.WezelB - 1];
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
    for (const ui::TPoint& p : {a, b}) c.Rectangle(p.X - 2, p.Y - 2, p.X + 3, p.Y + 3);
  }
  c.Pen.Width = 1;
  if (e.Podpory.Wiezy.PokazOdczytyZaleznych) RysujOdczytyZaleznych(e, c);
}

void RysujOdczytyZaleznych(Edytor& e, ui::Canvas& c) {
  auto& lista = e.Opisy.OdczytyRysunku;
  if (std::none_of(lista.begin(), lista.end(), [](const TOdczytRysunku& o) { return o.Rodzaj == kOdczytZaleznych; }))
    return;
  const std::vector<TZaleznoscWezlow> zal = ZaleznosciDoRysunku(e);
  if (zal.empty()) return;
  const std::vector<TUkladWezla> uklady = UkladyWezlow(e);
  const auto& pw = e.Widok.PunktyWezlow;
  const StanRysunku& s = e.Rysunek;
  c.Font.Size = 8;
  c.Font.Style = 0;
  // An entry whose node lost its pair shows the pair found for the entry
  // before it.
  const TZaleznoscWezlow* para = nullptr;
  for (TOdczytRysunku& o : lista) {
    if (o.Rodzaj != kOdczytZaleznych) continue;
    const auto z = std::find_if(zal.begin(), zal.end(), [&](const TZaleznoscWezlow& p) {
      return p.WezelA == o.Numer || p.WezelB == o.Numer;
    });
    if (z != zal.end()) para = &*z;
    if (para == nullptr || !PokazanyRysunekWiezow(e, para->WezelA) || !PokazanyRysunekWiezow(e, para->WezelB) || !PokazanyRysunekWiezow(e, o.Numer)) continue;
    c.Pen.Mode = ui::pmCopy;
    c.Pen.Width = 2;
    c.Pen.Style = ui::psSolid;
    c.Pen.Color = s.KolorNiebieski;
    c.MoveTo(pw[para->WezelA - 1].X, pw[para->WezelA - 1].Y);
    c.LineTo(pw[para->WezelB - 1].X, pw[para->WezelB - 1].Y);
    const std::string t = OpisStopni(para->Stopnie, UkladRysunekWiezow(uklady, o.Numer) != nullptr, Osiowa(e));
    if (!t.empty()) RysujEtykieteOdczytu(e, c, pw[o.Numer - 1], {t}, o);
  }
  c.Pen.Width = 1;
}

void NumerujWezlyZalezne(const Edytor& e, ui::Canvas& c) {
  const std::vector<TZaleznoscWezlow> zal = ZaleznosciDoRysunku(e);
  if (zal.empty()) return;
  const StanRysunku& s = e.Rysunek;
  const auto& pw = e.Widok.PunktyWezlow;
  UstawPioroSzkicu(e, c, 1, s.KolorNiebieski, ui::psSolid, 8, s.KolorNiebieski, 0, s.KolorTla, ui::bsClear);
  for (std::int32_t w : e.Opisy.ListaBiezaca) {
    const auto z = std::find_if(zal.begin(), zal.end(),
                                [w](const TZaleznoscWezlow& p) { return p.WezelA == w || p.WezelB == w; });
    if (z == zal.end()) continue;
    for (std::int32_t n : {z->WezelA, z->WezelB})
      if (n >= 1 && static_cast<std::size_t>(n) <= pw.size())
        c.TextOut(pw[n - 1].X, pw[n - 1].Y - 14, std::to_string(n));
  }
}

}  // namespace qd6::edytor
