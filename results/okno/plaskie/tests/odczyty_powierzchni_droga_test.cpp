// The read-outs of surface stresses, transverse forces and membrane forces
// in the results window: tasks written through the editor's store, solved
// by the real Kalder6; the layer entered by its button, a component chosen
// in its menu (or, with "M" down, in the read-out dialog), "Odczyt
// wartości" clicked and an element (or nodes) picked by a window on the
// picture; the label read back from the recording canvas
// against plate theory (Navier's series) and statics.
#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <functional>
#include <iterator>
#include <numbers>
#include <set>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "common/plik_zadania.h"
#include "common/rekordy_wynikow.h"
#include "results/dialogi/mnozniki_grubosci.h"
#include "results/okno/menu_ikon_okna.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/listy/odczyt_momentow.h"
#include "results/listy/okno_listy.h"
#include "results/listy/odczyty_plaskie.h"
#include "results/rysunki/odczyty_powierzchni.h"
#include "results/rysunki/rysunek.h"
#include "results/rysunki/uklady_plaskich.h"
#include "results/sily_plaskie.h"
#include "results/okno/warianty/warianty_okna.h"

namespace qd6::droga {
namespace {

class OdczytyPowierzchni : public PlytaWOknie {
 protected:
  // The read-out dialogs of transverse forces, stresses and strains go to
  // `dialog` (unanswered: cancelled), counted.
  void SetUp() override {
    PlytaWOknie::SetUp();
    auto komunikat = ui::App().ModalHandler;
    ui::App().ModalHandler = [this, komunikat](ui::Form& f) {
      komunikat(f);
      if (dynamic_cast<wyniki::TFormOdczytTna*>(&f) || dynamic_cast<wyniki::TFormOdczytSig*>(&f) ||
          dynamic_cast<wyniki::TFormOdczytEps*>(&f) || dynamic_cast<wyniki::TFormOdczytMom*>(&f)) {
        ++dialogi;
        if (dialog) dialog(f);
        else f.SetModalResult(ui::mrAbort);
      }
    };
  }
  // The wall column under its weight (permanent) and half of it
  // (variable), solved, with "M" down on the membrane layer of the summed
  // characteristic envelope; lists with three decimals.
  void ObwiedniaTarczy() {
    TarczaPodCiezarem(1, 4, 0.25, 24, 2, 4);
    StalyIZmienny(1);
    ASSERT_NO_FATAL_FAILURE(Licz());
    Otworz(false);
    wyniki::Wyniki& w = wyniki::Stan();
    ASSERT_EQ(w.LiczbaWariantow(), 2);
    w.NaglowekZadania.MiejscaListy = 3;
    MenuW(true);
    okno->SpeedButtonTnace.Click();
    ASSERT_TRUE(w.Warstwa.SilyTarczowe);
    okno->SpeedButtonObwiednia.Click();
    ASSERT_EQ(w.BiezacyWariant, 0);
    if (!okno->Warianty->SumujObw.Checked()) okno->Warianty->SumujObw.Click();
    ASSERT_TRUE(w.Menu.SumujObw);
    okno->Warianty->CharakterObw.Click();
  }
  // The simply supported plate under its weight (permanent) and half of
  // it (variable), solved and shown in the transverse-force (else the
  // stress) layer with "M"
  // down, in the summed characteristic envelope (factors 1); lists with
  // three decimals. `n` elements a side.
  void ObwiedniaPlyty(bool tnace, int n = kN) {
    ASSERT_NO_FATAL_FAILURE(Plyta(n));
    StalyIZmienny(2);
    ASSERT_NO_FATAL_FAILURE(Licz());
    Otworz(false);
    wyniki::Wyniki& w = wyniki::Stan();
    ASSERT_EQ(w.LiczbaWariantow(), 2);
    w.NaglowekZadania.MiejscaListy = 3;
    MenuW(true);
    (tnace ? okno->SpeedButtonTnace : okno->SpeedButtonNaprezenia).Click();
    okno->SpeedButtonObwiednia.Click();
    ASSERT_EQ(w.BiezacyWariant, 0);
    if (!okno->Warianty->SumujObw.Checked()) okno->Warianty->SumujObw.Click();
    ASSERT_TRUE(w.Menu.SumujObw);
    okno->Warianty->CharakterObw.Click();
  }
  // "Obwiednia" answered by both value lists (caught) and OK; `dla` tells
  // whether " Dla " was shown.
  void ChwytajListyWartosci(bool& dla) {
    ChwytajSkladnikiObwiedni([&dla](wyniki::TFormNumeryZ& z) {
      dla = z.GroupBoxDla.Visible();
      z.SpeedButtonWarMax.Click();
      z.SpeedButtonWarMin.Click();
      z.ButtonOK.Click();
    });
  }
  void MenuW(bool dol) {
    if (okno->SpeedButtonMenu.Down() != dol) okno->SpeedButtonMenu.Click();
    ASSERT_EQ(okno->SpeedButtonMenu.Down(), dol);
  }
  int Miejsca(wyniki::RodzajMiejsca rodzaj) const {
    const auto& M = wyniki::Stan().Rysunek.MiejscaOdczytu;
    return static_cast<int>(std::count_if(M.begin(), M.end(), [rodzaj](const auto& m) { return m.Rodzaj == rodzaj; }));
  }

  // The plate under q (variant 1) and q/2 (variant 2) with the factors
  // (+) 1.1 and 1.3, (−) 0.9 and 0.8, dynamic 1.5 and 2, solved and shown
  // in the transverse-force layer with "M" down; lists with `miejsca`
  // decimals.
  void PlytaZDwomaWariantami(int miejsca) {
    ASSERT_NO_FATAL_FAILURE(Plyta());
    DwaWarianty(2, {1.1f, 0.9f, 1.5f}, {1.3f, 0.8f, 2});
    ASSERT_NO_FATAL_FAILURE(Licz());
    Otworz(false);
    wyniki::Wyniki& w = wyniki::Stan();
    ASSERT_EQ(w.LiczbaWariantow(), 2);
    w.NaglowekZadania.MiejscaListy = miejsca;
    MenuW(true);
    okno->SpeedButtonTnace.Click();
  }

