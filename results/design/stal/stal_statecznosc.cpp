#include "results/design/stal/stal_statecznosc.h"

#include <algorithm>
#include <cmath>

#include "common/liczby.h"
#include "results/design/stal/stal_dane.h"
#include "results/design/stal/stal_nosnosci.h"
#include "results/design/stal/stal_en.h"
#include "results/design/stal/stal_sily.h"
#include "results/design/stal/stal_statecznosc_en.h"
#include "results/design/stal/stal_wytrzymalosci.h"
#include "results/pliki_wynikow.h"
#include "results/sily_pretow.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

bool Wielogalezowy(const TStanStali& s) {
  const std::uint8_t k = s.KsztaltPrzekroju;
  if (k <= 100 || k == 242) return false;
  if ((k == 121 || k == 141 || k == 142) && s.OpisPrzekrojuStali.LiczbaGalezi == 1) return false;
  return true;
}

// The curve exponents of the two axes; a value set by a built-up
// slenderness (1.6) is kept where the table says "if unset".
void Wykladniki(const TStanStali& s, bool ustawiony1, bool ustawiony2, double& n1, double& n2, bool zimno,
                std::uint8_t spawanie) {
  const TOpisPrzekrojuStali& o = s.OpisPrzekrojuStali;
  const std::uint8_t k = s.KsztaltPrzekroju;
  auto jesliNie = [](bool ustawiony, double& n, double v) {
    if (!ustawiony) n = v;
  };
  if (k == 1 || k == 101) {
    const bool wysoki = o.b != 0 && o.h / o.b > 1.2;
    jesliNie(ustawiony1, n1, wysoki ? 2.0 : 1.6);
    jesliNie(ustawiony2, n2, wysoki ? 1.6 : 1.2);
  } else if ((k >= 15 && k <= 20) || (k >= 88 && k <= 90)) {
    n1 = spawanie != 0 ? 1.6 : 2.0;
    n2 = spawanie != 0 ? 1.2 : 1.6;
  } else if (k == 21 || (k >= 26 && k <= 28) || k == 41 || k == 42 || (k >= 61 && k <= 66) || k == 121 || k == 141 ||
             k == 142) {
    jesliNie(ustawiony1, n1, 1.2);
    jesliNie(ustawiony2, n2, 1.2);
  } else if ((k >= 81 && k <= 83) || (k >= 91 && k <= 93) || (k >= 181 && k <= 183) || (k >= 191 && k <= 193)) {
    jesliNie(ustawiony1, n1, zimno ? 1.6 : 2.0);
    jesliNie(ustawiony2, n2, zimno ? 1.6 : 2.0);
  } else if ((k >= 84 && k <= 86) || k == 242) {
    n1 = n2 = 1.6;
  } else if (k == 97) {
    n1 = n2 = 1.2;
  }
}

double Fi(double r, double n) { return std::pow(1 + std::pow(std::fabs(r), 2 * n), -1 / n); }

}  // namespace

double SmuklosPretaWielogalezowego(TStanStali& s, int os, double l) {
  const TOpisPrzekrojuStali& o = s.OpisPrzekrojuStali;
  const TPrzewiazki& p = o.Przewiazki;
  const std::uint8_t k = s.KsztaltPrzekroju;
  const int galezie = o.LiczbaGalezi;
  double l1 = 0;
  if (Wykratowanie(p.Rodzaj)) {
    const double c = (k == 181 && (galezie == 2 || galezie == 3)) ? 1.5 : 2.0;
    const double Ad = p.Wartosc2, theta = p.Wartosc1 * M_PI / 180;
    const double Ak = std::min(std::cos(theta) != 0 ? 2 * Ad * std::sin(theta) / std::cos(theta) : Ad, Ad);
    if (Ak > 0) l1 = 5.3 * std::sqrt(o.A / (c * Ak));
    if (p.Rodzaj == RodzajPrzewiazek::SlupkiIKrzyzulce) l1 *= 1.25;
  } else if (p.Rodzaj == RodzajPrzewiazek::Przewiazki) {
    double rozstaw = p.Wartosc1 > 0 ? p.Wartosc1 : 1.0;
    rozstaw = std::min(rozstaw, rozstaw - p.Wartosc2 / 1000 + 0.1);
    s.Statecznosc.RozstawPrzewiazek = rozstaw;
    // The branch between two battens: its length over the least radius of
    // gyration of one branch (cm); without a branch outline it adds nothing.
    l1 = o.PromienGalezi > 0 ? 100 * rozstaw / o.PromienGalezi : 0;
  }
  double m = 0;
  if (os == 1) {
    if (k == 181 && (galezie == 2 || galezie == 3))
      m = 1.5;
    else if ((k == 141 && galezie > 3) || (k == 142 && galezie > 5) || (k == 181 && (galezie == 1 || galezie == 4)) ||
             (k == 182 && galezie == 2) || (k == 183 && galezie == 3))
      m = 2;
  } else {
    m = (k == 181 && (galezie == 2 || galezie == 3)) ? 1.5 : 2.0;
  }
  if (m <= 0) return 0;
  const double lm = std::sqrt(l * l + m * l1 * l1 / 2);
  s.Statecznosc.Galezie = static_cast<int>(m);
  s.Statecznosc.SmukloscPelna = l;
  s.Statecznosc.SmukloscGalezi = l1;
  return lm;
}

