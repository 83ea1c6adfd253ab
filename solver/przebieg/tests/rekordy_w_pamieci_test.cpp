// A whole run with the element records in memory gives the result files of
// a run whose records go to disk, byte for byte: a plate under pressure and
// its own weight, and a space frame under its own weight and point loads,
// each run once with memory to spare and once with so little that the
// records leave the store for their files as the element stage writes them.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "solver/przebieg/przebieg.h"
#include "solver/rekordy_robocze.h"
#include "solver/przebieg/tests/pomocnicze.h"

namespace qd6::kalder {
namespace {

namespace fs = std::filesystem;
using test::FolderTestu;

// Notes the size of the plane and bar record files on disk (in the work
// folder of the run) when the assembly begins.
class OknoRozmiarow : public OknoPrzebiegu {
 public:
  std::uintmax_t ply = 0, bel = 0;
  std::vector<std::string> komunikaty;
  void WlaczEtap(EtapObliczen e, const std::string&) override {
    if (e != EtapObliczen::Agregacja) return;
    std::error_code b;
    const std::string macPly = StanSolvera().PlikTymczasowy("MacPly.$$$");
    const std::string macBel = StanSolvera().PlikTymczasowy("MacBel.$$$");
    ply = fs::exists(macPly) ? fs::file_size(macPly, b) : 0;
    bel = fs::exists(macBel) ? fs::file_size(macBel, b) : 0;
  }
  bool Komunikat(const TrescKomunikatu& k) override {
    komunikaty.push_back(k.Naglowek + ": " + k.Linia1 + " " + k.Linia2);
    return true;
  }
};

std::vector<char> BajtyRekordyWPamieci(const std::string& plik) {
  std::ifstream f(plik, std::ios::binary);
  return std::vector<char>((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
}

// Runs task T of the current folder on the band path with `pamiec` bytes of
// memory; the result files read back.
std::map<std::string, std::vector<char>> Licz(std::uint64_t pamiec, OknoRozmiarow& okno) {
  Solver& s = NowyStanSolvera();
  UstawZadanie(s, "T");
  EXPECT_EQ(CzytajNaglowekZadania(s.zadanie.Pliki.OGL, s.Naglowek()), StanPliku::Ok);
  s.rownania.pamiec = pamiec;
  s.rownania.sciezka = SciezkaRownan::Pasmowa;
  StanPrzebiegu p;
  EXPECT_EQ(WykonajPrzebieg(s, p, okno), ZakonczeniePrzebiegu::Gotowe);
  std::map<std::string, std::vector<char>> wyniki;
  for (const char* r : {"PRS", "SWB", "SWP", "SWR", "SUM"})
    if (fs::exists(std::string("T.") + r)) wyniki[r] = BajtyRekordyWPamieci(std::string("T.") + r);
  return wyniki;
}

void PorownajPamiecIDysk(const FolderTestu& folder, const test::Model& m, bool plaskie) {
  m.ZapiszPliki();
  OknoRozmiarow wPamieci, naDysku;
  const auto a = Licz(1ull << 30, wPamieci);
  // An eighth of 64 KB for the records: they leave the store at once.
  const auto b = Licz(64 * 1024, naDysku);
  EXPECT_TRUE(wPamieci.komunikaty.empty()) << wPamieci.komunikaty[0];
  EXPECT_TRUE(naDysku.komunikaty.empty()) << naDysku.komunikaty[0];
  EXPECT_EQ(plaskie ? wPamieci.ply : wPamieci.bel, 0u);
  EXPECT_EQ(plaskie ? naDysku.ply : naDysku.bel,
            plaskie ? m.plaskie.size() * sizeof(TMacierzPlaska) : m.prety.size() * sizeof(TMacierzPreta));
  EXPECT_GE(a.size(), 3u);
  EXPECT_EQ(a, b);
  EXPECT_TRUE(folder.PlikiTymczasowe().empty());
}

TEST(RekordyWPamieci, PlytaJakNaDysku) {
  FolderTestu folder;
  test::Model m;
  m.typ = 9;
  const int N = 6;
  const int mat = m.DodajMaterial(30000, 0.2, 25), gr = m.DodajGrubosc(0.2), typ = m.DodajTypSztywny();
  for (int j = 0; j <= N; ++j)
    for (int i = 0; i <= N; ++i) {
      const int w = m.DodajWezel(i, j, 0, {0, 0, 1, 1, 1, 0});
      if (i == 0 || j == 0 || i == N || j == N) m.DodajPodpore(w, typ, {0, 0, 1, 1, 1, 0});
    }
  std::vector<TCisnienie> cis;
  for (int j = 0; j < N; ++j)
    for (int i = 0; i < N; ++i) {
      const int a = j * (N + 1) + i + 1;
      TCisnienie c{};
      c.Element = m.DodajPlaski({a, a + 1, a + N + 2, a + N + 1, 0}, mat, gr), c.Schemat = 1, c.Typ = 1;
      cis.push_back(c);
    }
  m.DodajSchemat().Ciagle = 1;
  m.DodajSchemat().Grawitacja[2] = -1;
  TTypObcCiaglego t{};
  t.Rodzaj = TRodzajObcCiaglego::rcCisnienie;
  t.P[0] = -8;
  m.Zapisz("TYC", std::vector<TTypObcCiaglego>{t});
  m.Zapisz("CIS", cis);
  PorownajPamiecIDysk(folder, m, true);
}

TEST(RekordyWPamieci, RamaJakNaDysku) {
  FolderTestu folder;
  test::Model m;
  m.typ = 6;
  const int mat = m.DodajMaterial(30000, 0.2, 25), prz = m.DodajPrzekroj(900, 60000, 67500, 67500);
  const int typ = m.DodajTypSztywny();
  auto N = [](int i, int j, int k) { return k * 4 + j * 2 + i + 1; };
  for (int k = 0; k <= 3; ++k)
    for (int j = 0; j <= 1; ++j)
      for (int i = 0; i <= 1; ++i) {
        const int w = m.DodajWezel(5.0 * i, 4.0 * j, 3.0 * k, {1, 1, 1, 1, 1, 1});
        if (k == 0) m.DodajPodpore(w, typ, {1, 1, 1, 1, 1, 1});
      }
  for (int k = 0; k < 3; ++k)
    for (int j = 0; j <= 1; ++j)
      for (int i = 0; i <= 1; ++i) {
        m.prety[m.DodajPret(N(i, j, k), N(i, j, k + 1), mat, prz) - 1].Dane.KodOsi = 1;
        if (i == 0) m.prety[m.DodajPret(N(0, j, k + 1), N(1, j, k + 1), mat, prz) - 1].Dane.KodOsi = 3;
        if (j == 0) m.prety[m.DodajPret(N(i, 0, k + 1), N(i, 1, k + 1), mat, prz) - 1].Dane.KodOsi = 3;
      }
  m.DodajSchemat().Grawitacja[2] = -1;
  m.DodajSchemat().SilySkupione = 1;
  m.Zapisz("SKU", std::vector<TSilaSkupiona>{test::Sila(N(1, 1, 3), {12, -4, 0}, {0, 0, 3}, 2)});
  PorownajPamiecIDysk(folder, m, false);
}

}  // namespace
}  // namespace qd6::kalder
