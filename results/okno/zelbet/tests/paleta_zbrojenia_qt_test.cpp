// The colours of the reinforcement map of the designed plate recoloured in
// the real window: the RC layer entered by a mouse click on "Żelbet SGN"
// and "Górne X" clicked in its menu, a mouse click on a swatch of the
// colour legend, then clicks in the "Kolory" dialog that opens; the task's
// palette file read back.
#include <QApplication>
#include <QWidget>

#include <array>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "common/kolor_mapy.h"
#include "komunikaty/komunikat_formy.h"
#include "results/okno/zelbet/dialog_palety.h"
#include "results/okno/tests/menu_qt.h"
#include "results/okno/tests/plyta_zelbetowa_w_oknie.h"
#include "results/tests/zadanie_qt.h"
#include "results/wyniki.h"

namespace qd6::droga {
namespace {

struct Rgb {
  int r, g, b;
};

// The default colours of a reinforcement palette, entry 1 first, as the
// palette dialog's own table gives them.
constexpr std::array<Rgb, 20> kDomyslne{{{255, 255, 0}, {255, 210, 0}, {255, 169, 0}, {255, 133, 0}, {255, 101, 0},
                                         {255, 60, 0},  {229, 0, 0},   {201, 0, 0},   {175, 0, 0},   {136, 0, 0},
                                         {0, 0, 109},   {0, 0, 183},   {0, 0, 225},   {0, 59, 255},  {0, 107, 255},
                                         {0, 146, 255}, {0, 177, 255}, {0, 198, 255}, {0, 229, 255}, {150, 255, 255}}};

class PaletaZbrojeniaQt : public wyniki::testy::ZadanieQt<PlytaZelbetowaWOknie> {
 protected:
  // The designed plate with its upper X reinforcement layer shown, entered
  // with the mouse.
  TFormWyniki& GorneX() {
    TFormWyniki& f = PlytaRozwiazana(3);
    ui::App().ProcessMessages();
    // The first press designs the plate; the second opens its menu.
    Kliknij(ui::qt::WidgetOf(f.SpeedButtonZelbet));
    ui::App().ProcessMessages();
    wyniki::testy::OdpowiedziMenuQt menu;
    menu.Odpowiedz({"Górne X"});
    Kliknij(ui::qt::WidgetOf(f.SpeedButtonZelbet));
    ui::App().ProcessMessages();
    const wyniki::Wyniki& w = wyniki::Stan();
    EXPECT_TRUE(w.Warstwa.Zbrojenie);
    EXPECT_TRUE(w.ZelbetPlyt.Menu.PlytaGX);
    komunikaty.clear();
    return f;
  }
  // A mouse click on swatch p of the colour legend, the palette dialog
  // answered by `odpowiedz`, which gets the dialog and the swatch's colour
  // while the dialog is open; how many palette dialogs opened.
  int KlikSwatcha(int p, const std::function<void(wyniki::TFormPaleta&, ui::Color)>& odpowiedz) {
    ui::Panel& pole = *P().Pola[static_cast<std::size_t>(p - 1)];
    return ZDialogiem<wyniki::TFormPaleta>([&pole] { Kliknij(ui::qt::WidgetOf(pole)); },
                                          [&](wyniki::TFormPaleta& d) { odpowiedz(d, pole.GetColor()); });
  }
  static std::vector<TKolorMapy> Rekordy(const char* rozszerzenie) {
    std::vector<TKolorMapy> z;
    EXPECT_EQ(wyniki::Stan().Plik(rozszerzenie, 4).CzytajWszystkie(z), StanPliku::Ok);
    return z;
  }
  static bool Istnieje(const char* rozszerzenie) { return wyniki::Stan().Plik(rozszerzenie, 4).Istnieje(); }
};

// Swatch 3 recoloured to the box of (0, 204, 0): the upper X palette holds
// the new colour in record 18 (21 − 3) and the default colours elsewhere;
// the picture painted again maps with it.
TEST_F(PaletaZbrojeniaQt, ChosenColourLandsInTheRecordOfTheSwatchAndTheRestAreTheDefaults) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  TFormWyniki& f = GorneX();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(ui::qt::WidgetOf(f.PanelLegenda)->isVisible());
  ASSERT_FALSE(Istnieje("KGX"));
  std::string podpis;
  bool usun = true;
  ui::Color wTrakcie = 0;
  const int dialogi = KlikSwatcha(3, [&](wyniki::TFormPaleta& d, ui::Color kolor) {
    podpis = d.Caption();
    usun = ui::qt::WidgetOf(d.SpeedButtonUsun)->isVisible();
    wTrakcie = kolor;
    Kliknij(ui::qt::WidgetOf(*d.Panele[7]));  // Panel8, (0, 204, 0)
    Kliknij(ui::qt::WidgetOf(d.ButtonOK));
  });
  ui::App().ProcessMessages();
  EXPECT_EQ(dialogi, 1);
  EXPECT_EQ(podpis, "Kolory");
  EXPECT_FALSE(usun) << "nothing to erase before the palette exists";
  EXPECT_EQ(wTrakcie, ui::clGray);
  const std::vector<TKolorMapy> z = Rekordy("KGX");
  ASSERT_EQ(z.size(), 20u);
  for (int i = 1; i <= 20; ++i) {
    const TKolorMapy& r = z[static_cast<std::size_t>(i - 1)];
    const Rgb e = i == 18 ? Rgb{0, 204, 0} : kDomyslne[static_cast<std::size_t>(i - 1)];
    EXPECT_EQ((std::array<int, 4>{r.R, r.G, r.B, r.Flaga}), (std::array<int, 4>{e.r, e.g, e.b, 2})) << "record " << i;
  }
  // The repainted map reads the plate palette in reverse: record 18 is
  // colour 3 of its scale.
  EXPECT_EQ(wyniki::Stan().Plaskie.KoloryMapy[3] & 0xFFFFFF, static_cast<ui::Color>(ui::RGB(0, 204, 0)));
  // The swatch clicked is the one that took the colour.
  EXPECT_EQ(P().Pola[2]->GetColor() & 0xFFFFFF, static_cast<ui::Color>(ui::RGB(0, 204, 0)));
  EXPECT_FALSE(Istnieje("KGY"));
  EXPECT_TRUE(komunikaty.empty()) << komunikaty.front();
}

// "Anuluj" writes nothing and gives the swatch its colour back; a second
// colour chosen later keeps the first (the stored palette is the start);
// "Usuń" answered "Nie" keeps the file, answered "Tak" erases it.
TEST_F(PaletaZbrojeniaQt, CancelRestoresTheSwatchAndEraseAsksFirst) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  GorneX();
  ASSERT_FALSE(HasFatalFailure());
  const ui::Color przed = P().Pola[4]->GetColor();
  KlikSwatcha(5, [&](wyniki::TFormPaleta& d, ui::Color) {
    Kliknij(ui::qt::WidgetOf(*d.Panele[0]));
    Kliknij(ui::qt::WidgetOf(d.SpeedButtonAnuluj));
  });
  ui::App().ProcessMessages();
  EXPECT_EQ(P().Pola[4]->GetColor(), przed);
  EXPECT_FALSE(Istnieje("KGX"));

