// The calculator's input form on hand-off files: its defaults, the clamps of
// the geometry and of the take-over, the bending plane, the span tree with
// its value prompt, a column that meets tension, and the initial-data band.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <map>

#include "common/rejestr.h"
#include "results/design/kalkulator/okno_danych.h"
#include "results/design/kalkulator/przekazanie.h"
#include "results/design/zelbet/tests/pomocnicze.h"
#include "results/tests/zadanie_testowe.h"
#include "results/wyniki.h"
#include "ui/aplikacja.h"
#include "ui/canvas_recording.h"
#include "ui/clipboard.h"

namespace qd6::zelbet::test {
namespace {

class OknoDanych : public ::testing::Test {
 protected:
  void SetUp() override {
    Biblioteka();
    ::setenv("QD6_REGISTRY", (folder + "/rejestr.ini").c_str(), 1);
    ui::App().ModalHandler = [this](ui::Form& f) {
      wyniki::testy::ObsluzOkno(f, wiadomosci, true, pokazane, akcje);
    };
  }
  void TearDown() override { ui::App().ModalHandler = nullptr; }

  // A member of spans of 6 m (places every 0.5 m, supports at the span
  // ends) of class `klasa`, h x bw in cm; Mz = 78.75·x - 17.5·x² in every
  // span, the axial force N in every slot.
  void Przekaz(double klasa, double h, double bw, int przesel = 2, double N = 0) {
    TDaneBelki b{};
    b.KlasaBetonu = klasa;
    b.Wysokosc = h;
    b.Szerokosc = bw;
    b.OpisBelki.Ustaw("Belka");
    std::vector<TDaneMiejsca> m;
    for (int j = 0; j < przesel; ++j)
      for (int i = 0; i <= 12; ++i) {
        TDaneMiejsca r{};
        const double x = 0.5 * i;
        r.Polozenie = 6.0 * j + x;
        if (i == 0 || i == 12) r.UwzglednijSzerokosc = 1;
        r.OdlegloscPrzed = r.OdlegloscZa = (i == 0 || i == 12) ? 0 : -1;
        const double M = 78.75 * x - 17.5 * x * x, V = 78.75 - 35 * x;
        for (double* s : {r.SilyMax, r.SilyMin, r.SilyDlugotrwale, r.SilyCalkowite}) {
          s[0] = N;
          s[1] = V + (i == 12 ? 1e-3 : 0);
          s[5] = M;
        }
        r.SilyMin[0] = std::min(N, -2000.0 * (N > 0));
        for (auto& z : r.Zestawy) z[0] = N, z[2] = M;
        m.push_back(r);
      }
    ASSERT_EQ(PlikZadania(SciezkaPrzekazania(folder, PlikDanychBelki), sizeof b).ZapiszWszystkieSurowe(&b, 1),
              StanPliku::Ok);
    ASSERT_EQ(PlikZadania(SciezkaPrzekazania(folder, PlikDanychMiejsc), sizeof(TDaneMiejsca))
                  .ZapiszWszystkieSurowe(m.data(), m.size()),
              StanPliku::Ok);
  }
  // Runs the calculator with `akcja` on its form.
  void Uruchom(std::function<void(TForm6&)> akcja) {
    akcje["TForm6"] = [&](ui::Form& f) { akcja(static_cast<TForm6&>(f)); };
    UruchomKalkulatorPreta(wyniki::Stan(), folder);
    for (const auto& w : wiadomosci) ADD_FAILURE() << w.naglowek << ": " << w.tekst << " " << w.linia2;
  }

