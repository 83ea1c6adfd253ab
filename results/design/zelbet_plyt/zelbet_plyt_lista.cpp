// The reinforcement list and steel take-off, with the data headers of the
// listed sets.
#include "results/design/zelbet_plyt/zelbet_plyt_lista.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "common/klasy_betonu.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/plik_tekstowy.h"
#include "common/rekordy_obciazen.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_tablice.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/sily_plaskie.h"
#include "results/tlumaczenie.h"
#include "results/wyniki.h"

namespace qd6::wyniki {


std::string OpisMaterialu(Wyniki& w, const std::string& etykieta, const std::string& przyrostek) {
  return PrzetlumaczOpis(w, w.ZelbetPlyt.TlumaczOpisy, etykieta, przyrostek);
}

std::string TlumaczTekst(Wyniki& w, const std::string& tekst, const std::string& przyrostek) {
  return PrzetlumaczOpis(w, w.Rysunek.Cel != CelRysunku::Ekran, tekst, przyrostek);
}

namespace {

std::string L(Wyniki& w, const std::string& etykieta) { return OpisMaterialu(w, etykieta); }

std::string Dopelnij40(std::string t) {
  std::size_t n = LiczbaZnakow(t);
  while (n < 40) t += ' ', ++n;
  return t;
}
std::string Prawo(const std::string& t, std::size_t szer) {
  const std::size_t n = LiczbaZnakow(t);
  return n >= szer ? t : std::string(szer - n, ' ') + t;
}
std::string G2(const Wyniki& w, double x) { return FormatujWartosc(w.Liczby, 0, 2, 2, x); }
std::string Int(long long n) { return std::to_string(n); }
const std::string kKreski(70, '-');
const std::string kRowne(70, '=');

const char* const kEkspozycja[11] = {"X0", "XC1", "XC2", "XC3", "XC4", "XD1", "XD2", "XD3", "XS1", "XS2", "XS3"};
std::string Ekspozycja(int k) { return k >= 0 && k <= 10 ? kEkspozycja[k] : ""; }

std::string NazwaWariantu(Wyniki& w, std::int32_t v) {
  std::vector<TSchematObciazen> war;
  static_cast<void>(CzytajPlik(w, w.Plik("WAR", sizeof(TSchematObciazen)), war));  // its message is shown
  return v >= 1 && v <= static_cast<std::int32_t>(war.size()) ? war[v - 1].Nazwa.Tekst() : "";
}

// The state of one list: sums of the set in hand, totals, diameter lists.
struct Lista {
  std::array<double, 4> Req{}, Prov{}, Add{}, Need{};
  double Atot = 0, V = 0, Areq = 0, Aprov = 0, Areinf = 0;
  std::array<double, 4> Suma{};          // walls and plates: Req, Prov, Add, Need
  std::array<double, 4> SumaZginanie{};  // shells, bending state
  std::array<double, 4> SumaTarcza{};    // shells, membrane state
  std::vector<std::pair<double, double>> Srednice2, Srednice4;
  std::string Kier1, Kier2;
  TZbrojenieObszaru R{};
  bool en = false;

  void Zeruj() { Req = Prov = Add = Need = {}; }
  void Dodaj(std::array<double, 4>& cel, int warstwy) const {
    for (int j = 0; j < warstwy; ++j) {
      cel[0] += Req[j];
      cel[1] += Prov[j];
      cel[2] += Add[j];
      cel[3] += Need[j];
    }
  }
};

void SumujStalPunktu(Wyniki& w, Lista& l, const TZbrojeniePlyty& r, int warstwy, double A) {
  const TZbrojenieObszaru& m = w.ZelbetPlyt.AktualneDaneZelb;
  const double c = m.CiezarStaliInnej > 0 ? m.CiezarStaliInnej / 10000 : 0.00785;
  bool req = false, prov = false;
  auto& lista = warstwy == 2 ? l.Srednice2 : l.Srednice4;
  for (int j = 0; j < warstwy; ++j) {
    const double q = r.Pola[j], rr = r.Zadane[j], d = r.Srednice[j];
    if (q > 0) l.Req[j] += A * q * c, req = true;
    if (rr > 0) l.Prov[j] += A * rr * c, prov = true;
    if (q > 0 && rr > 0) l.Add[j] += A * (rr - q) * c;
    if (rr > 0)
      l.Need[j] += A * rr * c;
    else if (q > 0)
      l.Need[j] += A * q * c;
    if (q > 0 || rr > 0) {
      auto it = std::find_if(lista.begin(), lista.end(), [&](const auto& p) { return p.first == d; });
      if (it == lista.end()) {
        lista.push_back({d, 0.0});
        it = lista.end() - 1;
      }
      it->second += A * (rr > 0 ? rr : q) * c;
    }
  }
  if (req) l.Areq += A;
  if (prov) l.Aprov += A;
  if (req || prov) l.Areinf += A;
}

bool RozneSrednice(Wyniki& w, int j) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  for (const TZbrojeniePlyty& r : s.ZbrojenieWPunktach)
    if (r.Srednice[j] > 0 && r.Srednice[j] != s.AktualneDaneZelb.Srednica[j]) return true;
  return false;
}

std::string GatunekStali(const Lista& l, int j) {
  const int st = l.R.Stal[j];
  return (l.en ? "" : KlasaGatunkuPNB(st)) + NazwaGatunkuStali(l.en, st);
}

// The line of a block with its overload or no-reinforcement mark.
std::string ZnakWarstwy(Wyniki& w, const Lista& l, int j) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  if (s.WarstwaPrzeciazona[j]) return "         " + L(w, "STREFY PRZECIĄŻONE");
  if (l.Req[j] == 0 && l.Prov[j] == 0) return "         " + L(w, "Nie ma zbrojenia");
  return "";
}

