// The choice list over the sketch: when it shows and how it is sized, "x",
// the "Siły[kN]" list of the point-force menu and a force laid from it by
// the real editor (a value with a decimal comma), and the keys of the force
// dialog: Backspace on "Zadaj" as "?", other keys to the main window, the
// focus on "Zadaj" when the settings ask for it.
#include <string>
#include <vector>

#include "komunikaty/komunikat_sufler.h"
#include "common/rejestr.h"
#include "editor/okno/lista_wyboru.h"
#include "editor/okno/obciazenia/obciazenia_okna.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/obciazenia/okno_obciazen.h"
#include "editor/okno/obciazenia/okno_sily.h"
#include "editor/okno/obciazenia/panel_obciazen.h"
#include "editor/okno/tests/okno_testowe.h"
#include "editor/porady.h"

namespace qd6::edytor::test {
namespace {

TSilaSkupiona Sila(int wezel, int schemat, float px, float py, float pz) {
  TSilaSkupiona s{};
  s.Wezel = wezel;
  s.Schemat = schemat;
  s.P[0] = px;
  s.P[1] = py;
  s.P[2] = pz;
  return s;
}

class ListaWyboru : public TestOkna {
 protected:
  // The portal frame with `schematy` permanent cases, each marked as
  // holding point forces.
  void Rama(int schematy) {
    ASSERT_TRUE(przyklad::ZapiszRamePortalowa(folder_.string(), "Test"));
    PlikiZadania& p = E().Pliki();
    std::vector<TSchematObciazen> war;
    for (int k = 0; k < schematy; ++k) {
      TSchematObciazen w{};
      w.Atrybut = 1;
      w.SilySkupione = 1;
      w.Mnoznik[0] = w.Mnoznik[1] = w.Mnoznik[2] = 1.0f;
      war.push_back(w);
    }
    ASSERT_EQ(p.WAR.ZapiszWszystkie(war), StanPliku::Ok);
    TNaglowekZadania n{};
    ASSERT_EQ(CzytajNaglowekZadania(p.OGL, n), StanPliku::Ok);
    n.LiczbaSchematow = schematy;
    ASSERT_EQ(qd6::ZapiszNaglowekZadania(p.OGL, n), StanPliku::Ok);
  }
};

// Shown only with two entries or more and no placeholder of zeros; past ten
// entries the list grows no higher but a scroll bar's 25 pixels wider; "x"
// puts it away; a list whose caption no command took does nothing on a
// double click.
TEST_F(ListaWyboru, ShownForTwoEntriesOrMoreAndSizedToTenRows) {
  auto f = OtworzRame();
  ListaWyboruOkna& l = *f->ListaWyboru;
  struct Przypadek {
    const char* nazwa;
    std::vector<std::string> wpisy;
    bool widoczna;
  };
  const Przypadek przypadki[] = {
      {"one entry", {"1.Z-20,"}, false},
      {"two entries", {"1.Z-20,", "2.X10,"}, true},
      {"a placeholder", {"1.Z-20,", "2.0000000"}, false},
      {"none", {}, false},
  };
  for (const Przypadek& p : przypadki) {
    l.ListBoxWybor.Items().Clear();
    for (const std::string& w : p.wpisy) l.ListBoxWybor.Items().Add(w);
    l.UstawListeWyboru("Próba");
    EXPECT_EQ(l.PanelWybor.Visible(), p.widoczna) << p.nazwa;
    EXPECT_EQ(l.Label1.Caption(), "Próba") << p.nazwa;
  }
  auto rozmiar = [&](int n) {
    l.ListBoxWybor.Items().Clear();
    for (int k = 0; k < n; ++k) l.ListBoxWybor.Items().Add("1.X10,Z-5,");
    l.UstawListeWyboru("Siły[kN]");
    return std::pair<int, int>{l.ListBoxWybor.Width(), l.ListBoxWybor.Height()};
  };
  const auto dwa = rozmiar(2), dziesiec = rozmiar(10), dwanascie = rozmiar(12);
  EXPECT_EQ(dziesiec.first, dwa.first) << "the same entries, the same width";
  EXPECT_GT(dziesiec.second, dwa.second);
  EXPECT_EQ(dwanascie.second, dziesiec.second) << "ten rows at most";
  EXPECT_EQ(dwanascie.first, dziesiec.first + 25) << "room for the scroll bar";
  // The panel frames the list.
  EXPECT_GT(l.PanelWybor.Width(), l.ListBoxWybor.Width());
  EXPECT_GT(l.PanelWybor.Height(), l.ListBoxWybor.Height());
  EXPECT_TRUE(l.PanelWybor.Visible());
  l.ListBoxWybor.SetItemIndex(0);
  l.ListBoxWybor.DblClick();  // nobody took "Siły[kN]" without a case: nothing runs
  EXPECT_FALSE(f->SpeedButtonZakoncz.Visible());
  l.SpeedButton1.Click();
  EXPECT_FALSE(l.PanelWybor.Visible());
}

// The point-force menu fills the list with the distinct forces of every
// case, in the order they first appear (the moments do not count), "k."
// and each non-zero component with its axis; while the case is only shown
// the list stays away.
TEST_F(ListaWyboru, PointForceMenuListsTheDistinctForcesOfEveryCase) {
  ASSERT_NO_FATAL_FAILURE(Rama(2));
  TSilaSkupiona zMomentem = Sila(2, 1, 0, 0, -20);
  zMomentem.M[1] = 7;
  ASSERT_EQ(E().Pliki().SKU.ZapiszWszystkie(std::vector<TSilaSkupiona>{
                Sila(3, 1, 0, 0, -20), zMomentem, Sila(1, 2, 2.5f, 0, -7.25f), Sila(4, 2, 0, 0, -20)}),
            StanPliku::Ok);
  auto f = OtworzRame(false);
  // Case 1 chosen from the case list.
  ui::App().ModalHandler = [](ui::Form& d) {
    if (auto* l = dynamic_cast<TFormListy*>(&d)) {
      l->ListBox1.UserSelect(0);
      l->ButtonOK.Click();
    }
  };
  ASSERT_TRUE(EdycjaSchematu(*f, E()));
  ui::App().ModalHandler = nullptr;
  ASSERT_EQ(E().AktualnySchemat, 1);
  ListaWyboruOkna& l = *f->ListaWyboru;
  f->PopupMenuSilyS.Popup(0, 0);
  EXPECT_TRUE(l.PanelWybor.Visible());
  EXPECT_EQ(l.Label1.Caption(), "Siły[kN]");
  EXPECT_EQ(l.ListBoxWybor.Items().Items(), (std::vector<std::string>{"1.Z-20,", "2.X2,5,Z-7,25,"}));
  f->PrzyciskiObciazen->KoniecObc();
  EXPECT_FALSE(l.PanelWybor.Visible()) << "closing the case ends the command";
}

// An entry read back as the force it names: a decimal comma inside a value,
// the list's own form "3.X10,Z-5," and a Y component; the moments stay 0.
TEST_F(ListaWyboru, EntriesReadBackAsTheirForces) {
  struct Przypadek {
    const char* wpis;
    std::array<float, 6> sila;
  };
  const Przypadek przypadki[] = {
      {"3.X10,Z-5,", {10, 0, -5, 0, 0, 0}},
      {"1.X2,5,Z-7,25,", {2.5f, 0, -7.25f, 0, 0, 0}},
      {"12.Y-0,125,", {0, -0.125f, 0, 0, 0, 0}},
      {"2.Z-20,", {0, 0, -20, 0, 0, 0}},
  };
  for (const Przypadek& p : przypadki) EXPECT_EQ(SilaZWpisuListy(E(), p.wpis), p.sila) << p.wpis;
}

// The real editor, headless, driven by its script: the case opened, the
// point-force button, the entry chosen and double-clicked, a window round
// node 2; the force of the entry (2,5 kN, −7,25 kN) lands there, the other
// forces stay as they were.
TEST_F(ListaWyboru, TheEditorLaysTheForceOfADoubleClickedEntry) {
  ASSERT_NO_FATAL_FAILURE(Rama(1));
  const std::vector<TSilaSkupiona> przed = {Sila(3, 1, 0, 0, -20), Sila(4, 1, 2.5f, 0, -7.25f)};
  ASSERT_EQ(E().Pliki().SKU.ZapiszWszystkie(przed), StanPliku::Ok);
  const ui::TPoint w2 = PikseleWezlow()[1];
  const std::string okno = "mouse TFormDane.PaintBoxSzkic down " + std::to_string(w2.X - 15) + " " +
                           std::to_string(w2.Y - 15) + "\nmouse TFormDane.PaintBoxSzkic up " +
                           std::to_string(w2.X + 15) + " " + std::to_string(w2.Y + 15) + "\n";
  ASSERT_EQ(UruchomEdytor("click TFormDane.StarySchematObc\nclick TFormDane.SpeedButtonSilyS\n"
                          "expect TFormDane.Label1 Siły[kN]\n"
                          "choose TFormDane.ListBoxWybor 2.X2,5,Z-7,25,\ndblclick TFormDane.ListBoxWybor\n" +
                          okno +
                          "click TFormDane.SpeedButtonZakoncz\nclick TFormDane.ButtonKoniecObc\n"
                          "click TFormDane.ButtonZamknij\n"),
            0)
      << wynikEdytora_.Bledy;
  std::vector<TSilaSkupiona> sku;
  ASSERT_EQ(E().Pliki().SKU.CzytajWszystkie(sku), StanPliku::Ok);
  ASSERT_EQ(sku.size(), 3u);
  EXPECT_EQ(sku[0].Wezel, 3);
  EXPECT_EQ(sku[1].Wezel, 4);
  EXPECT_EQ(sku[2].Wezel, 2);
  EXPECT_EQ(sku[2].Schemat, 1);
  EXPECT_EQ(sku[2].P[0], 2.5f);
  EXPECT_EQ(sku[2].P[1], 0.0f);
  EXPECT_EQ(sku[2].P[2], -7.25f);
}

// The force dialog's keys through the form's key routing: with "HotKey" of
// CLOSE set "Zadaj" holds the focus, Backspace there shows the hint of
// "Siły skupione" and a letter goes to the main window's key table (P
// switches the support icons); without the setting the focus is on PZ.
TEST_F(ListaWyboru, ForceDialogKeysOnZadaj) {
  fs::create_directories(folder_ / "bin");
  fs::copy_file(fs::path(QD6_SOURCE_DIR) / "data" / PlikPorad, folder_ / "bin" / PlikPorad);
  ASSERT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\BEAM", "Miejsce", (folder_ / "bin").string()));
  ASSERT_NO_FATAL_FAILURE(Rama(1));
  auto f = OtworzRame(false);
  ASSERT_TRUE(EdycjaSchematu(*f, E()));
  std::vector<std::string> porady;
  std::string fokus;
  bool ikony = f->PokazIkonyPodpor.Checked();
  ui::App().ModalHandler = [&](ui::Form& d) {
    if (auto* h = dynamic_cast<TFormHelp*>(&d)) {
      porady.push_back(h->Caption());
      h->ButtonOk.Click();
      return;
    }
    auto* s = dynamic_cast<TFormSilyS*>(&d);
    if (!s) return;
    fokus = s->ActiveControl() ? s->ActiveControl()->Name() : "";
    if (s->ActiveControl() != &s->ButtonOK) {
      s->SpeedButtonAnuluj.Click();
      return;
    }
    s->PressKey(&s->ButtonOK, 8, 0, 8);
    s->PressKey(&s->ButtonOK, 'p', 0, 'p');
    s->SpeedButtonAnuluj.Click();
  };
  f->ZadajSilyS.Click();
  EXPECT_EQ(fokus, "EditPZ") << "a plane frame's first force";
  ASSERT_TRUE(ZapiszFlageRejestru(std::string(KluczBazowy) + "\\CLOSE", "HotKey", true));
  f->ZadajSilyS.Click();
  ui::App().ModalHandler = nullptr;
  EXPECT_EQ(fokus, "ButtonOK");
  EXPECT_EQ(porady, (std::vector<std::string>{"Porada: Siły skupione"}));
  EXPECT_NE(f->PokazIkonyPodpor.Checked(), ikony) << "P went to the main window";
}

}  // namespace
}  // namespace qd6::edytor::test
