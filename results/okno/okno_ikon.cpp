#include "results/okno/okno_ikon.h"

#include <string>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/rejestr.h"
#include "results/czytanie_zadania.h"
#include "results/okno/menu_ikon_okna.h"
#include "results/okno/okno_wynikow.h"
#include "results/wyniki.h"

namespace qd6::wyniki {

namespace {

const std::string kCloseIkon = std::string(KluczBazowy) + "\\CLOSE";

// Some bar ends in a hinge type, or the task holds line or point hinges.
bool SaPrzeguby(const Wyniki& w) {
  return PretyZPrzegubami(w.ElementyPretowe, false) || w.Plik("PGP", 1).Istnieje() || w.Plik("PGO", 1).Istnieje();
}

}  // namespace

TFormIkony::TFormIkony(TFormWyniki& okno, Wyniki& w) : okno_(okno), w_(w) {
  TNaglowekZadania& h = w.NaglowekZadania;
  rzedy_ = {{{&SpeedButtonW, &EditW, &UpDownW, &h.IkonyWezlow, 2, "IkonyW"},
             {&SpeedButtonC, &EditC, &UpDownC, &h.PunktyCAD, -1, "IkonyC"},
             {&SpeedButtonE, &EditE, &UpDownE, &h.IkonyElementow, 2, "IkonyE"},
             {&SpeedButtonZ, &EditZ, &UpDownZ, &h.IkonyPodpor, 4, "IkonyZ"},
             {&SpeedButtonP, &EditP, &UpDownP, &h.IkonyPrzegubow, 4, "IkonyP"}}};
  for (int i = 0; i < 5; ++i) {
    const Rzad& r = rzedy_[i];
    const Wiersz wiersz = static_cast<Wiersz>(i);
    r.przycisk->OnClick = [this, wiersz](ui::Component*) {
      const bool d = rzedy_[wiersz].przycisk->Down();
      if (wiersz == W) okno_.IkonyWezlow.SetChecked(d), w_.Rysunek.Pokaz.IkonyWezlow = d;
      if (wiersz == E) Srodki(d);
      if (wiersz == Z) okno_.PokazIkonyPodpor.SetChecked(d), w_.Rysunek.Pokaz.PokazIkonyPodpor = d;
      if (wiersz == P) okno_.PrzegubyPokaz.SetChecked(d), w_.Rysunek.Pokaz.PrzegubyPokaz = d;
      Odswiez();
    };
    r.pole->OnKeyPress = [this, wiersz](ui::Component*, ui::KeyChar& k) { EditKeyPress(wiersz, k); };
    r.strzalki->OnClick = [this, wiersz](ui::Component*, ui::UDBtnType b) { UpDownClick(wiersz, b == ui::btNext); };
  }
  SpeedButtonHelp.SetCaption("?");
  Uloz(&SpeedButtonHelp);
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 2, "Wielkości ikon"); };
  SpeedButtonAbort.OnClick = [this](ui::Component*) { SpeedButtonAbortClick(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\b')
      SpeedButtonHelp.Click();
    else
      okno_.ButtonZamknijKeyPress(k);
  };
  FormActivate();
}

void TFormIkony::FormActivate() {
  Wyniki& w = w_;
  const TStanRysunku& r = w.Rysunek;
  if (w.Sufler.PokazSuflera) PokazOpisHasla(w.Sufler, 1, "Wielkości ikon");
  for (int i = 0; i < 5; ++i) {
    Rzad& rz = rzedy_[i];
    if (*rz.rozmiar == 0 && rz.domyslny > 0) *rz.rozmiar = static_cast<std::uint8_t>(rz.domyslny);
    dawne_[i] = *rz.rozmiar;
    rz.pole->SetText(std::to_string(*rz.rozmiar));
  }
  auto widoczny = [this](Wiersz wiersz, bool v) {
    const Rzad& rz = rzedy_[wiersz];
    rz.przycisk->SetVisible(v);
    rz.pole->SetVisible(v);
    rz.strzalki->SetVisible(v);
  };
  SpeedButtonW.SetDown(okno_.IkonyWezlow.Checked());
  widoczny(C, w.Plik("CAD", 1).Istnieje());
  SpeedButtonE.SetDown(r.WyborWToku);
  widoczny(Z, w.TypModelu() == TypModeluZadania::Plyta && w.Plik("POD", 1).Istnieje());
  SpeedButtonZ.SetDown(okno_.PokazIkonyPodpor.Checked());
  widoczny(P, SaPrzeguby(w));
  SpeedButtonP.SetDown(okno_.PrzegubyPokaz.Checked());
  ButtonOK.SetFocus();
}

