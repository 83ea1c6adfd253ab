// Reading of the task and of the variant store, damaged and mismatched
// files, added variants and the EN combination store.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/pliki.h"
#include "results/czytanie_zadania.h"
#include "results/pliki_wynikow.h"
#include "results/kombinacje_en.h"
#include "results/warianty.h"
#include "results/warianty_dodane.h"
#include "zadanie_testowe.h"

namespace qd6::wyniki::testy {
namespace {

class Czytanie : public ZadanieTestowe {
 protected:
  // Two nodes, one bar, B base variants with displacements of each node.
  void Zadanie(int B) {
    Stan().NaglowekZadania.TypModelu = 4;
    Stan().NaglowekZadania.LiczbaSchematow = B;
    Wezly({{0, 0, 0}, {2, 0, 0}});
    Prety({{1, 2}});
    std::vector<TSchematObciazen> war;
    std::vector<TWynikSchematu> prs;
    std::vector<TWynikPreta> swb;
    for (int v = 1; v <= B; ++v) {
      std::string nazwa = "S";
      nazwa += std::to_string(v);
      war.push_back(Schemat(nazwa, 1));
      prs.push_back({{0.001 * v, 0, 0, 0, 0, 0}});
      prs.push_back({{0.002 * v, -0.001 * v, 0, 0, 0, 0}});
      TWynikPreta r{};
      for (int k = 0; k < 12; ++k) r.ObciazeniaPrzesla[k] = v * (k + 1);
      for (int k = 0; k < 6; ++k) r.SilyPoczatek[k] = r.SilyKoniec[k] = 10.0 * v + k;
      r.Zarezerwowane[0] = 99;  // the solver's own bytes; never summed
      swb.push_back(r);
    }
    Zapisz("WAR", war);
    Zapisz("PRS", prs);
    Zapisz("SWB", swb);
    ZapiszNaglowek();
  }
  bool Otworz() { return OtworzZadanie(Stan(), folder_.string(), "T") && CzytajZadanieIWyniki(Stan()); }
};

TEST_F(Czytanie, BrakZadaniaINieobliczoneZadanie) {
  EXPECT_FALSE(OtworzZadanie(Stan(), folder_.string(), "T"));
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].tekst, "Nie ma takiego zadania:");
  wiadomosci.clear();
  ZapiszNaglowek();  // node count 0: not calculated
  ASSERT_TRUE(OtworzZadanie(Stan(), folder_.string(), "T"));
  EXPECT_FALSE(CzytajZadanieIWyniki(Stan()));
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].naglowek, "UWAGA");
  EXPECT_EQ(wiadomosci[0].tekst, "Powtórz obliczenia");
}

TEST_F(Czytanie, MniejRekordowNizWNaglowkuToZniszczoneZadanie) {
  struct P {
    const char* plik;
    std::uintmax_t obciecie;
  };
  for (P p : {P{"WES", 32}, P{"BES", 47}, P{"OGL", 100}}) {
    SCOPED_TRACE(p.plik);
    Zadanie(1);
    // Truncating gives the file a new time; kept as it was, the results
    // (.PRS) do not read as older than the model and the damage is what
    // the reading meets, whatever second the truncation falls in.
    const auto czas = std::filesystem::last_write_time(Sciezka(p.plik));
    std::filesystem::resize_file(Sciezka(p.plik), p.obciecie);
    std::filesystem::last_write_time(Sciezka(p.plik), czas);
    wiadomosci.clear();
    EXPECT_FALSE(Otworz());
    ASSERT_EQ(wiadomosci.size(), 1u);
    EXPECT_EQ(wiadomosci[0].naglowek, "BŁĄD");
    EXPECT_EQ(wiadomosci[0].tekst, "Zadanie zniszczone");
    EXPECT_EQ(wiadomosci[0].linia2, std::string("T.") + p.plik);
    EXPECT_EQ(std::filesystem::file_size(Sciezka(p.plik)), p.obciecie);  // left as it was
  }
}