void PoliczWyboczenie(Wyniki& w, bool obrocony) {
  TStanStali& s = w.Stal;
  const TOpisPrzekrojuStali& o = s.OpisPrzekrojuStali;
  const TDaneWyboczenia& d = w.Wymiarowanie.DaneWyboczenia;
  TStatecznosc& st = s.Statecznosc;
  st.Le1 = d.L1 * d.Mi1;
  st.Le2 = d.L2 * d.Mi2;
  const double r1 = o.A > 0 ? std::sqrt(o.I1 / o.A) / 100 : 0, r2 = o.A > 0 ? std::sqrt(o.I2 / o.A) / 100 : 0;
  const double i1 = obrocony ? r2 : r1, i2 = obrocony ? r1 : r2;
  // A length that is not positive has no buckling in its plane; its
  // magnitude keeps the slenderness real.
  st.l1 = i1 > 0 ? std::fabs(st.Le1) / i1 : 0;
  st.l2 = i2 > 0 ? std::fabs(st.Le2) / i2 : 0;
  bool ustawiony1 = false, ustawiony2 = false;
  double n1 = 1.0, n2 = 1.0;
  if (Wielogalezowy(s)) {
    const double lm1 = SmuklosPretaWielogalezowego(s, 1, st.l1);
    if (lm1 > 0 && std::fabs(lm1 - st.l1) > 1) {
      st.l1 = lm1;
      n1 = 1.6;
      ustawiony1 = true;
    }
    const double lm2 = SmuklosPretaWielogalezowego(s, 2, st.l2);
    if (lm2 > 0 && std::fabs(lm2 - st.l2) > 1) {
      st.l2 = lm2;
      n2 = 1.6;
      ustawiony2 = true;
    }
  }
  RekordStali r = Rekord(s, s.ZbiorWyboru.empty() ? 1 : s.ZbiorWyboru[0]);
  Wykladniki(s, ustawiony1, ustawiony2, n1, n2, r && r.Zimno() != 0, r ? r.Spawanie() : 0);
  st.n1 = n1;
  st.n2 = n2;
  const double fd = s.NajmniejszaWytrzymalosc;
  // The comparative slenderness: 84 √(215/fd) of the Polish code, λ1 = π √(E/fy) of the European (6.3.1.3).
  st.lp = s.NormaStaliEN ? Lambda1EN(fd) : 84 * std::sqrt(215.0 / fd);
  st.lw1 = st.l1 / st.lp;
  st.lw2 = st.l2 / st.lp;
  st.Obrocony = obrocony;
  if (s.Klasy.KlasaN == 4) {
    const double psi = s.WspolczynnikiPsi[0] > 0 ? s.WspolczynnikiPsi[0] : s.Nosnosci.PsiObliczone[0];
    st.lw1 *= std::sqrt(psi);
    st.lw2 *= std::sqrt(psi);
  }
  if (s.NormaStaliEN) {
    // χ of 6.3.1.2 with the curves of Table 6.2 (the section's strong-axis
    // curve in the plane where it bends about that axis).
    const std::uint8_t g = r ? r.Gatunek() : 0;
    const bool s460 = g == 6 || g == 7 || (g == GatunekInnyEN && s.TablicaWytrzymalosci[0][1] >= 460);
    const TKrzyweEN k = KrzyweWyboczeniaEN(s.KsztaltPrzekroju, o.h, o.b, o.tf, r && r.Zimno() != 0, s460);
    const double a1 = ImperfekcjaEN(obrocony ? k.z : k.y), a2 = ImperfekcjaEN(obrocony ? k.y : k.z);
    st.fi1 = (d.L1 != 0 && d.Mi1 != 0) ? WspolczynnikRedukcjiEN(st.lw1, a1) : 1.0;
    st.fi2 = (d.L2 != 0 && d.Mi2 != 0) ? WspolczynnikRedukcjiEN(st.lw2, a2) : 1.0;
  } else {
    st.fi1 = (d.L1 != 0 && d.Mi1 != 0) ? Fi(st.lw1, n1) : 1.0;
    st.fi2 = (d.L2 != 0 && d.Mi2 != 0) ? Fi(st.lw2, n2) : 1.0;
  }
  st.fi = std::min(st.fi1, st.fi2);
  st.Smuklosc = std::max(st.l1, st.l2);
  s.WspolczynnikWyboczeniowy = {st.fi1, st.fi2, st.fi};
  s.SmukloscElementu = st.Smuklosc;
}

