// The settings of the sketch that the keys D and F, the status panels
// "Odchyłka", "Format" and the icons panel open: the pick tolerance of
// segment, polyline and arc picks and the number format; the icons menu is
// editor/okno/menu_ikon.cpp.
#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "komunikaty/okno_wartosci.h"
#include "editor/okno/opcje_wartosci.h"
#include "editor/edytor.h"
#include "editor/komunikaty.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/okno_formatu.h"
#include "editor/okno/siatka/okno_oczka.h"
#include "ui/aplikacja.h"

namespace qd6::edytor {

void TFormDane::PodlaczUstawieniaSzkicu() {
  OdchylkaPokaz.OnClick = [this](ui::Component*) { UstawOdchylkeWyboru(e_); };
  FormatPokaz.OnClick = [this](ui::Component*) { PokazOknoFormatu(e_); };
  PodlaczMenuIkon();
  PodlaczMenuMas();
}

void TFormDane::UstawOdchylkeWyboru(Edytor& e) {
  TNaglowekZadania& h = e.Naglowek();
  KoniecTrybuEdycji(false, false);
  std::string tekst = FormatujWartosc(e_.Liczby, 0, 4, 4, h.Odchylka) + " m";
  if (PokazOknoWartosci(OpcjeWartosci(e_, *this), 4, " Wybór", "Odchyłka od linii", tekst, PozycjaOkna)) {
    double v = TekstNaLiczbe(e_.Liczby, tekst);
    if (v == 0) {
      KomunikatEdytora(e_, KomunikatInformacja, "Przyjęto odchyłkę 0,01 m", "");
      v = 0.01;
    } else if (v > 0.1 && !KomunikatEdytora(e_, KomunikatPytanie, "Odchyłka większa od 0,1 m", "Zostawić?", "Tak", "Nie")) {
      v = 0.1;
    }
    // A negative tolerance picks nothing; it is ignored. The shortest bar
    // is never shorter than the tolerance, or its ends would pick together.
    if (v > 0) {
      h.Odchylka = static_cast<float>(v);
      if (h.Odchylka > h.DlugoscMinimalna) h.DlugoscMinimalna = h.Odchylka;
    }
  }
  if (!TrybWyboru) KoniecTrybuEdycji(true, true);
  PokazPasekStanu();
}

void TFormDane::PokazOknoFormatu(Edytor& e) {
  KoniecTrybuEdycji(false, false);
  TFormFormat d(e, false, [this](ui::KeyChar& k) { ButtonZamknijKeyPress(k); });
  NaMiejsceDialogu(d);
  if (d.ShowModal() == ui::mrOk) {
    KropkaDziesietna = e.Liczby.KropkaDziesietna;
    Przerysuj();
  }
  PozycjaOkna = {d.Left(), d.Top()};
  KoniecTrybuEdycji(true, true);
  PokazPasekStanu();
}

// Opened at the dialog's own place, not the stored one of the others.
void TFormDane::PokazOknoOczka(Edytor& e) {
  KoniecTrybuEdycji(false, false);
  TFormOczko d(e, [this](ui::KeyChar& k) { ButtonZamknijKeyPress(k); });
  d.ShowModal();
  ZapiszNaglowekZadania(e_);
  KoniecTrybuEdycji(true, true);
}

}  // namespace qd6::edytor
