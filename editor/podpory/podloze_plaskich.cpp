#include "editor/podpory/podloze_plaskich.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <sstream>

#include "common/liczby.h"
#include "common/zadanie_pliki.h"
#include "editor/cofanie.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/model.h"

namespace qd6::edytor {

namespace {

// Winkler descriptions are the same when their stiffnesses, greatest bar
// length, limits, friction and flags are; texts and numbers are not compared.
bool TakiSamOpis(const TPodloze& a, const TPodloze& b) {
  return a.C == b.C && a.Wartosc52 == b.Wartosc52 && a.Wartosc68 == b.Wartosc68 &&
         a.GranicaOdrywania == b.GranicaOdrywania && a.GranicaNosnosci == b.GranicaNosnosci &&
         a.Wartosc80 == b.Wartosc80 && a.Styczne == b.Styczne && a.Jednostronne == b.Jednostronne &&
         a.Ograniczone == b.Ograniczone;
}

}  // namespace

TPodloze OpisPodlozaWinklera(const Edytor& e, const DanePodlozaWinklera& d) {
  TPodloze t{};
  t.C = static_cast<float>(d.C);
  // The dialog takes the tangential stiffness as a multiple of C ("x0,5");
  // the record, like the three-stiffness bed and the solver that reads it,
  // holds the stiffness itself in MPa/m.
  t.Wartosc52 = static_cast<float>(d.Styczna * d.C);
  t.Styczne = d.ZeStyczna ? 1 : 0;
  t.Wartosc64 = d.StronaZielona ? 1.0f : 0.0f;
  t.Wartosc68 = static_cast<float>(d.MaksymalnaDlugosc);
  if (d.Jednostronne) {
    t.Jednostronne = 1;
    t.GranicaOdrywania = static_cast<float>(d.GranicaOdrywania);
  } else if (d.Ograniczone) {
    t.Ograniczone = 1;
    t.GranicaOdrywania = static_cast<float>(d.GranicaOdrywania);
    t.GranicaNosnosci = static_cast<float>(d.GranicaNosnosci);
  }
  t.Wartosc80 = static_cast<float>(d.Tarcie);
  std::string opis = d.Opis;
  if (opis.empty()) {
    opis = "Winkler " + FormatujWartosc(e.Liczby, 0, 4, 4, d.C);
    if (t.Styczne) opis += "/" + FormatujWartosc(e.Liczby, 0, 4, 4, t.Wartosc52);
    opis += " MPa/m";
  }
  t.Opis.Ustaw(opis);
  return t;
}

bool SprawdzPodlozeWinklera(const Edytor& e, const DanePodlozaWinklera& d) {
  if (d.C < 0 || d.Styczna < 0) {
    KomunikatEdytora(e, "BŁĄD", "Sztywność podłoża nie może być ujemna", "", "OK", "");
    return false;
  }
  // A bed of no stiffness carries nothing: the elements put on it would
  // float as if it were not there.
  if (d.C == 0) {
    KomunikatEdytora(e, "BŁĄD", "Sztywność podłoża nie może być zerowa", "", "OK", "");
    return false;
  }
  return true;
}

namespace {

// The stiffness of a file line: the whole word one decimal number (a point
// or a comma, an exponent allowed), finite, not negative and within what
// the record's float holds. A word that is not one ("abc", "nan", "12kN",
// an empty word) or a value out of that range gives false: the element
// would silently lose its subgrade or get an infinite one.
bool SztywnoscZPliku(std::string slowo, double& v) {
  if (slowo.empty()) return false;
  for (char& c : slowo)
    if (c == ',') c = '.';
  const char* koniec = slowo.data() + slowo.size();
  const auto [p, ec] = std::from_chars(slowo.data(), koniec, v, std::chars_format::general);
  if (p != koniec) return false;
  // A magnitude beyond double reads as out of range; so does one beyond float.
  if (ec != std::errc() || !std::isfinite(v)) return false;
  return v >= 0 && v <= std::numeric_limits<float>::max();
}

}  // namespace

bool SztywnosciZTekstu(const Edytor& e, const std::vector<std::string>& linie, int liczbaPlaskich, std::string& opis,
                       std::vector<double>& sztywnosci) {
  sztywnosci.assign(static_cast<std::size_t>(std::max(0, liczbaPlaskich)), 0.0);
  opis = linie.empty() ? std::string() : linie[0];
  bool zgodny = true;
  for (std::size_t i = 1; i < linie.size(); ++i) {
    std::istringstream wiersz(linie[i]);
    std::string etykieta, numer, wartosc;
    if (!(wiersz >> etykieta)) continue;  // an empty line
    wiersz >> numer >> wartosc;
    const double n = std::nearbyint(TekstNaLiczbe(e.Liczby, numer));
    double v = 0;
    if (!(n >= 1 && n <= liczbaPlaskich) || !SztywnoscZPliku(wartosc, v)) {
      zgodny = false;
      break;
    }
    sztywnosci[static_cast<std::size_t>(n) - 1] = v;
  }
  // A file refused is taken as a whole: no element keeps a value of it.
  if (!zgodny) sztywnosci.clear();
  return zgodny;
}

std::size_t PodlozeZeSztywnosciElementow(Edytor& e, const TPodloze& wzor, const std::vector<double>& sztywnosci) {
  // The tangential stiffness keeps its ratio to C element by element.
  const double r = wzor.Styczne && wzor.C > 0 ? static_cast<double>(wzor.Wartosc52) / wzor.C : 0.0;
  OpisyRodzaju(e, 3);
  std::vector<TPodloze> tgr;
  std::vector<TPodlozeElementu> egr;
  for (std::size_t i = 0; i < sztywnosci.size(); ++i) {
    const double v = sztywnosci[i];
    if (!(v > 0)) continue;
    auto it = std::find_if(tgr.begin(), tgr.end(), [v](const TPodloze& t) { return std::fabs(t.C - v) < 0.01; });
    if (it == tgr.end()) {
      if (tgr.size() >= 255) break;
      TPodloze t = wzor;
      t.Numer = static_cast<std::uint8_t>(tgr.size() + 1);
      t.C = static_cast<float>(v);
      t.Wartosc52 = static_cast<float>(r * v);
      t.Opis.Ustaw("Winkler: " + FormatujWartosc(e.Liczby, 0, 4, 4, v) + " MPa/m");
      tgr.push_back(t);
      it = tgr.end() - 1;
    }
    TPodlozeElementu g{};
    g.Element = static_cast<std::int32_t>(i + 1);
    g.Opis = it->Numer;
    egr.push_back(g);
  }
  if (tgr.empty()) {
    // No element with a stiffness: no subsoil at all.
    PlikiZadania& pl = e.Pliki();
    if (pl.TGR.Istnieje()) static_cast<void>(ZapisUdany(e, pl.TGR, pl.TGR.Usun()));  // its message is shown
    if (pl.EGR.Istnieje()) static_cast<void>(ZapisUdany(e, pl.EGR, pl.EGR.Usun()));  // its message is shown
    e.Naglowek().RodzajPodloza = 0;
    e.Naglowek().ModelZmieniony = 1;
    ZapiszNaglowekZadania(e);
    e.Podpory.BiezacePodloze = TPodloze{};
    ZapamietajKrok(e);
    return 0;
  }
  ZapiszOpisyPodloza(e, tgr, 3, tgr.back());
  ZapiszPodlozeElementow(e, egr);
  return tgr.size();
}

bool UsunNieprzypisanePodloze(Edytor& e) {
  PlikiZadania& pl = e.Pliki();
  const bool tgr = pl.TGR.Istnieje(), egr = pl.EGR.Istnieje();
  if (tgr && egr) return false;
  bool zmiana = false;
  for (PlikZadania* p : {&pl.TGR, &pl.EGR})
    if (p->Istnieje()) {
      static_cast<void>(ZapisUdany(e, *p, p->Usun()));  // its message is shown
      zmiana = true;
    }
  if (e.Naglowek().RodzajPodloza != 0) {
    e.Naglowek().RodzajPodloza = 0;
    ZapiszNaglowekZadania(e);
    zmiana = true;
  }
  return zmiana;
}

std::uint8_t DopiszOpisWinklera(Edytor& e, TPodloze t) {
  std::vector<TPodloze> tgr = OpisyRodzaju(e, 3);
  std::uint8_t numer = 0;
  for (std::size_t i = 0; i < tgr.size(); ++i)
    if (TakiSamOpis(tgr[i], t)) {
      numer = static_cast<std::uint8_t>(i + 1);
      break;
    }
  if (numer == 0) {
    if (tgr.size() >= 255) return 0;
    t.Numer = static_cast<std::uint8_t>(tgr.size() + 1);
    tgr.push_back(t);
    numer = t.Numer;
  }
  ZapiszOpisyPodloza(e, tgr, 3, tgr[numer - 1]);
  return numer;
}

bool ZmienOpisWinklera(Edytor& e, std::uint8_t numer, TPodloze t, bool wszystkie) {
  if (e.Naglowek().RodzajPodloza != 3) return false;
  std::vector<TPodloze> tgr = OpisyRodzaju(e, 3);
  if (numer < 1 || numer > tgr.size()) return false;
  if (wszystkie) {
    // The record holds the tangential stiffness in MPa/m: what is shared
    // is its ratio to C, so each description keeps its own bed.
    const double r = t.C > 0 ? static_cast<double>(t.Wartosc52) / t.C : 0.0;
    for (TPodloze& o : tgr) {
      if (o.Wartosc68 > 0) continue;
      o.Styczne = t.Styczne;
      o.Jednostronne = t.Jednostronne;
      o.Ograniczone = t.Ograniczone;
      o.GranicaOdrywania = t.GranicaOdrywania;
      o.GranicaNosnosci = t.GranicaNosnosci;
      o.Wartosc80 = t.Wartosc80;
      o.Wartosc52 = static_cast<float>(r * o.C);
    }
  } else {
    t.Numer = numer;
    tgr[numer - 1] = t;
  }
  ZapiszOpisyPodloza(e, tgr, 3, tgr[numer - 1]);
  ZapamietajKrok(e);
  return true;
}

bool SkalujOpisyWinklera(Edytor& e, double k) {
  if (!(k > 0) || !std::isfinite(k)) {
    KomunikatEdytora(e, "BŁĄD", "Sztywność podłoża nie może być ujemna", "", "OK", "");
    return false;
  }
  if (e.Naglowek().RodzajPodloza != 3) return false;
  std::vector<TPodloze> tgr = OpisyRodzaju(e, 3);
  if (tgr.empty()) return false;
  for (TPodloze& o : tgr) {
    o.C = static_cast<float>(o.C * k);
    o.Wartosc52 = static_cast<float>(o.Wartosc52 * k);
    if (o.Wartosc68 > 0) o.Wartosc56 = static_cast<float>(o.Wartosc56 * k);
    o.Opis.Ustaw("Winkler " + FormatujWartosc(e.Liczby, 0, 4, 4, o.C) + " MPa/m");
  }
  const std::uint8_t n = e.Podpory.BiezacePodloze.Numer;
  ZapiszOpisyPodloza(e, tgr, 3, n >= 1 && n <= tgr.size() ? tgr[n - 1] : tgr.back());
  ZapamietajKrok(e);
  return true;
}

bool OpisPolprzestrzeni(const Edytor& e, const DanePolprzestrzeni& d, TPodloze& t) {
  // The half-space's springs come from (1 - ν²)/(π·E): no modulus gives
  // no spring, and a ratio of 0.5 or more no elastic soil.
  if (!(d.E > 0)) {
    KomunikatEdytora(e, "UWAGA", "Moduł ściśliwości musi być", "większy od zera", "OK", "");
    return false;
  }
  if (!(d.Ni < 0.5) || d.Ni < 0) {
    KomunikatEdytora(e, "UWAGA", "Liczba Poisson`a musi być", "mniejsza od 0.5", "OK", "");
    return false;
  }
  t = TPodloze{};
  t.Opis.Ustaw(d.Opis.substr(0, 40));
  t.Numer = 1;
  t.C = static_cast<float>(d.E);
  t.Wartosc52 = static_cast<float>(d.Ni);
  t.CiezarObjetosciowy = static_cast<float>(d.Ciezar);
  t.Wartosc68 = static_cast<float>(d.Styczna);
  t.Styczne = d.Styczna > 0 ? 1 : 0;
  ZapiszCechy(d.Nieliniowe, t);
  return true;
}

void ZapiszPolprzestrzen(Edytor& e, const TPodloze& t) {
  OpisyRodzaju(e, 2);
  // What was derived from the subsoil before no longer holds.
  e.Naglowek().SzerokoscGruntu = 0;
  if (e.Pliki().SGR.Istnieje()) static_cast<void>(ZapisUdany(e, e.Pliki().SGR, e.Pliki().SGR.Usun()));  // its message is shown
  ZapiszOpisyPodloza(e, {t}, 2, t);
}

std::vector<TPodloze> OpisyRodzaju(Edytor& e, std::uint8_t rodzaj) {
  if (e.NumerKroku == 0) ZapamietajKrok(e);
  PlikiZadania& pl = e.Pliki();
  std::vector<TPodloze> tgr;
  if (pl.TGR.Istnieje()) static_cast<void>(CzytajRekordy(pl.TGR, tgr));  // read only: a damaged file gives its whole records
  if (e.Naglowek().RodzajPodloza != rodzaj) {
    tgr.clear();
    if (pl.EGR.Istnieje()) static_cast<void>(ZapisUdany(e, pl.EGR, pl.EGR.Usun()));  // its message is shown
  }
  return tgr;
}

void ZapiszOpisyPodloza(Edytor& e, const std::vector<TPodloze>& tgr, std::uint8_t rodzaj, const TPodloze& biezace) {
  PlikiZadania& pl = e.Pliki();
  static_cast<void>(ZapisUdany(e, pl.TGR, pl.TGR.ZapiszWszystkie(tgr)));  // its message is shown
  TNaglowekZadania& h = e.Naglowek();
  h.RodzajPodloza = rodzaj;
  h.ModelZmieniony = 1;
  ZapiszNaglowekZadania(e);
  e.Podpory.BiezacePodloze = biezace;
}

void PrzypiszPodlozePlaskim(Edytor& e, std::uint8_t numer, const std::vector<std::int32_t>& plaskie) {
  PlikiZadania& pl = e.Pliki();
  std::vector<TPodlozeElementu> egr;
  if (pl.EGR.Istnieje()) static_cast<void>(CzytajRekordy(pl.EGR, egr));  // read only: a damaged file gives its whole records
  bool zmiana = false;
  for (std::int32_t p : plaskie) {
    if (p < 1 || static_cast<std::size_t>(p) > e.ElementyPlaskie.size()) continue;
    if (e.ElementyPlaskie[p - 1].Wezly[0] <= 0) continue;  // removed
    auto it = std::find_if(egr.begin(), egr.end(), [&](const TPodlozeElementu& g) {
      return g.Element == p && g.Wezel1 == 0 && g.Wezel2 == 0;
    });
    if (it != egr.end()) {
      it->Opis = numer;
    } else {
      TPodlozeElementu g{};
      g.Element = p, g.Opis = numer;
      egr.push_back(g);
    }
    zmiana = true;
  }
  if (zmiana) ZapiszPodlozeElementow(e, egr);
}

std::size_t PrzypiszPodlozeKrawedziom(Edytor& e, std::uint8_t numer, const std::vector<std::int32_t>& wezly) {
  PlikiZadania& pl = e.Pliki();
  std::vector<TPodlozeElementu> egr;
  if (pl.EGR.Istnieje()) static_cast<void>(CzytajRekordy(pl.EGR, egr));  // read only: a damaged file gives its whole records
  std::size_t boki = 0;
  for (std::size_t i = 0; i + 1 < wezly.size(); ++i) {
    const std::int32_t a = wezly[i], b = wezly[i + 1];
    if (a == b || a < 1 || b < 1) continue;
    const auto tenBok = [a, b](std::int32_t p, std::int32_t q) { return (p == a && q == b) || (p == b && q == a); };
    bool jest = false;
    for (TPodlozeElementu& g : egr)
      if (g.Element != 0 && tenBok(g.Wezel1, g.Wezel2)) {
        g.Opis = numer;
        jest = true;
      }
    if (!jest) {
      for (std::size_t p = 0; p < e.ElementyPlaskie.size(); ++p) {
        const TElementPlaski& el = e.ElementyPlaskie[p];
        if (el.Wezly[0] <= 0) continue;  // removed
        // The corners in use: a triangle's fourth slot is empty, the fifth
        // is a pentagon's.
        int n = 0;
        while (n < 5 && el.Wezly[n] > 0) ++n;
        for (int k = 0; k < n; ++k)
          if (tenBok(el.Wezly[k], el.Wezly[(k + 1) % n])) {
            TPodlozeElementu g{};
            g.Element = static_cast<std::int32_t>(p + 1);
            g.Wezel1 = a, g.Wezel2 = b, g.Opis = numer;
            egr.push_back(g);
            jest = true;
          }
      }
    }
    if (jest) ++boki;
  }
  if (boki > 0) ZapiszPodlozeElementow(e, egr);
  return boki;
}

void ZapiszPodlozeElementow(Edytor& e, const std::vector<TPodlozeElementu>& egr) {
  if (e.NumerKroku == 0) ZapamietajKrok(e);
  PlikiZadania& pl = e.Pliki();
  static_cast<void>(ZapisUdany(e, pl.EGR, pl.EGR.ZapiszWszystkie(egr)));  // its message is shown
  e.Naglowek().ModelZmieniony = 1;
  ZapiszNaglowekZadania(e);
  ZapamietajKrok(e);
}

namespace {

std::vector<TPodlozeElementu> RekordyElementow(Edytor& e) {
  std::vector<TPodlozeElementu> egr;
  if (e.Pliki().EGR.Istnieje()) static_cast<void>(CzytajRekordy(e.Pliki().EGR, egr));  // read only: a damaged file gives its whole records
  std::erase_if(egr, [](const TPodlozeElementu& g) { return g.Element == 0; });
  return egr;
}

}  // namespace

std::size_t UsunPodlozeElementow(Edytor& e, const std::vector<std::int32_t>& elementy, bool prety) {
  std::vector<TPodlozeElementu> egr = RekordyElementow(e);
  // A shell worked as a wall names sides of its elements in every record.
  const bool powloka = e.TypModelu() == TypModeluZadania::Powloka && !e.Naglowek().TylkoTarcza;
  std::size_t usuniete = 0;
  for (std::int32_t el : elementy) {
    const auto it = std::find_if(egr.begin(), egr.end(), [&](const TPodlozeElementu& g) {
      return g.Element == el && (!powloka || (g.Wezel1 > 0) == prety);
    });
    if (it == egr.end()) continue;
    egr.erase(it);
    ++usuniete;
  }
  if (usuniete == 0) return 0;
  if (e.NumerKroku == 0) ZapamietajKrok(e);
  PlikiZadania& pl = e.Pliki();
  if (egr.empty()) static_cast<void>(ZapisUdany(e, pl.EGR, pl.EGR.Usun()));  // its message is shown
  else static_cast<void>(ZapisUdany(e, pl.EGR, pl.EGR.ZapiszWszystkie(egr)));  // its message is shown
  e.Naglowek().ModelZmieniony = 1;
  ZapiszNaglowekZadania(e);
  ZapamietajKrok(e);
  return usuniete;
}

bool SaZbedneOpisyPodloza(Edytor& e) {
  const std::vector<TPodlozeElementu> egr = RekordyElementow(e);
  std::vector<TPodloze> tgr;
  if (e.Pliki().TGR.Istnieje()) static_cast<void>(CzytajRekordy(e.Pliki().TGR, tgr));  // read only: a damaged file gives its whole records
  std::uint8_t najwyzszy = 0;
  for (const TPodloze& t : tgr) najwyzszy = std::max(najwyzszy, t.Numer);
  for (int n = 1; n <= najwyzszy; ++n)
    if (std::none_of(egr.begin(), egr.end(), [n](const TPodlozeElementu& g) { return g.Opis == n; })) return true;
  return false;
}

bool UsunZbedneOpisyPodloza(Edytor& e) {
  PlikiZadania& pl = e.Pliki();
  std::vector<TPodlozeElementu> egr = RekordyElementow(e);
  std::vector<TPodloze> tgr;
  if (pl.TGR.Istnieje()) static_cast<void>(OdczytUdany(e, pl.TGR, pl.TGR.CzytajWszystkie(tgr)));  // after its message the whole records go on
  // The new number of every number in use, in increasing order.
  std::uint8_t nowy[256] = {};
  for (const TPodlozeElementu& g : egr) nowy[g.Opis] = 1;
  nowy[0] = 0;
  std::uint8_t k = 0;
  for (int n = 1; n < 256; ++n)
    if (nowy[n]) nowy[n] = ++k;
  std::vector<TPodloze> zostaja;
  for (TPodloze t : tgr)
    if (nowy[t.Numer] != 0) {
      t.Numer = nowy[t.Numer];
      zostaja.push_back(t);
    }
  if (zostaja.size() == tgr.size() && std::all_of(tgr.begin(), tgr.end(), [&](const TPodloze& t) {
        return nowy[t.Numer] == t.Numer;
      }))
    return false;
  if (e.NumerKroku == 0) ZapamietajKrok(e);
  for (TPodlozeElementu& g : egr) g.Opis = nowy[g.Opis];
  if (zostaja.empty()) {
    if (pl.TGR.Istnieje()) static_cast<void>(ZapisUdany(e, pl.TGR, pl.TGR.Usun()));  // its message is shown
  } else {
    static_cast<void>(ZapisUdany(e, pl.TGR, pl.TGR.ZapiszWszystkie(zostaja)));  // its message is shown
  }
  static_cast<void>(ZapisUdany(e, pl.EGR, pl.EGR.ZapiszWszystkie(egr)));  // its message is shown
  e.Podpory.BiezacePodloze = TPodloze{};
  e.Naglowek().ModelZmieniony = 1;
  ZapiszNaglowekZadania(e);
  ZapamietajKrok(e);
  return true;
}

void UsunPodlozeWszedzie(Edytor& e, bool powloka, bool prety) {
  PlikiZadania& pl = e.Pliki();
  if (e.NumerKroku == 0) ZapamietajKrok(e);
  TNaglowekZadania& h = e.Naglowek();
  h.ModelZmieniony = 1;
  if (powloka) {
    // A bar record names its two nodes; a shell record none.
    std::vector<TPodlozeElementu> egr = RekordyElementow(e);
    std::erase_if(egr, [prety](const TPodlozeElementu& g) { return (g.Wezel1 > 0) == prety; });
    if (!egr.empty()) {
      static_cast<void>(ZapisUdany(e, pl.EGR, pl.EGR.ZapiszWszystkie(egr)));  // its message is shown
      UsunZbedneOpisyPodloza(e);
      ZapiszNaglowekZadania(e);
      ZapamietajKrok(e);
      return;
    }
  }
  h.RodzajPodloza = 0;
  h.LiczbaPodlozySolvera = 0;
  h.SzerokoscGruntu = 0;
  for (PlikZadania* p : {&pl.SGR, &pl.ZMG, &pl.EGR, &pl.TGR})
    if (p->Istnieje()) static_cast<void>(ZapisUdany(e, *p, p->Usun()));  // its message is shown
  e.Podpory.BiezacePodloze = TPodloze{};
  ZapiszNaglowekZadania(e);
  ZapamietajKrok(e);
}

}  // namespace qd6::edytor
