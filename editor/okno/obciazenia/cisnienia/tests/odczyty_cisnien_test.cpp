// "Odczyt wartości" and "Lista wartości" of a plate's pressure menu in the
// window: a window of the mouse round elements picks them, the list gives
// each loaded element's value in kPa and the read-out labels its value on
// the sketch while "Pokaż odczyty" is checked.
//
// The plate is 2 x 2 m of four 1 m elements. Type 1 is a constant -10 kPa;
// type 2 varies from p1 = -2 to p2 = -8 kPa (linear), so at relative
// position d its value is p1 + (p2 - p1) d: -5 at d = 1/2 and -4 at d = 1/3.
// Elements 1 and 4 carry type 1 and 2 (d = 1/3), element 3 type 2 (d = 1/2),
// element 2 nothing.
#include <algorithm>
#include <climits>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "common/plik_tekstowy.h"
#include "editor/okno/lista_kolumn.h"
#include "editor/opisy_jezyka.h"
#include "editor/okno/obciazenia/obciazenia_okna.h"
#include "editor/okno/obciazenia/okno_co_pisac.h"
#include "editor/okno/obciazenia/cisnienia/okno_stare_nowe.h"
#include "editor/okno/obciazenia/okno_obciazen.h"
#include "editor/okno/obciazenia/panel_obciazen.h"
#include "editor/okno/szkic.h"
#include "editor/okno/podpory/tests/okno_podpor_test.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

class OdczytyCisnien : public PlytaNaSlupach {
 protected:
  void SetUp() override {
    PlytaNaSlupach::SetUp();
    TTypObcCiaglego stale{}, zmienne{};
    stale.Rodzaj = zmienne.Rodzaj = TRodzajObcCiaglego::rcCisnienie;
    stale.P[0] = -10;
    zmienne.P[0] = -2, zmienne.P[1] = -8, zmienne.P[3] = 1;
    PlikiZadania& pl = E().Pliki();
    ASSERT_EQ(pl.TYC.ZapiszWszystkie(std::vector<TTypObcCiaglego>{stale, zmienne}), StanPliku::Ok);
    auto rekord = [](std::int32_t el, std::int32_t typ, double d) {
      TCisnienie c{};
      c.Element = el, c.Schemat = 1, c.Typ = typ, c.Polozenie = d;
      return c;
    };
    ASSERT_EQ(pl.CIS.ZapiszWszystkie(std::vector<TCisnienie>{rekord(1, 1, 0), rekord(3, 2, 0.5), rekord(4, 2, 1.0 / 3)}),
              StanPliku::Ok);
    okno_ = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    okno_->SetVisible(true);
    ASSERT_TRUE(EdycjaSchematu(*okno_, E()));
    ui::App().ModalHandler = [this](ui::Form& d) {
      // The what-to-write dialog of the read-out: "Nazwa" as asked, "OK".
      if (auto* p = dynamic_cast<TFormCoPisac*>(&d)) {
        odlWidoczna_ = p->CheckBoxOdl.Visible();
        if (p->CheckBoxNazwa.Checked() != nazwa_) p->CheckBoxNazwa.Click();
        p->ButtonOK.Click();
        return;
      }
      // "Obciążenie ciągłe": one way clicked, then "Anuluj" or "OK".
      if (auto* p = dynamic_cast<TFormStareNowe*>(&d)) {
        (stary_ ? p->RadioButtonStary : p->RadioButtonNowy).Click();
        (anuluj_ ? static_cast<ui::Control&>(p->SpeedButtonAnuluj) : p->ButtonOK).Click();
        return;
      }
      tytuly_.push_back(d.Caption());
      if (auto* l = dynamic_cast<TFormListaKolumn*>(&d)) {
        // "Numer" ticked: the rows carry the elements' own numbers.
        if (l->CheckBoxNumery.Visible() && !l->CheckBoxNumery.Checked()) l->CheckBoxNumery.Click();
        for (const std::string& t : l->LinieZNaglowkiem()) linie_.push_back(t);
      }
      d.SetModalResult(ui::mrOk);
    };
  }
  void TearDown() override {
    ui::App().ModalHandler = nullptr;
    if (okno_) {
      okno_->PrzyciskiObciazen->KoniecObc();
      okno_->SetVisible(false);
      okno_.reset();
    }
    PlytaNaSlupach::TearDown();
  }
  // A window of the mouse just round the nodes of the elements given.
  void Okno(const std::vector<std::int32_t>& elementy) {
    int x1 = INT_MAX, y1 = INT_MAX, x2 = INT_MIN, y2 = INT_MIN;
    for (std::int32_t el : elementy)
      for (std::int32_t w : E().ElementyPlaskie[el - 1].Wezly) {
        if (w < 1) continue;
        const ui::TPoint p = E().Widok.PunktyWezlow[w - 1];
        x1 = std::min(x1, p.X), y1 = std::min(y1, p.Y), x2 = std::max(x2, p.X), y2 = std::max(y2, p.Y);
      }
    okno_->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, x1 - 4, y1 - 4);
    okno_->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, x2 + 4, y2 + 4);
  }
  std::vector<std::string> Teksty() {
    ui::RecordingCanvas c(1200, 900);
    RysujSzkicModelu(E(), nullptr, c, 1200, 900);
    return c.Texts();
  }
  static bool Jest(const std::vector<std::string>& t, const std::string& s) {
    return std::find(t.begin(), t.end(), s) != t.end();
  }
  static std::vector<std::string> Slowa(const std::string& t) {
    std::istringstream in(t);
    return std::vector<std::string>(std::istream_iterator<std::string>(in), {});
  }
  ObciazeniaOkna& O() { return *okno_->ObciazeniaStatyczne; }
  std::unique_ptr<TFormDane> okno_;
  std::vector<std::string> tytuly_, linie_;
  bool nazwa_ = false, odlWidoczna_ = true, stary_ = true, anuluj_ = false;
};

