// "Nowe miejsce" of the EN design of RC bars in the results window: the
// two-span beam of EN concrete solved by the real Kalder6, "Wymiar"
// clicked, a segment picked by clicks on its end nodes; the place built
// from it read back from the window and the task's .ZBE.
#include <algorithm>
#include <filesystem>

#include "common/miejsca_zbrojenia.h"
#include "results/design/kalkulator/tests/zadanie_kalkulatora.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi.h"
#include "results/okno/zelbet/dane_zelbet_preta.h"
#include "results/okno/zelbet/dialog_otulin.h"
#include "results/okno/zelbet/opis_miejsca.h"
#include "results/projekt_miejsca.h"
#include "results/okno/tests/wymiarowanie_testowe.h"
#include "ui/canvas_recording.h"

namespace qd6::wyniki::testy {
namespace {

class MiejscaPretow : public zelbet::test::ZadanieKalkulatora {
 protected:
  // Spans of 6 m along X, pinned at the ends and the middle, q = 35 kN/m;
  // EN concrete of class index 3 (C20/25), section 30 × 50 cm.
  void Belka() {
    Zelbet(TRodzajMaterialu::BetonEN);
    Zapisz(3, {{0, 0, 0}, {6, 0, 0}, {12, 0, 0}}, {Pret(1, 2), Pret(2, 3)}, {},
           {Podpora(1, 1, {0, 1}), Podpora(2, 1, {1}), Podpora(3, 1, {1})});
    ObciazenieStale(35, {1, 2});
    ASSERT_NO_FATAL_FAILURE(Licz());
    ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
  }
  static void KliknijWezel(TFormWyniki& f, std::int32_t n) {
    const ui::TPoint p = Stan().Rysunek.PunktyEkranu[static_cast<std::size_t>(n - 1)];
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, p.X, p.Y);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, p.X, p.Y);
  }
};

// Without places "Wymiar" starts the pick at once. The segment from node 1
// to node 3 gives the place of both bars: a beam (kind 1) supported at
// all three nodes (support records: negated), plain supports giving end
// code 3; the record takes the section (30 × 50 cm, rectangular) and fck
// = 20 of C20/25. "Opis miejsca" lists the three supports; the arrow up of
// "Przed osią" at the middle one gives 0,10 m both ways, a typed 0,35 m
// after the axis is kept; OK gives the place its description and its
// length 6 + 6 = 12 m. The first place asks for its covers (XC1, C20/25:
// S4, 15 mm, + Δc_dev 10 mm = 25 mm on both faces), then its data; OK
// there stores the place (.ZBB record 1, two .ZBE bars) and ends the pick.
TEST_F(MiejscaPretow, NoweMiejsceZOdcinka) {
  ASSERT_NO_FATAL_FAILURE(Belka());
  auto f = OtworzOkno(folder_);
  std::vector<std::string> linie, poEdycji;
  std::string gora, dol;
  akcje["TFormOtulenia_R"] = [&](ui::Form& form) {
    auto& d = static_cast<TFormOtulenia_R&>(form);
    gora = d.EditGora.Text();
    dol = d.EditDol.Text();
    d.ButtonOK.Click();
  };
  std::vector<std::int32_t> podpory;
  akcje["TFormDaneZelbR_EN"] = [&](ui::Form& form) {
    podpory = f->MenuWym.Miejsce.Podpory;
    static_cast<TFormDaneZelbR_EN&>(form).ButtonOK.Click();
  };
  akcje["TFormOpisBelki"] = [&](ui::Form& form) {
    auto& d = static_cast<TFormOpisBelki&>(form);
    EXPECT_EQ(d.Caption(), "Opis miejsca");
    EXPECT_EQ(d.EditOpis.Text(), "Miejsce nr: 1");
    for (int i = 0; i < d.ListBox.Items().Count(); ++i) linie.push_back(d.ListBox.Items()[i]);
    d.ListBox.UserSelect(1);
    d.UpDownL.UserClick(ui::btNext);
    d.EditP.SetText("");
    for (char ch : std::string("0,35\r")) d.PressKey(&d.EditP, 0, 0, static_cast<unsigned char>(ch));
    for (int i = 0; i < d.ListBox.Items().Count(); ++i) poEdycji.push_back(d.ListBox.Items()[i]);
    d.ButtonOK.Click();
  };
  wiadomosci.clear();
  f->SpeedButtonWymiar.Click();
  ASSERT_EQ(f->MenuWym.Wybor, WyborWymiarowania::MiejscePreta) << (wiadomosci.empty() ? "" : wiadomosci[0].tekst);
  EXPECT_TRUE(f->OdcinekWybor.Checked());
  // The pick of the RC bars is the mode that shows the picked bars alone.
  EXPECT_TRUE(Stan().WarstwyPretow.Wybor.Tryby.ZelbetPretow);
  KliknijWezel(*f, 1);
  EXPECT_TRUE(wiadomosci.empty());
  KliknijWezel(*f, 3);
  EXPECT_TRUE(wiadomosci.empty()) << wiadomosci[0].tekst;
  EXPECT_EQ(gora, "25 mm");
  EXPECT_EQ(dol, "25 mm");
  const TMiejscePreta& m = f->MenuWym.Miejsce;
  EXPECT_EQ(m.Prety, (std::vector<std::int32_t>{1, 2}));
  EXPECT_EQ(m.Numer, 1);
  EXPECT_EQ(m.Rekord.Rodzaj, TRodzajMiejscaZbrojenia::Belka);
  EXPECT_EQ(podpory, (std::vector<std::int32_t>{-1, -2, -3}));
  ASSERT_EQ(m.PretyMiejsca.size(), 2u);
  EXPECT_EQ(m.PretyMiejsca[0].Koniec1, 3);
  EXPECT_EQ(m.PretyMiejsca[1].Koniec1, 3);
  EXPECT_EQ(m.PretyMiejsca[1].Koniec2, 3);
  EXPECT_DOUBLE_EQ(m.Rekord.B, 30);
  EXPECT_DOUBLE_EQ(m.Rekord.H, 50);
  EXPECT_EQ(m.Rekord.Ksztalt, 1);
  EXPECT_DOUBLE_EQ(m.Rekord.Fck, 20);
  // Zero reads "0,0" in the program's number format.
  EXPECT_EQ(linie, (std::vector<std::string>{"1.0,0/0,0 m - Słup - Podpora", "2.0,0/0,0 m - Słup - Podpora",
                                             "3.0,0/0,0 m - Słup - Podpora"}));
  ASSERT_EQ(poEdycji.size(), 3u);
  EXPECT_EQ(poEdycji[1], "2.0,10/0,35 m - Słup - Podpora");
  EXPECT_DOUBLE_EQ(m.Wezly[1].PolSzerokosci, 0.1);
  EXPECT_DOUBLE_EQ(m.Wezly[1].BezPrzekrojow, 0.35);
  EXPECT_DOUBLE_EQ(m.Rekord.Dlugosc, 12);
  EXPECT_EQ(m.Rekord.Opis.Tekst(), "Miejsce nr: 1");
  EXPECT_EQ(f->MenuWym.Wybor, WyborWymiarowania::Brak);
  EXPECT_FALSE(Stan().Rysunek.WyborWToku);
  EXPECT_FALSE(Stan().WarstwyPretow.Wybor.Tryby.ZelbetPretow);
  std::vector<TZbrojenieBelki> zbb;
  std::vector<TPretMiejsca> zbe;
  ASSERT_EQ(PlikZadania((folder_ / "Test.ZBB").string(), sizeof(TZbrojenieBelki)).CzytajWszystkie(zbb), StanPliku::Ok);
  ASSERT_EQ(PlikZadania((folder_ / "Test.ZBE").string(), sizeof(TPretMiejsca)).CzytajWszystkie(zbe), StanPliku::Ok);
  ASSERT_EQ(zbb.size(), 1u);
  EXPECT_EQ(zbb[0].Opis.Tekst(), "Miejsce nr: 1");
  EXPECT_EQ(zbb[0].OtulinaDolna, 25);
  EXPECT_EQ(zbb[0].OtulinaGorna, 25);
  EXPECT_DOUBLE_EQ(zbb[0].Dlugosc, 12);
  ASSERT_EQ(zbe.size(), 2u);
  EXPECT_EQ(zbe[0].Miejsce, 1);
  EXPECT_EQ(zbe[1].Pret, 2);
}

