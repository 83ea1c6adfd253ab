// The shortcut dialog in a real window: "?" typed in the main window opens
// "Klawisze skrótów"; a command chosen for the key 5 in its list and saved
// is written to the frames' file of the program folder (byte 249) and the
// key 5 runs it at once; "Skasuj" writes every key empty again.
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <thread>

#include "common/rejestr.h"
#include "editor/okno/klawisze_skrotow.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/tests/x11/okno_x11.h"

namespace qd6::edytor::test {
namespace {

using namespace ui::testy;

std::string Bajty(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

TEST_F(OknoX11, ZnakZapytaniaPrzypisujeKlawiszCyfrowy) {
  fs::create_directories(folder_ / "bin");
  ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\BEAM", "Miejsce", (folder_ / "bin").string()));
  ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  const fs::path plik = folder_ / "bin" / "Num_Key_Ra.dat";
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  const unsigned long okno = OknoX(f);
  const MenuNaEkranie lista;
  const std::string tytul = "Klawisze skr.*w dla ram i krat";

  // "?", then the list of the key 5 opened by a click, five entries down
  // ("Skurczone"), "Zapisz" and "OK". The dialog's controls are found by
  // their places once it is open.
  ui::TPoint lista5, zapisz, skasuj, ok;
  {
    TFormHotKey wzor(OpisOknaKlawiszy(StanEdytora(), f));  // the dialog's layout, for the places of its controls
    lista5 = Srodek(*wzor.Listy[4]);
    zapisz = Srodek(wzor.SpeedButtonZapisz);
    skasuj = Srodek(wzor.SpeedButtonSkasuj);
    ok = Srodek(wzor.ButtonOK);
  }
  // "?" typed in the main window, the dialog's part of the work, "OK".
  auto wDialogu = [&](const std::function<void(Uzytkownik&, unsigned long)>& praca) {
    Sesja s([&](Uzytkownik& u) {
      u.Aktywuj(okno);
      u.Klawisz("question");
      const unsigned long d = u.Okno(tytul);
      if (d == 0) return;
      u.Aktywuj(d);
      praca(u, d);
      u.Kliknij(d, ok.X, ok.Y);
      u.Zamkniete(tytul);
    });
    ASSERT_TRUE(s.Zakoncz());
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  };
  // Pressed keys of the main window, once the window has taken them.
  auto klawisz = [&](const std::string& k) { ASSERT_EQ(KlawiszIZaczekaj(okno, k), ""); };
  ASSERT_NO_FATAL_FAILURE(wDialogu([&](Uzytkownik& u, unsigned long d) {
    // The list's keys once it has dropped down; "Zapisz" once it is up again.
    u.Kliknij(d, lista5.X, lista5.Y);
    if (!lista.Czekaj(1)) return;
    for (int i = 0; i < 5; ++i) u.Klawisz("Down");
    u.Klawisz("Return");
    if (!lista.Czekaj(0)) return;
    u.Kliknij(d, zapisz.X, zapisz.Y);
  }));
  ASSERT_TRUE(Czekaj([&] { return fs::exists(plik) && !f.OknoSkrotowOtwarte; }, 5000));
  std::string r = Bajty(plik);
  ASSERT_EQ(r.size(), 2048u);
  EXPECT_EQ(static_cast<int>(r[249]), 5) << "the key 5 at 10·5 + 199";
  r[249] = 0;
  EXPECT_EQ(r, std::string(2048, '\0')) << "nothing but the key 5";

  // The key 5 in the main window: "[S] Skurczone" on, then off again.
  for (bool oczekiwane : {true, false}) {
    ASSERT_NO_FATAL_FAILURE(klawisz("5"));
    EXPECT_TRUE(Czekaj([&] { return f.Skurczone.Checked() == oczekiwane; }, 5000));
  }

  // "Skasuj": every key without a command, in the file and at once.
  ASSERT_NO_FATAL_FAILURE(wDialogu([&](Uzytkownik& u, unsigned long d) { u.Kliknij(d, skasuj.X, skasuj.Y); }));
  ASSERT_TRUE(Czekaj([&] { return !f.OknoSkrotowOtwarte; }, 5000));
  EXPECT_EQ(Bajty(plik), std::string(2048, '\0'));
  ASSERT_NO_FATAL_FAILURE(klawisz("5"));
  EXPECT_FALSE(f.Skurczone.Checked());
  f.SetVisible(false);
}

}  // namespace
}  // namespace qd6::edytor::test
