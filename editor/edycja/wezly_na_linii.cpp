#include "editor/edycja/wezly_na_linii.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "editor/edycja/edycja.h"
#include "editor/edytor.h"

namespace qd6::edytor {

namespace {

double Skladowa(const TPunkt3& p, int os) { return os == 0 ? p.x : os == 1 ? p.y : p.z; }
double& Skladowa(TWezel& w, int os) { return os == 0 ? w.x : os == 1 ? w.y : w.z; }
TPunkt3 Punkt(const TWezel& w) { return {w.x, w.y, w.z}; }
bool Rowne(const TWezel& w, const TPunkt3& p) { return w.x == p.x && w.y == p.y && w.z == p.z; }

bool Istnieje(const Edytor& e, std::int32_t n) { return n >= 1 && n <= e.LiczbaWezlow(); }

}  // namespace

std::vector<std::int32_t> UstawWezlyNaProstej(Edytor& e, const TPunkt3& p1, const TPunkt3& p2, TrybUstawienia& tryb,
                                              const std::vector<std::int32_t>& wezly) {
  const TPunkt3 d = Roznica(p2, p1);
  const double l = Dlugosc(d);
  if (l == 0) return {};
  const TPunkt3 e1{d.x / l, d.y / l, d.z / l};
  ZaznaczUzyteWezly(e);
  // Unused nodes and nodes on the line's own points stay; the others keep
  // their projection on the line as the key of equal spacing.
  struct Wezel {
    std::int32_t n;
    double klucz;
  };
  std::vector<Wezel> lista;
  for (std::int32_t n : wezly) {
    if (!Istnieje(e, n) || e.UzyteWezly[n - 1] == 0) continue;
    const TWezel& w = e.WspolrzedneWezlow[n - 1];
    if (Rowne(w, p1) || Rowne(w, p2)) continue;
    lista.push_back({n, Iloczyn(e1, Roznica(Punkt(w), p1))});
  }
  // A coordinate the line does not change along cannot place a node.
  const int os = static_cast<int>(tryb) - 1;
  if (os >= 0 && os <= 2 && std::fabs(Skladowa(p2, os) - Skladowa(p1, os)) < 1e-6) tryb = TrybUstawienia::Prostopadle;
  if (tryb == TrybUstawienia::Rowno)
    std::stable_sort(lista.begin(), lista.end(), [](const Wezel& a, const Wezel& b) { return a.klucz < b.klucz; });
  const double czesci = static_cast<double>(lista.size() + 1);
  std::vector<std::int32_t> ustawione;
  for (std::size_t k = 0; k < lista.size(); ++k) {
    TWezel& w = e.WspolrzedneWezlow[lista[k].n - 1];
    double m = 0;  // the node's place as a fraction of p1–p2 (or metres along e1)
    switch (tryb) {
      case TrybUstawienia::Rowno:
        m = static_cast<double>(k + 1) / czesci;
        break;
      case TrybUstawienia::TeSameX:
      case TrybUstawienia::TeSameY:
      case TrybUstawienia::TeSameZ:
        m = (Skladowa(Punkt(w), os) - Skladowa(p1, os)) / (Skladowa(p2, os) - Skladowa(p1, os));
        break;
      case TrybUstawienia::Prostopadle:
        m = lista[k].klucz / l;
        break;
    }
    w.x = p1.x + m * d.x;
    w.y = p1.y + m * d.y;
    w.z = p1.z + m * d.z;
    ustawione.push_back(lista[k].n);
  }
  return ustawione;
}

bool OkragZTrzechPunktow(const TPunkt3& p1, const TPunkt3& p2, const TPunkt3& p3, TLukWezlow& luk) {
  TMacierz3 cieciwa{};
  TLukWezlow l;
  if (!SrodekLuku(p1, p2, p3, l.Srodek, l.Promien, cieciwa)) return false;
  if (!NormalnaTrojkata(l.Srodek, p1, p2, l.M)) return false;
  const TPunkt3 c3 = Roznica(p3, l.Srodek);
  l.Kat = std::atan2(Iloczyn(Kolumna(l.M, 1), c3), Iloczyn(Kolumna(l.M, 0), c3));
  if (l.Kat < 0) l.Kat += 2 * M_PI;
  l.Punkty[0] = p1, l.Punkty[1] = p2, l.Punkty[2] = p3;
  luk = l;
  return true;
}

namespace {

// The global axis along which a node is moved onto the circle: one lying in
// the arc's plane when that plane is square to a global axis (a later
// condition overrides an earlier one); -1 when none.
int OsPrzesuniecia(const TPunkt3 p[3], TrybUstawienia tryb) {
  auto wspolna = [&](int os) {
    for (int i = 0; i < 3; ++i)
      if (std::fabs(Skladowa(p[i], os) - Skladowa(p[2], os)) > 1e-6) return false;
    return true;
  };
  int a = -1;
  if (wspolna(2)) a = tryb == TrybUstawienia::TeSameY ? 0 : 1;
  if (wspolna(1)) a = tryb == TrybUstawienia::TeSameZ ? 0 : 2;
  if (wspolna(0)) a = tryb == TrybUstawienia::TeSameZ ? 1 : 2;
  return a;
}

// Node w moved along axis a until its distance from the centre is R: the
// first move by the whole difference, then steps that turn back at half
// the size each time the error grows.
void NaOkragWzdluzOsi(TWezel& w, const TLukWezlow& luk, int a) {
  auto blad = [&] { return luk.Promien - Dlugosc(Roznica(Punkt(w), luk.Srodek)); };
  double f = blad();
  Skladowa(w, a) += f;
  if (std::fabs(f) <= 1e-6) return;
  double e = std::fabs(blad());
  for (int i = 0; i < 32001 && std::fabs(f) >= 1e-6; ++i) {
    Skladowa(w, a) += f;
    const double e2 = std::fabs(blad());
    if (e2 > e) f = -f / 2;
    e = e2;
  }
}

}  // namespace

void UstawWezlyNaLuku(Edytor& e, const TLukWezlow& luk, TrybUstawienia tryb, const std::vector<std::int32_t>& wezly) {
  const TPunkt3 e1 = Kolumna(luk.M, 0), e2 = Kolumna(luk.M, 1);
  auto naLuku = [&](TWezel& w, double t) {
    const double c = luk.Promien * std::cos(t), s = luk.Promien * std::sin(t);
    w.x = luk.Srodek.x + c * e1.x + s * e2.x;
    w.y = luk.Srodek.y + c * e1.y + s * e2.y;
    w.z = luk.Srodek.z + c * e1.z + s * e2.z;
  };
  const int os = OsPrzesuniecia(luk.Punkty, tryb);
  const std::size_t n = wezly.size();
  for (std::size_t k = 0; k < n; ++k) {
    if (!Istnieje(e, wezly[k])) continue;
    TWezel& w = e.WspolrzedneWezlow[wezly[k] - 1];
    switch (tryb) {
      case TrybUstawienia::Prostopadle: {
        const TPunkt3 r = Roznica(Punkt(w), luk.Srodek);
        naLuku(w, std::atan2(Iloczyn(e2, r), Iloczyn(e1, r)));
        break;
      }
      case TrybUstawienia::Rowno:
        naLuku(w, n > 1 ? luk.Kat * static_cast<double>(k) / static_cast<double>(n - 1) : 0);
        break;
      default:
        if (os >= 0) NaOkragWzdluzOsi(w, luk, os);
        break;
    }
  }
}

std::vector<std::int32_t> UstawWezlyNaLukuAutomatycznie(Edytor& e, const TLukWezlow& luk, TrybUstawienia tryb,
                                                        double t) {
  ZaznaczUzyteWezly(e);
  const TPunkt3 e1 = Kolumna(luk.M, 0), e2 = Kolumna(luk.M, 1), e3 = Kolumna(luk.M, 2);
  std::vector<std::pair<double, std::int32_t>> znalezione;
  for (std::int32_t n = 1; n <= e.LiczbaWezlow(); ++n) {
    if (static_cast<std::size_t>(n) > e.UzyteWezly.size() || e.UzyteWezly[n - 1] == 0) continue;
    const TPunkt3 r = Roznica(Punkt(e.WspolrzedneWezlow[n - 1]), luk.Srodek);
    const double a = Iloczyn(e1, r), b = Iloczyn(e2, r), c = Iloczyn(e3, r);
    if (std::fabs(c) >= t || std::fabs(luk.Promien - std::hypot(a, b)) >= t) continue;
    double kat = std::atan2(b, a);
    if (kat < -0.001) kat += 2 * std::numbers::pi;
    else if (kat < 0) kat = -kat;
    if (kat < luk.Kat) znalezione.emplace_back(kat, n);
  }
  // The first node found is not placed.
  if (!znalezione.empty()) znalezione.erase(znalezione.begin());
  std::stable_sort(znalezione.begin(), znalezione.end(),
                   [](const auto& x, const auto& y) { return x.first < y.first; });
  std::vector<std::int32_t> wezly;
  for (const auto& [kat, n] : znalezione) wezly.push_back(n);
  UstawWezlyNaLuku(e, luk, tryb, wezly);
  return wezly;
}

bool KierunekProstej(const Edytor& e, const TPunkt3& l1, const TPunkt3& l2, const std::vector<std::int32_t>& wezly,
                     TPunkt3& kierunek) {
  for (std::int32_t n : wezly) {
    if (!Istnieje(e, n)) continue;
    TMacierz3 m{};
    if (!NormalnaTrojkata(l1, l2, Punkt(e.WspolrzedneWezlow[n - 1]), m)) continue;
    kierunek = Kolumna(m, 0);
    return true;
  }
  return false;
}

void PrzesunWzdluz(Edytor& e, const TPunkt3& kierunek, const std::vector<std::int32_t>& wezly, double d) {
  for (std::int32_t n : wezly) {
    if (!Istnieje(e, n)) continue;
    TWezel& w = e.WspolrzedneWezlow[n - 1];
    w.x += d * kierunek.x;
    w.y += d * kierunek.y;
    w.z += d * kierunek.z;
  }
}

}  // namespace qd6::edytor
