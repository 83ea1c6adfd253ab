// The reinforcement exports of a designed plate. Text files are written in
// code page 1250 with CR LF line ends, as the system writes its text
// files; fixed fields are right-aligned with a decimal point.
#include "results/design/zelbet_plyt/zelbet_plyt_eksport.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <vector>

#include "common/plik_zadania.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_podpor.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "common/liczby.h"
#include "platform/kodowanie.h"
#include "platform/pliki.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

// A real of width w with d decimals; an integer of width w.
std::string R(double v, int w, int d) {
  char b[64];
  std::snprintf(b, sizeof b, "%*.*f", w, d, v);
  return b;
}
std::string I(long long v, int w) {
  char b[64];
  std::snprintf(b, sizeof b, "%*lld", w, v);
  return b;
}

// The area of layer k that the exports carry.
double PoleEksportu(const TZbrojeniePlyty& r, int k) {
  return r.Zadane[k] > 0 ? static_cast<double>(r.Zadane[k]) : static_cast<double>(r.Pola[k]);
}
bool MaStal(const TZbrojeniePlyty& r) {
  for (int k = 0; k < 4; ++k)
    if (r.Pola[k] > 0 || r.Zadane[k] > 0) return true;
  return false;
}

// The design set of each element in turn: read when the element's place
// is not 0 and differs from the last one read; an element without a place
// keeps the set before it (the current set at the start). The current set
// itself is not changed by an export.
class ZestawyElementow {
 public:
  explicit ZestawyElementow(Wyniki& w) : zestawy_(CzytajZestawy(w)), z_(w.ZelbetPlyt.AktualneDaneZelb) {}
  const TZbrojenieObszaru& Dla(const TZbrojeniePlyty& r) {
    if (r.Miejsce != 0 && r.Miejsce != ostatnie_ && r.Miejsce <= zestawy_.size()) {
      z_ = zestawy_[r.Miejsce - 1];
      ostatnie_ = r.Miejsce;
    }
    return z_;
  }

 private:
  std::vector<TZbrojenieObszaru> zestawy_;
  TZbrojenieObszaru z_;
  std::uint8_t ostatnie_ = 0;
};

// The thickness of element e (1-based) from its group of .GRU.
double GruboscElementu(const Wyniki& w, const std::vector<TGrubosc>& gru, std::size_t e) {
  const std::size_t g = w.ElementyPlaskie[e - 1].Grubosc;
  return g >= 1 && g <= gru.size() ? gru[g - 1].h : 0.0;
}

Punkt3 WezelNaPozycji(const Wyniki& w, std::int32_t poz) {
  if (poz < 1 || poz > static_cast<std::int32_t>(w.WspolrzedneWezlow.size())) return {0, 0, 0};
  return w.WspolrzedneWezlow[static_cast<std::size_t>(poz - 1)];
}

// The lines joined with CR LF in code page 1250, written whole.
bool ZapiszTekst(const Wyniki& w, const std::string& sciezka, const std::vector<std::string>& linie) {
  std::string t;
  for (const std::string& l : linie) t += platform::Utf8NaCp1250(l) + "\r\n";
  const bool ok = ZapiszAtomowo(sciezka, [&t](std::FILE* f) { return std::fwrite(t.data(), 1, t.size(), f) == t.size(); });
  if (!ok) Komunikat(w, "BŁĄD", "Błąd zapisu pliku", std::filesystem::path(sciezka).filename().string());
  return ok;
}

// The polar or angle block of a set, as .TKD writes it.
std::string UkladZbrojenia(const TZbrojenieObszaru& z) {
  if (z.Biegunowe != 0) return I(1, 5) + R(z.XsBiegun, 10, 3) + R(z.YsBiegun, 10, 3);
  return I(0, 5) + R(z.KatZbrojenia, 10, 1) + I(0, 10);
}

// The steel line of element e (1-based): its centre, the four areas, the
// set's polar or angle block and the thickness, in fixed fields.
std::string LiniaStali(const Wyniki& w, const std::vector<TGrubosc>& gru, std::size_t e, const TZbrojenieObszaru& z,
                       const std::array<double, 4>& pola) {
  std::string l = R(w.SrodkiPlaskich[e - 1][0], 10, 3) + R(w.SrodkiPlaskich[e - 1][1], 10, 3);
  for (double a : pola) l += R(a, 10, 0);
  return l + UkladZbrojenia(z) + R(GruboscElementu(w, gru, e), 10, 3);
}

