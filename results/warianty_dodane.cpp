#include "results/warianty_dodane.h"

#include <algorithm>
#include <cmath>

#include "platform/pliki.h"
#include "results/warianty.h"

namespace qd6::wyniki {

namespace {

// Sums block t of one result file from the base blocks and writes the whole
// file anew (through a temporary file). `sumuj` adds factor times a base
// record into the sum; `poczatek` prepares the sum from the first record
// of the object; it is also told the base variant and the object (0-based).
template <class T, class Sumuj, class Poczatek>
bool SumujPlik(Wyniki& w, const char* rozszerzenie, std::int64_t N, std::int32_t t, const std::vector<double>& c,
               Sumuj sumuj, Poczatek poczatek) {
  if (N <= 0) return true;
  PlikZadania plik = w.Plik(rozszerzenie, sizeof(T));
  if (!plik.Istnieje()) return true;
  std::vector<T> rek;
  if (plik.CzytajWszystkie(rek) != StanPliku::Ok) return false;
  const std::int64_t B = static_cast<std::int64_t>(c.size());
  if (static_cast<std::int64_t>(rek.size()) < B * N) return false;
  std::vector<T> suma(N);
  for (std::int64_t i = 0; i < N; ++i) poczatek(suma[i], rek[i]);
  for (std::int64_t b = 1; b <= B; ++b)
    for (std::int64_t i = 0; i < N; ++i) sumuj(suma[i], rek[(b - 1) * N + i], c[b - 1], b, i);
  const std::int64_t od = static_cast<std::int64_t>(t - 1) * N;
  if (static_cast<std::int64_t>(rek.size()) < od + N) rek.resize(od + N, T{});
  std::copy(suma.begin(), suma.end(), rek.begin() + od);
  return plik.ZapiszWszystkie(rek) == StanPliku::Ok;
}

}  // namespace

std::vector<double> SkladnikiWariantuDodanego(Wyniki& w, std::int32_t t) {
  const int B = std::max(0, w.LiczbaBazowych());
  std::vector<double> c(B, 0.0);
  std::vector<TWariantDodany> dod;
  static_cast<void>(CzytajPlik(w, w.Plik("DOD", sizeof(TWariantDodany)), dod));  // its message is shown
  for (const TWariantDodany& r : dod) {
    if (r.Wariant > t) break;
    if (r.Wariant == t && r.Skladnik >= 1 && r.Skladnik <= B) c[r.Skladnik - 1] = r.Mnoznik;
  }
  return c;
}

bool PoliczWariantyDodane(Wyniki& w) {
  const std::int32_t t = w.DefiniowanyWariant;
  const int B = std::max(0, w.LiczbaBazowych());
  if (t <= B) return false;
  std::vector<double> c = SkladnikiWariantuDodanego(w, t);
  bool ok = true;

  ok &= SumujPlik<TWynikSchematu>(w,
      "PRS", w.LiczbaWezlow(), t, c,
      [](TWynikSchematu& s, const TWynikSchematu& r, double f, std::int64_t, std::int64_t) {
        for (int k = 0; k < 6; ++k) s.Przemieszczenia[k] += f * r.Przemieszczenia[k];
      },
      [](TWynikSchematu& s, const TWynikSchematu&) { s = TWynikSchematu{}; });

  // The span loads and the end forces are summed; only bytes 0..15 stay 0.
  ok &= SumujPlik<TWynikPreta>(w,
      "SWB", w.LiczbaPretow(), t, c, [](TWynikPreta& s, const TWynikPreta& r, double f, std::int64_t, std::int64_t) {
        for (int k = 0; k < 12; ++k) s.ObciazeniaPrzesla[k] += f * r.ObciazeniaPrzesla[k];
        for (int k = 0; k < 6; ++k) {
          s.SilyPoczatek[k] += f * r.SilyPoczatek[k];
          s.SilyKoniec[k] += f * r.SilyKoniec[k];
        }
      },
      [](TWynikPreta& s, const TWynikPreta&) { s = TWynikPreta{}; });

  // The bottom-load variant ("(F)") acts on the bottom elements (.DNO,
  // positions of plane elements) with factor 0: its results there are not
  // the element's own.
  const std::int64_t wariantDna = BajtNaglowka(w.NaglowekZadania, OgWariantDna);
  std::vector<std::uint8_t> dno(static_cast<std::size_t>(std::max(0, w.LiczbaPlaskich())), 0);
  if (wariantDna > 0) {
    std::vector<std::int32_t> elementy;
    static_cast<void>(CzytajPlik(w, w.Plik("DNO", sizeof(std::int32_t)), elementy));  // its message is shown
    for (std::int32_t e : elementy)
      if (e >= 1 && e <= static_cast<std::int32_t>(dno.size())) dno[e - 1] = 1;
  }
  ok &= SumujPlik<TWynikPlaskiego>(w,
      "SWP", w.LiczbaPlaskich(), t, c,
      [&](TWynikPlaskiego& s, const TWynikPlaskiego& r, double f, std::int64_t b, std::int64_t i) {
        if (b == wariantDna && dno[i]) return;
        for (int k = 0; k < 4; ++k) s.Naprezenia[k] += f * r.Naprezenia[k];
        for (int k = 0; k < 3; ++k) s.Momenty[k] += f * r.Momenty[k];
        for (int k = 0; k < 5; ++k) s.SilyPoprzeczne[k] += f * r.SilyPoprzeczne[k];
      },
      [](TWynikPlaskiego& s, const TWynikPlaskiego&) { s = TWynikPlaskiego{}; });

  // Reactions: records per variant from the blocks already in the file.
  {
    // The block of the task's counts, as the solver wrote it and as the
    // file is cut after a deletion. Only a file it does not fit is taken
    // for one of t - 1 whole blocks: after a deletion the file holds more
    // variants than t - 1, and a block guessed from its size would put this
    // variant's records over the base variants' results.
    std::int64_t n = w.Plik("SWR", sizeof(TWynikReakcji)).LiczbaRekordow();
    std::int64_t R = w.LiczbaReakcji() + std::max(0, w.NaglowekZadania.LiczbaOpisowPodpor);
    const bool pasuje = R > 0 && n % R == 0 && n / R >= t - 1;
    if (!pasuje && t > 1 && n > 0 && n % (t - 1) == 0 && n / (t - 1) >= w.LiczbaReakcji()) R = n / (t - 1);
    const std::int64_t B64 = B;
    ok &= SumujPlik<TWynikReakcji>(w,
        "SWR", R, t, c,
        [B64](TWynikReakcji& s, const TWynikReakcji& r, double f, std::int64_t b, std::int64_t) {
          for (int k = 0; k < 6; ++k) s.Reakcje[k] += f * r.Reakcje[k];
          if (b == B64) {
            s.Wezel = r.Wezel;
            s.KatPodpory = r.KatPodpory;
            std::copy(std::begin(r.Stan), std::end(r.Stan), std::begin(s.Stan));
          }
        },
        [](TWynikReakcji& s, const TWynikReakcji&) { s = TWynikReakcji{}; });
    w.ReakcjeWariantu.clear();
  }

  // Subsoil: the first base variant's record whole, its forces scaled.
  ok &= SumujPlik<TWynikPodloza>(w,
      "SWG", w.NaglowekZadania.LiczbaPodlozySolvera, t, c,
      [](TWynikPodloza& s, const TWynikPodloza& r, double f, std::int64_t b, std::int64_t) {
        for (int k = 0; k < 15; ++k)
          s.Sily[k] = b == 1 ? static_cast<float>(f * r.Sily[k]) : static_cast<float>(s.Sily[k] + f * r.Sily[k]);
      },
      [](TWynikPodloza& s, const TWynikPodloza& r) { s = r; });
  return ok;
}

namespace {
template <class T>
void Obetnij(const Wyniki& w, const char* rozszerzenie, std::int64_t naWariant, std::int64_t V) {
  PlikZadania plik = w.Plik(rozszerzenie, sizeof(T));
  if (naWariant <= 0 || !plik.Istnieje()) return;
  std::vector<T> rek;
  if (plik.CzytajWszystkie(rek) != StanPliku::Ok) return;
  if (static_cast<std::int64_t>(rek.size()) <= naWariant * V) return;
  rek.resize(naWariant * V);
  static_cast<void>(ZapisUdany(w, plik, plik.ZapiszWszystkie(rek)));  // its message is shown
}
}  // namespace

void ObetnijPlikiWynikow(Wyniki& w) {
  const std::int64_t V = std::max(0, w.LiczbaWariantow());
  const std::int64_t R = w.LiczbaReakcji() + std::max(0, w.NaglowekZadania.LiczbaOpisowPodpor);
  Obetnij<TWynikSchematu>(w, "PRS", w.LiczbaWezlow(), V);
  Obetnij<TWynikPreta>(w, "SWB", w.LiczbaPretow(), V);
  Obetnij<TWynikPlaskiego>(w, "SWP", w.LiczbaPlaskich(), V);
  Obetnij<TWynikReakcji>(w, "SWR", R, V);
  Obetnij<TWynikPodloza>(w, "SWG", w.NaglowekZadania.LiczbaPodlozySolvera, V);
}

namespace {

// A file rewritten whole, or erased when nothing is left of it; false
// (with the message shown) when that failed.
template <class T>
[[nodiscard]] bool ZapiszLubUsun(const Wyniki& w, const PlikZadania& p, const std::vector<T>& r) {
  if (r.empty()) return UsunPlik(w, p);
  return ZapisUdany(w, p, p.ZapiszWszystkie(r));
}

// The design or crack file of one variant: erased when it was computed for
// variant v, renumbered when for a later added variant (which moves down).
template <class T>
void WariantPlikuPoUsunieciu(const Wyniki& w, const char* rozszerzenie, std::int32_t v) {
  PlikZadania plik = w.Plik(rozszerzenie, sizeof(T));
  std::vector<T> rek;
  if (!plik.Istnieje() || plik.CzytajWszystkie(rek) != StanPliku::Ok || rek.empty()) return;
  if (static_cast<std::int32_t>(rek[0].Wariant) == v) {
    static_cast<void>(UsunPlik(w, plik));  // its message is shown
    return;
  }
  bool zmiana = false;
  for (T& r : rek)
    if (static_cast<std::int32_t>(r.Wariant) > v) {
      r.Wariant = static_cast<decltype(r.Wariant)>(r.Wariant - 1);
      zmiana = true;
    }
  if (zmiana) static_cast<void>(ZapisUdany(w, plik, plik.ZapiszWszystkie(rek)));  // its message is shown
}

}  // namespace

void UsunZapisaneZestawyAtrybutow(Wyniki& w) {
  if (!w.Plik("WA1", sizeof(TSchematObciazen)).Istnieje()) return;
  for (int n = 1; n <= 5; ++n) {
    static_cast<void>(UsunPlik(w, w.Plik("WA" + std::to_string(n), sizeof(TSchematObciazen))));  // its message is shown
    static_cast<void>(UsunPlik(w, w.Plik("AE" + std::to_string(n), sizeof(TWspolczynnikiEN))));  // its message is shown
  }
  PlikZadania wa0 = w.Plik("WA0", sizeof(TSchematObciazen));
  std::vector<TSchematObciazen> zestaw;
  if (wa0.CzytajWszystkie(zestaw) == StanPliku::Ok && zestaw.size() > 1) {
    const std::size_t V = static_cast<std::size_t>(std::max(0, w.LiczbaWariantow()));
    std::vector<TSchematObciazen> war(zestaw.begin() + 1, zestaw.begin() + 1 + std::min(V, zestaw.size() - 1));
    static_cast<void>(ZapisUdany(w, w.Plik("WAR", sizeof(TSchematObciazen)), w.Plik("WAR", sizeof(TSchematObciazen)).ZapiszWszystkie(war)));  // its message is shown
  }
  static_cast<void>(UsunPlik(w, wa0));  // its message is shown
  BajtNaglowka(w.NaglowekZadania, OgZestawAtrybutow) = 0;
}

bool UsunWariantZPlikow(Wyniki& w, std::int32_t v) {
  // The base set kept beside the saved ones: its header, then one record
  // per variant; the EN factors of the base set, one record per variant.
  PlikZadania wa0 = w.Plik("WA0", sizeof(TSchematObciazen));
  std::vector<TSchematObciazen> zestaw;
  if (wa0.Istnieje() && wa0.CzytajWszystkie(zestaw) == StanPliku::Ok && static_cast<std::int32_t>(zestaw.size()) > v) {
    zestaw.erase(zestaw.begin() + v);
    if (!ZapisUdany(w, wa0, wa0.ZapiszWszystkie(zestaw))) return false;
  }
  PlikZadania ae0 = w.Plik("AE0", sizeof(TWspolczynnikiEN));
  std::vector<TWspolczynnikiEN> e;
  if (ae0.Istnieje() && ae0.CzytajWszystkie(e) == StanPliku::Ok && static_cast<std::int32_t>(e.size()) >= v) {
    e.erase(e.begin() + (v - 1));
    if (!ZapiszLubUsun(w, ae0, e)) return false;
  }
  WariantPlikuPoUsunieciu<TZbrojenieObszaruWariantu>(w, "ZBO", v);
  switch (w.TypModelu()) {
    case TypModeluZadania::Tarcza:
      if (w.NaglowekZadania.KodBetonu != 0)
        WariantPlikuPoUsunieciu<TRysyWariantu<840>>(w, "RYT", v);
      else
        WariantPlikuPoUsunieciu<TRysyWariantu<24>>(w, "RYT", v);
      break;
    case TypModeluZadania::Plyta: WariantPlikuPoUsunieciu<TRysyWariantu<840>>(w, "RYP", v); break;
    case TypModeluZadania::Powloka:
      WariantPlikuPoUsunieciu<TRysyWariantu<840>>(w, "RYS", v);
      WariantPlikuPoUsunieciu<TRysyWariantu<864>>(w, "RY3", v);
      break;
    default: break;
  }
  return true;
}

bool UsunWariantyDodane(Wyniki& w, const std::vector<std::int32_t>& doUsuniecia, bool pytaj, bool wariantyRys) {
  const int B = std::max(0, w.LiczbaBazowych());
  const int A = std::max(0, w.LiczbaDodanych());
  if (doUsuniecia.empty() || A == 0) return false;
  const bool wszystkie = static_cast<int>(doUsuniecia.size()) >= A;
  const bool jeden = doUsuniecia.size() == 1;
  std::string pytanie = wariantyRys ? (jeden ? "Usunąć wariant do rys?" : "Usunąć wszystkie warianty do rys?")
                                    : (jeden ? "Usunąć wariant dodatkowy?" : "Usunąć wszystkie warianty dodatkowe?");
  PlikZadania war = w.Plik("WAR", sizeof(TSchematObciazen));
  PlikZadania aen = w.Plik("AEN", sizeof(TWspolczynnikiEN));
  PlikZadania dod = w.Plik("DOD", sizeof(TWariantDodany));
  PlikZadania den = w.Plik("DEN", sizeof(TKombinacjaEN));
  int usuniete = 0;  // variants taken out of the files one by one

  if (wszystkie) {
    std::string linia2 = den.Istnieje() ? "i kombinacje wg EN?" : "";
    if (pytaj && !Komunikat(w, "PYTANIE", pytanie, linia2, "Tak", "Nie")) return false;
    switch (w.TypModelu()) {
      case TypModeluZadania::Tarcza: static_cast<void>(UsunPlik(w, PlikZadania(w.Sciezka("RYT"), 1))); break;  // its message is shown
      case TypModeluZadania::Plyta: static_cast<void>(UsunPlik(w, PlikZadania(w.Sciezka("RYP"), 1))); break;  // its message is shown
      case TypModeluZadania::Powloka:
        static_cast<void>(UsunPlik(w, PlikZadania(w.Sciezka("RYS"), 1)));  // its message is shown
        static_cast<void>(UsunPlik(w, PlikZadania(w.Sciezka("RY3"), 1)));  // its message is shown
        break;
      default: break;
    }
    // Design data computed for an added variant go with it.
    PlikZadania zbo = w.Plik("ZBO", sizeof(TZbrojenieObszaruWariantu));
    TZbrojenieObszaruWariantu z{};
    if (zbo.Istnieje() && zbo.Czytaj(0, z) == StanPliku::Ok && z.Wariant > B) static_cast<void>(UsunPlik(w, zbo));  // its message is shown
    w.NaglowekZadania.LiczbaWariantowDodanych = 0;
    std::vector<TSchematObciazen> rek;
    static_cast<void>(CzytajPlik(w, war, rek));  // its message is shown
    if (static_cast<int>(rek.size()) > B) {
      rek.resize(B);
      static_cast<void>(ZapisUdany(w, war, war.ZapiszWszystkie(rek)));  // its message is shown
    }
    UsunZapisaneZestawyAtrybutow(w);
    // A base set kept without saved sets keeps the base variants only.
    PlikZadania wa0 = w.Plik("WA0", sizeof(TSchematObciazen));
    std::vector<TSchematObciazen> zestaw;
    if (wa0.Istnieje() && wa0.CzytajWszystkie(zestaw) == StanPliku::Ok && static_cast<int>(zestaw.size()) > B + 1) {
      zestaw.resize(B + 1);
      static_cast<void>(ZapisUdany(w, wa0, wa0.ZapiszWszystkie(zestaw)));  // its message is shown
    }
    PlikZadania ae0 = w.Plik("AE0", sizeof(TWspolczynnikiEN));
    std::vector<TWspolczynnikiEN> e0;
    if (ae0.Istnieje() && ae0.CzytajWszystkie(e0) == StanPliku::Ok && static_cast<int>(e0.size()) > B) {
      e0.resize(B);
      static_cast<void>(ZapisUdany(w, ae0, ae0.ZapiszWszystkie(e0)));  // its message is shown
    }
    static_cast<void>(UsunPlik(w, dod));  // its message is shown
    static_cast<void>(UsunPlik(w, den));  // its message is shown
    if (w.BiezacyWariant > B) w.BiezacyWariant = 1;
    if (aen.Istnieje()) {
      std::vector<TWspolczynnikiEN> e;
      static_cast<void>(CzytajPlik(w, aen, e));  // its message is shown
      if (static_cast<int>(e.size()) > B) e.resize(B);
      for (auto& x : e) x.GammaStale = std::fabs(x.GammaStale);
      static_cast<void>(ZapisUdany(w, aen, aen.ZapiszWszystkie(e)));  // its message is shown
    }
  } else {
    if (!Komunikat(w, "PYTANIE", pytanie, "", "Tak", "Nie")) return false;
    UsunZapisaneZestawyAtrybutow(w);
    std::vector<std::int32_t> lista = doUsuniecia;
    std::sort(lista.rbegin(), lista.rend());
    for (std::int32_t v : lista) {
      if (v <= B || v > B + w.LiczbaDodanych()) continue;
      w.BiezacyWariant = v;
      // A variant whose saved sets cannot be rewritten stays, and so do
      // the ones after it; the task keeps what was deleted before (with
      // nothing deleted, nothing is left to refresh).
      if (!UsunWariantZPlikow(w, v)) {
        if (usuniete == 0) return false;
        break;
      }
      ++usuniete;
      std::vector<TSchematObciazen> rek;
      static_cast<void>(CzytajPlik(w, war, rek));  // its message is shown
      if (v - 1 < static_cast<int>(rek.size())) {
        rek.erase(rek.begin() + (v - 1));
        static_cast<void>(ZapisUdany(w, war, war.ZapiszWszystkie(rek)));  // its message is shown
      }
      if (aen.Istnieje()) {
        std::vector<TWspolczynnikiEN> e;
        static_cast<void>(CzytajPlik(w, aen, e));  // its message is shown
        if (v - 1 < static_cast<int>(e.size())) {
          e.erase(e.begin() + (v - 1));
          static_cast<void>(ZapisUdany(w, aen, aen.ZapiszWszystkie(e)));  // its message is shown
        }
      }
      std::vector<TWariantDodany> d, nowe;
      static_cast<void>(CzytajPlik(w, dod, d));  // its message is shown
      for (TWariantDodany r : d) {
        if (r.Wariant == v) continue;
        if (r.Wariant > v) --r.Wariant;
        nowe.push_back(r);
      }
      --w.NaglowekZadania.LiczbaWariantowDodanych;
      if (w.NaglowekZadania.LiczbaWariantowDodanych == 0 || nowe.empty())
        static_cast<void>(UsunPlik(w, dod));  // its message is shown
      else
        static_cast<void>(ZapisUdany(w, dod, dod.ZapiszWszystkie(nowe)));  // its message is shown
      for (int k = B + 1; k <= B + w.LiczbaDodanych(); ++k) {
        w.DefiniowanyWariant = k;
        PoliczWariantyDodane(w);
      }
    }
  }
  ObetnijPlikiWynikow(w);
  w.BiezacyWariant = 1;
  CzytajAtrybutyWariantow(w);
  w.PrzemieszczeniaPunktow.clear();
  w.SilyKoncowPretow.clear();
  w.SilyPunktowPosrednich.clear();
  w.ReakcjeWariantu.clear();
  ZapiszNaglowekZadania(w);
  return true;
}

}  // namespace qd6::wyniki
