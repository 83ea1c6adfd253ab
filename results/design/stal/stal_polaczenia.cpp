#include "results/design/stal/stal_polaczenia.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <fstream>
#include <set>

#include "common/liczby.h"
#include "common/zadanie.h"
#include "platform/biblioteki.h"
#include "platform/kodowanie.h"
#include "platform/pliki.h"
#include "results/belki_plaskie.h"
#include "results/czytanie_zadania.h"
#include "results/sily_pretow.h"

namespace qd6::wyniki {

const char* NapisPolaczenia(RodzajPolaczenia r) {
  switch (r) {
    case RodzajPolaczenia::Ciegno: return "Pręt - blacha węzłowa";
    case RodzajPolaczenia::BelkaPodciagZaklad: return "Belka - Podciąg (zakładkowe)";
    case RodzajPolaczenia::BelkaSlupZaklad: return "Belka - Słup (zakładkowe)";
    case RodzajPolaczenia::BelkaBelkaZaklad: return "Belka - Belka (zakładkowe)";
    case RodzajPolaczenia::ZakladkoweAuto: return "Zakładkowe - automat";
    case RodzajPolaczenia::BelkaBlachaPodciag: return "Belka - Blacha - Podciąg";
    case RodzajPolaczenia::BelkaBlachaSlup: return "Belka - Blacha - Słup";
    case RodzajPolaczenia::ScinaneAuto: return "Scinane - automat";
    case RodzajPolaczenia::Rurkowe: return "Rurkowe";
    case RodzajPolaczenia::BelkaBelkaDoczola: return "Belka - Belka (doczołowe)";
    case RodzajPolaczenia::BelkaSlupDoczola: return "Belka - Słup (doczołowe)";
    case RodzajPolaczenia::DoczoloweAuto: return "Doczołowe - automat";
    case RodzajPolaczenia::SciagRurowy: return "Ściąg Rurowy";
    case RodzajPolaczenia::StopaSlupa: return "Stopa słupa";
  }
  return "";
}

KodPolaczenia KodRodzaju(RodzajPolaczenia r) {
  switch (r) {
    case RodzajPolaczenia::Ciegno: return KodPolaczenia::Ciegno;
    case RodzajPolaczenia::BelkaPodciagZaklad: return KodPolaczenia::BelkaPodciagZaklad;
    case RodzajPolaczenia::BelkaSlupZaklad: return KodPolaczenia::BelkaSlupZaklad;
    case RodzajPolaczenia::BelkaBelkaZaklad: return KodPolaczenia::BelkaBelkaZaklad;
    case RodzajPolaczenia::BelkaBlachaPodciag: return KodPolaczenia::BelkaBlachaPodciag;
    case RodzajPolaczenia::BelkaBlachaSlup: return KodPolaczenia::BelkaBlachaSlup;
    case RodzajPolaczenia::Rurkowe: return KodPolaczenia::Rurkowe;
    case RodzajPolaczenia::BelkaBelkaDoczola: return KodPolaczenia::BelkaBelkaDoczola;
    case RodzajPolaczenia::BelkaSlupDoczola: return KodPolaczenia::BelkaSlupDoczola;
    case RodzajPolaczenia::SciagRurowy: return KodPolaczenia::SciagRurowy;
    case RodzajPolaczenia::StopaSlupa: return KodPolaczenia::StopaSlupa;
    case RodzajPolaczenia::ZakladkoweAuto:
    case RodzajPolaczenia::ScinaneAuto:
    case RodzajPolaczenia::DoczoloweAuto: break;
  }
  return KodPolaczenia::Brak;
}

std::string PlikModuluPolaczenia(KodPolaczenia k) {
  switch (k) {
    case KodPolaczenia::Ciegno: return "libPolCiegno.so";
    case KodPolaczenia::BelkaPodciagZaklad: return "libPolPodciag.so";
    case KodPolaczenia::BelkaSlupZaklad: return "libPolSlup.so";
    case KodPolaczenia::BelkaBelkaZaklad: return "libPolStyk.so";
    case KodPolaczenia::BelkaBlachaPodciag: return "libPolBlachaPodciag.so";
    case KodPolaczenia::BelkaBlachaSlup: return "libPolBlachaSlup.so";
    case KodPolaczenia::BelkaBelkaDoczola: return "libPolDoczoloweBelek.so";
    case KodPolaczenia::BelkaSlupDoczola: return "libPolDoczoloweSlup.so";
    case KodPolaczenia::Rurkowe: return "libPolRurowe.so";
    case KodPolaczenia::SciagRurowy: return "libPolSciag.so";
    case KodPolaczenia::StopaSlupa: return "libPolStopa.so";
    case KodPolaczenia::Brak: break;
  }
  return "";
}

bool WywolajModulPolaczenia(Wyniki& w, KodPolaczenia k, void* rekord, std::int32_t* stan208,
                            std::int32_t* stan208Kopia, std::int32_t* stan212, void* okno) {
  std::int32_t* stan = w.NaglowekZadania.StanModulowPolaczen;
  if (stan208) *stan208 = stan[0];
  if (stan208Kopia) *stan208Kopia = stan[0];
  if (stan212) *stan212 = stan[1];
  const std::string plik = PlikModuluPolaczenia(k);
  bool wywolany = false;
  {
    platform::BibliotekaZewnetrzna modul(plik);
    void* wejscie = modul.Funkcja(kWejscieModuluPolaczenia);
    if (!wejscie) {
      // A library without the entry counts as missing.
      Komunikat(w, "UWAGA", "Brak biblioteki " + plik);
    } else if (k == KodPolaczenia::StopaSlupa) {
      reinterpret_cast<void (*)(void*, void*)>(wejscie)(okno, rekord);
      wywolany = true;
    } else {
      reinterpret_cast<void (*)(void*)>(wejscie)(rekord);
      wywolany = true;
    }
  }  // the library is freed here: no module stays loaded
  if (wywolany) {
    if (stan208) stan[0] = *stan208;
    if (stan212) stan[1] = *stan212;
  }
  return wywolany;
}

std::uint32_t DataCzasDos(std::int64_t sekundy) {
  const std::time_t t = static_cast<std::time_t>(sekundy);
  std::tm c{};
  localtime_r(&t, &c);
  const std::uint32_t data = static_cast<std::uint32_t>(((c.tm_year - 80) << 9) | ((c.tm_mon + 1) << 5) | c.tm_mday);
  const std::uint32_t czas = static_cast<std::uint32_t>((c.tm_hour << 11) | (c.tm_min << 5) | (c.tm_sec / 2));
  return (data << 16) | czas;
}

bool SprawdzModulyPolaczen(const Wyniki& w) {
  const std::string plik = platform::ProgramFolder() + "/" + kPlikDanychModulow;
  if (!platform::FileExists(plik)) return true;
  if (DataCzasDos(platform::FileDate(plik)) >= 0x410CA3DCu) return true;
  Komunikat(w, "UWAGA", "Stare moduły Połączeń", "Zainstaluj nowe moduły połączeń");
  return false;
}

namespace {

// Characters of a name by position from 0, clipped to its length.
std::string Fragment(const std::string& s, std::size_t od, std::size_t ile = std::string::npos) {
  return od >= s.size() ? std::string() : s.substr(od, ile);
}
// The name without its slash part: the 10 characters from its first "/".
std::string BezUkosnika(const std::string& s) {
  const std::size_t p = s.find('/');
  if (p == std::string::npos) return s;
  std::string t = s;
  t.erase(p, 10);
  return t;
}
// An equal angle's key: its part up to and including the first "x" put in front once more.
std::string KluczKatownikaRownoramiennego(const std::string& s) {
  const std::size_t p = s.find('x');
  return p == std::string::npos ? s : s.substr(0, p + 1) + s;
}

}  // namespace

bool KodKatalogu(const TRekordPrzekrojuPlik& r, std::int32_t& kod, std::string& plik, std::string& klucz) {
  using enum StronaPrzekroju;
  const StronaPrzekroju f = r.RodzajPrzekroju();
  const std::int32_t g = r.KodyRodzaju[1], s = r.KodyRodzaju[2], v = r.KodyRodzaju[3];
  const std::string n = r.TekstyWymiarow[0].Tekst();
  kod = -1;
  plik.clear();
  klucz = n;
  auto ustaw = [&](std::int32_t k, const char* p, std::string key) {
    kod = k;
    plik = p;
    klucz = std::move(key);
    return true;
  };
  if (f == Walcowane && g == 0) {
    switch (s) {
      case 0: return v == 0 ? ustaw(0, "I.txt", n) : ustaw(1, "Ip.txt", n);
      case 1: return ustaw(2, "IPE.txt", n);
      case 2: return ustaw(12, "HEAA.txt", n);
      case 3: return ustaw(10, "HEA.txt", n);
      case 4: return ustaw(8, "HEB.txt", n);
      case 5: return ustaw(13, "HEM.txt", n);
      case 6: return ustaw(21, "HE.txt", n);
      case 7: return ustaw(22, "HD.txt", n);
      case 9: return ustaw(23, "HP.txt", n);
      case 12: return ustaw(7, "IPE750.txt", n);
      case 8: return ustaw(20, "HL.txt", n + ",");
      case 10:
        return n.find('v') != std::string::npos ? ustaw(6, "IPEv.txt", "IPEv" + Fragment(n, 3, 3))
                                                : ustaw(5, "IPEo.txt", "IPEo" + Fragment(n, 3, 3));
      case 11: {
        std::string k = n.empty() ? n : n.substr(0, n.size() - 1);
        k.insert(std::min<std::size_t>(3, k.size()), "A");
        return ustaw(3, "IPEA.txt", k);
      }
      default: return false;
    }
  }
  if (f == Walcowane && g == 1) {
    switch (s) {
      case 0: return v == 0 ? ustaw(33, "[.txt", n) : ustaw(34, "[p.txt", n);
      case 1: return ustaw(35, "[E.txt", Fragment(n, 0, 1) + Fragment(n, 2) + "E");
      case 2: return ustaw(36, "[UAP.txt", n);
      case 3: return ustaw(37, "[UPE.txt", n);
      default: return false;
    }
  }
  if (f == Walcowane && g == 2) return ustaw(27, "LR.txt", KluczKatownikaRownoramiennego(Fragment(n, 1)));
  if (f == Walcowane && g == 3) return ustaw(28, "LN.txt", Fragment(n, 1));
  if (f == Walcowane && g == 4) return ustaw(52, "TW.txt", n);
  if (f == Walcowane && g == 5) {
    std::string reszta = Fragment(n, n.find('x') == std::string::npos ? n.size() : n.find('x') + 1);
    const std::size_t x = reszta.find('x');
    if (x != std::string::npos) reszta.erase(x, 3);
    return ustaw(51, "TN.txt", "TB" + reszta);
  }
  if (f == Walcowane && g == 6) {
    switch (s) {
      case 0: return v == 0 ? ustaw(54, "1-2I.txt", n) : ustaw(53, "1-2Ip.txt", n);
      case 1: return ustaw(55, "1-2IPE.txt", n);
      case 2: return ustaw(63, "1-2HEAA.txt", n);
      case 3: return ustaw(62, "1-2HEA.txt", n);
      case 4: return ustaw(61, "1-2HEB.txt", n);
      case 5: return ustaw(64, "1-2HEM.txt", n);
      case 8: return ustaw(66, "1-2HL.txt", n);
      case 9: return ustaw(69, "1-2HP.txt", n);
      case 12: return ustaw(60, "1-2IPE750.txt", n);
      case 6: return ustaw(67, "1-2HE.txt", Fragment(n, 3));
      case 7: return ustaw(68, "1-2HD.txt", Fragment(n, 3));
      case 11: {
        std::string k = Fragment(n, 0, 6) + "A" + Fragment(n, 6, 10);
        if (!k.empty()) k.pop_back();
        return ustaw(56, "1-2IPEA.txt", k);
      }
      case 10: return ustaw(58, "", "");
      default: return false;
    }
  }
  if ((f == Walcowane && g == 8) || (f == Spawane && g == 6)) return ustaw(46, "", "");
  if (f == Spawane && g == 0) return ustaw(18, "IPBS.txt", "IPBS-" + Fragment(n, 4, 10));
  if (f == Spawane && g == 1) return ustaw(17, "HKS.txt", "HKS-" + Fragment(n, 3, 10));
  if (f == Spawane && g == 2) return ustaw(15, "IKS.txt", "IKS-" + Fragment(n, 3, 10));
  if (f == Spawane && g == 3) return ustaw(16, "IKSH.txt", "IKSH-" + Fragment(n, 4, 10));
  if (f == Giete && (g == 10 || g == 11)) return ustaw(49, "", "");
  if (f == Zestawy && g == 1) {
    switch (s) {
      case 0: return v == 0 ? ustaw(39, "[.txt", BezUkosnika(Fragment(n, 2))) : ustaw(40, "[p.txt", n);
      case 1: return ustaw(41, "[E.txt", "C" + BezUkosnika(Fragment(n, 4)) + "E");
      case 2: return ustaw(42, "[UAP.txt", Fragment(n, 3));
      case 3: return ustaw(43, "[UPE.txt", Fragment(n, 3));
      default: return false;
    }
  }
  if (f == Zestawy && g == 2) return ustaw(30, "LR.txt", KluczKatownikaRownoramiennego(BezUkosnika(Fragment(n, 3))));
  if (f == Zestawy && g == 3) return ustaw(31, "LN.txt", BezUkosnika(Fragment(n, 3)));
  if (f == Proste && g == 2 && s == 0) return ustaw(46, "", "");
  if (f == Proste && g == 2 && (s == 2 || s == 3)) return ustaw(49, "", "");
  return false;
}

bool CzytajProfilKatalogu(const Wyniki& w, const TRekordPrzekrojuPlik& r, TProfilKatalogu& p) {
  p = TProfilKatalogu{};
  std::string plik, klucz;
  const bool jest = KodKatalogu(r, p.Kod, plik, klucz);
  if (jest && (p.Kod == 46 || p.Kod == 49)) {
    const auto& d = r.Parametry.WymiaryProfilu;
    // A round tube is given by its diameter and wall (d1 and d3) alone.
    p.d = p.Kod == 46 ? std::array<double, 4>{d[0], 0, d[2], 0} : std::array<double, 4>{d[0], d[1], d[2], d[4]};
    // Family 4 group 2 series 0 carries its two dimensions as texts.
    if (r.RodzajPrzekroju() == StronaPrzekroju::Proste && r.KodyRodzaju[1] == 2 && r.KodyRodzaju[2] == 0) {
      p.d = {TekstNaLiczbe(w.Liczby, r.TekstyWymiarow[0].Tekst()), 0,
             TekstNaLiczbe(w.Liczby, r.TekstyWymiarow[1].Tekst()), 0};
    }
    return true;
  }
  const std::string sciezka = plik.empty() ? std::string() : platform::ProgramFolder() + "/Dane/" + plik;
  std::ifstream s(sciezka);
  if (!jest || plik.empty() || !s) {
    Komunikat(w, "UWAGA", "Brak opisu tego typu przekroju", sciezka);
    return false;
  }
  std::int32_t wiersz = 0;
  for (std::string linia; std::getline(s, linia); ++wiersz) {
    if (platform::Cp1250NaUtf8(linia).find(klucz) != std::string::npos) {
      p.Wiersz = wiersz;
      return true;
    }
  }
  Komunikat(w, "UWAGA", "Brak opisu tego przekroju w pliku:", sciezka);
  return false;
}

std::string OpisSkladuKombinacji(const Wyniki& w, const std::vector<Warianty8>& lista, int ostatni, bool zMnoznikami) {
  auto pozycja = [&](std::int32_t v) {
    std::string t = std::to_string(v);
    if (zMnoznikami) {
      const double f = v >= 1 && v <= static_cast<std::int32_t>(w.MnoznikiDodatnie.size()) ? w.MnoznikiDodatnie[v - 1] : 1.0;
      t += "*" + FormatujWartosc(w.Liczby, 0, 4, 4, f);
    }
    return t;
  };
  std::vector<std::string> pozycje;
  const int n = std::min<int>(ostatni, static_cast<int>(lista.size()) - 1);
  // The lists hold the members of each component's combination apart; the
  // combination of the extreme is the one of the leading component.
  const bool reakcji = w.Polaczenia.Rodzaj == RodzajPolaczenia::StopaSlupa;
  const int c = std::clamp<int>(BajtNaglowka(w.NaglowekZadania, reakcji ? OgWiodacaReakcji : OgWiodacaSilPretow), 1, 8);
  if (w.Menu.WyborObw) {
    if (!lista.empty() && lista.front()[c - 1] > 0) pozycje.push_back(pozycja(lista.front()[c - 1]));
  } else {
    for (std::int32_t v = 1; v <= w.LiczbaWariantow(); ++v)
      if (v <= static_cast<std::int32_t>(w.AtrybutyWariantow.size()) && KodStaly(w.AtrybutyWariantow[v - 1]))
        pozycje.push_back(pozycja(v));
    for (int i = 0; i <= n; ++i)
      if (lista[i][c - 1] > 0) pozycje.push_back(pozycja(lista[i][c - 1]));
  }
  std::string t = "(";
  for (std::size_t i = 0; i < pozycje.size(); ++i) t += (i ? "+" : "") + pozycje[i];
  return t + ")";
}

bool CzytajPrzekrojPreta(const Wyniki& w, std::int32_t pret, TRekordPrzekrojuPlik& r) {
  const std::int32_t nr = w.ElementyPretowe[static_cast<std::size_t>(pret - 1)].Przekroj;
  const std::string nazwa = NazwaPlikuNumerowana(w.NazwaZadania, nr);
  const PlikZadania plik((w.Folder.empty() ? std::string() : w.Folder + "/") + nazwa, sizeof(TRekordPrzekrojuPlik));
  if (!plik.Istnieje() || plik.Czytaj(0, r) != StanPliku::Ok) {
    Komunikat(w, "BŁĄD", "Brak pliku z opisem przekroju: " + std::to_string(nr));
    return false;
  }
  return true;
}

std::string TekstWariantu(const Wyniki& w, std::int32_t v) {
  std::string nazwa = NazwaWariantu(w, v);
  nazwa = platform::Cp1250NaUtf8(platform::Utf8NaCp1250(nazwa).substr(0, 40));
  const double f = v >= 1 && v <= static_cast<std::int32_t>(w.MnoznikiDodatnie.size()) ? w.MnoznikiDodatnie[v - 1] : 1.0;
  return nazwa + "*(" + FormatujWartosc(w.Liczby, 0, 4, 2, f) + ")";
}
std::string NazwaWariantu(const Wyniki& w, std::int32_t v) {
  return v >= 1 && v <= static_cast<std::int32_t>(w.NazwyWariantow.size()) ? w.NazwyWariantow[v - 1] : "";
}

bool ObwiedniaPolaczenia(Wyniki& w, std::int32_t pret, const std::vector<std::int32_t>& inne, std::int32_t wezel,
                         std::uint8_t c, ZestawObwiedni& z) {
  std::uint8_t& wiodaca = BajtNaglowka(w.NaglowekZadania, OgWiodacaSilPretow);
  const std::uint8_t poprzednia = wiodaca;
  if (c) wiodaca = c;
  bool ok = SilyNaKoncachPreta(w, pret, wezel, z.Wiodacy);
  if (ok) {
    const int nMaks = static_cast<int>(w.WariantyMaksimum.size()) - 1;
    const int nMin = static_cast<int>(w.WariantyMinimum.size()) - 1;
    z.MaksZ = OpisSkladuKombinacji(w, w.WariantyMaksimum, nMaks, true);
    z.MaksBez = OpisSkladuKombinacji(w, w.WariantyMaksimum, nMaks, false);
    z.MinZ = OpisSkladuKombinacji(w, w.WariantyMinimum, nMin, true);
    z.MinBez = OpisSkladuKombinacji(w, w.WariantyMinimum, nMin, false);
    z.Inne.assign(inne.size(), SilyKoncaPreta{});
    for (std::size_t i = 0; i < inne.size() && ok; ++i) ok = SilyWezlaPolaczenia(w, inne[i], wezel, z.Inne[i]);
  }
  wiodaca = poprzednia;
  return ok;  // a failed read has shown its message
}

Punkt3 PunktOdniesieniaPreta(const Wyniki& w, std::int32_t pret) {
  const TPret& p = w.ElementyPretowe[static_cast<std::size_t>(pret - 1)];
  Punkt3 R = w.WspolrzedneWezlow[static_cast<std::size_t>(p.Wezel1 - 1)];
  if (p.KodOsi != 0) {
    R[(p.KodOsi - 1) % 3] += 1;
  } else if (p.WektorKIE >= 1 && p.WektorKIE <= static_cast<std::int32_t>(w.WektoryOdniesienia.size())) {
    const TWektorOdniesienia& k = w.WektoryOdniesienia[static_cast<std::size_t>(p.WektorKIE - 1)];
    R = {k.x, k.y, k.z};
  }
  return R;
}

bool PrzekrojObrocony(const Wyniki& w, std::int32_t pret) {
  const auto& s = w.Polaczenia.PunktyWyboru;
  if (s.size() < 3) return false;
  const TPret& p = w.ElementyPretowe[static_cast<std::size_t>(pret - 1)];
  const Punkt3 R = PunktOdniesieniaPreta(w, pret);
  Osie9 o{};
  double d = 0;
  if (w.Polaczenia.Rodzaj == RodzajPolaczenia::DoczoloweAuto) {
    const Punkt3& a = w.WspolrzedneWezlow[static_cast<std::size_t>(p.Wezel1 - 1)];
    const Punkt3& b = w.WspolrzedneWezlow[static_cast<std::size_t>(std::abs(p.Wezel2) - 1)];
    if (!NormalnaTrojkata(a, b, R, o)) return false;
    for (int k = 0; k < 3; ++k) d += (s[0].P[k] - s[1].P[k]) * o[3 * k + 2];
  } else {
    if (!NormalnaTrojkata(s[0].P, s[1].P, s[2].P, o)) return false;
    for (int k = 0; k < 3; ++k) d += (R[k] - s[1].P[k]) * o[3 * k + 2];
  }
  return std::fabs(d) > 0.01;
}

std::int32_t NumerWlasnyWezla(const Wyniki& w, std::int32_t indeks) {
  for (std::size_t i = 1; i < w.IndeksyWezlow.size(); ++i)
    if (w.IndeksyWezlow[i] == indeks) return static_cast<std::int32_t>(i);
  return 0;
}

void ZapamietajPolaczenie(Wyniki& w, KodPolaczenia k) {
  TStanPolaczen& s = w.Polaczenia;
  if (s.PunktyWyboru.empty()) return;
  auto wezel = [&](std::size_t i) { return i < s.PunktyWyboru.size() ? s.PunktyWyboru[i].Numer : 0; };
  const std::int32_t p1 = wezel(0), p2 = wezel(1), p3 = wezel(2);
  TMiejscePolaczenia* m = nullptr;
  for (TMiejscePolaczenia& e : s.MiejscaPolaczen)
    if (e.Slowa[2] == p2 && ((e.Slowa[1] == p1 && e.Slowa[3] == p3) || (e.Slowa[1] == p3 && e.Slowa[3] == p1))) {
      m = &e;
      break;
    }
  if (!m) m = &s.MiejscaPolaczen.emplace_back();
  *m = TMiejscePolaczenia{};
  m->Slowa[0] = static_cast<std::int32_t>(k);
  const int kod = static_cast<int>(k);
  if (kod >= 1 && kod <= 8) {
    m->Slowa[1] = p1;
    m->Slowa[2] = p2;
    m->Slowa[3] = p3;
    m->Slowa[4] = s.DrugiPretPolaczenia;
    m->Slowa[5] = s.PierwszyPretPolaczenia;
  } else if (k == KodPolaczenia::Rurkowe || k == KodPolaczenia::SciagRurowy) {
    m->Slowa[1] = p2;
    for (std::size_t i = 0; i < 5 && i < s.PretyPolaczenia.size(); ++i) m->Slowa[2 + i] = s.PretyPolaczenia[i];
  } else {
    m->Slowa[1] = p1;
  }
}

void CzytajMiejscaPolaczen(Wyniki& w) {
  TStanPolaczen& s = w.Polaczenia;
  // Without the file the places read before stay.
  const PlikZadania plik = w.Plik("POL", sizeof(TMiejscePolaczenia));
  if (!plik.Istnieje()) return;
  s.MiejscaPolaczenZPliku.clear();
  std::vector<TMiejscePolaczenia> r;
  if (!OdczytUdany(w, plik, plik.CzytajWszystkie(r))) return;
  // A stored place is kept while every node and bar it names is still
  // there: its node words among the bars' end nodes, its bar words among
  // the bars.
  std::set<std::int32_t> konce;
  for (const TPret& p : w.ElementyPretowe) {
    konce.insert(std::abs(p.Wezel1));
    konce.insert(std::abs(p.Wezel2));
  }
  const auto pretow = static_cast<std::int32_t>(w.ElementyPretowe.size());
  for (const TMiejscePolaczenia& m : r) {
    const int kod = m.Slowa[0] & 0xFF;
    bool jest = kod >= 1 && kod <= 11;
    for (int i = 1; i <= 6 && jest; ++i) {
      const std::int32_t v = m.Slowa[i];
      if (v <= 0) continue;
      const bool pret = (kod <= 8 && i >= 4) || ((kod == 9 || kod == 10) && i >= 2);
      jest = pret ? v <= pretow : konce.count(v) > 0;
    }
    if (jest) s.MiejscaPolaczenZPliku.push_back(m);
  }
  if (s.MiejscaPolaczenZPliku.empty()) (void)UsunPlik(w, plik);  // a failure has shown its message
}

bool ZapiszMiejscaPolaczen(Wyniki& w) {
  TStanPolaczen& s = w.Polaczenia;
  bool ok = true;
  if (!s.MiejscaPolaczen.empty()) {
    std::vector<TMiejscePolaczenia> r = s.MiejscaPolaczenZPliku;
    r.insert(r.end(), s.MiejscaPolaczen.begin(), s.MiejscaPolaczen.end());
    const PlikZadania plik = w.Plik("POL", sizeof(TMiejscePolaczenia));
    ok = ZapisUdany(w, plik, plik.ZapiszWszystkie(r));
  }
  s.MiejscaPolaczen.clear();
  s.MiejscaPolaczenZPliku.clear();
  return ok;
}

}  // namespace qd6::wyniki
