// The load list of a timber member under the Polish code, built from a
// hand-made state: a permanent case of class "Stałe" and a variable one of
// class "Średniotrwałe". The Polish timber form has no name column; its
// class words stand right-aligned with the numbers, its attribute words
// left-aligned, and only the attribute heading stands at the left of its
// column. With characteristic values both factors read "1,0".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "results/listy/listy_obciazen_wymiaru.h"

namespace qd6::wyniki::test {
namespace {

TEST(ListaObciazenDrewnaPNB, ClassWordsRightAlignedAndOnlyTheAttributeHeadingAtTheLeft) {
  Wyniki w;
  w.NaglowekZadania.MiejscaListy = 2;
  w.Menu.UkladOsiEN = false;
  w.Menu.ObliczenObw = false;
  TSchematObciazen g{}, q{};
  g.Nazwa.Ustaw("Ciężar");
  g.Atrybut = 1;
  g.KlasaTrwania = 0;
  q.Nazwa.Ustaw("Użytkowe");
  q.Atrybut = 2;
  q.KlasaTrwania = 2;
  w.SchematyWariantow = {g, q};
  w.AtrybutyWariantow = {1, 2};
  w.MnoznikiDynamiczne = {1, 0.5};
  TLista l;
  BudujListeObciazenWymiaru(w, {{1, 1.1, 0.9}, {2, 1.3, 0}}, {}, false, true, l);
  ASSERT_EQ(l.LiczbaKolumn, 6);
  const std::vector<std::string> naglowki(l.Naglowki.begin(), l.Naglowki.begin() + 6);
  EXPECT_EQ(naglowki, (std::vector<std::string>{"Nr", " Klasa", " Obc(+)", " Obc(-)", " Udz.", " Atrybut"}));
  const std::vector<ui::Alignment> wyrownanie(l.WyrownanieNaglowkow.begin(), l.WyrownanieNaglowkow.begin() + 6);
  EXPECT_EQ(wyrownanie, (std::vector<ui::Alignment>{ui::taCenter, ui::taCenter, ui::taCenter, ui::taCenter,
                                                    ui::taCenter, ui::taLeftJustify}));
  ASSERT_EQ(l.Max.size(), 2u);
  const std::string& a = l.Max[0];
  const std::string& b = l.Max[1];
  const std::size_t stale = a.find("Stałe"), srednie = b.find("Średniotrwałe");
  ASSERT_NE(stale, std::string::npos) << a;
  ASSERT_NE(srednie, std::string::npos) << b;
  // The words end in one column (their UTF-8 byte counts differ by the
  // two-byte letters: "Stałe" 6 bytes in 5 letters, "Średniotrwałe" 15 in 13).
  EXPECT_EQ(stale + 6 - 1, srednie + 15 - 2) << a << "\n" << b;
  // Both factors "1,0"; the attribute words start at one column (one
  // two-byte letter more before it in the second line).
  EXPECT_NE(a.find("1,0"), std::string::npos) << a;
  EXPECT_EQ(a.find("Stały") + 1, b.find("Zmienny")) << a << "\n" << b;
}

}  // namespace
}  // namespace qd6::wyniki::test
