#include "results/design/stal/stal_dane.h"

#include <algorithm>
#include <cmath>

#include "common/bufor_listy.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/plik_tekstowy.h"
#include "platform/pliki.h"
#include "results/design/stal/stal_wytrzymalosci.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

double RekordStali::Ugiecie(const Wyniki& w) const { return pn ? pn->Ugiecie : TekstNaLiczbe(w.Liczby, en->Ugiecie.Tekst()); }

double RekordStali::RozstawZeber(const Wyniki& w) const {
  return pn ? std::fabs(pn->RozstawZeber) : std::fabs(TekstNaLiczbe(w.Liczby, en->RozstawZeber.Tekst()));
}

bool RekordStali::BezZeber() const { return pn ? !(pn->RozstawZeber > 0) : en->RozstawZeber.dlugosc == 0; }

double RekordStali::Oslabienie(const Wyniki& w) const { return pn ? pn->Oslabienie : TekstNaLiczbe(w.Liczby, en->Oslabienie.Tekst()); }

double RekordStali::DlugoscZwichrzenia(const Wyniki& w) const {
  return pn ? pn->DlugoscZwichrzenia : TekstNaLiczbe(w.Liczby, en->DlugoscZwichrzenia.Tekst());
}

double RekordStali::WytrzymaloscUzytkownika(const Wyniki& w) const {
  return pn ? pn->WytrzymaloscUzytkownika : TekstNaLiczbe(w.Liczby, en->Fy.Tekst());
}

double RekordStali::GammaM(const Wyniki& w, int n) const {
  if (!en) return 1.0;
  const ShortString<4>& t = n == 0 ? en->GammaM0 : n == 1 ? en->GammaM1 : en->GammaM2;
  const double g = TekstNaLiczbe(w.Liczby, t.Tekst());
  return g > 0 ? g : 1.0;
}

RekordStali Rekord(TStanStali& s, std::int32_t pret) {
  RekordStali r;
  if (pret < 1) return r;
  const std::size_t i = static_cast<std::size_t>(pret - 1);
  if (s.NormaStaliEN) {
    if (i < s.DaneStaliEN.size()) r.en = &s.DaneStaliEN[i];
  } else if (i < s.DaneStaliPN.size()) {
    r.pn = &s.DaneStaliPN[i];
  }
  return r;
}

bool SaDaneStali(const TStanStali& s, std::int32_t liczbaPretow) {
  const std::size_t n = s.NormaStaliEN ? s.DaneStaliEN.size() : s.DaneStaliPN.size();
  return n > 0 && n == static_cast<std::size_t>(std::max(0, liczbaPretow));
}

TDaneStaliPN DomyslnyRekordPN(const TStanStali& s, int gatunek) {
  TDaneStaliPN r{};
  r.Gatunek = static_cast<std::uint8_t>(gatunek);
  r.RezerwaPlastyczna = 1;
  r.ZimnoGiety = GatunekWalcowanyNaZimno(gatunek) || (gatunek == GatunekInnyPN && s.DaneStaliUzytkownika.Zimno);
  r.Ugiecie = 350;
  r.WytrzymaloscUzytkownika = gatunek == GatunekInnyPN ? s.DaneStaliUzytkownika.fd : 0.0;
  r.DlugoscZwichrzenia = -1.0;
  return r;
}

TDaneStaliEN DomyslnyRekordEN(const TStanStali& s, int gatunek, const std::string& m0, const std::string& m1,
                              const std::string& m2) {
  TDaneStaliEN r{};
  r.Gatunek = static_cast<std::uint8_t>(gatunek);
  r.RezerwaPlastyczna = 1;
  const bool inna = gatunek == GatunekInnyEN;
  r.ZimnoGiety = inna && s.DaneStaliUzytkownika.Zimno;
  r.Opis.Ustaw(inna ? s.DaneStaliUzytkownika.Opis : NazwaGatunkuStaliEN(s, gatunek));
  if (inna) {
    r.Fy.Ustaw(s.DaneStaliUzytkownika.Fy);
    r.Fu.Ustaw(s.DaneStaliUzytkownika.Fu);
  }
  r.Ugiecie.Ustaw("350");
  r.Oslabienie.Ustaw("0");
  r.GammaM0.Ustaw(m0);
  r.GammaM1.Ustaw(m1);
  r.GammaM2.Ustaw(m2);
  r.RozstawZeber.Ustaw("0");
  r.DlugoscZwichrzenia.Ustaw("-1");
  return r;
}

