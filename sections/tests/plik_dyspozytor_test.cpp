// The dispatcher's rebuild rules, the sketch fit, the section file and the
// hand-back file SKV written and read back.
#include <cmath>
#include <filesystem>

#include "common/rekordy_skv.h"
#include "sections/plik_przekroju.h"
#include "sections/tests/pomoc.h"
#include "testy_wsparcie/bajty_pliku.h"

namespace qd6::sekvio::testy {
namespace {

class Dyspozytor : public StanSekcji {};

TEST_F(Dyspozytor, PrzebudowaTylkoPoZmianie) {
  auto& st = Sekvio();
  TWyborPrzekroju w = Wybor(4, 0, 0, {"50", "30"});
  Zbuduj(w);
  EXPECT_TRUE(st.Przebudowano);
  // Unchanged: nothing is rebuilt and the result stays.
  Zbuduj(w);
  EXPECT_FALSE(st.Przebudowano);
  EXPECT_NEAR(st.ParametryPrzekroju.A, 15, 1e-12);
  // Only a size list index changed: no rebuild.
  w.IndeksListy1 = 3;
  Zbuduj(w);
  EXPECT_FALSE(st.Przebudowano);
  // The toggle forces a rebuild and is cleared again.
  w.Przelacznik = 1;
  Zbuduj(w);
  EXPECT_TRUE(st.Przebudowano);
  EXPECT_EQ(st.WyborPrzekroju.Przelacznik, 0);
  // The codes and texts of the selection land in element 0.
  EXPECT_EQ(Element(Sekvio(), 0).RodzajPrzekroju(), StronaPrzekroju::Proste);
  EXPECT_EQ(Element(Sekvio(), 0).TekstyWymiarow[0].Tekst(), "50");
  EXPECT_EQ(Element(Sekvio(), 0).Parametry.Opis.Tekst(), "30x50");
}

TEST_F(Dyspozytor, SzkicPustyIPionowy) {
  auto& st = Sekvio();
  DopasujSzkic(Sekvio(), 400, 300, 0, 0, 0);
  ASSERT_EQ(st.PunktyEkranu.size(), 1u);
  EXPECT_EQ(st.PunktyEkranu[0].X, 200);
  EXPECT_EQ(st.PunktyEkranu[0].Y, 150);
  // A vertical line of points is scaled by its height alone: 0.8·300/100.
  Wielokat({{0, 0}, {0, 100}});
  DopasujSzkic(Sekvio(), 400, 300, 0, 50, 0);
  EXPECT_NEAR(st.SkalaSzkicu, 2.4, 1e-12);
  ASSERT_EQ(st.PunktyEkranu.size(), 4u);  // centroid, two vertices, spare slot
  EXPECT_EQ(st.PunktyEkranu[2].Y, 300 - 240 - 30);  // top point: h − Y − centring
  EXPECT_EQ(st.PunktyEkranu[1].X, 200);
}

TEST_F(Dyspozytor, ProstokatWPudelkuSzkicu) {
  auto& st = Sekvio();
  Zbuduj(Wybor(4, 0, 0, {"100", "200"}));  // 200 wide, 100 high
  // Scale: min(0.8·400/200, 0.8·300/100) = 1.6; the section spans 320 x 160 px.
  EXPECT_NEAR(st.SkalaSzkicu, 1.6, 1e-12);
  ASSERT_GE(st.PunktyEkranu.size(), 2u);
  EXPECT_EQ(st.PunktyEkranu[0].X, 200);  // centroid in the middle of the box
  EXPECT_EQ(st.PunktyEkranu[0].Y, 150);
  EXPECT_EQ(st.PunktyEkranu[1].X, 360);  // slot 1 (B/2, H/2)
  EXPECT_EQ(st.PunktyEkranu[1].Y, 70);
}

class PlikPrzekroju : public StanSekcji {};

TEST_F(PlikPrzekroju, ZapisIOdczyt) {
  std::string f = Folder();
  const Parametry P = Zbuduj(Wybor(4, 4, 0, {"300", "8", "150", "", "12"}));
  std::string plik = f + "/Rama.001";
  ASSERT_EQ(ZapiszPlikPrzekroju(Sekvio(), plik), StanPliku::Ok);
  EXPECT_EQ(std::filesystem::file_size(plik), 2u * 1792);

  // The fields the callers read, straight from the records.
  std::vector<Rekord> r;
  ASSERT_EQ(PlikZadania(plik, sizeof(Rekord)).CzytajWszystkie(r), StanPliku::Ok);
  ASSERT_EQ(r.size(), 2u);
  EXPECT_EQ(r[0].LiczbaCzesci, 1);
  EXPECT_EQ(r[0].RodzajPrzekroju(), StronaPrzekroju::Proste);
  EXPECT_EQ(r[0].Parametry.Opis.Tekst(), "Bisymetryczny");
  EXPECT_DOUBLE_EQ(r[0].Parametry.A, P.A);
  EXPECT_EQ(r[1].LiczbaPunktow, 13);
  EXPECT_DOUBLE_EQ(r[1].Zarys[0].x, 75);
  EXPECT_DOUBLE_EQ(r[1].Zarys[0].y, -150);

  // Read back into a fresh store.
  NowyStanSekvio();
  ASSERT_EQ(CzytajPlikPrzekroju(Sekvio(), plik), StanPliku::Ok);
  EXPECT_EQ(Sekvio().RodzajPrzekroju, StronaPrzekroju::Proste);
  EXPECT_DOUBLE_EQ(Sekvio().ParametryPrzekroju.Jx, P.Jx);
  EXPECT_EQ(Element(Sekvio(), 0).LiczbaPunktow, 13);
  EXPECT_EQ(Element(Sekvio(), 0).TekstyWymiarow[2].Tekst(), "150");
}

TEST_F(PlikPrzekroju, ZniszczonyPlikNieZmieniaMagazynu) {
  std::string f = Folder();
  Zbuduj(Wybor(4, 0, 0, {"50", "30"}));
  std::string plik = f + "/Rama.002";
  ASSERT_EQ(ZapiszPlikPrzekroju(Sekvio(), plik), StanPliku::Ok);
  std::filesystem::resize_file(plik, 1792 + 100);
  Zbuduj(Wybor(4, 0, 0, {"60", "30"}));
  EXPECT_EQ(CzytajPlikPrzekroju(Sekvio(), plik), StanPliku::Zniszczony);
  EXPECT_NEAR(Sekvio().ParametryPrzekroju.A, 18, 1e-12);  // still the 30 x 60 built last
  EXPECT_EQ(std::filesystem::file_size(plik), 1792u + 100);
  EXPECT_EQ(CzytajPlikPrzekroju(Sekvio(), f + "/brak.003"), StanPliku::Brak);
}

// A NaN or an infinity in any real of a section record (offsets from the
// layout of the record: the 37 outline and 37 hole points, the property
// block from 1328, the placing at 1752) makes the file damaged, names the
// record and the field, and leaves the store as it was; the same bit
// pattern in reserved bytes or in the texts is no real and is read.
TEST_F(PlikPrzekroju, LiczbaNieskonczonaWKazdymPoluRzeczywistym) {
  struct Pole {
    std::size_t offset;
    std::string nazwa;
  };
  std::vector<Pole> pola = {
      {8, "Zarys[1].x"},         {16, "Zarys[1].y"},          {584, "Zarys[37].x"},    {592, "Zarys[37].y"},
      {600, "Otwor[1].x"},       {1184, "Otwor[37].y"},       {1752, "PunktWstawienia[1]"},
      {1760, "PunktWstawienia[2]"}, {1768, "KatObrotu"},      {1776, "GruboscMaks"},   {1784, "GruboscMin"},
      {1408, "Parametry.RozstawWewnetrzny"},
  };
  for (std::size_t i = 0; i < 7; ++i)
    pola.push_back({1352 + 8 * i, "Parametry.WymiaryProfilu[" + std::to_string(i + 1) + "]"});
  // The block from A at 1424 to yT at 1616, and from PrzesuniecieX at 1640
  // to WagaE at 1696, one double each.
  const char* blok[] = {"A",  "Avx", "Avy",  "Jx", "Jy", "Jt", "JtPN", "Wcx", "Wtx", "Wcy", "Wty", "Wplx", "Wply",
                        "Wt", "WtPN", "Ivx", "Ivy", "xS", "yS", "Alfa", "Jw",  "w1",  "w2",  "xT",  "yT"};
  for (std::size_t i = 0; i < std::size(blok); ++i) pola.push_back({1424 + 8 * i, std::string("Parametry.") + blok[i]});
  const char* dalej[] = {"PrzesuniecieX", "PrzesuniecieY", "Masa", "ObwodWewn", "ObwodZewn", "Wartosc352",
                         "Wartosc360",    "WagaE"};
  for (std::size_t i = 0; i < std::size(dalej); ++i)
    pola.push_back({1640 + 8 * i, std::string("Parametry.") + dalej[i]});

  const std::string f = Folder(), plik = f + "/Rama.004";
  Zbuduj(Wybor(4, 4, 0, {"300", "8", "150", "", "12"}));
  ASSERT_EQ(ZapiszPlikPrzekroju(Sekvio(), plik), StanPliku::Ok);
  const std::vector<unsigned char> wzor = qd6::testy::BajtyPliku(plik);
  ASSERT_EQ(wzor.size(), 2u * 1792);
  auto Zapisz = [&](std::size_t offset, double v) {
    ASSERT_EQ(PlikZadania(plik, 1).ZapiszWszystkieSurowe(wzor.data(), wzor.size()), StanPliku::Ok);
    ASSERT_TRUE(qd6::testy::ZapiszLiczbeWPliku(plik, offset, v, true));
  };
  const double zle[] = {std::nan(""), HUGE_VAL, -HUGE_VAL};
  for (std::size_t k = 0; k < pola.size(); ++k) {
    const Pole& p = pola[k];
    SCOPED_TRACE(p.offset);
    // Record 1 for most fields, the part record 2 for every third one.
    const std::size_t rekord = k % 3 == 2 ? 1 : 0;
    Zapisz(rekord * 1792 + p.offset, zle[k % 3]);
    Zbuduj(Wybor(4, 0, 0, {"60", "30"}));
    MiejsceLiczby m;
    EXPECT_EQ(CzytajPlikPrzekroju(Sekvio(), plik, &m), StanPliku::Zniszczony);
    EXPECT_EQ(m.Rekord, static_cast<std::int64_t>(rekord) + 1);
    EXPECT_EQ(m.Pole, p.nazwa);
    EXPECT_NEAR(Sekvio().ParametryPrzekroju.A, 18, 1e-12);  // the 30 x 60 built last
  }
  for (std::size_t offset : {1328u + 88u, 1328u + 296u, 1328u + 304u, 1236u, 1300u, 1720u}) {
    SCOPED_TRACE(offset);
    Zapisz(offset, std::nan(""));
    EXPECT_EQ(CzytajPlikPrzekroju(Sekvio(), plik), StanPliku::Ok);
  }
}

TEST_F(PlikPrzekroju, PlikSKV) {
  std::string skv = Folder() + "/SKV";
  bool tak = false;
  EXPECT_EQ(CzytajZwrotSekvio(skv, tak), StanPliku::Brak);
  ASSERT_EQ(ZapiszZwrotSekvio(skv, true), StanPliku::Ok);
  EXPECT_EQ(std::filesystem::file_size(skv), 2048u);
  EXPECT_EQ(CzytajZwrotSekvio(skv, tak), StanPliku::Ok);
  EXPECT_TRUE(tak);
  ASSERT_EQ(ZapiszZwrotSekvio(skv, false), StanPliku::Ok);
  EXPECT_EQ(CzytajZwrotSekvio(skv, tak), StanPliku::Ok);
  EXPECT_FALSE(tak);
  // Empty (still being written): no record, not accepted.
  std::filesystem::resize_file(skv, 0);
  EXPECT_NE(CzytajZwrotSekvio(skv, tak), StanPliku::Ok);
  EXPECT_FALSE(tak);
}

}  // namespace
}  // namespace qd6::sekvio::testy

