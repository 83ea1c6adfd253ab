// The layer flags after a design run and the shear check of plate points.
#include <algorithm>
#include <cmath>

#include "results/czytanie_zadania.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en_beton.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

void UstawFlagiWarstwZbrojenia(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  if (s.ZbrojenieWPunktach.empty()) return;
  const TypModeluZadania typ = w.TypModelu();
  const bool tarczowy = typ == TypModeluZadania::Tarcza || (typ == TypModeluZadania::Powloka && s.Menu.StanTarczowy);
  const int warstwy = tarczowy ? 2 : 4;
  s.WarstwaNiezbedna = {};
  s.WarstwaZadana = {};
  s.WarstwaPrzeciazona = {};
  for (std::size_t i = 0; i < s.ZbrojenieWPunktach.size(); ++i) {
    const TZbrojeniePlyty& r = s.ZbrojenieWPunktach[i];
    if (!ElementPlaskiWidoczny(w, static_cast<std::int32_t>(i + 1))) continue;
    if (s.NrMiejsca != 0 && r.Miejsce != s.NrMiejsca) continue;
    for (int k = 0; k < warstwy; ++k) {
      if (r.Pola[k] != 0) s.WarstwaNiezbedna[k] = true;
      if (r.Zadane[k] > 0) s.WarstwaZadana[k] = true;
    }
    for (int k = 0; k < 4; ++k)
      if (r.Pola[k] < 0) s.WarstwaPrzeciazona[k] = true;
  }
  bool cos = false;
  for (int k = 0; k < warstwy; ++k) cos = cos || s.WarstwaNiezbedna[k] || s.WarstwaZadana[k];
  s.BrakZbrojenia = !cos;
  s.BrakZbrojeniaDoZgloszenia = !cos;
  if (tarczowy)
    s.JestZbrojenieTarczowe = cos;
  else
    s.JestZbrojeniePlytowe = cos;
  if (cos || typ == TypModeluZadania::Powloka) return;
  // Nothing reinforced in a plate or a wall: the whole model is shown; a
  // plate shows its design moments in the top X layer instead.
  std::fill(w.WidocznePlaskie.begin(), w.WidocznePlaskie.end(), 1);
  TMenuZelbetu& m = s.Menu;
  if (typ == TypModeluZadania::Tarcza) {
    s.FragmentWybrany = true;
    return;
  }
  m.PolaZbrojenia = m.LiczbyWkladek = m.RozstawWkladek = m.ProcentZbr = m.PrzyrostZbr = m.ScinanieZelb = false;
  m.MomentyZelb = true;
  m.PlytaDX = m.PlytaDY = m.PlytaGY = false;
  m.PlytaGX = true;
}

int WybranaWarstwaZbrojenia(Wyniki& w) {
  const TMenuZelbetu& m = w.ZelbetPlyt.Menu;
  const bool tarczowy = w.TypModelu() == TypModeluZadania::Tarcza || (w.TypModelu() == TypModeluZadania::Powloka && m.StanTarczowy);
  if (tarczowy) return m.TarczaX ? 5 : (m.TarczaY ? 6 : 1);
  if (m.PlytaDX) return 1;
  if (m.PlytaDY) return 2;
  if (m.PlytaGX) return 3;
  if (m.PlytaGY) return 4;
  return 1;
}

bool WymagaZbrojeniaNaScinanie(Wyniki& w, std::int32_t i, double h, double& VEd) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  if (i < 1 || i > static_cast<std::int32_t>(s.ZbrojenieWPunktach.size())) return false;
  const TZbrojeniePlyty& r = s.ZbrojenieWPunktach[i - 1];
  std::array<double, 4> A{};
  for (int k = 0; k < 4; ++k) A[k] = r.Zadane[k] > 0 ? r.Zadane[k] : (r.Pola[k] > 0 ? r.Pola[k] : 0.0);
  if (A == std::array<double, 4>{}) return false;
  const bool X = s.Menu.TarczaX;
  const int dol = X ? 0 : 1, gora = X ? 2 : 3;
  const int k = A[dol] >= A[gora] ? dol : gora;
  const double As = A[k];
  const double d = h - r.Otuliny[k] / 1000 - r.Srednice[k] / 2000;
  const auto& S = w.Plaskie.SilyPoprzeczneElementow;
  const auto& T = i <= static_cast<std::int32_t>(S.size()) ? S[i - 1] : std::array<double, 6>{};
  VEd = X ? std::max(std::fabs(T[1]), std::fabs(T[3])) : std::max(std::fabs(T[0]), std::fabs(T[2]));
  const double b = 1.0;
  double roL = As * 1e-6 / (b * d);
  const TDaneScinania& D = s.DaneScinania;
  if (!NormaENZelbetu(w)) {
    const bool doprowadzone = X ? D.DlaX : D.DlaY;
    double k1 = 1.0;
    if (doprowadzone && 1.6 - d >= 1) k1 = 1.6 - d;
    const double fctd = s.AktualneDaneZelb.Fctd;
    const double VRd1 = 0.35 * k1 * fctd * (1.2 + 40 * roL) * b * d * 1000;
    const double VRd2 = 0.45 * D.Ni * D.Fcd * b * d * 1000;
    return VEd >= VRd1 || VEd >= VRd2;
  }
  // PN-EN 1992-1-1 6.2.2: VRd,c of (6.2a) with CRd,c = 0.18/γc (γc of the
  // set's situation and annex), at least vmin·b·d of (6.3N).
  if (!(d > 0)) return false;
  roL = std::min(roL, 0.02);
  const double kk = std::min(1 + std::sqrt(0.2 / d), 2.0);
  const double vmin = 0.035 * std::pow(kk, 1.5) * std::sqrt(D.Fck);
  const double CRdc = 0.18 / GammaCBetonuEN(s.AktualneDaneZelb);
  double VRdc = roL > 0 ? CRdc * kk * std::cbrt(100 * roL * D.Fck) * b * d * 1000 : 0.0;
  VRdc = std::max(VRdc, vmin * b * d * 1000);
  return VEd > VRdc;
}

}  // namespace qd6::wyniki
