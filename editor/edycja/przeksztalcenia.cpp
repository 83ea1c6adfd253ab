// Moving, rotating and mirroring the picked nodes.
#include "editor/edycja/przeksztalcenia.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/typ_modelu.h"
#include "editor/cofanie.h"
#include "editor/edycja/edycja.h"
#include "editor/edycja/przesuniecie_modelu.h"
#include "editor/komunikaty.h"
#include "common/zadanie_pliki.h"
#include "editor/model.h"
#include "editor/plaskie.h"
#include "editor/typy.h"

namespace qd6::edytor {

bool ModelPrzestrzenny(TypModeluZadania t) {
  return t == TypModeluZadania::Krata3D || t == TypModeluZadania::Rama3D || t == TypModeluZadania::Powloka ||
         t == TypModeluZadania::PowlokaZebra;
}

namespace {

// The picked numbers that name existing nodes, each once.
std::vector<std::int32_t> WezlyZbioru(const Edytor& e) {
  std::vector<std::int32_t> w;
  const auto n = static_cast<std::int32_t>(e.WspolrzedneWezlow.size());
  for (std::int32_t k : e.ZbiorWyboru)
    if (k >= 1 && k <= n && std::find(w.begin(), w.end(), k) == w.end()) w.push_back(k);
  return w;
}

// Models drawn in the X-Z plane, whose normal is Y (the others in the X-Y
// plane have Z as their normal).
bool ModelWPionie(TypModeluZadania t) {
  return t == TypModeluZadania::KrataPlaska || t == TypModeluZadania::BelkaProsta ||
         t == TypModeluZadania::RamaPlaska;
}

// The point one metre off p along the normal of a plane model, taken so
// that a positive turn about p towards it is clockwise on the sketch (z up
// in the X-Z models, y up in the X-Y ones).
TPunkt3 NaNormalnej(const Edytor& e, const TPunkt3& p) {
  return ModelWPionie(e.TypModelu()) ? TPunkt3{p.x, p.y - 1, p.z} : TPunkt3{p.x, p.y, p.z + 1};
}

TPunkt3 Punkt(const TWezel& w) { return {w.x, w.y, w.z}; }

void Ustaw(TWezel& w, const TPunkt3& p) {
  w.x = p.x;
  w.y = p.y;
  w.z = p.z;
}

TPunkt3 Os(const TMacierz3& m, int k) { return {m[0][k], m[1][k], m[2][k]}; }

double Skalar(const TPunkt3& a, const TPunkt3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Writes the nodes (and the plane elements when asked), then the undo step.
void ZapiszWezlyIKrok(Edytor& e, bool plaskie) {
  e.Naglowek().ModelZmieniony = 1;
  if (!ZapiszWezly(e).empty()) return;  // the writer has shown its message
  if (plaskie && !ZapiszPlaskie(e).empty()) return;
  ZapiszNaglowekZadania(e);
  ZapamietajKrok(e);
}

}  // namespace

bool UlozPiecioweWezla(Edytor& e, std::int32_t n) {
  std::vector<std::int32_t>& bledne = e.Obliczenia.BledneElementy;
  bool zmienione = false;
  for (std::size_t i = 0; i < e.ElementyPlaskie.size() && !bledne.empty(); ++i) {
    std::int32_t* el = e.ElementyPlaskie[i].Wezly;
    if (el[4] <= 0 || el[0] <= 0 || std::none_of(el, el + 5, [n](std::int32_t k) { return std::abs(k) == n; }))
      continue;
    std::int32_t w[5];
    for (int k = 0; k < 5; ++k) w[k] = std::abs(el[k]);
    const auto numer = static_cast<std::int32_t>(i + 1);
    const auto gdzie = std::find(bledne.begin(), bledne.end(), numer);
    if (UlozPiatyWezel(e, w) < 0) {
      if (gdzie == bledne.end()) bledne.push_back(numer);
      continue;
    }
    std::copy(w, w + 5, el);
    if (gdzie != bledne.end()) bledne.erase(gdzie);
    zmienione = true;
  }
  if (zmienione) e.Naglowek().ModelZmieniony = 1;
  return zmienione;
}

bool PrzesunWezly(Edytor& e, const TPrzesuniecieWezlow& p) {
  const std::vector<std::int32_t> wezly = WezlyZbioru(e);
  if (wezly.empty()) return true;
  if (!PrzesunListeWezlow(e, wezly, p, false)) return false;
  ZapiszWezlyIKrok(e, false);
  return true;
}

std::vector<std::int32_t> ListaPrzesuwanych(const Edytor& e, const std::vector<std::int32_t>& wezly) {
  std::vector<std::int32_t> lista;
  const auto n = static_cast<std::int32_t>(e.WspolrzedneWezlow.size());
  for (std::int32_t k : wezly)
    if (k >= 1 && k <= n && std::find(lista.begin(), lista.end(), k) == lista.end()) lista.push_back(k);
  const TypModeluZadania t = e.TypModelu();
  const bool plaski = t == TypModeluZadania::OsiowaSymetria || t == TypModeluZadania::Tarcza || t == TypModeluZadania::Plyta;
  if (!plaski || lista.size() < 2 || !e.zadanie.Pliki.POD.Istnieje()) return lista;
  for (const TPodpora& s : e.PodporyWezlow) {
    auto it = std::find(lista.begin(), lista.end(), s.Wezel);
    if (it != lista.end()) *it = -*it;
  }
  return lista;
}

bool WszystkieWezly(const Edytor& e, const std::vector<std::int32_t>& lista) {
  const auto n = static_cast<std::int32_t>(e.WspolrzedneWezlow.size());
  std::vector<std::uint8_t> jest(n, 0);
  for (std::int32_t k : lista)
    if (std::abs(k) >= 1 && std::abs(k) <= n) jest[std::abs(k) - 1] = 1;
  return n > 0 && std::count(jest.begin(), jest.end(), 1) == n;
}

TOdniesieniaPrzesuwu OdniesieniaPrzesuwu(const Edytor& e, const std::vector<std::int32_t>& lista) {
  TOdniesieniaPrzesuwu o;
  const TypModeluZadania t = e.TypModelu();
  const bool rama = t == TypModeluZadania::RamaPlaska || t == TypModeluZadania::Ruszt || t == TypModeluZadania::Rama3D ||
                    (t == TypModeluZadania::Powloka && e.LiczbaPretow() > 0);
  if (!rama) return o;
  const auto n = static_cast<std::int32_t>(e.WspolrzedneWezlow.size());
  std::vector<std::uint8_t> ruch(n + 1, 0);
  for (std::int32_t k : lista)
    if (std::abs(k) >= 1 && std::abs(k) <= n) ruch[std::abs(k)] = 1;
  auto z = [&](std::int32_t w) { return w >= 1 && w <= n && ruch[w]; };
  for (std::size_t b = 0; b < e.ElementyPretowe.size(); ++b) {
    const TPret& p = e.ElementyPretowe[b];
    if (p.Wezel1 <= 0 || p.WektorKIE <= 0) continue;
    const int konce = (z(p.Wezel1) ? 1 : 0) + (z(p.Wezel2) ? 1 : 0);
    if (konce == 2 && std::find(o.Punkty.begin(), o.Punkty.end(), p.WektorKIE) == o.Punkty.end())
      o.Punkty.push_back(p.WektorKIE);
    if (konce == 1) o.PretyDoSprawdzenia.push_back(static_cast<std::int32_t>(b + 1));
  }
  return o;
}

void KrokPrzesuniecia(Edytor& e, const std::vector<std::int32_t>& lista, std::size_t indeks, bool bezPodpor,
                      const std::vector<std::int32_t>& punkty, const TPunkt3& d) {
  const auto n = static_cast<std::int32_t>(e.WspolrzedneWezlow.size());
  const bool osiowy = e.TypModelu() == TypModeluZadania::OsiowaSymetria;
  for (std::size_t i = 0; i < lista.size(); ++i) {
    if (indeks != 0 && i + 1 != indeks) continue;
    if (bezPodpor && lista[i] < 0) continue;
    const std::int32_t k = std::abs(lista[i]);
    if (k < 1 || k > n) continue;
    TWezel& w = e.WspolrzedneWezlow[k - 1];
    // A node on the least radius of an axisymmetric model keeps its radius.
    if (!(osiowy && std::fabs(w.x - e.PromienMinimalny) <= e.Naglowek().Odchylka)) w.x += d.x;
    w.y += d.y;
    w.z += d.z;
  }
  if (indeks != 0) return;
  for (std::int32_t v : punkty)
    if (v >= 1 && v <= static_cast<std::int32_t>(e.WektoryKIE.size())) {
      TWektorOdniesienia& r = e.WektoryKIE[v - 1];
      r.x += d.x;
      r.y += d.y;
      r.z += d.z;
    }
}

bool PrzesunListeWezlow(Edytor& e, const std::vector<std::int32_t>& lista, const TPrzesuniecieWezlow& p, bool bezPodpor,
                        bool zPodkladem) {
  if (lista.empty()) return true;
  const bool wszystkie = WszystkieWezly(e, lista);
  if (e.TypModelu() == TypModeluZadania::OsiowaSymetria && wszystkie && p.Przyrosty && p.x != 0) {
    KomunikatEdytora(e, "UWAGA", "Węzły nie będą przesunięte", "Użyj opcji Węzły - Minimalny promień");
    return false;
  }
  const auto n = static_cast<std::int32_t>(e.WspolrzedneWezlow.size());
  const bool jeden = lista.size() == 1;
  for (std::int32_t k : lista) {
    // One node takes every typed coordinate, supported or not.
    if (bezPodpor && k < 0 && !jeden) continue;
    if (std::abs(k) < 1 || std::abs(k) > n) continue;
    TWezel& w = e.WspolrzedneWezlow[std::abs(k) - 1];
    if (p.Przyrosty) {
      w.x += p.x;
      w.y += p.y;
      w.z += p.z;
    } else {
      if (jeden || p.Ustaw[0]) w.x = p.x;
      if (jeden || p.Ustaw[1]) w.y = p.y;
      if (jeden || p.Ustaw[2]) w.z = p.z;
    }
  }
  if (!p.Przyrosty) return true;
  const TPunkt3 d{p.x, p.y, p.z};
  if (zPodkladem) PrzesunPodkladCAD(e, d);
  // The loads placed by points follow a move of the whole model.
  if (wszystkie) PrzesunSilyIDrogi(e, d);
  return true;
}

TPunkt3 PrzeksztalcWezel(const TMacierz3& m, bool lustro, const TPunkt3& a, const TPunkt3& q, double s, double c,
                         double t) {
  const TPunkt3 d{q.x - a.x, q.y - a.y, q.z - a.z};
  double l[3] = {Skalar(d, Os(m, 0)), Skalar(d, Os(m, 1)), Skalar(d, Os(m, 2))};
  if (lustro) {
    l[2] = -l[2];
  } else {
    const double l2 = l[1] * c + l[2] * s, l3 = -l[1] * s + l[2] * c;
    l[0] += t;
    l[1] = l2;
    l[2] = l3;
  }
  TPunkt3 r = a;
  for (int k = 0; k < 3; ++k) {
    r.x += l[k] * m[0][k];
    r.y += l[k] * m[1][k];
    r.z += l[k] * m[2][k];
  }
  return r;
}

int RzutSzkicu(const Edytor& e) {
  if (ModelPrzestrzenny(e.TypModelu())) return e.zadanie.Naglowek.RzutPlaski;
  return ModelWPionie(e.TypModelu()) ? 2 : 3;
}

TOsObrotu OsObrotu(const Edytor& e, const std::vector<TPunkt3>& punkty) {
  const TPunkt3 p1 = punkty.empty() ? TPunkt3{} : punkty[0];
  if (ModelPrzestrzenny(e.TypModelu())) {
    const TPunkt3 p2 = punkty.size() > 1 ? punkty[1] : p1;
    return {p1, p2, punkty.size() > 2 ? punkty[2] : p2};
  }
  return {p1, NaNormalnej(e, p1), {p1.x + 1, p1.y, p1.z}};
}

namespace {

// The point p turned rigidly about the axis of m at a: the local system of
// the axis and any point off it serves, as the turn does not depend on it.
TPunkt3 Obroc(const TMacierz3& m, const TPunkt3& a, const TPunkt3& p, double s, double c) {
  return PrzeksztalcWezel(m, false, a, p, s, c, 0);
}

// A rigid turn of a whole plate model turns what is tied to its nodes'
// directions: a support with its own direction has its angle decreased; the
// other supports get (or turn) a nodal system of angles, or have the
// directional point of their nodal system turned.
void ObrocPodporyIUklady(Edytor& e, const TMacierz3& m, const TPunkt3& a, double kat, double s, double c) {
  PlikiZadania& pl = e.Pliki();
  if (e.PodporyWezlow.empty()) static_cast<void>(CzytajRekordy(pl.POD, e.PodporyWezlow));  // read only: a damaged file gives its whole records
  std::vector<TUkladWezla>& uklady = e.UkladyWezlowZadania;
  uklady.clear();
  if (pl.KIW.Istnieje()) static_cast<void>(OdczytUdany(e, pl.KIW, pl.KIW.CzytajWszystkie(uklady)));  // after its message the whole records go on
  for (TPodpora& p : e.PodporyWezlow) {
    if (p.Wezel <= 0) continue;
    if (p.Scienna != 0) {
      p.Kat = static_cast<float>(p.Kat - kat);
      continue;
    }
    auto u = std::find_if(uklady.begin(), uklady.end(), [&](const TUkladWezla& k) { return k.Wezel == p.Wezel; });
    if (u == uklady.end()) {
      TUkladWezla nowy{};
      nowy.Wezel = p.Wezel;
      nowy.Rodzaj = RodzajUkladuWezla::Katy;
      nowy.KatZ = static_cast<float>(-kat);
      uklady.push_back(nowy);
    } else if (u->Rodzaj == RodzajUkladuWezla::Katy) {
      u->KatZ = static_cast<float>(u->KatZ - kat);
    } else {
      const TPunkt3 q = Obroc(m, a, {u->Punkt1[0], u->Punkt1[1], u->Punkt1[2]}, s, c);
      u->Punkt1[0] = q.x;
      u->Punkt1[1] = q.y;
      u->Punkt1[2] = q.z;
    }
  }
  PrzepiszPodpory(e);
  if (!uklady.empty()) static_cast<void>(ZapisUdany(e, pl.KIW, pl.KIW.ZapiszWszystkie(uklady)));  // its message is shown
}

// The lines of the CAD underlay turned like the nodes: their two
// coordinates are the model's plane coordinates (x and the sketch's up
// axis), the third 0.
void ObrocPodklad(Edytor& e, const TMacierz3& m, const TPunkt3& a, double s, double c) {
  const PlikZadania& cad = e.Pliki().CAD;
  std::vector<TLiniaCAD> linie;
  if (!CzytajRekordy(cad, linie)) return;
  const bool pion = ModelWPionie(e.TypModelu());
  auto obroc = [&](double& u, double& v) {
    const TPunkt3 q = Obroc(m, a, pion ? TPunkt3{u, 0, v} : TPunkt3{u, v, 0}, s, c);
    u = q.x;
    v = pion ? q.z : q.y;
  };
  for (TLiniaCAD& l : linie) {
    obroc(l.x1, l.y1);
    obroc(l.x2, l.y2);
  }
  static_cast<void>(ZapisUdany(e, cad, cad.ZapiszWszystkie(linie)));  // its message is shown
}

}  // namespace

void KrokObrotu(Edytor& e, const std::vector<std::int32_t>& wezly, const TOsObrotu& os, SposobObrotu sposob,
                double kat, bool zPodkladem) {
  const auto n = static_cast<std::int32_t>(e.WspolrzedneWezlow.size());
  std::vector<std::int32_t> lista;
  for (std::int32_t k : wezly)
    if (k >= 1 && k <= n) lista.push_back(k);
  if (lista.empty() || kat == 0) return;
  const double a = kat * std::numbers::pi / 180;
  TMacierz3 m{};
  if (sposob == SposobObrotu::Promien) {
    // The system of the axis and the first node off it.
    bool jest = false;
    for (std::int32_t k : lista)
      if ((jest = NormalnaTrojkata(os.p1, os.p2, Punkt(e.WspolrzedneWezlow[k - 1]), m))) break;
    if (!jest) return;
    for (std::int32_t k : lista) {
      TWezel& w = e.WspolrzedneWezlow[k - 1];
      Ustaw(w, Obroc(m, os.p1, Punkt(w), std::sin(a), std::cos(a)));
    }
    std::vector<std::uint8_t> obrocone(n, 0);
    for (std::int32_t k : lista) obrocone[k - 1] = 1;
    const bool wszystkie = std::count(obrocone.begin(), obrocone.end(), 1) == n;
    if (wszystkie && e.TypModelu() == TypModeluZadania::Plyta && e.Pliki().POD.Istnieje())
      ObrocPodporyIUklady(e, m, os.p1, kat, std::sin(a), std::cos(a));
    if (zPodkladem) ObrocPodklad(e, m, os.p1, std::sin(a), std::cos(a));
    return;
  }
  if (!NormalnaTrojkata(os.p1, os.p2, os.p3, m)) return;
  const TPunkt3 e1 = Os(m, 0), e2 = Os(m, 1), e3 = Os(m, 2);
  for (std::int32_t k : lista) {
    TWezel& w = e.WspolrzedneWezlow[k - 1];
    const TPunkt3 d{w.x - os.p1.x, w.y - os.p1.y, w.z - os.p1.z};
    const double l1 = Skalar(d, e1);
    double l2 = Skalar(d, e2), l3 = Skalar(d, e3);
    if (!(std::sqrt(l2 * l2 + l3 * l3) > 0)) continue;  // on the axis
    // The node's own angle plus the step each time: a node kept at x and
    // turned past 90 degrees goes through infinity to the other side.
    const double t = std::atan2(l3, l2) + a;
    if (sposob == SposobObrotu::ZachowajL2) {
      if (std::fabs(t) != std::numbers::pi / 2) l3 = l2 * std::sin(t) / std::cos(t);
    } else if (t != 0) {
      l2 = l3 * std::cos(t) / std::sin(t);
    }
    Ustaw(w, {os.p1.x + l1 * e1.x + l2 * e2.x + l3 * e3.x, os.p1.y + l1 * e1.y + l2 * e2.y + l3 * e3.y,
              os.p1.z + l1 * e1.z + l2 * e2.z + l3 * e3.z});
  }
}

void ZakonczObrot(Edytor& e) { ZapiszWezlyIKrok(e, false); }

void ObrocWezly(Edytor& e, const TPunkt3& p1, const TPunkt3& p2, double kat) {
  const std::vector<std::int32_t> wezly = WezlyZbioru(e);
  if (wezly.empty() || kat == 0) return;
  KrokObrotu(e, wezly, OsObrotu(e, {p1, p2}), SposobObrotu::Promien, kat, false);
  ZapiszWezlyIKrok(e, false);
}

bool LustroProstopadle(Edytor& e, const TPunkt3& p1, const TPunkt3& p2, TPunkt3& p3) {
  TMacierz3 m{};
  if (!NormalnaTrojkata(p1, p2, p3, m)) {
    KomunikatEdytora(e, "BŁĄD", "Trzy węzły na prostej", "");
    return false;
  }
  p3 = {p1.x + m[0][2], p1.y + m[1][2], p1.z + m[2][2]};
  return true;
}

bool OdbijWezly(Edytor& e, const TPunkt3& p1, const TPunkt3& p2, const TPunkt3& p3in, bool prostopadle) {
  const std::vector<std::int32_t> wezly = WezlyZbioru(e);
  if (wezly.empty()) return true;
  const bool przestrzenny = ModelPrzestrzenny(e.TypModelu());
  TPunkt3 p3 = przestrzenny ? p3in : NaNormalnej(e, p1);
  if (przestrzenny && prostopadle && !LustroProstopadle(e, p1, p2, p3)) return false;
  TMacierz3 m{};
  if (!NormalnaTrojkata(p1, p2, p3, m)) return false;
  for (std::int32_t k : wezly) {
    TWezel& w = e.WspolrzedneWezlow[k - 1];
    Ustaw(w, PrzeksztalcWezel(m, true, p1, Punkt(w), 0, 1, 0));
  }
  // A reflection turns elements over: their corners go round the other way
  // (a fifth node stays on the edge from the last corner back to the first).
  // The list of elements for which no order was found starts afresh.
  bool plaskie = false;
  std::vector<std::int32_t>& bledne = e.Obliczenia.BledneElementy;
  bledne.clear();
  if (ModelPlaski(e.TypModelu())) {
    for (std::size_t i = 0; i < e.ElementyPlaskie.size(); ++i) {
      const TElementPlaski& el = e.ElementyPlaskie[i];
      if (el.Wezly[0] <= 0) continue;
      bool zdegenerowany = false;
      if (GeometriaElementuPlaskiego(e, el.Wezly, zdegenerowany) >= 0) continue;
      UporzadkujElementPieciowezlowy(e, static_cast<std::int32_t>(i + 1));
      plaskie = true;
    }
  }
  ZapiszWezlyIKrok(e, plaskie);
  if (!bledne.empty() && e.Obliczenia.Okno.ListaBlednychElementow) e.Obliczenia.Okno.ListaBlednychElementow();
  return true;
}

}  // namespace qd6::edytor

namespace qd6::edytor {

namespace {

// Cuts bar k at node n: the piece at the bar's first node (at its second
// when odwrotnie) is a copy appended with all the bar's data, the bar keeps
// the other end; both are rigid at n.
void PrzetnijPret(Edytor& e, std::int32_t k, std::int32_t n, bool odwrotnie) {
  TPret& pret = e.ElementyPretowe[k - 1];
  TPret kopia = pret;
  if (!odwrotnie) {
    kopia.Wezel2 = n;
    kopia.Koniec2 = 0;
    pret.Wezel1 = n;
    pret.Koniec1 = 0;
  } else {
    kopia.Wezel1 = n;
    kopia.Koniec1 = 0;
    pret.Wezel2 = n;
    pret.Koniec2 = 0;
  }
  DopiszPret(e, kopia);
}

}  // namespace

bool WstawWezelNaPrecie(Edytor& e, double s, int kierunek) {
  StanEdycji& st = e.Edycja;
  const bool wezly = st.WyborWezlow, prety = st.WyborPretow;
  st.WyborWezlow = true;
  st.WyborPretow = false;
  WykonajWybor(e);
  st.WyborWezlow = wezly;
  st.WyborPretow = prety;
  std::vector<std::int32_t> lancuch;
  for (const TWezelNaOdcinku& w : st.ListaWezlowOdcinka) lancuch.push_back(w.Numer);
  e.ZbiorWyboru.clear();
  if (lancuch.size() < 2) return true;  // no segment to measure along
  const double zero = e.Naglowek().LiczbaMinimalna;  // the zero threshold
  std::vector<TPunkt3> p;
  for (std::int32_t n : lancuch) p.push_back(Punkt(e.WspolrzedneWezlow[n - 1]));
  const TPunkt3 d1{p[1].x - p[0].x, p[1].y - p[0].y, p[1].z - p[0].z};
  std::vector<double> C(lancuch.size(), 0.0);  // C[k]: length up to node k
  for (std::size_t k = 1; k < p.size(); ++k) {
    const TPunkt3 d{p[k].x - p[k - 1].x, p[k].y - p[k - 1].y, p[k].z - p[k - 1].z};
    C[k] = C[k - 1] + std::sqrt(Skalar(d, d));
  }
  if (kierunek >= 1 && kierunek <= 3) {
    // The distance given as a projection becomes a length along the chain.
    const double dk = std::fabs(kierunek == 1 ? d1.x : kierunek == 2 ? d1.y : d1.z);
    if (dk <= zero) {
      const char* os[] = {" (dx)", " (dy)", " (dz)"};
      KomunikatEdytora(e, "UWAGA", std::string("Źle wybrany kierunek") + os[kierunek - 1], "");
      return false;
    }
    s = s * C[1] / dk;
  }
  if (std::fabs(C[1]) < zero) {
    KomunikatEdytora(e, "UWAGA", "Pręt o zerowej długości", "");
    return false;
  }
  std::size_t odcinek = 0;  // the segment from node k - 1 to node k; 0 none
  if (std::fabs(s - C.back()) > 0.01) {
    if (lancuch.size() == 2) odcinek = s < C[1] ? 1 : 0;
    else
      for (std::size_t k = 1; k < C.size() && odcinek == 0; ++k)
        if (C[k - 1] <= s && s <= C[k]) odcinek = k;
  }
  if (odcinek == 0) {
    KomunikatEdytora(e, "UWAGA", "Wybrano za krótki odcinek", "");
    return false;
  }
  const std::int32_t a = lancuch[odcinek - 1], b = lancuch[odcinek];
  // The chain is taken straight: the point lies along its first segment.
  const double L1 = C[1];
  const TPunkt3 punkt{p[0].x + s * d1.x / L1, p[0].y + s * d1.y / L1, p[0].z + s * d1.z / L1};
  std::int32_t q = 0;
  for (std::int32_t k = 1; k <= e.LiczbaPretow(); ++k) {
    const TPret& pret = e.ElementyPretowe[k - 1];
    if ((pret.Wezel1 == a && pret.Wezel2 == b) || (pret.Wezel1 == b && pret.Wezel2 == a)) q = k;
  }
  if (q == 0) {
    KomunikatEdytora(e, "UWAGA", "Nie ma pręta do podziału", "");
    return false;
  }
  const std::int32_t m = e.LiczbaPretow();
  const std::int32_t n = DopiszWezel(e, punkt);
  e.UzyteWezly[n - 1] = 1;
  for (std::int32_t k = 1; k <= m; ++k) {
    const TPret& pret = e.ElementyPretowe[k - 1];
    const bool wprost = pret.Wezel1 == a && pret.Wezel2 == b, wstecz = pret.Wezel1 == b && pret.Wezel2 == a;
    if (wprost || wstecz) PrzetnijPret(e, k, n, wstecz);
  }
  PrzepiszDanePreta(e, q, m, e.LiczbaPretow());
  ZapiszGeometrieIKrok(e);
  return true;
}

namespace {

// The new bar of an extension: from node `start` to the node at `punkt`,
// with the picked bar's materials, sections and axis data and rigid ends.
void DodajPretZWzoru(Edytor& e, const TPret& wzor, std::int32_t start, const TPunkt3& punkt, bool zWektoremKIE) {
  const std::int32_t r = WezelWPunkcie(e, punkt);
  TPret nowy{};
  nowy.Wezel1 = start;
  nowy.Wezel2 = r;
  nowy.WektorKIE = zWektoremKIE ? wzor.WektorKIE : 0;
  nowy.ObrotPrzekroju = wzor.ObrotPrzekroju;
  nowy.Material = wzor.Material;
  nowy.Material2 = wzor.Material2;
  nowy.Przekroj = wzor.Przekroj;
  nowy.Przekroj2 = wzor.Przekroj2;
  nowy.WektorKIZ = wzor.WektorKIZ;
  nowy.KodOsi = wzor.KodOsi;
  if (!zWektoremKIE) {
    // A bar square to the picked one lies otherwise: a vertical one takes
    // its local axis along +X, a horizontal one along +Z.
    const TWezel& a = e.WspolrzedneWezlow[start - 1];
    const TWezel& b = e.WspolrzedneWezlow[r - 1];
    if (std::fabs(a.x - b.x) < 0.001 && std::fabs(a.y - b.y) < 0.001) nowy.KodOsi = 1;
    if (std::fabs(a.z - b.z) < 0.001) nowy.KodOsi = 3;
  }
  UstawPret(e, e.LiczbaPretow() + 1, nowy);
  ZapiszGeometrieIKrok(e);
}

}  // namespace

bool PrzedluzWybranyPret(Edytor& e, double dlugosc) {
  StanEdycji& st = e.Edycja;
  // The starter refuses the minimum length itself; "Nowa długość" may set it.
  if (dlugosc < DlugoscMinimalnaZadania(e.Naglowek())) {
    KomunikatEdytora(e, "UWAGA", "Za mała długość pręta", "");
    return false;
  }
  WykonajWybor(e);
  if (e.ZbiorWyboru.empty() || st.PunktyWyboru.size() < 2) return true;
  const std::int32_t b = e.ZbiorWyboru.front();
  const TPunktWyboru& w1 = st.PunktyWyboru[0];
  const TPunktWyboru& w2 = st.PunktyWyboru[1];
  const TPunkt3 d{w2.x - w1.x, w2.y - w1.y, w2.z - w1.z};
  const double ld = std::sqrt(Skalar(d, d));
  // The new bar starts at the node of the second point; a free point or a
  // point on itself gives no bar.
  const std::int32_t start = w2.Numer;
  if (ld <= 0 || start <= 0 || b < 1 || b > e.LiczbaPretow()) return true;
  DodajPretZWzoru(e, e.ElementyPretowe[b - 1], start,
                  {w2.x + dlugosc * d.x / ld, w2.y + dlugosc * d.y / ld, w2.z + dlugosc * d.z / ld}, true);
  return true;
}

bool DodajPretProstopadly(Edytor& e, double dlugosc, int kierunek) {
  StanEdycji& st = e.Edycja;
  WykonajWybor(e);
  if (e.ZbiorWyboru.empty() || st.PunktyWyboru.size() < 2) return true;
  const std::int32_t b = e.ZbiorWyboru.front();
  const TPunktWyboru& w1 = st.PunktyWyboru[0];
  const TPunktWyboru& w2 = st.PunktyWyboru[1];
  const std::int32_t start = w2.Numer;
  if (start <= 0 || b < 1 || b > e.LiczbaPretow()) return true;
  const TPunkt3 p1{w1.x, w1.y, w1.z}, p2{w2.x, w2.y, w2.z};
  const double zero = e.Naglowek().LiczbaMinimalna;
  const bool pionowo = kierunek == 3 || kierunek == 4;
  if (pionowo && std::fabs(p2.x - p1.x) <= zero && std::fabs(p2.y - p1.y) <= zero) {
    KomunikatEdytora(e, "UWAGA", "Wybrano pręt pionowy", "Można go przedłużyć");
    return false;
  }
  // The third point of the bar's frame: the third picked point in the
  // spatial view, otherwise the bar's end raised off the projection plane
  // (sideways) or lifted (up and down).
  const int rzut = RzutSzkicu(e);
  TPunkt3 t = rzut == 0 && st.PunktyWyboru.size() > 2
                  ? TPunkt3{st.PunktyWyboru[2].x, st.PunktyWyboru[2].y, st.PunktyWyboru[2].z}
                  : p2;
  if (pionowo) t.z += 1;
  else if (rzut == 1) t.x += 1;
  else if (rzut == 2) t.y += 1;
  else if (rzut == 3) t.z += 1;
  TMacierz3 m{};
  if (!NormalnaTrojkata(p1, p2, t, m)) return true;
  const TPunkt3 e2 = Os(m, 1), e3 = Os(m, 2);
  TPunkt3 o;
  if (pionowo) {
    o = e2;
    if (kierunek == 4) dlugosc = -dlugosc;
  } else if (rzut == 0) {
    o = e2;  // left is towards the third point
    if (kierunek == 1) dlugosc = -dlugosc;
  } else {
    o = e3;
    const double sigma = rzut == 1 ? 1 : -1;
    dlugosc *= kierunek == 1 ? sigma : -sigma;
  }
  DodajPretZWzoru(e, e.ElementyPretowe[b - 1], start,
                  {p2.x + dlugosc * o.x, p2.y + dlugosc * o.y, p2.z + dlugosc * o.z}, false);
  return true;
}

void PodzielPretyLinia(Edytor& e) {
  const std::vector<TPunktWyboru>& pw = e.Edycja.PunktyWyboru;
  if (pw.size() < 2) return;
  const TPunkt3 p1{pw[0].x, pw[0].y, pw[0].z}, p2{pw[1].x, pw[1].y, pw[1].z};
  const double tol = e.Naglowek().Odchylka;
  const std::int32_t m = e.LiczbaPretow();
  for (std::int32_t k = 1; k <= m; ++k) {
    const TPret& pret = e.ElementyPretowe[k - 1];
    if (pret.Wezel1 <= 0 || k > static_cast<std::int32_t>(e.WidocznePrety.size()) || !e.WidocznePrety[k - 1])
      continue;
    const TPunkt3 n1 = Punkt(e.WspolrzedneWezlow[pret.Wezel1 - 1]), n2 = Punkt(e.WspolrzedneWezlow[pret.Wezel2 - 1]);
    // The frame of the line and the bar's first node: the bar must lie in
    // its plane and have its ends on both sides of the line, neither on it.
    TMacierz3 r{};
    if (!NormalnaTrojkata(p1, p2, n1, r)) continue;
    const TPunkt3 d1{n1.x - p1.x, n1.y - p1.y, n1.z - p1.z}, d2{n2.x - p1.x, n2.y - p1.y, n2.z - p1.z};
    if (std::fabs(Skalar(d2, Os(r, 2))) >= tol) continue;
    const double s1 = Skalar(d1, Os(r, 0)), w1 = Skalar(d1, Os(r, 1));
    const double s2 = Skalar(d2, Os(r, 0)), w2 = Skalar(d2, Os(r, 1));
    if (!(std::fabs(w1) > tol && std::fabs(w2) > tol && w1 * w2 < 0)) continue;
    const double t = (w1 * s2 - w2 * s1) / (w1 - w2);
    const TPunkt3 e1 = Os(r, 0);
    const std::int32_t n = DopiszWezel(e, {p1.x + t * e1.x, p1.y + t * e1.y, p1.z + t * e1.z});
    e.UzyteWezly[n - 1] = 1;
    PrzetnijPret(e, k, n, false);
    PrzepiszDanePreta(e, k, e.LiczbaPretow() - 1, e.LiczbaPretow());
  }
  if (e.LiczbaPretow() > m) ZapiszGeometrieIKrok(e);
}

}  // namespace qd6::edytor
