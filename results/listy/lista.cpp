// The builders of the picked-place lists: displacements, bar forces and
// reactions with their sums. Each first measures every cell (built exactly
// as it will be written, with one leading blank), widens the columns to
// their headings and then writes the padded lines.
#include "results/listy/lista.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/bufor_listy.h"
#include "common/liczby.h"
#include "results/odpory_podloza.h"
#include "results/reakcje.h"
#include "results/sily_pretow.h"

namespace qd6::wyniki {
namespace {

// The cells of one line, column by column.
using Komorki = std::vector<std::string>;

// Pixel metrics of the list window's columns: the fixed-pitch list font
// and the smaller header font, whose heading plus 12 pixels the blanks of
// a column must cover.
constexpr int ZnakListy = 8;
constexpr int ZnakNaglowka = 6;

// Lays the list out: the widths over every cell, each column widened to
// its heading, and the padded lines into the boxes; a column marked in
// `doLewej` is left-aligned (its blanks after the text), the others
// right-aligned. Blanks at the end of a line are dropped.
void Uloz(TLista& l, int kolumny, const std::vector<Komorki>& max, const std::vector<Komorki>& min,
          const std::array<bool, 12>& doLewej = {}) {
  l.LiczbaKolumn = kolumny;
  l.Szerokosci.fill(0);
  for (const auto* linie : {&max, &min})
    for (const Komorki& k : *linie)
      for (std::size_t c = 0; c < k.size() && c < 12; ++c)
        l.Szerokosci[c] = std::max<int>(l.Szerokosci[c], static_cast<int>(LiczbaZnakow(k[c])));
  for (int c = 0; c < kolumny; ++c)
    while (l.Szerokosci[c] * ZnakListy < static_cast<int>(LiczbaZnakow(l.Naglowki[c])) * ZnakNaglowka + 12)
      ++l.Szerokosci[c];
  auto pisz = [&](const Komorki& k) {
    std::string s;
    for (std::size_t c = 0; c < k.size(); ++c) {
      const int braki = (c < 12 ? l.Szerokosci[c] : 0) - static_cast<int>(LiczbaZnakow(k[c]));
      const std::string blanki(static_cast<std::size_t>(std::max(0, braki)), ' ');
      s += c < 12 && doLewej[c] ? k[c] + blanki : blanki + k[c];
    }
    if (std::find(doLewej.begin(), doLewej.end(), true) != doLewej.end())
      while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  };
  l.Max.clear();
  l.Min.clear();
  for (const Komorki& k : max) l.Max.push_back(pisz(k));
  for (const Komorki& k : min) l.Min.push_back(pisz(k));
}

// The cells of every line: the main box from the values (for the envelope
// its maximum), the minimum box from the minima when `dwie`.
template <class Linia>
void Wiersze(const TDaneListy& d, bool dwie, Linia linia, std::vector<Komorki>& max, std::vector<Komorki>& min) {
  for (std::size_t r = 0; r < d.Numery.size() && r < d.Wartosci.size(); ++r) {
    max.push_back(linia(r, d.Wartosci[r], false));
    if (dwie && r < d.WartosciMin.size()) min.push_back(linia(r, d.WartosciMin[r], true));
  }
}

// The lines of both boxes laid out, the minimum box shown when the
// opener asked for it.
template <class Linia>
void UlozWiersze(TLista& l, int kolumny, const TDaneListy& d, Linia linia) {
  std::vector<Komorki> max, min;
  Wiersze(d, d.DwieListy, linia, max, min);
  Uloz(l, kolumny, max, min);
  l.DwieListy = d.DwieListy;
}

std::string Liczba(const Wyniki& w, double x) {
  return " " + FormatujLiczbe(w.Liczby, w.NaglowekZadania.MiejscaListy, x);
}

// The first cells of a line of picked plane elements: the picked number
// itself or the line's position, then the distance when it is listed.
Komorki MiejscePlaskie(const Wyniki& w, const TDaneListy& d, std::size_t r, bool odleglosc) {
  Komorki c{" " + std::to_string(w.Listy.NumeracjaWlasna ? d.Numery[r] : static_cast<std::int32_t>(r + 1))};
  if (odleglosc) c.push_back(Liczba(w, r < d.Odleglosci.size() ? d.Odleglosci[r] : 0));
  return c;
}

// The model's own number of the item at solver position n: the number m
// whose entry of the numbering table holds n (each position is held by one
// number; an item not renumbered holds its own).
std::int32_t NumerModelu(const std::vector<std::int32_t>& indeksy, std::int32_t n) {
  if (n >= 1 && static_cast<std::size_t>(n) < indeksy.size() && indeksy[static_cast<std::size_t>(n)] == n) return n;
  for (std::size_t m = 1; m < indeksy.size(); ++m)
    if (indeksy[m] == n) return static_cast<std::int32_t>(m);
  return n;
}

// The same for many items: the numbering table turned round once, so that
// a list of every bar or node does not search the table line by line.
class NumeryModelu {
 public:
  explicit NumeryModelu(const std::vector<std::int32_t>& indeksy) {
    std::int32_t najwieksza = 0;
    for (std::size_t m = 1; m < indeksy.size(); ++m) najwieksza = std::max(najwieksza, indeksy[m]);
    odwrotne_.assign(static_cast<std::size_t>(najwieksza) + 1, 0);
    // From the end, so that the first number holding a position stays.
    for (std::size_t m = indeksy.size(); m-- > 1;)
      if (indeksy[m] >= 1) odwrotne_[static_cast<std::size_t>(indeksy[m])] = static_cast<std::int32_t>(m);
  }
  std::int32_t operator()(std::int32_t n) const {
    return n >= 1 && static_cast<std::size_t>(n) < odwrotne_.size() && odwrotne_[static_cast<std::size_t>(n)] > 0
               ? odwrotne_[static_cast<std::size_t>(n)]
               : n;
  }