// A stored place holding bar 2: "Wymiar" offers the bar-design menu; "Nowe
// miejsce" and a segment over both bars drop that place from .ZBE (its
// only place: the file goes) and the new place is number 1. With every
// bar in a place there is nothing to pick.
TEST_F(MiejscaPretow, StareMiejsceZastapione) {
  ASSERT_NO_FATAL_FAILURE(Belka());
  TPretMiejsca r{};
  r.Miejsce = 1, r.Pret = 2;
  const PlikZadania zbe((folder_ / "Test.ZBE").string(), sizeof(TPretMiejsca));
  ASSERT_EQ(zbe.ZapiszWszystkie(std::vector<TPretMiejsca>{r}), StanPliku::Ok);
  auto f = OtworzOkno(folder_);
  wiadomosci.clear();
  f->SpeedButtonWymiar.Click();
  EXPECT_EQ(f->MenuWym.Wybor, WyborWymiarowania::Brak);
  f->MenuWym.NoweMiejsceZbrB.Click();
  ASSERT_EQ(f->MenuWym.Wybor, WyborWymiarowania::MiejscePreta);
  // The segment is the place's tool, with its tolerance and the end; the
  // ends of bar 1 (nodes 1 and 2), the one still to design, are marked,
  // node 3 of bar 2 alone is not.
  for (ui::MenuItem* m : {&f->OdcinekWybor, &f->OdchylkaWybor, &f->ZakonczWybor})
    EXPECT_TRUE(m->Visible()) << m->Caption();
  EXPECT_TRUE(f->OdcinekWybor.Checked());
  for (ui::MenuItem* m : {&f->OknoWybor, &f->LukWybor, &f->LamanaWybor, &f->WielokatWybor, &f->PlaszczWybor})
    EXPECT_FALSE(m->Visible()) << m->Caption();
  const std::vector<std::uint8_t>& ikony = Stan().Rysunek.IkonyWezlow;
  ASSERT_GE(ikony.size(), 3u);
  EXPECT_EQ(std::vector<std::uint8_t>(ikony.begin(), ikony.begin() + 3), (std::vector<std::uint8_t>{1, 1, 0}));
  // "Anuluj" in the description: no message, the pick stays on.
  akcje["TFormOpisBelki"] = [](ui::Form& form) { static_cast<TFormOpisBelki&>(form).SpeedButtonAnuluj.Click(); };
  KliknijWezel(*f, 3);
  KliknijWezel(*f, 1);
  EXPECT_TRUE(wiadomosci.empty());
  EXPECT_EQ(f->MenuWym.Wybor, WyborWymiarowania::MiejscePreta);
  EXPECT_EQ(f->MenuWym.Miejsce.Numer, 1);
  EXPECT_EQ(f->MenuWym.Miejsce.Prety, (std::vector<std::int32_t>{2, 1}));
  EXPECT_FALSE(zbe.Istnieje());
  f->SpeedButtonZakoncz.Click();
  EXPECT_TRUE(Stan().Rysunek.IkonyWezlow.empty());
  EXPECT_FALSE(f->OdcinekWybor.Visible());

  TPretMiejsca s = r;
  s.Pret = 1;
  ASSERT_EQ(zbe.ZapiszWszystkie(std::vector<TPretMiejsca>{r, s}), StanPliku::Ok);
  wiadomosci.clear();
  f->SpeedButtonWymiar.Click();
  f->MenuWym.NoweMiejsceZbrB.Click();
  ASSERT_FALSE(wiadomosci.empty());
  EXPECT_EQ(wiadomosci.back().tekst, "Brak prętów do wymiarowania");
  EXPECT_EQ(f->MenuWym.Wybor, WyborWymiarowania::Brak);
}

