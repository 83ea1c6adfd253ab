// The lumped masses and the self-mass correction of the "Masy" menu: the
// real Tobrin6 driven by a script on the example portal frame, nodes picked
// by windows round their sketch points, .MAS and .MAW read back.
//
// The portal frame: nodes 1 (0,0,0), 2 (0,0,3), 3 (6,0,3), 4 (6,0,0);
// bars 1-2, 2-3, 3-4, 12 m of a section of A = 0,12 m² of concrete of
// γ = 25 kN/m³.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "editor/okno/tests/okno_testowe.h"

namespace qd6::edytor::test {
namespace {

class MasySkupione : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
  }
  // The script lines of a window round each node given.
  std::string Wezly(std::initializer_list<std::size_t> wezly) {
    std::string s;
    for (std::size_t n : wezly) s += OknoWokolWezla(n);
    return s;
  }
  void Masy(const std::vector<TMasa>& m) { ASSERT_EQ(E().Pliki().MAS.ZapiszWszystkie(m), StanPliku::Ok); }
  // The records of .MAS as (node, mass) pairs.
  std::vector<std::pair<std::int32_t, float>> MasyZPliku() {
    std::vector<TMasa> m;
    EXPECT_EQ(E().Pliki().MAS.CzytajWszystkie(m), StanPliku::Ok);
    std::vector<std::pair<std::int32_t, float>> p;
    for (const TMasa& r : m) p.emplace_back(r.Wezel, r.Masa);
    return p;
  }
  using Pary = std::vector<std::pair<std::int32_t, float>>;
  // 250,5 kg at node 2 and 400,25 kg at node 3, lists with 2 decimals; the
  // script lines of one window over the beam, which holds nodes 2 and 3, not
  // the feet.
  std::string OknoBelkiZMasami() {
    Masy({{2, 250.5f}, {3, 400.25f}});
    TNaglowekZadania h = NaglowekZPliku();
    h.MiejscaListy = 2;
    EXPECT_EQ(ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
    const std::vector<ui::TPoint> px = PikseleWezlow();
    EXPECT_EQ(px.size(), 4u);
    if (px.size() < 4) return {};
    return "mouse TFormDane.PaintBoxSzkic down " + std::to_string(px[1].X - 4) + " " + std::to_string(px[1].Y - 4) +
           "\nmouse TFormDane.PaintBoxSzkic up " + std::to_string(px[2].X + 4) + " " + std::to_string(px[2].Y + 4) +
           "\n";
  }
  std::vector<double> MnoznikiZPliku() {
    std::vector<TMnoznikMasy> r;
    EXPECT_EQ(E().Pliki().MAW.CzytajWszystkie(r), StanPliku::Ok);
    std::vector<double> v;
    for (const TMnoznikMasy& m : r) v.push_back(m.Mnoznik);
    return v;
  }
};

// The full range of options shows "Masy"; its menu opens.
const char* const kMenu = "set TFormDane.SpeedButtonMenu 1\nclick TFormDane.SpeedButtonMasy\n";
const char* const kWartosc = "TFormOdchylka.EditOdchylka";

// 250 kg given at nodes 2 and 3, then a new value, 400 kg, given at node 3
// again: one record a node, in the order the masses were first given, the
// later value at node 3. The dialog first offers 1 kg (no mass given yet).
TEST_F(MasySkupione, MassesGivenAtPickedNodesAreWrittenOnceANode) {
  const std::string w2 = Wezly({2}), w3 = Wezly({3});
  ASSERT_EQ(UruchomEdytor(std::string(kMenu) + "click TFormDane.ZadajMasySkup\n" + "expect " + kWartosc +
                          " 1 kg\nset " + kWartosc + " 250 kg\nclick TFormOdchylka.ButtonOK\n" + w2 + w3 +
                          "click TFormDane.NowaWartoscWybor\nset " + kWartosc +
                          " 400 kg\nclick TFormOdchylka.ButtonOK\n" + w3 + "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  EXPECT_EQ(MasyZPliku(), (Pary{{2, 250.0f}, {3, 400.0f}}));
}

// A mass of 0 starts no pick: nothing is written.
TEST_F(MasySkupione, ZeroMassStartsNoPick) {
  ASSERT_NE(UruchomEdytor(std::string(kMenu) + "click TFormDane.ZadajMasySkup\nset " + kWartosc +
                          " 0 kg\nclick TFormOdchylka.ButtonOK\nclick TFormDane.SpeedButtonZakoncz\n"),
            0);
  EXPECT_FALSE(Istnieje("MAS"));
}

// "Usuń wybrane" at node 2 leaves the masses of nodes 1 and 3 in their
// order; picking the rest leaves an empty file; "Usuń wszystkie",
// answered "Tak", removes the file.
TEST_F(MasySkupione, DeletionAtPickedNodesAndOfAll) {
  Masy({{1, 100.0f}, {2, 250.0f}, {3, 400.0f}});
  const std::string w2 = Wezly({2}), w13 = Wezly({1, 3});
  ASSERT_EQ(UruchomEdytor(std::string(kMenu) + "click TFormDane.UsunMasyWybrane\n" + w2 +
                          "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  EXPECT_EQ(MasyZPliku(), (Pary{{1, 100.0f}, {3, 400.0f}}));

  ASSERT_EQ(UruchomEdytor(std::string(kMenu) + "click TFormDane.UsunMasyWybrane\n" + w13 +
                          "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  ASSERT_TRUE(Istnieje("MAS"));
  EXPECT_TRUE(MasyZPliku().empty());

  Masy({{1, 100.0f}});
  ASSERT_EQ(UruchomEdytor(std::string(kMenu) + "click TFormDane.UsunMasySkup\n" +
                          "answer \"Usunąć wszystkie masy skupione?\" Nie\n"),
            0);
  EXPECT_TRUE(Istnieje("MAS"));
  ASSERT_EQ(UruchomEdytor(std::string(kMenu) + "click TFormDane.UsunMasySkup\n" +
                          "answer \"Usunąć wszystkie masy skupione?\" Tak\n"),
            0);
  EXPECT_FALSE(Istnieje("MAS"));
}

// "Edycja mas..": the first picked node's mass shown and changed; a node
// without a mass (node 4) gets none.
TEST_F(MasySkupione, EditOfOneNodesMass) {
  Masy({{2, 250.0f}, {3, 400.0f}});
  ASSERT_EQ(UruchomEdytor(std::string(kMenu) + "click TFormDane.EdycjaMasSkup\n" + Wezly({3}) + "expect " + kWartosc +
                          " 400 kg\nset " + kWartosc + " 425,5 kg\nclick TFormOdchylka.ButtonOK\n" + Wezly({4}) +
                          "click TFormDane.SpeedButtonZakoncz\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  EXPECT_EQ(MasyZPliku(), (Pary{{2, 250.0f}, {3, 425.5f}}));
}

// "Zamiana mas..": the distinct values listed in ascending order; every
// 250 kg becomes 300 kg, then 400 kg becomes 0, which deletes it when the
// masses are written.
TEST_F(MasySkupione, ReplacementOfOneValueByAnother) {
  Masy({{4, 400.0f}, {2, 250.0f}, {3, 250.0f}});
  const std::string z = "TFormZamienMasy.";
  ASSERT_EQ(UruchomEdytor(std::string(kMenu) + "click TFormDane.ZamianaMasSkup\n" + "choose " + z +
                          "ListBoxWar 0\nexpect " + z + "ListBoxWar 250 kg\nset " + z + "EditNowa 300 kg\nclick " + z +
                          "SpeedButtonZamien\nchoose " + z + "ListBoxWar 1\nexpect " + z + "ListBoxWar 400 kg\nset " +
                          z + "EditNowa 0 kg\nclick " + z + "SpeedButtonZamien\nchoose " + z + "ListBoxWar 0\nexpect " +
                          z + "ListBoxWar 300 kg\nclick " + z + "ButtonOK\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  EXPECT_EQ(MasyZPliku(), (Pary{{2, 300.0f}, {3, 300.0f}}));
}

// "Lista mas skupionych" of nodes 2 and 3 in the list decimals (2 places):
// a column of the number, one of the mass, each as wide as its widest cell
// of one blank and the value (" 250,50": 7). With "Numer" unticked (the
// task's setting) the rows are numbered 1 and 2; ticked, by the nodes 2 and
// 3.
TEST_F(MasySkupione, ListOfPickedNodesMasses) {
  const std::string okno = OknoBelkiZMasami();
  const std::string l = "TFormListy.ListBox1";
  ASSERT_EQ(NaglowekZPliku().ListaNumer, 0);
  ASSERT_EQ(UruchomEdytor(std::string(kMenu) + "click TFormDane.ListaMasSkup\n" + okno +
                          "expect TFormListy.HeaderControlLista \"Nr| [kg] \"\nchoose " + l + " 0\nexpect " + l +
                          " \" 1 250,50\"\nchoose " + l + " 1\nexpect " + l + " \" 2 400,25\"\n"
                          "click TFormListy.CheckBoxNumery\nchoose " + l + " 0\nexpect " + l +
                          " \" 2 250,50\"\nchoose " + l + " 1\nexpect " + l +
                          " \" 3 400,25\"\nclick TFormListy.ButtonOK\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
}

// "Numer" is the task's, kept between openings: ticked in one run of the
// editor it is in the file's record (byte 410) when the editor has ended,
// and the next run's list opens ticked, its rows by the nodes 2 and 3;
// unticked there, the record holds 0 again and a third run numbers the rows
// 1 and 2. Nothing else of the record changes.
TEST_F(MasySkupione, NumerOfTheListIsKeptInTheTaskBetweenOpenings) {
  const std::string okno = OknoBelkiZMasami();
  const std::string l = "TFormListy.ListBox1";
  const TNaglowekZadania przed = NaglowekZPliku();
  ASSERT_EQ(przed.ListaNumer, 0);
  auto lista = [&](const char* numer, const char* pierwszy, const char* zmiana) {
    return std::string(kMenu) + "click TFormDane.ListaMasSkup\n" + okno + "expect TFormListy.CheckBoxNumery " + numer +
           "\nchoose " + l + " 0\nexpect " + l + " \"" + pierwszy + "\"\n" + zmiana + "click TFormListy.ButtonOK\n";
  };
  // The bytes of the record but byte 410.
  auto bezNumeru = [](TNaglowekZadania h) {
    h.ListaNumer = 0;
    const auto* b = reinterpret_cast<const unsigned char*>(&h);
    return std::vector<unsigned char>(b, b + sizeof h);
  };
  ASSERT_EQ(UruchomEdytor(lista("0", " 1 250,50", "click TFormListy.CheckBoxNumery\n")), 0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  EXPECT_EQ(NaglowekZPliku().ListaNumer, 1);
  EXPECT_EQ(bezNumeru(NaglowekZPliku()), bezNumeru(przed));
  ASSERT_EQ(UruchomEdytor(lista("1", " 2 250,50", "click TFormListy.CheckBoxNumery\n")), 0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  EXPECT_EQ(NaglowekZPliku().ListaNumer, 0);
  ASSERT_EQ(UruchomEdytor(lista("0", " 1 250,50", "")), 0) << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
}

// "Format" in the open list: 3 decimals chosen in the number-format dialog
// rebuild the column, one wider (" 250,500": 8);
// the choice is the task's list decimals.
TEST_F(MasySkupione, FormatOfTheOpenListChangesItsDecimals) {
  const std::string okno = OknoBelkiZMasami();
  const std::string l = "TFormListy.ListBox1";
  ASSERT_EQ(UruchomEdytor(std::string(kMenu) + "click TFormDane.ListaMasSkup\n" + okno +
                          "click TFormListy.CheckBoxNumery\nchoose " + l +
                          " 0\nexpect " + l + " \" 2 250,50\"\nclick TFormListy.SpeedButtonFormat\n"
                          "choose TFormFormat.ComboBoxMiejsc 3\nclick TFormFormat.ButtonOK\nchoose " + l +
                          " 0\nexpect " + l + " \" 2 250,500\"\nchoose " + l + " 1\nexpect " + l +
                          " \" 3 400,250\"\nclick TFormListy.ButtonOK\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  EXPECT_EQ(NaglowekZPliku().MiejscaListy, 3);
}

// "Koryguj masę własną..": the frame's own mass, 12 m · 0,12 m² ·
// 25 000/9,81 kg/m³ = 3669,72 kg, with 400 kg lumped at node 3 is
// 4069,72 kg, shown as 4,07 t; a multiplier of 2 shows 8139,4 kg = 8,139 t
// and writes one record a bar. Opened again, the dialog offers the stored
// multiplier, and "Usuń korektę masy" erases the file.
TEST_F(MasySkupione, SelfMassMultiplierOfTheModelMass) {
  Masy({{3, 400.0f}});
  const std::string d = "TFormMasaWlasna.";
  ASSERT_EQ(UruchomEdytor(std::string(kMenu) + "click TFormDane.MasaWlasna\nexpect " + d + "LabelMasa 4,07 t\nexpect " +
                          d + "EditMnoznik 1\nset " + d + "EditMnoznik 2\nkey " + d + "EditMnoznik Enter\nexpect " + d +
                          "LabelMasa 8,139 t\nclick " + d + "ButtonOK\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  EXPECT_EQ(MnoznikiZPliku(), (std::vector<double>{2.0, 2.0, 2.0}));
  ASSERT_EQ(UruchomEdytor(std::string(kMenu) + "click TFormDane.MasaWlasna\nexpect " + d + "EditMnoznik 2\nclick " + d +
                          "UpDownMnoznik down\nexpect " + d + "EditMnoznik 1,9\nclick " + d + "SpeedButtonUsun\n" +
                          "answer \"Usunąć korektę masy własnej?\" Tak\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  EXPECT_FALSE(Istnieje("MAW"));
}

// A 2 × 2 m wall of 0,2 m of γ = 25 kN/m³ (5 kN/m², a mass of
// 4·0,2·25 000/9,81 = 2038,7 kg, 2,039 t) with a weight of 10 kN/m² in
// case 2 "Stropy": the proportional multiplier is 10/5 + 1 = 3, its case
// remembered in the task header as the list's first line.
TEST_F(MasySkupione, SelfMassProportionalToTheWeightOfACase) {
  ASSERT_NO_FATAL_FAILURE(ScianaBezGrubosci());
  TGrubosc g{};
  g.h = 0.2;
  ASSERT_EQ(E().Pliki().GRU.ZapiszWszystkie(std::vector<TGrubosc>{g}), StanPliku::Ok);
  std::vector<TSchematObciazen> war;
  ASSERT_EQ(E().Pliki().WAR.CzytajWszystkie(war), StanPliku::Ok);
  ASSERT_EQ(war.size(), 1u);
  war.push_back(TSchematObciazen{});
  war[1].Nazwa.Ustaw("Stropy");
  war[1].Ciagle = 1;
  ASSERT_EQ(E().Pliki().WAR.ZapiszWszystkie(war), StanPliku::Ok);
  TCisnienie c{};
  c.Element = 1, c.Schemat = 2, c.Typ = 1;
  ASSERT_EQ(E().Pliki().CIS.ZapiszWszystkie(std::vector<TCisnienie>{c}), StanPliku::Ok);
  TTypObcCiaglego t{};
  t.Rodzaj = TRodzajObcCiaglego::rcCiezar;
  t.P[0] = -10;
  ASSERT_EQ(E().Pliki().TYC.ZapiszWszystkie(std::vector<TTypObcCiaglego>{t}), StanPliku::Ok);
  TNaglowekZadania h = NaglowekZPliku();
  h.LiczbaSchematow = 2;
  // A mesh cell of its own: the wall opens without asking for one.
  h.OczkoX = h.OczkoY = 0.5f;
  ASSERT_EQ(ZapiszNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  const std::string d = "TFormMasaWlasna.";
  ASSERT_EQ(UruchomEdytor(std::string(kMenu) + "click TFormDane.MasaWlasna\nexpect " + d + "LabelMasa 2,039 t\nclick " +
                          d + "RadioButtonZmienny\nexpect " + d + "ComboBoxNrWar 2.Stropy\nclick " + d + "ButtonOK\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  EXPECT_EQ(MnoznikiZPliku(), (std::vector<double>{3.0}));
  EXPECT_EQ(NaglowekZPliku().SchematMasWlasnych, 1);
}

// The calculate path of a natural-frequency run with a lumped mass given
// through the menu: a steel column of 4 m in 4 bars, fixed at its foot,
// EI = 200 000 MPa · 3000 cm⁴ = 6000 kNm², with 1000 kg (1 t) at its top
// and a unit weight a thousandth of steel's (its own mass, 3·10⁻⁴ t, is
// below the tolerance). One degree of freedom: k = 3EI/L³ = 281,25 kN/m,
// ω = √(k/m) = 16,7705 rad/s, the first value of .ITD.
TEST_F(MasySkupione, NaturalFrequencyOfAColumnWithALumpedMass) {
  ASSERT_NO_FATAL_FAILURE(ProgramyZastepcze());
  ASSERT_TRUE(przyklad::ZapiszRamePlaska(folder_.string(), "Test",
                                         {{0, 0, 0}, {0, 0, 1}, {0, 0, 2}, {0, 0, 3}, {0, 0, 4}},
                                         {{1, 2}, {2, 3}, {3, 4}, {4, 5}}, {1}));
  TMaterial m{};
  m.Nazwa.Ustaw("Stal");
  m.Rodzaj = TRodzajMaterialu::Inny;
  m.E = 200000;
  m.Ni = 0.3f;
  m.CiezarObjetosciowy = 0.0785f;
  ASSERT_EQ(E().Pliki().MAT.ZapiszWszystkie(std::vector<TMaterial>{m}), StanPliku::Ok);
  TPrzekroj s{};
  s.Nazwa.Ustaw("Rura");
  s.A = 100, s.Jx = 1000, s.Jy = 3000, s.Jz = 3000;
  ASSERT_EQ(E().Pliki().PRZ.ZapiszWszystkie(std::vector<TPrzekroj>{s}), StanPliku::Ok);
  const std::string o = "TFormOblicz.";
  ASSERT_EQ(UruchomEdytor(std::string(kMenu) + "click TFormDane.ZadajMasySkup\nset " + kWartosc +
                          " 1000 kg\nclick TFormOdchylka.ButtonOK\n" + Wezly({5}) +
                          "click TFormDane.SpeedButtonZakoncz\nclick TFormDane.SpeedButtonOblicz\nclick " + o +
                          "RadioButtonDyn\nset " + o + "EditLCzes 1\nset " + o + "EditLIter 60\nset " + o +
                          "EditDIter 0,0001\nclick " + o + "ButtonOK\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  EXPECT_EQ(MasyZPliku(), (Pary{{5, 1000.0f}}));
  const testy::WynikProgramu k =
      testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/Kalder6", {"Test"}, folder_.string(),
                            "program Kalder6\nclick TFormSolver.ButtonLicz\n");
  ASSERT_EQ(k.Kod, 0) << k.Bledy;
  std::ifstream f(Plik("ITD"));
  std::string linia;
  ASSERT_TRUE(std::getline(f, linia));
  std::replace(linia.begin(), linia.end(), ',', '.');
  const double omega = std::stod(linia);
  EXPECT_NEAR(omega, std::sqrt(3 * 6000.0 / 64 / 1.0), 16.7705 * 1e-3);
}

// A file of another count than the model's elements is erased as the
// dialog opens; "Anuluj" writes nothing.
TEST_F(MasySkupione, SelfMassFileOfAnotherCountIsErased) {
  ASSERT_EQ(E().Pliki().MAW.ZapiszWszystkie(std::vector<TMnoznikMasy>{{3.0}, {3.0}}), StanPliku::Ok);
  ASSERT_EQ(UruchomEdytor(std::string(kMenu) +
                          "click TFormDane.MasaWlasna\nexpect TFormMasaWlasna.EditMnoznik 1\n"
                          "click TFormMasaWlasna.SpeedButtonAnuluj\n"),
            0)
      << wynikEdytora_.Bledy << wynikEdytora_.Niewykonane;
  EXPECT_FALSE(Istnieje("MAW"));
}

// A damaged .MAS (a record cut short) is told of and left as it is; the
// items that would write it are not offered.
TEST_F(MasySkupione, DamagedFileIsLeftIntact) {
  {
    std::ofstream f(Plik("MAS"), std::ios::binary);
    f.write("\x02\x00\x00\x00\x00\x00", 6);
  }
  ASSERT_NE(UruchomEdytor(std::string(kMenu) + "click TFormDane.ZadajMasySkup\n"), 0);
  EXPECT_EQ(fs::file_size(Plik("MAS")), 6u);
}

}  // namespace
}  // namespace qd6::edytor::test
