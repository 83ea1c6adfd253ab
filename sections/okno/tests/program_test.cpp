// Sekvio6 run as a program from an automation script, as the editor starts
// it: a section drawn by its dimensions and accepted with "Koniec" lands in
// the section file with the hand-back "accepted", and the editor's reader of
// section descriptions reads the same properties; left by the close box it
// writes nothing but the hand-back "not accepted".
#include <cmath>

#include "common/rekordy_przekroju.h"
#include "common/rekordy_skv.h"
#include "common/zadanie.h"
#include "platform/tests/uruchom_program.h"
#include "sections/okno/tests/pomoc_okna.h"
#include "testy_wsparcie/bajty_pliku.h"
#include "editor/edytor.h"

namespace qd6::sekvio::testy {
namespace {

class ProgramSekvio : public OknoSekvio {
 protected:
  qd6::testy::WynikProgramu Uruchom(const std::vector<std::string>& argumenty, const std::string& skrypt) {
    return qd6::testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Sekvio6", argumenty, folder_.string(), skrypt);
  }
};

TEST_F(ProgramSekvio, AWeldedISectionDrawnByItsDimensionsIsHandedBack) {
  ASSERT_TRUE(fs::exists(std::string(QD6_BIN_DIR) + "/Vyr6")) << "the hand-back needs the launcher beside it";
  const auto w = Uruchom({"Rama.001", "Stal"},
                         "program Sekvio6\n"
                         "choose TSekvio.PageControl1 Proste\n"
                         "choose TSekvio.RadioGroupProste Dwuteownik\n"
                         "set TSekvio.EditH 400\n"
                         "set TSekvio.EditT 10\n"
                         "set TSekvio.EditB 200\n"
                         "set TSekvio.EditG 15\n"
                         "click TSekvio.ButtonKoniec\n");
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  bool zaakceptowano = false;
  ASSERT_EQ(CzytajZwrotSekvio((folder_ / "SKV").string(), zaakceptowano), StanPliku::Ok);
  EXPECT_TRUE(zaakceptowano);
  ASSERT_TRUE(fs::exists(folder_ / "Rama.001"));
  // H 400, tw 10, B 200, tf 15 (mm): closed forms in cm.
  const double H = 400, tw = 10, B = 200, tf = 15, hw = H - 2 * tf;
  const double A = (2 * B * tf + hw * tw) / 100;
  const double Jx = (B * H * H * H - (B - tw) * hw * hw * hw) / 12 / 1e4;
  const double Jy = (2 * tf * B * B * B + hw * tw * tw * tw) / 12 / 1e4;
  edytor::NowyStanEdytora();
  edytor::UstawZadanie(edytor::StanEdytora(), (folder_ / "Rama").string());
  edytor::StanEdytora().NumerPrzekroju = 1;
  TRekordPrzekrojuPlik naglowek{};
  ASSERT_TRUE(edytor::CzytajOpisPrzekroju(edytor::StanEdytora(), naglowek));
  EXPECT_NEAR(naglowek.Parametry.A, A, 1e-9);
  EXPECT_NEAR(naglowek.Parametry.Jx, Jx, 1e-6 * Jx);
  EXPECT_NEAR(naglowek.Parametry.Jy, Jy, 1e-6 * Jy);
  EXPECT_EQ(naglowek.RodzajPrzekroju(), StronaPrzekroju::Proste);
  EXPECT_EQ(naglowek.KodyRodzaju[1], 4);
  // The outline of the I: twelve corners, symmetric about the centroid.
  const auto& z = edytor::StanEdytora().ZarysPrzekroju;
  ASSERT_EQ(z.size(), 12u);
  double ymax = 0, zmax = 0;
  for (const auto& p : z) {
    ymax = std::max(ymax, std::fabs(p.y));
    zmax = std::max(zmax, std::fabs(p.z));
  }
  EXPECT_NEAR(ymax, B / 2, 1e-9);
  EXPECT_NEAR(zmax, H / 2, 1e-9);
}

// A section file whose area is a NaN: the program names the field, "Koniec"
// leaves the file byte for byte and hands back "not accepted"; a rectangle
// built afterwards (H 400 by B 200 mm: A = 800 cm²) replaces it on "Koniec".
TEST_F(ProgramSekvio, ASectionFileHoldingANaNIsRefusedNamingTheFieldAndKept) {
  ASSERT_TRUE(fs::exists(std::string(QD6_BIN_DIR) + "/Vyr6")) << "the hand-back needs the launcher beside it";
  const std::string rysuj =
      "choose TSekvio.PageControl1 Proste\nchoose TSekvio.RadioGroupProste Prostokąt\n"
      "set TSekvio.EditH 400\nset TSekvio.EditT 200\nclick TSekvio.ButtonKoniec\n";
  ASSERT_EQ(Uruchom({"Rama.003", "Stal"}, "program Sekvio6\n" + rysuj).Kod, 0);
  ASSERT_TRUE(qd6::testy::ZapiszLiczbeWPliku(folder_ / "Rama.003", 1424, std::nan(""), true));  // A of record 1
  const std::vector<unsigned char> b = qd6::testy::BajtyPliku(folder_ / "Rama.003");

  auto w = Uruchom({"Rama.003", "Stal"}, "program Sekvio6\n"
                                         "answer \"Plik: Rama.003, rekord 1, pole Parametry.A\" OK\n"
                                         "click TSekvio.ButtonKoniec\n");
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  EXPECT_EQ(qd6::testy::BajtyPliku(folder_ / "Rama.003"), b);
  bool zaakceptowano = true;
  ASSERT_EQ(CzytajZwrotSekvio((folder_ / "SKV").string(), zaakceptowano), StanPliku::Ok);
  EXPECT_FALSE(zaakceptowano);

  w = Uruchom({"Rama.003", "Stal"}, "program Sekvio6\nanswer \"pole Parametry.A\" OK\n" + rysuj);
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  ASSERT_EQ(CzytajZwrotSekvio((folder_ / "SKV").string(), zaakceptowano), StanPliku::Ok);
  EXPECT_TRUE(zaakceptowano);
  std::vector<TRekordPrzekrojuPlik> r;
  ASSERT_EQ(PlikZadania((folder_ / "Rama.003").string(), sizeof(TRekordPrzekrojuPlik)).CzytajWszystkie(r), StanPliku::Ok);
  ASSERT_FALSE(r.empty());
  EXPECT_NEAR(r[0].Parametry.A, 800, 1e-9);
}

// The concrete tees with one flange are whole sections, not walls of no
// thickness: built on the page "Żelbetowe" and ended with "Koniec" they are
// written without a message. H 50, bw 30 cm; the top tee's flange 80 x 12:
// A = 80 · 12 + 30 · 38 = 2100 cm²; the bottom tee's 60 x 15:
// A = 60 · 15 + 30 · 35 = 1950 cm².
TEST_F(ProgramSekvio, ConcreteTeesWithOneFlangeAreBuiltWithoutAMessage) {
  ASSERT_TRUE(fs::exists(std::string(QD6_BIN_DIR) + "/Vyr6")) << "the hand-back needs the launcher beside it";
  const struct {
    const char* ksztalt;
    std::string pola;
    double A;
  } teowe[] = {
      {"Teowy górny", "set TSekvio.EditGz 80\nset TSekvio.EditHgz 12\n", 2100},
      {"Teowy dolny", "set TSekvio.EditDz 60\nset TSekvio.EditHdz 15\n", 1950},
  };
  for (const auto& t : teowe) {
    fs::remove(folder_ / "Rama.004");
    const auto w = Uruchom({"Rama.004", "Beton"}, std::string("program Sekvio6\nchoose TSekvio.RadioGroupZelbet ") + t.ksztalt +
                                                      "\nset TSekvio.EditHz 50\nset TSekvio.EditBz 30\n" + t.pola +
                                                      "click TSekvio.ButtonKoniec\n");
    ASSERT_EQ(w.Kod, 0) << t.ksztalt << " " << w.Bledy;
    std::vector<TRekordPrzekrojuPlik> r;
    ASSERT_EQ(PlikZadania((folder_ / "Rama.004").string(), sizeof(TRekordPrzekrojuPlik)).CzytajWszystkie(r), StanPliku::Ok)
        << t.ksztalt;
    ASSERT_FALSE(r.empty());
    EXPECT_NEAR(r[0].Parametry.A, t.A, 1e-6) << t.ksztalt;
  }
}

TEST_F(ProgramSekvio, LeftByTheCloseBoxItWritesOnlyTheHandBackNotAccepted) {
  const auto w = Uruchom({"Rama.002 Drewno"}, "program Sekvio6\nclose TSekvio\n");
  ASSERT_EQ(w.Kod, 0) << w.Bledy;
  bool zaakceptowano = true;
  ASSERT_EQ(CzytajZwrotSekvio((folder_ / "SKV").string(), zaakceptowano), StanPliku::Ok);
  EXPECT_FALSE(zaakceptowano);
  EXPECT_FALSE(fs::exists(folder_ / "Rama.002"));
}

}  // namespace
}  // namespace qd6::sekvio::testy
