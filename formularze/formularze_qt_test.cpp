// Every form of every program, as the registry lists it, made for display
// and shown in real widgets on Qt's offscreen platform as the program shows
// it (placed on a screen of 1280 x 1024, shown and activated), keeps the
// rules of testy_wsparcie/reguly_formularzy.h: the form fits the screen and
// does not scroll, no text wider than its room, no overlap, every button
// inside the form. Registered once more at a display scale of 2
// (QT_SCALE_FACTOR=2, on a screen of 2560 x 2048 device pixels). The test
// names every form that breaks a rule with the control and the rule, and
// prints the count of forms it checked and of the forms each rule caught.
#include <gtest/gtest.h>

#include <QtGlobal>

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <map>
#include <string>

#include "platform/pliki.h"
#include "testy_wsparcie/folder_testu.h"
#include "testy_wsparcie/reguly_formularzy.h"
#include "ui/aplikacja.h"
#include "ui/kontrolki.h"
#include "ui/opis_formularza.h"
#include "ui/qt/canvas_app.h"
#include "ui/qt/okna.h"
#include "ui/rejestr_formularzy.h"
#include "ui/skrypt.h"

namespace {

using qd6::testy::BladFormy;

QtMessageHandler g_poprzedniaObsluga = nullptr;

class FormularzeSrodowisko : public ::testing::Environment {
 public:
  void SetUp() override {
    // Qt's offscreen platform says at every form shown that it cannot raise
    // a window; the rest of what Qt says is kept.
    g_poprzedniaObsluga = qInstallMessageHandler([](QtMsgType t, const QMessageLogContext& k, const QString& m) {
      if (m.startsWith("This plugin does not support")) return;
      if (g_poprzedniaObsluga) g_poprzedniaObsluga(t, k, m);
    });
    // The offscreen screen as large as the one the forms must fit.
    qd6::testy::EkranFormularzyOffscreen(std::string(QD6_TEST_WORK_DIR) + "/formularze-ekran-" +
                                         std::to_string(static_cast<int>(qd6::testy::SkalaEkranu())));
    ui::qt::EnsureWidgetApplication();
  }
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

