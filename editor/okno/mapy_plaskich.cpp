#include "editor/okno/mapy_plaskich.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numeric>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "common/bufor_listy.h"
#include "common/liczby.h"
#include "editor/edytor.h"
#include "editor/obliczenia/obliczenia.h"
#include "editor/okno/legenda.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"
#include "editor/opisy_jezyka.h"
#include "common/zadanie_pliki.h"
#include "editor/stan_szkicu.h"
#include "platform/instalacja.h"

namespace qd6::edytor {

namespace {

bool Pokazany(const Edytor& e, const WartosciPlaskich& w, std::size_t i) {
  return i < w.Wartosc.size() && i < w.Zaznaczony.size() && w.Zaznaczony[i] &&
         ElementPlaskiWidoczny(e, static_cast<std::int32_t>(i + 1));
}

// The corner nodes of an element, in order.
std::vector<std::int32_t> Narozniki(const TElementPlaski& el) {
  std::vector<std::int32_t> n;
  for (int k = 0; k < 5; ++k) {
    const std::int32_t wz = k == 0 ? std::abs(el.Wezly[0]) : el.Wezly[k];
    if (wz > 0) n.push_back(wz);
  }
  return n;
}

// The free edges of the set, drawn with the current pen: with `parami` the
// uses of an edge cancel in pairs, so an edge met by an odd number of
// elements stays (three elements on one line keep it); otherwise only the
// edges of exactly one element stay. The screen midpoint of the first one
// drawn goes to `srodek` (left as it is when none is drawn).
bool RysujWolneKrawedzie(const Edytor& e, ui::Canvas& c, const std::vector<std::size_t>& elementy, bool parami,
                         ui::TPoint* srodek = nullptr) {
  const std::vector<ui::TPoint>& pkt = e.Widok.PunktyWezlow;
  // The uses of each edge (its two nodes, the smaller first, in one key),
  // by hash: a map of the whole mesh costs as much as its drawing.
  std::unordered_map<std::uint64_t, int> krawedzie;
  krawedzie.reserve(elementy.size() * 4);
  const auto kluczKrawedzi = [](const std::pair<std::int32_t, std::int32_t>& k) {
    return static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.first)) << 32 | static_cast<std::uint32_t>(k.second);
  };
  std::vector<std::pair<std::int32_t, std::int32_t>> kolejne;  // in the order of the elements
  for (std::size_t i : elementy) {
    const std::vector<std::int32_t> n = Narozniki(e.ElementyPlaskie[i]);
    for (std::size_t k = 0; k < n.size(); ++k) {
      const std::int32_t a = n[k], b = n[(k + 1) % n.size()];
      const std::pair<std::int32_t, std::int32_t> klucz{std::min(a, b), std::max(a, b)};
      if (++krawedzie[kluczKrawedzi(klucz)] == 1) kolejne.push_back(klucz);
    }
  }
  bool pierwsza = true;
  for (const auto& k : kolejne) {
    const int uzycia = krawedzie[kluczKrawedzi(k)];
    if ((parami ? uzycia % 2 == 0 : uzycia != 1) || k.first > static_cast<std::int32_t>(pkt.size()) ||
        k.second > static_cast<std::int32_t>(pkt.size()))
      continue;
    const ui::TPoint a = pkt[k.first - 1], b = pkt[k.second - 1];
    c.MoveTo(a.X, a.Y);
    c.LineTo(b.X, b.Y);
    if (pierwsza && srodek) *srodek = {(a.X + b.X) / 2, (a.Y + b.Y) / 2};
    pierwsza = false;
  }
  return !pierwsza;
}

// The names of the task's materials (up to 30 characters), material n at
// n − 1.
std::vector<std::string> NazwyMaterialow(Edytor& e) {
  std::vector<TMaterial> m;
  std::vector<std::string> nazwy;
  if (!e.Pliki().MAT.Istnieje() || e.Pliki().MAT.CzytajWszystkie(m) != StanPliku::Ok) return nazwy;
  for (const TMaterial& r : m) nazwy.push_back(PierwszeZnaki(r.Nazwa.Tekst(), 30));
  return nazwy;
}

std::string Tekst(const Edytor& e, double v) { return FormatujWartosc(e.Liczby, 0, 6, 0, v) + " "; }

}  // namespace

