#include "results/warianty.h"

#include <cmath>
#include <cstdlib>

#include "common/rodzaj_obliczen.h"
#include "platform/pliki.h"
#include "results/odswiezanie.h"

namespace qd6::wyniki {

namespace {

constexpr TWspolczynnikiEN DomyslneEN{1.35, 0.85, 1.5, 0.7};

bool WszystkieJeden(const TWspolczynnikiEN& e) {
  return e.GammaStale == 1.0 && e.Ksi == 1.0 && e.GammaZmienne == 1.0 && e.Psi0 == 1.0;
}

// A whole number of up to nine digits; false for anything else.
bool Liczba(std::string_view s, std::int32_t& x) {
  if (s.empty() || s.size() > 9) return false;
  std::int32_t r = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    r = r * 10 + (c - '0');
  }
  x = r;
  return true;
}

}  // namespace

std::vector<std::int32_t> RozbierzListeElementow(std::string_view tekst) {
  std::vector<std::int32_t> wynik;
  std::string reszta(tekst);
  std::string ostatni;
  while (!reszta.empty()) {
    std::string wpis;
    auto p = reszta.find(',');
    if (p == std::string::npos) {
      wpis = reszta;
      reszta.clear();
    } else {
      wpis = reszta.substr(0, p);
      reszta.erase(0, p + 1);
    }
    if (wpis.empty() || wpis[0] < '1' || wpis[0] > '9') break;
    std::int32_t i = 0, a = 0;
    auto m = wpis.find('-');
    if (m == std::string::npos) {
      // A number that is not whole ends the parse rather than the operation.
      if (!Liczba(wpis, a)) break;
      i = a;
      ostatni = wpis;
    } else {
      std::string prawa = wpis.substr(m + 1);
      if (prawa.find('-') != std::string::npos) break;
      if (!Liczba(wpis.substr(0, m), i) || !Liczba(prawa, a)) break;
      ostatni = prawa;
    }
    for (std::int32_t x = i; x <= a; ++x) wynik.push_back(x);
    if (reszta == ostatni) break;
  }
  return wynik;
}

void GrupaWykluczen(Wyniki& w, int k, std::int32_t v) {
  if (k < 1 || k > 10) return;
  w.GrupyWykluczen[k - 1].push_back(v);
}

void DodajZaleznoscWariantu(Wyniki& w, std::int32_t v, const TSchematObciazen& rekord) {
  std::vector<std::int32_t> numery = RozbierzListeElementow(rekord.Zalezny.Tekst());
  if (numery.empty()) return;
  TZaleznoscWariantu z;
  z.Wariant = v;
  z.Liczba = static_cast<std::int32_t>(std::min<std::size_t>(numery.size(), z.Numery.size()));
  for (int i = 0; i < z.Liczba; ++i) z.Numery[i] = numery[i];
  z.Nieobecnosc = rekord.Sejsmiczny;  // byte 208: the absence rule
  w.ZaleznosciWariantow.push_back(z);
}

