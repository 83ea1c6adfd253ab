// The lists of EN combinations.
#include "results/listy/listy_kombinacji.h"

#include <algorithm>
#include <string>

#include "common/bufor_listy.h"
#include "common/liczby.h"
#include "results/warianty.h"
#include "results/listy/okno_listy.h"

namespace qd6::wyniki {

namespace {

std::string NazwaWariantu(const Wyniki& w, std::int32_t v) {
  return v >= 1 && v <= static_cast<std::int32_t>(w.NazwyWariantow.size()) ? w.NazwyWariantow[static_cast<std::size_t>(v - 1)]
                                                                          : "";
}

// The records of .DEN; false (with the message of the file layer) when
// the file cannot be read.
bool CzytajKombinacje(const Wyniki& w, std::vector<TKombinacjaEN>& r) {
  r.clear();
  const PlikZadania den = w.Plik("DEN", sizeof(TKombinacjaEN));
  if (!den.Istnieje()) return true;
  return CzytajPlik(w, den, r);
}

}  // namespace

std::array<std::uint8_t, 4> GrupyWariantu(const Wyniki& w, std::int32_t v) {
  std::array<std::uint8_t, 4> g{};
  if (v < 1) return g;
  if (v <= static_cast<std::int32_t>(w.SchematyWariantow.size())) {
    const auto& s = w.SchematyWariantow[static_cast<std::size_t>(v - 1)].GrupyWykluczen;
    std::copy(std::begin(s), std::end(s), g.begin());
    return g;
  }
  std::vector<TSchematObciazen> war;
  static_cast<void>(CzytajPlik(w, w.Plik("WAR", sizeof(TSchematObciazen)), war));  // its message is shown
  if (v <= static_cast<std::int32_t>(war.size()))
    std::copy(std::begin(war[static_cast<std::size_t>(v - 1)].GrupyWykluczen),
              std::end(war[static_cast<std::size_t>(v - 1)].GrupyWykluczen), g.begin());
  return g;
}

std::string AtrybutKombinacji(const Wyniki& w, std::int32_t v) {
  if (v < 1 || v > static_cast<std::int32_t>(w.AtrybutyWariantow.size())) return "";
  const std::int32_t kod = w.AtrybutyWariantow[static_cast<std::size_t>(v - 1)];
  switch (kod < 0 ? -kod : kod) {
    case 0: return " Wył";
    case 1: return " Sta";
    case 2: return " Zmi";
    case 4: return " Zal";
    case 3: {
      std::string s = " War ";
      const auto g = GrupyWariantu(w, v);
      // The first group when it is set, then "/" and each further one set.
      if (g[0] != 0) s += std::to_string(g[0]);
      for (int i = 1; i < 4; ++i)
        if (g[i] != 0) s += "/" + std::to_string(g[i]);
      return s;
    }
    default: return "";
  }
}

void BudujListeKombinacjiEN(const Wyniki& w, const std::vector<TKombinacjaEN>& rekordy, bool naglowki, TLista& l) {
  l.Naglowki.fill("");
  // The case's number, its two factors, its name, its attribute, the mark.
  l.Naglowki[1] = " Obc.";
  l.Naglowki[2] = " Red.";
  l.Naglowki[3] = " Opis";
  l.Naglowki[4] = " Atryb";
  l.Naglowki[5] = " Wiod.";
  const int miejsca = w.NaglowekZadania.MiejscaListy;
  std::vector<std::vector<std::string>> komorki;
  std::vector<std::size_t> przedNaglowkiem;  // line index of each "Komb:" line
  std::vector<std::string> teksty;
  std::int32_t poprzednia = 0;
  for (const TKombinacjaEN& r : rekordy) {
    if (naglowki && (komorki.empty() || r.NumerKombinacji != poprzednia)) {
      const std::int32_t c = r.NumerKombinacji;
      przedNaglowkiem.push_back(komorki.size());
      teksty.push_back("Komb:" + std::to_string(c - w.LiczbaBazowych()) + "  War:" + std::to_string(c) + " (" +
                       NazwaWariantu(w, c) + ")");
    }
    poprzednia = r.NumerKombinacji;
    komorki.push_back({std::to_string(r.NumerSkladnika), " " + FormatujLiczbe(w.Liczby, miejsca, r.MnoznikObciazenia),
                       " " + FormatujLiczbe(w.Liczby, miejsca, r.WspolczynnikRedukcyjny), " " + r.Nazwa.Tekst(),
                       AtrybutKombinacji(w, r.NumerSkladnika), r.Wiodacy ? "  ***" : ""});
  }
  // The columns over every case line; the name, attribute and mark
  // columns are left-justified.
  l.LiczbaKolumn = 6;
  l.Szerokosci.fill(0);
  for (const auto& k : komorki)
    for (std::size_t c = 0; c < k.size(); ++c)
      l.Szerokosci[c] = std::max<int>(l.Szerokosci[c], static_cast<int>(LiczbaZnakow(k[c])));
  for (int c = 0; c < 6; ++c)
    l.Szerokosci[static_cast<std::size_t>(c)] =
        std::max<int>(l.Szerokosci[static_cast<std::size_t>(c)], static_cast<int>(LiczbaZnakow(l.Naglowki[static_cast<std::size_t>(c)])));
  l.Max.clear();
  l.Min.clear();
  std::size_t h = 0;
  for (std::size_t i = 0; i < komorki.size(); ++i) {
    while (h < przedNaglowkiem.size() && przedNaglowkiem[h] == i) l.Max.push_back(teksty[h++]);
    std::string s;
    for (std::size_t c = 0; c < komorki[i].size(); ++c) {
      const std::string& x = komorki[i][c];
      const std::string blanki(static_cast<std::size_t>(std::max<int>(0, l.Szerokosci[c] - static_cast<int>(LiczbaZnakow(x)))), ' ');
      s += c >= 3 ? x + blanki : blanki + x;
    }
    while (!s.empty() && s.back() == ' ') s.pop_back();
    l.Max.push_back(s);
  }
  l.DwieListy = false;
}

void BudujListeWariantowGrupy(const Wyniki& w, const std::vector<std::int32_t>& warianty, TLista& l) {
  const bool pnb = w.BiezacyWariant <= 0 ? !w.Menu.AutomatEN : w.Menu.WgPNB;
  l.Naglowki.fill("");
  l.Naglowki[0] = " Opis";
  if (pnb) {
    l.Naglowki[1] = " Obc(+)";
    l.Naglowki[2] = " Obc(-)";
    l.Naglowki[3] = " Udz.";
  } else {
    l.Naglowki[1] = " Mnoz.";
    l.Naglowki[2] = " Red.";
  }
  std::vector<TSchematObciazen> plik;
  const std::vector<TSchematObciazen>* war = &w.SchematyWariantow;
  if (war->empty()) {
    static_cast<void>(CzytajPlik(w, w.Plik("WAR", sizeof(TSchematObciazen)), plik));  // its message is shown
    war = &plik;
  }
  const std::int32_t B = w.LiczbaBazowych();
  const int miejsca = w.NaglowekZadania.MiejscaListy;
  std::vector<std::vector<std::string>> komorki;
  for (std::int32_t v : warianty) {
    std::string numer = std::to_string(v);
    if (v > B) numer += "/" + std::to_string(v - B);
    const bool jest = v >= 1 && v <= static_cast<std::int32_t>(war->size());
    const std::string nazwa = jest ? (*war)[static_cast<std::size_t>(v - 1)].Nazwa.Tekst() : NazwaWariantu(w, v);
    std::vector<std::string> k{" " + numer + " " + Dopelnij(PierwszeZnaki(nazwa, 14), 14)};
    auto liczba = [&](double x) { return " " + FormatujLiczbe(w.Liczby, miejsca, x); };
    if (pnb) {
      for (int i = 0; i < 3; ++i) k.push_back(liczba(jest ? (*war)[static_cast<std::size_t>(v - 1)].Mnoznik[i] : 0.0));
    } else {
      const bool en = v >= 1 && v <= static_cast<std::int32_t>(w.MnoznikiWariantowEN.size());
      const TWspolczynnikiEN e = en ? w.MnoznikiWariantowEN[static_cast<std::size_t>(v - 1)] : TWspolczynnikiEN{};
      k.push_back(liczba(e.GammaZmienne));
      k.push_back(liczba(e.Psi0));
    }
    komorki.push_back(std::move(k));
  }
  // The description is left-justified, the factors right-justified.
  l.LiczbaKolumn = pnb ? 4 : 3;
  l.Szerokosci.fill(0);
  for (int c = 0; c < l.LiczbaKolumn; ++c)
    l.Szerokosci[static_cast<std::size_t>(c)] = static_cast<int>(LiczbaZnakow(l.Naglowki[static_cast<std::size_t>(c)]));
  for (const auto& k : komorki)
    for (std::size_t c = 0; c < k.size(); ++c)
      l.Szerokosci[c] = std::max<int>(l.Szerokosci[c], static_cast<int>(LiczbaZnakow(k[c])));
  l.Max.clear();
  l.Min.clear();
  for (const auto& k : komorki) {
    std::string s = Dopelnij(k[0], static_cast<std::size_t>(l.Szerokosci[0]));
    for (std::size_t c = 1; c < k.size(); ++c) s += DopelnijZLewej(k[c], static_cast<std::size_t>(l.Szerokosci[c]));
    l.Max.push_back(s);
  }
  l.DwieListy = false;
}

int PokazListeWariantowGrupy(Wyniki& w, const std::vector<std::int32_t>& warianty, const std::string& tytul) {
  if (w.MnoznikiWariantowEN.empty()) CzytajMnoznikiEN(w);
  TFormListy f(w, [&w, &warianty, &tytul](TLista& l) {
    BudujListeWariantowGrupy(w, warianty, l);
    l.Tytul = tytul;
  });
  f.CheckBoxNumery.SetVisible(false);
  return f.ShowModal();
}

void ListaSkladowychKombinacji(Wyniki& w, std::int32_t n) {
  std::vector<TKombinacjaEN> wszystkie, r;
  if (!CzytajKombinacje(w, wszystkie)) return;
  // The records of one combination lie together; the reading stops after
  // the last of n.
  for (const TKombinacjaEN& k : wszystkie) {
    if (k.NumerKombinacji == n) r.push_back(k);
    else if (!r.empty()) break;
  }
  const std::string tytul = "Wariant: " + std::to_string(n) + "/" + std::to_string(n - w.LiczbaBazowych()) + " (" +
                            NazwaWariantu(w, n) + ")";
  TFormListy f(w, [&w, &r, &tytul](TLista& l) {
    BudujListeKombinacjiEN(w, r, false, l);
    l.Tytul = tytul;
  });
  w.Rysunek.ZbiorWyboru.clear();
  f.ShowModal();
}

void ListaKombinacjiEN(Wyniki& w, std::int32_t n) {
  std::vector<TKombinacjaEN> r;
  if (!CzytajKombinacje(w, r)) return;
  const std::string tytul = "Kombinacje wg EN (" + std::to_string(n) + ")";
  TFormListy f(w, [&w, &r, &tytul](TLista& l) {
    BudujListeKombinacjiEN(w, r, true, l);
    l.Tytul = tytul;
  });
  w.Rysunek.ZbiorWyboru.clear();
  f.ShowModal();
}

}  // namespace qd6::wyniki
