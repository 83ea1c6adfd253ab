// The section program's main window and property list, headless: catalogue
// profiles against their published values, closed forms of plain shapes,
// overrides, the printout, the clipboard picture, the print and thickness
// dialogs, and bad input.
#include <cmath>
#include <fstream>

#include "common/rekordy_skv.h"
#include "sections/okno/tests/pomoc_okna.h"
#include "ui/canvas_recording.h"
#include "ui/clipboard.h"

namespace qd6::sekvio::testy {
namespace {

// Relative difference.
double Wzgl(double a, double b) { return std::fabs(a - b) / std::fabs(b); }

TEST_F(OknoSekvio, IPE300ShowsItsPublishedValues) {
  TSekvio o(Sekvio(), {});
  Strona(o, 0);
  Wybierz(o.RadioGroupWalcowane, "Dwuteownik");
  Wybierz(o.RadioGroupSeria, "IPE");
  Wybierz(o.ComboBoxRozmiar, " 300");
  EXPECT_EQ(o.LabelNazwa.Caption(), "IPE300");
  const auto w = Lista(o, {"LabelA", "LabelJx", "LabelJy", "LabelWx", "TekstJx", "TekstJy"});
  // EN 10365 tables: A 53.81 cm², Iy 8356 cm⁴, Iz 603.8 cm⁴, Wel,y 557.1 cm³.
  EXPECT_LT(Wzgl(Liczba(w.at("LabelA")), 53.81), 0.005) << w.at("LabelA");
  EXPECT_LT(Wzgl(Liczba(w.at("LabelJx")), 8356), 0.005) << w.at("LabelJx");
  EXPECT_LT(Wzgl(Liczba(w.at("LabelJy")), 603.8), 0.005) << w.at("LabelJy");
  EXPECT_LT(Wzgl(Liczba(w.at("LabelWx")), 557.1), 0.005) << w.at("LabelWx");
  // The strong axis is the member's y axis, the weak one z.
  EXPECT_EQ(w.at("TekstJx"), "Główny centralny moment bezwład. Jz: ");
  EXPECT_EQ(w.at("TekstJy"), "Główny centralny moment bezwład. Jy: ");
}

TEST_F(OknoSekvio, EqualAngleShowsMomentsAboutItsLegsAndItsPrincipalAxes) {
  TSekvio o(Sekvio(), {});
  Wybierz(o.RadioGroupWalcowane, "Kątownik Równy");
  Wybierz(o.ComboBoxRozmiar, " 100");
  Wybierz(o.ComboBoxGrubosc, " 10");
  EXPECT_EQ(o.LabelNazwa.Caption(), "L100x10");
  const auto w = Lista(o, {"LabelGJx", "LabelGJy", "LabelGJxy", "LabelGJ1", "LabelGJ2", "LabelGAlfa", "TekstGJx",
                           "TekstGJ1", "TekstGJ2"});
  // EN 10056-1: Iy = Iz = 176.7 cm⁴ about the axes parallel to the legs,
  // Iu = 280.7 and Iv = 72.65 cm⁴ about the principal axes at 45°.
  EXPECT_LT(Wzgl(Liczba(w.at("LabelGJx")), 176.7), 0.01) << w.at("LabelGJx");
  EXPECT_LT(Wzgl(Liczba(w.at("LabelGJy")), 176.7), 0.01) << w.at("LabelGJy");
  EXPECT_LT(Wzgl(Liczba(w.at("LabelGJ1")), 280.7), 0.01) << w.at("LabelGJ1");
  EXPECT_LT(Wzgl(Liczba(w.at("LabelGJ2")), 72.65), 0.01) << w.at("LabelGJ2");
  // The product about the leg axes is (Iu − Iv)/2 in magnitude.
  EXPECT_LT(Wzgl(std::fabs(Liczba(w.at("LabelGJxy"))), (280.7 - 72.65) / 2), 0.01) << w.at("LabelGJxy");
  EXPECT_NEAR(std::fabs(Liczba(w.at("LabelGAlfa"))), 45, 0.01) << w.at("LabelGAlfa");
  EXPECT_EQ(w.at("TekstGJx"), "Moment bezwł.centralny Jx0: ");
  EXPECT_EQ(w.at("TekstGJ1"), "Moment główny centralny Jx: ");
  EXPECT_EQ(w.at("TekstGJ2"), "Moment główny centralny Jy: ");
}

TEST_F(OknoSekvio, AxisNamesOfTheEuropeanCode) {
  TSekvio o(Sekvio(), {"Rama.001", "StalEN"});
  ASSERT_TRUE(o.Stan.TrybEN);
  EXPECT_EQ(o.PageControl1.ActivePageIndex(), 0);
  Wybierz(o.RadioGroupSeria, "IPE");
  Wybierz(o.ComboBoxRozmiar, " 300");
  const auto w = Lista(o, {"LabelJx", "LabelJy", "TekstGJ1", "TekstStJx"});
  // Under the EN flag the static rows exchange their texts.
  EXPECT_LT(Wzgl(Liczba(w.at("LabelJy")), 8356), 0.005) << w.at("LabelJy");
  EXPECT_LT(Wzgl(Liczba(w.at("LabelJx")), 603.8), 0.005) << w.at("LabelJx");
  EXPECT_EQ(w.at("TekstGJ1"), "Moment główny centralny Jy: ");
  EXPECT_EQ(w.at("TekstStJx"), "Moment Jy: ");
}

// A rectangle of the "Proste" page, H by B in mm.
void Prostokat(TSekvio& o, const std::string& h, const std::string& b) {
  Strona(o, 4);
  Wybierz(o.RadioGroupProste, "Prostokąt");
  o.EditP[0]->SetText(h);
  o.EditP[1]->SetText(b);
}

TEST_F(OknoSekvio, RectanglePlasticModuliAreBhSquaredOverFour) {
  TSekvio o(Sekvio(), {});
  Prostokat(o, "500 mm", "300 mm");
  EXPECT_EQ(o.LabelNazwa.Caption(), "300x500");
  const auto w = Lista(o, {"LabelStWplx", "LabelStWply", "LabelStWcx", "LabelGA"});
  // b·h²/4 = 300·500²/4 mm³ = 18750 cm³; about the other axis 500·300²/4.
  EXPECT_NEAR(Liczba(w.at("LabelStWplx")), 18750, 0.5) << w.at("LabelStWplx");
  EXPECT_NEAR(Liczba(w.at("LabelStWply")), 11250, 0.5) << w.at("LabelStWply");
  EXPECT_NEAR(Liczba(w.at("LabelStWcx")), 12500, 0.5) << w.at("LabelStWcx");  // b·h²/6
  EXPECT_NEAR(Liczba(w.at("LabelGA")), 1500, 1e-9);
}

TEST_F(OknoSekvio, OverriddenValuesAndTheHalfSection) {
  TSekvio o(Sekvio(), {});
  Prostokat(o, "500 mm", "300 mm");
  dzialania_["TFormZmiana"] = [](ui::Form& f) {
    auto& z = static_cast<TFormZmiana&>(f);
    if (z.Caption() == "Pola przekroju") z.Edit1.SetText("1600");
    if (z.Caption() == "Wskaźniki przekroju") z.Edit3.SetText("9000");
    z.ButtonOK.Click();
  };
  std::vector<std::pair<std::string, std::string>> blok;
  std::string obwodPrzed, obwodPo, pol1, pol2;
  const auto w = Lista(o, {}, [&](TFormLista& l) {
    l.Wartosc("LabelA").Click();
    EXPECT_EQ(l.Wartosc("LabelA").Caption(), "1600 cm^2");
    EXPECT_EQ(l.Wartosc("LabelGA").Caption(), "1600 cm^2");
    EXPECT_EQ(o.LabelWF.Caption(), "A = 1600 cm^2");
    // A new bending modulus sets both moduli of the axis: the label (the
    // smaller) and the printed block show it.
    l.Wartosc("LabelWx").Click();
    EXPECT_EQ(l.Wartosc("LabelWx").Caption(), "9000 cm^3");
    EXPECT_DOUBLE_EQ(Sekvio().ParametryPrzekroju.Wcx, 9000);
    EXPECT_DOUBLE_EQ(Sekvio().ParametryPrzekroju.Wtx, 9000);
    blok = l.BlokTekstu(true);
    // OK without a change leaves the perimeters.
    obwodPrzed = l.Wartosc("LabelObz").Caption();
    l.Wartosc("LabelObz").Click();
    obwodPo = l.Wartosc("LabelObz").Caption();
    // "Połowa" twice gives the values and the name back exactly.
    const Parametry przed = Sekvio().ParametryPrzekroju;
    l.SpeedButtonPol.Click();
    pol1 = l.EditOpis.Text();
    EXPECT_DOUBLE_EQ(Sekvio().ParametryPrzekroju.Jx, przed.Jx / 2);
    l.SpeedButtonPol.Click();
    pol2 = l.EditOpis.Text();
    EXPECT_EQ(Sekvio().ParametryPrzekroju.A, przed.A);
    EXPECT_EQ(Sekvio().ParametryPrzekroju.Jx, przed.Jx);
    EXPECT_EQ(Sekvio().ParametryPrzekroju.JtPN, przed.JtPN);
  });
  bool wz = false;
  for (const auto& [l, v] : blok)
    if (l == "  na zginanie Wz: ") wz = v == "9000 cm^3";
  EXPECT_TRUE(wz);
  EXPECT_EQ(obwodPrzed, "160 cm");
  EXPECT_EQ(obwodPo, obwodPrzed);
  EXPECT_EQ(pol1, "1/2300x500");
  EXPECT_EQ(pol2, "300x500");
}

TEST_F(OknoSekvio, PrintsThePropertySheetToAPdfAndCopiesItsPicture) {
  TSekvio o(Sekvio(), {});
  Prostokat(o, "500 mm", "300 mm");
  dzialania_["TFormDruk"] = [](ui::Form& f) { static_cast<TFormDruk&>(f).LabelDrStrone.Click(); };
  bool wylaczony = false;
  Lista(o, {}, [&](TFormLista& l) {
    l.LabelDrukuj.Click();
    l.SpeedButtonSchowek.Click();
    wylaczony = !l.SpeedButtonSchowek.Enabled();
    // A page change enables the button again.
    l.PageControlLista.UserSelectPage(2);
    EXPECT_TRUE(l.SpeedButtonSchowek.Enabled());
  });
  const fs::path pdf = folder_ / "wydruk.pdf";
  ASSERT_TRUE(fs::exists(pdf));
  std::ifstream f(pdf, std::ios::binary);
  std::string poczatek(4, '\0');
  f.read(poczatek.data(), 4);
  EXPECT_EQ(poczatek, "%PDF");
  EXPECT_TRUE(wylaczony);
  ui::Bitmap obraz;
  ASSERT_TRUE(ui::GetClipboard().GetBitmap(obraz));
  EXPECT_EQ(obraz.Width(), 800);
  EXPECT_EQ(obraz.Height(), 380);
  // The section in the left box and the text block from x = 550 are drawn.
  auto ciemne = [&](int x0, int x1) {
    int n = 0;
    for (int y = 0; y < 380; ++y)
      for (int x = x0; x < x1; ++x) n += (obraz.Image().pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return n;
  };
  EXPECT_GT(ciemne(0, 380), 100);
  EXPECT_GT(ciemne(550, 800), 50);
}

TEST_F(OknoSekvio, ThinWalledTorsionOfAClosedMidLineContour) {
  // A 100 x 200 mm rectangle as the only part of a composite section; its
  // corners are clicked as the mid-line of a closed cell with walls of 10 mm:
  // Am = 20000 mm², Σ s/t = 60, Jt = 4·Am²/Σ = 2666.7 cm⁴, Wt = 2·Am·t = 400 cm³.
  TSekvio o(Sekvio(), {});
  Prostokat(o, "200 mm", "100 mm");
  Strona(o, 5);
  o.ButtonDodajCzesc.Click();
  ASSERT_EQ(Sekvio().LiczbaCzesci, 1);
  std::string jt, wt;
  bool widoczny = false;
  Lista(o, {}, [&](TFormLista& l) {
    widoczny = l.LabelSkr.Visible();
    l.LabelSkr.Click();
    ASSERT_TRUE(l.TrybSkrecania);
    // The screen corners of the part (points 1 to 4 of the sketch).
    std::vector<ui::TPoint> rogi;
    for (int i = 1; i <= 4; ++i) rogi.push_back({Sekvio().PunktyEkranu[i].X, Sekvio().PunktyEkranu[i].Y});
    for (const auto& p : rogi) l.PaintBox1.MouseDown(ui::mbLeft, 0, p.X, p.Y);
    l.PaintBox1.MouseDown(ui::mbRight, 0, rogi[0].X, rogi[0].Y);
    EXPECT_FALSE(l.TrybSkrecania);
    jt = l.Wartosc("LabelJt").Caption();
    wt = l.Wartosc("LabelWt").Caption();
  });
  EXPECT_TRUE(widoczny);
  // The tool first tells how it is used, in four lines.
  ASSERT_FALSE(wiadomosci_.empty());
  EXPECT_EQ(wiadomosci_[0].Naglowek, "INFORMACJA");
  EXPECT_EQ(wiadomosci_[0].Linia1, " Zaznacz punkty konturu wyznaczonego linią środkową.");
  EXPECT_EQ(wiadomosci_[0].Linia2,
            "Wybierz grubość każdego odcinka.\nKoniec po naciśnięciu prawego przycisku lub\npo wskazaniu pierwszego punktu");
  // Screen points are whole pixels: the corners move by up to half a pixel.
  EXPECT_LT(Wzgl(Liczba(jt), 4 * 20000.0 * 20000.0 / 60 / 10000), 0.01) << jt;
  EXPECT_LT(Wzgl(Liczba(wt), 400), 0.01) << wt;
}

// "Wymiary" on a rectangle B 100 × H 200 mm: the first corner clicked, a
// grey XOR line follows the mouse from it (each move wipes the last one by
// drawing it again); the second corner on the same screen row makes the
// dimension horizontal without asking, and its outline (two extension
// lines and the line between their ends) follows the mouse; a click places
// it, value |x1 − x2| = 100 mm; a window dragged over its value deletes it.
TEST_F(OknoSekvio, DimensionLineFollowsTheMouseAndIsPlacedThenDeleted) {
  TSekvio o(Sekvio(), {});
  Prostokat(o, "200 mm", "100 mm");
  Lista(o, {}, [&](TFormLista& l) {
    auto& c = dynamic_cast<ui::RecordingCanvas&>(l.PaintBox1.Canvas());
    const std::size_t przed = Sekvio().LinieWymiarowe.size();
    l.LabelWymiary.Click();
    ASSERT_TRUE(l.TrybWymiarowania);
    EXPECT_TRUE(Byla(" Nowy wymiar: kliknąć kolejno w dwa punkty, potem ustalić położenie linii wymiarowych."));
    // Two corners of the outline on one screen row.
    std::vector<ui::TPoint> rogi;
    for (int i = 1; i <= 4; ++i) rogi.push_back({Sekvio().PunktyEkranu[i].X, Sekvio().PunktyEkranu[i].Y});
    ui::TPoint a{}, b{};
    for (std::size_t i = 0; i < 4; ++i)
      for (std::size_t j = i + 1; j < 4; ++j)
        if (rogi[i].Y == rogi[j].Y && a == ui::TPoint{}) a = rogi[i], b = rogi[j];
    ASSERT_NE(a.X, b.X);
    auto klik = [&](ui::TPoint p) {
      l.PaintBox1.MouseDown(ui::mbLeft, 0, p.X, p.Y);
      l.PaintBox1.MouseUp(ui::mbLeft, 0, p.X, p.Y);
    };
    auto szare = [&] {
      std::vector<std::pair<ui::TPoint, ui::TPoint>> r;
      for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::LineTo))
        if (op->Pen.Mode == ui::pmXor && op->Pen.Color == ui::clGray) r.emplace_back(op->Points.at(0), op->Points.at(1));
      return r;
    };
    klik(a);
    c.Clear();
    const ui::TPoint m1{a.X + 30, a.Y + 40}, m2{a.X + 50, a.Y + 60};
    l.PaintBox1.MouseMove(0, m1.X, m1.Y);
    l.PaintBox1.MouseMove(0, m2.X, m2.Y);
    using Odcinek = std::pair<ui::TPoint, ui::TPoint>;
    EXPECT_EQ(szare(), (std::vector<Odcinek>{{a, m1}, {a, m1}, {a, m2}}));
    klik(b);
    EXPECT_EQ(l.Kierunek, 1) << "horizontal, no menu";
    c.Clear();
    const int y = a.Y + 30;
    l.PaintBox1.MouseMove(0, a.X + 7, y);
    EXPECT_EQ(szare(), (std::vector<Odcinek>{{a, {a.X, y}}, {b, {b.X, y}}, {{a.X, y}, {b.X, y}}}));
    l.PaintBox1.MouseDown(ui::mbLeft, 0, a.X + 7, y);
    ASSERT_EQ(Sekvio().LinieWymiarowe.size(), przed + 1);
    const TLiniaWymiarowa nowa = Sekvio().LinieWymiarowe.back();
    EXPECT_NEAR(nowa.Wartosc, 100, 1e-9);
    EXPECT_EQ(nowa.Ekran[3], y);
    EXPECT_EQ(nowa.Ekran[7], y);
    // A move now draws no trace.
    c.Clear();
    l.PaintBox1.MouseMove(0, a.X + 9, y + 9);
    EXPECT_TRUE(szare().empty());
    // The window over its value deletes it, and only it.
    const int tx = nowa.Ekran[8], ty = nowa.Ekran[9];
    l.PaintBox1.MouseDown(ui::mbLeft, 0, tx - 5, ty - 5);
    l.PaintBox1.MouseUp(ui::mbLeft, 0, tx + 5, ty + 5);
    EXPECT_EQ(Sekvio().LinieWymiarowe.size(), przed);
  });
}

// Free figures drawn on "Dowolne" (a solid quadrilateral, then a hole
// inside it, each clicked point by point on the sketch) and saved into the
// file the caller named: record 0 the whole ("Linia łamana" with its
// properties), then one record a figure, the solid one as its outline
// closed by its first point, the hole in the record's hole, each with its
// figure number. Opened again, the program has the same figures and the
// same properties.
TEST_F(OknoSekvio, FreeFiguresAreWrittenToTheSectionFileAndReadBack) {
  std::vector<TPunktFigury> narysowane;
  Parametry zapisane{};
  {
    TSekvio o(Sekvio(), {"Rama.003", "Stal"});
    Strona(o, 6);
    const int W = o.PaintBoxSzkic.Width(), H = o.PaintBoxSzkic.Height();
    auto klik = [&](int x, int y) { o.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, W / 2 + x, H / 2 + y); };
    o.ButtonNowaFigura.Click();
    o.RadioGroupFigura.UserSelect(0);
    for (auto [x, y] : {std::pair{-60, 40}, {60, 40}, {60, -40}, {-60, -40}}) klik(x, y);
    o.ButtonNowaFigura.Click();
    o.RadioGroupFigura.UserSelect(1);
    for (auto [x, y] : {std::pair{-20, 10}, {20, 10}, {20, -10}, {-20, -10}}) klik(x, y);
    o.ButtonNowaFigura.Click();
    narysowane = Sekvio().PunktyFigur;
    ASSERT_EQ(narysowane.size(), 8u);
    zapisane = Sekvio().ParametryPrzekroju;
    ASSERT_GT(zapisane.A, 0);
    wiadomosci_.clear();
    o.ButtonZapisz.Click();
    EXPECT_TRUE(wiadomosci_.empty()) << wiadomosci_.front().Linia1;
    o.Close();
  }
  std::vector<TRekordPrzekrojuPlik> r;
  ASSERT_EQ(PlikZadania((folder_ / "Rama.003").string(), sizeof(TRekordPrzekrojuPlik)).CzytajWszystkie(r), StanPliku::Ok);
  ASSERT_EQ(r.size(), 3u);
  EXPECT_EQ(r[0].LiczbaCzesci, 2);
  EXPECT_EQ(r[0].Parametry.Opis.Tekst(), "Linia łamana");
  EXPECT_DOUBLE_EQ(r[0].Parametry.A, zapisane.A);
  EXPECT_EQ(r[1].NumerKonturu(), narysowane[0].Figura);
  ASSERT_EQ(r[1].LiczbaPunktow, 5);
  EXPECT_EQ(r[1].LiczbaPunktowOtworu, 0);
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(r[1].Zarys[i].x, narysowane[static_cast<std::size_t>(i)].x);
    EXPECT_DOUBLE_EQ(r[1].Zarys[i].y, narysowane[static_cast<std::size_t>(i)].y);
  }
  EXPECT_DOUBLE_EQ(r[1].Zarys[4].x, r[1].Zarys[0].x);
  EXPECT_DOUBLE_EQ(r[1].Zarys[4].y, r[1].Zarys[0].y);
  EXPECT_EQ(r[2].NumerKonturu(), narysowane[4].Figura);
  EXPECT_EQ(r[2].LiczbaPunktow, 0);
  ASSERT_EQ(r[2].LiczbaPunktowOtworu, 4);
  for (int i = 0; i < 4; ++i) EXPECT_DOUBLE_EQ(r[2].Otwor[i].x, narysowane[static_cast<std::size_t>(4 + i)].x);

  Sekvio().PunktyFigur.clear();
  Sekvio().JestPunktyFigur = false;
  TSekvio o(Sekvio(), {"Rama.003", "Stal"});
  const std::vector<TPunktFigury>& wczytane = Sekvio().PunktyFigur;
  ASSERT_EQ(wczytane.size(), narysowane.size());
  for (std::size_t i = 0; i < wczytane.size(); ++i) {
    EXPECT_DOUBLE_EQ(wczytane[i].x, narysowane[i].x) << i;
    EXPECT_DOUBLE_EQ(wczytane[i].y, narysowane[i].y) << i;
    EXPECT_EQ(wczytane[i].Figura, narysowane[i].Figura) << i;
    EXPECT_EQ(wczytane[i].Pelna, narysowane[i].Pelna) << i;
  }
  EXPECT_TRUE(Sekvio().JestPunktyFigur);
  EXPECT_DOUBLE_EQ(Sekvio().ParametryPrzekroju.A, zapisane.A);
  EXPECT_DOUBLE_EQ(Sekvio().ParametryPrzekroju.Jx, zapisane.Jx);
  o.Close();
}

