// Node read-out labels: the displacements at the picked nodes and bar
// points, and the support reactions at the picked supports with the running
// sum of the read supports written under the picture's title; and the
// component block every read-out painter takes its choices from.
#include <algorithm>
#include <cmath>
#include <cstring>
#include <numbers>
#include <vector>

#include "common/liczby.h"
#include "common/rekordy_podpor.h"
#include "common/typ_modelu.h"
#include "results/czytanie_zadania.h"
#include "results/przemieszczenia.h"
#include "results/reakcje.h"
#include "results/wybor_luku.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"
#include "results/rysunki/warstwy_pretow.h"
#include "results/rysunki/wypadkowa_odcinka.h"
#include "results/sciany_odczytu.h"
#include "results/sztywnosci_podpor.h"

namespace qd6::wyniki {

namespace {

const std::string kAkcentWezlow(1, '`');

std::string LiczbaWezla(const Wyniki& w, double v) { return FormatujLiczbe(w.Liczby, w.Liczby.MiejscaDziesietneRysunku, v); }

bool WezelPokazanyOdczytu(const Wyniki& w, std::int32_t n) {
  return n >= 1 && n <= static_cast<std::int32_t>(w.WidoczneWezly.size()) && w.WidoczneWezly[n - 1] != 0;
}

// Which halves a label shows: the maximum (a variant's value) unless only
// the envelope's minimum is shown, and the minimum behind "/" when both
// halves are.
struct Polowy {
  bool maksimum, razem, minimum;
};
Polowy PolowyOdczytu(const Wyniki& w) {
  const bool obwiednia = w.BiezacyWariant <= 0;
  const bool razem = obwiednia && w.Menu.RazemObw;
  const bool minimum = obwiednia && w.Menu.MinObw && !razem;
  return {!minimum, razem, minimum};
}

// The lines of one displacement label: six components at a node, three at
// a bar point; millimetres and degrees for static results, plain values for
// mode shapes; with an angle the in-plane translations of walls and the
// rotations of plates turn into the turned system.
void OpisOdczytuUgiec(Wyniki& w, const std::array<std::uint8_t, 48>& u, bool globalne,
                      std::int32_t wezel, Przemieszczenia6 A, Przemieszczenia6 B, double kat) {
  const bool statyka = w.Menu.Statyka;
  const double czynnik = statyka ? 1000 : 1;
  const TypModeluZadania t = w.TypModelu();
  if (kat != 0) {
    const double a = kat * std::numbers::pi / 180, c = std::cos(a), s = std::sin(a);
    if (t == TypModeluZadania::OsiowaSymetria || t == TypModeluZadania::Tarcza) {
      const double u1 = A[0], u2 = A[1];
      A[0] = u1 * c - u2 * s;
      A[1] = u1 * s + u2 * c;
    } else if (t == TypModeluZadania::Plyta) {
      const double r4 = A[3], r5 = A[4];
      A[3] = r4 * s + r5 * c;
      A[4] = r4 * c - r5 * s;
    }
    globalne = false;
  }
  static const char* const globalneNazwy[6] = {"X", "Y", "Z", "Xx", "Yy", "Zz"};
  const std::string lokalne[6] = {"x" + kAkcentWezlow,           "y" + kAkcentWezlow,           "z" + kAkcentWezlow,
                                  "x" + kAkcentWezlow + "x" + kAkcentWezlow, "y" + kAkcentWezlow + "y" + kAkcentWezlow,
                                  "z" + kAkcentWezlow + "z" + kAkcentWezlow};
  const Polowy p = PolowyOdczytu(w);
  const int ile = wezel > 0 ? 6 : 3;
  for (int i = 0; i < ile; ++i) {
    if (!u[i]) continue;
    const std::string jednostka = statyka ? (i < 3 ? "mm" : "°") : "";
    std::string nazwa = globalne ? globalneNazwy[i] : lokalne[i];
    if (i == 0 && globalne && t == TypModeluZadania::OsiowaSymetria) nazwa = "R";
    auto wartosc = [&](double v, double f) { return i < 3 ? v * f : v * 180 / std::numbers::pi; };
    std::string l = nazwa + "=";
    if (p.maksimum) l += LiczbaWezla(w, wartosc(A[i], czynnik));
    if (p.razem) l += "/" + LiczbaWezla(w, wartosc(B[i], 1000));
    if (p.minimum) l += LiczbaWezla(w, wartosc(B[i], czynnik));
    DodajLinieEtykiety(w, l + jednostka);
  }
}

// The midpoint of a distance place and, when more than its two ends lie
// on it, the number of pieces its nodes cut it into; the node icons are
// shown so that those nodes can be seen.
void DopiszSrodekOdcinka(Wyniki& w, std::int32_t a, std::int32_t b) {
  const Punkt3& A = w.WspolrzedneWezlow[static_cast<std::size_t>(a - 1)];
  const Punkt3& B = w.WspolrzedneWezlow[static_cast<std::size_t>(b - 1)];
  const TypModeluZadania t = w.TypModelu();
  // The axes of the model: all three in space, X and Z in the XZ plane of
  // the plane truss and frame (their y is always 0), else X and Y.
  const bool z = t == TypModeluZadania::Krata3D || t == TypModeluZadania::Rama3D || t == TypModeluZadania::Powloka;
  const bool xz = ModelWPlaszczyznieXZ(t);
  static const char* const nazwy[3] = {"xS=", "yS=", "zS="};
  for (int k = 0; k < 3; ++k)
    if (k < 2 ? !(k == 1 && xz) : z || xz) DodajLinieEtykiety(w, nazwy[k] + LiczbaWezla(w, (A[k] + B[k]) / 2) + " m");
  w.Rysunek.Pokaz.IkonyWezlow = true;
  const std::size_t n = WezlyNaOdcinkuModelu(w, A, B, OdchylkaWyboru(w)).size();
  if (n > 2) DodajLinieEtykiety(w, "N=" + std::to_string(n - 1));
}

// The supports with their types, read when the moments of columns and
// walls are split.
struct PodporyTypow {
  std::vector<TPodpora> Podpory;
  std::vector<TTypPodpory> Typy;
};
PodporyTypow CzytajPodporyTypow(const Wyniki& w) {
  PodporyTypow p;
  if (w.Plik("TYP", sizeof(TTypPodpory)).CzytajWszystkie(p.Typy) != StanPliku::Ok ||
      w.Plik("POD", sizeof(TPodpora)).CzytajWszystkie(p.Podpory) != StanPliku::Ok)
    return {};
  return p;
}

// The shares of the fixing moments about the first and the second axis
// that the "g" and the "d" line of a node carry: of a column with a member
// below, the moment about the first axis gives its "g" line the lower
// member's share and its "d" line the upper member's, the moment about
// the second axis the other way round; of a wall with a member below, the
// moment across it splits likewise and the local names apply.
struct PodzialMomentow {
  bool Dzieli = false, Sciana = false;
  std::array<double, 2> G{1, 1}, D{1, 1};
};
PodzialMomentow PodzialMomentowWezla(const Wyniki& w, const PodporyTypow& p, std::int32_t poz) {
  PodzialMomentow d;
  const auto s = std::find_if(p.Podpory.begin(), p.Podpory.end(), [&](const TPodpora& x) {
    return x.Wezel >= 1 && x.Wezel < static_cast<std::int32_t>(w.IndeksyWezlow.size()) && w.IndeksyWezlow[x.Wezel] == poz;
  });
  if (s == p.Podpory.end() || s->Typ < 1 || s->Typ > p.Typy.size()) return d;
  const TTypPodpory& t = p.Typy[s->Typ - 1];
  if (t.GornaWysokosc <= 0) return d;
  auto udzialy = [](double gorny, double dolny, double& U, double& L) {
    if (gorny + dolny <= 0) return false;
    U = gorny / (gorny + dolny), L = dolny / (gorny + dolny);
    return true;
  };
  double U4 = 0, L4 = 0, U5 = 0, L5 = 0;
  if (t.Rodzaj == TRodzajPodpory::Slup) {
    const std::array<double, 4> T = SztywnoscZebra(t);
    if (!udzialy(T[0], T[2], U4, L4) || !udzialy(T[3], T[1], U5, L5)) return d;
    d.Dzieli = true;
    d.G = {L4, U5};
    d.D = {U4, L5};
  } else if (t.Rodzaj == TRodzajPodpory::Sciana) {
    const std::array<double, 2> T = SztywnoscZastepcza(t);
    if (!udzialy(T[0], T[1], U4, L4)) return d;
    d.Dzieli = d.Sciana = true;
    d.G = {L4, 1};
    d.D = {U4, 1};
  }
  return d;
}

}  // namespace

std::array<std::uint8_t, 48> UstawieniaOdczytu(const Wyniki& w, RodzajMiejsca rodzaj) {
  const TStanList& l = w.Listy;
  const TOpcjeOdczytu* o = rodzaj == kOdczytUgiecWezla       ? &l.OpcjeOdczytuUgiec
                           : rodzaj == kOdczytSilPretow     ? &l.OpcjeOdczytuSil
                           : rodzaj == kOdczytNaprezenPretow ? &l.OpcjeOdczytuNaprezenPretow
                                                             : &l.OpcjeOdczytuReakcji;
  std::array<std::uint8_t, 48> u{};
  // The node kinds keep what their command put in the record either way;
  // the bar kinds without the full menu read the component shown, mode 2.
  if (l.PelneMenu || rodzaj == kOdczytUgiecWezla || rodzaj == kOdczytReakcjiWezla) {
    std::memcpy(u.data(), o, sizeof(TOpcjeOdczytu));
    return u;
  }
  const int k = rodzaj == kOdczytSilPretow ? w.SkladowaSilPretow : w.SkladowaNaprezenPretow;
  u[std::clamp(k, 1, 6) - 1] = 1;
  u[11] = 2;
  return u;
}

void RysujOdczytyUgiec(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanRysunku& r = w.Rysunek;
  bool sa = false;
  for (const auto& m : r.MiejscaOdczytu) sa = sa || m.Rodzaj == kOdczytUgiecWezla;
  if (!sa) return;
  c.Pen.Mode = ui::pmCopy;
  const std::array<std::uint8_t, 48> u = UstawieniaOdczytu(w, kOdczytUgiecWezla);
  double kat;
  std::memcpy(&kat, u.data() + 40, sizeof kat);
  const bool tylkoNumery = u[13] != 0;
  const bool lokalnie = u[18] != 0;
  int n = 0;
  ui::TPoint poprzedni{-1, -1};
  for (TMiejsceOdczytu& m : r.MiejscaOdczytu) {
    if (m.Rodzaj != kOdczytUgiecWezla) continue;
    ++n;
    if (m.Wezel > 0) {
      if (!WezelPokazanyOdczytu(w, m.Wezel)) continue;
      const ui::TPoint p = PunktMiejscaOdczytu(w, m);
      if (n > 1 && p.X == poprzedni.X && p.Y == poprzedni.Y) m.OdsuniecieX = 10;
      poprzedni = p;
      if (tylkoNumery) {
        UstawPioro(w, c, 1, Kolor(w, KolorNiebieski), ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorTla),
                   ui::bsSolid);
        DodajLinieEtykiety(w, std::to_string(r.Pokaz.NumeryWlasne ? NumerWlasny(w, w.IndeksyWezlow, m.Wezel) : n));
        RysujEtykiete(w, c, szerokosc, wysokosc, 1, p, m, ui::clYellow);
        continue;
      }
      bool wlasny = false;
      if (lokalnie) OsieReakcjiWezla(w, m.Wezel, true, &wlasny);
      Przemieszczenia6 A{}, B{};
      if (!PrzemieszczenieWezlaWariantu(w, lokalnie && wlasny, m.Wezel, A, B)) continue;
      OpisOdczytuUgiec(w, u, !(lokalnie && wlasny), m.Wezel, A, B, kat);
      RysujEtykiete(w, c, szerokosc, wysokosc, 1, p, m, lokalnie && wlasny ? ui::clLime : ui::clYellow);
    } else if (m.Element >= 1 && m.Element <= static_cast<std::int32_t>(w.ElementyPretowe.size()) &&
               PretWidoczny(w, m.Element)) {
      const ui::TPoint p = PunktMiejscaNaElemencie(w, m);
      if (tylkoNumery) {
        DodajLinieEtykiety(w, std::to_string(r.Pokaz.NumeryWlasne ? NumerWlasny(w, w.IndeksyPretow, m.Element) : n));
        RysujEtykiete(w, c, szerokosc, wysokosc, 1, p, m, ui::clYellow);
        continue;
      }
      std::array<double, 3> a{}, b{};
      if (!PrzemieszczeniePunktuPreta(w, m.Element, m.Polozenie, a, b)) continue;
      OpisOdczytuUgiec(w, u, true, 0, {a[0], a[1], a[2]}, {b[0], b[1], b[2]}, kat);
      RysujEtykiete(w, c, szerokosc, wysokosc, 1, p, m, ui::clYellow);
    }
  }
  r.LinieEtykiety.clear();
}

