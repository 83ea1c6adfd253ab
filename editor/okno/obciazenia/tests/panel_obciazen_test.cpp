// The load panel of the main window: shown while a case is open, its
// load-kind buttons by model type and the full range "M", the case-number
// arrows, "Koniec obc.", and "Struktura" reaching the supports per case. The
// loads laid through the panel's buttons in the real Tobrin6 (script) are
// solved by the real Kalder6 and checked against closed forms.
//
// The beam: nodes 1..5 at x = 0, 3, 6, 9, 12 m in the XZ plane, bars
// between them; pinned at 1, on rollers at 3 and 5 (two spans of L = 6 m);
// section 30 x 30 cm of 30000 MPa, no self weight; two cases.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <cmath>
#include <numbers>
#include <sstream>
#include <tuple>

#include "editor/edytor.h"
#include "editor/obciazenia/obciazenia.h"
#include "editor/okno/obciazenia/obciazenia_okna.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/obciazenia/okno_obciazen.h"
#include "editor/okno/obciazenia/panel_obciazen.h"
#include "editor/okno/obciazenia/masy/okno_obrotow.h"
#include "editor/okno/obciazenia/rysunek_obciazen.h"
#include "editor/okno/obciazenia/bazy_typow.h"
#include "editor/okno/widok.h"
#include "editor/okno/szkic.h"
#include "editor/okno/obciazenia/rysunek_rozkladu.h"
#include "editor/okno/obciazenia/pokaz_rozlozone.h"
#include "editor/okno/obciazenia/polacz_obciazenia.h"
#include "editor/okno/obciazenia/rozklad_okna.h"
#include "editor/okno/lista_kolumn.h"
#include "editor/okno/okno_formatu.h"
#include "common/liczby.h"
#include "common/rejestr.h"
#include "komunikaty/okno_wartosci.h"
#include "editor/okno/tests/okno_testowe.h"
#include "platform/tests/uruchom_program.h"
#include "solver/tests/droga/wyniki.h"
#include "ui/canvas_recording.h"

