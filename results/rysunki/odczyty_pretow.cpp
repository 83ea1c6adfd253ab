// Bar read-out labels: the internal forces and the section stresses of bars
// at the places the user picked, each place a small box of lines joined to
// its point; zero places of the shown component along bars; the bar numbers
// of the picked bars.
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "common/obroty.h"
#include "results/czytanie_zadania.h"
#include "results/przemieszczenia.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/przekroj_naprezen.h"
#include "results/rysunki/rysunek.h"
#include "results/rysunki/warstwy_pretow.h"
#include "results/sily_pretow.h"

namespace qd6::wyniki {

namespace {

const std::string kAkcent(1, '`');

bool Krata(const Wyniki& w) { return w.TypModelu() == TypModeluZadania::KrataPlaska || w.TypModelu() == TypModeluZadania::Krata3D; }

ui::TPoint SrodekPreta(const Wyniki& w, std::int32_t pret) {
  const auto& s = w.Rysunek.SrodkiPretowEkranu;
  return pret >= 1 && pret <= static_cast<std::int32_t>(s.size()) ? s[pret - 1] : ui::TPoint{};
}

ui::TPoint PunktWezla(const Wyniki& w, std::int32_t n) {
  const auto& p = w.Rysunek.PunktyEkranu;
  return n >= 1 && n <= static_cast<std::int32_t>(p.size()) ? p[n - 1] : ui::TPoint{};
}

bool WezelPokazany(const Wyniki& w, std::int32_t n) {
  return n >= 1 && n <= static_cast<std::int32_t>(w.WidoczneWezly.size()) && w.WidoczneWezly[n - 1] != 0;
}

// The place's point: its node, or its position along the bar.
ui::TPoint PunktMiejsca(const Wyniki& w, const TMiejsceOdczytu& m) {
  if (m.Wezel > 0) return PunktWezla(w, m.Wezel);
  const TPret& p = w.ElementyPretowe[m.Element - 1];
  const ui::TPoint a = PunktWezla(w, p.Wezel1), b = PunktWezla(w, p.Wezel2);
  return {a.X + Zaokraglij(m.Polozenie * (b.X - a.X)), a.Y + Zaokraglij(m.Polozenie * (b.Y - a.Y))};
}

bool MiejscePreta(const Wyniki& w, const TMiejsceOdczytu& m, RodzajMiejsca rodzaj) {
  if (m.Rodzaj != rodzaj || m.Element < 1 || m.Element > static_cast<std::int32_t>(w.ElementyPretowe.size()))
    return false;
  if (!PretWidoczny(w, m.Element)) return false;
  return m.Wezel <= 0 || WezelPokazany(w, m.Wezel);
}

// The bar's number framed by blanks at the bar's middle.
void NumerPreta(Wyniki& w, ui::Canvas& c, std::int32_t pret, ui::Color czcionka) {
  UstawPioro(w, c, 1, Kolor(w, KolorNiebieski), ui::psSolid, 8, czcionka, 0, Kolor(w, KolorTla), ui::bsSolid);
  const std::string t = " " + std::to_string(NumerWlasny(w, w.IndeksyPretow, pret)) + " ";
  const ui::TPoint p = SrodekPreta(w, pret);
  c.TextOut(p.X - c.TextWidth(t) / 2, p.Y - c.TextHeight(t) / 2, t);
}

std::string Liczba(const Wyniki& w, double v) { return FormatujLiczbe(w.Liczby, w.Liczby.MiejscaDziesietneRysunku, v); }

// The prefix of force component k in labels.
std::string PrzedrostekSily(const Wyniki& w, int k) {
  const bool przestrzenny = w.TypModelu() == TypModeluZadania::Rama3D || w.TypModelu() == TypModeluZadania::Powloka;
  const std::string y = (w.Menu.UkladOsiEN ? "z" : "y") + kAkcent, z = (w.Menu.UkladOsiEN ? "y" : "z") + kAkcent;
  switch (k) {
    case 1: return "N=";
    case 2: return przestrzenny ? "T" + y + "=" : "T=";
    case 3: return przestrzenny ? "T" + z + "=" : "T=";
    case 4: return "Ms=";
    case 5: return przestrzenny ? "M" + y + "=" : "Mg=";
    default: return przestrzenny ? "M" + z + "=" : "Mg=";
  }
}

// The six forces of a place: the shown set and, for both extremes of the
// envelope, the minimum set.
struct SilyMiejsca {
  Sily6 pokazane{}, minimum{};
};

SilyMiejsca Sily(Wyniki& w, const TMiejsceOdczytu& m) {
  Sily6 A{}, B{};
  if (m.Wezel > 0)
    SilyPretaWariantu(w, m.Element, m.Wezel == w.ElementyPretowe[m.Element - 1].Wezel1, A, B);
  else
    SilyPretaWzdluz(w, m.Element, m.Polozenie, A, B);
  const bool minimum = w.BiezacyWariant <= 0 && w.Menu.MinObw;
  return {minimum ? B : A, B};
}

// Zero places of the shown component along the picked bars.
void MiejscaZerowe(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanRysunku& r = w.Rysunek;
  const int k = std::max(1, static_cast<int>(w.SkladowaSilPretow)) - 1;
  const double prog = w.ProgZera();
  const bool minimum = w.BiezacyWariant <= 0 && w.Menu.MinObw;
  auto wartosc = [&](const Sily6& A, const Sily6& B) { return minimum ? B[k] : A[k]; };
  for (TMiejsceOdczytu& m : r.MiejscaOdczytu) {
    if (!MiejscePreta(w, m, kOdczytSilPretow)) continue;
    Sily6 A, B;
    SilyPretaWariantu(w, m.Element, false, A, B);
    double koniec = wartosc(A, B);
    SilyPretaWariantu(w, m.Element, true, A, B);
    double poczatek = wartosc(A, B);
    if (std::fabs(koniec) < prog) koniec = 0;
    if (std::fabs(poczatek) < prog) poczatek = 0;
    if (koniec == 0 && poczatek == 0) continue;
    const double L = DlugoscPreta(w, m.Element);
    const TPret& p = w.ElementyPretowe[m.Element - 1];
    const ui::TPoint a = PunktWezla(w, p.Wezel1), b = PunktWezla(w, p.Wezel2);
    double poprzednia = poczatek;
    for (double x = 0.01;; x += 0.01) {
      SilyPretaWzdluz(w, m.Element, L > 0 ? x / L : 0, A, B);
      const double v = wartosc(A, B);
      if (x < L && poprzednia * v <= 0) {
        DodajLinieEtykiety(w, "L=" + Liczba(w, L) + "m");
        DodajLinieEtykiety(w, "d/L=" + Liczba(w, x / L));
        const ui::TPoint q{a.X + Zaokraglij(x / L * (b.X - a.X)), a.Y + Zaokraglij(x / L * (b.Y - a.Y))};
        RysujEtykiete(w, c, szerokosc, wysokosc, 1, q, m, ui::clYellow);
        UstawPioro(w, c, 1, Kolor(w, KolorNiebieski), ui::psSolid, 8, Kolor(w, KolorNiebieski), 0,
                   Kolor(w, KolorSeledynowy), ui::bsSolid);
        c.Rectangle(a.X - 4, a.Y - 4, a.X + 4, a.Y + 4);
      }
      poprzednia = v;
      if (x >= L) break;
    }
  }
}

}  // namespace

void RysujOdczytySilPretow(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanRysunku& r = w.Rysunek;
  if (w.Warstwa.ModelUgiety) return;
  bool sa = false;
  for (const auto& m : r.MiejscaOdczytu) sa = sa || m.Rodzaj == kOdczytSilPretow;
  if (!sa) return;
  const std::array<std::uint8_t, 48> u = UstawieniaOdczytu(w, kOdczytSilPretow);
  const int tryb = u[11];
  if (tryb == 4) {
    MiejscaZerowe(w, c, szerokosc, wysokosc);
    return;
  }
  // The numbers of the picked bars (at nodes only in the full read-out).
  ui::TPoint ostatni{};
  for (const auto& m : r.MiejscaOdczytu)
    if (MiejscePreta(w, m, kOdczytSilPretow) && (tryb != 3 || m.Wezel > 0)) {
      NumerPreta(w, c, m.Element, Kolor(w, KolorFioletowy));
      ostatni = PunktMiejsca(w, m);
    }
  if (tryb == 3) {
    c.Rectangle(ostatni.X - 4, ostatni.Y - 4, ostatni.X + 4, ostatni.Y + 4);
    return;
  }
  const bool krata = Krata(w);
  const bool obwiednia = w.BiezacyWariant <= 0;
  const bool razem = obwiednia && w.Menu.RazemObw;
  const bool globalne = u[15] != 0;
  int ostatniaSkladowa = 1;
  for (int k = 1; k <= 6; ++k)
    if (u[k - 1]) ostatniaSkladowa = k;
  int stos = 1;
  std::array<float, 6> poprzednie{};
  auto& miejsca = r.MiejscaOdczytu;
  for (std::size_t i = 0; i < miejsca.size(); ++i) {
    TMiejsceOdczytu& m = miejsca[i];
    if (!MiejscePreta(w, m, kOdczytSilPretow)) continue;
    ui::TPoint punkt = krata ? SrodekPreta(w, m.Element) : PunktMiejsca(w, m);
    SilyMiejsca s = Sily(w, m);
    if (krata && !obwiednia) {
      const auto& k = w.SilyKoncowPretow;
      s.pokazane[0] = m.Element <= static_cast<std::int32_t>(k.size()) ? k[m.Element - 1][0] : 0.0f;
    } else if (krata) {
      Sily6 A, B;
      SilyPretaWariantu(w, m.Element, true, A, B);
      s.pokazane[0] = w.Menu.MinObw ? B[0] : A[0];
      s.minimum[0] = B[0];
    }
    std::array<float, 6> wartosci{}, minima{};
    for (int k = 0; k < 6; ++k) {
      wartosci[k] = static_cast<float>(s.pokazane[k]);
      minima[k] = static_cast<float>(s.minimum[k]);
    }
    std::array<double, 6> g{};
    if (globalne) {
      // The forces in global axes from the maximum (variant) set.
      std::array<double, 9> a;
      WspolrzedneLokalnePreta(w, m.Element, a);
      const Sily6& F = s.pokazane;
      const double znak = m.Wezel > 0 && m.Wezel == w.ElementyPretowe[m.Element - 1].Wezel2 ? -1 : 1;
      for (int k = 0; k < 3; ++k) {
        g[k] = znak * (F[0] * a[k] - F[1] * a[3 + k] + F[2] * a[6 + k]);
        g[3 + k] = znak * (F[3] * a[k] - F[4] * a[3 + k] + F[5] * a[6 + k]);
      }
      for (double& x : g)
        if (std::fabs(x) < 0.0001) x = 0;
    }
    if (tryb == 1)
      for (int k = 0; k < 6; ++k)
        if (k != ostatniaSkladowa - 1) wartosci[k] = 0, minima[k] = 0;
    const bool rozne = wartosci != poprzednie;
    if (rozne || globalne) {
      if (krata) {
        std::string l = Liczba(w, wartosci[0]);
        if (razem) l += "/" + Liczba(w, minima[0]);
        DodajLinieEtykiety(w, l + " kN");
      } else {
        DodajLinieEtykiety(w, "ne=" + std::to_string(NumerWlasny(w, w.IndeksyPretow, m.Element)));
        if (globalne) {
          if (u[0] || u[1] || u[2])
            for (int k = 0; k < 3; ++k) DodajLinieEtykiety(w, std::string("P") + "XYZ"[k] + "=" + Liczba(w, g[k]));
          if (u[3] || u[4] || u[5])
            for (int k = 0; k < 3; ++k) DodajLinieEtykiety(w, std::string("M") + "XYZ"[k] + "=" + Liczba(w, g[3 + k]));
        }
        for (int k = 1; k <= 6; ++k) {
          if (tryb == 1 ? k != ostatniaSkladowa : !u[k - 1]) continue;
          std::string l = PrzedrostekSily(w, k) + Liczba(w, wartosci[k - 1]);
          if (razem) l += "/" + Liczba(w, minima[k - 1]);
          DodajLinieEtykiety(w, l + " kN" + (k >= 4 ? "m" : ""));
        }
      }
    }
    poprzednie = wartosci;
    if (!(punkt.X > 0 || punkt.Y > 0)) r.LinieEtykiety.clear();
    if (!r.LinieEtykiety.empty()) RysujEtykiete(w, c, szerokosc, wysokosc, stos, punkt, m, ui::clYellow);
    r.LinieEtykiety.clear();
    const bool nastepnyTenSam = !krata && i + 1 < miejsca.size() && miejsca[i + 1].Wezel == m.Wezel;
    stos = nastepnyTenSam ? stos + 1 : 1;
  }
}

}  // namespace qd6::wyniki

