// Number input and display of the editor, the results program and the solver.
// Expected texts come from the worked examples of each program's rules and
// from hand calculation of the Delphi conversions they are built on.
#include "common/liczby.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "common/liczby_naglowek.h"
#include "common/rejestr.h"

namespace {

using namespace qd6;

// ------------------------------------------------------------ shared procedures

int g_sygnaly = 0;
void LiczSygnal() { ++g_sygnaly; }

TEST(FiltrujZnakLiczby, PrzepuszczaTylkoZnakiLiczby) {
  struct P {
    bool calkowite, ujemne;
    char klawisz, wynik;
  };
  const std::vector<P> przypadki = {
      // integer mode: digits, Backspace, Enter; the point is refused
      {true, false, '7', '7'}, {true, false, 8, 8}, {true, false, 13, 13}, {true, false, '.', 0},
      {true, false, ',', 0}, {true, false, 'e', 0}, {true, false, '-', 0}, {true, true, '-', '-'},
      // real mode: separators and exponent letters pass; minus only when allowed; plus never
      {false, false, '.', '.'}, {false, false, ',', ','}, {false, false, 'e', 'e'}, {false, false, 'E', 'E'},
      {false, false, '-', 0}, {false, true, '-', '-'}, {false, true, '+', 0}, {false, false, 'a', 0},
      {false, false, ' ', 0}, {false, false, 0, 0}};
  UstawSygnalDzwiekowy(&LiczSygnal);
  for (const P& p : przypadki) {
    g_sygnaly = 0;
    char k = p.klawisz;
    FiltrujZnakLiczby(p.calkowite, p.ujemne, k);
    EXPECT_EQ(k, p.wynik) << "key " << int(p.klawisz) << " integer " << p.calkowite << " minus " << p.ujemne;
    EXPECT_EQ(g_sygnaly, p.wynik == 0 ? 1 : 0) << "beep for key " << int(p.klawisz);
  }
  UstawSygnalDzwiekowy(nullptr);
}

TEST(FiltrujTekst, ZostawiaCyfryISeparatory) {
  EXPECT_EQ(FiltrujTekst("12,5 kN"), "12,5");
  EXPECT_EQ(FiltrujTekst("-3.25 m²"), "3.25");
  EXPECT_EQ(FiltrujTekst("abc"), "");
}

TEST(RozdzielRozmiar, SzerokoscIWysokoscObrazka) {
  int s = 0, w = 0;
  EXPECT_TRUE(RozdzielRozmiar("1024x768", s, w));
  EXPECT_EQ(s, 1024);
  EXPECT_EQ(w, 768);
  EXPECT_TRUE(RozdzielRozmiar("1280x1024", s, w));
  EXPECT_EQ(s, 1280);
  EXPECT_EQ(w, 1024);
  // only four characters after the "x" are read
  EXPECT_TRUE(RozdzielRozmiar("640x48000", s, w));
  EXPECT_EQ(w, 4800);
  for (const char* zly : {"Własna", "x768", "1024x", "10a4x768", ""}) {
    s = w = -1;
    EXPECT_FALSE(RozdzielRozmiar(zly, s, w)) << zly;
    EXPECT_EQ(s, -1);
    EXPECT_EQ(w, -1);
  }
}

class KropkaZRejestru : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = std::filesystem::path(QD6_TEST_WORK_DIR) / "liczby_kropka";
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    if (const char* r = std::getenv("QD6_REGISTRY")) poprzedni_ = r;
    setenv("QD6_REGISTRY", (folder_ / "registry.ini").c_str(), 1);
  }
  void TearDown() override {
    if (poprzedni_.empty())
      unsetenv("QD6_REGISTRY");
    else
      setenv("QD6_REGISTRY", poprzedni_.c_str(), 1);
  }
  std::filesystem::path folder_;
  std::string poprzedni_;
};

TEST_F(KropkaZRejestru, BrakWartosciToPrzecinek) {
  EXPECT_FALSE(CzytajKropkeDziesietna());
  ASSERT_TRUE(ZapiszFlageRejestru("SOFTWARE\\QD6\\Setup\\CLOSE", "Kropka", true));
  EXPECT_TRUE(CzytajKropkeDziesietna());
  ASSERT_TRUE(ZapiszFlageRejestru("SOFTWARE\\QD6\\Setup\\CLOSE", "Kropka", false));
  EXPECT_FALSE(CzytajKropkeDziesietna());
  // a text where a flag belongs cannot be read as one
  ASSERT_TRUE(ZapiszTekstRejestru("SOFTWARE\\QD6\\Setup\\CLOSE", "Kropka", "tak"));
  EXPECT_FALSE(CzytajKropkeDziesietna());
}

