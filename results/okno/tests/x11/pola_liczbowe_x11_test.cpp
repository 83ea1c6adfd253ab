// A value typed into a number field of the results program's dialogs in
// the real window is taken when the field loses the focus and when OK is
// pressed, as Enter takes it. "Zalożenia do wymiarowania stali", opened by
// the user's click on "Wymiar" over the solved steel column of one
// permanent case: the load multiplier opens as 1,35; typed and left by Tab
// or by a click on OK, it is what the task's header keeps. A multiplier
// above 2,55 gets the message of the dialog's Enter and 2,55 (255
// hundredths) is taken.
#include <QTimer>

#include <string>
#include <vector>

#include "results/design/stal/stal_forma_zalozenia.h"
#include "results/okno/tests/x11/okno_wynikow_x11.h"
#include "ui/qt/tests/x11/miejsce_kontrolki.h"

namespace qd6::wyniki::testy {
namespace {

struct Wpis {
  const char* nazwa;
  std::vector<std::string> klawisze;  // as xdotool names them
  bool tabulatorem;                   // the field left by Tab, else by the click on OK
  int bajt;                           // the multiplier the header keeps, in hundredths
  bool komunikat;                     // "Przyjęto mnożnik obciążenia: 2,55"
};

const Wpis kWpisy[] = {
    {"Tabulator", {"1", "comma", "6"}, true, 160, false},
    {"KlikNaOK", {"1", "comma", "2"}, false, 120, false},
    {"PonadZakresTabulatorem", {"4", "0"}, true, 255, true},
};

class PolaLiczboweX11 : public OknoWynikowX11, public ::testing::WithParamInterface<Wpis> {};

TEST_P(PolaLiczboweX11, MnoznikWpisanyIPozostawionyJestPrzyjety) {
  const Wpis& p = GetParam();
  ASSERT_NO_FATAL_FAILURE(Slup({Staly}));
  ASSERT_TRUE(WybierzMaterialStali(Stan(), 1));
  ASSERT_NO_FATAL_FAILURE(PokazOkno());
  ui::TPoint mn, ok;
  {
    TFormStaleSt wzor(Stan());
    mn = ui::testy::Srodek(wzor.EditMn), ok = ui::testy::Srodek(wzor.ButtonOK);
  }
  // The dialog and its messages come in real windows: no handler answers
  // them. The messages shown are noted as they wait.
  ui::App().ModalHandler = nullptr;
  std::vector<std::string> komunikaty;
  QTimer zapis;
  QObject::connect(&zapis, &QTimer::timeout, [&] {
    for (ui::Form* f : ui::App().ModalForms()) {
      ui::MessageDescription d;
      if (!f->DescribeMessage(d)) continue;
      for (const std::string& l : d.Lines)
        if (!l.empty() && (komunikaty.empty() || komunikaty.back() != l)) komunikaty.push_back(l);
    }
  });
  zapis.start(30);
  const ui::TPoint wymiar = ui::testy::Srodek(f_->SpeedButtonWymiar);
  bool dialog = false;
  // The steel menu that follows the dialog is closed once it is on the
  // screen.
  ui::testy::MenuNaEkranie menu;
  ui::testy::Sesja s([&](ui::testy::Uzytkownik& u) {
    u.Aktywuj(okno_);
    u.Kliknij(okno_, wymiar.X, wymiar.Y);
    const unsigned long d = u.Okno("Zalo.*enia do wymiarowania stali");
    if (d == 0) return;
    dialog = true;
    u.Aktywuj(d);
    u.Kliknij(d, mn.X, mn.Y);
    u.Klawisz("ctrl+a");
    for (const std::string& k : p.klawisze) u.Klawisz(k);
    if (p.tabulatorem) {
      u.Klawisz("Tab");
      if (p.komunikat) {
        const unsigned long m = u.Okno("INFORMACJA");
        if (m == 0) return;
        u.Aktywuj(m);
        u.Klawisz("Return");
        u.Zamkniete("INFORMACJA");
        u.Aktywuj(d);
      }
    }
    u.Kliknij(d, ok.X, ok.Y);
    u.Zamkniete("Zalo.*enia do wymiarowania stali");
    menu.Czekaj(1, 5000);
    u.Klawisz("Escape");
  });
  ASSERT_TRUE(s.Zakoncz(60000));
  ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  ASSERT_TRUE(dialog) << "the steel assumptions did not open";
  ASSERT_TRUE(ui::testy::Czekaj([&] { return ui::App().ModalForms().empty(); }, 5000));
  zapis.stop();
  ASSERT_TRUE(Stan().Stal.TrybStali);
  EXPECT_EQ(PoleNaglowka<std::uint8_t>(NaglowekZPliku(), OgMnoznikWariantuStali), p.bajt);
  const std::vector<std::string> oczekiwane =
      p.komunikat ? std::vector<std::string>{"Przyjęto mnożnik obciążenia: 2,55"} : std::vector<std::string>{};
  EXPECT_EQ(komunikaty, oczekiwane);
}

INSTANTIATE_TEST_SUITE_P(ZalozeniaStali, PolaLiczboweX11, ::testing::ValuesIn(kWpisy),
                         [](const ::testing::TestParamInfo<Wpis>& i) { return std::string(i.param.nazwa); });

}  // namespace
}  // namespace qd6::wyniki::testy
