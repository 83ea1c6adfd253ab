// The support read-outs of the "Podpory" menu in an open window, nodes
// picked by clicks on its sketch and the labels read off the drawing:
// "Odczyt podpór" (what each support is), "Odczyt parametrów" of
// "Nieliniowe" (its non-linear features, file by file), and the marks
// "Odczyt typu" puts at supports given only by their stiffnesses.
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "komunikaty/komunikat_sufler.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/podpory/zarysy_podpor.h"
#include "editor/okno/podpory/dialogi_podpor.h"
#include "editor/okno/podpory/podpory_okna.h"
#include "editor/podpory/podpory.h"
#include "editor/okno/podpory/tests/okno_podpor_test.h"
#include "editor/porady.h"
#include "ui/aplikacja.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

class OdczytyPodpor : public PlytaNaSlupach {
 protected:
  static std::vector<std::string> Napisy(TFormDane& f) { return NapisySzkicu(f); }
  static bool Ma(const std::vector<std::string>& n, const std::string& t) { return JestNapis(n, t); }
  void ZapiszPodpory(const std::vector<TTypPodpory>& typy, const std::vector<TPodpora>& podpory) {
    ASSERT_EQ(E().Pliki().TYP.ZapiszWszystkie(typy), StanPliku::Ok);
    ASSERT_EQ(E().Pliki().POD.ZapiszWszystkie(podpory), StanPliku::Ok);
    E().Naglowek().LiczbaPodpor = static_cast<std::int32_t>(podpory.size());
    ASSERT_TRUE(ZapiszNaglowekZadania(StanEdytora()));
  }
  TPodpora Podpora(double x, double y, std::uint8_t typ, std::initializer_list<int> stopnie) {
    TPodpora p{};
    p.Wezel = Wezel(x, y), p.Typ = typ;
    for (int k : stopnie) p.Stopnie[k] = 1;
    return p;
  }
  static TTypPodpory Typ(TRodzajPodpory rodzaj) {
    TTypPodpory t{};
    t.Rodzaj = rodzaj;
    return t;
  }
};

// Rigid Z and Yy at (0, 0); a column between storeys at (1, 1): round
// 0,3 m of 3 m above, 0,4 x 0,3 m of 3,5 m below; elastic Z at (2, 2),
// whose node has a system turned 30° in plan; a footing of 1,2 x 1,5 m at
// (2, 0). Each label follows the kind, the numbers as given.
TEST_F(OdczytyPodpor, EachPickedSupportSaysWhatItIs) {
  TTypPodpory slup = Typ(kPodporaSlup), fund = Typ(kPodporaFundament);
  slup.GornaWysokosc = 3, slup.GornyWymiarX = 0.3, slup.GornyOkragly = 1;
  slup.DolnaWysokosc = 3.5, slup.DolnyWymiarX = 0.4, slup.DolnyWymiarY = 0.3;
  fund.FundamentX = 1.2, fund.FundamentY = 1.5, fund.ModulC = 20;
  ASSERT_NO_FATAL_FAILURE(ZapiszPodpory({Typ(kPodporaSztywna), slup, Typ(kPodporaPodatna), fund},
                                        {Podpora(0, 0, 1, {2, 4}), Podpora(1, 1, 2, {2, 3, 4}),
                                         Podpora(2, 2, 3, {2}), Podpora(2, 0, 4, {2})}));
  TUkladWezla u{};
  u.Wezel = Wezel(2, 2), u.Rodzaj = RodzajUkladuWezla::Katy, u.KatZ = 30;
  ASSERT_EQ(E().Pliki().KIW.ZapiszWszystkie(std::vector<TUkladWezla>{u}), StanPliku::Ok);

  auto f = OtworzRame(false);
  const std::vector<ui::TPoint> p = E().Widok.PunktyWezlow;
  if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  f->SpeedButtonPodp.Click();
  auto& m = *f->Podpory;
  ASSERT_TRUE(m.OdczytPodpor.Visible());
  m.OdczytPodpor.Click();
  EXPECT_EQ(f->StatusBar1.Panels.at(7).Text, "Odczyt podpór - wybierz węzły");
  for (auto [x, y] : std::vector<std::pair<double, double>>{{0, 0}, {1, 1}, {2, 2}, {2, 0}}) Klik(*f, p.at(Wezel(x, y) - 1));
  f->SpeedButtonZakoncz.Click();

  const std::vector<std::string> n = Napisy(*f);
  for (const char* t : {"Sztywna(Z,Yy)", "SłupG (3/0,3)", "SłupD (3,5/0,4/0,3)", "Podatna (Z)", "Kąt= 30°",
                        "Fundament (1,2/1,5)"})
    EXPECT_TRUE(Ma(n, t)) << t;
  // Only the node with a system of its own gives an angle.
  EXPECT_EQ(std::count_if(n.begin(), n.end(), [](const std::string& t) { return t.rfind("Kąt=", 0) == 0; }), 1);
  // "Pokaż odczyty" of the supports governs these labels too.
  f->SpeedButtonPodp.Click();
  ASSERT_TRUE(m.PokazOdczytyPdp.Visible());
  m.PokazOdczytyPdp.Click();
  EXPECT_FALSE(Ma(Napisy(*f), "Podatna (Z)"));
}

