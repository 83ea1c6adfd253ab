// The calculation driver of the RC member calculator: a bending member span
// by span, a compression member storey by storey, 26 computation points each.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "results/design/zelbet/kalkulator_model.h"
#include "results/design/zelbet/sprawdzenia.h"

namespace qd6::zelbet {

namespace {

// ⌈v⌉ that ignores the rounding noise of a product of a count and a ratio of
// counts (5 · 7/5 is 7, not 8).
int GoraCalkowita(double v) { return static_cast<int>(std::ceil(v - 1e-9)); }

// The bar counts of the first pass of a check are the ones reported for it.
void PierwszeLiczby(int& dolne, int& gorne, int nd, int ng) {
  if (dolne == 0 && gorne == 0) {
    dolne = nd;
    gorne = ng;
  }
}

// A check that needs more bars than are placed restarts the design from its
// counts; true when it does.
bool WiecejPretow(const TWynikBiezacy& w, int nd, int ng, int& startD, int& startG) {
  if (nd <= w.LiczbaDolnych && ng <= w.LiczbaGornych) return false;
  startD = nd;
  startG = ng;
  return true;
}

// The stirrup spacing: 0.4 m, at most 0.75 · 0.9 h, and no more than the
// positive spacings the shear check found.
double RozstawZeScinania(double H, double sPlus, double sMinus) {
  double s = 0.4;
  if (0.75 * 0.9 * H < s) s = 0.75 * 0.9 * H;
  if (sPlus > 0 && sPlus < s) s = sPlus;
  if (sMinus > 0 && sMinus < s) s = sMinus;
  return s;
}
}  // namespace

// The point is designed; its bar counts are those of the design in hand. Counts below 0 or of 300 and more (more
// bars than a face can take) end the run as a failure.
bool TKalkulator::PrzyjmijWynikPunktu(TWynikPunktu& r, bool poprawny) const {
  r.Obliczony = 1;
  r.Poprawny = poprawny ? 1 : 0;
  r.LiczbaDolnych = WynikBiezacy.LiczbaDolnych;
  r.LiczbaGornych = WynikBiezacy.LiczbaGornych;
  return r.LiczbaDolnych >= 0 && r.LiczbaGornych >= 0 && r.LiczbaDolnych < 300 && r.LiczbaGornych < 300;
}

bool TKalkulator::PorazkaPunktu(int kod) {
  StatusWidoczny = true;
  WynikBiezacy.LiczbaDolnych = kod;
  WynikBiezacy.LiczbaGornych = kod;
  return false;
}

void TKalkulator::RejestrujWynikPunktu(TWynikPunktu& r) const {
  const TWynikBiezacy& w = WynikBiezacy;
  r.LiczbaDolnychZeZginania = w.LiczbaDolnychZeZginania;
  r.LiczbaDolnychZeScinania = w.LiczbaDolnychZeScinania;
  r.LiczbaDolnychZRys = w.LiczbaDolnychZRys;
  r.LiczbaDolnychZUgiecia = w.LiczbaDolnychZUgiecia;
  r.LiczbaDolnychZeSkrecania = w.LiczbaDolnychZeSkrecania;
  r.LiczbaGornychZeZginania = w.LiczbaGornychZeZginania;
  r.LiczbaGornychZeScinania = w.LiczbaGornychZeScinania;
  r.LiczbaGornychZRys = w.LiczbaGornychZRys;
  r.LiczbaGornychZUgiecia = w.LiczbaGornychZUgiecia;
  r.LiczbaGornychZeSkrecania = w.LiczbaGornychZeSkrecania;
  r.RozstawStrzemion = w.RozstawStrzemion;
  r.GestoscStrzemion = w.GestoscStrzemion;
}

bool TKalkulator::WymiarujPrzekrojZginany(bool zUgieciem) {
  TWynikBiezacy& w = WynikBiezacy;
  w.LiczbaDolnych = w.LiczbaGornych = 0;
  w.LiczbaDolnychZeZginania = w.LiczbaGornychZeZginania = 0;
  w.LiczbaDolnychZeScinania = w.LiczbaGornychZeScinania = 0;
  w.LiczbaDolnychZRys = w.LiczbaGornychZRys = 0;
  w.LiczbaDolnychZUgiecia = w.LiczbaGornychZUgiecia = 0;
  const TSilyPunktu& sily = PunktBiezacy.Sily;
  int startD = 0, startG = 0;
  bool ponownie = false;
  for (;;) {
    StatusCzarny(ponownie);
    // Bending.
    {
      TZginanie zg(*this);
      zg.Inicjuj(PrzekrojZelbetowy, Beton, StalPodluzna, sily, startD, startG);
      zg.Wykonaj();
      if (StatusCzerwony) return PorazkaPunktu(-1);
      w.LiczbaDolnych = std::max(w.LiczbaDolnych, zg.nd);
      w.LiczbaGornych = std::max(w.LiczbaGornych, zg.ng);
      PierwszeLiczby(w.LiczbaDolnychZeZginania, w.LiczbaGornychZeZginania, zg.nd, zg.ng);
    }
    // Shear and the stirrups.
    {
      TScinanie sc(*this);
      sc.Inicjuj(PrzekrojZelbetowy, Beton, StalPodluzna, StalPoprzeczna, sily, Opcje.ProcentDoPodpory,
                 w.LiczbaDolnych, w.LiczbaGornych, true);
      sc.Wykonaj();
      double s = RozstawZeScinania(PrzekrojZelbetowy.H, sc.sPlus, sc.sMinus);
      w.RozstawStrzemion = s;
      w.GestoscStrzemion = std::max(sc.AswsPlus, sc.AswsMinus);
      if (StatusCzerwony) return PorazkaPunktu(-2);
      PierwszeLiczby(w.LiczbaDolnychZeScinania, w.LiczbaGornychZeScinania, sc.nd, sc.ng);
      if (WiecejPretow(w, sc.nd, sc.ng, startD, startG)) {
        ponownie = true;
        continue;
      }
    }
    // Torsion: never restarts the design.
    if (Opcje.SgnSkrecanie) {
      TSkrecanie sk(*this);
      sk.Inicjuj(PrzekrojZelbetowy, Beton, StalPodluzna, StalPoprzeczna, sily, w.LiczbaDolnych, w.LiczbaGornych,
                 Opcje.ProcentDoPodpory, Opcje.KatKrzyzulcow);
      sk.Wykonaj();
      w.LiczbaDolnychZeSkrecania = sk.nd;
      w.LiczbaGornychZeSkrecania = sk.ng;
      w.RozstawStrzemionSkrecania = sk.s;
      w.GestoscStrzemionSkrecania = sk.s >= 0.998 ? 0.0 : sk.Asws;
      if (StatusCzerwony) return PorazkaPunktu(-5);
    }
    // Perpendicular cracks; their cracking moments feed the deflection check.
    {
      TRysaProstopadla rp(*this);
      rp.Inicjuj(PrzekrojZelbetowy, Beton, StalPodluzna, sily, ParametrySGU, w.LiczbaDolnych, w.LiczbaGornych);
      if (Opcje.SguRysy) {
        rp.Wykonaj();
        if (StatusCzerwony) return PorazkaPunktu(-3);
        PierwszeLiczby(w.LiczbaDolnychZRys, w.LiczbaGornychZRys, rp.nd, rp.ng);
        if (WiecejPretow(w, rp.nd, rp.ng, startD, startG)) {
          ponownie = true;
          continue;
        }
      }
      rp.MomentRysujacy();
      PunktBiezacy.Ugiecie.McrPlus = rp.McrPlus;
      PunktBiezacy.Ugiecie.McrMinus = rp.McrMinus;
      w.UgiecieObliczoneBiez = 0;
    }
    // Deflection of the cracked member.
    if (Opcje.SguUgiecie && zUgieciem) {
      TUgiecieZarysowane ug(*this);
      ug.Inicjuj(PrzekrojZelbetowy, Beton, StalPodluzna, sily, ParametrySGU, PunktBiezacy.Ugiecie,
                 UgiecieGraniczneBiez, w.LiczbaDolnych, w.LiczbaGornych);
      ug.Wykonaj();
      if (StatusCzerwony) return PorazkaPunktu(-4);
      PierwszeLiczby(w.LiczbaDolnychZUgiecia, w.LiczbaGornychZUgiecia, ug.nd, ug.ng);
      if (WiecejPretow(w, ug.nd, ug.ng, startD, startG)) {
        ponownie = true;
        continue;
      }
      w.UgiecieObliczoneBiez = ug.aPlus;
      if (std::fabs(ug.aMinus) > std::fabs(ug.aPlus)) w.UgiecieObliczoneBiez = ug.aMinus;
    }
    if (Opcje.SguUgiecie && !zUgieciem) {
      w.LiczbaDolnychZUgiecia = GoraCalkowita(w.LiczbaDolnychZeZginania * w.StosunekUgieciaDolne);
      w.LiczbaGornychZUgiecia = GoraCalkowita(w.LiczbaGornychZeZginania * w.StosunekUgieciaGorne);
      if (WiecejPretow(w, w.LiczbaDolnychZUgiecia, w.LiczbaGornychZUgiecia, startD, startG)) {
        ponownie = true;
        continue;
      }
    }
    return true;
  }
}

bool TKalkulator::WymiarujPrzekrojSciskany(const std::string& kierunek) {
  TWynikBiezacy& w = WynikBiezacy;
  w.LiczbaDolnych = w.LiczbaGornych = 0;
  w.LiczbaDolnychZeZginania = w.LiczbaGornychZeZginania = 0;
  w.LiczbaDolnychZeScinania = w.LiczbaGornychZeScinania = 0;
  w.LiczbaDolnychZRys = w.LiczbaGornychZRys = 0;
  w.LiczbaDolnychZUgiecia = w.LiczbaGornychZUgiecia = 0;
  const TSilyPunktu& sily = PunktBiezacy.Sily;
  const TPrzekrojZelbetowy& p = PrzekrojZelbetowy;
  int startD = 0, startG = 0;
  bool ponownie = false;
  for (;;) {
    StatusCzarny(ponownie);
    {
      TSciskanie sc(*this);
      sc.Inicjuj(p, Beton, StalPodluzna, sily, PunktBiezacy.KombinacjePunktu, startD, startG, kierunek);
      sc.Wykonaj();
      if (StatusCzerwony) return PorazkaPunktu(-1);
      w.LiczbaDolnych = std::max(w.LiczbaDolnych, sc.nd);
      w.LiczbaGornych = std::max(w.LiczbaGornych, sc.ng);
      PierwszeLiczby(w.LiczbaDolnychZeZginania, w.LiczbaGornychZeZginania, sc.nd, sc.ng);
    }
    {
      TScinanie sc(*this);
      sc.Inicjuj(p, Beton, StalPodluzna, StalPoprzeczna, sily, Opcje.ProcentDoPodpory, w.LiczbaDolnych,
                 w.LiczbaGornych, false);
      sc.Wykonaj();
      double s = RozstawZeScinania(p.H, sc.sPlus, sc.sMinus);
      const double rho =
          (w.LiczbaDolnych * std::numbers::pi * p.FiD * p.FiD + w.LiczbaGornych * std::numbers::pi * p.FiG * p.FiG) / 4.0 / (p.Bw * p.H);
      const double fi = std::min(p.FiD, p.FiG);
      double sMax = rho > 0.03 ? 10.0 * fi + 0.001 : 15.0 * fi;
      sMax = std::min({sMax, p.H, p.Bw});
      s = std::min(s, sMax);
      w.RozstawStrzemion = s;
      w.GestoscStrzemion = std::max(sc.AswsPlus, sc.AswsMinus);
      if (StatusCzerwony) return PorazkaPunktu(-2);
      PierwszeLiczby(w.LiczbaDolnychZeScinania, w.LiczbaGornychZeScinania, sc.nd, sc.ng);
      if (WiecejPretow(w, sc.nd, sc.ng, startD, startG)) {
        ponownie = true;
        continue;
      }
    }
    TRysaProstopadla rp(*this);
    rp.Inicjuj(p, Beton, StalPodluzna, sily, ParametrySGU, w.LiczbaDolnych, w.LiczbaGornych);
    if (!Opcje.SguRysy) return true;
    rp.Wykonaj();
    if (StatusCzerwony) return PorazkaPunktu(-3);
    PierwszeLiczby(w.LiczbaDolnychZRys, w.LiczbaGornychZRys, rp.nd, rp.ng);
    if (WiecejPretow(w, rp.nd, rp.ng, startD, startG)) {
      ponownie = true;
      continue;
    }
    return true;
  }
}

bool TKalkulator::SciezkaBelki() {
  TWynikBiezacy& w = WynikBiezacy;
  const int n = std::min<std::int32_t>(LiczbaPrzesel, LiczbaMiejscMax - 1);
  for (int i = 1; i <= n; ++i) {
    const auto I = static_cast<std::size_t>(i);
    XBiezace = XMaxUgieciaWzgl[I];
    ObliczUgiecieWPunkcie();
    PunktBiezacy.Ugiecie.UgiecieWPunkcie = -MaxUgiecieWzgl[I];
    PunktBiezacy.Ugiecie.UgiecieWPunkcieKopia = -MaxUgiecieWzgl[I];
    XBiezace = XUgiecia[I];
    SilyWPunkcie();
    if (!WymiarujPrzekrojZginany(true)) return false;
    UgiecieObliczone[I] = w.UgiecieObliczoneBiez;
    w.StosunekUgieciaDolne = w.LiczbaDolnychZeZginania > 0
                                 ? static_cast<double>(w.LiczbaDolnychZUgiecia) / w.LiczbaDolnychZeZginania
                                 : 0.0;
    w.StosunekUgieciaGorne = w.LiczbaGornychZeZginania > 0
                                 ? static_cast<double>(w.LiczbaGornychZUgiecia) / w.LiczbaGornychZeZginania
                                 : 0.0;
    if (PunktyRobocze[I].size() != PunktowPrzesla) PunktyRobocze[I].assign(PunktowPrzesla, TWynikPunktu{});
    PunktySkrecania[I].resize(PunktowPrzesla);
    for (int k = 0; k < PunktowPrzesla; ++k) {
      TWynikPunktu& r = PunktyRobocze[I][static_cast<std::size_t>(k)];
      XBiezace = r.X;
      SilyWPunkcie();
      if (!PrzyjmijWynikPunktu(r, WymiarujPrzekrojZginany(false))) return false;
      RejestrujWynikPunktu(r);
      Postep = (i - 1) * PunktowPrzesla + k + 1;
      TWynikPunktu t = r;
      t.RozstawStrzemion = w.RozstawStrzemionSkrecania;
      t.GestoscStrzemion = w.GestoscStrzemionSkrecania;
      t.LiczbaDolnych = t.LiczbaDolnychZeSkrecania;
      t.LiczbaGornych = t.LiczbaGornychZeSkrecania;
      t.LiczbaDolnychZeZginania = t.LiczbaDolnychZeScinania = t.LiczbaDolnychZRys = t.LiczbaDolnychZUgiecia = 0;
      t.LiczbaGornychZeZginania = t.LiczbaGornychZeScinania = t.LiczbaGornychZRys = t.LiczbaGornychZUgiecia = 0;
      PunktySkrecania[I][static_cast<std::size_t>(k)] = t;
    }
    PunktyWyniku[I] = PunktyRobocze[I];
  }
  return true;
}

void TKalkulator::Oblicz() {
  if (PrzejmijDane && !PrzejmijDane()) return;
  ZmianaDanych();
  CzyZmienionoPrzekroj();
  SilyWPunkcie();
  PrzypadekSciskania = 2;
  PostepMaksimum = PunktowPrzesla * LiczbaPrzesel;
  const bool sukces = RodzajPreta == 1 ? SciezkaBelki() : SciezkaSlupa();
  DaneZmienione = 0;
  WynikiDostepne = sukces;
  PostepWidoczny = false;
  StatusWidoczny = true;
  if (sukces) {
    StatusCzerwony = false;
    StatusZielony = true;
    StatusTekst = "Przekrój poprawny";
    if (PokazWyniki) PokazWyniki();
  } else {
    StatusZielony = false;
    StatusCzerwony = true;
    StatusTekst = "Błąd - nośność";
  }
}

}  // namespace qd6::zelbet
