// The view commands of the results window: the standard views and turns,
// zooming by a window, by clicks and by the wheel, panning with the mouse,
// the window's size, the status bar's panels and the small view settings.
#include <algorithm>
#include <cmath>

#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/rejestr.h"
#include "results/listy/format_liczb.h"
#include "results/dialogi/odchylka.h"
#include "results/listy/otwieracze.h"
#include "results/okno/dialogi_widoku.h"
#include "results/okno/fragmenty/fragmenty_okna.h"
#include "results/okno/grunt/grunt_okna.h"
#include "results/okno/menu_ikon_okna.h"
#include "results/okno/menu_pokazu_okna.h"
#include "results/okno/menu_widoku_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/okno/grunt/fundamenty_okna.h"
#include "results/okno/wykresy/wykresy_okna.h"
#include "results/okno/zelbet/miejsca_zelbetu_okna.h"
#include "results/okno/wymiarowanie/stal_drewno_okna.h"
#include "results/okno/prety/prety_okna.h"
#include "results/okno/zelbet/ugiecia_zelb_okna.h"
#include "results/okno/wykresy/okno_wykresu.h"
#include "results/okno/grunt/wykres_w_pionie.h"
#include "results/okno/wykresy/linie_wplywu.h"
#include "results/okno/plaskie/plaskie_okna.h"
#include "results/odswiezanie.h"
#include "results/opis_wariantu.h"
#include "results/rysunki/malarze.h"
#include "results/rysunki/rysunek.h"
#include "results/rysunki/warstwy_pretow.h"
#include "results/sily_pretow.h"
#include "results/widok.h"
#include "ui/aplikacja.h"