// "Zerowanie" of an edited line and "Siły w osi podpór": the zeroed line
// reads 0,0/0,0 and its group is disabled; with the axes checked every
// line reads 0/0 and OK zeroes every distance, also those edited.
TEST_F(MiejscaPretow, ZerowanieISilyWOsiPodpor) {
  ASSERT_NO_FATAL_FAILURE(Belka());
  auto f = OtworzOkno(folder_);
  std::string wyzerowana;
  std::vector<std::string> wOsi;
  bool grupa = true;
  akcje["TFormOpisBelki"] = [&](ui::Form& form) {
    auto& d = static_cast<TFormOpisBelki&>(form);
    d.ListBox.UserSelect(0);
    d.UpDownL.UserClick(ui::btNext);
    d.SpeedButtonZero.Click();
    wyzerowana = d.ListBox.Items()[0];
    grupa = d.GroupBox1.Enabled();
    d.ListBox.UserSelect(2);
    d.UpDownL.UserClick(ui::btNext);
    d.CheckBoxOs.Click();
    for (int i = 0; i < d.ListBox.Items().Count(); ++i) wOsi.push_back(d.ListBox.Items()[i]);
    d.ButtonOK.Click();
  };
  wiadomosci.clear();
  f->SpeedButtonWymiar.Click();
  KliknijWezel(*f, 1);
  KliknijWezel(*f, 3);
  EXPECT_EQ(wyzerowana, "1.0,0/0,0 m - Słup - Podpora");
  EXPECT_FALSE(grupa);
  ASSERT_EQ(wOsi.size(), 3u);
  EXPECT_EQ(wOsi[2], "3.0/0 m - Słup - Podpora");
  for (const TWezelMiejscaPreta& z : f->MenuWym.Miejsce.Wezly) {
    EXPECT_EQ(z.PolSzerokosci, 0);
    EXPECT_EQ(z.BezPrzekrojow, 0);
  }
  f->SpeedButtonZakoncz.Click();
}

