// A value typed into a number field of the editor's dialogs in the real
// window is taken when the field loses the focus, as Enter takes it: the
// field shows what its Enter makes of the value before OK is pressed, and
// OK keeps that. The fields' texts are read while the dialog waits.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "editor/okno/edycja/dialogi_edycji.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/nowy/start_plyty.h"
#include "editor/okno/tests/x11/okno_x11.h"

namespace qd6::edytor::test {
namespace {

using namespace ui::testy;

class PolaLiczboweEdytoraX11 : public OknoX11 {
 protected:
  // In the dialog (window title `tytul`): a click into each field, its text
  // replaced by the keys and left with Tab, each waited for until handled;
  // the texts noted so far are kept (`teksty`), then the click on OK.
  static std::function<void(Uzytkownik&)> Wpisz(const std::string& tytul,
                                                const std::vector<std::pair<ui::TPoint, std::vector<std::string>>>& pola,
                                                ui::TPoint ok, TekstyPola& teksty) {
    return [=, &teksty](Uzytkownik& u) {
      const unsigned long d = u.Okno(tytul, 20000);
      if (d == 0) return;
      u.Aktywuj(d);
      for (const auto& pole : pola) {
        const ui::TPoint p = pole.first;
        const std::vector<std::string>& klawisze = pole.second;
        int nacisniec = NacisnieciaKlawisza("ctrl+a") + NacisnieciaKlawisza("Tab");
        for (const std::string& k : klawisze) nacisniec += NacisnieciaKlawisza(k);
        u.IZaczekaj(1, nacisniec, [&] {
          u.Kliknij(d, p.X, p.Y);
          u.Klawisz("ctrl+a");
          for (const std::string& k : klawisze) u.Klawisz(k);
          u.Klawisz("Tab");
        });
      }
      // The text a field shows once left is what is checked, not what OK
      // makes of it while the dialog closes.
      teksty.Zatrzymaj();
      u.Kliknij(d, ok.X, ok.Y);
      u.Zamkniete(tytul);
    };
  }
};

// "Dodaj pręty.." of the portal's bars: 3 parts typed and left by Tab stay
// "3"; a minimum length of 0 left by Tab becomes the task's minimum,
// 0,1 m, as Enter makes it, so OK takes it without "Nie może być zerowa
// długość".
TEST_F(PolaLiczboweEdytoraX11, DodajPretyCzesciIMinimalnaDlugosc) {
  ASSERT_NO_FATAL_FAILURE(RamaZJednymSchematem());
  // The task's minimum bar length: 0,1 m.
  TNaglowekZadania h = NaglowekZPliku();
  h.DlugoscMinimalna = 0.1f;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  ui::TPoint podz, dl, ok;
  {
    TFormPrzRamy wzor(E(), nullptr);
    podz = Srodek(wzor.EditPodz), dl = Srodek(wzor.EditDlMin), ok = Srodek(wzor.ButtonOK);
  }
  TekstyPola teksty("TFormPrzRamy", "EditDlMin");
  EdycjaOkna& ed = *f.EdycjaGeometrii;
  ASSERT_NO_FATAL_FAILURE(WybierzZMenu(f, f.SpeedButtonElem, ed.PopupMenuPrety, {&ed.DodajPret},
                                       Wpisz("Dodaj pr.*ty", {{podz, {"3"}}, {dl, {"0"}}}, ok, teksty)));
  ASSERT_TRUE(Czekaj([&] { return ui::App().ModalForms().empty(); }, 5000));
  EXPECT_FALSE(BylKomunikat("Nie może być zerowa długość"));
  ASSERT_FALSE(teksty.teksty.empty());
  EXPECT_EQ(teksty.teksty.back(), "0,1 m");
  EXPECT_EQ(E().Edycja.LiczbaCzesci, 3);
  EXPECT_FLOAT_EQ(E().Naglowek().DlugoscMinimalna, 0.1f);
  f.SetVisible(false);
}

// The start dialog of a new plate: the thickness typed as 0,25 and left by
// Tab reads "0,25 m" as after Enter, and the plate's thickness group is
// 0,25 m.
TEST_F(PolaLiczboweEdytoraX11, GruboscPlytyWStarcie) {
  TNaglowekZadania h{};
  h.TypModelu = 9;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  ui::TPoint gr, ok;
  {
    TFormStartPlyty wzor(E());
    gr = Srodek(wzor.EditGr), ok = Srodek(wzor.ButtonOK);
  }
  TekstyPola teksty("TFormStartPlyty", "EditGr");
  Sesja s(Wpisz("^P.*yta$", {{gr, {"0", "comma", "2", "5"}}}, ok, teksty));
  f.SetVisible(true);
  ASSERT_TRUE(s.Zakoncz(60000));
  ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  ASSERT_TRUE(Czekaj([&] { return E().LiczbaWezlow() > 0; }, 10000));
  ASSERT_FALSE(teksty.teksty.empty());
  EXPECT_EQ(teksty.teksty.back(), "0,25 m");
  std::vector<TGrubosc> g;
  ASSERT_EQ(E().Pliki().GRU.CzytajWszystkie(g), StanPliku::Ok);
  ASSERT_EQ(g.size(), 1u);
  EXPECT_NEAR(g[0].h, 0.25, 1e-9);
  f.SetVisible(false);
}

}  // namespace
}  // namespace qd6::edytor::test
