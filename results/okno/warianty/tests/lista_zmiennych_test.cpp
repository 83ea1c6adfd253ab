// "War.ekstremal." of the displacement read-out when the envelope chooses
// among variants of one attribute (here the variable ones): the portal
// frame of the list tests with its weight as the permanent case and twice
// again as the variable cases "Q1" (factors 1.1 unfavourable, 0.9
// favourable) and "Q2" (1.35 and 1.0), solved by the real editor and
// solver; the envelope takes design values, each by the factor of its
// sign. At the left corner (0, 0, 3) the beam, in compression under the
// 3.6 kN thrust, draws the corner towards the middle (+X, half its
// shortening N L / 2EA = 0.003 mm): the greatest X is 1.35 times it (Q2,
// variant 3), the least 1.1 times (Q1, variant 2); a component that goes
// the other way (the corner sinks) has them the other way round.
#include <cmath>
#include <fstream>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "common/naglowek_zadania.h"
#include "editor/okno/przyklad/rama_przykladowa.h"
#include "results/okno/menu_ugiec_okna.h"
#include "results/listy/lista_zmiennych.h"
#include "results/listy/odczyty.h"
#include "results/okno/tests/listy_testowe.h"
#include "results/okno/tests/porady_listy.h"

namespace qd6::wyniki::test {
namespace {

class ListaZmiennych : public Listy {
 protected:
  void SetUp() override {
    Listy::SetUp();
    const bool ok = RozwiazZadanie(folder_, "Dwa", [](const std::string& f, const std::string& n) {
      if (!edytor::przyklad::ZapiszRamePortalowa(f, n)) return false;
      const std::string baza = (std::filesystem::path(f) / n).string();
      std::vector<TSchematObciazen> war;
      PlikZadania plikWar(baza + ".WAR", sizeof(TSchematObciazen));
      if (plikWar.CzytajWszystkie(war) != StanPliku::Ok || war.empty()) return false;
      war.resize(1);
      war[0].Nazwa.Ustaw("Ciężar");
      war[0].Atrybut = AtrStaly;
      for (const auto& [nazwa, plus, minus] : {std::tuple{"Q1", 1.1f, 0.9f}, std::tuple{"Q2", 1.35f, 1.0f}}) {
        TSchematObciazen q = war[0];
        q.Nazwa.Ustaw(nazwa);
        q.Atrybut = AtrZmienny;
        q.Mnoznik[0] = plus;
        q.Mnoznik[1] = minus;
        war.push_back(q);
      }
      PlikZadania ogl(baza + ".OGL", sizeof(TNaglowekZadania));
      TNaglowekZadania h{};
      if (CzytajNaglowekZadania(ogl, h) != StanPliku::Ok) return false;
      h.LiczbaSchematow = 3;
      return ZapiszNaglowekZadania(ogl, h) == StanPliku::Ok && plikWar.ZapiszWszystkie(war) == StanPliku::Ok;
    });
    ASSERT_TRUE(ok) << "the editor and the solver did not solve the task";
    ::setenv("QD6_REGISTRY", (folder_ / "registry.ini").c_str(), 1);
  }
};

TEST_F(ListaZmiennych, ExtremesOfTheCornerNameTheirVariants) {
  auto f = Otworz("Dwa");
  f->SpeedButtonUgiecia.Click();
  f->SpeedButtonObwiednia.Click();
  // The envelope chooses among the variable variants.
  Wyniki& w = Stan();
  w.Menu.AutomatEN = w.Menu.WyborKombEN = w.Menu.SumujObw = false;
  w.Menu.WyborObw = true;
  w.AtrybutWyboru = AtrZmienny;
  w.Menu.ObliczenObw = true;
  w.Menu.CharakterObw = false;
  ASSERT_TRUE(w.Menu.RazemObw);
  ASSERT_EQ(w.BiezacyWariant, 0);
  if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  PlikPoradList(w, folder_);
  int dialogi = 0;
  obslugaOkna = [&](ui::Form& form) {
    if (auto* d = dynamic_cast<TFormOdczytU*>(&form)) {
      ++dialogi;
      EXPECT_TRUE(d->RadioButtonZmienne.Visible());
      EXPECT_EQ(d->RadioButtonZmienne.Caption(), "War.ekstremal.");
      d->RadioButtonZmienne.SetChecked(true);
      d->ButtonOK.Click();
      return;
    }
    EXPECT_EQ(form.Caption(), "Numery wariantów zmiennych (MAX/MIN)");
    if (auto* l = dynamic_cast<TFormListy*>(&form)) {
      EXPECT_EQ(PoradyListy(*l), std::vector<std::string>{"Porada: Obwiednia/Wybór ze stałych/Ekstrema"}); }
    ZapiszListe(form, "zmienne");
  };
  f->MenuUgiec->OdczytyUgiec.Click();
  ASSERT_EQ(dialogi, 1);
  // A small window round the left corner.
  std::size_t naroze = w.WspolrzedneWezlow.size();
  for (std::size_t i = 0; i < w.WspolrzedneWezlow.size(); ++i)
    if (std::fabs(w.WspolrzedneWezlow[i][0]) < 1e-9 && std::fabs(w.WspolrzedneWezlow[i][2] - 3) < 1e-9) naroze = i;
  ASSERT_LT(naroze, w.WspolrzedneWezlow.size());
  const ui::TPoint p = w.Rysunek.PunktyEkranu.at(naroze);
  f->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, p.X - 4, p.Y - 4);
  f->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, p.X + 4, p.Y + 4);
  ASSERT_EQ(otwarteListy, 1);
  const ListaZPliku l = Czytaj("zmienne.TXT");
  EXPECT_EQ(l.naglowki, (std::vector<std::string>{"Nr", "Obc(+)", "Obc(-)", "Udz."}));
  // The maximum lines, "Minimum", the headings, the minimum lines.
  std::vector<std::vector<std::string>> maks, min;
  bool minimum = false;
  for (const auto& r : l.wiersze) {
    if (r == std::vector<std::string>{"Minimum"}) minimum = true;
    else if (r.size() == 5u && r[0] != "Nr") (minimum ? min : maks).push_back(r);
  }
  ASSERT_FALSE(maks.empty());
  ASSERT_EQ(maks.size(), min.size());
  EXPECT_EQ(maks[0][0], "fX");
  EXPECT_EQ(maks[0][1], "3");
  EXPECT_EQ(min[0][1], "2");
  // The unfavourable factor of each variant's line.
  EXPECT_NEAR(Liczba(maks[0][2]), 1.35, 1e-6);
  EXPECT_NEAR(Liczba(min[0][2]), 1.1, 1e-6);
  for (std::size_t i = 0; i < maks.size(); ++i) {
    SCOPED_TRACE(maks[i][0]);
    EXPECT_EQ(min[i][0], maks[i][0]);
    EXPECT_EQ(std::set<std::string>({maks[i][1], min[i][1]}), (std::set<std::string>{"2", "3"}));
  }
}