  int dialogi = 0;
  std::function<void(ui::Form&)> dialog;
};

// The bottom-face stress σx of the centre element of the simply supported
// plate: 6 Mx / h² with Navier's Mx (3 %, the mesh's accuracy); the label
// goes when "Pokaż odczyty" is unticked.
TEST_F(OdczytyPowierzchni, PlateStressReadOutIsTheBendingStressOfNavier) {
  Otworz();
  MenuW(false);
  wyniki::Wyniki& w = wyniki::Stan();
  okno->SpeedButtonNaprezenia.Click();
  okno->Warianty->CharakterWar.Click();
  ASSERT_TRUE(w.Warstwa.NaprezeniaPowierzchni);
  P().Sig.Pozycja("DolPlyty")->Click();
  P().Sig.Pozycja("sigmaX")->Click();
  P().Sig.Pozycja("OdczytSig")->Click();
  EXPECT_EQ(w.Listy.TrwaOdczytPowierzchni, wyniki::kOdczytNaprezenPlaskich);
  EXPECT_EQ(dialogi, 0) << "with \"M\" up no dialog";
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Odczyt naprężeń - wybierz miejsce");
  const int e = ElementW(w, 2.75, 2.75);
  Rysunek().Clear();
  Wybierz(e);
  EXPECT_FALSE(w.Listy.TrwaOdczytPowierzchni) << "the pick ends with its first element";
  const double sx = 6 * Navier(2.75, 2.75).Mx / (kH * kH) / 1000;  // ≈ 2.3 MPa
  EXPECT_NEAR(Wartosc("sigx`=", "MPa"), sx, 0.03 * sx) << Rysunek().Listing().substr(0, 4000);

  Rysunek().Clear();
  P().Sig.Pozycja("PokazOdczytySig")->Click();
  EXPECT_TRUE(std::isnan(Wartosc("sigx`=", "MPa")));
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// "Mnożniki grubości" of the stress menu: the arrows raise the multiplier
// of the lower face by 0,1 ten times, 1 -> 2; OK writes the one record of
// the plate's material and thickness group to .MNG (read back: 1, 1, top
// 1, bottom 2, membrane 1) and the layer is read again: the bottom-face
// stress of the centre element is twice 6 Mx / h² (Navier's Mx), the top
// face keeps -6 Mx / h². The dialog opens next on that record with
// "Usuń mnożniki" and "Lista mnożników"; the list gives its line. "Usuń
// mnożniki" answered "Tak" deletes the file: the stress is 6 Mx / h²
// again.
TEST_F(OdczytyPowierzchni, ThicknessMultiplierScalesTheFaceStressAndIsKeptInItsFile) {
  Otworz();
  MenuW(false);
  wyniki::Wyniki& w = wyniki::Stan();
  w.NaglowekZadania.MiejscaListy = 3;
  okno->SpeedButtonNaprezenia.Click();
  okno->Warianty->CharakterWar.Click();
  P().Sig.Pozycja("DolPlyty")->Click();
  P().Sig.Pozycja("sigmaX")->Click();
  const int e = ElementW(w, 2.75, 2.75);
  const double sx = 6 * Navier(2.75, 2.75).Mx / (kH * kH) / 1000;
  auto odczyt = [&] {
    P().Sig.Pozycja("OdczytSig")->Click();
    Rysunek().Clear();
    Wybierz(e);
    return Wartosc("sigx`=", "MPa");
  };
  ASSERT_NEAR(odczyt(), sx, 0.03 * sx);

  std::function<void(wyniki::TFormMnoznikiGrub&)> odpowiedz;
  std::vector<std::string> lista, naglowkiListy;
  std::string tytulListy;
  auto stary = ui::App().ModalHandler;
  ui::App().ModalHandler = [&, stary](ui::Form& f) {
    if (auto* d = dynamic_cast<wyniki::TFormMnoznikiGrub*>(&f)) return odpowiedz(*d);
    if (auto* l = dynamic_cast<wyniki::TFormListy*>(&f)) {
      tytulListy = l->Lista.Tytul;
      lista = l->Lista.Max;
      naglowkiListy.assign(l->Lista.Naglowki.begin(), l->Lista.Naglowki.begin() + l->Lista.LiczbaKolumn);
      l->ButtonOK.Click();
      return;
    }
    stary(f);
  };
  const PlikZadania mng = w.Plik("MNG", sizeof(wyniki::TMnoznikGrubosci));
  ASSERT_FALSE(mng.Istnieje());
  odpowiedz = [&](wyniki::TFormMnoznikiGrub& d) {
    EXPECT_EQ(d.Caption(), "Mnożniki grubości");
    EXPECT_EQ(d.LabelGora.Caption(), " dla górnych włókien");
    EXPECT_EQ(d.LabelDol.Caption(), "dla dolnych włókien");
    EXPECT_FALSE(d.EditT.Visible()) << "a plate has no membrane multiplier";
    EXPECT_FALSE(d.SpeedButtonUsun.Visible()) << "no file yet";
    EXPECT_FALSE(d.SpeedButtonLista.Visible());
    EXPECT_EQ(d.EditPM.Text(), "1,0");
    ASSERT_EQ(d.ComboBoxMat.Items().Count(), 1);
    ASSERT_GE(d.ComboBoxGr.Items().Count(), 1);
    for (int i = 0; i < 10; ++i) d.UpDownPM.UserClick(ui::btNext);
    EXPECT_NEAR(Liczba(d.EditPM.Text()), 2.0, 1e-9);
    d.ButtonOK.Click();
  };
  P().Sig.Pozycja("MnoznikGrubosci")->Click();
  std::vector<wyniki::TMnoznikGrubosci> r;
  ASSERT_EQ(mng.CzytajWszystkie(r), StanPliku::Ok);
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0].Material, 1);
  EXPECT_EQ(r[0].Grupa, 1);
  EXPECT_NEAR(r[0].Gorny, 1.0, 1e-9);
  EXPECT_NEAR(r[0].Dolny, 2.0, 1e-9);
  EXPECT_NEAR(r[0].Tarczowy, 1.0, 1e-9);
  EXPECT_NEAR(odczyt(), 2 * sx, 0.06 * sx);
  // The picture says the multipliers are in force, in red bold in the
  // lower right of the picture.
  auto naglowek = [&] {
    Rysunek().Clear();
    okno->PaintBoxSzkicPaint();
    return Rysunek().FindText("Mnożniki dla skrajnych włókien");
  };
  {
    const ui::DrawOp* op = naglowek();
    ASSERT_NE(op, nullptr);
    EXPECT_EQ(op->Font.Color, wyniki::Kolor(w, wyniki::KolorCzerwony));
    EXPECT_TRUE(op->Font.Style & ui::fsBold);
    EXPECT_GT(op->Points[0].Y, w.Rysunek.GornyMargines + w.Rysunek.WysokoscRysunku / 2);
    EXPECT_GT(op->Points[0].X, w.Rysunek.LewyMargines + w.Rysunek.SzerokoscRysunku / 2);
  }
  P().Sig.Pozycja("GoraPlyty")->Click();
  EXPECT_NEAR(odczyt(), -sx, 0.03 * sx) << "the top face keeps its stress";
  P().Sig.Pozycja("DolPlyty")->Click();

  odpowiedz = [&](wyniki::TFormMnoznikiGrub& d) {
    EXPECT_NEAR(Liczba(d.EditPM.Text()), 2.0, 1e-9) << "the last record shown";
    EXPECT_TRUE(d.SpeedButtonUsun.Visible());
    ASSERT_TRUE(d.SpeedButtonLista.Visible());
    d.SpeedButtonLista.Click();
  };
  P().Sig.Pozycja("MnoznikGrubosci")->Click();
  EXPECT_EQ(tytulListy, "Mnożniki naprężeń");
  EXPECT_EQ(naglowkiListy, (std::vector<std::string>{"Nr", " Mat", " Gr[m]", " Góra", " Dół"}));
  ASSERT_EQ(lista.size(), 1u);
  std::istringstream in(lista[0]);
  std::vector<std::string> k;
  for (std::string x; in >> x;) k.push_back(x);
  ASSERT_GE(k.size(), 5u) << lista[0];
  EXPECT_EQ(k[0], "1");
  EXPECT_NEAR(Liczba(k[k.size() - 2]), 1.0, 1e-9) << lista[0];
  EXPECT_NEAR(Liczba(k.back()), 2.0, 1e-9) << lista[0];
  ASSERT_EQ(mng.CzytajWszystkie(r), StanPliku::Ok);
  EXPECT_EQ(r.size(), 1u) << "the same pair saved again keeps one record";

