#include "results/design/zelbet_plyt/zelbet_plyt_tablice.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "common/klasy_betonu.h"
#include "common/liczby.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_en_beton.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

const std::array<const char*, 14> SrednicePretowPNB = {"3",  "5,5", "6",  "8",  "10", "12", "14",
                                                         "16", "20",  "22", "25", "28", "32", "40"};

// Runs of the bar table: 5,5..40 (13), 6..40 (12), 6..32 (11), 6..28 (10),
// 6..25 (9), all 14.
const std::array<TGatunekStaliPNB, kLiczbaGatunkowPNB> GatunkiStaliPNB = {{
    {"Drut", "A-0", "220", "190", 0, 1},
    {"St0S-b", "A-0", "220", "190", 1, 13},
    {"St3SX-b", "A-I", "240", "210", 1, 13},
    {"St3SY-b", "A-I", "240", "210", 1, 13},
    {"St3S-b", "A-I", "240", "210", 1, 13},
    {"PB240", "A-I", "240", "210", 2, 12},
    {"St50B", "A-II", "355", "310", 2, 11},
    {"18G2-b", "A-II", "355", "310", 2, 11},
    {"20G2Y-b", "A-II", "355", "310", 2, 10},
    {"25G2S", "A-III", "395", "350", 2, 12},
    {"35G2Y", "A-III", "410", "350", 2, 9},
    {"34GS", "A-III", "410", "350", 2, 11},
    {"RB400", "A-III", "400", "350", 2, 12},
    {"RB400W", "A-III", "400", "350", 2, 12},
    {"20G2VY-b", "A-IIIN", "490", "420", 2, 10},
    {"RB500", "A-IIIN", "500", "420", 2, 12},
    {"RB500W", "A-IIIN", "500", "420", 2, 12},
    {"B500SP", "A-IIIN", "500", "420", 2, 12},
    {"BSt420", "DIN", "420", "360", 2, 12},
    {"BSt500", "DIN", "500", "420", 2, 12},
    {"Inna", "Inna", "500", "420", 0, 14},
}};

const std::array<const char*, 11> GatunkiStaliEN = {"35G2Y",  "34GS",  "RB400",  "RB400W", "20G2VYb",  "RB500",
                                                    "RB500W", "B500SP", "B500B", "Inna stal", "Kompozyt"};

std::vector<std::string> SredniceGatunku(int wiersz, bool tarcza) {
  std::vector<std::string> l;
  if (wiersz < 1 || wiersz > kLiczbaGatunkowPNB) return l;
  const TGatunekStaliPNB& g = GatunkiStaliPNB[wiersz - 1];
  for (int i = g.PierwszaSrednica; i < g.PierwszaSrednica + g.LiczbaSrednic; ++i) {
    // The wall dialog offers no 40 mm bars.
    if (tarcza && i == 13) continue;
    l.push_back(SrednicePretowPNB[i]);
  }
  return l;
}

int DomyslnaSrednica(int wiersz) {
  if (wiersz == 1) return 0;
  if (wiersz >= 2 && wiersz <= 5) return 2;
  return 1;
}

std::string NazwaGatunkuStali(bool en, int stal) {
  if (en) return stal >= 1 && stal <= static_cast<int>(GatunkiStaliEN.size()) ? GatunkiStaliEN[stal - 1] : "";
  return stal >= 1 && stal <= kLiczbaGatunkowPNB ? GatunkiStaliPNB[stal - 1].Nazwa : "";
}

std::string KlasaGatunkuPNB(int wiersz) {
  if (wiersz < 3) return "A-0/";
  if (wiersz < 7) return "A-I/";
  if (wiersz < 10) return "A-II/";
  if (wiersz < 15) return "A-III/";
  if (wiersz < 21) return "A-IIIN/";
  return "-/";
}

std::vector<std::string> KlasyBetonu(bool en) {
  std::vector<std::string> l;
  if (en)
    for (int k = 1; k <= LiczbaKlasBetonuEN; ++k) l.push_back(NazwaBetonuEN(k));
  else
    for (int k = 1; k <= LiczbaKlasBetonuPNB; ++k) l.push_back(NazwaBetonuPNB(k));
  l.push_back("Inny");
  return l;
}

