#include "results/design/stal/stal_statecznosc_en.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "results/design/stal/stal_dane.h"
#include "results/design/stal/stal_nosnosci.h"
#include "results/design/stal/stal_statecznosc.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

bool Zamkniety(std::uint8_t k) {
  return (k >= 81 && k <= 87) || (k >= 91 && k <= 93) || (k >= 181 && k <= 183) || (k >= 191 && k <= 193);
}

// The section of the member's first bar is turned by a quarter.
bool Obrocony(const Wyniki& w) {
  const std::int32_t p = w.Stal.ZbiorWyboru.empty() ? 0 : w.Stal.ZbiorWyboru[0];
  if (p < 1 || p > static_cast<std::int32_t>(w.ElementyPretowe.size())) return false;
  const std::uint8_t kod = w.ElementyPretowe[p - 1].ObrotPrzekroju;
  return kod == 1 || kod == 3;
}

// The moments about the section's axis 1 (os 0) or 2 (os 1) of a diagram;
// the diagrams come in the bar's axes, a turned section takes the other.
std::vector<double> Skladowa(const std::vector<std::array<double, 2>>& M, int os, bool obrocony) {
  const int k = obrocony ? 1 - os : os;
  std::vector<double> v;
  v.reserve(M.size());
  for (const auto& p : M) v.push_back(p[k]);
  return v;
}

// The part of the diagram between two lateral restraints Lo apart (from
// the member's start) that holds its largest moment; the whole diagram
// when Lo reaches the member's length.
void OdcinekZwichrzenia(const std::vector<double>& x, const std::vector<double>& M, double Lo,
                        std::vector<double>& xw, std::vector<double>& Mw) {
  const double L = x.empty() ? 0 : x.back();
  if (!(Lo > 0) || Lo >= L * (1 - 1e-9)) {
    xw = x;
    Mw = M;
    return;
  }
  std::size_t jm = 0;
  for (std::size_t j = 0; j < M.size(); ++j)
    if (std::fabs(M[j]) > std::fabs(M[jm])) jm = j;
  double a = std::floor(x[jm] / Lo + 1e-9) * Lo;
  if (a >= L - 1e-9) a = std::max(0.0, L - Lo);
  WycinekWykresuEN(x, M, a, std::min(a + Lo, L), xw, Mw);
}

bool Zerowy(const std::vector<double>& M) {
  for (double m : M)
    if (m != 0) return false;
  return true;
}

}  // namespace

void ZwichrzenieEN(Wyniki& w, double Lo) {
  TStanStali& s = w.Stal;
  TStatecznosc& st = s.Statecznosc;
  const TOpisPrzekrojuStali& o = s.OpisPrzekrojuStali;
  const std::int32_t pierwszy = s.ZbiorWyboru.empty() ? 1 : s.ZbiorWyboru[0];
  RekordStali r = Rekord(s, pierwszy);
  // Wy fy of 6.3.2.2(1): the plastic modulus for classes 1 and 2 (with the
  // plastic reserve allowed), else the elastic one; class 4 takes it in
  // place of Weff, which gives the larger slenderness.
  const bool plastyczna = r && r.Rezerwa() != 0 && r.Klasa() < 3 && s.Klasy.KlasaMMocna < 3 && o.Wpl1 > 0;
  const auto [Wc, Wt] = WskaznikiZginania(s, 1, 1);
  const double MRk = (plastyczna ? o.Wpl1 : std::min(Wc, Wt)) * s.NajmniejszaWytrzymalosc / 1000;
  // The moment diagram of each list between its restraints; without
  // diagrams a uniform moment, the most severe.
  TWspolczynnikiMomentuEN c;
  double Mcr = MomentKrytycznyEN(c.C1, c.C2, 0, Lo, o.I2, o.It, o.Iw);
  TWykresyMomentow wyk;
  if (WykresyMomentow(w, wyk)) {
    const bool obr = Obrocony(w);
    bool pierwszyWykres = true;
    for (const auto* lista : {&wyk.Max, &wyk.Min}) {
      if (lista->empty()) continue;
      const std::vector<double> M = Skladowa(*lista, 0, obr);
      if (Zerowy(M)) continue;
      std::vector<double> xw, Mw;
      OdcinekZwichrzenia(wyk.OdcieteStacji, M, Lo, xw, Mw);
      const TWspolczynnikiMomentuEN cc = WspolczynnikiC1C2EN(xw, Mw);
      // The member data give no level of the load: it acts at the shear centre (zg = 0).
      const double m = MomentKrytycznyEN(cc.C1, cc.C2, 0, Lo, o.I2, o.It, o.Iw);
      if (pierwszyWykres || m < Mcr) {
        Mcr = m;
        c = cc;
        pierwszyWykres = false;
      }
    }
  }
  st.Mcr = Mcr;
  st.C1 = c.C1;
  st.C2 = c.C2;
  // A section without torsion and warping constants has no critical moment:
  // its slenderness is unbounded and the member fails the check.
  const double lam = Mcr > 0 ? std::sqrt(MRk / Mcr) : 1e3;
  st.SmukloscZwichrzenia = lam;
  const double alfaLT = ImperfekcjaEN(KrzywaZwichrzeniaEN(s.KsztaltPrzekroju, o.h, o.b));
  st.FiL = lam <= LambdaLT0EN ? 1.0 : WspolczynnikRedukcjiEN(lam, alfaLT);
}

