// "Ugięcia od skurczu" in real widgets on Qt's offscreen platform: the
// values typed with real key events and Enter kept within their ranges,
// the humidity of an outside element, the task name cleaned of blanks,
// points and commas, an existing task replaced only when the user agrees,
// and the settings record OK leaves read back field by field.
#include <filesystem>
#include <fstream>

#include "results/design/zelbet_plyt/zelbet_plyt_dialog_skurcz.h"
#include "results/tests/zadanie_qt.h"
#include "zelbet_plyt_zadanie.h"

namespace qd6::wyniki::testy {
namespace {

using UgieciaOdSkurczuQt = ZadanieQt<ZadanieZelbetowe>;

// The start values of the dialog beside the variant.
void SprawdzWartosciPoczatkoweSkurczu(const TFormUgSkurcz& f, const std::string& zadanie) {
  EXPECT_TRUE(f.RadioButtonWew.Checked());
  EXPECT_EQ(f.EditRH.Text(), "40%");
  EXPECT_EQ(f.EditTs.Text(), "5 dni");
  EXPECT_EQ(f.EditT.Text(), "25500 dni");
  EXPECT_EQ(f.EditOpis.Text(), "Ugięcia od skurczu");
  EXPECT_EQ(f.EditZadanie.Text(), zadanie + "_Sk");
}

TEST_F(UgieciaOdSkurczuQt, DaneZadaniaZKlawiaturyIOK) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  // Two load cases, the second marked for serviceability: it is offered.
  std::vector<TSchematObciazen> war(2, TSchematObciazen{});
  war[0].Nazwa.Ustaw("Ciężar");
  war[1].Nazwa.Ustaw("Użytkowe");
  war[1].Rysy = 1;
  Zadanie(9, 2, 1, 1.0, 0.2, war, {{Sily{}, Sily{}}, {Sily{}, Sily{}}});
  wiadomosci.clear();
  const std::string zadanie = (folder_ / "T").string();
  TFormUgSkurcz f(Stan(), zadanie, {});
  f.SetVisible(true);
  ui::App().ProcessMessages();
  EXPECT_EQ(f.Caption(), "Ugięcia od skurczu");
  ASSERT_EQ(f.ComboBoxWar.Items().Count(), 2);
  EXPECT_EQ(f.ComboBoxWar.Items()[1], "2.Użytkowe");
  EXPECT_EQ(f.ComboBoxWar.ItemIndex(), 1);
  EXPECT_FALSE(f.SpeedButtonLista.Enabled()) << "a load case has no components";
  SprawdzWartosciPoczatkoweSkurczu(f, zadanie);

  // Typed and ended with Enter: the end of curing at most 14 days; the
  // age considered not below it; the humidity at most 100 %; letters are
  // not taken by the number boxes.
  struct Pole {
    ui::Edit& pole;
    const char* wpis;
    const char* wynik;
  } pola[] = {{f.EditTs, "20", "14 dni"}, {f.EditT, "3", "14 dni"}, {f.EditT, "9000", "9000 dni"},
              {f.EditRH, "150", "100%"},  {f.EditRH, "6x5", "65%"}};
  for (const Pole& p : pola) {
    p.pole.SetText("");
    Wpisz(ui::qt::WidgetOf(p.pole), p.wpis);
    ui::App().ProcessMessages();
    EXPECT_EQ(p.pole.Text(), p.wynik) << p.wpis;
    EXPECT_FALSE(f.LabelEnter.Visible());
  }
  // "Zewnątrz" puts 80 % in; the age's arrow steps 30 days.
  Kliknij(ui::qt::WidgetOf(f.RadioButtonZew));
  ui::App().ProcessMessages();
  EXPECT_EQ(f.EditRH.Text(), "80%");
  f.UpDownT.UserClick(ui::btNext);
  EXPECT_EQ(f.EditT.Text(), "9030 dni");

