// The crack list of plates, walls and shells. Each line goes to the report
// list as it is written; the labels pass through the report-label
// translator.
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_lista.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/bufor_listy.h"
#include "common/liczby.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_zbrojenia_plyt.h"
#include "results/design/zelbet_plyt/zelbet_plyt_lista.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_powloki.h"
#include "results/design/zelbet_plyt/zelbet_plyt_rysy_tarczy.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

void Wiersz(Wyniki& w, const std::string& t) { DodajWierszListy(w.BuforListy, t); }
std::string LZelbetPlytRysyLista(Wyniki& w, const std::string& etykieta) { return OpisMaterialu(w, etykieta); }
std::string PrawoZelbetPlytRysyLista(const std::string& t, std::size_t szer) {
  const std::size_t n = LiczbaZnakow(t);
  return n >= szer ? t : std::string(szer - n, ' ') + t;
}
std::string Liczba(const Wyniki& w, double x, int miejsca) { return FormatujLiczbe(w.Liczby, miejsca, x); }

}  // namespace

std::string SlowoTrwaniaRys(const TRysaPlyty& r) {
  return r.Trwanie == 2 ? "średniotrwałe" : r.Trwanie == 3 ? "długotrwałe" : "krótkotwałe";
}

namespace {

// " Wariant: v (name)"; a record of several variants names the variant of
// the map.
void WierszWariantu(Wyniki& w, std::int32_t v) {
  if (v < 1) v = w.ZelbetPlyt.MapaRys.WariantZarysowania;
  TSchematObciazen r{};
  const bool jest = v >= 1 && w.Plik("WAR", sizeof(TSchematObciazen)).Czytaj(v - 1, r) == StanPliku::Ok;
  Wiersz(w, " " + LZelbetPlytRysyLista(w, "Wariant") + ": " + std::to_string(v) + " (" + (jest ? r.Nazwa.Tekst() : "") + ")");
}

}  // namespace

void WierszSkretuRys(Wyniki& w) {
  const TZbrojenieObszaru& z = w.ZelbetPlyt.AktualneDaneZelb;
  if (z.MetodaMomentow == 1)
    Wiersz(w, " " + LZelbetPlytRysyLista(w, "Moment skręcający uwzględniono") + " wg EC-2");
  else if (z.MetodaMomentow == 2)
    Wiersz(w, " " + LZelbetPlytRysyLista(w, "Moment skręcający uwzględniono") + " wg EC-2 mod z wykładnikiem: " + std::to_string(z.Wykladnik));
  else
    Wiersz(w, " " + LZelbetPlytRysyLista(w, "Moment skręcający uwzględniono wektorowo"));
}

void WierszCementuRys(Wyniki& w, const TRysaPlyty& r) {
  Wiersz(w, " " + LZelbetPlytRysyLista(w, r.Cement == 2   ? "Cement wolno twardniejący"
                       : r.Cement == 3 ? "Cement szybko twardniejący wysokiej wytrzymałości"
                                       : "Cement zwykły lub szybko twardniejący"));
}

void TabelaTemperaturRys(Wyniki& w, const TRysaPlyty& r, std::int32_t T) {
  Wiersz(w, " " + LZelbetPlytRysyLista(w, "Czas") + " [" + LZelbetPlytRysyLista(w, "dni") + "]     " + LZelbetPlytRysyLista(w, "Temperatura") + " [" + "°" + "C]");
  int n = 0;
  for (; n < 100 && r.Okresy[n] > 0; ++n)
    Wiersz(w, PrawoZelbetPlytRysyLista(std::to_string(r.Okresy[n]), 9) + PrawoZelbetPlytRysyLista(std::to_string(r.Temperatury[n]), 22));
  if (n > 0 && r.Okresy[n - 1] < T)
    Wiersz(w, PrawoZelbetPlytRysyLista(std::to_string(T), 9) + PrawoZelbetPlytRysyLista(std::to_string(r.Temperatury[n - 1]), 22));
}

