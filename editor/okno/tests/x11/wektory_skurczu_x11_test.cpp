// The shrinkage display switched by the user's real key in a real window:
// a one-element plate seen edge-on (XZ, the global z up the screen) with
// +0.02 % of shrinkage in its one case. The case opens by real clicks on
// "Obciążenia" → "Edycja obciążeń"; the colour map shows nothing above the
// element's centre; Ctrl+D steps the display to "Wektory": a red arrow of
// 30 pixels (the largest value, multiplier 1) rises from the centre, and
// nothing red lies below it.
#include <chrono>
#include <thread>
#include <vector>

#include <QColor>
#include <QImage>

#include "common/naglowek_zadania.h"
#include "common/rekordy_modelu.h"
#include "common/rekordy_obciazen.h"
#include "common/rekordy_podpor.h"
#include "common/zadanie.h"
#include "editor/edytor.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/widok.h"
#include "editor/okno/tests/x11/okno_x11.h"

namespace qd6::edytor::test {
namespace {

using namespace ui::testy;

// A plate of one 2 × 2 m element with the given shrinkage in case 1.
bool ZapiszPlyteZeSkurczem(const std::string& folder, float skurcz) {
  Zadanie z;
  PrzypiszPlikiZadania(z, folder, "Plyta");
  PlikiZadania& p = z.Pliki;
  const std::vector<TWezel> wezly = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
  TElementPlaski el{};
  el.Wezly[0] = 1, el.Wezly[1] = 2, el.Wezly[2] = 3, el.Wezly[3] = 4;
  el.Material = 1;
  el.Grubosc = 1;
  TMaterial m{};
  m.Nazwa.Ustaw("Beton");
  m.E = 30000;
  m.CiezarObjetosciowy = 25;
  std::vector<TPodpora> podpory;
  for (int n = 1; n <= 4; ++n) {
    TPodpora pd{};
    pd.Wezel = n;
    pd.Typ = 1;
    pd.Stopnie[2] = 1;  // uz
    podpory.push_back(pd);
  }
  TTypPodpory tp{};
  tp.Nazwa.Ustaw("Przegub");
  tp.Rodzaj = TRodzajPodpory::Sztywna;
  TGrubosc g{};
  g.h = g.T = g.C = 0.2;
  TSchematObciazen w{};
  w.Nazwa.Ustaw("Skurcz");
  w.Atrybut = 1;
  w.SkurczPlaskich = 1;
  w.Mnoznik[0] = w.Mnoznik[1] = w.Mnoznik[2] = 1.0f;
  const TSkurcz s{1, 1, skurcz};
  TNaglowekZadania h{};
  h.TypModelu = TypModeluZadania::Plyta;
  h.RzutPlaski = 2;
  const double xz[9] = {1, 0, 0, 0, 0, 1, 0, -1, 0};
  for (int i = 0; i < 9; ++i) h.MacierzWidoku[i] = xz[i];
  h.LiczbaWezlow = 4;
  h.LiczbaPlaskich = 1;
  h.LiczbaPodpor = 4;
  h.LiczbaSchematow = 1;
  h.AktualnySchemat = 1;
  h.MiejscaListy = -1;
  h.MiejscaSzkicu = -1;
  h.StopienWypelnienia = 0.85f;
  h.Odchylka = 0.01f;
  h.LiczbaMinimalna = 1e-6f;
  h.OczkoX = h.OczkoY = 0.5f;  // a mesh spacing: no mesh dialog at the start
  return p.WEZ.ZapiszWszystkie(wezly) == StanPliku::Ok &&
         p.PLY.ZapiszWszystkie(std::vector<TElementPlaski>{el}) == StanPliku::Ok &&
         p.MAT.ZapiszWszystkie(std::vector<TMaterial>{m}) == StanPliku::Ok &&
         p.POD.ZapiszWszystkie(podpory) == StanPliku::Ok &&
         p.TYP.ZapiszWszystkie(std::vector<TTypPodpory>{tp}) == StanPliku::Ok &&
         p.GRU.ZapiszWszystkie(std::vector<TGrubosc>{g}) == StanPliku::Ok &&
         p.WAR.ZapiszWszystkie(std::vector<TSchematObciazen>{w}) == StanPliku::Ok &&
         p.SKP.ZapiszWszystkie(std::vector<TSkurcz>{s}) == StanPliku::Ok &&
         qd6::ZapiszNaglowekZadania(p.OGL, h) == StanPliku::Ok;
}

// The pure red pixels of the picture's column at the point p, from 5 to 25
// pixels above it (`kierunek` 1) or below it (-1).
int CzerwoneNad(const QImage& obraz, ui::TPoint p, int kierunek = 1) {
  int n = 0;
  for (int d = 5; d <= 25; ++d) {
    const int y = p.Y - kierunek * d;
    if (y >= 0 && y < obraz.height() && p.X >= 0 && p.X < obraz.width() && obraz.pixelColor(p.X, y) == QColor(255, 0, 0))
      ++n;
  }
  return n;
}

TEST_F(OknoX11, SkurczPlytyWektoramiPoCtrlD) {
  ASSERT_TRUE(ZapiszPlyteZeSkurczem(folder_.string(), 0.02f));
  TFormDane f(StanEdytora(), {(folder_ / "Plyta").string()});
  f.SetVisible(true);
  ASSERT_TRUE(Czekaj([&] { return OknoX(f) != 0; }));
  const unsigned long okno = OknoX(f);
  {
    const ui::TPoint b = Srodek(f.SpeedButtonSchemat);
    const MenuNaEkranie menu;
    Sesja s([&](Uzytkownik& u) {
      u.Aktywuj(okno);
      u.Kliknij(okno, b.X, b.Y);
      if (!menu.Czekaj(1)) return;
      for (int i = 0; i < 3; ++i) u.Klawisz("Down");
      u.Klawisz("Return");
    });
    ASSERT_TRUE(s.Zakoncz());
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
    ASSERT_TRUE(Czekaj([&] { return f.PanelObc.Visible() && E().AktualnySchemat == 1; }, 5000));
  }
  ASSERT_EQ(StanEdytora().Obciazenia.SkurczPlaskich.size(), 1u);
  ASSERT_EQ(StanEdytora().Rysunek.PokazSkurczu, 1);
  const ui::TPoint srodek = WOknie(f.PaintBoxSzkic, RzutujPunkt(StanEdytora(), TPunkt3{1, 1, 0}));
  QImage obraz;
  Czekaj([] { return false; }, 500);
  obraz = ZrzutOkna(f);
  ASSERT_FALSE(obraz.isNull());
  EXPECT_EQ(CzerwoneNad(obraz, srodek), 0);
  {
    Sesja s([&](Uzytkownik& u) {
      u.Aktywuj(okno);
      u.Klawisz("ctrl+d");
    });
    ASSERT_TRUE(s.Zakoncz());
    ASSERT_TRUE(s.U().Ok()) << s.U().Bledy();
  }
  ASSERT_TRUE(Czekaj([&] { return StanEdytora().Rysunek.PokazSkurczu == 4; }, 5000));
  int czerwone = 0;
  EXPECT_TRUE(Czekaj([&] {
    obraz = ZrzutOkna(f);
    czerwone = obraz.isNull() ? 0 : CzerwoneNad(obraz, srodek);
    // The shaft is red from the centre to the head, 30 − 12 pixels up; the
    // head's outline is red again and its axis is wiped in the background.
    return czerwone >= 13;
  }, 5000)) << czerwone;
  EXPECT_EQ(CzerwoneNad(obraz, srodek, -1), 0);
  f.SetVisible(false);
}

}  // namespace
}  // namespace qd6::edytor::test
