// The copy and the archive made when the results window closes ("Kopia"
// and "Archiw" of the closing settings) on the solved portal frame: the
// copy "Rama_Kopia" holds every file of the task byte for byte, with its
// date, and opens with the task's own results; the archives of the task and of its copy
// are made by the packer of the settings (a script that packs with tar),
// handed the parameters, the archive and the task's files each as its own
// argument, picture and note left out; unpacked, the archive gives the
// files back unchanged. A missing packer and one that fails: their
// messages, the window stays open, the task's files as they were. The
// subgrade of another task on layered subsoil, picked by its sketch,
// copied into a task; a task of another kind or mesh refused.
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/rejestr.h"
#include "platform/procesy.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/okno_testowe.h"
#include "results/reakcje.h"
#include "ui/skrypt.h"

namespace qd6::wyniki::test {
namespace {

class ArchiwumZadania : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    // The packer runs for real.
    platform::Shell::setHook(nullptr);
    ASSERT_NO_FATAL_FAILURE(Rozwiazana());
    std::ofstream(folder_ / "Rama.NOT", std::ios::binary) << "notka zadania";
    std::ofstream(folder_ / "Rama.BMP", std::ios::binary) << "BM szkic";
    // The packer: its arguments one a line into "<archive>.arg", then the
    // files after the archive packed by tar into a temporary name moved to
    // the archive's, so the archive appears whole.
    pakuj_ = folder_ / "pakuj.sh";
    std::ofstream(pakuj_) << "#!/bin/sh\n"
                             "exec < /dev/null > /dev/null 2>&1\n"
                             "[ \"$1\" = \"-c\" ] || exit 3\n"
                             "for a in \"$@\"; do echo \"$a\"; done > \"$2.arg\"\n"
                             "shift; a=\"$1\"; shift\n"
                             "tar -cf \"$a.tmp\" -- \"$@\" && mv \"$a.tmp\" \"$a\"\n";
    fs::permissions(pakuj_, fs::perms::owner_all);
    const std::string v = std::string(KluczBazowy) + "\\VURODA", c = std::string(KluczBazowy) + "\\CLOSE";
    ASSERT_TRUE(ZapiszTekstRejestru(v, "SciezkaPak", pakuj_.string()));
    ASSERT_TRUE(ZapiszTekstRejestru(v, "ParamPak", "-c"));
    ASSERT_TRUE(ZapiszTekstRejestru(v, "ExtPak", ".ARC"));
    ASSERT_TRUE(ZapiszFlageRejestru(c, "Archiw", true));
    ASSERT_TRUE(ZapiszFlageRejestru(c, "Kopia", true));
  }
  static std::vector<std::string> Linie(const fs::path& p) {
    std::vector<std::string> v;
    std::ifstream f(p);
    for (std::string l; std::getline(f, l);) v.push_back(l);
    return v;
  }
  // The task's files by extension, the picture and note left out.
  static std::map<std::string, std::string> BezSzkicuINotki(std::map<std::string, std::string> m,
                                                             const std::string& nazwa) {
    m.erase(nazwa + ".BMP");
    m.erase(nazwa + ".NOT");
    return m;
  }
  // The vertical reactions of variant 1 of the task open in the window.
  static std::vector<double> Reakcje() {
    Wyniki& w = Stan();
    w.BiezacyWariant = 1;
    EXPECT_TRUE(ReakcjePodporWariantu(w));
    std::vector<double> r;
    for (const auto& x : w.ReakcjeWariantu) r.push_back(x.Skladowe[2]);
    return r;
  }
  fs::path pakuj_;
  std::unique_ptr<TFormWyniki> okno_;
};