std::string SlowoPodpory(TRodzajPodpory rodzaj) {
  switch (rodzaj) {
    case TRodzajPodpory::Sztywna: return "sztywna, ";
    case TRodzajPodpory::Podatna: return "podatna, ";
    case TRodzajPodpory::Slup: return "słup, ";
    default: return "ściana, ";
  }
}

// Joined fields: two blanks between them; a real in the general format
// with a decimal point, a node coordinate with 3 decimals.
std::string J(const Wyniki& w, double v) {
  std::string t = FormatujWartosc(w.Liczby, 0, 4, 4, v);
  std::replace(t.begin(), t.end(), ',', '.');
  return "  " + t;
}
std::string J3(double v) { return "  " + R(v, 0, 3); }
std::string Ji(long long v) { return "  " + std::to_string(v); }

// The extent of element e (1-based) along the unit direction d: the mean
// distance along d of its corners on the positive side of its centre plus
// that of the corners on the other side.
double ZasiegElementu(const Wyniki& w, std::size_t e, double dx, double dy) {
  const Punkt3& c = w.SrodkiPlaskich[e - 1];
  double plus = 0, minus = 0;
  int np = 0, nm = 0;
  for (std::int32_t n : w.ElementyPlaskie[e - 1].Wezly) {
    if (n <= 0) continue;
    const Punkt3 p = WezelNaPozycji(w, n);
    const double t = (p[0] - c[0]) * dx + (p[1] - c[1]) * dy;
    if (t > 0) plus += t, ++np;
    if (t < 0) minus -= t, ++nm;
  }
  return (np ? plus / np : 0) + (nm ? minus / nm : 0);
}

// The angle of the X bars and the extents along Y′ and X′ (the axes turned
// by the angle about the vertical).
std::string KatIZasiegi(const Wyniki& w, std::size_t e, double kat) {
  const double a = kat * M_PI / 180, c = std::cos(a), sn = std::sin(a);
  return J(w, kat) + J(w, ZasiegElementu(w, e, -sn, c)) + J(w, ZasiegElementu(w, e, c, sn));
}

std::string NazwaMaterialu(const std::vector<TMaterial>& mat, std::size_t m) {
  return m >= 1 && m <= mat.size() ? mat[m - 1].Nazwa.Tekst() : std::string();
}

}  // namespace

bool ZapiszZbrojenieFEM(Wyniki& w, const std::string& sciezka) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  // The centres shifted and turned by the task's drafting system (header
  // bytes 512, 516: the shift in m; 520: the turn in degrees).
  const TNaglowekZadania& h = w.NaglowekZadania;
  const double dx = h.PoleXCAD, dy = h.PoleYCAD, fi = h.GlebokoscPlaszczyzny * M_PI / 180;
  const double c = std::cos(fi), sn = std::sin(fi);
  ZestawyElementow zestawy(w);
  std::vector<TRekordFEM> rek;
  const std::size_t E = std::min(s.ZbrojenieWPunktach.size(), w.SrodkiPlaskich.size());
  for (std::size_t e = 0; e < E; ++e) {
    const TZbrojeniePlyty& r = s.ZbrojenieWPunktach[e];
    if (!MaStal(r)) continue;
    const TZbrojenieObszaru& z = zestawy.Dla(r);
    const double x = w.SrodkiPlaskich[e][0] + dx, y = w.SrodkiPlaskich[e][1] + dy;
    TRekordFEM f{};
    f.X = static_cast<float>(c * x + sn * y);
    f.Y = static_cast<float>(-sn * x + c * y);
    f.GornaX = static_cast<float>(PoleEksportu(r, 2) / 100);
    f.GornaY = static_cast<float>(PoleEksportu(r, 3) / 100);
    f.DolnaX = static_cast<float>(PoleEksportu(r, 0) / 100);
    f.DolnaY = static_cast<float>(PoleEksportu(r, 1) / 100);
    f.KatX = static_cast<float>(z.KatZbrojenia);
    f.KatY = static_cast<float>(z.KatZbrojenia + 90);
    rek.push_back(f);
  }
  const PlikZadania plik(sciezka, sizeof(TRekordFEM));
  return ZapisUdany(w, plik, plik.ZapiszWszystkie(rek));
}