namespace qd6::sekvio::testy {
namespace {

class Umieszczenie : public StanSekcji {};

TEST_F(Umieszczenie, LustroObrotIPrzesuniecie) {
  // Part 1: a point (10, 20) and centroid (4, 5) with the principal axis at 0.3 rad,
  // reference point (1, 2).
  Rekord& r = Element(Sekvio(), 1);
  r.LiczbaPunktow = 1;
  UstawZarys(r, 1, 10, 20);
  r.Parametry.xS = 4;
  r.Parametry.yS = 5;
  r.Parametry.Alfa = 0.3;
  r.PunktWstawienia[0] = 1;
  r.PunktWstawienia[1] = 2;
  // First mirror (y negated) and a quarter turn, then the shift (100, 50).
  PrzeksztalcCzesc(Sekvio(), 1, true, false, 100, 50, 90);
  const Rekord& q = Element(Sekvio(), 1);
  // Relative (9, 18) → mirrored (9, −18) → turned (18, 9) → + (1 + 100, 2 + 50).
  EXPECT_NEAR(q.Zarys[0].x, 119, 1e-12);
  EXPECT_NEAR(q.Zarys[0].y, 61, 1e-12);
  // Centroid: relative (3, 3) → (3, −3) → (3, 3) → (104, 55).
  EXPECT_NEAR(q.Parametry.xS, 104, 1e-12);
  EXPECT_NEAR(q.Parametry.yS, 55, 1e-12);
  EXPECT_NEAR(q.Parametry.Alfa, -0.3 + M_PI / 2, 1e-12);
  EXPECT_DOUBLE_EQ(q.PunktWstawienia[0], 101);
  EXPECT_DOUBLE_EQ(q.PunktWstawienia[1], 52);
  EXPECT_DOUBLE_EQ(q.KatObrotu, 90);
  // Second mirror: x negated, the angle becomes π − α.
  PrzeksztalcCzesc(Sekvio(), 1, false, true, 0, 0, 0);
  EXPECT_NEAR(Element(Sekvio(), 1).Zarys[0].x, 101 - 18, 1e-12);
  EXPECT_NEAR(Element(Sekvio(), 1).Parametry.Alfa, M_PI - (-0.3 + M_PI / 2), 1e-12);
  // A part that is not in the store is ignored.
  PrzeksztalcCzesc(Sekvio(), 7, true, true, 1, 1, 1);
  EXPECT_EQ(Sekvio().CzesciPrzekroju.size(), 2u);
}

}  // namespace
}  // namespace qd6::sekvio::testy