std::string EtykietaKlasyBetonu(bool en, int beton) {
  if (en) {
    const TBetonEN* b = BetonEN(beton);
    return b ? b->Nazwa : "";
  }
  const TBetonPNB* b = BetonPNB(beton);
  return b ? b->Nazwa : "";
}

double KostkaKlasyBetonu(bool en, int beton) {
  if (en) {
    const TBetonEN* b = BetonEN(beton);
    return b ? b->FckKostka : 0;
  }
  const TBetonPNB* b = BetonPNB(beton);
  return b ? b->FcKostka : 0;
}

double WytrzymaloscKlasy(const Wyniki& w, const std::string& klasa) {
  if (klasa == "Inny") return 0;
  const std::size_t b = klasa.find('B');
  if (b != std::string::npos) return TekstNaLiczbe(w.Liczby, klasa.substr(b + 1, 2));
  const std::size_t s = klasa.find('/');
  if (s == std::string::npos) return 0;
  std::string cyfry;
  for (std::size_t i = s + 1; i < klasa.size(); ++i)
    if (klasa[i] >= '0' && klasa[i] <= '9') cyfry += klasa[i];
  return TekstNaLiczbe(w.Liczby, cyfry);
}

const std::array<const char*, 5> KruszywoPNB = {"4 mm", "8 mm", "16 mm", "31,5 mm", "63 mm"};
const std::array<const char*, 4> RodzajeKruszywaPNB = {"Kwarcytowe", "Wapienne", "Piaskowcowe", "Bazaltowe"};
const std::array<double, 4> WspolczynnikKruszywaPNB = {1.0, 0.9, 0.7, 1.2};

const std::array<TKlasaEkspozycji, 11> KlasyEkspozycji = {{
    {"X0", "Bardzo suche", 10, 0},
    {"XC1", "Suche lub stale mokre", 15, 3},
    {"XC2", "Mokre,sporadycznie suche", 20, 3},
    {"XC3", "Umiarkowana wilgotność", 20, 4},
    {"XC4", "Cyklicznie mokre i suche", 25, 5},
    {"XD1", "Umiarkowana wilgotność", 40, 6},
    {"XD2", "Mokre, sporadycznie suche", 40, 6},
    {"XD3", "Cyklicznie mokre i suche", 40, 7},
    {"XS1", "Sól z powietrza", 40, 6},
    {"XS2", "Stale zanurzone w morzu", 40, 7},
    {"XS3", "Strefy pływów,rozbryzgów i aerozoli", 40, 7},
}};

void WytrzymalosciPNB(TZbrojenieObszaru& z, double n, bool inny, double modulMaterialu) {
  if (n == 0) return;
  if (z.AlfaCC == 0) z.AlfaCC = 1;
  if (z.AlfaCT == 0) z.AlfaCT = 1;
  // A listed class takes the code's table; only a concrete "Inny", given by
  // its guaranteed strength, has its values derived from that strength.
  TWartosciBetonu b;
  const bool zTablicy = !inny && WartosciBetonuWgKostki(n, b);
  if (!zTablicy) {
    b.Fck = 0.8 * n;
    b.Fctm = 0.3 * std::pow(b.Fck, 2.0 / 3.0);
    b.Fctk = 0.7 * b.Fctm;
  }
  z.Fck = b.Fck;
  z.Fcm = z.Fck + 8;
  z.Fctm = b.Fctm;
  const bool trwala = z.Sytuacja == 1;
  const double gc = trwala ? 1.5 : 1.3, gcG = trwala ? 1.8 : 1.6;
  z.Fcd = z.AlfaCC * z.Fck / gc;
  z.Fctd = z.AlfaCT * b.Fctk / gc;
  z.FcdG = z.AlfaCC * z.Fck / gcG;
  z.FctdG = z.AlfaCT * b.Fctk / gcG;
  if (inny) {
    z.Ecm = modulMaterialu;
    return;
  }
  // The table's modulus is that of quartzite aggregate; the other kinds
  // scale it as EN 1992-1-1 3.1.3(2) does, to whole hundreds of MPa. A
  // strength that names no class keeps the modulus formulas of the set.
  const double k = z.RodzajKruszywa < 4 ? WspolczynnikKruszywaPNB[z.RodzajKruszywa] : 1.0;
  if (zTablicy)
    z.Ecm = 100 * std::round(k * b.Ecm / 100);
  else if (z.KlasaCementu == 1)
    z.Ecm = 100 * std::round(95 * std::cbrt(z.Fcm));
  else
    z.Ecm = 100 * std::round(110 * k * std::pow(z.Fcm, 0.3));
}

