// The popup the calculate command opens for a single bar hinged at both
// ends under self-weight (the portal's beam 2-3, a rotation released at
// each end): the beam turned into a cable or halved, all at once or
// picked; .BEL read back.
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/okno/edycja/zamiana_pretow_okna.h"
#include "editor/okno/edycja/tests/okno_portalu.h"

namespace qd6::edytor::test {
namespace {

class ZamianaPretow : public OknoPortalu {
 protected:
  // The portal with its beam hinged at both ends, opened; "Obliczenia"
  // answered "Tak" to the question about single hinged bars.
  std::unique_ptr<TFormDane> OtworzIOblicz() {
    EXPECT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    Zadanie z;
    PrzypiszPlikiZadania(z, folder_.string(), "Test");
    TTypPrzegubu t{};
    t.Rodzaj = TRodzajPrzegubu::Belkowy;
    t.Zwolnione[4] = 1;
    EXPECT_EQ(z.Pliki.TYG.ZapiszWszystkie(std::vector<TTypPrzegubu>{t}), StanPliku::Ok);
    std::vector<TPret> b;
    EXPECT_EQ(z.Pliki.BEL.CzytajWszystkie(b), StanPliku::Ok);
    b[1].Koniec1 = b[1].Koniec2 = 1;
    EXPECT_EQ(z.Pliki.BEL.ZapiszWszystkie(b), StanPliku::Ok);
    auto f = Otworz(false);
    f->EdycjaGeometrii->ZamianaPretow->PopupMenuZamiana.OnPopup = [this](ui::Component*) { ++menu_; };
    odpowiedzi_ = {true};
    f->SpeedButtonOblicz.Click();
    EXPECT_TRUE(BylKomunikat("Są pojedyncze pręty z przegubami"));
    EXPECT_EQ(menu_, 1);
    EXPECT_FALSE(f->EdycjaGeometrii->ZamianaPretow->Wybrany.Visible());
    return f;
  }
  std::vector<TPret> Bel() {
    std::vector<TPret> b;
    EXPECT_EQ(E().Pliki().BEL.CzytajWszystkie(b), StanPliku::Ok);
    return b;
  }
  int menu_ = 0;
};

// "Zamienić pręty na cięgna", asked with the count of listed bars: the
// beam becomes a cable with no force limit and no hinges; the columns stay.
// "Nie" first changes nothing.
TEST_F(ZamianaPretow, AllListedBarsBecomeCables) {
  auto f = OtworzIOblicz();
  ZamianaPretowOkna& z = *f->EdycjaGeometrii->ZamianaPretow;
  odpowiedzi_ = {false};
  z.ZamAllCiegna.Click();
  EXPECT_TRUE(BylKomunikat("Liczba prętów do zamiany: 1"));
  EXPECT_EQ(Bel()[1].Koniec1, 1);
  odpowiedzi_ = {true};
  z.ZamAllCiegna.Click();
  const auto b = Bel();
  ASSERT_EQ(b.size(), 3u);
  EXPECT_EQ(b[1].RodzajPreta, 3);
  EXPECT_EQ(b[1].Koniec1, 0);
  EXPECT_EQ(b[1].Koniec2, 0);
  EXPECT_EQ(b[1].DlugoscKonstrukcyjna, 0);
  EXPECT_EQ(b[0].RodzajPreta, 0);
  EXPECT_EQ(b[2].RodzajPreta, 0);
  EXPECT_TRUE(E().Obliczenia.PojedynczePretyPrzegubowe.empty());
}

// "Podzielić wszystkie pręty": the beam in two halves of 3 m with a node
// at (3, 0, 3), each half keeping the hinge of its own end.
TEST_F(ZamianaPretow, AllListedBarsAreHalved) {
  auto f = OtworzIOblicz();
  odpowiedzi_ = {true};
  f->EdycjaGeometrii->ZamianaPretow->PodAllPrety.Click();
  EXPECT_TRUE(BylKomunikat("Liczba prętów do podziału: 1"));
  const auto b = Bel();
  ASSERT_EQ(b.size(), 4u);
  std::vector<TWezel> w;
  ASSERT_EQ(E().Pliki().WEZ.CzytajWszystkie(w), StanPliku::Ok);
  ASSERT_EQ(w.size(), 5u);
  EXPECT_EQ(b[1].Wezel1, 2);
  EXPECT_EQ(b[1].Wezel2, 5);
  EXPECT_EQ(b[3].Wezel1, 5);
  EXPECT_EQ(b[3].Wezel2, 3);
  EXPECT_DOUBLE_EQ(w[4].x, 3);
  EXPECT_DOUBLE_EQ(w[4].z, 3);
  EXPECT_EQ(b[1].Koniec1, 1);
  EXPECT_EQ(b[1].Koniec2, 0);
  EXPECT_EQ(b[3].Koniec1, 0);
  EXPECT_EQ(b[3].Koniec2, 1);
  EXPECT_TRUE(StanEdytora().Rysunek.Skurczone);
}

// "Wybrać pręty do zamiany": a column cannot be picked (it is not listed);
// the beam picked becomes a cable and, the list empty, the pick ends.
TEST_F(ZamianaPretow, PickedListedBarsBecomeCablesUntilNoneIsLeft) {
  auto f = OtworzIOblicz();
  f->EdycjaGeometrii->ZamianaPretow->WybDoCiegna.Click();
  EXPECT_EQ(f->TekstPolecenia, "Wybierz pręty do zamiany na cięgna");
  const ui::TPoint a = StanEdytora().Widok.PunktyWezlow[0], c = StanEdytora().Widok.PunktyWezlow[1];
  Kliknij(*f, (a.X + c.X) / 2, (a.Y + c.Y) / 2);
  EXPECT_EQ(Bel()[0].RodzajPreta, 0);
  EXPECT_NE(E().Edycja.Polecenie, PolecenieEdycji::Brak);
  KliknijBelke(*f);
  const auto b = Bel();
  EXPECT_EQ(b[1].RodzajPreta, 3);
  EXPECT_EQ(b[1].Koniec1, 0);
  EXPECT_EQ(E().Edycja.Polecenie, PolecenieEdycji::Brak);
}

}  // namespace
}  // namespace qd6::edytor::test