// A window over the whole plate lists the three loaded elements in order,
// the unloaded one left out, and the list ends the pick.
TEST_F(OdczytyCisnien, ListGivesTheValueOfEachLoadedElement) {
  O().PopupMenuCis.Popup(0, 0);
  ASSERT_TRUE(O().ListaWartosciCis.Visible());
  EXPECT_FALSE(O().PokazOdczytyCis.Visible());
  O().ListaWartosciCis.Click();
  EXPECT_TRUE(okno_->SpeedButtonZakoncz.Visible());
  Okno({1, 2, 3, 4});
  ASSERT_EQ(tytuly_, std::vector<std::string>{"Lista wartości"});
  ASSERT_EQ(linie_.size(), 4u) << ::testing::PrintToString(linie_);
  EXPECT_EQ(Slowa(linie_[0]), (std::vector<std::string>{"Nr", "kPa"}));
  EXPECT_EQ(Slowa(linie_[1]), (std::vector<std::string>{"1", "-10"}));
  EXPECT_EQ(Slowa(linie_[2]), (std::vector<std::string>{"3", "-5"}));
  EXPECT_EQ(Slowa(linie_[3]), (std::vector<std::string>{"4", "-4"}));
  EXPECT_FALSE(okno_->SpeedButtonZakoncz.Visible());
}

// The read-out labels only the elements picked, keeps going until
// "Zakończ", offers "Pokaż odczyty" afterwards, and that item hides and
// shows the labels again.
TEST_F(OdczytyCisnien, ReadOutLabelsThePickedElementsOnly) {
  O().PopupMenuCis.Popup(0, 0);
  ASSERT_TRUE(O().OdczytObcCis.Visible());
  O().OdczytObcCis.Click();
  Okno({3});
  Okno({4});
  EXPECT_TRUE(okno_->SpeedButtonZakoncz.Visible());
  okno_->SpeedButtonZakoncz.Click();
  EXPECT_TRUE(tytuly_.empty());
  std::vector<std::string> t = Teksty();
  EXPECT_TRUE(Jest(t, "p=-5 kPa")) << ::testing::PrintToString(t);
  EXPECT_TRUE(Jest(t, "p=-4 kPa")) << ::testing::PrintToString(t);
  EXPECT_FALSE(Jest(t, "p=-10 kPa")) << ::testing::PrintToString(t);

  O().PopupMenuCis.Popup(0, 0);
  ASSERT_TRUE(O().PokazOdczytyCis.Visible());
  EXPECT_TRUE(O().PokazOdczytyCis.Checked());
  O().PokazOdczytyCis.Click();
  t = Teksty();
  EXPECT_FALSE(Jest(t, "p=-5 kPa")) << ::testing::PrintToString(t);
  O().PopupMenuCis.Popup(0, 0);
  O().PokazOdczytyCis.Click();
  EXPECT_TRUE(Jest(Teksty(), "p=-5 kPa"));
}

