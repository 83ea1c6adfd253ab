// Tasks of damaged files: whatever the files hold, the store reads, repairs
// and rewrites them without crashing.
#include <random>

#include "common/rekordy_obciazen.h"
#include "editor/cofanie.h"
#include "editor/model.h"
#include "editor/schematy.h"
#include "editor/usuwanie.h"
#include "editor/tests/pomocnicze.h"

namespace qd6::edytor::test {
namespace {

class Odpornosc : public TestEdytora {};

TEST_F(Odpornosc, DamagedFilesNeverCrashTheStore) {
  // Small numbers dominate so that records point both into and beyond the
  // model; every file gets a part record at its end now and then.
  const char* const pliki[] = {"WEZ", "BEL", "PLY", "POD", "KIE", "KIZ", "GRP", "KIW", "MAT", "PRZ", "GRU",
                               "WAR", "SKU", "LIB", "LIP", "CIS", "TEM", "TYC", "EGR", "ZMP", "ZMG", "ZMB",
                               "ZME", "ZMM", "SKB", "SKP", "MON", "PRW", "PGP", "PGO", "TYG", "PTX", "NPD",
                               "ZPD", "WIE", "ZAL", "MAS", "TEB", "TEP", "TEW", "TEO", "ZBP", "WES", "PLS"};
  for (std::uint32_t ziarno = 1; ziarno <= 25; ++ziarno) {
    SCOPED_TRACE(ziarno);
    std::mt19937 los(ziarno);
    NowyStart();
    for (const auto& w : fs::directory_iterator(folder_)) fs::remove(w.path());
    const auto& tabela = PlikiZadania::Tabela();
    for (const char* ext : pliki) {
      std::size_t rozmiar = 1;
      for (const auto& t : tabela)
        if (ext == std::string(t.rozszerzenie)) rozmiar = t.rozmiarRekordu;
      const std::size_t n = los() % 12;
      std::vector<std::uint8_t> b(n * rozmiar + (los() % 4 == 0 ? los() % rozmiar : 0));
      for (std::size_t i = 0; i < b.size(); ++i) {
        const std::uint32_t r = los();
        // Every fourth byte small, the rest mostly zero: plausible numbers.
        b[i] = (i % 4 == 0) ? static_cast<std::uint8_t>(r % 14) : (r % 9 == 0 ? static_cast<std::uint8_t>(r >> 8) : 0);
      }
      std::ofstream f(Plik(ext), std::ios::binary);
      f.write(reinterpret_cast<const char*>(b.data()), static_cast<std::streamsize>(b.size()));
    }
    TNaglowekZadania& h = E().Naglowek();
    h = {};
    h.TypModelu = static_cast<std::uint8_t>(1 + los() % 10);
    h.LiczbaWezlow = static_cast<std::int32_t>(los() % 20);
    h.LiczbaPlaskich = static_cast<std::int32_t>(los() % 20);
    h.LiczbaPlaskichSolvera = static_cast<std::int32_t>(los() % 3);
    h.LiczbaSchematow = static_cast<std::int32_t>(los() % 6);
    h.RodzajPodloza = static_cast<std::uint8_t>(los() % 4);
    h.FlagaGrubosci = static_cast<std::uint8_t>(los() % 2);
    h.LiczbaMinimalna = 1e-6f;
    h.Odchylka = 0.01f;
    ZapiszNaglowekZadania(StanEdytora());
    odpowiedzi_.assign(1000, (ziarno % 2) == 0);

    if (!CzytajModel(StanEdytora())) continue;
    for (std::int32_t s = 1; s <= std::max(E().Naglowek().LiczbaSchematow, 1); ++s) {
      E().AktualnySchemat = s;
      E().Tryb = TrybSchematu::Edycja;
      if (OtworzSchematObciazen(StanEdytora(), false)) {
        E().SchematZmieniony = true;
        ZakonczObciazenia(StanEdytora());
      }
    }
    UsunElementyWybor(E(), true);
    E().ZbiorWyboru = {1, 2, 5, 40};
    UsunElementyWybrane(E());
    UsunElementyWybor(E(), false);
    UsunElementyWybrane(E());
    PrzywrocElementyWybor(E(), true);
    E().ZbiorWyboru = {2};
    PrzywrocElementyWybrane(E());
    SkasujElementy(E(), false);
    CofnijKrok(E());
    CofnijKrok(E());
    ZapiszPrety(E());
    ZapiszPlaskie(E());
    ZapiszWezly(E());
    PrzepiszPodpory(E());
    ZapiszNaglowekZadania(StanEdytora());
    const std::int32_t wezly = E().LiczbaWezlow(), prety = E().LiczbaPretow();
    // What the store wrote reads back as it stands.
    NowyStart();
    ASSERT_TRUE(CzytajNaglowekZadania(StanEdytora()));
    komunikaty_.clear();
    ASSERT_TRUE(CzytajModel(StanEdytora()));
    EXPECT_EQ(E().LiczbaWezlow(), wezly);
    EXPECT_EQ(E().LiczbaPretow(), prety);
    EXPECT_FALSE(BylKomunikat("Zmieniono liczbę węzłów"));
  }
}

}  // namespace
}  // namespace qd6::edytor::test
