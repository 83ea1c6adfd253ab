#include "results/design/stal/stal_sily.h"

#include <algorithm>
#include <cmath>

#include "results/wyniki.h"

namespace qd6::wyniki {

std::int32_t WariantWymiarowaniaMiejsca(const Wyniki& w) {
  return w.Stal.TrybStali ? PoleNaglowka<std::int32_t>(w.NaglowekZadania, OgWariantWymiarowania)
                          : WariantDrewnaNaglowka(w.NaglowekZadania);
}

void ZbierzWariantyMiejsca(Wyniki& w, std::int32_t pret, int miejsce, double x) {
  ZbierzWariantyPreta(w, WariantWymiarowaniaMiejsca(w), pret, miejsce, x);
}

bool SumujSilyMiejsca(Wyniki& w, std::uint8_t kod, std::int32_t pret, int miejsce, double x) {
  TStanStali& s = w.Stal;
  TStanWymiarowania& m = w.Wymiarowanie;
  if (pret < 1 || pret > static_cast<std::int32_t>(w.ElementyPretowe.size())) return false;
  const Sily6 u = UdzialyMaterialuProjektowego(w, pret, s.WybranyMaterial);
  if (!s.TrybWymiarowaniaElementu) ZerujEkstremaSil(w);
  bool ok = true;
  auto lista = [&](const std::vector<TSkladnikObwiedni>& l, bool maks) {
    Sily6 suma{};
    ok = SumaListyWariantow(w, l, maks, pret, miejsce, x, suma) && ok;
    for (int k = 0; k < 6; ++k) suma[k] *= u[k];
    OrientujSilyPrzekroju(kod, suma, maks ? m.SilyElementu.Max : m.SilyElementu.Min);
  };
  lista(m.ListaWariantowMax, true);
  // The minimum list is summed for the envelope, under the Polish code only
  // when it holds other variants than the maximum list.
  bool minimum = w.BiezacyWariant == 0;
  if (minimum && !s.NormaStaliEN && m.ListaWariantowMax.size() == m.ListaWariantowMin.size() &&
      std::equal(m.ListaWariantowMax.begin(), m.ListaWariantowMax.end(), m.ListaWariantowMin.begin(),
                 [](const TSkladnikObwiedni& a, const TSkladnikObwiedni& b) { return a.Wariant == b.Wariant; }))
    minimum = false;
  m.RozneZestawy = minimum;
  if (minimum) lista(m.ListaWariantowMin, false);
  // Circular tubes take the resultants whatever lists were summed.
  if (s.KsztaltPrzekroju == 81 || s.KsztaltPrzekroju == 91) PolaczSkladoweRury(m.SilyElementu);
  return ok;
}

void ZerujEkstremaSil(Wyniki& w) { w.Wymiarowanie.SilyElementu = TSilyElementu{}; }

void PolaczSkladoweRury(TSilyElementu& f) {
  for (TZestawSil* e : {&f.Max, &f.Min}) {
    e->V2 = std::sqrt(e->V1 * e->V1 + e->V2 * e->V2);
    e->V1 = 0;
    e->M1 = std::sqrt(e->M1 * e->M1 + e->M2 * e->M2);
    e->M2 = 0;
  }
}

double WykorzystaniePrzekroju(const TSilyBiezace& f, const TNosnosci& n, double MR1, double MR2, bool scinanieZSila) {
  double a = n.NRc > 0 ? f.Nc / n.NRc : 0;
  if (n.NRt > 0 && f.Nt / n.NRt > a) a = f.Nt / n.NRt;
  // A moment that the section cannot carry fails the section outright.
  constexpr double Brak = 1e9;
  auto zginanie = [&](double M, double MR) { return M == 0 ? 0.0 : MR > 0 ? std::fabs(M) / MR : Brak; };
  const double e = zginanie(f.M1, MR1) + a + zginanie(f.M2, MR2);
  double g = n.VRw > 0 ? f.V1 / n.VRw : 0;
  double l = n.VRs > 0 ? f.V2 / n.VRs : 0;
  if (!scinanieZSila) return std::max({e, g, l});
  if (f.Nc > 0 && f.Nc <= n.NRc) {
    const double r = f.Nc / n.NRc, s = std::sqrt(1 - r * r);
    if (s > 0) {
      g /= s;
      l /= s;
    }
  }
  if (f.Nt > 0 && f.Nt <= n.NRt) {
    const double r = f.Nt / n.NRt, s = std::sqrt(1 - r * r);
    if (s > 0) {
      g = std::max(g, g / s);
      l = std::max(l, l / s);
    }
  }
  return std::max({e, g, l});
}

std::uint8_t KlasaDecydujaca(const TSilyElementu& f, std::uint8_t klasaN, std::uint8_t klasa) {
  if (!f.JestSciskanie()) klasaN = 0;
  return std::max(klasaN, klasa);
}

}  // namespace qd6::wyniki
