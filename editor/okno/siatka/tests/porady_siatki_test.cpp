// The prompter of the region commands of the plane-element menu: each shows
// its own keyword's text as it starts while "Pokazuj suflera" is ticked.
// The keywords are those the commands are documented with, listed by hand.
#include <string>
#include <vector>

#include "komunikaty/komunikat_sufler.h"
#include "common/rejestr.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/siatka/siatka_okna.h"
#include "editor/okno/materialy/materialy_okna.h"
#include "editor/okno/siatka/obszar_czworokata.h"
#include "editor/okno/siatka/obszar_ksztaltow.h"
#include "editor/okno/siatka/okno_luku_siatki.h"
#include "editor/okno/siatka/okno_sciany.h"
#include "editor/okno/tests/obszar_testowy.h"
#include "editor/okno/materialy/dialogi_materialow.h"
#include "editor/okno/materialy/dialogi_pelne.h"
#include "editor/porady.h"
#include "editor/okno/przekroje/dialogi_przekrojow.h"
#include "editor/okno/przekroje/okno_grubosci_zmiennej.h"
#include "editor/okno/przekroje/kierunek_przekroju.h"
#include "editor/okno/przekroje/pokaz_przekroje.h"

namespace qd6::edytor::test {
namespace {

class SuflerObszarow : public TestObszaru {
 protected:
  void SetUp() override {
    TestObszaru::SetUp();
    fs::create_directories(folder_ / "bin");
    fs::copy_file(fs::path(QD6_SOURCE_DIR) / "data" / PlikPorad, folder_ / "bin" / PlikPorad);
    ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\PLATE", "Miejsce", (folder_ / "bin").string()));
    TElementPlaski el{};
    el.Wezly[0] = 1, el.Wezly[1] = 2, el.Wezly[2] = 3, el.Wezly[3] = 4;
    el.Material = el.Grubosc = 1;
    ASSERT_NO_FATAL_FAILURE(Zadanie({W(0, 0), W(1, 0), W(1, 1), W(0, 1)}, {el}));
    // Hint windows are recorded by their caption and closed; any other
    // dialog is cancelled.
    ui::App().ModalHandler = [this](ui::Form& f) {
      if (auto* h = dynamic_cast<TFormHelp*>(&f)) {
        const auto linie = h->ListBoxHelp.Items().Items();
        okna_.push_back(h->Caption() + (linie.empty() ? std::string() : ": " + linie.front()));
        h->ButtonOk.Click();
        return;
      }
      f.SetModalResult(ui::mrCancel);
    };
  }
  void TearDown() override {
    ui::App().ModalHandler = nullptr;
    TestObszaru::TearDown();
  }
  std::vector<std::string> okna_;
};

TEST_F(SuflerObszarow, RegionCommandsShowTheirKeywordAsTheyStart) {
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  if (!f.SpeedButtonMenu.Down()) f.SpeedButtonMenu.Click();
  f.SpeedButtonPomoc.Click();
  Sufler(StanEdytora(), "Wybór");
  EdycjaOkna& g = *f.EdycjaGeometrii;
  const std::pair<ui::MenuItem*, const char*> polecenia[] = {
      {&g.Czworokat, "Dodaj czworokąt"}, {&g.Trojkatny, "Dodaj trójkąt"}, {&g.Lukowy, "Dodaj łukowy"},
      {&g.Wycinek, "Dodaj wycinek"},     {&g.Rownoleglobok, "Dodaj równoległobok"},
      {&f.Siatka->DodajPlaski, "Dodaj element"}, {&f.Siatka->PodzielNaTrojkaty, "Podziel jeden"}};
  for (auto [pozycja, haslo] : polecenia) {
    SCOPED_TRACE(haslo);
    okna_.clear();
    g.PopupMenuPlyty.Popup(0, 0);
    ASSERT_TRUE(pozycja->Visible());
    pozycja->Click();
    ASSERT_FALSE(okna_.empty());
    EXPECT_EQ(okna_[0].rfind(std::string("Sufler: ") + haslo + ": ", 0), 0u) << okna_[0];
    if (f.SpeedButtonZakoncz.Visible()) f.SpeedButtonZakoncz.Click();
  }
}

// Each property dialog's "?" gives the advice of the keyword the dialog is
// documented with, listed here by hand, and hands the focus back to OK.
TEST_F(SuflerObszarow, PropertyDialogsAdviseUnderTheirKeyword) {
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  Edytor& e = E();
  auto sprawdz = [this](ui::Form& d, ui::SpeedButton& pomoc, ui::WinControl& ok, const std::string& haslo) {
    SCOPED_TRACE(haslo);
    okna_.clear();
    d.SetVisible(true);
    pomoc.Click();
    ASSERT_FALSE(okna_.empty());
    EXPECT_EQ(okna_[0].rfind("Porada: " + haslo + ": ", 0), 0u) << okna_[0];
    EXPECT_EQ(d.ActiveControl(), &ok);
  };
  { TFormBeton d(e); sprawdz(d, d.SpeedButtonHelp, d.ButtonOK, "Beton"); }
  { TFormStal d(e); sprawdz(d, d.SpeedButtonHelp, d.ButtonOK, "Stal"); }
  { TFormDrewno d(e); sprawdz(d, d.SpeedButtonHelp, d.ButtonOK, "Drewno"); }
  { TFormMatInny d(e); sprawdz(d, d.SpeedButtonHelp, d.ButtonOK, "Materiał/Inny"); }
  { TFormMatGrunt d(e); sprawdz(d, d.SpeedButtonHelp, d.ButtonOK, "Materiał/Inny"); }
  { TFormMatInny d(e); sprawdz(d, d.SpeedButtonUsun, d.ButtonOK, "Materiał/Dla usuwanych miejsc"); }
  { TFormGrubPow d(e); sprawdz(d, d.SpeedButtonHelp, d.ButtonOK, "Grubości w powłoce"); }
  {
    ParametryGruboscZmiennej p;
    TFormZmiennaGr d(e, p, 0.2, false);
    sprawdz(d, d.SpeedButtonHelp, d.ButtonOK, "Grubości/Zmienne");
  }
  { TFormDlDrewna d(e, 3); sprawdz(d, d.SpeedButtonHelp, d.ButtonOK, "Długość konstrukcyjna"); }
  { TFormSzukajPrz d(e); sprawdz(d, d.SpeedButtonHelp, d.ButtonOK, "Szukanie przekroju"); }
  { TFormObrocPrz d(e, true, 0, nullptr); sprawdz(d, d.SpeedButtonHelp, d.ButtonOK, "Przekrój/Obrót przekroju"); }
  { TFormUstawPrz d(e, true, true, true, 1); sprawdz(d, d.SpeedButtonHelp, d.ButtonOK, "Przekrój/Ustaw"); }
  { TFormPokazPrz d(e, 1, false); sprawdz(d, d.SpeedButtonHelp, d.ButtonOK, "Pokaż przekrój"); }
  { TFormScianaPow d(e); sprawdz(d, d.SpeedButtonHelp, d.ButtonOK, "Dodaj ściany"); }
  { TFormCzworoBok d(e, {1, 2, 3, 4}, 2, 2); sprawdz(d, d.SpeedButtonHelp, d.ButtonOK, "Czworobok"); }
  {
    TFormUstNaLuku d(e);
    sprawdz(d, d.SpeedButtonHelp, d.ButtonOK, "Dodaj łuk do siatki");
    sprawdz(d, d.SpeedButton3W, d.ButtonOK, "Łuk przez trzy punkty");
    sprawdz(d, d.SpeedButtonSPK, d.ButtonOK, "Łuk o zadanym środku");
  }
  { TFormNowaLinia d(e); sprawdz(d, d.SpeedButtonHelp, d.ButtonOK, "Dodaj linię"); }
  {
    TFormKierPrz::Ustawienia u;
    u.TypModelu = 10;
    TFormKierPrz d(e, u, nullptr);
    sprawdz(d, d.SpeedButtonHelp, d.ButtonOK, "Przekrój/Kierunek");
    u.TypModelu = 4;
    TFormKierPrz z(e, u, nullptr);
    sprawdz(z, z.SpeedButtonHelp, z.ButtonOK, "Przekrój/Zmienny");
  }
}


// Backspace typed on OK of the concrete, quadrilateral, parallelogram and
// section dialogs is their "?": the advice of their keyword.
TEST_F(SuflerObszarow, BackspaceOnOkGivesTheAdvice) {
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  Edytor& e = E();
  auto sprawdz = [this](ui::Form& d, ui::WinControl& ok, const std::string& haslo) {
    SCOPED_TRACE(haslo);
    okna_.clear();
    d.SetVisible(true);
    d.PressKey(&ok, 8, 0, 8);
    ASSERT_FALSE(okna_.empty());
    EXPECT_EQ(okna_[0].rfind("Porada: " + haslo + ": ", 0), 0u) << okna_[0];
  };
  { TFormBeton d(e); sprawdz(d, d.ButtonOK, "Beton"); }
  { TFormCzworoBok d(e, {1, 2, 3, 4}, 2, 2); sprawdz(d, d.ButtonOK, "Czworobok"); }
  { TFormRomb d(e, 1, 2, 4, 2, 2, TParametryObszaru{}); sprawdz(d, d.ButtonOK, "Równoległobok"); }
  // The section dialogs, the two with drawing fields once those are bound
  // (their key V on OK wraps the key handler).
  int skala = 1;
  bool uklady = false;
  {
    TFormKierPrz::Ustawienia u;
    u.TypModelu = 6;
    TFormKierPrz d(e, u, nullptr);
    sprawdz(d, d.ButtonOK, "Przekrój/Kierunek");
  }
  {
    TFormUstawPrz d(e, true, true, true, 1);
    d.Rysowanie(skala, uklady, nullptr);
    sprawdz(d, d.ButtonOK, "Przekrój/Ustaw");
  }
  {
    TFormObrocPrz d(e, true, 0, nullptr);
    d.Rysowanie(skala, uklady, nullptr);
    sprawdz(d, d.ButtonOK, "Przekrój/Obrót przekroju");
  }
  { TFormDlDrewna d(e, 3); sprawdz(d, d.ButtonOK, "Długość konstrukcyjna"); }
  { TFormSzukajPrz d(e); sprawdz(d, d.ButtonOK, "Szukanie przekroju"); }
  { TFormPokazPrz d(e, 1, false); sprawdz(d, d.ButtonOK, "Pokaż przekrój"); }
  ParametryGruboscZmiennej p;
  TFormZmiennaGr z(e, p, 0.2, false);
  sprawdz(z, z.ButtonOK, "Grubości/Zmienne");
  // Without the focus-on-OK setting the variable thickness opens in its
  // start value.
  TFormZmiennaGr otwarty(e, p, 0.2, false);
  EXPECT_EQ(FokusPoOtwarciu(otwarty), "EditP");
}

// "Lista materiałów" shows its prompter first and the model in its wire
// outline without the material map.
TEST_F(SuflerObszarow, MaterialListShowsItsPrompterAndTheWireOutline) {
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  f.SpeedButtonPomoc.Click();
  if (f.Druciany.Checked()) f.Druciany.Click();
  ASSERT_FALSE(f.Druciany.Checked());
  okna_.clear();
  f.Materialy->ListaMat.Click();
  ASSERT_FALSE(okna_.empty());
  EXPECT_EQ(okna_[0].rfind("Sufler: Pokaż/Materiał/Lista: ", 0), 0u) << okna_[0];
  EXPECT_TRUE(f.Druciany.Checked());
  EXPECT_FALSE(f.Materialy->PokazMat.Checked());
}

}  // namespace
}  // namespace qd6::edytor::test
