#include "results/dialogi/kombinacje_grupowo.h"

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/plik_zadania.h"
#include "common/rekordy_obciazen.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/kombinacje_en.h"
#include "results/listy/listy_kombinacji.h"
#include "results/rekordy_kombinacji.h"
#include "ui/aplikacja.h"
#include "ui/klawisze.h"
#include "results/rejestracja_formy.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

namespace {

// Ctrl gives every entry the new state of the first.
void WszystkieJakPierwsza(ui::CheckListBox& l) {
  if (l.Items().Count() == 0) return;
  const bool v = !l.Checked(0);
  for (int i = 0; i < l.Items().Count(); ++i) l.SetChecked(i, v);
}

void Zamiana(ui::CheckListBox& l) {
  for (int i = 0; i < l.Items().Count(); ++i) l.SetChecked(i, !l.Checked(i));
}

// A list tall enough for more than five entries, within the drawing height
// of the main window less 100 pixels; what stands below it follows.
void Wysokosc(ui::Form& f, ui::CheckListBox& l) {
  const int n = l.Items().Count();
  if (n <= 5) return;
  const int wiersz = 16;
  const int wysokosc = std::min(n * wiersz + 8, std::max(l.Height(), ui::Screen().Height() - 100));
  if (wysokosc <= l.Height()) return;
  ui::Resize(f, l, 0, wysokosc);
  if (f.Top() + f.Height() > ui::Screen().Height()) f.SetTop(40);
}

std::int32_t NumerPrzed(const std::string& s, char znak) {
  return static_cast<std::int32_t>(std::atoi(s.substr(0, s.find(znak)).c_str()));
}

}  // namespace

// ------------------------------------------------------------ TFormUsunKombi

TFormUsunKombi::TFormUsunKombi(Wyniki& w) : Form("TFormUsunKombi"), w_(w) {
  SetCaption("Usuwanie kombinacji wg EN");
  SetBorderStyle(ui::bsDialog);
  PrzygotujDialog(w_, *this, 50, 50);
  SpeedButtonUsun.SetCaption("Usuń");
  SpeedButtonUsun.SetVisible(false);
  SpeedButtonLista.SetCaption("Lista składników");
  SpeedButtonLista.SetVisible(false);
  SpeedButtonZamiana.SetCaption("Zamiana");
  SpeedButtonHelpWybor.SetCaption("?");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  // The combinations at the left; removal, the components' list, the
  // choice buttons, "Anuluj" and OK at the right.
  ui::Describe(*this, {ui::Row{ui::Item(&CheckListBoxKomb).Chars(30).Lines(8),
                               ui::Column{ui::Fill(SpeedButtonUsun), ui::Fill(SpeedButtonLista),
                                          ui::Row{ui::Fill(SpeedButtonZamiana), &SpeedButtonHelpWybor},
                                          ui::Fill(SpeedButtonAnuluj), ui::Fill(ButtonOK)}}});
  OnActivate = [this](ui::Component*) { FormActivate(); };
  CheckListBoxKomb.OnClick = [this](ui::Component*) { CheckListBoxKombClick(); };
  CheckListBoxKomb.OnClickCheck = [this](ui::Component*) { CheckListBoxKombClick(); };
  CheckListBoxKomb.OnKeyDown = [this](ui::Component*, ui::Word& k, ui::ShiftState) {
    if (k != ui::VK_CONTROL) return;
    WszystkieJakPierwsza(CheckListBoxKomb);
    CheckListBoxKombClick();
  };
  CheckListBoxKomb.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '?') PokazOpisHasla(w_.Sufler, 2, "Wybór z listy");
  };
  SpeedButtonZamiana.OnClick = [this](ui::Component*) {
    Zamiana(CheckListBoxKomb);
    CheckListBoxKombClick();
  };
  SpeedButtonHelpWybor.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 2, "Wybór z listy"); };
  SpeedButtonUsun.OnClick = [this](ui::Component*) { SpeedButtonUsunClick(); };
  SpeedButtonLista.OnClick = [this](ui::Component*) { SpeedButtonListaClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (w_.Sufler.ButtonZamknijKeyPress) w_.Sufler.ButtonZamknijKeyPress(k);
  };
}