void CzytajAtrybutyWariantow(Wyniki& w) {
  const int V = std::max(0, w.LiczbaWariantow());
  const int B = std::max(0, w.LiczbaBazowych());
  w.MnoznikiDodatnie.assign(V, 0.0);
  w.MnoznikiUjemne.assign(V, 0.0);
  w.MnoznikiDynamiczne.assign(V, 0.0);
  for (auto& g : w.GrupyWykluczen) g.clear();
  w.ZaleznosciWariantow.clear();
  w.NazwyWariantow.resize(V);
  w.AtrybutyWariantow.resize(V, 0);
  w.ZnacznikiWariantow.resize(V, 0);
  w.SciankiWariantow.resize(V, 0);

  PlikZadania war = w.Plik("WAR", sizeof(TSchematObciazen));
  bool zeroweMnozniki = false, zeroweDynamiczne = false;
  if (war.Istnieje()) {
    std::vector<TSchematObciazen> rek;
    StanPliku s = war.CzytajWszystkie(rek);
    bool blad = (s != StanPliku::Ok && s != StanPliku::Zniszczony) || static_cast<int>(rek.size()) < V;
    const std::uint8_t wariantDna = BajtNaglowka(w.NaglowekZadania, OgWariantDna);
    int doPrzeczytania = std::min<int>(V, static_cast<int>(rek.size()));
    if (s != StanPliku::Ok && s != StanPliku::Zniszczony) doPrzeczytania = 0;
    for (int i = 1; i <= doPrzeczytania; ++i) {
      const TSchematObciazen& r = rek[i - 1];
      std::string nazwa = r.Nazwa.Tekst();
      if (i == wariantDna) {
        ShortString<40> t;
        t.Ustaw(nazwa + " (F)");
        nazwa = t.Tekst();
      }
      w.NazwyWariantow[i - 1] = nazwa;
      w.ZnacznikiWariantow[i - 1] = static_cast<std::uint8_t>(r.SchematZrodlowy & 0xFF);
      w.MnoznikiDodatnie[i - 1] = r.Mnoznik[0];
      w.MnoznikiUjemne[i - 1] = r.Mnoznik[1];
      w.MnoznikiDynamiczne[i - 1] = r.Mnoznik[2];
      if (r.Mnoznik[0] == 0.0f || r.Mnoznik[1] == 0.0f) zeroweMnozniki = true;
      if (r.Atrybut > 0 && r.Mnoznik[2] == 0.0f) zeroweDynamiczne = true;
      std::int32_t kod = r.Atrybut;
      if (r.Wiodacy != 0) kod = -kod;
      w.AtrybutyWariantow[i - 1] = kod;
      if (r.Atrybut == AtrWarunkowy)
        for (std::uint8_t g : r.GrupyWykluczen)
          if (g != 0) GrupaWykluczen(w, g, i);
      if (r.Atrybut == AtrZalezny) DodajZaleznoscWariantu(w, i, r);
      w.SciankiWariantow[i - 1] = r.Scianki;
    }
    if (blad) {
      // The read ends at the failing record: every variant gets neutral data.
      for (int i = 1; i <= V; ++i) {
        w.MnoznikiDodatnie[i - 1] = w.MnoznikiUjemne[i - 1] = w.MnoznikiDynamiczne[i - 1] = 1.0;
        w.AtrybutyWariantow[i - 1] = i <= B ? AtrStaly : AtrWylaczony;
        w.NazwyWariantow[i - 1].clear();
      }
      BajtNaglowka(w.NaglowekZadania, OgZestawAtrybutow) = 0;
      zeroweMnozniki = zeroweDynamiczne = false;
      Komunikat(w, "UWAGA", "Nie można odczytać zestawu");
    }
  }
  if (zeroweMnozniki || zeroweDynamiczne) {
    const char* tekst = zeroweMnozniki && zeroweDynamiczne ? "Są zerowe mnożniki i udziały obciążenia"
                        : zeroweMnozniki                  ? "Są zerowe mnożniki obciążenia"
                                                          : "Są zerowe udziały obciążenia";
    Komunikat(w, "UWAGA", tekst, "dla PN-B");
    w.ZeroweMnozniki = true;
  }

  w.RozneMnozniki = false;
  for (int i = 0; i < V; ++i)
    if (std::abs(w.AtrybutyWariantow[i]) > 1 && w.MnoznikiDodatnie[i] != w.MnoznikiUjemne[i]) w.RozneMnozniki = true;

  const RodzajObliczenZadania rodzaj = RodzajObliczen(w.NaglowekZadania);
  if (rodzaj != RodzajObliczenZadania::StatykaLiniowa && rodzaj != RodzajObliczenZadania::StatykaWielokrotna) return;

  w.MnoznikiWariantowEN.resize(V, TWspolczynnikiEN{});
  PlikZadania aen = w.Plik("AEN", sizeof(TWspolczynnikiEN));
  bool doZapisu = false;
  if (aen.Istnieje()) {
    std::vector<TWspolczynnikiEN> e;
    static_cast<void>(CzytajPlik(w, aen, e));  // its message is shown
    for (int i = 0; i < V && i < static_cast<int>(e.size()); ++i) {
      w.MnoznikiWariantowEN[i] = e[i];
      w.MnoznikiWariantowEN[i].GammaStale = std::fabs(e[i].GammaStale);
    }
    std::vector<TSchematObciazen> rek;
    static_cast<void>(CzytajPlik(w, war, rek));  // its message is shown
    for (int i = 0; i < V && i < static_cast<int>(rek.size()); ++i) {
      if (rek[i].Atrybut != 0 && WszystkieJeden(w.MnoznikiWariantowEN[i])) {
        w.MnoznikiWariantowEN[i] = DomyslneEN;
        doZapisu = true;
      }
    }
  } else {
    for (auto& e : w.MnoznikiWariantowEN) e = DomyslneEN;
    doZapisu = true;
  }
  if (doZapisu && V > 0) static_cast<void>(ZapisUdany(w, aen, aen.ZapiszWszystkie(w.MnoznikiWariantowEN)));  // its message is shown

  if (w.Menu.WgPNEN) {
    for (int i = 1; i <= V; ++i) {
      std::int32_t kod = w.AtrybutyWariantow[i - 1];
      if (i > B) {
        w.MnoznikiDodatnie[i - 1] = w.MnoznikiUjemne[i - 1] = 1.0;
        continue;
      }
      if (kod == 0 || kod == 5 || kod == 10) w.MnoznikiDodatnie[i - 1] = w.MnoznikiUjemne[i - 1] = 1.0;
      if (std::fabs(w.MnoznikiDodatnie[i - 1] - 1.0) < 0.01) {
        const TWspolczynnikiEN& e = w.MnoznikiWariantowEN[i - 1];
        w.MnoznikiDodatnie[i - 1] = kod == AtrStaly ? std::fabs(e.GammaStale) : std::fabs(e.GammaZmienne);
        w.MnoznikiUjemne[i - 1] = w.MnoznikiDodatnie[i - 1];
      }
    }
  }

  bool zmienione = false;
  for (int i = 0; i < V; ++i) {
    std::int32_t kod = w.AtrybutyWariantow[i];
    if ((kod == 0 || kod == 5 || kod == 10) && !WszystkieJeden(w.MnoznikiWariantowEN[i])) {
      w.MnoznikiWariantowEN[i] = TWspolczynnikiEN{1.0, 1.0, 1.0, 1.0};
      zmienione = true;
    }
  }
  if (zmienione) static_cast<void>(ZapisUdany(w, aen, aen.ZapiszWszystkie(w.MnoznikiWariantowEN)));  // its message is shown
}

