// "Edytuj opisy.." of the "Pokaż" menu on the solved portal frame: the
// editor of the descriptions in the task's language (German here) working
// on OPISY.POL and OPISY.NIE of a program folder of the test's own; the
// dialog driven through its fields, its list and its buttons, both files
// read back.
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "komunikaty/okno_opisow.h"
#include "common/plik_tekstowy.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/okno_testowe.h"

namespace qd6::wyniki::test {
namespace {

class EdytorOpisow : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_NO_FATAL_FAILURE(Rozwiazana());
    f_ = OtworzOknoWynikow<TFormWyniki>(folder_);
    program_ = folder_ / "program";
    fs::create_directories(program_);
    Stan().Sufler.FolderProgramu = program_.string();
    Stan().NaglowekZadania.JezykOpisow = 2;
  }
  void Zapisz(const char* plik, const std::vector<std::string>& linie) {
    ASSERT_TRUE(ZapiszPlikTekstowy((program_ / plik).string(), linie));
  }
  std::vector<std::string> Czytaj(const char* plik) {
    std::vector<std::string> l;
    EXPECT_TRUE(CzytajPlikTekstowy((program_ / plik).string(), l));
    return l;
  }
  // "Edytuj opisy.." clicked and `obsluz` run on the dialog while it is up.
  int Edytuj(const std::function<void(TFormOpisy&)>& obsluz) {
    int otwarte = 0;
    obslugaOkna = [&](ui::Form& f) {
      auto* d = dynamic_cast<TFormOpisy*>(&f);
      if (!d) return;
      ++otwarte;
      obsluz(*d);
    };
    f_->DodajOpis.Click();
    obslugaOkna = nullptr;
    return otwarte;
  }
  std::unique_ptr<TFormWyniki> f_;
  fs::path program_;
};

// The search ignores letter case (Polish letters too) and takes the first
// line containing the text; a text found nowhere offers "Dodaj", which
// with no translation says "Dodaj opis w języku niemieckim" and adds
// nothing. Added, changed (a line clicked) and removed ("Tak" to "Usunąć
// opis:") pairs reach both files on "OK", line by line; the translation
// file shorter than the Polish one gives empty translations.
TEST_F(EdytorOpisow, SearchAddChangeAndRemoveReachBothFilesOnOK) {
  Zapisz("OPISY.POL", {"Moment zginający", "Siła tnąca", "Reakcja"});
  Zapisz("OPISY.NIE", {"Biegemoment", "Querkraft"});
  const int otwarte = Edytuj([&](TFormOpisy& d) {
    EXPECT_EQ(d.Caption(), "Opisy niemieckie");
    ASSERT_EQ(d.ListBox.Items().Count(), 3);
    EXPECT_EQ(d.OpisyObce(), (std::vector<std::string>{"Biegemoment", "Querkraft", ""}));

    d.EditHaslo.SetText("SIŁA");
    EXPECT_EQ(d.ListBox.ItemIndex(), 1);
    EXPECT_EQ(d.EditNowe.Text(), "Querkraft");
    EXPECT_TRUE(d.SpeedButtonZmien.Visible());
    EXPECT_TRUE(d.SpeedButtonUsun.Visible());
    EXPECT_FALSE(d.SpeedButtonDodaj.Visible());

    d.EditHaslo.SetText("Ugięcie");
    EXPECT_EQ(d.ListBox.ItemIndex(), -1);
    EXPECT_EQ(d.EditNowe.Text(), "");
    EXPECT_TRUE(d.SpeedButtonDodaj.Visible());
    EXPECT_FALSE(d.SpeedButtonZmien.Visible());
    d.SpeedButtonDodaj.Click();
    ASSERT_EQ(wiadomosci.size(), 1u);
    EXPECT_EQ(wiadomosci[0].Tekst, "Dodaj opis w języku niemieckim");
    EXPECT_EQ(d.OpisyPolskie().size(), 3u);
    d.EditNowe.SetText("Durchbiegung");
    d.SpeedButtonDodaj.Click();
    EXPECT_EQ(d.ListBox.Items().Count(), 4);
    EXPECT_EQ(d.EditHaslo.Text(), "");

    // The third line clicked, its translation given.
    d.ListBox.UserSelect(2);
    EXPECT_EQ(d.EditHaslo.Text(), "Reakcja");
    EXPECT_EQ(d.EditNowe.Text(), "");
    d.EditNowe.SetText("Auflagerkraft");
    d.SpeedButtonZmien.Click();

    d.ListBox.UserSelect(0);
    odpowiedzi = {false};  // "Tak" to "Usunąć opis:"
    d.SpeedButtonUsun.Click();
    ASSERT_EQ(wiadomosci.size(), 2u);
    EXPECT_EQ(wiadomosci[1].Tekst, "Usunąć opis:");
    EXPECT_EQ(wiadomosci[1].Linia2, "Moment zginający");
    d.ButtonOK.Click();
  });
  EXPECT_EQ(otwarte, 1);
  EXPECT_EQ(Czytaj("OPISY.POL"), (std::vector<std::string>{"Siła tnąca", "Reakcja", "Ugięcie"}));
  EXPECT_EQ(Czytaj("OPISY.NIE"), (std::vector<std::string>{"Querkraft", "Auflagerkraft", "Durchbiegung"}));
  EXPECT_TRUE(f_->SpeedButtonUgiecia.Enabled()) << "the result buttons are enabled again";
}

