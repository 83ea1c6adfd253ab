// The run sequence with stand-in element, load and result routines: which
// routines run, in which order, with which load-case factors, how many
// passes and right-hand sides, and what the run writes itself (.ERR, the
// task header).
#include <gtest/gtest.h>

#include <cmath>

#include "platform/kodowanie.h"
#include "solver/macierz_pasmowa.h"
#include "solver/pliki_tymczasowe.h"
#include "solver/przebieg/przebieg.h"
#include "solver/rekordy_robocze.h"
#include "solver/przebieg/tests/pomocnicze.h"

namespace qd6::kalder {
namespace {

using test::FolderTestu;

class OknoTestu : public OknoPrzebiegu {
 public:
  std::vector<std::string> komunikaty;
  bool Komunikat(const TrescKomunikatu& k) override {
    komunikaty.push_back(k.Naglowek + ": " + k.Linia1 + (k.Linia2.empty() ? "" : " / " + k.Linia2));
    return true;
  }
  std::vector<std::pair<int, int>> linie;  // the progress line: case, iteration
  void LiniaPostepu(int schemat, int iteracja) override { linie.emplace_back(schemat, iteracja); }
};

// One node with one equation (ux) held by a spring of stiffness k; case c
// loads it with c * 10 kN. The stand-ins record what the run asks of them
// and read the solution back from "Disp.$$$".
struct Przebieg : ::testing::Test {
  FolderTestu folder;
  test::Model m;
  OknoTestu okno;
  EtapyPrzebiegu etapy;
  std::vector<std::string> wywolania;
  std::vector<std::vector<double>> wspolczynniki;  // per load case, as the loads saw them
  std::vector<long double> przemieszczenia;        // per right-hand side, in pass order
  long double k = 2000;