namespace qd6::wyniki {

namespace {

double KrokObrotu(TNaglowekZadania& h) {
  if (h.KrokObrotu == 0) h.KrokObrotu = 10;
  return h.KrokObrotu;
}

}  // namespace

void TFormWyniki::FormResize() {
  UlozPanele();
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  // Before the model's points exist, and while the picture has no size,
  // the view is left as it is.
  if (r.PunktyRzutu.empty() || PanelSzkic.Width() <= 0 || PanelSzkic.Height() <= 0) return;
  r.SzerokoscRysunku = PanelSzkic.Width();
  r.WysokoscRysunku = PanelSzkic.Height();
  r.WysokoscPaskaStanu = StatusBar1.Height();
  PanelWymiar.SetLeft(PanelMenu.Left() + 1);
  OdswiezWidok(w);
  PaintBoxSzkicPaint();
}

MenuWidokuOkna::MenuWidokuOkna(Wyniki& w, TFormWyniki& okno) : w_(w), Okno(okno), Forma(okno) {}

void MenuWidokuOkna::UstawKierunek(bool aksonometria, int kod) {
  Wyniki& w = w_;
  UstawKierunekWidoku(w, aksonometria, kod);
  OdswiezWidok(w);
  Okno.PaintBoxSzkicPaint();
}

void MenuWidokuOkna::PionowaClick(int os) {
  for (ui::SpeedButton* b : {&Okno.SpeedButtonXX, &Okno.SpeedButtonYY, &Okno.SpeedButtonZZ}) {
    b->SetDown(false);
    b->GetFont().Color = ui::clBlue;
  }
  w_.Rysunek.OsObrotuRolki = {false, false, false};
  UstawKierunek(true, os);
}

void MenuWidokuOkna::RzutClick(int kod) { UstawKierunek(false, kod); }

void MenuWidokuOkna::WokolClick(int os) {
  ObrocOCwiercKata(w_, os);
  Okno.PaintBoxSzkicPaint();
  PopupMenuOsie.Popup(Okno.PunktMenu.X, Okno.PunktMenu.Y);
}

void MenuWidokuOkna::UpDownObrotClick(int os, ui::UDBtnType przycisk) {
  Wyniki& w = w_;
  const double krok = KrokObrotu(w.NaglowekZadania);
  ObrocWidok(w, os, przycisk == ui::btNext ? krok : -krok);
  Okno.PaintBoxSzkicPaint();
}

void MenuWidokuOkna::SpeedButtonOsRolkiClick(int os) {
  ui::SpeedButton* przyciski[3] = {&Okno.SpeedButtonXX, &Okno.SpeedButtonYY, &Okno.SpeedButtonZZ};
  TStanRysunku& r = w_.Rysunek;
  for (int k = 0; k < 3; ++k) {
    przyciski[k]->GetFont().Color = ui::clBlue;
    r.OsObrotuRolki[k] = przyciski[k]->Down();
  }
  if (przyciski[os - 1]->Down()) przyciski[os - 1]->GetFont().Color = ui::clRed;
  RysujUkladOsi(w_, Okno.PaintBoxSzkic.Canvas(), r.SzerokoscRysunku, r.WysokoscRysunku);
}

void MenuWidokuOkna::UstawMenuRzutow() {
  const TNaglowekZadania& h = w_.NaglowekZadania;
  Okno.PunktMenu = Okno.Mysz();
  Okno.PanelSklad.SetVisible(false);
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Osie");
  const int typ = h.TypModelu;
  RzutNaXZ.SetVisible(typ != 3);
  RzutNaYZ.SetVisible(typ != 3);
  ObrotOsi.SetVisible(typ != 3);
  for (ui::MenuItem* m : {&PionowaX, &PionowaY, &PionowaZ, &RzutNaYZ, &RzutNaXZ, &RzutNaXY, &ObrotOsi})
    m->SetChecked(false);
  if (h.RzutAksonometryczny >= 1 && h.RzutAksonometryczny <= 3)
    (h.RzutAksonometryczny == 1 ? PionowaX : h.RzutAksonometryczny == 2 ? PionowaY : PionowaZ).SetChecked(true);
  if (h.RzutPlaski >= 1 && h.RzutPlaski <= 3)
    (h.RzutPlaski == 1 ? RzutNaYZ : h.RzutPlaski == 2 ? RzutNaXZ : RzutNaXY).SetChecked(true);
  ObrotOsi.SetChecked(h.RzutPlaski == 0 && h.RzutAksonometryczny == 0);
  const bool przestrzenny = typ == 2 || typ == 6 || typ == 10;
  WokolX.SetVisible(przestrzenny);
  WokolY.SetVisible(przestrzenny || ((typ == 1 || typ == 3 || typ == 4 || typ == 7 || typ == 8) && PionowaY.Checked()));
  WokolZ.SetVisible(przestrzenny || ((typ == 5 || typ == 9) && PionowaZ.Checked()));
  PopupMenuOsie.Popup(Okno.PunktMenu.X, Okno.PunktMenu.Y);
}

// ------------------------------------------------------------------ zoom

void MenuWidokuOkna::OpiszPowiekszenie() {
  const double z = w_.Rysunek.Powiekszenie;
  Okno.StatusBar1.Panels[5].Text = z == 1 ? "1 : 1" : FormatujWartosc(w_.Liczby, 2, 4, 1, z) + " x";
}

void MenuWidokuOkna::LabelZoomClick() {
  if (w_.Sufler.PokazSuflera && Okno.SpeedButtonZoom.GetFont().Color == ui::clBlue) PokazOpisHasla(w_.Sufler, 1, "Powiększ");
  if (w_.Rysunek.TrybPowiekszeniaKlikiem) {
    ZakonczPowiekszanieKlikiem();
    return;
  }
  const ui::TPoint p = Okno.Mysz();
  PopupMenuZoom.Popup(p.X, p.Y);
}

void MenuWidokuOkna::ZoomOknemClick() {
  TStanRysunku& r = w_.Rysunek;
  Okno.powiekszanieWWyborze_ = r.WyborWToku && !r.TrybPowiekszeniaOknem;
  r.WyborWToku = true;
  r.Metoda = MetodaWyboru::Okno;
  Okno.OknoWybor.SetChecked(true);
  r.TrybPowiekszeniaOknem = true;
  r.KomunikatRysunku = "Powiększanie oknem";
  Okno.UstawDostepPrzyciskow(false);
  OpisTrybuWyboru(w_, Okno.PaintBoxSzkic.Canvas(), r.SzerokoscRysunku, r.WysokoscRysunku, r.KomunikatRysunku);
}

void MenuWidokuOkna::ZoomKlikiemClick() {
  TStanRysunku& r = w_.Rysunek;
  Okno.NapisNaRysunku(" Zakończ klikając w Koniec ", ui::clPurple, r.WysokoscRysunku / 2);
  r.TrybPowiekszeniaKlikiem = true;
  Okno.UstawDostepPrzyciskow(false);
  r.KomunikatRysunku = "Powiększanie klikiem";
  OpisTrybuWyboru(w_, Okno.PaintBoxSzkic.Canvas(), r.SzerokoscRysunku, r.WysokoscRysunku, r.KomunikatRysunku);
  Okno.SpeedButtonZoom.SetEnabled(true);
  Okno.SpeedButtonZoom.SetCaption("Koniec");
  Okno.SpeedButtonZoom.GetFont().Style = ui::fsBold;
  Okno.SpeedButtonZoom.GetFont().Color = ui::clRed;
  Okno.PaintBoxSzkic.SetCursor(ui::crSizeAll);
  Okno.StatusBar1.SetEnabled(false);
}

void MenuWidokuOkna::ZakonczPowiekszanieKlikiem() {
  TStanRysunku& r = w_.Rysunek;
  r.TrybPowiekszeniaKlikiem = false;
  if (!r.WyborWToku) Okno.UstawDostepPrzyciskow(true);
  r.KomunikatRysunku.clear();
  ZoomOknem.SetVisible(true);
  Okno.PaintBoxSzkic.SetCursor(ui::crDefault);
  Okno.SpeedButtonZoom.SetCaption("Powiększ");
  Okno.SpeedButtonZoom.GetFont().Style = ui::fsUnderline;
  Okno.SpeedButtonZoom.GetFont().Color = ui::clBlue;
  Okno.StatusBar1.SetEnabled(true);
  Okno.PaintBoxSzkicPaint();
}

void MenuWidokuOkna::PowiekszenieJedenDoJeden() {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  Okno.SpeedButtonZakoncz.SetVisible(false);
  r.TrybPowiekszeniaOknem = false;
  if (r.Metoda == MetodaWyboru::Okno) r.Metoda = MetodaWyboru::Brak;
  wyniki::PowiekszenieJedenDoJeden(w);
  r.KomunikatRysunku.clear();
  r.TrybPowiekszeniaKlikiem = false;
  Okno.PaintBoxSzkicPaint();
  Okno.SpeedButtonZoom.SetCaption("Powiększ");
  Okno.SpeedButtonZoom.GetFont().Style = ui::fsUnderline;
  Okno.SpeedButtonZoom.GetFont().Color = ui::clBlue;
  Okno.SpeedButtonFragment.SetEnabled(static_cast<bool>(Okno.SpeedButtonFragment.OnClick));
  Okno.StatusBar1.Panels[5].Text = "1 : 1";
  Okno.StatusBar1.SetEnabled(true);
  Okno.PaintBoxSzkic.SetCursor(ui::crDefault);
  ZoomOknem.SetVisible(true);
}

void TFormWyniki::ZarysModeluClick() {
  PrzelacznikiRysunku& p = w_.Rysunek.Pokaz;
  p.ZarysModelu = !p.ZarysModelu;
  PaintBoxSzkicPaint();
}

void MenuWidokuOkna::PowiekszWSrodku() {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  const double sz = r.SkalaRysunku * r.Powiekszenie;
  if (sz == 0) return;
  const int W = r.SzerokoscRysunku, H = r.WysokoscRysunku;
  const double u = (W / 2 + r.PrzesuniecieX) / sz, v = (r.PrzesuniecieY - H / 2) / sz;
  r.Powiekszenie *= 2;
  UstawSrodekRysunku(w, W / 2, H / 2, u, v);
  OpiszPowiekszenie();
  Okno.PaintBoxSzkicPaint();
}

bool TFormWyniki::FormMouseWheel(ui::ShiftState shift, int delta, ui::TPoint mysz) {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  TNaglowekZadania& h = w.NaglowekZadania;
  const int d = r.KierunekRolki;
  const int os = SpeedButtonXX.Down() ? 1 : SpeedButtonYY.Down() ? 2 : SpeedButtonZZ.Down() ? 3 : 0;
  const ui::ShiftState klawisze = shift & (ui::ssShift | ui::ssAlt | ui::ssCtrl);
  if (os != 0) {
    const double krok = KrokObrotu(h);
    ObrocWidok(w, os, d * delta > 0 ? krok : -krok);
  } else if (klawisze == ui::ssCtrl || klawisze == ui::ssAlt) {
    // Panning by a tenth of the picture, while the model is still in sight.
    const bool pionowo = klawisze == ui::ssCtrl;
    int najmniejszy = 32000, najwiekszy = 0;
    for (const ui::TPoint& p : r.PunktyEkranu) {
      najmniejszy = std::min(najmniejszy, pionowo ? p.Y : p.X);
      najwiekszy = std::max(najwiekszy, pionowo ? p.Y : p.X);
    }
    const int rozmiar = pionowo ? r.WysokoscRysunku : r.SzerokoscRysunku;
    const int p = r.Powiekszenie > 1 ? Zaokraglij(rozmiar * r.Powiekszenie / 10) : rozmiar / 10;
    if (delta < 0 && najwiekszy > rozmiar / 4) {
      PrzesunPunktyRysunku(w, pionowo ? 0 : -p, pionowo ? -p : 0);
      PaintBoxSzkic.SetCursor(ui::crDefault);
    }
    if (delta > 0 && najmniejszy < 3 * rozmiar / 4) {
      PrzesunPunktyRysunku(w, pionowo ? 0 : p, pionowo ? p : 0);
      PaintBoxSzkic.SetCursor(ui::crDefault);
    }
    return true;
  } else {
    double q = h.SkokRolki > 0 ? h.SkokRolki / 100.0 : 1.1;
    if (klawisze == ui::ssShift) q += delta > 0 ? 0.1 : -0.1;
    q = std::clamp(q, 1.1, 2.0);
    h.SkokRolki = Zaokraglij(100 * q);
    // The point under the pointer stays under it.
    const ui::TPoint p = PaintBoxSzkic.ScreenToClient(mysz);
    PowiekszWokolPunktu(w, p.X, p.Y, d * delta > 0 ? q : 1 / q);
    MenuWidoku->OpiszPowiekszenie();
    r.Przesuwanie = false;
  }
  PaintBoxSzkicPaint();
  return true;
}

void TFormWyniki::PaintBoxMouseDown(ui::MouseButton b, ui::ShiftState, int x, int y) {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  if (b == ui::mbRight) UstawMenuRysunku();
  // Click zoom takes the press before a running pick does; the pick goes
  // on once the zoom ends.
  if (r.TrybPowiekszeniaKlikiem) {
    if (b == ui::mbLeft || b == ui::mbRight) {
      PowiekszWokolPunktu(w, x, y, b == ui::mbLeft ? 2.0 : 0.5);
      MenuWidoku->OpiszPowiekszenie();
      PaintBoxSzkicPaint();
    }
    return;
  }
  // A label pressed is moved, not picked through.
  if (b == ui::mbLeft && ChwycEtykiete(x, y)) return;
  // A press of a pick takes the crosshair off first.
  if (r.WyborWToku) PrzesunKrzyzWyboru(false);
  if (Fragmenty && Fragmenty->Mysz(true, b, x, y)) return;
  // The window zoom takes the window before the read-outs and the other
  // picks do.
  if (r.TrybPowiekszeniaOknem) {
    if (b == ui::mbLeft) {
      poczatekOkna_ = {x, y};
      ciagnieOkno_ = true;
    }
    return;
  }
  if (Wymiarowanie->MyszPolaczen(true, b, x, y)) return;
  if (Grunt && Grunt->Mysz(true, b, x, y)) return;
  if (MenuPokazu->MyszOdleglosci(true, b, x, y)) return;
  if (MenuPokazu->MyszWspolrzednych(true, b, x, y)) return;
  if (MenuPokazu->MyszSrodkaLuku(true, b, x, y)) return;
  if (MenuPokazu->MyszWymiarow(true, b, x, y)) return;
  if (MenuPokazu->MyszMarkerow(true, b, x, y)) return;
  if (Fundamenty->MyszDna(true, b, x, y)) return;
  if (b == ui::mbLeft && Powierzchnie && Powierzchnie->MyszZelbetu(true, x, y)) return;
  if (Powierzchnie && Powierzchnie->UgieciaZelb && Powierzchnie->UgieciaZelb->Mysz(true, b, x, y)) return;
  if (MyszListy(w_, true, b, x, y)) return;
  if (Wykresy->MyszPrzebiegow(true, b, x, y)) return;
  if (Wykresy->MyszLiniiPrzebiegu(true, b, x, y)) return;
  if (MyszWykresuWPionie(*this, true, b, x, y)) return;
  if (MyszLiniiWplywu(w, *this, true, b, x, y)) return;
  if (MyszWykresuLinii(w, *this, true, b, x, y)) return;
  if (Prety->MyszOsiBelki(true, b, x, y)) return;
  if (MiejscaZelbetu->MyszSlupa(true, b, x, y)) return;
  if (Fundamenty->MyszFundamentu(true, b, x, y)) return;
  if (Fundamenty->MyszPoziomuPrzebicia(true, b, x, y)) return;
  if (WskazaniePretaWymiarowania(b, x, y)) return;
  if (r.WyborWToku || b != ui::mbLeft) return;
  r.Przesuwanie = true;
  kotwica_ = {x, y};
  PaintBoxSzkic.SetCursor(ui::crHandPoint);
}

void TFormWyniki::PaintBoxMouseMove(ui::ShiftState, int x, int y) {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  if (MyszEtykiety(1, x, y)) return;
  if (r.Przesuwanie && (x != kotwica_.X || y != kotwica_.Y)) {
    const int dx = x - kotwica_.X, dy = y - kotwica_.Y;
    kotwica_ = {x, y};
    PrzesunPunktyRysunku(w, dx, dy);
  }
  if (r.TrybPowiekszeniaKlikiem) return;
  // In a pick the crosshair follows the mouse, but not while a window is
  // dragged.
  // A dimension line being placed follows the mouse in its place.
  if (!MenuPokazu->RuchWymiaru(x, y) && r.WyborWToku && !r.Przesuwanie && !ciagnieOkno_) PrzesunKrzyzWyboru(true, x, y);
  const int rzut = w.NaglowekZadania.RzutPlaski;
  Punkt3 p{};
  std::string t = "Widok";
  if (rzut != 0 && PunktZEkranu(w, x, y, p)) {
    const int a = rzut == 1 ? 1 : 0, b = rzut == 3 ? 1 : 2;
    t = FormatujLiczbe(w.Liczby, 3, p[a]) + "/" + FormatujLiczbe(w.Liczby, 3, p[b]);
  }
  // The bar's panels are drawn from their texts: a new text draws it again.
  if (StatusBar1.Panels[4].Text == t) return;
  StatusBar1.Panels[4].Text = t;
  StatusBar1.Invalidate();
}

void TFormWyniki::PrzesunKrzyzWyboru(bool pokaz, int x, int y) {
  StanWyboru& s = w_.WarstwyPretow.Wybor;
  ui::Canvas& c = PaintBoxSzkic.Canvas();
  // Drawn a second time at the same point (XOR), the crosshair is gone.
  if (s.KrzyzWidoczny) RysujProstokatWyboru(w_, c);
  s.KrzyzWidoczny = pokaz;
  if (!pokaz) return;
  s.PunktKursora = {x, y};
  s.TolerancjaKlikniecia = TolerancjaKlikniecia();
  RysujProstokatWyboru(w_, c);
}

void TFormWyniki::PaintBoxMouseUp(ui::MouseButton b, ui::ShiftState, int x, int y) {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  // The keys of the window go to the close button again after a click on
  // the picture.
  if (ButtonZamknij.Enabled()) ButtonZamknij.SetFocus();
  // The release of a zooming click picks nothing.
  if (r.TrybPowiekszeniaKlikiem) return;
  if (MyszEtykiety(2, x, y)) return;
  if (Fragmenty && Fragmenty->Mysz(false, b, x, y)) return;
  if (r.TrybPowiekszeniaOknem) {
    if (!ciagnieOkno_ || b != ui::mbLeft) return;
    ciagnieOkno_ = false;
    const ui::TRect okno{std::min(poczatekOkna_.X, x), std::min(poczatekOkna_.Y, y), std::max(poczatekOkna_.X, x),
                         std::max(poczatekOkna_.Y, y)};
    if (ZoomDoOkna(w, okno)) {
      PaintBoxSzkicPaint();
      MenuWidoku->OpiszPowiekszenie();
    }
    // The mode ends with or without a zoom, and with it the pick mode: a
    // pick it interrupted ends as by "Zakończ".
    r.TrybPowiekszeniaOknem = false;
    if (powiekszanieWWyborze_) {
      powiekszanieWWyborze_ = false;
      SpeedButtonZakoncz.Click();
      return;
    }
    r.WyborWToku = false;
    r.Metoda = MetodaWyboru::Brak;
    OknoWybor.SetChecked(false);
    r.KomunikatRysunku.clear();
    UstawDostepPrzyciskow(true);
    PaintBoxSzkicPaint();
    return;
  }
  if (Wymiarowanie->MyszPolaczen(false, b, x, y)) return;
  if (Grunt && Grunt->Mysz(false, b, x, y)) return;
  if (MenuPokazu->MyszOdleglosci(false, b, x, y)) return;
  if (MenuPokazu->MyszWspolrzednych(false, b, x, y)) return;
  if (MenuPokazu->MyszSrodkaLuku(false, b, x, y)) return;
  if (MenuPokazu->MyszWymiarow(false, b, x, y)) return;
  if (MenuPokazu->MyszMarkerow(false, b, x, y)) return;
  if (Fundamenty->MyszDna(false, b, x, y)) return;
  if (b == ui::mbLeft && Powierzchnie && Powierzchnie->MyszZelbetu(false, x, y)) return;
  if (Powierzchnie && Powierzchnie->UgieciaZelb && Powierzchnie->UgieciaZelb->Mysz(false, b, x, y)) return;
  if (MyszListy(w_, false, b, x, y)) return;
  if (Wykresy->MyszPrzebiegow(false, b, x, y)) return;
  if (Wykresy->MyszLiniiPrzebiegu(false, b, x, y)) return;
  if (MyszWykresuWPionie(*this, false, b, x, y)) return;
  if (MyszLiniiWplywu(w, *this, false, b, x, y)) return;
  if (MyszWykresuLinii(w, *this, false, b, x, y)) return;
  if (Wymiarowanie->MyszListyNosnosci(false, b, x, y)) return;
  if (MiejscaZelbetu->PuszczenieMiejscaPreta(b, x, y)) return;
  if (MenuWym.Wybor == WyborWymiarowania::PrzekrojMiejsca && MiejscaZelbetu->MyszPrzekrojuMiejsca(false, b, x, y)) return;
  if (MenuWym.Wybor == WyborWymiarowania::WlasneZbrojenie && MiejscaZelbetu->MyszWlasnegoZbrojenia(false, b, x, y)) return;
  if (Prety->MyszOsiBelki(false, b, x, y)) return;
  if (MiejscaZelbetu->MyszSlupa(false, b, x, y)) return;
  if (Fundamenty->MyszFundamentu(false, b, x, y)) return;
  if (Fundamenty->MyszPoziomuPrzebicia(false, b, x, y)) return;
  if (r.Przesuwanie) {
    r.Przesuwanie = false;
    PaintBoxSzkic.SetCursor(ui::crDefault);
    PaintBoxSzkicPaint();
  }
}

// ------------------------------------------------------------ status bar

void TFormWyniki::StatusBar1Click(int x) {
  int panel = -1, lewa = 0;
  for (std::size_t i = 0; i < StatusBar1.Panels.size(); ++i) {
    const int prawa = lewa + StatusBar1.Panels[i].Width;
    if (x > lewa && x < prawa) panel = static_cast<int>(i);
    lewa = prawa;
  }
  ui::KeyChar klawisz = 0;
  switch (panel) {
    case 5:
      if (w_.Rysunek.Powiekszenie != 1)
        MenuWidoku->PowiekszenieJedenDoJeden();
      else
        UstawSkokRolki();
      break;
    case 6:
      if (Fragmenty && w_.Rysunek.StanFragmentu != 0) Fragmenty->CalyModelFragClick();
      break;
    case 7: UstawKrokObrotu(); break;
    case 10: MenuIkon->PokazMenuIkon(); break;
    case 9: FormatPokazClick(); break;
    case 11: klawisz = '+'; break;
    case 12: klawisz = '-'; break;
    case 13: klawisz = '*'; break;
    case 14: klawisz = '/'; break;
    default: break;
  }
  if (klawisz != 0) ButtonZamknijKeyPress(klawisz);
}

// "Format": the number format of the picture's values.
void TFormWyniki::FormatPokazClick() {
  UstawDostepPrzyciskow(false);
  PokazFormatLiczb(w_);
  UstawDostepPrzyciskow(true);
  PaintBoxSzkicPaint();
}

// ------------------------------------------------------- small settings

void TFormWyniki::UstawPoleRobocze() {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  TNaglowekZadania& h = w.NaglowekZadania;
  const double f = h.StopienWypelnienia > 0 ? h.StopienWypelnienia : 0.85;
  const int W = r.SzerokoscRysunku, H = r.WysokoscRysunku;
  RysujObszarRoboczy(PaintBoxSzkic.Canvas(), W, H, f);
  UstawDostepPrzyciskow(false);
  TFormObszar d;
  PrzygotujOknoObszaru(w_, d);
  d.EditObszar.SetText(FormatujWartosc(w.Liczby, 2, 4, 1, f * 100) + "%");
  if (PokazWMiejscu(w_, d) == ui::mrOk) {
    const double v = TekstNaLiczbe(w.Liczby, d.EditObszar.Text());
    if (v > 30 && v < 96) {
      h.StopienWypelnienia = static_cast<float>(v / 100);
      ZapiszNaglowekZadania(w);
      PoliczSkaleRysunku(w);
      UstawSrodekRysunku(w, r.OstatniSrodekPx, r.OstatniSrodekPy, r.OstatniSrodekX, r.OstatniSrodekY);
    }
  }
  UstawDostepPrzyciskow(true);
  PaintBoxSzkicPaint();
}

void TFormWyniki::UstawOdlegloscRobocza() {
  Wyniki& w = w_;
  UstawDostepPrzyciskow(false);
  TFormSkalaU d(w_, TFormSkalaU::Tryb::Odleglosc);
  d.SetCaption("Krok analizy");
  d.Jednostka = "m";
  d.EditSkala.SetText(FormatujWartosc(w.Liczby, 0, 4, 2, w.OdlegloscRobocza) + "m");
  // Every change of the text (each key typed, the doubling arrows) divides
  // the bars anew at once and shows their results at the new points; a
  // text that is no positive number changes nothing.
  d.EditSkala.OnChange = [this, &w, &d](ui::Component*) {
    const double v = TekstNaLiczbe(w.Liczby, d.EditSkala.Text());
    if (!(v > 0) || !std::isfinite(v) || v == w.OdlegloscRobocza) return;
    w.OdlegloscRobocza = v;
    UtworzPunktyPosrednie(w);
    if (!SprawdzPlikiWynikow(w)) return;
    TStanRysunku& r = w.Rysunek;
    PoliczSkaleRysunku(w);
    UstawSrodekRysunku(w, r.SzerokoscRysunku / 2, r.WysokoscRysunku / 2, r.SrodekWidokuX, r.SrodekWidokuY);
    PaintBoxSzkicPaint();
  };
  if (PokazWMiejscu(w_, d) == ui::mrOk) {
    const double v = TekstNaLiczbe(w.Liczby, d.EditSkala.Text());
    if (v > 0) {
      UstawSingleNaglowka(w.NaglowekZadania, 456, static_cast<float>(v));
      w.OdlegloscRobocza = v;
      if (d.CheckBoxStala.Checked())
        static_cast<void>(ZapiszTekstRejestru(std::string(KluczBazowy) + "\\BEAM", "Odl_Robocza", FormatujWartosc(w.Liczby, 2, 4, 2, v)));  // a setting: a failed write keeps the stored one
      else
        ZapiszNaglowekZadania(w);
    }
  }
  UstawDostepPrzyciskow(true);
}

void TFormWyniki::UstawSkokRolki() {
  Wyniki& w = w_;
  TNaglowekZadania& h = w.NaglowekZadania;
  const std::int32_t s = h.SkokRolki != 0 ? h.SkokRolki : 110;
  UstawDostepPrzyciskow(false);
  TFormOdchylka d(w);
  d.Rodzaj = 1;
  d.SetCaption(" Rolka");
  d.EditOdchylka.SetText(FormatujWartosc(w.Liczby, 0, 4, 3, s / 100.0) + "x");
  if (PokazWMiejscu(w_, d) == ui::mrOk) {
    const double v = TekstNaLiczbe(w.Liczby, d.EditOdchylka.Text());
    if (v > 0) {
      h.SkokRolki = Zaokraglij(v * 100);
      ZapiszNaglowekZadania(w);
    }
  }
  UstawDostepPrzyciskow(true);
}

// The tolerance of the picks along lines and arcs: the dialog keeps it
// within 0,01 .. 0,5 m, above 0,1 m the user confirms it. The header keeps
// it in memory; whatever writes the header next saves it. Opened from the
// menu of a running pick, the buttons stay as the pick set them (enabling
// them would end the pick).
void TFormWyniki::UstawOdchylkeWyboru() {
  TNaglowekZadania& h = w_.NaglowekZadania;
  const bool wybor = w_.Rysunek.WyborWToku;
  if (!wybor) UstawDostepPrzyciskow(false);
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Wybór/Odchyłka");
  TFormOdchylka d(w_);
  d.Rodzaj = 2;
  d.SetCaption("Odchyłka od linii i łuku");
  d.EditOdchylka.SetText(FormatujWartosc(w_.Liczby, 0, 4, 3, h.Odchylka) + " m");
  if (PokazWMiejscu(w_, d) == ui::mrOk) {
    double v = TekstNaLiczbe(w_.Liczby, d.EditOdchylka.Text());
    if (v > 0.1 && !Komunikat(w_, "PYTANIE", "Odchyłka większa od 0,1 m", "Zostawić?", "Tak", "Nie")) v = 0.1;
    if (v > 0) h.Odchylka = static_cast<float>(v);
  }
  if (!wybor) UstawDostepPrzyciskow(true);
}

void TFormWyniki::UstawKrokObrotu() {
  Wyniki& w = w_;
  TNaglowekZadania& h = w.NaglowekZadania;
  UstawDostepPrzyciskow(false);
  TFormOdchylka d(w);
  d.Rodzaj = 9;
  d.SetCaption(" Obrót XYZ");
  d.EditOdchylka.SetText(FormatujWartosc(w.Liczby, 0, 4, 3, KrokObrotu(h)) + "°");
  if (PokazWMiejscu(w_, d) == ui::mrOk) {
    const double v = TekstNaLiczbe(w.Liczby, d.EditOdchylka.Text());
    if (v != 0) {
      h.KrokObrotu = static_cast<float>(v);
      ZapiszNaglowekZadania(w);
    }
  }
  UstawDostepPrzyciskow(true);
  OpiszWariant();
}

void TFormWyniki::UstawMnoznikSkali(bool widoki) {
  TStanRysunku& r = w_.Rysunek;
  TFormMnoznik d(w_);
  d.Widoki = widoki;
  if (widoki) d.SetCaption("Skala");
  d.EditMnoz.SetText(FormatujWartosc(w_.Liczby, 0, 4, 4, r.MnoznikLiczb));
  if (PokazWMiejscu(w_, d) == ui::mrOk) {
    const double v = TekstNaLiczbe(w_.Liczby, d.EditMnoz.Text());
    r.MnoznikLiczb = v == 0 ? 1.0 : v;
  }
}

}  // namespace qd6::wyniki