namespace {

// The lines of the structural data of a PN-B membrane check.
void DaneTarczy(Wyniki& w, const TRysaTarczy& t) {
  const TZbrojenieObszaru& z = w.ZelbetPlyt.AktualneDaneZelb;
  if (z.Wymuszenie)
    Wiersz(w, " " + LZelbetPlytRysyLista(w, z.WymuszenieZewnetrzne ? "Wymuszenie zewnętrzne" : "Wymuszenie wewnętrzne"));
  Wiersz(w, " " + LZelbetPlytRysyLista(w, "Obciążenie") + ": " +
                LZelbetPlytRysyLista(w, t.Dlugotrwale ? "długotrwałe lub wielokrotnie zmienne" : "jednokrotne lub krótkotrwałe"));
  Wiersz(w, " " + LZelbetPlytRysyLista(w, t.Monolityczna ? "Konstrukcja monolityczna" : "Konstrukcja prefabrykowana"));
  if (t.WGruncie) Wiersz(w, " " + LZelbetPlytRysyLista(w, "Konstrukcja w gruncie"));
  Wiersz(w, " " + LZelbetPlytRysyLista(w, t.PionoweZewnatrz ? "Zbrojenie pionowe umieszczone na zewnątrz"
                                          : "Zbrojenie pionowe umieszczone wewnątrz"));
  Wiersz(w, " " + LZelbetPlytRysyLista(w, "Kruszywo") + (t.KruszywoPonad32 ? " > 32mm" : " < 32mm"));
  Wiersz(w, " " + LZelbetPlytRysyLista(w, "Odchyłka otulenia") + ": " + Liczba(w, t.DeltaC, 0) + " mm");
}

void WierszMaksimum(Wyniki& w, double m, const char* brak, const char* jest) {
  Wiersz(w, m == 0 ? " " + LZelbetPlytRysyLista(w, brak) : " " + LZelbetPlytRysyLista(w, jest) + ": " + Liczba(w, m, 2) + " mm");
}

// The creep coefficients of every concrete of the task: per thickness
// group of its elements (in the order they first appear) the mean
// thickness and φ(t, t0) of the last crack computation.
void Pelzanie(Wyniki& w) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  std::vector<TMaterial> mat;
  static_cast<void>(CzytajPlik(w, w.Plik("MAT", sizeof(TMaterial)), mat));  // its message is shown
  const std::int32_t G = s.LiczbaGrubosciHistorii;
  for (std::size_t k = 0; k < mat.size(); ++k) {
    if (!BetonWymiarowany(mat[k].Rodzaj)) continue;
    const std::int32_t m = static_cast<std::int32_t>(k + 1);
    std::string nazwa = mat[k].Nazwa.Tekst();
    const std::size_t spacja = nazwa.find(' ');
    if (spacja != std::string::npos) nazwa = nazwa.substr(spacja + 1);
    // At most six characters (not bytes).
    std::string krotka;
    std::size_t znaki = 0;
    for (std::size_t i = 0; i < nazwa.size() && znaki < 6; ++znaki) {
      std::size_t d = 1;
      while (i + d < nazwa.size() && (static_cast<unsigned char>(nazwa[i + d]) & 0xC0) == 0x80) ++d;
      krotka += nazwa.substr(i, d);
      i += d;
    }
    std::vector<std::int32_t> grupy;
    for (const TElementPlaski& e : w.ElementyPlaskie)
      if (e.Material == m && std::find(grupy.begin(), grupy.end(), e.Grubosc) == grupy.end()) grupy.push_back(e.Grubosc);
    Wiersz(w, " " + LZelbetPlytRysyLista(w, "Parametr reologiczny") + "(" + krotka + "): " + "h[m]   fi_tTt0");
    for (std::int32_t g : grupy) {
      if (m > s.LiczbaMaterialowHistorii || g < 1 || g > G) continue;
      const auto& d = s.DaneHistoriiObciazen[static_cast<std::size_t>((m - 1) * G + (g - 1))];
      Wiersz(w, PrawoZelbetPlytRysyLista(FormatujWartosc(w.Liczby, 0, 4, 4, d[0]), 34) + PrawoZelbetPlytRysyLista(FormatujWartosc(w.Liczby, 2, 4, 3, d[4]), 11));
    }
  }
  Wiersz(w, " ");
}

