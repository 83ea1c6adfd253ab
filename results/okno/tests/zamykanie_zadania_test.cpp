// Closing the results window on the solved portal frame with the settings'
// copy and archive steps: which files of the task folder change, which
// appear and which stay byte for byte. The packer of the settings is a
// shell script standing in for the outside one: it writes the list of the
// files it was handed as its archive.
#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "common/miejsca_zbrojenia.h"
#include "common/naglowek_zadania.h"
#include "common/rekordy_podpor.h"
#include "common/rejestr.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_solvera.h"
#include "platform/okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/okno_testowe.h"

namespace qd6::wyniki::test {
namespace {

class ZamykanieZadania : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    Rozwiazana();
    std::ofstream(folder_ / "Rama.NOT", std::ios::binary) << "notka\r\n";
  }
  static void Ustaw(const char* flaga, bool wartosc) {
    ASSERT_TRUE(ZapiszFlageRejestru(std::string(KluczBazowy) + "\\CLOSE", flaga, wartosc));
  }
  void Pakowacz() {
    const fs::path pakuj = folder_ / "pakuj.sh";
    std::ofstream(pakuj) << "#!/bin/sh\n"
                            "exec > /dev/null 2>&1 < /dev/null\n"
                            "a=\"$1\"; shift\n"
                            "for f in \"$@\"; do echo \"$f\"; done > \"$a.tmp\" && mv \"$a.tmp\" \"$a\"\n";
    fs::permissions(pakuj, fs::perms::owner_all);
    const std::string v = std::string(KluczBazowy) + "\\VURODA";
    ASSERT_TRUE(ZapiszTekstRejestru(v, "SciezkaPak", pakuj.string()));
    ASSERT_TRUE(ZapiszTekstRejestru(v, "ParamPak", ""));
    ASSERT_TRUE(ZapiszTekstRejestru(v, "ExtPak", ".ARC"));
    platform::Shell::setHook(nullptr);  // the packer really runs
  }
  std::string Tresc(const std::string& plik) const {
    std::ifstream f(folder_ / plik, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  std::vector<std::string> Teksty() const {
    std::vector<std::string> t;
    for (const Wiadomosc& m : wiadomosci) t.push_back(m.Tekst);
    return t;
  }
};

// "Kopia" set: "Tak" to "Zapisać kopię zadania?" copies every file of the
// task, byte for byte as it was when closing began, to Rama_Kopia (an
// earlier copy, known by its picture, goes first: its stray file too); the
// task's own files stay but the header. "Nie" makes no copy.
TEST_F(ZamykanieZadania, TheCopyStepCopiesEveryFileOfTheTask) {
  Ustaw("Kopia", true);
  std::ofstream(folder_ / "Rama_Kopia.BMP") << "stary obraz";
  std::ofstream(folder_ / "Rama_Kopia.XYZ") << "stary plik";
  auto f = OtworzOknoWynikow<TFormWyniki>(folder_);
  const auto przed = Pliki("Rama");
  odpowiedzi = {true};  // "Tak"
  f->ButtonZamknij.Click();
  EXPECT_FALSE(f->Visible());
  EXPECT_EQ(Teksty(), std::vector<std::string>{"Zapisać kopię zadania?"});
  const auto kopia = Pliki("Rama_Kopia");
  EXPECT_EQ(kopia.size(), przed.size());
  for (const auto& [n, t] : przed) {
    const std::string c = "Rama_Kopia" + n.substr(4);
    ASSERT_TRUE(kopia.count(c)) << c;
    EXPECT_EQ(kopia.at(c), t) << c;
  }
  EXPECT_FALSE(fs::exists(folder_ / "Rama_Kopia.XYZ"));
  for (const std::string& n : Zmienione(przed, Pliki("Rama"))) EXPECT_EQ(n, "Rama.OGL");

  for (const auto& [n, t] : kopia) fs::remove(folder_ / n);
  wiadomosci.clear();
  auto g = OtworzOknoWynikow<TFormWyniki>(folder_);
  odpowiedzi = {false};  // "Nie"
  g->ButtonZamknij.Click();
  EXPECT_FALSE(g->Visible());
  EXPECT_EQ(Teksty(), std::vector<std::string>{"Zapisać kopię zadania?"});
  EXPECT_TRUE(Pliki("Rama_Kopia").empty());
}

// Footing places chosen during the work are marked when the window closes:
// the .POD record of the first support gets -1 in its four bytes at 16,
// every other byte of .POD stays, and of the task's files only .POD and the
// header change. Without footing places .POD stays byte for byte.
TEST_F(ZamykanieZadania, TheFootingStepMarksTheChosenSupportsInPod) {
  for (const bool stopy : {false, true}) {
    SCOPED_TRACE(stopy ? "a footing place" : "no footing place");
    auto f = OtworzOknoWynikow<TFormWyniki>(folder_);
    Wyniki& w = Stan();
    const auto przed = Pliki("Rama");
    const std::string pod = przed.at("Rama.POD");
    ASSERT_GE(pod.size(), 2 * sizeof(TPodpora));
    ASSERT_EQ(pod.size() % 36, 0u);
    std::int32_t wezel = 0;
    std::memcpy(&wezel, pod.data(), 4);
    ASSERT_GT(wezel, 0);
    if (stopy) w.ListaMiejscStop = {w.IndeksyWezlow.at(static_cast<std::size_t>(wezel))};
    f->ButtonZamknij.Click();
    EXPECT_FALSE(f->Visible());
    const auto po = Pliki("Rama");
    std::string oczekiwany = pod;
    if (stopy) oczekiwany.replace(16, 4, std::string(4, static_cast<char>(0xFF)));
    EXPECT_EQ(po.at("Rama.POD"), oczekiwany);
    for (const std::string& n : Zmienione(przed, po)) EXPECT_TRUE(n == "Rama.OGL" || (stopy && n == "Rama.POD")) << n;
  }
}

// "Archiw" set: "Tak" packs the task into Rama.ARC, handed every file of
// the task but its picture and note, and the window closes with the note
// and every other file in place; "Nie" closes without an archive. While
// the model editor's window is open the archive is refused with "Zakończ
// zadanie w module DANE" and the window stays, no archive made.
TEST_F(ZamykanieZadania, TheArchiveStepPacksTheTaskOrKeepsTheWindow) {
  Ustaw("Archiw", true);
  ASSERT_NO_FATAL_FAILURE(Pakowacz());
  std::ofstream(folder_ / "Rama.BMP") << "BM obraz";
  {
    platform::WindowRegistration edytor("TFormDane");
    ASSERT_TRUE(edytor.Registered());
    auto f = OtworzOknoWynikow<TFormWyniki>(folder_);
    odpowiedzi = {true};  // "Tak"
    f->ButtonZamknij.Click();
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(Teksty(), (std::vector<std::string>{"Archiwizować zadanie?", "Zakończ zadanie w module DANE"}));
    EXPECT_FALSE(fs::exists(folder_ / "Rama.ARC"));
  }
  wiadomosci.clear();
  auto f = OtworzOknoWynikow<TFormWyniki>(folder_);
  const auto przed = Pliki("Rama");
  odpowiedzi = {true};  // "Tak"
  f->ButtonZamknij.Click();
  EXPECT_FALSE(f->Visible());
  EXPECT_EQ(Teksty(), std::vector<std::string>{"Archiwizować zadanie?"});
  const std::string spis = Tresc("Rama.ARC");
  for (const auto& [n, t] : przed) {
    const bool spakowany = n != "Rama.BMP" && n != "Rama.NOT";
    EXPECT_EQ(spis.find(n + "\n") != std::string::npos, spakowany) << n << "\n" << spis;
  }
  EXPECT_EQ(Tresc("Rama.NOT"), "notka\r\n");
  EXPECT_EQ(Tresc("Rama.BMP"), "BM obraz");

  fs::remove(folder_ / "Rama.ARC");
  wiadomosci.clear();
  auto g = OtworzOknoWynikow<TFormWyniki>(folder_);
  odpowiedzi = {false};  // "Nie"
  g->ButtonZamknij.Click();
  EXPECT_FALSE(g->Visible());
  EXPECT_FALSE(fs::exists(folder_ / "Rama.ARC"));
}

}  // namespace
}  // namespace qd6::wyniki::test