void ListaStaliTarczy(Wyniki& w, const Lista& l) {
  for (int i = 0; i < 2; ++i) {
    DodajWierszListy(w.BuforListy, " " + kKreski);
    DodajWierszListy(w.BuforListy,
                     " " + L(w, "Zbrojenie dla kierunku") + " " + (i == 0 ? l.Kier1 : l.Kier2) + ZnakWarstwy(w, l, i));
    if (!(l.Req[i] > 0 || l.Prov[i] > 0)) continue;
    const std::string gat = l.en ? " " + L(w, "Gatunek stali") + ": " + GatunekStali(l, i)
                                 : " " + L(w, "Klasa/Gatunek stali") + ": " + GatunekStali(l, i);
    DodajWierszListy(w.BuforListy, Dopelnij40(gat) + L(w, "Napr.obliczeniowe") + " fyd: " + F(w, 0, l.R.Fyd[i]) + " MPa");
    const std::string fi = RozneSrednice(w, i) ? " " + L(w, "Różne średnice wkładek")
                                            : " " + L(w, "Średnica wkładki") + ": " + G4(w, l.R.Srednica[i]) + " mm";
    DodajWierszListy(w.BuforListy, Dopelnij40(fi) + L(w, "Masa stali"));
    const std::string ot = l.en ? "  " : " " + L(w, "Wielkość otuliny cmin") + ": " + G4(w, l.R.Otulina[i]) + " mm";
    DodajWierszListy(w.BuforListy, Dopelnij40(ot) + L(w, "niezbędnej") + ": " + F(w, 0, l.Req[i]) + "kg/");
    const std::string p40(40, ' ');
    if (l.Prov[i] > 0) DodajWierszListy(w.BuforListy, p40 + L(w, "Zbr.zadane") + ": " + F(w, 0, l.Prov[i]) + "kg");
    if (l.Add[i] > 0) DodajWierszListy(w.BuforListy, p40 + L(w, "Zbr.dodane") + ": " + F(w, 0, l.Add[i]) + "kg");
    if (l.Need[i] > 0) DodajWierszListy(w.BuforListy, p40 + L(w, "Zbr.potrzebne") + ": " + F(w, 0, l.Need[i]) + "kg");
  }
  DodajWierszListy(w.BuforListy, " " + kRowne);
}

void ListaStaliPlyty(Wyniki& w, const Lista& l, bool powloka) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  s.TlumaczOpisy = true;
  for (int j = 0; j < 4; ++j) {
    const std::string strona =
        powloka ? (j < 2 ? "na STRONIE(-)" : "na STRONIE(+)") : (j < 2 ? "DOLNE" : "GÓRNE");
    const std::string nazwa = j % 2 == 0 ? l.Kier1 : l.Kier2;
    DodajWierszListy(w.BuforListy, " " + kKreski);
    DodajWierszListy(w.BuforListy, " " + L(w, "Zbrojenie") + " " + L(w, strona) + " " + L(w, "dla kierunku") + " " +
                                       nazwa + ZnakWarstwy(w, l, j));
    if (!(l.Req[j] > 0 || l.Prov[j] > 0)) continue;
    DodajWierszListy(w.BuforListy, Dopelnij40(" " + L(w, "Klasa/Gatunek stali") + ": " + GatunekStali(l, j)) +
                                       L(w, "Napr.obliczeniowe") + " fyd: " + F(w, 0, l.R.Fyd[j]) + " MPa");
    const std::string fi = RozneSrednice(w, j) ? " " + L(w, "Różne średnice wkładek")
                                            : " " + L(w, "Średnica wkładki") + ": " + G4(w, l.R.Srednica[j]) + " mm";
    DodajWierszListy(w.BuforListy, Dopelnij40(fi) + L(w, "Masa stali"));
    DodajWierszListy(w.BuforListy, Dopelnij40(" " + L(w, "Wielkość otuliny") + ": " + G4(w, l.R.Otulina[j]) + " mm") +
                                       L(w, "Niezbędnej") + ": " + F(w, 0, l.Req[j]) + "kg");
    const std::string p40(40, ' ');
    if (l.Prov[j] > 0) DodajWierszListy(w.BuforListy, p40 + L(w, "dodane") + ": " + F(w, 0, l.Add[j]) + "kg");
    if (std::fabs(l.Need[j] - l.Req[j]) > 0.01)
      DodajWierszListy(w.BuforListy, p40 + L(w, "Zbrojenie zadane") + ": " + F(w, 0, l.Need[j]) + "kg");
  }
  DodajWierszListy(w.BuforListy, " " + kRowne);
  s.TlumaczOpisy = false;
}

