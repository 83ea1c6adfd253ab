#include "results/design/stal/stal_klasyfikacja.h"

#include <algorithm>
#include <cmath>

#include "results/design/stal/stal_dane.h"
#include "results/design/stal/stal_klasy.h"
#include "results/design/stal/stal_nosnosci.h"
#include "results/design/stal/stal_opis_przekroju.h"
#include "results/design/stal/stal_sily.h"
#include "results/design/stal/stal_statecznosc.h"
#include "results/design/stal/stal_wytrzymalosci.h"
#include "results/sily_pretow.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

bool DrugaParaPretow(const Wyniki& w) {
  const std::uint8_t m = w.Stal.WybranyMaterial;
  if (m == 0) return false;
  for (const TPret& p : w.ElementyPretowe)
    if (p.Material2 == m) return true;
  return false;
}

std::uint8_t MaterialPreta(const Wyniki& w, std::int32_t pret) {
  const TPret& p = w.ElementyPretowe[pret - 1];
  return DrugaParaPretow(w) ? p.Material2 : p.Material;
}

std::uint8_t PrzekrojPreta(const Wyniki& w, std::int32_t pret) {
  const TPret& p = w.ElementyPretowe[pret - 1];
  return DrugaParaPretow(w) ? p.Przekroj2 : p.Przekroj;
}

double PoliczWytezeniePrzekroju(Wyniki& w) {
  TStanStali& s = w.Stal;
  const TSilyElementu& sily = w.Wymiarowanie.SilyElementu;
  auto jednej = [&](const TZestawSil& f) {
    s.SilyBiezace = TSilyBiezace{f.Nc, f.Nt, std::fabs(f.M1), std::fabs(f.M2), f.V1, f.V2};
    s.MRs = s.Nosnosci.MRsDod * WspRedukcjiMR1(s, f.V2);
    s.MRw = s.Nosnosci.MRwDod * WspRedukcjiMR2(s, f.V1);
    return WykorzystaniePrzekroju(s.SilyBiezace, s.Nosnosci, s.MRs, s.MRw, !s.NormaStaliEN);
  };
  double u = jednej(sily.Max);
  if (!sily.Min.Zerowe()) u = std::max(u, jednej(sily.Min));
  return u;
}

namespace {

// The distance from the bar's point at `wezel` (or its middle with 0) to
// the point of its second reference record, m; 0 without one.
double OdlegloscOdOdniesienia(const Wyniki& w, std::int32_t pret, std::int32_t wezel) {
  const TPret& p = w.ElementyPretowe[pret - 1];
  if (p.WektorKIZ < 1 || p.WektorKIZ > static_cast<std::int32_t>(w.WektoryOdniesieniaDrugie.size())) return 0;
  const TWektorOdniesienia& k = w.WektoryOdniesieniaDrugie[p.WektorKIZ - 1];
  Punkt3 a = w.WspolrzedneWezlow[p.Wezel1 - 1], b = w.WspolrzedneWezlow[p.Wezel2 - 1];
  Punkt3 q = wezel == 0 ? Punkt3{(a[0] + b[0]) / 2, (a[1] + b[1]) / 2, (a[2] + b[2]) / 2}
                        : w.WspolrzedneWezlow[wezel - 1];
  return std::sqrt((q[0] - k.x) * (q[0] - k.x) + (q[1] - k.y) * (q[1] - k.y) + (q[2] - k.z) * (q[2] - k.z));
}

bool Zbiezny(const Wyniki& w, std::int32_t pret) {
  return w.ElementyPretowe[pret - 1].WektorKIZ > 0 && w.Stal.OpisPrzekrojuStali.Zbiezny;
}

// The classes and resistances of a tapered section at depth for place d.
void PrzekrojZbieznyWMiejscu(Wyniki& w, double d, bool plastyczna) {
  TStanStali& s = w.Stal;
  TOpisPrzekrojuStali& o = s.OpisPrzekrojuStali;
  o.h = o.WysokoscBazowa + o.PrzyrostWysokosci * d;
  CharakterystykiProfilu(o);
  const TRaportKlas brak{};
  const bool ok = (s.KsztaltPrzekroju == 19 || s.KsztaltPrzekroju == 20) ? KlasaDwuteownika(w, s, brak)
                                                                          : KlasaSkrzynki(w, s, brak);
  if (ok) (void)NosnosciPrzekroju(w, plastyczna && s.Klasy.KlasaZginania < 3);  // the resistances reached are what is shown
}

}  // namespace

