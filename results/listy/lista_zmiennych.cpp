// The numbers of the variants that make the envelope.
#include "results/listy/lista_zmiennych.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "results/listy/okno_listy.h"
#include "results/przemieszczenia.h"
#include "results/reakcje.h"
#include "results/sily_pretow.h"

namespace qd6::wyniki {

void BudujListeNumerowWariantowZmiennych(const Wyniki& w, bool wezel, TLista& l, OdczytZmiennych odczyt) {
  l.Naglowki.fill("");
  l.Naglowki[1] = " Nr";
  l.Naglowki[2] = " Obc(+)";
  l.Naglowki[3] = " Obc(-)";
  l.Naglowki[4] = " Udz.";
  static const char* const ugiecia[6] = {"fX", "fY", "fZ", "Xx", "Yy", "Zz"};
  static const char* const reakcje[6] = {"RX", "RY", "RZ", "MuX", "MuY", "MuZ"};
  static const char* const silyPrzestrzenne[6] = {"N", "Ty", "Tz", "Ms", "My", "Mz"};
  static const char* const silyPlaskie[6] = {"N", "T", "T", "Ms", "Mg", "Mg"};
  const bool przestrzenny = w.TypModelu() == TypModeluZadania::Rama3D || w.TypModelu() == TypModeluZadania::Powloka;
  const char* const* nazwy = odczyt == OdczytZmiennych::Reakcje      ? reakcje
                             : odczyt == OdczytZmiennych::SilyPretow ? (przestrzenny ? silyPrzestrzenne : silyPlaskie)
                                                                     : ugiecia;
  const TOpcjeOdczytu& o = odczyt == OdczytZmiennych::Reakcje      ? w.Listy.OpcjeOdczytuReakcji
                           : odczyt == OdczytZmiennych::SilyPretow ? w.Listy.OpcjeOdczytuSil
                                                                   : w.Listy.OpcjeOdczytuUgiec;
  if (odczyt != OdczytZmiennych::Ugiecia) wezel = true;
  const int miejsca = w.NaglowekZadania.MiejscaListy;
  auto czynnik = [&](const std::vector<double>& m, std::int32_t v, bool zawsze) -> std::string {
    if (!zawsze && !w.Menu.ObliczenObw) return w.Liczby.KropkaDziesietna ? "1.0" : "1,0";
    const double x = v >= 1 && v <= static_cast<std::int32_t>(m.size()) ? m[static_cast<std::size_t>(v - 1)] : 0.0;
    return FormatujLiczbe(w.Liczby, miejsca, x);
  };
  const Warianty8 mx = w.WariantyMaksimum.empty() ? Warianty8{} : w.WariantyMaksimum[0];
  const Warianty8 mn = w.WariantyMinimum.empty() ? Warianty8{} : w.WariantyMinimum[0];
  std::vector<std::vector<std::string>> max, min;
  auto linia = [&](int c, std::int32_t v) -> std::vector<std::string> {
    return {" " + std::string(nazwy[c]), " " + std::to_string(v), " " + czynnik(w.MnoznikiDodatnie, v, false),
            " " + czynnik(w.MnoznikiUjemne, v, false), " " + czynnik(w.MnoznikiDynamiczne, v, true)};
  };
  const bool razem = w.Menu.RazemObw, maks = razem || w.Menu.MaxObw, mini = razem || w.Menu.MinObw;
  for (int c = 0; c < (wezel ? 6 : 3); ++c) {
    if (!o.Pole(c + 1)) continue;
    if (maks) max.push_back(linia(c, mx[static_cast<std::size_t>(c)]));
    // Without "Pokaż razem" the minimum goes to the main box.
    if (mini) (razem ? min : max).push_back(linia(c, mn[static_cast<std::size_t>(c)]));
  }
  l.LiczbaKolumn = 5;
  l.Szerokosci.fill(0);
  for (const auto* z : {&max, &min})
    for (const auto& k : *z)
      for (std::size_t c = 0; c < k.size(); ++c)
        l.Szerokosci[c] = std::max<int>(l.Szerokosci[c], static_cast<int>(LiczbaZnakow(k[c])));
  for (int c = 0; c < 5; ++c)
    l.Szerokosci[static_cast<std::size_t>(c)] = std::max<int>(
        l.Szerokosci[static_cast<std::size_t>(c)], static_cast<int>(LiczbaZnakow(l.Naglowki[static_cast<std::size_t>(c)])));
  auto pisz = [&](const std::vector<std::string>& k) {
    std::string s;
    for (std::size_t c = 0; c < k.size(); ++c)
      s += std::string(static_cast<std::size_t>(std::max<int>(0, l.Szerokosci[c] - static_cast<int>(LiczbaZnakow(k[c])))), ' ') + k[c];
    return s;
  };
  l.Max.clear();
  l.Min.clear();
  for (const auto& k : max) l.Max.push_back(pisz(k));
  for (const auto& k : min) l.Min.push_back(pisz(k));
  l.DwieListy = w.BiezacyWariant <= 0 && razem;
}

namespace {

// The list window of the variants the last envelope computed chose.
void PokazListeNumerowWariantowZmiennych(Wyniki& w, OdczytZmiennych odczyt) {
  const std::string tytul = std::string("Numery wariantów zmiennych") +
                            (w.Menu.RazemObw ? " (MAX/MIN)" : w.Menu.MaxObw ? " (MAX)" : " (MIN)");
  TFormListy f(w, [&w, &tytul, odczyt](TLista& l) {
    BudujListeNumerowWariantowZmiennych(w, true, l, odczyt);
    l.Tytul = tytul;
  });
  f.CheckBoxNumery.SetVisible(false);
  f.HaslaSuflera = {"Obwiednia/Wybór ze stałych/Ekstrema"};
  f.ShowModal();
}

}  // namespace

void ListaNumerowWariantowZmiennych(Wyniki& w, std::int32_t wezel, bool reakcje) {
  if (reakcje) {
    std::array<double, 6> A{}, B{};
    const std::int32_t r = RekordReakcjiWezla(w, wezel);
    if (r < 1 || !ReakcjaPodporyObwiednia(w, w.Menu.ObliczenObw, false, A, B, r, OsieReakcjiWezla(w, wezel, false))) return;
  } else {
    Przemieszczenia6 A{}, B{};
    if (!PrzemieszczenieWezlaWariantu(w, false, wezel, A, B)) return;
  }
  PokazListeNumerowWariantowZmiennych(w, reakcje ? OdczytZmiennych::Reakcje : OdczytZmiennych::Ugiecia);
}

void ListaNumerowWariantowZmiennychPreta(Wyniki& w, const TMiejsceOdczytu& m) {
  if (m.Element < 1 || m.Element > static_cast<std::int32_t>(w.ElementyPretowe.size())) return;
  const TPret& p = w.ElementyPretowe[static_cast<std::size_t>(m.Element - 1)];
  const bool krata = w.TypModelu() == TypModeluZadania::KrataPlaska || w.TypModelu() == TypModeluZadania::Krata3D;
  Sily6 A{}, B{};
  const bool ok = krata || m.Wezel > 0 ? SilyPretaWariantu(w, m.Element, krata || m.Wezel == p.Wezel1, A, B)
                                       : SilyPretaWzdluz(w, m.Element, m.Polozenie, A, B);
  if (ok) PokazListeNumerowWariantowZmiennych(w, OdczytZmiennych::SilyPretow);
}

}  // namespace qd6::wyniki