void TFormUsunKombi::WypelnijListe() {
  CheckListBoxKomb.Items().Clear();
  std::vector<TSchematObciazen> war;
  static_cast<void>(CzytajPlik(w_, w_.Plik("WAR", sizeof(TSchematObciazen)), war));  // its message is shown
  const std::size_t V = std::min<std::size_t>(war.size(), static_cast<std::size_t>(std::max(0, w_.LiczbaWariantow())));
  int n = 0;
  for (std::size_t r = 0; r < V; ++r)
    if (war[r].Atrybut == AtrKombinacjaEN)
      CheckListBoxKomb.Items().Add(std::to_string(r + 1) + "/" + std::to_string(++n) + "." + war[r].Nazwa.Tekst());
}

void TFormUsunKombi::FormActivate() {
  // Set up once: a message or list it opens activates it again on closing.
  if (aktywowany_) return;
  aktywowany_ = true;
  WypelnijListe();
  Wysokosc(*this, CheckListBoxKomb);
  ButtonOK.SetFocus();
}

void TFormUsunKombi::CheckListBoxKombClick() {
  SpeedButtonLista.SetVisible(true);
  SpeedButtonUsun.SetVisible(LiczbaZaznaczonych(CheckListBoxKomb) > 0);
}

void TFormUsunKombi::SpeedButtonListaClick() {
  const int i = CheckListBoxKomb.ItemIndex();
  if (i < 0) return;
  const std::int32_t v = NumerPrzed(CheckListBoxKomb.Items()[i], '/');
  w_.DefiniowanyWariant = v;
  ListaSkladowychKombinacji(w_, v);
  ButtonOK.SetFocus();
}

void TFormUsunKombi::SpeedButtonUsunClick() {
  if (!Komunikat(w_, "PYTANIE", "Czy usunąć wybrane kombinacje?", "", "Nie", "Tak")) {
    std::set<std::int32_t> S;
    for (int i = 0; i < CheckListBoxKomb.Items().Count(); ++i)
      if (CheckListBoxKomb.Checked(i)) S.insert(NumerPrzed(CheckListBoxKomb.Items()[i], '/'));
    if (!S.empty()) (void)UsunKombinacje(w_, S);  // its message is shown
    const bool zostaly = w_.Plik("DEN", sizeof(TKombinacjaEN)).Istnieje();
    SpeedButtonUsun.SetVisible(false);
    if (!zostaly) {
      SetModalResult(ui::mrOk);
      return;
    }
    WypelnijListe();
  }
  ButtonOK.SetFocus();
}

// -------------------------------------------------------------- TFormGrupowo