// The place of both spans designed: one load variant (permanent), so the
// data dialog offers "Wariant" with the multiplier 1,35; B500B gives fyd =
// 500/1,15 = 435 MPa, C20/25 with the Polish annex fcd = 20/1,4. The forces
// come from Kalder6: M = −1,35·qL²/8 = −212,6 kNm over the middle support,
// V = 1,35·5qL/8 = 177,2 kN; at 2 m M = 1,35·87,5 = 118,1 kNm. By hand
// (EN 1992-1-1, d = 500 − 25 − 8 = 467 mm): μ = 0,22749, ω = 0,26174, As =
// 12,043 cm² → 6φ16 on top; μ = 0,12638, As = 6,2376 cm² → 4φ16 at the
// bottom at 2 m; stirrups φ6 two-legged, cotθ = 2, s = 116 mm (12 cm),
// V_Rd,s = 178,26 kN. Two bottom bars go to the supports everywhere. The
// place is drawn, and "Pełna lista" of the section over the middle support
// reports these numbers.
TEST_F(MiejscaPretow, MiejsceZaprojektowaneIRaport) {
  ASSERT_NO_FATAL_FAILURE(Belka());
  {
    // The section program stores the area of the 30 × 50 cm section.
    const PlikZadania plik((folder_ / qd6::NazwaPlikuNumerowana("Test", 1)).string(), sizeof(TRekordPrzekrojuPlik));
    std::vector<TRekordPrzekrojuPlik> opis;
    ASSERT_EQ(plik.CzytajWszystkie(opis), StanPliku::Ok);
    opis[0].Parametry.A = 1500;
    ASSERT_EQ(plik.ZapiszWszystkie(opis), StanPliku::Ok);
  }
  auto f = OtworzOkno(folder_);
  akcje["TFormOpisBelki"] = [](ui::Form& form) { static_cast<TFormOpisBelki&>(form).ButtonOK.Click(); };
  akcje["TFormOtulenia_R"] = [](ui::Form& form) { static_cast<TFormOtulenia_R&>(form).ButtonOK.Click(); };
  std::string dl, fyd, mn;
  bool wariant = false;
  akcje["TFormDaneZelbR_EN"] = [&](ui::Form& form) {
    auto& d = static_cast<TFormDaneZelbR_EN&>(form);
    dl = d.LabelDl.Caption();
    fyd = d.LabelFydD.Caption();
    mn = d.EditMn.Text();
    wariant = d.RadioButtonWariant.Checked();
    d.ButtonOK.Click();
  };
  wiadomosci.clear();
  f->SpeedButtonWymiar.Click();
  KliknijWezel(*f, 1);
  KliknijWezel(*f, 3);
  ASSERT_TRUE(wiadomosci.empty()) << wiadomosci[0].tekst;
  EXPECT_EQ(dl, "Belka (L=12 m; )");
  EXPECT_EQ(fyd, "fyd= 435 MPa");
  EXPECT_EQ(mn, "1,35");
  EXPECT_TRUE(wariant);

  const StanProjektuMiejsca& st = Stan().ProjektMiejscaPreta;
  EXPECT_EQ(st.Miejsce, 1);
  // 13 sections a bar at the step of 0,5 m.
  ASSERT_EQ(st.Przekroje.size(), 26u);
  const TPrzekrojMiejsca& nad = st.Przekroje[13];  // x = 6 m, bar 2
  EXPECT_DOUBLE_EQ(nad.x, 6);
  EXPECT_NEAR(nad.MMax, -212.625, 1e-3);
  EXPECT_NEAR(nad.AsGora, 12.0427, 1e-3);
  EXPECT_EQ(nad.nGora, 6);
  EXPECT_EQ(nad.Rozstaw, 12);
  EXPECT_NEAR(nad.VRds, 178.2555, 1e-3);
  const TPrzekrojMiejsca& przeslo = st.Przekroje[4];  // x = 2 m
  EXPECT_DOUBLE_EQ(przeslo.x, 2);
  EXPECT_NEAR(przeslo.AsDol, 6.2376, 1e-3);
  EXPECT_EQ(przeslo.nDol, 4);
  for (const TPrzekrojMiejsca& s : st.Przekroje) EXPECT_GE(s.nDol, 2) << s.x;
  EXPECT_EQ(st.Przekroje.front().Podpora, 2);
  std::vector<TZbrojenieBelki> zbb;
  ASSERT_EQ(PlikZadania((folder_ / "Test.ZBB").string(), sizeof(TZbrojenieBelki)).CzytajWszystkie(zbb), StanPliku::Ok);
  ASSERT_EQ(zbb.size(), 1u);
  EXPECT_EQ(zbb[0].WariantNosnosci, 1);
  EXPECT_DOUBLE_EQ(zbb[0].Mnoznik, 1.35);
  EXPECT_EQ(zbb[0].FydDol, 435);
  EXPECT_NEAR(zbb[0].Fcd, 20 / 1.4, 1e-12);
  EXPECT_EQ(zbb[0].DoPodpory, 2);

  // The place on the picture: both bars in red, 3 pixels wide, its number
  // on aqua at the middle of the box round them (kept as its label point),
  // the top steel at the largest moment and the stirrups at the largest shear.
  Rysunek(*f).Clear();
  f->PaintBoxSzkicPaint();
  int linie = 0;
  for (const ui::DrawOp* op : Rysunek(*f).OfKind(ui::DrawKind::LineTo))
    if (op->Pen.Color == ui::clRed && op->Pen.Width == 3) ++linie;
  EXPECT_EQ(linie, 2);
  {
    const auto& E = Stan().Rysunek.PunktyEkranu;
    const ui::TPoint a = E[0], b = E[2];
    const ui::TPoint srodek{(std::min(a.X, b.X) + std::max(a.X, b.X)) / 2, (std::min(a.Y, b.Y) + std::max(a.Y, b.Y)) / 2};
    const auto& etykiety = Stan().ProjektMiejscaPreta.EtykietyMiejsc;
    ASSERT_EQ(etykiety.size(), 1u);
    EXPECT_EQ(etykiety[0].Numer, 1);
    EXPECT_EQ(etykiety[0].Punkt.X, srodek.X);
    EXPECT_EQ(etykiety[0].Punkt.Y, srodek.Y);
    bool numer = false;
    for (const ui::DrawOp& op : Rysunek(*f).Ops())
      numer = numer || (op.Kind == ui::DrawKind::TextOut && op.Text == "1" && op.Brush.Color == ui::clAqua);
    EXPECT_TRUE(numer);
    // With its bars hidden the place has neither lines nor a label.
    std::vector<std::uint8_t>& widoczne = Stan().WidocznePrety;
    const std::vector<std::uint8_t> przed = widoczne;
    std::fill(widoczne.begin(), widoczne.end(), 0);
    Rysunek(*f).Clear();
    f->PaintBoxSzkicPaint();
    for (const ui::DrawOp* op : Rysunek(*f).OfKind(ui::DrawKind::LineTo))
      EXPECT_FALSE(op->Pen.Color == ui::clRed && op->Pen.Width == 3);
    EXPECT_TRUE(Stan().ProjektMiejscaPreta.EtykietyMiejsc.empty());
    widoczne = przed;
  }
  EXPECT_TRUE(Narysowano(*f, "As,g=12,04 cm2 (6#)"));
  EXPECT_TRUE(Narysowano(*f, "s=12 cm"));

  // "Odczyt wyników": a label at the picked section over the middle
  // support (its moment, top steel and spacing); "Max M i max T" goes back.
  f->SpeedButtonWymiar.Click();
  f->MenuWym.OdczytWynikow.Click();
  ASSERT_EQ(f->MenuWym.Wybor, WyborWymiarowania::PrzekrojMiejsca);
  // The sections are picked by the window alone, ticked; "Zakończ" shown.
  EXPECT_TRUE(f->OknoWybor.Visible());
  EXPECT_TRUE(f->OknoWybor.Checked());
  EXPECT_TRUE(f->SpeedButtonZakoncz.Visible());
  for (ui::MenuItem* m : {&f->OdcinekWybor, &f->OdchylkaWybor, &f->LamanaWybor, &f->LukWybor, &f->WielokatWybor,
                          &f->PlaszczWybor})
    EXPECT_FALSE(m->Visible()) << m->Caption();
  // The section found ends the pick.
  KliknijWezel(*f, 2);
  EXPECT_EQ(f->MenuWym.Wybor, WyborWymiarowania::Brak);
  Rysunek(*f).Clear();
  f->PaintBoxSzkicPaint();
  EXPECT_TRUE(Narysowano(*f, "M=-212,6 kNm"));
  EXPECT_TRUE(Narysowano(*f, "As,g=12,04 cm2 (6#)"));
  EXPECT_TRUE(Narysowano(*f, "s=12 cm"));
  f->SpeedButtonWymiar.Click();
  Rysunek(*f).Clear();
  f->MenuWym.MaxMT.Click();
  EXPECT_FALSE(Narysowano(*f, "M=-212,6 kNm"));
  EXPECT_TRUE(Narysowano(*f, "As,g=12,04 cm2 (6#)"));

  // "Odczyt miejsc": the same window pick with no prompt on the picture;
  // the section over the middle support is labelled with its abscissa,
  // 6 m from the place's start, and a second pick of it takes that off.
  for (bool dalej : {true, false}) {
    f->SpeedButtonWymiar.Click();
    f->MenuWym.OdczytPrzekrojow.Click();
    ASSERT_EQ(f->MenuWym.Wybor, WyborWymiarowania::PrzekrojMiejsca);
    EXPECT_TRUE(Stan().Rysunek.KomunikatRysunku.empty());
    EXPECT_TRUE(f->OknoWybor.Checked());
    KliknijWezel(*f, 2);
    EXPECT_EQ(f->MenuWym.Wybor, WyborWymiarowania::Brak);
    Rysunek(*f).Clear();
    f->PaintBoxSzkicPaint();
    EXPECT_EQ(Narysowano(*f, "x=6 m"), dalej);
    EXPECT_FALSE(Narysowano(*f, "x=0 m"));
    EXPECT_FALSE(Narysowano(*f, "M=-212,6 kNm"));
  }

  // "Pełna lista" of the section over the middle support.
  std::vector<std::string> raport;
  PelnaListaMiejsca(*f, akcje, raport);
  ASSERT_EQ(f->MenuWym.Wybor, WyborWymiarowania::PrzekrojMiejsca);
  // A window away from the beam finds no section and leaves the pick on; a
  // window round node 2 picks its section and lists it.
  const ui::TPoint w2 = Stan().Rysunek.PunktyEkranu[1];
  f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, w2.X - 4, w2.Y - 60);
  f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, w2.X + 4, w2.Y - 50);
  EXPECT_EQ(f->MenuWym.Wybor, WyborWymiarowania::PrzekrojMiejsca);
  EXPECT_TRUE(raport.empty());
  f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, w2.X - 4, w2.Y - 4);
  f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, w2.X + 4, w2.Y + 4);
  EXPECT_EQ(f->MenuWym.Wybor, WyborWymiarowania::Brak);
  // The list buffer frames each line with a blank before and two after.
  auto jest = [&](const std::string& t) {
    return std::find(raport.begin(), raport.end(), " " + t + "  ") != raport.end();
  };
  ASSERT_FALSE(raport.empty());
  EXPECT_EQ(raport[0], "      Wymiarowanie belki w płycie żelbetowej  ");
  EXPECT_TRUE(jest("Miejsce nr: 1 (Belka)"));
  EXPECT_TRUE(jest("  Liczba elementów: 2 (1,2)"));
  EXPECT_TRUE(jest("Beton: C20/25"));
  EXPECT_TRUE(jest("Wyniki dla przekroju o wsp.: 6 m"));
  EXPECT_TRUE(jest("Wariant: 1 (*1,35)"));
  EXPECT_TRUE(jest(" Moment obliczeniowy: -212,6 kNm"));
  EXPECT_TRUE(jest(" Zbrojenie SGN: 12,04 cm^2"));
  EXPECT_TRUE(jest(" Zbrojenie przyjęte: 6#16 (99,8%)"));  // 12,043/(6·2,0106)
  EXPECT_TRUE(jest(" Zbrojenie konstrukcyjne: 2#16"));
  EXPECT_TRUE(jest(" Rozstaw co: 12 cm"));
  EXPECT_TRUE(jest(" Warunek nośności: 178,3 kN (99,4%)"));  // 177,19/178,26
  EXPECT_TRUE(jest("Pole powierzchni przekroju: 0,15 m^2"));
  EXPECT_TRUE(jest("Stopień zbrojenia: 1,07%"));  // 8·2,0106/1500

  // "Dane do zbrojenia" opens the place's data again: φ20 at the bottom
  // raises its cover to 20 + 10 = 30 mm, d = 460 mm; at 2 m μ =
  // 118125/(1971,4·460) = 0,13026, ω = 0,14007, As = 6,3479 cm² → 3φ20.
  // The place keeps its number and its bars.
  std::string otulina;
  akcje["TFormDaneZelbR_EN"] = [&](ui::Form& form) {
    auto& d = static_cast<TFormDaneZelbR_EN&>(form);
    d.ComboBoxFiD.UserSelect(6);
    otulina = d.EditOtD.Text();
    d.ButtonOK.Click();
  };
  f->SpeedButtonWymiar.Click();
  f->MenuWym.ZmianaZalozen.Click();
  EXPECT_EQ(otulina, "30 mm");
  ASSERT_EQ(Stan().ProjektMiejscaPreta.Przekroje.size(), 26u);
  EXPECT_NEAR(Stan().ProjektMiejscaPreta.Przekroje[4].AsDol, 6.3479, 1e-3);
  EXPECT_EQ(Stan().ProjektMiejscaPreta.Przekroje[4].nDol, 3);
  zbb.clear();
  ASSERT_EQ(PlikZadania((folder_ / "Test.ZBB").string(), sizeof(TZbrojenieBelki)).CzytajWszystkie(zbb), StanPliku::Ok);
  ASSERT_EQ(zbb.size(), 1u);
  EXPECT_EQ(zbb[0].SrednicaDolna, 20);
  EXPECT_EQ(zbb[0].OtulinaDolna, 30);

  // "Koniec zbrojenia", then "Ostatnio wybrane" designs the stored place
  // again without a dialog; so does a click on its bar after "Pokaż
  // wybrane miejsce".
  int dialogi = 0;
  akcje["TFormDaneZelbR_EN"] = [&](ui::Form&) { ++dialogi; };
  f->SpeedButtonWymiar.Click();
  f->MenuWym.KoniecZbrojenia.Click();
  EXPECT_EQ(Stan().ProjektMiejscaPreta.Miejsce, 0);
  f->SpeedButtonWymiar.Click();
  ASSERT_TRUE(f->MenuWym.OstatnieMiejsce.Visible());
  f->MenuWym.OstatnieMiejsce.Click();
  EXPECT_EQ(Stan().ProjektMiejscaPreta.Miejsce, 1);
  EXPECT_EQ(Stan().ProjektMiejscaPreta.Przekroje[4].nDol, 3);
  f->SpeedButtonWymiar.Click();
  f->MenuWym.KoniecZbrojenia.Click();
  f->SpeedButtonWymiar.Click();
  f->MenuWym.PokazWybrane.Click();
  ASSERT_EQ(f->MenuWym.Wybor, WyborWymiarowania::NumerMiejsca);
  EXPECT_TRUE(f->OknoWybor.Visible());
  EXPECT_TRUE(f->OknoWybor.Checked());
  EXPECT_TRUE(f->SpeedButtonZakoncz.Visible());
  for (ui::MenuItem* m : {&f->OdcinekWybor, &f->LamanaWybor, &f->LukWybor, &f->WielokatWybor, &f->PlaszczWybor})
    EXPECT_FALSE(m->Visible()) << m->Caption();
  const ui::TPoint a = Stan().Rysunek.PunktyEkranu[1], b = Stan().Rysunek.PunktyEkranu[2];
  f->PaintBoxSzkic.MouseDown(ui::mbLeft, 0, (a.X + b.X) / 2, (a.Y + b.Y) / 2);
  f->PaintBoxSzkic.MouseUp(ui::mbLeft, 0, (a.X + b.X) / 2, (a.Y + b.Y) / 2);
  EXPECT_EQ(f->MenuWym.Wybor, WyborWymiarowania::Brak);
  EXPECT_EQ(Stan().ProjektMiejscaPreta.Miejsce, 1);
  EXPECT_EQ(Stan().ProjektMiejscaPreta.Przekroje.size(), 26u);
  EXPECT_EQ(dialogi, 0);
  std::vector<TPretMiejsca> zbe;
  ASSERT_EQ(PlikZadania((folder_ / "Test.ZBE").string(), sizeof(TPretMiejsca)).CzytajWszystkie(zbe), StanPliku::Ok);
  EXPECT_EQ(zbe.size(), 2u);
}