namespace qd6::edytor::test {
namespace {

constexpr double LPanelObciazen = 6;
constexpr int kMomentPanelObciazen = 5;

class PanelObc : public TestOkna {
 protected:
  void SetUp() override {
    TestOkna::SetUp();
    ASSERT_NO_FATAL_FAILURE(ProgramyZastepcze());
  }
  // The beam with `schematy` empty cases, or with P down at nodes 2 and 4
  // in each case when `sily`.
  void Belka(int schematy, bool sily) {
    ASSERT_TRUE(przyklad::ZapiszBelkeDwuprzeslowa(folder_.string(), "Test"));
    PlikiZadania& p = E().Pliki();
    std::vector<TSchematObciazen> war;
    std::vector<TSilaSkupiona> sku;
    for (int v = 1; v <= schematy; ++v) {
      TSchematObciazen w{};
      w.Nazwa.Ustaw("");
      w.Atrybut = 1;
      w.Mnoznik[0] = w.Mnoznik[1] = w.Mnoznik[2] = 1.0f;
      w.SilySkupione = sily ? 1 : 0;
      war.push_back(w);
      if (sily)
        for (int n : {2, 4}) {
          TSilaSkupiona f{};
          f.Wezel = n, f.Schemat = v, f.P[2] = -10.0f;
          sku.push_back(f);
        }
    }
    ASSERT_EQ(p.WAR.ZapiszWszystkie(war), StanPliku::Ok);
    if (sily) {
      ASSERT_EQ(p.SKU.ZapiszWszystkie(sku), StanPliku::Ok);
    }
    TNaglowekZadania n{};
    ASSERT_EQ(CzytajNaglowekZadania(p.OGL, n), StanPliku::Ok);
    n.LiczbaPodpor = 3;
    n.LiczbaSchematow = schematy;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(p.OGL, n), StanPliku::Ok);
  }
  // Case 1 of the beam: 10 kN/m down (type 1) on all four bars.
  void ObciazenieCalejBelki() {
    PlikiZadania& p = E().Pliki();
    TTypLinii t{};
    t.Rodzaj = TRodzajLinii::rlCiezar;
    t.PoczatekSily[2] = t.KoniecSily[2] = -10.0f;
    ASSERT_EQ(p.TYL.ZapiszWszystkie(std::vector<TTypLinii>{t}), StanPliku::Ok);
    std::vector<TObcLiniowe> lib;
    for (int b = 1; b <= 4; ++b) {
      TObcLiniowe r{};
      r.Element = b, r.Schemat = 1, r.Typ = 1, r.Pozycja2 = 1;
      lib.push_back(r);
    }
    ASSERT_EQ(p.LIB.ZapiszWszystkie(lib), StanPliku::Ok);
    std::vector<TSchematObciazen> war = Rekordy<TSchematObciazen>(p.WAR);
    war.at(0).LinioweNaPretach = 1;
    ASSERT_EQ(p.WAR.ZapiszWszystkie(war), StanPliku::Ok);
  }
  int Uruchom(const std::string& program, const std::string& skrypt) {
    wynik_ = testy::UruchomProgram(std::string(QD6_BIN_DIR) + "/" + program, {"Test"}, folder_.string(),
                                   "program " + program + "\n" + skrypt);
    return wynik_.Kod;
  }
  template <class T>
  std::vector<T> Rekordy(const PlikZadania& p) {
    std::vector<T> v;
    if (p.Istnieje()) { EXPECT_EQ(p.CzytajWszystkie(v), StanPliku::Ok); }
    return v;
  }
  void ObracajBelke(const std::string& dane);
  // Case 1: 50 kN of pretension in bar 2, node 3 settling 10 mm (Z).
  void NaciagIOsiadanie() {
    PlikiZadania& p = E().Pliki();
    TNaciag n{};
    n.Pret = 2, n.Schemat = 1, n.Sila = 1, n.Wartosc = 50;
    ASSERT_EQ(p.MON.ZapiszWszystkie(std::vector<TNaciag>{n}), StanPliku::Ok);
    TPrzemieszczenieWymuszone u{};
    u.Wezel = 3, u.Schemat = 1, u.Rodzaj = TRodzajPrzemieszczenia::Zadane, u.U[2] = -10;
    ASSERT_EQ(p.PRW.ZapiszWszystkie(std::vector<TPrzemieszczenieWymuszone>{u}), StanPliku::Ok);
  }
  // The beam of one case flagged for pretension and displacements, holding
  // those of NaciagIOsiadanie.
  void BelkaZNaciagiemIOsiadaniem() {
    ASSERT_NO_FATAL_FAILURE(Belka(1, false));
    PlikiZadania& p = E().Pliki();
    std::vector<TSchematObciazen> war = Rekordy<TSchematObciazen>(p.WAR);
    war.at(0).Naciagi = 1, war.at(0).Przemieszczenia = 1;
    ASSERT_EQ(p.WAR.ZapiszWszystkie(war), StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(NaciagIOsiadanie());
  }
  // The beam's one case open in the window with its forces at node 2
  // (PX = 5, PZ = -10) and node 4 (PZ = -30).
  std::unique_ptr<TFormDane> SilyBelki() {
    Belka(1, true);
    auto f = std::make_unique<TFormDane>(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f->SetVisible(true);
    EXPECT_TRUE(EdycjaSchematu(*f, E()));
    auto& sily = E().Obciazenia.SilySkupione;
    EXPECT_EQ(sily.size(), 2u);
    if (sily.size() == 2) sily[0].P[0] = 5, sily[1].P[2] = -30;
    return f;
  }
  // The list windows the next commands open, their captions and lines.
  void ZbierajListy(std::vector<std::string>& tytuly, std::vector<std::string>& linie) {
    ui::App().ModalHandler = [&tytuly, &linie](ui::Form& d) {
      tytuly.push_back(d.Caption());
      if (auto* l = dynamic_cast<TFormListaKolumn*>(&d)) {
        // "Numer" ticked: the rows carry the items' own numbers.
        if (l->CheckBoxNumery.Visible() && !l->CheckBoxNumery.Checked()) l->CheckBoxNumery.Click();
        for (const std::string& t : l->LinieZNaglowkiem()) linie.push_back(t);
      }
      d.SetModalResult(ui::mrOk);
    };
  }
  // A list line cut into its words.
  static std::vector<std::string> Slowa(const std::string& t) {
    std::istringstream in(t);
    return std::vector<std::string>(std::istream_iterator<std::string>(in), {});
  }
  // "Edycja obciążeń" with case n chosen in the list of cases (a task with
  // one case opens it without the list).
  bool OtworzZListy(TFormDane& f, int n) {
    ui::App().ModalHandler = [n](ui::Form& d) {
      if (auto* l = dynamic_cast<TFormListy*>(&d)) {
        l->ListBox1.SetItemIndex(n - 1);
        d.SetModalResult(ui::mrOk);
      }
    };
    const bool otwarty = EdycjaSchematu(f, E());
    ui::App().ModalHandler = nullptr;
    return otwarty;
  }
  testy::WynikProgramu wynik_;
};

// "Edycja obciążeń" with the case chosen from the list.
std::string OtworzPanelObciazen(int n) {
  return "click TFormDane.StarySchematObc\nchoose TFormListy.ListBox1 " + std::to_string(n - 1) +
         "\nclick TFormListy.ButtonOK\n";
}
const std::string caloscPanelObciazen = "mouse TFormDane.PaintBoxSzkic down 5 5\nmouse TFormDane.PaintBoxSzkic up 1200 800\n";
// Windows round node 2 (x = 3 m) and node 3 (x = 6 m) alone.
const std::string wezel2PanelObciazen = "mouse TFormDane.PaintBoxSzkic down 250 5\nmouse TFormDane.PaintBoxSzkic up 420 800\n";
const std::string wezel3PanelObciazen = "mouse TFormDane.PaintBoxSzkic down 480 5\nmouse TFormDane.PaintBoxSzkic up 680 800\n";
const std::string zakonczPanelObciazen = "click TFormDane.SpeedButtonZakoncz\n";
// "Obliczenia" (shown again only once the panel is closed) and its answer.
const std::string oblicz =
    "click TFormDane.SpeedButtonOblicz\nanswer \"Nie ma obciążenia ciężarem własnym\" OK\n";

// Case 1 gets 10 kN/m through "Siły liniowe" → "Typu Ciężar..", the arrow
// steps to case 2, which gets 20 kN at node 2 through "Siły skupione" →
// "Siła węzłowa..", "Koniec obc." closes the panel and "Obliczenia" runs in
// the same session. By the three-moment equation for two equal spans:
// case 1 R1 = R5 = 3qL/8 = 22.5, R3 = 10qL/8 = 75, M3 = qL²/8 = 45;
// case 2 (P at the middle of span 1) M3 = 3PL/32 = 11.25, R1 = P/2 − M3/L
// = 8.125, R5 = −M3/L = −1.875, R3 = P − R1 − R5 = 13.75.
TEST_F(PanelObc, LoadsLaidThroughThePanelButtonsGiveTheTwoSpanBeamsClosedForms) {
  ASSERT_NO_FATAL_FAILURE(Belka(2, false));
  const std::string s =
      OtworzPanelObciazen(1) + "expect TFormDane.LabelNrObc [W]Nr: 1\n"
                  "click TFormDane.SpeedButtonSilyL\nclick TFormDane.TypuCiezar\n"
                  "set TFormTypLin.EditPZ -10\nclick TFormTypLin.ButtonOK\n" +
      caloscPanelObciazen + zakonczPanelObciazen +
      "click TFormDane.UpDownNrObc up\nexpect TFormDane.LabelNrObc [W]Nr: 2\n"
      "click TFormDane.SpeedButtonSilyS\nclick TFormDane.ZadajSilyS\n"
      "set TFormSilyS.EditPZ -20\nclick TFormSilyS.ButtonOK\n" +
      wezel2PanelObciazen + zakonczPanelObciazen + "click TFormDane.ButtonKoniecObc\n" + oblicz;
  ASSERT_EQ(Uruchom("Tobrin6", s), 0) << wynik_.Bledy;

  const std::vector<TObcLiniowe> lib = Rekordy<TObcLiniowe>(E().Pliki().LIB);
  ASSERT_EQ(lib.size(), 4u);
  for (const TObcLiniowe& r : lib) EXPECT_EQ(r.Schemat, 1);
  const std::vector<TSilaSkupiona> sku = Rekordy<TSilaSkupiona>(E().Pliki().SKU);
  ASSERT_EQ(sku.size(), 1u);
  EXPECT_EQ(sku[0].Wezel, 2);
  EXPECT_EQ(sku[0].Schemat, 2);
  EXPECT_EQ(sku[0].P[2], -20.0f);

  ASSERT_EQ(Uruchom("Kalder6", "click TFormSolver.ButtonLicz\n"), 0) << wynik_.Bledy;
  const droga::Wyniki w(folder_, 2);
  const double q = 10, P = 20;
  EXPECT_TRUE(droga::Blisko(w.R(1, 2, 1), 3 * q * LPanelObciazen / 8, 1e-4));
  EXPECT_TRUE(droga::Blisko(w.R(3, 2, 1), 10 * q * LPanelObciazen / 8, 1e-4));
  EXPECT_TRUE(droga::Blisko(w.R(5, 2, 1), 3 * q * LPanelObciazen / 8, 1e-4));
  EXPECT_TRUE(droga::Blisko(std::fabs(w.Pret(2, 1).SilyKoniec[kMomentPanelObciazen]), q * LPanelObciazen * LPanelObciazen / 8, 1e-4));
  const double M3 = 3 * P * LPanelObciazen / 32;
  EXPECT_TRUE(droga::Blisko(w.R(1, 2, 2), P / 2 - M3 / LPanelObciazen, 1e-4));
  EXPECT_TRUE(droga::Blisko(w.R(3, 2, 2), P / 2 + 2 * M3 / LPanelObciazen, 1e-4));
  EXPECT_TRUE(droga::Blisko(w.R(5, 2, 2), -M3 / LPanelObciazen, 1e-4));
  EXPECT_TRUE(droga::Blisko(std::fabs(w.Pret(2, 2).SilyKoniec[kMomentPanelObciazen]), M3, 1e-4));
}

// "Obroty" of the panel on the beam given a weight of 25 kN/m³ (a mass of
// ρA = 25/9.81 · 0.09 t/m, M = 12ρA): `dane` fills the dialog, OK, and the
// axis across the beam's plane through node 1 is picked by a click. The
// bars are cut into pieces of at most 1 m, the case record keeps the axis
// point and the length, and the real Kalder6 solves the case.
void PanelObc::ObracajBelke(const std::string& dane) {
  ASSERT_NO_FATAL_FAILURE(Belka(1, false));
  PlikiZadania& p = E().Pliki();
  std::vector<TMaterial> mat = Rekordy<TMaterial>(p.MAT);
  ASSERT_FALSE(mat.empty());
  mat[0].CiezarObjetosciowy = 25;
  ASSERT_EQ(p.MAT.ZapiszWszystkie(mat), StanPliku::Ok);
  ui::TPoint w1;
  {
    TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
    f.SetVisible(true);
    w1 = StanEdytora().Widok.PunktyWezlow.at(0);
  }
  // One case: "Edycja obciążeń" opens it without the list.
  const std::string s = std::string("click TFormDane.StarySchematObc\n") +
                        "click TFormDane.SpeedButtonObc\nclick TFormDane.SpeedButtonObroty\n" + dane +
                        "click TFormObroty.ButtonOK\nmouse TFormDane.PaintBoxSzkic click " + std::to_string(w1.X) +
                        " " + std::to_string(w1.Y) + "\nclick TFormDane.ButtonKoniecObc\n" + oblicz;
  ASSERT_EQ(Uruchom("Tobrin6", s), 0) << wynik_.Bledy;
  const auto war = Rekordy<TSchematObciazen>(p.WAR);
  ASSERT_EQ(war.size(), 1u);
  EXPECT_EQ(war[0].PunktyOsi, 1);
  EXPECT_EQ(war[0].DlugoscObrotu, 1.0f);
  EXPECT_EQ(war[0].PunktA[0], 0.0);
  EXPECT_EQ(war[0].Nazwa.Tekst(), "Siły ruchu obrotowego");
  EXPECT_EQ(Rekordy<TPret>(p.BEL).size(), 12u);
  ASSERT_EQ(Uruchom("Kalder6", "click TFormSolver.ButtonLicz\n"), 0) << wynik_.Bledy;
}

const double kMasaBelki = 12 * 25 / 9.81 * 0.09;

// 60 obr/min: the pin's horizontal reaction balances the centrifugal forces
// ω²·Σm·x = ω²·M·6 m (the lumped masses keep the first moment exact).
TEST_F(PanelObc, RotatingBeamPullsItsPinByTheCentrifugalForce) {
  ASSERT_NO_FATAL_FAILURE(ObracajBelke("expect TFormObroty.EditObr 10 obr/min\nset TFormObroty.EditObr 60\n"));
  const auto war = Rekordy<TSchematObciazen>(E().Pliki().WAR);
  EXPECT_EQ(war.at(0).Obroty, 60.0f);
  EXPECT_EQ(war.at(0).Przyspieszenie, 0.0f);
  const droga::Wyniki w(folder_, 1);
  const double omega = std::numbers::pi * 60 / 30, F = omega * omega * kMasaBelki * 6;
  w.Rownowaga(1, {F, 0, 0}, 1e-3 * F);
  EXPECT_TRUE(droga::Blisko(w.R(1, 0, 1), -F, 1e-4));
}

// 2 s⁻² about the axis along Y through node 1 (the beam lies in X and Z):
// the tangential forces ε·m·x stay in the beam's plane, across it, and sum
// to ε·M·6 m along −Z, carried by the three supports.
TEST_F(PanelObc, AcceleratedBeamIsPushedAcrossItsAxisInItsPlane) {
  ASSERT_NO_FATAL_FAILURE(ObracajBelke("click TFormObroty.RadioButtonEps\nset TFormObroty.EditEps 2\n"));
  const auto war = Rekordy<TSchematObciazen>(E().Pliki().WAR);
  EXPECT_EQ(war.at(0).Obroty, 0.0f);
  EXPECT_EQ(war.at(0).Przyspieszenie, 2.0f);
  const droga::Wyniki w(folder_, 1);
  const double F = 2 * kMasaBelki * 6;
  w.Rownowaga(1, {0, 0, -F}, 1e-3 * F);
}

// "Własności materiału" of the structure menu: case 2 of the beam (the same
// forces as case 1) sees the material at half its modulus. .ZMM gets the
// one record (2, 1, 0.5); solved by the real Kalder6 the continuous beam
// carries the same reactions in both cases and bends twice as much in
// case 2 (its displacements are linear in 1/E).
TEST_F(PanelObc, HalfTheModulusInOneCaseDoublesItsDeflection) {
  ASSERT_NO_FATAL_FAILURE(Belka(2, true));
  const std::string d = "TFormZmianaMat.";
  const std::string s = OtworzPanelObciazen(2) + "click TFormDane.SpeedButtonTakieS\nclick TFormDane.ZmianaMater\n"
                                    "tick " + d + "CheckListBoxMat 0\nset " + d + "EditMn 0,5\nclick " + d +
                        "SpeedButtonZadaj\nclick " + d + "ButtonOK\nclick TFormDane.ButtonKoniecObc\n" + oblicz;
  ASSERT_EQ(Uruchom("Tobrin6", s), 0) << wynik_.Bledy;
  const auto zmm = Rekordy<TZmianaMaterialuWSchemacie>(E().Pliki().ZMM);
  ASSERT_EQ(zmm.size(), 1u);
  EXPECT_EQ(zmm[0].Schemat, 2);
  EXPECT_EQ(zmm[0].Material, 1);
  EXPECT_EQ(zmm[0].Mnoznik, 0.5);
  ASSERT_EQ(Uruchom("Kalder6", "click TFormSolver.ButtonLicz\n"), 0) << wynik_.Bledy;
  const droga::Wyniki w(folder_, 2);
  for (int n : {1, 3, 5}) EXPECT_TRUE(droga::Blisko(w.R(n, 2, 2), w.R(n, 2, 1), 1e-6)) << n;
  for (int n : {2, 4}) {
    ASSERT_GT(std::fabs(w.U(n, 2, 1)), 1e-9);
    EXPECT_TRUE(droga::Blisko(w.U(n, 2, 2), 2 * w.U(n, 2, 1), 1e-5)) << n;
  }
}

// "Struktura" of the panel opens the structure menu; "Usuń zbędne podpory"
// on the middle support with "W wybranych schematach" and case 2 ticked
// writes the change for case 2 only, closes the case (and the panel, so
// "Obliczenia" is there again). With P = 10 kN at nodes 2 and 4: case 1 is
// the continuous beam, each span a propped cantilever, R3 = 2P − 2·5P/16 =
// 11P/8; case 2 one span of 12 m, R1 = R5 = P, R3 = 0.
TEST_F(PanelObc, StructureButtonTakesTheMiddleSupportOutOfTheChosenCase) {
  ASSERT_NO_FATAL_FAILURE(Belka(2, true));
  const std::string s = OtworzPanelObciazen(1) + "click TFormDane.SpeedButtonTakieS\nclick TFormDane.PodpZbedne\n" + wezel3PanelObciazen +
                        "click TFormCoDalej.SpeedButton2\n"
                        "tick TFormListaSchematow.CheckListBox 1\n"
                        "click TFormListaSchematow.ButtonOK\n" +
                        oblicz;
  ASSERT_EQ(Uruchom("Tobrin6", s), 0) << wynik_.Bledy;
  const std::vector<TZmianaPodporWSchemacie> zmp = Rekordy<TZmianaPodporWSchemacie>(E().Pliki().ZMP);
  ASSERT_EQ(zmp.size(), 1u);
  EXPECT_EQ(zmp[0].Schemat, 2);
  EXPECT_EQ(zmp[0].Wezel, 3);
  EXPECT_LT(zmp[0].Skladowe[2], 0);

  ASSERT_EQ(Uruchom("Kalder6", "click TFormSolver.ButtonLicz\n"), 0) << wynik_.Bledy;
  const droga::Wyniki w(folder_, 2);
  const double P = 10;
  EXPECT_TRUE(droga::Blisko(w.R(1, 2, 1), 5 * P / 16, 1e-5));
  EXPECT_TRUE(droga::Blisko(w.R(3, 2, 1), 11 * P / 8, 1e-5));
  EXPECT_TRUE(droga::Blisko(w.R(1, 2, 2), P, 1e-5));
  EXPECT_TRUE(droga::Blisko(w.R(5, 2, 2), P, 1e-5));
  EXPECT_NEAR(w.R(3, 2, 2), 0, 1e-6 * P);
}

// In process: the panel of a plane frame shows point forces and line loads
// but no pressures; "M" adds temperatures, shrinkage, pretension and the
// support displacements (the task has supports); a kind the case holds is
// purple; the arrows step round 1 → 2 → 1; "Koniec obc." hides the panel and
// gives "Zamknij" back; so does Esc, which leaves the editor open.
TEST_F(PanelObc, ButtonsFollowTheModelTypeTheFullRangeAndTheCase) {
  ASSERT_NO_FATAL_FAILURE(Belka(2, true));
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_FALSE(f.PanelObc.Visible());
  ASSERT_TRUE(OtworzZListy(f, 1));
  PanelObciazen& p = *f.PrzyciskiObciazen;
  ASSERT_TRUE(f.PanelObc.Visible());
  EXPECT_TRUE(E().PanelObcWidoczny);
  EXPECT_FALSE(f.ButtonZamknij.Enabled());
  EXPECT_EQ(p.LabelNrObc.Caption(), "[W]Nr: 1");
  struct Widocznosc {
    ui::SpeedButton* b;
    bool bezM, zM;
  };
  ui::SpeedButton& M = f.ObciazeniaStatyczne->SpeedButtonObc;
  const Widocznosc tabela[] = {
      {&p.SpeedButtonSilyS, true, true},   {&p.SpeedButtonSilyL, true, true},
      {&p.SpeedButtonCis, false, false},   {&p.SpeedButtonTermika, false, true},
      {&p.SpeedButtonSkurcz, false, true}, {&p.SpeedButtonMont, false, true},
      {&p.SpeedButtonSzkody, false, true}, {&p.SpeedButtonTakieS, true, true},
      {&p.SpeedButtonObroty, false, true},
  };
  EXPECT_TRUE(M.Visible());
  for (const Widocznosc& w : tabela) EXPECT_EQ(w.b->Visible(), w.bezM) << w.b->Name();
  M.Click();
  ASSERT_TRUE(M.Down());
  for (const Widocznosc& w : tabela) EXPECT_EQ(w.b->Visible(), w.zM) << w.b->Name() << " with M";
  EXPECT_EQ(p.SpeedButtonSilyS.GetFont().Color, ui::clPurple);
  EXPECT_EQ(p.SpeedButtonSilyL.GetFont().Color, ui::clBlue);
  EXPECT_EQ(p.SpeedButtonTakieS.Caption(), "Struktura");
  EXPECT_EQ(p.SpeedButtonNowy.Caption(), "Wybrany(1)");

  for (int oczekiwany : {2, 1}) {
    p.UpDownNrObc.UserClick(ui::btNext);
    EXPECT_EQ(E().AktualnySchemat, oczekiwany);
    EXPECT_EQ(p.LabelNrObc.Caption(), "[W]Nr: " + std::to_string(oczekiwany));
  }
  p.UpDownNrObc.UserClick(ui::btPrev);
  EXPECT_EQ(E().AktualnySchemat, 2);

  p.ButtonKoniecObc.Click();
  EXPECT_FALSE(f.PanelObc.Visible());
  EXPECT_FALSE(E().PanelObcWidoczny);
  EXPECT_EQ(E().AktualnySchemat, 0);
  EXPECT_TRUE(f.ButtonZamknij.Enabled());
  EXPECT_FALSE(M.Down());

  // Esc on "Koniec obc." ends the case and leaves the editor open.
  ASSERT_TRUE(OtworzZListy(f, 2));
  ASSERT_TRUE(f.PanelObc.Visible());
  f.PressKey(&p.ButtonKoniecObc, ui::VK_ESCAPE, 0, 27);
  EXPECT_FALSE(f.PanelObc.Visible());
  EXPECT_EQ(E().AktualnySchemat, 0);
  EXPECT_TRUE(f.IsShown());
  EXPECT_FALSE(BylKomunikat("Zamknąć moduł DANE?"));
  f.SetVisible(false);
}

// The case arrows step only outside a pick: with two cases they are off
// while "Odczyt sił" waits for nodes and on again after "Zakończ"; with a
// single case they are not offered before, during or after the pick.
TEST_F(PanelObc, CaseArrowsAreOffDuringAPickAndBackAfterIt) {
  for (const int schematy : {2, 1}) {
    SCOPED_TRACE(schematy);
    ASSERT_NO_FATAL_FAILURE(Belka(schematy, true));
    TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
    f.SetVisible(true);
    ASSERT_TRUE(OtworzZListy(f, 1));
    ui::UpDown& strzalki = f.PrzyciskiObciazen->UpDownNrObc;
    auto dostepne = [&] { return strzalki.Visible() && strzalki.Enabled(); };
    const bool wiele = schematy > 1;
    EXPECT_EQ(dostepne(), wiele);
    f.ObciazeniaStatyczne->OdczytSilSku.Click();
    ASSERT_TRUE(f.SpeedButtonZakoncz.Visible());
    EXPECT_FALSE(dostepne());
    f.SpeedButtonZakoncz.Click();
    EXPECT_FALSE(f.SpeedButtonZakoncz.Visible());
    EXPECT_EQ(dostepne(), wiele);
    f.PrzyciskiObciazen->ButtonKoniecObc.Click();
  }
}


// The pressure display chosen in the pressure menu is ticked alone, kept in
// the settings ("Press" "2" for "Słupki") and taken again by the next
// editor when a case opens; without the setting "Wektory" is ticked. The
// temperature display the same way ("Termo" "3" for "Brzegi").
TEST_F(PanelObc, PressureDisplayIsKeptInTheSettings) {
  ASSERT_NO_FATAL_FAILURE(Belka(1, true));
  {
    TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
    f.SetVisible(true);
    ASSERT_TRUE(EdycjaSchematu(f, E()));
    ObciazeniaOkna& o = *f.ObciazeniaStatyczne;
    EXPECT_TRUE(o.WektoryCis.Checked());
    o.SlupkiCis.Click();
    EXPECT_TRUE(o.SlupkiCis.Checked());
    EXPECT_FALSE(o.WektoryCis.Checked());
    EXPECT_FALSE(o.KoloryCis.Checked());
    EXPECT_EQ(StanEdytora().Rysunek.PokazCisnien, 2);
    std::string t;
    ASSERT_TRUE(CzytajTekstRejestru("SOFTWARE\\QD6\\Setup\\MAIN", "Press", t));
    EXPECT_EQ(t, "2");
    // The temperatures' display likewise ("Termo"), "Kolory" without it.
    EXPECT_TRUE(o.KoloryTer.Checked());
    o.LinieTer.Click();
    EXPECT_TRUE(o.LinieTer.Checked());
    EXPECT_FALSE(o.KoloryTer.Checked());
    ASSERT_TRUE(CzytajTekstRejestru("SOFTWARE\\QD6\\Setup\\MAIN", "Termo", t));
    EXPECT_EQ(t, "3");
    f.PrzyciskiObciazen->KoniecObc();
    f.SetVisible(false);
  }
  StanEdytora().Rysunek.PokazCisnien = 4;
  StanEdytora().Rysunek.PokazTemperatur = 1;
  NowyStart();
  TFormDane g(StanEdytora(), {(folder_ / "Test").string()});
  g.SetVisible(true);
  ASSERT_TRUE(EdycjaSchematu(g, E()));
  EXPECT_TRUE(g.ObciazeniaStatyczne->SlupkiCis.Checked());
  EXPECT_FALSE(g.ObciazeniaStatyczne->WektoryCis.Checked());
  EXPECT_EQ(StanEdytora().Rysunek.PokazCisnien, 2);
  EXPECT_TRUE(g.ObciazeniaStatyczne->LinieTer.Checked());
  EXPECT_EQ(StanEdytora().Rysunek.PokazTemperatur, 3);
  g.PrzyciskiObciazen->KoniecObc();
  StanEdytora().Rysunek.PokazCisnien = 4;
  StanEdytora().Rysunek.PokazTemperatur = 1;
  g.SetVisible(false);
}


// The face items of the temperature menu on the two-span beam (bars only):
// hidden while the case's temperatures are equal on both faces, offered as
// "Na górze +y`" and "Na dole -y`" once one differs; "Na dole" draws the
// face (-), its caption on the sketch.
TEST_F(PanelObc, TemperatureFaceIsChosenInTheMenu) {
  ASSERT_NO_FATAL_FAILURE(Belka(1, false));
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(EdycjaSchematu(f, E()));
  ObciazeniaOkna& o = *f.ObciazeniaStatyczne;
  auto& menu = f.PopupMenuTermika;
  TTemperatura t{};
  t.Wezel = 1, t.Schemat = E().AktualnySchemat, t.TPlus = 5, t.TMinus = 5;
  E().Obciazenia.Temperatury = {t};
  E().BiezacySchemat.Temperatury = 1;
  menu.OnPopup(&menu);
  EXPECT_FALSE(o.StronaPlus.Visible());
  E().Obciazenia.Temperatury[0].TMinus = -5;
  menu.OnPopup(&menu);
  ASSERT_TRUE(o.StronaPlus.Visible());
  EXPECT_EQ(o.StronaPlus.Caption(), "Na górze +y`");
  EXPECT_EQ(o.StronaMinus.Caption(), "Na dole -y`");
  EXPECT_TRUE(o.StronaPlus.Checked());
  // The editor starts without value labels: M brings them.
  f.PressKey(&f.ButtonZamknij, 'm', 0, 'm');
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  c.Clear();
  o.StronaMinus.Click();
  f.Przerysuj();
  EXPECT_TRUE(o.StronaMinus.Checked());
  EXPECT_FALSE(o.StronaPlus.Checked());
  EXPECT_FALSE(StanEdytora().Rysunek.StronaTemperaturPlus);
  EXPECT_NE(c.FindText("Dół -y`"), nullptr);
  EXPECT_NE(c.FindText("-5°"), nullptr);
  f.PrzyciskiObciazen->KoniecObc();
  f.SetVisible(false);
}

// "Odczyt temperatur" of the temperature menu: a click on node 1 of the
// case's temperatures (5 and -5 °C) labels it "T=5/-5°C"; a click on node
// 2, which has none, labels nothing; "Pokaż odczyty" hides the label.
TEST_F(PanelObc, TemperatureReadOutLabelsThePickedNode) {
  ASSERT_NO_FATAL_FAILURE(Belka(1, false));
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(EdycjaSchematu(f, E()));
  ObciazeniaOkna& o = *f.ObciazeniaStatyczne;
  TTemperatura t{};
  t.Wezel = 1, t.Schemat = E().AktualnySchemat, t.TPlus = 5, t.TMinus = -5;
  E().Obciazenia.Temperatury = {t};
  E().BiezacySchemat.Temperatury = 1;
  auto& menu = f.PopupMenuTermika;
  menu.OnPopup(&menu);
  ASSERT_TRUE(o.OdczytTemperatur.Visible());
  EXPECT_FALSE(o.PokazOdczytyTemperatur.Visible());
  o.OdczytTemperatur.Click();
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  const auto px = StanEdytora().Widok.PunktyWezlow;
  for (int n : {2, 1}) {
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, {}, px[n - 1].X, px[n - 1].Y);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, {}, px[n - 1].X, px[n - 1].Y);
  }
  f.SpeedButtonZakoncz.Click();
  int etykiety = 0;
  for (const TOdczytRysunku& r : E().Opisy.OdczytyRysunku) etykiety += r.Rodzaj == kOdczytTemperatur;
  EXPECT_EQ(etykiety, 1);
  c.Clear();
  f.Przerysuj();
  EXPECT_NE(c.FindText("T=5/-5°C"), nullptr);
  menu.OnPopup(&menu);
  ASSERT_TRUE(o.PokazOdczytyTemperatur.Visible());
  c.Clear();
  o.PokazOdczytyTemperatur.Click();
  EXPECT_EQ(c.FindText("T=5/-5°C"), nullptr);
  o.PokazOdczytyTemperatur.Click();
  f.PrzyciskiObciazen->KoniecObc();
  f.SetVisible(false);
}

// "Lista temperatur" on the beam (a frame: a temperature per face): node 3
// holds two records, the later one counts; node 2 has none and is not
// offered, so a click on it lists nothing. One listed pick ends the command.
TEST_F(PanelObc, TemperatureListShowsTheLastRecordOfThePickedNode) {
  ASSERT_NO_FATAL_FAILURE(Belka(1, false));
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(EdycjaSchematu(f, E()));
  ObciazeniaOkna& o = *f.ObciazeniaStatyczne;
  const int v = E().AktualnySchemat;
  E().Obciazenia.Temperatury = {{3, v, 5, -5}, {1, v, 1, 1}, {3, v, 7.5f, -2.5f}};
  E().BiezacySchemat.Temperatury = 1;
  auto& menu = f.PopupMenuTermika;
  menu.OnPopup(&menu);
  ASSERT_TRUE(o.ListaTemperatur.Visible());
  std::vector<std::string> tytuly, linie;
  ZbierajListy(tytuly, linie);
  o.ListaTemperatur.Click();
  const auto px = StanEdytora().Widok.PunktyWezlow;
  for (int n : {2, 3}) {
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, {}, px[n - 1].X, px[n - 1].Y);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, {}, px[n - 1].X, px[n - 1].Y);
  }
  ui::App().ModalHandler = nullptr;
  ASSERT_EQ(tytuly, std::vector<std::string>{"Temperatury węzłowe"});
  ASSERT_EQ(linie.size(), 2u);
  EXPECT_EQ(Slowa(linie[0]), (std::vector<std::string>{"Nr", "(+)°C", "(-)°C"}));
  const std::vector<std::string> w = Slowa(linie[1]);
  ASSERT_EQ(w.size(), 3u);
  EXPECT_EQ(w[0], "3");
  EXPECT_DOUBLE_EQ(TekstNaLiczbe(E().Liczby, w[1]), 7.5);
  EXPECT_DOUBLE_EQ(TekstNaLiczbe(E().Liczby, w[2]), -2.5);
  EXPECT_FALSE(f.SpeedButtonZakoncz.Visible());
  f.PrzyciskiObciazen->KoniecObc();
  f.SetVisible(false);
}

