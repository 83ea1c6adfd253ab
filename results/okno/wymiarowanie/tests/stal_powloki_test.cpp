// The steel-shell design through the results window: a steel shell solved
// by the real Kalder6, "Wymiar" on its plane elements, the data dialog of
// the first place, the utilisation of each element by hand, the numbers on
// the picture, a new place picked by a window and the deletion of the design
// data; files read back.
#include <QImage>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "komunikaty/okno_podpisu.h"
#include "common/rekordy_solvera.h"
#include "results/czytanie_zadania.h"
#include "results/design/kalkulator/tests/zadanie_kalkulatora.h"
#include "results/design/stal/stal_powloka.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/okno/tests/arkusz_stali.h"
#include "results/rysunki/warstwy_pretow.h"
#include "ui/kolory.h"

namespace qd6::wyniki::testy {
namespace {

class StalPowloki : public ArkuszStali {};

// "Połączenia" on a shell whose plane elements are shown says they go and
// leaves the bars: the fragment menu's "tylko Pręty" is ticked and no plane
// element is shown any more.
TEST_F(StalPowloki, ConnectionsLeaveTheBarsOfAShell) {
  ASSERT_NO_FATAL_FAILURE(Blacha());
  auto f = OtworzOkno(folder_);
  ASSERT_TRUE(ElementPlaskiWidoczny(Stan(), 1));
  wiadomosci.clear();
  f->SpeedButtonPolaczenia.Click();
  ASSERT_FALSE(wiadomosci.empty());
  EXPECT_EQ(wiadomosci[0].naglowek, "INFORMACJA");
  EXPECT_EQ(wiadomosci[0].tekst, "Zostaną tylko pręty");
  EXPECT_TRUE(Stan().Plaskie.Menu.TylkoBelki);
  for (std::int32_t e = 1; e <= static_cast<std::int32_t>(Stan().ElementyPlaskie.size()); ++e)
    EXPECT_FALSE(ElementPlaskiWidoczny(Stan(), e)) << e;
}

// The first "Wymiar" opens the data of the whole shell: S235 (fy = 235 MPa
// for walls up to 40 mm), γM0 1,0, the one load case with the multiplier
// typed as 1. OK writes place 1 to .STP and marks both elements with it
// (in .PLS too). Each element: σ_eq = 10 MPa (Huber–Mises of a plain
// tension), utilisation 10 · 1,0/235 = 0,0426; the numbers on the picture
// read "0,04". γM0 1,1 by "Założenia" raises it by 10 % to 0,0468.
// "Usuń założenia" answered "Tak" removes .STP and every element's place.
TEST_F(StalPowloki, WykorzystanieBlachyRozciaganej) {
  ASSERT_NO_FATAL_FAILURE(Blacha());
  auto f = OtworzOkno(folder_);
  std::string fy, gatunek;
  akcje["TFormStalPow"] = [&](ui::Form& form) {
    auto& d = static_cast<TFormStalPow&>(form);
    gatunek = d.ComboBoxStal.Text();
    fy = d.Label_fy.Caption();
    EXPECT_TRUE(d.RadioButtonWar.Checked());
    d.EditMnoz.SetText("1");
    d.ButtonOK.Click();
  };
  wiadomosci.clear();
  f->SpeedButtonWymiar.Click();
  ASSERT_TRUE(wiadomosci.empty()) << wiadomosci[0].tekst;
  EXPECT_EQ(gatunek, "S235");
  EXPECT_EQ(fy, "fy= 235 MPa");
  const std::vector<TDaneStaliPowloki> stp = Stp();
  ASSERT_EQ(stp.size(), 1u);
  EXPECT_EQ(stp[0].Opis.Tekst(), "Powłoka");
  EXPECT_EQ(stp[0].Gatunek, 1);
  EXPECT_DOUBLE_EQ(stp[0].Fy, 235);
  EXPECT_DOUBLE_EQ(stp[0].GammaM0, 1.0);
  EXPECT_EQ(stp[0].Wariant, 1);
  EXPECT_DOUBLE_EQ(stp[0].Mnoznik, 1.0);
  for (const TDaneSolveraPLS& p : Pls()) EXPECT_EQ(MiejsceStaliPowloki(p.Dane), 1) << p.Element;
  const auto& u = Stan().Stal.WykorzystanieStalPow;
  ASSERT_EQ(u.size(), 2u);
  for (double v : u) EXPECT_NEAR(v, 10.0 / 235, 1e-6);
  // The place's variant named in the window.
  EXPECT_EQ(f->LabelNrWar.Caption(), "[W]Nr: 1");
  EXPECT_EQ(f->SpeedButtonWariant.GetFont().Color, ui::clPurple);

  Rysunek(*f).Clear();
  f->MenuWym.LiczbyStp.Click();
  const auto teksty = Rysunek(*f).OfKind(ui::DrawKind::TextOut);
  EXPECT_EQ(std::count_if(teksty.begin(), teksty.end(), [](const ui::DrawOp* op) { return op->Text == "0,04"; }), 2);

  akcje["TFormStalPow"] = [&](ui::Form& form) {
    auto& d = static_cast<TFormStalPow&>(form);
    // The multiplier box shows the steel design's multiplier of the task
    // (1,35 while none is set), not the place's: typed again.
    d.EditMnoz.SetText("1");
    d.EditM0.SetText("1,1");
    d.ButtonOK.Click();
  };
  f->MenuWym.Zalozenia.Click();
  for (double v : Stan().Stal.WykorzystanieStalPow) EXPECT_NEAR(v, 1.1 * 10.0 / 235, 1e-6);

  odpowiedzTak = true;
  f->MenuWym.UsunDaneStp.Click();
  EXPECT_FALSE(std::filesystem::exists(folder_ / "Test.STP"));
  for (const TDaneSolveraPLS& p : Pls()) EXPECT_EQ(MiejsceStaliPowloki(p.Dane), 0) << p.Element;
  EXPECT_FALSE(Stan().Stal.TrybStalPow);
}

}  // namespace
}  // namespace qd6::wyniki::testy