// A result set whose writing began and did not end, or one computed from
// derived files whose writing did not end, reads as not computed; a set
// marked whole, and one written before the mark existed, read as before.
TEST_F(Czytanie, NiedokonczonyKompletToNieobliczoneZadanie) {
  struct P {
    const char* opis;
    std::uint8_t wyniki, dane;
    bool czyta;
  };
  for (P p : {P{"bez znacznikow", 0, 0, true}, P{"oba zapisane", 2, 2, true}, P{"wyniki w toku", 1, 2, false},
              P{"dane solvera w toku", 2, 1, false}, P{"nieznany znacznik", 7, 0, false}}) {
    SCOPED_TRACE(p.opis);
    Zadanie(1);
    Stan().NaglowekZadania.StanWynikow = p.wyniki;
    Stan().NaglowekZadania.StanDanychSolvera = p.dane;
    ZapiszNaglowek();
    wiadomosci.clear();
    EXPECT_EQ(Otworz(), p.czyta);
    if (!p.czyta) {
      ASSERT_EQ(wiadomosci.size(), 1u);
      EXPECT_EQ(wiadomosci[0].naglowek, "UWAGA");
      EXPECT_EQ(wiadomosci[0].tekst, "Powtórz obliczenia");
    } else {
      EXPECT_TRUE(wiadomosci.empty());
    }
  }
}

// Counts of the general record that size arrays are held against the files
// of their records: a count beyond them is a damaged task, and a count that
// names no record sizes nothing. Read in a child process limited to 1 GiB,
// so that a count allocating gigabytes ends it.
TEST_F(Czytanie, LiczbyNaglowkaNieRozmiaruja) {
  struct P {
    const char* opis;
    void (*psuj)(TNaglowekZadania&);
    bool czyta;
    const char* plik;  // of the message when not read
    bool wezelDaleko = false;  // the second solver node carries a number near the largest
  };
  const P przypadki[] = {
      {"wezly modelu", [](TNaglowekZadania& h) { h.LiczbaWezlow = 2147483647; }, true, ""},
      {"wezly modelu i numer wezla", [](TNaglowekZadania& h) { h.LiczbaWezlow = 2147483647; }, true, "", true},
      {"wezly dodane", [](TNaglowekZadania& h) { h.LiczbaWezlowDodanych = 2147483647; }, true, ""},
      {"prety modelu", [](TNaglowekZadania& h) { h.LiczbaPretow = 2147483647; }, true, ""},
      {"plaskie modelu", [](TNaglowekZadania& h) { h.LiczbaPlaskich = 2147483647; }, true, ""},
      {"schematy", [](TNaglowekZadania& h) { h.LiczbaSchematow = 2147483647; }, false, "T.WAR"},
      {"warianty dodane", [](TNaglowekZadania& h) { h.LiczbaWariantowDodanych = 100000000; }, false, "T.WAR"},
  };
  for (const P& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Zadanie(1);
    p.psuj(Stan().NaglowekZadania);
    ZapiszNaglowek();
    if (p.wezelDaleko) {
      auto wes = Czytaj<TDaneSolveraWES>("WES");
      wes[1].Wezel = 2147483640;
      Zapisz("WES", wes);
      // Rewritten after the results: keep them as new as the model, else a
      // second's tick between the writes makes them results of an older one.
      ASSERT_TRUE(platform::SetFileDate(Sciezka("WES"), platform::FileDate(Sciezka("PRS"))));
    }
    wiadomosci.clear();
    int rura[2];
    ASSERT_EQ(::pipe(rura), 0);
    const pid_t pid = ::fork();
    if (pid == 0) {
      ::close(rura[0]);
      rlimit r{1ul << 30, 1ul << 30};
      ::setrlimit(RLIMIT_AS, &r);
      const bool czyta = Otworz();
      std::string wynik = std::string(czyta ? "1" : "0") + (wiadomosci.empty() ? "" : wiadomosci[0].linia2);
      (void)!::write(rura[1], wynik.data(), wynik.size());  // the parent sees a closed pipe anyway
      ::_exit(0);
    }
    ::close(rura[1]);
    std::string wynik;
    char b[256];
    for (ssize_t n; (n = ::read(rura[0], b, sizeof b)) > 0;) wynik.append(b, static_cast<std::size_t>(n));
    ::close(rura[0]);
    int stan = 0;
    ::waitpid(pid, &stan, 0);
    ASSERT_TRUE(WIFEXITED(stan) && WEXITSTATUS(stan) == 0) << "the reader did not end normally";
    ASSERT_FALSE(wynik.empty());
    EXPECT_EQ(wynik[0] == '1', p.czyta);
    EXPECT_EQ(wynik.substr(1), p.plik);
  }
}