  odpowiedz = [&](wyniki::TFormMnoznikiGrub& d) { d.SpeedButtonUsun.Click(); };
  P().Sig.Pozycja("MnoznikGrubosci")->Click();
  EXPECT_FALSE(mng.Istnieje());
  EXPECT_NEAR(odczyt(), sx, 0.03 * sx);
  EXPECT_EQ(naglowek(), nullptr) << "no multipliers, no note";
  ASSERT_EQ(komunikaty.size(), 1u);
  EXPECT_EQ(komunikaty[0], "Usunąć mnożniki grubości?");
}

// A damaged .MNG (a record and a part of one): the dialog gives the
// system's message and shows the whole record; "Anuluj" leaves the file as
// it was.
TEST_F(OdczytyPowierzchni, DamagedThicknessMultiplierFileGivesTheMessageAndStaysAsItWas) {
  Otworz();
  MenuW(false);
  wyniki::Wyniki& w = wyniki::Stan();
  okno->SpeedButtonNaprezenia.Click();
  const PlikZadania mng = w.Plik("MNG", sizeof(wyniki::TMnoznikGrubosci));
  wyniki::TMnoznikGrubosci r{1, 1, 1.5, 3.0, 1.0};
  std::string bajty(reinterpret_cast<const char*>(&r), sizeof r);
  bajty += std::string(8, '\0');
  {
    std::ofstream o(mng.Nazwa(), std::ios::binary);
    o << bajty;
  }
  std::string pokazane;
  auto stary = ui::App().ModalHandler;
  ui::App().ModalHandler = [&, stary](ui::Form& f) {
    if (auto* d = dynamic_cast<wyniki::TFormMnoznikiGrub*>(&f)) {
      pokazane = d->EditPM.Text();
      d->SpeedButtonAnuluj.Click();
      return;
    }
    stary(f);
  };
  komunikaty.clear();
  P().Sig.Pozycja("MnoznikGrubosci")->Click();
  ASSERT_FALSE(komunikaty.empty());
  EXPECT_EQ(komunikaty[0].rfind("Zadanie zniszczone", 0), 0u) << komunikaty[0];
  EXPECT_NEAR(Liczba(pokazane), 3.0, 1e-9);
  std::ifstream i(mng.Nazwa(), std::ios::binary);
  const std::string teraz((std::istreambuf_iterator<char>(i)), std::istreambuf_iterator<char>());
  EXPECT_EQ(teraz, bajty);
}

// The transverse force qX of the element beside the middle of an edge:
// Navier's Qx within 3 % (plus 0.5 % of the value there).
TEST_F(OdczytyPowierzchni, PlateTransverseForceReadOutFollowsNavier) {
  Otworz();
  MenuW(false);
  wyniki::Wyniki& w = wyniki::Stan();
  okno->SpeedButtonTnace.Click();
  okno->Warianty->CharakterWar.Click();
  ASSERT_TRUE(w.Warstwa.SilyPoprzeczne);
  P().Tnace.Pozycja("qXT")->Click();
  P().Tnace.Pozycja("OdczytT")->Click();
  Rysunek().Clear();
  Wybierz(ElementW(w, 0.25, 2.75));
  const double qx = QxNaviera(0.25, 2.75);
  EXPECT_NEAR(Wartosc("qX=", "kN/m"), qx, 0.035 * std::fabs(qx)) << Rysunek().Listing().substr(0, 4000);
}

// A wall column 1 m wide, 4 m high, 0.25 m thick under its own weight
// (γ = 24 kN/m³): the membrane force of the lowest left element is
// ny = −γ (H − 0.5) t = −21 kN/m, and nx = 0.
TEST_F(OdczytyPowierzchni, WallMembraneForceReadOutIsTheWeightAbove) {
  TarczaPodCiezarem(1, 4, 0.25, 24, 2, 4);
  ASSERT_NO_FATAL_FAILURE(Licz());
  Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  if (!okno->SpeedButtonMenu.Down()) okno->SpeedButtonMenu.Click();
  okno->SpeedButtonTnace.Click();
  okno->Warianty->CharakterWar.Click();
  ASSERT_TRUE(w.Warstwa.SilyTarczowe);
  P().Tar.Pozycja("nyTar")->Click();
  // With "M" down the dialog asks first, ny ticked from the menu.
  dialog = [](ui::Form& f) {
    auto& d = dynamic_cast<wyniki::TFormOdczytMom&>(f);
    EXPECT_EQ(d.Caption(), "Odczyt sił tarczowych");
    EXPECT_EQ(d.CheckBoxMY.Caption(), "ny`");
    EXPECT_TRUE(d.CheckBoxMY.Checked());
    EXPECT_FALSE(d.CheckBoxMX.Checked());
    d.ButtonOK.Click();
  };
  P().Tar.Pozycja("OdczytTar")->Click();
  EXPECT_EQ(dialogi, 1);
  Rysunek().Clear();
  Wybierz(ElementW(w, 0.25, 0.5));
  EXPECT_NEAR(Wartosc("nY=", "kN/m"), -21, 0.05) << Rysunek().Listing().substr(0, 4000);
}

// "Pełna lista" of the membrane-force read-out on the wall column under its
// weight (variant 1) and under half of it (variant 2): at the lowest left
// element ny = −γ (H − 0.5) t = −21 kN/m and −10.5 kN/m, nx = 0; one place
// gives one block without a closing line; OK removes the place.
TEST_F(OdczytyPowierzchni, FullMembraneListGivesEachVariantsWeightAbove) {
  TarczaPodCiezarem(1, 4, 0.25, 24, 2, 4);
  DwaWarianty(1, {1, 1, 1}, {1, 1, 1});
  ASSERT_NO_FATAL_FAILURE(Licz());
  Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(w.LiczbaWariantow(), 2);
  // Lists with three decimals.
  w.NaglowekZadania.MiejscaListy = 3;
  MenuW(true);
  okno->SpeedButtonTnace.Click();
  okno->Warianty->CharakterWar.Click();
  ASSERT_TRUE(w.Warstwa.SilyTarczowe);
  dialog = [](ui::Form& f) {
    auto& d = dynamic_cast<wyniki::TFormOdczytMom&>(f);
    ASSERT_TRUE(d.RadioButtonPelnaLista.Visible());
    d.CheckBoxMX.SetChecked(true);
    d.CheckBoxMY.SetChecked(true);
    d.RadioButtonPelnaLista.SetChecked(true);
    d.RadioButtonChar.SetChecked(true);
    d.ButtonOK.Click();
  };
  ChwytajListy();
  P().Tar.Pozycja("OdczytTar")->Click();
  ASSERT_EQ(dialogi, 1);
  Wybierz(ElementW(w, 0.25, 0.5));
  EXPECT_EQ(tytul, "Lista sił tarczowych [kN/m] (char.)");
  EXPECT_EQ(naglowki, (std::vector<std::string>{" Ne", " Nr", " nx`", " ny`", " Atrybut"}));
  ASSERT_EQ(wiersze.size(), 2u);
  const double ny[2] = {-21, -10.5};
  for (std::size_t v = 0; v < 2; ++v) {
    ASSERT_EQ(wiersze[v].size(), 5u) << v;
    EXPECT_EQ(wiersze[v][1], std::to_string(v + 1));
    EXPECT_NEAR(Liczba(wiersze[v][2]), 0, 0.01) << v;
    EXPECT_NEAR(Liczba(wiersze[v][3]), ny[v], 0.01) << v;
  }
  EXPECT_EQ(Miejsca(wyniki::kOdczytSilTarczowych), 0);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// "Pełny odczyt" of the membrane forces of the envelope on the wall column:
// its weight permanent (ny = −21 kN/m at the lowest left element), half of
// it variable (−10.5 kN/m). Summed characteristic envelope: ny is largest
// without the variable case (−21) and least with it (−31.5); nx stays 0
// in both states. Three lines per element (a wall), the dash line after
// them; OK removes the place.
TEST_F(OdczytyPowierzchni, FullMaxMinMembraneReadOutGivesTheStatesOfTheExtremes) {
  ASSERT_NO_FATAL_FAILURE(ObwiedniaTarczy());
  wyniki::Wyniki& w = wyniki::Stan();
  dialog = [](ui::Form& f) {
    auto& d = dynamic_cast<wyniki::TFormOdczytMom&>(f);
    ASSERT_TRUE(d.RadioButtonPelnyOdczyt.Visible());
    d.RadioButtonPelnyOdczyt.Click();
    d.ButtonOK.Click();
  };
  ChwytajListy();
  P().Tar.Pozycja("OdczytTar")->Click();
  ASSERT_EQ(dialogi, 1);
  Wybierz(ElementW(w, 0.25, 0.5));
  EXPECT_EQ(tytul, "Pełny odczyt sił tarczowych [kN/m] (Max/Min)");
  EXPECT_TRUE(dwieListy);
  EXPECT_EQ(naglowki, (std::vector<std::string>{" Ne", "    Wg", "nx`", "ny`", "nx`y` "}));
  ASSERT_EQ(wiersze.size(), 4u);
  ASSERT_EQ(wierszeMin.size(), 4u);
  EXPECT_EQ(wiersze[3], std::vector<std::string>{std::string(24, '-')});
  // The line led by ny: the element's number only on the first line.
  const std::vector<std::string>&a = wiersze[1], &b = wierszeMin[1];
  ASSERT_EQ(a.size(), 4u);
  ASSERT_EQ(b.size(), 4u);
  EXPECT_EQ(a[0], "ny`");
  EXPECT_NEAR(Liczba(a[1]), 0, 0.01);
  EXPECT_NEAR(Liczba(a[2]), -21, 0.01);
  EXPECT_NEAR(Liczba(b[1]), 0, 0.01);
  EXPECT_NEAR(Liczba(b[2]), -31.5, 0.01);
  EXPECT_EQ(wiersze[0].front(), std::to_string(ElementW(w, 0.25, 0.5)));
  EXPECT_EQ(Miejsca(wyniki::kOdczytSilTarczowych), 0);
  // Both cases carry the weight: the envelope says so, and nothing else.
  for (const std::string& k : komunikaty) EXPECT_EQ(k, "Ciężar własny uwzględniony");
}

// "Składniki obwiedni" of ny on the wall column under its weight
// (permanent, ny = −21 kN/m at the lowest left element) and half of it
// (variable, −10.5 kN/m), summed characteristic envelope by the factors
// 1.0: the window offers ny alone (no " Dla "); the maximum is the weight
// alone, the minimum both cases with their sum −31.5 kN/m.
TEST_F(OdczytyPowierzchni, EnvelopeComponentsOfMembraneForceAreTheCasesOfEachExtreme) {
  ASSERT_NO_FATAL_FAILURE(ObwiedniaTarczy());
  wyniki::Wyniki& w = wyniki::Stan();
  P().Tar.Pozycja("nyTar")->Click();
  dialog = [](ui::Form& f) {
    auto& d = dynamic_cast<wyniki::TFormOdczytMom&>(f);
    d.CheckBoxMX.SetChecked(false);
    d.CheckBoxMY.SetChecked(true);
    d.CheckBoxMS.SetChecked(false);
    ASSERT_TRUE(d.RadioButtonZmienne.Visible());
    d.RadioButtonZmienne.Click();
    d.ButtonOK.Click();
  };
  bool dla = true;
  ChwytajListyWartosci(dla);
  P().Tar.Pozycja("OdczytTar")->Click();
  ASSERT_EQ(dialogi, 1);
  Wybierz(ElementW(w, 0.25, 0.5));
  ASSERT_EQ(oknaSkladnikow, 1) << (komunikaty.empty() ? "" : komunikaty.front());
  EXPECT_EQ(skladoweObwiedni, (std::vector<std::string>{"ny`"}));
  EXPECT_FALSE(dla);
  const auto& listy = listySkladnikow;
  ASSERT_EQ(listy.size(), 2u);
  EXPECT_EQ(listy[0].tytul, "Sily tarczowe [kN/m] dla MAX");
  const auto& mx = listy[0].wiersze;
  ASSERT_EQ(mx.size(), 1u);
  ASSERT_EQ(mx[0].size(), 5u);
  EXPECT_EQ(mx[0][0], "1");
  EXPECT_NEAR(Liczba(mx[0][1]), -21, 0.01);
  EXPECT_EQ(listy[1].tytul, "Sily tarczowe [kN/m] dla MIN");
  const auto& mn = listy[1].wiersze;
  ASSERT_EQ(mn.size(), 3u);
  ASSERT_EQ(mn[1].size(), 5u);
  EXPECT_EQ(mn[0][0], "1");
  EXPECT_EQ(mn[1][0], "2");
  EXPECT_NEAR(Liczba(mn[1][1]), -10.5, 0.01);
  EXPECT_EQ(mn[1][4], "Zmienny");
  ASSERT_GE(mn[2].size(), 2u);
  EXPECT_EQ(mn[2][0], "Suma:");
  EXPECT_NEAR(Liczba(mn[2][1]), -31.5, 0.01);
}

// One side of "Lista wartości" of the envelope's components: `sam` the
// value of the permanent case alone (one line, no sum), or with the
// variable case at half of it the two lines and their sum 1.5 `sam`; the
// tolerance `tol` of the mesh against the closed form.
void StronaSkladnikow(const std::vector<std::vector<std::string>>& l, bool obaPrzypadki, double sam, double tol) {
  ASSERT_FALSE(l.empty());
  ASSERT_GE(l[0].size(), 2u);
  EXPECT_EQ(l[0][0], "1");
  EXPECT_NEAR(Liczba(l[0][1]), sam, tol);
  if (!obaPrzypadki) {
    EXPECT_EQ(l.size(), 1u);
    return;
  }
  ASSERT_EQ(l.size(), 3u);
  ASSERT_GE(l[1].size(), 2u);
  EXPECT_EQ(l[1][0], "2");
  EXPECT_NEAR(Liczba(l[1][1]), sam / 2, tol / 2);
  ASSERT_GE(l[2].size(), 2u);
  EXPECT_EQ(l[2][0], "Suma:");
  EXPECT_NEAR(Liczba(l[2][1]), 1.5 * sam, 1.5 * tol);
}

// "Składniki obwiedni" of the transverse force qX beside the middle of the
// left edge: Navier's Qx of the weight (3.5 %) is the permanent case's,
// the variable case gives half of it; the side of Qx's sign sums both
// (1.5 Qx), the other is the permanent case alone. Read as the shear
// stress (no component button: the window explains tau), tau =
// max(|Qx|, |Qy|) / t is positive: its maximum sums both.
TEST_F(OdczytyPowierzchni, EnvelopeComponentsOfTransverseForceAndShearStressAreTheCasesOfEachExtreme) {
  ASSERT_NO_FATAL_FAILURE(ObwiedniaPlyty(true));
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Warstwa.SilyPoprzeczne);
  const double x = 0.25, y = 2.75, qx = QxNaviera(x, y);
  const double tau = std::max(std::fabs(qx), std::fabs(QxNaviera(y, x))) / kH / 1000;
  struct Przypadek {
    bool naprezenie;
    std::vector<std::string> skladowe;
    std::string max, min;
    double sam;
  };
  for (const Przypadek& c : {Przypadek{false, {"qX"}, "Siły poprzeczne [kN/m]MAX", "Siły poprzeczne [kN/m]MIN", qx},
                             Przypadek{true, {}, "Naprężenia tnące [MPa]MAX", "Naprężenia tnące [MPa]MIN", tau}}) {
    SCOPED_TRACE(c.naprezenie ? "tau" : "qX");
    listySkladnikow.clear();
    oknaSkladnikow = 0;
    dialog = [&c](ui::Form& f) {
      auto& d = dynamic_cast<wyniki::TFormOdczytTna&>(f);
      (c.naprezenie ? d.RadioButtonT : d.RadioButtonX).Click();
      ASSERT_TRUE(d.RadioButtonObw.Visible());
      d.RadioButtonObw.Click();
      d.ButtonOK.Click();
    };
    bool dla = true;
    ChwytajListyWartosci(dla);
    P().Tnace.Pozycja("OdczytT")->Click();
    Wybierz(ElementW(w, x, y));
    ASSERT_EQ(oknaSkladnikow, 1) << (komunikaty.empty() ? "" : komunikaty.front());
    EXPECT_EQ(skladoweObwiedni, c.skladowe);
    EXPECT_FALSE(dla);
    ASSERT_EQ(listySkladnikow.size(), 2u);
    EXPECT_EQ(listySkladnikow[0].tytul, c.max);
    EXPECT_EQ(listySkladnikow[1].tytul, c.min);
    const bool dodatnia = c.sam > 0;
    const double tol = 0.035 * std::fabs(c.sam);
    StronaSkladnikow(listySkladnikow[0].wiersze, dodatnia, c.sam, tol);
    StronaSkladnikow(listySkladnikow[1].wiersze, !dodatnia, c.sam, tol);
  }
}

// "Składniki obwiedni" of the transverse node force "T" at a corner of a
// plate of one element a × a resting on its four corners: by symmetry and
// equilibrium each corner carries a quarter of the weight, q·a²/4, and
// under the variable case a quarter of its half; the side of the force's
// sign sums both (1.5 q·a²/4), the other is the weight alone.
TEST_F(OdczytyPowierzchni, EnvelopeComponentsOfTheNodeForceAtACornerAreAQuarterOfEachLoad) {
  ASSERT_NO_FATAL_FAILURE(ObwiedniaPlyty(true, 1));
  ASSERT_TRUE(wyniki::Stan().Warstwa.SilyPoprzeczne);
  dialog = [](ui::Form& f) {
    auto& d = dynamic_cast<wyniki::TFormOdczytTna&>(f);
    ASSERT_TRUE(d.RadioButtonS.Visible());
    d.RadioButtonS.Click();
    ASSERT_TRUE(d.RadioButtonObw.Visible());
    d.RadioButtonObw.Click();
    d.ButtonOK.Click();
  };
  bool dla = true;
  ChwytajListyWartosci(dla);
  P().Tnace.Pozycja("OdczytT")->Click();
  ASSERT_EQ(dialogi, 1);
  OknoWezlow(1, 1);
  ASSERT_EQ(oknaSkladnikow, 1) << (komunikaty.empty() ? "" : komunikaty.front());
  EXPECT_EQ(skladoweObwiedni, std::vector<std::string>{"T"});
  EXPECT_FALSE(dla);
  ASSERT_EQ(listySkladnikow.size(), 2u);
  EXPECT_EQ(listySkladnikow[0].tytul, "Siły węzłoweMAX");
  EXPECT_EQ(listySkladnikow[1].tytul, "Siły węzłoweMIN");
  const double cwierc = kQ * kA * kA / 4;
  const auto& mx = listySkladnikow[0].wiersze;
  const auto& mn = listySkladnikow[1].wiersze;
  const bool dodatnia = mx.size() == 3u;
  const double sam = dodatnia ? cwierc : -cwierc;
  StronaSkladnikow(mx, dodatnia, sam, 0.005 * cwierc);
  StronaSkladnikow(mn, !dodatnia, sam, 0.005 * cwierc);
}

// "Składniki obwiedni" of the bottom-face stress sigX of the centre
// element: 6 Mx / h² with Navier's Mx (3 %) of the weight, positive, so
// the maximum sums both cases (1.5 times) and the minimum is the weight
// alone; a plate offers no sigZ, and with sigX alone no " Dla ".
TEST_F(OdczytyPowierzchni, EnvelopeComponentsOfFaceStressAreTheCasesOfEachExtreme) {
  ASSERT_NO_FATAL_FAILURE(ObwiedniaPlyty(false));
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Warstwa.NaprezeniaPowierzchni);
  P().Sig.Pozycja("DolPlyty")->Click();
  dialog = [](ui::Form& f) {
    auto& d = dynamic_cast<wyniki::TFormOdczytSig&>(f);
    for (ui::CheckBox* b : {&d.CheckBoxSX, &d.CheckBoxSY, &d.CheckBoxSZ, &d.CheckBoxTXY, &d.CheckBoxS1, &d.CheckBoxS2,
                            &d.CheckBoxAlfa, &d.CheckBoxTMax, &d.CheckBoxReduk, &d.CheckBoxTGruntu, &d.CheckBoxPGruntu})
      b->SetChecked(false);
    d.CheckBoxSX.SetChecked(true);
    d.CheckBoxSZ.SetChecked(true);
    d.RadioButtonElem.SetChecked(true);
    ASSERT_TRUE(d.RadioButtonZmienne.Visible());
    d.RadioButtonZmienne.Click();
    d.ButtonOK.Click();
  };
  bool dla = true;
  ChwytajListyWartosci(dla);
  P().Sig.Pozycja("OdczytSig")->Click();
  Wybierz(ElementW(w, 2.75, 2.75));
  ASSERT_EQ(oknaSkladnikow, 1) << (komunikaty.empty() ? "" : komunikaty.front());
  EXPECT_EQ(skladoweObwiedni, (std::vector<std::string>{"sigX"}));
  EXPECT_FALSE(dla);
  ASSERT_EQ(listySkladnikow.size(), 2u);
  EXPECT_EQ(listySkladnikow[0].tytul, "Naprężenia [MPa] dla MAX");
  EXPECT_EQ(listySkladnikow[1].tytul, "Naprężenia [MPa] dla MIN");
  const double sx = 6 * Navier(2.75, 2.75).Mx / (kH * kH) / 1000;
  StronaSkladnikow(listySkladnikow[0].wiersze, true, sx, 0.03 * sx);
  StronaSkladnikow(listySkladnikow[1].wiersze, false, sx, 0.03 * sx);
}