  void SetUp() override {
    m.typ = 4;
    const int w = m.DodajWezel(0, 0, 0, {1, 0, 0, 0, 0, 0});
    m.DodajPodpore(w, m.DodajTypSztywny(), {1, 0, 0, 0, 0, 0});

    etapy.MacierzePodpor = [this](Solver& s) {
      wywolania.push_back("MacierzePodpor");
      PlikRoboczy f;
      if (!f.Utworz(s.PlikTymczasowy("MacPod.$$$"), tymczasowe::MacPod)) return false;
      TElementPodpory r{};
      r.Sprezyny[0].Ustaw(k);
      r.Rownania[0] = 1;
      r.Wezel = 1;
      ++s.elementy.LicznikElementow;
      s.rownania.BAND = std::max(s.rownania.BAND, 1);
      return f.Dopisz(&r);
    };
    etapy.PrzygotujPodpory = [this](Solver&) {
      wywolania.push_back("PrzygotujPodpory");
      return true;
    };
    auto Obc = [this](const char* nazwa) {
      return [this, nazwa](Solver&, ObciazeniaSchematu&, int v) {
        wywolania.push_back(std::string(nazwa) + " " + std::to_string(v));
        return true;
      };
    };
    etapy.WektorCiezaruWlasnego = [this](Solver&, ObciazeniaSchematu&, bool, bool, double gx, double gy, double gz,
                                         int v) {
      char b[96];
      std::snprintf(b, sizeof b, "WektorCiezaruWlasnego %d (%g %g %g)", v, gx, gy, gz);
      wywolania.push_back(b);
      return true;
    };
    etapy.WektorObciazenRuchomych = Obc("WektorObciazenRuchomych");
    etapy.WektorSilSkupionych = Obc("WektorSilSkupionych");
    etapy.WektorSilPolowych = Obc("WektorSilPolowych");
    etapy.WektorObciazenLiniowych = Obc("WektorObciazenLiniowych");
    etapy.WektorObciazenHydro = Obc("WektorObciazenHydro");
    etapy.WektorObciazenTEN = Obc("WektorObciazenTEN");
    etapy.WektorObciazenTEB = Obc("WektorObciazenTEB");
    etapy.WektorObciazenSkurczu = Obc("WektorObciazenSkurczu");
    etapy.WektorObciazenMON = Obc("WektorObciazenMON");
    etapy.WektorPrzemieszczenWymuszonych = Obc("WektorPrzemieszczenWymuszonych");
    etapy.WektorObciazenMasami = [this](Solver&, ObciazeniaSchematu&, int v, const TSchematObciazen&) {
      wywolania.push_back("WektorObciazenMasami " + std::to_string(v));
      return true;
    };
    etapy.ZapiszSilyWezlow = [this](Solver&, ObciazeniaSchematu& o, int v, PlikRoboczy& silWez, PlikRoboczy*) {
      wywolania.push_back("ZapiszSilyWezlow " + std::to_string(v));
      wspolczynniki.push_back(o.Wspolczynniki);
      TSilaWezlowa r{};
      r.Sily[0].Ustaw(10.0L * v);
      r.Rownania[0] = 1;
      r.Schemat = v;
      r.Wezel = 1;
      ++o.LiczbaSilWezlowych;
      return silWez.Dopisz(&r);
    };
    etapy.ZapiszSumySchematow = [this](Solver&, const ObciazeniaSchematu&, int n) {
      wywolania.push_back("ZapiszSumySchematow " + std::to_string(n));
      return true;
    };
    etapy.ZapiszPrzemieszczenia = [this](Solver& s, int liczba) {
      wywolania.push_back("ZapiszPrzemieszczenia " + std::to_string(s.BiezacySchemat) + "+" + std::to_string(liczba));
      PlikRoboczy disp;
      if (!disp.Otworz(s.PlikTymczasowy("Disp.$$$"), tymczasowe::Disp)) return false;
      for (int r = 0; r < liczba; ++r) {
        std::uint8_t rekord[tymczasowe::Disp];
        if (!disp.Czytaj(r, rekord)) return false;
        long double u[kWartosciWRekordzie];
        RozpakujRozszerzone(rekord, u, kWartosciWRekordzie);
        przemieszczenia.push_back(u[0]);
      }
      return true;
    };
    etapy.WynikiSchematu = [this](Solver& s, int kod, int liczba) {
      wywolania.push_back("WynikiSchematu " + std::to_string(s.BiezacySchemat) + " kod " + std::to_string(kod) +
                          " x" + std::to_string(liczba));
      return true;
    };
  }

