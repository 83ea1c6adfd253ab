#include "results/belki_w_plycie.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <unordered_map>
#include <utility>

#include "common/klasy_betonu.h"
#include "common/liczby.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_podpor.h"
#include "results/belki_plaskie.h"
#include "results/obwiednia.h"
#include "results/projekt_miejsca.h"
#include "results/sily_plaskie.h"
#include "results/sily_pretow.h"
#include "results/wybor_luku.h"

namespace qd6::wyniki {

namespace {

std::size_t U(std::int32_t n) { return static_cast<std::size_t>(n); }

std::string Ogolny(const Wyniki& w, double v) { return FormatujWartosc(w.Liczby, 0, 4, 4, v); }


// The component of d along column j (1..3) of the axes.
double Wzdluz(const Osie9& o, int j, const Punkt3& d) {
  return d[0] * o[U(j - 1)] + d[1] * o[U(3 + j - 1)] + d[2] * o[U(6 + j - 1)];
}


std::uint8_t Bajt(double v) { return static_cast<std::uint8_t>(std::clamp(std::nearbyint(v), 0.0, 255.0)); }

// Nodes a and b coincide: the same node, or within 0.0001 m in every
// coordinate.
bool Pokrywaja(const Wyniki& w, std::int32_t a, std::int32_t b) {
  if (a == b) return true;
  const Punkt3 p = WezelWynikow(w, a), q = WezelWynikow(w, b);
  return std::fabs(p[0] - q[0]) < 1e-4 && std::fabs(p[1] - q[1]) < 1e-4 && std::fabs(p[2] - q[2]) < 1e-4;
}

// Element e has an edge whose ends coincide with a and b.
bool KrawedzElementu(const Wyniki& w, std::int32_t e, std::int32_t a, std::int32_t b) {
  const auto& W = w.ElementyPlaskie[U(e - 1)].Wezly;
  std::vector<std::int32_t> n;
  for (std::int32_t k : W)
    if (k > 0) n.push_back(k);
  for (std::size_t i = 0; i < n.size(); ++i) {
    const std::int32_t x = n[i], y = n[(i + 1) % n.size()];
    if ((Pokrywaja(w, x, a) && Pokrywaja(w, y, b)) || (Pokrywaja(w, x, b) && Pokrywaja(w, y, a))) return true;
  }
  return false;
}

}  // namespace

std::int32_t LiczbaPretowWBelce(double A, double d, std::int32_t szerokosc) {
  const double b = szerokosc / 100.0;
  if (d <= 0) return 0;
  auto n = static_cast<std::int32_t>(std::trunc(4 * b * A / (d * d * std::numbers::pi)));
  if (b > 0 && std::fabs(d * d * std::numbers::pi * n / 4 / b - A) > 1) ++n;
  return n;
}

double GruboscGrupyBelki(const std::vector<TGrubosc>& g, std::int32_t grupa, bool kierunekX) {
  if (grupa < 1 || U(grupa) > g.size()) return 0;
  const TGrubosc& t = g[U(grupa - 1)];
  if (t.h > 0) return t.h;
  return kierunekX ? t.Y : t.T;
}

void RekordNowejBelki(const TZbrojenieObszaru& z, bool x, std::int32_t numerBelki, TZbrojenieBelki& r) {
  r = TZbrojenieBelki{};
  r.Es = 200;
  r.ZnakMomentu = 1;
  r.NumerOpisu = static_cast<std::uint8_t>(std::clamp(numerBelki, 0, 255));
  r.Rodzaj = TRodzajMiejscaZbrojenia::Belka;
  r.KierunekX = x ? 1 : 0;
  r.ZalacznikKrajowy = z.BezZalacznikaPL ? 0 : 1;
  r.JednaWarstwaWPolce = 1;
  static const std::uint8_t kruszywa[5] = {4, 8, 16, 32, 63};
  r.Kruszywo = kruszywa[std::min<int>(z.Kruszywo, 4)];
  r.OdchylkaCdev = z.OdchylkaCdev;
  // Layers: 0 bottom x, 1 bottom y, 2 top x, 3 top y.
  const int d = x ? 0 : 1, g = x ? 2 : 3;
  r.CnomDol = Bajt(z.OtulinaMin[d]);
  r.CnomGora = Bajt(z.OtulinaMin[g]);
  r.EkspozycjaGora = z.EkspozycjaGora;
  r.EkspozycjaDol = z.EkspozycjaDol;
  r.KlasaBetonu = z.Beton;
  r.RodzajKruszywa = z.RodzajKruszywa;
  r.KlasaCementu = z.KlasaCementu;
  r.WiekBetonu = static_cast<std::uint8_t>(std::clamp(z.WiekBetonu, 0, 255));
  r.AlfaCc = z.AlfaCC < 0.99f ? 1 : 0;
  r.AlfaCt = z.AlfaCT < 0.99f ? 1 : 0;
  r.StalDolna = z.Stal[d];
  r.StalGorna = z.Stal[g];
  r.StalStrzemion = 8;
  r.SrednicaDolna = Bajt(z.Srednica[d]);
  r.SrednicaGorna = Bajt(z.Srednica[g]);
  r.SrednicaStrzemion = 6;
  r.OtulinaDolna = Bajt(z.Otulina[d]);
  r.OtulinaGorna = Bajt(z.Otulina[g]);
  r.RzedyDolne = r.RzedyGorne = 1;
  r.DlugosciDolne = r.DlugosciGorne = r.DoPodpory = r.StrefyStrzemion = 2;
  // The set codes the persistent situation 1 and the accidental 0.
  r.Sytuacja = z.Sytuacja == 0 ? 1 : z.Sytuacja == 1 ? 0 : z.Sytuacja;
  r.KlasaOgniowa = z.Pozar;
  r.WariantNosnosci = z.Wariant;
  if (const TBetonEN* b = BetonEN(z.Beton)) r.Fck = b->Fck;
  r.Ecm = z.Ecm;
  r.Poisson = z.Poisson;
  r.Gestosc = 2.5;
}

bool SprawdzOpisBelki(Wyniki& w, TZbrojenieBelki& r, std::int32_t numerBelki, std::vector<std::int32_t>& zbior) {
  std::vector<TBelkaWPlycie> blp;
  std::vector<TGrubosc> gru;
  if (!CzytajPlik(w, w.Plik("BLP", sizeof(TBelkaWPlycie)), blp)) return false;
  if (!CzytajPlik(w, w.Plik("GRU", sizeof(TGrubosc)), gru)) return false;
  const std::int32_t nr = r.NumerOpisu != 0 ? r.NumerOpisu : numerBelki;
  if (nr < 1 || U(nr) > blp.size()) {
    Komunikat(w, "UWAGA", "Brak grubości w opisie belki", "Zadaj na nowo");
    return false;
  }
  const TBelkaWPlycie& b = blp[U(nr - 1)];
  if (b.Grubosc == 0) {
    Komunikat(w, "UWAGA", "Brak grubości w opisie belki", "Zadaj na nowo");
    return false;
  }
  if (b.Grubosc < 0 || U(b.Grubosc) > gru.size()) {
    Komunikat(w, "UWAGA", "Błędy w opisie grubości belki", "Zadaj belkę na nowo");
    zbior.clear();
    return false;
  }
  const bool x = r.KierunekX != 0;
  const double h = GruboscGrupyBelki(gru, b.Grubosc, x) * 100;
  if (r.GruboscPolki == 0 || r.GruboscPolki > gru.size()) {
    Komunikat(w, "UWAGA", "Błędy w opisie zbrojenia belek", "Usuń dane do zbrojenia");
    zbior.clear();
    return false;
  }
  const double hf = GruboscGrupyBelki(gru, r.GruboscPolki, x) * 100;
  r.Ksztalt = b.Szerokosc >= b.SzerokoscPolki ? 4 : b.ZlicowanaDolem ? 3 : 2;
  r.B = b.Szerokosc;
  r.H = h;
  if (r.Ksztalt == 3) {
    r.BeffDol = b.SzerokoscPolki;
    r.HfDol = hf;
  } else {
    r.BeffGora = b.SzerokoscPolki;
    r.HfGora = hf;
  }
  r.Ac = r.B * r.H;
  return true;
}

bool UtworzOdcinkiBelki(Wyniki& w, std::vector<std::int32_t>& zbior, TNoweMiejsceBelki& m) {
  TZbrojenieBelki& r = m.Rekord;
  m.Odcinki.clear();
  if (zbior.size() < 2) {
    Komunikat(w, "UWAGA", "Nie można wybrać belki", "Zadaj ją na nowo w Danych");
    zbior.clear();
    return false;
  }
  std::vector<TGrubosc> gru;
  if (!CzytajPlik(w, w.Plik("GRU", sizeof(TGrubosc)), gru)) return false;
  const bool x = r.KierunekX != 0;
  const Punkt3 A0 = WezelWynikow(w, zbior[0]), B0 = WezelWynikow(w, zbior[1]);
  double alfa = std::atan2(B0[1] - A0[1], B0[0] - A0[0]);
  const double prog = w.ProgZera();
  if (std::fabs(alfa - std::numbers::pi) < prog || std::fabs(alfa - std::numbers::pi / 2) < prog) alfa = 0;
  alfa *= 180 / std::numbers::pi;

  // A line hinge of the plate ends the beam: the axis stops at the node
  // before the first hinge past its start.
  if (w.Plik("PGP", sizeof(TPrzegubLiniowy)).Istnieje()) {
    std::vector<TPrzegubLiniowy> pgp;
    if (!CzytajPlik(w, w.Plik("PGP", sizeof(TPrzegubLiniowy)), pgp)) return false;
    auto przegub = [&](std::int32_t poz) {
      for (const TPrzegubLiniowy& p : pgp) {
        const std::int32_t m = p.Wezel;
        if (m >= 1 && m < static_cast<std::int32_t>(w.IndeksyWezlow.size()) && w.IndeksyWezlow[U(m)] > 0 &&
            WezlyPokrywajaSie(w, poz, w.IndeksyWezlow[U(m)]))
          return true;
      }
      return false;
    };
    for (std::size_t i = 1; i < zbior.size(); ++i)
      if (przegub(zbior[i])) {
        zbior.resize(i);
        break;
      }
    if (zbior.size() < 2) {
      Komunikat(w, "UWAGA", "Nie można wybrać belki", "Zadaj ją na nowo w Danych");
      zbior.clear();
      return false;
    }
  }

  // The place's number; an axis over the lines of a stored place asks to
  // remove that place first.
  std::string zadanie = w.Sciezka("ZBB");
  zadanie.resize(zadanie.size() - 4);
  const PlikiMiejsc pliki(zadanie);
  for (;;) {
    std::vector<TZbrojenieBelki> zbb;
    std::vector<TOdcinekBelki> zbd;
    if (!CzytajPlik(w, pliki.ZBB, zbb) || !CzytajPlik(w, pliki.ZBD, zbd)) return false;
    auto P = static_cast<std::int32_t>(zbb.size());
    std::int32_t nakladka = 0;
    for (const TOdcinekBelki& l : zbd) {
      P = std::max(P, l.Miejsce);
      const bool a = std::find(zbior.begin(), zbior.end(), l.WezelPoczatkowy) != zbior.end();
      const bool b = std::find(zbior.begin(), zbior.end(), l.WezelKoncowy) != zbior.end();
      if (a && b) {
        nakladka = l.Miejsce;
        break;
      }
    }
    if (nakladka == 0) {
      m.Numer = P + 1;
      break;
    }
    if (!Komunikat(w, "PYTANIE", "To miejsce ma już zbrojenie", "Usunąć stare?", "Tak", "Nie")) {
      zbior.clear();
      return false;
    }
    if (!ZapisUdany(w, pliki.ZBD, UsunMiejsce(pliki, nakladka, false))) return false;
  }

  // The measuring frame: e1 along the first segment, widths along the
  // horizontal normal (from the pole of a polar layout, segment by segment).
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const bool biegunowe = s.AktualneDaneZelb.Biegunowe != 0;
  const Punkt3 biegun{s.AktualneDaneZelb.XsBiegun, s.AktualneDaneZelb.YsBiegun, 0};
  auto rama = [&](std::int32_t a, std::int32_t b, Osie9& o) {
    const Punkt3 p = WezelWynikow(w, a);
    if (biegunowe) return NormalnaTrojkata(biegun, p, {biegun[0], biegun[1], 1}, o);
    return NormalnaTrojkata(p, WezelWynikow(w, b), {p[0], p[1], p[2] + 1}, o);
  };
  Osie9 o{};
  if (!rama(zbior[0], zbior[1], o)) {
    Komunikat(w, "UWAGA", "Nie można wybrać belki", "Zadaj ją na nowo w Danych");
    zbior.clear();
    return false;
  }
  const double odchylka = OdchylkaWyboru(w);
  // The frame of a polar layout runs from the pole to the segment's start:
  // its first axis lies across a beam along the arc of the bars, its normal
  // across a beam along the ray.
  int poprzek = 3, wzdluz = 1;
  const auto E = static_cast<std::int32_t>(w.ElementyPlaskie.size());
  double polka = 0;  // thickness of the flange's group kept so far
  bool polkaInna = false;
  for (std::size_t k = 0; k + 1 < zbior.size(); ++k) {
    const std::int32_t a = zbior[k], b = zbior[k + 1];
    if (biegunowe) {
      if (k > 0) (void)rama(a, b, o);
      const Punkt3 d = Roznica(WezelWynikow(w, b), WezelWynikow(w, a));
      const bool wzdluzPromienia = std::fabs(Wzdluz(o, 1, d)) > std::fabs(Wzdluz(o, 3, d));
      poprzek = wzdluzPromienia ? 3 : 1;
      wzdluz = wzdluzPromienia ? 1 : 3;
    }
    TOdcinekBelki l{};
    for (std::int32_t e = 1; e <= E && l.Element2 == 0; ++e) {
      if (w.ElementyPlaskie[U(e - 1)].BelkaWPlycie != m.NumerBelki || !KrawedzElementu(w, e, a, b)) continue;
      (l.Element1 == 0 ? l.Element1 : l.Element2) = e;
    }
    if (l.Element1 > 0 && l.Element2 > 0) {
      // The strip's width: the spread of both elements' nodes across it.
      double lo = 1e30, hi = -1e30;
      for (std::int32_t e : {l.Element1, l.Element2})
        for (std::int32_t n : w.ElementyPlaskie[U(e - 1)].Wezly)
          if (n > 0) {
            const double t = Wzdluz(o, poprzek, WezelWynikow(w, n));
            lo = std::min(lo, t), hi = std::max(hi, t);
          }
      const double szer = hi - lo;
      if (std::fabs(szer - m.SzerokoscBelki / 100.0) > odchylka) {
        Komunikat(w, "BŁĄD", "Szerokość belki w opisie (" + Ogolny(w, m.SzerokoscBelki / 100.0) + " m)",
                  "inna niż w modelu (" + Ogolny(w, szer) + " m)");
        zbior.clear();
        return false;
      }
    }
    if (l.Element1 == 0 || l.Element2 == 0) break;
    const TElementPlaski& e1 = w.ElementyPlaskie[U(l.Element1 - 1)];
    const TElementPlaski& e2 = w.ElementyPlaskie[U(l.Element2 - 1)];
    if (k > 0 && (e1.Grubosc != m.GrupaBelki || e2.Grubosc != m.GrupaBelki || e1.BelkaWPlycie != m.NumerBelki ||
                  e2.BelkaWPlycie != m.NumerBelki))
      break;
    const TZbrojeniePlyty* zp =
        U(l.Element1) <= s.ZbrojenieWPunktach.size() ? &s.ZbrojenieWPunktach[U(l.Element1 - 1)] : nullptr;
    if (k == 0) {
      const double kat = s.AktualneDaneZelb.KatZbrojenia;
      if (kat != 0 && std::fabs(alfa - kat) > 1 && std::fabs(alfa - 180 - kat) > 1) {
        Komunikat(w, "UWAGA", "Oś belki różna od kąta obrotu zbrojenia");
        zbior.clear();
        return false;
      }
      m.GrupaBelki = e1.Grubosc;
      m.NumerBelki = e1.BelkaWPlycie;
      m.Zestaw = zp ? zp->Miejsce : 0;
    }
    // The flange: the element beside the strip nearest to it across, level
    // with the first strip element along the axis.
    const Punkt3 c1 = SrodekElementuPlaskiego(w, l.Element1);
    std::int32_t polkowy = 0;
    double najblizej = 1e30;
    for (std::int32_t e = 1; e <= E; ++e) {
      if (e == l.Element1 || e == l.Element2 || w.ElementyPlaskie[U(e - 1)].BelkaWPlycie == m.NumerBelki) continue;
      const Punkt3 d = Roznica(SrodekElementuPlaskiego(w, e), c1);
      if (std::fabs(Wzdluz(o, wzdluz, d)) > odchylka) continue;
      const double t = std::fabs(Wzdluz(o, poprzek, d));
      if (t < najblizej) najblizej = t, polkowy = e;
    }
    const std::uint8_t g = polkowy > 0 ? w.ElementyPlaskie[U(polkowy - 1)].Grubosc : 1;
    const double tg = GruboscGrupyBelki(gru, g, x);
    if (r.GruboscPolki == 0) {
      r.GruboscPolki = g;
      polka = tg;
    } else if (r.GruboscPolki != g) {
      polkaInna = true;
      if (tg < polka) r.GruboscPolki = g, polka = tg;
    }
    l.Miejsce = m.Numer;
    l.ZestawDanych = s.NrMiejsca > 0 ? s.NrMiejsca : m.Zestaw;
    l.WezelPoczatkowy = a;
    l.WezelKoncowy = b;
    // The strip's own bars: the density of its first element over the width.
    if (zp) {
      const int d = x ? 0 : 1, gl = x ? 2 : 3;
      // Along x the count that misses the density by more than 1 mm²/m
      // takes one bar more; along y one more bar always.
      auto pretow = [&](double A, double fi) {
        if (x) return LiczbaPretowWBelce(A, fi, m.SzerokoscBelki);
        return fi > 0 ? static_cast<std::int32_t>(std::trunc(4 * m.SzerokoscBelki / 100.0 * A / (fi * fi * std::numbers::pi))) + 1
                      : 0;
      };
      if (zp->Zadane[d] > 0) {
        r.SrednicaDolna = Bajt(zp->Srednice[d]);
        r.OtulinaDolna = Bajt(zp->Otuliny[d]);
        l.WlasneDolne = pretow(zp->Zadane[d], r.SrednicaDolna);
      }
      if (zp->Zadane[gl] > 0) {
        r.SrednicaGorna = Bajt(zp->Srednice[gl]);
        r.OtulinaGorna = Bajt(zp->Otuliny[gl]);
        l.WlasneGorne = pretow(zp->Zadane[gl], r.SrednicaGorna);
      }
    }
    m.Odcinki.push_back(l);
  }
  m.PolkaInna = polkaInna;
  m.Grubosci.clear();
  for (std::size_t g = 1; g <= gru.size(); ++g) m.Grubosci.push_back(GruboscGrupyBelki(gru, static_cast<std::int32_t>(g), x));
  if (m.Odcinki.empty()) {
    Komunikat(w, "UWAGA", "Nie można wybrać belki", "Zadaj ją na nowo w Danych");
    zbior.clear();
    return false;
  }
  // Supports at the axis nodes: 2 a support type of kind below 3, else 1.
  std::vector<TPodpora> pod;
  std::vector<TTypPodpory> typy;
  const PlikZadania plikPod = w.Plik("POD", sizeof(TPodpora));
  if (plikPod.Istnieje()) {
    if (!CzytajPlik(w, plikPod, pod) || !CzytajPlik(w, w.Plik("TYP", sizeof(TTypPodpory)), typy)) return false;
  }
  for (const TPodpora& p : pod) {
    const std::int32_t n = p.Wezel >= 1 && U(p.Wezel) < w.IndeksyWezlow.size() ? w.IndeksyWezlow[U(p.Wezel)] : 0;
    if (n == 0) continue;
    const std::int32_t kod = p.Typ >= 1 && p.Typ <= typy.size() && typy[p.Typ - 1].Rodzaj < TRodzajPodpory::Slup ? 2 : 1;
    auto pocz = std::find_if(m.Odcinki.begin(), m.Odcinki.end(),
                             [n](const TOdcinekBelki& l) { return l.WezelPoczatkowy == n; });
    if (pocz != m.Odcinki.end()) {
      pocz->PodporaPoczatku = kod;
      continue;
    }
    auto kon = std::find_if(m.Odcinki.begin(), m.Odcinki.end(),
                            [n](const TOdcinekBelki& l) { return l.WezelKoncowy == n; });
    if (kon != m.Odcinki.end()) kon->PodporaKonca = kod;
  }
  return true;
}

namespace {

// The axis angle of the first segment, which turns the plate's moments into
// the beam's (the moment about the cut is then the tensor's first value),
// and the cutting plane through the axis.
bool OsBelki(const Wyniki& w, const std::vector<TOdcinekBelki>& odcinki, double& kat, Osie9& o) {
  const Punkt3 P = WezelWynikow(w, odcinki.front().WezelPoczatkowy), Q = WezelWynikow(w, odcinki.front().WezelKoncowy);
  kat = std::atan2(Q[1] - P[1], Q[0] - P[0]);
  Osie9 o1{};
  o = Osie9{};
  if (!NormalnaTrojkata(P, Q, {P[0], P[1], P[2] + 1}, o1)) return false;
  (void)NormalnaTrojkata(P, Q, {P[0] + o1[2], P[1] + o1[5], P[2] + o1[8]}, o);  // a plane not spanned leaves zero axes
  return true;
}

// The shear (first value) and the moment (second) that strip element e
// gives its segment, cut by plane o, into w.WartosciWariantow: one record
// per variant of the task for the envelope (v = 0), else the one of variant
// v. The shear is half the difference of the corner shears on the two sides
// of the cut, the moment the moment per unit width about the cut times the
// element's width across it.
bool WartosciElementuBelki(Wyniki& w, std::int32_t e, const Osie9& o, double kat, std::int32_t v) {
  w.WartosciWariantow.clear();
  if (e < 1 || U(e) > w.ElementyPlaskie.size()) return false;
  double d1 = 0, dk = 0;
  std::array<std::int32_t, 5> p1{}, m1{}, pk{}, mk{};
  OdcinkiElementu(w, e, 2, o, d1, dk, p1, m1, pk, mk);
  const int V = v < 1 ? std::max(0, w.LiczbaWariantow()) : 1;
  w.WartosciWariantow.assign(U(V), Wektor8{});
  for (int k = 1; k <= V; ++k) {
    std::array<double, 11> R{};
    if (!SilyBelki(w, e, v < 1 ? k : v, R, kat)) {
      w.WartosciWariantow.clear();
      return false;
    }
    double roznica = 0;
    for (int j = 0; j < 5; ++j) {
      if (p1[U(j)] > 0) roznica += R[U(5 + p1[U(j)])];
      if (m1[U(j)] > 0) roznica -= R[U(5 + m1[U(j)])];
    }
    Wektor8& z = w.WartosciWariantow[U(k - 1)];
    z[0] = roznica / 2;
    z[1] = R[3] * dk;
  }
  return true;
}

}  // namespace

bool ObwiedniaMomentuBelkiWPlycie(Wyniki& w, const std::vector<TOdcinekBelki>& odcinki, double x) {
  if (odcinki.empty()) return false;
  double kat = 0;
  Osie9 o{};
  if (!OsBelki(w, odcinki, kat, o)) return false;
  // Section 1 takes the first segment's elements, section i + 1 those of
  // segment i: the segment of the section nearest to x.
  std::size_t najblizszy = 0;
  double odleglosc = std::fabs(x), xi = 0;
  for (std::size_t i = 0; i < odcinki.size(); ++i) {
    const Punkt3 A = WezelWynikow(w, odcinki[i].WezelPoczatkowy), B = WezelWynikow(w, odcinki[i].WezelKoncowy);
    xi += std::hypot(B[0] - A[0], B[1] - A[1]);
    if (std::fabs(x - xi) < odleglosc) odleglosc = std::fabs(x - xi), najblizszy = i;
  }
  if (!WartosciElementuBelki(w, odcinki[najblizszy].Element1, o, kat, 0)) return false;
  Wektor8 mx{}, mn{};
  PoliczObwiednie(w, 2, 0, mx, mn);
  w.WartosciWariantow.clear();
  return true;
}

bool PrzekrojeBelkiWPlycie(Wyniki& w, const TZbrojenieBelki& r, const std::vector<TOdcinekBelki>& odcinki,
                           std::vector<TPrzekrojMiejsca>& przekroje) {
  przekroje.clear();
  if (odcinki.empty()) return true;
  const std::int32_t v = r.WariantNosnosci;
  const std::int32_t staryWariant = w.BiezacyWariant;
  const UstawieniaWynikow staryMenu = w.Menu;
  UstawWartosciObliczeniowe(w, v);
  struct Przywroc {
    Wyniki& w;
    std::int32_t v;
    UstawieniaWynikow m;
    ~Przywroc() {
      w.BiezacyWariant = v;
      w.Menu = m;
    }
  } przywroc{w, staryWariant, staryMenu};

  double kat = 0;
  Osie9 o{};
  if (!OsBelki(w, odcinki, kat, o)) return false;

  // The supports with their flags and widths.
  struct PodporaListy {
    std::int32_t Wezel;
    std::uint8_t Flaga1, Flaga2;
    double Szerokosc;
  };
  std::vector<PodporaListy> podpory;
  std::vector<TPodpora> pod;
  std::vector<TTypPodpory> typy;
  if (w.Plik("POD", sizeof(TPodpora)).Istnieje()) {
    if (!CzytajPlik(w, w.Plik("POD", sizeof(TPodpora)), pod) || !CzytajPlik(w, w.Plik("TYP", sizeof(TTypPodpory)), typy))
      return false;
  }
  for (const TPodpora& p : pod) {
    const std::int32_t n = p.Wezel >= 1 && U(p.Wezel) < w.IndeksyWezlow.size() ? w.IndeksyWezlow[U(p.Wezel)] : 0;
    PodporaListy e{n, 0, 0, 0};
    if (p.Typ >= 1 && p.Typ <= typy.size()) {
      const TTypPodpory& t = typy[p.Typ - 1];
      using Rp = TRodzajPodpory;
      const Rp k = t.Rodzaj;
      e.Flaga1 = (k < Rp::Sciana && p.Stopnie[3] == 0 && p.Stopnie[4] == 0) || (k >= Rp::Sciana && p.Stopnie[3] == 0) ? 1 : 0;
      e.Flaga2 = t.GornaWysokosc > 0 ? 1 : 0;
      if (k == Rp::Slup) e.Szerokosc = std::fabs(kat) < std::numbers::pi / 4 ? t.DolnyWymiarX : t.DolnyWymiarY;
      if (k >= Rp::Sciana) e.Szerokosc = t.DolnyWymiarX;
    }
    podpory.push_back(e);
  }

  const double prog = w.ProgZera();
  const bool obwiednia = v < 1;
  przekroje.assign(odcinki.size() + 1, TPrzekrojMiejsca{});
  double x = 0;
  for (std::size_t i = 0; i < odcinki.size(); ++i) {
    const TOdcinekBelki& l = odcinki[i];
    const Punkt3 A = WezelWynikow(w, l.WezelPoczatkowy), B = WezelWynikow(w, l.WezelKoncowy);
    const double dl = std::hypot(B[0] - A[0], B[1] - A[1]);
    double sumy[4] = {0, 0, 0, 0};  // VMax, VMin, MMax, MMin
    for (std::int32_t e : {l.Element1, l.Element2}) {
      if (!WartosciElementuBelki(w, e, o, kat, obwiednia ? 0 : v)) return false;
      if (obwiednia) {
        Wektor8 mx{}, mn{};
        PoliczObwiednie(w, 2, 0, mx, mn);
        sumy[0] += mx[0], sumy[1] += mn[0], sumy[2] += mx[1], sumy[3] += mn[1];
      } else {
        const Wektor8& z = w.WartosciWariantow[0];
        sumy[0] += z[0], sumy[1] += z[0], sumy[2] += z[1], sumy[3] += z[1];
      }
      w.WartosciWariantow.clear();
    }
    for (int j : {0, 2, 3})
      if (std::fabs(sumy[j]) < prog) sumy[j] = 0;
    // The segment's forces at its end node; a node between two segments
    // takes the mean of both.
    TPrzekrojMiejsca& s1 = przekroje[i];
    TPrzekrojMiejsca& s2 = przekroje[i + 1];
    if (i == 0) {
      s1.VMax = sumy[0], s1.VMin = sumy[1], s1.MMax = sumy[2], s1.MMin = sumy[3];
      s1.Element1 = l.Element1, s1.Element2 = l.Element2;
      s1.Podpora = static_cast<std::uint8_t>(l.PodporaPoczatku & 0xFF);
    } else {
      s1.VMax = (s1.VMax + sumy[0]) / 2, s1.VMin = (s1.VMin + sumy[1]) / 2;
      s1.MMax = (s1.MMax + sumy[2]) / 2, s1.MMin = (s1.MMin + sumy[3]) / 2;
    }
    s2.VMax = sumy[0], s2.VMin = sumy[1], s2.MMax = sumy[2], s2.MMin = sumy[3];
    x += dl;
    s2.x = x;
    s2.Element1 = l.Element1, s2.Element2 = l.Element2;
    s2.Podpora = static_cast<std::uint8_t>(l.PodporaKonca & 0xFF);
    auto naPodporze = [&](TPrzekrojMiejsca& s, std::int32_t wezel) {
      for (const PodporaListy& p : podpory)
        if (p.Wezel == wezel) {
          s.PodporaFlaga1 = p.Flaga1, s.PodporaFlaga2 = p.Flaga2, s.SzerPodpory = p.Szerokosc;
          return;
        }
    };
    if (i == 0) {
      if (l.PodporaPoczatku > 0) naPodporze(s1, l.WezelPoczatkowy);
      if (l.PodporaKonca > 0) naPodporze(s2, l.WezelKoncowy);
    } else {
      naPodporze(s2, l.WezelKoncowy);
    }
  }
  // A support of known width: its section takes the forces at its face.
  const std::size_t n = przekroje.size();
  for (std::size_t k = 0; k < n; ++k) {
    TPrzekrojMiejsca& s = przekroje[k];
    if (s.SzerPodpory <= 0) continue;
    const TPrzekrojMiejsca& a = przekroje[k == 0 ? 1 : k - 1];
    const TPrzekrojMiejsca& b = przekroje[k + 1 < n ? k + 1 : n - 2];
    const bool jeden = k == 0 || k + 1 == n;
    s.VMax = jeden ? a.VMax : (a.VMax + b.VMax) / 2;
    s.VMin = jeden ? a.VMin : (a.VMin + b.VMin) / 2;
    s.MMax = jeden ? a.MMax : (a.MMax + b.MMax) / 2;
    s.MMin = jeden ? a.MMin : (a.MMin + b.MMin) / 2;
  }
  return true;
}

std::uint8_t ObliczMiejsceBelki(Wyniki& w, TZbrojenieBelki& r, const std::vector<TOdcinekBelki>& odcinki) {
  StanProjektuMiejsca& st = w.ProjektMiejscaPreta;
  st.Przekroje.clear();
  st.Odczyty.clear();
  st.EtykietyMaxMT = true;
  // On one variant the sections take its design values: their factor is
  // the place's load multiplier, which the report names.
  if (r.WariantNosnosci >= 1) r.Mnoznik = MnoznikObliczeniowy(w, r.WariantNosnosci, false);
  if (!PrzekrojeBelkiWPlycie(w, r, odcinki, st.Przekroje)) return 9;
  const double prog = w.ProgZera();
  auto& P = st.Przekroje;
  std::vector<std::int32_t> elementy;
  for (const TPrzekrojMiejsca& p : P) elementy.push_back(p.Element1);
  const std::vector<double> grubosci = GruboscZmiennaElementow(w, elementy);
  double mMax = -1, vMax = -1;
  for (std::size_t k = 0; k < P.size(); ++k) {
    TPrzekrojMiejsca& s = P[k];
    const TOdcinekBelki& l = odcinki[std::min(k, odcinki.size() - 1)];
    // Tension bars may lie in one layer over a flange on the tension side.
    const bool dolem = (std::fabs(s.MMax) > std::fabs(s.MMin) ? s.MMax : s.MMin) > 0;
    const std::uint8_t polka = dolem ? 3 : 2;
    const double bf = polka == 3 ? r.BeffDol : r.BeffGora;
    s.JednaWarstwa = r.Ksztalt == polka && std::fabs(bf - r.B) > prog && r.JednaWarstwaWPolce != 0 ? 1 : 0;
    const double t = grubosci[k] * 1000;
    if (const std::uint8_t kod = WymiarujPrzekroj(r, s, prog, st.Eta, t)) {
      KomunikatWymiarowania(w, kod);
      return kod;
    }
    // The strip's own bars and spacing over the section's segment.
    if (s.nDol < l.WlasneDolne) {
      s.nDol = l.WlasneDolne;
      if (s.naRzadDol < s.nDol && !s.JednaWarstwa) ++s.rzedyDol;
    }
    if (s.nGora < l.WlasneGorne) {
      s.nGora = l.WlasneGorne;
      if (s.naRzadGora < s.nGora && !s.JednaWarstwa) ++s.rzedyGora;
    }
    if (l.WlasneStrzemiona >= 2 && l.WlasneStrzemiona < std::abs(s.Rozstaw)) s.Rozstaw = -l.WlasneStrzemiona;
    const double m = std::max(std::fabs(s.MDuzy), std::fabs(s.MMaly));
    const double v = std::max(std::fabs(s.VMax), std::fabs(s.VMin));
    if (m > mMax) mMax = m, st.XMaxM = s.x;
    if (v > vMax) vMax = v, st.XMaxV = s.x;
  }
  StrzemionaIPretyDoPodpor(r, P);
  st.Rekord = r;
  return 0;
}

bool ZbrojenieBelkiDoPlyty(Wyniki& w, const TZbrojenieBelki& r, const std::vector<TOdcinekBelki>& odcinki, bool dolne,
                           bool gorne) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const PlikZadania zbp = w.Plik("ZBP", sizeof(TZbrojeniePlyty));
  if (s.ZbrojenieWPunktach.empty() && !CzytajPlik(w, zbp, s.ZbrojenieWPunktach)) return false;
  // A strip 0 cm wide in the elements takes the web of the record.
  const double b = s.SzerokoscBelki >= 1 ? s.SzerokoscBelki / 100.0 : r.B / 100;
  const bool x = r.KierunekX != 0;
  auto daj = [&](int warstwa, bool dol) {
    for (const TOdcinekBelki& l : odcinki) {
      if (l.Element1 < 1 || U(l.Element1) > s.ZbrojenieWPunktach.size()) continue;
      const double d = s.ZbrojenieWPunktach[U(l.Element1 - 1)].Srednice[warstwa];
      const double A = b > 0 ? d * d * std::numbers::pi * (dol ? l.WlasneDolne : l.WlasneGorne) / 4 / b : 0;
      for (std::int32_t e : {l.Element1, l.Element2})
        if (e >= 1 && U(e) <= s.ZbrojenieWPunktach.size())
          s.ZbrojenieWPunktach[U(e - 1)].Zadane[warstwa] = static_cast<float>(A);
    }
  };
  if (dolne) daj(x ? 0 : 1, true);
  if (gorne) daj(x ? 2 : 3, false);
  if (!ZapisUdany(w, zbp, zbp.ZapiszWszystkie(s.ZbrojenieWPunktach))) return false;
  Komunikat(w, "INFORMACJA", "W płycie zostało zmienione zbrojenie zadane");
  return true;
}

