// The strength hypothesis through the results window: "Sigma red." of the
// surface-stress menu and "Hipoteza" of the steel-shell menu open the
// dialog "Hipoteza"; its choice is written to the task header and C/R to
// the chosen material's record. The steel sheet is loaded in-plane so that
// its stress is uniform and biaxial: σx = 100 kN/(1 m·0,01 m) = 10 MPa from
// the right edge, σz = −100 kN/(2 m·0,01 m) = −5 MPa from the top (25, 50,
// 25 kN at nodes 4, 5, 6), τ = 0; ν = 0,3. The reduced stresses by hand
// (σ1 = 10, σ2 = −5, σ3 = 0; I1 = 5, H = σ1² + σ2² − σ1σ2 = 175):
//   Huber √175 = 13,2288; Tresca and Coulomb 10 + 5 = 15;
//   St.Venant 10 − 0,3·(−5) = 11,5; Beltrami √(100 + 25 + 2·0,3·50) = √155
//   = 12,4499; Mohr with κ = 10: 10 + 5/10 = 10,5; Burzyński with κ = 10:
//   (9·5 + 11·√175)/20 = 9,5258; Bałandin with κ = 10: 9·5/20 +
//   ½√(0,4·175 + 0,81·25) = 2,25 + 4,75 = 7.
#include <QCoreApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>

#include <cmath>
#include <filesystem>

#include "common/naglowek_zadania.h"
#include "common/rekordy_modelu.h"
#include "results/design/stal/stal_powloka.h"
#include "results/dialogi/hipoteza.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/okno/tests/arkusz_stali.h"
#include "results/okno/wymiarowanie/tests/wymiarowanie_qt.h"