TEST_F(OknoSekvio, PrintDialogMarginsAndDrawingSlots) {
  TDrukSekvio d;
  TFormDruk f(d);
  struct Przypadek {
    const char* tekst;
    const char* poEnter;
  };
  for (const Przypadek& p : {Przypadek{"3", "6"}, {"12", "12"}, {"", "6"}, {"7", "7"}}) {
    f.EditGorny.SetText(p.tekst);
    f.PressKey(&f.EditGorny, ui::VK_RETURN, {}, U'\r');
    EXPECT_EQ(f.EditGorny.Text(), p.poEnter) << p.tekst;
  }
  struct Strzalka {
    const char* tekst;
    bool wGore;
    const char* wynik;
  };
  for (const Strzalka& s : {Strzalka{"0,5", true, "6"}, {"12,7", true, "13"}, {"8", false, "7"}, {"6", false, "6"}}) {
    f.EditLewy.SetText(s.tekst);
    f.UpDownLewy.UserClick(s.wGore ? ui::btNext : ui::btPrev);
    EXPECT_EQ(f.EditLewy.Text(), s.wynik) << s.tekst;
  }
  f.RadioGroupLiczba.UserSelect(3);  // "Pięć"
  ASSERT_EQ(f.RadioGroupRysunek.Items().Count(), 5);
  EXPECT_EQ(f.RadioGroupRysunek.Items()[4], "Piąty");
}