// ------------------------------------------------------------ editor

edytor::UstawieniaLiczb Edytor(float prog = 1e-6f, bool kropka = false) {
  edytor::UstawieniaLiczb u;
  u.LiczbaMinimalna = prog;
  u.KropkaDziesietna = kropka;
  return u;
}

TEST(EdytorTekstNaLiczbe, PierwszaLiczbaTekstu) {
  const auto u = Edytor();
  struct P {
    const char* tekst;
    double wartosc;
  };
  for (const P& p : {P{"", 0}, P{"   ", 0}, P{"12,5", 12.5}, P{"12.5", 12.5}, P{"1 000", 1}, P{"l = 12,5 m", 12.5},
                     P{"1-2", 1}, P{"5 000", 5}, P{"-3", -3}, P{"+3", 3}, P{"1E5", 1}, P{"abc7", 7},
                     P{"  -,5", -0.5}, P{"-0,0000001", 0}, P{"-", 0}, P{"- 3", 0}, P{"kN", 0},
                     // malformed collected texts: the longest well-formed beginning
                     P{"1.5.3", 1.5}, P{"1,5,3", 1.5}}) {
    EXPECT_DOUBLE_EQ(edytor::TekstNaLiczbe(u, p.tekst), p.wartosc) << '"' << p.tekst << '"';
  }
}

TEST(EdytorTekstNaLiczbe, ProgZeraJakoLiczbaPojedynczejPrecyzji) {
  // The threshold is a single: 1e-6f is 9.99999997e-7, so 1e-6 typed stays.
  const auto u = Edytor(1e-6f);
  EXPECT_DOUBLE_EQ(edytor::TekstNaLiczbe(u, "0,000001"), 1e-6);
  EXPECT_EQ(edytor::TekstNaLiczbe(u, "0,0000009"), 0.0);
  EXPECT_DOUBLE_EQ(edytor::TekstNaLiczbe(Edytor(0.0f), "0,0000001"), 1e-7);
}

struct PrzypadekLiczby {
  int miejsca;
  double wartosc;
  const char* przecinek;
  const char* kropka;
};

TEST(EdytorFormatujLiczbe, StaleMiejscaLubCzteryCyfry) {
  const std::vector<PrzypadekLiczby> przypadki = {
      {2, 1.5, "1,5", "1.5"},          {-1, 12345.6, "12346", "12346"},  {-1, 0.0000005, "0,0", "0.0"},
      {-1, 9999, "9999", "9999"},      {-1, 1.23456, "1,235", "1.235"},  {2, 9.995, "9,99", "9.99"},
      {2, 9.9951, "10", "10"},         {3, 3.0, "3", "3"},               {0, 2.5, "3", "3"},
      {-1, -12.5, "-12,5", "-12.5"},   {1, 12345.67, "12345,7", "12345.7"},
      // the editor writes a small value in the general format as it comes
      {-1, 0.00005, "5E-0005", "5E-0005"}, {-1, 0.000012, "1,2E-0005", "1.2E-0005"}};
  for (const auto& p : przypadki) {
    EXPECT_EQ(edytor::FormatujLiczbe(Edytor(1e-6f, false), p.miejsca, p.wartosc), p.przecinek)
        << p.miejsca << " " << p.wartosc;
    EXPECT_EQ(edytor::FormatujLiczbe(Edytor(1e-6f, true), p.miejsca, p.wartosc), p.kropka)
        << p.miejsca << " " << p.wartosc;
  }
}

TEST(EdytorFormatujLiczbe, ListaZachowujeZeraIZeroBezZnaku) {
  auto u = Edytor();
  u.TrybListy = true;
  EXPECT_EQ(edytor::FormatujLiczbe(u, 2, 1.5), "1,50");
  EXPECT_EQ(edytor::FormatujLiczbe(u, 3, -2.0), "-2,000");
  auto bezProgu = Edytor(0.0f);
  EXPECT_EQ(edytor::FormatujLiczbe(bezProgu, 2, -0.0), "0");
  EXPECT_EQ(edytor::FormatujLiczbe(bezProgu, 2, -0.001), "0");
  EXPECT_EQ(edytor::FormatujLiczbe(bezProgu, -1, 0.0), "0");
}

