// The helpers the envelope-components lists and window share: variant
// codes and factors, the attribute column, the cell layout and the one- and
// all-component value lists.
#include "results/okno/warianty/skladniki_wspolne.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/liczby.h"
#include "results/obwiednia.h"
#include "results/wyniki.h"

namespace qd6::wyniki::skladniki {

bool Krata(const Wyniki& w) {
  return w.TypModelu() == TypModeluZadania::KrataPlaska || w.TypModelu() == TypModeluZadania::Krata3D;
}
bool Przestrzenny(const Wyniki& w) {
  return w.TypModelu() == TypModeluZadania::Rama3D || w.TypModelu() == TypModeluZadania::Powloka;
}

std::int32_t Kod(const Wyniki& w, std::int32_t v) {
  return v >= 1 && v <= static_cast<std::int32_t>(w.AtrybutyWariantow.size()) ? w.AtrybutyWariantow[v - 1] : 0;
}
double Z(const std::vector<double>& t, std::int32_t v, double brak) {
  return v >= 1 && v <= static_cast<std::int32_t>(t.size()) ? t[static_cast<std::size_t>(v - 1)] : brak;
}
TWspolczynnikiEN EN(const Wyniki& w, std::int32_t v) {
  return v >= 1 && v <= static_cast<std::int32_t>(w.MnoznikiWariantowEN.size())
             ? w.MnoznikiWariantowEN[static_cast<std::size_t>(v - 1)]
             : TWspolczynnikiEN{1.35, 0.85, 1.5, 0.7};
}

// A text after a prefix, built forwards.
std::string Po(const char* przed, const std::string& tekst) {
  std::string r(przed);
  r += tekst;
  return r;
}

// "1,0" (or "1.0") for a factor of one, else the general format.
std::string Jeden(const Wyniki& w) { return w.Liczby.KropkaDziesietna ? "1.0" : "1,0"; }
std::string Mnoznik(const Wyniki& w, double f) { return std::fabs(f - 1) <= 0.001 ? Jeden(w) : FormatujWartosc(w.Liczby, 0, 4, 4, f); }

// The attribute of a variant in the lists, and the leading mark of an
// EN 6.10b extreme.
std::string Atrybut(const Wyniki& w, std::int32_t e, bool wzor610a, bool listaWartosci, bool grupa) {
  const std::int32_t v = std::abs(e), kod = Kod(w, v), a = std::abs(kod);
  std::string t;
  switch (a) {
    case 0: t = "Wyłączony"; break;
    case 1: t = "Stały"; break;
    case 2: t = "Zmienny"; break;
    case 3: {
      // The first condition group of the variant's .WAR record; while those
      // records are not loaded, the first group read from .WAR that holds
      // the variant (the groups were filled from the same bytes).
      std::int32_t g = 0;
      if (v >= 1 && v <= static_cast<std::int32_t>(w.SchematyWariantow.size()))
        g = w.SchematyWariantow[static_cast<std::size_t>(v - 1)].GrupyWykluczen[0];
      else
        for (std::size_t k = 0; k < w.GrupyWykluczen.size() && g == 0; ++k)
          if (std::find(w.GrupyWykluczen[k].begin(), w.GrupyWykluczen[k].end(), v) != w.GrupyWykluczen[k].end())
            g = static_cast<std::int32_t>(k + 1);
      t = listaWartosci && !grupa ? "Warunkowy " : "Warunk. " + std::to_string(g);
      break;
    }
    case 4: t = "Zależny"; break;
    case 5: t = "Komb.EN"; break;
    case 10: t = "Stały(1)"; break;
    default: break;
  }
  t = (listaWartosci ? " " : "  ") + t;
  if (!wzor610a && kod != 1 && kod != 10 && e < 0 && w.Menu.ObliczenObw) t += "  Wiodący";
  return t;
}

// The cells laid out: widths measured over headings and cells, numbers
// padded on the left, texts (the columns in `tekstowe`) on the right.
void Uloz(TLista& l, int kolumny, const std::vector<std::vector<std::string>>& linie, std::vector<int> tekstowe) {
  l.LiczbaKolumn = kolumny;
  l.Szerokosci.fill(0);
  for (int c = 0; c < kolumny; ++c) l.Szerokosci[c] = static_cast<int>(LiczbaZnakow(l.Naglowki[c]));
  for (const auto& k : linie)
    for (std::size_t c = 0; c < k.size() && c < 12; ++c)
      l.Szerokosci[c] = std::max<int>(l.Szerokosci[c], static_cast<int>(LiczbaZnakow(k[c])));
  l.Max.clear();
  for (const auto& k : linie) {
    std::string s;
    for (std::size_t c = 0; c < k.size(); ++c) {
      const std::string luka(static_cast<std::size_t>(std::max(0, l.Szerokosci[c] - static_cast<int>(LiczbaZnakow(k[c])))), ' ');
      const bool tekst = std::find(tekstowe.begin(), tekstowe.end(), static_cast<int>(c)) != tekstowe.end();
      s += tekst ? k[c] + luka : luka + k[c];
    }
    l.Max.push_back(s);
  }
}

// The sum of the design values under their column, with a unit when it
// has one.
void DodajSume(const Wyniki& w, TLista& l, double suma, const std::string& jednostka) {
  const int od = l.Szerokosci[0] + l.Szerokosci[1] + l.Szerokosci[2];
  std::string linia(static_cast<std::size_t>(od), ' ');
  linia += "Suma: ";
  linia += FormatujLiczbe(w.Liczby, w.NaglowekZadania.MiejscaListy, suma);
  linia += jednostka;
  l.Max.push_back(linia);
}

void NotaWzoru(const Wyniki& w, bool wzor610a, TLista& l) {
  if (!w.Menu.AutomatEN) return;
  l.Max.push_back("");
  l.Max.push_back(wzor610a ? "  Wg wzoru 6.10a" : "  Wg wzoru 6.10b");
}

// The single-component value list: number, own value, factor, design value
// and attribute, with the sum of more than one line.
void ListaJednejSkladowej(const Wyniki& w, const std::vector<std::int32_t>& warianty, const std::vector<double>& wartosci,
                          const std::function<double(std::int32_t)>& mnoznik, bool wzor610a, bool grupa,
                          const std::string& jednostka, TLista& l, bool jedynkaWgSeparatora,
                          double ciezar, double mnoznikCiezaru) {
  const int d = w.NaglowekZadania.MiejscaListy;
  std::vector<std::vector<std::string>> linie;
  double suma = 0;
  for (std::size_t i = 0; i < warianty.size() && i < wartosci.size(); ++i) {
    const std::int32_t e = warianty[i];
    const double f = mnoznik(e);
    // A factor of one: "1,0", or by the separator setting in the stress list.
    const std::string jeden = jedynkaWgSeparatora ? "  " + Jeden(w) : std::string("  1,0");
    const std::string mn = std::fabs(f - 1) < 0.001 ? jeden : Po("  ", FormatujWartosc(w.Liczby, 0, 4, 4, f));
    suma += f * wartosci[i];
    linie.push_back({std::to_string(std::abs(e)), Po("  ", FormatujLiczbe(w.Liczby, d, wartosci[i])), mn,
                     Po("  ", FormatujLiczbe(w.Liczby, d, f * wartosci[i])),
                     Atrybut(w, e, wzor610a || !w.Menu.AutomatEN, true, grupa)});
  }
  // The weight of a column on the support: its own line, in the sum.
  const bool slup = ciezar > 0;
  if (slup) {
    const double f = mnoznikCiezaru;
    const std::string mn = std::fabs(f - 1) < 0.001 ? std::string("  1,0") : Po("  ", FormatujWartosc(w.Liczby, 0, 4, 4, f));
    suma += f * ciezar;
    linie.push_back({" *", Po("  ", FormatujLiczbe(w.Liczby, d, ciezar)), mn, Po("  ", FormatujLiczbe(w.Liczby, d, f * ciezar)), ""});
  }
  Uloz(l, 5, linie, {2, 4});
  if (warianty.size() + (slup ? 1 : 0) > 1) DodajSume(w, l, suma, jednostka);
  NotaWzoru(w, wzor610a, l);
  l.DwieListy = false;
}

// Every listed component of each variant (the row's entries `k`, headed
// `tytuly`) and its attribute, without factors.
void ListaWszystkichSkladowych(const Wyniki& w, const std::vector<std::int32_t>& warianty,
                               const std::vector<std::array<double, 6>>& wartosci, const std::vector<std::size_t>& k,
                               const std::vector<std::string>& tytuly, bool wzor610a, TLista& l) {
  for (std::size_t c = 0; c < k.size() && c < tytuly.size(); ++c) l.Naglowki[c + 1] = tytuly[c];
  l.Naglowki[k.size() + 1] = " Atrybut";
  const int d = w.NaglowekZadania.MiejscaListy;
  std::vector<std::vector<std::string>> linie;
  for (std::size_t i = 0; i < warianty.size() && i < wartosci.size(); ++i) {
    std::vector<std::string> z{std::to_string(std::abs(warianty[i]))};
    for (std::size_t c : k) z.push_back(Po("  ", FormatujLiczbe(w.Liczby, d, wartosci[i][c])));
    z.push_back(Atrybut(w, warianty[i], wzor610a || !w.Menu.AutomatEN, true));
    linie.push_back(z);
  }
  Uloz(l, static_cast<int>(k.size()) + 2, linie, {static_cast<int>(k.size()) + 1});
  NotaWzoru(w, wzor610a, l);
  l.DwieListy = false;
}

}  // namespace qd6::wyniki::skladniki