// The cover dialog on a C25/30 place (aggregate 16 mm): XD3 on the top asks
// for C35/45 and "Nie" puts XC1 back with the class kept; XC3 asks for
// C30/37 and "Tak" raises the class (fck 30) and copies XC3 to the bottom:
// C30/37 is not above the XC3 threshold, S4, 25 + 10 = 35 mm. XC4 on the
// bottom (C30/37 suffices: no question) leaves the top: 30 + 10 = 40 mm.
// Δc_dev typed as 15 is held at 10; 4 mm marks a precast member and gives
// 30 + 4 = 34 mm at the bottom. XM2 on the top adds 10 mm.
TEST_F(MiejscaPretow, OtulinyZPytaniemOKlaseBetonu) {
  ObslugujOkna();
  TZbrojenieBelki r{};
  r.KlasaBetonu = 4;
  r.Fck = 25;
  r.EkspozycjaGora = r.EkspozycjaDol = 1;
  r.Kruszywo = 16;
  TFormOtulenia_R d(Stan(), r);
  d.FormActivate();
  EXPECT_EQ(d.LabelBet.Caption(), "C25/30");
  EXPECT_EQ(d.EditDol.Text(), "26 mm");  // XC1: max(15, d_g 16) + 10

  odpowiedzTak = false;
  wiadomosci.clear();
  d.ComboBoxExpG.UserSelect(7);
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].tekst, "Zamienić beton na C35/45?");
  EXPECT_EQ(d.ComboBoxExpG.ItemIndex(), 1);
  EXPECT_EQ(r.KlasaBetonu, 4);
  EXPECT_EQ(r.Fck, 25);

  odpowiedzTak = true;
  wiadomosci.clear();
  d.ComboBoxExpG.UserSelect(3);
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].tekst, "Zamienić beton na C30/37?");
  EXPECT_EQ(r.KlasaBetonu, 5);
  EXPECT_EQ(r.Fck, 30);
  EXPECT_EQ(d.LabelBet.Caption(), "C30/37");
  EXPECT_EQ(d.ComboBoxExpD.ItemIndex(), 3);
  EXPECT_EQ(d.EditGora.Text(), "35 mm");
  EXPECT_EQ(d.EditDol.Text(), "35 mm");

  wiadomosci.clear();
  d.ComboBoxExpD.UserSelect(4);
  EXPECT_TRUE(wiadomosci.empty());
  EXPECT_EQ(d.ComboBoxExpG.ItemIndex(), 3);
  EXPECT_EQ(d.EditDol.Text(), "40 mm");

  d.CheckBoxOdch.Click();
  // The dialog is not on screen: the typed text is set, Enter pressed.
  d.EditOdch.SetText("15");
  d.PressKey(&d.EditOdch, 0, 0, 13);
  EXPECT_EQ(d.EditOdch.Text(), "10 mm");
  EXPECT_EQ(r.OdchylkaCdev, 10);
  d.EditOdch.SetText("4");
  d.PressKey(&d.EditOdch, 0, 0, 13);
  EXPECT_TRUE(d.LabelPrefabrykat.Visible());
  EXPECT_EQ(d.EditDol.Text(), "34 mm");

  d.CheckBoxScier.Click();
  d.ComboBoxXM.UserSelect(1);
  EXPECT_EQ(d.EditXM.Text(), "10 mm");
  EXPECT_EQ(d.EditGora.Text(), "39 mm");  // 25 + 10 + 4
  d.ButtonOK.Click();
  EXPECT_EQ(d.GetModalResult(), ui::mrOk);
  EXPECT_EQ(r.CnomGora, 39);
  EXPECT_EQ(r.OtulinaGorna, 39);
  EXPECT_EQ(r.OtulinaDolna, 34);
  EXPECT_EQ(r.KlasaScierania, 2);
}

