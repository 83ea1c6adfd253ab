#include "results/design/zelbet_plyt/zelbet_plyt_warianty_do_rys.h"

#include <algorithm>
#include <vector>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "common/rekordy_obciazen.h"
#include "results/design/zelbet_plyt/zelbet_plyt_stan.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/rejestracja_formy.h"
#include "results/wyniki.h"
#include "ui/aplikacja.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

namespace {

constexpr int kBajtWyboruWielokrotnego = 242;  // task header: the count of the first multiple choice

PlikZadania PlikWar(Wyniki& w) { return w.Plik("WAR", sizeof(TSchematObciazen)); }

std::vector<TSchematObciazen> Warianty(Wyniki& w) {
  std::vector<TSchematObciazen> war;
  (void)CzytajPlik(w, PlikWar(w), war);  // its message is shown
  return war;
}

// The crack mark of variant v (1-based) written when it changes.
bool OznaczWariant(Wyniki& w, std::int32_t v, std::uint8_t znak) {
  const PlikZadania plik = PlikWar(w);
  TSchematObciazen r{};
  if (v < 1 || plik.Czytaj(v - 1, r) != StanPliku::Ok) return false;
  if (r.Rysy == znak) return true;
  r.Rysy = znak;
  return ZapisUdany(w, plik, plik.Zapisz(v - 1, r));
}

void ListaSkladnikow(Wyniki& w, std::int32_t v) {
  w.BiezacyWariant = v;
  if (w.ZelbetPlyt.Okno.ListaSkladowychWariantu) w.ZelbetPlyt.Okno.ListaSkladowychWariantu(v);
}

}  // namespace

std::string NumerWariantuTekst(const Wyniki& w, std::int32_t n) {
  const std::int32_t N = w.LiczbaBazowych();
  return n > N ? std::to_string(n) + "/" + std::to_string(n - N) : std::to_string(n);
}

std::string TekstWariantowDoRys(const Wyniki& w) {
  const TStanZelbetuPlyt& s = w.ZelbetPlyt;
  if (s.WariantyDoRys.size() != 1) return "Wariantów do rys: " + std::to_string(s.WariantyDoRys.size());
  return NumerWariantuTekst(w, s.WariantyDoRys.front()) + "." + s.MapaRys.NazwaWariantuRys;
}

// ---- the choice ----

TFormDoRys::TFormDoRys(Wyniki& w) : Form("TFormDoRys"), w_(w) {
  SetCaption("Do zarysowania");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SpeedButtonLista.SetCaption("Lista składników");
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  // The variants to tick over their list's and the advice's buttons, and
  // "Anuluj" and OK at the foot.
  ui::Describe(*this, {ui::Item(&CheckListBox).Chars(40).Lines(7).Fill(),
                       ui::Row{ui::Item(&SpeedButtonLista).MinWidth(110), ui::Item(&SpeedButtonHelp).MinWidth(22)},
                       ui::Buttons{ui::Item(&SpeedButtonAnuluj).MinWidth(70), ui::Item(&ButtonOK).MinWidth(80)}});
  OnShow = [this](ui::Component*) { FormActivate(); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    PokazOpisHasla(w_.Sufler, 2, "Żelbet/Do zarysowania");
    ButtonOK.SetFocus();
  };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) {
    if (k == '\b') {
      k = 0;
      SpeedButtonHelp.Click();
    }
  };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  // The components of the first ticked variant; enabled for one ticked added variant.
  SpeedButtonLista.OnClick = [this](ui::Component*) {
    for (int i = 0; i < CheckListBox.Items().Count(); ++i)
      if (CheckListBox.Checked(i)) {
        ListaSkladnikow(w_, i + 1);
        break;
      }
  };
  CheckListBox.OnClickCheck = [this](ui::Component*) {
    int n = 0, jedyny = -1;
    for (int i = 0; i < CheckListBox.Items().Count(); ++i)
      if (CheckListBox.Checked(i)) ++n, jedyny = i;
    SpeedButtonLista.SetEnabled(n == 1 && jedyny + 1 > w_.LiczbaBazowych());
  };
}

