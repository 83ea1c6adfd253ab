#include "results/design/drewno/drewno_dane.h"

#include <algorithm>
#include <cmath>

#include "common/liczby.h"
#include "common/plik_tekstowy.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_przekroju.h"
#include "common/zadanie.h"
#include "results/design/drewno/drewno_przekroj.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"

namespace qd6::wyniki {

namespace {

// The groups of the name search: the codes of the group's classes, which
// are tried in code order, and the index given when none is named.
struct GrupaNazw {
  int pierwszy, brak;
};
GrupaNazw Grupa(bool klejone, bool en) {
  if (!klejone) return {1, 21};
  return en ? GrupaNazw{25, 32} : GrupaNazw{21, 25};
}

std::string Poczatek40(std::string_view nazwa) { return std::string(nazwa.substr(0, std::min<std::size_t>(40, nazwa.size()))); }

bool ZawieraTekst(const std::string& tekst, const char* szukany) { return tekst.find(szukany) != std::string::npos; }

}  // namespace

const std::array<const char*, 5> NazwyKlasTrwania = {"Stałe", "Długotrwałe", "Średniotrwałe", "Krótkotrwałe",
                                                     "Chwilowe"};

std::uint8_t KlasaDrewnaZNazwy(std::string_view nazwa, bool klejone, bool en) {
  const std::string n = Poczatek40(nazwa);
  const GrupaNazw g = Grupa(klejone, en);
  for (int k = g.pierwszy; k < g.brak; ++k)
    if (n.find(KlasaDrewna(k)->Nazwa) != std::string::npos) return static_cast<std::uint8_t>(k);
  return static_cast<std::uint8_t>(g.brak);
}

bool ZnalezionoKlase(std::string_view nazwa, bool klejone, bool en) {
  return KlasaDrewnaZNazwy(nazwa, klejone, en) != Grupa(klejone, en).brak;
}

double TablicaKmod(int klasaUzytkowania, int klasaTrwania) {
  static const double t[3][5] = {{0.6, 0.7, 0.8, 0.9, 1.1}, {0.6, 0.7, 0.8, 0.9, 1.1}, {0.5, 0.55, 0.65, 0.7, 0.9}};
  if (klasaUzytkowania < 0 || klasaUzytkowania > 2 || klasaTrwania < 0 || klasaTrwania > 4) return 0;
  return t[klasaUzytkowania][klasaTrwania];
}

double TablicaKdef(bool en, int klasaTrwania, int klasaUzytkowania) {
  static const double pnb[5][3] = {{0.6, 0.8, 2.0}, {0.5, 0.5, 1.5}, {0.25, 0.25, 0.75}, {0, 0, 0.3}, {0, 0, 0}};
  static const double ekd[3] = {0.6, 0.8, 2.0};
  if (klasaUzytkowania < 0 || klasaUzytkowania > 2) return -1;
  if (klasaTrwania < 0 || klasaTrwania > 4) return -1;
  return en ? ekd[klasaUzytkowania] : pnb[klasaTrwania][klasaUzytkowania];
}

std::uint8_t KlasaUzytkowania(const Wyniki& w) { return BajtNaglowka(w.NaglowekZadania, OgKlasaUzytkowania); }

double KmodNaglowka(const Wyniki& w) { return SingleNaglowka(w.NaglowekZadania, OgKmod); }

void UstawKmodNaglowka(Wyniki& w, double kmod) {
  UstawSingleNaglowka(w.NaglowekZadania, OgKmod, static_cast<float>(kmod));
  // The design works with the double that the stored single gives.
  w.Drewno.Kmod = SingleNaglowka(w.NaglowekZadania, OgKmod);
}

bool UstawMaterialDrewna(Wyniki& w, std::int32_t numer) {
  const TypModeluZadania typ = w.TypModelu();
  if (typ == TypModeluZadania::Tarcza || typ == TypModeluZadania::Plyta) {
    Komunikat(w, "UWAGA", "Wymiaruje tylko beton");
    return false;
  }
  TMaterial m{};
  if (w.Plik("MAT", sizeof(TMaterial)).Czytaj(std::max<std::int32_t>(numer, 1) - 1, m) != StanPliku::Ok) {
    Komunikat(w, "BŁĄD", "Brak opisu materiału");
    return false;
  }
  const std::string nazwa = m.Nazwa.Tekst(), norma = m.Norma.Tekst();
  const bool inne = ZawieraTekst(nazwa, "Inne");
  if (!ZawieraTekst(norma, "EN") && !ZawieraTekst(norma, "2000") && !inne) {
    Komunikat(w, "UWAGA", "Nie wymiaruje dla tej normy", "Zmień drewno na PN-EN");
    return false;
  }
  TStanDrewna& d = w.Drewno;
  d.MaterialProjektowy = static_cast<std::uint8_t>(std::clamp<std::int32_t>(numer, 1, 255));
  d.DrewnoEN = ZawieraTekst(norma, "PN-EN");
  d.DrewnoInne = inne;
  d.NazwaMaterialuDrewna = nazwa.size() > 7 ? nazwa.substr(7, 80) : "";
  return true;
}

bool ZbudujDaneDrewna(Wyniki& w) {
  TStanDrewna& d = w.Drewno;
  if (!d.DaneDrewna.empty()) return true;
  const std::size_t liczba = w.ElementyPretowe.size();

  // The class of the design material.
  d.GammaMDrewna = 1.3;
  TMaterial m{};
  if (w.Plik("MAT", sizeof(TMaterial)).Czytaj(d.MaterialProjektowy - 1, m) != StanPliku::Ok) {
    Komunikat(w, "BŁĄD", "Brak opisu materiału");
    return false;
  }
  const std::string nazwa = m.Nazwa.Tekst();
  const bool klejone = m.Klejone != 0 || ZawieraTekst(nazwa, "GL");
  const bool en = klejone && ZawieraTekst(m.Norma.Tekst(), "PN-EN");
  if (klejone && en) d.GammaMDrewna = 1.25;
  const std::uint8_t klasa = KlasaDrewnaZNazwy(nazwa, klejone, en);
  // A material that names no class of its kind would be designed with the
  // values of another kind of timber; only a timber "Inne" brings its own
  // strengths, and then the class only lends its moduli.
  if (!KlasaDrewna(klasa) || (!d.DrewnoInne && !ZnalezionoKlase(nazwa, klejone, en))) {
    Komunikat(w, "UWAGA", "Nieznana klasa drewna materiału", "Podaj klasę w nazwie materiału");
    return false;
  }

  std::vector<TDaneDrewna> dane(liczba, TDaneDrewna{});
  std::vector<TDaneDrewna> zPliku;
  const PlikZadania ddr = w.Plik("DDR", sizeof(TDaneDrewna));
  const StanPliku stan = ddr.CzytajWszystkie(zPliku);
  const bool nowe = stan == StanPliku::Brak;
  // A damaged .DDR is said with its name: of a file cut short its whole
  // records are taken; records with a length that is no finite number are
  // not, the defaults of new records take their place.
  const bool liczby = std::all_of(zPliku.begin(), zPliku.end(), [](const TDaneDrewna& r) {
    return std::isfinite(r.DlugoscKonstrukcyjna) && std::isfinite(r.DlugoscZwichrzenia) && std::isfinite(r.WspolczynnikLdL);
  });
  if (!nowe && (stan != StanPliku::Ok || !liczby)) static_cast<void>(OdczytUdany(w, ddr, StanPliku::Zniszczony));  // its message only
  if (!liczby) zPliku.clear();
  for (std::size_t i = 0; i < liczba && i < zPliku.size(); ++i) dane[i] = zPliku[i];

  int poprzedni = -1;
  TRekordPrzekrojuPlik opis{};
  bool jestOpis = false;
  for (std::size_t i = 0; i < liczba; ++i) {
    const TPret& p = w.ElementyPretowe[i];
    if (p.Material != d.MaterialProjektowy) continue;
    if (p.Przekroj != poprzedni) {
      poprzedni = p.Przekroj;
      jestOpis = PlikOpisuPrzekroju(w, p.Przekroj).Czytaj(0, opis) == StanPliku::Ok;
    }
    TDaneDrewna& r = dane[i];
    r.KlasaCzesci1 = klasa;
    r.KlasaCzesci2 = r.KlasaCzesci3 = 0;
    const std::int32_t ksztalt = jestOpis ? opis.KodyRodzaju[1] : -1;
    if (ksztalt >= 2 && ksztalt <= 6) {
      r.KlasaCzesci1 = static_cast<std::uint8_t>(opis.KodyRodzaju[3] & 0xFF);
      r.KlasaCzesci2 = static_cast<std::uint8_t>(opis.KodyRodzaju[4] & 0xFF);
      if (ksztalt >= 3) r.KlasaCzesci3 = static_cast<std::uint8_t>(opis.KodyRodzaju[5] & 0xFF);
    }
    if (!nowe) continue;
    r.MiejsceObciazenia = 1;
    r.UgiecieGraniczne = 200;
    r.DlugoscKonstrukcyjna = p.DlugoscKonstrukcyjna;
    r.WspolczynnikLdL = 1.0;
    bool kwadrat = ksztalt == 0 && opis.TekstyWymiarow[2].Tekst() == opis.TekstyWymiarow[3].Tekst();
    r.DlugoscZwichrzenia = (kwadrat || ksztalt == 1 || ksztalt == 5 || ksztalt == 6) ? 0.0 : -1.0;
  }
  d.DaneDrewna = std::move(dane);
  return true;
}

bool ZapiszDaneDrewna(Wyniki& w) {
  return w.Plik("DDR", sizeof(TDaneDrewna)).ZapiszWszystkie(w.Drewno.DaneDrewna) == StanPliku::Ok;
}

bool CzytajWytrzymalosciDrewna(Wyniki& w) {
  TWytrzymalosciDrewna r{};
  const PlikZadania din = w.Plik("DIN", sizeof(TWytrzymalosciDrewna));
  if (din.Czytaj(0, r) != StanPliku::Ok) return false;
  // Strengths that are no numbers: a damaged file, said with its name.
  if (!std::isfinite(r.ftk) || !std::isfinite(r.fck) || !std::isfinite(r.fmk) || !std::isfinite(r.fvk)) {
    static_cast<void>(OdczytUdany(w, din, StanPliku::Zniszczony));  // its message only
    return false;
  }
  w.Drewno.WytrzymalosciDrewna = r;
  return true;
}

bool ZapiszWytrzymalosciDrewna(Wyniki& w, double ftk, double fck, double fmk, double fvk) {
  TWytrzymalosciDrewna r{};
  r.ftk = ftk;
  r.fck = fck;
  r.fmk = fmk;
  r.fvk = fvk;
  w.Drewno.WytrzymalosciDrewna = r;
  return w.Plik("DIN", sizeof(TWytrzymalosciDrewna)).ZapiszWszystkie(std::vector<TWytrzymalosciDrewna>{r}) ==
         StanPliku::Ok;
}

double PropozycjaKmod(const Wyniki& w, const std::vector<TSchematObciazen>& rekordy) {
  int najdluzsza = 0;
  for (const TSchematObciazen& r : rekordy) najdluzsza = std::max<int>(najdluzsza, r.KlasaTrwania);
  return TablicaKmod(KlasaUzytkowania(w), std::min(najdluzsza, 4));
}

bool PokazDokumentacjeDrewna(Wyniki& w, const std::string& podpis) { return CzytajAnalizeDokumentacji(w, "WDR", podpis); }

bool KlasyTrwaniaZRekordow(Wyniki& w, const std::vector<TSchematObciazen>& rekordy) {
  TStanDrewna& d = w.Drewno;
  d.KlasyTrwaniaWariantow.assign(rekordy.size(), 0);
  bool blad = false;
  for (std::size_t i = 0; i < rekordy.size(); ++i) {
    const TSchematObciazen& r = rekordy[i];
    d.KlasyTrwaniaWariantow[i] = r.KlasaTrwania;
    if (r.Atrybut == 0) continue;
    const bool stale = r.Atrybut == 1 || r.Atrybut == 10;
    if (r.KlasaTrwania > 4 || (stale && r.KlasaTrwania != 0) || (!stale && r.KlasaTrwania == 0)) blad = true;
  }
  return blad;
}

bool UsunDaneDrewna(Wyniki& w, bool zapytaj) {
  if (zapytaj && !Komunikat(w, "PYTANIE", "Usunąć wszystkie dane", "z wymiarowania drewna", "Tak", "Nie")) return false;
  TNaglowekZadania& n = w.NaglowekZadania;
  BajtNaglowka(n, OgKlasaUzytkowania) = 0;
  UstawWariantDrewnaNaglowka(n, 0);
  BajtNaglowka(n, OgObwiedniaDrewna) = 0;
  BajtNaglowka(n, OgMnoznikWariantu) = 0;
  ZapiszNaglowekZadania(w);
  std::vector<TSchematObciazen> war;
  PlikZadania plikWar = w.Plik("WAR", sizeof(TSchematObciazen));
  if (plikWar.CzytajWszystkie(war) == StanPliku::Ok && !war.empty()) {
    for (TSchematObciazen& r : war) {
      r.WymiarowanieDrewna = 0;
      r.KlasaTrwania = 0;
      r.Psi.Ustaw("");
    }
    static_cast<void>(ZapisUdany(w, plikWar, plikWar.ZapiszWszystkie(war)));  // its message is shown
  }
  for (const char* ext : {"DDR", "DIN", "WDR"}) static_cast<void>(UsunPlik(w, w.Plik(ext, 1)));  // its message is shown
  w.Drewno.DaneDrewna.clear();
  w.Drewno.TrybDrewna = false;
  if (w.Drewno.Okno.Odrysuj) w.Drewno.Okno.Odrysuj();
  return true;
}

}  // namespace qd6::wyniki