namespace qd6::wyniki::testy {
namespace {

class Hipotezy : public ArkuszStali {
 protected:
  void SetUp() override {
    ArkuszStali::SetUp();
    std::vector<TPodpora> podpory{Podpora(1, 1, {0, 1, 2, 3, 4, 5}), Podpora(4, 1, {0, 1, 3, 4, 5})};
    for (int n : {2, 3}) podpory.push_back(Podpora(n, 1, {1, 2, 3, 4, 5}));
    for (int n : {5, 6}) podpory.push_back(Podpora(n, 1, {1, 3, 4, 5}));
    ASSERT_NO_FATAL_FAILURE(Arkusz(0.3, podpory, {Przypadek(Staly)},
                                   {Sila(3, {50, 0, 0}), Sila(6, {50, 0, -25}), Sila(4, {0, 0, -25}),
                                    Sila(5, {0, 0, -50})}));
  }
  // The choice made in the dialog when it opens: a symmetric item, or an
  // asymmetric button with C/R for the material given; then OK (or
  // "Anuluj").
  void Wybierz(int symetryczna, ui::RadioButton TFormHipoteza::*niesymetryczna = nullptr, int material = 0,
               const char* kapa = "1", bool pytaj = true, bool anuluj = false) {
    akcje["TFormHipoteza"] = [=, this](ui::Form& form) {
      auto& d = static_cast<TFormHipoteza&>(form);
      ++dialogi;
      otwartaZ = d.RadioGroupSym.ItemIndex();
      if (niesymetryczna) {
        (d.*niesymetryczna).Click();
        d.ComboBoxMat.UserSelect(material);
        d.EditKapa.SetText(kapa);
      } else {
        d.RadioGroupSym.UserSelect(symetryczna);
      }
      if (!pytaj) d.CheckBoxPytaj.Click();
      (anuluj ? static_cast<ui::Control&>(d.SpeedButtonAnuluj) : d.ButtonOK).Click();
    };
  }
  TNaglowekZadania Naglowek() {
    TNaglowekZadania h{};
    EXPECT_EQ(PlikZadania((folder_ / "Test.OGL").string(), sizeof(TNaglowekZadania)).Czytaj(0, h), StanPliku::Ok);
    return h;
  }
  std::vector<TMaterial> Materialy() {
    std::vector<TMaterial> m;
    EXPECT_EQ(PlikZadania((folder_ / "Test.MAT").string(), sizeof(TMaterial)).CzytajWszystkie(m), StanPliku::Ok);
    return m;
  }
  int dialogi = 0, otwartaZ = -2;
};

// "Sigma red." for every hypothesis: the value of each element's map
// against the hand values above, the map showing the design values of the
// permanent case (γ = 1,35; every hypothesis is homogeneous of degree one
// in the stresses); the header byte written each time.
TEST_F(Hipotezy, SigmaRedWgHipotezy) {
  auto f = OtworzOkno(folder_);
  f->SpeedButtonNaprezenia.Click();
  ui::MenuItem* reduk = f->Powierzchnie->Sig.Pozycja("Reduk");
  ASSERT_NE(reduk, nullptr);
  EXPECT_EQ(reduk->Caption(), "Sigma red.");
  using D = TFormHipoteza;
  const struct {
    const char* nazwa;
    int symetryczna;
    ui::RadioButton D::*niesymetryczna;
    int kod;
    double sigma;
  } przypadki[] = {
      {"Hubera", 4, nullptr, 6, std::sqrt(175.0)},
      {"Tresci", 2, nullptr, 4, 15},
      {"Coulomba", 1, nullptr, 2, 15},
      {"St.Venanta", 0, nullptr, 1, 11.5},
      {"Beltramiego", 3, nullptr, 5, std::sqrt(155.0)},
      {"Mohra", -1, &D::RadioButtonMohr, 3, 10.5},
      {"Burzyńskiego", -1, &D::RadioButtonBurz, 7, (45 + 11 * std::sqrt(175.0)) / 20},
      {"Bałandina", -1, &D::RadioButtonBala, 8, 7},
  };
  // The title names the hypothesis, and for those weighing compression
  // against tension the C/R of the task's one material.
  static const char* const nazwy[8] = {"de St.Venant", "Coulomb",  "Mohr",      "Tresci",
                                       "Beltrami",     "Huber-von Mises-Hencky", "Burzyński", "Bałandin"};
  for (const auto& p : przypadki) {
    Wybierz(p.symetryczna, p.niesymetryczna, 0, "10");
    const int przed = dialogi;
    Rysunek(*f).Clear();
    reduk->Click();
    const std::string tytul = std::string("  (") + nazwy[p.kod - 1] + (p.niesymetryczna ? " dla C/R=10)" : ")");
    bool jest = false;
    for (const ui::DrawOp* op : Rysunek(*f).OfKind(ui::DrawKind::TextOut))
      jest = jest || (op->Text.size() >= tytul.size() &&
                      op->Text.compare(op->Text.size() - tytul.size(), tytul.size(), tytul) == 0);
    EXPECT_TRUE(jest) << p.nazwa << ": " << tytul;
    EXPECT_EQ(dialogi, przed + 1) << p.nazwa;
    EXPECT_TRUE(reduk->Checked()) << p.nazwa;
    EXPECT_EQ(Stan().Plaskie.Menu.SkladowaNaprezen, 8);
    EXPECT_EQ(Naglowek().HipotezaWytezenia, p.kod) << p.nazwa;
    const auto& v = Stan().Plaskie.WartosciElementowMapy;
    ASSERT_GE(v.size(), 3u);
    for (int e : {1, 2})
      EXPECT_NEAR(v[static_cast<std::size_t>(e)], 1.35 * p.sigma, 1e-3) << p.nazwa << " element " << e;
  }
}

// A task whose header has no hypothesis opens the dialog on "Hubera".
// "Mohra" for the second material with C/R 10 writes 10 into that record
// only; "Anuluj" leaves the component shown and the header as they were;
// "Nie pytaj więcej" with OK makes the next "Sigma red." ask nothing.
TEST_F(Hipotezy, DialogZapisujeKapeINiePytaWiecej) {
  {
    // A second material, its C/R not set.
    std::vector<TMaterial> m = Materialy();
    m.push_back(m.at(0));
    m.back().Nazwa.Ustaw("Stal 2");
    m.back().OstatniaWartosc = 0;
    ASSERT_EQ(PlikZadania((folder_ / "Test.MAT").string(), sizeof(TMaterial)).ZapiszWszystkie(m), StanPliku::Ok);
  }
  auto f = OtworzOkno(folder_);
  Stan().NaglowekZadania.HipotezaWytezenia = 0;
  f->SpeedButtonNaprezenia.Click();
  ui::MenuItem* reduk = f->Powierzchnie->Sig.Pozycja("Reduk");
  Wybierz(-1, &TFormHipoteza::RadioButtonMohr, 1, "10");
  reduk->Click();
  EXPECT_EQ(otwartaZ, 4);
  const std::vector<TMaterial> m = Materialy();
  ASSERT_EQ(m.size(), 2u);
  EXPECT_EQ(m[0].OstatniaWartosc, 0.0f);
  EXPECT_EQ(m[1].OstatniaWartosc, 10.0f);
  EXPECT_EQ(Naglowek().HipotezaWytezenia, 3);

  // "Anuluj" after "Sigma X": the component stays σx, nothing written.
  f->Powierzchnie->Sig.Pozycja("sigmaX")->Click();
  Wybierz(4, nullptr, 0, "1", true, true);
  reduk->Click();
  EXPECT_FALSE(reduk->Checked());
  EXPECT_EQ(Stan().Plaskie.Menu.SkladowaNaprezen, 1);
  EXPECT_EQ(Naglowek().HipotezaWytezenia, 3);

  // "Nie pytaj więcej": no dialog on the next "Sigma red.".
  Wybierz(4, nullptr, 0, "1", false);
  reduk->Click();
  const int po = dialogi;
  f->Powierzchnie->Sig.Pozycja("sigmaX")->Click();
  reduk->Click();
  EXPECT_EQ(dialogi, po);
  EXPECT_TRUE(reduk->Checked());
  EXPECT_NEAR(Stan().Plaskie.WartosciElementowMapy.at(1), 1.35 * std::sqrt(175.0), 1e-3);
}

// The C/R arrows: from 1 down 1, from 2 down 1, from 0,5 up 1,5; a symmetric
// choice writes no material record.
TEST_F(Hipotezy, StrzalkiKapy) {
  auto f = OtworzOkno(folder_);
  f->SpeedButtonNaprezenia.Click();
  std::vector<std::string> teksty;
  akcje["TFormHipoteza"] = [&](ui::Form& form) {
    auto& d = static_cast<TFormHipoteza&>(form);
    d.RadioButtonMohr.Click();
    for (auto [od, strzalka] : {std::pair{"1", ui::btPrev}, std::pair{"2", ui::btPrev}, std::pair{"0,5", ui::btNext}}) {
      d.EditKapa.SetText(od);
      d.UpDownKapa.UserClick(strzalka);
      teksty.push_back(d.EditKapa.Text());
    }
    d.RadioGroupSym.UserSelect(4);
    d.ButtonOK.Click();
  };
  const auto przed = std::filesystem::last_write_time(folder_ / "Test.MAT");
  const std::vector<TMaterial> mat = Materialy();
  f->Powierzchnie->Sig.Pozycja("Reduk")->Click();
  EXPECT_EQ(teksty, (std::vector<std::string>{"1", "1", "1,5"}));
  EXPECT_EQ(std::filesystem::last_write_time(folder_ / "Test.MAT"), przed);
  EXPECT_EQ(Materialy()[0].OstatniaWartosc, mat[0].OstatniaWartosc);
  EXPECT_EQ(Naglowek().HipotezaWytezenia, 6);
}

}  // namespace
}  // namespace qd6::wyniki::testy