void PoliczZwichrzenie(Wyniki& w, double dlugoscElementu) {
  TStanStali& s = w.Stal;
  TStatecznosc& st = s.Statecznosc;
  const TOpisPrzekrojuStali& o = s.OpisPrzekrojuStali;
  st.SmukloscZwichrzenia = 1.0;
  st.FiL = 1.0;
  const std::int32_t pierwszy = s.ZbiorWyboru.empty() ? 0 : s.ZbiorWyboru[0];
  RekordStali r = Rekord(s, pierwszy);
  double Lo = r ? r.DlugoscZwichrzenia(w) : 0;
  if (Lo < 0) Lo = dlugoscElementu;
  st.DlugoscZwichrzenia = Lo;
  s.DlugoscZwichrzenia = Lo;
  const bool rodzaj3 = pierwszy >= 1 && pierwszy <= static_cast<std::int32_t>(w.ElementyPretowe.size()) &&
                       w.ElementyPretowe[pierwszy - 1].RodzajPreta == 3;
  if (w.TypModelu() <= TypModeluZadania::Krata3D || rodzaj3 || Lo == 0) {
    s.WspolczynnikZwichrzenia = st.FiL;
    return;
  }
  if (s.NormaStaliEN) {
    ZwichrzenieEN(w, Lo);
    s.WspolczynnikZwichrzenia = st.FiL;
    return;
  }
  const std::uint8_t k = s.KsztaltPrzekroju;
  const double odniesienie = 215.0;
  if (k == 81 || k == 91 || k == 97) {
    st.FiL = 1.0;
  } else if (k == 82 || k == 83 || k == 92 || k == 93) {
    double c = o.b - o.tw;
    if (o.h - o.tw < c && w.Wymiarowanie.SilyElementu.JestM2()) c = o.h - o.tw;
    st.FiL = Lo <= 100 * c / 1000 * std::sqrt(odniesienie / s.NajmniejszaWytrzymalosc) ? 1.0 : 0.8;
  } else {
    st.FiL = 0.8;
  }
  if (k >= 1 && k <= 27 && Lo > 0) {
    const double n = ((k == 15 || k == 19 || k == 20) && r && r.Spawanie() == 2) ? 2.0 : 2.5;
    double fd = s.NajmniejszaWytrzymalosc;
    const double najmniejsza = s.NajmniejszaWytrzymalosc;
    if (!WytrzymaloscDlaGrubosci(w, s, fd, o.tf)) fd = najmniejsza;
    s.NajmniejszaWytrzymalosc = najmniejsza;
    const double e = fd / odniesienie;
    double beta = s.WspolczynnikiBeta[0];
    if (!(beta > 0)) beta = 1;
    const double beta2 = s.WspolczynnikiBeta[4];
    const double L = Lo * 1000;
    double lw;
    if (o.h >= 500) {
      const double f = o.b * o.tf / ((o.h - o.tf) * L), g = (o.b / L) * (o.b / L);
      lw = 0.045 * std::sqrt(e / std::sqrt(f * f + g * g));
    } else {
      lw = 0.045 * std::sqrt(e * o.h * L / (o.b * o.tf) * std::max(beta, beta2));
    }
    if (k == 21) lw *= 1.25;
    st.SmukloscZwichrzenia = lw;
    st.FiL = Fi(lw, n);
  }
  s.WspolczynnikZwichrzenia = st.FiL;
}

