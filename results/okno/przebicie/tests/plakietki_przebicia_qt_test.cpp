// The two items the punching pick lends the pick menu: "Plakietki", the
// labels of the places checked so far, and "Wartości sił", the value of
// every point force drawn. The plate of the road tests (6 m square of
// 0,2 m, supported along its edges) solved by the real Kalder6, designed,
// and the punching command driven by real clicks and real popup-menu
// choices; the picture painted by the results program's painter and read
// back.
#include <QApplication>
#include <QMouseEvent>

#include <algorithm>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "results/okno/przebicie/dialog_przebicia.h"
#include "results/okno/przebicie/dialog_przebicia_schematy.h"
#include "results/okno/przebicie/przebicie_okna.h"
#include "results/okno/tests/menu_qt.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/rysunki/rysunek.h"
#include "results/tests/zadanie_qt.h"
#include "results/wyniki.h"
#include "ui/canvas_recording.h"

namespace qd6::droga {
namespace {

class PlakietkiPrzebiciaQt : public wyniki::testy::ZadanieQt<PlytaZelbetowaWOknie> {
 protected:
  static constexpr int kSrodek = (kN / 2) * (kN + 1) + kN / 2 + 1;  // the node (3, 3)
  // The full menu ("M" down) and "Wymiar" with its design menu closed by
  // Escape: the RC panel with "Przebicie" is up.
  void PanelZPrzebiciem(TFormWyniki& f) {
    ui::App().ProcessMessages();
    Klik(f.SpeedButtonMenu);
    menu.Odpowiedz({""});
    Klik(f.SpeedButtonWymiar);
    ASSERT_TRUE(f.SpeedButtonSlup.Visible());
    komunikaty.clear();
  }
  void KliknijWezel(TFormWyniki& f, int wezel) {
    const ui::TPoint e = wyniki::Stan().Rysunek.PunktyEkranu.at(static_cast<std::size_t>(Pozycja(wezel) - 1));
    Kliknij(ui::qt::WidgetOf(f.PaintBoxSzkic), QPointF(e.X, e.Y));
    ui::App().ProcessMessages();
  }
  // The pick menu opened by a right click on the picture (away from the
  // nodes) and `pozycja` chosen in it.
  void ZPopupu(TFormWyniki& f, const QString& pozycja) {
    menu.Odpowiedz({pozycja});
    QWidget* w = ui::qt::WidgetOf(f.PaintBoxSzkic);
    const QPointF q(5, 5);
    QMouseEvent dol(QEvent::MouseButtonPress, q, w->mapToGlobal(q), Qt::RightButton, Qt::RightButton, Qt::NoModifier);
    QMouseEvent gora(QEvent::MouseButtonRelease, q, w->mapToGlobal(q), Qt::RightButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &dol);
    QCoreApplication::sendEvent(w, &gora);
    ui::App().ProcessMessages();
  }
  // The texts the painter writes, with the brush they are written on.
  struct Napis {
    std::string tekst;
    ui::Color tlo;
  };
  static std::vector<Napis> Napisy() {
    wyniki::Wyniki& w = wyniki::Stan();
    const int W = w.Rysunek.SzerokoscRysunku, H = w.Rysunek.WysokoscRysunku;
    ui::RecordingCanvas c(W, H);
    wyniki::RysujWyniki(w, c, W, H);
    std::vector<Napis> r;
    for (const ui::DrawOp& op : c.Ops())
      if (op.Kind == ui::DrawKind::TextOut) r.push_back({op.Text, op.Brush.Color});
    return r;
  }
  static bool Jest(const std::vector<Napis>& n, const std::string& t) {
    return std::any_of(n.begin(), n.end(), [&t](const Napis& x) { return x.tekst == t; });
  }
  wyniki::testy::OdpowiedziMenuQt menu;
};

// "Słup (podpora)" ticks "Plakietki" (no "Wartości sił" for a column).
// The middle support of the edge y = 0 checked and "Wybór" pressed: the
// next pick labels that place on green with its loaded area, 0,4 x 0,4 m
// for a support, and the plate's thickness, t = 0,2 m; no variant line
// (one load case). "Plakietki" chosen in the pick menu takes the label
// away; chosen again, back. After "Koniec" the item serves the
// reinforcement again.
TEST_F(PlakietkiPrzebiciaQt, CheckedPlacesAreLabelledWhilePlakietkiIsTicked) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  menu.Odpowiedz({""});
  TFormWyniki& f = PlytaZaprojektowana(3);
  ASSERT_NO_FATAL_FAILURE(PanelZPrzebiciem(f));
  menu.Odpowiedz({"Słup (podpora)"});
  Klik(f.SpeedButtonSlup);
  ASSERT_TRUE(f.Przebicia);
  EXPECT_EQ(f.OdczytScinania.Caption(), "Plakietki");
  EXPECT_TRUE(f.OdczytScinania.Checked());
  EXPECT_FALSE(f.TylkoNoweZbr.Visible());
  KliknijWezel(f, kN / 2 + 1);
  wyniki::PrzebicieOkna& p = *f.Przebicia;
  ASSERT_TRUE(p.Formularz && p.Formularz->Visible()) << (komunikaty.empty() ? "" : komunikaty.front());
  Kliknij(ui::qt::WidgetOf(p.Formularz->ButtonWybor));
  ui::App().ProcessMessages();
  ASSERT_EQ(p.Stan.SprawdzoneMiejsca.size(), 1u);
  ASSERT_TRUE(p.WyborWToku);

