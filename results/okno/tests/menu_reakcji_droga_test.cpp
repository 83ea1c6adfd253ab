// The reaction menu's "Lista podatności" and "Odczyt reakcji" on the
// triangular truss solved by the real Kalder6: nodes 1 (0,0,0), 2 (4,0,0), 3 (2,0,3) in XZ, held in X
// and Z at 1 and along Z at 2. A point force put straight on a supported
// node goes into that support alone, so by statics:
// - case 1, PZ = -4 kN at node 2, marks RZ: RZ(2) = 4 kN, 1/4 = 0,25;
// - case 2, PX = 5 kN at node 1, marks RX: RX(1) = -5 kN, 1/5 = 0,2;
// - case 3, PZ = -10 kN at node 3, marks RZ: node 3 has no support, so its
//   reaction is 0 and the entry is 1e10;
// - case 4, PZ = -10 kN at node 3, marks nothing and is not listed.
#include <cmath>
#include <string>
#include <vector>

#include "common/plik_tekstowy.h"
#include "results/okno/menu_widoku_okna.h"
#include "results/listy/odczyty.h"
#include "results/listy/plik_sil.h"
#include "results/okno/tests/plyta_w_oknie.h"
#include "results/reakcje.h"
#include "results/okno/warianty/warianty_okna.h"

