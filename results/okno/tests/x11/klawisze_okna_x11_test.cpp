// The keys of the results window pressed by the user in the real window on
// an X server (the solved portal frame): each key that opens a dialog opens
// it, and after the dialog is closed the window answers the next key ("B",
// the model edges, toggles again).
#include <QApplication>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/okno_testowe.h"
#include "ui/qt/tests/x11/serwer_x.h"

namespace qd6::wyniki::test {
namespace {

class KlawiszeOknaX11 : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    const std::string blad = ui::testy::OknaNaSerwerzeX();
    ASSERT_TRUE(blad.empty()) << blad;
  }
  void TearDown() override {
    rama_.reset();
    ui::App().DialogHandler = nullptr;
    ui::App().SetBackend(ui::MakeHeadlessBackend());
    TestOkna::TearDown();
  }
  // The solved portal frame in its window on the server, `okno` its X
  // window.
  void OtworzRame(unsigned long& okno) {
    Rozwiazana();
    rama_ = std::make_unique<TFormWyniki>(Stan(), std::vector<std::string>{(folder_ / "Rama").string()});
    rama_->SetVisible(true);
    ASSERT_TRUE(ui::testy::Czekaj([&] { return ui::testy::OknoX(*rama_) != 0; }));
    ui::testy::Czekaj([] { return false; }, 500);
    okno = ui::testy::OknoX(*rama_);
  }
  std::unique_ptr<TFormWyniki> rama_;
  void Klawisz(unsigned long okno, const std::string& k) {
    ui::testy::Sesja s([&](ui::testy::Uzytkownik& u) {
      u.Aktywuj(okno);
      u.Klawisz(k);
    });
    ASSERT_TRUE(s.Zakoncz());
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
    ui::testy::Czekaj([] { return false; }, 200);
  }
  // "B" pressed: the window answers by toggling the model edges.
  void BrzegiOdpowiadaja(unsigned long okno) {
    const bool brzegi = rama_->PokazBrzegi.Checked();
    ASSERT_NO_FATAL_FAILURE(Klawisz(okno, "b"));
    EXPECT_TRUE(ui::testy::Czekaj([&] { return rama_->PokazBrzegi.Checked() != brzegi; }, 5000))
        << "the window does not answer after the key";
  }
};

// The dialog keys: "?" the shortcut dialog, "D" the pick tolerance, "F"
// the number format, "I" the icon sizes, "Q" and Ctrl+Q the wheel step,
// Ctrl+R the drawing description, Ctrl+S the copy's file dialog. Each
// dialog is closed as the user closes it (its close box; the file dialog
// cancelled), and "B" then toggles the model edges.
TEST_F(KlawiszeOknaX11, EachDialogKeyOpensItsDialogAndTheWindowAnswersAfterIt) {
  unsigned long okno = 0;
  ASSERT_NO_FATAL_FAILURE(OtworzRame(okno));
  TFormWyniki& f = *rama_;
  std::vector<std::string> podpisy;
  obslugaOkna = [&](ui::Form& d) { podpisy.push_back(d.Caption()); };
  int pliki = 0;
  ui::App().DialogHandler = [&](ui::CommonDialog&) {
    ++pliki;
    return false;  // cancelled
  };
  struct Przypadek {
    const char* klawisz;
    const char* podpis;  // how the dialog's caption begins; empty: the file dialog
  };
  const Przypadek przypadki[] = {{"question", "Klawisze skrótów"}, {"d", nullptr},       {"f", nullptr},
                                 {"i", "Wielkość ikon"},         {"q", " Rolka"},       {"ctrl+q", " Rolka"},
                                 {"ctrl+r", nullptr},            {"ctrl+s", ""}};
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.klawisz);
    podpisy.clear();
    pliki = 0;
    ASSERT_NO_FATAL_FAILURE(Klawisz(okno, p.klawisz));
    if (p.podpis && std::string(p.podpis).empty()) {
      EXPECT_TRUE(ui::testy::Czekaj([&] { return pliki == 1; }, 5000));
      EXPECT_TRUE(podpisy.empty());
    } else {
      ASSERT_TRUE(ui::testy::Czekaj([&] { return podpisy.size() == 1; }, 5000)) << podpisy.size();
      if (p.podpis) {
        EXPECT_EQ(podpisy[0].rfind(p.podpis, 0), 0u) << podpisy[0];
      }
      EXPECT_FALSE(podpisy[0].empty());
    }
    const bool brzegi = f.PokazBrzegi.Checked();
    ASSERT_NO_FATAL_FAILURE(Klawisz(okno, "b"));
    EXPECT_TRUE(ui::testy::Czekaj([&] { return f.PokazBrzegi.Checked() != brzegi; }, 5000))
        << "the window does not answer after the dialog";
    EXPECT_TRUE(f.Visible());
  }
  f.SetVisible(false);
}

}  // namespace
}  // namespace qd6::wyniki::test