void Zestawienie(Wyniki& w, const Lista& l, bool czteryWarstwy) {
  const auto& lista = czteryWarstwy ? l.Srednice4 : l.Srednice2;
  if (lista.empty()) return;
  DodajWierszListy(w.BuforListy, " ");
  DodajWierszListy(w.BuforListy,
                   " " + L(w, "Zestawienie stali") + ":  fi[mm]" + std::string(10, ' ') + L(w, "masa") + "[kg]");
  std::vector<std::pair<double, double>> posortowane = lista;
  std::stable_sort(posortowane.begin(), posortowane.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (const auto& [d, masa] : posortowane) {
    if (!czteryWarstwy) {
      DodajWierszListy(w.BuforListy, Prawo(G4(w, d), 23) + Prawo(F(w, 0, masa), 18));
      continue;
    }
    const std::string e = EtykietaSrednicy(l.en, NumerSrednicyPreta(l.en, d));
    const std::size_t p = e.find('/');
    if (p == std::string::npos) {
      DodajWierszListy(w.BuforListy, Prawo(e, 23) + Prawo(F(w, 0, masa), 18));
    } else {
      DodajWierszListy(w.BuforListy, Prawo(e.substr(0, p), 23) + Prawo(F(w, 0, masa / 2), 18));
      DodajWierszListy(w.BuforListy, Prawo(e.substr(p + 1), 23) + Prawo(F(w, 0, masa / 2), 18));
    }
  }
}

// The concrete class line of a header, then its second column.
std::string LiniaBetonu(Wyniki& w, const TZbrojenieObszaru& R, bool plyta) {
  const bool en = w.ZelbetPlyt.MaterialBetonEN;
  const std::string g = " " + L(w, "Gatunek betonu") + "      : ";
  if (en) return R.Beton < 15 ? g + "C" + EtykietaKlasyBetonu(true, R.Beton) : g + "Inny(" + G4(w, R.WytrzKlasy) + " MPa)";
  if (R.Beton < 10) return g + "B" + EtykietaKlasyBetonu(false, R.Beton);
  return g + "Inny(" + G4(w, plyta ? R.WytrzKlasy : R.Fcd) + " MPa)";
}

// fctk,0,05 of an EN set: 0,7·fctm of the set (EN 1992-1-1 table 3.1),
// except that a set holding its class's tabulated fctm shows the table's
// own rounded fctk,0,05 (C30/37: 2,0, not 0,7·2,9 = 2,03), the value its
// fctd was computed from.
double Fctk005Zestawu(const TZbrojenieObszaru& R) {
  const TWartosciBetonu t = WartosciBetonuEN(R.Fck);
  return std::fabs(t.Fctm - R.Fctm) < 1e-6 ? t.Fctk : 0.7 * R.Fctm;
}

void LiniaAlfa(Wyniki& w, const TZbrojenieObszaru& R) {
  TZbrojenieObszaru& M = w.ZelbetPlyt.AktualneDaneZelb;
  if (M.AlfaCC == 0) M.AlfaCC = 1;
  if (M.AlfaCT == 0) M.AlfaCT = 1;
  DodajWierszListy(w.BuforListy, std::string(40, ' ') + "Alfa cc/ct: " + F(w, 2, R.AlfaCC) + "/" + F(w, 2, R.AlfaCT));
}

std::string Sytuacja(Wyniki& w, const TZbrojenieObszaru& R) {
  return " " + L(w, "Sytuacja") + ": " +
         L(w, R.Sytuacja == 1 ? "Trwała i przejściowa" : (R.Sytuacja == 0 ? "Wyjątkowa" : "Pożarowa"));
}

void NaglowekZbrojeniaTarczy(Wyniki& w, const TZbrojenieObszaru& R, const std::string& d1, const std::string& d2) {
  const TZbrojenieObszaru& M = w.ZelbetPlyt.AktualneDaneZelb;
  const bool en = NormaENZelbetu(w);
  DodajWierszListy(w.BuforListy, R.Ekspert ? Dopelnij40(R.Opis.Tekst()) + L(w, "EKSPERTYZA") : R.Opis.Tekst());
  if (R.Wariant > 0) {
    DodajWierszListy(w.BuforListy,
                     " " + L(w, "Wariant") + ": " + Int(R.Wariant) + " (" + NazwaWariantu(w, R.Wariant) + ")");
  } else if (R.RodzajObwiedni >= 1 && R.RodzajObwiedni <= 4) {
    static const char* const k[4] = {"automat EN", "kombinacje EN", "przez sumowanie", "wybór ze stałych"};
    DodajWierszListy(w.BuforListy, " " + L(w, "Obwiednia") + ": " + L(w, k[R.RodzajObwiedni - 1]));
  }
  DodajWierszListy(w.BuforListy, Sytuacja(w, R));
  if (R.Wymuszenie) {
    DodajWierszListy(w.BuforListy, Dopelnij40(" " + L(w, "Wymuszenie") + ": " +
                                              L(w, R.WymuszenieZewnetrzne ? "Zewnętrzne" : "Wewnętrzne")) +
                                       L(w, "Rozwartość rysy") + (M.RysaGraniczna == 0 ? " : 0,3 mm" : " : 0,2 mm"));
    DodajWierszListy(w.BuforListy, " " + L(w, "Śred.wytrzym.betonu na rozciąganie w chwili zarysowania") + ": " +
                                       G4(w, M.FctEff) + " MPa");
  }
  DodajWierszListy(w.BuforListy,
                   " " + L(w, "Klasa ekspozycji") + ": " + Ekspozycja(en ? R.EkspozycjaTarczy : R.KlasaEkspozycji));
  if (en) {
    DodajWierszListy(
        w.BuforListy,
        Dopelnij40(" " + L(w, "Otulenie minimalne") + " Cmin: " + FormatujLiczbe(w.Liczby, 0, R.OtulinaMin[0]) + " mm") +
            L(w, "Otulenie nominalne") + " Cnom: " + FormatujLiczbe(w.Liczby, 0, R.OtulinaMin[1]) + " mm");
    DodajWierszListy(w.BuforListy, " ");
  }
  LiniaAlfa(w, R);
  DodajWierszListy(w.BuforListy,
                   Dopelnij40(LiniaBetonu(w, R, false)) + L(w, "Wytrzymałość") + " fcd: " + F(w, 2, R.Fcd) + " MPa");
  if (R.Wymuszenie) {
    static const char* const k[4] = {"kwarcytowe", "bazaltowe", "wapienne", "piaskowcowe"};
    const std::string kr = R.RodzajKruszywa <= 3 ? L(w, k[R.RodzajKruszywa]) : "";
    DodajWierszListy(w.BuforListy, Dopelnij40(" " + L(w, "Kruszywo") + " " + kr) + L(w, "Wytrzymałość") +
                                       " fct,eff:  " + F(w, 2, R.FctEff) + " MPa");
  }
  DodajWierszListy(w.BuforListy, Dopelnij40(" " + L(w, "Wsp.sprężystości") + " Ecm: " + F(w, 0, R.Ecm) + " MPa") +
                                     L(w, "Liczba Poisson`a") + ": " + F(w, 2, R.Poisson));
  DodajWierszListy(w.BuforListy, " ");
  DodajWierszListy(w.BuforListy,
                   Dopelnij40(" " + L(w, "Minimalne zbrojenie dla") + " " + d1 + ": " + G4(w, R.MinProcX) + "%") +
                       L(w, "Minimalne zbrojenie dla") + " " + d2 + ": " + G4(w, R.MinProcY) + "%");
  if (M.MinProcBetX > 0 || M.MinProcBetY > 0) {
    DodajWierszListy(w.BuforListy, " " + L(w, "Przyjęto warunek dla tarczy betonowej"));
    DodajWierszListy(w.BuforListy,
                     Dopelnij40(" " + L(w, "Minimalne zbrojenie dla") + " X: " + G2(w, R.MinProcBetX) + "%") +
                         L(w, "Minimalne zbrojenie dla") + " Y: " + G2(w, R.MinProcBetY) + "%");
  }
  DodajWierszListy(w.BuforListy, " ");
  if (en && R.RysaGora > 0)
    DodajWierszListy(w.BuforListy, " " + L(w, "Dozbrojono do rozwarcia rysy") + ": " + G2(w, R.RysaGora / 10.0) + " mm");
}

void NaglowekZbrojeniaPlyty(Wyniki& w, const TZbrojenieObszaru& R, const std::string&, const std::string&) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TZbrojenieObszaru& M = s.AktualneDaneZelb;
  const bool en = NormaENZelbetu(w);
  DodajWierszListy(w.BuforListy, R.Ekspert ? Dopelnij40(R.Opis.Tekst()) + L(w, "EKSPERTYZA") : R.Opis.Tekst());
  if (R.Wariant > 0) {
    const double mn =
        R.Wariant <= static_cast<int>(w.MnoznikiDodatnie.size()) ? w.MnoznikiDodatnie[R.Wariant - 1] : 1.0;
    DodajWierszListy(w.BuforListy, " " + L(w, "Wariant") + ": " + Int(R.Wariant) + " (" + NazwaWariantu(w, R.Wariant) +
                                       ")" + std::string(10, ' ') + L(w, "Mnożnik obciążenia") + ": " + G4(w, mn));
  } else if (R.RodzajObwiedni >= 1 && R.RodzajObwiedni <= 4) {
    static const char* const k[4] = {"Automat wg EN", "kombinacje EN", "przez sumowanie", "wybór ze stałych"};
    DodajWierszListy(w.BuforListy, " " + L(w, "Obwiednia") + ": " + L(w, k[R.RodzajObwiedni - 1]));
  }
  DodajWierszListy(w.BuforListy, Sytuacja(w, R));
  if (R.Wymuszenie) {
    DodajWierszListy(w.BuforListy, Dopelnij40(" " + L(w, "Wymuszenie") + ": " +
                                              L(w, R.WymuszenieZewnetrzne ? "Zewnętrzne" : "Wewnętrzne")) +
                                       L(w, "Rozwartość rysy") + (M.RysaGraniczna == 0 ? "  : 0,3 mm" : "  : 0,2 mm"));
    if (M.RysaGora > 0 && M.RysaDol > 0)
      DodajWierszListy(w.BuforListy, " " + L(w, "Dla dołu i góry płyty"));
    else if (M.RysaGora > 0)
      DodajWierszListy(w.BuforListy, " " + L(w, "Dla góry płyty"));
    else
      DodajWierszListy(w.BuforListy, " " + L(w, "Dla dołu płyty"));
    DodajWierszListy(w.BuforListy, " " + L(w, "Śred.wytrzym. betonu na rozciąganie w chwili zarysowania") + ": " +
                                       G4(w, M.FctEff) + " MPa");
  }
  if (en) {
    auto strona = [&](const char* tytul, int ekspozycja, int gam, int st, int add) {
      DodajWierszListy(w.BuforListy, L(w, tytul));
      DodajWierszListy(w.BuforListy, " " + L(w, "Klasa ekspozycji") + ": " + Ekspozycja(ekspozycja));
      if (gam > 0) DodajWierszListy(w.BuforListy, " " + L(w, "Dodatek dla bezpieczeństwa") + ": " + Int(gam) + " mm");
      if (st > 0) DodajWierszListy(w.BuforListy, " " + L(w, "Dodatek na ochronę stali") + ": " + Int(st) + " mm");
      if (add > 0) DodajWierszListy(w.BuforListy, " " + L(w, "Dodatek na ochronę betonu") + ": " + Int(add) + " mm");
    };
    strona("Na górze płyty", R.EkspozycjaGora, R.DeltaCGamGora, R.DeltaCStGora, R.DeltaCAddGora);
    if (R.NierownaPowierzchnia) DodajWierszListy(w.BuforListy, " " + L(w, "Dodatek na nierówną powierzchnię"));
    if (R.Scieranie > 0)
      DodajWierszListy(w.BuforListy, " " + L(w, "Dodatek na ścieranie dla") + ": " +
                       (R.Scieranie == 1 ? "XM1 (5 mm)" : (R.Scieranie == 2 ? "XM2 (10 mm)" : "XM3 (15 mm)")));
    strona("Na dole płyty", R.EkspozycjaDol, R.DeltaCGamDol, R.DeltaCStDol, R.DeltaCAddDol);
    if (R.NaPrefabrykacie) DodajWierszListy(w.BuforListy, " " + L(w, "Zbrojenie leży na prefabrykacie"));
    if (R.KontrolaJakosci) DodajWierszListy(w.BuforListy, " " + L(w, "Specjalna kontrola jakości betonu"));
    if (R.Okres100Lat) DodajWierszListy(w.BuforListy, " " + L(w, "Projektowanie na okres 100 lat"));
    if (R.KorektaOdchylek > 0)
      DodajWierszListy(w.BuforListy, " " + L(w, "Korekta odchyłek") + ": " + Int(M.KorektaOdchylek) + " mm");
  } else {
    DodajWierszListy(w.BuforListy, Dopelnij40(" " + L(w, "Klasa ekspozycji") + ": " + Ekspozycja(R.KlasaEkspozycji)) +
                     L(w, "Odchyłka otulenia") + ": " + G4(w, R.DeltaC) + " mm");
  }
  if (R.Pozar > 0 && R.Pozar <= 6) {
    static const int minuty[6] = {30, 60, 90, 120, 180, 240};
    DodajWierszListy(w.BuforListy, " " + L(w, "Uwzględniono odporność pożarową") + ": " + Int(minuty[R.Pozar - 1]) +
                                       " " + L(w, "minut"));
  }
  const std::string obiekt = R.Obiekt == 0
                                 ? L(w, "Strop") + " "
                                 : (R.Obiekt == 1 ? L(w, "Fundament") : L(w, "Strop") + " " + L(w, "jednostronny"));
  DodajWierszListy(w.BuforListy, Dopelnij40(" " + L(w, "Konstrukcja") + ": " +
                                            L(w, R.Konstrukcja == 0 ? "Monolityczna" : "Prefabrykowana")) +
                                     L(w, "Obiekt") + ": " + obiekt);
  {
    static const char* const k[4] = {"kwarcytowe", "bazaltowe", "wapienne", "piaskowcowe"};
    std::string kr = " " + L(w, "Kruszywo") + ": ";
    if (R.RodzajKruszywa >= 1 && R.RodzajKruszywa <= 4) kr += L(w, k[R.RodzajKruszywa - 1]) + " / ";
    if (R.Kruszywo <= 4) kr += KruszywoPNB[R.Kruszywo];
    if (R.Obiekt == 1)
      kr = Dopelnij40(kr) + L(w, "Posadowienie") + ": " + L(w, R.Podloze == 0 ? "Gruntowe" : "Betonowe");
    DodajWierszListy(w.BuforListy, kr);
  }
  LiniaAlfa(w, R);
  DodajWierszListy(w.BuforListy, Dopelnij40(LiniaBetonu(w, R, true)) + L(w, "Wytrzymałość") +
                   (en ? "   fck : " + F(w, 2, R.Fck) : "   fcd  : " + F(w, 2, R.Fcd)) + " MPa");
  DodajWierszListy(w.BuforListy, Dopelnij40(" " + L(w, "Wsp.sprężystości") + " Ecm: " + F(w, 0, R.Ecm) + " MPa") +
                                     L(w, "Wytrzymałość") +
                                     (en ? "   fcd : " + F(w, 2, R.Fcd) : "   fcd* : " + F(w, 2, R.FcdG)) + " MPa");
  DodajWierszListy(w.BuforListy, Dopelnij40(" " + L(w, "Liczba Poisson`a") + "    : " + G4(w, R.Poisson)) +
                                     L(w, "Wytrzymałość") +
                                     (en ? "   fctm:  " + F(w, 2, R.Fctm) : "   fctd :  " + F(w, 2, R.Fctd)) + " MPa");
  DodajWierszListy(w.BuforListy, Dopelnij40(en ? "" : L(w, " Odchyłka otulenia") + " dc: " + G4(w, R.DeltaC) + " mm") +
                                     L(w, "Wytrzymałość") +
                                     (en ? "   fctk:  " + F(w, 2, Fctk005Zestawu(R)) : "   fctd*:  " + F(w, 2, R.FctdG)) + " MPa");
  if (en) {
    if (R.SkurczX || R.SkurczY) DodajWierszListy(w.BuforListy, " ");
    if (R.SkurczX) DodajWierszListy(w.BuforListy, " Wpływ naprężeń od skurczu i/lub temperatury dla kierunku X");
    if (R.SkurczY) DodajWierszListy(w.BuforListy, " Wpływ naprężeń od skurczu i/lub temperatury dla kierunku Y");
    DodajWierszListy(w.BuforListy, " " + L(w, "Wariant obciążeń grawitacyjnych") + ": " + Int(R.SchematGrawitacyjny));
  }
  if (R.Wymuszenie)
    DodajWierszListy(w.BuforListy,
                     std::string(40, ' ') + L(w, "Wytrzymałość") + " fct,eff:  " + F(w, 2, R.FctEff) + " MPa");
  DodajWierszListy(w.BuforListy, " ");
  if (R.MetodaMomentow == 0) {
    DodajWierszListy(w.BuforListy, " " + L(w, "Metoda standardowa"));
    DodajWierszListy(w.BuforListy, "   " + L(w, "Moment skręcający uwzględniono wektorowo"));
  } else if (R.MetodaMomentow == 1) {
    DodajWierszListy(w.BuforListy, " Metoda sandwiczowa");
    DodajWierszListy(w.BuforListy, "   " + L(w, "Moment skręcający uwzględniono") + " wg ENV-1992-1-1:1991");
  } else {
    DodajWierszListy(w.BuforListy, "   " + L(w, "Moment skręcający uwzględniono") +
                                       " wg ENV-1992-1-1:1991 mod z wykładnikiem: " + Int(M.Wykladnik));
  }
  DodajWierszListy(w.BuforListy, " ");
  DodajWierszListy(w.BuforListy, " " + L(w, "Grubość") + "   " + L(w, "Moment graniczny"));
  if (s.GrubosciElementow.empty()) PrzebudujGrubosciElementow(w);
  bool pierwsza = true;
  for (const auto& g : s.GrubosciElementow) {
    const double h = g[0];
    const double m = en ? h * h * M.Fctd * 1000 / 6 : h * h * 1.3 * M.FctdG * 1000 / 6;
    std::string t = " " + G4(w, h) + " m     " + G4(w, m) + " kNm/m";
    if (pierwsza && h > 0) t += " (" + G4(w, 6 * m / (h * h) / 1000) + " MPa)";
    pierwsza = false;
    DodajWierszListy(w.BuforListy, t);
  }
  DodajWierszListy(w.BuforListy, " ");
  if (M.BezMinimum == 0) {
    DodajWierszListy(w.BuforListy, " " + L(w, "Przy liczeniu zbrojenia minimalnego uwzględniono"));
    DodajWierszListy(w.BuforListy, std::string(24, ' ') + L(w, "nośność przekroju betonowego"));
    DodajWierszListy(w.BuforListy, " ");
  }
  s.TlumaczOpisy = false;
}