namespace qd6::wyniki::test {
namespace {

// The concretes of the RC design reconciled with the model's on closing.
// The portal frame's one material is made an EN concrete C30/37 (class 5,
// quartzite aggregate); the beam (bar 2) is a bar of a beam design place
// whose concrete the case gives.
class BetonyZamykania : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    Rozwiazana();
    std::vector<TMaterial> mat = Rekordy<TMaterial>("MAT");
    ASSERT_EQ(mat.size(), 1u);
    mat[0].Rodzaj = TRodzajMaterialu::BetonEN;
    mat[0].Klasa = 5;
    mat[0].Kruszywo = 1;
    mat[0].Norma.Ustaw("PN-EN 1992-1-1:2008");
    Zapisz("MAT", mat);
  }
  template <class T>
  std::vector<T> Rekordy(const std::string& ext) const {
    std::vector<T> v;
    EXPECT_EQ(PlikZadania(Sciezka("Rama", ext), sizeof(T)).CzytajWszystkie(v), StanPliku::Ok) << ext;
    return v;
  }
  template <class T>
  void Zapisz(const std::string& ext, const std::vector<T>& v) const {
    ASSERT_EQ(PlikZadania(Sciezka("Rama", ext), sizeof(T)).ZapiszWszystkie(v), StanPliku::Ok) << ext;
  }
  void MiejsceBelki(int klasa) const {
    TZbrojenieBelki b{};
    b.Rodzaj = TRodzajMiejscaZbrojenia::Belka;
    b.KlasaBetonu = static_cast<std::uint8_t>(klasa);
    Zapisz("ZBB", std::vector<TZbrojenieBelki>{b});
    TPretMiejsca p{};
    p.Miejsce = 1;
    p.Pret = 2;
    Zapisz("ZBE", std::vector<TPretMiejsca>{p});
  }
  std::uint8_t FlagaBetonow() const {
    TNaglowekZadania h{};
    EXPECT_EQ(CzytajNaglowekZadania(PlikZadania(Sciezka("Rama", "OGL"), sizeof(TNaglowekZadania)), h), StanPliku::Ok);
    return h.InneBetonyWymiarowania;
  }
  std::vector<std::string> Teksty() const {
    std::vector<std::string> t;
    for (const Wiadomosc& m : wiadomosci) t.push_back(m.Tekst);
    return t;
  }
  // The task's files with their dates, and put back as they were: the
  // results program refuses results older than the model, and files
  // rewritten in the order of their names (".PRS" before ".WES") would be
  // so whenever a second passes while they are written.
  std::map<std::string, fs::file_time_type> Daty(const std::map<std::string, std::string>& pliki) const {
    std::map<std::string, fs::file_time_type> d;
    for (const auto& [n, t] : pliki) d[n] = fs::last_write_time(folder_ / n);
    return d;
  }
  void Przywroc(const std::map<std::string, std::string>& pliki,
                const std::map<std::string, fs::file_time_type>& daty) const {
    for (const auto& [n, t] : pliki) {
      std::ofstream(folder_ / n, std::ios::binary) << t;
      fs::last_write_time(folder_ / n, daty.at(n));
    }
  }
};