int KlasyMapy::Klasa(double v) const {
  if (Ciagla) {
    for (int k = 1; k <= 20; ++k)
      if (v > Granice[k - 1] && v <= Granice[k]) return k;
    return 0;
  }
  for (int k = 1; k < static_cast<int>(Wpisy.size()); ++k)
    if (std::fabs(v - Wpisy[k]) < Tolerancja) return k;
  return 0;
}

KlasyMapy KlasyWartosci(const Edytor& e, const WartosciPlaskich& w) {
  KlasyMapy k;
  double m = -1e20, t = 1e20;
  for (std::size_t i = 0; i < w.Wartosc.size(); ++i)
    if (Pokazany(e, w, i)) m = std::max(m, w.Wartosc[i]), t = std::min(t, w.Wartosc[i]);
  if (m < t) return k;
  k.Min = t, k.Max = m;
  std::vector<double> rozne;
  const double rozstep = m - t;
  k.Tolerancja = rozstep < 1e-10 ? 1e-10 : rozstep * 1e-5;
  if (rozstep < 1e-10) {
    rozne.push_back(m);
  } else {
    for (std::size_t i = 0; i < w.Wartosc.size(); ++i) {
      if (!Pokazany(e, w, i)) continue;
      const double v = w.Wartosc[i];
      if (std::none_of(rozne.begin(), rozne.end(), [&](double r) { return std::fabs(r - v) <= k.Tolerancja; }))
        rozne.push_back(v);
    }
  }
  if (rozne.size() > 20) {
    k.Ciagla = true;
    const double fm = m < 0 ? 0.999 : 1.001;
    const double ft = t < 0 ? 1.001 : 0.999;
    const double tw = t * ft, mw = m * fm;
    k.Granice.assign(21, 0);
    for (int i = 1; i <= 20; ++i) k.Granice[i] = fm * tw + (mw - tw) * (i - 1) / 19.0;
    k.Granice[0] = k.Granice[1] - 1;
    k.Granice[20] += 1;  // the top class takes the largest value
    return k;
  }
  k.Wpisy.push_back(0);
  for (double v : rozne)
    if (v != 0) k.Wpisy.push_back(v);
  std::sort(k.Wpisy.begin() + 1, k.Wpisy.end());
  return k;
}