// The plan area of every element, signed: in the global plan for walls
// and plates, in the element's own axes (taken in global coordinates, not
// in a section plane of the picture) for shells. A polygon numbered
// clockwise in those axes counts negative; the sum is left as it is.
std::vector<double> PolaElementow(Wyniki& w) {
  std::vector<double> pola(w.ElementyPlaskie.size(), 0.0);
  auto wezel = [&](std::int32_t n) {
    return n >= 1 && n <= static_cast<std::int32_t>(w.WspolrzedneWezlow.size()) ? w.WspolrzedneWezlow[n - 1] : Punkt3{};
  };
  const bool powloka = w.TypModelu() == TypModeluZadania::Powloka;
  for (std::size_t e = 0; e < w.ElementyPlaskie.size(); ++e) {
    std::vector<Punkt3> p;
    for (std::int32_t n : w.ElementyPlaskie[e].Wezly)
      if (n > 0) p.push_back(wezel(n));
    if (p.size() < 3) continue;
    if (powloka) {
      // Each node by its offset from the centre along the element's axes.
      std::array<double, 9> osie{};
      if (!OsieElementuWUkladzie(w, static_cast<int>(e + 1), {}, osie)) continue;
      Punkt3 c{};
      if (e < w.SrodkiPlaskich.size()) {
        c = w.SrodkiPlaskich[e];
      } else {
        for (const Punkt3& q : p)
          for (int k = 0; k < 3; ++k) c[k] += q[k] / static_cast<double>(p.size());
      }
      for (Punkt3& q : p) {
        const double d[3] = {q[0] - c[0], q[1] - c[1], q[2] - c[2]};
        q = Punkt3{osie[0] * d[0] + osie[1] * d[1] + osie[2] * d[2], osie[3] * d[0] + osie[4] * d[1] + osie[5] * d[2], 0};
      }
    }
    double A = PoleTrojkata(p[0], p[1], p[2]);
    if (p.size() >= 4) A += PoleTrojkata(p[0], p[2], p[3]);
    if (p.size() >= 5) A += PoleTrojkata(p[0], p[3], p[4]);
    pola[e] = A;
  }
  return pola;
}

}  // namespace