namespace qd6::wyniki::testy {
namespace {

// The sheet clamped along its left edge (ν = 0, so that the clamp holds
// no contraction) under the same tension and a bending moment M = 0,05 kNm
// about Z shared by the tip nodes: the membrane stress 10 MPa and on the
// faces ± 6·(M/b)/t² = 6·0,05/0,01² = 3000 kPa = 3 MPa, so 13 MPa on one
// face and 7 MPa on the other. "Razem" takes the worse face, 13/235; the
// yellow and the green faces (by the face panel's button or the menu) give
// the two in some order.
class StalPowlokiZginane : public StalPowloki {};

TEST_F(StalPowlokiZginane, StronyPowlokiZginanejIRozciaganej) {
  const std::vector<int> wszystkie{0, 1, 2, 3, 4, 5};
  std::vector<TPodpora> podpory{Podpora(1, 1, wszystkie), Podpora(4, 1, wszystkie)};
  // The in-plane turn of the other nodes held (no stiffness of its own).
  for (int n : {2, 3, 5, 6}) podpory.push_back(Podpora(n, 1, {4}));
  ASSERT_NO_FATAL_FAILURE(Arkusz(0, podpory, {Przypadek(Staly)},
                                 {Sila(3, {50, 0, 0}, {0, 0, 0.025f}), Sila(6, {50, 0, 0}, {0, 0, 0.025f})}));
  auto f = OtworzOkno(folder_);
  DaneMiejscaZMnoznikiemJeden();
  f->SpeedButtonWymiar.Click();
  ASSERT_TRUE(wiadomosci.empty()) << wiadomosci[0].tekst;
  const auto& u = Stan().Stal.WykorzystanieStalPow;
  ASSERT_EQ(u.size(), 2u);
  for (double v : u) EXPECT_NEAR(v, 13.0 / 235, 1e-4);
  ASSERT_TRUE(f->PanelStrona.Visible());
  EXPECT_TRUE(f->SpeedButtonRazem.Down());
  f->SpeedButtonYellow.Click();
  EXPECT_TRUE(f->MenuWym.StronaZolta.Checked());
  const double zolta = Stan().Stal.WykorzystanieStalPow.at(0);
  f->MenuWym.StronaZielona.Click();
  EXPECT_TRUE(f->SpeedButtonGreen.Down());
  const double zielona = Stan().Stal.WykorzystanieStalPow.at(0);
  EXPECT_NEAR(std::min(zolta, zielona), 7.0 / 235, 1e-4);
  EXPECT_NEAR(std::max(zolta, zielona), 13.0 / 235, 1e-4);
  f->MenuWym.RazemStp.Click();
  EXPECT_NEAR(Stan().Stal.WykorzystanieStalPow.at(1), 13.0 / 235, 1e-4);
}

}  // namespace
}  // namespace qd6::wyniki::testy

