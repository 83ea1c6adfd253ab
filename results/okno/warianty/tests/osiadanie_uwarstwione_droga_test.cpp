// The settlement on layered subsoil as a user starts it in the real
// results program: the portal frame solved by the real editor and solver,
// Varnel6 run headless from a script: the full menu, "Nielin/Iter",
// "Wymiana podłoża", the dialog of the derived analyses accepted with its
// one ticked case, the prompt for the task that describes the subsoil
// answered, the sketch of that task picked in the file dialog, the
// question answered. The derived task is read back from its files; the
// editor that takes it over is a stand-in that notes its arguments.
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/naglowek_zadania.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_podpor.h"
#include "results/okno/tests/okno_testowe.h"

namespace qd6::wyniki::test {
namespace {

class OsiadanieUwarstwioneDroga : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_NO_FATAL_FAILURE(Rozwiazana("Rama"));
    // Case 1 alone is offered ticked (its crack mark), the others not.
    ZmienRekordy<TSchematObciazen>("Rama", "WAR", [](std::vector<TSchematObciazen>& war) {
      for (std::size_t i = 0; i < war.size(); ++i) war[i].Rysy = i == 0 ? 1 : 0;
    });
    // The task's sketch, by which a task of its name is known.
    if (!fs::exists(folder_ / "Rama.BMP")) std::ofstream(folder_ / "Rama.BMP", std::ios::binary) << "BM szkic";
    // "Grunt": the same frame, described on layered subsoil, with two
    // subsoil descriptions and three element records of its own.
    for (const auto& [n, t] : Pliki("Rama"))
      std::ofstream(folder_ / ("Grunt" + n.substr(4)), std::ios::binary) << t;
    TNaglowekZadania h{};
    const PlikZadania ogl((folder_ / "Grunt.OGL").string(), sizeof(TNaglowekZadania));
    ASSERT_EQ(CzytajNaglowekZadania(ogl, h), StanPliku::Ok);
    h.RodzajPodloza = 1;
    ASSERT_EQ(ZapiszNaglowekZadania(ogl, h), StanPliku::Ok);
    std::vector<TPodloze> tgr(2);
    tgr[0].Numer = 1;
    tgr[0].Opis.Ustaw("Glina");
    tgr[0].C = 12.5f;
    tgr[1].Numer = 2;
    tgr[1].Opis.Ustaw("Piasek");
    ASSERT_EQ(PlikZadania((folder_ / "Grunt.TGR").string(), sizeof(TPodloze)).ZapiszWszystkie(tgr), StanPliku::Ok);
    const std::vector<TPodlozeElementu> egr{{1, 1, 2, 1, {}}, {2, 2, 3, 2, {}}, {3, 3, 4, 1, {}}};
    ASSERT_EQ(PlikZadania((folder_ / "Grunt.EGR").string(), sizeof(TPodlozeElementu)).ZapiszWszystkie(egr),
              StanPliku::Ok);
    // The program folder of the settings holds the stand-in editor.
    fs::create_directories(folder_ / "bin");
    std::ofstream(folder_ / "bin" / "Tobrin6") << "#!/bin/sh\necho \"$@\" > '" << (folder_ / "Tobrin6.start").string()
                                               << "'\n";
    fs::permissions(folder_ / "bin" / "Tobrin6", fs::perms::owner_all);
    ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\BEAM", "Miejsce", (folder_ / "bin").string()));
  }
  std::string Plik(const std::string& nazwa) {
    std::ifstream f(folder_ / nazwa, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  // The road up to the file dialog (`poOK` answering what the dialog's OK
  // asks), the sketch picked there and `dalej`; Varnel6's exit code.
  int Osiadanie(const std::string& szkic, const std::string& dalej, const std::string& poOK = "") {
    std::ofstream(folder_ / "osiadanie.skrypt") << "program Varnel6\n"
                                                   "set TFormWyniki.SpeedButtonMenu 1\n"
                                                   "click TFormWyniki.SpeedButtonNielin\n"
                                                   "click TFormWyniki.WymianaPodloza\n"
                                                   "expect TFormNielin.EditZadanie Rama_Osiad\n"
                                                   "click TFormNielin.ButtonOK\n"
                                                << poOK
                                                << "answer \"Wybierz zadanie na podłożu uwarstwionym\" OK\n"
                                                   "file TFormWyniki.OpenPictureDialog "
                                                << (folder_ / szkic).string() << "\n"
                                                << dalej;
    return UruchomProgram("Varnel6", {(folder_ / "Rama").string()}, folder_, folder_ / "osiadanie.skrypt",
                          folder_ / "registry.ini");
  }
};

// The task on layered subsoil picked and the settlement confirmed: the new
// task "Rama_Osiad" holds the other task's subsoil record for record, its
// general record marks it layered, with the one chosen case as its only
// load case and the factors of the source cases in its .DEF row; the
// editor is started on it. The source task keeps no subsoil of it.
TEST_F(OsiadanieUwarstwioneDroga, PodlozeInnegoZadaniaIEdytorNaNowymZadaniu) {
  ASSERT_EQ(Osiadanie("Grunt.BMP", "answer \"Obliczyć osiadanie na podłożu uwarstwionym?\" Tak\n"), 0)
      << Plik("Varnel6.log");
  EXPECT_EQ(Plik("Rama_Osiad.TGR"), Plik("Grunt.TGR"));
  EXPECT_EQ(Plik("Rama_Osiad.EGR"), Plik("Grunt.EGR"));
  TNaglowekZadania h{}, z{};
  ASSERT_EQ(CzytajNaglowekZadania(PlikZadania((folder_ / "Rama_Osiad.OGL").string(), sizeof(TNaglowekZadania)), h),
            StanPliku::Ok);
  ASSERT_EQ(CzytajNaglowekZadania(PlikZadania((folder_ / "Rama.OGL").string(), sizeof(TNaglowekZadania)), z),
            StanPliku::Ok);
  EXPECT_EQ(h.RodzajPodloza, 1);
  EXPECT_EQ(h.OdczytPodloza, 1);
  EXPECT_EQ(h.LiczbaSchematow, 1);
  std::vector<double> def;
  ASSERT_EQ(PlikZadania((folder_ / "Rama_Osiad.DEF").string(), sizeof(double)).CzytajWszystkie(def), StanPliku::Ok);
  ASSERT_EQ(def.size(), static_cast<std::size_t>(z.LiczbaSchematow));
  EXPECT_NE(def[0], 0.0);
  for (std::size_t c = 1; c < def.size(); ++c) EXPECT_EQ(def[c], 0.0) << c;
  EXPECT_FALSE(fs::exists(folder_ / "Rama_Osiad.PRS")) << "the old results go";
  std::ifstream start(folder_ / "Tobrin6.start");
  std::string argumenty;
  std::getline(start, argumenty);
  EXPECT_EQ(argumenty, "Rama_Osiad");
  EXPECT_FALSE(fs::exists(folder_ / "Rama.EGR")) << "the source task keeps its own subsoil";
}

// Bad picks: the frame itself (not on layered subsoil) is refused with its
// message, and so is the settlement declined at the question; nothing is
// started, and the source task takes no subsoil.
TEST_F(OsiadanieUwarstwioneDroga, ZadanieBezPodlozaUwarstwionegoIOdmowa) {
  ASSERT_EQ(Osiadanie("Rama.BMP", "answer \"To nie jest zadanie na podłożu uwarstwionym\" OK\n"), 0)
      << Plik("Varnel6.log");
  EXPECT_FALSE(fs::exists(folder_ / "Rama_Osiad.TGR"));
  EXPECT_FALSE(fs::exists(folder_ / "Tobrin6.start"));

  ASSERT_EQ(Osiadanie("Grunt.BMP", "answer \"Obliczyć osiadanie na podłożu uwarstwionym?\" Nie\n",
                      "answer \"Takie zadanie już jest\" Tak\n"),
            0)
      << Plik("Varnel6.log");
  EXPECT_EQ(Plik("Rama_Osiad.EGR"), Plik("Grunt.EGR")) << "the refused task stays on disk as made";
  EXPECT_FALSE(fs::exists(folder_ / "Tobrin6.start"));
  EXPECT_FALSE(fs::exists(folder_ / "Rama.EGR"));
}

}  // namespace
}  // namespace qd6::wyniki::test