namespace qd6::wyniki::testy {
namespace {

// The steel shell reduces its faces without the material's ν: by Huber
// √175/235 = 0,05629; "Hipoteza" → "Beltramiego" gives √(100 + 25)/235 =
// 0,04758 (with ν = 0,3 it would be √155/235). "Odczyt wartości" over the
// right element labels it "0,05"; "Pokaż odczyty" takes the label away.
TEST_F(Hipotezy, StalowaPowlokaWgHipotezyIOdczyt) {
  auto f = OtworzOkno(folder_);
  DaneMiejscaZMnoznikiemJeden();
  f->SpeedButtonWymiar.Click();
  ASSERT_TRUE(wiadomosci.empty()) << wiadomosci[0].tekst;
  for (double v : Stan().Stal.WykorzystanieStalPow) EXPECT_NEAR(v, std::sqrt(175.0) / 235, 1e-5);
  Wybierz(3);
  f->MenuWym.HipotezaStp.Click();
  EXPECT_EQ(dialogi, 1);
  for (double v : Stan().Stal.WykorzystanieStalPow) EXPECT_NEAR(v, std::sqrt(125.0) / 235, 1e-5);

  EXPECT_FALSE(f->MenuWym.PokazOdczytyStp.Visible());
  f->MenuWym.OdczytStp.Click();
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Odczyt nośności - wybierz miejsce");
  EXPECT_TRUE(f->MenuWym.PokazOdczytyStp.Checked());
  const ui::TPoint s = Stan().Rysunek.SrodkiPlaskichEkranu.at(1);
  f->PaintBoxSzkic.MouseDown(ui::mbLeft, {}, s.X - 3, s.Y - 3);
  f->PaintBoxSzkic.MouseUp(ui::mbLeft, {}, s.X + 3, s.Y + 3);
  const auto& M = Stan().Rysunek.MiejscaOdczytu;
  ASSERT_EQ(M.size(), 1u);
  EXPECT_EQ(M[0].Rodzaj, kOdczytStaliPowlok);
  EXPECT_EQ(M[0].Element, 2);
  Rysunek(*f).Clear();
  f->PaintBoxSzkicPaint();
  EXPECT_TRUE(Narysowano(*f, "0,05"));
  f->MenuWym.PokazOdczytyStp.Click();
  Rysunek(*f).Clear();
  f->PaintBoxSzkicPaint();
  EXPECT_FALSE(Narysowano(*f, "0,05"));
}

}  // namespace
}  // namespace qd6::wyniki::testy

