// Every "?" of every described form of the editor and the results program,
// clicked as the user clicks it, finds its description in the hint file
// that the program folder ships (TOBRIN6.HLP, VARNEL6.HLP): it opens the
// hint window "Porada: ..." and never says "Nie ma opisu hasła". The forms
// come from the registry their libraries fill; the buttons are found by
// their caption, not by a list of keywords.
#include <gtest/gtest.h>

#include <iostream>
#include <set>
#include <string>
#include <vector>

#include "platform/pliki.h"
#include "ui/aplikacja.h"
#include "ui/kontrolki.h"
#include "ui/qt/canvas_app.h"
#include "ui/rejestr_formularzy.h"
#include "ui/skrypt.h"

namespace {

// The visible and enabled "?" buttons of a form, in its containers too.
void Pytajniki(const ui::WinControl& w, std::vector<ui::Control*>& out) {
  for (ui::Control* c : w.Controls()) {
    if ((dynamic_cast<ui::SpeedButton*>(c) || dynamic_cast<ui::Button*>(c)) && c->Caption() == "?" && c->Visible() &&
        c->Enabled())
      out.push_back(c);
    if (auto* wc = dynamic_cast<ui::WinControl*>(c)) Pytajniki(*wc, out);
  }
}

class PomocFormularzy : public ::testing::Test {
 protected:
  void SetUp() override {
    ::unsetenv("QD6_SCRIPT");
    ui::Script::Reset();
    ui::qt::EnsureWidgetApplication();
    // The hint files as an installation has them beside the programs; a
    // results state made without the window reads its file from the
    // current folder.
    qd6::platform::SetProgramFolder(QD6_BIN_DIR);
    folder_ = qd6::platform::GetCurrentFolder();
    ASSERT_TRUE(qd6::platform::SetCurrentFolder(QD6_BIN_DIR));
  }
  void TearDown() override {
    static_cast<void>(qd6::platform::SetCurrentFolder(folder_));  // the test's own folder back
    qd6::platform::SetProgramFolder("");
    ui::App().ModalHandler = nullptr;
  }
  std::string folder_;
};

TEST_F(PomocFormularzy, KazdyPytajnikMaSwojOpis) {
  std::set<std::string> brakujace;
  int pytajniki = 0, porady = 0;
  std::string forma;
  ui::App().ModalHandler = [&](ui::Form& f) {
    ui::MessageDescription d;
    if (f.DescribeMessage(d)) {
      if (!d.Lines.empty() && d.Lines[0] == "Nie ma opisu hasła:")
        brakujace.insert(forma + ": " + (d.Lines.size() > 1 ? d.Lines[1] : std::string()));
    } else if (f.Caption().rfind("Porada: ", 0) == 0) {
      ++porady;
    }
    f.SetModalResult(ui::mrCancel);
  };
  for (const ui::RegisteredForm& r : ui::RegisteredForms()) {
    if (r.Program != "Tobrin6" && r.Program != "Varnel6") continue;
    std::unique_ptr<ui::FormSample> probka = r.Make();
    forma = r.Program + " " + r.ClassName;
    std::vector<ui::Control*> p;
    Pytajniki(probka->Get(), p);
    for (ui::Control* c : p) {
      ++pytajniki;
      c->Click();
    }
  }
  std::cout << "Pytajniki: " << pytajniki << ", porady: " << porady << "\n";
  EXPECT_GT(pytajniki, 100);
  std::string lista;
  for (const std::string& b : brakujace) lista += b + "\n";
  EXPECT_TRUE(brakujace.empty()) << brakujace.size() << " bez opisu:\n" << lista;
}

}  // namespace
