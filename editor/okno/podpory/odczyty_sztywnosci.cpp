#include "editor/okno/podpory/odczyty_sztywnosci.h"

#include <algorithm>
#include <optional>

#include "common/liczby.h"
#include "common/zadanie_pliki.h"
#include "editor/edytor.h"
#include "editor/okno/geometria_elementow.h"
#include "editor/okno/odczyty.h"
#include "editor/opisy_jezyka.h"
#include "editor/okno/edycja/rysunek_przegubow.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"
#include "editor/podpory/podpory.h"
#include "editor/podpory/sztywnosci_podpor.h"
#include "editor/okno/przekroje/zarysy_na_pretach.h"

namespace qd6::edytor {

bool WezelOdczytuPokazany(const Edytor& e, std::int32_t n) {
  return n >= 1 && n <= e.LiczbaWezlow() && static_cast<std::size_t>(n) <= e.WidoczneWezly.size() &&
         static_cast<std::size_t>(n) <= e.Widok.PunktyWezlow.size() && e.WidoczneWezly[n - 1];
}

namespace {

std::vector<TUkladWezla> UkladyZadania(const Edytor& e) {
  std::vector<TUkladWezla> u = e.UkladyWezlowZadania;
  if (u.empty() && e.zadanie.Pliki.KIW.Istnieje()) static_cast<void>(CzytajRekordy(e.zadanie.Pliki.KIW, u));  // read only: a damaged file gives its whole records
  return u;
}

}  // namespace

std::optional<TUkladWezla> UkladPodpory(const Edytor& e, std::int32_t w, const TPodpora* p) {
  std::optional<TUkladWezla> wynik;
  for (const TUkladWezla& u : UkladyZadania(e))
    if (u.Wezel == w) wynik = u;
  if (!wynik && p && p->Scienna != 0) {
    TUkladWezla u{};
    u.Wezel = w;
    u.Rodzaj = RodzajUkladuWezla::Katy;
    u.KatZ = p->Kat;
    wynik = u;
  }
  return wynik;
}

namespace {

// The direction names: the model's axes, or the local ones with an accent
// (the vertical stays "Z" in models whose third direction is global).
std::array<std::string, 6> NazwyKierunkow(const Edytor& e, bool lokalne) {
  const TypModeluZadania typ = e.TypModelu();
  if (!lokalne) return {typ == OsiowaSymetria ? "R" : "X", "Y", "Z", "Xx", "Yy", "Zz"};
  std::array<std::string, 6> n{"x`", "y`", "z`", "xx`", "yy`", "zz`"};
  if (typ == KrataPlaska || typ == BelkaProsta || typ == RamaPlaska || typ == Ruszt || typ == Tarcza || typ == Plyta)
    n[2] = "Z";
  return n;
}

std::string JednostkaOdczytySztywnosci(int k) { return k < 3 ? " kN/mm" : " kNm/°"; }

}  // namespace

std::vector<std::string> LinieOdczytuPodpory(const Edytor& e, std::int32_t w) {
  std::vector<std::string> linie;
  const PlikiZadania& pl = e.zadanie.Pliki;
  const auto p = std::find_if(e.PodporyWezlow.begin(), e.PodporyWezlow.end(),
                              [w](const TPodpora& s) { return s.Wezel == w; });
  const TPodpora* podpora = p != e.PodporyWezlow.end() ? &*p : nullptr;
  std::optional<TOpisPodpory> opis;
  if (pl.PTX.Istnieje()) {
    std::vector<TOpisPodpory> opisy;
    static_cast<void>(CzytajRekordy(pl.PTX, opisy));  // read only: a damaged file gives its whole records
    for (const TOpisPodpory& o : opisy)
      if (o.Wezel == w) opis = o;
  }
  if (!podpora && !opis) return linie;
  const auto nazwy = NazwyKierunkow(e, UkladPodpory(e, w, podpora).has_value());
  auto wartosc = [&](double v) { return FormatujWartosc(e.Liczby, 0, 4, 4, v); };
  const std::string sztywna = CzytajOpisOpcji(e, "Sztywna", "");
  if (!podpora) {
    for (int k = 0; k < 6; ++k) {
      const double s = opis->Sztywnosci[k];
      if (s == 0) continue;
      linie.push_back(nazwy[k] + "=" + (s < 0 ? sztywna : wartosc(s) + JednostkaOdczytySztywnosci(k)));
    }
    return linie;
  }
  std::vector<TTypPodpory> typy;
  if (pl.TYP.Istnieje()) static_cast<void>(CzytajRekordy(pl.TYP, typy));  // read only: a damaged file gives its whole records
  if (podpora->Typ < 1 || podpora->Typ > typy.size()) return linie;
  const TTypPodpory& t = typy[podpora->Typ - 1];
  const std::optional<SztywnosciWezla> k = SztywnosciZTypu(e, *podpora, typy);
  // A .PTX spring at the same node acts in series with a column's.
  const double X = opis ? opis->Sztywnosci[2] : 0;
  const int kierunki = t.Rodzaj == kPodporaLamana ? 3 : 6;
  for (int i = 0; i < kierunki; ++i) {
    if (!podpora->Stopnie[i]) continue;
    std::string s;
    switch (t.Rodzaj) {
      case kPodporaSztywna:
        s = sztywna;
        break;
      case kPodporaPodatna:
        s = wartosc(t.Sztywnosci[i]);
        break;
      case kPodporaSlup: {
        double v = k ? (*k)[i] : 0;
        if (i == 2 && X > 0) v = X * v / (X + v);
        s = v == 0 ? sztywna : wartosc(v);
        break;
      }
      case kPodporaSciana:
      case kPodporaScianaDwuwarstwowa: {
        const double v = k ? (*k)[i] : 0;
        s = v == 0 ? sztywna : wartosc(v);
        break;
      }
      case kPodporaLamana:
        s = wartosc(t.Sztywnosci[i]) + "/" + wartosc(t.Sztywnosci[i + 3]);
        break;
      default:
        s = wartosc(k ? (*k)[i] : 0);
        break;
    }
    if (s.find(sztywna) == std::string::npos) s += JednostkaOdczytySztywnosci(i);
    linie.push_back(nazwy[i] + "=" + s);
  }
  return linie;
}

void RysujOsieUkladuPodpory(Edytor& e, ui::Canvas& c, std::int32_t w, const TPodpora* p, int dlugosc) {
  const auto u = UkladPodpory(e, w, p);
  if (!u || static_cast<std::size_t>(w) > e.WspolrzedneWezlow.size() || !WezelOdczytuPokazany(e, w)) return;
  // A metre along each axis, projected, gives its direction on the sketch.
  const StanRysunku& s = e.Rysunek;
  TMacierz3 osie;
  OsieUkladuWezla(e, *u, osie);
  const TWezel& n = e.WspolrzedneWezlow[w - 1];
  const ui::TPoint a = RzutujPunkt(e, {n.x, n.y, n.z});
  const ui::TPoint q = e.Widok.PunktyWezlow[w - 1];
  UstawPioroSzkicu(e, c, 1, s.KolorCzerwony, ui::psSolid, 8, s.KolorCzerwony, 0, s.KolorTla, ui::bsClear);
  static const char* const litery[3] = {"x`", "y`", "z`"};
  for (int i = 0; i < 3; ++i) {
    constexpr double L = 1000;
    const ui::TPoint b = RzutujPunkt(e, {n.x + L * osie[0][i], n.y + L * osie[1][i], n.z + L * osie[2][i]});
    RysujStrzalkeOsi(c, q, b.X - a.X, b.Y - a.Y, dlugosc, litery[i]);
  }
  c.Font.Size = 8;
  c.Font.Style = 0;
}

void RysujOdczytyPodpor(Edytor& e, ui::Canvas& c) {
  auto& lista = e.Opisy.OdczytyRysunku;
  if (std::none_of(lista.begin(), lista.end(), [](const TOdczytRysunku& o) { return o.Rodzaj == kOdczytPodpory; }))
    return;
  const StanRysunku& s = e.Rysunek;
  const int dl = s.IkonaPdp * s.PowiekszenieSymboli;
  c.Font.Size = 8;
  c.Font.Style = 0;
  for (TOdczytRysunku& o : lista) {
    if (o.Rodzaj != kOdczytPodpory || !WezelOdczytuPokazany(e, o.Numer)) continue;
    const std::vector<std::string> linie = LinieOdczytuPodpory(e, o.Numer);
    if (linie.empty()) continue;
    const auto p = std::find_if(e.PodporyWezlow.begin(), e.PodporyWezlow.end(),
                                [&o](const TPodpora& q) { return q.Wezel == o.Numer; });
    const ui::TPoint q = e.Widok.PunktyWezlow[o.Numer - 1];
    RysujOsieUkladuPodpory(e, c, o.Numer, p != e.PodporyWezlow.end() ? &*p : nullptr, dl);
    RysujEtykieteOdczytu(e, c, q, linie, o);
  }
}

}  // namespace qd6::edytor