// "Numer" and "Format" of the point-force list of nodes 2 (PX = 5, PZ =
// -10 kN) and 4 (PZ = -30 kN). A task that keeps "Numer" unticked numbers
// the rows 1 and 2 in their order; ticking it gives the node numbers 2 and
// 4 and is kept in the task; "Format" with 3 fixed decimals writes the
// components again with 3 places, the rows still by node number.
TEST_F(PanelObc, PointForceListIsRenumberedAndReformattedInItsWindow) {
  const std::unique_ptr<TFormDane> okno = SilyBelki();
  ASSERT_FALSE(HasFatalFailure());
  TFormDane& f = *okno;
  ASSERT_EQ(E().Naglowek().ListaNumer, 0);
  std::vector<std::vector<std::vector<std::string>>> widziane;
  ui::App().ModalHandler = [&widziane](ui::Form& d) {
    if (auto* format = dynamic_cast<TFormFormat*>(&d)) {
      format->RadioButtonSt.SetChecked(true);
      format->ComboBoxMiejsc.UserSelect(3);
      format->ButtonOK.Click();
      return;
    }
    auto* l = dynamic_cast<TFormListaKolumn*>(&d);
    ASSERT_NE(l, nullptr) << d.Name();
    auto wiersze = [l] {
      std::vector<std::vector<std::string>> w;
      const std::vector<std::string> t = l->LinieZNaglowkiem();
      for (std::size_t i = 1; i < t.size(); ++i) w.push_back(Slowa(t[i]));
      return w;
    };
    EXPECT_TRUE(l->CheckBoxNumery.Visible());
    EXPECT_FALSE(l->CheckBoxNumery.Checked());
    ASSERT_TRUE(l->SpeedButtonFormat.Visible());
    widziane.push_back(wiersze());
    l->CheckBoxNumery.Click();
    widziane.push_back(wiersze());
    l->SpeedButtonFormat.Click();
    widziane.push_back(wiersze());
    d.SetModalResult(ui::mrOk);
  };
  f.PopupMenuSilyS.OnPopup(&f.PopupMenuSilyS);
  f.ObciazeniaStatyczne->ListaSilS.Click();
  f.PaintBoxSzkic.MouseDown(ui::mbLeft, {}, 2, 2);
  f.PaintBoxSzkic.MouseUp(ui::mbLeft, {}, f.PaintBoxSzkic.Width() - 2, f.PaintBoxSzkic.Height() - 2);
  ui::App().ModalHandler = nullptr;
  ASSERT_EQ(widziane.size(), 3u);
  for (const auto& w : widziane) ASSERT_EQ(w.size(), 2u);
  auto liczba = [this](const std::string& t) { return TekstNaLiczbe(E().Liczby, t); };
  EXPECT_EQ(widziane[0][0].at(0), "1");
  EXPECT_EQ(widziane[0][1].at(0), "2");
  EXPECT_DOUBLE_EQ(liczba(widziane[0][1].at(2)), -30);
  EXPECT_EQ(widziane[1][0].at(0), "2");
  EXPECT_EQ(widziane[1][1].at(0), "4");
  EXPECT_DOUBLE_EQ(liczba(widziane[1][0].at(1)), 5);
  EXPECT_EQ(widziane[2][0], (std::vector<std::string>{"2", "5,000", "-10,000"}));
  EXPECT_EQ(widziane[2][1].at(0), "4");
  EXPECT_EQ(widziane[2][1].at(2), "-30,000");
  EXPECT_EQ(E().Naglowek().ListaNumer, 1);
  f.PrzyciskiObciazen->KoniecObc();
  f.SetVisible(false);
}

