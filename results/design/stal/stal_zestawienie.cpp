#include "results/design/stal/stal_zestawienie.h"

#include <algorithm>
#include <cstdlib>

#include "common/bufor_listy.h"
#include "common/liczby.h"
#include "common/plik_tekstowy.h"
#include "common/rekordy_modelu.h"
#include "results/design/stal/stal_dane.h"
#include "results/design/stal/stal_forma_zestawienie.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

bool Zawiera(const std::string& t, const char* c) { return t.find(c) != std::string::npos; }

// The number after the first "=" of a line (0 without one).
double PoRownosci(const Wyniki& w, const std::string& t, std::size_t od = 0) {
  const std::size_t r = t.find('=', od);
  return r == std::string::npos ? 0.0 : TekstNaLiczbe(w.Liczby, t.substr(r + 1));
}

// A line of the utilisation blocks: indented (its second character a blank)
// or holding a comparison.
bool WierszBloku(const std::string& t) {
  return (t.size() > 1 && t[1] == ' ') || Zawiera(t, "<") || Zawiera(t, ">");
}

TWierszZestawieniaStali CzytajBlok(const Wyniki& w, const std::vector<std::string>& linie, std::size_t& i, const TKolumnyZestawienia& k,
                                   const std::vector<TPrzekroj>& prz) {
  TWierszZestawieniaStali r;
  auto koniec = [&] { return i >= linie.size() || (!linie[i].empty() && linie[i][0] == '='); };
  if (!koniec()) ++i;  // the title
  if (!koniec()) {
    if (k[3] || k[4]) r.Dlugosc = PoRownosci(w, linie[i]);
    ++i;
  }
  while (!koniec() && !Zawiera(linie[i], "nr:")) ++i;
  if (!koniec()) {
    const std::string& t = linie[i];
    const std::string reszta = t.substr(t.find("nr:") + 3);
    const std::int32_t nr = static_cast<std::int32_t>(std::atoi(reszta.c_str()));
    if (k[0]) r.Przekroj = nr;
    const std::size_t a = reszta.find('('), b = reszta.find(')', a == std::string::npos ? 0 : a);
    if (k[1] && a != std::string::npos && b != std::string::npos) r.Opis = PierwszeZnaki(reszta.substr(a + 1, b - a - 1), 20);
    if (k[4] && nr >= 1 && nr <= static_cast<std::int32_t>(prz.size())) r.Masa = r.Dlugosc * prz[nr - 1].A * 0.785;
    if (!k[3]) r.Dlugosc = 0;
    ++i;
    if (!koniec()) {
      const std::size_t d = linie[i].find(':');
      if (k[2] && d != std::string::npos) {
        std::string g = linie[i].substr(d + 1);
        while (!g.empty() && g.front() == ' ') g.erase(0, 1);
        while (!g.empty() && g.back() == ' ') g.pop_back();
        r.Gatunek = PierwszeZnaki(g, 20);
      }
      ++i;
    }
  }
  int blok = 0;  // 1 section, 2 member
  for (; !koniec(); ++i) {
    const std::string& t = linie[i];
    if (Zawiera(t, "STRZAŁKA UGIĘCIA") || Zawiera(t, "UGIĘCIE WSPORNIKA")) {
      if (i + 1 < linie.size() && k[8]) {
        const std::string& f = linie[i + 1];
        r.Ugiecie = f.size() > 5 ? TekstNaLiczbe(w.Liczby, f.substr(5)) : 0;
        if (Zawiera(f, "ZA DUŻO")) r.Ugiecie = -r.Ugiecie;
      }
      continue;
    }
    if (Zawiera(t, "Smukłość pręta") && k[5]) {
      const std::size_t p = t.find('=');
      double a = PoRownosci(w, t), b = 0;
      if (p != std::string::npos && t.find('=', p + 1) != std::string::npos) b = PoRownosci(w, t, p + 1);
      r.Smuklosc = std::max(a, b);
      continue;
    }
    if (Zawiera(t, "STOPIEŃ WYKORZYSTANIA NOŚNOŚCI PRZEKROJU")) {
      blok = 1;
      continue;
    }
    if (Zawiera(t, "STOPIEŃ WYKORZYSTANIA NOŚNOŚCI ELEMENTU")) {
      blok = 2;
      continue;
    }
    if (blok == 0) continue;
    if (!WierszBloku(t)) {
      blok = 0;
      continue;
    }
    if (!(Zawiera(t, "<") || Zawiera(t, ">"))) continue;
    const double v = PoRownosci(w, t);
    if (blok == 1 && k[6]) r.WytezeniePrzekroju = std::max(r.WytezeniePrzekroju, v);
    if (blok == 2 && k[7]) r.WytezenieElementu = std::max(r.WytezenieElementu, v);
  }
  if (k[7] && r.WytezeniePrzekroju >= r.WytezenieElementu) r.WytezenieElementu = r.WytezeniePrzekroju;
  return r;
}

}  // namespace