void UstawDomyslneDaneStali(Wyniki& w, const std::string& m0, const std::string& m1, const std::string& m2) {
  TStanStali& s = w.Stal;
  const std::size_t n = static_cast<std::size_t>(std::max(0, w.LiczbaPretow()));
  const int gatunek = BajtNaglowka(w.NaglowekZadania, OgGatunekStali);
  if (s.NormaStaliEN) {
    if (s.DaneStaliEN.empty()) s.DaneStaliEN.assign(n, DomyslnyRekordEN(s, gatunek, m0, m1, m2));
  } else if (s.DaneStaliPN.empty()) {
    s.DaneStaliPN.assign(n, DomyslnyRekordPN(s, gatunek));
  }
}

void CzytajDaneStali(Wyniki& w) {
  TStanStali& s = w.Stal;
  const PlikZadania dst = w.Plik("DST", sizeof(TDaneStaliPN));
  const PlikZadania dse = w.Plik("DSE", sizeof(TDaneStaliEN));
  if (dst.Istnieje()) {
    std::vector<TDaneStaliPN> r;
    static_cast<void>(CzytajPlik(w, dst, r));  // its message is shown
    bool zniszczony = false;
    for (const TDaneStaliPN& d : r)
      if (d.Gatunek > GatunekInnyPN) zniszczony = true;
    // A real that is no finite number (a damaged record): the records are
    // not used, after the message that names the file; the file stays for
    // the design to write anew.
    const bool liczby = std::all_of(r.begin(), r.end(), [](const TDaneStaliPN& d) {
      return std::isfinite(d.WytrzymaloscUzytkownika) && std::isfinite(d.RozstawZeber) &&
             std::isfinite(d.Oslabienie) && std::isfinite(d.DlugoscZwichrzenia);
    });
    if (!zniszczony && !liczby) {
      static_cast<void>(OdczytUdany(w, dst, StanPliku::Zniszczony));  // its message only
      r.clear();
    }
    if (zniszczony) {
      static_cast<void>(UsunPlik(w, dst));  // its message is shown
      static_cast<void>(UsunPlik(w, dse));  // its message is shown
      s.DaneStaliPN.clear();
      s.DaneStaliEN.clear();
    } else if (s.DaneStaliPN.empty()) {
      s.DaneStaliPN = r;
    }
  }
  if (s.NormaStaliEN && s.DaneStaliEN.empty() && dse.Istnieje()) {
    std::vector<TDaneStaliEN> r;
    static_cast<void>(CzytajPlik(w, dse, r));  // its message is shown
    bool zniszczony = false;
    for (const TDaneStaliEN& d : r)
      if (d.Gatunek > GatunekInnyEN) zniszczony = true;
    if (zniszczony)
      static_cast<void>(UsunPlik(w, dse));  // its message is shown
    else
      s.DaneStaliEN = r;
  }
  // Records of a file that does not match the bars would be matched to the
  // wrong bars: they are not used.
  const std::size_t n = static_cast<std::size_t>(std::max(0, w.LiczbaPretow()));
  if (s.DaneStaliPN.size() != n) s.DaneStaliPN.clear();
  if (s.DaneStaliEN.size() != n) s.DaneStaliEN.clear();
}

bool ZapiszDaneStali(Wyniki& w) {
  TStanStali& s = w.Stal;
  if (s.NormaStaliEN)
    return w.Plik("DSE", sizeof(TDaneStaliEN)).ZapiszWszystkie(s.DaneStaliEN) == StanPliku::Ok;
  std::vector<TDaneStaliPN> r = s.DaneStaliPN;
  r.resize(static_cast<std::size_t>(std::max(0, w.LiczbaPretow())), DomyslnyRekordPN(s, 0));
  return w.Plik("DST", sizeof(TDaneStaliPN)).ZapiszWszystkie(r) == StanPliku::Ok;
}

