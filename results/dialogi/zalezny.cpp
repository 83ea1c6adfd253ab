#include "results/dialogi/zalezny.h"

#include <algorithm>
#include <cstdlib>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/rejestracja_formy.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

namespace {

// The list's width before its items widen it.
constexpr int kSzerokoscListy = 150;

}  // namespace

TFormWarunkowy::TFormWarunkowy(Wyniki& w) : Form("TFormWarunkowy"), w_(w) {
  SetCaption("Do zależnego");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  RadioButtonDodaj.SetCaption("dodaj gdy będzie");
  RadioButtonOpusc.SetCaption("opuść gdy będzie");
  RadioButtonDodaj.SetChecked(true);
  RadioButtonDodaj.SetEnabled(false);
  RadioButtonOpusc.SetEnabled(false);
  PanelPrzyciski.BevelOuter = ui::bvNone;
  ButtonPorada.SetCaption("?");
  ButtonPorada.SetHint("Porada");
  ButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  // The variants over the two modes at the left, a rule, the buttons'
  // panel at the right; the list takes its size from its items on showing.
  ui::Describe(*this, {ui::Row{ui::Column{ui::Fixed(CheckListBoxWarianty, kSzerokoscListy, 90), ui::Fill(RadioButtonDodaj),
                                          ui::Fill(RadioButtonOpusc)},
                               ui::Fixed(Bevel1, 2, 136),
                               ui::Group(PanelPrzyciski, {&ButtonPorada, &ButtonAnuluj, &ButtonOK})}});
  OnShow = [this](ui::Component*) { FormShow(); };
  CheckListBoxWarianty.OnClickCheck = [this](ui::Component*) { CheckListBoxWariantyClickCheck(); };
  CheckListBoxWarianty.OnKeyDown = [this](ui::Component*, ui::Word& k, ui::ShiftState s) {
    if (k == ui::VK_SHIFT && (s & (ui::ssShift | ui::ssAlt | ui::ssCtrl)) == ui::ssShift)
      w_.Dialogi.ZaznaczanieZakresu = true;
  };
  CheckListBoxWarianty.OnKeyUp = [this](ui::Component*, ui::Word&, ui::ShiftState) {
    w_.Dialogi.ZaznaczanieZakresu = false;
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonAnuluj.OnClick = [this](ui::Component*) { ButtonAnulujClick(); };
  ButtonPorada.OnClick = [this](ui::Component*) { ButtonPoradaClick(); };
}

void TFormWarunkowy::FormShow() {
  Wyniki& w = w_;
  std::vector<TSchematObciazen> rek;
  static_cast<void>(CzytajPlik(w, w.Plik("WAR", sizeof(TSchematObciazen)), rek));  // its message is shown
  const std::size_t n = std::min<std::size_t>(rek.size(), static_cast<std::size_t>(std::max(0, w.LiczbaWariantow())));
  // The omit byte of the variant being edited decides the mode shown.
  std::int32_t edytowany = w.WariantyEdytowane.size() == 1 ? w.WariantyEdytowane[0] : w.BiezacyWariant;
  bool opusc = edytowany >= 1 && static_cast<std::size_t>(edytowany) <= w.SchematyWariantow.size() &&
               w.SchematyWariantow[edytowany - 1].Sejsmiczny == 1;
  auto& lista = CheckListBoxWarianty;
  lista.Items().Clear();
  numery_.clear();
  int szerokosc = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const std::int32_t v = static_cast<std::int32_t>(i + 1);
    const std::int32_t kod = i < w.AtrybutyWariantow.size() ? std::abs(w.AtrybutyWariantow[i]) : 0;
    if (kod != AtrZmienny && kod != AtrWarunkowy) continue;
    if (std::find(w.WariantyEdytowane.begin(), w.WariantyEdytowane.end(), v) != w.WariantyEdytowane.end()) continue;
    const std::string tekst = std::to_string(v) + "." + rek[i].Nazwa.Tekst();
    const int poz = lista.Items().Add(tekst);
    numery_.push_back(v);
    szerokosc = std::max(szerokosc, Canvas().TextWidth(tekst) + 24);
    if (std::find(w.ListaZaleznosci.begin(), w.ListaZaleznosci.end(), v) != w.ListaZaleznosci.end() ||
        std::find(w.ListaZaleznosci.begin(), w.ListaZaleznosci.end(), -v) != w.ListaZaleznosci.end()) {
      lista.SetChecked(poz, true);
      RadioButtonDodaj.SetEnabled(true);
      RadioButtonOpusc.SetEnabled(true);
      if (opusc)
        RadioButtonOpusc.SetChecked(true);
      else
        RadioButtonDodaj.SetChecked(true);
    }
  }
  zaznaczenia_ = StanZaznaczen(lista);
  // Layout: the list as wide as its widest item, tall enough for its items
  // up to the drawing panel's height less 100 pixels.
  const int h = Canvas().TextHeight("A");
  int wys = lista.Height();
  if (lista.Items().Count() > 5)
    wys = std::min(lista.Items().Count() * h + 6, std::max(h + 6, w.Dialogi.WysokoscSzkicu - 100));
  ui::Resize(*this, lista, std::max(kSzerokoscListy, szerokosc) + 8, wys);
  // The rule as tall as the list and the modes under it.
  ui::Resize(*this, Bevel1, 0, RadioButtonOpusc.Top() + RadioButtonOpusc.Height() - lista.Top());
  ButtonOK.SetFocus();
}

void TFormWarunkowy::CheckListBoxWariantyClickCheck() {
  auto& lista = CheckListBoxWarianty;
  ZaznaczZakres(w_, lista, KliknietaPozycja(lista, zaznaczenia_));
  const bool jest = LiczbaZaznaczonych(lista) > 0;
  RadioButtonDodaj.SetEnabled(jest);
  RadioButtonOpusc.SetEnabled(jest);
  zaznaczenia_ = StanZaznaczen(lista);
}

void TFormWarunkowy::ButtonOKClick() {
  std::vector<std::int32_t> nowa;
  const bool dodaj = RadioButtonDodaj.Checked();
  for (int i = 0; i < CheckListBoxWarianty.Items().Count(); ++i) {
    if (!CheckListBoxWarianty.Checked(i)) continue;
    const std::string& t = CheckListBoxWarianty.Items()[i];
    const std::int32_t v = std::atoi(t.substr(0, t.find('.')).c_str());
    nowa.push_back(dodaj ? v : -v);
  }
  if (static_cast<int>(nowa.size()) > NajwiecejZaleznosci) {
    Komunikat(w_, "UWAGA", "Liczba wariantów większa od 16", "Zmniejsz liczbę wariantów");
    return;
  }
  w_.ListaZaleznosci = nowa;
  SetModalResult(nowa.empty() ? ui::mrAbort : ui::mrOk);
}

void TFormWarunkowy::ButtonAnulujClick() { SetModalResult(ui::mrAbort); }

void TFormWarunkowy::ButtonPoradaClick() {
  PokazOpisHasla(w_.Sufler, 2, "Do zależnego");
  ButtonOK.SetFocus();
}

namespace {

const ui::FormRegistration kRejestracjaZaleznego = RejestracjaFormy<TFormWarunkowy>("TFormWarunkowy");

}  // namespace

}  // namespace qd6::wyniki