namespace qd6::wyniki::testy {
namespace {

// The sheet under a permanent tension of 100 kN (σ_G = 10 MPa) and a
// variable one of 50 kN (σ_Q = 5 MPa): the data dialog offers the envelope
// ("Automat wg EN"). Equation 6.10a gives 1,35·10 + 1,5·0,7·5 = 18,75 MPa,
// 6.10b 0,85·1,35·10 + 1,5·5 = 18,975 MPa, which governs: 18,975/235.
class StalPowlokiObwiednia : public StalPowloki {};

TEST_F(StalPowlokiObwiednia, ObwiedniaAutomatuEN) {
  ASSERT_NO_FATAL_FAILURE(Arkusz(0.3, PodporyRozciagania(), {Przypadek(Staly), Przypadek(Zmienny)},
                                 {Sila(3, {50, 0, 0}), Sila(6, {50, 0, 0}), Sila(3, {25, 0, 0}, {}, 2),
                                  Sila(6, {25, 0, 0}, {}, 2)}));
  auto f = OtworzOkno(folder_);
  bool obwiednia = false;
  std::string metoda;
  akcje["TFormStalPow"] = [&](ui::Form& form) {
    auto& d = static_cast<TFormStalPow&>(form);
    obwiednia = d.RadioButtonObw.Checked();
    metoda = d.ComboBoxObw.Text();
    d.ButtonOK.Click();
  };
  f->SpeedButtonWymiar.Click();
  ASSERT_TRUE(wiadomosci.empty()) << wiadomosci[0].tekst;
  EXPECT_TRUE(obwiednia);
  EXPECT_EQ(metoda, "Automat wg EN");
  for (double v : Stan().Stal.WykorzystanieStalPow) EXPECT_NEAR(v, 18.975 / 235, 1e-4);
  EXPECT_FALSE(f->LabelNrWar.Visible());
  EXPECT_EQ(f->SpeedButtonObwiednia.GetFont().Color, ui::clPurple);
}

}  // namespace
}  // namespace qd6::wyniki::testy

namespace qd6::wyniki::testy {
namespace {

// A place file of a wrong size (100 bytes, not a multiple of 128) is
// erased and the data dialog opens: its OK writes one sound record and the
// utilisation of the plain tension follows (10/235).
TEST_F(StalPowloki, UszkodzonyPlikMiejscOtwieraDane) {
  ASSERT_NO_FATAL_FAILURE(Blacha());
  {
    std::ofstream plik(folder_ / "Test.STP", std::ios::binary);
    plik << std::string(100, '\x07');
  }
  auto f = OtworzOkno(folder_);
  int dialogi = 0;
  akcje["TFormStalPow"] = [&](ui::Form& form) {
    ++dialogi;
    auto& d = static_cast<TFormStalPow&>(form);
    d.EditMnoz.SetText("1");
    d.ButtonOK.Click();
  };
  f->SpeedButtonWymiar.Click();
  EXPECT_EQ(dialogi, 1);
  EXPECT_EQ(std::filesystem::file_size(folder_ / "Test.STP"), sizeof(TDaneStaliPowloki));
  for (double v : Stan().Stal.WykorzystanieStalPow) EXPECT_NEAR(v, 10.0 / 235, 1e-6);
}

// An element whose place has no record in .STP (place 2 written into the
// right element's .PLS record while .STP holds place 1 only): the task is
// reported as damaged and no utilisation is shown — not 10/235 of the left
// element's place taken over by the right element.
TEST_F(StalPowloki, MiejsceBezRekorduNieMaWykorzystania) {
  ASSERT_NO_FATAL_FAILURE(Blacha());
  {
    auto f = OtworzOkno(folder_);
    DaneMiejscaZMnoznikiemJeden();
    f->SpeedButtonWymiar.Click();
    ASSERT_EQ(Stp().size(), 1u);
    ASSERT_EQ(Stan().Stal.WykorzystanieStalPow.size(), 2u);
  }
  std::vector<TDaneSolveraPLS> pls = Pls();
  ASSERT_EQ(pls.size(), 2u);
  MiejsceStaliPowloki(pls[1].Dane) = 2;
  ASSERT_EQ(PlikZadania((folder_ / "Test.PLS").string(), sizeof(TDaneSolveraPLS)).ZapiszWszystkie(pls), StanPliku::Ok);
  auto f = OtworzOkno(folder_);
  wiadomosci.clear();
  f->SpeedButtonWymiar.Click();
  EXPECT_TRUE(std::any_of(wiadomosci.begin(), wiadomosci.end(), [](const auto& m) {
    return m.tekst == "Zadanie zniszczone";
  }));
  EXPECT_TRUE(Stan().Stal.WykorzystanieStalPow.empty());
  Rysunek(*f).Clear();
  f->MenuWym.LiczbyStp.Click();
  const auto teksty = Rysunek(*f).OfKind(ui::DrawKind::TextOut);
  EXPECT_EQ(std::count_if(teksty.begin(), teksty.end(), [](const ui::DrawOp* op) { return op->Text == "0,04"; }), 0);
  EXPECT_EQ(Stp().size(), 1u);
}

}  // namespace
}  // namespace qd6::wyniki::testy

