#include "results/design/stal_sily.h"

#include <algorithm>
#include <cmath>

#include "common/rekordy_modelu.h"
#include "results/obwiednia.h"
#include "results/pliki_wynikow.h"
#include "results/sily_pretow.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

double Czynnik(const std::vector<double>& t, std::int32_t v) {
  return v >= 1 && v <= static_cast<std::int32_t>(t.size()) ? t[v - 1] : 1.0;
}
std::int32_t Kod(const Wyniki& w, std::int32_t v) {
  return v >= 1 && v <= static_cast<std::int32_t>(w.AtrybutyWariantow.size()) ? w.AtrybutyWariantow[v - 1] : 0;
}
TWspolczynnikiEN EN(const Wyniki& w, std::int32_t v) {
  if (v >= 1 && v <= static_cast<std::int32_t>(w.MnoznikiWariantowEN.size())) return w.MnoznikiWariantowEN[v - 1];
  return TWspolczynnikiEN{1.35, 0.85, 1.5, 0.7};
}

// The bar and the place along it of a place key.
struct Miejsce {
  std::int32_t pret = 0;   // 1-based
  int koniec = 0;          // 0 start, 1 end, 2 intermediate point
  double x = 0, L = 0;
};
Miejsce MiejsceKlucza(const Wyniki& w, std::int32_t klucz) {
  Miejsce m;
  const std::int32_t N = static_cast<std::int32_t>(w.ElementyPretowe.size());
  if (klucz < 2 * N) {
    m.pret = klucz / 2 + 1;
    m.koniec = klucz % 2;
    m.L = DlugoscPreta(m.pret);
    m.x = m.koniec == 0 ? 0 : m.L;
    return m;
  }
  std::int32_t j = klucz - 2 * N;
  for (std::int32_t b = 0; b < N; ++b) {
    const std::int32_t n = b < static_cast<std::int32_t>(w.PunktyPosrednie.size()) ? w.PunktyPosrednie[b] : 0;
    if (j < n) {
      m.pret = b + 1;
      m.koniec = 2;
      m.L = DlugoscPreta(m.pret);
      m.x = (j + 1) * m.L / (n + 1);
      return m;
    }
    j -= n;
  }
  return m;
}

// The records of every variant of the bar, kept for the bar's places.
const std::vector<TWynikPreta>* RekordyPreta(Wyniki& w, std::int32_t pret) {
  TStanStali& s = w.Stal;
  const int V = std::max(0, w.LiczbaWariantow());
  if (s.PamiecSWB.Pret == pret && static_cast<int>(s.PamiecSWB.Rekordy.size()) == V) return &s.PamiecSWB.Rekordy;
  s.PamiecSWB.Pret = 0;
  s.PamiecSWB.Rekordy.clear();
  const std::int32_t N = w.LiczbaPretow();
  if (pret < 1 || pret > N || !SprawdzPlikWynikow("SWB", sizeof(TWynikPreta), N, V)) return nullptr;
  const PlikZadania swb = w.Plik("SWB", sizeof(TWynikPreta));
  std::vector<TWynikPreta> r(static_cast<std::size_t>(V));
  for (int v = 1; v <= V; ++v)
    if (swb.Czytaj(static_cast<std::int64_t>(v - 1) * N + (pret - 1), r[v - 1]) != StanPliku::Ok) return nullptr;
  s.PamiecSWB.Pret = pret;
  s.PamiecSWB.Rekordy = std::move(r);
  return &s.PamiecSWB.Rekordy;
}

Sily6 SilyWMiejscu(const TWynikPreta& r, int koniec, double x, double L) {
  Obciazenia12 q;
  Sily6 p, k;
  CzytajSilyPreta(r, q, p, k);
  if (koniec == 0) return p;
  if (koniec == 1) return k;
  return SilyWPunkciePreta(p, q, x, L);
}

