#include "common/liczby.h"
#include "common/liczby_pola.h"

#include <atomic>
#include <cmath>
#include <utility>

#include "common/rejestr.h"

namespace qd6 {

namespace {

std::atomic<SygnalDzwiekowy> g_sygnal{nullptr};

bool Cyfra(char c) { return c >= '0' && c <= '9'; }

// Magnitudes below the zero threshold (a single of the general record,
// compared as its exact value) count as zero.
bool PonizejProgu(double x, float prog) { return std::fabs(x) < static_cast<double>(prog); }

const char* TekstZera(bool kropka) { return kropka ? "0.0" : "0,0"; }

std::string_view BezWiodacychBlankow(std::string_view s) {
  std::size_t i = 0;
  while (i < s.size() && static_cast<unsigned char>(s[i]) <= ' ') ++i;
  return s.substr(i);
}

// The first number of a text: characters other than digits, points, commas
// and the minus sign are skipped up to the first such character; from there
// each is collected, and the scan stops at the first character after a
// collected one that is not a digit, a point or a comma.
std::string ZbierzLiczbe(std::string_view s) {
  std::string z;
  std::size_t i = 0;
  auto liczbowy = [](char c) { return Cyfra(c) || c == '.' || c == ','; };
  while (i < s.size() && !(liczbowy(s[i]) || s[i] == '-')) ++i;
  if (i == s.size()) return z;
  z += s[i++];
  while (i < s.size() && liczbowy(s[i])) z += s[i++];
  return z;
}

// The value of a collected text after its first comma became a point. A text
// that is not one well-formed number gives the value of its longest
// well-formed beginning ("1.5.3" gives 1.5); a text without digits gives 0.
double WartoscZebranej(std::string z) {
  z = UstawSeparatorDziesietny(std::move(z), true);
  std::size_t i = 0;
  std::string t;
  if (i < z.size() && z[i] == '-') t += z[i++];
  bool cyfry = false;
  while (i < z.size() && Cyfra(z[i])) {
    t += z[i++];
    cyfry = true;
  }
  if (i < z.size() && z[i] == '.') {
    t += z[i++];
    while (i < z.size() && Cyfra(z[i])) {
      t += z[i++];
      cyfry = true;
    }
  }
  if (!cyfry) return 0.0;
  return StrToFloatDef(t, 0.0);
}

// The general number-to-text conversion of the formatters: kind 2 is plain
// fixed notation with `cyfry` decimals, kind 1 the exponent form, any other
// kind the general format with `cyfry` exponent digits.
std::string Konwertuj(int format, int precyzja, int cyfry, double x) {
  if (format == ffFixed) return TekstStaly(x, cyfry);
  if (format == ffExponent) return FloatToStrF(x, ffExponent, precyzja, cyfry);
  return FloatToStrF(x, ffGeneral, precyzja, cyfry);
}

// The number text of FormatujLiczbe before its separator and trimming steps:
// `miejsca` >= 0 fixed with that many decimals; otherwise no decimals from
// 9999 up and four significant digits below (with at least `cyfryWykladnika`
// digits in an exponent).
std::string TekstLiczby(int miejsca, double wartosc, int cyfryWykladnika) {
  if (miejsca >= 0) return TekstStaly(wartosc, miejsca);
  if (std::fabs(wartosc) >= 9999) return TekstStaly(wartosc, 0);
  return FloatToStrF(wartosc, ffGeneral, 4, cyfryWykladnika);
}

bool ZawieraEMinus(const std::string& s) { return s.find("E-") != std::string::npos; }

}  // namespace

std::string UsunZeraKoncowe(const std::string& tekst) {
  std::size_t e = tekst.find('E');
  std::string m = tekst.substr(0, e);
  if (m.find_first_of(".,") == std::string::npos) return tekst;
  while (!m.empty() && m.back() == '0') m.pop_back();
  if (!m.empty() && (m.back() == '.' || m.back() == ',')) m.pop_back();
  return e == std::string::npos ? m : m + tekst.substr(e);
}

std::string UstawSeparatorDziesietny(std::string tekst, bool kropka) {
  const char z = kropka ? ',' : '.';
  const char na = kropka ? '.' : ',';
  if (auto k = tekst.find(z); k != std::string::npos) tekst[k] = na;
  return tekst;
}

void UstawSygnalDzwiekowy(SygnalDzwiekowy sygnal) { g_sygnal.store(sygnal); }

void FiltrujZnakLiczby(bool calkowite, bool ujemne, char& klawisz) {
  char k = klawisz;
  bool przechodzi = k == 8 || k == 13 || Cyfra(k) || (k == '-' && ujemne);
  if (!calkowite) przechodzi = przechodzi || k == '.' || k == ',' || k == 'E' || k == 'e';
  if (!przechodzi) klawisz = 0;
  if (klawisz == 0) {
    if (SygnalDzwiekowy s = g_sygnal.load()) s();
  }
}

void FiltrujZnakLiczby(bool calkowite, bool ujemne, char32_t& klawisz) {
  // A character beyond ASCII is refused like any other foreign key.
  char k = klawisz < 128 ? static_cast<char>(klawisz) : '\x01';
  FiltrujZnakLiczby(calkowite, ujemne, k);
  klawisz = static_cast<unsigned char>(k);
}

std::string FiltrujTekst(std::string_view tekst) {
  std::string w;
  for (char c : tekst)
    if (Cyfra(c) || c == '.' || c == ',') w += c;
  return w;
}

namespace {

// StrToInt of a short text: optional leading blanks, an optional sign and
// digits, nothing else.
bool TekstNaCalkowita(std::string_view s, int& wynik) {
  std::size_t i = 0;
  while (i < s.size() && s[i] == ' ') ++i;
  bool minus = false;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) minus = s[i++] == '-';
  if (i == s.size()) return false;
  long long v = 0;
  for (; i < s.size(); ++i) {
    if (!Cyfra(s[i])) return false;
    v = v * 10 + (s[i] - '0');
    if (v > 2147483648LL) return false;
  }
  if (minus) v = -v;
  if (v > 2147483647LL) return false;
  wynik = static_cast<int>(v);
  return true;
}

}  // namespace

