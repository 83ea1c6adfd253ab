#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

#include "common/bufor_listy.h"
#include "common/liczby.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_wynikow.h"
#include "common/rodzaj_obliczen.h"
#include "results/obwiednia.h"
#include "results/pliki_wynikow.h"
#include "results/sily_pretow.h"

namespace qd6::wyniki {

namespace {

double Z(const std::vector<double>& t, std::int32_t v, double dom) {
  return v >= 1 && static_cast<std::size_t>(v) <= t.size() ? t[static_cast<std::size_t>(v - 1)] : dom;
}

// Reads the records of a slice of bars from `pret` on in every variant into
// the cache of the design state: one read per variant for the whole slice
// (the places of neighbouring bars follow one another in every pass).
bool CzytajSilyWariantowPreta(Wyniki& w, std::int32_t pret) {
  TStanWymiarowania& m = w.Wymiarowanie;
  auto& rek = m.SilyWariantowPreta;
  m.PretSilWariantow = 0;
  const std::int32_t N = w.LiczbaPretow(), V = w.LiczbaWariantow();
  if (pret < 1 || pret > N || V < 1) return false;
  if (!SprawdzPlikWynikow(w, "SWB", sizeof(TWynikPreta), N, V)) return false;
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

std::string WierszZZnacznikiem(const std::string& tekst, bool zaDuzo) {
  return zaDuzo ? Dopelnij(tekst, 55) + " (ZA DUŻO)" : tekst;
}

std::string WierszWytezenia(const Wyniki& w, const std::string& tekst, double r, const std::string& dopisek) {
  return WierszZZnacznikiem(tekst + F(w, 2, r) + dopisek, r > 1);
}

std::vector<std::string> PozycjeDokumentacji(const Wyniki& w, const std::string& rozszerzenie) {
  std::vector<std::string> p;
  const std::vector<std::string> tytuly = TytulyAnaliz(w.Sciezka(rozszerzenie));
  for (std::size_t i = 0; i < tytuly.size(); ++i) p.push_back(std::to_string(i + 1) + "." + tytuly[i]);
  return p;
}

int NumerAnalizy(const std::string& pozycjaMenu) {
  std::string t = pozycjaMenu;
  t.erase(std::remove(t.begin(), t.end(), '&'), t.end());
  return std::atoi(t.substr(0, t.find('.')).c_str());
}

bool CzytajAnalizeDokumentacji(Wyniki& w, const std::string& rozszerzenie, const std::string& pozycjaMenu) {
  const int n = NumerAnalizy(pozycjaMenu);
  std::vector<std::string> linie;
  if (!CzytajAnalize(w.Sciezka(rozszerzenie), n, linie)) return false;
  w.BuforListy.Linie = std::move(linie);
  return true;
}

PrzebiegElementu PrzebiegPretaElementu(const Wyniki& w, std::int32_t pret) {
  if (pret < 1 || static_cast<std::size_t>(pret) > w.ElementyPretowe.size()) return PrzebiegElementu::Ukosny;
  const TPret& b = w.ElementyPretowe[static_cast<std::size_t>(pret - 1)];
  const auto& W = w.WspolrzedneWezlow;
  if (b.Wezel1 < 1 || b.Wezel2 < 1 || static_cast<std::size_t>(std::max(b.Wezel1, b.Wezel2)) > W.size())
    return PrzebiegElementu::Ukosny;
  const Punkt3 &a = W[static_cast<std::size_t>(b.Wezel1 - 1)], &c = W[static_cast<std::size_t>(b.Wezel2 - 1)];
  auto rowne = [&](int i) { return std::fabs(a[static_cast<std::size_t>(i)] - c[static_cast<std::size_t>(i)]) < 1e-6; };
  const TypModeluZadania t = w.TypModelu();
  bool pionowy = false, poziomy = false;
  if (t == TypModeluZadania::Rama3D || t == TypModeluZadania::Powloka) {
    pionowy = rowne(0) && rowne(1);
    poziomy = rowne(2);
  } else if (t == TypModeluZadania::Ruszt) {
    pionowy = rowne(0);
    poziomy = rowne(1);
  } else if (t < TypModeluZadania::Rama3D) {
    pionowy = rowne(0);
    poziomy = rowne(2);
  }
  return pionowy ? PrzebiegElementu::Pionowy : poziomy ? PrzebiegElementu::Poziomy : PrzebiegElementu::Ukosny;
}

const char* OpisPrzebieguElementu(PrzebiegElementu p) {
  return p == PrzebiegElementu::Pionowy ? "Słup (" : p == PrzebiegElementu::Poziomy ? "Rygiel (" : "Belka (";
}

std::string WierszWezlowElementu(const Wyniki& w, std::int32_t poczatek, std::int32_t koniec) {
  auto numer = [&](std::int32_t pozycja) {
    for (std::size_t i = 1; i < w.IndeksyWezlow.size(); ++i)
      if (w.IndeksyWezlow[i] == pozycja) return static_cast<std::int32_t>(i);
    return std::int32_t{1};
  };
  const auto& P = w.WspolrzedneWezlow;
  double L = 0;
  if (poczatek >= 1 && koniec >= 1 && static_cast<std::size_t>(poczatek) <= P.size() &&
      static_cast<std::size_t>(koniec) <= P.size()) {
    const Punkt3 &a = P[poczatek - 1], &b = P[koniec - 1];
    L = std::sqrt((a[0] - b[0]) * (a[0] - b[0]) + (a[1] - b[1]) * (a[1] - b[1]) + (a[2] - b[2]) * (a[2] - b[2]));
  }
  return "  Od węzła: " + std::to_string(numer(poczatek)) + " do węzła: " + std::to_string(numer(koniec)) +
         "  (L= " + G4(w, L) + " m)";
}

std::int32_t LiczbaPunktowPreta(const Wyniki& w, std::int32_t pret) {
  const auto& p = w.PunktyPosrednie;
  return pret >= 1 && static_cast<std::size_t>(pret) <= p.size() ? p[static_cast<std::size_t>(pret - 1)] : 0;
}

std::int32_t PierwszyPunktPosredni(const Wyniki& w, std::int32_t pret) {
  std::int32_t i = 2 * static_cast<std::int32_t>(w.ElementyPretowe.size());
  for (std::int32_t n = 1; n < pret; ++n) i += LiczbaPunktowPreta(w, n);
  return i;
}

bool SilyMiejscaWariantu(Wyniki& w, std::int32_t v, std::int32_t pret, int miejsce, double x, Sily6& sily) {
  const TStanWymiarowania& m = w.Wymiarowanie;
  const bool wPorcji = m.PretSilWariantow > 0 && pret >= m.PretSilWariantow && pret < m.PretSilWariantow + m.LiczbaPretowSil;
  if (!wPorcji && !CzytajSilyWariantowPreta(w, pret)) return false;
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
    sily = SilyWPunkciePreta(p, q, x, DlugoscPreta(w, pret));
  return true;
}

bool SumaListyWariantow(Wyniki& w, const std::vector<TSkladnikObwiedni>& lista, bool maks, std::int32_t pret, int miejsce,
                        double x, Sily6& suma,
                        const std::function<void(std::int32_t wariant, const Sily6& suma)>& poWariancie) {
  bool wszystkie = true;
  for (const TSkladnikObwiedni& s : lista) {
    Sily6 f{};
    if (!SilyMiejscaWariantu(w, s.Wariant, pret, miejsce, x, f)) {
      wszystkie = false;
      continue;
    }
    DodajSilyWariantu(w, maks, f, suma, s);
    if (poWariancie) poWariancie(s.Wariant, suma);
  }
  return wszystkie;
}

void ZbierzWariantyPreta(Wyniki& w, std::int32_t wariant, std::int32_t pret, int miejsce, double x) {
  auto& lmax = w.Wymiarowanie.ListaWariantowMax;
  auto& lmin = w.Wymiarowanie.ListaWariantowMin;
  lmax.clear();
  lmin.clear();
  const RodzajObliczenZadania rodzaj = RodzajObliczen(w.NaglowekZadania);
  if (wariant >= 1) {
    // Linear statics use the variant's partial factors; the other analyses
    // hold design values already.
    if (rodzaj <= RodzajObliczenZadania::StatykaWielokrotna)
      lmax.push_back({wariant, Z(w.MnoznikiDodatnie, wariant, 1.0), Z(w.MnoznikiUjemne, wariant, 1.0)});
    else
      lmax.push_back({wariant, 1.0, 1.0});
    return;
  }
  // Which lists the envelope rule fills, and with which factors: the
  // variants as they stand (design values of the analysis or EN
  // combinations), with their Polish factors, with the factors of the EN
  // automatic combination, or the Polish sum of the permanent variants and
  // the variable ones of the extreme.
  enum class Czynniki { Jedynki, PNB, EN, Sumowanie };
  Czynniki tryb;
  if (rodzaj > RodzajObliczenZadania::StatykaWielokrotna ||
      (rodzaj == RodzajObliczenZadania::StatykaLiniowa && w.Menu.WyborObw))
    tryb = (w.Menu.AutomatEN || w.Menu.WyborKombEN) ? Czynniki::Jedynki : Czynniki::PNB;
  else if (w.Menu.AutomatEN)
    tryb = Czynniki::EN;
  else if (w.Menu.WyborKombEN)
    tryb = Czynniki::Jedynki;
  else if (w.Menu.SumujObw)
    tryb = Czynniki::Sumowanie;
  else
    return;
  // The envelope of the place's bar forces as the bar-force envelope makes
  // it: the axial force alone in trusses, else all six components, led by
  // the leading component chosen for it (none: each component by itself).
  const std::int32_t V = w.LiczbaWariantow();
  if (V < 1) return;
  const int n = (w.TypModelu() == TypModeluZadania::KrataPlaska || w.TypModelu() == TypModeluZadania::Krata3D) ? 1 : 6;
  w.WartosciWariantow.assign(static_cast<std::size_t>(V), Wektor8{});
  for (std::int32_t v = 1; v <= V; ++v) {
    Sily6 s{};
    if (!SilyMiejscaWariantu(w, v, pret, miejsce, x, s)) return;
    for (int c = 0; c < n; ++c) w.WartosciWariantow[v - 1][c] = s[c];
  }
  const int L = BajtNaglowka(w.NaglowekZadania, OgWiodacaSilPretow);
  const int prowadzaca = (L >= 1 && L <= n) ? L : 0;
  Wektor8 mx{}, mn{};
  PoliczObwiednie(w, n, prowadzaca, mx, mn);
  auto kod = [&](std::int32_t v) {
    return v >= 1 && static_cast<std::size_t>(v) <= w.AtrybutyWariantow.size() ? w.AtrybutyWariantow[v - 1] : 0;
  };
  auto pnb = [&](std::int32_t v) {
    const double d = Z(w.MnoznikiDynamiczne, v, 1.0);
    return TSkladnikObwiedni{v, Z(w.MnoznikiDodatnie, v, 1.0) * d, Z(w.MnoznikiUjemne, v, 1.0) * d};
  };
  // The variants of one extreme: those the records name for the leading
  // component, or for any component when none leads, each once with the
  // marks of its first naming (a negative entry: a favourable permanent or
  // the leading variable variant; the equation of the component).
  auto zbierz = [&](const std::vector<Warianty8>& rekordy, const std::array<std::uint8_t, 8>& wzor,
                    std::vector<TSkladnikObwiedni>& lista) {
    std::vector<std::int32_t> znak(static_cast<std::size_t>(V) + 1, 0);
    std::vector<char> wzorA(static_cast<std::size_t>(V) + 1, 0);
    for (const Warianty8& r : rekordy)
      for (int c = 0; c < n; ++c) {
        if (prowadzaca > 0 && c != prowadzaca - 1) continue;
        const std::int32_t e = r[c];
        const std::int32_t v = std::abs(e);
        if (v < 1 || v > V || znak[v] != 0) continue;
        znak[v] = e;
        wzorA[v] = wzor[c];
      }
    for (std::int32_t v = 1; v <= V; ++v) {
      if (znak[v] == 0) continue;
      switch (tryb) {
        case Czynniki::Jedynki:
          lista.push_back({v, 1.0, 1.0});
          break;
        case Czynniki::PNB:
          lista.push_back(pnb(v));
          break;
        case Czynniki::Sumowanie:
          if (!KodStaly(kod(v))) lista.push_back(pnb(v));  // the permanent ones are listed first
          break;
        case Czynniki::EN: {
          // The factors the envelope engine summed the variant with.
          const TWspolczynnikiEN e = v <= static_cast<std::int32_t>(w.MnoznikiWariantowEN.size())
                                         ? w.MnoznikiWariantowEN[v - 1]
                                         : TWspolczynnikiEN{1.35, 0.85, 1.5, 0.7};
          const bool oznaczony = znak[v] < 0, a = wzorA[v] != 0;
          double f;
          if (kod(v) == AtrStaly1)
            f = 1.0;
          else if (kod(v) == AtrStaly)
            f = oznaczony ? 1.0 : (a ? std::fabs(e.GammaStale) : std::fabs(e.GammaStale) * e.Ksi);
          else
            f = (oznaczony && !a) ? e.GammaZmienne : e.GammaZmienne * e.Psi0;
          f *= Z(w.MnoznikiDynamiczne, v, 1.0);
          lista.push_back({v, f, f});
          break;
        }
      }
    }
  };
  if (tryb == Czynniki::Sumowanie)
    for (std::int32_t v = 1; v <= V; ++v)
      if (KodStaly(kod(v))) {
        lmax.push_back(pnb(v));
        lmin.push_back(pnb(v));
      }
  zbierz(w.WariantyMaksimum, w.WzorMaksimum, lmax);
  zbierz(w.WariantyMinimum, w.WzorMinimum, lmin);
}

void DodajSilyWariantu(const Wyniki& w, bool maks, const Sily6& sily, Sily6& suma, const TSkladnikObwiedni& s) {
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

Sily6 UdzialyMaterialuProjektowego(const Wyniki& w, std::int32_t pret, std::uint8_t material) {
  Sily6 u;
  u.fill(1.0);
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
  if (std::fabs(Q1) > z.V2) z.V2 = std::fabs(Q1);
  if (std::fabs(Q2) > z.V1) z.V1 = std::fabs(Q2);
  if (std::fabs(Ms) > z.Ms) z.Ms = std::fabs(Ms);
  if (std::fabs(B1) > std::fabs(z.M2)) z.M2 = B1;
  if (std::fabs(B2) > std::fabs(z.M1)) z.M1 = B2;
}

double OdlegloscOdPunktuKIZ(const Wyniki& w, const TPret& p, std::int32_t wezel) {
  if (p.WektorKIZ < 1 || static_cast<std::size_t>(p.WektorKIZ) > w.WektoryOdniesieniaDrugie.size()) return 0;
  if (wezel < 1 || static_cast<std::size_t>(wezel) > w.WspolrzedneWezlow.size()) return 0;
  const TWektorOdniesienia& r = w.WektoryOdniesieniaDrugie[static_cast<std::size_t>(p.WektorKIZ - 1)];
  const Punkt3& q = w.WspolrzedneWezlow[static_cast<std::size_t>(wezel - 1)];
  return std::sqrt((q[0] - r.x) * (q[0] - r.x) + (q[1] - r.y) * (q[1] - r.y) + (q[2] - r.z) * (q[2] - r.z));
}

bool PrzepiszDoBelek(Wyniki& w, void (*przepisz)(TPret& zapis, const TPret& pret)) {
  const std::int32_t liczba = w.NaglowekZadania.LiczbaPretow;
  if (liczba <= 0) return true;
  const PlikZadania bel = w.Plik("BEL", sizeof(TPret));
  std::vector<TPret> rekordy;
  const StanPliku st = bel.CzytajWszystkie(rekordy);
  if (st != StanPliku::Ok || rekordy.size() < static_cast<std::size_t>(liczba)) return false;
  for (std::int32_t k = 1; k <= liczba; ++k) {
    const std::int32_t p = k < static_cast<std::int32_t>(w.IndeksyPretow.size()) ? w.IndeksyPretow[k] : 0;
    if (p >= 1 && p <= static_cast<std::int32_t>(w.ElementyPretowe.size()))
      przepisz(rekordy[k - 1], w.ElementyPretowe[p - 1]);
  }
  return bel.ZapiszWszystkie(rekordy) == StanPliku::Ok;
}

}  // namespace qd6::wyniki
