// "Pokaż węzeł", "Pokaż pręt" and "Pokaż element" of the show menu on the
// steel sheet of two shell elements with a bar along its right edge (nodes
// 3–6): the number typed in the one-number dialog, the object marked on the
// picture (read from a recording of it) until its item is chosen again; a
// number above the count refused with "Za duży numer".
#include "results/dialogi/odchylka.h"
#include "results/okno/tests/arkusz_stali.h"
#include "results/okno/tests/okno_testowe.h"
#include "ui/canvas_recording.h"

namespace qd6::wyniki::testy {
namespace {

class SzukanieObiektow : public FragmentyArkusza {
 protected:
  void SetUp() override {
    ArkuszStali::SetUp();
    ASSERT_NO_FATAL_FAILURE(Arkusz(0.3, PodporyRozciagania(), {Przypadek(Staly)},
                                   {Sila(3, {50, 0, 0}), Sila(6, {50, 0, 0})}, {Pret(3, 6)}));
    okno_ = OtworzOkno(folder_);
    // The bar and element searches belong to the full menu.
    if (!okno_->SpeedButtonMenu.Down()) okno_->SpeedButtonMenu.Click();
  }
  // The item chosen with `tekst` typed into the dialog and confirmed by
  // Enter (or "Anuluj" when `anuluj`); the dialog's caption and preset text.
  void Wybierz(ui::MenuItem& pozycja, const std::string& tekst, bool anuluj = false) {
    akcje["TFormOdchylka"] = [this, tekst, anuluj](ui::Form& f) {
      auto* d = dynamic_cast<TFormOdchylka*>(&f);
      if (!d) return;
      naglowek_ = d->Caption();
      wstepny_ = d->EditOdchylka.Text();
      strzalki_ = d->UpDownWar.Visible();
      if (anuluj) {
        d->SpeedButtonAnuluj.Click();
        return;
      }
      d->EditOdchylka.SetText("");
      for (char z : tekst + "x") {  // a letter is refused by the field
        ui::KeyChar k = z;
        d->EditOdchylka.OnKeyPress(&d->EditOdchylka, k);
        if (k) d->EditOdchylka.SetText(d->EditOdchylka.Text() + static_cast<char>(k));
      }
      ui::KeyChar enter = '\r';
      d->EditOdchylka.OnKeyPress(&d->EditOdchylka, enter);
    };
    naglowek_.clear();
    F().SpeedButtonPokaz.Click();
    pozycja.Click();
  }
  // The labels the picture draws.
  std::vector<std::string> Napisy() {
    ui::RecordingCanvas& c = test::RysunekOkna(F());
    c.Clear();
    F().PaintBoxSzkicPaint();
    std::vector<std::string> t;
    for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::TextOut))
      if (op->Text.find(": ") != std::string::npos) t.push_back(op->Text);
    return t;
  }
  static bool Jest(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
  }
  // The node's screen point where the picture draws it (on the deformed
  // model when that is shown).
  ui::TPoint Punkt(int wezel) {
    const Wyniki& w = Stan();
    const auto& P = w.Warstwa.ModelUgiety && !w.Rysunek.PunktyEkranuUgiete.empty() ? w.Rysunek.PunktyEkranuUgiete
                                                                                   : w.Rysunek.PunktyEkranu;
    return P.at(static_cast<std::size_t>(Poz(w.IndeksyWezlow, wezel) - 1));
  }
  std::string naglowek_, wstepny_;
  bool strzalki_ = true;
};

// Node 5 typed: " Węzeł " asked with "1" preset and no arrows, its label and
// a lime-pen square 3 pixels round its screen point; the item again takes
// the mark off without a dialog.
TEST_F(SzukanieObiektow, WezelOznaczonyDoPonownegoWyboru) {
  Wybierz(F().SzukajWezla, "5");
  EXPECT_EQ(naglowek_, " Węzeł ");
  EXPECT_EQ(wstepny_, "1");
  EXPECT_FALSE(strzalki_);
  EXPECT_EQ(Stan().Rysunek.SzukanyWezel, 5);
  EXPECT_TRUE(Jest(Napisy(), "Węzeł: 5"));
  ui::RecordingCanvas& c = test::RysunekOkna(F());
  const ui::TPoint p = Punkt(5);
  bool kwadrat = false;
  for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::Rectangle))
    kwadrat = kwadrat || (op->Rect.Left == p.X - 3 && op->Rect.Top == p.Y - 3 && op->Rect.Right == p.X + 3 &&
                          op->Rect.Bottom == p.Y + 3 && op->Pen.Width == 3);
  EXPECT_TRUE(kwadrat);
  naglowek_.clear();
  F().SpeedButtonPokaz.Click();
  F().SzukajWezla.Click();
  EXPECT_TRUE(naglowek_.empty());
  EXPECT_EQ(Stan().Rysunek.SzukanyWezel, 0);
  EXPECT_FALSE(Jest(Napisy(), "Węzeł: 5"));
}

