#include "results/design/wymiarowanie_wspolne.h"

#include <algorithm>
#include <cmath>

#include "common/liczby.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_wynikow.h"
#include "results/obwiednia.h"
#include "results/pliki_wynikow.h"
#include "results/sily_pretow.h"

namespace qd6::wyniki {

namespace {

// The code points of a UTF-8 text.
std::vector<std::string> Znaki(const std::string& t) {
  std::vector<std::string> z;
  for (std::size_t i = 0; i < t.size();) {
    std::size_t n = 1;
    const unsigned char c = static_cast<unsigned char>(t[i]);
    if (c >= 0xF0) n = 4;
    else if (c >= 0xE0) n = 3;
    else if (c >= 0xC0) n = 2;
    z.push_back(t.substr(i, n));
    i += n;
  }
  return z;
}

double Z(const std::vector<double>& t, std::int32_t v, double dom) {
  return v >= 1 && static_cast<std::size_t>(v) <= t.size() ? t[static_cast<std::size_t>(v - 1)] : dom;
}

// Reads the records of a slice of bars from `pret` on in every variant into
// the cache of the design state: one read per variant for the whole slice
// (the places of neighbouring bars follow one another in every pass).
bool CzytajSilyWariantowPreta(std::int32_t pret) {
  Wyniki& w = Stan();
  TStanWymiarowania& m = w.Wymiarowanie;
  auto& rek = m.SilyWariantowPreta;
  m.PretSilWariantow = 0;
  const std::int32_t N = w.LiczbaPretow(), V = w.LiczbaWariantow();
  if (pret < 1 || pret > N || V < 1) return false;
  if (!SprawdzPlikWynikow("SWB", sizeof(TWynikPreta), N, V)) return false;
  // At most some 40 MB of records in memory.
  const std::int32_t porcja = std::clamp<std::int32_t>(200000 / V, 1, 512);
  const std::int32_t ile = std::min(porcja, N - pret + 1);
  rek.resize(static_cast<std::size_t>(ile) * V);
  const PlikZadania plik = w.Plik("SWB", sizeof(TWynikPreta));
  for (std::int32_t v = 1; v <= V; ++v)
    if (plik.CzytajZakres(static_cast<std::int64_t>(v - 1) * N + (pret - 1), ile,
                          rek.data() + static_cast<std::size_t>(v - 1) * ile) != StanPliku::Ok) {
      rek.clear();
      return false;
    }
  m.PretSilWariantow = pret;
  m.LiczbaPretowSil = ile;
  return true;
}

}  // namespace

void DodajWierszListy(const std::string& tekst) {
  auto& bufor = Stan().Wymiarowanie.BuforListy;
  const std::vector<std::string> z = Znaki(tekst);
  std::size_t i = 0;
  do {
    std::string kawalek;
    for (std::size_t k = 0; k < 77 && i < z.size(); ++k, ++i) kawalek += z[i];
    bufor.push_back(" " + kawalek + "  ");
  } while (i < z.size());
}

std::size_t DlugoscZnakow(const std::string& tekst) { return Znaki(tekst).size(); }

std::string WierszZZnacznikiem(const std::string& tekst, bool zaDuzo) {
  if (!zaDuzo) return tekst;
  std::string t = tekst;
  while (DlugoscZnakow(t) < 55) t.push_back(' ');
  return t + " (ZA DUŻO)";
}

std::string WierszWytezenia(const std::string& tekst, double r) {
  return WierszZZnacznikiem(tekst + FormatujWartosc(2, 4, 2, r), r > 1);
}

std::string G4(double x) { return FormatujWartosc(0, 4, 2, x); }
std::string F(int miejsca, double x) { return FormatujWartosc(2, 4, miejsca, x); }

bool SilyMiejscaWariantu(std::int32_t v, std::int32_t pret, int miejsce, double x, Sily6& sily) {
  const TStanWymiarowania& m = Stan().Wymiarowanie;
  const bool wPorcji = m.PretSilWariantow > 0 && pret >= m.PretSilWariantow && pret < m.PretSilWariantow + m.LiczbaPretowSil;
  if (!wPorcji && !CzytajSilyWariantowPreta(pret)) return false;
  const std::size_t i = static_cast<std::size_t>(v - 1) * m.LiczbaPretowSil + (pret - m.PretSilWariantow);
  if (v < 1 || i >= m.SilyWariantowPreta.size()) return false;
  Obciazenia12 q;
  Sily6 p, k;
  CzytajSilyPreta(m.SilyWariantowPreta[i], q, p, k);
  if (miejsce == 0)
    sily = p;
  else if (miejsce == 1)
    sily = k;
  else
    sily = SilyWPunkciePreta(p, q, x, DlugoscPreta(pret));
  return true;
}

void ZbierzWariantyPreta(std::int32_t wariant, std::int32_t pret, int miejsce, double x) {
  Wyniki& w = Stan();
  auto& lmax = w.Wymiarowanie.ListaWariantowMax;
  auto& lmin = w.Wymiarowanie.ListaWariantowMin;
  lmax.clear();
  lmin.clear();
  auto pnb = [&](std::int32_t v) {
    const double d = Z(w.MnoznikiDynamiczne, v, 1.0);
    return TSkladnikObwiedni{v, Z(w.MnoznikiDodatnie, v, 1.0) * d, Z(w.MnoznikiUjemne, v, 1.0) * d};
  };
  if (wariant >= 1) {
    // Linear statics use the variant's partial factors; the other analyses
    // hold design values already.
    if (w.NaglowekZadania.RodzajObliczen <= 1)
      lmax.push_back({wariant, Z(w.MnoznikiDodatnie, wariant, 1.0), Z(w.MnoznikiUjemne, wariant, 1.0)});
    else
      lmax.push_back({wariant, 1.0, 1.0});
    return;
  }
  // The envelope of the place's bar forces, led as the bar-force envelope is.
  const std::int32_t V = w.LiczbaWariantow();
  if (V < 1) return;
  w.WartosciWariantow.assign(static_cast<std::size_t>(V), Wektor8{});
  for (std::int32_t v = 1; v <= V; ++v) {
    Sily6 s{};
    if (!SilyMiejscaWariantu(v, pret, miejsce, x, s)) return;
    for (int c = 0; c < 6; ++c) w.WartosciWariantow[v - 1][c] = s[c];
  }
  const int L = BajtNaglowka(w.NaglowekZadania, OgWiodacaSilPretow);
  const int prowadzaca = (L >= 1 && L <= 6) ? L : 0;
  Wektor8 mx{}, mn{};
  PoliczObwiednie(6, prowadzaca, mx, mn);
  const bool en = w.Menu.AutomatEN, suma = !en && w.Menu.SumujObw;
  auto kod = [&](std::int32_t v) {
    return v >= 1 && static_cast<std::size_t>(v) <= w.AtrybutyWariantow.size() ? w.AtrybutyWariantow[v - 1] : 0;
  };
  // The variants of one extreme: those named in the records by the leading
  // component, or by any component when none leads (each once, with the
  // sign of its first naming).
  auto zbierz = [&](const std::vector<Warianty8>& rekordy, const std::array<std::uint8_t, 8>& wzor,
                    std::vector<TSkladnikObwiedni>& lista) {
    std::vector<std::int32_t> znak(static_cast<std::size_t>(V) + 1, 0);
    std::vector<char> wzorA(static_cast<std::size_t>(V) + 1, 0);
    for (const Warianty8& r : rekordy)
      for (int c = 0; c < 6; ++c) {
        if (prowadzaca > 0 && c != prowadzaca - 1) continue;
        const std::int32_t e = r[c];
        const std::int32_t v = std::abs(e);
        if (v < 1 || v > V || znak[v] != 0) continue;
        znak[v] = e;
        wzorA[v] = wzor[c];
      }
    for (std::int32_t v = 1; v <= V; ++v) {
      if (znak[v] == 0) continue;
      if (suma && KodStaly(kod(v))) continue;  // listed below with the permanent ones
      if (en) {
        const TWspolczynnikiEN e = v <= static_cast<std::int32_t>(w.MnoznikiWariantowEN.size())
                                       ? w.MnoznikiWariantowEN[v - 1]
                                       : TWspolczynnikiEN{1.35, 0.85, 1.5, 0.7};
        const bool ujemny = znak[v] < 0, a = wzorA[v] != 0;
        double f;
        if (kod(v) == AtrStaly1)
          f = 1.0;
        else if (kod(v) == AtrStaly)
          f = ujemny ? 1.0 : (a ? std::fabs(e.GammaStale) : std::fabs(e.GammaStale) * e.Ksi);
        else
          f = (ujemny && !a) ? e.GammaZmienne : e.GammaZmienne * e.Psi0;
        f *= Z(w.MnoznikiDynamiczne, v, 1.0);
        lista.push_back({v, f, f});
      } else if (!suma && w.Menu.WyborKombEN) {
        lista.push_back({v, 1.0, 1.0});
      } else {
        lista.push_back(pnb(v));
      }
    }
  };
  if (suma)
    for (std::int32_t v = 1; v <= V; ++v)
      if (KodStaly(kod(v))) {
        lmax.push_back(pnb(v));
        lmin.push_back(pnb(v));
      }
  zbierz(w.WariantyMaksimum, w.WzorMaksimum, lmax);
  zbierz(w.WariantyMinimum, w.WzorMinimum, lmin);
}

void DodajSilyWariantu(bool maks, const Sily6& sily, Sily6& suma, const TSkladnikObwiedni& s) {
  const Wyniki& w = Stan();
  const bool obwiednia = w.BiezacyWariant == 0;
  const bool charakterystyczne = obwiednia ? w.Menu.CharakterObw : w.Menu.CharakterWar;
  const bool obliczeniowe = obwiednia ? w.Menu.ObliczenObw : w.Menu.ObliczenWar;
  for (int k = 0; k < 6; ++k) {
    const double f = sily[k];
    if (charakterystyczne)
      suma[k] += f;
    else if (obliczeniowe) {
      const bool dodatni = f > 0;
      const bool pierwszy = (!obwiednia || maks) ? dodatni : !dodatni;
      suma[k] += f * (pierwszy ? s.MnoznikDodatni : s.MnoznikUjemny);
    }
  }
  const double prog = w.ProgZera();
  for (double& v : suma)
    if (!(std::fabs(v) > prog)) v = 0;
}

Sily6 UdzialyMaterialuProjektowego(std::int32_t pret, std::uint8_t material) {
  Sily6 u;
  u.fill(1.0);
  const Wyniki& w = Stan();
  if (pret < 1 || static_cast<std::size_t>(pret) > w.ElementyPretowe.size()) return u;
  const TPret& p = w.ElementyPretowe[pret - 1];
  if (p.Material2 == 0) return u;
  auto sztywnosci = [&](int m, int s) {
    TMaterial a{};
    TPrzekroj q{};
    if (w.Plik("MAT", sizeof(TMaterial)).Czytaj(m - 1, a) != StanPliku::Ok ||
        w.Plik("PRZ", sizeof(TPrzekroj)).Czytaj(s - 1, q) != StanPliku::Ok)
      return Sily6{};
    return SztywnosciPrzekroju(a.E, a.Ni, q.A, q.Ay, q.Az, q.Jx, q.Jy, q.Jz);
  };
  const Sily6 s1 = sztywnosci(p.Material, p.Przekroj), s2 = sztywnosci(p.Material2, p.Przekroj2);
  const bool drugi = p.Material2 == material;
  for (int k = 0; k < 6; ++k) {
    const double suma = s1[k] + s2[k];
    u[k] = suma != 0 ? (drugi ? s2[k] : s1[k]) / suma : (drugi ? 0.0 : 1.0);
  }
  return u;
}

void OrientujSilyPrzekroju(std::uint8_t kod, Sily6 s, TZestawSil& z) {
  double &N = s[0], &Q1 = s[1], &Q2 = s[2], &Ms = s[3], &B1 = s[4], &B2 = s[5];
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
  for (double& v : s)
    if (std::fabs(v) < 0.001) v = 0;
  if (N > z.Nt) z.Nt = N;
  if (-N > z.Nc) z.Nc = -N;
  if (std::fabs(Q1) > z.Vy) z.Vy = std::fabs(Q1);
  if (std::fabs(Q2) > z.Vz) z.Vz = std::fabs(Q2);
  if (std::fabs(Ms) > z.Mt) z.Mt = std::fabs(Ms);
  if (std::fabs(B1) > std::fabs(z.My)) z.My = B1;
  if (std::fabs(B2) > std::fabs(z.Mz)) z.Mz = B2;
}

}  // namespace qd6::wyniki
