// "Pokaż typ" of the supports menu in the real Tobrin6 with three types:
// each kind dialog shows its next-type arrows, which wrap over the count of
// types; a name typed before an arrow is stored; OK or the close box of the
// rigid dialog ends the browse, the close box of the elastic dialog shows
// the same type again. A script line left over (or a dialog the script
// does not answer) fails the run, so the script is the whole browse.
#include "editor/podpory/podpory.h"
#include "editor/okno/podpory/tests/okno_podpor_test.h"
#include "editor/porady.h"

namespace qd6::edytor::test {
namespace {

class PrzegladanieTypow : public OknoPodpor {
 protected:
  void SetUp() override {
    OknoPodpor::SetUp();
    ASSERT_NO_FATAL_FAILURE(ProgramyZastepcze());
    // Type 1 rigid in Z at node 1, type 2 elastic in Z at node 3, type 3
    // rigid and used by none.
    std::vector<TTypPodpory> typy(3);
    typy[0].Rodzaj = typy[2].Rodzaj = kPodporaSztywna;
    typy[0].Nazwa.Ustaw("Sztywna 1");
    typy[2].Nazwa.Ustaw("Sztywna 3");
    typy[1].Rodzaj = kPodporaPodatna;
    typy[1].Nazwa.Ustaw("Sprezyna");
    typy[1].Sztywnosci[2] = 20;
    for (TTypPodpory& t : typy) t.Stopnie[2] = 1;
    std::vector<TPodpora> pod(2);
    pod[0].Wezel = 1, pod[0].Typ = 1, pod[0].Stopnie[2] = 1;
    pod[1].Wezel = 3, pod[1].Typ = 2, pod[1].Stopnie[2] = 1;
    ASSERT_NO_FATAL_FAILURE(ZapiszBelke(2, 3, 0.4, pod, 2, -10));
    ASSERT_EQ(E().Pliki().TYP.ZapiszWszystkie(typy), StanPliku::Ok);
  }
  static constexpr const char* kMenu = "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodp\n";
};

TEST_F(PrzegladanieTypow, ArrowsWrapOverTheTypesAndTheCloseBoxActsByKind) {
  ASSERT_EQ(Uruchom("Tobrin6", std::string(kMenu) +
                                   "click TFormDane.PokazOpisPodp3\n"
                                   "expect TFormSztywna.EditOpis Sztywna 3\n"
                                   // Up from the last type: the first.
                                   "click TFormSztywna.UpDownNext up\n"
                                   "expect TFormSztywna.EditOpis Sztywna 1\n"
                                   "set TFormSztywna.EditOpis Narozna\n"
                                   "click TFormSztywna.UpDownNext up\n"
                                   "expect TFormPodatna.EditOpis Sprezyna\n"
                                   "expect TFormPodatna.ComboBoxZ 20 kN/mm\n"
                                   // The elastic dialog's close box: the same type again.
                                   "close TFormPodatna\n"
                                   "expect TFormPodatna.EditOpis Sprezyna\n"
                                   "click TFormPodatna.UpDownNext down\n"
                                   "expect TFormSztywna.EditOpis Narozna\n"
                                   // Down from the first type: the last.
                                   "click TFormSztywna.UpDownNext down\n"
                                   "expect TFormSztywna.EditOpis Sztywna 3\n"
                                   // The rigid dialog's close box ends the browse.
                                   "close TFormSztywna\n"),
            0)
      << wynik_.Bledy;
  const auto typy = Rekordy<TTypPodpory>(E().Pliki().TYP);
  ASSERT_EQ(typy.size(), 3u);
  EXPECT_EQ(typy[0].Nazwa.Tekst(), "Narozna");
  EXPECT_EQ(typy[1].Nazwa.Tekst(), "Sprezyna");
  EXPECT_EQ(typy[2].Nazwa.Tekst(), "Sztywna 3");
}

TEST_F(PrzegladanieTypow, OkEndsTheBrowseAndOneTypeHasNoArrows) {
  ASSERT_EQ(Uruchom("Tobrin6", std::string(kMenu) +
                                   "click TFormDane.PokazOpisPodp2\n"
                                   "expect TFormPodatna.EditOpis Sprezyna\n"
                                   "click TFormPodatna.ButtonOK\n"),
            0)
      << wynik_.Bledy;
  // With one type left there is nothing to browse: the arrows stay hidden.
  std::vector<TTypPodpory> jeden = Rekordy<TTypPodpory>(E().Pliki().TYP);
  jeden.resize(1);
  ASSERT_EQ(E().Pliki().TYP.ZapiszWszystkie(jeden), StanPliku::Ok);
  EXPECT_NE(Uruchom("Tobrin6", std::string(kMenu) +
                                   "click TFormDane.PokazOpisPodp1\n"
                                   "click TFormSztywna.UpDownNext up\n"),
            0);
  EXPECT_NE(wynik_.Bledy.find("UpDownNext"), std::string::npos) << wynik_.Bledy;
}

// A type shown from the menu: Backspace on OK is the dialog's "?" (the
// advice of "Podpory/Podatne" opens); "Rysuj" is the main window's
// "[R]ysuj": its caption dialog, then the page printed. Defining a support
// the dialog has no "Rysuj".
TEST_F(PrzegladanieTypow, ShownTypeOffersItsDrawingAndBackspaceAsksForAdvice) {
  fs::copy_file(fs::path(QD6_SOURCE_DIR) / "data" / PlikPorad, folder_ / "bin" / PlikPorad);
  ASSERT_EQ(Uruchom("Tobrin6", std::string(kMenu) +
                                   "click TFormDane.PokazOpisPodp2\n"
                                   "key TFormPodatna.ButtonOK Backspace\n"
                                   "click TFormHelp.ButtonOk\n"
                                   "click TFormPodatna.SpeedButtonRysuj\n"
                                   "click TFormPodpis.RadioButtonDruk\nclick TFormPodpis.ButtonOk\n"
                                   "click TFormDrukuj.SpeedButtonDrukuj\n"
                                   "click TFormPodatna.ButtonOK\n"),
            0)
      << wynik_.Bledy;
  EXPECT_TRUE(fs::exists(folder_ / "wydruk.pdf"));

  EXPECT_NE(Uruchom("Tobrin6", "click TFormDane.SpeedButtonPodp\nclick TFormDane.Sztywne\n"
                               "click TFormSztywna.SpeedButtonRysuj\n"),
            0);
  EXPECT_NE(wynik_.Bledy.find("SpeedButtonRysuj nie jest widoczna"), std::string::npos) << wynik_.Bledy;
}

}  // namespace
}  // namespace qd6::edytor::test