// At (0, 0) a support holding X, Y and Z with an .NPD record: friction
// 0,3 under Z, Z one-sided at 5 kN, X bounded 15/20 kN with gaps 2/3 mm,
// and a curve of Z through 10 kN at 1 mm and 15 kN at 2 mm. At (2, 2) a
// support given by its stiffnesses: Z limited one way at 10 kN, X both
// ways (+4, -6 kN).
TEST_F(OdczytyPodpor, NonLinearReadOutListsEveryFeatureOfItsFiles) {
  ASSERT_NO_FATAL_FAILURE(ZapiszPodpory({Typ(kPodporaSztywna)}, {Podpora(0, 0, 1, {0, 1, 2})}));
  PlikiZadania& pl = E().Pliki();
  TPodporaNieliniowa r{};
  r.Wezel = Wezel(0, 0), r.Obecna = 1, r.SkladowaTarcia = 3, r.WspolczynnikTarcia = 0.3f;
  r.Skladowe[2].Skladowa = 3, r.Skladowe[2].Jednostronna = 1, r.Skladowe[2].GranicaOdrywania = 5;
  TSkladowaPodporyNieliniowej& x = r.Skladowe[0];
  x.Skladowa = 1, x.Ograniczona = 1, x.Nosnosc = 20, x.GranicaOgraniczona = 15;
  x.Szczelina = 1, x.SzczelinaGorna = 2, x.SzczelinaDolna = 3;
  ASSERT_EQ(pl.NPD.ZapiszWszystkie(std::vector<TPodporaNieliniowa>{r}), StanPliku::Ok);
  TZmianaPodporyNieliniowej k{};
  k.Wezel = Wezel(0, 0), k.Skladowa = 3;
  k.Punkty[0] = {1, 10, 10}, k.Punkty[1] = {2, 15, 7.5};
  ASSERT_EQ(pl.ZPD.ZapiszWszystkie(std::vector<TZmianaPodporyNieliniowej>{k}), StanPliku::Ok);
  TOpisPodpory o{};
  o.Wezel = Wezel(2, 2);
  o.Sztywnosci[0] = o.Sztywnosci[2] = 5;
  for (int i = 0; i < 6; ++i) o.GraniceDodatnie[i] = o.GraniceUjemne[i] = -1;
  o.GraniceDodatnie[2] = 10;
  o.GraniceDodatnie[0] = 4, o.GraniceUjemne[0] = 6;
  ASSERT_EQ(pl.PTX.ZapiszWszystkie(std::vector<TOpisPodpory>{o}), StanPliku::Ok);
  E().Naglowek().LiczbaOpisowPodpor = 1;
  ASSERT_TRUE(ZapiszNaglowekZadania(StanEdytora()));

  auto f = OtworzRame(false);
  const std::vector<ui::TPoint> p = E().Widok.PunktyWezlow;
  if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  f->SpeedButtonPodp.Click();
  auto& m = *f->Podpory;
  ASSERT_TRUE(m.NielinioweP.Visible());
  EXPECT_TRUE(m.NielinioweP.Checked());
  ASSERT_TRUE(m.OdczytNielinP.Visible());
  EXPECT_FALSE(m.PokazOdczytyNielinPdp.Visible());
  m.OdczytNielinP.Click();
  EXPECT_EQ(f->StatusBar1.Panels.at(7).Text, "Wybierz podporę");
  for (auto [px, py] : std::vector<std::pair<double, double>>{{0, 0}, {2, 2}}) Klik(*f, p.at(Wezel(px, py) - 1));
  f->SpeedButtonZakoncz.Click();

  const std::vector<std::string> n = Napisy(*f);
  for (const char* t : {"X,Y=0,3Z", "Z.Jstr.(5kN)", "X.Gran.(15/20kN)", "X.Luz (2/3mm)", "Zmienna(Z)", "10kN/1mm",
                        "15kN/2mm", "Z.Jstr.(10kN)", "X.Gran.(6/4 kN)"})
    EXPECT_TRUE(Ma(n, t)) << t;
  f->SpeedButtonPodp.Click();
  ASSERT_TRUE(m.PokazOdczytyNielinPdp.Visible());
  EXPECT_TRUE(m.PokazOdczytyNielinPdp.Checked());
  m.PokazOdczytyNielinPdp.Click();
  EXPECT_FALSE(Ma(Napisy(*f), "Zmienna(Z)"));
}