TFormGrupowo::TFormGrupowo(Wyniki& w) : Form("TFormGrupowo"), w_(w) {
  SetCaption("Grupowo");
  SetBorderStyle(ui::bsDialog);
  PrzygotujDialog(w_, *this);
  LabelDodaj.SetCaption("Dodaj do opisu");
  EditDodaj.SetText("Pole #");
  LabelNumer.SetCaption("# - kolejny numer");
  SpeedButtonZamiana.SetCaption("Z");
  SpeedButtonHelpWybor.SetCaption("?");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  // The variants over the text to add to their descriptions at the left;
  // the choice and help buttons over "Anuluj" and OK at the right.
  ui::Describe(*this, {ui::Row{ui::Column{ui::Item(&CheckListBox).Chars(30).Lines(7),
                                          ui::Grid(2, {&LabelDodaj, ui::Chars(EditDodaj, 17).Fill(), ui::Empty(),
                                                       &LabelNumer})},
                               ui::Column{ui::Row{&SpeedButtonZamiana, &SpeedButtonHelpWybor, &SpeedButtonHelp},
                                          ui::Stretch(), ui::Fill(SpeedButtonAnuluj), ui::Fill(ButtonOK)}}});
  OnActivate = [this](ui::Component*) { FormActivate(); };
  CheckListBox.OnClickCheck = [this, &w](ui::Component*) {
    ZaznaczZakres(w, CheckListBox, KliknietaPozycja(CheckListBox, zaznaczenia_));
    zaznaczenia_ = StanZaznaczen(CheckListBox);
  };
  CheckListBox.OnKeyDown = [this, &w](ui::Component*, ui::Word& k, ui::ShiftState s) {
    if (k == ui::VK_SHIFT && (s & (ui::ssShift | ui::ssAlt | ui::ssCtrl)) == ui::ssShift)
      w.Dialogi.ZaznaczanieZakresu = true;
    if (k == ui::VK_CONTROL) {
      WszystkieJakPierwsza(CheckListBox);
      zaznaczenia_ = StanZaznaczen(CheckListBox);
    }
  };
  CheckListBox.OnKeyUp = [&w](ui::Component*, ui::Word&, ui::ShiftState) { w.Dialogi.ZaznaczanieZakresu = false; };
  CheckListBox.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '?') PokazOpisHasla(w_.Sufler, 2, "Wybór z listy");
  };
  SpeedButtonZamiana.OnClick = [this](ui::Component*) {
    Zamiana(CheckListBox);
    zaznaczenia_ = StanZaznaczen(CheckListBox);
  };
  SpeedButtonHelpWybor.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 2, "Wybór z listy"); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) { PokazOpisHasla(w_.Sufler, 2, "Kombinacje obciążeń PN-EN/Grupowo"); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\b') {
      PokazOpisHasla(w_.Sufler, 2, "Kombinacje obciążeń PN-EN/Grupowo");
      return;
    }
    if (w_.Sufler.ButtonZamknijKeyPress) w_.Sufler.ButtonZamknijKeyPress(k);
  };
}

void TFormGrupowo::FormActivate() {
  // Set up once: its warning activates it again on closing.
  if (aktywowany_) return;
  aktywowany_ = true;
  CheckListBox.Items().Clear();
  // The variants that already lead a stored 6.10b combination.
  std::set<std::int32_t> wiodace;
  std::vector<TKombinacjaEN> den;
  if (w_.Plik("DEN", sizeof(TKombinacjaEN)).Istnieje()) static_cast<void>(CzytajPlik(w_, w_.Plik("DEN", sizeof(TKombinacjaEN)), den));  // its message is shown
  for (const TKombinacjaEN& r : den)
    if (r.Wzor610a == 0 && r.Wiodacy == 1) wiodace.insert(r.NumerSkladnika);
  std::vector<TSchematObciazen> war;
  static_cast<void>(CzytajPlik(w_, w_.Plik("WAR", sizeof(TSchematObciazen)), war));  // its message is shown
  const std::size_t V = std::min<std::size_t>(war.size(), static_cast<std::size_t>(std::max(0, w_.LiczbaWariantow())));
  for (std::size_t r = 0; r < V; ++r) {
    const std::int32_t v = static_cast<std::int32_t>(r + 1);
    if ((war[r].Atrybut == AtrZmienny || war[r].Atrybut == AtrWarunkowy) && !wiodace.count(v))
      CheckListBox.Items().Add(std::to_string(v) + "." + war[r].Nazwa.Tekst());
  }
  zaznaczenia_ = StanZaznaczen(CheckListBox);
  Wysokosc(*this, CheckListBox);
  if (CheckListBox.Items().Count() == 0) Komunikat(w_, "UWAGA", "Wszystkie warianty zmienne", "już są wiodącymi", "OK");
  ButtonOK.SetFocus();
}

std::vector<std::pair<int, std::int32_t>> TFormGrupowo::Zaznaczone() const {
  std::vector<std::pair<int, std::int32_t>> z;
  for (int i = 0; i < CheckListBox.Items().Count(); ++i)
    if (CheckListBox.Checked(i)) z.push_back({i + 1, NumerPrzed(CheckListBox.Items()[i], '.')});
  return z;
}

namespace {

const ui::FormRegistration kRejestracjaUsuwaniaKombinacji = RejestracjaFormy<TFormUsunKombi>("TFormUsunKombi");
const ui::FormRegistration kRejestracjaGrupowo = RejestracjaFormy<TFormGrupowo>("TFormGrupowo");

}  // namespace

}  // namespace qd6::wyniki