void UzupelnijMnoznikiEN(Wyniki& w) {
  const int V = std::max(0, w.LiczbaWariantow());
  if (w.MnoznikiWariantowEN.size() < static_cast<std::size_t>(V)) w.MnoznikiWariantowEN.resize(V, TWspolczynnikiEN{});
  PlikZadania aen = w.Plik("AEN", sizeof(TWspolczynnikiEN));
  std::int64_t wPliku = 0;
  static_cast<void>(OdczytUdany(w, aen, aen.LiczbaRekordow(wPliku)));  // its message is shown
  if (wPliku < V) {
    std::vector<TWspolczynnikiEN> e;
    static_cast<void>(CzytajPlik(w, aen, e));  // its message is shown
    for (int i = 0; i < static_cast<int>(wPliku) && i < V; ++i) w.MnoznikiWariantowEN[i] = e[i];
    for (int i = static_cast<int>(wPliku) + 1; i <= V; ++i) {
      std::int32_t kod = i - 1 < static_cast<int>(w.AtrybutyWariantow.size()) ? w.AtrybutyWariantow[i - 1] : 0;
      TWspolczynnikiEN& r = w.MnoznikiWariantowEN[i - 1];
      if (KodStaly(kod)) {
        r.GammaStale = 1.35;
        r.Ksi = 0.85;
      } else {
        r.GammaZmienne = 1.5;
        r.Psi0 = 0.7;
      }
    }
    if (V > 0) static_cast<void>(ZapisUdany(w, aen, aen.ZapiszWszystkie(std::span<const TWspolczynnikiEN>(w.MnoznikiWariantowEN.data(), V))));  // its message is shown
  } else {
    std::vector<TWspolczynnikiEN> e;
    static_cast<void>(CzytajPlik(w, aen, e));  // its message is shown
    for (int i = 0; i < V && i < static_cast<int>(e.size()); ++i) {
      w.MnoznikiWariantowEN[i] = e[i];
      w.MnoznikiWariantowEN[i].GammaStale = std::fabs(e[i].GammaStale);
    }
  }
  if (w.Menu.CharakterObw)
    for (auto& e : w.MnoznikiWariantowEN) e = TWspolczynnikiEN{1.0, 1.0, 1.0, 1.0};

  if (w.BiezacyWariant != 0) {
    w.PoprzedniWariant = w.BiezacyWariant;
    w.BiezacyWariant = 0;
    w.Rysunek.WektorKorekty = {0, 0, 0};
    if (w.TypModelu() == TypModeluZadania::KrataPlaska || w.TypModelu() == TypModeluZadania::Krata3D) {
      BajtNaglowka(w.NaglowekZadania, OgWiodacaSilPretow) = 1;
      BajtNaglowka(w.NaglowekZadania, OgWiodacaNaprezenPretow) = 1;
    }
    // The cached results of the shown kind belong to the variant.
    w.PrzemieszczeniaPunktow.clear();
    w.SilyKoncowPretow.clear();
    w.SilyPunktowPosrednich.clear();
    w.ReakcjeWariantu.clear();
    if (w.Warstwa.SilyPretow || w.Warstwa.NaprezeniaPretow || w.Warstwa.Reakcje) w.Warstwa.ModelUgiety = false;
  }
  SprawdzPlikiWynikow(w);
  ZapiszNaglowekZadania(w);
}