bool RozdzielRozmiar(std::string_view tekst, int& szerokosc, int& wysokosc) {
  std::size_t x = tekst.find('x');
  if (x == std::string_view::npos) return false;
  int s, w;
  if (!TekstNaCalkowita(tekst.substr(0, x), s) || !TekstNaCalkowita(tekst.substr(x + 1, 4), w)) return false;
  szerokosc = s;
  wysokosc = w;
  return true;
}

bool CzytajKropkeDziesietna() {
  bool kropka = false;
  if (!CzytajFlageRejestru("SOFTWARE\\QD6\\Setup\\CLOSE", "Kropka", kropka)) return false;
  return kropka;
}

// ---------------------------------------------------------------- editor

namespace edytor {

double TekstNaLiczbe(const UstawieniaLiczb& u, std::string_view tekst) {
  double v = WartoscZebranej(ZbierzLiczbe(BezWiodacychBlankow(tekst)));
  return PonizejProgu(v, u.LiczbaMinimalna) ? 0.0 : v;
}

std::string FormatujLiczbe(const UstawieniaLiczb& u, int miejsca, double wartosc) {
  if (PonizejProgu(wartosc, u.LiczbaMinimalna)) return TekstZera(u.KropkaDziesietna);
  std::string s = UstawSeparatorDziesietny(TekstLiczby(miejsca, wartosc, 4), u.KropkaDziesietna);
  return u.TrybListy ? s : UsunZeraKoncowe(s);
}

namespace {

// A negative exponent written out: "1.234E-06" becomes "0.000001234",
// "-5E-06" becomes "-0.000005". A positive exponent stays.
std::string RozpiszWykladnik(const std::string& s) {
  std::size_t e = s.find('E');
  if (e == std::string::npos || e + 1 >= s.size() || s[e + 1] != '-') return s;
  std::string m = s.substr(0, e);
  bool minus = !m.empty() && m[0] == '-';
  if (minus) m.erase(0, 1);
  std::size_t sep = m.find('.');
  if (sep == std::string::npos) sep = m.find(',');
  if (sep != std::string::npos) m.erase(sep, 1);
  int n = 0;
  for (std::size_t i = e + 2; i < s.size() && Cyfra(s[i]); ++i) n = n * 10 + (s[i] - '0');
  if (n < 1) return s;
  return std::string(minus ? "-0." : "0.") + std::string(n - 1, '0') + m;
}

}  // namespace

std::string FormatujWartosc(const UstawieniaLiczb& u, int format, int precyzja, int cyfry, double wartosc) {
  if (PonizejProgu(wartosc, u.LiczbaMinimalna)) return TekstZera(u.KropkaDziesietna);
  std::string s;
  if (u.TrybListy) {
    s = u.MiejscaListy >= 0 ? TekstStaly(wartosc, u.MiejscaListy) : Konwertuj(format, precyzja, cyfry, wartosc);
    return UstawSeparatorDziesietny(s, u.KropkaDziesietna);
  }
  if (u.MiejscaSzkicu >= 0)
    s = TekstStaly(wartosc, u.MiejscaSzkicu);
  else if (std::fabs(wartosc) > 9999)
    s = TekstStaly(wartosc, 0);
  else
    s = Konwertuj(format, precyzja, cyfry, wartosc);
  s = RozpiszWykladnik(s);
  s = UstawSeparatorDziesietny(s, u.KropkaDziesietna);
  return UsunZeraKoncowe(s);
}

std::string FormatujPole(const UstawieniaLiczb& u, int format, int precyzja, int cyfry, double wartosc) {
  const std::string wlasny = FormatujWartosc(u, format, precyzja, cyfry, wartosc);
  UstawieniaLiczb zmienny = u;
  zmienny.MiejscaSzkicu = -1;
  zmienny.TrybListy = false;
  const std::string pelny = FormatujWartosc(zmienny, format, precyzja, cyfry, wartosc);
  return TekstNaLiczbe(u, wlasny) == TekstNaLiczbe(u, pelny) ? wlasny : pelny;
}

bool PoleLiczbowe(std::string_view t) {
  std::size_t i = 0;
  while (i < t.size() && (t[i] == ' ' || t[i] == '\t')) ++i;
  if (i == t.size()) return true;
  if (t[i] == '-' || t[i] == '+') ++i;
  if (i < t.size() && (t[i] == '.' || t[i] == ',')) ++i;
  return i < t.size() && t[i] >= '0' && t[i] <= '9';
}

}  // namespace edytor