namespace qd6::wyniki::testy {
namespace {

// "Nowe miejsce" > "Wybór obszaru" after the first place: a window over
// nodes 2, 3, 5, 6 kept shows the right element alone; its data dialog
// makes place 2 (.STP of two records) and marks that element only, in
// memory and in byte 28 of its .PLS record; the left element keeps place 1.
TEST_F(StalPowloki, NoweMiejsceWyboremObszaru) {
  ASSERT_NO_FATAL_FAILURE(Blacha());
  auto f = OtworzOkno(folder_);
  DaneMiejscaZMnoznikiemJeden();
  f->SpeedButtonWymiar.Click();
  ASSERT_EQ(dialogiDanych, 1);
  f->MenuWym.ObszarStp.Click();
  const Wyniki& w = Stan();
  int x0 = 1 << 30, y0 = 1 << 30, x1 = -x0, y1 = -y0;
  for (int n : {2, 3, 5, 6}) {
    const ui::TPoint p = w.Rysunek.PunktyEkranu.at(static_cast<std::size_t>(w.IndeksyWezlow.at(n) - 1));
    x0 = std::min(x0, p.X), y0 = std::min(y0, p.Y), x1 = std::max(x1, p.X), y1 = std::max(y1, p.Y);
  }
  f->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, x0 - 3, y0 - 3);
  f->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, x1 + 3, y1 + 3);
  f->Fragmenty->ZostawFrag.Click();
  EXPECT_EQ(dialogiDanych, 2);
  EXPECT_FALSE(ElementPlaskiWidoczny(w, w.IndeksyPlaskich.at(1)));
  EXPECT_TRUE(ElementPlaskiWidoczny(w, w.IndeksyPlaskich.at(2)));
  EXPECT_EQ(Stp().size(), 2u);
  const std::vector<TDaneSolveraPLS> pls = Pls();
  ASSERT_EQ(pls.size(), 2u);
  for (const TDaneSolveraPLS& p : pls) EXPECT_EQ(MiejsceStaliPowloki(p.Dane), p.Element) << p.Element;
  for (int e : {1, 2}) EXPECT_EQ(MiejsceStaliPowloki(w.ElementyPlaskie.at(w.IndeksyPlaskich.at(e) - 1)), e);

  // "Usuń założenia" answered "Nie": the places stay, the mode ends.
  odpowiedzTak = false;
  f->MenuWym.UsunDaneStp.Click();
  EXPECT_FALSE(Stan().Stal.TrybStalPow);
  EXPECT_EQ(Stp().size(), 2u);
  for (const TDaneSolveraPLS& p : Pls()) EXPECT_EQ(MiejsceStaliPowloki(p.Dane), p.Element) << p.Element;
}

}  // namespace
}  // namespace qd6::wyniki::testy

