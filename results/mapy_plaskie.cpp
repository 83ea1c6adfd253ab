// The file checks and loaders of the surface layers at a refresh, and the
// values the map, isoline, view and number painters draw.
#include <algorithm>
#include <cmath>
#include <functional>

#include "common/tensory_plaskie.h"
#include "results/czytanie_zadania.h"
#include "results/odpory_podloza.h"
#include "results/sily_plaskie.h"
#include "results/warstwy_plaskie.h"

namespace qd6::wyniki {

namespace {

bool BrakPlikuWarstwy(Wyniki& w, const char* rozszerzenie) {
  Komunikat(w, "BŁĄD", "Brak pliku: " + w.NazwaZadania + "." + rozszerzenie);
  if (w.ZamknijProgram) w.ZamknijProgram();
  return false;
}

}  // namespace

bool OdswiezWarstwePlaska(Wyniki& w) {
  const TWarstwaWynikow& t = w.Warstwa;
  const bool swp = t.MomentyPlyt || t.SilyPoprzeczne || t.SilyTarczowe || t.NaprezeniaPowierzchni;
  if (!swp && !t.Odksztalcenia && !t.Podloze) return true;
  if (swp && !w.ElementyPlaskie.empty() && !w.Plik("SWP", sizeof(TWynikPlaskiego)).Istnieje())
    return BrakPlikuWarstwy(w, "SWP");
  if (t.Odksztalcenia && !w.Plik("EPS", sizeof(TWynikEPS)).Istnieje()) return BrakPlikuWarstwy(w, "EPS");
  bool ok = true;
  if (t.MomentyPlyt) ok = PoliczMomentyElementow(w);
  if (t.SilyPoprzeczne) ok = PoliczSilyTnaceElementow(w);
  if (t.SilyTarczowe || t.NaprezeniaPowierzchni) ok = WczytajNaprezeniaPowierzchni(w);
  if (t.Odksztalcenia) ok = PoliczOdksztalceniaElementow(w);
  if (t.Podloze && w.NaglowekZadania.LiczbaPodlozySolvera > 0) {
    if (!w.Plik("SWG", sizeof(TWynikPodloza)).Istnieje()) return BrakPlikuWarstwy(w, "SWG");
    ok = OdporyPodlozaWarstwy(w);
  }
  PrzygotujWartosciMapy(w);
  return ok;
}

void PrzygotujWartosciMapy(Wyniki& w) {
  TStanPlaskich& p = w.Plaskie;
  const MenuPowierzchni& m = p.Menu;
  const TWarstwaWynikow& t = w.Warstwa;
  const int E = static_cast<int>(w.ElementyPlaskie.size());
  const int NP = static_cast<int>(w.WspolrzedneWezlow.size());
  Prezentacja pr = Prezentacja::Brak;
  std::function<bool(int, double&)> wartosc;  // the value of element e; false: no value
  std::string jednostka;
  bool filtrDrugich = false;

  const auto& R = p.WynikiElementowPlaskich;
  auto pole = [&](int e, int i, double& x) {
    if (e > static_cast<int>(R.size())) return false;
    x = R[e - 1][i];
    return true;
  };
  if (t.MomentyPlyt) {
    pr = m.Momenty;
    jednostka = "kNm/m";
    filtrDrugich = m.DrugieElementy;
    const int c = m.SkladowaMomentu;
    const int i = c == 2 ? 1 : c == 3 ? 2 : c == 5 ? 4 : c == 6 ? 5 : 0;
    wartosc = [&, i](int e, double& x) { return pole(e, i, x); };
  } else if (t.SilyTarczowe) {
    pr = m.Tarczowe;
    jednostka = "kN/m";
    filtrDrugich = m.DrugieElementy;
    const int c = m.SkladowaTarczowa;
    const int i = c == 2 ? 1 : c == 4 ? 3 : c == 5 ? 4 : c == 6 ? 5 : 0;
    wartosc = [&, i](int e, double& x) { return pole(e, i, x); };
  } else if (t.NaprezeniaPowierzchni) {
    pr = m.Naprezenia;
    jednostka = "MPa";
    filtrDrugich = m.DrugieElementy;
    const int c = m.SkladowaNaprezen;
    // The reduced stress takes the hypothesis of the task and each
    // element's material constants.
    DaneGrubosci d;
    if (c >= 8) d = CzytajDaneGrubosci(w);
    int hipoteza = w.NaglowekZadania.HipotezaWytezenia;
    if (hipoteza == 0) hipoteza = 6;
    wartosc = [&, c, d, hipoteza](int e, double& x) {
      if (e > static_cast<int>(R.size())) return false;
      const auto& f = R[e - 1];
      if (c >= 1 && c <= 6) x = f[c - 1];
      else if (c == 7) x = std::fabs(f[4] - f[5]) / 2;
      else if (c == 8) {
        const int mat = w.ElementyPlaskie[e - 1].Material;
        double nu = 0, K = 0;
        if (mat >= 1 && mat <= static_cast<int>(d.Materialy.size()))
          nu = d.Materialy[mat - 1].Ni, K = d.Materialy[mat - 1].OstatniaWartosc;
        x = static_cast<double>(NaprezenieZastepczeObliczen(hipoteza, f[0], f[1], f[2], f[3], nu, K));
      } else {
        // The soil's shear strength and sliding ratio of a wall's soil
        // element for one variant, as the layer formed them; nothing for
        // other elements and for the envelope.
        x = 0;
        const auto& g = p.PoslizgiGruntu;
        if ((c == 9 || c == 10) && e <= static_cast<int>(g.size())) x = g[static_cast<std::size_t>(e - 1)][c - 9];
      }
      return true;
    };
  } else if (t.SilyPoprzeczne) {
    pr = m.Poprzeczne;
    const int c = m.SkladowaPoprzeczna;
    jednostka = c == 3 ? "MPa" : "kN/m";
    wartosc = [&, c](int e, double& x) {
      if (e > static_cast<int>(p.SilyTnaceElementow.size())) return false;
      x = p.SilyTnaceElementow[e - 1][std::clamp(c, 1, 3) - 1];
      return true;
    };
  } else if (t.Odksztalcenia) {
    pr = m.Odksztalcenia;
    jednostka = "%";
    const int c = std::clamp<int>(m.SkladowaOdksztalcen, 1, 6);
    const int i = c == 5 ? 4 : c == 6 ? 5 : c - 1;
    wartosc = [&, i](int e, double& x) {
      if (e > static_cast<int>(p.OdksztalceniaElementow.size())) return false;
      x = p.OdksztalceniaElementow[e - 1][i];
      return true;
    };
  } else if (t.Podloze) {
    pr = m.Odpory;
    jednostka = "kPa";
    // The normal pressure, or a tangential one (y wins over x); in the
    // envelope with "Tylko minimum" the minima.
    const int c = m.StycznyY ? 1 : m.StycznyX ? 0 : 2;
    std::vector<const TOdporPlaskiego*> odpory(static_cast<std::size_t>(E) + 1, nullptr);
    for (const TOdporPlaskiego& o : p.OdporyPlaskich)
      if (o.Pokazany && o.Element >= 1 && o.Element <= E) odpory[o.Element] = &o;
    const bool minimum = w.BiezacyWariant <= 0 && w.Menu.MinObw;
    wartosc = [odpory, c, minimum](int e, double& x) {
      const TOdporPlaskiego* o = odpory[e];
      if (!o) return false;
      x = minimum ? o->B[c] : o->A[c];
      return true;
    };
  } else {
    return;
  }

  // The numbers of a layered subsoil's pressure go to the nodes.
  const bool liczby = pr == Prezentacja::Liczby && !WartosciPodlozaWWezlach(w);
  p.JednostkaMapy = jednostka;
  p.LegendaMapy = pr == Prezentacja::Mapy || pr == Prezentacja::Izolinie;
  p.ElementyNaMapie.assign(static_cast<std::size_t>(E) + 1, 0);
  p.ElementyWPrzedziale.assign(static_cast<std::size_t>(E) + 1, 1);
  p.WartosciElementowMapy.assign(static_cast<std::size_t>(E) + 1, 0);
  auto przechodzi = [&](int e) { return !filtrDrugich || w.ElementyPlaskie[e - 1].Material2 != 0; };
  if (liczby) {
    p.WartosciMapy.assign(static_cast<std::size_t>(E) + 1, 0);
    for (int e = 1; e <= E; ++e) {
      double x = 0;
      if (!przechodzi(e) || !wartosc(e, x)) continue;
      p.ElementyNaMapie[e] = 1;
      p.WartosciMapy[e] = p.WartosciElementowMapy[e] = x;
    }
    return;
  }
  // One value per node: the mean of the shown elements that meet there.
  p.WartosciMapy.assign(static_cast<std::size_t>(NP) + 1, 0);
  std::vector<int> ile(static_cast<std::size_t>(NP) + 1, 0);
  for (int e = 1; e <= E; ++e) {
    double x = 0;
    if (!ElementPlaskiWidoczny(w, e) || !przechodzi(e) || !wartosc(e, x)) continue;
    p.ElementyNaMapie[e] = 1;
    p.WartosciElementowMapy[e] = x;
    for (std::int32_t n : w.ElementyPlaskie[e - 1].Wezly) {
      if (n <= 0 || n > NP) continue;
      p.WartosciMapy[n] += x;
      ++ile[n];
    }
  }
  for (int n = 1; n <= NP; ++n)
    if (ile[n] > 1) p.WartosciMapy[n] /= ile[n];
}

}  // namespace qd6::wyniki