TEST(EdytorFormatujWartosc, SzkicIDialogi) {
  const auto u = Edytor();
  EXPECT_EQ(edytor::FormatujWartosc(u, ffGeneral, 4, 2, 0.000001234), "0,000001234");
  EXPECT_EQ(edytor::FormatujWartosc(u, ffGeneral, 4, 2, -0.000005), "-0,000005");
  EXPECT_EQ(edytor::FormatujWartosc(u, ffGeneral, 4, 2, 0.0000005), "0,0");
  EXPECT_EQ(edytor::FormatujWartosc(u, ffGeneral, 4, 2, 2.5), "2,5");
  EXPECT_EQ(edytor::FormatujWartosc(u, ffGeneral, 4, 4, 9999), "9999");
  EXPECT_EQ(edytor::FormatujWartosc(u, ffGeneral, 4, 4, 12345.6), "12346");
  EXPECT_EQ(edytor::FormatujWartosc(u, ffGeneral, 4, 4, 123.456), "123,5");
  // a positive exponent stays, with its digits untouched
  EXPECT_EQ(edytor::FormatujWartosc(u, ffGeneral, 2, 2, 1500), "1,5E03");
  // the caller's fixed format: plain rounding, trailing zeros dropped
  EXPECT_EQ(edytor::FormatujWartosc(u, ffFixed, 4, 2, 2.5), "2,5");
  EXPECT_EQ(edytor::FormatujWartosc(u, ffFixed, 4, 2, 1234.567), "1234,57");
  EXPECT_EQ(edytor::FormatujWartosc(Edytor(1e-6f, true), ffGeneral, 4, 2, 0.000001234), "0.000001234");

  auto szkic = Edytor();
  szkic.MiejscaSzkicu = 3;
  EXPECT_EQ(edytor::FormatujWartosc(szkic, ffGeneral, 4, 2, 2.5), "2,5");
  EXPECT_EQ(edytor::FormatujWartosc(szkic, ffGeneral, 4, 2, 0.0000123), "0");
  EXPECT_EQ(edytor::FormatujWartosc(szkic, ffGeneral, 4, 2, 12345.6789), "12345,679");
}

TEST(EdytorFormatujWartosc, ListaBezObcinaniaIRozpisywania) {
  auto u = Edytor();
  u.TrybListy = true;
  u.MiejscaListy = 3;
  EXPECT_EQ(edytor::FormatujWartosc(u, ffGeneral, 4, 2, 2.5), "2,500");
  u.MiejscaListy = -1;
  EXPECT_EQ(edytor::FormatujWartosc(u, ffGeneral, 4, 2, 0.00005), "5E-05");
  EXPECT_EQ(edytor::FormatujWartosc(u, ffGeneral, 4, 2, 0.000012), "1,2E-05");
  EXPECT_EQ(edytor::FormatujWartosc(u, ffFixed, 4, 2, 12345.678), "12345,68");
  EXPECT_EQ(edytor::FormatujWartosc(u, ffFixed, 4, 2, 4.0), "4,00");
}

// ------------------------------------------------------------ results program

wyniki::UstawieniaLiczb Wyniki(float prog = 1e-6f, bool kropka = false) {
  wyniki::UstawieniaLiczb u;
  u.LiczbaMinimalna = prog;
  u.KropkaDziesietna = kropka;
  return u;
}

TEST(WynikiTekstNaLiczbe, PierwszaLiczbaIWykladnikUjemny) {
  const auto u = Wyniki();
  struct P {
    const char* tekst;
    double wartosc;
  };
  for (const P& p : {P{"  12,5", 12.5}, P{"abc7", 7}, P{"-3,25kN", -3.25}, P{"12-3", 12}, P{"", 0}, P{"  ", 0},
                     P{"2,5E-03", 0.0025}, P{"1E-2 5", 0.01}, P{"  -2,5E-1", -0.25}, P{"5E-0002", 0.05},
                     P{"1.5e-3", 1.5}, P{"1E5", 1}, P{"0,0000001", 0}, P{"1E-7", 0},
                     // nothing usable around "E-"
                     P{"E-3", 0}, P{"5E-", 5}, P{"5E-x", 5}}) {
    EXPECT_DOUBLE_EQ(wyniki::TekstNaLiczbe(u, p.tekst), p.wartosc) << '"' << p.tekst << '"';
  }
}

TEST(WynikiTekstNaLiczbe, OgromnyWykladnikDajeZero) {
  EXPECT_EQ(wyniki::TekstNaLiczbe(Wyniki(0.0f), "1E-99999999"), 0.0);
  EXPECT_EQ(wyniki::TekstNaLiczbe(Wyniki(0.0f), "1E-400"), 0.0);
}

