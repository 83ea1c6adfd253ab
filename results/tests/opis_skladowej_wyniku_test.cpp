// The label of the envelope's leading component, case by case: the first
// shown layer (deflections, bar forces, plate moments, membrane forces,
// surface stresses, reactions) whose leading code is set names it; a
// variant, or no shown layer with a code, has none.
#include <gtest/gtest.h>

#include <string>

#include "results/opis_wariantu.h"
#include "zadanie_testowe.h"

namespace qd6::wyniki {
namespace {

struct PrzypadekWiodacej {
  const char* nazwa;
  void (*ustaw)(Wyniki&);
  const char* opis;
};

const PrzypadekWiodacej kPrzypadkiWiodacej[] = {
    {"UgieciaZ",
     [](Wyniki& w) {
       w.Warstwa.Ugiecia = true;
       BajtNaglowka(w.NaglowekZadania, OgWiodacaPrzemieszczen) = 3;
     },
     " Wiodąca: Przemieszczenia Z "},
    {"SilaTnacaPretow",
     [](Wyniki& w) {
       w.Warstwa.SilyPretow = true;
       BajtNaglowka(w.NaglowekZadania, OgWiodacaSilPretow) = 3;
     },
     " Wiodąca: Siła tnąca Vz` "},
    // A space frame with the EN names of the bar axes: Vy and Vz change
    // places, and the exchanged Vy has no trailing blank.
    {"SilaTnacaPretowEN",
     [](Wyniki& w) {
       w.NaglowekZadania.TypModelu = 6;
       w.Menu.UkladOsiEN = true;
       w.Warstwa.SilyPretow = true;
       BajtNaglowka(w.NaglowekZadania, OgWiodacaSilPretow) = 3;
     },
     " Wiodąca: Siła tnąca Vy`"},
    {"MomentPlyty",
     [](Wyniki& w) {
       w.Warstwa.MomentyPlyt = true;
       BajtNaglowka(w.NaglowekZadania, OgWiodacaMomentow) = 6;
     },
     " Wiodąca: Siła nS"},
    {"SilaTarczowa",
     [](Wyniki& w) {
       w.Warstwa.SilyTarczowe = true;
       BajtNaglowka(w.NaglowekZadania, OgWiodacaSilTarczowych) = 4;
     },
     " Wiodąca: Moment mx` "},
    {"NaprezenieBezNazwy",
     [](Wyniki& w) {
       w.Warstwa.NaprezeniaPowierzchni = true;
       BajtNaglowka(w.NaglowekZadania, OgWiodacaNaprezen) = 5;
     },
     " Wiodąca: "},
    // Deflections shown without a code: the reactions' code speaks.
    {"PierwszaWarstwaZKodem",
     [](Wyniki& w) {
       w.Warstwa.Ugiecia = w.Warstwa.Reakcje = true;
       BajtNaglowka(w.NaglowekZadania, OgWiodacaReakcji) = 4;
     },
     " Wiodąca: Moment wokół X "},
    // A code of a layer not shown says nothing.
    {"WarstwaNiepokazana",
     [](Wyniki& w) {
       w.Warstwa.Reakcje = true;
       BajtNaglowka(w.NaglowekZadania, OgWiodacaPrzemieszczen) = 1;
     },
     ""},
    {"Wariant",
     [](Wyniki& w) {
       w.BiezacyWariant = 1;
       w.Warstwa.Ugiecia = true;
       BajtNaglowka(w.NaglowekZadania, OgWiodacaPrzemieszczen) = 3;
     },
     ""},
};

class OpisSkladowejWynikuTest : public testy::ZadanieWynikow,
                                public ::testing::WithParamInterface<PrzypadekWiodacej> {};

TEST_P(OpisSkladowejWynikuTest, NazywaWiodacaPierwszejWarstwy) {
  Wyniki& w = Stan();
  w.BiezacyWariant = 0;
  w.NaglowekZadania.TypModelu = 3;
  GetParam().ustaw(w);
  EXPECT_EQ(OpisSkladowejWyniku(w), GetParam().opis);
}

INSTANTIATE_TEST_SUITE_P(Warstwy, OpisSkladowejWynikuTest, ::testing::ValuesIn(kPrzypadkiWiodacej),
                         [](const auto& i) { return std::string(i.param.nazwa); });

}  // namespace
}  // namespace qd6::wyniki
