#include "results/dialogi/stan_uzytkowalnosci.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "komunikaty/komunikat.h"
#include "common/liczby.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/rekordy_kombinacji.h"
#include "results/warianty.h"
#include "results/warianty_dodane.h"
#include "results/rejestracja_formy.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

namespace {

// The case number before the first "." of a line.
std::int32_t NumerLinii(const std::string& t) { return std::atoi(t.substr(0, t.find('.')).c_str()); }

// The factor between "(" and ")" of a variable line.
float MnoznikLinii(const Wyniki& w, const std::string& t) {
  const std::size_t a = t.find('('), b = t.find(')');
  if (a == std::string::npos || b == std::string::npos || b < a) return 1.0f;
  return static_cast<float>(TekstNaLiczbe(w.Liczby, t.substr(a + 1, b - a - 1)));
}

}  // namespace

TFormStanU::TFormStanU(Wyniki& w) : Form("TFormStanU"), w_(w) {
  SetCaption("Obciążenie dla stanu użytkowalności");
  SetColor(KolorTlaOkien());
  LabelOpis.SetCaption("Opis");
  EditOpis.SetText("Do rys/ugięć");
  LabelStale.SetCaption("Obciążenia stałe charakterystyczne");
  SpeedButtonUsunSt.SetCaption("Usuń wybrany wariant stały");
  LabelZmienne.SetCaption("Obc.zmienne");
  SpeedButtonZadaj.SetCaption("Zadaj mnożnik");
  ComboBoxMnoz.Style = ui::csDropDownList;
  for (const char* m : {"0,1", "0,2", "0,3", "0,4", "0,5", "0,6", "0,7", "0,8", "0,9", "1,0"}) ComboBoxMnoz.Items().Add(m);
  SpeedButtonZamiana.SetCaption("Z");
  ComboBoxWar.Style = ui::csDropDownList;
  SpeedButtonDodaj.SetCaption("Dodaj wariant warunkowy");
  LabelGlowne.SetCaption("1,0 dla zmiennych głównych");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  for (ui::Control* c : std::initializer_list<ui::Control*>{&SpeedButtonUsunSt, &SpeedButtonUsunZm, &SpeedButtonZadaj,
                                                           &ComboBoxMnoz, &ComboBoxWar, &SpeedButtonDodaj})
    c->SetVisible(false);
  // The description; the permanent cases and the variable ones side by
  // side, each list with its removal under it; the factor, the
  // conditional variant and the main variables' note under them; the
  // buttons at the foot.
  ui::Describe(
      *this,
      {ui::Row{&LabelOpis, ui::Chars(EditOpis, 28)},
       ui::Row{ui::Column{&LabelStale, ui::Item(&ListBox).Chars(28).Lines(8).Fill(), ui::Fill(SpeedButtonUsunSt),
                          ui::Stretch(), &LabelGlowne},
               ui::Column{&LabelZmienne, ui::Item(&CheckListBox).Chars(28).Lines(8).Fill(),
                          ui::Item(&SpeedButtonUsunZm).Texts({"Usuń wybrane warianty zmienne"}).Fill(),
                          ui::Row{&SpeedButtonZadaj, ui::Chars(ComboBoxMnoz, 4), ui::Item(&SpeedButtonZamiana).MinWidth(25)},
                          ui::Chars(ComboBoxWar, 20), &SpeedButtonDodaj}},
       ui::Buttons{ui::Item(&SpeedButtonAnuluj).MinWidth(75), ui::Item(&ButtonOK).MinWidth(75)}});

  OnActivate = [this](ui::Component*) { FormActivate(); };
  ListBox.OnClick = [this](ui::Component*) { SpeedButtonUsunSt.SetVisible(ListBox.Items().Count() > 1); };
  ListBox.OnKeyDown = [this](ui::Component*, ui::Word& k, ui::ShiftState) {
    if (k == ui::VK_DELETE) SpeedButtonUsunStClick();
  };
  CheckListBox.OnClick = [this](ui::Component*) { CheckListBoxClick(); };
  CheckListBox.OnClickCheck = [this](ui::Component*) { CheckListBoxClick(); };
  CheckListBox.OnKeyDown = [this](ui::Component*, ui::Word& k, ui::ShiftState) { KlawiszListy(k); };
  SpeedButtonZamiana.OnClick = [this](ui::Component*) {
    ui::Word z = 'Z';
    KlawiszListy(z);
  };
  SpeedButtonZadaj.OnClick = [this](ui::Component*) { SpeedButtonZadajClick(); };
  SpeedButtonUsunSt.OnClick = [this](ui::Component*) { SpeedButtonUsunStClick(); };
  SpeedButtonUsunZm.OnClick = [this](ui::Component*) { SpeedButtonUsunZmClick(); };
  SpeedButtonDodaj.OnClick = [this](ui::Component*) { SpeedButtonDodajClick(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  EditOpis.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == 13) k = 0, ButtonOK.SetFocus();
  };
}