 private:
  std::vector<std::int32_t> odwrotne_;
};

// The node number cells: blank below 1; own number, or the count of the
// numbered lines up to this one.
std::vector<std::string> NumeryWezlow(const Wyniki& w, const std::vector<std::int32_t>& numery) {
  std::vector<std::string> v;
  const NumeryModelu numer(w.IndeksyWezlow);
  int kolejny = 0;
  for (std::int32_t n : numery) {
    if (n < 1) {
      v.push_back("");
      continue;
    }
    ++kolejny;
    v.push_back(std::to_string(w.Listy.NumeracjaWlasna ? numer(n) : kolejny));
  }
  return v;
}

// The letter before a node with its own coordinate system: "w" in node
// systems, "g" in the global one; "" for other nodes.
std::string LiteraUkladu(const Wyniki& w, std::int32_t wezel, bool lokalnie, const char* w_, const char* g_) {
  if (wezel < 1) return "";
  const std::int32_t m = NumerModelu(w.IndeksyWezlow, wezel);
  for (const TUkladWezla& u : w.UkladyWezlow)
    if (u.Wezel == m) return lokalnie ? w_ : g_;
  return "";
}

}  // namespace

std::string RodzajWartosci(const Wyniki& w, bool dodany) {
  const UstawieniaWynikow& m = w.Menu;
  if (w.BiezacyWariant == 0) return m.CharakterObw ? " (char.)" : " (obl.)";
  if (dodany && w.BiezacyWariant > w.LiczbaBazowych()) return " (def.)";
  if (m.CharakterWar) return " (char.)";
  return m.WspDynamiczny ? " (obl.*dyn.)" : " (obl.)";
}

std::string PrzyrostekTytulu(const Wyniki& w, bool wielkie, bool dodany) {
  const UstawieniaWynikow& m = w.Menu;
  std::string s;
  if (w.BiezacyWariant == 0) {
    if (m.RazemObw) s += wielkie ? " (MAX/MIN)" : " (Max/Min)";
    else if (m.MinObw) s += wielkie ? " (MIN)" : " (Min)";
    else if (m.MaxObw) s += wielkie ? " (MAX)" : " (Max)";
  }
  return s + RodzajWartosci(w, dodany);
}

TProfilListy KierunkiWynikow(const Wyniki& w, RodzajListy rodzaj) {
  TProfilListy p;
  auto ustaw = [&p](std::initializer_list<int> k) {
    for (int i : k) p.Skladowe[i - 1] = true;
  };
  const TypModeluZadania t = w.TypModelu();
  switch (rodzaj) {
    case RodzajListy::Przemieszczenia:
      // A plane frame lies in XZ: its node moves along X and Z and turns
      // about Y; a beam lies along X and bends in XY.
      if (t == TypModeluZadania::KrataPlaska || t == TypModeluZadania::OsiowaSymetria || t == TypModeluZadania::Tarcza) ustaw({1, 2});
      else if (t == TypModeluZadania::Krata3D) ustaw({1, 2, 3});
      else if (t == TypModeluZadania::BelkaProsta) ustaw({1, 2, 6});
      else if (t == TypModeluZadania::RamaPlaska) ustaw({1, 3, 5});
      else if (t == TypModeluZadania::Ruszt || t == TypModeluZadania::Plyta) ustaw({3, 4, 5});
      else if (t == TypModeluZadania::Rama3D || t == TypModeluZadania::Powloka) ustaw({1, 2, 3, 4, 5, 6});
      break;
    case RodzajListy::SilyPretow:
      if (t == TypModeluZadania::KrataPlaska || t == TypModeluZadania::Krata3D) ustaw({1});
      else if (t == TypModeluZadania::BelkaProsta || t == TypModeluZadania::RamaPlaska) ustaw({1, 2, 6});
      // The solver writes a grillage bar's vertical shear and its bending about
      // its horizontal axis in the second and sixth place: its y' axis is vertical.
      else if (t == TypModeluZadania::Ruszt) ustaw({2, 4, 6});
      else if (t == TypModeluZadania::Rama3D) ustaw({1, 2, 3, 4, 5, 6});
      break;
    case RodzajListy::NaprezeniaPretow:
      if (t == TypModeluZadania::KrataPlaska || t == TypModeluZadania::Krata3D) ustaw({1});
      else if (t == TypModeluZadania::BelkaProsta || t == TypModeluZadania::RamaPlaska) ustaw({1, 2, 3});
      // A grillage bar's vertical shear is its force along y' (vertical),
      // so its shear stress is the third stress, the one of Ty.
      else if (t == TypModeluZadania::Ruszt) ustaw({1, 2, 3, 5});
      else if (t == TypModeluZadania::Rama3D) ustaw({1, 2, 3, 4, 5});
      break;
    case RodzajListy::Reakcje:
      for (int k = 0; k < 6; ++k) p.Skladowe[k] = w.PodparteKierunki[k] != 0;
      p.Pole10 = true;  // the sums
      break;
    case RodzajListy::Momenty:
    case RodzajListy::SilyTarczowe:
      p.Skladowe.fill(true);
      break;
    case RodzajListy::SilyPoprzeczne:
    case RodzajListy::Odpory:
    case RodzajListy::NaprezeniaPlaskie:
    case RodzajListy::Odksztalcenia:
    case RodzajListy::Nosnosci:
    case RodzajListy::Grunt:
    case RodzajListy::Brak:
      break;
  }
  return p;
}

// ---------------------------------------------------------------- displacements

void BudujListePrzemieszczen(const Wyniki& w, const TDaneListy& d, const TProfilListy& p, TLista& l) {
  const bool statyka = w.Menu.Statyka;
  l.Rodzaj = RodzajListy::Przemieszczenia;
  l.Tytul = statyka ? "Lista przemieszczeń" : "Lista wartości";
  if (w.BiezacyWariant == 0 || statyka) l.Tytul += PrzyrostekTytulu(w, false, false);
  if (!statyka) {
    // Without static results the caption carries the envelope's half only.
    const auto nawias = l.Tytul.rfind(" (");
    if (w.BiezacyWariant != 0 || nawias == std::string::npos) l.Tytul = "Lista wartości";
    else l.Tytul.erase(nawias);
  }
  // The envelope's list is kept a little wider than its caption.
  if (w.BiezacyWariant == 0) l.TytulSzerokosci = l.Tytul + "aaaa";
  l.Naglowki.fill("");
  l.Naglowki[0] = "Nr";
  const std::string jednostka = statyka ? "mm" : "";
  const double skala = statyka ? 1000.0 : 1.0;
  static const char* const nazwy[6] = {"X", "Y", "Z", "Xx", "Yy", "Zz"};
  int k = 1;
  const bool odleglosc = p.Pole13 != 0 && !d.Odleglosci.empty();
  if (odleglosc) l.Naglowki[k++] = " L[m]";
  for (int c = 0; c < 6; ++c) {
    if (!p.Skladowe[c]) continue;
    const std::string nazwa = c == 0 && w.TypModelu() == TypModeluZadania::OsiowaSymetria ? "R" : nazwy[c];
    l.Naglowki[k++] = " " + nazwa + (c < 3 ? "[" + jednostka + "]" : "[°]");
  }
  const std::vector<std::string> numery = NumeryWezlow(w, d.Numery);
  auto linia = [&](std::size_t r, const Wiersz11& v, bool) {
    Komorki c;
    c.push_back(" " + LiteraUkladu(w, d.Numery[r], p.Pole11, "w", "g") + numery[r]);
    if (odleglosc) c.push_back(Liczba(w, r < d.Odleglosci.size() ? d.Odleglosci[r] : 0));
    for (int s = 0; s < 6; ++s) {
      if (!p.Skladowe[s]) continue;
      if (s >= 3 && d.Numery[r] < 0) c.push_back(" -");
      else c.push_back(Liczba(w, s < 3 ? v[s] * skala : v[s] * 180 / std::numbers::pi));
    }
    return c;
  };
  UlozWiersze(l, k, d, linia);
}

// ---------------------------------------------------------------- sags

void BudujListeStrzalki(const Wyniki& w, const TDaneListy& d, TLista& l) {
  l.Naglowki.fill("");
  l.Naglowki[0] = "Nr";
  l.Naglowki[1] = " L[m]";
  l.Naglowki[2] = " f[mm]";
  auto linia = [&](std::size_t r, const Wiersz11& v, bool) {
    return Komorki{" " + std::to_string(r + 1), Liczba(w, r < d.Odleglosci.size() ? d.Odleglosci[r] : 0),
                   Liczba(w, v[0])};
  };
  UlozWiersze(l, 3, d, linia);
}

// ---------------------------------------------------------------- bar forces

std::vector<int> SkladoweListySil(const Wyniki& w, const TProfilListy& p, bool sily) {
  const TypModeluZadania t = w.TypModelu();
  if (t == TypModeluZadania::KrataPlaska || t == TypModeluZadania::Krata3D) return {1};
  const bool przestrzenny = t == TypModeluZadania::Rama3D || t == TypModeluZadania::Powloka;
  std::vector<int> zbior;
  if (p.Pole12) {
    if (t == TypModeluZadania::BelkaProsta || t == TypModeluZadania::RamaPlaska) zbior = {1, 2, 6};
    // The solver writes a grillage bar's vertical shear and its bending about
    // its horizontal axis in the second and sixth place: its y' axis is vertical.
    // Its stresses: the shear of that force and the torsion.
    else if (t == TypModeluZadania::Ruszt) zbior = sily ? std::vector<int>{2, 4, 6} : std::vector<int>{3, 5};
    else if (przestrzenny) zbior = {1, 2, 3, 4, 5, 6};
  } else {
    for (int c = 1; c <= 6; ++c)
      if (p.Skladowe[c - 1]) zbior.push_back(c);
  }
  if (!sily) std::erase_if(zbior, [](int c) { return c > 5; });
  return zbior;
}

void BudujListeSilPretow(const Wyniki& w, const TDaneListy& d, const TProfilListy& p, TLista& l, bool sily) {
  l.Rodzaj = sily ? RodzajListy::SilyPretow : RodzajListy::NaprezeniaPretow;
  const TypModeluZadania t = w.TypModelu();
  const bool przestrzenny = t == TypModeluZadania::Rama3D || t == TypModeluZadania::Powloka;
  // The shown set (six forces, or five stresses), and the stored component
  // under each of its columns.
  const std::vector<int> zbior = SkladoweListySil(w, p, sily);
  auto skladowa = [&](int c) { return SkladowaPodNazwa(w, c, sily); };
  l.Naglowki.fill("");
  l.Naglowki[0] = "Nr";
  int k = 1;
  const bool kratownica = t == TypModeluZadania::KrataPlaska || t == TypModeluZadania::Krata3D;
  const bool odleglosc = p.Pole13 != 0 && (kratownica || !d.Odleglosci.empty());
  if (odleglosc) l.Naglowki[k++] = " L[m]";
  if (kratownica) {
    l.Naglowki[k++] = sily ? " N[kN]" : " s[MPa]";
  } else {
    if (p.Pole12) l.Naglowki[k++] = " Wg";
    for (int c : zbior) {
      static const char* const przestrzenne[7] = {"", "N[kN]", " Ty`[kN]", " Tz`[kN]", " Ms[kNm]", " My`[kNm]",
                                                  " Mz`[kNm]"};
      static const char* const plaskie[7] = {"", "N[kN]", " T[kN]", " T[kN]", " Ms[kNm]", " Mg[kNm]", " Mg[kNm]"};
      static const char* const naprezeniaPrzestrzenne[6] = {"", " n(+)[MPa]", " n(-)[MPa]", " ty`[MPa]",
                                                            " tz`[MPa]", " ts[MPa]"};
      static const char* const naprezeniaPlaskie[6] = {"", " n(+)[MPa]", " n(-)[MPa]", " t[MPa]", " t[MPa]",
                                                       " ts[MPa]"};
      if (sily) l.Naglowki[k++] = (przestrzenny ? przestrzenne : plaskie)[c];
      else l.Naglowki[k++] = (przestrzenny ? naprezeniaPrzestrzenne : naprezeniaPlaskie)[c];
    }
  }
  // Number cells: own numbers through the numbering tables, or
  // consecutive numbers. Along a chain the rows carry its nodes; picked by
  // the window, with the node values off and at the extremes they carry
  // bars.
  std::vector<std::string> numery;
  const NumeryModelu numerPreta(w.IndeksyPretow);
  const NumeryModelu numerWezla(w.IndeksyWezlow);
  int kolejny = 0;
  for (std::size_t r = 0; r < d.Numery.size(); ++r) {
    const std::int32_t n = d.Numery[r];
    if (n < 1) {
      numery.push_back("");
      continue;
    }
    if (kratownica) {
      numery.push_back(std::to_string(w.Listy.NumeracjaWlasna ? numerPreta(n)
                                                             : static_cast<std::int32_t>(r + 1)));
      continue;
    }
    // Places picked by a window, or without the node values (their rows
    // carry bars): each numbered line counts; otherwise the rows of one
    // node share their number.
    const bool okno = d.WyborOknem || p.OdlegloscOdWezla < 0;
    if (okno) {
      ++kolejny;
      numery.push_back(std::to_string(w.Listy.NumeracjaWlasna ? numerPreta(n) : kolejny));
      continue;
    }
    if (w.Listy.NumeracjaWlasna) {
      numery.push_back(std::to_string(p.Pole12 ? numerPreta(n) : numerWezla(n)));
      continue;
    }
    if (r == 0) kolejny = 1;
    else if (n != d.Numery[r - 1]) ++kolejny;
    numery.push_back(std::to_string(std::max(1, kolejny)));
  }
  auto odl = [&](const std::vector<double>& v, std::size_t r) {
    const double x = r < v.size() ? v[r] : 0;
    return x < 0 ? std::string(" -") : Liczba(w, x);
  };
  auto linia = [&](std::size_t r, const Wiersz11& v, bool minimum) {
    Komorki c{" " + numery[r]};
    if (odleglosc) c.push_back(odl(minimum && !d.Odleglosci2.empty() ? d.Odleglosci2 : d.Odleglosci, r));
    if (p.Pole12 && !zbior.empty()) {
      static const char* const przestrzenne[7] = {"", "N", "Ty", "Tz", "Ms", "My", "Mz"};
      static const char* const plaskie[7] = {"", "N", "T", "T", "Ms", "Mg", "Mg"};
      c.push_back(std::string(" ") + (przestrzenny ? przestrzenne : plaskie)[zbior[r % zbior.size()]]);
    }
    for (int s : zbior) c.push_back(Liczba(w, v[skladowa(s) - 1]));
    return c;
  };
  UlozWiersze(l, k, d, linia);
}

// ---------------------------------------------------------------- reactions

void BudujListeReakcji(const Wyniki& w, const TDaneListy& d, const TProfilListy& p, TLista& l) {
  l.Rodzaj = RodzajListy::Reakcje;
  l.Tytul = "Lista reakcji" + PrzyrostekTytulu(w, true, true);
  const bool obwiednia = w.BiezacyWariant == 0;
  const bool dwie = obwiednia && w.Menu.RazemObw;
  const bool lokalnie = p.Pole11;
  l.Naglowki.fill("");
  l.Naglowki[0] = "Nr";
  int k = 1;
  const bool odleglosc = p.Pole13 != 0;
  if (odleglosc) l.Naglowki[k++] = " L[m]";
  static const char* const globalne[6] = {"X", "Y", "Z", "Xx", "Yy", "Zz"};
  static const char* const wezlowe[6] = {"x`", "y`", "z`", "x`x`", "y`y`", "z`z`"};
  for (int c = 0; c < 6; ++c) {
    if (!p.Skladowe[c]) continue;
    std::string nazwa = lokalnie ? wezlowe[c] : globalne[c];
    if (c == 2 && w.TypModelu() == TypModeluZadania::Plyta) nazwa = "Z";
    const std::string jednostka = p.Pole9 ? (c < 3 ? "[kN/m]" : "[kNm/m]") : (c < 3 ? "[kN]" : "[kNm]");
    l.Naglowki[k++] = " " + nazwa + jednostka;
  }
  const std::int32_t liczbaWezlow = w.LiczbaWezlow();
  auto numer = [&](std::size_t r) {
    const std::int32_t n = d.Numery[r];
    std::string s = LiteraUkladu(w, n, lokalnie, "w ", "g ");
    if (!w.Listy.NumeracjaWlasna) return s + std::to_string(r + 1);
    std::int32_t m = n;
    for (std::int32_t i = 1; i < static_cast<std::int32_t>(w.IndeksyWezlow.size()) && i <= liczbaWezlow; ++i)
      if (w.IndeksyWezlow[i] == n) m = i;
    return s + std::to_string(m);
  };
  // The rows are numbered by the nodes' positions, the reactions by the
  // model's numbers: the record of the row's node gives its directions.
  auto kierunki = [&](std::int32_t wezel) {
    const std::int32_t r = RekordReakcjiWezla(w, wezel);
    if (r >= 1 && static_cast<std::size_t>(r) <= w.ReakcjeWariantu.size())
      return w.ReakcjeWariantu[static_cast<std::size_t>(r - 1)].Kierunki;
    return std::array<std::uint8_t, 6>{1, 1, 1, 1, 1, 1};
  };
  auto linia = [&](std::size_t r, const Wiersz11& v, bool) {
    Komorki c{" " + numer(r)};
    if (odleglosc) c.push_back(Liczba(w, r < d.Odleglosci.size() ? d.Odleglosci[r] : 0));
    const auto kier = kierunki(d.Numery[r]);
    for (int s = 0; s < 6; ++s) {
      if (!p.Skladowe[s]) continue;
      c.push_back(lokalnie && !kier[s] ? std::string(" -") : Liczba(w, v[s]));
    }
    return c;
  };
  std::vector<Komorki> max, min;
  Wiersze(d, dwie, linia, max, min);
  Uloz(l, k, max, min);
  l.DwieListy = dwie;
  if (!p.Pole10) return;
  // The sums: a line of dashes as long as the longest line, the sums with
  // their units behind the numbers, for line supports once more per metre
  // of the support line (the distance of the last listed node).
  auto sumy = [&](std::vector<std::string>& linie, int polowa) {
    std::size_t dlugosc = 0;
    for (const std::string& s : linie) dlugosc = std::max(dlugosc, LiczbaZnakow(s));
    std::vector<std::string> dopisz{std::string(dlugosc, '-')};
    auto wiersz = [&](double dzielnik, const char* sila, const char* moment) {
      std::string s = Dopelnij(" Sumy", l.Szerokosci[0]);
      if (odleglosc) s += std::string(l.Szerokosci[1], ' ');
      for (int c = 0; c < 6; ++c)
        if (p.Skladowe[c])
          s += " " + FormatujLiczbe(w.Liczby, w.NaglowekZadania.MiejscaListy, d.Sumy[polowa * 6 + c] / dzielnik) +
               (c < 3 ? sila : moment);
      return s;
    };
    dopisz.push_back(wiersz(1, "kN", "kNm"));
    if (p.Pole9 && !d.Odleglosci.empty() && d.Odleglosci.back() > 0)
      dopisz.push_back(wiersz(d.Odleglosci.back(), "kN/m", "kNm/m"));
    linie.insert(linie.end(), dopisz.begin(), dopisz.end());
  };
  sumy(l.Max, obwiednia && w.Menu.MinObw ? 1 : 0);
  if (dwie) sumy(l.Min, 1);
}

// ---------------------------------------------------------------- plate moments

void BudujListePlaskich(const Wyniki& w, const TDaneListy& d, const TProfilListy& p, RodzajListy rodzaj, TLista& l) {
  l.Rodzaj = rodzaj;
  const bool momenty = rodzaj == RodzajListy::Momenty;
  l.Tytul = momenty ? "Lista momentów [kNm/m]" : "Lista sił tarczowych [kN/m]";
  // Axes turned by the list's angle are named in the caption.
  const TOpcjeOdczytu& o = momenty ? w.Listy.OpcjeListyMomentow : w.Listy.OpcjeListySilTarczowych;
  if (o.Kat != 0) l.Tytul += " (Kąt " + FormatujWartosc(w.Liczby, 0, 4, 4, o.Kat) + "°)";
  if (w.BiezacyWariant == 0) {
    if (d.DwieListy) l.Tytul += " (Max/Min)";
    else if (w.Menu.MinObw) l.Tytul += " (Min)";
    else if (w.Menu.MaxObw) l.Tytul += " (Max)";
  }
  l.Tytul += RodzajWartosci(w, false);
  const bool powloka = momenty && w.TypModelu() == TypModeluZadania::Powloka;
  static const char* const nazwyMomentow[6] = {" mX", " mY", " mS", " m1", " m2", " al[°]"};
  static const char* const nazwySil[6] = {" nx`", " ny`", " nx`y`", " n1", " n2", " al[°]"};
  const char* const* nazwy = momenty ? nazwyMomentow : nazwySil;
  l.Naglowki.fill("");
  l.Naglowki[0] = "Nr";
  int k = 1;
  const bool odleglosc = p.Pole13 != 0 && !d.Odleglosci.empty();
  if (odleglosc) l.Naglowki[k++] = " L[m]";
  for (int c = 0; c < 6; ++c)
    if (p.Skladowe[c]) l.Naglowki[k++] = powloka && c < 2 ? (c == 0 ? " mx`" : " my`") : nazwy[c];
  auto linia = [&](std::size_t r, const Wiersz11& v, bool) {
    Komorki c = MiejscePlaskie(w, d, r, odleglosc);
    for (int s = 0; s < 6; ++s)
      if (p.Skladowe[s]) c.push_back(Liczba(w, s == 5 ? v[s] * 180 / std::numbers::pi : v[s]));
    return c;
  };
  UlozWiersze(l, k, d, linia);
}

// ---------------------------------------------------------------- force courses

namespace {

// The shown forces or stresses of a course (0-based stored components) and
// their headings by model type.
// The torsion shear of grillages and plate strips is headed only while
// the bar stresses are shown; its column is filled either way.
std::vector<std::pair<int, const char*>> KolumnyPrzebiegu(TypModeluZadania t, bool naprezenia, bool naprezeniaPretow) {
  if (naprezenia) {
    // The minus side first, as the course draws them.
    if (t == TypModeluZadania::BelkaProsta || t == TypModeluZadania::RamaPlaska || t == TypModeluZadania::Tarcza)
      return {{1, " n(-)[MPa]"}, {0, " n(+)[MPa]"}, {2, " t[MPa]"}};
    // A grillage keeps its shear in the second force, a plate strip in the
    // third, as their force courses read them.
    if (t == TypModeluZadania::Ruszt || t == TypModeluZadania::Plyta)
      return {{1, " n(-)[MPa]"},
              {0, " n(+)[MPa]"},
              {t == TypModeluZadania::Ruszt ? 2 : 3, " tz[MPa]"},
              {4, naprezeniaPretow ? " ts[MPa]" : ""}};
    return {{1, " n(-)[MPa]"}, {0, " n(+)[MPa]"}, {2, " ty[MPa]"}, {3, " tz[MPa]"}, {4, " ts[MPa]"}};
  }
  switch (t) {
    case TypModeluZadania::BelkaProsta:
    case TypModeluZadania::RamaPlaska:
    case TypModeluZadania::Tarcza: return {{0, " N[kN]"}, {1, " V[kN]"}, {5, " M[kNm]"}};
    case TypModeluZadania::Ruszt: return {{1, " V[kN]"}, {3, " T[kNm]"}, {5, " M[kNm]"}};
    case TypModeluZadania::Plyta: return {{2, " V[kN]"}, {3, " T[kNm]"}, {4, " M[kNm]"}};
    default: return {{0, " N[kN]"}, {1, " Vy[kN]"}, {2, " Vz[kN]"}, {3, " T[kNm]"}, {4, " My[kNm]"}, {5, " Mz[kNm]"}};
  }
}

}  // namespace

void BudujListePrzebiegu(const Wyniki& w, const std::vector<double>& polozenia, const std::vector<Wiersz11>& max,
                         const std::vector<Wiersz11>& min, bool dwie, bool naprezenia, TLista& l) {
  l.Naglowki.fill("");
  l.Naglowki[1] = " L[m]";
  const std::vector<std::pair<int, const char*>> kolumny = KolumnyPrzebiegu(w.TypModelu(), naprezenia, w.Warstwa.NaprezeniaPretow);
  int k = 2;
  for (const auto& [c, naglowek] : kolumny) l.Naglowki[k++] = naglowek;
  std::array<std::uint8_t, 6> maska{};
  for (const auto& [c, naglowek] : kolumny) maska[c] = 1;
  auto sily = [](const Wiersz11& v) {
    Sily6 s{};
    std::copy_n(v.begin(), 6, s.begin());
    return s;
  };
  auto linia = [&](std::size_t r, const Wiersz11& v) {
    Komorki c{"", Liczba(w, polozenia[r])};
    for (const auto& [s, naglowek] : kolumny) c.push_back(Liczba(w, v[s]));
    return c;
  };
  std::vector<Komorki> mx, mn;
  std::size_t ostatnia = 0;
  for (std::size_t r = 0; r < polozenia.size() && r < max.size(); ++r) {
    const bool minimum = dwie && r < min.size();
    if (r > 0) {
      const bool rozne = WektoryRozne(maska, sily(max[r]), sily(max[ostatnia])) ||
                         (minimum && WektoryRozne(maska, sily(min[r]), sily(min[ostatnia])));
      if (!rozne) continue;
    }
    ostatnia = r;
    mx.push_back(linia(r, max[r]));
    if (minimum) mn.push_back(linia(r, min[r]));
  }
  Uloz(l, k, mx, mn);
  l.DwieListy = dwie;
}

// ---------------------------------------------------------------- transverse forces

void BudujListePoprzecznych(const Wyniki& w, const TDaneListy& dane, const TOpcjeOdczytu& o, TLista& l) {
  l.Rodzaj = RodzajListy::SilyPoprzeczne;
  const bool tau = o.Pole(3) != 0;
  // Node forces along a line ("Siły"): one column of forces at nodes; the
  // distances stay for the mean alone unless field 14 asks for them.
  const bool wezlowe = !tau && o.Pole(18) != 0;
  TDaneListy d = dane;
  if (wezlowe && o.Pole(14) == 0) d.Odleglosci.clear();
  const TypModeluZadania t = w.TypModelu();
  const UstawieniaWynikow& m = w.Menu;
  l.Tytul = tau ? "Naprężenia tnące" : wezlowe ? "Lista sił węzłowych" : "Siły poprzeczne";
  if (w.BiezacyWariant == 0) {
    if (d.DwieListy) l.Tytul += " (Max/Min)";
    else if (m.MinObw) l.Tytul += " (Min)";
    else if (m.MaxObw) l.Tytul += " (Max)";
  }
  l.Tytul += RodzajWartosci(w, false);
  l.Naglowki.fill("");
  l.Naglowki[0] = "Nr";
  int k = 1;
  const bool odleglosc = !d.Odleglosci.empty();
  if (odleglosc) l.Naglowki[k++] = " L[m]";
  // The shown columns: the shear stress alone, or qx and qy as chosen; a
  // wall's columns go without headings.
  std::vector<int> kolumny;
  if (tau || wezlowe) {
    kolumny = {0};
    l.Naglowki[k++] = tau ? " tau[MPa]" : "T[kN]";
  } else {
    for (int c = 0; c < 2; ++c) {
      if (!o.Pole(c + 1)) continue;
      kolumny.push_back(c);
      if (t == TypModeluZadania::Plyta) l.Naglowki[k] = c == 0 ? " qX[kN/m]" : " qY[kN/m]";
      else if (t == TypModeluZadania::Powloka) l.Naglowki[k] = c == 0 ? " qx`[kN/m]" : " qy`[kN/m]";
      ++k;
    }
  }
  auto linia = [&](std::size_t r, const Wiersz11& v, bool) {
    Komorki c = MiejscePlaskie(w, d, r, odleglosc);
    // Nodes go by the model's own numbers.
    if (wezlowe && w.Listy.NumeracjaWlasna) c[0] = " " + std::to_string(NumerModelu(w.IndeksyWezlow, d.Numery[r]));
    for (int s : kolumny) c.push_back(Liczba(w, v[s]));
    return c;
  };
  UlozWiersze(l, k, d, linia);
  // The mean force along the line closes each box.
  if (wezlowe && o.Pole(22) != 0 && d.SredniaWezlowych && d.Numery.size() > 1) {
    auto srednia = [&w](double x) { return " " + FormatujWartosc(w.Liczby, 0, 4, 4, std::fabs(x)) + " kN/m"; };
    l.Max.push_back("=== Średnio ===");
    l.Max.push_back(srednia(d.Srednie[0]));
    if (l.DwieListy) {
      l.Min.push_back("=== Średnio ===");
      l.Min.push_back(srednia(d.Srednie[1]));
    }
  }
}

// ---------------------------------------------------------------- surface stresses

void BudujListeNaprezenPlaskich(const Wyniki& w, const TDaneListy& d, const TOpcjeOdczytu& o, TLista& l) {
  l.Rodzaj = RodzajListy::NaprezeniaPlaskie;
  const UstawieniaWynikow& m = w.Menu;
  l.Tytul = "Lista naprężeń [MPa]";
  if (o.Kat != 0) l.Tytul += " (Kąt " + FormatujWartosc(w.Liczby, 0, 4, 4, o.Kat) + "°)";
  if (w.BiezacyWariant == 0) {
    if (d.DwieListy) l.Tytul += " (Max/Min)";
    else if (m.MinObw) l.Tytul += " (Min)";
    else if (m.MaxObw) l.Tytul += " (Max)";
  }
  l.Tytul += RodzajWartosci(w, false);
  const TypModeluZadania t = w.TypModelu();
  static const char* const osiowe[11] = {"sigR", "sigY", "sigO", "tauRY", "sig1", "sig2", "al[°]", "tMax", "sRed", "", ""};
  static const char* const tarcze[11] = {"Sig x`", "Sig y`", "", "Tau x`y`", "Sig1", "Sig2",
                                         "al[°]", "tMax", "sRed", "tGruntu", "Poślizg"};
  static const char* const inne[11] = {"sigX", "sigY", "sigZ", "tauXY", "sig1", "sig2", "al[°]", "tMax", "sRed", "", ""};
  const char* const* nazwy = t == TypModeluZadania::OsiowaSymetria                               ? osiowe
                             : t == TypModeluZadania::Tarcza || t == TypModeluZadania::Powloka ? tarcze
                                                                                                : inne;
  l.Naglowki.fill("");
  l.Naglowki[0] = "Nr";
  int k = 1;
  const bool odleglosc = o.Pole(14) != 0 && !d.Odleglosci.empty();
  if (odleglosc) l.Naglowki[k++] = " L[m]";
  // Eleven columns at most beside the number and the distance; the soil
  // criteria (10, 11) only for walls and shells.
  const int ile = nazwy == tarcze ? 11 : 9;
  std::vector<int> kolumny;
  for (int c = 0; c < ile && k < 12; ++c)
    if (o.Pole(c + 1)) {
      kolumny.push_back(c);
      l.Naglowki[k++] = std::string(" ") + nazwy[c];
    }
  auto linia = [&](std::size_t r, const Wiersz11& v, bool) {
    Komorki c = MiejscePlaskie(w, d, r, odleglosc);
    for (int s : kolumny) c.push_back(Liczba(w, v[s]));
    return c;
  };
  UlozWiersze(l, k, d, linia);
}

// ---------------------------------------------------------------- strains

void BudujListeOdksztalcen(const Wyniki& w, const TDaneListy& d, const TOpcjeOdczytu& o, TLista& l) {
  l.Rodzaj = RodzajListy::Odksztalcenia;
  // Strains exist for a variant only; their caption carries no variant
  // suffix.
  l.Tytul = "Lista odkształceń [%]";
  if (o.Kat != 0) l.Tytul += " (Kąt " + FormatujWartosc(w.Liczby, 0, 4, 4, o.Kat) + "°)";
  static const char* const nazwy[7] = {" eps_X", " eps_Y", " eps_Z", " gam_XY", " eps_1", " eps_2", " al[°]"};
  l.Naglowki.fill("");
  l.Naglowki[0] = "Nr";
  int k = 1;
  const bool odleglosc = o.Pole(14) != 0 && !d.Odleglosci.empty();
  if (odleglosc) l.Naglowki[k++] = " L[m]";
  std::vector<int> kolumny;
  for (int c = 0; c < 7; ++c)
    if (o.Pole(c + 1)) {
      kolumny.push_back(c);
      l.Naglowki[k++] = nazwy[c];
    }
  auto linia = [&](std::size_t r, const Wiersz11& v, bool) {
    Komorki c = MiejscePlaskie(w, d, r, odleglosc);
    for (int s : kolumny) c.push_back(Liczba(w, v[s]));
    return c;
  };
  TDaneListy jedna = d;
  jedna.DwieListy = false;
  UlozWiersze(l, k, jedna, linia);
}

// ---------------------------------------------------------------- subgrade reactions

void BudujListeOdporow(const Wyniki& w, const TDaneListy& d, const TOpcjeOdczytu& o, TLista& l) {
  l.Rodzaj = RodzajListy::Odpory;
  const UstawieniaWynikow& m = w.Menu;
  const bool obwiednia = w.BiezacyWariant == 0;
  const bool razem = o.Pole(16) != 0;
  const TypModeluZadania t = w.TypModelu();
  l.Tytul = "Lista odporów";
  if (obwiednia) {
    if (razem) l.Tytul += " MAX/MIN";
    else if (m.MaxObw) l.Tytul += " MAX";
    else if (m.MinObw) l.Tytul += " MIN";
  }
  l.Tytul += (obwiednia ? m.CharakterObw : m.CharakterWar) ? " (char.)" : " (obl.)";
  l.Naglowki.fill("");
  l.Naglowki[0] = "Nr";
  int k = 1;
  const bool odleglosc = !d.Odleglosci.empty();
  if (odleglosc) l.Naglowki[k++] = " [m]";
  const bool przestrzenny = t == TypModeluZadania::Rama3D || t == TypModeluZadania::Powloka;
  const bool belka = t == TypModeluZadania::BelkaProsta;
  const std::string nazwy[3] = {belka ? " Y[kPa]" : przestrzenny ? " x`[kPa]" : " N[kPa]",
                                belka ? " X[kPa]" : przestrzenny ? " y`[kPa]" : " T[kPa]",
                                t == TypModeluZadania::Plyta ? " [kPa]" : " z`[kPa]"};
  for (int c = 0; c < 3; ++c)
    if (o.Pole(c + 1)) l.Naglowki[k++] = nazwy[c];
  // Own numbers: the element itself in plates and shells, the model's
  // node number elsewhere, in shells showing their bars and on a layered
  // subsoil (its places are nodes); otherwise neighbouring lines of one
  // place share a consecutive number.
  const bool plaskie = !PodlozeWarstwowe(w) && (t == TypModeluZadania::Plyta ||
                                                (t == TypModeluZadania::Powloka && !w.Plaskie.Menu.TylkoBelki));
  std::vector<std::string> numery;
  int kolejny = 0;
  for (std::size_t r = 0; r < d.Numery.size(); ++r) {
    const std::int32_t n = d.Numery[r];
    if (r == 0 || n != d.Numery[r - 1]) ++kolejny;
    if (!w.Listy.NumeracjaWlasna) numery.push_back(std::to_string(kolejny));
    else numery.push_back(std::to_string(plaskie ? n : NumerModelu(w.IndeksyWezlow, n)));
  }
  auto linia = [&](std::size_t r, const Wiersz11& v) {
    Komorki c{" " + numery[r]};
    if (odleglosc) c.push_back(Liczba(w, r < d.Odleglosci.size() ? d.Odleglosci[r] : 0));
    for (int s = 0; s < 3; ++s)
      if (o.Pole(s + 1)) c.push_back(Liczba(w, v[s]));
    return c;
  };
  // A variant, both extremes or the maxima put the maxima in the main box,
  // the minima otherwise; both extremes and the minima put the minima in
  // the minimum box.
  const bool maks = !obwiednia || razem || m.MaxObw;
  const bool minima = obwiednia && (razem || m.MinObw);
  std::vector<Komorki> mx, mn;
  for (std::size_t r = 0; r < d.Numery.size() && r < d.Wartosci.size(); ++r) {
    const Wiersz11& a = d.Wartosci[r];
    const Wiersz11& b = r < d.WartosciMin.size() ? d.WartosciMin[r] : a;
    mx.push_back(linia(r, maks ? a : b));
    if (minima) mn.push_back(linia(r, b));
  }
  Uloz(l, k, mx, mn);
  l.DwieListy = obwiednia && razem;
}

void BudujListeGruntu(const Wyniki& w, const TDaneListy& d, TLista& l) {
  l.Rodzaj = RodzajListy::Grunt;
  l.Naglowki.fill("");
  l.Naglowki[0] = "Nr";
  int k = 1;
  const bool odleglosc = !d.Odleglosci.empty();
  if (odleglosc) l.Naglowki[k++] = " [m]";
  l.Naglowki[k++] = w.Grunt.Naprezenia ? " [kPa]" : " [mm]";
  auto linia = [&](std::size_t r, const Wiersz11& v, bool) {
    Komorki c{" " + std::to_string(r + 1)};
    if (odleglosc) c.push_back(Liczba(w, r < d.Odleglosci.size() ? d.Odleglosci[r] : 0));
    c.push_back(Liczba(w, v[0]));
    return c;
  };
  // One list: the soil layer shows no envelope.
  TDaneListy jedna = d;
  jedna.DwieListy = false;
  UlozWiersze(l, k, jedna, linia);
}

// ---------------------------------------------------------------- sums of forces

void BudujListeSumSil(const Wyniki& w, const std::vector<std::array<double, 6>>& sumy, TLista& l) {
  // The load sums the solver writes are forces along the global axes: the
  // list carries the force components of the model's plane or space (a
  // plane frame lies in XZ, a beam along X bending in XY; grillages and
  // plates carry Z); a shell lists numbers and names only.
  std::vector<int> skladowe;
  switch (w.TypModelu()) {
    case TypModeluZadania::Krata3D:
    case TypModeluZadania::Rama3D: skladowe = {0, 1, 2}; break;
    case TypModeluZadania::RamaPlaska: skladowe = {0, 2}; break;
    case TypModeluZadania::Ruszt:
    case TypModeluZadania::Plyta: skladowe = {2}; break;
    case TypModeluZadania::KrataPlaska:
    case TypModeluZadania::BelkaProsta:
    case TypModeluZadania::OsiowaSymetria:
    case TypModeluZadania::Tarcza: skladowe = {0, 1}; break;
    default: break;
  }
  static const char* const nazwy[6] = {" X[kN]", " Y[kN]", " Z[kN]", " Xx[kNm]", " Yy[kNm]", " Zz[kNm]"};
  l.Naglowki.fill("");
  l.Naglowki[0] = "Nr";
  int k = 1;
  for (int c : skladowe) l.Naglowki[k++] = nazwy[c];
  const std::int32_t B = w.LiczbaBazowych();
  std::vector<Komorki> linie;
  std::size_t opis = LiczbaZnakow(" Opis");
  for (std::size_t i = 0; i < sumy.size(); ++i) {
    const std::int32_t v = static_cast<std::int32_t>(i + 1);
    Komorki c{" " + std::to_string(v) + (v > B ? "/" + std::to_string(v - B) : "")};
    for (int s : skladowe) c.push_back(Liczba(w, sumy[i][s]));
    linie.push_back(std::move(c));
    if (i < w.NazwyWariantow.size()) opis = std::max(opis, LiczbaZnakow(w.NazwyWariantow[i]) + 1);
  }
  Uloz(l, k, linie, {});
  l.LiczbaKolumn = k + 1;
  // Left-justified: the heading carries its blanks behind it.
  l.Szerokosci[k] = static_cast<int>(opis) + 1;
  l.Naglowki[k] = Dopelnij(" Opis", l.Szerokosci[k]);
  for (std::size_t i = 0; i < l.Max.size(); ++i)
    l.Max[i] += " " + (i < w.NazwyWariantow.size() ? w.NazwyWariantow[i] : std::string());
  l.DwieListy = false;
  l.PelnyTytul = true;
}

// ---------------------------------------------------------------- support compliances

void BudujListePodatnosci(const Wyniki& w, TLista& l) {
  l.Naglowki.fill("");
  l.Naglowki[0] = "Nr";
  l.Naglowki[1] = " Węzeł";
  l.Naglowki[2] = " [kN/mm]";
  std::vector<Komorki> linie;
  for (const TStanList::TPodatnoscPodpory& p : w.Listy.PodatnosciPodpor)
    linie.push_back({" " + std::to_string(p.Punkt), " " + std::to_string(p.Wezel), Liczba(w, p.Podatnosc)});
  Uloz(l, 3, linie, {});
  l.DwieListy = false;
  l.PelnyTytul = true;
  l.Tytul = "Podatności";
  l.Podatnosci = true;
}

// ---------------------------------------------------------------- variant components

namespace {

// A list of factors: per line its number, its factor (a factor of one keeps
// one decimal so that it reads as a factor), two blanks and its name.
struct TWierszMnoznika {
  std::string Numer;
  double Mnoznik = 0;
  std::string Nazwa;
};
void BudujListeMnoznikow(const Wyniki& w, const std::vector<TWierszMnoznika>& wiersze, TLista& l) {
  l.Naglowki.fill("");
  l.Naglowki[0] = " Mnoż.";
  l.Naglowki[1] = " Opis";
  std::vector<Komorki> linie;
  for (const TWierszMnoznika& r : wiersze) {
    std::string mnoznik = " " + FormatujLiczbe(w.Liczby, w.NaglowekZadania.MiejscaListy, r.Mnoznik);
    if (std::fabs(r.Mnoznik - 1) < 0.001 && mnoznik.find_first_of(".,") == std::string::npos)
      mnoznik += w.Liczby.KropkaDziesietna ? ".0" : ",0";
    linie.push_back({r.Numer, mnoznik});
  }
  Uloz(l, 2, linie, {});
  for (std::size_t i = 0; i < l.Max.size(); ++i) l.Max[i] += "  " + wiersze[i].Nazwa;
  l.DwieListy = false;
}

}  // namespace

void BudujListeSkladnikow(const Wyniki& w, const std::vector<TSkladnikWariantu>& skladniki, TLista& l) {
  std::vector<TWierszMnoznika> wiersze;
  for (const TSkladnikWariantu& s : skladniki) {
    const std::int32_t v = s.Wariant;
    const std::int32_t kod =
        v >= 1 && v <= static_cast<std::int32_t>(w.AtrybutyWariantow.size()) ? w.AtrybutyWariantow[v - 1] : -1;
    static const char* const znaczniki[6] = {"(Wy)", "(St)", "(Zm)", "(Wa)", "(Za)", "(EN)"};
    const std::int32_t a = kod < 0 ? -kod : kod;
    wiersze.push_back({" " + std::to_string(v) + (kod != -1 && a <= 5 ? znaczniki[a] : ""), s.Mnoznik,
                       v >= 1 && v <= static_cast<std::int32_t>(w.NazwyWariantow.size()) ? w.NazwyWariantow[v - 1] : ""});
  }
  BudujListeMnoznikow(w, wiersze, l);
}

void BudujListeWariantuLiniowego(const Wyniki& w, const std::vector<TWierszDEO>& deo, std::int32_t liniowy,
                                 TLista& l) {
  std::vector<TWierszMnoznika> wiersze;
  for (std::size_t i = 0; i < deo.size(); ++i)
    if (deo[i].WariantLiniowy == liniowy && deo[i].Mnoznik != 0)
      wiersze.push_back({" " + std::to_string(i + 1), deo[i].Mnoznik, deo[i].Nazwa.Tekst()});
  BudujListeMnoznikow(w, wiersze, l);
}

void UlozKomorkiListy(TLista& l, int kolumny, const std::vector<std::vector<std::string>>& linie) {
  Uloz(l, kolumny, linie, {});
  l.DwieListy = false;
}

void UlozKomorkiListy(TLista& l, int kolumny, const std::vector<std::vector<std::string>>& max,
                      const std::vector<std::vector<std::string>>& min, const std::array<bool, 12>& doLewej) {
  Uloz(l, kolumny, max, min, doLewej);
}

void BudujListeWariantow(const Wyniki& w, const std::vector<std::int32_t>& numery, TLista& l) {
  l.Naglowki.fill("");
  l.Naglowki[0] = "Nr";
  l.Naglowki[1] = "Opis";
  const std::int32_t B = w.LiczbaBazowych(), V = w.LiczbaWariantow();
  std::vector<Komorki> linie;
  for (std::int32_t v = 1; v <= V; ++v) {
    std::string numer = " " + std::to_string(v);
    if (v <= static_cast<std::int32_t>(numery.size()) && numery[static_cast<std::size_t>(v - 1)] > 0)
      numer += "." + std::to_string(numery[static_cast<std::size_t>(v - 1)]);
    if (v > B) numer += "/" + std::to_string(v - B);
    linie.push_back({numer});
  }
  Uloz(l, 2, linie, {});
  for (std::size_t i = 0; i < l.Max.size(); ++i)
    l.Max[i] += "  " + (i < w.NazwyWariantow.size() ? w.NazwyWariantow[i] : std::string()) + "  ";
  l.DwieListy = false;
}

// ---------------------------------------------------------------- capacities

void BudujListeNosnosci(const Wyniki& w, const TDaneListy& d, const TProfilListy& p, TLista& l) {
  const bool krata = w.TypModelu() == TypModeluZadania::KrataPlaska || w.TypModelu() == TypModeluZadania::Krata3D;
  l.Naglowki.fill("");
  l.Naglowki[0] = "Nr";
  int k = 1;
  const bool odleglosc = p.Pole13 != 0 && !d.Odleglosci.empty();
  if (odleglosc) l.Naglowki[k++] = " L[m]";
  l.Naglowki[k++] = krata ? " N-e" : " N-p";
  // Trusses list bars, other models the nodes of the chain.
  std::vector<std::string> numery;
  if (krata) {
    int kolejny = 0;
    for (std::int32_t n : d.Numery)
      numery.push_back(n < 1 ? "" : std::to_string(w.Listy.NumeracjaWlasna ? NumerModelu(w.IndeksyPretow, n) : ++kolejny));
  } else {
    numery = NumeryWezlow(w, d.Numery);
  }
  // The numbers follow the task's list decimals, which the list's opener
  // sets to two.
  auto liczba = [&w](double x) { return Liczba(w, x); };
  auto linia = [&](std::size_t r, const Wiersz11& v, bool) {
    Komorki c{" " + numery[r]};
    if (odleglosc) c.push_back(liczba(r < d.Odleglosci.size() ? d.Odleglosci[r] : 0));
    c.push_back(liczba(v[0]));
    return c;
  };
  UlozWiersze(l, k, d, linia);
}

// ---------------------------------------------------------------- steel summary

void BudujListeZestawieniaStali(const Wyniki& w, const std::vector<TWierszZestawieniaStali>& wiersze,
                                const std::array<bool, 9>& kolumny, TLista& l) {
  static const char* const tytuly[9] = {" Prz", " Opis", " Stal", " L[m]", " M[kg]", " Smuk.", " W", " S", " f[mm]"};
  l.Naglowki.fill("");
  l.Naglowki[0] = "Nr";
  int k = 1;
  for (int c = 0; c < 9; ++c)
    if (kolumny[static_cast<std::size_t>(c)]) l.Naglowki[static_cast<std::size_t>(k++)] = tytuly[c];
  std::vector<Komorki> linie;
  for (const TWierszZestawieniaStali& r : wiersze) {
    Komorki c{" " + std::to_string(r.Analiza)};
    auto dodaj = [&](int kolumna, const std::string& t) {
      if (kolumny[static_cast<std::size_t>(kolumna)]) c.push_back(" " + t);
    };
    const int m = w.NaglowekZadania.MiejscaListy;
    dodaj(0, std::to_string(r.Przekroj));
    dodaj(1, r.Opis);
    dodaj(2, r.Gatunek);
    dodaj(3, FormatujLiczbe(w.Liczby, m, r.Dlugosc));
    dodaj(4, FormatujLiczbe(w.Liczby, m, r.Masa));
    dodaj(5, r.Smuklosc == 0 ? "-" : FormatujLiczbe(w.Liczby, m, r.Smuklosc));
    dodaj(6, FormatujLiczbe(w.Liczby, m, r.WytezeniePrzekroju));
    dodaj(7, FormatujLiczbe(w.Liczby, m, r.WytezenieElementu));
    // A deflection over its limit is stored negative and marked.
    dodaj(8, FormatujLiczbe(w.Liczby, m, std::fabs(r.Ugiecie)) + (r.Ugiecie < 0 ? "#" : ""));
    linie.push_back(c);
  }
  Uloz(l, k, linie, {});
  l.DwieListy = false;
}

std::int32_t NumerModeluPozycji(const std::vector<std::int32_t>& indeksy, std::int32_t n) {
  return NumerModelu(indeksy, n);
}

}  // namespace qd6::wyniki