// The share of every force component carried by the part made of the design
// material of a two-part bar (1 for a bar of one part).
Sily6 UdzialyMaterialu(const Wyniki& w, const TPret& p) {
  Sily6 u;
  u.fill(1.0);
  if (p.Material2 == 0) return u;
  std::vector<TMaterial> mat;
  std::vector<TPrzekroj> prz;
  w.Plik("MAT", sizeof(TMaterial)).CzytajWszystkie(mat);
  w.Plik("PRZ", sizeof(TPrzekroj)).CzytajWszystkie(prz);
  auto sztywnosci = [&](int m, int s) {
    if (m < 1 || m > static_cast<int>(mat.size()) || s < 1 || s > static_cast<int>(prz.size())) return Sily6{};
    const TPrzekroj& q = prz[s - 1];
    return SztywnosciPrzekroju(mat[m - 1].E, mat[m - 1].Ni, q.A, q.Ay, q.Az, q.Jx, q.Jy, q.Jz);
  };
  const Sily6 s1 = sztywnosci(p.Material, p.Przekroj), s2 = sztywnosci(p.Material2, p.Przekroj2);
  const bool druga = w.Stal.WybranyMaterial != 0 && p.Material2 == w.Stal.WybranyMaterial;
  for (int k = 0; k < 6; ++k) {
    const double suma = s1[k] + s2[k];
    u[k] = suma == 0 ? (druga ? 0.0 : 1.0) : (druga ? s2[k] : s1[k]) / suma;
  }
  return u;
}

// The leading component of the envelope that decides the variants of a
// place: the one chosen for the bar-force envelope, else the section's
// strong-axis moment (the axial force in trusses, My in grillages).
int SkladowaWiodaca(const Wyniki& w, const TPret& p) {
  const int L = BajtNaglowka(w.NaglowekZadania, OgWiodacaSilPretow);
  const std::uint8_t t = w.TypModelu();
  if (t == 1 || t == 2) return 1;
  if (L >= 1 && L <= 6) return L;
  if (t == 5) return 5;
  return (p.ObrotPrzekroju == 1 || p.ObrotPrzekroju == 3) ? 5 : 6;
}

// The envelope of the place's forces through the results core: its variant
// sets for the maximum and the minimum of the leading component, each entry
// with its marks (favourable or leading: a negative entry) and the equation
// of EN 1990 that governs.
struct Sklad {
  std::int32_t wariant = 0;
  bool maksimum = true;
  bool oznaczony = false;  // permanent: favourable; variable: leading of 6.10b
  bool wzorA = false;      // equation 6.10a
};

std::vector<Sklad> SkladObwiedni(Wyniki& w, const std::vector<TWynikPreta>& rek, const Miejsce& m, const TPret& p) {
  std::vector<Sklad> sklad;
  const int V = static_cast<int>(rek.size());
  const int n = (w.TypModelu() == 1 || w.TypModelu() == 2) ? 1 : 6;
  const Sily6 u = UdzialyMaterialu(w, p);
  w.WartosciWariantow.assign(static_cast<std::size_t>(V), Wektor8{});
  for (int v = 0; v < V; ++v) {
    const Sily6 f = SilyWMiejscu(rek[v], m.koniec, m.x, m.L);
    for (int k = 0; k < n; ++k) w.WartosciWariantow[v][k] = f[k] * u[k];
  }
  const int L = SkladowaWiodaca(w, p);
  Wektor8 mx{}, mn{};
  PoliczObwiednie(n, L, mx, mn);
  for (int e = 0; e < 2; ++e) {
    const auto& zbior = e == 0 ? w.WariantyMaksimum : w.WariantyMinimum;
    const bool a = (e == 0 ? w.WzorMaksimum : w.WzorMinimum)[L - 1] != 0;
    for (const Warianty8& r : zbior) {
      const std::int32_t x = r[L - 1];
      if (x == 0) continue;
      sklad.push_back({std::abs(x), e == 0, x < 0, a});
    }
  }
  w.WartosciWariantow.clear();
  return sklad;
}

void Dodaj(TStanStali& s, bool maks, std::int32_t v, double dodatni, double ujemny) {
  (maks ? s.ListaWariantowMax : s.ListaWariantowMin).push_back({v, dodatni, ujemny});
}

}  // namespace

