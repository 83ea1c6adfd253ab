// Supports per load case in the real Tobrin6 driven by scripts: the
// "Struktura" menu's "Usuń zbędne podpory", the pick of the middle support,
// "Co dalej?" and "Zakończ"; the calculate command (the short option range
// takes the multiple linear run for a task with per-case changes) and the
// real Kalder6 solve each case with its own supports.
//
// The beam: nodes 1..5 at x = 0, 3, 6, 9, 12 m in the XZ plane, bars
// between them; pinned at 1, on rollers at 3 and 5; section 30 x 30 cm of
// 30000 MPa: EI = 30e6 kPa · 6.75e-4 m⁴ = 20250 kNm². In both cases
// P = 10 kN down at nodes 2 and 4, the middles of the two spans of L = 6 m.
#include <cmath>

#include "editor/okno/okno_dane.h"
#include "editor/okno/podpory/podpory_okna.h"
#include "editor/okno/podpory/tests/okno_podpor_test.h"
#include "solver/tests/droga/wyniki.h"

namespace qd6::edytor::test {
namespace {

constexpr double P = 10, L = 6, EI = 20250;
constexpr int kMoment = 5;

class PodporyWSchematach : public OknoPodpor {
 protected:
  void SetUp() override {
    OknoPodpor::SetUp();
    ASSERT_NO_FATAL_FAILURE(ProgramyZastepcze());
    ASSERT_TRUE(przyklad::ZapiszBelkeDwuprzeslowa(folder_.string(), "Test"));
    PlikiZadania& p = E().Pliki();
    std::vector<TSchematObciazen> war;
    std::vector<TSilaSkupiona> sku;
    for (int v = 1; v <= 2; ++v) {
      TSchematObciazen w{};
      w.Nazwa.Ustaw("");
      w.Atrybut = 1;
      w.SilySkupione = 1;
      w.Mnoznik[0] = w.Mnoznik[1] = w.Mnoznik[2] = 1.0f;
      war.push_back(w);
      for (int n : {2, 4}) {
        TSilaSkupiona f{};
        f.Wezel = n, f.Schemat = v, f.P[2] = static_cast<float>(-P);
        sku.push_back(f);
      }
    }
    ASSERT_EQ(p.WAR.ZapiszWszystkie(war), StanPliku::Ok);
    ASSERT_EQ(p.SKU.ZapiszWszystkie(sku), StanPliku::Ok);
    TNaglowekZadania n{};
    ASSERT_EQ(CzytajNaglowekZadania(p.OGL, n), StanPliku::Ok);
    n.LiczbaPodpor = 3;
    n.LiczbaSchematow = 2;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(p.OGL, n), StanPliku::Ok);
  }
  std::vector<std::string> Zmp() {
    std::vector<std::string> t;
    for (const auto& r : Rekordy<TZmianaPodporWSchemacie>(E().Pliki().ZMP)) {
      std::string s = std::to_string(r.Schemat) + ":" + std::to_string(r.Wezel) + ":";
      for (std::int8_t b : r.Skladowe) s += b > 0 ? '+' : b < 0 ? '-' : '0';
      t.push_back(s);
    }
    return t;
  }
  // .ZMB as (bar, case) pairs.
  std::vector<std::pair<int, int>> Zmb() {
    std::vector<std::pair<int, int>> t;
    for (const auto& r : Rekordy<TZmianaWSchemacie>(E().Pliki().ZMB)) t.emplace_back(r.Element, r.Schemat);
    return t;
  }
};

std::string Otworz(int n) {
  return "click TFormDane.StarySchematObc\nchoose TFormListy.ListBox1 " + std::to_string(n - 1) +
         "\nclick TFormListy.ButtonOK\n";
}
// A window round the middle of the beam, where only node 3 is.
const std::string srodek = "mouse TFormDane.PaintBoxSzkic down 480 5\nmouse TFormDane.PaintBoxSzkic up 680 800\n";
const std::string zakoncz = "click TFormDane.SpeedButtonZakoncz\n";

// Case 2 alone loses the middle support. Case 1 is the continuous beam,
// each span a propped cantilever under P at its middle: M_B = 3PL/16,
// R_A = R_C = P/2 - M_B/L = 5P/16, R_B = 2P - 10P/16 = 11P/8. Case 2 is one
// span of 2L = 12 m under P at a = 3 m from each end: R_A = R_C = P, the
// middle carries M = 6P - 3P = 3P and sags by Pa(3(2L)² - 4a²)/(24EI) =
// 49.5 P/EI.
TEST_F(PodporyWSchematach, MiddleSupportTakenOutInCaseTwoOnly) {
  ASSERT_EQ(Uruchom("Tobrin6", Otworz(2) + "click TFormDane.PodpZbedne\n" + srodek +
                                   "click TFormCoDalej.SpeedButton1\n" + zakoncz),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Zmp(), (std::vector<std::string>{"2:3:00-000"}));

  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.SpeedButtonOblicz\n"
                               "answer \"Nie ma obciążenia ciężarem własnym\" OK\n"),
            0)
      << wynik_.Bledy;
  ASSERT_EQ(Uruchom("Kalder6", "click TFormSolver.ButtonLicz\n"), 0) << wynik_.Bledy;
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, h), StanPliku::Ok);
  EXPECT_EQ(h.RodzajObliczen, 1);
  const droga::Wyniki w(folder_, 2);

  EXPECT_TRUE(droga::Blisko(w.R(1, 2, 1), 5 * P / 16, 1e-5));
  EXPECT_TRUE(droga::Blisko(w.R(3, 2, 1), 11 * P / 8, 1e-5));
  EXPECT_TRUE(droga::Blisko(w.R(5, 2, 1), 5 * P / 16, 1e-5));
  EXPECT_TRUE(droga::Blisko(std::fabs(w.Pret(2, 1).SilyKoniec[kMoment]), 3 * P * L / 16, 1e-5));

  EXPECT_TRUE(droga::Blisko(w.R(1, 2, 2), P, 1e-5));
  EXPECT_TRUE(droga::Blisko(w.R(5, 2, 2), P, 1e-5));
  EXPECT_NEAR(w.R(3, 2, 2), 0, 1e-6 * P);
  EXPECT_TRUE(droga::Blisko(std::fabs(w.Pret(2, 2).SilyKoniec[kMoment]), 3 * P, 1e-5));
  EXPECT_TRUE(droga::Blisko(w.U(3, 2, 2), -49.5 * P / EI, 1e-5));
}

