// The full lists of the bar force and bar stress read-outs.
#include "results/listy/pelne_listy_pretow.h"

#include <algorithm>
#include <cmath>

#include "common/liczby.h"
#include "results/listy/odczyt_sil.h"
#include "results/listy/odczyty.h"
#include "results/listy/okno_listy.h"
#include "results/listy/pelne_listy.h"
#include "results/sily_pretow.h"

namespace qd6::wyniki {

namespace {

bool Krata(const Wyniki& w) {
  return w.TypModelu() == TypModeluZadania::KrataPlaska || w.TypModelu() == TypModeluZadania::Krata3D;
}

bool Przestrzenny(const Wyniki& w) {
  return w.TypModelu() == TypModeluZadania::Rama3D || w.TypModelu() == TypModeluZadania::Powloka;
}

std::int32_t NumerPretaModeluListy(const Wyniki& w, std::int32_t n) {
  for (std::size_t m = 1; m < w.IndeksyPretow.size(); ++m)
    if (w.IndeksyPretow[m] == n) return static_cast<std::int32_t>(m);
  return n;
}

// The read places of a kind on existing bars, in list order.
std::vector<const TMiejsceOdczytu*> MiejscaRodzaju(const Wyniki& w, RodzajMiejsca rodzaj) {
  std::vector<const TMiejsceOdczytu*> m;
  for (const TMiejsceOdczytu& x : w.Rysunek.MiejscaOdczytu)
    if (x.Rodzaj == rodzaj && x.Element >= 1 && x.Element <= static_cast<std::int32_t>(w.ElementyPretowe.size()))
      m.push_back(&x);
  return m;
}

}  // namespace

std::string OpisWartosci(const Wyniki& w) {
  const UstawieniaWynikow& m = w.Menu;
  if (w.BiezacyWariant > 0) {
    if (m.CharakterWar) return " (char.)";
    return m.WspDynamiczny ? " (obl.*dyn.)" : " (obl.)";
  }
  return m.AutomatEN || m.CharakterObw ? " (char.)" : " (obl.)";
}

namespace {

// One variant at a time, its values as given (the factors of the list are
// applied afterwards); the shown variant and the menus put back when done.
struct WariantyListy {
  explicit WariantyListy(Wyniki& w)
      : w_(w), v_(w.BiezacyWariant), ch_(w.Menu.CharakterWar), obl_(w.Menu.ObliczenWar) {
    w_.Menu.CharakterWar = true;
    w_.Menu.ObliczenWar = false;
  }
  ~WariantyListy() {
    w_.BiezacyWariant = v_;
    w_.Menu.CharakterWar = ch_;
    w_.Menu.ObliczenWar = obl_;
  }
  Wyniki& w_;
  int v_;
  bool ch_, obl_;
};

double Tablica(const std::vector<double>& t, int v, double dom) {
  return v >= 1 && v <= static_cast<int>(t.size()) ? t[static_cast<std::size_t>(v - 1)] : dom;
}

std::string LiczbaListy(const Wyniki& w, double x) { return " " + FormatujLiczbe(w.Liczby, w.NaglowekZadania.MiejscaListy, x); }

std::string DoLewej(const std::string& t, int s) {
  return std::string(static_cast<std::size_t>(std::max<int>(0, s - static_cast<int>(LiczbaZnakow(t)))), ' ') + t;
}

}  // namespace

double CzynnikPelnejListy(const Wyniki& w, const UstawieniaWynikow& m, bool obwiednia, int v, double x,
                          bool bezCharObw) {
  const double k = Tablica(w.MnoznikiDynamiczne, v, 1.0);
  const double gamma = x > 0 ? Tablica(w.MnoznikiDodatnie, v, 1.0) : Tablica(w.MnoznikiUjemne, v, 1.0);
  if (obwiednia) {
    if (m.CharakterObw) return bezCharObw ? 1.0 : k;
    return gamma * k;
  }
  if (!m.ObliczenWar) return 1.0;
  const double kp = m.WspDynamiczny ? k : 1.0;
  if (!m.WgPNEN) return kp * gamma;
  TWspolczynnikiEN e{1.35, 0.85, 1.5, 0.7};
  if (v >= 1 && v <= static_cast<int>(w.MnoznikiWariantowEN.size())) e = w.MnoznikiWariantowEN[static_cast<std::size_t>(v - 1)];
  const std::int32_t kod =
      v >= 1 && v <= static_cast<int>(w.AtrybutyWariantow.size()) ? w.AtrybutyWariantow[static_cast<std::size_t>(v - 1)] : 0;
  return kp * (kod == 1 ? std::fabs(e.GammaStale) : e.GammaZmienne);
}

std::array<std::string, 6> NaglowkiSilPelnejListy(const Wyniki& w) {
  if (!Przestrzenny(w)) return {" N[kN]", " T[kN]", " T[kN]", " Ms[kNm]", " Mg[kNm]", " Mg[kNm]"};
  const std::string y = w.Menu.UkladOsiEN ? "z`" : "y`", z = w.Menu.UkladOsiEN ? "y`" : "z`";
  return {" N[kN]", " T" + y + "[kN]", " T" + z + "[kN]", " Ms[kNm]", " M" + y + "[kNm]", " M" + z + "[kNm]"};
}

std::array<std::string, 6> NaglowkiNaprezenPelnejListy(const Wyniki& w) {
  if (!Przestrzenny(w)) return {" Sig(+)", " Sig(-)", " Tau", " Tau]", " ts[MPa]", ""};
  const std::string y = w.Menu.UkladOsiEN ? "z`" : "y`", z = w.Menu.UkladOsiEN ? "y`" : "z`";
  return {" Sig(+)", " Sig(-)", " Tau-" + y, " Tau-" + z, " ts[MPa]", ""};
}

void BudujListeMaxMinSilPretow(const Wyniki& w, const std::vector<TParaMaxMin>& pary, int liczbaMiejsc, TLista& l) {
  const TypModeluZadania t = w.TypModelu();
  const bool przestrzenny = Przestrzenny(w);
  const TOpcjeOdczytu& o = w.Listy.OpcjeOdczytuSil;
  // The forces of the record in the order of the columns: under the EN
  // names the two shears and the two bending moments of a space frame or
  // shell change places.
  auto kolejnosc = [&w](int c) { return static_cast<std::size_t>(SkladowaPodNazwa(w, c + 1, true) - 1); };
  std::vector<int> kolumny;
  if (o.Pole(16)) {
    // "Składowe": the forces the model type carries. Beams and plane
    // frames keep N, their shear and bending moment in 1, 2 and 6,
    // grillages their shear, torsion and bending moment in 2, 4 and 6.
    if (t == TypModeluZadania::BelkaProsta || t == TypModeluZadania::RamaPlaska) kolumny = {0, 1, 5};
    else if (t == TypModeluZadania::Ruszt) kolumny = {1, 3, 5};
    else if (przestrzenny) kolumny = {0, 1, 2, 3, 4, 5};
  } else {
    for (int c = 0; c < 6; ++c)
      if (o.Pole(c + 1)) kolumny.push_back(c);
  }
  static const char* const plaskie[6] = {" N[kN]", " T[kN]", " T[kN]", " Ms[kNm]", " Mg[kNm]", " Mg[kNm]"};
  static const char* const przestrzenne[6] = {" N[kN]", " Ty[kN]", " Tz[kN]", " Ms[kNm]", " My[kNm]", " Mz[kNm]"};
  static const char* const nazwyPlaskie[6] = {"N", "T", "T", "Ms", "Mg", "Mg"};
  static const char* const nazwyPrzestrzenne[6] = {"N", "Ty", "Tz", "Ms", "My", "Mz"};
  l.Naglowki.fill("");
  l.Naglowki[0] = " Ne";
  l.Naglowki[1] = " Wg";
  int k = 2;
  for (int c : kolumny) l.Naglowki[static_cast<std::size_t>(k++)] = przestrzenny ? przestrzenne[c] : plaskie[c];
  // The cells of every pair: bar number (first line of a place), leading
  // force, values.
  struct Linia {
    int miejsce = 0;
    std::vector<std::string> max, min;
  };
  std::vector<Linia> linie;
  int poprzednie = -1;
  for (const TParaMaxMin& p : pary) {
    Linia z;
    z.miejsce = p.Miejsce;
    const std::string nr = p.Miejsce != poprzednie ? " " + std::to_string(NumerPretaModeluListy(w, p.Pret)) : " -";
    poprzednie = p.Miejsce;
    const std::string nazwa = std::string(" ") + (przestrzenny ? nazwyPrzestrzenne : nazwyPlaskie)[p.Wiodaca - 1];
    z.max = {nr, nazwa};
    z.min = {nr, nazwa};
    for (int c : kolumny) {
      z.max.push_back(LiczbaListy(w, p.Max[kolejnosc(c)]));
      z.min.push_back(LiczbaListy(w, p.Min[kolejnosc(c)]));
    }
    linie.push_back(std::move(z));
  }
  l.Szerokosci.fill(0);
  for (int c = 0; c < k; ++c) l.Szerokosci[static_cast<std::size_t>(c)] = static_cast<int>(LiczbaZnakow(l.Naglowki[static_cast<std::size_t>(c)]));
  for (const Linia& z : linie)
    for (const auto* komorki : {&z.max, &z.min})
      for (std::size_t c = 0; c < komorki->size(); ++c)
        l.Szerokosci[c] = std::max<int>(l.Szerokosci[c], static_cast<int>(LiczbaZnakow((*komorki)[c])));
  auto wiersz = [&l](const std::vector<std::string>& komorki) {
    std::string s;
    for (std::size_t c = 0; c < komorki.size(); ++c) s += DoLewej(komorki[c], l.Szerokosci[c]);
    return s;
  };
  l.Max.clear();
  l.Min.clear();
  for (std::size_t i = 0; i < linie.size(); ++i) {
    l.Max.push_back(wiersz(linie[i].max));
    l.Min.push_back(wiersz(linie[i].min));
    // More than one place: a dashed line as long as the place's last
    // minimum line closes its block, in both boxes.
    const bool koniec = i + 1 == linie.size() || linie[i + 1].miejsce != linie[i].miejsce;
    if (liczbaMiejsc > 1 && koniec) {
      const std::string kreski(LiczbaZnakow(l.Min.back()), '-');
      l.Max.push_back(kreski);
      l.Min.push_back(kreski);
    }
  }
  l.LiczbaKolumn = k;
  l.DwieListy = true;
}

bool PokazPelnaListePretow(Wyniki& w, bool sily) {
  const int N = std::max(0, w.LiczbaWariantow());
  const RodzajMiejsca rodzaj = sily ? kOdczytSilPretow : kOdczytNaprezenPretow;
  const std::vector<const TMiejsceOdczytu*> miejsca = MiejscaRodzaju(w, rodzaj);
  if (N == 0 || miejsca.empty()) return false;
  const bool obwiednia = w.BiezacyWariant <= 0;
  const bool krata = Krata(w);
  TOpcjeOdczytu& o = sily ? w.Listy.OpcjeOdczytuSil : w.Listy.OpcjeOdczytuNaprezenPretow;
  // A truss bar carries its normal force (stress) alone.
  if (krata) o.Pole(1) = 1;
  const std::string opis = OpisWartosci(w);
  // The menus as the user left them: the values are read as given and the
  // list's factors follow these.
  const UstawieniaWynikow menu = w.Menu;
  TDanePelnejListy d;
  d.Prety = true;
  {
    WariantyListy chwilowy(w);
    for (const TMiejsceOdczytu* m : miejsca) {
      const TPret& p = w.ElementyPretowe[static_cast<std::size_t>(m->Element - 1)];
      d.Numery.push_back(m->Element);
      for (int v = 1; v <= N; ++v) {
        w.BiezacyWariant = v;
        Wiersz11 r{};
        if (sily) {
          Sily6 A{}, B{};
          // At a node (and anywhere in a truss) the force of the bar's end
          // there, inside a bar the force at the place.
          const bool ok = krata || m->Wezel > 0 ? SilyPretaWariantu(w, m->Element, krata || m->Wezel == p.Wezel1, A, B)
                                                : SilyPretaWzdluz(w, m->Element, m->Polozenie, A, B);
          if (!ok) return false;
          for (int c = 0; c < 6; ++c) r[static_cast<std::size_t>(c)] = A[c] * CzynnikPelnejListy(w, menu, obwiednia, v, A[c], true);
        } else {
          Naprezenia5 A{}, B{};
          if (!NaprezeniaPretaWzdluz(w, m->Element, krata ? 0.0 : m->Polozenie, A, B)) return false;
          // A shear the section has no constant for stays -1.
          for (int c = 0; c < 5; ++c)
            r[static_cast<std::size_t>(c)] =
                c >= 2 && A[c] == -1 ? -1.0 : A[c] * CzynnikPelnejListy(w, menu, obwiednia, v, A[c], false);
        }
        d.Wartosci.push_back(r);
      }
    }
  }
  for (int c = 0; c < 6; ++c) d.Skladowe[static_cast<std::size_t>(c)] = (sily || c < 5) && o.Pole(c + 1) != 0;
  // The envelope lists both extreme normal stresses together.
  if (!sily && obwiednia && d.Skladowe[0]) d.Skladowe[1] = true;
  const std::array<std::string, 6> nazwy = sily ? NaglowkiSilPelnejListy(w) : NaglowkiNaprezenPelnejListy(w);
  std::copy(nazwy.begin(), nazwy.end(), d.Nazwy.begin());
  // Confirmed, the listed places are done with.
  if (PokazPelnaListeWOknie(w, d, std::string(sily ? "Siły wewnętrzne" : "Lista naprężeń") + opis, {"Odczyt/Pełna lista"}))
    UsunOdczytyRodzaju(w, rodzaj);
  return true;
}

bool PokazPelnyOdczytSilPretow(Wyniki& w) {
  const std::vector<const TMiejsceOdczytu*> miejsca = MiejscaRodzaju(w, kOdczytSilPretow);
  if (w.LiczbaWariantow() <= 0 || miejsca.empty() || w.BiezacyWariant > 0) return false;
  const TOpcjeOdczytu& o = w.Listy.OpcjeOdczytuSil;
  const bool krata = Krata(w);
  std::vector<TParaMaxMin> pary;
  // The envelope led by each chosen force in turn; the task's leading force
  // put back afterwards.
  std::uint8_t& wiodaca = BajtNaglowka(w.NaglowekZadania, OgWiodacaSilPretow);
  const std::uint8_t zapisana = wiodaca;
  int numer = 0;
  for (const TMiejsceOdczytu* m : miejsca) {
    ++numer;
    const TPret& p = w.ElementyPretowe[static_cast<std::size_t>(m->Element - 1)];
    for (int i = 1; i <= 6; ++i) {
      if (!o.Pole(i) || (krata && i > 1)) continue;
      wiodaca = static_cast<std::uint8_t>(i);
      TParaMaxMin z;
      z.Miejsce = numer;
      z.Pret = m->Element;
      z.Wiodaca = i;
      Sily6 A{}, B{};
      const bool ok = krata || m->Wezel > 0 ? SilyPretaWariantu(w, m->Element, krata || m->Wezel == p.Wezel1, A, B)
                                            : SilyPretaWzdluz(w, m->Element, m->Polozenie, A, B);
      if (!ok) {
        wiodaca = zapisana;
        return false;
      }
      for (int c = 0; c < 6; ++c) {
        z.Max[static_cast<std::size_t>(c)] = A[c];
        z.Min[static_cast<std::size_t>(c)] = B[c];
      }
      pary.push_back(z);
    }
  }
  wiodaca = zapisana;
  if (pary.empty()) return false;
  const int liczba = numer;
  TFormListy f(w, [&w, &pary, liczba](TLista& l) {
    BudujListeMaxMinSilPretow(w, pary, liczba, l);
    l.Tytul = "Pełny odczyt sił wewnętrznych (Max/Min)";
    l.PelnyTytul = true;
  });
  f.HaslaSuflera = {"Obwiednia/Pełny odczyt"};
  if (f.ShowModal() == ui::mrOk) UsunOdczytyRodzaju(w, kOdczytSilPretow);
  return true;
}

}  // namespace qd6::wyniki
