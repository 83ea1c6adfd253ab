#pragma once
// Fixture of the window tests of the section program: a folder and settings
// of the test's own, the program folder of the build (PROFILE.DAT and the
// launcher beside it), a fresh section state, and modal forms answered by
// handlers per form class; messages are recorded and confirmed.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/pliki.h"
#include "sections/okno/lista.h"
#include "sections/okno/okno_sekvio.h"
#include "ui/aplikacja.h"
#include "ui/skrypt.h"
#include "ui/tests/folder_testu.h"

namespace qd6::sekvio::testy {

namespace fs = std::filesystem;

struct Wiadomosc {
  std::string Naglowek, Linia1, Linia2;
};

class OknoSekvio : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = ui::testy::FolderTestu("sekvio_okno");
    ::setenv("QD6_PRINTER_PDF", (folder_ / "wydruk.pdf").c_str(), 1);
    biezacy_ = platform::GetCurrentFolder();
    EXPECT_TRUE(platform::SetCurrentFolder(folder_.string()));
    platform::SetProgramFolder(QD6_BIN_DIR);
    NowyStanSekvio();
    ui::App().ModalHandler = [this](ui::Form& f) {
      if (auto* b = dynamic_cast<TFormBlad*>(&f)) {
        wiadomosci_.push_back({b->Caption(), b->PanelOpis.Caption(), b->Label1.Visible() ? b->Label1.Caption() : ""});
        f.SetModalResult(odpowiedzTak_ ? ui::mrOk : ui::mrAbort);
        return;
      }
      auto it = dzialania_.find(f.ClassName());
      if (it != dzialania_.end()) it->second(f);
    };
  }
  void TearDown() override {
    ui::App().ModalHandler = nullptr;
    ::unsetenv("QD6_PRINTER_PDF");
    platform::SetProgramFolder("");
    EXPECT_TRUE(platform::SetCurrentFolder(biezacy_));
  }
  bool Byla(const std::string& linia1) const {
    for (const auto& w : wiadomosci_)
      if (w.Linia1 == linia1) return true;
    return false;
  }
  // The value shown by a label of the property list, read while the list is
  // open (the list closes afterwards).
  std::map<std::string, std::string> Lista(TSekvio& okno, const std::vector<std::string>& etykiety,
                                           const std::function<void(TFormLista&)>& dalej = {}) {
    std::map<std::string, std::string> w;
    dzialania_["TFormLista"] = [&](ui::Form& f) {
      auto& l = static_cast<TFormLista&>(f);
      for (const auto& e : etykiety) w[e] = l.Wartosc(e).Caption();
      if (dalej) dalej(l);
      l.ButtonListaZamk.Click();
    };
    okno.ButtonLista.Click();
    dzialania_.erase("TFormLista");
    return w;
  }

  fs::path folder_;
  std::string biezacy_;
  std::vector<Wiadomosc> wiadomosci_;
  bool odpowiedzTak_ = true;
  std::map<std::string, std::function<void(ui::Form&)>> dzialania_;
};

// A number at the start of a label text ("8356 cm^4", "53,81 cm^2").
inline double Liczba(const std::string& tekst) { return CzytajLiczbeEtykiety(tekst); }

// Chooses a page, an item of a radio group or a list as a user does.
inline void Strona(TSekvio& o, int strona) { o.PageControl1.UserSelectPage(strona); }
inline void Wybierz(ui::ItemsControl& c, const std::string& pozycja) {
  const int i = c.Items().IndexOf(pozycja);
  ASSERT_GE(i, 0) << pozycja;
  c.UserSelect(i);
}

}  // namespace qd6::sekvio::testy