// "Lista sił..": forces at nodes 2 (PX = 5, PZ = -10) and 4 (PZ = -30, and
// a later record of PZ = -40, which is the one listed); a window over the
// whole beam lists the two nodes with a column for X and for Z only (no
// node has a moment or PY), and the one pick ends the command.
TEST_F(PanelObc, PointForceListHasAColumnForEachComponentPresent) {
  const std::unique_ptr<TFormDane> okno = SilyBelki();
  ASSERT_FALSE(HasFatalFailure());
  TFormDane& f = *okno;
  ObciazeniaOkna& o = *f.ObciazeniaStatyczne;
  auto& menu = f.PopupMenuSilyS;
  menu.OnPopup(&menu);
  ASSERT_TRUE(o.ListaSilS.Visible());
  TSilaSkupiona pozniejsza = E().Obciazenia.SilySkupione[1];
  ASSERT_EQ(pozniejsza.Wezel, 4);
  pozniejsza.P[2] = -40;
  E().Obciazenia.SilySkupione.push_back(pozniejsza);
  std::vector<std::string> tytuly, linie;
  ZbierajListy(tytuly, linie);
  o.ListaSilS.Click();
  f.PaintBoxSzkic.MouseDown(ui::mbLeft, {}, 2, 2);
  f.PaintBoxSzkic.MouseUp(ui::mbLeft, {}, f.PaintBoxSzkic.Width() - 2, f.PaintBoxSzkic.Height() - 2);
  ui::App().ModalHandler = nullptr;
  ASSERT_EQ(tytuly, std::vector<std::string>{"Siły skupione"});
  ASSERT_EQ(linie.size(), 3u);
  EXPECT_EQ(Slowa(linie[0]), (std::vector<std::string>{"Nr", "X[kN]", "Z[kN]"}));
  const double oczekiwane[2][3] = {{2, 5, -10}, {4, 0, -40}};
  for (int i = 0; i < 2; ++i) {
    const std::vector<std::string> w = Slowa(linie[i + 1]);
    ASSERT_EQ(w.size(), 3u);
    for (int k = 0; k < 3; ++k) EXPECT_DOUBLE_EQ(TekstNaLiczbe(E().Liczby, w[k]), oczekiwane[i][k]) << "row " << i << " col " << k;
  }
  EXPECT_FALSE(f.SpeedButtonZakoncz.Visible());
  f.PrzyciskiObciazen->KoniecObc();
  f.SetVisible(false);
}

// "Ciężar" of the panel on the two-span beam of 25 kN/m³ (w = 25 · 0.09 =
// 2.25 kN/m): three steps of 10° about Y turn the vertical -1 into
// (-sin 30°, 0, -cos 30°); stored in the case, named "Ciężar własny", and
// solved: the pinned end takes the axial part w · 12 · sin 30° = 13.5 kN,
// the middle support 10wL/8 · cos 30° and the ends 3wL/8 · cos 30°. Opened
// again, the dialog's "Usuń" takes the self weight away.
TEST_F(PanelObc, SelfWeightTurnedThroughItsDialog) {
  ASSERT_NO_FATAL_FAILURE(Belka(1, false));
  {
    std::vector<TMaterial> mat;
    ASSERT_EQ(E().Pliki().MAT.CzytajWszystkie(mat), StanPliku::Ok);
    mat[0].CiezarObjetosciowy = 25;
    ASSERT_EQ(E().Pliki().MAT.ZapiszWszystkie(mat), StanPliku::Ok);
  }
  const std::string s = "click TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonCW\n"
                        "expect TFormCW.EditZ -1\n"
                        "click TFormCW.UpDowndY up\nclick TFormCW.UpDowndY up\nclick TFormCW.UpDowndY up\n"
                        "click TFormCW.ButtonOK\nclick TFormDane.ButtonKoniecObc\n"
                        "click TFormDane.SpeedButtonOblicz\n";
  ASSERT_EQ(Uruchom("Tobrin6", s), 0) << wynik_.Bledy;
  const std::vector<TSchematObciazen> war = Rekordy<TSchematObciazen>(E().Pliki().WAR);
  ASSERT_EQ(war.size(), 1u);
  const double a = 30 * std::acos(-1.0) / 180;
  EXPECT_NEAR(war[0].Grawitacja[0], -std::sin(a), 1e-4);
  EXPECT_EQ(war[0].Grawitacja[1], 0.0f);
  EXPECT_NEAR(war[0].Grawitacja[2], -std::cos(a), 1e-4);
  EXPECT_EQ(war[0].Nazwa.Tekst(), "Ciężar własny");

  ASSERT_EQ(Uruchom("Kalder6", "click TFormSolver.ButtonLicz\n"), 0) << wynik_.Bledy;
  const droga::Wyniki w(folder_, 1);
  const double q = 25 * 0.09;
  EXPECT_TRUE(droga::Blisko(std::fabs(w.R(1, 0, 1)), q * 2 * LPanelObciazen * std::sin(a), 1e-4));
  EXPECT_TRUE(droga::Blisko(w.R(1, 2, 1), 3 * q * LPanelObciazen / 8 * std::cos(a), 1e-4));
  EXPECT_TRUE(droga::Blisko(w.R(3, 2, 1), 10 * q * LPanelObciazen / 8 * std::cos(a), 1e-4));

  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonCW\n"
                               "click TFormCW.SpeedButtonAnuluj\n"),
            0)
      << wynik_.Bledy;
  const std::vector<TSchematObciazen> po = Rekordy<TSchematObciazen>(E().Pliki().WAR);
  ASSERT_EQ(po.size(), 1u);
  for (int k = 0; k < 3; ++k) EXPECT_EQ(po[0].Grawitacja[k], 0.0f) << k;
}


// A new case (2) takes case 1's loads through "Takie samo" of the panel:
// the forces of case 1 (P = 10 kN at nodes 2 and 4) are stored again under
// case 2, case 1 keeps its own, and the real Kalder6 gives case 2 the
// reactions of case 1, the continuous beam's R1 = 5P/16 and R3 = 11P/8.
// "Nowy" stores case 2 and opens case 3, which is left empty and so is not
// stored.
TEST_F(PanelObc, NewCaseTakesTheLoadsOfTheChosenCase) {
  ASSERT_NO_FATAL_FAILURE(Belka(1, true));
  const std::string s = "click TFormDane.NowySchematInny\nset TFormNowySch.EditNr 2\nclick TFormNowySch.ButtonOK\n"
                        "click TFormDane.SpeedButtonTakieS\nchoose TFormListy.ListBox1 0\nclick TFormListy.ButtonOK\n"
                        "click TFormDane.SpeedButtonNowy\nexpect TFormDane.LabelNrObc [W]Nr: 3\n"
                        "click TFormDane.ButtonKoniecObc\n" + oblicz;
  ASSERT_EQ(Uruchom("Tobrin6", s), 0) << wynik_.Bledy;
  const std::vector<TSchematObciazen> war = Rekordy<TSchematObciazen>(E().Pliki().WAR);
  ASSERT_EQ(war.size(), 2u);
  EXPECT_EQ(war[1].SilySkupione, 1);
  std::vector<std::pair<int, int>> sku;
  for (const TSilaSkupiona& f : Rekordy<TSilaSkupiona>(E().Pliki().SKU)) {
    EXPECT_EQ(f.P[2], -10.0f);
    sku.push_back({f.Schemat, f.Wezel});
  }
  std::sort(sku.begin(), sku.end());
  EXPECT_EQ(sku, (std::vector<std::pair<int, int>>{{1, 2}, {1, 4}, {2, 2}, {2, 4}}));

  ASSERT_EQ(Uruchom("Kalder6", "click TFormSolver.ButtonLicz\n"), 0) << wynik_.Bledy;
  const droga::Wyniki w(folder_, 2);
  const double P = 10;
  for (int v = 1; v <= 2; ++v) {
    SCOPED_TRACE(v);
    EXPECT_TRUE(droga::Blisko(w.R(1, 2, v), 5 * P / 16, 1e-5));
    EXPECT_TRUE(droga::Blisko(w.R(3, 2, v), 11 * P / 8, 1e-5));
  }
}

// A new case that took over case 1's forces through "Takie samo" stays a
// new case ("Takie samo" and "Nowy" remain, no arrows) and shows what it
// now holds: "Siły skupione" purple.
TEST_F(PanelObc, TakenOverCaseStaysNewAndShowsWhatItHolds) {
  ASSERT_NO_FATAL_FAILURE(Belka(1, true));
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ui::App().ModalHandler = [](ui::Form& d) {
    if (auto* n = dynamic_cast<TFormNowySch*>(&d)) {
      n->EditNr.SetText("2");
      n->ButtonOK.Click();
    } else if (auto* l = dynamic_cast<TFormListy*>(&d)) {
      l->ListBox1.SetItemIndex(0);
      d.SetModalResult(ui::mrOk);
    }
  };
  ASSERT_TRUE(NowySchematPodNumerem(f, E()));
  PanelObciazen& p = *f.PrzyciskiObciazen;
  ASSERT_TRUE(f.PanelObc.Visible());
  EXPECT_EQ(p.SpeedButtonSilyS.GetFont().Color, ui::clBlue);
  p.SpeedButtonTakieS.Click();
  ui::App().ModalHandler = nullptr;
  EXPECT_EQ(E().Obciazenia.SilySkupione.size(), 2u);
  EXPECT_EQ(p.SpeedButtonTakieS.Caption(), "Takie samo");
  EXPECT_TRUE(p.SpeedButtonNowy.Visible());
  EXPECT_TRUE(p.SpeedButtonNowy.Enabled());
  EXPECT_FALSE(p.UpDownNrObc.Visible());
  EXPECT_EQ(p.SpeedButtonSilyS.GetFont().Color, ui::clPurple);
  p.ButtonKoniecObc.Click();
  f.SetVisible(false);
}