// "W wybranych schematach" in a task that has .ZMP asks first, then the
// ticked cases get the change and nothing else of the old file is kept;
// "Stały układ podpór" after its question removes the file.
TEST_F(PodporyWSchematach, ChosenCasesReplaceTheLayoutAndConstantLayoutRemovesIt) {
  ASSERT_EQ(Uruchom("Tobrin6", Otworz(2) + "click TFormDane.PodpZbedne\n" + srodek +
                                   "click TFormCoDalej.SpeedButton1\n" + zakoncz),
            0)
      << wynik_.Bledy;
  ASSERT_EQ(Zmp().size(), 1u);
  ASSERT_EQ(Uruchom("Tobrin6", Otworz(1) + "click TFormDane.PodpZbedne\n" + srodek +
                                   "click TFormCoDalej.SpeedButton2\n"
                                   "answer \"Istniejący układ podpór zostanie zamieniony\" Tak\n"
                                   "tick TFormListaSchematow.CheckListBox 0\n"
                                   "click TFormListaSchematow.ButtonOK\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Zmp(), (std::vector<std::string>{"1:3:00-000"}));

  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.PodpAll\nanswer \"Usunąć zmienny układ podpór?\" Nie\n"), 0)
      << wynik_.Bledy;
  EXPECT_EQ(Zmp().size(), 1u);
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.PodpAll\nanswer \"Usunąć zmienny układ podpór?\" Tak\n"), 0)
      << wynik_.Bledy;
  EXPECT_FALSE(E().Pliki().ZMP.Istnieje());
}