std::string TFormStanU::LiniaZmiennej(std::size_t nr, const std::string& mnoznik) const {
  return std::to_string(nr) + ".(" + mnoznik + ") " + bazowe_[nr - 1].Nazwa.Tekst();
}

void TFormStanU::FormActivate() {
  if (aktywowany_) return;
  aktywowany_ = true;
  Wyniki& w = w_;
  kropka_ = CzytajKropkeDziesietna();
  ComboBoxMnoz.SetItemIndex(6);  // "0,7"
  std::vector<TSchematObciazen> war;
  static_cast<void>(CzytajPlik(w, w.Plik("WAR", sizeof(TSchematObciazen)), war));  // its message is shown
  const std::size_t N = std::min<std::size_t>(war.size(), static_cast<std::size_t>(std::max(w.LiczbaBazowych(), 0)));
  bazowe_.assign(war.begin(), war.begin() + static_cast<std::ptrdiff_t>(N));
  for (std::size_t i = 0; i < N; ++i) {
    const std::string nr = std::to_string(i + 1) + ".";
    switch (bazowe_[i].Atrybut) {
      case Staly: ListBox.Items().Add(nr + bazowe_[i].Nazwa.Tekst()); break;
      case Zmienny:
      case Zalezny: CheckListBox.Items().Add(LiniaZmiennej(i + 1, kropka_ ? "1.0" : "1,0")); break;
      case Warunkowy: ComboBoxWar.Items().Add(nr + bazowe_[i].Nazwa.Tekst()); break;
      default: break;
    }
  }
  if (ComboBoxWar.Items().Count() > 0) {
    ComboBoxWar.SetVisible(true);
    ComboBoxWar.SetItemIndex(0);
    SpeedButtonDodaj.SetVisible(true);
  }
  if (w.TypModelu() != TypModeluZadania::Plyta) EditOpis.SetText("Do rys");
  ButtonOK.SetFocus();
}

void TFormStanU::CheckListBoxClick() {
  int zaznaczone = 0;
  for (int i = 0; i < CheckListBox.Items().Count(); ++i) zaznaczone += CheckListBox.Checked(i) ? 1 : 0;
  SpeedButtonZadaj.SetVisible(zaznaczone > 0);
  ComboBoxMnoz.SetVisible(zaznaczone > 0);
  SpeedButtonUsunZm.SetVisible(zaznaczone > 0);
  SpeedButtonUsunZm.SetCaption(zaznaczone > 1 ? "Usuń wybrane warianty zmienne" : "Usuń wybrany wariant zmienny");
}

void TFormStanU::KlawiszListy(ui::Word& klawisz) {
  // After Ctrl the buttons follow at the next click.
  if (KlawiszZaznaczen(CheckListBox, klawisz)) {
    if (klawisz == 'Z') CheckListBoxClick();
  } else if (klawisz == ui::VK_DELETE) {
    SpeedButtonUsunZmClick();
  }
}

void TFormStanU::SpeedButtonZadajClick() {
  const std::string m = ComboBoxMnoz.Text();
  for (int i = 0; i < CheckListBox.Items().Count(); ++i) {
    if (!CheckListBox.Checked(i)) continue;
    std::string t = CheckListBox.Items()[i];
    const std::size_t a = t.find('('), b = t.find(") ");
    if (a != std::string::npos && b != std::string::npos && b > a) t = t.substr(0, a + 1) + m + t.substr(b);
    CheckListBox.Items()[i] = t;
  }
  for (int i = 0; i < CheckListBox.Items().Count(); ++i) CheckListBox.SetChecked(i, false);
  CheckListBoxClick();
}

void TFormStanU::SpeedButtonUsunStClick() {
  if (!Komunikat(w_, "PYTANIE", "Usunąć wybrany wariant stały?", "", "Tak", "Nie")) return;
  const int i = ListBox.ItemIndex();
  if (i >= 0) ListBox.Items().Delete(i);
  SpeedButtonUsunSt.SetVisible(false);
}

void TFormStanU::SpeedButtonUsunZmClick() {
  std::vector<int> zaznaczone;
  for (int i = 0; i < CheckListBox.Items().Count(); ++i)
    if (CheckListBox.Checked(i)) zaznaczone.push_back(i);
  if (zaznaczone.empty()) return;
  const char* pytanie = zaznaczone.size() > 1 ? "Usunąć wybrane warianty zmienne?" : "Usunąć wybrany wariant zmienny?";
  if (!Komunikat(w_, "PYTANIE", pytanie, "Z tego wariantu do zarysowania", "Tak", "Nie")) return;
  std::vector<std::string> zostaja;
  for (int i = 0; i < CheckListBox.Items().Count(); ++i)
    if (!CheckListBox.Checked(i)) zostaja.push_back(CheckListBox.Items()[i]);
  CheckListBox.Items().Clear();
  for (const std::string& t : zostaja) CheckListBox.Items().Add(t);
  CheckListBoxClick();
}