bool ZapiszZbrojenieTKD(Wyniki& w, const std::string& sciezka) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  std::vector<TGrubosc> gru;
  if (!CzytajPlik(w, w.Plik("GRU", sizeof(TGrubosc)), gru)) return false;
  std::vector<std::string> L;
  // 1. The steel of the elements that have some.
  L.push_back("*zbrojenie");
  ZestawyElementow zestawy(w);
  const std::size_t E = std::min({s.ZbrojenieWPunktach.size(), w.SrodkiPlaskich.size(), w.ElementyPlaskie.size()});
  for (std::size_t e = 1; e <= E; ++e) {
    const TZbrojeniePlyty& r = s.ZbrojenieWPunktach[e - 1];
    if (!MaStal(r)) continue;
    L.push_back(LiniaStali(w, gru, e, zestawy.Dla(r), {PoleEksportu(r, 0), PoleEksportu(r, 1), PoleEksportu(r, 2), PoleEksportu(r, 3)}));
  }
  // 2. The mesh.
  L.push_back("*elementy");
  for (std::size_t e = 1; e <= w.ElementyPlaskie.size(); ++e) {
    std::string l = I(static_cast<long long>(e), 10) + R(GruboscElementu(w, gru, e), 10, 3);
    for (std::int32_t n : w.ElementyPlaskie[e - 1].Wezly) {
      if (n <= 0) continue;
      const Punkt3 p = WezelNaPozycji(w, n);
      l += R(p[0], 10, 3) + R(p[1], 10, 3);
    }
    L.push_back(l);
  }
  // 3. The nodes by their task numbers.
  L.push_back("*węzły");
  for (std::int32_t i = 1; i <= w.NaglowekZadania.LiczbaWezlow; ++i) {
    const std::int32_t poz = i < static_cast<std::int32_t>(w.IndeksyWezlow.size()) ? w.IndeksyWezlow[i] : 0;
    const Punkt3 p = WezelNaPozycji(w, poz);
    L.push_back(I(i, 10) + R(p[0], 10, 3) + R(p[1], 10, 3));
  }
  // 4. The supports, when the task has them.
  const PlikZadania pod = w.Plik("POD", sizeof(TPodpora));
  if (pod.Istnieje()) {
    std::vector<TPodpora> podpory;
    std::vector<TTypPodpory> typy;
    if (!CzytajPlik(w, pod, podpory) || !CzytajPlik(w, w.Plik("TYP", sizeof(TTypPodpory)), typy)) return false;
    L.push_back("*podpory");
    for (const TPodpora& p : podpory) {
      const TTypPodpory t = p.Typ >= 1 && p.Typ <= typy.size() ? typy[p.Typ - 1] : TTypPodpory{};
      std::string l = SlowoPodpory(t.Rodzaj) + t.Nazwa.Tekst() + ",";
      // The word and the name take at most 36 characters.
      const std::string cp = platform::Utf8NaCp1250(l);
      if (cp.size() > 36) l = platform::Cp1250NaUtf8(cp.substr(0, 36));
      const std::int32_t poz = p.Wezel >= 1 && p.Wezel < static_cast<std::int32_t>(w.IndeksyWezlow.size())
                                   ? w.IndeksyWezlow[static_cast<std::size_t>(p.Wezel)]
                                   : 0;
      const Punkt3 q = WezelNaPozycji(w, poz);
      l += R(q[0], 10, 3) + R(q[1], 10, 3);
      if (t.Rodzaj == TRodzajPodpory::Slup) l += R(t.DolnyWymiarX, 10, 3) + R(t.DolnyWymiarY, 10, 3) + I(0, 10);
      if (t.Rodzaj == TRodzajPodpory::Sciana) l += R(t.DolnyWymiarX, 10, 3) + I(0, 10) + R(p.Kat, 10, 2);
      L.push_back(l);
    }
  }
  return ZapiszTekst(w, sciezka, L);
}