void ZbierzWariantyPreta(Wyniki& w, std::int32_t klucz) {
  TStanStali& s = w.Stal;
  s.ListaWariantowMax.clear();
  s.ListaWariantowMin.clear();
  const std::int32_t v = s.TrybStali ? PoleNaglowka<std::int32_t>(w.NaglowekZadania, OgWariantWymiarowania)
                                     : PoleNaglowka<std::int32_t>(w.NaglowekZadania, OgWariantDrewna);
  const std::uint8_t rodzaj = w.NaglowekZadania.RodzajObliczen;
  if (v >= 1) {
    if (rodzaj <= 1)
      Dodaj(s, true, v, Czynnik(w.MnoznikiDodatnie, v), Czynnik(w.MnoznikiUjemne, v));
    else
      Dodaj(s, true, v, 1, 1);
    return;
  }
  const Miejsce m = MiejsceKlucza(w, klucz);
  if (m.pret < 1 || m.pret > static_cast<std::int32_t>(w.ElementyPretowe.size())) return;
  const std::vector<TWynikPreta>* rek = RekordyPreta(w, m.pret);
  if (!rek || rek->empty()) return;
  const std::vector<Sklad> sklad = SkladObwiedni(w, *rek, m, w.ElementyPretowe[m.pret - 1]);
  const bool europejski = w.Menu.AutomatEN;
  auto polski = [&](std::int32_t x, bool maks) {
    const double d = Czynnik(w.MnoznikiDynamiczne, x);
    Dodaj(s, maks, x, Czynnik(w.MnoznikiDodatnie, x) * d, Czynnik(w.MnoznikiUjemne, x) * d);
  };
  if (rodzaj > 1 || (rodzaj == 0 && w.Menu.WyborObw)) {
    for (const Sklad& k : sklad) {
      if (europejski)
        Dodaj(s, k.maksimum, k.wariant, 1, 1);
      else
        polski(k.wariant, k.maksimum);
    }
  } else if (europejski) {
    for (const Sklad& k : sklad) {
      const TWspolczynnikiEN e = EN(w, k.wariant);
      const std::int32_t kod = Kod(w, k.wariant);
      const double d = Czynnik(w.MnoznikiDynamiczne, k.wariant);
      double f;
      // The factors the envelope summed with: a permanent variant of the
      // second kind always with 1.0.
      if (kod == AtrStaly1)
        f = 1.0;
      else if (kod == AtrStaly)
        f = k.oznaczony ? 1.0 : (k.wzorA ? std::fabs(e.GammaStale) : std::fabs(e.GammaStale) * e.Ksi) * d;
      else
        f = (k.wzorA ? e.GammaZmienne * e.Psi0 : (k.oznaczony ? e.GammaZmienne : e.GammaZmienne * e.Psi0)) * d;
      Dodaj(s, k.maksimum, k.wariant, f, f);
    }
  } else if (w.Menu.SumujObw) {
    for (std::int32_t x = 1; x <= w.LiczbaWariantow(); ++x)
      if (KodStaly(Kod(w, x))) {
        polski(x, true);
        polski(x, false);
      }
    for (const Sklad& k : sklad) polski(k.wariant, k.maksimum);
  }
}

void DodajSilyWariantu(const Wyniki& w, bool maksimum, const Sily6& f, Sily6& suma, double ujemny, double dodatni) {
  const bool obwiednia = w.BiezacyWariant == 0;
  const bool charakterystyczne = obwiednia ? w.Menu.CharakterObw : w.Menu.CharakterWar;
  const bool obliczeniowe = obwiednia ? w.Menu.ObliczenObw : w.Menu.ObliczenWar;
  for (int k = 0; k < 6; ++k) {
    if (charakterystyczne)
      suma[k] += f[k];
    else if (obliczeniowe) {
      if (!obwiednia || maksimum)
        suma[k] += f[k] * (f[k] > 0 ? dodatni : ujemny);
      else
        suma[k] += f[k] * (f[k] > 0 ? ujemny : dodatni);
    }
  }
  const double prog = w.ProgZera();
  for (double& x : suma)
    if (std::fabs(x) <= prog) x = 0;
}

