// The welded joints of tubes in a truss plane: the members of the joint
// collected in the plane of the three picks (a chord node, the joint node,
// a brace node), the joint type told from their number and angles, the
// chord and the braces checked, and the tube-joint record handed to the
// tube module.
#include <cmath>
#include <cstring>
#include <memory>

#include "common/zadanie.h"
#include "results/belki_plaskie.h"
#include "results/design/stal_polaczenia.h"
#include "results/sily_pretow.h"

namespace qd6::wyniki {

namespace {

const TPret& Pret(const Wyniki& w, std::int32_t n) { return w.ElementyPretowe[static_cast<std::size_t>(n - 1)]; }
const Punkt3& Punkt(const Wyniki& w, std::int32_t wezel) { return w.WspolrzedneWezlow[static_cast<std::size_t>(wezel - 1)]; }

double Iloczyn(const Punkt3& a, const Punkt3& b, const Punkt3& o) {
  return (a[0] - o[0]) * b[0] + (a[1] - o[1]) * b[1] + (a[2] - o[2]) * b[2];
}

bool NaEkranie(const Wyniki& w, std::int32_t wezel, const TWezelWybrany& p) {
  const auto& E = w.Rysunek.PunktyEkranu;
  return wezel >= 1 && wezel <= static_cast<std::int32_t>(E.size()) && E[static_cast<std::size_t>(wezel - 1)].X == p.X &&
         E[static_cast<std::size_t>(wezel - 1)].Y == p.Y;
}

bool Przekroj(const Wyniki& w, std::int32_t pret, TRekordPrzekrojuPlik& r) {
  const std::int32_t nr = Pret(w, pret).Przekroj;
  const PlikZadania plik((w.Folder.empty() ? std::string() : w.Folder + "/") + NazwaPlikuNumerowana(w.NazwaZadania, nr),
                         sizeof(TRekordPrzekrojuPlik));
  if (!plik.Istnieje() || plik.Czytaj(0, r) != StanPliku::Ok) {
    Komunikat(w, "BŁĄD", "Brak pliku z opisem przekroju: " + std::to_string(nr));
    return false;
  }
  return true;
}

bool Rura(const TRekordPrzekrojuPlik& r) {
  const std::int32_t f = r.KodyRodzaju[0], g = r.KodyRodzaju[1];
  return (f == 0 && g == 8) || (f == 1 && g == 6) || (f == 2 && (g == 10 || g == 11)) || (f == 4 && g == 2);
}
bool PasRuryLubDwuteownika(const TRekordPrzekrojuPlik& r) {
  const std::int32_t f = r.KodyRodzaju[0], g = r.KodyRodzaju[1];
  return (f == 0 && (g == 0 || g == 8)) || f == 1 || (f == 2 && (g == 10 || g == 11)) || (f == 4 && (g == 2 || g == 4));
}

// The member roles A to F of each joint type (indices into the member
// list, -1 none): K, N, X, Y, T.
constexpr int kRole[5][6] = {
    {3, 0, 2, -1, 1, -1},   // K: A second chord part, B first, C second brace, E first brace
    {3, 0, -1, -1, 1, 2},   // N: F second brace
    {3, 0, -1, 2, 1, -1},   // X: D second brace
    {2, 0, -1, -1, 1, -1},  // Y: E the brace
    {2, 0, -1, -1, -1, 1},  // T: F the brace
};

}  // namespace

const char* NapisTypuWezlaRurowego(TypWezlaRurowego t) {
  switch (t) {
    case TypWezlaRurowego::L: return "Typ L";
    case TypWezlaRurowego::T: return "Typ T";
    case TypWezlaRurowego::Y: return "Typ Y";
    case TypWezlaRurowego::N: return "Typ N";
    case TypWezlaRurowego::X: return "Typ X";
    case TypWezlaRurowego::K: return "Typ K";
    case TypWezlaRurowego::KT: return "Typ KT";
    case TypWezlaRurowego::Brak: break;
  }
  return "";
}

WynikPolaczenia WymiarujPolaczenieRurowe(Wyniki& w) {
  TStanPolaczen& s = w.Polaczenia;
  s.TypWezla = TypWezlaRurowego::Brak;
  s.PretyPolaczenia.clear();
  if (s.PunktyWyboru.size() < 3) return WynikPolaczenia::Odrzucone;
  const TWezelWybrany &w1 = s.PunktyWyboru[0], &w2 = s.PunktyWyboru[1], &w3 = s.PunktyWyboru[2];
  Osie9 o{};
  if (!NormalnaTrojkata(w1.P, w2.P, w3.P, o)) {
    Komunikat(w, "BŁĄD", "Trzy węzły na prostej");
    return WynikPolaczenia::Odrzucone;
  }
  const Punkt3 e2{o[1], o[4], o[7]}, n{o[2], o[5], o[8]};
  const double alfa = KatMiedzyOdcinkami(w1.P, w2.P, w3.P);
  if (alfa > 91) {
    Komunikat(w, "BŁĄD", "Za duży kąt między prętami");
    return WynikPolaczenia::Odrzucone;
  }
  // The members: the bars ending at the joint's place and lying in the picks' plane.
  std::int32_t pas = 0, krzyzulec = 0;
  std::vector<std::int32_t> inne;
  bool przegub = false;
  for (std::int32_t i = 1; i <= static_cast<std::int32_t>(w.ElementyPretowe.size()); ++i) {
    const TPret& p = Pret(w, i);
    if (p.Wezel1 <= 0) continue;
    const std::int32_t a = p.Wezel1, b = std::abs(p.Wezel2);
    if (!NaEkranie(w, a, w2) && !NaEkranie(w, b, w2)) continue;
    if (!(std::fabs(Iloczyn(Punkt(w, a), n, w2.P)) < 0.001 && std::fabs(Iloczyn(Punkt(w, b), n, w2.P)) < 0.001)) continue;
    auto laczy = [&](const TWezelWybrany& x, const TWezelWybrany& y) {
      return (WezlyPokrywajaSie(w, a, x.Numer) && WezlyPokrywajaSie(w, b, y.Numer)) ||
             (WezlyPokrywajaSie(w, a, y.Numer) && WezlyPokrywajaSie(w, b, x.Numer));
    };
    if (!pas && laczy(w1, w2))
      pas = i;
    else if (!krzyzulec && laczy(w2, w3))
      krzyzulec = i;
    else
      inne.push_back(i);
    przegub = przegub || (a != w2.Numer && b != w2.Numer);
  }
  if (przegub) Komunikat(w, "INFORMACJA", "W połączeniu jest przegub");
  const std::size_t m = (pas ? 1 : 0) + (krzyzulec ? 1 : 0) + inne.size();
  if (m < 2) {
    Komunikat(w, "BŁĄD", "Za mało prętów w połączeniu");
    return WynikPolaczenia::Odrzucone;
  }
  if (m > 5) {
    Komunikat(w, "UWAGA", "Takiego połączenia nie liczy");
    return WynikPolaczenia::Odrzucone;
  }
  // Without the chord part or the picked brace the joint has no frame to go by.
  if (!pas) {
    Komunikat(w, "BŁĄD", "Nie wybrano pierwszego pręta");
    return WynikPolaczenia::Odrzucone;
  }
  if (!krzyzulec) {
    Komunikat(w, "BŁĄD", "Nie wybrano drugiego pręta");
    return WynikPolaczenia::Odrzucone;
  }
  // The far end of a member: its end not at the joint's place.
  auto daleki = [&](std::int32_t pret) {
    const TPret& p = Pret(w, pret);
    return NaEkranie(w, p.Wezel1, w2) ? Punkt(w, std::abs(p.Wezel2)) : Punkt(w, p.Wezel1);
  };
  auto beta = [&](const Punkt3& F) { return KatMiedzyOdcinkami(w1.P, w2.P, F); };
  std::vector<std::int32_t>& lista = s.PretyPolaczenia;
  lista = {pas, krzyzulec};
  TypWezlaRurowego typ = TypWezlaRurowego::L;
  if (m == 3) {
    const double d = std::fabs(beta(daleki(inne[0])) - 180);
    if (d > 2) {
      Komunikat(w, "BŁĄD", d >= 20 ? "Wybierz najpierw pas" : "Pas nie może być wygięty");
      return WynikPolaczenia::Odrzucone;
    }
    lista.push_back(inne[0]);
    typ = std::fabs(alfa - 90) < 2 ? TypWezlaRurowego::T : TypWezlaRurowego::Y;
  } else if (m == 4) {
    std::int32_t drugi = 0, ciag = 0;
    bool dwaRazy = false;
    for (std::int32_t p : inne) {
      std::int32_t& slot = std::fabs(beta(daleki(p)) - 180) >= 2 ? drugi : ciag;
      dwaRazy = dwaRazy || slot != 0;
      slot = p;
    }
    // Both others continuing the chord, or neither: no brace or no chord beyond.
    if (dwaRazy || !drugi || !ciag) {
      Komunikat(w, "UWAGA", "Takiego połączenia nie liczy");
      return WynikPolaczenia::Odrzucone;
    }
    if (std::fabs(KatMiedzyOdcinkami(daleki(pas), w2.P, daleki(ciag)) - 180) > 2) {
      Komunikat(w, "BŁĄD", "Pas nie może być wygięty");
      return WynikPolaczenia::Odrzucone;
    }
    lista.push_back(drugi);
    lista.push_back(ciag);
    const double s1 = Iloczyn(daleki(krzyzulec), e2, w2.P), s2 = Iloczyn(daleki(drugi), e2, w2.P);
    if (s1 * s2 < 0)
      typ = TypWezlaRurowego::X;
    else if (std::fabs(beta(daleki(krzyzulec)) - 90) >= 2 && std::fabs(beta(daleki(drugi)) - 90) >= 2)
      typ = TypWezlaRurowego::K;
    else
      typ = TypWezlaRurowego::N;
  } else if (m == 5) {
    lista.insert(lista.end(), inne.begin(), inne.end());
    typ = TypWezlaRurowego::KT;
  }
  s.TypWezla = typ;
  const bool ciaglyPas = typ != TypWezlaRurowego::L && typ != TypWezlaRurowego::KT;
  if (ciaglyPas && Pret(w, lista.back()).Przekroj != Pret(w, lista.front()).Przekroj) {
    Komunikat(w, "BŁĄD", "Pas musi mieć jeden przekrój");
    return WynikPolaczenia::Odrzucone;
  }
  std::vector<TRekordPrzekrojuPlik> przekroje(lista.size());
  if (!Przekroj(w, lista[0], przekroje[0])) return WynikPolaczenia::Odrzucone;
  if (!PasRuryLubDwuteownika(przekroje[0])) {
    Komunikat(w, "BŁĄD", "Pas musi być rurą lub dwuteownikiem");
    return WynikPolaczenia::Odrzucone;
  }
  const std::size_t ostatni = typ == TypWezlaRurowego::L ? lista.size() : lista.size() - 1;
  for (std::size_t i = 1; i < lista.size(); ++i) {
    if (!Przekroj(w, lista[i], przekroje[i])) return WynikPolaczenia::Odrzucone;
    if (i < ostatni && !Rura(przekroje[i])) {
      Komunikat(w, "BŁĄD", "Pręt musi być rurą");
      return WynikPolaczenia::Odrzucone;
    }
  }
  w.Rysunek.ZbiorWyboru.clear();
  if (!ciaglyPas) {
    Komunikat(w, "INFORMACJA", "W opracowaniu");
    s.TypWezla = TypWezlaRurowego::Brak;
    ZapamietajPolaczenie(w, KodPolaczenia::Rurkowe);
    return WynikPolaczenia::Odrzucone;
  }
  // The record: the joint type and the profile data of each role's member.
  auto r = std::make_unique<TDanePolaczeniaRurowego>();
  std::memset(static_cast<void*>(r.get()), 0, sizeof(TDanePolaczeniaRurowego));
  const int kodTypu = typ == TypWezlaRurowego::K ? 0 : typ == TypWezlaRurowego::N ? 1 : typ == TypWezlaRurowego::X ? 2
                      : typ == TypWezlaRurowego::Y ? 3 : 4;
  r->Dane[0] = static_cast<std::uint8_t>(kodTypu);
  for (int rola = 0; rola < 6; ++rola) {
    const int i = kRole[kodTypu][rola];
    if (i < 0 || i >= static_cast<int>(lista.size())) continue;
    TProfilKatalogu k;
    if (!CzytajProfilKatalogu(w, przekroje[static_cast<std::size_t>(i)], k)) return WynikPolaczenia::Odrzucone;
    TDaneCzlonuRurowego c{};
    c.Numer = lista[static_cast<std::size_t>(i)];
    c.KodKatalogu = k.Kod;
    c.Wiersz = rola <= 1 && k.Kod != 46 && k.Kod != 49 ? k.Wiersz : 0;
    const bool okragla = k.Kod == 46;
    c.d1 = k.d[0];
    c.d2 = okragla ? 0 : k.d[1];
    c.d3 = k.d[2];
    c.d4 = okragla ? 0 : k.d[3];
    std::memcpy(r->Dane + 212 + 320 * rola, &c, sizeof c);
  }
  r->NumerWezla = NumerWlasnyWezla(w, w2.Numer);
  // The module designs the joint from the load sets of its members, which
  // are not filled yet: a record carrying zero forces would come back as a
  // joint that passes. The joint is recognised and checked, and not handed
  // over.
  Komunikat(w, "INFORMACJA", "W opracowaniu");
  return WynikPolaczenia::Odrzucone;
}

}  // namespace qd6::wyniki
