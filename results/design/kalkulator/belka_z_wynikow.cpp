// The hand-off of a chain of bars to the RC member calculator, built from
// the results program's state: chain, section, concrete, supports, places
// and, per place, the forces of every variant reduced to the records the
// calculator reads.
#include "results/design/kalkulator/belka_z_wynikow.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <set>

#include "common/klasy_betonu.h"
#include "common/liczby.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_podpor.h"
#include "common/rekordy_przekroju.h"
#include "common/rekordy_wynikow.h"
#include "common/zadanie.h"
#include "results/design/kalkulator/okno_danych.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"
#include "results/miejsce_preta.h"
#include "results/obwiednia.h"
#include "results/przemieszczenia.h"
#include "results/sily_pretow.h"

namespace qd6::zelbet {

using wyniki::Komunikat;
using wyniki::Wyniki;

namespace {

std::size_t U(std::int64_t i) { return static_cast<std::size_t>(i); }

// Material kinds of the .MAT record (byte 123).
constexpr TRodzajMaterialu RodzajBetonPN = TRodzajMaterialu::BetonPN2002, RodzajBetonEN = TRodzajMaterialu::BetonEN;

// The cube strength named by a concrete class index of the material record.
double KlasaBetonu(const TMaterial& m) {
  if (m.Rodzaj == RodzajBetonPN) return BetonPNB(m.Klasa) ? BetonPNB(m.Klasa)->FcKostka : 0;
  return BetonEN(m.Klasa) ? BetonEN(m.Klasa)->FckKostka : 0;
}

// A hinge at a bar end (codes 0 and 100 are plain ends).
bool Przegub(std::uint8_t kod) { return kod != 0 && kod != 100; }

// One place of the chain: where it lies, at which bar and where on the bar.
struct TMiejsce {
  double Polozenie = 0;
  std::int32_t Wezel = 0;  // the node at a bar end, 0 at an intermediate point
  std::int32_t Pret = 0;
  int MiejscePreta = 0;    // 0 start, 1 end, 2 at Odleglosc from the bar's first node
  double Odleglosc = 0;
  std::array<double, 2> UgiecieDlug{}, UgiecieCalk{};  // local y, z
};

class TBudowa {
 public:
  TBudowa(Wyniki& w, const TBelkaDoKalkulatora& b) : w(w), b(b) {}

  bool Zbuduj(TDaneBelki& belka, std::vector<TDaneMiejsca>& miejsca);

 private:
  Wyniki& w;
  const TBelkaDoKalkulatora& b;
  std::vector<std::int32_t> lancuch;
  std::vector<std::int32_t> wezly;  // the chain's nodes, in order
  std::vector<TPodporaBelki> podpory;
  std::vector<TMiejsce> miejsca_;
  std::string opis;

