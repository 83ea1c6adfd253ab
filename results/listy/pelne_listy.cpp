// The full lists of the displacement and reaction read-outs.
#include "results/listy/otwieracze.h"
#include "results/listy/pelne_listy.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/bufor_listy.h"
#include "komunikaty/komunikat.h"
#include "common/rekordy_podpor.h"
#include "common/liczby.h"
#include "results/listy/odczyty.h"
#include "results/listy/okno_listy.h"
#include "results/listy/pelne_listy_pretow.h"
#include "results/obwiednia.h"
#include "results/przemieszczenia.h"
#include "results/reakcje.h"

namespace qd6::wyniki {

namespace {

// The model's own number of bar position n.
std::int32_t NumerPretaModelu(const Wyniki& w, std::int32_t n) {
  for (std::size_t m = 1; m < w.IndeksyPretow.size(); ++m)
    if (w.IndeksyPretow[m] == n) return static_cast<std::int32_t>(m);
  return n;
}

// The variant records, read once from .WAR and kept (variant i is record
// i); a file shorter than the variants leaves the rest without records.
const std::vector<TSchematObciazen>& Schematy(Wyniki& w) {
  if (w.SchematyWariantow.empty()) {
    std::vector<TSchematObciazen> r;
    static_cast<void>(CzytajPlik(w, w.Plik("WAR", sizeof(TSchematObciazen)), r));  // its message is shown
    const std::size_t V = static_cast<std::size_t>(std::max(0, w.LiczbaWariantow()));
    if (r.size() > V) r.resize(V);
    w.SchematyWariantow = r;
  }
  return w.SchematyWariantow;
}

// The shown variant and its kind of values for one variant at a time; put
// back when the list is done.
struct WariantChwilowy {
  explicit WariantChwilowy(Wyniki& w) : w_(w), v_(w.BiezacyWariant), ch_(w.Menu.CharakterWar) {
    w_.Menu.CharakterWar = true;
  }
  ~WariantChwilowy() {
    w_.BiezacyWariant = v_;
    w_.Menu.CharakterWar = ch_;
  }
  Wyniki& w_;
  int v_;
  bool ch_;
};

}  // namespace

std::string TekstAtrybutu(const Wyniki& w, const std::vector<TSchematObciazen>& schematy, int v) {
  const int kod = v >= 1 && v <= static_cast<int>(w.AtrybutyWariantow.size())
                      ? std::abs(w.AtrybutyWariantow[static_cast<std::size_t>(v - 1)])
                      : -1;
  switch (kod) {
    case 0: return " Wyłączony";
    case 1: return " Stały";
    case 2: return " Zmienny";
    case 4: return " Zależny";
    case 5: return " Komb.EN";
    case 10: return " Stały(1)";
    case 3: {
      std::string t = " Warunkowy ";
      if (v <= static_cast<int>(schematy.size()))
        for (std::uint8_t g : schematy[static_cast<std::size_t>(v - 1)].GrupyWykluczen)
          if (g != 0) t += std::to_string(g) + ",";
      if (!t.empty() && t.back() == ',') t.pop_back();
      return t;
    }
    default: return "";
  }
}

std::string EtykietaWariantu(const Wyniki& w, const std::vector<TSchematObciazen>& schematy, int v) {
  std::string t = "  " + std::to_string(v);
  if (v <= static_cast<int>(schematy.size()) && schematy[static_cast<std::size_t>(v - 1)].SchematZrodlowy > 0)
    t += "." + std::to_string(schematy[static_cast<std::size_t>(v - 1)].SchematZrodlowy);
  if (v > w.LiczbaBazowych()) t += "/" + std::to_string(v - w.LiczbaBazowych());
  return t;
}

void BudujPelnaListe(const Wyniki& w, const TDanePelnejListy& d, const std::vector<TSchematObciazen>& schematy,
                     TLista& l) {
  const int N = std::max(0, w.LiczbaWariantow());
  // Without place numbers the place column is left out: the first column
  // is the variant label under "Nr".
  const int o = d.BezNumerow ? 1 : 0;
  l.Naglowki.fill("");
  if (d.BezNumerow) {
    l.Naglowki[0] = "Nr";
  } else {
    l.Naglowki[0] = !d.NaglowekMiejsca.empty() ? d.NaglowekMiejsca : d.Prety || d.Plaskie ? " Ne" : " Nw";
    l.Naglowki[1] = " Nr";
  }
  int k = 2 - o;
  std::vector<int> kolumny;
  for (int c = 0; c < static_cast<int>(d.Skladowe.size()); ++c)
    if (d.Skladowe[c]) {
      kolumny.push_back(c);
      l.Naglowki[k++] = d.Nazwy[c];
    }
  if (!d.BezAtrybutu) l.Naglowki[k++] = " Atrybut";
  auto liczba = [&w](double x) { return " " + FormatujLiczbe(w.Liczby, w.NaglowekZadania.MiejscaListy, x); };
  // The cells of every line: the place number on the first variant's line
  // only ("-" on the others), the variant label, the values (or "-" where
  // the support holds no such direction), the attribute.
  struct Linia {
    std::string miejsce, etykieta, atrybut;
    std::vector<std::string> wartosci;
  };
  // The lines of one box: its places' numbers, their positions in the
  // list (for the running numbering) and their rows, variant by variant.
  struct Blok {
    std::vector<Linia> linie;
    std::vector<bool> koniec;
    int miejsc = 0;
  };
  auto buduj = [&](const std::vector<std::int32_t>& numery, const std::vector<std::int32_t>& pozycje,
                   const std::vector<Wiersz11>& wartosci) {
    Blok b;
    b.miejsc = N > 0 ? static_cast<int>(wartosci.size()) / N : 0;
    for (int p = 0; p < b.miejsc; ++p)
      for (int v = 1; v <= N; ++v) {
        Linia z;
        const std::int32_t n = p < static_cast<int>(numery.size()) ? numery[static_cast<std::size_t>(p)] : 0;
        const std::int32_t poz = p < static_cast<int>(pozycje.size()) ? pozycje[static_cast<std::size_t>(p)] : p + 1;
        const std::int32_t numer = d.Plaskie                  ? n
                                   : d.Prety                  ? NumerPretaModelu(w, n)
                                   : w.Listy.NumeracjaWlasna ? NumerWezlaModelu(w, PozycjaWezla{n}).Numer
                                                             : poz;
        z.miejsce = d.BezNumerow ? "" : v == 1 ? " " + std::to_string(numer) : " -";
        z.etykieta = EtykietaWariantu(w, schematy, v);
        const Wiersz11& r = wartosci[static_cast<std::size_t>(p * N + v - 1)];
        for (int c : kolumny) {
          const bool trzyma = p >= static_cast<int>(d.Kierunki.size()) || d.Kierunki[static_cast<std::size_t>(p)][c];
          z.wartosci.push_back(d.Kreski && !trzyma ? " -" : liczba(r[static_cast<std::size_t>(c)]));
        }
        if (!d.BezAtrybutu) z.atrybut = TekstAtrybutu(w, schematy, v);
        b.linie.push_back(std::move(z));
        b.koniec.push_back(v == N);
      }
    return b;
  };
  const Blok glowny = buduj(d.Numery, {}, d.Wartosci);
  const Blok drugi = buduj(d.NumeryMin, d.PozycjeMin, d.WartosciMin);
  // Widths: the longest text of each column in either box, at least its
  // heading.
  l.Szerokosci.fill(0);
  auto szersza = [&l](int c, const std::string& t) {
    l.Szerokosci[c] = std::max<int>(l.Szerokosci[c], static_cast<int>(LiczbaZnakow(t)));
  };
  for (int c = 0; c < k; ++c) szersza(c, l.Naglowki[c]);
  for (const Blok* b : {&glowny, &drugi})
    for (const Linia& z : b->linie) {
      if (!d.BezNumerow) szersza(0, z.miejsce);
      szersza(1 - o, z.etykieta);
      for (std::size_t c = 0; c < z.wartosci.size(); ++c) szersza(static_cast<int>(c) + 2 - o, z.wartosci[c]);
    }
  auto lewo = [](const std::string& t, int s) {
    return std::string(std::max<int>(0, s - static_cast<int>(LiczbaZnakow(t))), ' ') + t;
  };
  auto prawo = [](const std::string& t, int s) {
    return t + std::string(std::max<int>(0, s - static_cast<int>(LiczbaZnakow(t))), ' ');
  };
  auto wypisz = [&](const Blok& b, std::vector<std::string>& pole) {
    pole.clear();
    for (std::size_t i = 0; i < b.linie.size(); ++i) {
      const Linia& z = b.linie[i];
      std::string s = (d.BezNumerow ? std::string() : lewo(z.miejsce, l.Szerokosci[0])) +
                      prawo(z.etykieta, l.Szerokosci[static_cast<std::size_t>(1 - o)]);
      for (std::size_t c = 0; c < z.wartosci.size(); ++c)
        s += lewo(z.wartosci[c], l.Szerokosci[c + 2 - static_cast<std::size_t>(o)]);
      s += z.atrybut;
      pole.push_back(s);
      // More than one place in the box: a dashed line closes every block.
      if (b.miejsc > 1 && b.koniec[i]) pole.push_back(std::string(LiczbaZnakow(s), '-'));
    }
  };
  wypisz(glowny, l.Max);
  wypisz(drugi, l.Min);
  l.LiczbaKolumn = k;
  l.DwieListy = !l.Min.empty();
}

bool PokazPelnaListeWezlow(Wyniki& w, bool reakcje) {
  const int N = std::max(0, w.LiczbaWariantow());
  const RodzajMiejsca rodzaj = reakcje ? kOdczytReakcjiWezla : kOdczytUgiecWezla;
  // The read-out marks of the kind: nodes, and for displacements points
  // inside bars (no node, the bar and the place along it).
  std::vector<TMiejsceOdczytu> miejsca;
  for (const TMiejsceOdczytu& m : w.Rysunek.MiejscaOdczytu)
    if (m.Rodzaj == rodzaj && (m.Wezel > 0 || (!reakcje && m.Element >= 1 &&
                                                m.Element <= static_cast<std::int32_t>(w.ElementyPretowe.size()))))
      miejsca.push_back(m);
  if (N == 0 || miejsca.empty()) return false;
  TDanePelnejListy d;
  const TOpcjeOdczytu& o = reakcje ? w.Listy.OpcjeOdczytuReakcji : w.Listy.OpcjeOdczytuUgiec;
  const bool lokalnie = o.Pole(19) != 0;
  for (int c = 0; c < 6; ++c) d.Skladowe[c] = o.Pole(c + 1) != 0;
  // The menus as the user left them: the values of each variant are read
  // as given and take the design factors these menus ask for.
  const UstawieniaWynikow menu = w.Menu;
  const bool obwiednia = w.BiezacyWariant <= 0;
  const std::string opis = OpisWartosci(w);
  {
    WariantChwilowy chwilowy(w);
    if (reakcje) {
      if (!ReakcjePodporWariantu(w)) return false;
      // The records of the picked supported nodes and their direction flags.
      std::vector<std::int32_t> rekordy;
      bool wlasne = false;
      for (const TMiejsceOdczytu& m : miejsca) {
        const std::int32_t n = m.Wezel;
        const std::int32_t r = RekordReakcjiWezla(w, n);
        if (r == 0) continue;
        d.Numery.push_back(n);
        rekordy.push_back(r);
        std::array<bool, 6> k{};
        const TReakcjaWariantu& z = w.ReakcjeWariantu[static_cast<std::size_t>(r - 1)];
        for (int c = 0; c < 6; ++c) k[c] = z.Kierunki[c] != 0;
        d.Kierunki.push_back(k);
        bool t = false;
        OsieReakcjiWezla(w, n, lokalnie, &t);
        wlasne = wlasne || t;
      }
      if (d.Numery.empty()) return false;
      for (std::size_t p = 0; p < d.Numery.size(); ++p) {
        const auto osie = OsieReakcjiWezla(w, d.Numery[p], lokalnie);
        for (int v = 1; v <= N; ++v) {
          w.BiezacyWariant = v;
          std::array<double, 6> A{}, B{};
          // The reaction service applies the design factors (and the
          // dynamic one) itself.
          const bool projekt = obwiednia ? menu.ObliczenObw : menu.ObliczenWar;
          if (!ReakcjaPodporyObwiednia(w, projekt, lokalnie, A, B, rekordy[p], osie)) return false;
          Wiersz11 r{};
          std::copy(A.begin(), A.end(), r.begin());
          d.Wartosci.push_back(r);
        }
      }
      // The local form: a component is listed when some place holds it.
      const bool lokalna = lokalnie && wlasne;
      for (int c = 0; c < 6 && lokalna; ++c) {
        bool trzyma = false;
        for (const auto& k : d.Kierunki) trzyma = trzyma || k[c];
        d.Skladowe[c] = d.Skladowe[c] && trzyma;
      }
      static const char* const globalne[6] = {" RX[kN]", " RY[kN]", " RZ[kN]", " MX[kNm]", " MY[kNm]", " MZ[kNm]"};
      static const char* const lokalne[6] = {" Rx`[kN]", " Ry`[kN]", " Rz`[kN]", " Mx`[kNm]", " My`[kNm]", " Mz`[kNm]"};
      for (int c = 0; c < 6; ++c) d.Nazwy[c] = lokalna ? lokalne[c] : globalne[c];
      d.Kreski = lokalnie;
    } else {
      // A point inside a bar carries no node number and no rotations: such
      // a list has no place numbers (the "Numer" box hidden) and lists the
      // translations alone.
      d.BezNumerow = std::any_of(miejsca.begin(), miejsca.end(), [](const TMiejsceOdczytu& m) { return m.Wezel <= 0; });
      // Inside a bar the values are the characteristic ones of the
      // interpolation; the list's factors follow.
      struct Przywroc {
        Wyniki& w;
        bool obliczeniowe;
        ~Przywroc() { w.Menu.ObliczenWar = obliczeniowe; }
      } przywroc{w, menu.ObliczenWar};
      w.Menu.ObliczenWar = false;
      for (const TMiejsceOdczytu& m : miejsca) {
        if (!d.BezNumerow) d.Numery.push_back(m.Wezel);
        for (int v = 1; v <= N; ++v) {
          w.BiezacyWariant = v;
          Wiersz11 r{};
          if (m.Wezel > 0) {
            Przemieszczenia6 A{}, B{};
            if (!PrzemieszczenieWezlaWariantu(w, lokalnie, m.Wezel, A, B)) return false;
            for (int c = 0; c < 6; ++c) {
              const double x = A[c] * CzynnikPelnejListy(w, menu, obwiednia, v, A[c], false);
              r[c] = c < 3 ? x * 1000 : x * 180 / std::numbers::pi;
            }
          } else {
            std::array<double, 3> A{}, B{};
            if (!PrzemieszczeniePunktuPreta(w, m.Element, m.Polozenie, A, B)) return false;
            for (int c = 0; c < 3; ++c) r[c] = A[c] * CzynnikPelnejListy(w, menu, obwiednia, v, A[c], false) * 1000;
          }
          d.Wartosci.push_back(r);
        }
      }
      if (d.BezNumerow)
        for (int c = 3; c < 6; ++c) d.Skladowe[c] = false;
      static const char* const nazwy[6] = {" X[mm]", " Y[mm]", " Z[mm]", " Xx[°]", " Yy[°]", " Zz[°]"};
      for (int c = 0; c < 6; ++c) d.Nazwy[c] = nazwy[c];
    }
  }
  // Confirmed, the listed marks are done with.
  if (PokazPelnaListeWOknie(w, d, std::string(reakcje ? "Lista wartości reakcji" : "Lista wartości przemieszczeń") + opis,
                            {"Odczyt/Pełna lista"}))
    UsunOdczytyRodzaju(w, rodzaj);
  return true;
}

bool PokazPelnaListeWOknie(Wyniki& w, const TDanePelnejListy& d, const std::string& tytul,
                           const std::vector<std::string>& hasla) {
  const std::vector<TSchematObciazen>& schematy = Schematy(w);
  TFormListy f(w, [&w, &d, &schematy, &tytul](TLista& l) {
    BudujPelnaListe(w, d, schematy, l);
    l.Tytul = tytul;
    l.PelnyTytul = true;
    l.PelnaLista = d.ZapisPelnejListy;
  });
  if (d.BezNumerow) f.CheckBoxNumery.SetVisible(false);
  f.HaslaSuflera = hasla;
  return f.ShowModal() == ui::mrOk;
}

namespace {

// A picked support of the full reaction read-out.
struct MiejsceReakcji {
  std::int32_t wezel = 0, rekord = 0;
  std::array<bool, 6> kierunki{};
  const TPodpora* podpora = nullptr;
};

// A line of the Max or Min box: cells of a value line, or free text.
struct WierszOdczytu {
  std::vector<std::string> komorki;
  std::string tekst;
  bool wartosci = true;
};

WierszOdczytu TekstOdczytu(const std::string& s) {
  WierszOdczytu r;
  r.tekst = s;
  r.wartosci = false;
  return r;
}

// The picked nodes that carry reactions, with their held directions and
// supports; false (after its message) when one of them cannot be listed.
bool MiejscaPelnegoOdczytu(Wyniki& w, const std::vector<std::int32_t>& wezly, const std::vector<TTypPodpory>& typy,
                           const std::vector<TPodpora>& podpory, std::vector<MiejsceReakcji>& miejsca) {
  for (std::int32_t n : wezly) {
    MiejsceReakcji m;
    m.wezel = n;
    m.rekord = RekordReakcjiWezla(w, n);
    if (m.rekord == 0) continue;
    const TReakcjaWariantu& z = w.ReakcjeWariantu[static_cast<std::size_t>(m.rekord - 1)];
    for (int c = 0; c < 6; ++c) m.kierunki[c] = z.Kierunki[c] != 0;
    for (const TPodpora& p : podpory)
      if (p.Wezel == z.Wezel) m.podpora = &p;
    // A column on a column below shares its moments by the stiffnesses of
    // both, which the list cannot reckon yet.
    if (m.podpora && m.podpora->Typ >= 1 && m.podpora->Typ <= typy.size()) {
      const TTypPodpory& typ = typy[m.podpora->Typ - 1];
      if (typ.Rodzaj == TRodzajPodpory::Slup && typ.GornaWysokosc > 0) {
        Komunikat(w, "INFORMACJA", "W opracowaniu");
        return false;
      }
    }
    miejsca.push_back(m);
  }
  return true;
}

// The columns: the chosen components, or with "Składowe" every direction
// held at some picked support.
std::array<bool, 6> KolumnyPelnegoOdczytu(const TOpcjeOdczytu& o, const std::vector<MiejsceReakcji>& miejsca) {
  std::array<bool, 6> kolumna{};
  for (int c = 0; c < 6; ++c) {
    if (o.Pole(16)) {
      for (const MiejsceReakcji& m : miejsca) kolumna[c] = kolumna[c] || m.kierunki[c];
    } else {
      kolumna[c] = o.Pole(c + 1) != 0;
    }
  }
  return kolumna;
}

std::string KierunekOdczytu(bool lokalnie, bool plaska, int c) {
  static const char* const globK[6] = {" RX", " RY", " RZ", " MX", " MY", " MZ"};
  static const char* const lokK[6] = {" Rx`", " Ry`", " Rz`", " Mx`", " My`", " Mz`"};
  return lokalnie ? (c == 2 && plaska ? " RZ " : lokK[c]) : globK[c];
}

// Every variant's own reactions at the support, then the envelope led by
// each chosen held direction: one line in each box per direction.
bool DopiszObwiednieMiejsca(Wyniki& w, const MiejsceReakcji& m, bool plaska, const std::array<bool, 6>& kolumna,
                            std::vector<WierszOdczytu>& mx, std::vector<WierszOdczytu>& mn) {
  const TOpcjeOdczytu& o = w.Listy.OpcjeOdczytuReakcji;
  const bool lokalnie = o.Pole(19) != 0;
  const int V = std::max(0, w.LiczbaWariantow());
  const auto osie = OsieReakcjiWezla(w, m.wezel, lokalnie);
  WariantChwilowy chwilowy(w);
  std::vector<Wektor8> wartosci(static_cast<std::size_t>(V), Wektor8{});
  const double prog = w.ProgZera();
  for (int x = 1; x <= V; ++x) {
    w.BiezacyWariant = x;
    std::array<double, 6> A{}, B{};
    if (!ReakcjaPodporyObwiednia(w, false, lokalnie, A, B, m.rekord, osie)) return false;
    for (int c = 0; c < 6; ++c)
      if (std::fabs(A[c]) > prog) wartosci[static_cast<std::size_t>(x - 1)][c] = A[c];
  }
  w.BiezacyWariant = 0;
  w.Menu.CharakterWar = chwilowy.ch_;
  auto liczba = [&w](double x) { return " " + FormatujLiczbe(w.Liczby, w.NaglowekZadania.MiejscaListy, x); };
  bool pierwszy = true;
  for (int d = 0; d < 6; ++d) {
    if (!m.kierunki[d] || !o.Pole(d + 1)) continue;
    w.WartosciWariantow = wartosci;
    Wektor8 a{}, b{};
    PoliczObwiednie(w, 6, d + 1, a, b);
    for (auto [skrzynka, z] : {std::pair{&mx, &a}, std::pair{&mn, &b}}) {
      WierszOdczytu r;
      r.komorki.push_back(pierwszy ? " " + std::to_string(NumerWezlaModelu(w, PozycjaWezla{m.wezel}).Numer) : " -");
      r.komorki.push_back(KierunekOdczytu(lokalnie, plaska, d));
      for (int c = 0; c < 6; ++c)
        if (kolumna[c]) r.komorki.push_back(liczba((*z)[c]));
      skrzynka->push_back(r);
    }
    pierwszy = false;
  }
  w.WartosciWariantow.clear();
  return true;
}

// The support's lines under its values: its type, a column's height and
// section, a plate support's coordinates.
std::vector<std::string> OpisPodporyOdczytu(Wyniki& w, const MiejsceReakcji& m, const std::vector<TTypPodpory>& typy,
                                            bool lokalnie) {
  std::vector<std::string> opis;
  const int nrTypu = m.podpora ? m.podpora->Typ : 0;
  std::string typLinia = "Podpora typ: " + std::to_string(nrTypu);
  const TTypPodpory* typ = nrTypu >= 1 && nrTypu <= static_cast<int>(typy.size()) ? &typy[nrTypu - 1] : nullptr;
  if (typ) {
    switch (typ->Rodzaj) {
      case TRodzajPodpory::Sztywna: typLinia += " (Sztywna)"; break;
      case TRodzajPodpory::Podatna: typLinia += " (Podatna)"; break;
      case TRodzajPodpory::Slup: typLinia += " (Słup)"; break;
      case TRodzajPodpory::Sciana: typLinia += " (Ściana)"; break;
      case TRodzajPodpory::Fundament: typLinia += " (Fundament)"; break;
      default: break;
    }
  }
  opis.push_back(typLinia);
  if (typ && typ->Rodzaj == TRodzajPodpory::Slup) {
    bool wlasne = false;
    OsieReakcjiWezla(w, m.wezel, true, &wlasne);
    const bool pochyla = m.podpora && m.podpora->Kat != 0;
    if (!lokalnie && (pochyla || wlasne)) {
      opis.push_back("Reakcje w układzie głównym XY");
    } else {
      auto dl = [&w](double x) { return FormatujWartosc(w.Liczby, 0, 4, 4, x); };
      opis.push_back("Wysokość słupa= " + dl(typ->DolnaWysokosc) + "m");
      opis.push_back(typ->DolnyWymiarY == 0 ? "Okrągły D= " + dl(typ->DolnyWymiarX) + " m"
                                             : "dX= " + dl(typ->DolnyWymiarX) + "m; dY= " + dl(typ->DolnyWymiarY) + "m");
    }
  }
  if (w.TypModelu() == TypModeluZadania::Plyta && m.wezel >= 1 &&
      static_cast<std::size_t>(m.wezel) <= w.WspolrzedneWezlow.size()) {
    const Punkt3& p = w.WspolrzedneWezlow[static_cast<std::size_t>(m.wezel - 1)];
    opis.push_back("Wsp.podpory: X= " + FormatujWartosc(w.Liczby, 0, 4, 4, p[0]) + " m;  Y= " + FormatujWartosc(w.Liczby, 0, 4, 4, p[1]) +
                   " m");
  }
  return opis;
}

// The two boxes as a list: widths over both boxes, at least the headings;
// then the lines, a dash line as long as the line above it.
TLista ListaPelnegoOdczytu(const std::vector<WierszOdczytu>& mx, const std::vector<WierszOdczytu>& mn,
                           const std::array<bool, 6>& kolumna, bool lokalnie, bool plaska) {
  static const char* const glob[6] = {" RX[kN]", " RY[kN]", " RZ[kN]", " MX[kNm]", " MY[kNm]", " MZ[kNm]"};
  static const char* const lok[6] = {" Rx`[kN]", " Ry`[kN]", " Rz`[kN]", " Mx`[kNm]", " My`[kNm]", " Mz`[kNm]"};
  TLista l;
  l.Naglowki.fill("");
  l.Naglowki[0] = " Nw";
  l.Naglowki[1] = " Wg";
  int k = 2;
  for (int c = 0; c < 6; ++c)
    if (kolumna[c]) l.Naglowki[k++] = lokalnie ? (c == 2 && plaska ? " RZ[kN]" : lok[c]) : glob[c];
  l.Szerokosci.fill(0);
  for (int c = 0; c < k; ++c) l.Szerokosci[c] = static_cast<int>(LiczbaZnakow(l.Naglowki[c]));
  for (const auto* skrzynka : {&mx, &mn})
    for (const WierszOdczytu& r : *skrzynka)
      for (std::size_t c = 0; c < r.komorki.size() && c < 12; ++c)
        l.Szerokosci[c] = std::max<int>(l.Szerokosci[c], static_cast<int>(LiczbaZnakow(r.komorki[c])));
  auto pisz = [&l](const std::vector<WierszOdczytu>& wiersze, std::vector<std::string>& linie) {
    std::string ostatnia;
    for (const WierszOdczytu& r : wiersze) {
      if (!r.wartosci && r.tekst == "\x01") {
        linie.push_back(std::string(LiczbaZnakow(ostatnia), '-'));
        continue;
      }
      if (!r.wartosci) {
        linie.push_back(r.tekst);
        continue;
      }
      std::string s;
      for (std::size_t c = 0; c < r.komorki.size(); ++c)
        s += std::string(std::max<int>(0, l.Szerokosci[c] - static_cast<int>(LiczbaZnakow(r.komorki[c]))), ' ') +
             r.komorki[c];
      linie.push_back(s);
      ostatnia = s;
    }
  };
  pisz(mx, l.Max);
  pisz(mn, l.Min);
  l.LiczbaKolumn = k;
  l.DwieListy = true;
  l.Tytul = "Pełny odczyt reakcji (Max/Min)";
  l.PelnyTytul = true;
  return l;
}

}  // namespace

bool PokazPelnyOdczytReakcji(Wyniki& w, const std::vector<std::int32_t>& wezly) {
  const int V = std::max(0, w.LiczbaWariantow());
  if (V == 0 || wezly.empty() || w.BiezacyWariant > 0) return false;
  if (!ReakcjePodporWariantu(w)) return false;
  const TOpcjeOdczytu& o = w.Listy.OpcjeOdczytuReakcji;
  const bool lokalnie = o.Pole(19) != 0;
  const TypModeluZadania t = w.TypModelu();
  const bool plaska = t == TypModeluZadania::Ruszt || t == TypModeluZadania::Plyta;
  std::vector<TTypPodpory> typy;
  std::vector<TPodpora> podpory;
  if (w.Plik("TYP", 1).Istnieje()) static_cast<void>(CzytajPlik(w, w.Plik("TYP", sizeof(TTypPodpory)), typy));  // its message is shown
  if (w.Plik("POD", 1).Istnieje()) static_cast<void>(CzytajPlik(w, w.Plik("POD", sizeof(TPodpora)), podpory));  // its message is shown
  std::vector<MiejsceReakcji> miejsca;
  if (!MiejscaPelnegoOdczytu(w, wezly, typy, podpory, miejsca) || miejsca.empty()) return false;
  const std::array<bool, 6> kolumna = KolumnyPelnegoOdczytu(o, miejsca);
  std::vector<WierszOdczytu> mx, mn;
  for (const MiejsceReakcji& m : miejsca) {
    if (!DopiszObwiednieMiejsca(w, m, plaska, kolumna, mx, mn)) return false;
    for (const std::string& s : OpisPodporyOdczytu(w, m, typy, lokalnie)) {
      mx.push_back(TekstOdczytu(s));
      mn.push_back(TekstOdczytu(s));
    }
    if (miejsca.size() > 1) {
      mx.push_back(TekstOdczytu("\x01"));  // the dashes, measured when written
      mn.push_back(TekstOdczytu("\x01"));
    }
  }
  const TLista gotowa = ListaPelnegoOdczytu(mx, mn, kolumna, lokalnie, plaska);
  TFormListy f(w, [&gotowa](TLista& x) { x = gotowa; });
  f.HaslaSuflera = {"Obwiednia/Pełny odczyt"};
  f.ShowModal();
  return true;
}

const std::vector<TSchematObciazen>& SchematyPelnejListy(Wyniki& w) { return Schematy(w); }

}  // namespace qd6::wyniki