 private:
  // The test's own current folder: a form given no task folder keeps its
  // files (the calculator's preferences) in the current one.
  qd6::test::FolderTestu folder_;
};

// A hand-placed form with room for every caption, and the faults the rules
// are about planted into it one at a time: each is named with its control
// (the rules are not vacuous).
class TFormZBledem : public ui::Form {
 public:
  ui::CheckBox CheckBoxPytaj{this, "CheckBoxPytaj"};
  ui::SpeedButton SpeedButtonZelbet{this, "SpeedButtonZelbet"};
  ui::GroupBox GroupBoxSGN{this, "GroupBoxSGN"};
  ui::RadioButton RadioButtonWar{&GroupBoxSGN, "RadioButtonWar"};
  ui::Panel PanelLegenda{this, "PanelLegenda"};
  ui::Label LabelJedn{&PanelLegenda, "LabelJedn"};
  ui::Label LabelMn{this, "LabelMn"};
  ui::Edit EditMn{this, "EditMn"};
  ui::Button ButtonOK{this, "ButtonOK"};
  ui::Button ButtonAnuluj{this, "ButtonAnuluj"};
  TFormZBledem() : Form("TFormZBledem") {
    SetBorderStyle(ui::bsDialog);
    SetClientSize(320, 200);
    CheckBoxPytaj.SetCaption("Nie pokazuj więcej");
    CheckBoxPytaj.SetBounds(8, 8, 200, 17);
    SpeedButtonZelbet.SetCaption("Żelbet SGN");
    SpeedButtonZelbet.SetBounds(8, 30, 100, 21);
    GroupBoxSGN.SetCaption(" SGN ");
    GroupBoxSGN.SetBounds(8, 56, 150, 60);
    RadioButtonWar.SetCaption("Wariant");
    RadioButtonWar.SetBounds(8, 24, 120, 17);
    PanelLegenda.SetBounds(200, 30, 100, 60);
    LabelJedn.SetAutoSize(false);
    LabelJedn.SetCaption("kNm/m");
    LabelJedn.SetBounds(10, 10, 70, 15);
    LabelMn.SetCaption("Mnożnik");
    LabelMn.SetBounds(8, 128, 60, 15);
    EditMn.SetText("1,35");
    EditMn.SetBounds(80, 124, 60, 21);
    ButtonOK.SetCaption("OK");
    ButtonOK.SetBounds(150, 160, 75, 25);
    ButtonAnuluj.SetCaption("Anuluj");
    ButtonAnuluj.SetBounds(235, 160, 75, 25);
  }
};

struct BladWzorcowy {
  const char* nazwa;
  void (*psuj)(TFormZBledem&);
  const char* blad;
};
const BladWzorcowy kBledyWzorcowe[] = {
    {"NapisUciety", [](TFormZBledem& f) { f.CheckBoxPytaj.SetWidth(80); }, "CheckBoxPytaj: napis"},
    {"NapisPrzyciskuSzybkiego", [](TFormZBledem& f) { f.SpeedButtonZelbet.SetWidth(44); }, "SpeedButtonZelbet: napis"},
    {"NapisPogrubiony",
     [](TFormZBledem& f) {
       f.RadioButtonWar.SetWidth(70);
       ui::Font p = f.RadioButtonWar.GetFont();
       p.Size = 10;
       p.Style = ui::fsBold;
       f.RadioButtonWar.SetFont(p);
     },
     "RadioButtonWar: napis"},
    {"TytulGrupy", [](TFormZBledem& f) { f.GroupBoxSGN.SetCaption(" Stan graniczny nośności przekroju "); }, "GroupBoxSGN: napis"},
    {"NaglowekPozaPanelem", [](TFormZBledem& f) { f.LabelJedn.SetLeft(60); }, "LabelJedn: wystaje poza PanelLegenda"},
    {"PrzyciskiNaSobie", [](TFormZBledem& f) { f.ButtonAnuluj.SetLeft(180); }, "ButtonOK: zachodzi na ButtonAnuluj"},
    {"PrzyciskPozaForma", [](TFormZBledem& f) { f.ButtonAnuluj.SetTop(190); }, "ButtonAnuluj: wystaje poza"},
    {"PoleBezOpisu", [](TFormZBledem& f) { f.LabelMn.SetCaption(""); }, "EditMn: pole bez opisu"},
    {"OpisZPrawej", [](TFormZBledem& f) { f.LabelMn.SetLeft(150); }, "EditMn: pole bez opisu"},
    {"WiekszaNizEkran",
     [](TFormZBledem& f) {
       f.SetClientSize(1300, 200);
       f.ButtonAnuluj.SetLeft(1215);
     },
     "forma: z ramką"},
    {"WyzszaNizEkran",
     [](TFormZBledem& f) {
       f.SetClientSize(320, 1010);
       f.ButtonAnuluj.SetTop(980);
     },
     "forma: z ramką"},
};

TEST_F(Formularze, RegulyNazywajaKontrolkeZBledem) {
  {
    TFormZBledem dobra;
    EXPECT_EQ(BladFormy(dobra), "");
  }
  for (const BladWzorcowy& b : kBledyWzorcowe) {
    TFormZBledem f;
    b.psuj(f);
    const std::string blad = BladFormy(f);
    EXPECT_EQ(blad.rfind(b.blad, 0), 0u) << b.nazwa << ": " << blad;
  }
}

// Described forms with the faults the real windows showed, registered as
// the program "próba": the run over the registry names each (the tests
// FormularzeQt.Podrzucona* of formularze/CMakeLists.txt ask for them by
// QD6_FORMY) and leaves them out otherwise.
class TFormPodrzucona : public ui::Form {
 public:
  ui::Label LabelOpis{this, "LabelOpis"};
  ui::SpeedButton SpeedButtonZelbet{this, "SpeedButtonZelbet"};
  ui::Panel PanelRysunek{this, "PanelRysunek"};
  ui::Button ButtonOK{this, "ButtonOK"};
  // szerokoscPrzycisku: pixels given to "Żelbet SGN" (0: its own size);
  // rysunek: the size of the picture panel.
  TFormPodrzucona(int szerokoscPrzycisku, ui::TSize rysunek) : Form("TFormPodrzucona") {
    SetBorderStyle(ui::bsDialog);
    SetCaption("Podrzucona");
    LabelOpis.SetCaption("Dane do zbrojenia");
    SpeedButtonZelbet.SetCaption("Żelbet SGN");
    ButtonOK.SetCaption("OK");
    ui::Item przycisk(&SpeedButtonZelbet);
    if (szerokoscPrzycisku > 0) przycisk.Width(szerokoscPrzycisku);
    ui::Describe(*this, {&LabelOpis, przycisk, ui::Fixed(PanelRysunek, rysunek.cx, rysunek.cy), ui::Buttons{&ButtonOK}});
  }
};

// Three partial factors in their group with a "?" each and no names: which
// field is which the user cannot tell.
class TFormPodrzuconaGamma : public ui::Form {
 public:
  ui::GroupBox GroupBoxGamma{this, "GroupBoxGamma"};
  ui::Edit EditM0{&GroupBoxGamma, "EditM0"};
  ui::SpeedButton SpeedButtonM0{&GroupBoxGamma, "SpeedButtonM0"};
  ui::Edit EditM1{&GroupBoxGamma, "EditM1"};
  ui::SpeedButton SpeedButtonM1{&GroupBoxGamma, "SpeedButtonM1"};
  ui::Edit EditM2{&GroupBoxGamma, "EditM2"};
  ui::SpeedButton SpeedButtonM2{&GroupBoxGamma, "SpeedButtonM2"};
  ui::Button ButtonOK{this, "ButtonOK"};
  TFormPodrzuconaGamma() : Form("TFormPodrzuconaGamma") {
    SetBorderStyle(ui::bsDialog);
    SetCaption("Założenia");
    GroupBoxGamma.SetCaption(" gamma ");
    EditM0.SetText("1,0");
    EditM1.SetText("1,0");
    EditM2.SetText("1,25");
    for (ui::SpeedButton* b : {&SpeedButtonM0, &SpeedButtonM1, &SpeedButtonM2}) b->SetCaption("?");
    ButtonOK.SetCaption("OK");
    ui::Describe(*this, {ui::Group(GroupBoxGamma, {ui::Row{ui::Chars(EditM0, 6), &SpeedButtonM0},
                                                   ui::Row{ui::Chars(EditM1, 6), &SpeedButtonM1},
                                                   ui::Row{ui::Chars(EditM2, 6), &SpeedButtonM2}}),
                         ui::Buttons{&ButtonOK}});
  }
};
const ui::FormRegistration kPodrzuconaBezOpisuPol{"próba", "TFormPodrzucona/pole", [] {
  return ui::MakeSample<int>([](int&) { return std::make_unique<TFormPodrzuconaGamma>(); });
}};

const ui::FormRegistration kPodrzuconaZUcietymNapisem{"próba", "TFormPodrzucona/napis", [] {
  return ui::MakeSample<int>([](int&) { return std::make_unique<TFormPodrzucona>(44, ui::TSize{200, 100}); });
}};
const ui::FormRegistration kPodrzuconaPrzewijana{"próba", "TFormPodrzucona/przewija", [] {
  return ui::MakeSample<int>([](int&) {
    // Sized by the program below what its controls need.
    auto f = std::make_unique<TFormPodrzucona>(0, ui::TSize{200, 100});
    f->SetClientSize(150, 120);
    return f;
  });
}};
const ui::FormRegistration kPodrzuconaZaDuza{"próba", "TFormPodrzucona/ekran", [] {
  return ui::MakeSample<int>([](int&) { return std::make_unique<TFormPodrzucona>(0, ui::TSize{400, 1000}); });
}};

// The kind of a broken rule, for the counts the test prints.
std::string Regula(const std::string& blad) {
  static const char* const kReguly[] = {"większa niż ekran", "przewija się", "zasłania napis grupy", "napis",
                                        "zakładki", "panel", "wystaje poza", "przycisk poza formą",
                                        "zachodzi na", "pole bez opisu", "otwiera okna", "nie powstaje"};
  for (const char* r : kReguly)
    if (blad.find(r) != std::string::npos) return r;
  return "inne";
}

// Whether the form is one the run is asked for: QD6_FORMY names classes
// (comma-separated); every form of the programs when it is not set.
bool Wybrana(const ui::RegisteredForm& r) {
  const char* wybor = std::getenv("QD6_FORMY");
  if (!wybor || !*wybor) return r.Program != "próba";
  const std::string lista = std::string(",") + wybor + ",";
  return lista.find("," + r.ClassName + ",") != std::string::npos;
}

TEST_F(Formularze, KazdaFormaKazdegoProgramuCzytelnaBezNakladania) {
  int sprawdzone = 0, wybrane = 0;
  std::map<std::string, int> zlamane;
  // A sample that opens a dialog (a message about state it lacks) is a
  // fault of the sample: the dialog is closed and named.
  std::string okna;
  ui::App().ModalHandler = [&okna](ui::Form& f) {
    ui::MessageDescription d;
    okna += std::string(f.ClassName()) + " \"" + (f.DescribeMessage(d) && !d.Lines.empty() ? d.Lines[0] : f.Caption()) + "\" ";
    f.SetModalResult(ui::mrCancel);
  };
  for (const ui::RegisteredForm& r : ui::RegisteredForms()) {
    if (!Wybrana(r)) continue;
    ++wybrane;
    std::unique_ptr<ui::FormSample> probka;
    std::string blad;
    okna.clear();
    // A message its making opens is a fault of the sample; one its showing
    // opens is the program's answer to the sample's task (an empty list, a
    // missing file): answered, named, and the form checked as it stays.
    std::string przyTworzeniu;
    try {
      probka = r.Make();
      przyTworzeniu = okna;
      okna.clear();
      blad = BladFormy(probka->Get());
    } catch (const std::exception& e) {
      blad = std::string("nie powstaje: ") + e.what();
    }
    if (blad.empty() && !przyTworzeniu.empty()) blad = "otwiera okna: " + przyTworzeniu;
    if (!okna.empty()) std::cout << r.Program << " " << r.ClassName << " pokazana otwiera: " << okna << "\n";
    if (const char* zrzuty = std::getenv("QD6_ZRZUTY_FORM"); zrzuty && probka) {
      // Pictures of the forms for a look by eye (not a rule).
      std::string nazwa = r.ClassName;
      std::replace(nazwa.begin(), nazwa.end(), '/', '_');
      probka->Get().SetVisible(true);
      ui::qt::RenderForm(probka->Get()).save(QString::fromStdString(std::string(zrzuty) + "/" + r.Program + "_" + nazwa + ".png"));
      probka->Get().SetVisible(false);
    }
    if (!blad.empty()) {
      ADD_FAILURE() << r.Program << " " << r.ClassName << ". " << blad;
      ++zlamane[Regula(blad)];
      continue;
    }
    ++sprawdzone;
  }
  std::cout << "Sprawdzone formy: " << sprawdzone << " z " << wybrane << " (skala " << qd6::testy::SkalaEkranu()
            << ")\n";
  for (const auto& [regula, ile] : zlamane) std::cout << "Złamana reguła \"" << regula << "\": " << ile << " form\n";
  EXPECT_GT(wybrane, 0);
}

}  // namespace
