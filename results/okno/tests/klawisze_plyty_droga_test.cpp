// The digit keys of a plate task: the assignment saved in "Klawisze
// skrótów" goes to the plates' file of the program folder only (the frames'
// file keeps its own), and "Mapy" and "Izolinie" on the digits choose the
// presentation of the plate moments shown when their menu offers it.
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "komunikaty/okno_klawiszy.h"
#include "common/rejestr.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/okno/tests/plyta_w_oknie.h"

namespace qd6::droga {
namespace {

std::string ZawartoscPliku(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), {});
}

TEST_F(PlytaWOknie, DigitKeysOfAPlateSavedInThePlatesFileChooseTheMomentPresentation) {
  const std::filesystem::path bin = folder_ / "bin";
  std::filesystem::create_directories(bin);
  ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\PLATE", "Miejsce", bin.string()));
  // The frames' own assignment: "Numery węzłów" on the key 5.
  std::string ramy(2048, '\0');
  ramy[249] = 20;
  std::ofstream(bin / "Num_Key_Ra.dat", std::ios::binary) << ramy;

  TFormWyniki& f = Otworz();
  f.SpeedButtonMomenty.Click();
  ASSERT_TRUE(wyniki::Stan().Warstwa.MomentyPlyt);
  auto klawisz = [&f](ui::KeyChar znak) { f.PressKey(&f.ButtonZamknij, static_cast<ui::Word>(znak), 0, znak); };

  // "?": "Izolinie" (12) on the key 1, "Mapy" (11) on the key 0, saved.
  const auto poprzednia = ui::App().ModalHandler;
  std::string tytul;
  ui::App().ModalHandler = [&](ui::Form& d) {
    auto* h = dynamic_cast<TFormHotKey*>(&d);
    if (!h) return poprzednia(d);
    tytul = h->Caption();
    h->Listy[0]->UserSelect(12);
    h->Listy[9]->UserSelect(11);
    h->SpeedButtonZapisz.Click();
    h->ButtonOK.Click();
  };
  klawisz('?');
  ui::App().ModalHandler = poprzednia;
  EXPECT_EQ(tytul, "Klawisze skrótów dla płyt");
  std::string plyty = ZawartoscPliku(bin / "Num_Key_Pl.dat");
  ASSERT_EQ(plyty.size(), 2048u);
  EXPECT_EQ(static_cast<int>(plyty[209]), 12) << "the key 1 at 10·1 + 199";
  EXPECT_EQ(static_cast<int>(plyty[299]), 11) << "the key 0 at 299";
  plyty[209] = plyty[299] = 0;
  EXPECT_EQ(plyty, std::string(2048, '\0'));
  EXPECT_EQ(ZawartoscPliku(bin / "Num_Key_Ra.dat"), ramy) << "the frames keep their own";
  for (const char* inny : {"Num_Key_Ta.dat", "Num_Key_Po.dat"}) EXPECT_FALSE(std::filesystem::exists(bin / inny));

  // The keys at once. The short menu offers no isolines: the key 1 does
  // nothing; in the full menu it shows the isolines, the key 0 the map.
  klawisz('1');
  EXPECT_FALSE(P().Mom.Pozycja("WarstwiceMom")->Checked());
  EXPECT_TRUE(P().Mom.Pozycja("MapyMom")->Checked());
  PelneMenu();
  f.SpeedButtonMomenty.Click();  // the menu as it is offered now
  klawisz('1');
  EXPECT_TRUE(P().Mom.Pozycja("WarstwiceMom")->Checked());
  EXPECT_FALSE(P().Mom.Pozycja("MapyMom")->Checked());
  klawisz('0');
  EXPECT_TRUE(P().Mom.Pozycja("MapyMom")->Checked());
  EXPECT_FALSE(P().Mom.Pozycja("WarstwiceMom")->Checked());
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

}  // namespace
}  // namespace qd6::droga