TEST_F(Czytanie, WynikiStarszeNizModel) {
  Zadanie(1);
  ASSERT_TRUE(platform::SetFileDate(Sciezka("PRS"), 1000000));
  ASSERT_TRUE(platform::SetFileDate(Sciezka("WES"), 2000000));
  EXPECT_FALSE(Otworz());
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].tekst, "Powtórz obliczenia");
}

TEST_F(Czytanie, NadmiarowePlikiWARObcieteDoWariantow) {
  Zadanie(2);
  auto war = Czytaj<TSchematObciazen>("WAR");
  war.push_back(Schemat("nadmiar", 2));
  Zapisz("WAR", war);
  ASSERT_TRUE(Otworz());
  EXPECT_EQ(Czytaj<TSchematObciazen>("WAR").size(), 2u);
  EXPECT_EQ(Stan().SchematyWariantow.size(), 2u);
}

TEST_F(Czytanie, WariantDodanySumujeWariantyBazowe) {
  Zadanie(2);
  // Added variant 3 = 1.35 * variant 1 + 1.5 * variant 2; a record of
  // variant 4 after it ends the reading of its components.
  Zapisz("DOD", std::vector<TWariantDodany>{{3, 1, 1.35f}, {3, 2, 1.5f}, {4, 1, 7.0f}, {3, 2, 9.0f}});
  Stan().NaglowekZadania.LiczbaWariantowDodanych = 1;
  ZapiszNaglowek();
  ASSERT_TRUE(Otworz());
  const double a = 1.35f, b = 1.5f;  // the factors as .DOD stores them
  auto prs = Czytaj<TWynikSchematu>("PRS");
  ASSERT_EQ(prs.size(), 6u);
  EXPECT_NEAR(prs[5].Przemieszczenia[0], a * 0.002 + b * 0.004, 1e-12);
  EXPECT_NEAR(prs[5].Przemieszczenia[1], -(a * 0.001 + b * 0.002), 1e-12);
  auto swb = Czytaj<TWynikPreta>("SWB");
  ASSERT_EQ(swb.size(), 3u);
  EXPECT_EQ(swb[2].Zarezerwowane[0], 0);
  EXPECT_NEAR(swb[2].ObciazeniaPrzesla[0], a * 1 + b * 2, 1e-9);
  EXPECT_NEAR(swb[2].ObciazeniaPrzesla[8], a * 9 + b * 18, 1e-9);  // distributed moments too
  EXPECT_NEAR(swb[2].SilyKoniec[5], a * 15 + b * 25, 1e-9);
  EXPECT_EQ(Czytaj<TNaglowekZadania>("OGL")[0].Solver359, 1);
}

// A plate of two elements, element 2 a bottom element (.DNO); variant 1
// is the bottom-load variant ("(F)"). Added variant 3 = variant 1 +
// variant 2: on the bottom element variant 1 acts with factor 0.
TEST_F(Czytanie, WariantDnaBezUdzialuNaElementachDna) {
  TNaglowekZadania& h = Stan().NaglowekZadania;
  h.TypModelu = 9;
  h.LiczbaSchematow = 2;
  h.LiczbaWariantowDodanych = 1;
  h.LiczbaPlaskichSolvera = 2;
  BajtNaglowka(h, OgWariantDna) = 1;
  TWynikPlaskiego g{}, q{};
  g.Momenty[0] = 10;
  g.SilyPoprzeczne[0] = 4;
  q.Momenty[0] = 1;
  q.SilyPoprzeczne[0] = 0.5;
  Zapisz("SWP", std::vector<TWynikPlaskiego>{g, g, q, q});
  Zapisz("DNO", std::vector<std::int32_t>{2});
  Zapisz("DOD", std::vector<TWariantDodany>{{3, 1, 1.0f}, {3, 2, 1.0f}});
  Stan().DefiniowanyWariant = 3;
  ASSERT_TRUE(PoliczWariantyDodane(Stan()));
  auto swp = Czytaj<TWynikPlaskiego>("SWP");
  ASSERT_EQ(swp.size(), 6u);
  EXPECT_DOUBLE_EQ(swp[4].Momenty[0], 11);         // element 1: 10 + 1
  EXPECT_DOUBLE_EQ(swp[4].SilyPoprzeczne[0], 4.5);
  EXPECT_DOUBLE_EQ(swp[5].Momenty[0], 1);          // element 2: variant 2 alone
  EXPECT_DOUBLE_EQ(swp[5].SilyPoprzeczne[0], 0.5);
}