// "Wybrany(1)" of the panel while case 1 is edited opens "Numer obciążenia"
// on 1 ("Pierwsze"); the lower arrow wraps to the last case, 2, whose
// name stands beside; OK opens case 2 in the panel.
TEST_F(PanelObc, ChosenCaseButtonOpensTheCaseByNumber) {
  ASSERT_NO_FATAL_FAILURE(Belka(2, true));
  std::vector<TSchematObciazen> war = Rekordy<TSchematObciazen>(E().Pliki().WAR);
  war[1].Nazwa.Ustaw("Wiatr");
  ASSERT_EQ(E().Pliki().WAR.ZapiszWszystkie(war), StanPliku::Ok);
  const std::string s = OtworzPanelObciazen(1) +
                        "click TFormDane.SpeedButtonNowy\n"
                        "expect TFormPokazNr.EditNr 1\nexpect TFormPokazNr.RadioButtonStart 1\n"
                        "click TFormPokazNr.UpDownNr down\nexpect TFormPokazNr.EditNr 2\n"
                        "expect TFormPokazNr.RadioButtonEnd 1\nexpect TFormPokazNr.EditOpis Wiatr\n"
                        "click TFormPokazNr.ButtonOK\nexpect TFormDane.LabelNrObc [W]Nr: 2\n"
                        "click TFormDane.ButtonKoniecObc\n";
  ASSERT_EQ(Uruchom("Tobrin6", s), 0) << wynik_.Bledy;
}

// "Rozłóż obciążenie" of case 1 (q = 10 kN/m on both spans; case 2 holds
// P = 10 kN at nodes 2 and 4): "Po kolei" ("M" down to reach the item), a window round span 1,
// "Zakończ" — the span never picked forms the second area. Span 1 becomes case 1,
// span 2 case 2, the point forces case 3. One span of two loaded (three
// moments): R at its own end 7qL/16, middle 5qL/8, far end −qL/16; case 3
// as the two propped cantilevers: R1 = R5 = 5P/16, R3 = 11P/8.
TEST_F(PanelObc, DistributedCaseReachesTheSolverSpanBySpan) {
  ASSERT_NO_FATAL_FAILURE(Belka(2, true));
  PlikiZadania& p = E().Pliki();
  std::vector<TSilaSkupiona> sku = Rekordy<TSilaSkupiona>(p.SKU);
  sku.erase(std::remove_if(sku.begin(), sku.end(), [](const TSilaSkupiona& f) { return f.Schemat == 1; }), sku.end());
  ASSERT_EQ(p.SKU.ZapiszWszystkie(sku), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(ObciazenieCalejBelki());
  std::vector<TSchematObciazen> war = Rekordy<TSchematObciazen>(p.WAR);
  war[0].SilySkupione = 0;
  ASSERT_EQ(p.WAR.ZapiszWszystkie(war), StanPliku::Ok);

  const std::string przeslo1 = "mouse TFormDane.PaintBoxSzkic down 5 5\nmouse TFormDane.PaintBoxSzkic up 620 800\n";
  const std::string s = "click TFormDane.SpeedButtonMenu\nclick TFormDane.SpeedButtonSchemat\n"
                        "click TFormDane.RozlozSchemat1\nclick TFormWybierzZmienneB.ButtonOK\n" +
                        przeslo1 + zakonczPanelObciazen + "answer \"Liczba przyjętych schematów zmiennych: 2\" OK\n" +
                        "click TFormDane.SpeedButtonMenu\n" + oblicz;
  ASSERT_EQ(Uruchom("Tobrin6", s), 0) << wynik_.Bledy;
  war = Rekordy<TSchematObciazen>(p.WAR);
  ASSERT_EQ(war.size(), 3u);
  EXPECT_EQ(war[1].SchematZrodlowy, 1);
  for (const TObcLiniowe& r : Rekordy<TObcLiniowe>(p.LIB)) EXPECT_EQ(r.Schemat, r.Element <= 2 ? 1 : 2) << r.Element;

  ASSERT_EQ(Uruchom("Kalder6", "click TFormSolver.ButtonLicz\n"), 0) << wynik_.Bledy;
  const droga::Wyniki w(folder_, 3);
  const double q = 10, P = 10;
  EXPECT_TRUE(droga::Blisko(w.R(1, 2, 1), 7 * q * LPanelObciazen / 16, 1e-4));
  EXPECT_TRUE(droga::Blisko(w.R(3, 2, 1), 5 * q * LPanelObciazen / 8, 1e-4));
  EXPECT_TRUE(droga::Blisko(w.R(5, 2, 1), -q * LPanelObciazen / 16, 1e-4));
  EXPECT_TRUE(droga::Blisko(w.R(1, 2, 2), -q * LPanelObciazen / 16, 1e-4));
  EXPECT_TRUE(droga::Blisko(w.R(5, 2, 2), 7 * q * LPanelObciazen / 16, 1e-4));
  EXPECT_TRUE(droga::Blisko(w.R(1, 2, 3), 5 * P / 16, 1e-4));
  EXPECT_TRUE(droga::Blisko(w.R(3, 2, 3), 11 * P / 8, 1e-4));
}

// "Z wyborem": the first two picks (bar 1, then bar 4) open areas 1 and 2;
// the third (bar 2) asks "Rozkład", whose first button puts it in area 1;
// bar 3, never picked, forms area 3. The point forces move from case 2 to
// case 4.
TEST_F(PanelObc, AreasChosenByButtonGatherTheirBars) {
  ASSERT_NO_FATAL_FAILURE(Belka(2, true));
  PlikiZadania& p = E().Pliki();
  std::vector<TSilaSkupiona> sku = Rekordy<TSilaSkupiona>(p.SKU);
  sku.erase(std::remove_if(sku.begin(), sku.end(), [](const TSilaSkupiona& f) { return f.Schemat == 1; }), sku.end());
  ASSERT_EQ(p.SKU.ZapiszWszystkie(sku), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(ObciazenieCalejBelki());
  std::vector<TSchematObciazen> war = Rekordy<TSchematObciazen>(p.WAR);
  war[0].SilySkupione = 0;
  ASSERT_EQ(p.WAR.ZapiszWszystkie(war), StanPliku::Ok);

  auto okno = [](int x1, int x2) {
    return "mouse TFormDane.PaintBoxSzkic down " + std::to_string(x1) + " 5\nmouse TFormDane.PaintBoxSzkic up " +
           std::to_string(x2) + " 800\n";
  };
  const std::string s = "click TFormDane.SpeedButtonMenu\nclick TFormDane.SpeedButtonSchemat\n"
                        "click TFormDane.RozlozSchemat1\nset TFormWybierzZmienneB.RadioButtonWybor 1\n"
                        "click TFormWybierzZmienneB.ButtonOK\n" +
                        okno(5, 400) + okno(880, 1200) + okno(250, 700) + "click TFormNumerR.SpeedButton1\n" + zakonczPanelObciazen +
                        "answer \"Liczba przyjętych schematów zmiennych: 3\" OK\n";
  ASSERT_EQ(Uruchom("Tobrin6", s), 0) << wynik_.Bledy;
  war = Rekordy<TSchematObciazen>(p.WAR);
  ASSERT_EQ(war.size(), 4u);
  const int oczekiwany[5] = {0, 1, 1, 3, 2};
  for (const TObcLiniowe& r : Rekordy<TObcLiniowe>(p.LIB)) EXPECT_EQ(r.Schemat, oczekiwany[r.Element]) << r.Element;
  for (const TSilaSkupiona& f : Rekordy<TSilaSkupiona>(p.SKU)) EXPECT_EQ(f.Schemat, 4);
}

// A task with attribute sets of the results program (.ZES, .WA0): "Rozłóż
// obciążenie" asks "Zestawy atrybutów będą usunięte"; "Nie" leaves every
// file as it was, "Tak" distributes the case (the left span's bars one
// field, the rest another) and the sets' files go with the header's mark.
TEST_F(PanelObc, DistributingAsksAboutTheAttributeSets) {
  ASSERT_NO_FATAL_FAILURE(Belka(1, false));
  PlikiZadania& p = E().Pliki();
  ASSERT_NO_FATAL_FAILURE(ObciazenieCalejBelki());
  std::ofstream(folder_ / "Test.ZES", std::ios::binary) << "zestawy";
  std::ofstream(folder_ / "Test.WA0", std::ios::binary) << "atrybuty";
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(p.OGL, h), StanPliku::Ok);
  h.Bajt388 = 1;
  ASSERT_EQ(ZapiszNaglowekZadania(p.OGL, h), StanPliku::Ok);
  auto bajty = [&](const char* ext) {
    std::ifstream f(folder_ / (std::string("Test.") + ext), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
  };
  const std::string ogl = bajty("OGL"), warB = bajty("WAR"), libB = bajty("LIB");
  const std::string start = "click TFormDane.SpeedButtonMenu\nclick TFormDane.SpeedButtonSchemat\n"
                            "click TFormDane.RozlozSchemat1\n";
  ASSERT_EQ(Uruchom("Tobrin6", start + "answer \"Zestawy atrybutów będą usunięte\" Nie\n"), 0) << wynik_.Bledy;
  EXPECT_EQ(bajty("WAR"), warB);
  EXPECT_EQ(bajty("LIB"), libB);
  EXPECT_EQ(bajty("WA0"), "atrybuty");
  EXPECT_EQ(bajty("OGL").substr(388, 1), ogl.substr(388, 1));
  ASSERT_EQ(Uruchom("Tobrin6", start + "answer \"Zestawy atrybutów będą usunięte\" Tak\n"
                                       "click TFormWybierzZmienneB.ButtonOK\n"
                                       "mouse TFormDane.PaintBoxSzkic down 5 5\nmouse TFormDane.PaintBoxSzkic up 400 800\n" +
                                       zakonczPanelObciazen + "answer \"Liczba przyjętych schematów zmiennych: 2\" OK\n"),
            0)
      << wynik_.Bledy;
  EXPECT_EQ(Rekordy<TSchematObciazen>(p.WAR).size(), 2u);
  EXPECT_FALSE(fs::exists(folder_ / "Test.WA0"));
  ASSERT_EQ(CzytajNaglowekZadania(p.OGL, h), StanPliku::Ok);
  EXPECT_EQ(h.Bajt388, 0);
}

// The outline of a field of plane elements: the uses of an edge cancel in
// pairs, element by element, and each end of what stays is pulled a
// twentieth of the way to the centre of the element that put it there.
// Three triangles of field 1 on the side 1-2 (0,0)-(1,0): 1-2-3 up to
// (0,5; 1), 2-1-4 down to (0,5; −1) and 1-2-5 up to (0,5; 2). Their six
// other sides and the side 1-2 once (three uses), pulled towards the centre
// of 1-2-5, the last of them: seven dashed 3-pixel lines. Of the first two
// alone only the four other sides: the side 1-2 cancels.
TEST_F(PanelObc, FieldOutlineKeepsALineWhereThreeElementsMeet) {
  for (std::size_t elementow : {3u, 2u}) {
    SCOPED_TRACE(elementow);
    ASSERT_NO_FATAL_FAILURE(TrojkatyNaJednymBoku(elementow));
    TFormDane f(StanEdytora(), std::vector<std::string>{(folder_ / "Test").string()});
    f.SetVisible(true);
    StanRozkladuNaSzkicu& r = E().Rysunek.Rozklad;
    r.WToku = true;
    r.NaPretach = false;
    r.PolaElementow.assign(elementow, 1);
    r.UzytePola = {1};
    const int W = f.PaintBoxSzkic.Width(), H = f.PaintBoxSzkic.Height();
    ui::RecordingCanvas c(W, H);
    RysujObciazenia(E(), c, W, H);
    r = StanRozkladuNaSzkicu{};
    std::vector<std::pair<ui::TPoint, ui::TPoint>> linie;
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::LineTo))
      if (o->Pen.Width == 3 && o->Pen.Style == ui::psDash) linie.push_back({o->Points[0], o->Points[1]});
    EXPECT_EQ(linie.size(), elementow == 3 ? 7u : 4u);
    if (elementow != 3) continue;
    const ui::TPoint s = E().Widok.PunktySrodkowPlaskich[2];
    auto przyciagniety = [&](double x) {
      const ui::TPoint p = RzutujPunkt(E(), {x, 0, 0});
      return ui::TPoint{s.X + (p.X - s.X) * 19 / 20, s.Y + (p.Y - s.Y) * 19 / 20};
    };
    const std::pair<ui::TPoint, ui::TPoint> bok{przyciagniety(0), przyciagniety(1)};
    EXPECT_NE(std::find(linie.begin(), linie.end(), bok), linie.end());
  }
}