// The distances between pairs of picked nodes: a thick green line between
// them and a yellow label at its middle with the components of the
// distance that are not 0, and, with more than one, the length and the
// angle of the line in the plane of its two components; two nodes in one
// place read their relative displacement instead.
void RysujOdczytyOdleglosci(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanRysunku& r = w.Rysunek;
  c.Pen.Mode = ui::pmCopy;
  const double prog = w.ProgZera();
  const int N = static_cast<int>(w.WspolrzedneWezlow.size());
  for (TMiejsceOdczytu& m : r.MiejscaOdczytu) {
    if (m.Rodzaj != kOdczytOdleglosci) continue;
    const std::int32_t a = m.Wezel, b = m.Slowa[0];
    if (a < 1 || b < 1 || a > N || b > N || !WezelPokazanyOdczytu(w, a) || !WezelPokazanyOdczytu(w, b)) continue;
    TMiejsceOdczytu drugi = m;
    drugi.Wezel = b;
    const ui::TPoint pa = PunktMiejscaOdczytu(w, m), pb = PunktMiejscaOdczytu(w, drugi);
    UstawPioro(w, c, 3, Kolor(w, KolorZielony), ui::psSolid, 8, Kolor(w, KolorNiebieski), 0, Kolor(w, KolorTla),
               ui::bsSolid);
    c.MoveTo(pa.X, pa.Y);
    c.LineTo(pb.X, pb.Y);
    // The components as the picture writes them: one shown as "0" is 0.
    double d3[3];
    for (int k = 0; k < 3; ++k) {
      d3[k] = w.WspolrzedneWezlow[b - 1][k] - w.WspolrzedneWezlow[a - 1][k];
      const std::string t = LiczbaWezla(w, d3[k]);
      if (t == "0" || t == "-0") d3[k] = 0;
    }
    const double dx = d3[0], dy = d3[1], dz = d3[2];
    const double d = std::sqrt(dx * dx + dy * dy + dz * dz);
    double kat = 0;
    if (std::fabs(dx) <= prog && dy != 0 && dz != 0) kat = std::atan2(dy, dz);
    else if (dx != 0 && std::fabs(dy) <= prog && dz != 0) kat = std::atan2(dx, dz);
    else if (dx != 0 && dy != 0 && std::fabs(dz) <= prog) kat = std::atan2(dx, dy);
    const char* nazwy[3] = {"dx=", "dy=", "dz="};
    int linie = 0;
    for (int k = 0; k < 3; ++k)
      if (std::fabs(d3[k]) > prog) {
        DodajLinieEtykiety(w, nazwy[k] + LiczbaWezla(w, d3[k]) + "m");
        ++linie;
      }
    if (linie > 1) {
      DodajLinieEtykiety(w, "d=" + LiczbaWezla(w, d) + "m");
      DodajLinieEtykiety(w, "kąt=" + LiczbaWezla(w, kat * 180 / std::numbers::pi) + "°");
    }
    if ((m.Flagi & 0xFF) != 0) DopiszSrodekOdcinka(w, a, b);
    if (d < 1e-10 && w.Warstwa.Ugiecia && w.BiezacyWariant > 0) {
      Przemieszczenia6 A{}, B{}, A2{}, B2{};
      if (PrzemieszczenieWezlaWariantu(w, false, a, A, B) && PrzemieszczenieWezlaWariantu(w, false, b, A2, B2)) {
        const double u = std::sqrt((A2[0] - A[0]) * (A2[0] - A[0]) + (A2[1] - A[1]) * (A2[1] - A[1]) +
                                   (A2[2] - A[2]) * (A2[2] - A[2]));
        DodajLinieEtykiety(w, "d=" + LiczbaWezla(w, u * 1000) + "mm");
      }
    }
    if (r.LinieEtykiety.empty()) continue;
    RysujEtykiete(w, c, szerokosc, wysokosc, 1, {(pa.X + pb.X) / 2, (pa.Y + pb.Y) / 2}, m, ui::clYellow);
  }
}

