// "Punkt" in the real results window on an X server: the half-space
// fragment "Wybór 3D" of a space frame takes two nodes by real clicks on
// the picture; a click on an empty spot opens "Punkt", where the user ticks
// "Przyrosty ", types dY = 1 and presses OK (real keys and clicks). The
// typed point is the pick's third point: the frame's nodes (0,0,0),
// (0,0,4), (6,0,4), (6,0,0), picked 1 and 2, and the second node moved by
// dY = 1, (0,1,4), span the plane x = 0 whose normal
// (P2 − P1) × (P3 − P1) = (0,0,4) × (0,1,4) = (−4,0,0) points away from
// the frame: "Zostawić" keeps the first column alone (on the plane), the
// beam and the second column (x = 3 and 6) go. "Anuluj" in the dialog
// leaves the pick running with its two nodes. The window answers
// afterwards.
#include <chrono>
#include <set>
#include <string>
#include <thread>

#include "results/czytanie_zadania.h"
#include "results/dialogi/punkt_wspolrzednych.h"
#include "results/okno/tests/x11/okno_wynikow_x11.h"
#include "results/widok.h"

namespace qd6::wyniki::testy {
namespace {

using namespace ui::testy;

class PunktWspolrzednychX11 : public OknoWynikowX11 {
 protected:
  // The portal frame as a space frame (model type 6, both feet fixed),
  // solved and shown on the screen in its own plane XZ.
  void RamaWOknie() {
    Stal({HEB200(), IPE300()});
    TPret belka = Pret(2, 3);
    belka.Przekroj = 2;
    const std::vector<int> wszystkie{0, 1, 2, 3, 4, 5};
    Zapisz(6, {{0, 0, 0}, {0, 0, 4}, {6, 0, 4}, {6, 0, 0}}, {Pret(1, 2), belka, Pret(3, 4)}, {},
           {Podpora(1, 1, wszystkie), Podpora(4, 1, wszystkie)});
    TSchematObciazen s = Schemat();
    s.SilySkupione = 1;
    Schematy({s});
    ASSERT_EQ(P().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{Sila(2, {5, 0, -200})}), StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Licz());
    ASSERT_NO_FATAL_FAILURE(PokazOkno());
  }
  // "Wybór 3D" of the fragment button's menu, then nodes 1 and 2 clicked.
  void DwaWezlyPolprzestrzeni() {
    menu_.Odpowiedz({"Wybór 3D"});
    ASSERT_NO_FATAL_FAILURE(Kliknij(f_->SpeedButtonFragment));
    ASSERT_TRUE(Czekaj([] { return Stan().Rysunek.KomunikatRysunku == "Wybierz trzy węzły"; }, 5000));
    ASSERT_NO_FATAL_FAILURE(KliknijRysunek(Narysowany(1)));
    ASSERT_NO_FATAL_FAILURE(KliknijRysunek(Narysowany(2)));
    ASSERT_EQ(Stan().WarstwyPretow.Wybor.PunktyWyboru.size(), 2u);
  }
  // The spot midway between the frame's diagonal corners: no node there.
  ui::TPoint PustyPunkt() {
    const ui::TPoint a = Narysowany(1), b = Narysowany(3);
    return {(a.X + b.X) / 2, (a.Y + b.Y) / 2};
  }
  // The dialog answered by the user: with `ok` "Przyrosty " ticked, dY = 1
  // typed over what the edit holds, and OK pressed; otherwise "Anuluj".
  void OdpowiedzPunkt(bool ok) {
    otwarty_ = zamkniety_ = false;
    Akcja<TFormWspWezla>("TFormWspWezla", [this, ok](TFormWspWezla& d) {
      // Each step's place is taken once the step before has laid the
      // dialog out (the increments' group shows only once ticked).
      auto krok = [&](ui::Control& c, const char* tekst) {
        const ui::TPoint p = Srodek(c);
        Sesja s([&](Uzytkownik& u) {
          const unsigned long o = u.Okno("Punkt");
          if (o == 0) return;
          otwarty_ = true;
          u.Aktywuj(o);
          // The next step once the dialog has handled the click and keys.
          const int klawisze = tekst ? 1 + NacisnieciaKlawisza("shift+Home") + NacisnieciaKlawisza(tekst) : 0;
          u.IZaczekaj(1, klawisze, [&] {
            u.Kliknij(o, p.X, p.Y);
            if (tekst) {
              // The number filter of the edit takes no Ctrl+A: the text is
              // selected by the keys that move the cursor.
              u.Klawisz("End");
              u.Klawisz("shift+Home");
              u.Klawisz(tekst);
            }
          });
        });
        EXPECT_TRUE(s.Zakoncz());
        EXPECT_TRUE(s.U().Ok()) << s.U().Bledy();
      };
      if (ok) {
        krok(d.RadioButtonDodaj, nullptr);
        krok(d.EditdY, "1");
        tekst_ = d.EditdY.Text();
        krok(d.ButtonOK, nullptr);
      } else {
        krok(d.SpeedButtonAnuluj, nullptr);
      }
      zamkniety_ = d.GetModalResult() != 0;
    });
  }
  static ui::TPoint Narysowany(std::int32_t n) { return PunktyWezlowNaRysunku(Stan())[static_cast<std::size_t>(n - 1)]; }
  static std::set<int> WidocznePrety() {
    std::set<int> p;
    for (std::int32_t i = 1; i <= static_cast<std::int32_t>(Stan().ElementyPretowe.size()); ++i)
      if (PretWidoczny(Stan(), i)) p.insert(i);
    return p;
  }