  ZakonczeniePrzebiegu Licz(const TNaglowekZadania& h) {
    m.ZapiszPliki(h);
    Solver& s = NowyStanSolvera();
    UstawZadanie(s, "T");
    EXPECT_EQ(CzytajNaglowekZadania(s.zadanie.Pliki.OGL, s.Naglowek()), StanPliku::Ok);
    StanPrzebiegu p;
    p.Start = Teraz();
    return WykonajPrzebieg(s, p, okno, etapy);
  }
};

TEST_F(Przebieg, StatykaLiniowaRozwiazujeWszystkieSchematyJednymPrzebiegiem) {
  for (int c = 0; c < 3; ++c) m.DodajSchemat().SilySkupione = 1;
  TNaglowekZadania h = m.Naglowek();
  h.Solver359 = 1;
  ASSERT_EQ(Licz(h), ZakonczeniePrzebiegu::Gotowe) << ::testing::PrintToString(okno.komunikaty);

  const std::vector<std::string> oczekiwane{
      "MacierzePodpor",        "PrzygotujPodpory",      "WektorSilSkupionych 1", "ZapiszSilyWezlow 1",
      "WektorSilSkupionych 2", "ZapiszSilyWezlow 2",    "WektorSilSkupionych 3", "ZapiszSilyWezlow 3",
      "ZapiszSumySchematow 3", "ZapiszPrzemieszczenia 1+3", "WynikiSchematu 1 kod 0 x3"};
  EXPECT_EQ(wywolania, oczekiwane);
  // Each case alone: factor 1 for itself.
  ASSERT_EQ(wspolczynniki.size(), 3u);
  EXPECT_EQ(wspolczynniki[1], (std::vector<double>{0, 1, 0}));
  // u = F / k for every right-hand side.
  ASSERT_EQ(przemieszczenia.size(), 3u);
  for (int c = 1; c <= 3; ++c) EXPECT_NEAR(static_cast<double>(przemieszczenia[c - 1]), 10.0 * c / 2000.0, 1e-15);

  const TNaglowekZadania po = test::CzytajNaglowek("T.OGL");
  EXPECT_EQ(po.Solver359, 0);
  EXPECT_EQ(po.ModelZmieniony, 0);
  EXPECT_EQ(po.Solver243, 0);
  EXPECT_EQ(po.Solver356, 0);
  EXPECT_TRUE(okno.komunikaty.empty());
  EXPECT_TRUE(folder.PlikiTymczasowe().empty());
  EXPECT_FALSE(folder.Istnieje("T.ERR"));
}

TEST_F(Przebieg, WielokrotnaStatykaRozwiazujeKazdySchematOsobno) {
  for (int c = 0; c < 2; ++c) m.DodajSchemat().SilySkupione = 1;
  m.rodzajObliczen = 1;
  ASSERT_EQ(Licz(m.Naglowek()), ZakonczeniePrzebiegu::Gotowe);
  const std::vector<std::string> koniec(wywolania.end() - 4, wywolania.end());
  EXPECT_EQ(koniec, (std::vector<std::string>{"ZapiszPrzemieszczenia 1+1", "WynikiSchematu 1 kod 0 x1",
                                               "ZapiszPrzemieszczenia 2+1", "WynikiSchematu 2 kod 0 x1"}));
  ASSERT_EQ(przemieszczenia.size(), 2u);
  EXPECT_NEAR(static_cast<double>(przemieszczenia[0]), 10.0 / 2000.0, 1e-15);
  EXPECT_NEAR(static_cast<double>(przemieszczenia[1]), 20.0 / 2000.0, 1e-15);
}

// The order in which one case calls the load routines; a mining-damage case
// (byte 139 = 4) takes the gravity factors as given.
TEST_F(Przebieg, KolejnoscProcedurObciazen) {
  TSchematObciazen& r = m.DodajSchemat();
  r.Grawitacja[0] = 0.5f;
  r.SilyRuchome = r.SilyJednostkowe = r.SilyPolowe = r.LinioweNaKrawedziach = r.Ciagle = r.Temperatury = 1;
  r.TemperaturyPlyt = r.SkurczPretow = r.Naciagi = 1;
  r.Przemieszczenia = 4;
  r.Przyspieszenie = 1.0f;
  ASSERT_EQ(Licz(m.Naglowek()), ZakonczeniePrzebiegu::Gotowe) << ::testing::PrintToString(okno.komunikaty);
  const std::vector<std::string> oczekiwane{"MacierzePodpor",
                                            "PrzygotujPodpory",
                                            "WektorCiezaruWlasnego 1 (0.5 0 0)",
                                            "WektorObciazenRuchomych 1",
                                            "WektorSilSkupionych 1",
                                            "WektorSilPolowych 1",
                                            "WektorObciazenLiniowych 1",
                                            "WektorObciazenHydro 1",
                                            "WektorObciazenTEN 1",
                                            "WektorObciazenTEB 1",
                                            "WektorObciazenSkurczu 1",
                                            "WektorObciazenMON 1",
                                            "WektorPrzemieszczenWymuszonych 1",
                                            "WektorObciazenMasami 1",
                                            "ZapiszSilyWezlow 1"};
  ASSERT_GE(wywolania.size(), oczekiwane.size());
  EXPECT_EQ(std::vector<std::string>(wywolania.begin(), wywolania.begin() + oczekiwane.size()), oczekiwane);
}

// A mining-damage case with no gravity factors gets no self-weight in any
// model type (the permanent case carries it), only its forced
// displacements; the self-weight routine is not even needed for it.
TEST_F(Przebieg, SzkodyGorniczeBezCiezaruWlasnego) {
  for (int typ : {8, 4}) {
    SCOPED_TRACE(typ);
    wywolania.clear();
    m.typ = typ;
    m.schematy.clear();
    m.DodajSchemat().Przemieszczenia = 4;
    etapy.MacierzeTarczy = [](Solver&) { return true; };
    etapy.WektorCiezaruWlasnego = nullptr;
    ASSERT_EQ(Licz(m.Naglowek()), ZakonczeniePrzebiegu::Gotowe) << ::testing::PrintToString(okno.komunikaty);
    ASSERT_GE(wywolania.size(), 4u);
    EXPECT_EQ(std::vector<std::string>(wywolania.begin() + 1, wywolania.begin() + 4),
              (std::vector<std::string>{"PrzygotujPodpory", "WektorPrzemieszczenWymuszonych 1", "ZapiszSilyWezlow 1"}));
  }
}

// A derived settlement task (byte 170 set): the factors of each case come
// from the next row of .DEF, one value per basic case.
TEST_F(Przebieg, WspolczynnikiSchematowZPlikuDEF) {
  for (int c = 0; c < 3; ++c) m.DodajSchemat().SilySkupione = 1;
  m.rodzajObliczen = 1;
  TNaglowekZadania h = m.Naglowek();
  h.OdczytPodloza = 1;
  h.LiczbaSchematowPrzyObliczeniach = 2;
  m.Zapisz("DEF", std::vector<double>{1.0, 0.5, 0.25, 2.0, 3.0, 0.75});
  ASSERT_EQ(Licz(h), ZakonczeniePrzebiegu::Gotowe);
  ASSERT_EQ(wspolczynniki.size(), 3u);
  EXPECT_EQ(wspolczynniki[0], (std::vector<double>{1.0, 0.5}));
  EXPECT_EQ(wspolczynniki[1], (std::vector<double>{0.25, 2.0}));
  EXPECT_EQ(wspolczynniki[2], (std::vector<double>{3.0, 0.75}));
}

// A derived task whose header names no basic case to combine would run
// every case with no load: it is refused as damaged and writes nothing.
TEST_F(Przebieg, PochodneBezLiczbySchematowPodstawowychToZniszczoneZadanie) {
  for (int c = 0; c < 2; ++c) m.DodajSchemat().SilySkupione = 1;
  m.rodzajObliczen = 2;
  TNaglowekZadania h = m.Naglowek();
  h.LiczbaSchematowPrzyObliczeniach = 0;
  EXPECT_NE(Licz(h), ZakonczeniePrzebiegu::Gotowe);
  EXPECT_EQ(okno.komunikaty, (std::vector<std::string>{"BŁĄD: Zadanie zniszczone / Plik: T.OGL"}));
  EXPECT_TRUE(wspolczynniki.empty());
  EXPECT_FALSE(folder.Istnieje("T.PRS"));
}

// Linear statics of a task that is no derived one (byte 170 clear): a .DEF
// beside it, with rows of any length, is not read; each case takes its own
// loads.
TEST_F(Przebieg, DEFPomijanyWStatyceLiniowej) {
  m.DodajSchemat().SilySkupione = 1;
  TNaglowekZadania h = m.Naglowek();
  h.LiczbaSchematowPrzyObliczeniach = 4;
  m.Zapisz("DEF", std::vector<double>{7.0, 8.0, 9.0, 10.0});
  ASSERT_EQ(Licz(h), ZakonczeniePrzebiegu::Gotowe);
  ASSERT_EQ(wspolczynniki.size(), 1u);
  EXPECT_EQ(wspolczynniki[0], (std::vector<double>{1.0}));
}

// A negative spring gives a negative pivot: the pass is solved, its results
// written, and the system reported unstable.
TEST_F(Przebieg, UjemnyPiwotWStatyceLiniowej) {
  k = -2000;
  m.DodajSchemat().SilySkupione = 1;
  ASSERT_EQ(Licz(m.Naglowek()), ZakonczeniePrzebiegu::Gotowe);
  EXPECT_EQ(wywolania.back(), "WynikiSchematu 1 kod -1 x1");
  EXPECT_NEAR(static_cast<double>(przemieszczenia[0]), -10.0 / 2000.0, 1e-15);
  EXPECT_EQ(okno.komunikaty, (std::vector<std::string>{"UWAGA: Układ niestabilny / Rozwiązanie niepewne"}));
  EXPECT_EQ(test::CzytajNaglowek("T.OGL").Solver243, 1);
  EXPECT_FALSE(folder.Istnieje("T.ERR"));
}

TEST_F(Przebieg, UjemnyPiwotWStatyceWielokrotnejZapisujePlikERR) {
  k = -2000;
  for (int c = 0; c < 2; ++c) m.DodajSchemat().SilySkupione = 1;
  m.rodzajObliczen = 1;
  ASSERT_EQ(Licz(m.Naglowek()), ZakonczeniePrzebiegu::Gotowe);
  ASSERT_EQ(okno.komunikaty.size(), 1u);
  EXPECT_EQ(okno.komunikaty[0].rfind("UWAGA: Układ niestabilny / Szczegóły w pliku ", 0), 0u) << okno.komunikaty[0];
  std::ifstream f("T.ERR", std::ios::binary);
  std::stringstream ss;
  ss << f.rdbuf();
  EXPECT_EQ(ss.str(), "Niestabilny schemat: 1\r\nNiestabilny schemat: 2\r\n");
}

// Kinds that are not defined for what the task holds, and stored kinds
// that are no kind, are refused before anything is written; the notice
// names the kind and what it is not defined for (the plane frame of the
// fixture in the plate kinds and the plastic run, the layered subsoil).
TEST_F(Przebieg, NiedostepneRodzajeObliczenNicNieLicza) {
  struct Przypadek {
    const char* opis;
    std::function<void(TNaglowekZadania&)> ustaw;
    const char* linia2;
  };
  const Przypadek przypadki[] = {
      {"plastyczna", [](TNaglowekZadania& h) { h.RodzajObliczen = 8; }, "Odkształcenia plastyczne - Rama płaska"},
      {"skurcz", [](TNaglowekZadania& h) { h.RodzajObliczen = 6; },
       "Ugięcia płyty żelbetowej wywołane skurczem - Rama płaska"},
      {"plyta zarysowana", [](TNaglowekZadania& h) { h.RodzajObliczen = 5; }, "Zarysowana płyta żelbetowa - Rama płaska"},
      {"dynamika z podlozem", [](TNaglowekZadania& h) { h.Dynamika = 1, h.RodzajPodloza = 1; },
       "Dynamika - częstości - podłoże uwarstwione"},
      {"podloze w nieliniowej", [](TNaglowekZadania& h) { h.RodzajObliczen = 3, h.RodzajPodloza = 1; },
       "Statyka nieliniowa - podłoże uwarstwione"},
      {"podloze w drugim rzedzie", [](TNaglowekZadania& h) { h.RodzajObliczen = 2, h.RodzajPodloza = 1; },
       "Rozwiązanie wg teorii II-go rzędu - podłoże uwarstwione"},
      {"podloze w naciagach", [](TNaglowekZadania& h) { h.RodzajObliczen = 4, h.RodzajPodloza = 1; },
       "Dobór pierwotnych naciągów - podłoże uwarstwione"},
      {"podloze w wyjatkowych", [](TNaglowekZadania& h) { h.RodzajObliczen = 7, h.RodzajPodloza = 1; },
       "Obciążenia wyjątkowe - podłoże uwarstwione"},
      {"temperatura", [](TNaglowekZadania&) {}, "Temperatura"},
      // A stored kind that is none of the nine is refused, not run as one.
      {"nieznany rodzaj 9", [](TNaglowekZadania& h) { h.RodzajObliczen = 9; }, "Rodzaj obliczeń 9"},
      {"nieznany rodzaj 255", [](TNaglowekZadania& h) { h.RodzajObliczen = 255; }, "Rodzaj obliczeń 255"},
  };
  m.DodajSchemat().Temperatury = 1;
  etapy.WektorObciazenTEN = nullptr;
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    wywolania.clear();
    okno.komunikaty.clear();
    TNaglowekZadania h = m.Naglowek();
    p.ustaw(h);
    EXPECT_EQ(Licz(h), ZakonczeniePrzebiegu::Niedostepne);
    EXPECT_TRUE(wywolania.empty());
    EXPECT_EQ(okno.komunikaty,
              (std::vector<std::string>{std::string("INFORMACJA: Te obliczenia nie są dostępne / ") + p.linia2}));
    EXPECT_TRUE(folder.PlikiTymczasowe().empty());
  }
}

// A stop of a load routine after the result files were begun: the temp
// files go, and so do result files that would look complete.
TEST_F(Przebieg, PrzerwanieWTrakcieObciazenUsuwaWyniki) {
  m.DodajSchemat().SilySkupione = 1;
  etapy.PrzygotujPodpory = [](Solver& s) {
    std::vector<TWynikSchematu> prs(1);
    return PlikZadania(s.Plik("PRS"), sizeof(TWynikSchematu)).ZapiszWszystkie(prs) == StanPliku::Ok;
  };
  etapy.WektorSilSkupionych = [](Solver&, ObciazeniaSchematu&, int) { return false; };
  EXPECT_EQ(Licz(m.Naglowek()), ZakonczeniePrzebiegu::Zamknij);
  EXPECT_FALSE(folder.Istnieje("T.PRS"));
  EXPECT_TRUE(folder.PlikiTymczasowe().empty());
}

// Exceptional loads: one pass per case without iterations, the progress
// line painted for each pass and at the end; linear statics paints none.
TEST_F(Przebieg, ObciazeniaWyjatkoweJedenPrzebiegNaSchemat) {
  for (int c = 0; c < 2; ++c) m.DodajSchemat().SilySkupione = 1;
  m.rodzajObliczen = 7;
  ASSERT_EQ(Licz(m.Naglowek()), ZakonczeniePrzebiegu::Gotowe);
  EXPECT_EQ(okno.linie, (std::vector<std::pair<int, int>>{{1, 0}, {2, 0}, {2, 0}}));
  ASSERT_EQ(przemieszczenia.size(), 2u);
  EXPECT_NEAR(static_cast<double>(przemieszczenia[1]), 20.0 / 2000.0, 1e-15);

  okno.linie.clear();
  m.rodzajObliczen = 0;
  ASSERT_EQ(Licz(m.Naglowek()), ZakonczeniePrzebiegu::Gotowe);
  EXPECT_TRUE(okno.linie.empty());
}

TEST(NaglowekOkna, WgRodzajuObliczen) {
  TNaglowekZadania h{};
  const std::pair<int, const char*> przypadki[] = {{0, "Statyka liniowa"},
                                                    {1, "Statyka liniowa wielokrotna"},
                                                    {4, "Dobór pierwotnych naciągów"},
                                                    {5, "Zarysowana płyta żelbetowa"},
                                                    {7, "Obciążenia wyjątkowe"},
                                                    {9, "Statyka"}};
  for (auto [rodzaj, tekst] : przypadki) {
    h.RodzajObliczen = static_cast<std::uint8_t>(rodzaj);
    EXPECT_EQ(NaglowekOkna(h), tekst);
  }
  h.Dynamika = 1;
  EXPECT_EQ(NaglowekOkna(h), "Dynamika - częstości");
}

}  // namespace
}  // namespace qd6::kalder