bool ZapiszDaneWymiarowania(Wyniki& w) {
  TStanStali& s = w.Stal;
  if (s.DaneStaliPN.empty()) return true;
  const PlikZadania dst = w.Plik("DST", sizeof(TDaneStaliPN));
  const std::size_t n = std::min(s.DaneStaliPN.size(), static_cast<std::size_t>(std::max(0, w.LiczbaPretow())));
  bool ok = true;
  for (std::size_t i = 0; i < n && ok; ++i)
    ok = dst.ZapiszRekordSurowy(static_cast<std::int64_t>(i), &s.DaneStaliPN[i]) == StanPliku::Ok;
  s.DaneStaliPN.clear();
  if (!ok) Komunikat(w, "BŁĄD", "Błąd zapisu pliku", w.NazwaZadania + ".DST");
  return ok;
}

bool ZapiszBelki(Wyniki& w) {
  return PrzepiszDoBelek(w, [](TPret& zapis, const TPret& pret) { zapis.Przekroj = pret.Przekroj; });
}

void UsunNiezgodneDaneStali(Wyniki& w) {
  const std::int64_t n = std::max(0, w.LiczbaPretow());
  for (const auto& [ext, rozmiar] : {std::pair<const char*, std::size_t>{"DST", sizeof(TDaneStaliPN)},
                                      std::pair<const char*, std::size_t>{"DSE", sizeof(TDaneStaliEN)}}) {
    const PlikZadania p = w.Plik(ext, rozmiar);
    std::int64_t k = 0;
    const StanPliku st = p.LiczbaRekordow(k);
    if (st != StanPliku::Brak && (st != StanPliku::Ok || k != n)) static_cast<void>(UsunPlik(w, p));  // its message is shown
  }
}

std::string LiniaZmianyPrzekroju(std::int32_t pret, std::int32_t przekroj, const std::string& nazwa,
                                 const std::string& wytezeniePrzekroju, const std::string& wytezenieElementu,
                                 const std::string& ugiecie, const std::string& smuklosc) {
  return "Pręt: " + std::to_string(pret) + ", Przekrój: " + std::to_string(przekroj) + "." + nazwa +
         " (Nośność: " + wytezeniePrzekroju + "/" + wytezenieElementu + " " + ugiecie + " SmukłoŚć: " + smuklosc +
         ")";
}

bool ZapiszZmianePrzekroju(const Wyniki& w, const std::string& rozszerzenie, const std::string& linia, bool odNowa) {
  const std::string sciezka = w.Sciezka(rozszerzenie);
  const std::string tytul = " Zadanie: " + w.NaglowekZadania.Temat.Tekst();
  if (odNowa || !platform::FileExists(sciezka)) return ZapiszPlikTekstowy(sciezka, {tytul, linia});
  return DopiszPlikTekstowy(sciezka, {linia});
}

bool CzytajMiejsceStalPow(const Wyniki& w, std::int32_t miejsce, TDaneStaliPowloki& r) {
  r = TDaneStaliPowloki{};
  const std::int64_t nr = miejsce <= 0 ? 0 : miejsce - 1;
  const PlikZadania stp = w.Plik("STP", sizeof(TDaneStaliPowloki));
  if (stp.Czytaj(nr, r) != StanPliku::Ok) return false;
  // A place whose reals are no numbers: a damaged file, said with its name;
  // the place reads as an empty one.
  if (!std::isfinite(r.Fy) || !std::isfinite(r.Mnoznik) || !std::isfinite(r.GammaM0)) {
    static_cast<void>(OdczytUdany(w, stp, StanPliku::Zniszczony));  // its message only
    r = TDaneStaliPowloki{};
    return false;
  }
  return true;
}

bool ZapiszMiejsceStalPow(const Wyniki& w, std::int32_t miejsce, const TDaneStaliPowloki& r) {
  const PlikZadania stp = w.Plik("STP", sizeof(TDaneStaliPowloki));
  std::int64_t n = 0;
  static_cast<void>(OdczytUdany(w, stp, stp.LiczbaRekordow(n)));  // its message is shown
  std::int64_t nr = miejsce <= 0 ? 0 : miejsce - 1;
  if (nr > n) nr = n;
  return stp.ZapiszRekordSurowy(nr, &r) == StanPliku::Ok;
}

}  // namespace qd6::wyniki