namespace qd6::droga {
namespace {

class MenuReakcji : public PlytaWOknie {
 protected:
  void Kratownica(bool znaczniki) {
    ASSERT_NO_FATAL_FAILURE(KratownicaTrojkatna(false, false));
    std::vector<TSchematObciazen> s(4, Schemat());
    const std::uint8_t k[4] = {3, 1, 3, 0};
    for (std::size_t i = 0; i < 4; ++i) {
      s[i].SilySkupione = 1;
      s[i].Mnoznik[0] = s[i].Mnoznik[1] = s[i].Mnoznik[2] = 1.0f;
      s[i].SilyJednostkowe = znaczniki ? k[i] : 0;
    }
    // Lists with three decimals.
    H().MiejscaListy = 3;
    Schematy(s);
    ASSERT_EQ(P_().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{
                  Sila(2, {0, 0, -4.0f}, {}, 1), Sila(1, {5.0f, 0, 0}, {}, 2), Sila(3, {0, 0, -10.0f}, {}, 3),
                  Sila(3, {0, 0, -10.0f}, {}, 4)}),
              StanPliku::Ok);
    ASSERT_NO_FATAL_FAILURE(Licz());
    Otworz(false);
    okno->MenuWidoku->RzutNaXZ.Click();
    okno->SpeedButtonReakcje.Click();
  }
};

// "Bez Stałych" on the truss with a permanent PZ = -4 kN and a variable PZ
// = -10 kN both at the supported node 2, which takes them whole: the
// characteristic envelope of RZ(2) is 4 + 10 = 14 kN at most and 4 kN at
// least; without the permanent case 10 kN and 0. The item is offered for
// the characteristic envelope only, starts the list of reactions, and
// unticked gives the permanent case back.
TEST_F(MenuReakcji, WithoutPermanentCasesTheEnvelopeKeepsTheVariableOne) {
  ASSERT_NO_FATAL_FAILURE(KratownicaTrojkatna(false, false));
  std::vector<TSchematObciazen> s(2, Schemat());
  for (TSchematObciazen& x : s) {
    x.SilySkupione = 1;
    x.Mnoznik[0] = x.Mnoznik[1] = x.Mnoznik[2] = 1.0f;
  }
  s[1].Atrybut = Zmienny;
  Schematy(s);
  ASSERT_EQ(P_().SKU.ZapiszWszystkie(
                std::vector<TSilaSkupiona>{Sila(2, {0, 0, -4.0f}, {}, 1), Sila(2, {0, 0, -10.0f}, {}, 2)}),
            StanPliku::Ok);
  ASSERT_NO_FATAL_FAILURE(Licz());
  Otworz(false);
  okno->MenuWidoku->RzutNaXZ.Click();
  okno->SpeedButtonReakcje.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  okno->SpeedButtonReakcje.Click();
  EXPECT_FALSE(okno->BezStalych.Visible()) << "a variant is shown";
  okno->SpeedButtonObwiednia.Click();
  ASSERT_EQ(w.BiezacyWariant, 0);
  okno->Warianty->ObliczenObw.Click();
  okno->SpeedButtonReakcje.Click();
  EXPECT_FALSE(okno->BezStalych.Visible()) << "design values";
  okno->Warianty->CharakterObw.Click();
  okno->SpeedButtonReakcje.Click();
  ASSERT_TRUE(okno->BezStalych.Visible());
  EXPECT_FALSE(okno->BezStalych.Checked());
  auto rz = [&w] {
    const std::int32_t r = wyniki::RekordReakcjiWezla(w, 2);
    EXPECT_GT(r, 0);
    std::array<double, 6> A{}, B{};
    EXPECT_TRUE(wyniki::ReakcjaPodporyObwiednia(w, false, false, A, B, r, {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}));
    return std::pair{A[2], B[2]};
  };
  EXPECT_NEAR(rz().first, 14, 1e-3);
  EXPECT_NEAR(rz().second, 4, 1e-3);

  okno->BezStalych.Click();
  EXPECT_TRUE(okno->BezStalych.Checked());
  EXPECT_TRUE(w.Menu.BezStalych);
  EXPECT_TRUE(w.Rysunek.WyborWToku) << "the list of reactions asks for its supports";
  okno->SpeedButtonZakoncz.Click();
  EXPECT_NEAR(rz().first, 10, 1e-3);
  EXPECT_NEAR(rz().second, 0, 1e-3);

  okno->SpeedButtonReakcje.Click();
  okno->BezStalych.Click();
  okno->SpeedButtonZakoncz.Click();
  EXPECT_FALSE(w.Menu.BezStalych);
  EXPECT_NEAR(rz().first, 14, 1e-3);
  EXPECT_NEAR(rz().second, 4, 1e-3);
}

// The item follows the marks of the load cases; its list takes the node
// of each marked case's first point force, numbers the entries on the
// picture while it is open and leaves the last marked case shown.
TEST_F(MenuReakcji, EachMarkedCaseListsTheReciprocalOfItsNodesReaction) {
  ASSERT_NO_FATAL_FAILURE(Kratownica(true));
  ASSERT_TRUE(okno->ListaPodatnosci.Visible());
  EXPECT_EQ(okno->ListaPodatnosci.Caption(), "Lista podatności");
  ChwytajListy();
  // The numbers on the picture while the list is open: entry n at its
  // node, above the node's screen point.
  std::vector<std::pair<std::string, ui::TPoint>> numery;
  bool numerWidoczny = true;
  auto lista = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& form) {
    if (auto* l = dynamic_cast<wyniki::TFormListy*>(&form)) {
      numerWidoczny = l->CheckBoxNumery.Visible();
      for (const ui::DrawOp& op : Rysunek().Ops())
        if (op.Kind == ui::DrawKind::TextOut && (op.Text == "1" || op.Text == "2" || op.Text == "3"))
          numery.push_back({op.Text, op.Points.at(0)});
    }
    lista(form);
  };
  Rysunek().Clear();
  okno->ListaPodatnosci.Click();
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  EXPECT_EQ(tytul, "Podatności");
  EXPECT_EQ(naglowki, (std::vector<std::string>{"Nr", " Węzeł", " [kN/mm]"}));
  EXPECT_FALSE(numerWidoczny);
  ASSERT_EQ(wiersze.size(), 3u);
  const std::string wezly[3] = {"2", "1", "3"};
  const double podatnosci[3] = {0.25, 0.2, 1e10};
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ASSERT_EQ(wiersze[i].size(), 3u);
    EXPECT_EQ(wiersze[i][0], std::to_string(i + 1));
    EXPECT_EQ(wiersze[i][1], wezly[i]);
    EXPECT_NEAR(Liczba(wiersze[i][2]), podatnosci[i], podatnosci[i] * 1e-3);
  }
  // Each number stands above its node.
  const wyniki::Wyniki& w = wyniki::Stan();
  const auto& E = w.Rysunek.PunktyEkranu;
  for (std::size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const ui::TPoint p = E.at(static_cast<std::size_t>(std::stoi(wezly[i]) - 1));
    bool jest = false;
    for (const auto& [t, q] : numery) jest = jest || (t == std::to_string(i + 1) && q.X == p.X && q.Y < p.Y && q.Y > p.Y - 30);
    EXPECT_TRUE(jest) << Rysunek().Listing();
  }
  // The last marked case stays shown, without the numbers.
  EXPECT_EQ(w.BiezacyWariant, 3);
  EXPECT_TRUE(w.Listy.PodatnosciPodpor.empty());
  ui::App().ModalHandler = lista;
}