bool SumujSilyMiejsca(Wyniki& w, std::uint8_t kod, std::int32_t pret, std::int32_t klucz, double x, double L) {
  TStanStali& s = w.Stal;
  if (pret < 1 || pret > static_cast<std::int32_t>(w.ElementyPretowe.size())) return false;
  const Sily6 u = UdzialyMaterialu(w, w.ElementyPretowe[pret - 1]);
  if (!s.TrybWymiarowaniaElementu) ZerujEkstremaSil(s);
  const std::int32_t N = static_cast<std::int32_t>(w.ElementyPretowe.size());
  const int koniec = klucz >= 2 * N ? 2 : klucz % 2;
  const std::vector<TWynikPreta>* rek = RekordyPreta(w, pret);
  if (!rek) return false;
  auto lista = [&](const std::vector<TSkladnikObwiedni>& l, bool maks) {
    Sily6 suma{};
    for (const TSkladnikObwiedni& e : l) {
      if (e.Wariant < 1 || e.Wariant > static_cast<std::int32_t>(rek->size())) continue;
      DodajSilyWariantu(w, maks, SilyWMiejscu((*rek)[e.Wariant - 1], koniec, x, L), suma, e.Ujemny, e.Dodatni);
    }
    for (int k = 0; k < 6; ++k) suma[k] *= u[k];
    OrientujSilyPrzekroju(s, kod, suma, maks);
  };
  lista(s.ListaWariantowMax, true);
  bool minimum = w.BiezacyWariant == 0;
  if (minimum && !s.NormaStaliEN && s.ListaWariantowMax.size() == s.ListaWariantowMin.size() &&
      std::equal(s.ListaWariantowMax.begin(), s.ListaWariantowMax.end(), s.ListaWariantowMin.begin(),
                 [](const TSkladnikObwiedni& a, const TSkladnikObwiedni& b) { return a.Wariant == b.Wariant; }))
    minimum = false;
  s.RozneZestawy = minimum;
  if (minimum) lista(s.ListaWariantowMin, false);
  // Circular tubes take the resultants whatever lists were summed.
  if (s.KsztaltPrzekroju == 81 || s.KsztaltPrzekroju == 91) PolaczSkladoweRury(s);
  return true;
}

void OrientujSilyPrzekroju(TStanStali& s, std::uint8_t kod, Sily6 f, bool maksimum) {
  double& Q1 = f[1];
  double& Q2 = f[2];
  double& B1 = f[4];
  double& B2 = f[5];
  if (kod == 1 || kod == 3) std::swap(Q1, Q2);
  if (kod == 1) {
    const double b1 = B1;
    B1 = -B2;
    B2 = b1;
  } else if (kod == 2) {
    B1 = -B1;
    B2 = -B2;
  } else if (kod == 3) {
    std::swap(B1, B2);
  }
  for (double& x : f)
    if (std::fabs(x) < 0.001) x = 0;
  TEkstremaSil& e = maksimum ? s.SilyElementu.Max : s.SilyElementu.Min;
  if (f[0] > e.Nt) e.Nt = f[0];
  if (-f[0] > e.Nc) e.Nc = -f[0];
  if (std::fabs(Q1) > e.V2) e.V2 = std::fabs(Q1);
  if (std::fabs(Q2) > e.V1) e.V1 = std::fabs(Q2);
  if (std::fabs(f[3]) > e.Ms) e.Ms = std::fabs(f[3]);
  if (std::fabs(B1) > std::fabs(e.M2)) e.M2 = B1;
  if (std::fabs(B2) > std::fabs(e.M1)) e.M1 = B2;
}

void ZerujEkstremaSil(TStanStali& s) { s.SilyElementu = TSilyElementu{}; }

void PolaczSkladoweRury(TStanStali& s) {
  for (TEkstremaSil* e : {&s.SilyElementu.Max, &s.SilyElementu.Min}) {
    e->V2 = std::sqrt(e->V1 * e->V1 + e->V2 * e->V2);
    e->V1 = 0;
    e->M1 = std::sqrt(e->M1 * e->M1 + e->M2 * e->M2);
    e->M2 = 0;
  }
}

double WykorzystaniePrzekroju(const TSilyBiezace& f, const TNosnosci& n, double MR1, double MR2) {
  double a = n.NRc > 0 ? f.Nc / n.NRc : 0;
  if (n.NRt > 0 && f.Nt / n.NRt > a) a = f.Nt / n.NRt;
  // A moment that the section cannot carry fails the section outright.
  constexpr double Brak = 1e9;
  auto zginanie = [&](double M, double MR) { return M == 0 ? 0.0 : MR > 0 ? std::fabs(M) / MR : Brak; };
  const double e = zginanie(f.M1, MR1) + a + zginanie(f.M2, MR2);
  double g = n.VRw > 0 ? f.V1 / n.VRw : 0;
  double l = n.VRs > 0 ? f.V2 / n.VRs : 0;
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

std::uint8_t KlasaDecydujaca(const TStanStali& s, std::uint8_t klasaN, std::uint8_t klasa) {
  if (!s.SilyElementu.JestSciskanie()) klasaN = 0;
  return std::max(klasaN, klasa);
}

void ZapomnijSilyPreta(TStanStali& s) {
  s.PamiecSWB.Pret = 0;
  s.PamiecSWB.Rekordy.clear();
}

}  // namespace qd6::wyniki