// A locked structure (a cracked plate's task) of accidental loads: the
// supports menu defines nothing; "Usuń wybrane dla obc. 1" takes the middle
// support out of case 1 (case 2 keeps its own change), "Przywróć dla obc. 1"
// brings it back and leaves case 2's record, "Usuń zmiany podpór" deletes
// the file.
TEST_F(PodporyWSchematach, LockedAccidentalTaskTakesSupportsOutPerCase) {
  TNaglowekZadania n{};
  ASSERT_EQ(CzytajNaglowekZadania(E().Pliki().OGL, n), StanPliku::Ok);
  n.ZarysowanaPlyta = 1;
  n.RodzajObliczen = 7;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(E().Pliki().OGL, n), StanPliku::Ok);
  TZmianaPodporWSchemacie r{};
  r.Schemat = 2, r.Wezel = 3;
  r.Skladowe[2] = -1;
  ASSERT_EQ(E().Pliki().ZMP.ZapiszWszystkie(std::vector<TZmianaPodporWSchemacie>{r}), StanPliku::Ok);
  {
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    edytor::OknoPodpor& p = *f.Podpory;
    p.PopupMenuPodpory.OnPopup(&p.PopupMenuPodpory);
    for (ui::MenuItem* m : {&p.Sztywne, &p.Podatne, &p.UsunAllPodp, &p.PodporyPlik, &p.NielinioweP})
      EXPECT_FALSE(m->Visible()) << m->Name();
    EXPECT_TRUE(p.UsunPodp.Visible());
    EXPECT_EQ(p.UsunPodp.Caption(), "Usuń wybrane dla obc. 1");
    EXPECT_TRUE(p.UsunZmianyPodp.Visible());
    EXPECT_FALSE(p.PrzywrocPodp.Visible());
    f.SetVisible(false);
  }
  // The task opens with its reminder while .ZMP exists.
  const std::string start = "answer \"Sprawdź podpory i uruchom obliczenia\" OK\n";
  ASSERT_EQ(Uruchom("Tobrin6", start + "click TFormDane.UsunPodp\n" + srodek + "click TFormCoDalej.SpeedButton1\n" +
                                   zakoncz),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Zmp(), (std::vector<std::string>{"2:3:00-000", "1:3:00-000"}));
  ASSERT_EQ(Uruchom("Tobrin6", start + "click TFormDane.PrzywrocPodp\n"), 0) << wynik_.Bledy;
  EXPECT_EQ(Zmp(), (std::vector<std::string>{"2:3:00-000"}));
  ASSERT_EQ(Uruchom("Tobrin6", start + "click TFormDane.UsunZmianyPodp\n"
                               "answer \"Usunąć wprowadzone zmiany podparcia?\" Tak\n"),
            0)
      << wynik_.Bledy;
  EXPECT_FALSE(E().Pliki().ZMP.Istnieje());
}

