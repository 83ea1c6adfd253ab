// Hinges read back and hinges at nodes deleted or marked at picked nodes.
#include "editor/edycja/przeguby_odczyt.h"

#include <algorithm>

#include "common/liczby.h"
#include "common/zadanie_pliki.h"
#include "editor/edycja/edycja.h"
#include "editor/odczyty_rozne.h"
#include "editor/typy.h"

namespace qd6::edytor {

namespace {

bool Przegub(std::uint8_t kod) { return kod >= 1 && kod <= 99; }

// The names of the released freedoms joined by "/" and closed by ")";
// "Sztywny" when none is released, "Przerwa" when all six are.
std::string Zwolnione(const TTypPrzegubu& t, const char* const (&nazwy)[6]) {
  int ile = 0;
  std::string s;
  for (int i = 0; i < 6; ++i)
    if (t.Zwolnione[i]) {
      ++ile;
      s += nazwy[i];
      s += "/";
    }
  if (ile == 0) return "Sztywny)";
  if (ile == 6) return "Przerwa)";
  s.back() = ')';
  return s;
}

constexpr const char* kNazwyGlobalne[6] = {"X", "Y", "Z", "Xx", "Yy", "Zz"};
constexpr const char* kNazwyLokalne[6] = {"x", "y", "z", "xx", "yy", "zz"};
constexpr const char* kNazwyLokalneEN[6] = {"x", "z", "y", "xx", "zz", "yy"};
constexpr const char* kOsieLokalne[3] = {"x`", "y`", "z`"};
constexpr const char* kOsieLokalneEN[3] = {"x`", "z`", "y`"};
constexpr const char* kNazwyBelki[6] = {"X", "Z", "Y", "Xx", "Zz", "Yy"};

std::vector<TTypPrzegubu> TypyPrzegubow(Edytor& e) {
  std::vector<TTypPrzegubu> typy;
  if (e.Pliki().TYG.Istnieje()) static_cast<void>(CzytajRekordy(e.Pliki().TYG, typy));  // read only: a damaged file gives its whole records
  return typy;
}

// A hinge type read as the painters read it: a number beyond the file is
// read as type 1.
const TTypPrzegubu* Typ(const std::vector<TTypPrzegubu>& typy, std::uint8_t kod) {
  if (typy.empty()) return nullptr;
  return kod >= 1 && kod <= typy.size() ? &typy[kod - 1] : &typy[0];
}

void ZapiszListyIKrok(Edytor& e) {
  // The writer empties the lists; they are read again from the files.
  ZapiszPrzegubyWezlowe(e);
  CzytajPrzegubyWezlowe(e, false);
  CzytajPrzegubyWezlowe(e, true);
  ZapiszGeometrieIKrok(e);
}

}  // namespace

const char* const* NazwyOsiLokalnych(bool normaEN) { return normaEN ? kOsieLokalneEN : kOsieLokalne; }

std::vector<std::string> LinieOdczytuPrzegubu(const Edytor& e, const TTypPrzegubu& t, std::int32_t numer, std::uint8_t typModelu,
                                              int miejsca, bool normaEN) {
  std::vector<std::string> l;
  const std::string n = std::to_string(numer) + ".";
  switch (t.Rodzaj) {
    case TRodzajPrzegubu::Belkowy: l.push_back(n + "Belkowy"); break;
    case TRodzajPrzegubu::Kulowy: l.push_back(n + "Kulowy"); break;
    case TRodzajPrzegubu::Teleskopowy: l.push_back(n + "Teleskopowy"); break;
    case TRodzajPrzegubu::Slizgowy: l.push_back(n + "Ślizgowy"); break;
    case TRodzajPrzegubu::Plytowy: l.push_back(n + "Płytowy"); break;
    case TRodzajPrzegubu::Definiowany:
    case TRodzajPrzegubu::Obiektowy: {
      const bool def = t.Rodzaj == TRodzajPrzegubu::Definiowany || typModelu == 6;
      const auto& nazwy = t.Rodzaj == TRodzajPrzegubu::Obiektowy    ? kNazwyGlobalne
                          : typModelu == 3 ? kNazwyBelki
                          : normaEN        ? kNazwyLokalneEN
                                           : kNazwyLokalne;
      l.push_back(n + (def ? "Def(" : "Obiekt(") + Zwolnione(t, nazwy));
      break;
    }
    default: break;  // kind 4 has no kind line
  }
  // The stiffness names: global for kind 8 and in beams, local otherwise.
  const bool globalne = t.Rodzaj == TRodzajPrzegubu::Obiektowy || typModelu == 3;
  const char* const* osieL = NazwyOsiLokalnych(normaEN);
  static constexpr const char* obrotyPN[3] = {"xx`", "yy`", "zz`"};
  static constexpr const char* obrotyEN[3] = {"xx`", "zz`", "yy`"};
  const char* const* obrotyL = normaEN ? obrotyEN : obrotyPN;
  for (int i = 0; i < 3; ++i)
    if (t.Nosnosci[i] > 0)
      l.push_back(std::string(globalne ? kNazwyGlobalne[i] : osieL[i]) + "=" + FormatujLiczbe(e.Liczby, miejsca, t.Nosnosci[i]) +
                  "kN");
  for (int i = 0; i < 3; ++i)
    if (t.Nosnosci[3 + i] > 0)
      l.push_back(std::string(globalne ? kNazwyGlobalne[3 + i] : obrotyL[i]) + "=" +
                  FormatujLiczbe(e.Liczby, miejsca, t.Nosnosci[3 + i]) + "kNm");
  if (t.Odleglosc > 0) l.push_back("dL=" + FormatujLiczbe(e.Liczby, miejsca, t.Odleglosc) + "m");
  return l;
}

std::vector<std::string> LinieOdczytuKonca(const Edytor& e, const TKoniecPreta& k, int miejsca, bool normaEN) {
  const char* const* osie = NazwyOsiLokalnych(normaEN);
  std::vector<std::string> l{"dL=" + FormatujLiczbe(e.Liczby, miejsca, k.Dlugosc) + "m"};
  if (k.MnoznikY != 0) l.push_back(std::string("Wokół ") + osie[1] + "=" + FormatujLiczbe(e.Liczby, miejsca, k.MnoznikY) + "x");
  if (k.MnoznikZ != 0) l.push_back(std::string("Wokół ") + osie[2] + "=" + FormatujLiczbe(e.Liczby, miejsca, k.MnoznikZ) + "x");
  return l;
}

std::string LiniaPrzegubuObiektowego(const TTypPrzegubu& t, std::int32_t numer) {
  static constexpr const char* nazwy[6] = {"X/", "Y/", "Z/", "Xx/", "Yy/", "Zz/"};
  int ile = 0;
  std::string s;
  for (int i = 0; i < 6; ++i)
    if (t.Zwolnione[i]) {
      ++ile;
      s += nazwy[i];
    }
  if (ile == 0) s = "Sztywny";
  else if (ile == 6) s = "Przerwa";
  else s.pop_back();  // the trailing "/"
  return std::to_string(numer) + ".Obiekt(" + s + ")";
}

std::size_t DodajOdczytyPrzegubow(Edytor& e, RodzajOdczytu rodzaj) {
  auto& lista = e.Opisy.OdczytyRysunku;
  std::size_t dodane = 0;
  auto dodaj = [&](std::int32_t numer, std::uint8_t koniec) {
    for (const TOdczytRysunku& o : lista)
      if (o.Rodzaj == rodzaj && o.Numer == numer && o.PiszNumer == koniec) return;
    TOdczytRysunku o{};
    o.Rodzaj = rodzaj;
    o.Numer = numer;
    o.PiszNumer = koniec;
    lista.push_back(o);
    ++dodane;
  };
  // Line hinges at nodes are compared by whether the node has one.
  if (rodzaj == kOdczytPrzegubuWezla)
    OdczytyRoznychWartosciWyboru(e, [&e](std::int32_t n) {
      const bool jest = std::any_of(e.PrzegubyLiniowe.begin(), e.PrzegubyLiniowe.end(),
                                    [n](const TPrzegubLiniowy& p) { return p.Wezel == n; });
      return KluczWartosci({jest ? 1.0 : 0.0});
    });
  for (std::int32_t n : e.ZbiorWyboru) {
    if (rodzaj == kOdczytPrzegubowPreta || rodzaj == kOdczytKonca) {
      if (n < 1 || n > e.LiczbaPretow()) continue;
      const TPret& p = e.ElementyPretowe[n - 1];
      if (rodzaj == kOdczytPrzegubowPreta && (Przegub(p.Koniec1) || Przegub(p.Koniec2))) dodaj(n, 0);
      if (rodzaj == kOdczytKonca) {
        if (p.Koniec1 > 100) dodaj(n, 1);
        if (p.Koniec2 > 100) dodaj(n, 2);
      }
    } else if (rodzaj == kOdczytPrzegubuWezla) {
      if (std::any_of(e.PrzegubyLiniowe.begin(), e.PrzegubyLiniowe.end(),
                      [&](const TPrzegubLiniowy& p) { return p.Wezel == n; }))
        dodaj(n, 0);
    } else if (rodzaj == kOdczytPrzegubuObiektu) {
      if (std::any_of(e.PrzegubyObiektowe.begin(), e.PrzegubyObiektowe.end(),
                      [&](const TPrzegubObiektowy& p) { return p.Wezel == n; }))
        dodaj(n, 0);
    }
  }
  return dodane;
}

TListaPrzegubow ListaPrzegubow(Edytor& e, bool tylkoPrety) {
  TListaPrzegubow l;
  const std::uint8_t typ = e.Naglowek().TypModelu;
  if ((typ >= 1 && typ <= 6) || (typ == 10 && tylkoPrety)) {
    l.Naglowki = {"Nr", " Typ ", " Typ "};
    const std::vector<TTypPrzegubu> typy = TypyPrzegubow(e);
    auto komorka = [&](std::uint8_t kod) -> std::string {
      const TTypPrzegubu* t = Przegub(kod) ? Typ(typy, kod) : nullptr;
      if (t == nullptr) return "-";
      std::string s = typy.size() >= 2 ? std::to_string(kod) + "." : "";
      switch (t->Rodzaj) {
        case TRodzajPrzegubu::Belkowy: s += "Belkowy"; break;
        case TRodzajPrzegubu::Kulowy: s += "Kulowy"; break;
        case TRodzajPrzegubu::Teleskopowy: s += "Teleskopowy"; break;
        case TRodzajPrzegubu::Definiowany:
        case TRodzajPrzegubu::Obiektowy: {
          static constexpr const char* lokalne[6] = {" x ", " y ", " z ", " xx ", " yy ", " zz "};
          const char* const* nazwy = t->Rodzaj == TRodzajPrzegubu::Definiowany ? lokalne : kNazwyGlobalne;
          s += t->Rodzaj == TRodzajPrzegubu::Definiowany || typ == 6 ? "Def(" : "Obiekt(";
          std::string z;
          for (int i = 0; i < 6; ++i)
            if (t->Zwolnione[i]) z += std::string(z.empty() ? "" : "/") + nazwy[i];
          s += z + ")";
          break;
        }
        default: break;
      }
      if (t->Odleglosc > 0) {
        s += '/';
        s += FormatujWartosc(e.Liczby, 0, 4, 2, t->Odleglosc);
      }
      return s;
    };
    for (std::int32_t b : e.ZbiorWyboru) {
      if (b < 1 || b > e.LiczbaPretow()) continue;
      const TPret& p = e.ElementyPretowe[b - 1];
      l.Wiersze.push_back({std::to_string(b), komorka(p.Koniec1), komorka(p.Koniec2)});
    }
  } else if (typ >= 7 && typ <= 9) {
    l.Naglowki = {"Nr", " Typ "};
    for (std::int32_t w : e.ZbiorWyboru) l.Wiersze.push_back({std::to_string(w), typ == 9 ? "   Płytowy" : "  Ślizgowy"});
  } else {
    l.Naglowki = {" Nw ", " Typ "};
    const std::vector<TTypPrzegubu> typy = TypyPrzegubow(e);
    for (std::int32_t w : e.ZbiorWyboru) {
      const auto o = std::find_if(e.PrzegubyObiektowe.begin(), e.PrzegubyObiektowe.end(),
                                  [&](const TPrzegubObiektowy& p) { return p.Wezel == w; });
      if (o == e.PrzegubyObiektowe.end()) continue;
      const TTypPrzegubu* t = Typ(typy, o->Typ);
      std::string z;
      for (int i = 0; t != nullptr && i < 6; ++i)
        if (t->Zwolnione[i]) z += std::string(z.empty() ? "" : "/") + kNazwyGlobalne[i];
      l.Wiersze.push_back({std::to_string(w), "  " + z});
    }
  }
  return l;
}

bool UsunPrzegubyWybranychWezlow(Edytor& e, bool obiektowe) {
  if (e.ZbiorWyboru.empty()) return true;
  if (!obiektowe && e.PrzegubyLiniowe.empty()) CzytajPrzegubyWezlowe(e, false);
  if (obiektowe && e.PrzegubyObiektowe.empty()) CzytajPrzegubyWezlowe(e, true);
  auto wybrany = [&](std::int32_t w) {
    return std::find(e.ZbiorWyboru.begin(), e.ZbiorWyboru.end(), w) != e.ZbiorWyboru.end();
  };
  // The hinge loses its node; the writer leaves such records out.
  if (obiektowe) {
    for (TPrzegubObiektowy& p : e.PrzegubyObiektowe)
      if (wybrany(p.Wezel)) p.Wezel = 0;
  } else {
    for (TPrzegubLiniowy& p : e.PrzegubyLiniowe)
      if (wybrany(p.Wezel)) p.Wezel = 0;
  }
  for (std::int32_t w : e.ZbiorWyboru) {
    if (w >= 1 && static_cast<std::size_t>(w) <= e.Edycja.WezelDoWyboru.size()) e.Edycja.WezelDoWyboru[w - 1] = 0;
    std::replace(e.Obliczenia.ZaznaczoneWezly.begin(), e.Obliczenia.ZaznaczoneWezly.end(), w, 0);
  }
  const bool zostaly =
      obiektowe ? std::any_of(e.PrzegubyObiektowe.begin(), e.PrzegubyObiektowe.end(),
                              [](const TPrzegubObiektowy& p) { return p.Wezel > 0; })
                : std::any_of(e.PrzegubyLiniowe.begin(), e.PrzegubyLiniowe.end(),
                              [](const TPrzegubLiniowy& p) { return p.Wezel > 0; });
  // The writer keeps a file only for a list with something in it: with
  // the last hinge its file goes.
  e.Naglowek().PokazPrzeguby = 1;
  ZapiszListyIKrok(e);
  return zostaly;
}

bool OznaczPrzegubKrzyzowy(Edytor& e) {
  if (e.ZbiorWyboru.empty()) return false;
  if (e.PrzegubyLiniowe.empty()) CzytajPrzegubyWezlowe(e, false);
  const std::int32_t w = e.ZbiorWyboru.front();
  bool jest = false;
  for (TPrzegubLiniowy& p : e.PrzegubyLiniowe)
    if (p.Wezel == w) {
      p.Skrzyzowanie = 1;
      jest = true;
    }
  if (!jest) return false;
  ZapiszListyIKrok(e);
  return true;
}

}  // namespace qd6::edytor
