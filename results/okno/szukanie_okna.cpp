// "Pokaż węzeł", "Pokaż pręt" and "Pokaż element" of the show menu: the
// number asked in the one-number dialog, refused above the task's count,
// the object marked on every picture until its item is chosen again.
#include <functional>
#include <string>

#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/dialogi/odchylka.h"
#include "results/okno/menu_pokazu_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/rysunki/malarze.h"

namespace qd6::wyniki {

namespace {

// The number typed in the dialog captioned `naglowek`, 0 when it was
// cancelled or the text is empty or begins with 0.
std::int32_t NumerZDialogu(Wyniki& w, const std::string& naglowek) {
  TFormOdchylka d(w);
  d.Rodzaj = kRodzajNumeru;
  d.SetCaption(naglowek);
  d.LabelOdchylka.SetCaption("Numer");
  d.UpDownWar.SetVisible(false);
  d.EditOdchylka.SetText("1");
  const int wynik = PokazDialogWMiejscu(w, d);
  const std::string t = d.EditOdchylka.Text();
  if (wynik != ui::mrOk || t.empty() || t[0] < '1' || t[0] > '9') return 0;
  std::int64_t n = 0;
  for (char z : t) {
    if (z < '0' || z > '9') break;
    n = n * 10 + (z - '0');
    // Beyond every count: refused as too large below.
    if (n > 2147483647) return 2147483647;
  }
  return static_cast<std::int32_t>(n);
}

// One search: the mark taken off when it is set; otherwise the number
// asked, refused above `liczba` with `opis` and the count; `pokaz` shows
// the result.
void SzukajNumeru(Wyniki& w, std::int32_t& X, const std::string& naglowek, std::int32_t liczba,
                  const std::string& opis, const std::function<void(bool)>& dostep,
                  const std::function<void()>& przerysuj, const std::function<void()>& pokaz) {
  if (X > 0) {
    X = 0;
    przerysuj();
    return;
  }
  dostep(false);
  X = NumerZDialogu(w, naglowek);
  if (X == 0) {
    dostep(true);
    return;
  }
  if (X > liczba) {
    Komunikat(w, "UWAGA", "Za duży numer", opis + std::to_string(liczba));
    X = 0;
  }
  dostep(true);
  pokaz();
}

}  // namespace

void MenuPokazuOkna::SzukajWezlaClick() {
  Wyniki& w = w_;
  SzukajNumeru(
      w, w.Rysunek.SzukanyWezel, " Węzeł ", w.NaglowekZadania.LiczbaWezlowSolvera, "Liczba węzłów: ",
      [this](bool d) { Okno.UstawDostepPrzyciskow(d); }, [this] { Okno.PaintBoxSzkicPaint(); }, [this] { Okno.PaintBoxSzkicPaint(); });
}

void MenuPokazuOkna::SzukajPretaClick() {
  Wyniki& w = w_;
  // The bar's mark goes straight onto the picture, without a repaint.
  SzukajNumeru(
      w, w.Rysunek.SzukanyPret, " Pręt ", w.NaglowekZadania.LiczbaPretow, "Liczba prętów: ",
      [this](bool d) { Okno.UstawDostepPrzyciskow(d); }, [this] { Okno.PaintBoxSzkicPaint(); },
      [this, &w] {
        if (w.Rysunek.SzukanyPret > 0)
          RysujSzukanyPret(w, Okno.PaintBoxSzkic.Canvas(), w.Rysunek.SzerokoscRysunku, w.Rysunek.WysokoscRysunku);
      });
}

void MenuPokazuOkna::SzukajPlytyClick() {
  Wyniki& w = w_;
  SzukajNumeru(
      w, w.Rysunek.SzukanyElement, " " + NazwaElementuSzukanego(w) + " ", w.NaglowekZadania.LiczbaPlaskich,
      "Liczba elementów: ", [this](bool d) { Okno.UstawDostepPrzyciskow(d); }, [this] { Okno.PaintBoxSzkicPaint(); },
      [this] { Okno.PaintBoxSzkicPaint(); });
}

void MenuPokazuOkna::UstawPozycjeSzukania() {
  const Wyniki& w = w_;
  const TStanRysunku& r = w.Rysunek;
  Okno.SzukajWezla.SetChecked(r.SzukanyWezel > 0);
  Okno.SzukajPreta.SetChecked(r.SzukanyPret > 0);
  Okno.SzukajPlyty.SetChecked(r.SzukanyElement > 0);
  // Bars and plane elements are searched with the full menu, in a model
  // that has them.
  Okno.SzukajPreta.SetVisible(Okno.SpeedButtonMenu.Down() && !w.ElementyPretowe.empty());
  Okno.SzukajPlyty.SetVisible(Okno.SpeedButtonMenu.Down() && !w.ElementyPlaskie.empty());
  const TypModeluZadania t = w.TypModelu();
  Okno.SzukajPlyty.SetCaption(r.StareNazwy                          ? "Pokaż element"
                         : t == TypModeluZadania::Powloka      ? "Pokaż powłokę"
                         : t == TypModeluZadania::Plyta        ? "Pokaż płytę"
                         : t == TypModeluZadania::Tarcza       ? "Pokaż tarczę"
                                                               : "Pokaż element");
}

}  // namespace qd6::wyniki