// "Pełna lista" of the transverse-force read-out on the simply supported
// plate under q (variant 1) and q/2 (variant 2): qX of the element beside
// the middle of an edge by Navier's series (3.5 %), in design values each
// variant by its own (+) factor (1.1 and 1.3) alone, the dynamic factors
// (1.5 and 2) left out though "Wsp.dynamiczny" is ticked.
TEST_F(OdczytyPowierzchni, FullTransverseListTakesThePlusFactorWithoutTheDynamicOne) {
  ASSERT_NO_FATAL_FAILURE(PlytaZDwomaWariantami(3));
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_TRUE(w.Warstwa.SilyPoprzeczne);
  okno->Warianty->ObliczenWar.Click();
  ASSERT_TRUE(okno->Warianty->WspDynamiczny.Visible());
  okno->Warianty->WspDynamiczny.Click();
  ASSERT_TRUE(w.Menu.WspDynamiczny && w.Menu.WgPNB);
  dialog = [](ui::Form& f) {
    auto& d = dynamic_cast<wyniki::TFormOdczytTna&>(f);
    ASSERT_TRUE(d.RadioButtonLista.Visible());
    d.RadioButtonX.SetChecked(true);
    d.RadioButtonLista.SetChecked(true);
    d.RadioButtonObl.SetChecked(true);
    d.ButtonOK.Click();
  };
  ChwytajListy();
  P().Tnace.Pozycja("OdczytT")->Click();
  ASSERT_EQ(dialogi, 1);
  Wybierz(ElementW(w, 0.25, 2.75));
  EXPECT_EQ(tytul, "Lista sił poprzecznych [kN/m]  (obl.*dyn.)");
  EXPECT_EQ(naglowki, (std::vector<std::string>{" Ne", " Nr", " qX", " Atrybut"}));
  ASSERT_EQ(wiersze.size(), 2u);
  const double qx = QxNaviera(0.25, 2.75);
  const double f[2] = {1.1, 1.3 / 2};
  for (std::size_t v = 0; v < 2; ++v) {
    ASSERT_EQ(wiersze[v].size(), 4u) << v;
    EXPECT_EQ(wiersze[v][1], std::to_string(v + 1));
    EXPECT_NEAR(Liczba(wiersze[v][2]), f[v] * qx, 0.035 * std::fabs(f[v] * qx)) << v;
  }
  EXPECT_NEAR(Liczba(wiersze[1][2]) / Liczba(wiersze[0][2]), f[1] / f[0], 0.005);
  EXPECT_EQ(Miejsca(wyniki::kOdczytSilPoprzecznych), 0);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// The wall column under its weight (variant 1) and half of it (variant 2)
// with the factors (+) 1.2, (−) 0.9, dynamic 1.5 and 1.5, 1.1, 2: at the
// lowest left element σy = −γ (H − 0.5) = −0.084 MPa and σx = 0 (ν = 0),
// so σ2 = σy and τmax = |σy|/2. In design values the stress list takes
// each variant's (−) factor of its compressed value and no dynamic factor.
class ListyTarczyZMnoznikami : public OdczytyPowierzchni {
 protected:
  void Przygotuj() {
    TarczaPodCiezarem(1, 4, 0.25, 24, 2, 4);
    DwaWarianty(1, {1.2f, 0.9f, 1.5f}, {1.5f, 1.1f, 2});
    ASSERT_NO_FATAL_FAILURE(Licz());
    Otworz(false);
    wyniki::Wyniki& w = wyniki::Stan();
    ASSERT_EQ(w.LiczbaWariantow(), 2);
    w.NaglowekZadania.MiejscaListy = 7;
    MenuW(true);
    okno->Warianty->ObliczenWar.Click();
    ASSERT_TRUE(okno->Warianty->WspDynamiczny.Visible());
    okno->Warianty->WspDynamiczny.Click();
    ASSERT_TRUE(w.Menu.WspDynamiczny && w.Menu.WgPNB);
    ChwytajListy();
  }
  // The design value of the compressed x of variant v (1-based).
  static double Obl(int v, double x) { return v == 1 ? 0.9 * x : 1.1 * x / 2; }
};

TEST_F(ListyTarczyZMnoznikami, FullStressListTakesTheMinusFactorWithoutTheDynamicOne) {
  ASSERT_NO_FATAL_FAILURE(Przygotuj());
  wyniki::Wyniki& w = wyniki::Stan();
  okno->SpeedButtonNaprezenia.Click();
  ASSERT_TRUE(w.Warstwa.NaprezeniaPowierzchni);
  dialog = [](ui::Form& f) {
    auto& d = dynamic_cast<wyniki::TFormOdczytSig&>(f);
    ASSERT_TRUE(d.RadioButtonPelnaL.Visible());
    for (ui::CheckBox* c : {&d.CheckBoxSX, &d.CheckBoxSY, &d.CheckBoxS2, &d.CheckBoxTMax}) c->SetChecked(true);
    for (ui::CheckBox* c : {&d.CheckBoxSZ, &d.CheckBoxTXY, &d.CheckBoxS1, &d.CheckBoxAlfa, &d.CheckBoxReduk})
      c->SetChecked(false);
    d.RadioButtonPelnaL.SetChecked(true);
    d.RadioButtonObl.SetChecked(true);
    d.ButtonOK.Click();
  };
  P().Sig.Pozycja("OdczytSig")->Click();
  ASSERT_EQ(dialogi, 1);
  Wybierz(ElementW(w, 0.25, 0.5));
  EXPECT_EQ(tytul, "Lista naprężeń [MPa] (obl.*dyn.)");
  EXPECT_EQ(naglowki, (std::vector<std::string>{" Ne", " Nr", " sigX", " sigY", " sig2", " tMax", " Atrybut"}));
  ASSERT_EQ(wiersze.size(), 2u);
  for (int v = 1; v <= 2; ++v) {
    SCOPED_TRACE(v);
    const auto& r = wiersze[static_cast<std::size_t>(v - 1)];
    ASSERT_EQ(r.size(), 7u);
    const double sy = Obl(v, -0.084);
    EXPECT_NEAR(Liczba(r[2]), 0, 1e-4);
    EXPECT_NEAR(Liczba(r[3]), sy, 1e-4);
    EXPECT_NEAR(Liczba(r[4]), sy, 1e-4);
    EXPECT_NEAR(Liczba(r[5]), -sy / 2, 1e-4);
  }
  EXPECT_EQ(Miejsca(wyniki::kOdczytNaprezenPlaskich), 0);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// With "M" down the stress read-out asks its dialog before the pick: a
// cancelled dialog ends the command (no pick, the result buttons back, no
// place); an answered one reads what it chose, here σy alone in the
// element axes: at the centre of the bottom face 6 My / h² with Navier's My
// (3 %, the mesh's accuracy).
TEST_F(OdczytyPowierzchni, StressReadOutWithFullMenuAsksItsDialogFirst) {
  Otworz();
  MenuW(true);
  wyniki::Wyniki& w = wyniki::Stan();
  okno->SpeedButtonNaprezenia.Click();
  okno->Warianty->CharakterWar.Click();
  P().Sig.Pozycja("DolPlyty")->Click();
  P().Sig.Pozycja("OdczytSig")->Click();
  ASSERT_EQ(dialogi, 1);
  EXPECT_FALSE(w.Listy.TrwaOdczytPowierzchni);
  EXPECT_FALSE(w.Rysunek.WyborWToku);
  EXPECT_TRUE(okno->SpeedButtonNaprezenia.Enabled());
  Wybierz(ElementW(w, 2.75, 2.75));
  EXPECT_EQ(Miejsca(wyniki::kOdczytNaprezenPlaskich), 0);

  dialog = [](ui::Form& f) {
    auto& d = dynamic_cast<wyniki::TFormOdczytSig&>(f);
    EXPECT_EQ(d.Caption(), "Odczyt naprężeń");
    for (ui::CheckBox* b : {&d.CheckBoxSX, &d.CheckBoxSY, &d.CheckBoxSZ, &d.CheckBoxTXY, &d.CheckBoxS1, &d.CheckBoxS2,
                            &d.CheckBoxAlfa, &d.CheckBoxTMax, &d.CheckBoxReduk, &d.CheckBoxTGruntu, &d.CheckBoxPGruntu})
      b->SetChecked(false);
    d.CheckBoxSY.SetChecked(true);
    d.RadioButtonElem.SetChecked(true);
    d.ButtonOK.Click();
  };
  P().Sig.Pozycja("OdczytSig")->Click();
  ASSERT_EQ(dialogi, 2);
  EXPECT_EQ(w.Listy.TrwaOdczytPowierzchni, wyniki::kOdczytNaprezenPlaskich);
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Odczyt naprężeń - wybierz miejsce");
  Rysunek().Clear();
  Wybierz(ElementW(w, 2.75, 2.75));
  EXPECT_EQ(Miejsca(wyniki::kOdczytNaprezenPlaskich), 1);
  const double sy = 6 * Navier(2.75, 2.75).My / (kH * kH) / 1000;
  EXPECT_NEAR(Wartosc("sigY=", "MPa"), sy, 0.03 * sy) << Rysunek().Listing().substr(0, 4000);
  EXPECT_TRUE(std::isnan(Wartosc("sigX=", "MPa")));
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// The transverse read-out with "Siły" (node forces) picks nodes. At a node
// the element's stored transverse force is its stiffness force less its
// share of the load, so the sum over the elements meeting at a free node
// is 0 and at a supported node it is the support's reaction: the red
// "Suma:" over every node of the plate carries the whole load
// q a² = 10 · 36 = 360 kN (0.5 %).
TEST_F(OdczytyPowierzchni, TransverseNodeForcesSumToTheLoadAtTheSupports) {
  Otworz();
  MenuW(true);
  wyniki::Wyniki& w = wyniki::Stan();
  okno->SpeedButtonTnace.Click();
  okno->Warianty->CharakterWar.Click();
  dialog = [](ui::Form& f) {
    auto& d = dynamic_cast<wyniki::TFormOdczytTna&>(f);
    EXPECT_EQ(d.Caption(), "Odczyt sił poprzecznych");
    ASSERT_TRUE(d.RadioButtonS.Visible()) << "a plate offers the node forces";
    EXPECT_FALSE(d.CheckBoxOdl.Visible());
    d.RadioButtonS.Click();
    d.ButtonOK.Click();
  };
  P().Tnace.Pozycja("OdczytT")->Click();
  ASSERT_EQ(dialogi, 1);
  EXPECT_EQ(w.Listy.OpcjeOdczytuPoprzecznych.Pole(18), 1);
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Odczyt sił poprzecznych - wybierz miejsce");
  Rysunek().Clear();
  okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, 1, 1);
  okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, okno->PaintBoxSzkic.Width() - 1, okno->PaintBoxSzkic.Height() - 1);
  EXPECT_FALSE(w.Listy.TrwaOdczytPowierzchni);
  const auto& M = w.Rysunek.MiejscaOdczytu;
  EXPECT_EQ(Miejsca(wyniki::kOdczytSilPoprzecznych), (kN + 1) * (kN + 1));
  EXPECT_TRUE(std::all_of(M.begin(), M.end(), [](const auto& m) { return m.Wezel > 0 && m.Element == 0; }));

  std::set<std::string> sumy;
  int wartosci = 0;
  for (const std::string& t : Rysunek().Texts()) {
    if (t.rfind("Suma: ", 0) == 0) sumy.insert(t);
    if (t.rfind("T=", 0) == 0) ++wartosci;
  }
  EXPECT_GE(wartosci, (kN + 1) * (kN + 1));
  ASSERT_EQ(sumy.size(), 1u) << Rysunek().Listing().substr(0, 4000);
  const std::string& t = *sumy.begin();
  ASSERT_GT(t.size(), 9u);
  ASSERT_EQ(t.substr(t.size() - 3), " kN");
  EXPECT_NEAR(std::fabs(Liczba(t.substr(6, t.size() - 9))), kQ * kA * kA, 0.005 * kQ * kA * kA) << t;

  // A free node in the middle: nothing, against the 2.5 kN of load it
  // carries.
  double T = 1, B = 0;
  const int srodek = (kN / 2) * (kN + 1) + kN / 2 + 1;
  ASSERT_TRUE(wyniki::SumujSilyWezlowe(w, srodek, T, B));
  EXPECT_NEAR(T, 0, 0.01 * kQ * 0.25);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// "Siły" then "Pełna lista" in the read-out dialog: the full list of the
// node forces at every node of a window over the whole plate. Each
// variant's node forces sum to its load: q·a² under the whole weight and
// half of it under the half (the supports carry it all; the free nodes
// carry nothing).
TEST_F(OdczytyPowierzchni, FullNodeForceListSumsEachVariantsLoad) {
  ASSERT_NO_FATAL_FAILURE(PlytaZDwomaWariantami(4));
  okno->Warianty->CharakterWar.Click();
  dialog = [](ui::Form& f) {
    auto& d = dynamic_cast<wyniki::TFormOdczytTna&>(f);
    ASSERT_TRUE(d.RadioButtonS.Visible() && d.RadioButtonLista.Visible());
    // "Siły" unticks "Pełna lista"; ticking it again keeps "Siły".
    d.RadioButtonLista.Click();
    d.RadioButtonS.Click();
    EXPECT_FALSE(d.RadioButtonLista.Checked());
    d.RadioButtonLista.Click();
    EXPECT_TRUE(d.RadioButtonS.Checked() && d.RadioButtonLista.Checked());
    d.ButtonOK.Click();
  };
  ChwytajListy();
  P().Tnace.Pozycja("OdczytT")->Click();
  ASSERT_EQ(dialogi, 1);
  okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, 1, 1);
  okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, okno->PaintBoxSzkic.Width() - 1, okno->PaintBoxSzkic.Height() - 1);
  EXPECT_EQ(tytul.rfind("Lista sił węzłowych", 0), 0u) << tytul;
  ASSERT_GE(naglowki.size(), 3u);
  EXPECT_EQ(naglowki[0], " Nw");
  EXPECT_EQ(naglowki[2], " T[kN]");
  double suma[2] = {0, 0};
  int linie[2] = {0, 0};
  for (const auto& r : wiersze) {
    if (r.size() < 3 || (r[1] != "1" && r[1] != "2")) continue;
    const int v = r[1] == "1" ? 0 : 1;
    suma[v] += Liczba(r[2]);
    ++linie[v];
  }
  EXPECT_EQ(linie[0], (kN + 1) * (kN + 1));
  EXPECT_EQ(linie[1], (kN + 1) * (kN + 1));
  const double Q = kQ * kA * kA;
  EXPECT_NEAR(std::fabs(suma[0]), Q, 0.01 * Q);
  EXPECT_NEAR(std::fabs(suma[1]), Q / 2, 0.01 * Q);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

}  // namespace
}  // namespace qd6::droga