double PoliczWytezenieElementu(const Wyniki& w, bool maksimum, double MR1, double MR2) {
  const TStanStali& s = w.Stal;
  const TZestawSil& f = maksimum ? w.Wymiarowanie.SilyElementu.Max : w.Wymiarowanie.SilyElementu.Min;
  const TNosnosci& n = s.Nosnosci;
  if (s.NormaStaliEN) {
    // The member checks of the European code take the bending resistances
    // of the moments' signs, not reduced for shear (that is the section's
    // check).
    const TElementEN e = ElementENZestawu(w, maksimum);
    const bool zginany = f.M1 != 0 || f.M2 != 0;
    double u = f.Nc > 0 ? e.Sciskanie : 0;
    if (zginany || f.Nt > 0) u = std::max(u, e.Rozciaganie);
    if (f.Nc > 0 && zginany) u = std::max({u, e.InterakcjaY, e.InterakcjaZ});
    return u;
  }
  const auto& b = s.WspolczynnikiBeta;
  const int o = maksimum ? 0 : 4;
  const double fiL = s.WspolczynnikZwichrzenia > 0 ? s.WspolczynnikZwichrzenia : 1.0;
  const double fi1 = s.WspolczynnikWyboczeniowy[0], fi2 = s.WspolczynnikWyboczeniowy[1];
  const double fi = std::min(fi1, fi2);
  const bool moment = f.M1 != 0 || f.M2 != 0;
  constexpr double Brak = 1e9;
  auto zginanie = [&](double M, double MR, double mnoznik) {
    return M == 0 ? 0.0 : MR > 0 ? std::fabs(M) / (mnoznik * MR) : Brak;
  };
  double u = 0;
  if (f.Nc > 0 && fi > 0 && n.NRc > 0) u = std::max(u, f.Nc / (fi * n.NRc));
  if (moment || f.Nt > 0) {
    const double u2 = (n.NRt > 0 ? f.Nt / n.NRt : 0) + zginanie(f.M1, MR1, fiL) + zginanie(f.M2, MR2, 1.0);
    u = std::max(u, u2);
  }
  if (f.Nc > 0 && moment && n.NRc > 0) {
    const double zg = b[o] * zginanie(f.M1, MR1, fiL) + b[o + 1] * zginanie(f.M2, MR2, 1.0);
    if (fi1 > 0) u = std::max(u, zg + f.Nc / (fi1 * n.NRc) + b[o + 2]);
    if (fi2 > 0) u = std::max(u, zg + f.Nc / (fi2 * n.NRc) + b[o + 3]);
  }
  return u;
}

