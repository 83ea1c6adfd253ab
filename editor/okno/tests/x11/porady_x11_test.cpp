// The prompter in the real window, driven by the user's real mouse and
// keys: a click on "?" switches it on, key Y then opens the prompter of
// "Numeracja" once per run, and a dialog's own "?" shows its hint on
// request after its prompter came as it opened. Every hint window is closed
// by a real click on its "Zamknij".
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "komunikaty/komunikat_sufler.h"
#include "editor/okno/okno_formatu.h"
#include "editor/okno/tests/x11/okno_x11.h"
#include "editor/okno/nowy/start_plyty.h"
#include "editor/porady.h"


namespace qd6::edytor::test {
namespace {

using namespace ui::testy;

// Where "Zamknij" lies in the hint window holding these lines: the window's
// layout follows its lines, so a copy that is never shown tells it.
ui::TPoint ZamknijPorady(const std::vector<std::string>& linie) {
  StanSuflera stan;
  TFormHelp wzor(stan);
  wzor.Wypelnij(linie);
  return Srodek(wzor.ButtonOk);
}

class PoradyX11 : public OknoX11 {
 protected:
  void SetUp() override {
    OknoX11::SetUp();
    std::filesystem::create_directories(folder_ / "bin");
    std::filesystem::copy_file(std::filesystem::path(QD6_SOURCE_DIR) / "data" / PlikPorad,
                               folder_ / "bin" / PlikPorad);
    ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\BEAM", "Miejsce", (folder_ / "bin").string()));
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  }
  // In the main window: "?" clicked (the prompter on), key Y; the
  // prompter of "Numeracja" closed by a click on its "Zamknij". True when
  // it opened and closed.
  static bool SuflerNumeracji(TFormDane& f, Uzytkownik& u) {
    const unsigned long okno = OknoX(f);
    const ui::TPoint pytajnik = Srodek(f.SpeedButtonPomoc);
    const ui::TPoint zamknij = ZamknijPorady({"Numery węzłów na rysunku. Przy dużej liczbie węzłów",
                                              "rysunek jest czytelniejszy w zarysie drucianym (klawisz K)."});
    u.Aktywuj(okno);
    u.Kliknij(okno, pytajnik.X, pytajnik.Y);
    u.Klawisz("y");
    const unsigned long p = u.Okno("Sufler: Poka.* w.*z.*w");
    if (p == 0) return false;
    u.Aktywuj(p);
    u.Kliknij(p, zamknij.X, zamknij.Y);
    return u.Zamkniete("Sufler: .*");
  }
};

TEST_F(PoradyX11, PytajnikWlaczaSuflerAKlawiszYPokazujeGoRaz) {
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  const unsigned long okno = OknoX(f);
  bool suflerOtwarty = false;
  Sesja s([&](Uzytkownik& u) {
    suflerOtwarty = SuflerNumeracji(f, u);
    if (!suflerOtwarty) return;
    u.Aktywuj(okno);
    // A second prompter would hold the key handler (and the test) until
    // the guard of the fixture closes it.
    u.Klawisz("y");
  });
  ASSERT_TRUE(s.Zakoncz());
  ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  EXPECT_TRUE(suflerOtwarty);
  EXPECT_TRUE(ui::App().ModalForms().empty()) << "the prompter shows a keyword once in a run";
  EXPECT_TRUE(f.PokazSuflera.Checked());
  EXPECT_TRUE(f.SpeedButtonPomoc.Down());
  // Y ran twice: the numbering is off again.
  EXPECT_TRUE(Czekaj([&] { return !f.NumeryWezlowPok.Checked(); }, 5000));
  f.SetVisible(false);
}

// Key P typed in the real window with the prompter on: the prompter of the
// support icons opens once; closed by a real click, the icons are off and
// the task's record keeps that (header byte 411); a second P shows no
// prompter and puts them back on.
TEST_F(PoradyX11, KlawiszPSuflerIkonPodporIZapisWZadaniu) {
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  ASSERT_TRUE(f.PokazIkonyPodpor.Checked());
  const unsigned long okno = OknoX(f);
  const ui::TPoint pytajnik = Srodek(f.SpeedButtonPomoc);
  const ui::TPoint zamknij = ZamknijPorady({"Znaki podpór przy węzłach podpartych. Wyłączenie ich",
                                            "odsłania rysunek modelu w pobliżu podpór (klawisz P)."});
  bool suflerOtwarty = false;
  Sesja s([&](Uzytkownik& u) {
    u.Aktywuj(okno);
    u.Kliknij(okno, pytajnik.X, pytajnik.Y);
    u.Klawisz("p");
    const unsigned long p = u.Okno("Sufler: Poka.*Ikony pod.*");
    suflerOtwarty = p != 0;
    if (p == 0) return;
    u.Aktywuj(p);
    u.Kliknij(p, zamknij.X, zamknij.Y);
    u.Zamkniete("Sufler: .*");
  });
  ASSERT_TRUE(s.Zakoncz());
  ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  EXPECT_TRUE(suflerOtwarty);
  EXPECT_TRUE(Czekaj([&] { return !f.PokazIkonyPodpor.Checked(); }, 5000));
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(StanEdytora().Pliki().OGL, h), StanPliku::Ok);
  EXPECT_EQ(h.Bajt411, 0);
  Sesja s2([&](Uzytkownik& u) {
    u.Aktywuj(okno);
    u.Klawisz("p");
  });
  ASSERT_TRUE(s2.Zakoncz());
  EXPECT_TRUE(Czekaj([&] { return f.PokazIkonyPodpor.Checked(); }, 5000));
  EXPECT_TRUE(ui::App().ModalForms().empty()) << "the prompter shows a keyword once in a run";
  ASSERT_EQ(CzytajNaglowekZadania(StanEdytora().Pliki().OGL, h), StanPliku::Ok);
  EXPECT_EQ(h.Bajt411, 1);
  f.SetVisible(false);
}

// The number format dialog with the prompter on: its prompter opens with
// it; the user closes it, clicks the dialog's "?", reads the hint on
// request, closes it and leaves with "Anuluj".
TEST_F(PoradyX11, DialogFormatuSuflerPrzyOtwarciuIPoradaPytajnika) {
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  f.PokazSuflera.Click();
  ASSERT_TRUE(SuflerWlaczony(StanEdytora()));
  const unsigned long okno = OknoX(f);
  const std::vector<std::string> format{"Sposób pokazywania liczb na rysunku: stała liczba miejsc",
                                        "po przecinku albo format zmienny, próg zera (wartości",
                                        "mniejsze pokazuje się jako 0) oraz znak dziesiętny."};
  const ui::TPoint zamknij = ZamknijPorady(format);
  ui::TPoint pytajnik, anuluj;
  {
    TFormFormat wzor(StanEdytora(), false, nullptr);
    pytajnik = Srodek(wzor.SpeedButtonHelp);
    anuluj = Srodek(wzor.SpeedButtonAnuluj);
  }
  std::vector<std::string> kolejne;
  Sesja s([&](Uzytkownik& u) {
    u.Aktywuj(okno);
    u.Klawisz("f");
    unsigned long p = u.Okno("Sufler: Format");
    if (p == 0) return;
    kolejne.push_back("Sufler");
    u.Aktywuj(p);
    u.Kliknij(p, zamknij.X, zamknij.Y);
    if (!u.Zamkniete("Sufler: Format")) return;
    const unsigned long d = u.Okno("Format liczb.*");
    if (d == 0) return;
    u.Aktywuj(d);
    u.Kliknij(d, pytajnik.X, pytajnik.Y);
    p = u.Okno("Porada: Format");
    if (p == 0) return;
    kolejne.push_back("Porada");
    u.Aktywuj(p);
    u.Kliknij(p, zamknij.X, zamknij.Y);
    if (!u.Zamkniete("Porada: Format")) return;
    u.Aktywuj(d);
    u.Kliknij(d, anuluj.X, anuluj.Y);
    if (u.Zamkniete("Format liczb.*")) kolejne.push_back("Anuluj");
  });
  ASSERT_TRUE(s.Zakoncz());
  ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  EXPECT_EQ(kolejne, (std::vector<std::string>{"Sufler", "Porada", "Anuluj"}));
  EXPECT_TRUE(f.PokazSuflera.Checked()) << "a hint on request leaves the prompter on";
  f.SetVisible(false);
}

// The prompter of "Numeracja" opened by key Y and closed by a real click
// on its "Zamknij": the user's very next click, on "XY", turns the portal
// (drawn in its XZ plane) into the plan view at once.
TEST_F(PoradyX11, PierwszyKlikPoZamknieciuPoradyDziala) {
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  const unsigned long okno = OknoX(f);
  ASSERT_EQ(StanEdytora().Naglowek().RzutPlaski, 2);
  const ui::TPoint xy = Srodek(f.SpeedButtonXY);
  bool suflerOtwarty = false;
  Sesja s([&](Uzytkownik& u) {
    suflerOtwarty = SuflerNumeracji(f, u);
    if (!suflerOtwarty) return;
    // The mouse comes to "XY" from the hint's place, as a user's does.
    u.Przesun(okno, xy.X + 30, xy.Y + 30);
    u.Kliknij(okno, xy.X, xy.Y);
  });
  ASSERT_TRUE(s.Zakoncz());
  ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  ASSERT_TRUE(suflerOtwarty);
  EXPECT_TRUE(Czekaj([&] { return StanEdytora().Naglowek().RzutPlaski == 3; }, 5000))
      << "the first click after the hint was lost";
  f.SetVisible(false);
}

// A new plate whose start hint was never closed with "Nie pokazuj": the
// hint "Porada: Płyta" opens over the start dialog; closed by a real click
// on its "Zamknij", the user's very next click, into the plate's length,
// takes the focus there, so the key typed after it lands in the field.
TEST_F(PoradyX11, PierwszyKlikPoPoradzieStartowejWPolu) {
  ASSERT_TRUE(ZapiszFlageRejestru(std::string(KluczBazowy) + "\\PLATE", "Plyta", false));
  ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\PLATE", "Miejsce", (folder_ / "bin").string()));
  TNaglowekZadania h{};
  h.TypModelu = 9;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  ui::TPoint x, ok;
  {
    TFormStartPlyty wzor(E());
    x = Srodek(wzor.EditX), ok = Srodek(wzor.ButtonOK);
  }
  const ui::TPoint zamknij = ZamknijPorady({"Płyta: elementy płaskie zginane, obciążone prostopadle",
                                            "do płaszczyzny XY. Obszar płyty zadaje się kształtem",
                                            "i podziałem na elementy albo na podkładzie CAD.",
                                            "Zaznaczenie \"Nie pokazuj\" zamyka tę poradę przy następnych startach."});
  TekstyPola teksty("TFormStartPlyty", "EditX");
  // OK waits until the field has been seen with the typed text (when the
  // key went elsewhere, at most the limit); the texts are noted up to then,
  // not what OK's ending of the input makes of it.
  WarunekProgramu wpisane([&] { return !teksty.teksty.empty() && teksty.teksty.back() == "7"; });
  bool porada = false;
  Sesja s([&](Uzytkownik& u) {
    const unsigned long p = u.Okno("Porada: P.*yta", 20000);
    porada = p != 0;
    if (p == 0) return;
    u.Aktywuj(p);
    u.Kliknij(p, zamknij.X, zamknij.Y);
    if (!u.Zamkniete("Porada: .*")) return;
    const unsigned long d = u.Okno("^P.*yta$");
    if (d == 0) return;
    // One click into the length, then the keys.
    u.Przesun(d, x.X + 20, x.Y + 20);
    u.Kliknij(d, x.X, x.Y);
    u.Klawisz("ctrl+a");
    u.Klawisz("7");
    wpisane.Czekaj(5000);
    teksty.Zatrzymaj();
    u.Kliknij(d, ok.X, ok.Y);
    u.Zamkniete("^P.*yta$");
  });
  f.SetVisible(true);
  ASSERT_TRUE(s.Zakoncz(60000));
  ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  ASSERT_TRUE(porada) << "no start hint";
  ASSERT_FALSE(teksty.teksty.empty());
  EXPECT_EQ(teksty.teksty.back(), "7") << "the first click after the hint was lost: "
                                       << ::testing::PrintToString(teksty.teksty);
  f.SetVisible(false);
}

}  // namespace
}  // namespace qd6::edytor::test
