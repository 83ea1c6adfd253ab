// The load multiplier of the RC plate designed to PN-EN, typed in the real
// window: the simply supported plate of the road tests (C25/30, three
// times its weight, the one permanent load case) solved by the real
// Kalder6, "Wymiar" clicked, and in "Dane do zbrojenia płyty
// żelbetowej wg PN-EN 1992-1-1:2008" the multiplier (1,35 for the
// permanent case) typed over and left by Tab or by the click on OK. The
// value is taken as Enter takes it (above 2,55 the dialog's message and
// 2,55), the header keeps it in hundredths, the status bar names it, and
// the design's moments and steel at the centre follow it. Designed again
// from "Żelbet SGN" > "Założenia.." with another multiplier, the face the
// user chose stays shown.
#include <QTimer>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "common/rekordy_zbrojenia_plyt.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/okno/tests/x11/plyta_w_oknie_x11.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "testy_wsparcie/bajty_pliku.h"
#include "ui/qt/tests/x11/miejsce_kontrolki.h"

namespace qd6::droga {
namespace {

constexpr double kFckC25 = 25;  // MPa, C25/30
constexpr double kRazy = 3;     // the weight taken three times: 30 kN/m²

// The rectangular stress block of PN-EN 1992-1-1 3.1.7 (λ = 0.8, η = 1)
// on a 1 m strip: μ = M/(d² fcd), ξ = 1 − √(1 − 2μ), As = M/(d fyd (1 −
// ξ/2)) in mm²/m (M in kNm/m, d in m, f in MPa).
double PoleProstokatne(double M, double d, double fcd, double fyd) {
  const double mi = M / (d * d * fcd * 1000), xi = 1 - std::sqrt(1 - 2 * mi);
  return M * 1000 / (d * fyd * (1 - xi / 2));
}

struct Wpis {
  const char* nazwa;
  const char* tekst;  // typed over the multiplier
  bool tabulatorem;   // left by Tab, else by the click on OK
  int setne;          // what the header keeps, in hundredths
  const char* pokazany;  // the multiplier the status bar names
};

const Wpis kWpisy[] = {
    {"Tabulator", "1,6", true, 160, "1,6"},
    {"KlikNaOK", "1,2", false, 120, "1,2"},
    {"PonadZakresTabulatorem", "40", true, 255, "2,55"},
};

class MnoznikPlytyX11 : public PlytaWOknieX11T<PlytaZelbetowaWOknie> {
 protected:
  void SetUp() override {
    PlytaWOknieX11T<PlytaZelbetowaWOknie>::SetUp();
    BetonC2530();
  }
  // The plate solved and shown, its window on the screen.
  wyniki::TFormWyniki& Pokazana() {
    wyniki::TFormWyniki& f = PlytaRozwiazana(kRazy);
    EXPECT_TRUE(ui::testy::Czekaj([&] { return ui::testy::OknoX(f) != 0; }));
    ui::testy::Czekaj([&] { return ui::testy::OknoAktywne(f); });
    // The dialogs and their messages come in real windows from here on.
    ui::App().ModalHandler = nullptr;
    komunikatyX_ = std::make_unique<ui::testy::KomunikatyNaEkranie>();
    formy_ = std::make_unique<QTimer>();
    QObject::connect(formy_.get(), &QTimer::timeout, [this] {
      for (ui::Form* m : ui::App().ModalForms())
        if (formyWidziane_.empty() || formyWidziane_.back() != m->ClassName()) formyWidziane_.push_back(m->ClassName());
    });
    formy_->start(20);
    return f;
  }
  // The user's part once the EN data dialog is asked for (by `otworz`):
  // the multiplier typed over (when `tekst` is set), left by Tab or by the
  // click on OK, the dialog's message on the way answered with "OK", a
  // question whether to design again answered "Tak", and any message of
  // the design after it answered with its first button. True when the
  // dialog came and closed.
  bool Projektuj(const std::function<void(ui::testy::Uzytkownik&)>& otworz, const char* tekst, bool tabulatorem,
                 bool ponadZakresem) {
    ui::testy::MiejsceKontrolki mn("TFormDaneZelbEN", "EditMn"), ok("TFormDaneZelbEN", "ButtonOK");
    bool dialog = false;
    ui::testy::Sesja s([&](ui::testy::Uzytkownik& u) {
      otworz(u);
      const ui::TPoint p = mn.Czekaj(20000);
      if (p.X < 0) return;
      dialog = true;
      const unsigned long d = mn.Okno();
      u.Aktywuj(d);
      if (tekst) {
        u.Kliknij(d, p.X, p.Y);
        u.Klawisz("ctrl+a");
        for (const char* c = tekst; *c; ++c) u.Klawisz(*c == ',' ? "comma" : std::string(1, *c));
        if (tabulatorem) {
          u.Klawisz("Tab");
          if (ponadZakresem && !komunikatyX_->Odpowiedz(u, "OK")) return;
          u.Aktywuj(d);
        }
      }
      const ui::TPoint q = ok.Czekaj();
      if (q.X < 0) return;
      u.Kliknij(d, q.X, q.Y);
      if (ponadZakresem && !tabulatorem && !komunikatyX_->Odpowiedz(u, "OK")) return;
      // The question of a second design, then the design's own notes: the
      // questions are answered while they come over the dialog, until it
      // has gone.
      for (int i = 0; i < 4; ++i) {
        ui::testy::CzekajNa([&] { return komunikatyX_->Jest() || ok.Znikla(d, 0); }, 20000);
        if (!komunikatyX_->Jest() || !komunikatyX_->Odpowiedz(u, "Tak", 1500)) break;
      }
      u.Zamkniete("Dane do zbrojenia p.*yty", 20000);
      for (int i = 0; i < 4; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        if (!komunikatyX_->Jest()) break;
        (void)(komunikatyX_->Odpowiedz(u, "OK", 500) || komunikatyX_->Odpowiedz(u, "Tak", 500));
      }
    });
    EXPECT_TRUE(s.Zakoncz(90000));
    EXPECT_TRUE(dialog) << "forms shown: " << ::testing::PrintToString(formyWidziane_);
    EXPECT_TRUE(s.U().Ok()) << s.U().Bledy();
    EXPECT_TRUE(ui::testy::Czekaj([] { return ui::App().ModalForms().empty(); }, 10000));
    ui::testy::Czekaj([] { return false; }, 300);
    return dialog;
  }
  // "Wymiar" clicked by the user in the main window: a plate goes to its
  // design at once.
  std::function<void(ui::testy::Uzytkownik&)> Wymiar() {
    const ui::TPoint z = ui::testy::Srodek(okno->SpeedButtonWymiar);
    const unsigned long o = ui::testy::OknoX(*okno);
    return [z, o](ui::testy::Uzytkownik& u) {
      u.Aktywuj(o);
      u.Kliknij(o, z.X, z.Y);
    };
  }
  // "Żelbet SGN" clicked by the user in the main window (the mouse coming
  // from elsewhere), its menu's item `pozycja` chosen.
  std::function<void(ui::testy::Uzytkownik&)> KlikZelbet(const char* pozycja) {
    menu_.Odpowiedz({QString::fromUtf8(pozycja)});
    const ui::TPoint z = ui::testy::Srodek(okno->SpeedButtonZelbet);
    const unsigned long o = ui::testy::OknoX(*okno);
    return [z, o](ui::testy::Uzytkownik& u) {
      u.Aktywuj(o);
      u.Przesun(o, z.X + 30, z.Y + 30);
      u.Kliknij(o, z.X, z.Y);
    };
  }
  // The design record of the centre element (2.75, 2.75) and the set, read
  // back from the task's files.
  TZbrojeniePlyty RekordSrodka() {
    std::vector<TZbrojeniePlyty> zbp;
    EXPECT_EQ(wyniki::Stan().Plik("ZBP", sizeof(TZbrojeniePlyty)).CzytajWszystkie(zbp), StanPliku::Ok);
    const std::size_t e = static_cast<std::size_t>(ElementW(wyniki::Stan(), 2.75, 2.75) - 1);
    return e < zbp.size() ? zbp[e] : TZbrojeniePlyty{};
  }
  TZbrojenieObszaru Zestaw() {
    std::vector<TZbrojenieObszaru> z;
    EXPECT_EQ(wyniki::Stan().Plik("ZBO", sizeof(TZbrojenieObszaru)).CzytajWszystkie(z), StanPliku::Ok);
    return z.empty() ? TZbrojenieObszaru{} : z.back();
  }
  // The centre's bottom X and Y moments are Navier's times the weight
  // factor and the multiplier (within the 3 % of the mesh); the steel of
  // each layer is the stress block's of its own moment at its own depth,
  // C25/30 with γc = 1,4 and the set's steel with γs = 1,15.
  void SprawdzSrodek(double mnoznik) {
    const TZbrojeniePlyty c = RekordSrodka();
    const TZbrojenieObszaru z = Zestaw();
    const double M = mnoznik * kRazy * Navier(2.75, 2.75).Mx;
    const double fyk = std::atof(z.NazwaStali[0].Tekst().c_str());
    ASSERT_GT(fyk, 0) << z.NazwaStali[0].Tekst();
    for (int k : {0, 1}) {
      EXPECT_NEAR(c.Momenty[k], M, 0.03 * M) << "layer " << k;
      const double d = kH - (z.Otulina[k] + z.Srednica[k] / 2) / 1000;
      const double A = PoleProstokatne(c.Momenty[k], d, kFckC25 / 1.4, fyk / 1.15);
      EXPECT_NEAR(c.Pola[k], A, 1e-3 * A) << "layer " << k;
    }
  }
  std::string PanelMnoznika() { return okno->StatusBar1.Panels.at(2).Text; }
  int SetneNaglowka() {
    const std::vector<unsigned char> b = testy::BajtyPliku(folder_ / "Test.OGL");
    return b.size() > 194 ? b[194] : -1;
  }
  std::unique_ptr<ui::testy::KomunikatyNaEkranie> komunikatyX_;
  // The modal forms shown, in turn (what a failure names).
  std::unique_ptr<QTimer> formy_;
  std::vector<std::string> formyWidziane_;
};

class MnoznikWpisanyX11 : public MnoznikPlytyX11, public ::testing::WithParamInterface<Wpis> {};

TEST_P(MnoznikWpisanyX11, PrzyjetyJakEnterem) {
  const Wpis& p = GetParam();
  Pokazana();
  ASSERT_FALSE(HasFatalFailure());
  const bool ponad = std::string(p.pokazany) == "2,55";
  ASSERT_TRUE(Projektuj(Wymiar(), p.tekst, p.tabulatorem, ponad)) << "the EN plate dialog did not open";
  const std::vector<std::string> oczekiwane =
      ponad ? std::vector<std::string>{"Przyjęto mnożnik obciążenia: 2,55"} : std::vector<std::string>{};
  EXPECT_EQ(komunikatyX_->Linie(), oczekiwane);
  EXPECT_EQ(SetneNaglowka(), p.setne);
  ASSERT_FALSE(wyniki::Stan().ZelbetPlyt.ZbrojenieWPunktach.empty());
  SprawdzSrodek(p.setne / 100.0);
  EXPECT_EQ(PanelMnoznika(), std::string(" Mnoż.obc.") + p.pokazany);
}

INSTANTIATE_TEST_SUITE_P(PlytaEN, MnoznikWpisanyX11, ::testing::ValuesIn(kWpisy),
                         [](const ::testing::TestParamInfo<Wpis>& i) { return std::string(i.param.nazwa); });

// Designed with the dialog's 1,35, the bottom Y face chosen from the RC
// menu; the data opened again from "Założenia..", 1,6 typed and left by
// Tab, OK and "Tak" to the question: the design follows 1,6 and the bottom
// Y face is still the one shown.
TEST_F(MnoznikPlytyX11, PonowneLiczenieZostawiaWybranaStrone) {
  Pokazana();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(Projektuj(Wymiar(), nullptr, false, false));
  SprawdzSrodek(1.35);
  wyniki::TStanZelbetuPlyt& s = wyniki::Stan().ZelbetPlyt;
  menu_.Odpowiedz({"Dolne Y"});
  ASSERT_NO_FATAL_FAILURE(Kliknij(okno->SpeedButtonZelbet));
  ASSERT_TRUE(s.Menu.PlytaDY);
  ASSERT_EQ(wyniki::WybranaWarstwaZbrojenia(wyniki::Stan()), 2);
  ASSERT_TRUE(Projektuj(KlikZelbet("Założenia.."), "1,6", true, false));
  EXPECT_EQ(SetneNaglowka(), 160);
  SprawdzSrodek(1.6);
  EXPECT_EQ(wyniki::WybranaWarstwaZbrojenia(wyniki::Stan()), 2) << "the bottom Y face stays shown";
  EXPECT_TRUE(s.Menu.PlytaDY);
  EXPECT_FALSE(s.Menu.PlytaGX);
  EXPECT_EQ(PanelMnoznika(), " Mnoż.obc.1,6");
}

}  // namespace
}  // namespace qd6::droga
