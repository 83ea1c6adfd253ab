// The "?" buttons of the wall, plate and shell start dialogs: each shows the
// hint of its keyword on request and gives the focus back to OK; a "?"
// follows its control in and out of sight ("M"), and the keywords that
// depend on a choice (the circle type, the axisymmetric wall, the plate
// kind, the shell's steel) follow it. The hint file is written by the test
// with one line for each keyword.
#include <functional>
#include <string>
#include <vector>

#include "komunikaty/komunikat_sufler.h"
#include "common/plik_tekstowy.h"
#include "editor/okno/nowy/start_plyty.h"
#include "editor/okno/nowy/start_powloki.h"
#include "editor/okno/nowy/start_sciany.h"
#include "editor/okno/tests/okno_testowe.h"
#include "editor/porady.h"

namespace qd6::edytor::test {
namespace {

const char* const kHasla[] = {
    "Obszar prosty", "Obszar czworokątny", "Obszar trójkątny", "Obszar łukowy", "Obszar kołowy",
    "Obszar kołowy typ A", "Obszar kołowy typ B", "Obszar eliptyczny", "Płaski z plików", "Podkład DXF",
    "Materiał w modelu", "Grubość tarczy", "Promień minimalny", "Osiowa symetria", "Płaski Stan Odkształcenia",
    "Notka", "Płyta izotropowa", "Płyta fundamentowa", "Grubość płyty", "Redukcja sztywności",
    "Grubość ciężarowa", "Obiekt z plików", "Podkład DXF 3D", "Stal w modelu", "Beton w modelu",
    "Grubość powłoki", "Płaszczyzna modelu", "Model mieszany", "Rama3D jako Obiekt"};

class PoradyStartu : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    fs::create_directories(folder_ / "bin");
    std::vector<std::string> plik = {"$Tarcza", "Tarcza.", "$Płyta", "Płyta.", "$Obiekt3D", "Obiekt."};
    for (const char* h : kHasla) plik.insert(plik.end(), {std::string("#") + h, std::string("Opis: ") + h});
    ASSERT_TRUE(ZapiszPlikTekstowy((folder_ / "bin" / PlikPorad).string(), plik));
    ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\BEAM", "Miejsce", (folder_ / "bin").string()));
    okno_ = OtworzRame();
  }
  void TearDown() override {
    ui::App().ModalHandler = nullptr;
    okno_.reset();
    TestOkna::TearDown();
  }
  // The start dialog shown modally; `dzialania` runs while it is open, the
  // hint windows it opens recorded by their captions and closed.
  void Pokaz(ui::Form& d, const std::function<void()>& dzialania) {
    ui::App().ModalHandler = [this, &d, &dzialania](ui::Form& f) {
      if (auto* h = dynamic_cast<TFormHelp*>(&f)) {
        porady_.push_back(h->Caption());
        h->ButtonOk.Click();
        return;
      }
      if (&f != &d) return;
      dzialania();
      d.SetModalResult(ui::mrCancel);
    };
    d.ShowModal();
    ui::App().ModalHandler = nullptr;
  }
  // The "?" beside c clicked: the caption of the hint it showed ("" for a
  // hidden or missing "?"), the focus on OK afterwards.
  std::string Kliknij(TFormStartObszaru& d, const ui::Control& c) {
    ui::SpeedButton* b = d.PrzyciskPorady(c);
    if (!b || !b->Visible()) return "";
    porady_.clear();
    b->Click();
    EXPECT_EQ(d.ActiveControl(), &d.ButtonOK) << c.Name();
    return porady_.size() == 1 ? porady_[0] : "?";
  }
  std::unique_ptr<TFormDane> okno_;
  std::vector<std::string> porady_;
};