namespace {

// The list into BuforListy; `pokaz` shows it (and asks about the labels
// that have no translation), else it is left for the list window.
void BudujListeZbrojenia(Wyniki& w, std::uint8_t miejsce, bool pokaz) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  if (pokaz && w.Sufler.PokazSuflera) PokazOpisHasla(w.Sufler, 1, "Żelbet/Lista");
  s.TrybListyZelbetu = true;
  if (s.Okno.KursorLegendy) s.Okno.KursorLegendy();
  w.BuforListy.Linie.clear();
  Lista l;
  l.en = NormaENZelbetu(w);

  // 2. Thicknesses of the groups.
  std::vector<TGrubosc> gru;
  static_cast<void>(CzytajPlik(w, w.Plik("GRU", sizeof(TGrubosc)), gru));  // its message is shown
  auto grubosc = [&](std::uint8_t g) {
    if (g < 1 || g > gru.size()) return 0.0;
    return gru[g - 1].h > 0 ? gru[g - 1].h : gru[g - 1].C;
  };
  // 3, 4. Element areas, the listed area and the concrete.
  const std::vector<double> pola = PolaElementow(w);
  for (std::size_t e = 0; e < pola.size(); ++e) {
    const std::uint8_t p = e < s.ZbrojenieWPunktach.size() ? s.ZbrojenieWPunktach[e].Miejsce : 0;
    if (miejsce != 0 && p != miejsce) continue;
    l.Atot += pola[e];
    l.V += pola[e] * grubosc(w.ElementyPlaskie[e].Grubosc);
  }

