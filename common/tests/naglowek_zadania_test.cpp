#include "common/naglowek_zadania.h"
#include "common/rekordy_podpor.h"
#include "common/zadanie.h"

#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;
using namespace qd6;

namespace {

fs::path FolderTestu() {
  fs::path p = fs::path(QD6_TEST_WORK_DIR) / "naglowek" /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
  fs::remove_all(p);
  fs::create_directories(p);
  return p;
}

std::vector<std::uint8_t> Bajty(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

template <class T>
T Odczytaj(const std::vector<std::uint8_t>& b, std::size_t off) {
  T v;
  std::memcpy(&v, b.data() + off, sizeof v);
  return v;
}

// Every named field set to a value of its own; the written file must hold it
// at the offset of the record's table (offsets written out by hand).
TEST(NaglowekZadania, EveryFieldLandsAtItsOffset) {
  fs::path dir = FolderTestu();
  Zadanie z;
  PrzypiszPlikiZadania(z, dir.string(), "Rama");
  TNaglowekZadania& n = z.Naglowek;
  n = {};
  n.TypModelu = 6;
  n.RzutPlaski = 2;
  n.RzutAksonometryczny = 3;
  n.Temat.Ustaw("Hala żelbetowa");
  for (int i = 0; i < 9; ++i) n.MacierzWidoku[i] = (i % 4 == 0) ? 1.0 : 0.0;
  n.CzestosciSolvera = 11;
  n.IteracjeCzestosci = 12;
  n.LiczbaCzestosci = 13;
  n.LiczbaWezlow = 100001;
  n.ZerowanyPrzyObliczeniach = 14;
  n.ElementyObcRuchomych = 2;
  n.OdczytPodloza = 15;
  n.WariantFundamentu = 16;
  n.SkalaImperfekcji = 30;
  n.LiczbaPretow = 200002;
  n.LiczbaPlaskich = 300003;
  n.LiczbaElementowPSO = 17;
  n.TylkoTarcza = 18;
  n.LiczbaOpisowPodporPrzyObliczeniach = 19;
  n.AktualnySchemat = 4;
  n.LiczbaPodpor = 21;
  n.BezDatyNaRysunku = 22;
  n.KodBetonu = 1;
  n.PokazPrzeguby = 23;
  n.PlaszczyznaCAD = 24;
  n.PokazBrzegi = 25;
  n.BezCalyCAD = 26;
  n.LiczbaSprezynPodloza = 27;
  n.BelkaWPlycieKorekta = 28;
  n.BezGabarytow = 29;
  n.RedukcjaSztywnosci = 31;
  n.SkokRolki = 32;
  n.InneBetonyWymiarowania = 33;
  n.TarczaPSO = 34;
  n.DodacDoIstniejacego = 35;
  n.LiczbaSchematow = 5;
  n.SchematMasWlasnych = 36;
  n.LiczbaSchematowPrzyObliczeniach = 37;
  n.JezykOpisow = 2;
  n.LiczbaOpisowPodpor = 38;
  n.LiczbaFiligranowych = 39;
  n.PelneCofnij = 40;
  n.PokazGrubosci = 41;
  n.IkonyWezlow = 42;
  n.PunktyCAD = 43;
  n.Zarezerwowane288[0] = 0xA1;
  n.Bajt292 = 44;
  n.IkonyElementow = 45;
  n.IkonyPodpor = 46;
  n.IkonyPrzegubow = 47;
  n.LiczbaWariantowDodanych = 48;
  n.LiczbaWezlowSolvera = 49;
  n.LiczbaWezlowDodanych = 50;
  n.LiczbaPretowSolvera = 51;
  n.LiczbaPretowDodanych = 52;
  n.LiczbaPlaskichSolvera = 53;
  n.LiczbaPodlozySolvera = 54;
  n.LiczbaUkladowKIG = 55;
  n.LiczbaRownan = 56;
  n.PierwszaStrona = -1;
  n.LiniiNaStronie = 57;
  n.WysokoscRysunku = 58;
  n.SzerokoscRysunku = 59;
  n.LiczbaIteracji = 60;
  n.LiczbaOpisowZwolnien = 61;
  n.Dynamika = 1;
  n.PretyIPowloki = 62;
  n.FlagaGrubosci = 63;
  n.ZarysowanaPlyta = 64;
  n.RodzajPlyty = 3;
  n.RodzajObliczen = 8;
  n.RodzajPodloza = 3;
  n.WysokoscObrazuListy = 100;
  n.PusteLinieNaGorze = 65;
  n.SpacjeZLewej = 66;
  n.FormatPapieru = 5;
  n.SzerokoscObrazuListy = 170;
  n.MiejscaListy = -1;
  n.MiejscaSzkicu = 3;
  n.RodzajRuchomego = 67;
  n.DrugiePrety = 68;
  n.DrugiePlaskie = 69;
  n.ListaNumer = 70;
  n.Bajt411 = 71;
  n.Imperfekcje = 72;
  n.ZmiennaStruktura = 73;
  n.RysunekZNumerami = 74;
  n.ZapisDoPliku = 75;
  n.SkalaNormowa = 76;
  n.Pionowo = 77;
  n.BezNaglowkaListy = 78;
  n.BezNowejStrony = 79;
  n.ModelZmieniony = 1;
  n.OczkoX = 0.5f;
  n.OczkoY = 0.25f;
  n.Odchylka = 0.01f;
  n.DlugoscMinimalna = 0.1f;
  n.LiczbaMinimalna = 1e-6f;
  n.StopienWypelnienia = 0.85f;
  n.DlugoscPrzegubu = 0.02f;
  n.PromienCAD = 0.3f;
  n.DokladnoscIteracji = 1.5f;
  n.DokladnoscCzestosci = 2.5f;
  n.KrokObrotu = 15.0f;
  n.SzerokoscGruntu = 24.0f;
  n.WysokoscGruntu = 16.0f;
  n.OczkoGruntu = 0.62f;
  n.KatKrawedzi = 0.75f;
  n.PoleXCAD = 1.25f;
  n.PoleYCAD = 2.25f;
  n.GlebokoscPlaszczyzny = -3.5f;
  ASSERT_EQ(ZapiszNaglowekZadania(z.Pliki.OGL, n), StanPliku::Ok);

  auto b = Bajty(dir / "Rama.OGL");
  ASSERT_EQ(b.size(), 528u);
  struct Bajt { std::size_t off; std::uint8_t v; };
  const Bajt bajty[] = {
      {0, 6},   {1, 2},   {2, 3},   {160, 11}, {161, 12}, {162, 13}, {168, 14}, {169, 2},  {170, 15},
      {171, 16}, {195, 18}, {236, 22}, {237, 1},  {238, 23}, {239, 24}, {240, 25}, {241, 26}, {248, 28},
      {249, 29}, {251, 31}, {256, 33}, {257, 34}, {258, 35}, {284, 40}, {285, 41}, {286, 42}, {287, 43},
      {288, 0xA1}, {292, 44}, {293, 45}, {294, 46}, {295, 47}, {357, 60}, {361, 61}, {363, 1}, {365, 62},
      {366, 63}, {367, 64}, {384, 3}, {385, 8},  {386, 3},  {395, 100}, {397, 65}, {398, 66}, {399, 5},
      {400, 170}, {405, 0xFF}, {406, 3}, {407, 67}, {408, 68}, {409, 69}, {410, 70}, {411, 71}, {412, 72},
      {417, 73}, {418, 74}, {419, 75}, {420, 76}, {421, 77}, {422, 78}, {423, 79}, {424, 1}};
  for (const auto& x : bajty) EXPECT_EQ(b[x.off], x.v) << "offset " << x.off;

  struct Calk { std::size_t off; std::int32_t v; };
  const Calk calk[] = {{164, 100001}, {176, 30}, {180, 200002}, {184, 300003}, {188, 17}, {216, 19},
                       {224, 4},      {232, 21}, {244, 27},     {252, 32},     {260, 5},  {264, 36},
                       {268, 37},     {272, 2},  {276, 38},     {280, 39},     {300, 48}, {304, 49},
                       {308, 50},     {312, 51}, {316, 52},     {320, 53},     {328, 54}, {332, 55},
                       {336, 56},     {340, -1}, {344, 57},     {348, 58},     {352, 59}};
  for (const auto& x : calk) EXPECT_EQ(Odczytaj<std::int32_t>(b, x.off), x.v) << "offset " << x.off;

  struct Rz { std::size_t off; float v; };
  const Rz rz[] = {{428, 0.5f},  {432, 0.25f}, {436, 0.01f}, {440, 0.1f},  {444, 1e-6f}, {448, 0.85f},
                   {464, 0.02f}, {468, 0.3f},  {472, 1.5f},  {476, 2.5f},  {480, 15.0f}, {508, 0.75f},
                   {512, 1.25f}, {516, 2.25f}, {520, -3.5f}, {484, 24.0f}, {488, 16.0f}, {492, 0.62f}};
  for (const auto& x : rz) EXPECT_EQ(Odczytaj<float>(b, x.off), x.v) << "offset " << x.off;

  for (int i = 0; i < 9; ++i) EXPECT_EQ(Odczytaj<double>(b, 88 + 8 * i), (i % 4 == 0) ? 1.0 : 0.0);
  // Topic: a length byte and the characters in code page 1250 ("ż" is 0xBF).
  EXPECT_EQ(b[3], 14);
  EXPECT_EQ(b[4], 'H');
  EXPECT_EQ(b[9], 0xBF);
}

TEST(NaglowekZadania, NonStandardViewMatrixClearsOrthographicView) {
  fs::path dir = FolderTestu();
  PlikZadania ogl((dir / "A.OGL").string(), 528);
  TNaglowekZadania n{};
  n.RzutPlaski = 3;
  n.MacierzWidoku[0] = 1;
  n.MacierzWidoku[4] = -1;
  n.MacierzWidoku[8] = 1;
  ASSERT_EQ(ZapiszNaglowekZadania(ogl, n), StanPliku::Ok);
  EXPECT_EQ(n.RzutPlaski, 3);
  n.MacierzWidoku[1] = 0.5;
  ASSERT_EQ(ZapiszNaglowekZadania(ogl, n), StanPliku::Ok);
  EXPECT_EQ(n.RzutPlaski, 0);
  EXPECT_EQ(Bajty(dir / "A.OGL")[1], 0);
}

TEST(NaglowekZadania, DamagedFileIsReportedAndLeftAsItWas) {
  fs::path dir = FolderTestu();
  PlikZadania ogl((dir / "A.OGL").string(), 528);
  TNaglowekZadania n{};
  EXPECT_EQ(CzytajNaglowekZadania(ogl, n), StanPliku::Brak);
  for (std::size_t rozmiar : {std::size_t{0}, std::size_t{527}, std::size_t{529}, std::size_t{1056}}) {
    {
      std::ofstream f(dir / "A.OGL", std::ios::binary | std::ios::trunc);
      std::string s(rozmiar, '\x07');
      f << s;
    }
    n = {};
    n.TypModelu = 9;
    EXPECT_EQ(CzytajNaglowekZadania(ogl, n), StanPliku::Zniszczony) << rozmiar;
    EXPECT_EQ(n.TypModelu, 9) << "memory kept for size " << rozmiar;
    EXPECT_EQ(fs::file_size(dir / "A.OGL"), rozmiar);
  }
}

TEST(NaglowekZadania, RegistryKeyOfModelFamily) {
  const struct { int typ; const char* klucz; } przypadki[] = {
      {0, "SOFTWARE\\QD6\\Setup\\BEAM"},  {6, "SOFTWARE\\QD6\\Setup\\BEAM"},  {7, "SOFTWARE\\QD6\\Setup\\PLANE"},
      {8, "SOFTWARE\\QD6\\Setup\\PLANE"}, {9, "SOFTWARE\\QD6\\Setup\\PLATE"}, {10, "SOFTWARE\\QD6\\Setup\\SHELL"},
      {11, "SOFTWARE\\QD6\\Setup\\SHELL"}};
  for (const auto& p : przypadki) EXPECT_EQ(KluczModulu(p.typ), p.klucz) << p.typ;
}

TEST(NaglowekZadania, MinimumElementLengthByModelFamily) {
  const struct { int typ; float zapisana, odchylka; double wynik; } przypadki[] = {
      {4, 0, 0.01f, 0.1}, {6, 0, 0, 0.1}, {9, 0, 0.005f, 0.01}, {10, 0, 0, 0.01},
      {9, 0.05f, 0, 0.05f}, {4, 0.02f, 0.03f, 0.03f}};
  for (const auto& p : przypadki) {
    TNaglowekZadania n{};
    n.TypModelu = static_cast<std::uint8_t>(p.typ);
    n.DlugoscMinimalna = p.zapisana;
    n.Odchylka = p.odchylka;
    EXPECT_DOUBLE_EQ(DlugoscMinimalnaZadania(n), p.wynik) << p.typ;
  }
}

TEST(NaglowekZadania, DefaultSupportDirectionsByModelType) {
  const struct { int typ; std::uint8_t x, y, z; } przypadki[] = {
      {1, 1, 0, 1}, {4, 1, 0, 1}, {3, 0, 1, 0}, {7, 0, 1, 0}, {8, 1, 1, 0},
      {5, 0, 0, 1}, {9, 0, 0, 1}, {2, 1, 1, 1}, {6, 1, 1, 1}, {10, 1, 1, 1}};
  for (const auto& p : przypadki) {
    TTypPodpory t;
    std::memset(static_cast<void*>(&t), 0x5A, sizeof t);
    UstawStopnieSwobody(t, p.typ);
    const auto* b = reinterpret_cast<const std::uint8_t*>(&t);
    EXPECT_EQ(b[42], p.x) << p.typ;
    EXPECT_EQ(b[43], p.y) << p.typ;
    EXPECT_EQ(b[44], p.z) << p.typ;
    for (std::size_t i = 0; i < sizeof t; ++i) {
      if (i < 42 || i > 44) {
        ASSERT_EQ(b[i], 0) << "byte " << i << " type " << p.typ;
      }
    }
  }
}

}  // namespace
