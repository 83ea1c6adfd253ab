// The shared rotation dialog and the drawing-description dialog opened from
// the results window.
#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "komunikaty/okno_obrotow.h"
#include "komunikaty/okno_opisu_rysunku.h"
#include "results/okno/menu_widoku_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/widok.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

void MenuWidokuOkna::ObrotOsiClick() {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  TNaglowekZadania& h = w.NaglowekZadania;
  Okno.UstawDostepPrzyciskow(false);
  // While the view turns the picture is the model alone, without support
  // icons and column outlines, so that each turn draws quickly; the items
  // get their ticks back afterwards.
  const bool tylkoModel = r.TylkoModel;
  const bool ikony = Okno.PokazIkonyPodpor.Checked();
  const bool slupy = Okno.PokazSlupy.Checked();
  const bool ikonyRys = r.Pokaz.PokazIkonyPodpor;
  const bool slupyRys = r.Pokaz.PokazSlupy;
  r.TylkoModel = true;
  Okno.PokazIkonyPodpor.SetChecked(false);
  Okno.PokazSlupy.SetChecked(false);
  r.Pokaz.PokazIkonyPodpor = false;
  r.Pokaz.PokazSlupy = false;
  ObslugaObrotow o;
  o.Obroc = [this, &w](int os, double kat) {
    ObrocWidok(w, os, kat);
    Okno.PaintBoxSzkicPaint();
  };
  o.Skroty = [this](ui::KeyChar& k) { Okno.ButtonZamknijKeyPress(k); };
  o.Porada = [this] { PokazOpisHasla(w_.Sufler, 2, "Osie/Obrót"); };
  o.Sufler = [this] {
    if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, "Osie/Obrót");
  };
  o.Czytaj = [&w](const std::string& t) { return TekstNaLiczbe(w.Liczby, t); };
  o.Formatuj = [&w](int cyfry, double v) { return FormatujWartosc(w.Liczby, 0, 4, cyfry, v); };
  float krok = h.KrokObrotu;
  Okno.PaintBoxSzkicPaint();
  if (PokazOknoObrotow(krok, std::move(o), w_.Sufler.PolozenieDialogu)) {
    // OK keeps the step and the turned view with the task.
    h.KrokObrotu = krok;
    ZapiszNaglowekZadania(w);
    Okno.StatusBar1.Panels[7].Text = "dKąt: " + FormatujLiczbe(w.Liczby, 1, krok == 0 ? 10 : krok) + "°";
  }
  r.TylkoModel = tylkoModel;
  Okno.PokazIkonyPodpor.SetChecked(ikony);
  Okno.PokazSlupy.SetChecked(slupy);
  r.Pokaz.PokazIkonyPodpor = ikonyRys;
  r.Pokaz.PokazSlupy = slupyRys;
  Okno.UstawDostepPrzyciskow(true);
  Okno.PaintBoxSzkicPaint();
}

void TFormWyniki::PokazOknoOpisuRysunku() {
  Wyniki& w = w_;
  ObslugaOpisuRysunku o;
  o.ZapiszNaglowek = [&w] { return ZapiszNaglowekZadania(w); };
  o.Klawisze = [this](ui::KeyChar& k) { ButtonZamknijKeyPress(k); };
  o.Komunikat = [](const TrescKomunikatu& k) { PokazKomunikat(k); };
  PokazOpisRysunku(w.NaglowekZadania.BezDatyNaRysunku, w.Rysunek.DataWydruku, w_.Sufler.PolozenieDialogu, o);
}

}  // namespace qd6::wyniki
