// "Odczyt grubości" of the results window's "Pokaż" menu on a plate solved
// by the real Kalder6: the plate's right half 0,3 m thick, the rest 0,2 m;
// the command started from a digit key bound in "Klawisze skrótów" ticks
// "[G] Grubości" and "Pokaż odczyty", a window picked about an element
// labels that element with the thickness its group holds in the task;
// "Pokaż odczyty" and Ctrl+G hide and show the labels. The digit key of
// "Układy ścian" switches the walls' systems.
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

#include "komunikaty/okno_klawiszy.h"
#include "common/rejestr.h"
#include "results/okno/tests/plyta_w_oknie.h"

namespace qd6::droga {
namespace {

class OdczytGrubosci : public PlytaWOknie {
 protected:
  // The square plate simply supported along its edges under its weight,
  // the elements right of x = 3 m in thickness group 2 (0,3 m), the others
  // in group 1 (0,2 m).
  void PlytaDwochGrubosci() {
    std::vector<TWezel> wezly;
    std::vector<TElementPlaski> el;
    ASSERT_NO_FATAL_FAILURE(KwadratZPodporami(kN, wezly, el));
    TGrubosc g1{}, g2{};
    g1.h = 0.2;
    g2.h = 0.3;
    ASSERT_EQ(P_().GRU.ZapiszWszystkie(std::vector<TGrubosc>{g1, g2}), StanPliku::Ok);
    for (int j = 0; j < kN; ++j)
      for (int i = kN / 2; i < kN; ++i) el[static_cast<std::size_t>(j * kN + i)].Grubosc = 2;
    ASSERT_NO_FATAL_FAILURE(PodpartaPodCiezarem(wezly, el));
  }
  // The keys 1 and 2 bound in "Klawisze skrótów": "Odczyt grubości" (19)
  // and "Układy ścian" (26), saved.
  void ZwiazKlawisze() {
    const std::filesystem::path bin = folder_ / "bin";
    std::filesystem::create_directories(bin);
    ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\PLATE", "Miejsce", bin.string()));
    const auto poprzednia = ui::App().ModalHandler;
    ui::App().ModalHandler = [&](ui::Form& d) {
      auto* h = dynamic_cast<TFormHotKey*>(&d);
      if (!h) return poprzednia(d);
      h->Listy[0]->UserSelect(19);
      h->Listy[1]->UserSelect(26);
      h->SpeedButtonZapisz.Click();
      h->ButtonOK.Click();
    };
    Klawisz('?');
    ui::App().ModalHandler = poprzednia;
  }
  void Klawisz(ui::KeyChar znak) { okno->PressKey(&okno->ButtonZamknij, static_cast<ui::Word>(znak), 0, znak); }
  // The thickness labels of the picture painted again: the texts that are
  // a number followed directly by "m".
  std::vector<double> Etykiety() {
    Rysunek().Clear();
    okno->PaintBoxSzkic.Paint();
    static const std::regex liczba("^[0-9]+(,[0-9]+)?m$");
    std::vector<double> t;
    for (const std::string& s : Rysunek().Texts())
      if (std::regex_match(s, liczba)) t.push_back(Liczba(s.substr(0, s.size() - 1)));
    return t;
  }
  static int Miejsca() {
    int n = 0;
    for (const auto& m : wyniki::Stan().Rysunek.MiejscaOdczytu) n += m.Rodzaj == wyniki::kOdczytGrubosci;
    return n;
  }
};

TEST_F(OdczytGrubosci, DigitKeyStartsThePickAndEachPickLabelsItsElementsThickness) {
  ASSERT_NO_FATAL_FAILURE(PlytaDwochGrubosci());
  TFormWyniki& f = Otworz(false);
  wyniki::Wyniki& w = wyniki::Stan();
  PelneMenu();
  ASSERT_NO_FATAL_FAILURE(ZwiazKlawisze());
  // Offered for a plate in the full menu; its "Pokaż odczyty" only once a
  // read-out exists.
  f.SpeedButtonPokaz.Click();
  EXPECT_TRUE(f.OdczytGrubosci.Visible());
  EXPECT_FALSE(f.PokazOdcGrub.Visible());
  ASSERT_FALSE(f.PokazGrubosci.Checked());

  Klawisz('1');
  EXPECT_TRUE(f.PokazGrubosci.Checked());
  EXPECT_TRUE(f.PokazOdcGrub.Checked());
  EXPECT_EQ(w.Rysunek.KomunikatRysunku, "Odczyt grubości - wybierz miejsce");
  EXPECT_TRUE(f.SpeedButtonZakoncz.Visible());
  EXPECT_TRUE(Etykiety().empty());

  // One element of each group, then a window over two elements of group 1:
  // it labels only the first of them.
  Wybierz(ElementW(w, 1.75, 1.25));
  EXPECT_EQ(Miejsca(), 1);
  EXPECT_EQ(Etykiety(), (std::vector<double>{0.2}));
  Wybierz(ElementW(w, 4.25, 1.25));
  EXPECT_EQ(Etykiety(), (std::vector<double>{0.2, 0.3}));
  OknoWezlow(1, 3 + 1 * (kN + 1));  // the two lowest elements at the left
  EXPECT_EQ(Miejsca(), 3);
  EXPECT_EQ(Etykiety(), (std::vector<double>{0.2, 0.3, 0.2}));

  // "Zakończ": the labels stay; "Pokaż odczyty" hides and shows them.
  f.SpeedButtonZakoncz.Click();
  EXPECT_EQ(Etykiety().size(), 3u);
  f.SpeedButtonPokaz.Click();
  EXPECT_TRUE(f.PokazOdcGrub.Visible());
  f.PokazOdcGrub.Click();
  EXPECT_FALSE(f.PokazOdcGrub.Checked());
  EXPECT_TRUE(Etykiety().empty());
  f.PokazOdcGrub.Click();
  EXPECT_EQ(Etykiety().size(), 3u);
  // Ctrl+G does the same from the keyboard.
  Klawisz(7);
  EXPECT_FALSE(f.PokazOdcGrub.Checked());
  EXPECT_TRUE(Etykiety().empty());
  Klawisz(7);
  EXPECT_EQ(Etykiety().size(), 3u);

  // The key 2: "Układy ścian" on and off again.
  const bool sciany = f.UkladScian.Checked();
  Klawisz('2');
  EXPECT_NE(f.UkladScian.Checked(), sciany);
  EXPECT_EQ(w.Rysunek.Pokaz.UkladScian, !sciany);
  Klawisz('2');
  EXPECT_EQ(f.UkladScian.Checked(), sciany);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// A plate of one thickness has no outline, yet its picked element is
// labelled; the short menu does not offer the command.
TEST_F(OdczytGrubosci, OneThicknessIsLabelledWithoutAnOutline) {
  TFormWyniki& f = Otworz();
  wyniki::Wyniki& w = wyniki::Stan();
  f.SpeedButtonPokaz.Click();
  EXPECT_FALSE(f.OdczytGrubosci.Visible());
  PelneMenu();
  f.SpeedButtonPokaz.Click();
  ASSERT_TRUE(f.OdczytGrubosci.Visible());
  f.OdczytGrubosci.Click();
  Wybierz(ElementW(w, 2.75, 2.75));
  EXPECT_EQ(Etykiety(), (std::vector<double>{kH}));
  int fioletowe = 0;
  for (const ui::DrawOp& op : Rysunek().Ops())
    fioletowe += op.Kind == ui::DrawKind::LineTo && op.Pen.Color == ui::clPurple && op.Pen.Width == 3;
  EXPECT_EQ(fioletowe, 0);
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

}  // namespace
}  // namespace qd6::droga