  // Swatch 1 to (105, 1, 105) (box 25), then swatch 20 to (150, 255, 255) (box 1).
  for (auto [swatch, box] : {std::pair{1, 24}, std::pair{20, 0}})
    KlikSwatcha(swatch, [box = box](wyniki::TFormPaleta& d, ui::Color) {
      Kliknij(ui::qt::WidgetOf(*d.Panele[static_cast<std::size_t>(box)]));
      Kliknij(ui::qt::WidgetOf(d.ButtonOK));
    });
  ui::App().ProcessMessages();
  std::vector<TKolorMapy> z = Rekordy("KGX");
  ASSERT_EQ(z.size(), 20u);
  EXPECT_EQ((std::array<int, 3>{z[19].R, z[19].G, z[19].B}), (std::array<int, 3>{105, 1, 105}));
  EXPECT_EQ((std::array<int, 3>{z[0].R, z[0].G, z[0].B}), (std::array<int, 3>{150, 255, 255}));
  EXPECT_EQ((std::array<int, 3>{z[9].R, z[9].G, z[9].B}), (std::array<int, 3>{136, 0, 0}));

  // "Usuń", shown now, with each answer of the question.
  for (bool tak : {false, true}) {
    std::string pytanie;
    bool widoczny = false;
    int wynik = -1;
    KlikSwatcha(2, [&](wyniki::TFormPaleta& d, ui::Color) {
      widoczny = ui::qt::WidgetOf(d.SpeedButtonUsun)->isVisible();
      auto poprzedni = ui::App().ModalHandler;
      ui::App().ModalHandler = [&](ui::Form& f) {
        auto* m = dynamic_cast<wyniki::TFormMojBlad*>(&f);
        if (!m) return poprzedni(f);
        pytanie = m->PanelOpis.Caption();
        Kliknij(ui::qt::WidgetOf(tak ? m->SpeedButtonOK : m->SpeedButtonNie));
      };
      Kliknij(ui::qt::WidgetOf(d.SpeedButtonUsun));
      ui::App().ModalHandler = poprzedni;
      wynik = d.GetModalResult();
    });
    ui::App().ProcessMessages();
    EXPECT_TRUE(widoczny);
    EXPECT_NE(pytanie.find("Usunąć opis kolorów?"), std::string::npos) << pytanie;
    EXPECT_EQ(wynik, ui::mrOk) << "both answers close the dialog with OK";
    EXPECT_EQ(Istnieje("KGX"), !tak);
  }
}

// A damaged upper X palette, its length no whole number of records (50
// bytes) or ten records where twenty belong: OK in "Kolory" says "Zadanie
// zniszczone", leaves the file's bytes as they were and gives the swatch
// its colour back.
TEST_F(PaletaZbrojeniaQt, DamagedPaletteIsToldAndLeftAsItIs) {
  if (std::string(ui::App().GetBackend().Name()) != "qt") GTEST_SKIP() << "no Qt windows in this process";
  GorneX();
  ASSERT_FALSE(HasFatalFailure());
  const std::string plik = wyniki::Stan().Plik("KGX", 4).Nazwa();
  for (const std::size_t dlugosc : {std::size_t{50}, std::size_t{40}}) {
    SCOPED_TRACE(dlugosc);
    const std::string bajty(dlugosc, '\x07');
    std::ofstream(plik, std::ios::binary) << bajty;
    komunikaty.clear();
    const ui::Color przed = P().Pola[2]->GetColor();
    KlikSwatcha(3, [&](wyniki::TFormPaleta& d, ui::Color) {
      Kliknij(ui::qt::WidgetOf(*d.Panele[7]));
      Kliknij(ui::qt::WidgetOf(d.ButtonOK));
    });
    ui::App().ProcessMessages();
    EXPECT_EQ(komunikaty, std::vector<std::string>{"Zadanie zniszczone"});
    std::ifstream f(plik, std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(f), {}), bajty);
    EXPECT_EQ(P().Pola[2]->GetColor(), przed);
  }
}

}  // namespace
}  // namespace qd6::droga