TEST_F(ArchiwumZadania, ClosingCopiesAndArchivesTheTaskWithItsFilesAsSeparateArguments) {
  okno_ = OtworzOknoWynikow<TFormWyniki>(folder_);
  const std::vector<double> reakcje = Reakcje();
  ASSERT_FALSE(reakcje.empty());
  const std::map<std::string, std::string> przed = Pliki("Rama");
  ASSERT_GT(przed.size(), 5u);
  // The task's files dated three days back, to the second: the copies keep
  // that date, not the clock's.
  const auto dawno =
      std::chrono::floor<std::chrono::seconds>(fs::file_time_type::clock::now() - std::chrono::hours(72));
  for (const auto& [n, t] : przed) fs::last_write_time(folder_ / n, dawno);
  odpowiedzi = {true, true};  // "Tak" to the copy and to the archive
  wiadomosci.clear();
  okno_->ButtonZamknij.Click();
  ASSERT_GE(wiadomosci.size(), 2u);
  EXPECT_EQ(wiadomosci[0].Tekst, "Zapisać kopię zadania?");
  EXPECT_TRUE(BylaWiadomosc("Archiwizować zadanie?"));
  EXPECT_FALSE(BylaWiadomosc("Nie powstało archiwum"));

  // The copy: the same files under the copy's name.
  std::map<std::string, std::string> kopia;
  for (const auto& [n, t] : Pliki("Rama_Kopia"))
    if (n.size() < 4 || n.compare(n.size() - 4, 4, ".ARC") != 0) kopia["Rama" + n.substr(10)] = t;
  kopia.erase("Rama.ARC.arg");
  EXPECT_EQ(kopia, przed);
  for (const auto& [n, t] : przed) {
    const fs::path c = folder_ / ("Rama_Kopia" + n.substr(4));
    EXPECT_EQ(std::chrono::floor<std::chrono::seconds>(fs::last_write_time(c)), dawno) << c;
  }
  // The task's note and picture kept their names and contents.
  EXPECT_EQ(Pliki("Rama").at("Rama.NOT"), "notka zadania");
  EXPECT_EQ(Pliki("Rama").at("Rama.BMP"), "BM szkic");

  // What the packer was handed, for the task and for its copy: the
  // parameter, the archive, then every file but the picture and the note,
  // each its own argument (no wildcard for a shell or the packer).
  for (const std::string& n : {std::string("Rama"), std::string("Rama_Kopia")}) {
    SCOPED_TRACE(n);
    ASSERT_TRUE(fs::exists(folder_ / (n + ".ARC")));
    const std::vector<std::string> argumenty = Linie(folder_ / (n + ".ARC.arg"));
    ASSERT_GE(argumenty.size(), 3u);
    EXPECT_EQ(argumenty[0], "-c");
    EXPECT_EQ(argumenty[1], n + ".ARC");
    std::map<std::string, std::string> podane;
    for (std::size_t i = 2; i < argumenty.size(); ++i) {
      EXPECT_EQ(argumenty[i].find('*'), std::string::npos) << argumenty[i];
      podane[argumenty[i]] = "";
    }
    std::map<std::string, std::string> oczekiwane;
    for (const auto& [p, t] : BezSzkicuINotki(przed, "Rama")) oczekiwane[n + p.substr(4)] = "";
    EXPECT_EQ(podane, oczekiwane);
  }
  // Unpacked elsewhere, the archive gives back the files unchanged.
  const fs::path odtworzone = folder_ / "odtworzone";
  fs::create_directories(odtworzone);
  const std::string polecenie = "tar -xf '" + (folder_ / "Rama.ARC").string() + "' -C '" + odtworzone.string() + "'";
  ASSERT_EQ(std::system(polecenie.c_str()), 0);
  std::map<std::string, std::string> rozpakowane;
  for (const auto& e : fs::directory_iterator(odtworzone)) {
    std::ifstream f(e.path(), std::ios::binary);
    rozpakowane[e.path().filename().string()] = std::string(std::istreambuf_iterator<char>(f), {});
  }
  EXPECT_EQ(rozpakowane, BezSzkicuINotki(przed, "Rama"));

  // The copy opens in the results program with the task's results.
  okno_.reset();
  NowyStan();
  NoweOtoczenieDialogow(Stan());
  okno_ = OtworzOknoWynikow<TFormWyniki>(folder_, "Rama_Kopia");
  EXPECT_EQ(Stan().NazwaZadania, "Rama_Kopia");
  EXPECT_EQ(Reakcje(), reakcje);
}

TEST_F(ArchiwumZadania, AMissingOrFailingPackerKeepsTheWindowAndTheTask) {
  ASSERT_TRUE(ZapiszFlageRejestru(std::string(KluczBazowy) + "\\CLOSE", "Kopia", false));
  okno_ = OtworzOknoWynikow<TFormWyniki>(folder_);
  const std::map<std::string, std::string> przed = Pliki("Rama");
  // A packer that is not there: its message, the window stays.
  ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\VURODA", "SciezkaPak",
                                  (folder_ / "brak_pakera").string()));
  odpowiedzi = {true};
  wiadomosci.clear();
  okno_->ButtonZamknij.Click();
  ASSERT_EQ(wiadomosci.size(), 2u);
  EXPECT_EQ(wiadomosci[1].Naglowek, "BŁĄD");
  EXPECT_TRUE(okno_->Visible());
  EXPECT_FALSE(fs::exists(folder_ / "Rama.ARC"));
  // A packer that ends without an archive: the wait (here bounded by the
  // test) gives up with its message.
  ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\VURODA", "SciezkaPak", pakuj_.string()));
  ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\VURODA", "ParamPak", "-z"));
  int proby = 0;
  odpowiedzi = {true};
  wiadomosci.clear();
  EXPECT_FALSE(okno_->ArchiwizujZadanie([&] { return ++proby < 20; }));
  EXPECT_TRUE(BylaWiadomosc("Nie powstało archiwum"));
  EXPECT_FALSE(fs::exists(folder_ / "Rama.ARC"));
  // "Nie" to the question packs nothing and lets the window close.
  odpowiedzi = {false};
  EXPECT_TRUE(okno_->ArchiwizujZadanie());
  EXPECT_FALSE(fs::exists(folder_ / "Rama.ARC"));
  std::map<std::string, std::string> po = Pliki("Rama");
  EXPECT_EQ(BezSzkicuINotki(po, "Rama").size(), BezSzkicuINotki(przed, "Rama").size());
  EXPECT_EQ(po.at("Rama.NOT"), "notka zadania");
  for (const auto& [n, t] : przed) {
    if (n == "Rama.OGL") continue;  // the closing writes the view into the header
    EXPECT_EQ(po.at(n), t) << n;
  }
}