bool WartosciPreta(Wyniki& w, std::int32_t pret, std::int32_t& j, double L) {
  TStanStali& s = w.Stal;
  const std::int32_t N = static_cast<std::int32_t>(w.ElementyPretowe.size());
  const std::int32_t n = pret - 1 < static_cast<std::int32_t>(w.PunktyPosrednie.size()) ? w.PunktyPosrednie[pret - 1] : 0;
  auto wpisz = [&](std::size_t i, double v) {
    if (i < s.WartosciWyswietlane.size()) s.WartosciWyswietlane[i] = v;
  };
  // The marks of tension and compression of the bar, over its places.
  auto znaki = [&] {
    if (pret - 1 >= static_cast<std::int32_t>(s.ZnakiSilPretow.size())) return;
    const TSilyElementu& f = w.Wymiarowanie.SilyElementu;
    const double prog = w.ProgZera();
    if (std::max(f.Max.Nt, f.Min.Nt) > prog) s.ZnakiSilPretow[pret - 1][0] = 1;
    if (std::max(f.Max.Nc, f.Min.Nc) > prog) s.ZnakiSilPretow[pret - 1][1] = 1;
  };
  const std::size_t poczatek = static_cast<std::size_t>(2 * (pret - 1));
  RekordStali r = Rekord(s, pret);
  if (s.Menu.KlasySt) {
    const double k = r ? std::max(r.KlasaN(), r.Klasa()) : 0;
    wpisz(poczatek, k);
    wpisz(poczatek + 1, k);
    for (std::int32_t k2 = 0; k2 < n; ++k2) wpisz(static_cast<std::size_t>(2 * N + j++), k);
    return true;
  }
  const TPret& p = w.ElementyPretowe[pret - 1];
  if (w.TypModelu() >= TypModeluZadania::BelkaProsta) {
    const bool zbiezny = Zbiezny(w, pret);
    const bool plast = r && r.Rezerwa() != 0;
    const double ds = zbiezny ? OdlegloscOdOdniesienia(w, pret, p.Wezel1) : 0;
    const double de = zbiezny ? OdlegloscOdOdniesienia(w, pret, p.Wezel2) : 0;
    auto miejsce = [&](int gdzie, double x, double d, std::size_t i) {
      ZbierzWariantyMiejsca(w, pret, gdzie, x);
      if (!SumujSilyMiejsca(w, p.ObrotPrzekroju, pret, gdzie, x)) return;
      znaki();
      if (zbiezny) PrzekrojZbieznyWMiejscu(w, d, plast);
      wpisz(i, PoliczWytezeniePrzekroju(w));
    };
    miejsce(0, 0, ds, poczatek);
    miejsce(1, L, de, poczatek + 1);
    for (std::int32_t k = 1; k <= n; ++k, ++j) {
      const double x = k * L / (n + 1);
      const double d = ds >= de ? ds - x : ds + x;
      miejsce(2, x, d, static_cast<std::size_t>(2 * N + j));
    }
    return true;
  }
  // Trusses: one place, the member checked for buckling over its length.
  ZbierzWariantyMiejsca(w, pret, 0, 0);
  if (!SumujSilyMiejsca(w, p.ObrotPrzekroju, pret, 0, 0)) return true;
  znaki();
  TSilyElementu& sily = w.Wymiarowanie.SilyElementu;
  TZestawSil& mn = sily.Min;
  mn.Nc = std::max(mn.Nc, sily.Max.Nc);
  mn.Nt = std::max(mn.Nt, sily.Max.Nt);
  if (mn.Nc > 0) {
    w.Wymiarowanie.DaneWyboczenia = TDaneWyboczenia{L, 1, L, 1, false, false};
    PoliczWyboczenie(w, p.ObrotPrzekroju == 1 || p.ObrotPrzekroju == 3);
  } else {
    s.WspolczynnikWyboczeniowy = {1, 1, 1};
  }
  s.WspolczynnikZwichrzenia = 1;
  const double u = PoliczWytezenieElementu(w, false, s.Nosnosci.MRsDod, s.Nosnosci.MRwDod);
  wpisz(poczatek, u);
  wpisz(poczatek + 1, u);
  j += n;
  return true;
}

