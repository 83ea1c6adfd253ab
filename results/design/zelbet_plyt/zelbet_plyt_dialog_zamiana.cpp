// "Zamiana zadanego zbrojenia": provided bars of the shown layer replaced
// at once in every shown element that has them.
#include "results/design/zelbet_plyt/zelbet_plyt_dialog_zamiana.h"

#include <algorithm>
#include <numbers>
#include <cmath>

#include "komunikaty/komunikat.h"
#include "komunikaty/komunikat_sufler.h"
#include "common/liczby.h"
#include "results/czytanie_zadania.h"
#include "results/design/zelbet_plyt/zelbet_plyt_dialogi_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_obliczenia.h"
#include "results/design/zelbet_plyt/zelbet_plyt_polecenie.h"
#include "results/design/zelbet_plyt/zelbet_plyt_tablice.h"
#include "results/design/zelbet_plyt/zelbet_plyt_wlasne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_wspolne.h"
#include "results/design/zelbet_plyt/zelbet_plyt_zestawy.h"
#include "results/zestaw_okien/klawisze_dialogow.h"
#include "results/zestaw_okien/otoczenie_dialogow.h"
#include "results/rejestracja_formy.h"
#include "results/wyniki.h"
#include "ui/opis_formularza.h"

namespace qd6::wyniki {

namespace {

constexpr const char* kPomoc = "Żelbet/Zamiana zbrojenia";
std::string PoleTekst(const Wyniki& w, double a) { return FormatujLiczbe(w.Liczby, 0, std::trunc(a)) + "mm2/m"; }

// The label of a bar: its row of the bar table, else its diameter.
std::string Etykieta(const Wyniki& w, bool en, double fi) {
  const std::string e = EtykietaSrednicy(en, NumerSrednicyPreta(en, fi));
  return e.empty() ? FormatujWartosc(w.Liczby, 0, 4, 4, fi) : e;
}

// The equivalent diameter of a label; 6 mm for a label of no row.
double SrednicaEtykiety(bool en, const std::string& e) {
  for (int i = 1; i <= LiczbaWierszySrednic(en); ++i)
    if (EtykietaSrednicy(en, i) == e) return SrednicaWiersza(en, i);
  return 6;
}

}  // namespace

TFormZamianaZbr::TFormZamianaZbr(Wyniki& w) : Form("TFormZamianaZbr"), w_(w) {
  SetCaption("Zamiana zadanego zbrojenia");
  SetBorderStyle(ui::bsDialog);
  SetColor(KolorTlaOkien());
  Zbuduj();
  Podlacz();
}

void TFormZamianaZbr::Zbuduj() {
  Label1.SetCaption("Zbrojenie");
  Label2.SetCaption("zamień na");
  Label5.SetVisible(false);
  Label6.SetVisible(false);
  GroupBoxInne.SetCaption(" Inne ");
  LabelLiczba.SetCaption("Liczba wkładek");
  EditLiczba.SetHint("Nowa liczba wkładek");
  LabelFi.SetCaption("Średnica");
  ComboBoxFi.Style = ui::csDropDownList;
  ComboBoxFi.SetHint("Średnica innego zbrojenia");
  LabelEnter.SetCaption("Zakończ klawiszem Enter");
  LabelEnter.GetFont().Color = ui::clRed;
  LabelEnter.SetVisible(false);
  UstawInne(false);
  SpeedButtonHelp.SetCaption("?");
  SpeedButtonAnuluj.SetCaption("Anuluj");
  ButtonOK.SetCaption("OK");
  ButtonOK.SetHint("Zamiana zbrojenia");
  // The given bars and their replacements side by side, each list with
  // its area under it; the other bars in their group; the buttons at the
  // foot.
  const auto pole = [](ui::Label& l) { return ui::Item(&l).Texts({"99 999mm2/m"}); };
  ui::Describe(*this, {ui::Grid(2, {&Label1, &Label2, ui::Item(&CheckListBox).Chars(12).Lines(7), ui::Item(&ListBox).Chars(12).Lines(7),
                                    pole(Label5), pole(Label6)}),
                       ui::Group(GroupBoxInne, {ui::Row{&LabelLiczba, ui::Spin(EditLiczba, UpDownLiczba, 6), &LabelFi,
                                                        ui::Chars(ComboBoxFi, 8)},
                                                &LabelEnter}),
                       ui::Buttons{ui::Item(&SpeedButtonHelp).MinWidth(25), ui::Item(&SpeedButtonAnuluj).MinWidth(56),
                                   ui::Item(&ButtonOK).MinWidth(56)}});
}

void TFormZamianaZbr::UstawInne(bool wlacz) {
  for (ui::Control* c : std::initializer_list<ui::Control*>{&GroupBoxInne, &LabelLiczba, &EditLiczba, &UpDownLiczba,
                                                             &LabelFi, &ComboBoxFi, &LabelEnter})
    c->SetEnabled(wlacz);
}

void TFormZamianaZbr::Podlacz() {
  auto zaznaczenie = [this](ui::Component*) {
    zaznaczone_.clear();
    double najwieksze = 0;
    for (int i = 0; i < CheckListBox.Items().Count(); ++i) {
      if (!CheckListBox.Checked(i)) continue;
      const Wpis p = ZTekstu(CheckListBox.Items()[i]);
      zaznaczone_.push_back(p);
      najwieksze = std::max(najwieksze, p.n * std::numbers::pi * p.fi * p.fi / 4);
    }
    Label5.SetCaption(PoleTekst(w_, najwieksze));
    Label5.SetVisible(!zaznaczone_.empty());
    PokolorujZamiennik();
  };
  CheckListBox.OnClickCheck = zaznaczenie;
  CheckListBox.OnClick = zaznaczenie;
  ListBox.OnClick = [this](ui::Component*) {
    const int i = ListBox.ItemIndex();
    const bool inne = i >= 0 && ListBox.Items()[i] == "Inne";
    UstawInne(inne);
    if (i < 0) return;
    const Wpis p = inne ? Inne() : ZTekstu(ListBox.Items()[i]);
    PokazZamiennik(p.n * std::numbers::pi * p.fi * p.fi / 4);
  };
  auto inne = [this] {
    const Wpis p = Inne();
    PokazZamiennik(p.n * std::numbers::pi * p.fi * p.fi / 4);
    ButtonOK.SetFocus();
  };
  EditLiczba.OnKeyPress = [this, inne](ui::Component*, ui::KeyChar& k) {
    if (k == '\r') {
      k = 0;
      LabelEnter.SetVisible(false);
      EditLiczba.SetText(std::to_string(std::max(2L, std::lround(TekstNaLiczbe(w_.Liczby, EditLiczba.Text())))) + " szt/m");
      inne();
      return;
    }
    char c = static_cast<char>(k);
    FiltrujZnakLiczby(true, false, c);
    k = static_cast<unsigned char>(c);
    if (k != 0) LabelEnter.SetVisible(true);
  };
  UpDownLiczba.OnClick = [this, inne](ui::Component*, ui::UDBtnType b) {
    LabelEnter.SetVisible(false);
    EditLiczba.SetText(std::to_string(LiczbaPoStrzalce(w_, EditLiczba.Text(), b == ui::btNext)) + " szt/m");
    inne();
  };
  ComboBoxFi.OnChange = [inne](ui::Component*) { inne(); };
  OnShow = [this](ui::Component*) { FormActivate(); };
  ButtonOK.OnClick = [this](ui::Component*) { ButtonOKClick(); };
  ButtonOK.OnKeyPress = [this](ui::Component*, ui::KeyChar& k) { KlawiszPrzyciskuOK(w_, k, kPomoc); };
  SpeedButtonAnuluj.OnClick = [this](ui::Component*) { SetModalResult(ui::mrAbort); };
  SpeedButtonHelp.OnClick = [this](ui::Component*) {
    PokazOpisHasla(w_.Sufler, 2, kPomoc);
    ButtonOK.SetFocus();
  };
}

TFormZamianaZbr::Wpis TFormZamianaZbr::ZTekstu(const std::string& t) const {
  const std::size_t k = t.find('#');
  Wpis p;
  p.n = static_cast<int>(TekstNaLiczbe(w_.Liczby, t.substr(0, k)));
  p.fi = k == std::string::npos ? 6 : SrednicaEtykiety(en_, t.substr(k + 1));
  return p;
}

TFormZamianaZbr::Wpis TFormZamianaZbr::Inne() const {
  Wpis p;
  p.n = static_cast<int>(TekstNaLiczbe(w_.Liczby, EditLiczba.Text()));
  std::string e = ComboBoxFi.Text();
  if (e.size() > 3 && e.compare(e.size() - 3, 3, " mm") == 0) e.resize(e.size() - 3);
  p.fi = SrednicaEtykiety(en_, e);
  return p;
}

void TFormZamianaZbr::PokazZamiennik(double pole) {
  Label6.SetCaption(PoleTekst(w_, pole));
  Label6.SetVisible(true);
  PokolorujZamiennik();
}

// Less than the largest ticked area shows in red.
void TFormZamianaZbr::PokolorujZamiennik() {
  if (!Label6.Visible()) return;
  const bool mniej = Label5.Visible() && TekstNaLiczbe(w_.Liczby, Label6.Caption()) < TekstNaLiczbe(w_.Liczby, Label5.Caption());
  Label6.GetFont().Color = mniej ? ui::clRed : ui::clWindowText;
}

void TFormZamianaZbr::FormActivate() {
  if (aktywowany_) return;
  aktywowany_ = true;
  const TStanZelbetuPlyt& s = w_.ZelbetPlyt;
  en_ = NormaENZelbetu(w_);
  if (w_.Sufler.PokazSuflera) PokazOpisHasla(w_.Sufler, 1, kPomoc);
  // 1.
  warstwa_ = static_cast<std::size_t>(std::clamp(WarstwaWlasnegoZbrojenia(w_), 1, 4) - 1);
  // 2. One entry per area (within 1 mm²/m), its bar that of the first
  // element met, in whole hundredths of a millimetre; 3. by area.
  struct Pozycja {
    double pole, fi;
  };
  std::vector<Pozycja> wpisy;
  for (std::size_t e = 0; e < s.ZbrojenieWPunktach.size(); ++e) {
    const TZbrojeniePlyty& r = s.ZbrojenieWPunktach[e];
    if (!ElementPlaskiWidoczny(w_, static_cast<std::int32_t>(e) + 1) || !(r.Zadane[warstwa_] > 0)) continue;
    const double a = r.Zadane[warstwa_];
    if (std::none_of(wpisy.begin(), wpisy.end(), [a](const Pozycja& p) { return std::fabs(p.pole - a) < 1; }))
      wpisy.push_back({a, std::round(r.Srednice[warstwa_] * 100.0) / 100.0});
  }
  std::stable_sort(wpisy.begin(), wpisy.end(), [](const Pozycja& a, const Pozycja& b) { return a.pole < b.pole; });
  // 4.
  for (const Pozycja& p : wpisy) {
    const std::string t = std::to_string(LiczbaPretowZPola(p.fi, p.pole)) + "#" + Etykieta(w_, en_, p.fi);
    CheckListBox.Items().Add(t);
    ListBox.Items().Add(t);
  }
  ListBox.Items().Add("Inne");
  // 5.
  if (!wpisy.empty()) EditLiczba.SetText(std::to_string(LiczbaPretowZPola(wpisy.back().fi, wpisy.back().pole)) + " szt/m");
  // 6.
  const auto [od, doWiersza] = WierszeSrednicDlaStali(en_, s.AktualneDaneZelb.Stal[warstwa_]);
  for (int i = od; i <= std::min(doWiersza, LiczbaWierszySrednic(en_)); ++i) {
    ComboBoxFi.Items().Add(EtykietaSrednicy(en_, i) + " mm");
    wiersze_.push_back(i);
  }
  // 7. The largest entry's bar as a number, else the set's bar.
  int wybor = -1;
  if (!wpisy.empty()) wybor = ComboBoxFi.Items().IndexOf(FormatujWartosc(w_.Liczby, 0, 4, 4, wpisy.back().fi) + " mm");
  if (wybor < 0) {
    const auto it = std::find(wiersze_.begin(), wiersze_.end(), NumerSrednicyPreta(en_, s.AktualneDaneZelb.Srednica[warstwa_]));
    if (it != wiersze_.end()) wybor = static_cast<int>(it - wiersze_.begin());
  }
  ComboBoxFi.SetItemIndex(wybor);
  // 8.
  ButtonOK.SetFocus();
}

void TFormZamianaZbr::ButtonOKClick() {
  Wyniki& w = w_;
  TStanZelbetuPlyt& s = w.ZelbetPlyt;
  const int prawa = ListBox.ItemIndex();
  if (prawa < 0) {
    Komunikat(w_, "UWAGA", "Zaznacz zbrojenie w prawym oknie");
    return;
  }
  if (zaznaczone_.empty()) {
    Komunikat(w_, "UWAGA", "Zaznacz zbrojenie w lewym oknie");
    return;
  }
  const Wpis z = ListBox.Items()[prawa] == "Inne" ? Inne() : ZTekstu(ListBox.Items()[prawa]);
  for (std::size_t e = 0; e < s.ZbrojenieWPunktach.size(); ++e) {
    if (!ElementPlaskiWidoczny(w, static_cast<std::int32_t>(e) + 1)) continue;
    TZbrojeniePlyty& r = s.ZbrojenieWPunktach[e];
    for (const Wpis& p : zaznaczone_)
      if (r.Srednice[warstwa_] == static_cast<float>(p.fi) &&
          LiczbaPretowZPola(r.Srednice[warstwa_], r.Zadane[warstwa_]) == p.n) {
        r.Zadane[warstwa_] = static_cast<float>(z.fi * z.fi * z.n * std::numbers::pi / 4);
        r.Srednice[warstwa_] = static_cast<float>(z.fi);
      }
  }
  // A shell keeps the change in memory.
  const TypModeluZadania typ = w.TypModelu();
  if (typ == TypModeluZadania::Plyta || typ == TypModeluZadania::Tarcza) {
    const PlikZadania plik = w.Plik(typ == TypModeluZadania::Tarcza ? "ZBT" : "ZBP", sizeof(TZbrojeniePlyty));
    if (!ZapisUdany(w, plik, plik.ZapiszWszystkie(s.ZbrojenieWPunktach))) return;
  }
  zaznaczone_.clear();
  TMenuZelbetu& m = s.Menu;
  m.ZadaneZbr = true;
  m.NiezbedneZbr = m.DodaneZbr = m.DoSiatki = false;
  SetModalResult(ui::mrOk);
}

int PokazZamianaZbr(Wyniki& w) {
  TFormZamianaZbr f(w);
  return PokazDialogWMiejscu(w, f);
}

namespace {

const ui::FormRegistration kRejestracjaZamianyZbrojenia = RejestracjaFormy<TFormZamianaZbr>("TFormZamianaZbr");

}  // namespace

}  // namespace qd6::wyniki