  bool otwarty_ = false, zamkniety_ = false;
  std::string tekst_;
};

TEST_F(PunktWspolrzednychX11, TypedPointIsTheThirdPointOfTheHalfSpaceAndTheWindowAnswersAfterwards) {
  ASSERT_NO_FATAL_FAILURE(RamaWOknie());
  ASSERT_EQ(WidocznePrety(), (std::set<int>{1, 2, 3}));
  ASSERT_NO_FATAL_FAILURE(DwaWezlyPolprzestrzeni());

  // Cancelled: no point is added and the pick waits for its third point.
  OdpowiedzPunkt(false);
  ASSERT_NO_FATAL_FAILURE(KliknijRysunek(PustyPunkt()));
  ASSERT_TRUE(Czekaj([&] { return zamkniety_; }, 20000)) << "dialog shown: " << otwarty_;
  EXPECT_TRUE(otwarty_);
  EXPECT_EQ(Stan().WarstwyPretow.Wybor.PunktyWyboru.size(), 2u);
  EXPECT_TRUE(Stan().Rysunek.WyborWToku);

  // Accepted: the point ends the pick, and keeping the side of the normal
  // leaves the first column.
  OdpowiedzPunkt(true);
  menu_.Odpowiedz({"Zostawić"});
  ASSERT_NO_FATAL_FAILURE(KliknijRysunek(PustyPunkt()));
  ASSERT_TRUE(Czekaj([&] { return zamkniety_; }, 20000)) << "dialog shown: " << otwarty_;
  EXPECT_EQ(tekst_, "1");
  const TPunktWspolrzednych& p = PunktWspolrzednych();
  EXPECT_EQ(p.Tryb, 1);
  EXPECT_DOUBLE_EQ(p.X, 0);
  EXPECT_DOUBLE_EQ(p.Y, 1);
  EXPECT_DOUBLE_EQ(p.Z, 4);
  ASSERT_TRUE(Czekaj([] { return !Stan().Rysunek.WyborWToku; }, 5000));
  EXPECT_EQ(WidocznePrety(), (std::set<int>{1}));
  EXPECT_EQ(Stan().Rysunek.StanFragmentu, 16);

  // The window answers: its buttons are back and the deflection menu opens
  // (closed by Escape).
  EXPECT_TRUE(f_->SpeedButtonUgiecia.Enabled());
  menu_.Odpowiedz({""});
  const std::size_t przed = menu_.otwarte.size();
  ASSERT_NO_FATAL_FAILURE(Kliknij(f_->SpeedButtonUgiecia));
  EXPECT_GT(menu_.otwarte.size(), przed);
}

}  // namespace
}  // namespace qd6::wyniki::testy