void RysujMapeKolorowPlaskich(Edytor& e, ui::Canvas& c, const WartosciPlaskich& w, const std::string& jednostka,
                              const std::function<std::string(double)>& opis) {
  StanRysunku& r = e.Rysunek;
  const KlasyMapy k = KlasyWartosci(e, w);
  const int n = k.LiczbaKlas();
  if (n < 1) return;
  CzytajMapyKolorow(e, k.Ciagla);
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Style = ui::psSolid;
  c.Pen.Width = 1;
  bool wypelniony = false;
  if (e.Naglowek().TypModelu == TypModeluZadania::Powloka) {
    // A shell is filled from the back: by the depth of the element centres
    // along the view.
    const double* m = e.Naglowek().MacierzWidoku;
    std::vector<std::pair<double, std::size_t>> kolejnosc;
    for (std::size_t i = 0; i < w.Wartosc.size(); ++i) {
      if (!Pokazany(e, w, i)) continue;
      double x = 0, y = 0, z = 0;
      const std::vector<std::int32_t> nn = Narozniki(e.ElementyPlaskie[i]);
      for (std::int32_t wz : nn) {
        const TWezel& p = e.WspolrzedneWezlow[wz - 1];
        x += p.x, y += p.y, z += p.z;
      }
      const double d = nn.empty() ? 0 : (x * m[6] + y * m[7] + z * m[8]) / nn.size();
      kolejnosc.push_back({d, i});
    }
    std::stable_sort(kolejnosc.begin(), kolejnosc.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    c.Pen.Color = r.KolorSrebrny;
    c.Brush.Style = ui::bsSolid;
    for (const auto& [d, i] : kolejnosc) {
      const int kl = n == 1 ? 1 : k.Klasa(w.Wartosc[i]);
      const std::vector<ui::TPoint> zarys = ZarysPlaskiego(e, static_cast<std::int32_t>(i + 1));
      if (kl < 1 || zarys.size() < 3) continue;
      c.Brush.Color = r.SkalaKolorow[kl];
      c.Polygon(zarys);
      wypelniony = true;
    }
  } else {
    for (int kl = 1; kl <= n; ++kl) {
      std::vector<std::size_t> klasa;
      c.Pen.Color = r.KolorSrebrny;
      c.Pen.Width = 1;
      c.Brush.Style = ui::bsSolid;
      c.Brush.Color = r.SkalaKolorow[kl];
      for (std::size_t i = 0; i < w.Wartosc.size(); ++i) {
        if (!Pokazany(e, w, i) || w.Wartosc[i] == 0 || k.Klasa(w.Wartosc[i]) != kl) continue;
        const std::vector<ui::TPoint> zarys = ZarysPlaskiego(e, static_cast<std::int32_t>(i + 1));
        if (zarys.size() < 3) continue;
        c.Polygon(zarys);
        klasa.push_back(i);
      }
      if (klasa.empty()) continue;
      wypelniony = true;
      c.Pen.Color = ui::clBlack;
      RysujWolneKrawedzie(e, c, klasa, true);
    }
  }
  c.Brush.Style = ui::bsClear;
  if (!wypelniony || r.CelRysunku != 0) return;
  std::vector<std::string> teksty;
  if (k.Ciagla) {
    for (int i = 1; i <= 20; ++i) teksty.push_back(Tekst(e, i == 20 ? k.Max : k.Granice[i]));
  } else {
    for (int i = 1; i <= n; ++i) teksty.push_back(Tekst(e, k.Wpisy[i]));
  }
  if (opis)
    for (std::size_t i = 0; i < teksty.size(); ++i) {
      const std::string nazwa = opis(k.Ciagla ? (i + 1 == 20 ? k.Max : k.Granice[i + 1]) : k.Wpisy[i + 1]);
      if (!nazwa.empty()) teksty[i] = nazwa + " ";
    }
  UstawLegendeMapy(teksty, jednostka);
}

void RysujSlupkiWartosci(const Edytor& e, ui::Canvas& c, const WartosciPlaskich& w, int H, const char* jednostka,
                         bool zarys) {
  const StanRysunku& r = e.Rysunek;
  double najwieksza = 0;
  for (std::size_t i = 0; i < w.Wartosc.size(); ++i)
    if (Pokazany(e, w, i)) najwieksza = std::max(najwieksza, std::fabs(w.Wartosc[i]));
  if (najwieksza == 0) return;
  if (H <= 0) H = 30;
  const std::vector<ui::TPoint>& srodki = e.Widok.PunktySrodkowPlaskich;
  std::vector<std::size_t> kolejnosc;
  for (std::size_t i = 0; i < w.Wartosc.size(); ++i)
    if (Pokazany(e, w, i) && w.Wartosc[i] != 0) kolejnosc.push_back(i);
  std::stable_sort(kolejnosc.begin(), kolejnosc.end(), [&](std::size_t a, std::size_t b) {
    const int ya = a < srodki.size() ? srodki[a].Y : 0, yb = b < srodki.size() ? srodki[b].Y : 0;
    return ya < yb;
  });
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Style = ui::psSolid;
  c.Brush.Style = ui::bsSolid;
  c.Brush.Color = r.KolorTla;
  std::map<std::size_t, ui::TPoint> gory;  // the first top corner of each prism drawn
  for (std::size_t i : kolejnosc) {
    const double v = w.Wartosc[i];
    const std::vector<ui::TPoint> dol = ZarysPlaskiego(e, static_cast<std::int32_t>(i + 1));
    if (dol.size() < 3) continue;
    const int h = static_cast<int>(std::lround(std::fabs(v) * H / najwieksza));
    std::vector<ui::TPoint> gora = dol;
    for (ui::TPoint& p : gora) p.Y -= h;
    c.Pen.Color = v >= 0 ? r.KolorCzerwony : r.KolorNiebieski;
    c.Pen.Width = 1;
    // The side faces from the back (smallest screen y of their base edge).
    std::vector<std::size_t> boki(dol.size());
    std::iota(boki.begin(), boki.end(), 0);
    std::stable_sort(boki.begin(), boki.end(), [&](std::size_t a, std::size_t b) {
      return dol[a].Y + dol[(a + 1) % dol.size()].Y < dol[b].Y + dol[(b + 1) % dol.size()].Y;
    });
    for (std::size_t k : boki) {
      const std::size_t l = (k + 1) % dol.size();
      c.Polygon({dol[k], dol[l], gora[l], gora[k]});
    }
    c.Pen.Width = 2;
    c.Polygon(gora);
    gory[i] = gora.front();
  }
  c.Brush.Style = ui::bsClear;
  if (zarys) RysujZarysPodWartosciami(e, c, w);
  if (jednostka == nullptr || r.BezOpisu) return;
  // The values labelled at the first corner of their first element's top.
  std::vector<std::pair<double, ui::TPoint>> opisy;
  for (std::size_t i = 0; i < w.Wartosc.size(); ++i)
    if (gory.count(i)) opisy.push_back({w.Wartosc[i], gory[i]});
  // While the plane-strain zones are shown a value v reads 100 − v.
  for (const auto& [x, p] : WartosciDoOpisu(opisy))
    EtykietaWartosci(c, p, FormatujWartosc(e.Liczby, 0, 4, 4, r.PokazPSO ? 100 - x : x) + jednostka);
}

void RysujZarysPodWartosciami(const Edytor& e, ui::Canvas& c, const WartosciPlaskich& w) {
  const StanRysunku& r = e.Rysunek;
  UstawPioroSzkicu(e, c, 1, r.KolorGranatowy, ui::psSolid, 8, r.KolorNiebieski, 0, r.KolorTla, ui::bsClear);
  for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) {
    const auto n = static_cast<std::int32_t>(i + 1);
    if (!ElementPlaskiWidoczny(e, n) || (i < w.Wartosc.size() && w.Wartosc[i] != 0)) continue;
    const std::vector<ui::TPoint> zarys = ZarysPlaskiego(e, n);
    if (zarys.size() > 2) c.Polyline(zarys);
  }
  c.Pen.Width = e.ElementyPlaskie.empty() || r.TylkoBelki ? 1 : 2;
  const auto& pw = e.Widok.PunktyWezlow;
  for (std::size_t b = 0; b < e.ElementyPretowe.size(); ++b) {
    const TPret& p = e.ElementyPretowe[b];
    if (!PretWidoczny(e, static_cast<std::int32_t>(b + 1)) || p.Wezel1 < 1 || p.Wezel2 < 1 ||
        static_cast<std::size_t>(std::max(p.Wezel1, p.Wezel2)) > pw.size())
      continue;
    c.MoveTo(pw[p.Wezel1 - 1].X, pw[p.Wezel1 - 1].Y);
    c.LineTo(pw[p.Wezel2 - 1].X, pw[p.Wezel2 - 1].Y);
  }
  c.Pen.Width = 1;
}