// With "Nazwa" ticked in the what-to-write dialog (which hides
// "Odległość") the label of element 3 starts with the kind's word and the
// type's number with that word: "Ciśnienie", "2.Ciśnienie", "p=-5 kPa".
TEST_F(OdczytyCisnien, NamedReadOutStartsWithTheKindOfItsType) {
  nazwa_ = true;
  O().PopupMenuCis.Popup(0, 0);
  O().OdczytObcCis.Click();
  EXPECT_FALSE(odlWidoczna_);
  Okno({3});
  okno_->SpeedButtonZakoncz.Click();
  const std::vector<std::string> t = Teksty();
  const auto i = std::find(t.begin(), t.end(), "Ciśnienie");
  ASSERT_NE(i, t.end()) << ::testing::PrintToString(t);
  ASSERT_LT(i + 2, t.end());
  EXPECT_EQ(*(i + 1), "2.Ciśnienie");
  EXPECT_EQ(*(i + 2), "p=-5 kPa");
}

// "Jak liczyć zmienne" is offered in the plate once .TYC holds a weight
// type (kind 1) with a linear term, not before. "Stary sposób" then
// "Anuluj" still sets p4 = 2 of that type only (the pressure types keep
// theirs) and marks the model changed in the written header; "Nowy
// sposób" with "OK" sets p4 = 1.
TEST_F(OdczytyCisnien, WayOfVariableLoadsIsWrittenAtOnce) {
  O().PopupMenuCis.Popup(0, 0);
  EXPECT_FALSE(O().JakLiczyc.Visible());
  PlikiZadania& pl = E().Pliki();
  std::vector<TTypObcCiaglego> typy;
  ASSERT_EQ(pl.TYC.CzytajWszystkie(typy), StanPliku::Ok);
  TTypObcCiaglego ciezar{};
  ciezar.Rodzaj = TRodzajObcCiaglego::rcCiezar;
  ciezar.P[0] = -3, ciezar.P[1] = -6;
  typy.push_back(ciezar);
  ASSERT_EQ(pl.TYC.ZapiszWszystkie(typy), StanPliku::Ok);
  E().Naglowek().ModelZmieniony = 0;
  ASSERT_TRUE(ZapiszNaglowekZadania(E()));

  O().PopupMenuCis.Popup(0, 0);
  ASSERT_TRUE(O().JakLiczyc.Visible());
  anuluj_ = true;
  O().JakLiczyc.Click();
  std::vector<TTypObcCiaglego> po;
  ASSERT_EQ(pl.TYC.CzytajWszystkie(po), StanPliku::Ok);
  ASSERT_EQ(po.size(), 3u);
  EXPECT_EQ(po[2].P[3], 2.0f);
  EXPECT_EQ(po[0].P[3], 0.0f);
  EXPECT_EQ(po[1].P[3], 1.0f);
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(pl.OGL, h), StanPliku::Ok);
  EXPECT_EQ(h.ModelZmieniony, 1);

  anuluj_ = false;
  stary_ = false;
  O().JakLiczyc.Click();
  ASSERT_EQ(pl.TYC.CzytajWszystkie(po), StanPliku::Ok);
  EXPECT_EQ(po[2].P[3], 1.0f);
}

// "[M] Bez opisu" of the pressure menu (offered while the colours are not
// shown) is ticked when the editor starts, so the arrows come without their
// value labels; unticking brings the labels, ticking drops them again.
TEST_F(OdczytyCisnien, NoDescriptionItemDropsTheValueLabels) {
  O().PopupMenuCis.Popup(0, 0);
  ASSERT_TRUE(O().WartosciCis.Visible());
  EXPECT_TRUE(O().WartosciCis.Checked());
  EXPECT_FALSE(Jest(Teksty(), "-10kPa")) << ::testing::PrintToString(Teksty());
  O().WartosciCis.Click();
  EXPECT_TRUE(Jest(Teksty(), "-10kPa")) << ::testing::PrintToString(Teksty());
  O().PopupMenuCis.Popup(0, 0);
  EXPECT_FALSE(O().WartosciCis.Checked());
  O().WartosciCis.Click();
  EXPECT_FALSE(Jest(Teksty(), "-10kPa"));
  O().KoloryCis.Click();
  O().PopupMenuCis.Popup(0, 0);
  EXPECT_FALSE(O().WartosciCis.Visible());
  O().WektoryCis.Click();
}

