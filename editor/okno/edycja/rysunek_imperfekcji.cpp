// Imperfections on the sketch.
#include "editor/okno/edycja/rysunek_imperfekcji.h"

#include <algorithm>

#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/okno/edycja/rysunek_przegubow.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"

namespace qd6::edytor {

namespace {

bool WezelPokazany(const Edytor& e, std::int32_t n) {
  if (n < 1 || n > e.LiczbaWezlow()) return false;
  return static_cast<std::size_t>(n) > e.WidoczneWezly.size() || e.WidoczneWezly[n - 1] != 0;
}

const TImperfekcjaWezla* PierwszyRekord(const Edytor& e, std::int32_t n) {
  for (const TImperfekcjaWezla& r : e.Edycja.ImperfekcjeWezlow)
    if (r.Wezel == n) return &r;
  return nullptr;
}

// The labels of one read-out kind at the picked nodes that have a record.
void RysujOdczyty(Edytor& e, ui::Canvas& c, RodzajOdczytu rodzaj,
                  std::vector<std::string> (*linie)(const Edytor&, const TImperfekcjaWezla&, int)) {
  const auto& pw = e.Widok.PunktyWezlow;
  const int miejsca = e.Naglowek().MiejscaSzkicu;
  for (TOdczytRysunku& o : e.Opisy.OdczytyRysunku) {
    if (o.Rodzaj != rodzaj || !WezelPokazany(e, o.Numer) || static_cast<std::size_t>(o.Numer) > pw.size()) continue;
    const TImperfekcjaWezla* r = PierwszyRekord(e, o.Numer);
    if (r == nullptr) continue;
    c.Font.Size = 8;
    c.Font.Style = 0;
    c.Font.Color = e.Rysunek.KolorGranatowy;
    c.Pen.Color = e.Rysunek.KolorGranatowy;
    c.Pen.Width = 1;
    RysujEtykieteOdczytu(e, c, pw[o.Numer - 1], linie(e, *r, miejsca), o);
  }
}

}  // namespace

std::vector<std::string> LiniePrzemieszczeniaImperfekcji(const Edytor& e, const TImperfekcjaWezla& r, int miejsca) {
  std::vector<std::string> l;
  const char* nazwy[3] = {"dx=", "dy=", "dz="};
  for (int k = 0; k < 3; ++k)
    if (r.Przesuniecie[k] != 0) l.push_back(nazwy[k] + FormatujLiczbe(e.Liczby, miejsca, r.Przesuniecie[k] * 1000) + "mm");
  return l;
}

std::vector<std::string> LinieOpisuImperfekcji(const Edytor& e, const TImperfekcjaWezla& r, int miejsca) {
  std::string nazwa;
  if (r.Wektor) nazwa = "Wektor";
  if (r.OdPionu) nazwa = "Od pionu";
  if (r.Wygiecie) nazwa = "Wygięcie";
  if (r.Mimosrod) nazwa = "Mimośród";
  std::vector<std::string> l{nazwa};
  if (nazwa != "Wektor" && nazwa != "Od pionu") return l;
  const char* const globalne[3] = {"dX", "dY", "dZ"};
  const char* const male[3] = {"dx", "dy", "dz"};
  const std::string znak = r.Uklad == 1 ? "`" : r.Uklad == 2 ? "\"" : "";
  const char* jednostka = nazwa == "Wektor" ? "mm" : "mm/m";
  for (int k = 0; k < 3; ++k) {
    if (r.Wartosci[k] == 0) continue;
    const std::string n = r.Uklad == 0 ? std::string(globalne[k]) : std::string(male[k]) + znak;
    l.push_back(n + "=" + FormatujLiczbe(e.Liczby, miejsca, r.Wartosci[k] * 1000) + jednostka);
  }
  return l;
}

void RysujImperfekcje(const Edytor& e, ui::Canvas& c) {
  const auto& rekordy = e.Edycja.ImperfekcjeWezlow;
  if (rekordy.empty()) return;
  const StanRysunku& s = e.Rysunek;
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Width = 1;
  c.Pen.Style = ui::psSolid;
  c.Pen.Color = s.KolorCzerwony;
  c.Font.Color = s.KolorNiebieski;
  c.Brush.Color = s.KolorTla;
  // The position of each node's record; a later record of a node wins.
  const std::int32_t n = std::min<std::int32_t>(e.LiczbaWezlow(), static_cast<std::int32_t>(e.WspolrzedneWezlow.size()));
  std::vector<std::int32_t> rekord(std::max(n, 0), -1);
  for (std::size_t i = 0; i < rekordy.size(); ++i)
    if (rekordy[i].Wezel >= 1 && rekordy[i].Wezel <= n) rekord[rekordy[i].Wezel - 1] = static_cast<std::int32_t>(i);
  const double skala = e.zadanie.Naglowek.SkalaImperfekcji;
  auto punkt = [&](std::int32_t w) {
    const TWezel& p = e.WspolrzedneWezlow[w - 1];
    TPunkt3 q{p.x, p.y, p.z};
    if (rekord[w - 1] >= 0) {
      const double* d = rekordy[rekord[w - 1]].Przesuniecie;
      q = {q.x + skala * d[0], q.y + skala * d[1], q.z + skala * d[2]};
    }
    return RzutujPunkt(e, q);
  };
  for (std::size_t b = 0; b < e.ElementyPretowe.size(); ++b) {
    const TPret& p = e.ElementyPretowe[b];
    const std::int32_t a = std::abs(p.Wezel1), k = std::abs(p.Wezel2);
    if (!PretWidoczny(e, static_cast<std::int32_t>(b + 1)) || a < 1 || a > n || k < 1 || k > n) continue;
    if (rekord[a - 1] < 0 && rekord[k - 1] < 0) continue;
    const ui::TPoint pa = punkt(a), pk = punkt(k);
    c.MoveTo(pa.X, pa.Y);
    c.LineTo(pk.X, pk.Y);
  }
}

void RysujOdczytyPrzemieszczenImperfekcji(Edytor& e, ui::Canvas& c, int, int) {
  RysujOdczyty(e, c, kOdczytPrzemieszczeniaImperfekcji, &LiniePrzemieszczeniaImperfekcji);
}

void RysujOdczytyOpisuImperfekcji(Edytor& e, ui::Canvas& c, int, int) {
  RysujOdczyty(e, c, kOdczytOpisuImperfekcji, &LinieOpisuImperfekcji);
}

}  // namespace qd6::edytor