// The pinned end holds X and Z: "Zbędna podpora" shows those two boxes
// alone; with X unticked only Z goes. Cancelling the dialog changes nothing.
TEST_F(PodporyWSchematach, ComponentDialogTakesOnlyTheTickedComponents) {
  const std::string lewy = "mouse TFormDane.PaintBoxSzkic down 5 5\nmouse TFormDane.PaintBoxSzkic up 200 800\n";
  ASSERT_EQ(Uruchom("Tobrin6", Otworz(2) + "click TFormDane.PodpZbedne\n" + lewy +
                                   "click TFormSkladUs.SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
  EXPECT_FALSE(E().Pliki().ZMP.Istnieje());
  ASSERT_EQ(Uruchom("Tobrin6", Otworz(2) + "click TFormDane.PodpZbedne\n" + lewy +
                                   "expect TFormSkladUs.CheckBoxX 1\nexpect TFormSkladUs.CheckBoxZ 1\n"
                                   "set TFormSkladUs.CheckBoxX 0\nclick TFormSkladUs.ButtonOK\n"
                                   "click TFormCoDalej.SpeedButton1\n" + zakoncz),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Zmp(), (std::vector<std::string>{"2:1:+0-000"}));
}

// "W wybranych schematach" of "Zbędna podpora" itself, on the pinned end
// (X and Z) with X unticked: the cases ticked in the list (1 and 2) get Z
// taken out and no "Co dalej?" follows (a script left waiting would fail).
// Asked again with .ZMP there, "Nie" to "Istniejący układ podpór zostanie
// zamieniony" keeps the dialog open with the button down, and its
// "Anuluj" leaves the same records (the end of the pick stores the open
// case's last).
TEST_F(PodporyWSchematach, ComponentDialogSendsTheChangeToTheChosenCases) {
  const std::string lewy = "mouse TFormDane.PaintBoxSzkic down 5 5\nmouse TFormDane.PaintBoxSzkic up 200 800\n";
  ASSERT_EQ(Uruchom("Tobrin6", Otworz(2) + "click TFormDane.PodpZbedne\n" + lewy +
                                   "set TFormSkladUs.CheckBoxX 0\nclick TFormSkladUs.SpeedButtonWiele\n"
                                   "tick TFormListaSchematow.CheckListBox 0\ntick TFormListaSchematow.CheckListBox 1\n"
                                   "click TFormListaSchematow.ButtonOK\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Zmp(), (std::vector<std::string>{"1:1:+0-000", "2:1:+0-000"}));

  ASSERT_EQ(Uruchom("Tobrin6", Otworz(1) + "click TFormDane.PodpZbedne\n" + lewy +
                                   "click TFormSkladUs.SpeedButtonWiele\n"
                                   "answer \"Istniejący układ podpór zostanie zamieniony\" Nie\n"
                                   "expect TFormSkladUs.SpeedButtonWiele 1\nclick TFormSkladUs.SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Zmp(), (std::vector<std::string>{"2:1:+0-000", "1:1:+0-000"}));
}

// Both components of the pinned end go in case 2; the removal shows the
// support icons the user had hidden ("[P] Podpory"). "Przywracanie podpór" brings back X alone
// and the node is offered no more: a second window round it restores
// nothing, so Z stays out.
TEST_F(PodporyWSchematach, RestoredNodeIsOfferedOnce) {
  const std::string lewy = "mouse TFormDane.PaintBoxSzkic down 5 5\nmouse TFormDane.PaintBoxSzkic up 200 800\n";
  const std::string ukryte = "click TFormDane.PokazIkonyPodpor\nexpect TFormDane.PokazIkonyPodpor 0\n";
  ASSERT_EQ(Uruchom("Tobrin6", ukryte + Otworz(2) + "click TFormDane.PodpZbedne\n" +
                                   "expect TFormDane.PokazIkonyPodpor 1\n" + lewy + "click TFormSkladUs.ButtonOK\n" +
                                   "click TFormCoDalej.SpeedButton1\n" + zakoncz),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  EXPECT_EQ(Zmp(), (std::vector<std::string>{"2:1:-0-000"}));
  ASSERT_EQ(Uruchom("Tobrin6", Otworz(2) + "click TFormDane.SpeedButtonTakieS\nclick TFormDane.PodpWroc\n" + lewy +
                                   "expect TFormSkladUs.CheckBoxX 1\nexpect TFormSkladUs.CheckBoxZ 1\n"
                                   "set TFormSkladUs.CheckBoxZ 0\nclick TFormSkladUs.ButtonOK\n" +
                                   lewy + zakoncz),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  EXPECT_EQ(Zmp(), (std::vector<std::string>{"2:1:+0-000"}));
}

// The material changes of the cases from the "Struktura" menu: "Lista
// zmian" opens their list, "Usuń zmiany" answered "Nie" keeps .ZMM, "Tak"
// deletes it; without the file neither item is offered.
TEST_F(PodporyWSchematach, StructureMenuListsAndDeletesTheMaterialChanges) {
  const std::string struktura = "click TFormDane.SpeedButtonTakieS\n";
  const std::vector<TZmianaMaterialuWSchemacie> z = {{2, 1, 0.5}};
  ASSERT_EQ(E().Pliki().ZMM.ZapiszWszystkie(z), StanPliku::Ok);
  ASSERT_EQ(Uruchom("Tobrin6", Otworz(2) + struktura + "click TFormDane.ListaZmianMater\nchoose TFormListy.ListBox1 0\n"
                                   "click TFormListy.ButtonOK\nclick TFormDane.SpeedButtonTakieS\nclick TFormDane.UsunZmianyMater\n"
                                   "answer \"Usunąć zmiany materiału w schematach?\" Nie\n"),
            0)
      << wynik_.Bledy;
  EXPECT_TRUE(E().Pliki().ZMM.Istnieje());
  ASSERT_EQ(Uruchom("Tobrin6", Otworz(2) + struktura + "click TFormDane.UsunZmianyMater\n"
                                   "answer \"Usunąć zmiany materiału w schematach?\" Tak\n"),
            0)
      << wynik_.Bledy;
  EXPECT_FALSE(E().Pliki().ZMM.Istnieje());
  EXPECT_NE(Uruchom("Tobrin6", Otworz(2) + struktura + "click TFormDane.ListaZmianMater\n"), 0);
  EXPECT_NE(wynik_.Bledy.find("ListaZmianMater jest niedostępna"), std::string::npos) << wynik_.Bledy;
}

// "Stała struktura modelu" is offered only while elements are switched per
// case (.ZMB or .ZME): with .ZMC and .ZMG alone it is not there. After "Nie"
// the files stay; after "Tak" .ZMB, .ZMC, .ZME and .ZMG are gone and the
// support layout of .ZMP is kept.
TEST_F(PodporyWSchematach, ConstantStructureRemovesTheElementAndSubgradeSwitches) {
  PlikiZadania& p = E().Pliki();
  const std::vector<TZmianaWSchemacie> z{{2, 1}};
  ASSERT_EQ(p.ZMC.ZapiszWszystkie(z), StanPliku::Ok);
  ASSERT_EQ(p.ZMG.ZapiszWszystkie(z), StanPliku::Ok);
  // The first click opens the menu, which hides the item; the second
  // finds it hidden.
  EXPECT_EQ(Uruchom("Tobrin6", "click TFormDane.ElemAll\nclick TFormDane.ElemAll\n"), 3);
  EXPECT_NE(wynik_.Bledy.find("ElemAll jest niedostępna"), std::string::npos) << wynik_.Bledy;
  EXPECT_TRUE(p.ZMC.Istnieje() && p.ZMG.Istnieje());

  for (const PlikZadania* zm : {&p.ZMB, &p.ZME}) {
    ASSERT_EQ(zm->ZapiszWszystkie(z), StanPliku::Ok);
    ASSERT_EQ(p.ZMC.ZapiszWszystkie(z), StanPliku::Ok);
    ASSERT_EQ(p.ZMG.ZapiszWszystkie(z), StanPliku::Ok);
    TZmianaPodporWSchemacie r{};
    r.Schemat = 1, r.Wezel = 3, r.Skladowe[2] = -1;
    ASSERT_EQ(p.ZMP.ZapiszWszystkie(std::vector<TZmianaPodporWSchemacie>{r}), StanPliku::Ok);
    ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.ElemAll\nanswer \"Usunąć zmienną strukturę modelu?\" Nie\n"), 0)
        << wynik_.Bledy;
    EXPECT_TRUE(zm->Istnieje() && p.ZMC.Istnieje() && p.ZMG.Istnieje());
    ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.ElemAll\nanswer \"Usunąć zmienną strukturę modelu?\" Tak\n"), 0)
        << wynik_.Bledy;
    for (const PlikZadania* f : {&p.ZMB, &p.ZMC, &p.ZME, &p.ZMG}) EXPECT_FALSE(f->Istnieje());
    EXPECT_EQ(Zmp(), (std::vector<std::string>{"1:3:00-000"}));
  }
}

// A window over the right span (9 to 12 m), which frames bar 4 alone.
const std::string prawePrzeslo = "mouse TFormDane.PaintBoxSzkic down 760 5\nmouse TFormDane.PaintBoxSzkic up 1190 800\n";

// Case 2 leaves bar 4 (nodes 4-5) out: the beam 1-2-3-4 rests on 1 and 3
// with the 3 m overhang loaded at its tip. Moments about node 1:
// R_3·6 = P·3 + P·9, so R_3 = 2P and R_1 = 0; node 5 carries nothing; the
// moment over node 3 is P·3. The tip sags by a·(M·L/(3EI) - P·L²/(16EI))
// + P·a³/(3EI) with a = 3, M = 3P: 3·(6P - 2.25P)/EI + 9P/EI = 20.25 P/EI.
// Case 1 keeps the continuous beam (R_3 = 11P/8).
TEST_F(PodporyWSchematach, BarLeftOutOfCaseTwoCarriesNothingThere) {
  ASSERT_EQ(Uruchom("Tobrin6", Otworz(2) + "click TFormDane.ElemZbedne\n" + prawePrzeslo + zakoncz), 0)
      << wynik_.Bledy;
  EXPECT_EQ(Zmb(), (std::vector<std::pair<int, int>>{{4, 2}}));

  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.SpeedButtonOblicz\n"
                               "answer \"Nie ma obciążenia ciężarem własnym\" OK\n"),
            0)
      << wynik_.Bledy;
  ASSERT_EQ(Uruchom("Kalder6", "click TFormSolver.ButtonLicz\n"), 0) << wynik_.Bledy;
  const droga::Wyniki w(folder_, 2);
  EXPECT_TRUE(droga::Blisko(w.R(3, 2, 1), 11 * P / 8, 1e-5));
  EXPECT_TRUE(droga::Blisko(w.R(1, 2, 1), 5 * P / 16, 1e-5));

  EXPECT_NEAR(w.R(1, 2, 2), 0, 1e-6 * P);
  EXPECT_TRUE(droga::Blisko(w.R(3, 2, 2), 2 * P, 1e-5));
  EXPECT_NEAR(w.R(5, 2, 2), 0, 1e-6 * P);
  EXPECT_TRUE(droga::Blisko(std::fabs(w.Pret(2, 2).SilyKoniec[kMoment]), 3 * P, 1e-5));
  EXPECT_TRUE(droga::Blisko(w.U(4, 2, 2), -20.25 * P / EI, 1e-5));
}

// A window over the whole sketch.
const std::string calosc = "mouse TFormDane.PaintBoxSzkic down 1 1\nmouse TFormDane.PaintBoxSzkic up 1900 1400\n";
// A window over the left span (0 to 3 m), which frames bar 1 alone.
const std::string lewePrzesloBelki =
    "mouse TFormDane.PaintBoxSzkic down 2 5\nmouse TFormDane.PaintBoxSzkic up 340 800\n";

// .ZMG as (element, case) pairs.
std::vector<std::pair<int, int>> Zmg(PlikiZadania& p) {
  std::vector<std::pair<int, int>> t;
  std::vector<TZmianaWSchemacie> v;
  if (p.ZMG.Istnieje()) { EXPECT_EQ(p.ZMG.CzytajWszystkie(v), StanPliku::Ok); }
  for (const auto& r : v) t.emplace_back(r.Element, r.Schemat);
  return t;
}

// The elements of `egr` on one Winkler description of 10 MPa/m.
void NaPodlozu(PlikiZadania& p, const std::vector<TPodlozeElementu>& egr) {
  TPodloze t{};
  t.Opis.Ustaw("Winkler 10 MPa/m");
  t.Numer = 1;
  t.C = 10;
  ASSERT_EQ(p.TGR.ZapiszWszystkie(std::vector<TPodloze>{t}), StanPliku::Ok);
  ASSERT_EQ(p.EGR.ZapiszWszystkie(egr), StanPliku::Ok);
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(p.OGL, h), StanPliku::Ok);
  h.RodzajPodloza = 3;
  ASSERT_EQ(qd6::ZapiszNaglowekZadania(p.OGL, h), StanPliku::Ok);
}

// Bars 1 and 2 rest on a Winkler bed; case 1 already drops bar 1. In case
// 2 bar 1 is taken out, then a window over the whole beam takes bar 2 (bar
// 1 is no longer offered, bars 3 and 4 never were): with nothing left to
// pick the removal ends by itself and writes case 1's record first, then
// case 2's by element number. Restoring every element of case 2 keeps case
// 1's record; restoring case 1 too erases the file.
TEST_F(PodporyWSchematach, SubgradeOfBarsDroppedPerCaseEndsWhenNothingIsLeft) {
  PlikiZadania& p = E().Pliki();
  ASSERT_NO_FATAL_FAILURE(NaPodlozu(p, {{1, 1, 2, 1, {}}, {2, 2, 3, 1, {}}}));
  ASSERT_EQ(p.ZMG.ZapiszWszystkie(std::vector<TZmianaWSchemacie>{{1, 1}}), StanPliku::Ok);

  const std::string menu = "click TFormDane.SpeedButtonTakieS\n";
  ASSERT_EQ(Uruchom("Tobrin6", Otworz(2) + menu + "click TFormDane.PodlozeZbedne\n" + lewePrzesloBelki +
                                   "click TFormCoDalej.SpeedButton1\n" + calosc + "click TFormCoDalej.SpeedButton1\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  EXPECT_EQ(Zmg(p), (std::vector<std::pair<int, int>>{{1, 1}, {1, 2}, {2, 2}}));

  ASSERT_EQ(Uruchom("Tobrin6", Otworz(2) + menu + "click TFormDane.PodlozeWroc\n" + calosc + zakoncz), 0)
      << wynik_.Bledy;
  EXPECT_EQ(Zmg(p), (std::vector<std::pair<int, int>>{{1, 1}}));
  ASSERT_EQ(Uruchom("Tobrin6", Otworz(1) + menu + "click TFormDane.PodlozeWroc\n" + calosc + zakoncz), 0)
      << wynik_.Bledy;
  EXPECT_FALSE(p.ZMG.Istnieje());
}

// The case's records come first at "Zakończ", the other cases' follow in
// their order; "Przywróć elementy" takes the bar back in its case alone;
// "Wszystkie elementy" answered "Nie" keeps the file, "Tak" drops the
// case's records and erases the file once none is left.
TEST_F(PodporyWSchematach, ElementSwitchesOfACaseKeepTheOtherCases) {
  PlikiZadania& p = E().Pliki();
  ASSERT_EQ(p.ZMB.ZapiszWszystkie(std::vector<TZmianaWSchemacie>{{1, 1}, {3, 1}}), StanPliku::Ok);
  ASSERT_EQ(Uruchom("Tobrin6", Otworz(2) + "click TFormDane.ElemZbedne\n" + prawePrzeslo + zakoncz), 0)
      << wynik_.Bledy;
  EXPECT_EQ(Zmb(), (std::vector<std::pair<int, int>>{{4, 2}, {1, 1}, {3, 1}}));

  ASSERT_EQ(Uruchom("Tobrin6", Otworz(2) + "click TFormDane.SpeedButtonTakieS\nclick TFormDane.ElemWroc\n" +
                                   prawePrzeslo + zakoncz),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Zmb(), (std::vector<std::pair<int, int>>{{1, 1}, {3, 1}}));

  const std::string wszystkie = Otworz(1) + "click TFormDane.SpeedButtonTakieS\nclick TFormDane.ElemAllObc\n";
  ASSERT_EQ(Uruchom("Tobrin6", wszystkie + "answer \"Przywrócić stałą strukture modelu?\" Nie\n"), 0)
      << wynik_.Bledy;
  EXPECT_EQ(Zmb().size(), 2u);
  ASSERT_EQ(Uruchom("Tobrin6", wszystkie + "answer \"Przywrócić stałą strukture modelu?\" Tak\n"), 0)
      << wynik_.Bledy;
  EXPECT_FALSE(p.ZMB.Istnieje());
}

// The beam as a shell (model type 10) with one plane element over its left
// span: nodes 6 (0, 0, 3) and 7 (3, 0, 3), the element 1-2-7-6.
class StrukturaPowloki : public PodporyWSchematach {
 protected:
  void SetUp() override {
    PodporyWSchematach::SetUp();
    PlikiZadania& p = E().Pliki();
    std::vector<TWezel> w;
    ASSERT_EQ(p.WEZ.CzytajWszystkie(w), StanPliku::Ok);
    w.push_back({0, 0, 3});
    w.push_back({3, 0, 3});
    ASSERT_EQ(p.WEZ.ZapiszWszystkie(w), StanPliku::Ok);
    TElementPlaski el{};
    el.Wezly[0] = 1, el.Wezly[1] = 2, el.Wezly[2] = 7, el.Wezly[3] = 6;
    el.Material = el.Grubosc = el.Grupa = 1;
    ASSERT_EQ(p.PLY.ZapiszWszystkie(std::vector<TElementPlaski>{el}), StanPliku::Ok);
    std::vector<TGrubosc> g(1);
    g[0].h = 0.2;
    ASSERT_EQ(p.GRU.ZapiszWszystkie(g), StanPliku::Ok);
    TNaglowekZadania h{};
    ASSERT_EQ(CzytajNaglowekZadania(p.OGL, h), StanPliku::Ok);
    h.TypModelu = static_cast<std::uint8_t>(TypModeluZadania::Powloka);
    h.LiczbaWezlow = static_cast<std::int32_t>(w.size());
    h.LiczbaPlaskich = 1;
    h.OczkoX = h.OczkoY = 0.5f;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(p.OGL, h), StanPliku::Ok);
  }
  std::vector<std::pair<int, int>> Zme() {
    std::vector<std::pair<int, int>> t;
    for (const auto& r : Rekordy<TZmianaWSchemacie>(E().Pliki().ZME)) t.emplace_back(r.Element, r.Schemat);
    return t;
  }
};

// A window over the left span and the plane element above it.
const std::string lewePrzeslo = "mouse TFormDane.PaintBoxSzkic down 2 5\nmouse TFormDane.PaintBoxSzkic up 340 890\n";

// The removal takes both kinds in a shell; the restoring brings back bars
// while "tylko Pręty" is ticked and plane elements otherwise, each writing
// only its own file at "Zakończ".
TEST_F(StrukturaPowloki, RestoringTakesBarsOnlyWhileTheShellShowsBarsOnly) {
  ASSERT_EQ(Uruchom("Tobrin6", Otworz(2) + "click TFormDane.ElemZbedne\n" + lewePrzeslo + zakoncz), 0)
      << wynik_.Bledy;
  EXPECT_EQ(Zmb(), (std::vector<std::pair<int, int>>{{1, 2}}));
  EXPECT_EQ(Zme(), (std::vector<std::pair<int, int>>{{1, 2}}));

  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.TylkoBelki\n" + Otworz(2) +
                                   "click TFormDane.SpeedButtonTakieS\nclick TFormDane.ElemWroc\n" + lewePrzeslo +
                                   zakoncz),
            0)
      << wynik_.Bledy;
  EXPECT_FALSE(E().Pliki().ZMB.Istnieje());
  EXPECT_EQ(Zme(), (std::vector<std::pair<int, int>>{{1, 2}}));

  ASSERT_EQ(Uruchom("Tobrin6", Otworz(2) + "click TFormDane.SpeedButtonTakieS\nclick TFormDane.ElemWroc\n" +
                                   lewePrzeslo + zakoncz),
            0)
      << wynik_.Bledy;
  EXPECT_FALSE(E().Pliki().ZME.Istnieje());
}