void RysujBrzegiWartosci(Edytor& e, ui::Canvas& c, const WartosciPlaskich& w, int szerokosc, int wysokosc,
                         const std::string& jednostka, bool grubosci) {
  const StanRysunku& r = e.Rysunek;
  std::vector<std::string> materialy;
  if (r.PokazMat) materialy = NazwyMaterialow(e);
  if (r.PokazBrzegi) RysujBrzegi(e, c, szerokosc, wysokosc);
  std::vector<double> wartosci;
  for (std::size_t i = 0; i < w.Wartosc.size(); ++i)
    if (Pokazany(e, w, i) && std::find(wartosci.begin(), wartosci.end(), w.Wartosc[i]) == wartosci.end())
      wartosci.push_back(w.Wartosc[i]);
  // The zones of plane strain: drawn only where some element is one, their
  // values told above 100.
  double przesuniecie = 0;
  if (r.PokazPSO) {
    if (std::none_of(e.ElementyPlaskie.begin(), e.ElementyPlaskie.end(),
                     [](const TElementPlaski& p) { return p.Znacznik / 100 == 1; }))
      return;
    przesuniecie = 100;
  }
  // The text of a value: the material's name in the materials display,
  // else the number.
  auto tekst = [&](double v, bool jeden) {
    const int nr = static_cast<int>(std::lround(v));
    if (r.PokazMat && nr >= 1 && static_cast<std::size_t>(nr) <= materialy.size()) return materialy[nr - 1];
    std::string t = FormatujWartosc(e.Liczby, 0, 4, 4, v - przesuniecie);
    if (jeden) return CzytajOpisOpcji(e, "Stałe", ": ") + t + (jednostka.empty() || jednostka[0] == ' ' ? "" : " ") + jednostka;
    return grubosci ? t + " m" : t;
  };
  if (wartosci.size() == 1) {
    if (wartosci[0] == 0) return;
    // One value: written bold across the middle of the frame.
    const std::string t = tekst(wartosci[0], true);
    UstawPioroSzkicu(e, c, 1, r.KolorCzerwony, ui::psSolid, 10, r.KolorCzerwony, ui::fsBold, r.KolorTla, ui::bsClear);
    c.TextOut(r.PoczatekRamkiX + szerokosc / 2 - c.TextWidth(t) / 2, r.PoczatekRamkiY + wysokosc / 2 - c.TextHeight(t) / 2,
              t);
    c.Font.Style = 0;
    return;
  }
  std::sort(wartosci.begin(), wartosci.end());
  // The thinnest plates are the background of the thickness display.
  if (grubosci && !wartosci.empty()) wartosci.front() = 0;
  std::vector<std::pair<ui::TPoint, std::string>> opisy;
  for (double v : wartosci) {
    if (v == 0) continue;
    std::vector<std::size_t> zbior;
    for (std::size_t i = 0; i < w.Wartosc.size(); ++i)
      if (Pokazany(e, w, i) && std::fabs(w.Wartosc[i] - v) <= 1e-6) zbior.push_back(i);
    c.Pen.Mode = ui::pmCopy;
    c.Pen.Style = ui::psSolid;
    c.Pen.Width = 3;
    c.Pen.Color = r.KolorFioletowy;
    ui::TPoint srodek{};
    if (RysujWolneKrawedzie(e, c, zbior, false, &srodek) && r.OpisySilWidoczne) opisy.push_back({srodek, tekst(v, false)});
  }
  c.Pen.Width = 1;
  if (opisy.empty()) return;
  if (e.Naglowek().PokazGrubosci != 0) {
    // A model made by a surface generator marks its origin instead.
    const double zero = e.Naglowek().LiczbaMinimalna;
    for (std::size_t n = 0; n < e.WspolrzedneWezlow.size() && n < e.Widok.PunktyWezlow.size(); ++n) {
      const TWezel& p = e.WspolrzedneWezlow[n];
      if (std::fabs(p.x) >= zero || std::fabs(p.y) >= zero) continue;
      const ui::TPoint q = e.Widok.PunktyWezlow[n];
      c.MoveTo(q.X - 20, q.Y);
      c.LineTo(q.X + 21, q.Y);
      c.MoveTo(q.X, q.Y - 20);
      c.LineTo(q.X, q.Y + 21);
      break;
    }
    return;
  }
  for (const auto& [p, t] : opisy) EtykietaWartosci(c, p, t);
}