  const std::string obszar = "0,4/0,4 m", grubosc = "t=0,2 m";
  std::vector<Napis> n = Napisy();
  ASSERT_TRUE(Jest(n, obszar));
  EXPECT_TRUE(Jest(n, grubosc));
  EXPECT_FALSE(std::any_of(n.begin(), n.end(), [](const Napis& x) { return x.tekst.rfind("War.:", 0) == 0; }));
  for (const Napis& x : n) {
    if (x.tekst == obszar) {
      EXPECT_EQ(x.tlo, ui::clLime);
    }
  }

  ZPopupu(f, "Plakietki");
  EXPECT_FALSE(f.OdczytScinania.Checked());
  EXPECT_FALSE(Jest(Napisy(), obszar));
  ZPopupu(f, "Plakietki");
  EXPECT_TRUE(f.OdczytScinania.Checked());
  EXPECT_TRUE(Jest(Napisy(), obszar));

  // A second place, then "Koniec": the labels go with the check.
  KliknijWezel(f, kN / 2 - 1);
  ASSERT_TRUE(p.Formularz && p.Formularz->Visible()) << (komunikaty.empty() ? "" : komunikaty.front());
  EXPECT_TRUE(Jest(Napisy(), obszar)) << "the dialog's place beside the first's label";
  Kliknij(ui::qt::WidgetOf(p.Formularz->ButtonKoniec));
  ui::App().ProcessMessages();
  EXPECT_FALSE(Jest(Napisy(), obszar));
  EXPECT_EQ(f.OdczytScinania.Caption(), "Odczyt ścinania");
  EXPECT_EQ(f.TylkoNoweZbr.Caption(), "Tylko nowe miejsca");
}

// Two point forces of the one case after the solution, 200 kN at the
// centre and 120 kN two nodes along x: "Siła skupiona na płycie" shows
// "Wartości sił" in the pick menu, unticked, and the picture names only
// the largest force (multiplier 1). Chosen, every force drawn is named;
// chosen again, the largest alone.
TEST_F(PlakietkiPrzebiciaQt, ForceValuesNameEveryForceOfThePick) {
  if (!Qt()) GTEST_SKIP() << "no Qt windows in this process";
  menu.Odpowiedz({""});
  TFormWyniki& f = PlytaZaprojektowana(3, [this] {
    std::vector<TSchematObciazen> war;
    ASSERT_EQ(P_().WAR.CzytajWszystkie(war), StanPliku::Ok);
    ASSERT_EQ(war.size(), 1u);
    war[0].SilySkupione = 1;
    ASSERT_EQ(P_().WAR.ZapiszWszystkie(war), StanPliku::Ok);
    ASSERT_EQ(P_().SKU.ZapiszWszystkie(
                  std::vector<TSilaSkupiona>{Sila(kSrodek, {0, 0, -200}), Sila(kSrodek + 2, {0, 0, -120})}),
              StanPliku::Ok);
  });
  ASSERT_NO_FATAL_FAILURE(PanelZPrzebiciem(f));
  auto poprzedni = ui::App().ModalHandler;
  int schematy = 0;
  ui::App().ModalHandler = [&](ui::Form& forma) {
    auto* d = dynamic_cast<wyniki::TFormSilySkup*>(&forma);
    if (!d) return poprzedni(forma);
    ++schematy;
    ui::App().ProcessMessages();
    Kliknij(ui::qt::WidgetOf(d->ButtonOK));
    ui::App().ProcessMessages();
  };
  menu.Odpowiedz({"Siła skupiona na płycie"});
  Klik(f.SpeedButtonSlup);
  ui::App().ModalHandler = poprzedni;
  ASSERT_EQ(schematy, 1) << (komunikaty.empty() ? "" : komunikaty.front());
  ASSERT_EQ(wyniki::Stan().Rysunek.KomunikatRysunku, "Wybierz miejsce obciążone");
  EXPECT_EQ(f.TylkoNoweZbr.Caption(), "Wartości sił");
  EXPECT_TRUE(f.TylkoNoweZbr.Visible());
  EXPECT_FALSE(f.TylkoNoweZbr.Checked());

  auto wartosci = [] {
    std::vector<std::string> v;
    for (const Napis& x : Napisy())
      if (x.tekst.rfind("P=", 0) == 0) v.push_back(x.tekst);
    std::sort(v.begin(), v.end());
    return v;
  };
  EXPECT_EQ(wartosci(), std::vector<std::string>{"P=200 kN"});
  ZPopupu(f, "Wartości sił");
  EXPECT_TRUE(f.TylkoNoweZbr.Checked());
  EXPECT_EQ(wartosci(), (std::vector<std::string>{"P=120 kN", "P=200 kN"}));
  ZPopupu(f, "Wartości sił");
  EXPECT_EQ(wartosci(), std::vector<std::string>{"P=200 kN"});
}

}  // namespace
}  // namespace qd6::droga