// The fields of a distribution on the sketch (this process, the canvas
// recorded): the beam's uniform case 1 distributed "Po kolei", a window
// over the left span's bars 1 and 2 makes field 1, outlined at once by a
// dashed 3-pixel black line on each of its bars; "Zakończ" makes bars 3
// and 4 field 2 (case 2). "Pokaż rozłożone" then lists both field cases,
// renames case 2 and, "Automatycznie", labels each field at the bar
// nearest the middle of its bars (bar 1 of 1 and 2, bar 3 of 3 and 4):
// "1/1.1" and "2/2.1", with the line loads of both cases drawn though no
// case is open. The "Obciążenia" button takes the display away.
TEST_F(PanelObc, DistributedFieldsAreOutlinedAndLabelled) {
  ASSERT_NO_FATAL_FAILURE(Belka(1, false));
  PlikiZadania& p = E().Pliki();
  ASSERT_NO_FATAL_FAILURE(ObciazenieCalejBelki());

  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  f.SpeedButtonMenu.SetDown(true);
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  ui::App().ModalHandler = [](ui::Form& d) {
    if (auto* z = dynamic_cast<TFormWybierzZmienneB*>(&d)) z->ButtonOK.Click();
  };
  f.PopupMenuObc.OnPopup(&f.PopupMenuObc);
  ui::MenuItem* rozloz = f.PopupMenuObc.Find("RozlozSchemat1");
  ASSERT_NE(rozloz, nullptr);
  rozloz->Click();
  ASSERT_TRUE(f.Rozklad->RozkladWToku);
  const auto px = StanEdytora().Widok.PunktyWezlow;
  ASSERT_EQ(px.size(), 5u);
  c.Clear();
  f.PaintBoxSzkic.MouseDown(ui::mbLeft, {}, px[0].X - 5, px[0].Y - 30);
  f.PaintBoxSzkic.MouseUp(ui::mbLeft, {}, px[2].X + 5, px[2].Y + 30);
  auto obrys = [&](int pret, ui::Color kolor) {
    ui::TPoint a, b;
    if (!PunktyPreta(StanEdytora(), pret, a, b)) return false;
    for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::LineTo))
      if (o->Pen.Width == 3 && o->Pen.Style == ui::psDash && o->Pen.Color == kolor && o->Points.size() >= 2 &&
          o->Points[0] == a && o->Points[1] == b)
        return true;
    return false;
  };
  EXPECT_TRUE(obrys(1, ui::clBlack));
  EXPECT_TRUE(obrys(2, ui::clBlack));
  EXPECT_FALSE(obrys(3, ui::clBlack));
  // The field picked gets its label "1/1.1" at once.
  EXPECT_NE(c.FindText("1/1.1"), nullptr);
  f.SpeedButtonZakoncz.Click();
  ASSERT_FALSE(f.Rozklad->RozkladWToku);
  ASSERT_EQ(Rekordy<TSchematObciazen>(p.WAR).size(), 2u);

  std::vector<std::string> linie;
  ui::App().ModalHandler = [&](ui::Form& d) {
    auto* o = dynamic_cast<TFormObcRazem*>(&d);
    if (!o) return;
    for (int i = 0; i < o->ListBoxWar.Items().Count(); ++i) linie.push_back(o->ListBoxWar.Items()[i].substr(0, 4));
    EXPECT_FALSE(o->GroupBoxJak.Visible());
    EXPECT_TRUE(o->CheckBoxSchemat.Checked());
    // Until "Automatycznie" is chosen once, the labels are placed by
    // pointing; here the user lets them be placed by themselves.
    EXPECT_TRUE(o->RadioButtonWybor.Checked());
    o->RadioButtonAuto.Click();
    o->ListBoxWar.SetItemIndex(1);
    o->ListBoxWar.Click();
    ASSERT_TRUE(o->EditNowy.Visible());
    o->EditNowy.SetText("Prawe przęsło");
    o->SpeedButtonZmien.Click();
    o->ButtonOK.Click();
  };
  f.PopupMenuObc.OnPopup(&f.PopupMenuObc);
  ui::MenuItem* pokaz = f.PopupMenuObc.Find("PokazRozlozone1");
  ASSERT_NE(pokaz, nullptr);
  c.Clear();
  pokaz->Click();
  ui::App().ModalHandler = nullptr;
  EXPECT_EQ(linie, (std::vector<std::string>{"1.1.", "2.1."}));
  EXPECT_EQ(Rekordy<TSchematObciazen>(p.WAR).at(1).Nazwa.Tekst(), "Prawe przęsło");
  std::vector<int> etykiety;
  for (const TOdczytRysunku& o : E().Opisy.OdczytyRysunku)
    if (o.Rodzaj == kOdczytPolaRozkladu) etykiety.push_back(o.Numer);
  EXPECT_EQ(etykiety, (std::vector<int>{1, 3}));
  EXPECT_NE(c.FindText("1/1.1"), nullptr);
  EXPECT_NE(c.FindText("2/2.1"), nullptr);
  EXPECT_EQ(E().AktualnySchemat, 0);
  // The line loads of both field cases: arrow heads in red over bars 1 and 4.
  int glowy1 = 0, glowy4 = 0;
  for (const ui::DrawOp* o : c.OfKind(ui::DrawKind::Polyline)) {
    if (o->Points.size() != 4 || o->Pen.Color != StanEdytora().Rysunek.KolorCzerwony) continue;
    glowy1 += o->Points[1].X >= px[0].X && o->Points[1].X < px[1].X;
    glowy4 += o->Points[1].X > px[3].X && o->Points[1].X <= px[4].X;
  }
  EXPECT_GT(glowy1, 0);
  EXPECT_GT(glowy4, 0);
  f.SpeedButtonSchemat.Click();
  EXPECT_FALSE(StanEdytora().Rysunek.Rozklad.PokazPolaRozkladu);
  EXPECT_TRUE(std::none_of(E().Opisy.OdczytyRysunku.begin(), E().Opisy.OdczytyRysunku.end(),
                           [](const TOdczytRysunku& o) { return o.Rodzaj == kOdczytPolaRozkladu; }));
}

// Pressures set to be added to the existing loads (header byte 258) and
// the task holding line loads: "Obciążenia" says so before its menu, as
// long as this note's own switch is on; without line loads, or with the
// byte clear, it says nothing. The other notes' switch stays as it was.
TEST_F(PanelObc, LoadButtonSaysPressuresAreAddedToTheLineLoads) {
  ASSERT_NO_FATAL_FAILURE(Belka(1, false));
  ASSERT_NO_FATAL_FAILURE(ObciazenieCalejBelki());
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  StanKomunikatowEdytora& k = E().OknoKomunikatow;
  k.PokazujInformacje = false;
  struct Przypadek {
    std::uint8_t bajt;
    bool notka, lib, komunikat;
  };
  for (const Przypadek& c : {Przypadek{1, true, true, true}, Przypadek{0, true, true, false},
                             Przypadek{1, false, true, false}, Przypadek{1, true, false, false}}) {
    SCOPED_TRACE(std::to_string(c.bajt) + " " + std::to_string(c.notka) + " " + std::to_string(c.lib));
    E().Naglowek().DodacDoIstniejacego = c.bajt;
    k.InformacjaOCisnieniach = c.notka;
    if (!c.lib) {
      ASSERT_EQ(E().Pliki().LIB.Usun(), StanPliku::Ok);
    }
    komunikaty_.clear();
    f.SpeedButtonSchemat.Click();
    ASSERT_EQ(komunikaty_.size(), c.komunikat ? 1u : 0u);
    if (c.komunikat) {
      EXPECT_EQ(komunikaty_[0].Naglowek, "INFORMACJA");
      EXPECT_EQ(komunikaty_[0].Linia1, "Nowe siły z ciśnien będą dodawane");
      EXPECT_EQ(komunikaty_[0].Linia2, "do istniejących obciążeń liniowych");
    }
    EXPECT_FALSE(k.PokazujInformacje);
  }
  f.SetVisible(false);
}

// "Stary sposób" (kept as PLATE "Rozklad"): after the first pick every pick
// asks " Rozkład obc." whether it opens the next field. The beam's case 1
// picked bar by bar: bar 1 field 1; bar 2 "Ten sam schemat" (the dialog
// shows "Następny schemat" in bold, as the choice so far, and offers "Nie
// pytaj więcej"); bar 3 "Następny schemat" (the same shown in bold, no
// offer); bar 4 "Następny schemat" with "Nie pytaj więcej". The last
// loaded bar picked accepts: cases 1, 1, 2, 3 on bars 1 to 4.
TEST_F(PanelObc, OldWayAsksWhetherEachPickOpensTheNextField) {
  ASSERT_NO_FATAL_FAILURE(Belka(1, false));
  PlikiZadania& p = E().Pliki();
  ASSERT_NO_FATAL_FAILURE(ObciazenieCalejBelki());

  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  f.SpeedButtonMenu.SetDown(true);
  f.PopupMenuObc.OnPopup(&f.PopupMenuObc);
  bool zapisany = true;
  ASSERT_TRUE(CzytajFlageRejestru("SOFTWARE\\QD6\\Setup\\PLATE", "Rozklad", zapisany));
  EXPECT_FALSE(zapisany);
  ASSERT_TRUE(f.Rozklad->StarySposob.Visible());
  f.Rozklad->StarySposob.Click();
  ASSERT_TRUE(CzytajFlageRejestru("SOFTWARE\\QD6\\Setup\\PLATE", "Rozklad", zapisany));
  EXPECT_TRUE(zapisany);

  struct Odpowiedz {
    bool wytluszczonyNastepny, niePytajWidoczny, nastepny, niePytaj;
  };
  const std::vector<Odpowiedz> odpowiedzi{{true, true, false, false}, {false, false, true, false}, {true, true, true, true}};
  std::size_t pytania = 0;
  ui::App().ModalHandler = [&](ui::Form& d) {
    if (auto* z = dynamic_cast<TFormWybierzZmienneB*>(&d)) return z->ButtonOK.Click();
    auto* n = dynamic_cast<TFormNext*>(&d);
    if (!n) return;
    ASSERT_LT(pytania, odpowiedzi.size());
    const Odpowiedz& o = odpowiedzi[pytania++];
    EXPECT_EQ(n->Caption(), " Rozkład obc.");
    EXPECT_EQ(n->ButtonNastepny.GetFont().Style == ui::fsBold, o.wytluszczonyNastepny) << pytania;
    EXPECT_EQ(n->CheckBoxNiePytaj.Visible(), o.niePytajWidoczny) << pytania;
    if (o.niePytaj) n->CheckBoxNiePytaj.SetChecked(true);
    (o.nastepny ? n->ButtonNastepny : n->ButtonTenSam).Click();
  };
  f.PopupMenuObc.OnPopup(&f.PopupMenuObc);
  ui::MenuItem* rozloz = f.PopupMenuObc.Find("RozlozSchemat1");
  ASSERT_NE(rozloz, nullptr);
  rozloz->Click();
  const auto px = StanEdytora().Widok.PunktyWezlow;
  ASSERT_EQ(px.size(), 5u);
  for (int b = 1; b <= 4; ++b) {
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, {}, px[b - 1].X - 3, px[b - 1].Y - 30);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, {}, px[b].X + 3, px[b].Y + 30);
  }
  ui::App().ModalHandler = nullptr;
  EXPECT_EQ(pytania, 3u);
  EXPECT_FALSE(f.Rozklad->RozkladWToku);
  EXPECT_TRUE(BylKomunikat("Liczba przyjętych schematów zmiennych: 3"));
  const int oczekiwany[5] = {0, 1, 1, 2, 3};
  for (const TObcLiniowe& r : Rekordy<TObcLiniowe>(p.LIB)) EXPECT_EQ(r.Schemat, oczekiwany[r.Element]) << r.Element;
  f.Rozklad->StarySposob.Click();
}