// A case without continuous loads offers neither command.
TEST_F(OdczytyCisnien, CaseWithoutContinuousLoadsOffersNoReadOut) {
  E().BiezacySchemat.Ciagle = 0;
  E().Obciazenia.Cisnienia.clear();
  O().PopupMenuCis.Popup(0, 0);
  EXPECT_FALSE(O().OdczytObcCis.Visible());
  EXPECT_FALSE(O().ListaWartosciCis.Visible());
}

// The plate's pressure menu of a case with loads, and a third type that no
// record uses: by the state of the window, these items are offered. Loads
// only shown keep the read-outs and "Usuń zbędne" and drop every command
// that changes the case; "Skaluj.." after "[M] Bez opisu" waits for the
// full range of options; "Ciągłe.." names the definition in a plate.
TEST_F(OdczytyCisnien, MenuItemsFollowTheOptionsAndTheShownLoads) {
  std::vector<TTypObcCiaglego> typy;
  ASSERT_EQ(E().Pliki().TYC.CzytajWszystkie(typy), StanPliku::Ok);
  TTypObcCiaglego wolny{};
  wolny.Rodzaj = TRodzajObcCiaglego::rcCisnienie;
  wolny.P[0] = -1;
  typy.push_back(wolny);
  ASSERT_EQ(E().Pliki().TYC.ZapiszWszystkie(typy), StanPliku::Ok);
  struct Przypadek {
    const char* nazwa;
    bool opcje, pokaz;
    const char* widoczne;
  };
  const Przypadek przypadki[] = {
      {"edycja", false, false,
       "Cisnienie UsunAllCis UsunWybraneCis UsunZbedneCis ZadajObcCis ZamienObcCis SkalujCis OdczytObcCis "
       "ListaWartosciCis "},
      {"pełny zakres opcji", true, false,
       "Cisnienie UsunAllCis UsunWybraneCis UsunZbedneCis ZadajObcCis ZamienObcCis SkalujCis OdczytObcCis "
       "ListaWartosciCis SkalowanieCis "},
      {"tylko pokaz", true, true, "UsunZbedneCis OdczytObcCis ListaWartosciCis "},
  };
  for (const Przypadek& c : przypadki) {
    SCOPED_TRACE(c.nazwa);
    if (okno_->SpeedButtonMenu.Down() != c.opcje) okno_->SpeedButtonMenu.Click();
    ASSERT_EQ(okno_->SpeedButtonMenu.Down(), c.opcje);
    E().Tryb = c.pokaz ? TrybSchematu::Pokaz : TrybSchematu::Edycja;
    O().PopupMenuCis.Popup(0, 0);
    std::string w;
    for (ui::MenuItem* m : {&O().Cisnienie, &O().UsunAllCis, &O().UsunWybraneCis, &O().UsunZbedneCis, &O().ZadajObcCis,
                            &O().ZamienObcCis, &O().SkalujCis, &O().OdczytObcCis, &O().ListaWartosciCis,
                            &O().SkalowanieCis})
      if (m->Visible()) w += m->Name() + " ";
    EXPECT_EQ(w, c.widoczne);
    EXPECT_EQ(O().Cisnienie.Caption(), "Ciągłe..");
  }
  E().Tryb = TrybSchematu::Edycja;
}