// A load the section cannot carry: q = 200 kN/m. The first section (x = 0)
// has no moment but V = 1,35·3qL/8 = 607,5 kN above V_Rd,max(45°) =
// ½·30·0,552·14,286·420,3/100 = 497,2 kN: the design stops there with
// "Nie da się dobrać zbrojenia poprzecznego" and the data dialog stays
// open. OK twice writes the .ZBB record twice at the same place and
// the place's bars to .ZBE once; "Anuluj" then leaves the pick on.
TEST_F(MiejscaPretow, ZatrzymanyProjektZostawiaDialog) {
  Zelbet(TRodzajMaterialu::BetonEN);
  Zapisz(3, {{0, 0, 0}, {6, 0, 0}, {12, 0, 0}}, {Pret(1, 2), Pret(2, 3)}, {},
         {Podpora(1, 1, {0, 1}), Podpora(2, 1, {1}), Podpora(3, 1, {1})});
  ObciazenieStale(200, {1, 2});
  ASSERT_NO_FATAL_FAILURE(Licz());
  ASSERT_NO_FATAL_FAILURE(OtworzWyniki());
  auto f = OtworzOkno(folder_);
  akcje["TFormOpisBelki"] = [](ui::Form& form) { static_cast<TFormOpisBelki&>(form).ButtonOK.Click(); };
  akcje["TFormOtulenia_R"] = [](ui::Form& form) { static_cast<TFormOtulenia_R&>(form).ButtonOK.Click(); };
  std::vector<int> wyniki;
  std::vector<std::uint8_t> kody;
  akcje["TFormDaneZelbR_EN"] = [&](ui::Form& form) {
    auto& d = static_cast<TFormDaneZelbR_EN&>(form);
    for (int i = 0; i < 2; ++i) {
      d.ButtonOK.Click();
      wyniki.push_back(d.GetModalResult());
      kody.push_back(d.KodProjektu);
    }
    d.ButtonAnuluj.Click();
  };
  wiadomosci.clear();
  f->SpeedButtonWymiar.Click();
  KliknijWezel(*f, 1);
  KliknijWezel(*f, 3);
  EXPECT_EQ(wyniki, (std::vector<int>{ui::mrNone, ui::mrNone}));
  EXPECT_EQ(kody, (std::vector<std::uint8_t>{3, 3}));
  ASSERT_EQ(wiadomosci.size(), 2u);
  EXPECT_EQ(wiadomosci[0].naglowek, "BŁĄD");
  EXPECT_EQ(wiadomosci[0].tekst, "Nie da się dobrać zbrojenia poprzecznego");
  EXPECT_EQ(wiadomosci[0].linia2, "Zmień przekrój lub klase betonu");
  std::vector<TZbrojenieBelki> zbb;
  std::vector<TPretMiejsca> zbe;
  ASSERT_EQ(PlikZadania((folder_ / "Test.ZBB").string(), sizeof(TZbrojenieBelki)).CzytajWszystkie(zbb), StanPliku::Ok);
  ASSERT_EQ(PlikZadania((folder_ / "Test.ZBE").string(), sizeof(TPretMiejsca)).CzytajWszystkie(zbe), StanPliku::Ok);
  EXPECT_EQ(zbb.size(), 1u);
  EXPECT_EQ(zbe.size(), 2u);
  EXPECT_EQ(f->MenuWym.Wybor, WyborWymiarowania::MiejscePreta);
  f->SpeedButtonZakoncz.Click();
}