namespace qd6::wyniki::testy {
namespace {

// The sheet of the tension test with ν = 0 and its second element 15 mm
// thick: the same 100 kN passes both, σ = 100/(1·0,010) = 10 MPa in the
// first and 100/(1·0,015) = 6,667 MPa in the second (no contraction to
// reconcile), so 10/235 = 0,04255 and 6,667/235 = 0,02837 (S235, fy 235
// MPa up to 16 mm). The utilisation map does not spread its ten classes
// between these two: it keeps the fixed classes 0; 0,2; ... 1,0 of the
// capacity legend, every triangle in the first one. Typed 30 times the
// load the elements read 1,2766 and 0,8511: the overload class above 1,0
// reaches the largest value shown, 1,2766, and the picture holds the
// colours of the classes 0,8-1,0 and above 1,0 only. The title names the
// steel and the hypothesis.
class StalPowlokiDwieGrubosci : public StalPowloki {
 protected:
  void DodajWlasciwosci() override {
    TGrubosc a{}, b{};
    a.h = 0.01;
    b.h = 0.015;
    ASSERT_EQ(P().GRU.ZapiszWszystkie(std::vector<TGrubosc>{a, b}), StanPliku::Ok);
  }
  void Elementy(std::vector<TPret>&, std::vector<TElementPlaski>& plaskie) override { plaskie.at(1).Grubosc = 2; }
  std::set<ui::Color> Kolory(TFormWyniki& f) {
    std::set<ui::Color> k;
    for (const ui::DrawOp* op : Rysunek(f).OfKind(ui::DrawKind::Polygon)) k.insert(op->Brush.Color);
    return k;
  }
  // The legend panel as shown: its labels top down, and its boxes top down
  // by their tops with their colours.
  std::vector<std::string> Etykiety(TFormWyniki& f) {
    std::vector<std::string> e;
    for (const auto& l : f.Powierzchnie->EtykietyM)
      if (l->Visible()) e.push_back(l->Caption());
    return e;
  }
  std::vector<ui::Color> Pola(TFormWyniki& f) {
    std::vector<std::pair<int, ui::Color>> p;
    for (const auto& b : f.Powierzchnie->Pola)
      if (b->Visible()) p.push_back({b->Top(), b->GetColor()});
    std::sort(p.begin(), p.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ui::Color> k;
    for (const auto& [gora, kolor] : p) k.push_back(kolor);
    return k;
  }
  bool Napis(TFormWyniki& f, const std::string& t) {
    for (const ui::DrawOp* op : Rysunek(f).OfKind(ui::DrawKind::TextOut))
      if (op->Text == t) return true;
    return false;
  }
};

TEST_F(StalPowlokiDwieGrubosci, MapaWykorzystaniaWKlasachNosnosci) {
  ASSERT_NO_FATAL_FAILURE(Arkusz(0, PodporyRozciagania(), {Przypadek(Staly)}, {Sila(3, {50, 0, 0}), Sila(6, {50, 0, 0})}));
  auto f = OtworzOkno(folder_);
  DaneMiejscaZMnoznikiemJeden();
  Rysunek(*f).Clear();
  f->SpeedButtonWymiar.Click();
  ASSERT_TRUE(wiadomosci.empty()) << wiadomosci[0].tekst;
  const auto& u = Stan().Stal.WykorzystanieStalPow;
  ASSERT_EQ(u.size(), 2u);
  EXPECT_NEAR(u[0], 10.0 / 235, 1e-4);
  EXPECT_NEAR(u[1], 100.0 / 0.015 / 1000 / 235, 1e-4);
  Rysunek(*f).Clear();
  f->MenuWym.MapaStp.Click();
  const TStanPlaskich& p = Stan().Plaskie;
  const std::vector<double> granice{0, 0.2, 0.4, 0.6, 0.8, 1.0};
  ASSERT_EQ(p.GraniceKlas.size(), granice.size() + 1);
  for (std::size_t k = 0; k < granice.size(); ++k) EXPECT_NEAR(p.GraniceKlas[k + 1], granice[k], 1e-12) << k;
  const TStanWarstwPretow& s = Stan().WarstwyPretow;
  EXPECT_EQ(Kolory(*f), (std::set<ui::Color>{KolorPolaNosnosci(s, 1)}));
  EXPECT_TRUE(Napis(*f, "Stopień wyczerpania nośności (S235 fy: 235 MPa)"));
  EXPECT_TRUE(Napis(*f, "Naprężenia redukowane wg hipotezy:  Huber-von Mises-Hencky"));
  // The legend: the limits with at most 2 decimals (the display drops
  // trailing zeros, a zero reads "0,0"), the largest at the top, no unit, and beside them the five boxes of the capacity legend's colours
  // from 0,8-1,0 down to 0-0,2.
  ASSERT_TRUE(f->PanelLegenda.Visible());
  EXPECT_EQ(Etykiety(*f), (std::vector<std::string>{"1", "0,8", "0,6", "0,4", "0,2", "0,0"}));
  EXPECT_EQ(f->Powierzchnie->LabelJedn->Caption(), "");
  auto kolory = [&](int od) {
    std::vector<ui::Color> k;
    for (int i = od; i >= 1; --i) k.push_back(KolorPolaNosnosci(s, i));
    return k;
  };
  EXPECT_EQ(Pola(*f), kolory(5));
  // Laid out as the capacity classes: the labels 16 px apart from 30, each
  // box at its label's top, the frame 16 · (5 + 1) + 18 = 114 px high and
  // the panel 24 more, on the bottom edge of the picture.
  auto uklad = [&](int pola) {
    const auto& E = f->Powierzchnie->EtykietyM;
    const auto& B = f->Powierzchnie->Pola;
    for (int k = 0; k < pola; ++k) {
      EXPECT_EQ(E[static_cast<std::size_t>(k)]->Top(), 30 + 16 * k) << k;
      EXPECT_EQ(B[static_cast<std::size_t>(k)]->Top(), 30 + 16 * k) << k;
    }
    EXPECT_EQ(f->PanelLegenda.Height(), 16 * (pola + 1) + 18 + 24);
    EXPECT_EQ(f->PanelLegenda.Top() + f->PanelLegenda.Height(), f->PaintBoxSzkic.Height());
  };
  uklad(5);

  akcje["TFormStalPow"] = [&](ui::Form& form) {
    auto& d = static_cast<TFormStalPow&>(form);
    d.EditMnoz.SetText("30");
    d.ButtonOK.Click();
  };
  Rysunek(*f).Clear();
  f->MenuWym.Zalozenia.Click();
  EXPECT_NEAR(u[0], 30 * 10.0 / 235, 1e-3);
  Rysunek(*f).Clear();
  f->MenuWym.MapaStp.Click();
  ASSERT_EQ(p.GraniceKlas.size(), granice.size() + 2);
  EXPECT_NEAR(p.GraniceKlas.back(), 30 * 10.0 / 235, 1e-3);
  EXPECT_EQ(Kolory(*f), (std::set<ui::Color>{KolorPolaNosnosci(s, 5), KolorPolaNosnosci(s, 6)}));
  // The overload class tops the legend with the largest value, 30 · 10/235
  // = 1,28, over the sixth box, the overload colour.
  EXPECT_EQ(Etykiety(*f), (std::vector<std::string>{"1,28", "1", "0,8", "0,6", "0,4", "0,2", "0,0"}));
  EXPECT_EQ(Pola(*f), kolory(6));
  uklad(6);

  // Saved as a picture, the legend is drawn into it at the left edge:
  // its six boxes, top down, in the colours of the overload class down to
  // the first, as on the screen.
  akcje["TFormPodpis"] = [&](ui::Form& form) {
    auto& d = static_cast<TFormPodpis&>(form);
    d.RadioButtonPlik.Click();
    d.RadioButtonBMP.Click();
    d.EditPlik.SetText("Stal");
    d.ButtonOk.Click();
  };
  f->SpeedButtonRys.Click();
  const QImage obraz(QString::fromStdString((folder_ / "Stal.BMP").string()));
  ASSERT_FALSE(obraz.isNull());
  std::vector<ui::Color> pola;
  int dlugosc = 0;
  QRgb poprzedni = 0xFFFFFFu;
  for (int y = 200; y <= obraz.height(); ++y) {
    const QRgb c = y < obraz.height() ? obraz.pixel(9, y) & 0xFFFFFFu : 0xFFFFFFu;
    if (c == poprzedni) {
      ++dlugosc;
      continue;
    }
    if (dlugosc >= 3 && poprzedni != 0xFFFFFFu && poprzedni != 0 && poprzedni != 0x000080u)
      for (int k = 1; k <= 6; ++k)
        if ((ui::ColorToArgb(KolorPolaNosnosci(s, k)) & 0xFFFFFFu) == poprzedni) pola.push_back(KolorPolaNosnosci(s, k));
    poprzedni = c;
    dlugosc = 1;
  }
  EXPECT_EQ(pola, kolory(6));
}

}  // namespace
}  // namespace qd6::wyniki::testy