void TFormStanU::SpeedButtonDodajClick() {
  const std::int32_t n = NumerLinii(ComboBoxWar.Text());
  if (n < 1 || n > static_cast<std::int32_t>(bazowe_.size())) return;
  const TSchematObciazen& nowy = bazowe_[static_cast<std::size_t>(n - 1)];
  for (int i = 0; i < CheckListBox.Items().Count(); ++i) {
    const std::int32_t m = NumerLinii(CheckListBox.Items()[i]);
    if (m == n) {
      Komunikat(w_, "UWAGA", "Ten wariant już jest dodany");
      return;
    }
    if (m < 1 || m > static_cast<std::int32_t>(bazowe_.size())) continue;
    const TSchematObciazen& s = bazowe_[static_cast<std::size_t>(m - 1)];
    for (int g = 0; g < 4; ++g)
      if (s.GrupyWykluczen[g] != 0 && s.GrupyWykluczen[g] == nowy.GrupyWykluczen[g]) {
        Komunikat(w_, "UWAGA", "Jest już wariant z tej grupy warunkowej");
        return;
      }
  }
  // Lines added here carry the comma whatever the settings.
  CheckListBox.Items().Add(LiniaZmiennej(static_cast<std::size_t>(n), "1,0"));
  int najmniejsza = 100, najwieksza = 0;
  for (const TSchematObciazen& s : bazowe_)
    for (std::uint8_t g : s.GrupyWykluczen)
      if (g != 0) najmniejsza = std::min<int>(najmniejsza, g), najwieksza = std::max<int>(najwieksza, g);
  const bool wiele = najmniejsza != najwieksza;
  SpeedButtonDodaj.SetVisible(wiele);
  ComboBoxWar.SetVisible(wiele);
  EditOpis.SetText("Do rys/ugięć+" + std::to_string(n));
}

void TFormStanU::ButtonOKClick() {
  Wyniki& w = w_;
  const std::int32_t N = w.LiczbaBazowych(), K = w.LiczbaDodanych(), M = N + K + 1;
  std::vector<TWariantDodany> skladniki;
  for (int i = 0; i < ListBox.Items().Count(); ++i) skladniki.push_back({M, NumerLinii(ListBox.Items()[i]), 1.0f});
  for (int i = 0; i < CheckListBox.Items().Count(); ++i) {
    const std::string t = CheckListBox.Items()[i];
    skladniki.push_back({M, NumerLinii(t), MnoznikLinii(w, t)});
  }
  // An added variant of the same components and factors is not made twice.
  const PlikZadania dod = w.Plik("DOD", sizeof(TWariantDodany));
  std::vector<TWariantDodany> zapisane;
  static_cast<void>(CzytajPlik(w, dod, zapisane));  // its message is shown
  for (std::int32_t b = 1; b <= K; ++b) {
    std::vector<TWariantDodany> v;
    for (const TWariantDodany& r : zapisane)
      if (r.Wariant == N + b) v.push_back(r);
    bool taki = v.size() == skladniki.size();
    for (std::size_t i = 0; taki && i < v.size(); ++i)
      taki = v[i].Skladnik == skladniki[i].Skladnik && std::fabs(v[i].Mnoznik - skladniki[i].Mnoznik) <= 0.00001f;
    if (taki) {
      Komunikat(w_, "UWAGA", "Taki wariant już jest");
      SetModalResult(ui::mrAbort);
      return;
    }
  }
  for (const TWariantDodany& r : skladniki)
    if (!ZapisUdany(w, dod, dod.Dopisz(r))) return;
  TSchematObciazen nowy{};
  nowy.Nazwa.Ustaw(EditOpis.Text().substr(0, 40));
  nowy.Mnoznik[0] = nowy.Mnoznik[1] = nowy.Mnoznik[2] = 1.0f;
  nowy.Rysy = 1;
  for (const char* r : {"WAR", "WA0"}) {
    const PlikZadania f = w.Plik(r, sizeof(TSchematObciazen));
    if (!ZapisUdany(w, f, f.Dopisz(nowy))) return;
  }
  if (w.Plik("AEN", sizeof(TWspolczynnikiEN)).Istnieje()) {
    const TWspolczynnikiEN jeden{1.0, 1.0, 1.0, 1.0};
    // The factor files of the saved attribute sets that exist.
    for (const char* r : {"AEN", "AE0", "AE1", "AE2", "AE3", "AE4", "AE5"}) {
      const PlikZadania f = w.Plik(r, sizeof(TWspolczynnikiEN));
      if (f.Istnieje() && !ZapisUdany(w, f, f.Zapisz(M - 1, jeden))) return;
    }
  }
  w.NaglowekZadania.LiczbaWariantowDodanych = K + 1;
  ZapiszNaglowekZadania(w);
  static_cast<void>(PoliczWariantyDodane(w));  // a failure leaves the files as they were
  CzytajAtrybutyWariantow(w);
  w.BiezacyWariant = M;
  SetModalResult(ui::mrOk);
}

namespace {

const ui::FormRegistration kRejestracjaStanuUzytkowalnosci = RejestracjaFormy<TFormStanU>("TFormStanU");

}  // namespace

}  // namespace qd6::wyniki