void RysujOdczytyReakcji(Wyniki& w, ui::Canvas& c, int szerokosc, int wysokosc) {
  TStanRysunku& r = w.Rysunek;
  if (w.Warstwa.ModelUgiety) return;
  // The reactions at supports (kind 8), the wall lines' averages (19) and
  // the segment resultants (24).
  bool sa = false;
  for (const auto& m : r.MiejscaOdczytu)
    sa = sa || m.Rodzaj == kOdczytReakcjiWezla || m.Rodzaj == kOdczytSredniejSciany || m.Rodzaj == kOdczytWypadkowej;
  if (!sa || !ReakcjePodporWariantu(w)) return;
  const TypModeluZadania t = w.TypModelu();
  std::string globalne[6] = {"X", "Y", "Z", "X", "Y", "Z"};
  if (t == TypModeluZadania::OsiowaSymetria) globalne[0] = "R";
  std::string lokalne[6] = {"x" + kAkcentWezlow, "y" + kAkcentWezlow, "z" + kAkcentWezlow,
                            "x" + kAkcentWezlow, "y" + kAkcentWezlow, "z" + kAkcentWezlow};
  if (t == TypModeluZadania::Ruszt || t == TypModeluZadania::Plyta) lokalne[2] = "Z";
  static const char* const przedrostki[6] = {"R", "R", "R", "M", "M", "M"};
  c.Pen.Mode = ui::pmCopy;
  const std::array<std::uint8_t, 48> u = UstawieniaOdczytu(w, kOdczytReakcjiWezla);
  const bool obwiednia = w.BiezacyWariant <= 0;
  const bool obliczeniowe = obwiednia ? w.Menu.ObliczenObw : w.Menu.ObliczenWar;
  const bool tylkoNumery = u[13] != 0 || u[11] == 3;
  const bool lokalnie = u[18] != 0;
  // "Momenty góra/dół": the fixing moments of columns and walls split
  // between their members above and below the node.
  const bool gora = u[15] != 0 && u[11] != 3;
  const PodporyTypow podpory = gora ? CzytajPodporyTypow(w) : PodporyTypow{};
  const Polowy p = PolowyOdczytu(w);
  std::array<double, 6> sumaMax{}, sumaMin{};
  // The wall lines first: their supports count in the sum.
  const int linie = RysujSrednieScian(w, c, szerokosc, wysokosc, sumaMax, sumaMin);
  RysujOdczytyPaleWypadkowej(w, c, szerokosc, wysokosc);
  c.Pen.Mode = ui::pmCopy;
  std::int32_t poprzedniRekord = 0;
  int n = 0;
  for (TMiejsceOdczytu& m : r.MiejscaOdczytu) {
    if (m.Rodzaj != kOdczytReakcjiWezla || !WezelPokazanyOdczytu(w, m.Wezel)) continue;
    const std::int32_t rekord = RekordReakcjiWezla(w, m.Wezel);
    if (rekord == 0) continue;  // no support, no reaction and nothing to sum
    ++n;
    bool wlasny = false;
    const auto osie = OsieReakcjiWezla(w, m.Wezel, lokalnie, &wlasny);
    std::array<double, 6> A{}, B{};
    if (!ReakcjaPodporyObwiednia(w, obliczeniowe, wlasny, A, B, rekord, osie)) continue;
    const ui::TPoint punkt = PunktMiejscaOdczytu(w, m);
    if (tylkoNumery) {
      DodajLinieEtykiety(w, std::to_string(r.Pokaz.NumeryWlasne ? NumerWlasny(w, w.IndeksyWezlow, m.Wezel) : n));
    } else {
      const auto& kierunki = w.ReakcjeWariantu[rekord - 1].Kierunki;
      const PodzialMomentow podzial = gora ? PodzialMomentowWezla(w, podpory, m.Wezel) : PodzialMomentow{};
      const std::string* nazwy = podzial.Sciana ? lokalne : globalne;
      auto linia = [&](int k, const char* czesc, double udzial) {
        std::string l = std::string(przedrostki[k]) + nazwy[k] + czesc + "=";
        if (p.maksimum) l += LiczbaWezla(w, udzial * A[k]);
        if (p.razem) l += "/" + LiczbaWezla(w, udzial * B[k]);
        if (p.minimum) l += LiczbaWezla(w, udzial * B[k]);
        DodajLinieEtykiety(w, l + (k < 3 ? " kN" : " kNm"));
      };
      for (int k = 0; k < 6; ++k) {
        if (!u[k] || !(kierunki[k] || (wlasny && !podzial.Sciana))) continue;
        // A wall's moment along it is not split, nor shown.
        if (podzial.Sciana && k == 4) continue;
        if (podzial.Dzieli && (k == 3 || k == 4)) {
          linia(k, "g", podzial.G[k - 3]);
          linia(k, "d", podzial.D[k - 3]);
        } else {
          linia(k, "", 1.0);
        }
      }
    }
    RysujEtykiete(w, c, szerokosc, wysokosc, 1, punkt, m, ui::clYellow);
    // Two places in a row at one support count it once.
    if (rekord != poprzedniRekord)
      for (int k = 0; k < 6; ++k) {
        sumaMax[k] += A[k];
        if (obwiednia) sumaMin[k] += B[k];
      }
    poprzedniRekord = rekord;
  }
  r.LinieEtykiety.clear();
  if (n == 0 && linie == 0) return;
  static const char* const nazwySum[6] = {"X", "Y", "Z", "Xx", "Yy", "Zz"};
  std::string suma;
  for (int k = 0; k < 6; ++k) {
    if (!u[k]) continue;
    if (!suma.empty()) suma += "; ";
    suma += (k == 0 && t == TypModeluZadania::OsiowaSymetria ? std::string("R") : std::string(nazwySum[k])) + "=";
    if (p.maksimum) suma += LiczbaWezla(w, sumaMax[k]);
    if (p.razem) suma += "/" + LiczbaWezla(w, sumaMin[k]);
    if (p.minimum) suma += LiczbaWezla(w, sumaMin[k]);
    suma += k < 3 ? "kN" : "kNm";
  }
  UstawPioro(w, c, 1, Kolor(w, KolorNiebieski), ui::psSolid, 8, Kolor(w, KolorCzerwony), 0, Kolor(w, KolorTla),
             ui::bsSolid);
  UstawCzcionkeWydruku(w, c);
  c.TextOut(r.LewyMargines + 3, r.GornyMargines + w.WarstwyPretow.WysokoscTytulu,
            "Suma odczytanych: " + suma);
}

}  // namespace qd6::wyniki