// A value beside a point in an aqua box (the largest and smallest of a
// painter, the values of nodal displays).
void EtykietaWartosci(ui::Canvas& c, ui::TPoint p, const std::string& tekst) {
  c.Font.Size = 8;
  c.Font.Style = 0;
  c.Font.Color = ui::clBlack;
  const int w = c.TextWidth(tekst) + 4, h = c.TextHeight(tekst) + 2;
  c.Pen.Color = ui::clBlack;
  c.Pen.Width = 1;
  c.Brush.Style = ui::bsSolid;
  c.Brush.Color = ui::clAqua;
  c.Rectangle(p.X + 4, p.Y - h - 4, p.X + 4 + w, p.Y - 4);
  c.Brush.Style = ui::bsClear;
  c.TextOut(p.X + 6, p.Y - h - 3, tekst);
}

// The values worth a label: in order of appearance, each differing from
// every earlier one by at least 1 % of itself; with more than 20 only the
// largest and the smallest.
std::vector<std::pair<double, ui::TPoint>> WartosciDoOpisu(const std::vector<std::pair<double, ui::TPoint>>& v) {
  std::vector<std::pair<double, ui::TPoint>> r;
  for (const auto& x : v)
    if (std::all_of(r.begin(), r.end(), [&](const auto& y) { return std::fabs(y.first - x.first) >= 0.01 * std::fabs(x.first); }))
      r.push_back(x);
  if (r.size() <= 20) return r;
  const auto [mn, mx] = std::minmax_element(v.begin(), v.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  return {*mx, *mn};
}

void RysujSlupkiWezlowe(ui::Canvas& c, const Edytor& e, const std::map<std::int32_t, double>& t,
                        const std::string& jednostka) {
  // Prisms at the nodes are drawn without the mesh edges.
  OdznaczBrzegiModelu();
  const StanRysunku& r = e.Rysunek;
  double m = 0;
  for (const auto& [w, v] : t)
    if (w >= 1 && static_cast<std::size_t>(w) <= e.WidoczneWezly.size() && e.WidoczneWezly[w - 1])
      m = std::max(m, std::fabs(v));
  if (m == 0) return;
  const auto& srodki = e.Widok.PunktySrodkowPlaskich;
  std::vector<std::int32_t> elementy;
  for (std::size_t i = 0; i < e.ElementyPlaskie.size() && i < srodki.size(); ++i)
    if (ElementPlaskiWidoczny(e, static_cast<std::int32_t>(i + 1))) elementy.push_back(static_cast<std::int32_t>(i + 1));
  std::stable_sort(elementy.begin(), elementy.end(),
                   [&](std::int32_t a, std::int32_t b) { return srodki[a - 1].Y < srodki[b - 1].Y; });
  std::vector<std::pair<double, ui::TPoint>> opisy;
  c.Brush.Style = ui::bsSolid;
  c.Brush.Color = r.KolorTla;
  for (std::int32_t n : elementy) {
    const TElementPlaski& el = e.ElementyPlaskie[n - 1];
    std::vector<ui::TPoint> dol, gora;
    std::vector<double> v;
    bool jest = false;
    double suma = 0;
    for (int k = 0; k < 5 && el.Wezly[k] > 0; ++k) {
      const std::int32_t w = el.Wezly[k];
      if (static_cast<std::size_t>(w) > e.Widok.PunktyWezlow.size()) break;
      const auto it = t.find(w);
      const double x = it == t.end() ? 0 : it->second;
      jest = jest || x != 0;
      suma += x;
      const ui::TPoint p = e.Widok.PunktyWezlow[w - 1];
      dol.push_back(p);
      gora.push_back({p.X, p.Y - static_cast<int>(std::lround(x * 30 / m))});
      v.push_back(x);
    }
    if (!jest || dol.size() < 3) continue;
    c.Pen.Color = suma >= 0 ? r.KolorCzerwony : r.KolorNiebieski;
    c.Pen.Width = 1;
    for (std::size_t k = 0; k < dol.size(); ++k) {
      const std::size_t l = (k + 1) % dol.size();
      c.Polygon({dol[k], dol[l], gora[l], gora[k]});
    }
    c.Pen.Width = 2;
    c.Polygon(suma >= 0 ? gora : dol);
    for (std::size_t k = 0; k < v.size(); ++k)
      if (v[k] != 0) opisy.push_back({v[k], gora[k]});
  }
  c.Brush.Style = ui::bsClear;
  if (r.BezOpisu) return;
  for (const auto& [x, p] : WartosciDoOpisu(opisy)) EtykietaWartosci(c, p, FormatujWartosc(e.Liczby, 0, 4, 4, x) + jednostka);
}


namespace {

struct PunktWartosci {
  double x, y, v;
};

// The part of a triangle where the value is at least `b`: its corners and
// the points where the value crosses `b` on its sides, in order.
std::vector<ui::TPoint> CzescPowyzej(const PunktWartosci (&t)[3], double b) {
  std::vector<ui::TPoint> wynik;
  for (int k = 0; k < 3; ++k) {
    const PunktWartosci& p = t[k];
    const PunktWartosci& q = t[(k + 1) % 3];
    if (p.v >= b) wynik.push_back({static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.y))});
    if ((p.v >= b) != (q.v >= b)) {
      const double u = (b - p.v) / (q.v - p.v);
      wynik.push_back({static_cast<int>(std::lround(p.x + (q.x - p.x) * u)),
                       static_cast<int>(std::lround(p.y + (q.y - p.y) * u))});
    }
  }
  // Points closer than 2 pixels are one.
  std::vector<ui::TPoint> r;
  for (const ui::TPoint& p : wynik)
    if (r.empty() || std::abs(p.X - r.back().X) + std::abs(p.Y - r.back().Y) >= 2) r.push_back(p);
  return r;
}

}  // namespace