// Added variants 3, 4 and 5 over two base variants, with saved attribute
// sets, reinforcement designed for variant 5 and the crack data of a plate
// computed for it. Deleting variant 4 deletes the saved sets (the base set
// comes back into .WAR) and moves what belonged to variant 5 to its new
// number 4; deleting that variant then erases them.
TEST_F(Czytanie, UsuniecieWariantuDodanegoPorzadkujeZestawyIDaneZbrojenia) {
  Zadanie(2);
  Stan().NaglowekZadania.TypModelu = 9;
  Stan().NaglowekZadania.LiczbaWariantowDodanych = 3;
  ZapiszNaglowek();
  Zapisz("DOD", std::vector<TWariantDodany>{{3, 1, 1.0f}, {4, 2, 1.0f}, {5, 1, 2.0f}});
  std::vector<TSchematObciazen> war{Schemat("S1", 1), Schemat("S2", 1), Schemat("D3", 2), Schemat("D4", 2),
                                    Schemat("D5", 2)};
  Zapisz("WAR", war);
  std::vector<TSchematObciazen> zestaw0{Schemat("Bazowy", 0)}, zestaw1{Schemat("Zestaw 1", 0)};
  for (const auto& r : war) {
    zestaw0.push_back(r);
    zestaw1.push_back(Schemat(r.Nazwa.Tekst(), 0));  // all excluded in the saved set
  }
  Zapisz("WA0", zestaw0);
  Zapisz("WA1", zestaw1);
  Zapisz("AE1", std::vector<TWspolczynnikiEN>(5, TWspolczynnikiEN{1.35, 0.85, 1.5, 0.7}));
  std::vector<TWspolczynnikiEN> ae0(5, TWspolczynnikiEN{1.35, 0.85, 1.5, 0.7});
  ae0[4].Psi0 = 0.5;  // variant 5
  Zapisz("AE0", ae0);
  TZbrojenieObszaruWariantu zbo{};
  zbo.Wariant = 5;
  Zapisz("ZBO", std::vector<TZbrojenieObszaruWariantu>{zbo, zbo});
  TRysyWariantu<840> ryp{};
  ryp.Wariant = 5;
  Zapisz("RYP", std::vector<TRysyWariantu<840>>{ryp});
  ASSERT_TRUE(Otworz());
  BajtNaglowka(Stan().NaglowekZadania, OgZestawAtrybutow) = 1;

  ASSERT_TRUE(UsunWariantyDodane(Stan(), {4}, true, false));
  for (const char* e : {"WA0", "WA1", "AE1"}) EXPECT_FALSE(platform::FileExists(Sciezka(e))) << e;
  EXPECT_EQ(BajtNaglowka(Stan().NaglowekZadania, OgZestawAtrybutow), 0);
  auto w = Czytaj<TSchematObciazen>("WAR");
  ASSERT_EQ(w.size(), 4u);
  EXPECT_EQ(w[2].Nazwa.Tekst(), "D3");
  EXPECT_EQ(w[3].Nazwa.Tekst(), "D5");
  EXPECT_EQ(w[3].Atrybut, 2);  // the base set's attribute, not the saved set's
  auto a0 = Czytaj<TWspolczynnikiEN>("AE0");
  ASSERT_EQ(a0.size(), 4u);
  EXPECT_EQ(a0[3].Psi0, 0.5);
  auto z = Czytaj<TZbrojenieObszaruWariantu>("ZBO");
  ASSERT_EQ(z.size(), 2u);
  EXPECT_EQ(z[0].Wariant, 4);
  EXPECT_EQ(z[1].Wariant, 4);
  EXPECT_EQ(Czytaj<TRysyWariantu<840>>("RYP")[0].Wariant, 4);

  ASSERT_TRUE(UsunWariantyDodane(Stan(), {4}, true, false));
  EXPECT_FALSE(platform::FileExists(Sciezka("ZBO")));
  EXPECT_FALSE(platform::FileExists(Sciezka("RYP")));
  EXPECT_EQ(Czytaj<TWspolczynnikiEN>("AE0").size(), 3u);
}

