#include "editor/okno/okno_ikon.h"

#include <algorithm>
#include <string>
#include <vector>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "komunikaty/okno_opisu_rysunku.h"
#include "common/rejestr.h"
#include "common/tresc_komunikatu.h"
#include "editor/edytor.h"
#include "editor/zestaw_okien/enter_dialogu.h"
#include "editor/komunikaty.h"
#include "editor/okno/okno_dane.h"
#include "editor/okno/szkic.h"

namespace qd6::edytor {

namespace {

const std::string kCloseIkon = std::string(KluczBazowy) + "\\CLOSE";

// Some bar ends in a hinge type, or the task holds line or point hinges.
bool SaPrzeguby(Edytor& e) {
  return PretyZPrzegubami(e.ElementyPretowe, false) || e.Pliki().PGP.Istnieje() || e.Pliki().PGO.Istnieje();
}

}  // namespace

TFormIkony::TFormIkony(TFormDane& okno, Edytor& e) : okno_(okno), e_(e) {
  Uloz(nullptr);
  TNaglowekZadania& h = e.Naglowek();
  rzedy_ = {{{&SpeedButtonW, &EditW, &UpDownW, &h.IkonyWezlow, 1, "IkonyW"},
             {&SpeedButtonC, &EditC, &UpDownC, &h.PunktyCAD, 0, "IkonyC"},
             {&SpeedButtonE, &EditE, &UpDownE, &h.IkonyElementow, 1, "IkonyE"},
             {&SpeedButtonZ, &EditZ, &UpDownZ, &h.IkonyPodpor, 1, "IkonyZ"},
             {&SpeedButtonP, &EditP, &UpDownP, &h.IkonyPrzegubow, 1, "IkonyP"}}};
  for (int i = 0; i < 5; ++i) {
    const Rzad& r = rzedy_[i];
    const Wiersz w = static_cast<Wiersz>(i);
    r.przycisk->OnClick = [this, w](ui::Component*) {
      Pokaz(w, rzedy_[w].przycisk->Down());
      okno_.Przerysuj();
      ButtonOK.SetFocus();
    };
    r.pole->OnKeyPress = [this, w](ui::Component*, ui::KeyChar& k) {
      LabelEnter.SetVisible(true);
      if (k == '\r') {
        // The typed number as it stands, 0 included.
        LabelEnter.SetVisible(false);
        Zmien(w, static_cast<int>(TekstNaLiczbe(e_.Liczby, rzedy_[w].pole->Text())));
        return;  // Enter goes on to OK (EnterKonczyPola)
      }
      FiltrujZnakLiczby(true, false, k);
    };
    r.strzalki->OnClick = [this, w](ui::Component*, ui::UDBtnType b) {
      LabelEnter.SetVisible(false);
      const int v = static_cast<int>(TekstNaLiczbe(e_.Liczby, rzedy_[w].pole->Text())) + (b == ui::btNext ? 1 : -1);
      Zmien(w, std::max(v, rzedy_[w].minimum));
    };
  }
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  SpeedButtonAbort.OnClick = [this](ui::Component*) { Anuluj(); };
  EnterKonczyPola(*this, ButtonOK);

  // The markers of pickable items are drawn while the dialog is up.
  trybWyboru_ = okno_.TrybWyboru;
  okno_.TrybWyboru = true;
  Aktywuj();
}

void TFormIkony::Aktywuj() {
  TNaglowekZadania& h = e_.Naglowek();
  // "Anuluj" gives back the sizes as the task held them, 0 (none set)
  // included; the dialog shows 4 for an unset size but the CAD nodes'.
  for (int i = 0; i < 5; ++i) dawne_[i] = *rzedy_[i].rozmiar;
  for (Wiersz w : {W, E, Z, P})
    if (*rzedy_[w].rozmiar == 0) *rzedy_[w].rozmiar = 4;
  for (int i = 0; i < 5; ++i) rzedy_[i].pole->SetText(std::to_string(*rzedy_[i].rozmiar));
  SpeedButtonW.SetDown(okno_.PokazWezly.Checked());
  // The editor draws no CAD nodes: the row stays hidden.
  for (ui::Control* c : {static_cast<ui::Control*>(&SpeedButtonC), static_cast<ui::Control*>(&EditC),
                         static_cast<ui::Control*>(&UpDownC)})
    c->SetVisible(false);
  SpeedButtonE.SetDown(true);
  SpeedButtonZ.SetDown(okno_.PokazIkonyPodpor.Checked());
  const bool z = e_.TypModelu() == TypModeluZadania::Plyta && e_.Pliki().POD.Istnieje();
  for (ui::Control* c : {static_cast<ui::Control*>(&SpeedButtonZ), static_cast<ui::Control*>(&EditZ),
                         static_cast<ui::Control*>(&UpDownZ)})
    c->SetVisible(z);
  SpeedButtonP.SetDown(h.PokazPrzeguby != 0);
  const bool p = SaPrzeguby(e_);
  for (ui::Control* c : {static_cast<ui::Control*>(&SpeedButtonP), static_cast<ui::Control*>(&EditP),
                         static_cast<ui::Control*>(&UpDownP)})
    c->SetVisible(p);
}

void TFormIkony::Pokaz(Wiersz w, bool pokaz) {
  switch (w) {
    case W:
      okno_.PokazWezly.SetChecked(pokaz);
      e_.Rysunek.ZnacznikiWezlow.clear();
      break;
    case C:
      break;
    case E:
      okno_.TrybWyboru = pokaz;
      break;
    case Z:
      okno_.PokazIkonyPodpor.SetChecked(pokaz);
      break;
    case P:
      e_.Naglowek().PokazPrzeguby = pokaz ? 1 : 0;
      break;
  }
  rzedy_[w].przycisk->SetDown(pokaz);
}

void TFormIkony::Zmien(Wiersz w, int rozmiar) {
  // A size is one byte: a larger number is held at 255.
  const int v = std::clamp(rozmiar, 0, 255);
  *rzedy_[w].rozmiar = static_cast<std::uint8_t>(v);
  rzedy_[w].pole->SetText(std::to_string(v));
  Pokaz(w, true);
  okno_.Przerysuj();
}

void TFormIkony::ButtonOKClick() {
  okno_.TrybWyboru = trybWyboru_;
  for (int i = 0; i < 5; ++i)
    if (i == W || i == E || rzedy_[i].pole->Visible())
      static_cast<void>(ZapiszTekstRejestru(kCloseIkon, rzedy_[i].wartosc, rzedy_[i].pole->Text()));  // a setting: a failed write keeps the stored one
  // The previews end.
  okno_.PokazWezly.SetChecked(false);
  okno_.PokazIkonyPodpor.SetChecked(false);
  e_.Naglowek().PokazPrzeguby = 0;
  if (!ZapiszNaglowekZadania(e_)) KomunikatEdytora(e_, KomunikatBlad, "Nie można zapisać zadania", "");
  okno_.Przerysuj();
  SetModalResult(ui::mrOk);
}

void TFormIkony::Anuluj() {
  for (int i = 0; i < 5; ++i) *rzedy_[i].rozmiar = dawne_[i];
  if (!ZapiszNaglowekZadania(e_)) KomunikatEdytora(e_, KomunikatBlad, "Nie można zapisać zadania", "");
  okno_.TrybWyboru = trybWyboru_;
  SetModalResult(ui::mrAbort);
}

// ------------------------------------------------------------- the openers

void TFormDane::PokazOknoIkon(Edytor& e) {
  KoniecTrybuEdycji(false, false);
  {
    TFormIkony d(*this, e);
    PokazDialog(d);
  }
  if (!TrybWyboru) KoniecTrybuEdycji(true, true);
}

void TFormDane::PokazOknoOpisuRysunku(Edytor& e) {
  TNaglowekZadania& h = e.Naglowek();
  ObslugaOpisuRysunku o;
  o.ZapiszNaglowek = [&e] { return ZapiszNaglowekZadania(e); };
  o.Klawisze = [this](ui::KeyChar& k) { ButtonZamknijKeyPress(k); };
  o.Komunikat = [this](const TrescKomunikatu& k) { KomunikatEdytora(e_, k.Naglowek, k.Linia1, k.Linia2); };
  PokazOpisRysunku(h.BezDatyNaRysunku, e.Rysunek.TekstDatyWydruku, PozycjaOkna, o);
}

}  // namespace qd6::edytor