void TFormIkony::Srodki(bool pokaz) {
  Wyniki& w = w_;
  TStanRysunku& r = w.Rysunek;
  if (!pokaz) {
    r.IkonyPretow.clear();
    r.IkonyPlaskich.clear();
    return;
  }
  // Marks are only added: what a running pick marked stays.
  const auto nb = static_cast<std::size_t>(std::max<std::int32_t>(0, static_cast<std::int32_t>(w.ElementyPretowe.size())));
  const auto ne = static_cast<std::size_t>(std::max(0, w.LiczbaPlaskich()));
  if (nb > 0) {
    r.IkonyPretow.resize(nb, 0);
    for (std::size_t i = 0; i < nb; ++i)
      if (PretWidoczny(w, static_cast<std::int32_t>(i + 1))) r.IkonyPretow[i] = 1;
  }
  if (ne > 0) {
    r.IkonyPlaskich.resize(ne, 0);
    for (std::size_t i = 0; i < ne; ++i)
      if (ElementPlaskiWidoczny(w, static_cast<std::int32_t>(i + 1))) r.IkonyPlaskich[i] = 1;
  }
}

void TFormIkony::Wlacz(Wiersz wiersz) {
  TStanRysunku& r = w_.Rysunek;
  switch (wiersz) {
    case W: okno_.IkonyWezlow.SetChecked(true), r.Pokaz.IkonyWezlow = true; break;
    case C: break;
    case E: Srodki(true); break;
    case Z: okno_.PokazIkonyPodpor.SetChecked(true), r.Pokaz.PokazIkonyPodpor = true; break;
    case P: okno_.PrzegubyPokaz.SetChecked(true), r.Pokaz.PrzegubyPokaz = true; break;
  }
  rzedy_[wiersz].przycisk->SetDown(true);
}

void TFormIkony::UpDownClick(Wiersz wiersz, bool wGore) {
  LabelEnter.SetVisible(false);
  const Rzad& rz = rzedy_[wiersz];
  int n = static_cast<int>(TekstNaLiczbe(w_.Liczby, rz.pole->Text())) + (wGore ? 1 : -1);
  if ((wiersz == W || wiersz == Z || wiersz == P) && n < 1) n = 1;
  if (wiersz == C && n < 0) n = 0;
  if (wiersz == E && n == 0) n = 1;
  rz.pole->SetText(std::to_string(n));
  *rz.rozmiar = static_cast<std::uint8_t>(n);
  Wlacz(wiersz);
  Odswiez();
}

void TFormIkony::EditKeyPress(Wiersz wiersz, ui::KeyChar& k) {
  if (k != '\r') {
    FiltrujZnakLiczby(true, false, k);
    if (k != 0) LabelEnter.SetVisible(true);
    return;
  }
  LabelEnter.SetVisible(false);
  const Rzad& rz = rzedy_[wiersz];
  // An empty field is no number: the size stays as it was.
  if (rz.pole->Text().empty()) return;
  *rz.rozmiar = static_cast<std::uint8_t>(static_cast<int>(TekstNaLiczbe(w_.Liczby, rz.pole->Text())));
  Wlacz(wiersz);
  Odswiez();
  k = 0;
}

void TFormIkony::Odswiez() {
  okno_.PaintBoxSzkicPaint();
  ButtonOK.SetFocus();
}

void TFormIkony::ButtonOKClick() {
  Wyniki& w = w_;
  // Without a pick the centre markers were only a preview.
  if (!w.Rysunek.WyborWToku) Srodki(false);
  for (Wiersz wiersz : {W, C, E, Z, P}) {
    const Rzad& rz = rzedy_[wiersz];
    if (wiersz == W || wiersz == E || rz.pole->Visible())
      (void)ZapiszTekstRejestru(kCloseIkon, rz.wartosc, rz.pole->Text());  // a setting not kept is no fault of the task
  }
  if (!ZapiszNaglowekZadania(w)) Komunikat(w, "BŁĄD", "Błąd zapisu pliku", w.Plik("OGL", 1).Nazwa());
  okno_.PaintBoxSzkicPaint();
  SetModalResult(ui::mrOk);
}

void TFormIkony::SpeedButtonAbortClick() {
  Wyniki& w = w_;
  for (int i = 0; i < 5; ++i) *rzedy_[i].rozmiar = dawne_[i];
  if (!ZapiszNaglowekZadania(w)) Komunikat(w, "BŁĄD", "Błąd zapisu pliku", w.Plik("OGL", 1).Nazwa());
  if (!w.Rysunek.WyborWToku) Srodki(false);
  SetModalResult(ui::mrAbort);
}

void MenuIkonOkna::PokazOknoIkon() {
  Wyniki& w = w_;
  Okno.UstawDostepPrzyciskow(false);
  {
    TFormIkony d(Okno, w);
    d.SetLeft(w.Sufler.PolozenieDialogu.X);
    d.SetTop(w.Sufler.PolozenieDialogu.Y);
    d.ShowModal();
    w.Sufler.PolozenieDialogu = {d.Left(), d.Top()};
  }
  if (!w.Rysunek.WyborWToku) Okno.UstawDostepPrzyciskow(true);
}

}  // namespace qd6::wyniki