void PoliczWspolczynnikiCmEN(Wyniki& w) {
  TStanStali& s = w.Stal;
  TStatecznosc& st = s.Statecznosc;
  s.WspolczynnikiCm = {1, 1, 1, 1, 1, 1};
  const bool obr = Obrocony(w);
  const std::int32_t pierwszy = s.ZbiorWyboru.empty() ? 1 : s.ZbiorWyboru[0];
  RekordStali r = Rekord(s, pierwszy);
  double Lo = r ? r.DlugoscZwichrzenia(w) : 0;
  if (Lo < 0) Lo = s.DlugoscElementu;
  // Open sections with a lateral-torsional buckling length twist between
  // their restraints (Table B.2); closed ones and restrained members do not.
  st.Skretny = !Zamkniety(s.KsztaltPrzekroju) && Lo != 0;
  TWykresyMomentow wyk;
  if (!WykresyMomentow(w, wyk)) return;
  // The buckling-length factors of the planes in which the section bends
  // about its strong and its weak axis; above 1 the member sways.
  const TDaneWyboczenia& d = w.Wymiarowanie.DaneWyboczenia;
  const double miMocna = obr ? d.Mi2 : d.Mi1, miSlaba = obr ? d.Mi1 : d.Mi2;
  const std::vector<std::array<double, 2>>* listy[2] = {&wyk.Max, &wyk.Min};
  for (int i = 0; i < 2; ++i) {
    if (listy[i]->empty()) continue;
    const std::vector<double> M1 = Skladowa(*listy[i], 0, obr), M2 = Skladowa(*listy[i], 1, obr);
    auto& cm = s.WspolczynnikiCm;
    cm[3 * i] = miMocna > 1 ? 0.9 : WspolczynnikCmEN(wyk.OdcieteStacji, M1);
    cm[3 * i + 1] = miSlaba > 1 ? 0.9 : WspolczynnikCmEN(wyk.OdcieteStacji, M2);
    std::vector<double> xw, Mw;
    OdcinekZwichrzenia(wyk.OdcieteStacji, M1, Lo, xw, Mw);
    cm[3 * i + 2] = WspolczynnikCmEN(xw, Mw);
  }
}

TElementEN ElementEN(const Wyniki& w, const TZestawSil& f, bool maksimum, double MR1, double MR2) {
  const TStanStali& s = w.Stal;
  const TNosnosci& n = s.Nosnosci;
  const TStatecznosc& st = s.Statecznosc;
  TElementEN e;
  // The resistances R/γM0 become Rk/γM1.
  const double g = WspolczynnikM0(s) / WspolczynnikM1(s);
  const double NRk1 = n.NRc * g, MRk1 = MR1 * g, MRk2 = MR2 * g;
  const double chiLT = s.WspolczynnikZwichrzenia > 0 ? s.WspolczynnikZwichrzenia : 1.0;
  const double chiY = st.Obrocony ? s.WspolczynnikWyboczeniowy[1] : s.WspolczynnikWyboczeniowy[0];
  const double chiZ = st.Obrocony ? s.WspolczynnikWyboczeniowy[0] : s.WspolczynnikWyboczeniowy[1];
  // Stability values typed for a tapered bar come without slendernesses:
  // λ̄ = 1 gives the upper bounds of the factors of Annex B.
  double lamY = st.Obrocony ? st.lw2 : st.lw1, lamZ = st.Obrocony ? st.lw1 : st.lw2;
  if (s.WartosciZalozone) lamY = lamZ = 1.0;
  // A moment that the section cannot carry fails the member.
  constexpr double Brak = 1e9;
  auto zginanie = [&](double M, double MR, double chi) {
    return M == 0 ? 0.0 : MR > 0 ? std::fabs(M) / (chi * MR) : Brak;
  };
  const double my = zginanie(f.M1, MRk1, chiLT), mz = zginanie(f.M2, MRk2, 1.0);
  e.Rozciaganie = (n.NRt > 0 ? f.Nt / n.NRt : 0) + my + mz;
  const double chi = std::min(chiY, chiZ);
  if (f.Nc > 0 && NRk1 > 0 && chi > 0) e.Sciskanie = f.Nc / (chi * NRk1);
  if (f.Nc > 0 && NRk1 > 0 && chiY > 0 && chiZ > 0) {
    const int o = maksimum ? 0 : 3;
    TDaneInterakcjiEN d;
    d.NEd = f.Nc;
    d.NRkM1 = NRk1;
    d.chiY = chiY;
    d.chiZ = chiZ;
    d.lambdaY = lamY;
    d.lambdaZ = lamZ;
    d.Cmy = s.WspolczynnikiCm[o];
    d.Cmz = s.WspolczynnikiCm[o + 1];
    d.CmLT = s.WspolczynnikiCm[o + 2];
    // Classes 1 and 2 resisting plastically; with the plastic reserve off
    // the elastic resistances go with the factors of classes 3 and 4.
    d.plastyczny = s.Klasy.KlasaPrzekroju <= 2 && (n.PlastyczneMR1 || n.PlastyczneMR2);
    d.skretny = st.Skretny;
    d.zamkniety = Zamkniety(s.KsztaltPrzekroju);
    e.k = WspolczynnikiInterakcjiEN(d);
    e.InterakcjaY = f.Nc / (chiY * NRk1) + e.k.kyy * my + e.k.kyz * mz;
    e.InterakcjaZ = f.Nc / (chiZ * NRk1) + e.k.kzy * my + e.k.kzz * mz;
  }
  return e;
}

TElementEN ElementENZestawu(const Wyniki& w, bool maksimum) {
  const TZestawSil& f = maksimum ? w.Wymiarowanie.SilyElementu.Max : w.Wymiarowanie.SilyElementu.Min;
  const TNosnosci& n = w.Stal.Nosnosci;
  return ElementEN(w, f, maksimum, f.M1 >= 0 ? n.MRsDod : n.MRsUj, f.M2 >= 0 ? n.MRwDod : n.MRwUj);
}

}  // namespace qd6::wyniki
