// The icon-size dialog (key I) and the drawing description (Ctrl+R) through
// the real Tobrin6 run headless by a script, the task header and the
// settings read back afterwards; the typed dates of "Inna" against a table
// worked by hand.
#include <string>

#include "komunikaty/okno_opisu_rysunku.h"
#include "common/rejestr.h"
#include "editor/okno/tests/okno_testowe.h"

namespace qd6::edytor::test {
namespace {

class UstawieniaRysunku : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  }
  static std::string Ustawienie(const char* nazwa) {
    std::string t;
    return CzytajTekstRejestru(std::string(KluczBazowy) + "\\CLOSE", nazwa, t) ? t : "(brak)";
  }
  static inline const std::string ikony = "key TFormDane.ButtonZamknij I\n";
};

// A task without sizes shows 4 for nodes and element centres; the node
// arrow stops at 1; Enter in the node field stores the typed 6 at once, OK
// keeps it in the task and as the setting of new tasks, and turns the node
// preview off.
TEST_F(UstawieniaRysunku, RozmiarWezlowZEnterIOK) {
  ASSERT_EQ(NaglowekZPliku().IkonyWezlow, 0);
  ASSERT_EQ(UruchomEdytor(ikony + "expect TFormIkony.EditW 4\nexpect TFormIkony.EditE 4\n"
                            "click TFormIkony.UpDownW down\nclick TFormIkony.UpDownW down\n"
                            "click TFormIkony.UpDownW down\nclick TFormIkony.UpDownW down\n"
                            "expect TFormIkony.EditW 1\nexpect TFormIkony.SpeedButtonW 1\n"
                            "set TFormIkony.EditW 6\nkey TFormIkony.EditW Enter\n"
                            "click TFormIkony.ButtonOK\nexpect TFormDane.PokazWezly 0\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  EXPECT_EQ(NaglowekZPliku().IkonyWezlow, 6);
  EXPECT_EQ(Ustawienie("IkonyW"), "6");
  EXPECT_EQ(Ustawienie("IkonyE"), "4");
}

// "Anuluj" puts the sizes back as they were (0 here) and keeps no setting.
TEST_F(UstawieniaRysunku, AnulujPrzywracaRozmiary) {
  ASSERT_EQ(UruchomEdytor(ikony + "set TFormIkony.EditE 9\nkey TFormIkony.EditE Enter\n"
                            "click TFormIkony.SpeedButtonAbort\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  EXPECT_EQ(NaglowekZPliku().IkonyElementow, 0);
  EXPECT_EQ(Ustawienie("IkonyW"), "(brak)");
  EXPECT_EQ(Ustawienie("IkonyE"), "(brak)");
}

// Ctrl+R: "Bez daty" is saved in the task header and shown checked when
// the dialog opens again; "Bieżąca" clears it. A date that does not exist
// is refused and the switch stays as saved.
TEST_F(UstawieniaRysunku, BezDatyZapisanaWZadaniu) {
  const std::string opis = "key TFormDane.ButtonZamknij Ctrl+R\n";
  ASSERT_EQ(UruchomEdytor(opis + "expect TFormUstaw.RadioButtonBiez 1\nclick TFormUstaw.RadioButtonBez\n"
                           "click TFormUstaw.ButtonOK\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  EXPECT_EQ(NaglowekZPliku().BezDatyNaRysunku, 1);
  ASSERT_EQ(UruchomEdytor(opis + "expect TFormUstaw.RadioButtonBez 1\nclick TFormUstaw.RadioButtonInna\n"
                           "set TFormUstaw.EditData 31.02.2026\nclick TFormUstaw.ButtonOK\n"
                           "answer \"nie jest poprawną datą\" OK\nclick TFormUstaw.SpeedButton1\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  EXPECT_EQ(NaglowekZPliku().BezDatyNaRysunku, 1);
  ASSERT_EQ(UruchomEdytor(opis + "click TFormUstaw.RadioButtonBiez\nclick TFormUstaw.ButtonOK\n"), 0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  EXPECT_EQ(NaglowekZPliku().BezDatyNaRysunku, 0);
}

struct PrzypadekDaty {
  const char* nazwa;
  const char* tekst;
  bool data;
  const char* krotka;
};
// A failing case prints as its name.
void PrintTo(const PrzypadekDaty& p, std::ostream* os) { *os << p.nazwa; }

class DataRysunku : public ::testing::TestWithParam<PrzypadekDaty> {};

TEST_P(DataRysunku, TekstNaDateKrotka) {
  const PrzypadekDaty& p = GetParam();
  std::string d;
  ASSERT_EQ(DataKrotka(p.tekst, d), p.data);
  if (p.data) {
    EXPECT_EQ(d, p.krotka);
  }
}

INSTANTIATE_TEST_SUITE_P(Daty, DataRysunku,
                         ::testing::Values(PrzypadekDaty{"Iso", "2026-03-05", true, "2026-03-05"},
                                           PrzypadekDaty{"ZKropkami", "5.3.2026", true, "2026-03-05"},
                                           PrzypadekDaty{"RokPrzestepny", "29.02.2024", true, "2024-02-29"},
                                           PrzypadekDaty{"NiePrzestepny", "2023-02-29", false, ""},
                                           PrzypadekDaty{"TrzydziestyPierwszyLutego", "31.02.2026", false, ""},
                                           PrzypadekDaty{"MiesiacTrzynasty", "2026-13-01", false, ""},
                                           PrzypadekDaty{"ZnakZaData", "2026-03-05x", false, ""},
                                           PrzypadekDaty{"Tekst", "jutro", false, ""}),
                         [](const auto& i) { return std::string(i.param.nazwa); });

}  // namespace
}  // namespace qd6::edytor::test
