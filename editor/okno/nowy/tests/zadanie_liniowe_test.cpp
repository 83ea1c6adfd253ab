// A derived task opened read-only asks "Otworzyć zadanie liniowe?"; "Tak"
// offers the pictures of the tasks with the derived suffix cut from the
// name, and a linear task chosen by its 150 x 150 picture becomes the task
// the editor works on. Every refusal leaves the derived task bound.
#include <fstream>
#include <string>

#include "common/rodzaj_obliczen.h"
#include "editor/okno/tests/okno_testowe.h"
#include "ui/bitmap.h"
#include "ui/dialogi.h"

namespace qd6::edytor::test {
namespace {

class ZadanieLiniowe : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    // The linear portal frame "Rama" and its cracked-plate copy "Rama_U",
    // each with its picture; a section sketch of another size.
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Rama"));
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Rama_U"));
    Obraz("Rama.BMP", 150);
    Obraz("Rama_U.BMP", 150);
    Obraz("Przekroj.BMP", 100);
    Zadanie u;
    PrzypiszPlikiZadania(u, folder_.string(), "Rama_U");
    TNaglowekZadania h{};
    ASSERT_EQ(CzytajNaglowekZadania(u.Pliki.OGL, h), StanPliku::Ok);
    UstawRodzajObliczen(h, RodzajObliczenZadania::PlytaZarysowana);
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(u.Pliki.OGL, h), StanPliku::Ok);
    UstawZadanie(StanEdytora(), (folder_ / "Rama_U").string());
  }
  void TearDown() override {
    ui::App().DialogHandler = nullptr;
    TestOkna::TearDown();
  }
  void Obraz(const std::string& nazwa, int bok) {
    ui::Bitmap b;
    b.SetSize(bok, bok);
    ASSERT_TRUE(b.SaveToFile((folder_ / nazwa).string()));
  }
  // The picture chosen in the dialog (empty: "Anuluj"); the proposed name
  // and the title are kept.
  void Wybierz(const std::string& plik) {
    ui::App().DialogHandler = [this, plik](ui::CommonDialog& d) {
      auto& o = dynamic_cast<ui::OpenDialog&>(d);
      proponowana_ = o.FileName;
      tytul_ = o.Title;
      if (plik.empty()) return false;
      o.Accept((folder_ / plik).string());
      return true;
    };
  }
  std::string proponowana_, tytul_;
};

TEST_F(ZadanieLiniowe, TakWiazeEdytorZWybranymZadaniemLiniowym) {
  odpowiedzi_ = {true};
  Wybierz("Rama.BMP");
  TFormDane f(StanEdytora(), {(folder_ / "Rama_U").string()});
  f.SetVisible(true);
  ASSERT_TRUE(BylKomunikat("Dane do ugięć płyty zarysowanej"));
  EXPECT_EQ(proponowana_, "Rama") << "the derived suffix is cut";
  EXPECT_EQ(tytul_, "Wybór zadania liniowego");
  EXPECT_EQ(f.NazwaZadania, "Rama");
  EXPECT_EQ(E().zadanie.Nazwa, "Rama");
  EXPECT_EQ(RodzajObliczen(E().Naglowek()), RodzajObliczenZadania::StatykaLiniowa);
  EXPECT_NE(f.Caption().find("Zadanie: Rama;"), std::string::npos) << f.Caption();
  EXPECT_GT(E().Naglowek().LiczbaWezlow, 0) << "the linear task's model is read";
  EXPECT_FALSE(f.PierwszaAktywacja);
}

// "Anuluj", a missing task, a picture of another size and a task that is
// not linear: the message of each, and the derived task stays bound.
TEST_F(ZadanieLiniowe, OdmowyZostawiajaZadaniePochodne) {
  struct Wiersz {
    const char* plik;
    const char* komunikat;
  };
  const Wiersz wiersze[] = {
      {"", nullptr},
      {"Brak.BMP", "Nie ma takiego zadania"},
      {"Przekroj.BMP", "To nie jest zadanie"},
      {"Rama_U.BMP", "To nie jest zadanie liniowe"},
  };
  for (const Wiersz& w : wiersze) {
    SCOPED_TRACE(w.plik);
    NowyStart();
    UstawZadanie(StanEdytora(), (folder_ / "Rama_U").string());
    komunikaty_.clear();
    odpowiedzi_ = {true};
    Wybierz(w.plik);
    TFormDane f(StanEdytora(), {(folder_ / "Rama_U").string()});
    f.SetVisible(true);
    if (w.komunikat) {
      EXPECT_TRUE(BylKomunikat(w.komunikat));
    }
    EXPECT_EQ(f.NazwaZadania, "Rama_U");
    EXPECT_EQ(E().zadanie.Nazwa, "Rama_U");
    EXPECT_EQ(RodzajObliczen(E().Naglowek()), RodzajObliczenZadania::PlytaZarysowana);
  }
}

}  // namespace
}  // namespace qd6::edytor::test
