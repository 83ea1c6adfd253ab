// The lists of picked places from the results window: the list items of
// the deflection, bar force and reaction menus start the pick (after the
// list profile when "M" is down), a window or a click on the picture picks
// the nodes or bars, and the list window shows their values; "Zakończ"
// ends the pick.
#include "results/listy/okno_listy.h"
#include "results/listy/otwieracze.h"
#include "results/okno/okno_wynikow.h"
#include "results/rysunki/malarze.h"

namespace qd6::wyniki {

void TFormWyniki::InstalujListy() {
  ListaUg.OnClick = [this](ui::Component*) { RozpocznijListe(RodzajListy::Przemieszczenia); };
  ListaSW.OnClick = [this](ui::Component*) { RozpocznijListe(RodzajListy::SilyPretow); };
  ListaReakcji.OnClick = [this](ui::Component*) { RozpocznijListe(RodzajListy::Reakcje); };
  auto zakoncz = SpeedButtonZakoncz.OnClick;
  SpeedButtonZakoncz.OnClick = [zakoncz](ui::Component* c) {
    TStanList& l = Stan().Listy;
    l.TrwaLista = RodzajListy::Brak;
    l.CiagnieOkno = false;
    Stan().Rysunek.ZbiorWyboru.clear();
    if (zakoncz) zakoncz(c);
  };
  ZakonczWybor.OnClick = [this](ui::Component*) { SpeedButtonZakoncz.Click(); };
}

void TFormWyniki::RozpocznijListe(RodzajListy rodzaj) {
  Wyniki& w = Stan();
  TStanRysunku& r = w.Rysunek;
  const bool profil = SpeedButtonMenu.Down();
  PanelSklad.SetVisible(false);
  if (profil && rodzaj != RodzajListy::Momenty) {
    const bool ok = rodzaj == RodzajListy::Reakcje ? PokazProfilReakcji(w) : PokazProfilListy(w, rodzaj);
    if (!ok) return;
  }
  w.Listy.TrwaLista = rodzaj;
  w.Listy.ZProfilu = profil;
  r.WyborWToku = true;
  r.Metoda = MetodaWyboru::Okno;
  OknoWybor.SetChecked(true);
  r.KomunikatRysunku = rodzaj == RodzajListy::Przemieszczenia ? "Lista przemieszczeń - wybierz węzły"
                       : rodzaj == RodzajListy::SilyPretow   ? "Lista sił wewnętrznych - wybierz pręty"
                       : rodzaj == RodzajListy::Momenty      ? "Lista momentów - wybierz miejsce"
                                                             : "Lista reakcji - wybierz węzły";
  UstawDostepPrzyciskow(false);
  PaintBoxSzkicPaint();
  OpisTrybuWyboru(w, PaintBoxSzkic.Canvas(), r.SzerokoscRysunku, r.WysokoscRysunku, r.KomunikatRysunku);
}

bool TFormWyniki::MyszListy(bool wDol, ui::MouseButton b, int x, int y) {
  Wyniki& w = Stan();
  TStanList& l = w.Listy;
  if (l.TrwaLista == RodzajListy::Brak || !w.Rysunek.WyborWToku || b != ui::mbLeft) return false;
  if (wDol) {
    l.ProstokatWyboru = {x, y, x, y};
    l.CiagnieOkno = true;
    return true;
  }
  if (!l.CiagnieOkno) return true;
  l.CiagnieOkno = false;
  l.ProstokatWyboru[2] = x;
  l.ProstokatWyboru[3] = y;
  const auto& p = l.ProstokatWyboru;
  const RodzajListy rodzaj = l.TrwaLista;
  const std::vector<std::int32_t> wybor =
      WyborOknem(w, ui::TRect{p[0], p[1], p[2], p[3]}, WyborListy(rodzaj));
  // A window that finds nothing keeps the earlier selection and lists
  // nothing.
  if (wybor.empty()) return true;
  w.Rysunek.ZbiorWyboru = wybor;
  PokazListe(w, rodzaj, l.ZProfilu, wybor, OknoWybor.Checked());
  PaintBoxSzkicPaint();
  return true;
}

}  // namespace qd6::wyniki