  std::string folder = FolderTestu();
  std::vector<wyniki::testy::Wiadomosc> wiadomosci;
  std::vector<std::string> pokazane;
  std::map<std::string, std::function<void(ui::Form&)>> akcje;
};

TEST_F(OknoDanych, BezPreferencjiDomyslneIKlasaPrzekazana) {
  ASSERT_NO_FATAL_FAILURE(Przekaz(40, 50, 30));
  Uruchom([](TForm6& d) {
    // B40 joins the nine classes: fck = 0.8·40 = 32, fcd = 32/1.5 = 21.3 MPa.
    EXPECT_EQ(d.ComboBox1.Items().Count(), 10);
    EXPECT_EQ(d.ComboBox1.Text(), "B40");
    EXPECT_EQ(d.StaticText1.Caption(), "fcd=21,3MPa");
    EXPECT_EQ(d.ComboBox2.Text(), "A-III (34GS)");
    EXPECT_EQ(d.StaticText2.Caption(), "fyd=350MPa");
    EXPECT_EQ(d.ComboBox3.Text(), "A-0 (St0S-b)");
    EXPECT_EQ(d.ComboBox4.ItemIndex(), 1);
    const std::pair<ui::Edit*, const char*> pola[] = {
        {&d.Edit1, "1,00"}, {&d.Edit9, "12"},  {&d.Edit10, "16"},    {&d.Edit11, "0,02"}, {&d.Edit12, "0,02"},
        {&d.Edit13, "8"},   {&d.Edit16, "28"}, {&d.Edit17, "25500"}, {&d.Edit18, "50"},   {&d.Edit15, "0,3"}};
    for (const auto& [e, t] : pola) EXPECT_EQ(e->Text(), t) << e->Name();
    EXPECT_EQ(d.SpinEdit1.Value(), 33);
    EXPECT_EQ(d.SpinEdit2.Value(), 3);
    EXPECT_EQ(d.SpinEdit4.Value(), 2);
    EXPECT_EQ(d.SpinEdit5.Value(), 2);
    EXPECT_EQ(d.SpinEdit6.Value(), 45);
    EXPECT_TRUE(d.CheckBox7.Checked());
    EXPECT_FALSE(d.CheckBox9.Checked());
    EXPECT_FALSE(d.ToolButton5.Enabled());
    // Changing a choice writes the preferences.
    d.ComboBox2.UserSelect(14);
  });
  TWartosciPreferencji w;
  ASSERT_EQ(CzytajPreferencjeKalkulatora(w, ',', SciezkaPrzekazania(folder, PlikPreferencjiKalkulatora)),
            StanPliku::Ok);
  EXPECT_EQ(w.StalPodluzna, 14);
  EXPECT_EQ(w.KlasaBetonu, 9);
  // The next run takes them, whatever class is handed; a saved class that
  // was added to the list in that run (index 9) is no item of the nine of a
  // B20 member, which then keeps its own class.
  ASSERT_NO_FATAL_FAILURE(Przekaz(20, 50, 30));
  Uruchom([](TForm6& d) {
    EXPECT_EQ(d.ComboBox2.Text(), "A-IIIN (RB500)");
    EXPECT_EQ(d.StaticText2.Caption(), "fyd=420MPa");
    EXPECT_EQ(d.ComboBox1.Text(), "B20");
  });
  ASSERT_NO_FATAL_FAILURE(Przekaz(30, 50, 30));
  Uruchom([](TForm6& d) { EXPECT_EQ(d.ComboBox1.Text(), "B20") << "the saved class of the nine"; });
}

TEST_F(OknoDanych, OgraniczeniaGeometrii) {
  ASSERT_NO_FATAL_FAILURE(Przekaz(25, 50, 30));
  Uruchom([](TForm6& d) {
    const TPrzekrojZelbetowy& p = d.K->PrzekrojZelbetowy;
    d.Edit7.SetText("0");
    EXPECT_DOUBLE_EQ(p.H, 0.01) << "h not below 1 cm";
    d.Edit7.SetText("0,5");
    d.Edit3.SetText("0,1");
    EXPECT_DOUBLE_EQ(p.BeffG, 0.3) << "a flange not narrower than the web";
    d.Edit3.SetText("1,2");
    d.Edit6.SetText("0,7");
    EXPECT_DOUBLE_EQ(p.Hg, 0.5) << "a flange not thicker than the depth";
    EXPECT_EQ(d.Edit6.Text(), "0,7") << "the field keeps the typed text";
    d.Edit6.SetText("abc");
    EXPECT_DOUBLE_EQ(p.Hg, 0.5) << "an unreadable text is ignored";
  });
}

struct Poprawka {
  const char* pole;
  const char* wpisane;
  const char* poprawione;
};

TEST_F(OknoDanych, PrzejecieDanychPoprawiaPola) {
  ASSERT_NO_FATAL_FAILURE(Przekaz(25, 50, 30));
  const Poprawka poprawki[] = {
      {"Edit9", "50", "40"},     {"Edit10", "-5", "3"},   {"Edit13", "-2", "4"},     {"Edit11", "0,4", "0,25"},
      {"Edit12", "-0,1", "0,01"}, {"Edit16", "3", "7"},    {"Edit17", "0", "1"},      {"Edit18", "120", "100"},
      {"Edit15", "0,5", "0,3"},  {"Edit1", "1,5", "1,00"}, {"Edit1", "-1", "0,10"},
  };
  for (const Poprawka& p : poprawki) {
    SCOPED_TRACE(std::string(p.pole) + " " + p.wpisane);
    Uruchom([&](TForm6& d) {
      auto* e = dynamic_cast<ui::Edit*>(d.FindNamed(p.pole));
      ASSERT_NE(e, nullptr);
      e->SetText(p.wpisane);
      EXPECT_TRUE(d.PrzejmijDane());
      EXPECT_EQ(e->Text(), p.poprawione);
    });
  }
  // A field that is no number stops the take-over and the calculation.
  Uruchom([](TForm6& d) {
    d.Edit13.SetText("x");
    d.ToolButton1.Click();
    EXPECT_EQ(d.Edit13.Text(), "Błąd");
    EXPECT_EQ(d.K->StatusTekst, "");
    EXPECT_FALSE(d.ToolButton5.Enabled());
  });
  EXPECT_EQ(pokazane, std::vector<std::string>(12, "TForm6")) << "no results window";
}

TEST_F(OknoDanych, ZginanieMyObracaPrzekroj) {
  ASSERT_NO_FATAL_FAILURE(Przekaz(25, 60, 30));
  Uruchom([](TForm6& d) {
    d.RadioButton2.Click();
    EXPECT_EQ(d.Edit3.Text(), "0,60");
    EXPECT_EQ(d.Edit4.Text(), "0,60");
    EXPECT_EQ(d.Edit5.Text(), "0,60");
    EXPECT_EQ(d.Edit6.Text(), "0,00");
    EXPECT_EQ(d.Edit8.Text(), "0,00");
    EXPECT_EQ(d.Edit7.Text(), "0,30");
    EXPECT_DOUBLE_EQ(d.K->PrzekrojZelbetowy.Bw, 0.6);
    EXPECT_DOUBLE_EQ(d.K->PrzekrojZelbetowy.H, 0.3);
    d.RadioButton1.Click();
    EXPECT_EQ(d.Edit4.Text(), "0,30");
    EXPECT_EQ(d.Edit7.Text(), "0,60");
    EXPECT_DOUBLE_EQ(d.K->PrzekrojZelbetowy.Bw, 0.3);
    EXPECT_DOUBLE_EQ(d.K->PrzekrojZelbetowy.BeffG, 0.3);
    EXPECT_DOUBLE_EQ(d.K->PrzekrojZelbetowy.H, 0.6);
  });
}

TEST_F(OknoDanych, DrzewoPrzeselIPytanieOWartosc) {
  ASSERT_NO_FATAL_FAILURE(Przekaz(25, 50, 30));
  std::string etykieta, wartosc;
  akcje["TForm7"] = [&](ui::Form& f) {
    auto& p = static_cast<TForm7&>(f);
    etykieta = p.Label1.Caption();
    wartosc = p.Edit1.Text();
    p.Edit1.SetText("0,05");
    p.BitBtn1.Click();
  };
  Uruchom([&](TForm6& d) {
    d.ToolButton1.Click();
    // The limit deflection of span 2, 6/200 = 0.030 m, set to 0.05 m.
    d.TreeView1.UserSelect(d.TreeView1.Items.Item(4));
    d.TreeView1.DblClick();
    EXPECT_EQ(etykieta, "Graniczna wartość ugięcia alim[m] dla przesła 2:");
    EXPECT_EQ(wartosc, "0,030");
    EXPECT_EQ(d.TreeView1.Items.Item(4)->Text, "Ugięcie gr. = 0,050m");
    EXPECT_EQ(d.TreeView1.Items.Item(3)->Text.rfind("Przęsło 2 alim=0,050m; ", 0), 0u);
    EXPECT_DOUBLE_EQ(d.K->UgiecieGraniczne[2], 0.05);
    EXPECT_FALSE(d.ToolButton5.Enabled()) << "the results of the last run are gone";
    // The prompt's closing activated the form again: the value stays, as it
    // does over a calculation and its results window.
    d.ToolButton1.Click();
    EXPECT_DOUBLE_EQ(d.K->UgiecieGraniczne[2], 0.05);
    EXPECT_EQ(d.TreeView1.Items.Item(4)->Text, "Ugięcie gr. = 0,050m");
    // A header node edits nothing.
    const std::size_t przed = pokazane.size();
    d.TreeView1.UserSelect(d.TreeView1.Items.Item(0));
    d.TreeView1.DblClick();
    EXPECT_EQ(pokazane.size(), przed);
  });
}

TEST_F(OknoDanych, SlupRozciaganyNieDoObliczen) {
  // Design tension (N max +100 kN) beside a compression of 2000 kN.
  ASSERT_NO_FATAL_FAILURE(Przekaz(25, 30, 30, 1, 100));
  Uruchom([](TForm6& d) {
    EXPECT_EQ(d.NazwaRodzajuPreta, "ŚCISKANIE");
    EXPECT_TRUE(d.StaticText18.Visible());
    EXPECT_EQ(d.StaticText18.Caption(), "Rozciąganie. Opcja niedostępna.");
    EXPECT_EQ(d.StaticText18.GetFont().Color, ui::clRed);
    EXPECT_FALSE(d.ToolButton1.Enabled());
    EXPECT_FALSE(d.Gauge1.Visible());
  });
}

TEST_F(OknoDanych, SzkicPrzekrojuRzeczywistyINormowy) {
  // The program folder, where the scheme picture lies.
  EXPECT_TRUE(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\BEAM", "Miejsce", QD6_BIN_DIR));
  ASSERT_NO_FATAL_FAILURE(Przekaz(25, 50, 30));
  Uruchom([](TForm6& d) {
    // The sketch of 228 x 210: the box from (14, 42), 137 x 126 pixels for
    // 0.5 m; the web 0.30 m wide about x = 82.5, from y = 42 to 168, filled
    // RGB(0, 250, 125).
    ui::Canvas& c = d.Image1.Canvas();
    EXPECT_EQ(c.GetPixel(82, 105), 8256000u);
    EXPECT_EQ(c.GetPixel(20, 50), ui::clWhite);
    // The code's scheme: a top flange over the whole box width, 0.15 of its
    // height deep.
    d.CheckBox5.Click();
    EXPECT_FALSE(d.CheckBox5.Checked());
    EXPECT_EQ(d.Image1.Canvas().GetPixel(20, 50), 8256000u);
  });
}

TEST_F(OknoDanych, PasekDanychPoczatkowych) {
  ASSERT_NO_FATAL_FAILURE(Przekaz(25, 50, 30));
  Uruchom([](TForm6& d) {
    d.Edit1.SetText("0,85");
    ASSERT_TRUE(d.PrzejmijDane());
    ui::RecordingCanvas c(800, 600);
    TCel cel;
    cel.Ekran = false;
    RysujDanePoczatkowe(c, 800, 600, cel, *d.K, d.PolaDanych());
    for (const char* t : {"Belka - Dane początkowe", "Beton: B25", "fc,cube=25,0MPa", "fck=20,0MPa", "fcd=13,3MPa",
                          "Ecm=30GPa", "ac=0,85", "fyd=350,0MPa", "Procent zbrojenia doprowadzonego do podpory: 33%",
                          "Graniczna wartość ugięcia dla przęsła 2: alim=30mm", "Otulina zbrojenia górnego: 20mm;",
                          "Zbrojenie w obszarze podporowym wyznaczane dla sił krawędziowych."})
      EXPECT_NE(c.FindText(t), nullptr) << t;
    // The clipboard takes the band as a picture of 800 x 600.
    d.ToolButton6.Click();
    ui::Bitmap b;
    ASSERT_TRUE(ui::GetClipboard().GetBitmap(b));
    EXPECT_EQ(b.Width(), 800);
    EXPECT_EQ(b.Height(), 600);
  });
}

}  // namespace
}  // namespace qd6::zelbet::test

namespace qd6::zelbet::test {
namespace {

// The help button with no help file shipped: the results program's message
// says which file it looked for, instead of nothing happening.
TEST_F(OknoDanych, PomocBezPlikuMowiCzegoBrak) {
  ASSERT_NO_FATAL_FAILURE(Przekaz(25, 50, 30));
  Uruchom([&](TForm6& d) {
    d.ToolButton8.Click();
    ASSERT_EQ(wiadomosci.size(), 1u);
    EXPECT_EQ(wiadomosci[0].naglowek, "UWAGA");
    EXPECT_EQ(wiadomosci[0].tekst.rfind("Nie ma pliku pomocy: ", 0), 0u) << wiadomosci[0].tekst;
    EXPECT_EQ(wiadomosci[0].tekst.substr(wiadomosci[0].tekst.size() - 10), "/Pomoc.hlp") << wiadomosci[0].tekst;
    wiadomosci.clear();
  });
}

}  // namespace
}  // namespace qd6::zelbet::test