namespace qd6::wyniki {

namespace {

// The prefix of stress component k (1..5) in labels.
std::string PrzedrostekNaprezenia(const Wyniki& w, int k) {
  const TypModeluZadania t = w.TypModelu();
  const bool plaski = t == TypModeluZadania::BelkaProsta || t == TypModeluZadania::RamaPlaska;
  switch (k) {
    case 1:
    case 2: return "Sig=";
    case 3: return plaski ? "Tau=" : "Tau_y" + kAkcent + "=";
    case 4: return t == TypModeluZadania::Ruszt ? "Tau=" : "Tau_z" + kAkcent + "=";
    default: return "Tau_s=";
  }
}

}  // namespace

void RysujOdczytyNaprezenPretow(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanRysunku& r = w.Rysunek;
  if (w.Warstwa.ModelUgiety) return;
  bool sa = false;
  for (const auto& m : r.MiejscaOdczytu) sa = sa || m.Rodzaj == kOdczytNaprezenPretow;
  if (!sa) return;
  const bool krata = Krata(w);
  // A truss reads its normal stress always, kept in the record itself.
  if (krata && w.Listy.PelneMenu) w.Listy.OpcjeOdczytuNaprezenPretow.Pole(1) = 1;
  std::array<std::uint8_t, 48> u = UstawieniaOdczytu(w, kOdczytNaprezenPretow);
  const bool obwiednia = w.BiezacyWariant <= 0;
  if (obwiednia) u[1] = 0;
  const bool razem = obwiednia && w.Menu.RazemObw;
  const bool minimum = obwiednia && w.Menu.MinObw;
  for (const auto& m : r.MiejscaOdczytu)
    if (MiejscePreta(w, m, kOdczytNaprezenPretow) && m.Wezel > 0) NumerPreta(w, c, m.Element, Kolor(w, KolorFioletowy));
  int stos = 1;
  auto& miejsca = r.MiejscaOdczytu;
  for (std::size_t i = 0; i < miejsca.size(); ++i) {
    TMiejsceOdczytu& m = miejsca[i];
    if (!MiejscePreta(w, m, kOdczytNaprezenPretow)) continue;
    const double x = m.Wezel > 0 ? (m.Wezel == w.ElementyPretowe[m.Element - 1].Wezel1 ? 0.0 : 1.0) : m.Polozenie;
    Naprezenia5 A{}, B{};
    if (!NaprezeniaPretaWzdluz(w, m.Element, krata ? 0.0 : x, A, B)) return;
    // s1..s5 the shown set, s6..s10 the minimum set beside it.
    std::array<double, 11> s{};
    const bool en = NazwyOsiENZamieniaja(w);
    if (minimum) {
      s[1] = A[1];
      s[3] = B[en ? 3 : 2], s[4] = B[en ? 2 : 3], s[5] = B[4];
    } else {
      s[1] = A[0], s[2] = A[1];
      s[3] = A[en ? 3 : 2], s[4] = A[en ? 2 : 3], s[5] = A[4];
      if (razem) s[6] = A[1], s[8] = B[en ? 3 : 2], s[9] = B[en ? 2 : 3], s[10] = B[4];
    }
    const ui::TPoint punkt = krata ? SrodekPreta(w, m.Element) : PunktMiejsca(w, m);
    NumerPreta(w, c, m.Element, Kolor(w, KolorNiebieski));
    // "Zarys przekroju": the section window in place of the text label.
    if (u[15] && !krata) {
      TNaprezeniaWPunktach n;
      std::int32_t przekroj = 0;
      if (NaprezeniaWPunktachMiejsca(w, m, n, przekroj))
        RysujNaprezeniaWPrzekroju(w, c, szerokosc, wysokosc, n, przekroj, punkt, static_cast<int>(i) + 1, m);
      const bool nastepnyTenSam = i + 1 < miejsca.size() && miejsca[i + 1].Wezel == m.Wezel;
      stos = nastepnyTenSam ? stos + 1 : 1;
      continue;
    }
    if (!krata) DodajLinieEtykiety(w, "ne=" + std::to_string(NumerWlasny(w, w.IndeksyPretow, m.Element)));
    for (int k = 1; k <= 5; ++k) {
      if (!u[k - 1]) continue;
      std::string l = PrzedrostekNaprezenia(w, k) + Liczba(w, s[k]);
      if (razem) l += "/" + Liczba(w, s[k + 5]);
      DodajLinieEtykiety(w, l + "MPa");
    }
    // "Nr.ekstremum" of the envelope chosen from the permanent variants:
    // the variant that gives the greatest and the least normal stress.
    if (obwiednia && w.Menu.WyborObw && u[14]) {
      int kmax = 1, kmin = 1;
      std::vector<std::array<double, 8>> wartosci;
      if (SkladnikiNaprezenPreta(w, m.Element, m.Wezel, m.Polozenie, true, kmax, kmin, wartosci)) {
        if (!minimum && !w.WariantyMaksimum.empty())
          DodajLinieEtykiety(w, "Max: " + std::to_string(w.WariantyMaksimum[0][static_cast<std::size_t>(kmax - 1)]));
        if (!w.Menu.MaxObw && !w.WariantyMinimum.empty())
          DodajLinieEtykiety(w, "Min: " + std::to_string(w.WariantyMinimum[0][static_cast<std::size_t>(kmin - 1)]));
      }
    }
    if (!(punkt.X > 0 || punkt.Y > 0)) r.LinieEtykiety.clear();
    if (!r.LinieEtykiety.empty()) RysujEtykiete(w, c, szerokosc, wysokosc, stos, punkt, m, ui::clYellow);
    r.LinieEtykiety.clear();
    const bool nastepnyTenSam = !krata && i + 1 < miejsca.size() && miejsca[i + 1].Wezel == m.Wezel;
    stos = nastepnyTenSam ? stos + 1 : 1;
  }
}

}  // namespace qd6::wyniki