TEST_F(OknoSekvio, ThicknessDialogTakesAListedValueInsteadOfADuplicate) {
  std::vector<double> g{10.0, 12.5};
  int wybrana = 0;
  {
    TFormListaGr f(Sekvio(), g, wybrana);
    f.ComboBoxGr.UserSetText("12,50005");
    f.ButtonOK.Click();
  }
  EXPECT_EQ(g.size(), 2u);
  EXPECT_EQ(wybrana, 1);
  {
    TFormListaGr f(Sekvio(), g, wybrana);
    f.ComboBoxGr.UserSetText("8");
    f.ButtonOK.Click();
  }
  ASSERT_EQ(g.size(), 3u);
  EXPECT_EQ(g[2], 8.0);
  EXPECT_EQ(wybrana, 2);
}

TEST_F(OknoSekvio, AProfileMissingFromTheBaseIsReported) {
  TSekvio o(Sekvio(), {});
  Strona(o, 1);
  Wybierz(o.RadioGroupSpawane, "IPBS");
  EXPECT_TRUE(Byla("Nie ma opisu takiego przekroju"));
  EXPECT_EQ(Sekvio().ParametryPrzekroju.A, 0);
}

TEST_F(OknoSekvio, TypedColdFormedDimensionsThatCrossOrHaveNoWallAreRefused) {
  TSekvio o(Sekvio(), {"Rama.001", "Stal"});
  Strona(o, 2);
  o.RadioButtonWymiary.Click();
  Wybierz(o.RadioGroupGiete, "Ceownik (Rm<500MPa) *");
  // h 100, b 50, t 2: a bend radius of 80 mm is larger than the flats.
  o.EditG[3]->SetText("80");
  EXPECT_TRUE(Byla("Zarys przekroju przecina się sam ze sobą"));
  EXPECT_EQ(Sekvio().ParametryPrzekroju.A, 0);
  wiadomosci_.clear();
  o.EditG[3]->SetText("3");
  EXPECT_TRUE(wiadomosci_.empty());
  EXPECT_GT(Sekvio().ParametryPrzekroju.A, 0);
  o.EditG[2]->SetText("0");
  EXPECT_FALSE(wiadomosci_.empty());
  EXPECT_EQ(Sekvio().ParametryPrzekroju.A, 0);
  // "Koniec" with an empty section writes no section file.
  o.ButtonKoniecClick();
  EXPECT_FALSE(fs::exists(folder_ / "Rama.001"));
}