// Four base and four added variants: 5 = S1, 6 = 2·S2, 7 = 3·S3,
// 8 = S1 + S4. Deleting 5 and 7 (7 first) leaves the former 6 and 8 as 5
// and 6, their .DOD and .WAR records following them, and both computed
// anew under their new numbers.
TEST_F(Czytanie, UsuniecieDwochDodanychPrzenumerowujePozostale) {
  Zadanie(4);
  Stan().NaglowekZadania.LiczbaWariantowDodanych = 4;
  ZapiszNaglowek();
  Zapisz("DOD", std::vector<TWariantDodany>{{5, 1, 1.0f}, {6, 2, 2.0f}, {7, 3, 3.0f}, {8, 1, 1.0f}, {8, 4, 1.0f}});
  std::vector<TSchematObciazen> war;
  for (const char* n : {"S1", "S2", "S3", "S4"}) war.push_back(Schemat(n, 1));
  for (const char* n : {"D5", "D6", "D7", "D8"}) war.push_back(Schemat(n, 2));
  Zapisz("WAR", war);
  ASSERT_TRUE(Otworz());
  ASSERT_TRUE(UsunWariantyDodane(Stan(), {5, 7}, true, false));
  EXPECT_EQ(Stan().NaglowekZadania.LiczbaWariantowDodanych, 2);
  EXPECT_EQ(Czytaj<TNaglowekZadania>("OGL")[0].LiczbaWariantowDodanych, 2);
  const auto dod = Czytaj<TWariantDodany>("DOD");
  ASSERT_EQ(dod.size(), 3u);
  EXPECT_EQ(dod[0].Wariant, 5);
  EXPECT_EQ(dod[0].Skladnik, 2);
  EXPECT_EQ(dod[1].Wariant, 6);
  EXPECT_EQ(dod[2].Wariant, 6);
  const auto w = Czytaj<TSchematObciazen>("WAR");
  ASSERT_EQ(w.size(), 6u);
  EXPECT_EQ(w[4].Nazwa.Tekst(), "D6");
  EXPECT_EQ(w[5].Nazwa.Tekst(), "D8");
  // Node 2 moves 0,002·v in X under base variant v.
  const auto prs = Czytaj<TWynikSchematu>("PRS");
  ASSERT_GE(prs.size(), 12u);
  EXPECT_NEAR(prs[9].Przemieszczenia[0], 2 * 0.004, 1e-12);          // new 5 = 2·S2
  EXPECT_NEAR(prs[11].Przemieszczenia[0], 0.002 + 0.008, 1e-12);     // new 6 = S1 + S4
  EXPECT_NEAR(prs[11].Przemieszczenia[1], -(0.001 + 0.004), 1e-12);
}

TEST_F(Czytanie, SprawdzeniaPlikowIDrobneCzytniki) {
  EXPECT_TRUE(PlikPelnychRekordow(Sciezka("ZBB"), 456));  // a missing file passes
  Zapisz("ZBB", std::vector<std::uint8_t>(457, 0));
  EXPECT_FALSE(PlikPelnychRekordow(Sciezka("ZBB"), 456));
  EXPECT_EQ(DlugoscPliku(Sciezka("ZBB")), 457);
  // .AEN of another length than the variants is deleted; the defaults stay.
  Stan().NaglowekZadania.LiczbaSchematow = 3;
  Zapisz("AEN", std::vector<TWspolczynnikiEN>{{-1.2, 0.9, 1.4, 0.6}});
  CzytajMnoznikiEN(Stan());
  EXPECT_FALSE(std::filesystem::exists(Sciezka("AEN")));
  ASSERT_EQ(Stan().MnoznikiWariantowEN.size(), 3u);
  EXPECT_EQ(Stan().MnoznikiWariantowEN[2].GammaStale, 1.35);
  // Beams in plates: a thickness group beyond .GRU is an error in the description.
  Zapisz("GRU", std::vector<std::array<std::uint8_t, 48>>(2));
  TBelkaWPlycie b{};
  b.Szerokosc = 30;
  b.Grubosc = 2;
  Zapisz("BLP", std::vector<TBelkaWPlycie>{b});
  SprawdzOpisBelek(Stan());
  EXPECT_TRUE(wiadomosci.empty());
  b.Grubosc = 3;
  Zapisz("BLP", std::vector<TBelkaWPlycie>{b});
  SprawdzOpisBelek(Stan());
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].tekst, "Błędy w opisie belek");
  EXPECT_FALSE(Stan().SprawdzOpisBelekPrzyRysowaniu);
}

