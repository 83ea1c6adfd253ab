// The summary and interval dialogs of steel design in real widgets on Qt's
// offscreen platform, after members of the portal frame were designed
// through the whole road: the analyses listed, one shown with a real click
// on its row and on "Lista", a column unticked by a click and OK clicked;
// the interval typed with real keys. What the dialogs show and give is
// compared with the design reports and the result dialog of the members.
#include <QListWidget>

#include "common/bufor_listy.h"
#include "results/design/stal/stal_forma_male.h"
#include "results/design/stal/stal_forma_zestawienie.h"
#include "results/design/stal/stal_zestawienie.h"
#include "results/design/wymiarowanie/wymiarowanie_wspolne.h"
#include "results/tests/zadanie_qt.h"
#include "stal_zadanie.h"

namespace qd6::wyniki::testy {
namespace {

using DialogiStaliQt = ZadanieQt<DrogaStali>;

// The right column (HEB 200) and the beam (IPE 300) designed and saved as
// the list window saves them; the summary lists both analyses by their
// titles. A click on the second row enables "Lista", whose click shows the
// beam's saved report in the summary window: the lines of its design
// report. "Masa elementu" unticked by a click leaves the mass column empty;
// the other columns carry the utilisations the result dialogs showed.
TEST_F(DialogiStaliQt, ZestawienieListujeZapisaneRaporty) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  ASSERT_NO_FATAL_FAILURE(Portal());
  ASSERT_NO_FATAL_FAILURE(Wymiaruj({3}));
  ASSERT_TRUE(DopiszAnalize(Plik("WST"), raport));
  const std::string slup = element;
  ASSERT_NO_FATAL_FAILURE(Wymiaruj({2}));
  ASSERT_TRUE(DopiszAnalize(Plik("WST"), raport));
  const std::vector<std::string> raportRygla = raport;
  const std::string rygiel = element, rygielPrzekroj = przekroj;

  std::vector<std::string> wiersze, pokazany;
  std::string naglowekListy;
  Stan().Stal.Okno.PokazListeRaportu = [&](const std::string& naglowek, int) {
    naglowekListy = naglowek;
    pokazany = Stan().BuforListy.Linie;
    return static_cast<int>(ui::mrOk);
  };
  bool listaPrzedKliknieciem = true;
  Akcja<TFormProfilStali>("TFormProfilStali", [&](TFormProfilStali& d) {
    auto* lista = qobject_cast<QListWidget*>(ui::qt::WidgetOf(d.CheckListBox));
    ASSERT_NE(lista, nullptr);
    for (int i = 0; i < lista->count(); ++i) {
      wiersze.push_back(lista->item(i)->text().toStdString());
      EXPECT_EQ(lista->item(i)->checkState(), Qt::Checked);
    }
    listaPrzedKliknieciem = ui::qt::WidgetOf(d.SpeedButtonLista)->isEnabled();
    ASSERT_EQ(lista->count(), 2);
    Kliknij(lista->viewport(), QPointF(lista->visualItemRect(lista->item(1)).center()));
    ui::App().ProcessMessages();
    EXPECT_EQ(d.CheckListBox.ItemIndex(), 1);
    EXPECT_TRUE(ui::qt::WidgetOf(d.SpeedButtonLista)->isEnabled());
    Klik(d.SpeedButtonLista);
    Klik(d.CheckBoxMasa);
    EXPECT_FALSE(d.CheckBoxMasa.Checked());
    Klik(d.ButtonOK);
  });
  std::vector<TWierszZestawieniaStali> zestawienie;
  Stan().Stal.Okno.PokazZestawienieStali = [&](const std::string&) { zestawienie = Stan().Stal.ZestawienieStaliWiersze; };
  ZestawienieStali(Stan());