bool ZapiszZbrojenieASF(Wyniki& w) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  std::vector<std::string> L = {" 5.0 Nemetschek ALLPLOT", " Test", "NORM_ID  6  1", "GL  POLY  4"};
  // The rectangle from the origin to the largest x and y of the nodes.
  double xm = 0, ym = 0;
  for (const Punkt3& p : w.WspolrzedneWezlow) xm = std::max(xm, p[0]), ym = std::max(ym, p[1]);
  const double rogi[4][2] = {{0, 0}, {xm, 0}, {xm, ym}, {0, ym}};
  for (const auto& r : rogi) L.push_back(R(r[0], 12, 6) + R(r[1], 13, 6) + R(0, 13, 6));
  L.push_back("GP   KNOT   " + std::to_string(w.WspolrzedneWezlow.size()));
  for (std::size_t i = 0; i < w.WspolrzedneWezlow.size(); ++i)
    L.push_back(I(static_cast<long long>(i + 1), 6) + R(w.WspolrzedneWezlow[i][0], 13, 6) +
                R(w.WspolrzedneWezlow[i][1], 13, 6) + R(0, 13, 6));
  L.push_back("GF   ELEM   " + std::to_string(w.ElementyPlaskie.size()));
  for (std::size_t e = 0; e < w.ElementyPlaskie.size(); ++e) {
    const TElementPlaski& el = w.ElementyPlaskie[e];
    std::string l = I(static_cast<long long>(e + 1), 6);
    for (int k = 0; k < 4; ++k) l += I(el.Wezly[static_cast<std::size_t>(k)], 7);
    L.push_back(l + I(el.Material, 7) + I(el.Grubosc, 7));
  }
  // The bar directions and the covers (whole millimetres, cut) of the set.
  const TZbrojenieObszaru& z = s.AktualneDaneZelb;
  std::string q = "QR2  1   0.000   0.000   0.000";
  for (int k = 0; k < 4; ++k) q += R(z.KatZbrojenia + (k % 2 ? 90 : 0), 8, 3);
  for (int k : {2, 3, 0, 1}) q += I(static_cast<long long>(std::trunc(z.Otulina[k])), 4);
  L.push_back(q);
  for (std::size_t i = 0; i < s.ZbrojenieWPunktach.size(); ++i) {
    const TZbrojeniePlyty& r = s.ZbrojenieWPunktach[i];
    std::string l = "QM1 0 0" + I(static_cast<long long>(i + 1), 5) + R(r.Pola[2] / 100.0, 8, 2) +
                    R(r.Pola[3] / 100.0, 8, 2) + R(0, 8, 3) + R(r.Pola[0] / 100.0, 8, 2) + R(r.Pola[1] / 100.0, 8, 2) +
                    R(0, 8, 3);
    for (int k = 0; k < 4; ++k) l += R(0, 8, 2);
    for (int k = 0; k < 5; ++k) l += " 0.000000e+000";
    L.push_back(l);
  }
  const std::string sciezka = w.Sciezka("ASF");
  if (!ZapiszTekst(w, sciezka, L)) return false;
  Komunikat(w, "INFORMACJA", "Zbrojenie zapisane do pliku", std::filesystem::path(sciezka).filename().string());
  return true;
}

}  // namespace qd6::wyniki

namespace qd6::wyniki {

namespace {

// The four text files shared by both programs' exports; `mcad` chooses the
// MCAD lines, else the BiK ones.
bool ZapiszPlikiTXT(Wyniki& w, bool mcad) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const std::string program = mcad ? "MCAD" : "BiK";
  const std::string baza = w.Sciezka("").substr(0, w.Sciezka("").size() - 1);
  const std::string pliki[4] = {baza + "_punkty.txt", baza + "_elementy.txt", baza + "_zbrojenie_niezbedne.txt",
                                baza + "_zbrojenie_zadane.txt"};
  bool sa = false;
  for (const std::string& p : pliki) sa = sa || platform::FileExists(p);
  if (sa && !Komunikat(w, "PYTANIE", "Pliki do " + program + "-u już są", "Zmienić je?", "Tak", "Nie")) return false;
  std::vector<TGrubosc> gru;
  std::vector<TMaterial> mat;
  if (!CzytajPlik(w, w.Plik("GRU", sizeof(TGrubosc)), gru) || !CzytajPlik(w, w.Plik("MAT", sizeof(TMaterial)), mat))
    return false;
  const std::string temat = w.NaglowekZadania.Temat.Tekst();
  const std::size_t E = std::min({s.ZbrojenieWPunktach.size(), w.SrodkiPlaskich.size(), w.ElementyPlaskie.size()});
  // 1. The nodes.
  std::vector<std::string> P = {temat};
  for (std::size_t i = 0; i < w.WspolrzedneWezlow.size(); ++i) {
    const Punkt3& p = w.WspolrzedneWezlow[i];
    P.push_back(std::to_string(i + 1) + J3(p[0]) + J3(p[1]) + J3(p[2]));
  }
  // 2. The elements.
  std::vector<std::string> El = {temat};
  for (std::size_t e = 1; e <= w.ElementyPlaskie.size(); ++e) {
    const TElementPlaski& el = w.ElementyPlaskie[e - 1];
    std::string l = std::to_string(e);
    for (std::int32_t n : el.Wezly) l += Ji(n);
    l += J(w, GruboscElementu(w, gru, e));
    if (mcad && e <= w.SrodkiPlaskich.size()) {
      const Punkt3& c = w.SrodkiPlaskich[e - 1];
      l += J(w, c[0]) + J(w, c[1]) + J(w, c[2]) + "  " + NazwaMaterialu(mat, el.Material);
    }
    El.push_back(l);
  }
  // 3, 4. The required and the exported steel.
  std::vector<std::string> N = {temat}, Z = {temat};
  ZestawyElementow zestawy(w);
  for (std::size_t e = 1; e <= E; ++e) {
    const TZbrojeniePlyty& r = s.ZbrojenieWPunktach[e - 1];
    const TZbrojenieObszaru& z = zestawy.Dla(r);
    const bool zestaw = r.Miejsce != 0;
    const Punkt3& c = w.SrodkiPlaskich[e - 1];
    const double h = GruboscElementu(w, gru, e);
    if (mcad) {
      // An element without a set has no steel strength and its bars run
      // along X and Y.
      const std::string poczatek =
          J(w, c[0]) + J(w, c[1]) + J(w, c[2]) + "  " + NazwaMaterialu(mat, w.ElementyPlaskie[e - 1].Material) +
          J(w, zestaw ? z.Fyd[0] : 0);
      std::string l = poczatek;
      for (int k = 0; k < 4; ++k) l += J(w, r.Pola[k]);
      for (int k = 0; k < 4; ++k) l += J(w, r.Otuliny[k]);
      N.push_back(l + KatIZasiegi(w, e, zestaw ? z.KatZbrojenia : 0));
      if (!zestaw) continue;
      l = poczatek;
      for (int k = 0; k < 4; ++k) l += J(w, PoleEksportu(r, k));
      for (int k = 0; k < 4; ++k) l += J(w, r.Srednice[k]) + J(w, r.Otuliny[k]);
      Z.push_back(l + KatIZasiegi(w, e, z.KatZbrojenia));
    } else {
      std::string n = R(c[0], 10, 3) + R(c[1], 10, 3), d = n;
      for (int k = 0; k < 4; ++k) n += R(r.Pola[k], 10, 0), d += R(PoleEksportu(r, k), 10, 0);
      N.push_back(n + UkladZbrojenia(z) + R(h, 10, 3));
      Z.push_back(d + UkladZbrojenia(z) + R(h, 10, 3));
    }
  }
  const std::vector<std::string>* tresci[4] = {&P, &El, &N, &Z};
  for (int i = 0; i < 4; ++i)
    if (!ZapiszTekst(w, pliki[i], *tresci[i])) return false;
  Komunikat(w, "INFORMACJA", "Zapisano 4 pliki TXT do folderu:", platform::GetCurrentFolder());
  return true;
}

}  // namespace