bool WykresyMomentow(Wyniki& w, TWykresyMomentow& wykresy) {
  TStanStali& s = w.Stal;
  wykresy = TWykresyMomentow{};
  const std::int32_t N = static_cast<std::int32_t>(w.ElementyPretowe.size());
  const TypModeluZadania typ = w.TypModelu();
  // The stations: every bar's start, inner points and end in chain order.
  std::int32_t wezel = s.WezelPoczatkowy;
  double odcieta = 0;
  struct Odcinek {
    std::int32_t pret;
    bool zgodny;
    int punkty;
    double L;
  };
  std::vector<Odcinek> odcinki;
  for (std::int32_t p : s.ZbiorWyboru) {
    if (p < 1 || p > N) return false;
    const TPret& b = w.ElementyPretowe[p - 1];
    const bool zgodny = b.Wezel1 == wezel;
    const int m = p - 1 < static_cast<std::int32_t>(w.PunktyPosrednie.size()) ? w.PunktyPosrednie[p - 1] : 0;
    const double L = DlugoscPreta(w, p);
    odcinki.push_back({p, zgodny, m, L});
    for (int k = 0; k <= m + 1; ++k) wykresy.OdcieteStacji.push_back(odcieta + L * k / (m + 1));
    odcieta += L;
    wezel = zgodny ? b.Wezel2 : b.Wezel1;
  }
  // The sign of a member of a plane model that runs leftwards.
  double znak = 1;
  if (typ < TypModeluZadania::Ruszt && s.WezelKoncowy >= 1 && s.WezelPoczatkowy >= 1 &&
      w.WspolrzedneWezlow[s.WezelKoncowy - 1][0] < w.WspolrzedneWezlow[s.WezelPoczatkowy - 1][0])
    znak = -1;
  const int V = std::max(0, w.LiczbaWariantow());
  const std::int32_t NB = w.LiczbaPretow();
  if (!SprawdzPlikWynikow(w, "SWB", sizeof(TWynikPreta), NB, V)) return false;
  const PlikZadania swb = w.Plik("SWB", sizeof(TWynikPreta));
  auto wykres = [&](const std::vector<TSkladnikObwiedni>& lista, std::vector<std::array<double, 2>>& M) {
    M.assign(wykresy.OdcieteStacji.size(), {0, 0});
    for (const TSkladnikObwiedni& e : lista) {
      if (e.Wariant < 1 || e.Wariant > V) continue;
      std::size_t j = 0;
      for (const Odcinek& o : odcinki) {
        TWynikPreta r{};
        if (swb.Czytaj(static_cast<std::int64_t>(e.Wariant - 1) * NB + (o.pret - 1), r) != StanPliku::Ok) return false;
        Obciazenia12 q;
        Sily6 pocz, kon;
        CzytajSilyPreta(r, q, pocz, kon);
        auto dodaj = [&](const Sily6& f) {
          double a = f[4] * znak, b = f[5] * znak;
          if (!o.zgodny) {
            if (typ < TypModeluZadania::Ruszt) b = -b;
            if (typ == TypModeluZadania::Rama3D || typ == TypModeluZadania::Powloka) a = -a;
          }
          for (double* v : {&a, &b}) {
            const double m = *v >= 0 ? (e.Wariant - 1 < static_cast<int>(w.MnoznikiDodatnie.size())
                                            ? w.MnoznikiDodatnie[e.Wariant - 1]
                                            : 1.0)
                                     : (e.Wariant - 1 < static_cast<int>(w.MnoznikiUjemne.size())
                                            ? w.MnoznikiUjemne[e.Wariant - 1]
                                            : 1.0);
            *v *= m;
          }
          M[j][0] += a;
          M[j][1] += b;
          ++j;
        };
        for (int k = 0; k <= o.punkty + 1; ++k) {
          const double x = o.zgodny ? o.L * k / (o.punkty + 1) : o.L * (o.punkty + 1 - k) / (o.punkty + 1);
          if (x == 0)
            dodaj(pocz);
          else if (x >= o.L)
            dodaj(kon);
          else
            dodaj(SilyWPunkciePreta(pocz, q, x, o.L));
        }
      }
    }
    // (My, Mz) becomes (M about axis 1, M about axis 2).
    for (auto& p : M) std::swap(p[0], p[1]);
    return true;
  };
  const TStanWymiarowania& m = w.Wymiarowanie;
  if (!m.ListaWariantowMax.empty() && !wykres(m.ListaWariantowMax, wykresy.Max)) return false;
  if (!m.ListaWariantowMin.empty() && !wykres(m.ListaWariantowMin, wykresy.Min)) return false;
  return true;
}