// "Zapisz" of the compliance list offers "Plik z podporami" alone beside
// the plain file; its dialog names the file "Podatne" and asks for no
// least force; the file holds the task's topic, then per entry its number,
// the node's coordinates, "0,0" twice and the compliance, in columns of
// 5, 10, 10, 10, 5, 5 and 15 characters.
TEST_F(MenuReakcji, TheCompliancesGoToTheirFile) {
  ASSERT_NO_FATAL_FAILURE(Kratownica(true));
  std::vector<std::string> pozycje;
  std::string podpis, nazwa;
  bool minimum = true;
  auto komunikat = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& form) {
    if (auto* d = dynamic_cast<wyniki::TFormOpisPliku*>(&form)) {
      podpis = d->Caption();
      nazwa = d->EditPlik.Text();
      minimum = d->EditMin.Visible();
      return d->ButtonOK.Click();
    }
    if (auto* l = dynamic_cast<wyniki::TFormListy*>(&form)) {
      l->SpeedButtonZapisz.Click();
      for (ui::MenuItem* m : {&l->ZwyklyPlik, &l->PlikSilowy, &l->PlikMax, &l->PlikMin, &l->PlikPodporowy})
        if (m->Visible()) pozycje.push_back(m->Name());
      l->PlikPodporowy.Click();
      return l->ButtonOK.Click();
    }
    komunikat(form);
  };
  ui::App().DialogHandler = [this](ui::CommonDialog& d) {
    static_cast<ui::OpenDialog&>(d).Accept((folder_ / "Podatne").string());
    return true;
  };
  okno->ListaPodatnosci.Click();
  ui::App().ModalHandler = komunikat;
  ui::App().DialogHandler = nullptr;
  EXPECT_EQ(pozycje, (std::vector<std::string>{"ZwyklyPlik", "PlikPodporowy"}));
  EXPECT_EQ(podpis, "Słowny opis pliku z podatnymi podporami");
  EXPECT_EQ(nazwa, "Podatne");
  EXPECT_FALSE(minimum);
  std::vector<std::string> t;
  ASSERT_TRUE(CzytajPlikTekstowy((folder_ / "Podatne.TXT").string(), t));
  ASSERT_EQ(t.size(), 4u);
  EXPECT_EQ(t[0], wyniki::Stan().NaglowekZadania.Temat.Tekst());
  EXPECT_EQ(t[1], "    1     4,000     0,000     0,000  0,0  0,0          0,250");
  EXPECT_EQ(t[2], "    2     0,000     0,000     0,000  0,0  0,0          0,200");
  EXPECT_EQ(t[3], "    3     2,000     0,000     3,000  0,0  0,010000000000,000");
  ASSERT_EQ(komunikaty.size(), 1u);
  EXPECT_EQ(komunikaty[0], "Plik z podatnościami jest tu:");
  // The result buttons work again.
  EXPECT_TRUE(okno->SpeedButtonUgiecia.Enabled());
}

// Without a marked case the reaction menu offers no compliance list.
TEST_F(MenuReakcji, NoMarkedCaseNoItem) {
  ASSERT_NO_FATAL_FAILURE(Kratownica(false));
  EXPECT_FALSE(okno->ListaPodatnosci.Visible());
  EXPECT_TRUE(okno->ListaReakcji.Visible());
}

// "Odczyt reakcji" takes the deformed model off and shows the read-out
// labels; a window about node 2 in case 1 labels RZ = 4 kN.
TEST_F(MenuReakcji, ReadOutTakesTheDeformedModelOffAndLabelsTheReaction) {
  ASSERT_NO_FATAL_FAILURE(Kratownica(true));
  if (!okno->SpeedButtonMenu.Down()) okno->SpeedButtonMenu.Click();
  okno->SpeedButtonReakcje.Click();
  wyniki::Wyniki& w = wyniki::Stan();
  ASSERT_EQ(w.BiezacyWariant, 1);
  if (!w.Menu.CharakterWar) okno->Warianty->CharakterWar.Click();
  ASSERT_TRUE(okno->UgietyRea.Visible());
  EXPECT_FALSE(okno->PokazOdczytyRea.Visible()) << "no read-out yet";
  okno->UgietyRea.Click();
  ASSERT_TRUE(w.Warstwa.ModelUgiety);
  EXPECT_FALSE(okno->PokazOdczytyRea.Checked());
  auto komunikat = ui::App().ModalHandler;
  ui::App().ModalHandler = [&](ui::Form& form) {
    if (auto* d = dynamic_cast<wyniki::TFormOdczytR*>(&form)) return d->ButtonOK.Click();
    komunikat(form);
  };
  okno->OdczytReakcji.Click();
  EXPECT_FALSE(w.Warstwa.ModelUgiety);
  EXPECT_FALSE(okno->UgietyRea.Checked());
  EXPECT_TRUE(okno->PokazOdczytyRea.Checked());
  EXPECT_TRUE(w.WarstwyPretow.Pokaz.PokazOdczytyRea);
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Odczyt reakcji - wybierz węzły");
  const ui::TPoint p = w.Rysunek.PunktyEkranu.at(1);
  Rysunek().Clear();
  okno->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, p.X - 4, p.Y - 4);
  okno->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, p.X + 4, p.Y + 4);
  EXPECT_NEAR(Wartosc("RZ=", " kN"), 4.0, 0.005) << Rysunek().Listing();
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
  ui::App().ModalHandler = komunikat;
  // The menu again: "Pokaż odczyty" is offered now that a read-out exists,
  // and not over the deformed model.
  okno->SpeedButtonZakoncz.Click();
  okno->SpeedButtonReakcje.Click();
  EXPECT_TRUE(okno->PokazOdczytyRea.Visible());
  okno->UgietyRea.Click();
  okno->SpeedButtonReakcje.Click();
  EXPECT_FALSE(okno->PokazOdczytyRea.Visible());
}

}  // namespace
}  // namespace qd6::droga