void WytrzymalosciEN(TZbrojenieObszaru& z, double fck) {
  if (fck <= 0) return;
  if (z.Kt == 0) z.Kt = 1;
  z.Fck = fck;
  // A set stored without an age of loading counts at 28 days.
  const std::int32_t wiek = z.WiekBetonu;
  if (wiek <= 0) z.WiekBetonu = 28;
  WytrzymalosciBetonuEN(z, fck);
  z.WiekBetonu = wiek;
  const double gc = GammaCBetonuEN(z), fctk = WartosciBetonuEN(fck).Fctk;
  z.FcdG = 0.8 * fck / gc;
  z.FctdG = 0.8 * fctk / gc;
  if (z.FctEff == 0) z.FctEff = static_cast<float>(z.Fctm);
}

double KsiGraniczne(bool en, int s) {
  if (en) return s <= 4 ? 0.53 : 0.50;
  if (s <= 2) return 0.63;
  if (s <= 6) return 0.62;
  if (s <= 9) return 0.55;
  if (s <= 14 || s == 18) return 0.53;
  return 0.50;
}

double NaprezenieGraniczneStaliPNB(int rysaGraniczna, double fi, double fyk) {
  // Rows by the diameter "above": 32, 25, 20, 16, 12, 10, 8, 6, 5, 4.5, else.
  static const double prog[10] = {32, 25, 20, 16, 12, 10, 8, 6, 5, 4.5};
  static const double w02[11] = {160, 160, 160, 180, 200, 240, 260, 280, 320, 360, 400};
  static const double w03[11] = {160, 160, 200, 220, 240, 280, 320, 360, 400, 450, 500};
  int i = 0;
  while (i < 10 && !(fi > prog[i])) ++i;
  const double s = rysaGraniczna == 1 ? w02[i] : w03[i];
  return std::min(s, fyk);
}

double NaprezenieGraniczneStaliEN(int rysaGraniczna, double fi, double fyk) {
  struct W {
    int fi;
    double s;
  };
  static const W w2[] = {{4, 400},  {5, 360},  {6, 320},  {7, 300},  {8, 280},  {9, 270},  {10, 260}, {11, 250},
                         {12, 240}, {13, 225}, {14, 210}, {16, 200}, {18, 190}, {20, 180}, {23, 170}};
  static const W w3[] = {{5, 450},  {6, 400},  {7, 380},  {8, 360},  {9, 340},  {10, 320}, {11, 300}, {12, 280}, {13, 265},
                         {14, 250}, {16, 240}, {18, 230}, {20, 220}, {23, 210}, {25, 200}, {29, 180}, {32, 160}};
  static const W w4[] = {{6, 450},  {7, 425},  {8, 400},  {9, 380},  {10, 360}, {11, 340}, {12, 320}, {13, 305}, {14, 290},
                         {16, 280}, {18, 260}, {20, 240}, {23, 230}, {25, 220}, {29, 210}, {32, 200}, {36, 180}, {40, 160}};
  const int d = static_cast<int>(std::lround(fi));
  double s = 160;
  auto szukaj = [&](const W* t, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i)
      if (t[i].fi == d) s = t[i].s;
  };
  if (rysaGraniczna == 2) szukaj(w2, std::size(w2));
  if (rysaGraniczna == 3) szukaj(w3, std::size(w3));
  if (rysaGraniczna == 4) szukaj(w4, std::size(w4));
  return std::min(s, fyk);
}

double FykStali(const Wyniki& w, const std::string& nazwa, bool zLitera) {
  if (zLitera && !nazwa.empty() && (nazwa[0] == 'A' || nazwa[0] == 'a'))
    return 1000 + 10 * TekstNaLiczbe(w.Liczby, nazwa.substr(1));
  return TekstNaLiczbe(w.Liczby, nazwa);
}