// ---------------------------------------------------------------- results program

namespace wyniki {

double TekstNaLiczbe(const UstawieniaLiczb& u, std::string_view tekst) {
  std::string_view t = BezWiodacychBlankow(tekst);
  double v;
  if (std::size_t e = t.find("E-"); e != std::string_view::npos) {
    // Mantissa, then divided by ten as many times as the exponent says.
    v = WartoscZebranej(ZbierzLiczbe(t.substr(0, e)));
    std::string_view w = t.substr(e + 2);
    std::size_t i = 0;
    while (i < w.size() && w[i] == '0') ++i;
    long long n = 0;
    for (; i < w.size() && Cyfra(w[i]); ++i)
      if (n < 100000) n = n * 10 + (w[i] - '0');
    for (long long k = 0; k < n && v != 0.0; ++k) v /= 10;
  } else {
    v = WartoscZebranej(ZbierzLiczbe(t));
  }
  return PonizejProgu(v, u.LiczbaMinimalna) ? 0.0 : v;
}

std::string FormatujLiczbe(const UstawieniaLiczb& u, int miejsca, double wartosc) {
  if (PonizejProgu(wartosc, u.LiczbaMinimalna)) return TekstZera(u.KropkaDziesietna);
  std::string s = TekstLiczby(miejsca, wartosc, 0);
  if (ZawieraEMinus(s)) s = "0,0";
  s = UstawSeparatorDziesietny(s, u.KropkaDziesietna);
  if (u.StalyFormat || s == "0.0" || s == "0,0") return s;
  return UsunZeraKoncowe(s);
}
std::string FormatujWartosc(const UstawieniaLiczb& u, int notacja, int precyzja, int miejsca, double wartosc) {
  if (PonizejProgu(wartosc, u.LiczbaMinimalna)) return TekstZera(u.KropkaDziesietna);
  std::string s;
  if (u.StalyFormat) {
    s = u.MiejscaDziesietneList >= 0 ? TekstStaly(wartosc, u.MiejscaDziesietneList)
                                     : Konwertuj(notacja, precyzja, miejsca, wartosc);
    if (ZawieraEMinus(s)) return TekstZera(u.KropkaDziesietna);
    return UstawSeparatorDziesietny(s, u.KropkaDziesietna);
  }
  if (notacja == ffFixed)
    s = TekstStaly(wartosc, miejsca);
  else if (u.MiejscaDziesietneRysunku >= 0)
    s = TekstStaly(wartosc, u.MiejscaDziesietneRysunku);
  else if (std::fabs(wartosc) > 9999)
    s = TekstStaly(wartosc, 0);
  else
    s = Konwertuj(notacja, precyzja, miejsca, wartosc);
  if (ZawieraEMinus(s)) return TekstZera(u.KropkaDziesietna);
  s = UstawSeparatorDziesietny(s, u.KropkaDziesietna);
  return UsunZeraKoncowe(s);
}

}  // namespace wyniki

// ---------------------------------------------------------------- solver

std::string FormatujLiczbeObliczen(const UstawieniaLiczbObliczen& u, std::uint8_t tryb, int szerokosc,
                                   double wartosc, int miejsca) {
  if (PonizejProgu(wartosc, u.LiczbaMinimalna)) wartosc = 0.0;
  auto wyrownaj = [](std::string s, int w) {
    if (w > 0 && static_cast<int>(s.size()) < w) s.insert(0, std::min(w, 1000) - s.size(), ' ');
    return s;
  };
  std::string s;
  if (tryb == 2) {
    s = wyrownaj(TekstStaly(wartosc, miejsca), szerokosc);
  } else if (wartosc == 0.0) {
    return TekstZera(u.KropkaDziesietna);
  } else if (wartosc > 1e10 || wartosc < -1e10) {
    int m = std::max(miejsca, 0);
    s = wyrownaj(FloatToStrF(wartosc, ffExponent, m + 1, 4), m + 9);
  } else {
    // The fewest decimals (at least one) that bring |x|*10^n to 999; none
    // from 999 up. 18 decimals at most, as the fixed conversion allows.
    long double a = std::fabs(static_cast<long double>(wartosc));
    int n = 0;
    if (a < 999) {
      long double potega = 10;
      n = 1;
      while (a * potega < 999 && n < 18) {
        potega *= 10;
        ++n;
      }
    }
    s = UsunZeraKoncowe(TekstStaly(wartosc, n));
  }
  return UstawSeparatorDziesietny(std::move(s), u.KropkaDziesietna);
}

}  // namespace qd6