  // A name with blanks, points and commas, of a task that exists: "Nie"
  // keeps the dialog open and the task's files; "Tak" removes them and OK
  // closes the dialog with the record filled.
  const std::string nazwa = (folder_ / "moje zad.1,a").string();
  const std::string czysta = (folder_ / "moje_zad_1_a").string();
  for (const char* roz : {".BMP", ".OGL", ".ZBP"}) std::ofstream(czysta + roz) << "x";
  f.EditZadanie.SetText(nazwa);
  odpowiedzTak = false;
  Kliknij(ui::qt::WidgetOf(f.ButtonOK));
  ui::App().ProcessMessages();
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].tekst, "Takie zadanie już jest");
  EXPECT_EQ(wiadomosci[0].linia2, "Podstawić na nowo?");
  EXPECT_EQ(f.GetModalResult(), 0);
  EXPECT_TRUE(std::filesystem::exists(czysta + ".OGL"));
  odpowiedzTak = true;
  Kliknij(ui::qt::WidgetOf(f.ButtonOK));
  ui::App().ProcessMessages();
  EXPECT_EQ(f.GetModalResult(), ui::mrOk);
  for (const char* roz : {".BMP", ".OGL", ".ZBP"}) EXPECT_FALSE(std::filesystem::exists(czysta + roz)) << roz;
  EXPECT_TRUE(std::filesystem::exists(Sciezka("PLS"))) << "the current task's files stay";

  const TUstawieniaSkurczu& d = f.DaneUgiecSkurczu;
  EXPECT_EQ(d.OpisZadania.Tekst(), "Ugięcia od skurczu");
  EXPECT_EQ(d.NazwaZadania.Tekst(), czysta);
  EXPECT_EQ(d.WariantUgiec, 2);
  EXPECT_EQ(d.Wilgotnosc, 80);
  EXPECT_EQ(d.WiekBetonu, 9030);
  EXPECT_EQ(d.PoczatekWysychania, 14);
  EXPECT_EQ(d.KoniecPielegnacji, 14);
}

// No load case marked for serviceability: the choice starts empty and OK
// asks for a variant instead of closing (the run takes one variant's
// moments). The settings of the shrinkage task proposed before, its .USK,
// are offered again: the variant, an outside humidity of 60 %, the ages and
// the description, with "Przywróć domyślne", which brings back the start
// values and hides itself; the task's .USK stays as it was.
TEST_F(UgieciaOdSkurczuQt, BezWariantuIZapisaneUstawienia) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  std::vector<TSchematObciazen> war(2, TSchematObciazen{});
  war[0].Nazwa.Ustaw("Ciężar");
  war[1].Nazwa.Ustaw("Użytkowe");
  Zadanie(9, 2, 1, 1.0, 0.2, war, {{Sily{}, Sily{}}, {Sily{}, Sily{}}});
  const std::string zadanie = (folder_ / "T").string();
  {
    wiadomosci.clear();
    TFormUgSkurcz f(Stan(), zadanie, {});
    f.SetVisible(true);
    ui::App().ProcessMessages();
    EXPECT_EQ(f.ComboBoxWar.ItemIndex(), -1);
    EXPECT_FALSE(f.SpeedButtonDomyslne.Visible());
    Kliknij(ui::qt::WidgetOf(f.ButtonOK));
    ui::App().ProcessMessages();
    ASSERT_EQ(wiadomosci.size(), 1u);
    EXPECT_EQ(wiadomosci[0].tekst, "Wybierz wariant przyjęty dla ugięć");
    EXPECT_EQ(f.GetModalResult(), 0);
    // Closed, as a modal dialog is, before it goes.
    f.SetVisible(false);
    ui::App().ProcessMessages();
  }
  TUstawieniaSkurczu u{};
  u.OpisZadania.Ustaw("Skurcz stropu");
  u.WariantUgiec = 2;
  u.Wilgotnosc = 60;
  u.WiekBetonu = 1000;
  u.PoczatekWysychania = u.KoniecPielegnacji = 7;
  const std::string usk = zadanie + "_Sk.USK";
  ASSERT_EQ(PlikZadania(usk, sizeof u).ZapiszWszystkie(std::vector<TUstawieniaSkurczu>{u}), StanPliku::Ok);
  const auto bajty = std::filesystem::file_size(usk);
  TFormUgSkurcz f(Stan(), zadanie, {});
  f.SetVisible(true);
  ui::App().ProcessMessages();
  EXPECT_EQ(f.ComboBoxWar.ItemIndex(), 1);
  EXPECT_TRUE(f.RadioButtonZew.Checked());
  EXPECT_EQ(f.EditRH.Text(), "60%");
  EXPECT_EQ(f.EditTs.Text(), "7 dni");
  EXPECT_EQ(f.EditT.Text(), "1000 dni");
  EXPECT_EQ(f.EditOpis.Text(), "Skurcz stropu");
  ASSERT_TRUE(f.SpeedButtonDomyslne.Visible());
  Kliknij(ui::qt::WidgetOf(f.SpeedButtonDomyslne));
  ui::App().ProcessMessages();
  EXPECT_FALSE(f.SpeedButtonDomyslne.Visible());
  EXPECT_EQ(f.ComboBoxWar.ItemIndex(), -1);
  SprawdzWartosciPoczatkoweSkurczu(f, zadanie);
  EXPECT_EQ(std::filesystem::file_size(usk), bajty);
  f.SetVisible(false);
  ui::App().ProcessMessages();
}

}  // namespace
}  // namespace qd6::wyniki::testy