// The shell's plane element rests on the bed as a whole, bar 2 by its end
// nodes. Shown "tylko Powłoki", case 2 drops the element's bed: the only
// element offered, so the removal ends with it; restored, it leaves no
// record and no file. Shown whole, bars are picked: a window over
// everything takes bar 2 alone, and "W wybranych schematach", after its
// question, gives case 1 that record and keeps nothing of the old file.
TEST_F(StrukturaPowloki, SubgradeOfThePlaneElementOrOfBarsDroppedPerCase) {
  PlikiZadania& p = E().Pliki();
  ASSERT_NO_FATAL_FAILURE(NaPodlozu(p, {{1, 0, 0, 1, {}}, {2, 2, 3, 1, {}}}));

  const std::string menu = "click TFormDane.SpeedButtonTakieS\nclick TFormDane.PodlozeZbedne\n";
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.TylkoPlyty\n" + Otworz(2) + menu + lewePrzeslo +
                                   "click TFormCoDalej.SpeedButton1\nexpect TFormDane.KreskiPod 1\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  EXPECT_EQ(Zmg(p), (std::vector<std::pair<int, int>>{{1, 2}}));
  // Restored, the only record goes and so does the file.
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.TylkoPlyty\n" + Otworz(2) +
                                   "click TFormDane.SpeedButtonTakieS\nclick TFormDane.PodlozeWroc\n" + lewePrzeslo +
                                   zakoncz),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  EXPECT_FALSE(p.ZMG.Istnieje());

  ASSERT_EQ(p.ZMG.ZapiszWszystkie(std::vector<TZmianaWSchemacie>{{1, 2}}), StanPliku::Ok);
  ASSERT_EQ(Uruchom("Tobrin6", Otworz(2) + menu + calosc +
                                   "click TFormCoDalej.SpeedButton2\n"
                                   "answer \"Istniejący układ podłoża zostanie zamieniony\" Tak\n"
                                   "tick TFormListaSchematow.CheckListBox 0\n"
                                   "click TFormListaSchematow.ButtonOK\n"),
            0)
      << wynik_.Bledy << wynik_.Niewykonane;
  EXPECT_EQ(Zmg(p), (std::vector<std::pair<int, int>>{{2, 1}}));
}

}  // namespace
}  // namespace qd6::edytor::test