// "Skaluj.." after "[M] Bez opisu" scales the case's pressures by the
// factor typed: by 2 the list then gives -10·2 = -20 kPa on element 1 and
// 2·(-2 + (-8 + 2)·d) on the varying ones, -10 (d = 1/2) and -8 (d = 1/3).
TEST_F(OdczytyCisnien, ScalingAfterTheDescriptionSwitchScalesTheCasesPressures) {
  okno_->SpeedButtonMenu.Click();
  ASSERT_TRUE(okno_->SpeedButtonMenu.Down());
  O().PopupMenuCis.Popup(0, 0);
  ASSERT_TRUE(O().SkalowanieCis.Visible());
  const auto zwykly = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& d) {
    if (auto* s = dynamic_cast<TFormSkalaObc*>(&d)) {
      s->EditSkala.SetText("2");
      s->ButtonOK.Click();
      return;
    }
    zwykly(d);
  };
  O().SkalowanieCis.Click();
  O().PopupMenuCis.Popup(0, 0);
  O().ListaWartosciCis.Click();
  Okno({1, 2, 3, 4});
  ASSERT_EQ(linie_.size(), 4u) << ::testing::PrintToString(linie_);
  EXPECT_EQ(Slowa(linie_[1]), (std::vector<std::string>{"1", "-20"}));
  EXPECT_EQ(Slowa(linie_[2]), (std::vector<std::string>{"3", "-10"}));
  EXPECT_EQ(Slowa(linie_[3]), (std::vector<std::string>{"4", "-8"}));
}

// "Lista typów" of a shell: a pressure needs one extra column pair when a
// liquid is among the types; the liquid shows its unit weight and level.
// A type without a kind gives the message and an empty list.
class TypyCisnienPowloki : public OdczytyCisnien {
 protected:
  TypModeluZadania Model() const override { return Powloka; }
};

TEST_F(TypyCisnienPowloki, TypeListShowsTheValuesOfEachKind) {
  TTypObcCiaglego ssanie{}, woda{};
  ssanie.Rodzaj = TRodzajObcCiaglego::rcCisnienie, ssanie.P[0] = -10;
  ssanie.Opis.Ustaw("Ssanie");
  woda.Rodzaj = TRodzajObcCiaglego::rcHydro, woda.P[0] = 3, woda.P[1] = 10;
  woda.Opis.Ustaw("Woda");
  ASSERT_EQ(E().Pliki().TYC.ZapiszWszystkie(std::vector<TTypObcCiaglego>{ssanie, woda}), StanPliku::Ok);
  O().PopupMenuCis.Popup(0, 0);
  ASSERT_TRUE(O().ListaTypowCis.Visible());
  O().ListaTypowCis.Click();
  ASSERT_EQ(tytuly_, std::vector<std::string>{"Typy ciśnień"});
  ASSERT_EQ(linie_.size(), 3u) << ::testing::PrintToString(linie_);
  EXPECT_EQ(Slowa(linie_[0]), (std::vector<std::string>{"Nr", "[kPa]"}));
  EXPECT_EQ(Slowa(linie_[1]), (std::vector<std::string>{"1", "-10", "-", "-", "Ciśnienie", "Ssanie"}));
  EXPECT_EQ(Slowa(linie_[2]), (std::vector<std::string>{"2", "-", "10kN/m3", "3m", "Hydro", "Woda"}));

  woda.Rodzaj = TRodzajObcCiaglego{};  // a record never filled
  ASSERT_EQ(E().Pliki().TYC.ZapiszWszystkie(std::vector<TTypObcCiaglego>{ssanie, woda}), StanPliku::Ok);
  tytuly_.clear(), linie_.clear();
  O().ListaTypowCis.Click();
  EXPECT_TRUE(BylKomunikat("Brak typu obciążenia powierzchniowego"));
  EXPECT_EQ(tytuly_, std::vector<std::string>{"Typy ciśnień"});
  EXPECT_TRUE(linie_.empty()) << ::testing::PrintToString(linie_);
}