// The other task "Grunt": the frame on layered subsoil with two subgrade
// descriptions and three element records; taken into "Pochodne" record
// for record. The frame itself (not on layered subsoil), a task of another
// mesh and a cancelled pick write nothing.
TEST_F(ArchiwumZadania, LayeredSubsoilOfAnotherTaskWithTheSameMeshIsTakenWhole) {
  okno_ = OtworzOknoWynikow<TFormWyniki>(folder_);
  for (const auto& [n, t] : Pliki("Rama")) std::ofstream(folder_ / ("Grunt" + n.substr(4)), std::ios::binary) << t;
  TNaglowekZadania h{};
  const PlikZadania ogl(Sciezka("Grunt", "OGL"), sizeof(TNaglowekZadania));
  ASSERT_EQ(CzytajNaglowekZadania(ogl, h), StanPliku::Ok);
  h.RodzajPodloza = 1;
  ASSERT_EQ(ZapiszNaglowekZadania(ogl, h), StanPliku::Ok);
  std::vector<TPodloze> tgr(2);
  tgr[0].Opis.Ustaw("Glina");
  tgr[0].C = 12.5f;
  tgr[1].Opis.Ustaw("Piasek");
  tgr[1].Numer = 2;
  ASSERT_EQ(PlikZadania(Sciezka("Grunt", "TGR"), sizeof(TPodloze)).ZapiszWszystkie(tgr), StanPliku::Ok);
  const std::vector<TPodlozeElementu> egr{{1, 1, 2, 1, {}}, {2, 2, 3, 2, {}}, {3, 3, 4, 1, {}}};
  ASSERT_EQ(PlikZadania(Sciezka("Grunt", "EGR"), sizeof(TPodlozeElementu)).ZapiszWszystkie(egr), StanPliku::Ok);
  int skrypty = 0;
  auto odpowiedz = [&](const std::string& plik) {
    const std::string sciezka = (folder_ / ("plik" + std::to_string(++skrypty) + ".txt")).string();
    std::ofstream(sciezka) << "file TFormWyniki.OpenPictureDialog " << plik << "\n";
    ::setenv("QD6_SCRIPT", sciezka.c_str(), 1);
    ui::Script::Reset();
  };
  odpowiedz((folder_ / "Grunt.BMP").string());
  EXPECT_TRUE(okno_->PorownajZadaniaUwarstwione("Pochodne"));
  EXPECT_EQ(Pliki("Pochodne"), (std::map<std::string, std::string>{{"Pochodne.TGR", Pliki("Grunt").at("Grunt.TGR")},
                                                                    {"Pochodne.EGR", Pliki("Grunt").at("Grunt.EGR")}}));

  // Refused: the frame itself, a mesh of one node more; cancelled.
  for (const auto& e : {"Pochodne.TGR", "Pochodne.EGR"}) fs::remove(folder_ / e);
  wiadomosci.clear();
  odpowiedz((folder_ / "Rama.BMP").string());
  EXPECT_FALSE(okno_->PorownajZadaniaUwarstwione("Pochodne"));
  h.LiczbaWezlow += 1;
  ASSERT_EQ(ZapiszNaglowekZadania(ogl, h), StanPliku::Ok);
  odpowiedz((folder_ / "Grunt.BMP").string());
  EXPECT_FALSE(okno_->PorownajZadaniaUwarstwione("Pochodne"));
  odpowiedz("cancel");
  EXPECT_FALSE(okno_->PorownajZadaniaUwarstwione("Pochodne"));
  ASSERT_EQ(wiadomosci.size(), 2u);
  EXPECT_EQ(wiadomosci[0].Naglowek, "UWAGA");
  EXPECT_EQ(wiadomosci[0].Tekst, "To nie jest zadanie na podłożu uwarstwionym");
  EXPECT_EQ(wiadomosci[1].Tekst, "Zadania muszą mieć identyczną siatkę");
  EXPECT_TRUE(Pliki("Pochodne").empty());
  ::unsetenv("QD6_SCRIPT");
  ui::Script::Reset();
}

}  // namespace
}  // namespace qd6::wyniki::test