// The three marks at once: the bar drawn between nodes 3 and 6 with
// "Pręt: 1", the shell element 2 outlined with "Powłoka: 2"; taking the
// bar's mark off leaves the others.
TEST_F(SzukanieObiektow, TrzyZnakiNiezalezne) {
  Wybierz(F().SzukajWezla, "1");
  Wybierz(F().SzukajPreta, "1");
  EXPECT_EQ(naglowek_, " Pręt ");
  Wybierz(F().SzukajPlyty, "2");
  EXPECT_EQ(naglowek_, " Powłoka ");
  std::vector<std::string> n = Napisy();
  EXPECT_TRUE(Jest(n, "Węzeł: 1"));
  EXPECT_TRUE(Jest(n, "Pręt: 1"));
  EXPECT_TRUE(Jest(n, "Powłoka: 2"));
  // The bar's segment in the highlight pen.
  ui::RecordingCanvas& c = test::RysunekOkna(F());
  const ui::TPoint a = Punkt(3), b = Punkt(6);
  bool odcinek = false;
  for (const ui::DrawOp* op : c.OfKind(ui::DrawKind::LineTo))
    odcinek = odcinek || (op->Points.size() == 2 && op->Points[0] == a && op->Points[1] == b && op->Pen.Width == 3);
  EXPECT_TRUE(odcinek);
  // The show menu pops up with the three items ticked, the element's item
  // named for a shell.
  F().SpeedButtonPokaz.Click();
  EXPECT_TRUE(F().SzukajWezla.Checked());
  EXPECT_TRUE(F().SzukajPreta.Checked());
  EXPECT_TRUE(F().SzukajPlyty.Checked());
  EXPECT_EQ(F().SzukajPlyty.Caption(), "Pokaż powłokę");
  F().SzukajPreta.Click();
  F().SpeedButtonPokaz.Click();
  EXPECT_FALSE(F().SzukajPreta.Checked());
  n = Napisy();
  EXPECT_TRUE(Jest(n, "Węzeł: 1"));
  EXPECT_FALSE(Jest(n, "Pręt: 1"));
  EXPECT_TRUE(Jest(n, "Powłoka: 2"));
}

// A number equal to the count is taken, one above it refused with the
// count; "Anuluj" and a text beginning with 0 mark nothing.
TEST_F(SzukanieObiektow, LiczbyPozaZakresemINic) {
  const std::int32_t wezly = Stan().NaglowekZadania.LiczbaWezlowSolvera;
  Wybierz(F().SzukajWezla, std::to_string(wezly));
  EXPECT_EQ(Stan().Rysunek.SzukanyWezel, wezly);
  F().SpeedButtonPokaz.Click();
  F().SzukajWezla.Click();
  wiadomosci.clear();
  Wybierz(F().SzukajWezla, std::to_string(wezly + 1));
  EXPECT_EQ(Stan().Rysunek.SzukanyWezel, 0);
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].naglowek, "UWAGA");
  EXPECT_EQ(wiadomosci[0].tekst, "Za duży numer");
  EXPECT_EQ(wiadomosci[0].linia2, "Liczba węzłów: " + std::to_string(wezly));
  wiadomosci.clear();
  Wybierz(F().SzukajPlyty, "3");
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].linia2, "Liczba elementów: 2");
  Wybierz(F().SzukajPreta, "1", true);
  EXPECT_EQ(Stan().Rysunek.SzukanyPret, 0);
  Wybierz(F().SzukajPreta, "01");
  EXPECT_EQ(Stan().Rysunek.SzukanyPret, 0);
  // The window answers after the dialogs.
  EXPECT_TRUE(F().SpeedButtonPokaz.Enabled());
}

// "[F] Format" of the full show menu names the decimals of the picture,
// "+" when they are automatic, and opens the number format dialog; the
// window answers after it.
TEST_F(SzukanieObiektow, FormatWMenuPokazNazywaMiejsca) {
  ASSERT_TRUE(F().SpeedButtonMenu.Down());
  for (const auto& [miejsca, napis] : {std::pair{-1, "[F] Format (+)"}, std::pair{2, "[F] Format (2)"}}) {
    Stan().NaglowekZadania.MiejscaDziesietne = static_cast<std::int8_t>(miejsca);
    F().SpeedButtonPokaz.Click();
    EXPECT_TRUE(F().FormatPokaz.Visible());
    EXPECT_EQ(F().FormatPokaz.Caption(), napis);
  }
  std::string podpis;
  akcje["TFormFormat"] = [&podpis](ui::Form& f) {
    podpis = f.Caption();
    f.SetModalResult(ui::mrCancel);
  };
  F().FormatPokaz.Click();
  EXPECT_EQ(podpis, "Format liczb dziesiętnych i liczba minimalna");
  EXPECT_TRUE(F().SpeedButtonPokaz.Enabled());
}

}  // namespace
}  // namespace qd6::wyniki::testy
