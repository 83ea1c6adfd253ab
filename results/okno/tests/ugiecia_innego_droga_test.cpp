// "Dodaj inne" of the deflection menu as a user meets it: two tasks of one
// model, the simply supported plate of the road tests, solved by the real
// Kalder6 under its weight (the other task, in a folder of its own) and
// under twice its weight (the open one); the other task chosen in the file
// dialog, its variant and scale in "Inne zadanie", the shown deflections
// read back node by node against the other task's own .PRS.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "common/naglowek_zadania.h"
#include "common/rejestr.h"
#include "common/plik_zadania.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_wynikow.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/dialogi/inne_zadanie.h"
#include "platform/pliki.h"
#include "platform/procesy.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/rysunki/rysunek.h"
#include "ui/dialogi.h"

namespace qd6::droga {
namespace {

namespace fs = std::filesystem;

class UgieciaInnego : public PlytaWOknie {
 protected:
  void SetUp() override {
    PlytaWOknie::SetUp();
    PrzechwytujDialog<wyniki::TFormInne>(dialogi, praca, [](wyniki::TFormInne& d) { d.SpeedButtonAnuluj.Click(); });
    ui::App().DialogHandler = [this](ui::CommonDialog& d) {
      if (wybor.empty()) return false;
      static_cast<ui::OpenDialog&>(d).Accept(wybor);
      return true;
    };
  }
  void TearDown() override {
    ui::App().DialogHandler = nullptr;
    PlytaWOknie::TearDown();
  }
  // The plate solved under its weight and copied to inne/ as the other
  // task ("Płyta pod P"), then solved again under twice its weight.
  void DwaZadania() {
    Plyta();
    ASSERT_NO_FATAL_FAILURE(Licz());
    fs::create_directories(folder_ / "inne");
    for (const auto& p : fs::directory_iterator(folder_))
      if (p.is_regular_file() && p.path().stem() == "Test") fs::copy_file(p.path(), folder_ / "inne" / p.path().filename());
    const PlikZadania ogl((folder_ / "inne" / "Test.OGL").string(), sizeof(TNaglowekZadania));
    TNaglowekZadania h{};
    ASSERT_EQ(CzytajNaglowekZadania(ogl, h), StanPliku::Ok);
    h.Temat.Ustaw("Płyta pod P");
    ASSERT_EQ(ZapiszNaglowekZadania(ogl, h), StanPliku::Ok);
    TSchematObciazen s = Schemat();
    s.Nazwa.Ustaw("Podwójny ciężar");
    s.Grawitacja[2] = -2;
    s.Mnoznik[0] = s.Mnoznik[1] = s.Mnoznik[2] = 1;
    Schematy({s});
    starty_.clear();
    ASSERT_NO_FATAL_FAILURE(Licz());
    std::vector<TWynikSchematu> r;
    ASSERT_EQ(PlikZadania((folder_ / "inne" / "Test.PRS").string(), sizeof(TWynikSchematu)).CzytajWszystkie(r),
              StanPliku::Ok);
    inne = r;
  }
  // The deflections shown with "M" down, in characteristic values.
  void Ugiecia() {
    if (!okno->SpeedButtonMenu.Down()) okno->SpeedButtonMenu.Click();
    okno->SpeedButtonUgiecia.Click();
    ASSERT_TRUE(wyniki::Stan().Warstwa.Ugiecia);
  }
  ui::MenuItem& Pozycja() {
    ui::MenuItem* m = okno->MenuUgiec->PopupMenuUgiecia.Find("DodajInne");
    EXPECT_NE(m, nullptr);
    return *m;
  }
  // The shown vertical deflection [mm] and rotations [°] of every node
  // against `c` times the other task's.
  void JakInne(double c, const char* co) {
    SCOPED_TRACE(co);
    const wyniki::Wyniki& w = wyniki::Stan();
    const std::size_t N = static_cast<std::size_t>(w.LiczbaWezlow());
    ASSERT_EQ(inne.size(), N);
    ASSERT_GE(w.PrzemieszczeniaPunktow.size(), N);
    double najwieksze = 0;
    for (std::size_t i = 0; i < N; ++i) najwieksze = std::max(najwieksze, std::fabs(inne[i].Przemieszczenia[2]));
    ASSERT_GT(najwieksze, 0);
    for (std::size_t i = 0; i < N; ++i) {
      EXPECT_NEAR(w.PrzemieszczeniaPunktow[i][2], c * inne[i].Przemieszczenia[2] * 1000, 1e-5 * najwieksze * 1000)
          << "node " << i + 1;
      for (int k = 3; k < 5; ++k)
        EXPECT_NEAR(w.PrzemieszczeniaPunktow[i][static_cast<std::size_t>(k)],
                    c * inne[i].Przemieszczenia[k] * 180 / std::numbers::pi, 1e-3)
            << "node " << i + 1 << " rotation " << k;
    }
  }
  int dialogi = 0;
  std::string wybor;
  std::function<void(wyniki::TFormInne&)> praca;
  std::vector<TWynikSchematu> inne;
};

// 2P less P is P: the other task's deflection times −1 added to the open
// task's gives the other task's deflection at every node. A scale of 0 is
// refused and reset to "1,0". The picture names the task added, "Dodano
// ugięcia z zadania: Test (x-1)". "Usuń inne" answered "Tak" brings back 2P
// and takes the name off.
TEST_F(UgieciaInnego, TwiceTheLoadLessTheOtherTaskIsTheOtherTask) {
  ASSERT_NO_FATAL_FAILURE(DwaZadania());
  Otworz(false);
  ASSERT_NO_FATAL_FAILURE(Ugiecia());
  ASSERT_NO_FATAL_FAILURE(JakInne(2, "2P before"));
  ASSERT_TRUE(Pozycja().Visible());
  EXPECT_EQ(Pozycja().Caption(), "Dodaj inne");

  wybor = (folder_ / "inne" / "Test.OGL").string();
  praca = [this](wyniki::TFormInne& d) {
    EXPECT_EQ(d.Caption(), "Inne zadanie");
    EXPECT_EQ(d.EditOpis.Text(), "Płyta pod P");
    ASSERT_EQ(d.ComboBoxWar.Items().Count(), 1);
    EXPECT_EQ(d.ComboBoxWar.Items()[0], "1.Ciężar własny");
    EXPECT_EQ(d.ComboBoxWar.ItemIndex(), 0);
    EXPECT_EQ(d.EditSkala.Text(), "1,0");
    d.EditSkala.SetText("0");
    d.ButtonOK.Click();
    EXPECT_EQ(d.GetModalResult(), 0) << "a scale of 0 keeps the dialog open";
    EXPECT_EQ(d.EditSkala.Text(), "1,0");
    EXPECT_EQ(komunikaty, std::vector<std::string>{"Skala nie może być zerem"});
    d.EditSkala.SetText("-1");
    d.ButtonOK.Click();
  };
  Pozycja().Click();
  ASSERT_EQ(dialogi, 1);
  ASSERT_NO_FATAL_FAILURE(JakInne(1, "2P - P"));
  EXPECT_TRUE(okno->SpeedButtonUgiecia.Enabled()) << "the result buttons come back";
  // The picture names the task added and its scale, bold in red.
  const std::string dodano = "Dodano ugięcia z zadania: Test (x-1)";
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  const ui::DrawOp* napis = Rysunek().FindText(dodano);
  ASSERT_NE(napis, nullptr) << Rysunek().Listing().substr(0, 2000);
  EXPECT_EQ(napis->Font.Style, ui::fsBold);
  EXPECT_EQ(napis->Font.Color, wyniki::Kolor(wyniki::Stan(), wyniki::KolorCzerwony));

  // The menu opened again offers the removal.
  ASSERT_NO_FATAL_FAILURE(Ugiecia());
  EXPECT_EQ(Pozycja().Caption(), "Usuń inne");
  komunikaty.clear();
  Pozycja().Click();  // "Tak", the first button
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Usunąć dodane ugięcia?"});
  EXPECT_EQ(dialogi, 1);
  ASSERT_NO_FATAL_FAILURE(JakInne(2, "removed"));
  ASSERT_NO_FATAL_FAILURE(Ugiecia());
  EXPECT_EQ(Pozycja().Caption(), "Dodaj inne");
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  EXPECT_EQ(Rysunek().FindText(dodano), nullptr);
}

// Another task that is not of this model, or that has no statics results,
// is refused with the system's message before the dialog; the deflections
// stay as they were.
TEST_F(UgieciaInnego, OtherTaskOfAnotherModelIsRefused) {
  ASSERT_NO_FATAL_FAILURE(DwaZadania());
  const PlikZadania ogl((folder_ / "inne" / "Test.OGL").string(), sizeof(TNaglowekZadania));
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(ogl, h), StanPliku::Ok);
  h.LiczbaWezlowSolvera += 1;
  ASSERT_EQ(ZapiszNaglowekZadania(ogl, h), StanPliku::Ok);
  Otworz(false);
  ASSERT_NO_FATAL_FAILURE(Ugiecia());
  wybor = (folder_ / "inne" / "Test.OGL").string();
  Pozycja().Click();
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Różna liczba węzłów"});
  h.LiczbaWezlowSolvera -= 1;
  ASSERT_EQ(ZapiszNaglowekZadania(ogl, h), StanPliku::Ok);
  fs::remove(folder_ / "inne" / "Test.PRS");
  komunikaty.clear();
  Pozycja().Click();
  EXPECT_EQ(komunikaty, std::vector<std::string>{"To nie są wyniki statyki"});
  // A name without a task.
  komunikaty.clear();
  wybor = (folder_ / "inne" / "Brak.OGL").string();
  Pozycja().Click();
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Nie można otworzyć zadania"});
  EXPECT_EQ(dialogi, 0);
  EXPECT_TRUE(wyniki::Stan().UgieciaInnegoZadania.empty());
  ASSERT_NO_FATAL_FAILURE(JakInne(2, "unchanged"));
  EXPECT_TRUE(okno->SpeedButtonUgiecia.Enabled());
}

// The open task a cracked plate (analysis kind 5), the other one its
// shrinkage run (kind 6): "Dodaj od skurczu" in the full menu takes the
// other task's deflections without a variant dialog, P added to 2P is 3P
// at every node, and the header "Ugięcia zarysowanej płyty" becomes "Suma
// ugięć iteracyjnych i od skurczu"; the item then reads "Usuń od skurczu"
// and takes them off. Refused: a companion that is no shrinkage run, one of other provided
// reinforcement; the deflections stay.
TEST_F(UgieciaInnego, CrackedPlateAddsItsShrinkageRun) {
  ASSERT_NO_FATAL_FAILURE(DwaZadania());
  auto rodzaj = [](const fs::path& ogl, std::uint8_t r) {
    const PlikZadania plik(ogl.string(), sizeof(TNaglowekZadania));
    TNaglowekZadania h{};
    ASSERT_EQ(CzytajNaglowekZadania(plik, h), StanPliku::Ok);
    h.RodzajObliczen = r;
    ASSERT_EQ(ZapiszNaglowekZadania(plik, h), StanPliku::Ok);
  };
  ASSERT_NO_FATAL_FAILURE(rodzaj(folder_ / "Test.OGL", 5));
  ASSERT_NO_FATAL_FAILURE(rodzaj(folder_ / "inne" / "Test.OGL", 5));
  Otworz(false);
  ASSERT_NO_FATAL_FAILURE(Ugiecia());
  ui::MenuItem* m = okno->MenuUgiec->PopupMenuUgiecia.Find("DodajOdSkurczu");
  ASSERT_NE(m, nullptr);
  ASSERT_TRUE(m->Visible());
  EXPECT_EQ(m->Caption(), "Dodaj od skurczu");
  wybor = (folder_ / "inne" / "Test.OGL").string();
  komunikaty.clear();
  m->Click();
  EXPECT_EQ(komunikaty, std::vector<std::string>{"To nie są ugięcia od skurczu"});
  ASSERT_NO_FATAL_FAILURE(JakInne(2, "a cracked plate is no shrinkage run"));

  ASSERT_NO_FATAL_FAILURE(rodzaj(folder_ / "inne" / "Test.OGL", 6));
  TZbrojeniePlyty z{};
  z.Miejsce = 1;
  z.Zadane[0] = 500;
  ASSERT_EQ(PlikZadania((folder_ / "inne" / "Test.ZBP").string(), sizeof z).ZapiszWszystkie(std::vector<TZbrojeniePlyty>{z}),
            StanPliku::Ok);
  komunikaty.clear();
  m->Click();
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Różne zbrojenia"});
  ASSERT_NO_FATAL_FAILURE(JakInne(2, "other reinforcement"));

  fs::remove(folder_ / "inne" / "Test.ZBP");
  komunikaty.clear();
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  EXPECT_NE(Rysunek().FindText("Ugięcia zarysowanej płyty"), nullptr);
  m->Click();
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  EXPECT_EQ(dialogi, 0) << "no variant to choose";
  ASSERT_NO_FATAL_FAILURE(JakInne(3, "2P + P"));
  // The header says the deflections are the sum, in fuchsia.
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  const ui::DrawOp* suma = Rysunek().FindText("Suma ugięć iteracyjnych i od skurczu");
  ASSERT_NE(suma, nullptr) << Rysunek().Listing().substr(0, 2000);
  EXPECT_EQ(suma->Font.Color, ui::clFuchsia);
  EXPECT_EQ(Rysunek().FindText("Ugięcia zarysowanej płyty"), nullptr);
  ASSERT_NO_FATAL_FAILURE(Ugiecia());
  EXPECT_EQ(m->Caption(), "Usuń od skurczu");
  m->Click();
  ASSERT_NO_FATAL_FAILURE(JakInne(2, "removed"));
  ASSERT_NO_FATAL_FAILURE(Ugiecia());
  EXPECT_EQ(m->Caption(), "Dodaj od skurczu");
}

// The other task packed: its files only in its archive (here the folder
// Test.arch beside it), no .OGL. The unpacker of the settings, named by
// SciezkaUnPak and given ParamUnPak and the task's path in the current
// folder, brings the files back (the stand-in for the outside program
// copies them, .OGL last); "Zadanie było spakowane" is said and the task is
// taken as an unpacked one: 2P + P is 3P. With no unpacker set the packed
// task cannot be opened.
TEST_F(UgieciaInnego, PackedOtherTaskIsUnpackedByTheSettingsProgram) {
  ASSERT_NO_FATAL_FAILURE(DwaZadania());
  const fs::path inne = folder_ / "inne", archiwum = inne / "Test.arch";
  fs::create_directories(archiwum);
  std::vector<fs::path> pliki;
  for (const auto& p : fs::directory_iterator(inne))
    if (p.is_regular_file()) pliki.push_back(p.path());
  for (const fs::path& p : pliki) fs::rename(p, archiwum / p.filename());
  const std::string vuroda = std::string(KluczBazowy) + "\\VURODA";
  ASSERT_TRUE(ZapiszTekstRejestru(vuroda, "SciezkaUnPak", "/opt/pak/rozpakuj"));
  ASSERT_TRUE(ZapiszTekstRejestru(vuroda, "ParamUnPak", "-x \"-o s\""));
  std::vector<platform::ProcessStart> starty;
  platform::Shell::setHook([&](const platform::ProcessStart& s, std::string&) {
    starty.push_back(s);
    std::vector<fs::path> z;
    for (const auto& p : fs::directory_iterator(archiwum)) z.push_back(p.path());
    std::sort(z.begin(), z.end(), [](const fs::path& a, const fs::path& b) {
      return (a.extension() == ".OGL") < (b.extension() == ".OGL");
    });
    for (const fs::path& p : z) fs::copy_file(p, inne / p.filename());
    return true;
  });
  Otworz(false);
  ASSERT_NO_FATAL_FAILURE(Ugiecia());
  wybor = (inne / "Test.OGL").string();
  praca = [](wyniki::TFormInne& d) {
    EXPECT_EQ(d.EditOpis.Text(), "Płyta pod P");
    d.ButtonOK.Click();
  };
  komunikaty.clear();
  Pozycja().Click();
  ASSERT_EQ(starty.size(), 1u);
  EXPECT_EQ(starty[0].program, "/opt/pak/rozpakuj");
  EXPECT_EQ(starty[0].arguments, (std::vector<std::string>{"-x", "-o s", (inne / "Test").string()}));
  EXPECT_EQ(fs::weakly_canonical(starty[0].workingFolder), fs::weakly_canonical(platform::GetCurrentFolder()));
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Zadanie było spakowane"});
  ASSERT_EQ(dialogi, 1);
  ASSERT_NO_FATAL_FAILURE(JakInne(3, "2P + P"));

  // Packed again, and no unpacker in the settings.
  ASSERT_NO_FATAL_FAILURE(Ugiecia());
  Pozycja().Click();  // "Usuń inne": "Tak"
  for (const fs::path& p : pliki) fs::remove(inne / p.filename());
  ASSERT_TRUE(ZapiszTekstRejestru(vuroda, "SciezkaUnPak", ""));
  komunikaty.clear();
  Pozycja().Click();
  platform::Shell::setHook(nullptr);
  EXPECT_EQ(starty.size(), 1u);
  EXPECT_EQ(komunikaty, std::vector<std::string>{"Nie można otworzyć zadania"});
  EXPECT_EQ(dialogi, 1);
  ASSERT_NO_FATAL_FAILURE(JakInne(2, "not unpacked"));
}

}  // namespace
}  // namespace qd6::droga
