// The language of the descriptions on pictures and prints: the phrase file
// of the program folder grows by each new phrase once, the translation of
// the chosen language replaces a phrase only on pictures and prints, a
// missing translation keeps the Polish phrase, and the menu items and the
// first activation refuse a language whose file is missing.
#include "komunikaty/okno_podpisu.h"
#include "common/plik_tekstowy.h"
#include "editor/opisy_jezyka.h"
#include "editor/okno/tests/okno_testowe.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

class OpisyJezyka : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    fs::create_directories(folder_ / "bin");
    ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\BEAM", "Miejsce", (folder_ / "bin").string()));
    StanEdytora().Obliczenia.FolderProgramu = (folder_ / "bin").string();
  }
  std::string Program(const char* plik) const { return (folder_ / "bin" / plik).string(); }
  std::vector<std::string> Linie(const char* plik) const {
    std::vector<std::string> l;
    EXPECT_TRUE(CzytajPlikTekstowy(Program(plik), l));
    return l;
  }
  std::unique_ptr<TFormDane> OtworzRame(std::int32_t jezyk) {
    EXPECT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    TNaglowekZadania h = NaglowekZPliku();
    h.JezykOpisow = jezyk;
    EXPECT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    auto f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f->SetVisible(true);
    EXPECT_FALSE(f->KoniecProgramu);
    return f;
  }
};

// English, with a translation file one line shorter than the phrases: a
// phrase of the file prints translated on pictures, a phrase past the end
// of the translations stays Polish and marks the missing translation, a new
// phrase joins OPISY.POL once however often it is printed; on the screen
// every phrase stands as it is.
TEST_F(OpisyJezyka, PhrasesAreTranslatedOnPicturesOnly) {
  ASSERT_TRUE(ZapiszPlikTekstowy(Program("OPISY.POL"), {"Materiał", "Zadanie", "Skala"}));
  ASSERT_TRUE(ZapiszPlikTekstowy(Program("OPISY.ANG"), {"Material", "Task"}));
  E().Naglowek().JezykOpisow = 1;
  EXPECT_EQ(CzytajOpisOpcji(StanEdytora(), "Zadanie", ": "), "Zadanie: ");  // not printing
  {
    const TlumaczenieWydruku t(StanEdytora());
    EXPECT_EQ(CzytajOpisOpcji(StanEdytora(), "Zadanie", ": "), "Task: ");
    EXPECT_FALSE(StanEdytora().Rysunek.BrakTlumaczenia);
    EXPECT_EQ(CzytajOpisOpcji(StanEdytora(), "Skala", " 1:"), "Skala 1:");
    EXPECT_TRUE(StanEdytora().Rysunek.BrakTlumaczenia);
    EXPECT_EQ(CzytajOpisOpcji(StanEdytora(), "Sumy", ": "), "Sumy: ");
    EXPECT_EQ(CzytajOpisOpcji(StanEdytora(), "Sumy", ": "), "Sumy: ");
  }
  EXPECT_FALSE(StanEdytora().Rysunek.TlumaczWydruk);
  EXPECT_EQ(Linie("OPISY.POL"), (std::vector<std::string>{"Materiał", "Zadanie", "Skala", "Sumy"}));
}

// The footer of a picture of the portal says "Task: Test" in English and
// "Zadanie: Test" on the screen's own drawing, which carries no footer.
TEST_F(OpisyJezyka, FooterOfAPictureSpeaksTheChosenLanguage) {
  ASSERT_TRUE(ZapiszPlikTekstowy(Program("OPISY.POL"), {"Zadanie"}));
  ASSERT_TRUE(ZapiszPlikTekstowy(Program("OPISY.ANG"), {"Task"}));
  auto f = OtworzRame(1);
  EXPECT_TRUE(f->AngielskiOpis.Checked());
  ui::RecordingCanvas c(400, 300);
  StanEdytora().Rysunek.CelRysunku = 1;
  StanEdytora().Rysunek.TekstDatyWydruku = "1 V";
  {
    const TlumaczenieWydruku t(StanEdytora());
    RysujSzkicModelu(StanEdytora(), nullptr, c, 400, 300);
  }
  EXPECT_NE(c.FindText("(*1 V) Task: Test"), nullptr);
  f->PolskiOpis.Click();
  EXPECT_EQ(NaglowekZPliku().JezykOpisow, 0);
  c.Clear();
  {
    const TlumaczenieWydruku t(StanEdytora());
    RysujSzkicModelu(StanEdytora(), nullptr, c, 400, 300);
  }
  EXPECT_NE(c.FindText("(*1 V) Zadanie: Test"), nullptr);
  StanEdytora().Rysunek.CelRysunku = 0;
}

