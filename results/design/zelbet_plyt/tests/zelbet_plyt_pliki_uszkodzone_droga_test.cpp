// The RC design of a plate whose design data file (.ZBO) is damaged: cut
// short, every byte flipped, or a real of every set that is no number. The
// plate, solved by the real Kalder6 and designed once, is designed again as
// a user does (the RC button, the data dialog answered with OK): the
// system's message where the file is damaged, no required steel that is no
// number, and no task file changed but the design's own.
#include <cmath>

#include "komunikaty/komunikat_formy.h"
#include "results/czytanie_zadania.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi.h"
#include "results/design/zelbet_plyt/zelbet_plyt_polecenie.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/tests/plyta_navier.h"
#include "results/warianty.h"
#include "results/wyniki.h"
#include "testy_wsparcie/uszkodzenia_pliku.h"
#include "ui/aplikacja.h"

namespace qd6::droga {
namespace {

using qd6::testy::Uszkodzenie;

class ZelbetPlytyUszkodzony : public TestPlytyNaviera {
 protected:
  // The results program on the task, its RC button pressed with the
  // plate's material; the messages said and the data dialog's OK.
  std::vector<std::pair<std::string, std::string>> Wymiaruj() {
    using namespace wyniki;
    std::vector<std::pair<std::string, std::string>> komunikaty;
    NowyStan();
    ::ui::App().ModalHandler = [&komunikaty](::ui::Form& f) {
      if (auto* m = dynamic_cast<TFormMojBlad*>(&f)) {
        komunikaty.emplace_back(m->PanelOpis.Caption(), m->DrugaLinia);
        m->SpeedButtonOK.Click();
        return;
      }
      if (auto* d = dynamic_cast<TFormDaneZelb*>(&f)) d->ButtonOK.Click();
    };
    EXPECT_TRUE(OtworzZadanie(Stan(), folder_.string(), "Test"));
    EXPECT_TRUE(CzytajZadanieIWyniki(Stan()));
    CzytajAtrybutyWariantow(Stan());
    UstawMaterialZelbetu(Stan(), 1);
    WymiarujZelbet(Stan());
    ::ui::App().ModalHandler = nullptr;
    return komunikaty;
  }
};

TEST_F(ZelbetPlytyUszkodzony, UszkodzonyPlikZestawowDajeKomunikat) {
  struct {
    Uszkodzenie u;
    std::size_t offset;  // the real set to NaN: fck, the bars' diameter of layer 1
    bool komunikat;
  } const przypadki[] = {{Uszkodzenie::Obciety, 0, true},
                         {Uszkodzenie::Odwrocony, 0, true},  // zeros flip to NaN
                         {Uszkodzenie::NaN, 248, true},
                         {Uszkodzenie::NaN, 432, true}};
  ASSERT_NO_FATAL_FAILURE(Plyta());
  ASSERT_NO_FATAL_FAILURE(Licz());
  (void)Wymiaruj();
  const auto wzor = qd6::testy::BajtyZadania(folder_, "Test");
  ASSERT_TRUE(wzor.count("Test.ZBO"));
  ASSERT_TRUE(wzor.count("Test.ZBP"));
  for (const auto& p : przypadki) {
    SCOPED_TRACE(std::string(qd6::testy::NazwaUszkodzenia(p.u)) + " " + std::to_string(p.offset));
    std::ofstream(folder_ / "Test.ZBO", std::ios::binary | std::ios::trunc) << wzor.at("Test.ZBO");
    if (p.u == Uszkodzenie::Obciety)
      std::ofstream(folder_ / "Test.ZBO", std::ios::binary | std::ios::app) << wzor.at("Test.ZBO");
    qd6::testy::Uszkodz(folder_ / "Test.ZBO", p.u, sizeof(TZbrojenieObszaru), p.offset);
    // The reinforcement computed anew: the results of the last run gone.
    std::filesystem::remove(folder_ / "Test.ZBP");
    const auto przed = qd6::testy::BajtyZadania(folder_, "Test");
    const auto komunikaty = Wymiaruj();
    bool zniszczone = false;
    for (const auto& [tekst, linia2] : komunikaty) zniszczone = zniszczone || (tekst == "Zadanie zniszczone" && linia2 == "Test.ZBO");
    EXPECT_EQ(zniszczone, p.komunikat);
    std::vector<TZbrojeniePlyty> zbp;
    if (wyniki::Stan().Plik("ZBP", sizeof(TZbrojeniePlyty)).CzytajWszystkie(zbp) == StanPliku::Ok) {
      for (const TZbrojeniePlyty& r : zbp)
        for (float a : r.Pola) ASSERT_TRUE(std::isfinite(a));
    }
    EXPECT_EQ(qd6::testy::ZmienionePliki(przed, qd6::testy::BajtyZadania(folder_, "Test"),
                                         {"ZBO", "ZBP", "ZBK", "RYP", "SIP", "OGL"}),
              std::vector<std::string>{});
  }
}

}  // namespace
}  // namespace qd6::droga
