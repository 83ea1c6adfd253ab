// Saving, copying and printing a list, and the line printer.
#include "results/listy/wyjscie.h"

#include <algorithm>
#include <cmath>
#include <ctime>
#include <sstream>

#include "common/bufor_listy.h"
#include "komunikaty/okno_podpisu.h"
#include "komunikaty/okno_strony.h"
#include "common/plik_tekstowy.h"
#include "results/tlumaczenie.h"

namespace qd6::wyniki {
namespace {

// The variant or envelope part of a caption line; its words in the output
// language.
std::string Wariant(Wyniki& w, bool zNazwa) {
  const std::int32_t v = w.BiezacyWariant;
  const UstawieniaWynikow& m = w.Menu;
  auto T = [&w](const char* slowo) { return SlowoWyjscia(w, slowo); };
  if (v >= 1) {
    std::string s = "; " + T("wariant") + ": " + std::to_string(v) + " (";
    if (zNazwa && v <= static_cast<std::int32_t>(w.NazwyWariantow.size()) && !w.NazwyWariantow[v - 1].empty())
      s += w.NazwyWariantow[v - 1] + "-";
    return s + T(m.CharakterWar ? "charakterystyczne)" : "obliczeniowe)");
  }
  std::string s = "; " + T("obwiednia") + " ";
  if (m.SumujObw) s += T("przez sumowanie");
  else if (m.WyborKombEN) s += T("kombinacje EN");
  else if (m.AutomatEN) s += T("automat EN");
  else s += T("wybór ze stałych");
  return s + " (" + T((m.SumujObw || m.WyborObw) && m.CharakterObw ? "charakterystyczne)" : "obliczeniowe)");
}

std::string Dwucyfrowo(int x) { return (x < 10 ? "0" : "") + std::to_string(x); }

}  // namespace

std::string LiniaModulu(Wyniki& w) {
  const TypModeluZadania t = w.TypModelu();
  const char* modul = t <= TypModeluZadania::Rama3D ? "Varnel6 Pręty" : t == TypModeluZadania::OsiowaSymetria ? "Varnel6 Osiowa symetria" : t == TypModeluZadania::Tarcza ? "Varnel6 Tarcze"
                      : t == TypModeluZadania::Plyta ? "Varnel6 Płyty" : "Varnel6 Obiekty 3D";
  return std::string(modul) + "  " + SlowoWyjscia(w, "wersja") + " 6.24";
}

std::string NaglowekListy(Wyniki& w) {
  static const char* const typy[11] = {"Kratownica płaska", "Kratownica 3D", "Belka", "Rama płaska", "Ruszt",
                                       "Rama 3D", "Osiowa Symetria", "Tarcza", "Płyta", "Obiekt3D", ""};
  const std::time_t teraz = std::time(nullptr);
  std::tm t{};
  localtime_r(&teraz, &t);
  const int typ = w.TypModelu();
  auto T = [&w](const char* slowo) { return SlowoWyjscia(w, slowo); };
  return T("Data") + ": " + Dwucyfrowo(t.tm_mday) + "." + Dwucyfrowo(t.tm_mon + 1) + "." +
         std::to_string(t.tm_year + 1900) + "; " + T("Czas") + ": " + Dwucyfrowo(t.tm_hour) + ":" +
         Dwucyfrowo(t.tm_min) + ":" + Dwucyfrowo(t.tm_sec) + "; " + T("Zadanie") + ": " + w.NazwaZadania + "; " +
         T("Typ") + ": " + (typ >= 1 && typ <= 10 ? T(typy[typ - 1]) : std::string());
}

namespace {

// A heading right-aligned over its column; a heading wider than the
// column's values stands as it is.
std::string NaglowekKolumny(const TLista& l, int k) {
  const int braki = l.Szerokosci[k] - static_cast<int>(LiczbaZnakow(l.Naglowki[k]));
  return std::string(static_cast<std::size_t>(std::max(0, braki)), ' ') + l.Naglowki[k];
}

}  // namespace

std::string LiniaNaglowkowPliku(const TLista& l) {
  std::string s;
  for (int k = 0; k < 10; ++k)
    if (!l.Naglowki[k].empty()) s += NaglowekKolumny(l, k);
  return s;
}

std::string LiniaNaglowkowDruku(const TLista& l, bool ciag) {
  std::string s;
  for (int k = 0; k < 10; ++k) {
    std::string n = l.Naglowki[k];
    if (n.empty()) continue;
    if (n == " Atrybut") {
      s += " Atrybut";
      continue;
    }
    n = NaglowekKolumny(l, k);
    if (k == 0 && ciag) n.erase(0, 1);
    s += n;
  }
  return s;
}

std::string PodpisPliku(Wyniki& w, const TLista& l) {
  return SlowoWyjscia(w, l.Tytul) + (l.PelnaLista ? "; " : Wariant(w, false));
}
std::string PodpisDruku(Wyniki& w, const TLista& l) {
  return SlowoWyjscia(w, l.Tytul) + (l.PelnyTytul ? "" : Wariant(w, true));
}

std::vector<std::string> LinieZapisu(Wyniki& w, const TLista& l) {
  std::vector<std::string> v{LiniaModulu(w),
                             std::string(70, '-'),
                             NaglowekListy(w),
                             std::string(70, '-'),
                             SlowoWyjscia(w, "Opis") + ": " + w.NaglowekZadania.Temat.Tekst(),
                             PodpisPliku(w, l),
                             LiniaNaglowkowPliku(l)};
  v.insert(v.end(), l.Max.begin(), l.Max.end());
  if (l.DwieListy) {
    v.push_back("  Minimum");
    v.push_back(LiniaNaglowkowPliku(l));
    v.insert(v.end(), l.Min.begin(), l.Min.end());
  }
  return v;
}

bool ZapiszListeDoPliku(Wyniki& w, const TLista& l, const std::string& sciezka) {
  return ZapiszPlikTekstowy(sciezka, LinieZapisu(w, l));
}

std::string TekstSchowka(Wyniki& w, const TLista& l) {
  std::string s = SlowoWyjscia(w, l.Tytul) + "\r\n";
  std::string naglowki;
  for (int k = 0; k < l.LiczbaKolumn; ++k) naglowki += (k ? "\t" : "") + l.Naglowki[k];
  auto linie = [&](const std::vector<std::string>& v) {
    for (const std::string& x : v) {
      std::istringstream in(x);
      std::string slowo, linia;
      while (in >> slowo) linia += (linia.empty() ? "" : "\t") + slowo;
      s += linia + "\r\n";
    }
  };
  s += naglowki + "\r\n";
  linie(l.Max);
  if (l.DwieListy) {
    s += "Minimum\r\n" + naglowki + "\r\n";
    linie(l.Min);
  }
  return s;
}

// ---------------------------------------------------------------- the line printer

int LiniiStrony(const TNaglowekZadania& h) { return h.LiniiNaStronie > 0 ? h.LiniiNaStronie : 66; }

int NajmniejLiniiStrony(const TNaglowekZadania& h) { return 3 + 1 + (h.PierwszaStrona >= 0 ? 1 : 0); }

DrukarkaLinii::DrukarkaLinii(Wyniki& w, ui::Printer& p)
    : w_(w),
      druk_({w.Listy.LiczbaLiniiWBuforze, w.Listy.NowyDokumentDruku, w.Listy.StronaZakonczona, w.Listy.PikseleNaMm},
            w.NaglowekZadania, w.Rysunek.Drukarka, p, 66, PolozenieStopki::OdDolu) {
  druk_.NaglowekCiagu = [this] { return LinieNaglowka(true); };
}

bool DrukarkaLinii::NaglowekStrony(bool ciag, const TLista* l) {
  if (l) lista_ = l;
  return druk_.PoczatekStrony() && LinieNaglowka(ciag);
}

bool DrukarkaLinii::LinieNaglowka(bool ciag) {
  if (!Linia(LiniaModulu(w_), "Times New Roman", true)) return false;
  if (!Linia(std::string(140, '-'), "Times New Roman")) return false;
  if ((ciag || w_.Listy.OknoListyOtwarte) && lista_) return Linia(LiniaNaglowkowDruku(*lista_, true), "Courier New", true);
  return true;
}

bool DrukarkaLinii::Rysunek(bool tylkoModel) {
  TStanList& s = w_.Listy;
  if (!ui::GetPrinter().Printing()) return false;
  if (!w_.Okno.RysunekPodLinia) return true;
  const int wysokosc = w_.Okno.RysunekPodLinia(s.LiczbaLiniiWBuforze, tylkoModel);
  return druk_.Odstep(static_cast<int>(std::lround((wysokosc + 10) / 4.0)));
}

bool DrukujListe(Wyniki& w, const TLista& l) {
  TStanList& s = w.Listy;
  TNaglowekZadania& h = w.NaglowekZadania;
  ui::Printer& p = ui::GetPrinter();
  // Each page break would print only the next page's header, page after
  // page without end.
  if (LiniiStrony(h) < NajmniejLiniiStrony(h)) return false;
  DrukarkaLinii d(w, p);
  s.TrybWyjscia = 1;
  // Pictures of the drawing print pending on their page: that page ends
  // first, so that the list does not print over them. With HP4L the job
  // goes on with the list on its next page.
  StanStronyRysunkow& rysunki = w.Rysunek.Strona;
  if (rysunki.RysunkiNaStronie > 0 && p.Printing()) {
    OtoczenieWydruku o;
    o.Strona = &rysunki;
    o.Drukarka = w.Rysunek.Drukarka;
    ZamknijStrone(o, p);
    s.NowyDokumentDruku = !p.Printing();
    s.StronaZakonczona = false;
    s.LiczbaLiniiWBuforze = 0;
    if (p.Printing()) s.PikseleNaMm = static_cast<double>(p.PageWidth()) / std::max(1, w.Rysunek.Drukarka.PrintSkala);
  }
  rysunki.RysunkiNaStronie = 0;
  bool ok = NaglowekWydruku(w, d, &l);
  // "Rysunek": the picture under the list's header.
  if (ok && s.DrukujRysunekZListe) ok = d.Rysunek(s.RysunekTylkoModel);
  if (ok) ok = d.Linia("", "Times New Roman") && d.Linia(PodpisDruku(w, l), "Times New Roman") &&
               d.Linia("", "Times New Roman") && d.Linia(LiniaNaglowkowDruku(l, false), "Courier New", true);
  for (std::size_t i = 0; ok && i < l.Max.size(); ++i) ok = d.Linia(l.Max[i]);
  if (ok && l.DwieListy) {
    ok = d.Linia("", "Times New Roman") && d.Linia("  Minimum", "Times New Roman") && d.Linia("", "Times New Roman") &&
         d.Linia(LiniaNaglowkowDruku(l, true), "Courier New", true);
    for (std::size_t i = 0; ok && i < l.Min.size(); ++i) ok = d.Linia(l.Min[i]);
  }
  // The page ends (unless prints continue on it) and the header is written
  // back also when the lines failed half way.
  KoniecWydruku(w, d);
  s.TrybWyjscia = 0;
  return ok;
}

bool NaglowekWydruku(Wyniki& w, DrukarkaLinii& d, const TLista* l) {
  TStanList& s = w.Listy;
  const TNaglowekZadania& h = w.NaglowekZadania;
  if (h.BezNowejStrony != 0 && s.LiczbaLiniiWBuforze > 0 && ui::GetPrinter().Printing()) {
    d.UstawListe(l);
    return true;
  }
  s.LiczbaLiniiWBuforze = 0;
  bool ok = d.NaglowekStrony(false, l);
  if (ok && !h.BezNaglowkaListy) ok = d.Linia(NaglowekListy(w), "Times New Roman") && d.Linia(std::string(140, '-'), "Times New Roman");
  const std::string opis = s.OpisWydruku.empty() ? h.Temat.Tekst() : s.OpisWydruku;
  return ok && d.Linia(SlowoWyjscia(w, "Opis") + ": " + opis, "Times New Roman");
}

void KoniecWydruku(Wyniki& w, DrukarkaLinii& d) {
  TStanList& s = w.Listy;
  if (w.NaglowekZadania.BezNowejStrony == 0 && ui::GetPrinter().Printing()) {
    if (w.NaglowekZadania.PierwszaStrona >= 0) d.StopkaStrony();
    else if (s.LiczbaLiniiWBuforze > 0) d.KoniecStrony();
    s.LiczbaLiniiWBuforze = 0;
  }
  ZapiszNaglowekZadania(w);
}

}  // namespace qd6::wyniki
