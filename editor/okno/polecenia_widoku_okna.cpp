// Commands of the sketch view in the editor's main window: the zoom menu of
// the button "Powiększ", zoom by clicks, the rubber band of the zoom by
// window, and the one-value dialogs of the wheel step and the rotation step.
#include <algorithm>

#include "common/liczby.h"
#include "common/obroty.h"
#include "komunikaty/okno_wartosci.h"
#include "editor/okno/opcje_wartosci.h"
#include "editor/edytor.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"
#include "editor/porady.h"
#include "ui/aplikacja.h"

namespace qd6::edytor {

void TFormDane::PodlaczPoleceniaWidoku() {
  SpeedButtonZoom.OnClick = [this](ui::Component*) { MenuPowiekszenia(); };
  ZoomKlikiem.OnClick = [this](ui::Component*) { RozpocznijPowiekszanieKlikiem(); };
  SkokRolki.OnClick = [this](ui::Component*) { SkokRolkiClick(); };
  PodlaczWidokiOsi();
  PodlaczUstawieniaSzkicu();
  // In the click-zoom mode every press of the left button doubles the zoom
  // and every press of the right button halves it, about the point under the
  // mouse; otherwise the press goes to the sketch's own handler.
  ui::MouseEvent dol = PaintBoxSzkic.OnMouseDown;
  PaintBoxSzkic.OnMouseDown = [this, dol](ui::Component* c, ui::MouseButton b, ui::ShiftState s, int x, int y) {
    if (TrybPowiekszaniaKlikiem) {
      if (b != ui::mbLeft && b != ui::mbRight) return;
      PowiekszWokolPunktu(e_, x, y, 2, b == ui::mbLeft);
      if (StatusBar1.Panels.size() > 6)
        StatusBar1.Panels[6].Text = FormatujWartosc(e_.Liczby, 2, 6, 1, e_.Widok.Powiekszenie) + " x";
      Przerysuj();
      return;
    }
    if (dol) dol(c, b, s, x, y);
    if (ciagnieOkno_) koniecOkna_ = {x, y};
  };
  // The rubber band of the zoom by window follows the mouse: drawn with
  // XOR, so drawing it again at the same place takes it away.
  ui::MouseMoveEvent ruch = PaintBoxSzkic.OnMouseMove;
  PaintBoxSzkic.OnMouseMove = [this, ruch](ui::Component* c, ui::ShiftState s, int x, int y) {
    if (ruch) ruch(c, s, x, y);
    // The status bar follows the mouse with the model point under it (not
    // in the zoom by clicks).
    if (!TrybPowiekszaniaKlikiem) PokazWspolrzedneKursora(x, y);
    // The read-out under the mouse is the current one (key U deletes it).
    ListyOpisow& o = e_.Opisy;
    o.BiezacyOdczyt = -1;
    for (std::size_t i = 0; i < o.RamkiOdczytow.size() && i < o.OdczytyRysunku.size(); ++i) {
      const ui::TRect& r = o.RamkiOdczytow[i];
      if (r.Right > r.Left && x >= r.Left && x < r.Right && y >= r.Top && y < r.Bottom)
        o.BiezacyOdczyt = static_cast<std::int32_t>(i);
    }
    if (!ciagnieOkno_) {
      // The cross-hair follows the mouse while a pick runs.
      if (!TrybWyboru || TrybPowiekszaniaKlikiem) {
        PunktMyszy = {0, 0};
        return;
      }
      if (PunktMyszy.X != 0 || PunktMyszy.Y != 0) RysujKrzyzMyszy();
      PunktMyszy = {x, y};
      RysujKrzyzMyszy();
      return;
    }
    RysujRamkePowiekszenia();
    koniecOkna_ = {x, y};
    RysujRamkePowiekszenia();
  };
  ui::MouseEvent gora = PaintBoxSzkic.OnMouseUp;
  PaintBoxSzkic.OnMouseUp = [this, gora](ui::Component* c, ui::MouseButton b, ui::ShiftState s, int x, int y) {
    if (ciagnieOkno_ && b == ui::mbLeft) RysujRamkePowiekszenia();
    if (gora) gora(c, b, s, x, y);
  };
}

void TFormDane::RysujRamkePowiekszenia() {
  if (koniecOkna_.X == poczatekOkna_.X && koniecOkna_.Y == poczatekOkna_.Y) return;
  ui::Canvas& c = PaintBoxSzkic.Canvas();
  const ui::Pen pioro = c.Pen;
  const ui::Brush pedzel = c.Brush;
  c.Pen.Mode = ui::pmNotXor;
  c.Pen.Style = ui::psDot;
  c.Pen.Width = 1;
  c.Pen.Color = ui::clBlack;
  c.Brush.Style = ui::bsClear;
  c.Rectangle(std::min(poczatekOkna_.X, koniecOkna_.X), std::min(poczatekOkna_.Y, koniecOkna_.Y),
              std::max(poczatekOkna_.X, koniecOkna_.X) + 1, std::max(poczatekOkna_.Y, koniecOkna_.Y) + 1);
  c.Pen = pioro;
  c.Brush = pedzel;
}

void TFormDane::RysujKrzyzMyszy() {
  if (PunktMyszy.X == 0 && PunktMyszy.Y == 0) return;
  ui::Canvas& c = PaintBoxSzkic.Canvas();
  const ui::Pen pioro = c.Pen;
  const ui::Brush pedzel = c.Brush;
  c.Pen.Mode = ui::pmNotXor;
  c.Pen.Style = ui::psSolid;
  c.Pen.Width = 1;
  c.Pen.Color = KolorNici;
  c.MoveTo(0, PunktMyszy.Y);
  c.LineTo(PaintBoxSzkic.Width(), PunktMyszy.Y);
  c.MoveTo(PunktMyszy.X, 0);
  c.LineTo(PunktMyszy.X, PaintBoxSzkic.Height());
  c.Brush.Color = e_.Rysunek.KolorTla;
  c.Brush.Style = ui::bsClear;
  const int d = e_.Edycja.LuzKlikniecia / 2 + 1;
  c.Rectangle(PunktMyszy.X - d, PunktMyszy.Y - d, PunktMyszy.X + d + 1, PunktMyszy.Y + d + 1);
  c.Pen = pioro;
  c.Brush = pedzel;
}

void TFormDane::MenuPowiekszenia() {
  if (SpeedButtonZoom.GetFont().Color == ui::clBlue) Sufler(e_, "Powiększ");
  if (TrybPowiekszaniaKlikiem) {
    ZakonczPowiekszanieKlikiem();
    return;
  }
  const ui::TPoint p = ui::Mouse().CursorPos();
  PopupMenuZoom.Popup(p.X, p.Y);
}

void TFormDane::RozpocznijPowiekszanieKlikiem() {
  NapisNaSzkicu(" Zakończ klikając w Koniec ", e_.Rysunek.KolorFioletowy, PaintBoxSzkic.Height() / 2);
  TrybPowiekszaniaKlikiem = true;
  KoniecTrybuEdycji(false, true);
  TekstPolecenia = "Powiększanie klikiem";
  SpeedButtonZoom.SetEnabled(true);
  SpeedButtonZoom.SetCaption("Koniec");
  SpeedButtonZoom.GetFont().Color = ui::clRed;
  SpeedButtonZoom.GetFont().Style = ui::fsBold;
  PaintBoxSzkic.SetCursor(ui::crSizeAll);
  StatusBar1.SetEnabled(false);
}

void TFormDane::ZakonczPowiekszanieKlikiem() {
  TrybPowiekszaniaKlikiem = false;
  if (!TrybWyboru) KoniecTrybuEdycji(true, true);
  ZoomOknem.SetVisible(true);
  PaintBoxSzkic.SetCursor(ui::crDefault);
  SpeedButtonZoom.SetCaption("Powiększ");
  SpeedButtonZoom.GetFont().Color = ui::clBlue;
  SpeedButtonZoom.GetFont().Style = ui::fsUnderline;
  UstawDostep(SpeedButtonFrag, true);
  StatusBar1.SetEnabled(true);
  TekstPolecenia.clear();
}

void TFormDane::SkokRolkiClick() {
  TNaglowekZadania& h = e_.Naglowek();
  if (h.SkokRolki <= 0) h.SkokRolki = 110;
  std::string tekst = FormatujWartosc(e_.Liczby, 0, 4, 4, h.SkokRolki / 100.0) + "x";
  if (!PokazOknoWartosci(OpcjeWartosci(e_, *this), 1, " Rolka", "Powiększenie", tekst, PozycjaOkna)) return;
  // The wheel never zooms by less than 1.1 a notch.
  const double r = std::max(TekstNaLiczbe(e_.Liczby, tekst), 1.1);
  h.SkokRolki = Zaokraglij(r * 100);
  ZapiszNaglowekZadania(e_);
}

void TFormDane::UstawPrzyrostKata() {
  TNaglowekZadania& h = e_.Naglowek();
  KoniecTrybuEdycji(false, false);
  if (h.KrokObrotu == 0) h.KrokObrotu = 10;
  std::string tekst = FormatujWartosc(e_.Liczby, 0, 4, 4, h.KrokObrotu) + "°";
  if (PokazOknoWartosci(OpcjeWartosci(e_, *this), 16, " Obrót XYZ", "Przyrost kąta", tekst, PozycjaOkna)) {
    h.KrokObrotu = static_cast<float>(TekstNaLiczbe(e_.Liczby, tekst));
    ZapiszNaglowekZadania(e_);
  }
  KoniecTrybuEdycji(true, true);
  PokazPasekStanu();
}

}  // namespace qd6::edytor
