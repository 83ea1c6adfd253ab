#include "results/rysunki/wydruk.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "komunikaty/okno_strony.h"
#include "common/rejestr.h"
#include "results/odswiezanie.h"
#include "results/rysunki/kontur_przebicia.h"
#include "results/rysunki/rysunek.h"
#include "results/widok.h"
#include "ui/aplikacja.h"
#include "ui/bitmap.h"
#include "ui/clipboard.h"
#include "ui/pcx.h"
#include "ui/printer.h"

namespace qd6::wyniki {

namespace {

const std::string kPrinter = std::string(KluczBazowy) + "\\PRINTER";

int LiczbaRejestru(const std::string& nazwa, int domyslna) {
  std::string t;
  if (!CzytajTekstRejestru(kPrinter, nazwa, t) || t.empty()) return domyslna;
  char* koniec = nullptr;
  const long v = std::strtol(t.c_str(), &koniec, 10);
  return koniec == t.c_str() ? domyslna : static_cast<int>(v);
}

// What every output changes of the drawing state, and puts back.
struct ZapisWidoku {
  double Skala, Powiekszenie, X, Y;
  std::int32_t Px, Py;
  std::uint32_t Tlo;
  explicit ZapisWidoku(const Wyniki& w)
      : Skala(w.Rysunek.SkalaRysunku), Powiekszenie(w.Rysunek.Powiekszenie), X(w.Rysunek.OstatniSrodekX),
        Y(w.Rysunek.OstatniSrodekY), Px(w.Rysunek.OstatniSrodekPx), Py(w.Rysunek.OstatniSrodekPy),
        Tlo(w.KoloryRysunku[KolorTla]) {}
  void Przywroc(Wyniki& w) const {
    TStanRysunku& r = w.Rysunek;
    r.Cel = CelRysunku::Ekran;
    w.KoloryRysunku[KolorTla] = Tlo;
    UstawKoloryRysunku(w, true);
    r.GruboscMapy = 3;
    r.SkalaRysunku = Skala;
    r.Powiekszenie = Powiekszenie;
    r.LewyMargines = r.GornyMargines = 0;
    UstawSrodekRysunku(w, Px, Py, X, Y);
  }
};

// White paper and the colour choice of this output; the line width factor.
void NaPapier(Wyniki& w, bool kolorowo) {
  TStanRysunku& r = w.Rysunek;
  w.KoloryRysunku[KolorTla] = static_cast<std::uint32_t>(ui::clWhite);
  UstawKoloryRysunku(w, kolorowo);
  r.KolorowyWydruk = kolorowo;
  r.GruboscLiniiWydruku = std::max(1, LiczbaRejestru("GrLini", 1));
}

// The centre pixel moved to the same place of a picture of W x H.
void SrodekNaObrazie(Wyniki& w, const ZapisWidoku& z, int W, int H) {
  const TStanRysunku& r = w.Rysunek;
  const double sw = std::max(1, r.SzerokoscRysunku), sh = std::max(1, r.WysokoscRysunku);
  UstawSrodekRysunku(w, Zaokraglij(z.Px * W / sw), Zaokraglij(z.Py * H / sh), z.X, z.Y);
}

bool Flaga(const std::string& nazwa, bool domyslna) {
  bool f = domyslna;
  if (!CzytajFlageRejestru(kPrinter, nazwa, f)) return domyslna;
  return f;
}

// Paints the picture of W x H pixels at (ox, oy) of the page: straight onto
// it, or through a bitmap where "XP" says so.
void NaStronie(Wyniki& w, const ZapisWidoku& zapis, ui::Canvas& strona, int ox, int oy, int W, int H) {
  TStanRysunku& r = w.Rysunek;
  r.GruboscMapy = std::max(1, LiczbaRejestru("GrMapa", 5));
  r.Cel = CelRysunku::Strona;
  strona.Font.Name = "Default";
  if (Flaga("XP", true)) {
    r.LewyMargines = ox;
    r.GornyMargines = oy;
    SrodekNaObrazie(w, zapis, W, H);
    RysujWyniki(w, strona, W, H);
  } else {
    ui::Bitmap obraz(std::max(1, W), std::max(1, H));
    r.LewyMargines = r.GornyMargines = 0;
    SrodekNaObrazie(w, zapis, W, H);
    RysujWyniki(w, obraz.Canvas(), W, H);
    strona.Draw(ox, oy, obraz);
  }
}

}  // namespace

OtoczenieWydruku OtoczenieWydrukuWynikow(Wyniki& w) {
  TStanRysunku& r = w.Rysunek;
  OtoczenieWydruku o;
  o.Podpis = &r.Podpis;
  o.Strona = &r.Strona;
  o.Naglowek = &w.NaglowekZadania;
  o.Drukarka = r.Drukarka;
  o.CzcionkaOpisow = &r.CzcionkaOpisu;
  o.CzcionkaOdczytow = &r.CzcionkaRysunku;
  o.CzcionkaLiczb = &r.CzcionkaLiczb;
  o.MiejsceDialogu = &w.Sufler.PolozenieDialogu;
  o.SzerokoscSzkicu = r.SzerokoscRysunku;
  o.WysokoscSzkicu = r.WysokoscRysunku;
  o.LegendaWidoczna = w.Okno.LegendaWidoczna && w.Okno.LegendaWidoczna();
  o.WykresPasma = w.Warstwa.SilyWPasmie;
  o.ModelPasma = &w.WarstwyPretow.Wybor.Tryby.ModelPasma;
  o.ZakresX = r.ZakresX;
  o.ZakresY = r.ZakresY;
  o.ObszarRoboczy = w.NaglowekZadania.StopienWypelnienia > 0 ? w.NaglowekZadania.StopienWypelnienia : 0.85;
  o.Skala = &r.SkalaWydruku;
  o.SkalaStrony = &r.SkalaStrony;
  o.Sufler = [&w](const std::string& haslo) {
    if (w.Sufler.PokazSuflera) PokazOpisHasla(w.Sufler, 1, haslo);
  };
  o.Pomoc = [&w](const std::string& haslo) { PokazOpisHasla(w.Sufler, 2, haslo); };
  o.Skroty = w.Sufler.ButtonZamknijKeyPress;
  o.Komunikat = [](const TrescKomunikatu& k) { return PokazKomunikat(k); };
  o.ZapiszNaglowek = [&w] { ZapiszNaglowekZadania(w); };
  o.DrukujObraz = [&w] { DrukujObraz(w); };
  o.OpisRysunku = w.Okno.OpisRysunku;
  return o;
}

void DrukujObraz(Wyniki& w) {
  TStanRysunku& r = w.Rysunek;
  const TNaglowekZadania& h = w.NaglowekZadania;
  const UstawieniaDrukarki& d = r.Drukarka;
  ui::Printer& drukarka = ui::GetPrinter();
  const ZapisWidoku zapis(w);
  // The page: printer pixels per millimetre of paper and the picture's
  // place, its margins from the paper's edges (the page covers the whole
  // sheet). Margins of 0 in the task mean the printer's smallest ones.
  const bool pionowo = r.Strona.DrukPionowo;
  const double ppm = PikseleNaMilimetrPapieru(drukarka);
  r.PiksceleNaMilimetr = ppm;
  r.SkalaStrony = ppm;
  const int gorny = h.PusteLinieNaGorze != 0 ? h.PusteLinieNaGorze : d.Gorny;
  const int lewy = h.SpacjeZLewej != 0 ? h.SpacjeZLewej : d.Lewy;
  const int miejsce = std::max(1, r.Strona.RysunkiNaStronie);
  std::int32_t ox, oy;
  if (pionowo) {
    ox = Zaokraglij(gorny * ppm);
    oy = Zaokraglij(lewy * ppm);
  } else {
    ox = Zaokraglij(lewy * ppm);
    oy = Zaokraglij((gorny + (miejsce - 1) * (h.WysokoscRysunku + 5)) * ppm);
  }
  // The printed scale 1:n at which the extent fits the picture less 10 mm
  // on each side.
  const double szerMm = std::max(21, h.SzerokoscRysunku), wysMm = std::max(21, h.WysokoscRysunku);
  const std::int32_t nx = static_cast<std::int32_t>(std::trunc(r.ZakresX * 1000 / (szerMm - 20))) + 1;
  const std::int32_t ny = static_cast<std::int32_t>(std::trunc(r.ZakresY * 1000 / (wysMm - 20))) + 1;
  r.SkalaWydruku = std::max(nx, ny);
  r.SkalaRysunku = ppm * 1000 / r.SkalaWydruku;

  // In colour when the printer is set to colour or "Kolor" of the caption
  // dialog is ticked.
  NaPapier(w, d.Kolorowa || r.Podpis.Kolor);
  NaStronie(w, zapis, drukarka.Canvas(), ox, oy, Zaokraglij(szerMm * ppm), Zaokraglij(wysMm * ppm));
  zapis.Przywroc(w);
  if (w.Okno.Przerysuj) w.Okno.Przerysuj();
}

int DrukujRysunekPodLinia(Wyniki& w, int linia, bool tylkoModel) {
  TStanRysunku& r = w.Rysunek;
  TNaglowekZadania& h = w.NaglowekZadania;
  const UstawieniaDrukarki& d = r.Drukarka;
  ui::Printer& drukarka = ui::GetPrinter();
  const ZapisWidoku zapis(w);
  const PrzelacznikiRysunku pokaz = r.Pokaz;
  const bool model = r.TylkoModel;
  const double k = w.Listy.PikseleNaMm > 0 ? w.Listy.PikseleNaMm
                                            : static_cast<double>(drukarka.PageWidth()) / std::max(1, d.PrintSkala);
  // The box 5 mm under the line, at the left margin of the lines.
  const int lewy = h.SpacjeZLewej ? h.SpacjeZLewej : d.Lewy, gorny = h.PusteLinieNaGorze ? h.PusteLinieNaGorze : d.Gorny;
  const int ox = Zaokraglij((lewy - d.Lewy) * k), oy = Zaokraglij((gorny - d.Gorny + 4.0 * linia + 5) * k);
  // The punching summary's picture is smaller and shows the whole model.
  const bool przebicie = w.Listy.TrybPrzebicia;
  if (h.SzerokoscObrazuListy == 0) h.SzerokoscObrazuListy = przebicie ? 90 : 170;
  if (h.WysokoscObrazuListy == 0) h.WysokoscObrazuListy = przebicie ? 67 : 100;
  if (przebicie) r.Powiekszenie = 1;
  const int W = Zaokraglij(h.SzerokoscObrazuListy * k), H = Zaokraglij(h.WysokoscObrazuListy * k);
  // The model fitted to the box.
  const double f = h.StopienWypelnienia > 0 ? h.StopienWypelnienia : 0.85;
  const double sx = r.ZakresX > 0 ? f * W / r.ZakresX : 1e20, sy = r.ZakresY > 0 ? f * H / r.ZakresY : 1e20;
  if (std::min(sx, sy) < 1e20) r.SkalaRysunku = std::min(sx, sy);
  r.SkalaStrony = k;
  r.Pokaz.PokazBrzegi = true;
  r.Pokaz.PokazIkonyPodpor = true;
  r.Pokaz.PokazSlupy = false;
  r.TylkoModel = tylkoModel;
  w.Listy.TrybWyjscia = 2;
  NaPapier(w, d.Kolorowa);
  NaStronie(w, zapis, drukarka.Canvas(), ox, oy, W, H);
  // The punching summary: the control perimeter in a square box of the
  // picture's height to its right.
  const zelbet::Przebicie* p = przebicie && w.Okno.PrzebicieBiezace ? w.Okno.PrzebicieBiezace() : nullptr;
  if (p) {
    const double skala = SkalaKonturuPrzebicia(*p, H);
    const ui::TPoint srodek{ox + W + Zaokraglij(H / 2.0), oy + Zaokraglij(H / 2.0)};
    const ui::TRect pudelko{ox + W, oy, ox + W + H, oy + H};
    if (skala > 0) RysujKonturPrzebicia(w, drukarka.Canvas(), *p, srodek, skala, k, pudelko);
  }
  w.Listy.TrybWyjscia = 0;
  r.Pokaz = pokaz;
  r.TylkoModel = model;
  zapis.Przywroc(w);
  if (w.Okno.Przerysuj) w.Okno.Przerysuj();
  return h.WysokoscObrazuListy;
}

bool EksportujRysunek(Wyniki& w) {
  TStanRysunku& r = w.Rysunek;
  const TPodpisRysunku& p = r.Podpis;
  const ZapisWidoku zapis(w);
  int W = 0, H = 0;
  RozmiarEksportu(p, W, H);
  ui::Bitmap obraz(W, H);
  // The model fitted to the picture; an extent without size in both
  // directions keeps the scale of the screen.
  const double f = w.NaglowekZadania.StopienWypelnienia > 0 ? w.NaglowekZadania.StopienWypelnienia : 0.85;
  const double sx = r.ZakresX > 0 ? W * f / r.ZakresX : 1e20, sy = r.ZakresY > 0 ? H * f / r.ZakresY : 1e20;
  if (std::min(sx, sy) < 1e20) r.SkalaRysunku = std::min(sx, sy);
  r.SkalaStrony = 5;
  const bool kolorowo = p.DoSchowka ? p.Kolor : !p.FormatPCX;
  NaPapier(w, kolorowo);
  SrodekNaObrazie(w, zapis, W, H);
  r.Cel = CelRysunku::Eksport;
  RysujWyniki(w, obraz.Canvas(), W - 1, H);
  if (p.Lustro) obraz.Image() = obraz.Image().mirrored(false, true);
  const bool zapisany = OddajObraz(obraz, p, W, H);
  zapis.Przywroc(w);
  if (!zapisany) Komunikat(w, "BŁĄD", "Nie można zapisać pliku", SciezkaRysunku(p));
  return zapisany;
}

void KopiujRysunekDoSchowka(Wyniki& w) {
  TStanRysunku& r = w.Rysunek;
  const TPodpisRysunku& p = r.Podpis;
  const ZapisWidoku zapis(w);
  const PrzelacznikiRysunku pokaz = r.Pokaz;
  int W = 0, H = 0;
  RozmiarEksportu(p, W, H);
  ui::Bitmap obraz(W, H);
  // Two pixels a millimetre for the sizes the painter gives in mm; the
  // model fitted to the bitmap.
  r.SkalaStrony = 2;
  const double f = w.NaglowekZadania.StopienWypelnienia > 0 ? w.NaglowekZadania.StopienWypelnienia : 0.85;
  const double sx = r.ZakresX > 0 ? f * W / r.ZakresX : 1e20, sy = r.ZakresY > 0 ? f * H / r.ZakresY : 1e20;
  if (std::min(sx, sy) < 1e20) r.SkalaRysunku = std::min(sx, sy);
  NaPapier(w, p.Kolor);
  if (p.SchowekLokalizacja) {
    // The whole model round the column: zoom 1, its middle where the
    // screen has its middle, the free edges and the supports shown.
    r.Powiekszenie = 1;
    r.Pokaz.PokazBrzegi = true;
    r.Pokaz.PokazIkonyPodpor = true;
    r.Pokaz.PokazSlupy = false;
    UstawSrodekRysunku(w, Zaokraglij(W / 2.0), Zaokraglij(H / 2.0), r.ZakresX / 2, r.ZakresY / 2);
  } else {
    SrodekNaObrazie(w, zapis, W, H);
  }
  r.Cel = CelRysunku::Eksport;
  RysujWyniki(w, obraz.Canvas(), W, H);
  ui::GetClipboard().SetBitmap(obraz);
  r.Pokaz = pokaz;
  zapis.Przywroc(w);
  if (w.Okno.Przerysuj) w.Okno.Przerysuj();
}

void RozmiarEksportu(const TPodpisRysunku& p, int& W, int& H) {
  W = std::clamp(p.Szerokosc > 0 ? p.Szerokosc : 800, 1, 6000);
  H = std::clamp(p.Wysokosc > 0 ? p.Wysokosc : 600, 1, 4000);
}

bool OddajObraz(ui::Bitmap& obraz, const TPodpisRysunku& p, int W, int H) {
  if (p.DoSchowka) {
    ui::GetClipboard().SetBitmap(obraz);
    return true;
  }
  const std::string sciezka = SciezkaRysunku(p);
  return p.FormatPCX ? ui::WritePcx(sciezka, obraz.Canvas(), W, H) : obraz.SaveToFile(sciezka);
}

void DrukujRysunek(Wyniki& w) {
  TStanRysunku& r = w.Rysunek;
  TPodpisRysunku& p = r.Podpis;
  auto dostep = [&w](bool wlacz) {
    if (w.Okno.DostepPrzyciskow) w.Okno.DostepPrzyciskow(wlacz);
  };
  const bool wybor = r.WyborWToku;
  const MetodaWyboru metoda = r.Metoda;
  r.WyborWToku = false;
  r.Metoda = MetodaWyboru::Brak;
  OtoczenieWydruku o = OtoczenieWydrukuWynikow(w);
  if (!p.Seria) dostep(false);
  if (!PodpisRysunkuPrzedWydrukiem(o, w.NaglowekZadania.Temat.Tekst())) {
    dostep(true);
    return;
  }
  o = OtoczenieWydrukuWynikow(w);  // the fonts may have changed
  ui::Printer& drukarka = ui::GetPrinter();
  drukarka.Folder = w.Folder;
  if (p.DoPlikuLubSchowka) {
    EksportujRysunek(w);
  } else if (!DrukujRysunekNaStronie(o, drukarka)) {
    dostep(true);
    r.WyborWToku = wybor;
    r.Metoda = metoda;
    return;
  }
  r.WyborWToku = wybor;
  r.Metoda = metoda;
  if (!wybor) dostep(true);
  ui::Screen().SetCursor(ui::crDefault);
  if (w.Okno.Przerysuj) w.Okno.Przerysuj();
}

}  // namespace qd6::wyniki