TEST(WynikiFormatujLiczbe, MalaWartoscToZeroAZeraWedlugFormatu) {
  const std::vector<PrzypadekLiczby> przypadki = {
      {-1, 0.0000004, "0,0", "0.0"}, {-1, 12345.6, "12346", "12346"}, {-1, 1.23456, "1,235", "1.235"},
      {2, 4.0, "4", "4"},            {2, 4.5, "4,5", "4.5"},          {-1, 9999, "9999", "9999"},
      {2, 9.995, "9,99", "9.99"},    {-1, -0.5, "-0,5", "-0.5"}};
  for (const auto& p : przypadki) {
    EXPECT_EQ(wyniki::FormatujLiczbe(Wyniki(1e-6f, false), p.miejsca, p.wartosc), p.przecinek)
        << p.miejsca << " " << p.wartosc;
    EXPECT_EQ(wyniki::FormatujLiczbe(Wyniki(1e-6f, true), p.miejsca, p.wartosc), p.kropka)
        << p.miejsca << " " << p.wartosc;
  }
  // above the threshold but with a negative exponent in the general format
  EXPECT_EQ(wyniki::FormatujLiczbe(Wyniki(1e-8f, false), -1, 0.00005), "0,0");
  EXPECT_EQ(wyniki::FormatujLiczbe(Wyniki(1e-8f, true), -1, 0.00005), "0.0");

  auto staly = Wyniki();
  staly.StalyFormat = true;
  EXPECT_EQ(wyniki::FormatujLiczbe(staly, 2, 4.0), "4,00");
  EXPECT_EQ(wyniki::FormatujLiczbe(staly, 2, 4.5), "4,50");
}

TEST(WynikiFormatujWartosc, RysunkiOdczytyIDialogi) {
  const auto u = Wyniki();
  EXPECT_EQ(wyniki::FormatujWartosc(u, ffGeneral, 4, 4, 0.0000004), "0,0");
  EXPECT_EQ(wyniki::FormatujWartosc(Wyniki(1e-8f), ffGeneral, 4, 4, 0.000004), "0,0");
  EXPECT_EQ(wyniki::FormatujWartosc(Wyniki(1e-8f, true), ffGeneral, 4, 4, 0.000004), "0.0");
  EXPECT_EQ(wyniki::FormatujWartosc(u, ffGeneral, 4, 4, 12.5), "12,5");
  EXPECT_EQ(wyniki::FormatujWartosc(u, ffGeneral, 4, 4, 12345.6), "12346");
  EXPECT_EQ(wyniki::FormatujWartosc(u, ffGeneral, 4, 4, 9999.4), "9999");
  EXPECT_EQ(wyniki::FormatujWartosc(u, ffGeneral, 4, 4, -0.001234), "-0,001234");
  // the caller's fixed notation wins over the drawing decimals
  auto rysunek = Wyniki();
  rysunek.MiejscaDziesietneRysunku = 2;
  EXPECT_EQ(wyniki::FormatujWartosc(rysunek, ffGeneral, 4, 4, 3.0), "3");
  EXPECT_EQ(wyniki::FormatujWartosc(rysunek, ffGeneral, 4, 4, 3.456), "3,46");
  EXPECT_EQ(wyniki::FormatujWartosc(rysunek, ffGeneral, 4, 4, 10000.5), "10000,5");
  EXPECT_EQ(wyniki::FormatujWartosc(rysunek, ffFixed, 4, 0, 3.456), "3");
  EXPECT_EQ(wyniki::FormatujWartosc(u, ffFixed, 4, 2, 2.5), "2,5");
  EXPECT_EQ(wyniki::FormatujWartosc(u, ffFixed, 4, 3, 12345.6789), "12345,679");
}

TEST(WynikiFormatujWartosc, ListyZachowujaZera) {
  auto u = Wyniki();
  u.StalyFormat = true;
  u.MiejscaDziesietneList = 2;
  EXPECT_EQ(wyniki::FormatujWartosc(u, ffGeneral, 4, 4, 3.0), "3,00");
  EXPECT_EQ(wyniki::FormatujWartosc(u, ffGeneral, 4, 4, 0.004), "0,00");
  EXPECT_EQ(wyniki::FormatujWartosc(u, ffGeneral, 4, 4, 0.0000001), "0,0");
  u.MiejscaDziesietneList = -1;
  EXPECT_EQ(wyniki::FormatujWartosc(u, ffFixed, 4, 2, 4.0), "4,00");
  EXPECT_EQ(wyniki::FormatujWartosc(u, ffGeneral, 4, 4, 1.5), "1,5");
  EXPECT_EQ(wyniki::FormatujWartosc(u, ffGeneral, 4, 4, 0.00005), "0,0");
  // a very large value in the general format keeps its exponent form
  EXPECT_EQ(wyniki::FormatujWartosc(u, ffGeneral, 4, 4, 1.2345e15), "1,235E0015");
}

