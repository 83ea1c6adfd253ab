#include "editor/okno/wydruk_szkicu.h"

#include <algorithm>
#include <cmath>

#include "komunikaty/komunikat.h"
#include "komunikaty/okno_strony.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/okno_dane.h"
#include "editor/opisy_jezyka.h"
#include "editor/okno/szkic.h"
#include "editor/okno/przekroje/zarysy_na_pretach.h"
#include "editor/okno/widok.h"
#include "ui/aplikacja.h"
#include "ui/bitmap.h"
#include "ui/clipboard.h"
#include "ui/pcx.h"
#include "ui/printer.h"
#include "editor/porady.h"

namespace qd6::edytor {

namespace {

// What a picture changes of the view and the painter, and puts back.
struct ZapisWidoku {
  Edytor& e;
  double Skala, Du, Dv;
  std::int32_t Xc, Yc, X0, Y0;
  ui::Color Tlo;
  explicit ZapisWidoku(Edytor& e) : e(e) {
    const StanWidoku& w = e.Widok;
    Skala = w.SkalaRysunku;
    X0 = w.PoczatekX, Y0 = w.PoczatekY;
    Du = w.SrodekDu, Dv = w.SrodekDv, Xc = w.SrodekXc, Yc = w.SrodekYc;
    Tlo = e.Rysunek.KolorTla;
  }
  // The saved centre pixel moved to the same place of a picture of W x H.
  void NaObrazie(int W, int H) const {
    const StanWidoku& w = e.Widok;
    const double sw = std::max(1, w.SzerokoscSzkicu), sh = std::max(1, w.WysokoscSzkicu);
    DopasujRysunek(e, Zaokraglij(W * Xc / sw), Zaokraglij(H * Yc / sh), Du, Dv);
  }
  void Przywroc() const {
    StanRysunku& r = e.Rysunek;
    r.CelRysunku = 0;
    r.PoczatekRamkiX = r.PoczatekRamkiY = 0;
    r.PunktyNaMilimetr = 4.0;
    r.KolorTla = Tlo;
    r.PodpisRysunku.clear();
    UstawKoloryRysunku(e, true);
    e.Widok.SkalaRysunku = Skala;
    e.Widok.PoczatekX = X0;
    e.Widok.PoczatekY = Y0;
    DopasujRysunek(e, Xc, Yc, Du, Dv);
  }
};

// White paper and the colour choice of the output.
void NaPapier(Edytor& e, bool kolorowo) {
  StanRysunku& r = e.Rysunek;
  r.KolorTla = ui::clWhite;
  r.Kolorowa = kolorowo;
  UstawKoloryRysunku(e, kolorowo);
  r.PodpisRysunku = r.Podpis.Opis;
}

OtoczenieWydruku Otoczenie(Edytor& e, TFormDane& okno) {
  StanRysunku& r = e.Rysunek;
  TNaglowekZadania& h = e.Naglowek();
  const StanWidoku& w = e.Widok;
  OtoczenieWydruku o;
  o.Podpis = &r.Podpis;
  o.Strona = &r.Strona;
  o.Naglowek = &h;
  o.Drukarka = CzytajUstawieniaDrukarki();
  o.CzcionkaOpisow = &r.IndeksCzcionkiOpisow;
  o.CzcionkaOdczytow = &okno.CzcionkaOdczytow;
  o.CzcionkaLiczb = &r.IndeksCzcionkiLiczb;
  o.MiejsceDialogu = &okno.PozycjaOkna;
  o.Sufler = [&e](const std::string& haslo) { Sufler(e, haslo); };
  o.Pomoc = [&e](const std::string& haslo) { PokazPorade(e, 2, haslo); };
  o.SzerokoscSzkicu = w.SzerokoscSzkicu;
  o.WysokoscSzkicu = w.WysokoscSzkicu;
  o.ZakresX = w.ZakresRzutu[1] - w.ZakresRzutu[0];
  o.ZakresY = w.ZakresRzutu[3] - w.ZakresRzutu[2];
  o.ObszarRoboczy = h.StopienWypelnienia > 0 ? h.StopienWypelnienia : 0.85;
  o.Skala = &r.SkalaWydruku;
  o.SkalaStrony = &r.SkalaStrony;
  o.Skroty = [&okno](ui::KeyChar& k) { okno.ButtonZamknijKeyPress(k); };
  o.Komunikat = [&e](const TrescKomunikatu& k) { return KomunikatEdytora(e, k); };
  o.ZapiszNaglowek = [&e] { ZapiszNaglowekZadania(e); };
  o.DrukujObraz = [&e, &okno] { DrukujSzkicNaDrukarce(e, okno); };
  return o;
}

}  // namespace

bool ZapiszSzkicJakoObraz(Edytor& e, TFormDane& okno) {
  StanRysunku& r = e.Rysunek;
  StanWidoku& w = e.Widok;
  const TPodpisRysunku& p = r.Podpis;
  const TNaglowekZadania& h = e.zadanie.Naglowek;
  const ZapisWidoku zapis(e);
  const int W = std::clamp(p.Szerokosc > 0 ? p.Szerokosc : 800, 1, 6000);
  const int H = std::clamp(p.Wysokosc > 0 ? p.Wysokosc : 600, 1, 4000);
  ui::Bitmap obraz(W, H);
  // The visible model fitted to the picture; without any extent the scale
  // of the screen stays.
  const double f = h.StopienWypelnienia > 0 ? h.StopienWypelnienia : 0.85;
  const double ex = w.ZakresRzutu[1] - w.ZakresRzutu[0], ey = w.ZakresRzutu[3] - w.ZakresRzutu[2];
  const double sx = ex > 0 ? (W - 1) * f / ex : 1e20, sy = ey > 0 ? H * f / ey : 1e20;
  if (std::min(sx, sy) < 1e20) w.SkalaRysunku = std::min(sx, sy);
  r.PunktyNaMilimetr = 4.0;
  r.CelRysunku = 1;
  w.PoczatekX = w.PoczatekY = 0;
  NaPapier(e, p.DoSchowka ? p.Kolor : !p.FormatPCX);
  zapis.NaObrazie(W, H);
  {
    const TlumaczenieWydruku tlumaczenie(e);
    RysujSzkicModelu(e, &okno.PaintBoxSzkic, obraz.Canvas(), W, H);
  }
  // The shown section in a 125-pixel box at the top right.
  RysujPrzekrojNaObrazie(e, obraz.Canvas(), W - 125, 0, 125, false);
  if (p.Lustro) obraz.Image() = obraz.Image().mirrored(false, true);
  bool zapisany = true;
  const std::string sciezka = SciezkaRysunku(p);
  if (p.DoSchowka)
    ui::GetClipboard().SetBitmap(obraz);
  else if (p.FormatPCX)
    zapisany = ui::WritePcx(sciezka, obraz.Canvas(), W, H);
  else
    zapisany = obraz.SaveToFile(sciezka);
  zapis.Przywroc();
  if (!zapisany) KomunikatEdytora(e, KomunikatBlad, "Nie można zapisać pliku", sciezka);
  // Labels without their text in the chosen language were written in
  // Polish: one warning after the picture.
  OstrzezOBrakuTlumaczenia(e);
  return zapisany;
}

void DrukujSzkicNaDrukarce(Edytor& e, TFormDane& okno) {
  StanRysunku& r = e.Rysunek;
  StanWidoku& w = e.Widok;
  const TNaglowekZadania& h = e.zadanie.Naglowek;
  const UstawieniaDrukarki d = CzytajUstawieniaDrukarki();
  ui::Printer& drukarka = ui::GetPrinter();
  const ZapisWidoku zapis(e);
  // Printer pixels per millimetre and the picture's place on the page; the
  // pictures of a page are stacked 5 mm apart. Margins of 0 in the task are
  // the printer's smallest.
  const bool pionowo = r.Strona.DrukPionowo;
  const double k = static_cast<double>(pionowo ? drukarka.PageHeight() : drukarka.PageWidth()) /
                   std::max(1, d.PrintSkala);
  const int gorny = h.PusteLinieNaGorze != 0 ? h.PusteLinieNaGorze : d.Gorny;
  const int lewy = h.SpacjeZLewej != 0 ? h.SpacjeZLewej : d.Lewy;
  const int n = std::max(1, r.Strona.RysunkiNaStronie);
  std::int32_t ox, oy;
  if (pionowo) {
    ox = Zaokraglij((gorny - d.Gorny) * k);
    oy = Zaokraglij((lewy - d.Lewy) * k);
  } else {
    ox = Zaokraglij((lewy - d.Lewy) * k);
    oy = Zaokraglij((gorny + (n - 1) * (h.WysokoscRysunku + 5) - d.Gorny) * k);
  }
  // The scale 1:N at which the visible model fits the picture less 10 mm on
  // each side.
  const double szerMm = std::max(21, h.SzerokoscRysunku), wysMm = std::max(21, h.WysokoscRysunku);
  const double ex = w.ZakresRzutu[1] - w.ZakresRzutu[0], ey = w.ZakresRzutu[3] - w.ZakresRzutu[2];
  const auto nx = static_cast<std::int32_t>(std::trunc(ex * 1000 / (szerMm - 20))) + 1;
  const auto ny = static_cast<std::int32_t>(std::trunc(ey * 1000 / (wysMm - 20))) + 1;
  r.SkalaWydruku = std::max(nx, ny);
  w.SkalaRysunku = 1000 * k / r.SkalaWydruku;
  r.PunktyNaMilimetr = k;
  NaPapier(e, d.Kolorowa);
  r.CelRysunku = 2;
  const int Wp = Zaokraglij(szerMm * k), Hp = Zaokraglij(wysMm * k);
  ui::Canvas& strona = drukarka.Canvas();
  strona.Font.Name = "Default";
  const double grubosc = r.GruboscLiniiWydruku;
  r.GruboscLiniiWydruku = std::max(1, d.GrLini);
  const TlumaczenieWydruku tlumaczenie(e);
  if (d.XP) {
    r.PoczatekRamkiX = w.PoczatekX = ox;
    r.PoczatekRamkiY = w.PoczatekY = oy;
    zapis.NaObrazie(Wp, Hp);
    RysujSzkicModelu(e, &okno.PaintBoxSzkic, strona, Wp, Hp);
  } else {
    ui::Bitmap obraz(std::max(1, Wp), std::max(1, Hp));
    r.PoczatekRamkiX = r.PoczatekRamkiY = w.PoczatekX = w.PoczatekY = 0;
    zapis.NaObrazie(Wp, Hp);
    RysujSzkicModelu(e, &okno.PaintBoxSzkic, obraz.Canvas(), Wp, Hp);
    strona.Draw(ox, oy, obraz);
  }
  // The shown section in a 27 mm box at the picture's top right.
  const int bok = Zaokraglij(27 * k);
  RysujPrzekrojNaObrazie(e, strona, ox + Wp - bok - 1, oy, bok, true);
  r.GruboscLiniiWydruku = grubosc;
  zapis.Przywroc();
}

void DrukujSzkicWRamce(Edytor& e, ui::Canvas& c, int x, int y, int w, int h, double k) {
  StanRysunku& r = e.Rysunek;
  StanWidoku& widok = e.Widok;
  const UstawieniaDrukarki d = CzytajUstawieniaDrukarki();
  const ZapisWidoku zapis(e);
  const double f = e.zadanie.Naglowek.StopienWypelnienia > 0 ? e.zadanie.Naglowek.StopienWypelnienia : 0.85;
  const double ex = widok.ZakresRzutu[1] - widok.ZakresRzutu[0], ey = widok.ZakresRzutu[3] - widok.ZakresRzutu[2];
  const double sx = ex > 0 ? w * f / ex : 1e20, sy = ey > 0 ? h * f / ey : 1e20;
  if (std::min(sx, sy) < 1e20) widok.SkalaRysunku = std::min(sx, sy);
  r.PunktyNaMilimetr = k;
  NaPapier(e, d.Kolorowa);
  r.PodpisRysunku.clear();
  r.CelRysunku = 2;
  const double grubosc = r.GruboscLiniiWydruku;
  r.GruboscLiniiWydruku = std::max(1, d.GrLini);
  {
    const TlumaczenieWydruku tlumaczenie(e);
    r.PoczatekRamkiX = widok.PoczatekX = x;
    r.PoczatekRamkiY = widok.PoczatekY = y;
    // The middle of the model at the middle of the box.
    DopasujRysunek(e, w / 2, h / 2, ex / 2, ey / 2);
    RysujSzkicModelu(e, nullptr, c, w, h);
  }
  r.GruboscLiniiWydruku = grubosc;
  zapis.Przywroc();
}

void DrukujSzkic(Edytor& e, TFormDane& okno) {
  StanRysunku& r = e.Rysunek;
  const bool osie = okno.SpeedButtonOsie.Enabled(), zoom = okno.SpeedButtonZoom.Enabled();
  auto przywroc = [&] {
    okno.KoniecTrybuEdycji(true, true);
    okno.SpeedButtonOsie.SetEnabled(osie);
    okno.SpeedButtonZoom.SetEnabled(zoom);
  };
  OtoczenieWydruku o = Otoczenie(e, okno);
  if (!r.Podpis.Seria) okno.KoniecTrybuEdycji(false, false);
  if (!PodpisRysunkuPrzedWydrukiem(o, e.Naglowek().Temat.Tekst())) {
    przywroc();
    return;
  }
  o = Otoczenie(e, okno);  // the fonts may have changed
  ui::Printer& drukarka = ui::GetPrinter();
  drukarka.Folder = okno.FolderZadania;
  bool dalej = true;
  if (r.Podpis.DoPlikuLubSchowka) ZapiszSzkicJakoObraz(e, okno);
  else dalej = DrukujRysunekNaStronie(o, drukarka);
  if (!dalej || !okno.TrybWyboru) przywroc();
  ui::Screen().SetCursor(ui::crDefault);
  okno.Przerysuj();
}

}  // namespace qd6::edytor
