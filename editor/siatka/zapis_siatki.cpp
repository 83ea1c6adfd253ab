// The helpers shared by the region meshes (arc centre, straightened side,
// the element group of a mesh) and the finish of every mesh generation.
#include <cmath>
#include <filesystem>
#include <numbers>

#include "editor/cofanie.h"
#include "editor/komunikaty.h"
#include "editor/plaskie.h"
#include "editor/model.h"
#include "editor/siatka/siatka.h"
#include "platform/pliki.h"

namespace qd6::edytor {

bool SrodekLuku(const TPunkt3& a, const TPunkt3& b, bool katDany, double& kat, double& promien, TPunkt3& c) {
  const double dx = b.x - a.x, dy = b.y - a.y;
  const double d = std::sqrt(dx * dx + dy * dy);
  // A half circle: the centre is the chord's midpoint.
  if (katDany && std::fabs(std::fabs(kat) - std::numbers::pi) < 1e-6) {
    promien = d / 2;
    c = {(a.x + b.x) / 2, (a.y + b.y) / 2, 0};
    return true;
  }
  TMacierz3 osie{};
  if (!NormalnaTrojkata({a.x, a.y, 0}, {b.x, b.y, 0}, {c.x, c.y, 0}, osie)) return false;
  double h = 0;
  if (katDany) {
    h = d * std::cos(kat / 2) / (2 * std::sin(kat / 2));
    promien = std::sqrt(h * h + d * d / 4);
  } else {
    if (2 * promien <= d) return false;
    h = std::sqrt(promien * promien - d * d / 4);
    kat = 2 * std::atan2(d / 2, h);
    if (osie[2][2] < 0) kat = -kat;
  }
  c = {a.x + (d / 2) * osie[0][0] + h * osie[0][1], a.y + (d / 2) * osie[1][0] + h * osie[1][1], 0};
  return true;
}

void WyprostujBok(Edytor& e, const ListaNumerow& bok) {
  if (bok.size() < 3) return;
  const TPunkt3 a = WspolrzedneWezla(e, bok.front()), b = WspolrzedneWezla(e, bok.back());
  for (std::size_t i = 1; i + 1 < bok.size(); ++i) {
    const std::int32_t n = bok[i];
    if (n < 1 || n > static_cast<std::int32_t>(e.WspolrzedneWezlow.size())) continue;
    const TPunkt3 p = WspolrzedneWezla(e, n);
    TMacierz3 osie{};
    if (!NormalnaTrojkata(a, b, p, osie)) continue;  // already on the line
    const double s = (p.x - a.x) * osie[0][0] + (p.y - a.y) * osie[1][0] + (p.z - a.z) * osie[2][0];
    e.WspolrzedneWezlow[n - 1] = {a.x + s * osie[0][0], a.y + s * osie[1][0], a.z + s * osie[2][0]};
  }
  e.RzutNieaktualny = true;
}

void DopiszElement(Edytor& e, const TElementPlaski& wzor, std::int32_t a, std::int32_t b, std::int32_t c,
                   std::int32_t d, std::int32_t f) {
  TElementPlaski el = wzor;
  el.Wezly[0] = a, el.Wezly[1] = b, el.Wezly[2] = c, el.Wezly[3] = d, el.Wezly[4] = f;
  WstawElementPlaski(e, static_cast<std::int32_t>(e.ElementyPlaskie.size()) + 1, el);
}

bool BladSiatki(const Edytor& e, const std::string& linia1, const std::string& linia2) {
  KomunikatEdytora(e, "BŁĄD", linia1, linia2, "OK");
  return false;
}

void WyczyscSiatke(Edytor& e) {
  e.WspolrzedneWezlow.clear();
  e.AktywneWezly.clear();
  e.WidoczneWezly.clear();
  e.UzyteWezly.clear();
  e.ElementyPlaskie.clear();
  e.WidocznePlaskie.clear();
  e.DoWyboruPlaskie.clear();
  e.SrodkiPlaskich.clear();
  e.Naglowek().LiczbaWezlow = 0;
  e.Naglowek().LiczbaPlaskich = 0;
  e.RzutNieaktualny = true;
}

std::int32_t DodajGrupeSiatki(Edytor& e, const char* nazwa) {
  TGrupaElementow g{};
  g.Oznaczona = 1;
  g.Nazwa.Ustaw(nazwa);
  e.GrupyElementow.push_back(g);
  e.LiczbaGrup = static_cast<std::int32_t>(e.GrupyElementow.size());
  e.Obszary.BiezacaGrupa = e.LiczbaGrup;
  return e.LiczbaGrup;
}

bool ZapiszSiatke(Edytor& e) {
  TNaglowekZadania& h = e.Naglowek();
  // The next start of the editor asks to check the supports and calculate.
  h.ModelZmieniony = 1;
  h.InneBetonyWymiarowania = 0;
  // Reinforcement computed for the old mesh no longer matches it.
  for (const char* ext : {"ZBO", "WZB"}) {
    const std::string p = e.zadanie.Sciezka(ext);
    if (platform::FileExists(p)) static_cast<void>(ZapisUdany(e, PlikZadania(p, 1), PlikZadania(p, 1).Usun()));  // its message is shown
  }
  std::string blad = ZapiszPlaskie(e);
  if (blad.empty()) blad = ZapiszWezly(e);
  if (blad.empty()) ZapiszGrupy(e);
  if (!ZapiszNaglowekZadania(e) && blad.empty()) blad = e.zadanie.Sciezka("OGL");
  if (!blad.empty()) {
    KomunikatEdytora(e, "BŁĄD", "Błąd zapisu pliku", std::filesystem::path(blad).filename().string(), "OK");
    return false;
  }
  ZapamietajKrok(e);
  // The next picks of the running command are offered every shown node,
  // those of the new mesh among them.
  e.Edycja.WezelDoWyboru = e.WidoczneWezly;
  return true;
}

}  // namespace qd6::edytor
