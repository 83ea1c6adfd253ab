// Every described form of every program, as the registry lists it, made for
// display and shown in real widgets on Qt's offscreen platform, keeps the
// rules of testy_wsparcie/reguly_formularzy.h: no text wider than its room,
// no overlap, every button inside the form, the form inside 1280 x 1024 at
// a display scale of 1. Registered once more at a display scale of 2
// (QT_SCALE_FACTOR=2). The test names the count of forms it checked and
// stops at the first form that breaks a rule, naming it and the control.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <string>

#include "platform/pliki.h"
#include "testy_wsparcie/reguly_formularzy.h"
#include "ui/aplikacja.h"
#include "ui/kontrolki.h"
#include "ui/qt/canvas_app.h"
#include "ui/qt/okna.h"
#include "ui/rejestr_formularzy.h"
#include "ui/skrypt.h"

namespace {

using qd6::testy::BladFormy;

class FormularzeSrodowisko : public ::testing::Environment {
 public:
  void SetUp() override { ui::qt::EnsureWidgetApplication(); }
};
const auto* const kFormularzeSrodowisko = ::testing::AddGlobalTestEnvironment(new FormularzeSrodowisko);

class Formularze : public ::testing::Test {
 protected:
  void SetUp() override {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::unsetenv("QD6_SCRIPT");
    ui::Script::Reset();
    // The programs' data files (the section base the section program's
    // windows start from) as an installation has them beside the programs.
    qd6::platform::SetProgramFolder(QD6_BIN_DIR);
    ui::App().SetBackend(ui::qt::MakeQtBackend());
    ASSERT_STREQ(ui::App().GetBackend().Name(), "qt");
  }
  void TearDown() override {
    qd6::platform::SetProgramFolder("");
    ui::App().ModalHandler = nullptr;
    ui::App().SetBackend(ui::MakeHeadlessBackend());
  }
};

// Hand-placed forms with the faults the rules are about: each is named with
// its control (the rules are not vacuous).
class TFormZBledem : public ui::Form {
 public:
  ui::CheckBox CheckBoxPytaj{this, "CheckBoxPytaj"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::Button ButtonAnuluj{this, "ButtonAnuluj"};
  TFormZBledem() : Form("TFormZBledem") {
    SetClientSize(300, 100);
    CheckBoxPytaj.SetCaption("Nie pokazuj więcej");
    CheckBoxPytaj.SetBounds(8, 8, 200, 17);
    ButtonOK.SetCaption("OK");
    ButtonOK.SetBounds(140, 60, 75, 25);
    ButtonAnuluj.SetCaption("Anuluj");
    ButtonAnuluj.SetBounds(220, 60, 75, 25);
  }
};

struct BladWzorcowy {
  const char* nazwa;
  void (*psuj)(TFormZBledem&);
  const char* blad;
};
const BladWzorcowy kBledyWzorcowe[] = {
    {"NapisUciety", [](TFormZBledem& f) { f.CheckBoxPytaj.SetWidth(80); }, "CheckBoxPytaj: napis"},
    {"PrzyciskiNaSobie", [](TFormZBledem& f) { f.ButtonAnuluj.SetLeft(180); }, "ButtonOK: zachodzi na ButtonAnuluj"},
    {"PrzyciskPozaForma", [](TFormZBledem& f) { f.ButtonAnuluj.SetTop(90); }, "ButtonAnuluj: wystaje poza"},
};

TEST_F(Formularze, RegulyNazywajaKontrolkeZBledem) {
  for (const BladWzorcowy& b : kBledyWzorcowe) {
    TFormZBledem dobra;
    EXPECT_EQ(BladFormy(dobra, true), "") << b.nazwa;
    TFormZBledem f;
    b.psuj(f);
    EXPECT_EQ(BladFormy(f, true).rfind(b.blad, 0), 0u) << b.nazwa << ": " << BladFormy(f, true);
  }
}

TEST_F(Formularze, KazdaFormaKazdegoProgramuCzytelnaBezNakladania) {
  const char* skala = std::getenv("QT_SCALE_FACTOR");
  const bool skalaJeden = !skala || std::string(skala).empty() || std::string(skala) == "1";
  int sprawdzone = 0;
  // A sample that opens a dialog (a message about state it lacks) is a
  // fault of the sample: the dialog is closed and named.
  std::string okna;
  ui::App().ModalHandler = [&okna](ui::Form& f) {
    ui::MessageDescription d;
    okna += std::string(f.ClassName()) + " \"" + (f.DescribeMessage(d) && !d.Lines.empty() ? d.Lines[0] : f.Caption()) + "\" ";
    f.SetModalResult(ui::mrCancel);
  };
  for (const ui::RegisteredForm& r : ui::RegisteredForms()) {
    std::unique_ptr<ui::FormSample> probka;
    std::string blad;
    okna.clear();
    try {
      probka = r.Make();
      blad = BladFormy(probka->Get(), skalaJeden);
    } catch (const std::exception& e) {
      blad = std::string("nie powstaje: ") + e.what();
    }
    if (blad.empty() && !okna.empty()) blad = "otwiera okna: " + okna;
    if (const char* zrzuty = std::getenv("QD6_ZRZUTY_FORM"); zrzuty && probka) {
      // Pictures of the forms for a look by eye (not a rule).
      std::string nazwa = r.ClassName;
      std::replace(nazwa.begin(), nazwa.end(), '/', '_');
      ui::qt::RenderForm(probka->Get()).save(QString::fromStdString(std::string(zrzuty) + "/" + r.Program + "_" + nazwa + ".png"));
    }
    if (!blad.empty()) {
      ADD_FAILURE() << r.Program << " " << r.ClassName << "." << blad;
      break;
    }
    ++sprawdzone;
  }
  std::cout << "Sprawdzone formy: " << sprawdzone << " z " << ui::RegisteredForms().size() << " (skala "
            << (skala ? skala : "1") << ")\n";
  EXPECT_GT(sprawdzone, 0);
}

}  // namespace