TEST_F(PoradyStartu, WallDialogHintsFollowTheOptionRangeAndTheChoices) {
  E().Naglowek().TypModelu = 8;
  TFormStartTarczy d(E());
  Pokaz(d, [&] {
    EXPECT_EQ(Kliknij(d, d.RadioProsty), "Porada: Obszar prosty");
    EXPECT_EQ(Kliknij(d, d.RadioCzworokat), "") << "a hidden kind shows no \"?\"";
    EXPECT_EQ(Kliknij(d, d.CheckBoxOS), "");
    d.SpeedButtonMax.Click();
    const std::pair<const ui::Control*, const char*> tabela[] = {
        {&d.RadioCzworokat, "Obszar czworokątny"}, {&d.RadioTrojkat, "Obszar trójkątny"},
        {&d.RadioLuk, "Obszar łukowy"},           {&d.RadioKolo, "Obszar kołowy"},
        {&d.RadioElipsa, "Obszar eliptyczny"},     {&d.RadioPliki, "Płaski z plików"},
        {&d.SpeedButtonCAD, "Podkład DXF"},        {&d.GroupBoxMaterial, "Materiał w modelu"},
        {&d.EditGr, "Grubość tarczy"},             {&d.CheckBoxNotka, "Notka"},
        {&d.CheckBoxOS, "Osiowa symetria"},        {&d.CheckBoxPSO, "Płaski Stan Odkształcenia"}};
    for (const auto& [c, haslo] : tabela) EXPECT_EQ(Kliknij(d, *c), std::string("Porada: ") + haslo) << c->Name();
    // The circle's type list and its "?" by the type chosen.
    d.RadioKolo.Click();
    d.ComboBoxTyp.SetItemIndex(1);
    d.ComboBoxTyp.OnChange(&d.ComboBoxTyp);
    EXPECT_EQ(d.GroupBoxKsztalt.Caption(), " Kołowy typ B");
    EXPECT_EQ(Kliknij(d, d.ComboBoxTyp), "Porada: Obszar kołowy typ B");
    d.CheckBoxOS.Click();
    EXPECT_EQ(Kliknij(d, d.EditGr), "Porada: Promień minimalny");
    porady_.clear();
    d.SpeedButtonHelp.Click();
    EXPECT_EQ(porady_, (std::vector<std::string>{"Porada: Tarcza"}));
    d.SpeedButtonMax.Click();
    EXPECT_EQ(Kliknij(d, d.RadioLuk), "");
  });
}

TEST_F(PoradyStartu, PlateKindGivesTheThicknessHints) {
  E().Naglowek().TypModelu = 9;
  TFormStartPlyty d(E());
  Pokaz(d, [&] {
    EXPECT_EQ(Kliknij(d, d.RadioButtonZwykla), "Porada: Płyta izotropowa");
    EXPECT_EQ(Kliknij(d, d.EditGr), "Porada: Grubość płyty");
    EXPECT_EQ(Kliknij(d, d.EditGc), "") << "the cross-reinforced plate has no second thickness";
    EXPECT_EQ(Kliknij(d, d.RadioButtonFund), "");
    d.SpeedButtonMax.Click();
    d.RadioButtonFund.Click();
    EXPECT_EQ(Kliknij(d, d.RadioButtonFund), "Porada: Płyta fundamentowa");
    EXPECT_EQ(Kliknij(d, d.EditGr), "Porada: Płyta fundamentowa");
    EXPECT_EQ(Kliknij(d, d.EditGc), "Porada: Redukcja sztywności");
  });
}

TEST_F(PoradyStartu, ShellDialogHasItsOwnKeywordsAndHidesTheRegionHints) {
  E().Naglowek().TypModelu = 10;
  TFormStartPowloki d(E(), okno_.get());
  Pokaz(d, [&] {
    d.SpeedButtonMax.Click();
    ASSERT_TRUE(d.RadioCzworokat.Visible());
    for (const ui::Control* c : {static_cast<const ui::Control*>(&d.RadioCzworokat), static_cast<const ui::Control*>(&d.RadioElipsa),
                                 static_cast<const ui::Control*>(&d.RadioButtonDr)})
      EXPECT_EQ(Kliknij(d, *c), "") << c->Name();
    const std::pair<const ui::Control*, const char*> tabela[] = {
        {&d.RadioPliki, "Obiekt z plików"},    {&d.SpeedButtonCAD, "Podkład DXF 3D"},
        {&d.EditGr, "Grubość powłoki"},        {&d.GroupBoxXYZ, "Płaszczyzna modelu"},
        {&d.CheckBoxZebra, "Model mieszany"},  {&d.SpeedButtonRama, "Rama3D jako Obiekt"},
        {&d.GroupBoxMaterial, "Beton w modelu"}};
    for (const auto& [c, haslo] : tabela) EXPECT_EQ(Kliknij(d, *c), std::string("Porada: ") + haslo) << c->Name();
    d.SpeedButtonStal.Click();
    EXPECT_EQ(Kliknij(d, d.GroupBoxMaterial), "Porada: Stal w modelu");
    d.SpeedButtonTarcza.Click();  // walls only: no frame, no mixed model
    EXPECT_EQ(Kliknij(d, d.SpeedButtonRama), "");
    EXPECT_EQ(Kliknij(d, d.CheckBoxZebra), "");
    d.SpeedButtonTarcza.Click();
  });
}

}  // namespace
}  // namespace qd6::edytor::test
