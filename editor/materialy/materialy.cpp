#include "editor/materialy/materialy.h"

#include <algorithm>
#include <cmath>

#include "common/klasy_betonu.h"
#include "common/klasy_drewna.h"
#include "common/liczby_delphi.h"
#include "common/modul_betonu.h"
#include "editor/cofanie.h"
#include "editor/geometria.h"
#include "editor/komunikaty.h"
#include "editor/model.h"
#include "platform/pliki.h"

namespace qd6::edytor {

namespace {

// The class names of the two design codes' tables.
template <class T, std::size_t N>
std::vector<const char*> NazwyKlas(const std::array<T, N>& tablica) {
  std::vector<const char*> n;
  for (const T& k : tablica) n.push_back(k.Nazwa);
  return n;
}
const std::vector<const char*> kKlasyPNB2002 = NazwyKlas(TablicaBetonuPNB);

// The moduli of the older codes, MPa, in class order.
const double kEPN84[] = {20800, 23100, 25300, 27000, 30000, 32400, 34400, 36000, 38600};
const double kEMosty[] = {27000, 30000, 32600, 34600, 36400, 37800, 39000, 41000};

// 100 · [95 · k · fcm^(1/3)] with fcm = fck + 8, fck that of the class of
// cube strength B in the class tables (B30: 25; a class they do not hold,
// B65 or B70, 0,8·B); the bracket rounding halves to even.
double ModulZWytrzymalosci(double B, double k) {
  const double fcm = FckWgKostki(B) + 8;
  return 100.0 * static_cast<double>(Round(95.0 * k * std::cbrt(fcm)));
}

double LiczbaKlasy(const char* klasa) { return std::atof(klasa); }

// E, ν (timber: G), unit weight and both thermal coefficients of a record.
void UstawWartosci(TMaterial& m, const WlasnosciMaterialu& w) {
  m.E = static_cast<float>(w.E);
  m.Ni = static_cast<float>(w.Ni);
  m.CiezarObjetosciowy = static_cast<float>(w.Ciezar);
  m.AlfaX = m.AlfaY = static_cast<float>(w.Alfa);
}

}  // namespace

const char* const KruszywaBetonu[4] = {"Bazaltowe", "Kwarcowe", "Wapienne", "Piaskowcowe"};

int GestoscBetonuLekkiego(int pozycja) { return 900 + 100 * std::clamp(pozycja, 0, LiczbaGestosciBetonuLekkiego - 1); }

const OpisNormyBetonu& OpisBetonu(NormaBetonu n) {
  static const OpisNormyBetonu opisy[LiczbaNormBetonu] = {
      {"PN-EN-1992-1-1:2008", "Beton wg PN-EN 1992-1-1:2008", "C", NazwyKlas(TablicaBetonuEN), 3,
       "PN-EN 1992-1-1:2008", TRodzajMaterialu::BetonEN},
      {"PN-B-03264:2002", "Beton wg PN-B-03264:2002", "B", kKlasyPNB2002, 3, "PN-B-03264:2002", TRodzajMaterialu::BetonPN2002},
      {"PN-B-03264:1999", "Beton wg PN-B-03264:1999", "B",
       {"15", "20", "25", "30", "37", "45", "50", "55", "60", "65", "70"}, 3, "PN-B-03264:1999", TRodzajMaterialu::BetonPN99},
      {"PN-84/B-03264", "Beton wg PN-84/B-03264", "B", {"12.5", "15", "17.5", "20", "25", "30", "35", "40", "50"}, 3,
       "PN-84/B-03264", TRodzajMaterialu::BetonPN84},
      {"PN-91/S-10042 (mosty)", "Beton wg PN-91/S-10042 i PN-85/S-10030", "B",
       {"20", "25", "30", "35", "40", "45", "50", "60"}, 3, "PN-91/S-10042 i PN-85/S-10030", TRodzajMaterialu::BetonMostowy},
      {"PN-B-03263:2000 (lekkie)", "Beton wg PN-B-03263:2000", "LB", kKlasyPNB2002, 3, "PN-B-03263:2000", TRodzajMaterialu::BetonLekki},
  };
  return opisy[static_cast<int>(n)];
}

bool PierwszyMaterial(Edytor& e, TMaterial& m) {
  const PlikZadania& mat = e.Pliki().MAT;
  return mat.Istnieje() && mat.Czytaj(0, m) == StanPliku::Ok;
}

void UsunWynikiPoWyborzeNormy(Edytor& e, NormaBetonu n) {
  auto usun = [&e](const char* r) {
    const std::string p = e.zadanie.Sciezka(r);
    if (platform::FileExists(p)) static_cast<void>(ZapisUdany(e, PlikZadania(p, 1), PlikZadania(p, 1).Usun()));  // its message is shown
  };
  TMaterial m{};
  const bool pierwszy = PierwszyMaterial(e, m);
  e.Naglowek().InneBetonyWymiarowania = 0;
  switch (n) {
    case NormaBetonu::EN:
      if (pierwszy && m.Rodzaj != TRodzajMaterialu::BetonEN) usun("ZBO");
      break;
    case NormaBetonu::PNB2002:
      if (pierwszy && m.Rodzaj != TRodzajMaterialu::BetonPN2002) usun("ZBO");
      usun("ZBB");
      usun("ZBE");
      e.Naglowek().KodBetonu = 0;
      // A header that cannot be written has been reported; the dialog goes on.
      ZapiszNaglowekZadania(e);
      break;
    default:
      usun("ZBO");
      break;
  }
  usun("WZB");
}

void UsunDaneWymiarowania(Edytor& e, bool drewno) {
  TNaglowekZadania& h = e.Naglowek();
  if (drewno) h.Bajt381 = h.Bajt403 = 0;
  else h.Bajt380 = h.Bajt404 = 0;
  // A header that cannot be written has been reported; the dialog goes on.
  ZapiszNaglowekZadania(e);
  const std::vector<std::string> pliki = drewno ? std::vector<std::string>{"DDR"} : std::vector<std::string>{"DSE", "DST"};
  for (const std::string& r : pliki) {
    const std::string p = e.zadanie.Sciezka(r.c_str());
    if (platform::FileExists(p)) static_cast<void>(ZapisUdany(e, PlikZadania(p, 1), PlikZadania(p, 1).Usun()));  // its message is shown
  }
}

WlasnosciMaterialu WlasnosciBetonu(Edytor& e, NormaBetonu n, int klasa, int kruszywo) {
  WlasnosciMaterialu w{20000, 0.2, 25, 0.00001};
  const OpisNormyBetonu& o = OpisBetonu(n);
  e.Beton.BetonWgEN = false;
  if (klasa < 1 || klasa > static_cast<int>(o.Klasy.size())) return w;
  const double B = LiczbaKlasy(o.Klasy[klasa - 1]);
  switch (n) {
    case NormaBetonu::EN:
      e.Beton.BetonWgEN = true;
      e.Beton.RodzajKruszywa = static_cast<std::uint8_t>(std::clamp(kruszywo, 0, 3));
      w.E = ModulSprezystosciBetonu(e, klasa);
      break;
    case NormaBetonu::PNB2002:
      w.E = ModulSprezystosciBetonu(e, klasa);
      break;
    case NormaBetonu::PNB1999:
      w.E = ModulZWytrzymalosci(B, 1.0);
      break;
    case NormaBetonu::PN84:
      w.E = kEPN84[klasa - 1];
      w.Ni = 0.1667;
      break;
    case NormaBetonu::Mosty:
      w.E = kEMosty[klasa - 1];
      w.Ni = 0.1667;
      w.Ciezar = 27;
      break;
    case NormaBetonu::Lekki: {
      const double gamma = GestoscBetonuLekkiego(kruszywo) / 100.0;
      w.E = ModulZWytrzymalosci(B, (gamma / 22) * (gamma / 22));
      w.Ciezar = gamma;
      w.Alfa = 0.000008;
      break;
    }
  }
  return w;
}

TMaterial RekordBetonu(NormaBetonu n, int klasa, int kruszywo, const WlasnosciMaterialu& w) {
  const OpisNormyBetonu& o = OpisBetonu(n);
  const bool inny = klasa < 1 || klasa > static_cast<int>(o.Klasy.size());
  TMaterial m{};
  m.Nazwa.Ustaw(inny ? std::string("Beton Inny") : std::string("Beton ") + o.Prefiks + o.Klasy[klasa - 1]);
  m.Norma.Ustaw(o.Norma);
  m.Rodzaj = o.Rodzaj;
  m.Klasa = static_cast<std::uint8_t>(inny ? o.Klasy.size() + 1 : klasa);
  if (n == NormaBetonu::EN || n == NormaBetonu::Lekki) m.Kruszywo = static_cast<std::uint8_t>(std::max(kruszywo, 0));
  UstawWartosci(m, w);
  return m;
}

namespace {
// The rows of the common class tables that a standard offers, named as its
// dialog lists them (the glued laminated classes by their number); the
// Polish code (its own table) gives one density, used for both.
std::vector<KlasaDrewna> KlasyNormy(std::initializer_list<int> kody, bool bezPrefiksu, bool polska) {
  std::vector<KlasaDrewna> w;
  for (int k : kody) {
    const TKlasaDrewna& c = polska ? *qd6::KlasaDrewnaPNB(k) : *qd6::KlasaDrewna(k);
    std::string nazwa = c.Nazwa;
    if (bezPrefiksu) {
      nazwa.erase(0, 2);
      if (!nazwa.empty() && nazwa.back() == 'h') nazwa.pop_back();
    }
    w.push_back({nazwa, c.E0mean, c.Gmean, double(c.rhok), double(polska ? c.rhok : c.rhomean)});
  }
  return w;
}
}  // namespace

const std::vector<KlasaDrewna>& KlasyDrewna(NormaDrewna n) {
  static const std::vector<KlasaDrewna> en338 =
      KlasyNormy({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, false, false);
  static const std::vector<KlasaDrewna> en14080 = KlasyNormy({25, 26, 27, 28, 29, 30, 31}, true, false);
  static const std::vector<KlasaDrewna> lite = KlasyNormy({3, 6, 8, 9, 10}, false, true);
  static const std::vector<KlasaDrewna> klej = KlasyNormy({21, 22, 23, 24}, true, true);
  switch (n) {
    case NormaDrewna::EN338: return en338;
    case NormaDrewna::EN14080: return en14080;
    case NormaDrewna::PNBLite: return lite;
    case NormaDrewna::PNBKlej: return klej;
  }
  return en338;
}

const char* PrzyciskDrewna(NormaDrewna n) {
  static const char* const p[] = {"PN-EN 338", "PN-EN 14080", "PN-B:2000 Lite", "PN-B:2000 Klej"};
  return p[static_cast<int>(n)];
}

const char* OpisDrewna(NormaDrewna n) {
  static const char* const p[] = {"Drewno lite iglaste i topola", "Drewno klejone", "Drewno iglaste lite",
                                  "Drewno klejone warstwowo"};
  return p[static_cast<int>(n)];
}

WlasnosciMaterialu WlasnosciDrewna(NormaDrewna n, int klasa, bool srednie) {
  const auto& k = KlasyDrewna(n);
  WlasnosciMaterialu w{0, 0, 0, 0.0000037};
  if (klasa < 1 || klasa > static_cast<int>(k.size())) return w;
  const KlasaDrewna& d = k[klasa - 1];
  w.E = d.E * 1000;
  w.Ni = d.G * 1000;
  w.Ciezar = (srednie ? d.RhoMean : d.RhoK) * 9.81 / 1000;
  return w;
}

TMaterial RekordDrewna(NormaDrewna n, int klasa, bool srednie, const WlasnosciMaterialu& w) {
  const auto& k = KlasyDrewna(n);
  const bool inne = klasa < 1 || klasa > static_cast<int>(k.size());
  TMaterial m{};
  std::string nazwa = "Drewno Inne";
  if (!inne) {
    const std::string c = k[klasa - 1].Nazwa;
    nazwa = n == NormaDrewna::EN14080 ? "Drewno GL" + c + "h" : n == NormaDrewna::PNBKlej ? "Drewno GL" + c : "Drewno " + c;
  }
  m.Nazwa.Ustaw(nazwa);
  m.Norma.Ustaw(n == NormaDrewna::EN338 ? "PN-EN 338" : n == NormaDrewna::EN14080 ? "PN-EN 14080" : "PN-B:2000");
  m.Rodzaj = MaterialDrewniany;
  m.Klasa = static_cast<std::uint8_t>(inne ? k.size() + 1 : klasa);
  m.Klejone = n == NormaDrewna::EN14080 || n == NormaDrewna::PNBKlej ? 1 : 0;
  m.Srednie = srednie ? 1 : 0;
  UstawWartosci(m, w);
  return m;
}

WlasnosciMaterialu WlasnosciStali(NormaStali n) {
  return {n == NormaStali::PNB ? 205000.0 : 210000.0, 0.3, 77, 0.000012};
}

TMaterial RekordStali(NormaStali n, const WlasnosciMaterialu& w, double granicaPlast, bool zGranica) {
  TMaterial m{};
  m.Nazwa.Ustaw(n == NormaStali::EN ? "Stal PN-EN" : n == NormaStali::PNB ? "Stal" : "Stal Inna");
  m.Norma.Ustaw(n == NormaStali::EN ? "PN-EN 1993-1-1" : n == NormaStali::PNB ? "PN-90/B-03200" : "");
  m.Rodzaj = TRodzajMaterialu::Stal;
  m.Klasa = n == NormaStali::Inna ? 1 : 0;
  UstawWartosci(m, w);
  if (zGranica) m.TrzeciaWartosc = static_cast<float>(granicaPlast);
  return m;
}

TMaterial RekordInny(const std::string& opis, const std::string& tekstE, const std::string& tekstNi,
                     const WlasnosciMaterialu& w, double granicaPlast) {
  TMaterial m{};
  m.Nazwa.Ustaw(opis.empty() ? "Inny E=" + tekstE + "/ni=" + tekstNi : opis);
  m.Rodzaj = TRodzajMaterialu::Inny;
  UstawWartosci(m, w);
  m.TrzeciaWartosc = static_cast<float>(granicaPlast);
  return m;
}

TMaterial RekordGruntu(const std::string& opis, const std::string& tekstE, const WlasnosciMaterialu& w,
                       double katTarcia, double spojnosc) {
  TMaterial m{};
  m.Nazwa.Ustaw(opis.empty() ? "Grunt E=" + tekstE : opis);
  m.Rodzaj = TRodzajMaterialu::Grunt;
  UstawWartosci(m, w);
  m.TrzeciaWartosc = static_cast<float>(spojnosc);
  m.OstatniaWartosc = static_cast<float>(katTarcia);
  return m;
}

bool SprawdzWartosciMaterialu(const Edytor& e, const TMaterial& m) {
  if (!(m.E > 0)) {
    KomunikatEdytora(e, "BŁĄD", "Moduł sprężystości nie może być zerem", "");
    return false;
  }
  if (m.Rodzaj == MaterialDrewniany) {
    if (!(m.Ni > 0)) {
      KomunikatEdytora(e, "BŁĄD", "Moduł sprężystości nie może być zerem", "");
      return false;
    }
    return true;
  }
  if (!(m.Ni >= 0 && m.Ni < 0.5)) {
    KomunikatEdytora(e, "UWAGA", "Liczba Poisson`a musi być", "mniejsza od 0.5");
    return false;
  }
  return true;
}

int RodzinaNormy(const TMaterial& m) {
  const std::string kod = m.Norma.Tekst();
  const bool en = kod.find("PN-EN") != std::string::npos;
  switch (m.Rodzaj) {
    case TRodzajMaterialu::Stal: return en ? 1 : kod.find("PN-90") != std::string::npos ? 2 : 0;
    case MaterialDrewniany: return en ? 1 : kod.find("PN-B") != std::string::npos ? 2 : 0;
    case TRodzajMaterialu::BetonPN84:
    case TRodzajMaterialu::BetonPN99:
    case TRodzajMaterialu::BetonPN2002:
    case TRodzajMaterialu::BetonEN: return en ? 1 : 2;
    default: return 0;
  }
}

std::string KlasaBetonu(double E, bool en) {
  if (en) {
    for (int kruszywo : {1, 0, 2, 3})
      for (int k = 1; k <= LiczbaKlasBetonuEN; ++k)
        if (ModulBetonuEN(BetonEN(k)->Fck, kruszywo) == E) return NazwaBetonuEN(k);
  } else {
    for (int k = 1; k <= LiczbaKlasBetonuPNB; ++k)
      if (ModulBetonuPNB(k) == E) return NazwaBetonuPNB(k);
  }
  static const std::pair<double, const char*> klasy[] = {
      {27000, "B15"},    {28500, "B20"},    {29900, "B25"},    {31100, "B30"},    {32700, "B37"},
      {34200, "B45"},    {35100, "B50"},    {36000, "B55"},    {36800, "B60"},    {27084, "C12/15"},
      {28607, "C16/20"}, {29961, "C20/25"}, {31475, "C25/30"}, {32836, "C30/37"}, {34076, "C35/45"},
      {35220, "C40/50"}, {36282, "C45/55"}, {37277, "C50/60"}, {38213, "C55/67"}, {39099, "C60/75"},
      {40742, "C70/85"}, {42245, "C80/95"}, {43630, "C90/105"}};
  for (const auto& [modul, klasa] : klasy)
    if (modul == E) return klasa;
  return "Inny";
}

// --- Commands ----------------------------------------------------------------

std::vector<TMaterial> CzytajMaterialy(Edytor& e) {
  std::vector<TMaterial> m;
  if (!e.Pliki().MAT.Istnieje()) return m;
  if (!OdczytUdany(e, e.Pliki().MAT, e.Pliki().MAT.CzytajWszystkie(m))) m.clear();
  return m;
}

namespace {

template <class F>
void DlaOdwolan(Edytor& e, F&& f) {
  for (TPret& p : e.ElementyPretowe) {
    f(p.Material);
    f(p.Material2);
  }
  for (TElementPlaski& p : e.ElementyPlaskie) {
    f(p.Material);
    f(p.Material2);
  }
}

const char* NazwaRodzaju(TRodzajMaterialu rodzaj) {
  switch (rodzaj) {
    case TRodzajMaterialu::PelnyOpis: return "Pełny opis";
    case TRodzajMaterialu::Stal: return "Stal";
    case TRodzajMaterialu::Drewno: return "Drewno";
    case TRodzajMaterialu::Inny: return "Inny";
    case TRodzajMaterialu::Grunt: return "Grunt";
    case TRodzajMaterialu::Powlokowy: return "Pełny opis";
    default: return "Beton";
  }
}

void UsunPlikiZadania(Edytor& e, std::initializer_list<const char*> rozszerzenia) {
  for (const char* r : rozszerzenia) {
    const std::string p = e.zadanie.Sciezka(r);
    if (platform::FileExists(p)) static_cast<void>(ZapisUdany(e, PlikZadania(p, 1), PlikZadania(p, 1).Usun()));  // its message is shown
  }
}

}  // namespace

void ZapiszElementy(Edytor& e) {
  e.Naglowek().ModelZmieniony = 1;
  if (e.LiczbaPretow() > 0) ZapiszPrety(e);
  if (e.LiczbaPlaskich() > 0) ZapiszPlaskie(e);
  ZapiszNaglowekZadania(e);
}

bool ZapiszMaterial(Edytor& e, const TMaterial& m, bool dodaj, std::string& napis) {
  napis.clear();
  const PlikZadania& f = e.Pliki().MAT;
  e.Naglowek().ModelZmieniony = 1;
  const std::int64_t n = f.Istnieje() ? f.LiczbaRekordow() : 0;
  const bool pierwszy = n == 0;
  StanPliku s;
  if (pierwszy) {
    s = f.ZapiszWszystkie(std::vector<TMaterial>{m});
    e.Materialy.Numer = 1;
  } else if (dodaj) {
    s = f.Dopisz(m);
    e.Materialy.Numer = static_cast<std::int32_t>(n + 1);
  } else {
    if (e.Materialy.Numer < 1 || e.Materialy.Numer > n) e.Materialy.Numer = static_cast<std::int32_t>(n);
    s = f.Zapisz(e.Materialy.Numer - 1, m);
  }
  if (!ZapisUdany(e, f, s)) return false;
  e.LiczbaMaterialow = static_cast<std::int32_t>(f.LiczbaRekordow());
  e.Materialy.Biezacy = m;
  if (pierwszy && (!e.ElementyPretowe.empty() || !e.ElementyPlaskie.empty())) {
    for (TPret& p : e.ElementyPretowe) p.Material = 1;
    for (TElementPlaski& p : e.ElementyPlaskie) p.Material = 1;
    ZapiszElementy(e);
    ZapamietajKrok(e);
    napis = std::string(" Materiał typu ") + NazwaRodzaju(m.Rodzaj) + " został zadany we wszystkich elementach ";
    return true;
  }
  ZapiszNaglowekZadania(e);
  return true;
}

namespace {

// The design-place mark (byte 0) of the listed plane elements cleared in a
// reinforcement file of the results program.
template <class T>
void ZerujMiejscaZbrojenia(const Edytor& e, const PlikZadania& f, const std::vector<std::int32_t>& plaskie) {
  std::vector<T> r;
  if (!f.Istnieje() || f.CzytajWszystkie(r) != StanPliku::Ok) return;
  for (std::int32_t n : plaskie)
    if (n >= 1 && static_cast<std::size_t>(n) <= r.size()) r[n - 1].Miejsce = 0;
  static_cast<void>(ZapisUdany(e, f, f.ZapiszWszystkie(r)));  // its message is shown
}

// The plates' reinforcement no longer fits elements of another material:
// with every plane element picked it goes without a question; otherwise the
// user chooses between deleting it all and dropping the picked elements'
// design places.
void PoprawZbrojenie(Edytor& e, const std::vector<std::int32_t>& plaskie) {
  if (plaskie.empty() || !platform::FileExists(e.zadanie.Sciezka("ZBO"))) return;
  std::vector<std::uint8_t> wybrany(e.ElementyPlaskie.size(), 0);
  for (std::int32_t n : plaskie)
    if (n >= 1 && static_cast<std::size_t>(n) <= wybrany.size()) wybrany[n - 1] = 1;
  bool wszystkie = true;
  for (std::size_t k = 0; k < wybrany.size(); ++k) wszystkie = wszystkie && (wybrany[k] || e.ElementyPlaskie[k].Wezly[0] <= 0);
  const bool usun =
      wszystkie || !KomunikatEdytora(e, "PYTANIE",
                                     e.TypModelu() == TypModeluZadania::Powloka ? "Usunąć zbrojenie ze wszystkich powłok?"
                                                                                : "Usunąć zbrojenie z całego modelu?",
                                     "", "Nie", "Tak");
  if (usun) {
    e.Naglowek().InneBetonyWymiarowania = 0;
    UsunPlikiZadania(e, {"ZBO", "ZBP", "SIP", "ZBT", "ZB3", "PPO", "RYP", "RYT", "RYS", "RY3", "WZB"});
    return;
  }
  ZerujMiejscaZbrojenia<TZbrojeniePlyty>(e, e.Pliki().ZBP, plaskie);
  ZerujMiejscaZbrojenia<TZbrojeniePlyty>(e, e.Pliki().ZBT, plaskie);
  ZerujMiejscaZbrojenia<TZbrojeniePowloki>(e, e.Pliki().ZB3, plaskie);
}

}  // namespace

int ZadajMaterialWybranym(Edytor& e, const std::vector<std::int32_t>& prety, const std::vector<std::int32_t>& plaskie) {
  const std::int32_t m = e.Materialy.Numer;
  if (m < 1 || m > e.LiczbaMaterialow) return 0;
  PoprawZbrojenie(e, plaskie);
  int zmiany = 0;
  for (std::int32_t b : prety)
    if (b >= 1 && static_cast<std::size_t>(b) <= e.ElementyPretowe.size()) {
      zmiany += e.ElementyPretowe[b - 1].Material != m;
      e.ElementyPretowe[b - 1].Material = static_cast<std::uint8_t>(m);
    }
  for (std::int32_t p : plaskie)
    if (p >= 1 && static_cast<std::size_t>(p) <= e.ElementyPlaskie.size()) {
      zmiany += e.ElementyPlaskie[p - 1].Material != m;
      e.ElementyPlaskie[p - 1].Material = static_cast<std::uint8_t>(m);
    }
  if (prety.empty() && plaskie.empty()) return 0;
  ZapiszElementy(e);
  ZapamietajKrok(e);
  return zmiany;
}

int UzyciaMaterialu(const Edytor& e, std::int32_t n) { return UzyciaMaterialu(e, n, 0); }

int UzyciaMaterialu(const Edytor& e, std::int32_t n, int wybor) {
  const bool pierwsze = wybor != 2, drugie = wybor != 1;
  int ile = 0;
  for (const TPret& p : e.ElementyPretowe) ile += (pierwsze && p.Material == n) + (drugie && p.Material2 == n);
  for (const TElementPlaski& p : e.ElementyPlaskie) ile += (pierwsze && p.Material == n) + (drugie && p.Material2 == n);
  return ile;
}

bool SaDrugieMaterialy(const Edytor& e) {
  return std::any_of(e.ElementyPretowe.begin(), e.ElementyPretowe.end(),
                     [](const TPret& p) { return p.Wezel1 > 0 && p.Material2 != 0; }) ||
         std::any_of(e.ElementyPlaskie.begin(), e.ElementyPlaskie.end(),
                     [](const TElementPlaski& p) { return p.Wezly[0] > 0 && p.Material2 != 0; });
}

void ZamienMaterial(Edytor& e, std::int32_t a, std::int32_t b, bool usunZbedne) {
  if (a == b || a < 1 || b < 1 || a > e.LiczbaMaterialow || b > e.LiczbaMaterialow) return;
  DlaOdwolan(e, [a, b](std::uint8_t& r) {
    if (r == a) r = static_cast<std::uint8_t>(b);
  });
  if (usunZbedne) UsunZbedneMaterialy(e);
  ZapiszElementy(e);
  ZapamietajKrok(e);
}

void UsunZbedneMaterialy(Edytor& e) {
  UsunPlikiZadania(e, {"ZMM"});
  const std::int32_t n = e.LiczbaMaterialow;
  std::vector<std::uint8_t> uzyty(static_cast<std::size_t>(std::max(n, 0)) + 1, 0);
  DlaOdwolan(e, [&](std::uint8_t& r) {
    if (r >= 1 && r <= n) uzyty[r] = 1;
  });
  // New numbers: a used material moves down by the unused ones before it.
  std::vector<std::uint8_t> nowy(uzyty.size(), 0);
  int pominiete = 0;
  for (std::int32_t k = 1; k <= n; ++k) {
    if (uzyty[k]) nowy[k] = static_cast<std::uint8_t>(k - pominiete);
    else ++pominiete;
  }
  if (pominiete == 0) return;
  DlaOdwolan(e, [&](std::uint8_t& r) {
    if (r >= 1 && r <= n) r = nowy[r];
  });
  const std::vector<TMaterial> wszystkie = CzytajMaterialy(e);
  std::vector<TMaterial> zostaja;
  bool betonWymiarowany = false, powlokowy = false;
  for (std::size_t k = 0; k < wszystkie.size(); ++k) {
    if (k + 1 >= uzyty.size() || !uzyty[k + 1]) continue;
    zostaja.push_back(wszystkie[k]);
    betonWymiarowany = betonWymiarowany || BetonWymiarowany(wszystkie[k].Rodzaj);
    powlokowy = powlokowy || wszystkie[k].Rodzaj == TRodzajMaterialu::Powlokowy;
  }
  const PlikZadania& f = e.Pliki().MAT;
  if (zostaja.empty()) static_cast<void>(ZapisUdany(e, f, f.Usun()));  // its message is shown
  else static_cast<void>(ZapisUdany(e, f, f.ZapiszWszystkie(zostaja)));  // its message is shown
  if (!betonWymiarowany && (platform::FileExists(e.zadanie.Sciezka("ZBO")) || platform::FileExists(e.zadanie.Sciezka("ZBB"))))
    UsunPlikiZadania(e, {"ZBO", "ZBP", "SIP", "ZBT", "ZB3", "PPO", "RYP", "RYT", "RYS", "RY3", "WZB", "ZBB", "ZBD", "ZBE",
                         "ZBR"});
  e.Naglowek().Bajt390 = 0;
  e.LiczbaMaterialow = static_cast<std::int32_t>(zostaja.size());
  if (e.Materialy.Numer > e.LiczbaMaterialow) e.Materialy.Numer = 0;
  if (!powlokowy) UsunPlikiZadania(e, {"MAP"});
  else ZwolnijRekordyPowlok(e, zostaja);
}

void ZwolnijRekordyPowlok(Edytor& e, std::vector<TMaterial>& materialy) {
  // The shell materials' records that the kept materials of kind 6 name
  // stay in their order, renumbered from 1; the others go. A damaged .MAP is
  // left as it is.
  const PlikZadania& map = e.Pliki().MAP;
  std::vector<TMaterialPowloki> rekordy;
  if (!map.Istnieje() || map.CzytajWszystkie(rekordy) != StanPliku::Ok) return;
  std::vector<std::uint8_t> nazwany(rekordy.size() + 1, 0), nowy(rekordy.size() + 1, 0);
  for (const TMaterial& m : materialy)
    if (m.Rodzaj == TRodzajMaterialu::Powlokowy && m.Klasa >= 1 && m.Klasa <= rekordy.size()) nazwany[m.Klasa] = 1;
  std::vector<TMaterialPowloki> zostaja;
  for (std::size_t k = 1; k <= rekordy.size(); ++k) {
    if (!nazwany[k]) continue;
    zostaja.push_back(rekordy[k - 1]);
    nowy[k] = static_cast<std::uint8_t>(zostaja.size());
    zostaja.back().Numer = nowy[k];
  }
  bool zmiana = zostaja.size() != rekordy.size();
  for (std::size_t k = 1; k < nowy.size(); ++k) zmiana = zmiana || (nowy[k] != 0 && nowy[k] != k);
  if (!zmiana) return;
  for (TMaterial& m : materialy)
    if (m.Rodzaj == TRodzajMaterialu::Powlokowy && m.Klasa >= 1 && m.Klasa <= rekordy.size()) m.Klasa = nowy[m.Klasa];
  if (!ZapisUdany(e, map, map.ZapiszWszystkie(zostaja))) return;
  static_cast<void>(ZapisUdany(e, e.Pliki().MAT, e.Pliki().MAT.ZapiszWszystkie(materialy)));  // its message is shown
}

void UsunMaterialy(Edytor& e) {
  UsunPlikiZadania(e, {"ZMM"});
  DlaOdwolan(e, [](std::uint8_t& r) { r = 0; });
  e.LiczbaMaterialow = 0;
  e.Materialy.Numer = 0;
  static_cast<void>(ZapisUdany(e, e.Pliki().MAT, e.Pliki().MAT.Usun()));  // its message is shown
}

TMaterial DomyslnyBeton(Edytor& e, NormaBetonu n, int klasa) {
  klasa = std::clamp(klasa, 1, static_cast<int>(OpisBetonu(n).Klasy.size()));
  const UstawieniaBetonu przed = e.Beton;
  const TMaterial m = RekordBetonu(n, klasa, 1, WlasnosciBetonu(e, n, klasa, 1));
  e.Beton = przed;
  return m;
}

void ZapiszDomyslnyBeton(Edytor& e, int klasa) {
  const NormaBetonu n = e.Beton.BetonWgEN ? NormaBetonu::EN : NormaBetonu::PNB2002;
  const TMaterial m = DomyslnyBeton(e, n, klasa);
  const PlikZadania& f = e.Pliki().MAT;
  if (!ZapisUdany(e, f, f.ZapiszWszystkie(std::vector<TMaterial>{m}))) return;
  e.Naglowek().KodBetonu = n == NormaBetonu::EN ? 1 : 0;
  e.LiczbaMaterialow = 1;
  e.Materialy.Numer = 1;
  UzupelnijBrakujaceMaterialy(e);
}

bool UzupelnijBrakujaceMaterialy(Edytor& e) {
  if (e.LiczbaMaterialow < 1) return false;
  bool zmiana = false;
  for (TPret& p : e.ElementyPretowe)
    if (p.Wezel1 > 0 && p.Material == 0) {
      p.Material = 1;
      zmiana = true;
    }
  for (TElementPlaski& p : e.ElementyPlaskie)
    if (p.Wezly[0] > 0 && p.Material == 0) {
      p.Material = 1;
      zmiana = true;
    }
  if (zmiana) ZapiszElementy(e);
  return zmiana;
}

}  // namespace qd6::edytor