// "Sumuj schematy" of the load menu while the fields of a distribution are
// labelled: the beam's case 1 distributed "Po kolei" into bar 1 (case 1),
// bar 2 (case 2) and bars 3 and 4 (case 3), shown with a label a field.
// "Łączenie zmiennych" lists "1/1.1", "2/2.1", "3/3.1"; "Połącz" appears
// once two lines are ticked and joins case 3 into case 2: two cases left,
// bars 2 to 4 in case 2, the labels gone.
TEST_F(PanelObc, TickedFieldCasesAreJoined) {
  ASSERT_NO_FATAL_FAILURE(Belka(1, false));
  PlikiZadania& p = E().Pliki();
  ASSERT_NO_FATAL_FAILURE(ObciazenieCalejBelki());
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  f.SpeedButtonMenu.SetDown(true);
  ui::App().ModalHandler = [](ui::Form& d) {
    if (auto* z = dynamic_cast<TFormWybierzZmienneB*>(&d)) z->ButtonOK.Click();
  };
  f.PopupMenuObc.OnPopup(&f.PopupMenuObc);
  ASSERT_NE(f.PopupMenuObc.Find("RozlozSchemat1"), nullptr);
  f.PopupMenuObc.Find("RozlozSchemat1")->Click();
  const auto px = StanEdytora().Widok.PunktyWezlow;
  ASSERT_EQ(px.size(), 5u);
  for (auto [a, b] : {std::pair{0, 1}, std::pair{1, 2}, std::pair{2, 4}}) {
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, {}, px[a].X - 3, px[a].Y - 30);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, {}, px[b].X + 3, px[b].Y + 30);
  }
  ASSERT_EQ(Rekordy<TSchematObciazen>(p.WAR).size(), 3u);
  ui::App().ModalHandler = [](ui::Form& d) {
    if (auto* o = dynamic_cast<TFormObcRazem*>(&d)) {
      o->RadioButtonAuto.Click();
      o->ButtonOK.Click();
    }
  };
  f.PopupMenuObc.OnPopup(&f.PopupMenuObc);
  f.PopupMenuObc.Find("PokazRozlozone1")->Click();
  std::vector<std::string> linie;
  bool polaczWidoczne = true;
  ui::App().ModalHandler = [&](ui::Form& d) {
    auto* o = dynamic_cast<TFormPolaczObc*>(&d);
    if (!o) return;
    EXPECT_EQ(o->Caption(), "Łączenie zmiennych");
    for (int i = 0; i < o->CheckListBox.Items().Count(); ++i) linie.push_back(o->CheckListBox.Items()[i]);
    o->CheckListBox.UserToggle(1);
    polaczWidoczne = o->SpeedButtonPolacz.Visible();
    o->CheckListBox.UserToggle(2);
    ASSERT_TRUE(o->SpeedButtonPolacz.Visible());
    o->SpeedButtonPolacz.Click();
  };
  f.PopupMenuObc.OnPopup(&f.PopupMenuObc);
  ASSERT_TRUE(f.Rozklad->PolaczPola.Visible());
  f.Rozklad->PolaczPola.Click();
  ui::App().ModalHandler = nullptr;
  EXPECT_EQ(linie, (std::vector<std::string>{"1/1.1", "2/2.1", "3/3.1"}));
  EXPECT_FALSE(polaczWidoczne);
  ASSERT_EQ(Rekordy<TSchematObciazen>(p.WAR).size(), 2u);
  EXPECT_EQ(E().Naglowek().LiczbaSchematow, 2);
  const int oczekiwany[5] = {0, 1, 2, 2, 2};
  for (const TObcLiniowe& r : Rekordy<TObcLiniowe>(p.LIB)) EXPECT_EQ(r.Schemat, oczekiwany[r.Element]) << r.Element;
  EXPECT_TRUE(std::none_of(E().Opisy.OdczytyRysunku.begin(), E().Opisy.OdczytyRysunku.end(),
                           [](const TOdczytRysunku& o) { return o.Rodzaj == kOdczytPolaRozkladu; }));
}

}  // namespace
}  // namespace qd6::edytor::test

namespace qd6::edytor::test {
namespace {

// Point-force labels on the beam: PX = 5, PZ = -10 kN at node 2 and
// PZ = -30 kN at node 4. "Odczyt sił" clicked on nodes 2 and 4 labels both
// and writes their sum "PX=5/PZ=-40"; node 3, with no force, is not taken.
// "Opis sił" with "Większe" takes the threshold (30 + 10) / 2 = 20 kN: node
// 2 keeps only its "PX=" line, node 4 its "PZ=" line; "Wszystkie" gives
// node 2 its "PZ=" again.
TEST_F(PanelObc, PointForceReadOutsAndDescriptionsWithTheirThreshold) {
  const std::unique_ptr<TFormDane> okno = SilyBelki();
  ASSERT_FALSE(HasFatalFailure());
  TFormDane& f = *okno;
  ObciazeniaOkna& o = *f.ObciazeniaStatyczne;
  // No description yet (a definition earlier in this process turns it on).
  StanEdytora().Rysunek.OpisySilWidoczne = false;
  StanEdytora().Rysunek.ProgOpisuSil = 0;
  auto& menu = f.PopupMenuSilyS;
  menu.OnPopup(&menu);
  ASSERT_TRUE(o.OdczytSilSku.Visible());
  EXPECT_FALSE(o.PokazOdczytySilSku.Visible());
  o.OdczytSilSku.Click();
  auto& c = dynamic_cast<ui::RecordingCanvas&>(f.PaintBoxSzkic.Canvas());
  const auto px = StanEdytora().Widok.PunktyWezlow;
  for (int n : {2, 3, 4}) {
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, {}, px[n - 1].X, px[n - 1].Y);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, {}, px[n - 1].X, px[n - 1].Y);
  }
  f.SpeedButtonZakoncz.Click();
  int odczyty = 0;
  for (const TOdczytRysunku& r : E().Opisy.OdczytyRysunku) odczyty += r.Rodzaj == kOdczytSily;
  EXPECT_EQ(odczyty, 2);
  c.Clear();
  f.Przerysuj();
  EXPECT_NE(c.FindText("PX=5kN"), nullptr);
  EXPECT_NE(c.FindText("PZ=-10kN"), nullptr);
  EXPECT_NE(c.FindText("PZ=-30kN"), nullptr);
  EXPECT_NE(c.FindText("Suma odczytanych sił: PX=5/PZ=-40"), nullptr);
  menu.OnPopup(&menu);
  ASSERT_TRUE(o.PokazOdczytySilSku.Visible());
  o.PokazOdczytySilSku.Click();
  c.Clear();
  f.Przerysuj();
  EXPECT_EQ(c.FindText("PZ=-30kN"), nullptr) << "read-outs hidden, no description yet";

  o.WiekszychSkup.Click();
  c.Clear();
  f.Przerysuj();
  EXPECT_NE(c.FindText("PX=5kN"), nullptr);
  EXPECT_EQ(c.FindText("PZ=-10kN"), nullptr);
  EXPECT_NE(c.FindText("PZ=-30kN"), nullptr);
  o.AllSilySkup.Click();
  c.Clear();
  f.Przerysuj();
  EXPECT_NE(c.FindText("PZ=-10kN"), nullptr);
  // "Graniczna wartość" offers the midway value 20 kN; 35 typed hides both
  // forces, 5 shows both.
  std::vector<std::string> podane;
  std::string wpisz;
  ui::App().ModalHandler = [&](ui::Form& d) {
    auto* g = dynamic_cast<TFormOdchylka*>(&d);
    if (!g) return;
    podane.push_back(g->EditOdchylka.Text());
    g->EditOdchylka.SetText(wpisz);
    g->ButtonOK.Click();
  };
  for (const auto& [tekst, widac10, widac30] : {std::tuple{"35", false, false}, std::tuple{"5 kN", true, true}}) {
    wpisz = tekst;
    o.GranicaSkup.Click();
    c.Clear();
    f.Przerysuj();
    EXPECT_EQ(c.FindText("PZ=-10kN") != nullptr, widac10) << tekst;
    EXPECT_EQ(c.FindText("PZ=-30kN") != nullptr, widac30) << tekst;
  }
  ui::App().ModalHandler = nullptr;
  ASSERT_EQ(podane.size(), 2u);
  EXPECT_DOUBLE_EQ(TekstNaLiczbe(E().Liczby, podane[0]), 20);
  EXPECT_DOUBLE_EQ(TekstNaLiczbe(E().Liczby, podane[1]), 35);
  f.PrzyciskiObciazen->KoniecObc();
  f.SetVisible(false);
}

}  // namespace
}  // namespace qd6::edytor::test

