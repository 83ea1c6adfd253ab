// "Współrzędne" of the "Pokaż" menu and the midpoint of distance read-outs
// (Ctrl+L) on solved frames: the portal frame (feet at (0,0,0) and
// (6,0,0), corners at (0,0,3) and (6,0,3)) and a frame of two bays of 6 m
// and one storey of 3.5 m. Nodes are picked on the picture; the labels are
// read from the drawn picture.
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/liczby.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/tests/okno_testowe.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"
#include "ui/canvas_recording.h"

namespace qd6::wyniki::test {
namespace {

class OdczytWspolrzednych : public TestOkna {
 protected:
  std::unique_ptr<TFormWyniki> Otworz() { return OtworzOknoWynikow<TFormWyniki>(folder_); }
  static ui::RecordingCanvas& Rysunek(TFormWyniki& f) { return RysunekOkna(f); }
  // The screen point of the model node n as the read-outs place it.
  static ui::TPoint Wezel(std::int32_t n) {
    const Wyniki& w = Stan();
    TMiejsceOdczytu m{};
    m.Wezel = w.IndeksyWezlow.at(static_cast<std::size_t>(n));
    return PunktMiejscaOdczytu(w, m);
  }
  // The values of the drawn label lines that start with `nazwa` and end
  // with `jednostka`, in drawing order.
  static std::vector<double> Wartosci(TFormWyniki& f, const std::string& nazwa, const std::string& jednostka) {
    std::vector<double> v;
    for (const ui::DrawOp* op : Rysunek(f).OfKind(ui::DrawKind::TextOut)) {
      const std::string& t = op->Text;
      if (t.rfind(nazwa, 0) != 0 || t.size() < nazwa.size() + jednostka.size() ||
          t.compare(t.size() - jednostka.size(), jednostka.size(), jednostka) != 0)
        continue;
      v.push_back(TekstNaLiczbe(Stan().Liczby, t.substr(nazwa.size(), t.size() - nazwa.size() - jednostka.size())));
    }
    return v;
  }
  static int Miejsca(RodzajMiejsca rodzaj) {
    int n = 0;
    for (const TMiejsceOdczytu& m : Stan().Rysunek.MiejscaOdczytu) n += m.Rodzaj == rodzaj;
    return n;
  }
  static void Odrysuj(TFormWyniki& f) {
    Rysunek(f).Clear();
    f.PaintBoxSzkicPaint();
  }
  // A window dragged from a to b over the picture.
  static void Okno(TFormWyniki& f, ui::TPoint a, ui::TPoint b) {
    f.PaintBoxSzkic.MouseDown(ui::mbLeft, 0, a.X, a.Y);
    f.PaintBoxSzkic.MouseUp(ui::mbLeft, 0, b.X, b.Y);
  }
  static void Klawisz(TFormWyniki& f, ui::Word klawisz, ui::ShiftState shift, ui::KeyChar znak) {
    f.PressKey(&f.ButtonZamknij, klawisz, shift, znak);
  }
};

// The coordinate places kept in the task's .WSP: "Zapisz do pliku" writes
// the model numbers of the places' nodes in the order they were picked (3,
// then 1), as 32-bit integers; "Czytaj z pliku" makes a place of every
// number within the node count (a file written by hand: 2, 99, 0, 4 gives
// the places of nodes 2 and 4, labelled (0, 3) and (6, 0)); "Usuń plik ze
// wsp." asks first, and "Nie" keeps the file. The items are offered with
// the full menu only, the first once a place stands, the others while the
// file exists; the bar search with bars in the model, the element search
// not in a frame.
TEST_F(OdczytWspolrzednych, PlikWspolrzednychZapisanyICzytany) {
  Rozwiazana();
  auto f = Otworz();
  const fs::path plik = folder_ / "Rama.WSP";
  auto pokaz = [&f] { f->SpeedButtonPokaz.Click(); };
  pokaz();
  EXPECT_FALSE(f->WspDoPliku.Visible());
  EXPECT_FALSE(f->SzukajPreta.Visible()) << "short menu";
  if (!f->SpeedButtonMenu.Down()) f->SpeedButtonMenu.Click();
  pokaz();
  EXPECT_FALSE(f->WspDoPliku.Visible()) << "no place yet";
  EXPECT_FALSE(f->PokazOdczytyWsp.Visible());
  EXPECT_FALSE(f->WspZPliku.Visible());
  EXPECT_FALSE(f->UsunPlikWsp.Visible());
  EXPECT_TRUE(f->SzukajPreta.Visible());
  EXPECT_FALSE(f->SzukajPlyty.Visible());

  f->CzytajWsp.Click();
  KliknijRysunek(*f, Wezel(3));
  KliknijRysunek(*f, Wezel(1));
  f->SpeedButtonZakoncz.Click();
  ASSERT_EQ(Miejsca(kOdczytWspolrzednych), 2);
  pokaz();
  EXPECT_TRUE(f->WspDoPliku.Visible());
  EXPECT_TRUE(f->TylkoMarkery.Visible());
  EXPECT_TRUE(f->PokazOdczytyWsp.Visible());
  f->WspDoPliku.Click();
  {
    std::ifstream in(plik, std::ios::binary);
    const std::string bajty((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_EQ(bajty, std::string("\x03\0\0\0\x01\0\0\0", 8));
  }

  {
    const std::int32_t numery[4] = {2, 99, 0, 4};
    std::ofstream out(plik, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(numery), sizeof numery);
  }
  Stan().Rysunek.MiejscaOdczytu.clear();
  f->PokazOdczytyWsp.SetChecked(false);
  Stan().WarstwyPretow.Pokaz.PokazOdczytyWsp = false;
  pokaz();
  EXPECT_FALSE(f->WspDoPliku.Visible());
  EXPECT_TRUE(f->WspZPliku.Visible());
  EXPECT_TRUE(f->UsunPlikWsp.Visible());
  Rysunek(*f).Clear();
  f->WspZPliku.Click();
  ASSERT_EQ(Miejsca(kOdczytWspolrzednych), 2);
  EXPECT_TRUE(f->PokazOdczytyWsp.Checked());
  std::vector<double> x = Wartosci(*f, "X=", "m"), z = Wartosci(*f, "Z=", "m");
  ASSERT_EQ(x.size(), 2u) << Rysunek(*f).Listing();
  ASSERT_EQ(z.size(), 2u);
  const std::set<std::pair<double, double>> punkty{{x[0], z[0]}, {x[1], z[1]}}, oczekiwane{{0, 3}, {6, 0}};
  EXPECT_EQ(punkty, oczekiwane);

  odpowiedzi = {false};
  f->UsunPlikWsp.Click();
  ASSERT_EQ(wiadomosci.size(), 1u);
  EXPECT_EQ(wiadomosci[0].Tekst, "Usunąć plik ze współrzędnymi węzłów?");
  EXPECT_TRUE(fs::exists(plik));
  odpowiedzi = {true};
  f->UsunPlikWsp.Click();
  EXPECT_FALSE(fs::exists(plik));
  pokaz();
  EXPECT_FALSE(f->WspZPliku.Visible());
}

TEST_F(OdczytWspolrzednych, WybraneWezlyPokazujaSwojeWspolrzedne) {
  Rozwiazana();
  auto f = Otworz();
  f->CzytajWsp.Click();
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Odczyt współrzędnych - wybierz węzły");
  EXPECT_TRUE(f->PokazOdczytyWsp.Checked());
  EXPECT_TRUE(f->OknoWybor.Checked());
  EXPECT_TRUE(f->SpeedButtonZakoncz.Visible());
  EXPECT_FALSE(f->UsunStareOdc.Visible()) << "no coordinate read-out stands yet";

  // A click on empty space reads nothing; a click on corner 3 reads (6, 3):
  // a plane frame has X and Z.
  const ui::TPoint a = Wezel(1), c = Wezel(3);
  KliknijRysunek(*f, {(a.X + c.X) / 2, (a.Y + c.Y) / 2});
  EXPECT_EQ(Miejsca(kOdczytWspolrzednych), 0);
  Rysunek(*f).Clear();
  KliknijRysunek(*f, c);
  ASSERT_EQ(Miejsca(kOdczytWspolrzednych), 1);
  EXPECT_EQ(Wartosci(*f, "X=", "m"), std::vector<double>{6}) << Rysunek(*f).Listing();
  EXPECT_EQ(Wartosci(*f, "Z=", "m"), std::vector<double>{3});
  EXPECT_TRUE(Wartosci(*f, "Y=", "m").empty());

  // A window over the left column reads both of its nodes; the pick goes on.
  const ui::TPoint b = Wezel(2);
  Okno(*f, {std::min(a.X, b.X) - 6, std::min(a.Y, b.Y) - 6}, {std::max(a.X, b.X) + 6, std::max(a.Y, b.Y) + 6});
  ASSERT_EQ(Miejsca(kOdczytWspolrzednych), 3);
  Odrysuj(*f);
  std::vector<double> x = Wartosci(*f, "X=", "m"), z = Wartosci(*f, "Z=", "m");
  std::sort(x.begin(), x.end());
  std::sort(z.begin(), z.end());
  EXPECT_EQ(x, (std::vector<double>{0, 0, 6}));
  EXPECT_EQ(z, (std::vector<double>{0, 3, 3}));

  // "Tylko Markery": a 4-pixel square at each place and no label.
  f->TylkoMarkery.Click();
  Odrysuj(*f);
  EXPECT_TRUE(Wartosci(*f, "X=", "m").empty());
  std::vector<ui::TPoint> kwadraty;
  for (const ui::DrawOp* op : Rysunek(*f).OfKind(ui::DrawKind::Rectangle))
    if (op->Rect.Right - op->Rect.Left == 4 && op->Rect.Bottom - op->Rect.Top == 4 && op->Pen.Width == 2 &&
        op->Pen.Color == Kolor(Stan(), KolorCzerwony))
      kwadraty.push_back({op->Rect.Left + 2, op->Rect.Top + 2});
  for (const ui::TPoint p : {a, b, c})
    EXPECT_NE(std::find(kwadraty.begin(), kwadraty.end(), p), kwadraty.end()) << Rysunek(*f).Listing();
  f->TylkoMarkery.Click();

  // "Pokaż odczyty" hides the labels and keeps the places.
  f->PokazOdczytyWsp.Click();
  Odrysuj(*f);
  EXPECT_TRUE(Wartosci(*f, "X=", "m").empty());
  f->PokazOdczytyWsp.Click();

  // "Zakończ" ends the pick; the places stay on the picture.
  f->SpeedButtonZakoncz.Click();
  EXPECT_FALSE(Stan().Rysunek.WyborWToku);
  KliknijRysunek(*f, Wezel(4));
  EXPECT_EQ(Miejsca(kOdczytWspolrzednych), 3);
  Odrysuj(*f);
  EXPECT_EQ(Wartosci(*f, "X=", "m").size(), 3u);
  // A new pick offers to remove the read-outs.
  f->CzytajWsp.Click();
  EXPECT_TRUE(f->UsunStareOdc.Visible());
}

TEST_F(OdczytWspolrzednych, CtrlLDopisujeSrodekIWezlyOdcinka) {
  Rozwiazana("Rama", 2, 1);
  auto f = Otworz();
  // Ctrl+L, then the two top corners (nodes 2 and 6, at x = 0 and 12 m at
  // 3.5 m): the middle corner 4 lies between them, so the line is cut
  // into 2 pieces; its middle is at x = 6, z = 3.5. A plane frame lies in
  // XZ: it writes xS and zS (its y is always 0).
  Klawisz(*f, 'L', ui::ssCtrl, 12);
  EXPECT_EQ(Stan().Rysunek.KomunikatRysunku, "Odczyt odległości - wybierz węzły");
  KliknijRysunek(*f, Wezel(2));
  Rysunek(*f).Clear();
  KliknijRysunek(*f, Wezel(6));
  ASSERT_EQ(Miejsca(kOdczytOdleglosci), 1);
  EXPECT_EQ(Wartosci(*f, "dx=", "m"), std::vector<double>{12}) << Rysunek(*f).Listing();
  EXPECT_EQ(Wartosci(*f, "xS=", " m"), std::vector<double>{6});
  EXPECT_EQ(Wartosci(*f, "zS=", " m"), std::vector<double>{3.5});
  EXPECT_TRUE(Wartosci(*f, "yS=", " m").empty());
  EXPECT_EQ(Wartosci(*f, "N=", ""), std::vector<double>{2});
  EXPECT_TRUE(Stan().Rysunek.Pokaz.IkonyWezlow) << "the nodes along the line are shown";
  // A foot to its column top: only the two ends lie on it, so no count.
  KliknijRysunek(*f, Wezel(3));
  Rysunek(*f).Clear();
  KliknijRysunek(*f, Wezel(4));
  ASSERT_EQ(Miejsca(kOdczytOdleglosci), 2);
  EXPECT_EQ(Wartosci(*f, "N=", ""), std::vector<double>{2}) << "the first place's count alone";
  std::vector<double> zS = Wartosci(*f, "xS=", " m");
  std::sort(zS.begin(), zS.end());
  EXPECT_EQ(zS, (std::vector<double>{6, 6}));
  f->SpeedButtonZakoncz.Click();

  // L alone: the places made next read no midpoint.
  Klawisz(*f, 'L', 0, 'l');
  KliknijRysunek(*f, Wezel(1));
  Rysunek(*f).Clear();
  KliknijRysunek(*f, Wezel(5));
  ASSERT_EQ(Miejsca(kOdczytOdleglosci), 3);
  EXPECT_EQ(Wartosci(*f, "xS=", " m").size(), 2u) << "the two earlier places only";
  EXPECT_EQ(Wartosci(*f, "dx=", "m").size(), 2u);
}

}  // namespace
}  // namespace qd6::wyniki::test