void TFormDoRys::FormActivate() {
  if (aktywowany_) return;
  aktywowany_ = true;
  const TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  SpeedButtonLista.SetVisible(w_.LiczbaDodanych() > 0);
  const std::vector<TSchematObciazen> war = Warianty(w_);
  CheckListBox.Items().Clear();
  int oznaczone = 0, ostatni = -1;
  for (std::size_t i = 0; i < war.size(); ++i) {
    const std::int32_t n = static_cast<std::int32_t>(i + 1);
    const bool znak = war[i].Rysy != 0;
    CheckListBox.Items().Add(NumerWariantuTekst(w_, n) + "." + (znak ? "(R)" : "") + war[i].Nazwa.Tekst());
    CheckListBox.SetChecked(static_cast<int>(i),
                            std::find(s.WariantyDoRys.begin(), s.WariantyDoRys.end(), n) != s.WariantyDoRys.end());
    if (znak) ++oznaczone, ostatni = static_cast<int>(i);
  }
  if (ostatni >= 0) CheckListBox.SetItemIndex(ostatni);
  SpeedButtonLista.SetEnabled(oznaczone == 1);
  ButtonOK.SetFocus();
}

void TFormDoRys::ButtonOKClick() {
  Wyniki& w = w_;
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  s.WariantyDoRys.clear();
  for (int i = 0; i < CheckListBox.Items().Count(); ++i)
    if (CheckListBox.Checked(i)) s.WariantyDoRys.push_back(i + 1);
  std::uint8_t& zapamietana = BajtNaglowka(w.NaglowekZadania, kBajtWyboruWielokrotnego);
  if (s.WariantyDoRys.size() == 1) {
    std::string linia = CheckListBox.Items()[s.WariantyDoRys.front() - 1];
    linia = linia.substr(linia.find('.') + 1);
    if (linia.rfind("(R)", 0) == 0) linia = linia.substr(3);
    s.MapaRys.NazwaWariantuRys = linia;
  } else if (s.WariantyDoRys.empty()) {
    zapamietana = 0;
  } else {
    for (std::int32_t v : s.WariantyDoRys)
      if (!OznaczWariant(w, v, 1)) return;
    const std::size_t n = s.WariantyDoRys.size();
    if (zapamietana == 0) {
      zapamietana = static_cast<std::uint8_t>(std::min<std::size_t>(n, 255));
    } else if (zapamietana != n) {
      Komunikat(w, "UWAGA", "Można wybrać tylko jeden wariant", "lub przyjąć wszystkie definiowane do rys");
      return;
    }
  }
  SetModalResult(ui::mrOk);
}

int PokazWyborWariantowDoRys(Wyniki& w) {
  TFormDoRys f(w);
  const ui::TPoint p = MiejsceDialogow(w);
  f.SetLeft(p.X + 100);
  f.SetTop(p.Y - 100);
  return f.ShowModal();
}

// ---- the list of the chosen ----

TFormListaDoRys::TFormListaDoRys(Wyniki& w) : Form("TFormListaDoRys"), w_(w) {
  SetCaption("Do zarysowania");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  SpeedButtonUsun.SetCaption("Usuń znacznik");
  SpeedButtonLista.SetCaption("Lista składników");
  SpeedButtonDodaj.SetCaption("Dodaj do opisu");
  SpeedButtonHelp.SetCaption("?");
  ButtonOK.SetCaption("OK");
  // The variants marked for cracks, the three buttons as wide as the list
  // under it, "?" and OK at the foot.
  ui::Describe(*this, {ui::Item(&ListBox).Chars(34).Lines(6).Fill(), ui::Fill(SpeedButtonUsun), ui::Fill(SpeedButtonLista),
                       ui::Fill(SpeedButtonDodaj),
                       ui::Buttons{ui::Item(&SpeedButtonHelp).MinWidth(22), ui::Stretch(), ui::Item(&ButtonOK).MinWidth(80)}});
  OnShow = [this](ui::Component*) { FormActivate(); };
  ListBox.OnClick = [this](ui::Component*) {
    SpeedButtonUsun.SetEnabled(true);
    SpeedButtonLista.SetEnabled(true);
  };
  SpeedButtonUsun.OnClick = [this](ui::Component*) { UsunZnacznik(); };
  // The variant's full number: the text up to its first "/" or else its first ".".
  SpeedButtonLista.OnClick = [this](ui::Component*) {
    const int i = ListBox.ItemIndex();
    if (i < 0) return;
    const std::string l = ListBox.Items()[i];
    const std::size_t k = l.find('/') != std::string::npos ? l.find('/') : l.find('.');
    const std::int32_t b = w_.BiezacyWariant;
    ListaSkladnikow(w_, static_cast<std::int32_t>(TekstNaLiczbe(w_.Liczby, l.substr(0, k))));
    w_.BiezacyWariant = b;
    ButtonOK.SetFocus();
  };
  SpeedButtonDodaj.OnClick = [this](ui::Component*) {
    std::string t;
    for (std::int32_t v : w_.ZelbetPlyt.WariantyDoRys) t += (t.empty() ? "" : ",") + std::to_string(v);
    if (DodajDoOpisu) DodajDoOpisu(" (" + t + ")");
  };
  ButtonOK.OnKeyPress = [](ui::Component*, ui::KeyChar& k) {
    if (k == '\b') k = 0;
  };
  ButtonOK.OnClick = [this](ui::Component*) { SetModalResult(ui::mrOk); };
}