namespace qd6::edytor::test {
namespace {

std::string ZawartoscPliku(const fs::path& p) {
  std::ifstream f(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(f), {}};
}

// "Pokaż obciążenia" of case 2 (chosen from the list): the panel offers the
// kinds the case holds only ("Siły skupione"; no "Ciężar", no line loads,
// no "M"), "Zmień obc." in place of "Struktura", and the menus only what
// views: no "Siła węzłowa..", no kinds of line loads, no "Czytaj z bazy"
// even with "M" down. "Zmień obc." makes it an edited case: "Struktura",
// the line-load button and "Siła węzłowa.." come back.
TEST_F(PanelObc, ShownCaseOffersWhatItHoldsUntilItIsChanged) {
  ASSERT_NO_FATAL_FAILURE(Belka(2, true));
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  f.SpeedButtonMenu.Click();
  ASSERT_TRUE(f.SpeedButtonMenu.Down());
  ui::App().ModalHandler = [](ui::Form& d) {
    if (auto* l = dynamic_cast<TFormListy*>(&d)) {
      l->ListBox1.UserSelect(1);
      l->ButtonOK.Click();
    }
  };
  ObciazeniaOkna& o = *f.ObciazeniaStatyczne;
  f.PopupMenuObc.Popup(0, 0);
  ASSERT_TRUE(o.PokazObc.Visible());
  EXPECT_EQ(o.PokazObc.Caption(), "Pokaż obciążenia..");
  o.PokazObc.Click();
  ui::App().ModalHandler = nullptr;
  ASSERT_EQ(E().AktualnySchemat, 2);
  PanelObciazen& p = *f.PrzyciskiObciazen;
  ASSERT_TRUE(f.PanelObc.Visible());
  EXPECT_EQ(p.SpeedButtonTakieS.Caption(), "Zmień obc.");
  EXPECT_EQ(p.SpeedButtonTakieS.Hint(), "Zmiana aktualnego schematu");
  EXPECT_TRUE(p.SpeedButtonSilyS.Visible());
  EXPECT_FALSE(p.SpeedButtonSilyL.Visible());
  EXPECT_FALSE(p.SpeedButtonCW.Visible());
  EXPECT_FALSE(o.SpeedButtonObc.Visible());
  EXPECT_TRUE(p.UpDownNrObc.Visible());
  f.PopupMenuSilyS.Popup(0, 0);
  EXPECT_FALSE(f.ZadajSilyS.Visible());
  o.PopupMenuSilyL.Popup(0, 0);
  for (ui::MenuItem* m : {&o.TypuCiezar, &o.TypuSnieg, &o.NoweLin, &f.BazyTypow->CzytajLin})
    EXPECT_FALSE(m->Visible()) << m->Name();
  f.PopupMenuObc.Popup(0, 0);
  EXPECT_TRUE(o.PokazObc.Checked());

  p.SpeedButtonTakieS.Click();
  EXPECT_EQ(p.SpeedButtonTakieS.Caption(), "Struktura");
  EXPECT_TRUE(p.SpeedButtonSilyL.Visible());
  f.PopupMenuSilyS.Popup(0, 0);
  EXPECT_TRUE(f.ZadajSilyS.Visible());
  o.PopupMenuSilyL.Popup(0, 0);
  EXPECT_TRUE(o.TypuCiezar.Visible());
  EXPECT_TRUE(f.BazyTypow->CzytajLin.Visible());
  p.ButtonKoniecObc.Click();
  f.SpeedButtonMenu.Click();
  f.SetVisible(false);
}

// The real editor: "Pokaż obciążenia" of a task with one case opens it
// without a list; closing a case that was only shown writes none of its
// files.
TEST_F(PanelObc, ShowingTheOnlyCaseOpensItAndWritesNothing) {
  ASSERT_NO_FATAL_FAILURE(Belka(1, true));
  const std::string war = ZawartoscPliku(folder_ / "Test.WAR"), sku = ZawartoscPliku(folder_ / "Test.SKU");
  ASSERT_EQ(Uruchom("Tobrin6", "click TFormDane.PokazObc\nexpect TFormDane.LabelNrObc [W]Nr: 1\n"
                               "click TFormDane.ButtonKoniecObc\nclick TFormDane.ButtonZamknij\n"),
            0)
      << wynik_.Bledy;
  EXPECT_TRUE(wynik_.Niewykonane.empty()) << wynik_.Niewykonane;
  EXPECT_EQ(ZawartoscPliku(folder_ / "Test.WAR"), war);
  EXPECT_EQ(ZawartoscPliku(folder_ / "Test.SKU"), sku);
}

// A case holding a temperature, shrinkage, pretension, a given support
// displacement and a turning speed, only shown: the menu of each kind
// offers none of its defining, deleting or scaling items, its read-outs
// stay; "Obroty" shows the turning data in a viewer (no "Anuluj") instead
// of its menu. "Zmień obc." brings every defining item back.
TEST_F(PanelObc, ShownCaseMenusOfferOnlyWhatViews) {
  ASSERT_NO_FATAL_FAILURE(Belka(1, false));
  PlikiZadania& p = E().Pliki();
  std::vector<TSchematObciazen> war = Rekordy<TSchematObciazen>(p.WAR);
  war.at(0).Temperatury = war.at(0).SkurczPretow = war.at(0).Naciagi = 1;
  war.at(0).Przemieszczenia = 1;
  war.at(0).Obroty = 30;
  ASSERT_EQ(p.WAR.ZapiszWszystkie(war), StanPliku::Ok);
  ASSERT_EQ(p.TEM.ZapiszWszystkie(std::vector<TTemperatura>{{2, 1, 20, 20}}), StanPliku::Ok);
  ASSERT_EQ(p.SKB.ZapiszWszystkie(std::vector<TSkurcz>{{1, 1, 0.05f}}), StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(NaciagIOsiadanie());

  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  f.SpeedButtonMenu.Click();
  ObciazeniaOkna& o = *f.ObciazeniaStatyczne;
  PanelObciazen& panel = *f.PrzyciskiObciazen;
  struct Menu {
    ui::PopupMenu* menu;
    std::vector<ui::MenuItem*> definiujace, widoczne;
  };
  const Menu menu[] = {
      {&f.PopupMenuTermika, {&o.ZadajTermike, &f.SkalujT1}, {&o.OdczytTemperatur, &o.ListaTemperatur}},
      {&o.PopupMenuSkurcz, {&o.ZadajSkurcz, &o.UsunAllSkurcz, &o.UsunWybraneSkurcz, &o.SkalujSkurcz},
       {&o.OdczytSkurczu, &o.ListaSkurczow}},
      {&o.PopupMenuMont, {&o.ZadajMont, &o.UsunAllMont, &o.UsunWybraneMont, &o.SkalujMont}, {}},
      {&f.PopupMenuSzkody, {&o.PrzemPodpor, &o.ZamienPrzem, &f.SkalujPrzem}, {}},
  };
  auto sprawdz = [&](bool pokaz) {
    for (const Menu& m : menu) {
      m.menu->Popup(0, 0);
      for (ui::MenuItem* i : m.definiujace) EXPECT_EQ(i->Visible(), !pokaz) << i->Name();
      for (ui::MenuItem* i : m.widoczne) EXPECT_TRUE(i->Visible()) << i->Name();
    }
    // Mining damage needs a case free of given displacements.
    for (ui::MenuItem* i : {&o.OdksztalceniaPoziome, &o.PromienKrzywizny, &o.Nachylenie}) EXPECT_FALSE(i->Visible());
  };
  ASSERT_TRUE(OtworzSchematWOknie(f, E(), 1, TrybSchematu::Pokaz));
  ASSERT_EQ(panel.SpeedButtonTakieS.Caption(), "Zmień obc.");
  sprawdz(true);
  bool przegladarka = false, anuluj = true;
  ui::App().ModalHandler = [&](ui::Form& d) {
    if (auto* ob = dynamic_cast<TFormObroty*>(&d)) {
      przegladarka = true;
      anuluj = ob->SpeedButtonAnuluj.Visible();
    }
    d.SetModalResult(ui::mrCancel);
  };
  ASSERT_TRUE(panel.SpeedButtonObroty.Visible());
  panel.SpeedButtonObroty.Click();
  EXPECT_TRUE(przegladarka);
  EXPECT_FALSE(anuluj);
  ui::App().ModalHandler = nullptr;
  panel.SpeedButtonTakieS.Click();
  sprawdz(false);
  panel.ButtonKoniecObc.Click();
  f.SpeedButtonMenu.Click();
  f.SetVisible(false);
}

// The real Tobrin6 on the beam's two cases, each with temperatures and a
// support settlement: in case 1 "Usuń wybrane" of the temperatures with a
// window round node 2 takes node 2's alone, "Usuń wszystkie" of the
// displacements takes case 1's; then "Usuń wszędzie" takes the rest of
// case 1's temperatures. Case 2 keeps all of its records each time.
TEST_F(PanelObc, TemperaturesAndSettlementsAreDeletedInTheOpenCaseOnly) {
  ASSERT_NO_FATAL_FAILURE(Belka(2, false));
  PlikiZadania& p = E().Pliki();
  std::vector<TSchematObciazen> war = Rekordy<TSchematObciazen>(p.WAR);
  for (TSchematObciazen& w : war) w.Temperatury = 1, w.Przemieszczenia = 1;
  ASSERT_EQ(p.WAR.ZapiszWszystkie(war), StanPliku::Ok);
  ASSERT_EQ(p.TEM.ZapiszWszystkie(std::vector<TTemperatura>{{1, 1, 20, 20}, {2, 1, 20, 20}, {3, 1, 20, 20},
                                                            {4, 2, 15, 15}}),
            StanPliku::Ok);
  auto osiadanie = [](int wezel, int schemat) {
    TPrzemieszczenieWymuszone u{};
    u.Wezel = wezel, u.Schemat = schemat, u.Rodzaj = TRodzajPrzemieszczenia::Zadane, u.U[2] = -10;
    return u;
  };
  ASSERT_EQ(p.PRW.ZapiszWszystkie(std::vector<TPrzemieszczenieWymuszone>{osiadanie(3, 1), osiadanie(5, 2)}),
            StanPliku::Ok);
  ASSERT_EQ(Uruchom("Tobrin6", OtworzPanelObciazen(1) + "click TFormDane.UsunWybraneT\n" + wezel2PanelObciazen + zakonczPanelObciazen +
                                   "click TFormDane.UsunAllPrzem\nanswer \"Usunąć wszystkie przemieszczenia?\" Tak\n"
                                   "click TFormDane.ButtonKoniecObc\n"),
            0)
      << wynik_.Bledy;
  EXPECT_TRUE(wynik_.Niewykonane.empty()) << wynik_.Niewykonane;
  auto wezly = [&] {
    std::vector<std::pair<int, int>> v;
    for (const TTemperatura& t : Rekordy<TTemperatura>(p.TEM)) v.push_back({t.Schemat, t.Wezel});
    return v;
  };
  EXPECT_EQ(wezly(), (std::vector<std::pair<int, int>>{{1, 1}, {1, 3}, {2, 4}}));
  const auto prw = Rekordy<TPrzemieszczenieWymuszone>(p.PRW);
  ASSERT_EQ(prw.size(), 1u);
  EXPECT_EQ(prw[0].Schemat, 2);
  EXPECT_EQ(prw[0].Wezel, 5);
  war = Rekordy<TSchematObciazen>(p.WAR);
  EXPECT_EQ(war.at(0).Przemieszczenia, 0);
  EXPECT_EQ(war.at(1).Przemieszczenia, 1);

  ASSERT_EQ(Uruchom("Tobrin6", OtworzPanelObciazen(1) + "click TFormDane.UsunWszedzieT\n"
                                   "answer \"Usunąć całe pole temperatur?\" Tak\nclick TFormDane.ButtonKoniecObc\n"),
            0)
      << wynik_.Bledy;
  EXPECT_TRUE(wynik_.Niewykonane.empty()) << wynik_.Niewykonane;
  EXPECT_EQ(wezly(), (std::vector<std::pair<int, int>>{{2, 4}}));
  war = Rekordy<TSchematObciazen>(p.WAR);
  EXPECT_EQ(war.at(0).Temperatury, 0);
  EXPECT_EQ(war.at(1).Temperatury, 1);
}

// The read-outs and lists of pretension and settlements: "Lista naciagów"
// by a window round bar 2 (50 kN) lists it; "Odczyt wartości" of the
// displacements by a window round node 3 labels its -10 mm along Z; the
// drawn labels give the stored values.
TEST_F(PanelObc, PretensionAndSettlementAreReadOutAndListed) {
  ASSERT_NO_FATAL_FAILURE(BelkaZNaciagiemIOsiadaniem());
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(EdycjaSchematu(f, E()));
  ObciazeniaOkna& o = *f.ObciazeniaStatyczne;
  auto okno = [&](int x1, int x2) {
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, {}, x1, 5);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, {}, x2, 800);
  };
  std::vector<std::string> tytuly, linie;
  ZbierajListy(tytuly, linie);
  o.PopupMenuMont.Popup(0, 0);
  ASSERT_TRUE(o.ListaNaciagow.Visible());
  o.ListaNaciagow.Click();
  okno(250, 680);
  ASSERT_EQ(tytuly, std::vector<std::string>{"Lista naciągów"});
  ASSERT_EQ(linie.size(), 2u) << ::testing::PrintToString(linie);
  EXPECT_EQ(Slowa(linie[1]), (std::vector<std::string>{"2", "50", "kN"}));
  ui::App().ModalHandler = nullptr;
  EXPECT_FALSE(f.SpeedButtonZakoncz.Visible());

  f.PopupMenuSzkody.Popup(0, 0);
  ASSERT_TRUE(o.OdczytWartPrzem.Visible());
  EXPECT_FALSE(o.PokazOdczytyWst.Visible());
  o.OdczytWartPrzem.Click();
  okno(480, 680);
  f.SpeedButtonZakoncz.Click();
  f.PopupMenuSzkody.Popup(0, 0);
  EXPECT_TRUE(o.PokazOdczytyWst.Visible());
  ui::RecordingCanvas c(1200, 900);
  RysujSzkicModelu(E(), nullptr, c, 1200, 900);
  const std::vector<std::string> t = c.Texts();
  EXPECT_NE(std::find(t.begin(), t.end(), "Z=-10mm"), t.end()) << ::testing::PrintToString(t);
  f.PrzyciskiObciazen->KoniecObc();
  f.SetVisible(false);
}

// With the list decimals of the task at 2, the pretension list writes
// 50,00 kN and the settlement list -12,35 mm for -12,346 mm, as every
// listing writes its numbers.
TEST_F(PanelObc, PretensionAndSettlementListsWriteTheListDecimals) {
  ASSERT_NO_FATAL_FAILURE(BelkaZNaciagiemIOsiadaniem());
  PlikiZadania& p = E().Pliki();
  std::vector<TPrzemieszczenieWymuszone> prw = Rekordy<TPrzemieszczenieWymuszone>(p.PRW);
  prw.at(0).U[2] = -12.346f;
  ASSERT_EQ(p.PRW.ZapiszWszystkie(prw), StanPliku::Ok);
  TNaglowekZadania h{};
  ASSERT_EQ(CzytajNaglowekZadania(p.OGL, h), StanPliku::Ok);
  h.MiejscaListy = 2;
  ASSERT_EQ(ZapiszNaglowekZadania(p.OGL, h), StanPliku::Ok);
  TFormDane f(StanEdytora(), {(folder_ / "Test").string()});
  f.SetVisible(true);
  ASSERT_TRUE(EdycjaSchematu(f, E()));
  ObciazeniaOkna& o = *f.ObciazeniaStatyczne;
  auto okno = [&](int x1, int x2) {
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, {}, x1, 5);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, {}, x2, 800);
  };
  std::vector<std::string> tytuly, linie;
  ZbierajListy(tytuly, linie);
  o.PopupMenuMont.Popup(0, 0);
  o.ListaNaciagow.Click();
  okno(250, 680);
  ASSERT_EQ(linie.size(), 2u) << ::testing::PrintToString(linie);
  EXPECT_EQ(Slowa(linie[1]), (std::vector<std::string>{"2", "50,00", "kN"}));
  linie.clear();
  f.PopupMenuSzkody.Popup(0, 0);
  ASSERT_TRUE(o.ListaWarPrzem.Visible());
  o.ListaWarPrzem.Click();
  okno(480, 680);
  ASSERT_EQ(linie.size(), 2u) << ::testing::PrintToString(linie);
  EXPECT_EQ(Slowa(linie[1]), (std::vector<std::string>{"3", "-12,35"}));
  ui::App().ModalHandler = nullptr;
  f.PrzyciskiObciazen->KoniecObc();
  f.SetVisible(false);
}

}  // namespace
}  // namespace qd6::edytor::test
