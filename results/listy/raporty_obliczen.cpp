#include "results/listy/raporty_obliczen.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "common/liczby.h"
#include "common/plik_tekstowy.h"
#include "common/rekordy_przekroju.h"
#include "common/zadanie.h"
#include "platform/pliki.h"
#include "results/listy/okno_listy.h"

namespace qd6::wyniki {

namespace {

using Komorki = std::vector<std::string>;

// The next field of a line from position k, past the blanks before it; k
// is left just behind it.
std::string NastepnePole(const std::string& linia, std::size_t& k) {
  while (k < linia.size() && linia[k] == ' ') ++k;
  const std::size_t od = k;
  while (k < linia.size() && linia[k] != ' ') ++k;
  return linia.substr(od, k - od);
}

std::string Komorka(const Wyniki& w, double x) {
  return " " + FormatujLiczbe(w.Liczby, w.NaglowekZadania.MiejscaListy, x);
}

}  // namespace

void BudujListeCzestosci(const Wyniki& w, const std::vector<std::string>& itd, TLista& l) {
  const TNaglowekZadania& h = w.NaglowekZadania;
  l.Naglowki.fill("");
  l.Naglowki[0] = "Nr";
  l.Naglowki[1] = " w[1/s]";
  l.Naglowki[2] = " f[Hz]";
  l.Naglowki[3] = " T[sek]";
  l.Naglowki[4] = " Błąd[%]";
  const std::size_t n = std::min<std::size_t>(itd.size(), h.LiczbaCzestosci);
  std::vector<Komorki> linie;
  for (std::size_t i = 0; i < n; ++i) {
    std::size_t k = 0;
    const std::string pierwsze = NastepnePole(itd[i], k), drugie = NastepnePole(itd[i], k);
    const double omega = TekstNaLiczbe(w.Liczby, pierwsze);
    const double blad = TekstNaLiczbe(w.Liczby, drugie);
    const double dwaPi = 2 * std::numbers::pi;
    // A mode of no stiffness has no period: its cell says so by a dash.
    linie.push_back({" " + std::to_string(i + 1), Komorka(w, omega), Komorka(w, omega / dwaPi),
                     omega > 0 ? Komorka(w, dwaPi / omega) : std::string(" -"), Komorka(w, blad)});
  }
  UlozKomorkiListy(l, 5, linie);
  l.EtykietaIter = "Liczba wykonanych iteracji: " + std::to_string(h.CzestosciSolvera);
  l.EtykietaBlad = "Założona dokładność obliczeń: " + FormatujWartosc(w.Liczby, 0, 4, 4, h.DokladnoscCzestosci) + "%";
  l.EtykietaCzas.clear();
}

std::string TekstCzasuRaportu(std::int32_t s) {
  if (s <= 0) return "Brak zapisu czasu obliczeń";
  const std::string t = "Czas obliczeń: ";
  if (s < 60) return t + std::to_string(s) + " sek.";
  if (s < 3600) return t + std::to_string(s / 60) + ":" + std::to_string(s % 60) + " min.";
  return t + std::to_string(s / 3600) + ":" + std::to_string((s % 3600) / 60) + " godz.";
}

void BudujListeIteracji(const Wyniki& w, const std::vector<std::string>& ite, TLista& l) {
  const TNaglowekZadania& h = w.NaglowekZadania;
  const std::size_t n = std::min<std::size_t>(ite.size(), static_cast<std::size_t>(std::max(0, w.LiczbaBazowych())));
  std::vector<Komorki> linie;
  std::size_t uwagi = 0;
  for (std::size_t i = 0; i < n; ++i) {
    // The first field (the run's pass) is skipped; after the difference one
    // blank, then the remark to the end of the line.
    const std::string& s = ite[i];
    std::size_t k = 0;
    std::string pola[3];
    for (std::string& p : pola) p = NastepnePole(s, k);
    std::string uwaga = k + 1 < s.size() ? s.substr(k + 1) : std::string();
    const double iteracje = std::round(TekstNaLiczbe(w.Liczby, pola[1]));
    Komorki c{" " + std::to_string(i + 1), " " + FormatujWartosc(w.Liczby, 2, 4, 0, iteracje),
              Komorka(w, TekstNaLiczbe(w.Liczby, pola[2]))};
    if (!uwaga.empty()) c.push_back(" " + uwaga);
    uwagi = std::max(uwagi, uwaga.size());
    linie.push_back(std::move(c));
  }
  l.Naglowki.fill("");
  l.Naglowki[0] = " Lp";
  l.Naglowki[1] = " iteracji";
  l.Naglowki[2] = " Błąd[%]";
  const int kolumny = uwagi >= 2 ? 4 : 3;
  if (kolumny == 4) l.Naglowki[3] = " Optymalnie";
  // A remark of one character is no column of its own.
  if (kolumny == 3)
    for (Komorki& c : linie) c.resize(3);
  UlozKomorkiListy(l, kolumny, linie);
  l.EtykietaCzas = TekstCzasuRaportu(h.Solver220);
  l.EtykietaIter = "Maks.liczba iteracji: " + std::to_string(h.LiczbaIteracji);
  l.EtykietaBlad = "Dokładność: " + FormatujWartosc(w.Liczby, 0, 4, 4, h.DokladnoscIteracji) + "%";
}

void PokazDaneOIteracjach(Wyniki& w, bool dynamika) {
  const std::string ext = dynamika ? "ITD" : "ITE";
  const std::string sciezka = w.Sciezka(ext);
  std::vector<std::string> linie;
  if (!platform::FileExists(sciezka)) {
    Komunikat(w, "BŁĄD", "Brak pliku: " + w.NazwaZadania + "." + ext);
    return;
  }
  if (!CzytajPlikTekstowy(sciezka, linie)) {
    Komunikat(w, "BŁĄD", "Zadanie zniszczone", w.NazwaZadania + "." + ext);
    return;
  }
  TFormListy f(w, [&w, &linie, dynamika](TLista& l) {
    if (dynamika) {
      BudujListeCzestosci(w, linie, l);
      l.Tytul = "Częstości drgań własnych";
    } else {
      BudujListeIteracji(w, linie, l);
      l.Tytul = "Dane o iteracjach";
    }
  });
  f.CheckBoxNumery.SetVisible(false);
  f.ShowModal();
}

void BudujListePrzekrojow(const Wyniki& w, const std::vector<std::int32_t>& numery, TLista& l) {
  std::vector<std::vector<std::string>> linie;
  bool rodzaj2 = false;
  for (std::size_t i = 0; i < numery.size(); ++i) {
    const std::int32_t n = numery[i];
    // The section's description file: the task's name with the number as
    // its extension ("Zad.007"); a file that cannot be read leaves the
    // description empty.
    const std::string nazwa = NazwaPlikuNumerowana(w.NazwaZadania, n);
    std::vector<TRekordPrzekrojuPlik> rekordy;
    std::string opis;
    if (w.Plik(nazwa.substr(nazwa.rfind('.') + 1), sizeof(TRekordPrzekrojuPlik)).CzytajWszystkie(rekordy) == StanPliku::Ok &&
        !rekordy.empty()) {
      opis = rekordy[0].Parametry.Opis.Tekst();
      if (rekordy[0].RodzajPrzekroju() == StronaPrzekroju::Giete) rodzaj2 = true;
    }
    linie.push_back({" " + std::to_string(i + 1), " " + std::to_string(n), " " + opis});
  }
  l.Naglowki.fill("");
  l.Naglowki[0] = " Lp";
  l.Naglowki[1] = " Nr";
  l.Naglowki[2] = " Opis";
  std::array<bool, 12> doLewej{};
  doLewej[2] = true;
  UlozKomorkiListy(l, 3, linie, {}, doLewej);
  l.DwieListy = false;
  if (rodzaj2) {
    l.Max.push_back("");
    l.Max.push_back("  Można spróbować");
    l.Max.push_back("  zadać na nowo");
  }
}

void PokazListePrzekrojow(Wyniki& w, const std::string& tytul, const std::vector<std::int32_t>& numery) {
  TFormListy f(w, [&](TLista& l) {
    BudujListePrzekrojow(w, numery, l);
    l.Tytul = tytul;
  });
  f.CheckBoxNumery.SetVisible(false);
  f.ShowModal();
}

}  // namespace qd6::wyniki