void TFormListaDoRys::FormActivate() {
  if (aktywowany_) return;
  aktywowany_ = true;
  SpeedButtonDodaj.SetVisible(static_cast<bool>(DodajDoOpisu));
  Wypelnij();
  ButtonOK.SetFocus();
}

void TFormListaDoRys::Wypelnij() {
  const std::vector<TSchematObciazen> war = Warianty(w_);
  ListBox.Items().Clear();
  for (std::int32_t v : w_.ZelbetPlyt.WariantyDoRys) {
    const std::string nazwa = v >= 1 && v <= static_cast<std::int32_t>(war.size()) ? war[static_cast<std::size_t>(v - 1)].Nazwa.Tekst() : "";
    ListBox.Items().Add(NumerWariantuTekst(w_, v) + "." + nazwa);
  }
  SpeedButtonUsun.SetEnabled(false);
  SpeedButtonLista.SetEnabled(false);
}

void TFormListaDoRys::UsunZnacznik() {
  TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  const int i = ListBox.ItemIndex();
  if (i < 0 || i >= static_cast<int>(s.WariantyDoRys.size())) return;
  if (!Komunikat(w_, "PYTANIE", "Usunąć znacznik wariantu do zarysowania?", "", "Tak", "Nie")) {
    SpeedButtonUsun.SetEnabled(false);
    SpeedButtonLista.SetEnabled(false);
    ListBox.SetItemIndex(-1);
    return;
  }
  const std::int32_t v = s.WariantyDoRys[static_cast<std::size_t>(i)];
  if (!OznaczWariant(w_, v, 0)) return;
  s.WariantyDoRys.erase(s.WariantyDoRys.begin() + i);
  if (s.WariantyDoRys.size() == 1) {
    TSchematObciazen r{};
    if (PlikWar(w_).Czytaj(s.WariantyDoRys.front() - 1, r) == StanPliku::Ok) s.MapaRys.NazwaWariantuRys = r.Nazwa.Tekst();
    SetModalResult(ui::mrOk);
    return;
  }
  Wypelnij();
}

int PokazListeDoRys(Wyniki& w, const std::function<void(const std::string&)>& dodajDoOpisu) {
  TFormListaDoRys f(w);
  f.DodajDoOpisu = dodajDoOpisu;
  f.SetLeft(ui::Screen().Width() / 2);
  f.SetTop(ui::Screen().Height() / 2);
  return f.ShowModal();
}

bool ListaWariantowDoRys(Wyniki& w, const std::function<void(const std::string&)>& dodajDoOpisu) {
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  if (s.WariantyDoRys.size() == 1) {
    const std::int32_t b = w.BiezacyWariant;
    w.BiezacyWariant = s.WariantyDoRys.front();
    if (s.Okno.ListaSkladowychWariantu) s.Okno.ListaSkladowychWariantu(w.BiezacyWariant);
    w.BiezacyWariant = b;
    return false;
  }
  if (s.Okno.ListaDoRys) (void)s.Okno.ListaDoRys();
  else (void)PokazListeDoRys(w, dodajDoOpisu);  // the list's modal result is not needed
  return true;
}

namespace {

const ui::FormRegistration kRejestracjaDoRys = RejestracjaFormy<TFormDoRys>("TFormDoRys");
const ui::FormRegistration kRejestracjaListyDoRys = RejestracjaFormy<TFormListaDoRys>("TFormListaDoRys");

}  // namespace

}  // namespace qd6::wyniki