void KlasyfikujPrzekroje(Wyniki& w) {
  TStanStali& s = w.Stal;
  const std::int32_t B = static_cast<std::int32_t>(w.ElementyPretowe.size());
  ZerujEkstremaSil(w);
  s.PretWymiarowany.assign(static_cast<std::size_t>(B), 0);
  s.WartosciWyswietlane.assign(static_cast<std::size_t>(2 * B + std::max(0, w.LiczbaPunktowPosrednich)), 0.0);
  s.ZnakiSilPretow.assign(static_cast<std::size_t>(B), {0, 0});
  s.RozstawZeberProponowany = 0;
  ZapomnijSilyPreta(w);
  // Every place of the pass starts from cleared extremes, also while a
  // member is being designed.
  const bool trybElementu = s.TrybWymiarowaniaElementu;
  s.TrybWymiarowaniaElementu = false;
  int poprzedniGatunek = 0;
  std::int32_t ostatniPrzekroj = -1;
  struct Wynik {
    std::uint8_t wymiarowany = 0, klasaN = 0, klasa = 0, plastyczna = 0;
  } ostatni;
  std::int32_t j = 0;
  for (std::int32_t i = 1; i <= B; ++i) {
    const std::int32_t punkty = i - 1 < static_cast<std::int32_t>(w.PunktyPosrednie.size()) ? w.PunktyPosrednie[i - 1] : 0;
    RekordStali r = Rekord(s, i);
    if (!r || MaterialPreta(w, i) != s.WybranyMaterial) {
      // The running index of intermediate points keeps every later bar at its places.
      j += punkty;
      continue;
    }
    if (r.Gatunek() != poprzedniGatunek) {
      poprzedniGatunek = r.Gatunek();
      if (s.NormaStaliEN)
        UstawWytrzymalosciEN(w, s, poprzedniGatunek, i);
      else
        UstawWytrzymalosciPN(s, poprzedniGatunek, i);
    }
    const std::int32_t przekroj = PrzekrojPreta(w, i);
    if (przekroj == ostatniPrzekroj) {
      s.PretWymiarowany[i - 1] = ostatni.wymiarowany;
      r.KlasaN() = ostatni.klasaN;
      r.Klasa() = ostatni.klasa;
      r.Rezerwa() = ostatni.plastyczna;
    } else {
      ostatniPrzekroj = przekroj;
      s.BiezacyPrzekroj = przekroj;
      const double x = OdlegloscOdOdniesienia(w, i, 0);
      s.PretWymiarowany[i - 1] = CzytajOpisPrzekrojuStali(w, x) ? 1 : 0;
      if (s.PretWymiarowany[i - 1]) {
        if (s.KsztaltPrzekroju == 0) PrzyjmijKlase3(s, s.DialogElementuOtwarty);
        const bool ok = KlasaWgKsztaltu(w, s, TRaportKlas{});
        if (!ok) s.Klasy.KlasaZginania = 0;
        const std::uint8_t k = s.KsztaltPrzekroju;
        const bool rura = (k >= 81 && k <= 83) || (k >= 91 && k <= 93) || (k >= 181 && k <= 183);
        if (rura && ok && s.Klasy.KlasaZginania == 0) Komunikat(w, "BŁĄD", "Zbyt cienka ścianka w rurze");
        r.KlasaN() = s.Klasy.KlasaN;
        r.Klasa() = s.Klasy.KlasaZginania;
        s.RozstawZeberPsi = r.BezZeber() ? 0.0 : r.RozstawZeber(w) * 1000;
        if (!Zbiezny(w, i)) {
          if (s.Klasy.KlasaZginania > 2) r.Rezerwa() = 0;
          if (s.Klasy.KlasaZginania == 0)
            s.PretWymiarowany[i - 1] = 0;
          else if (!NosnosciPrzekroju(w, r.Rezerwa() != 0 && s.Klasy.KlasaZginania < 3))
            s.PretWymiarowany[i - 1] = 0;
        }
      }
      ostatni = {s.PretWymiarowany[i - 1], r.KlasaN(), r.Klasa(), r.Rezerwa()};
    }
    ZerujEkstremaSil(w);
    if (s.PretWymiarowany[i - 1] && r.Klasa() != 0) {
      double L = 0;
      if (punkty > 0 || w.TypModelu() < TypModeluZadania::BelkaProsta) L = DlugoscPreta(w, i);
      WartosciPreta(w, i, j, L);
    } else {
      j += punkty;
    }
  }
  ZapomnijSilyPreta(w);
  s.TrybWymiarowaniaElementu = trybElementu;
  w.Wymiarowanie.ListaWariantowMax.clear();
  w.Wymiarowanie.ListaWariantowMin.clear();
  s.TytulLegendyStali = s.Menu.NosnosciSt ? "Stopień" : "Klasy";
  if (!s.PrzekrojeKlasy3.empty() && s.PokazKlase3) {
    std::sort(s.PrzekrojeKlasy3.begin(), s.PrzekrojeKlasy3.end());
    if (s.Okno.PokazListePrzekrojow) s.Okno.PokazListePrzekrojow("Przyjęto klasę 3", s.PrzekrojeKlasy3);
    s.PrzekrojeKlasy3.clear();
    s.PokazKlase3 = false;
    if (s.Okno.UstawDostepPrzyciskow) s.Okno.UstawDostepPrzyciskow(true);
  }
}

}  // namespace qd6::wyniki