TEST_F(Czytanie, UzupelnienieAENWedlugAtrybutow) {
  Zadanie(2);
  ASSERT_TRUE(Otworz());
  Stan().NaglowekZadania.LiczbaSchematow = 5;
  Stan().AtrybutyWariantow = {1, 2, 10, 2, 1};
  Stan().MnoznikiWariantowEN.assign(5, TWspolczynnikiEN{});
  Zapisz("AEN", std::vector<TWspolczynnikiEN>(3, TWspolczynnikiEN{-1.2, 0.9, 1.4, 0.6}));
  Stan().BiezacyWariant = 2;
  UzupelnijMnoznikiEN(Stan());
  auto aen = Czytaj<TWspolczynnikiEN>("AEN");
  ASSERT_EQ(aen.size(), 5u);
  EXPECT_EQ(aen[3].GammaZmienne, 1.5);  // variable: gamma Q and psi0
  EXPECT_EQ(aen[3].Psi0, 0.7);
  EXPECT_EQ(aen[4].GammaStale, 1.35);   // permanent: gamma G and xi
  EXPECT_EQ(aen[4].Ksi, 0.85);
  EXPECT_EQ(Stan().BiezacyWariant, 0);  // switched to the envelope
  EXPECT_EQ(Stan().PoprzedniWariant, 2);
}

TEST_F(Czytanie, RozbiorListyNumerow) {
  struct P {
    const char* tekst;
    std::vector<std::int32_t> numery;
  };
  for (const P& p : {P{"1-3,7,5-4,9", {1, 2, 3, 7, 9}}, P{"2,0,5", {2}}, P{"4,4", {4}}, P{"", {}},
                     P{"3-5-7,8", {}}, P{"12,x", {12}}}) {
    EXPECT_EQ(RozbierzListeElementow(p.tekst), p.numery) << p.tekst;
  }
}

TEST_F(Czytanie, AtrybutyGrupyIZaleznosciZWAR) {
  Stan().NaglowekZadania.LiczbaSchematow = 4;
  Stan().NaglowekZadania.RodzajObliczen = 0;
  auto wiodacy = Schemat("W", 2);
  wiodacy.Wiodacy = 1;
  auto warunkowy = Schemat("C", 3);
  warunkowy.GrupyWykluczen[0] = 2;
  warunkowy.GrupyWykluczen[2] = 7;
  warunkowy.GrupyWykluczen[3] = 11;
  auto zalezny = Schemat("D", 4);
  zalezny.Zalezny.Ustaw("1,2");
  zalezny.Sejsmiczny = 1;  // byte 208: taken only when none is present
  Zapisz("WAR", std::vector<TSchematObciazen>{Schemat("G", 1), wiodacy, warunkowy, zalezny});
  CzytajAtrybutyWariantow(Stan());
  Wyniki& w = Stan();
  EXPECT_EQ(w.AtrybutyWariantow, (std::vector<std::int32_t>{1, -2, 3, 4}));
  EXPECT_EQ(w.GrupyWykluczen[1], (std::vector<std::int32_t>{3}));
  EXPECT_EQ(w.GrupyWykluczen[6], (std::vector<std::int32_t>{3}));
  EXPECT_TRUE(w.GrupyWykluczen[9].empty());
  ASSERT_EQ(w.ZaleznosciWariantow.size(), 1u);
  EXPECT_EQ(w.ZaleznosciWariantow[0].Liczba, 2);
  EXPECT_EQ(w.ZaleznosciWariantow[0].Nieobecnosc, 1);
  // .AEN did not exist: every variant gets the defaults and the file is written.
  auto aen = Czytaj<TWspolczynnikiEN>("AEN");
  ASSERT_EQ(aen.size(), 4u);
  EXPECT_EQ(aen[1].GammaZmienne, 1.5);
  EXPECT_EQ(aen[0].GammaStale, 1.35);
  EXPECT_TRUE(wiadomosci.empty());
}