namespace qd6::wyniki::testy {
namespace {

class HipotezaQt : public WymiarowanieWOknieQt<Hipotezy> {
 protected:
  void SetUp() override {
    WymiarowanieWOknieQt<Hipotezy>::SetUp();
    if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  }
  // A left click on a radio button's indicator (its text may be shorter
  // than the widget).
  static void KliknijZnacznik(QWidget* w) {
    const QPointF p(6, w->height() / 2.0);
    QMouseEvent dol(QEvent::MouseButtonPress, p, w->mapToGlobal(p), Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent gora(QEvent::MouseButtonRelease, p, w->mapToGlobal(p), Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &dol);
    QCoreApplication::sendEvent(w, &gora);
  }
};

// The dialog in the real window: "Mohra" clicked, C/R typed key by key —
// the letter is dropped, "Zakończ klawiszem Enter" shows while typing and
// Enter takes it away — then "OK" clicked: the first material's C/R is 10
// and "Sigma red." maps 1,35·(10 + 5/10) = 14,175.
TEST_F(HipotezaQt, KapaWpisanaKlawiszami) {
  auto f = OtworzOkno(folder_);
  ui::App().ProcessMessages();
  menu_.Odpowiedz({""});
  f->SpeedButtonNaprezenia.Click();
  ui::App().ProcessMessages();
  bool enterWidoczny = false, enterPoEnter = true, mohr = false;
  std::string kapa;
  akcje["TFormHipoteza"] = [&](ui::Form& form) {
    auto& d = static_cast<TFormHipoteza&>(form);
    KliknijZnacznik(ui::qt::WidgetOf(d.RadioButtonMohr));
    ui::App().ProcessMessages();
    mohr = d.RadioButtonMohr.Checked();
    d.EditKapa.SetText("");
    ui::App().ProcessMessages();
    QWidget* e = ui::qt::WidgetOf(d.EditKapa);
    for (QChar ch : QString("1x0")) {
      QKeyEvent dol(QEvent::KeyPress, ch.isLetterOrNumber() ? ch.toUpper().unicode() : 0, Qt::NoModifier, QString(ch));
      QCoreApplication::sendEvent(e, &dol);
    }
    enterWidoczny = d.LabelEnter.Visible();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString("\r"));
    QCoreApplication::sendEvent(e, &enter);
    enterPoEnter = d.LabelEnter.Visible();
    kapa = d.EditKapa.Text();
    Kliknij(ui::qt::WidgetOf(d.ButtonOK));
  };
  f->Powierzchnie->Sig.Pozycja("Reduk")->Click();
  EXPECT_TRUE(mohr);
  EXPECT_TRUE(enterWidoczny);
  EXPECT_FALSE(enterPoEnter);
  EXPECT_EQ(kapa, "10");
  EXPECT_EQ(Materialy().at(0).OstatniaWartosc, 10.0f);
  EXPECT_EQ(Naglowek().HipotezaWytezenia, 3);
  EXPECT_NEAR(Stan().Plaskie.WartosciElementowMapy.at(1), 1.35 * 10.5, 1e-3);
}

}  // namespace
}  // namespace qd6::wyniki::testy
