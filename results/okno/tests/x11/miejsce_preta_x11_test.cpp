// The RC design of a plane frame's beam in the real results window, as a
// user does it: the portal of EN concrete (columns 4 m, beam 6 m, fixed
// feet, q = 20 kN/m on the beam) solved by the real Kalder6; "Wymiar"
// clicked starts "Wybierz miejsce" with the segment pick; the place is
// given in each of the three ways a user gives it: real clicks on the
// beam's end nodes, a click on the beam itself and "Zakończ", or a drag
// from one end node to the other. The place's dialogs ("Opis miejsca", the
// covers, "Dane do zbrojenia") are confirmed by real clicks on their OK;
// the place is stored and designed, and the pick ends.
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "common/miejsca_zbrojenia.h"
#include "results/design/kalkulator/tests/zadanie_kalkulatora.h"
#include "results/okno/zelbet/dane_zelbet_preta.h"
#include "results/okno/zelbet/dialog_otulin.h"
#include "results/okno/zelbet/opis_miejsca.h"
#include "results/okno/tests/wymiarowanie_testowe.h"
#include "results/okno/tests/x11/okno_wynikow_x11.h"

namespace qd6::wyniki::testy {
namespace {

enum class Sposob { Wezly, PretIZakoncz, Przeciagniecie };

class MiejscePretaX11 : public OknoWynikowNaX11<zelbet::test::ZadanieKalkulatora>,
                        public ::testing::WithParamInterface<Sposob> {
 protected:
  // The user's left click at node n of the picture.
  void KliknijWezel(std::int32_t n) { KliknijRysunek(Stan().Rysunek.PunktyEkranu[static_cast<std::size_t>(n - 1)]); }
  // The user's drag with the left button held from node a to node b.
  void PrzeciagnijWezly(std::int32_t a, std::int32_t b) {
    const ui::TPoint p = ui::testy::WOknie(f_->PaintBoxSzkic, Stan().Rysunek.PunktyEkranu[static_cast<std::size_t>(a - 1)]);
    const ui::TPoint q = ui::testy::WOknie(f_->PaintBoxSzkic, Stan().Rysunek.PunktyEkranu[static_cast<std::size_t>(b - 1)]);
    ui::testy::Sesja s([&](ui::testy::Uzytkownik& u) {
      u.Aktywuj(okno_);
      u.IZaczekaj(1, 0, [&] { u.Przeciagnij(okno_, p.X, p.Y, q.X, q.Y); });
    });
    ASSERT_TRUE(s.Zakoncz(60000));
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  }
  // The user's click on the middle of the bar from node a to node b, then
  // on "Zakończ".
  void KliknijPretIZakoncz(std::int32_t a, std::int32_t b) {
    const auto& E = Stan().Rysunek.PunktyEkranu;
    const ui::TPoint pa = E[static_cast<std::size_t>(a - 1)], pb = E[static_cast<std::size_t>(b - 1)];
    const ui::TPoint p = ui::testy::WOknie(f_->PaintBoxSzkic, {(pa.X + pb.X) / 2, (pa.Y + pb.Y) / 2});
    const ui::TPoint z = ui::testy::Srodek(f_->SpeedButtonZakoncz);
    ui::testy::Sesja s([&](ui::testy::Uzytkownik& u) {
      u.Aktywuj(okno_);
      u.IZaczekaj(1, 0, [&] { u.Kliknij(okno_, p.X, p.Y); });
      u.IZaczekaj(1, 0, [&] { u.Kliknij(okno_, z.X, z.Y); });
    });
    ASSERT_TRUE(s.Zakoncz(60000));
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  }
};

TEST_P(MiejscePretaX11, BelkaRamyPlaskiejWybranaIZaprojektowana) {
  Zelbet(TRodzajMaterialu::BetonEN);
  Zapisz(4, {{0, 0, 0}, {0, 0, 4}, {6, 0, 4}, {6, 0, 0}}, {Pret(1, 2), Pret(2, 3), Pret(3, 4)}, {},
         {Podpora(1, 1, {0, 2, 4}), Podpora(4, 1, {0, 2, 4})});
  ObciazenieStale(20, {2}, {0, 0, -1});
  ASSERT_NO_FATAL_FAILURE(Licz());
  ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
  // Each dialog of the place is confirmed by the user's real click on its
  // OK in its shown window.
  std::vector<std::string> okna;
  for (const char* klasa : {"TFormOpisBelki", "TFormOtulenia_R", "TFormDaneZelbR_EN"})
    akcje[klasa] = [&okna](ui::Form& d) {
      okna.push_back(d.ClassName());
      ASSERT_TRUE(ui::testy::Czekaj([&] { return ui::testy::OknoX(d) != 0; }));
      ui::testy::Czekaj([&] { return ui::testy::OknoAktywne(d); });
      if (auto* ok = dynamic_cast<ui::Control*>(d.FindNamed("ButtonOK"))) KliknijWOknie(d, *ok);
    };
  ASSERT_NO_FATAL_FAILURE(PokazOkno());
  wiadomosci.clear();
  KliknijWOknie(*f_, f_->SpeedButtonWymiar);
  ASSERT_EQ(f_->MenuWym.Wybor, WyborWymiarowania::MiejscePreta) << (wiadomosci.empty() ? "" : wiadomosci[0].tekst);
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Wybierz miejsce");
  // The beam: from node 2 to node 3.
  switch (GetParam()) {
    case Sposob::Wezly:
      ASSERT_NO_FATAL_FAILURE(KliknijWezel(2));
      ASSERT_NO_FATAL_FAILURE(KliknijWezel(3));
      break;
    case Sposob::PretIZakoncz:
      ASSERT_NO_FATAL_FAILURE(KliknijPretIZakoncz(2, 3));
      break;
    case Sposob::Przeciagniecie:
      ASSERT_NO_FATAL_FAILURE(PrzeciagnijWezly(2, 3));
      break;
  }
  ASSERT_TRUE(ui::testy::Czekaj([&] { return okna.size() >= 3 && ui::App().ModalForms().empty(); }, 20000))
      << ::testing::PrintToString(okna) << (wiadomosci.empty() ? "" : " " + wiadomosci.back().tekst);
  EXPECT_EQ(okna, (std::vector<std::string>{"TFormOpisBelki", "TFormOtulenia_R", "TFormDaneZelbR_EN"}));
  // Stored: the place's record and its one bar, the beam.
  std::vector<TPretMiejsca> zbe;
  ASSERT_EQ(Stan().Plik("ZBE", sizeof(TPretMiejsca)).CzytajWszystkie(zbe), StanPliku::Ok);
  ASSERT_EQ(zbe.size(), 1u);
  EXPECT_EQ(zbe[0].Pret, 2);
  EXPECT_EQ(zbe[0].Miejsce, 1);
  EXPECT_EQ(Stan().Plik("ZBB", 456).LiczbaRekordow(), 1);
  EXPECT_EQ(f_->MenuWym.Wybor, WyborWymiarowania::Brak) << "the pick did not end";
}

INSTANTIATE_TEST_SUITE_P(Sposoby, MiejscePretaX11,
                         ::testing::Values(Sposob::Wezly, Sposob::PretIZakoncz, Sposob::Przeciagniecie),
                         [](const ::testing::TestParamInfo<Sposob>& i) {
                           switch (i.param) {
                             case Sposob::Wezly: return std::string("KlikniecieWezlow");
                             case Sposob::PretIZakoncz: return std::string("KlikniecieNaPrecieIZakoncz");
                             case Sposob::Przeciagniecie: return std::string("Przeciagniecie");
                           }
                           return std::string();
                         });

}  // namespace
}  // namespace qd6::wyniki::testy