TEST_F(Czytanie, ZeroweMnoznikiIWylaczoneWarianty) {
  Stan().NaglowekZadania.LiczbaSchematow = 2;
  auto a = Schemat("A", 2, 0.0f, 1.0f, 0.0f);
  auto b = Schemat("B", 0, 1.0f, 1.0f, 1.0f);
  Zapisz("WAR", std::vector<TSchematObciazen>{a, b});
  Zapisz("AEN", std::vector<TWspolczynnikiEN>{{-1.4, 0.8, 1.6, 0.6}, {1.35, 0.85, 1.5, 0.7}});
  CzytajAtrybutyWariantow(Stan());
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].tekst, "Są zerowe mnożniki i udziały obciążenia");
  EXPECT_EQ(wiadomosci[0].linia2, "dla PN-B");
  EXPECT_EQ(Stan().MnoznikiWariantowEN[0].GammaStale, 1.4);  // taken by its magnitude
  // The excluded variant ends with factors 1.0 in memory and in .AEN.
  auto aen = Czytaj<TWspolczynnikiEN>("AEN");
  EXPECT_EQ(aen[1].GammaStale, 1.0);
  EXPECT_EQ(aen[1].Psi0, 1.0);
}

TEST_F(Czytanie, KrotkiWARToNiemoznoscOdczytu) {
  Stan().NaglowekZadania.LiczbaSchematow = 3;
  Stan().NaglowekZadania.RodzajObliczen = 2;  // no EN factors
  Zapisz("WAR", std::vector<TSchematObciazen>{Schemat("A", 2)});
  CzytajAtrybutyWariantow(Stan());
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].tekst, "Nie można odczytać zestawu");
  EXPECT_EQ(Stan().AtrybutyWariantow, (std::vector<std::int32_t>{1, 1, 1}));
  EXPECT_FALSE(std::filesystem::exists(Sciezka("AEN")));
}

TEST_F(Czytanie, PNENZastepujeJedynkowaMnozniki) {
  Stan().NaglowekZadania.LiczbaSchematow = 2;
  Stan().Menu.WgPNEN = true;
  Zapisz("WAR", std::vector<TSchematObciazen>{Schemat("G", 1), Schemat("G2", 1, 1.2f, 1.2f)});
  CzytajAtrybutyWariantow(Stan());
  EXPECT_DOUBLE_EQ(Stan().MnoznikiDodatnie[0], 1.35);
  EXPECT_DOUBLE_EQ(Stan().MnoznikiUjemne[0], 1.35);
  EXPECT_NEAR(Stan().MnoznikiDodatnie[1], 1.2, 1e-6);
}

TEST_F(Czytanie, KombinacjeGrupowePoJednymZGrupy) {
  Stan().NaglowekZadania.LiczbaSchematow = 9;
  std::vector<TSchematObciazen> war;
  for (int v = 1; v <= 9; ++v) war.push_back(Schemat("S", v <= 3 ? 1 : 2));
  for (int v : {4, 5}) {
    war[v - 1].Atrybut = 3;
    war[v - 1].GrupyWykluczen[0] = 1;
  }
  for (int v : {7, 8, 9}) {
    war[v - 1].Atrybut = 3;
    war[v - 1].GrupyWykluczen[0] = 2;
  }
  Zapisz("WAR", war);
  std::vector<TKombinacjaEN> s;
  for (int v : {1, 4, 5, 7, 8, 9}) {
    TKombinacjaEN k{};
    k.NumerSkladnika = v;
    k.MnoznikObciazenia = 1.5;
    k.WspolczynnikRedukcyjny = 0.7;
    s.push_back(k);
  }
  EXPECT_EQ(ZapiszKombinacjeGrupy(Stan(), "K", s), 6);
  auto w = Czytaj<TSchematObciazen>("WAR");
  ASSERT_EQ(w.size(), 15u);
  const char* nazwy[] = {"K (4/7)", "K (4/8)", "K (4/9)", "K (5/7)", "K (5/8)", "K (5/9)"};
  for (int i = 0; i < 6; ++i) {
    EXPECT_EQ(w[9 + i].Nazwa.Tekst(), nazwy[i]);
    EXPECT_EQ(w[9 + i].Atrybut, 5);
  }
  // Each combination holds the permanent component and one of each group.
  auto den = Czytaj<TKombinacjaEN>("DEN");
  ASSERT_EQ(den.size(), 18u);
  EXPECT_EQ(den[0].NumerKombinacji, 10);
  EXPECT_EQ(den[17].NumerKombinacji, 15);
  EXPECT_EQ(den[17].NumerSkladnika, 9);
  EXPECT_EQ(Stan().LiczbaDodanych(), 6);
}