// The read-out of silo pressures in a shell. "Na walec" (20 kPa, Ch = 1,5,
// wall friction 0,4) on element 1 at the factor 0,5: pn = 20 · 0,5 · 1,5 =
// 15 kPa and pt = 0,4 · 15 = 6 kPa. "Na dno" (30 kPa, second coefficient
// 2, friction 0,5) on element 3 at the factor 1: pn = 60 kPa, pt = 30 kPa.
// On element 4 the fill's surface (Z = -100 m) lies below the element, so
// there is no label.
TEST_F(TypyCisnienPowloki, SiloReadOutGivesTheNormalAndFrictionPressures) {
  auto silos = [](const char* nazwa, float Z, float mi, float p5, const char* ch, const char* cw) {
    TTypObcCiaglego t{};
    t.Rodzaj = TRodzajObcCiaglego::rcSilos;
    t.P[0] = Z, t.P[1] = 15, t.P[2] = 30, t.P[3] = mi, t.P[4] = p5;
    t.Opis.Ustaw(nazwa);
    t.TekstCh.Ustaw(ch);
    t.TekstCw.Ustaw(cw);
    return t;
  };
  ASSERT_EQ(E().Pliki().TYC.ZapiszWszystkie(std::vector<TTypObcCiaglego>{silos("Na walec", 10, 0.4f, 20, "1,5", "3"),
                                                                         silos("Na dno", 10, 0.5f, 30, "9", "2"),
                                                                         silos("Na stożek", -100, 0.5f, 1, "", "")}),
            StanPliku::Ok);
  auto rekord = [](std::int32_t el, std::int32_t typ, double d) {
    TCisnienie c{};
    c.Element = el, c.Schemat = 1, c.Typ = typ, c.Polozenie = d;
    return c;
  };
  E().Obciazenia.Cisnienia = {rekord(1, 1, 0.5), rekord(3, 2, 1), rekord(4, 3, 1)};
  O().PopupMenuCis.Popup(0, 0);
  O().OdczytObcCis.Click();
  for (std::int32_t el : {1, 3, 4}) Okno({el});
  okno_->SpeedButtonZakoncz.Click();
  const std::vector<std::string> t = Teksty();
  for (const char* etykieta : {"pn=15 kPa", "pt=6 kPa", "pn=60 kPa", "pt=30 kPa"})
    EXPECT_TRUE(Jest(t, etykieta)) << etykieta << " " << ::testing::PrintToString(t);
  EXPECT_EQ(std::count_if(t.begin(), t.end(), [](const std::string& x) { return x.rfind("pn=", 0) == 0; }), 2);
}

// "Dodaj siatkę" of a shell's pressure menu is offered while "Kolory" shows
// the pressures of a case that has them. A click switches the main
// window's "[N] Pokaż siatkę", whose state the item then shows; a second
// click switches it back. A plate's menu never offers it.
TEST_F(TypyCisnienPowloki, AddMeshSwitchesTheMeshDisplay) {
  O().WektoryCis.Click();
  O().PopupMenuCis.Popup(0, 0);
  EXPECT_FALSE(O().DodajSiatkeCis.Visible());
  O().KoloryCis.Click();
  O().PopupMenuCis.Popup(0, 0);
  ASSERT_TRUE(O().DodajSiatkeCis.Visible());
  const bool przed = okno_->PokazOczka.Checked();
  EXPECT_EQ(O().DodajSiatkeCis.Checked(), przed);
  for (bool po : {!przed, przed}) {
    O().DodajSiatkeCis.Click();
    EXPECT_EQ(okno_->PokazOczka.Checked(), po);
    O().PopupMenuCis.Popup(0, 0);
    EXPECT_EQ(O().DodajSiatkeCis.Checked(), po);
  }
}

TEST_F(OdczytyCisnien, PlateOffersNoAddMesh) {
  O().KoloryCis.Click();
  O().PopupMenuCis.Popup(0, 0);
  EXPECT_FALSE(O().DodajSiatkeCis.Visible());
}

// A plate offers no type list.
TEST_F(OdczytyCisnien, PlateOffersNoTypeList) {
  O().PopupMenuCis.Popup(0, 0);
  EXPECT_FALSE(O().ListaTypowCis.Visible());
}