double WspolczynnikBeta(const std::vector<double>& s, const std::vector<double>& M, double Mext, double mi,
                        double poprzednia) {
  if (Mext == 0 || M.empty() || s.size() != M.size()) return poprzednia;
  double beta = 1.0;
  const double M1 = M.front(), M2 = M.back();
  const double Mb = std::fabs(M2) > std::fabs(M1) ? M2 : M1;
  const double Ms = std::fabs(M2) > std::fabs(M1) ? M1 : M2;
  const double L = s.back();
  if (mi > 1) {
    if (Mext != M1 && Mext != M2) return 1.0;
    beta = std::min(1.0, std::fabs(0.15 * Ms + Mb) / std::fabs(Mext));
    return beta;
  }
  if (mi == 1) {
    // The middle zone 0.4 L ... 0.6 L; a station on its edge counts even
    // when the sum of the bar lengths left it a rounding error outside.
    constexpr double Luz = 1e-9;
    double naj = 0;
    for (std::size_t j = 0; j < M.size(); ++j) {
      const double x = L != 0 ? s[j] / L : 0;
      if (x >= 0.4 - Luz && x <= 0.6 + Luz) naj = std::max(naj, std::fabs(M[j]));
    }
    beta = std::max(0.4, naj / std::fabs(Mext));
  }
  // The diagram crossing its chord: the coefficient of the end moments.
  std::vector<double> D(M.size());
  for (std::size_t j = 0; j < M.size(); ++j) D[j] = M[j] - (M1 + (M2 - M1) * (L != 0 ? s[j] / L : 0));
  for (std::size_t j = 1; j < M.size(); ++j)
    if (D[j - 1] * D[j] < 0) {
      beta = std::fabs(0.55 * Mb + 0.45 * Ms) / std::fabs(Mext);
      break;
    }
  return std::max(beta, 0.4);
}

void PoliczBeta(Wyniki& wyniki, const TWykresyMomentow& w) {
  TStanStali& s = wyniki.Stal;
  const TSilyElementu& f = wyniki.Wymiarowanie.SilyElementu;
  auto skladowa = [](const std::vector<std::array<double, 2>>& M, int k) {
    std::vector<double> v;
    for (const auto& p : M) v.push_back(p[k]);
    return v;
  };
  auto& b = s.WspolczynnikiBeta;
  const TDaneWyboczenia& d = wyniki.Wymiarowanie.DaneWyboczenia;
  if (!w.Max.empty()) {
    b[0] = WspolczynnikBeta(w.OdcieteStacji, skladowa(w.Max, 0), f.Max.M1, d.Mi1, b[0]);
    b[1] = WspolczynnikBeta(w.OdcieteStacji, skladowa(w.Max, 1), f.Max.M2, d.Mi2, b[1]);
  }
  if (!w.Min.empty()) {
    b[4] = WspolczynnikBeta(w.OdcieteStacji, skladowa(w.Min, 0), f.Min.M1, d.Mi1, b[4]);
    b[5] = WspolczynnikBeta(w.OdcieteStacji, skladowa(w.Min, 1), f.Min.M2, d.Mi2, b[5]);
  }
}

void PoliczDelta(Wyniki& w) {
  TStanStali& s = w.Stal;
  // The interaction of the European code has no correction terms.
  if (s.NormaStaliEN) {
    for (int i : {2, 3, 6, 7}) s.WspolczynnikiBeta[static_cast<std::size_t>(i)] = 0;
    return;
  }
  const std::int32_t pierwszy = s.ZbiorWyboru.empty() ? 1 : s.ZbiorWyboru[0];
  RekordStali r = Rekord(s, pierwszy);
  s.RozstawZeberPsi = r ? r.RozstawZeber(w) * 1000 : 0;
  const bool plast = r && r.Rezerwa() != 0 && r.Klasa() < 3;
  if (!NosnosciPrzekroju(w, plast)) return;
  const TNosnosci& n = s.Nosnosci;
  const double MRx = n.MRsDod, MRy = n.MRwDod;
  const TZestawSil& mx = w.Wymiarowanie.SilyElementu.Max;
  const TZestawSil& mn = w.Wymiarowanie.SilyElementu.Min;
  const double rMax = n.NRc != 0 ? mx.Nc / n.NRc : 1.0, rMin = n.NRc != 0 ? mn.Nc / n.NRc : 1.0;
  const TStatecznosc& st = s.Statecznosc;
  auto delta = [](double fi, double lw, double M, double MR, double rr) {
    const double d = MR != 0 ? 1.25 * fi * lw * lw * std::fabs(M) / MR * rr : 0.0;
    return std::min(d, 0.1);
  };
  auto& b = s.WspolczynnikiBeta;
  b[2] = delta(st.fi1, st.lw1, mx.M1, MRx, rMax);
  b[6] = delta(st.fi1, st.lw1, mn.M1, MRx, rMin);
  b[3] = delta(st.fi2, st.lw2, mx.M2, MRy, rMax);
  b[7] = delta(st.fi2, st.lw2, mn.M2, MRy, rMin);
}

}  // namespace qd6::wyniki
