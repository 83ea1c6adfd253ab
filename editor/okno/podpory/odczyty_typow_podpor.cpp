#include "editor/okno/podpory/odczyty_typow_podpor.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "common/liczby.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/okno/geometria_elementow.h"
#include "editor/opisy_jezyka.h"
#include "editor/okno/edycja/rysunek_przegubow.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"
#include "editor/okno/podpory/odczyty_sztywnosci.h"
#include "editor/podpory/podpory.h"
#include "editor/okno/przekroje/zarysy_na_pretach.h"

namespace qd6::edytor {

namespace {

std::string LiczbaOdczytyTypowPodpor(const Edytor& e, double v) { return FormatujWartosc(e.Liczby, 0, 4, 4, v); }

const TPodpora* PodporaWezla(const Edytor& e, std::int32_t w) {
  const auto p = std::find_if(e.PodporyWezlow.begin(), e.PodporyWezlow.end(),
                              [w](const TPodpora& s) { return s.Wezel == w; });
  return p != e.PodporyWezlow.end() ? &*p : nullptr;
}

// A section: one value for a round one, else both sizes.
std::string Przekroj(const Edytor& e, double x, double y, bool okragly) {
  return okragly ? LiczbaOdczytyTypowPodpor(e, x) : LiczbaOdczytyTypowPodpor(e, x) + "/" + LiczbaOdczytyTypowPodpor(e, y);
}

// The held directions, each followed by a comma; the last comma becomes
// the closing bracket (so does the bracket itself when none is held).
std::string Kierunki(std::string t, const TPodpora& p, bool lokalne) {
  static const char* const nazwy[6] = {"X", "Y", "Z", "Xx", "Yy", "Zz"};
  static const char* const lokalneNazwy[3] = {"x` ", "y` ", "z` "};
  for (int k = 0; k < 6; ++k)
    if (p.Stopnie[k]) (t += lokalne && k < 3 ? lokalneNazwy[k] : nazwy[k]) += ",";
  if (!t.empty()) t.back() = ')';
  return t;
}

// The plan angle of a node system in degrees: kinds 1 and 2 from their x
// axis, kind 3 as stored.
double KatUkladu(const Edytor& e, const TUkladWezla& u) {
  if (u.Rodzaj == RodzajUkladuWezla::Katy) return u.KatZ;
  TMacierz3 osie;
  OsieUkladuWezla(e, u, osie);
  return std::atan2(osie[1][0], osie[0][0]) * 180.0 / 3.141592653589793;
}

}  // namespace

bool TrwaOdczytTypuPodpor(const Edytor& e) {
  return e.Edycja.Polecenie == PolecenieEdycji::WyborDlaPolecenia &&
         e.Edycja.WykonajNaWezlach.target<OdczytTypuPodpor>() != nullptr;
}

std::vector<std::string> LinieOdczytuTypuPodpory(const Edytor& e, std::int32_t w) {
  std::vector<std::string> linie;
  const TPodpora* p = PodporaWezla(e, w);
  if (!p || !e.zadanie.Pliki.TYP.Istnieje()) return linie;
  TTypPodpory t{};
  if (p->Typ < 1 || e.zadanie.Pliki.TYP.Czytaj(p->Typ - 1, t) != StanPliku::Ok) return linie;
  auto opis = [&e](const char* fraza) { return CzytajOpisOpcji(e, fraza, ""); };
  auto nawias = [&](const char* fraza, const std::string& a, const std::string& b) {
    return opis(fraza) + " (" + a + "/" + b + ")";
  };
  if (t.GornaWysokosc > 0 && t.DolnaWysokosc > 0) {
    // A support between two storeys: the part above, then the part below.
    if (t.Rodzaj == kPodporaSlup) {
      linie.push_back(nawias("SłupG", LiczbaOdczytyTypowPodpor(e, t.GornaWysokosc),
                             Przekroj(e, t.GornyWymiarX, t.GornyWymiarY, t.GornyOkragly != 0)));
      linie.push_back(nawias("SłupD", LiczbaOdczytyTypowPodpor(e, t.DolnaWysokosc),
                             Przekroj(e, t.DolnyWymiarX, t.DolnyWymiarY, t.DolnyOkragly != 0)));
    } else if (t.Rodzaj == kPodporaSciana) {
      linie.push_back(nawias("Ściana", LiczbaOdczytyTypowPodpor(e, t.GornaWysokosc), LiczbaOdczytyTypowPodpor(e, t.GornyWymiarX)));
      linie.push_back(nawias("Ściana", LiczbaOdczytyTypowPodpor(e, t.DolnaWysokosc), LiczbaOdczytyTypowPodpor(e, t.DolnyWymiarX)));
    } else {
      linie.push_back(nawias("Górna część", LiczbaOdczytyTypowPodpor(e, t.GornaWysokosc), LiczbaOdczytyTypowPodpor(e, t.GornyWymiarX)));
      linie.push_back(nawias("Dolna część", LiczbaOdczytyTypowPodpor(e, t.DolnaWysokosc), LiczbaOdczytyTypowPodpor(e, t.DolnyWymiarX)));
    }
  } else {
    switch (t.Rodzaj) {
      case kPodporaSztywna: linie.push_back(Kierunki(opis("Sztywna") + "(", *p, false)); break;
      case kPodporaPodatna: linie.push_back(Kierunki(opis("Podatna") + " (", *p, false)); break;
      case kPodporaLamana: linie.push_back(Kierunki(opis("Łamana") + " (", *p, false)); break;
      case kPodporaSlup:
        linie.push_back(nawias("Słup", LiczbaOdczytyTypowPodpor(e, t.DolnaWysokosc),
                               Przekroj(e, t.DolnyWymiarX, t.DolnyWymiarY, t.DolnyOkragly != 0)));
        break;
      case kPodporaSciana: linie.push_back(nawias("Ściana", LiczbaOdczytyTypowPodpor(e, t.DolnaWysokosc), LiczbaOdczytyTypowPodpor(e, t.DolnyWymiarX))); break;
      case kPodporaFundament: linie.push_back(nawias("Fundament", LiczbaOdczytyTypowPodpor(e, t.FundamentX), LiczbaOdczytyTypowPodpor(e, t.FundamentY))); break;
      default: linie.push_back(Kierunki(opis("Liniowa") + "(", *p, p->Scienna != 0)); break;
    }
  }
  // Turned by the node's system, not by an angle of its own: the angle.
  if (p->Scienna == 0)
    if (const auto u = UkladPodpory(e, w, p))
      linie.push_back("Kąt= " + LiczbaOdczytyTypowPodpor(e, KatUkladu(e, *u)) + "°");
  return linie;
}

void RysujOdczytyTypowPodpor(Edytor& e, ui::Canvas& c) {
  auto& lista = e.Opisy.OdczytyRysunku;
  if (std::none_of(lista.begin(), lista.end(), [](const TOdczytRysunku& o) { return o.Rodzaj == kOdczytTypuPodpory; }))
    return;
  const StanRysunku& s = e.Rysunek;
  const int dl = s.CelRysunku == 2 ? static_cast<int>(std::lround(s.IkonaPdp * s.PunktyNaMilimetr / 5)) * s.PowiekszenieSymboli
                                   : s.IkonaPdp * s.PowiekszenieSymboli;
  c.Font.Size = 8;
  c.Font.Style = 0;
  for (TOdczytRysunku& o : lista) {
    if (o.Rodzaj != kOdczytTypuPodpory || !WezelOdczytuPokazany(e, o.Numer)) continue;
    const std::vector<std::string> linie = LinieOdczytuTypuPodpory(e, o.Numer);
    if (linie.empty()) continue;
    const ui::TPoint q = e.Widok.PunktyWezlow[o.Numer - 1];
    RysujOsieUkladuPodpory(e, c, o.Numer, PodporaWezla(e, o.Numer), dl);
    RysujEtykieteOdczytu(e, c, q, linie, o);
  }
}

namespace {

// The model's direction names by component number 1..6.
std::string NazwaOsi(const Edytor& e, int k) {
  static const char* const nazwy[6] = {"X", "Y", "Z", "Xx", "Yy", "Zz"};
  if (k < 1 || k > 6) return "";
  if (k == 1 && e.TypModelu() == OsiowaSymetria) return "R";
  return nazwy[k - 1];
}

}  // namespace

std::vector<std::string> LinieOdczytuPodporyNieliniowej(const Edytor& e, std::int32_t w) {
  std::vector<std::string> linie;
  const PlikiZadania& pl = e.zadanie.Pliki;
  auto liczba = [&e](double v) { return LiczbaOdczytyTypowPodpor(e, v); };
  const std::string jstr = CzytajOpisOpcji(e, "Jstr.", "");
  const std::string gran = CzytajOpisOpcji(e, "Gran.", "");
  // A support given by its stiffnesses: a limit one way only is one-sided,
  // limits both ways bound it.
  std::vector<TOpisPodpory> opisy;
  if (pl.PTX.Istnieje()) static_cast<void>(CzytajRekordy(pl.PTX, opisy));  // read only: a damaged file gives its whole records
  for (const TOpisPodpory& o : opisy) {
    if (o.Wezel != w) continue;
    for (int k = 0; k < 3; ++k)
      if (o.GraniceDodatnie[k] >= 0 && o.GraniceUjemne[k] < 0)
        linie.push_back(NazwaOsi(e, k + 1) + "." + jstr + "(" + liczba(o.GraniceDodatnie[k]) + "kN)");
    for (int k = 0; k < 3; ++k)
      if (o.GraniceDodatnie[k] >= 0 && o.GraniceUjemne[k] >= 0)
        linie.push_back(NazwaOsi(e, k + 1) + "." + gran + "(" + liczba(o.GraniceUjemne[k]) + "/" +
                        liczba(o.GraniceDodatnie[k]) + " kN)");
  }
  std::vector<TPodporaNieliniowa> npd;
  if (pl.NPD.Istnieje()) static_cast<void>(CzytajRekordy(pl.NPD, npd));  // read only: a damaged file gives its whole records
  const TPodpora* p = PodporaWezla(e, w);
  for (const TPodporaNieliniowa& r : npd) {
    if (r.Wezel != w || r.Obecna == 0) continue;
    if (r.SkladowaTarcia != 0 && p) {
      // Friction: the held directions it acts in, the coefficient and the
      // direction of the pressure.
      std::string t;
      for (int k = 1; k <= 3; ++k)
        if (k != r.SkladowaTarcia && p->Stopnie[k - 1]) (t += t.empty() ? "" : ",") += NazwaOsi(e, k);
      linie.push_back(t + "=" + liczba(r.WspolczynnikTarcia) + NazwaOsi(e, r.SkladowaTarcia));
    }
    for (int k = 0; k < 6; ++k) {
      const TSkladowaPodporyNieliniowej& b = r.Skladowe[k];
      if (b.Skladowa == 0) continue;
      const std::string os = NazwaOsi(e, k + 1) + ".";
      if (b.Jednostronna) linie.push_back(os + jstr + "(" + liczba(b.GranicaOdrywania) + "kN)");
      if (b.Ograniczona)
        linie.push_back(os + gran + "(" + liczba(b.GranicaOgraniczona) +
                        (b.Jednostronna ? "" : "/" + liczba(b.Nosnosc)) + "kN)");
      if (b.Szczelina)
        linie.push_back(os + CzytajOpisOpcji(e, "Luz", "") + " (" + liczba(b.SzczelinaGorna) +
                        (b.Jednostronna ? "" : "/" + liczba(b.SzczelinaDolna)) + "mm)");
    }
  }
  std::vector<TZmianaPodporyNieliniowej> zpd;
  if (pl.ZPD.Istnieje()) static_cast<void>(CzytajRekordy(pl.ZPD, zpd));  // read only: a damaged file gives its whole records
  for (const TZmianaPodporyNieliniowej& r : zpd) {
    if (r.Wezel != w) continue;
    linie.push_back(CzytajOpisOpcji(e, "Zmienna", "") + "(" + NazwaOsi(e, r.Skladowa) + ")");
    for (const TPunktKrzywejPodpory& q : r.Punkty)
      if (q.Ugiecie > 0) linie.push_back(liczba(q.Sila) + "kN/" + liczba(q.Ugiecie) + "mm");
  }
  return linie;
}

void RysujOdczytyPodporNieliniowych(Edytor& e, ui::Canvas& c) {
  auto& lista = e.Opisy.OdczytyRysunku;
  for (TOdczytRysunku& o : lista) {
    if (o.Rodzaj != kOdczytPodporyNieliniowej || !WezelOdczytuPokazany(e, o.Numer)) continue;
    const std::vector<std::string> linie = LinieOdczytuPodporyNieliniowej(e, o.Numer);
    if (linie.empty()) continue;
    c.Font.Size = 8;
    c.Font.Style = 0;
    RysujEtykieteOdczytu(e, c, e.Widok.PunktyWezlow[o.Numer - 1], linie, o);
  }
}

}  // namespace qd6::edytor
