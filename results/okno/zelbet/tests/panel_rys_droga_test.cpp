// The component panel of the crack layer of the designed plate of the road
// tests (the real Kalder6's results, "Żelbet SGN", then "Rysy" with a
// short-term load): the crack pattern offers the cracked faces, the crack
// widths the cracked layers, and a button shows its face or layer as the
// crack menu's item does; "Wariant" and "Obwiednia" leave the bare model.
#include <string>
#include <utility>
#include <vector>

#include "results/design/zelbet_plyt/zelbet_plyt_rysy_dialog.h"
#include "results/okno/zelbet/rysy_okna.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"

namespace qd6::droga {
namespace {

class PanelRys : public PlytaZelbetowaWOknie {
 protected:
  void Rysy(TFormWyniki& f) {
    ZDialogiem<wyniki::TFormRysyPlyty>([&f] { f.SpeedButtonRysy.Click(); },
                                      [](wyniki::TFormRysyPlyty& d) {
                                        d.RadioButtonKrotko.Click();
                                        d.ButtonOK.Click();
                                      });
  }
  // The crack pattern with the free edges, then "Wariant" or "Obwiednia".
  void ModelBezRysPo(bool obwiednia) {
    TFormWyniki& f = PlytaZaprojektowana(3);
    ASSERT_FALSE(HasFatalFailure());
    wyniki::Wyniki& w = wyniki::Stan();
    Rysy(f);
    ASSERT_TRUE(w.Warstwa.Rysy);
    ASSERT_FALSE(w.Rysunek.ModelSam);
    P().Rysy->Pozycja("RysyModelu")->Click();
    ASSERT_TRUE(w.ZelbetPlyt.MapaRys.Menu.RysyModelu);
    if (!f.PokazBrzegi.Checked()) f.PokazBrzegi.Click();
    ASSERT_TRUE(w.Rysunek.Pokaz.PokazBrzegi);
    (obwiednia ? f.SpeedButtonObwiednia : f.SpeedButtonWariant).Click();
    EXPECT_TRUE(w.Warstwa.Rysy) << "the layer stays; its pattern is not drawn";
    EXPECT_TRUE(w.Rysunek.ModelSam);
    EXPECT_FALSE(f.PokazBrzegi.Checked());
    EXPECT_FALSE(w.Rysunek.Pokaz.PokazBrzegi);
    EXPECT_FALSE(w.ZelbetPlyt.MapaRys.Menu.RysyModelu);
  }
};

// Three times the weight cracks the bottom at the centre and the top at
// the lifting corners (Navier: mX = 47 kNm/m in the middle, the twisting
// moment 38.6 kNm/m at the corners, both above the cracking moment of
// about 14.7 kNm/m of the 0.2 m slab): both faces and all four layers
// cracked, so both faces and then all four layers are offered.
TEST_F(PanelRys, FacesAndLayersOfACrackedPlateAreTheButtons) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  Rysy(f);
  ASSERT_TRUE(w.Warstwa.Rysy);
  const wyniki::TMapaRys& r = w.ZelbetPlyt.MapaRys;
  ASSERT_TRUE(r.WarstwaZarysowana[0] && r.WarstwaZarysowana[1] && r.WarstwaZarysowana[2] && r.WarstwaZarysowana[3]);

  // The pattern of the bottom face first.
  EXPECT_TRUE(f.PanelSklad.Visible());
  EXPECT_EQ(Oferowane(), (std::vector<std::pair<std::string, std::string>>{{"Góra", "Rysy na górze płyty"},
                                                                            {"Dół", "Rysy na dole płyty"}}));
  EXPECT_EQ(Wcisniete(), std::vector<std::string>{"Dół"});
  Kliknij("Góra");
  EXPECT_TRUE(r.Menu.NaGorze);
  EXPECT_TRUE(P().Rysy->Pozycja("NaGorze")->Checked());
  EXPECT_EQ(Wcisniete(), std::vector<std::string>{"Góra"});

  // The widths: the four layers in the axes of the design data, the top X
  // layer of the face shown down.
  P().Rysy->Pozycja("RozwarciaRys")->Click();
  EXPECT_EQ(Oferowane(), (std::vector<std::pair<std::string, std::string>>{
                             {"gX", "Rozwarcie na górze w kierunku X"},
                             {"gY", "Rozwarcie na górze w kierunku Y"},
                             {"dX", "Rozwarcie na dole w kierunku X"},
                             {"dY", "Rozwarcie na dole w kierunku Y"}}));
  EXPECT_EQ(Wcisniete(), std::vector<std::string>{"gX"});