// A design concrete the model has not (C40/50) becomes a new concrete of
// the task, 35 000 MPa by its class (EN 1992-1-1 table 3.1). "Tak" puts it
// into the beam in the model and in the solver's copy and hands the task
// to the solver; the other bars keep theirs.
TEST_F(BetonyZamykania, AnotherDesignConcreteComputesTheTaskAgainWithIt) {
  MiejsceBelki(7);
  const std::size_t bary = Rekordy<TPret>("BEL").size();
  auto f = OtworzOknoWynikow<TFormWyniki>(folder_);
  odpowiedzi = {false};  // "Tak", the second button
  f->ButtonZamknij.Click();
  EXPECT_EQ(Teksty(), std::vector<std::string>{"Przy wymiarowaniu zmieniono beton"});
  ASSERT_EQ(starty.size(), 1u);
  EXPECT_NE(starty[0].program.find("Kalder6"), std::string::npos);
  const auto mat = Rekordy<TMaterial>("MAT");
  ASSERT_EQ(mat.size(), 2u);
  EXPECT_EQ(mat[1].Nazwa.Tekst(), "Beton C40/50");
  EXPECT_EQ(mat[1].Klasa, 7);
  EXPECT_FLOAT_EQ(mat[1].E, 35000.0f);
  const auto bel = Rekordy<TPret>("BEL");
  ASSERT_EQ(bel.size(), bary);
  for (std::size_t i = 0; i < bel.size(); ++i) EXPECT_EQ(bel[i].Material, i == 1 ? 2 : 1) << "bar " << i + 1;
  const auto bes = Rekordy<TDaneSolveraBES>("BES");
  ASSERT_FALSE(bes.empty());
  for (const TDaneSolveraBES& b : bes) EXPECT_EQ(b.Dane.Material, b.Pret == 2 ? 2 : 1) << "solver bar of " << b.Pret;
  EXPECT_EQ(FlagaBetonow(), 0);
}