std::vector<TWierszZestawieniaStali> WierszeZestawieniaStali(const Wyniki& w, const std::vector<bool>& wybrane,
                                                              const TKolumnyZestawienia& kolumny) {
  std::vector<TWierszZestawieniaStali> wiersze;
  std::vector<std::string> linie;
  if (!CzytajPlikTekstowy(w.Sciezka("WST"), linie)) return wiersze;
  std::vector<TPrzekroj> prz;
  static_cast<void>(CzytajPlik(w, w.Plik("PRZ", sizeof(TPrzekroj)), prz));  // its message is shown
  std::size_t i = 1;
  for (std::size_t a = 0; a < wybrane.size() && i < linie.size(); ++a) {
    if (wybrane[a]) {
      TWierszZestawieniaStali r = CzytajBlok(w, linie, i, kolumny, prz);
      r.Analiza = static_cast<std::int32_t>(a + 1);
      wiersze.push_back(r);
    } else {
      while (i < linie.size() && !(!linie[i].empty() && linie[i][0] == '=')) ++i;
    }
    ++i;  // past the separator that closes the analysis
  }
  return wiersze;
}

bool PokazDokumentacjeAnalizy(Wyniki& w, const std::string& pozycjaMenu) {
  if (!CzytajAnalizeDokumentacji(w, "WST", pozycjaMenu)) return false;
  if (w.Stal.Okno.PokazListeRaportu)
    w.Stal.Okno.PokazListeRaportu("Wymiarowanie stalowego elementu", NumerAnalizy(pozycjaMenu));
  // The window may have deleted the design.
  w.Stal.ListaWymiarowania = PozycjeDokumentacji(w, "WST");
  return true;
}

void ZestawienieStali(Wyniki& w) {
  TStanStali& s = w.Stal;
  if (s.Okno.UstawDostepPrzyciskow) s.Okno.UstawDostepPrzyciskow(false);
  std::vector<bool> wybrane;
  bool ok = false;
  {
    TFormProfilStali f(w);
    PrzygotujDialog(w, f);
    for (std::string p : PozycjeDokumentacji(w, "WST")) {
      p.erase(std::remove(p.begin(), p.end(), '&'), p.end());
      const int i = f.CheckListBox.Items().Add(p);
      f.CheckListBox.SetChecked(i, true);
    }
    for (int k = 0; k < 9; ++k) f.Kolumna(k).SetChecked(s.KolumnyZestawienia[k]);
    ok = f.ShowModal() == ui::mrOk;
    if (ok) {
      for (int k = 0; k < 9; ++k) s.KolumnyZestawienia[k] = f.Kolumna(k).Checked();
      for (int i = 0; i < f.CheckListBox.Items().Count(); ++i) wybrane.push_back(f.CheckListBox.Checked(i));
    }
    MiejsceDialogow(w) = ui::TPoint{f.Left(), f.Top()};
  }
  if (ok) {
    s.ZestawienieStaliWiersze = WierszeZestawieniaStali(w, wybrane, s.KolumnyZestawienia);
    if (s.Okno.PokazZestawienieStali) s.Okno.PokazZestawienieStali("Wymiarowanie stalowych prętów");
    s.ZestawienieStaliWiersze.clear();
    if (s.Okno.Odswiez) s.Okno.Odswiez();
  }
  if (s.Okno.UstawDostepPrzyciskow) s.Okno.UstawDostepPrzyciskow(true);
}

}  // namespace qd6::wyniki