// While "Odczyt typu" runs, the support given by its stiffnesses at (2, 2)
// has a red square of ±5 pixels; the support of a type at (0, 0) has none;
// after "Zakończ" the square is gone.
TEST_F(OdczytyPodpor, TypeReadOutMarksSupportsGivenByStiffnesses) {
  ASSERT_NO_FATAL_FAILURE(ZapiszPodpory({Typ(kPodporaSztywna)}, {Podpora(0, 0, 1, {2})}));
  TOpisPodpory o{};
  o.Wezel = Wezel(2, 2);
  o.Sztywnosci[2] = -1;
  for (int i = 0; i < 6; ++i) o.GraniceDodatnie[i] = o.GraniceUjemne[i] = -1;
  ASSERT_EQ(E().Pliki().PTX.ZapiszWszystkie(std::vector<TOpisPodpory>{o}), StanPliku::Ok);
  E().Naglowek().LiczbaOpisowPodpor = 1;
  ASSERT_TRUE(ZapiszNaglowekZadania(StanEdytora()));
  auto f = OtworzRame(false);
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f->PaintBoxSzkic.Canvas());
  auto kwadrat = [&](double x, double y) {
    c.Clear();
    f->Przerysuj();
    const ui::TPoint q = E().Widok.PunktyWezlow.at(Wezel(x, y) - 1);
    for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::Rectangle))
      if (op->Pen.Color == E().Rysunek.KolorCzerwony && op->Pen.Width == 3 && op->Rect.Left == q.X - 5 &&
          op->Rect.Top == q.Y - 5 && op->Rect.Right == q.X + 5 && op->Rect.Bottom == q.Y + 5)
        return true;
    return false;
  };
  EXPECT_FALSE(kwadrat(2, 2));
  if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  f->SpeedButtonPodp.Click();
  f->Podpory->OdczytPodp.Click();
  EXPECT_TRUE(kwadrat(2, 2));
  EXPECT_FALSE(kwadrat(0, 0));
  f->SpeedButtonZakoncz.Click();
  EXPECT_FALSE(kwadrat(2, 2));
}

// "Podatne.." placing an elastic Z at (1, 1): while the pick runs the node
// has a blue circle of twice the header's icon size (2 x 4 = 8 pixels)
// round it; "Zakończ" takes it away.
TEST_F(OdczytyPodpor, NodesGivenAnElasticSupportAreCircledWhileThePickRuns) {
  E().Naglowek().IkonyPodpor = 4;
  ASSERT_TRUE(ZapiszNaglowekZadania(StanEdytora()));
  auto f = OtworzRame(false);
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f->PaintBoxSzkic.Canvas());
  const ui::TPoint q = E().Widok.PunktyWezlow.at(Wezel(1, 1) - 1);
  auto kolo = [&] {
    c.Clear();
    f->Przerysuj();
    for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::Ellipse))
      if (op->Pen.Color == E().Rysunek.KolorNiebieski && op->Pen.Width == 3 && op->Rect.Left == q.X - 8 &&
          op->Rect.Top == q.Y - 8 && op->Rect.Right == q.X + 8 && op->Rect.Bottom == q.Y + 8)
        return true;
    return false;
  };
  if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  f->SpeedButtonPodp.Click();
  ASSERT_TRUE(f->Podpory->Podatne.Visible());
  ui::App().ModalHandler = [](ui::Form& d) { dynamic_cast<TFormPodatna&>(d).ButtonOK.Click(); };
  f->Podpory->Podatne.Click();
  ui::App().ModalHandler = nullptr;
  EXPECT_FALSE(kolo());
  Klik(*f, q);
  ASSERT_EQ(E().PodporyWezlow.size(), 1u);
  EXPECT_TRUE(kolo());
  f->SpeedButtonZakoncz.Click();
  EXPECT_FALSE(kolo());
}