TEST_F(OknoSekvio, ADamagedSectionFileIsReportedAndLeftAsItWas) {
  const std::string smieci(100, 'x');
  std::ofstream(folder_ / "Rama.002", std::ios::binary) << smieci;
  {
    TSekvio o(Sekvio(), {"Rama.002", "Beton"});
    EXPECT_TRUE(Byla("Plik przekroju zniszczony"));
    EXPECT_EQ(o.PageControl1.ActivePageIndex(), 9);
    o.Close();
  }
  std::ifstream f(folder_ / "Rama.002", std::ios::binary);
  std::string dane((std::istreambuf_iterator<char>(f)), std::istreambuf_iterator<char>());
  EXPECT_EQ(dane, smieci);
  // Left without "Koniec": the hand-back says "not accepted".
  bool zaakceptowano = true;
  ASSERT_EQ(CzytajZwrotSekvio((folder_ / "SKV").string(), zaakceptowano), StanPliku::Ok);
  EXPECT_FALSE(zaakceptowano);
}

TEST_F(OknoSekvio, AMissingProfileBaseEndsTheProgram) {
  platform::SetProgramFolder(folder_.string());
  EXPECT_EXIT(
      {
        TSekvio o(Sekvio(), {"Rama.003", "Stal"});
        std::exit(0);
      },
      ::testing::ExitedWithCode(1), "");
  EXPECT_FALSE(fs::exists(folder_ / "Rama.003"));
}