bool GraniceMapyWezlow(double vmin, double vmax, std::array<double, 11>& granice, std::array<int, 10>& kolory) {
  if (std::max(std::fabs(vmin), std::fabs(vmax)) < 1e-6 || std::fabs(vmax - vmin) < 1e-6) return false;
  const double vmx = vmax + std::fabs(vmax) * 1e-6;
  if (vmx * vmin >= 0) {
    for (int k = 0; k <= 10; ++k) granice[k] = vmin + (vmx - vmin) * k / 10;
    const int pierwszy = vmx > 0 ? 11 : 1;
    for (int k = 0; k < 10; ++k) kolory[k] = pierwszy + k;
    return true;
  }
  // Both signs: j negative bands of the width −vmin/j, 10 − j positive of
  // vmax′/(10 − j), j the first where they come close, zero between map
  // colours 10 and 11.
  int j = 1;
  for (; j < 9; ++j) {
    const double wn = -vmin / j, wp = vmx / (10 - j);
    if (wn < wp || std::fabs(wn - wp) * 2 / (wn + wp) < 0.05) break;
  }
  const double wn = -vmin / j, wp = vmx / (10 - j);
  for (int k = 0; k < j; ++k) granice[k] = vmin + k * wn;
  granice[j] = 0;
  for (int k = j + 1; k <= 10; ++k) granice[k] = (k - j) * wp;
  for (int k = 0; k < 10; ++k) kolory[k] = k < j ? 11 - j + k : 11 + (k - j);
  return true;
}

