// The window pick of the picked-place lists and their openers.
#include "results/listy/otwieracze.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <cstdlib>

#include "common/bufor_listy.h"
#include "common/liczby.h"
#include "common/rejestr.h"
#include "common/suma_sil.h"
#include "common/tensory_plaskie.h"
#include "results/stan_list.h"
#include "results/wyniki.h"
#include "results/czytanie_zadania.h"
#include "results/listy/lista_nosnosci.h"
#include "results/listy/listy_wzdluz_linii.h"
#include "results/listy/odczyty_plaskie.h"
#include "results/listy/okno_listy.h"
#include "results/odpory_podloza.h"
#include "results/przebiegi.h"
#include "results/przemieszczenia.h"
#include "results/rekordy_kombinacji.h"
#include "results/reakcje.h"
#include "results/sily_plaskie.h"
#include "results/sily_pretow.h"

namespace qd6::wyniki {

int TolerancjaKlikniecia() {
  std::string t;
  if (!CzytajTekstRejestru(std::string(KluczBazowy) + "\\CLOSE", "Klick", t) || t.empty()) return 3;
  const int v = std::atoi(t.c_str());
  return v > 0 && v < 256 ? v : 3;
}

RodzajWyboru WyborListy(RodzajListy rodzaj) {
  if (rodzaj == RodzajListy::SilyPretow || rodzaj == RodzajListy::NaprezeniaPretow) return RodzajWyboru::Prety;
  if (rodzaj == RodzajListy::Momenty || rodzaj == RodzajListy::SilyTarczowe || rodzaj == RodzajListy::SilyPoprzeczne ||
      rodzaj == RodzajListy::Odpory || rodzaj == RodzajListy::NaprezeniaPlaskie ||
      rodzaj == RodzajListy::Odksztalcenia)
    return RodzajWyboru::Plaskie;
  return RodzajWyboru::Wezly;
}

std::optional<ui::TRect> Przeciagniete(TStanList& l, bool wDol, int x, int y) {
  if (wDol) {
    l.ProstokatWyboru = {x, y, x, y};
    l.CiagnieOkno = true;
    return std::nullopt;
  }
  if (!l.CiagnieOkno) return std::nullopt;
  l.CiagnieOkno = false;
  l.ProstokatWyboru[2] = x;
  l.ProstokatWyboru[3] = y;
  const auto& p = l.ProstokatWyboru;
  return ui::TRect{p[0], p[1], p[2], p[3]};
}

NumerWezla NumerWezlaModelu(const Wyniki& w, PozycjaWezla n) { return NumerWezlaPozycji(w, n); }

bool WOknieWyboru(const ui::TRect& okno, ui::TPoint p) {
  const int sx = okno.Left == okno.Right ? TolerancjaKlikniecia() : 0;
  const int sy = okno.Top == okno.Bottom ? TolerancjaKlikniecia() : 0;
  return okno.Left - sx < p.X && p.X < okno.Right + sx && okno.Top - sy < p.Y && p.Y < okno.Bottom + sy;
}

std::vector<std::int32_t> WyborOknem(const Wyniki& w, const ui::TRect& okno, RodzajWyboru rodzaj) {
  auto wOknie = [&okno](ui::TPoint p) { return WOknieWyboru(okno, p); };
  std::vector<std::int32_t> v;
  if (rodzaj == RodzajWyboru::Plaskie) {
    const auto& s = w.Rysunek.SrodkiPlaskichEkranu;
    for (std::size_t i = 0; i < s.size() && i < w.ElementyPlaskie.size(); ++i) {
      const bool widoczny = i >= w.WidocznePlaskie.size() || w.WidocznePlaskie[i] != 0;
      if (widoczny && wOknie(s[i])) v.push_back(static_cast<std::int32_t>(i + 1));
    }
    return v;
  }
  if (rodzaj == RodzajWyboru::Prety) {
    const auto& s = w.Rysunek.SrodkiPretowEkranu;
    for (std::size_t i = 0; i < s.size() && i < w.ElementyPretowe.size(); ++i)
      if (PretWidoczny(w, static_cast<std::int32_t>(i + 1)) && wOknie(s[i])) v.push_back(static_cast<std::int32_t>(i + 1));
    return v;
  }
  return NumeryPozycji(WyborWezlowOknem(w, okno, rodzaj == RodzajWyboru::Punkty));
}

std::vector<PozycjaWezla> WyborWezlowOknem(const Wyniki& w, const ui::TRect& okno, bool punkty) {
  auto wOknie = [&okno](ui::TPoint p) { return WOknieWyboru(okno, p); };
  std::vector<std::int32_t> v;
  const auto& p = w.Rysunek.PunktyEkranu;
  const std::size_t n = punkty
                            ? std::min(p.size(), w.WspolrzedneWezlow.size())
                            : std::min<std::size_t>(p.size(), std::max(0, w.LiczbaWezlow()));
  // The inner points follow the nodes bar by bar; they are shown with
  // their bar.
  const std::size_t N = static_cast<std::size_t>(std::max(0, w.LiczbaWezlow()));
  std::size_t pret = 0, poczatekPreta = N;
  for (std::size_t i = 0; i < n; ++i) {
    bool widoczny = i >= w.WidoczneWezly.size() || w.WidoczneWezly[i] != 0;
    if (i >= N) {
      while (pret < w.PunktyPosrednie.size() && i >= poczatekPreta + static_cast<std::size_t>(std::max(0, w.PunktyPosrednie[pret])))
        poczatekPreta += static_cast<std::size_t>(std::max(0, w.PunktyPosrednie[pret++]));
      widoczny = pret < w.PunktyPosrednie.size() && PretWidoczny(w, static_cast<std::int32_t>(pret + 1));
    }
    if (widoczny && wOknie(p[i])) v.push_back(static_cast<std::int32_t>(i + 1));
  }
  if (!punkty) BezWezlowPrzegubow(w, v);
  std::vector<PozycjaWezla> pozycje;
  pozycje.reserve(v.size());
  for (std::int32_t q : v) pozycje.emplace_back(q);
  return pozycje;
}

void BezWezlowPrzegubow(const Wyniki& w, std::vector<std::int32_t>& wezly) {
  // The displacement read-out takes the nodes added at bar-end hinges
  // (numbered above the model's own nodes) only when asked to.
  const std::int32_t wlasne = w.NaglowekZadania.LiczbaWezlow;
  if (w.Listy.TrwaOdczyt == RodzajOdczytuWezlow::Ugiecia && !w.Listy.OpcjeOdczytuUgiec.Pole(16) && wlasne > 0)
    std::erase_if(wezly, [&](std::int32_t n) { return NumerWezlaPozycji(w, PozycjaWezla{n}).Numer > wlasne; });
}

TProfilListy ProfilListy(const Wyniki& w, RodzajListy rodzaj, bool zProfilu) {
  // The moment and membrane lists by their dialog's options (by the
  // layer's component with "M" up); every column before any choice.
  if (rodzaj == RodzajListy::Momenty || rodzaj == RodzajListy::SilyTarczowe) {
    const TOpcjeOdczytu& o =
        rodzaj == RodzajListy::Momenty ? w.Listy.OpcjeListyMomentow : w.Listy.OpcjeListySilTarczowych;
    if (!o.SaSkladowe()) return KierunkiWynikow(w, rodzaj);
    TProfilListy p;
    for (int k = 0; k < 6; ++k) p.Skladowe[k] = o.Pole(k + 1) != 0;
    p.Pole13 = zProfilu && o.Pole(14) ? 2 : 0;
    return p;
  }
  if (!zProfilu || rodzaj == RodzajListy::SilyPoprzeczne || rodzaj == RodzajListy::Odpory ||
      rodzaj == RodzajListy::NaprezeniaPlaskie || rodzaj == RodzajListy::Odksztalcenia)
    return KierunkiWynikow(w, rodzaj);
  switch (rodzaj) {
    case RodzajListy::Przemieszczenia: return w.Listy.ProfilUgiec;
    case RodzajListy::SilyPretow: return w.Listy.ProfilSil;
    case RodzajListy::NaprezeniaPretow: return w.Listy.ProfilNaprezen;
    case RodzajListy::Reakcje: return w.Listy.ProfilReakcji;
    case RodzajListy::Nosnosci: return w.Listy.ProfilNosnosci;
    case RodzajListy::Momenty:
    case RodzajListy::SilyTarczowe:
    case RodzajListy::SilyPoprzeczne:
    case RodzajListy::Odpory:
    case RodzajListy::NaprezeniaPlaskie:
    case RodzajListy::Odksztalcenia:
    case RodzajListy::Grunt:
    case RodzajListy::Brak: break;
  }
  return {};
}

namespace {

// Which half of the envelope the main box shows: the minima with "Tylko
// minimum" alone.
bool TylkoMinimum(const Wyniki& w) { return w.BiezacyWariant == 0 && w.Menu.MinObw && !w.Menu.RazemObw; }

template <class T>
Wiersz11 Wiersz(const T& a) {
  Wiersz11 r{};
  for (std::size_t k = 0; k < a.size() && k < r.size(); ++k) r[k] = a[k];
  return r;
}

double Odstep(const Wyniki& w, std::int32_t a, std::int32_t b) {
  const Punkt3 &p = w.WspolrzedneWezlow[a - 1], &q = w.WspolrzedneWezlow[b - 1];
  return std::hypot(p[0] - q[0], p[1] - q[1], p[2] - q[2]);
}

}  // namespace

namespace {

// Whether a displacement list follows the chain of bars through the picked
// nodes: every pick but the window tool's in a model of bars (a model of
// plane elements only with "tylko Pręty"), whatever places inside the bars
// the profile asks for; a window pick lists the picked nodes.
bool PrzemieszczeniaWzdluzPretow(const Wyniki& w, bool oknem) {
  if (oknem) return false;
  return w.TypModelu() <= TypModeluZadania::Rama3D || w.Plaskie.Menu.TylkoBelki;
}

// The displacement list along the chain of bars joining the picked nodes:
// the chain's first node, then per bar its middle or its intermediate
// points (numbered -1: translations only) and its far node, each at its
// distance along the chain. False when the nodes make no chain (nothing
// listed) or the results cannot be read.
bool DanePrzemieszczenLancucha(Wyniki& w, const TProfilListy& p, const std::vector<std::int32_t>& wezly, TDaneListy& d,
                               bool& lancuch) {
  std::array<std::int32_t, 2> konce{};
  const std::vector<std::int32_t> prety = LancuchPretow(w, wezly, konce);
  lancuch = !prety.empty();
  if (!lancuch) return true;
  const bool minimum = TylkoMinimum(w);
  auto wezel = [&](std::int32_t n, double s) {
    Przemieszczenia6 A{}, B{};
    if (!PrzemieszczenieWezlaWariantu(w, p.Pole11, n, A, B)) return false;
    d.Numery.push_back(n);
    d.Odleglosci.push_back(s);
    d.Wartosci.push_back(Wiersz(minimum ? B : A));
    d.WartosciMin.push_back(Wiersz(B));
    return true;
  };
  const double krok = p.Rozstaw > 0 ? p.Rozstaw : w.OdlegloscRobocza;
  std::int32_t biezacy = konce[0];
  double s = 0;
  if (!wezel(biezacy, s)) return false;
  for (std::int32_t b : prety) {
    const TPret& r = w.ElementyPretowe[static_cast<std::size_t>(b - 1)];
    const bool wprzod = r.Wezel1 == biezacy;
    const std::int32_t daleki = wprzod ? r.Wezel2 : r.Wezel1;
    const double L = DlugoscPreta(w, b);
    // The middle, or n = trunc(L / step) places evenly between the ends, or
    // the ends alone.
    const int n = p.Pole10 ? 1 : p.Pole9 && krok > 0 ? static_cast<int>(std::trunc(L / krok)) : 0;
    for (int a = 1; a <= n; ++a) {
      const double x = static_cast<double>(a) / (n + 1);
      std::array<double, 3> A{}, B{};
      if (!PrzemieszczeniePunktuPreta(w, b, wprzod ? x : 1 - x, A, B)) return false;
      d.Numery.push_back(-1);
      d.Odleglosci.push_back(s + x * L);
      d.Wartosci.push_back(Wiersz(minimum ? B : A));
      d.WartosciMin.push_back(Wiersz(B));
    }
    if (!wezel(daleki, s + L)) return false;
    // A distance flag of 1 measures each bar from its own first node.
    s = p.Pole13 == 1 ? 0 : s + L;
    biezacy = daleki;
  }
  return true;
}

}  // namespace

bool DaneListyPrzemieszczen(Wyniki& w, const TProfilListy& p, const std::vector<std::int32_t>& wezly, TDaneListy& d,
                            bool oknem) {
  d = {};
  d.DwieListy = w.BiezacyWariant == 0 && w.Menu.RazemObw;
  if (PrzemieszczeniaWzdluzPretow(w, oknem)) {
    bool lancuch = false;
    if (!DanePrzemieszczenLancucha(w, p, wezly, d, lancuch)) return false;
    if (lancuch) {
      if (p.Pole13 == 0) d.Odleglosci.clear();
      return true;
    }
    // Nodes that no bar joins are listed as nodes.
  }
  double s = 0;
  for (std::size_t i = 0; i < wezly.size(); ++i) {
    Przemieszczenia6 A{}, B{};
    if (!PrzemieszczenieWezlaWariantu(w, p.Pole11, wezly[i], A, B)) return false;
    if (i > 0) s += Odstep(w, wezly[i - 1], wezly[i]);
    d.Numery.push_back(wezly[i]);
    d.Odleglosci.push_back(s);
    d.Wartosci.push_back(Wiersz(TylkoMinimum(w) ? B : A));
    d.WartosciMin.push_back(Wiersz(B));
  }
  if (p.Pole13 == 0) d.Odleglosci.clear();
  return true;
}

namespace {

// The components of the places of the extremes by model type: N, Ty, Mz of
// beams and plane frames, T, Ms, Mg of grillages, all six in space.
std::vector<int> SkladoweEkstremow(TypModeluZadania t) {
  if (t == TypModeluZadania::BelkaProsta || t == TypModeluZadania::RamaPlaska) return {1, 2, 6};
  // The solver writes a grillage bar's vertical shear and its bending about
  // its horizontal axis in the second and sixth place: its y' axis is vertical.
  if (t == TypModeluZadania::Ruszt) return {2, 4, 6};
  if (t == TypModeluZadania::Rama3D || t == TypModeluZadania::Powloka) return {1, 2, 3, 4, 5, 6};
  return {};
}

// One bar of a picked chain: the bar, the chain's node it starts from and
// its far node, its length, where it starts along the chain and whether it
// is walked along its own axis.
struct OdcinekLancucha {
  std::int32_t Pret = 0, Wezel = 0, Daleki = 0;
  double L = 0, Poczatek = 0;
  bool Wprzod = true;
  // The relative place on the bar's own axis of the relative place u
  // counted from the chain's side.
  double Wlasne(double u) const { return Wprzod ? u : 1 - u; }
};

// The walk of the picked bars in pick order. The chain starts at the first
// bar's node that the second bar does not share (its first node for a
// single bar); each bar goes on from the chain's node to its other end,
// and the next bar from its node at that end's place (else its second
// node). A bar runs backwards when its second node meets the chain first,
// never with the window tool (`oknem`), which lists every bar along its
// own axis. The distance runs on by each bar's length.
std::vector<OdcinekLancucha> LancuchListy(const Wyniki& w, const std::vector<std::int32_t>& prety, bool oknem) {
  std::vector<OdcinekLancucha> v;
  const auto N = static_cast<std::int32_t>(w.ElementyPretowe.size());
  std::int32_t wezel = PoczatekLancuchaPretow(w, prety);
  double s = 0;
  for (std::size_t j = 0; j < prety.size(); ++j) {
    const std::int32_t b = prety[j];
    if (b < 1 || b > N) continue;
    const TPret& r = w.ElementyPretowe[static_cast<std::size_t>(b - 1)];
    OdcinekLancucha o;
    o.Pret = b;
    o.Wezel = wezel;
    o.Daleki = r.Wezel1 == wezel ? r.Wezel2 : r.Wezel1;
    o.Wprzod = oknem || r.Wezel1 == wezel;
    o.L = DlugoscPreta(w, b);
    o.Poczatek = s;
    if (j + 1 < prety.size() && prety[j + 1] >= 1 && prety[j + 1] <= N) {
      const TPret& n = w.ElementyPretowe[static_cast<std::size_t>(prety[j + 1] - 1)];
      wezel = WezlyPokrywajaSie(w, n.Wezel1, o.Daleki) ? n.Wezel1 : n.Wezel2;
    }
    s += o.L;
    if (o.L > 0) v.push_back(o);
  }
  return v;
}

// "Pełna lista ekstremów" of the envelope along the chain: on each bar,
// every 0.01 m from the chain's side and at its far end, the envelope led
// by each component in turn; for each component of the model type one line
// with the state of the largest maximum (the first place that reaches it)
// and the state of the smallest minimum, with their places along the
// chain. The leading component of the task is put back afterwards.
bool DaneEkstremowPretow(Wyniki& w, const std::vector<std::int32_t>& prety, bool oknem, TDaneListy& d) {
  const std::vector<int> zbior = SkladoweEkstremow(w.TypModelu());
  std::uint8_t& wiodaca = BajtNaglowka(w.NaglowekZadania, OgWiodacaSilPretow);
  const std::uint8_t zapamietana = wiodaca;
  const bool minimum = TylkoMinimum(w);
  for (const OdcinekLancucha& o : LancuchListy(w, prety, oknem)) {
    std::vector<double> x;
    for (int i = 0; i * 0.01 < o.L - 1e-9; ++i) x.push_back(i * 0.01);
    x.push_back(o.L);
    std::vector<std::vector<double>> miejsca{x};
    for (double& xi : miejsca[0]) xi = o.Wlasne(xi / o.L);
    for (int k : zbior) {
      wiodaca = static_cast<std::uint8_t>(k);
      std::vector<Sily6> A, B;
      if (!SilyPretowWzdluzObwiedni(w, {o.Pret}, miejsca, A, B)) {
        wiodaca = zapamietana;
        return false;
      }
      std::size_t iMax = 0, iMin = 0;
      for (std::size_t i = 1; i < A.size(); ++i) {
        if (A[i][k - 1] > A[iMax][k - 1]) iMax = i;
        if (B[i][k - 1] < B[iMin][k - 1]) iMin = i;
      }
      const double sMax = std::fabs(o.Poczatek + x[iMax]), sMin = std::fabs(o.Poczatek + x[iMin]);
      d.Numery.push_back(o.Pret);
      d.Odleglosci.push_back(minimum ? sMin : sMax);
      d.Odleglosci2.push_back(sMin);
      d.Wartosci.push_back(Wiersz(minimum ? B[iMin] : A[iMax]));
      d.WartosciMin.push_back(Wiersz(B[iMin]));
    }
  }
  wiodaca = zapamietana;
  return true;
}

// The caption of a bar-force list: axial forces of trusses, else internal
// forces; the distance of the end values from the nodes, or the
// intermediate places alone; the envelope's leading component.
std::string TytulListySil(const Wyniki& w, const TProfilListy& p) {
  const TypModeluZadania t = w.TypModelu();
  const bool kratownica = t == TypModeluZadania::KrataPlaska || t == TypModeluZadania::Krata3D;
  std::string s = kratownica ? "Lista sił osiowych" : "Lista sił wewnętrznych";
  if (p.OdlegloscOdWezla > 0)
    s += " (od węzła:" + FormatujWartosc(w.Liczby, 0, 4, 2, p.OdlegloscOdWezla) + "m)";
  else if (p.OdlegloscOdWezla < 0 && p.Pole9)
    s += " (pośrednie)";
  const int k = WiodacaSilPretow(w);
  if (w.BiezacyWariant == 0 && !kratownica && k >= 1 && k <= 6 && !p.Pole12) {
    const bool przestrzenny = t == TypModeluZadania::Rama3D || t == TypModeluZadania::Powloka;
    static const char* const przestrzenne[6] = {"N", "Ty", "Tz", "Ms", "My", "Mz"};
    static const char* const plaskie[6] = {"N", "T", "T", "Ms", "Mg", "Mg"};
    s += std::string(" (wg ") + (przestrzenny ? przestrzenne : plaskie)[k - 1] + ")";
  }
  return s;
}

// A place of the bar list: the bar and the relative place on its own axis
// (`koniec` 1 or 2 for the values of its first or second end), the row's
// number and distance, and whether the row is a node's value at the start
// of a later bar, listed only when it differs from the row before.
struct MiejsceListySil {
  std::int32_t Pret = 0;
  double X = 0;
  int Koniec = 0;
  std::int32_t Numer = 0;
  double Odleglosc = 0;
  bool Warunkowe = false;
};

// The places of the chain. With node values (distance d from the node not
// below 0): on each bar the value d from its chain-side end (numbered with
// the chain's node, the bar with the window tool), the inner places, and
// the value d from its far end (the far node, none with the window tool).
// Inner places: n = trunc(0.999 L / step) evenly between the ends, or the
// middle alone, numbered with the bar when the node values are off.
// Trusses: one place per bar, its middle, at the distance of the middles
// along the picked bars.
std::vector<MiejsceListySil> MiejscaListySil(const Wyniki& w, const TProfilListy& p,
                                             const std::vector<std::int32_t>& prety, bool oknem) {
  std::vector<MiejsceListySil> v;
  const TypModeluZadania t = w.TypModelu();
  if (t == TypModeluZadania::KrataPlaska || t == TypModeluZadania::Krata3D) {
    double s = 0, poprzednia = 0;
    for (std::int32_t b : prety) {
      const double L = DlugoscPreta(w, b);
      if (L <= 0) continue;
      s += v.empty() ? L / 2 : (poprzednia + L) / 2;
      poprzednia = L;
      v.push_back({b, 0.5, 0, b, s, false});
    }
    return v;
  }
  const double d = p.OdlegloscOdWezla;
  const bool wezlowe = d >= 0;
  const double krok = p.Rozstaw > 0 ? p.Rozstaw : w.OdlegloscRobocza;
  bool pierwszy = true;
  for (const OdcinekLancucha& o : LancuchListy(w, prety, oknem)) {
    // A distance beyond the middle takes both values at the middle.
    const double a = wezlowe ? std::min(d, o.L / 2) : 0;
    if (wezlowe)
      v.push_back({o.Pret, o.Wlasne(a / o.L), a == 0 ? (o.Wprzod ? 1 : 2) : 0, oknem ? o.Pret : o.Wezel,
                   o.Poczatek + a, !pierwszy});
    pierwszy = false;
    const int n = p.Pole10 ? 1 : p.Pole9 && krok > 0 ? static_cast<int>(std::trunc(0.999 * o.L / krok)) : 0;
    for (int k = 1; k <= n; ++k) {
      const double u = static_cast<double>(k) / (n + 1);
      v.push_back({o.Pret, o.Wlasne(u), 0, wezlowe ? -1 : o.Pret, o.Poczatek + u * o.L, false});
    }
    if (wezlowe)
      v.push_back({o.Pret, o.Wlasne((o.L - a) / o.L), a == 0 ? (o.Wprzod ? 2 : 1) : 0, oknem ? -1 : o.Daleki,
                   o.Poczatek + o.L - a, false});
  }
  return v;
}

}  // namespace

bool DaneListySilPretow(Wyniki& w, const TProfilListy& p, const std::vector<std::int32_t>& prety, TDaneListy& d,
                        bool sily, bool oknem) {
  d = {};
  d.DwieListy = w.BiezacyWariant == 0 && w.Menu.RazemObw;
  d.WyborOknem = oknem;
  const TypModeluZadania t = w.TypModelu();
  if (p.Pole12 && w.BiezacyWariant == 0 && t > TypModeluZadania::Krata3D) {
    // The walk of the extremes takes internal forces; what a stress list
    // at the extremes should hold is not settled.
    if (!sily) {
      Komunikat(w, "INFORMACJA", "W opracowaniu");
      return false;
    }
    return DaneEkstremowPretow(w, prety, oknem, d);
  }
  const std::vector<MiejsceListySil> miejsca = MiejscaListySil(w, p, prety, oknem);
  // The values of every place: stresses, the envelope read for runs of
  // bars at once, or the variant's forces (its end values at the ends).
  std::vector<Sily6> A, B;
  if (!sily) {
    for (const MiejsceListySil& m : miejsca) {
      Naprezenia5 a{}, b{};
      if (!NaprezeniaPretaWzdluz(w, m.Pret, m.X, a, b)) return false;
      Sily6 sa{}, sb{};
      std::copy(a.begin(), a.end(), sa.begin());
      std::copy(b.begin(), b.end(), sb.begin());
      A.push_back(sa);
      B.push_back(sb);
    }
  } else if (w.BiezacyWariant == 0) {
    std::vector<std::int32_t> wybrane;
    std::vector<std::vector<double>> x;
    for (const MiejsceListySil& m : miejsca) {
      if (wybrane.empty() || wybrane.back() != m.Pret || x.back().empty()) {
        wybrane.push_back(m.Pret);
        x.emplace_back();
      }
      x.back().push_back(m.X);
    }
    if (!SilyPretowWzdluzObwiedni(w, wybrane, x, A, B)) return false;
  } else {
    for (const MiejsceListySil& m : miejsca) {
      Sily6 a{}, b{};
      const bool ok = m.Koniec != 0 ? SilyPretaWariantu(w, m.Pret, m.Koniec == 1, a, b)
                                    : SilyPretaWzdluz(w, m.Pret, m.X, a, b);
      if (!ok) return false;
      A.push_back(a);
      B.push_back(b);
    }
  }
  if (A.size() != miejsca.size() || B.size() != miejsca.size()) return false;
  // A node shared by two bars of the chain is listed once when both bars
  // give it the same shown values (maximum and minimum): the stored
  // components under the list's columns.
  std::array<std::uint8_t, 6> maska{};
  for (int k : SkladoweListySil(w, p, sily)) maska[static_cast<std::size_t>(SkladowaPodNazwa(w, k, sily) - 1)] = 1;
  const bool minimum = TylkoMinimum(w);
  std::size_t ostatni = 0;
  for (std::size_t r = 0; r < miejsca.size(); ++r) {
    const MiejsceListySil& m = miejsca[r];
    if (m.Warunkowe && !d.Numery.empty() && !WektoryRozne(maska, A[r], A[ostatni]) &&
        !WektoryRozne(maska, B[r], B[ostatni]))
      continue;
    ostatni = r;
    d.Numery.push_back(m.Numer);
    d.Odleglosci.push_back(m.Odleglosc);
    d.Wartosci.push_back(Wiersz(minimum ? B[r] : A[r]));
    d.WartosciMin.push_back(Wiersz(B[r]));
  }
  return true;
}

bool DaneListyReakcji(Wyniki& w, const TProfilListy& p, const std::vector<std::int32_t>& wezly, TDaneListy& d) {
  d = {};
  if (!ReakcjePodporWariantu(w)) return false;
  const bool obwiednia = w.BiezacyWariant == 0;
  const bool obliczeniowe = obwiednia ? !w.Menu.CharakterObw : !w.Menu.CharakterWar;
  double s = 0;
  std::int32_t poprzedni = 0;
  for (std::int32_t wezel : wezly) {
    const std::int32_t rekord = RekordReakcjiWezla(w, wezel);
    if (rekord == 0) continue;  // a node without a support has no reaction
    // In node systems the reaction turns into the node's own axes; a node
    // without one keeps the global axes.
    const auto uklad = OsieReakcjiWezla(w, wezel, p.Pole11);
    std::array<double, 6> A{}, B{};
    if (!ReakcjaPodporyObwiednia(w, obliczeniowe, p.Pole11, A, B, rekord, uklad)) return false;
    if (poprzedni) s += Odstep(w, poprzedni, wezel);
    poprzedni = wezel;
    const std::array<double, 6>& M = TylkoMinimum(w) ? B : A;
    d.Numery.push_back(wezel);
    d.Odleglosci.push_back(s);
    d.Wartosci.push_back(Wiersz(M));
    d.WartosciMin.push_back(Wiersz(B));
    for (int k = 0; k < 6; ++k) {
      d.Sumy[k] += M[k];
      d.Sumy[6 + k] += B[k];
    }
  }
  // Values per metre of a line support ("Uśrednione [*/m]"): each divided
  // by the length of line it carries, half the way to each neighbour; a
  // line with a length that is not positive keeps its values as they are.
  // The sums stay whole: the list divides them by the line's length.
  if (p.Pole9) {
    const std::size_t n = d.Odleglosci.size();
    std::vector<double> dlugosci(n, 0);
    for (std::size_t r = 0; r < n; ++r) {
      const double przed = r > 0 ? d.Odleglosci[r] - d.Odleglosci[r - 1] : 0;
      const double po = r + 1 < n ? d.Odleglosci[r + 1] - d.Odleglosci[r] : 0;
      dlugosci[r] = (przed + po) / 2;
    }
    d.BezUsredniania = n < 2 || std::any_of(dlugosci.begin(), dlugosci.end(), [](double x) { return x <= 0; });
    if (!d.BezUsredniania)
      for (std::size_t r = 0; r < n; ++r)
        for (int k = 0; k < 6; ++k) {
          d.Wartosci[r][k] /= dlugosci[r];
          d.WartosciMin[r][k] /= dlugosci[r];
        }
  }
  return true;
}

bool DaneListyPlaskich(Wyniki& w, RodzajListy rodzaj, const std::vector<std::int32_t>& elementy, TDaneListy& d) {
  d = {};
  const bool momenty = rodzaj == RodzajListy::Momenty;
  const auto& R = w.Plaskie.WynikiElementowPlaskich;
  if (!(momenty ? w.Warstwa.MomentyPlyt : w.Warstwa.SilyTarczowe) || R.empty()) {
    Komunikat(w, "UWAGA", "Brak wyników", momenty ? "Pokaż momenty płyty" : "Pokaż siły tarczowe");
    return false;
  }
  // The list's options: the axes turned by their angle, and the envelope's
  // minimum lines (field 24 of the moment list, 16 of the membrane list).
  const TOpcjeOdczytu& o = momenty ? w.Listy.OpcjeListyMomentow : w.Listy.OpcjeListySilTarczowych;
  const double kat = o.Kat / 180 * std::numbers::pi;
  d.DwieListy = w.BiezacyWariant == 0 && o.Pole(momenty ? 24 : 16) != 0;
  const DaneGrubosci grubosci = d.DwieListy ? CzytajDaneGrubosci(w) : DaneGrubosci{};
  // Moments: mx, my, mxy, -, m1, m2, angle; membrane forces: x, y, z, xy,
  // 1, 2, angle. The lists take the two axes, the shear, the principal
  // values and their angle; turned axes turn the first three and measure
  // the principal angle from the turned x axis.
  auto wiersz = [&](std::int32_t e, double x, double y, double s, const std::array<double, 8>& m) {
    Wiersz11 r{x, y, s, m[4], m[5], m[6]};
    if (kat != 0) {
      RzutujSilyNaPrzekroj(w, e, r[0], kat, x, y, s, r[1], r[2]);
      double a = 0;
      NaprezeniaGlowneElementu(r[3], r[4], r[1], r[0], r[2], a);
      r[5] = a;
    }
    return r;
  };
  for (std::int32_t e : elementy) {
    if (e < 1 || e > static_cast<std::int32_t>(R.size())) continue;
    const auto& m = R[static_cast<std::size_t>(e - 1)];
    d.Numery.push_back(e);
    d.Wartosci.push_back(momenty ? wiersz(e, m[0], m[1], m[2], m) : wiersz(e, m[0], m[1], m[3], m));
    if (!d.DwieListy) continue;
    // The envelope's minima of the element, turned by the same angle.
    std::array<double, 3> A{}, B{};
    const double h = static_cast<std::size_t>(e) <= w.ElementyPlaskie.size()
                         ? grubosci.Grubosc(w.ElementyPlaskie[static_cast<std::size_t>(e - 1)].Grubosc)
                         : 0;
    SilyPlaskieWPunkcie(w, e, true, kat, h, A, B);
    Wiersz11 r{B[0], B[1], B[2]};
    double a = 0;
    NaprezeniaGlowneElementu(r[3], r[4], r[1], r[0], r[2], a);
    r[5] = a;
    d.WartosciMin.push_back(r);
  }
  return true;
}

bool DaneListyPoprzecznych(Wyniki& w, const TOpcjeOdczytu& o, const std::vector<std::int32_t>& elementy,
                           TDaneListy& d) {
  d = {};
  const auto& S = w.Plaskie.SilyTnaceElementow;
  const std::size_t E = w.ElementyPlaskie.size();
  if (!w.Warstwa.SilyPoprzeczne || S.size() < E || E == 0) {
    Komunikat(w, "UWAGA", "Brak wyników", "Pokaż siły poprzeczne");
    return false;
  }
  // The layer holds per element qx, qy and tau: the maxima (or the minima
  // with "Tylko minimum" alone), then the minima when both are shown.
  const bool minima = S.size() >= 2 * E;
  d.DwieListy = w.BiezacyWariant == 0 && o.Pole(16) && minima;
  for (std::int32_t e : elementy) {
    if (e < 1 || e > static_cast<std::int32_t>(E)) continue;
    const auto& a = S[static_cast<std::size_t>(e - 1)];
    d.Numery.push_back(e);
    const bool tau = o.Pole(3) != 0;
    auto wiersz = [tau](const std::array<double, 3>& s) { return tau ? Wiersz11{s[2]} : Wiersz11{s[0], s[1]}; };
    d.Wartosci.push_back(wiersz(a));
    d.WartosciMin.push_back(wiersz(minima ? S[E + static_cast<std::size_t>(e - 1)] : a));
  }
  return true;
}

bool DaneListyNaprezenPlaskich(Wyniki& w, const std::vector<std::int32_t>& elementy, TDaneListy& d) {
  d = {};
  const auto& R = w.Plaskie.WynikiElementowPlaskich;
  if (!w.Warstwa.NaprezeniaPowierzchni || R.empty()) {
    Komunikat(w, "UWAGA", "Brak wyników", "Pokaż naprężenia");
    return false;
  }
  // The layer keeps per element x, y, z, xy, the principal pair and the
  // angle of the first in radians: the list takes the angle in degrees,
  // the greatest shear, half the difference of the principal stresses, and
  // the reduced stress by the task's hypothesis with ν and κ of the
  // element's own material.
  const DaneGrubosci dane = CzytajDaneGrubosci(w);
  const int hipoteza = w.NaglowekZadania.HipotezaWytezenia;
  const bool grunt = w.BiezacyWariant >= 1 && w.TypModelu() == TypModeluZadania::Tarcza;
  for (std::int32_t e : elementy) {
    if (e < 1 || e > static_cast<std::int32_t>(R.size())) continue;
    const auto& s = R[static_cast<std::size_t>(e - 1)];
    double nu = 0, kappa = 0;
    if (static_cast<std::size_t>(e) <= w.ElementyPlaskie.size()) {
      const int m = w.ElementyPlaskie[static_cast<std::size_t>(e - 1)].Material;
      if (m >= 1 && m <= static_cast<int>(dane.Materialy.size())) {
        nu = dane.Materialy[static_cast<std::size_t>(m - 1)].Ni;
        kappa = dane.Materialy[static_cast<std::size_t>(m - 1)].OstatniaWartosc;
      }
    }
    const double zred = static_cast<double>(NaprezenieZastepczeObliczen(hipoteza, s[0], s[1], s[2], s[3], nu, kappa));
    d.Numery.push_back(e);
    d.Wartosci.push_back(Wiersz11{s[0], s[1], s[2], s[3], s[4], s[5], s[6] * 180 / std::numbers::pi,
                                  std::fabs(s[4] - s[5]) / 2, zred});
    // A soil element of a wall, for a variant: its shear strength and
    // sliding ratio as the layer formed them, from the characteristic
    // components in the element's axes.
    const auto& g = w.Plaskie.PoslizgiGruntu;
    if (grunt && static_cast<std::size_t>(e) <= g.size()) {
      d.Wartosci.back()[9] = g[static_cast<std::size_t>(e - 1)][0];
      d.Wartosci.back()[10] = g[static_cast<std::size_t>(e - 1)][1];
    }
  }
  return true;
}

bool DaneListyOdksztalcen(Wyniki& w, const std::vector<std::int32_t>& elementy, TDaneListy& d) {
  d = {};
  const auto& O = w.Plaskie.OdksztalceniaElementow;
  if (!w.Warstwa.Odksztalcenia || O.empty()) {
    Komunikat(w, "UWAGA", "Brak wyników", "Pokaż odkształcenia");
    return false;
  }
  // The layer keeps εx, εy, εz, γxy, the principal pair and the angle of
  // the first in radians.
  for (std::int32_t e : elementy) {
    if (e < 1 || e > static_cast<std::int32_t>(O.size())) continue;
    const auto& f = O[static_cast<std::size_t>(e - 1)];
    d.Numery.push_back(e);
    d.Wartosci.push_back(Wiersz11{f[0], f[1], f[2], f[3], f[4], f[5], f[6] * 180 / std::numbers::pi});
  }
  return true;
}

namespace {

bool WartosciListyOdporow(Wyniki& w, const std::vector<std::int32_t>& elementy, TDaneListy& d) {
  d = {};
  const auto& O = w.Plaskie.OdporyPlaskich;
  if (!w.Warstwa.Podloze) {
    Komunikat(w, "UWAGA", "Brak wyników", "Pokaż odpory podłoża");
    return false;
  }
  // On a layered subsoil one line at every picked node of the springs:
  // its soil value in the third component.
  if (PodlozeWarstwowe(w)) {
    std::vector<double> k;
    if (!WartosciWarstwyWezlow(w, k)) return false;
    for (std::int32_t n : elementy) {
      if (n < 1 || static_cast<std::size_t>(n) >= k.size() || k[static_cast<std::size_t>(n)] == 0) continue;
      d.Numery.push_back(n);
      d.Wartosci.push_back(Wiersz(std::array<double, 3>{0, 0, k[static_cast<std::size_t>(n)]}));
      d.WartosciMin.push_back(d.Wartosci.back());
    }
    d.DwieListy = w.BiezacyWariant == 0 && w.Listy.OpcjeListyOdporow.Pole(16);
    return true;
  }
  const bool wezly = OdporWWezlach(w);
  const bool krawedzie = OdporKrawedziWWezlach(w);
  if (
      (krawedzie ? w.Plaskie.OdporyKrawedzi.empty() : wezly ? w.Plaskie.OdporyPretow.empty() : O.empty())) {
    Komunikat(w, "UWAGA", "Brak wyników", "Pokaż odpory podłoża");
    return false;
  }
  // At a picked node of an axisymmetric solid or a wall one line from the
  // first supported edge ending there: its normal and tangential pressure.
  if (krawedzie) {
    for (std::int32_t n : elementy) {
      OdporWezlaKrawedzi o;
      if (!OdporKrawedziWWezle(w, n, o)) continue;
      d.Numery.push_back(n);
      d.Wartosci.push_back(Wiersz(std::array<double, 3>{o.Max[0], o.Max[1], 0}));
      d.WartosciMin.push_back(Wiersz(std::array<double, 3>{o.Min[0], o.Min[1], 0}));
    }
    d.DwieListy = w.BiezacyWariant == 0 && w.Listy.OpcjeListyOdporow.Pole(16);
    return true;
  }
  // At a picked node one line for every bar on subgrade ending there,
  // with the values at that end.
  if (wezly) {
    for (std::int32_t n : elementy)
      for (const TOdporPreta& o : w.Plaskie.OdporyPretow) {
        if (o.Wezel1 != n && o.Wezel2 != n) continue;
        d.Numery.push_back(n);
        d.Wartosci.push_back(Wiersz(o.Wezel1 == n ? o.A1 : o.A2));
        d.WartosciMin.push_back(Wiersz(o.Wezel1 == n ? o.B1 : o.B2));
      }
    d.DwieListy = w.BiezacyWariant == 0 && w.Listy.OpcjeListyOdporow.Pole(16);
    return true;
  }
  // Only the picked elements that rest on the subgrade are listed.
  for (std::int32_t e : elementy)
    for (const TOdporPlaskiego& o : O) {
      if (o.Element != e) continue;
      d.Numery.push_back(e);
      d.Wartosci.push_back(Wiersz(o.A));
      d.WartosciMin.push_back(Wiersz(o.B));
      break;
    }
  d.DwieListy = w.BiezacyWariant == 0 && w.Listy.OpcjeListyOdporow.Pole(16);
  return true;
}

}  // namespace

// The running distance of the subgrade list's lines with the dialog's
// "Odległość": 3-D between picked nodes, in x and y between the centres of
// picked plane elements; a place repeating the line before keeps its
// distance.
void OdleglosciOdporow(const Wyniki& w, bool elementy, TDaneListy& d) {
  d.Odleglosci.clear();
  double s = 0;
  const std::size_t W = w.WspolrzedneWezlow.size(), C = w.SrodkiPlaskich.size();
  for (std::size_t r = 0; r < d.Numery.size(); ++r) {
    const std::int32_t a = r > 0 ? d.Numery[r - 1] : 0, b = d.Numery[r];
    if (r > 0 && a != b && a >= 1 && b >= 1) {
      const std::size_t i = static_cast<std::size_t>(a - 1), k = static_cast<std::size_t>(b - 1);
      if (!elementy && i < W && k < W) {
        s += Odstep(w, a, b);
      } else if (elementy && i < C && k < C) {
        const Punkt3 &p = w.SrodkiPlaskich[i], &q = w.SrodkiPlaskich[k];
        s += std::hypot(p[0] - q[0], p[1] - q[1]);
      }
    }
    d.Odleglosci.push_back(s);
  }
}

bool DaneListyOdporow(Wyniki& w, const std::vector<std::int32_t>& elementy, TDaneListy& d) {
  if (!WartosciListyOdporow(w, elementy, d)) return false;
  if (w.Listy.OpcjeListyOdporow.Odleglosc > 0) OdleglosciOdporow(w, !PodlozeWarstwowe(w) && !OdporWWezlach(w), d);
  return true;
}

void PokazListe(Wyniki& w, RodzajListy rodzaj, bool zProfilu, const std::vector<std::int32_t>& wybor, bool oknem) {
  // A pick that found nothing lists nothing and gives the result buttons
  // back.
  if (wybor.empty()) {
    if (w.Okno.DostepPrzyciskow) w.Okno.DostepPrzyciskow(true);
    return;
  }
  TProfilListy p = ProfilListy(w, rodzaj, zProfilu);
  // The places of the extremes belong to the envelope: a kept profile
  // lists a variant at its places again.
  if (w.BiezacyWariant != 0) p.Pole12 = false;
  TDaneListy d;
  bool ok = false;
  switch (rodzaj) {
    case RodzajListy::Przemieszczenia: ok = DaneListyPrzemieszczen(w, p, wybor, d, oknem); break;
    case RodzajListy::SilyPretow: ok = DaneListySilPretow(w, p, wybor, d, true, oknem); break;
    case RodzajListy::NaprezeniaPretow: ok = DaneListySilPretow(w, p, wybor, d, false, oknem); break;
    case RodzajListy::SilyPoprzeczne:
      ok = ListaSilWezlowych(w, rodzaj) ? DaneListySilWezlowych(w, w.Listy.OpcjeListyPoprzecznych, wybor, d)
                                        : DaneListyPoprzecznych(w, w.Listy.OpcjeListyPoprzecznych, wybor, d);
      break;
    case RodzajListy::Odpory: ok = DaneListyOdporow(w, wybor, d); break;
    case RodzajListy::NaprezeniaPlaskie: ok = DaneListyNaprezenPlaskich(w, wybor, d); break;
    case RodzajListy::Odksztalcenia: ok = DaneListyOdksztalcen(w, wybor, d); break;
    case RodzajListy::Reakcje: ok = DaneListyReakcji(w, p, wybor, d); break;
    case RodzajListy::Momenty:
    case RodzajListy::SilyTarczowe: ok = DaneListyPlaskich(w, rodzaj, wybor, d); break;
    case RodzajListy::Nosnosci:  // opened by the design layers with their values
    case RodzajListy::Grunt:     // opened by the soil layer with the grid's values
    case RodzajListy::Brak: break;
  }
  if (!ok) return;
  if (d.BezUsredniania) p.Pole9 = false;
  // A displacement list along a chain of bars, and a bar list, mark the
  // nodes and bars that have rows.
  if ((rodzaj == RodzajListy::Przemieszczenia && !oknem) || rodzaj == RodzajListy::SilyPretow ||
      rodzaj == RodzajListy::NaprezeniaPretow) {
    std::vector<std::int32_t>& z = w.Rysunek.ZbiorWyboru;
    z.clear();
    for (std::int32_t n : d.Numery)
      if (n > 0) z.push_back(n);
  }
  // The plane-element lists along a line measure it between the elements'
  // centres.
  if (!ListaSilWezlowych(w, rodzaj) && ListaWzdluzLinii(w, rodzaj, zProfilu) &&
      (rodzaj == RodzajListy::SilyPoprzeczne || rodzaj == RodzajListy::NaprezeniaPlaskie ||
       rodzaj == RodzajListy::Odksztalcenia || rodzaj == RodzajListy::Momenty ||
       rodzaj == RodzajListy::SilyTarczowe))
    OdleglosciSrodkow(w, d);
  d.WyborOknem = oknem;
  TFormListy f(w, [&w, &d, &p, rodzaj](TLista& l) {
    switch (rodzaj) {
      case RodzajListy::Przemieszczenia: BudujListePrzemieszczen(w, d, p, l); break;
      case RodzajListy::SilyPretow:
        l.Tytul = TytulListySil(w, p) + PrzyrostekTytulu(w, false, false);
        BudujListeSilPretow(w, d, p, l);
        break;
      case RodzajListy::SilyPoprzeczne: BudujListePoprzecznych(w, d, w.Listy.OpcjeListyPoprzecznych, l); break;
      case RodzajListy::Odpory: BudujListeOdporow(w, d, w.Listy.OpcjeListyOdporow, l); break;
      case RodzajListy::NaprezeniaPlaskie: BudujListeNaprezenPlaskich(w, d, w.Listy.OpcjeListyNaprezen, l); break;
      case RodzajListy::Odksztalcenia: BudujListeOdksztalcen(w, d, w.Listy.OpcjeListyOdksztalcen, l); break;
      case RodzajListy::NaprezeniaPretow:
        l.Tytul = "Lista naprężeń [MPa]" + PrzyrostekTytulu(w, false, false);
        BudujListeSilPretow(w, d, p, l, false);
        break;
      case RodzajListy::Reakcje: BudujListeReakcji(w, d, p, l); break;
      case RodzajListy::Momenty:
      case RodzajListy::SilyTarczowe: BudujListePlaskich(w, d, p, rodzaj, l); break;
      case RodzajListy::Nosnosci: BudujListeNosnosci(w, d, p, l); break;
      case RodzajListy::Grunt: BudujListeGruntu(w, d, l); break;
      case RodzajListy::Brak: break;
    }
  });
  if (rodzaj == RodzajListy::Przemieszczenia) f.HaslaSuflera = {"Ugięcia/Lista"};
  const int wynik = f.ShowModal();
  // A bar list closed with OK ends the bar lists' pick mode; any other
  // close leaves it on, so the next pick lists again.
  if (wynik == ui::mrOk && (rodzaj == RodzajListy::SilyPretow || rodzaj == RodzajListy::NaprezeniaPretow) &&
      (w.Listy.TrwaLista == RodzajListy::SilyPretow || w.Listy.TrwaLista == RodzajListy::NaprezeniaPretow))
    w.Listy.TrwaLista = RodzajListy::Brak;
}

void PokazListeSumSil(Wyniki& w) {
  const std::int32_t B = w.LiczbaBazowych(), V = w.LiczbaWariantow();
  std::vector<TSumaSil> sum;
  if (!CzytajPlik(w, w.Plik("SUM", sizeof(TSumaSil)), sum)) return;
  if (static_cast<std::int32_t>(sum.size()) < B) {
    Komunikat(w, "UWAGA", "Brak wyników", "Plik: " + w.Sciezka("SUM"));
    return;
  }
  std::vector<TWariantDodany> dod;
  if (V > B && !CzytajPlik(w, w.Plik("DOD", sizeof(TWariantDodany)), dod)) return;
  const bool obliczeniowe = w.Menu.ObliczenWar;
  std::vector<std::array<double, 6>> sumy(static_cast<std::size_t>(std::max(0, V)), std::array<double, 6>{});
  for (std::int32_t v = 1; v <= B; ++v)
    for (int k = 0; k < 6; ++k) {
      const double s = sum[v - 1].Sumy[k];
      // The reaction that balances the load takes the opposite sign.
      sumy[v - 1][k] = obliczeniowe ? CzynnikObliczeniowyReakcji(w, v, -s) * s : s;
    }
  // An added variant sums its base variants' loads by their factors; the
  // records are sorted by added variant.
  for (std::int32_t a = B + 1; a <= V; ++a)
    for (const TWariantDodany& r : dod) {
      if (r.Wariant > a) break;
      if (r.Wariant != a || r.Skladnik < 1 || r.Skladnik > B) continue;
      for (int k = 0; k < 6; ++k) sumy[a - 1][k] += r.Mnoznik * sum[r.Skladnik - 1].Sumy[k];
    }
  const std::string tytul =
      std::string("Sumy sił w wariantach (") + (obliczeniowe ? "Obliczeniowe)" : "Charakterystyczne)");
  TFormListy f(w, [&w, &sumy, &tytul](TLista& l) {
    BudujListeSumSil(w, sumy, l);
    l.Tytul = tytul;
  });
  f.CheckBoxNumery.SetVisible(false);
  f.HaslaSuflera = {"Lista/Sumy sił"};
  if (f.ShowModal() == ui::mrOk) w.Rysunek.ZbiorWyboru.clear();
}

bool SaPodatnosciPodpor(const Wyniki& w) {
  std::vector<TSchematObciazen> war;
  if (w.Plik("WAR", sizeof(TSchematObciazen)).CzytajWszystkie(war) != StanPliku::Ok) return false;
  return std::any_of(war.begin(), war.end(), [](const TSchematObciazen& s) { return s.SilyJednostkowe != 0; });
}

void PokazListePodatnosci(Wyniki& w, const std::function<void()>& odswiez) {
  std::vector<TSchematObciazen> war;
  std::vector<TSilaSkupiona> sku;
  if (!CzytajPlik(w, w.Plik("WAR", sizeof(TSchematObciazen)), war)) return;
  if (!CzytajPlik(w, w.Plik("SKU", sizeof(TSilaSkupiona)), sku)) return;
  std::vector<TStanList::TPodatnoscPodpory> lista;
  // Cases beyond the variants of the run have no results to read.
  const std::int32_t B = std::min<std::int32_t>(w.LiczbaBazowych(), static_cast<std::int32_t>(war.size()));
  for (std::int32_t j = 1; j <= B; ++j) {
    const int k = war[static_cast<std::size_t>(j - 1)].SilyJednostkowe;
    if (k < 1 || k > 6) continue;
    const auto sila = std::find_if(sku.begin(), sku.end(), [j](const TSilaSkupiona& s) { return s.Schemat == j; });
    if (sila == sku.end()) continue;
    // The case is shown: its reactions are the ones read.
    w.BiezacyWariant = j;
    w.NaglowekZadania.AktualnySchemat = j;
    if (!ReakcjePodporWariantu(w)) break;
    const std::int32_t m = sila->Wezel;
    const std::int32_t poz = m >= 1 && m < static_cast<std::int32_t>(w.IndeksyWezlow.size()) ? w.IndeksyWezlow[m] : 0;
    std::array<double, 6> A{}, Bmin{};
    const std::int32_t rekord = poz > 0 ? RekordReakcjiWezla(w, poz) : 0;
    if (rekord > 0) ReakcjaPodporyObwiednia(w, false, false, A, Bmin, rekord, OsieReakcjiWezla(w, poz, false));
    const double R = std::fabs(A[static_cast<std::size_t>(k - 1)]);
    lista.push_back({static_cast<std::int32_t>(lista.size() + 1), m, R < 1e-10 ? 1e10 : 1 / R});
  }
  w.Listy.PodatnosciPodpor = lista;
  odswiez();
  TFormListy f(w, [&w](TLista& l) { BudujListePodatnosci(w, l); });
  f.CheckBoxNumery.SetVisible(false);
  f.ShowModal();
  w.Listy.PodatnosciPodpor.clear();
  odswiez();
}

void PokazListeSkladnikow(Wyniki& w) {
  const std::int32_t n = w.BiezacyWariant, B = w.LiczbaBazowych();
  if (n <= B) return;
  std::vector<TWariantDodany> dod;
  if (!CzytajPlik(w, w.Plik("DOD", sizeof(TWariantDodany)), dod)) return;
  // The records are sorted by added variant: the reading stops at the
  // first of a later one.
  std::vector<TSkladnikWariantu> skladniki;
  for (const TWariantDodany& r : dod) {
    if (r.Wariant > n) break;
    if (r.Wariant == n) skladniki.push_back({r.Skladnik, r.Mnoznik});
  }
  const std::string nazwa = n - 1 < static_cast<std::int32_t>(w.NazwyWariantow.size()) ? w.NazwyWariantow[n - 1] : "";
  const std::string tytul = "Wariant: " + std::to_string(n) + "/" + std::to_string(n - B) + " (" + nazwa + ")";
  TFormListy f(w, [&w, &skladniki, &tytul](TLista& l) {
    BudujListeSkladnikow(w, skladniki, l);
    l.Tytul = tytul;
  });
  w.Rysunek.ZbiorWyboru.clear();
  f.HaslaSuflera = {"Wariant dodany/Składniki"};
  f.ShowModal();
}

void PokazListeWariantuLiniowego(Wyniki& w, std::int32_t liniowy) {
  std::vector<TWierszDEO> deo;
  if (!CzytajPlik(w, w.Plik("DEO", sizeof(TWierszDEO)), deo)) return;
  const std::string tytul =
      "Wariant: " + std::to_string(w.BiezacyWariant) + " (Liniowy: " + std::to_string(liniowy) + ")";
  TFormListy f(w, [&w, &deo, liniowy, &tytul](TLista& l) {
    BudujListeWariantuLiniowego(w, deo, liniowy, l);
    l.Tytul = tytul;
  });
  w.Rysunek.ZbiorWyboru.clear();
  f.ShowModal();
}

void ListaTekstowa(const Wyniki& w, const std::string& tytul, TLista& l) {
  l.Tytul = tytul;
  // One column as wide as the report's lines.
  l.LiczbaKolumn = 1;
  l.Naglowki[0] = "";
  l.Szerokosci[0] = 0;
  for (const std::string& linia : w.BuforListy.Linie)
    l.Szerokosci[0] = std::max(l.Szerokosci[0], static_cast<int>(LiczbaZnakow(linia)));
  l.Max = w.BuforListy.Linie;
}

void PokazListeTekstowa(Wyniki& w, const std::string& tytul) {
  TFormListy f(w, [&w, &tytul](TLista& l) { ListaTekstowa(w, tytul, l); });
  f.CheckBoxNumery.SetVisible(false);
  f.ShowModal();
}

}  // namespace qd6::wyniki