// The other answers and design data: the files that change on closing.
TEST_F(BetonyZamykania, WhatEachDesignConcreteLeavesInTheTask) {
  struct Przypadek {
    const char* opis;
    int klasa;
    std::vector<std::string> komunikaty;
    std::vector<std::string> zmienione;  // besides the header
    std::uint8_t flaga;
  };
  const Przypadek przypadki[] = {
      // "Nie": the new concrete stays in the materials, the beam keeps its
      // own, and the header says so for the next run.
      {"another, Nie", 7, {"Przy wymiarowaniu zmieniono beton"}, {"Rama.MAT"}, 1},
      {"the model's own", 5, {}, {}, 0},
      {"Inny", 15, {"Przy wymiarowaniu zadano beton Inny"}, {}, 1},
      {"none", 0, {"Błędy w opisie betonu"}, {}, 0},
  };
  const auto wzor = Pliki("Rama");
  const auto daty = Daty(wzor);
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.opis);
    Przywroc(wzor, daty);
    MiejsceBelki(p.klasa);
    wiadomosci.clear();
    auto f = OtworzOknoWynikow<TFormWyniki>(folder_);
    const auto przed = Pliki("Rama");
    odpowiedzi = {true};  // "Nie"
    f->ButtonZamknij.Click();
    EXPECT_FALSE(f->Visible());
    EXPECT_TRUE(starty.empty());
    EXPECT_EQ(Teksty(), p.komunikaty);
    std::vector<std::string> zmienione;
    for (const std::string& n : Zmienione(przed, Pliki("Rama")))
      if (n != "Rama.OGL") zmienione.push_back(n);
    EXPECT_EQ(zmienione, p.zmienione);
    EXPECT_EQ(FlagaBetonow(), p.flaga);
  }
  // The mark left by "Nie" is said at the next start.
  Przywroc(wzor, daty);
  MiejsceBelki(7);
  {
    auto f = OtworzOknoWynikow<TFormWyniki>(folder_);
    odpowiedzi = {true};
    f->ButtonZamknij.Click();
  }
  wiadomosci.clear();
  auto g = OtworzOknoWynikow<TFormWyniki>(folder_);
  EXPECT_TRUE(BylaWiadomosc("Do wymiarowania żelbetu użyto betony"));
}

}  // namespace
}  // namespace qd6::wyniki::test