void RysujMapeWartosciWezlow(ui::Canvas& c, Edytor& e, const std::map<std::int32_t, double>& wartosci,
                             int szerokosc, int wysokosc, const std::string& jednostka) {
  if (wartosci.empty()) return;
  const StanRysunku& r = e.Rysunek;
  const int miejsca = e.Naglowek().MiejscaSzkicu;
  const auto& pw = e.Widok.PunktyWezlow;
  auto wartosc = [&](std::int32_t w) {
    const auto it = wartosci.find(w);
    return it == wartosci.end() ? 0.0 : it->second;
  };
  // The shown elements, from the back (the view's depth row).
  const double* m = e.zadanie.Naglowek.MacierzWidoku;
  std::vector<std::pair<double, std::int32_t>> elementy;
  double vmin = 1e300, vmax = -1e300;
  std::int32_t wMin = 0, wMax = 0;
  for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) {
    const std::int32_t n = static_cast<std::int32_t>(i + 1);
    if (!ElementPlaskiWidoczny(e, n)) continue;
    const std::vector<std::int32_t> nn = Narozniki(e.ElementyPlaskie[i]);
    double d = 0;
    for (std::int32_t w : nn) {
      const TWezel& p = e.WspolrzedneWezlow[w - 1];
      d += p.x * m[6] + p.y * m[7] + p.z * m[8];
      const double v = wartosc(w);
      if (v < vmin) vmin = v, wMin = w;
      if (v > vmax) vmax = v, wMax = w;
    }
    elementy.push_back({nn.empty() ? 0 : d / nn.size(), n});
  }
  if (elementy.empty()) return;
  std::stable_sort(elementy.begin(), elementy.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::array<double, 11> granice{};
  std::array<int, 10> kolory{};
  if (!GraniceMapyWezlow(vmin, vmax, granice, kolory)) {
    // Zero or constant values: the element edges and a note.
    UstawPioroSzkicu(e, c, 1, r.KolorGranatowy, ui::psSolid, 8, r.KolorGranatowy, 0, r.KolorTla, ui::bsClear);
    for (const auto& [d, n] : elementy) c.Polyline(ZarysPlaskiego(e, n));
    const bool zerowe = std::max(std::fabs(vmin), std::fabs(vmax)) < 1e-6;
    const std::string t = zerowe ? CzytajOpisOpcji(e, "Wartości zerowe", "")
                                 : CzytajOpisOpcji(e, "Stała wartość", "= ") + FormatujLiczbe(e.Liczby, miejsca, vmax);
    UstawPioroSzkicu(e, c, 1, r.KolorCzerwony, ui::psSolid, 10, r.KolorCzerwony, ui::fsBold, r.KolorTla, ui::bsClear);
    c.TextOut(szerokosc / 2 - c.TextWidth(t) / 2, wysokosc / 2 - 10, t);
    return;
  }
  CzytajMapyKolorow(e, true);
  auto pasmo = [&](double v) {
    int k = 0;
    while (k < 9 && v >= granice[k + 1]) ++k;
    return k;
  };
  c.Pen.Mode = ui::pmCopy;
  c.Pen.Style = ui::psSolid;
  c.Pen.Width = 1;
  // On paper with "Rastry" and not in colour each band is filled with its
  // pattern (band k with pattern k) and outlined black.
  const bool rastry = r.CelRysunku != 0 && r.Podpis.Rastry && !r.Kolorowa;
  const std::string folderWzorow = platform::DataFolderOf(e.Obliczenia.FolderProgramu);
  auto pasmoPedzlem = [&](int b) {
    c.Brush.Style = ui::bsSolid;
    c.Brush.Color = r.SkalaKolorow[kolory[b]];
    c.Brush.Bitmap = rastry ? &WzorRastra(r.WzoryMap, folderWzorow, b + 1) : nullptr;
    c.Pen.Color = rastry ? ui::clBlack : c.Brush.Color;
  };
  for (const auto& [d, n] : elementy) {
    const std::vector<std::int32_t> nn = Narozniki(e.ElementyPlaskie[n - 1]);
    const bool zero = std::any_of(nn.begin(), nn.end(), [&](std::int32_t w) { return wartosc(w) == 0; });
    if (zero || nn.size() < 3) {
      // An element with a node of no value is drawn plain.
      c.Pen.Color = r.KolorGranatowy;
      c.Brush.Style = ui::bsSolid;
      c.Brush.Color = r.KolorTla;
      c.Brush.Bitmap = nullptr;
      c.Polygon(ZarysPlaskiego(e, n));
      continue;
    }
    // A fan of triangles from the corner of the largest |value|.
    std::size_t s0 = 0;
    for (std::size_t k = 1; k < nn.size(); ++k)
      if (std::fabs(wartosc(nn[k])) > std::fabs(wartosc(nn[s0]))) s0 = k;
    auto punkt = [&](std::size_t k) {
      const std::int32_t w = nn[(s0 + k) % nn.size()];
      return PunktWartosci{static_cast<double>(pw[w - 1].X), static_cast<double>(pw[w - 1].Y), wartosc(w)};
    };
    for (std::size_t k = 1; k + 1 < nn.size(); ++k) {
      const PunktWartosci t[3] = {punkt(0), punkt(k), punkt(k + 1)};
      const double lo = std::min({t[0].v, t[1].v, t[2].v}), hi = std::max({t[0].v, t[1].v, t[2].v});
      int b = pasmo(lo);
      pasmoPedzlem(b);
      c.Polygon({{static_cast<int>(t[0].x), static_cast<int>(t[0].y)},
                 {static_cast<int>(t[1].x), static_cast<int>(t[1].y)},
                 {static_cast<int>(t[2].x), static_cast<int>(t[2].y)}});
      // Band after band, the part above its upper value.
      for (; b < 9 && granice[b + 1] < hi; ++b) {
        const std::vector<ui::TPoint> czesc = CzescPowyzej(t, granice[b + 1]);
        if (czesc.size() < 3) continue;
        pasmoPedzlem(b + 1);
        c.Polygon(czesc);
      }
    }
  }
  c.Brush.Bitmap = nullptr;
  c.Brush.Style = ui::bsClear;
  if (r.PokazBrzegi) {
    c.Pen.Color = r.KolorSrebrny;
    for (const auto& [d, n] : elementy) c.Polyline(ZarysPlaskiego(e, n));
  }
  // The legend: the eleven bounds, the outer two widened a little so that
  // the extremes lie inside, and the band colours (the last box repeats
  // the tenth).
  if (r.CelRysunku == 0) {
    std::vector<std::string> teksty;
    std::vector<ui::Color> barwy;
    for (int k = 0; k <= 10; ++k) {
      double g = granice[k];
      if (k == 0) g *= g >= 0 ? 0.9999 : 1.0001;
      if (k == 10) g *= g >= 0 ? 1.0001 : 0.9999;
      teksty.push_back(Tekst(e, g));
      barwy.push_back(r.SkalaKolorow[kolory[std::min(k, 9)]]);
    }
    UstawLegendeMapy(teksty, jednostka, barwy);
  }
  // The extremes labelled at their nodes, unless "[M] Bez opisu".
  if (r.BezOpisu) return;
  if (wMax >= 1 && static_cast<std::size_t>(wMax) <= pw.size())
    EtykietaWartosci(c, pw[wMax - 1], FormatujLiczbe(e.Liczby, miejsca, vmax + std::fabs(vmax) * 1e-6) + jednostka);
  if (wMin >= 1 && static_cast<std::size_t>(wMin) <= pw.size())
    EtykietaWartosci(c, pw[wMin - 1], FormatujLiczbe(e.Liczby, miejsca, vmin) + jednostka);
}

}  // namespace qd6::edytor