  const std::vector<TZbrojenieObszaru> zestawy = CzytajZestawy(w);
  const std::size_t od = miejsce == 0 ? 1 : miejsce, doo = miejsce == 0 ? zestawy.size() : miejsce;
  const TypModeluZadania typ = w.TypModelu();
  auto czytaj104 = [&](const char* ext) {
    std::vector<TZbrojeniePlyty> r;
    static_cast<void>(CzytajPlik(w, w.Plik(ext, sizeof(TZbrojeniePlyty)), r));  // its message is shown
    return r;
  };
  if (typ == TypModeluZadania::Tarcza) {
    if (l.en) {
      DodajWierszListy(w.BuforListy, " " + L(w, "Zbrojenie tarczy obliczono") + " wg: PN-EN 1992-1-1:2008");
    } else {
      DodajWierszListy(w.BuforListy, " " + L(w, "Zbrojenie tarczy obliczono") + " wg: EuroCode 2-02");
      DodajWierszListy(w.BuforListy, " " + L(w, "Dane materiałowe") + "    wg: PN-B-03264:2002");
    }
    const std::vector<TZbrojeniePlyty> zbt = czytaj104("ZBT");
    for (std::size_t k = od; k <= doo && k <= zestawy.size(); ++k) {
      l.R = zestawy[k - 1];
      l.Kier1 = "X", l.Kier2 = "Y";
      NaglowekZbrojeniaTarczy(w, l.R, l.Kier1, l.Kier2);
      l.Zeruj();
      for (std::size_t e = 0; e < zbt.size() && e < pola.size(); ++e)
        if (zbt[e].Miejsce == k) SumujStalPunktu(w, l, zbt[e], 2, pola[e]);
      ListaStaliTarczy(w, l);
      l.Dodaj(l.Suma, 2);
    }
  } else if (typ == TypModeluZadania::Plyta) {
    s.BrakujaceOpisy.clear();
    s.TlumaczOpisy = true;
    DodajWierszListy(w.BuforListy, " " + L(w, "Zbrojenie obliczono wg") +
                     (l.en ? ": PN-EN 1992-1-1:2008" : ": PN-B-03264:2002 (algorytm: 6.3)"));
    const std::vector<TZbrojeniePlyty> zbp = czytaj104("ZBP");
    for (std::size_t k = od; k <= doo && k <= zestawy.size(); ++k) {
      l.R = zestawy[k - 1];
      l.Kier1 = l.R.Biegunowe == 0 ? "X" : "R";
      l.Kier2 = l.R.Biegunowe == 0 ? "Y" : "O";
      NaglowekZbrojeniaPlyty(w, l.R, l.Kier1, l.Kier2);
      l.Zeruj();
      for (std::size_t e = 0; e < zbp.size() && e < pola.size(); ++e)
        if (zbp[e].Miejsce == k) SumujStalPunktu(w, l, zbp[e], 4, pola[e]);
      ListaStaliPlyty(w, l, false);
      l.Dodaj(l.Suma, 4);
    }
  } else if (typ == TypModeluZadania::Powloka) {
    std::vector<TZbrojeniePowloki> zb3;
    static_cast<void>(CzytajPlik(w, w.Plik("ZB3", sizeof(TZbrojeniePowloki)), zb3));  // its message is shown
    for (std::size_t k = od; k <= doo && k <= zestawy.size(); ++k) {
      l.R = zestawy[k - 1];
      static const char* const k1[4] = {"X", "R", "O", "O"};
      static const char* const k2[4] = {"Y", "O", "Z", "T"};
      const int b = l.R.Biegunowe <= 3 ? l.R.Biegunowe : 0;
      l.Kier1 = k1[b], l.Kier2 = k2[b];
      DodajWierszListy(w.BuforListy, " " + L(w, "Zbrojenie na zginanie obliczono") +
                       (l.en ? " wg: PN-EN 1992-1-1:2008" : " wg: PN-B-03264:2002 (algorytm: 6.3)"));
      NaglowekZbrojeniaPlyty(w, l.R, l.Kier1, l.Kier2);
      l.Zeruj();
      for (std::size_t e = 0; e < zb3.size() && e < pola.size(); ++e)
        if (zb3[e].Miejsce == k) SumujStalPunktu(w, l, RekordStanuPowloki(zb3[e], true), 4, pola[e]);
      ListaStaliPlyty(w, l, true);
      l.Dodaj(l.SumaZginanie, 4);
      if (l.en) {
        DodajWierszListy(w.BuforListy, " " + L(w, "Zbrojenie tarczowe obliczono") + " wg: PN-EN 1992-1-1:2008");
      } else {
        DodajWierszListy(w.BuforListy, " " + L(w, "Zbrojenie tarczowe obliczono") + " wg: EuroCode 2-02");
        DodajWierszListy(w.BuforListy, " " + L(w, "Dane materiałowe") + "    wg: PN-B-03264:2002");
      }
      NaglowekZbrojeniaTarczy(w, l.R, l.Kier1, l.Kier2);
      l.Zeruj();
      for (std::size_t e = 0; e < zb3.size() && e < pola.size(); ++e)
        if (zb3[e].Miejsce == k) SumujStalPunktu(w, l, RekordStanuPowloki(zb3[e], false), 2, pola[e]);
      ListaStaliTarczy(w, l);
      l.Dodaj(l.SumaTarcza, 2);
    }
  }