bool ZapiszPlikiMCAD(Wyniki& w) { return ZapiszPlikiTXT(w, true); }
bool ZapiszPlikiBiK(Wyniki& w) { return ZapiszPlikiTXT(w, false); }

}  // namespace qd6::wyniki

namespace qd6::wyniki {

double PolePlikuZbrojenia(const TMenuZelbetu& m, const std::array<double, 4>& siatka, const TZbrojeniePlyty& r, int k) {
  const double R = r.Pola[k], P = r.Zadane[k];
  if (m.DoSiatki) return (P > R ? P : R) - siatka[static_cast<std::size_t>(k)];
  if (m.DodaneZbr) return P > R ? P - R : 0;
  return P > 0 ? P : R;
}

std::string OpisPlikuZbrojenia(const TStanZelbetuPlyt& s) {
  if (s.Menu.DoSiatki) return "Zbrojenie dodane do siatki";
  if (s.Menu.DodaneZbr) return "Zbrojenie dodane do niezbędnego";
  const bool zadane = std::any_of(s.WarstwaZadana.begin(), s.WarstwaZadana.end(), [](bool b) { return b; });
  return zadane ? "Zbrojenie niezbędne + zadane" : "Zbrojenie niezbędne";
}

bool ZapiszPlikZbrojenia(Wyniki& w, const std::string& sciezka, const std::string& opis) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  std::vector<TGrubosc> gru;
  if (!CzytajPlik(w, w.Plik("GRU", sizeof(TGrubosc)), gru)) return false;
  std::vector<std::string> L{opis};
  // Every element in number order, shown or not; an element outside every
  // place is written with the set of the element before it.
  ZestawyElementow zestawy(w);
  const std::size_t E = std::min({s.ZbrojenieWPunktach.size(), w.SrodkiPlaskich.size(), w.ElementyPlaskie.size()});
  for (std::size_t e = 1; e <= E; ++e) {
    const TZbrojeniePlyty& r = s.ZbrojenieWPunktach[e - 1];
    std::array<double, 4> pola{};
    for (int k = 0; k < 4; ++k) pola[static_cast<std::size_t>(k)] = PolePlikuZbrojenia(s.Menu, s.MinimaSiatki, r, k);
    L.push_back(LiniaStali(w, gru, e, zestawy.Dla(r), pola));
  }
  return ZapiszTekst(w, sciezka, L);
}

}  // namespace qd6::wyniki
