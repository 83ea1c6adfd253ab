// "Opis zadania" of the general menu in the real window, by the user's real
// mouse and keys: a click on "Z" empties the topic, the letters typed and
// Enter give the new topic, written to the task. With "HotKey" of CLOSE
// set the dialog opens with the focus on OK, so a space accepts the topic
// as it stands instead of typing a blank into it, and the other keys typed
// on OK are the main window's.
#include <chrono>
#include <string>
#include <thread>

#include "common/rejestr.h"
#include "editor/edytor.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/tests/x11/okno_x11.h"

namespace qd6::edytor::test {
namespace {

using namespace ui::testy;

class OpisZadaniaX11 : public OknoX11 {
 protected:
  // The dialog's "Z" shown over a topic: a copy never shown tells where it
  // lies.
  static ui::TPoint PrzyciskZ() {
    TFormOpis wzor;
    wzor.EditOpis.SetText("x");
    return Srodek(wzor.SpeedButton1);
  }
  // "Opis zadania" chosen, then the user's keys and clicks in the dialog.
  void Opis(TFormDane& f, const std::function<void(Uzytkownik&, unsigned long)>& w) {
    bool otwarte = false;
    ASSERT_NO_FATAL_FAILURE(
        WybierzZMenu(f, f.SpeedButtonOgolne, f.PopupMenuOgolne, {&f.OpisZadania1}, [&](Uzytkownik& u) {
          const unsigned long d = u.Okno("S.*owny opis zadania.*");
          otwarte = d != 0;
          if (d == 0) return;
          u.Aktywuj(d);
          w(u, d);
          u.Zamkniete("S.*owny opis zadania.*");
        }));
    ASSERT_TRUE(otwarte) << "no description dialog";
    ASSERT_TRUE(Czekaj([&] { return ui::App().ModalForms().empty(); }, 5000));
  }
};

TEST_F(OpisZadaniaX11, ZClearsTheTopicAndHotKeyPutsTheFocusOnOk) {
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  const ui::TPoint z = PrzyciskZ();
  ASSERT_NO_FATAL_FAILURE(Opis(f, [&](Uzytkownik& u, unsigned long d) {
    u.Kliknij(d, z.X, z.Y);
    for (const char* k : {"s", "l", "u", "p", "Return"}) u.Klawisz(k);
  }));
  EXPECT_EQ(NaglowekZPliku().Temat.Tekst(), "slup");

  ASSERT_TRUE(ZapiszFlageRejestru(std::string(KluczBazowy) + "\\CLOSE", "HotKey", true));
  // "+" typed on OK is the main window's key: the support symbols grow by
  // one step; the space then accepts the topic.
  const std::int32_t symbole = StanEdytora().Rysunek.PowiekszenieSymboli;
  ASSERT_TRUE(StanEdytora().Opisy.OdczytyRysunku.empty());
  ASSERT_NO_FATAL_FAILURE(Opis(f, [&](Uzytkownik& u, unsigned long) {
    u.Klawisz("plus");
    u.Klawisz("space");
  }));
  EXPECT_EQ(StanEdytora().Naglowek().Temat.Tekst(), "slup") << "the space went into the topic";
  EXPECT_EQ(StanEdytora().Rysunek.PowiekszenieSymboli, symbole + 1) << "the key stayed with OK";
  f.SetVisible(false);
}

}  // namespace
}  // namespace qd6::edytor::test
