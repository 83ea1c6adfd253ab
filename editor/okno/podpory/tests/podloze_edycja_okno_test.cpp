// Changing a layered subsoil and a half-space already given, in the real
// Tobrin6: "Podłoże" → "Edytuj" → a description of layers opens the
// layered-subsoil dialog with its layers; the changed layers stand where the
// old ones stood. "Edytuj" of the half-space opens its dialog with its
// values and stores the changed one.
#include "editor/okno/podpory/tests/okno_podpor_test.h"
#include "editor/porady.h"

namespace qd6::edytor::test {
namespace {

class EdycjaPodloza : public PlytaNaSlupach {
 protected:
  static TPodloze Warstwa(const char* opis, std::uint8_t numer, float E0, float ni, float h, float g) {
    TPodloze t{};
    t.Opis.Ustaw(opis);
    t.Numer = numer;
    t.C = E0, t.Wartosc52 = ni, t.Wartosc56 = h, t.CiezarObjetosciowy = g;
    return t;
  }
  // The subsoil records, its kind in the header and elements 1, 2 on
  // description 1, 3, 4 on description 2 (when the records have one).
  void Zapisz(const std::vector<TPodloze>& tgr, std::uint8_t rodzaj) {
    PlikiZadania& pl = E().Pliki();
    ASSERT_EQ(pl.TGR.ZapiszWszystkie(tgr), StanPliku::Ok);
    std::vector<TPodlozeElementu> egr;
    for (std::int32_t el = 1; el <= 4; ++el) {
      TPodlozeElementu g{};
      g.Element = el, g.Opis = rodzaj == 1 && el > 2 ? 2 : 1;
      egr.push_back(g);
    }
    ASSERT_EQ(pl.EGR.ZapiszWszystkie(egr), StanPliku::Ok);
    E().Naglowek().RodzajPodloza = rodzaj;
    ASSERT_TRUE(ZapiszNaglowekZadania(StanEdytora()));
  }
  // The subsoil kind of the header as the editor left it in the file.
  int Rodzaj() {
    TNaglowekZadania h{};
    EXPECT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    return h.RodzajPodloza;
  }
};

const std::string podloze = "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonPodloze\n";
const std::string w = "TFormWarstwy.";

// Description 1 ("Glina": 20 MPa to 3 m, 50 MPa to 10 m, excavation 1,5 m)
// stands before description 2 (no text, one layer). A third layer added
// to description 1 joins it under number 1 before description 2, whose
// record is untouched, and the excavation depth stays. "Anuluj" on
// description 2 changes nothing.
TEST_F(EdycjaPodloza, LayersOfADescriptionChangeInTheirPlace) {
  TPodloze a = Warstwa("Glina", 1, 20, 0.3f, 3, 18), b = Warstwa("Glina", 1, 50, 0.25f, 10, 19);
  a.Wartosc64 = 0.2f, a.Wartosc80 = 1.5f;
  TPodloze c = Warstwa("", 2, 40, 0.3f, 8, 20);
  c.Wartosc64 = 0.3f;
  ASSERT_NO_FATAL_FAILURE(Zapisz({a, b, c}, 1));
  const std::string egr = Bajty("EGR");
  ASSERT_EQ(Uruchom("Tobrin6", podloze + "click TFormDane.EdycjaPodloza1\nexpect " + w + "EditOpis Glina\nexpect " + w +
                                   "EditGw 1,5 m\nset " + w + "EditE 80\nset " + w + "EditNi 0,2\nset " + w +
                                   "EditH 15\nset " + w + "EditG 20\nclick " + w + "SpeedButtonDodaj\nclick " + w +
                                   "ButtonOK\n"),
            0)
      << wynik_.Bledy;
  auto tgr = Rekordy<TPodloze>(E().Pliki().TGR);
  ASSERT_EQ(tgr.size(), 4u);
  const float oczekiwane[3][4] = {{20, 0.3f, 3, 18}, {50, 0.25f, 10, 19}, {80, 0.2f, 15, 20}};
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(tgr[i].Numer, 1);
    EXPECT_EQ(tgr[i].Opis.Tekst(), "Glina");
    EXPECT_EQ(tgr[i].C, oczekiwane[i][0]);
    EXPECT_EQ(tgr[i].Wartosc52, oczekiwane[i][1]);
    EXPECT_EQ(tgr[i].Wartosc56, oczekiwane[i][2]);
    EXPECT_EQ(tgr[i].CiezarObjetosciowy, oczekiwane[i][3]);
  }
  EXPECT_EQ(tgr[0].Wartosc80, 1.5f);
  EXPECT_EQ(tgr[0].Wartosc64, 0.2f);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&tgr[3]), sizeof(TPodloze)),
            std::string(reinterpret_cast<const char*>(&c), sizeof(TPodloze)));
  EXPECT_EQ(Bajty("EGR"), egr);
  EXPECT_EQ(Rodzaj(), 1);

  const std::string przed = Bajty("TGR");
  ASSERT_EQ(Uruchom("Tobrin6", podloze + "click TFormDane.EdycjaPodloza2\nclick " + w + "SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Bajty("TGR"), przed);
}

// The half-space (E = 20 MPa, ν = 0,3, γ = 18 kN/m³) opened by its own
// "Edytuj": E changed to 35 MPa is stored as the one description, the
// other values kept, the derived .SGR erased; "Anuluj" keeps the file.
TEST_F(EdycjaPodloza, HalfSpaceIsChangedInPlace) {
  TPodloze t = Warstwa("Grunt B", 1, 20, 0.3f, 0, 18);
  ASSERT_NO_FATAL_FAILURE(Zapisz({t}, 2));
  { std::ofstream(folder_ / "Test.SGR") << 'x'; }
  const std::string b = "TFormBusines.";
  ASSERT_EQ(Uruchom("Tobrin6", podloze + "click TFormDane.EdycjaJedno\nexpect " + b + "EditOpis Grunt B\nclick " + b +
                                   "SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
  EXPECT_TRUE(Istnieje("SGR"));
  ASSERT_EQ(Uruchom("Tobrin6", podloze + "click TFormDane.EdycjaJedno\nset " + b + "EditE 35\nclick " + b + "ButtonOK\n"),
            0)
      << wynik_.Bledy;
  const auto tgr = Rekordy<TPodloze>(E().Pliki().TGR);
  ASSERT_EQ(tgr.size(), 1u);
  EXPECT_EQ(tgr[0].Numer, 1);
  EXPECT_EQ(tgr[0].Opis.Tekst(), "Grunt B");
  EXPECT_EQ(tgr[0].C, 35);
  EXPECT_EQ(tgr[0].Wartosc52, 0.3f);
  EXPECT_EQ(tgr[0].CiezarObjetosciowy, 18);
  EXPECT_EQ(Rodzaj(), 2);
  EXPECT_FALSE(Istnieje("SGR"));
  EXPECT_EQ(Rekordy<TPodlozeElementu>(E().Pliki().EGR).size(), 4u);
}

// With no decimals on the sketch the half-space dialog shows the stored
// 20,5 MPa, 0,25 and 18,5 kN/m3 as they are (not "21", "0", "19"), so OK
// on fields the user did not touch leaves the description byte for byte.
TEST_F(EdycjaPodloza, UntouchedHalfSpaceUnderNoDecimalsKeepsItsValues) {
  E().Naglowek().MiejscaSzkicu = 0;
  ASSERT_NO_FATAL_FAILURE(Zapisz({Warstwa("Grunt B", 1, 20.5f, 0.25f, 0, 18.5f)}, 2));
  const std::string przed = Bajty("TGR");
  ASSERT_EQ(Uruchom("Tobrin6", "answer \"Liczby będą pokazywane bez części dziesiętnych\" Nie\n" + podloze +
                                   "click TFormDane.EdycjaJedno\nclick TFormBusines.ButtonOK\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Bajty("TGR"), przed);
}

}  // namespace
}  // namespace qd6::edytor::test

namespace qd6::edytor::test {
namespace {

TPodloze WinklerPodlozeEdycjaOkno(std::uint8_t numer, float C) {
  TPodloze t{};
  t.Opis.Ustaw("Winkler " + std::to_string(static_cast<int>(C)) + " MPa/m");
  t.Numer = numer;
  t.C = C;
  return t;
}

// Three Winkler descriptions (10, 20 and 30 MPa/m); the elements use only
// the first and the third. "Usuń zbędne" drops the second and numbers the
// third 2, in the descriptions and in the element records; "Usuń
// wszędzie" then takes the whole subsoil: both files and the kind. "Nie"
// to either question changes nothing.
TEST_F(EdycjaPodloza, UnusedDescriptionsAndTheWholeSubsoilAreDeleted) {
  PlikiZadania& pl = E().Pliki();
  ASSERT_EQ(pl.TGR.ZapiszWszystkie(std::vector<TPodloze>{WinklerPodlozeEdycjaOkno(1, 10), WinklerPodlozeEdycjaOkno(2, 20), WinklerPodlozeEdycjaOkno(3, 30)}),
            StanPliku::Ok);
  std::vector<TPodlozeElementu> egr;
  for (std::int32_t el = 1; el <= 4; ++el) {
    TPodlozeElementu g{};
    g.Element = el, g.Opis = el <= 2 ? 1 : 3;
    egr.push_back(g);
  }
  ASSERT_EQ(pl.EGR.ZapiszWszystkie(egr), StanPliku::Ok);
  E().Naglowek().RodzajPodloza = 3;
  ASSERT_TRUE(ZapiszNaglowekZadania(StanEdytora()));
  const std::string tgr = Bajty("TGR"), egr0 = Bajty("EGR");
  ASSERT_EQ(Uruchom("Tobrin6", podloze + "click TFormDane.UsunZbednePodloze\nanswer \"Usunąć opis zbędnych\" Nie\n" +
                                   podloze + "click TFormDane.UsunAllPodloze\nanswer \"Usunąć opis podłoża\" Nie\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Bajty("TGR"), tgr);
  EXPECT_EQ(Bajty("EGR"), egr0);

  ASSERT_EQ(Uruchom("Tobrin6", podloze + "click TFormDane.UsunZbednePodloze\nanswer \"Usunąć opis zbędnych\" Tak\n"),
            0)
      << wynik_.Bledy;
  const auto opisy = Rekordy<TPodloze>(pl.TGR);
  ASSERT_EQ(opisy.size(), 2u);
  EXPECT_EQ(opisy[0].Numer, 1);
  EXPECT_EQ(opisy[0].C, 10);
  EXPECT_EQ(opisy[1].Numer, 2);
  EXPECT_EQ(opisy[1].C, 30);
  const auto elementy = Rekordy<TPodlozeElementu>(pl.EGR);
  ASSERT_EQ(elementy.size(), 4u);
  for (const TPodlozeElementu& g : elementy) EXPECT_EQ(g.Opis, g.Element <= 2 ? 1 : 2) << "element " << g.Element;
  EXPECT_EQ(Rodzaj(), 3);

  ASSERT_EQ(Uruchom("Tobrin6", podloze + "click TFormDane.UsunAllPodloze\nanswer \"Usunąć opis podłoża\" Tak\n"), 0)
      << wynik_.Bledy;
  EXPECT_FALSE(Istnieje("TGR"));
  EXPECT_FALSE(Istnieje("EGR"));
  EXPECT_EQ(Rodzaj(), 0);
}

}  // namespace
}  // namespace qd6::edytor::test

namespace qd6::edytor::test {
namespace {

class EdycjaPodlozaPowloki : public EdycjaPodloza {
 protected:
  TypModeluZadania Model() const override { return Powloka; }
};

// The half-space of a shell (E = 20 MPa, ν = 0,3, no friction) changed with
// "M" down: the friction field's value (its 0,1 as it opens) is stored
// though "Z tarciem" stays unticked. Defined anew the same way it is not:
// a definition takes the friction only with the box ticked. Backspace on
// OK first opens the dialog's advice ("Podłoże jednorodne/Opis").
TEST_F(EdycjaPodlozaPowloki, ChangedHalfSpaceTakesTheFrictionFieldUnticked) {
  fs::copy_file(fs::path(QD6_SOURCE_DIR) / "data" / PlikPorad, folder_ / "bin" / PlikPorad);
  TPodloze t = Warstwa("Grunt B", 1, 20, 0.3f, 0, 18);
  t.Wartosc68 = 0.5f;
  t.Styczne = 1;
  ASSERT_NO_FATAL_FAILURE(Zapisz({t}, 2));
  const std::string b = "TFormBusines.";
  ASSERT_EQ(Uruchom("Tobrin6", podloze + "click TFormDane.EdycjaJedno\nexpect " + b + "CheckBoxTar 0\nkey " + b +
                                   "ButtonOK Backspace\nclick TFormHelp.ButtonOk\nclick " + b + "SpeedButtonNielin\nclick " +
                                   b + "ButtonOK\n"),
            0)
      << wynik_.Bledy;
  auto tgr = Rekordy<TPodloze>(E().Pliki().TGR);
  ASSERT_EQ(tgr.size(), 1u);
  EXPECT_EQ(tgr[0].Wartosc80, 0.1f);
  EXPECT_EQ(tgr[0].Wartosc68, 0.5f);

  ASSERT_NO_FATAL_FAILURE(Zapisz({t}, 2));
  ASSERT_EQ(Uruchom("Tobrin6", podloze + "click TFormDane.Jednorodne\nexpect " + b + "CheckBoxTar 0\nclick " + b +
                                   "SpeedButtonNielin\nclick " + b + "ButtonOK\nclick TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  tgr = Rekordy<TPodloze>(E().Pliki().TGR);
  ASSERT_EQ(tgr.size(), 1u);
  EXPECT_EQ(tgr[0].Wartosc80, 0.0f);
}

// A shell whose four elements rest on description 2 (20 MPa/m) and one bar
// record (nodes 1-2) on description 1, a bar bed of 10 MPa/m. "Usuń
// wszędzie (pręty)" under "tylko Pręty" takes the bar record only; the
// shells keep their subsoil, now description 1, the bar bed dropped.
TEST_F(EdycjaPodlozaPowloki, DeletingTheBarsSubsoilKeepsTheShellsRenumbered) {
  PlikiZadania& pl = E().Pliki();
  TPodloze pret = WinklerPodlozeEdycjaOkno(1, 10), powloka = WinklerPodlozeEdycjaOkno(2, 20);
  pret.Wartosc68 = 1;  // a bar bed: its greatest bar length
  ASSERT_EQ(pl.TGR.ZapiszWszystkie(std::vector<TPodloze>{pret, powloka}), StanPliku::Ok);
  std::vector<TPodlozeElementu> egr;
  for (std::int32_t el = 1; el <= 4; ++el) {
    TPodlozeElementu g{};
    g.Element = el, g.Opis = 2;
    egr.push_back(g);
  }
  TPodlozeElementu b{};
  b.Element = 1, b.Wezel1 = 1, b.Wezel2 = 2, b.Opis = 1;
  egr.push_back(b);
  ASSERT_EQ(pl.EGR.ZapiszWszystkie(egr), StanPliku::Ok);
  E().Naglowek().RodzajPodloza = 3;
  ASSERT_TRUE(ZapiszNaglowekZadania(StanEdytora()));
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.TylkoBelki\n" + podloze +
                                   "click TFormDane.UsunAllPodloze\nanswer \"Usunąć opis podłoża w prętach\" Tak\n"),
            0)
      << wynik_.Bledy;
  const auto elementy = Rekordy<TPodlozeElementu>(pl.EGR);
  ASSERT_EQ(elementy.size(), 4u);
  for (const TPodlozeElementu& g : elementy) {
    EXPECT_EQ(g.Wezel1, 0);
    EXPECT_EQ(g.Opis, 1);
  }
  const auto opisy = Rekordy<TPodloze>(pl.TGR);
  ASSERT_EQ(opisy.size(), 1u);
  EXPECT_EQ(opisy[0].C, 20);
  EXPECT_EQ(opisy[0].Numer, 1);
  EXPECT_EQ(Rodzaj(), 3);
}

}  // namespace
}  // namespace qd6::edytor::test

namespace qd6::edytor::test {
namespace {

// Two Winkler descriptions, every element on the first. "Zadaj" → the
// second, a window round the plate: every element rests on the second;
// the descriptions stay as they were.
TEST_F(EdycjaPodloza, ChosenDescriptionGoesUnderThePickedElements) {
  PlikiZadania& pl = E().Pliki();
  ASSERT_EQ(pl.TGR.ZapiszWszystkie(std::vector<TPodloze>{WinklerPodlozeEdycjaOkno(1, 10), WinklerPodlozeEdycjaOkno(2, 20)}), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Zapisz(Rekordy<TPodloze>(pl.TGR), 3));
  const std::string tgr = Bajty("TGR");
  ASSERT_EQ(Uruchom("Tobrin6", podloze + "click TFormDane.ZadajPodloze2\n"
                                         "mouse TFormDane.PaintBoxSzkic down 1 1\n"
                                         "mouse TFormDane.PaintBoxSzkic up 1900 1400\n"
                                         "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynik_.Bledy;
  const auto egr = Rekordy<TPodlozeElementu>(pl.EGR);
  ASSERT_EQ(egr.size(), 4u);
  for (const TPodlozeElementu& g : egr) EXPECT_EQ(g.Opis, 2) << "element " << g.Element;
  EXPECT_EQ(Bajty("TGR"), tgr);
}

}  // namespace
}  // namespace qd6::edytor::test