namespace {

struct TSrednica {
  double d;
  const char* etykieta;
};
const TSrednica kSredniceEN[19] = {{6.0, "6"},     {7.07, "6/8"},   {8.0, "8"},      {9.05, "8/10"},  {10.0, "10"},
                                   {11.04, "10/12"}, {13.34, "10/16"}, {12.0, "12"}, {14.0, "14"},    {14.14, "12/16"},
                                   {16.0, "16"},   {18.11, "16/20"}, {20.0, "20"},   {22.64, "20/25"}, {25.0, "25"},
                                   {28.7, "25/32"}, {32.0, "32"},    {10.2, "8/12"}, {40.0, "40"}};
const TSrednica kSrednicePNB[27] = {
    {6.0, "6"},     {7.07, "6/8"},   {8.0, "8"},     {9.05, "8/10"},   {10.0, "10"},   {11.04, "10/12"}, {13.34, "10/16"},
    {12.0, "12"},   {14.14, "12/16"}, {14.0, "14"},  {15.03, "14/16"}, {16.0, "16"},   {17.03, "16/18"}, {18.11, "16/20"},
    {18.0, "18"},   {20.0, "20"},    {21.02, "20/22"}, {22.64, "20/25"}, {22.0, "22"}, {25.0, "25"},     {26.5, "25/28"},
    {28.0, "28"},   {30.07, "28/32"}, {34.52, "28/40"}, {32.0, "32"},   {36.22, "32/40"}, {40.0, "40"}};

}  // namespace

int NumerSrednicyPreta(bool en, double d) {
  const TSrednica* t = en ? kSredniceEN : kSrednicePNB;
  const int n = en ? 19 : 27;
  for (int i = 0; i < n; ++i)
    if (std::fabs(t[i].d - d) < 0.1) return i + 1;
  return 0;
}

std::string EtykietaSrednicy(bool en, int numer) {
  if (numer < 1 || numer > (en ? 19 : 27)) return "";
  return (en ? kSredniceEN : kSrednicePNB)[numer - 1].etykieta;
}

double SrednicaZastepcza(bool en, double d) {
  // The nominal bar of an equivalent diameter: the bar itself, or the larger
  // bar of a pair (the last number of the label).
  const std::string e = EtykietaSrednicy(en, NumerSrednicyPreta(en, d));
  if (e.empty()) return 6;
  const std::size_t s = e.rfind('/');
  return std::atof(e.c_str() + (s == std::string::npos ? 0 : s + 1));
}

std::pair<int, int> WierszeSrednicDlaStali(bool en, int stal) {
  if (!en) {
    if (stal == 7 || stal == 8 || stal == 12) return {1, 24};
    if (stal == 9 || stal == 15) return {1, 22};
    if (stal == 11) return {1, 20};
    return {1, 27};
  }
  if (stal == 1) return {1, 12};
  if (stal >= 2 && stal <= 5) return {1, 16};
  if (stal == 8) return {3, 18};
  return {1, 18};
}

int LiczbaWierszySrednic(bool en) { return en ? 19 : 27; }

double SrednicaWiersza(bool en, int numer) {
  if (numer < 1 || numer > LiczbaWierszySrednic(en)) return 0;
  return (en ? kSredniceEN : kSrednicePNB)[numer - 1].d;
}

double OtulinaNominalnaPNB(int klasa, int beton, double fi, int kruszywo, bool spodFundamentu, int podloze, double dc) {
  const TKlasaEkspozycji& e = KlasyEkspozycji[static_cast<std::size_t>(std::clamp(klasa, 0, 10))];
  const double r = e.BetonPonad > 0 && beton > e.BetonPonad ? 5 : 0;
  double c = std::max({e.CminDur, fi, kruszywo >= 4 ? fi + 5 : fi});
  if (spodFundamentu) c = std::max(c, podloze == 1 ? 40.0 : 75.0);
  return c + dc - r;
}

void WspolczynnikiKKc(double sigma, double h, double fctEff, double& k, double& kc) {
  if (h <= 0.3)
    k = 1.0;
  else if (h < 0.8)
    k = 1 - 0.7 * (h - 0.3);
  else
    k = 0.65;
  const double hg = std::min(h, 1.0);
  const double k1 = sigma > 0 ? 1.5 : 2 * hg / (3 * h);
  const double mian = k1 * (h / hg) * fctEff;
  kc = mian != 0 ? 0.4 * (1 - sigma / mian) : 0.0;
  kc = std::clamp(kc, 0.0, 1.0);
}

}  // namespace qd6::wyniki