namespace qd6::droga {
namespace {

// "Rysuj układ wsp." of the plate read-outs draws, at the picked element's
// centre, the axes the values are read in: arrows of 28 pixels in the
// colour chosen in the dialog. With the angle 30° typed in the moment and
// stress dialogs they are x` = cos 30° X + sin 30° Y and y` = −sin 30° X +
// cos 30° Y of the plate's plane, the label led by the angle; read in the
// plate's axes ("główny XY") they lie along X and Y. The screen directions
// of X and Y are read from the nodes' screen points.
TEST_F(OdczytyPowierzchni, DrawnAxesOfTheReadOutFollowTheDialogsAngle) {
  struct Przypadek {
    const char* nazwa;
    std::function<void()> warstwa;
    std::function<void(ui::Form&)> odpowiedz;
    std::function<void()> odczyt;
    ui::Color kolor;
    double kat;
    const char* litera;
    const char* pierwszaLinia;  // the label's first line ("" none)
  };
  const ui::Color szary = ui::RGB(128, 128, 128);
  const std::vector<Przypadek> przypadki = {
      {"moments at 30°", [this] { okno->SpeedButtonMomenty.Click(); },
       [](ui::Form& f) {
         auto& d = dynamic_cast<wyniki::TFormOdczytMom&>(f);
         d.CheckBoxMX.SetChecked(true);
         d.RadioButtonKat.Click();
         d.EditKat.SetText("30");
         d.CheckBoxUklad.SetChecked(true);
         d.RadioButtonSzary.SetChecked(true);
         d.ButtonOK.Click();
       },
       [this] { P().Mom.Pozycja("OdczytMom")->Click(); }, szary, 30, "x`", "Kąt=30°"},
      {"stresses at 30°", [this] { okno->SpeedButtonNaprezenia.Click(); },
       [](ui::Form& f) {
         auto& d = dynamic_cast<wyniki::TFormOdczytSig&>(f);
         d.CheckBoxSX.SetChecked(true);
         d.RadioButtonKat.Click();
         d.EditKat.SetText("30");
         d.CheckBoxUklad.SetChecked(true);
         d.RadioButtonBialy.SetChecked(true);
         d.ButtonOK.Click();
       },
       [this] { P().Sig.Pozycja("OdczytSig")->Click(); }, ui::clWhite, 30, "x`", "30°"},
      {"moments in the plate's axes", [this] { okno->SpeedButtonMomenty.Click(); },
       [](ui::Form& f) {
         auto& d = dynamic_cast<wyniki::TFormOdczytMom&>(f);
         d.CheckBoxMX.SetChecked(true);
         d.RadioButtonElem.Click();
         d.CheckBoxUklad.SetChecked(true);
         d.RadioButtonCzarny.SetChecked(true);
         d.ButtonOK.Click();
       },
       [this] { P().Mom.Pozycja("OdczytMom")->Click(); }, ui::clBlack, 0, "y`", ""},
  };
  Otworz();
  MenuW(true);
  wyniki::Wyniki& w = wyniki::Stan();
  const int e = ElementW(w, 2.75, 2.75);
  for (const Przypadek& p : przypadki) {
    SCOPED_TRACE(p.nazwa);
    p.warstwa();
    okno->Warianty->CharakterWar.Click();
    w.Rysunek.MiejscaOdczytu.clear();
    dialog = p.odpowiedz;
    p.odczyt();
    Rysunek().Clear();
    Wybierz(e);
    // The screen directions of the plate's X and Y, and the expected ends
    // of the two shafts from the centre.
    const ui::TPoint O = Ekran(0, 0), X = Ekran(5, 0), Y = Ekran(0, 5);
    auto jednostkowy = [](ui::TPoint a, ui::TPoint b) {
      const double dx = b.X - a.X, dy = b.Y - a.Y, d = std::hypot(dx, dy);
      return std::array<double, 2>{dx / d, dy / d};
    };
    const auto ex = jednostkowy(O, X), ey = jednostkowy(O, Y);
    const double c = std::cos(p.kat * std::numbers::pi / 180), s = std::sin(p.kat * std::numbers::pi / 180);
    const ui::TPoint S = w.Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(e - 1));
    const std::array<double, 2> osie[2] = {{c * ex[0] + s * ey[0], c * ex[1] + s * ey[1]},
                                           {-s * ex[0] + c * ey[0], -s * ex[1] + c * ey[1]}};
    std::vector<ui::TPoint> konce;
    for (const ui::DrawOp& op : Rysunek().Ops())
      if (op.Kind == ui::DrawKind::LineTo && op.Points.size() == 2 && op.Points[0].X == S.X && op.Points[0].Y == S.Y &&
          op.Pen.Color == p.kolor)
        konce.push_back(op.Points[1]);
    for (const auto& o : osie) {
      const double x = S.X + 28 * o[0], y = S.Y + 28 * o[1];
      const bool jest = std::any_of(konce.begin(), konce.end(), [&](ui::TPoint k) {
        return std::fabs(k.X - x) <= 1.5 && std::fabs(k.Y - y) <= 1.5;
      });
      EXPECT_TRUE(jest) << "no shaft to (" << x << ", " << y << ")\n" << Rysunek().Listing().substr(0, 6000);
    }
    const auto& T = Rysunek().Texts();
    EXPECT_NE(std::find(T.begin(), T.end(), std::string(p.litera)), T.end());
    if (*p.pierwszaLinia) {
      EXPECT_NE(std::find(T.begin(), T.end(), std::string(p.pierwszaLinia)), T.end());
    }
  }
  EXPECT_EQ(dialogi, 3);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

}  // namespace
}  // namespace qd6::droga