// "Anuluj" after a change asks "Do opisów wprowadzono zmiany" / "Zapisać
// je?": "Nie" leaves both files byte for byte as they were, "Tak" writes
// them; without a change it asks nothing. Without OPISY.POL the item says
// "Nie ma pliku z polskimi opisami" and opens nothing.
TEST_F(EdytorOpisow, AnulujAsksBeforeDroppingChangesAndAMissingFileOpensNothing) {
  Zapisz("OPISY.POL", {"Moment zginający"});
  Zapisz("OPISY.NIE", {"Biegemoment"});
  auto bajty = [&](const char* plik) {
    std::ifstream s(program_ / plik, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(s), {});
  };
  const std::string polPrzed = bajty("OPISY.POL"), niePrzed = bajty("OPISY.NIE");
  struct Przypadek {
    bool tak;
    std::vector<std::string> polPo, niePo;
  };
  for (const Przypadek& p : {Przypadek{false, {}, {}}, Przypadek{true, {"Moment zginający"}, {"Moment"}}}) {
    SCOPED_TRACE(p.tak ? "Tak" : "Nie");
    wiadomosci.clear();
    odpowiedzi = {!p.tak};
    EXPECT_EQ(Edytuj([](TFormOpisy& d) {
                d.ListBox.UserSelect(0);
                d.EditNowe.SetText("Moment");
                d.SpeedButtonZmien.Click();
                d.SpeedButtonAnuluj.Click();
              }),
              1);
    ASSERT_EQ(wiadomosci.size(), 1u);
    EXPECT_EQ(wiadomosci[0].Tekst, "Do opisów wprowadzono zmiany");
    EXPECT_EQ(wiadomosci[0].Linia2, "Zapisać je?");
    if (p.tak) {
      EXPECT_EQ(Czytaj("OPISY.POL"), p.polPo);
      EXPECT_EQ(Czytaj("OPISY.NIE"), p.niePo);
    } else {
      EXPECT_EQ(bajty("OPISY.POL"), polPrzed);
      EXPECT_EQ(bajty("OPISY.NIE"), niePrzed);
    }
  }
  wiadomosci.clear();
  EXPECT_EQ(Edytuj([](TFormOpisy& d) { d.SpeedButtonAnuluj.Click(); }), 1);
  EXPECT_TRUE(wiadomosci.empty());

  fs::remove(program_ / "OPISY.POL");
  EXPECT_EQ(Edytuj([](TFormOpisy& d) { d.ButtonOK.Click(); }), 0);
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].Tekst, "Nie ma pliku z polskimi opisami");
}

}  // namespace
}  // namespace qd6::wyniki::test