// Two load cases, the permanent q = 35 kN/m on both spans and the variable
// p = 16 kN/m on the first: the data dialog offers "Obwiednia" and the
// place is designed on the automatic EN envelope. Over the middle support
// (end of bar 1) the characteristic moments are −qL²/8 = −157,5 and
// −pL²/16 = −36 kNm, the shears −5qL/8 = −131,25 and −54 kN. The minimum:
// 6.10a 1,35·(−157,5) + 1,5·0,7·(−36) = −250,425 kNm (6.10b gives
// −234,7); the maximum the permanent case by 1,0: −157,5 kNm. One row
// (d = 467) needs 14,66 cm² = 7,3 φ16, more than the 7 of a row, so a
// second row goes in: a1 = 25 + 16 + 20 = 61, d = 439 mm, B = 1881,4 kN,
// μ = 0,30320, ω = 0,37262, As = 16,116 cm² → 9φ16 in 2 rows. Shear
// V_Ed = 1,35·131,25 + 1,05·54 = 233,89 kN, ρ = 0,01224, V_Rd,c = 82,3 kN,
// z = 395,1 mm, cotθ = 2: s = 83 mm (8 cm), V_Rd,s = 234,19 kN.
TEST_F(MiejscaPretow, MiejsceNaObwiedniEN) {
  ASSERT_NO_FATAL_FAILURE(BelkaStalaIZmienna(35, 16));
  auto f = OtworzOkno(folder_);
  akcje["TFormOpisBelki"] = [](ui::Form& form) { static_cast<TFormOpisBelki&>(form).ButtonOK.Click(); };
  akcje["TFormOtulenia_R"] = [](ui::Form& form) { static_cast<TFormOtulenia_R&>(form).ButtonOK.Click(); };
  bool obwiednia = false;
  std::string metoda;
  akcje["TFormDaneZelbR_EN"] = [&](ui::Form& form) {
    auto& d = static_cast<TFormDaneZelbR_EN&>(form);
    obwiednia = d.RadioButtonObwiednia.Checked();
    metoda = d.ComboBoxObw.Text();
    d.ButtonOK.Click();
  };
  wiadomosci.clear();
  f->SpeedButtonWymiar.Click();
  KliknijWezel(*f, 1);
  KliknijWezel(*f, 3);
  ASSERT_TRUE(obwiednia);
  EXPECT_EQ(metoda, "Automat wg EN");
  const StanProjektuMiejsca& st = Stan().ProjektMiejscaPreta;
  ASSERT_EQ(st.Miejsce, 1) << (wiadomosci.empty() ? "" : wiadomosci[0].tekst);
  ASSERT_EQ(st.Przekroje.size(), 26u);
  const TPrzekrojMiejsca& s = st.Przekroje[12];  // x = 6 m, end of bar 1
  EXPECT_DOUBLE_EQ(s.x, 6);
  EXPECT_NEAR(s.MMin, -250.425, 1e-3);
  EXPECT_NEAR(s.MMax, -157.5, 1e-3);
  EXPECT_NEAR(s.AsGora, 16.1163, 1e-3);
  EXPECT_EQ(s.nGora, 9);
  EXPECT_EQ(s.rzedyGora, 2);
  EXPECT_EQ(s.Rozstaw, 8);
  EXPECT_NEAR(s.VRds, 234.1912, 1e-3);
  std::vector<TZbrojenieBelki> zbb;
  ASSERT_EQ(PlikZadania((folder_ / "Test.ZBB").string(), sizeof(TZbrojenieBelki)).CzytajWszystkie(zbb), StanPliku::Ok);
  ASSERT_EQ(zbb.size(), 1u);
  EXPECT_EQ(zbb[0].WariantNosnosci, 0);
}