TEST_F(Czytanie, NazwaKombinacjiGrupowejNieDluzszaNiz40) {
  struct P {
    int dlugosc;
    std::string koniec;
  };
  for (P p : {P{36, " (4)"}, P{37, " (4"}, P{38, " ("}}) {
    NowyStan();
    Stan().Folder = folder_.string();
    Stan().NazwaZadania = std::string(1, 'T');  // not a literal: GCC 12 warns falsely on one
    std::filesystem::remove(Sciezka("DEN"));
    std::filesystem::remove(Sciezka("DOD"));
    Stan().NaglowekZadania.LiczbaSchematow = 4;
    std::vector<TSchematObciazen> war(4, Schemat("S", 1));
    war[3].Atrybut = 3;
    war[3].GrupyWykluczen[0] = 1;
    Zapisz("WAR", war);
    TKombinacjaEN k{};
    k.NumerSkladnika = 4;
    std::string opis(p.dlugosc, 'a');
    ZapiszKombinacjeGrupy(Stan(), opis, {k});
    std::string nazwa = Czytaj<TSchematObciazen>("WAR")[4].Nazwa.Tekst();
    EXPECT_LE(nazwa.size(), 40u);
    EXPECT_EQ(nazwa.substr(p.dlugosc), p.koniec) << p.dlugosc;
  }
}

TEST_F(Czytanie, UsuniecieKombinacjiPrzenumerowujeReszte) {
  Zadanie(2);
  ASSERT_TRUE(Otworz());
  std::vector<std::int32_t> numery;
  for (int i = 0; i < 4; ++i) {
    TKombinacjaEN k{};
    k.NumerSkladnika = 1;
    k.MnoznikObciazenia = i + 1;
    k.WspolczynnikRedukcyjny = 1;
    std::string nazwa = "K";
    nazwa += std::to_string(i + 3);
    numery.push_back(ZapiszNowaKombinacje(Stan(), nazwa, {k}));
  }
  EXPECT_EQ(numery, (std::vector<std::int32_t>{3, 4, 5, 6}));
  ASSERT_TRUE(UsunKombinacje(Stan(), {3, 5}));
  auto war = Czytaj<TSchematObciazen>("WAR");
  ASSERT_EQ(war.size(), 4u);
  EXPECT_EQ(war[2].Nazwa.Tekst(), "K4");
  EXPECT_EQ(war[3].Nazwa.Tekst(), "K6");
  auto dod = Czytaj<TWariantDodany>("DOD");
  ASSERT_EQ(dod.size(), 2u);
  EXPECT_EQ(dod[0].Wariant, 3);
  EXPECT_EQ(dod[0].Mnoznik, 2.0f);
  EXPECT_EQ(dod[1].Wariant, 4);
  EXPECT_EQ(dod[1].Mnoznik, 4.0f);
  // The results follow: variant 4 is now four times variant 1.
  auto prs = Czytaj<TWynikSchematu>("PRS");
  ASSERT_EQ(prs.size(), 8u);
  EXPECT_NEAR(prs[7].Przemieszczenia[0], 4 * 0.002, 1e-12);
  EXPECT_EQ(Czytaj<TNaglowekZadania>("OGL")[0].LiczbaWariantowDodanych, 2);
}

}  // namespace
}  // namespace qd6::wyniki::testy