// Under PN-EN, the quantities of 7.3.4 behind the largest width of a face:
// the layer of element `element` (1-based; 0 none) whose width is the
// larger of layers `k1` and `k2`, named by `warstwy`.
void SkladnikiRysyEN(Wyniki& w, std::int32_t element, int k1, int k2, const char* const warstwy[2]) {
  const TMapaRys& r = w.ZelbetPlyt.MapaRys;
  if (element < 1 || static_cast<std::size_t>(element) > r.SkladnikiRysEN.size()) return;
  const auto& e = r.SkladnikiRysEN[static_cast<std::size_t>(element - 1)];
  const bool drugi = e[static_cast<std::size_t>(k2)].Wk > e[static_cast<std::size_t>(k1)].Wk;
  const TRysaEN& q = e[static_cast<std::size_t>(drugi ? k2 : k1)];
  if (!(q.Wk > 0)) return;
  Wiersz(w, " " + LZelbetPlytRysyLista(w, "Szerokość rysy wg PN-EN 1992-1-1, p. 7.3.4") + " - " +
                LZelbetPlytRysyLista(w, "element") + " " + std::to_string(element) + ", " +
                LZelbetPlytRysyLista(w, "zbrojenie") + " " + LZelbetPlytRysyLista(w, warstwy[drugi ? 1 : 0]) + ":");
  Wiersz(w, "   sigma_s = " + Liczba(w, q.SigmaS, 1) + " MPa  (" + LZelbetPlytRysyLista(w, "przekrój zarysowany") + ")");
  Wiersz(w, "   hc,ef = " + Liczba(w, q.Hcef, 4) + " m  (7.3.2(3))");
  Wiersz(w, "   rho_p,eff = " + Liczba(w, q.RoPEff, 5) + "  (7.10)");
  Wiersz(w, "   sr,max = " + Liczba(w, q.SrMax, 4) + " m  " + (q.Ukosna ? "(7.15)" : q.Odstep714 ? "(7.14)" : "(7.11)"));
  Wiersz(w, "   eps_sm - eps_cm = " + Liczba(w, 1000 * q.Eps, 4) + " ‰  (7.9), kt = " + Liczba(w, q.Kt, 1));
  Wiersz(w, "   wk = " + Liczba(w, q.Wk, 3) + " mm  (7.8)");
}

// The list of a plate (either code) or of a PN-EN wall from the current
// crack record.
void ListaRysPlyty(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const TRysaPlyty& r = s.RysaPlyty;
  const bool plyta = w.TypModelu() == TypModeluZadania::Plyta;
  w.BuforListy.Linie.clear();
  Wiersz(w, " " + LZelbetPlytRysyLista(w, "Zarysowanie obliczono") + (NormaENZelbetu(w) ? " wg: PN-EN 1992-1-1:2008" : " wg: PN-B-03264:2002"));
  WierszWariantu(w, r.Wariant);
  Wiersz(w, " " + LZelbetPlytRysyLista(w, !plyta || r.Dzialanie == 1 ? "Obciążenie" : "Wymuszenie") + ": " + SlowoTrwaniaRys(r));
  Wiersz(w, " ");
  if (plyta) {
    WierszSkretuRys(w);
    Wiersz(w, " ");
  }
  WierszCementuRys(w, r);
  Wiersz(w, " ");
  Wiersz(w, " " + LZelbetPlytRysyLista(w, "Wiek obiektu od chwili związania betonu") + ": " + std::to_string(r.T - r.T0) + " dni");
  Wiersz(w, " " + LZelbetPlytRysyLista(w, "Wiek betonu w chwili obciążenia") + ": " + std::to_string(r.T0) + " dni");
  Wiersz(w, " " + LZelbetPlytRysyLista(w, "Wilgotność powietrza w początkowym okresie wiązania betonu") + ": " + std::to_string(r.Wilgotnosc) +
                "%");
  TabelaTemperaturRys(w, r, r.T);
  Wiersz(w, " ");
  if (r.Trwanie == 3) Pelzanie(w);
  const TMaksimaRys& m = s.MapaRys.MaksimaRys;
  const bool en = NormaENZelbetu(w);
  if (!plyta) {
    WierszMaksimum(w, m.Dol, "Nie ma zarysowania", "Maksymalna rozwartość rysy");
    static const char* const kTarcza[2] = {"X", "Y"};
    if (en) SkladnikiRysyEN(w, m.ElementDol, 0, 1, kTarcza);
    return;
  }
  WierszMaksimum(w, m.Gora, "Na górze płyty nie ma zarysowania", "Maksymalna rozwartość rysy na górze płyty");
  static const char* const kGora[2] = {"górne X", "górne Y"};
  if (en) SkladnikiRysyEN(w, m.ElementGora, 2, 3, kGora);
  WierszMaksimum(w, m.Dol, "Na dole płyty nie ma zarysowania", "Maksymalna rozwartość rysy na dole płyty");
  static const char* const kDol[2] = {"dolne X", "dolne Y"};
  if (en) SkladnikiRysyEN(w, m.ElementDol, 0, 1, kDol);
}