TEST_F(OknoSekvio, TheDescriptionDialogOfTheListShowsOneWideFieldAndRenamesTheSection) {
  TSekvio o(Sekvio(), {});
  Prostokat(o, "500 mm", "300 mm");
  bool widoczne[3] = {};
  int szerokosc = 0, lewa = 0, prawaNapisu = 0, szerokoscFormy = 0;
  dzialania_["TFormZmiana"] = [&](ui::Form& f) {
    auto& z = static_cast<TFormZmiana&>(f);
    widoczne[0] = z.Edit1.Visible();
    widoczne[1] = z.Edit2.Visible();
    widoczne[2] = z.Edit3.Visible();
    szerokosc = z.Edit2.Width();
    lewa = z.Edit2.Left();
    prawaNapisu = z.Label2.Left() + z.Label2.Width();
    szerokoscFormy = z.ClientWidth();
    EXPECT_EQ(z.Label2.Caption(), "Opis");
    EXPECT_EQ(z.Edit2.Text(), "300x500");
    z.Edit2.SetText("Belka B1");
    z.ButtonOK.Click();
  };
  std::string opis, tytul;
  Lista(o, {}, [&](TFormLista& l) {
    l.EditOpis.Click();
    opis = l.EditOpis.Text();
    tytul = l.Caption();
  });
  EXPECT_FALSE(widoczne[0]);
  EXPECT_TRUE(widoczne[1]);
  EXPECT_FALSE(widoczne[2]);
  // The one field is 250 pixels wide, right of its caption and inside the
  // dialog, which grows to hold it.
  EXPECT_EQ(szerokosc, 250);
  EXPECT_GE(lewa, prawaNapisu);
  EXPECT_LE(lewa + szerokosc, szerokoscFormy);
  EXPECT_EQ(opis, "Belka B1");
  EXPECT_EQ(tytul, " Belka B1");
}

}  // namespace
}  // namespace qd6::sekvio::testy