// ------------------------------------------------------------ settings from the general record

TEST(UstawieniaZNaglowka, KazdyProgramBierzeSwojeBajty) {
  TNaglowekZadania n{};
  n.MiejscaDziesietne = 1;  // byte 387: drawing decimals of the results program
  n.MiejscaListy = 2;       // byte 405: list decimals of both programs
  n.MiejscaSzkicu = 3;      // byte 406: sketch decimals of the editor
  n.LiczbaMinimalna = 1e-3f;

  edytor::UstawieniaLiczb e;
  edytor::UstawZNaglowka(e, n);
  EXPECT_EQ(edytor::FormatujWartosc(e, ffGeneral, 4, 4, 1.23456), "1,235");
  e.TrybListy = true;
  EXPECT_EQ(edytor::FormatujWartosc(e, ffGeneral, 4, 4, 1.23456), "1,23");
  EXPECT_EQ(edytor::FormatujWartosc(e, ffGeneral, 4, 4, 0.0009), "0,0");

  wyniki::UstawieniaLiczb w;
  w.KropkaDziesietna = true;
  wyniki::UstawZNaglowka(w, n);
  EXPECT_EQ(wyniki::FormatujWartosc(w, ffGeneral, 4, 4, 1.23456), "1.2");
  w.StalyFormat = true;
  EXPECT_EQ(wyniki::FormatujWartosc(w, ffGeneral, 4, 4, 1.23456), "1.23");
  EXPECT_EQ(w.KropkaDziesietna, true);

  // -1 stored as the byte 255 is the variable format
  n.MiejscaSzkicu = static_cast<std::int8_t>(static_cast<std::uint8_t>(255));
  edytor::UstawZNaglowka(e, n);
  e.TrybListy = false;
  EXPECT_EQ(edytor::FormatujWartosc(e, ffGeneral, 4, 4, 12.3456), "12,35");

  UstawieniaLiczbObliczen o;
  UstawZNaglowka(o, n);
  EXPECT_EQ(FormatujLiczbeObliczen(o, 0, 1, 0.0009, 2), "0,0");
}

// ------------------------------------------------------------ solver

TEST(FormatujLiczbeObliczen, TrybOgolny) {
  UstawieniaLiczbObliczen u;
  u.LiczbaMinimalna = 0.001f;
  struct P {
    double wartosc;
    const char* tekst;
  };
  for (const P& p : {P{0.0004, "0,0"}, P{12.3, "12,3"}, P{1500.25, "1500"}, P{0.5, "0,5"}, P{123.456, "123,5"},
                     P{998.4, "998,4"}, P{999.4, "999"}, P{0.00123, "0,00123"}, P{-12.3, "-12,3"}, P{-0.0, "0,0"},
                     P{1e10, "10000000000"}}) {
    EXPECT_EQ(FormatujLiczbeObliczen(u, 0, 1, p.wartosc, 2), p.tekst) << p.wartosc;
  }
  // beyond 1e10: the exponent form with four exponent digits, kept whole
  EXPECT_EQ(FormatujLiczbeObliczen(u, 0, 1, 1.5e11, 3), " 1,500E+0011");
  EXPECT_EQ(FormatujLiczbeObliczen(u, 0, 1, -1.5e11, 3), "-1,500E+0011");
  u.KropkaDziesietna = true;
  EXPECT_EQ(FormatujLiczbeObliczen(u, 0, 1, 12.3, 2), "12.3");
  EXPECT_EQ(FormatujLiczbeObliczen(u, 0, 1, 0.0, 2), "0.0");
}

TEST(FormatujLiczbeObliczen, TrybStalyWyrownanyDoPrawej) {
  UstawieniaLiczbObliczen u;
  u.LiczbaMinimalna = 0.001f;
  EXPECT_EQ(FormatujLiczbeObliczen(u, 2, 1, 3.6, 0), "4");
  EXPECT_EQ(FormatujLiczbeObliczen(u, 2, 8, -3.14159, 2), "   -3,14");
  EXPECT_EQ(FormatujLiczbeObliczen(u, 2, 6, 0.0004, 2), "  0,00");
  EXPECT_EQ(FormatujLiczbeObliczen(u, 2, 1, 2.0, 3), "2,000");
}

}  // namespace