  // 9. The areas and the concrete.
  if (typ == TypModeluZadania::Plyta) s.TlumaczOpisy = true;
  auto procent = [&](double a) { return l.Atot > 0 ? F(w, 0, 100 * a / l.Atot) : std::string("0"); };
  DodajWierszListy(w.BuforListy, " " + L(w, "Całkowite pole powierzchni") + ": " + F(w, 1, l.Atot) + " m2");
  DodajWierszListy(w.BuforListy,
                   " " + L(w, "Pole zazbrojone") + ": " + F(w, 1, l.Areinf) + " m2 (" + procent(l.Areinf) + "%)");
  DodajWierszListy(w.BuforListy,
                   " " + L(w, "Pole zbrojenia niezbędnego") + ": " + F(w, 1, l.Areq) + " m2 (" + procent(l.Areq) + "%)");
  if (l.Aprov > 0)
    DodajWierszListy(w.BuforListy, " " + L(w, "Pole zbrojenia zadanego") + "   : " + F(w, 1, l.Aprov) + " m2 (" +
                                       procent(l.Aprov) + "%)");
  DodajWierszListy(w.BuforListy, " ");
  DodajWierszListy(w.BuforListy,
                   " " + L(w, "Beton (Objętość/Masa)") + ": " + F(w, 2, l.V) + " m3 / " + F(w, 1, 2.5 * l.V) + " t");
  auto masy = [&](const std::array<double, 4>& t) {
    return F(w, 0, t[0]) + "kg/" + F(w, 0, t[1]) + "kg/" + F(w, 0, t[2]) + "kg    " + L(w, "Niezbędne/Zadane/Dodane");
  };
  if (typ == TypModeluZadania::Powloka) {
    DodajWierszListy(w.BuforListy, " " + L(w, "Stan zgięciowy - masa stali") + " : " + masy(l.SumaZginanie));
    DodajWierszListy(w.BuforListy, " " + L(w, "Masa potrzebnej stali") + " : " + F(w, 0, l.SumaZginanie[3]) + "kg");
    Zestawienie(w, l, true);
    DodajWierszListy(w.BuforListy, " " + L(w, "Stan tarczowy  - masa stali") + " : " + masy(l.SumaTarcza));
    DodajWierszListy(w.BuforListy, " " + L(w, "Masa potrzebnej stali") + " : " + F(w, 0, l.SumaTarcza[3]) + "kg");
    DodajWierszListy(w.BuforListy, " ");
    const double razem = l.SumaZginanie[3] + l.SumaTarcza[3];
    if (razem > 0 && l.V > 0)
      DodajWierszListy(w.BuforListy, " " + L(w, "Masa stali w m^3 betonu") + " : " + F(w, 0, razem / l.V) + " kg/m^3");
    Zestawienie(w, l, false);
  } else {
    DodajWierszListy(w.BuforListy, " " + L(w, "Masa stali") + " : " + masy(l.Suma));
    DodajWierszListy(w.BuforListy, " " + L(w, "Masa potrzebnej stali") + " : " + F(w, 0, l.Suma[3]) + "kg");
    if (l.Suma[3] > 0 && l.V > 0)
      DodajWierszListy(w.BuforListy, " " + L(w, "Masa stali w m^3 betonu") + " : " + F(w, 0, l.Suma[3] / l.V) + " kg/m^3");
    Zestawienie(w, l, typ != TypModeluZadania::Tarcza);
  }
  DodajWierszListy(w.BuforListy, " " + L(w, "UWAGA - podane masy stali nie obejmują zakotwień prętów"));
  DodajWierszListy(w.BuforListy, " " + kRowne);
  s.TlumaczOpisy = false;
  if (!pokaz) {
    s.BrakujaceOpisy.clear();
    return;
  }
  if (s.Okno.Odswiez) s.Okno.Odswiez();
  if (s.Okno.PokazZestawienie) s.Okno.PokazZestawienie();
  if (!s.BrakujaceOpisy.empty()) {
    if (Komunikat(w, "PYTANIE", "Liczba brakujących opisów: " + Int(static_cast<long long>(s.BrakujaceOpisy.size())),
                  "Pokazać listę?", "Tak", "Nie")) {
      w.BuforListy.Linie.clear();
      for (const std::string& t : s.BrakujaceOpisy) DodajWierszListy(w.BuforListy, " " + t);
      if (s.Okno.PokazZestawienie) s.Okno.PokazZestawienie();
    }
    s.BrakujaceOpisy.clear();
  }
  // The summary is over: later prints are those of the results again.
  s.TrybListyZelbetu = false;
}

}  // namespace

void ListaZbrojenia(Wyniki& w, std::uint8_t miejsce) { BudujListeZbrojenia(w, miejsce, true); }

void PrzetlumaczListeZbrojenia(Wyniki& w) {
  w.ZelbetPlyt.TlumaczOpisy = true;
  BudujListeZbrojenia(w, 0, false);
}

}  // namespace qd6::wyniki