// "Inna stal" of the top bars asks for both strengths in "Wytrzymałości"
// ("fyd", "fyk", 435 and 500 MPa of the grade before): 300 and 350 MPa
// typed are kept, also when the strengths are computed again; "Anuluj" of
// the strength dialog puts the grade back. A bottom φ25 with a cover of 30
// mm and Δc_dev 10 mm raises the cover to 35 mm.
TEST_F(MiejscaPretow, DaneStaliIOtulinyPretow) {
  ObslugujOkna();
  TMiejscePreta m;
  TZbrojenieBelki& r = m.Rekord;
  r.KlasaBetonu = 3, r.Fck = 20, r.ZalacznikKrajowy = 1, r.Rodzaj = TRodzajMiejscaZbrojenia::Belka, r.Dlugosc = 6;
  r.StalDolna = r.StalGorna = r.StalStrzemion = 9;
  r.SrednicaDolna = r.SrednicaGorna = 16, r.SrednicaStrzemion = 6;
  r.OtulinaDolna = r.OtulinaGorna = 30, r.OdchylkaCdev = 10;
  m.Numer = 1;
  TFormDaneZelbR_EN d(Stan(), m, true);
  d.FormActivate();
  EXPECT_EQ(d.LabelFydG.Caption(), "fyd= 435 MPa");
  std::vector<std::string> pytanie;
  akcje["TFormFcdFck"] = [&pytanie](ui::Form& form) {
    auto& f = static_cast<TFormFcdFck&>(form);
    pytanie = {f.Caption(), f.Label1.Caption(), f.Label2.Caption(), f.EditFcd.Text(), f.EditFck.Text()};
    f.EditFcd.SetText("300 MPa");
    f.EditFck.SetText("350 MPa");
    f.ButtonOK.Click();
  };
  d.ComboBoxStG.UserSelect(9);
  EXPECT_EQ(pytanie, (std::vector<std::string>{"Wytrzymałości", "fyd", "fyk", "435 MPa", "500 MPa"}));
  EXPECT_EQ(r.StalGorna, 10);
  EXPECT_EQ(r.FykGora, 350);
  EXPECT_EQ(d.LabelFydG.Caption(), "fyd= 300 MPa");
  d.Wytrzymalosci();
  EXPECT_EQ(r.FydGora, 300);
  akcje["TFormFcdFck"] = [](ui::Form& form) { static_cast<TFormFcdFck&>(form).SpeedButtonAnuluj.Click(); };
  d.ComboBoxStD.UserSelect(9);
  EXPECT_EQ(d.ComboBoxStD.ItemIndex(), 8);
  EXPECT_EQ(r.StalDolna, 9);
  EXPECT_EQ(r.FydDol, 435);

  d.ComboBoxFiD.UserSelect(7);  // 25 mm
  EXPECT_EQ(r.SrednicaDolna, 25);
  EXPECT_EQ(r.OtulinaDolna, 35);
  EXPECT_EQ(d.EditOtD.Text(), "35 mm");
}


// "Opis miejsca" of a place on a ribbed section (T, shape 2): the outline
// comes from the rib (h = 50, b = 30) and the slab (t = 15, width b_f),
// fitted into the 180-pixel box with 80 % of it, 144 px, across the larger
// span, centred. A slab of 100 > 1,4·50 is cut to 70: 144/70 px a unit
// (the height of 50 would allow 144/50), the flange edges 0 and 144 px
// apart, the web at 20·144/70 = 41,1 and 50·144/70 = 102,9, all moved by
// (180 − 144)/2 = 18: 18, 59, 121, 162. The figure is 50·144/70 = 102,9
// → 103 px high, moved down by (180 − 103) div 2 = 38: its top at
// 180 − 103 − 38 = 39, its bottom at 142; dash-dot verticals at 18 and 162
// from 29 to 152. A slab of 60 is drawn whole, 144/60 = 2,4 px a unit: the
// web at 15·2,4 = 36 and 45·2,4 = 108, so 18, 54, 126, 162; no marks.
TEST_F(MiejscaPretow, ZarysPrzekrojuUzebrowanego) {
  struct Przypadek {
    double szerokoscPlyty;
    bool obcieta;
  };
  for (const Przypadek& q : {Przypadek{100, true}, Przypadek{60, false}}) {
    SCOPED_TRACE(q.szerokoscPlyty);
    std::vector<TRekordPrzekrojuPlik> przekroj(3);
    przekroj[0].UstawRodzajPrzekroju(StronaPrzekroju::Uzebrowanie);
    przekroj[1].Parametry.WymiaryProfilu[0] = 15, przekroj[1].Parametry.WymiaryProfilu[3] = q.szerokoscPlyty;
    przekroj[2].UstawRodzajPrzekroju(StronaPrzekroju::Proste);
    przekroj[2].Parametry.WymiaryProfilu[0] = 50, przekroj[2].Parametry.WymiaryProfilu[3] = 30;
    TMiejscePreta m;
    m.Rekord.Ksztalt = 2;
    m.Rekord.ZnakMomentu = 1;
    bool zarys = false;
    int skala = 1;
    TFormOpisBelki d(Stan(), m, przekroj, zarys, skala);
    ASSERT_EQ(d.PaintBoxPrz.Width(), 180);
    auto& c = dynamic_cast<ui::RecordingCanvas&>(d.PaintBoxPrz.Canvas());
    c.Clear();
    d.PaintBoxPrz.Paint();
    std::vector<int> xs, kreski;
    int gora = 0, dol = 0;
    for (const ui::DrawOp& op : c.Ops()) {
      if (op.Kind != ui::DrawKind::LineTo || op.Points.size() != 2) continue;
      if (op.Pen.Style == ui::psDashDot) {
        EXPECT_EQ(op.Points[0].X, op.Points[1].X) << "vertical";
        kreski.push_back(op.Points[0].X);
        gora = op.Points[0].Y, dol = op.Points[1].Y;
      } else if (op.Pen.Color == ui::clNavy && xs.size() < 16) {
        xs.push_back(op.Points[1].X);
      }
    }
    ASSERT_GE(xs.size(), 8u);
    xs.resize(8);
    std::sort(xs.begin(), xs.end());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    if (q.obcieta) {
      EXPECT_EQ(xs, (std::vector<int>{18, 59, 121, 162}));
      EXPECT_EQ(kreski, (std::vector<int>{18, 162}));
      EXPECT_EQ(gora, 29);
      EXPECT_EQ(dol, 152);
    } else {
      EXPECT_EQ(xs, (std::vector<int>{18, 54, 126, 162}));
      EXPECT_TRUE(kreski.empty());
    }
  }
}

}  // namespace
}  // namespace qd6::wyniki::testy