namespace qd6::droga {
namespace {

// "Wybrane płaskie" of the icons menu (and of the full "Pokaż" menu) picks
// plane elements by a window until "Zakończ": each picked element shows
// its own axes at its centre, x` and y` of 20 pixels along the plate's X
// and Y (the element's first side runs along X), in the text colour.
TEST_F(OdczytyPowierzchni, ChosenPlaneElementsShowTheirAxesUntilTheEnd) {
  Otworz();
  wyniki::Wyniki& w = wyniki::Stan();
  MenuW(false);
  okno->SpeedButtonPokaz.Click();
  EXPECT_FALSE(okno->WybranePlaskie.Visible()) << "with the full menu only";
  MenuW(true);
  okno->SpeedButtonPokaz.Click();
  EXPECT_TRUE(okno->WybranePlaskie.Visible());
  int lewa = 0;
  for (std::size_t i = 0; i < 10; ++i) lewa += okno->StatusBar1.Panels[i].Width;
  ASSERT_EQ(okno->StatusBar1.Panels[10].Text, "Ikony");
  ui::Mouse().SetCursorPos(okno->StatusBar1.ClientToScreen({lewa + 5, 5}));
  okno->StatusBar1.Click();
  ASSERT_TRUE(okno->MenuIkon->WybranePlaskieIko.Visible());
  okno->MenuIkon->WybranePlaskieIko.Click();
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Odczyt układów współrzędnych dla płaskich");
  EXPECT_TRUE(okno->OknoWybor.Checked());
  EXPECT_TRUE(okno->SpeedButtonZakoncz.Visible());

  const int e = ElementW(w, 2.75, 2.75);
  Rysunek().Clear();
  Wybierz(e);
  EXPECT_EQ(Miejsca(wyniki::kOdczytOsiPlaskich), 1);
  EXPECT_TRUE(w.Rysunek.WyborWToku) << "the pick goes on";
  Wybierz(e);
  EXPECT_EQ(Miejsca(wyniki::kOdczytOsiPlaskich), 1) << "one place an element";

  const ui::TPoint S = w.Rysunek.SrodkiPlaskichEkranu.at(static_cast<std::size_t>(e - 1));
  const ui::TPoint O = Ekran(0, 0), X = Ekran(5, 0), Y = Ekran(0, 5);
  auto koniec = [&](ui::TPoint b) {
    const double dx = b.X - O.X, dy = b.Y - O.Y, d = std::hypot(dx, dy);
    return std::array<double, 2>{S.X + 20 * dx / d, S.Y + 20 * dy / d};
  };
  auto strzalki = [&] {
    int n = 0;
    for (const auto& k : {koniec(X), koniec(Y)})
      for (const ui::DrawOp* op : Rysunek().OfKind(ui::DrawKind::LineTo))
        if (op->Points.size() == 2 && op->Points[0].X == S.X && op->Points[0].Y == S.Y &&
            op->Pen.Color == wyniki::Kolor(w, wyniki::KolorNiebieski) && std::fabs(op->Points[1].X - k[0]) <= 1.5 &&
            std::fabs(op->Points[1].Y - k[1]) <= 1.5) {
          ++n;
          break;
        }
    return n;
  };
  EXPECT_EQ(strzalki(), 2) << Rysunek().Listing().substr(0, 4000);

  okno->SpeedButtonZakoncz.Click();
  EXPECT_FALSE(w.Rysunek.WyborWToku);
  Wybierz(ElementW(w, 0.25, 0.25));
  EXPECT_EQ(Miejsca(wyniki::kOdczytOsiPlaskich), 1) << "the end takes no more elements";
  Rysunek().Clear();
  okno->PaintBoxSzkicPaint();
  EXPECT_EQ(strzalki(), 2) << "the axes stay after the pick";
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

}  // namespace
}  // namespace qd6::droga

namespace qd6::droga {
namespace {

// A square wall 1 m a side, 0.25 m thick (E = 30000 MPa, ν = 0, no
// weight), of 4 x 4 elements, under pure shear τ = 4 MPa: the shear flow
// τ t = 1000 kN/m as node forces along its four edges (+Y on the right,
// −Y on the left, +X on the top, −X on the bottom, each node its share of
// the edge), held at its first corner along X and Y and at the next
// corner along Y. The diagonal from (0, 0) to (1, 1) is stretched; by the
// rotation rule the normal force at an angle α from X towards Y is
// n(α) = τ t sin 2α and the shear flow τ t cos 2α, the strain
// ε(α) = τ sin 2α / E and γ(α) = τ cos 2α / G with G = E / 2.
class ScinanieTarczy : public OdczytyPowierzchni {
 protected:
  static constexpr double kTau = 4, kGrubosc = 0.25, kE = 30000;
  static constexpr int kPodzial = 4;
  // `typ` 8 a wall, 10 the same square as a shell in XY (its z and
  // rotations held at every node), with no frame of its own; with
  // `odksztalcenia` solved by the iterative run that writes the strains
  // (the yield strength 10 MPa above the reduced stress √3 τ).
  void Scinana(int typ, bool odksztalcenia = false) {
    std::vector<TWezel> wezly;
    std::vector<TElementPlaski> el;
    SiatkaTarczy(1, 1, kGrubosc, 0, kPodzial, kPodzial, wezly, el);
    std::vector<TPodpora> podpory;
    const int n = kPodzial;
    for (int j = 0; j <= n; ++j)
      for (int i = 0; i <= n; ++i) {
        const int nr = j * (n + 1) + i + 1;
        std::vector<int> kier;
        if (nr == 1) kier = {0, 1};
        else if (nr == n + 1) kier = {1};
        if (typ == 10) kier.insert(kier.end(), {2, 3, 4, 5});
        if (!kier.empty()) podpory.push_back(Podpora(nr, 1, kier));
      }
    Zapisz(typ, wezly, {}, el, podpory);
    const double q = kTau * 1000 * kGrubosc * (1.0 / n);  // kN a node of an edge
    std::vector<TSilaSkupiona> sily;
    for (int j = 0; j <= n; ++j)
      for (int i = 0; i <= n; ++i) {
        double fx = 0, fy = 0;
        const double ux = i == 0 || i == n ? 0.5 : 1, uy = j == 0 || j == n ? 0.5 : 1;
        if (i == n) fy += q * uy;
        if (i == 0) fy -= q * uy;
        if (j == n) fx += q * ux;
        if (j == 0) fx -= q * ux;
        if (fx != 0 || fy != 0)
          sily.push_back(Sila(j * (n + 1) + i + 1, {static_cast<float>(fx), static_cast<float>(fy), 0}));
      }
    ASSERT_EQ(P_().SKU.ZapiszWszystkie(sily), StanPliku::Ok);
    SchematSilWezlowych("Ścinanie");
    if (odksztalcenia) {
      std::vector<TMaterial> mat;
      ASSERT_EQ(P_().MAT.CzytajWszystkie(mat), StanPliku::Ok);
      mat.at(0).TrzeciaWartosc = 10;
      ASSERT_EQ(P_().MAT.ZapiszWszystkie(mat), StanPliku::Ok);
      OpcjeObliczen(RodzajObliczenZadania::OdksztalceniaPlastyczne, 10, "0,01");
      ASSERT_NO_FATAL_FAILURE(LiczIteracyjnie(0.01));
    } else {
      ASSERT_NO_FATAL_FAILURE(Licz());
    }
    Otworz(false);
    wyniki::Stan().NaglowekZadania.MiejscaListy = 6;
    MenuW(true);
  }
  // The read-out asked through `pozycja` with the angle typed in its
  // dialog (Enter ends the field) at the element by (0.375, 0.625); the
  // label cleared first.
  template <class D>
  void CzytajPodKatem(wyniki::MenuWarstwyPlaskiej& m, const char* pozycja, int stopnie,
                      const std::function<void(D&)>& skladowe) {
    dialog = [&](ui::Form& f) {
      auto& d = dynamic_cast<D&>(f);
      if (stopnie != 0) {
        d.RadioButtonKat.Click();
        d.EditKat.SetText(std::to_string(stopnie));
        d.PressKey(&d.EditKat, 13, 0, '\r');
        ASSERT_TRUE(d.RadioButtonKat.Checked());
      } else {
        d.RadioButtonElem.Click();
      }
      skladowe(d);
      d.ButtonOK.Click();
    };
    wyniki::Stan().Rysunek.MiejscaOdczytu.clear();
    m.Pozycja(pozycja)->Click();
    Rysunek().Clear();
    Wybierz(ElementW(wyniki::Stan(), 0.375, 0.625));
  }
  static constexpr int kKaty[] = {30, 45, 120};