namespace qd6::wyniki::test {
namespace {

// The foundation keys in the real window: "T" shows the bottom elements
// and hides them again (the item's caption follows), Ctrl+T asks
// "Usunąć warunek Fundament?" ("Nie" keeps the task's header as it was),
// and after each the window answers "B".
TEST_F(KlawiszeOknaX11, TheFoundationKeysRunTheirCommands) {
  unsigned long okno = 0;
  ASSERT_NO_FATAL_FAILURE(OtworzRame(okno));
  TFormWyniki& f = *rama_;
  ASSERT_FALSE(f.PokazDno.Checked());
  ASSERT_NO_FATAL_FAILURE(Klawisz(okno, "t"));
  EXPECT_TRUE(ui::testy::Czekaj([&] { return f.PokazDno.Checked(); }, 5000));
  EXPECT_EQ(f.PokazDno.Caption(), "Ukryj elementy dna");
  ASSERT_NO_FATAL_FAILURE(BrzegiOdpowiadaja(okno));
  ASSERT_NO_FATAL_FAILURE(Klawisz(okno, "t"));
  EXPECT_TRUE(ui::testy::Czekaj([&] { return !f.PokazDno.Checked(); }, 5000));
  EXPECT_EQ(f.PokazDno.Caption(), "Pokaż elementy dna");

  const auto przed = Pliki("Rama");
  wiadomosci.clear();
  odpowiedzi = {true};  // "Nie"
  ASSERT_NO_FATAL_FAILURE(Klawisz(okno, "ctrl+t"));
  ASSERT_TRUE(ui::testy::Czekaj([&] { return wiadomosci.size() == 1; }, 5000));
  EXPECT_EQ(wiadomosci[0].Tekst, "Usunąć warunek Fundament?");
  ASSERT_NO_FATAL_FAILURE(BrzegiOdpowiadaja(okno));
  EXPECT_TRUE(Zmienione(przed, Pliki("Rama")).empty() ||
              Zmienione(przed, Pliki("Rama")) == std::vector<std::string>{"Rama.OGL"});
  f.SetVisible(false);
}

}  // namespace
}  // namespace qd6::wyniki::test