// The description row of every kind dialog: "Z" appears with a text and
// clears it; "?" gives the advice of the keyword the dialog is documented
// with (listed here by hand) and hands the focus to OK.
TEST_F(OdczytyPodpor, KindDialogsClearTheDescriptionAndAdviseUnderTheirKeyword) {
  namespace fs = std::filesystem;
  if (!fs::exists(folder_ / "bin" / PlikPorad))
    fs::copy_file(fs::path(QD6_SOURCE_DIR) / "data" / PlikPorad, folder_ / "bin" / PlikPorad);
  auto f = OtworzRame(false);
  std::vector<std::string> okna;
  ui::App().ModalHandler = [&okna](ui::Form& d) {
    if (auto* h = dynamic_cast<TFormHelp*>(&d)) {
      const auto linie = h->ListBoxHelp.Items().Items();
      okna.push_back(h->Caption() + (linie.empty() ? std::string() : ": " + linie.front()));
      h->ButtonOk.Click();
      return;
    }
    d.SetModalResult(ui::mrCancel);
  };
  Edytor& e = E();
  auto sprawdz = [&okna](auto& d, const std::string& haslo) {
    SCOPED_TRACE(haslo);
    d.SetVisible(true);
    d.EditOpis.SetText("abc");
    EXPECT_TRUE(d.SpeedButton1.Visible());
    d.SpeedButton1.Click();
    EXPECT_EQ(d.EditOpis.Text(), "");
    EXPECT_FALSE(d.SpeedButton1.Visible());
    okna.clear();
    d.SpeedButtonHelp.Click();
    ASSERT_FALSE(okna.empty());
    EXPECT_EQ(okna[0].rfind("Porada: " + haslo + ": ", 0), 0u) << okna[0];
    EXPECT_EQ(d.ActiveControl(), &d.ButtonOK);
  };
  { TFormSztywna d(e); sprawdz(d, "Podpory/Sztywne"); }
  { TFormPodatna d(e); sprawdz(d, "Podpory/Podatne"); }
  { TFormSlup d(e); sprawdz(d, "Podpory/Płyta/Słup"); }
  { TFormSciana d(e); sprawdz(d, "Podpory/Ściana"); }
  { TFormFund d(e); sprawdz(d, "Podpory/Fundament"); }
  ui::App().ModalHandler = nullptr;
}

// "Pokaz zarys słupa" of the column dialog and "Pokaż zarys ściany" of the
// wall dialog follow "Zarys ścian i słupów" of the "Pokaż" menu and switch
// it: ticked in the dialog, the menu item is ticked and the sketch's
// outlines are on; unticked, both are off again.
TEST_F(OdczytyPodpor, OutlineBoxesOfColumnAndWallDialogsSwitchTheMenuItem) {
  auto f = OtworzRame(false);
  ASSERT_TRUE(f->ZarysyPodpor);
  ui::MenuItem& pozycja = f->ZarysyPodpor->PokazZarysSlupow;
  ASSERT_FALSE(pozycja.Checked());
  auto sprawdz = [&](auto& d) {
    d.SetVisible(true);
    EXPECT_FALSE(d.CheckBoxZarys.Checked());
    d.CheckBoxZarys.Click();
    EXPECT_TRUE(d.CheckBoxZarys.Checked());
    EXPECT_TRUE(pozycja.Checked());
    EXPECT_TRUE(E().Rysunek.PokazZarysSlupow);
    d.CheckBoxZarys.Click();
    EXPECT_FALSE(pozycja.Checked());
    EXPECT_FALSE(E().Rysunek.PokazZarysSlupow);
  };
  { TFormSlup d(E()); sprawdz(d); }
  { TFormSciana d(E()); sprawdz(d); }
  // A dialog opened while the outlines are on starts ticked.
  pozycja.Click();
  ASSERT_TRUE(pozycja.Checked());
  TFormSciana d(E());
  EXPECT_TRUE(d.CheckBoxZarys.Checked());
}

}  // namespace
}  // namespace qd6::edytor::test