void CzytajMnoznikiEN(Wyniki& w) {
  if (!w.MnoznikiWariantowEN.empty()) return;
  const int V = std::max(0, w.LiczbaWariantow());
  if (V == 0) return;
  w.MnoznikiWariantowEN.assign(V, DomyslneEN);
  PlikZadania aen = w.Plik("AEN", sizeof(TWspolczynnikiEN));
  if (!aen.Istnieje()) return;
  std::vector<TWspolczynnikiEN> e;
  StanPliku s = aen.CzytajWszystkie(e);
  if (s != StanPliku::Ok || static_cast<int>(e.size()) != V) {
    static_cast<void>(UsunPlik(w, aen));  // its message is shown
    return;
  }
  for (int i = 0; i < V; ++i) {
    w.MnoznikiWariantowEN[i] = e[i];
    w.MnoznikiWariantowEN[i].GammaStale = std::fabs(e[i].GammaStale);
  }
}

void OdtworzAtrybutyWariantow(Wyniki& w) {
  std::vector<TSchematObciazen> rek;
  static_cast<void>(CzytajPlik(w, w.Plik("WAR", sizeof(TSchematObciazen)), rek));  // its message is shown
  if (w.AtrybutyWariantow.size() < rek.size()) w.AtrybutyWariantow.resize(rek.size(), 0);
  for (std::size_t i = 0; i < rek.size(); ++i) {
    std::int32_t kod = rek[i].Atrybut;
    w.AtrybutyWariantow[i] = rek[i].Wiodacy != 0 ? -kod : kod;
  }
}

void SprawdzTrybObwiedni(Wyniki& w) {
  const int V = std::min<int>(std::max(0, w.LiczbaWariantow()), static_cast<int>(w.AtrybutyWariantow.size()));
  int P = 0, Q = 0;
  for (int i = 0; i < V; ++i) {
    std::int32_t k = w.AtrybutyWariantow[i];
    double plus = i < static_cast<int>(w.MnoznikiDodatnie.size()) ? w.MnoznikiDodatnie[i] : 1.0;
    double minus = i < static_cast<int>(w.MnoznikiUjemne.size()) ? w.MnoznikiUjemne[i] : 1.0;
    if (KodStaly(k)) ++P;
    if (k > 1 || (KodStaly(k) && plus != minus)) ++Q;
  }
  if (P == 0) Komunikat(w, "UWAGA", "Brak wariantów o atrybucie STAŁY");
  if (P < 2 && w.Menu.WyborObw) {
    Komunikat(w, "UWAGA", "Za mało wariantów o atrybucie STAŁY", "Założono obwiednię przez Sumowanie");
    w.Menu.SumujObw = true;
    w.Menu.WyborObw = false;
    BajtNaglowka(w.NaglowekZadania, OgTrybObwiedni) = ObwSumowanie;
  }
  if (Q == 0 && w.Menu.SumujObw) {
    if (Komunikat(w, "PYTANIE", "Są tylko warianty o atrybucie STAŁY", "Wprowadzić obwiednię przez Wybór ze Stałych",
                  "Tak", "Nie")) {
      BajtNaglowka(w.NaglowekZadania, OgTrybObwiedni) = ObwWyborStalych;
      w.Menu.SumujObw = false;
      w.Menu.WyborObw = true;
    }
  }
  if (w.Menu.SumujObw) {
    std::vector<TSchematObciazen> rek;
    static_cast<void>(CzytajPlik(w, w.Plik("WAR", sizeof(TSchematObciazen)), rek));  // its message is shown
    const int B = std::min<int>(std::max(0, w.LiczbaBazowych()), static_cast<int>(rek.size()));
    if (B > 0) {
      float suma[3] = {rek[0].Grawitacja[0], rek[0].Grawitacja[1], rek[0].Grawitacja[2]};
      int licznik = (suma[0] != 0 || suma[1] != 0 || suma[2] != 0) ? 1 : 0;
      for (int i = 1; i < B; ++i) {
        const float* g = rek[i].Grawitacja;
        bool powtorny = false;
        for (int k = 0; k < 3; ++k)
          if (g[k] != 0 && suma[k] != 0) powtorny = true;
        if (powtorny) ++licznik;
        for (int k = 0; k < 3; ++k) suma[k] += g[k];
      }
      if (licznik > 1)
        Komunikat(w, "UWAGA", "Ciężar własny uwzględniony", "wielokrotnie (" + std::to_string(licznik) + ")");
    }
  }
}

std::string EtykietaAtrybutu(std::int32_t kod) {
  switch (kod) {
    case 0: return " Wyłączony";
    case 1: return " Stały";
    case 2:
    case -2: return " Zmienny";
    case 3: return " Warunkowy";
    case 4: return " Zależny";
    case 5: return " Komb.EN";
    case 10: return " Stały(1)";
    default: return "";
  }
}

}  // namespace qd6::wyniki