namespace qd6::wyniki::test {
namespace {

// "U" while the user drags a read-out label with the mouse removes that
// read-out and keeps the others; the window then answers "B".
TEST_F(KlawiszeOknaX11, UWhileALabelIsDraggedRemovesItsReadOut) {
  unsigned long okno = 0;
  ASSERT_NO_FATAL_FAILURE(OtworzRame(okno));
  TFormWyniki& f = *rama_;
  // The coordinate read-outs of the two corners, their labels drawn.
  TStanRysunku& r = Stan().Rysunek;
  for (std::int32_t n : {2, 3}) {
    TMiejsceOdczytu m{};
    m.Rodzaj = 0;
    m.Wezel = n;
    r.MiejscaOdczytu.push_back(m);
  }
  Stan().WarstwyPretow.Pokaz.PokazOdczytyWsp = true;
  f.PaintBoxSzkicPaint();
  ASSERT_TRUE(ui::testy::Czekaj([&] { return r.PudelkaEtykiet.size() == 2; }, 5000)) << r.PudelkaEtykiet.size();
  const TStanRysunku::PudelkoEtykiety* etykieta = nullptr;
  for (const auto& p : r.PudelkaEtykiet)
    if (p.Miejsce == 0) etykieta = &p;
  ASSERT_NE(etykieta, nullptr);
  const ui::TRect b = etykieta->Pudelko;
  const ui::TPoint q = ui::testy::WOknie(f.PaintBoxSzkic, {(b.Left + b.Right) / 2, (b.Top + b.Bottom) / 2});
  // The label grabbed and moved a little, as the user drags it.
  {
    ui::testy::Sesja s([&](ui::testy::Uzytkownik& u) {
      u.Aktywuj(okno);
      u.Nacisnij(okno, q.X, q.Y);
      u.Przesun(okno, q.X + 10, q.Y + 10);
    });
    ASSERT_TRUE(s.Zakoncz());
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  }
  ASSERT_TRUE(ui::testy::Czekaj([&] { return r.PrzesuwanaEtykieta; }, 5000)) << "the label was not grabbed";
  {
    ui::testy::Sesja s([&](ui::testy::Uzytkownik& u) {
      u.KlawiszPrzyPrzycisku("u");
      u.Zwolnij(okno, q.X + 20, q.Y + 20);
    });
    ASSERT_TRUE(s.Zakoncz());
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  }
  ASSERT_TRUE(ui::testy::Czekaj([&] { return r.MiejscaOdczytu.size() == 1; }, 5000)) << r.MiejscaOdczytu.size();
  EXPECT_EQ(r.MiejscaOdczytu[0].Wezel, 3);
  EXPECT_FALSE(r.PrzesuwanaEtykieta);
  ASSERT_NO_FATAL_FAILURE(BrzegiOdpowiadaja(okno));
  f.SetVisible(false);
}

// "E" erases the read-out marks of the kinds that are shown: a deflection
// mark with the deflection layer and its "Pokaż odczyty", a thickness mark
// always; a bar-force mark whose layer is off, a coordinate mark while its
// read-outs are hidden and a line place stay, in their order. With the
// coordinate read-outs shown the next "E" takes that mark too.
TEST_F(KlawiszeOknaX11, ETakesOnlyTheMarksOfShownKinds) {
  unsigned long okno = 0;
  ASSERT_NO_FATAL_FAILURE(OtworzRame(okno));
  TStanRysunku& r = Stan().Rysunek;
  Wyniki& w = Stan();
  w.Warstwa = {};
  w.Warstwa.Ugiecia = true;
  w.WarstwyPretow.Pokaz.PokazOdczytyUg = true;
  w.WarstwyPretow.Pokaz.PokazOdczytySW = true;   // marked, but its layer is off
  w.WarstwyPretow.Pokaz.PokazOdczytyWsp = false;
  const std::int32_t rodzaje[] = {1, 2, 20, 0, 1, 19};
  for (std::size_t i = 0; i < std::size(rodzaje); ++i) {
    TMiejsceOdczytu m{};
    m.Rodzaj = rodzaje[i];
    m.Wezel = static_cast<std::int32_t>(i) + 1;
    r.MiejscaOdczytu.push_back(m);
  }
  auto pozostale = [&] {
    std::vector<std::pair<std::int32_t, std::int32_t>> v;
    for (const TMiejsceOdczytu& m : r.MiejscaOdczytu) v.emplace_back(m.Rodzaj, m.Wezel);
    return v;
  };
  using Pary = std::vector<std::pair<std::int32_t, std::int32_t>>;
  ASSERT_NO_FATAL_FAILURE(Klawisz(okno, "e"));
  ASSERT_TRUE(ui::testy::Czekaj([&] { return r.MiejscaOdczytu.size() == 3; }, 5000)) << r.MiejscaOdczytu.size();
  EXPECT_EQ(pozostale(), (Pary{{2, 2}, {0, 4}, {19, 6}}));
  w.WarstwyPretow.Pokaz.PokazOdczytyWsp = true;
  ASSERT_NO_FATAL_FAILURE(Klawisz(okno, "e"));
  ASSERT_TRUE(ui::testy::Czekaj([&] { return r.MiejscaOdczytu.size() == 2; }, 5000)) << r.MiejscaOdczytu.size();
  EXPECT_EQ(pozostale(), (Pary{{2, 2}, {19, 6}}));
  ASSERT_NO_FATAL_FAILURE(BrzegiOdpowiadaja(okno));
  rama_->SetVisible(false);
}

}  // namespace
}  // namespace qd6::wyniki::test