// A task in German without OPISY.NIE: the activation says so with the path
// and takes Polish; choosing "Niemiecki" again says the same and writes
// nothing; an empty OPISY.INN is taken with "jest pusty".
TEST_F(OpisyJezyka, MissingOrEmptyLanguageFileIsTold) {
  auto f = OtworzRame(2);
  bool brak = false;
  for (const auto& k : komunikaty_) brak = brak || (k.Linia1 == "Nie ma pliku" && k.Linia2 == Program("OPISY.NIE"));
  EXPECT_TRUE(brak);
  EXPECT_EQ(E().Naglowek().JezykOpisow, 0);
  EXPECT_TRUE(f->PolskiOpis.Checked());
  ASSERT_TRUE(ZapiszNaglowekZadania(StanEdytora()));
  komunikaty_.clear();
  f->NiemieckiOpis.Click();
  EXPECT_TRUE(BylKomunikat("Nie ma pliku:"));
  EXPECT_EQ(NaglowekZPliku().JezykOpisow, 0);
  EXPECT_TRUE(f->PolskiOpis.Checked());
  ASSERT_TRUE(ZapiszPlikTekstowy(Program("OPISY.INN"), {"", ""}));
  f->InnyOpis.Click();
  EXPECT_TRUE(BylKomunikat("Plik " + Program("OPISY.INN")));
  EXPECT_EQ(NaglowekZPliku().JezykOpisow, 3);
  EXPECT_TRUE(f->InnyOpis.Checked());
}

// "[R]ysuj" to a BMP file in English: with "Zadanie" untranslated the picture
// is saved with the Polish word and one warning follows it; with every
// phrase translated no warning comes.
TEST_F(OpisyJezyka, PictureWithAnUntranslatedLabelIsFollowedByOneWarning) {
  ASSERT_TRUE(ZapiszPlikTekstowy(Program("OPISY.POL"), {"Materiał", "Zadanie"}));
  ASSERT_TRUE(ZapiszPlikTekstowy(Program("OPISY.ANG"), {"Material"}));
  auto f = OtworzRame(1);
  ui::App().ModalHandler = [](ui::Form& okno) {
    auto* d = dynamic_cast<TFormPodpis*>(&okno);
    if (!d) return;
    d->RadioButtonPlik.Click();
    d->RadioButtonBMP.Click();
    d->EditPlik.SetText("Szkic");
    d->ButtonOk.Click();
  };
  auto ostrzezenia = [this] {
    int n = 0;
    for (const Komunikat& k : komunikaty_)
      if (k.Linia1 == "Brak opisu niektórych haseł" && k.Linia2 == "w obcym języku") ++n;
    return n;
  };
  f->SpeedButtonRys.Click();
  EXPECT_TRUE(fs::exists(folder_ / "Szkic.BMP"));
  EXPECT_EQ(ostrzezenia(), 1);
  EXPECT_FALSE(E().Rysunek.BrakTlumaczenia);
  ASSERT_TRUE(ZapiszPlikTekstowy(Program("OPISY.ANG"), {"Material", "Task"}));
  fs::remove(folder_ / "Szkic.BMP");
  f->SpeedButtonRys.Click();
  ui::App().ModalHandler = nullptr;
  EXPECT_TRUE(fs::exists(folder_ / "Szkic.BMP"));
  EXPECT_EQ(ostrzezenia(), 1) << "a second warning with every phrase translated";
}

// "Edytuj opisy.." of "Różne" is offered only while a language other than
// Polish is chosen. In the real Tobrin6 it opens "Opisy" on the English
// translations: "Zadanie", found by its text, gets "Task" by "Zmień", the
// new phrase "Skala" is added with "Scale", and "OK" writes both files line
// by line. Without OPISY.POL the item says so with the path and writes
// nothing.
TEST_F(OpisyJezyka, DescriptionsAreEditedThroughTheSharedDialog) {
  ASSERT_TRUE(ZapiszPlikTekstowy(Program("OPISY.POL"), {"Materiał", "Zadanie"}));
  ASSERT_TRUE(ZapiszPlikTekstowy(Program("OPISY.ANG"), {"Material", ""}));
  {
    auto f = OtworzRame(1);
    EXPECT_TRUE(f->DodajOpis.Visible());
    f->PolskiOpis.Click();
    EXPECT_FALSE(f->DodajOpis.Visible());
    f->AngielskiOpis.Click();
    EXPECT_TRUE(f->DodajOpis.Visible());
  }
  const std::string o = "TFormOpisy.";
  ASSERT_EQ(UruchomEdytor("set TFormDane.SpeedButtonMenu 1\nclick TFormDane.DodajOpis\n"
                          "expect " + o + "ButtonOK OK\n"
                          "set " + o + "EditHaslo Zadanie\nset " + o + "EditNowe Task\nclick " + o +
                          "SpeedButtonZmien\n"
                          "set " + o + "EditHaslo Skala\nset " + o + "EditNowe Scale\nclick " + o +
                          "SpeedButtonDodaj\n"
                          "click " + o + "ButtonOK\n"),
            0)
      << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  EXPECT_EQ(Linie("OPISY.POL"), (std::vector<std::string>{"Materiał", "Zadanie", "Skala"}));
  EXPECT_EQ(Linie("OPISY.ANG"), (std::vector<std::string>{"Material", "Task", "Scale"}));

  fs::remove(Program("OPISY.POL"));
  ASSERT_EQ(UruchomEdytor("set TFormDane.SpeedButtonMenu 1\nclick TFormDane.DodajOpis\n"
                          "answer \"Nie ma pliku z polskimi opisami\" OK\n"),
            0)
      << wynikEdytora_.Bledy;
  EXPECT_EQ(wynikEdytora_.Niewykonane, "");
  EXPECT_FALSE(fs::exists(Program("OPISY.POL")));
  EXPECT_EQ(Linie("OPISY.ANG"), (std::vector<std::string>{"Material", "Task", "Scale"}));
}

}  // namespace
}  // namespace qd6::edytor::test