std::vector<double> GruboscZmiennaElementow(const Wyniki& w, const std::vector<std::int32_t>& elementy) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const auto& E = w.ElementyPlaskie;
  std::vector<double> wynik(elementy.size(), 0);
  auto grubosc = [&](const TElementPlaski& x) {
    return x.Grubosc >= 1 && x.Grubosc <= s.GrubosciElementow.size() ? s.GrubosciElementow[x.Grubosc - 1][0] : 0.0;
  };
  // The elements of a T-section (a flange wider than the web) look for
  // their thinnest neighbour: those that share an edge (two nodes) with
  // them. One pass over the elements serves them all, through the map of
  // their nodes.
  std::unordered_map<std::int32_t, std::vector<std::size_t>> przyWezle;
  for (std::size_t k = 0; k < elementy.size(); ++k) {
    const std::int32_t j = elementy[k];
    if (j < 1 || U(j) > E.size()) continue;
    const TElementPlaski& e = E[U(j - 1)];
    if (e.SzerokoscPolki == 0 || e.SzerokoscPolki == e.SzerokoscBelki) continue;
    for (std::int32_t n : e.Wezly)
      if (n > 0) {
        std::vector<std::size_t>& v = przyWezle[n];
        if (v.empty() || v.back() != k) v.push_back(k);
      }
  }
  if (przyWezle.empty()) return wynik;
  std::vector<double> najciensza(elementy.size(), 1e10);
  std::vector<std::pair<std::size_t, int>> wspolne;
  for (std::size_t i = 0; i < E.size(); ++i) {
    wspolne.clear();
    for (std::int32_t n : E[i].Wezly) {
      if (n <= 0) continue;
      const auto z = przyWezle.find(n);
      if (z == przyWezle.end()) continue;
      for (std::size_t k : z->second) {
        if (elementy[k] == static_cast<std::int32_t>(i + 1)) continue;
        auto c = std::find_if(wspolne.begin(), wspolne.end(), [k](const auto& p) { return p.first == k; });
        if (c == wspolne.end())
          wspolne.emplace_back(k, 1);
        else
          ++c->second;
      }
    }
    for (const auto& [k, ile] : wspolne)
      if (ile >= 2) najciensza[k] = std::min(najciensza[k], grubosc(E[i]));
  }
  for (std::size_t k = 0; k < elementy.size(); ++k) {
    const std::int32_t j = elementy[k];
    if (j < 1 || U(j) > E.size()) continue;
    const TElementPlaski& e = E[U(j - 1)];
    const double bf = e.SzerokoscPolki, bw = e.SzerokoscBelki;
    if (bf == 0 || bf == bw) continue;
    const double l = grubosc(e);
    const double g = najciensza[k] == 1e10 ? l : najciensza[k];
    const double h = g * bf / 100, m = (l - g) * bw / 100;
    if (h + m == 0) continue;
    const double e0 = (h * (l - g / 2) + (l - g) * m / 2) / (h + m) - l / 2;
    wynik[k] = e.ZlicowanaDolem ? -e0 : e0;
  }
  return wynik;
}

double GruboscZmiennaElementu(Wyniki& w, std::int32_t j) { return GruboscZmiennaElementow(w, {j}).front(); }

}  // namespace qd6::wyniki
