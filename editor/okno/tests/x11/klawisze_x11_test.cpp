// The editor's main window in a real window under a window manager, driven
// by the user's real keys: Enter goes to the key table (the position of the
// load labels steps 1, 2, 3, 0) and never closes the editor through the
// focused "Zamknij".
#include "editor/okno/okno_dane.h"
#include "editor/okno/tests/okno_testowe.h"
#include "ui/qt/okna.h"
#include "ui/qt/tests/x11/serwer_x.h"

namespace qd6::edytor::test {
namespace {

using namespace ui::testy;

class OknoX11 : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    const std::string& blad = SerwerX();
    ASSERT_TRUE(blad.empty()) << blad;
    ::setenv("QD6_UI", "qt", 1);
    ui::App().SetBackend(ui::qt::MakeQtBackend());
    ASSERT_STREQ(ui::App().GetBackend().Name(), "qt");
  }
  void TearDown() override {
    ui::App().SetBackend(ui::MakeHeadlessBackend());
    TestOkna::TearDown();
  }
};

TEST_F(OknoX11, EnterPrzesuwaOpisyObciazenIZostawiaEdytorOtwarty) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  TFormDane f({(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  ASSERT_EQ(f.ActiveControl(), &f.ButtonZamknij) << "\"Zamknij\" holds the focus in normal work";
  const unsigned long okno = OknoX(f);
  for (int oczekiwane : {1, 2, 3, 0}) {
    SCOPED_TRACE(oczekiwane);
    Sesja s([&](Uzytkownik& u) {
      u.Aktywuj(okno);
      u.Klawisz("Return");
    });
    ASSERT_TRUE(s.Zakoncz());
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
    EXPECT_TRUE(Czekaj([&] { return f.PolozenieOpisowObciazen == oczekiwane; }, 5000))
        << f.PolozenieOpisowObciazen;
    EXPECT_TRUE(f.IsShown()) << "Enter closed the editor";
    EXPECT_FALSE(BylKomunikat("Zamknąć moduł DANE?"));
  }
  f.SetVisible(false);
}

}  // namespace
}  // namespace qd6::edytor::test
