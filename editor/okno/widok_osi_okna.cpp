// The views of the axes menu that need more than a standard view, and the
// work area: "Obrót..." turns the view in the rotation dialog, "Rzut na IJK"
// shows the model in the plane of three picked nodes, "Pole robocze.." sets
// the part of the sketch that a fitted model fills.
#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "common/obroty.h"
#include "komunikaty/okno_obrotow.h"
#include "komunikaty/okno_obszaru.h"
#include "common/rejestr.h"
#include "editor/okno/edycja/edycja_okna.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/nowy/podklad_cad_okna.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/szkic.h"
#include "editor/okno/widok.h"
#include "editor/porady.h"

namespace qd6::edytor {

namespace {

// The fill fraction as the view uses it: outside (0, 1) the default 0.85.
double StopienWypelnienia(const TNaglowekZadania& h) {
  return h.StopienWypelnienia > 0 && h.StopienWypelnienia < 1 ? h.StopienWypelnienia : 0.85;
}

// The extents of the shown view coordinates and a fit at the middle of the
// sketch at the scale the view had: after a turn or a projection the model
// keeps its size on the screen.
void WysrodkujZeSkala(Edytor& e) {
  StanWidoku& w = e.Widok;
  const double s = w.SkalaRysunku;
  UstawWidocznoscWezlow(e);
  w.SkalaRysunku = s;
  DopasujRysunek(e, w.SzerokoscSzkicu / 2, w.WysokoscSzkicu / 2, w.SrodekRzutu[0], w.SrodekRzutu[1]);
}

}  // namespace

void TFormDane::PodlaczWidokiOsi() {
  // A turned view cannot lay the underlay's plane drawing under the model.
  ObrotOsi.OnClick = [this](ui::Component*) {
    if (PodkladCAD) PodkladCAD->Zaznacz(false, false);
    ObrocWidokOknem(e_);
  };
  RzutIJK.OnClick = [this](ui::Component*) { RozpocznijRzutNaPlaszczyzne(e_); };
  ObszarRob.OnClick = [this](ui::Component*) { UstawObszarRoboczy(e_); };
}

void TFormDane::ObrocWidokOknem(Edytor& e) {
  TNaglowekZadania& h = e.Naglowek();
  // Support icons are left out while the view turns, so that each turn
  // draws quickly; the item gets its tick back afterwards.
  const bool ikony = PokazIkonyPodpor.Checked();
  PokazIkonyPodpor.SetChecked(false);
  KoniecTrybuEdycji(false, false);
  ObslugaObrotow obsluga;
  obsluga.Obroc = [this](int os, double kat) {
    ObrocWidok(e_, os, kat);
    Przerysuj();
  };
  obsluga.Skroty = [this](ui::KeyChar& k) { ButtonZamknijKeyPress(k); };
  obsluga.Porada = [this] { PokazPorade(e_, 2, "Obroty"); };
  obsluga.Sufler = [this] { Sufler(e_, "Obroty"); };
  obsluga.Czytaj = [this](const std::string& t) { return TekstNaLiczbe(e_.Liczby, t); };
  obsluga.Formatuj = [this](int cyfry, double v) { return FormatujWartosc(e_.Liczby, 0, 4, cyfry, v); };
  float krok = h.KrokObrotu;
  e_.Rysunek.OknoObrotow = true;
  const bool ok = PokazOknoObrotow(krok, std::move(obsluga), PozycjaOkna);
  e_.Rysunek.OknoObrotow = false;
  if (ok) {
    h.RzutPlaski = 0;
    h.RzutAksonometryczny = 0;
    h.KrokObrotu = krok;
    ZapiszNaglowekZadania(e_);
  }
  PokazIkonyPodpor.SetChecked(ikony);
  KoniecTrybuEdycji(true, true);
  WysrodkujZeSkala(e);
  Przerysuj();
  PokazPasekStanu();
}

void TFormDane::RozpocznijRzutNaPlaszczyzne(Edytor& e) {
  if (!EdycjaGeometrii || e.LiczbaWezlow() < 3) return;
  EdycjaGeometrii->RozpocznijWyborTrzechWezlow("Wybierz trzy punkty płaszczyzny", [this] {
    RzutNaPlaszczyzne(e_);
  });
}

void TFormDane::RzutNaPlaszczyzne(Edytor& e) {
  const std::vector<TPunktWyboru> p = e.Edycja.PunktyWyboru;
  // The pick ends first, as with "Zakończ"; ending it does not refit the
  // sketch, so the projection below stays.
  SpeedButtonZakoncz.Click();
  if (p.size() < 3) return;
  auto punkt = [](const TPunktWyboru& w) { return TPunkt3{w.x, w.y, w.z}; };
  if (!RzutujNaPlaszczyzne(e, punkt(p[0]), punkt(p[1]), punkt(p[2]))) {
    KomunikatEdytora(e_, KomunikatBlad, "Trzy węzły na prostej", "");
    Przerysuj();
    return;
  }
  StanWidoku& w = e.Widok;
  UstawWidocznoscWezlow(e_);
  DopasujRysunek(e_, w.SzerokoscSzkicu / 2, w.WysokoscSzkicu / 2, w.SrodekRzutu[0], w.SrodekRzutu[1]);
  Przerysuj();
}

void TFormDane::UstawObszarRoboczy(Edytor& e) {
  TNaglowekZadania& h = e.Naglowek();
  StanWidoku& w = e.Widok;
  const double f = StopienWypelnienia(h);
  RysujObszarRoboczy(PaintBoxSzkic.Canvas(), PaintBoxSzkic.Width(), PaintBoxSzkic.Height(), f);
  KoniecTrybuEdycji(false, false);
  TFormObszar d;
  d.Skroty = [this](ui::KeyChar& k) { ButtonZamknijKeyPress(k); };
  d.Porada = [this] { PokazPorade(e_, 2, "Pole robocze"); };
  d.EditObszar.SetText(FormatujWartosc(e_.Liczby, 2, 4, 0, f * 100) + "%");
  const bool ok = PokazDialog(d) == ui::mrOk;
  KoniecTrybuEdycji(true, true);
  if (ok) {
    // Less than a third leaves too little of the model to work on; 96 % and
    // more puts its outermost nodes on the sketch's edge.
    const double v = TekstNaLiczbe(e_.Liczby, d.EditObszar.Text());
    if (v > 30 && v < 96) {
      h.StopienWypelnienia = static_cast<float>(v / 100);
      ZapiszNaglowekZadania(e_);
      // The family's default for new tasks is read as a fraction.
      if (d.CheckBoxWszystkie.Checked())
        static_cast<void>(ZapiszTekstRejestru(KluczModulu(h.TypModelu) + "\\DATE", "Stopien", FormatujWartosc(e_.Liczby, 0, 4, 4, v / 100)));  // a setting: a failed write keeps the stored one
      UstawWidocznoscWezlow(e_);
      DopasujRysunek(e_, w.SzerokoscSzkicu / 2, w.WysokoscSzkicu / 2, w.SrodekRzutu[0], w.SrodekRzutu[1]);
    }
  }
  Przerysuj();
}

}  // namespace qd6::edytor