// Thicknesses shown under the pressures: their title goes while the
// read-out runs, so that the labels have the top line, and comes back after
// "Zakończ". On a picture with the load panel open it stands one text line
// lower than on the screen, under the load case's line.
TEST_F(OdczytyCisnien, ThicknessTitleGivesWayToTheReadOut) {
  StanRysunku& r = E().Rysunek;
  r.PokazGrubosci = true;
  r.KoloryG = true;
  int wysokosc = 0;
  auto tytul = [&](int cel) -> std::optional<int> {
    r.CelRysunku = cel;
    ui::RecordingCanvas c(1200, 900);
    RysujSzkicModelu(E(), nullptr, c, 1200, 900);
    r.CelRysunku = 0;
    const ui::DrawOp* t = c.FindText("Grubości");
    if (!t) return std::nullopt;
    ui::RecordingCanvas miara(10, 10);
    miara.Font = t->Font;
    wysokosc = miara.TextHeight("Grubości");
    return t->Points.at(0).Y;
  };
  const std::optional<int> ekran = tytul(0), obraz = tytul(1);
  ASSERT_TRUE(ekran && obraz);
  EXPECT_GT(wysokosc, 0);
  EXPECT_EQ(*obraz - *ekran, wysokosc);
  O().PopupMenuCis.Popup(0, 0);
  O().OdczytObcCis.Click();
  EXPECT_FALSE(tytul(0));
  Okno({3});
  EXPECT_FALSE(tytul(0));
  okno_->SpeedButtonZakoncz.Click();
  EXPECT_EQ(tytul(0), ekran);
}

// The thickness title's pen: 8 points on the screen, the second scheme
// colour (blue on white) on an opaque patch of the background; on a picture
// (printed in black here) the size of the description font, index 6 of the table 4, 5, 6, 8, 10,
// 12 … = 12 points, whatever the numbers' font is.
TEST_F(OdczytyCisnien, ThicknessTitleIsWrittenWithItsOwnPen) {
  StanRysunku& r = E().Rysunek;
  r.PokazGrubosci = true;
  r.KoloryG = true;
  r.IndeksCzcionkiOpisow = 6;
  r.IndeksCzcionkiLiczb = 2;
  for (const auto& [cel, rozmiar] : {std::pair{0, 8}, std::pair{1, 12}}) {
    r.CelRysunku = cel;
    ui::RecordingCanvas c(1200, 900);
    RysujSzkicModelu(E(), nullptr, c, 1200, 900);
    r.CelRysunku = 0;
    const ui::DrawOp* t = c.FindText("Grubości");
    ASSERT_TRUE(t) << cel;
    EXPECT_EQ(t->Font.Size, rozmiar) << cel;
    if (cel == 0) { EXPECT_EQ(t->Font.Color, ui::clBlue); }
    EXPECT_EQ(t->Brush.Style, ui::bsSolid) << cel;
    EXPECT_EQ(t->Brush.Color, r.KolorTla) << cel;
  }
}

// The title of a precast slab plate: "Grubości (prefabrykat=0,06 m)" on the
// screen; on a picture in English the translations of both phrases.
TEST_F(OdczytyCisnien, ThicknessTitleOfAPrecastPlateIsPrintedInTheDescriptionsLanguage) {
  fs::create_directories(folder_ / "bin");
  E().Obliczenia.FolderProgramu = (folder_ / "bin").string();
  ASSERT_TRUE(ZapiszPlikTekstowy((folder_ / "bin" / "OPISY.POL").string(), {"Grubości", "prefabrykat"}));
  ASSERT_TRUE(ZapiszPlikTekstowy((folder_ / "bin" / "OPISY.ANG").string(), {"Thicknesses", "precast"}));
  TGrubosc g{};
  g.h = 0.2, g.Wartosc32 = 0.06;
  ASSERT_EQ(E().Pliki().GRU.ZapiszWszystkie(std::vector<TGrubosc>{g}), StanPliku::Ok);
  E().Naglowek().RodzajPlyty = 2;
  E().Naglowek().JezykOpisow = 1;
  StanRysunku& r = E().Rysunek;
  r.PokazGrubosci = true;
  r.KoloryG = true;
  {
    ui::RecordingCanvas c(1200, 900);
    RysujSzkicModelu(E(), nullptr, c, 1200, 900);
    EXPECT_NE(c.FindText("Grubości (prefabrykat=0,06 m)"), nullptr);
  }
  const TlumaczenieWydruku t(StanEdytora());
  r.CelRysunku = 1;
  ui::RecordingCanvas c(1200, 900);
  RysujSzkicModelu(E(), nullptr, c, 1200, 900);
  r.CelRysunku = 0;
  EXPECT_NE(c.FindText("Thicknesses (precast=0,06 m)"), nullptr);
}

}  // namespace
}  // namespace qd6::edytor::test