  const TPret& Pret(std::int32_t p) const { return w.ElementyPretowe[U(p - 1)]; }
  bool Wspolny(std::int32_t a, std::int32_t b2, bool tylkoNumery) const {
    return a == b2 || (!tylkoNumery && wyniki::WezlyPokrywajaSie(w, a, b2));
  }
  bool Lancuch();
  bool Przekroj(TDaneBelki& belka);
  bool CzytajOpis(std::int32_t numer, std::vector<TRekordPrzekrojuPlik>& rek) const;
  bool Podpory();
  void Miejsca();
  void Ugiecia(std::int32_t wariant, bool calkowite);
  std::vector<wyniki::Sily6> SilyMiejsca(const TMiejsce& m) const;
  double ZMnoznikiem(bool udzial, std::int32_t v, double x) const;
};

bool TBudowa::Lancuch() {
  const std::int32_t N = static_cast<std::int32_t>(w.ElementyPretowe.size());
  for (std::int32_t p : b.Prety)
    if (p < 1 || p > N || Pret(p).Wezel1 < 0) return false;
  if (b.Prety.empty()) return false;
  if (!wyniki::SprawdzTenSamPrzekroj(w, b.Prety, [this](std::int32_t p) { return Pret(p).Przekroj; })) return false;
  // With hinges in the model a joint counts only when the bars share the
  // node itself (a hinge lies between two nodes at one place).
  bool przeguby = false;
  for (const TPret& p : w.ElementyPretowe)
    if (p.Wezel1 >= 0 && (Przegub(p.Koniec1) || Przegub(p.Koniec2))) przeguby = true;
  const TPret& p0 = Pret(b.Prety[0]);
  std::int32_t wezel = b.WezelPoczatkowy;
  if (wezel == 0) {
    wezel = p0.Wezel1;
    if (b.Prety.size() > 1) {
      const TPret& p1 = Pret(b.Prety[1]);
      if (Wspolny(p0.Wezel1, p1.Wezel1, przeguby) || Wspolny(p0.Wezel1, p1.Wezel2, przeguby)) wezel = p0.Wezel2;
    }
  }
  // The chain runs while every bar meets the node where the last one ended.
  wezly = {wezel};
  for (std::int32_t p : b.Prety) {
    const TPret& r = Pret(p);
    std::int32_t dalej;
    if (Wspolny(r.Wezel1, wezel, przeguby))
      dalej = r.Wezel2;
    else if (Wspolny(r.Wezel2, wezel, przeguby))
      dalej = r.Wezel1;
    else
      break;
    lancuch.push_back(p);
    wezly.push_back(dalej);
    wezel = dalej;
  }
  if (lancuch.empty()) return false;
  for (std::int32_t p : lancuch)
    if (!(wyniki::DlugoscPreta(w, p) > 0)) {
      Komunikat(w, "UWAGA", "Pręt " + std::to_string(p) + " ma zerową długość", "Nie wymiaruję takiego elementu");
      return false;
    }
  return true;
}

bool TBudowa::CzytajOpis(std::int32_t numer, std::vector<TRekordPrzekrojuPlik>& rek) const {
  const std::string sciezka = (w.Folder.empty() ? std::string() : w.Folder + "/") +
                              NazwaPlikuNumerowana(w.NazwaZadania, numer);
  const PlikZadania plik(sciezka, sizeof(TRekordPrzekrojuPlik));
  if (numer < 1 || plik.CzytajWszystkie(rek) != StanPliku::Ok || rek.empty()) {
    Komunikat(w, "BŁĄD", "Brak pliku z opisem przekroju: " + std::to_string(numer));
    return false;
  }
  return true;
}

bool TBudowa::Przekroj(TDaneBelki& belka) {
  const TPret& p = Pret(lancuch[0]);
  TMaterial m{};
  if (p.Material < 1 || w.Plik("MAT", sizeof(TMaterial)).Czytaj(p.Material - 1, m) != StanPliku::Ok) {
    Komunikat(w, "UWAGA", "Tego materiału nie wymiaruje");
    return false;
  }
  if (m.Rodzaj == TRodzajMaterialu::BetonPN84 || m.Rodzaj == TRodzajMaterialu::BetonPN99 ||
      m.Rodzaj == TRodzajMaterialu::BetonMostowy || m.Rodzaj == TRodzajMaterialu::BetonLekki) {
    Komunikat(w, "UWAGA", "Nie wymiaruje takiego betonu", "Zmień materiał");
    return false;
  }
  if (m.Rodzaj != RodzajBetonPN && m.Rodzaj != RodzajBetonEN) {
    Komunikat(w, "UWAGA", "Tego materiału nie wymiaruje");
    return false;
  }
  std::vector<TRekordPrzekrojuPlik> rek;
  if (!CzytajOpis(p.Przekroj, rek)) return false;
  belka = TDaneBelki{};
  belka.KlasaBetonu = KlasaBetonu(m);
  const TRekordPrzekrojuPlik& r = rek[0];
  auto T = [&](int i) { return wyniki::TekstNaLiczbe(w.Liczby, r.TekstyWymiarow[i].Tekst()); };
  const StronaPrzekroju rodzaj = r.RodzajPrzekroju();
  if (rodzaj == StronaPrzekroju::Zelbetowe) {
    // The reinforced-concrete page of the section program: texts in cm.
    belka.Wysokosc = T(0);
    belka.Szerokosc = T(1);
    belka.SkosPolkiGornej = T(2);
    belka.SkosPolkiDolnej = T(3);
    belka.SzerokoscPolkiGornej = T(4);
    belka.SzerokoscPolkiDolnej = T(5);
    belka.WysokoscPolkiGornej = T(6);
    belka.WysokoscPolkiDolnej = T(7);
  } else if (rodzaj == StronaPrzekroju::Uzebrowanie && rek.size() >= 3) {
    // The ribbing page: slab and rib of the second and third record, mm.
    const auto& w2 = rek[1].Parametry.WymiaryProfilu;
    const auto& w3 = rek[2].Parametry.WymiaryProfilu;
    belka.Wysokosc = (w2[0] + w3[0]) / 10;
    belka.Szerokosc = w3[3] / 10;
    belka.SzerokoscPolkiGornej = w2[3] / 10;
    belka.WysokoscPolkiGornej = w2[0] / 10;
  } else {
    if (!Komunikat(w, "PYTANIE", "Jest to przekrój żelbetowy?", "", "Tak", "Nie")) return false;
    belka.Szerokosc = T(1) / 10;
    belka.Wysokosc = T(0) / 10;
    if (belka.Szerokosc == 0 || belka.Wysokosc == 0) {
      Komunikat(w, "UWAGA", "To musi być prostokąt");
      return false;
    }
  }
  belka.WspolczynnikiWyboczenia[0] = belka.WspolczynnikiWyboczenia[1] = 1.0;
  return true;
}

bool TBudowa::Podpory() {
  podpory.clear();
  for (std::int32_t n : wezly) podpory.push_back({n, false, true, 0, 0});
  auto Ustaw = [&](std::int32_t wezelModelu) {
    const std::int32_t i =
        wezelModelu >= 1 && U(wezelModelu) < w.IndeksyWezlow.size() ? w.IndeksyWezlow[U(wezelModelu)] : 0;
    for (TPodporaBelki& p : podpory)
      if (i > 0 && p.Wezel == i) p.Podpora = true;
  };
  std::vector<TPodpora> pod;
  static_cast<void>(wyniki::CzytajPlik(w, w.Plik("POD", sizeof(TPodpora)), pod));  // its message is shown
  for (const TPodpora& r : pod) Ustaw(r.Wezel);
  std::vector<TOpisPodpory> ptx;
  static_cast<void>(wyniki::CzytajPlik(w, w.Plik("PTX", sizeof(TOpisPodpory)), ptx));  // its message is shown
  for (const TOpisPodpory& r : ptx) Ustaw(r.Wezel);

  // Bars that cross the chain: a support as wide as their section.
  const wyniki::Punkt3 a = w.WspolrzedneWezlow[U(wezly.front() - 1)], z = w.WspolrzedneWezlow[U(wezly.back() - 1)];
  const double L0 = std::hypot(z[0] - a[0], z[1] - a[1], z[2] - a[2]);
  const std::set<std::int32_t> wLancuchu(lancuch.begin(), lancuch.end());
  std::map<std::int32_t, std::pair<double, double>> szerokosci;  // by section number
  for (std::int32_t q = 1; q <= static_cast<std::int32_t>(w.ElementyPretowe.size()); ++q) {
    const TPret& r = Pret(q);
    if (r.Wezel1 < 0 || wLancuchu.count(q)) continue;
    const wyniki::Punkt3 k1 = w.WspolrzedneWezlow[U(r.Wezel1 - 1)], k2 = w.WspolrzedneWezlow[U(r.Wezel2 - 1)];
    const double L = std::hypot(k2[0] - k1[0], k2[1] - k1[1], k2[2] - k1[2]);
    bool rownolegly = !(L > 0);
    if (!rownolegly && L0 > 0) {
      rownolegly = true;
      for (int c = 0; c < 3; ++c)
        if (!(std::fabs(std::fabs(k2[c] - k1[c]) / L - std::fabs(z[c] - a[c]) / L0) < 1e-6)) rownolegly = false;
    }
    if (rownolegly) continue;
    for (TPodporaBelki& p : podpory) {
      const bool dotyka = Wspolny(r.Wezel1, p.Wezel, false) || Wspolny(r.Wezel2, p.Wezel, false);
      if (!dotyka) continue;
      p.Podpora = true;
      auto s = szerokosci.find(r.Przekroj);
      if (s == szerokosci.end()) {
        std::vector<TRekordPrzekrojuPlik> rek;
        if (!CzytajOpis(r.Przekroj, rek)) return false;
        double xmin = 1e20, xmax = -1e20;
        const int n = std::clamp(rek[0].LiczbaPunktow, 0, 37);
        for (int i = 0; i < n; ++i) {
          xmin = std::min(xmin, rek[0].Zarys[i].x);
          xmax = std::max(xmax, rek[0].Zarys[i].x);
        }
        if (n == 0) xmin = xmax = 0;
        s = szerokosci.emplace(r.Przekroj, std::make_pair(std::fabs(xmin) / 1000, xmax / 1000)).first;
      }
      p.OdlegloscPrzed = std::max(p.OdlegloscPrzed, s->second.first);
      p.OdlegloscZa = std::max(p.OdlegloscZa, s->second.second);
    }
  }
  // The nodes of plane elements carry the member too.
  for (const TElementPlaski& e : w.ElementyPlaskie)
    for (std::int32_t n : e.Wezly)
      for (TPodporaBelki& p : podpory)
        if (n > 0 && p.Wezel == n) p.Podpora = true;
  return true;
}

void TBudowa::Miejsca() {
  if (w.PunktyPosrednie.size() != w.ElementyPretowe.size()) wyniki::UtworzPunktyPosrednie(w);
  miejsca_.clear();
  double x0 = 0;
  for (std::size_t i = 0; i < lancuch.size(); ++i) {
    const std::int32_t p = lancuch[i];
    const TPret& r = Pret(p);
    const bool wzdluz = r.Wezel1 == wezly[i];
    const double L = wyniki::DlugoscPreta(w, p);
    const int n = w.PunktyPosrednie[U(p - 1)];
    miejsca_.push_back({x0, wezly[i], p, wzdluz ? 0 : 1, 0, {}, {}});
    for (int k = 1; k <= n; ++k) {
      const double s = wzdluz ? L * k / (n + 1) : L * (n - k + 1) / (n + 1);
      miejsca_.push_back({x0 + L * k / (n + 1), 0, p, 2, s, {}, {}});
    }
    x0 += L;
    miejsca_.push_back({x0, wezly[i + 1], p, wzdluz ? 1 : 0, 0, {}, {}});
  }
}

// The deflections across the bar axes of every place under one variant:
// the end displacements of each bar turned into its axes and the sag of
// the bar's own bending.
void TBudowa::Ugiecia(std::int32_t wariant, bool calkowite) {
  const std::int64_t N = w.LiczbaWezlow();
  const PlikZadania prs = w.Plik("PRS", sizeof(TWynikSchematu));
  wyniki::UgieciaPretow ug(w);
  for (TMiejsce& m : miejsca_) {
    const TPret& r = Pret(m.Pret);
    std::array<double, 9> R{1, 0, 0, 0, 1, 0, 0, 0, 1};
    wyniki::WspolrzedneLokalnePreta(w, m.Pret, R);
    std::array<double, 12> lok{};
    const std::int32_t konce[2] = {r.Wezel1, r.Wezel2};
    for (int e = 0; e < 2; ++e) {
      TWynikSchematu u{};
      if (prs.CzytajRekordSurowy((wariant - 1) * N + (konce[e] - 1), &u) != StanPliku::Ok) continue;
      for (int g = 0; g < 2; ++g)
        for (int j = 0; j < 3; ++j) {
          double s = 0;
          for (int k = 0; k < 3; ++k) s += R[U(j * 3 + k)] * u.Przemieszczenia[g * 3 + k];
          lok[U(e * 6 + g * 3 + j)] = s;
        }
    }
    const double L = wyniki::DlugoscPreta(w, m.Pret);
    const double x = m.MiejscePreta == 0 ? 0 : (m.MiejscePreta == 1 ? L : m.Odleglosc);
    const std::array<double, 3> l = ug.WPunkcie(m.Pret, wariant, lok, x);
    (calkowite ? m.UgiecieCalk : m.UgiecieDlug) = {l[1], l[2]};
  }
}

std::vector<wyniki::Sily6> TBudowa::SilyMiejsca(const TMiejsce& m) const {
  const std::int32_t V = w.LiczbaWariantow();
  std::vector<wyniki::Sily6> s(U(V));
  const double prog = w.ProgZera();
  for (std::int32_t v = 1; v <= V; ++v) {
    wyniki::Sily6& f = s[U(v - 1)];
    if (!wyniki::SilyMiejscaWariantu(w, v, m.Pret, m.MiejscePreta, m.Odleglosc, f)) f = {};
    for (double& x : f)
      if (!(std::fabs(x) > prog)) x = 0;
  }
  return s;
}

double TBudowa::ZMnoznikiem(bool udzial, std::int32_t v, double x) const {
  auto Z = [&](const std::vector<double>& t) { return v >= 1 && U(v) <= t.size() ? t[U(v - 1)] : 1.0; };
  double r = x * (x > 0 ? Z(w.MnoznikiDodatnie) : Z(w.MnoznikiUjemne));
  if (udzial) r *= Z(w.MnoznikiDynamiczne);
  return r;
}

// Two records at one place differ when a force changes its sign or its value
// by more than 1e-4 of the sum.
bool ZestawyMiejscRozne(const TDaneMiejsca& a, const TDaneMiejsca& b) {
  for (int k = 0; k < 12; ++k) {
    const double x = k < 6 ? a.SilyMax[k] : a.SilyMin[k - 6], y = k < 6 ? b.SilyMax[k] : b.SilyMin[k - 6];
    if (x * y < 0) return true;
    const double s = x + y;
    if (s != 0 && std::fabs(x - y) / std::fabs(s) > 1e-4) return true;
  }
  return false;
}

bool TBudowa::Zbuduj(TDaneBelki& belka, std::vector<TDaneMiejsca>& wynik) {
  if (!Lancuch()) return false;
  if (!Przekroj(belka)) return false;
  if (!Podpory()) return false;
  opis = b.Opis;
  if (b.PotwierdzPodpory && !b.PotwierdzPodpory(podpory, opis)) return false;
  belka.OpisBelki.Ustaw(opis);
  Miejsca();
  const std::int32_t V = w.LiczbaWariantow();
  if (V < 1) {
    Komunikat(w, "UWAGA", "Brak wyników obliczeń");
    return false;
  }
  if (b.WariantDlugotrwaly > 0) Ugiecia(b.WariantDlugotrwaly, false);
  if (b.WariantCalkowity > 0) Ugiecia(b.WariantCalkowity, true);

  // The governing variants of N, My and Mz at the reference places: the
  // first place, and the place after the one nearest to the middle.
  const bool obwiednia = b.WariantNosnosci <= 0;
  std::array<std::vector<std::int32_t>, 9> listyMax, listyMin;
  if (obwiednia) {
    const double srodek = miejsca_.back().Polozenie / 2;
    std::size_t najblizsze = 0;
    double d = 1e20;
    for (std::size_t i = 0; i < miejsca_.size(); ++i)
      if (std::fabs(miejsca_[i].Polozenie - srodek) < d) {
        d = std::fabs(miejsca_[i].Polozenie - srodek);
        najblizsze = i;
      }
    const std::size_t odniesienia[3] = {0, std::min(najblizsze + 1, miejsca_.size() - 1),
                                        std::min(najblizsze + 1, miejsca_.size() - 1)};
    for (int m = 0; m < 3; ++m) {
      const std::vector<wyniki::Sily6> s = SilyMiejsca(miejsca_[odniesienia[m]]);
      w.WartosciWariantow.assign(U(V), wyniki::Wektor8{});
      for (std::int32_t v = 1; v <= V; ++v)
        for (int c = 0; c < 6; ++c) w.WartosciWariantow[U(v - 1)][U(c)] = s[U(v - 1)][U(c)];
      wyniki::Wektor8 mx{}, mn{};
      wyniki::PoliczObwiednie(w, 6, 0, mx, mn);
      const int skladowe[3] = {0, 4, 5};  // N, My, Mz
      for (int k = 0; k < 3; ++k) {
        auto zbierz = [&](const std::vector<wyniki::Warianty8>& rek, std::vector<std::int32_t>& lista) {
          for (const wyniki::Warianty8& r : rek) {
            const std::int32_t v = std::abs(r[U(skladowe[k])]);
            const bool staly = v >= 1 && U(v) <= w.AtrybutyWariantow.size() &&
                               wyniki::KodStaly(w.AtrybutyWariantow[U(v - 1)]);
            if (v >= 1 && v <= V && !staly && std::find(lista.begin(), lista.end(), v) == lista.end())
              lista.push_back(v);
          }
        };
        zbierz(w.WariantyMaksimum, listyMax[U(3 * m + k)]);
        zbierz(w.WariantyMinimum, listyMin[U(3 * m + k)]);
      }
    }
  }

  wynik.clear();
  w.MaksymalneSciskanieBelki = 0;
  TDaneMiejsca poprzedni{};
  for (const TMiejsce& m : miejsca_) {
    TDaneMiejsca r{};
    r.Polozenie = m.Polozenie;
    r.OdlegloscPrzed = r.OdlegloscZa = -1.0;
    for (const TPodporaBelki& p : podpory)
      if (m.Wezel != 0 && p.Wezel == m.Wezel && p.Podpora) {
        r.OdlegloscPrzed = p.OdlegloscPrzed;
        r.OdlegloscZa = p.OdlegloscZa;
        r.UwzglednijSzerokosc = p.UwzglednijSzerokosc ? 1 : 0;
        break;
      }
    const std::vector<wyniki::Sily6> s = SilyMiejsca(m);
    if (!obwiednia) {
      const std::int32_t v = std::min(b.WariantNosnosci, V);
      for (int c = 0; c < 6; ++c) r.SilyMax[c] = r.SilyMin[c] = ZMnoznikiem(false, v, s[U(v - 1)][U(c)]);
      for (auto& z : r.Zestawy) z[0] = r.SilyMax[0], z[1] = r.SilyMax[4], z[2] = r.SilyMax[5];
    } else {
      w.WartosciWariantow.assign(U(V), wyniki::Wektor8{});
      for (std::int32_t v = 1; v <= V; ++v)
        for (int c = 0; c < 6; ++c) w.WartosciWariantow[U(v - 1)][U(c)] = s[U(v - 1)][U(c)];
      wyniki::Wektor8 mx{}, mn{};
      wyniki::PoliczObwiednie(w, 6, 0, mx, mn);
      for (int c = 0; c < 6; ++c) r.SilyMax[c] = mx[U(c)], r.SilyMin[c] = mn[U(c)];
      for (const double n : {r.SilyMax[0], r.SilyMin[0]})
        if (n < 0) w.MaksymalneSciskanieBelki = std::max(w.MaksymalneSciskanieBelki, -n);
      // The permanent loads with their upper and lower factors, then each
      // governing variable variant of the group.
      std::array<double, 3> stalePlus{}, staleMinus{};
      const int skladowe[3] = {0, 4, 5};
      for (std::int32_t v = 1; v <= w.LiczbaBazowych() && v <= V; ++v) {
        if (U(v) > w.AtrybutyWariantow.size() || w.AtrybutyWariantow[U(v - 1)] != wyniki::AtrStaly) continue;
        auto Z = [&](const std::vector<double>& t) { return U(v) <= t.size() ? t[U(v - 1)] : 1.0; };
        for (int k = 0; k < 3; ++k) {
          const double x = s[U(v - 1)][U(skladowe[k])] * Z(w.MnoznikiDynamiczne);
          stalePlus[U(k)] += x * Z(w.MnoznikiDodatnie);
          staleMinus[U(k)] += x * Z(w.MnoznikiUjemne);
        }
      }
      for (int g = 0; g < 6; ++g)    // max N, min N, max My, min My, max Mz, min Mz
        for (int i = 0; i < 3; ++i) {  // reference groups 3i+1 .. 3i+3
          const bool maks = g % 2 == 0;
          const std::vector<std::int32_t>& lista = (maks ? listyMax : listyMin)[U(3 * i + g / 2)];
          double* z = r.Zestawy[3 * g + i];
          for (int k = 0; k < 3; ++k) z[k] = maks ? stalePlus[U(k)] : staleMinus[U(k)];
          for (std::int32_t v : lista)
            for (int k = 0; k < 3; ++k) z[k] += ZMnoznikiem(true, v, s[U(v - 1)][U(skladowe[k])]);
        }
    }
    if (b.WariantDlugotrwaly > 0 && b.WariantDlugotrwaly <= V) {
      for (int c = 0; c < 6; ++c) r.SilyDlugotrwale[c] = s[U(b.WariantDlugotrwaly - 1)][U(c)];
      r.UgiecieYDlugotrwale = m.UgiecieDlug[0];
      r.UgiecieZDlugotrwale = m.UgiecieDlug[1];
    }
    if (b.WariantCalkowity > 0 && b.WariantCalkowity <= V) {
      for (int c = 0; c < 6; ++c) r.SilyCalkowite[c] = s[U(b.WariantCalkowity - 1)][U(c)];
      r.UgiecieYCalkowite = m.UgiecieCalk[0];
      r.UgiecieZCalkowite = m.UgiecieCalk[1];
    }
    if (r.Polozenie == 0 || r.Polozenie != poprzedni.Polozenie || ZestawyMiejscRozne(r, poprzedni))
      wynik.push_back(r);
    poprzedni = r;
  }
  return true;
}

}  // namespace

bool PrzygotujPrzekazanie(Wyniki& w, const TBelkaDoKalkulatora& b, TDaneBelki& belka,
                          std::vector<TDaneMiejsca>& miejsca) {
  TBudowa budowa(w, b);
  return budowa.Zbuduj(belka, miejsca);
}

bool PrzekazBelkeDoKalkulatora(Wyniki& w, const TBelkaDoKalkulatora& b) {
  TDaneBelki belka{};
  std::vector<TDaneMiejsca> miejsca;
  if (!PrzygotujPrzekazanie(w, b, belka, miejsca)) return false;
  const PlikZadania dm(SciezkaPrzekazania(w.Folder, PlikDanychMiejsc), sizeof(TDaneMiejsca));
  const PlikZadania db(SciezkaPrzekazania(w.Folder, PlikDanychBelki), sizeof(TDaneBelki));
  if (dm.ZapiszWszystkieSurowe(miejsca.data(), miejsca.size()) != StanPliku::Ok ||
      db.ZapiszWszystkieSurowe(&belka, 1) != StanPliku::Ok) {
    Komunikat(w, "BŁĄD", "Błąd zapisu pliku", PlikDanychMiejsc);
    return false;
  }
  UruchomKalkulatorPreta(w, w.Folder);
  return true;
}

}  // namespace qd6::zelbet