  EXPECT_EQ(wiersze, (std::vector<std::string>{"1.Słup (HEB 200)  ", "2.Rygiel (IPE 300)  "}));
  EXPECT_FALSE(listaPrzedKliknieciem) << "\"Lista\" waits for a row";
  EXPECT_EQ(naglowekListy, "Wymiarowanie stalowego elementu");
  EXPECT_EQ(pokazany, raportRygla);
  ASSERT_EQ(zestawienie.size(), 2u);
  EXPECT_EQ(F(Stan(), 2, zestawienie[0].WytezenieElementu), slup);
  EXPECT_EQ(F(Stan(), 2, zestawienie[1].WytezenieElementu), rygiel);
  EXPECT_EQ(F(Stan(), 2, zestawienie[1].WytezeniePrzekroju), rygielPrzekroj);
  EXPECT_DOUBLE_EQ(zestawienie[0].Masa, 0);
  EXPECT_DOUBLE_EQ(zestawienie[1].Masa, 0);
  EXPECT_FALSE(Stan().Stal.KolumnyZestawienia[4]) << "the columns are kept for the run";
  EXPECT_TRUE(Stan().Stal.KolumnyZestawienia[3]);
}

// "Przedział nośności" over the right column's utilisation as the design
// found it (taken as the largest): the field "od" shows it as the result
// dialog did; the intervals that lie above it are hidden. "od" ticked with a
// click, 0,5 typed with real keys into the upper bound, 0,2 into the lower
// one, and OK clicked: the interval is (0,5; 0,2).
TEST_F(DialogiStaliQt, PrzedzialNosnosciWpisanyZKlawiatury) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  ASSERT_NO_FATAL_FAILURE(Portal());
  ASSERT_NO_FATAL_FAILURE(Wymiaruj({3}));
  Stan().Stal.MaksymalneWytezenie = Stan().Stal.WytezeniePrzekroju;
  const double maks = Stan().Stal.WytezeniePrzekroju;
  ASSERT_GT(maks, 0.2);
  ASSERT_LT(maks, 0.8);
  std::string od;
  std::vector<bool> widoczne;
  Akcja<TFormPrzedNos>("TFormPrzedNos", [&](TFormPrzedNos& d) {
    od = ui::qt::WidgetOf(d.EditOd)->property("text").toString().toStdString();
    for (ui::RadioButton* r : {&d.RadioButton1, &d.RadioButton2, &d.RadioButton3, &d.RadioButton4, &d.RadioButton5,
                               &d.RadioButton6})
      widoczne.push_back(ui::qt::WidgetOf(*r)->isVisible());
    EXPECT_FALSE(ui::qt::WidgetOf(d.EditOd)->isEnabled());
    // The click on the radio's circle: its caption "od" is short.
    QWidget* od7 = ui::qt::WidgetOf(d.RadioButton7);
    Kliknij(od7, QPointF(6, od7->height() / 2.0));
    ui::App().ProcessMessages();
    EXPECT_TRUE(d.RadioButton7.Checked());
    EXPECT_TRUE(ui::qt::WidgetOf(d.EditOd)->isEnabled());
    d.EditOd.SetText("");
    Wpisz(ui::qt::WidgetOf(d.EditOd), "0,5");
    d.EditDo.SetText("");
    Wpisz(ui::qt::WidgetOf(d.EditDo), "0,2");
    ui::App().ProcessMessages();
    Klik(d.ButtonOK);
  });
  PokazPrzedzialNosnosci(Stan());
  EXPECT_EQ(od, przekroj);
  // The intervals above the largest utilisation stay hidden: with it
  // between 0,2 and 0,8 those down from the one that holds it are shown.
  const int pierwszy = maks > 0.6 ? 2 : maks > 0.4 ? 3 : 4;
  EXPECT_EQ(widoczne.size(), 6u);
  for (int k = 0; k < 6; ++k) EXPECT_EQ(widoczne.at(static_cast<std::size_t>(k)), k >= pierwszy) << "radio " << k + 1;
  EXPECT_DOUBLE_EQ(Stan().Stal.PrzedzialWytezenia[0], 0.5);
  EXPECT_DOUBLE_EQ(Stan().Stal.PrzedzialWytezenia[1], 0.2);
}

}  // namespace
}  // namespace qd6::wyniki::testy
