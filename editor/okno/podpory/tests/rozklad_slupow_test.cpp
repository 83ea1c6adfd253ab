// Dividing lines of a distributed plate load from the column nodes: the
// 2 × 2 m plate of the fixture on columns at (0, 0) and (2, 2), its
// pressure case distributed. "Podział liniami" with no coordinate
// read-outs asks "Odczytać współrzędne węzlów" / "podpartych na słupach?";
// "Tak" reads out the two column nodes and shows the dialog again with
// their coordinates as the lines, x "0;2;" and y "0;2;" (as values are
// written), the way of
// choosing fixed. A plate without column supports says "W modelu nie ma
// słupów" and stays in the dialog.
#include <string>

#include "common/liczby.h"

#include "editor/okno/okno_dane.h"
#include "editor/okno/obciazenia/rozklad_okna.h"
#include "editor/okno/podpory/tests/okno_podpor_test.h"
#include "ui/aplikacja.h"

namespace qd6::edytor::test {
namespace {

class RozkladSlupow : public PlytaNaSlupach {
 protected:
  // Supports of type 1 at the nodes (0, 0) and (2, 2), of kind `rodzaj`.
  void Slupy(TRodzajPodpory rodzaj) {
    Edytor& e = E();
    TTypPodpory t{};
    t.Rodzaj = rodzaj;
    for (auto& k : t.Stopnie) k = 1;
    ASSERT_EQ(e.Pliki().TYP.ZapiszWszystkie(std::vector<TTypPodpory>{t}), StanPliku::Ok);
    std::vector<TPodpora> pod;
    for (std::int32_t w = 1; w <= e.LiczbaWezlow(); ++w) {
      const TWezel& p = e.WspolrzedneWezlow[w - 1];
      if ((p.x == 0 && p.y == 0) || (p.x == 2 && p.y == 2)) {
        TPodpora s{};
        s.Wezel = w, s.Typ = 1;
        for (auto& k : s.Stopnie) k = 1;
        pod.push_back(s);
      }
    }
    ASSERT_EQ(pod.size(), 2u);
    ASSERT_EQ(e.Pliki().POD.ZapiszWszystkie(pod), StanPliku::Ok);
    e.Naglowek().LiczbaPodpor = 2;
    ASSERT_TRUE(ZapiszNaglowekZadania(StanEdytora()));
  }
};

TEST_F(RozkladSlupow, ColumnNodesGiveTheDividingLines) {
  ASSERT_NO_FATAL_FAILURE(Slupy(TRodzajPodpory::Slup));
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  f.SpeedButtonMenu.SetDown(true);
  int dialogi = 0;
  std::string x, y;
  bool zablokowany = false, linie = false;
  odpowiedzi_ = {false};  // "Tak" to the question
  ui::App().ModalHandler = [&](ui::Form& d) {
    auto* w = dynamic_cast<TFormWybierzZmienne*>(&d);
    if (!w) return;
    if (++dialogi == 1) {
      w->RadioButtonLinie.SetChecked(true);
      return;
    }
    x = w->EditX.Text(), y = w->EditY.Text();
    zablokowany = !w->GroupBoxSposob.Enabled();
    linie = w->RadioButtonLinie.Checked();
    w->SpeedButtonAnuluj.Click();
  };
  f.PopupMenuObc.OnPopup(&f.PopupMenuObc);
  ui::MenuItem* rozloz = f.PopupMenuObc.Find("RozlozSchemat1");
  ASSERT_NE(rozloz, nullptr);
  rozloz->Click();
  ui::App().ModalHandler = nullptr;
  EXPECT_TRUE(BylKomunikat("Odczytać współrzędne węzlów"));
  EXPECT_EQ(dialogi, 2);
  // 0 and 2 m as the editor writes values.
  const std::string oczekiwane = FormatujWartosc(StanEdytora().Liczby, 0, 4, 4, 0.0) + ";" + FormatujWartosc(StanEdytora().Liczby, 0, 4, 4, 2.0) + ";";
  EXPECT_EQ(x, oczekiwane);
  EXPECT_EQ(y, oczekiwane);
  EXPECT_TRUE(zablokowany);
  EXPECT_TRUE(linie);
  EXPECT_FALSE(f.Rozklad->RozkladWToku);
}

TEST_F(RozkladSlupow, WithoutColumnsTheDialogStays) {
  ASSERT_NO_FATAL_FAILURE(Slupy(TRodzajPodpory::Sztywna));
  TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
  f.SetVisible(true);
  f.SpeedButtonMenu.SetDown(true);
  int dialogi = 0;
  odpowiedzi_ = {false};
  ui::App().ModalHandler = [&](ui::Form& d) {
    auto* w = dynamic_cast<TFormWybierzZmienne*>(&d);
    if (!w) return;
    ++dialogi;
    w->RadioButtonLinie.SetChecked(true);
    EXPECT_NE(w->GetModalResult(), ui::mrRetry);
    w->SpeedButtonAnuluj.Click();
  };
  f.PopupMenuObc.OnPopup(&f.PopupMenuObc);
  f.PopupMenuObc.Find("RozlozSchemat1")->Click();
  ui::App().ModalHandler = nullptr;
  EXPECT_TRUE(BylKomunikat("W modelu nie ma słupów"));
  EXPECT_EQ(dialogi, 1);
}

}  // namespace
}  // namespace qd6::edytor::test