  // "dY" maps the bottom Y layer: the map's value at the centre is that
  // layer's width there.
  Kliknij("dY");
  EXPECT_TRUE(r.Menu.DolneYRys);
  EXPECT_FALSE(r.Menu.GorneXRys);
  EXPECT_EQ(Wcisniete(), std::vector<std::string>{"dY"});
  const std::size_t e = static_cast<std::size_t>(ElementW(w, 2.75, 2.75) - 1);
  ASSERT_LT(e, r.WartosciMapyRys.size());
  EXPECT_GT(r.SzerokosciWarstw[e][1], 0);
  EXPECT_DOUBLE_EQ(r.WartosciMapyRys[e], r.SzerokosciWarstw[e][1]);
}

// The numbers of the widths carry the heading of the layer shown, each
// layer button naming its direction and face in the design data's X/Y
// axes; the crack pattern's heading is not written over them.
TEST_F(PanelRys, WidthNumbersNameTheLayerShown) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  Rysy(f);
  ASSERT_TRUE(w.Warstwa.Rysy);
  P().Rysy->Pozycja("RozwarciaRys")->Click();
  auto naglowki = [this](const std::string& poczatek) {
    int n = 0;
    for (const std::string& t : Rysunek().Texts()) n += t.rfind(poczatek, 0) == 0;
    return n;
  };
  const std::pair<const char*, const char*> przypadki[] = {
      {"gX", "Szerokości X rozwarcia rys na górze płyty [mm/100]"},
      {"gY", "Szerokości Y rozwarcia rys na górze płyty [mm/100]"},
      {"dX", "Szerokości X rozwarcia rys na dole płyty [mm/100]"},
      {"dY", "Szerokości Y rozwarcia rys na dole płyty [mm/100]"},
  };
  for (const auto& [przycisk, naglowek] : przypadki) {
    Kliknij(przycisk);
    Rysunek().Clear();
    f.PaintBoxSzkicPaint();
    EXPECT_EQ(naglowki(naglowek), 1) << przycisk;
    EXPECT_EQ(naglowki("Szerokości"), 1) << przycisk << ": one heading";
    EXPECT_EQ(naglowki("Zarysowanie na"), 0) << przycisk;
  }
  // A set with fire protection R 90 names its class after its name.
  TZbrojenieObszaru& z = w.ZelbetPlyt.AktualneDaneZelb;
  z.Pozar = 3;
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  EXPECT_NE(Rysunek().FindText(std::to_string(w.ZelbetPlyt.NrMiejsca) + "." + z.Opis.Tekst() + " REI 90"), nullptr)
      << Rysunek().Listing().substr(0, 2000);
}

// Half the weight stays below the cracking moment everywhere: no layer has
// cracks, so the panel offers nothing and stays hidden.
TEST_F(PanelRys, UncrackedPlateHidesThePanel) {
  TFormWyniki& f = PlytaZaprojektowana(0.5);
  ASSERT_FALSE(HasFatalFailure());
  Rysy(f);
  ASSERT_TRUE(wyniki::Stan().Warstwa.Rysy);
  EXPECT_FALSE(f.PanelSklad.Visible());
  EXPECT_TRUE(Oferowane().empty());
  P().Rysy->Pozycja("RozwarciaRys")->Click();
  EXPECT_FALSE(f.PanelSklad.Visible());
}

// While own bars are given for the crack check ("Zadaj wkładki"), the
// reinforcement layer carries the cracks of the map over its numbers; with
// the element sides shown ("[K] Strony elem.") the reinforcement is not
// drawn at all.
TEST_F(PanelRys, OwnBarsForTheCrackCheckShowTheCracksOverTheReinforcement) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  Rysy(f);
  ASSERT_TRUE(w.Warstwa.Rysy);
  wyniki::TStanZelbetuPlyt& s = w.ZelbetPlyt;
  P().Rysy->Pozycja("ZmienWkladki")->Click();
  ASSERT_TRUE(s.MapaRys.EdycjaWkladek);
  ASSERT_TRUE(w.Warstwa.Zbrojenie);
  auto naglowki = [this](const std::string& poczatek) {
    int n = 0;
    for (const std::string& t : Rysunek().Texts()) n += t.rfind(poczatek, 0) == 0;
    return n;
  };
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  EXPECT_EQ(naglowki("Zbrojenie założone i niezbędne"), 1);
  EXPECT_EQ(naglowki("Zarysowanie na dole płyty"), 1) << "the crack pattern over the reinforcement";

  // The sides of the elements: neither the reinforcement nor its cracks.
  f.StronyElem.Click();
  ASSERT_TRUE(w.Rysunek.Pokaz.StronyElem);
  Rysunek().Clear();
  f.PaintBoxSzkicPaint();
  EXPECT_EQ(naglowki("Zbrojenie"), 0);
  EXPECT_EQ(naglowki("Zarysowanie"), 0);
}

// The pattern is drawn, with the free edges ticked; "Wariant" leaves the
// model alone on the picture and unticks "[B] Brzegi" and "Zarysowanie";
// "Obwiednia" does the same.
TEST_F(PanelRys, TheVariantButtonLeavesTheBareModel) { ModelBezRysPo(false); }
TEST_F(PanelRys, TheEnvelopeButtonLeavesTheBareModel) { ModelBezRysPo(true); }

// The bare model goes with the layer: the moment layer entered after it
// draws its map and title.
TEST_F(PanelRys, TheNextLayerAfterTheBareModelIsDrawn) {
  ModelBezRysPo(false);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  okno->SpeedButtonMomenty.Click();
  ASSERT_TRUE(w.Warstwa.MomentyPlyt);
  EXPECT_FALSE(w.Rysunek.ModelSam);
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  EXPECT_NE(Rysunek().FindText("Momenty mX [kNm/m]"), nullptr) << Rysunek().Listing().substr(0, 3000);
}

// Without the crack layer the same buttons leave the picture's switches.
TEST_F(PanelRys, WithoutTheCrackLayerTheFreeEdgesStay) {
  TFormWyniki& f = PlytaZaprojektowana(3);
  ASSERT_FALSE(HasFatalFailure());
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_FALSE(w.Warstwa.Rysy);
  if (!f.PokazBrzegi.Checked()) f.PokazBrzegi.Click();
  f.SpeedButtonWariant.Click();
  EXPECT_TRUE(f.PokazBrzegi.Checked());
  EXPECT_TRUE(w.Rysunek.Pokaz.PokazBrzegi);
  EXPECT_FALSE(w.Rysunek.ModelSam);
}

}  // namespace
}  // namespace qd6::droga