  // The membrane forces read at 0°, 30°, 45° and 120°: unturned nx = ny = 0
  // and nxy = τ t; turned, the rotation rule with the tension along the
  // stretched diagonal.
  void SilyPodKatami(int typ) {
    ASSERT_NO_FATAL_FAILURE(Scinana(typ));
    // A wall's membrane forces have their button; a shell's their item.
    if (typ == 8) okno->SpeedButtonTnace.Click();
    else P().TarczoweTT.Click();
    okno->Warianty->CharakterWar.Click();
    ASSERT_TRUE(wyniki::Stan().Warstwa.SilyTarczowe);
    const std::string px = typ == 8 ? "nX=" : "nx`=", py = typ == 8 ? "nY=" : "ny`=", pxy = typ == 8 ? "nXY=" : "nx`y`=";
    const double T = kTau * 1000 * kGrubosc;
    for (const int stopnie : {0, 30, 45, 120}) {
      SCOPED_TRACE(stopnie);
      CzytajPodKatem<wyniki::TFormOdczytMom>(P().Tar, "OdczytTar", stopnie, [](wyniki::TFormOdczytMom& d) {
        for (ui::CheckBox* b : {&d.CheckBoxMX, &d.CheckBoxMY, &d.CheckBoxMS}) b->SetChecked(true);
        for (ui::CheckBox* b : {&d.CheckBoxM1, &d.CheckBoxM2, &d.CheckBoxAlfa}) b->SetChecked(false);
      });
      const double a = 2 * stopnie * std::numbers::pi / 180;
      EXPECT_NEAR(Wartosc(px, "kN/m"), T * std::sin(a), 0.005 * T) << Rysunek().Listing().substr(0, 3000);
      EXPECT_NEAR(Wartosc(py, "kN/m"), -T * std::sin(a), 0.005 * T);
      EXPECT_NEAR(Wartosc(pxy, "kN/m"), T * std::cos(a), 0.005 * T);
    }
    EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  }
};

TEST_F(ScinanieTarczy, WallMembraneForcesReadAtAnAngleFollowTheRotationRule) { SilyPodKatami(8); }

// The same square as a shell without a frame of its own: its elements'
// axes lie along X and Y, the angle turns them.
TEST_F(ScinanieTarczy, ShellMembraneForcesReadAtAnAngleFollowTheRotationRule) { SilyPodKatami(10); }

// The stresses and strains of the sheared wall read at 30°, 45° and 120°:
// σ(α) = τ sin 2α, τ(α) = τ cos 2α; ε(α) = σ(α) / E, γ(α) = 2 τ cos 2α / E
// (ν = 0), in %; the principal strains ±τ / E.
TEST_F(ScinanieTarczy, StressesAndStrainsReadAtAnAngleFollowTheRotationRule) {
  ASSERT_NO_FATAL_FAILURE(Scinana(8, true));
  okno->SpeedButtonNaprezenia.Click();
  okno->Warianty->CharakterWar.Click();
  for (const int stopnie : kKaty) {
    SCOPED_TRACE(stopnie);
    CzytajPodKatem<wyniki::TFormOdczytSig>(P().Sig, "OdczytSig", stopnie, [](wyniki::TFormOdczytSig& d) {
      for (ui::CheckBox* b : {&d.CheckBoxSX, &d.CheckBoxSY, &d.CheckBoxTXY}) b->SetChecked(true);
    });
    const double a = 2 * stopnie * std::numbers::pi / 180;
    EXPECT_NEAR(Wartosc("sigx`=", "MPa"), kTau * std::sin(a), 0.005 * kTau) << Rysunek().Listing().substr(0, 3000);
    EXPECT_NEAR(Wartosc("sigy`=", "MPa"), -kTau * std::sin(a), 0.005 * kTau);
    EXPECT_NEAR(Wartosc("tx`y`=", "MPa"), kTau * std::cos(a), 0.005 * kTau);
  }
  okno->SpeedButtonEps.Click();
  okno->Warianty->CharakterWar.Click();
  ASSERT_TRUE(wyniki::Stan().Warstwa.Odksztalcenia);
  const double e = 100 * kTau / kE;  // %
  for (const int stopnie : kKaty) {
    SCOPED_TRACE(stopnie);
    CzytajPodKatem<wyniki::TFormOdczytEps>(*P().Eps, "OdczytyEps", stopnie, [](wyniki::TFormOdczytEps& d) {
      for (ui::CheckBox* b : {&d.CheckBoxX, &d.CheckBoxY, &d.CheckBoxXY, &d.CheckBox_1, &d.CheckBox_2})
        b->SetChecked(true);
    });
    const double a = 2 * stopnie * std::numbers::pi / 180;
    EXPECT_NEAR(Wartosc("eps_X=", "%"), e * std::sin(a), 0.005 * e) << Rysunek().Listing().substr(0, 3000);
    EXPECT_NEAR(Wartosc("eps_Y=", "%"), -e * std::sin(a), 0.005 * e);
    EXPECT_NEAR(Wartosc("gamXY=", "%"), 2 * e * std::cos(a), 0.01 * e);
    // Pure shear: the principal strains are ±γ/2 = ±τ/E at every angle.
    EXPECT_NEAR(Wartosc("eps_1=", "%"), e, 0.005 * e);
    EXPECT_NEAR(Wartosc("eps_2=", "%"), -e, 0.005 * e);
  }
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// The sheared square as a shell with its strains, in the common system of
// the nodes (0, 0), (2, 1) and (0, 1) of the mesh clicked after "Wspólny
// układ" of the strain menu: its x axis lies along (2, 1)/√5. At the
// element about (0.375, 0.625) the strains are the element's own of
// Test.EPS turned by hand, ex` = ex c² + ey s² + γ s c, ey` = ex s² + ey c²
// − γ s c, γ` = 2 (ey − ex) s c + γ (c² − s²) with c = 2/√5, s = 1/√5
// (γ the engineering shear strain); for the pure shear γ = 2e (e = 100 τ/E
// %, ν = 0) that is ex` = 0,8 e, ey` = −0,8 e, γ` = 1,2 e. The item is
// ticked when the menu opens with the system; clicked again it removes
// the system and the element's own strains come back.
TEST_F(ScinanieTarczy, ShellStrainsTurnIntoTheCommonSystemOfTheStrainMenu) {
  ASSERT_NO_FATAL_FAILURE(Scinana(10, true));
  wyniki::Wyniki& w = wyniki::Stan();
  TFormWyniki& f = *okno;
  ASSERT_TRUE(f.SpeedButtonEps.Visible());
  f.SpeedButtonEps.Click();
  ASSERT_TRUE(w.Warstwa.Odksztalcenia);
  ui::MenuItem& u = *P().Eps->Pozycja("WspolnyUkladEps");
  EXPECT_TRUE(u.Visible());
  EXPECT_EQ(u.Caption(), "Wspólny układ");
  EXPECT_FALSE(u.Checked());

  // The element's own strains, as the solver wrote them for the variant.
  const int e = ElementW(w, 0.375, 0.625);
  const int v = w.BiezacyWariant;
  ASSERT_GE(v, 1);
  TWynikEPS r{};
  ASSERT_EQ(PlikZadania((folder_ / "Test.EPS").string(), sizeof(TWynikEPS))
                .Czytaj(static_cast<std::int64_t>(v - 1) * w.LiczbaPlaskich() + e - 1, r),
            StanPliku::Ok);
  const double ex = r.Odksztalcenia[0], ey = r.Odksztalcenia[1], g = r.Odksztalcenia[3];
  const double el = 100 * kTau / kE;  // %
  ASSERT_NEAR(g, 2 * el, 0.01 * el);

  u.Click();
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Wybierz trzy węzły");
  const auto& ekran = w.Rysunek.PunktyEkranu;
  for (const auto& [i, j] : {std::pair{0, 0}, std::pair{2, 1}, std::pair{0, 1}})
    Klik(ekran.at(static_cast<std::size_t>(j * (kPodzial + 1) + i)));
  f.SpeedButtonZakoncz.Click();
  ASSERT_EQ(w.Plaskie.WspolnyUklad.size(), 4u);
  EXPECT_TRUE(P().Mom.Pozycja("UkladWspMom")->Checked());
  const double c = 2 / std::sqrt(5.0), s = 1 / std::sqrt(5.0), tol = 1e-9 * el;
  ASSERT_GE(w.Plaskie.OdksztalceniaElementow.size(), static_cast<std::size_t>(e));
  const auto& O = w.Plaskie.OdksztalceniaElementow[static_cast<std::size_t>(e - 1)];
  EXPECT_NEAR(O[0], ex * c * c + ey * s * s + g * s * c, tol);
  EXPECT_NEAR(O[1], ex * s * s + ey * c * c - g * s * c, tol);
  EXPECT_NEAR(O[3], 2 * (ey - ex) * s * c + g * (c * c - s * s), tol);
  EXPECT_NEAR(O[0], 0.8 * el, 0.01 * el);
  EXPECT_NEAR(O[1], -0.8 * el, 0.01 * el);
  EXPECT_NEAR(O[3], 1.2 * el, 0.01 * el);
  f.SpeedButtonEps.Click();
  EXPECT_TRUE(u.Checked());

  u.Click();
  EXPECT_TRUE(w.Plaskie.WspolnyUklad.empty());
  const auto& W = w.Plaskie.OdksztalceniaElementow[static_cast<std::size_t>(e - 1)];
  EXPECT_NEAR(W[0], ex, tol);
  EXPECT_NEAR(W[1], ey, tol);
  EXPECT_NEAR(W[3], g, tol);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

}  // namespace
}  // namespace qd6::droga
