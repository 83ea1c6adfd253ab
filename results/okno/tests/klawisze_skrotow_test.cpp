// The digit keys of the results window: "?" typed in the window opens
// "Klawisze skrótów"; a command chosen there and saved goes to the frames'
// file of the program folder (the byte 10·k + 199 of the key k, 299 of the
// key 0), works at once and again after a restart; each command runs only
// in the result mode it belongs to; a missing or damaged file leaves the
// keys without commands.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "komunikaty/okno_klawiszy.h"
#include "common/rejestr.h"
#include "results/listy/okno_listy.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/prety/prety_okna.h"
#include "results/okno/okno_zestawienia.h"
#include "results/okno/tests/okno_testowe.h"
#include "ui/clipboard.h"
#include "ui/menu.h"

namespace qd6::wyniki::test {
namespace {

class KlawiszeSkrotowWynikow : public TestOkna {
 protected:
  // The solved portal frame with the frames' program folder of the test.
  void SetUp() override {
    TestOkna::SetUp();
    Rozwiazana();
    fs::create_directories(folder_ / "bin");
    ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\BEAM", "Miejsce", (folder_ / "bin").string()));
  }
  fs::path Plik() const { return folder_ / "bin" / "Num_Key_Ra.dat"; }
  std::string Bajty() const {
    std::ifstream f(Plik(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  }
  // A frames' file of 2048 bytes with the bytes given, zero elsewhere.
  void ZapiszPlik(const std::map<int, int>& bajty) {
    std::string r(2048, '\0');
    for (const auto& [i, b] : bajty) r[static_cast<std::size_t>(i)] = static_cast<char>(b);
    std::ofstream(Plik(), std::ios::binary) << r;
  }
  // A fresh start of the program on the task, the window before it closed.
  static void Otworz(std::unique_ptr<TFormWyniki>& f, const fs::path& zadanie) {
    f.reset();
    NowyStan();
    NoweOtoczenieDialogow(Stan());
    f = std::make_unique<TFormWyniki>(Stan(), std::vector<std::string>{zadanie.string()});
    f->SetVisible(true);
  }
  // A key typed while "Zamknij" has the focus.
  static void Klawisz(TFormWyniki& f, ui::KeyChar znak) {
    f.PressKey(&f.ButtonZamknij, static_cast<ui::Word>(std::toupper(znak)), 0, znak);
  }
  // The tick of every menu item of the window, by name.
  static std::map<std::string, bool> Znaczniki(const TFormWyniki& f) {
    std::map<std::string, bool> z;
    for (const ui::Component* c : f.Components())
      if (const auto* m = dynamic_cast<const ui::MenuItem*>(c)) z[m->Name()] = m->Checked();
    return z;
  }
  // The dialog's part of the work after "?", the dialog left with "OK".
  int otwarcia = 0;
  void WDialogu(TFormWyniki& f, const std::function<void(TFormHotKey&)>& praca) {
    obslugaOkna = [&, praca](ui::Form& d) {
      auto* h = dynamic_cast<TFormHotKey*>(&d);
      if (!h) return;
      ++otwarcia;
      praca(*h);
      h->ButtonOK.Click();
    };
    Klawisz(f, '?');
    obslugaOkna = nullptr;
  }
};

TEST_F(KlawiszeSkrotowWynikow, AKeyBoundInTheDialogRunsAtOnceAndAfterARestart) {
  std::unique_ptr<TFormWyniki> f;
  Otworz(f, folder_ / "Rama");
  ASSERT_FALSE(f->KoniecProgramu);
  ASSERT_FALSE(f->NumeryWezlow.Checked());
  std::string tytul;
  WDialogu(*f, [&](TFormHotKey& d) {
    tytul = d.Caption();
    ASSERT_EQ(d.Listy[4]->Items().Count(), 60);
    EXPECT_EQ(d.Listy[4]->ItemIndex(), 0);
    EXPECT_FALSE(d.SpeedButtonSkasuj.Visible()) << "no key has a command yet";
    EXPECT_FALSE(d.SpeedButtonZapisz.Visible());
    // "?" passed on by the dialog's OK button opens no second dialog.
    ui::KeyChar znak = '?';
    d.PressKey(&d.ButtonOK, '?', 0, znak);
    d.Listy[4]->UserSelect(20);  // "Numery węzłów"
    EXPECT_TRUE(d.SpeedButtonZapisz.Visible());
    EXPECT_TRUE(d.SpeedButtonSkasuj.Visible());
    d.SpeedButtonZapisz.Click();
    EXPECT_FALSE(d.SpeedButtonZapisz.Visible());
  });
  EXPECT_EQ(otwarcia, 1);
  EXPECT_EQ(tytul, "Klawisze skrótów dla ram i krat");
  EXPECT_FALSE(f->OknoSkrotowOtwarte);
  std::string r = Bajty();
  ASSERT_EQ(r.size(), 2048u);
  EXPECT_EQ(static_cast<int>(r[249]), 20) << "the key 5 at 10·5 + 199";
  r[249] = 0;
  EXPECT_EQ(r, std::string(2048, '\0')) << "nothing but the key 5";

  // The key 5 at once: the node numbers on, then off again; the key 6 has
  // no command.
  for (bool tak : {true, false}) {
    Klawisz(*f, '5');
    EXPECT_EQ(f->NumeryWezlow.Checked(), tak);
    EXPECT_EQ(Stan().Rysunek.Pokaz.NumeryWezlow, tak);
  }
  const auto przed = Znaczniki(*f);
  Klawisz(*f, '6');
  EXPECT_EQ(Znaczniki(*f), przed);

  // After a restart the key 5 reads its command from the file.
  Otworz(f, folder_ / "Rama");
  ASSERT_FALSE(f->NumeryWezlow.Checked());
  Klawisz(*f, '5');
  EXPECT_TRUE(f->NumeryWezlow.Checked());
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
}

// Each command in the mode it belongs to and nothing in another: the frame
// shows its deflections at start, then its bar forces, then its reactions.
// A command of the shown result's menu runs when that menu, as last
// opened, offers its item.
TEST_F(KlawiszeSkrotowWynikow, CommandsRunOnlyInTheirResultMode) {
  // 1: "Zarys modelu-ugięcia" (4), 2: "Momenty zbrojenia" (31, RC only),
  // 3: "Zarysowanie" (37, cracks only), 4: "Numery prętów" (21), 7: "Zarys
  // druciany" (5, shells only), 8: "Model ugięty" (8) and 9: "Liczby" (13)
  // of the shown kind, 0: "Ikony węzłów" (27).
  // 5: "Marker elementu" (18).
  ZapiszPlik({{209, 4}, {219, 31}, {229, 37}, {239, 21}, {249, 18}, {269, 5}, {279, 8}, {289, 13}, {299, 27}});
  std::unique_ptr<TFormWyniki> f;
  Otworz(f, folder_ / "Rama");
  ASSERT_TRUE(Stan().Warstwa.Ugiecia);
  struct Wiersz {
    const char* opis;
    ui::KeyChar cyfra;
    const char* pozycja;  // the item whose tick changes, or null for none
  };
  const Wiersz ugiecia[] = {
      {"model outline in the deflections", '1', "SiatkaModelu"},
      {"RC moments outside the RC mode", '2', nullptr},
      {"cracking outside the crack mode", '3', nullptr},
      {"bar numbers anywhere", '4', "NumeryBelek"},
      {"the wire outline of shells in a frame", '7', nullptr},
      {"the deflections have no numbers", '9', nullptr},
      {"node icons, the tenth byte", '0', "IkonyWezlow"},
  };
  auto sprawdz = [&](const Wiersz& w) {
    const auto przed = Znaczniki(*f);
    Klawisz(*f, w.cyfra);
    auto po = Znaczniki(*f);
    if (w.pozycja) {
      EXPECT_NE(po[w.pozycja], przed.at(w.pozycja)) << w.opis;
      po[w.pozycja] = przed.at(w.pozycja);
    }
    EXPECT_EQ(po, przed) << w.opis;
  };
  for (const Wiersz& w : ugiecia) sprawdz(w);
  // The bar forces: the deflections' model outline is not theirs.
  f->SpeedButtonSily.Click();
  ASSERT_TRUE(Stan().Warstwa.SilyPretow);
  for (const Wiersz& w : {Wiersz{"model outline outside the deflections", '1', nullptr},
                          Wiersz{"bar numbers anywhere", '4', "NumeryBelek"}})
    sprawdz(w);
  // "Model ugięty" of the bar forces is offered in the full menu with their
  // colour distribution, not with their diagrams.
  const bool ugiety = Stan().Warstwa.ModelUgiety;
  Klawisz(*f, '8');
  EXPECT_EQ(Stan().Warstwa.ModelUgiety, ugiety) << "the diagrams have no deformed model";
  f->SpeedButtonMenu.Click();
  ASSERT_TRUE(f->SpeedButtonMenu.Down());
  f->Prety->KolorySW.Click();
  ASSERT_TRUE(f->Prety->KolorySW.Checked());
  f->SpeedButtonSily.Click();  // the menu as it is offered now
  Klawisz(*f, '8');
  EXPECT_NE(Stan().Warstwa.ModelUgiety, ugiety) << "the colours' deformed model";
  // The reactions: "Liczby" of their menu.
  f->SpeedButtonReakcje.Click();
  ASSERT_TRUE(Stan().Warstwa.Reakcje);
  sprawdz({"the numbers of the reactions", '9', "LiczbyRea"});
  // "Marker elementu": the markers shown and the pick of the bars begun.
  ASSERT_FALSE(f->SpeedButtonZakoncz.Visible());
  Klawisz(*f, '5');
  EXPECT_TRUE(f->PokazMarkerEl.Checked());
  EXPECT_TRUE(f->SpeedButtonZakoncz.Visible());
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;
}

// A file of the wrong size gives no key a command and no message; the
// reserved bytes of a sound file are written back by the first save only.
TEST_F(KlawiszeSkrotowWynikow, DamagedFileAndTheReservedBytes) {
  {
    std::string krotki(100, '\x14');
    std::ofstream(Plik(), std::ios::binary) << krotki;
  }
  std::unique_ptr<TFormWyniki> f;
  Otworz(f, folder_ / "Rama");
  const auto przed = Znaczniki(*f);
  for (char c : std::string("1234567890")) Klawisz(*f, c);
  EXPECT_EQ(Znaczniki(*f), przed);
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].Tekst;

  // Reserved bytes 109 and 199, the key 5 "Numery węzłów".
  ZapiszPlik({{109, 7}, {199, 3}, {249, 20}});
  Otworz(f, folder_ / "Rama");
  WDialogu(*f, [&](TFormHotKey& d) {
    EXPECT_TRUE(d.SpeedButtonSkasuj.Visible()) << "the key 5 has a command";
    EXPECT_EQ(d.Listy[4]->ItemIndex(), 20);
    d.Listy[0]->UserSelect(21);  // the key 1: "Numery prętów"
    d.SpeedButtonZapisz.Click();
  });
  std::string r = Bajty();
  ASSERT_EQ(r.size(), 2048u);
  EXPECT_EQ(static_cast<int>(r[109]), 7);
  EXPECT_EQ(static_cast<int>(r[199]), 3);
  EXPECT_EQ(static_cast<int>(r[209]), 21);
  EXPECT_EQ(static_cast<int>(r[249]), 20);
  Klawisz(*f, '1');
  EXPECT_TRUE(f->NumeryBelek.Checked());
  // "Skasuj": every byte 0, the reserved ones too (cleared by the first
  // save); the next visit keeps "Skasuj" hidden.
  WDialogu(*f, [&](TFormHotKey& d) {
    d.SpeedButtonSkasuj.Click();
    EXPECT_FALSE(d.SpeedButtonSkasuj.Visible());
  });
  EXPECT_EQ(Bajty(), std::string(2048, '\0'));
  bool ukryty = false;
  int wynik = ui::mrNone;
  WDialogu(*f, [&](TFormHotKey& d) {
    ukryty = !d.SpeedButtonSkasuj.Visible();
    // Esc on "OK" closes the dialog as "OK" does.
    ui::KeyChar esc = 27;
    d.PressKey(&d.ButtonOK, 27, 0, esc);
    wynik = d.GetModalResult();
  });
  EXPECT_TRUE(ukryty);
  EXPECT_EQ(wynik, ui::mrOk);
  EXPECT_FALSE(f->OknoSkrotowOtwarte);
  Klawisz(*f, '1');
  EXPECT_TRUE(f->NumeryBelek.Checked()) << "the key 1 has no command any more";
}

// "Lista": the family, the Ctrl heading, a line per letter with the Ctrl
// text from the 33rd character, the Esc line, then the bound digits, in
// the summary window "Klawisze skrótów", which offers no "Zapisz"; its
// "Schowek" copies the lines after a line break and 110 "-", with no list
// header line.
TEST_F(KlawiszeSkrotowWynikow, TheListOfKeys) {
  std::unique_ptr<TFormWyniki> f;
  Otworz(f, folder_ / "Rama");
  std::vector<std::string> linie;
  std::string tytul, schowek;
  bool zapisz = true;
  auto lista = [&](int mapyNaPiatce) {
    linie.clear();
    obslugaOkna = [&, mapyNaPiatce](ui::Form& d) {
      if (auto* l = dynamic_cast<TFormListaSt*>(&d)) {
        linie = Stan().BuforListy.Linie;
        tytul = l->Caption();
        zapisz = l->SpeedButtonZapisz.Visible();
        l->SpeedButtonSchowek.Click();
        schowek = ui::GetClipboard().AsText();
        return;
      }
      auto* h = dynamic_cast<TFormHotKey*>(&d);
      if (!h) return;
      if (mapyNaPiatce) {
        h->Listy[4]->UserSelect(mapyNaPiatce);
        h->SpeedButtonZapisz.Click();
      }
      h->SpeedButtonLista.Click();
      h->ButtonOK.Click();
    };
    Klawisz(*f, '?');
    obslugaOkna = nullptr;
  };
  lista(0);
  EXPECT_EQ(tytul, "Klawisze skrótów");
  EXPECT_FALSE(zapisz);
  ASSERT_EQ(linie.size(), 29u);
  EXPECT_EQ(schowek.rfind("\r\n" + std::string(110, '-') + "\r\n" + linie[0] + "\r\n", 0), 0u) << schowek.substr(0, 40);
  EXPECT_EQ(linie[0], " Dla ram i krat");
  EXPECT_EQ(linie[1], std::string(30, ' ') + "Ctrl");
  EXPECT_EQ(linie[2], " A - podkład CAD" + std::string(16, ' ') + "A - zmiana grubości linii CAD");
  EXPECT_EQ(linie[15], " N - pręty-powłoki/zarys siatki" + std::string(1, ' ') + "N - belki w płycie");
  EXPECT_EQ(linie[16], " O - pokaż osie i poziomy" + std::string(7, ' ') + "O - wybór osi i poziomów");
  EXPECT_EQ(linie[28], std::string(19, ' ') + "Esc - zamyka moduł Wyniki");
  // "Mapy" (11) on the key 5: byte 249 = 11 and one line more.
  lista(11);
  EXPECT_EQ(static_cast<int>(Bajty().at(249)), 11);
  ASSERT_EQ(linie.size(), 30u);
  EXPECT_EQ(linie[29], " 5 - Mapy");
}

}  // namespace
}  // namespace qd6::wyniki::test
