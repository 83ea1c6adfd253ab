// The steel design files of a task as other programs and later runs read
// them: the write-back of the Polish design records, the start-up removal of
// record files that no longer match the bars, and the places of the
// steel-shell design.
#include <cmath>

#include "results/design/stal/stal_dane.h"
#include "stal_zadanie.h"

namespace qd6::wyniki::testy {
namespace {

class PlikiStali : public ZadanieStali {
 protected:
  void SetUp() override {
    ZadanieStali::SetUp();
    Stan().NaglowekZadania.LiczbaPretowSolvera = 2;
  }
  static TDaneStaliPN RekordPN(std::uint8_t gatunek, std::int32_t ugiecie) {
    TDaneStaliPN r{};
    r.Gatunek = gatunek;
    r.Ugiecie = ugiecie;
    return r;
  }
};

// A .DST longer than the bar count keeps its records beyond it; the records
// in memory go to positions 1 to the bar count and are then dropped.
TEST_F(PlikiStali, ZapisDanychZachowujeDalszeRekordy) {
  Zapisz("DST", std::vector<TDaneStaliPN>{RekordPN(4, 250), RekordPN(4, 250), RekordPN(7, 200)});
  Stan().Stal.DaneStaliPN = {RekordPN(11, 350), RekordPN(12, 500), RekordPN(13, 150)};
  ASSERT_TRUE(ZapiszDaneWymiarowania(Stan()));
  const auto dst = Czytaj<TDaneStaliPN>("DST");
  ASSERT_EQ(dst.size(), 3u);
  EXPECT_EQ(dst[0].Gatunek, 11);
  EXPECT_EQ(dst[1].Gatunek, 12);
  EXPECT_EQ(dst[1].Ugiecie, 500);
  EXPECT_EQ(dst[2].Gatunek, 7);
  EXPECT_EQ(dst[2].Ugiecie, 200);
  EXPECT_TRUE(Stan().Stal.DaneStaliPN.empty());
}

// A missing .DST is created with one record per bar; with no records in
// memory nothing is written.
TEST_F(PlikiStali, ZapisDanychTworzyPlik) {
  ASSERT_TRUE(ZapiszDaneWymiarowania(Stan()));
  EXPECT_FALSE(fs::exists(Stan().Sciezka("DST")));
  Stan().Stal.DaneStaliPN = {RekordPN(4, 350), RekordPN(5, 350), RekordPN(6, 350)};
  ASSERT_TRUE(ZapiszDaneWymiarowania(Stan()));
  const auto dst = Czytaj<TDaneStaliPN>("DST");
  ASSERT_EQ(dst.size(), 2u);
  EXPECT_EQ(dst[1].Gatunek, 5);
}

// At start-up a record file whose count differs from the bar count is
// erased; a matching one stays.
TEST_F(PlikiStali, NiezgodnaLiczbaRekordow) {
  Zapisz("DST", std::vector<TDaneStaliPN>{RekordPN(4, 350), RekordPN(4, 350), RekordPN(4, 350)});
  Zapisz("DSE", std::vector<TDaneStaliEN>(2, DomyslnyRekordEN(Stan().Stal, 1)));
  UsunNiezgodneDaneStali(Stan());
  EXPECT_FALSE(fs::exists(Stan().Sciezka("DST")));
  EXPECT_EQ(Czytaj<TDaneStaliEN>("DSE").size(), 2u);
}

// A place beyond the end of .STP is appended at the end; an existing place
// is replaced; place 0 is record 0.
TEST_F(PlikiStali, MiejscaPowlok) {
  TDaneStaliPowloki a{}, b{}, c{};
  a.Opis.Ustaw("Powłoka");
  b.Opis.Ustaw("Miejsce 5");
  c.Opis.Ustaw("Całość S355");
  c.Gatunek = 3;
  ASSERT_TRUE(ZapiszMiejsceStalPow(Stan(), 0, a));
  ASSERT_TRUE(ZapiszMiejsceStalPow(Stan(), 5, b));
  auto stp = Czytaj<TDaneStaliPowloki>("STP");
  ASSERT_EQ(stp.size(), 2u);
  EXPECT_EQ(stp[1].Opis.Tekst(), "Miejsce 5");
  ASSERT_TRUE(ZapiszMiejsceStalPow(Stan(), 1, c));
  stp = Czytaj<TDaneStaliPowloki>("STP");
  ASSERT_EQ(stp.size(), 2u);
  TDaneStaliPowloki r{};
  ASSERT_TRUE(CzytajMiejsceStalPow(Stan(), 0, r));
  EXPECT_EQ(r.Opis.Tekst(), "Całość S355");
  EXPECT_EQ(r.Gatunek, 3);
  // A place whose fy is no number: the file is damaged, said with its name,
  // and the place reads as an empty one.
  c.Fy = std::nan("");
  ASSERT_TRUE(ZapiszMiejsceStalPow(Stan(), 2, c));
  wiadomosci.clear();
  EXPECT_FALSE(CzytajMiejsceStalPow(Stan(), 2, r));
  EXPECT_EQ(r.Gatunek, 0);
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].tekst, "Zadanie zniszczone");
  EXPECT_EQ(wiadomosci[0].linia2, "T.STP");
}

}  // namespace
}  // namespace qd6::wyniki::testy