// A structure that changes between the three cases (a .ZMB beside the
// task): the deflection layer writes "Zmienna struktura" near the top of
// the picture. The note ends 5 pixels left of the picture's right edge,
// less the component panel's width while that panel shows; the panel's
// width counts twice then, once as the panel at the right of the picture
// and once more for the note. Without the panel nothing is taken off.
TEST_F(ListaZmiennych, VariableStructureNoteOnTheDeflectionLayer) {
  {
    std::ofstream zmb(folder_ / "Dwa.ZMB", std::ios::binary);
    zmb.put('\0');
  }
  auto f = Otworz("Dwa");
  f->SpeedButtonUgiecia.Click();
  Wyniki& w = Stan();
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f->PaintBoxSzkic.Canvas());
  auto napis = [&]() -> const ui::DrawOp* {
    c.Clear();
    f->PaintBoxSzkicPaint();
    const ui::DrawOp* n = nullptr;
    for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::TextOut))
      if (op->Text == "Zmienna struktura") n = op;
    return n;
  };
  ASSERT_TRUE(f->PanelSklad.Visible());
  ASSERT_FALSE(f->PanelPrz.Visible());
  const int panel = f->PanelSklad.Width();
  ASSERT_GT(panel, 0);
  for (const bool zPanelem : {true, false}) {
    SCOPED_TRACE(zPanelem);
    f->PanelSklad.SetVisible(zPanelem);
    const ui::DrawOp* n = napis();
    ASSERT_NE(n, nullptr) << c.Listing();
    EXPECT_LT(n->Points.at(0).Y, w.Rysunek.GornyMargines + 40);
    c.Font = n->Font;
    const int koniec = n->Points.at(0).X + c.TextWidth("Zmienna struktura");
    EXPECT_EQ(koniec, w.Rysunek.LewyMargines + w.Rysunek.SzerokoscRysunku - (zPanelem ? 2 * panel : 0) - 5);
  }
  // The envelope of the cases too.
  f->SpeedButtonObwiednia.Click();
  ASSERT_EQ(w.BiezacyWariant, 0);
  EXPECT_NE(napis(), nullptr) << c.Listing();
}

// The same file beside a task of a single load case changes nothing from
// case to case: the deflection layer writes no note.
TEST_F(ListaZmiennych, SingleLoadCaseWritesNoVariableStructureNote) {
  Rozwiazana();
  {
    std::ofstream zmb(folder_ / "Rama.ZMB", std::ios::binary);
    zmb.put('\0');
  }
  auto f = Otworz("Rama");
  ASSERT_TRUE(std::filesystem::exists(folder_ / "Rama.ZMB"));
  ASSERT_EQ(Stan().NaglowekZadania.LiczbaSchematow, 1);
  f->SpeedButtonUgiecia.Click();
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f->PaintBoxSzkic.Canvas());
  c.Clear();
  f->PaintBoxSzkicPaint();
  ASSERT_FALSE(c.OfKind(ui::DrawKind::TextOut).empty());
  for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::TextOut)) EXPECT_NE(op->Text, "Zmienna struktura");
}

}  // namespace
}  // namespace qd6::wyniki::test
