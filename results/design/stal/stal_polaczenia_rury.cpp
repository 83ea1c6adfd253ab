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
#include "results/design/stal/stal_polaczenia.h"
#include "results/sily_pretow.h"

namespace qd6::wyniki {

namespace {

const TPret& PretRury(const Wyniki& w, std::int32_t n) { return w.ElementyPretowe[static_cast<std::size_t>(n - 1)]; }
const Punkt3& PunktRury(const Wyniki& w, std::int32_t wezel) { return w.WspolrzedneWezlow[static_cast<std::size_t>(wezel - 1)]; }

double Iloczyn(const Punkt3& a, const Punkt3& b, const Punkt3& o) {
  return (a[0] - o[0]) * b[0] + (a[1] - o[1]) * b[1] + (a[2] - o[2]) * b[2];
}

bool NaEkranie(const Wyniki& w, std::int32_t wezel, const TWezelWybrany& p) {
  const auto& E = w.Rysunek.PunktyEkranu;
  return wezel >= 1 && wezel <= static_cast<std::int32_t>(E.size()) && E[static_cast<std::size_t>(wezel - 1)].X == p.X &&
         E[static_cast<std::size_t>(wezel - 1)].Y == p.Y;
}

bool Rura(const TRekordPrzekrojuPlik& r) {
  using enum StronaPrzekroju;
  const StronaPrzekroju f = r.RodzajPrzekroju();
  const std::int32_t g = r.KodyRodzaju[1];
  return (f == Walcowane && g == 8) || (f == Spawane && g == 6) || (f == Giete && (g == 10 || g == 11)) ||
         (f == Proste && g == 2);
}
bool PasRuryLubDwuteownika(const TRekordPrzekrojuPlik& r) {
  using enum StronaPrzekroju;
  const StronaPrzekroju f = r.RodzajPrzekroju();
  const std::int32_t g = r.KodyRodzaju[1];
  return (f == Walcowane && (g == 0 || g == 8)) || f == Spawane || (f == Giete && (g == 10 || g == 11)) ||
         (f == Proste && (g == 2 || g == 4));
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

// The code of a joint type in the record's byte 0 (and its row of kRole).
int KodTypu(TypWezlaRurowego t) {
  switch (t) {
    case TypWezlaRurowego::K: return 0;
    case TypWezlaRurowego::N: return 1;
    case TypWezlaRurowego::X: return 2;
    case TypWezlaRurowego::Y: return 3;
    default: return 4;
  }
}

// The slots of role r (0 A … 5 F) in a load set: N, V, M of a chord
// role, N, M of a brace role.
double* Sloty(TZestawSilRurowych& z, int r) {
  double* t[6] = {z.A, z.B, z.C, z.D, z.E, z.F};
  return t[r];
}
TDaneCzlonuRurowego& Czlon(TDanePolaczeniaRurowego& d, int r) { return r < 5 ? d.Czlony[r].Dane : d.CzlonF; }

// The envelope set of (role, component, side): each role has its maxima
// before its minima, but role E its minima first. `c` counts the role's
// components (N, V, M of a chord role, N, M of a brace role).
int NumerZestawu(int rola, int c, bool maks) {
  if (rola <= 1) return 1 + 6 * rola + (maks ? 0 : 3) + c;
  const int poczatek = rola == 2 ? 13 : rola == 3 ? 17 : rola == 4 ? 21 : 25;
  return poczatek + ((maks != (rola == 4)) ? 0 : 2) + c;
}

// A member of the joint: its bar, role, and the components its V and M
// are read at (0-based; the shear and moment about the other axis when the
// section is turned out of the joint's plane).
struct CzlonWezla {
  std::int32_t Pret = 0;
  int Rola = 0;
  int V = 1, M = 5;
};

// The member's forces written into its role's slots of a set.
void Wpisz(TZestawSilRurowych& z, const CzlonWezla& c, const Sily6& F) {
  double* t = Sloty(z, c.Rola);
  t[0] = F[0];
  if (c.Rola <= 1) {
    t[1] = F[static_cast<std::size_t>(c.V)];
    t[2] = F[static_cast<std::size_t>(c.M)];
  } else {
    t[1] = F[static_cast<std::size_t>(c.M)];
  }
}

// The far end of a member from the joint node: its second node when its
// first lies at the joint, else its first.
const Punkt3& DalekiKoniec(const Wyniki& w, std::int32_t pret, std::int32_t wezel) {
  const TPret& p = PretRury(w, pret);
  return WezlyPokrywajaSie(w, p.Wezel1, wezel) ? PunktRury(w, std::abs(p.Wezel2)) : PunktRury(w, p.Wezel1);
}

// Fills the tube-joint record of a joint of type `typ` from its members
// (PretyPolaczenia, their section records in `przekroje`): the profile
// data of each role, the turned flags, the brace angles and the design
// load sets. False after a message.
bool DaneWezlaRurowego(Wyniki& w, TypWezlaRurowego typ, const std::vector<TRekordPrzekrojuPlik>& przekroje,
                       TDanePolaczeniaRurowego& d) {
  const TStanPolaczen& s = w.Polaczenia;
  const std::vector<std::int32_t>& lista = s.PretyPolaczenia;
  const std::int32_t wezel = s.PunktyWyboru[1].Numer;
  const Punkt3 &P1 = s.PunktyWyboru[0].P, &J = s.PunktyWyboru[1].P, &P3 = s.PunktyWyboru[2].P;
  const int kod = KodTypu(typ);
  d.Typ = static_cast<std::uint8_t>(kod);
  // The members in list order, each with its role.
  std::vector<CzlonWezla> czlony(lista.size());
  for (int rola = 0; rola < 6; ++rola) {
    const int i = kRole[kod][rola];
    if (i >= 0 && i < static_cast<int>(lista.size())) czlony[static_cast<std::size_t>(i)].Rola = rola;
  }
  for (std::size_t i = 0; i < lista.size(); ++i) {
    CzlonWezla& c = czlony[i];
    c.Pret = lista[i];
    TProfilKatalogu k;
    // A chord without its catalogue row would reach the module as no profile.
    if (!CzytajProfilKatalogu(w, przekroje[i], k)) return false;
    const bool obrocony = PrzekrojObrocony(w, c.Pret);
    if (obrocony) c.V = 2, c.M = 4;
    TDaneCzlonuRurowego& m = Czlon(d, c.Rola);
    m.Numer = c.Pret;
    m.KodKatalogu = k.Kod;
    const bool wymiary = k.Kod == 46 || k.Kod == 49;
    if (c.Rola >= 2 || wymiary) {
      m.d1 = k.d[0];
      m.d2 = k.d[1];
      m.d3 = k.d[2];
      m.d4 = k.d[3];
    } else {
      m.Wiersz = k.Wiersz;
    }
    // A rectangular tube tells which of its sides faces the joint's plane.
    if (c.Rola >= 1 && k.Kod == 49 && k.d[0] != k.d[1])
      d.Obrocony[c.Rola - 1] = (k.d[0] > k.d[1] ? obrocony : !obrocony) ? 1 : 0;
  }
  // The braces' angles to the chord.
  if (typ != TypWezlaRurowego::T) d.KatE = KatMiedzyOdcinkami(P1, J, P3);
  if (typ == TypWezlaRurowego::K || typ == TypWezlaRurowego::X) {
    const double kat = 180 - KatMiedzyOdcinkami(P1, J, DalekiKoniec(w, lista[2], wezel));
    (typ == TypWezlaRurowego::K ? d.KatC : d.KatD) = kat;
  }
  if (w.BiezacyWariant > 0) {
    d.JedenWariant = 1;
    TZestawSilRurowych& z = d.Zestawy[0];
    z.Opis.Ustaw(TekstWariantu(w, w.BiezacyWariant));
    for (const CzlonWezla& c : czlony) {
      SilyKoncaPreta f;
      if (!SilyNaKoncachPreta(w, c.Pret, wezel, f)) return false;  // the reader has shown its message
      Wpisz(z, c, f.ObliczenioweMaks);
    }
    return true;
  }
  d.JedenWariant = 0;
  // Each member leads in turn, the first chord part, the second, the
  // first brace and the second, by each of its components.
  std::vector<std::size_t> kolejnosc;
  for (int rola : {1, 0, 4, 2, 3, 5})
    for (std::size_t i = 0; i < czlony.size(); ++i)
      if (czlony[i].Rola == rola) kolejnosc.push_back(i);
  for (std::size_t i : kolejnosc) {
    const CzlonWezla& lider = czlony[i];
    const bool pas = lider.Rola <= 1;
    const std::vector<std::uint8_t> skladowe = pas ? std::vector<std::uint8_t>{1, 2, 6} : std::vector<std::uint8_t>{1, 6};
    std::vector<std::int32_t> inne;
    for (std::size_t j = 0; j < czlony.size(); ++j)
      if (j != i) inne.push_back(czlony[j].Pret);
    for (std::size_t c = 0; c < skladowe.size(); ++c) {
      ZestawObwiedni z;
      if (!ObwiedniaPolaczenia(w, lider.Pret, inne, wezel, skladowe[c], z)) return false;
      TZestawSilRurowych& mx = d.Zestawy[NumerZestawu(lider.Rola, static_cast<int>(c), true)];
      TZestawSilRurowych& mn = d.Zestawy[NumerZestawu(lider.Rola, static_cast<int>(c), false)];
      mx.Opis.Ustaw(z.MaksZ);
      mn.Opis.Ustaw(z.MinZ);
      Wpisz(mx, lider, z.Wiodacy.ObliczenioweMaks);
      Wpisz(mn, lider, z.Wiodacy.ObliczenioweMin);
      for (std::size_t j = 0, k = 0; j < czlony.size(); ++j) {
        if (j == i) continue;
        Wpisz(mx, czlony[j], z.Inne[k].ObliczenioweMaks);
        Wpisz(mn, czlony[j], z.Inne[k].ObliczenioweMin);
        ++k;
      }
    }
  }
  return true;
}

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
    const TPret& p = PretRury(w, i);
    if (p.Wezel1 <= 0) continue;
    const std::int32_t a = p.Wezel1, b = std::abs(p.Wezel2);
    if (!NaEkranie(w, a, w2) && !NaEkranie(w, b, w2)) continue;
    if (!(std::fabs(Iloczyn(PunktRury(w, a), n, w2.P)) < 0.001 && std::fabs(Iloczyn(PunktRury(w, b), n, w2.P)) < 0.001)) continue;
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
    const TPret& p = PretRury(w, pret);
    return NaEkranie(w, p.Wezel1, w2) ? PunktRury(w, std::abs(p.Wezel2)) : PunktRury(w, p.Wezel1);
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
  if (ciaglyPas && PretRury(w, lista.back()).Przekroj != PretRury(w, lista.front()).Przekroj) {
    Komunikat(w, "BŁĄD", "Pas musi mieć jeden przekrój");
    return WynikPolaczenia::Odrzucone;
  }
  std::vector<TRekordPrzekrojuPlik> przekroje(lista.size());
  if (!CzytajPrzekrojPreta(w, lista[0], przekroje[0])) return WynikPolaczenia::Odrzucone;
  if (!PasRuryLubDwuteownika(przekroje[0])) {
    Komunikat(w, "BŁĄD", "Pas musi być rurą lub dwuteownikiem");
    return WynikPolaczenia::Odrzucone;
  }
  const std::size_t ostatni = typ == TypWezlaRurowego::L ? lista.size() : lista.size() - 1;
  for (std::size_t i = 1; i < lista.size(); ++i) {
    if (!CzytajPrzekrojPreta(w, lista[i], przekroje[i])) return WynikPolaczenia::Odrzucone;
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
  auto r = std::make_unique<TDanePolaczeniaRurowego>();
  std::memset(static_cast<void*>(r.get()), 0, sizeof(TDanePolaczeniaRurowego));
  if (!DaneWezlaRurowego(w, typ, przekroje, *r)) return WynikPolaczenia::Odrzucone;
  r->NumerWezla = NumerWlasnyWezla(w, w2.Numer);
  // Tube joints carry no state words.
  WywolajModulPolaczenia(w, KodPolaczenia::Rurkowe, r.get(), nullptr, nullptr, nullptr);
  ZapamietajPolaczenie(w, KodPolaczenia::Rurkowe);
  return WynikPolaczenia::Przekazane;
}

namespace {

// The tube sections a tube tie may have: round and rectangular tubes.
bool RuraSciagu(const TRekordPrzekrojuPlik& r) {
  using enum StronaPrzekroju;
  const StronaPrzekroju f = r.RodzajPrzekroju();
  const std::int32_t g = r.KodyRodzaju[1], se = r.KodyRodzaju[2];
  return (f == Walcowane && g == 8) || (f == Spawane && g == 6) || (f == Giete && (g == 10 || g == 11)) ||
         (f == Proste && g == 2 && (se == 0 || se == 2 || se == 3));
}

// The forces of one set of a tube tie: design and characteristic N, V2, V3.
void SilySciagu(TZestawSilSciagu& z, const Sily6& obliczeniowe, const Sily6& charakterystyczne) {
  for (int k = 0; k < 3; ++k) {
    z.Sily[2 * k] = obliczeniowe[static_cast<std::size_t>(k)];
    z.Sily[2 * k + 1] = charakterystyczne[static_cast<std::size_t>(k)];
  }
}

}  // namespace

WynikPolaczenia PolaczenieSciaguRurowego(Wyniki& w) {
  TStanPolaczen& s = w.Polaczenia;
  s.PretyPolaczenia.clear();
  if (s.PunktyWyboru.size() < 3) return WynikPolaczenia::Odrzucone;
  const TWezelWybrany &w1 = s.PunktyWyboru[0], &w2 = s.PunktyWyboru[1], &w3 = s.PunktyWyboru[2];
  // A refused tie is still recorded as a place, as a computed one is.
  auto odrzuc = [&](const std::string& tekst, const std::string& linia2 = "") {
    Komunikat(w, "BŁĄD", tekst, linia2);
    ZapamietajPolaczenie(w, KodPolaczenia::SciagRurowy);
    s.PretyPolaczenia.clear();
    return WynikPolaczenia::Odrzucone;
  };
  if (M_PI - KatMiedzyOdcinkami(w1.P, w2.P, w3.P) * M_PI / 180 > 0.02) return odrzuc("Pręty muszą być współosiowe");
  // Every bar ending at the joint's place, shown or hidden.
  for (std::int32_t i = 1; i <= static_cast<std::int32_t>(w.ElementyPretowe.size()); ++i) {
    const TPret& p = PretRury(w, i);
    if (p.Wezel1 <= 0) continue;
    if (WezlyPokrywajaSie(w, p.Wezel1, w2.Numer) || WezlyPokrywajaSie(w, std::abs(p.Wezel2), w2.Numer))
      s.PretyPolaczenia.push_back(i);
  }
  if (s.PretyPolaczenia.size() != 2) return odrzuc("Muszą być tylko dwa pręty");
  const std::int32_t b1 = s.PretyPolaczenia[0], b2 = s.PretyPolaczenia[1];
  if (PretRury(w, b1).Przekroj != PretRury(w, b2).Przekroj) return odrzuc("Pręty muszą mieć taki sam przekrój");
  TRekordPrzekrojuPlik przekroj{};
  if (!CzytajPrzekrojPreta(w, b1, przekroj)) {
    ZapamietajPolaczenie(w, KodPolaczenia::SciagRurowy);
    s.PretyPolaczenia.clear();
    return WynikPolaczenia::Odrzucone;
  }
  if (!RuraSciagu(przekroj)) return odrzuc("Pręt musi być z rury okrągłej", "kwadratowej lub prostokątnej");
  TProfilKatalogu k;
  if (!CzytajProfilKatalogu(w, przekroj, k)) return WynikPolaczenia::Odrzucone;

  auto r = std::make_unique<TDanePolaczeniaSciagu>();
  std::memset(static_cast<void*>(r.get()), 0, sizeof(TDanePolaczeniaSciagu));
  for (auto [c, pret] : {std::pair{&r->Pret1, b1}, std::pair{&r->Pret2, b2}}) {
    c->Numer = pret;
    c->KodKatalogu = k.Kod;
    c->d1 = k.d[0];
    c->d2 = k.d[1];
    c->d3 = k.d[2];
    c->d4 = k.d[3];
  }
  r->NumerWezla = NumerWlasnyWezla(w, w2.Numer);
  if (w.BiezacyWariant > 0) {
    SilyKoncaPreta f;
    if (!SilyNaKoncachPreta(w, b1, w2.Numer, f)) return WynikPolaczenia::Odrzucone;  // the reader has shown its message
    r->Tryb = 1;
    TZestawSilSciagu& z = r->Zestawy[0];
    z.SkladZMnoznikami.Ustaw(TekstWariantu(w, w.BiezacyWariant));
    z.SkladBezMnoznikow.Ustaw(NazwaWariantu(w, w.BiezacyWariant));
    SilySciagu(z, f.ObliczenioweMaks, f.CharakterystyczneMaks);
  } else {
    r->Tryb = 2;
    for (std::uint8_t c = 1; c <= 3; ++c) {
      ZestawObwiedni z;
      if (!ObwiedniaPolaczenia(w, b1, {}, w2.Numer, c, z)) return WynikPolaczenia::Odrzucone;
      TZestawSilSciagu& mx = r->Zestawy[c];
      TZestawSilSciagu& mn = r->Zestawy[3 + c];
      mx.SkladZMnoznikami.Ustaw(z.MaksZ);
      mx.SkladBezMnoznikow.Ustaw(z.MaksBez);
      mn.SkladZMnoznikami.Ustaw(z.MinZ);
      mn.SkladBezMnoznikow.Ustaw(z.MinBez);
      SilySciagu(mx, z.Wiodacy.ObliczenioweMaks, z.Wiodacy.CharakterystyczneMaks);
      SilySciagu(mn, z.Wiodacy.ObliczenioweMin, z.Wiodacy.CharakterystyczneMin);
    }
  }
  // The module's state word goes in at both blocks and comes back from the first.
  WywolajModulPolaczenia(w, KodPolaczenia::SciagRurowy, r.get(), &r->Pret1.Stan208, &r->Pret2.Stan208, nullptr);
  ZapamietajPolaczenie(w, KodPolaczenia::SciagRurowy);
  s.PretyPolaczenia.clear();
  // The state word the module handed back is kept with the task.
  (void)ZapiszNaglowekZadania(w);  // a failed write has shown its message
  return WynikPolaczenia::Przekazane;
}

}  // namespace qd6::wyniki
