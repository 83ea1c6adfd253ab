// "Strona rzędnych" of the bar force menu ("Jedna strona", "Dwie strony",
// "Zmiana strony", "Usuń zmiany") and of the bar stress menu: the side on
// which each bar's diagram is drawn. "Zmiana strony" picks bars whose
// diagrams go to the other side; "Zakończ" keeps the sides in the task's
// .ZKB (one byte a bar), which the window reads when it opens.
#include <algorithm>
#include <vector>

#include "komunikaty/komunikat_sufler.h"
#include "results/listy/odczyt_sil.h"
#include "results/listy/otwieracze.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/prety/prety_okna.h"

namespace qd6::wyniki {

namespace {

// The sides as the file holds them: 1 or -1 in a byte.
std::vector<std::uint8_t> BajtyStron(const std::vector<std::int8_t>& strony) {
  std::vector<std::uint8_t> b(strony.size());
  std::transform(strony.begin(), strony.end(), b.begin(),
                 [](std::int8_t s) { return static_cast<std::uint8_t>(s < 0 ? -1 : 1); });
  return b;
}

}  // namespace

void PretyOkna::InstalujStronyRzednych() {
  auto strona = [this](ui::MenuItem& pozycja, bool jedna, bool zmiana) {
    PrzelacznikiWarstwPretow& p = w_.WarstwyPretow.Pokaz;
    for (ui::MenuItem* m : {&JednaStrona, &DwieStrony, &ZmianaStrony}) m->SetChecked(m == &pozycja);
    p.JednaStrona = jedna;
    p.ZmianaStrony = zmiana;
  };
  JednaStrona.OnClick = [this, strona](ui::Component*) {
    strona(JednaStrona, true, false);
    Okno.PaintBoxSzkicPaint();
  };
  DwieStrony.OnClick = [this, strona](ui::Component*) {
    if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Siły wewnętrzne/Dwie strony");
    strona(DwieStrony, false, false);
    Okno.PaintBoxSzkicPaint();
  };
  ZmianaStrony.OnClick = [this, strona](ui::Component*) {
    if (w_.Sufler.PokazSuflera && w_.Warstwa.SilyPretow) PokazOpisHasla(w_.Sufler, 1, "Siły wewnętrzne/Zmiana strony");
    strona(ZmianaStrony, false, true);
    ZmianaStronyClick();
  };
  StronaSB.OnClick = [this](ui::Component*) {
    if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Naprężenia/Zmiana strony");
    bool& s = w_.WarstwyPretow.Pokaz.StronaSB;
    s = !s;
    StronaSB.SetChecked(s);
    if (s) ZmianaStronyClick();
    Okno.PaintBoxSzkicPaint();
  };
  UsunZmianyStrony.OnClick = [this, strona](ui::Component*) {
    Wyniki& w = w_;
    PlikZadania zkb = w.Plik("ZKB", 1);
    if (zkb.Istnieje()) static_cast<void>(UsunPlik(w, zkb));  // its message is shown
    std::fill(w.WarstwyPretow.StronyPretow.begin(), w.WarstwyPretow.StronyPretow.end(), 1);
    std::fill(Okno.StronaRzednychPretow.begin(), Okno.StronaRzednychPretow.end(), 1);
    strona(DwieStrony, false, false);
    Okno.PaintBoxSzkicPaint();
  };
  // "Zakończ" of the side pick keeps the sides changed in it.
  auto zakoncz = Okno.SpeedButtonZakoncz.OnClick;
  Okno.SpeedButtonZakoncz.OnClick = [this, zakoncz](ui::Component* c) {
    Wyniki& w = w_;
    StanWyboru& s = w.WarstwyPretow.Wybor;
    if (s.Cel == CelWyboru::ZmianaStrony) {
      if (s.ZmianyStrony) {
        const std::vector<std::uint8_t> b = BajtyStron(w.WarstwyPretow.StronyPretow);
        if (w.Plik("ZKB", 1).ZapiszWszystkie(b) == StanPliku::Ok) Okno.StronaRzednychPretow = b;
      }
      s.ZmianyStrony = false;
      s.Cel = CelWyboru::Brak;
    }
    if (zakoncz) zakoncz(c);
  };
}

void PretyOkna::ZmianaStronyClick() {
  Wyniki& w = w_;
  if (w.Sufler.PokazSuflera) PokazOpisHasla(w.Sufler, 1, "Siły wewnętrzne/Odwróć wykres");
  auto& strony = w.WarstwyPretow.StronyPretow;
  if (strony.size() < w.ElementyPretowe.size()) strony.resize(w.ElementyPretowe.size(), 1);
  w.Listy.TrwaLista = RodzajListy::Brak;
  w.Listy.TrwaOdczyt = RodzajOdczytuWezlow::Brak;
  w.WarstwyPretow.Wybor.Cel = CelWyboru::ZmianaStrony;
  Okno.ZacznijWyborOdczytu("Wybierz pręty do odwrócenia wykresu");
}

bool PretyOkna::MyszZmianyStrony(bool wDol, ui::MouseButton, int x, int y) {
  Wyniki& w = w_;
  TStanList& l = w.Listy;
  if (wDol) {
    l.ProstokatWyboru = {x, y, x, y};
    l.CiagnieOkno = true;
    return true;
  }
  if (!l.CiagnieOkno) return true;
  l.CiagnieOkno = false;
  const ui::TRect okno{l.ProstokatWyboru[0], l.ProstokatWyboru[1], x, y};
  // The bars of a window, else the bar under the click; the pick goes on
  // until "Zakończ".
  std::vector<std::int32_t> prety = WyborOknem(w, okno, RodzajWyboru::Prety);
  if (prety.empty()) {
    double t = 0;
    if (const std::int32_t n = PretPodKliknieciem(w, {x, y}, t); n > 0) prety.push_back(n);
  }
  if (prety.empty()) return true;
  auto& strony = w.WarstwyPretow.StronyPretow;
  for (std::int32_t n : prety)
    if (n >= 1 && n <= static_cast<std::int32_t>(strony.size())) strony[n - 1] = static_cast<std::int8_t>(-strony[n - 1]);
  w.WarstwyPretow.Wybor.ZmianyStrony = true;
  Okno.PaintBoxSzkicPaint();
  return true;
}

}  // namespace qd6::wyniki