void ListaRysPowloki(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  TMenuRys& menu = s.MapaRys.Menu;
  TRysaPowloki p{};
  (void)w.Plik("RY3", sizeof(TRysaPowloki)).Czytaj(0, p);  // a missing record leaves the zeroed one
  const TRysaPlyty& r = p.Plyta;
  const bool plytowy = menu.StanPlytowyRys, tarczowy = menu.StanTarczowyRys;
  w.BuforListy.Linie.clear();
  Wiersz(w, " " + LZelbetPlytRysyLista(w, "Zarysowanie obliczono") + " wg: PN-B-03264:2002");
  WierszWariantu(w, r.Wariant);
  menu.StanPlytowyRys = true, menu.StanTarczowyRys = false;
  RysyPowloki(w);
  const TMaksimaRys& m = s.MapaRys.MaksimaRys;
  if (m.Dol == 0 && m.Gora == 0) {
    Wiersz(w, " " + LZelbetPlytRysyLista(w, "Brak rys dla stanu zgięciowego"));
  } else {
    Wiersz(w, " " + LZelbetPlytRysyLista(w, "Rysy dla stanu zgięciowego"));
    Wiersz(w, " " + LZelbetPlytRysyLista(w, r.Dzialanie == 1 ? "Obciążenie" : "Wymuszenie") + ": " + SlowoTrwaniaRys(r));
    Wiersz(w, " ");
    WierszSkretuRys(w);
    Wiersz(w, " ");
    WierszCementuRys(w, r);
    Wiersz(w, " ");
    Wiersz(w, " " + LZelbetPlytRysyLista(w, "Wiek obiektu od chwili związania betonu") + ": " + std::to_string(r.T) + " dni");
    Wiersz(w, " " + LZelbetPlytRysyLista(w, "Wiek betonu w chwili obciążenia") + ": " + std::to_string(r.T0) + " dni");
    Wiersz(w, " " + LZelbetPlytRysyLista(w, "Wilgotność powietrza w początkowym okresie wiązania betonu") + ": " +
                  std::to_string(r.Wilgotnosc) + "%");
    TabelaTemperaturRys(w, r, r.T0);
    Wiersz(w, " ");
    WierszMaksimum(w, m.Gora, "Na stronie(+)-żółtej nie ma zarysowania", "Maksymalna rozwartość rysy na stronie(+)-żółtej");
    WierszMaksimum(w, m.Dol, "Na stronie(-)-zielonej nie ma zarysowania",
                   "Maksymalna rozwartość rysy na stronie(-)-zielonej");
  }
  Wiersz(w, std::string(49, '*'));
  menu.StanPlytowyRys = false, menu.StanTarczowyRys = true;
  RysyPowloki(w);
  if (s.MapaRys.MaksimaRys.Dol == 0) {
    Wiersz(w, " " + LZelbetPlytRysyLista(w, "Brak rys dla stanu tarczowego"));
  } else {
    DaneTarczy(w, p.Tarcza);
    WierszMaksimum(w, s.MapaRys.MaksimaRys.Dol, "Nie ma zarysowania", "Maksymalna rozwartość rysy");
  }
  // The view as it was, with its map.
  menu.StanPlytowyRys = plytowy, menu.StanTarczowyRys = tarczowy;
  RysyPowloki(w);
}

}  // namespace

void ListaRys(Wyniki& w) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  switch (w.TypModelu()) {
    case TypModeluZadania::Tarcza:
      if (NormaENZelbetu(w)) {
        (void)CzytajRysyMiejsca(w, "RYT", 1);  // a record the file does not hold leaves the data as they were
        ListaRysPlyty(w);
        return;
      }
      (void)CzytajRysyMiejsca(w, "RYT", 1);  // a record the file does not hold leaves the data as they were
      w.BuforListy.Linie.clear();
      Wiersz(w, " " + LZelbetPlytRysyLista(w, "Zarysowanie obliczono") + " wg: PN-B-03264:2002");
      WierszWariantu(w, s.RysaTarczy.Wariant);
      DaneTarczy(w, s.RysaTarczy);
      RysyTarczy(w);
      Wiersz(w, " " + LZelbetPlytRysyLista(w, "Maksymalna rozwartość rysy") + ": " + Liczba(w, s.MapaRys.MaksimaRys.Dol, 2) + " mm");
      return;
    case TypModeluZadania::Plyta:
      // The ages put in order (and written back) as the record is read.
      (void)CzytajRysyMiejsca(w, "RYP", 1);  // a record the file does not hold leaves the data as they were
      ListaRysPlyty(w);
      return;
    case TypModeluZadania::Powloka:
      ListaRysPowloki(w);
      return;
    default:
      return;
  }
}

void PrzetlumaczListeRys(Wyniki& w) {
  w.ZelbetPlyt.TlumaczOpisy = true;
  ListaRys(w);
  w.ZelbetPlyt.TlumaczOpisy = false;
}

}  // namespace qd6::wyniki
